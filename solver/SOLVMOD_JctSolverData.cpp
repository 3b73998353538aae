// Junction input turned into solver values: known flows, loss curve coefficients, pipe-end loss
// factors and the pump values the solution needs.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_JctPressureCurve.h"
#include "solver/SOLVMOD_JctTypeValues.h"

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctJetPump.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace SOLVMOD {

std::array<std::vector<float>, 5> JctLossData;
std::vector<float> JctExitPressure(1, 0.0f);
std::vector<double> JctBoundaryTemperatures(1, 0.0);
std::vector<float> KInAtUpstreamEnd(1, 0.0f), KOutAtUpstreamEnd(1, 0.0f), KInAtDownstreamEnd(1, 0.0f),
    KOutAtDownstreamEnd(1, 0.0f);
bool HasSpecialStateJcts = false;

namespace {

constexpr double kGpmPerCfs = 1.0 / 0.0022280100000000003;

// The pipe-end loss factor lists hold only the zeros they were sized with: no junction has stored
// a factor into them since (SetJctPipeLossFactors is their one writer besides the sizing).
bool pipeEndFactorsCleared = true;



// A list set to size zeros: one it has the size of already is cleared in place, by its bytes
// (the zero of a float or double is all bits 0), instead of value by value. Inline at every list,
// so that the sizing makes no call of its own per list.
template <class T>
[[gnu::always_inline]] inline void ZerosOfSize(std::vector<T>& list, std::size_t size) {
  static_assert(std::is_floating_point_v<T>, "only a list of numbers is cleared by its bytes");
  if (list.size() == size) {
    if (size != 0) std::memset(list.data(), 0, size * sizeof(T));
  } else {
    list.assign(size, T{});
  }
}

// Whether a junction's model status holds it without flow (1, 3 or 4): its known flow is 0. The
// open junctions (status 0), nearly all of them, are passed by one test.
[[gnu::always_inline]] inline bool StatusHoldsNoFlow(const CJctCommon& jct) {
  const std::int16_t status = jct.ModelStatus;
  return status != 0 && (status == 1 || status == 3 || status == 4);
}

bool InRange(const std::vector<float>& values, std::int16_t index) {
  return index >= 1 && static_cast<std::size_t>(index) < values.size();
}

CJctPump* PumpOf(CJctCommon& jct) { return jct.JctType == 17 ? jct.TypedSlot<CJctPump>(17) : nullptr; }

// IsControlledPump of a junction's pump at hand.
bool ControlsOrSetsFlow(const CJctPump& pump, bool pressureOnly) {
  if (pump.IsControlDischargePressurePump() || pump.IsControlSuctionPressurePump()) return true;
  return !pressureOnly && (pump.IsFixedFlowPump() || pump.IsControlFlowPump());
}

float FirstPipeDensity(const CJctCommon& jct) {
  const CPipe* pipe = PipeAt(jct.PipeIndex(1));
  return pipe ? pipe->rho() : 0.0f;
}

// The pump's known flow, heat rate and correction factors from its input.
void SetPumpData(std::int16_t j, CJctCommon& jct, CJctPump& pump, bool forceUpdate) {
  if (ControlsOrSetsFlow(pump, false)) pump.UpdateDensityDependentValues();
  if (pump.IntegralCheckValve) HasSpecialStateJcts = true;
  pump.PumpCQ = pump.PumpCH = pump.PumpCE = 1.0f;
  pump.PumpCH_Flow = -1.0f;
  if (pump.ViscosityCorrection && pump.MaxEfficiencyType > 0 &&
      CommonStrings::IsTextSpecified(pump.MaxEfficiencyFlowUnits)) {
    pump.PumpCH_Flow = static_cast<float>(pump.MaxEfficiencyFlow * Units::VolFlowToCfsFactor(pump.MaxEfficiencyFlowUnits) *
                                          kGpmPerCfs);
  }
  const bool designUnits = CommonStrings::IsTextSpecified(pump.DesignFlowHeadUnits);
  if (designUnits && pump.PumpType() == 1) {
    jct.FlowJct = static_cast<double>(pump.DesignFlowHead) * FirstPipeDensity(jct) *
                  Units::VolFlowToCfsFactor(pump.DesignFlowHeadUnits) * pump.NumberParallelPumps() *
                  pump.SlurryFlowMultiplier;
  } else if (designUnits && pump.PumpType() == 2) {
    jct.FlowJct = static_cast<double>(pump.DesignFlowHead) * Units::MassFlowToLbmPerSecFactor(pump.DesignFlowHeadUnits) *
                  pump.NumberParallelPumps() * pump.SlurryFlowMultiplier;
  } else if (designUnits && pump.PumpType() == 3) {
    // A fixed head rise at standard gravity.
    const CPipe* pipe = PipeAt(jct.PipeIndex(1));
    const double psiPerFoot = pipe ? pipe->rho() * kGravityConstant * kHeadFactor : 0.0;
    JctLossData[0][static_cast<std::size_t>(j)] = static_cast<float>(
        psiPerFoot * pump.DesignFlowHead * Units::LengthToFeetFactor(pump.DesignFlowHeadUnits) * pump.NumberSeriesPumps());
  } else if (pump.ControlIfExceeded() >= 1 &&
             (pump.IsControlDischargePressurePump() || pump.IsControlSuctionPressurePump())) {
    HasSpecialStateJcts = true;
    if (forceUpdate) pump.SetIsPumpControlling(false);
  } else if (pump.IsControlFlowPump()) {
    jct.FlowJct = pump.PumpControlFlow() * pump.SlurryFlowMultiplier;
  }
  pump.HeatRateFixed = 0.0f;
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  if ((mode == 2 || mode == 3) && jct.SpecialConditionSolver == 0 && pump.ThermalEffType == 2) {
    pump.HeatRateFixed = pump.ThermalPercentage * Units::PowerToBtuPerSecFactor(pump.ThermalPercentageUnits);
  }
}

// The supply stream of a jet pump: its pressure (psia, or a head above the junction) and its
// mass flow; 0 without a unit.
void SetJetPumpSupply(CJctCommon& jct, CJctJetPump& jet) {
  jet.JetPumpSupplyPressure = 0.0f;
  if (CommonStrings::IsTextSpecified(jet.SupplyPressureUnits)) {
    if (jet.SupplyPressureType == 0) {
      jet.JetPumpSupplyPressure = static_cast<float>(HeadToPressureFactor(jct.PipeIndex(1), Gravity, true) *
                                                     jet.SupplyPressure * Units::LengthToFeetFactor(jet.SupplyPressureUnits));
    } else {
      jet.JetPumpSupplyPressure = static_cast<float>(Units::ConvertPressureToPsia(jet.SupplyPressure, jet.SupplyPressureUnits));
    }
  }
  if (!CommonStrings::IsTextSpecified(jet.SupplyFlowUnits)) return;
  if (jet.SupplyFlowType == 0) {
    jct.FlowJct = static_cast<double>(jet.SupplyFlow) * FirstPipeDensity(jct) * Units::VolFlowToCfsFactor(jet.SupplyFlowUnits);
  } else {
    jct.FlowJct = static_cast<double>(jet.SupplyFlow) * Units::MassFlowToLbmPerSecFactor(jet.SupplyFlowUnits);
  }
}

// Heat-transfer models: the inflow temperatures of boundary junctions (deg. R) for the energy
// balance, the temperatures of the junctions that fix them, and heat-rate curves in solver units.
void SetJctHeatTransferData(std::int16_t j, CJctCommon& jct) {
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  if (mode != 2 && mode != 3) return;
  auto degR = [](float value, const std::string& units) {
    return static_cast<double>(Units::ConvertTemperature(value, units, ""));
  };
  auto boundary = [&](double t, bool setJct) {
    const double clamped = ClampTemperature(t);
    if (static_cast<std::size_t>(j) < JctBoundaryTemperatures.size()) {
      JctBoundaryTemperatures[static_cast<std::size_t>(j)] = clamped;
    }
    if (setJct) jct.OutputTemperatureStag = clamped;
  };
  switch (jct.JctType) {
    case 1:
      if (const CJctBranch* branch = jct.TypedSlot<CJctBranch>(1);
          branch && jct.FlowJct != 0.0 && CommonStrings::IsTextSpecified(branch->BoundaryTemperatureUnits)) {
        boundary(degR(branch->BoundaryTemperature, branch->BoundaryTemperatureUnits), false);
      }
      break;
    case 2:
      if (const CJctReservoir* reservoir = jct.TypedSlot<CJctReservoir>(2);
          reservoir && CommonStrings::IsTextSpecified(reservoir->TemperatureUnits)) {
        jct.OutputTemperatureStag = ClampTemperature(degR(reservoir->Temperature, reservoir->TemperatureUnits));
      }
      break;
    case 3:
      if (const CJctFlowKnown* flow = jct.TypedSlot<CJctFlowKnown>(3);
          flow && flow->Position() == 0 && CommonStrings::IsTextSpecified(flow->TemperatureUnits)) {
        boundary(degR(flow->Temperature, flow->TemperatureUnits), true);
      }
      break;
    case 4:
      if (const CJctPressureKnown* known = jct.TypedSlot<CJctPressureKnown>(4);
          known && CommonStrings::IsTextSpecified(known->TemperatureUnits)) {
        boundary(degR(known->Temperature, known->TemperatureUnits), true);
      }
      break;
    case 15:
      // The heat-rate curve against flow in solver units: Btu/s against ft3/s or lbm/s.
      if (CJctHeatExch* hex = jct.TypedSlot<CJctHeatExch>(15);
          hex && hex->HexType == 12 && jct.SpecialConditionSolver != 2) {
        if (hex->HeatRateCurveFitType == 1) {
          const double power = Units::PowerToBtuPerSecFactor(hex->HeatRateCurveUnits);
          double flow = 0.0;
          if (hex->HeatRateFlowType == 0) flow = Units::VolFlowToCfsFactor(hex->HeatRateFlowUnits);
          if (hex->HeatRateFlowType == 1) flow = Units::MassFlowToLbmPerSecFactor(hex->HeatRateFlowUnits);
          for (std::int16_t i = 0; i < hex->NumHeatRateCurveFitConsts && i <= 4; ++i) {
            double value = hex->HeatRateCurveFitConstant(i) * power;
            if (flow > 0.0) value /= std::pow(flow, i);
            hex->SetHeatRateCurveFitConstantSolver(i, static_cast<float>(value));
          }
        } else if (hex->HeatRateCurveFitType == 2) {
          CRawDataManager& manager = COMPDATA::RawDataManager();
          const std::int16_t set = manager.GetDataSetIndex(hex->HeatRateRawDataFileName);
          if (CRawDataSet* data = set >= 1 ? manager.RawDataSet(set) : nullptr) data->SetupArraysInSolverUnits();
        }
      }
      break;
    case 8:
    case 12:
      // A valve or orifice discharging out of the system: the fluid beyond it.
      if (IsExitJunction(j)) {
        const CJctValve* valve = jct.JctType == 8 ? jct.TypedSlot<CJctValve>(8) : nullptr;
        const CJctOrifice* orifice = jct.JctType == 12 ? jct.TypedSlot<CJctOrifice>(12) : nullptr;
        const float t = valve ? valve->BackTemperature : (orifice ? orifice->BackTemperature : 0.0f);
        const std::string units = valve ? valve->BackTemperatureUnits : (orifice ? orifice->BackTemperatureUnits : "");
        if (CommonStrings::IsTextSpecified(units)) jct.OutputTemperatureStag = ClampTemperature(degR(t, units));
      }
      break;
    case 16:
      if (const CJctSpray* spray = jct.TypedSlot<CJctSpray>(16);
          spray && CommonStrings::IsTextSpecified(spray->ExitTemperatureUnits)) {
        jct.OutputTemperatureStag = ClampTemperature(degR(spray->ExitTemperature, spray->ExitTemperatureUnits));
      }
      break;
    case 18:
      if (const CJctJetPump* jet = jct.TypedSlot<CJctJetPump>(18);
          jet && CommonStrings::IsTextSpecified(jet->SupplyTemperatureUnits)) {
        boundary(degR(jet->SupplyTemperature, jet->SupplyTemperatureUnits), false);
      }
      break;
    default: break;
  }
}

void SetExitPressure(std::int16_t j, double value) {
  if (static_cast<std::size_t>(j) < JctExitPressure.size()) JctExitPressure[static_cast<std::size_t>(j)] = static_cast<float>(value);
}

// A head given as a length, as a pressure difference (psi) at the junction's first pipe.
double HeadDifference(const CJctCommon& jct, float value, const std::string& units, double gravity) {
  return HeadToPressureFactor(jct.PipeIndex(1), gravity, true) * value * Units::LengthToFeetFactor(units);
}

// A pressure (psia), or a grade line given as a length: its head above the junction plus the
// atmosphere, at the model's gravity.
double PressureOrHeadLevel(const CJctCommon& jct, float value, const std::string& units, bool isPressure) {
  if (isPressure) return Units::ConvertPressureToPsia(value, units);
  return HeadToPressureFactor(jct.PipeIndex(1), Gravity, true) *
             (value * Units::LengthToFeetFactor(units) - jct.JctElevation(1)) +
         AtmPressure;
}

// The set pressure of a reducing or sustaining valve, the set flow of a flow control valve;
// nothing without a unit, and no set flow once the valve has failed open.
void SetControlValveSetPoint(std::int16_t j, CJctCommon& jct, CJctControlValve& valve) {
  const bool given = CommonStrings::IsTextSpecified(valve.ControlUnits);
  if (valve.ValveType == 0 || valve.ValveType == 1) {
    valve.PrSet = given ? static_cast<float>(PressureOrHeadLevel(jct, valve.ControlValue, valve.ControlUnits,
                                                                 valve.ControlType != 0))
                        : 0.0f;
  } else if (valve.ValveType == 2 && given && valve.ValveState != 2) {
    jct.FlowJct = valve.ControlType != 0
                      ? static_cast<double>(valve.ControlValue) * Units::MassFlowToLbmPerSecFactor(valve.ControlUnits)
                      : static_cast<double>(valve.ControlValue) * Units::VolFlowToCfsFactor(valve.ControlUnits) *
                            GetJctMeanDensity(j);
  }
}

// Cracking pressure difference and back pressure of a relief valve.
void SetReliefValvePressures(std::int16_t j, CJctCommon& jct, CJctReliefValve& valve) {
  const bool asHead = valve.CrackPressureType == 0;
  if (CommonStrings::IsTextSpecified(valve.CrackPressureUnits)) {
    valve.PrCrack = 0.0f;
    valve.PrCrackDiff = static_cast<float>(
        asHead ? HeadDifference(jct, valve.CrackPressure, valve.CrackPressureUnits, Gravity)
               : Units::ConvertPressure(valve.CrackPressure, valve.CrackPressureUnits, "psid"));
  }
  if (CommonStrings::IsTextSpecified(valve.BackPressureUnits)) {
    const double back = PressureOrHeadLevel(jct, valve.BackPressure, valve.BackPressureUnits, !asHead);
    SetExitPressure(j, back);
    if (valve.ValveType == 2 && (jct.SpecialConditionSolver == 2 || valve.ValveState == 0)) {
      jct.OutputPressureStag = back;
    }
  }
}

// The discharge resistance of a spray at the present densities, and its exit pressure.
void UpdateSprayResistance(std::int16_t j, CJctCommon& jct, CJctSpray& spray) {
  if (spray.LossType == 1 || (spray.LossType == 0 && CommonStrings::IsTextSpecified(spray.FlowAreaUnits))) {
    double cda = spray.LossType == 0 ? spray.CdASolver
                                     : spray.KFireSolver * std::sqrt(0.006731509123029702) * spray.KFireFactor;
    cda *= spray.SpargerHolesSolver;
    const double rho = GetJctMeanDensity(j);
    if (jct.JctClosedBy.empty() && jct.SpecialConditionSolver == 0 && cda > 0.0 && rho > 0.0) {
      double r = 1.0 / (2.0 * cda * cda * rho * kGravityConstant / (kFeetPerInch * kFeetPerInch));
      if (jct.NumberOfPipes() > 1) r *= jct.DesignFactor;
      spray.RSpray = static_cast<float>(r);
    } else {
      spray.RSpray = -1.0f;
    }
  } else if (spray.LossType == 3 && spray.CurveFitType != 2 && CommonStrings::IsTextSpecified(spray.FlowUnits)) {
    if (jct.SpecialConditionSolver != 0) {
      spray.RSpray = -1.0f;
    } else {
      RefreshJctPressureCurve(j, jct);
      if (spray.RSpray == 0.0f) spray.RSpray = 1.0f;
    }
  }
  SetExitPressure(j, spray.ExitPressureSolver);
}

}  // namespace

void SizeJctSolverArrays() {
  const auto jcts = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)) + 1;
  const auto pipes = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1;
  // Every list is cleared in its own steps, without a loop's count or a list of their addresses
  // stored first.
#pragma GCC unroll 5
  for (auto& row : JctLossData) ZerosOfSize(row, jcts);
  ZerosOfSize(JctExitPressure, jcts);
  ZerosOfSize(JctBoundaryTemperatures, jcts);
  ZerosOfSize(KInAtUpstreamEnd, pipes);
  ZerosOfSize(KOutAtUpstreamEnd, pipes);
  ZerosOfSize(KInAtDownstreamEnd, pipes);
  ZerosOfSize(KOutAtDownstreamEnd, pipes);
  pipeEndFactorsCleared = true;
}

bool IsControlledPump(std::int16_t jctIndex, bool pressureOnly) {
  CJctCommon* jct = JctAt(jctIndex);
  const CJctPump* pump = jct ? PumpOf(*jct) : nullptr;
  return pump && ControlsOrSetsFlow(*pump, pressureOnly);
}

namespace {
// Whether every factor of the junction's positions is +0, the bits the cleared lists hold.
bool FactorsArePositiveZeros(const JctTypeValues::PipeLossFactors& factors, std::int16_t pipes) {
  for (std::int16_t i = 1; i <= pipes; ++i) {
    if ((std::bit_cast<std::uint32_t>(factors.KIn(i)) | std::bit_cast<std::uint32_t>(factors.KOut(i))) != 0) {
      return false;
    }
  }
  return true;
}

// The junction's factors stored at its pipes' ends. A function of its own, which reads the
// factors again, so that the junctions without factors over cleared lists, most of them, leave
// SetJctPipeLossFactors at once, the factors they were told by held in registers.
[[gnu::noinline]] void StorePipeLossFactors(const CJctCommon& jct) {
  const JctTypeValues::PipeLossFactors factors(jct);
  const bool zero = factors.AllZero();
  const std::int16_t pipes = jct.NumberOfPipes();
  // A type that holds factors, each of them +0 (a reservoir's mostly are), would store the bits
  // cleared lists hold already: it leaves them as they are.
  if (!zero && pipeEndFactorsCleared && FactorsArePositiveZeros(factors, pipes)) return;
  if (!zero) pipeEndFactorsCleared = false;
  // The entries and the lists' length are read once: the factors' stores change neither.
  const CJctCommon::SignedEntries entries = jct.SignedPipeEntries();
  const std::size_t listSize = KInAtUpstreamEnd.size();
  for (std::int16_t i = 1; i <= pipes; ++i) {
    const std::int16_t signedPipe = entries.Signed(i);
    const std::int16_t p = static_cast<std::int16_t>(signedPipe < 0 ? -signedPipe : signedPipe);
    // As InRange(KInAtUpstreamEnd, p).
    if (p < 1 || static_cast<std::size_t>(p) >= listSize) continue;
    const auto at = static_cast<std::size_t>(p);
    const float kIn = zero ? 0.0f : factors.KIn(i);
    const float kOut = zero ? 0.0f : factors.KOut(i);
    if (signedPipe > 0) {
      KOutAtDownstreamEnd[at] = kOut;
      KInAtDownstreamEnd[at] = kIn;
    } else {
      KInAtUpstreamEnd[at] = kIn;
      KOutAtUpstreamEnd[at] = kOut;
    }
  }
}
}  // namespace

void SetJctPipeLossFactors(const CJctCommon& jct) {
  const JctTypeValues::PipeLossFactors factors(jct);
  // Zeros stored over the zeros of cleared lists leave them as they are.
  if (factors.AllZero() && pipeEndFactorsCleared) return;
  StorePipeLossFactors(jct);
}

void SetJctPipeLossFactors(std::int16_t jctIndex) {
  if (const CJctCommon* jct = JctAt(jctIndex)) SetJctPipeLossFactors(*jct);
}

void SetJctCurveFitSolverConstants(std::int16_t jctIndex, std::int16_t lossType, std::int16_t flowType,
                                   const std::string& flowUnits, std::int16_t pressureType,
                                   const std::string& pressureUnits, const std::array<float, 5>& c) {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct || !InRange(JctLossData[0], jctIndex)) return;
  double flowFactor = 1.0;
  switch (flowType) {
    case 0: flowFactor = Units::VolFlowToCfsFactor(flowUnits); break;
    case 1: flowFactor = Units::MassFlowToLbmPerSecFactor(flowUnits); break;
    case 2: flowFactor = Units::VelocityToFpsFactor(flowUnits); break;
    default: break;
  }
  const bool scaled = flowType != 3 && flowFactor != 0.0;
  const auto at = static_cast<std::size_t>(jctIndex);
  if (lossType == 2) {
    for (int i = 0; i <= 2; ++i) {
      JctLossData[static_cast<std::size_t>(i)][at] = static_cast<float>(scaled ? c[i] / std::pow(flowFactor, i) : c[i]);
    }
    JctLossData[4][at] = c[4];
    JctLossData[3][at] = static_cast<float>(scaled ? c[3] / std::pow(flowFactor, c[4]) : c[3]);
  } else if (lossType == 3 || lossType == 5) {
    for (int i = 0; i <= 4; ++i) {
      double value = 0.0;
      if (pressureType == 0) {
        const CPipe* pipe = PipeAt(jct->PipeIndex(1));
        const double psiPerFoot = pipe ? pipe->rho() * kGravityConstant * kHeadFactor : 0.0;
        value = c[i] * Units::LengthToFeetFactor(pressureUnits) * psiPerFoot;
      } else {
        value = Units::ConvertPressureToPsia(c[i], pressureUnits);
      }
      JctLossData[static_cast<std::size_t>(i)][at] = static_cast<float>(scaled ? value / std::pow(flowFactor, i) : value);
    }
  }
}

void SetJctSpecificData(bool forceUpdate) {
  HasSpecialStateJcts = false;
  if (JctLossData[0].size() != static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)) + 1) {
    SizeJctSolverArrays();
  }
  SetJctLossData(0, true);
  const SysPropsData& sys = COMPDATA::SysProps;
  // Only a heat-transfer model has the junctions' heat-transfer data to set.
  const bool heatTransfer = sys.PropertyVariation == 2 || sys.PropertyVariation == 3;
  // A junction's specific data moves no list and changes no count: the list and the count are
  // read once.
  const std::unique_ptr<CJctCommon>* const jcts = GLOBAL::JctList.data();
  const std::int16_t numJcts = GLOBAL::NumJcts;
  // The pass is made in one form for each answer of heatTransfer, which then is not asked per
  // junction.
  const auto pass = [&](auto heat) {
    for (std::int16_t j = 1; j <= numJcts; ++j) {
      CJctCommon& jct = *jcts[j];
      // Branches, most of the junctions, are told apart before the other types' dispatch.
      if (jct.JctType == 1) [[likely]] {
        const CJctBranch* branch = jct.TypedSlot<CJctBranch>(1);
        jct.FlowJct = branch ? branch->BoundaryFlowSolver : 0.0;
      } else {
        jct.FlowJct = 0.0;
        switch (jct.JctType) {
          case 2:
            // The tank's own density where the fluid properties may vary, else that of its first pipe.
            if (CJctReservoir* tank = jct.TypedSlot<CJctReservoir>(2)) {
              if (sys.PropertyVariation != 0 && !sys.AlwaysUseConstantDensity) {
                tank->DensityReservoir = CommonStrings::IsTextSpecified(tank->DensityUnits)
                                             ? tank->Density * Units::DensityToLbmPerFt3Factor(tank->DensityUnits)
                                             : 1.0f;
              } else {
                tank->DensityReservoir = FirstPipeDensity(jct);
              }
              tank->UpdatePipeDepthData(false);
            }
            break;
          case 3:
            // The known flow into the network; a flow leaving it counts negative.
            if (const CJctFlowKnown* flow = jct.TypedSlot<CJctFlowKnown>(3);
                flow && CommonStrings::IsTextSpecified(flow->FlowUnits)) {
              jct.FlowJct = flow->Position() == 1 ? -flow->FlowSolver : flow->FlowSolver;
            }
            break;
          case 9:
            HasSpecialStateJcts = true;
            if (CJctControlValve* valve = jct.TypedSlot<CJctControlValve>(9)) SetControlValveSetPoint(j, jct, *valve);
            break;
          case 10:
            if (jct.SpecialCondition() == 0) HasSpecialStateJcts = true;
            break;
          case 16:
            if (const CJctSpray* spray = jct.TypedSlot<CJctSpray>(16)) {
              SetExitPressure(j, CommonStrings::IsTextSpecified(spray->ExitPressureUnits)
                                     ? PressureOrHeadLevel(jct, spray->ExitPressure, spray->ExitPressureUnits,
                                                           spray->ExitPressureType != 0)
                                     : 0.0);
            }
            break;
          case 17:
            if (CJctPump* pump = PumpOf(jct)) SetPumpData(j, jct, *pump, forceUpdate);
            break;
          case 18:
            if (CJctJetPump* jet = jct.TypedSlot<CJctJetPump>(18)) SetJetPumpSupply(jct, *jet);
            break;
          case 21:
            HasSpecialStateJcts = true;
            if (CJctReliefValve* valve = jct.TypedSlot<CJctReliefValve>(21)) SetReliefValvePressures(j, jct, *valve);
            break;
          default: break;
        }
      }
      if (heat) SetJctHeatTransferData(j, jct);
      if (StatusHoldsNoFlow(jct)) jct.FlowJct = 0.0;
    }
  };
  if (heatTransfer) {
    pass(std::true_type{});
  } else {
    pass(std::false_type{});
  }
}

namespace {
// The factor of a volume flow unit to ft3/s. The branches share their unit texts (one string per
// distinct text), so a run of junctions in the same units looks the units up once, and then by the
// text's kept copy, without comparing its characters.
class VolumeFlowFactor {
 public:
  float operator()(const SharedText& units) {
    if (&units.str() != units_) {
      units_ = &units.str();
      factor_ = Units::SharedVolFlowToCfsFactor(units);
    }
    return factor_;
  }

 private:
  const std::string* units_ = nullptr;
  float factor_ = 0.0f;
};
}  // namespace

void UpdateJctSolverData() {
  bool flowsChanged = false;
  VolumeFlowFactor volumeFlowFactor;
  auto knownFlow = [&](CJctCommon& jct, double flow) {
    if (jct.FlowJct != flow) flowsChanged = true;
    jct.FlowJct = flow;
  };
  // The update of a junction's solver values moves no list and changes no count: the junction
  // list and its count are read once, and the pipe list's bound for the mean densities once, on
  // the first junction that needs it.
  const std::unique_ptr<CJctCommon>* const jcts = GLOBAL::JctList.data();
  const std::int16_t numJcts = GLOBAL::NumJcts;
  constexpr std::size_t kNotTaken = SIZE_MAX;
  std::size_t pipeBound = kNotTaken;
  auto meanDensity = [&pipeBound](const CJctCommon& jct) {
    if (pipeBound == kNotTaken) pipeBound = ListsAtHand::Bound(GLOBAL::NumPipes, GLOBAL::PipeList.size());
    return MeanPipeDensity(jct, GLOBAL::PipeList.data(), pipeBound);
  };
  for (std::int16_t j = 1; j <= numJcts; ++j) {
    CJctCommon& jct = *jcts[j];
    // Branches, most of the junctions, are told apart before the other types' dispatch.
    if (jct.JctType == 1) [[likely]] {
      if (CJctBranch* branch = jct.TypedSlot<CJctBranch>(1);
          branch && branch->BoundaryFlowType == 0 && CommonStrings::IsTextSpecified(branch->BoundaryFlowUnits) &&
          !jct.IsVRKVariableTypeUsed(0)) {
        branch->BoundaryFlowSolver = static_cast<double>(branch->BoundaryFlow()) *
                                     volumeFlowFactor(branch->BoundaryFlowUnits) * meanDensity(jct);
        knownFlow(jct, branch->BoundaryFlowSolver);
      }
    } else {
      switch (jct.JctType) {
        case 3:
          if (CJctFlowKnown* flow = jct.TypedSlot<CJctFlowKnown>(3);
              flow && flow->FlowType == 0 && CommonStrings::IsTextSpecified(flow->FlowUnits) &&
              !jct.IsVRKVariableTypeUsed(0)) {
            flow->FlowSolver = static_cast<double>(flow->Flow()) * Units::VolFlowToCfsFactor(flow->FlowUnits) *
                               FirstPipeDensity(jct) * flow->SlurryFlowMultiplier;
            knownFlow(jct, flow->Position() == 1 ? -flow->FlowSolver : flow->FlowSolver);
          }
          break;
        case 9:
          if (CJctControlValve* valve = jct.TypedSlot<CJctControlValve>(9);
              valve && valve->ControlType == 0 && !jct.IsVRKVariableTypeUsed(0) &&
              CommonStrings::IsTextSpecified(valve->ControlUnits)) {
            if (valve->ValveType == 0 || valve->ValveType == 1) {
              valve->PressureControlSolver =
                  static_cast<float>(PressureOrHeadLevel(jct, valve->ControlValue, valve->ControlUnits, false));
              jct.OutputPressureStag = valve->PressureControlSolver;
              valve->PrSet = valve->PressureControlSolver;
            } else if (valve->ValveType == 3) {
              JctLossData[0][static_cast<std::size_t>(j)] =
                  static_cast<float>(HeadDifference(jct, valve->ControlValue, valve->ControlUnits, Gravity));
            } else if (valve->ValveType == 2) {
              valve->FlowControlSolver = static_cast<float>(
                  valve->ControlValue * Units::VolFlowToCfsFactor(valve->ControlUnits) * meanDensity(jct));
              knownFlow(jct, valve->FlowControlSolver);
            }
          }
          break;
        case 16:
          if (CJctSpray* spray = jct.TypedSlot<CJctSpray>(16)) UpdateSprayResistance(j, jct, *spray);
          break;
        case 17:
          if (CJctPump* pump = PumpOf(jct)) {
            if (pump->PumpType() == 0 && pump->IsControlFlowPump()) {
              knownFlow(jct, pump->PumpControlFlow());
            } else if (pump->PumpType() == 1 && !jct.IsVRKVariableTypeUsed(1)) {
              knownFlow(jct, pump->PumpFlowSolver);
            }
          }
          break;
        case 18:
          if (CJctJetPump* jet = jct.TypedSlot<CJctJetPump>(18)) {
            if (jet->SupplyPressureType == 0 && CommonStrings::IsTextSpecified(jet->SupplyPressureUnits)) {
              jet->JetPumpSupplyPressure =
                  static_cast<float>(HeadDifference(jct, jet->SupplyPressure, jet->SupplyPressureUnits, Gravity));
            }
            if (jet->SupplyFlowType == 0 && CommonStrings::IsTextSpecified(jet->SupplyFlowUnits)) {
              knownFlow(jct, static_cast<double>(jet->SupplyFlow) * FirstPipeDensity(jct) *
                                 Units::VolFlowToCfsFactor(jet->SupplyFlowUnits));
            }
          }
          break;
        case 21:
          if (CJctReliefValve* valve = jct.TypedSlot<CJctReliefValve>(21)) {
            if (valve->CrackPressureType == 0 && CommonStrings::IsTextSpecified(valve->CrackPressureUnits)) {
              valve->PrCrack =
                  static_cast<float>(PressureOrHeadLevel(jct, valve->CrackPressure, valve->CrackPressureUnits, false));
            }
            if (valve->ValveType == 2 && valve->CrackPressureType == 0 &&
                CommonStrings::IsTextSpecified(valve->BackPressureUnits)) {
              SetExitPressure(j, PressureOrHeadLevel(jct, valve->BackPressure, valve->BackPressureUnits, false));
            }
          }
          RefreshJctPressureCurve(j, jct);
          break;
        case 8:
        case 10:
        case 12:
        case 13:
        case 14:
        case 15:
        case 20: RefreshJctPressureCurve(j, jct); break;
        default: break;
      }
    }
    if (StatusHoldsNoFlow(jct)) jct.FlowJct = 0.0;
  }
  if (!flowsChanged) return;
  // New known flows: the set legs take them, summed legs are solved for again. One pass does both,
  // as SetSetLegFlows and then a pass over the summed legs would: a set leg's flow is read from the
  // junctions at its ends alone, never from another leg's type.
  const std::unique_ptr<CLegObject>* const legs = Legs.data();
  const std::int16_t numLegs = NumLegs;
  const std::size_t counted = static_cast<std::size_t>(std::max<std::int16_t>(numLegs, 0));
  const auto lastLeg =
      static_cast<std::int16_t>(Legs.empty() ? std::size_t{0} : std::min(counted, Legs.size() - 1));
  for (std::int16_t l = 1; l <= lastLeg; ++l) {
    CLegObject* leg = legs[l].get();
    if (!leg) continue;
    if (leg->LegType == 3) {
      leg->FlowLeg = GetLegSetFlow(l);
    } else if (leg->LegType == 2) {
      leg->LegType = 0;
    }
  }
  ResolveKnownFlowLegs();
}

}  // namespace SOLVMOD
