/*
 * Looks up an entry of a list or combo box by its text and can make it the selected one. The
 * public functions are thin wrappers: the search runs first and gives an index or -1, and the
 * selection step turns that into a new or a restored selection. Nothing is kept between calls.
 */
#include "common/CommonControls.h"

#include "common/CommonStrings.h"
#include "platform/ui/Controls.h"

namespace CommonControls {

namespace {

bool IsScheduleWord(const std::string& text) { return text == "STD" || text == "XS" || text == "XXS"; }

int FindItem(const ui::ListControl& control, const std::string& find, bool contains,
             bool scheduleWords) {
  const std::string text = CommonStrings::TrimBlanks(find);
  const int count = control.listCount();
  for (int i = 0; i < count; ++i) {
    if (control.list(i) == text) return i;
  }
  // An exact match anywhere beats a partial one, hence the separate pass. An empty search text is
  // contained in any item, so here it picks index 0.
  if (contains) {
    for (int i = 0; i < count; ++i) {
      if (control.list(i).find(text) != std::string::npos) return i;
    }
  }
  if (scheduleWords && IsScheduleWord(text)) {
    for (int i = 0; i < count; ++i) {
      const std::string item = control.list(i);
      // Either text may be the start of the other: "STD" finds "STD 40", but "XS" does not find
      // "XXS".
      if (item.rfind(text, 0) == 0 || (!item.empty() && text.rfind(item, 0) == 0)) return i;
    }
  }
  return -1;
}

bool SelectItem(ui::ListControl& control, int found, bool clearFirst) {
  const int before = control.listIndex();
  if (clearFirst) control.setListIndex(-1);
  if (found >= 0) control.setListIndex(found);
  if (control.listIndex() >= 0) return true;
  // Reached when nothing is selected, so a failed search after clearFirst brings the old choice
  // back.
  control.setListIndex(before);
  return false;
}

}  // namespace

int FindComboItem(const ui::ComboBox& combo, const std::string& text, bool contains,
                  bool scheduleWords) {
  return FindItem(combo, text, contains, scheduleWords);
}

int FindListItem(const ui::ListBox& list, const std::string& text, bool contains,
                 bool scheduleWords) {
  return FindItem(list, text, contains, scheduleWords);
}

bool SelectComboItemByText(ui::ComboBox& combo, const std::string& text, bool contains,
                           bool clearFirst, bool scheduleWords) {
  return SelectItem(combo, FindItem(combo, text, contains, scheduleWords), clearFirst);
}

bool SelectListItem(ui::ListBox& list, const std::string& text, bool contains, bool clearFirst,
                    bool scheduleWords) {
  return SelectItem(list, FindItem(list, text, contains, scheduleWords), clearFirst);
}

}  // namespace CommonControls
