// The relief valve's and the check valve's rows of the global junction edit grid, their pop-up
// lines and listing columns.
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctReliefValve.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Checks how relief valve (type 21) and check valve (type 10) junctions appear in the edit grid,
// in pop-up text and in the listing columns, and whether a grid copy carries their settings
// across. A test takes a junction from the fixture, sets members through its typed object, then
// fills the shared grid or asks for text and compares the result. Grid rows are looked up by
// number or label, and -1 means that the row is absent. The tests that call FillJctTypeGrid more
// than once empty the grid in between, so a lookup can't find a row of an earlier fill.
class ReliefCheckGridTest : public GridFixture {};

// Matches only at the start of a line: "Base Area" finds "Base Area= Upstream Pipe Area" but not a
// line with those words further in. An empty list gives false, so a negative check also passes
// when there are no lines at all.
bool Has(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

TEST_F(ReliefCheckGridTest, FillThenCopyGivesTheSameValve) {
  for (std::int16_t type : {21, 10}) {
    SCOPED_TRACE(type);
    CJctCommon& sourceJct = Real(type, 1);
    // The loss settings shared by both valves go in through this base reference; the branch below
    // adds the members that only one of the two types has.
    auto& s = Type<CJctLossValve>(sourceJct);
    s.LossType = 1;
    s.SetLossValueUser(0.8f);
    s.RestrictedArea = 2.0f;
    s.RestrictedAreaUnits = "inches2";
    s.SetBaseAreaType(3);
    s.SetBaseAreaUnits("inches");
    s.SetBaseAreaValue(4.0f);
    s.OptimizeLevel = 2;
    s.Constraints.AddConstraint("A");
    if (type == 21) {
      auto& r = Type<CJctReliefValve>(sourceJct);
      r.ValveType = 2;
      r.CrackPressure = 50.0f;
      r.CrackPressureUnits = "psid";
      r.BackPressure = 14.7f;
      r.BackPressureUnits = "psia";
    } else {
      auto& c = Type<CJctCheckValve>(sourceJct);
      c.DeltaPressure = 0.5f;
      c.DeltaPressureUnits = "psid";
    }
    CJctCommon& targetJct = Real(type, 2);
    EXPECT_FALSE(CopyAll(sourceJct, targetJct));
    // Comparing the built records covers each field they hold in one step, so a field the copy
    // drops shows up here without a check of its own.
    EXPECT_EQ(targetJct.SpecificJunctionType()->BuildJctTypeData(false), s.BuildJctTypeData(false));
  }
}

TEST_F(ReliefCheckGridTest, ExitReliefValveShowsOneElevation) {
  // Type 1 has separate inlet and outlet rows, while type 2, the valve at an exit, must have
  // neither. The plain "Elevation" lookup succeeds for both, so it doesn't tell the two apart.
  for (std::int16_t valveType : {1, 2}) {
    CJctCommon& jct = Real(21, 1);
    jct.SetElevationUnits("feet");
    Type<CJctReliefValve>(jct).ValveType = valveType;
    jct.FillEditGrid(grid);
    EXPECT_EQ(JctGridRows::FindLabelRow(grid, "Outlet Elevation") >= 0, valveType == 1) << valveType;
    EXPECT_EQ(JctGridRows::FindLabelRow(grid, "Inlet Elevation") >= 0, valveType == 1) << valveType;
    EXPECT_EQ(JctGridRows::FindLabelRow(grid, "Elevation") >= 0, true) << valveType;
  }
}

TEST_F(ReliefCheckGridTest, RowsShownByTheValvesSettings) {
  CJctCommon& relief = Real(21, 1);
  auto& r = Type<CJctReliefValve>(relief);
  r.BackPressureUnits = "psia";
  // The condition is set on purpose: a relief valve still gets no row 101, whereas the check valve
  // below shows "Failed Closed" there for the same value.
  relief.SetSpecialCondition(1);
  r.FillJctTypeGrid(grid, relief);
  EXPECT_EQ(ValueOf(106), "Relief Valve (Internal)");
  EXPECT_EQ(RowOf(107), -1);
  EXPECT_EQ(RowOf(108), -1);
  EXPECT_EQ(RowOf(101), -1);
  EXPECT_EQ(ValueOf(102), "Cv = 0");

  grid.setRows(0);
  // Loss type 5 turns row 102 from a single value into a curve description, whose text takes its
  // unit from PressureUnits.
  r.LossType = 5;
  r.PressureUnits = "psid";
  r.FlowUnits = "gal/min";
  r.FillJctTypeGrid(grid, relief);
  EXPECT_EQ(ValueOf(102), "Cv vs. Delta Head (psid)");
  EXPECT_EQ(ValueOf(105), "X-Y Interpolated");

  CJctCommon& check = Real(10, 2);
  auto& c = Type<CJctCheckValve>(check);
  check.SetSpecialCondition(1);
  // Row 111 is missing only for level 0; the levels 2, 3 and 5 all bring it in.
  for (std::int16_t level : {0, 2, 3, 5}) {
    grid.setRows(0);
    c.OptimizeLevel = level;
    c.FillJctTypeGrid(grid, check);
    EXPECT_EQ(ValueOf(101), "Failed Closed");
    EXPECT_EQ(RowOf(111) >= 0, level != 0) << level;
  }
  // Reads the grid left by the last pass, level 5. The reopening pressure was given no units in
  // this test.
  EXPECT_EQ(ValueOf(112), "Unspecified");
}

TEST_F(ReliefCheckGridTest, PopUpsOfShortAndFullForms) {
  CJctCommon& relief = Real(21, 1);
  auto& r = Type<CJctReliefValve>(relief);
  relief.SetSpecialCondition(0);
  // Form 0 is the short one and leaves out settings still at their defaults; form 2 lists them,
  // with "None" or "Unspecified" as the value.
  const std::vector<std::string> brief = r.FillJctTypePopUp(0, relief);
  EXPECT_FALSE(Has(brief, "Special Condition"));
  EXPECT_FALSE(Has(brief, "Base Area"));
  EXPECT_FALSE(Has(brief, "Restricted Area"));
  const std::vector<std::string> full = r.FillJctTypePopUp(2, relief);
  EXPECT_TRUE(Has(full, "Special Condition: None"));
  EXPECT_TRUE(Has(full, "Base Area= Upstream Pipe Area"));
  EXPECT_TRUE(Has(full, "Restricted Area= Unspecified"));

  r.ValveType = 2;
  r.CrackPressure = 50.0f;
  r.CrackPressureUnits = "psid";
  r.BackPressure = 14.7f;
  r.BackPressureUnits = "psia";
  // The whole list is compared, so the order of the lines and the exact spelling of their labels
  // count as well.
  EXPECT_EQ(r.FillJctTypePopUp(0, relief),
            (std::vector<std::string>{"Valve Type: Relief Valve (At Exit)", "Cracking Pressure= 50 psid",
                                      "Back Presure= 14.7 psia", "Cv= 0", "Optimization Level= None",
                                      "# Constraints= 0"}));
  // Valve type 3 has no text. The pop-up drops the line, but the listing must still return one
  // empty cell to fill its column.
  r.ValveType = 3;
  EXPECT_FALSE(Has(r.FillJctTypePopUp(0, relief), "Valve Type"));
  EXPECT_EQ(Cells(relief, 106), std::vector<std::string>{""});

  CJctCommon& check = Real(10, 2);
  // Even a condition that is set stays out of the check valve's short form.
  check.SetSpecialCondition(1);
  const std::vector<std::string> checkLines = Type<CJctCheckValve>(check).FillJctTypePopUp(0, check);
  EXPECT_FALSE(Has(checkLines, "Special Condition"));
  EXPECT_TRUE(Has(checkLines, "Delta Pressure to Re-Open= Unspecified"));
}

TEST_F(ReliefCheckGridTest, ListingColumnsAndDefaults) {
  CJctCommon& check = Real(10, 1);
  auto& c = Type<CJctCheckValve>(check);
  // Entry 0 of the list is a placeholder, so the five defaults start at 2; the valve's own six
  // columns follow them, 101 and 106 first.
  c.SetMDDefaults({0, 2, 9, 5, 6, 3}, 5, 0);
  std::vector<std::int16_t> chosen;
  for (std::int16_t i = 1; i <= c.NumMDParams(); ++i) chosen.push_back(c.MDParam(i));
  EXPECT_EQ(chosen, (std::vector<std::int16_t>{2, 9, 5, 6, 3, 101, 106, 102, 103, 104, 105}));

  // The constants column is five cells wide: three constants fill 1, 2, 3 and the rest are "0".
  // With fit type 2 the same five cells hold a text instead.
  c.LossType = 2;
  c.SetNumCurveFitConsts(3);
  for (std::int16_t i = 0; i < 3; ++i) c.SetCurveFitConstant(i, static_cast<float>(i + 1));
  EXPECT_EQ(Cells(check, 105), (std::vector<std::string>{"1", "2", "3", "0", "0"}));
  c.CurveFitType = 2;
  EXPECT_EQ(Cells(check, 105), std::vector<std::string>(5, "XY-Data"));
  EXPECT_EQ(Headers(check, 112), (std::vector<std::string>{"Reopening Delta\nPressure", "Reopening Delta\nPressure Units"}));
  // The cost-database column holds a cell, so the columns after it keep their headers.
  EXPECT_EQ(Cells(check, 111).size(), 1u);
}

}  // namespace
