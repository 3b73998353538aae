#pragma once
// The type values the solver reads of a junction, each through the junction's own type class;
// a junction of another type, or without its class, answers with the type's default.
#include <cstdint>
#include <string>

#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "solver/SOLVMOD_Access.h"

namespace SOLVMOD::JctTypeValues {

// Reservoir set as a reference pressure.
bool IsReferencePressure(const CJctCommon& jct);
// Valve or orifice discharging out of the system.
bool IsExitType(const CJctCommon& jct);
// Control valve: 0 PRV, 1 PSV, 2 FCV, 3 PDCV; relief valve: 1 internal, 2 at exit, 3 inline exit;
// -1 for any other junction.
std::int16_t ValveType(const CJctCommon& jct);
// Control valve that controls whatever happens.
bool AlwaysControl(const CJctCommon& jct);
// Branch with a boundary flow; its value and units.
bool HasBoundaryFlow(const CJctCommon& jct);
float BoundaryFlow(const CJctCommon& jct);
std::string BoundaryFlowUnits(const CJctCommon& jct);
// Reservoir or assigned pressure that balances its energy.
bool BalancesEnergy(const CJctCommon& jct);
// Loss factors into and out of a branch, reservoir, assigned pressure or spray at each of its
// pipe positions, the junction's type object found once. Inline: the set-up's loss data pass asks
// every junction for them.
class PipeLossFactors {
 public:
  explicit PipeLossFactors(const CJctCommon& jct);
  float KIn(std::int16_t position) const;
  float KOut(std::int16_t position) const;
  // True when KIn and KOut are 0 at every position: no type with factors, or one that holds no
  // per-pipe values.
  bool AllZero() const { return allZero_; }

 private:
  const CJctPipeLossType* pipeType_ = nullptr;
  const CJctReservoir* reservoir_ = nullptr;
  bool allZero_ = false;
};

inline PipeLossFactors::PipeLossFactors(const CJctCommon& jct) {
  switch (jct.JctType) {
    case kBranch: pipeType_ = jct.TypedSlot<CJctBranch>(kBranch); break;
    case kReservoir: reservoir_ = jct.TypedSlot<CJctReservoir>(kReservoir); break;
    case kAssignedPressure: pipeType_ = jct.TypedSlot<CJctPressureKnown>(kAssignedPressure); break;
    case kSpray: pipeType_ = jct.TypedSlot<CJctSpray>(kSpray); break;
    default: break;
  }
  allZero_ = pipeType_ ? !pipeType_->HoldsPipeValues() : reservoir_ == nullptr || !reservoir_->HoldsPipeValues();
}

inline float PipeLossFactors::KIn(std::int16_t position) const {
  if (pipeType_) return pipeType_->K_In(position);
  return reservoir_ ? reservoir_->K_In(position) : 0.0f;
}

inline float PipeLossFactors::KOut(std::int16_t position) const {
  if (pipeType_) return pipeType_->K_Out(position);
  return reservoir_ ? reservoir_->K_Out(position) : 0.0f;
}

}  // namespace SOLVMOD::JctTypeValues
