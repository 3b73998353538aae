// Copying, removing and extracting whole sections of database files.
#include <filesystem>
#include <system_error>

#include "model/database/CDatabaseObject.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/junctions/JctTypes.h"

namespace CUSTOM {

namespace {

// The largest size_t value, which no line index in a vector can reach, so it can stand for
// "heading not found".
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Compares the trimmed line without regard to case, so indentation does not hide a heading. The
// first match wins; a later duplicate of the same heading is never reached.
std::size_t FindHeadingLine(const std::vector<std::string>& lines, const std::string& heading) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (DBText::EqualNoCase(DBText::Trim(lines[i]), heading)) return i;
  }
  return kNone;
}

// The count of an item section whose heading stands at line h; -1 when the count line is
// missing or unreadable.
int CountAt(const std::vector<std::string>& lines, std::size_t h) {
  // A heading on the last line of the file has no count line after it.
  if (h + 1 >= lines.size()) return -1;
  const std::string& line = lines[h + 1];
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos || DBText::Trim(line.substr(0, equals)) != "Number") return -1;
  const std::string text = DBText::Trim(line.substr(equals + 1));
  // Digits only, so a sign or a decimal point makes the count unreadable. "Number= 12" gives 12,
  // while "Number=-3" and "Number=" give -1.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(text);  // at most nine digits: always within range
}

// One past the last line of the section at h: the counted items, or the block up to and
// including its first empty line.
std::size_t SectionEnd(const std::vector<std::string>& lines, std::size_t h, bool itemSection) {
  if (itemSection) {
    const int count = CountAt(lines, h);
    const std::size_t end = h + 2 + static_cast<std::size_t>(count < 0 ? 0 : count);
    return std::min(end, lines.size());
  }
  std::size_t i = h + 1;
  while (i < lines.size()) {
    if (DBText::Trim(lines[i++]).empty()) break;
  }
  return i;
}

// Section 2 is spread over one heading per junction type, so callers must loop over the result.
// Headers that do not begin with '[' are left out. Any other section yields exactly one heading.
std::vector<std::string> Headings(std::int16_t section) {
  if (section != 2) return {CDatabaseObject::GetDBSectionHeader(section)};
  std::vector<std::string> headings;
  std::size_t count = 0;
  const std::int16_t* types = JctTypes::AllTypeCodes(count);
  for (std::size_t t = 0; t < count; ++t) {
    const std::string heading = JctTypes::GetCustomHeader(types[t]);
    if (!heading.empty() && heading[0] == '[') headings.push_back(heading);
  }
  return headings;
}

bool Replace(const std::string& target, const std::vector<std::string>& lines, const std::string&) {
  // The file is replaced whole through the temporary file; false, with the file as it was, when
  // that fails.
  return DBText::ReplaceFileLines(target, lines);
}

}  // namespace

// Mode 2 extracts the section from the target into the temporary file and leaves the target alone,
// mode 1 removes it from the target, and mode 0 merges it from the source into the target. With
// any other mode the source stays empty, nothing changes and the result is true.
bool TransferDatabaseSection(const std::string& sourceFile, const std::string& targetFile, std::int16_t section,
                             std::int16_t mode) {
  NoteDatabaseListsChanged();
  const bool itemSection = section >= 1 && section <= 3;
  std::vector<std::string> target;
  if (!DBText::ReadFileLines(targetFile, target)) return false;
  const std::string tempFile = DBText::GetTempFilePath(3);

  if (mode == 2) {
    std::vector<std::string> out;
    for (const auto& heading : Headings(section)) {
      const std::size_t h = FindHeadingLine(target, heading);
      if (h == kNone) continue;
      out.push_back(DBText::Trim(target[h]));
      if (!itemSection) {
        for (std::size_t i = h + 1; i < SectionEnd(target, h, false); ++i) out.push_back(target[i]);
        continue;
      }
      const int count = CountAt(target, h);
      if (count > 0) out.push_back("Number=" + std::to_string(count));
      for (std::size_t i = h + 2; i < SectionEnd(target, h, true); ++i) {
        const std::string item = DBText::Trim(target[i]);
        const std::size_t comma = item.find(',');
        // Section 3 keeps whole lines; the others keep only the text before the first comma, so
        // "Water,1,2" is written as "Water".
        out.push_back(section == 3 || comma == std::string::npos ? item : item.substr(0, comma));
      }
      out.emplace_back();
    }
    return DBText::WriteFileLines(tempFile, out);
  }

  std::vector<std::string> source;
  if (mode == 0) {
    if (!DBText::ReadFileLines(sourceFile, source)) return false;
  }
  bool changed = false;
  for (const auto& heading : Headings(section)) {
    // Looked up anew for each heading, because the inserts and erases of earlier passes shift the
    // line numbers.
    const std::size_t t = FindHeadingLine(target, heading);
    if (mode == 1) {
      if (t == kNone) continue;
      target.erase(target.begin() + static_cast<std::ptrdiff_t>(t),
                   target.begin() + static_cast<std::ptrdiff_t>(SectionEnd(target, t, itemSection)));
      changed = true;
      continue;
    }
    const std::size_t s = FindHeadingLine(source, heading);
    if (s == kNone) continue;
    const int sourceCount = itemSection ? CountAt(source, s) : 0;
    // A source section that is empty or has an unreadable count adds nothing, not even a heading.
    if (itemSection && sourceCount <= 0) continue;
    const std::size_t sourceFirst = s + (itemSection ? 2 : 1);
    const std::vector<std::string> sourceLines(source.begin() + static_cast<std::ptrdiff_t>(sourceFirst),
                                               source.begin() + static_cast<std::ptrdiff_t>(SectionEnd(source, s, itemSection)));
    if (t == kNone) {
      // This line trims to empty, so it closes a block section standing last in the file. Without
      // it the new heading would be read as part of that block.
      target.push_back(" ");
      target.push_back(heading);
      if (itemSection) target.push_back("Number=" + std::to_string(sourceCount));
      target.insert(target.end(), sourceLines.begin(), sourceLines.end());
    } else if (itemSection) {
      const int targetCount = CountAt(target, t);
      // Without a readable count the end of the target's items is unknown, so this heading is left
      // as it is and the loop goes on.
      if (targetCount < 0) continue;
      // Must be taken before the count line is rewritten. With 5 items and 3 incoming the count
      // becomes 8, and an end computed from 8 would lie three lines too far down.
      const std::size_t end = SectionEnd(target, t, true);
      target[t + 1] = "Number=" + std::to_string(targetCount + sourceCount);
      target.insert(target.begin() + static_cast<std::ptrdiff_t>(end), sourceLines.begin(), sourceLines.end());
    } else {
      const std::size_t end = SectionEnd(target, t, false);
      // A block section is replaced, not merged: the target keeps its own heading line and takes
      // the source's body.
      target.erase(target.begin() + static_cast<std::ptrdiff_t>(t + 1), target.begin() + static_cast<std::ptrdiff_t>(end));
      target.insert(target.begin() + static_cast<std::ptrdiff_t>(t + 1), sourceLines.begin(), sourceLines.end());
    }
    changed = true;
  }
  // Nothing to do counts as success, and the target file is not rewritten.
  if (!changed) return true;
  return Replace(targetFile, target, tempFile);
}

}  // namespace CUSTOM
