#include "optimization/ObjectiveData.h"

namespace Optimization {

ObjectiveData Objective;
OptimizerRunData OptimizerRun;

namespace {
double objectiveInitialCost = 0.0;
}  // namespace

double GetInitialObjective() { return objectiveInitialCost; }
void SetInitialObjective(double dollars) { objectiveInitialCost = dollars; }

}  // namespace Optimization
