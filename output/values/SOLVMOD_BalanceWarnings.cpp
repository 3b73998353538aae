// Warnings that judge the flow solution itself: junctions whose mass or energy does not balance,
// density changes across junctions, power-law Reynolds numbers beyond their range, slurry pipes
// slower than the deposition velocity and junctions with negative through-flow.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctBranch.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace SOLVMOD {

namespace {

// Judges a finished solution and writes what looks doubtful to the warning list, without changing
// the model. The five checks do not depend on one another; each walks the junctions or pipes,
// skips those to which its rule does not apply, compares a figure with a limit and adds a line.
// For an extended-time run some checks look at all stored steps or at the extremes over the run,
// while the energy check does not run at all. A figure counts as a number only above this
// threshold, which is itself one of the special markers. Several tests are written as a negated
// comparison, so that a NaN is skipped as well.
const double kBalanceWarnThreshold = COMMON::GetSpecialValue(COMMON::kSpecialMissing, true);

// Gives list indexes in order of the user's junction numbers; junctions with equal numbers keep
// their list order. The comparison uses the junctions without a null test, so every index from 1
// to NumJcts must have an object. A count of zero or less gives an empty list.
std::vector<std::int16_t> BalanceWarnJctsByNumber() {
  std::vector<std::int16_t> order(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)));
  std::iota(order.begin(), order.end(), std::int16_t{1});
  std::stable_sort(order.begin(), order.end(), [](std::int16_t a, std::int16_t b) {
    return ResultsAccess::JctOf(a)->Number() < ResultsAccess::JctOf(b)->Number();
  });
  return order;
}

// A junction output parameter of every junction for the present solution, in base units.
std::vector<double> BalanceWarnJctValues(std::int16_t parameter) {
  // One slot more than there are junctions, so that a junction's index is also its slot.
  std::vector<double> values(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)) + 1, 0.0);
  GetJunctionOutputValues(values, parameter, "", 0, false, -1, false, kRequesterOutput);
  return values;
}

}  // namespace

// Compares the net flow at each junction, including a branch's outside flow, with ten times the
// solver's flow tolerance. The test is made in lbm/sec; the user's flow unit serves only for the
// text of the warning.
void WarnFlowImbalance() {
  const std::int16_t flowType = COMPDATA::InputPrefs.FlowRateType;
  const std::string unit = CommonStrings::TrimBlanks(COMPDATA::GetDefaultFlowUnits(flowType));
  const std::int16_t tolType = COMPDATA::SolutionControl.FlowTolType;
  // A lowered tolerance above zero takes the place of the normal one, so the limit follows the
  // tolerance that was lowered.
  const double relTol = LoweredFlowRelTolerance > 0.0f ? LoweredFlowRelTolerance : FlowRelTolerance;
  // A steady run is checked once; an extended-time run at every stored step, each line naming its
  // step's time.
  const bool extended = IsExtendedTimeRun();
  // The single step -1 stands for the present solution, so steady and extended-time runs share the
  // loop below.
  const std::vector<std::int32_t> steps = extended ? GetOutputSteps(-1, -1) : std::vector<std::int32_t>{-1};
  std::vector<double> netInflow(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)) + 1, 0.0);
  for (const std::int32_t step : steps) {
    // Parameter 27, the net mass flow the pipes bring into each junction.
    std::fill(netInflow.begin(), netInflow.end(), 0.0);
    GetJunctionOutputValues(netInflow, 27, "", 0, false, step, false, kRequesterOutput);
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const CJctCommon* jct = ResultsAccess::JctOf(j);
      if (!jct) continue;
      const std::int16_t type = jct->JctType;
      const std::int16_t n = jct->NumberOfPipes();
      // These types are left out because the flows of their own pipes need not cancel. A reservoir
      // that supplies 5 lbm/sec, for example, shows a net flow of -5 in a sound solution.
      if (type == ResultsAccess::kReservoir || type == ResultsAccess::kAssignedFlow ||
          type == ResultsAccess::kAssignedPressure || type == ResultsAccess::kSpray || type == ResultsAccess::kJetPump ||
          type == ResultsAccess::kVolumeBalance) {
        continue;
      }
      // With a single pipe there is no second flow to cancel the first, so the net flow is simply
      // the flow through the valve or orifice and says nothing about balance.
      if ((type == ResultsAccess::kValve || type == ResultsAccess::kOrifice) && n == 1) continue;
      // The same holds for a relief valve with one pipe; those for which the type query gives 3
      // are left out whatever their number of pipes.
      if (type == ResultsAccess::kReliefValve && (n == 1 || GetReliefValveType(j) == 3)) continue;
      double imbalance = netInflow[static_cast<std::size_t>(j)];
      // Turns the sign so that positive means more leaves by the pipes than enters. A marker is
      // not turned, because the test further down recognises it by its value.
      if (imbalance > kBalanceWarnThreshold) imbalance = -imbalance;
      if (type == ResultsAccess::kBranch) {
        const auto* branch = jct->TypedSlot<CJctBranch>(ResultsAccess::kBranch);
        if (branch && CommonStrings::IsTextSpecified(branch->BoundaryFlowUnits)) {
          // The boundary flow of the step: from the branch's transient data at the step's time.
          const double boundary =
              extended && jct->TransientExists
                  ? GetJctTransientValue(j, static_cast<float>(step) * COMPDATA::TransientControl.TimeStepSec,
                                         branch->SteadyFlow, branch->BoundaryFlowType, 1, false, false, false)
                  : branch->BoundaryFlowSolver;
          // Flow from outside makes up for what the pipes carry away. If they take out 5 lbm/sec
          // net, the net inflow is -5, the imbalance +5, and a boundary flow of 5 brings it to 0.
          imbalance -= boundary;
        }
      }
      // Drops markers, and NaN too, before they can be compared with the limit or printed.
      if (!(imbalance > kBalanceWarnThreshold)) continue;
      // The factor of ten leaves room for small remainders that a converged solution still has.
      // With a relative tolerance of 0.0001 and a largest pipe flow of 50 lbm/sec the limit is
      // 0.05 lbm/sec; tolerance type 0 uses the absolute tolerance alone, whatever the flow.
      const double limit = tolType != 0 ? 10.0 * relTol * GetJunctionLargestPipeFlow(j, true, -1)
                                        : 10.0 * FlowAbsTolerance;
      if (!(std::fabs(imbalance) > limit)) continue;
      double shown = 0.0;
      // Flow type 1 shows a mass flow. Otherwise the imbalance is divided by the mean density
      // first: 6.24 lbm/sec at 62.4 lbm/ft3 is 0.1 ft3/sec before the unit factor. Without a
      // usable density 0 is shown, but the warning is still written.
      if (flowType == 1) {
        shown = imbalance * Units::LbmPerSecToMassFlowFactor(unit);
      } else {
        const double density = GetJctMeanDensity(j);
        shown = density > 0.0 ? imbalance / density * Units::CfsToVolFlowFactor(unit) : 0.0;
      }
      std::string line = OutputText(14, "Flow may not be balanced at Junction xxxx", WarningJctName(j, true)) + " (" +
                         OutputText(2, "total") + " = " + CommonNumbers::NumberToText(static_cast<float>(shown)) + " " +
                         unit + ")";
      if (extended) line += " " + OutputText(2, "at time") + " = " + WarningStepTime(step);
      AddWarning(WarningWord::Warning, line);
    }
  }
}

// Covers steady runs only. Compares the energy remainder at a junction with a limit that scales
// with the largest energy flow among its pipes, so large and small systems are judged alike.
void WarnEnergyImbalance() {
  if (IsExtendedTimeRun()) return;
  // The tolerance is used only when it is positive and below 1e29; a zero, negative or huge value
  // is replaced by 1.
  const double base = TempAbsTolerance > 0.0f && TempAbsTolerance < 1e29f ? TempAbsTolerance : 1.0;
  const std::int16_t tolType = COMPDATA::SolutionControl.TempTolType;
  const std::string unit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[25]);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    // Junctions with a set pressure and active control valves of type 2 are passed over before any
    // energy is computed.
    if (!jct || IsPressureSetJct(j) || IsActiveControlValveType2(j)) continue;
    const std::int16_t type = jct->JctType;
    // Heat exchangers and pumps add energy to the fluid, and an assigned flow brings it in or
    // takes it out, so a remainder there is expected.
    if (type == ResultsAccess::kHeatExchanger || type == ResultsAccess::kPump || type == ResultsAccess::kAssignedFlow) {
      continue;
    }
    const double energy = GetJunctionEnergyBalance(j);
    const double largest = GetJunctionLargestPipeEnergyFlow(j);
    const double limit = tolType != 0 ? largest * 10.0 * base : largest * 10.0;
    if (!(std::fabs(energy) > limit)) continue;
    // The total is printed without its sign, so unlike the flow warning this line does not tell
    // whether energy is gained or lost. The figure is converted from Btu/sec to the preferred
    // unit.
    AddWarning(WarningWord::Warning,
               OutputText(14, "Energy may not be balanced at Junction xxxx", WarningJctName(j, true)) + " (" +
                   OutputText(2, "total") + "= " +
                   CommonNumbers::NumberToText(static_cast<float>(std::fabs(energy) * Units::BtuPerSecToPowerFactor(unit))) +
                   " " + unit + ")");
  }
}

// Runs only for property variation 1. The first open pipe of a junction serves as the reference,
// and one later open pipe with another density is enough for a caution. A junction with fewer than
// two open pipes has nothing to compare and is never reported.
void WarnDensityChangeAtJunctions() {
  if (COMPDATA::SysProps.PropertyVariation != 1) return;
  bool wrote = false;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    if (!jct || jct->JctType == ResultsAccess::kVolumeBalance) continue;
    const CPipe* reference = nullptr;
    bool densityChanges = false;
    bool sameFluid = true;
    for (std::int16_t i = 1; i <= jct->NumberOfPipes(); ++i) {
      const CPipe* pipe = ResultsAccess::PipeOf(jct->PipeIndex(i));
      // Closed pipes are left out, so they neither serve as the reference nor cause a caution.
      if (!pipe || !pipe->PipeClosedBy.empty()) continue;
      if (!reference) {
        reference = pipe;
        continue;
      }
      if (!CommonNumbers::AreValuesClose(pipe->rho(), reference->rho(), 0.99999)) densityChanges = true;
      // Names are compared without regard to case, so Water and WATER count as one fluid. The
      // result matters only for heat exchangers, in the test after this loop.
      if (CommonStrings::ToUpper(pipe->FluidName) != CommonStrings::ToUpper(reference->FluidName)) sameFluid = false;
    }
    // In a heat exchanger with one fluid the density may change because of the heat, so that is no
    // sign of a moving interface. With different fluids on its sides it is still reported.
    if (!densityChanges || (jct->JctType == ResultsAccess::kHeatExchanger && sameFluid)) continue;
    // The level is raised and the blank line written before the first caution, so a model without
    // such junctions leaves the warning list untouched.
    if (!wrote) {
      RaiseWarningLevel(2);
      AddWarningText("", 0);
    }
    wrote = true;
    AddWarning(WarningWord::Caution,
               OutputText(2,
                          "Junction xxxx has a density change across it. If this is due to a moving interface and not "
                          "heat input or output then a Volume Balance junction is recommended.",
                          WarningJctName(j, true)));
  }
  // The explanation follows once after the last caution, since it applies to all of them.
  if (wrote) {
    AddWarningText("\t" + GLOBAL::AppTitle + " " +
                       OutputText(2, "performs mass balances at junctions. Moving interfaces require volume balances. "
                                     "Otherwise results will be incorrect."),
                   0);
  }
}

// Applies to viscosity model 3, the power-law fluid; any other model, or none at all, ends the
// check at once.
void WarnEffectiveReynolds() {
  const CViscosityModel* model = COMPDATA::SysProps.ViscosityModel.get();
  if (!model || model->ViscosityModel() != 3) return;
  // An extended-time run judges the highest Reynolds number over the run, and names its time.
  const bool extended = IsExtendedTimeRun();
  ResultSeries series;
  // The series is read once for all pipes before the loop, and the extremes of each pipe are then
  // picked out of it.
  if (extended) GetPipeResultSeries(series, 89, "", 0, false, -1, -1);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (!pipe) continue;
    double reynolds = 0.0;
    std::string time;
    if (extended) {
      double lowest = 0.0;
      std::string lowTime;
      // The search hands back both extremes with their times. Here the 2 selects pipes, where the
      // junction check below passes 1, and the lowest value goes unused.
      FindSeriesExtremes(series, 2, p, reynolds, lowest, time, lowTime);
    } else {
      reynolds = GetPipeReynoldsNumber(p, pipe->OutputFlowPipe, -1);
    }
    // Exactly 100000 still passes without a warning, and so does a NaN.
    if (!(reynolds > 100000.0)) continue;
    AddWarning(WarningWord::Warning,
               OutputText(14, "Effective Reynolds exceeds max Reynolds number in Pipe xxxx", WarningPipeName(p, true)) +
                   (extended ? WarningTimeSuffix(time) : std::string()));
  }
}

// Compares each flowing slurry pipe's mean velocity with its deposition velocity, both in ft/sec.
// The preferred unit enters only when the text is written, so the choice of unit cannot change
// which pipes are reported.
void WarnDepositionVelocity() {
  const std::string unit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[3]);
  const double factor = Units::FpsToVelocityFactor(unit);
  const auto& fluids = COMPDATA::SysProps.Fluids;
  bool first = true;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    // A closed pipe or one without flow would have zero velocity and fall below any positive
    // deposition velocity, so it is passed over.
    if (!pipe || !pipe->PipeClosedBy.empty() || pipe->OutputFlowPipe == 0.0) continue;
    // An index of zero or less means the first fluid, and one past the list gives no fluid, which
    // skips the pipe. A fluid without added solids has nothing to deposit and is skipped as well.
    const std::int16_t fluidIndex = pipe->FluidIndex > 0 ? pipe->FluidIndex : std::int16_t{1};
    const CFluid* fluid =
        static_cast<std::size_t>(fluidIndex) < fluids.size() ? fluids[static_cast<std::size_t>(fluidIndex)].get() : nullptr;
    if (!fluid || fluid->NumSolidsAdded <= 0) continue;
    const double area = pipe->Area(3);
    // Keeps the division below from a zero area or density.
    if (area <= 0.0 || pipe->rho() <= 0.0f) continue;
    // Mass flow over area and density: 62.4 lbm/sec through 0.5 ft2 at 62.4 lbm/ft3 is 2 ft/sec.
    // The absolute value makes reversed flow count like forward flow.
    const double velocity = std::fabs(pipe->OutputFlowPipe) / (area * pipe->rho());
    // The slurry result is in m/sec and is brought to ft/sec for the comparison: 1.5 m/sec becomes
    // about 4.92 ft/sec, which would flag the 2 ft/sec pipe.
    const double deposition = pipe->Slurry().SLROutput_Vsm50 * 3.28084;
    if (!(deposition > velocity)) continue;
    // The separator goes in once, ahead of the first caution, so no separator appears when there
    // is none.
    if (first) AddWarningSeparator();
    first = false;
    auto text = [&](double fps) {
      const double value = fps * factor;
      return COMPDATA::FormatNumberForOutput(value, value, value, -1) + " " + unit;
    };
    AddWarning(WarningWord::Caution,
               OutputText(14, "Velocity in pipe xxxx is less than the deposition velocity (Velocity = yyyy, Vsm = zzzz).",
                          WarningPipeName(p, true), text(velocity), text(deposition)));
  }
}

// Works in two passes over the junctions in number order, first by through flow for the ordinary
// types and then by net flow for sprays, so the spray lines stand after the others. In an
// extended-time run a single step with negative flow is enough, because the lowest value is
// judged.
void WarnNegativeJunctionFlow() {
  bool first = true;
  const std::vector<std::int16_t> order = BalanceWarnJctsByNumber();
  // The through flow (parameter 29) and, for sprays, the net flow (27): the present solution of
  // a steady run, the lowest value over the run (and when it was met) of an extended-time run.
  const bool extended = IsExtendedTimeRun();
  const std::size_t slots = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)) + 1;
  std::vector<double> throughFlow(slots, 0.0), netInflow(slots, 0.0);
  std::vector<std::string> throughTime(slots), netTime(slots);
  if (extended) {
    // One loop serves both parameters. The tuples hold pointers, so the results land in the
    // vectors declared above, which the two passes read later.
    for (auto [parameter, lows, times] : {std::tuple{std::int16_t{29}, &throughFlow, &throughTime},
                                          std::tuple{std::int16_t{27}, &netInflow, &netTime}}) {
      ResultSeries series;
      GetJunctionResultSeries(series, parameter, "", 0, false, -1, -1);
      for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
        double highest = 0.0;
        std::string highTime;
        // Only the lowest value and its time are kept; the highest is received because the search
        // returns both.
        FindSeriesExtremes(series, 1, j, highest, (*lows)[static_cast<std::size_t>(j)], highTime,
                           (*times)[static_cast<std::size_t>(j)]);
      }
    }
  } else {
    throughFlow = BalanceWarnJctValues(29);
    netInflow = BalanceWarnJctValues(27);
  }
  for (int pass = 1; pass <= 2; ++pass) {
    for (std::int16_t j : order) {
      const CJctCommon* jct = ResultsAccess::JctOf(j);
      const std::int16_t type = jct->JctType;
      const auto at = static_cast<std::size_t>(j);
      double flow = 0.0;
      const std::string* time = nullptr;
      if (pass == 1) {
        // Types left out of the through-flow test. Sprays are among them because the second pass
        // judges them by their net flow; a control valve is judged only when the type 3 query says
        // yes.
        if (type == ResultsAccess::kBranch || type == ResultsAccess::kReservoir ||
            type == ResultsAccess::kAssignedPressure || type == ResultsAccess::kTee || type == ResultsAccess::kSpray ||
            type == ResultsAccess::kPump || type == ResultsAccess::kThreeWayValve ||
            (type == ResultsAccess::kControlValve && !IsControlValveType3(j))) {
          continue;
        }
        flow = throughFlow[at];
        time = &throughTime[at];
      } else {
        if (type != ResultsAccess::kSpray) continue;
        flow = netInflow[at];
        time = &netTime[at];
      }
      // Negative, yet above the marker threshold: -2 is reported, while 0, positive flows and
      // markers are not.
      if (!(flow < 0.0 && flow > kBalanceWarnThreshold)) continue;
      if (first) AddWarningSeparator();
      first = false;
      AddWarning(WarningWord::Caution,
                 OutputText(14, "Flow is negative through Junction xxxx", WarningJctName(j, false)) + ". " +
                     OutputText(14, "Loss factors may be in error") + "." +
                     (extended ? WarningTimeSuffix(*time) : std::string()));
    }
  }
}

}  // namespace SOLVMOD
