// A flow pass (CheckFlowConvergence): its convergence under each tolerance type, and its automatic
// relaxation, which a pass whose step turns back on the last pass's step halves, and which a new
// solution's passes find from their own solution's steps only.
#include <gtest/gtest.h>

#include "tests/solver/SteadyNetworkFixture.h"

#include "solver/CLegObject.h"
#include "solver/SOLVMOD.h"

#include <cmath>

namespace {

class FlowPassTest : public SteadyNetworkFixture {
 protected:
  // One leg of one level pipe between two assigned pressures, set up as a solution's passes find
  // it, with a resistance of 1 psi per (lbm/s)^2.
  void SetUp() override {
    SteadyNetworkFixture::SetUp();
    Pressure(1, 100.0);
    Pressure(2, 50.0);
    Line(1, 1, 2, 0.5, 100.0);
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    SOLVMOD::SetupTolerances();
    ASSERT_EQ(SOLVMOD::NumLegs, 1);
    ASSERT_EQ(Leg().LegType, 0);
    Leg().RLeg = 1.0;
  }
  void TearDown() override {
    SOLVMOD::ReleaseFlowCheckLists();
    SteadyNetworkFixture::TearDown();
  }

  static CLegObject& Leg() { return *SOLVMOD::Legs[1]; }

  // A pass from the leg's flow before to the flow the law gives for the driving pressure drive;
  // the relaxation it applied.
  static float Pass(double before, double drive) {
    CLegObject& leg = Leg();
    leg.FlowLeg = before;
    JctAt(leg.FirstJctIndex()).OutputPressureStag = 50.0 + drive;
    JctAt(leg.LastJctIndex()).OutputPressureStag = 50.0;
    bool converged = false;
    SOLVMOD::CheckFlowConvergence(converged, 1, false, false);
    return SOLVMOD::AppliedFlowRelaxation;
  }
};

TEST_F(FlowPassTest, ANewSolutionComparesItsPassesWithItsOwnStepsOnly) {
  // Each solution starts at the full relaxation: its set-up forgets the last one's passes.
  SOLVMOD::SetupRelaxation(false);
  ASSERT_EQ(SOLVMOD::FlowRelaxation, 1.0f);
  EXPECT_EQ(Pass(0.0, 4.0), 1.0f);  // 0 -> 2
  EXPECT_DOUBLE_EQ(Leg().FlowLeg, 2.0);
  // Turned back without shrinking much: halved, the flow moved half way.
  EXPECT_EQ(Pass(2.0, 0.25), 0.5f);  // 2 -> 0.5
  EXPECT_DOUBLE_EQ(Leg().FlowLeg, 1.25);

  SOLVMOD::SetupRelaxation(false);
  // Against the last solution's last step, but the first of its own: the full relaxation.
  EXPECT_EQ(Pass(0.5, 4.0), 1.0f);  // 0.5 -> 2
  // The same way as its solution's first step (and against the last solution's last): kept.
  EXPECT_EQ(Pass(2.0, 16.0), 1.0f);  // 2 -> 4
  EXPECT_DOUBLE_EQ(Leg().FlowLeg, 4.0);
  // And turned back on it: halved.
  EXPECT_EQ(Pass(4.0, 1.0), 0.5f);  // 4 -> 1
}

// Each tolerance type reads its own tests; a change equal to its tolerance passes, and a tolerance
// below 0 fails every change, none at all as well.
TEST_F(FlowPassTest, ConvergenceFollowsTheToleranceType) {
  struct Case {
    std::int16_t tolType;
    float absTolerance, relTolerance;
    double drive;  // the flow goes from 2 to its root: 6.25 changes it by 0.5, a quarter
    bool converged;
  } cases[] = {
      {0, 0.5f, 0.0f, 6.25, true},     {0, 0.4999f, 1.0f, 6.25, false}, {1, 0.0f, 0.25f, 6.25, true},
      {1, 1.0f, 0.2499f, 6.25, false}, {2, 0.5f, 0.2f, 6.25, true},     {2, 0.4f, 0.25f, 6.25, true},
      {2, 0.4f, 0.2f, 6.25, false},    {3, 0.5f, 0.2f, 6.25, false},    {3, 0.4f, 0.25f, 6.25, false},
      {3, 0.5f, 0.25f, 6.25, true},    {0, -1.0f, 1.0f, 6.25, false},   {1, 1.0f, -1.0f, 6.25, false},
      {0, -1.0f, 1.0f, 4.0, false},    {0, 0.0f, 0.0f, 4.0, true},      {1, 0.0f, 0.0f, 4.0, true},
      {4, 1.0f, 1.0f, 6.25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.tolType << ", tolerances " << c.absTolerance << " "
                                    << c.relTolerance << ", drive " << c.drive);
    COMPDATA::SolutionControl.FlowTolType = c.tolType;
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::FlowAbsTolerance = c.absTolerance;
    SOLVMOD::FlowRelTolerance = c.relTolerance;
    CLegObject& leg = Leg();
    leg.FlowLeg = 2.0;
    JctAt(leg.FirstJctIndex()).OutputPressureStag = 50.0 + c.drive;
    JctAt(leg.LastJctIndex()).OutputPressureStag = 50.0;
    bool converged = !c.converged;
    SOLVMOD::CheckFlowConvergence(converged, 1, false, false);
    EXPECT_EQ(converged, c.converged);
    EXPECT_DOUBLE_EQ(leg.FlowLeg, std::sqrt(c.drive));
  }
}

}  // namespace
