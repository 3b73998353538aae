#pragma once
// What the fuzz targets share: a headless program with a user folder of its own (settings and
// temporary files), message boxes answered Yes without a window, and the start-up state that
// File Open expects.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/IOFILES_SearchPaths.h"
#include "common/units/Units.h"
#include "files/IOFILES.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "model/GRAPHICS_Clear.h"
#include "tests/fuzz/EdgeCounters.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace fuzz {

// Forgets the edges run so far in this input: called once the state every input starts from is
// set up, so that libFuzzer weighs only what the input's bytes reach. The set-up still runs with
// every check; its edges are the same for every input and would only add to libFuzzer's
// bookkeeping of each run.
inline void ForgetSetUpCoverage() { ClearEdgeCounters(); }

// The user folder is made in the folder the caller names for temporary files (TMPDIR); where it
// names none, in the system's memory-backed folder when there is one (every input is written, read
// and truncated there, and on a disk's file system each of those is a journalled change that waits
// behind every other writer of the disk), else in the temporary folder.
inline std::string MakeUserFolder() {
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  std::vector<std::filesystem::path> parents;
  if (std::getenv("TMPDIR") == nullptr) parents.emplace_back("/dev/shm");
  parents.push_back(temp);
  for (const std::filesystem::path& parent : parents) {
    if (parent.empty() || !std::filesystem::is_directory(parent, ec)) continue;
    std::string pattern = (parent / "rurevuv-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) return pattern;
  }
  return std::string();
}

// Once per process; returns the user folder.
inline const std::string& StartProgram() {
  static const std::string folder = [] {
    const std::string made = MakeUserFolder();
    std::string home = made.empty() ? std::filesystem::temp_directory_path().string() : made;
    setenv("RUREVUV_HOME", home.c_str(), 1);
    if (!made.empty()) {
      std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(std::getenv("RUREVUV_HOME"), ec);
      });
    }
    COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 6; });
    COMMON::SetBeepHandler([] {});
    IOFILES::SetupGlobalPaths();
    StartForm::SetInitialFileNames();
    Units::InitUnitFamilies();
    VERSION::SetVersionInfo();
    COMPDATA::ResetDefaultUnits();
    COMPDATA::GeneralPrefs.NumberOfBackups = 0;
    COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
    COMPDATA::PipeTagRegister->RegisterType = 2;
    return home;
  }();
  return folder;
}

// Writes the fuzzer's bytes to the file at path, over the last input's bytes, and then cuts the
// file to their length: the file system keeps the pages and blocks it already holds instead of
// freeing them all and taking new ones (and writing the file out when it is closed, as it does
// for a file emptied and written again). Written with the system's calls: a file stream's set-up
// would cost each input more than the writing.
inline void WriteBytesOver(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (out < 0) return;
  for (std::size_t written = 0; written < size;) {
    const ssize_t put = ::pwrite(out, data + written, size - written, static_cast<off_t>(written));
    if (put <= 0) break;
    written += static_cast<std::size_t>(put);
  }
  [[maybe_unused]] const int cut = ::ftruncate(out, static_cast<off_t>(size));
  ::close(out);
}

// Writes the fuzzer's bytes to a file of the user folder and returns its path.
inline std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::string path = StartProgram() + "/" + name;
  WriteBytesOver(path, data, size);
  return path;
}

// The settings file of the user folder is the same for every input of a target whose bytes are
// not the settings: it is read once, and again only when the program rewrites it or it changes
// (IOFILES::SettingsFileReading); each reader still reads its own copy of the text.
inline void HoldSettingsFile() { static const IOFILES::SettingsFileReading reading; }

// What the Open dialog does once a model file is chosen: clear the model, start a project, read
// the file.
inline void OpenThroughFileOpen(const std::string& path, const std::string& name) {
  HoldSettingsFile();
  WORKMOD::ClearModel();
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  WORKMOD::InitializeProjectObjects();
  GLOBAL::ModelFilePath = path;
  GLOBAL::ModelFileName = name;
  ForgetSetUpCoverage();
  DIALOG::OpenModelFile();
}

}  // namespace fuzz
