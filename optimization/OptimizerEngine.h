#pragma once
// The optimization engine: the set-up of a run (design variables with their bounds, the
// constraint list, the tables of allowed sizes), the steps of the continuous, discrete and
// genetic searches, the design written into the pipes (or the goal-seek junction inputs), the
// constraint values and the objective of each solution, the bracketing of catalogue sizes and
// the mapping of the final design onto the sizes. Shares the run values of OptimizerRun.h.
#include <cstdint>
#include <string>
#include <vector>

#include "common/units/Units.h"

class CConstraintManager;
class CJctCommon;

namespace Optimization {

struct PipeSizeRangeSet;

// 0 optimization, 1 goal seek and control.
extern std::int16_t OptimizerMode;
// 0 set-up and continuous search, 1 discrete search reached, 2 announced.
extern std::int16_t OptPhase;
extern std::int32_t IterationCount;
extern std::int16_t SavedMethod;
// Bounds of the design variables (1-based, like DesignVariables).
extern std::vector<double> DesignLowerBounds;
extern std::vector<double> DesignUpperBounds;
// Per pipe index: the ultimate link basis of a linked pipe, else 0.
extern std::vector<std::int16_t> PipeLinkBasis;
// Discrete value table: entries i and NDV + i the first and last position of variable i's
// values in DiscreteValues (1-based), 0 for a continuous variable.
extern std::vector<std::int32_t> DiscreteIndex;
extern std::vector<double> DiscreteValues;
extern std::vector<double> ContinuousOptimum;
extern std::vector<double> ContinuousConstraintValues;
// Set by the run driver when a solution of the search failed: the design counts as the worst.
extern bool SolutionFailed;

// One row of the constraint list.
struct ConstraintRow {
  std::int16_t Object = 0;       // pipe or junction index; 0 for the objective row
  std::int16_t Type = 0;         // constraint type; 401 the maximum initial cost
  double Limit = 0.0;            // as entered
  std::string Units;             // of the limit
  std::int16_t ObjectClass = 0;  // -1 pipe, 9 control valve, 17 pump, 0 other junction, -2 objective
  std::int16_t SetNumber = 0;
  std::int16_t ParamNumber = 0;
  Units::PressureUnitHandle PressureUnits;  // Units resolved when the row is built
};
extern std::vector<ConstraintRow> ConstraintList;  // 1-based

// ---- set-up ----
void ResetOptimizer();
void SetupOptimization();
void BuildDesignVariables();
void BuildConstraints();
void BuildDiscreteValueTable();
// True when the design sits on allowed sizes (0: every discrete variable; i: variable i).
bool IsDiscreteDesign(std::int16_t index);
// The allowed values of design variable i (empty for a continuous one).
std::vector<double> DiscreteValuesOf(std::int32_t i);

// ---- applying a design ----
void ApplyDesignToModel();

// ---- evaluation ----
// One constraint of the current solution: scaled, the normalised distance from the limit (at or
// below 0 when it holds); else the value itself in the limit's units. Status 0 satisfied,
// 1 active, 2 violated.
void EvaluateConstraint(std::int16_t type, std::int16_t objectIndex, double limit, const std::string& units,
                        bool scaled, double& value, std::int16_t& status);
// Every constraint of the list into ConstraintValues; while a discrete optimization iterates,
// each row's status is also stored on its pipe or junction (ContinousConstraintStatus).
void EvaluateConstraintStatus();
// The wall thickness (inches) of a circular pipe: of its own material, size and type when it is
// not sized discretely, else the bracketing sizes' thicknesses weighted; 0 when not found.
double GetPipeWallThicknessInches(std::int16_t pipeIndex);
// The constraint manager of a junction class: 17 pumps, 9 control valves, else other junctions.
const CConstraintManager& JunctionConstraintManager(std::int16_t jctClass);
// Whether a junction takes the constraint sets of a class (17 pumps and 9 control valves with
// constraints, 0 the other junctions that take general constraints).
bool IsJunctionOfConstraintClass(const CJctCommon& jct, std::int16_t jctClass);
// The objective of the current design into ObjectiveValue, with the best values of the run.
void EvaluateDesign(bool firstEvaluation);
// The constraint status table of the current solution: per constraint of the run its object's
// number (0 for the initial cost row), type name, limit, value in the limit's units and status.
struct ConstraintStatusRow {
  std::int16_t PipeNumber = 0;
  std::int16_t Type = 0;
  std::string Name;
  double Limit = 0.0;
  std::string Units;
  double Value = 0.0;
  std::int16_t Status = 0;
};
std::vector<ConstraintStatusRow> ConstraintStatusTable();
// The objective over a 1-based list of cost kinds (numCostTypes entries), U.S. Dollars for a
// monetary objective, ft3, ft2 or lbm for an engineering one: pipes bracketed between the
// catalogue sizes of their range set, junctions, maximum cost groups and fittings. Objects take
// part at a cost level above 2 (2 too with includeReportOnly); each keeps its total in
// SolverCost and, with storeAmounts, its amount and pricing databases per kind.
void ComputeObjective(std::int16_t numCostTypes, const std::vector<std::int32_t>& costTypes, double& objective,
                      bool includeReportOnly, bool storeAmounts);
// Every member pump or control valve of a maximum cost group priced at the group's highest unit
// cost (with its own multiplier and pump count); the group records the junction that set it.
void ApplyMaxCostGroups(std::int16_t numCostTypes, const std::vector<std::int32_t>& costTypes, double& objective,
                        bool includeReportOnly);
// The optimization control's objective items (1-based, slot 0 unused).
std::vector<std::int32_t> ObjectiveItems();
// The objective of the design in hand over the objective items, with the cost data of the run.
double ComputeRunObjective();
// The same after attaching the cost items afresh (outside a run).
double ComputeObjective();
// The amounts of a cost report stored on every pipe and junction that reports costs: material,
// installation, maintenance and energy for a monetary objective, the quantity of an engineering
// one.
void ComputeReportCosts();
// Writes "CostDebug.csv" beside the model (each run starts it anew) with the objective and each
// taking object's amounts; the amounts are stored on the objects whether or not the file is
// written.
void WriteCostDebugFile(bool writeFile);
void RestartCostDebugFile();
// While a search evaluates designs (held from its first evaluation until the run closes or its
// cost data are prepared anew), each pipe's range set, each set's priced sizes with their unique
// pipes and each cost item's multipliers are found once: none of them changes from one design to
// the next.
void HoldRunCostData(bool hold);
// Whether the run's cost data are held, and a number that changes whenever they are held or
// given up (what is kept from them for a span of holding is dropped when it changes).
bool RunCostDataHeld();
std::uint32_t RunCostDataSpan();
// The range set a pipe names (null when none), found once per search while held.
const PipeSizeRangeSet* RangeSetOfPipe(std::int16_t pipeIndex);
// The unique pipes around a pipe's current size: for a discretely sized or dependent pipe the
// neighbouring sizes of its range set (a duct: widths 1 and 2 at the lower height, 3 and 4 at the
// upper) with linear weights, else its own unique pipe with weight 1. Index 0: no neighbour.
void GetBracketingUniquePipes(std::int16_t pipeIndex, double& weight1, double& weight2, std::int16_t& index1,
                              std::int16_t& index2, double& weight3, double& weight4, std::int16_t& index3,
                              std::int16_t& index4);
// The catalogue sizes (positions in the pipe's range set, 1-based) just below and above the
// pipe's current diameter with their linear weights; index 0 means none (the size is exact).
void GetBracketingSizes(std::int16_t pipeIndex, double& weight1, double& weight2, std::int32_t& index1,
                        std::int32_t& index2);

// ---- searches ----
// One step: INFO 0 on entry starts the search; on return a positive INFO asks for the design in
// DesignVariables to be evaluated, 0 ends the search, 3 reports an error of the search.
void RunContinuousStep(std::int32_t& info, std::int16_t& gradientFlag);
void InitDiscreteOptimizer();
void RunDiscreteStep(std::int32_t& info, std::int16_t& gradientFlag);
void InitGeneticOptimizer();
void RunGeneticSearchStep(std::int32_t& info);
// Stops the search under way after the design in hand and puts the best feasible design met
// into DesignVariables (the design in hand when none was feasible). True when it was feasible.
bool StopSearch();
// The solutions the searches of the run asked for.
std::int64_t SearchEvaluations();
// After a finished optimization: each pipe's continuous optimum and how many sizes the final
// size lies above or below it.
void MapDesignToDiscreteSizes();

// ---- goal seek ----
// The goal-seek variables as design variables (scaled by the search control's desired value).
void BuildGoalSeekVariables();
// The goal deviation of the current solution (before scaling): the root of the sum of the
// squared goal errors, each by the search control's goal formula.
double GoalDeviation();
// Whether every applied search variable names a junction input this engine varies; one line
// (ending in CR LF) per variable it does not.
bool CheckGoalSeekInputsVaried(std::string& report);
// The goals' reached values and the variables' final values after the run.
void UpdateGoalSeekFinalValues();

// Deletes the optimizer's output file of the last run beside the current model.
void DeleteOptimizationTempFile();

}  // namespace Optimization
