// Stored results of a scenario shown without a run: the archive goes back to the objects of the
// same numbers, and the solver state follows from the stored pipe flows.
#include "tests/solver/SteadyNetworkFixture.h"

#include "scenarios/CScenarioManager.h"

#include <cmath>

namespace {

class ArchiveReadBackTest : public SteadyNetworkFixture {
 protected:
  void SetUp() override {
    SteadyNetworkFixture::SetUp();
    COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  }
  void TearDown() override {
    COMPDATA::ScenarioManager.reset();
    SteadyNetworkFixture::TearDown();
  }
  static CScenario& Base() { return *COMPDATA::ScenarioManager->Scenario(1); }

  // Tank 1 at 24.7 psia feeds branch 3, which feeds tanks 2 and 4 at 14.7 psia.
  void TwoWaySplit() {
    Pressure(1, 24.7);
    Pressure(2, 14.7);
    Jct(kBranch, 3);
    Pressure(4, 14.7);
    Line(1, 1, 3, 1.0, 500.0);
    Line(2, 3, 2, 1.0, 500.0);
    Line(3, 3, 4, 1.0, 500.0);
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) PipeAt(p).Defined = true;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) JctAt(j).Defined = true;
  }
};

TEST_F(ArchiveReadBackTest, ScenarioWithoutStoredResultsSetsUpNothing) {
  TwoWaySplit();
  EXPECT_EQ(SOLVMOD::SetupSolverForUnarchive(), "");
  EXPECT_EQ(SOLVMOD::NumLegs, 0);
  SOLVMOD::DisplayArchiveData();
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
}

TEST_F(ArchiveReadBackTest, StoredResultsComeBackAndGiveTheSolverItsState) {
  TwoWaySplit();
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double feed = PipeFlow(1);
  COMPDATA::ScenarioManager->ArchiveOutput(false);
  ASSERT_TRUE(COMPDATA::ScenarioManager->DoesCurrentHaveDataAvailable());
  // A later model state: results cleared, legs gone; the branch renumbered, so its line has no
  // junction to go to.
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) PipeAt(p).ClearOutput();
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) JctAt(j).ClearOutput();
  SOLVMOD::ClearLegObjects();
  JctByNumber(3)->UpdateTagOnly(33);

  EXPECT_EQ(SOLVMOD::SetupSolverForUnarchive(), "");
  EXPECT_GT(SOLVMOD::NumLegs, 0);
  COMPDATA::ScenarioManager->UnarchiveOutput(1);
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_NEAR(PipeFlow(1), feed, 1e-6 * feed);
  EXPECT_NEAR(PipeFlow(2), feed / 2.0, 1e-6 * feed);
  EXPECT_EQ(JctByNumber(33)->OutputPressureStag, 0.0);  // its stored line named junction 3
  EXPECT_NEAR(JctByNumber(1)->OutputPressureStag, 24.7, 1e-4);

  SOLVMOD::ReadArchiveDataIntoSolver();
  const CLegObject& leg = *SOLVMOD::Leg(static_cast<std::int16_t>(std::abs(PipeAt(1).PipeInWhichLeg)));
  EXPECT_NEAR(std::fabs(leg.FlowLeg), feed, 1e-6 * feed);
  EXPECT_NEAR(leg.RLeg, HandResistance(1.0, 500.0), 1e-6 * HandResistance(1.0, 500.0));
}

TEST_F(ArchiveReadBackTest, LegDrawnAgainstItsFirstPipeTakesTheNegativeStoredFlow) {
  // Pipe 1 is drawn from junction 2 to junction 1; the leg walks it from junction 1.
  Pressure(1, 20.0);
  Pressure(2, 14.7);
  Line(1, 2, 1, 0.5, 100.0);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  SOLVMOD::SetLegTypesAndStatus(false);
  ASSERT_EQ(SOLVMOD::NumLegs, 1);
  const CLegObject& leg = *SOLVMOD::Leg(1);
  PipeAt(1).OutputFlowPipe = -4.0;  // 4 lbm/s from junction 1 to junction 2, against the pipe
  SOLVMOD::ReadArchiveDataIntoSolver();
  // A leg's flow is positive from its first junction to its last.
  EXPECT_DOUBLE_EQ(leg.FlowLeg, JctAt(leg.FirstJctIndex()).Number() == 1 ? 4.0 : -4.0);
}

TEST_F(ArchiveReadBackTest, UndefinedModelIsReportedAndLosesItsStoredResults) {
  TwoWaySplit();
  Base().ArchiveData(false);
  PipeAt(2).Defined = false;
  EXPECT_EQ(SOLVMOD::SetupSolverForUnarchive(), "- Model is not all defined");
  Messages().clear();
  COMPDATA::ScenarioManager->ShowStoredResults();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Error - model is not all defined. Please re-run the scenario to create output data.");
  EXPECT_FALSE(COMPDATA::ScenarioManager->DoesCurrentHaveDataAvailable());
}

}  // namespace
