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

namespace SOLVMOD {

namespace {

const double kBalanceWarnThreshold = COMMON::GetSpecialValue(COMMON::kSpecialMissing, true);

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
  std::vector<double> values(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)) + 1, 0.0);
  GetJunctionOutputValues(values, parameter, "", 0, false, -1, false, kRequesterOutput);
  return values;
}

}  // namespace

void WarnFlowImbalance() {
  const std::int16_t flowType = COMPDATA::InputPrefs.FlowRateType;
  const std::string unit = CommonStrings::TrimBlanks(COMPDATA::GetDefaultFlowUnits(flowType));
  const std::int16_t tolType = COMPDATA::SolutionControl.FlowTolType;
  const double relTol = LoweredFlowRelTolerance > 0.0f ? LoweredFlowRelTolerance : FlowRelTolerance;
  // Parameter 27, the net mass flow the pipes bring into each junction. Extended-time runs check
  // every stored step; the present solution is checked here.
  const std::vector<double> netInflow = BalanceWarnJctValues(27);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    if (!jct) continue;
    const std::int16_t type = jct->JctType;
    const std::int16_t n = jct->NumberOfPipes();
    if (type == ResultsAccess::kReservoir || type == ResultsAccess::kAssignedFlow ||
        type == ResultsAccess::kAssignedPressure || type == ResultsAccess::kSpray || type == ResultsAccess::kJetPump ||
        type == ResultsAccess::kVolumeBalance) {
      continue;
    }
    if ((type == ResultsAccess::kValve || type == ResultsAccess::kOrifice) && n == 1) continue;
    if (type == ResultsAccess::kReliefValve && (n == 1 || GetReliefValveType(j) == 3)) continue;
    double imbalance = netInflow[static_cast<std::size_t>(j)];
    if (imbalance > kBalanceWarnThreshold) imbalance = -imbalance;
    if (type == ResultsAccess::kBranch) {
      const auto* branch = jct->TypedSlot<CJctBranch>(ResultsAccess::kBranch);
      if (branch && CommonStrings::IsTextSpecified(branch->BoundaryFlowUnits)) imbalance -= branch->BoundaryFlowSolver;
    }
    if (!(imbalance > kBalanceWarnThreshold)) continue;
    const double limit = tolType != 0 ? 10.0 * relTol * GetJunctionLargestPipeFlow(j, true, -1)
                                      : 10.0 * FlowAbsTolerance;
    if (!(std::fabs(imbalance) > limit)) continue;
    double shown = 0.0;
    if (flowType == 1) {
      shown = imbalance * Units::LbmPerSecToMassFlowFactor(unit);
    } else {
      const double density = GetJctMeanDensity(j);
      shown = density > 0.0 ? imbalance / density * Units::CfsToVolFlowFactor(unit) : 0.0;
    }
    AddWarning(WarningWord::Warning, OutputText(14, "Flow may not be balanced at Junction xxxx", WarningJctName(j, true)) +
                                         " (" + OutputText(2, "total") + " = " +
                                         CommonNumbers::NumberToText(static_cast<float>(shown)) + " " + unit + ")");
  }
}

void WarnEnergyImbalance() {
  if (IsExtendedTimeRun()) return;
  const double base = TempAbsTolerance > 0.0f && TempAbsTolerance < 1e29f ? TempAbsTolerance : 1.0;
  const std::int16_t tolType = COMPDATA::SolutionControl.TempTolType;
  const std::string unit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[25]);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    if (!jct || IsPressureSetJct(j) || IsActiveControlValveType2(j)) continue;
    const std::int16_t type = jct->JctType;
    if (type == ResultsAccess::kHeatExchanger || type == ResultsAccess::kPump || type == ResultsAccess::kAssignedFlow) {
      continue;
    }
    const double energy = GetJunctionEnergyBalance(j);
    const double largest = GetJunctionLargestPipeEnergyFlow(j);
    const double limit = tolType != 0 ? largest * 10.0 * base : largest * 10.0;
    if (!(std::fabs(energy) > limit)) continue;
    AddWarning(WarningWord::Warning,
               OutputText(14, "Energy may not be balanced at Junction xxxx", WarningJctName(j, true)) + " (" +
                   OutputText(2, "total") + "= " +
                   CommonNumbers::NumberToText(static_cast<float>(std::fabs(energy) * Units::BtuPerSecToPowerFactor(unit))) +
                   " " + unit + ")");
  }
}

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
      if (!pipe || !pipe->PipeClosedBy.empty()) continue;
      if (!reference) {
        reference = pipe;
        continue;
      }
      if (!CommonNumbers::AreValuesClose(pipe->rho(), reference->rho(), 0.99999)) densityChanges = true;
      if (CommonStrings::ToUpper(pipe->FluidName) != CommonStrings::ToUpper(reference->FluidName)) sameFluid = false;
    }
    if (!densityChanges || (jct->JctType == ResultsAccess::kHeatExchanger && sameFluid)) continue;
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
  if (wrote) {
    AddWarningText("\t" + GLOBAL::AppTitle + " " +
                       OutputText(2, "performs mass balances at junctions. Moving interfaces require volume balances. "
                                     "Otherwise results will be incorrect."),
                   0);
  }
}

void WarnEffectiveReynolds() {
  const CViscosityModel* model = COMPDATA::SysProps.ViscosityModel.get();
  if (!model || model->ViscosityModel() != 3) return;
  // Extended-time runs judge the highest Reynolds number over the run; the present solution is
  // judged here.
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (!pipe) continue;
    const double reynolds = GetPipeReynoldsNumber(p, pipe->OutputFlowPipe, -1);
    if (!(reynolds > 100000.0)) continue;
    AddWarning(WarningWord::Warning,
               OutputText(14, "Effective Reynolds exceeds max Reynolds number in Pipe xxxx", WarningPipeName(p, true)));
  }
}

void WarnDepositionVelocity() {
  const std::string unit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[3]);
  const double factor = Units::FpsToVelocityFactor(unit);
  const auto& fluids = COMPDATA::SysProps.Fluids;
  bool first = true;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (!pipe || !pipe->PipeClosedBy.empty() || pipe->OutputFlowPipe == 0.0) continue;
    const std::int16_t fluidIndex = pipe->FluidIndex > 0 ? pipe->FluidIndex : std::int16_t{1};
    const CFluid* fluid =
        static_cast<std::size_t>(fluidIndex) < fluids.size() ? fluids[static_cast<std::size_t>(fluidIndex)].get() : nullptr;
    if (!fluid || fluid->NumSolidsAdded <= 0) continue;
    const double area = pipe->Area(3);
    if (area <= 0.0 || pipe->rho() <= 0.0f) continue;
    const double velocity = std::fabs(pipe->OutputFlowPipe) / (area * pipe->rho());
    const double deposition = pipe->Slurry().SLROutput_Vsm50 * 3.28084;
    if (!(deposition > velocity)) continue;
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

void WarnNegativeJunctionFlow() {
  bool first = true;
  const std::vector<std::int16_t> order = BalanceWarnJctsByNumber();
  const std::vector<double> throughFlow = BalanceWarnJctValues(29);
  const std::vector<double> netInflow = BalanceWarnJctValues(27);
  for (int pass = 1; pass <= 2; ++pass) {
    for (std::int16_t j : order) {
      const CJctCommon* jct = ResultsAccess::JctOf(j);
      const std::int16_t type = jct->JctType;
      double flow = 0.0;
      if (pass == 1) {
        if (type == ResultsAccess::kBranch || type == ResultsAccess::kReservoir ||
            type == ResultsAccess::kAssignedPressure || type == ResultsAccess::kTee || type == ResultsAccess::kSpray ||
            type == ResultsAccess::kPump || type == ResultsAccess::kThreeWayValve ||
            (type == ResultsAccess::kControlValve && !IsControlValveType3(j))) {
          continue;
        }
        flow = throughFlow[static_cast<std::size_t>(j)];
      } else {
        if (type != ResultsAccess::kSpray) continue;
        flow = netInflow[static_cast<std::size_t>(j)];
      }
      if (!(flow < 0.0 && flow > kBalanceWarnThreshold)) continue;
      if (first) AddWarningSeparator();
      first = false;
      AddWarning(WarningWord::Caution,
                 OutputText(14, "Flow is negative through Junction xxxx", WarningJctName(j, false)) + ". " +
                     OutputText(14, "Loss factors may be in error") + ".");
    }
  }
}

}  // namespace SOLVMOD
