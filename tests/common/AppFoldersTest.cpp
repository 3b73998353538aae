/*
 * Checks where the program looks for its shipped data and its user data, and how paths are joined.
 * The folder tests steer AppFolders through environment variables, which belong to the whole
 * process, so what one test sets is seen by the tests after it.
 */
#include "common/AppFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TEST(AppFolders, ProgramFolderIsShareBesideBinAndHoldsTheShippedData) {
  unsetenv("RUREVUV_SHARE");
  fs::path program = AppFolders::ProgramFolder();
  EXPECT_EQ(program.filename(), "rurevuv");
  EXPECT_EQ(program.parent_path().filename(), "share");
  EXPECT_EQ(program.parent_path().parent_path(), fs::path(AppFolders::ExecutableFolder()).parent_path());
  EXPECT_TRUE(fs::is_directory(program)) << program;
}

TEST(AppFolders, UserDataFolderFollowsTheEnvironment) {
  std::string saved = std::getenv("RUREVUV_HOME") ? std::getenv("RUREVUV_HOME") : "";
  fs::path base = fs::path(saved) / "nested";
  // The slash added here must not come back in the result.
  setenv("RUREVUV_HOME", (base.string() + "/").c_str(), 1);
  EXPECT_EQ(AppFolders::UserDataFolder(), base.string());
  EXPECT_TRUE(fs::is_directory(base));

  unsetenv("RUREVUV_HOME");
  setenv("XDG_DATA_HOME", saved.c_str(), 1);
  EXPECT_EQ(AppFolders::UserDataFolder(), saved + "/Rurevuv");
  // Tests run later read this variable again.
  setenv("RUREVUV_HOME", saved.c_str(), 1);
}

TEST(AppFolders, JoinPathPutsOneSeparator) {
  EXPECT_EQ(AppFolders::JoinPath("/a/b/", "/c.txt"), "/a/b/c.txt");
  EXPECT_EQ(AppFolders::JoinPath("/a/b", "c.txt"), "/a/b/c.txt");
  EXPECT_EQ(AppFolders::JoinPath("", "c.txt"), "c.txt");
}
