// What a junction is to the solver: pressure and flow boundaries, exits, active control valves,
// pumps that set a flow or a pressure.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_JctTypeValues.h"

#include "common/GLOBAL.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "solver/PUMPMod.h"

namespace SOLVMOD {

namespace {




bool IsReferenceReservoir(const CJctCommon& jct) {
  return JctTypeValues::IsReferencePressure(jct);
}

bool TypeExit(const CJctCommon& jct) { return JctTypeValues::IsExitType(jct); }

std::int16_t TypeValveType(const CJctCommon& jct) { return JctTypeValues::ValveType(jct); }


const CJctPump* PumpOf(const CJctCommon& jct) {
  return jct.JctType == kPump ? jct.TypedSlot<CJctPump>(kPump) : nullptr;
}

bool IsActiveControlValveOfType(std::int16_t jctIndex, std::int16_t valveType) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct && jct->JctType == kControlValve && TypeValveType(*jct) == valveType && jct->GetJctState() != 2;
}

}  // namespace

bool IsExitJunction(const CJctCommon& jct) {
  switch (jct.JctType) {
    case kValve:
    case kOrifice: return TypeExit(jct);
    case kReliefValve: {
      const std::int16_t type = TypeValveType(jct);
      return type == 2 || (type == 3 && jct.GetJctState() == 0);
    }
    default: return false;
  }
}

bool IsExitJunction(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct && IsExitJunction(*jct);
}

bool IsFixedPressureJct(const CJctCommon& jct) {
  if (jct.SystemCurveIsFixedFlow || jct.SpecialConditionSolver == 1) return false;
  switch (jct.JctType) {
    case kReservoir: return IsReferenceReservoir(jct);
    case kAssignedPressure: return true;
    case kValve:
    case kOrifice: return IsExitJunction(jct);
    case kReliefValve: return IsExitJunction(jct) && jct.GetJctState() != 1;
    case kSpray: return IsJctFreeForSolver(jct);
    default: return false;
  }
}

bool IsFixedPressureJct(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct && IsFixedPressureJct(*jct);
}

bool IsPressureSetJct(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct || jct->SystemCurveIsFixedFlow) return false;
  switch (jct->JctType) {
    case kReservoir: return IsReferenceReservoir(*jct);
    case kAssignedPressure: return true;
    // An open relief valve that relieves to an outlet pressure, or that has a single open leg.
    case kReliefValve: {
      if (jct->GetJctState() != 0) return false;
      const std::int16_t type = TypeValveType(*jct);
      return type == 2 || (type == 3 && jct->NumOpenLegsAtJct() == 1);
    }
    case kValve:
    // The exit first: most valves are none, and their state is asked through the type object.
    case kOrifice: return IsExitJunction(*jct) && jct->GetJctState() == 0;
    // The rest only while the junction takes part in the solution as it is.
    case kSpray: return jct->ModelStatus == 0 && jct->NumOpenLegsAtJct() == 1;
    case kControlValve:
      return jct->ModelStatus == 0 && (IsActiveControlValveType0(jctIndex) || IsActiveControlValveType1(jctIndex));
    case kPump: return jct->ModelStatus == 0 && PUMPMod::GetPumpControlState(jctIndex) > 4;
    default: return false;
  }
}

bool IsSystemCurveEndReliefValve(const CJctCommon& jct) {
  return TypeValveType(jct) == 2 && jct.GetJctState() == 1;
}

bool IsSystemCurveEndJct(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct && IsSystemCurveEndJct(*jct);
}

bool IsJctFreeForSolver(const CJctCommon& jct) {
  return jct.SpecialConditionSolver != 1 && jct.JctClosedBy.empty();
}

bool IsJctFreeForSolver(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct && IsJctFreeForSolver(*jct);
}

bool IsControlValveType3(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct && jct->JctType == kControlValve && TypeValveType(*jct) == 3;
}

bool IsActiveControlValveType0(std::int16_t jctIndex) { return IsActiveControlValveOfType(jctIndex, 0); }
bool IsActiveControlValveType1(std::int16_t jctIndex) { return IsActiveControlValveOfType(jctIndex, 1); }
bool IsActiveControlValveType2(std::int16_t jctIndex) { return IsActiveControlValveOfType(jctIndex, 2); }

std::int16_t GetReliefValveType(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct && jct->JctType == kReliefValve ? TypeValveType(*jct) : -1;
}

bool IsFlowSetPump(const CJctCommon& jct, const CJctPump& pump) {
  return jct.SpecialConditionSolver == 0 && (pump.IsFixedFlowPump() || pump.IsControlFlowPump());
}

bool IsFlowSetPump(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  const CJctPump* pump = jct ? PumpOf(*jct) : nullptr;
  return pump && IsFlowSetPump(*jct, *pump);
}

bool IsSuctionPressureControlPump(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  const CJctPump* pump = jct ? PumpOf(*jct) : nullptr;
  return pump && pump->IsControlSuctionPressurePump() && PUMPMod::GetPumpControlState(jctIndex) > 4;
}

bool IsDischargePressureControlPump(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  const CJctPump* pump = jct ? PumpOf(*jct) : nullptr;
  return pump && pump->IsControlDischargePressurePump() && PUMPMod::GetPumpControlState(jctIndex) > 4;
}

bool PumpEndsLegs(const CJctCommon& jct, std::int16_t jctIndex) {
  const CJctPump* pump = PumpOf(jct);
  if (!pump) return false;
  if (IsFlowSetPump(jct, *pump)) return true;
  // Either pressure control counts only while the pump controls; its state is asked once.
  return (pump->IsControlDischargePressurePump() || pump->IsControlSuctionPressurePump()) &&
         PUMPMod::GetPumpControlState(jctIndex) > 4;
}

bool IsBranchingJct(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct) return false;
  if (jct->JctType == kBranch) return jct->NumberOfPipes() >= 3 || JctTypeValues::HasBoundaryFlow(*jct);
  if (jct->JctType == kReservoir) return jct->NumberOfPipes() >= 3 && !IsReferenceReservoir(*jct);
  return false;
}

bool IsFlowOrPressureBoundaryJct(const CJctCommon& jct) {
  if (jct.SpecialConditionSolver == 1) return false;
  if (jct.SystemCurveIsFixedFlow) return true;
  // A branch never fixes a pressure: it is asked only for its boundary flow.
  if (jct.JctType != kBranch) return jct.JctType == kAssignedFlow || IsFixedPressureJct(jct);
  // The branch's flow and its units are read in place, without a copy of the units' text, from
  // the branch itself: one more caller of JctTypeValues::HasBoundaryFlow, compiled in the same
  // batch, has the compiler inline the initialization's role questions less well.
  const CJctBranch* branch = jct.TypedSlot<CJctBranch>(kBranch);
  return branch && branch->IsThereBoundaryFlow();
}

bool IsFlowOrPressureBoundaryJct(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct && IsFlowOrPressureBoundaryJct(*jct);
}

std::int16_t GetPipeEndAtJunction(std::int16_t pipeIndex, std::int16_t jctIndex) {
  if (pipeIndex < 1 || pipeIndex > GLOBAL::NumPipes || static_cast<std::size_t>(pipeIndex) >= GLOBAL::PipeList.size()) {
    return 0;
  }
  const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)];
  if (pipe.UpstreamJctIndex == jctIndex) return 1;
  if (pipe.DownstreamJctIndex == jctIndex) return 2;
  return 0;
}

bool IsPipeInletAtJct(std::int16_t jctIndex, std::int16_t pipeIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct && (jct->PipeIndexSigned(1) == pipeIndex || jct->PipeIndexSigned(2) == pipeIndex);
}

}  // namespace SOLVMOD
