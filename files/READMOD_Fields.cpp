/*
 * Adds to the field readers a 32-bit whole number reader, a way to step over fields, and a reader
 * for one expected "name = value" line.
 */
#include <charconv>
#include <cstdlib>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "files/READMOD.h"

namespace READMOD {

void ReadNextLongField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::int32_t& value, int& status) {
  // Kept so that a refused field can be read again as something else; ReadNextIntegerField, in
  // contrast, moves on.
  const std::int32_t before = position;
  std::string field;
  ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status != 0) return;
  char* end = nullptr;
  const double number = std::strtod(field.c_str(), &end);
  if (end == nullptr || *end != '\0' || number > 2147483647.0 || number < -2147483648.0) {
    status = 2;
    position = before;
    return;
  }
  value = CommonNumbers::ParseLongValue(field);
}

std::int32_t SkipFields(const std::string& line, int delimiterCode, std::int32_t n, int& status,
                        std::int32_t& position) {
  status = 0;
  std::string field;
  // Steps over n - 1 fields, so n = 1 leaves position alone. Empty fields count as skipped; just
  // the end of the line stops the loop early.
  for (std::int32_t i = 1; i < n; ++i) {
    ReadNextTextField(line, position, delimiterCode, field, status, false);
    if (status > 0) break;
  }
  return position;
}

void ReadNamedInteger(KeywordFile& file, const std::string& name, std::int16_t& value, int& status) {
  // Stays 1 until name and number have both passed. The line is consumed even on failure, and the
  // name must match in case.
  status = 1;
  std::string line;
  if (!file.ReadLine(line)) return;
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  if (CommonStrings::TrimBlanks(line.substr(0, equals)) != name) return;
  const std::string text = CommonStrings::TrimBlanks(line.substr(equals + 1));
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
