#include "app/StartForm.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "app/MDI_Form.h"
#include "app/PRIMARY.h"
#include "app/RurevuvIconForm.h"
#include "app/StartForm_Splash.h"
#include "app/TipForm.h"
#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/CommonMessages.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/clsString.h"
#include "common/units/Units.h"
#include "files/CBackup.h"
#include "files/CommonFiles.h"
#include "files/IOFILES.h"
#include "files/VERSION.h"
#include "links/Kbase.h"
#include "model/CAutoSave.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/CConstraintManager.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "platform/matrix/MatrixLib.h"
#include "solver/SOLVMOD.h"
#include "workspace/ToolbarForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WORKMOD_Preferences.h"
#include "workspace/WorkspaceForm.h"

namespace StartForm {

bool CommandLineTwoFiles = false;
std::string CommandLineProjectName;

namespace {
constexpr std::int16_t kMaxArgs = 10;
}

std::vector<std::string> GetCommandLineArgs(const std::string& commandLine, std::int16_t& count) {
  std::vector<std::string> args(kMaxArgs + 1);
  std::int16_t n = 0;
  bool inside = false;
  for (char c : commandLine) {
    const bool blank = c == ' ' || c == '\t';
    if (c == '"') {
      inside = false;
    } else if (blank) {
      if (inside) args[static_cast<std::size_t>(n)] += c;
    } else {
      if (!inside) {
        if (n == kMaxArgs) break;
        ++n;
        inside = true;
      }
      args[static_cast<std::size_t>(n)] += c;
    }
  }
  count = n;
  return args;
}

std::string CommandLineText(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (!argv[i]) continue;
    if (!text.empty()) text += ' ';
    text += '"';
    text += argv[i];
    text += '"';
  }
  return text;
}

namespace {

std::string SearchPathFile(std::size_t entry) {
  if (entry < GLOBAL::SearchPaths.size() && GLOBAL::SearchPaths[entry])
    return GLOBAL::SearchPaths[entry]->FileNameAndPath();
  return {};
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool WriteNewFile(const std::string& path, const std::string& text) {
  if (path.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// The new settings file: its title line, then the previous version's settings from their second
// line on, without the window layout section "[Primary]" (it does not fit this version's windows).
std::string NewSettingsText(const std::string& previousPath) {
  std::string text = Upper(GLOBAL::ProductKeyName) + " INI FILE\r\n";
  std::ifstream in(previousPath, std::ios::binary);
  if (!in) return text;
  std::string line;
  bool first = true, inPrimary = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      first = false;
      continue;
    }
    const std::string trimmed = CommonStrings::TrimBlanks(line);
    if (!trimmed.empty() && trimmed.front() == '[') inPrimary = Upper(trimmed) == "[PRIMARY]";
    if (inPrimary) continue;
    if (line.find("Elevation Specified") != std::string::npos) line = "Elevation Specified=  2";
    text += line + "\r\n";
  }
  return text;
}

// The files the converter writes from a previous version's settings file and user database; the
// user puts them in the program's data folder under these names.
constexpr const char* kConvertedSettingsName = "Rurevuv5.ini";
constexpr const char* kConvertedUserDataName = "Qrl_user5.dat";

// A file of the given name beside another file ("" when there is no such file).
std::string Beside(const std::string& path, const char* name) {
  if (path.empty()) return {};
  const std::string sibling = (std::filesystem::path(path).parent_path() / name).string();
  return CommonFiles::FileExists(sibling) ? sibling : std::string();
}

// Whether a local user database holds nothing but its title line.
bool HoldsNoEntries(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (first) {
      first = false;
      continue;
    }
    if (!CommonStrings::TrimBlanks(line).empty() && line != "\r") return false;
  }
  return true;
}

// The local user database made from a converted one: the program's title line, then the
// converted file from its second line on.
std::string NewUserDataText(const std::string& convertedPath) {
  std::string text = Upper(GLOBAL::AppTitle) + " LOCAL USER DATABASE\r\n";
  std::ifstream in(convertedPath, std::ios::binary);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      first = false;
      continue;
    }
    text += line + "\r\n";
  }
  return text;
}

}  // namespace

void SetInitialFileNames() {
  GLOBAL::HelpFilePath = CommonFiles::BuildFilePath("RUREVUV.CHM", CommonFiles::kProgramFolder);
  GLOBAL::UserDataFilePath = SearchPathFile(1);
  GLOBAL::NetworkAvailDBFilePath = SearchPathFile(2);
  GLOBAL::UserAvailDBFilePath = SearchPathFile(3);
  GLOBAL::DefInternalDBFilePath = SearchPathFile(4);
  GLOBAL::SettingsFilePath = SearchPathFile(5);
  GLOBAL::CustomToolbarFilePath = SearchPathFile(6);
  if (GLOBAL::DebugLevel == 5) {
    CommonFiles::WriteDebugLog("     *****     ");
    CommonFiles::WriteDebugLog("Setting Up File Names");
    CommonFiles::WriteDebugLog("UserData: " + GLOBAL::UserDataFilePath);
    CommonFiles::WriteDebugLog("NetworkAvailDB: " + GLOBAL::NetworkAvailDBFilePath);
    CommonFiles::WriteDebugLog("UserAvailDB: " + GLOBAL::UserAvailDBFilePath);
    CommonFiles::WriteDebugLog("DefInternalDB: " + GLOBAL::DefInternalDBFilePath);
    CommonFiles::WriteDebugLog("INI_File: " + GLOBAL::SettingsFilePath);
    CommonFiles::WriteDebugLog("CustomToolbar: " + GLOBAL::CustomToolbarFilePath);
    CommonFiles::WriteDebugLog("     *****     ");
  }
  if (!GLOBAL::SettingsFilePath.empty() && !CommonFiles::FileExists(GLOBAL::SettingsFilePath)) {
    if (GLOBAL::DebugLevel == 5) CommonFiles::WriteDebugLog("INI does not exist: " + GLOBAL::SettingsFilePath);
    // The previous version's settings file, else the one the converter made from it.
    std::string previous = SearchPathFile(11);
    if (previous.empty() || !CommonFiles::FileExists(previous)) previous = Beside(GLOBAL::SettingsFilePath, kConvertedSettingsName);
    WriteNewFile(GLOBAL::SettingsFilePath, NewSettingsText(previous));
  }
  if (!GLOBAL::DefInternalDBFilePath.empty() && !CommonFiles::FileExists(GLOBAL::DefInternalDBFilePath))
    WriteNewFile(GLOBAL::DefInternalDBFilePath, "VUD DEFAULT INTERNAL DATABASE\r\n");
  if (!GLOBAL::UserDataFilePath.empty() && !CommonFiles::FileExists(GLOBAL::UserDataFilePath)) {
    if (GLOBAL::DebugLevel == 5) CommonFiles::WriteDebugLog("UserData does not exist: " + GLOBAL::UserDataFilePath);
    WriteNewFile(GLOBAL::UserDataFilePath, Upper(GLOBAL::AppTitle) + " LOCAL USER DATABASE\r\n");
  }
  // A user database converted from the previous version's, put beside the local user database,
  // becomes it while the local one holds no entries yet (once the user has entries of this
  // version, a converted file is never taken over them).
  const std::string converted = Beside(GLOBAL::UserDataFilePath, kConvertedUserDataName);
  if (!converted.empty() && converted != GLOBAL::UserDataFilePath && HoldsNoEntries(GLOBAL::UserDataFilePath)) {
    if (GLOBAL::DebugLevel == 5) CommonFiles::WriteDebugLog("UserData taken from: " + converted);
    WriteNewFile(GLOBAL::UserDataFilePath, NewUserDataText(converted));
  }
}

void InitialInfo(MDI_Form& main, const std::string& commandLine) {
  main.setCaption(GLOBAL::AppTitle);
  const std::pair<int, std::string> captions[] = {
      {1020, "&Create " + GLOBAL::ProductName + " Superfile..."},
      {1907, "&About " + GLOBAL::AppTitle + "..."},
      {1902, "VUD " + GLOBAL::ProductName + " &Overview..."},
      {1913, "Internet: &Latest Release..."}};
  for (const auto& [id, caption] : captions) {
    PRIMARY::SetToolCaption(id, caption);
    main.ABR_Main.setCaption(id, caption);
  }
  if (!GLOBAL::ExeMode) {
    PRIMARY::SetToolCheck(2007, true);
    main.ABR_Main.setChecked(2007, true);
  }

  std::int16_t count = 0;
  const std::vector<std::string> args = GetCommandLineArgs(commandLine, count);
  CommandLineProjectName.clear();
  Kbase::KbaseProjectName.clear();
  if (count == 0) {
    CommandLineTwoFiles = false;
    GLOBAL::ModelFileName = "Untitled";
  } else if (count == 1) {
    CommandLineTwoFiles = false;
    GLOBAL::ModelFileName = args[1];
  } else {
    CommandLineTwoFiles = true;
    CommandLineProjectName = args[1];
    Kbase::KbaseProjectName = args[1];
    GLOBAL::ModelFileName = "Untitled";
  }

  // The limits replace what "[INI Controls]" gave earlier in start-up.
  GLOBAL::Win9xIconLimit = 200;
  GLOBAL::MaxVRImages = 9999;
  GLOBAL::MaxJcts = 9999;
  GLOBAL::MaxJctIcons = 9999;
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  if (!ec) GLOBAL::StartupFolder = here.string();
  GLOBAL::ScrollUnit = GLOBAL::WorkspaceScaleFactor > 1 ? 0.125 / GLOBAL::WorkspaceScaleFactor : 0.125;
  GLOBAL::OptOutputFileName = "vad_aza.txt";
  COMPDATA::JctTypeCounts.fill(0);
  GLOBAL::Backup = std::make_unique<CBackup>();
  std::srand(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
}

namespace {

// A first argument that is a switch of the program (it begins with "-") names no model.
bool NamesNoModel(const std::string& name) { return name == "Untitled" || (!name.empty() && name[0] == '-'); }

}  // namespace

namespace {

// A start-up step's text in the trace log while start-up tracing (level 4) is on.
void Trace(const std::string& text) {
  if (GLOBAL::DebugLevel == 4) CommonFiles::WriteDebugLog(text);
}

}  // namespace

bool MatrixLibVersionMatches(int major, int minor, int revision) {
  if (major == matrixlib::kVersionMajor && minor == matrixlib::kVersionMinor &&
      revision == matrixlib::kVersionRevision)
    return true;
  if (!GLOBAL::ExeMode) return true;
  COMMON::ShowMessageBox("One or more application files are corrupted. Please rerun setup.", COMMON::kMsgCritical);
  return false;
}

std::unique_ptr<MDI_Form> Run(ui::Backend& backend, const std::string& commandLine) {
  GLOBAL::DebugLevel = 0;
  // A development run (RUREVUV_DEVELOPER=1) lets run-time errors through.
  const char* developer = std::getenv("RUREVUV_DEVELOPER");
  GLOBAL::ExeMode = !(developer && std::string(developer) == "1");
  Trace("Calling SetVersionInfo");
  VERSION::SetVersionInfo();
  // The matrix library ships with the program; it is always there, so only its version is
  // compared.
  if (!MatrixLibVersionMatches(SOLVMOD::MatrixLib.VerInfo(1), SOLVMOD::MatrixLib.VerInfo(2),
                               SOLVMOD::MatrixLib.VerInfo(3)))
    return nullptr;
  Trace("Calling SetRegionalSettings");
  COMMON::SetRegionalSettings();
  Trace("Calling SetupGlobalPaths");
  IOFILES::SetupGlobalPaths();
  if (GLOBAL::DebugLevel == 4) COMMON::LogMemoryStatus(false);
  // Chempak data of another version are not offered for this run.
  FLUID::CheckChempakDataVersion();
  Trace("Calling SetInitialFileNames");
  SetInitialFileNames();
  Trace("Calling Read_INI_INIControls");
  IOFILES::Read_INI_INIControls();
  Trace("Calling CheckNetworkInstallation");
  if (!CheckNetworkInstallation()) return nullptr;
  Trace("Calling CheckGraphicsServer");
  if (!CheckGraphicsServer()) return nullptr;
  Trace("Setting parameters");
  GLOBAL::DataSaved = true;
  Trace("Calling CheckVGA");
  if (!CheckVGA()) return nullptr;
  GLOBAL::AutoSave = std::make_unique<CAutoSave>();
  Trace("Starting to read the INI file General Preferences");
  IOFILES::ReadGeneralPreferences(1);

  std::optional<ui::HourglassGuard> hourglass;
  hourglass.emplace(backend.services());
  Trace("Setting up spash screen");
  SplashWindow splash(backend);
  splash.load();
  splash.SetTexts();
  Trace("Loading MDI_Form");
  // No error number is kept here: a failing step reports itself, so the lines read 0.
  Trace("Error = 0 ()");
  auto main = std::make_unique<MDI_Form>(backend);
  main->load();
  // Clearing results puts valves and pumps back to their starting states and finds the closed
  // parts of the network again.
  // The linked-pipe colours stay as the linked-pipe tool shows them.
  GRAPHICS::SetResultClearingSteps({[] { SOLVMOD::ResetJunctionStates(true); },
                                    [](std::int16_t mode) { SOLVMOD::SetModelStatus(mode != 0, false, true); },
                                    [] {
                                      WORKMOD::ApplyPipeLinks(false);
                                      if (PRIMARY::IsToolChecked(1407)) WORKMOD::ApplyPipeLinks(true);
                                    },
                                    [] { WORKMOD::RedrawWorkspace(); },
                                    [] { SOLVMOD::EraseSolverArrays(); }});
  Trace("MDI_Form Error = 0 ()");
  Trace("Loading app icons");
  Trace("Set MDI_Form.Icon");
  backend.services().setApplicationPicture(ProductPicture());
  Trace("IMG_Rurevuv.Picture");
  Trace("imgLogo.Picture");
  splash.SetPictures();
  Trace("Starting to show splash and moving icon");
  splash.Animate();
  Trace("Getting 64 icon");
  splash.imgLogo.picture = RurevuvIconForm::LargeProductPicture(backend);
  backend.services().wait(1);
  Trace("Calling InitialInfo");
  InitialInfo(*main, commandLine);
  COMMON::InitTextStack();
  Trace("Resetting toolbars");
  main->ABR_Main.setToolVisible(1400, true);
  main->ABR_Main.setToolVisible(1304, true);
  main->ABR_Main.setToolVisible(1310, false);
  Trace("Showing MDI form");
  main->show();
  if (splash.loaded()) splash.show();
  // The primary windows were made with the main window; each is drawn now, the Workspace last
  // taking the focus.
  for (const char* window : {"Loading Workspace Form", "Loading Input Form", "Loading Output Form",
                             "Loading Graph Form", "Loading Visual Form"})
    Trace(window);
  backend.doEvents();
  if (WorkspaceForm* workspace = main->WorkspaceWindow(); workspace && workspace->enabled() && workspace->visible())
    workspace->setFocus();
  Trace("Calling HideGraphicsServer");
  HideGraphicsServer();
  Trace("Back from HideGraphicsServer");

  Trace("Setting up units");
  Units::InitUnitFamilies();
  Trace("Setting up output parameter objects");
  OUTPUT::InitOutputParams();
  COMPDATA::SetOutputPrefDefaults(COMPDATA::OutputControl, 0, true);
  Trace("Setting up constraints");
  Optimization::InitializeConstraintManagers();
  GLOBAL::StringHelper = std::make_unique<clsString>();
  Trace("Setting up global objects");
  JunctionTypes::RegisterBuiltInTypes();
  // The template junction and pipe, never part of the model, carry the Model Data columns.
  GLOBAL::TemplateJct = std::make_unique<CJctCommon>();
  GLOBAL::TemplateJct->SetObjWithAllJctTypes();
  GLOBAL::TemplateJct->ThisIsATempObj = true;
  GLOBAL::TemplatePipe = std::make_unique<CPipe>();
  GLOBAL::TemplatePipe->ThisIsATempObj = true;
  COMPDATA::LoadMDDefaults();
  GLOBAL::TemplatePipe->SetMDDefaults();
  GLOBAL::PipeList.clear();
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  Trace("Calling ReadApplicationInitializationFile");
  IOFILES::ReadApplicationInitializationFile();
  main->ApplyHotSpotSetting();
  Trace("Done Calling ReadApplicationInitializationFile");

  if (NamesNoModel(GLOBAL::ModelFileName)) {
    Trace("Calling InitializeProjectObjects");
    WORKMOD::InitializeProjectObjects();
    Trace("Calling SetupNewProject");
    WORKMOD::SetupNewProject();
  } else {
    Trace("Hiding splash screen");
    splash.hide();
    // The user database lists are read by the project's set-up inside the opening.
    Trace("Reading project file: " + GLOBAL::ModelFileName);
    WORKMOD::OpenModelFromPath();
  }
  main->setCaption(WORKMOD::MainCaption());
  // The windows where the user left them; the Workspace comes up with the model drawn.
  Trace("Calling Read_INI_Layout");
  main->PrimaryLayoutRead = IOFILES::Read_INI_Layout();
  if (WorkspaceForm* workspace = main->WorkspaceWindow()) {
    main->RefreshWorkspace();
    if (!main->PrimaryLayoutRead) {
      // Without a layout of the user's the Workspace comes up, never minimized.
      Trace("Showing Workspace Form");
      workspace->show();
      if (workspace->windowState() == ui::WindowState::Minimized) workspace->setWindowState(ui::WindowState::Normal);
    } else if (workspace->windowState() != ui::WindowState::Minimized) {
      workspace->show();
    }
  }
  hourglass.reset();
  // The main window's menus, bars and status are in place before the tip of the day comes up
  // over it.
  if (main->PrimaryWindowActive == 0) main->PrimaryWindowActive = MDI_Form::kWorkspaceWindow;
  main->UpdateToolStates(main->PrimaryWindowActive);
  PRIMARY::ShowPrimaryWindowBands();
  // The toolbar style and tool-tips read with the layout, now that the bars and the Workspace
  // stand.
  ToolbarMod::ApplyToolbarTextStyle();
  ToolbarMod::ApplyToolbarTooltips();
  ToolbarMod::ApplyToolboxTooltips();
  ToolbarMod::ApplyJctTooltips();
  main->UpdateStatusBarObjectInfo();
  main->ShowScenarioInStatusBar();
  // Without a layout of the user's the Workspace fills the client area the main window's bars
  // leave it.
  if (WorkspaceForm* workspace = main->WorkspaceWindow();
      workspace && !main->PrimaryLayoutRead && workspace->visible() && workspace->windowState() == ui::WindowState::Normal) {
    backend.doEvents();
    main->fillChildArea(*workspace);
  }
  if (COMPDATA::GeneralPrefs.TipAtStartUp != 0) {
    splash.hide();
    backend.doEvents();
    TipForm tip(backend);
    tip.load();
    if (tip.loaded()) tip.ShowFromStartup();
    tip.unload();
  }
  if (GLOBAL::DebugLevel == 4) COMMON::LogMemoryStatus(false);
  Trace("Unloading Start Form");
  splash.unload();
  return main;
}

void RouteMessagesTo(ui::Backend& backend) {
  ui::SetCurrentBackend(&backend);
  ui::RouteCommonMessageBoxes();
  COMMON::SetBeepHandler([] {
    if (ui::Backend* b = ui::CurrentBackend()) b->services().beep();
  });
}

}  // namespace StartForm
