// Assigned pressure and assigned flow junctions: connections, checks, solver values, the
// steady-versus-transient check and the type parts of their records.
#include "common/units/Units.h"
#include "model/fluids/CFluid.h"
#include "tests/model/junctions/BoundaryTestSupport.h"
#include "tests/support/SlurryFluid.h"
#include "workspace/WORKMOD.h"

namespace {

// Drives the assigned pressure and assigned flow types through connection checks, solver set-up,
// global edits and record parsing. Entered values stay in user units on the type, and
// SetupInitialSolverData turns them into solver values, so it has to run again after a change of
// value, unit, atmosphere or closed state. The connection check of a flow junction also sets its
// Position, which later decides the sign of reported time values. Several cases depend on global
// settings such as the atmospheric pressure and the slurry mode, which are set just before the
// call that reads them.
class AssignedPressureTest : public BoundaryFixture {};
class AssignedFlowTest : public BoundaryFixture {};

// The same two-pipe junction passes with Stagnation at its initial value and fails at 1, so the
// limit comes from that field and not from the pipes alone. The grid shows the value 1 as
// "static". Giving only the unit is enough for the pressure to count as defined.
TEST_F(AssignedPressureTest, StagnationPressureAllowsOnePipeOnly) {
  CJctCommon& jct = AddTyped(4, 10, {1, -2});
  CJctPressureKnown& p = Type<CJctPressureKnown>(jct);
  EXPECT_TRUE(p.JctConnectionsOK(jct));
  p.Stagnation = 1;
  EXPECT_FALSE(p.JctConnectionsOK(jct));
  CJctCommon& single = AddTyped(4, 11, {1});
  Type<CJctPressureKnown>(single).Stagnation = 1;
  EXPECT_TRUE(Type<CJctPressureKnown>(single).JctConnectionsOK(single));
  p.PressureUnits = "psia";
  EXPECT_EQ(CheckLines(jct), std::vector<std::string>({"Pipe Connections = Undefined", "Pressure = Defined"}));
}

// A percent table has to start at 100, and an absolute one at the steady pressure of 10. A
// repeating table must also end where it starts. Small differences pass: 99.95 counts as 100 and
// 10.00005 as 10, but 10.001 is refused even though both points print as 10.00 in the message.
TEST_F(AssignedPressureTest, InitialTableValueAndRepeatedTables) {
  CJctCommon& jct = AddTyped(4, 10, {1});
  CJctPressureKnown& p = Type<CJctPressureKnown>(jct);
  boundaryHost.Analysis = 0;
  p.Pressure = 10.0f;
  p.PressureUnits = "psia";
  struct Case {
    std::int16_t percent;
    float first, last;
    std::int16_t repeat;
    bool ok;
    const char* message;
  };
  const Case cases[] = {
      {1, 95.0f, 95.0f, 0, false,
       "Inconsistent input.\r\n\r\nInitial transient pressure percentage should be 100%, but is specified as 95%."},
      {1, 99.95f, 80.0f, 0, true, ""},
      {0, 10.0f, 10.00005f, -1, true, ""},
      {0, 10.0f, 10.001f, -1, false,
       "The first transient is specified to repeat, but the first and last data points are different.\r\n\r\n"
       "The first data point is 10.00.\r\nThe last data point is 10.00."},
      {0, 10.0f, 11.0f, -1, false,
       "The first transient is specified to repeat, but the first and last data points are different.\r\n\r\n"
       "The first data point is 10.00.\r\nThe last data point is 11.00."},
      {0, 12.0f, 12.0f, 0, false,
       "Inconsistent input.\r\n\r\nSteady-state pressure is 10.\r\nInitial transient pressure is 12."},
  };
  for (const Case& c : cases) {
    p.EditEvents().PctDependentValues = c.percent;
    // The repeat flag is set before the points are cleared and still applies afterwards, as the
    // repeat messages show. ClearAllTransientData with these arguments therefore removes the
    // points and not the flag.
    p.SetRepeatTransient(0, c.repeat);
    p.ClearAllTransientData(0, false);
    p.AddTransientData(0, 0.0f, c.first);
    p.AddTransientData(0, 10.0f, c.last);
    // The old text shows that a successful check empties the message, so a caller doesn't see one
    // left from an earlier failure.
    std::string message = "old";
    EXPECT_EQ(p.SteadyTransientConsistent(jct, message), c.ok) << c.first << " " << c.last;
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(AssignedPressureTest, SolverValuesAndGoalSeek) {
  CJctCommon& jct = AddTyped(4, 10, {1});
  jct.SetElevationUnits("feet");
  jct.SetElevation(30.0f);
  CJctPressureKnown& p = Type<CJctPressureKnown>(jct);
  p.Pressure = 5.0f;
  p.PressureUnits = "psig";
  // 5 psig plus the atmosphere of 14.69598 psi gives 19.69598 psia. Reading it back for kind 2
  // returns the entered 5 psig, while kind 1 has no value here and gives 0 with an empty unit.
  p.SetupInitialSolverData(0);
  EXPECT_NEAR(p.PressureSolver, 19.69598f, 1e-3);
  EXPECT_FLOAT_EQ(p.LastPressure, p.PressureSteady);
  std::string units = "x";
  float solver = 0.0f;
  EXPECT_EQ(p.GetSolverValueInUserUnits(1, 0, units, solver), 0.0f);
  EXPECT_EQ(units, "");
  EXPECT_NEAR(p.GetSolverValueInUserUnits(2, 0, units, solver), 5.0f, 1e-4);
  EXPECT_EQ(units, "psig");
  // The pair 2, 1 addresses the elevation, whereas 2, 0 above was the pressure. The 40 reaches the
  // solver elevation first, the transfer with false writes it over the user's elevation, and the
  // transfer with true brings back the 30 feet entered at the start.
  p.TransferPLDAndVRKValuesToSolver(2, 1, 40.0f);
  EXPECT_FLOAT_EQ(jct.JctElevation(1), 40.0f);
  p.TransferSolverValuesToUser(2, 1, false);
  EXPECT_FLOAT_EQ(jct.Elevation(), 40.0f);
  p.TransferSolverValuesToUser(2, 1, true);
  EXPECT_FLOAT_EQ(jct.Elevation(), 30.0f);
}

// The set-up converts the pressure in the unit its text names at that set-up, to the bits of the
// conversion by name: a unit held from an earlier set-up must not outlast a change of the text or
// of the atmosphere a gauge unit refers to, nor stand in for a text that names no unit.
TEST_F(AssignedPressureTest, SetUpConvertsThePressureInTheUnitsOfEachRun) {
  CJctPressureKnown& first = Type<CJctPressureKnown>(AddTyped(4, 10, {1}));
  CJctPressureKnown& second = Type<CJctPressureKnown>(AddTyped(4, 11, {2}));
  struct Case {
    CJctPressureKnown* jct;
    const char* units;
    float atm;
  };
  const Case cases[] = {
      {&first, "psig", 14.69598f},   {&first, "psig", 14.69598f}, {&first, "psig", 12.0f},
      {&second, "kPa", 12.0f},       {&first, "psig", 12.0f},     {&first, "kPa (g)", 14.69598f},
      {&first, "no unit", 14.69598f}, {&first, "no unit", 12.0f}, {&second, " psig", 14.69598f},
      {&second, "psig", 14.69598f},  {&second, "psia", 12.0f},    {&second, "bar", 12.0f},
  };
  // The order of the rows matters, because each set-up can leave a unit behind for the next. The
  // first junction repeats psig unchanged, then meets a new atmosphere, then returns to psig after
  // the other junction has used kPa. Sorting or merging rows would lose those transitions. The
  // comparison is exact, since the held unit has to give the same bits as the conversion by name.
  for (const Case& c : cases) {
    COMPDATA::SysProps.AtmPressurePsia = c.atm;
    c.jct->Pressure = 5.0f;
    c.jct->PressureUnits = c.units;
    c.jct->SetupInitialSolverData(1);
    EXPECT_EQ(c.jct->PressureSolver, Units::ConvertPressureToPsia(5.0f, c.units)) << c.units << " " << c.atm;
    EXPECT_EQ(c.jct->PressureSteady, c.jct->PressureSolver) << c.units;
  }
  // The loop compares the set-up with the conversion by name, so an error common to both would
  // pass there. This fixed case ties the result to a number: 5 psig at 12 psi of atmosphere is 17
  // psia.
  COMPDATA::SysProps.AtmPressurePsia = 12.0f;
  first.PressureUnits = "psig";
  first.SetupInitialSolverData(1);
  EXPECT_FLOAT_EQ(first.PressureSolver, 17.0f);
}

TEST_F(AssignedPressureTest, GlobalEditKeepsPressuresAboveAbsoluteZero) {
  CJctPressureKnown& p = Type<CJctPressureKnown>(AddTyped(4, 10, {1}));
  p.PressureUnits = "psig";
  // A gauge pressure may be negative as long as the absolute one is not. -2 psig is about 12.7
  // psia at a standard atmosphere and is accepted, while -15 psig falls below zero absolute,
  // returns 4 and leaves -2 in place.
  EXPECT_EQ(p.ChangeJctSpecificParams(400, 1, -2.0f, 0, ""), 0);
  EXPECT_FLOAT_EQ(p.Pressure, -2.0f);
  EXPECT_EQ(p.ChangeJctSpecificParams(400, 1, -15.0f, 0, ""), 4);
  EXPECT_FLOAT_EQ(p.Pressure, -2.0f);
  EXPECT_EQ(p.ChangeJctSpecificParams(4, 0, 0.0f, 2, ""), 4);
  EXPECT_EQ(p.ChangeJctSpecificParams(401, 1, 60.0f, 0, ""), 3);
}

// The fluid name holds a comma, so the round trip also shows that such a text isn't split into two
// fields. The position starts at 2, just past the leading comma, and is set back before every
// parse because parsing moves it on.
TEST_F(AssignedPressureTest, RecordPartsAndVersions) {
  CJctCommon& jct = AddTyped(4, 10, {1, -2});
  CJctPressureKnown& p = Type<CJctPressureKnown>(jct);
  p.SetK_In(2, 0.5f);
  p.Pressure = 50.0f;
  p.PressureUnits = "psia";
  p.FluidName = "Water, sea";
  p.SetOptimizeFlag(2);
  p.AddTransientData(0, 0.0f, 50.0f);
  EXPECT_EQ(p.BuildJctTypeData(true).substr(0, 12), ",0,50,psia,0");
  const std::string part = p.BuildJctTypeData(false);
  CJctCommon& other = AddTyped(4, 11, {3, -4});
  CJctPressureKnown& q = Type<CJctPressureKnown>(other);
  std::int32_t position = 2;
  int err = 0;
  q.ParseJctTypeData(part, position, 0, false, 2, err);
  EXPECT_EQ(q.FluidName, "Water, sea");
  EXPECT_FLOAT_EQ(q.K_In(2), 0.5f);
  EXPECT_EQ(q.TransientData(0)->YUnits(1), "psia");
  // Version 0 has the component kind after the cost item.
  std::string v0 = part;
  // The new field goes right after NA, before the comma that follows, which turns ",NA," into
  // ",NA,44,". The junction already holds a point from the first parse, so a count of 1 afterwards
  // shows that the table is replaced and not added to.
  v0.insert(v0.find(",NA,") + 3, ",44");
  position = 2;
  q.ParseJctTypeData(v0, position, 0, false, 0, err);
  EXPECT_EQ(other.KbaseComponentType, 44);
  EXPECT_EQ(q.TransientData(0)->NumDataPoints(), 1);
  // A line ending after the elevation units leaves the texts after it as they were.
  const std::string shortPart = p.BuildJctTypeData(true);
  q.JctCostDBDesc = "Kept";
  q.NumJctTypePipes = 0;
  position = 2;
  q.ParseJctTypeData(shortPart, position, 0, false, 2, err);
  EXPECT_EQ(q.JctCostDBDesc, "Kept");
  EXPECT_EQ(q.Events().EventValueUnits[0], "None");
}

// The connection check is what sets Position: pipe 4 ends on the junction, so 0 becomes 1. With
// two pipes the check fails and leaves the earlier value alone.
TEST_F(AssignedFlowTest, PositionFollowsThePipeEnd) {
  CJctCommon& jct = AddTyped(3, 10, {4});
  CJctFlowKnown& f = Type<CJctFlowKnown>(jct);
  EXPECT_EQ(f.Position(), 0);
  EXPECT_TRUE(f.JctConnectionsOK(jct));
  EXPECT_EQ(f.Position(), 1) << "the pipe ends on the junction: outflow";
  CJctCommon& two = AddTyped(3, 11, {4, -5});
  CJctFlowKnown& g = Type<CJctFlowKnown>(two);
  g.SetPosition(1);
  EXPECT_FALSE(g.JctConnectionsOK(two));
  EXPECT_EQ(g.Position(), 1);
}

TEST_F(AssignedFlowTest, ChecksOfFlowAndTemperature) {
  CJctCommon& jct = AddTyped(3, 10, {-4});
  CJctFlowKnown& f = Type<CJctFlowKnown>(jct);
  // With this setting an inflow has to give its temperature. Pipe -4 starts at the junction, so
  // the first junction is an inflow and lacks it, while the outflow at pipe 4 counts as defined
  // without one.
  COMPDATA::SysProps.PropertyVariation = 2;
  EXPECT_EQ(CheckLines(jct), std::vector<std::string>({"Pipe Connections = Defined", "Flow Rate = Undefined",
                                                       "Flow Temperature = Undefined"}));
  f.FlowUnits = "";  // an empty unit counts as given
  CJctCommon& out = AddTyped(3, 11, {4});
  Type<CJctFlowKnown>(out).FlowUnits = "gal/min";
  EXPECT_EQ(CheckLines(out), std::vector<std::string>({"Pipe Connections = Defined", "Flow Rate = Defined",
                                                       "Flow Temperature = Defined"}));
  EXPECT_EQ(CheckLines(jct)[1], "Flow Rate = Defined");
}

// The type holds the table and event data, and the junction takes them over only in its own
// SetupInitialSolverData. The table pointers must be the same objects as the type's, not copies.
// The flags change form on the way, with -1 for repeat becoming true, and the event starts as not
// yet triggered. The event value of 3 meters becomes about 9.84 feet.
TEST_F(AssignedFlowTest, RunSetUpTakesTheTimeTableAndEvent) {
  CJctCommon& jct = AddTyped(3, 10, {4});
  CJctFlowKnown& f = Type<CJctFlowKnown>(jct);
  f.FlowUnits = "gal/min";
  f.AddTransientData(0, 0.0f, 10.0f);
  f.AddTransientData(0, 5.0f, 20.0f);
  f.SetRepeatTransient(0, -1);
  f.EditEvents().PctDependentValues = 1;
  f.EditEvents().AbsoluteTime = 1;
  f.EditEvents().EventParameter[0] = 5;  // HGL at pipe 4
  f.EditEvents().EventOperator[0] = 0;
  f.EditEvents().EventValue[0] = 3.0f;
  f.EditEvents().EventValueUnits[0] = "meters";
  f.EditEvents().EventFirstObject[0] = 4;
  f.EditEvents().EventFirstLocation[0] = 1;
  jct.SetupInitialSolverData(0, true);
  EXPECT_TRUE(jct.TransientExists);
  EXPECT_EQ(jct.TransientData0, f.TransientData(0));
  EXPECT_EQ(jct.TransientData1, f.TransientData(1));
  EXPECT_TRUE(jct.PctDependentValues);
  EXPECT_FLOAT_EQ(jct.AbsoluteTime, 1.0f);
  EXPECT_TRUE(jct.RepeatTransient(0));
  EXPECT_FALSE(jct.TransEventFlag);
  EXPECT_NEAR(jct.EventValueSolver(0), 3.0f / 0.3048f, 1e-4f);  // feet
}

TEST_F(AssignedFlowTest, SteadyFlowAndTheSignOfExtendedTimeValues) {
  CJctCommon& jct = AddTyped(3, 10, {4});
  jct.SetFluidDensity(62.4f);
  CJctFlowKnown& f = Type<CJctFlowKnown>(jct);
  // Called for its side effect: it sets Position to 1 for the arriving pipe. Without it the time
  // value below would not be known as an outflow and would lack its minus sign.
  f.JctConnectionsOK(jct);
  f.FlowType = 0;
  f.SetFlow(1.0f);
  f.FlowUnits = "ft3/sec";
  f.AddTransientData(0, 0.0f, 1.0f);
  f.AddTransientData(0, 5.0f, 2.0f);
  // 1 ft3/sec at 62.4 lbm/ft3 gives a mass flow of 62.4 lbm/sec, so the density has to be set
  // before this call.
  f.SetupInitialSolverData(0);
  EXPECT_NEAR(f.SteadyFlow, 62.4f, 1e-4);
  EXPECT_NEAR(f.FlowSolver, 62.4, 1e-4);
  ASSERT_TRUE(f.Events().TransientExists);
  std::string units;
  float solver = 0.0f;
  EXPECT_NEAR(f.GetSolverValueInUserUnits(1, 0, units, solver), -1.0f, 1e-5) << "an outflow leaves the system";
  EXPECT_NEAR(f.GetSolverValueInUserUnits(2, 0, units, solver), 1.0f, 1e-5);
  EXPECT_EQ(units, "ft3/sec");
  // Closing the junction takes effect at the next set-up, which makes the solver flow 0. A value
  // transferred afterwards still gets through: 0.5 ft3/sec times 62.4 gives 31.2.
  jct.SetSpecialCondition(1);
  f.SetupInitialSolverData(0);
  EXPECT_EQ(f.FlowSolver, 0.0);
  f.TransferPLDAndVRKValuesToSolver(2, 0, 0.5f);
  EXPECT_NEAR(f.FlowSolver, 31.2, 1e-4);
}

TEST_F(AssignedFlowTest, RecordPartsVersionsAndSlurryKind) {
  // The preference is set before the junction is added, and the first field of the new junction's
  // record then reads 1.
  COMPDATA::InputPrefs.FlowRateType = 1;
  CJctCommon& jct = AddTyped(3, 10, {4});
  CJctFlowKnown& f = Type<CJctFlowKnown>(jct);
  EXPECT_EQ(f.BuildJctTypeData(true), ",1,0,None,0,0,None,0,None,0");
  f.FluidName = "Mix, 50%";
  f.SlurryFlowType = 1;
  const std::string part = f.BuildJctTypeData(false);
  CJctFlowKnown& g = Type<CJctFlowKnown>(AddTyped(3, 11, {5}));
  std::int32_t position = 2;
  int err = 0;
  const std::int16_t savedMode = WORKMOD::SlurryModulesAccess;
  // The mode is global, so it is saved here and put back after the two parses. The same record
  // gives slurry kind 1 in mode 2 and 0 in mode 0.
  WORKMOD::SlurryModulesAccess = 2;
  g.ParseJctTypeData(part, position, 0, false, 2, err);
  EXPECT_EQ(g.FluidName, "Mix, 50%");
  EXPECT_EQ(g.SlurryFlowType, 1);
  WORKMOD::SlurryModulesAccess = 0;
  position = 2;
  g.ParseJctTypeData(part, position, 0, false, 2, err);
  EXPECT_EQ(g.SlurryFlowType, 0) << "kept only in slurry mode 2";
  WORKMOD::SlurryModulesAccess = savedMode;
  std::string v0 = part;
  v0.insert(v0.find(",NA,") + 3, ",7");
  position = 2;
  g.ParseJctTypeData(v0, position, 0, false, 0, err);
  // Positions count from 1, so one past the size means that the whole line was read, including the
  // added field.
  EXPECT_EQ(position, static_cast<std::int32_t>(v0.size()) + 1);
  EXPECT_EQ(GLOBAL::JctList[2]->KbaseComponentType, 7);
}

TEST_F(AssignedFlowTest, GlobalEditAndClosedPercentTables) {
  CJctCommon& jct = AddTyped(3, 10, {-4});
  CJctFlowKnown& f = Type<CJctFlowKnown>(jct);
  EXPECT_EQ(f.ChangeJctSpecificParams(300, 1, 0.0f, 0, ""), 4);
  EXPECT_EQ(f.ChangeJctSpecificParams(300, 1, 3.0f, 0, ""), 0);
  EXPECT_EQ(f.ChangeJctSpecificParams(4, 0, 0.0f, 2, ""), 4);
  EXPECT_EQ(f.ChangeJctSpecificParams(4, 0, 0.0f, 1, ""), 0);
  boundaryHost.Analysis = 0;
  f.FlowUnits = "gal/min";
  // A closed junction has a steady flow of 0, and any percentage of that is still 0, so the
  // percent table is refused. Read as absolute flows, the same table starts at 0, agrees with the
  // closed state and passes.
  f.EditEvents().PctDependentValues = 1;
  f.AddTransientData(0, 0.0f, 0.0f);
  jct.SetSpecialCondition(1);
  std::string message;
  EXPECT_FALSE(f.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message.substr(0, 40), "The junction is closed (using a Special ");
  f.EditEvents().PctDependentValues = 0;
  EXPECT_TRUE(f.SteadyTransientConsistent(jct, message)) << "closed with an initial value of exactly 0";
}

}  // namespace

TEST_F(AssignedFlowTest, SetupTakesTheSlurryFactorOfItsKindInSettlingSlurryMode) {
  DrawPipe(4, 0.0f, 0.0f, 10.0f, 0.0f);
  CJctCommon& jct = AddTyped(3, 10, {4});
  // The set-up finds the slurry through the junction's pipe, so the entry needs its pipe index and
  // pipe 4 needs the index of the slurry fluid. The scope object has to live until the loop ends.
  jct.SetPipeIndex(1, 4);
  jct.SetFluidDensity(62.4f);
  CJctFlowKnown& f = Type<CJctFlowKnown>(jct);
  f.FlowType = 0;
  f.SetFlow(1.0f);
  f.FlowUnits = "ft3/sec";
  const test_support::SlurryFluidScope slurry;
  GLOBAL::PipeList[4]->FluidIndex = slurry.Index();
  struct Case {
    std::int16_t access, slurryKind;
    float multiplier;
  };
  const Case cases[] = {
      {2, 0, 1.0f},   // the mixture itself
      {2, 1, 5.0f},   // solids by volume: 1 / 0.2
      {2, 2, 1.25f},  // carrier liquid by volume: 1 / (1 - 0.2)
      {0, 1, 1.0f},   // no slurry model
  };
  // The factor scales the entered flow up to that of the whole mixture. At a solids fraction of
  // 0.2, a solids flow gives 62.4 * 5 = 312 and a carrier flow 62.4 * 1.25 = 78. With access 0 the
  // kind is ignored and the factor is 1.
  for (const Case& c : cases) {
    WORKMOD::SlurryModulesAccess = c.access;
    f.SlurryFlowType = c.slurryKind;
    f.SetupInitialSolverData(0);
    EXPECT_FLOAT_EQ(f.SlurryFlowMultiplier, c.multiplier) << c.access << " " << c.slurryKind;
    EXPECT_NEAR(f.FlowSolver, 62.4 * c.multiplier, 1e-4) << c.access << " " << c.slurryKind;
  }
}
