// Flows and pressures that junctions impose on the network: the flow an end junction fixes for
// its leg, and the set-point pressures of controlling valves and pumps.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

namespace SOLVMOD {

namespace {

// The flow a junction that passes a set flow between its first and second pipe fixes for a leg
// that ends at it: at the leg's first junction (end 1) the flow leaves the junction through the
// leg's first pipe, at its last junction (end 2) it arrives through the leg's last pipe.
double SetFlowThroughJct(const CJctCommon& jct, const CLegObject& leg, std::int16_t end, double flow) {
  const std::int16_t firstPipe = jct.PipeIndex(1);
  if (end == 1) return leg.PipeIndex(1) == firstPipe ? -flow : flow;
  return leg.LastPipeIndex(false) == firstPipe ? flow : -flow;
}

}  // namespace

float GetLegSetFlow(std::int16_t legIndex) {
  CLegObject* leg = Leg(legIndex);
  if (!leg) return 0.0f;
  // The flow the junction at one end fixes; false when it fixes none.
  auto fixedAt = [&](std::int16_t end, double& flow) {
    const std::int16_t j = leg->JctIndexAtEndPoint(end);
    const CJctCommon* jct = JctAt(j);
    if (!jct) return false;
    flow = 0.0;
    switch (jct->JctType) {
      case kAssignedFlow:
        flow = end == 1 ? jct->FlowJct : -jct->FlowJct;
        return true;
      case kControlValve:
        if (!IsActiveControlValveType2(j)) return false;
        flow = SetFlowThroughJct(*jct, *leg, end, jct->FlowJct);
        return true;
      case kSpray:
        return jct->JctEqnNumber == 0 && IsJctFreeForSolver(*jct);
      case kPump: {
        const auto* pump = jct->TypedSlot<CJctPump>(kPump);
        if (pump && jct->GetJctState() == 1 && pump->IntegralCheckValve) return true;
        if (!pump || !IsFlowSetPump(*jct, *pump)) return false;
        flow = SetFlowThroughJct(*jct, *leg, end, jct->FlowJct);
        return true;
      }
      case kReliefValve: {
        const std::int16_t reliefType = GetReliefValveType(j);
        if ((reliefType == 1 || reliefType == 2) && jct->GetJctState() == 1) return true;
        break;
      }
      case kCheckValve:
        if (jct->GetJctState() == 1) return true;
        break;
      default: break;
    }
    if (jct->JctType == kDeadEnd || IsSystemCurveEndJct(*jct)) return true;
    if (jct->SystemCurveIsFixedFlow) {
      flow = jct->SystemCurveMdot;
      return true;
    }
    return false;
  };
  // The last end's flow stands where both ends fix one: the first end is asked only when the last
  // fixes none (the questions change nothing, and a false answer leaves the flow at 0).
  double flow = 0.0;
  if (fixedAt(2, flow) || fixedAt(1, flow)) return static_cast<float>(flow);
  leg->LegType = 0;
  return 0.0f;
}

void SetSetLegFlows() {
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    if (Leg(l)->LegType == 3) Leg(l)->FlowLeg = GetLegSetFlow(l);
  }
}

void SetControlSetPointOutputs() {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = JctRef(j);
    if (IsActiveControlValveType0(j) || IsActiveControlValveType1(j)) {
      if (const auto* valve = jct.TypedSlot<CJctControlValve>(kControlValve)) jct.OutputPressureStag = valve->PrSet;
    } else if (IsDischargePressureControlPump(j) || IsSuctionPressureControlPump(j)) {
      const auto* pump = jct.TypedSlot<CJctPump>(kPump);
      if (!pump) continue;
      const std::int16_t controlled = jct.PipeIndex(IsDischargePressureControlPump(j) ? 2 : 1);
      const double dynamic =
          pump->ControlPressureStagnation != 0 && PipeAt(controlled)
              ? GetDynamicPressure(PipeRef(controlled).OutputFlowPipe, controlled)
              : 0.0;
      jct.OutputPressureStag = pump->PumpControlPressure(dynamic);
    }
  }
}

void ReviewControlValveConditions(float currentTime) {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = JctRef(j);
    if (jct.JctType != kControlValve) continue;
    if (auto* valve = jct.TypedSlot<CJctControlValve>(kControlValve)) valve->ReviewValveCondition(currentTime);
  }
}

}  // namespace SOLVMOD
