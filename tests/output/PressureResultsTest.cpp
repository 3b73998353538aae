// Pipe and junction pressure, loss and flow results of small solved networks, checked against
// the textbook dynamic pressure, Darcy resistance and loss-factor drops worked out by hand.
#include "tests/output/ResultsFixture.h"

#include "model/fluids/CFluid.h"
#include "model/junctions/CJctLossValve.h"
#include "output/values/SOLVMOD_Results.h"

#include <memory>

namespace {

class PipeResultsTest : public ResultsFixture {};

TEST_F(PipeResultsTest, StaticPressuresAndDropsOfASolvedLine) {
  // 30 psia -> pipe 1 (1 ft, 1000 ft, rising 23.08 ft) -> 14.7 psia.
  Pressure(1, 30.0);
  CJctCommon& low = Pressure(2, 14.7);
  low.SetElevationUnits("feet");
  low.SetElevation(23.08f);
  Line(1, 1, 2, 1.0, 1000.0);
  Solve();
  PipeAt(1).SetEndElevationsToJcts();
  const double lift = kRho * 23.08 / 144.0;
  const double flow = std::sqrt((30.0 - 14.7 - lift) / HandResistance(1.0, 1000.0));
  ASSERT_NEAR(PipeAt(1).OutputFlowPipe, flow, flow * 1e-4);
  const double dynamic = HandDynamic(flow, 1.0);
  EXPECT_NEAR(SOLVMOD::GetPipePressureAt(1, 3), 30.0, 1e-3);
  EXPECT_NEAR(SOLVMOD::GetPipePressureAt(1, 1), 30.0 - dynamic, 1e-3);
  EXPECT_NEAR(SOLVMOD::GetPipePressureAt(1, 4), 14.7, 1e-3);
  EXPECT_NEAR(SOLVMOD::GetPipePressureAt(1, 2), 14.7 - dynamic, 1e-3);
  EXPECT_NEAR(SOLVMOD::GetPipePressureAt(1, 5), 30.0 - dynamic, 1e-3);
  EXPECT_NEAR(SOLVMOD::GetPipePressureAt(1, 6), 14.7 - dynamic, 1e-3);
  EXPECT_EQ(SOLVMOD::GetPipePressureAt(1, 7), 0.0f);
  const double friction = HandResistance(1.0, 1000.0) * flow * flow;
  EXPECT_NEAR(SOLVMOD::GetPipeResistancePressureDrop(1), friction, friction * 1e-3);
  EXPECT_NEAR(SOLVMOD::GetPipeStaticPressureDrop(1), friction + lift, 1e-3);
  // Reversed flow: the same drop with the other sign; no flow: no drop, static = stagnation.
  CPipe& pipe = PipeAt(1);
  pipe.OutputFlowPipe = -flow;
  EXPECT_NEAR(SOLVMOD::GetPipeResistancePressureDrop(1), -friction, friction * 1e-3);
  pipe.OutputFlowPipe = 0.0;
  EXPECT_EQ(SOLVMOD::GetPipeResistancePressureDrop(1), 0.0f);
  EXPECT_NEAR(SOLVMOD::GetPipePressureAt(1, 1), SOLVMOD::GetPipePressureAt(1, 3), 1e-6);
}

TEST_F(PipeResultsTest, EndsWithoutSolutionShowNoSolution) {
  Pressure(1, 30.0);
  Pressure(2, 14.7);
  Line(1, 1, 2, 1.0, 1000.0);
  Solve();
  const float none = Special(COMMON::kSpecialNoSolution);
  struct Case {
    std::int16_t status;
    bool inletSolved, outletSolved;
  };
  for (const Case& c : {Case{8, false, false}, Case{9, true, false}, Case{10, false, true}}) {
    SCOPED_TRACE(c.status);
    PipeAt(1).SolutionStatus = c.status;
    for (std::int16_t location : {1, 3}) EXPECT_EQ(SOLVMOD::GetPipePressureAt(1, location) == none, !c.inletSolved);
    for (std::int16_t location : {2, 4}) EXPECT_EQ(SOLVMOD::GetPipePressureAt(1, location) == none, !c.outletSolved);
    // Highest and lowest: the solved end's static pressure when only one end is solved.
    const float high = SOLVMOD::GetPipePressureAt(1, 5);
    if (c.status == 8) {
      EXPECT_EQ(high, none);
    } else {
      EXPECT_EQ(high, SOLVMOD::GetPipePressureAt(1, c.inletSolved ? 1 : 2));
    }
  }
}

TEST_F(PipeResultsTest, PressureDropUnitsWithoutShownColumnsArePreferred) {
  COMPDATA::InputPrefs.PreferredUnits[11] = " psid ";
  EXPECT_EQ(SOLVMOD::GetPressureDropUnits(), "psid");
  COMPDATA::InputPrefs = InputPrefsData{};
}

TEST_F(PipeResultsTest, RequiredSubmergence) {
  // 1 ft pipe at 4 ft/s: S = 1 (1 + 2.3 x 4 / sqrt(32.17404)).
  const double flow = kRho * Area(1.0) * 4.0;
  EXPECT_NEAR(SOLVMOD::GetRequiredSubmergence(flow, kRho, 1.0), 1.0 + 9.2 / std::sqrt(kGc), 1e-4);
  SOLVMOD::Gravity = 0.0f;
  EXPECT_EQ(SOLVMOD::GetRequiredSubmergence(flow, kRho, 1.0), -1.0f);
}

class JctResultsTest : public ResultsFixture {
 protected:
  // 30 psia -> pipe 1 -> valve 2 (K) -> pipe 2 -> 14.7 psia, both pipes 1 ft by 500 ft.
  double SolveValveLine(float k) {
    Pressure(1, 30.0);
    CJctCommon& valve = Jct(8, 2);
    valve.TypedSlot<CJctLossValve>(8)->LossType = 1;
    Pressure(3, 14.7);
    Line(1, 1, 2, 1.0, 500.0);
    Line(2, 2, 3, 1.0, 500.0);
    SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::JctLossData[0][2] = k;
    Solve();
    return std::sqrt(15.3 / (HandResistance(1.0, 1000.0) + HandKResistance(k, 1.0)));
  }
};

TEST_F(JctResultsTest, ValveLossFactorDropAndDynamicPressures) {
  const double flow = SolveValveLine(2.0f);
  ASSERT_NEAR(PipeAt(1).OutputFlowPipe, flow, flow * 1e-4);
  EXPECT_NEAR(SOLVMOD::GetJunctionOutputK(2), 2.0f, 1e-5);
  const double drop = HandKResistance(2.0, 1.0) * flow * flow;
  EXPECT_NEAR(SOLVMOD::GetJunctionStagPressureDrop(2), drop, drop * 1e-3);
  EXPECT_FALSE(SOLVMOD::JunctionHasNoLoss(2));
  // Two-pipe valve: the upstream pipe's dynamic pressure on the inlet side, the downstream's on
  // the outlet side; the static outlet pressure is the outlet stagnation less it.
  const double dynamic = HandDynamic(flow, 1.0);
  EXPECT_NEAR(SOLVMOD::GetJunctionDynamicPressure(2, 1), dynamic, 1e-5);
  EXPECT_NEAR(SOLVMOD::GetJunctionDynamicPressure(2, 2), dynamic, 1e-5);
  const double inletStag = 30.0 - HandResistance(1.0, 500.0) * flow * flow;
  EXPECT_NEAR(SOLVMOD::GetJunctionPressureAt(2, 3), inletStag, 1e-3);
  EXPECT_NEAR(SOLVMOD::GetJunctionPressureAt(2, 4), inletStag - drop, 1e-3);
  EXPECT_NEAR(SOLVMOD::GetJunctionPressureAt(2, 2), inletStag - drop - dynamic, 1e-3);
  // Grade lines: (P - Patm) x 144 / rho + elevation (0 here).
  EXPECT_NEAR(SOLVMOD::GetJunctionGradeLine(2, 9), (inletStag - 14.7) * 144.0 / kRho, 2e-3);
  EXPECT_NEAR(SOLVMOD::GetJunctionGradeLine(2, 7), (inletStag - dynamic - 14.7) * 144.0 / kRho, 2e-3);
  // Without solution every pressure-based value shows it.
  JctAt(2).SolutionStatus = 8;
  const float none = Special(COMMON::kSpecialNoSolution);
  EXPECT_EQ(SOLVMOD::GetJunctionStagPressureDrop(2), none);
  EXPECT_EQ(SOLVMOD::GetJunctionGradeLine(2, 8), none);
}

TEST_F(JctResultsTest, RestrictedAreaAndVelocityInIt) {
  const double flow = SolveValveLine(2.0f);
  auto& valve = *JctAt(2).TypedSlot<CJctLossValve>(8);
  valve.RestrictedArea = 72.0f;
  valve.RestrictedAreaUnits = "inches2";
  EXPECT_NEAR(SOLVMOD::GetJunctionRestrictedArea(2), 0.5f, 1e-6);
  EXPECT_NEAR(SOLVMOD::GetVelocityThroughArea(flow, kRho, 0.5), flow / (kRho * 0.5), 1e-4);
  valve.RestrictedAreaUnits = "";
  EXPECT_EQ(SOLVMOD::GetJunctionRestrictedArea(2), 0.0f);
  EXPECT_LE(SOLVMOD::GetVelocityThroughArea(flow, kRho, 0.0), COMMON::GetSpecialValue(COMMON::kSpecialMissing, true));
  // Other types have no restriction.
  EXPECT_EQ(SOLVMOD::GetJunctionRestrictedArea(1), 0.0f);
}

TEST_F(JctResultsTest, BranchLossesDeadEndAndMeanDynamicPressure) {
  // 40 psia -> pipe 1 -> branch 2 -> pipes 2 and 3 -> 14.7 psia each; dead end 5 on no pipe.
  Pressure(1, 40.0);
  Jct(1, 2);
  Pressure(3, 14.7);
  Pressure(4, 14.7);
  Jct(11, 5);
  Line(1, 1, 2, 1.0, 500.0);
  Line(2, 2, 3, 0.5, 500.0);
  Line(3, 2, 4, 0.75, 500.0);
  SOLVMOD::SizeJctSolverArrays();
  Solve();
  EXPECT_EQ(SOLVMOD::GetJunctionOutputK(2), 0.0f);
  EXPECT_EQ(SOLVMOD::GetJunctionStagPressureDrop(2), 0.0f);
  EXPECT_EQ(SOLVMOD::GetJunctionStagPressureDrop(5), 0.0f);
  // Three pipes: both sides show the mean of the velocities and densities.
  double vSum = 0.0;
  for (std::int16_t p = 1; p <= 3; ++p) vSum += PipeAt(p).OutputFlowPipe / (kRho * PipeAt(p).Area(3));
  const double v = vSum / 3.0;
  const double mean = kRho * v * v / (2.0 * kGc) / 144.0;
  EXPECT_NEAR(SOLVMOD::GetJunctionDynamicPressure(2, 1), mean, 1e-5);
  EXPECT_NEAR(SOLVMOD::GetJunctionDynamicPressure(2, 2), mean, 1e-5);
  // Any loss at a three-pipe branch: both show "See Mult. Losses".
  SOLVMOD::KInAtUpstreamEnd[2] = 0.5f;
  EXPECT_EQ(SOLVMOD::GetJunctionOutputK(2), Special(COMMON::kSpecialSeeMultLosses));
  EXPECT_EQ(SOLVMOD::GetJunctionStagPressureDrop(2), Special(COMMON::kSpecialSeeMultLosses));
}

TEST_F(JctResultsTest, NetFlowIsTheOwnFlowUntilThePipesMissIt) {
  // 30 psia -> pipe 1 -> branch 2 adding 5 lbm/s -> pipes 2 and 3 -> 14.7 psia each.
  Pressure(1, 30.0);
  CJctCommon& branch = Jct(1, 2);
  Pressure(3, 14.7);
  Pressure(4, 14.7);
  Line(1, 1, 2, 1.0, 500.0);
  Line(2, 2, 3, 1.0, 500.0);
  Line(3, 2, 4, 1.0, 500.0);
  branch.FlowJct = 5.0;
  Solve();
  ASSERT_NEAR(PipeAt(2).OutputFlowPipe + PipeAt(3).OutputFlowPipe - PipeAt(1).OutputFlowPipe, 5.0, 1e-4);
  EXPECT_NEAR(SOLVMOD::GetJunctionFlowBalance(2, 1), 5.0, 1e-4);
  EXPECT_NEAR(SOLVMOD::GetJunctionNetFlow(2, 1, false), 5.0, 1e-12);
  EXPECT_NEAR(SOLVMOD::GetJunctionNetFlow(2, 0, false), 5.0 / kRho, 1e-6);
  EXPECT_EQ(SOLVMOD::GetJunctionNetFlow(2, 1, true), 0.0);
  // The pipes miss the own flow by 1 lbm/s: their own balance is shown.
  PipeAt(2).OutputFlowPipe += 1.0;
  EXPECT_NEAR(SOLVMOD::GetJunctionNetFlow(2, 1, true), 6.0, 1e-4);
  EXPECT_NEAR(SOLVMOD::GetJunctionNetFlow(2, 0, false), 6.0 / kRho, 1e-5);
  EXPECT_NEAR(SOLVMOD::GetJunctionLargestPipeFlow(2, true, -1), PipeAt(1).OutputFlowPipe, 1e-9);
}

}  // namespace

namespace {

class ConstraintValuesTest : public ResultsFixture {};

TEST_F(ConstraintValuesTest, VaporPressureMarginOfPipes) {
  Pressure(1, 30.0);
  Pressure(2, 14.7);
  Line(1, 1, 2, 1.0, 1000.0);
  Solve();
  auto& fluids = COMPDATA::SysProps.Fluids;
  fluids.clear();
  fluids.push_back(nullptr);
  fluids.push_back(std::make_unique<CFluid>());
  fluids[1]->FluidType = 2;  // a fluid with vapor pressure data
  COMPDATA::SysProps.NumFluids = 1;
  PipeAt(1).FluidIndex = 1;
  PipeAt(1).Setvp(1, 2.0f);
  PipeAt(1).Setvp(2, 1.0f);
  const double dynamic = HandDynamic(PipeAt(1).OutputFlowPipe, 1.0);
  std::vector<double> values;
  // The smaller margin: outlet (14.7 - dyn - 1) against inlet (30 - dyn - 2).
  SOLVMOD::GetPipeConstraintValues(values, 11, "psia", 0);
  EXPECT_NEAR(values[1], 14.7 - dynamic - 1.0, 1e-3);
  // An unsolved inlet leaves the outlet's margin; no solution at all stays special.
  PipeAt(1).SolutionStatus = 10;
  SOLVMOD::GetPipeConstraintValues(values, 11, "psia", 1);
  EXPECT_NEAR(values[1], 14.7 - dynamic - 1.0, 1e-3);
  PipeAt(1).SolutionStatus = 8;
  SOLVMOD::GetPipeConstraintValues(values, 11, "psia", 1);
  EXPECT_TRUE(COMMON::IsSpecialValue(values[1]));
  // Any other kind, and a fluid without vapor pressure data: "N/A".
  PipeAt(1).SolutionStatus = 0;
  SOLVMOD::GetPipeConstraintValues(values, 3, "psia", 0);
  EXPECT_EQ(values[1], COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  fluids[1]->FluidType = 1;
  SOLVMOD::GetPipeConstraintValues(values, 11, "psia", 0);
  EXPECT_EQ(values[1], COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  // Costs of live objects; an entry that is not in the multi-scenario list gives 0.
  EXPECT_EQ(SOLVMOD::GetObjectCost(1, 2, 1, 1, 2), 0.0f);
  EXPECT_EQ(SOLVMOD::GetObjectCost(0, 3, 1, 1, 2), 0.0f);
}

}  // namespace
