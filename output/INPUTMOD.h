#pragma once
// INPUTMOD: the tab strips of the Output and Model Data windows show the table of their selected
// tab. Window codes: 2 Model Data, 3 Output.
#include <cstdint>

namespace INPUTMOD {

// Output window: hides the other general controls and shows the one the selected tab's key names.
void ShowSelectedGeneralTab(std::int16_t window);
// Shows the grid named by the selected tab's tag of the window's pipe strip, when the strip is
// visible and has tabs; the pane's other grids are hidden.
void ShowSelectedPipeTab(std::int16_t window);
// The same for the junction strip.
void ShowSelectedJctTab(std::int16_t window);

}  // namespace INPUTMOD
