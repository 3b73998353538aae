#pragma once
// MDI_Form: the program's main window. It holds the menu and tool bar, the status bar and the
// autosave timer, turns every tool click into the program's command by tool id, and runs the
// File menu's model commands.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/CMainWindow.h"
#include "common/PRIMARY.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Form.h"

class GraphDataForm;
class GraphForm;
class InputForm;
class OutputForm;
class VisualForm;
class WorkspaceForm;

class MDI_Form : public CMainWindow {
 public:
  explicit MDI_Form(ui::Backend& backend);
  ~MDI_Form() override;

  // The bar, status bar and autosave timer, the window codes, the active primary window, the
  // toolbar text style, the tooltip switches and the cost-link access are CMainWindow's.
  std::int16_t MenuIndex = 0;
  bool QuitFlag = false;
  bool FormLoading = true;
  bool SuppressToolbarComboEvent = false;
  // Whether the user may move and dock the main menu band; after loading, a write sets (fixed)
  // or clears (movable) bit 0x100 of the band "MainMenu".
  bool DockableMainMenu() const override { return dockableMainMenu_; }
  void SetDockableMainMenu(bool dockable) override;

  // ---- the model check list and the status bar ----
  // Items: 0 solution control, 1 output control, 2 system properties, 3 pipes and junctions
  // defined, 4 optimization control, 5 transient control, 6 cost settings. An index outside 0 to
  // 6 reads False and is not stored.
  bool CheckList_Status(int index) const override;
  void SetCheckList_Status(int index, bool value) override;
  bool ModelReady() const override { return modelReady_; }
  // 0 extended-time analysis, 1 steady-state analysis.
  std::int32_t AnalysisType() const override { return analysisType_; }
  // Extended time (0) also sets the transient control's check-list item to TransientControlValid.
  void SetAnalysisType(std::int32_t type) override;
  // The transient control has a time step above 0 and a start time below its stop time.
  static bool TransientControlValid();
  // Every item needed by the analysis kind is complete (the transient control only for an
  // extended-time analysis).
  void UpdateModelReady();
  // The model is not ready only because its pipes and junctions are not all defined.
  bool OnlyObjectsIncomplete() const;
  // The status panel of a check-list item (1-based); 0 for an index outside 0 to 6.
  static int ChecklistPanel(int index);
  // Panel visibility from the general preferences and the pipe and junction counts of the
  // model, or of the Workspace selection.
  void UpdateStatusBarObjectInfo() override;
  // The tooltip of a status panel (1 to 12).
  std::string PanelToolTip(int panel) const;
  // The status bar's double-click.
  void OnStatusPanelDblClick(int panel);

  // The dispatcher of the bar's Click: runs the command of a tool id. Ids no table lists run
  // nothing.
  void Dispatch(int toolId) override;
  // True when the id runs one of the commands this build carries out (menu headers, sub-menu
  // parents, labels and the commands that do nothing count as carried out).
  static bool IsCommandBuilt(int toolId);

  // ---- tool states ----
  // The visibility and enabled rules of a tool in a primary window: true, false, or no value
  // when the rule leaves the tool as it is. The File menu's rules are known here; every other
  // tool is left alone.
  std::optional<bool> ToolVisibleRule(int window, int toolId) const;
  std::optional<bool> ToolEnabledRule(int window, int toolId) const;
  // Recomputes the tool states for a primary window (1 to 5) and records it in MenuIndex.
  void UpdateToolStates(int window) override;

  // File menu.
  void MNU_FileNew();
  void MNU_FileOpenProject();
  void MNU_FileSave();
  void MNU_FileSaveAs();
  void MNU_FileExit();
  // File > recent file n (1 to 4): opens the model the list holds at n after the save question.
  void MNU_FilePrevious(std::int16_t n);
  // Edit > Transfer Results to Initial Guesses (1115) and Clear Initial Guesses (1116).
  void MNU_EditTransfer();
  void MNU_EditClearInitial();
  // The question before the model is replaced: false when the user cancelled it or the save.
  bool SaveChangesPrompt();

  // Analysis menu: the Solution Control window (1301); OK sets the check list's first item.
  void MNU_AnalysisSolution();
  // The System Properties window on the model's system properties.
  void MNU_AnalysisSystem();
  // The Fluid Database window.
  void MNU_DatabaseFluids();
  // The Fluid Groups window; a model without groups is told to make some first.
  void MNU_GroupFluids();
  // Groups: 1111 the group command, 1140 Select Group, 1141 Create Group, 1142 Group Manager.
  void MNU_Groups(int toolId);
  // ---- primary windows ----
  // The Output window (primary window 3), made when the main window loads; null before.
  OutputForm* OutputWindow() const { return outputForm_.get(); }
  // The Model Data window (primary window 2), made when the main window loads; null before.
  InputForm* ModelDataWindow() const { return inputForm_.get(); }
  // The Graph Results window (primary window 4), made when the main window loads; null before.
  GraphForm* GraphWindow() const { return graphForm_.get(); }
  // The Select Graph Data window, made at its first opening; null before.
  GraphDataForm* GraphDataWindow() const { return graphDataForm_.get(); }
  // View > Select Graph Data: the window opens over the Graph Results window (which comes up);
  // without results there is nothing to graph.
  void MNU_ViewSelectGraph();
  void MNU_OptionsGraphFormatting();
  // The Workspace (primary window 1), made when the main window loads; null before.
  WorkspaceForm* WorkspaceWindow() const { return workspaceForm_.get(); }
  VisualForm* VisualReportWindow() const { return visualForm_.get(); }
  // The Workspace shows the model anew: toolbox, layout and drawing (a model opened or made).
  void RefreshWorkspace();
  // 0 the main window, 1 the Workspace, 2 the Model Data and 3 the Output window; null for another code.
  ui::Form* PrimaryForm(int window) override;
  // The printer settings of the Model Data and the Output window.
  std::optional<PRIMARY::PrintSettings> PrimaryPrintSettings(int window) const override;
  bool SetPrimaryPrintSettings(int window, const PRIMARY::PrintSettings& settings) override;
  // The model changed as a whole (new or opened): the Model Data listing is rebuilt now when the
  // window is up, else when it is next activated; the status bar counts the model's objects.
  void ModelDataChanged();
  // The Window menu's choice of a primary window (1 to 5): it becomes the active one, the tool
  // states follow it and the window comes up, restored when it was minimized. The first time it
  // comes up it fills the main window's client area, unless the settings gave the primary
  // windows the places the user left them in.
  void MNU_WindowPrimary(std::int16_t window);
  // The settings file held the places of the primary windows (read at start-up).
  bool PrimaryLayoutRead = false;
  // The checklist, modal; notReady shows it in its taller form with the note (Run on a model that
  // is not ready).
  void ShowCheckList(bool notReady);
  // Bookmarks of the selected junctions and pipes: set (1250), delete (1251), delete all after
  // asking (1252).
  void MNU_ViewSetBookmark();
  void MNU_ViewDeleteBookmark();
  void MNU_ViewDeleteAllBookmarks();
  // Next (1253, direction 1) and Previous Bookmark (1254, -1): the next bookmarked object of the
  // scenario becomes the selection and the Workspace is centred on it.
  void MNU_ViewCycleBookmark(std::int16_t direction);
  // Edit, Duplicate Special (1118) and the renumbering by an increment (1192, 2023).
  void MNU_EditDuplicateSpecial(int toolId);
  void MNU_EditRenumber();
  // In a child scenario, asks how renumbering is to go on ("Renumber Options"): false for Cancel;
  // true to go on here, or after switching to the base scenario. True at once in the base scenario.
  bool ConfirmChildScenarioRenumber();
  // Visual Report (1202), the annotation manager (1224) and the goal seek and control manager
  // (1226) say when the model has nothing for them; their windows are not part of this build.
  void MNU_ViewVisualReport();
  void MNU_ViewAnnotationManager();
  void MNU_ViewGoalSeekManager();
  // The scenario commands: the Scenario Manager and Batch Run windows, the previous scenario and a
  // disconnected scenario of the last run's results.
  void MNU_ViewScenarioManager();
  void MNU_ViewLastScenario();
  void MNU_ViewDisconnectedScenario();
  void MNU_FileStartBatchRun();
  // ---- Options ----
  // Parameter and unit preferences (1701) and general preferences (1704), modal.
  void MNU_OptionsParameters();
  void MNU_OptionsGeneral();
  // Highlight (1711): the input preferences' highlight switch inverted, with its check mark.
  void MNU_OptionsHighlight();
  // Customize Toolbars (1709): the "Primary", "Nudge" and "Align" bands set for customizing and
  // the layout marked changed (saved at exit).
  void MNU_OptionsCustomizeToolbars();
  // Before the user customizes the bar: the active window's bar shown, the bands readied.
  void PrepareBarCustomization();
  // The band settings and the layout-changed flag of a customization.
  void ReadyBandsForCustomization();
  // Output language (1730 to 1736 the languages 0 to 6, 1749 the user's language file, 99): kept
  // in "[Language Preferences]" and applied.
  void MNU_OptionsOutputLanguage(int toolId);
  // Link Selected Pipes (1406): the selected pipes that are not optimized are listed, as they
  // cannot be linked; the pipe link window is not part of this build.
  void MNU_OptimizationLinkPipes();
  // Flow total (1214): the total inflow of the selected branches with a flow source or sink and
  // assigned flows, in the preferred flow unit.
  void MNU_ViewFlowTotal();
  // Show Object Status (1211): the object-status display of the Workspace on or off.
  void MNU_ViewShowDefine();
  // The list of undefined objects: a message when the model has no objects or all are defined
  // (check-list item 3 is then set), else the Undefined Objects window, modal.
  void MNU_ViewUndefined();
  // Arrange Sort: the sort window of the Output tables, modal; refused (with a beep and a
  // warning) while several scenarios are shown in the output.
  void MNU_ArrangeSort();
  // Analysis menu: runs the model when it is ready (Run Model, 1305).
  void MNU_AnalysisRun();
  // The analysis kind (1340 extended time 0, 1341 steady state 1): a change clears the results
  // (asking); extended time in a heat-transfer model asks first and switches heat transfer off.
  void MNU_AnalysisKind(std::int32_t kind);
  // The analysis kind sub-menu (1307): the check mark of the present kind when neither has one.
  void MNU_AnalysisKindMenu();
  // Goal seek and control: 1350 use (1), 1351 ignore (2); its sub-menu (1309).
  void MNU_GoalSeekSetting(std::int32_t setting);
  void MNU_GoalSeekMenu();
  // Slurry calculations: 1360 off (1), 1361 settling (2), 1362 non-settling (3); a change resets
  // the system properties' check-list item; its sub-menu (1311).
  void MNU_SlurrySetting(std::int16_t setting);
  void MNU_SlurryMenu();
  // Analysis Output Control: the Output Control window, modal.
  void MNU_AnalysisOutput();

  // File Print (1012): the print of the active primary window.
  void MNU_FilePrint();
  // Create Adobe PDF (1027): the active window printed to a PDF file the user names.
  void MNU_FileCreatePdf();
  // Print Preview/Special (1013), Print Setup (1014), Export As Picture (1017), Copy Graphics
  // (1117) and the print content window of the Model Data (1209) or Output (1210) window.
  void MNU_FilePrintSpecial();
  void MNU_FilePrintSetup();
  void MNU_FileExportPicture();
  // Loads a picture under the Workspace's drawing, or takes the loaded one away.
  void MNU_FileLoadBackgroundPicture();
  void MNU_EditCopyGraphics();
  // Edit > Copy with the Visual Report active: the report's picture on the clipboard.
  void MNU_EditCopyVisualReport();
  void MNU_ViewPrintContent(std::int16_t window);
  // Gives the printing the pictures of the windows this build makes.
  void InstallPrintPictures();

  // The main window in use (the last one made and not yet destroyed); null without one. The
  // scenario code reads and sets the checklist and analysis kind through it.
  static MDI_Form* Current();

  // The toolbar layout: the designed bar, the built-in layout file (search path 12) and the
  // user's own layout (search path 6), which is replaced when it is older than the built-in one.
  void LoadBarLayout();
  // The numeric tag of a tool in a band (0 when missing or not a number).
  std::int32_t GetBandToolTag(int toolId, const std::string& bandName);
  // The tag of tool 1907 of the designed bar: the version of the built-in layout.
  static constexpr std::int32_t kDesignedLayoutVersion = 701010;

  // ---- Help menu and the database editors ----
  // About (1907) and the support information window (1904), both modal.
  void MNU_HelpAbout();
  void MNU_HelpSupport();
  // The maker's home page (1911), support address (1912) and latest release page (1913), opened
  // with the desktop's opener; a support file may name its own home page and address.
  void MNU_HelpHomePage();
  void MNU_HelpSupportAddress();
  void MNU_HelpLatestRelease();
  static std::string HomePageAddress(const std::string& supportInfo);
  static std::string SupportAddress(const std::string& supportInfo);
  static std::string LatestReleaseAddress();
  // The pipe material database (1505), insulation database (1506) and fittings and losses (1515)
  // windows, modal.
  void MNU_DatabaseMaterial();
  void MNU_DatabaseInsulation();
  void MNU_DatabaseFittings();
  // Status panel 9: "Scenario: " and the current scenario's path, fitted to the panel.
  void ShowScenarioInStatusBar();
  // Help contents (1901) and the product overview topic (1902).
  void MNU_HelpContent();
  void MNU_HelpOverview();
  // The keyboard shortcuts window (1909); a left or top of 0 or more places it there.
  void MNU_HelpKeyboard(double left, double top);
  // The Help entry whose units sub-menu was entered last (1906, 1910, 1951 to 1954; 0 none).
  std::int16_t GuideMenuOwner = 0;
  // The guide or examples of GuideMenuOwner in English (1960) or SI (1961) units. Returns the
  // file it looked for (empty for an owner without a document).
  std::string MNU_HelpGuide(int unitsToolId);
  // ---- Arrange ----
  // The primary windows inside the main window: 0 cascade, 1 tile horizontally, 2 tile
  // vertically, 3 minimize all five and line their icons up (1630 to 1633).
  void MNU_ArrangePrimary(int index);
  // Rotate Icons Right and Left (1603, 1604): every selected junction's icon one quarter turn.
  void MNU_ArrangeRotateRight();
  void MNU_ArrangeRotateLeft();
  // Rotate Selection Right (1) and Left (-1) (1613, 1614), after the question before results are
  // cleared.
  void MNU_ArrangeRotateSelection(std::int16_t direction);
  // Edit Undo (1101), Cut (1102), Paste (1104), Delete (1105), Duplicate (1106), Special
  // Conditions (1110) and Arrange Lock (1608) on the Workspace, after the results question.
  void MNU_EditWorkspace(int toolId);
  // View, zoom choice 0 to 5 (100, 75, 50, 25 %, fit, the Custom Zoom window) of the Workspace or
  // the Visual Report, from the checked zoom entry (none checked: nothing). The checked choice
  // again does nothing, except 75 % and custom.
  void MNU_ViewZoom(int choice);
  // Zoom In and Zoom Out (1219, 1220): the next preset, or 25 % (5 %, 1 %) steps beyond them.
  void MNU_ViewZoomIn();
  void MNU_ViewZoomOut();
  // View, Workspace Size (1205): the page counts of the Workspace.
  void MNU_ViewSize();
  // View, Extended Model Check (1212): zero-length pipes, stray labels, connections, number
  // registers, goal-seek entries and curve references put right; the results are cleared.
  void MNU_ViewExtended(bool showMessages);
  // The toolbar's Open Pipe/Jct Window (301): the window of the one selected pipe or junction, or
  // of the one selected annotation; a beep otherwise.
  void MNU_OpenPipeJctWindow();
  // Arrange, Nudge (1660 to 1663): 0 up, 1 down, 2 left, 3 right, after the results question.
  void MNU_ArrangeNudge(int direction);
  // Options, Hot Spot on Graph (1714): the switch inverted, the graph drawn again.
  void MNU_OptionsHotspot();
  // The graph answers clicks on its points as the Hot Spot on Graph option says.
  void ApplyHotSpotSetting();
  // Help, Optimization Assistant (1908): the optimization set-up checks, listed.
  void MNU_HelpOptimizationAssistant();
  // The developer menu's switches (2001 to 2008, 2015 to 2019), hiding it (2011), the built-in
  // toolbars again (2012), every window tool shown (2021) and the archive cleared (2022).
  void MNU_Developer(int toolId);
  // Hits of the dispatcher's "not built" branch since the window was made.
  int NotBuiltCommandCount = 0;
  // The zoom factor of the active window when it is the Workspace or the Visual Report, else null.
  float* ActiveZoomFactor();
  // A zoom percentage applied to the active window (the Workspace keeps its view as the last one),
  // its zoom entries and list following; fit centres the view on what it shows.
  void ApplyZoomPercent(std::int16_t oldPercent, std::int16_t newPercent, bool fit);
  // Arrange, Align: code 0 to 5 (lefts to bottoms), kind 0 both, 1 junctions, 2 pipes.
  void MNU_ArrangeAlign(std::int16_t code, std::int16_t kind);
  // What the Align commands move: 1650 pipes and junctions, 1651 junctions, 1652 pipes (1612 for
  // nothing).
  std::int16_t AlignTarget = 1650;

  // ---- the cost-estimating link ----
  // True when some pipe or junction has cost reporting or optimization on; otherwise says that
  // the word's action ("validate") cannot be done.
  bool CheckKbaseCostData(const std::string& word);
  // Kbase validation (1553): only in the link mode; the progress window in its validate mode.
  void MNU_DatabaseKbaseValidate();
  // Build, Delete Components, Read and Edit of the cost-estimating link.
  void MNU_DatabaseKbaseLink(int toolId);

  // ---- the list tools of the primary windows' bands ----
  // The list tool of a window: 412 the Workspace's and 413 the Visual Report's zoom list, 416 the
  // Model Data's and 417 the Output's view list; 0 for another code.
  static int ToolbarComboOf(int window);
  // Fills the window's list with its entries, keeping the chosen one (the first for an empty
  // list), without a change event.
  void SetupToolbarCombo(int window);
  // The lists of the windows 1, 2, 3 and 5.
  void SetupAllToolbarCombos() override;
  void LoadDevelopersBar() override;
  // Selects an entry of a list tool without a change event.
  void SetToolComboIndex(int toolId, int index);
  // A band of the bar drops down: a menu recomputes the tool states when they were last made for
  // another window; the "Primary", "Nudge" and "Align" bands take their shown setting, and the
  // Align band makes pipes and junctions the align target.
  // A menu drops down: the tool states of the active window, the Workspace toolbox released.
  void MenuHeaderOpened();
  // A graph animation that is playing is paused (every command and menu does this first).
  void PauseGraphAnimation();
  void OnBandOpen(ui::Band& band);
  // The user's reset of a band: the band is read again from the built-in layout file ("Could not
  // reset. ..." when that fails) and a window's list tool on it is filled again.
  void OnBandReset(const std::string& bandName);
  // The built-in toolbar layout file (search path 12).
  static std::string BuiltInBarLayoutFile();

  // View Model Data Control (1203): the Model Data Control window, modal; OK rebuilds the listing.
  void MNU_ViewModelDataControl();
  // Edit, Select Special: the workspace selection chosen through the Select Special window.
  void MNU_EditSelectSpecial();
  // Global Junction Edit: a junction type, -1 the type of the selection, 0 common data.
  void MNU_EditGlobalJunctions(std::int16_t jctType);

 private:
  void OnInitialize();
  void OnLoad();
  void OnQueryUnload(int mode, bool& cancel);
  void ShowNotBuilt();
  void RunCommand(int toolId);
  // The window's own settings after the rule passes: its Window-menu check, the view-choice
  // check, menu separators, the Delete caption and the selection refinement.
  void ApplyWindowToolSettings(int window);
  void SetModelReady(bool ready);
  bool exiting_ = false;
  std::array<bool, 7> checkList_{};
  std::array<bool, 6> primaryShown_{};  // by window code: the window came up before
  bool modelReady_ = false;
  std::int32_t analysisType_ = 1;  // a new model is steady until its scenario says otherwise
  bool dockableMainMenu_ = true;
  std::array<std::string, 13> panelToolTips_{};
  std::unique_ptr<WorkspaceForm> workspaceForm_;
  std::unique_ptr<OutputForm> outputForm_;
  std::unique_ptr<InputForm> inputForm_;
  std::unique_ptr<GraphForm> graphForm_;
  std::unique_ptr<GraphDataForm> graphDataForm_;
  std::unique_ptr<VisualForm> visualForm_;
};
