// Whether the model's fluids carry vapor pressure data.
#include "common/CommonStrings.h"
#include "files/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

bool IsVaporPressureAvailable(std::int16_t fluidIndex) {
  const CFluid* fluid = COMPDATA::SysProps.Fluid(fluidIndex);
  if (fluid == nullptr) return false;
  switch (fluid->FluidType) {
    case 2:
    case 3:
    case 4:
      return true;
    case 0:
    case 1:
    case 5: {
      // Heat-transfer models keep a vapor pressure curve per fluid; the others use the system
      // fluid's.
      const CFluid* source = COMPDATA::SysProps.PropertyVariation >= 2 ? fluid : COMPDATA::SysProps.Fluid(1);
      return source != nullptr && CommonStrings::IsTextSpecified(source->VaporPressureUnits);
    }
    default:
      return false;
  }
}

}  // namespace SOLVMOD
