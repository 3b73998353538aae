// The settings sections of the general output for optimization and goal seek: the optimization
// (or goal-seek) settings, the cost settings with the cost databases used, and the numerical
// parameters of the search.
#include "output/values/SOLVMOD_Results.h"

#include "common/CMainWindow.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/RunMethod.h"
#include "model/optimization/OptimizationNames.h"
#include "model/pipes/CUniquePipe.h"
#include "optimization/ObjectiveData.h"
#include "output/values/ResultsAccess.h"
#include "platform/ui/Controls.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace SOLVMOD {

namespace {

// Group number that OptSettingsText passes to OutputText with every text. Lines added to the list
// directly, such as the search parameter headings, do not go through it.
constexpr int kOptSettingsGroup = 8;

std::string OptSettingsText(const std::string& english) { return OutputText(kOptSettingsGroup, english); }

// Chooses between the goal seek and optimization branches of the settings and search parameter
// writers. Without a main window the answer is false, so both writers then take the optimization
// branch.
bool OptSettingsGoalSeek() {
  const CMainWindow* main = CMainWindow::Current();
  return main && main->vrkAccess == 1;
}

// The derivative method: entry 20 of a gradient table taken as a whole number.
std::string OptSettingsDerivative(const Optimization::OptControlData& record) {
  // The size check lets a table with fewer than 21 elements fall back to 0, which is then named
  // like any stored method number.
  const std::size_t entry = 20;
  const double value = entry < record.GradientInfo.size() ? record.GradientInfo[entry].Value : 0.0;
  return OptSettingsText(Optimization::GetGradientMethodName(CommonNumbers::ClampToInteger(value), false));
}

// Tables are 1-based: element 0 is never printed, so a table of size 3 gives two lines and an
// empty or one-element table gives none.
void OptSettingsParameterLines(ui::ListBox& list, const std::vector<Optimization::OptParamLine>& table) {
  for (std::size_t i = 1; i < table.size(); ++i) {
    list.addItem(std::string(table[i].Name) + "=" + CommonNumbers::NumberToText(table[i].Value));
  }
}

// The arrays hold 21 elements so that the index equals the printed parameter number; element 0 is
// unused here. Each call adds 40 lines, all integers before all reals.
void OptSettingsArrayBlock(ui::ListBox& list, const std::array<std::int32_t, 21>& integers,
                           const std::array<double, 21>& reals) {
  for (std::size_t i = 1; i <= 20; ++i) list.addItem("IPRM(" + std::to_string(i) + ")=" + std::to_string(integers[i]));
  for (std::size_t i = 1; i <= 20; ++i) {
    list.addItem("RPRM(" + std::to_string(i) + ")=" + CommonNumbers::NumberToText(reals[i]));
  }
}

bool OptSettingsSameNoCase(const std::string& a, const std::string& b) {
  // The length test must come first, because this form of std::equal reads as many characters from
  // b as a has. The casts are needed since std::tolower is undefined for negative char values
  // other than EOF.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void WriteOptimizationSettingsOutput(ui::ListBox& list) {
  const Optimization::OptimizerRunData& run = Optimization::OptimizerRun;
  // Built before the branch because both kinds of run show it: goal seek as its last line,
  // optimization just before the number of constraints.
  const std::string designVariables =
      OptSettingsText("Number of Design Variables") + " = " + std::to_string(run.NumDesignVariables);
  list.addItem("");
  // Goal seek writes only a blank line, the derivative method and the variable count. It takes the
  // method from VrkSearchControl, while an optimization run takes it from OptControl.
  if (OptSettingsGoalSeek()) {
    list.addItem(OptSettingsText("Perturbation Derivative Method") + " = " +
                 OptSettingsDerivative(Optimization::VrkSearchControl));
    list.addItem(designVariables);
    return;
  }
  const Optimization::OptControlData& control = Optimization::OptControl;
  const std::int16_t kind = control.OptimizationLevel;
  list.addItem(OptSettingsText("Optimization Type") + " = " + Optimization::GetPipeOptimizationTypeName(kind));
  // Any other level ends the section after its type line, so neither the method and objective nor
  // the variable and constraint counts appear.
  if (kind != 4 && kind != 5) return;
  // The method the run searched by, after any substitution for its number of design variables.
  list.addItem(OptSettingsText("Optimization Method") + " = " +
               OptSettingsText(Optimization::GetOptimizationMethodName(
                   Optimization::MethodOfRun(control, run.NumDesignVariables), false)));
  list.addItem(OptSettingsText("Perturbation Derivative Method") + " = " + OptSettingsDerivative(control));
  // Any flag value other than 1 reads as "Minimize".
  list.addItem(OptSettingsText("Objective") + " = " + OptSettingsText(control.MinMaxFlag == 1 ? "Maximize" : "Minimize") +
               " " + OptSettingsText(Optimization::GetObjectiveKindName(control.ObjectiveCategory)));
  // Cost types are read from entry 1, and the second test caps the index at 10: a stored count of
  // 14 still lists ten names.
  for (std::int16_t i = 1; i <= control.NumberOfObjectiveCostTypes && i < 11; ++i) {
    list.addItem(std::string(10, ' ') +
                 OptSettingsText(CostKinds::GetCostKindName(control.ObjectiveCostTypes[static_cast<std::size_t>(i)])));
  }
  const Optimization::ObjectiveData& objective = Optimization::Objective;
  // Needs both a positive life and a unit text; either one missing drops the line.
  if (objective.SystemLife > 0.0f && CommonStrings::IsTextSpecified(objective.SystemLifeUnits)) {
    list.addItem(OptSettingsText("System Life") + " = " + CommonNumbers::NumberToText(objective.SystemLife) + " " +
                 objective.SystemLifeUnits);
  }
  if (objective.InterestRate > 0.0f) {
    list.addItem(OptSettingsText("Interest Rate") + " = " + CommonNumbers::NumberToText(objective.InterestRate) + " " +
                 OptSettingsText("percent per") + " " + objective.RatePeriodUnits);
  }
  // Tested separately from the interest rate, so either can appear alone; both use the same rate
  // period.
  if (objective.InflationRate > 0.0f) {
    list.addItem(OptSettingsText("Inflation Rate") + " = " + CommonNumbers::NumberToText(objective.InflationRate) +
                 " " + OptSettingsText("percent per") + " " + objective.RatePeriodUnits);
  }
  list.addItem(designVariables);
  list.addItem(OptSettingsText("Number of Constraints") + " = " + std::to_string(run.NumConstraints));
}

void WriteCostSettingsOutput(ui::ListBox& list) {
  const Optimization::ObjectiveData& objective = Optimization::Objective;
  // At any other cost level nothing is written, not even the database heading.
  if (objective.CostLevel != 2) return;
  // The fixed energy cost once one is given: the source is fixed by default, with no cost or
  // units until the engineer enters them (the Optimization Control window keeps the units its
  // lists show even while the price is left empty).
  if (objective.EnergyCostSource == 1 && objective.EnergyCost > 0.0f &&
      CommonStrings::IsTextSpecified(objective.EnergyCostUnits) &&
      CommonStrings::IsTextSpecified(objective.EnergyCostPerUnits)) {
    list.addItem("");
    list.addItem(OptSettingsText("Fixed Energy Cost") + " = " + CommonNumbers::NumberToText(objective.EnergyCost) +
                 " " + objective.EnergyCostUnits + " " + OptSettingsText("per") + " " +
                 objective.EnergyCostPerUnits);
  }
  // The databases of the unique pipes' and the junctions' cost items, each description once.
  std::vector<const CCostItem*> used;
  // Keeps the first item met for each description, ignoring case, so "Pipe Costs" and "PIPE COSTS"
  // give one entry. That first item also supplies the index and file name printed below, and pipes
  // are visited before junctions. Only raw pointers are kept, so the items must stay alive in
  // their pipes or junctions until the list is written.
  auto note = [&used](const CCostItem& item) {
    const bool known = std::any_of(used.begin(), used.end(), [&](const CCostItem* other) {
      return OptSettingsSameNoCase(other->CostDBDesc, item.CostDBDesc);
    });
    if (!known) used.push_back(&item);
  };
  // Without a pipe manager only the junctions contribute databases.
  if (COMPDATA::UniquePipeManager) {
    CUniquePipeManager& pipes = *COMPDATA::UniquePipeManager;
    for (std::int16_t u = 1; u <= pipes.NumUniquePipes(); ++u) {
      const CUniquePipe* pipe = pipes.UniquePipe(u);
      if (!pipe) continue;
      for (std::int16_t i = 1; i <= pipe->NumCostItems(); ++i) {
        if (const std::shared_ptr<CCostItem> item = pipe->CostItem(i)) note(*item);
      }
    }
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    if (!jct) continue;
    for (std::int16_t i = 1; i <= jct->NumCostItems(); ++i) {
      const std::shared_ptr<CCostItem> item = jct->CostItem(i);
      // Junction items with this description, in any letter case, stay out of the database list.
      // The pipe loop has no such filter.
      if (!item || OptSettingsSameNoCase(item->CostDBDesc, "Fixed Energy Cost")) continue;
      note(*item);
    }
  }
  list.addItem("");
  // Written even when no item was collected, in which case the heading stands alone.
  list.addItem(OptSettingsText("The following cost databases were used") + ":");
  for (const CCostItem* item : used) {
    // An index below 1 is never looked up as a connection, so only the description is shown,
    // without file name, multipliers or scale table notes.
    if (item->CostDBIndex < 1) {
      list.addItem(std::string(10, ' ') + item->CostDBDesc);
      continue;
    }
    list.addItem(std::string(10, ' ') + item->CostDBDesc + "    (" + item->CostFileName + ")");
    const CDatabaseObject* database = COMPDATA::Connection(item->CostDBIndex);
    // The name line is already written at this point; only the multiplier and scale table details
    // are skipped.
    if (!database || database->DBCategory == 5) continue;
    const std::string indent(15, ' ');
    for (std::int16_t m = 1; m <= CDatabaseObject::NumUserCostMultipliers; ++m) {
      const float multiplier = database->UserCostMultiplier(m);
      // Only multipliers that change a cost are listed: 1.25 gets a line, 1 does not. The exact
      // comparison works because 1 has an exact float representation.
      if (multiplier == 1.0f) continue;
      list.addItem(indent + CCostManager::GetGlobalMultiplierHeader(m, true) + " = " +
                   CommonNumbers::NumberToText(multiplier));
    }
    // The two flags are tested independently, so a database can get both notes.
    if (database->ScaleTableFlag(3) == 1) {
      list.addItem(indent + "Pump power scale tables set to use the next higher cost (discrete costs).");
    }
    if (database->ScaleTableFlag(4) == 1) {
      list.addItem(indent + "Control valve CV scale tables set to use the next higher cost (discrete costs).");
    }
  }
}

// In an optimization run the method and the level choose the blocks separately. Method 7 at level
// 5 writes the gradient, genetic, continuous and discrete blocks in that order; method 5 at level
// 5 writes only the discrete one.
void WriteSearchParametersOutput(ui::ListBox& list) {
  const Optimization::OptimizerRunData& run = Optimization::OptimizerRun;
  if (OptSettingsGoalSeek()) {
    const Optimization::OptControlData& search = Optimization::VrkSearchControl;
    // Goal seek with method 5 writes nothing, not even a blank line.
    if (search.Method == 5) return;
    list.addItem("");
    list.addItem("VRK Search Details - Gradient Control Parameters");
    list.addItem("");
    OptSettingsParameterLines(list, search.GradientInfo);
    list.addItem("");
    list.addItem("Actual Parameters Used for VRK Search");
    list.addItem("");
    // Goal seek prints the same continuous arrays of the run record that an optimization run
    // prints, so they hold the values of whichever search filled them last.
    OptSettingsArrayBlock(list, run.ContinuousIPRM, run.ContinuousRPRM);
    return;
  }
  const Optimization::OptControlData& control = Optimization::OptControl;
  if (control.Method != 5) {
    list.addItem("");
    list.addItem("Optimization Details - Gradient Control Parameters");
    list.addItem("");
    OptSettingsParameterLines(list, control.GradientInfo);
  }
  if (control.Method > 5) {
    list.addItem("");
    list.addItem("Optimization Details - Genetic Algorithm  Control Parameters");
    list.addItem("");
    // The population comes from the run record, while the lines after it show the settings held in
    // the control record.
    list.addItem("Actual Population Size Used = " + std::to_string(run.GeneticPopulation));
    OptSettingsParameterLines(list, control.GeneticInfo);
  }
  if (control.Method != 5) {
    list.addItem("");
    list.addItem("Actual Parameters Used for Continuous Optimization");
    list.addItem("");
    OptSettingsArrayBlock(list, run.ContinuousIPRM, run.ContinuousRPRM);
  }
  // Depends on the level alone, so it is also reached with method 5, where the blocks above are
  // left out.
  if (control.OptimizationLevel == 5) {
    list.addItem("");
    list.addItem("Actual Parameters Used for Discrete Optimization");
    list.addItem("");
    OptSettingsArrayBlock(list, run.DiscreteIPRM, run.DiscreteRPRM);
  }
}

}  // namespace SOLVMOD
