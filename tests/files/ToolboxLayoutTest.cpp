// The Workspace toolbox layout against hand-computed places.
#include <gtest/gtest.h>

#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "tests/support/ProjectFixture.h"

namespace {

class ToolboxLayoutTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    COMPDATA::LoadToolboxPrefDefaults();
  }
  void TearDown() override {
    COMPDATA::LoadToolboxPrefDefaults();
    ProjectFixture::TearDown();
  }
};

TEST_F(ToolboxLayoutTest, ToolsFillTwoColumnsRowByRow) {
  COMPDATA::JctIconSettings[1].ShowShortcutButton = 0;
  COMPDATA::JctIconSettings[17].IconRotation = 2;
  const IOFILES::ToolboxLayout l = IOFILES::ArrangeWorkspaceToolbox(480, 15, 15, 30, 345, 360);
  // a = 30 - 15; b = (480 + 30 - 15) - 15; first row 2*480 + 4*15.
  EXPECT_EQ(l.LeftColumn, 15);
  EXPECT_EQ(l.RightColumn, 480);
  EXPECT_FALSE(l.ShortcutShown);
  EXPECT_EQ(l.SelectionTop, 30);
  EXPECT_EQ(l.PipeTop, 30);
  EXPECT_EQ(l.ZoomTop, 30 + 360 - 15);
  EXPECT_EQ(l.AnnotationTop, l.ZoomTop);
  struct Case {
    int code;
    double left, top;
  } cases[] = {
      {1, 15, 1020},             // Branch, place 1
      {2, 480, 1020},            // Reservoir, place 2: the same row
      {3, 15, 1020 + 465},       // place 3 starts the second row (S - py lower)
      {17, 15, 1020 + 9 * 465},  // Pump, place 19
  };
  for (const Case& c : cases) {
    const IOFILES::ToolboxImage& image = l.Junctions[static_cast<std::size_t>(c.code)];
    EXPECT_TRUE(image.Visible) << c.code;
    EXPECT_EQ(image.Left, c.left) << c.code;
    EXPECT_EQ(image.Top, c.top) << c.code;
    EXPECT_EQ(image.Width, 480) << c.code;
  }
  EXPECT_EQ(l.Junctions[17].Icon, 14);
  EXPECT_EQ(l.Junctions[17].IconRotation, 2);
  EXPECT_FALSE(l.Junctions[22].Visible);  // no tool
}

TEST_F(ToolboxLayoutTest, ShortcutButtonMovesEverythingDownAndHalvesRoundToEven) {
  COMPDATA::JctIconSettings[1].ShowShortcutButton = -1;
  COMPDATA::JctIconSettings[5].Position = -1;  // Area Change in the not-used list
  const IOFILES::ToolboxLayout l = IOFILES::ArrangeWorkspaceToolbox(240.25, 15, 15, 30, 345, 360);
  EXPECT_TRUE(l.ShortcutShown);
  EXPECT_EQ(l.SelectionTop, 30 + 30 + 345 - 15);
  EXPECT_EQ(l.ZoomTop, 390 + 360 - 15);
  // b = round(240.25 + 30 - 15) - 15 = 255 - 15; first row round(540.5) = 540 (to even), then
  // round(540 + 375).
  EXPECT_EQ(l.RightColumn, 240);
  EXPECT_EQ(l.Junctions[1].Top, 915);
  EXPECT_FALSE(l.Junctions[5].Visible);
  EXPECT_DOUBLE_EQ(l.Junctions[3].Top, 915 + 225.25);
}

}  // namespace
