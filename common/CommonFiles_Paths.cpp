/*
 * Turns numeric folder codes into folders, joins file names to them, and takes paths apart as
 * text. BuildFilePath resolves a code through FolderOfCode, which draws on the application
 * folders, the global search paths and the model file name; WriteDebugLog uses the result to
 * append its lines. The functions that split, compare or shorten paths work on the string alone,
 * without looking at the disk, and accept both "/" and "\" as separators. Most of them build on
 * GetPathRoot or on the same rule for finding the root.
 */
#include "common/CommonFiles_Paths.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>
#include <algorithm>

#include "common/AppFolders.h"
#include "common/CPathObj.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"

namespace CommonFiles {

namespace {
std::string FolderOfCode(int folderCode, int pathIndex);
bool IsSeparator(char c);
}  // namespace

namespace {

// Only code 99 uses pathIndex. An unknown code or an unset search path gives an empty string,
// which BuildFilePath takes as "no folder".
std::string FolderOfCode(int folderCode, int pathIndex) {
  switch (folderCode) {
    case kProgramFolder:
      return AppFolders::ProgramFolder();
    case 2: {
      std::error_code ec;
      // The error code overload returns an empty path on failure instead of throwing.
      return std::filesystem::current_path(ec).string();
    }
    case kSystemSettingsFolder:
      return GetWindowsFolder();
    case kSystemLibraryFolder:
      return GetSystemFolder();
    case 6: {
      const auto& paths = GLOBAL::SearchPaths;
      if (paths.size() > 9 && paths[9]) return AppFolders::JoinPath(paths[9]->CurrentPath(), "Logs");
      return {};
    }
    case kModelFolder:
      // With stripRoot false this call cuts off the last component, leaving the folder of the
      // model file. ModelFileName serves only while ModelFilePath is empty.
      return MakeRelativePath(GLOBAL::ModelFilePath.empty() ? GLOBAL::ModelFileName : GLOBAL::ModelFilePath,
                              false);
    case 8:
      return GetAppDataFolder(26);
    case 9:
      return GetAppDataFolder(28);
    case 10:
      return GetAppDataFolder(35);
    case 99: {
      const auto& paths = GLOBAL::SearchPaths;
      if (pathIndex >= 0 && static_cast<std::size_t>(pathIndex) < paths.size() && paths[static_cast<std::size_t>(pathIndex)]) {
        return paths[static_cast<std::size_t>(pathIndex)]->CurrentPath();
      }
      return {};
    }
    default:
      return {};
  }
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::string NowText() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  // Fills the local struct, so a call from another thread cannot overwrite the parts before they
  // are formatted.
  localtime_r(&now, &parts);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%m/%d/%Y %H:%M:%S", &parts);
  return buffer;
}

// Answers from environment variables, with fixed defaults behind them. Codes 26 and 28 give
// "(error)" when neither their own variable nor HOME holds an absolute path, so callers must test
// for that text.
std::string GetShellFolderPath(int shellFolderCode) {
  auto fromEnvironment = [](const char* name) -> std::string {
    const char* value = std::getenv(name);
    // Only values starting with "/" count; a relative value is treated as if the variable were not
    // set.
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
  };
  auto underHome = [&](const char* rest) -> std::string {
    const std::string home = fromEnvironment("HOME");
    return home.empty() ? std::string("(error)") : AppFolders::JoinPath(home, rest);
  };
  switch (shellFolderCode) {
    case 26: {
      const std::string folder = fromEnvironment("XDG_CONFIG_HOME");
      return folder.empty() ? underHome(".config") : folder;
    }
    case 28: {
      const std::string folder = fromEnvironment("XDG_DATA_HOME");
      return folder.empty() ? underHome(".local/share") : folder;
    }
    case 35: {
      const char* dirs = std::getenv("XDG_DATA_DIRS");
      const std::string list = dirs != nullptr ? dirs : "";
      // The variable holds a list parted by colons and its first entry wins:
      // "/opt/share:/usr/share" gives "/opt/share". Without a colon the whole text is taken.
      const std::string first = list.substr(0, list.find(':'));
      return !first.empty() && first[0] == '/' ? first : std::string("/usr/local/share");
    }
    default:
      return "(error)";
  }
}

// Codes 26 and 28 both lead to the one user data folder; other codes except 35 give an empty
// string.
std::string GetAppDataFolder(int shellFolderCode) {
  if (shellFolderCode == 26 || shellFolderCode == 28) return AppFolders::UserDataFolder();
  if (shellFolderCode != 35) return {};
  const std::string shared = GetShellFolderPath(35);
  if (shared == "(error)") return AppFolders::UserDataFolder();
  const std::string folder = AppFolders::JoinPath(shared, "Rurevuv");
  std::error_code ignored;
  // Creates the folder on demand and ignores a failure, so the returned folder may not exist.
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

std::string GetWindowsFolder() { return "/etc"; }

std::string GetSystemFolder() { return "/usr/lib"; }

std::string BuildFilePath(const std::string& fileName, int folderCode, int pathIndex) {
  std::string name = CommonStrings::TrimBlanks(fileName);
  std::string folder = FolderOfCode(folderCode, pathIndex);
  // A bare name is then resolved against the current directory by whoever opens it.
  if (folder.empty()) return name;
  return AppFolders::JoinPath(folder, name);
}

// Tests whether the file can be opened for reading, so an existing file without read permission is
// reported as missing.
bool FileExists(const std::string& path) {
  std::string trimmed = CommonStrings::TrimBlanks(path);
  if (trimmed.empty()) return false;
  std::error_code ec;
  // Directories are ruled out first because opening one as a stream can succeed on Linux.
  if (std::filesystem::is_directory(trimmed, ec)) return false;
  std::ifstream in(trimmed, std::ios::binary);
  return in.is_open();
}

void WriteDebugLog(const std::string& text, int /*fileNumber*/, const std::string& fileName,
                   int folderCode) {
  try {
    std::string name = fileName.empty() ? std::string("GeneralDebugFile.txt") : fileName;
    // Requests for the program folder are redirected to the user data folder; other codes go
    // through BuildFilePath.
    std::string path = folderCode == kProgramFolder
                           ? AppFolders::JoinPath(AppFolders::UserDataFolder(),
                                                  CommonStrings::TrimBlanks(name))
                           : BuildFilePath(name, folderCode);
    // Binary mode keeps the written "\r\n" unchanged on every platform, and append mode preserves
    // earlier lines. The file is opened and closed for each call.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return;
    out << NowText() << " <-> " << text << "\r\n";
  } catch (...) {
    // Tracing never stops the program.
  }
}

}  // namespace CommonFiles

namespace CommonFiles {

std::string GetFileNameOfPath(const std::string& path) {
  if (path.size() <= 1) return path;
  // The search starts at the last character but one, so a trailing separator stays with the name:
  // "a/b/" gives "b/". A colon also ends the search, so "C:x" gives "x".
  for (std::size_t i = path.size() - 1; i-- > 0;) {
    if (IsSeparator(path[i]) || path[i] == ':') return path.substr(i + 1);
  }
  return path;
}

// Removes what GetFileNameOfPath returns, then one separator: "/a/b.txt" gives "/a" and "a/b/"
// gives "a". For an entry directly under "/" the result is empty.
std::string GetParentFolder(const std::string& path) {
  std::string parent = path.substr(0, path.size() - GetFileNameOfPath(path).size());
  if (!parent.empty() && IsSeparator(parent.back())) parent.pop_back();
  return parent;
}

// Returns the path without its last component, and with stripRoot also without its drive or share:
// "C:\a\b.txt" becomes "\a".
std::string MakeRelativePath(const std::string& path, bool stripRoot) {
  std::string text = path;
  if (stripRoot) {
    if (text.find(':') != std::string::npos && text.find(':') >= 1) {
      text = text.size() > 2 ? text.substr(2) : std::string();
    } else if (text.size() >= 2 && IsSeparator(text[0]) && IsSeparator(text[1])) {
      std::size_t server = 2;
      while (server < text.size() && !IsSeparator(text[server])) ++server;
      std::size_t share = server + 1;
      while (share < text.size() && !IsSeparator(text[share])) ++share;
      // If nothing follows the share name, the cut falls behind the server instead, which keeps
      // the share as the remaining text.
      const std::size_t cut = share < text.size() ? share : server;
      text = cut < text.size() ? text.substr(cut) : std::string();
    }
  }
  if (!text.empty() && IsSeparator(text.back())) text.pop_back();
  // Index 0 is not examined, so "/file" finds no separator here and falls through to the root
  // separator returned below.
  for (std::size_t k = text.size(); k-- > 1;) {
    if (IsSeparator(text[k])) return text.substr(0, k);
  }
  return path.find('\\') != std::string::npos ? "\\" : "/";
}

// Gives "C:" for a drive and "\\server\share" for a network path, without a trailing separator. A
// path starting with a single "/" has an empty root.
std::string GetPathRoot(const std::string& path) {
  if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    std::size_t server = 2;
    while (server < path.size() && !IsSeparator(path[server])) ++server;
    std::size_t share = server + 1;
    while (share < path.size() && !IsSeparator(path[share])) ++share;
    // The limit matters for a path with a server but no share, where share ends up one past the
    // end of the text.
    return path.substr(0, std::min(share, path.size()));
  }
  return std::string();
}

namespace {

// Doubled separators leave an empty component between them, while a trailing one adds nothing:
// "a//b/" gives "a", "" and "b".
std::vector<std::string> Components(const std::string& text, std::size_t from) {
  std::vector<std::string> parts;
  std::string part;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (IsSeparator(text[i])) {
      parts.push_back(CommonStrings::TrimBlanks(part));
      part.clear();
    } else {
      part += text[i];
    }
  }
  if (!part.empty()) parts.push_back(CommonStrings::TrimBlanks(part));
  return parts;
}

}  // namespace

// Compares without regard to case and builds the result from the upper-cased text: "/data/a/x.txt"
// seen from "/data/b" gives "../A/X.TXT". With different roots the whole upper-cased path comes
// back.
std::string RelativePathFrom(const std::string& path, const std::string& baseFolder) {
  const std::string p = CommonStrings::ToUpper(path);
  const std::string b = CommonStrings::ToUpper(baseFolder);
  if (p == b) return ".";
  const std::string pRoot = GetPathRoot(p);
  const std::string bRoot = GetPathRoot(b);
  if (pRoot != bRoot) return p;
  auto start = [](const std::string& text, std::size_t rootLength) {
    return rootLength < text.size() && IsSeparator(text[rootLength]) ? rootLength + 1 : rootLength;
  };
  const std::vector<std::string> pParts = Components(p, start(p, pRoot.size()));
  const std::vector<std::string> bParts = Components(b, start(b, bRoot.size()));
  std::size_t i = 0;
  while (i < pParts.size() && i < bParts.size() && pParts[i] == bParts[i]) ++i;
  // Catches paths that differ only in a trailing separator, which the string comparison at the top
  // misses.
  if (i == pParts.size() && i == bParts.size()) return ".";
  const char separator = path.find('\\') != std::string::npos ? '\\' : '/';
  std::string prefix;
  for (std::size_t k = i; k < bParts.size(); ++k) {
    // Each base component beyond the common part costs one step up; empty ones from doubled
    // separators are no level of their own.
    if (!bParts[k].empty()) prefix += std::string("..") + separator;
  }
  if (prefix.empty()) prefix = std::string(".") + separator;
  std::string rest;
  for (std::size_t k = i; k < pParts.size(); ++k) {
    if (!rest.empty()) rest += separator;
    rest += pParts[k];
  }
  return prefix + rest;
}

std::string ShortenPathForDisplay(const std::string& path, int maxLength) {
  // Compared as signed numbers, so a negative maxLength does not turn into a huge unsigned one.
  if (static_cast<long>(path.size()) <= maxLength) return path;
  std::string root;
  std::string rest;
  bool fromFileSystemRoot = false;
  if (path.size() >= 2 && path[1] == ':') {
    root = path.substr(0, 2);
    rest = path.substr(2);
  } else if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    std::size_t server = 2;
    while (server < path.size() && !IsSeparator(path[server])) ++server;
    if (server >= path.size()) return path;
    root = path.substr(0, server);
    rest = path.substr(server + 1);
  } else if (!path.empty() && path[0] == '/') {
    // A path from the file system's root: the root is the leading "/" itself.
    rest = path.substr(1);
    fromFileSystemRoot = true;
  } else {
    return path;
  }
  const char separator = !fromFileSystemRoot && path.find('\\') != std::string::npos ? '\\' : '/';
  const std::string prefix = root + separator + "..." + separator;
  // Drops leading components until the text fits. With maxLength 18, "/home/user/docs/file.txt"
  // loses "home" and "user" and becomes "/.../docs/file.txt", exactly 18 characters.
  while (static_cast<long>(rest.size() + prefix.size()) > maxLength) {
    std::size_t cut = 0;
    // Below the file system's root only "/" parts a path: a "\" belongs to a name.
    while (cut < rest.size() && !(fromFileSystemRoot ? rest[cut] == '/' : IsSeparator(rest[cut]))) ++cut;
    // The last component is never cut, so a long file name can leave the result longer than
    // maxLength.
    if (cut >= rest.size()) break;
    rest = rest.substr(cut + 1);
  }
  return prefix + rest;
}

}  // namespace CommonFiles
