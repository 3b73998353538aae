// Long and bool field readers of delimited record lines.
#include <cmath>
#include <string>

#include "common/CommonNumbers.h"
#include "files/READMOD.h"

namespace READMOD {

void ReadNextLongField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::int32_t& value, int& status) {
  double number = 0.0;
  ReadNextDoubleField(line, position, delimiterCode, number, status);
  if (status != 0) return;
  if (number < -2147483648.0 || number > 2147483647.0 || number != std::trunc(number)) {
    status = 2;
    return;
  }
  value = static_cast<std::int32_t>(number);
}

void ReadNextBooleanField(const std::string& line, std::int32_t& position, int delimiterCode,
                          bool& value, int& status) {
  std::int16_t flag = value ? -1 : 0;
  ReadNextBooleanField(line, position, delimiterCode, flag, status);
  value = flag != 0;
}

}  // namespace READMOD
