#pragma once
// The model's objective: whether costs (or another objective) are computed, which cost kinds or
// engineering quantity the objective sums, the period over which time-based costs accrue with
// its rates, the limit on the initial cost, the energy cost, and the unit the objective is shown
// in; with the values of an optimization run that the progress window and the output show.
#include <array>
#include <cstdint>
#include <string>

namespace Optimization {

struct OptControlData;

struct ObjectiveData {
  std::int16_t CostLevel = 0;        // 0 no costs calculated, 2 costs calculated
  std::int32_t CostDataType = 10;    // 10 monetary cost, 11 engineering parameter, 12 non-monetary
  std::int16_t NumberOfCostTypes = 0;
  std::array<std::int32_t, 11> CostTypes{};  // 1-based: the objective's cost kinds (or quantity)
  float SystemLife = 1.0f;
  std::string SystemLifeUnits = "years";
  float InterestRate = 0.0f;   // percent per RatePeriodUnits
  float InflationRate = 0.0f;  // percent per RatePeriodUnits
  std::string RatePeriodUnits = "years";
  float MaxInitialCost = -1.0f;  // -1: no limit
  std::string MaxInitialCostUnits = "U.S. Dollars";
  std::int16_t EnergyCostSource = 0;  // 0 the energy cost databases, 1 the fixed energy cost below
  float EnergyCost = 0.0f;
  std::string EnergyCostUnits = "U.S. Dollars";
  std::string EnergyCostPerUnits = "kW-hr";
  bool WarnPipeSubCosts = true;  // always warn of incomplete pipe subcomponent costs
  std::string ObjectiveUnits = "U.S. Dollars";  // the unit objective values are shown in
};

// The current scenario's objective.
extern ObjectiveData Objective;

// What the optimizer used in the last run: the counts of design variables and constraints and
// the integer and real parameter arrays (entries 1 to 20) of the continuous and of the discrete
// search; GeneticPopulation is the population size the genetic search used.
struct OptimizerRunData {
  std::int16_t NumDesignVariables = 0;
  std::int16_t NumConstraints = 0;
  std::array<std::int32_t, 21> ContinuousIPRM{};
  std::array<double, 21> ContinuousRPRM{};
  std::array<std::int32_t, 21> DiscreteIPRM{};
  std::array<double, 21> DiscreteRPRM{};
  std::int32_t GeneticPopulation = 0;
};
extern OptimizerRunData OptimizerRun;

// The initial cost (material and installation, U.S. dollars) of the last cost-calculation run.
double GetInitialObjective();
void SetInitialObjective(double dollars);

// ---- objective settings ----
// The settings of a new objective: no costs, monetary, no cost kinds, no period units, no rates,
// no cost limit, the fixed energy cost (not yet given), warnings on. The system life keeps its
// value.
void InitObjectiveSettings(ObjectiveData& record);
// Costs are calculated whenever the search control asks for any run kind; the objective's kind
// and items follow the search control's.
void CopyOptimizationControlToObjective(const OptControlData& control, ObjectiveData& record);
void CopyOptimizationControlToObjective();
// Whether the optimization set-up is complete enough to run (entry 4 of the model check list):
// always when no optimization is asked for; otherwise the objective needs a kind and items, and
// a monetary objective with maintenance or energy costs also needs a system life with units, a
// unit for a positive cost limit and, with the fixed energy cost, that cost and both its units.
bool OptimizationSetupComplete(const OptControlData& control, const ObjectiveData& record);
// Sets entry 4 of the main window's check list from the working records.
void UpdateOptimizationChecklistStatus();

// ---- engineering objectives ----
// A value in base units (cubic feet for item 11, square feet for 12, pounds-mass for 13 and 14)
// in the unit given; 0 for any other item.
double GetEngineeringUnitValue(std::int32_t item, double value, const std::string& unit);
// The factor of GetEngineeringUnitValue; a unit not of the item's family is first replaced by the
// preferred unit of that family (and handed back).
double GetEngineeringUnitFactor(std::int32_t item, std::string& unit);

// ---- run values of the objective ----
extern double ObjectiveValue;              // scaled objective of the current design; 1e30: none
extern double ContinuousOptimumObjective;  // scaled objective when the discrete phase started
extern double BestContinuousObjective;
extern double BestDiscreteObjective;
extern bool InitialDesignFeasible;
extern double InitialCost;

// Whether goal seek and control is on (the main window's choice).
bool GoalSeekOn();
// The objective: which 1 the continuous optimum, 2 the current design, other the scaled value;
// in display units for which 1 and 2 when asked. 0 when no objective is known or it is not
// positive.
double GetObjectiveValue(std::int16_t which, bool inDisplayUnits);
// The objective as the progress window and the output show it ("" when none is known).
std::string FormatObjectiveValue(std::int16_t which);
// The best objective met so far in the continuous (1) or the discrete phase ("" while none).
std::string FormatCostForProgress(std::int16_t which);
// Resets the best values before a run.
void InitProgressBounds();
// The run's counts of design variables and constraints, for the general output.
void NoteRunCounts();
// Restores the summary of a run from its archive text: design variable and constraint counts,
// continuous optimum, objective scale, initial feasibility and initial cost. False (values kept
// as far as read) when the text is damaged.
bool ParseOptimizationState(const std::string& text);

}  // namespace Optimization
