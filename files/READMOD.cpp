#include "files/READMOD.h"

#include <cctype>
#include <istream>
#include <vector>

namespace READMOD {

namespace {

// The name/value pairs of the section loaded last, 1-based (slot 0 unused).
std::vector<std::string> g_sectionNames(1);
std::vector<std::string> g_sectionValues(1);

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

// Reads one line, accepting CR LF and LF line ends.
bool ReadLine(std::istream& file, std::string& line) {
  if (!std::getline(file, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool SearchHeading(std::istream& file, const std::string& wanted) {
  std::string line;
  while (ReadLine(file, line)) {
    if (Upper(Trim(line)) == wanted) return true;
  }
  return false;
}

}  // namespace

void FindSectionHeading(std::istream& file, const std::string& heading, std::int16_t& status) {
  const std::string wanted = Upper(Trim(heading));
  if (wanted.empty()) {
    status = 3;
    return;
  }
  file.clear();
  if (SearchHeading(file, wanted)) {
    status = 0;
    return;
  }
  file.clear();
  file.seekg(0);
  if (!file) {
    status = 2;
    return;
  }
  status = SearchHeading(file, wanted) ? 0 : 1;
}

std::int32_t LoadSection(std::istream& file, const std::string& heading) {
  g_sectionNames.assign(1, std::string());
  g_sectionValues.assign(1, std::string());
  std::int16_t status = 0;
  FindSectionHeading(file, heading, status);
  if (status != 0) return 0;
  std::string line;
  while (true) {
    const std::streampos lineStart = file.tellg();
    if (!ReadLine(file, line)) break;
    if (!line.empty() && line[0] == '[') {
      file.clear();
      file.seekg(lineStart);
      break;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    g_sectionNames.push_back(Upper(Trim(line.substr(0, equals))));
    g_sectionValues.push_back(Trim(line.substr(equals + 1)));
  }
  return static_cast<std::int32_t>(g_sectionNames.size() - 1);
}

void GetSectionValue(const std::string& name, std::int32_t& position, std::string& value,
                     std::string& message) {
  const std::string wanted = Upper(name);
  const auto count = static_cast<std::int32_t>(g_sectionNames.size() - 1);
  const std::int32_t after = (position >= 0 && position <= count) ? position : 0;
  for (std::int32_t step = 1; step <= count; ++step) {
    const std::int32_t i = (after + step - 1) % count + 1;
    if (g_sectionNames[static_cast<std::size_t>(i)] == wanted) {
      position = i;
      value = g_sectionValues[static_cast<std::size_t>(i)];
      return;
    }
  }
  position = 0;
  message = "Can't find variable name " + name;
}

}  // namespace READMOD
