// Pump and valve warnings of the general output: insufficient suction head, negative added
// pressure of fixed-flow pumps, runout, reverse flow and closed integral check valves; the valve
// messages the solver collected, closed check valves and control valves that lost control or had
// to add pressure. In an extended-time run the stored steps are searched and the time named.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctPump.h"
#include "output/OUTPUT.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "solver/PUMPMod.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

// Turns solved results into warning lines for pumps, check valves and control valves. The three
// public functions walk the junctions in sorted order and hand each one that qualifies to helpers
// that test it and write the text. A steady run is judged on the current solution, whereas an
// extended-time run is judged on the stored output steps or on what the solver recorded in the
// valve. Missing results are special numbers, so values from the output tables are mostly held
// against one threshold before they count as real.
constexpr int kPumpInfoGroup = 11;
constexpr int kValveInfoGroup = 13;

// The unit is added here, so the time is requested without one; ValveWarnTime passes true instead
// and adds nothing.
std::string PumpWarnTime(std::int32_t step) {
  OutputForm* form = OutputForm::Instance();
  return " (" + (form ? form->CurrentTimeText(step, false) : std::to_string(step)) + " seconds)";
}

std::string PumpWarnNumber(double value) { return COMPDATA::FormatNumberForOutput(value, value, value, -1); }

// A pump output parameter of one pump in base units at every stored step.
std::vector<std::pair<std::int32_t, double>> PumpWarnHistory(std::int16_t jct, std::int32_t id) {
  // Has one entry for each stored step, in the order of GetOutputSteps, so two histories of the
  // same pump can be compared index by index.
  std::vector<std::pair<std::int32_t, double>> history;
  for (const std::int32_t step : GetOutputSteps(-1, -1)) {
    // Results are placed by list position starting at 1, so slot 0 is padding in both vectors. The
    // prefill makes a slot that is not written read as "not applicable" rather than as a true
    // zero.
    std::vector<double> values(2, COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
    GetPumpOutputValues(1, std::vector<std::int16_t>{0, jct}, values, id, "None", 1, false, false, step, false);
    history.emplace_back(step, values[1]);
  }
  return history;
}

// A value counts as real only when it is greater than this. Callers write the test as !(value >
// threshold), which also rejects NaN.
double PumpWarnThreshold() { return COMMON::GetSpecialValue(COMMON::kSpecialMissing, true); }

// The smallest number of a history (special values left out) and its first step; false when none.
bool PumpWarnMinimum(const std::vector<std::pair<std::int32_t, double>>& history, double& lowest, std::int32_t& at) {
  bool found = false;
  for (const auto& [step, value] : history) {
    if (!(value > PumpWarnThreshold())) continue;
    // The strict comparison keeps the earliest step among equals: 5, -2, -2 at steps 0, 1, 2 gives
    // -2 at step 1. When no real value exists, lowest and at keep what the caller put in them.
    if (!found || value < lowest) {
      lowest = value;
      at = step;
      found = true;
    }
  }
  return found;
}

// The index sign is dropped only to find the pipe; the flow keeps its own sign, which
// PumpWarnReverseFlow relies on. Without a pipe the flow is 0, which does not count as reverse.
double PumpWarnFirstPipeFlow(const CJctCommon& jct) {
  const CPipe* pipe = ResultsAccess::PipeOf(std::abs(jct.PipeIndex(1)));
  return pipe ? pipe->OutputFlowPipe : 0.0;
}

void PumpWarnSuction(const CJctCommon& jct, const CJctPump& pump, bool extended) {
  const std::int16_t j = jct.JctIndex();
  // The comparison needs a required-head curve, a pump that is not closed and a fluid with a vapor
  // pressure; if one is lacking, the pump is passed over silently.
  if (!PUMPMod::PumpHasNPSHRData(j) || !CommonStrings::TrimBlanks(jct.JctClosedBy).empty() ||
      !IsVaporPressureAvailable(jct.FluidIndex)) {
    return;
  }
  double required = 0.0;
  double available = 0.0;
  if (!extended) {
    available = GetPumpNPSHA(j);
    required = GetPumpNPSHR(j);
  } else {
    // Parameter 10 supplies the available head and 11 the required head. Differing lengths would
    // break the pairing by step, so they end the check.
    const auto a = PumpWarnHistory(j, 10);
    const auto r = PumpWarnHistory(j, 11);
    if (a.empty() || r.size() != a.size()) return;
    // The last step is only the starting point; the loop replaces it with the first step that
    // falls short. Required 10, 12, 15 against available 14, 11, 9 reports 12 against 11. If no
    // step falls short, the last values stay and the final test writes nothing.
    available = a.back().second;
    required = r.back().second;
    for (std::size_t k = 0; k < a.size(); ++k) {
      if (r[k].second > a[k].second) {
        available = a[k].second;
        required = r[k].second;
        break;
      }
    }
  }
  std::string text;
  std::string unit;
  // Heads are in feet here and are shown in the pump's own head unit, but only when there is
  // gravity.
  if (pump.PressureType == 0 && Gravity != 0.0f) {
    const double factor = Units::FeetToLengthFactor(pump.PressureUnits);
    required *= factor;
    available *= factor;
    text = "Junction xxxx Has Insufficient Pump NPSH";
    unit = CommonStrings::TrimBlanks(pump.PressureUnits);
  } else if (pump.PressureType == 0) {
    // With zero gravity the figures are handled as pressures in psid, so the message speaks of
    // NPSP and uses the general pressure drop unit.
    unit = CommonStrings::TrimBlanks(GetPressureDropUnits());
    required = Units::ConvertPressure(static_cast<float>(required), "psid", unit);
    available = Units::ConvertPressure(static_cast<float>(available), "psid", unit);
    text = "Junction xxxx Has Insufficient Pump NPSP";
  } else if (pump.PressureType == 1) {
    // The pump's data is given as pressure, so both heads go through the first pipe's
    // head-to-pressure factor to psid and then to the pump's unit.
    const double factor = HeadToPressureFactor(static_cast<std::int16_t>(std::abs(jct.PipeIndex(1))), Gravity, true);
    required = Units::ConvertPressure(static_cast<float>(required * factor), "psid", pump.PressureUnits);
    available = Units::ConvertPressure(static_cast<float>(available * factor), "psid", pump.PressureUnits);
    text = "Junction xxxx Has Insufficient Pump NPSP";
    unit = CommonStrings::TrimBlanks(pump.PressureUnits);
  } else {
    return;
  }
  // Exactly equal values do not warn, and a NaN on either side also ends here.
  if (!(required > available)) return;
  AddWarning(WarningWord::Warning,
             OutputText(kPumpInfoGroup, text, WarningJctName(j, true)) + " (" + PumpWarnNumber(required) + " " + unit +
                 " " + OutputText(kPumpInfoGroup, "Required") + ", " + PumpWarnNumber(available) + " " + unit + " " +
                 OutputText(kPumpInfoGroup, "Available") + ")");
}

void PumpWarnNegativeAddedPressure(const CJctCommon& jct, bool extended) {
  const std::int16_t j = jct.JctIndex();
  double added = 0.0;
  std::string when;
  if (!extended) {
    // In a steady run only solution status 10 is examined; the extended branch does not look at
    // the status.
    if (jct.SolutionStatus != 10) return;
    // Removes the elevation share from the pressure change. An elevation part of 2 and a drop of
    // -30 give 32 added, while a drop of 5 gives -3 and a warning.
    added = static_cast<double>(GetJctElevationChangePressure(j)) - GetJunctionStagPressureDrop(j);
  } else {
    std::int32_t at = 0;
    // The lowest value over the run decides, so a single negative step is enough, and the time
    // named is the first step with that lowest value.
    if (!PumpWarnMinimum(PumpWarnHistory(j, 3), added, at)) return;
    when = PumpWarnTime(at);
  }
  // The lower bound keeps a special value from passing as a large negative pressure.
  if (added < 0.0 && added > PumpWarnThreshold()) {
    AddWarning(WarningWord::Warning,
               OutputText(kPumpInfoGroup, "Junction xxxx Pump Added Negative Pressure", WarningJctName(j, true)) + when);
  }
}

void PumpWarnRunout(const CJctCommon& jct, const CJctPump& pump, const CPumpConfiguration& config, bool extended) {
  if (!CommonStrings::IsTextSpecified(config.RunoutFlowUnits)) return;
  const std::int16_t j = jct.JctIndex();
  bool exceeded = false;
  double speed = 1.0;
  std::string when;
  if (!extended) {
    speed = GetPumpSpeedRatio(j);
    // Both sides are mass flows: GetPumpRunoutFlow has already converted the limit from the
    // configured unit.
    exceeded = GetPumpRunoutFlow(j, static_cast<float>(speed)) < PumpWarnFirstPipeFlow(jct);
  } else {
    const auto speeds = PumpWarnHistory(j, 6);
    const auto flows = PumpWarnHistory(j, 2);
    for (std::size_t k = 0; k < speeds.size() && k < flows.size(); ++k) {
      // A step counts only if both speed and flow are real, since a special number would otherwise
      // scale the limit or stand in for the flow.
      if (!(speeds[k].second > PumpWarnThreshold()) || !(flows[k].second > PumpWarnThreshold())) continue;
      // The limit is worked out again for each step because it moves with speed: at a ratio of 0.8
      // it is 80 percent of the full-speed value.
      if (GetPumpRunoutFlow(j, static_cast<float>(speeds[k].second)) < flows[k].second) {
        exceeded = true;
        // The loop does not stop at a hit, so the time named is that of the last step above the
        // limit.
        when = PumpWarnTime(flows[k].first);
      }
    }
    if (!speeds.empty()) speed = speeds.back().second;
  }
  if (!exceeded) return;
  // Scaled again from the entered value so that the message stays in the user's unit: 500 at speed
  // ratio 0.9 and impeller ratio 1 is shown as 450.
  const double runout = config.RunoutFlow * speed * pump.ImpellerRatio();
  AddWarning(WarningWord::Warning,
             OutputText(kPumpInfoGroup, "Junction xxxx Exceeded Runout Flow Rate of yyyy", WarningJctName(j, true),
                        PumpWarnNumber(runout) + " " + config.RunoutFlowUnits) +
                 when);
}

void PumpWarnReverseFlow(const CJctCommon& jct, bool extended) {
  const std::int16_t j = jct.JctIndex();
  double flow = PumpWarnFirstPipeFlow(jct);
  std::string when;
  if (extended) {
    std::int32_t at = 0;
    // Replaces the current flow with the lowest one of the run, so a reversal that has since ended
    // is still reported. Flows of 40, -3, -8, 20 name the step with -8. A history without real
    // values ends the check.
    if (!PumpWarnMinimum(PumpWarnHistory(j, 2), flow, at)) return;
    when = PumpWarnTime(at);
  }
  if (flow < 0.0) {
    AddWarning(WarningWord::CriticalWarning,
               OutputText(kPumpInfoGroup, "Junction xxxx Had Reverse Flow - Pump Head Could Not Be Predicted",
                          WarningJctName(j, true)) +
                   when);
  }
}

void PumpWarnCheckValve(const CJctCommon& jct, bool extended) {
  const std::int16_t j = jct.JctIndex();
  const std::string line =
      OutputText(kValveInfoGroup, "Pump with Check Valve closed at Junction xxxx", WarningJctName(j, false));
  if (!extended) {
    // In a steady run state 1 is the closed state that is reported.
    if (jct.GetJctState() == 1) AddWarning(WarningWord::Caution, line);
    return;
  }
  double highest = 0.0;
  // -1 means that no real value has been seen yet; it also lets the first real one be taken
  // whatever its size.
  std::int32_t at = -1;
  for (const std::int32_t step : GetOutputSteps(-1, -1)) {
    // This call fills the slot of the junction index itself, so the vector must reach j, unlike
    // the two-slot vectors used for pump parameters. A slot left at 0 does not warn.
    std::vector<double> values(static_cast<std::size_t>(j) + 1, 0.0);
    GetJunctionOutputValues(values, 62, "None", j, false, step, false, kRequesterOutput);
    const double state = values[static_cast<std::size_t>(j)];
    // The strict comparison keeps the first step that has the highest state, and that is the time
    // given.
    if (state > PumpWarnThreshold() && (at < 0 || state > highest)) {
      highest = state;
      at = step;
    }
  }
  if (at >= 0 && highest > 0.0) AddWarning(WarningWord::Caution, line + PumpWarnTime(at));
}

// The time of the stored step of a run time (seconds), with its unit.
std::string ValveWarnTime(float seconds) {
  OutputForm* form = OutputForm::Instance();
  const std::int32_t step = OUTPUT::TimeToOutputStep(seconds, false);
  return form ? form->CurrentTimeText(step, true) : std::to_string(step);
}

void ValveWarnFailed(const CJctCommon& jct, const CJctControlValve& valve, bool extended) {
  const std::string name = WarningJctName(jct.JctIndex(), true);
  // Written ahead of the main warning when the user chose failure actions other than the default
  // and the solver's differ from them at the inlet or the outlet.
  if (extended && !valve.UseDefaultFailureAction &&
      (valve.FailureActionInletSolver != valve.FailureActionInlet ||
       valve.FailureActionOutletSolver != valve.FailureActionOutlet)) {
    AddWarning(WarningWord::Caution,
               OutputText(kValveInfoGroup,
                          "Default control valve actions at Junction xxxx used when setpoint not achievable because "
                          "analysis is transient",
                          name));
  }
  std::string message;
  switch (valve.ValveType) {
    case 0: message = OutputText(kValveInfoGroup, "PRV could not control pressure at Junction xxxx", name); break;
    case 1: message = OutputText(kValveInfoGroup, "PSV could not control pressure at Junction xxxx", name); break;
    case 2: message = OutputText(kValveInfoGroup, "FCV could not control flow at Junction xxxx", name); break;
    default:
      // A pressure drop control valve that could not hold its setpoint.
      message = OutputText(kValveInfoGroup, "PDCV could not control pressure drop at Junction xxxx", name);
      break;
  }
  if (extended) {
    // The valve holds the time of its failure, so no stored steps are searched; ValveWarnTime
    // converts that time to an output step.
    message += ". " + OutputText(kValveInfoGroup, "First time when control was lost was xxxx",
                                 ValveWarnTime(valve.ValveFailureTime()));
  }
  AddWarning(WarningWord::Warning, message);
}

void ValveWarnAddedPressure(const CJctCommon& jct, const CJctControlValve& valve, bool extended) {
  const std::int16_t j = jct.JctIndex();
  const std::string unit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[11]);
  double actual = 0.0;
  double fullOpen = 0.0;
  double added = 0.0;
  const double flow = PumpWarnFirstPipeFlow(jct);
  // Figures are worked out only for a steady run with forward flow. Otherwise they stay 0, and the
  // fullOpen test further down then leaves out the line with numbers.
  if (!extended && flow > 0.0) {
    std::vector<double> values(2, 0.0);
    GetValveOutputValues(1, std::vector<std::int16_t>{0, j}, values, 4, "psid", 1, true, -1, false);
    actual = values[1];
    fullOpen = valve.GetFullOpenDP(flow);
    // The pressure the valve had to supply: if it would lose 10 psid fully open but the solution
    // shows a loss of 4, then 6 was added. The difference is taken while both are in psid, before
    // they are converted for display.
    added = fullOpen - actual;
    actual = Units::ConvertPressure(static_cast<float>(actual), "psid", unit);
    fullOpen = Units::ConvertPressure(static_cast<float>(fullOpen), "psid", unit);
    added = Units::ConvertPressure(static_cast<float>(added), "psid", unit);
  }
  const std::string named = WarningJctName(j, false);
  const std::string numbered = std::to_string(jct.Number());
  std::string first;
  std::string second;
  bool pressureLine = false;
  const std::int16_t state = valve.SolverFailureState;
  // The failure state selects the wording for a PRV: 1 is added pressure, 5 reverse flow, 6 both.
  // Only state 1 asks for the line with numbers.
  if (valve.ValveType == 0 && (state == 1 || state == 5 || state == 6)) {
    first = OutputText(kValveInfoGroup, "PRV could not control pressure at Junction xxxx", named);
    second = state == 1 ? "Pressure was added to achieve control pressure. See Valve Summary for more information."
             : state == 5
                 ? "Reverse flow through valve. See Valve Summary for more information."
                 : "Reverse flow through valve, pressure was added to achieve control pressure. See Valve Summary for "
                   "more information.";
    pressureLine = state == 1;
  } else if (valve.ValveType == 1 && state == 4) {
    first = OutputText(kValveInfoGroup, "PSV could not control pressure at Junction xxxx", named);
    second = "Pressure was added to achieve control pressure. See Valve Summary for more information.";
    pressureLine = true;
  } else if (valve.ValveType == 1 && (state == 2 || state == 3)) {
    // States 2 (reverse flow) and 3 (reverse flow with added pressure) get the message without
    // numbers.
    first = OutputText(kValveInfoGroup, "PSV could not control pressure at Junction xxxx", numbered);
    second = state == 2 ? "Reverse flow through valve. See Valve Summary for more information."
                        : "Reverse flow through valve, pressure was added to achieve control pressure. See Valve "
                          "Summary for more information.";
  } else if (valve.ValveType == 2) {
    // An FCV does not depend on the failure state: being here at all means that pressure was
    // added.
    first = OutputText(kValveInfoGroup, "FCV could not control flow at Junction xxxx", numbered);
    second = "Pressure was added to achieve control flow. See Valve Summary for more information.";
    pressureLine = true;
  }
  // Stays empty for type and state pairs not listed above; the time line and the raised level
  // below still apply to them.
  if (!first.empty()) {
    AddWarning(WarningWord::CriticalWarning, first + " - " + OutputText(2, second));
    if (pressureLine && fullOpen > 0.0) {
      const bool fcv = valve.ValveType == 2;
      const std::string addedText = fcv                      ? OutputText(kValveInfoGroup, "FCV added pressure =") + " "
                                    : valve.ValveType == 0 ? OutputText(kValveInfoGroup, "PRV added pressure =") + " "
                                                           : OutputText(kValveInfoGroup, "PSV added pressure =") + " ";
      const std::string openText = OutputText(kValveInfoGroup, "Pressure loss when valve is fully open =") + " ";
      const std::string actualText = OutputText(kValveInfoGroup, "Actual pressure loss =") + " ";
      AddWarning(WarningWord::CriticalWarning, jct.NumberAndName(true, 1, false) + " " + addedText +
                                                   PumpWarnNumber(added) + " " + unit + ", " + openText +
                                                   PumpWarnNumber(fullOpen) + ", " + actualText + PumpWarnNumber(actual));
    }
  }
  if (extended) {
    AddWarning(WarningWord::CriticalWarning, OutputText(kValveInfoGroup, "First time when pressure was added was xxxx",
                                                        ValveWarnTime(valve.ValveFailureTime())));
  }
  // Done for each valve that reaches this function, even if no message text was chosen.
  RaiseWarningLevel(4);
}

}  // namespace

// Goes through the pumps in sorted order, skipping those with a special condition. Suction head
// and added pressure are tested before the configuration is looked up, so they also cover pumps
// without one; runout, reverse flow and the check valve need a current configuration.
void WritePumpWarnings() {
  const bool extended = IsExtendedTimeRun();
  // Slot 0 of the sorted list is unused, so the walk starts at 1.
  for (std::size_t k = 1; k < SortedJctIndexes.size(); ++k) {
    const CJctCommon* jct = ResultsAccess::JctOf(SortedJctIndexes[k]);
    if (!jct || jct->JctType != ResultsAccess::kPump || jct->SpecialCondition() != 0) continue;
    const CJctPump* pump = jct->TypedSlot<CJctPump>(ResultsAccess::kPump);
    if (!pump) continue;
    PumpWarnSuction(*jct, *pump, extended);
    if (pump->IsFixedFlowPump()) PumpWarnNegativeAddedPressure(*jct, extended);
    // Configuration numbers start at 1; zero or less means none is selected and must not be looked
    // up.
    const CPumpConfiguration* config = pump->CurrentConfig > 0 ? pump->PumpConfig(pump->CurrentConfig) : nullptr;
    if (!config) continue;
    PumpWarnRunout(*jct, *pump, *config, extended);
    PumpWarnReverseFlow(*jct, extended);
    if (pump->IntegralCheckValve) PumpWarnCheckValve(*jct, extended);
  }
}

void WriteValveWarnings() {
  // The solver's messages come first, in the order collected. They are numbered from 1, and the
  // loop is held to both the count and the size of the list.
  for (std::int32_t i = 1; i <= NumRunWarnings && static_cast<std::size_t>(i) < RunWarnings.size(); ++i) {
    const std::string& line = RunWarnings[static_cast<std::size_t>(i)];
    // Asterisks in the text mark the graver messages: these are entered at level 3, the others at
    // level 1.
    AddWarningText(line, line.find("***") != std::string::npos ? 3 : 1);
  }
  const bool extended = IsExtendedTimeRun();
  for (std::size_t k = 1; k < SortedJctIndexes.size(); ++k) {
    const CJctCommon* jct = ResultsAccess::JctOf(SortedJctIndexes[k]);
    if (!jct) continue;
    if (jct->JctType == ResultsAccess::kCheckValve) {
      // A valve with SpecialCondition 1 is left out even when its state is closed.
      if (jct->GetJctState() == 1 && jct->SpecialCondition() != 1) {
        AddWarning(WarningWord::Caution, OutputText(kValveInfoGroup, "Check Valve closed at Junction xxxx",
                                                    WarningJctName(jct->JctIndex(), true)));
      }
      continue;
    }
    if (jct->JctType != ResultsAccess::kControlValve) continue;
    const CJctControlValve* valve = jct->TypedSlot<CJctControlValve>(ResultsAccess::kControlValve);
    if (!valve) continue;
    // Lost control takes precedence: a valve that failed and also has the added-pressure flag gets
    // only the failure message.
    if (valve->ValveFailed()) {
      ValveWarnFailed(*jct, *valve, extended);
    } else if (valve->ValveAddedPressure) {
      ValveWarnAddedPressure(*jct, *valve, extended);
    }
  }
}

// Warns when the computed opening of a control valve lies outside 0 to 1, as a fraction. A steady
// run tests one value, an extended run the extremes over the stored steps. At most one warning is
// written for each valve.
void WarnControlValveOpenRange() {
  const bool extended = IsExtendedTimeRun();
  const double threshold = PumpWarnThreshold();
  bool first = true;
  for (std::size_t k = 1; k < SortedJctIndexes.size(); ++k) {
    const CJctCommon* jct = ResultsAccess::JctOf(SortedJctIndexes[k]);
    if (!jct || jct->JctType != ResultsAccess::kControlValve) continue;
    const std::int16_t j = jct->JctIndex();
    const std::vector<std::int16_t> listed{0, j};
    double shown = 0.0;
    std::string when;
    bool outside = false;
    if (!extended) {
      // A closed valve has no meaningful opening, so it is skipped before its value is requested.
      if (!CommonStrings::TrimBlanks(jct->JctClosedBy).empty()) continue;
      std::vector<double> values(2, COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
      GetValveOutputValues(1, listed, values, 9, "None", 1, false, -1, false);
      const double open = values[1];
      // The threshold test keeps a special value from being taken for a negative opening. The
      // limits themselves are valid: 0 and 1 pass, 1.07 is reported as 107%.
      outside = open > threshold && (open < 0.0 || open > 1.0);
      shown = 100.0 * open;
    } else {
      // The extremes of the open fraction over the stored steps, each at its first step; steps
      // without a value (the valve closed, no solution) are passed over.
      bool any = false;
      double highest = 0.0, lowest = 0.0;
      std::int32_t highAt = 0, lowAt = 0;
      ResultSeries series;
      // One call brings all the steps of this valve; each row of Values belongs to the step of the
      // same index, with the valve in slot 1.
      GetValveResultSeries(series, 1, listed, 9, "None", 1, false, -1, -1);
      for (std::size_t k = 0; k < series.Steps.size(); ++k) {
        const std::int32_t step = series.Steps[k];
        const double open = series.Values[k][1];
        if (!(open > threshold)) continue;
        // The first real value sets both extremes, so the initial zeros do not take part. A valve
        // open between 0.3 and 0.6 gets a lowest of 0.3, not 0.
        if (!any || open > highest) {
          highest = open;
          highAt = step;
        }
        if (!any || open < lowest) {
          lowest = open;
          lowAt = step;
        }
        any = true;
      }
      if (!any) continue;
      OutputForm* form = OutputForm::Instance();
      // Too far open is tested first, so a run that reaches both 1.05 and -0.02 reports only 105%
      // and its time.
      if (highest > 1.0) {
        outside = true;
        shown = 100.0 * highest;
        when = WarningTimeSuffix(form ? form->CurrentTimeText(highAt, false) : std::to_string(highAt));
      } else if (lowest < 0.0) {
        outside = true;
        shown = 100.0 * lowest;
        when = WarningTimeSuffix(form ? form->CurrentTimeText(lowAt, false) : std::to_string(lowAt));
      }
    }
    if (!outside) continue;
    // The separator is written once, just before the first warning, so it does not appear when no
    // valve is out of range.
    if (first) AddWarningSeparator();
    first = false;
    AddWarning(WarningWord::Warning,
               OutputText(kValveInfoGroup, "Control valve open percentage outside valid range of 0-100% at Junction xxxx",
                          WarningJctName(j, false)) +
                   " (" + OutputText(kValveInfoGroup, "Open Percent") + "= " + PumpWarnNumber(shown) + "%)" + when);
  }
}

}  // namespace SOLVMOD
