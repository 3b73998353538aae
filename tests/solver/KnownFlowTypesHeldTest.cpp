// The types a known-flow resolution ended with are taken as standing by the next one only while
// every leg still has its type: a leg changed since, the first or the last of the list, has the
// legs looked at again.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctFlowKnown.h"

#include <cmath>

namespace {

class KnownFlowTypesHeldTest : public SteadyNetworkFixture {
 protected:
  // An outflow of flow lbm/s at junction number.
  void Outflow(std::int16_t number, double flow) {
    CJctFlowKnown& outflow = *Jct(kAssignedFlow, number).TypedSlot<CJctFlowKnown>(kAssignedFlow);
    outflow.SetPosition(1);
    outflow.FlowUnits = "lbm/sec";
    outflow.FlowSolver = flow;
  }
};

// Pressure 1 -> branch 10, which feeds outflows 3 (7 lbm/s) and 4 (2 lbm/s): every leg's flow is
// known from the others at branch 10. The first leg, then the last, made variable without its
// flow after a resolution (the types it ended with are not given up), takes back its known flow
// from the others, of the size it had.
TEST_F(KnownFlowTypesHeldTest, ALegChangedSinceTheLastResolutionIsLookedAtAgain) {
  Pressure(1, 50.0);
  Jct(kBranch, 10);
  Outflow(3, 7.0);
  Outflow(4, 2.0);
  Line(1, 1, 10, 0.5, 100.0);
  Line(2, 10, 3, 0.5, 100.0);
  Line(3, 10, 4, 0.5, 100.0);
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
