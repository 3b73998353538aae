#pragma once
// The optimizer the run driver drives: the engine of OptimizerEngine.h behind the run driver's
// host interface. One instance is installed when the program starts.
#include <cstdint>
#include <string>
#include <vector>

#include "solver/COptimizerHost.h"

namespace ui {
class Backend;
}

namespace Optimization {

class OptimizationRunHost : public COptimizerHost {
 public:
  bool Available() const override { return true; }
  bool CheckCostsBeforeRun() override;
  void PreparePipeCostsForStoredResults() override;
  void PrepareJunctionCostsForStoredResults() override;
  void Setup() override;
  std::int32_t NumDesignVariables() const override;
  std::int32_t NumConstraints() const override;
  void Evaluate(bool first, bool failed) override;
  bool DesignInfeasible() const override;
  void ApplyControlParameters() override;
  void ContinuousStep(std::int32_t& info, std::int16_t& gradientFlag) override;
  void InitDiscrete() override;
  void DiscreteStep(std::int32_t& info, std::int16_t& gradientFlag) override;
  void InitGenetic() override;
  void GeneticStep(std::int32_t& info) override;
  std::int16_t SearchPhase() const override;
  void SetSearchPhase(std::int16_t phase) override;
  void ApplyDesign() override;
  bool StopSearch() override;
  void Finish() override;
  void Close() override;
  std::string ObjectiveText(std::int16_t which) const override;
  std::string BestText(std::int16_t which) const override;
  std::string ObjectiveUnits() const override;
  void SetObjectiveDisplayUnits() override;
  bool AcceptOptimumAsked() const override;
  void SetAcceptOptimum(bool asked) override;
  void ShowParameters() override;
  bool GoalSeekActive() const override;
  bool SetupGoalSeek(std::string& problems) override;
  void PrepareGoalSeekForStoredResults(std::string& problems) override;
  void SetGoalTargets(double timeSeconds) override;
  void InitProgressBounds() override;
  void FinishGoalSeek(std::string& unmetGoals) override;

 private:
  // The time of the last targets set in an extended-time run; negative in a steady run.
  double goalTime_ = -1.0;
};

// The information window with the header, the question, the lines and OK and Cancel (the help
// topic when not 0); true when the user goes on.
bool AskOkCancelWithList(ui::Backend& backend, const std::string& caption, const std::string& header,
                         const std::string& question, std::int32_t helpTopic, const std::vector<std::string>& lines);

// The installed instance.
OptimizationRunHost& InstalledOptimizationRunHost();

}  // namespace Optimization
