#include "files/CommonFiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/READMOD_KeywordFile.h"
#include "platform/ui/Controls.h"

namespace CommonFiles {

bool IsFileOpen(const std::string& path) {
  const std::string trimmed = CommonStrings::TrimBlanks(path);
  struct stat target {};
  if (trimmed.empty() || ::stat(trimmed.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return false;
  // The descriptors of this process name what it holds open; one on the same file means open.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    struct stat held {};
    if (::stat(entry.path().c_str(), &held) == 0 && held.st_dev == target.st_dev && held.st_ino == target.st_ino) {
      return true;
    }
  }
  return false;
}

void WriteListToFile(const ui::ListBox& list, const std::string& path, bool replace) {
  std::ofstream out(path, std::ios::binary | (replace ? std::ios::trunc : std::ios::app));
  if (!out) return;
  for (int i = 0; i < list.listCount(); ++i) out << list.list(i) << "\r\n";
}

void DeleteFileIfExists(const std::string& path) {
  if (path.empty() || !FileExists(path)) return;
  std::error_code ec;
  std::filesystem::remove(CommonStrings::TrimBlanks(path), ec);
}

void WriteTextToFile(const std::string& text, const std::string& path, bool replace) {
  std::ofstream out(path, std::ios::binary | (replace ? std::ios::trunc : std::ios::app));
  if (out) out << text << "\r\n";
}

void OpenFileInNotepad(const std::string& path) {
  if (!FileExists(path)) {
    COMMON::ShowMessageBox(path + " does not exist.", COMMON::kMsgExclamation);
    return;
  }
  if (!COMMON::ShellOpenFile(path, true, false)) {
    COMMON::ShowMessageBox("Could not find Notepad in the path.", COMMON::kMsgInformation);
  }
}

void CopyLinesUntil(READMOD::KeywordFile& input, std::string& output, const std::string& stopText) {
  const std::vector<std::string_view>& lines = input.Lines();
  const std::size_t first = input.NextLine();
  if (!input.IsOpen() || first >= lines.size()) return;
  // The stop line is found first, so that the output grows once to hold the lines before it,
  // each appended where the file holds it; reading goes on after the stop line.
  std::size_t stop = first;
  while (stop < lines.size() && (stopText.empty() || !lines[stop].starts_with(stopText))) ++stop;
  output.reserve(output.size() + (input.LineOffset(stop) - input.LineOffset(first)) + (stop - first) + 2);
  // The lines are views of the file's text in order: a line the next begins two characters after
  // ends in "\r\n" there, as the output holds it, and each run of such lines is appended at once.
  for (std::size_t i = first; i < stop;) {
    std::size_t end = i;
    while (end < stop && end + 1 < lines.size() &&
           lines[end + 1].data() == lines[end].data() + lines[end].size() + 2) {
      ++end;
    }
    if (end > i) {
      output.append(lines[i].data(), static_cast<std::size_t>(lines[end].data() - lines[i].data()));
      i = end;
      if (i == stop) break;
    }
    output.append(lines[i]);
    output.append("\r\n");
    ++i;
  }
  input.SetNextLine(stop < lines.size() ? stop + 1 : lines.size());
}

}  // namespace CommonFiles
