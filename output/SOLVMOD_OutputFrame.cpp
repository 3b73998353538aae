// Which stored step a getter call reads.
#include "output/SOLVMOD_OutputFrame.h"

#include "model/junctions/CJctHost.h"

namespace SOLVMOD::OutputFrame {

StepChoice DecideStep(std::int16_t selector, std::int32_t timeStep, bool useDisplayedStep,
                      std::int16_t /*requester*/) {
  StepChoice choice;
  if (JunctionModel::Host().AnalysisType() == 1) {
    if (selector == -1) {
      choice.TimeStep = useDisplayedStep ? 0 : -1;
      choice.FromFile = useDisplayedStep;
    } else {
      choice.TimeStep = -1;
      choice.FromFile = false;
    }
    return choice;
  }
  // Extended time: without a step, the step shown by the requester's window is read; until that
  // window keeps a shown step, a missing step stays missing.
  choice.TimeStep = timeStep;
  choice.FromFile = useDisplayedStep || choice.TimeStep >= 0;
  return choice;
}

// Until the result sources read the row maps and the time-series files, every element is the
// live object of its index or list entry; rows and stored steps give "N/A".
std::int32_t RowCount(std::int16_t /*tableKind*/) { return 0; }

std::int16_t ResolvePipeItem(std::int16_t selector, std::int32_t item, std::int16_t /*paramId*/,
                             const StepChoice& step, double& value) {
  value = NotApplicable();
  if (selector == -1 || step.FromFile) return 0;
  return static_cast<std::int16_t>(item);
}

std::int16_t ResolveJctItem(std::int16_t selector, std::int32_t item, std::int16_t paramId, const StepChoice& step,
                            double& value) {
  return ResolvePipeItem(selector, item, paramId, step, value);
}

std::int16_t ResolveListItem(std::int16_t /*tableKind*/, std::int16_t selector, std::int32_t item,
                             const std::vector<std::int16_t>& list, std::int32_t /*paramId*/, const StepChoice& step,
                             double& value) {
  value = NotApplicable();
  if (selector == -1 || step.FromFile) return 0;
  if (item < 1 || static_cast<std::size_t>(item) >= list.size()) return 0;
  return list[static_cast<std::size_t>(item)];
}

}  // namespace SOLVMOD::OutputFrame
