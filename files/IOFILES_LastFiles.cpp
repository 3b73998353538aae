// The recent-file list ("[Last Files]" of the settings file), its File menu entries, and the
// settings written when the program closes.
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "files/CommonFiles.h"
#include "files/IOFILES.h"

namespace IOFILES {

namespace {

// Entries are recognised by one digit, '0' plus the entry number, so this count cannot go above 9
// without changing how ReadLastFilesList matches lines.
constexpr int kRecentCount = 4;
constexpr int kFirstRecentTool = 1020;

// Slots are numbered from 1 and slot 0 stays unused, hence five elements for four files. Growing
// the list keeps the paths it already holds.
void EnsureRecentFiles() {
  if (GLOBAL::RecentFiles.size() < kRecentCount + 1) GLOBAL::RecentFiles.resize(kRecentCount + 1);
}

// The two texts compared upper-cased, without making either (every line of the settings file up
// to the section is compared).
bool SameText(const std::string& a, const std::string& b) { return CommonStrings::SameTextNoCase(a, b); }

// "X:" when the path begins with a drive letter, else "".
std::string DrivePrefix(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : std::string();
}

}  // namespace

// Fills the slots from the settings file and then refreshes the menu, even when the file did not
// open or has no such section.
void ReadLastFilesList() {
  EnsureRecentFiles();
  // Binary mode leaves the carriage return on each line, which is why it is stripped by hand after
  // each getline.
  std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
  if (in) {
    std::string line;
    bool found = false;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (SameText(line, "[Last Files]")) {
        found = true;
        break;
      }
    }
    // Each line read loses its line end and its blanks.
    const auto next = [&in](std::string& text) {
      if (!std::getline(in, text)) return false;
      if (!text.empty() && text.back() == '\r') text.pop_back();
      text = CommonStrings::TrimBlanks(text);
      return true;
    };
    if (found && next(line)) {
      for (int entry = 1; entry <= kRecentCount; ++entry) {
        // A line stays current until its digit matches the entry. With "2=a" and "4=b", entry 1
        // passes, 2 takes a, 3 passes and 4 takes b; slots 1 and 3 keep what they held. A line
        // such as "LastWorkingDir=" matches no entry, so the loop runs out without reading
        // further.
        if (line.empty() || line[0] != static_cast<char>('0' + entry)) continue;
        // Dropping two characters removes the digit and the equals sign; a bare "3=" empties the
        // slot.
        GLOBAL::RecentFiles[static_cast<std::size_t>(entry)] = line.size() > 2 ? line.substr(2) : "";
        if (entry == kRecentCount || !next(line)) break;
      }
    }
  }
  UpdateRecentFilesMenu();
}

bool WriteLastFilesList() {
  EnsureRecentFiles();
  std::string lines;
  for (int entry = 1; entry <= kRecentCount; ++entry) {
    const std::string& path = GLOBAL::RecentFiles[static_cast<std::size_t>(entry)];
    // Empty slots are left out but the others keep their numbers, so the gaps survive being read
    // back.
    if (!path.empty()) lines += std::to_string(entry) + "=" + path + "\r\n";
  }
  std::error_code ec;
  // With the error code a failing lookup gives an empty folder instead of throwing.
  const std::string current = std::filesystem::current_path(ec).string();
  lines += "LastWorkingDir=" + current + "\r\n";
  std::string errorText;
  const int error = RewriteIniSection("[Last Files]", lines, errorText);
  if (error == 0) return true;
  if (GLOBAL::DebugLevel == 5) {
    CommonFiles::WriteDebugLog("INI File error: " + std::to_string(error) + ", " + errorText);
    CommonFiles::WriteDebugLog("INI File path: " + GLOBAL::SettingsFilePath);
  }
  COMMON::ShowMessage(
      "Error updating initialization file recent file list. User updates not made. Error #" +
          std::to_string(error) + ": " + errorText,
      COMMON::kMsgInformation);
  return false;
}

// Moves the current model to slot 1. If it was in slot 3, slot 2 goes to 3 and 1 to 2; if it was
// not listed, slots 3, 2 and 1 each move down one and the path in slot 4 drops out. Already in
// slot 1, nothing shifts. The name "Untitled", in any case, leaves the list alone.
void ResetRecentFilesForNew() {
  EnsureRecentFiles();
  const std::string path = GLOBAL::ModelFilePath;
  if (SameText(path, "Untitled")) return;
  auto& recent = GLOBAL::RecentFiles;
  int found = 0;
  for (int entry = 1; entry <= kRecentCount && found == 0; ++entry) {
    if (SameText(recent[static_cast<std::size_t>(entry)], path)) found = entry;
  }
  const int last = found != 0 ? found - 1 : kRecentCount - 1;
  // Runs from the highest slot down so that each path is copied on before its slot is overwritten.
  for (int j = last; j >= 1; --j) {
    const auto from = static_cast<std::size_t>(j);
    if (!recent[from].empty()) recent[from + 1] = recent[from];
  }
  recent[1] = path;
}

// Gives the shortest form that still identifies the file. With startup folder C:\App on a fixed
// disk, C:\App\a.dat becomes a.dat, C:\Jobs\a.dat becomes \Jobs\a.dat and D:\Jobs\a.dat keeps its
// drive. A path without a folder part, or whose only separator is its first character, gives empty
// text.
std::string RecentFileDisplayText(const std::string& path, const std::string& startupFolder,
                                  bool fixedDisk) {
  const std::size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos || slash < 1) return std::string();
  const std::string folder = path.substr(0, slash);
  const std::string name = path.substr(slash + 1);
  if (SameText(folder, startupFolder)) {
    return fixedDisk ? name : CommonFiles::ShortenPathForDisplay(path, 50);
  }
  const std::string drive = DrivePrefix(folder);
  if (!drive.empty() && SameText(drive, DrivePrefix(startupFolder)) && fixedDisk) {
    return CommonFiles::ShortenPathForDisplay(folder.substr(2) + path[slash] + name, 50);
  }
  return CommonFiles::ShortenPathForDisplay(path, 50);
}

void UpdateRecentFilesMenu() {
  EnsureRecentFiles();
  // Model files are opened from local disks here; removable media are not told apart.
  constexpr bool kFixedDisk = true;
  for (int entry = 1; entry <= kRecentCount; ++entry) {
    const std::string& path = GLOBAL::RecentFiles[static_cast<std::size_t>(entry)];
    // Empty slots are passed over, not hidden: their menu entries stay as they are.
    if (path.empty()) continue;
    const std::string text = RecentFileDisplayText(path, GLOBAL::StartupFolder, kFixedDisk);
    if (text.empty()) continue;
    // The ampersand makes the digit the entry's access key, and the tool numbers run from 1021 to
    // 1024.
    PRIMARY::SetToolCaption(kFirstRecentTool + entry, "&" + std::to_string(entry) + " " + text);
    PRIMARY::SetToolVisible(kFirstRecentTool + entry, true);
  }
}

// The list has to be reordered first, since both the menu and the file are made from it. A failed
// write has already been reported by WriteLastFilesList, so its result is not used.
void RememberOpenModel() {
  ResetRecentFilesForNew();
  UpdateRecentFilesMenu();
  WriteLastFilesList();
}

void SaveSettingsOnExit() {
  if (GLOBAL::SettingsFilePath.empty()) return;
  WriteLastFilesList();
  UpdateIniHighlightSettings();
  WriteGeneralPreferences();
  UpdateIniPrimarySettings();
  // Window positions are saved only while tool 1635 is checked. The check itself is written as
  // "PrimarySave" by the call before, whatever its state, so switching it off is remembered too.
  if (PRIMARY::IsToolChecked(1635)) WriteLayoutPreferences();
}

}  // namespace IOFILES
