/*
 * Holds the optimization objective and the run's results, and turns them into numbers and text for
 * display. Settings are copied from the optimization control record into the shared Objective,
 * whose category, first item and unit then decide the conversion factor that the value and
 * progress functions apply. Those functions read namespace-level results that start at sentinel
 * values, so nothing meaningful is shown until a run or ParseOptimizationState fills them. During
 * static initialization it also registers the optimizer host and the routine that sets the cost
 * report's defaults.
 */
#include "optimization/ObjectiveData.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/CMainWindow.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/units/CUnitFamily.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/optimization/OptControl.h"
#include "optimization/OptimizationOutput.h"
#include "optimization/OptimizationRunHost.h"
#include "optimization/OptimizerRun.h"
#include "solver/COptimizerHost.h"

namespace Optimization {

ObjectiveData Objective;
OptimizerRunData OptimizerRun;
// Starts at the same value as kObjectiveUnknown, so GetObjectiveValue reports 0 until a result is
// stored here.
double ObjectiveValue = 1e30;
double ContinuousOptimumObjective = 0.0;
// The two best values start at kObjectiveNotSet. FormatCostForProgress tests for strictly greater,
// so a higher starting number would be displayed as a real cost.
double BestContinuousObjective = -0.9e30;
double BestDiscreteObjective = -0.9e30;
bool InitialDesignFeasible = false;
double InitialCost = 0.0;

namespace {

// In dollars, and separate from the public InitialCost, which ParseOptimizationState fills.
double objectiveInitialCost = 0.0;
constexpr double kObjectiveUnknown = 1e30;
constexpr double kObjectiveNotSet = -0.9e30;

// The unit family of an engineering objective's item: volume, area or mass; -1 for none.
int ObjectiveItemFamily(std::int32_t item) {
  switch (item) {
    case 11: return Units::kVolume;
    case 12: return Units::kArea;
    case 13:
    case 14: return Units::kMass;
    default: return -1;
  }
}

std::string ObjectivePreferredUnit(int family) {
  // Callers pass -1 for an item without a family, so the sign is tested before the cast to an
  // unsigned index.
  if (family < 0 || static_cast<std::size_t>(family) >= COMPDATA::InputPrefs.PreferredUnits.size()) return "None";
  return COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
}

// The factor from the objective's own measure (U.S. dollars, or the base unit of the engineering
// item) to the display unit.
double ObjectiveUnitFactor() {
  // A model read without its display unit takes the cost report's first: "None" is no unit.
  if (!CommonStrings::IsTextSpecified(Objective.ObjectiveUnits)) SetOptimizationDisplayUnits();
  // A reference, not a copy, so it sees a unit that the call above may just have stored in
  // Objective.
  const ObjectiveData& o = Objective;
  // With still no unit, a cost stays in dollars (factor 1), while an engineering quantity gets
  // factor 0 and so displays as zero.
  if (!CommonStrings::IsTextSpecified(o.ObjectiveUnits)) return o.CostDataType == 10 ? 1.0 : 0.0;
  if (o.CostDataType == 10) return Units::DollarsToMonetaryFactor(o.ObjectiveUnits);
  // The first item alone picks the unit family. Converting 1.0 yields the factor itself.
  if (o.CostDataType == 11) return GetEngineeringUnitValue(o.CostTypes[1], 1.0, o.ObjectiveUnits);
  return 0.0;
}

std::string ObjectiveFormat(double value) {
  if (!(value > 0.0)) return CommonNumbers::FormatPattern(value, "Standard");
  // Dividing by the natural log of 10 gives the decimal magnitude. For 250 this is 2.40 + 1,
  // rounded to 3, hence two decimals; for 400 it is 3.60, rounded to 4, hence the Standard
  // pattern; for 2 it is 1.30, rounded to 1, hence four decimals.
  const double c = std::nearbyint(std::log(value) / 2.302585 + 1.0);  // halves to even
  // The lower limit also keeps c + 3 at 1 or more below, so the count of zeros cannot be negative
  // when cast to size_t.
  if (c >= 4.0 || c < -2.0) return CommonNumbers::FormatPattern(value, "Standard");
  if (c >= 2.0) return CommonNumbers::FormatPattern(value, "0.00");
  return CommonNumbers::FormatPattern(value, "0." + std::string(static_cast<std::size_t>(c + 3.0), '0'));
}

}  // namespace

double GetInitialObjective() { return objectiveInitialCost; }
void SetInitialObjective(double dollars) { objectiveInitialCost = dollars; }

void InitObjectiveSettings(ObjectiveData& record) {
  // The system life is carried across the reset; the other settings return to defaults.
  const float life = record.SystemLife;
  record = ObjectiveData{};
  record.SystemLife = life;
  record.CostLevel = 0;
  record.CostDataType = 10;
  record.NumberOfCostTypes = 0;
  record.CostTypes.fill(0);
  record.SystemLifeUnits = "None";
  record.InterestRate = record.InflationRate = 0.0f;
  record.RatePeriodUnits = "years";
  // A value that is not positive means no limit: OptimizationSetupComplete asks for a cost unit
  // only when this is above zero.
  record.MaxInitialCost = -1.0f;
  record.MaxInitialCostUnits = "None";
  record.EnergyCostSource = 1;
  record.EnergyCost = 0.0f;
  record.EnergyCostUnits = "None";
  record.EnergyCostPerUnits = "None";
  record.WarnPipeSubCosts = true;
  record.ObjectiveUnits = "None";
}

void CopyOptimizationControlToObjective(const OptControlData& control, ObjectiveData& record) {
  record.CostLevel = control.OptimizationLevel != 0 ? 2 : 0;
  record.CostDataType = control.ObjectiveCategory;
  // The count is held to 0 through 10 because it bounds the copy below, where entries are numbered
  // from 1 and slot 0 stays zero.
  std::int16_t count = control.NumberOfObjectiveCostTypes;
  if (count < 0) count = 0;
  if (count > 10) count = 10;
  record.NumberOfCostTypes = count;
  record.CostTypes.fill(0);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) record.CostTypes[i] = control.ObjectiveCostTypes[i];
}

void CopyOptimizationControlToObjective() { CopyOptimizationControlToObjective(OptControl, Objective); }

bool OptimizationSetupComplete(const OptControlData& control, const ObjectiveData& record) {
  if (control.OptimizationLevel == 0) return true;
  if (control.ObjectiveCategory == 0 || control.NumberOfObjectiveCostTypes == 0) return false;
  if (control.ObjectiveCategory != 10) return true;
  bool lifeCycle = false;
  // The control record's count is not clamped here, so the loop has its own stop at 10.
  for (std::int32_t i = 1; i <= control.NumberOfObjectiveCostTypes && i <= 10; ++i) {
    const std::int32_t kind = control.ObjectiveCostTypes[static_cast<std::size_t>(i)];
    if (kind == 3 || kind == 9) lifeCycle = true;
  }
  // Kinds 3 and 9 are the ones that need a system life and, with energy cost source 1, a positive
  // energy cost with both its units. Other cost kinds are complete at this point.
  if (!lifeCycle) return true;
  using CommonStrings::IsTextSpecified;
  if (record.MaxInitialCost > 0.0f && !IsTextSpecified(record.MaxInitialCostUnits)) return false;
  if (!(record.SystemLife > 0.0f) || !IsTextSpecified(record.SystemLifeUnits)) return false;
  if (record.EnergyCostSource == 1 && (!IsTextSpecified(record.EnergyCostPerUnits) ||
                                       !IsTextSpecified(record.EnergyCostUnits) || !(record.EnergyCost > 0.0f))) {
    return false;
  }
  return true;
}

void UpdateOptimizationChecklistStatus() {
  if (CMainWindow* main = CMainWindow::Current()) main->SetCheckList_Status(4, OptimizationSetupComplete(OptControl, Objective));
}

double GetEngineeringUnitValue(std::int32_t item, double value, const std::string& unit) {
  const int family = ObjectiveItemFamily(item);
  if (family < 0 || static_cast<std::size_t>(family) >= Units::UnitFamilies.size()) return 0.0;
  const std::string& base = Units::UnitFamilies[static_cast<std::size_t>(family)].BaseUnit;
  return value * Units::GetUnitConversionFactor(family, base, unit);
}

double GetEngineeringUnitFactor(std::int32_t item, std::string& unit) {
  const int family = ObjectiveItemFamily(item);
  if (family < 0) return 0.0;
  // The caller's unit is replaced when it does not belong to the item's family, so the returned
  // factor matches the string left in unit.
  if (!Units::IsUnitInFamily(family, unit)) unit = ObjectivePreferredUnit(family);
  return GetEngineeringUnitValue(item, 1.0, unit);
}

bool GoalSeekOn() {
  const CMainWindow* main = CMainWindow::Current();
  return main != nullptr && main->vrkAccess == 1;
}

double GetObjectiveValue(std::int16_t which, bool inDisplayUnits) {
  double value = ObjectiveValue;
  double factor = 1.0;
  // In goal seek the selector is ignored and the raw value is returned with factor 1. Otherwise 1
  // picks the continuous optimum and 2 the current value multiplied by its scale.
  if (!GoalSeekOn()) {
    if (which == 1) {
      value = ContinuousOptimumObjective;
      factor = ObjectiveUnitFactor();
    } else if (which == 2) {
      value = ObjectiveValue * OptControl.ObjectiveScale;
      factor = ObjectiveUnitFactor();
    }
  }
  // The sentinel test is on ObjectiveValue even when the continuous optimum was chosen. The
  // negated comparison turns NaN into 0 as well.
  if (ObjectiveValue >= kObjectiveUnknown || !(value > 0.0)) return 0.0;
  return inDisplayUnits ? value * factor : value;
}

std::string FormatObjectiveValue(std::int16_t which) {
  const double value = GetObjectiveValue(which, true);
  if (value >= kObjectiveUnknown) return std::string();
  return ObjectiveFormat(value);
}

std::string FormatCostForProgress(std::int16_t which) {
  const double best = which == 1 ? BestContinuousObjective : BestDiscreteObjective;
  if (!(best > kObjectiveNotSet)) return std::string();
  const double factor = GoalSeekOn() ? 1.0 : ObjectiveUnitFactor();
  return ObjectiveFormat(best * factor);
}

void InitProgressBounds() {
  if (GoalSeekOn()) {
    BestContinuousObjective = 0.9e30;
  } else {
    BestContinuousObjective = kObjectiveNotSet;
    BestDiscreteObjective = kObjectiveNotSet;
  }
}

void NoteRunCounts() {
  // Clamping before the cast makes 40000 become 32767 instead of wrapping to a negative count.
  const auto narrow = [](std::int32_t count) { return static_cast<std::int16_t>(std::clamp<std::int32_t>(count, 0, 32767)); };
  OptimizerRun.NumDesignVariables = narrow(NumDesignVariables);
  OptimizerRun.NumConstraints = narrow(NumOptConstraints);
}

bool ParseOptimizationState(const std::string& text) {
  std::int32_t position = 1;
  int status = 0;
  // The counts are read into locals so that the shared counts receive only clamped values.
  std::int32_t variables = NumDesignVariables;
  std::int32_t constraints = NumOptConstraints;
  // Fields are read in a fixed order, and the first nonzero status stops the rest. Fields already
  // read keep their new values, so a false result can leave the state partly updated.
  READMOD::ReadNextLongField(text, position, 0, variables, status);
  if (status == 0) READMOD::ReadNextLongField(text, position, 0, constraints, status);
  if (status == 0) READMOD::ReadNextDoubleField(text, position, 0, ContinuousOptimumObjective, status);
  if (status == 0) READMOD::ReadNextSingleField(text, position, 0, OptControl.ObjectiveScale, status);
  if (status == 0) READMOD::ReadNextBooleanField(text, position, 0, InitialDesignFeasible, status);
  if (status == 0) READMOD::ReadNextDoubleField(text, position, 0, InitialCost, status);
  // The counts only say what the run had; a stored text may hold anything, so they stay within
  // what a run can have.
  NumDesignVariables = std::clamp<std::int32_t>(variables, 0, 32767);
  NumOptConstraints = std::clamp<std::int32_t>(constraints, 0, 32767);
  // Must follow the two assignments above, since it copies the shared counts into OptimizerRun.
  // This happens even when parsing failed.
  NoteRunCounts();
  return status == 0;
}

namespace {
// The run driver's optimizer is this program's engine (installed with the objective, which every
// run reads).
[[maybe_unused]] const bool optimizerInstalled = (SOLVMOD::SetOptimizerHost(&InstalledOptimizationRunHost()), true);
// The cost report's default columns follow the objective; the output record's defaults take them
// from here.
[[maybe_unused]] const bool costReportDefaultsInstalled =
    (COMPDATA::SetCostReportDefaultsRoutine([](OutputControlData& record) { SetOptimizationOutputDefaults(record, -1, 0); }),
     true);
}  // namespace

}  // namespace Optimization
