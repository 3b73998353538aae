#include "model/optimization/CostKinds.h"

namespace CostKinds {

std::string GetCostKindName(std::int32_t costType) {
  switch (costType) {
    case 1: return "Material";
    case 2: return "Installation";
    case 3: return "Maintenance";
    case 4: return "Downtime Revenue Loss";
    case 9: return "Operation/Energy";
    case 11: return "Flow Volume";
    case 12: return "Pipe Inner Surface Area";
    case 13: return "Pipe Weight";
    case 14: return "Pipe and Fluid Weight";
    default: return std::string();
  }
}

}  // namespace CostKinds
