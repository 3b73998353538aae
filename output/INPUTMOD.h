#pragma once
// INPUTMOD: the tab strips of the Output and Model Data windows show the table of their selected
// tab. Window codes: 2 Model Data, 3 Output.
#include <cstdint>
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
void ListGeneralInput();
void ListGeneralNotes();
void ListJctTransientData();
void ListCurveData();
// The Model Data window's side of the tab-strip switchers (window code 2).
void ShowModelDataTab(int strip);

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
// The fittings and losses table: one row per listed pipe with fittings, only the used columns.
void FillPipeLossGrid();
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
}  // namespace INPUTMOD
