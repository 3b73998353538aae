// Autosave: the main window's one-minute timer counts towards the chosen interval and saves
// the model through File Save.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/VERSION.h"
#include "model/CAutoSave.h"
#include "model/COMPDATA.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;
using std::chrono::minutes;

// Runs a CAutoSave against a timer on a bare form, moves the harness clock forward by minutes, and
// reads the outcome from the count, the model file and the DataSaved flag. The fixture adds
// nothing to ProjectFixture.
class AutoSaveTest : public ProjectFixture {};

TEST_F(AutoSaveTest, SavesTheModelWhenTheIntervalHasPassed) {
  const fs::path model = fs::path(std::getenv("RUREVUV_HOME")) / "Auto.qrl";
  // A file left by an earlier run would fail the checks that nothing has been saved yet.
  fs::remove(model);
  VERSION::SetVersionInfo();
  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  WORKMOD::SetupNewProject();
  GLOBAL::ModelFilePath = model.string();
  GLOBAL::ModelFileName = "Auto.qrl";
  // Starts false, so the true expected after the tenth minute has to come from the save.
  GLOBAL::DataSaved = false;

  ui::test::Harness h;
  ui::Form mainWindow(h, "MDI_Form");
  ui::Timer timer(mainWindow, "TIM_AutoSave");
  mainWindow.load();
  CAutoSave autoSave;
  autoSave.AttachTimer(&timer);
  autoSave.SetNumMinuesToAutoSave(10);
  autoSave.StartAutoSave();

  h.advance(minutes(9));
  EXPECT_EQ(autoSave.Count(), 9);
  EXPECT_FALSE(fs::exists(model));
  autoSave.StopAutoSave();  // off and on again: the count starts over
  autoSave.StartAutoSave();
  // By now 18 minutes have run against an interval of 10; still no file means the first nine were
  // dropped.
  h.advance(minutes(9));
  EXPECT_FALSE(fs::exists(model));
  h.advance(minutes(1));
  EXPECT_TRUE(fs::exists(model));
  EXPECT_TRUE(GLOBAL::DataSaved);
  EXPECT_EQ(autoSave.Count(), 0);

  autoSave.StopAutoSave();
  h.advance(minutes(30));
  EXPECT_EQ(autoSave.Count(), 0);
  autoSave.AttachTimer(nullptr);
  WORKMOD::ClearModel();
}
