// The junction windows' "Show Graph..." beside a transient table: the rows of numbers of the
// table go to the quick graph, titled by the junction and with the table's column headings on
// its axes; an empty table shows nothing.
#include <gtest/gtest.h>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/windows/QuickGraphForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/BranchForm.h"
#include "windows/junctions/JctTransientPage.h"

using ui::test::User;

namespace {

class TransientTableGraphTest : public WorkspaceFixture {};

TEST_F(TransientTableGraphTest, ShowGraphPlotsTheRowsOfNumbersOfTheTable) {
  Drop(1, 1000, 1000);
  ASSERT_EQ(GLOBAL::NumJcts, 1);
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    JctTransientPage& t = f.Transient;
    // Nothing to draw yet: no graph comes up.
    u.click(t.Transients[0]->BTN_ShowGraph);
    ui::FlexGrid& g = t.Transients[0]->GRD_TransientData;
    const char* rows[][2] = {{"0", "5"}, {"10", "7.5"}, {"20", "6"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 2; ++c) ASSERT_TRUE(u.editCell(g, r + 1, c + 1, rows[r][c]));
    h.onModal<QuickGraphForm>([&](QuickGraphForm& q, User& qu) {
      const ui::GraphModel& m = q.GRA_Curve.model;
      EXPECT_EQ(m.title, "Junction J1 Transient Data");
      EXPECT_EQ(m.bottomTitle, CommonStrings::JoinLinesWithSpaces(g.textMatrix(0, 1)));
      EXPECT_EQ(m.leftTitle, CommonStrings::JoinLinesWithSpaces(g.textMatrix(0, 2)));
      EXPECT_EQ(m.bottomTitle.find('\n'), std::string::npos);
      ASSERT_EQ(m.series.size(), 1u);
      ASSERT_EQ(m.series[0].points.size(), 3u);
      const double expected[][2] = {{0, 5}, {10, 7.5}, {20, 6}};
      for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(m.series[0].points[i].notDrawn);
        EXPECT_DOUBLE_EQ(m.series[0].points[i].x, expected[i][0]);
        EXPECT_DOUBLE_EQ(m.series[0].points[i].y, expected[i][1]);
      }
      qu.click(q.BTN_Close);
    });
    u.click(t.Transients[0]->BTN_ShowGraph);
    u.click(f.BTN_Cancel);
  });
  h.router().dblClick(ws->PIC_Workspace, 1000, 1000);
  h.verifyAllConsumed();
}

}  // namespace
