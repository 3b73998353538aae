// A junction field of a child scenario that holds no number: switching to that scenario keeps
// the field's value, names the junction, scenario and field, and loads the scenario.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "files/DIALOG.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/windows/ScenarioMgrForm.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

// Loads a model in which a child scenario's junction field holds letters, then switches to that
// child through the Scenario Manager window as a user would. The harness plays the user: handlers
// for the two windows are registered first and run when each window opens. The lines gathered from
// the information window are checked after all windows have closed.
class ChildScenarioJunctionField : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    JunctionTypes::RegisterBuiltInTypes();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / "ChildScenarioJunctionField";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Comes after the base set-up and applies to every test of this fixture, so message boxes go
    // through the user interface layer that the harness drives.
    ui::RouteCommonMessageBoxes();
  }
  void TearDown() override {
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  ui::test::Harness h;
  fs::path folder;
};

TEST_F(ChildScenarioJunctionField, IsNamedWhenTheScenarioLoadsAndTheScenarioLoads) {
  std::ifstream in(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Fluid Order.qrl", std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  // The child's record of junction 1 gives its own inlet elevation, as letters.
  const std::string childLine = "\r\n2,1,11,2,,-2,,,,,,,,0,,,";
  const std::size_t at = text.find(childLine);
  ASSERT_NE(at, std::string::npos);
  // Only the empty field before the last comma is filled, so the number of commas and the place of
  // every other field stay the same.
  text.replace(at, childLine.size(), "\r\n2,1,11,2,,-2,,,,,,,,0,,high,");
  const fs::path path = folder / "Fluid Order.qrl";
  std::ofstream(path, std::ios::binary) << text;

  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  GLOBAL::ModelFilePath = path.string();
  GLOBAL::ModelFileName = path.filename().string();
  // Starts at -1, so a 0 afterwards must have been set by ReadModelFile.
  std::int16_t result = -1;
  DIALOG::ReadModelFile(result);
  ASSERT_EQ(result, 0);
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  const std::string child = manager.Scenario(1)->FullPath() + "/Oil First";
  ASSERT_GT(manager.GetScenarioIndex(child), 0);

  std::vector<std::string> lines;
  // Must be registered before the manager window is shown, since this window opens during the
  // click on the switch button, inside the other handler.
  h.onModal<InfoForm>([&](InfoForm& form, User& user) {
    EXPECT_EQ(form.caption(), "Junction Data Read With Defaults");
    for (int i = 0; i < form.LST_Info.listCount(); ++i) lines.push_back(form.LST_Info.list(i));
    user.click(form.BTN_Close);
  });
  h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, User& u) {
    u.clickNode(f.TVW_Scenarios, child);
    u.click(f.BTN_SwitchToScenario);
    // The switch may already have closed the window, so Close is clicked only while it is still
    // loaded and visible.
    if (f.loaded() && f.visible()) u.click(f.BTN_Close);
  });
  ScenarioMgrForm window(h);
  window.load();
  // A modal show returns only once the window is closed, so the handlers have run by the next
  // line.
  window.show(ui::Modal);
  window.unload();
  h.verifyAllConsumed();
  EXPECT_EQ(manager.CurrentPathName(), child);
  bool named = false;
  for (const std::string& line : lines) {
    // One single line has to start with the junction and scenario and also hold the scenario's
    // name and the unreadable text; parts spread over several lines do not count.
    if (line.rfind("Junction 1 of scenario \"", 0) == 0 && line.find("Oil First\"") != std::string::npos &&
        line.find("\"high\"") != std::string::npos)
      named = true;
  }
  EXPECT_TRUE(named) << (lines.empty() ? std::string("no line") : lines.front());
}

}  // namespace
