#pragma once
// The folder the tests write their pictures and files to for people to look at: the build tree's
// test-output folder, or the folder RUREVUV_TEST_OUTPUT names (the window checks run under a window
// manager keep theirs apart from those of the offscreen runs).
#include <cstdlib>
#include <filesystem>

namespace test_support {

inline std::filesystem::path TestOutputFolder() {
  const char* chosen = std::getenv("RUREVUV_TEST_OUTPUT");
  return chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen) : std::filesystem::path(RUREVUV_TEST_OUTPUT_DIR);
}

}  // namespace test_support
