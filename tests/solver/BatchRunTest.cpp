// Batch runs: entries that cannot run are logged with their reason, the batch goes on, and the
// status log ends with its summary.
#include "tests/solver/NetworkFixture.h"

#include "common/InfoForm.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"

namespace {

class BatchRunTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    savedName_ = GLOBAL::ModelFileName;
  }
  void TearDown() override {
    GLOBAL::ModelFileName = savedName_;
    GLOBAL::BatchScenarioList.assign(1, std::string());
    GLOBAL::BatchScenarioCount = 0;
    GLOBAL::BatchKind = 0;
    COMPDATA::ScenarioManager.reset();
    NetworkFixture::TearDown();
  }
  // Runs a scenario batch of the entries and returns the log its window showed.
  std::vector<std::string> RunScenarios(const std::vector<std::string>& entries) {
    GLOBAL::BatchKind = 0;
    GLOBAL::BatchScenarioList.assign(1, std::string());
    for (const std::string& e : entries) GLOBAL::BatchScenarioList.push_back(e);
    GLOBAL::BatchScenarioCount = static_cast<std::int16_t>(entries.size());
    std::vector<std::string> log;
    std::string caption, header;
    h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
      caption = f.caption();
      header = f.LBL_Header.caption();
      for (int i = 0; i < f.LST_Info.listCount(); ++i) log.push_back(f.LST_Info.list(i));
      u.click(f.BTN_Close);
    });
    SOLVMOD::RunBatch();
    h.verifyAllConsumed();
    EXPECT_EQ(caption, "Batch Run Status");
    EXPECT_EQ(header, "Batch Run Status Messages:");
    EXPECT_FALSE(GLOBAL::BatchMode);
    return log;
  }
  ui::test::Harness h;
  std::string savedName_;
};

TEST_F(BatchRunTest, EntriesThatCannotRunAreLoggedAndTheBatchGoesOn) {
  struct Case {
    const char* modelName;
    const char* reason;
  } cases[] = {{"Untitled", "  - Model must be saved before running in Batch Mode - unable to run model."},
               // No main window has marked the model ready.
               {"Plant.qrl", "  - Model could not be run because it is not defined."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modelName);
    GLOBAL::ModelFileName = c.modelName;
    const std::vector<std::string> log = RunScenarios({"Base Scenario", "Base Scenario"});
    EXPECT_EQ(log, (std::vector<std::string>{"Base Scenario", c.reason, " ", "Base Scenario", c.reason, " ", " ",
                                             "Errors encountered during batch runs..."}));
  }
}

// Only the scenarios of this batch are marked as in it, and every entry prints with the printer
// font the batch started with.
TEST_F(BatchRunTest, BatchMarksItsScenariosAndKeepsTheStartingPrinterFont) {
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  ASSERT_TRUE(manager.AddScenario("High flow", manager.Scenario(1)->FullPath(), "", 0, -1));
  manager.Scenario(1)->IncludeInBatchFile = 0;
  GLOBAL::ModelFileName = "Untitled";
  GLOBAL::PrinterFont = GLOBAL::PrinterFontData{"Courier New", 9.0f, true, false};
  GLOBAL::PrintFontName = "Arial";
  GLOBAL::PrintFontBold = 0;
  RunScenarios({"Base Scenario"});
  EXPECT_EQ(manager.Scenario(1)->IncludeInBatchFile, -1);
  EXPECT_EQ(manager.Scenario(2)->IncludeInBatchFile, 0);
  EXPECT_EQ(GLOBAL::PrintFontName, "Courier New");
  EXPECT_EQ(GLOBAL::PrintFontSize, 9.0f);
  EXPECT_EQ(GLOBAL::PrintFontBold, -1);
  GLOBAL::PrinterFont = GLOBAL::PrinterFontData{};
  GLOBAL::PrintFontName = "Arial";
  GLOBAL::PrintFontSize = 10.0f;
  GLOBAL::PrintFontBold = 0;
}

TEST_F(BatchRunTest, EmptyBatchEndsWithoutErrors) {
  EXPECT_EQ(RunScenarios({}), (std::vector<std::string>{" ", "All batch runs completed without errors!"}));
}

}  // namespace
