#pragma once
// The selection in the edit field of an editable combo box, which typing replaces. A combo box's
// model holds its text only; the window backend notes the selection the user made on the screen
// just before a key reaches the model, and the input router types over it. A selection noted
// for another text than the combo box now holds is void: typing then goes to the end.
#include <optional>
#include <string>

namespace ui {

class ComboBox;

struct ComboSelection {
  int start = 0, length = 0;
};

// Notes the selection (or the cursor, length 0) of the combo box's edit field in its text now.
void NoteComboSelection(const ComboBox& c, int start, int length);
// The selection noted for the combo box's text now, if any.
std::optional<ComboSelection> NotedComboSelection(const ComboBox& c);
// Replaces the noted selection (the end of the text without one) with typed text, raising
// Change, and notes the cursor after it. Drop-down lists take no typing.
void ReplaceComboSelection(ComboBox& c, const std::string& s);

}  // namespace ui
