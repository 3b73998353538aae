// The project's life: a new untitled model, opening a model named on the command line and the
// save question at exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// A function-local static, because the message box handler is a lambda without captures and needs
// somewhere reachable to record the texts it is shown.
std::vector<std::string>& Asked() {
  static std::vector<std::string> asked;
  return asked;
}
// The button code returned for whatever box comes up: 7 is No, 6 Yes, 2 Cancel. SetUp does not
// reset it, so a test that depends on the answer sets it first.
int g_reply = 7;

class ProjectLifecycleTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Each test works in a folder named after itself, so files left by one cannot satisfy another.
    // RUREVUV_HOME must be set by now, since a path cannot be built from a null pointer.
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(folder);
    Asked().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      Asked().push_back(text);
      return g_reply;
    });
    COMMON::SetBeepHandler([] {});
    VERSION::SetVersionInfo();
    COMPDATA::GeneralPrefs = GeneralPrefsData{};
    // Has to follow the assignment above, which would overwrite it.
    COMPDATA::GeneralPrefs.NumberOfBackups = 0;
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    WORKMOD::SetupNewProject();
  }
  void TearDown() override {
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  fs::path folder;
};

TEST_F(ProjectLifecycleTest, NewModelIsUntitledWithTheBaseScenarioCurrent) {
  EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
  EXPECT_EQ(GLOBAL::ModelFilePath, "Untitled");
  EXPECT_EQ(GLOBAL::OriginalVersion, "11070008");
  EXPECT_EQ(WORKMOD::MainCaption(), "VUD Rurevuv - Untitled");
  ASSERT_TRUE(COMPDATA::ScenarioManager);
  EXPECT_EQ(COMPDATA::ScenarioManager->CurrentPathName(), "Base Scenario");
  EXPECT_TRUE(GLOBAL::DataSaved);
  EXPECT_TRUE(GLOBAL::InputChanged);
}

TEST_F(ProjectLifecycleTest, NewProjectTakesTheUserGoalSeekDefaults) {
  const std::string saved = GLOBAL::SettingsFilePath;
  GLOBAL::SettingsFilePath = (folder / "Rurevuv7.ini").string();
  {
    // The inner scope closes the stream, so the section is on disk before InitializeProjectObjects
    // reads it.
    std::ofstream out(GLOBAL::SettingsFilePath, std::ios::binary);
    out << "[VRK Preferences]\r\nVRK Data9=0.005\r\n";
  }
  WORKMOD::InitializeProjectObjects();
  GLOBAL::SettingsFilePath = saved;
  // The section names only entry 9, so that one becomes 0.005 while entry 7 stays at 1e-6.
  // OptControl keeps its own 0.001 and 0.0001, so the section does not reach it.
  EXPECT_EQ(Optimization::VrkSearchControl.GradientInfo[9].Value, 0.005);
  EXPECT_EQ(Optimization::VrkSearchControl.GradientInfo[7].Value, 1e-6);  // the goal-seek default
  EXPECT_EQ(Optimization::OptControl.GradientInfo[9].Value, 0.001);
  EXPECT_EQ(Optimization::OptControl.GradientInfo[7].Value, 0.0001);
}

TEST_F(ProjectLifecycleTest, ModelNamedOnTheCommandLineOpensFromTheCurrentFolder) {
  GLOBAL::ModelFilePath = (folder / "a.qrl").string();
  GLOBAL::ModelFileName = "a.qrl";
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  for (const char* given : {"a.qrl", "  \"a.qrl\" ", "'a.qrl'"}) {
    SCOPED_TRACE(given);
    GLOBAL::ModelFileName = given;
    // A leftover name is planted before each open, so the empty value checked below can only come
    // from the open itself.
    GLOBAL::OutputSaveFile = "report.txt";
    Asked().clear();
    WORKMOD::OpenModelFromPath();
    EXPECT_EQ(GLOBAL::ModelFileName, "a.qrl");
    // Built from current_path() because the system may spell the folder differently, for example
    // with symbolic links resolved.
    EXPECT_EQ(fs::path(GLOBAL::ModelFilePath), fs::current_path() / "a.qrl");
    EXPECT_EQ(GLOBAL::OutputSaveFile, "");
    EXPECT_TRUE(GLOBAL::DataSaved);
  }
  GLOBAL::ModelFileName = (folder / "missing.qrl").string();  // an absolute path is kept
  WORKMOD::OpenModelFromPath();
  EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");  // the failed read leaves a new model
  // The working directory belongs to the whole process, so later tests would inherit the change.
  fs::current_path(before);
}

TEST_F(ProjectLifecycleTest, ExitAsksOnlyForUnsavedChanges) {
  // Starts as true so that the false below shows ExitProgram writing it.
  bool cancelled = true;
  WORKMOD::ExitProgram(cancelled, false);  // saved: nothing asked
  EXPECT_FALSE(cancelled);
  EXPECT_TRUE(Asked().empty());

  // No: the time-series files of scenarios never saved are deleted.
  WORKMOD::InitializeProjectObjects();
  WORKMOD::SetupNewProject();
  GLOBAL::ModelFilePath = (folder / "Plant.qrl").string();
  GLOBAL::ModelFileName = "Plant.qrl";
  // The name carries no folder; the file is created beside Plant.qrl, so its removal shows the
  // name being resolved against the model's folder.
  COMPDATA::ScenarioManager->Scenario(1)->TransientOutputFileName = "Plant_Base.dat";
  std::ofstream(folder / "Plant_Base.dat") << "results";
  GLOBAL::DataSaved = false;
  g_reply = 7;
  WORKMOD::ExitProgram(cancelled, false);
  EXPECT_FALSE(cancelled);
  // The list was not cleared after the first exit, so a count of one covers both calls.
  ASSERT_EQ(Asked().size(), 1u);
  EXPECT_EQ(Asked()[0], "Save changes to 'Plant.qrl'?");
  EXPECT_FALSE(fs::exists(folder / "Plant_Base.dat"));

  // Yes on an untitled model goes through Save As; cancelling it keeps the program running.
  WORKMOD::InitializeProjectObjects();
  WORKMOD::SetupNewProject();
  GLOBAL::DataSaved = false;
  g_reply = 6;
  ui::test::Harness h;
  // The scripted cancel is the only dialog reply prepared; verifyAllConsumed then proves the Save
  // dialog was really opened.
  h.onFileDialog(ui::FileDialogKind::Save).cancel();
  WORKMOD::ExitProgram(cancelled, false);
  EXPECT_TRUE(cancelled);
  h.verifyAllConsumed();

  // The cancelled Save As left the changes unsaved, so the question comes up again without
  // resetting DataSaved.
  g_reply = 2;  // Cancel at the question
  WORKMOD::ExitProgram(cancelled, false);
  EXPECT_TRUE(cancelled);
  // A cancelled exit must leave the model in place, scenarios included.
  ASSERT_TRUE(COMPDATA::ScenarioManager);
}

}  // namespace
