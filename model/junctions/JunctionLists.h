#pragma once
// Lists of the model's junctions as the windows show them.
#include <cstdint>

namespace ui {
class ListControl;
}

namespace Junction {

// Fills a list with the model's junctions in ascending number order, each item the number, a
// tab and the name, item data the junction index; jctType 0 lists every junction, another value
// only the junctions of that type. The list is cleared first and left without a current item.
void FillJctListBox(ui::ListControl& list, std::int16_t jctType);

}  // namespace Junction
