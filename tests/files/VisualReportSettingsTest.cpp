// The visual report settings lines: written, read back, merged over a parent's show options,
// and the reader's handling of damaged lists and counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "model/VisualReportSettings.h"
#include "output/OUTPUT.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own settings file and resets the two program-wide stores these tests change:
// the output parameter tables and GRAPHICS::VisualReportPrefs.
class VisualReportSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    path = fs::temp_directory_path() /
           ("rurevuv-vr-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
    // Repeated in TearDown because one test changes DisplayStatus in the parameter tables, and
    // that decides which ids the reader accepts.
    OUTPUT::InitOutputParams();
    GRAPHICS::InitVisualReportSettings(GRAPHICS::VisualReportPrefs);
  }
  void TearDown() override {
    fs::remove(path);
    OUTPUT::InitOutputParams();
    GRAPHICS::VisualReportPrefs = VisualReportPrefsData{};
  }
  // Loads the lines as a section and reads them into record.
  bool Read(const std::string& lines, VisualReportPrefsData& record, std::string& message,
            const std::string& fallback = "") {
    {
      // The inner block closes the stream, so the lines are on disk before the file is opened for
      // reading. Binary mode leaves the line ends as the caller wrote them.
      std::ofstream out(path, std::ios::binary);
      out << "[VISUAL PREFERENCES]\r\n" << lines;
    }
    READMOD::KeywordFile file;
    EXPECT_TRUE(file.Open(path.string()));
    READMOD::LoadSection(file, "[VISUAL PREFERENCES]");
    // The reader works on the section loaded last, so LoadSection must come right before it. The
    // fallback is the parent's show options line; empty means there is no parent.
    return IOFILES::VisualReportSettingsData(0, record, fallback, message);
  }
  static VisualReportPrefsData Defaults() {
    VisualReportPrefsData r;
    GRAPHICS::InitVisualReportSettings(r);
    return r;
  }
  fs::path path;
};

TEST_F(VisualReportSettings, WrittenLinesReadBackIntoAnEqualRecord) {
  // The writer takes no record and writes the program-wide one, so the test fills that.
  VisualReportPrefsData& w = GRAPHICS::VisualReportPrefs;
  w.ShowTime = -1;
  w.ShowGrid = -1;
  w.ReservedOption2 = -1;
  w.NumDigits = 4;
  w.TextFontName = "Courier New";
  w.TitleFontSize = 14.5f;
  w.LegendFontBold = -1;
  w.ColorMapOptions = 13;
  // The count must be set before SizeColorMaps, which makes room for the bands by it. Bands are
  // then filled from 1 to 5, with index 0 unused.
  w.NumColorMaps[0] = 5;
  w.SizeColorMaps();
  for (std::size_t i = 1; i <= 5; ++i) {
    // The values run from 1.5 to 7.5 in steps of 1.5, the operations from 0 to 4 and the colours
    // from 65281 to 65285, so that a band read into the wrong place shows. All the values are
    // exact in binary, which allows the plain equality checks below.
    w.ColorMapValue[0][i] = 1.5f * static_cast<float>(i);
    w.ColorMapOperation[0][i] = static_cast<std::int16_t>(i - 1);
    w.ColorMapColor[0][i] = 65280 + static_cast<std::int32_t>(i);
  }
  w.ColorMapParam[0] = 7;
  w.ColorMapUnits[0] = "feet/sec";
  w.ColorMapAbsolute[0] = -1;
  // The first index of the parameter lists separates input, 0, from output, 1: VRPipeInput fills
  // PipeParams[0] and VRPipeOutput fills PipeParams[1].
  w.ParamFilter = {0, 1};
  w.NumPipeParams[1] = 2;
  w.PipeParams[1][1] = 3;
  w.PipeParams[1][2] = 9;
  w.PipeParamUnits[1][1] = "psia";
  w.PipeParamUnits[1][2] = "feet";
  w.NumJctParams[1] = 1;
  w.JctParams[1][1] = 4;
  w.JctParamUnits[1][1] = "lbm/sec";
  w.NumPipeParams[0] = 1;
  w.PipeParams[0][1] = 12;
  std::ostringstream lines;
  DIALOG::WriteVisualReportPreferences(lines);
  const std::string text = lines.str();
  EXPECT_EQ(text.rfind("VRShowOptions= 0,0,0,0,-1,-1,0,0,-1,-1,-1,0,-1,-1,-1\r\nAutoRefresh= -1\r\n", 0), 0u) << text;
  // Each list starts with its length: "2,3,9" is two ids, 3 and 9, and the units line repeats the
  // count so that both can be matched item by item.
  EXPECT_NE(text.find("\r\nVRPipeOutput= 2,3,9 \r\nVRPipeOutputUnits= 2,psia,feet \r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nVRColorMapParam0= 7, feet/sec\r\n"), std::string::npos) << text;
  // A map without bands writes only its count; VROutputFilter follows at once, with no value,
  // operation or colour lines for map 1.
  EXPECT_NE(text.find("\r\nVRNumColorMaps1= 0\r\nVROutputFilter= 1\r\n"), std::string::npos) << text;

  // Map 0 with five bands and map 1 with none: all five of map 0 survive.
  VisualReportPrefsData back = Defaults();
  std::string message;
  ASSERT_TRUE(Read(text, back, message)) << message;
  EXPECT_EQ(message, "");
  EXPECT_EQ(back.ShowTime, -1);
  EXPECT_EQ(back.ReservedOption2, -1);
  EXPECT_EQ(back.NumDigits, 4);
  EXPECT_EQ(back.TextFontName, "Courier New");
  EXPECT_EQ(back.TitleFontSize, 14.5f);
  EXPECT_EQ(back.LegendFontBold, -1);
  EXPECT_EQ(back.ColorMapOptions, 13);
  // Fatal, since the loop below indexes five bands. Map 1 is read after map 0 with a count of 0,
  // and resizing for it must not cut map 0 short.
  ASSERT_EQ(back.NumColorMaps[0], 5);
  EXPECT_EQ(back.NumColorMaps[1], 0);
  for (std::size_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(back.ColorMapValue[0][i], w.ColorMapValue[0][i]);
    EXPECT_EQ(back.ColorMapOperation[0][i], w.ColorMapOperation[0][i]);
    EXPECT_EQ(back.ColorMapColor[0][i], w.ColorMapColor[0][i]);
  }
  EXPECT_EQ(back.ColorMapParam[0], 7);
  EXPECT_EQ(back.ColorMapUnits[0], "feet/sec");
  EXPECT_EQ(back.ColorMapAbsolute[0], -1);
  EXPECT_EQ(back.ParamFilter, w.ParamFilter);
  EXPECT_EQ(back.NumPipeParams[1], 2);
  EXPECT_EQ(back.PipeParamUnits[1][2], "feet");
  EXPECT_EQ(back.JctParams[1][1], 4);
  EXPECT_EQ(back.JctParamUnits[1][1], "lbm/sec");
  EXPECT_EQ(back.PipeParams[0][1], 12);
}

TEST_F(VisualReportSettings, ShowOptionsOverAParent) {
  // In the second case the stored line has eleven fields, with positions 5 and 6 empty. Those two
  // come from the parent, as do positions 12 to 15, which the stored line lacks; the -1 at 13 and
  // 15 turn on the grid and the time. Position 8 is stored as 0, so the parent's -1 there is not
  // used.
  struct Case {
    const char* stored;
    const char* fallback;
    std::int16_t showTitle, showLegendUnits, showGrid, showTime;
  } cases[] = {
      // eleven fields set positions 5 to 11 and leave the last four flags
      {"0,0,0,0,0,-1,0,-1,0,0,0", "", 0, -1, 0, 0},
      // empty stored fields come from the parent, all fifteen of them
      {"0,0,0,0,,,0,0,0,0,0,0", "0,0,0,0,0,0,0,-1,0,0,0,0,-1,0,-1", 0, 0, -1, -1},
      {"0,0,0,0,0", "", 0, 0, 0, 0},  // positions 6 to 11 beyond the values read become 0
  };
  for (const Case& c : cases) {
    VisualReportPrefsData r = Defaults();
    // Both flags are cleared first, so a -1 afterwards can come only from the parent's line, and a
    // 0 without a parent shows that the reader left them alone.
    r.ShowGrid = 0;
    r.ShowTime = 0;
    std::string message;
    ASSERT_TRUE(Read(std::string("VRShowOptions= ") + c.stored + "\r\n", r, message, c.fallback)) << message;
    EXPECT_EQ(r.ShowTitle, c.showTitle) << c.stored;
    EXPECT_EQ(r.ShowLegendUnits, c.showLegendUnits) << c.stored;
    EXPECT_EQ(r.ShowGrid, c.showGrid) << c.stored;
    EXPECT_EQ(r.ShowTime, c.showTime) << c.stored;
  }
}

TEST_F(VisualReportSettings, ParameterListsDropIdsNotOffered) {
  // A DisplayStatus of 0 marks a parameter as offered, and -1 takes it out: pipe ids 4 and 6 stay
  // below, while junction id 5 is dropped.
  for (int id : {1, 4, 6}) COMPDATA::PipeOutputParams[static_cast<std::size_t>(id)].DisplayStatus = 0;
  for (int id : {2, 7}) COMPDATA::JctOutputParams[static_cast<std::size_t>(id)].DisplayStatus = 0;
  COMPDATA::JctOutputParams[5].DisplayStatus = -1;
  VisualReportPrefsData r = Defaults();
  std::string message;
  // An id and its unit are dropped together. Of the pipe ids 4, 999 and 6 the middle one goes with
  // its "x", so 6 keeps "feet". Of the junction ids 5, 2 and 7 the first goes with "a", which
  // leaves 2 with "b" and 7 with "c". Without that pairing the units would slide to the wrong
  // parameter.
  ASSERT_TRUE(Read("VRPipeOutput= 3,4,999,6 \r\nVRPipeOutputUnits= 3,psia,x,feet \r\n"
                   "VRJctOutput= 3,5,2,7 \r\nVRJctOutputUnits= 3,a,b,c \r\n"
                   "VRPipeInput= 2,1,0 \r\nVRJctInput= 1,64 \r\n",
                   r, message))
      << message;
  ASSERT_EQ(r.NumPipeParams[1], 2);
  EXPECT_EQ(r.PipeParams[1][1], 4);
  EXPECT_EQ(r.PipeParamUnits[1][1], "psia");
  EXPECT_EQ(r.PipeParams[1][2], 6);
  EXPECT_EQ(r.PipeParamUnits[1][2], "feet");
  ASSERT_EQ(r.NumJctParams[1], 2);
  EXPECT_EQ(r.JctParams[1][1], 2);
  EXPECT_EQ(r.JctParamUnits[1][1], "b");
  EXPECT_EQ(r.JctParamUnits[1][2], "c");
  EXPECT_EQ(r.NumPipeParams[0], 1);
  // 64 is the only id in that list and is not accepted, so the list ends up empty; the read as a
  // whole still succeeds.
  EXPECT_EQ(r.NumJctParams[0], 0);

  // A units line that is missing or short gives "None".
  ASSERT_TRUE(Read("VRPipeOutput= 2,4,6 \r\nVRPipeOutputUnits= 2,psia \r\n", r, message)) << message;
  // The units line announces two units and has one. The whole line is then given up, so even the
  // first parameter loses "psia" instead of keeping a half-matched list.
  EXPECT_EQ(r.PipeParamUnits[1][1], "None");
  EXPECT_EQ(r.PipeParamUnits[1][2], "None");
}

TEST_F(VisualReportSettings, DamagedLinesStopTheReadWithTheirStep) {
  // A count that is out of range, 30000 or -3 bands or 200 parameters, gives a "Parsing" message.
  // A believable count with too few items after it, such as 3 followed by one id, gives "Not
  // enough data". The wording and spacing of the messages are compared exactly.
  struct Case {
    const char* lines;
    const char* message;
  } cases[] = {
      {"VRShowOptions= 0,0,0,0,x\r\n", "Parsing Visual Report Show Options"},
      {"VRNumColorMaps1= 2\r\nVRColorMapParam1= 7, psia\r\nVRColorMapValue1= 1.5\r\n",
       "Not enough data for Visual Report Color Map Values 1"},
      {"VRNumColorMaps0= 1\r\nVRColorMapOperation0= <\r\n", "Parsing Visual Report Color Map Operators0"},
      {"VRNumColorMaps0= 1\r\nVRColorMapColor0= red\r\n", "Parsing Visual Report Color Map Colors 0"},
      {"VRNumColorMaps0= 1\r\nVRColorMapParam0= abc\r\n", "Can't determine value and units for VRColorMapParam0"},
      {"VRNumColorMaps0= 30000\r\n", "Parsing Visual Report Color Map Values 0"},
      {"VRNumColorMaps0= -3\r\n", "Parsing Visual Report Color Map Values 0"},
      {"VRPipeOutput= 3,4 \r\n", "Not enough data for Visual Report Pipe Output Data Order"},
      {"VRPipeOutput= 200,4 \r\n", "Parsing Visual Report Pipe Output Data Order"},
      {"VRJctInput= 1,z \r\n", "Parsing Visual Report Junction Output Data Order"},
      {"VRTitleLocation= 5\r\n", "Can't determine x and y values for Visual Report Title Location"},
      {"VRLegendLocation= ,5\r\n", "Can't determine x and y values for Visual Report Legend Location"},
  };
  for (const Case& c : cases) {
    // A fresh record and message for each case, so that nothing from an earlier failed read can
    // satisfy the checks.
    VisualReportPrefsData r = Defaults();
    std::string message;
    EXPECT_FALSE(Read(c.lines, r, message)) << c.lines;
    EXPECT_EQ(message, c.message) << c.lines;
  }

  // A colour map count of 0 skips that map's other keys; locations are read as two numbers.
  VisualReportPrefsData r = Defaults();
  std::string message;
  // "junk" would stop the read if it were parsed, so success proves that the count of 0 skips the
  // key. No legend location is given, so LegendX keeps its default of -1.
  ASSERT_TRUE(Read("VRNumColorMaps0= 0\r\nVRColorMapValue0= junk\r\nVRTitleLocation= 120.5,40\r\n", r, message));
  EXPECT_EQ(r.TitleX, 120.5f);
  EXPECT_EQ(r.TitleY, 40.0f);
  EXPECT_EQ(r.LegendX, -1.0f);
}

}  // namespace
