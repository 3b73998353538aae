#pragma once
// The type values the solver reads of a junction, each through the junction's own type class;
// a junction of another type, or without its class, answers with the type's default.
#include <cstdint>
#include <string>

class CJctCommon;
class CJctPipeLossType;
class CJctReservoir;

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
// pipe positions, the junction's type object found once.
class PipeLossFactors {
 public:
  explicit PipeLossFactors(const CJctCommon& jct);
  float KIn(std::int16_t position) const;
  float KOut(std::int16_t position) const;
  // True when KIn and KOut are 0 at every position: no type with factors, or one that holds none.
  bool AllZero() const { return allZero_; }

 private:
  const CJctPipeLossType* pipeType_ = nullptr;
  const CJctReservoir* reservoir_ = nullptr;
  bool allZero_ = false;
};

}  // namespace SOLVMOD::JctTypeValues
