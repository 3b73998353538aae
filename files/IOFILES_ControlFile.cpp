// Writing a search path back into the control file and the temporary file of settings rewrites.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/AppFolders.h"
#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/CommonFiles.h"
#include "files/IOFILES.h"

namespace IOFILES {

namespace {

// Replaces or adds "key=value" in a section of a keyword text, adding the section when missing.
std::string SetProfileValue(const std::string& content, const std::string& section, const std::string& key,
                            const std::string& value) {
  // Both "\n" and "\r\n" endings are accepted: getline stops at "\n" and the "\r" left over is
  // dropped. The text is put together again with "\r\n" throughout, so a file with mixed endings
  // comes out uniform.
  std::istringstream in(content);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // The section is passed without brackets. Heading and key are compared upper-cased and trimmed,
  // so "[Search Paths]" in the file matches "SEARCH PATHS".
  const std::string heading = "[" + CommonStrings::ToUpper(section) + "]";
  const std::string wantedKey = CommonStrings::ToUpper(CommonStrings::TrimBlanks(key));
  // An index equal to the number of lines stands for "heading not found".
  std::size_t start = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (CommonStrings::ToUpper(CommonStrings::TrimBlanks(lines[i])) == heading) {
      start = i;
      break;
    }
  }
  if (start == lines.size()) {
    lines.push_back("[" + section + "]");
    lines.push_back(key + "=" + value);
  } else {
    std::size_t end = start + 1;
    bool replaced = false;
    // The scan ends at the next line with "[" in its first column, at the end of the text or at
    // the matching key. Without a match, end is the insertion point: for "[A]", "X=1", "[B]" and a
    // new key Y it is 2, so the new line lands before "[B]" and stays in section A.
    for (; end < lines.size() && !(lines[end].size() > 0 && lines[end][0] == '['); ++end) {
      const std::size_t equals = lines[end].find('=');
      if (equals != std::string::npos &&
          CommonStrings::ToUpper(CommonStrings::TrimBlanks(lines[end].substr(0, equals))) == wantedKey) {
        // The whole line is rewritten, which also drops blanks around the old key. The search
        // stops here, so a later duplicate of the key keeps its value.
        lines[end] = key + "=" + value;
        replaced = true;
        break;
      }
    }
    if (!replaced) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end), key + "=" + value);
  }
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

}  // namespace

// Returns false without a message for an entry that is out of range or empty, and false after a
// message when the file cannot be opened for writing. The range test must come first, because the
// entry is then used as an index.
bool UpdateControlFileSearchPath(std::int16_t entry) {
  if (entry < 0 || static_cast<std::size_t>(entry) >= GLOBAL::SearchPaths.size() ||
      !GLOBAL::SearchPaths[static_cast<std::size_t>(entry)]) {
    return false;
  }
  const CPathObj& path = *GLOBAL::SearchPaths[static_cast<std::size_t>(entry)];
  // The copy in the user's data folder takes precedence; the one in the program folder is used
  // when the user has none.
  std::string controlFile = AppFolders::JoinPath(AppFolders::UserDataFolder(), "Control.vud");
  if (!CommonFiles::FileExists(controlFile)) {
    controlFile = AppFolders::JoinPath(AppFolders::ProgramFolder(), "Control.vud");
  }
  std::string content;
  {
    // The enclosing block closes this stream before the same file is opened with truncation below.
    // All text must be in memory by then, since opening for writing empties the file.
    std::ifstream in(controlFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    content = text.str();
  }
  std::ofstream out(controlFile, std::ios::binary | std::ios::trunc);
  if (out) out << SetProfileValue(content, "SEARCH PATHS", path.FileKeyWord, path.FullPathString);
  if (!out) {
    COMMON::ShowMessageBox("Updating CONTROL.VUD failed - this is typically caused by a write protected file.",
                           COMMON::kMsgExclamation);
    return false;
  }
  return true;
}

std::string GetTempFilePath(std::int32_t entry) {
  const std::string path = CommonFiles::BuildFilePath("qrltemp.fil", 99, entry);
  // Logged at level 5 exactly, not from 5 upwards.
  if (GLOBAL::DebugLevel == 5) CommonFiles::WriteDebugLog("Temp File: " + path);
  return path;
}

}  // namespace IOFILES
