// The control valve's rows of the global junction edit grid, pop-up lines and listing columns.
#include <algorithm>

#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctControlValve.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

class ControlValveGridTest : public GridFixture {};

TEST_F(ControlValveGridTest, FillThenCopyGivesTheSameValve) {
  CJctCommon& sourceJct = Real(9, 1);
  auto& s = Type<CJctControlValve>(sourceJct);
  s.ValveType = 2;
  s.ControlType = 1;
  s.ControlValue = 12.0f;
  s.ControlUnits = "lbm/sec";
  s.AlwaysControl = false;
  s.UseDefaultFailureAction = false;
  s.FailureActionInlet = 1;
  s.LossType = 0;
  s.FullOpenLoss = 250.0f;
  s.AddOpenPct(0.0f, 0.0f, 0.0f);
  s.AddOpenPct(100.0f, 250.0f, 3.0f);
  s.OptimizeLevel = 3;
  s.Constraints.AddConstraint("P");
  s.AddTransientData(0, 0.0f, 12.0f);
  s.AddTransientData(0, 30.0f, 6.0f);
  // The table carries the same unit as ControlUnits. A table in another unit, unless it is
  // Percent, is refused by the copy, and CopyAll would then report an error.
  s.TransientData(0)->SetYUnits(1, "lbm/sec");
  s.ClearAllTransientData(1, false);
  s.TransientData(1)->SetYUnits(1, "lbm/sec");
  s.EditEvents().EventParameter[0] = 0;
  s.EditEvents().AbsoluteTime = 1;
  CJctCommon& targetJct = Real(9, 2);
  // The copy returns true when something was refused, so false is the good result. The first error
  // text is printed if that happens.
  EXPECT_FALSE(CopyAll(sourceJct, targetJct)) << targetJct.GetErrorArray(1);
  // Comparing the two records as text covers each field that BuildJctTypeData writes, so a field
  // the grid fails to carry over shows up without an assertion of its own.
  EXPECT_EQ(Type<CJctControlValve>(targetJct).BuildJctTypeData(false), s.BuildJctTypeData(false));
}

TEST_F(ControlValveGridTest, RowsShowTheControlSetting) {
  CJctCommon& jct = Real(9, 1);
  auto& v = Type<CJctControlValve>(jct);
  v.ValveType = 1;
  v.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(102), "Pressure Sustaining (PSV)");
  // No set point has been entered yet, so the row is absent rather than blank. RowOf gives -1 for
  // an id that the grid does not hold.
  EXPECT_EQ(RowOf(103), -1);
  EXPECT_EQ(ValueOf(104), "Default");

  // The grid is emptied before the second fill so that the lookups by id below cannot find rows
  // left by the first.
  grid.setRows(0);
  v.ValveType = 0;
  v.ControlValue = 50.0f;
  v.ControlUnits = "psig";
  // The flag runs opposite to its name: 0 means the set point is a stagnation value and 1 a static
  // one.
  v.Stagnation = 0;
  v.UseDefaultFailureAction = false;
  // For both actions 1 closes the valve and 0 opens it, which gives the mixed text expected in row
  // 104.
  v.FailureActionInlet = 1;
  v.FailureActionOutlet = 0;
  jct.SetSpecialCondition(2);
  v.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(103), "50 psig (stagnation)");
  EXPECT_EQ(grid.textMatrix(RowOf(104), 3), "Control Failure Action");
  EXPECT_EQ(ValueOf(104), "Close if insufficient upstream/Open if excessive downstream");
  EXPECT_EQ(ValueOf(105), "No Loss");
  EXPECT_EQ(ValueOf(101), "Fully Open - No Control");
}

TEST_F(ControlValveGridTest, DefaultFailureActionsFollowTheTargetsValveType) {
  CJctCommon& sourceJct = Real(9, 1);
  auto& s = Type<CJctControlValve>(sourceJct);
  // The source's 0 and 1 must not travel with the default flag. The target is of type 1, whose
  // defaults are 1 for the inlet and 0 for the outlet, and those are what it ends up with.
  s.UseDefaultFailureAction = true;
  s.FailureActionInlet = 0;
  s.FailureActionOutlet = 1;
  CJctCommon& targetJct = Real(9, 2);
  auto& t = Type<CJctControlValve>(targetJct);
  t.ValveType = 1;
  t.UseDefaultFailureAction = false;
  // Row 104 alone is ticked, so the target keeps its own valve type while taking over the failure
  // setting.
  TickedOnly({104});
  targetJct.CopyDataFromGrid(sourceJct, grid);
  EXPECT_EQ(t.FailureActionInlet, 1);
  EXPECT_EQ(t.FailureActionOutlet, 0);
}

struct ControlTableCase {
  const char* sourceUnits;
  const char* targetUnits;
  bool copied;
};

TEST_F(ControlValveGridTest, TimeTablesMustBeInTheSetpointUnitsOrPercent) {
  // The middle row is refused because a volume flow table cannot stand beside a mass flow set
  // point. Percent fits any set point unit, since it is relative to the steady value.
  const ControlTableCase cases[] = {
      {"gal/min", "gal/min", true}, {"gal/min", "lbm/sec", false}, {"Percent", "lbm/sec", true}};
  for (const ControlTableCase& c : cases) {
    SCOPED_TRACE(std::string(c.sourceUnits) + " onto " + c.targetUnits);
    // Cuts the shared junction list back to one entry, so each turn builds its own pair and no
    // table or error is carried over from the turn before.
    GLOBAL::JctList.resize(1);
    CJctCommon& sourceJct = Real(9, 1);
    auto& s = Type<CJctControlValve>(sourceJct);
    s.AddTransientData(0, 0.0f, 1.0f);
    s.AddTransientData(0, 5.0f, 2.0f);
    s.TransientData(0)->SetYUnits(1, c.sourceUnits);
    CJctCommon& targetJct = Real(9, 4);
    auto& t = Type<CJctControlValve>(targetJct);
    t.ValveType = 2;
    t.ControlUnits = c.targetUnits;
    TickedOnly({119});
    EXPECT_EQ(targetJct.CopyDataFromGrid(sourceJct, grid), !c.copied);
    EXPECT_EQ(JctGridRows::TableVaries(t, 0), c.copied);
    // One refusal fills three entries of the error array. Entry 1 holds the sentence that is
    // checked next.
    EXPECT_EQ(targetJct.GetNumErrorArray(), c.copied ? 0 : 3);
    if (!c.copied) {
      EXPECT_EQ(targetJct.GetErrorArray(1), std::string("Junction J4 - New transient data units (") + c.sourceUnits +
                                                ") do not match original Control Setpoint units (" + c.targetUnits +
                                                ").");
    }
  }
}

TEST_F(ControlValveGridTest, PopUpLines) {
  CJctCommon& jct = Real(9, 1);
  auto& v = Type<CJctControlValve>(jct);
  jct.SetSpecialCondition(0);
  v.ValveType = 0;
  EXPECT_EQ(v.FillJctTypePopUp(0, jct),
            (std::vector<std::string>{"Valve Type: Pressure Reducing (PRV)",
                                      "Always Control (add pressure if necessary): Yes",
                                      "Action if Unachievable Upstream Pressure: Open Fully",
                                      "Action if Unachievable Downstream Pressure: Open Fully", "No Loss When Fully Open",
                                      "Optimization Level= None", "# Constraints= 0"}));
  EXPECT_EQ(v.NumJctTypePopUpLines, 7);
  const std::vector<std::string> full = v.FillJctTypePopUp(2, jct);
  EXPECT_EQ(full.front(), "Special Condition: None");
  EXPECT_NE(std::find(full.begin(), full.end(), "Open Percentages"), full.end());
  EXPECT_NE(std::find(full.begin(), full.end(), "Second Transient Data = None"), full.end());
  // A pressure drop valve has no Always Control line and no failure action lines, so seven lines
  // shrink to four.
  v.ValveType = 3;
  EXPECT_EQ(v.FillJctTypePopUp(0, jct),
            (std::vector<std::string>{"Valve Type: Pressure Drop Control (PDCV)", "No Loss When Fully Open",
                                      "Optimization Level= None", "# Constraints= 0"}));
  // Two events of which only the second is defined: the short pop-up names the second and shows
  // no line for the first.
  v.EditEvents().AbsoluteTime = 2;
  v.EditEvents().EventParameter[1] = 5;
  const std::vector<std::string> events = v.FillJctTypePopUp(0, jct);
  // An empty string would be a placeholder for the undefined first event. The line count checked
  // below has to agree with the list without it.
  EXPECT_EQ(std::find(events.begin(), events.end(), std::string()), events.end());
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& line) { return line.rfind("Second Event Defined (", 0) == 0; }),
            1);
  EXPECT_EQ(v.NumJctTypePopUpLines, static_cast<std::int16_t>(events.size()));
}

TEST_F(ControlValveGridTest, ListingCells) {
  CJctCommon& jct = Real(9, 1);
  auto& v = Type<CJctControlValve>(jct);
  v.ValveType = 0;
  EXPECT_EQ(Cells(jct, 103), (std::vector<std::string>{"", "", ""}));
  v.Constraints.AddConstraint("A");
  v.Constraints.AddConstraint("B");
  EXPECT_EQ(Cells(jct, 110), std::vector<std::string>{"A, B"});
  v.LossType = -2;
  v.AddOpenPct(50.0f, 100.0f, 1.0f);
  v.AddOpenPct(90.0f, 180.0f, 2.0f);
  // The full open value is carried on from the last two points: from 50 to 90 percent the value
  // rises by 80, or 2 per percent, so 100 percent gives 180 + 10 x 2 = 200.
  EXPECT_EQ(Cells(jct, 105), (std::vector<std::string>{"CV Table", "200"}));
  v.ValveType = 3;
  // Type 3 has no control failure settings, so these cells read N/A instead of staying empty as
  // the unset set point does above.
  EXPECT_EQ(Cells(jct, 104), (std::vector<std::string>{"N/A", "N/A"}));
  EXPECT_EQ(Cells(jct, 127), std::vector<std::string>{"N/A"});
  EXPECT_EQ(Cells(jct, 109), std::vector<std::string>{"N/A"});
}

}  // namespace
