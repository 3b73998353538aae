// Whether the model's fluids carry vapor pressure data.
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/fluids/ASMEMod97.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/Chempak.h"
#include "model/pipes/CPipe.h"
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

namespace SOLVMOD {

// Types 2 to 4 get their vapor pressure from property libraries, so they need no entered data.
// Types 0, 1 and 5 count as available only if vapor pressure units are specified.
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

void UpdatePipeVaporPressures() {
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  // In the other modes the pipes keep the vapor pressures they already have.
  if (mode != 2 && mode != 3) return;
  if (mode <= 2 && !IsVaporPressureAvailable(1)) return;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe& pipe = PipeRef(p);
    // Mode 3 uses each pipe's own fluid, with an index below 1 falling back to fluid 1. Mode 2
    // uses fluid 1 for all pipes, which is why one check above can end the whole update.
    const std::int16_t fluidIndex = mode == 3 && pipe.FluidIndex >= 1 ? pipe.FluidIndex : std::int16_t{1};
    CFluid* fluid = COMPDATA::SysProps.Fluid(fluidIndex);
    if (!fluid || !IsVaporPressureAvailable(fluidIndex)) continue;
    // If the code list is too short for this fluid, code 4 is used and the temperature stays in
    // Rankine.
    const std::int16_t code = static_cast<std::size_t>(fluidIndex) < FluidTempUnitCodes.size()
                                  ? FluidTempUnitCodes[static_cast<std::size_t>(fluidIndex)]
                                  : std::int16_t{4};
    for (std::int16_t end = 1; end <= 2; ++end) {
      const double tempR = pipe.OutputPipeTemperature(end);
      // Type 0 has no case here, so its pipes keep their values even when data is available.
      switch (fluid->FluidType) {
        case 1:
        case 5:
          pipe.Setvp(end, Units::ConvertPressure(fluid->GetVaporPressureValue(ConvertRankineTo(tempR, code)),
                                                 fluid->VaporPressureUnits, "psia"));
          break;
        case 2:
        case 3: {
          std::int16_t error = 0;
          pipe.Setvp(end, static_cast<float>(Chempak::GetChempakProperty(0, pipe.OutputPressureStag(end), tempR, -1, error,
                                                                         0, 0, fluidIndex)));
          break;
        }
        case 4:
          // The saturation pressure of water at the end's temperature (kelvin in, MPa out).
          pipe.Setvp(end, static_cast<float>(ASMEMod97::IF97SaturationPressure(tempR / 1.8) * 145.0377));
          break;
        default: break;
      }
    }
  }
}

}  // namespace SOLVMOD
