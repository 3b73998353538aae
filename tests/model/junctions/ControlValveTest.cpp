// The control valve junction type: defaults and failure actions, records of both layouts,
// copying, global edit changes, checks, set points in solver units and failure bookkeeping.
#include "tests/model/junctions/ValveTestSupport.h"

#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctControlValve.h"

namespace {

using ControlValveTest = ValveFixture;

// A record opens with a comma, so reading starts at position 2, just past it. errFlag is not
// handed back: a failed read shows only through the fields a test checks afterwards.
void Read(CJctControlValve& valve, const std::string& text, std::int16_t version, bool componentOnly = false) {
  std::int32_t position = 2;
  int errFlag = 0;
  valve.ParseJctTypeData(text, position, 0, componentOnly, version, errFlag);
}

// Joins the property lines into one string, each closed by a semicolon. GetPropertyDefinedString
// moves line on by reference and sets it to 0 when there are no more, so line has to start at 0
// and the text of that last call is dropped.
std::string Lines(CJctControlValve& valve) {
  std::string all;
  std::int16_t line = 0;
  for (;;) {
    std::string text;
    valve.GetPropertyDefinedString(line, 2, false, text);
    if (line == 0) break;
    all += text + ";";
  }
  return all;
}

TEST_F(ControlValveTest, NewValveAndItsRecordRoundTrip) {
  CJctControlValve valve;
  Fresh(valve);
  EXPECT_EQ(valve.ValveType, 0);
  EXPECT_EQ(valve.Stagnation, 1);
  EXPECT_TRUE(valve.AlwaysControl);
  EXPECT_TRUE(valve.UseDefaultFailureAction);
  EXPECT_EQ(valve.FailureActionOutlet, 0);
  EXPECT_EQ(valve.LossType, -1);
  EXPECT_EQ(valve.ControlUnits, "None");
  CJctControlValve read;
  Fresh(read);
  // Writing a new valve and reading it back does not give equal fields. The new valve holds 0 for
  // the outlet action, but because it uses the default actions the reader fills in those of its
  // type, 0 and 1 for type 0.
  Read(read, valve.BuildJctTypeData(false), 2);
  EXPECT_EQ(read.FailureActionInlet, 0);
  EXPECT_EQ(read.FailureActionOutlet, 1);  // the PRV's default actions

  CJctControlValve a;
  Fresh(a);
  // Type 2 has 0 and 0 as its default actions, the same as a new valve holds, so filling them in
  // on reading does not disturb the text comparison below.
  a.ValveType = 2;
  a.ControlType = 1;
  a.ControlValue = 12.5f;
  a.ControlUnits = "lbm/sec";
  a.LossType = 0;
  a.FullOpenLoss = 80.0f;
  a.AddOpenPct(50.0f, 40.0f, 0.2f);
  // The comma inside the name is also the record's field separator, so the name survives only if
  // writer and reader agree on how to protect it.
  a.CVListName = "List, A";
  a.LinkDataValue = -1;
  a.Constraints.AddConstraint("Max");
  a.AlwaysControl = false;
  a.AddTransientData(0, 0.0f, 12.5f);
  a.AddTransientData(0, 3.0f, 10.0f);
  a.SetID(4.0f);
  a.SetIDUnits("inches");
  const std::string text = a.BuildJctTypeData(false);
  CJctControlValve b;
  Fresh(b);
  Read(b, text, 2);
  EXPECT_EQ(b.BuildJctTypeData(false), text);
  EXPECT_EQ(b.CVListName, "List, A");

  const std::string component = a.BuildJctTypeData(true);
  // The ID and its unit close the component record. The 15 characters checked are three zero
  // fields followed by 4 and inches. The constraint belongs to the single valve, not to the
  // component, and is left out.
  EXPECT_EQ(component.substr(component.size() - 15), ",0,0,0,4,inches");
  EXPECT_EQ(component.find("Max"), std::string::npos);
}

TEST_F(ControlValveTest, ReadingMendsTheLossAndTheFirstLayout) {
  CJctControlValve source;
  Fresh(source);
  source.LossType = 0;
  // A LossType of 0 with a loss of zero amounts to no loss, so the reader turns it into -1, the
  // value for no loss.
  source.FullOpenLoss = 0.0f;
  CJctControlValve read;
  Fresh(read);
  Read(read, source.BuildJctTypeData(false), 2);
  EXPECT_EQ(read.LossType, -1);

  // Version 1: cost fields in the type part, no failure fields, no time group.
  CJctCommon& jct = AddTyped(9, 1);
  CJctControlValve& v1 = Type<CJctControlValve>(jct);
  // Builds a first layout record in which only the first field, the valve type, and the eighth,
  // the closed type, vary. The two reads below can then differ only through the conversion of the
  // closed type.
  auto record = [](std::int16_t valveType, std::int16_t closedType) {
    return "," + std::to_string(valveType) + ",1,1,50,psig,0,1," + std::to_string(closedType) +
           ",0,-1,0,None,2,0,None,None,None,0,None,0,0,NA,Decimal,1.5,2,1,All Cost Databases,G2,G3,0,0,0,0,None";
  };
  Read(v1, record(0, -1), 1);
  EXPECT_FALSE(v1.AlwaysControl);
  EXPECT_FALSE(v1.UseDefaultFailureAction);
  EXPECT_EQ(v1.FailureActionInlet, 1);
  EXPECT_EQ(v1.FailureActionOutlet, 1);
  // Once converted, the old field is set to -2, which is also what a new valve writes there, so it
  // no longer carries a setting to convert.
  EXPECT_EQ(v1.ClosedType, -2);
  EXPECT_EQ(jct.GetCostMult(1), 1.5f);
  EXPECT_EQ(jct.GetCostMult(2), 2.0f);
  EXPECT_EQ(jct.CostMultUnits(), "Decimal");
  // The record names All Cost Databases as its first group, and that comes back as None. The
  // second name, G2, is kept as written.
  EXPECT_EQ(jct.GetMaxCostGroup(1), "None");
  EXPECT_EQ(jct.GetMaxCostGroup(2), "G2");

  // Reads into the same valve again, so the settings left by the first read must be overwritten,
  // not merged.
  Read(v1, record(0, 2), 1);
  EXPECT_TRUE(v1.AlwaysControl);
  EXPECT_TRUE(v1.UseDefaultFailureAction);
  EXPECT_EQ(v1.FailureActionInlet, 0);
  EXPECT_EQ(v1.FailureActionOutlet, 1);
}

TEST_F(ControlValveTest, FailureSettingsOfTheFirstLayout) {
  struct Case {
    std::int16_t closedType, valveType;
    bool u;
    std::int16_t in, out;
  };
  // The default flag comes out true where the converted actions equal those of the valve type: 0/1
  // for type 0, 1/0 for type 1, 0/0 for types 2 and 3. Closed type 0 gives 0/0, which is no
  // default for type 0 but is one for type 2. Type 3 ends at its defaults whatever the closed
  // type.
  const Case cases[] = {{0, 0, false, 0, 0}, {0, 2, true, 0, 0}, {1, 1, true, 1, 0}, {2, 0, true, 0, 1},
                        {-1, 2, false, 1, 0}, {-1, 3, true, 0, 0}, {1, 3, true, 0, 0}};
  for (const Case& c : cases) {
    CJctControlValve valve;
    Fresh(valve);
    valve.ValveType = c.valveType;
    valve.ClosedType = c.closedType;
    valve.ConvertClosedType();
    EXPECT_EQ(valve.UseDefaultFailureAction, c.u) << c.closedType << "/" << c.valveType;
    EXPECT_EQ(valve.FailureActionInlet, c.in) << c.closedType << "/" << c.valveType;
    EXPECT_EQ(valve.FailureActionOutlet, c.out) << c.closedType << "/" << c.valveType;
    EXPECT_EQ(valve.AlwaysControl, c.closedType == 2);
  }
}

TEST_F(ControlValveTest, ComponentFieldsAndCopying) {
  CJctControlValve valve;
  Fresh(valve);
  valve.AddOpenPct(10.0f, 1.0f, 0.1f);
  const std::string text = valve.BuildJctTypeData(true);
  // Works on the record's text, not on the valve. Fields are emptied but their commas stay, so the
  // later fields keep their positions for the reader.
  const std::string cleared = valve.RemoveNonCustomData(text);
  // Stagnation, the set point and its unit, and the four failure fields are emptied.
  EXPECT_EQ(cleared.substr(0, 14), ",0," + std::to_string(valve.ControlType) + ",,,,0,1,-2");
  EXPECT_NE(cleared.find(",,,,,0,0,0,0,None"), std::string::npos) << cleared;

  CJctCommon& from = AddTyped(9, 1);
  CJctControlValve& a = Type<CJctControlValve>(from);
  a.ValveType = 3;
  a.FailureActionInlet = 1;
  a.CVListName = "L";
  a.EditEvents().AbsoluteTime = 1;
  CJctCommon& to = AddTyped(9, 2);
  CJctControlValve& b = Type<CJctControlValve>(to);
  b.CopyJctTypeFrom(from, 0);
  EXPECT_EQ(b.ValveType, 3);
  EXPECT_EQ(b.FailureActionInlet, 1);
  EXPECT_EQ(b.CVListName, "L");
  EXPECT_EQ(b.Events().AbsoluteTime, 1);
  CJctCommon& other = AddTyped(8, 3);
  // The source is a junction of another type, so there is nothing to copy from and the valve must
  // stay as it was.
  b.CopyJctTypeFrom(other, 0);
  EXPECT_EQ(b.ValveType, 3);
}

TEST_F(ControlValveTest, GlobalEditChanges) {
  CJctControlValve prv;
  Fresh(prv);
  prv.ControlValue = 5.0f;
  prv.ControlUnits = "psig";
  // Operation 2 adds to the present value: 5 - 10 = -5 psig, which is allowed because a gauge
  // pressure may lie below atmospheric. Operation 1 replaces the value, and -20 psig would be less
  // than absolute zero pressure.
  EXPECT_EQ(prv.ChangeJctSpecificParams(900, 2, -10.0f, 0, ""), 0);
  EXPECT_EQ(prv.ControlValue, -5.0f);
  EXPECT_EQ(prv.ChangeJctSpecificParams(900, 1, -20.0f, 0, ""), 4);  // below vacuum
  CJctControlValve fcv;
  Fresh(fcv);
  fcv.ValveType = 2;
  fcv.ControlValue = 5.0f;
  fcv.ControlUnits = "gal/min";
  // The same change that a gauge pressure accepts is refused for a flow, as 5 - 10 would make the
  // set flow negative.
  EXPECT_EQ(fcv.ChangeJctSpecificParams(900, 2, -10.0f, 0, ""), 4);
  // Each kind of refusal has its own code: 5 for an unknown operation, 3 for a loss change on a
  // valve without a loss, 4 for a value out of range and 2 for an unknown parameter.
  EXPECT_EQ(fcv.ChangeJctSpecificParams(900, 9, 1.0f, 0, ""), 5);
  EXPECT_EQ(fcv.ChangeJctSpecificParams(901, 1, 3.0f, 0, ""), 3);
  fcv.LossType = 1;
  EXPECT_EQ(fcv.ChangeJctSpecificParams(901, 1, 3.0f, 0, ""), 0);
  EXPECT_EQ(fcv.FullOpenLoss, 3.0f);
  EXPECT_EQ(fcv.ChangeJctSpecificParams(4, 0, 0.0f, 3, ""), 4);
  EXPECT_EQ(fcv.ChangeJctSpecificParams(4, 0, 0.0f, 2, ""), 0);
  EXPECT_EQ(fcv.ChangeJctSpecificParams(77, 0, 0.0f, 2, ""), 2);
}

TEST_F(ControlValveTest, Checks) {
  const struct {
    std::vector<std::int16_t> pipes;
    bool ok;
  } connections[] = {{{1, -2}, true}, {{1}, false}, {{1, 2}, false}};
  // An accepted valve has one pipe of each sign. A single pipe fails, and so do two pipes of the
  // same sign.
  std::int16_t number = 1;
  for (const auto& c : connections) {
    CJctCommon& jct = AddTyped(9, number++, c.pipes, true);
    EXPECT_EQ(Type<CJctControlValve>(jct).JctConnectionsOK(jct), c.ok) << number;
  }
  CJctCommon& jct = AddTyped(9, 10, {1, -2});
  CJctControlValve& valve = Type<CJctControlValve>(jct);
  valve.LossType = 1;
  EXPECT_FALSE(valve.JctPropertiesOK(jct, false));
  EXPECT_EQ(Lines(valve), "Control Setting = Undefined;");
  CJctCommon& second = AddTyped(9, 11, {1, -2});
  CJctControlValve& cv = Type<CJctControlValve>(second);
  cv.LossType = 0;
  // Giving the unit is enough for the control setting to count as defined, although no value is
  // entered here.
  cv.ControlUnits = "psia";
  cv.EditEvents().AbsoluteTime = 1;
  // The event has a parameter but no value, so it adds a line of its own to the list. LossType 0
  // without a loss adds another, and the lines come in a fixed order.
  cv.EditEvents().EventParameter[0] = 1;
  EXPECT_FALSE(cv.JctPropertiesOK(second, false));
  EXPECT_EQ(Lines(cv), "Control Setting = Defined;Loss Value = Undefined;Event Value = Undefined;");
}

TEST_F(ControlValveTest, SetPointsInSolverUnits) {
  COMPDATA::SysProps.AtmPressurePsia = 14.696f;
  valveHost.HToP[2] = 0.4333f;
  CJctCommon& jct = AddTyped(9, 1, {1, -2});
  jct.SetElevationUnits("feet");
  jct.SetElevation(20.0f);
  jct.SetFluidDensity(62.4f);
  CJctControlValve& valve = Type<CJctControlValve>(jct);
  valve.ControlType = 0;
  valve.ControlValue = 100.0f;
  valve.ControlUnits = "feet";
  valve.SetupInitialSolverData(0);
  // The elevation is taken off before the head is converted: 100 - 20 = 80 ft, times 0.4333 psi
  // per foot is 34.66, plus 14.696 gives about 49.36 psia.
  EXPECT_NEAR(valve.PressureControlSteady, 80.0 * 0.4333 + 14.696, 1e-3);
  EXPECT_EQ(valve.PressureControlSolver, valve.PressureControlSteady);
  EXPECT_EQ(valve.FailureActionOutletSolver, valve.FailureActionOutlet);

  // Goal seek moves the grade line through the same relation both ways.
  std::string units;
  float solverValue = 0.0f;
  EXPECT_NEAR(valve.GetSolverValueInUserUnits(2, 0, units, solverValue), 100.0f, 1e-3);
  EXPECT_EQ(units, "feet");
  valve.TransferPLDAndVRKValuesToSolver(2, 0, 120.0f);
  // Only the solver's value moves: (120 - 20) x 0.4333 + 14.696 is about 58.03 psia. The steady
  // value is kept, which is what makes the restore below possible.
  EXPECT_NEAR(valve.PressureControlSolver, 100.0 * 0.4333 + 14.696, 1e-3);
  // With false the solver's present value is turned back into user units, giving 120. With true
  // the steady value is used instead, which brings back the original 100.
  valve.TransferSolverValuesToUser(2, 0, false);
  EXPECT_NEAR(valve.ControlValue, 120.0f, 1e-3);
  valve.TransferSolverValuesToUser(2, 0, true);
  EXPECT_EQ(valve.ControlValue, 100.0f);

  valve.ValveType = 2;
  valve.ControlValue = 1.0f;
  valve.ControlUnits = "ft3/sec";
  valve.SetupInitialSolverData(1);
  // The solver works in mass flow, so 1 ft3/s is multiplied by the fluid density of 62.4 lbm/ft3.
  EXPECT_NEAR(valve.FlowControlSteady, 62.4f, 1e-4);

  valve.ValveType = 3;
  valve.ControlValue = 10.0f;
  valve.ControlUnits = "feet";
  valve.SetupInitialSolverData(1);
  // A drop is a difference, so neither elevation nor atmospheric pressure enters: 10 ft x 0.4333
  // is about 4.333 psi.
  EXPECT_NEAR(valve.PressureControlSteady, 4.3333f, 1e-3);
}

TEST_F(ControlValveTest, FailureBookkeepingAndFullOpenLoss) {
  CJctCommon& jct = AddTyped(9, 1, {1, -2});
  CJctControlValve& valve = Type<CJctControlValve>(jct);
  valve.SetupInitialSolverData(0);
  // The state is set after SetupInitialSolverData, because that call clears the failure record.
  // The second review at 10 must not replace the time of the first failure, 5.
  valve.ValveState = 1;
  valve.ReviewValveCondition(5.0f);
  valve.ReviewValveCondition(10.0f);
  EXPECT_TRUE(valve.ValveFailed());
  EXPECT_EQ(valve.ValveFailureTime(), 5.0f);
  valve.SetupInitialSolverData(0);
  EXPECT_FALSE(valve.ValveFailed());
  valve.ValveState = 0;
  jct.ModelStatus = 11;
  valve.ReviewValveCondition(-1.0f);
  EXPECT_TRUE(valve.ValveAddedPressure);
  EXPECT_EQ(valve.ValveFailureTime(), -1.0f);

  EXPECT_EQ(valve.GetFullOpenDP(10.0), 0.0);  // no loss
  // K 2 at 1 ft/s of water: 2 x 62.4 / 2 x 1 / (2 x 32.174 x 144) psi.
  valveHost.Areas[1] = 0.5f;
  // The flow passed below is 62.4 x 0.5 = 31.2 lbm/s. Divided by the density and the area of 0.5
  // ft2 it gives the velocity of 1 ft/s, and the loss is about 0.0135 psi.
  COMPDATA::SysProps.FluidDensity = 62.4f;
  COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
  valve.LossType = 1;
  valve.FullOpenLoss = 2.0f;
  EXPECT_NEAR(valve.GetFullOpenDP(62.4 * 0.5), 2.0 * 62.4 / (2.0 * 32.174 * 144.0), 1e-5);
  // SysProps is shared by all tests in the process, so the unit is put back to None.
  COMPDATA::SysProps.FluidDensityUnits = "None";
}

TEST_F(ControlValveTest, SteadyAndTransientStart) {
  valveHost.Analysis = 0;
  CJctCommon& jct = AddTyped(9, 1, {1, -2});
  CJctControlValve& valve = Type<CJctControlValve>(jct);
  std::string message;
  // A new valve has AlwaysControl on, and this is refused before any table or set point is looked
  // at. It has to be switched off for the checks below to be reached.
  EXPECT_FALSE(valve.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message.rfind("The special condition 'Always Control - Never Fail'", 0), 0u);
  valve.AlwaysControl = false;
  valve.ControlValue = 50.0f;
  valve.ControlUnits = "psia";
  // The table starts at 40 while the steady set point is 50, hence the first refusal. Once the set
  // point is 40 the starts agree, but a repeating table would jump from 50 back to 40, so it is
  // refused until repeating is turned off.
  valve.AddTransientData(0, 0.0f, 40.0f);
  valve.AddTransientData(0, 5.0f, 50.0f);
  EXPECT_FALSE(valve.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message.rfind("Inconsistent input.\r\n\r\nSteady-state pressure/head is ", 0), 0u) << message;
  valve.ControlValue = 40.0f;
  valve.SetRepeatTransient(0, -1);
  EXPECT_FALSE(valve.SteadyTransientConsistent(jct, message));
  valve.SetRepeatTransient(0, 0);
  EXPECT_TRUE(valve.SteadyTransientConsistent(jct, message));
  // Special condition 2 holds the valve fully open without control, so the set point is not
  // compared and 1 against 40 passes.
  jct.SetSpecialCondition(2);
  valve.ControlValue = 1.0f;
  EXPECT_TRUE(valve.SteadyTransientConsistent(jct, message));
  jct.SetSpecialCondition(0);
  valve.ValveType = 2;
  // The table is unchanged, but its first value now counts as 40 percent of the steady flow where
  // 100 is needed.
  valve.EditEvents().PctDependentValues = 1;
  EXPECT_FALSE(valve.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message.rfind("Inconsistent input.\r\n\r\nInitial transient flow rate percentage should be 100%, but is "
                          "specified as ",
                          0),
            0u);
}

TEST_F(ControlValveTest, TimeTableListingNamesTheHeldQuantityAndItsUnit) {
  CJctCommon& jct = AddTyped(9, 4, {1, -2});
  jct.SetName("Feed");
  CJctControlValve& valve = Type<CJctControlValve>(jct);
  EXPECT_EQ(valve.GetTransientTextData(), "") << "no table that varies";
  valve.AddTransientData(0, 0.0f, 40.0f);
  valve.AddTransientData(0, 5.0f, 50.0f);
  struct Case {
    std::int16_t valveType, controlType, stagnation, percent;
    const char* units;
    const char* heading;
  };
  // ValveType picks the side or quantity, ControlType chooses head or volume flow (0) against
  // pressure or mass flow (1), and Stagnation 1 gives HGL or static, 0 EGL or stagnation. The last
  // row is in percent, so its psid does not appear in the heading.
  const Case cases[] = {
      {0, 0, 1, 0, "feet", "Downstream HGL (feet)"},
      {0, 0, 0, 0, "feet", "Downstream EGL (feet)"},
      {1, 1, 1, 0, "psig", "Upstream Static Pressure (psig)"},
      {1, 1, 0, 0, "psia", "Upstream Stagnation Pressure (psia)"},
      {2, 0, 1, 0, "gal/min", "Vol. Flow Rate (gal/min)"},
      {2, 1, 1, 0, "lbm/sec", "Mass Flow Rate (lbm/sec)"},
      {3, 0, 1, 0, "feet", "Head Loss (feet)"},
      {3, 1, 1, 1, "psid", "Pressure Loss (Percent of Steady Value)"},
  };
  for (const Case& c : cases) {
    valve.ValveType = c.valveType;
    valve.ControlType = c.controlType;
    valve.Stagnation = c.stagnation;
    valve.ControlUnits = c.units;
    valve.EditEvents().PctDependentValues = c.percent;
    const std::string text = valve.GetTransientTextData();
    // The match runs on into the first table row, time 0 and value 40, so the heading must stand
    // directly above the data.
    EXPECT_NE(text.find(std::string("\r\n\tTime\t") + c.heading + "\r\n\t0\t40"), std::string::npos) << text;
    // The note line stands only above a table in percent; the heading carries no second note.
    EXPECT_EQ(text.find("Dependent values are a percent of steady-state values") != std::string::npos, c.percent == 1);
    EXPECT_EQ(text.find(") (Percent"), std::string::npos) << text;
  }
}

TEST_F(ControlValveTest, ScenarioMergeKeepsTheChildsSetPoint) {
  CJctControlValve parent;
  Fresh(parent);
  CJctControlValve child;
  Fresh(child);
  child.ControlValue = 75.0f;
  child.ControlUnits = "psig";
  child.Constraints.AddConstraint("C1");
  const std::string p = parent.BuildJctTypeData(false);
  const std::string c = child.BuildJctTypeData(false);
  std::int32_t p1 = 2, p2 = 2;
  int source = 0;
  // Mode 2 gives the difference between the child's record and the parent's. source becomes 1
  // because the child has a set point of its own.
  const std::string difference = child.BuildJctTypeScenarioData(2, p1, c, p2, p, 0, source, "Child", 2, 2);
  EXPECT_EQ(source, 1);
  // Both positions are passed by reference and have moved through the records, so they go back to
  // the first field before the next pass. Mode 1 then lays the difference over the parent's record
  // to rebuild the child's.
  p1 = p2 = 2;
  const std::string full = child.BuildJctTypeScenarioData(1, p1, difference, p2, p, 0, source, "Child", 2, 2);
  EXPECT_EQ(full, c.substr(0, c.rfind(',')));  // the unit of ID is not merged
}

}  // namespace

#include "model/optimization/CvrkManager.h"

namespace {

TEST_F(ControlValveTest, GoalSeekBoundsInSolverQuantities) {
  CJctCommon& jct = AddTyped(9, 7, {1, -2});
  jct.SetFluidDensity(62.4f);
  CJctControlValve& valve = Type<CJctControlValve>(jct);
  valve.ValveType = 2;
  valve.ControlType = 0;
  valve.ControlValue = 1.0f;
  valve.ControlUnits = "ft3/sec";
  // The variable manager is global, so it is emptied before use and again at the end, to keep this
  // variable out of other tests.
  GLOBAL::VrkManager.Clear();
  CvrkVariable* variable = GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.AddVariable(7, 0));
  variable->BoundLower = 0.5f;
  // The valve finds its variable through this number, the one given to AddVariable. Number and
  // bound must both be in place before SetupInitialSolverData, which does the conversion.
  valveHost.VrkNumber = 7;
  valve.SetupInitialSolverData(1);
  EXPECT_NEAR(variable->BoundLowerSolver, 31.2f, 1e-4);  // 0.5 ft3/s of 62.4 lbm/ft3
  // No upper bound was given, so the solver's bound must be the not applicable marker and not a
  // converted number.
  EXPECT_EQ(variable->BoundUpperSolver, static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable)));
  GLOBAL::VrkManager.Clear();
}

}  // namespace
