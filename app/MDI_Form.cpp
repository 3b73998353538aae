#include "app/MDI_Form.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>
#include <filesystem>
#include <set>

#include "app/GLOBAL.h"
#include "app/InputForm.h"
#include "common/COMMON.h"
#include "common/SelectSpecialForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "files/CAutoSave.h"
#include "files/COMPDATA_JctTypes.h"
#include "common/CPathObj.h"
#include "files/COMPDATA.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "app/PRIMARY.h"
#include "files/DIALOG_SuperFile.h"
#include "files/COMPDATA_ChangeImport.h"
#include "output/CheckListForm.h"
#include "output/INPUTMOD.h"
#include "output/OUTPUT.h"
#include "output/OutputForm.h"
#include "output/OutputPreferenceForm.h"
#include "output/PrinterMod.h"
#include "output/SortOutputForm.h"
#include "platform/ui/Services.h"
#include "output/UndefinedObjectsForm.h"
#include "workspace/WORKMOD.h"
#include "solver/SOLVMOD.h"
#include "solver/SolutionControlForm.h"
#include "platform/ui/Services.h"
#include "files/VERSION.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/DataAddForm.h"
#include "model/database/windows/EditComponentForm.h"
#include "model/curves/PumpSuggestForm.h"

namespace {

constexpr int kToolAbout = 1907;

// Ids that run no command of their own: menu headers, sub-menu parents, labels and the entries
// whose procedures are empty. A click on one only refreshes the tool states.
const std::set<int>& NoCommandIds() {
  static const std::set<int> ids = {
      // menu headers
      1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000,
      // sub-menu parents
      1050, 1109, 1112, 1114, 1207, 1208, 1217, 1513, 1601, 1605, 1609, 1612,
      1650, 1651, 1652, 1713, 1950, 1951, 1952, 1953, 1954, 1910, 1906, 400,
      // labels
      410, 411, 414, 415,
      // entries whose procedures are empty
      1051, 1052, 1060, 1061, 1228, 1308, 1502, 1516, 1550, 1551, 1552, 1554, 2005, 2014};
  return ids;
}

// Every id the dispatch tables list: the File, Edit, View, Analysis, Optimization, Database,
// Arrange, Options, Window, Help and developer menus and the toolbar-only tools.
bool IsListedId(int id) {
  if (id >= 1000 && id <= 2024) return true;
  switch (id) {
    case 200: case 301: case 400: case 410: case 411: case 412: case 413: case 414: case 415:
    case 416: case 417: case 471: case 472: case 473: case 474: case 600: case 700:
      return true;
    default:
      return false;
  }
}

// The picture of the status bar's image list by index.
std::string StatusPicture(int index) { return "status-" + std::to_string(index); }

}  // namespace

namespace {
MDI_Form* g_mdiCurrent = nullptr;
}  // namespace

MDI_Form* MDI_Form::Current() { return g_mdiCurrent; }

MDI_Form::MDI_Form(ui::Backend& backend) : ui::MdiFrame(backend, "MDI_Form", "Rurevuv") {
  g_mdiCurrent = this;
  // Readiness, the check-list items, the scenario and the object counts.
  const std::pair<const char*, const char*> panels[] = {
      {"Model Status", "Model Status"},
      {"Optimization Control", "Optimization Control Status"},
      {"Solution Control", "Solution Control Status"},
      {"Output Control", "Output Control Status"},
      {"System Properties", "System Properties Status"},
      {"Cost Settings", "Cost Settings Status"},
      {"Define Pipes and Junctions!", "Define Pipes and Junctions Status"},
      {"Transient Control", "Transient Control Status"},
      {"Scenario:", "Current Scenario"},
      {"", ""},
      {"Pipes", "Pipe Objects"},
      {"Junctions", "Junction Objects"}};
  for (const auto& [text, tip] : panels) {
    SBR_StatusBar.addPanel(text, text[0] == 'S' && text[1] == 'c' ? 2400 : 900);
    panelToolTips_[static_cast<std::size_t>(SBR_StatusBar.panelCount())] = tip;
  }
  SBR_StatusBar.panel(10).visible = false;
  SBR_StatusBar.panel(1).picture = StatusPicture(15);
  for (int i = 0; i < 7; ++i) SBR_StatusBar.panel(ChecklistPanel(i)).picture = StatusPicture(2 * i + 1);
  SBR_StatusBar.PanelDblClick = [this](int panel) { OnStatusPanelDblClick(panel); };
  move(0, 0, 13500, 9000);
  Initialize = [this] { OnInitialize(); };
  Load = [this] { OnLoad(); };
  QueryUnload = [this](int mode, bool& cancel) { OnQueryUnload(mode, cancel); };
  ABR_Main.Click = [this](ui::Tool& tool) { Dispatch(tool.id); };
  // A new view choice in the Output or Model Data toolbar's list lays that window out for it and
  // checks the View menu's matching Show entry.
  ABR_Main.ComboSelChange = [this](ui::Tool& tool) {
    if (FormLoading || SuppressToolbarComboEvent) return;
    ui::Form* window = nullptr;
    if (tool.id == OUTPUT::kOutputViewChoiceTool) {
      OUTPUT::ArrangeOutputWindow();
      window = outputForm_.get();
    } else if (tool.id == kModelDataViewChoiceTool) {
      INPUTMOD::RefreshModelDataWindow();
      window = inputForm_.get();
    } else {
      return;
    }
    for (int id = 1240; id <= 1244; ++id) ABR_Main.setChecked(id, id == 1240 + tool.listIndex);
    if (window && window->enabled() && window->visible()) window->setFocus();
  };
  Resize = [this] { ShowScenarioInStatusBar(); };
  ABR_Main.BandOpen = [this](ui::Band& band) { OnBandOpen(band); };
  ABR_Main.Reset = [this](const std::string& band) { OnBandReset(band); };
  ABR_Main.MenuItemEnter = [this](ui::Tool& tool) {
    if (tool.id >= 1650 && tool.id <= 1652) AlignTarget = static_cast<std::int16_t>(tool.id);
    if (tool.id == 1906 || tool.id == 1910 || (tool.id >= 1951 && tool.id <= 1954))
      GuideMenuOwner = static_cast<std::int16_t>(tool.id);
  };
}

MDI_Form::~MDI_Form() {
  if (g_mdiCurrent == this) g_mdiCurrent = nullptr;
  if (outputForm_) {
    outputForm_->unload(ui::FromMdiParent);
    outputForm_->release();
  }
  if (inputForm_) {
    inputForm_->unload(ui::FromMdiParent);
    inputForm_->release();
  }
  if (GLOBAL::AutoSave) {
    GLOBAL::AutoSave->AttachTimer(nullptr);
    GLOBAL::AutoSave->SaveModel = nullptr;
  }
}

void MDI_Form::OnInitialize() {
  FormLoading = true;
  SuppressToolbarComboEvent = false;
  ToolbarsTextStyle = 0;
  ShowTooltipsOnToolbars = true;
  ShowTooltipsOnToolbox = true;
  ShowTooltipsOnJunctions = true;
  dockableMainMenu_ = true;
}

void MDI_Form::SetDockableMainMenu(bool dockable) {
  dockableMainMenu_ = dockable;
  if (FormLoading) return;
  ui::Band* band = ABR_Main.band("MainMenu");
  if (!band) return;
  if (dockable) band->flags &= ~0x100;
  else band->flags |= 0x100;
  ABR_Main.recalcLayout();
}

void MDI_Form::OnLoad() {
  LoadBarLayout();
  SetupAllToolbarCombos();
  if (!GLOBAL::ExeMode) ABR_Main.setToolVisible(2000, true);  // the developer menu
  if (GLOBAL::AutoSave) {
    // The autosave runs this window's File Save (Save As for an untitled model).
    GLOBAL::AutoSave->AttachTimer(&TIM_AutoSave);
    GLOBAL::AutoSave->SaveModel = [this] { MNU_FileSave(); };
  }
  // The Output window lives as long as the main window; closing it from its box minimizes it.
  outputForm_ = std::make_unique<OutputForm>(backend(), this);
  addChild(*outputForm_, true);
  outputForm_->load();
  inputForm_ = std::make_unique<InputForm>(backend(), this);
  addChild(*inputForm_, true);
  inputForm_->load();
  FormLoading = false;
}

namespace {

// The bar the window is designed with: what it shows when no layout file can be found.
void BuildDesignedBar(ui::ToolBar& bar) {
  bar.clear();
  bar.addBand("MainMenu", ui::BandType::Menu);
  bar.addBand("MenuFile", ui::BandType::Popup);
  bar.addBand("MenuHelp", ui::BandType::Popup);
  bar.addTool(1000, "&File", ui::ToolStyle::SubMenu).subBand = "MenuFile";
  bar.addTool(1900, "&Help", ui::ToolStyle::SubMenu).subBand = "MenuHelp";
  bar.band("MainMenu")->tools = {1000, 1900};
  const std::pair<int, const char*> fileTools[] = {
      {1001, "&New"}, {1002, "&Open..."}, {1004, "&Save"}, {1005, "Save &As..."}, {1025, "E&xit"}};
  for (const auto& [id, caption] : fileTools) {
    bar.addTool(id, caption);
    bar.band("MenuFile")->tools.push_back(id);
  }
  bar.addTool(kToolAbout, "&About...").tag = std::to_string(MDI_Form::kDesignedLayoutVersion);
  bar.band("MenuHelp")->tools.push_back(kToolAbout);
}

std::string SearchPathFile(std::size_t entry, const std::string& fallbackName, int folderCode) {
  if (entry < GLOBAL::SearchPaths.size() && GLOBAL::SearchPaths[entry]) {
    const std::string name = GLOBAL::SearchPaths[entry]->FileName;
    if (!name.empty()) return CommonFiles::BuildFilePath(name, folderCode);
  }
  return CommonFiles::BuildFilePath(fallbackName, folderCode);
}

}  // namespace

std::int32_t MDI_Form::GetBandToolTag(int toolId, const std::string& bandName) {
  return PRIMARY::GetBandToolTag(ABR_Main, toolId, bandName);
}

std::string MDI_Form::BuiltInBarLayoutFile() {
  return SearchPathFile(12, "Rurevuv7.tb", CommonFiles::kProgramFolder);
}

void MDI_Form::LoadBarLayout() {
  BuildDesignedBar(ABR_Main);
  const std::int32_t builtInVersion = GetBandToolTag(kToolAbout, "MenuHelp");
  const std::string builtIn = BuiltInBarLayoutFile();
  const std::string user = SearchPathFile(6, "QrlUser7.tb", 8);
  if (CommonFiles::FileExists(user) && ABR_Main.loadLayout(user)) {
    const std::int32_t loaded = GetBandToolTag(kToolAbout, "MenuHelp");
    if (std::llabs(loaded) < std::llabs(builtInVersion)) {
      if (CommonFiles::FileExists(builtIn)) ABR_Main.loadLayout(builtIn);
      std::error_code ignored;
      std::filesystem::remove(user, ignored);
    }
  } else if (CommonFiles::FileExists(builtIn)) {
    // No user layout, or one that cannot be read (it is left as it is): the built-in layout.
    if (!ABR_Main.loadLayout(builtIn)) BuildDesignedBar(ABR_Main);
  }
  ABR_Main.recalcLayout();
}

void MDI_Form::OnQueryUnload(int mode, bool& cancel) {
  QuitFlag = false;
  if (mode != ui::FromCode && !exiting_) {
    bool cancelled = false;
    WORKMOD::ExitProgram(cancelled, false);
    if (cancelled) cancel = true;
  }
}

bool MDI_Form::IsCommandBuilt(int toolId) {
  if (NoCommandIds().count(toolId)) return true;
  switch (toolId) {
    case 1001: case 1002: case 1004: case 1005: case 1025: case 1802: case 1803: case 1213: case 1225: case 1602: case 1302:
    case 1211:
    case 1301: case 1305:
    case 1130: case 1131: case 1132: case 1133:
      return true;
    case 1020: case 1026:  // superfile, spreadsheet change import
    case 1503: case 1508: case 1510: case 1511:  // Database menu
    case 1512:  // Database menu: suggested pumps
    case 1634: case 1635:  // Arrange: window positions
    case 1006: case 1007: case 1028: case 1012: case 1027:  // File: window text files, Print, PDF
      return true;
    case 1505: case 1506: case 1515:  // Database menu: material, insulation, fittings editors
    case 1904: case 1907: case 1911: case 1912: case 1913:  // Help menu
    case 1901: case 1902: case 1909: case 1960: case 1961:
    case 1203:  // View: Model Data Control
    case 1630: case 1631: case 1632: case 1633: case 1603: case 1604: case 1613: case 1614:  // Arrange
    case 200: case 600:  // the align target
    case 1553:  // the cost-estimating link's validation
    case 1307: case 1340: case 1341: case 1309: case 1350: case 1351: case 1311: case 1360: case 1361: case 1362:
    case 1216:  // the calculator
    case 1250: case 1251: case 1252:  // bookmarks
    case 1214:  // flow total
    case 1501:  // add a component to the database
    case 1701: case 1704: case 1709: case 1711:  // Options
    case 1730: case 1731: case 1732: case 1733: case 1734: case 1735: case 1736: case 1749:  // output language
      return true;
    case 1108:  // Edit: Select Special
    case 1240: case 1241: case 1242: case 1243: case 1244:  // View: Show ... (view choice)
      return true;
    default:
      return false;
  }
}

void MDI_Form::ShowNotBuilt() { COMMON::ShowMessageBox(kNotBuiltText, COMMON::kMsgInformation); }

void MDI_Form::Dispatch(int toolId) {
  RunCommand(toolId);
  // Run Model shows the tool states of the window it ends in; the renumber wizard and the
  // showing of all window tools keep the states they set.
  if (toolId == 1305 || toolId == 1191 || toolId == 2021) return;
  UpdateToolStates(PrimaryWindowActive);
}

void MDI_Form::RunCommand(int toolId) {
  if (toolId % 100 == 0 && toolId >= 1000 && toolId <= 1900) {
    // A menu header: the tool states of the active window before the menu drops down.
    if (MenuIndex != PrimaryWindowActive) UpdateToolStates(PrimaryWindowActive);
    return;
  }
  if (!IsListedId(toolId) || NoCommandIds().count(toolId)) return;
  switch (toolId) {
    case 1001: MNU_FileNew(); break;
    case 1002: MNU_FileOpenProject(); break;
    case 1004: MNU_FileSave(); break;
    case 1005: MNU_FileSaveAs(); break;
    case 1025: MNU_FileExit(); break;
    case 1802: MNU_WindowPrimary(kModelDataWindow); break;
    case 1803: MNU_WindowPrimary(kOutputWindow); break;
    case 1213: ShowCheckList(false); break;
    case 1211: MNU_ViewShowDefine(); break;
    case 1225: MNU_ViewUndefined(); break;
    case 1602: MNU_ArrangeSort(); break;
    case 1302: MNU_AnalysisOutput(); break;
    case 1103:
      // Copy: the Output or Model Data window's selection; the other windows' copies are not built.
      if (PrimaryWindowActive == kOutputWindow) OUTPUT::CopyOutputToClipboard();
      else if (PrimaryWindowActive == kModelDataWindow) INPUTMOD::CopyModelDataToClipboard();
      else ShowNotBuilt();
      break;
    case 1301: MNU_AnalysisSolution(); break;
    case 1305: MNU_AnalysisRun(); break;
    case 1020: DIALOG::CreateSuperfile(); break;
    case 1026: COMPDATA::ImportExcelChanges(); break;
    // Select Flow Path: pipes, junctions, both without and with the end junctions.
    case 1130: SOLVMOD::SelectFlowPath(1); break;
    case 1131: SOLVMOD::SelectFlowPath(2); break;
    case 1132: SOLVMOD::SelectFlowPath(0); break;
    case 1133: SOLVMOD::SelectFlowPath(3); break;
    // Database menu
    case 1503: {
      EditComponentForm components(backend());
      components.show(ui::Modal, this);
      components.unload();
      break;
    }
    case 1508: VERSION::ShowDatabaseManagerForm(); break;
    case 1510: VERSION::ShowDatabaseReviewForm(); break;
    case 1511: CUSTOM::RebuildIndexes(); break;
    case 1512: PumpSuggestForm::ShowSuggestions(backend()); break;
    // Text files and File Print of the primary windows. The print-format window is not part of
    // this build: its OK's file commands run at once on the windows' own section choices.
    case 1006: DIALOG::SaveWindowTextFile(); break;
    case 1007: case 1028: DIALOG::SaveWindowTextFileAs(); break;
    case 1012: MNU_FilePrint(); break;
    case 1027: MNU_FileCreatePdf(); break;
    // Arrange: the window positions now, and whether they are saved at exit.
    case 1634:
      IOFILES::WriteLayoutPreferences();
      COMMON::ShowMessageBox("Primary windows position were saved.", COMMON::kMsgInformation);
      break;
    case 1635:
      PRIMARY::SetToolCheck(1635, !PRIMARY::IsToolChecked(1635));
      ABR_Main.setChecked(1635, PRIMARY::IsToolChecked(1635));
      break;
    case 1505: MNU_DatabaseMaterial(); break;
    case 1506: MNU_DatabaseInsulation(); break;
    case 1515: MNU_DatabaseFittings(); break;
    // Help menu
    case 1904: MNU_HelpSupport(); break;
    case 1907: MNU_HelpAbout(); break;
    case 1911: MNU_HelpHomePage(); break;
    case 1912: MNU_HelpSupportAddress(); break;
    case 1913: MNU_HelpLatestRelease(); break;
    case 1901: MNU_HelpContent(); break;
    case 1902: MNU_HelpOverview(); break;
    case 1909: MNU_HelpKeyboard(-1, -1); break;
    case 1960: case 1961: MNU_HelpGuide(toolId); break;
    case 1203: MNU_ViewModelDataControl(); break;
    // Arrange
    case 1630: case 1631: case 1632: case 1633: MNU_ArrangePrimary(toolId - 1630); break;
    case 1603: MNU_ArrangeRotateRight(); break;
    case 1604: MNU_ArrangeRotateLeft(); break;
    case 1613: MNU_ArrangeRotateSelection(1); break;
    case 1614: MNU_ArrangeRotateSelection(-1); break;
    case 200: AlignTarget = 1650; break;
    case 600: AlignTarget = 1612; break;
    case 1553: MNU_DatabaseKbaseValidate(); break;
    // Analysis: the model switches
    case 1307: MNU_AnalysisKindMenu(); break;
    case 1340: case 1341: MNU_AnalysisKind(toolId - 1340); break;
    case 1309: MNU_GoalSeekMenu(); break;
    case 1350: case 1351: MNU_GoalSeekSetting(toolId - 1349); break;
    case 1311: MNU_SlurryMenu(); break;
    case 1360: case 1361: case 1362: MNU_SlurrySetting(static_cast<std::int16_t>(toolId - 1359)); break;
    case 1216: WORKMOD::RunWindowsCalculator(); break;
    // View
    case 1250: MNU_ViewSetBookmark(); break;
    case 1251: MNU_ViewDeleteBookmark(); break;
    case 1252: MNU_ViewDeleteAllBookmarks(); break;
    case 1214: MNU_ViewFlowTotal(); break;
    case 1406: MNU_OptimizationLinkPipes(); break;
    case 1501: {
      // Add to Database: the first selected junction is the reference of the new component.
      const std::int16_t jct = GLOBAL::NumSelectedJcts > 0 && GLOBAL::SelectedJcts.size() > 1 ? GLOBAL::SelectedJcts[1] : 0;
      DataAddForm::ShowForJunction(backend(), this, jct);
      break;
    }
    // Options
    case 1701: MNU_OptionsParameters(); break;
    case 1704: MNU_OptionsGeneral(); break;
    case 1709: MNU_OptionsCustomizeToolbars(); break;
    case 1711: MNU_OptionsHighlight(); break;
    case 1730: case 1731: case 1732: case 1733: case 1734: case 1735: case 1736: case 1749:
      MNU_OptionsOutputLanguage(toolId);
      break;
    case 1202: MNU_ViewVisualReport(); break;
    case 1224: MNU_ViewAnnotationManager(); break;
    case 1226: MNU_ViewGoalSeekManager(); break;
    // View, Show ...: the view choice of the active window's list; its change lays the window out.
    case 1240: case 1241: case 1242: case 1243: case 1244:
      if (PrimaryWindowActive == kOutputWindow) ABR_Main.setListIndex(OUTPUT::kOutputViewChoiceTool, toolId - 1240);
      else if (PrimaryWindowActive == kModelDataWindow) ABR_Main.setListIndex(kModelDataViewChoiceTool, toolId - 1240);
      break;
    case 1108: MNU_EditSelectSpecial(); break;
    default: ShowNotBuilt(); break;
  }
}

bool MDI_Form::SaveChangesPrompt() {
  if (GLOBAL::DataSaved) return true;
  bool cancelled = false;
  // The exit road's question is the same: Cancel, a cancelled save, or No with the unsaved
  // scenarios' time-series files deleted; it then empties the model.
  WORKMOD::ExitProgram(cancelled, true);
  return !cancelled;
}

void MDI_Form::MNU_FileNew() {
  if (!SaveChangesPrompt()) return;
  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  WORKMOD::SetupNewProject();
  setCaption(WORKMOD::MainCaption());
  ModelDataChanged();
}

void MDI_Form::ModelDataChanged() {
  ShowScenarioInStatusBar();
  GLOBAL::InputChanged = true;
  if (!inputForm_ || !inputForm_->visible() || inputForm_->windowState() == ui::WindowState::Minimized) return;
  INPUTMOD::BuildModelDataListing();
  inputForm_->ArrangePanes();
  GLOBAL::InputChanged = false;
}

void MDI_Form::MNU_FileOpenProject() {
  DIALOG::OpenModelDialog();
  WORKMOD::UpdateMainCaption();
  setCaption(WORKMOD::MainCaption());
  ModelDataChanged();
}

void MDI_Form::MNU_FileSave() {
  std::int16_t result = 0;
  DIALOG::SaveModel(result);
  WORKMOD::UpdateMainCaption();
  setCaption(WORKMOD::MainCaption());
}

void MDI_Form::MNU_FileSaveAs() {
  std::int16_t result = 0;
  DIALOG::SaveModelAs(result);
  WORKMOD::UpdateMainCaption();
  setCaption(WORKMOD::MainCaption());
}

void MDI_Form::MNU_FileExit() {
  bool cancelled = false;
  WORKMOD::ExitProgram(cancelled, false);
  if (cancelled) return;
  exiting_ = true;
  unload(ui::FromCode);
  exiting_ = false;
}

// ---- the model check list and the status bar ----

int MDI_Form::ChecklistPanel(int index) {
  static constexpr int kPanels[7] = {3, 4, 5, 7, 2, 8, 6};
  return index >= 0 && index <= 6 ? kPanels[index] : 0;
}

bool MDI_Form::CheckList_Status(int index) const {
  return index >= 0 && index <= 6 && checkList_[static_cast<std::size_t>(index)];
}

void MDI_Form::SetCheckList_Status(int index, bool value) {
  if (index < 0 || index > 6) return;
  checkList_[static_cast<std::size_t>(index)] = value;
  SBR_StatusBar.panel(ChecklistPanel(index)).picture = StatusPicture(2 * index + 1 + (value ? 1 : 0));
  SBR_StatusBar.setPanelText(ChecklistPanel(index), SBR_StatusBar.panel(ChecklistPanel(index)).text);
  UpdateModelReady();
}

void MDI_Form::SetModelReady(bool ready) {
  modelReady_ = ready;
  SBR_StatusBar.panel(1).picture = StatusPicture(ready ? 16 : 15);
  SBR_StatusBar.setPanelText(1, SBR_StatusBar.panel(1).text);
}

std::string MDI_Form::PanelToolTip(int panel) const {
  return panel >= 1 && panel <= 12 ? panelToolTips_[static_cast<std::size_t>(panel)] : std::string();
}

void MDI_Form::UpdateModelReady() {
  for (int i = 0; i <= 6; ++i) {
    if (checkList_[static_cast<std::size_t>(i)]) continue;
    if (i == 5 && analysisType_ != 0) continue;
    SetModelReady(false);
    return;
  }
  SetModelReady(true);
}

bool MDI_Form::OnlyObjectsIncomplete() const {
  if (modelReady_) return false;
  const int last = analysisType_ == 0 ? 6 : 2;
  for (int i = 0; i <= last; ++i) {
    if (i != 3 && !checkList_[static_cast<std::size_t>(i)]) return false;
  }
  return true;
}

bool MDI_Form::TransientControlValid() {
  const TransientControlData& t = COMPDATA::TransientControl;
  return t.TimeStep > 0.0f && t.StartTime < t.StopTime;
}

void MDI_Form::SetAnalysisType(std::int32_t type) {
  analysisType_ = type;
  if (type == 0) {
    ABR_Main.setEnabled(1308, true);
    ABR_Main.setChecked(1340, true);
    ABR_Main.setChecked(1341, false);
    SBR_StatusBar.panel(8).visible = true;
    // The transient control is complete when its time steps make a run.
    checkList_[5] = TransientControlValid();
    SBR_StatusBar.panel(ChecklistPanel(5)).picture = StatusPicture(checkList_[5] ? 12 : 11);
  } else if (type == 1) {
    SBR_StatusBar.panel(8).visible = false;
  }
  SBR_StatusBar.setPanelText(8, SBR_StatusBar.panel(8).text);
  UpdateModelReady();
}

void MDI_Form::UpdateStatusBarObjectInfo() {
  const GeneralPrefsData& prefs = COMPDATA::GeneralPrefs;
  if (prefs.ShowStatusBar == 0) {
    SBR_StatusBar.setVisible(false);
    return;
  }
  SBR_StatusBar.setVisible(true);
  const bool checklist = prefs.ShowStatusBarChecklistInfo != 0;
  SBR_StatusBar.panel(2).visible = checklist;
  if (SBR_StatusBar.panel(3).visible != checklist) {
    for (int p : {3, 4, 5, 7}) SBR_StatusBar.panel(p).visible = checklist;
  }
  SBR_StatusBar.panel(8).visible = false;
  SBR_StatusBar.panel(6).visible = false;
  SBR_StatusBar.panel(10).visible = false;
  const bool objects = prefs.ShowStatusBarObjectInfo != 0;
  if (SBR_StatusBar.panel(11).visible != objects) {
    SBR_StatusBar.panel(11).visible = objects;
    SBR_StatusBar.panel(12).visible = objects;
  }
  if (objects) {
    const bool selection = PrimaryWindowActive == kWorkspaceWindow &&
                           (GLOBAL::NumSelectedPipes > 0 || GLOBAL::NumSelectedJcts > 0);
    const int pipes = selection ? GLOBAL::NumSelectedPipes : GLOBAL::NumPipes;
    const int jcts = selection ? GLOBAL::NumSelectedJcts : GLOBAL::NumJcts;
    ui::StatusBar::Panel& pipePanel = SBR_StatusBar.panel(11);
    ui::StatusBar::Panel& jctPanel = SBR_StatusBar.panel(12);
    pipePanel.picture = StatusPicture(selection ? 18 : 17);
    jctPanel.picture = StatusPicture(selection ? 20 : 19);
    panelToolTips_[11] = (selection ? "Selected Pipes on Workspace = " : "Pipes in Model = ") + std::to_string(pipes);
    panelToolTips_[12] = (selection ? "Selected Junctions on Workspace = " : "Junctions in Model = ") + std::to_string(jcts);
    SBR_StatusBar.setPanelText(11, std::to_string(pipes) + "  ");
    SBR_StatusBar.setPanelText(12, std::to_string(jcts) + "  ");
  }
  SBR_StatusBar.setPanelText(1, SBR_StatusBar.panel(1).text);
}

void MDI_Form::OnStatusPanelDblClick(int panel) {
  if (panel == 1) return;
  {
    ui::HourglassGuard hourglass(backend().services());
    switch (panel) {
      case 3: MNU_AnalysisSolution(); break;
      case 4: MNU_AnalysisOutput(); break;
      case 7: MNU_ViewShowDefine(); break;
      case 2: case 5: case 6: case 9:
        // The optimization control (its cost settings page for panel 6), system properties and
        // scenario manager windows.
        ShowNotBuilt();
        break;
      default:
        // 8: the transient control command has no action; 10 to 12: nothing.
        break;
    }
  }
  // The Workspace's undo and redo are not kept yet, so there is nothing to clear there.
  UpdateToolStates(PrimaryWindowActive);
}

void MDI_Form::MNU_ViewShowDefine() { WORKMOD::ToggleShowObjectStatus(); }

// ---- tool states ----

std::optional<bool> MDI_Form::ToolVisibleRule(int window, int toolId) const {
  const bool w = window == kWorkspaceWindow, md = window == kModelDataWindow, o = window == kOutputWindow,
             gr = window == kGraphWindow, vr = window == kVisualReportWindow;
  switch (toolId) {
    case 1001: case 1004: case 1005: case 1015: case 1020: return true;
    case 1003: case 1008: case 1009: return gr;
    case 1006: case 1007: case 1010: return o;
    case 1011: case 1018: return w;
    case 1017: return w || vr;
    case 1026: return w || md;
    case 1028: case 1029: return md;
    case 1030: case 1050: case 1060: case 1061: return false;
    case 1103: return !vr;
    case 1208: return md || o;
    case 1602: return o;
    default: return std::nullopt;
  }
}

std::optional<bool> MDI_Form::ToolEnabledRule(int window, int toolId) const {
  // Results are those the Output window holds; no graph or Visual Report content exist before
  // their windows do.
  const bool results = COMPDATA::OutputControl.ResultsShown, graph = false, content = false;
  const bool w = window == kWorkspaceWindow, md = window == kModelDataWindow, o = window == kOutputWindow,
             gr = window == kGraphWindow, vr = window == kVisualReportWindow;
  switch (toolId) {
    case 1003: case 1008: case 1009: return gr && graph;
    case 1006: case 1007: case 1010: return o && results;
    case 1012: case 1013: case 1027: return w || md || ((o || gr) && results) || (vr && content);
    case 1016: return modelReady_;
    case 1017: return w || (vr && content);
    case 1103:
      if (o) return results;
      if (gr) return graph;
      if (vr) return content;
      return std::nullopt;
    case 1208: return md || (o && results);
    case 1602: return o && results;
    case 1030: case 1060: case 1061: return false;
    default: return std::nullopt;
  }
}

void MDI_Form::UpdateToolStates(int window) {
  if (GLOBAL::SuspendToolUpdates) return;
  for (int id = 1801; id <= 1805; ++id) ABR_Main.setChecked(id, false);
  for (int id = 1230; id <= 1235; ++id) ABR_Main.setChecked(id, false);
  static constexpr int kToolbarIds[] = {200, 301, 400, 410, 411, 412, 413, 414, 415, 416, 417, 471, 472, 473, 474, 600, 700};
  // The ids 1000 to 2000 and the toolbar-only ids that the bar holds; the others are ignored.
  std::vector<int> ids;
  for (const ui::Tool& t : ABR_Main.tools()) {
    const bool toolbarOnly = std::find(std::begin(kToolbarIds), std::end(kToolbarIds), t.id) != std::end(kToolbarIds);
    if ((t.id >= 1000 && t.id <= 2000) || toolbarOnly) ids.push_back(t.id);
  }
  auto pass = [&](auto rule, auto apply) {
    for (int id : ids) apply(id, rule(id));
  };
  pass([&](int id) { return ToolVisibleRule(window, id); },
       [&](int id, std::optional<bool> v) {
         const ui::Tool* t = ABR_Main.tool(id);
         if (t && v && t->visible != *v) ABR_Main.setToolVisible(id, *v);
       });
  pass([&](int id) { return ToolEnabledRule(window, id); },
       [&](int id, std::optional<bool> v) {
         const ui::Tool* t = ABR_Main.tool(id);
         if (t && v && t->enabled != *v) ABR_Main.setEnabled(id, *v);
       });
  if (window >= kWorkspaceWindow && window <= kVisualReportWindow) ABR_Main.setChecked(1800 + window, true);
  if (window == kModelDataWindow) {
    // The View menu's Show Data entry of the view chosen in the window's list.
    bool ok = false;
    const int view = PRIMARY::GetBandToolState(MDI_Form::kModelDataViewChoiceTool, kModelDataWindow, &ok);
    if (ok && view >= 0 && view <= 4) ABR_Main.setChecked(1240 + view, true);
  }
  if (window == kWorkspaceWindow) ABR_Main.setCaption(1105, "&Delete");
  if (window == kVisualReportWindow) ABR_Main.setCaption(1105, "&Delete Annotation");
  MenuIndex = static_cast<std::int16_t>(window);
}

void MDI_Form::MNU_AnalysisSolution() {
  ui::HourglassGuard hourglass(backend().services());
  SolutionControlForm settings(backend());
  settings.CalledFromMenu = true;
  settings.load();
  settings.show(ui::Modal, this);
  if (!settings.Cancelled) {
    SetCheckList_Status(0, SolutionControlForm::SettingsComplete(COMPDATA::SolutionControl,
                                                                 COMPDATA::SysProps.PropertyVariation));
  }
  settings.unload();
  // The Workspace's undo and redo are not kept yet, so there is nothing to clear there.
}

// ---- primary windows ----

void MDI_Form::MNU_WindowPrimary(std::int16_t window) {
  // Only the Model Data and Output windows are made by this build; the other codes keep their
  // not-built message.
  ui::Form* form = window == kOutputWindow      ? static_cast<ui::Form*>(outputForm_.get())
                   : window == kModelDataWindow ? static_cast<ui::Form*>(inputForm_.get())
                                                : nullptr;
  if (!form) {
    ShowNotBuilt();
    return;
  }
  PrimaryWindowActive = window;
  const ui::Tool* showData = ABR_Main.tool(1208);
  const bool showDataEnabled = showData ? showData->enabled : true;
  if (showData) ABR_Main.setEnabled(1208, false);
  for (int id = 1801; id <= 1805; ++id) ABR_Main.setChecked(id, false);
  UpdateToolStates(window);
  PRIMARY::ShowPrimaryWindowBands();
  if (form->windowState() == ui::WindowState::Minimized) form->setWindowState(ui::WindowState::Normal);
  if (form->enabled()) form->show();
  if (ABR_Main.tool(1208)) ABR_Main.setEnabled(1208, showDataEnabled);
  UpdateStatusBarObjectInfo();
}

void MDI_Form::ShowCheckList(bool notReady) {
  CheckListForm window(backend(), *this);
  window.load();
  if (notReady) window.ModelNotReadyHeight();
  window.show(ui::Modal, this);
  window.unload();
  window.release();
}

void MDI_Form::MNU_ViewUndefined() {
  if (GLOBAL::NumPipes == 0 && GLOBAL::NumJcts == 0) {
    COMMON::ShowMessageBox("There are no pipe or junction objects on the Workspace.", COMMON::kMsgInformation);
    return;
  }
  if (COMPDATA::AllObjectsDefined()) {
    SetCheckList_Status(3, true);
    COMMON::ShowMessageBox("All pipe and junction objects are defined.", COMMON::kMsgInformation);
    return;
  }
  UndefinedObjectsForm window(backend());
  window.load();
  window.show(ui::Modal, this);
  window.unload();
  window.release();
}

void MDI_Form::MNU_EditSelectSpecial() {
  SelectSpecialForm window(backend());
  {
    ui::HourglassGuard hourglass(backend().services());
    window.load();
    window.SetAllowOnlyObjType(0);
    // The lists start with the workspace selection.
    for (int i = 0; i < window.LST_ShowJcts.listCount(); ++i) {
      const std::int32_t j = window.LST_ShowJcts.itemData(i);
      if (j >= 1 && static_cast<std::size_t>(j) < GLOBAL::JctList.size() && GLOBAL::JctList[static_cast<std::size_t>(j)])
        window.LST_ShowJcts.setSelected(i, GLOBAL::JctList[static_cast<std::size_t>(j)]->Selected);
    }
    for (int i = 0; i < window.LST_ShowPipes.listCount(); ++i) {
      const std::int32_t p = window.LST_ShowPipes.itemData(i);
      if (p >= 1 && static_cast<std::size_t>(p) < GLOBAL::PipeList.size() && GLOBAL::PipeList[static_cast<std::size_t>(p)])
        window.LST_ShowPipes.setSelected(i, GLOBAL::PipeList[static_cast<std::size_t>(p)]->Selected);
    }
  }
  window.show(ui::Modal, this);
  if (!window.Cancelled) {
    for (int i = 0; i < window.LST_ShowJcts.listCount(); ++i) {
      const std::int32_t j = window.LST_ShowJcts.itemData(i);
      if (j >= 1 && static_cast<std::size_t>(j) < GLOBAL::JctList.size() && GLOBAL::JctList[static_cast<std::size_t>(j)])
        GLOBAL::JctList[static_cast<std::size_t>(j)]->Selected = window.LST_ShowJcts.selected(i);
    }
    for (int i = 0; i < window.LST_ShowPipes.listCount(); ++i) {
      const std::int32_t p = window.LST_ShowPipes.itemData(i);
      if (p >= 1 && static_cast<std::size_t>(p) < GLOBAL::PipeList.size() && GLOBAL::PipeList[static_cast<std::size_t>(p)])
        GLOBAL::PipeList[static_cast<std::size_t>(p)]->Selected = window.LST_ShowPipes.selected(i);
    }
    // The selection lists follow the marks; there is no Workspace drawing to redraw.
    WORKMOD::SelectAllShownObjects();
  }
  window.unload();
  window.release();
}

void MDI_Form::MNU_ArrangeSort() {
  if (COMPDATA::OutputControl.MultiScenOutput == 1) {
    COMMON::Beep();
    COMMON::ShowMessageBox("Multiple-Scenario output cannot be sorted.", COMMON::kMsgExclamation);
    return;
  }
  SortOutputForm window(backend());
  window.load();
  window.show(ui::Modal, this);
  window.unload();
  window.release();
}

// ---- Analysis menu: running the model ----

void MDI_Form::MNU_AnalysisRun() {
  // When only undefined pipes or junctions hold the run back, the object-status display ends on
  // and freshly computed.
  if (OnlyObjectsIncomplete()) {
    if (PRIMARY::IsToolChecked(WORKMOD::kShowObjectStatusTool)) MNU_ViewShowDefine();
    WORKMOD::ToggleShowObjectStatus();
  }
  // A model that is not ready shows the checklist in its taller form, with the note.
  if (!ModelReady()) {
    COMMON::Beep();
    ShowCheckList(true);
    return;
  }
  if (GLOBAL::DebugLevel == 7) CommonFiles::WriteDebugLog("Starting to run model");
  {
    // No tool-state update while the run goes on.
    struct Suspend {
      Suspend() { GLOBAL::SuspendToolUpdates = true; }
      ~Suspend() { GLOBAL::SuspendToolUpdates = false; }
    } suspend;
    SOLVMOD::StartSolver();
  }
  UpdateToolStates(PrimaryWindowActive);
  PRIMARY::ShowPrimaryWindowBands();
}

void MDI_Form::MNU_AnalysisOutput() {
  OutputPreferenceForm window(backend(), this);
  {
    ui::HourglassGuard hourglass(backend().services());
    window.load();
  }
  window.show(ui::Modal, this);
  window.unload();
  window.release();
}

// ---- File Print ----

void MDI_Form::MNU_FilePrint() {
  switch (PrimaryWindowActive) {
    case kModelDataWindow: DIALOG::PrintModelDataWindow(); break;
    case kOutputWindow: DIALOG::PrintOutputWindow(); break;
    // The Workspace, Graph Results and Visual Report windows are not part of this build: there
    // is nothing of theirs to print.
    default: ShowNotBuilt(); break;
  }
}

void MDI_Form::MNU_FileCreatePdf() {
  if (PrimaryWindowActive != kModelDataWindow && PrimaryWindowActive != kOutputWindow) {
    ShowNotBuilt();
    return;
  }
  const std::string file = PrinterMod::GetExportFileName(0);
  if (file.empty()) return;
  ui::HourglassGuard hourglass(backend().services());
  PrinterMod::ResetJob();
  PrinterMod::Job().ExportFileName = file;
  PrinterMod::Job().SendTo = 1;
  PrinterMod::Job().PrimaryWindow = PrimaryWindowActive;
  DIALOG::SetPrintOptions(0);
  PrinterMod::SetPDFProperties();
  PrinterMod::PrintOrPreview(true);
}
