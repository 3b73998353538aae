// Leg types and solution statuses over legs of every kind in turn: one-pipe legs between plain
// branches, legs ending at a pressure and a closed leg among them.
#include <cstdlib>

#include "tests/solver/NetworkFixture.h"

namespace {

using LegTypeOrderTest = NetworkFixture;

// Pressures 1 and 5 feed branches 2, 3 and 4, joined to one another by pipes 2, 3 and 4: every
// pipe is a leg of its own, and the legs that end at a pressure lie between those that do not.
// Whichever pipe is closed, its leg alone is closed and every other leg and branch is open, over
// statuses left from an earlier pass.
TEST_F(LegTypeOrderTest, EveryLegIsTypedWhereverTheClosedOneLies) {
  for (std::int16_t closed = 1; closed <= 6; ++closed) {
    SCOPED_TRACE(closed);
    NetworkFixture::TearDown();
    SetUp();
    Jct(kAssignedPressure, 1);
    for (std::int16_t j = 2; j <= 4; ++j) Jct(kBranch, j);
    Jct(kAssignedPressure, 5);
    Pipe(1, 1, 2);
    Pipe(2, 2, 3);
    Pipe(3, 3, 4);
    Pipe(4, 2, 4);
    Pipe(5, 4, 5);
    Pipe(6, 3, 5);
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetupSolverLegObjects(true);
    ASSERT_EQ(SOLVMOD::NumLegs, 6);
    PipeAt(closed).PipeClosedBy = "P" + std::to_string(closed);
    for (std::int16_t p = 1; p <= 6; ++p) PipeAt(p).SolutionStatus = 5;
    for (std::int16_t j = 2; j <= 4; ++j) JctAt(j).SolutionStatus = 5;
    for (std::int16_t l = 1; l <= 6; ++l) SOLVMOD::Leg(l)->LegType = 2;

    SOLVMOD::SetLegTypesAndStatus(false);
    for (std::int16_t p = 1; p <= 6; ++p) {
      SCOPED_TRACE(p);
      const CPipe& pipe = PipeAt(p);
      EXPECT_EQ(SOLVMOD::Leg(static_cast<std::int16_t>(std::abs(pipe.PipeInWhichLeg)))->LegType,
                p == closed ? 4 : 0);
      EXPECT_EQ(pipe.SolutionStatus, p == closed ? 8 : 0);
    }
    for (std::int16_t j = 2; j <= 4; ++j) EXPECT_EQ(JctAt(j).SolutionStatus, 0);
  }
}

}  // namespace
