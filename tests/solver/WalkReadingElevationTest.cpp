// The walk reading of a run's set-up, with the pipes' ends at the branches held by the set-up:
// a branch raised, or a pipe's end raised above its branch, has the legs walked again; the same
// model read again keeps them.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctBranch.h"

#include <functional>

namespace {

class WalkReadingElevationTest : public SteadyNetworkFixture {
 protected:
  // Tank 1 -> pipe 1 -> branch 2 -> pipe 2 -> branch 3 -> pipe 3 -> tank 4, one leg.
  void SetUp() override {
    SteadyNetworkFixture::SetUp();
    Pressure(1, 30.0);
    Jct(kBranch, 2);
    Jct(kBranch, 3);
    Pressure(4, 14.7);
    Line(1, 1, 2, 0.5, 100.0);
    Line(2, 2, 3, 0.5, 100.0);
    Line(3, 3, 4, 0.5, 100.0);
  }
  // Whether the set-up kept the legs of the one before.
  static bool SetupKeptLegs() {
    SOLVMOD::RunStatus = 0;
    SOLVMOD::SetupModelForRun(true, false, true);
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    return SOLVMOD::LegsKeptAsRead;
  }
};

TEST_F(WalkReadingElevationTest, ARaisedBranchOrPipeEndHasTheLegsWalkedAgain) {
  CJctCommon& second = *JctByNumber(3);
  CJctBranch& branch = *second.TypedSlot<CJctBranch>(kBranch);
  branch.SetElevationDeltaUnits("feet");
  SetupKeptLegs();
  ASSERT_TRUE(SetupKeptLegs());
  // The set-up holds the ends the reading puts.
  ASSERT_NE(PipeAt(2).HeldJctEndElevationFeet(second.JctIndex()), nullptr);
  ASSERT_NE(PipeAt(3).HeldJctEndElevationFeet(second.JctIndex()), nullptr);
  const std::int16_t legs = SOLVMOD::NumLegs;

  struct Change {
    const char* name;
    std::function<void(float)> raise;
  };
  const Change changes[] = {
      {"the first branch", [](float feet) { JctByNumber(2)->SetElevationFeet(feet); }},
      {"the second branch", [&second](float feet) { second.SetElevationFeet(feet); }},
      // Pipe 3 is the second branch's second entry, its last.
      {"pipe 3's end at the second branch", [&branch](float feet) { branch.SetElevationDelta(2, feet); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.raise(4.0f);
    EXPECT_FALSE(SetupKeptLegs());
    EXPECT_TRUE(SetupKeptLegs());
    change.raise(0.0f);
    EXPECT_FALSE(SetupKeptLegs());
    EXPECT_TRUE(SetupKeptLegs());
    EXPECT_EQ(SOLVMOD::NumLegs, legs);
  }
}

}  // namespace
