#pragma once
// OutputForm: primary window 3 of the main window, where the results of a run are read. It holds
// three areas, each under a tab strip (general output and summaries, pipe tables, junction
// tables), and a time-step bar that pages through the stored steps of an extended-time run.
//
// The window computes nothing: the output filling writes its lists and grids, adds the tabs (a
// tab's key names a general control, a tab's tag the number of a pipe or junction grid) and
// writes each grid's identifying name into its tag. The pane layout (OUTPUT::LayoutOutputPanes)
// places the areas. The window's own commands read what the filling left in the grids.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/BarModel.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CMainWindow;

// One section of a print-format list: what printing offers and whether the user wants it.
// ControlType: 0 no control of its own, 1 a text list, 2 a grid.
struct PrintFormatEntry {
  std::string Name;
  bool Use = true;
  std::int32_t ControlType = 0;
};

class OutputForm : public ui::Form {
 public:
  // `main` is the main window the Output window is a child of (may be null in tests that open
  // the window alone: then the main window's parts of the behaviour are left out).
  explicit OutputForm(ui::Backend& backend, CMainWindow* main = nullptr);
  ~OutputForm() override;

  // The Output window of the program, or nullptr before the main window made it.
  static OutputForm* Instance();

  // ---- controls ----
  ui::TabStrip TBS_OutputGeneral{*this, "TBS_OutputGeneral"};
  ui::TabStrip TBS_OutputPipes{*this, "TBS_OutputPipes"};
  ui::TabStrip TBS_OutputJunctions{*this, "TBS_OutputJunctions"};
  ui::ListBox LST_GeneralOutput{*this, "LST_GeneralOutput"};
  ui::ListBox LST_GeneralWarnings{*this, "LST_GeneralWarnings"};
  ui::ListBox LST_EventMessagesByJct{*this, "LST_EventMessagesByJct"};
  ui::ListBox LST_EventMessagesByTime{*this, "LST_EventMessagesByTime"};
  // Elements 1 to 11: pump summary and time series, valve, heat exchanger and reservoir the same,
  // junction deltas and their time series, solution balance.
  ui::ControlArray<ui::FlexGrid> GRD_Summary{*this, "GRD_Summary", 0};
  ui::FlexGrid GRD_CostReport{*this, "GRD_CostReport"};
  ui::FlexGrid GRD_VRKVariables{*this, "GRD_VRKVariables"};
  ui::FlexGrid GRD_VRKGoals{*this, "GRD_VRKGoals"};
  ui::FlexGrid GRD_PipeOutput{*this, "GRD_PipeOutput"};
  ui::FlexGrid GRD_PipeConstraints{*this, "GRD_PipeConstraints"};
  ui::FlexGrid GRD_PipeOptOutput{*this, "GRD_PipeOptOutput"};
  ui::FlexGrid GRD_PipeDBSource{*this, "GRD_PipeDBSource"};
  ui::FlexGrid GRD_PipeHeatTransfer{*this, "GRD_PipeHeatTransfer"};
  ui::FlexGrid GRD_TransientPipeOutput{*this, "GRD_TransientPipeOutput"};
  ui::FlexGrid GRD_PipeSlurry{*this, "GRD_PipeSlurry"};
  ui::FlexGrid GRD_PipeSlurryTransient{*this, "GRD_PipeSlurryTransient"};
  ui::FlexGrid GRD_PipeComposition{*this, "GRD_PipeComposition"};
  ui::FlexGrid GRD_JctComposition{*this, "GRD_JctComposition"};
  // Element 0: all junctions; element t: the junctions of type code t (loaded with the window).
  ui::ControlArray<ui::FlexGrid> GRD_JunctionOutput{*this, "GRD_JunctionOutput", 1};
  ui::FlexGrid GRD_JunctionLoss{*this, "GRD_JunctionLoss"};
  ui::FlexGrid GRD_JunctionDBSource{*this, "GRD_JunctionDBSource"};
  ui::FlexGrid GRD_JunctionTransient{*this, "GRD_JunctionTransient"};
  // Element 0 junction constraints, 9 control valve constraints, 17 pump constraints.
  ui::ControlArray<ui::FlexGrid> GRD_JctConstraints{*this, "GRD_JctConstraints", 1};
  ui::PictureBox PIC_TimeStep{*this, "PIC_TimeStep"};
  ui::Label LBL_TimeStep{PIC_TimeStep, "LBL_TimeStep", "Time: "};
  ui::ControlArray<ui::CommandButton> BTN_TimeStep{PIC_TimeStep, "BTN_TimeStep", {"|<", "<", ">", ">|"}};
  ui::Slider SLD_TimeStep{PIC_TimeStep, "SLD_TimeStep"};
  ui::Label LBL_Directions{*this, "LBL_Directions"};
  // Used only as the grids' right-click menu: band "Output" with QuickGraph (1) and ChangeUnits (2).
  ui::ToolBar ABR_QuickGraph{*this, "ABR_QuickGraph"};

  // ---- window state ----
  // The time step whose results are shown (a multiple of the output frequency).
  std::int32_t CurrentStep = 0;
  // A goal of goal seek and control was not met in the last run (enables F2).
  bool VRKWarning = false;
  // The highest warning level raised since the last clear: 1 a note, 2 a caution, 3 a warning,
  // 4 a critical warning or an error. A write keeps only a higher level.
  std::int16_t WarningLevel() const { return warningLevel_; }
  void SetWarningLevel(std::int16_t level);
  void ClearWarningLevel() { warningLevel_ = 0; }

  // Print options and printer settings read and written by printing.
  bool PrintSectionNewPage = false, PrintIgnoreEmpty = false, PrintModelDataExtra = false;
  std::string DeviceName;
  std::int16_t Orientation = 0, PaperSize = 0, PaperBin = 0;
  std::int32_t MarginLeft = -1, MarginRight = -1, MarginTop = -1, MarginBottom = -1;

  // The four print-format lists: 0 general, 1 pipe, 2 junction, 3 special.
  static constexpr std::int16_t NumPrintFormatGeneral = 20, NumPrintFormatPipe = 11,
                                NumPrintFormatJunction = 35, NumPrintFormatSpecial = 4;
  std::vector<PrintFormatEntry>& PrintFormatList(int section);
  std::string PrintFormatGeneralName(int i) const { return Entry(0, i).Name; }
  std::int32_t PrintFormatGeneralControlType(int i) const { return Entry(0, i).ControlType; }
  bool PrintFormatGeneralUse(int i) const { return Entry(0, i).Use; }
  void SetPrintFormatGeneralUse(int i, bool use) { SetUse(0, i, use); }
  std::string PrintFormatPipeName(int i) const { return Entry(1, i).Name; }
  std::int32_t PrintFormatPipeControlType(int i) const { return Entry(1, i).ControlType; }
  bool PrintFormatPipeUse(int i) const { return Entry(1, i).Use; }
  void SetPrintFormatPipeUse(int i, bool use) { SetUse(1, i, use); }
  std::string PrintFormatJunctionName(int i) const { return Entry(2, i).Name; }
  std::int32_t PrintFormatJunctionControlType(int i) const { return Entry(2, i).ControlType; }
  bool PrintFormatJunctionUse(int i) const { return Entry(2, i).Use; }
  void SetPrintFormatJunctionUse(int i, bool use) { SetUse(2, i, use); }
  std::string PrintFormatSpecialName(int i) const { return Entry(3, i).Name; }
  std::int32_t PrintFormatSpecialControlType(int i) const { return Entry(3, i).ControlType; }
  bool PrintFormatSpecialUse(int i) const { return Entry(3, i).Use; }
  void SetPrintFormatSpecialUse(int i, bool use) { SetUse(3, i, use); }

  // ---- grid identifying names: the output filling writes them into the grids' tags ----
  std::string GridTagPipe = "Pipe Output";
  std::string GridTagPipeTransient = "Pipe Transient";
  std::string GridTagPipeHeatTransfer = "Pipe Heat Transfer";
  std::string GridTagPipeOptimization = "Pipe Optimization";
  std::string GridTagPipeConstraints = "Pipe Constraints";
  std::string GridTagPipeDatabaseSource = "Pipe Database Source";
  std::string GridTagPipeSlurry = "Pipe Slurry";
  std::string GridTagPipeSlurryTransient = "Pipe Slurry Transient";
  std::string GridTagJct = "Junction Output";
  std::string GridTagJctTransient = "Junction Transient";
  std::string GridTagJctOptimization = "Junction Optimization";
  std::string GridTagJctConstraints = "Junction Constraints";
  std::string GridTagJctDatabaseSource = "Junction Database Source";
  // The table of junction type code i (1 to 27): the type name and " Output" for the types the
  // program offers; empty otherwise.
  std::string GridTagJctAll(int i) const;
  // Summary grid i (1 to 8): "Pump Summary" ... "Reservoir Transient"; empty otherwise.
  std::string GridTagSummary(int i) const;

  // ---- procedures ----
  // Clears an area: 0 all, 1 general, 2 pipes, 3 junctions. The time-step bar is hidden.
  void ClearOutputFormCtrls(int area);
  // Shows (true) or hides the directions shown when there is no output.
  void ShowLabelDirections(bool state);
  // Prepares the time-step bar for a time step (-1: the current one).
  void SetupSlider(std::int32_t timeStep);
  // The time of a time step as text, with its unit when asked and the time is shown in a unit.
  static std::string CurrentTimeText(std::int32_t timeStep, bool withUnits);
  // The controls that hold entry `index` of print-format list `section` (0 general, 1 pipe,
  // 2 junction, 3 special); outputs with nothing to give are null. special becomes true only for
  // general entry 0 (the model reference block).
  void GetOutputControl(int section, int index, ui::ListBox*& list, ui::FlexGrid*& grid,
                        ui::TabStrip*& strip, bool& special);
  // The grid a tab code of the pipe or junction strip names, or nullptr (codes -2 and -1 of the
  // pipe strip, -2 of the junction strip and elements that do not exist).
  ui::FlexGrid* PipeGridForTabCode(int code);
  ui::FlexGrid* JctGridForTabCode(int code);
  // The general control a tab key names, or nullptr.
  ui::Control* GeneralControlForKey(const std::string& key);
  // The placed rectangles of the three panes and of the time-step bar (empty when not shown).
  ui::Rect GeneralPane, PipePane, JunctionPane, TimeStepBar;

  // The time-step bar was resized: the slider takes the room right of the buttons.
  void OnTimeStepBarResize();
  // Writes the time of the slider's step into the bar's label and lines the bar's controls up.
  void RefreshTimeStepLabel() { OnSliderScroll(); }

  CMainWindow* MainWindow() const { return main_; }
  // Lays the panes out again for the user's choice of panes.
  void ArrangePanes();

  // ---- grid commands ----
  // The parameter id shown in a column of a table kind (1, 2, 12, 21 to 27, 31 to 36, 38): the
  // id of the list entry whose column number is the column; -1 when none or another kind.
  std::int16_t GetColumnParameter(std::int32_t kind, std::int32_t column);
  // Remembers the rows of the object under the mouse for the quick graph: the run of rows with
  // the row data of the mouse row, column 0 against the mouse column, under a title of the
  // object (title kind 1 junction, 2 pipe, 21 to 23, 26, 33 to 36 the junction type name).
  // False when the mouse is not on a data cell.
  bool PrepareQuickGraphRows(ui::FlexGrid& grid, std::int32_t titleKind, std::int32_t objectIndex);
  // The quick-graph selection of the last right-click (grid null when none is remembered).
  ui::FlexGrid* QuickGraphGrid() const { return quickGraph_.grid; }
  int QuickGraphFirstRow() const { return quickGraph_.firstRow; }
  int QuickGraphLastRow() const { return quickGraph_.lastRow; }
  int QuickGraphYColumn() const { return quickGraph_.yColumn; }
  const std::string& QuickGraphTitle() const { return quickGraph_.title; }
  // The click of the grids' right-click menu: 1 quick graph, 2 change units.
  void OnQuickGraphMenu(int toolId);

 private:
  // How one table answers the mouse (the table of differences of the grid commands).
  struct GridCommandSpec {
    int group = 0;           // remembered mouse position: 0 pipe, 1 junction, 2 summary tables
    std::int32_t kind = 0;   // table kind of the parameter list; 0 none
    std::int16_t unitType = 0;  // object type given to the unit change window (20 summaries)
    int summaryElement = 0;  // GRD_Summary element
    int junctionElement = -1;  // GRD_JunctionOutput element
    int rightClick = 0;      // 0 none, 1 pop-up on the number cell and menu, 2 menu only
    ui::Twips popupOffset = 200;
    bool quickGraphShown = false;
    bool testTextOnly = false;  // the menu's test: not text-only (else: uses units)
    std::int32_t titleKind = 2;
    bool dataRowOpens = false;  // a data-row double-click opens the object's window
    bool enterMovesDown = false;
    bool outline = false;
  };
  struct QuickGraphSelection {
    ui::FlexGrid* grid = nullptr;
    int firstRow = 0, lastRow = 0, xColumn = 0, yColumn = 0;
    std::string title;
  };
  void WireGridCommands();
  void WireGrid(ui::FlexGrid& grid, const GridCommandSpec& commands, bool arrayElement = false);
  void WireGridArrays();
  const GridCommandSpec* SpecOf(const ui::FlexGrid& grid) const;
  void OnGridMouseDown(ui::FlexGrid& grid, int button, ui::Twips x, ui::Twips y);
  void OnGridMouseUp(ui::FlexGrid& grid, ui::Twips y);
  void OnGridKeyDown(ui::FlexGrid& grid, int& key);
  void OnGridDblClick(ui::FlexGrid& grid);
  // The pop-up display of the pipe or junction of the row under a right-click on a number cell.
  void ShowObjectPopup(ui::FlexGrid& grid, const GridCommandSpec& commands, ui::Twips x, ui::Twips y);
  // The unit change window for a column of a table (header double-click, Change Units).
  void OpenUnitChange(ui::FlexGrid& grid, const GridCommandSpec& commands);
  QuickGraphSelection quickGraph_;
  std::array<ui::Twips, 3> mouseY_{};
  std::vector<std::pair<ui::FlexGrid*, GridCommandSpec>> gridSpecs_;

  const PrintFormatEntry& Entry(int section, int i) const;
  void SetUse(int section, int i, bool use);
  void OnInitialize();
  void OnLoad();
  void OnActivate();
  void OnResize();
  void OnQueryUnload(int mode, bool& cancel);
  void OnKeyDown(int& key, int shift);
  void OnKeyUp(int& key, int shift);
  void OnSliderChange();
  void OnSliderScroll();
  void OnTimeStepButton(int index);
  void HideAllControls();
  bool MainMinimized() const;

  CMainWindow* main_;
  std::array<std::vector<PrintFormatEntry>, 4> printFormat_;
  std::int16_t warningLevel_ = 0;
  bool settingUpSlider_ = false;
  bool popupOpen_ = false;
};
