// The flow-path check's walk of the region beyond a single-pipe pressure boundary: a boundary
// found legs away, past plain branches, leaves the first one no static chain.
#include "tests/solver/NetworkFixture.h"

namespace {

using FlowPathRegionTest = NetworkFixture;

// Pressure 1 feeds branch 2, joined to branch 3 by two pipes; branch 3 leads on to pressure 4.
// Neither branch has a flow of its own: the walk from pressure 1 finds pressure 4 two legs past
// its first, so neither pressure hangs a region of its own.
TEST_F(FlowPathRegionTest, BoundaryFoundPastPlainBranchesMakesNoStaticChain) {
  Jct(kAssignedPressure, 1);
  Jct(kBranch, 2);
  Jct(kBranch, 3);
  Jct(kAssignedPressure, 4);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  Pipe(3, 2, 3);
  Pipe(4, 3, 4);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  SOLVMOD::SetLegTypesAndStatus(false);
  ASSERT_EQ(SOLVMOD::NumLegs, 4);

  EXPECT_TRUE(SOLVMOD::CheckFlowPaths(false));
  EXPECT_EQ(SOLVMOD::NumIsolatedPressures, 0);
  for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) EXPECT_NE(SOLVMOD::Leg(l)->LegType, 5);
}

// Pressures 1, 5 and 6 hang by one pipe each from the ends of a ring of two pipes between
// branches 2 and 3: pressure 1 on branch 2, the other two on branch 3. The walk from pressure 1
// meets one of the two others; the walk from the one left passes again through legs the first
// took and meets a pressure too, so that none hangs a region of its own.
TEST_F(FlowPathRegionTest, LaterWalkTakesAgainTheLegsAnEarlierWalkTook) {
  Jct(kAssignedPressure, 1);
  Jct(kBranch, 2);
  Jct(kBranch, 3);
  Jct(kAssignedPressure, 5);
  Jct(kAssignedPressure, 6);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  Pipe(3, 3, 2);
  Pipe(4, 3, 5);
  Pipe(5, 6, 3);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  SOLVMOD::SetLegTypesAndStatus(false);
  ASSERT_EQ(SOLVMOD::NumLegs, 5);

  for (int check = 0; check < 2; ++check) {
    SCOPED_TRACE(check);
    EXPECT_TRUE(SOLVMOD::CheckFlowPaths(false));
    EXPECT_EQ(SOLVMOD::NumIsolatedPressures, 0);
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) EXPECT_NE(SOLVMOD::Leg(l)->LegType, 5);
  }
}

// A boundary a walk met is walked from no more in the same check, and again in the next one: the
// walk from pressure 1 meets pressure 3 past branch 2; in the model that follows, the junction at
// the same place is a pressure whose ring of pipes reaches nothing else, and it hangs a region
// of its own.
TEST_F(FlowPathRegionTest, BoundaryMetInOneCheckIsWalkedFromInTheNext) {
  Jct(kAssignedPressure, 1);
  Jct(kBranch, 2);
  Jct(kAssignedPressure, 3);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  SOLVMOD::SetLegTypesAndStatus(false);
  ASSERT_TRUE(SOLVMOD::CheckFlowPaths(false));
  EXPECT_EQ(SOLVMOD::NumIsolatedPressures, 0);

  TearDown();
  SetUp();
  Jct(kAssignedPressure, 1);
  Jct(kAssignedPressure, 2);
  Jct(kAssignedPressure, 3);
  Jct(kBranch, 4);
  Jct(kBranch, 5);
  Pipe(1, 1, 2);
  Pipe(2, 3, 4);
  Pipe(3, 4, 5);
  Pipe(4, 5, 4);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  SOLVMOD::SetLegTypesAndStatus(false);
  ASSERT_TRUE(SOLVMOD::CheckFlowPaths(false));
  ASSERT_EQ(SOLVMOD::NumIsolatedPressures, 1);
  EXPECT_EQ(JctAt(SOLVMOD::IsolatedPressureJcts[1]).Number(), 3);
}

}  // namespace
