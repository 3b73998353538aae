// Replacing a user's file whole: through chains of symbolic links, keeping the mode, refusing a
// read-only file, and leaving nothing behind when the new contents cannot be written.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/shell/FileReplace.h"

namespace {

namespace fs = std::filesystem;

class FileReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* home = std::getenv("RUREVUV_HOME");
    folder_ = fs::path(home ? home : fs::temp_directory_path().string()) / "file-replace" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "sub");
  }
  void TearDown() override { fs::remove_all(folder_); }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  fs::path folder_;
};

TEST_F(FileReplaceTest, LinksAreFollowedToTheFileTheyName) {
  // first -> sub/second (relative) -> <folder>/sub/file (absolute)
  const fs::path file = folder_ / "sub" / "file";
  Write(file, "old");
  fs::create_symlink(file, folder_ / "sub" / "second");
  fs::create_symlink(fs::path("sub") / "second", folder_ / "first");
  EXPECT_EQ(FileReplace::SaveTarget((folder_ / "first").string()), file.string());
  const FileReplace::Outcome outcome = FileReplace::ReplaceFile((folder_ / "first").string(), "new");
  EXPECT_TRUE(outcome.replaced) << outcome.errorText;
  EXPECT_EQ(outcome.target, file.string());
  EXPECT_EQ(Read(file), "new");
  EXPECT_TRUE(fs::is_symlink(folder_ / "first"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "sub" / "second"));

  // A link to a file not there yet makes that file; a loop of links is no target but itself.
  fs::create_symlink("fresh", folder_ / "sub" / "dangling");
  EXPECT_TRUE(FileReplace::ReplaceFile((folder_ / "sub" / "dangling").string(), "made").replaced);
  EXPECT_EQ(Read(folder_ / "sub" / "fresh"), "made");
  fs::create_symlink("loop-b", folder_ / "loop-a");
  fs::create_symlink("loop-a", folder_ / "loop-b");
  EXPECT_EQ(FileReplace::SaveTarget((folder_ / "loop-a").string()), (folder_ / "loop-a").string());
}

TEST_F(FileReplaceTest, TheModeStaysAndAReadOnlyFileIsRefused) {
  const fs::path file = folder_ / "kept";
  Write(file, "old");
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(file, mode);
  ASSERT_TRUE(FileReplace::ReplaceFile(file.string(), "new").replaced);
  EXPECT_EQ(fs::status(file).permissions(), mode);

  // The same through a temporary file the caller wrote.
  const fs::path temp = folder_ / "kept.tmp";
  Write(temp, "newer");
  std::string why;
  ASSERT_TRUE(FileReplace::Commit(temp.string(), file.string(), why)) << why;
  EXPECT_EQ(Read(file), "newer");
  EXPECT_EQ(fs::status(file).permissions(), mode);

  // Whoever runs the program, a file without its owner's write permission is not replaced.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_TRUE(FileReplace::IsReadOnly(file.string()));
  const FileReplace::Outcome outcome = FileReplace::ReplaceFile(file.string(), "lost");
  EXPECT_FALSE(outcome.replaced);
  EXPECT_TRUE(outcome.readOnly);
  EXPECT_EQ(outcome.errorText, "The file " + file.string() + " is read-only. It was not replaced.");
  EXPECT_EQ(Read(file), "newer");
  EXPECT_FALSE(FileReplace::IsReadOnly((folder_ / "absent").string()));
}

TEST_F(FileReplaceTest, AWriteThatFailsLeavesTheOldFileAndNoTemporaryFile) {
  const fs::path file = folder_ / "full";
  Write(file, "old");
  FileReplace::Outcome outcome;
  {
    // No file may grow: the writes fail as on a full disk.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
    outcome = FileReplace::ReplaceFile(file.string(), "new text");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
  }
  EXPECT_FALSE(outcome.replaced);
  EXPECT_FALSE(outcome.readOnly);
  EXPECT_FALSE(outcome.errorText.empty());
  EXPECT_EQ(Read(file), "old");
  EXPECT_FALSE(fs::exists(folder_ / "full.saving"));
}

}  // namespace
