// Opening a model with a scenario tree names in the status bar each scenario and part being read,
// then the records being built and the number registers being set up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// The headless program, keeping every text the status bar's step panel showed.
class StatusKeepingHarness : public ui::test::Harness {
 public:
  // The base class handles the change first, so the harness behaves as usual and the text is read
  // afterwards. Other controls and status bars with fewer than nine panels are passed over.
  void controlChanged(ui::Control& c, ui::Prop p) override {
    ui::test::Harness::controlChanged(c, p);
    auto* bar = dynamic_cast<ui::StatusBar*>(&c);
    if (bar == nullptr || bar->panelCount() < 9) return;
    const std::string& text = bar->panel(9).text;
    // A text is stored only when it differs from the one before it: A, A, B, A is kept as A, B, A.
    // A text that comes back later is therefore stored again.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  std::vector<std::string> shown;
};

class ScenarioReadStatusTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Both tests share this folder and nothing empties it, which is why the model is copied with
    // overwrite_existing.
    scratch = fs::path(std::getenv("RUREVUV_HOME")) / "scenario-read-status";
    fs::create_directories(scratch);
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use main
    // without checking it.
    ASSERT_TRUE(main);
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  // Declared before main and so destroyed after it, since the program was started on this harness.
  StatusKeepingHarness h;
  std::unique_ptr<MDI_Form> main;
  fs::path scratch;
};

TEST_F(ScenarioReadStatusTest, EachScenarioAndPartIsNamedAsItIsRead) {
  const fs::path model = scratch / "Scenario Tree.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Scenario Tree.qrl", model,
                fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  // Drops the texts shown during start-up, so that the positions below count from the opening of
  // the model.
  h.shown.clear();
  main->Dispatch(1002);
  h.verifyAllConsumed();
  // The expected texts contain "of 4", so another count stops the test here.
  ASSERT_EQ(COMPDATA::ScenarioManager->NumScenarios(), 4);
  // Gives the position of the first exact match, or the size of the list when the text was never
  // shown.
  const auto at = [&](const std::string& text) {
    return std::find(h.shown.begin(), h.shown.end(), text) - h.shown.begin();
  };
  const auto end = static_cast<std::ptrdiff_t>(h.shown.size());
  // In the order they are read, for the first and the last scenario.
  const std::vector<std::string> order = {
      "Reading Scenario #1 of 4 -- Database Connections", "Reading Scenario #1 of 4 -- Solution Control",
      "Reading Scenario #1 of 4 -- Fluid Data",           "Reading Scenario #1 of 4 -- Output Parameters",
      "Reading Scenario #1 of 4 -- Visual Report Parameters", "Reading Scenario #1 of 4 -- Optimization Control",
      "Reading Scenario #1 of 4 -- Cost Settings",        "Reading Scenario #1 of 4 -- VRK Control",
      "Reading Scenario #1 of 4 -- Junction Data",        "Reading Scenario #1 of 4 -- Pipe Data",
      "Reading Scenario #1 of 4 -- Archived General Data", "Reading Scenario #4 of 4 -- Pipe Data",
      "Configuring Scenario #1 of 4",                     "Configuring Scenario #4 of 4",
      "Setting Up Registries"};
  // Starts below zero so that a text at position 0 still counts as later. Other texts may stand
  // between the expected ones.
  std::ptrdiff_t last = -1;
  for (const std::string& text : order) {
    const std::ptrdiff_t i = at(text);
    ASSERT_LT(i, end) << text << " was not shown";
    EXPECT_GT(i, last) << text << " out of order";
    last = i;
  }
}

// Loading the start scenario names each pipe as it is made and then the set-up of the Workspace
// objects; saving names the pipes being stored in the scenario.
TEST_F(ScenarioReadStatusTest, LoadingNamesEachPipeAndSavingNamesThePipesStored) {
  const fs::path model = scratch / "Scenario Tree.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Scenario Tree.qrl", model,
                fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  h.shown.clear();
  main->Dispatch(1002);
  h.verifyAllConsumed();
  // With a single pipe the first and last pipe texts would be the same string at the same
  // position, and the strict order check would fail.
  ASSERT_GT(GLOBAL::NumPipes, 1);
  const auto at = [&](const std::string& text) {
    return std::find(h.shown.begin(), h.shown.end(), text) - h.shown.begin();
  };
  const auto end = static_cast<std::ptrdiff_t>(h.shown.size());
  const std::vector<std::string> order = {
      "Loading Scenario -- Setting Scenario Pipes", "Loading Scenario -- Reading Pipe Data --1",
      "Loading Scenario -- Reading Pipe Data --" + std::to_string(GLOBAL::NumPipes),
      "Loading Scenario -- Setting Up Final Information", "Setting Up Workspace Objects"};
  std::ptrdiff_t last = -1;
  for (const std::string& text : order) {
    const std::ptrdiff_t i = at(text);
    ASSERT_LT(i, end) << text << " was not shown";
    EXPECT_GT(i, last) << text << " out of order";
    last = i;
  }

  // The lambda holds the harness by reference and searches the new texts, but end still holds the
  // count from loading, so the size is read again below.
  h.shown.clear();
  main->Dispatch(1004);
  h.verifyAllConsumed();
  const auto junctions = at("Updating Current Scenario -- Junctions"), pipes = at("Updating Current Scenario -- Pipes");
  ASSERT_LT(pipes, static_cast<std::ptrdiff_t>(h.shown.size())) << "the pipes being stored were not named";
  // This also fails when the junction text is missing, because its position is then the list's
  // size, which no found text can exceed.
  EXPECT_GT(pipes, junctions);
}

}  // namespace
