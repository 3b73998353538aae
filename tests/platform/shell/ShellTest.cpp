// Starting programs without a shell, and the local help pages of context ids.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/shell/Shell.h"

namespace {

namespace fs = std::filesystem;

fs::path ScratchFolder() {
  const char* home = std::getenv("RUREVUV_HOME");
  fs::path folder = fs::path(home ? home : fs::temp_directory_path().string()) / "shell";
  fs::create_directories(folder);
  return folder;
}

bool AppearsWithin(const fs::path& path, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (fs::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return fs::exists(path);
}

TEST(Shell, ArgumentsReachTheProgramLiterally) {
  fs::path folder = ScratchFolder();
  // Characters a command interpreter would act on are part of the file name here.
  fs::path odd = folder / "a;b $(x) `y` & c.txt";
  ASSERT_TRUE(Shell::SpawnDetached("touch", {odd.string()}));
  EXPECT_TRUE(AppearsWithin(odd, std::chrono::seconds(5)));
  EXPECT_FALSE(fs::exists(folder / "a"));
}

TEST(Shell, MissingProgramsAndEmptyTargetsDoNotStart) {
  EXPECT_FALSE(Shell::SpawnDetached("", {}));
  EXPECT_FALSE(Shell::SpawnDetached("no-such-program-of-rurevuv", {"x"}));
  EXPECT_FALSE(Shell::OpenWithDesktop(""));
}

TEST(Shell, HelpPagesByContextId) {
  fs::path help = ScratchFolder() / "help";
  fs::create_directories(help);
  std::ofstream(help / "1701.html") << "<html></html>";
  EXPECT_EQ(Shell::HelpPageFor(help.string(), 1701), (help / "1701.html").string());
  EXPECT_EQ(Shell::HelpPageFor(help.string(), 1702), (help / "index.html").string());
  EXPECT_EQ(Shell::HelpPageFor(help.string(), 0), (help / "index.html").string());
}

}  // namespace
