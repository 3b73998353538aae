#include "files/CommonFiles.h"

#include <filesystem>
#include <fstream>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/READMOD_KeywordFile.h"

namespace CommonFiles {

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
  std::string line;
  while (input.ReadLine(line)) {
    if (!stopText.empty() && line.compare(0, stopText.size(), stopText) == 0) return;
    output += line + "\r\n";
  }
}

}  // namespace CommonFiles
