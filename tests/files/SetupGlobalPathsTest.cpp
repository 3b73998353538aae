#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/AppFolders.h"
#include "common/CPathObj.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"

namespace fs = std::filesystem;

namespace {

// A program folder and a user data folder of the test's own.
class SetupGlobalPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedHome = std::getenv("RUREVUV_HOME");
    const fs::path root = fs::path(savedHome) /
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    program = root / "program";
    user = root / "user";
    fs::create_directories(program);
    fs::create_directories(user);
    setenv("RUREVUV_SHARE", program.c_str(), 1);
    setenv("RUREVUV_HOME", user.c_str(), 1);
    GLOBAL::DebugLevel = 0;
  }
  void TearDown() override {
    unsetenv("RUREVUV_SHARE");
    setenv("RUREVUV_HOME", savedHome.c_str(), 1);
    GLOBAL::SearchPaths.clear();
    GLOBAL::DebugLevel = 0;
  }
  static void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  const CPathObj& Entry(int i) const { return *GLOBAL::SearchPaths[static_cast<std::size_t>(i)]; }

  std::string savedHome;
  fs::path program;
  fs::path user;
};

}  // namespace

TEST_F(SetupGlobalPathsTest, WithoutAControlFileEveryEntryKeepsItsDefaultFolder) {
  IOFILES::SetupGlobalPaths();
  ASSERT_EQ(GLOBAL::SearchPaths.size(), 16u);
  EXPECT_EQ(GLOBAL::SearchPaths[0], nullptr);
  EXPECT_EQ(GLOBAL::SearchPaths[7], nullptr);
  EXPECT_EQ(Entry(5).FileKeyWord, "INIFilePath");
  EXPECT_EQ(Entry(5).FileNameAndPath(), user.string() + "/Rurevuv7.ini");
  EXPECT_EQ(Entry(4).FileNameAndPath(), program.string() + "/Rurevuv7.dat");
  EXPECT_EQ(Entry(9).CurrentPath(), program.string() + "/../Chempak Data");
  EXPECT_EQ(Entry(5).PathIndex(), 0);
  EXPECT_EQ(GLOBAL::DebugLevel, 0);
}

TEST_F(SetupGlobalPathsTest, TheControlFileListsFoldersAndTheTraceLevel) {
  fs::create_directories(program / "Settings");
  fs::create_directories(user / "db");
  Write(user / "db" / "Rurevuv7.dat", "x");
  Write(user / "Control.vud",
        "[CONTROL FLAGS]\r\nGeneralDebugFlag= 5\r\n\r\n[SEARCH PATHS]\r\n"
        "INIFilePath= .\\Settings,/nowhere\r\n"
        "internaldbpath = /nowhere, " + (user / "db").string() + "\r\n"
        "ChempakDataPath= /nowhere\r\n");
  Write(program / "Control.vud", "[CONTROL FLAGS]\r\nGeneralDebugFlag= 9\r\n");
  fs::remove(user / "GeneralDebugFile.txt");
  IOFILES::SetupGlobalPaths();
  EXPECT_EQ(GLOBAL::DebugLevel, 5);  // only the user's control file is read
  EXPECT_EQ(Entry(5).PathIndex(), 1);
  EXPECT_TRUE(fs::equivalent(Entry(5).CurrentPath(), program / "Settings"));
  EXPECT_EQ(Entry(4).PathIndex(), 2);
  EXPECT_EQ(Entry(4).FileNameAndPath(), (user / "db" / "Rurevuv7.dat").string());
  // Nothing serves: the entry stays on its default folder.
  EXPECT_EQ(Entry(9).PathIndex(), -1);
  EXPECT_EQ(Entry(9).CurrentPath(), program.string() + "/../Chempak Data");
  EXPECT_EQ(Entry(1).FullPathString, "");
  // Level 5 traces the control file and each entry's key, in index order.
  std::ifstream trace(user / "GeneralDebugFile.txt", std::ios::binary);
  std::vector<std::string> keys;
  bool used = false;
  for (std::string line; std::getline(trace, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t at = line.find(" <-> ");
    if (at == std::string::npos) continue;
    const std::string text = line.substr(at + 5);
    used = used || text == "Using" + (user / "Control.vud").string();
    if (text.rfind("Found Key: ", 0) == 0 || text.rfind("Key Not Found: ", 0) == 0) keys.push_back(text);
    if (text == "Local Path Index: -1") keys.push_back(text);
  }
  EXPECT_TRUE(used);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "Key Not Found: LocalUserDataPath", "Key Not Found: DatabaseLibPath",
                      "Key Not Found: LocalDBConnectPath", "Found Key: InternalDBPath", "Found Key: INIFilePath",
                      "Key Not Found: CustomTBPath", "Found Key: ChempakDataPath", "Local Path Index: -1",
                      "Key Not Found: INIFilePathOld", "Key Not Found: InternalTBPath"}));
}

TEST_F(SetupGlobalPathsTest, AnUnreadableTraceLevelIsZero) {
  Write(program / "Control.vud", "[CONTROL FLAGS]\nGeneralDebugFlag= five\n");
  GLOBAL::DebugLevel = 3;
  IOFILES::SetupGlobalPaths();
  EXPECT_EQ(GLOBAL::DebugLevel, 0);
}

TEST(READMOD, LoadsASectionAndLooksNamesUp) {
  READMOD::KeywordFile file;
  file.LoadText("[OTHER]\nA= 1\n[Search Paths]\n key1 = one \nnoequals\n=x\nKEY2=two\n[NEXT]\nB=2\n");
  EXPECT_EQ(READMOD::LoadSection(file, "[SEARCH PATHS]"), 2);
  std::string line;
  file.ReadLine(line);
  EXPECT_EQ(line, "[NEXT]");  // left at the line that ended the section
  std::int32_t position = 0;
  std::string value, message;
  READMOD::GetSectionValue("Key2", position, value, message);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(value, "two");
  READMOD::GetSectionValue("key1", position, value, message);  // wraps round to the first pair
  EXPECT_EQ(position, 1);
  EXPECT_EQ(value, "one");
  READMOD::GetSectionValue("A", position, value, message);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(message, "Can't find variable name A");
  EXPECT_EQ(READMOD::LoadSection(file, "[MISSING]"), 0);
}
