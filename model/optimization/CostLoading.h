#pragma once
// The model's five cost managers, rebuilt from the connected cost and energy cost databases
// whenever the database lists are read. Cost values are held in U.S. Dollars.
#include <memory>
#include <string>
#include <vector>

class CCostManager;

namespace COMPDATA {

extern std::unique_ptr<CCostManager> PipeMaterialCosts;  // pipe material, size and type costs
extern std::unique_ptr<CCostManager> ComponentCosts;     // junction component costs
extern std::unique_ptr<CCostManager> AddLossCosts;       // fitting and loss costs
extern std::unique_ptr<CCostManager> EnergyCosts;        // energy costs
extern std::unique_ptr<CCostManager> CostScaleTables;    // scale tables and global multipliers

}  // namespace COMPDATA

namespace CostLoading {

// Rebuilds the five managers from the connections, in the order energy, pipe, component,
// fitting costs, then scale tables and multipliers. A connected cost or energy cost database
// that is damaged (see CostDatabaseFile::Check) gives the costs of its sound lines, and the
// damaged files are named in one warning with the lines left out and what else is wrong.
void LoadAllCosts();
void LoadEnergyCosts();
void LoadPipeMaterialCosts();
void LoadComponentCosts();
void LoadAddLossCosts();
void LoadScaleTablesAndMultipliers();
// The fixed energy price of a scenario's cost settings: source 0 uses the energy cost databases,
// 1 this price of cost per one perUnits.
struct EnergyPrice {
  std::int16_t Source = 0;
  float Cost = 0.0f;
  std::string Units;
  std::string PerUnits;
};
// Run when a scenario is made active: a connected cost database of the model (after the
// system-wide ones) whose energy section is connected and holds "EnergyCostValue" and
// "EnergyCostPerUnits" switches a price of source 0 to that fixed price. Each such section is
// then marked not to be taken again (-1), whatever the source.
void ReadEnergyCostSettings(EnergyPrice& price);

// Empties the five managers.
void ClearAllCosts();
// The problems of the damaged databases the last loading left out, one line per file.
const std::vector<std::string>& LastDamagedCostDatabases();
// The warning that names them (nothing when there are none), as the loading shows it.
void ReportDamagedCostDatabases();

}  // namespace CostLoading
