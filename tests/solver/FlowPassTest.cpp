// A flow pass (CheckFlowConvergence): its convergence under each tolerance type, its relaxation,
// which every pass applies as it stands, and the legs it names for its largest changes.
#include <gtest/gtest.h>

#include "tests/solver/SteadyNetworkFixture.h"

#include "solver/CLegObject.h"
#include "solver/SOLVMOD.h"
#include "common/GLOBAL.h"
#include "model/pipes/CPipe.h"

#include <array>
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

  // A pass from the leg's flow before towards the flow the law gives for the driving pressure
  // drive; the leg's flow after it.
  static double Pass(double before, double drive) {
    CLegObject& leg = Leg();
    leg.FlowLeg = before;
    JctAt(leg.FirstJctIndex()).OutputPressureStag = 50.0 + drive;
    JctAt(leg.LastJctIndex()).OutputPressureStag = 50.0;
    bool converged = false;
    SOLVMOD::CheckFlowConvergence(converged, 1, false, false);
    return leg.FlowLeg;
  }
};

// Every pass moves the flow by the flow relaxation w from its flow before towards the law's flow,
// (1 - w) (old - new) + new, whichever way the passes before it went; a law's flow of 0 is taken
// as it is.
TEST_F(FlowPassTest, EveryPassAppliesTheFlowRelaxationAsItStands) {
  struct Case {
    std::int16_t relaxationType;
    float w;
  } cases[] = {{0, 1.0f}, {1, 0.2f}, {1, 0.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "relaxation " << c.w);
    COMPDATA::SolutionControl.RelaxationType = c.relaxationType;
    COMPDATA::SolutionControl.FlowRelaxation = c.w;
    SOLVMOD::SetupRelaxation(false);
    ASSERT_EQ(SOLVMOD::FlowRelaxation, c.w);
    const double w = c.w;
    EXPECT_DOUBLE_EQ(Pass(0.0, 4.0), w * 2.0);                          // towards 2
    EXPECT_DOUBLE_EQ(Pass(2.0, 0.25), (1.0 - w) * (2.0 - 0.5) + 0.5);   // turned back, towards 0.5
    EXPECT_DOUBLE_EQ(Pass(4.0, 1.0), (1.0 - w) * (4.0 - 1.0) + 1.0);    // and again, towards 1
    EXPECT_EQ(Pass(3.0, 0.0), 0.0);
    EXPECT_EQ(SOLVMOD::FlowRelaxation, c.w);
  }
  COMPDATA::SolutionControl.RelaxationType = 0;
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

// The pass names the leg of its largest absolute change and that of its largest relative change
// (the change over the flow before; the change itself where that flow is 0), the later leg where
// two are equal, in the history kept of it. Five legs side by side: the legs are taken two at a
// time, and the fifth alone.
class ParallelFlowPassTest : public SteadyNetworkFixture {
 protected:
  void SetUp() override {
    SteadyNetworkFixture::SetUp();
    Pressure(1, 100.0);
    Pressure(2, 50.0);
    for (std::int16_t p = 1; p <= 5; ++p) Line(p, 1, 2, 0.5, 100.0);
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    SOLVMOD::SetupTolerances();
    ASSERT_EQ(SOLVMOD::NumLegs, 5);
    SOLVMOD::IterationHistory.assign(static_cast<std::size_t>(SOLVMOD::kIterationHistorySize) + 1, {});
    COMPDATA::SolutionControl.KeepHistory = 1;
  }
  void TearDown() override {
    COMPDATA::SolutionControl.KeepHistory = 0;
    SOLVMOD::IterationHistory.clear();
    SOLVMOD::HistoryIndex = 0;
    SOLVMOD::ReleaseFlowCheckLists();
    SteadyNetworkFixture::TearDown();
  }
};

TEST_F(ParallelFlowPassTest, NamesTheLegsOfTheLargestChanges) {
  // Every leg's law gives 2 (4 psi over a resistance of 1), reached in one pass.
  struct Case {
    const char* what;
    std::array<double, 5> before;
    int absLeg, relLeg;
  } cases[] = {
      {"an even leg", {1.5, 1.0, 1.75, 1.9, 1.8}, 2, 2},
      {"equal changes in both lanes and the last leg", {1.0, 1.5, 1.0, 1.5, 1.0}, 5, 5},
      {"equal changes in an odd and the even leg after it", {1.5, 1.0, 1.0, 1.9, 1.9}, 3, 3},
      {"equal changes in an even and the odd leg after it", {1.9, 1.0, 1.0, 1.9, 1.9}, 3, 3},
      {"the last leg alone", {1.9, 1.8, 1.9, 1.8, 1.0}, 5, 5},
      {"an odd leg, an even one relatively", {5.0, 0.5, 1.9, 1.9, 1.9}, 1, 2},
      {"from 0, relatively the change itself", {0.5, 1.9, 1.9, 0.0, 1.9}, 4, 1},
      {"no change anywhere", {2.0, 2.0, 2.0, 2.0, 2.0}, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each the first pass of a solution: the full relaxation.
    SOLVMOD::SetupRelaxation(false);
    for (std::int16_t l = 1; l <= 5; ++l) {
      CLegObject& leg = *SOLVMOD::Legs[static_cast<std::size_t>(l)];
      leg.RLeg = 1.0;
      leg.FlowLeg = c.before[static_cast<std::size_t>(l - 1)];
      JctAt(leg.FirstJctIndex()).OutputPressureStag = 54.0;
      JctAt(leg.LastJctIndex()).OutputPressureStag = 50.0;
    }
    bool converged = false;
    SOLVMOD::CheckFlowConvergence(converged, 1, true, false);
    const SOLVMOD::IterationHistoryRecord& r = SOLVMOD::IterationHistory[static_cast<std::size_t>(SOLVMOD::HistoryIndex)];
    ASSERT_EQ(r.Kind, 'F');
    const auto pipeOf = [](int l) {
      const std::int16_t pipe = SOLVMOD::Legs[static_cast<std::size_t>(l)]->PipeIndex(1);
      return GLOBAL::PipeList[static_cast<std::size_t>(pipe)]->Number();
    };
    EXPECT_EQ(r.MaxAbsPipe, pipeOf(c.absLeg));
    EXPECT_EQ(r.MaxRelPipe, pipeOf(c.relLeg));
    double largestAbs = 0.0, largestRel = 0.0;
    for (const double b : c.before) {
      largestAbs = std::max(largestAbs, std::fabs(2.0 - b));
      largestRel = std::max(largestRel, b != 0.0 ? std::fabs((2.0 - b) / b) : std::fabs(2.0 - b));
    }
    EXPECT_FLOAT_EQ(r.MaxAbsChange, static_cast<float>(largestAbs) * SOLVMOD::FlowDisplayFactor);
    EXPECT_FLOAT_EQ(r.MaxRelChange, static_cast<float>(largestRel));
    for (std::int16_t l = 1; l <= 5; ++l) EXPECT_DOUBLE_EQ(SOLVMOD::Legs[static_cast<std::size_t>(l)]->FlowLeg, 2.0);
  }
}

}  // namespace
