// Result values the optimizer and the cost reports read: the cost of an object of the current or
// another scenario, and the pipe constraint value of the vapor pressure margin.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "common/units/Units.h"
#include "output/values/CTransientOutput.h"
#include "output/values/ResultsAccess.h"
#include "solver/SOLVMOD.h"

#include <algorithm>

namespace SOLVMOD {

float GetObjectCost(std::int16_t entry, std::int16_t objectKind, std::int16_t objectIndex, std::int16_t costType,
                    std::int16_t pipeCostType) {
  double value = 0.0;
  if (entry <= 0) {
    if (objectKind == 2) {
      const CPipe* pipe = ResultsAccess::PipeOf(objectIndex);
      value = pipe ? pipe->GetCostForType(costType, pipeCostType) : 0.0;
    } else if (objectKind == 1) {
      const CJctCommon* jct = ResultsAccess::JctOf(objectIndex);
      value = jct ? jct->GetCostForType(costType) : 0.0;
    }
  } else {
    if (objectKind != 1 && objectKind != 2) return 0.0f;
    if (entry > NumMSTransientOutputs || static_cast<std::size_t>(entry) >= MSTransientOutputs.size()) return 0.0f;
    CTransientOutput* output = MSTransientOutputs[static_cast<std::size_t>(entry)].get();
    if (!output) return 0.0f;
    const std::int32_t type = objectKind == 1 ? CTransientOutput::kJctCost
                              : pipeCostType == 2 ? CTransientOutput::kPipeCost
                                                  : CTransientOutput::kPipeFittingsCost;
    value = output->GetSingleValue(type, objectIndex, costType, 0.0f, -1, "None", true);
  }
  return value > COMMON::GetSpecialValue(COMMON::kSpecialMissing, true) ? static_cast<float>(value) : 0.0f;
}

void GetPipeConstraintValues(std::vector<double>& values, std::int16_t kind, const std::string& units,
                             std::int16_t pipeIndex) {
  const std::int16_t first = pipeIndex > 0 ? pipeIndex : std::int16_t{1};
  const std::int16_t last = pipeIndex > 0 ? pipeIndex : GLOBAL::NumPipes;
  if (last >= 0 && values.size() < static_cast<std::size_t>(last) + 1) values.resize(static_cast<std::size_t>(last) + 1, 0.0);
  const double notApplicable = COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  for (std::int32_t p = first; p <= last; ++p) {
    double& value = values[static_cast<std::size_t>(p)];
    value = notApplicable;
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (kind != 11 || !pipe || !IsVaporPressureAvailable(pipe->FluidIndex)) continue;
    const double inlet = static_cast<double>(GetPipePressureAt(static_cast<std::int16_t>(p), 1)) - pipe->vp(1);
    const double outlet = static_cast<double>(GetPipePressureAt(static_cast<std::int16_t>(p), 2)) - pipe->vp(2);
    // A margin that is a special value on one side yields the other side's margin.
    double margin = 0.0;
    if (inlet <= -1e29) {
      margin = outlet;
    } else if (outlet <= -1e29) {
      margin = inlet;
    } else {
      margin = std::min(inlet, outlet);
    }
    // Without any solution the margin stays a special value, which the conversion passes unchanged.
    value = Units::ConvertPressure(static_cast<float>(margin), "psia", units);
  }
}

}  // namespace SOLVMOD
