/*
 * Wires a grid's edit events so that column 1 holds check boxes, column 2 a list of actions and
 * column 4, where the grid has one, a preview of what the chosen action applies. BeforeEdit
 * decides whether a cell may open and fills its list, ComboCloseUp stores the choice and refreshes
 * the preview, and AfterEdit ticks dependent rows. Row data 0 marks a section row, and the number
 * in the cell data of column 2 selects the kind of action list. The handlers of one grid share a
 * PendingEdit record, while the last action chosen for each kind is kept in
 * GLOBAL::PipeEditActionText.
 */
#include "windows/pipe/PipeEditGrid.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"

namespace PipeEditGrid {

namespace {

// Kinds outside 1 to 13 read as 0, which the callers take as a row without an action list. A
// fraction is cut off, so 7.9 gives 7.
int ActionKind(const ui::FlexGrid& grid, int row) {
  const double kind = ui::ToDouble(grid.cell(ui::CellProp::Data, row, 2));
  return kind >= 1.0 && kind <= 13.0 ? static_cast<int>(kind) : 0;
}

// True when the pipe offers only the first action of a kind (there is nothing of its own to add
// to or merge with).
bool Restricted(const CPipe* pipe, int kind) {
  // Without a pipe there is nothing to restrict by, so the list is not restricted.
  if (!pipe) return false;
  switch (kind) {
    case 2: return pipe->ShowNameNum == 0;
    case 3: return CommonStrings::TrimBlanks(pipe->Notes).empty();
    case 4: return pipe->NumDesignLimits() == 0;
    case 5: return pipe->NumConstraints() == 0;
    case 13: return pipe->IsAllCostDBsSelected() || pipe->NumCostDBsUsed() == 0;
    default: return false;
  }
}

// What an action of a heat transfer layer row will apply, from the scratch pipe's layer; empty
// for actions (and kinds) that leave the value column as it is.
std::string LayerActionPreview(const CPipe& pipe, int kind, const std::string& action) {
  int layer = 0;
  const char* name = "";
  // Kinds do not run in layer order: kind 9 is layer 6 while kinds 10 to 12 are layers 3 to 5, so
  // one offset cannot replace this table.
  switch (kind) {
    case 7: layer = 1, name = "Fluid Internal"; break;
    case 8: layer = 2, name = "Pipe Wall"; break;
    case 10: layer = 3, name = "Insulation #1"; break;
    case 11: layer = 4, name = "Insulation #2"; break;
    case 12: layer = 5, name = "Insulation #3"; break;
    case 9: layer = 6, name = "External"; break;
    default: return std::string();
  }
  const CHTResistance& r = pipe.HTResistance(static_cast<std::int16_t>(layer));
  const auto num = [](float value) { return CommonNumbers::NumberToText(value); };
  const bool insulation = kind >= 10 && kind <= 12;
  const bool solid = kind == 8 || insulation;
  if (action == CommonStrings::GetPipeEditActionName(1)) return std::string("Replace Existing ") + name + " Data";
  // Subtracting 9 turns kinds 10 to 12 into insulation numbers 1 to 3; kind 11 gives "Add Insul.
  // #2 Where Does Not Exist".
  if (action == CommonStrings::GetPipeEditActionName(2))
    return insulation ? "Add Insul. #" + std::to_string(kind - 9) + " Where Does Not Exist" : std::string();
  if (action == CommonStrings::GetPipeEditActionName(5))
    return std::string(r.Applied ? "Apply " : "Do Not Apply ") + name + " Data";
  if (action == CommonStrings::GetPipeEditActionName(9)) {
    // A coefficient of exactly -1 stands for the correlation, so its name is shown instead of a
    // number with units.
    if (kind == 7 && r.ConvectionCoeff == -1.0f) return "Dittus-Boelter";
    return kind == 7 || kind == 9 ? num(r.ConvectionCoeff) + " " + pipe.U_Units() : std::string();
  }
  if (action == CommonStrings::GetPipeEditActionName(10) && solid)
    return r.ConductivitySourceType != 0 ? r.ConductivitySourceName() : num(r.Conductivity) + " " + pipe.ConductivityUnits();
  if (action == CommonStrings::GetPipeEditActionName(11) && solid) return num(r.Thickness()) + " " + r.ThicknessUnits();
  if (action == CommonStrings::GetPipeEditActionName(12)) return num(r.HTAreaRatio);
  return std::string();
}

void FitColumns(ui::FlexGrid& grid) {
  grid.autoSize(1);
  // The extra 50 is added to the width autoSize has just set. Column 2, which holds the action
  // lists, keeps its width.
  if (grid.cols() > 1) grid.setColWidth(1, grid.colWidth(1) + 50);
  if (grid.cols() > 3) grid.autoSize(3, grid.cols() - 1);
}

// Checks the rows that depend on a checked parameter row (the material checks size and type).
void CheckDependents(ui::FlexGrid& grid, int row, const CPipe* scratch) {
  if (!scratch || grid.cellChecked(row, 1) != 1) return;
  std::int16_t start = 0;
  // Each search goes on from the dependent found last, and a result of 0 or less ends it. The
  // counter ends the loop after as many steps as there are rows, even if the search kept returning
  // the same one.
  for (int guard = 0; guard < grid.rows(); ++guard) {
    const std::int16_t dependent = scratch->GetGlobalEditGridDependents(grid, static_cast<std::int16_t>(row), start);
    if (dependent <= 0) break;
    grid.setCell(ui::CellProp::Checked, dependent, 1, 1);
    start = dependent;
  }
}

}  // namespace

void OpenAtOnce(ui::FlexGrid& grid, PendingEdit& pending, int row, int col) {
  // editCell raises BeforeEdit again, which leads back here; the recorded cell stops that second
  // call from opening the editor once more. A record that is neither opening nor being edited is
  // stale and gets overwritten.
  if ((pending.row != 0 || pending.col != 0) && (pending.opening || grid.editing())) return;
  pending = {row, col, true};
  const bool opened = grid.editCell();
  pending.opening = false;
  if (!opened) pending = {};
}

void OpenCurrentOnClick(ui::FlexGrid& grid) {
  grid.Click = [&grid] {
    // The current cell must also be the one under the mouse, so a click elsewhere on the grid does
    // not open it.
    if (!grid.editing() && grid.col() == 2 && grid.row() == grid.mouseRow && grid.col() == grid.mouseCol &&
        grid.cellEditable(grid.row(), grid.col()))
      grid.editCell();
  };
}

void Attach(ui::FlexGrid& grid, std::function<const CPipe*()> scratch) {
  grid.editable = ui::EditKeyMouse;
  // The record is held by a shared pointer because the handlers that use it live on after Attach
  // returns.
  auto pending = std::make_shared<PendingEdit>();
  grid.BeforeEdit = [&grid, scratch, pending](int row, int col, bool& cancel) {
    grid.comboList.clear();
    if (col == 1) {
      *pending = {};
      if (ui::ToInt(grid.rowData(row)) == 0) cancel = true;
      return;
    }
    if (col != 2 || ui::ToInt(grid.rowData(row)) == 0) {
      cancel = true;
      return;
    }
    const int kind = ActionKind(grid, row);
    if (kind == 0) {
      cancel = true;
      return;
    }
    // scratch is asked each time a list opens, so the restriction follows the data the pipe has at
    // that moment.
    grid.comboList = CommonStrings::GetPipeEditActionComboList(kind, Restricted(scratch(), kind) ? 1 : 0);
    OpenAtOnce(grid, *pending, row, col);
  };
  OpenCurrentOnClick(grid);
  grid.ComboCloseUp = [&grid, scratch, pending](int row, int col, bool&) {
    const std::string chosen = grid.editText();
    *pending = {};
    // Closing the list on the text the cell already shows leaves the remembered action and the
    // preview alone.
    if (chosen == grid.textMatrix(row, col)) return;
    const int kind = ActionKind(grid, row);
    // The separator line of the list falls back to its first entry.
    std::string text = chosen;
    // Only a text made up entirely of hyphens counts as the separator: "---" does, an empty text
    // does not.
    const bool separator = !text.empty() && text.find_first_not_of('-') == std::string::npos;
    if (separator && grid.comboCount() > 0) text = grid.comboItem(0);
    grid.setEditText(text);
    if (kind > 0) GLOBAL::PipeEditActionText[static_cast<std::size_t>(kind)] = text;
    // A heat transfer layer row shows in its value column what the chosen action applies.
    if (const CPipe* pipe = scratch(); pipe && grid.cols() > 4) {
      const std::string preview =
          LayerActionPreview(*pipe, kind, separator ? CommonStrings::GetPipeEditActionName(1) : text);
      if (!preview.empty()) grid.setTextMatrix(row, 4, preview);
    }
    FitColumns(grid);
  };
  grid.AfterEdit = [&grid, scratch, pending](int row, int col) {
    *pending = {};
    if (col == 1) CheckDependents(grid, row, scratch());
    if (col == 2) {
      const int kind = ActionKind(grid, row);
      // This also remembers an action that reached the cell without passing through ComboCloseUp.
      if (kind > 0) GLOBAL::PipeEditActionText[static_cast<std::size_t>(kind)] = grid.textMatrix(row, col);
    }
  };
  ToggleSectionOnDoubleClick(grid);
}

void ToggleSectionOnDoubleClick(ui::FlexGrid& grid) {
  grid.DblClick = [&grid] {
    const int row = grid.row();
    if (row >= 0 && row < grid.rows() && grid.isSubtotal(row)) grid.setIsCollapsed(row, !grid.isCollapsed(row));
  };
}

void ShowRows(ui::FlexGrid& grid, int choice) {
  if (choice == 0 || choice == 2) {
    for (int r = 1; r < grid.rows(); ++r)
      if (grid.isSubtotal(r) || ui::ToInt(grid.rowData(r)) == 0) grid.setIsCollapsed(r, choice == 2);
    if (grid.rows() > 0 && (grid.isSubtotal(0) || ui::ToInt(grid.rowData(0)) == 0)) grid.setIsCollapsed(0, choice == 2);
    return;
  }
  // Block by block (a section and its rows): a block with a checked row shows only its checked
  // rows; a block without one is collapsed.
  int start = 0;
  bool marked = false;
  // A block ends at the last row or just before a row whose data is 0. With row data 0, 5, 6, 0, 7
  // the blocks are rows 0-2 and 3-4; if only row 1 is ticked, row 2 is hidden and the second block
  // is collapsed at row 3.
  for (int r = 0; r < grid.rows(); ++r) {
    const bool checked = grid.cellChecked(r, 1) == 1;
    if (checked) marked = true;
    const bool nextIsSection = r + 1 < grid.rows() && ui::ToInt(grid.rowData(r + 1)) == 0;
    if (r + 1 < grid.rows() && !nextIsSection) continue;
    if (marked) {
      for (int b = start; b <= r; ++b)
        if (ui::ToInt(grid.rowData(b)) != 0) grid.setRowHidden(b, grid.cellChecked(b, 1) != 1);
    } else {
      grid.setIsCollapsed(start, true);
    }
    start = r + 1;
    marked = false;
  }
}

void FitAllColumns(ui::FlexGrid& grid) {
  if (grid.cols() > 0) grid.autoSize(0, grid.cols() - 1);
}

// Section rows are left out even if their column 1 cell is ticked.
int CountChecked(const ui::FlexGrid& grid) {
  int n = 0;
  for (int r = 0; r < grid.rows(); ++r)
    if (ui::ToInt(grid.rowData(r)) != 0 && grid.cellChecked(r, 1) == 1) ++n;
  return n;
}

}  // namespace PipeEditGrid
