// Double, long and flag field readers of delimited record lines.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "files/READMOD.h"

namespace READMOD {

void ReadNextDoubleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         double& value, int& status) {
  std::string field;
  ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status != 0) return;
  char* end = nullptr;
  const double v = std::strtod(field.c_str(), &end);
  if (end == field.c_str() || *end != '\0' || !std::isfinite(v)) {
    status = 2;
    return;
  }
  value = v;
}

void ReadNextLongField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::int32_t& value, int& status) {
  std::string field;
  ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status != 0) return;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(field.c_str(), &end, 10);
  if (end == field.c_str() || *end != '\0' || errno != 0 || v < -2147483648LL ||
      v > 2147483647LL) {
    status = 2;
    return;
  }
  value = static_cast<std::int32_t>(v);
}

void ReadNextBooleanField(const std::string& line, std::int32_t& position, int delimiterCode,
                          bool& value, int& status) {
  std::string field;
  ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status != 0) return;
  char* end = nullptr;
  const double v = std::strtod(field.c_str(), &end);
  if (end != field.c_str() && *end == '\0') {
    value = v != 0.0;
    return;
  }
  std::string upper = field;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  value = upper.find("FALSE") == std::string::npos;
}

}  // namespace READMOD
