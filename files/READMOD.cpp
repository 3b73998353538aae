#include "files/READMOD.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <istream>

namespace READMOD {

std::vector<std::string> SectionNames(1);
std::vector<std::string> SectionValues(1);

namespace {

std::string Trim(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && (text[first] == ' ' || text[first] == '\t')) ++first;
  while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) --last;
  return text.substr(first, last - first);
}

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// One line without its line end; files may end lines with CR LF or LF.
bool ReadLine(std::istream& file, std::string& line) {
  if (!std::getline(file, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

char Delimiter(int code) {
  switch (code) {
    case 1: return '\t';
    case 2: return ' ';
    default: return ',';
  }
}

}  // namespace

int FindSectionHeading(std::istream& file, const std::string& heading) {
  const std::string wanted = Upper(Trim(heading));
  if (wanted.empty()) return 3;
  std::string line;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      file.clear();
      file.seekg(0);
      if (!file) return 2;
    }
    while (ReadLine(file, line)) {
      if (Upper(Trim(line)) == wanted) return 0;
    }
  }
  file.clear();
  return 1;
}

int LoadSection(std::istream& file, const std::string& heading) {
  SectionNames.assign(1, std::string());
  SectionValues.assign(1, std::string());
  if (FindSectionHeading(file, heading) != 0) return 0;
  std::string line;
  for (;;) {
    const std::streampos start = file.tellg();
    if (!ReadLine(file, line)) break;
    if (!line.empty() && line[0] == '[') {
      file.clear();
      file.seekg(start);
      break;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    SectionNames.push_back(Upper(Trim(line.substr(0, eq))));
    SectionValues.push_back(Trim(line.substr(eq + 1)));
  }
  file.clear();
  return static_cast<int>(SectionNames.size()) - 1;
}

void GetSectionValue(const std::string& name, int& position, std::string& value,
                     std::string& message) {
  const std::string wanted = Upper(name);
  const int count = static_cast<int>(SectionNames.size()) - 1;
  const int start = (position >= 0 && position < count) ? position : 0;
  for (int k = 0; k < count; ++k) {
    const int i = (start + k) % count + 1;
    if (SectionNames[static_cast<std::size_t>(i)] == wanted) {
      position = i;
      value = SectionValues[static_cast<std::size_t>(i)];
      return;
    }
  }
  position = 0;
  message = "Can't find variable name " + name;
}

void ParseFieldArray(const std::string& data, int firstIndex, int& count,
                     std::vector<std::string>& array, int& status, std::string& message) {
  status = 0;
  const int upper = static_cast<int>(array.size()) - 1;
  const int wanted = count > 0 ? count : upper - firstIndex + 1;
  std::int32_t position = 1;
  int read = 0;
  for (int i = firstIndex; read < wanted && i <= upper; ++i) {
    std::string field;
    int fieldStatus = 0;
    ReadNextTextField(data, position, 0, field, fieldStatus, false);
    if (fieldStatus != 0) {
      if (count < 0) break;
      if (count > 0) {
        status = 1;
        message = "Not enough data for " + message;
        return;
      }
      if (fieldStatus == 1) break;  // count 0: stop at the end of the data
    }
    array[static_cast<std::size_t>(i)] = field;
    ++read;
  }
  if (count < 0) {
    count = read;
    message.clear();
  }
}

void ReadNextTextField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::string& field, int& status, bool trim) {
  const std::int32_t length = static_cast<std::int32_t>(line.size());
  std::int32_t start = position == 0 ? 1 : position;
  if (start < 0 || start > length) {
    status = 1;
    return;
  }
  const std::size_t end = line.find(Delimiter(delimiterCode), static_cast<std::size_t>(start - 1));
  const std::size_t stop = end == std::string::npos ? line.size() : end;
  field = line.substr(static_cast<std::size_t>(start - 1), stop - static_cast<std::size_t>(start - 1));
  if (trim) field = Trim(field);
  position = end == std::string::npos ? length + 1 : static_cast<std::int32_t>(end) + 2;
  status = field.empty() ? -1 : 0;
}

void ReadNextIntegerField(const std::string& line, std::int32_t& position, int delimiterCode,
                          std::int16_t& value, int& status) {
  std::string field;
  ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status != 0) return;
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(field.c_str(), &end, 10);
  if (end == field.c_str() || *end != '\0' || errno != 0 || v < -32768 || v > 32767) {
    status = 2;
    return;
  }
  value = static_cast<std::int16_t>(v);
}

void ReadNextSingleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         float& value, int& status) {
  std::string field;
  ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status != 0) return;
  char* end = nullptr;
  const double v = std::strtod(field.c_str(), &end);
  if (end == field.c_str() || *end != '\0' || !std::isfinite(v)) {
    status = 2;
    return;
  }
  value = static_cast<float>(v);
}

}  // namespace READMOD
