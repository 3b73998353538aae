// Branch junctions: the type part of the record, per-pipe values, checks, the imposed flow for
// the solver and the global edit.
#include "tests/model/junctions/BoundaryTestSupport.h"

#include <cmath>

#include "model/optimization/CvrkManager.h"

namespace {

// Exercises a branch from its record text to its solver values. The record tests pass type parts
// directly to ParseJctTypeData with a position that starts at 2, behind the leading comma. The
// elevation tests go through the owning junction, which combines its own elevation with the rise
// held by the branch. The solver tests first call SetupInitialSolverData, which turns the imposed
// flow into a mass flow using the junction's density, and the goal-seek transfers then build on
// that result.
class BranchTest : public BoundaryFixture {
 protected:
  CJctBranch& AddBranch(std::initializer_list<std::int16_t> pipes) {
    return Type<CJctBranch>(AddTyped(1, 10, pipes));
  }
};

TEST_F(BranchTest, RecordRoundTripKeepsPipesFluidAndTables) {
  CJctBranch& b = AddBranch({3, -5, 8});
  for (std::int16_t i = 1; i <= 3; ++i) {
    b.SetK_In(i, 0.5f * i);
    b.SetK_Out(i, 0.25f * i);
    b.SetElevationDelta(i, 10.0f * i);
  }
  b.BoundaryFlowType = 1;
  b.SetBoundaryFlow(-2.5f);
  b.BoundaryFlowUnits = "lbm/sec";
  b.FluidName = "Brine, cold";
  b.SetElevationDeltaUnits("feet");
  b.SetOptimizeFlag(3);
  b.EditEvents().AbsoluteTime = 2;
  b.SetRepeatTransient(1, -1);
  b.AddTransientData(0, 0.0f, 1.0f);
  b.AddTransientData(0, 10.0f, 2.0f);
  const std::string part = b.BuildJctTypeData(false);
  // Each pipe writes its loss in, its loss out and its rise: 0.5, 0.25, 10 for the first and 1,
  // 0.5, 20 for the second. The 30 characters end just before the third pipe's rise.
  EXPECT_EQ(part.substr(0, 30), ",0.5,0.25,10,1,0.5,20,1.5,0.75");
  EXPECT_NE(part.find(",1,-2.5,lbm/sec,"), std::string::npos);
  EXPECT_EQ(part.find("Brine,"), std::string::npos) << "the comma of the fluid name is encoded";

  // The pipe numbers differ from the source's but there are three again. The type part does not
  // store the count, so the reading branch must already have as many pipes for the later fields to
  // line up.
  CJctBranch& copy = Type<CJctBranch>(AddTyped(1, 11, {1, 2, 4}));
  std::int32_t position = 2;
  int err = 0;
  copy.ParseJctTypeData(part, position, 0, false, 2, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(position, static_cast<std::int32_t>(part.size()) + 1);
  EXPECT_EQ(copy.BuildJctTypeData(false), part);
  EXPECT_EQ(copy.FluidName, "Brine, cold");
  EXPECT_FLOAT_EQ(copy.ElevationDelta(3), 30.0f);
  EXPECT_EQ(copy.TransientData(0)->NumDataPoints(), 2);
  EXPECT_TRUE(copy.RepeatTransient(1));
}

TEST_F(BranchTest, CustomPartHoldsOnlyTheEightComponentFields) {
  CJctBranch& b = AddBranch({3, -5, 8});
  b.SetK_In(1, 4.0f);
  b.BoundaryFlowUnits = "gal/min";
  EXPECT_EQ(b.BuildJctTypeData(true), ",0,0,gal/min,0,0,None,None,None");

  CJctBranch& target = AddBranch({1, -2});
  target.SetK_In(2, 7.0f);
  target.SetOptimizeFlag(5);
  target.AddTransientData(0, 1.0f, 1.0f);
  std::int32_t position = 2;
  int err = 0;
  // The eight fields are the flow type, flow, flow unit, a 0, temperature, its unit, fluid name
  // and rise unit. Loss factors, the optimization flag and the tables are not among them, so the
  // target must keep its own.
  const std::string text = ",1,3,lbm/sec,0,60,deg. F,Oil%Light,meters";
  target.ParseJctTypeData(text, position, 0, true, 2, err);
  EXPECT_EQ(position, static_cast<std::int32_t>(text.size()) + 1);
  EXPECT_FLOAT_EQ(target.BoundaryFlow(), 3.0f);
  EXPECT_EQ(target.ElevationDeltaUnits(), "meters");
  EXPECT_FLOAT_EQ(target.K_In(2), 7.0f);
  EXPECT_EQ(target.OptimizeFlag(), 5);
  EXPECT_EQ(target.TransientData(0)->NumDataPoints(), 1);
  // The fluid name is emptied but its commas stay, so the rise unit remains the eighth field.
  EXPECT_EQ(target.RemoveNonCustomData(target.BuildJctTypeData(true)), ",1,3,lbm/sec,0,60,deg. F,,meters");
}

TEST_F(BranchTest, EmptyTransientFlagsKeepTheirValues) {
  CJctBranch& b = AddBranch({});
  b.TransientSpecialCondition = 1;
  b.EditEvents().AbsoluteTime = 3;
  std::string part = b.BuildJctTypeData(false);
  // Empty the special-condition and start-kind fields (record slots 13 and 16).
  const std::string before = ",0,NA,0,1,0,0,3,";
  const auto at = part.find(before);
  ASSERT_NE(at, std::string::npos);
  // Only the values are taken out. Both texts have eight commas, so the fields after them keep
  // their slots.
  part.replace(at, before.size(), ",0,NA,0,,0,0,,");
  CJctBranch& other = AddBranch({});
  other.TransientSpecialCondition = 1;
  // The source wrote 3, so a 2 after reading shows that the receiving branch kept its own value.
  other.EditEvents().AbsoluteTime = 2;
  std::int32_t position = 2;
  int err = 0;
  other.ParseJctTypeData(part, position, 0, false, 2, err);
  EXPECT_EQ(other.TransientSpecialCondition, 1);
  EXPECT_EQ(other.Events().AbsoluteTime, 2);
}

TEST_F(BranchTest, PipeCountBeyondTheLimitIsAnErrorAndKeepsFieldsInPlace) {
  CJctBranch& b = AddBranch({});
  b.NumJctTypePipes = 27;
  std::string text;
  for (int i = 0; i < 27 * 3; ++i) text += ",1";
  text += ",1,9,lbm/sec,0,0,None,None,None";
  std::int32_t position = 2;
  int err = 0;
  // Read as a component part, the text has no pipe values, so the excessive count does not matter
  // and no error is set.
  b.ParseJctTypeData(text, position, 0, true, 2, err);  // custom part: no pipe values read
  EXPECT_EQ(err, 0);
  position = 2;
  b.ParseJctTypeData(text, position, 0, false, 2, err);
  // The count of 27 is reported, but its 81 values are still stepped over. The flow type is then
  // field 82 and the flow field 83, which is why 9 is read correctly below.
  EXPECT_EQ(err, 1);
  EXPECT_FLOAT_EQ(b.BoundaryFlow(), 9.0f);
  EXPECT_EQ(b.BoundaryFlowUnits, "lbm/sec");
}

TEST_F(BranchTest, ShiftRotatesSlotsAndClearsFreedSlots) {
  CJctBranch& b = AddBranch({1, 2, 3});
  for (std::int16_t i = 1; i <= 3; ++i) b.SetK_In(i, static_cast<float>(i));
  // The value of slot 3 moves to slot 1 and those between move up by one, so 1, 2, 3 becomes 3, 1,
  // 2. The call with the arguments exchanged undoes it.
  b.ShiftPipeValues(3, 1);
  EXPECT_EQ(std::vector<float>({b.K_In(1), b.K_In(2), b.K_In(3)}), std::vector<float>({3, 1, 2}));
  b.ShiftPipeValues(1, 3);
  EXPECT_EQ(std::vector<float>({b.K_In(1), b.K_In(2), b.K_In(3)}), std::vector<float>({1, 2, 3}));
  // With 0 as the first slot no value is moved in, and slot 2 reads 0. Slots 0 and 4 lie outside
  // the three pipes and also read 0.
  b.ShiftPipeValues(0, 2);
  EXPECT_FLOAT_EQ(b.K_In(2), 0.0f);
  EXPECT_FLOAT_EQ(b.K_In(0), 0.0f);
  EXPECT_FLOAT_EQ(b.K_In(4), 0.0f);
  b.SetK_In(4, 9.0f);  // beyond the connected pipes: ignored
  // Raising the count makes slot 4 readable, which proves that the write above was dropped and not
  // just hidden by the getter.
  b.NumJctTypePipes = 4;
  EXPECT_FLOAT_EQ(b.K_In(4), 0.0f);
}

// A pipe's end at a branch sits at the branch's elevation and the rise of its own entry; a pipe
// the branch does not hold, at the elevation. Without any rise a held pipe's end is the
// elevation + 0: +0 at an elevation of -0, where a pipe not held keeps the -0.
TEST_F(BranchTest, PipeEndsTakeTheRiseOfTheirOwnEntry) {
  CJctCommon& jct = AddTyped(1, 10, {3, -5});
  jct.SetElevationUnits("feet");
  jct.SetElevation(7.0f);
  EXPECT_EQ(jct.PipeElevationFeet(5), 7.0f);
  CJctBranch& b = Type<CJctBranch>(jct);
  b.SetElevationDeltaUnits("feet");
  b.SetElevationDelta(2, 3.0f);
  EXPECT_EQ(jct.PipeElevationFeet(5), 10.0f);
  // The sign of the pipe number is ignored in the lookup: 5 and -5 both find the second entry, 7 +
  // 3 = 10.
  EXPECT_EQ(jct.PipeElevationFeet(-5), 10.0f);
  EXPECT_EQ(jct.PipeElevationFeet(3), 7.0f);
  EXPECT_EQ(jct.PipeElevationFeet(9), 7.0f);

  CJctCommon& level = AddTyped(1, 11, {4});
  level.SetElevationUnits("feet");
  level.SetElevation(1.0f);
  level.SetElevation(-0.0f);
  // 0 and -0 compare equal, so only the sign bit can tell them apart. In floating point -0 + 0
  // gives +0, which is the sum made for a pipe the branch holds.
  EXPECT_FALSE(std::signbit(level.PipeElevationFeet(4)));
  EXPECT_TRUE(std::signbit(level.PipeElevationFeet(9)));
  Type<CJctBranch>(level).SetElevationDelta(1, 0.0f);  // a 0 written is no rise
  EXPECT_FALSE(std::signbit(level.PipeElevationFeet(4)));
}

// The three types that keep a rise per pipe answer alike: without a rise every pipe, held or
// not, sits at the elevation; once one entry has a rise, that entry's pipe takes it and the
// others keep the elevation.
TEST_F(BranchTest, EveryTypeWithPipeRisesGivesItsPipesTheirEnds) {
  for (const std::int16_t code : {std::int16_t{1}, std::int16_t{4}, std::int16_t{16}}) {
    SCOPED_TRACE(code);
    CJctCommon& jct = AddTyped(code, static_cast<std::int16_t>(30 + code), {2, -6});
    jct.SetElevationUnits("feet");
    jct.SetElevation(5.0f);
    EXPECT_TRUE(jct.GivesEveryPipeItsElevation());
    EXPECT_EQ(jct.PipeElevationFeet(6), 5.0f);
    // The rises are set through the base class common to the branch, assigned pressure and spray,
    // so one loop body serves all three.
    auto* type = dynamic_cast<CJctPipeLossType*>(jct.SpecificJunctionType());
    ASSERT_NE(type, nullptr);
    type->SetElevationDeltaUnits("feet");
    type->SetElevationDelta(2, 4.0f);
    // A single rise is enough to end the shortcut of one elevation for every pipe; from then on
    // each pipe has to be asked for separately.
    EXPECT_FALSE(jct.GivesEveryPipeItsElevation());
    EXPECT_EQ(jct.PipeElevationFeet(6), 9.0f);
    EXPECT_EQ(jct.PipeElevationFeet(2), 5.0f);
    EXPECT_EQ(jct.PipeElevationFeet(99), 5.0f);
  }
}

TEST_F(BranchTest, CopyTakesPipeValuesThroughTheSourcesGetters) {
  CJctCommon& source = AddTyped(1, 20, {1, 2, 3, 4});
  CJctBranch& from = Type<CJctBranch>(source);
  for (std::int16_t i = 1; i <= 4; ++i) from.SetK_Out(i, 1.0f + i);
  // The values set were 2, 3, 4 and 5, but with a count of 2 the source's getter gives 0 from slot
  // 3 on. The copy must take that 0, replacing the target's 8, and not the 4 still stored.
  from.NumJctTypePipes = 2;
  from.JctCostDBDesc = "Costs";
  CJctBranch& to = AddBranch({1, 2, 3, 4});
  to.SetK_Out(3, 8.0f);
  to.CopyJctTypeFrom(source, 0);
  EXPECT_FLOAT_EQ(to.K_Out(2), 3.0f);
  EXPECT_FLOAT_EQ(to.K_Out(3), 0.0f);
  // The cost description is not taken over by this copy; the target still has "NA".
  EXPECT_EQ(to.JctCostDBDesc, "NA");
}

TEST_F(BranchTest, ConnectionsNeedTwoToTwentyFivePipes) {
  struct Case {
    std::int16_t pipes;
    bool ok;
  };
  // One pipe is just too few and two just enough; 25 is the highest count that is tried and
  // accepted.
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{25, true}}) {
    CJctCommon& jct = AddTyped(1, static_cast<std::int16_t>(30 + c.pipes));
    for (std::int16_t p = 1; p <= c.pipes; ++p) jct.AddPipe(p, false, true);
    EXPECT_EQ(Type<CJctBranch>(jct).JctConnectionsOK(jct), c.ok) << c.pipes << " pipes";
  }
}

TEST_F(BranchTest, ImposedFlowTemperatureAndEventLines) {
  CJctCommon& jct = AddTyped(1, 10, {1, -2});
  CJctBranch& b = Type<CJctBranch>(jct);
  b.SetBoundaryFlow(10.0f);
  b.BoundaryFlowUnits = "gal/min";
  EXPECT_EQ(CheckLines(jct), std::vector<std::string>({"Pipe Connections = Defined"}));
  // With this setting an inflow needs a temperature, so the extra check line appears and the
  // property check fails until one is given. Before it the line is left out altogether.
  COMPDATA::SysProps.PropertyVariation = 2;
  EXPECT_EQ(CheckLines(jct), std::vector<std::string>({"Pipe Connections = Defined",
                                                       "Imposed Flow Temperature = Undefined"}));
  EXPECT_FALSE(b.JctPropertiesOK(jct, false));
  b.SetBoundaryFlow(-10.0f);  // an outflow needs no temperature
  b.EditEvents().AbsoluteTime = 1;
  b.EditEvents().EventParameter[0] = 8;  // a valve state carries no value
  EXPECT_EQ(CheckLines(jct), std::vector<std::string>({"Pipe Connections = Defined"}));
  // Two events are now in use. The first has a parameter that needs a value but no unit yet, so it
  // is undefined; the unit alone makes the second one defined.
  b.EditEvents().AbsoluteTime = 2;
  b.EditEvents().EventParameter[0] = 3;
  b.EditEvents().EventParameter[1] = 1;
  b.EditEvents().EventValueUnits[1] = "psia";
  EXPECT_EQ(CheckLines(jct), std::vector<std::string>({"Pipe Connections = Defined", "First Event Value = Undefined",
                                                       "Second Event Value = Defined"}));
}

TEST_F(BranchTest, SolverFlowIsAMassFlowZeroWhenClosedOrWithoutUnits) {
  CJctCommon& jct = AddTyped(1, 10, {1, -2});
  CJctBranch& b = Type<CJctBranch>(jct);
  jct.SetFluidDensity(62.4f);
  b.SetBoundaryFlow(1.0f);
  b.BoundaryFlowUnits = "ft3/sec";
  b.SetupInitialSolverData(0);
  // 1 ft3/sec at a density of 62.4 gives a mass flow of 62.4. The tolerance is there because the
  // density is stored as a float.
  EXPECT_NEAR(b.SteadyFlow, 62.4, 1e-4);
  EXPECT_NEAR(b.BoundaryFlowSolver, 62.4, 1e-4);
  EXPECT_TRUE(b.IsThereBoundaryFlow());
  // A closed branch imposes no flow on the solver, although its entered flow of 1 is kept and
  // comes back once it is open.
  jct.SetSpecialCondition(1);
  b.SetupInitialSolverData(0);
  EXPECT_EQ(b.BoundaryFlowSolver, 0.0);
  jct.SetSpecialCondition(0);
  // Without a unit the number 1 cannot be converted, so the branch counts as having no imposed
  // flow.
  b.BoundaryFlowUnits = "None";
  b.SetupInitialSolverData(0);
  EXPECT_EQ(b.BoundaryFlowSolver, 0.0);
  EXPECT_FALSE(b.IsThereBoundaryFlow());
}

// A volumetric flow's goal-seek bounds are turned into mass flows by the junction's density
// whether or not the flow itself is given a unit; a mass flow's are not, nor are any without
// goal seek for the model.
TEST_F(BranchTest, VolumetricGoalSeekBoundsBecomeMassFlows) {
  struct Case {
    std::int16_t flowType;
    const char* units;
    bool goalSeek;
    float lower;
  };
  // The lower bound of 2 becomes 2 * 62.4 = 124.8 when it is volumetric and goal seek is
  // available. In the other two cases it must remain 2.
  for (const Case& c : {Case{0, "ft3/sec", true, 124.8f}, Case{0, "None", true, 124.8f},
                        Case{1, "lbm/sec", true, 2.0f}, Case{0, "None", false, 2.0f}}) {
    SCOPED_TRACE(std::string(c.units) + (c.goalSeek ? " with goal seek" : " without goal seek"));
    GLOBAL::JctList.resize(1);
    CJctCommon& jct = AddTyped(1, 10, {1, -2});
    CJctBranch& b = Type<CJctBranch>(jct);
    jct.SetFluidDensity(62.4f);
    b.BoundaryFlowType = c.flowType;
    b.SetBoundaryFlow(1.0f);
    b.BoundaryFlowUnits = c.units;
    // The variables live in a global manager, so they are cleared before and after each case;
    // otherwise a bound already converted could reach the next one.
    GLOBAL::VrkManager.Clear();
    // The variable is tied to junction number 10, the number the branch above was added with.
    CvrkVariable* variable = GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.AddVariable(10, 0));
    ASSERT_NE(variable, nullptr);
    variable->BoundLower = 2.0f;
    variable->BoundLowerSolver = 2.0f;
    boundaryHost.GoalSeek = c.goalSeek;
    b.SetupInitialSolverData(1);
    EXPECT_NEAR(variable->BoundLowerSolver, c.lower, 1e-3);
    boundaryHost.GoalSeek = false;
    GLOBAL::VrkManager.Clear();
  }
}

TEST_F(BranchTest, GoalSeekTransfersAndReset) {
  CJctCommon& jct = AddTyped(1, 10, {1, -2});
  CJctBranch& b = Type<CJctBranch>(jct);
  jct.SetFluidDensity(62.4f);
  b.SetBoundaryFlow(1.0f);
  b.BoundaryFlowUnits = "ft3/sec";
  b.SetupInitialSolverData(0);
  std::string units = "x";
  float solver = 0.0f;
  EXPECT_EQ(b.GetSolverValueInUserUnits(1, 0, units, solver), 0.0f) << "no time table in force";
  EXPECT_EQ(units, "");
  // The value 2 is in the branch's own unit, ft3/sec, and reaches the solver as 2 * 62.4 = 124.8.
  b.TransferPLDAndVRKValuesToSolver(2, 0, 2.0f);
  EXPECT_NEAR(b.BoundaryFlowSolver, 124.8, 1e-3);
  b.TransferSolverValuesToUser(1, 0, false);
  EXPECT_FLOAT_EQ(b.BoundaryFlow(), 1.0f) << "extended-time values are not moved";
  // The way back divides by the density again: 124.8 / 62.4 = 2.
  b.TransferSolverValuesToUser(2, 0, false);
  EXPECT_NEAR(b.BoundaryFlow(), 2.0f, 1e-5);
  // With the last argument true the entered flow returns to the 1 it had before the transfers, so
  // this step depends on the ones above.
  b.TransferSolverValuesToUser(2, 0, true);
  EXPECT_FLOAT_EQ(b.BoundaryFlow(), 1.0f);
}

TEST_F(BranchTest, GlobalEditRules) {
  CJctBranch& b = AddBranch({1, -2});
  EXPECT_EQ(b.ChangeJctSpecificParams(4, 0, 0.0f, 2, ""), 4);
  EXPECT_EQ(b.ChangeJctSpecificParams(4, 0, 0.0f, 1, ""), 0);
  EXPECT_EQ(b.ChangeJctSpecificParams(100, 1, 5.0f, 0, ""), 0);
  EXPECT_FLOAT_EQ(b.BoundaryFlow(), 5.0f);
  EXPECT_EQ(b.BoundaryFlowUnits, "gal/min");
  // A flow of 0 means no imposed flow, so the unit is removed along with it.
  EXPECT_EQ(b.ChangeJctSpecificParams(100, 1, 0.0f, 0, ""), 0);
  EXPECT_EQ(b.BoundaryFlowUnits, "None");
  EXPECT_EQ(b.ChangeJctSpecificParams(101, 1, 50.0f, 0, ""), 3) << "no heat transfer";
  COMPDATA::SysProps.PropertyVariation = 2;
  b.BoundaryTemperatureUnits = "deg. F";
  // In deg. F, -40 is a real temperature, while -500 lies below absolute zero at about -459.67.
  // The refused value must leave the -40 in place.
  EXPECT_EQ(b.ChangeJctSpecificParams(101, 1, -40.0f, 0, ""), 0);
  EXPECT_EQ(b.ChangeJctSpecificParams(101, 1, -500.0f, 0, ""), 4);
  EXPECT_FLOAT_EQ(b.BoundaryTemperature, -40.0f);
  EXPECT_EQ(b.ChangeJctSpecificParams(5, 11, 0.0f, 2, ""), 0);
  EXPECT_EQ(b.ChangeJctSpecificParams(5, 11, 0.0f, 5, ""), 4);
  EXPECT_EQ(b.ChangeJctSpecificParams(300, 0, 0.0f, 0, ""), 2);
}

TEST_F(BranchTest, SteadyTransientMessagesAreSingleLines) {
  CJctCommon& jct = AddTyped(1, 10, {1, -2});
  CJctBranch& b = Type<CJctBranch>(jct);
  b.SetBoundaryFlow(10.0f);
  b.BoundaryFlowUnits = "gal/min";
  // Only the first point is compared with the steady flow, so the later 10 does not make up for
  // the initial 12.
  b.AddTransientData(0, 0.0f, 12.0f);
  b.AddTransientData(0, 5.0f, 10.0f);
  std::string message = "kept";
  EXPECT_TRUE(b.SteadyTransientConsistent(jct, message)) << "steady-state analysis";
  EXPECT_EQ(message, "kept");
  // The comparison is made only once the host reports a transient analysis; the calls above
  // returned true without touching the message.
  boundaryHost.Analysis = 0;
  EXPECT_FALSE(b.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message, "Steady-state branch flow is 10. Initial transient branch flow is 12.");
  // For a closed branch the expected start is 0%, whatever flow was entered. The table still
  // starts at 12 and is reported, until it is replaced by one that starts at 0.
  jct.SetSpecialCondition(1);
  b.EditEvents().PctDependentValues = 1;
  EXPECT_FALSE(b.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message, "Steady-state branch is closed. Initial transient branch flow percentage should be 0%.");
  b.ClearAllTransientData(0, false);
  b.AddTransientData(0, 0.0f, 0.0f);
  EXPECT_TRUE(b.SteadyTransientConsistent(jct, message)) << "the branch has no closed-percentage rule";
}

}  // namespace

// A junction of a type that keeps no rise per pipe gives every pipe, held or not, its elevation
// until it uses a second elevation: the pipe at its second entry then sits at that one.
TEST_F(BranchTest, ASecondElevationGoesToThePipeAtTheSecondEntryOnly) {
  CJctCommon& jct = AddTyped(8, 40, {3, -5});
  jct.SetElevationUnits("feet");
  jct.SetElevation(7.0f);
  EXPECT_TRUE(jct.GivesEveryPipeItsElevation());
  for (const std::int16_t pipe : {3, -5, 5, 9}) EXPECT_EQ(jct.PipeElevationFeet(pipe), 7.0f) << pipe;
  // From here the entry decides. Pipe 5, held as -5 at the second entry, goes to 4 with either
  // sign, while pipe 3 at the first entry and pipe 9, which is not held, stay at 7.
  jct.SecondElevationUsed = true;
  jct.SetElevationOut(4.0f);
  EXPECT_FALSE(jct.GivesEveryPipeItsElevation());
  EXPECT_EQ(jct.PipeElevationFeet(3), 7.0f);
  EXPECT_EQ(jct.PipeElevationFeet(5), 4.0f);
  EXPECT_EQ(jct.PipeElevationFeet(-5), 4.0f);
  EXPECT_EQ(jct.PipeElevationFeet(9), 7.0f);
}
