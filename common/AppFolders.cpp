/*
 * Works out the program's and the user's folders from environment overrides, falling back on the
 * executable's location and the home directory. Nothing is cached, so each call reads the
 * environment again. ProgramFolder builds on ExecutableFolder, and the three folder functions pass
 * their results through WithoutTrailingSlash.
 */
#include "common/AppFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace AppFolders {

namespace {

std::string EnvText(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Stops at one character, so the root "/" survives instead of becoming empty.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return WithoutTrailingSlash(fs::current_path(ec).string());
  return WithoutTrailingSlash(exe.parent_path().string());
}

std::string ProgramFolder() {
  std::string overridden = EnvText("RUREVUV_SHARE");
  if (!overridden.empty()) return WithoutTrailingSlash(overridden);
  fs::path bin = ExecutableFolder();
  // parent_path drops the last component: /opt/x/bin leads to /opt/x/share/rurevuv.
  return WithoutTrailingSlash((bin.parent_path() / "share" / "rurevuv").string());
}

std::string UserDataFolder() {
  std::string folder = EnvText("RUREVUV_HOME");
  if (folder.empty()) {
    std::string xdg = EnvText("XDG_DATA_HOME");
    if (xdg.empty()) {
      std::string home = EnvText("HOME");
      if (home.empty()) home = ".";
      xdg = home + "/.local/share";
    }
    folder = xdg + "/Rurevuv";
  }
  folder = WithoutTrailingSlash(folder);
  std::error_code ec;
  // A failure only lands in ec: the path is returned even when the folder could not be created.
  fs::create_directories(folder, ec);
  return folder;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (name.empty()) return folder;
  std::string left = folder;
  while (!left.empty() && left.back() == '/') left.pop_back();
  // The folder "/" leaves left empty by now, so "/" and "a" still give "/a".
  size_t start = 0;
  while (start < name.size() && name[start] == '/') ++start;
  return left + "/" + name.substr(start);
}

}  // namespace AppFolders
