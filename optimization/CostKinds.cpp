/*
 * Gives the English name of a cost kind, and an empty string for a number without a name.
 */
#include "optimization/CostKinds.h"

namespace CostKinds {

std::string GetCostKindName(std::int32_t costType) {
  switch (costType) {
    case 1: return "Material";
    case 2: return "Installation";
    case 3: return "Maintenance";
    case 4: return "Downtime Revenue Loss";
    case 9: return "Operation/Energy";
    default: return std::string();
  }
}

}  // namespace CostKinds
