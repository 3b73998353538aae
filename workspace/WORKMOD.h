#pragma once
// WORKMOD: the workspace's procedures.
#include <cstdint>

namespace WORKMOD {
// Slot of the pipe with this number (sign ignored) in the pipe list through the number
// register's map, with a linear search as fallback that repairs the map; 0 when there is none.
std::int16_t GetPipeIndex(std::int32_t pipeNumber);
}  // namespace WORKMOD

namespace WORKMOD {
// A coordinate on the grid when snapping is on; unchanged otherwise.
float SnapXToGrid(float x);
float SnapYToGrid(float y);
}  // namespace WORKMOD
