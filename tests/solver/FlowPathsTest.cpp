// Flow-path checks before a solution: internal relief valves in one leg, and static chains that
// hang from a single pressure boundary.
#include "tests/solver/NetworkFixture.h"

#include "common/COMMON.h"
#include "model/junctions/CJctPressureKnown.h"

namespace {

enum : std::int16_t { kFlowBranch = 1, kFlowAssignedPressure = 4, kFlowReliefValve = 21 };

std::vector<std::string>& FlowPathMessages() {
  static std::vector<std::string> messages;
  return messages;
}

class FlowPathsTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    FlowPathMessages().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      FlowPathMessages().push_back(text);
      return 1;
    });
    COMMON::SetBeepHandler([] {});
    SOLVMOD::Gravity = 32.17404f;
  }

  CJctCommon& Pressure(std::int16_t number, float psia, float elevationFeet) {
    CJctCommon& jct = Jct(kFlowAssignedPressure, number);
    jct.TypedSlot<CJctPressureKnown>(kFlowAssignedPressure)->PressureSolver = psia;
    Elevate(jct, elevationFeet);
    return jct;
  }
  static void Elevate(CJctCommon& jct, float feet) {
    jct.SetElevationUnits("feet");
    jct.SetElevation(feet);
  }
  CPipe& Water(std::int16_t number, std::int16_t up, std::int16_t down) {
    CPipe& pipe = Pipe(number, up, down);
    pipe.Setrho(62.4f);
    return pipe;
  }
  static void BuildLegs() {
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
  }
};

TEST_F(FlowPathsTest, InternalReliefValvesInOneLegAreRefused) {
  // Two valves inside the chain from junction 1 to junction 4.
  Pressure(1, 30.0f, 0.0f);
  Jct(kFlowReliefValve, 7);
  Jct(kFlowReliefValve, 8);
  Pressure(4, 14.7f, 0.0f);
  Water(1, 1, 7);
  Water(2, 7, 8);
  Water(3, 8, 4);
  BuildLegs();
  EXPECT_FALSE(SOLVMOD::CheckFlowPaths(false));
  ASSERT_EQ(FlowPathMessages().size(), 1u);
  EXPECT_EQ(FlowPathMessages()[0],
            "You cannot have more than one internal relief valve in a flow path.\nThe following junctions are in the "
            "same flow path.\nJ7, J8");

  // One valve in each of two legs passes.
  NetworkFixture::TearDown();
  SetUp();
  Pressure(1, 30.0f, 0.0f);
  Jct(kFlowReliefValve, 7);
  Jct(kFlowBranch, 5);
  Jct(kFlowReliefValve, 8);
  Pressure(4, 14.7f, 0.0f);
  Pressure(6, 14.7f, 0.0f);
  Water(1, 1, 7);
  Water(2, 7, 5);
  Water(3, 5, 8);
  Water(4, 8, 4);
  Water(5, 5, 6);
  BuildLegs();
  EXPECT_TRUE(SOLVMOD::CheckFlowPaths(false));
  EXPECT_TRUE(FlowPathMessages().empty());
}

TEST_F(FlowPathsTest, BoundaryWithNothingBeyondItFormsAStaticChain) {
  // An assigned pressure of 20 psia at elevation 0 feeds, through two pipes and an elbow, a
  // branch 10 feet up on a ring of two pipes that reaches no other boundary; the rest of the
  // model flows between two other pressures.
  Pressure(1, 20.0f, 0.0f);
  Elevate(Jct(6, 2), 4.0f);
  Elevate(Jct(kFlowBranch, 3), 10.0f);
  Elevate(Jct(kFlowBranch, 6), 10.0f);
  Water(1, 1, 2);
  Water(2, 2, 3);
  Water(4, 3, 6);
  Water(5, 6, 3);
  Pressure(4, 30.0f, 0.0f);
  Pressure(5, 14.7f, 0.0f);
  Water(3, 4, 5);
  BuildLegs();
  ASSERT_TRUE(SOLVMOD::CheckFlowPaths(false));
  ASSERT_EQ(SOLVMOD::NumIsolatedPressures, 1);
  EXPECT_EQ(SOLVMOD::IsolatedPressureJcts[1], 1);
  EXPECT_EQ(SOLVMOD::IsolatedPressureEndJcts[1], 3);
  // Hand value: 20 psia less 10 feet of water at 62.4 lbm/ft3 (62.4 / 144 psi per foot).
  const double expected = 20.0 - 10.0 * 62.4 / 144.0;
  EXPECT_NEAR(SOLVMOD::IsolatedPressureValues[1], expected, 1e-4);
  EXPECT_NEAR(JctAt(3).OutputPressureStag, expected, 1e-4);
  EXPECT_EQ(SOLVMOD::Leg(SOLVMOD::GetPipeLegIndex(1))->LegType, 5);
  EXPECT_NE(SOLVMOD::Leg(SOLVMOD::GetPipeLegIndex(3))->LegType, 5);  // the flowing part is no chain
  EXPECT_EQ(SOLVMOD::FindIsolatedPressureJct(3, 2), 1);
  EXPECT_EQ(SOLVMOD::FindIsolatedPressureJct(3, 1), 0);
  EXPECT_EQ(SOLVMOD::FindIsolatedPressureJct(3, 7), 0);
}

// Two boundaries each hang a region of their own that reaches nothing else, beside a flowing part
// whose two pressures find each other: each walk starts from its own boundary's marks, and a check
// made again finds the same chains.
TEST_F(FlowPathsTest, EachBoundaryWalksItsOwnRegionAgain) {
  Pressure(1, 20.0f, 0.0f);
  Elevate(Jct(kFlowBranch, 3), 10.0f);
  Elevate(Jct(kFlowBranch, 6), 10.0f);
  Water(1, 1, 3);
  Water(2, 3, 6);
  Water(3, 6, 3);
  Pressure(4, 30.0f, 0.0f);
  Pressure(5, 14.7f, 0.0f);
  Water(4, 4, 5);
  Pressure(7, 25.0f, 0.0f);
  Elevate(Jct(kFlowBranch, 8), 5.0f);
  Elevate(Jct(kFlowBranch, 9), 5.0f);
  Water(5, 7, 8);
  Water(6, 8, 9);
  Water(7, 9, 8);
  BuildLegs();
  for (int check = 0; check < 2; ++check) {
    SCOPED_TRACE(check);
    ASSERT_TRUE(SOLVMOD::CheckFlowPaths(false));
    ASSERT_EQ(SOLVMOD::NumIsolatedPressures, 2);
    EXPECT_EQ(JctAt(SOLVMOD::IsolatedPressureJcts[1]).Number(), 1);
    EXPECT_EQ(JctAt(SOLVMOD::IsolatedPressureEndJcts[1]).Number(), 3);
    EXPECT_EQ(JctAt(SOLVMOD::IsolatedPressureJcts[2]).Number(), 7);
    EXPECT_EQ(JctAt(SOLVMOD::IsolatedPressureEndJcts[2]).Number(), 8);
    EXPECT_NEAR(SOLVMOD::IsolatedPressureValues[2], 25.0 - 5.0 * 62.4 / 144.0, 1e-4);
  }
}

}  // namespace
