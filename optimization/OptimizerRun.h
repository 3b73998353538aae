#pragma once
// The values of one optimization or goal-seek run that the optimizer loop shares with the
// evaluation of designs: the design variables with their scale factors and pipes, the
// constraint values, the parameter arrays handed to the optimizer, the discrete phase's place
// and the genetic population; with the small steps of the loop that work on them.
#include <cstdint>
#include <string>
#include <vector>

namespace Optimization {

// ---- run values (1-based arrays: slot 0 unused) ----
extern std::int32_t NumDesignVariables;
extern std::int32_t NumOptConstraints;
extern std::vector<double> DesignVariables;
extern std::vector<double> DesignScaleFactors;
extern std::vector<std::int16_t> DesignVariablePipes;  // pipe index of each variable, signed
extern std::vector<double> ConstraintValues;  // normalised: above the violated tolerance is violated
extern std::vector<std::int32_t> IntParams;    // 1..20, handed to the optimizer
extern std::vector<double> RealParams;         // 1..20
extern std::int16_t NumDiscreteVariables;      // a duct counts two
extern std::int16_t CurrentDesignVariable;     // the variable the discrete steps place; 0 before
extern bool DesignVariableChanged;
extern bool AcceptOptimumRequested;  // the user asked the genetic search to stop after this generation

// The genetic population: per design variable its number of discrete values; per member its
// design (discrete value numbers, member m at (m - 1) * variables + 1 ...), its objective and its
// constraint values (member m at (m - 1) * constraints + 1 ...); the generation counter (-1 before
// the first) and limit, and the design kept to fall back on.
struct GeneticPopulationData {
  std::int32_t PopulationSize = 0;
  std::vector<std::int32_t> NumDiscreteValues;
  std::vector<std::int32_t> Members;
  std::vector<double> MemberObjectives;
  std::vector<double> MemberConstraints;
  std::int32_t Generation = -1;
  std::int32_t GenerationLimit = 0;
  std::vector<double> SavedDesign;
};
extern GeneticPopulationData Genetic;

// Sizes the run values for a run of that many design variables and constraints (all zero, the
// parameter arrays cleared, the discrete place and the stop request reset).
void ResetRunValues(std::int32_t numDesignVariables, std::int32_t numConstraints);

// ---- accessors ----
std::int32_t GetNumDesignVariables();
std::int32_t GetNumConstraints();
// Design variable i (0 outside the range), and divided by its scale factor (the value itself for a
// factor of 0).
double GetDesignVariableValue(std::int32_t i);
double GetScaledDesignVariableValue(std::int32_t i);
// Integer parameter 1 of the optimizer (its information flag).
std::int32_t GetDOTInfoFlag();
std::int16_t GetCurrentDesignVariable();
// The number of the pipe of the current design variable; 0 before the discrete steps start.
std::int16_t GetCurrentPipeNumber();
// No condition of this program blocks a run.
bool IsRunBlocked();
double GetConstraintValueAsIs(std::int16_t typeId, double value, const std::string& units);

// ---- tolerances and feasibility ----
// Real parameters 3 and 12 become the absolute objective convergence (gradient entry 7 of the
// search control: the optimization's, or goal seek's) times the current objective, when that
// entry is positive.
void ApplyControlParameters(bool goalSeekRun);
// The active constraint tolerance: -0.03 for the genetic methods, else gradient entry 5.
double GetActiveConstraintTolerance();
// The violated constraint tolerance of the run's method (genetic entry 8 for the genetic search
// and, once the discrete phase began, for the genetic methods that start continuous; else gradient
// entry 6), times the additional constraint tolerance scale factor when that is positive.
double GetViolatedConstraintTolerance();
// True when the largest constraint value exceeds 1.01 times the violated tolerance; largest gets
// that value (0 with no constraints).
bool IsDesignInfeasible(double& largest);

// ---- the optimizer's output file ----
// What the optimizer set-up keeps for the close of a run: the path of the optimizer's output
// file, whether its output is redirected there, and the user's method when the set-up put
// another in its place for the run (0: none).
struct OptimizerOutputData {
  std::string Path;
  bool Redirected = false;
  std::int16_t UserMethod = 0;
  // The print level of the search control the output was opened for (goal seek has its own);
  // -1: the optimization control's.
  std::int32_t PrintLevel = -1;
};
extern OptimizerOutputData OptimizerOutput;
// The optimizer's own close of a redirected output (installed by the optimizer layer).
using CloseOutputHook = void (*)();
void SetCloseOptimizerOutputHook(CloseOutputHook hook);
// Ends the redirection, deletes the output file when no formatted print level was asked for
// (gradient entry 18 at 0), and gives the user's method back to the search control.
void CloseOptimizerOutput();
// Shows the optimizer's output file of the last run in the text viewer.
void OpenOptimizerOutputFile();
// Lists the optimization, cost and search settings of the run (with the optimizer's integer and
// real parameters when asked) in the information window; nothing for a goal-seek run.
void ShowOptimizationParameters(bool showValues);

// ---- genetic search ----
// The genetic algorithm the search steps call: state code in and out (0 first call, positive
// while members are to be evaluated, 2 the search has ended), the population's sizes and arrays.
// The program installs its own; a test may put another in place.
using GeneticAlgorithmStep = void (*)(std::int32_t& stateCode, std::int32_t numDesignVariables,
                                      std::int32_t numConstraints, std::vector<std::int32_t>& intParams,
                                      std::vector<double>& realParams, GeneticPopulationData& population);
void SetGeneticAlgorithmStep(GeneticAlgorithmStep step);
// Puts a member's design into the pipes (installed by the optimizer side; nothing until then).
using ApplyMemberToPipes = void (*)(std::int32_t member);
void SetApplyMemberToPipes(ApplyMemberToPipes apply);
// Copies the current constraint values and objective into the member's row.
void StoreGeneticMemberResult(std::int32_t member);
// One step of the genetic loop (nothing unless the run is discrete with discrete variables):
// asks the algorithm for a generation when memberCounter is 0 and ends the search (state 0, member
// 1's design in the pipes, the saved design back when member 1 is infeasible) once the algorithm
// reports 2, the user accepts the optimum or the generations run out; otherwise puts the next
// member into the pipes.
void RunGeneticStep(std::int32_t& stateCode, std::int32_t& memberCounter, std::int16_t optimizationLevel);

}  // namespace Optimization
