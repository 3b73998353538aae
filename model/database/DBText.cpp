#include "model/database/DBText.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "common/AppFolders.h"
#include "common/CPathObj.h"
#include "common/FileStamp.h"
#include "common/GLOBAL.h"
#include "common/IOFILES_SearchPaths.h"
#include "common/READMOD_KeywordFile.h"
#include "model/database/CUSTOM.h"

namespace DBText {

namespace {

struct HeldDatabaseFile {
  FileStamp stamp;  // the file as read: a rewrite or replacement since gives another
  bool readable = false;
  READMOD::KeywordFile file;
};

struct HeldDatabaseFiles {
  int readings = 0;  // the DatabaseFileReading objects alive
  std::map<std::string, HeldDatabaseFile> files;
};

HeldDatabaseFiles& HeldFiles() {
  static HeldDatabaseFiles held;
  return held;
}

}  // namespace

DatabaseFileReading::DatabaseFileReading() { ++HeldFiles().readings; }

DatabaseFileReading::~DatabaseFileReading() {
  if (--HeldFiles().readings == 0) HeldFiles().files.clear();
}

READMOD::KeywordFile* OpenDatabaseFile(READMOD::KeywordFile& file, const std::string& path) {
  HeldDatabaseFiles& held = HeldFiles();
  if (held.readings == 0) return file.Open(path) ? &file : nullptr;
  // The file is looked at before it is read: a change during the reading shows next time.
  const FileStamp stamp = FileStamp::Of(path);
  auto found = held.files.find(path);
  if (found == held.files.end() || !(found->second.stamp == stamp)) {
    if (found == held.files.end()) found = held.files.emplace(path, HeldDatabaseFile()).first;
    HeldDatabaseFile& entry = found->second;
    entry.file.Close();
    entry.readable = entry.file.Open(path);
    // Every reader searches headings: they are found once for all.
    if (entry.readable) entry.file.HeadingLines(std::string());
    entry.stamp = stamp;
  }
  if (!found->second.readable) return nullptr;
  found->second.file.SetNextLine(0);
  return &found->second.file;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

bool ReadFileLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  READMOD::KeywordFile file;
  file.Open(path);
  if (!file.IsOpen()) return false;
  std::string line;
  while (file.ReadLine(line)) lines.push_back(line);
  return true;
}

bool WriteFileLines(const std::string& path, const std::vector<std::string>& lines) {
  // A database file written in place: the lists read from it are read again (CUSTOM).
  CUSTOM::NoteDatabaseListsChanged();
  HeldFiles().files.erase(path);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  for (const auto& line : lines) file << line << "\r\n";
  file.close();
  return !file.fail();
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string GetFileNameOfPath(const std::string& path) {
  const auto cut = path.find_last_of("\\/:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string SearchPathFile(int entry) {
  if (GLOBAL::SearchPaths.empty()) IOFILES::SetupGlobalPaths();
  if (entry < 0 || static_cast<std::size_t>(entry) >= GLOBAL::SearchPaths.size() ||
      !GLOBAL::SearchPaths[static_cast<std::size_t>(entry)]) {
    return std::string();
  }
  return GLOBAL::SearchPaths[static_cast<std::size_t>(entry)]->FileNameAndPath();
}

std::string GetTempFilePath(int entry) {
  if (GLOBAL::SearchPaths.empty()) IOFILES::SetupGlobalPaths();
  std::string folder;
  if (entry >= 0 && static_cast<std::size_t>(entry) < GLOBAL::SearchPaths.size() &&
      GLOBAL::SearchPaths[static_cast<std::size_t>(entry)]) {
    folder = GLOBAL::SearchPaths[static_cast<std::size_t>(entry)]->CurrentPath();
  }
  if (folder.empty()) folder = AppFolders::UserDataFolder();
  return AppFolders::JoinPath(folder, "qrltemp.fil");
}

bool ReplaceFileLines(const std::string& path, const std::vector<std::string>& lines) {
  const std::string temp = GetTempFilePath(1);
  std::error_code ec;
  if (!WriteFileLines(temp, lines)) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  HeldFiles().files.erase(path);
  std::filesystem::rename(temp, path, ec);
  if (!ec) return true;
  ec.clear();
  std::filesystem::copy_file(temp, path, std::filesystem::copy_options::overwrite_existing, ec);
  std::error_code ignored;
  std::filesystem::remove(temp, ignored);
  return !ec;
}

}  // namespace DBText
