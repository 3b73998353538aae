// The dead end's and the volume balance's rows of the global junction edit grid.
#include "model/junctions/CJctDeadEnd.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Checks which rows types 11 and 19 put in the edit grid, and that a ticked optimization row
// carries its flag to another junction.
class DeadEndGridTest : public GridFixture {};

TEST_F(DeadEndGridTest, OneElevationAndTheDeadEndsOptimizationLevel) {
  for (std::int16_t type : {11, 19}) {
    SCOPED_TRACE(type);
    CJctCommon& jct = Real(type, type);
    grid.setRows(0);
    jct.FillEditGrid(grid);
    EXPECT_EQ(JctGridRows::FindLabelRow(grid, "Outlet Elevation"), -1);
    EXPECT_GE(JctGridRows::FindLabelRow(grid, "Elevation"), 0);
    EXPECT_EQ(RowOf(102) >= 0, type == 11);
  }

  CJctCommon& source = Real(11, 1);
  CJctCommon& target = Real(11, 2);
  source.SpecificJunctionType()->SetOptimizeFlag(3);
  source.FillEditGrid(grid);
  EXPECT_EQ(ValueOf(102), "Cost in Objective");
  // TickedOnly rebuilds the grid with the placeholder text "value", so the 3 expected below has to
  // come from the source junction.
  TickedOnly({102});
  target.CopyDataFromGrid(source, grid);
  EXPECT_EQ(target.SpecificJunctionType()->OptimizeFlag(), 3);
}

}  // namespace
