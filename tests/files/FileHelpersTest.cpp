// Keyword-file primitives on the section table and record lines, path texts, version texts and
// the junction lists built from record lines.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/AppFolders.h"
#include "common/CPathObj.h"
#include "common/GLOBAL.h"
#include "files/CommonFiles.h"
#include "files/IOFILES.h"
#include "model/COMPDATA_JctTypes.h"
#include <cstdio>
#include "files/READMOD.h"
#include "files/VERSION.h"
#include "model/junctions/CJctCommon.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/WORKMOD.h"

TEST(KeywordPrimitives, HeadingSearchWithTheContainsFlag) {
  READMOD::KeywordFile file;
  file.LoadText("[A]\r\n[PIPES -- SCENARIO #1 -- Base]\r\nNumberOfPipes= 0\r\n [X]= 1\r\ny=2\r\n[END]\r\n");
  int status = 0;
  READMOD::FindSectionHeading(file, "[PIPES -- SCENARIO #1", status);
  EXPECT_EQ(status, 1);  // without the flag the whole trimmed line must match
  READMOD::FindSectionHeading(file, "[pipes -- scenario #1", status, true);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(file.NextLine(), 2u);
  // A line beginning with a blank and then "[" stays inside the section.
  EXPECT_EQ(READMOD::LoadSection(file, "[PIPES -- SCENARIO #1", true), 3);
  EXPECT_EQ(READMOD::ReadFirstFieldInteger(), 3);
}

// Headings and keys are found through indexes built once per file and per section; the result is
// the search's own: the first match after the current place, else the first of the whole file or
// section. Checked from every place against that search done line by line.
TEST(KeywordPrimitives, IndexedHeadingAndKeySearchFindWhatTheLineByLineSearchFinds) {
  const std::vector<std::string> lines = {"[A]", "x=1", "  [b]  ", "[A]", "[A]x", "[c]", "y=2", "[a]", "[B"};
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  READMOD::KeywordFile file;
  file.LoadText(text);
  const auto key = [](std::string line) {
    line = line.substr(line.find_first_not_of(' '));
    line = line.substr(0, line.find_last_not_of(' ') + 1);
    for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return line;
  };
  for (const std::string heading : {"[A]", "[a] ", "[B]", "[C]", "[A]X", "[B", "[D]", "X=1"}) {
    for (std::size_t start = 0; start <= lines.size(); ++start) {
      std::size_t expected = 0;  // the line after the match; 0 when there is none
      for (std::size_t k = 0; k < lines.size() && expected == 0; ++k) {
        const std::size_t i = (start + k) % lines.size();
        if (key(lines[i]) == key(heading)) expected = i + 1;
      }
      file.SetNextLine(start);
      int status = -1;
      READMOD::FindSectionHeading(file, heading, status);
      EXPECT_EQ(status, expected == 0 ? 1 : 0) << heading << " from " << start;
      if (expected != 0) {
        EXPECT_EQ(file.NextLine(), expected) << heading << " from " << start;
      }
    }
  }

  const std::vector<std::string> names = {"", "K", "Q", "K", "R", "K"};
  READMOD::LoadSectionEntries(5, names, {"", "1", "2", "3", "4", "5"});
  for (int start = -1; start <= 6; ++start) {
    for (const std::string name : {"k", "Q", "Z"}) {
      int expected = 0;
      const int from = start >= 0 && start < 5 ? start : 0;
      for (int k = 0; k < 5 && expected == 0; ++k) {
        const int i = (from + k) % 5 + 1;
        if (names[static_cast<std::size_t>(i)] == key(name)) expected = i;
      }
      int position = start;
      std::string value = "unchanged", message;
      READMOD::GetSectionValue(name, position, value, message);
      EXPECT_EQ(position, expected) << name << " after " << start;
      EXPECT_EQ(value, expected == 0 ? "unchanged" : std::to_string(expected)) << name << " after " << start;
    }
  }
  READMOD::LoadSectionEntries(1, {"", "Z"}, {"", "new"});  // a new table is seen at once
  int position = 0;
  std::string value, message;
  READMOD::GetSectionValue("Z", position, value, message);
  EXPECT_EQ(value, "new");
}

TEST(KeywordPrimitives, TableInMemoryAndLineHelpers) {
  READMOD::LoadSectionEntries(2, {"", "alpha", "Beta"}, {"", " 1 ", "two"});
  int position = 1;
  std::string value, message;
  READMOD::GetSectionValue("ALPHA", position, value, message);  // second pass from entry 1
  EXPECT_EQ(position, 1);
  EXPECT_EQ(value, " 1 ");
  std::vector<std::string> names, values;
  READMOD::CopySectionEntries(names, values);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[2], "BETA");
  EXPECT_EQ(values[2], "two");

  READMOD::KeywordFile file;
  file.LoadText(" x = 5 \r\nCount= 70000\r\n[NEXT]\r\n");
  EXPECT_EQ(READMOD::GetLineValue("a = b = c"), "b = c");
  EXPECT_EQ(READMOD::GetLineValue("no value"), "");
  std::int32_t big = 0;
  int status = 0;
  READMOD::ReadNamedLong(file, "x", big, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(big, 5);
  READMOD::ReadNamedLong(file, "Count", big, status);
  EXPECT_EQ(big, 70000);
  EXPECT_EQ(READMOD::ReadSectionLine(file), "*$*[");
  EXPECT_EQ(READMOD::ReadSectionLine(file), "*$*EOF");
  EXPECT_EQ(READMOD::FieldNumberAtPosition("ab,cd,ef", 4, ','), 2);
  EXPECT_EQ(READMOD::FieldNumberAtPosition("ab,cd", 99, ','), 2);

  float x = 0, y = 0;
  std::string label = "the curve";
  READMOD::ReadXYValues("1.5,2.5", x, y, label);
  EXPECT_EQ(label, "");
  EXPECT_EQ(y, 2.5f);
  label = "the curve";
  // A value that holds no number reads as 0; a missing one cannot be read and changes nothing.
  READMOD::ReadXYValues("1.5,high", x, y, label);
  EXPECT_EQ(label, "");
  EXPECT_EQ(y, 0.0f);
  label = "the curve";
  READMOD::ReadXYValues("7", x, y, label);
  EXPECT_EQ(label, "Can't determine x and y values for the curve");
  EXPECT_EQ(x, 1.5f);
}

TEST(KeywordPrimitives, NumericArrayParsers) {
  struct Case {
    const char* data;
    int count;
    int wantStatus;
    int wantCount;
    const char* wantLabel;
  };
  const Case cases[] = {
      {"1,2,3", -1, 0, 3, ""},
      {"1,2,3", 4, 1, 4, "Not enough data for list"},
      {"1,2,3,4,5,6", 0, 0, 0, ""},  // count 0 fills up to the upper bound
      {"1,x,3", -1, 1, -1, "Parsing list"},
      {"1,99999999999,3", -1, 1, -1, "Parsing list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    std::vector<std::int32_t> longs(5, 0);
    int count = c.count;
    int status = 0;
    std::string label = "list";
    READMOD::ParseLongArray(c.data, 1, count, longs, status, label);
    EXPECT_EQ(status, c.wantStatus);
    EXPECT_EQ(label, c.wantLabel);
    if (c.wantStatus == 0 && c.count < 0) {
      EXPECT_EQ(count, c.wantCount);
    }
    if (c.wantStatus == 0) {
      EXPECT_EQ(longs[1], 1);
    }
  }
  std::vector<std::int16_t> flags(4, 7);
  int count = 3;
  int status = 0;
  std::string label = "flags";
  READMOD::ParseTextArray("1,,3", 1, count, flags, status, label, true);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(flags[2], 7);  // the empty field leaves its element
  EXPECT_EQ(flags[3], 3);
  std::vector<float> reals(3, 0.0f);
  count = -1;
  READMOD::ParseSingleArray("0.5,1.25", 1, count, reals, status, label);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(reals[2], 1.25f);
  // Reals by the number parser: a unit after the number is passed over, letters read as 0.
  count = 2;
  READMOD::ParseSingleArray("12 ft,abc", 1, count, reals, status, label);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(reals[1], 12.0f);
  EXPECT_EQ(reals[2], 0.0f);
}

TEST(PathTexts, ComponentsFoldersAndRelativePaths) {
  struct Case {
    const char* path;
    const char* fileName;
    const char* parent;
    const char* folder;
    const char* folderWithoutRoot;
  };
  const Case cases[] = {
      {"Pump.qrl", "Pump.qrl", "", "/", "/"},
      {"C:Pump.qrl", "Pump.qrl", "C:", "/", "/"},
      {"C:\\Models\\", "Models\\", "C:", "C:", "\\"},
      {"C:\\Pump.qrl", "Pump.qrl", "C:", "C:", "\\"},
      {"C:\\Models\\Pump.qrl", "Pump.qrl", "C:\\Models", "C:\\Models", "\\Models"},
      {"\\\\srv\\share\\Models\\a.qrl", "a.qrl", "\\\\srv\\share\\Models", "\\\\srv\\share\\Models", "\\Models"},
      {"/home/user/Models/a.qrl", "a.qrl", "/home/user/Models", "/home/user/Models", "/home/user/Models"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(CommonFiles::GetFileNameOfPath(c.path), c.fileName);
    EXPECT_EQ(CommonFiles::GetParentFolder(c.path), c.parent);
    if (std::string(c.path).find(':') == std::string::npos || std::string(c.path).find('\\') != std::string::npos) {
      EXPECT_EQ(CommonFiles::MakeRelativePath(c.path, false), c.folder);
      EXPECT_EQ(CommonFiles::MakeRelativePath(c.path, true), c.folderWithoutRoot);
    }
  }
  EXPECT_EQ(CommonFiles::RelativePathFrom("C:\\A\\B\\F.QRL", "C:\\A\\C"), "..\\B\\F.QRL");
  EXPECT_EQ(CommonFiles::RelativePathFrom("C:\\A\\B\\F.QRL", "C:\\A"), ".\\B\\F.QRL");
  EXPECT_EQ(CommonFiles::RelativePathFrom("C:\\A\\B\\F.QRL", "D:\\A"), "C:\\A\\B\\F.QRL");
  EXPECT_EQ(CommonFiles::RelativePathFrom("c:\\a", "C:\\A"), ".");
  EXPECT_EQ(CommonFiles::ShortenPathForDisplay("C:\\Program Files\\Models\\Big Plant\\Pump.qrl", 30),
            "C:\\...\\Big Plant\\Pump.qrl");
  EXPECT_EQ(CommonFiles::ShortenPathForDisplay("\\\\SRV\\SHARE\\Models\\Pump.qrl", 20), "\\\\SRV\\...\\Pump.qrl");
  EXPECT_EQ(CommonFiles::ShortenPathForDisplay("Pump.qrl", 3), "Pump.qrl");
  EXPECT_EQ(CommonFiles::ShortenPathForDisplay("/home/engineer/Models/Big Plant/Pump.qrl", 30),
            "/.../Models/Big Plant/Pump.qrl");
  GLOBAL::ModelFilePath = "/models/A.qrl";
  EXPECT_EQ(CommonFiles::BuildFilePath("  Pump.qrl ", CommonFiles::kModelFolder), "/models/Pump.qrl");
  GLOBAL::ModelFilePath.clear();
}

TEST(VersionIdentity, TextsTypesAndKeyboardLines) {
  VERSION::SetVersionInfo();
  EXPECT_EQ(VERSION::GetVersionText(0), "VUD Rurevuv Version 7.0");
  EXPECT_EQ(VERSION::GetVersionText(3), "Version 7.0");
  EXPECT_EQ(VERSION::GetVersionText(6), "VUD Rurevuv 7.0");
  EXPECT_EQ(VERSION::GetVersionText(9), "");
  for (int code : {0, 22, 26, 28}) EXPECT_FALSE(VERSION::IsJctTypeAvailable(static_cast<std::int16_t>(code))) << code;
  for (int code : {1, 21, 27}) EXPECT_TRUE(VERSION::IsJctTypeAvailable(static_cast<std::int16_t>(code))) << code;
  EXPECT_EQ(VERSION::GetHelpContextForIndex(3), 114);
  EXPECT_EQ(VERSION::GetHelpContextForIndex(4), 0);
  std::vector<std::string> lines;
  std::int16_t count = 0;
  VERSION::BuildKeyboardHelpLines(lines, count);
  EXPECT_EQ(count, 37);
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], "Pipe Drawing Tool");
  EXPECT_EQ(lines[2], "Double-clicking tool - Tool remains active\t");
}

class JunctionListTest : public ProjectFixture {};

TEST_F(JunctionListTest, RecordLinesMakeTypedJunctionsInTheirTypeLists) {
  WORKMOD::ClearWorkspaceObjects();
  const char* lines[] = {"17,1,11,0,P1", "2,2,11,0,Tank", "17,3,11,0,P2", "17,4,11,0,P3"};
  for (std::int16_t i = 1; i <= 4; ++i) {
    GLOBAL::NumJcts = i;
    std::int16_t type = 0, status = 0;
    COMPDATA::CreateJctFromDataString(lines[i - 1], i, type, 0, status);
    ASSERT_EQ(status, 0);
  }
  EXPECT_EQ(GLOBAL::JctList[4]->JctTypeIndex, 3);
  EXPECT_EQ(COMPDATA::JctTypeCounts[17], 3);
  EXPECT_EQ(GLOBAL::JctTypeLists[17][3], GLOBAL::JctList[4].get());

  std::int16_t type = 9, status = 0;
  COMPDATA::CreateJctFromDataString(",5", 5, type, 0, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(GLOBAL::JctList.size(), 5u);  // an empty type field changes nothing
  COMPDATA::CreateJctFromDataString("2", 0, type, 0, status);  // the scratch junction
  EXPECT_EQ(COMPDATA::JctTypeCounts[2], 1);
  EXPECT_EQ(GLOBAL::JctList[0]->JctTypeIndex, 0);

  // Removing pump 1 of 3 moves the last pump into its type place and the last junction into
  // its list place.
  COMPDATA::RemoveJctFromTypeArrays(1, false);
  EXPECT_EQ(GLOBAL::NumJcts, 3);
  EXPECT_EQ(COMPDATA::JctTypeCounts[17], 2);
  EXPECT_EQ(GLOBAL::JctList[1]->JctIndex(), 1);
  EXPECT_EQ(GLOBAL::JctTypeLists[17][1], GLOBAL::JctList[1].get());
  EXPECT_EQ(GLOBAL::JctList[1]->JctTypeIndex, 1);
  COMPDATA::RemoveJctFromTypeArrays(2, false);  // the only reservoir
  EXPECT_EQ(COMPDATA::JctTypeCounts[2], 0);
  EXPECT_TRUE(GLOBAL::JctTypeLists[2].empty());

  WORKMOD::ClearWorkspaceObjects();
  EXPECT_EQ(GLOBAL::NumJcts, 0);
  EXPECT_EQ(COMPDATA::JctTypeCounts[17], 0);
  EXPECT_EQ(GLOBAL::JctList.size(), 2u);
}

TEST(ScenarioLines, NumbersAndNamesOfRecordLines) {
  EXPECT_EQ(COMPDATA::FindScenarioLineItem("DELETED,12,Line A"), 12);
  EXPECT_EQ(COMPDATA::FindScenarioLineItem("x,12"), 0);
  EXPECT_EQ(COMPDATA::FindScenarioLineField(1, "8,12,11,0,Gate valve"), 12);
  EXPECT_EQ(COMPDATA::FindScenarioLineField(2, "7,Line A,feet"), 7);
  EXPECT_EQ(COMPDATA::FindScenarioLineField(1, "deleted,8,12,Gate valve"), 12);
  EXPECT_EQ(COMPDATA::GetScenarioLineItem(1, "8,12,11,0,Gate valve,1"), "Gate valve");
  EXPECT_EQ(COMPDATA::GetScenarioLineItem(1, "DELETED,8,12,Gate valve"), "Gate valve");
  EXPECT_EQ(COMPDATA::GetScenarioLineItem(2, "7,Line A,feet"), "Line A");
  EXPECT_EQ(COMPDATA::GetFileVersionValue(11, 7.0f, 23), 1);
  EXPECT_EQ(COMPDATA::GetFileVersionValue(11, 7.0f, 27), 27);
  EXPECT_EQ(COMPDATA::GetJctTypeFromName("tee or wye"), 7);
}

TEST(ProjectProcedures, SmallSharedTexts) {
  EXPECT_EQ(WORKMOD::GetListCountCaption(3, 12, 15, "Pipes"), "Pipes 3 of 12 (3 not shown)");
  EXPECT_EQ(WORKMOD::GetListCountCaption(0, 4, 4, ""), "0 of 4");
  EXPECT_TRUE(WORKMOD::IsClosedByObject(2, 12, "closed by 112p"));
  EXPECT_FALSE(WORKMOD::IsClosedByObject(1, 12, "closed by 12P"));
  EXPECT_EQ(WORKMOD::GetCommonDialogErrorText(20477), "Invalid file name.");
  EXPECT_EQ(WORKMOD::GetCommonDialogErrorText(5), "Unknown error (5).");
}

TEST(ControlFile, SearchPathWrittenBackAndReadAtTheNextStart) {
  const std::string control = AppFolders::JoinPath(AppFolders::UserDataFolder(), "Control.vud");
  std::FILE* made = std::fopen(control.c_str(), "wb");  // the user's own control file, empty
  ASSERT_NE(made, nullptr);
  std::fclose(made);
  IOFILES::SetupGlobalPaths();
  GLOBAL::SearchPaths[5]->FullPathString = "./Settings,/common";
  ASSERT_TRUE(IOFILES::UpdateControlFileSearchPath(5));
  GLOBAL::SearchPaths[3]->FullPathString = "/shared/db";
  ASSERT_TRUE(IOFILES::UpdateControlFileSearchPath(3));
  GLOBAL::SearchPaths[5]->FullPathString = "/other";  // replaces the key, keeps the others
  ASSERT_TRUE(IOFILES::UpdateControlFileSearchPath(5));
  IOFILES::SetupGlobalPaths();
  EXPECT_EQ(GLOBAL::SearchPaths[5]->FullPathString, "/other");
  EXPECT_EQ(GLOBAL::SearchPaths[3]->FullPathString, "/shared/db");
  EXPECT_EQ(IOFILES::GetTempFilePath(5), GLOBAL::SearchPaths[5]->CurrentPath() + "/qrltemp.fil");
  std::remove(control.c_str());
  GLOBAL::SearchPaths.clear();
}

TEST(PathTexts, CopyLinesStopsBeforeTheStopLine) {
  READMOD::KeywordFile in;
  in.LoadText("a\r\n[B]\r\nb\r\n[STOP] here\r\nafter\r\n");
  std::string out;
  CommonFiles::CopyLinesUntil(in, out, "[STOP]");
  EXPECT_EQ(out, "a\r\n[B]\r\nb\r\n");
  std::string line;
  in.ReadLine(line);
  EXPECT_EQ(line, "after");
  out.clear();
  in.SetNextLine(0);
  CommonFiles::CopyLinesUntil(in, out, "");
  EXPECT_EQ(out, "a\r\n[B]\r\nb\r\n[STOP] here\r\nafter\r\n");
}

// Every copied line ends in "\r\n" whatever ended it in the file, a stray "\r" before the line end
// stays in the line, and reading goes on after the stop line.
TEST(PathTexts, CopyLinesEndsEveryLineInCrLf) {
  struct Case {
    const char* text;
    const char* copied;
    const char* after;
  };
  const Case cases[] = {
      {"a\r\nb\r\n\r\nc\r\n[STOP]\r\nx\r\n", "a\r\nb\r\n\r\nc\r\n", "x"},
      {"a\nb\n\nc\n[STOP]\nx\n", "a\r\nb\r\n\r\nc\r\n", "x"},
      {"a\r\nb\nc\r\nd\n[STOP]\nx", "a\r\nb\r\nc\r\nd\r\n", "x"},
      {"a\r\r\nb\r\r\n[STOP]\r\nx", "a\r\r\nb\r\r\n", "x"},
      {"a\r\nb\r\nc", "a\r\nb\r\nc\r\n", ""},
      {"a\r\nb\r\nc\r", "a\r\nb\r\nc\r\n", ""},
      {"[STOP]\r\nx\r\n", "", "x"},
  };
  for (const Case& c : cases) {
    READMOD::KeywordFile in;
    in.LoadText(c.text);
    std::string out = "kept|";
    CommonFiles::CopyLinesUntil(in, out, "[STOP]");
    EXPECT_EQ(out, std::string("kept|") + c.copied) << c.text;
    std::string line;
    if (!in.ReadLine(line)) line.clear();
    EXPECT_EQ(line, c.after) << c.text;
  }
  // Copying from the middle of the file starts at the next line.
  READMOD::KeywordFile in;
  in.LoadText("head\r\na\nb\r\n[STOP]\r\n");
  std::string line, out;
  in.ReadLine(line);
  CommonFiles::CopyLinesUntil(in, out, "[STOP]");
  EXPECT_EQ(out, "a\r\nb\r\n");
}

// The desktop folders the program keeps its data under, by folder code and shell folder code.
TEST(FileFolders, ProgramDataFoldersAndSystemFolders) {
  const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string config = savedConfig ? savedConfig : "";
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(CommonFiles::GetShellFolderPath(26), "/cfg");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not an absolute folder: the default under home
  EXPECT_EQ(CommonFiles::GetShellFolderPath(26), AppFolders::JoinPath(std::getenv("HOME"), ".config"));
  if (savedConfig) setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  else unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(CommonFiles::GetShellFolderPath(5), "(error)");
  const std::string user = AppFolders::UserDataFolder();
  EXPECT_EQ(CommonFiles::GetAppDataFolder(26), user);
  EXPECT_EQ(CommonFiles::GetAppDataFolder(28), user);
  EXPECT_EQ(CommonFiles::GetAppDataFolder(7), "");
  EXPECT_EQ(CommonFiles::BuildFilePath("QrlUser7.tb", 8), AppFolders::JoinPath(user, "QrlUser7.tb"));
  EXPECT_EQ(CommonFiles::BuildFilePath("x.so", CommonFiles::kSystemLibraryFolder), "/usr/lib/x.so");
  EXPECT_EQ(CommonFiles::BuildFilePath(" hosts ", CommonFiles::kSystemSettingsFolder), "/etc/hosts");
}

// A file counts as open while this program holds it, whether for reading or writing.
TEST(FileFolders, IsFileOpenWhileTheProgramHoldsIt) {
  const std::string path = AppFolders::JoinPath(AppFolders::UserDataFolder(), "held.txt");
  CommonFiles::DeleteFileIfExists(path);
  EXPECT_FALSE(CommonFiles::IsFileOpen(path));  // no such file
  {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(CommonFiles::IsFileOpen(" " + path + " "));
    std::fclose(out);
  }
  EXPECT_FALSE(CommonFiles::IsFileOpen(path));
  std::FILE* in = std::fopen(path.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  EXPECT_TRUE(CommonFiles::IsFileOpen(path));
  std::fclose(in);
  EXPECT_FALSE(CommonFiles::IsFileOpen(AppFolders::UserDataFolder()));  // a folder is no file
  CommonFiles::DeleteFileIfExists(path);
}
