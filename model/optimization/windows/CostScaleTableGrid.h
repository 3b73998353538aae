#pragma once
// The scale table list, grid and units list shared by the cost database and energy cost
// database windows.
#include <cstdint>
#include <functional>
#include <string>

class CCostManager;
namespace ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class ListView;
class Services;
class ToolBar;
}  // namespace ui

namespace CostScaleTableGrid {

// The list's columns and one entry per table of the manager, in its order: name, type and
// format, the type as the entry's tag.
void FillList(ui::ListView& list, const CCostManager& costs);
// Lays the grid out for the table (none: cleared) and fills the units list by its type: row
// numbers in column 0, X in column 1 headed by the type, Y in column 2 headed by the format (a
// table of costs in the monetary unit).
void SetupGrid(ui::FlexGrid& grid, ui::ComboBox& units, const CCostManager& costs, std::int32_t table,
               const std::string& monetaryUnit);
// The table's points into the grid, and its X unit chosen in the units list.
void ShowTable(ui::FlexGrid& grid, ui::ComboBox& units, const CCostManager& costs, std::int32_t table);
// The grid's rows with an X become the table's points in ascending X, after those of equal X;
// a blank Y is stored as not applicable. Name, type and format stay.
void StoreGrid(const ui::FlexGrid& grid, const std::string& xUnits, CCostManager& costs, std::int32_t table);
// The unit heading of column 1 once a unit is chosen.
void ShowUnitHeading(ui::FlexGrid& grid, const CCostManager& costs, std::int32_t table, const std::string& unit);
// Every cost item naming the table as its size or time scale table names none after it.
void ClearTableReferences(CCostManager& costs, const std::string& name);
// The list entry of the selected table's name, "" when none is selected.
std::string SelectedName(ui::ListView& list);
// True for an empty text or "None", "(None)" or "NA" in any case: no name.
bool Unspecified(const std::string& text);
// Asks for a new table's name until the answer is not empty, valid and not the name of a scale
// table of the costs: ask shows the naming window (false when it was cancelled) and answer reads
// the name typed. False when the user cancelled.
// Whether a table may be renamed to the new (trimmed) name; a refusal is told the user: a name
// that names nothing, or the name of another table (names are unique within a file, and a second
// table of one name would replace the first when the file is read again).
bool RenameRefused(const CCostManager& costs, const std::string& oldName, const std::string& newName);
bool AskNewTableName(const std::function<bool()>& ask, const std::function<std::string()>& answer,
                     const CCostManager& costs, std::string& name);
// The "Table" menu of the scale table grid in a window's local toolbar: "&Paste", "Clear All
// Data", "Import From File..." and "C&opy to Clipboard" (tools 1 to 4).
void AddTableMenu(ui::ToolBar& bar);
// Drops the menu down just below the "Edit Table" button.
void PopUpTableMenu(ui::Services& services, ui::ToolBar& bar, ui::CommandButton& button);
// Runs a tool of the menu on the grid, under the hourglass; true when the grid's points may have
// changed (paste, clear, import), so that the table is stored from the grid.
bool RunTableTool(ui::Services& services, int tool, ui::FlexGrid& grid, int helpContext);
// Replaces every cell (rows and columns from 1) of the grid holding the text.
void ReplaceCells(ui::FlexGrid& grid, const std::string& text, const std::string& with);

}  // namespace CostScaleTableGrid
