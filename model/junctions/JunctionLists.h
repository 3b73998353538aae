#pragma once
// Lists of the model's junctions as the windows show them.
#include <cstdint>

namespace ui {
class ComboBox;
class ListControl;
}

namespace Junction {

// How FillJctListBox lists the junctions; the defaults clear the list first and give each item
// the junction index as its data.
struct JctListOptions {
  // Marks the junctions selected on the workspace as selected (list boxes) and makes the first
  // item the current one.
  bool selectSelected = false;
  // A junction number left out of the list, 0 for none.
  std::int16_t leaveOut = 0;
  // Item data is the junction number instead of its index.
  bool itemDataIsNumber = false;
  // Only junctions of a directional type.
  bool directionalOnly = false;
  bool clearFirst = true;
  // " (type name)" after a junction whose name is not its type's name.
  bool appendTypeName = false;
};
// Fills a list with the model's junctions in ascending number order; jctType 0 lists every
// junction, another value only the junctions of that type. A list box item is the number, a tab
// and the name; a combo item the number and, when it is not the type's name, the name. Without
// selectSelected the list is left without a current item.
void FillJctListBox(ui::ListControl& list, std::int16_t jctType, const JctListOptions& options = {});
// Fills a combo with "All Junctions" (item data 0) when includeAll, then the name of every
// junction type (1 to 21 and 27) that the model holds, item data the type code; the first entry
// is selected.
void FillJctTypeCombo(ui::ComboBox& combo, bool includeAll);

}  // namespace Junction
