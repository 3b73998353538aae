// Pump result getter: flows, pressure and head rise, efficiencies and powers, speed, best
// efficiency point, NPSH, viscosity corrections, accumulated totals, energy cost and reliability
// factors of the pumps of a list.
#include <algorithm>
#include <cmath>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/curves/PumpSuggestion.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_OutputFrame.h"
#include "output/values/SOLVMOD_Results.h"
#include "solver/PUMPMod.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

using OutputFrame::IsSpecial;
using OutputFrame::NotApplicable;

// Serves both as the junction type to test for and as the key of the typed slot that holds the
// pump data.
constexpr std::int16_t kPumpJctType = 17;

// The numbers matter beyond this file's switches: the accumulated and reliability ids are tested
// as ranges, and efficiency and power ids are passed on as numbers to GetPowerEffValueAt.
// Renumbering or inserting an id must respect both uses.
enum : std::int32_t {
  kPumpVolFlow = 1, kPumpMassFlow = 2, kPumpPressRise = 3, kPumpHeadRise = 4, kPumpOverallEff = 5,
  kPumpSpeed = 6, kPumpOverallPower = 7, kPumpBEP = 8, kPumpPercentBEP = 9, kPumpNPSHA = 10, kPumpNPSHR = 11,
  kPumpCH = 12, kPumpCQ = 13, kPumpCE = 14, kPumpIdealPower = 16, kPumpShaftPower = 17, kPumpMotorPower = 18,
  kPumpEff = 19, kPumpMotorEff = 20, kPumpVFDEff = 21, kPumpVolAcc = 22, kPumpMassAcc = 23,
  kPumpOverallPowerAcc = 24, kPumpIdealPowerAcc = 25, kPumpShaftPowerAcc = 26, kPumpMotorPowerAcc = 27,
  kPumpNPSHMargin = 28, kPumpEnergyCost = 36, kPumpNPSHRatio = 37, kPumpReliabilitySpeed = 38,
  kPumpReliabilityBEP = 39, kPumpReliabilityDiameter = 40, kPumpReliabilityTotal = 41,
};

// Must be kept in step with the ids above. The gaps, 15 and 29 to 35, fail the test, and the
// getter then fills the rows with "not applicable".
bool IsPumpOutputParam(std::int32_t id) {
  return (id >= 1 && id <= 14) || (id >= 16 && id <= 28) || (id >= 36 && id <= 41);
}

bool IsPumpEfficiency(std::int32_t id) {
  return id == kPumpOverallEff || id == kPumpEff || id == kPumpMotorEff || id == kPumpVFDEff;
}
bool IsPumpPower(std::int32_t id) {
  return id == kPumpOverallPower || id == kPumpIdealPower || id == kPumpShaftPower || id == kPumpMotorPower;
}
// Relies on the six accumulated ids, 22 to 27, being consecutive.
bool IsPumpAccumulated(std::int32_t id) { return id >= kPumpVolAcc && id <= kPumpMotorPowerAcc; }
bool IsPumpReliability(std::int32_t id) { return id >= kPumpReliabilitySpeed && id <= kPumpReliabilityTotal; }

// The factor of a parameter into the units named (1 without the convert flag); the head rise and
// the NPSH values take theirs per pump.
double PumpFactor(std::int32_t id, const std::string& units, bool convert) {
  // Without conversion the results stay in the base units of the calculation, such as cubic feet
  // per second for a volume flow.
  if (!convert) return 1.0;
  switch (id) {
    case kPumpVolFlow: case kPumpBEP: return Units::CfsToVolFlowFactor(units);
    case kPumpMassFlow: return Units::LbmPerSecToMassFlowFactor(units);
    case kPumpPressRise: return Units::PsidToPressureDiffFactor(units);
    case kPumpHeadRise: case kPumpNPSHA: case kPumpNPSHR: case kPumpNPSHMargin:
      return Units::FeetToLengthFactor(units);
    case kPumpOverallEff: case kPumpEff: case kPumpMotorEff: case kPumpVFDEff: case kPumpSpeed:
    case kPumpPercentBEP: case kPumpReliabilitySpeed: case kPumpReliabilityBEP: case kPumpReliabilityDiameter:
    case kPumpReliabilityTotal:
      return Units::DecimalToPercentFactor(units);
    case kPumpOverallPower: case kPumpIdealPower: case kPumpShaftPower: case kPumpMotorPower:
      return Units::BtuPerSecToPowerFactor(units);
    case kPumpVolAcc: return Units::CuFeetToVolumeFactor(units);
    case kPumpMassAcc: return Units::LbmToMassFactor(units);
    case kPumpOverallPowerAcc: case kPumpIdealPowerAcc: case kPumpShaftPowerAcc: case kPumpMotorPowerAcc:
      return Units::KwHrToEnergyFactor(units);
    case kPumpEnergyCost: return Units::DollarsToMonetaryFactor(units);
    default: return 1.0;
  }
}

// The pointers are borrowed from the global junction and pipe lists, so an item must not outlive a
// change to those lists. Pump is not const because reading a power or an efficiency updates the
// pump's curve data.
struct PumpItem {
  std::int16_t Jct = 0;
  const CJctCommon* Common = nullptr;
  CJctPump* Pump = nullptr;
  std::int16_t Pipe1 = 0;
  const CPipe* Pipe = nullptr;
  bool Off = false;          // A: turned off
  bool OffFlowing = false;   // B: turned off with flow through
  bool ClosedByOther = false;  // C: closed by another object
};

// Fills the item step by step and gives up at the first failed check, so after a false return it
// may be half filled and must not be used. The junction's first pipe must exist, because its flow
// and density feed the live values.
bool PumpItemAt(std::int16_t j, PumpItem& item) {
  if (j < 1 || j > GLOBAL::NumJcts || static_cast<std::size_t>(j) >= GLOBAL::JctList.size()) return false;
  item.Jct = j;
  item.Common = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
  if (item.Common->JctType != kPumpJctType) return false;
  item.Pump = item.Common->TypedSlot<CJctPump>(kPumpJctType);
  if (item.Pump == nullptr) return false;
  item.Pipe1 = item.Common->PipeIndex(1);
  if (item.Pipe1 < 1 || item.Pipe1 > GLOBAL::NumPipes) return false;
  item.Pipe = GLOBAL::PipeList[static_cast<std::size_t>(item.Pipe1)].get();
  item.Off = item.Common->SpecialConditionSolver == 1;
  item.OffFlowing = item.Common->SpecialConditionSolver == 2;
  item.ClosedByOther = !item.Common->JctClosedBy.empty();
  return true;
}

// An NPSH value in feet to the units named: the length factor, or the pressure conversion when
// the model has no gravity (net positive suction pressure).
double PumpNPSHDisplay(double feet, double f, const std::string& units, bool convert) {
  // A special value is a marker and not a quantity; scaling it would turn it into an ordinary
  // looking number.
  if (IsSpecial(feet) || !convert) return feet;
  if (Gravity == 0.0f) return Units::ConvertPressure(static_cast<float>(feet), "", units);
  return f * feet;
}

// Holds the arguments of the running call so that the getter can be called again with the same
// ones. List points to the caller's vector and is valid just for the duration of that call.
struct PumpCall {
  std::int16_t Count = 0;
  const std::vector<std::int16_t>* List = nullptr;
  std::int16_t Selector = 0;
  bool Corrected = false;
  bool Convert = false;
  std::int32_t TimeStep = -1;
  bool UseDisplayedStep = false;
};

// The values of another id for the same items as this call (the NPSH margins and the reliability
// factors are built from other ids of the same pumps): the getter called with the same list, object
// selector and step into an array of its own, so that a row of the pump output list reads its own row.
std::vector<double> PumpValuesOfOtherId(const PumpCall& call, std::size_t size, std::int32_t id,
                                        const std::string& units, bool convert) {
  // Calls the getter recursively. This ends because the ids asked for lead downwards: 28 and 37
  // read 10 and 11, 41 reads 38, 39 and 40, and 39 reads 9, which reads no other id. Entries the
  // inner call does not write stay "not applicable".
  std::vector<double> values(size, NotApplicable());
  GetPumpOutputValues(call.Count, *call.List, values, id, units, call.Selector, call.Corrected, convert,
                      call.TimeStep, call.UseDisplayedStep);
  return values;
}

// Computes a value from the present solution. True means that out has been set, possibly to "not
// applicable"; false leaves out alone and marks the two reliability ids that the getter has to
// build itself.
bool LivePumpValue(const PumpItem& p, std::int32_t id, double f, const std::string& units, bool convert,
                   bool corrected, double& out) {
  // Mass flow over density gives the volume flow: 124.8 lbm/s at 62.4 lbm/ft3 is 2 ft3/s before
  // the factor is applied.
  const double m = p.Pipe->OutputFlowPipe;
  const double rho = p.Pipe->rho();
  // For a pump that is off with flow through, or that has a fixed or controlled flow, the rise
  // comes from the junction's stagnation pressure drop with the elevation part removed and the
  // sign turned: a drop of -50 with an elevation change of 2 gives a rise of 52. Other pumps get
  // it from GetPumpHeadRise at the present flow.
  auto pressureRise = [&]() -> double {
    if (p.OffFlowing || p.Pump->IsFixedFlowPump() || p.Pump->IsControlFlowPump()) {
      const double loss = GetJunctionStagPressureDrop(p.Jct);
      // The marker has to be returned before the subtraction and sign change, or the callers could
      // no longer recognise it.
      if (IsSpecial(loss)) return loss;
      return -(loss - GetJctElevationChangePressure(p.Jct));
    }
    return GetPumpHeadRise(p.Jct, m, false, false, -1.0f, false);
  };
  switch (id) {
    // A pump that is off with flow through still reports its flow; only the off and closed states
    // force a zero.
    case kPumpVolFlow: out = p.Off || p.ClosedByOther ? 0.0 : f * m / rho; return true;
    case kPumpMassFlow: out = p.Off || p.ClosedByOther ? 0.0 : f * m; return true;
    case kPumpPressRise: {
      if (p.Off) {
        out = NotApplicable();
        return true;
      }
      const double rise = pressureRise();
      // The factor f is not used here, since the live value goes through ConvertPressure; f scales
      // this parameter when a stored value is shown.
      out = IsSpecial(rise) || !convert ? rise : static_cast<double>(Units::ConvertPressure(static_cast<float>(rise), "", units));
      return true;
    }
    case kPumpHeadRise: {
      if (p.Off) {
        out = NotApplicable();
        return true;
      }
      const double rise = pressureRise();
      // The same pressure rise is turned into a head with the factor for the first pipe and the
      // model's gravity, and f then converts the length.
      out = IsSpecial(rise) ? rise : f * rise * PressureToHeadFactor(p.Pipe1, Gravity);
      return true;
    }
    case kPumpSpeed:
      // The order matters: a stopped pump shows zero speed whatever its type, and only a running
      // pump of another type than 0 shows "not applicable".
      if (p.Off || p.OffFlowing) out = 0.0;
      else if (p.Pump->PumpType() != 0) out = NotApplicable();
      else out = f * GetPumpSpeedRatio(p.Jct);
      return true;
    case kPumpBEP:
    case kPumpPercentBEP: {
      if (p.Off || p.OffFlowing || p.ClosedByOther || p.Pump->PumpType() != 0) {
        out = NotApplicable();
        return true;
      }
      const double bep = p.Pump->GetBEP();
      // A best efficiency flow of zero can be shown as it is, but it cannot be the divisor of the
      // percentage, so only that id rejects it.
      if (IsSpecial(bep) || bep < 0.0 || (id == kPumpPercentBEP && bep == 0.0)) {
        out = NotApplicable();
        return true;
      }
      // With a flow of 0.9 ft3/s and a best efficiency flow of 1.2 ft3/s the fraction is 0.75,
      // which f turns into the units asked for.
      out = id == kPumpBEP ? f * bep : f * (m / rho) / bep;
      return true;
    }
    case kPumpNPSHA: {
      // Being closed by another object does not exclude the available NPSH, although it does
      // exclude the required NPSH below.
      if (!IsVaporPressureAvailable(p.Common->FluidIndex) || p.Off || p.OffFlowing) {
        out = NotApplicable();
        return true;
      }
      out = PumpNPSHDisplay(GetPumpNPSHA(p.Jct), f, units, convert);
      return true;
    }
    case kPumpNPSHR: {
      if (p.Off || p.OffFlowing || p.ClosedByOther) {
        out = NotApplicable();
      } else if (CommonStrings::IsTextSpecified(p.Pump->NominalNPSHUnits)) {
        out = f * p.Pump->NominalNPSHFeet;
      } else if (PUMPMod::PumpHasNPSHRData(p.Jct)) {
        out = PumpNPSHDisplay(GetPumpNPSHR(p.Jct), f, units, convert);
      } else {
        out = NotApplicable();
      }
      return true;
    }
    case kPumpCH:
    case kPumpCQ:
    case kPumpCE:
      // The correction factors have no units and are shown unscaled, and just when the caller
      // asked for viscosity corrections.
      if (!corrected || p.Off || p.OffFlowing || p.ClosedByOther) out = NotApplicable();
      else out = id == kPumpCH ? p.Pump->PumpCH : id == kPumpCQ ? p.Pump->PumpCQ : p.Pump->PumpCE;
      return true;
    // The getter answers steady runs and time step 0 before it comes here, so these totals are
    // read at later steps of a transient run.
    case kPumpVolAcc: out = f * p.Pump->OutputVolFlowAcc; return true;
    case kPumpMassAcc: out = f * p.Pump->OutputMassFlowAcc; return true;
    case kPumpOverallPowerAcc: out = f * p.Pump->OutputOverallPowerAcc; return true;
    case kPumpIdealPowerAcc: out = f * p.Pump->OutputIdealPowerAcc; return true;
    case kPumpShaftPowerAcc: out = f * p.Pump->OutputShaftPowerAcc; return true;
    case kPumpMotorPowerAcc: out = f * p.Pump->OutputMotorPowerAcc; return true;
    case kPumpEnergyCost:
      out = JunctionModel::Host().AnalysisType() != 1 ? NotApplicable() : f * p.Common->GetCostForType(9);
      return true;
    default:
      break;
  }
  if (IsPumpEfficiency(id) || IsPumpPower(id)) {
    // Efficiencies are also withheld when another object closes the pump, whereas powers are still
    // evaluated in that state.
    const bool excluded = IsPumpEfficiency(id) ? p.Off || p.OffFlowing || p.ClosedByOther : p.Off || p.OffFlowing;
    if (excluded) {
      out = NotApplicable();
      return true;
    }
    const float speed = GetPumpSpeedRatio(p.Jct);
    // Brings the curve data to the solved impeller, speed and viscosity corrections before the
    // value is read. It changes the pump object, so the order of these two calls has to stay.
    p.Pump->UpdatePumpCurveData(p.Pump->ImpellerSizeSolver, p.Pump->ImpellerRatioSolver, speed, p.Pump->PumpCH,
                                p.Pump->PumpCQ, p.Pump->PumpCE);
    double value = p.Pump->GetPowerEffValueAt(static_cast<std::int16_t>(id), p.Pipe1, false, false);
    if (!IsSpecial(value)) value *= f;
    // A negative efficiency or power is shown as "not applicable" rather than as a number.
    out = IsSpecial(value) || value < 0.0 ? NotApplicable() : value;
    return true;
  }
  if (IsPumpReliability(id)) {
    if (p.Off || p.OffFlowing || p.ClosedByOther) {
      out = NotApplicable();
      return true;
    }
    switch (id) {
      case kPumpReliabilitySpeed:
        // The factor follows the speed ratio but cannot exceed 1: a ratio of 0.8 gives 0.8 and a
        // ratio of 1.1 gives 1.
        out = f * std::clamp(static_cast<double>(p.Pump->GetSpeedRatio()), 0.0, 1.0);
        return true;
      case kPumpReliabilityDiameter:
        out = f * PUMPMod::GetImpellerReliabilityFactor(p.Pump->GetSpeedRatio(), p.Pump->GetImpellerDiameterRatio());
        return true;
      default:
        return false;  // built by the caller from the other ids
    }
  }
  out = NotApplicable();
  return true;
}

}  // namespace

// Entry i of values belongs to entry i of pumps. The step and the range of rows are settled first,
// then the ids that need other ids collect them, and finally each row takes a derived, live or
// stored value.
void GetPumpOutputValues(std::int16_t count, const std::vector<std::int16_t>& pumps, std::vector<double>& values,
                         std::int32_t paramId, std::string units, std::int16_t selector, bool viscosityCorrections,
                         bool convert, std::int32_t timeStep, bool useDisplayedStep) {
  const OutputFrame::StepChoice step =
      OutputFrame::DecideStep(selector, timeStep, useDisplayedStep, kRequesterOutput);
  // The list counts from 1 and its entry 0 is a filler, so a vector of four entries holds at most
  // three pumps, even if count says five.
  const std::int32_t listCount = std::min<std::int32_t>(count, static_cast<std::int32_t>(pumps.size()) - 1);
  const OutputFrame::Range range = OutputFrame::GetRange(selector, OutputFrame::RowCount(21), listCount);
  if (!IsPumpOutputParam(paramId)) {
    for (std::int32_t i = range.First; i <= range.Last; ++i) OutputFrame::Put(values, i, NotApplicable());
    return;
  }
  const PumpCall call{count, &pumps, selector, viscosityCorrections, convert, timeStep, useDisplayedStep};
  const double f = PumpFactor(paramId, units, convert);
  const bool steady = JunctionModel::Host().AnalysisType() == 1;
  const bool reliabilityOn = JunctionModel::Host().EnableReliabilityFactor();

  // The ids built from other ids read those for every item of the call at once.
  const std::size_t size = static_cast<std::size_t>(std::max<std::int32_t>(range.Last, 1)) + 1;
  const bool margin = paramId == kPumpNPSHMargin || paramId == kPumpNPSHRatio;
  const bool ratio = paramId == kPumpNPSHRatio;
  std::vector<double> available, required, fraction, speedFactor, bepFactor, diameterFactor;
  if (margin) {
    // The ratio has no units of its own, so both parts are read unconverted; the margin is the
    // difference of two converted values. At 30 ft available and 12 ft required the margin is 18
    // ft and the ratio 2.5.
    available = PumpValuesOfOtherId(call, size, kPumpNPSHA, units, ratio ? false : convert);
    required = PumpValuesOfOtherId(call, size, kPumpNPSHR, units, ratio ? false : convert);
  } else if (paramId == kPumpReliabilityBEP && reliabilityOn) {
    // The reliability functions work on fractions, so the inner call asks for decimals whatever
    // units the caller wants; f is applied once, to the final result.
    fraction = PumpValuesOfOtherId(call, size, kPumpPercentBEP, "decimal", true);
  } else if (paramId == kPumpReliabilityTotal && reliabilityOn) {
    speedFactor = PumpValuesOfOtherId(call, size, kPumpReliabilitySpeed, "decimal", true);
    bepFactor = PumpValuesOfOtherId(call, size, kPumpReliabilityBEP, "decimal", true);
    diameterFactor = PumpValuesOfOtherId(call, size, kPumpReliabilityDiameter, "decimal", true);
  }

  for (std::int32_t i = range.First; i <= range.Last; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // At time step 0 nothing has been accumulated yet, hence zero, while a steady run has no
    // totals to show.
    if (IsPumpAccumulated(paramId) && (steady || step.TimeStep == 0)) {
      OutputFrame::Put(values, i, steady ? NotApplicable() : 0.0);
      continue;
    }
    // This test must come before the reliability code below: with the option off, the factor
    // arrays were never filled, and indexing them would read outside their bounds.
    if (IsPumpReliability(paramId) && !reliabilityOn) {
      OutputFrame::Put(values, i, NotApplicable());
      continue;
    }
    if (margin) {
      double value = NotApplicable();
      // If either part is special, or the ratio's divisor is zero, the row keeps "not applicable".
      if (!IsSpecial(available[at]) && !IsSpecial(required[at])) {
        if (!ratio) value = available[at] - required[at];
        else if (required[at] != 0.0) value = available[at] / required[at];
      }
      OutputFrame::Put(values, i, value);
      continue;
    }
    double stored = 0.0;
    // An index of 1 or more names a junction to evaluate live; otherwise the result to show is in
    // stored.
    const std::int16_t j = OutputFrame::ResolveListItem(21, selector, i, pumps, paramId, step, stored);
    PumpItem item;
    if (j >= 1) {
      // A junction that is not a usable pump is skipped, and its row keeps what the caller had put
      // there.
      if (!PumpItemAt(j, item)) continue;
      if (paramId == kPumpReliabilityBEP || paramId == kPumpReliabilityTotal) {
        if (item.Off || item.OffFlowing || item.ClosedByOther) {
          OutputFrame::Put(values, i, NotApplicable());
          continue;
        }
        double value = 0.0;
        if (paramId == kPumpReliabilityBEP) {
          if (IsSpecial(fraction[at])) {
            OutputFrame::Put(values, i, NotApplicable());
            continue;
          }
          // The reliability function takes the flow in gallons per minute, so 1 ft3/s is passed as
          // about 449.
          const double gpm = item.Pipe->OutputFlowPipe / item.Pipe->rho() * Units::CfsToVolFlowFactor("gal/min");
          value = f * PUMPMod::GetBEPReliabilityFactor(fraction[at], gpm);
        } else {
          const double a = speedFactor[at];
          const double b = bepFactor[at];
          const double c = diameterFactor[at];
          // The first special factor, in the order speed, best efficiency point, diameter, becomes
          // the result; otherwise they multiply, as 0.9, 0.8 and 0.95 give 0.684 before f.
          value = IsSpecial(a) ? a : IsSpecial(b) ? b : IsSpecial(c) ? c : f * a * b * c;
        }
        OutputFrame::Put(values, i, value);
        continue;
      }
      double value = 0.0;
      if (LivePumpValue(item, paramId, f, units, convert, viscosityCorrections, value)) {
        OutputFrame::Put(values, i, value);
      }
      continue;
    }
    // Special values, unresolved rows and the unitless correction factors are passed on without
    // scaling.
    if (j < 0 || IsSpecial(stored) || paramId == kPumpCH || paramId == kPumpCQ || paramId == kPumpCE) {
      OutputFrame::Put(values, i, stored);
      continue;
    }
    // A stored value in base units; the head rise and NPSH values as lengths.
    OutputFrame::Put(values, i, f * stored);
  }
}

namespace {

// The pump windows read one pump's value at the last solution as the Output window shows it.
[[maybe_unused]] const bool g_pumpResultReaderInstalled = [] {
  // The single pump goes in entry 1 behind the filler entry 0. The result starts at zero, so zero
  // is returned if the getter skips the junction.
  PumpSuggestion::SetPumpResultReader([](std::int32_t paramId, const std::string& units, std::int16_t jctIndex) {
    const std::vector<std::int16_t> pumps{0, jctIndex};
    std::vector<double> values(2, 0.0);
    GetPumpOutputValues(1, pumps, values, paramId, units, 1, false, true, -1, false);
    return values[1];
  });
  return true;
}();

}  // namespace

}  // namespace SOLVMOD
