// Pumps in the solution: the pressure rise of a pump on its working curve, added to its leg.
#include "solver/SOLVMOD.h"

#include "app/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "solver/CLegObject.h"
#include "solver/PUMPMod.h"
#include "workspace/WORKMOD.h"

namespace SOLVMOD {

namespace {

constexpr std::int16_t kPump = 17;

}  // namespace

float GetPumpHeadRise(std::int16_t jctIndex, double massFlow, bool curveOnly, bool uncorrected, float speed,
                      bool allowNegative) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts) return 0.0f;
  CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
  CJctPump* pump = jct.JctType == kPump ? jct.TypedSlot<CJctPump>(kPump) : nullptr;
  if (!pump) return 0.0f;
  const double flow = massFlow > 0.0 ? massFlow : 0.0;
  if (jct.SpecialConditionSolver > 0) return 0.0f;
  if (pump->IsPumpControlling() && !curveOnly) {
    // The rise a controlling pump gives follows from its set point, found with the leg pressures.
    return 0.0f;
  }
  if (pump->IsFixedFlowPump()) return 0.0f;
  const bool corrected = pump->ViscosityCorrection || (WORKMOD::GetSlurryModelMode() == 2 && pump->SlurryDerateMethod != 0);
  const bool unity = !corrected || uncorrected;
  const float ch = unity ? 1.0f : pump->PumpCH;
  const float cq = unity ? 1.0f : pump->PumpCQ;
  const float ce = unity ? 1.0f : pump->PumpCE;
  pump->UpdatePumpCurveData(pump->ImpellerSizeSolver, pump->ImpellerRatioSolver, speed > 0.0f ? speed : pump->SpeedSolver,
                            ch, cq, ce);
  float rise = pump->GetPumpDP(flow) * jct.DesignFactor;
  if (rise < 0.0f && !allowNegative) rise = 0.0f;
  return rise;
}

void AddPumpRisesToLegs() {
  ApplyPumpCorrections(false, 0, -1.0, false, 0.0f, false);
  ClearLegPumpPressures(-1);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (jct.JctType != kPump) continue;
    if (PUMPMod::GetPumpControlState(j) >= 4 || IsFlowSetPump(j)) continue;
    CLegObject* leg = Leg(jct.JctInWhichLeg);
    if (leg) leg->PumpDPArray += GetPumpHeadRise(j, leg->FlowLeg, false, false, 0.0f, false);
  }
}

}  // namespace SOLVMOD
