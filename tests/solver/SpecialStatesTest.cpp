// Special junction states after a steady solution: a check valve that closes against reverse
// flow, a relief valve that opens at its cracking pressure or cycles, and the pressures of the
// legs left without flow.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctReliefValve.h"

#include <cmath>

namespace {

enum : std::int16_t { kBranch = 1, kValve = 8, kCheckValve = 10, kReliefValve = 21 };

using SpecialStatesTest = SteadyNetworkFixture;

TEST_F(SpecialStatesTest, CheckValveClosesAgainstReverseFlowAndTheRestIsSolvedWithoutIt) {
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

TEST_F(SpecialStatesTest, CheckValveWithForwardFlowStaysOpen) {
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
class ReliefValveTest : public SpecialStatesTest {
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

TEST_F(SpecialStatesTest, DeadLegUphillOfAClosedValveTakesItsPressureByStatics) {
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
