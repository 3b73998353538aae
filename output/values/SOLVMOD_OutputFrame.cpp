// Which stored step a getter call reads.
#include "output/values/SOLVMOD_OutputFrame.h"

#include "model/junctions/CJctHost.h"
#include "output/values/CMSOutput.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"

namespace SOLVMOD::OutputFrame {

// Decides whether a result comes from a stored time step or from the live objects, and finds the
// object or stored value behind one element of a getter call. A StepChoice is made first and then
// passed to the Resolve functions, which turn the selector into a row-map or list mode and hand
// the lookup to the resolver of the element's kind. In an extended-time run the step falls back to
// the CurrentStep of the Output window, which StoredPipeStatus reads as well.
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
  // Extended time: without a step, the step shown in the Output window is read (the visual
  // report shows the same step).
  choice.TimeStep = timeStep;
  if (choice.TimeStep == -1 && useDisplayedStep && OutputForm::Instance() != nullptr) {
    choice.TimeStep = OutputForm::Instance()->CurrentStep;
  }
  // A step of 0 or more forces a stored read even without the flag: step 7 with the flag off still
  // reads the file. With the flag set and no Output window, TimeStep stays -1 while FromFile is
  // true.
  choice.FromFile = useDisplayedStep || choice.TimeStep >= 0;
  return choice;
}

std::int32_t RowCount(std::int16_t tableKind) {
  const CMSOutput* rows = OutputRowsOfKind(tableKind);
  return rows != nullptr ? rows->NumItems() : 0;
}

std::int16_t ResolvePipeItem(std::int16_t selector, std::int32_t item, std::int16_t paramId, const StepChoice& step,
                             double& value) {
  std::int16_t index = 0;
  // Set before the lookup, so a resolver that leaves the value alone yields "N/A".
  value = NotApplicable();
  // Selector 12 and selector 0 both become mode 0 here; which object is meant comes from item, not
  // from the selector.
  ResolvePipeOutputRow(selector == -1 ? -1 : 0, item, paramId, step.TimeStep, step.FromFile, index, value);
  return index;
}

std::int16_t ResolveJctItem(std::int16_t selector, std::int32_t item, std::int16_t paramId, const StepChoice& step,
                            double& value) {
  std::int16_t index = 0;
  value = NotApplicable();
  ResolveJunctionOutputRow(selector == -1 ? -1 : 0, item, paramId, step.TimeStep, step.FromFile, index, value);
  return index;
}

std::int16_t ResolveListItem(std::int16_t tableKind, std::int16_t selector, std::int32_t item,
                             const std::vector<std::int16_t>& list, std::int32_t paramId, const StepChoice& step,
                             double& value) {
  std::int16_t index = 0;
  value = NotApplicable();
  const std::int16_t mode = selector == -1 ? -1 : 0;
  const auto param = static_cast<std::int16_t>(paramId);
  switch (tableKind) {
    case 21: ResolvePumpOutputRow(mode, item, list, param, step.TimeStep, step.FromFile, index, value); break;
    case 22: ResolveHeatExchangerOutputRow(mode, item, list, param, step.TimeStep, step.FromFile, index, value); break;
    case 26: ResolveReservoirOutputRow(mode, item, list, param, step.TimeStep, step.FromFile, index, value); break;
    case 27: ResolveSlurryOutputRow(mode, item, list, param, step.TimeStep, step.FromFile, index, value); break;
    case 23: {
      ResolveValveOutputRow(mode, item, list, param, step.TimeStep, step.FromFile, index, value);
      // The valve getters keep the branch of a three-way valve: the sign of the list entry or of
      // the row's object.
      if (index > 0) {
        // An entry of 0, from a missing row map or an item outside the list, leaves the index
        // positive.
        std::int32_t entry = 0;
        if (selector == -1) {
          const CMSOutput* rows = OutputRowsOfKind(23);
          entry = rows != nullptr ? rows->ObjIndex(item) : 0;
        } else if (item >= 1 && static_cast<std::size_t>(item) < list.size()) {
          entry = list[static_cast<std::size_t>(item)];
        }
        // Index 7 with a list entry of -12 returns -7. The test for index > 0 keeps an index of 0
        // or below as the resolver set it, so a caller must allow for a negative result on kind
        // 23.
        if (entry < 0) index = static_cast<std::int16_t>(-index);
      }
      break;
    }
    default:
      break;
  }
  return index;
}

std::int16_t StoredPipeStatus(std::int32_t row) {
  // Without an Output window the status is looked up at step 0.
  const std::int32_t step = OutputForm::Instance() != nullptr ? OutputForm::Instance()->CurrentStep : 0;
  return GetOutputRowStateCode(2, row, 143, step);
}

}  // namespace SOLVMOD::OutputFrame
