#pragma once
// The model's cost objective: whether costs are computed, the system life over which time-based
// costs accrue and the limit on the initial cost, with the initial cost that a cost-calculation
// run found.
#include <array>
#include <cstdint>
#include <string>

namespace Optimization {

struct ObjectiveData {
  std::int16_t CostLevel = 0;          // 0 costs off, 2 costs computed
  float SystemLife = 1.0f;
  std::string SystemLifeUnits = "years";
  float MaxInitialCost = -1.0f;        // negative: no limit
  std::string MaxInitialCostUnits = "U.S. Dollars";
  std::string DisplayUnits = "U.S. Dollars";  // the unit of the cost reports
  float InterestRate = 0.0f;  // percent per period
  std::string InterestRateUnits = "year";
  float InflationRate = 0.0f;
  std::string InflationRateUnits = "year";
  std::int16_t EnergyCostSource = 0;  // 1 a fixed energy cost entered by the user
  float FixedEnergyCost = 0.0f;
  std::string FixedEnergyCostUnits = "U.S. Dollars";
  std::string FixedEnergyCostEnergyUnits = "kW-hr";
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

}  // namespace Optimization
