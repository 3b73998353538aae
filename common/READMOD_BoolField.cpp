// The flag field reader for flags held as bool.
#include "common/READMOD_Fields.h"

namespace READMOD {

void ReadNextBooleanField(const std::string& line, std::int32_t& position, int delimiterCode,
                          bool& value, int& status) {
  std::int16_t flag = value ? -1 : 0;
  ReadNextBooleanField(line, position, delimiterCode, flag, status);
  value = flag != 0;
}

}  // namespace READMOD
