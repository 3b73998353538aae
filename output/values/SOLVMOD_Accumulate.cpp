// Running totals of an extended-time run: one time step's mass, volume, solids, pump energy and
// heat added to the totals each object keeps.
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

// Adds one solved time step to the running totals held on pipes and junctions, as each rate of the
// present solution times the step length. AccumulateTimeStepTotals takes pipes, junctions, pumps,
// valves and heat exchangers in turn; for the last three a helper lists the junction indexes, an
// output procedure fills arrays in the same order, and the products go to the typed junction
// objects. Nothing is reset here, so it has to run once per step while the present solution is
// still that step's; a second call would count the step twice. Lists and arrays start at 1, with
// slot 0 as a filler.
constexpr double kAccumulateKwHrPerBtu = 0.00029307106;

// Lists the indexes of the junctions of the given types in model order behind a 0 in slot 0, so a
// list without matches has size 1 and callers test for size() > 1. With threeWayTwice a type 27
// junction gets two entries, its index and then the negative: valves at 4 and 6, the second of
// them three-way, give {0, 4, 6, -6}.
std::vector<std::int16_t> AccumulateJctsOfTypes(std::initializer_list<std::int16_t> types, bool threeWayTwice) {
  std::vector<std::int16_t> list{0};
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const std::int16_t type = GLOBAL::JctList[static_cast<std::size_t>(j)]->JctType;
    for (std::int16_t t : types) {
      if (type != t) continue;
      list.push_back(j);
      if (threeWayTwice && type == 27) list.push_back(static_cast<std::int16_t>(-j));
    }
  }
  return list;
}

// Slots 0 to n, all zero, so that index n is valid. Callers that pass a list's size(), which
// already counts the filler, get one spare slot at the end.
std::vector<double> AccumulateValues(std::size_t n) { return std::vector<double>(n + 1, 0.0); }

}  // namespace

// Treats the step's rates as constant over the whole step. The value reads below pass -1 for the
// time step, which selects the present solution, and an empty unit text, which gives base units.
void AccumulateTimeStepTotals() {
  const double dt = COMPDATA::TransientControl.TimeStepSec;
  const std::int16_t numPipes = GLOBAL::NumPipes;
  const std::int16_t numJcts = GLOBAL::NumJcts;

  // Pipes, with the solids of a slurry model.
  const bool slurry = JunctionModel::Host().SlurryModelMode() == 2;
  // The slurry values come back by position in this list. Because it holds 0, 1, 2 and so on,
  // position and pipe index are the same, and the loop below can use p for both.
  std::vector<std::int16_t> pipes{0};
  for (std::int16_t p = 1; p <= numPipes; ++p) pipes.push_back(p);
  std::vector<double> solidsMass = AccumulateValues(pipes.size());
  std::vector<double> solidsVolume = AccumulateValues(pipes.size());
  if (slurry) {
    GetPipeSlurryOutputValues(numPipes, pipes, solidsMass, 25, "", 0, false, -1, false);
    GetPipeSlurryOutputValues(numPipes, pipes, solidsVolume, 28, "", 0, false, -1, false);
  }
  for (std::int16_t p = 1; p <= numPipes; ++p) {
    CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    // The flow is signed, so a step of reversed flow lowers the total: 3 lbm/sec for 2 s and then
    // -1 lbm/sec for 2 s leaves 4 lbm.
    pipe.OutputFlowAccPipe += pipe.OutputFlowPipe * dt;
    if (!slurry) continue;
    // A special value is a marker and not a rate. Once added it would spoil the pipe's total for
    // the rest of the run, so the step adds nothing instead.
    if (!COMMON::IsSpecialValue(solidsMass[static_cast<std::size_t>(p)])) {
      pipe.OutputSolidMassFlowAcc += solidsMass[static_cast<std::size_t>(p)] * dt;
    }
    if (!COMMON::IsSpecialValue(solidsVolume[static_cast<std::size_t>(p)])) {
      pipe.OutputSolidVolFlowAcc += solidsVolume[static_cast<std::size_t>(p)] * dt;
    }
  }

  // Junctions: net flows always, through flows only where they are numbers.
  std::vector<double> netMass = AccumulateValues(static_cast<std::size_t>(numJcts));
  std::vector<double> netVolume = netMass, thruMass = netMass, thruVolume = netMass;
  // These four reads cover every junction at once, and the result for junction j lies in slot j.
  GetJunctionOutputValues(netMass, 27, "", 0, false, -1, false, kRequesterOutput);
  GetJunctionOutputValues(netVolume, 28, "", 0, false, -1, false, kRequesterOutput);
  GetJunctionOutputValues(thruMass, 29, "", 0, false, -1, false, kRequesterOutput);
  GetJunctionOutputValues(thruVolume, 30, "", 0, false, -1, false, kRequesterOutput);
  for (std::int16_t j = 1; j <= numJcts; ++j) {
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    const std::size_t k = static_cast<std::size_t>(j);
    jct.OutputMassFlowAcc += netMass[k] * dt;
    jct.OutputVolFlowAcc += netVolume[k] * dt;
    if (!COMMON::IsSpecialValue(thruMass[k])) jct.OutputMassFlowThruAcc += thruMass[k] * dt;
    if (!COMMON::IsSpecialValue(thruVolume[k])) jct.OutputVolFlowThruAcc += thruVolume[k] * dt;
  }

  // Pumps: flows and energy (kW-hr).
  const std::vector<std::int16_t> pumps = AccumulateJctsOfTypes({17}, false);
  if (pumps.size() > 1) {
    const auto count = static_cast<std::int16_t>(pumps.size() - 1);
    // Asked once and handed to all the reads below, so that the flows and powers of one step rest
    // on the same choice.
    const bool corrected = FindNextViscosityCorrectedPump(0);
    auto get = [&](std::int32_t id) {
      std::vector<double> v = AccumulateValues(pumps.size());
      GetPumpOutputValues(count, pumps, v, id, "", 0, corrected, false, -1, false);
      return v;
    };
    const std::vector<double> mass = get(2), volume = get(1), overall = get(7), ideal = get(16), shaft = get(17),
                              motor = get(18);
    // Power is in Btu/sec, so times dt it is Btu, and the constant turns that into kW-hr: 10
    // Btu/sec over 360 s is 3600 Btu, about 1.055 kW-hr. A power that is a marker counts as zero
    // energy, so one missing power does not stop the pump's other totals.
    auto energy = [&](const std::vector<double>& power, std::size_t k) {
      return COMMON::IsSpecialValue(power[k]) ? 0.0 : power[k] * kAccumulateKwHrPerBtu * dt;
    };
    for (std::size_t k = 1; k < pumps.size(); ++k) {
      CJctPump* pump = GLOBAL::JctList[static_cast<std::size_t>(pumps[k])]->TypedSlot<CJctPump>(17);
      // Skipping a junction without a pump object leaves k in step with the arrays, since k counts
      // list entries and not pumps handled.
      if (pump == nullptr) continue;
      pump->OutputMassFlowAcc += mass[k] * dt;
      pump->OutputVolFlowAcc += volume[k] * dt;
      pump->OutputOverallPowerAcc += energy(overall, k);
      pump->OutputIdealPowerAcc += energy(ideal, k);
      pump->OutputShaftPowerAcc += energy(shaft, k);
      pump->OutputMotorPowerAcc += energy(motor, k);
    }
  }

  // Valves, a three-way valve by its two branches.
  const std::vector<std::int16_t> valves = AccumulateJctsOfTypes({8, 9, 10, 21, 27}, true);
  if (valves.size() > 1) {
    const auto count = static_cast<std::int16_t>(valves.size() - 1);
    std::vector<double> mass = AccumulateValues(valves.size()), volume = mass;
    GetValveOutputValues(count, valves, mass, 3, "", 0, false, -1, false);
    GetValveOutputValues(count, valves, volume, 2, "", 0, false, -1, false);
    for (std::size_t k = 1; k < valves.size(); ++k) {
      const std::int16_t entry = valves[k];
      // Both entries of a three-way valve lead to the same junction; the sign is needed again
      // below to choose the branch.
      CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(entry < 0 ? -entry : entry)];
      const double dm = COMMON::IsSpecialValue(mass[k]) ? 0.0 : mass[k] * dt;
      const double dv = COMMON::IsSpecialValue(volume[k]) ? 0.0 : volume[k] * dt;
      switch (jct.JctType) {
        case 8:
          // The totals sit on the typed object, so the type code decides which class to ask for.
          // For types 8, 9 and 27 the step's amount is narrowed to float before it is added; types
          // 10 and 21 take it as double.
          if (auto* v = jct.TypedSlot<CJctValve>(8)) { v->OutputMassFlowAcc += static_cast<float>(dm); v->OutputVolFlowAcc += static_cast<float>(dv); }
          break;
        case 9:
          if (auto* v = jct.TypedSlot<CJctControlValve>(9)) { v->OutputMassFlowAcc += static_cast<float>(dm); v->OutputVolFlowAcc += static_cast<float>(dv); }
          break;
        case 10:
          if (auto* v = jct.TypedSlot<CJctCheckValve>(10)) { v->OutputMassFlowAcc += dm; v->OutputVolFlowAcc += dv; }
          break;
        case 21:
          if (auto* v = jct.TypedSlot<CJctReliefValve>(21)) { v->OutputMassFlowAcc += dm; v->OutputVolFlowAcc += dv; }
          break;
        case 27:
          if (auto* v = jct.TypedSlot<CJctThreeWayValve>(27)) {
            // The positive entry feeds the first branch's totals and the negative one the
            // second's, so neither branch is counted twice.
            if (entry > 0) { v->OutputMassFlowAcc1 += static_cast<float>(dm); v->OutputVolFlowAcc1 += static_cast<float>(dv); }
            else { v->OutputMassFlowAcc2 += static_cast<float>(dm); v->OutputVolFlowAcc2 += static_cast<float>(dv); }
          }
          break;
        default:
          break;
      }
    }
  }

  // Heat exchangers: flows and heat taken up (Btu).
  const std::vector<std::int16_t> hexes = AccumulateJctsOfTypes({15}, false);
  if (hexes.size() > 1) {
    const auto count = static_cast<std::int16_t>(hexes.size() - 1);
    std::vector<double> mass = AccumulateValues(hexes.size()), volume = mass, heat = mass;
    GetHeatExchangerOutputValues(count, hexes, mass, 2, "", 0, false, -1, false);
    GetHeatExchangerOutputValues(count, hexes, volume, 1, "", 0, false, -1, false);
    GetHeatExchangerOutputValues(count, hexes, heat, 7, "", 0, false, -1, false);
    for (std::size_t k = 1; k < hexes.size(); ++k) {
      CJctHeatExch* hex = GLOBAL::JctList[static_cast<std::size_t>(hexes[k])]->TypedSlot<CJctHeatExch>(15);
      if (hex == nullptr) continue;
      hex->OutputMassFlowAcc += mass[k] * dt;
      hex->OutputVolFlowAcc += volume[k] * dt;
      // The heat rate is in Btu/sec, so the product with dt is Btu: 50 Btu/sec over 10 s adds 500.
      // It is negative, and lowers the total, when the rate is.
      if (!COMMON::IsSpecialValue(heat[k])) hex->OutputEnergyAcc += heat[k] * dt;
    }
  }
}

}  // namespace SOLVMOD
