// The pressures on both sides of a pump and the speed at which a controlling pump must run to
// give the rise its control demands.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"

#include <cmath>
#include <cstdlib>

namespace SOLVMOD {

namespace {

CJctPump* SpeedPumpOf(std::int16_t jctIndex) {
  CJctCommon* jct = JctAt(jctIndex);
  return jct && jct->JctType == kPump ? jct->TypedSlot<CJctPump>(kPump) : nullptr;
}

// Recomputes the pressures along the leg that holds the pipe.
void SpeedWalkLegOf(std::int16_t pipeIndex) {
  const CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe || pipe->PipeInWhichLeg == 0) return;
  float endDrop = 0.0f;
  CalcPressuresThroughLegs(Magnitude(pipe->PipeInWhichLeg), true, true, false, endDrop);
}

}  // namespace

double GetPumpSuctionPressure(std::int16_t jctIndex) {
  if (!SpeedPumpOf(jctIndex)) return 0.0;
  const CJctCommon& jct = JctRef(jctIndex);
  if (jct.NumberOfPipes() >= 2) SpeedWalkLegOf(jct.PipeIndex(1));
  return jct.OutputPressureStag;
}

double GetPumpDischargePressure(std::int16_t jctIndex) {
  if (!SpeedPumpOf(jctIndex)) return 0.0;
  const CJctCommon& jct = JctRef(jctIndex);
  const std::int16_t discharge = jct.PipeIndex(jct.NumberOfPipes() >= 2 ? 2 : 1);
  SpeedWalkLegOf(discharge);
  const CPipe* pipe = PipeAt(discharge);
  return pipe ? pipe->OutputPressureStag(1) : 0.0;
}

float SolveControlledPumpSpeed(std::int16_t jctIndex) {
  CJctPump* pump = SpeedPumpOf(jctIndex);
  if (!pump) return 1.0f;
  const CJctCommon& jct = JctRef(jctIndex);
  const CPipe* suction = PipeAt(jct.PipeIndex(1));
  const double q = suction ? suction->OutputFlowPipe : 0.0;
  // The rise the control asks for: what the network demands of a flow-controlled pump, what the
  // set pressure demands of a pressure-controlled one.
  const bool flowControl = pump->IsControlFlowPump() && !pump->IsControlDischargePressurePump() &&
                           !pump->IsControlSuctionPressurePump();
  const float target = flowControl ? -GetRequiredPressureChange(jctIndex, true)
                                   : GetPumpHeadRise(jctIndex, q, false, false, 0.0f, false);
  ApplyPumpCorrections(false, jctIndex, q, false, 0.0f, false);
  const float h0 = GetPumpHeadRise(jctIndex, q, true, false, 0.0f, false);
  float s = 0.0f;
  if (h0 == 0.0f) s = 10.0f;
  else if (target < 0.0f) s = 1e-5f;
  else s = pump->SpeedSolver * std::sqrt(std::fabs(target / h0));

  // A secant search on the affinity law inside brackets of rises above and below the target.
  float riseLow = -1.1e20f, speedLow = 0.0f, riseHigh = -1.1e20f, speedHigh = 0.0f;
  const auto isSet = [](float rise) { return rise > -1e20f; };
  float change = 1.0f;
  for (std::int32_t pass = 1; change >= 9.99999974e-6f && pass <= 10001; ++pass) {
    ApplyPumpCorrections(false, jctIndex, q, false, s, false);
    const float h = GetPumpHeadRise(jctIndex, q, true, false, s, true);
    float next = 0.0f;
    if (isSet(riseLow) && isSet(riseHigh)) {
      next = CommonNumbers::QuadraticInterpolate3(target, riseLow, h, riseHigh, speedLow, s, speedHigh);
      if (target < h && h < riseHigh) {
        riseHigh = h;
        speedHigh = s;
      } else if (riseLow < h && h < target) {
        riseLow = h;
        speedLow = s;
      } else {
        next = (speedHigh + speedLow) / 2.0f;
      }
    } else {
      next = h > 0.0f ? s / 2.0f * (1.0f + std::sqrt(std::fabs(target / h))) : 1.05f * s;
      if (target < h && (!isSet(riseHigh) || h < riseHigh)) {
        riseHigh = h;
        speedHigh = s;
      } else if (riseLow < h && h < target) {
        riseLow = h;
        speedLow = s;
      }
    }
    change = next != 0.0f ? std::fabs(next - s) / next : std::fabs(next - s);
    s = next;
  }
  return s;
}

}  // namespace SOLVMOD
