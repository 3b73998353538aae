// The settings file's start-up sections, recent files, section removal and the number format of
// output tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/PRIMARY.h"
#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "workspace/WORKMOD.h"

namespace {

namespace fs = std::filesystem;

class SettingsSections : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RouteCommonMessageBoxes();
    folder = fs::temp_directory_path() /
             ("rurevuv-ss-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    GLOBAL::SettingsFilePath = (folder / "Rurevuv7.ini").string();
    GLOBAL::RecentFiles.assign(5, std::string());
    COMPDATA::SetAutoSaveDefaults(0);
  }
  void TearDown() override {
    fs::remove_all(folder);
    GLOBAL::SettingsFilePath.clear();
    GLOBAL::RecentFiles.assign(5, std::string());
    COMPDATA::SetAutoSaveDefaults(0);
    COMPDATA::ResetRunFlags();
    GLOBAL::ExeMode = true;
  }
  void WriteSettings(const std::string& text) {
    std::ofstream out(GLOBAL::SettingsFilePath, std::ios::binary);
    out << text;
  }
  std::string ReadSettings() {
    std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path folder;
};

TEST_F(SettingsSections, GraphicsServerRoundTripsAndIsAppendedWithoutABlankLine) {
  WriteSettings("[Other]\r\nk= 1\r\n");
  ASSERT_TRUE(IOFILES::UpdateIniGraphicsServerSettings(false, "gsw32x.exe", 2));
  EXPECT_EQ(ReadSettings(),
            "[Other]\r\nk= 1\r\n[Graphics Server]\r\nPromptState= False\r\n"
            "LastFileName= gsw32x.exe\r\nActionToTake= 2\r\n \r\n");
  bool prompt = true;
  std::string name;
  std::int16_t action = 0;
  IOFILES::ReadGraphicsServerSettings(prompt, name, action);
  EXPECT_FALSE(prompt);
  EXPECT_EQ(name, "gsw32x.exe");
  EXPECT_EQ(action, 2);

  // Any text without FALSE is true; missing keys keep the defaults.
  WriteSettings("[Graphics Server]\r\nPromptState= yes\r\n");
  IOFILES::ReadGraphicsServerSettings(prompt, name, action);
  EXPECT_TRUE(prompt);
  EXPECT_EQ(name, "");
  EXPECT_EQ(action, 1);
}

TEST_F(SettingsSections, IniControlsTakeDefaultsThenTheKeysPresent) {
  COMPDATA::TeeLossType = 7;
  GLOBAL::MinNormalValue = 5.0;
  WriteSettings("[Other]\r\nTeeLossType= 3\r\n");
  IOFILES::Read_INI_INIControls();
  EXPECT_EQ(COMPDATA::TeeLossType, 2);
  EXPECT_DOUBLE_EQ(GLOBAL::MinNormalValue, 1e-8);
  EXPECT_TRUE(GLOBAL::ExeMode);

  PRIMARY::SetToolVisible(2000, false);
  WriteSettings("[INI Controls]\r\nTeeLossType= 3\r\nEXE_Mode= 0\r\nShowDeveloperMenu= True\r\n"
                "UserMinFlowSplitTee= 0.25\r\nEnableZavuzFeatures= -1\r\nCostDebugEndIter= 40\r\n");
  IOFILES::Read_INI_INIControls();
  EXPECT_EQ(COMPDATA::TeeLossType, 3);
  EXPECT_FALSE(GLOBAL::ExeMode);
  EXPECT_TRUE(PRIMARY::IsToolVisible(2000));
  EXPECT_DOUBLE_EQ(GLOBAL::UserMinFlowSplitTee, 0.25);
  EXPECT_TRUE(WORKMOD::EnableZavuzFeatures);
  EXPECT_EQ(GLOBAL::CostDebugStartIter, -1);
  EXPECT_EQ(GLOBAL::CostDebugEndIter, 40);

  // Without the key the developer menu keeps its visibility.
  PRIMARY::SetToolVisible(2000, false);
  WriteSettings("[INI Controls]\r\nTeeLossType= 1\r\n");
  IOFILES::Read_INI_INIControls();
  EXPECT_FALSE(PRIMARY::IsToolVisible(2000));
  EXPECT_FALSE(WORKMOD::EnableZavuzFeatures);
}

TEST_F(SettingsSections, HighlightRoundTripsAndSetsTheOptionChecks) {
  COMPDATA::InputPrefs.Highlight = 0;
  COMPDATA::InputPrefs.ReservoirDefault = 2;
  PRIMARY::SetToolCheck(1714, true);
  ASSERT_TRUE(IOFILES::UpdateIniHighlightSettings());
  COMPDATA::InputPrefs.Highlight = -1;
  COMPDATA::InputPrefs.ReservoirDefault = 0;
  PRIMARY::SetToolCheck(1711, true);
  PRIMARY::SetToolCheck(1714, false);
  IOFILES::ReadHighlightSettings();
  EXPECT_EQ(COMPDATA::InputPrefs.Highlight, 0);
  EXPECT_EQ(COMPDATA::InputPrefs.ReservoirDefault, 2);
  EXPECT_FALSE(PRIMARY::IsToolChecked(1711));
  EXPECT_TRUE(PRIMARY::IsToolChecked(1714));

  WriteSettings("[Other]\r\n");
  IOFILES::ReadHighlightSettings();
  EXPECT_EQ(COMPDATA::InputPrefs.Highlight, -1);
  EXPECT_EQ(COMPDATA::InputPrefs.ReservoirDefault, 0);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1711));
  EXPECT_FALSE(PRIMARY::IsToolChecked(1714));
  COMPDATA::InputPrefs.Highlight = 0;
}

TEST_F(SettingsSections, StartupOptions) {
  bool show = false;
  IOFILES::ReadStartupOptions(show);  // no settings file
  EXPECT_TRUE(show);
  WriteSettings("[Startup Options]\r\nShowStartup= False\r\n");
  IOFILES::ReadStartupOptions(show);
  EXPECT_FALSE(show);
}

TEST_F(SettingsSections, LastFilesRoundTripAndPartialSections) {
  GLOBAL::RecentFiles = {"", "/m/a.qrl", "/m/b.qrl", "", "/m/d.qrl"};
  ASSERT_TRUE(IOFILES::WriteLastFilesList());
  const std::string text = ReadSettings();
  EXPECT_NE(text.find("[Last Files]\r\n1=/m/a.qrl\r\n2=/m/b.qrl\r\n4=/m/d.qrl\r\nLastWorkingDir="),
            std::string::npos);
  GLOBAL::RecentFiles.assign(5, std::string());
  IOFILES::ReadLastFilesList();
  EXPECT_EQ(GLOBAL::RecentFiles, (std::vector<std::string>{"", "/m/a.qrl", "/m/b.qrl", "", "/m/d.qrl"}));

  // Only the entries the section gives change.
  GLOBAL::RecentFiles = {"", "one", "two", "three", "four"};
  WriteSettings("[last files]\r\n 2=/x/B.qrl \r\n4=/x/D.qrl\r\n[Other]\r\n1=no\r\n");
  IOFILES::ReadLastFilesList();
  EXPECT_EQ(GLOBAL::RecentFiles, (std::vector<std::string>{"", "one", "/x/B.qrl", "three", "/x/D.qrl"}));
  EXPECT_EQ(PRIMARY::GetToolCaption(1022), "&2 /x/B.qrl");
}

TEST_F(SettingsSections, NewRecentFileGoesToTheTop) {
  struct Case {
    const char* path;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"/m/3.qrl", {"", "/m/3.qrl", "/m/1.qrl", "/m/2.qrl", "/m/4.qrl"}},
      {"/M/1.QRL", {"", "/M/1.QRL", "/m/2.qrl", "/m/3.qrl", "/m/4.qrl"}},
      {"/m/new.qrl", {"", "/m/new.qrl", "/m/1.qrl", "/m/2.qrl", "/m/3.qrl"}},
      {"untitled", {"", "/m/1.qrl", "/m/2.qrl", "/m/3.qrl", "/m/4.qrl"}},
  };
  for (const Case& c : cases) {
    GLOBAL::RecentFiles = {"", "/m/1.qrl", "/m/2.qrl", "/m/3.qrl", "/m/4.qrl"};
    GLOBAL::ModelFilePath = c.path;
    IOFILES::ResetRecentFilesForNew();
    EXPECT_EQ(GLOBAL::RecentFiles, c.after) << c.path;
  }
  // Empty entries are not moved down over used ones.
  GLOBAL::RecentFiles = {"", "/m/1.qrl", "", "", ""};
  GLOBAL::ModelFilePath = "/m/new.qrl";
  IOFILES::ResetRecentFilesForNew();
  EXPECT_EQ(GLOBAL::RecentFiles, (std::vector<std::string>{"", "/m/new.qrl", "/m/1.qrl", "", ""}));
  GLOBAL::ModelFilePath = "Untitled";
}

TEST_F(SettingsSections, RecentFileCaptions) {
  struct Case {
    const char* path;
    bool fixed;
    const char* text;
  };
  const Case cases[] = {
      {"C:\\Models\\Pump.qrl", true, "Pump.qrl"},
      {"c:\\models\\Pump.qrl", true, "Pump.qrl"},
      {"C:\\Other\\Pump.qrl", true, "\\Other\\Pump.qrl"},
      {"D:\\Models\\Pump.qrl", true, "D:\\Models\\Pump.qrl"},
      {"C:\\Models\\Pump.qrl", false, "C:\\Models\\Pump.qrl"},
      {"Pump.qrl", true, ""},
      {"/home/engineer/Projects/North Plant/Pumping Stations/Station 2.qrl", true,
       "/.../North Plant/Pumping Stations/Station 2.qrl"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IOFILES::RecentFileDisplayText(c.path, "C:\\Models", c.fixed), c.text) << c.path;
  }
}

// Within one reading the file is read once, yet every reader sees the file as it now is: after
// this program's own rewrite, after a rewrite by another program, and once a missing file is made.
TEST_F(SettingsSections, ReadersOfOneReadingSeeEveryChangeOfTheFile) {
  bool prompt = true;
  std::string name;
  std::int16_t action = 0;
  IOFILES::SettingsFileReading reading;
  IOFILES::ReadGraphicsServerSettings(prompt, name, action);
  EXPECT_EQ(action, 1);  // no file yet
  WriteSettings("[Graphics Server]\r\nActionToTake= 2\r\n");
  IOFILES::ReadGraphicsServerSettings(prompt, name, action);
  EXPECT_EQ(action, 2);
  IOFILES::ReadGraphicsServerSettings(prompt, name, action);
  EXPECT_EQ(action, 2);
  ASSERT_TRUE(IOFILES::UpdateIniGraphicsServerSettings(false, "a.exe", 3));
  IOFILES::ReadGraphicsServerSettings(prompt, name, action);
  EXPECT_EQ(action, 3);
  EXPECT_EQ(name, "a.exe");
  WriteSettings("[Graphics Server]\r\nActionToTake= 14\r\n");  // in place, as an editor might
  IOFILES::ReadGraphicsServerSettings(prompt, name, action);
  EXPECT_EQ(action, 14);
  EXPECT_EQ(name, "");
  fs::remove(GLOBAL::SettingsFilePath);
  IOFILES::ReadGraphicsServerSettings(prompt, name, action);
  EXPECT_EQ(action, 1);
}

TEST_F(SettingsSections, RemoveSectionKeepsTheOthers) {
  WriteSettings("[A]\r\n a=1 \r\n[Primary]\r\nx=1\r\ny=2\r\n[B]\r\nb=2\r\n");
  ASSERT_TRUE(IOFILES::RemoveIniSection("Primary"));
  EXPECT_EQ(ReadSettings(), "[A]\r\na=1\r\n[B]\r\nb=2\r\n");
  ASSERT_TRUE(IOFILES::RemoveIniSection("[Missing]"));
  EXPECT_EQ(ReadSettings(), "[A]\r\na=1\r\n[B]\r\nb=2\r\n");
}

// A section is found by its heading without regard to case or blanks at the line's ends; the
// lines kept are trimmed of those blanks, the heading after the replaced section kept as it stands.
TEST_F(SettingsSections, RewriteFindsTheHeadingBlindToCaseAndBlanks) {
  struct Case {
    const char* before;
    const char* heading;
    bool blankBeforeNewHeading;
    const char* after;
  };
  const Case cases[] = {
      {"[A]\r\n a=1 \r\n  [primary]  \r\nx=1\r\n[B] \r\nb=2 \r\n", "[Primary]", true,
       "[A]\r\na=1\r\n[primary]\r\nz=3\r\n \r\n[B] \r\nb=2\r\n"},
      {"[A]\r\na=1\r\n", "[New]", true, "[A]\r\na=1\r\n \r\n[New]\r\nz=3\r\n \r\n"},
      {"[A]\r\na=1\r\n", "[New]", false, "[A]\r\na=1\r\n[New]\r\nz=3\r\n \r\n"},
      {"[Primar]\r\nx=1\r\n", "[Primary]", false, "[Primar]\r\nx=1\r\n[Primary]\r\nz=3\r\n \r\n"},
  };
  for (const Case& c : cases) {
    WriteSettings(c.before);
    std::string errorText;
    ASSERT_EQ(IOFILES::RewriteIniSection(c.heading, "z=3\r\n", errorText, c.blankBeforeNewHeading), 0) << c.before;
    EXPECT_EQ(ReadSettings(), c.after) << c.before;
  }
}

TEST_F(SettingsSections, EveryRewriteCopiesTheFileToTheBackupLocations) {
  fs::create_directories(folder / "backup");
  COMPDATA::GeneralPrefs.NumBackupLocations = 1;
  COMPDATA::GeneralPrefs.BackupLocations = {"", (folder / "backup").string()};
  ASSERT_TRUE(IOFILES::UpdateIniGraphicsServerSettings(true, "", 1));
  std::ifstream copy(folder / "backup" / "Rurevuv7.ini", std::ios::binary);
  std::ostringstream text;
  text << copy.rdbuf();
  EXPECT_EQ(text.str(), ReadSettings());
}

TEST(OutputNumberFormat, PatternsAndTexts) {
  GLOBAL::DecimalChar = ".";
  GLOBAL::ThousandsChar = ",";
  struct Case {
    double value, max, min;
    std::int16_t digits, alignment, exponential, limit;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {
      // single values, not aligned
      {1234.56, 1234.56, 1234.56, 4, 1, 0, 6, "#,##0", "1,235"},
      {0.012346, 0.012346, 0.012346, 4, 1, 0, 6, "0.00000", "0.01235"},
      {0.0012346, 0.0012346, 0.0012346, 4, 1, 0, 6, "0.000E+00", "1.235E-03"},
      {12.3456, 12.3456, 12.3456, 4, 1, 0, 6, "#0.00", "12.35"},
      {0.0, 0.0, 0.0, 4, 1, 0, 6, "0.000", "0.000"},
      {1.5e9, 1.5e9, 1.5e9, 4, 1, 0, 6, "0.000E+00", "1.500E+09"},
      {12.3456, 12.3456, 12.3456, 4, 1, 1, 6, "0.000E+00", "1.235E+01"},
      // a column from 0.5 to 1500
      {0.5, 1500.0, 0.5, 4, 0, 0, 6, "#,##0.0000", "0.5000"},
      {1500.0, 1500.0, 0.5, 4, 0, 0, 6, "#,##0.0000", "1,500.0000"},
      {0.5, 1500.0, 0.5, 4, 3, 0, 3, "0.000E+00", "5.000E-01"},
      {0.5, 1500.0, 0.5, 4, 2, 0, 3, "0.0000", "0.5000"},
      {1500.0, 1500.0, 0.5, 4, 2, 0, 3, "#,##0", "1,500"},
      {0.5, 1500.0, 0.5, 4, 0, 0, 3, "#,##0.0000", "0.5000"},
      // a column of zeros
      {0.0, 0.0, 0.0, 4, 0, 0, 6, "#0.000", "0.000"},
  };
  const OutputControlData saved = COMPDATA::OutputControl;
  for (const Case& c : cases) {
    COMPDATA::OutputControl.ColumnAlignment = c.alignment;
    COMPDATA::OutputControl.UseExponential = c.exponential;
    COMPDATA::OutputControl.MagnitudeLimit = c.limit;
    EXPECT_EQ(COMPDATA::OutputNumberPattern(c.value, c.max, c.min, c.digits), c.pattern) << c.value;
    EXPECT_EQ(COMPDATA::FormatNumberForOutput(c.value, c.max, c.min, c.digits), c.text) << c.value;
  }
  // A negative digits count takes the output preferences' digits.
  COMPDATA::OutputControl.ColumnAlignment = 1;
  COMPDATA::OutputControl.UseExponential = 0;
  COMPDATA::OutputControl.Digits = 3;
  EXPECT_EQ(COMPDATA::FormatNumberForOutput(12.3456, 12.3456, 12.3456, -1), "12.3");
  COMPDATA::OutputControl = saved;
}

}  // namespace
