/*
 * Checks how CPathObj picks a folder for one file from a comma-separated list, with a default
 * folder behind it. SetUpPathObj gives the file name and the default, FullPathString the list, and
 * FindPathToFile searches from a 1-based position. Its result is the position found, 0 for the
 * default folder or -1 for none, and PathIndex, CurrentPath and FileNameAndPath then tell of the
 * choice.
 */
#include "common/CPathObj.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/AppFolders.h"

namespace fs = std::filesystem;

namespace {

// Folders A, B and Default under the test's user data folder; the file "data.dat" is put where
// a test wants it.
class PathObjTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder named after the running test keeps a data.dat left by one test from being found by
    // another.
    root = fs::path(AppFolders::UserDataFolder()) / "paths" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (const char* name : {"A", "B", "Default"}) fs::create_directories(root / name);
    // The blanks around the file name are trimmed: the tests expect "/data.dat" after the folder.
    path.SetUpPathObj("TestKey", " data.dat ", Folder("Default"));
  }
  std::string Folder(const char* name) const { return (root / name).string(); }
  void PutFile(const char* folder) const { std::ofstream(root / folder / "data.dat") << "x"; }

  fs::path root;
  CPathObj path;
};

}  // namespace

TEST_F(PathObjTest, TheFirstListedFolderHoldingTheFileWins) {
  PutFile("B");
  PutFile("Default");
  path.FullPathString = Folder("A") + ", " + Folder("B");
  EXPECT_EQ(path.FindPathToFile(1, false), 2);
  EXPECT_EQ(path.PathIndex(), 2);
  EXPECT_EQ(path.CurrentPath(), Folder("B"));
  EXPECT_EQ(path.FileNameAndPath(), Folder("B") + "/data.dat");
}

TEST_F(PathObjTest, AFileTheProgramCreatesMayGoToTheFirstExistingFolder) {
  path.FullPathString = Folder("Missing") + "," + Folder("A") + "," + Folder("B");
  EXPECT_EQ(path.FindPathToFile(1, true), 2);
  EXPECT_EQ(path.CurrentPath(), Folder("A"));
  EXPECT_EQ(path.FindPathToFile(3, true), 3);  // the search may start further down the list
}

TEST_F(PathObjTest, FallsBackToTheDefaultFolderOnlyWhenItHoldsTheFile) {
  EXPECT_EQ(path.PathIndex(), 0);
  // Leave to create the file does not extend to the default folder, yet FileNameAndPath still
  // builds its name from that folder.
  EXPECT_EQ(path.FindPathToFile(1, true), -1);
  EXPECT_EQ(path.PathIndex(), -1);
  EXPECT_EQ(path.FileNameAndPath(), Folder("Default") + "/data.dat");

  PutFile("Default");
  path.FullPathString = Folder("A");
  EXPECT_EQ(path.FindPathToFile(1, false), 0);
  EXPECT_EQ(path.CurrentPath(), Folder("Default"));

  // A failed search keeps the folder chosen before.
  path.FullPathString = Folder("B");
  // Chooses folder B, the choice that the failed search below must leave alone.
  path.FindPathToFile(1, true);
  fs::remove(root / "Default" / "data.dat");
  path.FullPathString = "";
  EXPECT_EQ(path.FindPathToFile(1, false), -1);
  EXPECT_EQ(path.CurrentPath(), Folder("B"));
}

TEST(CPathObj, CountsTheListedFolders) {
  CPathObj path;
  EXPECT_EQ(path.PathIndex(), -1);
  EXPECT_EQ(path.FileNameAndPath(), "");
  struct Case { const char* list; int count; };
  // A trailing comma adds no folder, but an empty entry before or between others counts: "A,,B"
  // gives 3.
  for (const Case& c : {Case{"", 0}, Case{"A", 1}, Case{"A,B,", 2}, Case{"A, B", 2},
                        Case{"A,,B", 3}, Case{",A", 2}}) {
    path.FullPathString = c.list;
    EXPECT_EQ(path.NumPaths(), c.count) << c.list;
  }
  path.SetUpPathObj("K", "f.txt", "");
  EXPECT_EQ(path.FileNameAndPath(), "f.txt");
  path.SetUpPathObj("K", "f.txt", "/x/");
  EXPECT_EQ(path.FileNameAndPath(), "/x/f.txt");
}

TEST(CPathObj, AFolderBeginningWithADotLiesUnderTheProgramFolder) {
  const fs::path program = fs::path(AppFolders::UserDataFolder()) / "program";
  fs::create_directories(program / "Settings");
  // Moves the program folder to a place the test can write to; it must be unset again for later
  // tests.
  setenv("RUREVUV_SHARE", program.c_str(), 1);
  CPathObj path;
  path.SetUpPathObj("INIFilePath", "settings.ini", "/nowhere");
  path.FullPathString = ".\\Settings, /nowhere/else";
  EXPECT_EQ(path.FindPathToFile(1, true), 1);
  EXPECT_TRUE(fs::equivalent(path.CurrentPath(), program / "Settings"));
  unsetenv("RUREVUV_SHARE");
}
