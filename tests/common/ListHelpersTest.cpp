// Helpers of list boxes, combo boxes, tree views and tabs: finding, selecting, selection state,
// filling and tree expansion, scripted on a small form.
#include <gtest/gtest.h>

#include "common/CommonControls.h"
#include "model/COMMON_Model.h"
#include "platform/ui/Harness.h"

namespace {

namespace CC = CommonControls;

// Scripted form with one control per list kind the helpers accept, plus a text box that is not a
// list. The captions of TAB_Main carry padding and ampersands on purpose, because the caption
// search is judged by how it treats both.
class ListForm : public ui::Form {
 public:
  ui::ComboBox CBO_Material{*this, "CBO_Material"};
  ui::ListBox LST_Single{*this, "LST_Single"};
  ui::ListBox LST_Multi{*this, "LST_Multi"};
  ui::TreeView TVW_Scenarios{*this, "TVW_Scenarios"};
  ui::TabStrip TAB_Strip{*this, "TAB_Strip"};
  ui::TabbedDialog TAB_Main{*this, "TAB_Main", {"  &General  ", "Pipe &Sizes", "Sizes"}};
  ui::TextBox TXT_Other{*this, "TXT_Other"};
  int clicks = 0;
  explicit ListForm(ui::Backend& b) : Form(b, "ListForm", "Lists") {
    // Several rows can be selected at once only with this setting. LST_Single keeps its default
    // and stands for the single-select branch of the helpers.
    LST_Multi.multiSelect = ui::MultiSelect::Simple;
    // Counts each Click, including those raised when code rather than a user changes the current
    // item.
    CBO_Material.Click = [this] { ++clicks; };
  }
};

class ListHelpersTest : public ::testing::Test {
 protected:
  // Item values start at 10, so a value can't be mistaken for an index: the third item has index 2
  // and value 12. The list is cleared first, so a test may refill the same control.
  void Fill(ui::ListControl& list, const std::vector<std::string>& items) {
    list.clear();
    std::int32_t data = 10;
    for (const auto& item : items) list.setItemData(list.addItem(item), data++);
  }
  std::vector<std::string> Items(const ui::ListControl& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
  }
  // The form is built on the harness, so h must be declared before f. Members are then destroyed
  // in reverse order and the form goes first.
  ui::test::Harness h;
  ListForm f{h};
};

TEST_F(ListHelpersTest, FindingByTextContainsAndScheduleWords) {
  // Order matters here: "Carbon Steel" stands before "Steel", and "XXS" before "XS/80", so a
  // search that takes the first loose match returns the wrong index.
  Fill(f.CBO_Material, {"Carbon Steel", "Steel", "Sch 40", "XXS", "XS/80", "PVC"});
  struct Case {
    const char* text;
    bool contains, schedule;
    int expected;
  } cases[] = {
      {"  Steel ", false, false, 1},  // trimmed, exact before contains
      {"eel", true, false, 0},
      {"eel", false, false, -1},
      {"steel", false, false, -1},    // case matters
      {"XS", false, true, 4},         // begins with XS; XXS is neither
      {"XXS", false, true, 3},
      {"STD", false, true, -1},
      {"XS/80 extra", false, false, -1},
      {"Sch", false, true, -1},       // not a schedule word
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Indices count from 0, and -1 means no match. "eel" gives 0 with contains set, since "Carbon
    // Steel" is the first item holding it, and -1 without.
    EXPECT_EQ(CC::FindComboItem(f.CBO_Material, c.text, c.contains, c.schedule), c.expected);
  }
  // Value 12 is 10 + 2, so it belongs to the item at index 2.
  EXPECT_EQ(CC::FindComboIndexByItemData(f.CBO_Material, 12), 2);
  EXPECT_EQ(CC::FindListIndexByItemData(f.CBO_Material, 99), -1);
  EXPECT_TRUE(CC::ListContainsText(f.CBO_Material, "PVC"));
  // A control that isn't a list must give false rather than fail.
  EXPECT_FALSE(CC::ListContainsText(f.TXT_Other, "PVC"));
  EXPECT_TRUE(CC::ListBoxHasItem(f.CBO_Material, "Sch 40"));
}

TEST_F(ListHelpersTest, SelectingByTextRestoresTheFormerItemWhenNothingIsFound) {
  Fill(f.CBO_Material, {"Steel", "Copper", "PVC"});
  EXPECT_TRUE(CC::SelectComboItemByText(f.CBO_Material, "Copper"));
  EXPECT_EQ(f.CBO_Material.listIndex(), 1);
  EXPECT_EQ(CC::GetComboSelectedItemData(f.CBO_Material), 11);
  // The last argument clears the selection before the search. "Glass" isn't there, so index 1 must
  // be put back instead of leaving nothing current.
  EXPECT_FALSE(CC::SelectComboItemByText(f.CBO_Material, "Glass", false, true));
  EXPECT_EQ(f.CBO_Material.listIndex(), 1);
  EXPECT_TRUE(CC::SelectComboItemByText(f.CBO_Material, "VC", true));
  EXPECT_EQ(f.CBO_Material.listIndex(), 2);
  // Clearing first forces the Click of an item that was current already.
  int before = f.clicks;
  EXPECT_TRUE(CC::SelectComboItemByText(f.CBO_Material, "PVC", false, true));
  // One Click comes from clearing the current item and one from selecting it again, hence two.
  EXPECT_EQ(f.clicks, before + 2);
  f.CBO_Material.clear();
  // With nothing current the result is 0, so a caller can't tell this from a current item whose
  // value is 0.
  EXPECT_EQ(CC::GetComboSelectedItemData(f.CBO_Material), 0);
}

TEST_F(ListHelpersTest, SelectionStateSavedComparedAndCollected) {
  ui::ListBox& multi = f.LST_Multi;
  Fill(multi, {"P1", "P2", "P3", "P4"});
  // Starts at -1 so that the 0 expected below proves the helper wrote it.
  int count = -1;
  std::vector<bool> flags;
  CC::SaveListSelection(multi, count, flags);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(CC::IsListSelectionEmpty(multi));
  // An item is addressed either by text, with value 0, or by value, with empty text. Value 13 is
  // 10 + 3, so the next call picks "P4".
  CC::SetListItemSelected(multi, "P2", 0, true);
  CC::SetListItemSelected(multi, "", 13, true);  // by item value
  EXPECT_EQ(CC::CountListSelected(multi), 2);
  EXPECT_TRUE(CC::IsListItemSelected(multi, 13, ""));
  EXPECT_FALSE(CC::IsListItemSelected(multi, 0, "P1"));
  EXPECT_EQ(CC::GetFirstSelectedListIndex(multi), 1);
  // The saved state still holds no selection, while "P2" and "P4" are selected now.
  EXPECT_TRUE(CC::HasListSelectionChanged(multi, count, flags));
  CC::SaveListSelection(multi, count, flags);
  EXPECT_FALSE(CC::HasListSelectionChanged(multi, count, flags));
  // The saved set is P2 and P4 and the new one P1 and P4. Both count two, so the comparison has to
  // look at the flags and not at the count alone.
  CC::SetListItemSelected(multi, "P2", 0, false);
  CC::SetListItemSelected(multi, "P1", 0, true);
  EXPECT_TRUE(CC::HasListSelectionChanged(multi, count, flags));  // same count, other items

  bool mark = true;
  std::vector<std::int32_t> values;
  // With mark set, the values of unselected items come back negated: P2 and P3 give -11 and -12.
  // Item values must therefore be positive for the sign to mean anything.
  CC::GetListItemDataArray(multi, values, mark);
  EXPECT_EQ(values, (std::vector<std::int32_t>{10, -11, -12, 13}));
  EXPECT_TRUE(mark);

  ui::ListBox& single = f.LST_Single;
  Fill(single, {"A", "B"});
  single.setListIndex(1);
  EXPECT_EQ(CC::CountListSelected(single), 1);
  // mark is both input and output, so it is set again before each call.
  mark = true;
  CC::GetListItemDataArray(single, values, mark);
  // For a single-select list the helper turns mark off and returns plain values: 10 stays positive
  // although "A" is not selected. Callers must check mark before reading signs.
  EXPECT_FALSE(mark);
  EXPECT_EQ(values, (std::vector<std::int32_t>{10, 11}));
  single.clear();
  mark = true;
  CC::GetListItemDataArray(single, values, mark);
  EXPECT_TRUE(values.empty());
  // An empty list leaves mark alone even though it is single-select, unlike the filled one above.
  EXPECT_TRUE(mark);
}

TEST_F(ListHelpersTest, SelectionModesAndRemovalOfUnselected) {
  ui::ListBox& multi = f.LST_Multi;
  Fill(multi, {"P1", "P2", "P3", "P4"});
  // Mode -1 selects every row.
  CC::SetListSelection(-1, multi, true);
  EXPECT_EQ(CC::CountListSelected(multi), 4);
  CC::SetListItemSelected(multi, "P3", 0, false);
  // Mode 1 inverts. P1, P2 and P4 were selected, so only P3 is afterwards.
  CC::SetListSelection(1, multi, true);
  EXPECT_EQ(CC::CountListSelected(multi), 1);
  EXPECT_TRUE(multi.selected(2));
  CC::SetListSelection(7, multi, true);  // unknown mode
  EXPECT_EQ(CC::CountListSelected(multi), 1);
  EXPECT_TRUE(multi.visible());

  std::vector<std::int32_t> values{0, 10, 0, 13, 99};
  // Neither 0 nor 99 is the value of an item here, so both are passed over. The final false keeps
  // the earlier selection: P1 and P4 join P3.
  CC::SelectListItemsByItemData(multi, values, 4, false);
  EXPECT_TRUE(multi.selected(0));
  EXPECT_TRUE(multi.selected(3));
  // Only P2 is unselected, so it alone goes and the order of the others is kept.
  CC::RemoveUnselectedListItems(multi);
  EXPECT_EQ(Items(multi), (std::vector<std::string>{"P1", "P3", "P4"}));

  CC::SelectAllListItems(f.LST_Single, true);  // single-select: nothing
  EXPECT_EQ(CC::CountListSelected(f.LST_Single), 0);

  multi.style = ui::ListStyle::CheckBoxes;
  multi.setListIndex(1);
  CC::SetListSelection(0, multi, true);
  // With check boxes the current row is separate from the ticks, so mode 0 has to reset it as
  // well.
  EXPECT_EQ(multi.listIndex(), -1);
  EXPECT_FALSE(CC::IsAnyListItemSelected(multi));
}

TEST_F(ListHelpersTest, FillingCombosAndLists) {
  // Both bounds are included, so 0 to 7 makes eight items. The prefix is joined with a space and
  // the first item becomes current.
  CC::FillComboWithNumbers(f.CBO_Material, 0, 7, 1, "Level");
  EXPECT_EQ(f.CBO_Material.listCount(), 8);
  EXPECT_EQ(f.CBO_Material.list(7), "Level 7");
  EXPECT_EQ(f.CBO_Material.listIndex(), 0);
  // A negative step counts down: 10, 7, 4, 1. The eight former items are replaced, not added to.
  CC::FillComboWithNumbers(f.CBO_Material, 10, 1, -3);
  EXPECT_EQ(Items(f.CBO_Material), (std::vector<std::string>{"10", "7", "4", "1"}));
  CC::FillComboWithNumbers(f.CBO_Material, 1, 5, 0);  // no step: an empty combo, nothing current
  EXPECT_EQ(f.CBO_Material.listCount(), 0);

  // With the last argument true blank lines are kept, and the final line break yields one more
  // empty item.
  CC::FillListWithLines(f.LST_Single, "One\r\n\r\n  \r\nTwo\r\n", true);
  EXPECT_EQ(Items(f.LST_Single), (std::vector<std::string>{"One", "", "  ", "Two", ""}));
  f.LST_Single.clear();
  // With false, lines that are empty or hold only spaces are dropped.
  CC::FillListWithLines(f.LST_Single, "One\r\n\r\n  \r\nTwo\r\n", false);
  EXPECT_EQ(Items(f.LST_Single), (std::vector<std::string>{"One", "Two"}));

  Fill(f.LST_Single, {"b", "C", "a"});
  // Sorting goes by character code, so "C" comes before "a". Item values travel with their texts:
  // "C" was filled second and still has 11.
  CC::SortListBoxItems(f.LST_Single);
  EXPECT_EQ(Items(f.LST_Single), (std::vector<std::string>{"C", "a", "b"}));
  EXPECT_EQ(f.LST_Single.itemData(0), 11);
  EXPECT_EQ(f.LST_Single.itemData(1), 12);

  // Slot 0 lies outside the first range asked for, so "x" must not show up. Both bounds are
  // included, a reversed range gives "", and an end past the array is cut to its last slot.
  std::vector<std::string> texts{"x", "a", "b", "c"};
  EXPECT_EQ(CC::JoinWithBars(texts, 1, 3), "a|b|c");
  EXPECT_EQ(CC::JoinWithBars(texts, 2, 2), "b");
  EXPECT_EQ(CC::JoinWithBars(texts, 3, 1), "");
  EXPECT_EQ(CC::JoinWithBars(texts, 2, 9), "b|c");
}

TEST_F(ListHelpersTest, TreeFillSelectAndExpand) {
  ui::TreeView& t = f.TVW_Scenarios;
  t.add("", ui::NodeRelation::Last, "Base", "Base Scenario");
  t.add("Base", ui::NodeRelation::Child, "S1", "Child 1");
  t.add("S1", ui::NodeRelation::Child, "S1a", "Grandchild");
  t.add("Base", ui::NodeRelation::Child, "S2", "Child 2");
  t.add("", ui::NodeRelation::Last, "Other", "Other Root");
  // Nodes are listed parent before children, indented five spaces per level, so the grandchild at
  // level two gets ten.
  CC::FillListFromTreeView(t, f.LST_Single);
  EXPECT_EQ(Items(f.LST_Single), (std::vector<std::string>{"Base Scenario", "     Child 1", "          Grandchild",
                                                           "     Child 2", "Other Root"}));
  // Node indices count from 1 in the order of adding, which makes "S2" the fourth although it is
  // listed after the grandchild.
  EXPECT_EQ(CC::FindTreeNodeIndexByKey(t, "S2"), 4);
  EXPECT_EQ(CC::FindTreeNodeIndexByKey(t, "S9"), -1);

  CC::SelectTreeNodeByKey(t, "S1");
  EXPECT_EQ(t.selected(), t.node("S1"));
  // Selecting expands the node and what lies below it, but leaves its parent "Base" as it was.
  EXPECT_TRUE(t.node("S1")->expanded);
  EXPECT_TRUE(t.node("S1a")->expanded);
  EXPECT_FALSE(t.node("Base")->expanded);
  // No node has either key, so the earlier selection must survive both calls.
  CC::SelectTreeNodeByKey(t, "Nowhere");
  CC::SelectTreeNodeByKey(t, "None");
  EXPECT_EQ(t.selected(), t.node("S1"));

  CC::SetAllTreeNodesExpanded(true, t);
  for (int i = 1; i <= t.count(); ++i) EXPECT_TRUE(t.node(i)->expanded);
  // Index 1 is "Base". Its whole branch collapses down to the grandchild, while the second root
  // stays expanded.
  CC::SetTreeNodeExpandedRecursive(false, t, 1);
  EXPECT_FALSE(t.node("S1a")->expanded);
  EXPECT_FALSE(t.node("Base")->expanded);
  EXPECT_TRUE(t.node("Other")->expanded);
  CC::SetTreeNodeExpandedRecursive(true, t, 42);  // no such node
}

TEST_F(ListHelpersTest, TabsByKeyAndCaption) {
  f.TAB_Strip.add("pipes", "Pipes");
  f.TAB_Strip.add("jcts", "Junctions");
  // Strip tabs count from 1, so 0 is the answer for a missing key.
  EXPECT_EQ(CC::FindTabIndexByKey(f.TAB_Strip, "jcts"), 2);
  EXPECT_EQ(CC::FindTabIndexByKey(f.TAB_Strip, "none"), 0);
  CC::RemoveTabByKey(f.TAB_Strip, "pipes");
  // The key is gone by now, so the second removal must leave "jcts" alone. The ASSERT then stops
  // the test before tab(1) is read from an empty strip.
  CC::RemoveTabByKey(f.TAB_Strip, "pipes");
  ASSERT_EQ(f.TAB_Strip.count(), 1);
  EXPECT_EQ(f.TAB_Strip.tab(1).key, "jcts");

  // Captions of the tabbed dialog count from 0, with -1 for no match. Padding is trimmed on both
  // sides and the ampersand is removed from the caption.
  EXPECT_EQ(CC::FindTabIndexByCaption(f.TAB_Main, " General "), 0);
  // Only the caption loses its ampersand, not the text searched for, so this fails unless the last
  // argument asks to keep it.
  EXPECT_EQ(CC::FindTabIndexByCaption(f.TAB_Main, "Pipe &Sizes"), -1);
  EXPECT_EQ(CC::FindTabIndexByCaption(f.TAB_Main, "Pipe &Sizes", false, true), 1);
  // An exact caption wins over an earlier one that only contains the text.
  EXPECT_EQ(CC::FindTabIndexByCaption(f.TAB_Main, "Sizes", true), 2);
  EXPECT_EQ(CC::FindTabIndexByCaption(f.TAB_Main, "Siz", true), 1);
  EXPECT_EQ(CC::FindTabIndexByCaption(f.TAB_Main, "Siz", false), -1);
}

}  // namespace
