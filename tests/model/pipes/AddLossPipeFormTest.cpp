// The pipe fittings window over the shipped library: a loss string loaded into the grids, the
// area-change list and the additional K; quantities edited as a user does; the string and total
// handed back on OK; Cancel reported.
#include <cmath>
#include <string>

#include "model/pipes/CAddLoss.h"
#include "model/pipes/windows/AddLossPipeForm.h"
#include "model/pipes/windows/FittingPictures.h"
#include "platform/ui/Drawing.h"
#include "tests/model/LibraryWindowFixture.h"

namespace {

using ui::test::StartsWith;
using ui::test::User;

class AddLossPipeFormTest : public LibraryWindowTest {
 protected:
  void SetUp() override {
    LibraryWindowTest::SetUp();
    elbow_ = COMPDATA::AddLossMgr->GetAddLossIndex(100001);
    ASSERT_GT(elbow_, 0);
  }
  // The grid row of a library item.
  static int RowOf(ui::FlexGrid& g, std::int32_t listIndex) {
    for (int r = 1; r < g.rows(); ++r) {
      if (ui::ToText(g.rowData(r)) == "i" + std::to_string(listIndex)) return r;
    }
    return -1;
  }
  void Open(AddLossPipeForm& f, const std::string& lossString) {
    f.load();
    f.PipeDiameter = 2.0f / 12.0f;  // fT of a 2 in pipe: 0.019
    f.LossDataString = lossString;
    f.SetInitialInfo();
    f.show();
  }
  std::int32_t elbow_ = 0;
};

TEST_F(AddLossPipeFormTest, LossStringIsShownAndBuiltBack) {
  AddLossPipeForm f(h);
  // The 150000 item is not in the library: it is dropped.
  Open(f, "100001:2 150000:1 2:1:30:0.5 800:1:1.5:-1");
  ui::FlexGrid& bends = f.GRD_AddLoss(1);
  const int row = RowOf(bends, elbow_);
  ASSERT_GT(row, 0);
  // Standard elbow K = 30 fT = 0.57; two of them 1.14.
  EXPECT_EQ(bends.textMatrix(row, 1), "2");
  EXPECT_EQ(bends.textMatrix(row, 2), "1.14");
  EXPECT_EQ(f.LBL_TotalK(1).caption(), "1.14");
  EXPECT_EQ(f.TXT_AdditionalLoss.text(), "1.50");
  ASSERT_EQ(f.LST_PipeLosses.listCount(), 1);
  const std::string entry = f.LST_PipeLosses.list(0);
  EXPECT_EQ(entry.rfind("Expansion to Pipe Area, Angle=30 deg., AR=0.50\t", 0), 0u) << entry;
  const float areaK = std::stof(entry.substr(entry.find('\t') + 1));
  EXPECT_NEAR(std::stof(f.LBL_TotalLossFactor.caption()), 1.14f + 1.5f + areaK, 0.006f);
  EXPECT_EQ(f.BuildLossDataString(), "100001:2 2:1:30:0.50 800:1:1.5:-1");
  // The summary lists the bend group and the area change group.
  EXPECT_EQ(f.LST_Summary.list(0), "ELBOW/BEND");
  EXPECT_EQ(f.LST_Summary.list(1).rfind("    ", 0), 0u);
  // A double-clicked line opens its category's tab: the elbow the bends, the area change its own,
  // a blank line the summary.
  const std::vector<std::pair<std::string, int>> lines = {{"    ", 1}, {"    Expansion", 5}, {"", 0}};
  for (const auto& [start, tab] : lines) {
    int at = -1;
    for (int i = f.LST_Summary.listCount() - 1; i >= 0; --i)
      if (f.LST_Summary.list(i).rfind(start, 0) == 0 && (start.empty() ? f.LST_Summary.list(i).empty() : true)) at = i;
    ASSERT_GE(at, 0) << start;
    f.TAB_Losses.setTab(0);
    ui::test::User& u = h.user();
    u.select(f.LST_Summary, at);
    u.dblClick(f.LST_Summary);
    EXPECT_EQ(f.TAB_Losses.tab(), tab) << start;
  }
  f.unload();
}

TEST_F(AddLossPipeFormTest, QuantitiesAreRoundedCheckedAndRemoved) {
  AddLossPipeForm f(h);
  Open(f, "");
  User& u = h.user();
  ui::FlexGrid& bends = f.GRD_AddLoss(1);
  const int row = RowOf(bends, elbow_);
  u.selectTab(f.TAB_Losses, 1);
  EXPECT_TRUE(u.editCell(bends, row, 1, "2.6"));
  EXPECT_EQ(bends.textMatrix(row, 1), "3");
  EXPECT_EQ(bends.textMatrix(row, 2), "1.71");
  EXPECT_EQ(f.BuildLossDataString(), "100001:3");
  struct Refusal {
    const char* text;
    const char* message;
  };
  for (const Refusal& r : {Refusal{"abc", "Only real numbers are allowed for the quantity."},
                           Refusal{"-1", "The quantity cannot be negative."}}) {
    h.expectMessage(StartsWith(r.message), ui::MsgOK);
    EXPECT_FALSE(u.editCell(bends, row, 1, r.text));
    bends.cancelEdit();
  }
  EXPECT_EQ(bends.textMatrix(row, 1), "3");
  EXPECT_TRUE(u.editCell(bends, row, 1, ""));
  EXPECT_EQ(bends.textMatrix(row, 1), "");
  EXPECT_EQ(f.BuildLossDataString(), "");
  EXPECT_EQ(f.LBL_TotalLossFactor.caption(), "0.00");
  h.verifyAllConsumed();
  f.unload();
}

TEST_F(AddLossPipeFormTest, AreaChangesAddedTwiceAndOKHandsBackTheString) {
  AddLossPipeForm f(h);
  f.load();
  f.PipeDiameter = 2.0f / 12.0f;
  f.SetInitialInfo();
  h.onModal<AddLossPipeForm>([](AddLossPipeForm& f, User& u) {
    u.selectTab(f.TAB_Losses, 5);
    u.click(f.OPT_AreaChangeType3);
    u.select(f.CMB_AreaChangeAreaRatio, "2.00");
    u.click(f.BTN_AddLoss);
    u.click(f.BTN_AddLoss);
    EXPECT_EQ(f.LST_PipeLosses.listCount(), 2);
    u.select(f.LST_PipeLosses, 1);
    u.type(f.TXT_EditQuant, "150");
    EXPECT_EQ(f.TXT_EditQuant.text(), "99");
    u.selectTab(f.TAB_Losses, 0);
    u.type(f.TXT_AdditionalLoss, "0");  // no additional-K entry
    u.click(f.BTN_OK);
  });
  f.show(ui::Modal);
  EXPECT_FALSE(f.Cancelled);
  EXPECT_EQ(f.BuildLossDataString(), "3:1:180:2.00 3:99:180:2.00");
  EXPECT_EQ(f.TAB_Losses.tab(), 0);

  h.onModal<AddLossPipeForm>([](AddLossPipeForm& f, User& u) { u.close(f); });
  f.show(ui::Modal);
  EXPECT_TRUE(f.Cancelled);
  h.verifyAllConsumed();
  f.unload();
}

// Choosing an item shows the picture of its kind; a double click on the picture gives the item's
// literature reference. Area changes show the picture of the chosen kind and its own reference.
TEST_F(AddLossPipeFormTest, ItemPicturesAndTheirReferences) {
  // The third digit of the ID picks the picture; other components go by ID range.
  struct Case {
    int category;
    std::int32_t id;
    int picture;
  };
  const Case cases[] = {{FittingPictures::kBends, 100001, 1}, {FittingPictures::kBends, 101001, 2},
                        {FittingPictures::kBends, 109001, 3}, {FittingPictures::kValves, 207001, 8},
                        {FittingPictures::kEntrances, 5, 1},  {FittingPictures::kValves, 42, 1},
                        {FittingPictures::kOthers, 600006, 1},
                        {FittingPictures::kOthers, 600007, 2}, {FittingPictures::kOthers, 600024, 4},
                        {FittingPictures::kOthers, 601050, 5}, {FittingPictures::kOthers, 603002, 8},
                        {FittingPictures::kOthers, 604000, 4}, {7, 700001, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(FittingPictures::PictureNumber(c.category, c.id), c.picture) << c.category << " " << c.id;
  EXPECT_EQ(FittingPictures::PictureName(FittingPictures::kBends, 4), "");
  EXPECT_EQ(FittingPictures::ReferenceText(4, "x"), "");

  AddLossPipeForm f(h);
  Open(f, "100001:1");
  User& u = h.user();
  u.selectTab(f.TAB_Losses, 1);
  ui::FlexGrid& bends = f.GRD_AddLoss(1);
  const int row = RowOf(bends, elbow_);
  ASSERT_GT(row, 0);
  EXPECT_FALSE(f.IMG_Component(1).visible());
  u.clickCell(bends, row, 1);
  ASSERT_TRUE(f.IMG_Component(1).visible());
  EXPECT_EQ(f.IMG_Component(1).picture, "fitting-1-1");
  ASSERT_NE(ui::PictureRegistry::instance().find("fitting-1-1"), nullptr);
  const CAddLoss* elbow = COMPDATA::AddLossMgr->AddLossItem(elbow_);
  ASSERT_NE(elbow, nullptr);
  h.expectMessage(StartsWith("Crane Technical Paper No. 410, Page "), ui::MsgOK);
  u.dblClick(f.IMG_Component(1));

  u.selectTab(f.TAB_Losses, 5);
  EXPECT_EQ(f.IMG_AreaChange.picture, "fitting-area-1");
  u.click(f.OPT_AreaChangeType2);
  EXPECT_EQ(f.IMG_AreaChange.picture, "fitting-area-2");
  h.expectMessage("I.E. Idelchik, Handbook of Hydraulic Resistance, 3rd Ed., Page 208, CRC Press, Boca Raton, FL, USA, 1994",
                  ui::MsgOK);
  u.dblClick(f.IMG_AreaChange);
  u.click(f.OPT_Shape1);
  h.expectMessage("Crane Technical Paper No. 410, Page A-26, Crane Co., Joliet, IL, USA, 1991", ui::MsgOK);
  u.dblClick(f.IMG_AreaChange);
  h.verifyAllConsumed();
  f.unload();
}

}  // namespace
