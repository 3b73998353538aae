// The user's default solution control in the settings file and the time simulation control lines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"

namespace {

namespace fs = std::filesystem;

// Loads the lines as the section last read.
void LoadLines(const std::string& heading, const std::string& lines) {
  // The heading goes in as the first line of the text and again as the name to look up, so a
  // section with no lines after it fails here. A fatal assertion leaves only this helper; the
  // calling test is marked failed but runs on.
  READMOD::KeywordFile file;
  file.LoadText(heading + "\r\n" + lines);
  ASSERT_GT(READMOD::LoadSection(file, heading), 0);
}

// The settings path and COMPDATA::SolutionControl are program-wide, so the fixture swaps in a
// temporary path and puts the saved record back afterwards. Without that, the values set in one
// test would reach the next.
class SolutionSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RouteCommonMessageBoxes();
    folder = fs::temp_directory_path() /
             ("rurevuv-sol-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Only the folder is made, not the settings file, so a test begins with a path that names no
    // file yet.
    fs::create_directories(folder);
    GLOBAL::SettingsFilePath = (folder / "Rurevuv7.ini").string();
    saved = COMPDATA::SolutionControl;
  }
  void TearDown() override {
    fs::remove_all(folder);
    GLOBAL::SettingsFilePath.clear();
    COMPDATA::SolutionControl = saved;
  }
  fs::path folder;
  SolutionControlData saved;
};

TEST_F(SolutionSettings, SectionRoundTripsThroughTheSettingsFile) {
  // UpdateIniSolutionPreferences takes no record, so the values have to be placed in the
  // program-wide one. The fractions are exact in binary, and 2000000 and 70000 lie above 32767, so
  // a 16-bit step on the way out or back would show.
  SolutionControlData& r = COMPDATA::SolutionControl;
  r.PresTolType = 3;
  r.PresAbsTolType = 1;
  r.PresAbsTol = 0.25f;
  r.PresAbsTolUnits = "psi";
  r.TempAbsTol = 0.5f;
  r.TempAbsTolUnits = "deg. F";
  r.FlowAbsTol = 0.125f;
  r.FlowAbsTolUnits = "lbm/sec";
  r.FlowRelaxation = 0.5f;
  r.TempLimitUpper = 400.0f;
  r.TempLimitLower = 32.0f;
  r.TempLimitUnits = "deg. F";
  r.EnergyBalance = false;
  r.MaxIterations = 2000000;
  r.MatrixMethod = 2;
  r.GSRelax = 0.75f;
  r.AutoDetect = 70000;
  r.AutoRelax = 1;
  r.VsmMultiplier = 1.5f;
  ASSERT_TRUE(IOFILES::UpdateIniSolutionPreferences());

  // A separate record makes the comparison depend on what the file holds, not on what is still in
  // memory.
  SolutionControlData back;
  IOFILES::ReadSolutionPreferences(back);
  EXPECT_EQ(back.PresTolType, 3);
  EXPECT_EQ(back.PresAbsTolType, 1);
  EXPECT_FLOAT_EQ(back.PresAbsTol, 0.25f);
  EXPECT_EQ(back.PresAbsTolUnits, "psi");
  EXPECT_EQ(back.TempAbsTolUnits, "deg. F");
  EXPECT_FLOAT_EQ(back.FlowAbsTol, 0.125f);
  EXPECT_EQ(back.FlowAbsTolUnits, "lbm/sec");
  EXPECT_FLOAT_EQ(back.FlowRelaxation, 0.5f);
  EXPECT_FLOAT_EQ(back.TempLimitUpper, 400.0f);
  EXPECT_FLOAT_EQ(back.TempLimitLower, 32.0f);
  EXPECT_EQ(back.TempLimitUnits, "deg. F");
  EXPECT_FALSE(back.EnergyBalance);
  // Not set above, unlike EnergyBalance, which was turned off; the pair shows that the two flags
  // are not mixed up.
  EXPECT_TRUE(back.FlowBalance);
  EXPECT_EQ(back.MaxIterations, 2000000);
  EXPECT_EQ(back.MatrixMethod, 2);
  EXPECT_FLOAT_EQ(back.GSRelax, 0.75f);
  EXPECT_EQ(back.AutoDetect, 70000);
  EXPECT_EQ(back.AutoRelax, 1);
  EXPECT_FLOAT_EQ(back.VsmMultiplier, 1.5f);
}

TEST_F(SolutionSettings, ReaderKeepsMissingKeysAndStopsAtABadValue) {
  SolutionControlData r;
  r.GSRelax = 0.3f;
  COMPDATA::SetSolutionControlDefaults(r);
  EXPECT_FLOAT_EQ(r.GSRelax, 0.3f);  // not a default

  // The lower limit's units hold for both limits.
  LoadLines("[Solution Preferences]", "TempLimitUpper= 100,deg. C\r\nTempLimitLower= 50,deg. F\r\n");
  std::string message;
  EXPECT_TRUE(IOFILES::SolutionPreferencesData(r, message));
  EXPECT_EQ(r.TempLimitUnits, "deg. F");
  EXPECT_FLOAT_EQ(r.GSRelax, 0.3f);

  // The bad value sits between two good ones. PresTolType is already stored as 2 when the read
  // stops, while PresRelTol keeps its default 0.0001 instead of taking 0.5. A failed read
  // therefore leaves a partly updated record.
  LoadLines("[Solution Preferences]", "PresTolType= 2\r\nPresAbsTol= x\r\nPresRelTol= 0.5\r\n");
  EXPECT_FALSE(IOFILES::SolutionPreferencesData(r, message));
  EXPECT_EQ(message, "Can't determine value and units for Absolute Pressure Tolerance");
  EXPECT_EQ(r.PresTolType, 2);
  EXPECT_FLOAT_EQ(r.PresRelTol, 0.0001f);

  // No settings file and no section leave the record alone.
  SolutionControlData before = r;
  IOFILES::ReadSolutionPreferences(r);
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // next read. PresTolType= 0 stands under another heading and must not replace the 2 in the
  // record.
  std::ofstream(GLOBAL::SettingsFilePath) << "[Other]\r\nPresTolType= 0\r\n";
  IOFILES::ReadSolutionPreferences(r);
  EXPECT_EQ(r.PresTolType, before.PresTolType);
}

TEST(TimeSimulationLines, RoundTripAndTimesInSeconds) {
  TransientControlData r;
  r.StartTime = 2.0f;
  r.StopTime = -1.0f;
  r.TimeStep = 0.5f;
  r.TimeUnits = "hours";
  r.TimeStepUnits = "minutes";
  r.TotalSteps = 30;
  r.DifferenceMethod = 1;
  r.Frequency = 4;
  const std::string lines = IOFILES::WriteTransientPreferences(r);
  EXPECT_NE(lines.find("Stop Time= -1\r\n"), std::string::npos);
  EXPECT_NE(lines.find("TimeStepUnits= minutes\r\n"), std::string::npos);

  TransientControlData back;
  LoadLines("[TRANSIENT]", lines);
  // Starts non-empty so that the check for "" proves the reader clears the message itself.
  std::string message = "x";
  IOFILES::TransientPreferencesData(back, message);
  EXPECT_EQ(message, "");
  EXPECT_FLOAT_EQ(back.StopTime, -1.0f);
  EXPECT_EQ(back.TimeStepUnits, "minutes");
  EXPECT_EQ(back.DifferenceMethod, 1);
  EXPECT_EQ(back.TotalSteps, 30);
  EXPECT_EQ(back.Frequency, 4);
  // Start and stop use TimeUnits, the step its own units: 2 hours * 3600 = 7200, -1 hour * 3600 =
  // -3600, 0.5 minutes * 60 = 30. The negative stop time is scaled like the others.
  EXPECT_FLOAT_EQ(back.StartTimeSec, 7200.0f);
  EXPECT_FLOAT_EQ(back.StopTimeSec, -3600.0f);
  EXPECT_FLOAT_EQ(back.TimeStepSec, 30.0f);

  // Without "TimeStepUnits" the step units stay and the step in seconds is still recomputed.
  back.TimeStepUnits = "seconds";
  LoadLines("[TRANSIENT]", "Time Step= 3\r\nTimeUnits= minutes\r\n");
  IOFILES::TransientPreferencesData(back, message);
  EXPECT_EQ(back.TimeStepUnits, "seconds");
  EXPECT_FLOAT_EQ(back.TimeStepSec, 3.0f);
  // The start time is not in these lines, so its 2 stays, but the new TimeUnits apply to it: 2
  // minutes * 60 = 120.
  EXPECT_FLOAT_EQ(back.StartTimeSec, 120.0f);
}

}  // namespace
