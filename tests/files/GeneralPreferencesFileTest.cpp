// The "[General Preferences]" section of the settings file: reading, writing, defaults and the
// backup copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "model/CAutoSave.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"

namespace {

namespace fs = std::filesystem;

// Fixture that gives each test a folder of its own, points the global settings path into it and
// puts the path, the working directory and the autosave defaults back afterwards, since these
// outlive a test.
class GeneralPreferencesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RouteCommonMessageBoxes();
    folder = fs::temp_directory_path() / ("rurevuv-gp-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    GLOBAL::SettingsFilePath = (folder / "Rurevuv7.ini").string();
    COMPDATA::SetAutoSaveDefaults(0);
    // Kept because reading a "DefaultFolder" key moves the whole process into that folder.
    saveDir = fs::current_path();
  }
  void TearDown() override {
    // The working directory must leave the folder before it is removed; otherwise later tests
    // would start in a directory that no longer exists.
    fs::current_path(saveDir);
    fs::remove_all(folder);
    GLOBAL::SettingsFilePath.clear();
    COMPDATA::SetAutoSaveDefaults(0);
  }
  void WriteSettings(const std::string& text) {
    // Binary mode keeps each "\r\n" as it stands; text mode on Windows would write "\r\r\n".
    std::ofstream out(GLOBAL::SettingsFilePath, std::ios::binary);
    out << text;
  }
  std::string Settings() const {
    std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path folder, saveDir;
  ui::test::Harness h;
};

}  // namespace

TEST_F(GeneralPreferencesFile, MissingSectionGivesDefaultsAndIsWrittenWithThem) {
  WriteSettings("VUD RUREVUV 7.0 INI FILE\r\n");
  // Any value but the default 20 will do here: the check then shows that the read replaced it.
  COMPDATA::GeneralPrefs.NumFlashes = 3;
  IOFILES::ReadGeneralPreferences(0);
  EXPECT_EQ(COMPDATA::GeneralPrefs.NumFlashes, 20);
  EXPECT_FALSE(GLOBAL::AutoSave->IsRunning());
  const std::string text = Settings();
  // Written numbers keep a place for the sign in front and a space behind, so 10 appears as "=  10
  // " and -1 as "= -1 ".
  EXPECT_NE(text.find("[General Preferences]\r\nAutoSave=  0 \r\nAutoSaveTime=  10 \r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("MaxDataPointsInTables=  100 \r\n"), std::string::npos);
  EXPECT_NE(text.find("ShowOrthoTips= -1 \r\n \r\n"), std::string::npos);
}

TEST_F(GeneralPreferencesFile, FirstStartWithoutSettingsFileMakesItWithTheDefaults) {
  ASSERT_FALSE(fs::exists(GLOBAL::SettingsFilePath));
  COMPDATA::GeneralPrefs.NumFlashes = 3;
  IOFILES::ReadGeneralPreferences(0);
  EXPECT_EQ(COMPDATA::GeneralPrefs.NumFlashes, 20);
  h.verifyAllConsumed();  // no message box shown
  // Searching backwards from position 0 can match only at the start, so this is a "begins with"
  // check. No title line stands before the section when there was no file.
  EXPECT_EQ(Settings().rfind(" \r\n[General Preferences]\r\nAutoSave=  0 \r\n", 0), 0u) << Settings();
}

TEST_F(GeneralPreferencesFile, ReadsKeysListsAndStartsTheAutosave) {
  WriteSettings(
      "title\r\n[General Preferences]\r\nAutoSave= -1\r\nAutoSaveTime= 15\r\nNumDatabases= 2\r\n"
      "Database1= C:\\DB\r\nMaxDataPointsInTables= 0\r\nShowStatusBar= False\r\nNumFlashes= 4\r\n"
      "DefaultFolder= " + folder.string() + "\r\n[Last Files]\r\n1=a.qrl\r\n");
  IOFILES::ReadGeneralPreferences(0);
  const GeneralPrefsData& g = COMPDATA::GeneralPrefs;
  EXPECT_EQ(g.AutoSaveTime, 15);
  ASSERT_EQ(g.NumDatabases, 2);
  EXPECT_EQ(g.Databases[1], "C:\\DB");
  EXPECT_EQ(g.Databases[2], "");  // a count larger than the lines present
  // The line holds 0, which the read replaces by 50; the write in the next test turns the same 0
  // into 5.
  EXPECT_EQ(g.MaxDataPointsInTables, 50);
  EXPECT_EQ(g.ShowStatusBar, 0);
  EXPECT_EQ(g.NumFlashes, 4);
  EXPECT_EQ(g.TipAtStartUp, -1);  // missing: the default
  EXPECT_EQ(fs::current_path(), folder);
  EXPECT_TRUE(GLOBAL::AutoSave->IsRunning());
  // The interval comes from "AutoSaveTime= 15", and it is "AutoSave= -1" that sets the timer
  // running.
  EXPECT_EQ(GLOBAL::AutoSave->NumMinuesToAutoSave(), 15);
}

TEST_F(GeneralPreferencesFile, WriteRoundTripKeepsOtherSectionsAndNumbersItems) {
  WriteSettings("title\r\n[Last Files]\r\n1=a.qrl\r\n");
  GeneralPrefsData& g = COMPDATA::GeneralPrefs;
  g.NumDefaultFolders = 2;
  // Item n sits at index n, so the empty string at index 0 only holds the place and
  // "DefaultFolders1" is taken from index 1.
  g.DefaultFolders = {"", "/m/one", "/m/two"};
  g.DefaultFolder = "None";
  g.MaxDataPointsInTables = 0;  // written as 5
  g.Extrapolate = -1;
  ASSERT_TRUE(IOFILES::WriteGeneralPreferences());
  const std::string text = Settings();
  EXPECT_NE(text.find("[Last Files]\r\n1=a.qrl\r\n"), std::string::npos);
  EXPECT_NE(text.find("DefaultFolders1= /m/one\r\nDefaultFolders2= /m/two\r\n"), std::string::npos);
  EXPECT_NE(text.find("MaxDataPointsInTables=  5 \r\n"), std::string::npos);

  COMPDATA::SetAutoSaveDefaults(0);
  IOFILES::ReadGeneralPreferences(1);
  EXPECT_EQ(g.NumDefaultFolders, 2);
  EXPECT_EQ(g.DefaultFolders[2], "/m/two");
  EXPECT_EQ(g.MaxDataPointsInTables, 5);
  EXPECT_EQ(g.Extrapolate, -1);
}

TEST_F(GeneralPreferencesFile, BackupLocationsGetACopyAndMissingOnesAreDropped) {
  WriteSettings("title\r\n");
  fs::create_directories(folder / "backup");
  GeneralPrefsData& g = COMPDATA::GeneralPrefs;
  g.NumBackupLocations = 2;
  g.BackupLocations = {"", (folder / "gone").string(), (folder / "backup").string()};
  // The answer is queued before the write because the box opens while the write is running.
  h.expectMessage(ui::test::StartsWith("The following backup locations were not found"), ui::MsgOK);
  ASSERT_TRUE(IOFILES::WriteGeneralPreferences());
  EXPECT_TRUE(fs::exists(folder / "backup" / "Rurevuv7.ini"));
  // With "gone" dropped, the remaining location moves from index 2 to index 1.
  ASSERT_EQ(g.NumBackupLocations, 1);
  EXPECT_EQ(g.BackupLocations[1], (folder / "backup").string());
  h.verifyAllConsumed();
}

TEST_F(GeneralPreferencesFile, AutosaveIntervalOutsideOneToFiftyNineBecomesTen) {
  CAutoSave a;
  a.SetNumMinuesToAutoSave(59);
  EXPECT_EQ(a.NumMinuesToAutoSave(), 59);
  // Set to 60 as well, so that the check below shows the setter writing the corrected 10 back into
  // the preferences.
  COMPDATA::GeneralPrefs.AutoSaveTime = 60;
  a.SetNumMinuesToAutoSave(60);
  EXPECT_EQ(a.NumMinuesToAutoSave(), 10);
  EXPECT_EQ(COMPDATA::GeneralPrefs.AutoSaveTime, 10);
  int saves = 0;
  a.SaveModel = [&] { ++saves; };
  a.StartAutoSave();
  // With an interval of 10, nine increments save nothing and the tenth saves once.
  for (int i = 0; i < 9; ++i) a.Increment();
  EXPECT_EQ(saves, 0);
  a.Increment();
  EXPECT_EQ(saves, 1);
}
