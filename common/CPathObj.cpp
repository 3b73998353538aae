#include "common/CPathObj.h"

#include <filesystem>
#include <system_error>

#include "common/AppFolders.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonStrings.h"

namespace {

bool EndsWithSeparator(const std::string& folder) {
  return !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
}

std::string JoinFolderAndFile(const std::string& folder, const std::string& file) {
  return EndsWithSeparator(folder) ? folder + file : folder + "/" + file;
}


bool FolderExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

}  // namespace

std::string CPathObj::CurrentPath() const { return CommonStrings::TrimBlanks(currentPath_); }

std::string CPathObj::FileNameAndPath() const {
  const std::string folder = CurrentPath();
  const std::string file = CommonStrings::TrimBlanks(FileName);
  if (folder.empty()) return file;
  return JoinFolderAndFile(folder, file);
}

std::string CPathObj::GetListedPath(std::int16_t n) const {
  const std::string& list = FullPathString;
  if (list.empty() || n < 1) return std::string();
  // Skip n - 1 commas; the entry then runs to the next comma after its first character, so
  // that an entry may begin with a comma (A,,B gives A, then ",B", then B).
  std::size_t start = 0;
  for (std::int16_t i = 1; i < n; ++i) {
    const std::size_t comma = list.find(',', start);
    if (comma == std::string::npos) return std::string();
    start = comma + 1;
  }
  if (start >= list.size()) return std::string();
  const std::size_t end = list.find(',', start + 1);
  std::string entry = CommonStrings::TrimBlanks(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
  if (entry.empty()) return entry;
  // Folder lists come from control files written for either kind of separator.
  for (char& ch : entry) {
    if (ch == '\\') ch = '/';
  }
  if (entry[0] == '.') entry = AppFolders::ProgramFolder() + "/" + entry;
  return entry;
}

std::int16_t CPathObj::NumPaths() const {
  std::int16_t count = 0;
  while (count < 32767 && !GetListedPath(static_cast<std::int16_t>(count + 1)).empty()) ++count;
  return count;
}

std::int16_t CPathObj::FindPathToFile(std::int16_t startingIndex, bool allowNonExistentFile) {
  const std::string file = CommonStrings::TrimBlanks(FileName);
  if (!FullPathString.empty()) {
    for (std::int16_t n = startingIndex < 1 ? 1 : startingIndex; n < 32767; ++n) {
      const std::string folder = GetListedPath(n);
      if (folder.empty()) break;
      if (CommonFiles::FileExists(JoinFolderAndFile(folder, file)) ||
          (allowNonExistentFile && FolderExists(folder))) {
        currentPath_ = folder;
        pathIndex_ = n;
        return n;
      }
    }
  }
  const std::string defaultFolder = CommonStrings::TrimBlanks(DefaultPath);
  if (CommonFiles::FileExists(defaultFolder.empty() ? file : JoinFolderAndFile(defaultFolder, file))) {
    currentPath_ = DefaultPath;
    pathIndex_ = 0;
    return 0;
  }
  pathIndex_ = -1;
  return -1;
}

void CPathObj::SetUpPathObj(const std::string& fileKey, const std::string& fileName,
                            const std::string& defaultPath) {
  FileKeyWord = fileKey;
  FileName = fileName;
  DefaultPath = defaultPath;
  currentPath_ = defaultPath;
  pathIndex_ = 0;
}
