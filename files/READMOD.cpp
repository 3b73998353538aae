#include "files/READMOD.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"

namespace READMOD {

namespace {
// Name and value pairs of the section loaded last; names upper-cased.
std::vector<std::pair<std::string, std::string>> g_section;
}  // namespace

bool KeywordFile::Open(const std::string& path) {
  Close();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    start = end + 1;
  }
  path_ = path;
  open_ = true;
  return true;
}

void KeywordFile::Close() {
  lines_.clear();
  next_ = 0;
  open_ = false;
  path_.clear();
}

bool KeywordFile::ReadLine(std::string& line) {
  if (!open_ || next_ >= lines_.size()) return false;
  line = lines_[next_++];
  return true;
}

void FindSectionHeading(KeywordFile& file, const std::string& heading, int& status) {
  std::string wanted = CommonStrings::ToUpper(CommonStrings::TrimBlanks(heading));
  if (wanted.empty()) {
    status = 3;
    return;
  }
  if (!file.IsOpen()) {
    status = 2;
    return;
  }
  const auto& lines = file.Lines();
  auto search = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      if (CommonStrings::ToUpper(CommonStrings::TrimBlanks(lines[i])) == wanted) {
        file.SetNextLine(i + 1);
        return true;
      }
    }
    return false;
  };
  size_t current = std::min(file.NextLine(), lines.size());
  status = (search(current, lines.size()) || search(0, current)) ? 0 : 1;
}

int LoadSection(KeywordFile& file, const std::string& heading) {
  g_section.clear();
  int status = 0;
  FindSectionHeading(file, heading, status);
  if (status != 0) return 0;
  const auto& lines = file.Lines();
  size_t i = file.NextLine();
  for (; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '[') break;
    size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    g_section.emplace_back(CommonStrings::ToUpper(CommonStrings::TrimBlanks(line.substr(0, eq))),
                           CommonStrings::TrimBlanks(line.substr(eq + 1)));
  }
  file.SetNextLine(i);
  return static_cast<int>(g_section.size());
}

void GetSectionValue(const std::string& name, int& position, std::string& value,
                     std::string& message) {
  std::string wanted = CommonStrings::ToUpper(name);
  int n = static_cast<int>(g_section.size());
  int start = position < 0 ? 0 : position;
  for (int step = 0; step < n; ++step) {
    int index = (start + step) % n;  // 0-based index of pair number index + 1
    if (g_section[static_cast<size_t>(index)].first == wanted) {
      position = index + 1;
      value = g_section[static_cast<size_t>(index)].second;
      return;
    }
  }
  position = 0;
  message = "Can't find variable name " + name;
}

void ReadNextTextField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::string& field, int& status, bool trim) {
  std::int32_t start = position == 0 ? 1 : position;
  std::int32_t length = static_cast<std::int32_t>(line.size());
  if (start < 0 || start > length) {
    status = 1;
    return;
  }
  std::string delimiter = CommonStrings::GetDelimiterText(delimiterCode);
  size_t from = static_cast<size_t>(start - 1);
  size_t hit = line.find(delimiter, from);
  if (hit == std::string::npos) {
    field = line.substr(from);
    position = length + 1;
  } else {
    field = line.substr(from, hit - from);
    position = static_cast<std::int32_t>(hit + delimiter.size()) + 1;
  }
  if (trim) field = CommonStrings::TrimBlanks(field);
  status = field.empty() ? -1 : 0;
}

void ReadNextIntegerField(const std::string& line, std::int32_t& position, int delimiterCode,
                          std::int16_t& value, int& status) {
  std::string field;
  ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status == 0) value = CommonNumbers::ParseIntegerValue(field);
}

void ReadNextSingleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         float& value, int& status) {
  std::string field;
  ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status == 0) value = CommonNumbers::ParseSingleValue(field, true);
}

}  // namespace READMOD
