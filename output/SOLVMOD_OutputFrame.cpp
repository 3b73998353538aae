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
// live pipe of its index; rows and stored steps give "N/A".
std::int32_t PipeRowCount() { return 0; }

std::int16_t ResolvePipeItem(std::int16_t selector, std::int32_t item, std::int16_t /*paramId*/,
                             const StepChoice& step, double& value) {
  value = NotApplicable();
  if (selector == -1 || step.FromFile) return 0;
  return static_cast<std::int16_t>(item);
}

}  // namespace SOLVMOD::OutputFrame
