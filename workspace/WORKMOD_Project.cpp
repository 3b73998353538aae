// The project: creating, clearing, opening and leaving the model in memory, and the saved
// selection of the workspace.
#include <filesystem>
#include <string>

#include "common/CBookmark.h"
#include "common/CLanguage.h"
#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonStrings.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/units/Units.h"
#include "files/CGraphSet.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "model/CAnnotateMgr.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/VisualReportSettings.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationLists.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "platform/ui/Services.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace WORKMOD {

namespace {
std::function<void()>& ProjectStateReset() {
  static std::function<void()> reset;
  return reset;
}
}  // namespace

void SetProjectStateReset(std::function<void()> reset) { ProjectStateReset() = std::move(reset); }

void InitializeProjectObjects() {
  // The start-up trace names each step before it runs.
  const bool tracing = GLOBAL::DebugLevel == 4;
  const auto trace = [tracing](const char* text) {
    if (tracing) CommonFiles::WriteDebugLog(text);
  };
  trace("Entered InitializeProjectObjects");
  if (tracing) COMMON::LogMemoryStatus(false);
  // Every step below that reads the settings file takes the text read first.
  IOFILES::SettingsFileReading settingsReading;
  ClearUndo();
  GLOBAL::DataSaved = true;
  GLOBAL::InputChanged = true;
  if (ProjectStateReset()) ProjectStateReset()();
  trace("Calling Read_INI_Database");
  IOFILES::Read_INI_Database();
  trace("Calling LoadParamPrefDefaults");
  COMPDATA::LoadParamPrefDefaults();
  trace("Calling LoadMDDefaults");
  COMPDATA::LoadMDDefaults();
  trace("Calling LoadToolboxPrefDefaults");
  COMPDATA::LoadToolboxPrefDefaults();
  trace("Calling LoadWorkspacePrefDefaults");
  COMPDATA::LoadWorkspacePrefDefaults();
  WORKMOD::ShowGridStateOfPreferences();
  trace("Calling RemoveAllCustomUnits");
  Units::RemoveAllCustomUnits();
  if (tracing) CommonFiles::WriteDebugLog("PrintFontName=" + GLOBAL::PrintFontName);
  if (GLOBAL::PrintFontName.empty()) {
    trace("Resetting PrintFontName");
    GLOBAL::PrintFontName = GLOBAL::PrinterFont.Name;
    GLOBAL::PrintFontBold = GLOBAL::PrinterFont.Bold ? -1 : 0;
    GLOBAL::PrintFontItalic = GLOBAL::PrinterFont.Italic ? -1 : 0;
    trace("Done Resetting PrintFontName");
  }
  if (GLOBAL::PrintFontSize == 0.0f) GLOBAL::PrintFontSize = 8.0f;
  trace("Done with PrintFontName, Err=0  ");
  trace("Calling Read_INI_File(1)");
  IOFILES::Read_INI_File(1);
  trace("Calling UpdateLanguage");
  if (GLOBAL::Language) GLOBAL::Language->UpdateLanguage();
  trace("Calling ArrangeWorkspaceToolbox");
  IOFILES::ArrangeWorkspaceToolbox();
  trace("Calling RebuildIndexes");
  CUSTOM::RebuildIndexesIfChanged();
  trace("Calling Set ScenarioMgr");
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  trace("Calling Set RawDataManager");
  COMPDATA::ResetRawDataManager();
  trace("Calling Set AnnotationMgr");
  COMPDATA::AnnotateMgr.ClearAllAnnotations();
  trace("Calling Set Bookmarks");
  COMPDATA::Bookmarks = CBookmark();
  trace("Calling Set WkspGroups");
  COMPDATA::GroupManager.Clear();
  trace("Calling Set GraphSetObj");
  GLOBAL::GraphSet.Reset();
  trace("Calling Set VRKManager");
  GLOBAL::VrkManager.ClearAllData();
  trace("Calling SetToolCheck(TB_VIEW_SHOWOBJECTSTATUS)");
  PRIMARY::SetToolCheck(1211, false);
  trace("Calling CheckList_Status(checkListDefinePipesJcts)");
  if (CMainWindow* main = CMainWindow::Current()) main->SetCheckList_Status(3, false);
  trace("Calling UpdateEditMenus");
  UpdateEditMenus();
  trace("Setting SystemData");
  COMPDATA::SysProps = SysPropsData();
  // The search controls and the visual report start from their defaults; goal seek takes the
  // user's own defaults of the settings file over them.
  GRAPHICS::InitVisualReportSettings(GRAPHICS::VisualReportPrefs);
  Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
  Optimization::InitOptimizationControl(Optimization::VrkSearchControl, true, true);
  IOFILES::ReadVRKPreferences(Optimization::VrkSearchControl);
  trace("Leaving InitializeProjectObjects");
}

void SetupNewProject() {
  GLOBAL::ModelFileName = "Untitled";
  GLOBAL::ModelFilePath = "Untitled";
  GLOBAL::OriginalVersion = GLOBAL::VersionCode;
  GLOBAL::OutputSaveFile.clear();
  UpdateMainCaption();
  // The new model is drawn on the Workspace, one page across and down, which comes in front of
  // the other windows as the active one.
  if (WorkspaceForm* workspace = WorkspaceForm::Instance()) {
    workspace->HPages = 1.0f;
    workspace->VPages = 1.0f;
    ArrangeWorkspace();
    if (workspace->enabled() && workspace->visible()) {
      if (ui::Backend* backend = ui::CurrentBackend()) backend->services().bringToFront(*workspace);
      workspace->setFocus();
    }
  }
  PRIMARY::ActivatePrimaryWindow(1);
  GLOBAL::InputChanged = true;
  if (!COMPDATA::ScenarioManager) COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  CScenario* base = COMPDATA::ScenarioManager->Scenario(1);
  base->InitializeParentDBConnects();
  COMPDATA::ScenarioManager->SetScenario(base->FullPath());
}

void ClearWorkspaceObjects() {
  // The undo data names objects of the model or scenario that goes: nothing can be undone after.
  ClearUndo();
  ClearSavedSelection();
  GLOBAL::NumSelectedPipes = 0;
  GLOBAL::SelectedPipes.assign(1, 0);
  GLOBAL::NumSelectedJcts = 0;
  GLOBAL::SelectedJcts.assign(1, 0);
  // The annotations stay with the model: they lose their selection mark with the lists.
  COMPDATA::AnnotateMgr.UnselectAll();
  for (std::size_t i = GLOBAL::PipeList.size(); i-- > 0;) GLOBAL::PipeList[i].reset();
  GLOBAL::PipeList.clear();
  GLOBAL::PipeList.resize(2);
  GLOBAL::NumPipes = 0;
  CPipe::ForgetFluidSlurryValues();
  COMPDATA::ClearJctTypeArrays();
  COMPDATA::JctTypeCounts.fill(0);
  // The numbers no longer stand for objects at these indexes; the registers still know every
  // number the scenarios use.
  for (CTagRegister* reg : {COMPDATA::PipeTagRegister.get(), COMPDATA::JctTagRegister.get()})
    if (reg) reg->ClearTagIndexMap();
}

void ClearModel() {
  ClearWorkspaceObjects();
  // A new or opened model starts without the link colours.
  GLOBAL::ShowLinkedPipeColors = 0;
  PRIMARY::SetToolCheck(1407, false);
  // The number registers belong to the model: a new or opened model starts from empty ones.
  for (CTagRegister* reg : {COMPDATA::PipeTagRegister.get(), COMPDATA::JctTagRegister.get()}) {
    if (reg) reg->Clear();
  }
  COMPDATA::ScenarioManager.reset();
  COMPDATA::ResetRawDataManager();
  COMPDATA::GroupManager.Clear();
  COMPDATA::AnnotateMgr.ClearAllAnnotations();
  Optimization::ClearConstraintManagers();
  COMPDATA::Bookmarks = CBookmark();
  GLOBAL::GraphSet.Reset();
  // The Graph Results window showed the closed model's graph.
  GRAPHICS::ClearResultGraph(false);
  GLOBAL::VrkManager.ClearAllData();
  Optimization::ClearOptimizationLists();
  // The solver's legs and the leg objects kept for reuse were the closed model's.
  SOLVMOD::ClearLegObjects();
  SOLVMOD::ReleaseSpareLegs();
}

void OpenModelFromPath() {
  std::string name = CommonStrings::TrimBlanks(GLOBAL::ModelFileName);
  if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front()) {
    name = name.substr(1, name.size() - 2);
  }
  const bool drive = name.size() >= 3 && name[1] == ':' && (name[2] == '\\' || name[2] == '/');
  const bool network = name.size() >= 2 && name[0] == '\\' && name[1] == '\\';
  if (drive || network || std::filesystem::path(name).is_absolute()) {
    GLOBAL::ModelFilePath = name;
  } else {
    std::error_code ec;
    GLOBAL::ModelFilePath = (std::filesystem::current_path(ec) / name).string();
  }
  const std::size_t last = GLOBAL::ModelFilePath.find_last_of("/\\");
  GLOBAL::ModelFileName = last == std::string::npos ? GLOBAL::ModelFilePath : GLOBAL::ModelFilePath.substr(last + 1);
  GLOBAL::OutputSaveFile.clear();
  ClearModel();
  // The closed model's results and Output window go with it, as at File > Open.
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  InitializeProjectObjects();
  DIALOG::OpenModelFile();
  if (WorkspaceForm* workspace = WorkspaceForm::Instance()) workspace->SaveLastWorkspaceView(false);
  GLOBAL::DataSaved = true;
}

void ExitProgram(bool& cancelled, bool keepRunning) {
  cancelled = false;
  if (!GLOBAL::DataSaved) {
    const int answer = COMMON::ShowMessageBox("Save changes to '" + GLOBAL::ModelFileName + "'?",
                                              COMMON::kMsgQuestion + 3);
    if (answer == 2) {
      cancelled = true;
      return;
    }
    if (answer == 6) {
      std::int16_t result = 0;
      DIALOG::SaveModel(result);
      if (result != 0) {
        cancelled = true;
        return;
      }
    } else if (COMPDATA::ScenarioManager) {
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

void ClearSavedSelection() {
  SavedSelectionPipes = 0;
  SavedSelectionJcts = 0;
  SavedSelectionAnnotations = 0;
}

bool HasSavedSelection() { return SavedSelectionPipes + SavedSelectionJcts + SavedSelectionAnnotations > 0; }

bool CheckJctImageLimit(std::int32_t /*total*/) { return true; }

}  // namespace WORKMOD
