#pragma once
// What the leg costing keeps from the pipes' held costing values (HoldPipeCostingValues).
#include <cstdint>

namespace SOLVMOD {

// Changes whenever the held costing values are read afresh or given up: what is worked out from
// them may be kept while it stays the same.
std::uint32_t PipeCostingValuesStamp();

}  // namespace SOLVMOD
