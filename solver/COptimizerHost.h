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
  // Stored results shown without a run: the pipes' and then the junctions' cost data set up as a
  // run of a cost kind sets them up, without telling the user what is missing.
  virtual void PreparePipeCostsForStoredResults() {}
  virtual void PrepareJunctionCostsForStoredResults() {}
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
  // The phase of a discrete search that begins with a continuous one (the penalty method): 0 while
  // it is continuous, 1 once it has passed to the allowed sizes, 2 after the run driver has told
  // the user so (which it sets).
  virtual std::int16_t SearchPhase() const { return 0; }
  virtual void SetSearchPhase(std::int16_t /*phase*/) {}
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
  // Sets the unit the objective is shown in from the output control's cost report.
  virtual void SetObjectiveDisplayUnits() {}
  // Called after every evaluated solution of a search (the progress display).
  virtual void AfterSolution() {}
  // The user's wish that a genetic search stop after the generation in hand (Accept Optimum).
  virtual bool AcceptOptimumAsked() const { return false; }
  virtual void SetAcceptOptimum(bool /*asked*/) {}
  // Lists the settings and the optimizer's present parameters of the run for the user.
  virtual void ShowParameters() {}

  // ---- goal seek and control ----
  // Whether the run seeks goals (the main window's choice).
  virtual bool GoalSeekActive() const { return false; }
  // Prepares and checks the applied goals and variables; false when the run must stop, with the
  // problems (lines separated by CR LF) unless the host has shown them itself.
  virtual bool SetupGoalSeek(std::string& problems) { problems.clear(); return false; }
  // Stored results shown without a run: the goals and variables prepared for the solver as a run
  // prepares them; the problems found, which nobody is asked about.
  virtual void PrepareGoalSeekForStoredResults(std::string& problems) { problems.clear(); }
  // The targets of the goals that follow a table over time, at that time of an extended-time run
  // (seconds; negative in a steady run, where every goal seeks its own value).
  virtual void SetGoalTargets(double /*timeSeconds*/) {}
  // The best and current values shown during a search start afresh.
  virtual void InitProgressBounds() {}
  // Stores the reached goal and final variable values; the goals not met, one line each.
  virtual void FinishGoalSeek(std::string& unmetGoals) { unmetGoals.clear(); }
};

namespace SOLVMOD {

// The host installed last, or the default host.
COptimizerHost& OptimizerHost();
// nullptr puts the default host back. The caller keeps ownership.
void SetOptimizerHost(COptimizerHost* host);
// Whether Cancel now stops the optimization's search at its best design and ends the run there,
// shown in the progress window (outside a batch, while a search of an optimization runs).
bool SearchKeepsDesignOnCancel();

// The set-up of an optimization run (optimization level 4 or 5), before its initial solution: the
// design variables and constraints, and the start design put into the model within the bounds
// of the design variables (a size below the smallest of its range set starts at that size).
// False with run status -32 when there is nothing to optimize or the penalty method has no
// constraint; true, doing nothing, when the run is no optimization.
bool SetUpOptimizationRun();
// The continuous and discrete stages of an optimization run, after the initial solution: the
// search loops around the network solution. Sets the run status (-105, -205 for an infeasible
// end, -3 on Cancel).
void RunOptimizationStages();
// Goal seek and control after the initial solution: the continuous search adjusts the applied
// junction inputs until the goals are met; a failed solution is discarded and the last good
// results restored. Run status -40 when the set-up is refused, -3 on Cancel. statesChanged: the
// initial solution changed special junction states.
void RunGoalSeek(bool statesChanged);
// The same in three parts for a run that steps in time: the set-up and checks (false when the run
// cannot seek goals: run status -40 when they refused it), the search at one step from the
// solution in the model (mode as the solution takes it; the time in seconds sets the targets of
// the goals with a table, negative in a steady run; false when the step ended the run), and the
// goals' final values and the close. statesChanged: the solution in the model changed special
// junction states; the next design starts from the users' conditions then.
bool StartGoalSeek();
bool SeekGoals(std::int16_t mode, std::int32_t step, double timeSeconds, bool statesChanged);
void EndGoalSeek();

}  // namespace SOLVMOD
