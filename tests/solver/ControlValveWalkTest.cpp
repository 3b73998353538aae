// Control valves and pumps in the walk along the legs after a steady solution: the pressures on
// both sides of a valve that holds a pressure or a flow, of a submerged pump and of a stopped
// pump, against hand calculations; the pressures of a closed pipe; the temperature an outflow at
// a leg's end takes from it; and the walk along legs between branches.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPump.h"
#include "tests/support/QuadraticPump.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

class ControlValveWalkTest : public SteadyNetworkFixture {
 protected:
  // Tank 1 (50 psia) -> pipe 1 (200 ft) -> control valve 2 -> pipe 2 (300 ft) -> tank 3
  // (14.7 psia), both pipes 0.5 ft across, the valve without a fully open loss. A set pressure
  // is static: the valve holds it plus the dynamic pressure of its controlled pipe.
  void Network(std::int16_t valveType, float setting) {
    Pressure(1, 50.0);
    CJctCommon& jct = Jct(kControlValve, 2);
    Pressure(3, 14.7);
    Line(1, 1, 2, 0.5, 200.0);
    Line(2, 2, 3, 0.5, 300.0);
    CJctControlValve& valve = *jct.TypedSlot<CJctControlValve>(kControlValve);
    valve.ValveType = valveType;
    valve.LossType = -1;
    valve.ControlUnits = valveType == 2 ? "lbm/sec" : "psia";
    valve.ControlType = 1;
    valve.ControlValue = setting;
    if (valveType == 2) valve.FlowControlSolver = setting;
    else valve.PressureControlSolver = setting;
    SOLVMOD::SetJctSpecificData(false);
  }
  // Dynamic pressure per (lbm/s)^2 of water in a 0.5 ft pipe.
  static double DynamicFactor() {
    const double area = kPi * 0.25 / 4.0;
    return 1.0 / (2.0 * kGc * kRho * area * area * 144.0);
  }
};

TEST_F(ControlValveWalkTest, ValveHoldsItsSetPointOnItsOwnSideOnly) {
  const double r1 = HandResistance(0.5, 200.0), r2 = HandResistance(0.5, 300.0), c = DynamicFactor();
  struct Case {
    const char* name;
    std::int16_t valveType;
    float setting;
    double flow, valve, pipe1Outlet, pipe2Inlet;
  };
  // Reducing, 30 psia: pipe 2 runs from the set pressure to the tank; the valve junction
  // stands at its inlet pressure.
  const double fReducing = std::sqrt(15.3 / (r2 - c));
  // Sustaining, 40 psia: pipe 1 runs from the tank down to the set pressure; pipe 2 starts at
  // what the downstream tank needs.
  const double fSustaining = std::sqrt(10.0 / (r1 + c));
  const Case cases[] = {
      {"reducing", 0, 30.0f, fReducing, 50.0 - r1 * fReducing * fReducing, 50.0 - r1 * fReducing * fReducing,
       30.0 + c * fReducing * fReducing},
      {"sustaining", 1, 40.0f, fSustaining, 40.0 + c * fSustaining * fSustaining,
       40.0 + c * fSustaining * fSustaining, 14.7 + r2 * fSustaining * fSustaining},
      {"flow control", 2, 10.0f, 10.0, 50.0 - r1 * 100.0, 50.0 - r1 * 100.0, 14.7 + r2 * 100.0},
  };
  for (const Case& k : cases) {
    TearDown();
    SetUp();
    Network(k.valveType, k.setting);
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << k.name;
    EXPECT_NEAR(PipeFlow(1), k.flow, 1e-4 * k.flow) << k.name;
    EXPECT_NEAR(PipeFlow(2), k.flow, 1e-4 * k.flow) << k.name;
    EXPECT_NEAR(JctByNumber(2)->OutputPressureStag, k.valve, 0.01) << k.name;
    EXPECT_NEAR(PipeAt(1).OutputPressureStag(2), k.pipe1Outlet, 0.01) << k.name;
    EXPECT_NEAR(PipeAt(2).OutputPressureStag(1), k.pipe2Inlet, 0.01) << k.name;
    EXPECT_NEAR(PipeAt(2).OutputPressureStag(2), 14.7, 0.01) << k.name;
  }
}

// A flow control valve without a unit for its set flow fixes no flow.
TEST_F(ControlValveWalkTest, FlowControlValveWithoutUnitSetsNoFlow) {
  Network(2, 10.0f);
  JctByNumber(2)->TypedSlot<CJctControlValve>(kControlValve)->ControlUnits = "None";
  SOLVMOD::SetJctSpecificData(false);
  EXPECT_EQ(JctByNumber(2)->FlowJct, 0.0);
}

// A reducing valve set above its supply cannot control and fails open; the run notes the
// failure on the valve, at time -1 for a steady run, before its output is stored.
TEST_F(ControlValveWalkTest, RunNotesAValveThatFailedInItsSolution) {
  COMPDATA::SysProps.FluidDensity = static_cast<float>(kRho);
  COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
  COMPDATA::SysProps.FluidViscosity = 1.0f;
  COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
  for (const auto& [number, psia] : {std::pair<std::int16_t, float>{1, 50.0f}, {3, 14.7f}}) {
    auto& known = *Pressure(number, psia).TypedSlot<CJctPressureKnown>(kAssignedPressure);
    known.Pressure = psia;
    known.PressureUnits = "psia";
  }
  CJctControlValve& valve = *Jct(kControlValve, 2).TypedSlot<CJctControlValve>(kControlValve);
  Line(1, 1, 2, 0.5, 200.0);
  Line(2, 2, 3, 0.5, 300.0);
  valve.ValveType = 0;
  valve.ControlType = 1;
  valve.ControlValue = 60.0f;
  valve.ControlUnits = "psia";
  valve.AlwaysControl = false;
  valve.UseDefaultFailureAction = false;
  valve.FailureActionInlet = 0;
  valve.FailureActionOutlet = 0;
  SOLVMOD::StartSolver();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  EXPECT_EQ(JctByNumber(2)->GetJctState(), 2);
  EXPECT_TRUE(valve.ValveFailed());
  EXPECT_EQ(valve.ValveFailureTime(), -1.0f);
}

// Each outflow at a leg's end leaves at the temperature of its own leg's last pipe, in the walk
// over every leg and in the walk along one leg, which leaves the other legs' outflows alone.
TEST_F(ControlValveWalkTest, OutflowsTakeTheTemperatureOfTheirOwnLegs) {
  // Tank 1 (50 psia) -> pipe 1 -> branch 2, which feeds outflows 3 (10 lbm/s) and 4 (5 lbm/s)
  // through pipes 2 and 3.
  Pressure(1, 50.0);
  Jct(kBranch, 2);
  for (const auto& [number, lbmPerSec] : {std::pair<std::int16_t, double>{3, 10.0}, {4, 5.0}}) {
    CJctFlowKnown& outflow = *Jct(kAssignedFlow, number).TypedSlot<CJctFlowKnown>(kAssignedFlow);
    outflow.SetPosition(1);
    outflow.FlowSolver = lbmPerSec;
    outflow.FlowUnits = "lbm/sec";
  }
  Line(1, 1, 2, 0.5, 200.0);
  Line(2, 2, 3, 0.5, 100.0);
  Line(3, 2, 4, 0.5, 100.0);
  SOLVMOD::SetJctSpecificData(false);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  ASSERT_NEAR(PipeFlow(3), 5.0, 1e-9);
  PipeAt(2).SetOutputPipeTemperature(2, 600.0);
  PipeAt(3).SetOutputPipeTemperature(2, 650.0);
  CJctCommon& three = *JctByNumber(3);
  CJctCommon& four = *JctByNumber(4);
  three.OutputTemperatureStag = 0.0;
  four.OutputTemperatureStag = 0.0;
  float endDrop = 0.0f;
  SOLVMOD::CalcPressuresThroughLegs(PipeAt(3).PipeInWhichLeg, false, false, false, endDrop);
  EXPECT_EQ(three.OutputTemperatureStag, 0.0);
  EXPECT_EQ(four.OutputTemperatureStag, 650.0);
  SOLVMOD::CalcPressuresThroughLegs(0, false, false, false, endDrop);
  EXPECT_EQ(three.OutputTemperatureStag, 600.0);
  EXPECT_EQ(four.OutputTemperatureStag, 650.0);
}

// A valve whose outlet stands higher than its inlet: the pipe the walk enters from it starts at the
// valve's pressure less the rise between its two elevations (the valve has no loss of its own).
TEST_F(ControlValveWalkTest, PipeFromAValveOfTwoElevationsStartsBelowTheValveByItsRise) {
  Pressure(1, 30.0);
  CJctCommon& valve = Jct(kValve, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  valve.SetElevationUnits("feet");
  valve.SecondElevationUsed = true;
  valve.SetElevation(0.0f);
  valve.SetElevationOut(10.0f);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  ASSERT_GT(PipeFlow(2), 0.0);
  std::int16_t index = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    if (GLOBAL::JctList[static_cast<std::size_t>(j)].get() == &valve) index = j;
  }
  const double rise = SOLVMOD::GetJctElevationChangePressure(index);
  EXPECT_NEAR(rise, 10.0 * kRho / 144.0, 1e-3);
  EXPECT_NEAR(PipeAt(2).OutputPressureStag(1), valve.OutputPressureStag - rise, 1e-9);
}

// A closed pipe takes its pressures from the junction it is walked from: the walk over the legs
// gives them again after they were lost.
TEST_F(ControlValveWalkTest, ClosedPipeTakesTheJunctionPressureItIsWalkedFrom) {
  // Tank 1 (50 psia) -> pipe 1 -> branch 2 -> pipe 2 -> tank 3 (14.7 psia), with pipe 3 from
  // branch 2 to tank 3 closed beside pipe 2.
  Pressure(1, 50.0);
  Jct(kBranch, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 0.5, 200.0);
  Line(2, 2, 3, 0.5, 300.0);
  Line(3, 2, 3, 0.5, 300.0).SpecialConditionSolver = 1;
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  ASSERT_EQ(PipeFlow(3), 0.0);
  CPipe& closed = PipeAt(3);
  const double branch = JctByNumber(2)->OutputPressureStag;
  const double inlet = closed.OutputPressureStag(1);
  EXPECT_NEAR(inlet, branch, 1e-9);
  closed.SetOutputPressureStag(1, -1.0);
  float endDrop = 0.0f;
  SOLVMOD::CalcPressuresThroughLegs(0, false, false, false, endDrop);
  EXPECT_EQ(closed.OutputPressureStag(1), inlet);
}

class PumpWalkTest : public SteadyNetworkFixture {
 protected:
  CJctPump& CurvePump(CJctCommon& jct, float shutoff) {
    CJctPump& pump = *jct.TypedSlot<CJctPump>(kPump);
    test_support::SetQuadraticPumpCurve(pump, shutoff, 0.01f);
    pump.SpeedSolver = 1.0f;
    pump.SetupSolverCurves();
    return pump;
  }
  // A first flow guess in lbm/s on the pipe, and the first guesses of a solution from it: the
  // known-flow legs are resolved after the initialization, as a solution starts.
  static void GuessFirstFlowAndInitialize(CPipe& pipe, double flow) {
    pipe.InitialFlowType = 1;
    pipe.InitialFlow = flow;
    pipe.InitialFlowUnits = "lbm/sec";
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    SOLVMOD::InitializeModel(false);
    if (SOLVMOD::RunStatus == 0) SOLVMOD::ResolveKnownFlowLegs();
  }
};

// A submerged pump holding 60 psia on its one pipe to a 14.7 psia tank: the pipe runs from the
// set pressure, and the pump junction stands at the pressure of its surroundings.
TEST_F(PumpWalkTest, SubmergedPumpStandsAtItsSurroundingsPressure) {
  struct Case {
    const char* name;
    std::int16_t type;
    float value;
    const char* units;
    double surroundings;
  };
  const Case cases[] = {
      {"pressure", 1, 20.0f, "psia", 20.0},
      {"head of liquid", 0, 10.0f, "feet", 10.0 * kRho / 144.0 + SOLVMOD::AtmPressure},
  };
  for (const Case& k : cases) {
    TearDown();
    SetUp();
    CJctCommon& jct = Jct(kPump, 1);
    Pressure(2, 14.7);
    Line(1, 1, 2, 0.5, 300.0);
    CJctPump& pump = *jct.TypedSlot<CJctPump>(kPump);
    pump.SetControlType(4);
    pump.SetControlIfExceeded(0);
    pump.ControlPressureStagnation = 0;
    pump.ControlPressureSetPoint = 60.0f;
    pump.SubmergedPump = 1;
    pump.SubmergedPumpPressureType = k.type;
    pump.SubmergedPumpPressure = k.value;
    pump.SubmergedPumpPressureUnits = k.units;
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << k.name;
    const double flow = std::sqrt(45.3 / HandResistance(0.5, 300.0));
    EXPECT_NEAR(PipeFlow(1), flow, 1e-4 * flow) << k.name;
    EXPECT_NEAR(PipeAt(1).OutputPressureStag(1), 60.0, 0.01) << k.name;
    EXPECT_NEAR(JctByNumber(1)->OutputPressureStag, k.surroundings, 0.01) << k.name;
  }
}

// A stopped pump inside a leg that carries no flow: its discharge pipe takes the pressure of the
// leg's far end, not the suction pressure plus the pump's shut-off rise.
TEST_F(PumpWalkTest, StoppedPumpPassesTheFarEndPressureToItsDischarge) {
  Pressure(1, 14.7);
  CJctCommon& jct = Jct(kPump, 2);
  Pressure(3, 60.0);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 900.0);
  CurvePump(jct, 80.0f);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  ASSERT_GT(PipeFlow(1), 0.0);
  // The pump stops with its leg still open: the walk along it sees no flow.
  jct.PutJctState(1);
  CLegObject& leg = *SOLVMOD::Leg(static_cast<std::int16_t>(std::abs(PipeAt(2).PipeInWhichLeg)));
  leg.FlowLeg = 0.0;
  PipeAt(1).OutputFlowPipe = 0.0;
  PipeAt(2).OutputFlowPipe = 0.0;
  float endDrop = 0.0f;
  SOLVMOD::CalcPressuresThroughLegs(0, false, true, false, endDrop);
  EXPECT_NEAR(PipeAt(2).OutputPressureStag(1), 60.0, 1e-3);
  EXPECT_NEAR(PipeAt(2).OutputPressureStag(2), 60.0, 1e-3);
  EXPECT_NEAR(PipeAt(1).OutputPressureStag(1), 14.7, 1e-3);
}

// A pump that controls its flow or its discharge pressure runs at the speed at which its curve,
// scaled by the affinity law (rise = 100 S^2 - 0.01 m^2 for the curve 100 - 0.01 m^2), gives the
// rise its control demands; the rise it reports is what the set point demands.
TEST_F(PumpWalkTest, ControllingPumpRunsAtTheSpeedItsControlDemands) {
  const double r1 = HandResistance(0.5, 100.0), r2 = HandResistance(0.5, 900.0);
  struct Case {
    const char* name;
    std::int16_t controlType;
    float setPoint;
    double flow, rise;
  };
  // Flow control, 20 lbm/s: the rise lifts 20 psi and overcomes both pipes' friction.
  // Discharge pressure control, 64.7 psia: the flow the set pressure drives through pipe 2, the
  // rise from the suction pressure to the set pressure.
  const double fPressure = std::sqrt(30.0 / r2);
  const Case cases[] = {
      {"flow", 2, 20.0f, 20.0, 20.0 + (r1 + r2) * 400.0},
      {"discharge pressure", 4, 64.7f, fPressure, 64.7 - (14.7 - r1 * fPressure * fPressure)},
  };
  for (const Case& k : cases) {
    TearDown();
    SetUp();
    Pressure(1, 14.7);
    CJctCommon& jct = Jct(kPump, 2);
    Pressure(3, 34.7);
    Line(1, 1, 2, 0.5, 100.0);
    Line(2, 2, 3, 0.5, 900.0);
    CJctPump& pump = CurvePump(jct, 100.0f);
    pump.SetControlType(k.controlType);
    pump.SetControlIfExceeded(0);
    pump.ControlPressureStagnation = 0;
    pump.ControlValue = k.setPoint;
    pump.ControlUnits = k.controlType == 2 ? "lbm/sec" : "psia";
    pump.SlurryFlowMultiplier = 1.0f;  // no solids
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetJctSpecificData(true);
    ASSERT_EQ(k.controlType == 2 ? jct.FlowJct : pump.ControlPressureSetPoint, k.setPoint) << k.name;
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << k.name;
    ASSERT_TRUE(pump.IsPumpControlling()) << k.name;
    EXPECT_NEAR(PipeFlow(1), k.flow, 1e-4 * k.flow) << k.name;
    if (k.controlType == 4) {
      EXPECT_NEAR(SOLVMOD::GetPumpHeadRise(2, k.flow, false, false, 0.0f, false), k.rise, 0.01) << k.name;
      EXPECT_NEAR(SOLVMOD::GetPumpSuctionPressure(2), 14.7 - r1 * k.flow * k.flow, 0.01) << k.name;
      EXPECT_NEAR(SOLVMOD::GetPumpDischargePressure(2), 64.7, 0.01) << k.name;
    }
    const double speed = std::sqrt((k.rise + 0.01 * k.flow * k.flow) / 100.0);
    EXPECT_NEAR(SOLVMOD::GetPumpSpeedRatio(2), speed, 1e-4) << k.name;
  }
}

// A first flow guess beyond the run-out of the pump's curve (100 - 0.01 m^2 runs out at
// 100 lbm/s) starts the pump's leg at half the run-out flow, where the pump gives a rise.
TEST_F(PumpWalkTest, FirstFlowBeyondTheCurvesRunOutStartsAtHalfOfIt) {
  Pressure(1, 14.7);
  CJctCommon& jct = Jct(kPump, 2);
  Pressure(3, 34.7);
  Line(1, 1, 2, 0.5, 100.0);
  CPipe& discharge = Line(2, 2, 3, 0.5, 900.0);
  CJctPump& pump = CurvePump(jct, 100.0f);
  EXPECT_NEAR(SOLVMOD::GetPumpCurveRunoutFlow(2), 100.0, 1e-3);
  EXPECT_EQ(SOLVMOD::GetPumpCurveRunoutFlow(1), 0.0);
  // The run-out follows the curve as it is edited (400 - 0.01 m^2 runs out at 200 lbm/s) and the
  // units of its flow (100 lbm/min, 1.667 lbm/s, when the curve's flows are in lbm/min).
  CPumpConfiguration& curve = *pump.PumpConfig(pump.CurrentConfig);
  curve.SetCurveFitConstant(0, 400.0f);
  EXPECT_NEAR(SOLVMOD::GetPumpCurveRunoutFlow(2), 200.0, 1e-3);
  curve.SetCurveFitConstant(0, 100.0f);
  pump.FlowUnits = "lbm/min";
  EXPECT_NEAR(SOLVMOD::GetPumpCurveRunoutFlow(2), 100.0 / 60.0, 1e-4);
  pump.FlowUnits = "lbm/sec";
  EXPECT_NEAR(SOLVMOD::GetPumpCurveRunoutFlow(2), 100.0, 1e-3);
  GuessFirstFlowAndInitialize(discharge, 500.0);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const CLegObject& leg = *SOLVMOD::Leg(jct.JctInWhichLeg);
  EXPECT_NEAR(leg.FlowLeg, 50.0, 1e-3);
  EXPECT_NEAR(leg.PumpDPArray, 100.0 - 0.01 * 2500.0, 1e-3);
}

// Two pumps in one leg, the first running out at 300 lbm/s (900 - 0.01 m^2) and the second at
// 100 lbm/s: a first flow guess of 500 lbm/s starts the leg at 50 lbm/s, below both run-outs, and
// the leg holds both pumps' rises there (875 and 75 psi), not the first one's at the 150 lbm/s it
// brought the flow to.
TEST_F(PumpWalkTest, FirstFlowOfALegOfTwoPumpsStartsBelowBothRunOuts) {
  Pressure(1, 14.7);
  CJctCommon& a = Jct(kPump, 2);
  CJctCommon& b = Jct(kPump, 3);
  Pressure(4, 34.7);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  CPipe& discharge = Line(3, 3, 4, 0.5, 900.0);
  CurvePump(a, 900.0f);
  CurvePump(b, 100.0f);
  GuessFirstFlowAndInitialize(discharge, 500.0);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  ASSERT_EQ(a.JctInWhichLeg, b.JctInWhichLeg);
  const CLegObject& leg = *SOLVMOD::Leg(a.JctInWhichLeg);
  EXPECT_NEAR(leg.FlowLeg, 50.0, 1e-3);
  EXPECT_NEAR(leg.PumpDPArray, 875.0 + 75.0, 1e-2);
}

}  // namespace

// Legs between branches, one after another and with a closed one among them, are each walked
// over all legs, each again as the solution left it; the walk along one of them leaves the pipes
// of every other open leg alone.
TEST_F(ControlValveWalkTest, LegsBetweenBranchesAreWalkedEachAndOnlyTheOneAsked) {
  // Tank 1 (50 psia) -> pipe 1 -> branch 2, which feeds branch 5 through branch 3 (pipes 2 and 3),
  // through branch 4 (pipes 4 and 5) and through pipe 8, beside pipe 6 from 2 to 5, closed; branch
  // 5 -> pipe 7 -> tank 6 (14.7 psia). The legs of pipes 4, 8 and 6 come one after another.
  Pressure(1, 50.0);
  for (std::int16_t number = 2; number <= 5; ++number) Jct(kBranch, number);
  Pressure(6, 14.7);
  Line(1, 1, 2, 0.5, 200.0);
  Line(2, 2, 3, 0.5, 150.0);
  Line(3, 3, 5, 0.5, 250.0);
  Line(4, 2, 4, 0.5, 300.0);
  Line(5, 4, 5, 0.5, 400.0);
  Line(6, 2, 5, 0.5, 300.0).SpecialConditionSolver = 1;
  Line(7, 5, 6, 0.5, 200.0);
  Line(8, 2, 5, 0.5, 350.0);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  ASSERT_GT(PipeFlow(2), 0.0);
  ASSERT_GT(PipeFlow(4), 0.0);
  ASSERT_GT(PipeFlow(8), 0.0);
  ASSERT_EQ(PipeFlow(6), 0.0);
  ASSERT_EQ(PipeAt(6).Number(), 6);
  const std::int16_t pipes = GLOBAL::NumPipes;
  std::vector<std::pair<double, double>> solved(static_cast<std::size_t>(pipes) + 1);
  for (std::int16_t p = 1; p <= pipes; ++p) {
    solved[static_cast<std::size_t>(p)] = {PipeAt(p).OutputPressureStag(1), PipeAt(p).OutputPressureStag(2)};
  }
  auto loseEndPressures = [pipes] {
    for (std::int16_t p = 1; p <= pipes; ++p) {
      PipeAt(p).SetOutputPressureStag(1, -1.0);
      PipeAt(p).SetOutputPressureStag(2, -1.0);
    }
  };
  // The closed pipe 6 takes its inlet pressure from its junction in every walk; its outlet is
  // not walked.
  auto closedPipeInletGiven = [&] {
    EXPECT_DOUBLE_EQ(PipeAt(6).OutputPressureStag(1), solved[6].first);
    PipeAt(6).SetOutputPressureStag(1, -1.0);
  };
  float endDrop = 0.0f;
  loseEndPressures();
  SOLVMOD::CalcPressuresThroughLegs(0, false, false, false, endDrop);
  closedPipeInletGiven();
  for (std::int16_t p = 1; p <= pipes; ++p) {
    if (p == 6) continue;
    EXPECT_DOUBLE_EQ(PipeAt(p).OutputPressureStag(1), solved[static_cast<std::size_t>(p)].first) << "pipe " << p;
    EXPECT_DOUBLE_EQ(PipeAt(p).OutputPressureStag(2), solved[static_cast<std::size_t>(p)].second) << "pipe " << p;
  }
  const std::int16_t leg = static_cast<std::int16_t>(std::abs(PipeAt(4).PipeInWhichLeg));
  loseEndPressures();
  SOLVMOD::CalcPressuresThroughLegs(leg, false, false, false, endDrop);
  closedPipeInletGiven();
  for (std::int16_t p = 1; p <= pipes; ++p) {
    if (p == 6) continue;
    if (std::abs(PipeAt(p).PipeInWhichLeg) == leg) {
      EXPECT_DOUBLE_EQ(PipeAt(p).OutputPressureStag(1), solved[static_cast<std::size_t>(p)].first) << "pipe " << p;
      EXPECT_DOUBLE_EQ(PipeAt(p).OutputPressureStag(2), solved[static_cast<std::size_t>(p)].second) << "pipe " << p;
    } else {
      EXPECT_EQ(PipeAt(p).OutputPressureStag(1), -1.0) << "pipe " << p;
      EXPECT_EQ(PipeAt(p).OutputPressureStag(2), -1.0) << "pipe " << p;
    }
  }
}
