// Arrange > Pipe Segments on the Workspace: Add, Remove All and the toolbar's Add/Remove Segment
// bend and straighten the selected pipes.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/COMPDATA.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "tests/support/WorkspaceFixture.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

constexpr int kAddBend = 1670, kRemoveAllBends = 1671, kAddOrRemoveBend = 1673;
using BendPath = std::vector<std::pair<float, float>>;

class PipeSegmentsTest : public WorkspaceFixture {
 public:
  // One pipe between two valves whose centres lie on the medium grid (480), with every midpoint
  // used below on the grid too; a second, short pipe on from the second valve.
  void BuildPipes() {
    Drop(8, 960, 960);
    Drop(8, 4800, 2880);
    Drop(8, 6720, 2880);
    DrawPipe(960, 960, 4800, 2880);
    DrawPipe(4800, 2880, 6720, 2880);
    ASSERT_EQ(GLOBAL::NumPipes, 2);
    ASSERT_EQ(PathOf(1), (BendPath{{960, 960}, {4800, 2880}}));
    GLOBAL::DataSaved = true;
  }
  static BendPath PathOf(std::int16_t pipe) {
    const CPipe& p = *GLOBAL::PipeList[static_cast<std::size_t>(pipe)];
    BendPath out;
    for (std::int16_t v = 1; v <= p.NumVerticies(); ++v) out.emplace_back(p.Xwksp(v), p.Ywksp(v));
    return out;
  }
  // An edit to undo, which a change of bends drops.
  void LeaveUndoData() {
    ws->UndoFlag = 7;
    WORKMOD::UpdateEditMenus();
    ASSERT_TRUE(PRIMARY::IsToolEnabled(1101));
  }
};

TEST_F(PipeSegmentsTest, BendsAreAddedAtMidpointsAndRemovedDownToTheEnds) {
  BuildPipes();
  WORKMOD::SelectSingleObject(-1);
  struct Step {
    int tool;
    BendPath path;
  };
  const Step steps[] = {
      {kAddOrRemoveBend, {{960, 960}, {2880, 1920}, {4800, 2880}}},                // a straight pipe is bent in the middle
      {kAddBend, {{960, 960}, {1920, 1440}, {2880, 1920}, {4800, 2880}}},          // Add bends its first segment
      {kAddOrRemoveBend, {{960, 960}, {4800, 2880}}},                              // a bent pipe is straightened
      {kRemoveAllBends, {{960, 960}, {4800, 2880}}},                                // nothing left to remove
      {kAddBend, {{960, 960}, {2880, 1920}, {4800, 2880}}},
      {kRemoveAllBends, {{960, 960}, {4800, 2880}}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tool);
    const bool changes = PathOf(1) != s.path;
    LeaveUndoData();
    GLOBAL::DataSaved = true;
    main->Dispatch(s.tool);
    EXPECT_EQ(PathOf(1), s.path);
    EXPECT_EQ(PathOf(2).size(), 2u);  // not selected
    // A change cannot be undone and leaves the model unsaved; no change touches neither.
    EXPECT_EQ(PRIMARY::IsToolEnabled(1101), !changes);
    EXPECT_EQ(GLOBAL::DataSaved, !changes);
    // The one selected pipe shows its handles, on its new vertices.
    if (changes) {
      EXPECT_EQ(WORKMOD::HandlesPipe(), 1);
    }
  }
}

TEST_F(PipeSegmentsTest, AddOrRemoveActsOnEachSelectedPipeByItsOwnState) {
  BuildPipes();
  WORKMOD::SelectSingleObject(-1);
  main->Dispatch(kAddBend);
  WORKMOD::AddPipeToSelection(2);
  main->Dispatch(kAddOrRemoveBend);
  EXPECT_EQ(PathOf(1), (BendPath{{960, 960}, {4800, 2880}}));
  EXPECT_EQ(PathOf(2), (BendPath{{4800, 2880}, {5760, 2880}, {6720, 2880}}));
}

TEST_F(PipeSegmentsTest, OrthogonalDrawingRefusesWithABeep) {
  BuildPipes();
  WORKMOD::SelectSingleObject(-1);
  COMPDATA::WorkspacePrefs.OrthogonalGridOnly = -1;
  LeaveUndoData();
  for (int tool : {kAddBend, kAddOrRemoveBend, kRemoveAllBends}) {
    SCOPED_TRACE(tool);
    const std::size_t logged = h.log().size();
    main->Dispatch(tool);
    ASSERT_GT(h.log().size(), logged);
    EXPECT_EQ(h.log()[logged].kind, "beep");
    EXPECT_EQ(PathOf(1).size(), 2u);
    EXPECT_TRUE(GLOBAL::DataSaved);
    EXPECT_TRUE(PRIMARY::IsToolEnabled(1101));
  }
}

}  // namespace
