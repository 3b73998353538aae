// The branch's rows of the global junction edit grid, pop-up lines and listing columns.
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctBranch.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Checks how a branch shows itself in the edit grid and how ticked grid rows are copied from one
// branch to another. Rows are addressed by number: 102 is the imposed flow, 104 the loss factors
// per pipe, 109 and 110 the two transient tables. The copy test ticks rows, runs CopyDataFromGrid
// and then looks at which tables arrived in the target.
class BranchGridTest : public GridFixture {};

TEST_F(BranchGridTest, RowsPopUpAndCells) {
  CJctCommon& jct = Real(1, 1);
  auto& b = Type<CJctBranch>(jct);
  jct.SetSpecialCondition(0);
  EXPECT_EQ(b.FillJctTypePopUp(0, jct), std::vector<std::string>{"Optimization Level= None"});
  EXPECT_EQ(b.NumJctTypePopUpLines, 1);
  b.SetBoundaryFlow(10.0f);
  b.BoundaryFlowUnits = "gal/min";
  b.BoundaryTemperature = 80.0f;
  b.BoundaryTemperatureUnits = "deg. F";
  b.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(102), "10 gal/min");
  EXPECT_EQ(ValueOf(103), "None");
  EXPECT_EQ(ValueOf(101), "None");
  EXPECT_EQ(Cells(jct, 102), (std::vector<std::string>{"10", "gal/min"}));
  jct.AddPipe(-4, false, true);
  b.SetK_In(1, 0.5f);
  b.SetK_Out(1, 1.0f);
  const std::vector<std::string> cells = Cells(jct, 104);
  ASSERT_EQ(cells.size(), 25u);
  // The cell shows the pipe number without its sign, then the loss factor in and the one out.
  EXPECT_EQ(cells[0], "(P4) 0.5, 1");
  EXPECT_EQ(Headers(jct, 106).size(), 26u);
}

struct BranchTableCase {
  const char* name;
  const char* targetUnits;
  bool tickFlow;
  const char* secondTableUnits;
  bool result;
  bool firstCopied;
  bool secondCopied;
};

// A table is taken if its unit equals the target's flow unit or is a percentage. With row 102
// ticked the target first changes from lbm/sec to gal/min, so both gal/min tables fit; unticked it
// stays at lbm/sec and both are refused. CopyDataFromGrid returns true when a table was refused.
TEST_F(BranchGridTest, TablesAreCheckedAgainstTheFlowUnitsAfterTheCopy) {
  const BranchTableCase cases[] = {
      {"flow row ticked with the table", "lbm/sec", true, "gal/min", false, true, true},
      {"flow row not ticked", "lbm/sec", false, "gal/min", true, false, false},
      {"target without units takes the first table's", "None", false, "gal/min", false, true, true},
      {"second table refused, first kept", "gal/min", false, "ft3/sec", true, true, false},
      {"percent always accepted", "lbm/sec", false, "Percent", true, false, true},
  };
  for (const BranchTableCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the junctions of the previous case but keeps the uncounted slot 0.
    GLOBAL::JctList.resize(1);
    CJctCommon& sourceJct = Real(1, 1);
    auto& s = Type<CJctBranch>(sourceJct);
    s.BoundaryFlowUnits = "gal/min";
    s.SetBoundaryFlow(5.0f);
    for (std::int16_t k = 0; k <= 1; ++k) {
      s.AddTransientData(k, 0.0f, 1.0f);
      s.AddTransientData(k, 9.0f, 2.0f);
    }
    s.TransientData(0)->SetYUnits(1, "gal/min");
    s.TransientData(1)->SetYUnits(1, c.secondTableUnits);
    CJctCommon& targetJct = Real(1, 3);
    auto& t = Type<CJctBranch>(targetJct);
    t.BoundaryFlowUnits = c.targetUnits;
    if (c.tickFlow) {
      TickedOnly({102, 109, 110});
    } else {
      TickedOnly({109, 110});
    }
    EXPECT_EQ(targetJct.CopyDataFromGrid(sourceJct, grid), c.result);
    EXPECT_EQ(JctGridRows::TableVaries(t, 0), c.firstCopied);
    EXPECT_EQ(JctGridRows::TableVaries(t, 1), c.secondCopied);
  }
}

}  // namespace
