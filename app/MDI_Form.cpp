#include "app/MDI_Form.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>
#include <filesystem>
#include <functional>
#include <set>

#include "app/PRIMARY.h"
#include "app/StartForm.h"
#include "common/CBookmark.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/GRAPHICS_GraphData.h"
#include "common/CPathObj.h"
#include "common/GLOBAL.h"
#include "files/COMPDATA_ChangeImport.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/VERSION.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/CAutoSave.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "common/CommonStrings.h"
#include "model/GRAPHICS_Clear.h"
#include "model/curves/PumpSuggestForm.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/DataAddForm.h"
#include "model/database/windows/DatabaseManagerForm.h"
#include "model/database/windows/EditComponentForm.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/LinkedPipeGroups.h"
#include "model/optimization/windows/CostDatabaseForm.h"
#include "model/pipes/CPipe.h"
#include "model/windows/GroupManagerForm.h"
#include "optimization/windows/BillForm.h"
#include "optimization/windows/CostApplyMgrForm.h"
#include "output/DIALOG_WindowPrint.h"
#include "output/INPUTMOD.h"
#include "output/OUTPUT.h"
#include "output/PrinterMod.h"
#include "output/graphs/GraphDataForm.h"
#include "output/graphs/GraphFiles.h"
#include "output/graphs/GraphForm.h"
#include "output/graphs/GraphFormattingForm.h"
#include "output/windows/CheckListForm.h"
#include "output/windows/InputForm.h"
#include "output/windows/OutputForm.h"
#include "output/windows/OutputPreferenceForm.h"
#include "output/windows/PrinterForm.h"
#include "output/windows/SelectSpecialForm.h"
#include "output/windows/SortOutputForm.h"
#include "output/windows/UndefinedObjectsForm.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/GraphCustomizeForm.h"
#include "platform/ui/Services.h"
#include "platform/ui/Values.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_RunDriver.h"
#include "solver/SolutionControlForm.h"
#include "windows/junctions/JunctionWindowOpeners.h"
#include "windows/optimization/OptSummaryForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/optimization/OptimizationSetupForm.h"
#include "windows/optimization/PipeOptimizationForm.h"
#include "windows/pipe/DiameterForm.h"
#include "windows/pipe/GlobalPipeForm.h"
#include "windows/pipe/PipeForm.h"
#include "windows/pipe/PipeSameAsForm.h"
#include "windows/pipe/PipeSegmentForm.h"
#include "workspace/AnnotationForm.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/DIALOG_SuperFile.h"
#include "workspace/FindForm.h"
#include "workspace/ScaleWSForm.h"
#include "workspace/ToolbarForm.h"
#include "workspace/ToolboxPreferenceForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_ArrangeMenu.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_SelectAll.h"
#include "workspace/WORKMOD_Merge.h"
#include "workspace/WORKMOD_Preferences.h"
#include "workspace/WORKMOD_Renumber.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceDisplayForm.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspacePreferenceForm.h"

namespace {

// A step of the main window's own start, in the trace log while start-up tracing (level 4) is on.
void MdiTrace(const std::string& text) {
  if (GLOBAL::DebugLevel == 4) CommonFiles::WriteDebugLog(text);
}

}  // namespace

namespace {

// Opens an optimization set-up window modally over the main window.
template <class F>
void ShowSetupWindow(ui::Backend& backend, ui::Form* owner) {
  F window(backend);
  window.show(ui::Modal, owner);
  if (window.loaded()) window.unload();
}

}  // namespace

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
      1051, 1052, 1060, 1061, 1228, 1308, 1502, 1516, 2005, 2014};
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

// The main window is the only CMainWindow the program makes.
MDI_Form* MDI_Form::Current() { return static_cast<MDI_Form*>(CMainWindow::Current()); }

ui::Form* MDI_Form::PrimaryForm(int window) {
  switch (window) {
    case 0: return this;
    case kWorkspaceWindow: return WorkspaceWindow();
    case kModelDataWindow: return ModelDataWindow();
    case kOutputWindow: return OutputWindow();
    case kGraphWindow: return GraphWindow();
    case kVisualReportWindow: return VisualReportWindow();
    default: return nullptr;
  }
}

namespace {

template <class FormT>
PRIMARY::PrintSettings PrimaryPrinterOf(const FormT& form) {
  PRIMARY::PrintSettings s;
  s.MarginLeft = form.MarginLeft;
  s.MarginRight = form.MarginRight;
  s.MarginTop = form.MarginTop;
  s.MarginBottom = form.MarginBottom;
  s.Orientation = form.Orientation;
  s.PaperSize = form.PaperSize;
  s.PaperBin = form.PaperBin;
  s.DeviceName = form.DeviceName;
  return s;
}

template <class FormT>
void PrimaryPrinterInto(FormT& form, const PRIMARY::PrintSettings& s) {
  form.MarginLeft = s.MarginLeft;
  form.MarginRight = s.MarginRight;
  form.MarginTop = s.MarginTop;
  form.MarginBottom = s.MarginBottom;
  form.Orientation = s.Orientation;
  form.PaperSize = s.PaperSize;
  form.PaperBin = s.PaperBin;
  form.DeviceName = s.DeviceName;
}

// The picture options of the windows that print a picture.
template <class FormT>
PRIMARY::PrintSettings PrimaryPictureOptionsOf(const FormT& form) {
  PRIMARY::PrintSettings s = PrimaryPrinterOf(form);
  s.AllBW = form.AllBW;
  s.PrintBWIcons = form.PrintBWIcons;
  s.FitToPage = form.FitToPage;
  s.HCenter = form.HCenter;
  s.VCenter = form.VCenter;
  s.PrintBackgroundPicture = form.PrintBackgroundPicture;
  s.PrintGrid = form.PrintGrid;
  return s;
}

template <class FormT>
void PrimaryPictureOptionsInto(FormT& form, const PRIMARY::PrintSettings& s) {
  PrimaryPrinterInto(form, s);
  form.AllBW = s.AllBW;
  form.PrintBWIcons = s.PrintBWIcons;
  form.FitToPage = s.FitToPage;
  form.HCenter = s.HCenter;
  form.VCenter = s.VCenter;
  form.PrintBackgroundPicture = s.PrintBackgroundPicture;
  form.PrintGrid = s.PrintGrid;
}

}  // namespace

std::optional<PRIMARY::PrintSettings> MDI_Form::PrimaryPrintSettings(int window) const {
  if (window == kModelDataWindow && ModelDataWindow()) return PrimaryPrinterOf(*ModelDataWindow());
  if (window == kOutputWindow && OutputWindow()) return PrimaryPrinterOf(*OutputWindow());
  if (window == kVisualReportWindow && visualForm_) return PrimaryPictureOptionsOf(*visualForm_);
  return std::nullopt;
}

bool MDI_Form::SetPrimaryPrintSettings(int window, const PRIMARY::PrintSettings& settings) {
  if (window == kVisualReportWindow && visualForm_) {
    PrimaryPictureOptionsInto(*visualForm_, settings);
    return true;
  }
  if (window == kModelDataWindow && ModelDataWindow()) {
    PrimaryPrinterInto(*ModelDataWindow(), settings);
    return true;
  }
  if (window == kOutputWindow && OutputWindow()) {
    PrimaryPrinterInto(*OutputWindow(), settings);
    return true;
  }
  return false;
}

MDI_Form::MDI_Form(ui::Backend& backend) : CMainWindow(backend, "MDI_Form", "Rurevuv") {
  MakeCurrent();
  InstallPrintPictures();
  // A run that fails on a list index retries after the extended model check, which says nothing.
  SOLVMOD::SetExtendedModelCheck([this] { MNU_ViewExtended(false); });
  // Clearing the results closes the choice of graph data; the next Select Graph Data opens it anew.
  GRAPHICS::SetGraphDataWindowCloser([this] {
    if (graphDataForm_ && graphDataForm_->loaded()) graphDataForm_->unload(ui::FromCode);
  });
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
  // Panel 10 is the mark of a model file that could not be saved, hidden until a save fails.
  SBR_StatusBar.panel(kSaveFailedPanel).visible = false;
  panelToolTips_[kSaveFailedPanel] = kSaveFailedTip;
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
    // A zoom list picked by the user zooms its window; the list following the zoom (its entry
    // already the checked one) does nothing.
    if (tool.id == 412 || tool.id == 413) {
      const int window = tool.id == 412 ? kWorkspaceWindow : kVisualReportWindow;
      if (PrimaryWindowActive != window || tool.listIndex < 0 || PRIMARY::IsToolChecked(1230 + tool.listIndex)) return;
      MNU_ViewZoom(tool.listIndex);
      UpdateToolStates(PrimaryWindowActive);
      return;
    }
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
  Resize = [this] {
    MdiTrace("Starting MDIForm_Resize");
    if (COMPDATA::ScenarioManager) {
      MdiTrace("SBR_StatusBar.Panels");
      ShowScenarioInStatusBar();
    }
    MdiTrace("MDI_Form.WindowState=" + std::to_string(static_cast<int>(windowState())));
    MdiTrace("Done with MDIForm_Resize");
  };
  ABR_Main.BandOpen = [this](ui::Band& band) { OnBandOpen(band); };
  ABR_Main.Reset = [this](const std::string& band) { OnBandReset(band); };
  // A moved bar changes the room of the child windows: the minimized ones are lined up again.
  ABR_Main.BandMove = [this](ui::Band&) { arrange(ArrangeIcons); };
  // The pointer on the bar takes the Workspace toolbox's tip away, unless a toolbox tool is down.
  ABR_Main.MouseEnter = [this](ui::Tool*) {
    if (workspaceForm_) workspaceForm_->HideToolboxLegend();
  };
  ABR_Main.PreCustomizeMenu = [this](bool&) { PrepareBarCustomization(); };
  ABR_Main.MenuItemEnter = [this](ui::Tool& tool) {
    if (tool.id >= 1650 && tool.id <= 1652) AlignTarget = static_cast<std::int16_t>(tool.id);
    if (tool.id == 1906 || tool.id == 1910 || (tool.id >= 1951 && tool.id <= 1954))
      GuideMenuOwner = static_cast<std::int16_t>(tool.id);
  };
}

MDI_Form::~MDI_Form() {
  PrinterForm::DiscardAll();
  SOLVMOD::SetExtendedModelCheck(nullptr);
  GRAPHICS::SetGraphDataWindowCloser(nullptr);
  ReleaseCurrent();
  if (workspaceForm_) {
    workspaceForm_->unload(ui::FromMdiParent);
    workspaceForm_->release();
  }
  if (outputForm_) {
    outputForm_->unload(ui::FromMdiParent);
    outputForm_->release();
  }
  if (inputForm_) {
    inputForm_->unload(ui::FromMdiParent);
    inputForm_->release();
  }
  if (graphDataForm_) {
    graphDataForm_->unload(ui::FromMdiParent);
    graphDataForm_->release();
  }
  if (graphForm_) {
    graphForm_->unload(ui::FromMdiParent);
    graphForm_->release();
  }
  if (visualForm_) {
    visualForm_->unload(ui::FromMdiParent);
    visualForm_->release();
  }
  if (GLOBAL::AutoSave) {
    GLOBAL::AutoSave->AttachTimer(nullptr);
    GLOBAL::AutoSave->SaveModel = nullptr;
  }
}

void MDI_Form::OnInitialize() {
  MdiTrace("Starting MDIForm_Initialize");
  FormLoading = true;
  MdiTrace("Setting SuppressToolbarComboEvent");
  SuppressToolbarComboEvent = false;
  MdiTrace("Setting ToolbarsTextStyle");
  ToolbarsTextStyle = 0;
  MdiTrace("Setting ShowTooltipsOnToolbars");
  ShowTooltipsOnToolbars = true;
  MdiTrace("Setting ShowTooltipsOnToolbox");
  ShowTooltipsOnToolbox = true;
  MdiTrace("Setting ShowTooltipsOnJunctions");
  ShowTooltipsOnJunctions = true;
  MdiTrace("Setting DockableMainMenu");
  dockableMainMenu_ = true;
  MdiTrace("Done with MDIForm_Initialize");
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
  MdiTrace("Starting MDIForm_Load");
  LoadBarLayout();
  MdiTrace("Checking EXE_Mode");
  if (!GLOBAL::ExeMode) {
    // A development run: the developer's bar file, when the program folder holds one, gives the
    // developer menu its tools.
    const std::string developerBar = CommonFiles::BuildFilePath("DEVELOPER.TB", CommonFiles::kProgramFolder);
    if (CommonFiles::FileExists(developerBar)) ABR_Main.loadBand(developerBar, "MenuDeveloper");
    ABR_Main.setToolVisible(2000, true);  // the developer menu
  }
  for (const auto& [window, text] : {std::pair{kWorkspaceWindow, "Setup WORKSPACE_WINDOW"},
                                     std::pair{kModelDataWindow, "Setup MODEL_DATA_WINDOW"},
                                     std::pair{kOutputWindow, "Setup OUTPUT_WINDOW"},
                                     std::pair{kVisualReportWindow, "Setup VISUAL_REPORT_WINDOW"}}) {
    MdiTrace(text);
    SetupToolbarCombo(window);
  }
  if (GLOBAL::AutoSave) {
    // The autosave runs this window's File Save (Save As for an untitled model).
    GLOBAL::AutoSave->AttachTimer(&TIM_AutoSave);
    GLOBAL::AutoSave->SaveModel = [this] { MNU_FileSave(); };
    ShowSaveFailedMark(GLOBAL::AutoSave->Failing());
  }
  // The primary windows live as long as the main window; closing one from its box minimizes it.
  workspaceForm_ = std::make_unique<WorkspaceForm>(backend(), this);
  addChild(*workspaceForm_, true);
  workspaceForm_->load();
  PipeForm::InstallOpener(backend());
  GroupManagerForm::SpecialSelection = SelectSpecialForm::ChooseInList;
  AnnotationForm::SameAsSelection = [](ui::Form& owner, const CAnnotation& tmpl,
                                       const std::function<void(const ui::FlexGrid&)>& apply) {
    PipeSameAsForm window(owner.backend());
    window.load();
    window.OtherObjTag = 0;
    window.OtherObjIndex = 0;
    window.ShowAnnotationSameAs(owner, tmpl);
    const bool taken = !window.Cancelled;
    if (taken) apply(window.GRD_SpecificPipeChanges);
    window.unload();
    window.release();
    return taken;
  };
  // The pipe window's optimization page opens the optimization and cost windows.
  PipeForm::OpenPipeOptimizationWindow = [this](ui::Form& owner, const std::string& rangeSet) {
    PipeOptimizationForm::ShowPipeOptimization(backend(), &owner, rangeSet);
  };
  PipeForm::OpenOptimizationSummaryWindow = [this](ui::Form& owner) { OptSummaryForm::ShowSummary(backend(), &owner); };
  // A new or opened model has no previous pipe to copy data from.
  WORKMOD::SetProjectStateReset([] { PipeForm::PreviousPipeNumber = 0; });
  PipeForm::OpenPipeCostApplicationWindow = [this](ui::Form& owner) {
    CostApplyMgrForm::ShowCostApplication(backend(), &owner, CostApplyMgrForm::kPipes, 0);
  };
  // The cost database window's diameter tables take sizes from the pipe material library.
  CostDatabaseForm::ChooseNominalDiameter = [](ui::Form& owner, const std::string& material, std::string& diameter,
                                               std::string& units) {
    DiameterForm chooser(owner.backend());
    chooser.load();
    if (!material.empty()) CommonControls::SelectComboItemByText(chooser.CMB_Material, material);
    chooser.ShowDiameter();
    const bool taken = !chooser.Cancelled;
    if (taken) {
      diameter = chooser.TXT_InnerDiameter.text();
      units = chooser.CMB_InnerDiameterUnits.text();
    }
    chooser.unload();
    return taken;
  };
  // Workspace preferences taken from a database offer to align the drawing to them.
  DatabaseManagerForm::AlignToWorkspacePreferences = [](const WorkspacePrefsData& before) {
    WORKMOD::AlignAllObjects(before);
  };
  // The component editor edits a component's data in its junction window, on the scratch junction
  // it has set up.
  EditComponentForm::OpenJunctionWindow = [](EditComponentForm& owner, std::int16_t componentIndex) {
    WorkspaceForm* ws = WorkspaceForm::Instance();
    if (!ws) return true;
    ws->WorkspaceJctIndex = 0;
    bool cancelled = false;
    WORKMOD::ShowJctSpecForm(1, cancelled, 2, componentIndex, &owner);
    return cancelled;
  };
  // The cost database window shows a component's engineering data in its junction window, read
  // only: the component is set up in the scratch junction, which is put back afterwards.
  CostDatabaseForm::ShowEngineeringData = [](ui::Form&, std::int16_t jctType, const std::string& name) {
    CCustomJct* component = nullptr;
    for (std::size_t c = 1; c < COMPDATA::CustomJcts.size() && !component; ++c)
      if (COMPDATA::CustomJcts[c] && COMPDATA::CustomJcts[c]->JctType == jctType && COMPDATA::CustomJcts[c]->CustomName == name)
        component = COMPDATA::CustomJcts[c].get();
    WorkspaceForm* ws = WorkspaceForm::Instance();
    if (!component || !ws) {
      COMMON::ShowMessageBox("The component " + name +
                                 " is not in a database connected to the model: its engineering data cannot be shown.",
                             COMMON::kMsgInformation);
      return;
    }
    const bool wasLoaded = component->IsLoaded();
    std::int16_t err = 0;
    if (!wasLoaded) component->SetUpCustomData(err);
    if (err != 0) {
      COMMON::ShowMessageBox("The engineering data of the component " + name + " cannot be read.", COMMON::kMsgInformation);
      return;
    }
    if (GLOBAL::JctList.empty()) GLOBAL::JctList.resize(1);
    COMPDATA::RemoveJctFromTypeArrays(0, true);
    std::int16_t type = jctType, status = 0;
    COMPDATA::CreateJctFromDataString("", 0, type, 0, status);
    if (CJctCommon* scratch = GLOBAL::JctList[0].get()) {
      scratch->SetInternalToCustomJct(*component);
      scratch->CustomName = name;
    }
    // Looking at a component changes nothing in the model.
    const bool saved = GLOBAL::DataSaved;
    ws->WorkspaceJctIndex = 0;
    bool cancelled = false;
    WORKMOD::ShowJctSpecForm(1, cancelled, 4, 0);
    GLOBAL::DataSaved = saved;
    COMPDATA::RemoveJctFromTypeArrays(0, true);
    if (!wasLoaded) component->UnloadCustomData();
  };
  // The Lock Object tool follows the Workspace selection.
  WORKMOD::SetLockToolUpdater([](bool locked) { PRIMARY::UpdateLockToolState(locked); });
  JunctionWindows::InstallJunctionWindowOpeners();
  outputForm_ = std::make_unique<OutputForm>(backend(), this);
  addChild(*outputForm_, true);
  outputForm_->load();
  inputForm_ = std::make_unique<InputForm>(backend(), this);
  addChild(*inputForm_, true);
  inputForm_->load();
  graphForm_ = std::make_unique<GraphForm>(backend(), this);
  addChild(*graphForm_, true);
  graphForm_->OpenGraphData = [this] { MNU_ViewSelectGraph(); };
  graphForm_->GraphDataAvailable = [] { return PRIMARY::IsToolEnabled(1204); };
  graphForm_->load();
  visualForm_ = std::make_unique<VisualForm>(backend(), this);
  addChild(*visualForm_, true);
  visualForm_->load();
  FormLoading = false;
  MdiTrace("Done with MDIForm_Load");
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
  MdiTrace("GetToolTag TB_HELP_ABOUT 1");
  const std::int32_t builtInVersion = GetBandToolTag(kToolAbout, "MenuHelp");
  const std::string builtIn = BuiltInBarLayoutFile();
  const std::string user = SearchPathFile(6, "QrlUser7.tb", 8);
  MdiTrace("Checking FileExists -> " + user);
  const bool userExists = CommonFiles::FileExists(user);
  if (userExists) MdiTrace("Loading ABR_Main 1");
  if (userExists && ABR_Main.loadLayout(user)) {
    MdiTrace("GetToolTag TB_HELP_ABOUT 2");
    const std::int32_t loaded = GetBandToolTag(kToolAbout, "MenuHelp");
    if (std::llabs(loaded) < std::llabs(builtInVersion)) {
      MdiTrace("The Builtin toolbar is newer");
      if (CommonFiles::FileExists(builtIn)) ABR_Main.loadLayout(builtIn);
      std::error_code ignored;
      std::filesystem::remove(user, ignored);
    }
  } else {
    // No user layout, or one that cannot be read (it is left as it is): the built-in layout.
    MdiTrace("BuildFilePath DefaultTBName -> " + CommonFiles::GetFileNameOfPath(builtIn));
    if (CommonFiles::FileExists(builtIn)) {
      MdiTrace("Loading ABR_Main 2 -> " + builtIn);
      if (!ABR_Main.loadLayout(builtIn)) BuildDesignedBar(ABR_Main);
    }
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
    case 1801: case 1218: case 1123: case 1615: case 1616: case 1619:  // Workspace, its view, selection and grid
    case 1804: case 1204: case 1003: case 1008: case 1009:           // Graph Results and its files
    case 1805: case 1202: case 1119:  // the Visual Report window, its control window, its annotations
    case 471: case 472: case 473: case 474:  // the Visual Report's legend, font and text size
    case 1111: case 1140: case 1141: case 1142:  // groups
    case 1211:
    case 1021: case 1022: case 1023: case 1024: case 1115: case 1116:
    case 1301: case 1305:
    case 1304: case 1310:  // Optimization Control
    case 1401: case 1402: case 1403: case 1404: case 1405:  // optimization set-up and summary
    case 1226:                                              // Goal Seek & Control Manager
    case 1303: case 1504: case 1143:  // System Properties, Fluid Database, fluid groups
    case 1130: case 1131: case 1132: case 1133:
      return true;
    case 1020: case 1026:  // superfile, spreadsheet change import
    case 1503: case 1508: case 1509: case 1510: case 1511: case 1514:  // Database menu
    case 1512:  // Database menu: suggested pumps
    case 1016:  // File: Bill of Materials
    case 1227:  // View: Cost Application Manager
    case 1634: case 1635:  // Arrange: window positions
    case 1006: case 1007: case 1028: case 1012: case 1027:  // File: window text files, Print, PDF
    case 1010: case 1029:                                    // File: Export Output, Export Model Data
    case 1013: case 1014: case 1017: case 1117:              // Print Preview/Special, Print Setup, pictures
    case 1018:                                               // File: Load Background Picture
    case 1209: case 1210:                                    // View: print content
      return true;
    case 1505: case 1506: case 1515:  // Database menu: material, insulation, fittings editors
    case 1904: case 1907: case 1911: case 1912: case 1913:  // Help menu
    case 1901: case 1902: case 1909: case 1960: case 1961:
    case 1203:  // View: Model Data Control
    case 1630: case 1631: case 1632: case 1633: case 1603: case 1604: case 1613: case 1614:  // Arrange
    case 200: case 600:  // the align target
    case 1550: case 1551: case 1552: case 1553: case 1554:  // the cost-estimating link
    case 1307: case 1340: case 1341: case 1309: case 1350: case 1351: case 1311: case 1360: case 1361: case 1362:
    case 1216:  // the calculator
    case 1250: case 1251: case 1252: case 1253: case 1254: case 1215:  // bookmarks, Find
    case 1206:  // View: Display Pipes and Junctions
    case 1011:  // File: Merge
    case 1118: case 1192: case 2023:  // Edit: Duplicate Special, Increment renumbering
    case 1190: case 1191:  // Edit: Renumber, the renumber wizard
    case 1670: case 1671: case 1673:  // Arrange: pipe segments
    case 1406: case 1407:  // Optimization: Link Selected Pipes, Color Linked Pipes
    case 1120:  // Edit: Select Linked Pipes
    case 1214:  // flow total
    case 1501:  // add a component to the database
    case 1701: case 1702: case 1703: case 1704: case 1709: case 1710: case 1711: case 1715:  // Options
    case 1730: case 1731: case 1732: case 1733: case 1734: case 1735: case 1736: case 1749:  // output language
      return true;
    case 1101: case 1102: case 1103: case 1104: case 1105: case 1106:  // Edit: undo to duplicate
    case 1110: case 1608:  // special conditions (close, open), arrange lock
    case 1640: case 1641: case 1642: case 1643: case 1644: case 1645:  // Arrange: align
    case 1230: case 1231: case 1232: case 1233: case 1234: case 1235:  // View: zoom
    case 700: case 412: case 413: case 1219: case 1220: case 1205:    // zoom tools, Workspace Size
    case 1212: case 301:  // Extended Model Check, Open Pipe/Jct Window
    case 1660: case 1661: case 1662: case 1663: case 1607: case 1611: case 1618:  // Arrange
    case 1122: case 1705: case 1714: case 1908:  // the graph's data, customization and hot spot; the assistant
    case 416: case 417:  // the view lists
    case 2001: case 2002: case 2003: case 2004: case 2006: case 2007: case 2008: case 2011: case 2012:
    case 2009: case 2010: case 2015: case 2016: case 2017: case 2019: case 2020: case 2021: case 2022:  // developer menu
      return true;
    case 1107: case 1108:  // Edit: Select All, Select Special
    case 1113:  // Edit: Global Pipe Edit
    case 1672:  // Arrange: Pipe Segments
    case 1606:  // Arrange: Scale/Flip Workspace
    case 1610: case 1617:  // Arrange: Reverse Pipe Direction, Make Selected Pipes Orthogonal
    case 2024:  // developer: combine the selected pipes
    case 1149: case 1150:  // Edit: Global Junction Edit (selected, common data)
    case 1240: case 1241: case 1242: case 1243: case 1244:  // View: Show ... (view choice)
    case 1201: case 1221: case 1222: case 1015:  // scenarios and batch runs
      return true;
    default:
      return toolId >= 1151 && toolId <= 1177;  // Edit: Global Junction Edit of a type
  }
}

void MDI_Form::ShowNotBuilt() { COMMON::ShowMessageBox(kNotBuiltText, COMMON::kMsgInformation); }

namespace {

// Commands after which the Workspace's last edit can no longer be undone: saving, printing, the
// bill of materials, a run, the windows that change the model or its settings outside the
// Workspace (solution, fluid and output control, the model checks, Find, the global edits, the
// segment manager and the database windows).
bool ClearsWorkspaceUndo(int toolId) {
  switch (toolId) {
    case 1004: case 1005:                       // Save, Save As
    case 1012: case 1013: case 1014:            // Print, Print Preview/Special, Print Setup
    case 1016:                                  // Bill of Materials
    case 1113: case 1149:                       // Global Pipe Edit, Global Junction Edit
    case 1143:                                  // Fluids
    case 1212: case 1213: case 1215:            // Extended Model Check, Checklist, Find
    case 1301: case 1302: case 1303: case 1305:  // Solution Control, Output Control, System Properties, Run Model
    case 1501: case 1503: case 1504: case 1505: case 1506:
    case 1508: case 1509: case 1510: case 1514:  // the database windows
    case 1672:                                  // pipe segment manager
      return true;
    default: return toolId >= 1150 && toolId <= 1177;  // Global Junction Edit of one type
  }
}

}  // namespace

void MDI_Form::PauseGraphAnimation() {
  if (GraphForm* graph = GraphForm::Instance(); graph && graph->AnimationMode() == GraphForm::kAnimPlay)
    graph->SetAnimationMode(GraphForm::kAnimPause);
}

void MDI_Form::Dispatch(int toolId) {
  // Every command first pauses a graph animation that is playing.
  PauseGraphAnimation();
  RunCommand(toolId);
  if (ClearsWorkspaceUndo(toolId)) WORKMOD::ClearUndo();
  PRIMARY::UpdateLockToolState(WORKMOD::IsAnySelectedLocked());
  // Run Model shows the tool states of the window it ends in; the renumber wizard and the
  // showing of all window tools keep the states they set.
  // While the wizard is on, the tools it left enabled keep the others disabled.
  if (toolId == 1305 || toolId == 1191 || toolId == 2021 || WORKMOD::IsRenumberWizardOn()) return;
  UpdateToolStates(PrimaryWindowActive);
}

void MDI_Form::RunCommand(int toolId) {
  if (toolId % 100 == 0 && toolId >= 1000 && toolId <= 1900) {
    // A menu header: the tool states of the active window before the menu drops down.
    MenuHeaderOpened();
    return;
  }
  if (!IsListedId(toolId) || NoCommandIds().count(toolId)) return;
  switch (toolId) {
    case 1001: MNU_FileNew(); break;
    case 1002: MNU_FileOpenProject(); break;
    case 1004: MNU_FileSave(); break;
    case 1005: MNU_FileSaveAs(); break;
    case 1025: MNU_FileExit(); break;
    case 1021: case 1022: case 1023: case 1024: MNU_FilePrevious(static_cast<std::int16_t>(toolId - 1020)); break;
    case 1115: MNU_EditTransfer(); break;
    case 1116: MNU_EditClearInitial(); break;
    case 1801: MNU_WindowPrimary(kWorkspaceWindow); break;
    // The Workspace's last view, last selection and grid switches.
    case 1218:
      if (workspaceForm_) {
        workspaceForm_->RestoreLastWorkspaceView();
        WORKMOD::RedrawWorkspace();
      }
      break;
    case 1123: WORKMOD::SwapWithSavedSelection(); break;
    case 1615: {
      if (COMPDATA::WorkspacePrefs.SnapToGrid) {
        WORKMOD::SetSnapToGrid(false);
        break;
      }
      bool snapObjects = false;
      if (GLOBAL::NumPipes + GLOBAL::NumJcts > 0) {
        const int answer = COMMON::ShowMessageBox("Snap all current pipes and junctions to the grid?",
                                                  COMMON::kMsgQuestion | ui::MbYesNoCancel);
        if (answer == ui::MsgCancel) break;
        snapObjects = answer == ui::MsgYes;
      }
      WORKMOD::SetSnapToGrid(true);
      // Snapping to a grid the user cannot see is offered the grid.
      if (!COMPDATA::WorkspacePrefs.ShowGrid &&
          COMMON::ShowMessageBox("Do you want the grid to be visible?", COMMON::kMsgQuestion | ui::MbYesNo) == ui::MsgYes) {
        WORKMOD::SetShowGrid(true, true);
      }
      if (COMPDATA::WorkspacePrefs.GridSize == 0) COMPDATA::WorkspacePrefs.GridSize = 2;
      if (snapObjects) {
        WORKMOD::SnapObjectsToGrid();
        WORKMOD::RedrawWorkspace();
      }
      break;
    }
    case 1616:
      WORKMOD::ConfirmOrthogonalMode(COMPDATA::WorkspacePrefs.OrthogonalGridOnly == 0, false);
      if (COMPDATA::WorkspacePrefs.OrthogonalGridOnly != 0 && WORKMOD::AnyPipeNotOrthogonal(false) &&
          COMMON::ShowMessageBox("Make all pipes orthogonal?", COMMON::kMsgQuestion | ui::MbYesNo) == ui::MsgYes)
        WORKMOD::MakePipesOrthogonal(false);
      WORKMOD::RedrawWorkspace();
      break;
    case 1617:
      WORKMOD::MakePipesOrthogonal(true);
      WORKMOD::RedrawWorkspace();
      break;
    case 1610:
      if (!GRAPHICS::ConfirmClearResults(false)) WORKMOD::ReverseSelectedPipes();
      break;
    case 1619: WORKMOD::SetShowGrid(!COMPDATA::WorkspacePrefs.ShowGrid, true); break;
    case 1802: MNU_WindowPrimary(kModelDataWindow); break;
    case 1803: MNU_WindowPrimary(kOutputWindow); break;
    case 1804: MNU_WindowPrimary(kGraphWindow); break;
    case 1204: MNU_ViewSelectGraph(); break;
    // The Graph Results window's files: its picture, its data, and data imported as curves.
    case 1008:
      if (graphForm_ && graphForm_->HasGraph())
        GRAPHS::SaveGraphAs(backend(), graphForm_->GRA_Data.model,
                            ui::Rect{0, 0, graphForm_->GRA_Data.width(), graphForm_->GRA_Data.height()});
      break;
    case 1009:
      if (graphForm_ && graphForm_->HasGraph()) GRAPHS::SaveGraphDataAs(backend(), graphForm_->GRA_Data.model);
      break;
    case 1003:
      if (graphForm_ && GRAPHS::ImportGraphData(backend(), graphForm_->GRA_Data.model)) {
        graphForm_->ShowGraph();
        UpdateToolStates(PrimaryWindowActive);
      }
      break;
    case 1805: MNU_WindowPrimary(kVisualReportWindow); break;
    // Create Annotation on the Visual Report: the next drag on the report draws its box.
    case 1119:
      if (PrimaryWindowActive == kVisualReportWindow && visualForm_ && visualForm_->ContentExists()) {
        visualForm_->SetAnnotationCreationEnabled(true);
      }
      break;
    case 1213: ShowCheckList(false); break;
    case 1211: MNU_ViewShowDefine(); break;
    case 1225: MNU_ViewUndefined(); break;
    case 1602: MNU_ArrangeSort(); break;
    case 1302: MNU_AnalysisOutput(); break;
    case 1103:
      // Copy: the Output or Model Data window's selection, the Workspace's selection, the Visual
      // Report's page or the Graph Results window's picture.
      if (PrimaryWindowActive == kOutputWindow) OUTPUT::CopyOutputToClipboard();
      else if (PrimaryWindowActive == kModelDataWindow) INPUTMOD::CopyModelDataToClipboard();
      else if (PrimaryWindowActive == kWorkspaceWindow) WORKMOD::CopySelectionToClipboard();
      else if (PrimaryWindowActive == kVisualReportWindow) MNU_EditCopyVisualReport();
      else if (PrimaryWindowActive == kGraphWindow && graphForm_ && graphForm_->HasGraph())
        GRAPHICS::CopyGraphToClipboard(graphForm_->GRA_Data);
      break;
    // Edit: the Workspace's undo, cut, paste and delete.
    case 1101: case 1102: case 1104: case 1105: case 1106: case 1110: case 1608: MNU_EditWorkspace(toolId); break;
    // View: the Workspace zoom at 100, 75, 50 and 25 %, fitted to the window, or typed.
    case 1230: case 1231: case 1232: case 1233: case 1234: case 1235: MNU_ViewZoom(toolId - 1230); break;
    case 700: MNU_ViewZoom(0); break;
    case 412: case 413: MNU_ViewZoom(5); break;  // a click on a zoom list: the custom zoom
    case 1219: MNU_ViewZoomIn(); break;
    case 1220: MNU_ViewZoomOut(); break;
    case 1205: MNU_ViewSize(); break;
    case 1212: MNU_ViewExtended(true); break;
    case 301: MNU_OpenPipeJctWindow(); break;
    // Arrange, Align: lefts, centers, rights, tops, middles, bottoms of what the align target names.
    case 1640: case 1641: case 1642: case 1643: case 1644: case 1645:
      MNU_ArrangeAlign(static_cast<std::int16_t>(toolId - 1640), static_cast<std::int16_t>(AlignTarget - 1650));
      break;
    case 1660: case 1661: case 1662: case 1663: MNU_ArrangeNudge(toolId - 1660); break;
    case 1607: WORKMOD::ResetLabelLocations(); break;
    case 1611: WORKMOD::SetLocationsToParent(); break;
    case 1618: WORKMOD::FlipSelectedPipeBends(); break;
    case 1122:
      if (graphForm_ && graphForm_->HasGraph()) GRAPHICS::CopyGraphDataToClipboard(graphForm_->GRA_Data);
      break;
    case 1705:
      if (graphForm_ && graphForm_->HasGraph() && ui::CustomizeGraph(backend(), graphForm_->GRA_Data, this))
        graphForm_->GRA_Data.drawGraph();
      break;
    case 1714: MNU_OptionsHotspot(); break;
    case 1908: MNU_HelpOptimizationAssistant(); break;
    // A click on a view list (not a change of its entry) chooses the first view.
    case 416: case 417: ABR_Main.setListIndex(toolId, 0); break;
    case 2001: case 2002: case 2003: case 2004: case 2006: case 2007: case 2008: case 2009: case 2010:
    case 2011: case 2012: case 2015: case 2016: case 2017: case 2019: case 2020: case 2021: case 2022:
      MNU_Developer(toolId);
      break;
    case 1301: MNU_AnalysisSolution(); break;
    case 1303: MNU_AnalysisSystem(); break;
    case 1504: MNU_DatabaseFluids(); break;
    case 1143: MNU_GroupFluids(); break;
    case 1111: case 1140: case 1141: case 1142: MNU_Groups(toolId); break;
    case 1305: MNU_AnalysisRun(); break;
    case 1304: case 1310: OptimizationControlForm::ShowOptimization(backend(), this); break;
    // Optimization: the set-up windows of pipes, pumps, control valves and the other junctions.
    case 1401: PipeOptimizationForm::ShowPipeOptimization(backend(), this); break;
    case 1402: ShowSetupWindow<PumpOptimizationForm>(backend(), this); break;
    case 1403: ShowSetupWindow<ControlValveOptimizationForm>(backend(), this); break;
    case 1404: ShowSetupWindow<GeneralJunctionOptimizationForm>(backend(), this); break;
    case 1405: OptSummaryForm::ShowSummary(backend(), this); break;
    case 1020: DIALOG::CreateSuperfile(); break;
    case 1026:
      // The changed objects may open or close parts of the network: the drawing shows them.
      // The import cleared the results and, with them, the legs: they are walked anew.
      if (COMPDATA::ImportExcelChanges()) {
        SOLVMOD::SetModelStatus(false, false, true);
        WORKMOD::RedrawWorkspace();
      }
      // The scenario panel showed the import's progress.
      ShowScenarioInStatusBar();
      break;
    // Select Flow Path: pipes, junctions, both without and with the end junctions.
    case 1130:
      if (SOLVMOD::SelectFlowPath(1)) WORKMOD::RedrawWorkspace();
      break;
    case 1131:
      if (SOLVMOD::SelectFlowPath(2)) WORKMOD::RedrawWorkspace();
      break;
    case 1132:
      if (SOLVMOD::SelectFlowPath(0)) WORKMOD::RedrawWorkspace();
      break;
    case 1133:
      if (SOLVMOD::SelectFlowPath(3)) WORKMOD::RedrawWorkspace();
      break;
    // Database menu
    case 1503: {
      EditComponentForm components(backend());
      components.show(ui::Modal, this);
      components.unload();
      break;
    }
    case 1508: VERSION::ShowDatabaseManagerForm(); break;
    case 1509: VERSION::ShowCostDatabaseForm(); break;
    case 1510: VERSION::ShowDatabaseReviewForm(); break;
    case 1514: VERSION::ShowEnergyCostForm(); break;
    case 1511: CUSTOM::RebuildIndexes(); break;
    case 1512: PumpSuggestForm::ShowSuggestions(backend()); break;
    // Text files and File Print of the primary windows. The print-format window is not part of
    // this build: its OK's file commands run at once on the windows' own section choices.
    case 1006: DIALOG::ShowPrintFormatWindow(2); break;
    case 1007: case 1028: DIALOG::ShowPrintFormatWindow(3); break;
    case 1010: case 1029: DIALOG::ExportWindowTextReport(); break;
    case 1012: MNU_FilePrint(); break;
    case 1013: MNU_FilePrintSpecial(); break;
    case 1014: MNU_FilePrintSetup(); break;
    case 1017: MNU_FileExportPicture(); break;
    case 1018: MNU_FileLoadBackgroundPicture(); break;
    case 1117: MNU_EditCopyGraphics(); break;
    case 1209: MNU_ViewPrintContent(kModelDataWindow); break;
    case 1210: MNU_ViewPrintContent(kOutputWindow); break;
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
    case 1550: case 1551: case 1552: case 1554: MNU_DatabaseKbaseLink(toolId); break;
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
    case 1253: MNU_ViewCycleBookmark(1); break;
    case 1254: MNU_ViewCycleBookmark(-1); break;
    case 1215: FindForm::ShowFindWindow(backend(), this); break;
    case 1206: WorkspaceDisplayForm::ShowDisplayOptions(backend(), this); break;
    case 1118: case 1192: case 2023: MNU_EditDuplicateSpecial(toolId); break;
    case 1190: MNU_EditRenumber(); break;
    case 1191: WORKMOD::ToggleRenumberWizard([this] { return ConfirmChildScenarioRenumber(); }); break;
    case 1670: WORKMOD::SetSelectedPipeSegments(2); break;
    case 1671: WORKMOD::SetSelectedPipeSegments(0); break;
    case 1673: WORKMOD::SetSelectedPipeSegments(1); break;
    case 1120:
      Optimization::SelectPipesOfLinkBasis();
      WORKMOD::RedrawWorkspace();
      break;
    case 1011:
      // File Merge: the Workspace shows the merged objects.
      if (WORKMOD::MergeModelFile()) MNU_WindowPrimary(kWorkspaceWindow);
      break;
    case 1214: MNU_ViewFlowTotal(); break;
    case 1406: MNU_OptimizationLinkPipes(); break;
    case 1407:
      PRIMARY::SetToolCheck(1407, !PRIMARY::IsToolChecked(1407));
      ABR_Main.setChecked(1407, PRIMARY::IsToolChecked(1407));
      WORKMOD::ApplyPipeLinks(PRIMARY::IsToolChecked(1407));
      break;
    case 1501: {
      // Add to Database: the first selected junction is the reference of the new component.
      const std::int16_t jct = GLOBAL::NumSelectedJcts > 0 && GLOBAL::SelectedJcts.size() > 1 ? GLOBAL::SelectedJcts[1] : 0;
      DataAddForm::ShowForJunction(backend(), this, jct);
      break;
    }
    // Options
    case 1701: MNU_OptionsParameters(); break;
    case 1702: WorkspacePreferenceForm::ShowWorkspacePreferences(backend(), this); break;
    case 1704: MNU_OptionsGeneral(); break;
    case 1703: ToolboxPreferenceForm::ShowToolboxPreferences(backend(), this); break;
    case 1709: MNU_OptionsCustomizeToolbars(); break;
    case 1710: ToolbarForm::ShowToolbarStyle(backend(), this); break;
    case 1711: MNU_OptionsHighlight(); break;
    case 1715: MNU_OptionsGraphFormatting(); break;
    case 1730: case 1731: case 1732: case 1733: case 1734: case 1735: case 1736: case 1749:
      MNU_OptionsOutputLanguage(toolId);
      break;
    case 1201: MNU_ViewScenarioManager(); break;
    case 1221: MNU_ViewLastScenario(); break;
    case 1222: MNU_ViewDisconnectedScenario(); break;
    case 1015: MNU_FileStartBatchRun(); break;
    case 1227: CostApplyMgrForm::ShowCostApplication(backend(), this, CostApplyMgrForm::kAllObjects, -1); break;
    case 1016: {
      BillForm bill(backend());
      bill.show(ui::Modal, this);
      bill.unload();
      break;
    }
    case 1202: MNU_ViewVisualReport(); break;
    case 1224: MNU_ViewAnnotationManager(); break;
    case 1226: MNU_ViewGoalSeekManager(); break;
    // View, Show ...: the view choice of the active window's list; its change lays the window out.
    case 1240: case 1241: case 1242: case 1243: case 1244:
      if (PrimaryWindowActive == kOutputWindow) ABR_Main.setListIndex(OUTPUT::kOutputViewChoiceTool, toolId - 1240);
      else if (PrimaryWindowActive == kModelDataWindow) ABR_Main.setListIndex(kModelDataViewChoiceTool, toolId - 1240);
      break;
    case 1107: WORKMOD::SelectAllObjects(); break;
    case 1108: MNU_EditSelectSpecial(); break;
    case 471: case 472: case 473: case 474: GRAPHICS::VisualReportToolCommand(backend(), toolId); break;
    case 1113: GlobalPipeForm::ShowGlobalPipeEdit(backend(), this); break;
    case 1672: PipeSegmentForm::ShowPipeSegments(backend(), this); break;
    case 1606: ScaleWSForm::ShowScaleFlip(backend(), this); break;
    case 2024: WORKMOD::RebuildConnections(); break;
    case 1149: MNU_EditGlobalJunctions(-1); break;
    case 1150: MNU_EditGlobalJunctions(0); break;
    default:
      if (toolId >= 1151 && toolId <= 1177) {
        MNU_EditGlobalJunctions(static_cast<std::int16_t>(toolId - 1150));
      } else {
        ++NotBuiltCommandCount;
        ShowNotBuilt();
      }
      break;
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
  IOFILES::WriteLastFilesList();
  WORKMOD::ClearModel();
  // The previous model's results and Output window go with it.
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  WORKMOD::InitializeProjectObjects();
  WORKMOD::SetupNewProject();
  // The previous model's view is no view of the new one.
  if (workspaceForm_) workspaceForm_->ClearLastView();
  setCaption(WORKMOD::MainCaption());
  ModelDataChanged();
}

void MDI_Form::RefreshWorkspace() {
  if (!workspaceForm_) return;
  WORKMOD::ClearSelection(true);
  WORKMOD::UpdateAllObjectLabels(0, 0);
  workspaceForm_->ArrangeToolbox();
  WORKMOD::ArrangeWorkspace();
  WORKMOD::RedrawWorkspace();
}

void MDI_Form::ModelDataChanged() {
  ShowScenarioInStatusBar();
  RefreshWorkspace();
  UpdateStatusBarObjectInfo();
  GLOBAL::InputChanged = true;
  if (!inputForm_ || !inputForm_->visible() || inputForm_->windowState() == ui::WindowState::Minimized) return;
  INPUTMOD::BuildModelDataListing();
  inputForm_->ArrangePanes();
  GLOBAL::InputChanged = false;
}

void MDI_Form::MNU_FileOpenProject() {
  const std::string before = GLOBAL::ModelFilePath;
  DIALOG::OpenModelDialog();
  // A model opened from the dialog heads the File menu's recent files.
  if (GLOBAL::ModelFilePath != before && CommonStrings::ToUpper(CommonStrings::TrimBlanks(GLOBAL::ModelFileName)) != "UNTITLED")
    IOFILES::RememberOpenModel();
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
  SBR_StatusBar.panel(kSaveFailedPanel).visible = SaveFailedMarkShown();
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
    // Each count stands beside its picture (pipes or junctions, of the model or the selection).
    SBR_StatusBar.setPanelText(11, std::to_string(pipes) + "  ");
    SBR_StatusBar.setPanelText(12, std::to_string(jcts) + "  ");
  }
  SBR_StatusBar.setPanelText(1, SBR_StatusBar.panel(1).text);
}

void MDI_Form::OnStatusPanelDblClick(int panel) {
  // As every command does, a double click first pauses a graph animation that is playing.
  PauseGraphAnimation();
  if (panel == 1) return;
  {
    ui::HourglassGuard hourglass(backend().services());
    switch (panel) {
      case 3: MNU_AnalysisSolution(); break;
      case 4: MNU_AnalysisOutput(); break;
      case 5: MNU_AnalysisSystem(); break;
      case 7: MNU_ViewShowDefine(); break;
      case 2: OptimizationControlForm::ShowOptimization(backend(), this); break;
      case 6: OptimizationControlForm::ShowWBH(backend(), this, false); break;
      case 9: MNU_ViewScenarioManager(); break;
      default:
        // 8: the transient control command has no action; 10 to 12: nothing.
        break;
    }
  }
  // A window reached from the status bar may change the model: the Workspace's last edit is
  // no longer undone.
  WORKMOD::ClearUndo();
  UpdateToolStates(PrimaryWindowActive);
}

void MDI_Form::MNU_ViewShowDefine() { WORKMOD::ToggleShowObjectStatus(); }

// ---- tool states ----

namespace {

// The model's state as the tool rules read it at the time of an update.
struct ToolConditions {
  bool objects = false;      // at least one pipe or junction
  bool selection = false;    // at least one pipe or junction selected
  bool oneSelected = false;  // exactly one pipe or junction selected
  bool results = false;      // the Output window holds results
  bool content = false;      // the Visual Report window has content
  bool graph = false;        // the Graph Results window holds a drawn graph
  int selectedPipes = 0, selectedJcts = 0;
  bool orthogonalOnly = false;
};

ToolConditions CurrentToolConditions() {
  ToolConditions c;
  c.objects = GLOBAL::NumPipes + GLOBAL::NumJcts > 0;
  c.selectedPipes = std::max<int>(GLOBAL::NumSelectedPipes, 0);
  c.selectedJcts = std::max<int>(GLOBAL::NumSelectedJcts, 0);
  c.selection = c.selectedPipes + c.selectedJcts > 0;
  c.oneSelected = c.selectedPipes + c.selectedJcts == 1;
  c.results = COMPDATA::OutputControl.ResultsShown;
  c.content = VisualForm::Instance() && VisualForm::Instance()->ContentExists();
  c.graph = GraphForm::Instance() && GraphForm::Instance()->HasGraph();
  c.orthogonalOnly = COMPDATA::WorkspacePrefs.OrthogonalGridOnly != 0;
  return c;
}

// Global junction edit entries 1151 to 1177: the junction type is offered and present.
bool JctTypeEditShown(int toolId) {
  const int type = toolId - 1150;
  if (type < 1 || type >= static_cast<int>(COMPDATA::JctTypeCounts.size())) return false;
  return VERSION::IsJctTypeAvailable(static_cast<std::int16_t>(type)) &&
         COMPDATA::JctTypeCounts[static_cast<std::size_t>(type)] > 0;
}

// Exactly one junction and no pipe is selected, and it is not a volume balance.
bool OneComponentJctSelected(const ToolConditions& c) {
  if (c.selectedJcts != 1 || c.selectedPipes != 0 || GLOBAL::SelectedJcts.size() < 2) return false;
  const std::int16_t slot = GLOBAL::SelectedJcts[1];
  if (slot < 1 || static_cast<std::size_t>(slot) >= GLOBAL::JctList.size() || !GLOBAL::JctList[static_cast<std::size_t>(slot)])
    return false;
  return GLOBAL::JctList[static_cast<std::size_t>(slot)]->JctType != 19;
}

}  // namespace

std::optional<bool> MDI_Form::ToolVisibleRule(int window, int toolId) const {
  const bool w = window == kWorkspaceWindow, md = window == kModelDataWindow, o = window == kOutputWindow,
             gr = window == kGraphWindow, vr = window == kVisualReportWindow;
  constexpr std::optional<bool> leave = std::nullopt;
  switch (toolId) {
    // ---- File ----
    case 1001: return true;                                    // New
    case 1002: return leave;                                   // Open
    case 1003: return gr;                                      // Import Graph Data
    case 1004: case 1005: return true;                         // Save, Save As
    case 1006: case 1007: return o;                            // Save Output, Save Output As
    case 1008: return gr;                                      // Save Graph As
    case 1009: return gr;                                      // Save Graph Data As
    case 1010: return o;                                       // Export Output
    case 1011: return w;                                       // Merge
    case 1012: case 1013: return leave;                        // Print, Print Preview/Special
    case 1014: return leave;                                   // Print Setup
    case 1015: return true;                                    // Start Batch Run
    case 1016: return leave;                                   // Bill of Materials
    case 1017: return w || vr;                                 // Export As Picture
    case 1018: return w;                                       // Load Background Picture
    case 1020: return true;                                    // superfile
    case 1021: case 1022: case 1023: case 1024: case 1025: return leave;  // recent files, Exit
    case 1026: return w || md;                                 // Import Excel Change Data
    case 1027: return leave;                                   // Create Adobe PDF
    case 1028: case 1029: return md;                           // Save Model Data to File, Export Model Data
    case 1030: case 1050: case 1060: case 1061: return false;
    case 1051: case 1052: return leave;

    // ---- Edit ----
    case 1101: case 1102: return w;                            // Undo, Cut
    case 1103: return w || md || o || gr;                      // Copy
    case 1104: return w;                                       // Paste
    case 1105: return w || vr;                                 // Delete
    case 1106: return w;                                       // Duplicate
    case 1107: case 1108: return w;                            // Select All, Select Special
    case 1109: return w;                                       // Select Flow Path
    case 1110: return w;                                       // Special Conditions
    case 1111: case 1112: return w;                            // Groups, Renumber
    case 1113: return w || md;                                 // Global Pipe Edit
    case 1114: return w || md;                                 // Global Junction Edit
    case 1115: return o;                                       // Transfer Results to Initial Guesses
    case 1116: return true;                                    // Clear Initial Guesses
    case 1117: return w || vr;                                 // Copy Graphics
    case 1118: return w;                                       // Duplicate Special
    case 1119: return vr;                                      // Create Annotation
    case 1120: return w;                                       // Select Linked Pipes
    case 1121: return leave;
    case 1122: return gr;                                      // Copy X-Y Data
    case 1123: return w;                                       // Select Last Selection
    case 1130: case 1131: case 1132: case 1133: return w;      // Select Pipes Only ... Including Endpoints
    case 1140: return w;                                       // Groups: Select
    case 1141: return w;                                       // Groups: Create
    case 1142: return w;                                       // Groups: Manager
    case 1143: return w && COMPDATA::SysProps.PropertyVariation == 3;  // Fluids
    case 1149: return w;                                       // Currently Selected
    case 1150: return w || md;
    case 1190: case 1191: case 1192: return w;                 // renumbering: Automatic, Wizard, Increment

    // ---- View ----
    case 1201: return leave;                                   // Scenario Manager
    case 1202: return vr;                                      // Visual Report Control
    case 1203: return md;                                      // Model Data Control
    case 1204: return gr;                                      // Select Graph Data
    case 1205: return w;                                       // Workspace Size
    case 1206: return w;                                       // Display Pipes and Junctions
    case 1207: return w || vr;                                 // Zoom
    case 1208: return md || o;                                 // Show Data
    case 1209: return md;                                      // Model Data Print Content
    case 1210: return o;                                       // Output Print Content
    case 1211: return w || md;                                 // Show Object Status
    case 1212: return true;                                    // Extended Model Check
    case 1213: return leave;                                   // Checklist
    case 1214: return w;                                       // Flow Total
    case 1215: return w;                                       // Find
    case 1216: return true;                                    // Calculator
    case 1217: return w;                                       // Bookmarks
    case 1218: return w;                                       // Last View
    case 1219: case 1220: return w || vr;                      // Zoom In, Zoom Out
    case 1221: return leave;                                   // Last Scenario
    case 1222: return o;                                       // Generate Disconnected Scenario
    case 1224: return w || vr;                                 // Annotation Manager
    case 1225: return w || md;                                 // List Undefined Objects
    case 1226: return true;                                    // Goal Seek & Control Manager
    case 1227: return leave;                                   // Cost Application Manager
    case 1228: return false;                                   // Cost Summary
    case 1230: case 1231: case 1232: case 1233: case 1234: case 1235: return w || vr;  // zoom entries
    case 1240: case 1241: case 1242: case 1243: case 1244: return md || o;              // view choices
    case 1250: return w;                                       // Set Bookmark
    case 1251: case 1252: case 1253: case 1254: return w;      // Delete, Delete All, Next, Previous Bookmark

    // ---- Analysis, optimization set-up, Database ----
    case 1301: case 1302: case 1303: case 1304: case 1305: case 1306: return leave;
    case 1307: case 1308: case 1309: case 1310: case 1311:
    case 1340: case 1341: case 1350: case 1351: case 1360: case 1361: case 1362: return false;
    case 1401: case 1402: case 1403: case 1404: case 1405: case 1407: return leave;
    case 1406: return leave;                                   // Link Selected Pipes
    case 1501: return w;                                       // Add Component to Database
    case 1502: return leave;
    case 1503: return true;                                    // Component Database
    case 1504: case 1505: case 1506: case 1507: case 1508:
    case 1510: case 1511: case 1514: case 1515: return leave;
    case 1509: return true;                                    // Cost Database
    case 1512: return o;                                       // Suggest Pump
    case 1513: case 1550: case 1551: case 1552: case 1553: case 1554:
      return StartForm::CommandLineTwoFiles;                   // the cost-estimating link
    case 1516: return false;

    // ---- Arrange ----
    case 1601: return leave;                                   // Primary Windows
    case 1602: return o;                                       // Sort Table By
    case 1603: case 1604: return w;                            // Rotate Icons Right, Left
    case 1605: return w;                                       // Align
    case 1606: case 1607: return w;                            // Scale/Flip Workspace, Reset Label Locations
    case 1608: case 1609: case 1610: return w;                 // Lock Object, Pipe Segments, Reverse Pipe Direction
    case 1611: return w;                                       // Set Pipe and Junction Locations to Parent
    case 1612: case 1613: case 1614:
    case 1660: case 1661: case 1662: case 1663: return w;      // Nudge, Rotate Selection, nudge directions
    case 1615: return w;                                       // Snap to Grid
    case 1616: return w;                                       // Orthogonal
    case 1617: return w;                                       // Make Selected Pipes and Jcts Orthogonal
    case 1618: return w;                                       // Flip Vertex
    case 1619: return w;                                       // Show Grid
    case 1630: case 1631: case 1632: case 1633: case 1634: case 1635: return leave;  // window arrangement
    case 1640: case 1641: case 1642: case 1643: case 1644: case 1645:
    case 1650: case 1651: case 1652: return w;                 // the align entries
    case 1670: case 1671: return w;                            // pipe segments: Add, Remove All
    case 1672: return w;                                       // pipe segments: Manager
    case 1673: return w;                                       // Add/Remove Segment

    // ---- Options, Window, Help ----
    case 1702: return w;                                       // Workspace Preferences
    case 1703: return w;                                       // Toolbox Preferences
    case 1704: return true;                                    // General Preferences
    case 1705: return gr;                                      // Customize Graph
    case 1709: case 1710: return true;                         // Customize Toolbars, Toolbar Styles
    case 1711: return w || md;                                 // Highlight in Pipe and Jct Windows
    case 1714: return gr;                                      // Hot Spot on Graph
    case 1715: return gr;                                      // Auxiliary Graph Formatting
    case 1716: return false;
    case 1906: case 1912: case 1913: return true;              // Show Examples, Internet Support, Latest Release
    case 1908: return leave;                                   // Optimization Assistant
    case 1950: case 1951: case 1952: return true;              // User Guides
    case 1910: return false;                                   // Quick Start Guide
    case 1953: case 1954: return false;

    // ---- toolbar-only tools ----
    case 200: return w;                                        // Align
    case 301: return w;                                        // Open Pipe/Jct Window
    case 400: return w || md;                                  // Global Edit
    case 410: return w;                                        // "Zoom:" of the Workspace
    case 411: return vr;                                       // "Zoom:" of the Visual Report
    case 412: return w;                                        // zoom list of the Workspace
    case 413: return vr;                                       // zoom list of the Visual Report
    case 414: return md;                                       // "Show:" of the Model Data window
    case 415: return o;                                        // "Show:" of the Output window
    case 416: return md;                                       // view list of the Model Data window
    case 417: return o;                                        // view list of the Output window
    case 471: case 472: case 473: case 474: return vr;         // Legend, Fonts, Font Big, Font Small
    case 600: return w;
    case 700: return w || vr;                                  // Zoom 100
    default: break;
  }
  // Global junction edit of one junction type.
  if (toolId >= 1151 && toolId <= 1177) return (w || md) && JctTypeEditShown(toolId);
  return leave;
}

std::optional<bool> MDI_Form::ToolEnabledRule(int window, int toolId) const {
  const bool w = window == kWorkspaceWindow, md = window == kModelDataWindow, o = window == kOutputWindow,
             gr = window == kGraphWindow, vr = window == kVisualReportWindow;
  constexpr std::optional<bool> leave = std::nullopt;
  const ToolConditions c = CurrentToolConditions();
  // The zoom factors (1.0 is 100 percent) the two windows show, however they were zoomed.
  const float WorkspaceZoom = workspaceForm_ ? workspaceForm_->Zoom : 1.0f;
  const float VisualReportZoom = visualForm_ ? visualForm_->Zoom : 1.0f;
  const bool print = w || md || ((o || gr) && c.results) || (vr && c.content);
  switch (toolId) {
    // ---- File ----
    case 1003: return gr && c.graph;                           // Import Graph Data
    case 1006: case 1007: return o && c.results;               // Save Output, Save Output As
    case 1008: return gr && c.graph;                           // Save Graph As
    case 1009: return gr && c.graph;                           // Save Graph Data As
    case 1010: return o && c.results;                          // Export Output
    case 1012: case 1013: return print;                        // Print, Print Preview/Special
    case 1016: return modelReady_;                             // Bill of Materials
    case 1017: return w || (vr && c.content);                  // Export As Picture
    case 1027: return print;                                   // Create Adobe PDF
    case 1030: case 1060: case 1061: return false;

    // ---- Edit ----
    case 1103:                                                 // Copy
      if (o) return c.results;
      if (gr) return c.graph;
      if (vr) return c.content;
      // The Model Data window copies from its active control (the Edit entries' update sets
      // Copy), but nothing while its close box keeps it minimized.
      if (md && inputForm_ && inputForm_->windowState() == ui::WindowState::Minimized) return false;
      return leave;
    case 1105:                                                 // Delete
      if (w) return leave;
      return vr && c.content;
    case 1107: case 1108: return c.objects;                    // Select All, Select Special
    case 1109: return c.selection;                             // Select Flow Path
    case 1111: case 1112: return w && c.objects;               // Groups, Renumber
    case 1113: return (w || md) && GLOBAL::NumPipes > 0;       // Global Pipe Edit
    case 1114: return (w || md) && GLOBAL::NumJcts > 0;        // Global Junction Edit
    case 1115: return c.results;                               // Transfer Results to Initial Guesses
    case 1116: return c.objects;                               // Clear Initial Guesses
    case 1117:                                                 // Copy Graphics
      return (w && (c.objects || COMPDATA::AnnotateMgr.NumAnnotations() > 0)) || (vr && c.content);
    case 1119: return w || (vr && c.content);                  // Create Annotation
    case 1120: return w && c.selectedPipes > 0;                // Select Linked Pipes
    case 1122: return gr && c.graph;                           // Copy X-Y Data
    case 1123: return w && WORKMOD::HasSavedSelection();       // Select Last Selection
    case 1130: case 1131: case 1132: case 1133: return w && c.selection;
    case 1140: return COMPDATA::GroupManager.NumGroups() > 0;  // Groups: Select
    case 1141: return c.objects;                               // Groups: Create
    case 1143: return w && COMPDATA::SysProps.PropertyVariation == 3;  // Fluids
    case 1149: return w && GLOBAL::NumJcts > 0;                // Currently Selected
    case 1150: return (w || md) && GLOBAL::NumJcts > 0;
    case 1190: case 1191: case 1192: return w && c.objects;    // renumbering

    // ---- View ----
    case 1204: return c.results;                               // Select Graph Data
    case 1206: return c.objects;                               // Display Pipes and Junctions
    case 1207: return w || (vr && c.content);                  // Zoom
    case 1208: return md || (o && c.results);                  // Show Data
    case 1209: return true;                                    // Model Data Print Content
    case 1210: return c.results;                               // Output Print Content
    case 1212: return c.objects;                               // Extended Model Check
    case 1214: return c.objects;                               // Flow Total
    case 1215: return c.objects;                               // Find
    case 1217: return c.objects;                               // Bookmarks
    case 1219:                                                 // Zoom In
      return (w && WorkspaceZoom < 2.0f) || (vr && VisualReportZoom < 2.0f && c.content);
    case 1220:                                                 // Zoom Out
      return (w && WorkspaceZoom > 0.02f) || (vr && VisualReportZoom > 0.02f && c.content);
    case 1222: return c.results;                               // Generate Disconnected Scenario
    case 1224: return COMPDATA::AnnotateMgr.NumAnnotations() > 0;  // Annotation Manager
    case 1225: return c.objects;                               // List Undefined Objects
    case 1226: return true;                                    // Goal Seek & Control Manager
    case 1227: return c.objects;                               // Cost Application Manager
    case 1228: return false;                                   // Cost Summary
    case 1230: case 1231: case 1232: case 1233: case 1234: case 1235: return w || (vr && c.content);
    case 1240: case 1241: case 1242: case 1243: case 1244: return md || o;
    case 1250: return c.oneSelected;                           // Set Bookmark
    case 1251: case 1252: case 1253: case 1254: return COMPDATA::Bookmarks.NumBookmarks() > 0;

    // ---- Analysis, optimization set-up, Database ----
    case 1307: case 1308: case 1309: case 1310: case 1311:
    case 1340: case 1341: case 1350: case 1351: case 1360: case 1361: case 1362: return false;
    case 1406: return c.selectedPipes >= 2;                    // Link Selected Pipes
    case 1501: return OneComponentJctSelected(c);              // Add Component to Database
    case 1512: return c.results && COMPDATA::JctTypeCounts[17] > 0;  // Suggest Pump
    case 1516: return false;

    // ---- Arrange ----
    case 1602: return o && c.results;                          // Sort Table By
    case 1603: case 1604: return w && c.selectedJcts > 0 && c.selectedPipes == 0;  // Rotate Icons
    case 1605: return w && c.selection;                        // Align
    case 1606: case 1607: return c.objects;                    // Scale/Flip Workspace, Reset Label Locations
    case 1611: return c.objects;                               // Set Pipe and Junction Locations to Parent
    case 1612: case 1613: case 1614:
    case 1660: case 1661: case 1662: case 1663: return w && c.selection;
    case 1617: return w && c.selection;                        // Make Selected Pipes and Jcts Orthogonal
    case 1618: return w && c.selectedPipes > 0 && c.orthogonalOnly;  // Flip Vertex
    case 1619: return w;                                       // Show Grid
    case 1640: case 1641: case 1642: case 1643: case 1644: case 1645:
    case 1650: case 1651: case 1652: return w && c.selection;  // the align entries
    case 1670: case 1671: return w && c.selectedPipes == 1 && !c.orthogonalOnly;  // segments: Add, Remove All
    case 1672: return w && c.selectedPipes == 1;               // segments: Manager
    case 1673: return w && c.selectedPipes > 0;                // Add/Remove Segment

    // ---- Options, Window, Help ----
    case 1705: return gr && c.graph;                           // Customize Graph
    case 1715: return gr && c.graph;                           // Auxiliary Graph Formatting
    case 1716: return false;
    case 1908: return false;                                   // Optimization Assistant
    case 1953: case 1954: return false;

    // ---- toolbar-only tools ----
    case 200: return w && c.selection;                         // Align
    case 301: return c.oneSelected;                            // Open Pipe/Jct Window
    case 400: return (w || md) && c.objects;                   // Global Edit
    case 600: return w && c.selection;
    case 700: return (w && WorkspaceZoom != 1.0f) || (vr && VisualReportZoom != 1.0f);  // Zoom 100
    default: break;
  }
  // Global junction edit of one junction type.
  if (toolId >= 1151 && toolId <= 1177) return (w || md) && JctTypeEditShown(toolId) && GLOBAL::NumJcts > 0;
  return leave;
}

void MDI_Form::UpdateToolStates(int window) {
  if (GLOBAL::SuspendToolUpdates) return;
  for (int id = 1801; id <= 1805; ++id) ABR_Main.setChecked(id, false);
  for (int id = 1230; id <= 1235; ++id) ABR_Main.setChecked(id, false);
  if (window == kWorkspaceWindow && workspaceForm_) WORKMOD::SetCustomZoomMenu();
  else if (window == kVisualReportWindow && visualForm_) WORKMOD::SetCustomZoomMenu2();
  // The menu ids, then the tools that only the toolbars carry; ids the bar lacks are skipped.
  static constexpr int kToolbarIds[] = {200, 301, 400, 410, 411, 412, 413, 414, 415, 416, 417, 471, 472, 473, 474, 600, 700};
  std::vector<int> ids;
  for (int id = 1000; id <= 2000; ++id)
    if (ABR_Main.tool(id)) ids.push_back(id);
  for (int id : kToolbarIds)
    if (ABR_Main.tool(id)) ids.push_back(id);
  for (int id : ids) {
    const std::optional<bool> visible = ToolVisibleRule(window, id);
    if (visible && ABR_Main.tool(id)->visible != *visible) ABR_Main.setToolVisible(id, *visible);
  }
  for (int id : ids) {
    const std::optional<bool> enabled = ToolEnabledRule(window, id);
    if (enabled && ABR_Main.tool(id)->enabled != *enabled) ABR_Main.setEnabled(id, *enabled);
  }
  ApplyWindowToolSettings(window);
  MenuIndex = static_cast<std::int16_t>(window);
}

void MDI_Form::ApplyWindowToolSettings(int window) {
  if (window < kWorkspaceWindow || window > kVisualReportWindow) return;
  ABR_Main.setChecked(1800 + window, true);
  // The View menu's entry of the view chosen in the window's list (416 or 417).
  auto checkViewChoice = [&](int listTool) {
    bool ok = false;
    const int view = PRIMARY::GetBandToolState(listTool, window, &ok);
    if (ok && view >= 0 && view <= 4) ABR_Main.setChecked(1240 + view, true);
  };
  auto separator = [](const char* band, int id, bool on) { PRIMARY::SetBandToolSeparator(band, id, on); };
  switch (window) {
    case kWorkspaceWindow:
      separator("MenuFile", 1026, true);
      separator("MenuView", 1216, false);
      separator("MenuView", 1212, false);
      separator("MenuEdit", 1116, true);
      separator("MenuEdit", 1113, true);
      separator("MenuView", 1207, true);
      ABR_Main.setCaption(1105, "&Delete");
      PRIMARY::UpdateGlobalJctMenuSeparators();
      WORKMOD::UpdateWindowToolStates(window);
      break;
    case kModelDataWindow:
      checkViewChoice(kModelDataViewChoiceTool);
      separator("MenuFile", 1026, true);
      separator("MenuView", 1208, true);
      separator("MenuView", 1216, true);
      separator("MenuView", 1212, false);
      separator("MenuEdit", 1116, true);
      separator("MenuEdit", 1113, true);
      for (int id = 1151; id <= 1177; ++id)
        if (VERSION::IsJctTypeAvailable(static_cast<std::int16_t>(id - 1150))) separator("MenuEdit", id, false);
      WORKMOD::UpdateWindowToolStates(window);
      break;
    case kOutputWindow:
      checkViewChoice(OUTPUT::kOutputViewChoiceTool);
      for (int id : {1208, 1210, 1216, 1212}) separator("MenuView", id, true);
      separator("MenuEdit", 1116, true);
      break;
    case kGraphWindow:
      separator("MenuView", 1216, true);
      separator("MenuView", 1212, true);
      separator("MenuEdit", 1116, true);
      separator("MenuView", 1204, true);
      separator("MenuOptions", 1705, true);
      break;
    case kVisualReportWindow:
      separator("MenuView", 1216, true);
      separator("MenuView", 1212, true);
      separator("MenuEdit", 1116, true);
      ABR_Main.setCaption(1105, "&Delete Annotation");
      break;
    default:
      break;
  }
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
  WORKMOD::ClearUndo();
}

// ---- primary windows ----

void MDI_Form::MNU_WindowPrimary(std::int16_t window) {
  // The Workspace, Model Data, Output and Visual Report windows are made by this build; the Graph
  // window's code keeps its not-built message.
  ui::Form* form = window == kOutputWindow      ? static_cast<ui::Form*>(outputForm_.get())
                   : window == kModelDataWindow ? static_cast<ui::Form*>(inputForm_.get())
                   : window == kWorkspaceWindow ? static_cast<ui::Form*>(workspaceForm_.get())
                   : window == kGraphWindow     ? static_cast<ui::Form*>(graphForm_.get())
                   : window == kVisualReportWindow ? static_cast<ui::Form*>(visualForm_.get())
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
  if (form->enabled()) {
    // Shown before its first placement, the main window's client area is known.
    const bool first = !primaryShown_[static_cast<std::size_t>(window)];
    primaryShown_[static_cast<std::size_t>(window)] = true;
    if (first && !PrimaryLayoutRead) {
      form->show();
      fillChildArea(*form);
    }
    form->show();
    // Shown before, it comes to the top of the main window's children.
    backend().services().bringToFront(*form);
  }
  if (ABR_Main.tool(1208)) ABR_Main.setEnabled(1208, showDataEnabled);
  UpdateStatusBarObjectInfo();
}

void MDI_Form::MNU_ViewSelectGraph() {
  if (!COMPDATA::OutputControl.ResultsShown || !graphForm_) {
    COMMON::ShowMessageBoxTitled("No output to graph. First run model.", COMMON::kMsgInformation, GLOBAL::ProductName);
    return;
  }
  if (PrimaryWindowActive != kGraphWindow) MNU_WindowPrimary(kGraphWindow);
  if (!graphDataForm_) graphDataForm_ = std::make_unique<GraphDataForm>(backend(), *graphForm_);
  graphDataForm_->show(ui::Modeless, this);
}

void MDI_Form::MNU_OptionsGraphFormatting() {
  if (!graphForm_) return;
  GraphFormattingForm window(backend(), *graphForm_);
  window.load();
  window.show(ui::Modal, this);
  window.unload();
  window.release();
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

// ---- the Workspace's background picture ----

void MDI_Form::MNU_FileLoadBackgroundPicture() {
  WorkspaceForm* ws = workspaceForm_.get();
  if (!ws) return;
  // The command counts as a change of the model even when the dialog is cancelled.
  GLOBAL::DataSaved = false;
  if (ws->BackgroundPictureExists) {
    ws->SetBackgroundPicturePath(std::string());
    return;
  }
  // Pictures are read by the window layer: bitmaps, GIF, JPEG and PNG files (metafiles and
  // run-length files are not read on this system).
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Open;
  request.title = "Load Picture";
  request.filter =
      "Pictures (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|Bitmap (*.bmp)|*.bmp|GIF (*.gif)|*.gif|"
      "JPEG (*.jpg)|*.jpg;*.jpeg|PNG (*.png)|*.png|All (*.*)|*.*";
  request.filterIndex = 1;
  request.fileName = "*.bmp;*.gif;*.jpg;*.jpeg;*.png";
  request.overwritePrompt = false;
  request.fileMustExist = true;
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  // A file that is gone or is no picture is reported, and the Workspace stays as it was.
  if (!CommonFiles::FileExists(chosen.fileName)) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The following error occurred while opening the file:\r\n\r\n      The file " + chosen.fileName +
                               " does not exist.",
                           COMMON::kMsgExclamation);
    return;
  }
  ws->SetBackgroundPicturePath(chosen.fileName);
}

// ---- File Print ----

void MDI_Form::MNU_FilePrint() {
  switch (PrimaryWindowActive) {
    case kModelDataWindow: DIALOG::PrintModelDataWindow(); break;
    case kOutputWindow: DIALOG::PrintOutputWindow(); break;
    case kWorkspaceWindow: DIALOG::PrintWorkspaceWindow(); break;
    case kGraphWindow: DIALOG::PrintGraphWindow(); break;
    case kVisualReportWindow: DIALOG::PrintVisualReportWindow(); break;
    default: break;
  }
}

void MDI_Form::MNU_FileCreatePdf() {
  if (PrimaryWindowActive < kWorkspaceWindow || PrimaryWindowActive > kVisualReportWindow) return;
  const std::string file = PrinterMod::GetExportFileName(0);
  if (file.empty()) return;
  ui::HourglassGuard hourglass(backend().services());
  PrinterMod::ResetJob();
  PrinterMod::Job().ExportFileName = file;
  PrinterMod::Job().SendTo = 1;
  PrinterMod::Job().PrimaryWindow = PrimaryWindowActive;
  // The pictures take the print options saved for their window, as File Print does.
  DIALOG::SetPrintOptions(PrimaryWindowActive == kWorkspaceWindow ? 1 : PrimaryWindowActive == kVisualReportWindow ? 5 : 0);
  PrinterMod::SetPDFProperties();
  PrinterMod::PrintOrPreview(true);
}
