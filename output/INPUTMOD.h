#pragma once
// INPUTMOD: the tab strips of the Output and Model Data windows show the table of their selected
// tab. Window codes: 2 Model Data, 3 Output.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CPipe;
class CJctCommon;

namespace INPUTMOD {

// Output window: hides the other general controls and shows the one the selected tab's key names.
void ShowSelectedGeneralTab(std::int16_t window);
// Shows the grid named by the selected tab's tag of the window's pipe strip, when the strip is
// visible and has tabs; the pane's other grids are hidden.
void ShowSelectedPipeTab(std::int16_t window);
// The same for the junction strip.
void ShowSelectedJctTab(std::int16_t window);

}  // namespace INPUTMOD

// ---- the Model Data listing: the lists and grids of the Model Data window ----
namespace INPUTMOD {

// Rebuilds every part of the listing: general lists, pipe tables, junction tables and lists.
void BuildModelDataListing();
// Rebuilds the window's content, lays it out and makes it the active primary window.
void RefreshModelDataWindow();
// The model's pipes and junctions in number order, as the tables list them (only those shown in
// the Model Data window).
std::vector<CPipe*> SortedModelDataPipes();
std::vector<CJctCommon*> SortedModelDataJcts(std::int16_t jctType);
// The pipe table and the fittings-and-losses table; row 0 starts at the top, another row is kept
// current.
void FillPipeInputGrids(int row);
// The junction-type tables: jctType 0 rebuilds every type's table, another code only that one;
// row 0 starts at the top, another row is kept current.
void FillJctTypeTables(std::int16_t jctType, int row);
// The general section: title, model file, scenario, object counts, the output file of a time
// simulation, the solution control, fluid model and system lines and the tee settings.
void ListGeneralSection();
void ListGeneralNotes();
// The goal-seek-and-control list: the counts, then every variable and every goal.
void ListVRKData();
void ListJctTransientData();
void ListCurveData();
// The Model Data window's side of the tab-strip switchers (window code 2).
void ShowModelDataTab(int strip);

// ---- the scenario-generation display (model data display type 1) ----
// The generation of the current scenario: the number of "/" in its path.
std::int16_t CurrentGeneration();
// The row colour of a scenario path when the current scenario has the given generation: the
// last scenario colour for the current generation, the one before it for the parent and so on,
// the ancestor colours repeating; -1 for none.
std::int32_t GetScenarioHighlightColor(const std::string& path, std::int16_t currentGeneration);
// One row of an object's generation block: the scenario's name and path and the record the
// object has there (the latest own record of the scenarios from the base down to that one).
struct GenerationRow {
  std::string ScenarioName, Path, Record;
};
// The rows of a pipe (kind 2) or junction (kind 1) with that number, from the first scenario of
// the current scenario's path that holds a record of it down to the current scenario.
std::vector<GenerationRow> ObjectGenerationRows(std::int16_t recordKind, std::int32_t number);

}  // namespace INPUTMOD

// ---- the pipe fittings, detail and elevation sections of the Model Data listing ----
class CPipe;
namespace INPUTMOD {
// A column of the fittings and losses table: its category (-1 the total, 0 the additional K and
// area changes, 1 to 7 the library categories) and its loss type name.
struct LossColumn {
  std::int32_t Category = 0;
  std::string Name;
};
// Entry c describes grid column c of the fittings table (entry 0 unused); rebuilt by every fill.
extern std::vector<LossColumn> LossColumns;
// Every column the library offers: the total, the two special losses, then each library type.
void BuildLossColumnList();
// A pipe's cell of a loss column and its K (-1 for a flow-dependent K, 0 for none).
std::string GetLossCellText(const CPipe& pipe, const LossColumn& column, float& k);
// One row of the fittings and losses table as the pipe gives it, over every loss column; row
// data, colour (-1 none) and the bottom border of a block are set by the caller.
// The cell border that closes an object's block of generation rows: a thick bottom edge.
inline constexpr int kMDBlockBorder = 3;
struct LossRow {
  std::vector<std::string> Cells;
  bool HasLosses = false;
  std::int32_t RowData = 0;
  std::int32_t Colour = -1;
  bool BlockEnd = false;
};
LossRow MakeLossRow(const CPipe& pipe, const std::string& scenarioName);
// The fittings and losses table from its rows: only the columns some row uses are kept.
void FillPipeLossGrid(const std::vector<LossRow>& rows);
// The detailed input lines of every listed pipe.
void ListPipeDetails();
// Whether the elevation table lists the pipe under the style (1 pipes with intermediate
// elevations, 2 pipes that are not horizontal, 3 every pipe).
bool PipeElevationListed(const CPipe& pipe, std::int16_t style);
// The elevation table of the listed pipes under the model data preferences' style.
void FillPipeElevationGrid();
}  // namespace INPUTMOD

// ---- the curve data section of the Model Data listing ----
namespace INPUTMOD {
// The polynomial of curve-fit constants in x: each constant that is not 0, the first alone, the
// second " + c * x", the others " + c * x^k".
std::string CurvePolynomialText(const std::vector<float>& constants, const std::string& x);
}  // namespace INPUTMOD

// ---- copying the Model Data window ----
namespace INPUTMOD {
// Edit Copy in the Model Data window: the selected cells of the active grid (tab between cells,
// CR after each row; a selection of all data rows or columns takes the headers along, their line
// breaks as blanks) or the selected lines of the active list; anything else copies nothing.
void CopyModelDataToClipboard();
// Told after each Copy of the Model Data window: the Workspace records the last edit as a copy
// (which offers no undo), clears its redo and refreshes the Edit entries.
void SetCopyNotice(std::function<void()> notice);
}  // namespace INPUTMOD
