#pragma once
// KbaseBuild: the build of the cost-estimating program's project from the costed pipes, pumps,
// heat exchangers and tanks of the model: one area per object, its components with their fields
// written from the model and from what the user entered, the model index of each object kept in
// its KbaseComponentType and, for a pump costed over a power range, a pump list of its motor
// sizes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/links/CostEstimator.h"

class CancelForm;

namespace Kbase {

// One row of the Build window's grids: the object's index in the pipe or junction list, whether
// it is ticked, its model description and the texts of its data columns (pipes: material, size
// in inches, schedule; pumps: design flow in the preferred volumetric-flow unit, efficiency in
// percent, smallest and largest motor size in hp).
struct BuildRow {
  std::int16_t Index = 0;
  bool Ticked = true;
  std::string Model;
  std::vector<std::string> Data;
  std::string DataText(std::size_t i) const { return i < Data.size() ? Data[i] : std::string(); }
};

struct BuildPlan {
  std::vector<BuildRow> Pipes, Pumps, Exchangers, Tanks;
};

// Builds the open project (InitKbaseProject made it) while the progress window is shown; looks
// at its Cancelled flag between objects, asks about components that exist already, shows the
// outcome and closes the project on every way out. True after a complete build (the model is
// then marked changed).
bool BuildKbase(const BuildPlan& plan, CancelForm& progress);

// The component writers: each sets the link field and the model's fields, then saves.
bool WritePipeComponent(const CostEstimator::Item& component, std::int16_t model, std::int16_t pipeIndex,
                        const std::string& material, const std::string& size, const std::string& schedule,
                        const std::string& itemName);
bool WritePumpComponent(const CostEstimator::Item& component, std::int16_t model, std::int16_t jctIndex,
                        const std::string& flow, const std::string& power, const std::string& efficiency,
                        const std::string& itemName);
bool WriteExchangerComponent(const CostEstimator::Item& component, std::int16_t model, std::int16_t jctIndex,
                             const std::string& itemName);
bool WriteVesselComponent(const CostEstimator::Item& component, std::int16_t model, std::int16_t jctIndex,
                          const std::string& itemName);
// Takes the piping labour and material out of a component's cost (its cost-adjustment record).
void ClearPipingAdjustments(const CostEstimator::Item& component);

}  // namespace Kbase
