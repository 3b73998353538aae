// File Save of a model the user opened from disk: the file keeps what the user made of it (a
// read-only file is not replaced, a symbolic link stays a link and its file is written, the mode
// stays), and a save that fails for lack of room leaves nothing of itself behind and is told once
// by the autosave, which then keeps a mark in the status bar until a save succeeds.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/CAutoSave.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;
using ui::test::Harness;

namespace {

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct stat StatOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

// While it lives, no file this process writes may grow beyond its first bytes: the writes fail as
// on a full disk (the file is made, its contents are not).
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, signal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  void (*signal_)(int) = nullptr;
};

class ModelFileSaveTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    StartForm::RouteMessagesTo(h);
    COMMON::SetMessageBoxHandler([](const std::string& text, int buttons, const std::string& title, int help) {
      if (text.rfind("An error occurred reading file", 0) == 0) return 1;
      return ui::CommonMessageBoxHandler(text, buttons, title, help);
    });
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    fs::remove_all(folder);
    ProjectFixture::TearDown();
  }
  // A copy of an example model the program ships, as a user keeps it.
  fs::path CopyExample(const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" /
                      "Pumped Loop With Valves.qrl",
                  to, fs::copy_options::overwrite_existing);
    return to;
  }
  // The program started on the model, as from a double-click on the file.
  void StartOn(const fs::path& model) {
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "\"" + model.string() + "\"");
    ASSERT_TRUE(main);
    ASSERT_EQ(fs::path(GLOBAL::ModelFilePath), model);
  }
  void FileSave() { main->Dispatch(1004); }
  ui::StatusBar::Panel& SaveMark() { return main->SBR_StatusBar.panel(CMainWindow::kSaveFailedPanel); }

  Harness h;
  fs::path folder;
  std::unique_ptr<MDI_Form> main;
};

TEST_F(ModelFileSaveTest, AReadOnlyModelFileIsNotReplacedAndTheUserIsTold) {
  const fs::path model = CopyExample(folder / "Locked.qrl");
  const std::string before = ReadAll(model);
  fs::permissions(model, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  StartOn(model);
  h.expectMessage("The following error has occurred during file save to disk:\n      The file " + model.string() +
                      " is read-only. It was not replaced.",
                  ui::MsgOK);
  GLOBAL::DataSaved = false;
  FileSave();
  h.verifyAllConsumed();
  EXPECT_EQ(ReadAll(model), before);
  EXPECT_EQ(StatOf(model).st_mode & 07777, 0444u);
  EXPECT_FALSE(GLOBAL::DataSaved);
  EXPECT_FALSE(fs::exists(folder / "Locked.001"));  // nothing replaced, no backup rotated
}

TEST_F(ModelFileSaveTest, TheSavedFileKeepsItsLinkAndItsMode) {
  struct Case {
    const char* name;
    bool throughLink;
    fs::perms mode;
  };
  const fs::perms rw_r = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  const Case cases[] = {{"KeptMode", false, rw_r}, {"ThroughLink", true, fs::perms::owner_read | fs::perms::owner_write}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = folder / c.name;
    const fs::path file = CopyExample(dir / "kept" / "Plant.qrl");
    fs::permissions(file, c.mode);
    fs::path opened = file;
    if (c.throughLink) {
      opened = dir / "Plant.qrl";
      fs::create_symlink(fs::path("kept") / "Plant.qrl", opened);
    }
    const ino_t oldInode = StatOf(file).st_ino;
    StartOn(opened);
    GLOBAL::DataSaved = false;
    FileSave();
    h.verifyAllConsumed();
    EXPECT_TRUE(GLOBAL::DataSaved);
    // The file itself was replaced by the new text, under its mode.
    EXPECT_NE(StatOf(file).st_ino, oldInode);
    EXPECT_EQ(fs::status(file).permissions(), c.mode);
    EXPECT_EQ(ReadAll(file).rfind("VUD RUREVUV", 0), 0u);
    if (c.throughLink) {
      EXPECT_TRUE(fs::is_symlink(opened));
      EXPECT_EQ(fs::read_symlink(opened), fs::path("kept") / "Plant.qrl");
    }
    main.reset();
    WORKMOD::ClearModel();
    // What was saved opens again.
    StartOn(opened);
    h.verifyAllConsumed();
    EXPECT_GT(GLOBAL::NumPipes, 0);
    main.reset();
    WORKMOD::ClearModel();
  }
}

TEST_F(ModelFileSaveTest, AFailingAutosaveSaysSoOnceAndKeepsAMarkUntilASaveSucceeds) {
  const fs::path model = CopyExample(folder / "Plant.qrl");
  const std::string before = ReadAll(model);
  StartOn(model);
  ASSERT_EQ(COMPDATA::GeneralPrefs.NumberOfBackups, 1);  // the default: one backup a save
  GLOBAL::DataSaved = false;
  GLOBAL::AutoSave->SetNumMinuesToAutoSave(1);
  GLOBAL::AutoSave->StartAutoSave();
  EXPECT_FALSE(SaveMark().visible);
  {
    FullDisk full;
    h.expectMessage("An error occurred creating a backup of the model file.", ui::MsgOK);
    h.expectMessage(ui::test::StartsWith("The following error has occurred during file save to disk:"), ui::MsgOK);
    h.advance(std::chrono::minutes(1));
    h.verifyAllConsumed();
    // The next ticks fail the same way without a word.
    h.advance(std::chrono::minutes(2));
  }
  h.verifyAllConsumed();
  EXPECT_EQ(ReadAll(model), before);
  EXPECT_FALSE(GLOBAL::DataSaved);
  for (const char* left : {"Plant.001", "Plant.qrl.backup", "Plant.qrl.saving"})
    EXPECT_FALSE(fs::exists(folder / left)) << left;
  main->UpdateStatusBarObjectInfo();  // the status bar's own refresh keeps the mark
  EXPECT_TRUE(SaveMark().visible);
  EXPECT_EQ(SaveMark().text, CMainWindow::kSaveFailedText);
  EXPECT_EQ(main->PanelToolTip(CMainWindow::kSaveFailedPanel), CMainWindow::kSaveFailedTip);

  // Room again: the next autosave writes the model and its backup, and the mark goes.
  h.advance(std::chrono::minutes(1));
  h.verifyAllConsumed();
  EXPECT_TRUE(GLOBAL::DataSaved);
  EXPECT_EQ(ReadAll(folder / "Plant.001"), before);
  EXPECT_FALSE(SaveMark().visible);
  main->UpdateStatusBarObjectInfo();
  EXPECT_FALSE(SaveMark().visible);
  GLOBAL::AutoSave->StopAutoSave();
}

}  // namespace
