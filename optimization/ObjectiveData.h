#pragma once
// The model's cost objective: whether costs are computed, the system life over which time-based
// costs accrue and the limit on the initial cost, with the initial cost that a cost-calculation
// run found.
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
};

// The current scenario's objective.
extern ObjectiveData Objective;

// The initial cost (material and installation, U.S. dollars) of the last cost-calculation run.
double GetInitialObjective();
void SetInitialObjective(double dollars);

}  // namespace Optimization
