// The search control record's defaults and its two stored forms: the goal-seek section of the
// settings file and the optimization preferences line; and the pipe line of the model data
// display section.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "tests/support/MessageCapture.h"

namespace {

namespace fs = std::filesystem;
using Optimization::OptControlData;

// The line a record with the default tables gives, worked out from the table of defaults.
const std::string kDefaultOptLine =
    "0,1,24,12,100,3,50,3,-0.03,0.003,0.0001,0.001,0.001,0.0001,0.01,5,10,1,1,1,1000,0,0,0,1,0,0,0,"
    "3,100,100,123,10,2,0.95,0.003,0.1,1000000,0.001,0";

class SearchControlPreferences : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("rurevuv-scp-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    GLOBAL::SettingsFilePath = (folder / "Rurevuv7.ini").string();
    testsupport::g_messages.clear();
    COMMON::SetMessageBoxHandler(testsupport::Record);
    COMMON::SetBeepHandler(testsupport::Silent);
    Optimization::InitOptimizationControl(Optimization::VrkSearchControl, false, true);
    Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
  }
  void TearDown() override {
    fs::remove_all(folder);
    GLOBAL::SettingsFilePath.clear();
    Optimization::VrkSearchControl = OptControlData{};
    Optimization::OptControl = OptControlData{};
  }
  void WriteSettings(const std::string& text) {
    std::ofstream out(GLOBAL::SettingsFilePath, std::ios::binary);
    out << text;
  }
  static double Entry(const OptControlData& r, std::size_t i) { return r.GradientInfo[i].Value; }
  fs::path folder;
};

TEST_F(SearchControlPreferences, DefaultsAndTheGoalSeekVariant) {
  std::ostringstream line;
  DIALOG::WriteOptimizationControlDefaults(line);
  EXPECT_EQ(line.str(), kDefaultOptLine + "\r\n");

  const OptControlData& vrk = Optimization::VrkSearchControl;
  EXPECT_EQ(Entry(vrk, 7), 1e-6);
  EXPECT_EQ(Entry(vrk, 8), 1e-5);
  EXPECT_EQ(Entry(vrk, 20), -1.0);
  EXPECT_EQ(Entry(vrk, 9), 0.001);
  EXPECT_EQ(vrk.GradientInfo[1].Name, "Maximum Iterations");
  EXPECT_EQ(vrk.GeneticInfo[12].ParamKind, 2);

  // Keeping the run settings keeps level, direction, objective and dependent design only.
  OptControlData r = Optimization::OptControl;
  r.OptimizationLevel = 5;
  r.MinMaxFlag = 1;
  r.ObjectiveCategory = 11;
  r.DependentDesign = true;
  r.Method = 7;
  r.GeneralStrategy = 1;
  r.GradientInfo[1].Value = 5;
  Optimization::InitOptimizationControl(r, true, false);
  EXPECT_EQ(r.OptimizationLevel, 5);
  EXPECT_EQ(r.MinMaxFlag, 1);
  EXPECT_EQ(r.ObjectiveCategory, 11);
  EXPECT_TRUE(r.DependentDesign);
  EXPECT_EQ(r.Method, 1);
  EXPECT_EQ(r.GeneralStrategy, 0);
  EXPECT_EQ(Entry(r, 1), 100.0);
  Optimization::InitOptimizationControl(r, false, false);
  EXPECT_EQ(r.OptimizationLevel, 0);
  EXPECT_FALSE(r.DependentDesign);
}

TEST_F(SearchControlPreferences, OptimizationLineRoundTripsAndDamagedLinesChangeNothing) {
  OptControlData& r = Optimization::OptControl;
  r.GeneralStrategy = 1;
  r.Method = 6;
  r.GradientInfo[3].Value = 0.125;
  r.GeneticInfo[12].Value = 3;
  std::stringstream file;
  file << "Product 7.0 Optimization Preferences\r\n[Optimization Preferences]\r\n";
  DIALOG::WriteOptimizationControlDefaults(file);
  OptControlData back;
  Optimization::InitOptimizationControl(back, false, false);
  ASSERT_TRUE(Optimization::ReadOptimizationPreferences(back, file));
  EXPECT_EQ(back.GeneralStrategy, 1);
  EXPECT_EQ(back.Method, 6);
  EXPECT_EQ(Entry(back, 3), 0.125);
  EXPECT_EQ(back.GeneticInfo[12].Value, 3.0);

  // A genetic table of one entry gives 4 + n + 1 fields.
  OptControlData one = r;
  one.NumGeneticInfo = 1;
  const std::string oneLine = Optimization::OptimizationPreferencesLine(one);
  EXPECT_EQ(std::count(oneLine.begin(), oneLine.end(), ','), 4 + 24 + 1 - 1);

  struct Case {
    const char* text;
  } cases[] = {
      {"Product\r\n"},                                    // no heading
      {"[Optimization Preferences]\r\n"},                 // heading without its line
      {"[Optimization Preferences]\r\n1,5,25,12\r\n"},    // more entries than the table holds
      {"[Optimization Preferences]\r\n1,5,-1,0\r\n"},     // negative count
      {"[Optimization Preferences]\r\n1,5,0,999\r\n"},    // genetic count beyond the table
      {"[Optimization Preferences]\r\n1,5,2,0,7,x\r\n"},  // a value that is no number
      {"[Optimization Preferences]\r\n1,5,3,0,7,8\r\n"},  // fewer values than announced
  };
  for (const Case& c : cases) {
    OptControlData kept;
    Optimization::InitOptimizationControl(kept, false, false);
    std::istringstream in(c.text);
    EXPECT_FALSE(Optimization::ReadOptimizationPreferences(kept, in)) << c.text;
    EXPECT_EQ(Optimization::OptimizationPreferencesLine(kept), kDefaultOptLine) << c.text;
  }
}

TEST_F(SearchControlPreferences, VrkSectionRoundTripsThroughTheSettingsFile) {
  std::ostringstream lines;
  IOFILES::WriteVRKPreferences(lines);
  const std::string text = lines.str();
  EXPECT_EQ(text.rfind("VRK Data1=100\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nVRK Data20=-1\r\nVRK Data21=1\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nVRK Data24=0\r\n"), std::string::npos);
  EXPECT_EQ(text.find("VRK Data25"), std::string::npos);

  WriteSettings("[Other]\r\nA= 1\r\n");
  Optimization::VrkSearchControl.GradientInfo[9].Value = 0.0025;
  Optimization::VrkSearchControl.GradientInfo[1].Value = 40;
  ASSERT_TRUE(IOFILES::UpdateIniVRKPreferences());
  OptControlData back;
  Optimization::InitOptimizationControl(back, true, true);
  IOFILES::ReadVRKPreferences(back);
  EXPECT_EQ(Entry(back, 9), 0.0025);
  EXPECT_EQ(Entry(back, 1), 40.0);
  EXPECT_EQ(Entry(back, 20), -1.0);
  EXPECT_TRUE(testsupport::g_messages.empty());
}

TEST_F(SearchControlPreferences, VrkReaderKeepsWhatItCannotRead) {
  struct Case {
    const char* settings;
    double entry2, entry3, entry4;
  } cases[] = {
      // only entry 3 present: the others stay
      {"[VRK Preferences]\r\nVRK Data3=77\r\n", 3, 77, 3},
      // a value that is no number stops the reading there; earlier entries keep theirs
      {"[vrk preferences]\r\nVRK Data2=9\r\nVRK Data3=abc\r\nVRK Data4=8\r\n", 9, 50, 3},
      // no section at all: nothing changes and no box
      {"[Other]\r\nVRK Data3=5\r\n", 3, 50, 3},
      // an entry number beyond the table is never looked up
      {"[VRK Preferences]\r\nVRK Data99999=5\r\nVRK Data0=5\r\n", 3, 50, 3},
  };
  for (const Case& c : cases) {
    WriteSettings(c.settings);
    OptControlData r;
    Optimization::InitOptimizationControl(r, true, true);
    IOFILES::ReadVRKPreferences(r);
    EXPECT_EQ(Entry(r, 2), c.entry2) << c.settings;
    EXPECT_EQ(Entry(r, 3), c.entry3) << c.settings;
    EXPECT_EQ(Entry(r, 4), c.entry4) << c.settings;
    EXPECT_EQ(Entry(r, 1), 100.0) << c.settings;
  }
  EXPECT_TRUE(testsupport::g_messages.empty());

  // A settings file that cannot be read: the warning, and the goal-seek defaults.
  fs::remove(GLOBAL::SettingsFilePath);
  fs::create_directories(GLOBAL::SettingsFilePath);
  OptControlData r;
  Optimization::InitOptimizationControl(r, true, true);
  r.GradientInfo[3].Value = 1;
  r.OptimizationLevel = 4;
  IOFILES::ReadVRKPreferences(r);
  ASSERT_EQ(testsupport::g_messages.size(), 1u);
  EXPECT_NE(testsupport::g_messages[0].find(" custom VRK preferences. "), std::string::npos);
  EXPECT_EQ(Entry(r, 3), 50.0);
  EXPECT_EQ(Entry(r, 7), 1e-6);
  EXPECT_EQ(r.OptimizationLevel, 4);
}

TEST_F(SearchControlPreferences, PipeParametersOfTheModelDataSection) {
  auto savedPipe = std::move(GLOBAL::TemplatePipe);
  GLOBAL::TemplatePipe = std::make_unique<CPipe>();
  COMPDATA::LoadMDDefaults();
  CPipe& pipe = *GLOBAL::TemplatePipe;
  pipe.ClearAllMDParams();
  for (std::int16_t id : {7, 4, 13}) pipe.SetMDParam(id, true);
  WriteSettings("[Other]\r\nA= 1\r\n");
  ASSERT_TRUE(IOFILES::UpdateIniModelDataPreferences());
  {
    std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_NE(all.str().find("[MODEL DATA PREFERENCES]\r\nPipe Parameters= 3,7,4,13\r\n"), std::string::npos)
        << all.str();
  }
  IOFILES::LoadUserModelDataPreferences(0);
  EXPECT_EQ(pipe.BuildMDParams(), "3,7,4,13");
  EXPECT_TRUE(testsupport::g_messages.empty());

  struct Case {
    const char* value;
    const char* list;
  } cases[] = {
      {"0", "0"},              // count 0 clears the selection
      {"3,5,6", "2,5,6"},      // a count beyond the fields ends the list
      {"x,5", "3,7,4,13"},     // no count: the selection stays
      {"-4,5", "3,7,4,13"},    // a negative count: the selection stays
  };
  for (const Case& c : cases) {
    pipe.ClearAllMDParams();
    for (std::int16_t id : {7, 4, 13}) pipe.SetMDParam(id, true);
    WriteSettings(std::string("[MODEL DATA PREFERENCES]\r\nPipe Parameters= ") + c.value + "\r\n");
    READMOD::KeywordFile file;
    ASSERT_TRUE(file.Open(GLOBAL::SettingsFilePath));
    ASSERT_GT(READMOD::LoadSection(file, "[MODEL DATA PREFERENCES]"), 0);
    std::string text;
    IOFILES::ReadModelDataPreferences(0, text);
    EXPECT_EQ(pipe.BuildMDParams(), c.list) << c.value;
  }

  // No section in the settings file: the defaults, quietly.
  WriteSettings("[Other]\r\nA= 1\r\n");
  IOFILES::LoadUserModelDataPreferences(0);
  EXPECT_EQ(pipe.BuildMDParams(), "13,1,10,7,9,11,13,28,40,8,4,5,6,3");
  EXPECT_TRUE(testsupport::g_messages.empty());
  GLOBAL::TemplatePipe = std::move(savedPipe);
  COMPDATA::LoadMDDefaults();
}

}  // namespace
