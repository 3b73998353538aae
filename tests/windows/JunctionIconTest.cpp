// Junction icons on the road a user takes: a junction dropped on the Workspace, its window opened
// by a double click, another icon variant chosen with "Change Icon..." (or the choice cancelled),
// the Workspace drawing the chosen variant, and the model saved and opened again; the Arrange
// menu's turns of a dropped junction's icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/BranchForm.h"
#include "workspace/IconForm.h"
#include "workspace/JctIconPictures.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

using ui::test::User;

namespace {

class JunctionIconTest : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    if (HasFatalFailure()) return;
    COMPDATA::LoadToolboxPrefDefaults();
    COMPDATA::WorkspacePrefs.IconSource = 0;
  }
  // The names of the pictures drawn on the Workspace.
  std::vector<std::string> DrawnPictures() const {
    std::vector<std::string> names;
    for (const ui::DrawOp& op : ws->PIC_Workspace.canvas.persistent().ops())
      if (op.kind == ui::DrawOp::Picture) names.push_back(op.text);
    return names;
  }
  static std::string Picture(std::int32_t key) { return WORKMOD::JctIconPicture(key); }
};

TEST_F(JunctionIconTest, ChosenVariantIsDrawnSavedAndOpenedAgain) {
  Drop(1, 1200, 1200);
  ASSERT_EQ(GLOBAL::NumJcts, 1);
  EXPECT_EQ(GLOBAL::JctList[1]->IconIndex, 8);  // the branch tool's icon
  EXPECT_EQ(DrawnPictures(), std::vector<std::string>{Picture(1080)});

  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    EXPECT_EQ(f.IMG_Icon.tag, "1080");
    u.selectTab(f.TAB_Specs, 2);
    // Cancelled: the window keeps its icon.
    h.onModal<IconForm>([&](IconForm& c, User& cu) {
      EXPECT_EQ(c.caption(), "Change Icon");
      EXPECT_EQ(c.LBL_JunctionType.caption(), "Branch");
      EXPECT_EQ(c.BTN_AppDefaults.caption(), "Rurevuv &Default");
      EXPECT_EQ(c.IconCount(), WORKMOD::JctIconVariantCount(1));
      // The junction's own variant is selected and previewed.
      EXPECT_EQ(c.GRD_Icon.row(), 0);
      EXPECT_EQ(c.GRD_Icon.col(), 7);
      EXPECT_EQ(c.IMG_Icon.picture, Picture(1080));
      cu.clickCell(c.GRD_Icon, 1, 0);  // variant 11: the second row's first
      EXPECT_EQ(c.IconChoice, 1110);
      cu.click(c.BTN_Cancel);
    });
    u.click(f.BTN_ChangeIcon);
    EXPECT_EQ(f.IMG_Icon.tag, "1080");
    // Variant 2 chosen.
    h.onModal<IconForm>([&](IconForm& c, User& cu) {
      cu.clickCell(c.GRD_Icon, 0, 1);
      EXPECT_EQ(c.IconChoice, 1020);
      EXPECT_EQ(c.IMG_Icon.picture, Picture(1020));
      cu.click(c.BTN_OK);
    });
    u.click(f.BTN_ChangeIcon);
    EXPECT_EQ(f.IMG_Icon.tag, "1020");
    EXPECT_EQ(f.IMG_Icon.picture, Picture(1020));
    u.click(f.BTN_OK);
  });
  h.router().dblClick(ws->PIC_Workspace, 1200, 1200);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::JctList[1]->IconIndex, 2);
  EXPECT_EQ(DrawnPictures(), std::vector<std::string>{Picture(1020)});

  const std::filesystem::path file = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "icon variant.qrl";
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  main->Dispatch(1005);
  ASSERT_TRUE(std::filesystem::exists(file));
  main->Dispatch(1001);
  ASSERT_EQ(GLOBAL::NumJcts, 0);
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumJcts, 1);
  EXPECT_EQ(GLOBAL::JctList[1]->IconIndex, 2);
  EXPECT_EQ(DrawnPictures(), std::vector<std::string>{Picture(1020)});
}

// Arrange > Rotate Right and Left turn the icons of junctions dropped on the Workspace: a valve
// through all four quarter turns, a reservoir (drawn upright only) stays upright.
TEST_F(JunctionIconTest, ArrangeTurnsTheIconsOfDroppedJunctions) {
  Drop(8, 1200, 1200);
  Drop(2, 3600, 1200);
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  CJctCommon& valve = *GLOBAL::JctList[1];
  CJctCommon& tank = *GLOBAL::JctList[2];
  valve.Selected = tank.Selected = true;
  WORKMOD::SelectAllShownObjects();
  ASSERT_EQ(GLOBAL::NumSelectedJcts, 2);
  main->Dispatch(1603);  // rotate right
  EXPECT_EQ(valve.IconRotation, 1);
  EXPECT_EQ(tank.IconRotation, 0);
  main->Dispatch(1604);  // rotate left, twice
  main->Dispatch(1604);
  EXPECT_EQ(valve.IconRotation, 3);
  EXPECT_EQ(tank.IconRotation, 0);
  const std::vector<std::string> drawn = DrawnPictures();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), Picture(Junction::GetJctIconKey(8, valve.IconIndex, 3, "s"))), drawn.end());
}

}  // namespace
