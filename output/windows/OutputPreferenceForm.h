#pragma once
// OutputPreferenceForm ("Output Control"): the modal window in which the engineer chooses, for
// each output table, the parameters shown, their order and their units, and the analysis title.
// The parameter lists are edited in place in COMPDATA::OutputControl; Cancel puts back the copy
// taken when the window opened.
#include <cstdint>
#include <string>
#include <vector>

#include "model/COMPDATA.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class COutputParam;
class CMainWindow;

class OutputPreferenceForm : public ui::Form {
 public:
  // main: the main window whose check list item 1 OK sets (may be null).
  OutputPreferenceForm(ui::Backend& backend, CMainWindow* main);

  ui::TabbedDialog TAB_Output{*this, "TAB_Output",
                              {"Display &Parameters", "&General", "&Format && Action", "&Show Pipes/Jcts",
                               "Jct &Deltas", "&Multi-Scenario"}};
  // Tab 0: the table strip, the available parameters with their location filter, the shown list.
  ui::TabStrip TBS_OutputType{TAB_Output.page(0), "TBS_OutputType"};
  ui::Label LBL_Available{TAB_Output.page(0), "LBL_Available", "Available Parameters:"};
  // The available parameters in name order, and for pipes and junctions also by category.
  ui::TabbedDialog TAB_OutputTypeParameters{TAB_Output.page(0), "TAB_OutputTypeParameters",
                                            {"Alphabeti&cal", "Categori&zed"}};
  ui::ListBox LST_OutputTypeParameters{TAB_OutputTypeParameters.page(0), "LST_OutputTypeParameters"};
  ui::TreeView TVW_OutputTypeParameters{TAB_OutputTypeParameters.page(1), "TVW_OutputTypeParameters"};
  ui::ControlArray<ui::CheckBox> CHK_OutputFilter{TAB_Output.page(0), "CHK_OutputFilter",
                                                  {"Inlet", "Outlet", "Average", "Other"}};
  ui::CommandButton BTN_AddOutputParam{TAB_Output.page(0), "BTN_AddOutputParam", "&Add"};
  ui::Label LBL_Shown{TAB_Output.page(0), "LBL_Shown", "Parameters Shown in Table:"};
  ui::FlexGrid GRD_OutputTypeParamsShown{TAB_Output.page(0), "GRD_OutputTypeParamsShown"};
  // Moves the current row one place up (value below the row) or down.
  ui::ScrollBar VSC_ReorderShowParams{TAB_Output.page(0), "VSC_ReorderShowParams", true};
  ui::CommandButton BTN_RemoveOutputParam{TAB_Output.page(0), "BTN_RemoveOutputParam", "Re&move"};
  ui::CommandButton BTN_ClearAllOutputParams{TAB_Output.page(0), "BTN_ClearAllOutputParams", "Clear All"};
  ui::CommandButton BTN_MakeSameUnits{TAB_Output.page(0), "BTN_MakeSameUnits", "Same Units..."};
  ui::CommandButton BTN_UsePreferred{TAB_Output.page(0), "BTN_UsePreferred", "Us&e Preferred Units..."};
  ui::CheckBox CHK_ShowDescriptions{TAB_Output.page(0), "CHK_ShowDescriptions", "Show Descriptions"};
  // The header, visual report abbreviation and description of the parameter in hand.
  ui::PictureBox PIC_OutParamDescription{TAB_Output.page(0), "PIC_OutParamDescription"};
  // Tab 1: the title, the sections of the general output and the reference information.
  ui::Label LBL_Title{TAB_Output.page(1), "LBL_Title", "Analysis &Title:"};
  ui::TextBox TXT_Title{TAB_Output.page(1), "TXT_Title"};
  ui::Label LBL_GeneralOutput{TAB_Output.page(1), "LBL_GeneralOutput", "General Output Options:"};
  ui::FlexGrid GRD_GeneralOutput{TAB_Output.page(1), "GRD_GeneralOutput"};
  ui::Label LBL_ReferenceInfo{TAB_Output.page(1), "LBL_ReferenceInfo", "Referen&ce Information:"};
  ui::TextBox TXT_ReferenceInfo{TAB_Output.page(1), "TXT_ReferenceInfo"};
  // Tab 2: number formatting, the actions when a run is done and the cost report formatting.
  ui::Frame FRA_Format{TAB_Output.page(2), "FRA_Format", "Table Formatting"};
  ui::Label LBL_Digits{FRA_Format, "LBL_Digits", "&Minimum Number of Digits:"};
  ui::ComboBox CMB_Digits{FRA_Format, "CMB_Digits"};
  ui::Label LBL_Alignment{FRA_Format, "LBL_Alignment", "Column Alignment:"};
  ui::ComboBox CMB_AlignmentOptions{FRA_Format, "CMB_AlignmentOptions"};
  ui::Label LBL_Limit{FRA_Format, "LBL_Limit", "Order of &Magnitude Limit:"};
  ui::ComboBox CMB_Limit{FRA_Format, "CMB_Limit"};
  ui::CheckBox CHK_UseExponent{FRA_Format, "CHK_UseExponent", "Always Use E&xponential Notation"};
  ui::CheckBox CHK_WrapHeaders{FRA_Format, "CHK_WrapHeaders", "Wrap Table &Column Headers"};
  ui::Frame FRA_Action{TAB_Output.page(2), "FRA_Action", "Actions"};
  ui::CheckBox CHK_OutputToPrinter{FRA_Action, "CHK_OutputToPrinter", "S&end Output to Printer When Done"};
  ui::CheckBox CHK_OutputToFile{FRA_Action, "CHK_OutputToFile", "Se&nd Output to File When Done"};
  ui::CheckBox CHK_TransferToInitial{FRA_Action, "CHK_TransferToInitial", "Transfer Results to &Initial When Done"};
  ui::CheckBox CHK_XferVlvState{FRA_Action, "CHK_XferVlvState", "Tr&ansfer Valve State With Results"};
  ui::CheckBox CHK_SaveModel{FRA_Action, "CHK_SaveModel", "Save Model When Results are &Transferred"};
  ui::Frame FRA_Cost{TAB_Output.page(2), "FRA_Cost", "Cost Report Formatting"};
  ui::CheckBox CHK_ShowOptOnly{FRA_Cost, "CHK_ShowOptOnly", "Show Only Optimized &Costs"};
  ui::CheckBox CHK_HighlightOpt{FRA_Cost, "CHK_HighlightOpt", "Highlight Optimi&zed Costs"};
  ui::CheckBox CHK_DontShowOptZero{FRA_Cost, "CHK_DontShowOptZero", "Don't Show Objects With &Zero Total Costs"};
  ui::CheckBox CHK_GroupPipeCosts{FRA_Cost, "CHK_GroupPipeCosts", "Group P&ipe Costs"};
  ui::CheckBox CHK_ShowSubtotals{FRA_Cost, "CHK_ShowSubtotals", "Show Subtotals Only"};
  ui::Label LBL_UnitStyle{FRA_Cost, "LBL_UnitStyle", "Unit Style:"};
  ui::ComboBox CMB_UnitStyle{FRA_Cost, "CMB_UnitStyle"};
  ui::Label LBL_Subtotals{FRA_Cost, "LBL_Subtotals", "Subtotals:"};
  ui::Label LBL_Items{FRA_Cost, "LBL_Items", "Items:"};
  ui::ControlArray<ui::ComboBox> CMB_NumDecPlaces{FRA_Cost, "CMB_NumDecPlaces", 2};
  ui::Frame FRA_TimeFormat{TAB_Output.page(2), "FRA_TimeFormat", "Time Simulation Formatting"};
  ui::ComboBox CMB_TimeFormat{FRA_TimeFormat, "CMB_TimeFormat"};
  // Tab 3: the pipes and junctions shown in the output.
  ui::Frame FRA_ShowPipes{TAB_Output.page(3), "FRA_ShowPipes", "Pipe Selectio&ns"};
  ui::ListBox LST_ShowPipes{FRA_ShowPipes, "LST_ShowPipes"};
  ui::Label LBL_PipeCount{FRA_ShowPipes, "LBL_PipeCount"};
  ui::ControlArray<ui::CommandButton> BTN_SelectPipes{FRA_ShowPipes, "BTN_SelectPipes",
                                                      {"&All", "&None", "Invert", "Workspace"}};
  ui::CommandButton BTN_SelectSpecialPipes{FRA_ShowPipes, "BTN_SelectSpecialPipes", "Special..."};
  ui::ControlArray<ui::OptionButton> OPT_DisplayPipes{
      FRA_ShowPipes, "OPT_DisplayPipes", {"Show All Pipes", "Only Show Pipes Currently Selected"}};
  ui::Frame FRA_ShowJcts{TAB_Output.page(3), "FRA_ShowJcts", "Junction Selectio&ns"};
  ui::ListBox LST_ShowJcts{FRA_ShowJcts, "LST_ShowJcts"};
  ui::Label LBL_JctCount{FRA_ShowJcts, "LBL_JctCount"};
  ui::ControlArray<ui::CommandButton> BTN_SelectJcts{FRA_ShowJcts, "BTN_SelectJcts",
                                                     {"A&ll", "N&one", "Invert", "Workspace"}};
  ui::CommandButton BTN_SelectSpecialJcts{FRA_ShowJcts, "BTN_SelectSpecialJcts", "Special..."};
  ui::ControlArray<ui::OptionButton> OPT_DisplayJcts{
      FRA_ShowJcts, "OPT_DisplayJcts", {"Show All Junctions", "Only Show Junctions Currently Selected"}};
  // Tab 4: junction deltas.
  ui::Label LBL_Parameters{TAB_Output.page(4), "LBL_Parameters", "Parameter:"};
  ui::ComboBox CMB_Parameters{TAB_Output.page(4), "CMB_Parameters"};
  ui::Label LBL_Units{TAB_Output.page(4), "LBL_Units", "Units:"};
  ui::ComboBox CMB_Units{TAB_Output.page(4), "CMB_Units"};
  ui::Frame FRA_UpstreamJct{TAB_Output.page(4), "FRA_UpstreamJct", "Upstream Junction"};
  ui::Frame FRA_DownstreamJct{TAB_Output.page(4), "FRA_DownstreamJct", "Downstream Junction"};
  ui::ListBox LST_JctListUp{FRA_UpstreamJct, "LST_JctListUp"};
  ui::ListBox LST_JctListDown{FRA_DownstreamJct, "LST_JctListDown"};
  ui::ControlArray<ui::OptionButton> OPT_UpstreamValue{FRA_UpstreamJct, "OPT_UpstreamValue",
                                                       {"I&nlet Value", "Outle&t Value"}};
  ui::ControlArray<ui::OptionButton> OPT_DownstreamValue{FRA_DownstreamJct, "OPT_DownstreamValue",
                                                         {"I&nlet Value", "Outle&t Value"}};
  ui::CommandButton BTN_AddDelta{TAB_Output.page(4), "BTN_AddDelta", "&Add >>"};
  ui::Label LBL_Deltas{TAB_Output.page(4), "LBL_Deltas", "Junction Deltas:"};
  ui::ListBox LST_Deltas{TAB_Output.page(4), "LST_Deltas"};
  // Moves the chosen delta line to the position of the bar.
  ui::ScrollBar VSC_DeltaList{TAB_Output.page(4), "VSC_DeltaList", true};
  ui::CommandButton BTN_RemoveDelta{TAB_Output.page(4), "BTN_RemoveDelta", "Re&move"};
  ui::CommandButton BTN_ClearAllDeltas{TAB_Output.page(4), "BTN_ClearAllDeltas", "&Clear All"};
  // Tab 5: the scenarios of the multiple-scenario output, their order and colours.
  ui::ControlArray<ui::OptionButton> OPT_DisplayType{TAB_Output.page(5), "OPT_DisplayType",
                                                     {"Current Scenario Only", "Selected Scenarios"}};
  ui::CommandButton BTN_SelectScenarios{TAB_Output.page(5), "BTN_SelectScenarios", "Select Scenarios..."};
  ui::Label LBL_ScenarioOrder{TAB_Output.page(5), "LBL_ScenarioOrder", "Scenario Order and Colors:"};
  ui::FlexGrid GRD_ScenarioColors{TAB_Output.page(5), "GRD_ScenarioColors"};
  ui::ControlArray<ui::CommandButton> BTN_MoveScenario{TAB_Output.page(5), "BTN_MoveScenario", {"Up", "Down"}};
  ui::CommandButton BTN_ChangeColor{TAB_Output.page(5), "BTN_ChangeColor", "Change Color..."};
  ui::CommandButton BTN_ResetColors{TAB_Output.page(5), "BTN_ResetColors", "Reset All Colors"};
  ui::Frame FRA_NameFormat{TAB_Output.page(5), "FRA_NameFormat", "Scenario Name Format"};
  ui::ControlArray<ui::OptionButton> OPT_ScenarioNameFormat{FRA_NameFormat, "OPT_ScenarioNameFormat",
                                                    {"Show Only the Scenario Name", "Show Scenario Ancestral Name"}};
  ui::Frame FRA_DisplayCurrent{TAB_Output.page(5), "FRA_DisplayCurrent", "Display Current Scenario"};
  ui::ControlArray<ui::OptionButton> OPT_DisplayCurrentScenario{
      FRA_DisplayCurrent, "OPT_DisplayCurrentScenario", {"First In the List", "In the Order Listed", "Both First and In the Order Listed"}};

  // Below the tabs: defaults, format files, the database link and the parent scenario's settings.
  ui::CommandButton BTN_AppDefaults{*this, "BTN_AppDefaults", "&Default"};
  ui::ControlArray<ui::CommandButton> BTN_SaveAsDefaults{*this, "BTN_SaveAsDefaults",
                                                         {"&Set as Default", "Sa&ve Control Format..."}};
  ui::ControlArray<ui::CommandButton> BTN_UserDefault{*this, "BTN_UserDefault",
                                                      {"&User Default", "Load Cont&rol Format..."}};
  ui::CheckBox CHK_DB{*this, "CHK_DB", "Data&base"};
  ui::CommandButton BTN_SameAsParent{*this, "BTN_SameAsParent", "Same As Paren&t    "};
  ui::Image PIC_ButtonImage{*this, "PIC_ButtonImage"};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The table kind whose lists are shown.
  std::int32_t CurrentKind() const { return kind_; }
  // Clears and refills the available list and the shown grid for a table kind.
  void FillTableLists(std::int32_t kind);
  // Offers a catalogue entry in the available list (skipped when never offered or rejected by
  // the location filter of the pipe and junction tables).
  void AddAvailableParameter(std::int32_t kind, const COutputParam& param);
  // Adds the grid row of list entry `entry` at grid row `row` (appended when 0 or less); units
  // not given take the family's default. Returns the row.
  int AddShownParameterRow(std::int16_t entry, const COutputParam& param, int row = 0);
  // Draws (keep) or erases the mark under the insertion row; erasing forgets the row.
  void MarkInsertionRow(bool keep);
  int InsertionRow() const { return insertRow_; }
  // Shows in the description box the header, abbreviation and description of a parameter of
  // the current table (nothing for an id of 0 or less).
  void ShowParamDescription(std::int32_t id);
  // Moves list entry `from` to place `to` (the entries between move one place towards `from`),
  // with its grid row.
  void MoveTableParameter(int from, int to);
  // The current table's list entry "from" goes to place "to"; the grid is left as it is.
  bool MoveListEntry(int from, int to);
  // A parameter row the user dragged to another place (the grid row has moved already).
  void OnParameterRowDragged(int from, int to);
  // Whether the location filter lets a pipe or junction parameter's name through.
  bool PassesLocationFilter(const std::string& name);

  // Fills every control from the working record (the general output grid, formats, actions,
  // cost formatting, title and reference, display type and the junction delta working list);
  // atOpening also sets the Database box from the database link.
  void LoadControls(bool atOpening);
  // Writes every control into the working record; final (OK) also writes the junction deltas,
  // the show-in-output marks of the listed pipes and junctions, and settles the database link.
  void StoreControls(bool final);
  // The junction deltas being edited, 1 to DeltaCount() (slot 0 unused).
  const std::vector<JctDeltaData>& WorkingDeltas() const { return deltas_; }
  int DeltaCount() const { return static_cast<int>(deltas_.size()) - 1; }
  // Reads an output control format file into the working record; false (record unchanged)
  // when the file has no output preferences section.
  bool ReadControlFormatFile(const std::string& path);
  // Writes the working record as an output control format file.
  static bool WriteControlFormatFile(const std::string& path);
  // Shows the results again under the current output preferences (time format, units, chosen
  // parameters) and brings a minimized Output window back.
  static void ShowResultsUnderNewPreferences();
  // The application defaults into the controls and the working record.
  void ApplyAppDefaults();
  // Copies the parent scenario's settings of a level (0 all, as the Same As Parent tools).
  void CopyFromParent(int toolId);

 private:
  void WireGeneralTabs();
  void WireDeltaTab();
  void WireDefaultButtons();
  void WireParameterExtras();
  void OnMakeSameUnits();
  void OnUsePreferred();
  void OnAvailableClick();
  void OnTreeNode(ui::TreeView::Node& node, bool add);
  void ArrangeDescription();
  void WireScenarioTab();
  void FillScenarioGrid();
  void SizeScenarioColumns();
  void OnDisplayTypeChosen();
  void OnSelectScenarios();
  void OnMoveScenario(int direction);
  void OnChangeColor();
  void OnResetColors();
  void EnableMoveButtons();
  void FillGeneralOutputGrid();
  void OnGeneralOutputEdited(int row);
  void OnAlignmentChosen();
  void FillShowLists(bool pipes);
  void ShowListCount(bool pipes);
  void OnSelectShown(bool pipes, int mode);
  void OnDisplayShown(bool pipes, int option);
  void OnDeltaParameterChosen();
  void OnAddDelta();
  void OnRemoveDelta();
  void OnClearAllDeltas();
  void OnDeltaBarChange();
  void ShowDeltaLines();
  void OnSetAsDefault();
  void OnUserDefault(bool fromFile);
  void OnSaveControlFormat();
  void OnSameAsParent();
  void AfterRecordReload(const std::string& title, const std::string& reference);
  void ActivateTitle();
  void OnLoad();
  void OnTableClick();
  void OnAdd();
  void OnRemove();
  void OnClearAll();
  void OnOK();
  void OnCancel();
  void OnReorder();
  // Sets the reorder bar without moving anything.
  void SetReorderBar(int value);
  bool reorderOn_ = true;
  int insertRow_ = 0;
  OutputControlData saved_;
  std::int32_t kind_ = 2;
  bool loading_ = false;
  CMainWindow* main_;
  std::vector<JctDeltaData> deltas_{JctDeltaData{}};
  bool deltaReorderOn_ = true;
  // The database link of the output preferences at opening: 0 none, 1 in use, 2 available.
  std::int16_t dbLink_ = 0;
  bool dbClicked_ = false;
  // The row of the last mouse press on the scenario grid (-1 before any).
  int scenarioPressRow_ = -1;
  // The pipes and junctions selected when the lists were last filled (by index).
  std::vector<std::int16_t> shownPipes_, shownJcts_;
};
