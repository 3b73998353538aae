#pragma once
// VERSION: the junction types the program offers.
#include <cstdint>

namespace VERSION {

// True for the junction type codes the program offers: 1 to 21 and 27.
bool IsJctTypeAvailable(std::int16_t typeCode);

}  // namespace VERSION
