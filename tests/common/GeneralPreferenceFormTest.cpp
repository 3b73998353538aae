// The general preferences window: showing and storing the record, the checks on typed numbers,
// the folder lists, OK, Cancel and the default buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "model/CAutoSave.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "windows/GeneralPreferenceForm.h"

namespace {

using ui::test::Harness;
using ui::test::User;
namespace fs = std::filesystem;

// Tests the general preferences window against the record in COMPDATA::GeneralPrefs, the settings
// file and the auto-save object. Run opens a fresh window, plays a script in it and keeps the
// Cancelled answer; the tests then read the record, which holds the edits after OK and its former
// values after Cancel. Record, settings path and current directory outlive a test, so the fixture
// points them at a folder of its own and puts them back.
class GeneralPreferencesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RouteCommonMessageBoxes();
    // RUREVUV_HOME must be set: getenv gives null otherwise, and a path cannot be built from null.
    // The test's name in the folder name keeps tests from sharing files.
    folder = fs::path(std::getenv("RUREVUV_HOME")) /
             ("rurevuv-gpw-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(folder / "models");
    GLOBAL::SettingsFilePath = (folder / "Rurevuv7.ini").string();
    // Starts the settings file with a title line and no sections, so a value found later was
    // written during the test.
    std::ofstream(GLOBAL::SettingsFilePath, std::ios::binary) << "title\r\n";
    COMPDATA::SetAutoSaveDefaults(0);
    saveDir = fs::current_path();
  }
  void TearDown() override {
    // Leaves the folder before deleting it, as a directory that is still current cannot be removed
    // on every platform.
    fs::current_path(saveDir);
    fs::remove_all(folder);
    GLOBAL::SettingsFilePath.clear();
    COMPDATA::SetAutoSaveDefaults(0);
  }
  // Reads the file afresh at each call, so a script can look at it while the window is still open.
  std::string Settings() const {
    std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Opens the window and runs the script in it.
  void Run(std::function<void(GeneralPreferenceForm&, User&)> script) {
    GeneralPreferenceForm f(h);
    h.onModal<GeneralPreferenceForm>(std::move(script));
    f.show(ui::Modal);
    // The form ends with this method, so its answer is copied into the fixture.
    cancelled = f.Cancelled;
    h.verifyAllConsumed();
  }
  fs::path folder, saveDir;
  Harness h;
  bool cancelled = false;
};

}  // namespace

TEST_F(GeneralPreferencesWindow, TypedTableSizesOutsideFiftyToFiveThousandAreReplaced) {
  Run([&](GeneralPreferenceForm& f, User& u) {
    u.type(f.TXT_MaxTablePoints, "20");
    h.expectMessage("A Maximum Table Data Points less than 50 is not allowed. Please enter a new Maximum Table Data Points.",
                    ui::MsgOK);
    u.click(f.BTN_OK);  // the check runs first and swallows the click
    EXPECT_TRUE(f.visible());
    // A value that is too small becomes the lower limit 50, not the number shown before.
    EXPECT_EQ(f.TXT_MaxTablePoints.text(), "50");
    u.type(f.TXT_MaxTablePoints, "6000");
    h.expectMessage(ui::test::StartsWith("A Maximum Table Data Points greater than 5000"), ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_EQ(f.TXT_MaxTablePoints.text(), "5000");
    // 5000 is itself allowed, so this click passes the check and closes the window.
    u.click(f.BTN_OK);
  });
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(COMPDATA::GeneralPrefs.MaxDataPointsInTables, 5000);
}

TEST_F(GeneralPreferencesWindow, RecordIntoControlsAndBack) {
  // A reference, so the checks after Run see the record as the window stored it.
  GeneralPrefsData& g = COMPDATA::GeneralPrefs;
  // Out of range in the record is treated differently from out of range when typed: 30 here shows
  // as 100 without a message, while a typed 20 gives a message and 50.
  g.MaxDataPointsInTables = 30;  // shown as 100
  g.NumberOfBackups = 4;
  g.NumFlashes = 0;
  g.Extrapolate = -1;
  Run([&](GeneralPreferenceForm& f, User& u) {
    EXPECT_EQ(f.TXT_MaxTablePoints.text(), "100");
    EXPECT_EQ(f.CMB_NumBackups.text(), "4");
    EXPECT_EQ(f.CHK_Flash.value(), 0);
    EXPECT_FALSE(f.FRM_Flash.enabled());
    // Extrapolate -1 corresponds to option 1; the unchanged option comes back as -1 after OK.
    EXPECT_TRUE(f.OPT_TransientData[1].value());
    EXPECT_FALSE(f.FRM_Transient.visible());
    EXPECT_EQ(f.BTN_AppDefaults.caption(), "Rurevuv &Default");
    EXPECT_FALSE(f.CMB_AutoSaveTime.enabled());
    u.click(f.CHK_AutoSave);  // always proposes 10 minutes
    EXPECT_EQ(f.CMB_AutoSaveTime.text(), "10");
    u.select(f.CMB_AutoSaveTime, "25");
    u.click(f.CHK_Flash);  // "20" proposed; emptied by the user: no flashing
    EXPECT_EQ(f.TXT_Flash.text(), "20");
    f.TXT_Flash.setText("");  // the user empties the box
    u.click(f.CHK_StatusBarShow);  // off: both details unchecked and inactive
    EXPECT_EQ(f.CHK_StatusBarShowObjectInfo.value(), 0);
    EXPECT_EQ(f.CHK_StatusBarShowChecklist.value(), 0);
    EXPECT_FALSE(f.FRM_StatusBar.enabled());
    u.click(f.CHK_SaveLastScenario);
    // The prompt setting depends on saving the last scenario, so switching that off disables its
    // box.
    EXPECT_FALSE(f.CHK_ShowOpenPrompt.enabled());
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(g.AutoSave, -1);
  EXPECT_EQ(g.AutoSaveTime, 25);
  // OK does more than store the record: auto-save is now running with the 25 minutes chosen.
  EXPECT_TRUE(GLOBAL::AutoSave->IsRunning());
  EXPECT_EQ(GLOBAL::AutoSave->NumMinuesToAutoSave(), 25);
  // The emptied box is stored as 0, although ticking the box had proposed 20.
  EXPECT_EQ(g.NumFlashes, 0);
  EXPECT_EQ(g.ShowStatusBar, 0);
  EXPECT_EQ(g.ShowStatusBarObjectInfo, 0);
  EXPECT_EQ(g.SaveLastScenario, 0);
  EXPECT_EQ(g.MaxDataPointsInTables, 100);
  EXPECT_EQ(g.NumberOfBackups, 4);
  EXPECT_EQ(g.Extrapolate, -1);
}

TEST_F(GeneralPreferencesWindow, DefaultFolderWithoutCurrentItem) {
  const std::string a = (folder / "models").string(), b = folder.string();
  // With one folder and none current, OK makes that folder the default. With two there is no
  // single candidate, and "None" stays.
  for (int count : {1, 2}) {
    COMPDATA::GeneralPrefs.NumDefaultFolders = static_cast<std::int16_t>(count);
    // Folders count from 1 in the record; element 0 is an empty filler.
    COMPDATA::GeneralPrefs.DefaultFolders = count == 1 ? std::vector<std::string>{"", a}
                                                       : std::vector<std::string>{"", a, b};
    COMPDATA::GeneralPrefs.DefaultFolder = "None";
    Run([](GeneralPreferenceForm& f, User& u) {
      EXPECT_EQ(f.LST_DefaultFileLocations.listIndex(), -1);
      u.click(f.BTN_OK);
    });
    EXPECT_EQ(COMPDATA::GeneralPrefs.DefaultFolder, count == 1 ? a : std::string("None")) << count;
  }
}

TEST_F(GeneralPreferencesWindow, AMissingDefaultFolderBlocksOk) {
  // Never created on disk, which is what OK has to notice.
  const std::string gone = (folder / "deleted").string();
  COMPDATA::GeneralPrefs.NumDefaultFolders = 1;
  COMPDATA::GeneralPrefs.DefaultFolders = {"", gone};
  COMPDATA::GeneralPrefs.DefaultFolder = gone;
  Run([&](GeneralPreferenceForm& f, User& u) {
    EXPECT_EQ(f.LST_DefaultFileLocations.listIndex(), 0);
    h.expectMessage("The default model file location folder does not exist.", ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    // The refused OK also brings the tab with the folder list to the front.
    EXPECT_EQ(f.TAB_Main.tab(), 1);
    // Removing the entry removes the reason for the refusal; with no folders left, the default
    // becomes "None".
    u.click(f.BTN_DeleteFileLocations);
    EXPECT_EQ(f.LST_DefaultFileLocations.listCount(), 0);
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(COMPDATA::GeneralPrefs.NumDefaultFolders, 0);
  EXPECT_EQ(COMPDATA::GeneralPrefs.DefaultFolder, "None");
}

TEST_F(GeneralPreferencesWindow, AddingFolders) {
  const std::string models = (folder / "models").string();
  Run([&](GeneralPreferenceForm& f, User& u) {
    u.selectTab(f.TAB_Main, 1);
    // The blanks at the end are trimmed before the folder is listed, so the next choice of the
    // plain path counts as a duplicate.
    h.onFolderDialog().returns(models + "  ");
    u.click(f.BTN_BrowseFileLocations);
    h.onFolderDialog().returns(models);  // already listed: nothing added
    u.click(f.BTN_BrowseFileLocations);
    h.onFolderDialog().cancel();
    u.click(f.BTN_BrowseFileLocations);
    ASSERT_EQ(f.LST_DefaultFileLocations.listCount(), 1);
    EXPECT_EQ(f.LST_DefaultFileLocations.list(0), models);
    EXPECT_EQ(f.LST_DefaultFileLocations.listIndex(), 0);
    u.selectTab(f.TAB_Main, 3);
    h.onFolderDialog().returns(models);
    u.click(f.BTN_BrowseBackupLocations);
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(COMPDATA::GeneralPrefs.DefaultFolder, models);
  ASSERT_EQ(COMPDATA::GeneralPrefs.NumBackupLocations, 1);
  EXPECT_EQ(COMPDATA::GeneralPrefs.BackupLocations[1], models);
  // The log holds a title for each dialog opened, including the duplicate and the cancelled one:
  // three for model folders and one for backups.
  EXPECT_EQ(h.logOf("folder"), (std::vector<std::string>{"Default Model File Location", "Default Model File Location",
                                                          "Default Model File Location", "File Backup Location"}));
}

TEST_F(GeneralPreferencesWindow, CancelAndTitleBarCloseLeaveTheRecordAsItWas) {
  // Differs from the default 20, so both the change by the button and its undoing can be seen.
  COMPDATA::GeneralPrefs.NumFlashes = 7;
  for (int way = 0; way < 2; ++way) {
    Run([&](GeneralPreferenceForm& f, User& u) {
      u.click(f.BTN_AppDefaults);  // changes the working record at once
      EXPECT_EQ(COMPDATA::GeneralPrefs.NumFlashes, 20);
      EXPECT_EQ(f.TXT_Flash.text(), "20");
      u.click(f.CHK_ShowTips);  // so does the tip box
      if (way == 0) u.click(f.BTN_Cancel);
      if (way == 1) u.close(f);
    });
    EXPECT_TRUE(cancelled);
    // The first round must restore 7 as well, since the second starts from the same record.
    EXPECT_EQ(COMPDATA::GeneralPrefs.NumFlashes, 7);
    EXPECT_EQ(COMPDATA::GeneralPrefs.TipAtStartUp, -1);
  }
}

TEST_F(GeneralPreferencesWindow, SetAsDefaultUserDefaultAndTheTipBoxReachTheSettingsFile) {
  Run([&](GeneralPreferenceForm& f, User& u) {
    u.type(f.TXT_Flash, "9");
    h.expectMessage(ui::test::StartsWith("Setting current settings as the default will erase"), ui::MsgYes);
    u.click(f.BTN_SetAsDefault);
    // The file is written at the click, before the window is closed, and Cancel does not take that
    // back: the last check of this test still finds the 9.
    EXPECT_NE(Settings().find("NumFlashes=  9 "), std::string::npos);
    u.type(f.TXT_Flash, "3");
    u.click(f.BTN_UserDefault);
    // The 9 comes from the stored user defaults and replaces the 3 just typed.
    EXPECT_EQ(f.TXT_Flash.text(), "9");
    u.click(f.BTN_Cancel);
  });
  EXPECT_EQ(COMPDATA::GeneralPrefs.NumFlashes, 20);  // Cancel: the record as it was

  Run([&](GeneralPreferenceForm& f, User& u) {
    u.click(f.CHK_ShowTips);
    u.click(f.BTN_OK);
  });
  EXPECT_NE(Settings().find("TipAtStartUp=  0 "), std::string::npos);
  EXPECT_NE(Settings().find("NumFlashes=  9 "), std::string::npos);  // the rest of the section kept
  EXPECT_EQ(COMPDATA::GeneralPrefs.TipAtStartUp, 0);
}

TEST_F(GeneralPreferencesWindow, KeysOfTheWindow) {
  Run([&](GeneralPreferenceForm& f, User& u) {
    u.pressKey(ui::Key::F1);
    u.pressKey(ui::Key::Letter('K'), ui::CtrlMask);
    u.click(f.BTN_Help);
    u.click(f.BTN_Cancel);
  });
  // F1 and the Help button both log number 519; Ctrl+K goes to the program log instead.
  EXPECT_EQ(h.logOf("help"), (std::vector<std::string>{"519", "519"}));
  EXPECT_EQ(h.logOf("program").size(), 1u);
}
