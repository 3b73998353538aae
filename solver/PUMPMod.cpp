#include "solver/PUMPMod.h"

#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"

#include <cmath>

namespace PUMPMod {

namespace {

// Inline in both forms: the index form asks it of the junction it finds without a further call.
[[gnu::always_inline]] inline std::int16_t ControlStateOf(const CJctCommon& jct) {
  const CJctPump* pump = jct.JctType == 17 ? jct.TypedSlot<CJctPump>(17) : nullptr;
  if (!pump) return 0;
  const std::int16_t control = pump->ControlType();
  if (control == 0) return 1;
  if (jct.SpecialCondition() > 0) return 2;
  if (control == 1 || control == 2) return 4;
  if (pump->ControlIfExceeded() == 0) return 6;
  return pump->IsPumpControlling() ? 5 : 3;
}

}  // namespace

std::int16_t GetPumpControlState(std::int16_t jctIndex) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts || static_cast<std::size_t>(jctIndex) >= GLOBAL::JctList.size()) {
    return 0;
  }
  return ControlStateOf(*GLOBAL::JctList[static_cast<std::size_t>(jctIndex)]);
}

std::int16_t GetPumpControlState(const CJctCommon& jct) { return ControlStateOf(jct); }

float ConvertViscosityToSSU(float viscosity, float density) {
  if (density <= 0.0f) return 0.0f;
  // Kinematic viscosity in centistokes (1 ft2/s = 92903.04 cSt), then the positive root of
  // nu = 0.22 t - 180 / t.
  const double nu = static_cast<double>(viscosity) / density * 92903.04;
  const double x = nu / -0.22;
  return static_cast<float>(-x / 2.0 + std::sqrt(x * x + 3272.727) / 2.0);
}

}  // namespace PUMPMod
