#pragma once
// Lists of the model's junctions as the windows show them.
#include <cstdint>

namespace ui {
class ComboBox;
class ListControl;
}

namespace Junction {

// Fills a list with the model's junctions in ascending number order, each item the number, a
// tab and the name, item data the junction index; jctType 0 lists every junction, another value
// only the junctions of that type. The list is cleared first and left without a current item.
void FillJctListBox(ui::ListControl& list, std::int16_t jctType);
// Fills a combo with "All Junctions" (item data 0) when includeAll, then the name of every
// junction type (1 to 21 and 27) that the model holds, item data the type code; the first entry
// is selected.
void FillJctTypeCombo(ui::ComboBox& combo, bool includeAll);

}  // namespace Junction
