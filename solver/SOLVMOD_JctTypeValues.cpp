#include "solver/SOLVMOD_JctTypeValues.h"
#include "solver/SOLVMOD_Access.h"

#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctValve.h"

namespace SOLVMOD::JctTypeValues {

namespace {
template <class T>
const T* As(const CJctCommon& jct, std::int16_t type) {
  return jct.JctType == type ? jct.TypedSlot<T>(type) : nullptr;
}
}  // namespace

bool IsReferencePressure(const CJctCommon& jct) {
  const CJctReservoir* reservoir = As<CJctReservoir>(jct, kReservoir);
  return reservoir && reservoir->IsReferencePressure;
}

bool IsExitType(const CJctCommon& jct) {
  if (const CJctValve* valve = As<CJctValve>(jct, kValve)) return valve->ExitType != 0;
  if (const CJctOrifice* orifice = As<CJctOrifice>(jct, kOrifice)) return orifice->ExitType() != 0;
  return false;
}

std::int16_t ValveType(const CJctCommon& jct) {
  if (const CJctControlValve* valve = As<CJctControlValve>(jct, kControlValve)) return valve->ValveType;
  if (const CJctReliefValve* valve = As<CJctReliefValve>(jct, kReliefValve)) return valve->ValveType;
  return -1;
}

bool AlwaysControl(const CJctCommon& jct) {
  const CJctControlValve* valve = As<CJctControlValve>(jct, kControlValve);
  return valve && valve->AlwaysControl;
}

bool HasBoundaryFlow(const CJctCommon& jct) {
  const CJctBranch* branch = As<CJctBranch>(jct, kBranch);
  return branch && branch->IsThereBoundaryFlow();
}

float BoundaryFlow(const CJctCommon& jct) {
  const CJctBranch* branch = As<CJctBranch>(jct, kBranch);
  return branch ? branch->BoundaryFlow() : 0.0f;
}

std::string BoundaryFlowUnits(const CJctCommon& jct) {
  const CJctBranch* branch = As<CJctBranch>(jct, kBranch);
  return branch ? branch->BoundaryFlowUnits.str() : std::string("None");
}

bool BalancesEnergy(const CJctCommon& jct) {
  if (const CJctReservoir* reservoir = As<CJctReservoir>(jct, kReservoir)) return reservoir->BalanceEnergy != 0;
  if (const CJctPressureKnown* pressure = As<CJctPressureKnown>(jct, kAssignedPressure)) {
    return pressure->BalanceEnergy != 0;
  }
  return false;
}

}  // namespace SOLVMOD::JctTypeValues
