#pragma once
// Junction type names by type code (1 to 21 and 27 are junction types).
#include <cstdint>
#include <string>

namespace COMPDATA {

// The display name of a junction type code; "" for a code that is no junction type.
std::string GetJctTypeName(std::int16_t typeCode);
// The first code 1..27 whose name equals the text without regard to case, else 0.
std::int16_t GetJctTypeFromName(const std::string& name);

}  // namespace COMPDATA
