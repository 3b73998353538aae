#include "model/database/DBText.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/AppFolders.h"
#include "common/CPathObj.h"
#include "common/GLOBAL.h"
#include "common/IOFILES_SearchPaths.h"
#include "common/READMOD_KeywordFile.h"
#include "model/database/CUSTOM.h"
#include "platform/shell/FileReplace.h"

namespace DBText {

std::string_view TrimView(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Trim(const std::string& text) { return std::string(TrimView(text)); }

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

bool ReplaceFileLines(const std::string& path, const std::vector<std::string>& lines, std::string* errorText) {
  std::string why;
  const bool replaced = [&] {
    // A database kept through a symbolic link: the file it names is replaced, the link stays.
    const std::string target = FileReplace::SaveTarget(path);
    if (FileReplace::IsReadOnly(target)) {
      why = FileReplace::ReadOnlyText(target);
      return false;
    }
    const std::string temp = GetTempFilePath(1);
    why = "Cannot replace " + target + " by the temporary file " + temp;
    std::error_code ec;
    if (!WriteFileLines(temp, lines)) {
      std::filesystem::remove(temp, ec);
      return false;
    }
    // The temporary file, given the target's mode, is renamed over it; when that cannot be done
    // (the folders lie apart) it is copied over the target, which keeps its mode.
    std::string renameError;
    if (FileReplace::Commit(temp, target, renameError, true)) return true;
    std::filesystem::copy_file(temp, target, std::filesystem::copy_options::overwrite_existing, ec);
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return !ec;
  }();
  if (errorText && !replaced) *errorText = why;
  return replaced;
}

}  // namespace DBText
