// Opening a model through the Scenario Manager when its scenarios cannot be loaded: the user is
// told, and the program does not go on with a model that was only partly read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/windows/ScenarioMgrForm.h"
#include "tests/support/RunningProgramFixture.h"

namespace {

namespace fs = std::filesystem;
using ui::test::User;

const std::string kBase = "Base Scenario";

class StartScenarioThatFailsTest : public RunningProgramFixture {
 protected:
  StartScenarioThatFailsTest() : RunningProgramFixture("start-scenario-fails") {}

  // The scenario tree model saved in its first child, with one base pipe whose count of length
  // segments is no number, which refuses its record: every scenario of the tree takes that pipe,
  // so none of them loads.
  fs::path BrokenTree() {
    std::ifstream in(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Scenario Tree.qrl", std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    const auto replace = [&](const std::string& from, const std::string& to, std::size_t after) {
      const std::size_t at = text.find(from, after);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
    };
    replace("Starting Scenario = 1", "Starting Scenario = 2", 0);
    replace("\n4,Pipe,feet,None,0,1,", "\n4,Pipe,feet,None,0,xyz,", text.find("[PIPES -- SCENARIO #1"));
    const fs::path copy = scratch / "Broken Tree.qrl";
    std::ofstream(copy, std::ios::binary) << text;
    return copy;
  }
};

// The user asks for the Scenario Manager at the start and loads the child there: its failure is
// told, then the base scenario fails as well. The base's failure must not pass in silence with a
// model of three pipes out of four: the read fails as any scenario that does not load fails it.
TEST_F(StartScenarioThatFailsTest, ABaseScenarioThatFailsAfterTheManagersFallbackFailsTheRead) {
  const fs::path model = BrokenTree();
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Startup Scenario");
    u.click(f.OPT_GeneralOptions[2]);
    u.click(f.BTN_OK);
  });
  h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, User& u) {
    u.clickNode(f.TVW_Scenarios, kBase + "/Wide Pipes");
    h.expectMessage(ui::test::StartsWith("An error occurred loading scenario into"), ui::MsgOK);
    h.expectMessage("There has been an error loading a scenario. The Base Scenario will now be loaded.", ui::MsgOK);
    u.click(f.BTN_SwitchToScenario);
  });
  h.expectMessage(ui::test::StartsWith("An error occurred reading file into"), ui::MsgOK);
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::NumPipes, 0) << "the partly read model stayed open";
}

}  // namespace
