#pragma once
// CommonControls: small services on the window layer's list and combo boxes.
#include <string>

namespace ui {
class ComboBox;
class ListBox;
}  // namespace ui

namespace CommonControls {

// The index of an item by its text (trimmed first): the first item whose text equals it; else,
// with contains, the first item whose text contains it; else, with scheduleWords and the text
// one of the pipe schedule words "STD", "XS" or "XXS", the first item that begins with the text
// or is itself the beginning of it; else -1.
int FindComboItem(const ui::ComboBox& combo, const std::string& text, bool contains = false,
                  bool scheduleWords = false);
int FindListItem(const ui::ListBox& list, const std::string& text, bool contains = false,
                 bool scheduleWords = false);

// Makes the item found as above current (with clearFirst the current index is cleared first).
// True when an item is current afterwards; otherwise the former current index is put back.
bool SelectComboItemByText(ui::ComboBox& combo, const std::string& text, bool contains = false,
                           bool clearFirst = false, bool scheduleWords = false);
bool SelectListItem(ui::ListBox& list, const std::string& text, bool contains = false,
                    bool clearFirst = false, bool scheduleWords = false);

}  // namespace CommonControls
