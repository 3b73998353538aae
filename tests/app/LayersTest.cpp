// The source folders are layers: a folder includes only its own layer and the layers below it.
// This reads every #include line of the program's sources and names each one that reaches up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom to top. solver/ and files/ share a layer but are peers: neither includes the other.
// The folders of the fourth layer may include each other.
const std::map<std::string, int>& LayerOfFolder() {
  static const std::map<std::string, int> layers = {
      {"platform", 0}, {"common", 1},    {"model", 2},        {"solver", 3},
      {"files", 3},    {"output", 4},    {"scenarios", 4},    {"optimization", 4},
      {"workspace", 4}, {"links", 4},    {"windows", 5},      {"app", 6},
  };
  return layers;
}

// Includes allowed although they reach up, each with its reason. Keep it short: a lower layer
// that must reach up declares a host interface that the upper layer installs.
struct AllowedInclude {
  const char* file;
  const char* header;
  const char* reason;
};
const std::vector<AllowedInclude>& AllowedIncludes() {
  static const std::vector<AllowedInclude> allowed = {};
  return allowed;
}

struct Include {
  std::string file;  // path from the source root
  int line = 0;
  std::string header;
};

std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// Whether a file of folder `from` may include a header of folder `to`.
bool MayInclude(const std::string& from, const std::string& to) {
  if (from == to) return true;
  const auto& layers = LayerOfFolder();
  auto a = layers.find(from), b = layers.find(to);
  if (a == layers.end() || b == layers.end()) return true;  // not a layer of the program
  if (a->second == 3 && b->second == 3) return false;       // solver/ and files/ are peers
  return b->second <= a->second;
}

std::vector<Include> IncludesOfSources(const fs::path& root) {
  static const std::regex includeLine(R"(^\s*#\s*include\s+"([^"]+)\")");
  std::vector<Include> found;
  for (const auto& [folder, layer] : LayerOfFolder()) {
    (void)layer;
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(entry.path());
      std::string text;
      int number = 0;
      while (std::getline(in, text)) {
        ++number;
        std::smatch m;
        if (std::regex_search(text, m, includeLine)) {
          found.push_back({fs::relative(entry.path(), root).generic_string(), number, m[1].str()});
        }
      }
    }
  }
  return found;
}

bool IsAllowed(const Include& include) {
  for (const AllowedInclude& a : AllowedIncludes()) {
    if (include.file == a.file && include.header == a.header) return true;
  }
  return false;
}

const fs::path kSourceRoot = RUREVUV_SOURCE_DIR;

TEST(Layers, NoSourceIncludesAHeaderOfAHigherLayer) {
  const std::vector<Include> includes = IncludesOfSources(kSourceRoot);
  ASSERT_GT(includes.size(), 1000u) << "the sources were not found under " << kSourceRoot;
  std::ostringstream upward;
  int count = 0;
  for (const Include& include : includes) {
    const std::string from = TopFolder(include.file), to = TopFolder(include.header);
    if (MayInclude(from, to) || IsAllowed(include)) continue;
    ++count;
    upward << "  " << include.file << ":" << include.line << " includes " << include.header << "\n";
  }
  EXPECT_EQ(count, 0) << "includes that reach up the layers (platform < common < model < solver, "
                         "files < output, scenarios, optimization, workspace, links < windows < app):\n"
                      << upward.str();
}

TEST(Layers, EveryAllowedUpwardIncludeStillExistsAndReachesUp) {
  const std::vector<Include> includes = IncludesOfSources(kSourceRoot);
  for (const AllowedInclude& a : AllowedIncludes()) {
    bool present = false;
    for (const Include& include : includes) {
      if (include.file == a.file && include.header == a.header) present = true;
    }
    EXPECT_TRUE(present) << a.file << " no longer includes " << a.header << ": drop it from the list";
    EXPECT_FALSE(MayInclude(TopFolder(a.file), TopFolder(a.header)))
        << a.file << " -> " << a.header << " does not reach up: it needs no exception";
  }
}

}  // namespace
