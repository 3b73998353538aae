// CommonControls: list boxes, combo boxes, tree views and tabs.
#include <algorithm>

#include "common/CommonControls.h"
#include "common/CommonSort.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"

namespace CommonControls {

namespace {

bool IsScheduleWord(const std::string& text) { return text == "STD" || text == "XS" || text == "XXS"; }

bool StartsWith(const std::string& text, const std::string& start) {
  return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

// Tries its passes from strict to loose over the whole list, so an exact match further down beats
// a partial match near the top. Only the search text is trimmed; items are compared as stored.
// Returns a zero-based index, or -1.
int FindItem(const ui::ListControl& list, const std::string& rawText, bool contains, bool scheduleWords) {
  std::string text = CommonStrings::TrimBlanks(rawText);
  for (int i = 0; i < list.listCount(); ++i)
    if (list.list(i) == text) return i;
  if (contains) {
    // Empty text is found at position 0 of any string, so with contains set it matches the first
    // item of a filled list.
    for (int i = 0; i < list.listCount(); ++i)
      if (list.list(i).find(text) != std::string::npos) return i;
  }
  if (scheduleWords && IsScheduleWord(text)) {
    for (int i = 0; i < list.listCount(); ++i) {
      const std::string item = list.list(i);
      // The prefix test runs both ways: "STD" finds an item "STD 40", and "XXS" also finds an item
      // "XX". Blank items are skipped because an empty string is a prefix of everything.
      if (StartsWith(item, text) || (!item.empty() && StartsWith(text, item))) return i;
    }
  }
  return -1;
}

// Returns the first match, so when several items carry the same data the later ones cannot be
// reached through this lookup.
int FindByItemData(const ui::ListControl& list, std::int32_t value) {
  for (int i = 0; i < list.listCount(); ++i)
    if (list.itemData(i) == value) return i;
  return -1;
}

// The result tells whether the list has a selection at the end, not whether the text was found.
// Without clearFirst, an earlier selection that stays in place also gives true.
bool SelectItem(ui::ListControl& list, const std::string& text, bool contains, bool clearFirst,
                bool scheduleWords) {
  int remembered = list.listIndex();
  // Must come after the old index is remembered and before the search; otherwise the old selection
  // would make a failed search look like a success.
  if (clearFirst) list.setListIndex(-1);
  int found = FindItem(list, text, contains, scheduleWords);
  if (found >= 0) list.setListIndex(found);
  if (list.listIndex() >= 0) return true;
  // Reached only when nothing is selected, so a failed search after clearFirst puts the earlier
  // selection back.
  list.setListIndex(remembered);
  return false;
}

std::string CaptionWithoutMarks(const std::string& caption) {
  return CommonStrings::TrimBlanks(CommonStrings::RemoveAll(caption, "&"));
}

// Walks depth first, so each child is followed directly by its own descendants. Indentation is
// five blanks per level: depth 1 gives 5, depth 2 gives 10. The blanks become part of the item
// text, which matters to later exact searches.
void AddBranch(ui::TreeView::Node& node, int depth, ui::ListControl& list) {
  for (ui::TreeView::Node* child : node.children) {
    list.addItem(std::string(static_cast<std::size_t>(5 * depth), ' ') + child->text);
    AddBranch(*child, depth + 1, list);
  }
}

// Works from the leaves upward: the node itself is set after all its descendants.
void ExpandBranch(bool expanded, ui::TreeView& tree, ui::TreeView::Node& node) {
  for (ui::TreeView::Node* child : node.children) ExpandBranch(expanded, tree, *child);
  tree.setExpanded(node, expanded);
}

}  // namespace

// ---- finding ---------------------------------------------------------------------------------

int FindComboItem(const ui::ComboBox& combo, const std::string& text, bool contains, bool scheduleWords) {
  return FindItem(combo, text, contains, scheduleWords);
}

int FindListItem(const ui::ListControl& list, const std::string& text, bool contains, bool scheduleWords) {
  return FindItem(list, text, contains, scheduleWords);
}

int FindComboIndexByItemData(const ui::ListControl& combo, std::int32_t value) {
  return FindByItemData(combo, value);
}

int FindListIndexByItemData(const ui::ListControl& list, std::int32_t value) {
  return FindByItemData(list, value);
}

// Compares the text untrimmed, unlike ListContainsText, so " A" and "A" are different here.
bool ListBoxHasItem(const ui::ListControl& list, const std::string& text) {
  for (int i = 0; i < list.listCount(); ++i)
    if (list.list(i) == text) return true;
  return false;
}

bool ListContainsText(const ui::Control& control, const std::string& text) {
  // This check must stay ahead of the cast below, which is valid only for controls that really are
  // list controls.
  if (control.kind() != ui::ControlKind::ListBox && control.kind() != ui::ControlKind::ComboBox) return false;
  return FindItem(static_cast<const ui::ListControl&>(control), text, false, false) >= 0;
}

int GetFirstSelectedListIndex(const ui::ListBox& list) {
  for (int i = 0; i < list.listCount(); ++i)
    if (list.selected(i)) return i;
  return -1;
}

// With nothing selected the result is 0, which a caller cannot tell from a selected item whose
// data is 0.
std::int32_t GetComboSelectedItemData(const ui::ListControl& combo) {
  return combo.listIndex() >= 0 ? combo.itemData(combo.listIndex()) : 0;
}

std::int32_t GetListSelectedItemData(const ui::ListControl& list) { return GetComboSelectedItemData(list); }

// Tree nodes are numbered from 1, yet a miss is reported as -1. The test of the node pointer skips
// positions that yield no node.
int FindTreeNodeIndexByKey(ui::TreeView& tree, const std::string& key) {
  for (int i = 1; i <= tree.count(); ++i)
    if (tree.node(i) && tree.node(i)->key == key) return i;
  return -1;
}

// Tabs count from 1 and a miss gives 0, unlike the -1 of the other lookups; RemoveTabByKey relies
// on this with its test for i > 0.
int FindTabIndexByKey(ui::TabStrip& strip, const std::string& key) {
  for (int i = 1; i <= strip.count(); ++i)
    if (strip.tab(i).key == key) return i;
  return 0;
}

// Captions lose their "&" in every case, while removeMarks covers the search text only. Searching
// for "&File" therefore finds the caption "&File" only when removeMarks is on. Tab indexes here
// start at 0.
int FindTabIndexByCaption(const ui::TabbedDialog& tabs, const std::string& rawText, bool contains,
                          bool removeMarks) {
  std::string text = CommonStrings::TrimBlanks(rawText);
  if (removeMarks) text = CommonStrings::RemoveAll(text, "&");
  for (int i = 0; i < tabs.tabs(); ++i)
    if (CaptionWithoutMarks(tabs.tabCaption(i)) == text) return i;
  // The looser pass only when no caption is the text itself.
  if (contains) {
    for (int i = 0; i < tabs.tabs(); ++i)
      if (CaptionWithoutMarks(tabs.tabCaption(i)).find(text) != std::string::npos) return i;
  }
  return -1;
}

// ---- selecting ---------------------------------------------------------------------------------

bool SelectComboItemByText(ui::ComboBox& combo, const std::string& text, bool contains, bool clearFirst,
                           bool scheduleWords) {
  return SelectItem(combo, text, contains, clearFirst, scheduleWords);
}

bool SelectListItem(ui::ListControl& list, const std::string& text, bool contains, bool clearFirst,
                    bool scheduleWords) {
  return SelectItem(list, text, contains, clearFirst, scheduleWords);
}

// Non-empty text decides alone and value is then ignored; value is used only when text is empty.
// Without a match the list stays unchanged.
void SetListItemSelected(ui::ListBox& list, const std::string& text, std::int32_t value, bool selected) {
  int i = text.empty() ? FindByItemData(list, value) : FindItem(list, text, false, false);
  if (i >= 0) list.setSelected(i, selected);
}

// A check box list counts as multi-select even if its multiSelect property is None, since its
// items are ticked independently.
bool IsMultiSelectList(const ui::ListBox& list) {
  return list.multiSelect != ui::MultiSelect::None || list.style == ui::ListStyle::CheckBoxes;
}

void SelectAllListItems(ui::ListBox& list, bool selected) {
  if (!IsMultiSelectList(list)) return;
  for (int i = 0; i < list.listCount(); ++i) list.setSelected(i, selected);
}

// Only adds to the selection: items whose data is not in values keep their state. Single-select
// lists are left alone.
void SelectListItemsByItemData(ui::ListBox& list, const std::vector<std::int32_t>& values, int count,
                               bool includeAll) {
  if (!IsMultiSelectList(list) || count <= 0) return;
  // Values are read from index 1, so slot 0 is ignored: {0, 7, 9} with count 2 selects the items
  // with data 7 and 9. The size test stops a count larger than the vector.
  for (int k = 1; k <= count && k < static_cast<int>(values.size()); ++k) {
    std::int32_t value = values[static_cast<std::size_t>(k)];
    // Zero and negative values are passed over unless includeAll is set.
    if (value <= 0 && !includeAll) continue;
    int i = FindByItemData(list, value);
    if (i >= 0) list.setSelected(i, true);
  }
}

void RemoveUnselectedListItems(ui::ListBox& list) {
  // Runs from the end because removing an item shifts those behind it; going forward would skip
  // the item that moves into the freed place.
  for (int i = list.listCount() - 1; i >= 0; --i)
    if (!list.selected(i)) list.removeItem(i);
}

// The key "None" is reserved to mean no node, so a node with that key cannot be selected through
// here.
void SelectTreeNodeByKey(ui::TreeView& tree, const std::string& key) {
  if (key == "None") return;
  ui::TreeView::Node* node = tree.node(key);
  if (!node) return;  // no such node: the tree stays as it was
  // The selection has to come first, as the next call expands whichever node is selected, together
  // with its whole branch.
  tree.select(node);
  SetSelectedTreeNodeExpanded(true, tree);
  if (tree.effectivelyEnabled() && tree.effectivelyVisible()) tree.setFocus();
}

void RemoveTabByKey(ui::TabStrip& strip, const std::string& key) {
  int i = FindTabIndexByKey(strip, key);
  if (i > 0) strip.remove(i);
}

// ---- selection state ------------------------------------------------------------------------

int CountListSelected(const ui::ListBox& list) {
  // A single-select list is judged by its current index, giving 0 or 1; the loop over selected
  // flags serves the multi-select kinds.
  if (!IsMultiSelectList(list)) return list.listIndex() >= 0 ? 1 : 0;
  int n = 0;
  for (int i = 0; i < list.listCount(); ++i)
    if (list.selected(i)) ++n;
  return n;
}

bool IsListSelectionEmpty(const ui::ListBox& list) { return GetFirstSelectedListIndex(list) < 0; }

bool IsAnyListItemSelected(const ui::ListBox& list) { return GetFirstSelectedListIndex(list) >= 0; }

bool IsListItemSelected(const ui::ListBox& list, std::int32_t value, const std::string& text) {
  int i = text.empty() ? FindByItemData(list, value) : FindItem(list, text, false, false);
  return i >= 0 && list.selected(i);
}

// Takes the snapshot that HasListSelectionChanged compares against; count and flags belong
// together and must be passed back as a pair. Flags hold one entry per item, by position.
void SaveListSelection(const ui::ListBox& list, int& count, std::vector<bool>& flags) {
  if (list.listCount() == 0) {
    count = 0;
    flags.clear();
    return;
  }
  count = CountListSelected(list);
  flags.assign(static_cast<std::size_t>(list.listCount()), false);
  if (count > 0)
    for (int i = 0; i < list.listCount(); ++i) flags[static_cast<std::size_t>(i)] = list.selected(i);
}

// Differing counts settle the question at once. With equal counts the flags decide: item 1 saved
// and item 2 now selected gives 1 and 1, but the flags differ at index 1. The comparison is by
// position, so reordering the items can also read as a change.
bool HasListSelectionChanged(const ui::ListBox& list, int savedCount, const std::vector<bool>& savedFlags) {
  int now = CountListSelected(list);
  if (now != savedCount) return true;
  if (now == 0) return false;
  for (int i = 0; i < list.listCount(); ++i) {
    // Items beyond the saved flags, such as ones added since the snapshot, count as having been
    // unselected.
    bool saved = i < static_cast<int>(savedFlags.size()) && savedFlags[static_cast<std::size_t>(i)];
    if (list.selected(i) != saved) return true;
  }
  return false;
}

// Returns the data of all items from index 0, with the sign telling the selection: with
// markUnselected on, an unselected item with data 12 is stored as -12. Data of 0 has no sign, so
// its state cannot be read back.
void GetListItemDataArray(const ui::ListBox& list, std::vector<std::int32_t>& values, bool& markUnselected) {
  if (list.listCount() == 0) {
    values.clear();
    return;
  }
  // The flag is also an output: the caller learns that a single-select list had no marks applied.
  // An empty list returns earlier and leaves the flag as passed.
  if (!IsMultiSelectList(list)) markUnselected = false;
  values.assign(static_cast<std::size_t>(list.listCount()), 0);
  for (int i = 0; i < list.listCount(); ++i) {
    std::int32_t value = list.itemData(i);
    values[static_cast<std::size_t>(i)] = (markUnselected && !list.selected(i)) ? -value : value;
  }
}

// ---- filling -------------------------------------------------------------------------------------

void FillComboWithNumbers(ui::ComboBox& combo, std::int16_t first, std::int16_t last, std::int16_t step,
                          const std::string& prefix, bool clear) {
  if (clear) combo.clear();
  // A zero step would never reach the end of the range, so it adds nothing.
  if (step != 0) {
    // Counts in int, so passing 32767 ends the loop instead of wrapping round. A negative step
    // counts down: first 10, last 2, step -4 gives 10, 6, 2.
    for (int n = first; step > 0 ? n <= last : n >= last; n += step)
      combo.addItem(prefix.empty() ? std::to_string(n) : prefix + " " + std::to_string(n));
  }
  // Selects the first item of the whole list, which may be an older one when clear is false.
  if (combo.listCount() > 0) combo.setListIndex(0);
}

// Splits at "\r\n" only; a lone "\n" stays inside its item. With keepBlankLines, text ending in a
// line break adds a final empty item, and empty text adds one empty item.
void FillListWithLines(ui::ListControl& list, const std::string& text, bool keepBlankLines) {
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find("\r\n", start);
    std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (keepBlankLines || !CommonStrings::TrimBlanks(piece).empty()) list.addItem(piece);
    if (end == std::string::npos) break;
    start = end + 2;
  }
}

void SortListBoxItems(ui::ListControl& list) {
  int n = list.listCount();
  if (n <= 1) return;
  // Both arrays keep the items in slots 1 to n, hence the extra element and the +1 below.
  std::vector<std::string> texts(static_cast<std::size_t>(n) + 1);
  std::vector<std::int32_t> data(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i < n; ++i) {
    texts[static_cast<std::size_t>(i) + 1] = list.list(i);
    data[static_cast<std::size_t>(i) + 1] = list.itemData(i);
  }
  CommonSort::SortStringsWithCompanion(texts, data, n);
  list.clear();
  for (int i = 1; i <= n; ++i) {
    // The item data is set at the index the insert returns, so each number stays with its text.
    int at = list.addItem(texts[static_cast<std::size_t>(i)], i - 1);
    list.setItemData(at, data[static_cast<std::size_t>(i)]);
  }
}

// Both ends are included, and a last index past the end stops at the final text: first 1, last 2
// of a, b, c gives "b|c".
std::string JoinWithBars(const std::vector<std::string>& texts, int first, int last) {
  std::string out;
  for (int i = std::max(first, 0); i <= last && i < static_cast<int>(texts.size()); ++i) {
    if (i > first) out += "|";
    out += texts[static_cast<std::size_t>(i)];
  }
  return out;
}

// Roots go in without indentation and their branches start at depth 1. The list keeps only the
// texts, with no link back to the nodes.
void FillListFromTreeView(ui::TreeView& tree, ui::ListControl& list) {
  list.clear();
  for (ui::TreeView::Node* root : tree.roots()) {
    list.addItem(root->text);
    AddBranch(*root, 1, list);
  }
}

// ---- tree expansion ------------------------------------------------------------------------------

void SetTreeNodeExpandedRecursive(bool expanded, ui::TreeView& tree, int nodeIndex) {
  ui::TreeView::Node* node = tree.node(nodeIndex);
  if (node) ExpandBranch(expanded, tree, *node);
}

// Does nothing when no node is selected.
void SetSelectedTreeNodeExpanded(bool expanded, ui::TreeView& tree) {
  if (ui::TreeView::Node* node = tree.selected()) ExpandBranch(expanded, tree, *node);
}

void SetAllTreeNodesExpanded(bool expanded, ui::TreeView& tree) {
  std::vector<ui::TreeView::Node*> roots = tree.roots();
  for (ui::TreeView::Node* root : roots) ExpandBranch(expanded, tree, *root);
}

}  // namespace CommonControls
