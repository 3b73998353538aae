// A dead end that hangs on a closed pipe alone is cut off from every pressure of the network:
// the no-flow walk gives the closed pipe the branch's pressure at its branch end and sets
// nothing beyond it, so the dead end and the pipe's far end stay without a solution.
#include "tests/solver/SteadyNetworkFixture.h"

namespace {

class ClosedPipeDeadEndTest : public SteadyNetworkFixture {};

TEST_F(ClosedPipeDeadEndTest, DeadEndBehindAClosedPipeStaysWithoutASolution) {
  Pressure(1, 30.0);
  CJctCommon& branch = Jct(kBranch, 2);
  Pressure(3, 14.7);
  CJctCommon& deadEnd = Jct(kDeadEnd, 4);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  CPipe& closed = Line(3, 2, 4, 0.5, 50.0);
  closed.SpecialConditionSolver = 1;
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  ASSERT_EQ(closed.ModelStatus, 1);
  EXPECT_GT(PipeFlow(1), 0.0);
  EXPECT_EQ(PipeFlow(3), 0.0);
  // The closed pipe's end at the branch stands on the branch.
  const std::int16_t atBranch = closed.UpstreamJctIndex == branch.JctIndex() ? 1 : 2;
  EXPECT_NEAR(closed.OutputPressureStag(atBranch), branch.OutputPressureStag, 1e-6);
  // Nothing passes the closed pipe: neither its far end nor the dead end is solved.
  EXPECT_NE(closed.SolutionStatus, 0);
  EXPECT_NE(deadEnd.SolutionStatus, 0);
}

}  // namespace
