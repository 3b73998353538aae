// Damaged copies of a shipped example opened with File > Open: a file the reader cannot take
// whole is named with what is wrong in it, a new untitled model follows (never an empty model
// that looks opened), and neither the damaged file nor the model opened before is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "tests/support/RunningProgramFixture.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const fs::path& GravityExample() {
  static const fs::path file = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" /
                               "Gravity Fed Network.qrl";
  return file;
}

// The text with the first occurrence of `from` after `after` replaced by `to`; empty when either
// is missing (the test then fails on the example having changed).
std::string ReplaceAfter(const std::string& text, const std::string& after, const std::string& from,
                         const std::string& to) {
  const std::size_t start = text.find(after);
  if (start == std::string::npos) return std::string();
  const std::size_t at = text.find(from, start);
  if (at == std::string::npos) return std::string();
  return text.substr(0, at) + to + text.substr(at + from.size());
}

// The lines from the heading up to the next blank line or heading taken out.
std::string WithoutSection(const std::string& text, const std::string& heading) {
  const std::size_t start = text.find(heading);
  if (start == std::string::npos) return std::string();
  std::size_t end = text.find("\r\n[", start + heading.size());
  if (end == std::string::npos) return std::string();
  return text.substr(0, start) + text.substr(end + 2);
}

// A line of garbage bytes of about the length given: control characters, letters and bytes that
// are no text.
std::string Garbage(std::size_t length) {
  std::string text;
  while (text.size() < length) text += "\x01garbage\xff";
  return text;
}

class DamagedModelFile : public RunningProgramFixture {
 protected:
  DamagedModelFile() : RunningProgramFixture("damaged") {}

  void Open(const fs::path& file) {
    main->Dispatch(1001);
    h.onFileDialog(ui::OpenDialog).returns(file.string());
    main->Dispatch(1002);
  }
};

TEST_F(DamagedModelFile, IsNamedWithWhatIsWrongAndOpensNothing) {
  const std::string sound = FileText(GravityExample());
  ASSERT_FALSE(sound.empty());
  const std::string pipe2 = "\r\n2,Pipe,feet,None,0,1,1500,";
  const std::string jct3 = "\r\n2,3,11,2,Town Tank,";
  const struct Case {
    const char* what;
    std::string text;
    std::string reason;
  } cases[] = {
      {"no scenario manager", WithoutSection(sound, "[SCENARIO MANAGER]"),
       "Reading Scenario Manager Parameters (Can't find [SCENARIO MANAGER] heading)"},
      {"too many scenarios", ReplaceAfter(sound, "[SCENARIO MANAGER]", "Number of Scenarios= 1", "Number of Scenarios= 65536"),
       "(Number of Scenarios= 65536 is not a number of scenarios from 1 to 32000)"},
      {"no scenario", ReplaceAfter(sound, "[SCENARIO MANAGER]", "Number of Scenarios= 1", "Number of Scenarios= 0"),
       "(Number of Scenarios= 0 is not a number of scenarios from 1 to 32000)"},
      {"scenario count no number", ReplaceAfter(sound, "[SCENARIO MANAGER]", "Number of Scenarios= 1", "Number of Scenarios= x"),
       "(Number of Scenarios= x is not a number of scenarios from 1 to 32000)"},
      // A count beyond the range of 16 bits is beyond its limit; one that holds no number would
      // move every later field of the pipe.
      {"segment count beyond 16 bits", ReplaceAfter(sound, pipe2, ",0,1,1500,", ",0,99999,1500,"),
       "Pipe record refused: the number of length segments \"99999\" is beyond the limit of 32766."},
      {"segment count no number", ReplaceAfter(sound, pipe2, ",0,1,1500,", ",0,one,1500,"),
       "Pipe record refused: the number of length segments \"one\" is not a number."},
      {"duplicate pipe", ReplaceAfter(sound, pipe2, "\r\n2,Pipe,", "\r\n1,Pipe,"),
       "Reading Scenario #1 -- Pipe Data: pipe number 1 is given to two pipes, \"Pipe\" (line 1) and \"Pipe\" (line 2)"},
      {"pipe number above the windows' range", ReplaceAfter(sound, pipe2, "\r\n2,Pipe,", "\r\n30001,Pipe,"),
       "Reading Scenario #1 -- Pipe Data: pipe number \"30001\" of \"Pipe\" (line 2) is not a number from 1 to 30000"},
      {"pipe number beyond 16 bits", ReplaceAfter(sound, pipe2, "\r\n2,Pipe,", "\r\n40000,Pipe,"),
       "pipe number \"40000\" of \"Pipe\" (line 2) is not a number from 1 to 30000"},
      {"negative junction number", ReplaceAfter(sound, jct3, "\r\n2,3,", "\r\n2,-3,"),
       "Reading Scenario #1 -- Junction Data: junction number \"-3\" of \"Town Tank\" (line 3) is not a number from 1 "
       "to 30000"},
      {"duplicate junction", ReplaceAfter(sound, jct3, "\r\n2,3,", "\r\n2,2,"),
       "Reading Scenario #1 -- Junction Data: junction number 2 is given to two junctions, \"Split\" (line 2) and "
       "\"Town Tank\" (line 3)"},
      // The vertex count beyond 16 bits is named, not a field after the vertices it would move.
      {"vertex count 2^31", ReplaceAfter(sound, pipe2, ",1500,0,0,3,", ",1500,0,0,2147483648,"),
       "Pipe 2 of scenario \"Base Scenario\" cannot be read. Pipe record refused: the number of vertices "
       "\"2147483648\" is beyond the limit of 101."},
      {"vertex count no number", ReplaceAfter(sound, pipe2, ",1500,0,0,3,", ",1500,0,0,three,"),
       "Pipe record refused: the number of vertices \"three\" is not a number."},
      // Counts of the sections name their line of the file and the limit.
      {"huge pipe count", ReplaceAfter(sound, "[PIPES -- SCENARIO #1", "NumberOfPipes= 3", "NumberOfPipes= 99999"),
       "Reading Scenario #1 -- Pipe Data: \"NumberOfPipes= 99999\" (line 355) is not a number of pipes from 0 to "
       "30000"},
      {"pipe count above the numbers", ReplaceAfter(sound, "[PIPES -- SCENARIO #1", "NumberOfPipes= 3", "NumberOfPipes= 30001"),
       "\"NumberOfPipes= 30001\" (line 355) is not a number of pipes from 0 to 30000"},
      {"negative junction count",
       ReplaceAfter(sound, "[JUNCTIONS -- SCENARIO #1", "NumberOfJunctions= 4", "NumberOfJunctions= -4"),
       "Reading Scenario #1 -- Junction Data: \"NumberOfJunctions= -4\" (line 348) is not a number of junctions from 0 "
       "to 30000"},
      {"junction count 2^31",
       ReplaceAfter(sound, "[JUNCTIONS -- SCENARIO #1", "NumberOfJunctions= 4", "NumberOfJunctions= 2147483648"),
       "\"NumberOfJunctions= 2147483648\" (line 348) is not a number of junctions from 0 to 30000"},
      {"more pipes counted than given",
       ReplaceAfter(ReplaceAfter(sound, "[PIPES -- SCENARIO #1", "NumberOfPipes= 3", "NumberOfPipes= 4"), "",
                    "\r\n\r\n[ARCHIVE INFO -- SCENARIO #1", "\r\n[ARCHIVE INFO -- SCENARIO #1"),
       "\"NumberOfPipes= 4\" (line 355) gives 4 pipe lines, but line 359 after 3 of them is the heading "
       "\"[ARCHIVE INFO -- SCENARIO #1 -- Base Sce...\""},
      // A megabyte of garbage where the count should be is named by its line and a short piece.
      {"a megabyte of garbage", ReplaceAfter(sound, "[PIPES -- SCENARIO #1", "NumberOfPipes= 3", Garbage(1 << 20)),
       "Reading Scenario #1 -- Pipe Data: line 355 (\"?garbage\xff?garbage\xff?garbage\xff?garbage\xff?gar...\") "
       "is not the \"NumberOfPipes=\" line"},
      {"no pipe heading", ReplaceAfter(sound, "", "[PIPES -- SCENARIO #1", "[PIPEZ -- SCENARIO #1"),
       "Reading Scenario #1 -- Can't find [PIPES -- SCENARIO #1 -- Base Scenario] heading"},
      // A file cut in half has lost its end.
      {"cut in half", sound.substr(0, sound.size() / 2),
       "Reference Data (the file ends at line " +
           std::to_string(std::count(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(sound.size() / 2), '\n') + 1) +
           " without its [REFERENCE] heading: it was cut short)"},
  };
  // The example is open when the first damaged file is chosen.
  const fs::path opened = scratch / "Gravity Fed Network.qrl";
  fs::copy_file(GravityExample(), opened, fs::copy_options::overwrite_existing);
  Open(opened);
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.text.empty());
    const fs::path damaged = scratch / "Damaged.qrl";
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << c.text;
    h.expectMessage(ui::test::TextMatch("the read failure naming " + damaged.string() + " and " + c.reason,
                                        [&](const std::string& text) {
                                          return text.rfind("An error occurred reading file into ", 0) == 0 &&
                                                 text.find(c.reason) != std::string::npos &&
                                                 text.find(damaged.string()) != std::string::npos;
                                        }),
                    ui::MsgOK);
    Open(damaged);
    h.verifyAllConsumed();
    // A new untitled model, never the damaged file's name over an empty or thinned model.
    EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
    EXPECT_EQ(GLOBAL::NumPipes, 0);
    EXPECT_EQ(GLOBAL::NumJcts, 0);
    EXPECT_TRUE(GLOBAL::DataSaved);
    EXPECT_EQ(FileText(damaged), c.text);
    EXPECT_EQ(FileText(opened), sound);
  }
  // The sound copy still opens whole, every pipe with the length it was given.
  Open(opened);
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  EXPECT_FLOAT_EQ(GLOBAL::PipeList[2]->LengthTotal(), 1500.0f);
}

// A pipe field that holds no number, or a size no pipe can have, is read as 0 and named in the
// information window; the model opens whole.
TEST_F(DamagedModelFile, APipeFieldWithoutANumberIsReadAsZeroAndNamed) {
  const std::string sound = FileText(GravityExample());
  ASSERT_FALSE(sound.empty());
  const std::string pipe2 = "\r\n2,Pipe,feet,None,0,1,1500,";
  const std::string lead = "Pipe 2 of scenario \"Base Scenario\", ";
  const struct Case {
    const char* what;
    std::string text;
    std::string line;
    float length;  // pipe 2's length as read
  } cases[] = {
      {"length nan", ReplaceAfter(sound, pipe2, ",1500,", ",nan,"), lead + "field 7: \"nan\" is not a number", 0.0f},
      {"length inf", ReplaceAfter(sound, pipe2, ",1500,", ",inf,"), lead + "field 7: \"inf\" is not a number", 0.0f},
      {"length 1e999", ReplaceAfter(sound, pipe2, ",1500,", ",1e999,"), lead + "field 7: \"1e999\" is out of range", 0.0f},
      {"length negative", ReplaceAfter(sound, pipe2, ",1500,", ",-2000,"), lead + "field 7: \"-2000\" is negative", 0.0f},
      {"segment elevation", ReplaceAfter(sound, pipe2, ",1500,0,", ",1500,nan,"),
       lead + "field 8: \"nan\" is not a number", 1500.0f},
      {"inner diameter", ReplaceAfter(sound, pipe2, ",2,3,4,inches,", ",2,3,-4,inches,"),
       lead + "field 25: \"-4\" is negative", 1500.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.text.empty());
    const fs::path damaged = scratch / "Damaged.qrl";
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << c.text;
    std::vector<std::string> lines;
    h.onModal<InfoForm>([&](InfoForm& form, ui::test::User& user) {
      EXPECT_EQ(form.caption(), "Pipe Data Read As Zero");
      for (int i = 0; i < form.LST_Info.listCount(); ++i) lines.push_back(form.LST_Info.list(i));
      user.click(form.BTN_Close);
    });
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    Open(damaged);
    h.verifyAllConsumed();
    EXPECT_EQ(GLOBAL::ModelFileName, "Damaged.qrl");
    EXPECT_EQ(GLOBAL::NumPipes, 3);
    EXPECT_EQ(GLOBAL::NumJcts, 4);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.line);
    if (GLOBAL::NumPipes >= 2) {
      EXPECT_FLOAT_EQ(GLOBAL::PipeList[2]->LengthTotal(), c.length);
    }
  }
}

// A settings section whose heading cannot be read is named as the other sections are: the model
// opens, its scenario on the default settings, and the user knows that a save would write them.
TEST_F(DamagedModelFile, ASettingsSectionThatCannotBeReadIsNamed) {
  const std::string sound = FileText(GravityExample());
  ASSERT_FALSE(sound.empty());
  const struct Case {
    const char* what;
    std::string text;
    std::string reason;
  } cases[] = {
      {"a bad byte in the heading", ReplaceAfter(sound, "", "\r\n[SETTINGS]\r\n", "\r\n[SETT\xffNGS]\r\n"),
       "Reading Scenario #1 -- The heading of a section of the scenario cannot be read, and the section was not "
       "read: line 206 (\"[SETT\xffNGS]\")."},
      {"the heading's bracket lost", ReplaceAfter(sound, "", "\r\n[SETTINGS]\r\n", "\r\n{SETTINGS]\r\n"),
       "Reading Scenario #1 -- Can't find [SETTINGS] heading."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.text.empty());
    const fs::path damaged = scratch / "Damaged.qrl";
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << c.text;
    h.expectMessage(ui::test::TextMatch("the section named: " + c.reason,
                                        [&](const std::string& text) {
                                          return text.rfind("An error occurred reading file into ", 0) == 0 &&
                                                 text.find(c.reason) != std::string::npos &&
                                                 text.find("defaults.") != std::string::npos;
                                        }),
                    ui::MsgOK);
    Open(damaged);
    h.verifyAllConsumed();
    EXPECT_EQ(GLOBAL::ModelFileName, "Damaged.qrl");
    EXPECT_EQ(GLOBAL::NumPipes, 3);
    EXPECT_EQ(GLOBAL::NumJcts, 4);
    EXPECT_EQ(FileText(damaged), c.text);
  }
  // The sound file opens without a word.
  const fs::path opened = scratch / "Gravity Fed Network.qrl";
  fs::copy_file(GravityExample(), opened, fs::copy_options::overwrite_existing);
  Open(opened);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::NumPipes, 3);
}

// A folder chosen as the model is named as a folder, and a new untitled model follows.
TEST_F(DamagedModelFile, AFolderChosenAsTheModelIsNamedAsAFolder) {
  const fs::path folder = scratch / "Folder.qrl";
  fs::create_directories(folder);
  h.expectMessage(ui::test::TextMatch("the folder named",
                                      [&](const std::string& text) {
                                        return text.rfind("An error occurred reading file into ", 0) == 0 &&
                                               text.find(folder.string() + " is a folder, not a file.") !=
                                                   std::string::npos;
                                      }),
                  ui::MsgOK);
  Open(folder);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
  EXPECT_TRUE(fs::is_directory(folder));
}

// A junction field that cannot be read keeps its default and is named; the model opens whole and
// saves the junction with the defaults.
TEST_F(DamagedModelFile, JunctionFieldsThatCannotBeReadKeepTheirDefaultsAndAreNamed) {
  const std::string sound = FileText(GravityExample());
  const std::string jct3 = "\r\n2,3,11,2,Town Tank,";
  std::string text = ReplaceAfter(sound, jct3, ",-1,0,0,1E+31,feet,", ",-1,0,1e999,1E+31,feet,");
  text = ReplaceAfter(text, jct3, ",feet,0,0,0,0,None,1,", ",feet,0,0,0,0,None,abc,");
  ASSERT_FALSE(text.empty());
  const fs::path damaged = scratch / "Damaged.qrl";
  std::ofstream(damaged, std::ios::binary | std::ios::trunc) << text;
  std::vector<std::string> lines;
  h.onModal<InfoForm>([&](InfoForm& form, ui::test::User& user) {
    EXPECT_NE(form.LBL_Header.caption().find("given their default values"), std::string::npos);
    for (int i = 0; i < form.LST_Info.listCount(); ++i) lines.push_back(form.LST_Info.list(i));
    user.click(form.BTN_Close);
  });
  Open(damaged);
  h.verifyAllConsumed();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Junction 3 of scenario \"Base Scenario\", field 15 (Elevation): \"1e999\" is out of range");
  EXPECT_EQ(lines[1], "Junction 3 of scenario \"Base Scenario\", field 23 (DesignFactor): \"abc\" is not a number");
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  const CJctCommon* tank = nullptr;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (GLOBAL::JctList[static_cast<std::size_t>(i)]->Number() == 3) tank = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
  ASSERT_NE(tank, nullptr);
  EXPECT_EQ(tank->Name(), "Town Tank");
  EXPECT_FLOAT_EQ(tank->DesignFactor, 1.0f);
  EXPECT_EQ(tank->ReadNotes().size(), 2u);
  // Saved, the junction holds numbers again and the model opens without a word.
  main->Dispatch(1004);  // File > Save
  h.verifyAllConsumed();
  Open(damaged);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  EXPECT_EQ(FileText(damaged).find("1e999"), std::string::npos);
}

// A number field that starts with a number gives that number, as the number parsers read it:
// the model opens without a word and the junction takes the number.
TEST_F(DamagedModelFile, AJunctionFieldThatStartsWithANumberGivesThatNumber) {
  const std::string sound = FileText(GravityExample());
  const std::string jct3 = "\r\n2,3,11,2,Town Tank,";
  const std::string text = ReplaceAfter(sound, jct3, ",feet,0,0,0,0,None,1,", ",feet,0,0,0,0,None,1.25 est,");
  ASSERT_FALSE(text.empty());
  const fs::path edited = scratch / "Edited.qrl";
  std::ofstream(edited, std::ios::binary | std::ios::trunc) << text;
  Open(edited);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  const CJctCommon* tank = nullptr;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (GLOBAL::JctList[static_cast<std::size_t>(i)]->Number() == 3) tank = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
  ASSERT_NE(tank, nullptr);
  EXPECT_FLOAT_EQ(tank->DesignFactor, 1.25f);
}

// A field of a junction's type data that holds no number keeps its default and is named with the
// junction, as the main record's fields are; the model opens whole and saves numbers again.
TEST_F(DamagedModelFile, TypeDataFieldsThatCannotBeReadKeepTheirDefaultsAndAreNamed) {
  const fs::path pumped = GravityExample().parent_path() / "Pumped Loop With Valves.qrl";
  const std::string pumpLine = "\r\n17,2,11,3,Circulation Pump,";
  const std::string gravity = FileText(GravityExample());
  const struct Case {
    const char* what;
    std::string text;
    std::int16_t junction;
    std::vector<std::string> lines;
  } cases[] = {
      // The design flow and the first configuration's speed of the pump.
      {"pump fields",
       ReplaceAfter(ReplaceAfter(FileText(pumped), pumpLine, ",-999,0,0,0,None,", ",-999,0,0,abc,None,"), pumpLine,
                    ",Default,1750,", ",Default,fast,"),
       2,
       {"Junction 2 of scenario \"Base Scenario\", field 80 (Pump data): \"abc\" is not a number",
        "Junction 2 of scenario \"Base Scenario\", field 92 (Pump data): \"fast\" is not a number"}},
      // A valve's open percentage table whose group count is beyond its limit: the table and the
      // fields after it keep their defaults.
      {"valve table count",
       ReplaceAfter(FileText(pumped), "\r\n8,3,11,2,Throttle Valve,", ",None,2,0,None,None,None,0,0,0,None\r\n",
                    ",None,200,0,None,None,None,0,0,0,None\r\n"),
       3,
       {"Junction 3 of scenario \"Base Scenario\", field 144 (Valve data): the open percentage table is refused (the "
        "number of Y groups 200 is beyond the limit of 100); the rest of the record kept its defaults"}},
      // A branch whose pipe list is one short of the values its data holds for its pipes: the
      // field that moved into a number's place is named, and the pipes the list holds.
      {"branch list short of its data",
       ReplaceAfter(gravity, "\r\n1,2,11,2,Split,", "Split,3,1,-2,-3,", "Split,2,1,-2,"), 2,
       {"Junction 2 of scenario \"Base Scenario\", field 88 (Branch data): \"None\" is not a number",
        "Junction 2 of scenario \"Base Scenario\", the Branch data begins with values for each of the 2 pipes the "
        "record lists"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.text.empty());
    const fs::path damaged = scratch / "Damaged.qrl";
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << c.text;
    std::vector<std::string> lines;
    h.onModal<InfoForm>([&](InfoForm& form, ui::test::User& user) {
      EXPECT_EQ(form.caption(), "Junction Data Read With Defaults");
      for (int i = 0; i < form.LST_Info.listCount(); ++i) lines.push_back(form.LST_Info.list(i));
      user.click(form.BTN_Close);
    });
    Open(damaged);
    h.verifyAllConsumed();
    EXPECT_EQ(GLOBAL::ModelFileName, "Damaged.qrl");
    ASSERT_GE(lines.size(), c.lines.size());
    for (const std::string& line : c.lines) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    const CJctCommon* jct = nullptr;
    for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
      if (GLOBAL::JctList[static_cast<std::size_t>(i)]->Number() == c.junction) jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
    ASSERT_NE(jct, nullptr);
    if (const auto* pump = dynamic_cast<const CJctPump*>(jct->SpecificJunctionType())) {
      EXPECT_FLOAT_EQ(pump->DesignFlowHead, 0.0f);
      ASSERT_GE(pump->NumConfigs(), 1);
      EXPECT_FLOAT_EQ(pump->PumpConfig(1)->RPM, -1.0f);  // not given: the configuration's default
    }
    // Saved, the junction holds numbers again and the model opens without a word.
    main->Dispatch(1004);  // File > Save
    h.verifyAllConsumed();
    Open(damaged);
    h.verifyAllConsumed();
    EXPECT_EQ(GLOBAL::ModelFileName, "Damaged.qrl");
  }
}

// A sibling product's file whose reading fails says so in the status bar and in its message, and
// a new untitled model follows.
TEST_F(DamagedModelFile, AnOtherProductsFileThatCannotBeReadIsNamedInTheStatusBar) {
  const fs::path damaged = scratch / "Plant.mrv";
  std::ofstream(damaged, std::ios::binary | std::ios::trunc)
      << "VUD MORVO VERSION 3.0 INPUT FILE\r\n\r\n[WORKSPACE PREFERENCES]\r\n\r\n[PARAMETER PREFERENCES]\r\n\r\n"
         "[UNIT PREFERENCES]\r\n\r\n[Font Preferences]\r\n \r\n[REFERENCE]\r\n";
  const std::string failure = "An error occurred reading file into " + GLOBAL::AppTitle + ".";
  h.expectMessage(ui::test::StartsWith("You are trying to open a Morvo 3.0 file in "), ui::MsgYes);
  std::string status;
  h.expectMessage(ui::test::TextMatch("the read failure",
                                      [&](const std::string& text) {
                                        status = main->SBR_StatusBar.panel(9).text;
                                        return text == failure +
                                                           "\nReading Scenario Manager Parameters (Can't find "
                                                           "[SCENARIO MANAGER] heading)";
                                      }),
                  ui::MsgOK);
  Open(damaged);
  h.verifyAllConsumed();
  EXPECT_EQ(status, failure);
  EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
  EXPECT_EQ(GLOBAL::NumPipes, 0);
}

}  // namespace

// A whole model file that lacks only its closing reference heading opens as any other: the
// reference text never changes the model. A file that lost its end at a line break is still
// named as cut short when its reading then fails.
TEST_F(DamagedModelFile, AWholeFileWithoutItsReferenceHeadingOpens) {
  const std::string sound = FileText(GravityExample());
  const std::string heading = "[REFERENCE]\r\n";
  ASSERT_EQ(sound.rfind(heading), sound.size() - heading.size());
  const fs::path whole = scratch / "No Reference.qrl";
  const std::string text = sound.substr(0, sound.size() - heading.size());
  std::ofstream(whole, std::ios::binary | std::ios::trunc) << text;
  Open(whole);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::ModelFileName, "No Reference.qrl");
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  EXPECT_EQ(GLOBAL::NumJcts, 4);
  EXPECT_FLOAT_EQ(GLOBAL::PipeList[2]->LengthTotal(), 1500.0f);
  EXPECT_EQ(FileText(whole), text);

  // Cut right after the first pipe line: the pipe count promises lines the file no longer has.
  const std::size_t firstPipe = sound.find("\r\n", sound.find("NumberOfPipes= 3") + 2) + 2;
  const std::string cut = sound.substr(0, sound.find("\r\n", firstPipe) + 2);
  const fs::path damaged = scratch / "Cut.qrl";
  std::ofstream(damaged, std::ios::binary | std::ios::trunc) << cut;
  h.expectMessage(ui::test::TextMatch("the file named as cut short", [&](const std::string& message) {
                    return message.rfind("An error occurred reading file into ", 0) == 0 &&
                           message.find("without its [REFERENCE] heading: it was cut short)\n") != std::string::npos &&
                           message.find("Pipe Data") != std::string::npos;
                  }),
                  ui::MsgOK);
  Open(damaged);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
  EXPECT_EQ(GLOBAL::NumPipes, 0);
}
