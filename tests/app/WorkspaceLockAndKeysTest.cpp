// The Workspace on the road a user takes after a run: the Arrange menu's lock, and the developer
// key over the Workspace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/RunningProgramFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "output/windows/InputForm.h"
#include "output/windows/VisualForm.h"

namespace {

namespace fs = std::filesystem;

class WorkspaceLockAndKeysTest : public RunningProgramFixture {
 protected:
  WorkspaceLockAndKeysTest() : RunningProgramFixture("workspace-lock-keys") {}

  void OpenAndRunGravityExample() {
    const fs::path copy = scratch / "Gravity Fed Network.qrl";
    fs::copy_file(DIALOG::ExampleModelsFolder() / copy.filename(), copy, fs::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    ASSERT_GT(GLOBAL::NumJcts, 0);
    RunToOutput();
    ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  }
};

// Locking a junction after a run keeps the results: the lock moves nothing and asks nothing, so
// the Output window's results and the stored results of the scenario stay.
TEST_F(WorkspaceLockAndKeysTest, LockingASelectedJunctionAfterARunKeepsTheResults) {
  OpenAndRunGravityExample();
  main->Dispatch(1801);
  WORKMOD::SelectSingleObject(1);
  ASSERT_EQ(GLOBAL::NumSelectedJcts, 1);
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  main->Dispatch(1608);
  h.verifyAllConsumed();
  ASSERT_TRUE(GLOBAL::JctList[1]->Locked);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  EXPECT_FALSE(GLOBAL::DataSaved);  // the lock is saved with the model
  main->Dispatch(1608);
  h.verifyAllConsumed();
  EXPECT_FALSE(GLOBAL::JctList[1]->Locked);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
}

// The program started from a program folder of the test's own, which holds the developer's
// bar file.
class DeveloperKeyTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / "developer-key";
    fs::create_directories(folder);
    StartForm::RouteMessagesTo(h);
  }
  void TearDown() override {
    main.reset();
    unsetenv("RUREVUV_SHARE");
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  ui::test::Harness h;
  fs::path folder;
  std::unique_ptr<MDI_Form> main;
};

// F10 over the Workspace, in an ordinary run, loads the developer's bar file of the program
// folder, as it does over the Visual Report.
TEST_F(DeveloperKeyTest, F10OverTheWorkspaceLoadsTheDevelopersBarFile) {
  const fs::path program = folder / "program";
  fs::create_directories(program);
  const fs::path data = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data";
  fs::copy(data, program, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::ofstream(program / "DEVELOPER.TB", std::ios::binary)
      << "BAR LAYOUT 1\r\nBAND|MenuDeveloper|&Developer|2|1|0|2001;2030\r\n"
         "TOOL|2001|0|Show Debug Flag &1||||1|0|1||0|0|\r\nTOOL|2030|0|&Trace Run Steps||||1|0|1||0|0|\r\n";
  setenv("RUREVUV_SHARE", program.c_str(), 1);
  test_support::WriteSettingsWithoutStartupTip();
  main = StartForm::Run(h, "");
  ASSERT_TRUE(main);
  ASSERT_TRUE(GLOBAL::ExeMode);
  ASSERT_EQ(main->ABR_Main.tool(2030), nullptr);
  main->Dispatch(1801);
  h.user().pressKey(*main->WorkspaceWindow(), ui::Key::F10);
  EXPECT_NE(main->ABR_Main.tool(2030), nullptr);
  // The same key over the Visual Report loads it, so the file is where the program looks.
  main->Dispatch(1805);
  h.user().pressKey(*main->VisualReportWindow(), ui::Key::F10);
  ASSERT_NE(main->ABR_Main.tool(2030), nullptr);
  EXPECT_EQ(main->ABR_Main.tool(2030)->caption, "&Trace Run Steps");
}

// F10 over the Model Data window loads the developer's bar file as the Workspace does: the
// loaded File menu shows the recent files again.
TEST_F(DeveloperKeyTest, F10OverTheModelDataWindowLoadsTheDevelopersBarWithTheRecentFiles) {
  const fs::path program = folder / "program";
  fs::create_directories(program);
  const fs::path data = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data";
  fs::copy(data, program, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::ofstream(program / "DEVELOPER.TB", std::ios::binary)
      << "BAR LAYOUT 1\r\nBAND|MenuFile|&File|2|1|0|1021\r\nBAND|MenuDeveloper|&Developer|2|1|0|2030\r\n"
         "TOOL|1021|0|||||1|0|0||0|0|\r\nTOOL|2030|0|&Trace Run Steps||||1|0|1||0|0|\r\n";
  setenv("RUREVUV_SHARE", program.c_str(), 1);
  test_support::WriteSettingsWithoutStartupTip();
  main = StartForm::Run(h, "");
  ASSERT_TRUE(main);
  const fs::path model = folder / "Annotated Network.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "windows" / model.filename(), model, fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  ASSERT_GT(GLOBAL::NumPipes, 0);
  main->Dispatch(1802);
  ASSERT_EQ(main->PrimaryWindowActive, MDI_Form::kModelDataWindow);
  h.user().pressKey(*main->ModelDataWindow(), ui::Key::F10);
  ASSERT_NE(main->ABR_Main.tool(2030), nullptr) << "the developer's bar was not loaded";
  const ui::Tool* recent = main->ABR_Main.tool(1021);
  ASSERT_NE(recent, nullptr);
  EXPECT_TRUE(recent->visible) << "the recent-file entry is not shown";
  EXPECT_NE(recent->caption.find("Annotated Network"), std::string::npos) << recent->caption;
  h.verifyAllConsumed();
}

}  // namespace
