// The project: creating, clearing, opening and leaving the model in memory, and the small
// shared procedures of the project module.
#include <filesystem>

#include "common/CBookmark.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/CGraphSet.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "optimization/CConstraintManager.h"
#include "optimization/CvrkManager.h"
#include "optimization/OptControl.h"
#include "optimization/OptimizationLists.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/CGroupManager.h"
#include "workspace/VisualReportSettings.h"
#include "workspace/WORKMOD.h"

namespace WORKMOD {

std::int16_t SavedSelectionPipes = 0, SavedSelectionJcts = 0, SavedSelectionAnnotations = 0;

namespace {
// Holds the caption as last built. A change to the title or the model name appears in MainCaption
// only after UpdateMainCaption has run again.
std::string mainCaption;
}  // namespace

// Makes the per-model state afresh. The preference defaults are loaded before the settings file is
// read, so that they cannot overwrite what it supplies.
void InitializeProjectObjects() {
  GLOBAL::DataSaved = true;
  GLOBAL::InputChanged = true;
  IOFILES::Read_INI_Database();
  COMPDATA::LoadParamPrefDefaults();
  COMPDATA::LoadToolboxPrefDefaults();
  COMPDATA::LoadWorkspacePrefDefaults();
  Units::RemoveAllCustomUnits();
  // An empty name means that no print font has been chosen. Name, bold and italic are then taken
  // together from the printer font, with the two flags stored as -1 or 0.
  if (GLOBAL::PrintFontName.empty()) {
    GLOBAL::PrintFontName = GLOBAL::PrinterFont.Name;
    GLOBAL::PrintFontBold = GLOBAL::PrinterFont.Bold ? -1 : 0;
    GLOBAL::PrintFontItalic = GLOBAL::PrinterFont.Italic ? -1 : 0;
  }
  if (GLOBAL::PrintFontSize == 0.0f) GLOBAL::PrintFontSize = 8.0f;
  IOFILES::Read_INI_File(1);
  CUSTOM::RebuildIndexes();
  // The assignment destroys any former manager, so pointers to its scenarios must not be kept
  // across this call.
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  COMPDATA::ResetRawDataManager();
  COMPDATA::GroupManager.Clear();
  COMPDATA::SysProps = SysPropsData();
  // The search controls and the visual report start from their defaults; goal seek takes the
  // user's own defaults of the settings file over them.
  GRAPHICS::InitVisualReportSettings(GRAPHICS::VisualReportPrefs);
  Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
  Optimization::InitOptimizationControl(Optimization::VrkSearchControl, true, true);
  IOFILES::ReadVRKPreferences(Optimization::VrkSearchControl);
}

// Gives the model in memory its untitled identity. It clears no pipes or junctions; that is the
// work of ClearModel.
void SetupNewProject() {
  GLOBAL::ModelFileName = "Untitled";
  GLOBAL::ModelFilePath = "Untitled";
  GLOBAL::OriginalVersion = GLOBAL::VersionCode;
  GLOBAL::OutputSaveFile.clear();
  // The caption is built from the model name, so this has to follow the assignment above.
  UpdateMainCaption();
  GLOBAL::InputChanged = true;
  // An existing manager is kept; one is made only when ClearModel has left none.
  if (!COMPDATA::ScenarioManager) COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  // Relies on the manager having a scenario 1, which becomes the current one through its full
  // path.
  COMPDATA::ScenarioManager->SetScenario(COMPDATA::ScenarioManager->Scenario(1)->FullPath());
}

void ClearWorkspaceObjects() {
  ClearSavedSelection();
  GLOBAL::NumSelectedPipes = 0;
  // One zero slot remains because the list is 1-based; slot 0 is not a selected pipe.
  GLOBAL::SelectedPipes.assign(1, 0);
  // Pipes are released from the last to the first while the list still stands, so the order is
  // fixed and lower-numbered pipes still exist when a higher one goes. Clearing the vector alone
  // would leave the order unspecified.
  for (std::size_t i = GLOBAL::PipeList.size(); i-- > 0;) GLOBAL::PipeList[i].reset();
  GLOBAL::PipeList.clear();
  GLOBAL::PipeList.resize(2);
  GLOBAL::NumPipes = 0;
  COMPDATA::ClearJctTypeArrays();
  COMPDATA::JctTypeCounts.fill(0);
}

// Empties the model without preparing a new one. It leaves ScenarioManager null, so code that runs
// afterwards must test the pointer or call InitializeProjectObjects first.
void ClearModel() {
  ClearWorkspaceObjects();
  COMPDATA::ScenarioManager.reset();
  COMPDATA::ResetRawDataManager();
  COMPDATA::GroupManager.Clear();
  COMPDATA::AnnotateMgr.ClearAllAnnotations();
  Optimization::ClearConstraintManagers();
  COMPDATA::Bookmarks.ClearAllBookmarks();
  GLOBAL::GraphSet.Reset();
  GLOBAL::VrkManager.ClearAllData();
  Optimization::ClearOptimizationLists();
}

// Takes the file named in ModelFileName, which may be quoted, relative or a full path, and splits
// it into full path and bare name. For "C:\m\a.dat" in quotes, the path becomes C:\m\a.dat and the
// name a.dat. The old model is cleared and the defaults are set before the file is read, so
// nothing of the former model mixes with the new one.
void OpenModelFromPath() {
  std::string name = CommonStrings::TrimBlanks(GLOBAL::ModelFileName);
  // Removes one pair of matching quotes. The length test keeps a single quote character from being
  // matched with itself.
  if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front()) {
    name = name.substr(1, name.size() - 2);
  }
  // Drive and network paths are recognised by their characters, because std::filesystem does not
  // count them as absolute on every platform.
  const bool drive = name.size() >= 3 && name[1] == ':' && (name[2] == '\\' || name[2] == '/');
  const bool network = name.size() >= 2 && name[0] == '\\' && name[1] == '\\';
  if (drive || network || std::filesystem::path(name).is_absolute()) {
    GLOBAL::ModelFilePath = name;
  } else {
    std::error_code ec;
    // With the error code argument a failure gives an empty folder instead of an exception, and
    // the name then stays relative.
    GLOBAL::ModelFilePath = (std::filesystem::current_path(ec) / name).string();
  }
  const std::size_t last = GLOBAL::ModelFilePath.find_last_of("/\\");
  GLOBAL::ModelFileName = last == std::string::npos ? GLOBAL::ModelFilePath : GLOBAL::ModelFilePath.substr(last + 1);
  GLOBAL::OutputSaveFile.clear();
  ClearModel();
  InitializeProjectObjects();
  DIALOG::OpenModelFile();
  // Set once more after reading, so that a freshly opened model does not count as changed.
  GLOBAL::DataSaved = true;
}

// Offers to save unsaved changes, then clears the model. With keepRunning set, the settings and
// backup steps are passed over but the model is cleared all the same. When cancelled comes back
// true the model is still in memory.
void ExitProgram(bool& cancelled, bool keepRunning) {
  cancelled = false;
  if (!GLOBAL::DataSaved) {
    const int answer = COMMON::ShowMessageBox("Save changes to '" + GLOBAL::ModelFileName + "'?",
                                              COMMON::kMsgQuestion + 3);
    // Answer 2 cancels and 6 saves; any other answer goes on without saving.
    if (answer == 2) {
      cancelled = true;
      return;
    }
    if (answer == 6) {
      std::int16_t result = 0;
      DIALOG::SaveModel(result);
      // A save that did not succeed counts as a cancel, because ClearModel below would discard the
      // unsaved work.
      if (result != 0) {
        cancelled = true;
        return;
      }
    } else if (COMPDATA::ScenarioManager) {
      // The active scenario is marked unsaved before the deletion, so that its output is treated
      // as unsaved there.
      if (CScenario* active = COMPDATA::ScenarioManager->ActiveScenario()) active->ScenarioDataSavedFlag = false;
      COMPDATA::ScenarioManager->DeleteAllUnSavedOutFiles();
    }
  }
  // Leaving the program: the settings kept between runs, then the settings file and the user
  // data file copied into the backup folders.
  if (!keepRunning) {
    IOFILES::SaveSettingsOnExit();
    if (!GLOBAL::SettingsFilePath.empty()) {
      IOFILES::CheckBackupLocations(5);
      IOFILES::CheckBackupLocations(1);
    }
  }
  ClearModel();
}

std::string MainCaption() { return mainCaption; }

void UpdateMainCaption() { mainCaption = GLOBAL::AppTitle + " - " + GLOBAL::ModelFileName; }

// Codes are matched one by one; a number between listed ones, such as 28668, gives "Unknown error
// (28668)."
std::string GetCommonDialogErrorText(std::int32_t code) {
  switch (code) {
    case 20476: return "Buffer too small for file name string.";
    case 20477: return "Invalid file name.";
    case 20478: return "Insufficient memory to process window.";
    case 24574: return "No fonts are available.";
    case 28660: return "Devices section in WIN.INI does not contain entry for requested printer.";
    case 28661: return "Failure to create proper information.";
    case 28662: return "Multiple connected printer information are conflicting.";
    case 28663: return "Default printer does not exist.";
    case 28664: return "Could not find any printer device drivers.";
    case 28665: return "Failure initializing printer.";
    case 28666: return "Failure to initialize printer information.";
    case 28667: return "Could load required device driver.";
    case 28669: return "Failure reading WIN.INI file.";
    case 28670: return "Could not load required resources.";
    case 28671: return "Error accessing printer.";
    case 32751: return "Could not open WinHelp.";
    case 32752: return "Could not allocate file name memory.";
    case 32757: return "Could not lock required memory.";
    case 32758: return "Could not allocate required memory.";
    case 32759: return "Could not lock resource.";
    case 32760: return "Could not load resource.";
    case 32761: return "Could not load information.";
    case 32765: return "Insufficient memory to perform operation.";
    default: return "Unknown error (" + std::to_string(code) + ").";
  }
}

// For 2 selected, a count of 5, a total of 8 and the text "Pipes" the caption is "Pipes 2 of 5 (3
// not shown)". The part in brackets is left out when nothing is hidden.
std::string GetListCountCaption(std::int32_t selected, std::int32_t count, std::int32_t total,
                                const std::string& text) {
  std::string caption = std::to_string(selected) + " of " + std::to_string(count);
  if (count < total) caption += " (" + std::to_string(total - count) + " not shown)";
  if (!text.empty()) caption = text + " " + caption;
  return caption;
}

bool IsClosedByObject(std::int16_t kind, std::int32_t number, const std::string& closedBy) {
  // Number 12 gives "12P" for kind 2 and "12J" for any other kind. The list is put into upper case
  // below, so it may use small letters.
  const std::string wanted = std::to_string(number) + (kind == 2 ? "P" : "J");
  return CommonStrings::ToUpper(closedBy).find(wanted) != std::string::npos;
}

void ClearSavedSelection() {
  SavedSelectionPipes = 0;
  SavedSelectionJcts = 0;
  SavedSelectionAnnotations = 0;
}

// The counts are added as int, so the sum cannot overflow 16 bits.
bool HasSavedSelection() { return SavedSelectionPipes + SavedSelectionJcts + SavedSelectionAnnotations > 0; }

bool CheckJctImageLimit(std::int32_t /*total*/) { return true; }

}  // namespace WORKMOD
