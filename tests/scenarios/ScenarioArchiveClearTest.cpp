// Clearing the current scenario's stored results, and its descendants' unless disconnected; a
// cloned scenario's copy of the stored results and of the time-series file; the optimized pipe
// line of a pipe number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/GLOBAL.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"

namespace fs = std::filesystem;

namespace {

// Runs scenario managers against a folder emptied for each test, since stored results live partly
// in memory and partly in time-series files beside the model. The tests fill the archive members
// of scenarios by hand instead of running a solver, then clear, clone or look up those results.
// The fixture points the global model name and path into that folder and blanks them again
// afterwards, because globals outlast a test.
class ScenarioArchiveClearTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files left by an earlier run would otherwise answer the checks on whether Loop_1.out and
    // Loop_2.out exist.
    fs::remove_all(folder);
    fs::create_directories(folder);
    GLOBAL::ModelFileName = "Loop.qrl";
    GLOBAL::ModelFilePath = (folder / "Loop.qrl").string();
  }
  void TearDown() override {
    GLOBAL::ModelFileName.clear();
    GLOBAL::ModelFilePath.clear();
    ProjectFixture::TearDown();
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path folder;
};

TEST_F(ScenarioArchiveClearTest, DisconnectedDescendantsKeepTheirResults) {
  CScenarioManager manager;
  ASSERT_TRUE(manager.AddScenario("Summer", "Base Scenario", "", 0, 0));
  ASSERT_TRUE(manager.AddScenario("Winter", "Base Scenario", "", -1, 0));  // disconnected
  ASSERT_TRUE(manager.AddScenario("Storm", "Base Scenario/Winter", "", 0, 0));
  ASSERT_EQ(manager.NumScenarios(), 4);
  // Gives every scenario results again; needed before each clear, because the one before has
  // emptied at least the current scenario.
  auto store = [&] {
    for (std::int16_t i = 1; i <= manager.NumScenarios(); ++i) {
      manager.Scenario(i)->NumArchiveSets = 1;
      manager.Scenario(i)->JctArchiveLines = {"1,2,3"};
    }
  };
  auto stored = [&](std::int16_t i) { return manager.Scenario(i)->IsThereOutputDataAvailable(); };
  // ClearCurrentArchive works from the current scenario, so the expectations below hold only while
  // the base scenario, number 1, is still current after the additions.
  ASSERT_EQ(manager.CurrentNumber(), 1);

  store();
  manager.ClearCurrentArchive(false);
  EXPECT_FALSE(stored(1));
  EXPECT_TRUE(stored(2) && stored(3) && stored(4));

  store();
  manager.ClearCurrentArchive(true);
  EXPECT_FALSE(stored(1));
  EXPECT_FALSE(stored(2));  // Summer
  EXPECT_TRUE(stored(3));   // Winter is disconnected
  // Disconnection covers just the scenario that carries the flag: the clearing passes through
  // Winter and still reaches its child.
  EXPECT_FALSE(stored(4));  // Storm, under Winter, is not
  EXPECT_TRUE(manager.Scenario(2)->JctArchiveLines.empty());
}

// A clone has the source's results without its event messages, and a time-series file of its
// own; dropping the clone's results deletes its file and leaves the source's.
TEST_F(ScenarioArchiveClearTest, AClonedScenarioCopiesTheResultsIntoATimeSeriesFileOfItsOwn) {
  // The model's manager: the new file name is one that none of the model's scenarios uses.
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  ASSERT_TRUE(manager.AddScenario("Summer", "Base Scenario", "", 0, 0));
  // This reference is used again after the clone is added, so the test relies on existing
  // scenarios staying in place when the list grows.
  CScenario& source = *manager.Scenario(2);
  source.NumArchiveSets = 1;
  // Entry 0 of these lists is an unused placeholder and the data start at 1. That is why a message
  // list of size 1 counts as empty further down.
  source.PipeArchiveLines = {"", "1,2.5,3"};
  source.GeneralDataArchive = "run summary";
  source.TransientMessageArchive = {"", "Valve closed"};
  source.TransientMessageArchiveJctTag = {0, 4};
  source.TransientJctExtrapolationArchive = "4";
  source.TransientOutputFileName = "Loop_1.out";
  std::ofstream(folder / "Loop_1.out", std::ios::binary) << "time series";

  const std::int16_t clone = manager.CloneScenario(2, "Base Scenario", false, "");
  // The base scenario is 1 and Summer is 2, so a real clone must have a higher number; anything
  // lower would make the reference below point at an existing scenario.
  ASSERT_GT(clone, 2);
  CScenario& copy = *manager.Scenario(clone);
  EXPECT_TRUE(copy.IsThereOutputDataAvailable());
  EXPECT_EQ(copy.PipeArchiveLines, source.PipeArchiveLines);
  EXPECT_EQ(copy.GeneralDataArchive, "run summary");
  EXPECT_EQ(copy.TransientMessageArchive.size(), 1u) << "no event messages";
  EXPECT_TRUE(copy.TransientJctExtrapolationArchive.empty());
  EXPECT_EQ(copy.TransientOutputFileName, "Loop_2.out");
  EXPECT_EQ(Read(folder / "Loop_2.out"), "time series");

  copy.ClearAllArchives();
  EXPECT_FALSE(copy.IsThereOutputDataAvailable());
  EXPECT_TRUE(copy.TransientOutputFileName.empty());
  EXPECT_FALSE(fs::exists(folder / "Loop_2.out"));
  EXPECT_TRUE(fs::exists(folder / "Loop_1.out"));
  EXPECT_TRUE(source.IsThereOutputDataAvailable());
  // Must come last, since source and copy both refer to scenarios this manager owns.
  COMPDATA::ScenarioManager.reset();
}

TEST_F(ScenarioArchiveClearTest, TheOptimizedPipeLineOfAPipeNumber) {
  CScenario s;
  s.NumArchiveSets = 1;
  // The number before the comma is what gets matched. The "x,bad" entry has none and stands ahead
  // of pipe 12, so the search has to step over it to find "12,8 inch".
  s.OptPipeArchiveLines = {"", "3,6 inch", "x,bad", "12,8 inch"};
  struct Case {
    std::int16_t type, set, tag;
    std::string line;
    std::int16_t err;
  };
  // Type 12 reads the optimized pipe lines. Pipe 5 has no line and set 2 does not exist with one
  // set stored, so both give "None" and error 1. Type 11 must leave both arguments as they were.
  for (const Case& c : {Case{12, 1, 12, "12,8 inch", 0}, Case{12, 1, 3, "3,6 inch", 0}, Case{12, 1, 5, "None", 1},
                        Case{12, 2, 3, "None", 1}, Case{11, 1, 3, "untouched", 7}}) {
    // Starting values that no lookup result uses, so an argument left alone can be told from one
    // that was written.
    std::string line = "untouched";
    std::int16_t err = 7;
    s.GetArchiveLineForTag(c.type, c.set, c.tag, line, err);
    EXPECT_EQ(line, c.line) << c.type << " " << c.tag;
    EXPECT_EQ(err, c.err) << c.type << " " << c.tag;
  }
}

}  // namespace
