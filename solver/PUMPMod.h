#pragma once
// PUMPMod: pump helpers of the solver.
#include <cstdint>

namespace PUMPMod {

// 0 not a pump, 1 no control, 2 control switched off by the special condition, 3 pressure
// control that acts only when exceeded and is not acting, 4 flow control, 5 pressure control
// acting, 6 pressure control that always acts.
std::int16_t GetPumpControlState(std::int16_t jctIndex);
// Kinematic viscosity of a dynamic viscosity (lbm/(ft s)) and density (lbm/ft3) in Saybolt
// seconds universal.
float ConvertViscosityToSSU(float viscosity, float density);

}  // namespace PUMPMod
