#include <charconv>
#include <cstdlib>
#include <istream>

#include "common/CommonNumbers.h"
#include "files/READMOD.h"

namespace READMOD {

namespace {

constexpr std::size_t kMaxRecordLength = 32767;

std::string Delimiter(std::int16_t code) {
  switch (code) {
    case 1: return " ";
    case 2: return "\t";
    case 3: return "\\";
    case 4: return "  ";
    case 5: return "/";
    case 6: return ":";
    default: return ",";
  }
}

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The common step of every reader: 0 with the field's text, -1 empty, 1 beyond the end,
// 2 error. The text reader splits at the first character of the delimiter only.
std::int16_t NextField(const std::string& record, std::int32_t& position, std::int16_t code,
                       bool firstCharOnly, std::string& field) {
  if (record.size() > kMaxRecordLength) return 2;
  std::string delimiter = Delimiter(code);
  if (firstCharOnly) delimiter = delimiter.substr(0, 1);
  const auto length = static_cast<std::int32_t>(record.size());
  if (position == 0) position = 1;
  if (position < 0 || position > length) return 1;
  const std::size_t start = static_cast<std::size_t>(position - 1);
  const std::size_t found = record.find(delimiter, start);
  if (found == std::string::npos) {
    field = record.substr(start);
    position = length + 1;
    return 0;
  }
  // A two-character delimiter moves the position one character past its start.
  position = static_cast<std::int32_t>(found) + 2;
  if (found == start) return -1;
  field = record.substr(start, found - start);
  return 0;
}

}  // namespace

bool ReadLine(std::istream& file, std::string& line) {
  if (!std::getline(file, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void ReadNextTextField(const std::string& record, std::int32_t& position, std::int16_t delimiter,
                       std::string& value, std::int16_t& status, bool trim) {
  std::string field;
  status = NextField(record, position, delimiter, true, field);
  if (status == -1) value.clear();
  if (status == 0) value = trim ? TrimBlanks(field) : field;
}

void ReadNextIntegerField(const std::string& record, std::int32_t& position,
                          std::int16_t delimiter, std::int16_t& value, std::int16_t& status) {
  std::string field;
  status = NextField(record, position, delimiter, false, field);
  if (status == 1) value = 0;
  if (status == 0) value = CommonNumbers::ParseIntegerValue(field, false);
}

void ReadNextLongField(const std::string& record, std::int32_t& position, std::int16_t delimiter,
                       std::int32_t& value, std::int16_t& status) {
  std::string field;
  const std::int32_t before = position;
  status = NextField(record, position, delimiter, false, field);
  if (status != 0) return;
  // The run-time conversion: a whole number (a fraction rounds), anything else is an error.
  const std::string text = TrimBlanks(field);
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (text.empty() || end == nullptr || *end != '\0' || number > 2147483647.0 ||
      number < -2147483648.0) {
    status = 2;
    position = before;
    return;
  }
  value = CommonNumbers::ParseLongValue(text, false);
}

void ReadNextSingleField(const std::string& record, std::int32_t& position,
                         std::int16_t delimiter, float& value, std::int16_t& status) {
  std::string field;
  status = NextField(record, position, delimiter, false, field);
  if (status == 0) value = CommonNumbers::ParseSingleValue(field, true, false);
}

void ReadNextDoubleField(const std::string& record, std::int32_t& position,
                         std::int16_t delimiter, double& value, std::int16_t& status) {
  std::string field;
  status = NextField(record, position, delimiter, false, field);
  if (status == 0) value = CommonNumbers::ParseDoubleValue(field, true, false);
}

std::int32_t SkipFields(const std::string& record, std::int16_t delimiter, std::int32_t n,
                        std::int16_t& status, std::int32_t& position) {
  status = 0;
  std::string field;
  for (std::int32_t i = 1; i < n; ++i) {
    status = NextField(record, position, delimiter, true, field);
    if (status > 0) break;
  }
  return position;
}

void ReadNamedInteger(std::istream& file, const std::string& name, std::int16_t& value,
                      std::int16_t& status) {
  status = 1;
  std::string line;
  if (!ReadLine(file, line)) return;
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  if (TrimBlanks(line.substr(0, equals)) != name) return;
  const std::string text = TrimBlanks(line.substr(equals + 1));
  int number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
      number < -32768 || number > 32767) {
    return;
  }
  value = static_cast<std::int16_t>(number);
  status = 0;
}

}  // namespace READMOD
