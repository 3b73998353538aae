// The known-flow search's choices taken again in a later resolution of the same legs: only while
// every leg starts from the type it started from and every junction is of the kind it was, the
// last leg and the last junction of the lists among them; and the types a resolution ended with
// taken as standing only while every leg, the first or the last, still has its type.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctFlowKnown.h"

#include <cmath>

namespace {

class KnownFlowReplayTest : public SteadyNetworkFixture {
 protected:
  // An outflow of flow lbm/s at junction number.
  CJctCommon& Outflow(std::int16_t number, double flow) {
    CJctCommon& jct = Jct(kAssignedFlow, number);
    CJctFlowKnown& outflow = *jct.TypedSlot<CJctFlowKnown>(kAssignedFlow);
    outflow.SetPosition(1);
    outflow.FlowUnits = "lbm/sec";
    outflow.FlowSolver = flow;
    return jct;
  }
  // Pressure 1 -> branch 10, which feeds outflows 3 (7 lbm/s) and 4 (2 lbm/s), resolved once.
  void BranchToTwoOutflows() {
    Pressure(1, 50.0);
    Jct(kBranch, 10);
    Outflow(3, 7.0);
    Outflow(4, 2.0);
    Line(1, 1, 10, 0.5, 100.0);
    Line(2, 10, 3, 0.5, 100.0);
    Line(3, 10, 4, 0.5, 100.0);
    FirstResolution();
  }
  // Builds the legs, takes the first guesses and resolves the known flows once.
  static void FirstResolution() {
    SOLVMOD::SetJctSpecificData(false);
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    SOLVMOD::SetupTolerances();
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::RunStatus = 0;
    SOLVMOD::InitializeModel(false);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    SOLVMOD::ResolveKnownFlowLegs();
  }
  // The leg of a pipe.
  static CLegObject& LegOf(std::int16_t pipe) { return *SOLVMOD::Leg(PipeAt(pipe).PipeInWhichLeg); }
};

// Pressure 1 -> branch 10, which feeds outflows 3 (7 lbm/s) and 4 (2 lbm/s): the leg from 1 takes
// 9 lbm/s from the outflows. The last of the legs made variable after the search leaves that leg
// with no known flow, as a search from those types finds, not with the one the search chose.
TEST_F(KnownFlowReplayTest, ALegThatStartsFromAnotherTypeIsSearchedAfresh) {
  BranchToTwoOutflows();
  ASSERT_EQ(LegOf(1).LegType, 2);
  EXPECT_NEAR(LegOf(1).FlowLeg, 9.0, 1e-12);

  // The last leg of an outflow, made variable; the types the legs ended with are given up.
  std::int16_t last = 0;
  for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) {
    if (SOLVMOD::Leg(l)->LegType == 3) last = l;
  }
  ASSERT_GT(last, 0);
  for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) {
    CLegObject& leg = *SOLVMOD::Leg(l);
    if (leg.LegType == 2) leg.LegType = 0;
  }
  SOLVMOD::Leg(last)->LegType = 0;
  SOLVMOD::ForgetResolvedLegTypes();
  SOLVMOD::ResolveKnownFlowLegs();
  EXPECT_EQ(LegOf(1).LegType, 0);
}

// Pressure 1 -> branch 10, which feeds outflow 3 and tank 20, which feeds outflow 5 (2 lbm/s): the
// tank of two pipes passes no known flow on until its system curve fixes its flow. Fixed after a
// first search that found nothing, the tank, the last junction, gives the leg from 10 the 2 lbm/s.
TEST_F(KnownFlowReplayTest, AJunctionOfAnotherKindIsSearchedAfresh) {
  Pressure(1, 50.0);
  Jct(kBranch, 10);
  Outflow(3, 7.0);
  Outflow(5, 2.0);
  CJctCommon& tank = Jct(kReservoir, 20);
  Line(1, 1, 10, 0.5, 100.0);
  Line(2, 10, 3, 0.5, 100.0);
  Line(3, 10, 20, 0.5, 100.0);
  Line(4, 20, 5, 0.5, 100.0);
  FirstResolution();
  ASSERT_EQ(LegOf(3).LegType, 0);
  ASSERT_EQ(tank.JctIndex(), GLOBAL::NumJcts);

  tank.SystemCurveIsFixedFlow = true;
  SOLVMOD::ForgetResolvedLegTypes();
  SOLVMOD::ResolveKnownFlowLegs();
  EXPECT_EQ(LegOf(3).LegType, 2);
  EXPECT_NEAR(std::abs(LegOf(3).FlowLeg), 2.0, 1e-12);
}

// Pressure 1 -> branch 10, which feeds outflows 3 (7 lbm/s) and 4 (2 lbm/s): every leg's flow is
// known from the others at branch 10. The first leg, then the last, made variable without its
// flow after a resolution (the types it ended with are not given up), takes back its known flow
// from the others, of the size it had.
TEST_F(KnownFlowReplayTest, ALegChangedSinceTheLastResolutionIsLookedAtAgain) {
  BranchToTwoOutflows();
  ASSERT_EQ(SOLVMOD::NumLegs, 3);

  for (const std::int16_t l : {std::int16_t{1}, SOLVMOD::NumLegs}) {
    SCOPED_TRACE(l);
    CLegObject& leg = *SOLVMOD::Leg(l);
    ASSERT_TRUE(leg.LegType == 2 || leg.LegType == 3);
    const double flow = std::abs(leg.FlowLeg);
    ASSERT_GT(flow, 1.0);
    leg.LegType = 0;
    leg.FlowLeg = 0.0;
    SOLVMOD::ResolveKnownFlowLegs();
    EXPECT_EQ(leg.LegType, 2);
    EXPECT_NEAR(std::abs(leg.FlowLeg), flow, 1e-12);
  }
}

}  // namespace
