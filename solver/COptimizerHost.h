#pragma once
// COptimizerHost: what the run driver asks of the optimizer during an optimization run: the
// run's set-up, one step of the continuous, discrete or genetic search, the proposed design
// written into the model, the evaluation of each solution, the best design on Cancel and the
// final mapping onto catalogue sizes. The optimization installs the host that does this work;
// the default host has no optimizer (a run of optimization level 4 or 5 then solves once).
#include <cstdint>
#include <string>

class COptimizerHost {
 public:
  virtual ~COptimizerHost() = default;

  // Whether an optimizer is installed.
  virtual bool Available() const { return false; }
  // The cost checks before an optimization: false when the run must stop (the user was told;
  // the run status is -30 unless the check set another).
  virtual bool CheckCostsBeforeRun() { return true; }
  // Builds the run's design variables and constraints; the counts it found.
  virtual void Setup() {}
  virtual std::int32_t NumDesignVariables() const { return 0; }
  virtual std::int32_t NumConstraints() const { return 0; }
  // The constraint values and the objective of the solution in the model (first: the initial
  // design or a new phase); failed: the solution did not converge.
  virtual void Evaluate(bool /*first*/, bool /*failed*/) {}
  virtual bool DesignInfeasible() const { return false; }
  // Transfers the control parameters once the initial objective is known.
  virtual void ApplyControlParameters() {}
  // One search step (INFO as the run driver keeps it: 0 starts a search).
  virtual void ContinuousStep(std::int32_t& info, std::int16_t& gradientFlag) { info = 0; (void)gradientFlag; }
  virtual void InitDiscrete() {}
  virtual void DiscreteStep(std::int32_t& info, std::int16_t& gradientFlag) { info = 0; (void)gradientFlag; }
  virtual void InitGenetic() {}
  virtual void GeneticStep(std::int32_t& info) { info = 0; }
  // Writes the design in hand into the model.
  virtual void ApplyDesign() {}
  // Cancel: stops the search and puts its best feasible design in hand (true when it had one).
  virtual bool StopSearch() { return false; }
  // After a finished optimization: the continuous optimum and size steps of each pipe, and
  // the sizes named.
  virtual void Finish() {}
  // Closes the optimizer's output and gives the user's method back.
  virtual void Close() {}
  // Texts of the progress window: the objective (1 continuous optimum, 2 current design), the
  // best objective (1 continuous, 2 discrete), the objective's units and the method name.
  virtual std::string ObjectiveText(std::int16_t /*which*/) const { return std::string(); }
  virtual std::string BestText(std::int16_t /*which*/) const { return std::string(); }
  virtual std::string ObjectiveUnits() const { return std::string(); }
  // Called after every evaluated solution of a search (the progress display).
  virtual void AfterSolution() {}

  // ---- goal seek and control ----
  // Whether the run seeks goals (the main window's choice).
  virtual bool GoalSeekActive() const { return false; }
  // Prepares and checks the applied goals and variables; false when the run must stop, with the
  // problems (lines separated by CR LF) unless the host has shown them itself.
  virtual bool SetupGoalSeek(std::string& problems) { problems.clear(); return false; }
  // Stores the reached goal and final variable values; the goals not met, one line each.
  virtual void FinishGoalSeek(std::string& unmetGoals) { unmetGoals.clear(); }
};

namespace SOLVMOD {

// The host installed last, or the default host.
COptimizerHost& OptimizerHost();
// nullptr puts the default host back. The caller keeps ownership.
void SetOptimizerHost(COptimizerHost* host);

// The continuous and discrete stages of an optimization run (optimization level 4 or 5), after
// the initial solution: the search loops around the network solution. Sets the run status
// (-105, -205 for an infeasible end, -3 on Cancel, -32 for a set-up without design variables).
void RunOptimizationStages();
// Goal seek and control after the initial solution: the continuous search adjusts the applied
// junction inputs until the goals are met; a failed solution is discarded and the last good
// results restored. Run status -40 when the set-up is refused, -3 on Cancel.
void RunGoalSeek();

}  // namespace SOLVMOD
