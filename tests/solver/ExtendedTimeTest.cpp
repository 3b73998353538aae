// Extended-time runs: a tank draining through a pipe follows the level its mass balance gives
// step by step, and an event starts its junction's table at the time its condition is met.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctReservoir.h"
#include "solver/CRunHost.h"

#include <cmath>

namespace {

class ExtendedTimeHost : public CJctHost {
 public:
  std::int16_t AnalysisType() const override { return 0; }
  std::int16_t TimeSimulation() const override { return 1; }
};


class ExtendedTimeTest : public SteadyNetworkFixture {
 protected:
  void SetUp() override {
    SteadyNetworkFixture::SetUp();
    JunctionModel::SetHost(&host_);
    COMPDATA::TransientControl = TransientControlData{};
  }
  void TearDown() override {
    JunctionModel::SetHost(nullptr);
    COMPDATA::TransientControl = TransientControlData{};
    SteadyNetworkFixture::TearDown();
  }

  void Times(float start, float stop, float step) {
    COMPDATA::TransientControl.StartTimeSec = start;
    COMPDATA::TransientControl.StopTimeSec = stop;
    COMPDATA::TransientControl.TimeStepSec = step;
  }

  // An open tank of 10 ft2 and 30 ft with its liquid at `level` ft above the pipe at its bottom,
  // under 14.7 psia.
  CJctReservoir& Tank(std::int16_t number, double level) {
    CJctCommon& jct = Jct(kReservoir, number);
    CJctReservoir& tank = *jct.TypedSlot<CJctReservoir>(kReservoir);
    tank.ReservoirType = 1;
    tank.LiquidSurfaceType = 0;
    tank.LiquidElevation = static_cast<float>(level);
    tank.LiquidElevationUnits = "feet";
    tank.TankElevationBottom = 0.0f;
    tank.TankElevationBottomUnits = "feet";
    tank.TankHeight = 30.0f;
    tank.TankHeightUnits = "feet";
    tank.TankArea = 10.0f;
    tank.TankAreaUnits = "feet2";
    tank.SurfacePressure = 14.7f;
    tank.SurfacePressureUnits = "psia";
    tank.UsePipeElevation = -1;
    tank.DepthUnits = "feet";
    tank.DensityReservoir = static_cast<float>(kRho);
    return tank;
  }

  // The set-up of an extended-time run, then the initialization of the solution.
  void Prepare() {
    SOLVMOD::SetupInitialSolverData(0, true);
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    SOLVMOD::SetupTolerances();
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::MaxIterations = 500;
    SOLVMOD::RunStatus = 0;
    SOLVMOD::InitializeModel(false);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
  }

  ExtendedTimeHost host_;
};

TEST_F(ExtendedTimeTest, TankDrainingThroughAPipeFollowsItsMassBalance) {
  // Tank 1 (20 ft of water) drains through 100 ft of 0.25 ft pipe to 14.7 psia at the tank's
  // bottom. Each step the flow is the one its head drives, m = sqrt(rho h / 144 / R), and the
  // level falls by m dt / (rho A) before the next step: the explicit mass balance.
  CJctReservoir& tank = Tank(1, 20.0);
  Pressure(2, 14.7).TypedSlot<CJctPressureKnown>(4)->Pressure = 14.7f;
  JctAt(2).TypedSlot<CJctPressureKnown>(4)->PressureUnits = "psia";
  Line(1, 1, 2, 0.25, 100.0);
  Times(0.0f, 100.0f, 10.0f);
  Prepare();
  ASSERT_EQ(SOLVMOD::NumTransientSteps(), 10);
  const double r = HandResistance(0.25, 100.0);
  const double area = 10.0;
  double level = 20.0;
  for (std::int32_t step = 0; step <= 10; ++step) {
    ASSERT_TRUE(SOLVMOD::SolveExtendedTimeStep(step, 0)) << "step " << step << " status " << SOLVMOD::RunStatus;
    const double flow = std::sqrt(kRho * level / 144.0 / r);
    EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-4) << "step " << step;
    if (step == 10) break;
    SOLVMOD::AdvanceExtendedTime(step);
    level -= flow * 10.0 / (kRho * area);
    EXPECT_NEAR(tank.LiquidElevationFt(0), level, 1e-4 * level) << "step " << step;
  }
  // The mass balance in closed form, dh/dt = -c sqrt(h): sqrt(h) falls linearly. Ten explicit
  // steps of 10 s stay within the first-order truncation of that curve.
  const double c = std::sqrt(kRho / 144.0 / r) / (kRho * area);
  const double exact = std::pow(std::sqrt(20.0) - c * 100.0 / 2.0, 2.0);
  EXPECT_NEAR(tank.LiquidElevationFt(0), exact, 0.01 * exact);
  EXPECT_LT(tank.LiquidElevationFt(0), exact);  // explicit steps drain faster than the curve
}

TEST_F(ExtendedTimeTest, EventStartsItsTableWhenTheTimePassesItsValue) {
  // Junction 2's pressure table (14.7 psia rising 0.1 psi a second) starts with the event "Time
  // Absolute greater than 35 s": it fires at the 40 s step and the 50 s step runs 10 s into it.
  Pressure(1, 40.0);
  CJctCommon& outlet = Pressure(2, 14.7);
  auto& known = *outlet.TypedSlot<CJctPressureKnown>(4);
  known.Pressure = 14.7f;
  known.PressureUnits = "psia";
  known.EditEvents().AbsoluteTime = 1;
  known.EditEvents().EventParameter[0] = 0;
  known.EditEvents().EventOperator[0] = 0;
  known.EditEvents().EventValue[0] = 35.0f;
  known.EditEvents().EventValueUnits[0] = "seconds";
  known.ClearAllTransientData(0, false);
  CRawDataSet& table = *known.TransientData(0);
  table.XUnits = "seconds";
  table.SetYUnits(1, "psia");
  known.AddTransientData(0, 0.0f, 14.7f);
  known.AddTransientData(0, 100.0f, 24.7f);
  Line(1, 1, 2, 1.0, 1000.0);
  Times(0.0f, 60.0f, 10.0f);
  Prepare();
  ASSERT_TRUE(outlet.TransientExists);
  const double r = HandResistance(1.0, 1000.0);
  const double expectedOutlet[] = {14.7, 14.7, 14.7, 14.7, 14.7, 15.7, 16.7};
  for (std::int32_t step = 0; step <= 6; ++step) {
    ASSERT_TRUE(SOLVMOD::SolveExtendedTimeStep(step, 0)) << "step " << step;
    const double flow = std::sqrt((40.0 - expectedOutlet[step]) / r);
    EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-4) << "step " << step;
    SOLVMOD::AdvanceExtendedTime(step);
  }
  ASSERT_EQ(outlet.NumTransientMessages, 1);
  EXPECT_EQ(outlet.TransientMessageTime(1), 40.0f);
  EXPECT_EQ(outlet.TransientMessages(1), "Assigned Pressure Junction 2 first event started at Time: 40 seconds");
  ASSERT_EQ(SOLVMOD::TransientMessages.Count, 1);
  EXPECT_EQ(SOLVMOD::TransientMessages.JctNumber[1], 2);
}

}  // namespace

namespace {

struct CompareCase {
  double current, value;
  std::int16_t op;
  bool fires;
};

TEST(TransientEvents, CompareEventValueByOperator) {
  const CompareCase cases[] = {
      {2.0, 1.0, 0, true},  {1.0, 1.0, 0, false}, {1.0, 1.0, 1, true},  {1.0, 1.0, 2, true},
      {0.9, 1.0, 2, false}, {1.0, 1.0, 3, true},  {1.0, 1.0, 4, false}, {0.5, 0.0, 5, true},
      {1.5, 2.0, 5, true},  {2.5, 3.0, 5, false}, {1.0, 1.0, 6, false},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(SOLVMOD::CompareEventValue(c.current, c.value, c.op), c.fires)
        << c.current << " op " << c.op << " " << c.value;
  }
}

TEST(TransientEvents, RepeatingTableFoldsTimesBeyondItsSpan) {
  CRawDataSet table;
  table.MinXSolver = 10.0f;
  table.MaxXSolver = 20.0f;
  EXPECT_FLOAT_EQ(SOLVMOD::WrapRepeatedTransientTime(25.0f, table), 15.0f);
  EXPECT_FLOAT_EQ(SOLVMOD::WrapRepeatedTransientTime(8.0f, table), 8.0f);
}

TEST(TransientEvents, TableValuesConvertToMassFlowAndPressure) {
  EXPECT_DOUBLE_EQ(SOLVMOD::ConvertTransientTableValue(2.0, 0, 1, false, 62.4, 0.0), 124.8);
  // 10 ft of water at standard gravity: 62.4 x 10 / 144 psi.
  EXPECT_NEAR(SOLVMOD::ConvertTransientTableValue(10.0, 1, 0, true, 62.4, 0.0), 4.3333, 1e-4);
  EXPECT_DOUBLE_EQ(SOLVMOD::ConvertTransientTableValue(7.0, 1, 1, true, 62.4, 0.0), 7.0);
}

}  // namespace

namespace {

// Tanks moved over one time step directly from pipe flows, without a solution.
class TankStepTest : public ExtendedTimeTest {
 protected:
  // Tank 1 with one pipe at its bottom from an assigned pressure 2; flow in lbm/s into the tank.
  CJctReservoir& TankWithInflow(double level, std::int16_t reservoirType) {
    CJctReservoir& tank = Tank(1, level);
    tank.ReservoirType = reservoirType;
    Pressure(2, 14.7);
    Line(1, 2, 1, 0.5, 100.0);
    Times(0.0f, 100.0f, 10.0f);
    SOLVMOD::SetupInitialSolverData(0, true);
    SOLVMOD::SetConnectionIndexes(0, 0);
    tank.UpdateLiquidLevelData();
    tank.UpdatePipeDepthData(false);
    return tank;
  }
  static void Inflow(double lbmPerSec) { PipeAt(1).OutputFlowPipe = lbmPerSec; }
  static void Step(std::int32_t n, bool& levels, bool& pressures, bool& states) {
    const float t = 10.0f * static_cast<float>(n);
    SOLVMOD::UpdateReservoirsAtTime(1, t, n, t + 10.0f, levels, pressures, states, n + 1);
  }
};

TEST_F(TankStepTest, OpenTankFillsToItsTopThenStaysFullAddingNothing) {
  // 29 ft of 30 in 10 ft2 (290 ft3); 62.4 lbm/s is 1 ft3/s, 10 ft3 a step: the first step needs
  // only 10 ft3 to fill the tank, the next adds nothing.
  CJctReservoir& tank = TankWithInflow(29.0, 1);
  ASSERT_FLOAT_EQ(tank.LastLiquidVolumeFt3, 290.0f);
  Inflow(2.0 * kRho);
  bool levels = false, pressures = false, states = false;
  Step(1, levels, pressures, states);
  EXPECT_TRUE(levels);
  EXPECT_FLOAT_EQ(tank.LiquidElevationFt(0), 30.0f);
  EXPECT_FLOAT_EQ(tank.LastLiquidVolumeFt3, 300.0f);
  EXPECT_TRUE(tank.LastLiquidOverflowed);
  Step(2, levels, pressures, states);
  EXPECT_FLOAT_EQ(tank.LiquidElevationFt(0), 30.0f);
  EXPECT_FLOAT_EQ(tank.LastLiquidVolumeFt3, 300.0f);
  // Draining again takes it below its top and moves the volume with the level.
  Inflow(-kRho);
  Step(3, levels, pressures, states);
  EXPECT_FLOAT_EQ(tank.LiquidElevationFt(0), 29.0f);
  EXPECT_FLOAT_EQ(tank.LastLiquidVolumeFt3, 290.0f);
  EXPECT_FALSE(tank.LastLiquidOverflowed);
}

TEST_F(TankStepTest, PipeUncoveredByTheFallingLevelClosesAndReopensWhenCovered) {
  // The pipe sits 5 ft up the tank wall; the liquid falls from 6 ft a quarter foot a step.
  CJctReservoir& tank = TankWithInflow(6.0, 1);
  tank.SetPipeDepthElev(1, 5.0f);
  tank.UpdateLiquidLevelData();
  tank.UpdatePipeDepthData(false);
  Inflow(-0.25 * kRho);  // 2.5 ft3 a step, 0.25 ft of level
  bool levels = false, pressures = false, states = false;
  for (std::int32_t n = 1; n <= 4; ++n) Step(n, levels, pressures, states);
  EXPECT_NEAR(tank.LiquidElevationFt(0), 5.0f, 1e-4);
  EXPECT_EQ(PipeAt(1).SpecialConditionSolver, 0);
  EXPECT_FALSE(states);
  // At 5 ft the pipe is no longer covered: its flow still leaves in this step, then it closes.
  Step(5, levels, pressures, states);
  EXPECT_NEAR(tank.LiquidElevationFt(0), 4.75f, 1e-4);
  EXPECT_EQ(PipeAt(1).SpecialConditionSolver, 1);
  EXPECT_TRUE(states);
  // Closed, it carries nothing; once the level is back above it, it reopens.
  Inflow(0.0);
  states = false;
  Step(6, levels, pressures, states);
  EXPECT_NEAR(tank.LiquidElevationFt(0), 4.75f, 1e-4);
  EXPECT_FALSE(states);
  tank.SetLiquidElevationFt(2, 6.0f);
  tank.UpdatePipeDepthData(false);
  Step(7, levels, pressures, states);
  EXPECT_EQ(PipeAt(1).SpecialConditionSolver, 0);
  EXPECT_TRUE(states);
}

TEST_F(TankStepTest, ClosedTankCompressesItsGasWithinItsPressureLimits) {
  // 20 ft of liquid in a 30 ft closed tank leaves 100 ft3 of gas at 20 psia. Isothermal gas
  // (polytropic constant 1): 50 ft3 of liquid in doubles the pressure, held at the 30 psia limit;
  // draining more than the gas volume leaves a trace of gas, not a negative volume.
  struct Case {
    double inflowFt3PerStep;
    float maximum;
    double pressure;
  };
  const Case cases[] = {{50.0, -1.0f, 40.0}, {50.0, 30.0f, 30.0}, {-100.0, -1.0f, 10.0}};
  for (const Case& c : cases) {
    NetworkFixture::TearDown();
    SetUp();
    CJctReservoir& tank = TankWithInflow(20.0, 2);
    ASSERT_FLOAT_EQ(tank.LastGasVolumeFt3, 100.0f);
    tank.SurfacePressureSolver = tank.SurfacePressureSolverPreviousTime = 20.0f;
    tank.PolytropicConstant = 1.0f;
    tank.PressureMaxSolver = c.maximum;
    Inflow(c.inflowFt3PerStep * kRho / 10.0);
    bool levels = false, pressures = false, states = false;
    Step(1, levels, pressures, states);
    EXPECT_NEAR(tank.SurfacePressureSolver, c.pressure, 1e-3) << c.inflowFt3PerStep << " " << c.maximum;
    EXPECT_NEAR(JctAt(1).OutputPressureStag, c.pressure, 1e-3);
    EXPECT_TRUE(pressures);
  }
  // More liquid in than there is gas keeps 1e-10 ft3 of gas.
  NetworkFixture::TearDown();
  SetUp();
  CJctReservoir& tank = TankWithInflow(20.0, 2);
  tank.SurfacePressureSolverPreviousTime = 20.0f;
  Inflow(150.0 * kRho / 10.0);
  bool levels = false, pressures = false, states = false;
  Step(1, levels, pressures, states);
  EXPECT_GE(tank.LastGasVolumeFt3, 0.0f);
  EXPECT_LT(tank.LastGasVolumeFt3, 1e-6f);
}

struct AfterStepCase {
  double pipeElevation;
  double lowest;
};

TEST_F(TankStepTest, LevelAfterAStepFollowsThePressureAtTheLowestPipeInWholeFeet) {
  // A tank of known surface pressure (not a reference pressure) takes the level the solved
  // pressure at its pipe implies: (p - ps) x 144 / rho above the pipe, the pipe's elevation
  // rounded to whole feet.
  for (const AfterStepCase& c : {AfterStepCase{10.4, 10.0}, AfterStepCase{10.6, 11.0}}) {
    NetworkFixture::TearDown();
    SetUp();
    CJctReservoir& tank = TankWithInflow(20.0, 1);
    tank.SetKnownParametersInitially(1);
    tank.IsReferencePressure = false;
    tank.SetPipeDepthElev(1, static_cast<float>(c.pipeElevation));
    tank.UpdateLiquidLevelData();
    tank.SurfacePressureSolver = 14.7f;
    PipeAt(1).Setrho(static_cast<float>(kRho));
    PipeAt(1).SetOutputPressureStag(2, 14.7 + 4.0);
    SOLVMOD::RunStatus = 0;
    SOLVMOD::UpdateTankLevelsAfterStep(0);
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    EXPECT_NEAR(tank.LiquidElevationFt(0), 4.0 * 144.0 / kRho + c.lowest, 1e-3) << c.pipeElevation;
    EXPECT_NEAR(tank.LiquidElevationFt(1), tank.LiquidElevationFt(0), 1e-6);
    EXPECT_NEAR(tank.LastLiquidVolumeFt3, 10.0 * (4.0 * 144.0 / kRho + c.lowest), 1e-2);
    // A pipe pressure below the surface pressure is reported and leaves the level at the pipe.
    PipeAt(1).SetOutputPressureStag(2, 10.0);
    SOLVMOD::UpdateTankLevelsAfterStep(1);
    EXPECT_EQ(SOLVMOD::RunStatus, -37);
    EXPECT_NEAR(tank.LiquidElevationFt(0), c.lowest, 1e-6);
  }
}

}  // namespace

namespace {

struct EventObjectCase {
  const char* name;
  std::int16_t parameter;
  std::int16_t first, second;
  const char* line;  // "" when the event is sound
};

TEST_F(ExtendedTimeTest, EventsOnMissingOrUnsuitableObjectsAreListed) {
  // Junction 1 watches, by its single event, pipe, pipe pair or junction numbers; junction 3 has
  // one pipe, junction 2 two. Junctions are named with their default names. In a batch run the
  // problems go to the batch log.
  const EventObjectCase cases[] = {
      {"pipe that exists", 3, 1, 0, ""},
      {"deleted pipe", 3, 9, 0, "The event for Junction 1 (Assigned Pressure) was based on Pipe 9, which does not exist."},
      {"second pipe deleted", 15, 1, 8, "The event for Junction 1 (Assigned Pressure) was based on Pipe 8, which does not exist."},
      {"deleted junction", 20, 7, 0, "The event for Junction 1 (Assigned Pressure) was based on Junction 7, which does not exist."},
      {"difference at a one-pipe junction", 11, 3, 0,
       "Transient event at Junction 1 (Assigned Pressure) is not valid. Event uses differential pressure or head at "
       "Junction 3 (Assigned Pressure), "
       "but there is only one pipe at the junction."},
      {"difference at a two-pipe junction", 11, 2, 0, ""},
  };
  CJctCommon& watcher = Pressure(1, 40.0);
  Jct(1, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 1.0, 100.0);
  Line(2, 2, 3, 1.0, 100.0);
  watcher.JctHasEvents = true;
  watcher.AbsoluteTime = 1.0f;
  GLOBAL::BatchMode = true;
  for (const EventObjectCase& c : cases) {
    SOLVMOD::ClearMessageLines();
    watcher.SetEvent(0, 0, c.parameter, 0, 0.0f, 1, c.first, 0, 1, c.second, 0);
    const bool sound = std::string(c.line).empty();
    EXPECT_EQ(SOLVMOD::CheckEventObjects(), sound) << c.name;
    if (sound) {
      EXPECT_EQ(SOLVMOD::BatchMessages.size(), 1u) << c.name;
      continue;
    }
    ASSERT_EQ(SOLVMOD::BatchMessages.size(), 5u) << c.name;
    EXPECT_EQ(SOLVMOD::BatchMessages[1], "  - Error: See information below");
    EXPECT_EQ(SOLVMOD::BatchMessages[2], "Invalid Events\t");
    EXPECT_EQ(SOLVMOD::BatchMessages[4], std::string(c.line) + "\t") << c.name;
  }
  GLOBAL::BatchMode = false;
  SOLVMOD::ClearMessageLines();
}

}  // namespace

namespace {

TEST_F(ExtendedTimeTest, CorrectedStepsFollowTheDrainingCurveCloserThanExplicitSteps) {
  // The same tank as above with the iterating difference method: each step is solved again at
  // the level halfway through it until that level settles, which is second-order accurate.
  CJctReservoir& tank = Tank(1, 20.0);
  Pressure(2, 14.7).TypedSlot<CJctPressureKnown>(4)->Pressure = 14.7f;
  JctAt(2).TypedSlot<CJctPressureKnown>(4)->PressureUnits = "psia";
  Line(1, 1, 2, 0.25, 100.0);
  Times(0.0f, 100.0f, 10.0f);
  COMPDATA::TransientControl.DifferenceMethod = 2;
  COMPDATA::TransientControl.AbsoluteTolerance = 1e-5f;
  COMPDATA::TransientControl.AbsoluteToleranceUnits = "feet";
  Prepare();
  for (std::int32_t step = 0; step <= SOLVMOD::NumTransientSteps(); ++step) {
    ASSERT_TRUE(SOLVMOD::SolveExtendedTimeStep(step, 0)) << "step " << step;
    if (step < SOLVMOD::NumTransientSteps()) SOLVMOD::AdvanceExtendedTime(step);
  }
  const double r = HandResistance(0.25, 100.0);
  const double c = std::sqrt(kRho / 144.0 / r) / (kRho * 10.0);
  const double exact = std::pow(std::sqrt(20.0) - c * 100.0 / 2.0, 2.0);
  // Explicit steps of the same size, by the recurrence of the mass balance.
  double explicitLevel = 20.0;
  for (int step = 0; step < 10; ++step) explicitLevel -= c * std::sqrt(explicitLevel) * 10.0;
  EXPECT_LT(std::fabs(tank.LiquidElevationFt(0) - exact), std::fabs(explicitLevel - exact) / 5.0);
}

}  // namespace

namespace {

TEST_F(ExtendedTimeTest, CheckValveClosesOnReverseFlowAndReopensOnForwardPressureBetweenSteps) {
  // 1 (40 psia) -> check valve 3 -> 2, whose pressure follows its table: 14.7 psia, 60 psia from
  // 30 s to 50 s, 14.7 again from 60 s. The 30 s solution runs backwards through the valve, so
  // it is closed for the next time; with 14.7 psia back at 60 s the forward pressure reopens it.
  Pressure(1, 40.0);
  CJctCommon& outlet = Pressure(2, 14.7);
  auto& known = *outlet.TypedSlot<CJctPressureKnown>(4);
  known.Pressure = 14.7f;
  known.PressureUnits = "psia";
  known.ClearAllTransientData(0, false);
  CRawDataSet& table = *known.TransientData(0);
  table.XUnits = "seconds";
  table.SetYUnits(1, "psia");
  for (const auto& [t, p] : {std::pair{0.0f, 14.7f}, {20.0f, 14.7f}, {30.0f, 60.0f}, {50.0f, 60.0f}, {60.0f, 14.7f},
                             {100.0f, 14.7f}}) {
    known.AddTransientData(0, t, p);
  }
  CJctCommon& check = Jct(10, 3);
  Line(1, 1, 3, 1.0, 500.0);
  Line(2, 3, 2, 1.0, 500.0);
  SOLVMOD::HasSpecialStateJcts = true;
  Times(0.0f, 80.0f, 10.0f);
  Prepare();
  const double r = HandResistance(1.0, 1000.0);
  const double forward = std::sqrt(25.3 / r);
  const double expected[] = {forward, forward, forward, -std::sqrt(20.0 / r), 0.0, 0.0, 0.0, forward, forward};
  for (std::int32_t step = 0; step <= 8; ++step) {
    ASSERT_TRUE(SOLVMOD::SolveExtendedTimeStep(step, 0)) << "step " << step;
    EXPECT_NEAR(PipeFlow(1), expected[step], 1e-4 * forward) << "step " << step;
    SOLVMOD::AdvanceExtendedTime(step);
  }
  EXPECT_EQ(check.GetJctState(), 0);
  ASSERT_EQ(check.NumTransientMessages, 2);
  EXPECT_EQ(check.TransientMessages(1), "Check Valve Junction 3 closed on reverse flow at Time: 40 seconds");
  EXPECT_EQ(check.TransientMessages(2), "Check Valve Junction 3 reopened on forward flow at Time: 70 seconds");
  // The run's list keeps them in order; clearing it leaves the junction's own list.
  ASSERT_EQ(SOLVMOD::TransientMessages.Count, 2);
  EXPECT_EQ(SOLVMOD::TransientMessages.Time[2], 70.0f);
  SOLVMOD::ClearTransientMessageList();
  EXPECT_EQ(SOLVMOD::TransientMessages.Count, 0);
  EXPECT_EQ(SOLVMOD::CountJctTransientMessages(), 2);
}

}  // namespace

namespace {

TEST_F(ExtendedTimeTest, RunOfAnExtendedTimeModelStepsThroughItsTimes) {
  // The draining tank run as the Run command runs it: set-up, initialization and ten steps.
  COMPDATA::SysProps.FluidDensity = static_cast<float>(kRho);
  COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
  COMPDATA::SysProps.FluidViscosity = 1.0f;
  COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
  CJctReservoir& tank = Tank(1, 20.0);
  auto& outlet = *Pressure(2, 14.7).TypedSlot<CJctPressureKnown>(4);
  outlet.Pressure = 14.7f;
  outlet.PressureUnits = "psia";
  Line(1, 1, 2, 0.25, 100.0);
  Times(0.0f, 100.0f, 10.0f);
  SOLVMOD::StartSolver();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  const double r = HandResistance(0.25, 100.0);
  double level = 20.0;
  for (int step = 0; step < 10; ++step) level -= std::sqrt(kRho * level / 144.0 / r) * 10.0 / (kRho * 10.0);
  EXPECT_NEAR(tank.LiquidElevationFt(0), level, 1e-4 * level);
  // The last step's flow is the one its level drives.
  EXPECT_NEAR(PipeFlow(1), std::sqrt(kRho * level / 144.0 / r), 1e-3 * std::sqrt(kRho * level / 144.0 / r));
}

}  // namespace

namespace {

struct EventSequenceCase {
  const char* name;
  float initiation;
  std::vector<std::pair<float, std::string>> fired;  // time and message text
};

// An event on "Valve Open Percent" watches the open fraction of the valve's present solution,
// which the output's valve table gives: it fires once the valve is open wider than its value.
class ValveOpeningHost : public CRunHost {
 public:
  bool ValveOpenFraction(std::int16_t jctIndex, double& fraction) override {
    asked = jctIndex;
    fraction = 0.4;
    return true;
  }
  std::int16_t asked = 0;
};

TEST_F(ExtendedTimeTest, ValveOpenPercentEventWatchesTheValvesOpenFraction) {
  CRunHost& outputHost = SOLVMOD::RunHost();
  ValveOpeningHost opening;
  SOLVMOD::SetRunHost(&opening);
  Pressure(1, 40.0);
  Jct(kValve, 2);
  CJctCommon& watcher = Pressure(3, 14.7);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  watcher.JctHasEvents = true;
  watcher.AbsoluteTime = 1.0f;
  watcher.TransEventFlag = 0;
  // Open wider than 50 %: nothing fires at 40 %. Wider than 30 %: it fires.
  watcher.SetEvent(0, 0, 25, 0, 0.5f, 1, 2, 2, 1, 0, 0);
  SOLVMOD::CheckJunctionEvents(10.0f);
  EXPECT_EQ(opening.asked, 2);
  EXPECT_EQ(watcher.NumTransientMessages, 0);
  watcher.SetEvent(0, 0, 25, 0, 0.3f, 1, 2, 2, 1, 0, 0);
  SOLVMOD::CheckJunctionEvents(20.0f);
  SOLVMOD::SetRunHost(&outputHost);
  ASSERT_EQ(watcher.NumTransientMessages, 1);
  EXPECT_EQ(watcher.TransientMessageTime(1), 20.0f);
  EXPECT_EQ(watcher.TransEventFlag, 1);
}

TEST_F(ExtendedTimeTest, SingleSequentialAndCyclicEventsFireInTheirOrder) {
  // Both events watch "Time Difference" > 15 s, the time since the junction's last event, checked
  // every 10 s from 0: a single event fires once, sequential events once each, cyclic events
  // alternate for as long as the run goes on.
  const EventSequenceCase cases[] = {
      {"single", 1.0f, {{20.0f, "first event started"}}},
      {"sequential", 3.0f, {{20.0f, "first event started"}, {40.0f, "second event started"}}},
      {"cyclic", 2.0f,
       {{20.0f, "first event started"}, {40.0f, "second event started"}, {60.0f, "first event started"}}},
  };
  CJctCommon& jct = Pressure(1, 40.0);
  for (const EventSequenceCase& c : cases) {
    jct.ClearTransientMessages();
    jct.JctHasEvents = true;
    jct.AbsoluteTime = c.initiation;
    jct.TransEventFlag = 0;
    jct.TimeLastEvent = 0.0f;
    for (std::int16_t i = 0; i <= 1; ++i) jct.SetEvent(i, 0, 23, 0, 15.0f, 1, 0, 0, 1, 0, 0);
    for (float t = 0.0f; t <= 70.0f; t += 10.0f) SOLVMOD::CheckJunctionEvents(t);
    ASSERT_EQ(jct.NumTransientMessages, static_cast<std::int32_t>(c.fired.size())) << c.name;
    for (std::size_t k = 0; k < c.fired.size(); ++k) {
      const auto i = static_cast<std::int32_t>(k + 1);
      EXPECT_EQ(jct.TransientMessageTime(i), c.fired[k].first) << c.name;
      EXPECT_NE(jct.TransientMessages(i).find(c.fired[k].second), std::string::npos) << c.name;
    }
  }
}

}  // namespace
