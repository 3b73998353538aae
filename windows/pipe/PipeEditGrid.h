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
// Display choices: 0 every row expanded, 1 the rows checked by the user, 2 every section
// collapsed.
void ShowRows(ui::FlexGrid& grid, int choice);
// Sizes every column to its texts (section titles stand in column 0).
void FitAllColumns(ui::FlexGrid& grid);
// The number of checked parameter rows.
int CountChecked(const ui::FlexGrid& grid);

}  // namespace PipeEditGrid
