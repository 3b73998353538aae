#pragma once
// OutputPreferenceForm ("Output Control"): the modal window in which the engineer chooses, for
// each output table, the parameters shown, their order and their units, and the analysis title.
// The parameter lists are edited in place in COMPDATA::OutputControl; Cancel puts back the copy
// taken when the window opened.
#include <cstdint>
#include <string>

#include "files/COMPDATA.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class COutputParam;
class MDI_Form;

class OutputPreferenceForm : public ui::Form {
 public:
  // main: the main window whose check list item 1 OK sets (may be null).
  OutputPreferenceForm(ui::Backend& backend, MDI_Form* main);

  ui::TabbedDialog TAB_Output{*this, "TAB_Output", {"Display &Parameters", "&General"}};
  // Tab 0: the table strip, the available parameters with their location filter, the shown list.
  ui::TabStrip TBS_OutputType{TAB_Output.page(0), "TBS_OutputType"};
  ui::Label LBL_Available{TAB_Output.page(0), "LBL_Available", "Available Parameters:"};
  ui::ListBox LST_OutputTypeParameters{TAB_Output.page(0), "LST_OutputTypeParameters"};
  ui::ControlArray<ui::CheckBox> CHK_OutputFilter{TAB_Output.page(0), "CHK_OutputFilter",
                                                  {"Inlet", "Outlet", "Average", "Other"}};
  ui::CommandButton BTN_AddOutputParam{TAB_Output.page(0), "BTN_AddOutputParam", "&Add"};
  ui::Label LBL_Shown{TAB_Output.page(0), "LBL_Shown", "Parameters Shown in Table:"};
  ui::FlexGrid GRD_OutputTypeParamsShown{TAB_Output.page(0), "GRD_OutputTypeParamsShown"};
  // Moves the current row one place up (value below the row) or down.
  ui::ScrollBar VSC_ReorderShowParams{TAB_Output.page(0), "VSC_ReorderShowParams", true};
  ui::CommandButton BTN_RemoveOutputParam{TAB_Output.page(0), "BTN_RemoveOutputParam", "Re&move"};
  ui::CommandButton BTN_ClearAllOutputParams{TAB_Output.page(0), "BTN_ClearAllOutputParams", "Clear All"};
  // Tab 1: the title of the analysis.
  ui::Label LBL_Title{TAB_Output.page(1), "LBL_Title", "Analysis &Title:"};
  ui::TextBox TXT_Title{TAB_Output.page(1), "TXT_Title"};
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
  // Adds the grid row of list entry `entry`; units not given take the family's default.
  void AddShownParameterRow(std::int16_t entry, const COutputParam& param);
  // Moves list entry `from` to place `to` (the entries between move one place towards `from`),
  // with its grid row.
  void MoveTableParameter(int from, int to);
  // Whether the location filter lets a pipe or junction parameter's name through.
  bool PassesLocationFilter(const std::string& name);

 private:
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
  OutputControlData saved_;
  std::int32_t kind_ = 2;
  bool loading_ = false;
  MDI_Form* main_;
};
