// Warnings about the settings of the run rather than a pipe or junction: a system life of the cost
// settings that differs from the length of the extended-time run, goal-seek goals that were not
// met, and an initial cost above the maximum the objective allows.
#include "output/values/SOLVMOD_Results.h"

#include "common/CMainWindow.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Controls.h"

namespace SOLVMOD {

namespace {

// A cost as the cost report writes its subtotals: scaled by the unit style, with the subtotal
// decimals.
std::string RunSettingCostText(double value) {
  const OutputControlData& control = COMPDATA::OutputControl;
  return CommonStrings::FormatNumberByOption(static_cast<float>(value), control.UnitStyle, -1,
                                             CommonStrings::GetNumberFormat(control.SubtotalNumDecimal));
}

}  // namespace

void WarnSystemLifeVsRunTime() {
  const Optimization::ObjectiveData& objective = Optimization::Objective;
  if (objective.CostLevel != 2 || !IsExtendedTimeRun()) return;
  const TransientControlData& time = COMPDATA::TransientControl;
  const double life = static_cast<double>(objective.SystemLife) * Units::TimeToHoursFactor(objective.SystemLifeUnits);
  const double run = static_cast<double>(time.TotalSteps) * time.TimeStep * Units::TimeToHoursFactor(time.TimeStepUnits);
  if (CommonNumbers::AreValuesClose(life, run, 0.99999)) return;
  AddWarningSeparator();
  AddWarning(WarningWord::Caution, OutputText(2, "System Life specified in Cost Settings is different from the PLD time."));
}

void WarnVrkGoalsNotMet() {
  const CMainWindow* main = CMainWindow::Current();
  if (!main || main->vrkAccess != 1) return;
  OutputForm* form = OutputForm::Instance();
  if (form) form->VRKWarning = false;
  const CvrkManager& manager = GLOBAL::VrkManager;
  bool listed = false;
  for (std::int16_t i = 1; i <= manager.NumGoals(); ++i) {
    const CvrkGoal* goal = manager.GoalObj(i);
    std::string message;
    if (!goal || !goal->Apply || goal->CheckGoalResult(message)) continue;
    if (!listed) AddWarningSeparator();
    listed = true;
    AddWarning(WarningWord::Warning, message);
  }
  if (!listed) return;
  if (form) form->VRKWarning = true;
  AddWarning(WarningWord::Recommendation,
             OutputText(2,
                        "It is recommended that Solution Control tolerances or Goal Seek and Control numerical "
                        "parameters be adjusted. Press the xxxx key to automatically adjust parameters.",
                        "F2"));
}

void WarnMaxInitialCostViolated(ui::ListBox& list) {
  const Optimization::ObjectiveData& objective = Optimization::Objective;
  if (objective.MaxInitialCost < 0.0f || Optimization::OptControl.ObjectiveCategory != 10) return;
  const double limit = objective.MaxInitialCost;
  const double cost = Optimization::GetInitialObjective() * Units::DollarsToMonetaryFactor(objective.MaxInitialCostUnits);
  if (!(cost > limit)) return;
  const std::string unit = objective.MaxInitialCostUnits;
  list.addItem(WarningLine(WarningWord::CriticalWarning,
                           OutputText(0, "Constraint Violated") + ": " + OutputText(0, "Maximum Initial Cost") + " -- " +
                               OutputText(0, "Cost") + " = " + RunSettingCostText(cost) + " " + unit + "  " + " (" +
                               OutputText(2, "Constraint") + " = " + RunSettingCostText(limit) + " " + unit + ")"));
  RaiseWarningLevel(4);
}

}  // namespace SOLVMOD
