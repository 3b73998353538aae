/*
 * Fills the table of search paths with default folders, then lets the control file override them.
 * One constant table drives both passes, so an entry's index and key stay matched. The early
 * returns come after the defaults are in place, so a missing or unreadable control file still
 * leaves a filled table.
 */
#include "common/IOFILES_SearchPaths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "common/AppFolders.h"
#include "common/CPathObj.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/READMOD_KeywordFile.h"

namespace IOFILES {

namespace {

// Indexes in kEntries must stay below this. Slots it does not name, such as 0, 7 and 10, stay
// null.
constexpr int kNumSearchPaths = 16;

struct SearchPathEntry {
  int index;
  const char* key;
  const char* fileName;
  int folder;      // 1 the program folder, 8 the user data folder, 9 the Chempak data folder
  bool newFile;    // a listed folder may be chosen before the program has created the file
};

// The user data folder stands in for both the roaming data folder and the system folder in
// which an older version kept its settings file.
constexpr SearchPathEntry kEntries[] = {
    {1, "LocalUserDataPath", "Qrl_User7.DAT", 8, true},
    {2, "DatabaseLibPath", "DATABASE.LIB", 1, true},
    {3, "LocalDBConnectPath", "QRL_DBUSER.LIB", 8, true},
    {4, "InternalDBPath", "Rurevuv7.dat", 1, false},
    {5, "INIFilePath", "Rurevuv7.ini", 8, true},
    {6, "CustomTBPath", "QrlUser7.tb", 8, true},
    {9, "ChempakDataPath", "CP0.DTR", 9, false},
    {11, "INIFilePathOld", "Rurevuv55.ini", 8, false},
    {12, "InternalTBPath", "Rurevuv7.tb", 1, false},
};

std::string DefaultFolder(int code) {
  switch (code) {
    case 8:
      return AppFolders::UserDataFolder();
    case 9:
      return AppFolders::ProgramFolder() + "/../Chempak Data";
    default:
      return AppFolders::ProgramFolder();
  }
}

// With the error code, a path that cannot be queried gives false instead of throwing.
bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void SetupGlobalPaths() {
  // Clearing destroys the old path objects, so pointers to them do not survive a second call.
  GLOBAL::SearchPaths.clear();
  GLOBAL::SearchPaths.resize(kNumSearchPaths);
  for (const SearchPathEntry& entry : kEntries) {
    auto path = std::make_unique<CPathObj>();
    path->SetUpPathObj(entry.key, entry.fileName, DefaultFolder(entry.folder));
    GLOBAL::SearchPaths[static_cast<std::size_t>(entry.index)] = std::move(path);
  }

  std::string controlFile = AppFolders::JoinPath(AppFolders::UserDataFolder(), "Control.vud");
  if (!IsFile(controlFile)) {
    controlFile = AppFolders::JoinPath(AppFolders::ProgramFolder(), "Control.vud");
    if (!IsFile(controlFile)) return;
  }
  READMOD::KeywordFile file;
  if (!file.Open(controlFile)) return;

  // GetSectionValue is given no file, so a section must be loaded before its keys are asked for.
  if (READMOD::LoadSection(file, "[CONTROL FLAGS]") > 0) {
    std::int32_t position = 0;
    std::string value;
    std::string message;
    READMOD::GetSectionValue("GeneralDebugFlag", position, value, message);
    // Position 0 means the key was not found, which sets level 0; without the section the level
    // keeps its earlier value.
    GLOBAL::DebugLevel = position > 0 ? CommonNumbers::ParseIntegerValue(value) : 0;
  }
  // Level 5 exactly turns the trace on; a higher level does not.
  const bool trace = GLOBAL::DebugLevel == 5;
  if (trace) CommonFiles::WriteDebugLog("Using" + controlFile);

  if (READMOD::LoadSection(file, "[SEARCH PATHS]") > 0) {
    for (const SearchPathEntry& entry : kEntries) {
      CPathObj& path = *GLOBAL::SearchPaths[static_cast<std::size_t>(entry.index)];
      std::int32_t position = 0;
      std::string value;
      std::string message;
      READMOD::GetSectionValue(path.FileKeyWord, position, value, message);
      if (trace) CommonFiles::WriteDebugLog((position == 0 ? "Key Not Found: " : "Found Key: ") + path.FileKeyWord);
      // A key missing from the control file leaves its entry on the default folder.
      if (position == 0) continue;
      path.FullPathString = value;
      // The folder list must be stored before this call, which chooses the current folder from it.
      const std::int16_t found = path.FindPathToFile(1, entry.newFile);
      if (trace) {
        CommonFiles::WriteDebugLog("Full Path: " + path.FullPathString);
        CommonFiles::WriteDebugLog("Obj Path Index: " + std::to_string(path.PathIndex()));
        CommonFiles::WriteDebugLog("Local Path Index: " + std::to_string(found));
      }
    }
  }
}

}  // namespace IOFILES
