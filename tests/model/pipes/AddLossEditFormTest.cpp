// The fittings library editor over the shipped database: read-only items, a new user item with a
// new type, its change and deletion, each written to the local user database at once.
#include "model/pipes/CAddLoss.h"
#include "model/pipes/windows/AddLossEditForm.h"
#include "tests/model/LibraryWindowFixture.h"

namespace {

using ui::test::StartsWith;

// Drives the fittings editor with simulated clicks and typing, then compares what the window shows
// with the in-memory list in COMPDATA::AddLossMgr and, where items are written, the text of the
// local user database. List indexes tie these together: a tree node carries its item's index as
// its tag, and the window reports the same index as its selection. Message expectations are
// registered before the click that raises the message.
class AddLossEditFormTest : public LibraryWindowTest {
 protected:
  // The tree node of an item by its tag (the list index), or nullptr.
  static ui::TreeView::Node* ItemNode(AddLossEditForm& f, std::int32_t listIndex) {
    // Nodes count from 1. Type and subtype nodes sit in the same tree, so items are told apart by
    // tag, not position.
    for (int i = 1; i <= f.TVW_AddLosses.count(); ++i) {
      ui::TreeView::Node* n = f.TVW_AddLosses.node(i);
      if (n->tag == std::to_string(listIndex)) return n;
    }
    return nullptr;
  }
  // Returns the item records of the losses section in file order, or an empty list if the section
  // is absent or holds none.
  std::vector<std::string> LocalLossLines() {
    std::vector<std::string> items;
    const auto lines = ReadLines(LocalUserDatabase());
    bool inSection = false;
    for (const auto& line : lines) {
      // Headers are tested first, so one is never collected, and the next header ends the section.
      // The "Number=" line and blank or single-space lines are not records.
      if (!line.empty() && line[0] == '[') inSection = line == "[ADDITIONAL LOSSES]";
      else if (inSection && line.rfind("Number=", 0) != 0 && line != " " && !line.empty()) items.push_back(line);
    }
    return items;
  }
};

TEST_F(AddLossEditFormTest, ShippedItemsAreShownReadOnly) {
  AddLossEditForm f(h);
  f.show();
  ASSERT_NE(f.TVW_AddLosses.node("C1"), nullptr);
  EXPECT_EQ(f.TVW_AddLosses.node("C1")->text, "Elbow/Bend");
  const std::int32_t elbow = COMPDATA::AddLossMgr->GetAddLossIndex(100001);
  ui::TreeView::Node* node = ItemNode(f, elbow);
  ASSERT_NE(node, nullptr);
  // Type "Standard Elbow", subtype "Threaded", item under the subtype.
  EXPECT_EQ(node->parent->text, "Threaded");
  EXPECT_EQ(node->parent->parent->text, "Standard Elbow");
  h.user().clickNode(f.TVW_AddLosses, node->key);
  EXPECT_EQ(f.ItemIndex(), elbow);
  EXPECT_TRUE(f.LBL_ReadOnly.visible());
  EXPECT_FALSE(f.BTN_Edit.enabled());
  EXPECT_FALSE(f.BTN_Delete.enabled());
  EXPECT_EQ(f.CMB_Source.text(), "Crane");
  EXPECT_EQ(f.CMB_LossModel.text(), "K / fT (Crane)");
  // The loss is a multiple of fT: with fT = 0.019, K = 30 * 0.019 = 0.57.
  EXPECT_EQ(f.TXT_LossValue.text(), "30");
  EXPECT_EQ(f.TXT_GeometryValue.text(), "90");
  EXPECT_EQ(f.LBL_DBDescription.caption(), "VUD DEFAULT INTERNAL DATABASE");
  f.unload();
}

TEST_F(AddLossEditFormTest, NewItemIsWrittenEditedAndDeletedInTheLocalDatabase) {
  AddLossEditForm f(h);
  f.show();
  ui::test::User& u = h.user();
  const std::int32_t before = COMPDATA::AddLossMgr->count();

  // Cancel Edit on a new item leaves nothing behind.
  u.click(f.BTN_New);
  EXPECT_FALSE(f.BTN_Close.enabled());
  u.click(f.BTN_CancelEdit);
  // Index 0 means no item is selected, as the list counts from 1.
  EXPECT_EQ(f.ItemIndex(), 0);
  EXPECT_EQ(COMPDATA::AddLossMgr->count(), before);

  u.click(f.BTN_New);
  EXPECT_EQ(f.CMB_Source.text(), "User Defined");
  u.select(f.CMB_Category, "Valve");
  u.type(f.CMB_Type, "Pinch Valve");
  u.type(f.TXT_LossValue, "-1");
  h.expectMessage(StartsWith("The loss cannot be less than zero."), ui::MsgOK);
  u.click(f.BTN_Accept);
  EXPECT_EQ(COMPDATA::AddLossMgr->count(), before);
  EXPECT_TRUE(f.BTN_Accept.enabled());  // still editing
  u.type(f.TXT_LossValue, "2.5");
  u.type(f.TXT_Reference, "Vendor sheet");
  u.click(f.BTN_Accept);
  ASSERT_EQ(COMPDATA::AddLossMgr->count(), before + 1);
  // The new item is appended to a list counted from 1, so its index equals the new count.
  const std::int32_t mine = before + 1;
  const CAddLoss& item = *COMPDATA::AddLossMgr->AddLossItem(mine);
  EXPECT_EQ(item.Category, 2);
  // Integer division leaves the leading digit of a six-digit ID, which matches the category:
  // 2xxxxx / 100000 = 2.
  EXPECT_EQ(item.ID / 100000, 2);
  EXPECT_EQ(item.DBSourceNum, 2);
  // Comparing the whole list also proves that no other record was written to the user's file.
  EXPECT_EQ(LocalLossLines(), std::vector<std::string>{item.BuildData()});
  EXPECT_EQ(item.BuildData(), "1," + std::to_string(item.ID) + ",0,2,Pinch Valve,None,0,0,,Vendor sheet,1,2.5");
  // Shown read-only under a new type node, editable.
  ui::TreeView::Node* node = ItemNode(f, mine);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->parent->text, "Pinch Valve");
  EXPECT_EQ(f.ItemIndex(), mine);
  EXPECT_FALSE(f.LBL_ReadOnly.visible());
  ASSERT_TRUE(f.BTN_Edit.enabled());

  u.click(f.BTN_Edit);
  u.type(f.TXT_LossValue, "3");
  u.click(f.BTN_Accept);
  EXPECT_EQ(COMPDATA::AddLossMgr->AddLossItem(mine)->LossValue, 3.0f);
  EXPECT_EQ(LocalLossLines(), std::vector<std::string>{COMPDATA::AddLossMgr->AddLossItem(mine)->BuildData()});

  // Delete asks; No keeps it, Yes removes it from the file and the library.
  h.expectMessage(StartsWith("Are you sure you want to delete this fitting/loss?"), ui::MsgNo);
  u.click(f.BTN_Delete);
  EXPECT_EQ(h.log().back().detail, "Delete Fitting/Loss");
  EXPECT_EQ(COMPDATA::AddLossMgr->count(), before + 1);
  h.expectMessage(StartsWith("Are you sure you want to delete this fitting/loss?"), ui::MsgYes);
  u.click(f.BTN_Delete);
  EXPECT_EQ(COMPDATA::AddLossMgr->count(), before);
  EXPECT_TRUE(LocalLossLines().empty());
  EXPECT_EQ(f.ItemIndex(), 0);
  h.verifyAllConsumed();
  f.unload();
}

TEST_F(AddLossEditFormTest, NewFlangeIsWrittenWithConstantZeroLoss) {
  AddLossEditForm f(h);
  f.show();
  ui::test::User& u = h.user();
  u.click(f.BTN_New);
  // Typed before the category changes, because choosing Flange hides the box; the leftover 7 must
  // not reach the record.
  u.type(f.TXT_LossValue, "7");
  u.select(f.CMB_Category, "Flange");
  EXPECT_FALSE(f.TXT_LossValue.visible());
  u.type(f.CMB_Type, "Slip-On");
  u.click(f.BTN_Accept);
  const auto lines = LocalLossLines();
  ASSERT_EQ(lines.size(), 1u);
  // The 7 here is the category field, not the typed loss; the loss is the final 0.
  EXPECT_NE(lines[0].find(",7,Slip-On,None,0,0,,,1,0"), std::string::npos) << lines[0];
  f.unload();
}

}  // namespace
