#pragma once
// SortOutputForm ("Sort Tables By"): reorders the rows of the pipe output table and of the shown
// junction output table of the Output window by one of their columns or the object number,
// descending or ascending, optionally by absolute value. Only the order of the rows changes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class CancelForm;

namespace ui {
class FlexGrid;
}

class SortOutputForm : public ui::Form {
 public:
  explicit SortOutputForm(ui::Backend& backend);

  ui::Frame FRA_Pipe{*this, "FRA_Pipe", "&Pipe Results"};
  ui::ListBox LST_PipeSort{FRA_Pipe, "LST_PipeSort"};
  ui::ControlArray<ui::OptionButton> OPT_PipeSort{FRA_Pipe, "OPT_PipeSort", {"&Descending", "&Ascending", "Do No&t Sort"}};
  ui::CheckBox CHK_PipeAbsolute{FRA_Pipe, "CHK_PipeAbsolute", "Sort &by Absolute Value"};
  ui::Label LBL_Pipe{FRA_Pipe, "LBL_Pipe"};
  ui::Frame FRA_Jct{*this, "FRA_Jct", "&Junction Results"};
  ui::ListBox LST_JctSort{FRA_Jct, "LST_JctSort"};
  ui::ControlArray<ui::OptionButton> OPT_JctSort{FRA_Jct, "OPT_JctSort", {"Desce&nding", "Asc&ending", "Do Not So&rt"}};
  ui::CheckBox CHK_JctAbsolute{FRA_Jct, "CHK_JctAbsolute", "Sort by Absolute &Value"};
  ui::Label LBL_Jct{FRA_Jct, "LBL_Jct"};
  ui::CommandButton BTN_Sort{*this, "BTN_Sort", "&Sort", ui::IsDefault};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Both key lists: the object number and every sortable chosen parameter (item data the grid
  // column; 0 for the number).
  void FillSortLists();
  // "(e.g., 8, 7, 6...)" for 0 (descending), "(e.g., 1, 2, 3...)" for 1, empty otherwise.
  static std::string SortOrderExample(int order);
  // Sorts the data rows of a table by a column (0 the object number), order 0 descending or
  // 1 ascending; equal keys keep their order. Row data and the cells' back colours go with
  // their rows. Returns the new order (new position -> old row, 1-based; slot 0 unused). With a
  // cancel window it names the sort ("Sorting Pipe Table by " and the key) and is looked at
  // before and after the rows are ordered: Cancel leaves the table as it was (order: slot 0 only).
  static std::vector<std::int16_t> SortTable(ui::FlexGrid& grid, int keyColumn, int order, bool absolute,
                                             bool junctionTable, CancelForm* progress = nullptr,
                                             const std::string& keyText = std::string());

 private:
  void OnOptionClick(bool pipes, int index);
  void OnSort();
};
