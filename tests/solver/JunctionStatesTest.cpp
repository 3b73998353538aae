// Special junction states after a steady solution: a check valve that closes against reverse
// flow, a relief valve that opens at its cracking pressure or cycles, a pressure reducing valve
// that loses control, and the pressures of the legs left without flow.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctReliefValve.h"
#include "solver/COptimizerHost.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {


using JunctionStatesTest = SteadyNetworkFixture;

TEST_F(JunctionStatesTest, CheckValveClosesAgainstReverseFlowAndTheRestIsSolvedWithoutIt) {
  // 1 (30 psia) -> 2 -> 3 (14.7 psia) with a short first pipe keeps junction 2 near 30 psia, so
  // the line from 4 (20 psia) through the check valve 5 would flow backwards into 4.
  Pressure(1, 30.0);
  Jct(kBranch, 2);
  Pressure(3, 14.7);
  Pressure(4, 20.0);
  CJctCommon& check = Jct(kCheckValve, 5);
  Line(1, 1, 2, 1.0, 100.0);
  Line(2, 2, 3, 1.0, 2000.0);
  Line(3, 4, 5, 1.0, 500.0);
  Line(4, 5, 2, 1.0, 500.0);
  SOLVMOD::HasSpecialStateJcts = true;
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_EQ(check.GetJctState(), 1);
  EXPECT_EQ(check.ModelStatus, 5);
  EXPECT_EQ(PipeFlow(3), 0.0);
  EXPECT_EQ(PipeFlow(4), 0.0);
  const double flow = std::sqrt(15.3 / (HandResistance(1.0, 100.0) + HandResistance(1.0, 2000.0)));
  EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-4);
  EXPECT_NEAR(PipeFlow(2), flow, flow * 1e-4);
  // The closed line takes its pressures by statics from each open end.
  EXPECT_NEAR(PipeAt(3).OutputPressureStag(1), 20.0, 1e-3);
  EXPECT_NEAR(PipeAt(4).OutputPressureStag(2), 30.0 - HandResistance(1.0, 100.0) * flow * flow, 1e-3);
}

// The check valve of the network above closes and the solution goes on without it: the
// progress list says so, unless goal seek and control is on, whose searches re-solve quietly.
class StateChangeRerunTest : public SteadyNetworkFixture {
 protected:
  // The progress lines of the solution of that network.
  std::vector<std::string> SolveClosingCheckValve(bool goalSeek) {
    class GoalSeekHost : public COptimizerHost {
     public:
      bool GoalSeekActive() const override { return true; }
    } goalSeekHost;
    Pressure(1, 30.0);
    Jct(kBranch, 2);
    Pressure(3, 14.7);
    Pressure(4, 20.0);
    CJctCommon& check = Jct(kCheckValve, 5);
    Line(1, 1, 2, 1.0, 100.0);
    Line(2, 2, 3, 1.0, 2000.0);
    Line(3, 4, 5, 1.0, 500.0);
    Line(4, 5, 2, 1.0, 500.0);
    SOLVMOD::SetOptimizerHost(goalSeek ? &goalSeekHost : nullptr);
    SOLVMOD::ProgressMessages.assign(1, std::string());
    SOLVMOD::HasSpecialStateJcts = true;
    Solve();
    SOLVMOD::SetOptimizerHost(nullptr);
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    EXPECT_EQ(check.GetJctState(), 1);
    EXPECT_NEAR(PipeFlow(4), 0.0, 1e-9);
    return SOLVMOD::ProgressMessages;
  }
  const std::string rerun = "Re-running Solver because one or more special junction states changed...";
};

TEST_F(StateChangeRerunTest, TheRerunIsToldWithoutGoalSeek) {
  const std::vector<std::string> lines = SolveClosingCheckValve(false);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), rerun), 1) << testing::PrintToString(lines);
}

TEST_F(StateChangeRerunTest, TheRerunIsQuietWithGoalSeek) {
  const std::vector<std::string> lines = SolveClosingCheckValve(true);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), rerun), 0) << testing::PrintToString(lines);
}

TEST_F(JunctionStatesTest, CheckValveWithForwardFlowStaysOpen) {
  Pressure(1, 30.0);
  CJctCommon& check = Jct(kCheckValve, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 1.0, 500.0);
  Line(2, 2, 3, 1.0, 500.0);
  SOLVMOD::HasSpecialStateJcts = true;
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_EQ(check.GetJctState(), 0);
  EXPECT_EQ(check.ModelStatus, 0);
  const double flow = std::sqrt(15.3 / HandResistance(1.0, 1000.0));
  EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-4);
}

// A relief valve discharging from a 50 psia line to 14.7 psia, cracking at 10 psid.
class ReliefValveTest : public JunctionStatesTest {
 protected:
  CJctReliefValve& Build(float valveK) {
    Pressure(1, 50.0);
    relief_ = &Jct(kReliefValve, 2);
    Line(1, 1, 2, 1.0, 1000.0);
    CJctReliefValve& valve = *relief_->TypedSlot<CJctReliefValve>(kReliefValve);
    valve.ValveType = 2;
    valve.LossType = 1;
    valve.PrCrackDiff = 10.0f;
    valve.CrackPressureType = 1;
    valve.CrackPressureUnits = "psid";
    SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::JctExitPressure[2] = 14.7f;
    SOLVMOD::JctLossData[0][2] = valveK;
    SOLVMOD::HasSpecialStateJcts = true;
    return valve;
  }
  CJctCommon* relief_ = nullptr;
};

TEST_F(ReliefValveTest, OpensAtItsCrackingPressureAndDischarges) {
  // Closed, the valve sees the full 50 - 14.7 psi; open, a K equal to the pipe's f L / D takes
  // half of it (17.65 psi), still above the cracking difference.
  Build(20.0f);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_EQ(relief_->GetJctState(), 0);
  EXPECT_EQ(relief_->ModelStatus, 7);
  const double flow = std::sqrt(35.3 / (2.0 * HandResistance(1.0, 1000.0)));
  EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-4);
  ASSERT_EQ(SOLVMOD::NumRunWarnings, 1);
  EXPECT_EQ(SOLVMOD::RunWarnings[1], "Relief Valve at Junction J2 opened at an upstream pressure of 35.3 psid");
}

TEST_F(ReliefValveTest, ValveThatWouldCloseOnceOpenIsIndeterminateAndStaysOpen) {
  // Without a loss of its own the open valve sees no pressure difference and would close again.
  Build(0.0f);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_EQ(relief_->GetJctState(), 0);
  EXPECT_EQ(relief_->ModelStatus, 8);
  const double flow = std::sqrt(35.3 / HandResistance(1.0, 1000.0));
  EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-4);
  ASSERT_EQ(SOLVMOD::NumRunWarnings, 5);
  EXPECT_EQ(SOLVMOD::RunWarnings[2], "***WARNING***Unique solution not possible - Relief valve cycles.");
  EXPECT_EQ(SOLVMOD::RunWarnings[3].substr(0, 15), std::string(15, ' '));
  EXPECT_NE(SOLVMOD::RunWarnings[3].find("Junction J2 is closed"), std::string::npos);
  EXPECT_EQ(SOLVMOD::RunWarnings[5], std::string(15, ' ') + "Pressure = 0 psid");
}

TEST_F(JunctionStatesTest, DeadLegUphillOfAClosedValveTakesItsPressureByStatics) {
  // 1 (40 psia, at 0 ft) -> 2 (open) -> 3 (14.7 psia), and a branch from 2 up 50 ft to a valve
  // 4 closed by the user: the pipe to it starts at junction 2's pressure and loses rho g dz.
  Pressure(1, 40.0);
  Jct(kBranch, 2);
  Pressure(3, 14.7);
  CJctCommon& valve = Jct(kValve, 4);
  valve.SetElevationFeet(50.0);
  valve.SetSpecialCondition(1);
  valve.SpecialConditionSolver = 1;
  Line(1, 1, 2, 1.0, 1000.0);
  Line(2, 2, 3, 1.0, 1000.0);
  Line(3, 2, 4, 0.5, 200.0, 50.0);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double flow = std::sqrt(25.3 / HandResistance(1.0, 2000.0));
  EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-4);
  EXPECT_EQ(PipeFlow(3), 0.0);
  const double p2 = 40.0 - HandResistance(1.0, 1000.0) * flow * flow;
  EXPECT_NEAR(JctByNumber(2)->OutputPressureStag, p2, 1e-3);
  EXPECT_NEAR(PipeAt(3).OutputPressureStag(1), p2, 1e-3);
  EXPECT_NEAR(PipeAt(3).OutputPressureStag(2), p2 - kRho * 50.0 / 144.0, 1e-3);
}

}  // namespace

namespace {

// A pressure reducing valve 2 set to 30 psia between 1 (50 psia) and 3 (14.7 psia), with the
// solution's pressures and flows put in place by hand.
class ControlValveStateTest : public JunctionStatesTest {
 protected:
  void SetUp() override {
    JunctionStatesTest::SetUp();
    Pressure(1, 50.0);
    valveJct_ = &Jct(9, 2);
    Pressure(3, 14.7);
    Line(1, 1, 2, 1.0, 100.0);
    Line(2, 2, 3, 1.0, 100.0);
    valve_ = valveJct_->TypedSlot<CJctControlValve>(9);
    valve_->ValveType = 0;
    valve_->PrSet = 30.0f;
    valve_->LossType = -1;  // no fully open loss
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
  }
  // The leg that starts at the valve.
  static CLegObject& DownstreamLeg() {
    return *SOLVMOD::Leg(static_cast<std::int16_t>(std::abs(PipeAt(2).PipeInWhichLeg)));
  }
  void Solution(double inlet, double downstreamFlow) {
    PipeAt(1).SetOutputPressureStag(2, inlet);
    PipeAt(2).SetOutputPressureStag(1, 30.0);
    DownstreamLeg().FlowLeg = downstreamFlow * DownstreamLeg().GetPipeDirectionSign(2);
  }
  CJctCommon* valveJct_ = nullptr;
  CJctControlValve* valve_ = nullptr;
};

struct LostControlCase {
  const char* name;
  double inlet, downstreamFlow;
  bool lost;
  std::int16_t side, code;
};

TEST_F(ControlValveStateTest, ReducingValveLosesControlBySideAndCode) {
  const LostControlCase cases[] = {
      {"controlling", 40.0, 10.0, false, 0, 0},
      {"inlet below its set pressure", 25.0, 10.0, true, 1, 1},
      {"reverse flow, inlet below the set pressure", 25.0, -10.0, true, 2, 5},
      {"reverse flow, inlet above the set pressure", 40.0, -10.0, true, 2, 6},
  };
  for (const LostControlCase& c : cases) {
    Solution(c.inlet, c.downstreamFlow);
    std::int16_t side = -1;
    std::int16_t code = -1;
    double excess = 1.0;
    EXPECT_EQ(SOLVMOD::CheckControlValveLostControl(valveJct_->JctIndex(), side, code, excess), c.lost) << c.name;
    EXPECT_EQ(side, c.side) << c.name;
    EXPECT_EQ(code, c.code) << c.name;
    // Without a fully open loss the excess drop is the negative of the valve's present drop.
    if (c.lost) {
      EXPECT_NEAR(excess, -(c.inlet - 30.0), 1e-6) << c.name;
    }
  }
  // Junctions that are not control valves never lose control.
  std::int16_t side = 0, code = 0;
  double excess = 0.0;
  EXPECT_FALSE(SOLVMOD::CheckControlValveLostControl(1, side, code, excess));
}

TEST_F(ControlValveStateTest, LostControlFailsByTheFailingSidesActionUnlessTheValveAlwaysControls) {
  struct Case {
    bool alwaysControl;
    std::int16_t inletAction, outletAction;
    double downstreamFlow;  // reverse flow fails the outlet side
    bool changed;
    std::int16_t state, modelStatus;
  };
  const Case cases[] = {
      {false, 1, 0, 10.0, true, 1, 5},   // inlet side, fail closed
      {false, 0, 1, 10.0, true, 2, 6},   // inlet side, fail open
      {false, 0, 1, -10.0, true, 1, 5},  // outlet side takes the outlet action
      {true, 1, 1, 10.0, false, 0, 11},  // adds pressure, no re-solve
  };
  for (const Case& c : cases) {
    valveJct_->PutJctState(0);
    valveJct_->ModelStatus = 0;
    valveJct_->SpecialConditionSolver = 0;
    valve_->AlwaysControl = c.alwaysControl;
    valve_->FailureActionInletSolver = c.inletAction;
    valve_->FailureActionOutletSolver = c.outletAction;
    Solution(25.0, c.downstreamFlow);
    EXPECT_EQ(SOLVMOD::CheckSpecialJunctionStates(0, -1), !c.changed);
    EXPECT_EQ(valveJct_->GetJctState(), c.state);
    EXPECT_EQ(valveJct_->ModelStatus, c.modelStatus);
    EXPECT_EQ(valveJct_->SpecialConditionSolver, c.changed ? c.state : 0);
  }
  // A steady run records no event messages.
  EXPECT_EQ(valveJct_->NumTransientMessages, 0);
}

}  // namespace
