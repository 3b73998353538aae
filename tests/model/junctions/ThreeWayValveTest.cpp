// The three-way valve junction type: record, special condition from the Cv values, opening and
// area lookups, copying, checks, solver values and the steady-versus-transient check.
#include "tests/model/junctions/ValveTestSupport.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "solver/SOLVMOD.h"

namespace {

using ThreeWayValveTest = ValveFixture;

using valvetest::kNA;

// Reads a record into a valve, starting at position 2 because the text from BuildJctTypeData opens
// with a comma. The error flag is dropped here, so a caller notices a bad read by rebuilding the
// record and comparing it with the text it passed in.
void Read(CJctThreeWayValve& valve, const std::string& text, bool componentOnly = false) {
  std::int32_t position = 2;
  int errFlag = 0;
  valve.ParseJctTypeData(text, position, 0, componentOnly, 2, errFlag);
}

TEST_F(ThreeWayValveTest, RecordRoundTripAndTheSpecialCondition) {
  CJctThreeWayValve a;
  std::string name;
  std::int16_t maxPipes = 0, condition = 5;
  a.InitializeJctType(name, maxPipes, condition);
  EXPECT_EQ(name, "Three Way Valve");
  EXPECT_EQ(maxPipes, 3);
  EXPECT_EQ(a.Cv1Solver, -1.0f);
  a.PctOpen = 40.0f;
  a.SetCv1(0.0f);
  a.SetCv2(25.0f);
  a.AddOpenPct(0.0f, 0.0f, 0.0f, 50.0f, 1.0f);
  a.AddOpenPct(100.0f, 50.0f, 1.0f, 0.0f, 0.0f);
  a.Constraints.AddConstraint("K");
  a.AddTransientData(0, 0.0f, 40.0f);
  const std::string text = a.BuildJctTypeData(false);
  const std::string component = a.BuildJctTypeData(true);
  EXPECT_EQ(component.find("K"), std::string::npos);
  // The component form is the leading part of the full record: what it omits, the constraint among
  // it, stands at the end.
  EXPECT_EQ(component, text.substr(0, component.size()));

  const struct {
    float cv1, cv2;
    std::int16_t condition;
  } cases[] = {{0.0f, 25.0f, 3}, {0.0f, 0.0f, 1}, {5.0f, 0.0f, 4}, {5.0f, 6.0f, 0}};
  std::int16_t number = 1;
  for (const auto& c : cases) {
    a.SetCv1(c.cv1);
    a.SetCv2(c.cv2);
    CJctCommon& jct = AddTyped(27, number++);
    // Start from 2, which none of the cases expects, so that a match proves the parse has set the
    // condition.
    jct.SetSpecialCondition(2);
    CJctThreeWayValve& b = Type<CJctThreeWayValve>(jct);
    Read(b, a.BuildJctTypeData(false));
    EXPECT_EQ(jct.SpecialCondition(), c.condition) << c.cv1 << "/" << c.cv2;
    EXPECT_EQ(b.BuildJctTypeData(false), a.BuildJctTypeData(false));
  }
}

TEST_F(ThreeWayValveTest, ComponentDataLeavesPositionAndCoefficientsOpen) {
  CJctThreeWayValve valve;
  Fresh(valve);
  valve.PctOpen = 50.0f;
  valve.SetCv1(120.0f);
  valve.SetCv2(80.0f);
  const std::string text = valve.BuildJctTypeData(false);
  const std::string cleared = valve.RemoveNonCustomData(text);
  // The opening and both Cv fields are emptied but their commas stay, so ",50,120,80" becomes
  // ",,," and later fields keep their places.
  EXPECT_EQ(cleared, ",,," + text.substr(std::string(",50,120,80").size()));
}

TEST_F(ThreeWayValveTest, OpeningAndAreaFromCv) {
  CJctThreeWayValve valve;
  Fresh(valve);
  // The arguments are the opening, then Cv and area of path 1, then Cv and area of path 2. The
  // lookups below name these columns 1 to 4.
  valve.AddOpenPct(10.0f, 5.0f, 2.0f, 100.0f, 9.0f);
  EXPECT_EQ(valve.GetOpenPctFromCV(5.0f, 1), kNA);  // one point
  valve.AddOpenPct(100.0f, 50.0f, 20.0f, 10.0f, 1.0f);
  // A Cv this close to a table point returns the point itself, exactly 10. Plain interpolation
  // would give about 10.00002 and fail the exact comparison.
  EXPECT_EQ(valve.GetOpenPctFromCV(5.00001f, 1), 10.0f);
  // 27.5 lies halfway between 5 and 50, and halfway from 10 to 100 percent is 55.
  EXPECT_NEAR(valve.GetOpenPctFromCV(27.5f, 1), 55.0f, 1e-4);
  // Beyond the table the last segment is extended and not cut off at 100: 10 + 55 / 45 * 90 = 120.
  EXPECT_NEAR(valve.GetOpenPctFromCV(60.0f, 1), 120.0f, 1e-4);
  // Path #2 closes as the valve opens: its Cv falls along the table.
  EXPECT_NEAR(valve.GetOpenPctFromCV(55.0f, 3), 55.0f, 1e-4);
  EXPECT_NEAR(valve.GetOpenPctFromCV(5.0f, 3), 105.0f, 1e-4);
  // The area is interpolated at the same fraction as the Cv: 55 is halfway from 100 to 10, so the
  // area is halfway from 9 to 1.
  EXPECT_NEAR(valve.GetAreaFromCV(55.0f, 3, 4), 5.0f, 1e-4);
  EXPECT_NEAR(valve.GetAreaFromCV(27.5f, 1, 2), 11.0f, 1e-4);
}

TEST_F(ThreeWayValveTest, ChecksAndPipeOrder) {
  CJctCommon& jct = AddTyped(27, 1, {1, -2});
  CJctThreeWayValve& valve = Type<CJctThreeWayValve>(jct);
  EXPECT_FALSE(valve.JctConnectionsOK(jct));
  // Replaces the two pipes with three, which also makes the connections valid. Pipe numbers keep
  // their signs in the given order.
  valve.SetPipeOrder(jct, 5, -6, -7);
  EXPECT_EQ(jct.PipeNumber(1), 5);
  EXPECT_EQ(jct.PipeNumber(3), -7);
  EXPECT_TRUE(valve.JctConnectionsOK(jct));
  valve.EditEvents().AbsoluteTime = 3;
  valve.EditEvents().EventParameter = {10, 11};
  // Zero is a real Cv, a closed path, so path 1 must not appear among the undefined items while
  // the untouched path 2 must.
  valve.SetCv1(0.0f);
  std::int16_t line = -2;
  std::string all;
  valve.GetPropertyDefinedString(line, 0, true, all);  // empties the list
  EXPECT_FALSE(valve.JctPropertiesOK(jct, false));
  line = 0;
  // Each call hands out one undefined item and moves line on. A line of 0 after the call marks the
  // end, so the text of that call is not added.
  for (;;) {
    std::string text;
    valve.GetPropertyDefinedString(line, 0, true, text);
    if (line == 0) break;
    all += text + ";";
  }
  EXPECT_EQ(all, "Percent Open;Cv Pipe #2;Second Event Value;");
}

TEST_F(ThreeWayValveTest, SolverValues) {
  valveHost.Areas[2] = AreaOfInches(4.0);
  valveHost.Areas[3] = AreaOfInches(6.0);
  CJctCommon& jct = AddTyped(27, 1, {1, -2, -3});
  CJctThreeWayValve& valve = Type<CJctThreeWayValve>(jct);
  valve.PctOpen = 30.0f;
  valve.SetCv1(0.0f);
  valve.SetCv2(50.0f);
  valve.SetupInitialSolverData(0);
  // A closed path has no finite K, so a Cv of 0 is passed on as -1.
  EXPECT_EQ(valve.SteadyK1, -1.0f);
  // K is 890.24 * d^4 / Cv^2 with d in inches. Path 2 leads to pipe 3 of 6 inches: 6^4 = 1296 and
  // 50^2 = 2500, so K is about 461.5.
  EXPECT_NEAR(valve.SteadyK2, 890.24 * 1296.0 / 2500.0, 0.05);
  EXPECT_EQ(valve.K2Solver, valve.SteadyK2);

  valve.AddOpenPct(0.0f, 0.0f, 0.0f, 80.0f, 1.0f);
  valve.AddOpenPct(100.0f, 40.0f, 1.0f, 0.0f, 0.0f);
  double pct = 130.0;
  // The opening is passed by reference and comes back limited: 130 becomes 100. The table then
  // gives Cv 40 for path 1 and 0 for path 2, hence K2 = -1.
  valve.SetSolverLossValue(pct);
  EXPECT_EQ(pct, 100.0);
  EXPECT_EQ(valve.PctOpenSolver, 100.0f);
  EXPECT_EQ(valve.Cv1Solver, 40.0f);
  EXPECT_EQ(valve.K2Solver, -1.0f);
  pct = -5.0;
  valve.SetSolverLossValue(pct);
  EXPECT_EQ(valve.PctOpenSolver, 0.0f);

  std::string units = "x";
  float solverValue = 0.0f;
  EXPECT_EQ(valve.GetSolverValueInUserUnits(1, 0, units, solverValue), 0.0f);
  EXPECT_EQ(units, "");
  // The solver hands over a fraction, 0.25, while the valve keeps and reports percent, 25.
  valve.TransferPLDAndVRKValuesToSolver(2, 0, 0.25f);
  EXPECT_NEAR(valve.GetSolverValueInUserUnits(2, 0, units, solverValue), 25.0f, 1e-5);
  EXPECT_EQ(units, "Percent");
  // With false the solver's opening becomes the user's, and Cv1 follows from the table: 0.25 * 40
  // = 10.
  valve.TransferSolverValuesToUser(2, 0, false);
  EXPECT_NEAR(valve.PctOpen, 25.0f, 1e-5);
  EXPECT_NEAR(valve.Cv1(), 10.0f, 1e-4);
  // With true the entered opening of 30 comes back and the Cv values are looked up again: 80 - 0.3
  // * 80 = 56 for path 2.
  valve.TransferSolverValuesToUser(2, 0, true);
  EXPECT_EQ(valve.PctOpen, 30.0f);
  EXPECT_NEAR(valve.Cv2(), 56.0f, 1e-4);
}

TEST_F(ThreeWayValveTest, GlobalEditAndSpecialConditions) {
  CJctThreeWayValve valve;
  Fresh(valve);
  valve.PctOpen = 40.0f;
  // Code 3 scales by percent: 40 less 200 percent would be -40, so the edit is refused with 4 and
  // the opening stays.
  EXPECT_EQ(valve.ChangeJctSpecificParams(2700, 3, -200.0f, 0, ""), 4);
  EXPECT_EQ(valve.PctOpen, 40.0f);
  valve.AddOpenPct(0.0f, 0.0f, 0.0f, 80.0f, 1.0f);
  valve.AddOpenPct(100.0f, 40.0f, 1.0f, 0.0f, 0.0f);
  // Code 2 adds: 40 + 10 = 50 percent. Both Cv values follow from the table, the solver's copy
  // included, 20 and 40.
  EXPECT_EQ(valve.ChangeJctSpecificParams(2700, 2, 10.0f, 0, ""), 0);
  EXPECT_EQ(valve.PctOpen, 50.0f);
  EXPECT_EQ(valve.Cv1(), 20.0f);
  EXPECT_EQ(valve.Cv2Solver, 40.0f);
  EXPECT_EQ(valve.ChangeJctSpecificParams(2700, 8, 10.0f, 0, ""), 5);
  for (std::int16_t c : {0, 3, 4}) EXPECT_EQ(valve.ChangeJctSpecificParams(4, 0, 0.0f, c, ""), 0);
  for (std::int16_t c : {1, 2}) EXPECT_EQ(valve.ChangeJctSpecificParams(4, 0, 0.0f, c, ""), 4);
}

TEST_F(ThreeWayValveTest, SteadyAndTransientStart) {
  valveHost.Analysis = 0;
  CJctCommon& jct = AddTyped(27, 1, {1, -2, -3});
  CJctThreeWayValve& valve = Type<CJctThreeWayValve>(jct);
  valve.PctOpen = 30.0f;
  valve.SetCv1(5.0f);
  valve.SetCv2(0.0f);
  valve.AddTransientData(0, 0.0f, 100.0f);
  valve.AddTransientData(0, 5.0f, 60.0f);
  std::string message;
  jct.SetSpecialCondition(4);
  EXPECT_TRUE(valve.SteadyTransientConsistent(jct, message));
  // Clear the old table first, so that the new one starts at 60 instead of 100 percent.
  valve.ClearAllTransientData(0, false);
  valve.AddTransientData(0, 0.0f, 60.0f);
  valve.AddTransientData(0, 5.0f, 70.0f);
  EXPECT_FALSE(valve.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message, "Inconsistent input.\r\n\r\nSteady-state split flow pipe #2 is closed.\r\n"
                     "Initial transient open percentage is " +
                         CommonStrings::FormatNumberForDisplay(60.0f, false) + ".");
  EXPECT_NE(valve.GetTransientTextData().find("Time\tOpen Percent"), std::string::npos);
  jct.SetSpecialCondition(3);
  EXPECT_FALSE(valve.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message.rfind("Inconsistent input.\r\n\r\nSteady-state split flow pipe #1 is closed.\r\n", 0), 0u);
  // With neither path closed, the start of the table is compared with the entered opening: 60
  // against 30 fails, and passes once PctOpen is 60.
  jct.SetSpecialCondition(0);
  EXPECT_FALSE(valve.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message.rfind("Inconsistent input.\r\n\r\nSteady-state actual open percentage is ", 0), 0u);
  valve.PctOpen = 60.0f;
  EXPECT_TRUE(valve.SteadyTransientConsistent(jct, message));
}

TEST_F(ThreeWayValveTest, ScenarioMergeAndCopying) {
  CJctThreeWayValve parent;
  Fresh(parent);
  CJctThreeWayValve child;
  Fresh(child);
  child.PctOpen = 70.0f;
  child.AddOpenPct(0.0f, 0.0f, 0.0f, 80.0f, 1.0f);
  const std::string p = parent.BuildJctTypeData(false);
  const std::string c = child.BuildJctTypeData(false);
  std::int32_t p1 = 2, p2 = 2;
  int source = 0;
  // Mode 2 yields the child's changes and sets source to 1. Mode 1 restores the full child record
  // from them, and mode 4 also notes where the data came from.
  const std::string difference = child.BuildJctTypeScenarioData(2, p1, c, p2, p, 0, source, "Child");
  EXPECT_EQ(source, 1);
  p1 = p2 = 2;
  EXPECT_EQ(child.BuildJctTypeScenarioData(1, p1, difference, p2, p, 0, source, "Child"), c);
  p1 = p2 = 2;
  child.BuildJctTypeScenarioData(4, p1, difference, p2, p, 0, source, "Child");
  // The child differs in opening and table: origins 2 and 3 name it, while 4 stays empty for
  // inherited data.
  EXPECT_EQ(child.DataOrigin(2), "Child");
  EXPECT_EQ(child.DataOrigin(3), "Child");
  EXPECT_EQ(child.DataOrigin(4), "");

  CJctCommon& from = AddTyped(27, 1);
  Type<CJctThreeWayValve>(from).SetCv1(0.0f);
  Type<CJctThreeWayValve>(from).SetCv2(9.0f);
  CJctCommon& to = AddTyped(27, 2);
  // The copy also sets the target junction's condition from the copied Cv values; path 1 at 0
  // gives 3.
  Type<CJctThreeWayValve>(to).CopyJctTypeFrom(from, 0);
  EXPECT_EQ(to.SpecialCondition(), 3);
}

}  // namespace

#include "model/optimization/CvrkManager.h"

namespace {

TEST_F(ThreeWayValveTest, GoalSeekBoundsBecomePercent) {
  CJctCommon& jct = AddTyped(27, 5, {1, -2, -3});
  CJctThreeWayValve& valve = Type<CJctThreeWayValve>(jct);
  // The manager is global, so it is emptied before and after the test to keep variables from
  // leaking between tests.
  GLOBAL::VrkManager.Clear();
  CvrkVariable* variable = GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.AddVariable(5, 0));
  variable->BoundLower = 20.0f;
  variable->BoundLowerSolver = 0.2f;
  variable->BoundUpperSolver = 0.9f;  // the user's upper bound is not set
  valveHost.VrkNumber = 5;
  valve.SetupInitialSolverData(1);
  EXPECT_EQ(variable->BoundLowerSolver, 0.2f);  // goal seek not available for the model
  valveHost.GoalSeek = true;
  valve.SetupInitialSolverData(1);
  // Once goal seek is available, the lower bound changes from the fraction 0.2 to 20 percent. The
  // upper one keeps 0.9 because its user bound is not set.
  EXPECT_NEAR(variable->BoundLowerSolver, 20.0f, 1e-5);
  EXPECT_EQ(variable->BoundUpperSolver, 0.9f);
  GLOBAL::VrkManager.Clear();
}

}  // namespace
