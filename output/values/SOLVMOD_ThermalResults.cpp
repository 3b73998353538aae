// Temperatures, heat and energy flows of a solved heat-transfer model: junction temperatures,
// heat exchanger log-mean temperature difference, mixed inflow temperature, energy balances of
// junctions and of the system, system flow totals and pipe wall temperatures.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/pipes/CHTResistance.h"
#include "output/values/ResultsAccess.h"
#include "solver/CLegObject.h"
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

// Special values are doubles and the getters that use this return float. The narrowing is kept in
// one place so that the same marker always converts the same way.
float ThermalResultsSpecial(int kind) { return static_cast<float>(COMMON::GetSpecialValue(kind)); }

// Temperature of a connected pipe at its end at the junction.
double ThermalResultsPipeEndTemp(std::int16_t signedPipe) {
  // The sign of a connection tells which pipe end meets the junction, so it is removed for the
  // lookup and passed on unchanged to EndAtJct. Without a pipe the result is 0.0, not a special
  // value.
  const CPipe* pipe = ResultsAccess::PipeOf(std::abs(signedPipe));
  return pipe ? pipe->OutputPipeTemperature(ResultsAccess::EndAtJct(signedPipe)) : 0.0;
}

// Enthalpy of a pipe's fluid at the temperature of one of its ends and its average pressure.
double ThermalResultsEnthalpy(const CPipe& pipe, std::int16_t end, std::int16_t fluidIndex) {
  // The specific heat is found first, at the same temperature and pressure, because the enthalpy
  // call takes it as input. The temperature belongs to the chosen end, whereas the pressure is the
  // average of the whole pipe.
  const double temperature = pipe.OutputPipeTemperature(end);
  const double pressure = pipe.OutputPipePressureAverage(-1);
  const float cp = GetFluidSpecificHeat(static_cast<float>(temperature), pressure, fluidIndex);
  return GetFluidEnthalpy(cp, temperature, pressure, fluidIndex);
}

// Energy leaving less energy arriving through the junction's pipes, Btu/s; pipes found at the
// junction by their signed connection (bySign) or by their end junctions.
double ThermalResultsPipeEnergy(std::int16_t jctIndex, const CJctCommon& jct, bool bySign) {
  // Both ways of finding a pipe end feed the same sum. By sign, a connection of 0 is skipped; by
  // end junctions, a pipe that does not meet this junction returns end 0 and is skipped.
  double sum = 0.0;
  for (std::int16_t i = 1; i <= jct.NumberOfPipes(); ++i) {
    std::int16_t pipeIndex = jct.PipeIndex(i);
    std::int16_t end = 0;
    if (bySign) {
      const std::int16_t signedPipe = jct.PipeIndexSigned(i);
      if (signedPipe == 0) continue;
      end = ResultsAccess::EndAtJct(signedPipe);
      pipeIndex = static_cast<std::int16_t>(std::abs(signedPipe));
    } else {
      end = GetPipeEndAtJunction(pipeIndex, jctIndex);
      if (end == 0) continue;
    }
    const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
    if (!pipe) continue;
    // The flow keeps its sign, so reverse flow needs no case of its own. A flow of 10 with
    // enthalpy 100 adds 1000 at the pipe's inlet end, while a flow of -10 at that end adds -1000,
    // which is energy arriving at the junction.
    const double energy = pipe->OutputFlowPipe * ThermalResultsEnthalpy(*pipe, end, jct.FluidIndex);
    // The pipe's inlet at the junction carries energy away from it, its outlet brings energy in.
    sum += end == 1 ? energy : -energy;
  }
  return sum;
}

// The volume balance junction's own flow times the enthalpy at its temperature and the average
// pressure of its first pipe.
double ThermalResultsOwnEnergy(const CJctCommon& jct) {
  const CPipe* pipe = ResultsAccess::PipeOf(jct.PipeIndex(1));
  // If the junction has no first pipe, a pressure of 14.7 takes the place of the pipe average, so
  // that the property calls still get a usable pressure.
  const double pressure = pipe ? pipe->OutputPipePressureAverage(-1) : 14.7;
  const double temperature = jct.OutputTemperatureStag;
  const float cp = GetFluidSpecificHeat(static_cast<float>(temperature), pressure, jct.FluidIndex);
  return jct.FlowJct * GetFluidEnthalpy(cp, temperature, pressure, jct.FluidIndex);
}

}  // namespace

// Returns the inlet or outlet temperature, or the outlet minus the inlet. The location is compared
// in upper case, so "inlet" works too, and the difference is selected by the spelling "ACCROSS".
// Any other word returns 0, as does an unknown junction.
float GetJunctionTemperatureAt(std::int16_t jctIndex, const std::string& location) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return 0.0f;
  // Most junction types have one temperature for both sides, so their difference is 0. Pumps and
  // heat exchangers take the end temperatures of their first and second pipes, which makes the
  // order of the connections define inlet and outlet.
  double inlet = jct->OutputTemperatureStag;
  double outlet = jct->OutputTemperatureStag;
  if (jct->JctType == ResultsAccess::kPump || jct->JctType == ResultsAccess::kHeatExchanger) {
    inlet = ThermalResultsPipeEndTemp(jct->PipeIndexSigned(1));
    outlet = ThermalResultsPipeEndTemp(jct->PipeIndexSigned(2));
  }
  const std::int16_t status = jct->SolutionStatus;
  const float none = ThermalResultsSpecial(COMMON::kSpecialNoSolution);
  const std::string which = CommonStrings::ToUpper(location);
  // Status 8 blocks both sides, 10 the inlet and 9 the outlet. The difference needs both sides, so
  // any of the three turns it into the "no solution" marker.
  if (which == "INLET") return (status == 8 || status == 10) ? none : static_cast<float>(inlet);
  if (which == "OUTLET") return (status == 8 || status == 9) ? none : static_cast<float>(outlet);
  if (which == "ACCROSS") return (status >= 8 && status <= 10) ? none : static_cast<float>(outlet - inlet);
  return 0.0f;
}

// Log-mean temperature difference from the end temperatures of the first two pipes and the
// solver's values for the second fluid. A result of 0 also stands for cases that have none:
// another junction type, a closed exchanger or one of the types listed in the switch.
float GetHeatExchangerLMTD(std::int16_t jctIndex) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct || jct->JctType != ResultsAccess::kHeatExchanger) return 0.0f;
  const auto* hex = jct->TypedSlot<CJctHeatExch>(ResultsAccess::kHeatExchanger);
  if (!hex || jct->SpecialCondition() == 1 || !jct->JctClosedBy.empty()) return 0.0f;
  switch (hex->HexType) {
    case 0: case 7: case 8: case 10: case 11: case 12: return 0.0f;
    default: break;
  }
  const double t1 = ThermalResultsPipeEndTemp(jct->PipeIndexSigned(1));
  const double t2 = ThermalResultsPipeEndTemp(jct->PipeIndexSigned(2));
  const double secondIn = hex->SecondInletTempSolver;
  // The second fluid gives up the heat rate, so its outlet is its inlet less rate over capacity
  // rate: 300 with a rate of 500 and a capacity rate of 10 leaves at 250. A capacity rate that is
  // not positive cannot be divided by, and the second side then keeps its inlet temperature.
  const double secondOut = hex->HexCSecond > 0.0 ? secondIn - hex->HeatRateSolver / hex->HexCSecond : secondIn;
  double d1 = 0.0;
  double d2 = 0.0;
  // Type 1 compares inlet with inlet and outlet with outlet, as in parallel flow; the remaining
  // types compare each inlet with the opposite outlet, as in counterflow. With 100 to 150 on the
  // first side and 300 to 250 on the second, type 1 has differences of 200 and 100.
  if (hex->HexType == 1) {
    d1 = secondIn - t1;
    d2 = secondOut - t2;
  } else {
    d1 = secondIn - t2;
    d2 = secondOut - t1;
  }
  if (d1 == 0.0 || d2 == 0.0 || d1 == d2 || (d1 > 0.0) != (d2 > 0.0)) return 0.0f;
  // Differences of 200 and 100 give 100 / ln 2, about 144.3. When the second side is the colder
  // one, both differences are negative and so is the quotient, which is why the absolute value is
  // taken.
  return static_cast<float>(std::fabs((d2 - d1) / std::log(d2 / d1)));
}

// Mean temperature of the fluid flowing into the junction, weighted by mass flow. Inflows of 2 at
// 500 and 6 at 540 give (1000 + 3240) / 8 = 530. Legs that carry fluid away are left out, and a
// junction without inflow returns 0.
double GetJunctionInflowTemperature(std::int16_t jctIndex) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return 0.0;
  double flowSum = 0.0;
  double weighted = 0.0;
  for (std::int16_t i = 1; i <= jct->NumLegsAtJct(); ++i) {
    const std::int16_t entry = jct->LegsAtJctSigned(i);
    const CLegObject* leg = Leg(static_cast<std::int16_t>(std::abs(entry)));
    // A leg at rest is dropped first, because the sign comparison below would treat a zero flow as
    // negative.
    if (!leg || leg->FlowLeg == 0.0) continue;
    // The leg brings flow in when its entry has the sign of its flow.
    if ((entry > 0) != (leg->FlowLeg > 0.0)) continue;
    const bool atLegInlet = entry <= 0;
    // The pipe that touches the junction is the leg's first one when the entry is zero or
    // negative, and its last one otherwise. Its sign, read separately below, tells whether the
    // pipe runs along the leg or against it.
    const std::int16_t pipeIndex = atLegInlet ? leg->PipeIndex(1) : leg->LastPipeIndex(false);
    const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
    if (!pipe) continue;
    // The end of the pipe at the junction: the leg's first pipe meets it with its inlet end as the
    // leg stores it, the last pipe with its outlet end.
    const std::int16_t signedPipe = atLegInlet ? leg->PipeIndexSigned(1) : leg->LastPipeIndex(true);
    const std::int16_t end = atLegInlet ? (signedPipe > 0 ? 1 : 2) : (signedPipe > 0 ? 2 : 1);
    // The direction has been settled by the leg already, so only the size of the flow is used as
    // weight; a signed weight would let pipes laid against the leg cancel others.
    const double flow = std::fabs(pipe->OutputFlowPipe);
    flowSum += flow;
    weighted += flow * pipe->OutputPipeTemperature(end);
  }
  return flowSum > 0.0 ? weighted / flowSum : 0.0;
}

// Largest absolute energy flow among the junction's pipes, whatever its direction. It uses the
// same enthalpy and pipe ends as GetJunctionEnergyBalance, so the two results can be compared.
double GetJunctionLargestPipeEnergyFlow(std::int16_t jctIndex) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return 0.0;
  double largest = 0.0;
  for (std::int16_t i = 1; i <= jct->NumberOfPipes(); ++i) {
    const std::int16_t signedPipe = jct->PipeIndexSigned(i);
    const CPipe* pipe = ResultsAccess::PipeOf(std::abs(signedPipe));
    if (!pipe || signedPipe == 0) continue;
    const double energy = pipe->OutputFlowPipe * ThermalResultsEnthalpy(*pipe, ResultsAccess::EndAtJct(signedPipe), jct->FluidIndex);
    largest = std::max(largest, std::fabs(energy));
  }
  return largest;
}

// Net energy leaving through the pipes. A volume balance junction has a flow of its own, whose
// energy is taken off the pipe sum.
double GetJunctionEnergyBalance(std::int16_t jctIndex) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return 0.0;
  double balance = ThermalResultsPipeEnergy(jctIndex, *jct, true);
  if (jct->JctType == ResultsAccess::kVolumeBalance) balance -= ThermalResultsOwnEnergy(*jct);
  return balance;
}

// Adds up the junction balances that point in one direction and returns a total that is not
// negative. direction is meant to be 1 or -1 and works as a sign: balances of 500, -300 and -150
// give 500 for 1 and 450 for -1, and 0 selects nothing.
double GetSystemEnergyFlow(std::int16_t direction) {
  double total = 0.0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    if (!jct) continue;
    // Here the pipes are matched by their end junctions and not by signed connections, unlike in
    // GetJunctionEnergyBalance.
    double balance = ThermalResultsPipeEnergy(j, *jct, false);
    if (jct->JctType == ResultsAccess::kVolumeBalance) balance -= direction * ThermalResultsOwnEnergy(*jct);
    if (balance * direction > 0.0) total += balance * direction;
  }
  return total;
}

// The flow counterpart of GetSystemEnergyFlow, with the same use of direction. Flag 0 totals
// volume flow and other flags total mass flow; the own flow of volume balance junctions enters for
// flag 1 only.
double GetSystemFlowTotal(std::int16_t flowRateFlag, std::int16_t direction) {
  double total = 0.0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    if (!jct) continue;
    double sum = 0.0;
    for (std::int16_t i = 1; i <= jct->NumberOfPipes(); ++i) {
      const std::int16_t signedPipe = jct->PipeIndexSigned(i);
      const CPipe* pipe = ResultsAccess::PipeOf(std::abs(signedPipe));
      if (!pipe || signedPipe == 0) continue;
      double flow = pipe->OutputFlowPipe;
      // Each pipe is divided by its own density before summing, because volume flows of pipes with
      // different densities cannot be derived from a mass total. A density of 0 counts as no flow,
      // which avoids the division.
      if (flowRateFlag == 0) flow = pipe->rho() > 0.0f ? flow / pipe->rho() : 0.0;
      sum += signedPipe > 0 ? -flow : flow;
    }
    if (flowRateFlag == 1 && jct->JctType == ResultsAccess::kVolumeBalance) sum -= direction * jct->FlowJct;
    if (sum * direction > 0.0) total += sum * direction;
  }
  return total;
}

void GetPipeWallTemperatures(std::vector<double>& values, std::int16_t parameter, const std::string& units,
                             std::int16_t pipeIndex) {
  const double notApplicable = COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  const double noSolution = COMMON::GetSpecialValue(COMMON::kSpecialNoSolution);
  // A parameter belongs to one pipe end and never to both. The end picks the wall section to read
  // and decides which solution status hides the value; a parameter outside both ranges becomes not
  // applicable for each pipe.
  const bool inlet = (parameter >= 2 && parameter <= 7) || (parameter >= 14 && parameter <= 17);
  const bool outlet = (parameter >= 8 && parameter <= 13) || (parameter >= 18 && parameter <= 20);
  const std::int16_t first = pipeIndex > 0 ? pipeIndex : std::int16_t{1};
  const std::int16_t last = pipeIndex > 0 ? pipeIndex : GLOBAL::NumPipes;
  // The values are indexed by pipe number, so the vector needs one entry more than the last pipe.
  // It only grows, and entries of pipes that are not visited keep their contents.
  if (last >= 0 && values.size() < static_cast<std::size_t>(last) + 1) values.resize(static_cast<std::size_t>(last) + 1, 0.0);
  for (std::int32_t p = first; p <= last; ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (!pipe) continue;
    double& value = values[static_cast<std::size_t>(p)];
    const CPipeWallHT& wall = pipe->PipeWallHT();
    // Section 0 of the wall profile is the pipe inlet and the last section its outlet.
    const std::int16_t section = outlet ? wall.NumSections() : std::int16_t{0};
    // The profile position of the parameter; inner surfaces lie one position inside their layer.
    std::int32_t position = -1;
    bool innerSurface = false;
    // Inlet and outlet versions of a parameter share a case, since they differ only in the
    // section. HTResistanceOrder gives the place of a layer in the profile, and the place before
    // it is the layer's inner side: with order 4 for resistance 3, parameter 5 reads position 4
    // and parameter 15 reads position 3.
    switch (parameter) {
      case 2: case 8: position = 0; break;
      case 3: case 9: position = pipe->HTResistanceOrder(2) - 1; break;
      case 4: case 10: position = pipe->HTResistanceOrder(2); break;
      case 5: case 11: position = pipe->HTResistanceOrder(3); break;
      case 6: case 12: position = pipe->HTResistanceOrder(4); break;
      case 7: case 13: position = pipe->HTResistanceOrder(5); break;
      case 14: position = pipe->HTResistanceOrder(6); break;
      case 15: case 18: position = pipe->HTResistanceOrder(3) - 1; innerSurface = true; break;
      case 16: case 19: position = pipe->HTResistanceOrder(4) - 1; innerSurface = true; break;
      case 17: case 20: position = pipe->HTResistanceOrder(5) - 1; innerSurface = true; break;
      default: break;
    }
    bool usable = (inlet || outlet) && position >= 0;
    // An inner surface is shown only if its own layer has a temperature one position further out.
    // Without this test, the outer temperature of the neighbouring layer would be shown for a
    // layer without a value.
    if (usable && innerSurface &&
        wall.TempProfile(static_cast<std::int16_t>(position + 1), section) < 0.0) {
      usable = false;
    }
    // Applicability is decided before the solution status, so a pipe whose heat transfer model is
    // not 2 shows "not applicable" even when it was not solved.
    if (!usable || pipe->HeatTransferModel != 2) {
      value = notApplicable;
      continue;
    }
    const std::int16_t status = pipe->SolutionStatus;
    if (status == 8 || (inlet && status == 10) || (outlet && status == 9)) {
      value = noSolution;
      continue;
    }
    const double temperature = wall.TempProfile(static_cast<std::int16_t>(position), section);
    // The profile is in degrees Rankine, an absolute scale, so a negative entry cannot be a
    // temperature and is read as no value.
    value = temperature < 0.0 ? notApplicable
                              : Units::ConvertTemperature(static_cast<float>(temperature), "deg. R", units);
  }
}

// Both tables are indexed by pipe number with entry 0 unused. They are filled by
// UpdateJctPipeTempDiffs and are empty until its first call, so it must run before they are read
// and again after the results change.
std::vector<double> PumpPipeTempDiffs;
std::vector<double> HeatExchPipeTempDiffs;

void UpdateJctPipeTempDiffs() {
  // One entry more than the pipe count, and never fewer than one, even for a negative count.
  // Assigning afresh also clears old differences, so pipes skipped below read 0.
  const std::size_t count = static_cast<std::size_t>(std::max<std::int32_t>(GLOBAL::NumPipes, 0)) + 1;
  PumpPipeTempDiffs.assign(count, 0.0);
  HeatExchPipeTempDiffs.assign(count, 0.0);
  for (std::int32_t p = 1; p < static_cast<std::int32_t>(count); ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (pipe == nullptr || pipe->OutputFlowPipe == 0.0) continue;
    const CJctCommon* upstream = ResultsAccess::JctOf(pipe->UpstreamJctIndex);
    if (upstream == nullptr || !upstream->JctClosedBy.empty()) continue;
    const std::size_t at = static_cast<std::size_t>(p);
    // With forward flow the upstream junction feeds the pipe, so its stagnation temperature is
    // compared with pipe end 1. With reverse flow the downstream junction feeds the pipe through
    // end 2, and there only heat exchangers are recorded.
    if (pipe->OutputFlowPipe >= 0.0) {
      const double diff = upstream->OutputTemperatureStag - pipe->OutputPipeTemperature(1);
      if (upstream->JctType == ResultsAccess::kPump) PumpPipeTempDiffs[at] = diff;
      if (upstream->JctType == ResultsAccess::kHeatExchanger) HeatExchPipeTempDiffs[at] = diff;
    } else {
      const CJctCommon* downstream = ResultsAccess::JctOf(pipe->DownstreamJctIndex);
      if (downstream != nullptr && downstream->JctType == ResultsAccess::kHeatExchanger) {
        HeatExchPipeTempDiffs[at] = downstream->OutputTemperatureStag - pipe->OutputPipeTemperature(2);
      }
    }
  }
}

}  // namespace SOLVMOD
