#pragma once
// INPUTMOD: the tab strips of the Output and Model Data windows show the table of their selected
// tab. Window codes: 2 Model Data, 3 Output.
#include <cstdint>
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
