// The user's output preferences in the settings file: rewrite, read back over the defaults, and
// a settings file that cannot be read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"
#include "tests/files/OutputControlSample.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// Writes the live record COMPDATA::OutputControl to a real settings file and reads it back into a
// separate record, so a match must have passed through the file. The fixture gives each test a
// folder named after it and points GLOBAL::SettingsFilePath there before any write or read. The
// last case captures the warning box text in the string below, which a handler without captures
// can reach.
std::string g_outprefFileShown;

class OutputPreferencesFile : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    OUTPUT::InitOutputParams();
    COMPDATA::OutputControl = OutputControlData{};
    WORKMOD::SlurryModulesAccess = 0;
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(folder);
    GLOBAL::SettingsFilePath = (folder / "Rurevuv7.ini").string();
    // The unrelated section lets a test see that a rewrite keeps what else the file holds; binary
    // mode keeps the line ends exactly as given.
    std::ofstream(GLOBAL::SettingsFilePath, std::ios::binary) << "[Other]\r\nk= 1\r\n";
  }
  void TearDown() override {
    COMPDATA::OutputControl = OutputControlData{};
    GLOBAL::SettingsFilePath.clear();
    fs::remove_all(folder);
    ProjectFixture::TearDown();
  }
  fs::path folder;
};

TEST_F(OutputPreferencesFile, SetAsDefaultIsReadBackOverTheDefaults) {
  COMPDATA::SetOutputPrefDefaults(COMPDATA::OutputControl, 0, true);
  COMPDATA::OutputControl.Digits = 6;
  COMPDATA::OutputControl.AnalysisTitle = "Plant Loop";
  COMPDATA::OutputControl.ShowReservoirSection = false;
  ASSERT_TRUE(IOFILES::UpdateIniOutputPreferences());
  std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test: the
  // old section stays first and the new one follows it.
  EXPECT_EQ(text.str().rfind("[Other]\r\nk= 1\r\n \r\n[OUTPUT PREFERENCES]\r\n", 0), 0u);

  OutputControlData record;
  // Neither the default 4 nor the stored 6, so the result shows that the file's value won.
  record.Digits = 2;
  IOFILES::ReadOutputPreferences(0, record);
  EXPECT_EQ(record.Digits, 6);
  EXPECT_EQ(record.AnalysisTitle, "Plant Loop");
  EXPECT_FALSE(record.ShowReservoirSection);
  EXPECT_EQ(record.Tables[OutputControlData::Junctions].Count(),
            COMPDATA::OutputControl.Tables[OutputControlData::Junctions].Count());
}

// Every stored field of the record comes back from the settings file; the analysis reference
// belongs to the model only.
TEST_F(OutputPreferencesFile, EveryStoredFieldTravelsThroughTheSettingsFile) {
  for (const std::int16_t slurry : {0, 2}) {
    SCOPED_TRACE(slurry);
    // Set before the sample is filled, because the sample and the comparison choose their lists
    // from the slurry mode at the moment they are called.
    WORKMOD::SlurryModulesAccess = slurry;
    test_support::FillSampleOutputControl();
    OutputControlData expected = COMPDATA::OutputControl;
    ASSERT_TRUE(IOFILES::UpdateIniOutputPreferences());
    OutputControlData record;
    IOFILES::ReadOutputPreferences(0, record);
    // The flags leave the analysis reference out of the comparison and include MultiScenOutput.
    test_support::ExpectSameOutputControl(expected, record, {false, true});
    EXPECT_EQ(record.AnalysisReference, "");
  }
  WORKMOD::SlurryModulesAccess = 0;
}

TEST_F(OutputPreferencesFile, MissingSectionGivesTheDefaultsAndAnUnreadableFileWarnsFirst) {
  OutputControlData defaults;
  COMPDATA::SetOutputPrefDefaults(defaults, 0, true);
  OutputControlData record;
  // A value away from the default, so equality below proves that the reader reset it; the file
  // holds only the unrelated section here.
  record.Digits = 9;
  IOFILES::ReadOutputPreferences(0, record);
  EXPECT_EQ(record.Digits, defaults.Digits);

  g_outprefFileShown.clear();
  COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
    g_outprefFileShown = text;
    return 1;
  });
  // The file must go first, since a directory cannot be created under a name that a file already
  // has.
  fs::remove(GLOBAL::SettingsFilePath);
  fs::create_directories(GLOBAL::SettingsFilePath);  // a folder where the file should be
  record.Digits = 9;
  IOFILES::ReadOutputPreferences(0, record);
  EXPECT_EQ(record.Digits, defaults.Digits);
  EXPECT_EQ(g_outprefFileShown, "Error reading " + GLOBAL::SettingsFilePath + " custom output preferences. " + GLOBAL::ProductName +
                       " default output preferences were used.\r\n" + GLOBAL::SettingsFilePath +
                       " is a folder, not a file.");
}

}  // namespace
