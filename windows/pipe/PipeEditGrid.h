#pragma once
// The behaviour of the pipe parameter grid shared by the Same As window and the global pipe edit
// window: which cells may be edited, the action lists of list and layered data, the remembered
// action of each kind, the rows checked along with a checked parameter, and the display choices
// (every row expanded, only the checked rows, every section collapsed).
#include <functional>

#include "platform/ui/Grid.h"

class CPipe;

namespace PipeEditGrid {

// Gives the grid its editing behaviour. scratch names the pipe whose data the action lists are
// restricted by (the copy being edited, or the global edit template).
void Attach(ui::FlexGrid& grid, std::function<const CPipe*()> scratch);
// The action cell whose editor a click opens; row and col 0 when none.
struct PendingEdit {
  int row = 0, col = 0;
  bool opening = false;
};
// One click on an action cell opens its list at once: the cell is recorded and its editor opened
// (the editor's own BeforeEdit passes while it opens). A cell left recorded by a list closed
// without a choice is forgotten.
void OpenAtOnce(ui::FlexGrid& grid, PendingEdit& pending, int row, int col);
// A click on the action cell that is already current opens its editor as well.
void OpenCurrentOnClick(ui::FlexGrid& grid);
// A double-click on a section row collapses it, or expands it again.
void ToggleSectionOnDoubleClick(ui::FlexGrid& grid);
// Display choices: 0 every row expanded, 1 the rows checked by the user, 2 every section
// collapsed.
void ShowRows(ui::FlexGrid& grid, int choice);
// Sizes every column to its texts (section titles stand in column 0).
void FitAllColumns(ui::FlexGrid& grid);
// The number of checked parameter rows.
int CountChecked(const ui::FlexGrid& grid);

}  // namespace PipeEditGrid
