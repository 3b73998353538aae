// Stored results of a scenario shown without a run: the archive goes back to the objects of the
// same numbers, and the solver state follows from the stored pipe flows.
#include "tests/solver/SteadyNetworkFixture.h"

#include "files/READMOD.h"
#include "model/junctions/CJctHost.h"
#include "output/values/SOLVMOD_Results.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/SOLVMOD_ArchiveDisplay.h"
#include "solver/SOLVMOD.h"

#include <string>
#include <utility>
#include <vector>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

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

  // Solves the model, stores its results and shows them again as a scenario switch does; the
  // answer of HasResultsWithoutJctEquations then (false before, for the run's own results).
  bool ShowsStoredResultsWithoutEquations() {
    Solve();
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    SOLVMOD::ResultsFromArchive = false;
    COMPDATA::OutputControl.ResultsLoaded = true;
    EXPECT_FALSE(SOLVMOD::HasResultsWithoutJctEquations());
    COMPDATA::ScenarioManager->ArchiveOutput(false);
    SOLVMOD::ClearLegObjects();
    COMPDATA::ScenarioManager->ShowStoredResults();
    EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
    const bool answer = SOLVMOD::HasResultsWithoutJctEquations();
    SOLVMOD::ResultsFromArchive = false;
    COMPDATA::OutputControl.ResultsLoaded = false;
    return answer;
  }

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

// Stored results shown again tell the graphs that the solver has no junction equation to go
// with them; a run's own results are no stored results.
TEST_F(ArchiveReadBackTest, StoredResultsShownAgainHaveNoJunctionEquations) {
  Pressure(1, 24.7);
  Pressure(2, 14.7);
  Line(1, 1, 2, 1.0, 500.0);
  PipeAt(1).Defined = JctAt(1).Defined = JctAt(2).Defined = true;
  EXPECT_TRUE(ShowsStoredResultsWithoutEquations());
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

// A step of the set-up that fails on an error: the user is told the step, as always, and the
// error itself goes to the debug log with the run status, so that it can be found.
TEST_F(ArchiveReadBackTest, FailedStepIsNamedToTheUserAndItsErrorGoesToTheDebugLog) {
  struct UnreadableAnalysisKind : CJctHost {
    std::int16_t AnalysisType() const override { throw std::runtime_error("the analysis kind could not be read"); }
  } host;
  TwoWaySplit();
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  COMPDATA::ScenarioManager->ArchiveOutput(false);
  const std::filesystem::path log = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "GeneralDebugFile.txt";
  std::filesystem::remove(log);
  const std::int16_t level = GLOBAL::DebugLevel;
  GLOBAL::DebugLevel = 4;
  CJctHost& before = JunctionModel::Host();
  JunctionModel::SetHost(&host);
  Messages().clear();
  COMPDATA::ScenarioManager->ShowStoredResults();
  JunctionModel::SetHost(&before);
  GLOBAL::DebugLevel = level;
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Error setting up arrays and status. Please re-run the scenario to create output data."});
  EXPECT_FALSE(COMPDATA::ScenarioManager->DoesCurrentHaveDataAvailable());
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("Back from SetupSolverForUnarchive, error = Setting up arrays and status"), std::string::npos)
      << text.str();
  EXPECT_NE(text.str().find("Unarchive error in SetScenario, err = 0, the analysis kind could not be read"),
            std::string::npos)
      << text.str();
  std::filesystem::remove(log);
}

// The scenario sections of the model file as the manager writes them.
std::string WrittenScenarios() {
  std::string out;
  COMPDATA::ScenarioManager->SaveScenarioManager(out, false);
  return "[SCENARIO MANAGER]\r\n" + out;
}

// Reads scenario sections into a fresh manager; false when the reader stopped.
bool ReadScenarios(const std::string& text) {
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  READMOD::KeywordFile file;
  file.LoadText(text);
  if (READMOD::LoadSection(file, "[SCENARIO MANAGER]") < 1) return false;
  std::string message;
  COMPDATA::ScenarioManager->ScenarioManagerRead(1, 7.0f, false, message);
  return message.empty() && COMPDATA::ScenarioManager->ReadAllScenarios(file, 1, 7.0f, message) == 0;
}

class ArchiveTransientHost : public CJctHost {
 public:
  std::int16_t AnalysisType() const override { return 0; }
};

TEST_F(ArchiveReadBackTest, StoredResultsTravelThroughTheModelFileSections) {
  TwoWaySplit();
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double feed = PipeFlow(1);
  COMPDATA::ScenarioManager->UpdateCurrentScenario();
  COMPDATA::ScenarioManager->ArchiveOutput(false);
  const std::vector<std::string> jctLines = Base().JctArchiveLines, pipeLines = Base().PipeArchiveLines;
  const std::string text = WrittenScenarios();
  // A steady model: no extrapolation line and no messages; the empty archives keep their count lines.
  // The run summary (its iteration counts among its fields), no run message lines and no
  // optimizer state.
  const std::string summary = Base().GeneralDataArchive;
  EXPECT_NE(summary.find("," + std::to_string(SOLVMOD::TotalPressureIterations) + ","), std::string::npos) << summary;
  EXPECT_NE(text.find("[ARCHIVE INFO -- SCENARIO #1 -- Base Scenario]\r\nNumberOfArchiveSets= 1\r\n"
                      "GeneralData 1= " + summary + "\r\nSpecialValve 1= 0\r\nGenOptData 1= \r\n\r\n"
                      "[ARCHIVE MESSAGES -- SCENARIO #1 -- Base Scenario]\r\nNumberOfMessages= 0\r\n\r\n"
                      "[JUNCTION ARCHIVE DATA -- SCENARIO #1 -- Base Scenario]\r\nNumberOfArchiveJcts= 4\r\n" +
                      jctLines[1] + "\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("NumberOfArchivePipes= 3\r\n" + pipeLines[1] + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("NumberOfArchiveOptPipes= 0\r\n\r\n[JUNCTION COST ARCHIVE DATA -- SCENARIO #1 -- Base "
                      "Scenario]\r\nNumberOfArchiveCostJcts= 0\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("NumberOfArchiveGoals= 0\r\n"), std::string::npos);

  ASSERT_TRUE(ReadScenarios(text));
  ASSERT_TRUE(COMPDATA::ScenarioManager->DoesCurrentHaveDataAvailable());
  EXPECT_EQ(Base().JctArchiveLines, jctLines);
  EXPECT_EQ(Base().PipeArchiveLines, pipeLines);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) PipeAt(p).ClearOutput();
  COMPDATA::ScenarioManager->UnarchiveOutput(1);
  EXPECT_NEAR(PipeFlow(1), feed, 1e-6 * feed);
  EXPECT_NEAR(PipeFlow(3), feed / 2.0, 1e-6 * feed);
  // A model saved again without a run writes the same archive sections.
  const std::string again = WrittenScenarios();
  const std::string heading = "[ARCHIVE INFO";
  ASSERT_NE(again.find(heading), std::string::npos);
  EXPECT_EQ(again.substr(again.find(heading)), text.substr(text.find(heading)));
}

TEST_F(ArchiveReadBackTest, ExtendedTimeMessagesTravelWithTheArchive) {
  ArchiveTransientHost host;
  JunctionModel::SetHost(&host);
  TwoWaySplit();
  SOLVMOD::ClearTransientMessageList();
  SOLVMOD::AddTransientMessage("Junction 3 event, at 2 s", 3, 2.0f);
  SOLVMOD::AddTransientMessage("Tank 4 full, a, b", 4, 5.0f);
  JctByNumber(3)->TransientDataExtrapolated = true;
  JctByNumber(4)->TransientDataExtrapolated = true;
  COMPDATA::ScenarioManager->UpdateCurrentScenario();
  COMPDATA::ScenarioManager->ArchiveOutput(false);
  const std::string text = WrittenScenarios();
  EXPECT_NE(text.find("TransientJctExtrapolation 1= 3,4\r\n"), std::string::npos);
  EXPECT_NE(text.find("NumberOfMessages= 2\r\n3,Junction 3 event, at 2 s\r\n4,Tank 4 full, a, b\r\n"),
            std::string::npos);
  const bool read = ReadScenarios(text);
  JunctionModel::SetHost(nullptr);
  ASSERT_TRUE(read);
  ASSERT_TRUE(COMPDATA::ScenarioManager->DoesCurrentHaveDataAvailable());
  EXPECT_EQ(Base().TransientJctExtrapolationArchive, "3,4");
  EXPECT_EQ(Base().TransientMessageArchive, (std::vector<std::string>{"", "Junction 3 event, at 2 s", "Tank 4 full, a, b"}));
  EXPECT_EQ(Base().TransientMessageArchiveJctTag, (std::vector<std::int32_t>{0, 3, 4}));
}

// A damaged archive never stops the model from opening: results that cannot be trusted are
// dropped, and a run makes them again.
TEST_F(ArchiveReadBackTest, DamagedArchiveSectionsLeaveTheScenarioWithoutResults) {
  TwoWaySplit();
  Solve();
  COMPDATA::ScenarioManager->UpdateCurrentScenario();
  COMPDATA::ScenarioManager->ArchiveOutput(false);
  const std::string text = WrittenScenarios();
  const std::string pipeHeading = "[PIPE ARCHIVE DATA -- SCENARIO #1 -- Base Scenario]\r\n";
  const std::string goalCount = "NumberOfArchiveGoals= 0";
  struct Case {
    const char* what;
    std::string from, to;
    bool keepsResults;
  };
  const Case cases[] = {
      {"too many sets", "NumberOfArchiveSets= 1", "NumberOfArchiveSets= 30000", false},
      {"negative sets", "NumberOfArchiveSets= 1", "NumberOfArchiveSets= -1", false},
      {"count beyond the file", "NumberOfArchivePipes= 3", "NumberOfArchivePipes= 32000", false},
      {"count not a number", "NumberOfArchivePipes= 3", "NumberOfArchivePipes= 99999999999", false},
      {"misnamed count", "NumberOfArchivePipes= 3", "NumberOfPipes= 3", false},
      {"pipe section missing", pipeHeading, "\r\n", false},
      {"line without a number", pipeHeading + "NumberOfArchivePipes= 3\r\n", pipeHeading + "NumberOfArchivePipes= 3\r\nx,",
       false},
      {"goal count damaged", goalCount, "NumberOfArchiveGoals= many", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string damaged = text;
    const std::size_t at = damaged.find(c.from);
    ASSERT_NE(at, std::string::npos);
    damaged.replace(at, c.from.size(), c.to);
    ASSERT_TRUE(ReadScenarios(damaged));
    EXPECT_EQ(COMPDATA::ScenarioManager->DoesCurrentHaveDataAvailable(), c.keepsResults);
    EXPECT_EQ(COMPDATA::ScenarioManager->Scenario(1)->NumScenarioPipes(), 3);
  }
}

}  // namespace
