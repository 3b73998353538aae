#pragma once
// The names of the cost kinds that costs, multipliers and maximum cost groups are kept under.
#include <cstdint>
#include <string>

namespace CostKinds {

// 1 "Material", 2 "Installation", 3 "Maintenance", 4 "Downtime Revenue Loss",
// 9 "Operation/Energy"; 11 "Flow Volume", 12 "Pipe Inner Surface Area", 13 "Pipe Weight",
// 14 "Pipe and Fluid Weight"; "" for any other kind.
std::string GetCostKindName(std::int32_t costType);

}  // namespace CostKinds
