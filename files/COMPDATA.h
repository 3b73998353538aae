#pragma once
// COMPDATA: the model's shared working records.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "output/COutputParam.h"

// Preferences for new input and the user's unit choices.
struct InputPrefsData {
  std::int16_t UnitSystem = 0;                 // 0 both English and SI, 1 English, 2 SI
  std::array<std::string, 40> PreferredUnits;  // preferred unit name by unit family 0 to 39
  // ---- defaults of new pipes ----
  std::int16_t LossModel = 0;           // "Loss Model": friction model of new pipes
  float PipeDesign = 1.0f;              // "PipeDesign": design factor of new pipes
  float PipeDesignLosses = 1.0f;        // "PipeDesignLosses"
  float PipeDesignHeatTransfer = 1.0f;  // "PipeDesignHeatTransfer"
  float DefaultElevation = 0.0f;        // elevation of a free pipe end, with its unit
  std::string DefaultElevationUnits = "None";
};

// The model's system properties.
struct SysPropsData {
  float AtmPressurePsia = 14.69598f;  // atmospheric pressure in psia; gauge pressures refer to it
  // ---- fluid property model ----
  // 0 one fluid, 1 "Variable Fluid Property Model" (each pipe its own fluid data), 2 and 3 the
  // heat-transfer models (3 also with several fluids).
  std::int16_t PropertyVariation = 0;
  bool AlwaysUseConstantDensity = false;
  float GravityRatio = 1.0f;  // local gravity over standard gravity
};

namespace COMPDATA {

extern InputPrefsData InputPrefs;
extern SysPropsData SysProps;

// ---- output parameter catalogues ----
// 1-based lists (slot 0 unused) indexed by the parameter numbers of the output control record;
// filled when the catalogue is built.
extern std::vector<COutputParam> PipeOutputParams;            // 155 entries
extern std::vector<COutputParam> JctOutputParams;             // 63
extern std::vector<COutputParam> JctTransientParams;          // 63
extern std::vector<COutputParam> PumpSummaryParams;           // 41
extern std::vector<COutputParam> HeatExchangerSummaryParams;  // 22
extern std::vector<COutputParam> ValveSummaryParams;          // 21
extern std::vector<COutputParam> ReservoirSummaryParams;      // 12
extern std::vector<COutputParam> OptPipeOutputParams;         // 16
extern std::vector<COutputParam> CostReportParams;            // 23
extern std::vector<COutputParam> PipeHeatTransferParams;      // 20
extern std::vector<COutputParam> SlurryParams;                // 49

}  // namespace COMPDATA

// ---- pipes ----
#include <memory>

class CTagRegister;

// Workspace preferences the pipes read.
struct WorkspacePrefsData {
  std::int16_t ShowNameNum = 1;  // default label lines of new pipes
  std::string LabelFontName = "Arial";
  float LabelFontSize = 8.0f;
  std::int16_t LabelFontBold = 0;
  std::int16_t LabelFontItalic = 0;
  std::int32_t LabelColor = 0;
  // Largest and smallest inner diameter of the model in feet (drawing thickness by diameter).
  float MaxPipeDiameter = -9999999.0f;
  float MinPipeDiameter = 9999999.0f;
  std::int16_t PipeThickness = 2;   // "Pipe Thickness="
  std::int16_t VaryThickness = 0;   // "Vary Thickness=": 0 same, 1 model range, 2 user range
  // "Thickness Parameters=": smallest and largest diameter in feet, smallest and largest
  // thickness.
  float ThicknessMinDia = 0.0f, ThicknessMaxDia = 0.0f;
  float ThicknessMin = 1.0f, ThicknessMax = 1.0f;
  std::int16_t PipeArrow = 5;      // "PipeArrow": 0 direction shown in the label text
  bool SnapToGrid = false;         // snap drawn points to the grid
  float GridSpacing = 100.0f;      // grid spacing in workspace units
  float JctIconSize = 300.0f;      // default junction icon size in workspace units
};

namespace COMPDATA {
extern WorkspacePrefsData WorkspacePrefs;
// The register of pipe numbers across scenarios.
extern std::unique_ptr<CTagRegister> PipeTagRegister;
}  // namespace COMPDATA
