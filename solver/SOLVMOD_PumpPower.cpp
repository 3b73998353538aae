// The fluid power a pump adds and its speed ratio in the solution.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_JctTypeValues.h"

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

#include <cmath>

namespace SOLVMOD {

namespace {

// Reports results for solved pumps: the fluid power added, the speed ratio, and two model-wide
// checks on heating pumps and fluid types. Junctions and pipes are reached through lookups that
// return null for a bad index, so callers get a neutral value instead of a failure. Power and
// speed both depend on whether the pump is controlling, and both read flows and pressures left by
// the solution.
enum : std::int16_t { kPowerControlValve = 9, kPowerPump = 17 };

CJctCommon* PowerJct(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) {
    return nullptr;
  }
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

CPipe* PowerPipe(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) {
    return nullptr;
  }
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

CJctPump* PowerPumpOf(CJctCommon* jct) {
  return jct && jct->JctType == kPowerPump ? jct->TypedSlot<CJctPump>(kPowerPump) : nullptr;
}

}  // namespace

// Without a pump or a pipe 1 the power is 0, the latter because the flow is then taken as 0.
double GetPumpFluidPower(std::int16_t jctIndex, bool refreshPressures) {
  CJctCommon* jct = PowerJct(jctIndex);
  CJctPump* pump = PowerPumpOf(jct);
  if (!pump) return 0.0;
  const std::int16_t pipe1 = jct->PipeIndex(1);
  const CPipe* pipe = PowerPipe(pipe1);
  const double q = pipe ? pipe->OutputFlowPipe : 0.0;
  double rise = 0.0;
  // A pump that is held to a flow or is controlling does not follow its curve, so its rise is the
  // pressure change the system requires, with the sign turned.
  if (pump->IsFixedFlowPump() || (pump->ControlType() > 0 && pump->IsPumpControlling())) {
    if (refreshPressures) {
      // The junctions keep their solution statuses; the set pressures are shown where they act.
      float endDrop = 0.0f;
      CalcPressuresThroughLegs(0, true, true, false, endDrop);
      SetControlSetPointOutputs();
    }
    rise = -GetRequiredPressureChange(jctIndex, true);
  } else {
    // The speed of 0 makes the curve use the pump's own SpeedSolver.
    rise = GetPumpHeadRise(jctIndex, q, false, false, 0.0f, false);
  }
  return rise * PressureToHeadFactor(pipe1, kGravityConstant) * q * 0.00128506746;
}

float GetPumpSpeedRatio(std::int16_t jctIndex) {
  CJctCommon* jct = PowerJct(jctIndex);
  CJctPump* pump = PowerPumpOf(jct);
  if (!pump) return 1.0f;
  // The order of the tests matters: a special condition gives 0 even for a pump with no
  // configuration, which would otherwise report 1.
  if (jct->SpecialConditionSolver > 0) return 0.0f;
  if (pump->CurrentConfig == 0) return 1.0f;
  if (pump->IsFixedFlowPump()) {
    const CPumpConfiguration* config = pump->PumpConfig(pump->CurrentConfig);
    if (!config || !CommonStrings::IsTextSpecified(config->RunoutFlowUnits)) return 1.0f;
  }
  const float speed = pump->IsPumpControlling() ? SolveControlledPumpSpeed(jctIndex) : pump->SpeedSolver;
  // Zero passes through as a real ratio. The finite test is needed because NaN is not less than
  // zero.
  return speed < 0.0f || !std::isfinite(speed) ? 1.0f : speed;
}

bool HasHeatingFixedFlowPump() {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctPump* pump = PowerPumpOf(PowerJct(j));
    if (pump && pump->IsFixedFlowPump() && pump->ThermalPercentage > 0.0f) return true;
  }
  return false;
}

std::int16_t FindFirstFluidOfType2or3() {
  const SysPropsData& sys = COMPDATA::SysProps;
  auto isChempak = [&](std::int16_t index) {
    const CFluid* fluid = sys.Fluid(index);
    return fluid && (fluid->FluidType == 2 || fluid->FluidType == 3);
  };
  // Only with PropertyVariation 3 are all fluids searched, lowest index first; otherwise fluid 1
  // alone decides. A result of 0 means none was found.
  if (sys.PropertyVariation == 3) {
    for (std::int16_t f = 1; f <= sys.NumFluids; ++f) {
      if (isChempak(f)) return f;
    }
    return 0;
  }
  return isChempak(1) ? std::int16_t{1} : std::int16_t{0};
}

}  // namespace SOLVMOD
