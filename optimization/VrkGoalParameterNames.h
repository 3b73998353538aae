#pragma once
// Display names of the results that goal seek and control may aim at.
#include <cstdint>
#include <string>

namespace Optimization {

// The name of goal parameter `parameter` (from 0) of an object kind: 0 pipes, -1 group sums, a
// junction type code for junctions (a group maximum or minimum uses its members' kind); empty for
// a pair that has none.
std::string GetGoalParameterName(std::int16_t kind, std::int16_t parameter);

}  // namespace Optimization
