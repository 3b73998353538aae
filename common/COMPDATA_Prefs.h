#pragma once
// COMPDATA: the preference records of input, units, the general program settings and the model
// data listing; the units, the data-entry tables and the shared windows read them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Preferences for new input and the user's unit choices ("[PARAMETER PREFERENCES]" and
// "[UNIT PREFERENCES]" of model, settings and preference files).
struct InputPrefsData {
  std::int16_t HGLPressure = 0;         // default pressure kind: 0 head, 1 pressure
  std::int16_t FlowRateType = 0;        // default flow kind: 0 volumetric, 1 mass
  std::int16_t LossModel = 0;           // friction model code of new pipes
  std::int16_t ElevationSpecified = 2;  // 0 unspecified, 1 the value below, 2 the last entered
  float DefaultElevation = 0.0f;
  std::string DefaultElevationUnits = "None";
  std::int16_t UnitSystem = 0;                 // 0 both English and SI, 1 English, 2 SI
  std::array<std::string, 40> PreferredUnits;  // preferred unit name by unit family 0 to 39
  std::int16_t Highlight = 0;                  // Boolean (-1/0); kept in "[Highlight]"
  std::int16_t ReservoirDefault = 0;           // kept in "[Highlight]"
  float PipeDesign = 1.0f;
  float PipeDesignLosses = 1.0f;
  float JctDesign = 1.0f;
  float PumpDesign = 1.0f;
  float PipeDesignHeatTransfer = 1.0f;
  std::int16_t UseLastPipe = -1;  // Boolean (-1/0)
  std::string LastMaterial = "None";
  std::string LastSize = "None";
  std::string LastType = "None";
  std::string DefaultMaterial = "None";
  float LastElevation = 0.0f;  // most recent junction elevation (not stored in files)
  std::string LastElevationUnits;
};

// ---- general and model-data preferences ----
// The program's general preferences ("[General Preferences]" of the settings file only, never
// in model files); lists are 1-based (slot 0 unused) with their counts. Of the model-data
// preferences only the change highlighting is here so far.
struct GeneralPrefsData {
  std::int16_t AutoSave = 0;  // Boolean (-1/0)
  std::int16_t AutoSaveTime = 10;
  std::int16_t NumberOfBackups = 1;
  std::string DefaultFolder = "None";
  std::int16_t NumDefaultFolders = 0;
  std::vector<std::string> DefaultFolders{std::string()};
  std::int16_t SaveLastScenario = -1;
  std::int16_t PromptForScenario = -1;
  std::int16_t NumDatabases = 0;
  std::vector<std::string> Databases{std::string()};
  std::int16_t NumBackupLocations = 0;
  std::vector<std::string> BackupLocations{std::string()};
  std::int16_t TipAtStartUp = -1;
  std::int16_t NextTip = 1;
  std::int16_t MaxDataPointsInTables = 100;  // rows of data-entry tables
  std::int16_t ConfirmClear = -1;
  std::int16_t Extrapolate = 0;
  std::int16_t ShowStatusBar = -1;
  std::int16_t ShowStatusBarObjectInfo = -1;
  std::int16_t ShowStatusBarChecklistInfo = -1;
  std::int16_t NumFlashes = 20;
  std::int16_t ShowOrthoTips = -1;
};

struct ModelDataPrefsData {
  std::int16_t MDChangeType = 1;          // 0 none, 1 back colour, 2 cell border, 3 both
  std::int32_t MDChangeColor = 8453888;   // highlight colour (a green)
  // ---- display of the Model Data window and listing ----
  std::int32_t MDDisplayType = 0;
  std::vector<std::int32_t> MDScenarioColors{16710616, 12123134, 16777215};  // colours 1..n
  std::int16_t PipeElevStyle = 0;
  std::int16_t ShowJctCurveData = 0;
};

namespace COMPDATA {

extern InputPrefsData InputPrefs;
extern GeneralPrefsData GeneralPrefs;
extern ModelDataPrefsData ModelDataPrefs;

}  // namespace COMPDATA
