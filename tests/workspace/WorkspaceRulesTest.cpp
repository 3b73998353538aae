// The Workspace's rules on their own: grid snapping, the pipe hit test, the selection lists, the
// pipe-count checks and placement of junction property windows, and the sorted object lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "tests/app/ExampleModelBuilder.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

class WorkspaceRulesTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    GLOBAL::PipeList.resize(1);
    GLOBAL::JctList.resize(1);
    saved = COMPDATA::WorkspacePrefs;
  }
  void TearDown() override {
    COMPDATA::WorkspacePrefs = saved;
    WORKMOD::ClearSelection(true);
    ProjectFixture::TearDown();
  }
  // A pipe through the given points.
  static CPipe& AddPipe(std::int16_t number, std::vector<std::pair<float, float>> points) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    CPipe& p = *GLOBAL::PipeList.back();
    p.PipeIndex = GLOBAL::NumPipes;
    p.UpdateTagOnly(number);
    for (const auto& [x, y] : points) p.AddVertex(0, x, y, 0.0f);
    return p;
  }
  static CJctCommon& AddJct(std::int16_t number, std::int16_t type) {
    return example_models::AddJunction(number, type, "J" + std::to_string(number));
  }
  WorkspacePrefsData saved;
};

TEST_F(WorkspaceRulesTest, SnappingFollowsTheGridSizeAndTheSwitches) {
  WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  const float far = WORKMOD::MaxWorkspaceExtent();
  struct Case {
    std::int16_t gridSize;
    bool gridOn, orthogonal;
    float value, offset, x, y;
  };
  const Case cases[] = {
      {0, true, false, 1234, 0, 1234, 1234},        // no grid: unchanged
      {1, true, false, 60, 0, 60, 60},              // snaps to 0, becomes half a spacing
      {1, true, false, 180, 0, 240, 240},           // a half goes to the even multiple
      {2, true, false, 1000, 0, 960, 960},
      {2, true, false, 1000, 240, 1200, 1200},      // an icon corner: its centre on the grid
      {2, false, true, 1000, 0, 960, 1000},         // orthogonal drawing snaps x only
      {2, false, false, 1000, 0, 1000, 1000},
      {2, true, false, far + 300, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    w.GridSize = c.gridSize;
    w.SnapToGrid = c.gridOn;
    w.OrthogonalGridOnly = c.orthogonal ? -1 : 0;
    if (c.value > far) {
      // Snapped onto or beyond the far edge, the value comes back by half a spacing.
      EXPECT_FLOAT_EQ(WORKMOD::SnapXToGrid(c.value), 547 * 480 - 240);
      continue;
    }
    EXPECT_FLOAT_EQ(WORKMOD::SnapXToGrid(c.value, c.offset), c.x);
    EXPECT_FLOAT_EQ(WORKMOD::SnapYToGrid(c.value, c.offset), c.y);
  }
  // Snapping switched on with no grid chosen takes the medium grid.
  w.GridSize = 0;
  WORKMOD::SetSnapToGrid(true);
  EXPECT_EQ(w.GridSize, 2);
  EXPECT_EQ(WORKMOD::GetGridSpacing(), 480);
}

TEST_F(WorkspaceRulesTest, PipeHitTestTakesTheHighestIndexWithinFourPixels) {
  ui::test::Harness h;
  WorkspaceForm w(h);
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  COMPDATA::WorkspacePrefs.OrthogonalGridOnly = 0;
  AddPipe(1, {{0, 1000}, {4000, 1000}});
  AddPipe(2, {{2000, 0}, {2000, 4000}});
  std::int16_t count = 0;
  EXPECT_EQ(w.FindPipeAtPoint(2000, 1000, count), 2);  // the crossing: the higher index
  EXPECT_EQ(count, 1);
  EXPECT_EQ(w.FindPipeAtPoint(1000, 1000 + 3 * 15, count), 1);
  EXPECT_EQ(w.FindPipeAtPoint(1000, 1000 + 4 * 15, count), 0);
  EXPECT_EQ(w.FindPipeAtPoint(4100, 1000, count), 0);  // beyond the end
  EXPECT_EQ(count, 2);
  GLOBAL::PipeList[2]->ShowOnWorkspace = 0;
  EXPECT_EQ(w.FindPipeAtPoint(2000, 1000, count), 1);
}

TEST_F(WorkspaceRulesTest, RemovingFromTheSelectionMovesTheLastEntryIn) {
  for (std::int16_t n = 1; n <= 3; ++n) AddJct(n, 1);
  WORKMOD::ClearSelection(true);
  for (std::int16_t j : {1, 2, 3}) WORKMOD::AddJctToSelection(j);
  WORKMOD::RemoveJctFromSelection(1);
  ASSERT_EQ(GLOBAL::NumSelectedJcts, 2);
  EXPECT_EQ(GLOBAL::SelectedJcts[1], 3);
  EXPECT_EQ(GLOBAL::SelectedJcts[2], 2);
  EXPECT_FALSE(GLOBAL::JctList[1]->Selected);
  // The saved selection comes back by number when its index now holds another junction.
  WORKMOD::ClearSelection();
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 0);
  std::swap(GLOBAL::JctList[2], GLOBAL::JctList[3]);
  WORKMOD::SwapSelection(true);
  ASSERT_EQ(GLOBAL::NumSelectedJcts, 2);
  EXPECT_TRUE(GLOBAL::JctList[2]->Selected);
  EXPECT_TRUE(GLOBAL::JctList[3]->Selected);
  EXPECT_FALSE(GLOBAL::JctList[1]->Selected);
}

TEST_F(WorkspaceRulesTest, PipeCountsDecideWhetherAJunctionWindowMayOpen) {
  ui::test::Harness h;
  WorkspaceForm w(h);
  CJctCommon& tee = AddJct(1, 7);
  CJctCommon& branch = AddJct(2, 1);
  CJctCommon& valve = AddJct(3, 8);
  EXPECT_EQ(WORKMOD::JctSpecFormRefusal(1), "Tees and Wyes require three connecting pipes before specifications can be performed.");
  EXPECT_EQ(WORKMOD::JctSpecFormRefusal(2), "");
  // Pipes on the junctions by their numbers, forced past the type's maximum.
  const auto connect = [](CJctCommon& jct, int count) {
    for (int n = 1; n <= count; ++n) jct.AddPipe(static_cast<std::int16_t>(n), false, true);
  };
  connect(branch, branch.MaxNumPipes() + 1);
  EXPECT_EQ(WORKMOD::JctSpecFormRefusal(2), "A maximum of " + std::to_string(branch.MaxNumPipes()) +
                                                " pipes may be connected to a Branch junction. Move unwanted pipes off of junction.");
  connect(tee, 4);
  EXPECT_EQ(WORKMOD::JctSpecFormRefusal(1), "A maximum of 3 pipes may be connected to Tee/Wye junction. Move unwanted pipes off of junction.");
  connect(valve, 2);
  EXPECT_EQ(WORKMOD::JctSpecFormRefusal(3), "");
  float width = 0, height = 0;
  WORKMOD::GetJctSpecFormSize(3, width, height);
  EXPECT_FLOAT_EQ(width, 12000);
  EXPECT_FLOAT_EQ(height, 8595);
}

TEST_F(WorkspaceRulesTest, JunctionWindowGoesAboveBelowOrBesideItsIcon) {
  struct Case {
    float cx, cy;
    float left, top;
  };
  // A 4000 x 3000 window, icon 480, screen 15360 x 11520.
  const Case cases[] = {
      {7000, 6000, 5000, 2520},    // room above
      {7000, 1000, 5000, 1480},    // near the top: below
      {14000, 6000, 9520, 4500},   // near the right edge: to the left of the icon
      {1000, 1000, 0, 1480},       // top left corner: below, at the left edge
  };
  for (const Case& c : cases) {
    float left = -1, top = -1;
    WORKMOD::PlaceBesideIcon(c.cx, c.cy, 480, 4000, 3000, 15360, 11520, left, top);
    EXPECT_FLOAT_EQ(left, c.left) << c.cx << "," << c.cy;
    EXPECT_FLOAT_EQ(top, c.top) << c.cx << "," << c.cy;
  }
}

TEST_F(WorkspaceRulesTest, SortedListsPickByKindAndSortByNumber) {
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  AddPipe(30, {{0, 0}, {100, 100}});
  AddPipe(10, {{0, 0}, {100, 100}});
  AddPipe(20, {{0, 0}, {100, 100}});
  GLOBAL::PipeList[1]->ShowOnWorkspace = 0;
  std::vector<std::int16_t> list;
  EXPECT_EQ(WORKMOD::GetSortedPipeList(0, list, true), 3);
  EXPECT_EQ(list, (std::vector<std::int16_t>{0, 2, 3, 1}));
  EXPECT_EQ(WORKMOD::GetSortedPipeList(5, list, false), 2);
  EXPECT_EQ(list, (std::vector<std::int16_t>{0, 2, 3}));
  // The selection keeps the order in which it was made.
  WORKMOD::ClearSelection(true);
  WORKMOD::AddPipeToSelection(3);
  WORKMOD::AddPipeToSelection(2);
  EXPECT_EQ(WORKMOD::GetSortedPipeList(1, list, false), 2);
  EXPECT_EQ(list, (std::vector<std::int16_t>{0, 3, 2}));
  EXPECT_EQ(WORKMOD::GetSortedPipeList(99, list, false), 0);
  EXPECT_TRUE(list.empty());
}

}  // namespace
