#pragma once
// PUMPMod: the pump helpers the pump junction and its curve windows use (curve fit check,
// viscosity correction units, slurry derating method names).
#include <cstdint>
#include <string>
#include <vector>

class CJctPump;

namespace PUMPMod {

// The pump at a junction index; null for an index outside the list or a junction of another type.
CJctPump* CheckedPump(std::int16_t jctIndex);

// True when the fitted head curve falls to zero head at a positive flow: the junction's current
// configuration for jct 1 or more, else the constants 0..order. A failing curve is reported when
// showMessage is set.
bool CheckPumpCurveFit(std::int16_t jctIndex, const std::vector<float>& constants, std::int16_t order, bool showMessage);
// Kinematic viscosity in centistokes of a dynamic viscosity (lbm/(ft s)) and density (lbm/ft3).
float GetViscosityCorrectionViscosity(float viscosity, float density);
// "None", "ANSI/HI 12.1-12.6-2005" or "Warman" in the settling-slurry mode, else "".
std::string GetSlurryDerateMethodName(std::int16_t method);

}  // namespace PUMPMod
