#include "optimization/OptimizationRunHost.h"

#include "common/GLOBAL.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerEngine.h"
#include "optimization/OptimizerRun.h"

namespace Optimization {

void OptimizationRunHost::Setup() {
  OptimizerMode = GoalSeekActive() ? 1 : 0;
  SetupOptimization();
}

bool OptimizationRunHost::GoalSeekActive() const { return GoalSeekOn(); }

bool OptimizationRunHost::SetupGoalSeek(std::string& problems) { return Optimization::SetupGoalSeek(problems); }

void OptimizationRunHost::FinishGoalSeek(std::string& unmetGoals) {
  UpdateGoalSeekFinalValues();
  unmetGoals.clear();
  for (std::int16_t k = 1; k <= GLOBAL::VrkManager.NumGoals(); ++k) {
    const CvrkGoal& goal = *GLOBAL::VrkManager.GoalObj(k);
    std::string message;
    if (goal.Apply && !goal.CheckGoalResult(message)) unmetGoals += (unmetGoals.empty() ? "" : "\r\n") + message;
  }
  OptimizerMode = 0;
}

std::int32_t OptimizationRunHost::NumDesignVariables() const { return GetNumDesignVariables(); }
std::int32_t OptimizationRunHost::NumConstraints() const { return GetNumConstraints(); }

void OptimizationRunHost::Evaluate(bool first, bool failed) {
  SolutionFailed = failed;
  EvaluateConstraintStatus();
  EvaluateDesign(first);
  if (first) {
    double largest = 0.0;
    InitialDesignFeasible = !IsDesignInfeasible(largest);
    InitialCost = GetInitialObjective();
  }
}

bool OptimizationRunHost::DesignInfeasible() const {
  double largest = 0.0;
  return IsDesignInfeasible(largest);
}

void OptimizationRunHost::ApplyControlParameters() { Optimization::ApplyControlParameters(false); }

void OptimizationRunHost::ContinuousStep(std::int32_t& info, std::int16_t& gradientFlag) {
  RunContinuousStep(info, gradientFlag);
}
void OptimizationRunHost::InitDiscrete() { InitDiscreteOptimizer(); }
void OptimizationRunHost::DiscreteStep(std::int32_t& info, std::int16_t& gradientFlag) {
  RunDiscreteStep(info, gradientFlag);
}
void OptimizationRunHost::InitGenetic() { InitGeneticOptimizer(); }
void OptimizationRunHost::GeneticStep(std::int32_t& info) { RunGeneticSearchStep(info); }
void OptimizationRunHost::ApplyDesign() { ApplyDesignToModel(); }
bool OptimizationRunHost::StopSearch() { return Optimization::StopSearch(); }

void OptimizationRunHost::Finish() {
  MapDesignToDiscreteSizes();
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    if (CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get()) pipe->UpdateOptimizedParams();
  }
}

void OptimizationRunHost::Close() { CloseOptimizerOutput(); }

std::string OptimizationRunHost::ObjectiveText(std::int16_t which) const { return FormatObjectiveValue(which); }
std::string OptimizationRunHost::BestText(std::int16_t which) const { return FormatCostForProgress(which); }
std::string OptimizationRunHost::ObjectiveUnits() const { return Objective.ObjectiveUnits; }

OptimizationRunHost& InstalledOptimizationRunHost() {
  static OptimizationRunHost host;
  return host;
}

}  // namespace Optimization
