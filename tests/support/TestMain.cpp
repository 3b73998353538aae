// Shared main of every test program: each run, and each test in it, gets a fresh user data
// folder of its own, which is also its temporary folder, so no test reads or writes the real
// user's settings and tests run side by side never share a temporary file; without a display
// the Qt windows open on the offscreen platform.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <unistd.h>

namespace {

// Every test starts on a user data folder of its own, as it does when run alone: settings,
// window layouts and files that one test leaves behind are never read by the next.
class FreshUserFolderPerTest : public ::testing::EmptyTestEventListener {
 public:
  explicit FreshUserFolderPerTest(std::string root) : root_(std::move(root)) {}
  void OnTestStart(const ::testing::TestInfo&) override {
    const std::string folder = root_ + "/test-" + std::to_string(++count_);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return;
    setenv("RUREVUV_HOME", folder.c_str(), 1);
    setenv("TMPDIR", folder.c_str(), 1);
    setenv("TEST_TMPDIR", folder.c_str(), 1);
  }

 private:
  std::string root_;
  unsigned long long count_ = 0;
};

// The offscreen platform's one screen is that of an engineer's desktop, 1280 x 1024 pixels at
// 96 dpi (its own default is a small 800 x 600): windows are placed and checked on it.
void UseDesktopSizedOffscreenScreen(const std::string& folder) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && std::string(platform) != "offscreen") return;
  const std::string config = folder + "/offscreen-screen.json";
  std::ofstream out(config);
  out << R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1280, "height": 1024, )"
      << R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})" << "\n";
  if (out) setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string pattern = (std::filesystem::temp_directory_path() / "rurevuv-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  if (made != nullptr) {
    setenv("RUREVUV_HOME", made, 1);
    setenv("TMPDIR", made, 1);
    setenv("TEST_TMPDIR", made, 1);
    UseDesktopSizedOffscreenScreen(made);
  }
  ::testing::InitGoogleTest(&argc, argv);
  if (made != nullptr) ::testing::UnitTest::GetInstance()->listeners().Append(new FreshUserFolderPerTest(made));
  int result = RUN_ALL_TESTS();
  if (made != nullptr) {
    std::error_code ec;
    std::filesystem::remove_all(made, ec);
  }
  return result;
}
