// Fuzz target: a superfile opened through File Open, the user agreeing to every question and
// choosing a fresh folder whenever asked, so that the model and each database in it are extracted,
// checked against the connected databases and the model opened.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>
#include <dirent.h>
#include <unistd.h>

#include "common/GLOBAL.h"
#include "model/GRAPHICS_Clear.h"
#include "platform/ui/Harness.h"
#include "tests/fuzz/FuzzProject.h"
#include "workspace/DIALOG_SuperFile.h"
#include "workspace/WORKMOD.h"

namespace {

// Removes what the last input extracted, keeping the folder itself: each input starts from an
// empty folder without its removal and re-creation. The names are taken before any is removed.
void EmptyFolder(const std::filesystem::path& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return;
  }
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  for (const std::string& name : names) {
    if (::unlinkat(::dirfd(dir), name.c_str(), 0) != 0) {
      std::error_code ec;
      std::filesystem::remove_all(folder / name, ec);
    }
  }
  ::closedir(dir);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = std::filesystem::path(fuzz::StartProgram()) / "extracted";
  const std::string path = fuzz::WriteInput("fuzz.qsf", data, size);
  static const std::string folderText = folder.string();
  EmptyFolder(folder);
  // Windows the script does not answer are passed over: only the reader is under test.
  ui::test::Harness h;
  h.onFailure = [](const std::string&) {};
  h.onFolderDialog().returns(folderText);
  h.onFolderDialog().returns(folderText);
  fuzz::HoldSettingsFile();
  WORKMOD::ClearModel();
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  WORKMOD::InitializeProjectObjects();
  GLOBAL::ModelFilePath = path;
  GLOBAL::ModelFileName = "fuzz.qsf";
  fuzz::ForgetSetUpCoverage();
  DIALOG::OpenSuperfile();
  return 0;
}
