#include "model/fluids/CSolids.h"

#include "files/READMOD.h"

void CSolids::ParseSolidsString(const std::string& line, std::int32_t& position) {
  int status = 0;
  READMOD::ReadNextTextField(line, position, 0, SolidName, status, true);
  data_ = position <= static_cast<std::int32_t>(line.size())
              ? "," + line.substr(static_cast<std::size_t>(position - 1))
              : std::string();
  position = static_cast<std::int32_t>(line.size()) + 1;
}

std::string CSolids::BuildSolidsString() const { return SolidName + data_; }
