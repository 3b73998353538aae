// The orifice's rows of the global junction edit grid, pop-up lines and listing columns.
#include "common/COMMON.h"
#include "model/junctions/CJctOrifice.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// An orifice's settings are written to the global edit grid, the pop-up lines and the listing
// cells, and carried to a second orifice through ticked rows. The copy tests compare the target
// with the source or with the values a single row must set, and the display test fills the
// fixture's shared grid twice with different loss types.
class OrificeGridTest : public GridFixture {};

bool HasLine(const std::vector<std::string>& lines, const std::string& start) {
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test: "K= " finds "K= 0.5" but not a line with "K= " further in.
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

TEST_F(OrificeGridTest, FillThenCopyGivesTheSameOrifice) {
  CJctCommon& sourceJct = Real(12, 1);
  auto& s = Type<CJctOrifice>(sourceJct);
  s.OrificeType = 1;
  s.R_D = 0.1f;
  s.SetFlowAreaType(1);
  s.SetFlowArea(2.0f);
  s.SetFlowAreaUnits("inches");
  s.RestrictedArea = 3.0f;
  s.RestrictedAreaUnits = "inches2";
  s.SetExitType(-1);
  s.BackPressure = 15.0f;
  s.BackPressureUnits = "psia";
  s.SetOptimizeFlag(2);
  s.AddConstraint("S");
  CJctCommon& targetJct = Real(12, 2);
  EXPECT_FALSE(CopyAll(sourceJct, targetJct));
  EXPECT_EQ(Type<CJctOrifice>(targetJct).BuildJctTypeData(false), s.BuildJctTypeData(false));
}

TEST_F(OrificeGridTest, OrificeTypeRowSetsAConstantLoss) {
  CJctCommon& sourceJct = Real(12, 1);
  Type<CJctOrifice>(sourceJct).OrificeType = 0;
  CJctCommon& targetJct = Real(12, 2);
  auto& t = Type<CJctOrifice>(targetJct);
  // The target starts with another orifice type and another loss type, so both checks below can
  // pass only if the one ticked row changes both.
  t.OrificeType = 2;
  t.SetLossType(3);
  TickedOnly({106});
  targetJct.CopyDataFromGrid(sourceJct, grid);
  EXPECT_EQ(t.OrificeType, 0);
  EXPECT_EQ(t.LossType(), 1);
}

TEST_F(OrificeGridTest, RowsLinesAndCells) {
  CJctCommon& jct = Real(12, 1);
  auto& o = Type<CJctOrifice>(jct);
  o.OrificeType = 2;
  o.SetLossType(1);
  o.SetLossValueUser(-1.0f);
  o.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(106), "User Specified");
  EXPECT_EQ(RowOf(102), -1);
  EXPECT_EQ(ValueOf(116), "Unspecified");
  EXPECT_EQ(Cells(jct, 106), std::vector<std::string>{"Custom"});
  const std::vector<std::string> brief = o.FillJctTypePopUp(0, jct);
  EXPECT_FALSE(HasLine(brief, "K= "));
  EXPECT_FALSE(HasLine(brief, "Exit Pressure/HGL= "));
  EXPECT_TRUE(HasLine(o.FillJctTypePopUp(2, jct), "Exit Pressure/HGL= Unspecified"));

  // Without emptying the grid, the rows of the first fill would still be there for ValueOf to
  // find.
  grid.setRows(0);
  o.SetLossType(2);
  o.NumCurveFitConsts = 2;
  o.SetCurveFitConstant(0, 0.5f);
  o.SetCurveFitConstant(1, 1.25f);
  // With a decimal comma the constants are joined by colons, so 0.5 and 1.25 read "0,5:1,25". Row
  // and pop-up line stop at NumCurveFitConsts, here 2, while the listing has a cell for all five
  // constants.
  COMMON::SetRegionalSettings(",", ".");
  o.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(105), "0,5:1,25");
  EXPECT_TRUE(HasLine(o.FillJctTypePopUp(0, jct), "Constants= 0,5:1,25"));
  EXPECT_EQ(Cells(jct, 105), (std::vector<std::string>{"0,5", "1,25", "0", "0", "0"}));
}

}  // namespace
