// Shared main of every test program: each run gets a fresh user data folder of its own, which
// is also its temporary folder, so no test reads or writes the real user's settings and tests run
// side by side never share a temporary file; without a display the Qt windows open on
// the offscreen platform.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string pattern = (std::filesystem::temp_directory_path() / "rurevuv-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  if (made != nullptr) {
    setenv("RUREVUV_HOME", made, 1);
    setenv("TMPDIR", made, 1);
    setenv("TEST_TMPDIR", made, 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  int result = RUN_ALL_TESTS();
  if (made != nullptr) {
    std::error_code ec;
    std::filesystem::remove_all(made, ec);
  }
  return result;
}
