// The pump helpers of the pump junction's windows: viscosity in the correction's units and the
// names of the slurry derating methods.
#include "model/PUMPMod_Model.h"

#include "common/WORKMOD_Common.h"

namespace PUMPMod {

float GetViscosityCorrectionViscosity(float viscosity, float density) {
  if (density == 0.0f) return 0.0f;
  return static_cast<float>(static_cast<double>(viscosity) / density / (3.28084 * 3.28084) * 1.0e6);
}

std::string GetSlurryDerateMethodName(std::int16_t method) {
  if (WORKMOD::GetSlurryModelMode() != 2) return std::string();
  switch (method) {
    case 0: return "None";
    case 1: return "ANSI/HI 12.1-12.6-2005";
    case 2: return "Warman";
    default: return std::string();
  }
}

}  // namespace PUMPMod
