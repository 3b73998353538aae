// Pump curves: head, NPSHR, efficiency and power of one configuration in the pump's units, the
// best-efficiency point, and the working curves in solver units (affinity laws for speed and
// impeller, correction factors, pumps in parallel and in series, impellers interpolated).
#include <algorithm>
#include <bit>
#include <cmath>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/SameBytes.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPump.h"

namespace {

// Multiplied by a density in lbm/ft3, this gives psi per foot of head: 62.3 / 144 is about 0.4326,
// in line with the default factor below.
constexpr double kPsiPerFtPerDensity = 0.0002158399718807119 * 32.17404;  // 1/144
constexpr double kDefaultDensity = 62.3;
constexpr double kDefaultHtoP = 0.43;
constexpr double kCloseRatio = 0.99999;

// Gives null for a blank key without asking the manager. Callers test the pointer, and the set-up
// of the working curves copies the set rather than holding on to it.
CRawDataSet* FindSet(const std::string& key) {
  if (!CommonStrings::IsTextSpecified(key)) return nullptr;
  CRawDataManager& manager = COMPDATA::RawDataManager();
  return manager.RawDataSet(manager.GetDataSetIndex(key));
}

// Sums the constants in ascending powers, so constants 100, 0 and -0.01 at x = 10 give 100 + 0 - 1
// = 99. The member pointer picks the curve and whether its constants are in the pump's units or
// the solver's. A count of 0 gives 0.
double Polynomial(double x, std::int16_t count, float (CPumpConfiguration::*constant)(std::int16_t) const,
                  const CPumpConfiguration& c) {
  double sum = 0.0;
  double power = 1.0;
  for (std::int16_t i = 0; i < count; ++i) {
    sum += static_cast<double>((c.*constant)(i)) * power;
    power *= x;
  }
  return sum;
}

bool Close(double a, double b) { return CommonNumbers::AreValuesClose(a, b, kCloseRatio); }

// Gives the factor to feet, not the diameter itself. A configuration without diameter units counts
// as being in feet already, hence the factor 1.
float DiaFeet(const CPumpConfiguration& c) {
  return CommonStrings::IsTextSpecified(c.ImpellerDiaUnits) ? Units::LengthToFeetFactor(c.ImpellerDiaUnits) : 1.0f;
}

}  // namespace

// ---- curves of one configuration in the pump's units -------------------------------------------

float CJctPump::CalcHeadRise(std::int16_t config, float flow, float density, float gravityRatio) const {
  const CPumpConfiguration* c = PumpConfig(config);
  if (c == nullptr) return 0.0f;
  double value = 0.0;
  // The fit type picks the source: 1 sums the fitted constants, 2 interpolates in the data set.
  // Any other type, or a set with fewer than two points, leaves the value at 0.
  if (c->CurveFitType == 1) {
    value = Polynomial(flow, c->NumCurveFitConsts, &CPumpConfiguration::CurveFitConstant, *c);
  } else if (c->CurveFitType == 2) {
    CRawDataSet* set = FindSet(c->RawDataFileName);
    if (set != nullptr && set->NumDataPoints() >= 2) value = set->GetInterpolatedValue(flow, 1, true, false);
  }
  // A curve entered as pressure is turned into feet of head. At density 62.3 and gravity ratio 1
  // the divisor is 0.43264, so 43.264 psid becomes 100 ft. A curve entered as head is returned
  // unconverted, in the pump's own unit.
  if (PressureType == 1) {
    const double divisor = static_cast<double>(density) * gravityRatio * kPsiPerFtPerDensity;
    // Zero density or zero gravity ratio would divide by zero; the head is then given as 0.
    if (divisor == 0.0) return 0.0f;
    value = Units::ConvertPressure(static_cast<float>(value), PressureUnits, "psid") / divisor;
  }
  return static_cast<float>(value);
}

float CJctPump::CalcNPSHR(std::int16_t config, float flow, float density, float gravityRatio) const {
  const CPumpConfiguration* c = PumpConfig(config);
  if (c == nullptr) return 0.0f;
  double value = 0.0;
  // NPSHR has its own fit type and constants but shares the head curve's data set, where it is Y
  // group 2. It is also entered in the head curve's pressure type and units, so the conversion
  // below is the same.
  if (c->NPSHCurveFitType == 1) {
    value = Polynomial(flow, c->NumNPSHCurveFitConsts, &CPumpConfiguration::NPSHCurveFitConstant, *c);
  } else if (c->NPSHCurveFitType == 2) {
    CRawDataSet* set = FindSet(c->RawDataFileName);
    if (set != nullptr && set->NumDataPoints() >= 2) value = set->GetInterpolatedValue(flow, 2, true, false);
  }
  if (PressureType == 1) {
    const double divisor = static_cast<double>(density) * gravityRatio * kPsiPerFtPerDensity;
    if (divisor == 0.0) return 0.0f;
    value = Units::ConvertPressure(static_cast<float>(value), PressureUnits, "psid") / divisor;
  }
  return static_cast<float>(value);
}

float CJctPump::CalcPower(std::int16_t config, float flow, float /*density*/) const {
  const CPumpConfiguration* c = PumpConfig(config);
  if (c == nullptr) return 0.0f;
  double value = 0.0;
  // The efficiency curve's fields serve for power too: CalcEfficiency calls this when PowerType is
  // not 0, and the result is in PowerUnits. PowerType is not tested here, so the caller must know
  // what the curve holds.
  if (c->EffCurveFitType == 1) {
    value = Polynomial(flow, c->NumEffCurveFitConsts, &CPumpConfiguration::EffCurveFitConstant, *c);
  } else if (c->EffCurveFitType == 2) {
    CRawDataSet* set = FindSet(c->RawDataFileName);
    if (set != nullptr && set->NumDataPoints() >= 2) value = set->GetInterpolatedValue(flow, 3, true, false);
  }
  // A fitted curve can dip below zero outside its data; such power is cut to 0, which
  // CalcEfficiency then answers with an efficiency of 0.
  return value < 0.0 ? 0.0f : static_cast<float>(value);
}

float CJctPump::CalcEfficiency(std::int16_t config, float flow, float density) const {
  const CPumpConfiguration* c = PumpConfig(config);
  if (c == nullptr) return 0.0f;
  // With no efficiency data the pump counts as ideal. UpdateBEP relies on this constant 100 to
  // skip its search.
  if (!c->EfficiencyDataExists()) return 100.0f;
  double eff = 0.0;
  if (PowerType == 0) {
    double value = 0.0;
    if (c->EffCurveFitType == 1) {
      value = Polynomial(flow, c->NumEffCurveFitConsts, &CPumpConfiguration::EffCurveFitConstant, *c);
    } else if (c->EffCurveFitType == 2) {
      CRawDataSet* set = FindSet(c->RawDataFileName);
      if (set != nullptr && set->NumDataPoints() > 1) value = set->GetInterpolatedValue(flow, 3, true, false);
    }
    // The result is in percent whatever the unit entered: a factor of 0.01 turns 75 into 75, and a
    // factor of 1 turns 0.75 into 75.
    eff = value * Units::PercentToDecimalFactor(PowerUnits) * 100.0;
  } else {
    // Power is taken to ft-lbf/s, so that it can be set against head in feet times mass flow in
    // lbm/s. For 100 ft, 10 lbm/s and a power of 1250 ft-lbf/s the efficiency is 100 * 1000 / 1250
    // = 80 %.
    const double power = CalcPower(config, flow, density) * static_cast<double>(Units::PowerToBtuPerSecFactor(PowerUnits)) /
                         kFtLbfToBtu;
    double head = CalcHeadRise(config, flow, density, 1.0f);
    // CalcHeadRise already gives feet for a pressure curve; only a curve entered as head still
    // needs its unit converted.
    if (PressureType == 0) head *= Units::LengthToFeetFactor(PressureUnits);
    // Volume flow needs the density to become mass flow. A mass flow is converted directly, so
    // density then matters only to the head of a pressure curve.
    const double mass = FlowType == 0 ? flow * static_cast<double>(Units::VolFlowToCfsFactor(FlowUnits)) * density
                                      : flow * static_cast<double>(Units::MassFlowToLbmPerSecFactor(FlowUnits));
    eff = power > 0.0 ? 100.0 * head * mass / power : 0.0;
  }
  return static_cast<float>(std::clamp(eff, 0.0, 100.0));
}

// Looks for the best-efficiency flow in a fixed order: the user's own value, the peak of a percent
// data set, then a stepped search. maxEfficiency is written only where a flow is settled, so the
// caller's value stands after the early returns that find no configuration or no usable set.
void CJctPump::UpdateBEP(std::int16_t config, float maxFlow, float& density, float& maxEfficiency) {
  bepFlow_ = 0.0f;
  // A negative density asks for the pump's own density, which is handed back to the caller through
  // the reference.
  if (density < 0.0f) density = static_cast<float>(GetDensity());
  CPumpConfiguration* c = PumpConfig(config);
  if (c == nullptr) return;
  // The units text, not the number, tells that the user entered a best-efficiency flow. BEPCalc is
  // left alone here, since nothing was calculated.
  if (CommonStrings::IsTextSpecified(c->BEPUserUnits)) {
    bepFlow_ = c->BEPUser;
    maxEfficiency = CalcEfficiency(config, bepFlow_, density);
    return;
  }
  // Only a set holding efficiency can be asked for its maximum directly. In a set holding power
  // the largest value is not the best efficiency, so that case goes on to the search.
  if (PowerType == 0 && c->EffCurveFitType == 2) {
    CRawDataSet* set = FindSet(c->RawDataFileName);
    if (set != nullptr && set->NumDataPoints() > 1) {
      bepFlow_ = set->GetIndependentAtMaxValue(3);
      c->BEPCalc = bepFlow_;
      maxEfficiency = CalcEfficiency(config, bepFlow_, density);
    }
    return;
  }
  // Without efficiency data the efficiency is 100 % at every flow, so flow 0 stays the best and
  // the search's range, the head curve's root or the data set's last flow, is not needed.
  const bool effData = c->EfficiencyDataExists();
  if (effData && c->EffCurveFitType == 1) {
    // A maxFlow of 0 asks for the range to be worked out from the flow at which the fitted head
    // falls to zero: constants 100, 0 and -0.01 give 100.
    if (maxFlow == 0.0f) {
      // The head curve's constants, in a buffer every call fills afresh.
      thread_local std::vector<float> head;
      head.resize(static_cast<std::size_t>(std::max<std::int16_t>(c->NumCurveFitConsts, 0)));
      for (std::size_t i = 0; i < head.size(); ++i) head[i] = c->CurveFitConstant(static_cast<std::int16_t>(i));
      maxFlow = head.empty() ? 0.0f : CommonNumbers::FindPolynomialRoot(head, c->NumCurveFitConsts, 0);
      // A head curve without a positive root gives no range; the graph's upper limit is taken
      // instead, or 50 where that is not set.
      if (maxFlow <= 0.0f) maxFlow = c->MaxGraphX > 0.0f ? c->MaxGraphX : 50.0f;
    }
  } else if (effData) {
    CRawDataSet* set = FindSet(c->RawDataFileName);
    // For a data set the last point's flow replaces whatever range the caller passed, which keeps
    // the search within the tabulated flows. Points are numbered from 1, so the count is also the
    // last index.
    if (set != nullptr && set->NumDataPoints() > 1) maxFlow = set->XValue(set->NumDataPoints());
  }
  // Runout can only shorten the range; a runout flow of 0 or one beyond the range changes nothing.
  if (c->RunoutFlow > 0.0f && c->RunoutFlow < maxFlow) maxFlow = c->RunoutFlow;
  // A search over 10 000 steps up to maxFlow; with no positive range only flow 0 is looked at.
  const double step = maxFlow > 0.0f && effData ? 0.0001 * maxFlow : 0.0;
  // Without efficiency data CalcEfficiency gives 100 % for the configuration, at flow 0 as at any.
  float best = effData ? CalcEfficiency(config, 0.0f, density) : 100.0f;
  float bestFlow = 0.0f;
  if (step > 0.0) {
    // An efficiency curve in percent is CalcEfficiency's first road, its unit and data set looked
    // up once for the search rather than at every step.
    const bool percentCurve = PowerType == 0;
    const float toPercent = percentCurve ? Units::PercentToDecimalFactor(PowerUnits) : 0.0f;
    CRawDataSet* set = percentCurve && c->EffCurveFitType == 2 ? FindSet(c->RawDataFileName) : nullptr;
    auto efficiency = [&](float flow) {
      // For a power curve the efficiency also depends on head and mass flow at each step, so the
      // full calculation is needed.
      if (!percentCurve) return CalcEfficiency(config, flow, density);
      double value = 0.0;
      if (c->EffCurveFitType == 1) {
        value = Polynomial(flow, c->NumEffCurveFitConsts, &CPumpConfiguration::EffCurveFitConstant, *c);
      } else if (set != nullptr && set->NumDataPoints() > 1) {
        value = set->GetInterpolatedValue(flow, 3, true, false);
      }
      return static_cast<float>(std::clamp(value * toPercent * 100.0, 0.0, 100.0));
    };
    for (int k = 1; k <= 10000; ++k) {
      // Multiplying by k rather than adding up steps keeps rounding from piling up: a maxFlow of
      // 500 gives steps of 0.05 and ends at 500.
      const float flow = static_cast<float>(k * step);
      const float eff = efficiency(flow);
      // The strict comparison keeps the lowest flow among equal efficiencies, so a curve clamped
      // flat at 100 % gives the start of the flat part.
      if (eff > best) {
        best = eff;
        bestFlow = flow;
      }
    }
  }
  bepFlow_ = bestFlow;
  maxEfficiency = best;
  c->BEPCalc = bepFlow_;
}

// ---- density and head-to-pressure factor ---------------------------------------------------------

namespace {

// Whether the pipe index is one of the host's pipes; the host's count is asked for pipe 1 and above
// only, as the reads below asked for it.
bool PipeListed(std::int16_t pipe, const CJctHost& host) { return pipe >= 1 && pipe <= host.NumPipes(); }

// The pump's density as read at its junction jct (none without one) from the junction's first
// pipe, the system's fluid for a junction without pipes, or the default; listed is PipeListed's
// answer for the pipe.
double DensityAt(const CJctCommon* jct, std::int16_t pipe, bool listed, const CJctHost& host) {
  if (jct == nullptr) return kDefaultDensity;
  // Pipe 0 is not a listed pipe, so a system density that is not positive falls through to the
  // default on the next line.
  if (pipe == 0 && host.SystemDensity() > 0.0f) return host.SystemDensity();
  if (!listed) return kDefaultDensity;
  const float rho = host.PipeDensity(pipe);
  // A pipe whose density is not yet positive gives way to the junction's own fluid density.
  return rho > 0.0f ? rho : jct->FluidDensity();
}

// The head-to-pressure factor as read there; rho is DensityAt's density, read only for a junction
// without pipes.
double HtoPAt(const CJctCommon* jct, std::int16_t pipe, bool listed, const CJctHost& host, double rho) {
  if (jct == nullptr) return kDefaultHtoP;
  // The square of 1/12 is 1/144, turning lbm/ft3 into psi per foot: 62.3 gives about 0.4326 at
  // gravity ratio 1.
  const double square = 0.08333333 * 0.08333333;
  if (pipe == 0) return rho * host.GravityRatio() * square;
  if (!listed) return kDefaultHtoP;
  const float h = host.PipeHToP(pipe);
  if (h > 0.0f) return h;
  const double value = jct->FluidDensity() * square * host.GravityRatio();
  // Callers divide by this factor, so a zero made from a zero density or gravity ratio is replaced
  // by the default.
  return value == 0.0 ? kDefaultHtoP : value;
}

}  // namespace

// The junction the density and factor are read at, none for a pump not placed at one.
const CJctCommon* CJctPump::DensityJct() const {
  const CJctCommon* jct = ParentJct();
  return ParentJctIndex <= 0 ? nullptr : jct;
}

double CJctPump::GetDensity() const {
  const CJctCommon* jct = DensityJct();
  const std::int16_t pipe = jct ? jct->PipeIndex(1) : std::int16_t{0};
  const CJctHost& host = JunctionModel::Host();
  return DensityAt(jct, pipe, PipeListed(pipe, host), host);
}

double CJctPump::GetHtoP() const {
  const CJctCommon* jct = DensityJct();
  const std::int16_t pipe = jct ? jct->PipeIndex(1) : std::int16_t{0};
  const CJctHost& host = JunctionModel::Host();
  const bool listed = PipeListed(pipe, host);
  // The density is worked out only for a junction without pipes, the one case in which HtoPAt
  // reads it; otherwise 0 fills the argument.
  return HtoPAt(jct, pipe, listed, host, jct && pipe == 0 ? DensityAt(jct, pipe, listed, host) : 0.0);
}

void CJctPump::GetDensityAndHtoP(double& rho, double& h) const {
  const CJctCommon* jct = DensityJct();
  const std::int16_t pipe = jct ? jct->PipeIndex(1) : std::int16_t{0};
  const CJctHost& host = JunctionModel::Host();
  // The host's pipe count is asked once for both: between the two reads only the host's density
  // of the pipe and the junction's fluid density are read, and reading them changes no pipe list.
  const bool listed = PipeListed(pipe, host);
  rho = DensityAt(jct, pipe, listed, host);
  h = HtoPAt(jct, pipe, listed, host, rho);
}

// ---- ratios for the reliability factor -------------------------------------------------------------

float CJctPump::GetSpeedRatio() const {
  // With the reliability factor switched off the ratio is 0, which is distinct from the 1 given
  // when there is nothing to compare.
  if (!JunctionModel::Host().EnableReliabilityFactor()) return 0.0f;
  if (numConfigs_ <= 1) return 1.0f;
  const CPumpConfiguration* current = PumpConfig(CurrentConfig);
  float largest = 0.0f;
  // The current speed is rated against the fastest configuration: 1450 rpm beside one of 2900 rpm
  // gives 0.5.
  for (std::int16_t i = 1; i <= numConfigs_; ++i) largest = std::max(largest, PumpConfig(i)->RPM);
  if (largest <= 0.0f || current == nullptr) return 1.0f;
  return current->RPM / largest;
}

// Tells where the current diameter lies between the smallest and the largest, not its share of the
// largest: 11 among 10 to 12 gives (11 - 10) / (12 - 10) = 0.5. Diameters are compared in feet, as
// the configurations may use different units.
float CJctPump::GetImpellerDiameterRatio() const {
  if (!JunctionModel::Host().EnableReliabilityFactor()) return 0.0f;
  if (numConfigs_ <= 1) return 1.0f;
  auto feet = [](const CPumpConfiguration& c) {
    return CommonStrings::IsTextSpecified(c.ImpellerDiaUnits) ? c.ImpellerDia * Units::LengthToFeetFactor(c.ImpellerDiaUnits)
                                                             : c.ImpellerDia;
  };
  float dmin = 1.0e10f;
  float dmax = 0.0f;
  for (std::int16_t i = 1; i <= numConfigs_; ++i) {
    const float d = feet(*PumpConfig(i));
    // A special value stands for no entered diameter and must not become the smallest.
    if (!COMMON::IsSpecialValue(d)) dmin = std::min(dmin, d);
    dmax = std::max(dmax, d);
  }
  // Equal diameters would make the divisor below zero; the pump is then taken to be at its full
  // size.
  if (dmax <= 0.0f || dmax == dmin) return 1.0f;
  const CPumpConfiguration* current = PumpConfig(CurrentConfig);
  float d = current != nullptr ? feet(*current) : 0.0f;
  // Variation type 1 trims the diameter by a ratio, while type 2 replaces it with the solver's
  // size. The result is not clamped, so a size outside the configurations' range gives a ratio
  // below 0 or above 1.
  if (impellerVariationType_ == 1) d *= ImpellerRatioSolver;
  if (impellerVariationType_ == 2) d = ImpellerSizeSolver;
  return (d - dmin) / (dmax - dmin);
}

// ---- working curves --------------------------------------------------------------------------------

const CPumpConfiguration* CJctPump::AdjustedConfigAtSpeed(std::int16_t k) const {
  // Impellers are counted from 1, in the ascending order of diameter made by SetupSolverCurves;
  // the vector behind them starts at 0.
  if (k < 1 || k > NumImpellersAtRPM()) return nullptr;
  return impellers_[static_cast<std::size_t>(k - 1)].adjusted.get();
}

const CRawDataSet* CJctPump::AdjustedDataSetAtSpeed(std::int16_t k) const {
  if (k < 1 || k > NumImpellersAtRPM()) return nullptr;
  // Also null for an impeller with a fitted curve, or one whose data set was not found when it was
  // set up.
  return impellers_[static_cast<std::size_t>(k - 1)].adjustedSet.get();
}

std::int16_t CJctPump::ImpellerConfigIndex(std::int16_t k) const {
  if (k < 1 || k > NumImpellersAtRPM()) return 0;
  return impellers_[static_cast<std::size_t>(k - 1)].configIndex;
}

// Copies the adjusted head constants into a flat vector that the pressure rise is summed from. It
// must follow each change to the adjusted configuration: otherwise the head would still come from
// the old curve while NPSHR and efficiency came from the new one.
void CJctPump::HoldHeadConstants(WorkingImpeller& w) {
  const CPumpConfiguration& a = *w.adjusted;
  w.head.resize(static_cast<std::size_t>(std::max<std::int16_t>(a.NumCurveFitConsts, 0)));
  for (std::size_t i = 0; i < w.head.size(); ++i) w.head[i] = a.CurveFitConstantSolver(static_cast<std::int16_t>(i));
}

// Converts the source's constants to solver units only when something the key records has changed:
// the types, the units, the density or the head-to-pressure factor. Returns true when it converted
// anew, which tells SetupSolverCurves that curves made from the old constants no longer stand.
bool CJctPump::HoldSourceConstants(WorkingImpeller& w, double density, double headToPressure) const {
  SolverUnitsKey& key = w.sourceUnits;
  // Comparing bits is stricter than comparing numbers: 0 and -0 differ, while a NaN matches its
  // own bits and does not force a conversion at each call.
  const std::uint64_t rho = std::bit_cast<std::uint64_t>(density);
  const std::uint64_t h = std::bit_cast<std::uint64_t>(headToPressure);
  if (key.held && key.pressureType == PressureType && key.flowType == FlowType && key.powerType == PowerType &&
      key.rho == rho && key.h == h && CommonBytes::SameText(key.pressureUnits, PressureUnits) &&
      CommonBytes::SameText(key.flowUnits, FlowUnits) && CommonBytes::SameText(key.powerUnits, PowerUnits)) {
    return false;
  }
  w.source->SetupSolverConstants(*this, density, headToPressure);
  key.held = true;
  key.pressureType = PressureType;
  key.flowType = FlowType;
  key.powerType = PowerType;
  key.pressureUnits = PressureUnits;
  key.flowUnits = FlowUnits;
  key.powerUnits = PowerUnits;
  key.rho = rho;
  key.h = h;
  return true;
}

CJctPump::CurveInputs CJctPump::CurveInputsNow(double rho) const {
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  return {bits(ImpellerSizeSolver), bits(ImpellerRatioSolver), bits(SpeedSolver), bits(PumpCH),
          bits(PumpCQ),             bits(PumpCE),              std::bit_cast<std::uint64_t>(rho)};
}

// Tells whether the impellers at hand still match the listed configurations in number, order and
// entries. A data set curve on either side means no: the copied points are not compared here, so
// those impellers are built again.
bool CJctPump::WorkingImpellersHold(const std::vector<std::int16_t>& list) const {
  if (impellers_.size() != list.size()) return false;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const WorkingImpeller& w = impellers_[k];
    const CPumpConfiguration* config = PumpConfig(list[k]);
    if (w.configIndex != list[k] || config == nullptr || config->CurveFitType == 2 || w.source->CurveFitType == 2 ||
        !w.source->SameEntriesAs(*config)) {
      return false;
    }
  }
  return true;
}

void CJctPump::SetupSolverCurves(double rho, double h) {
  const CPumpConfiguration* current = PumpConfig(CurrentConfig);
  // Only pump type 0 works from curves. For the other types, or without a current configuration,
  // the impellers are dropped, and WorkingValue and PowerCurveValue then give 0.
  if (pumpType_ != 0 || current == nullptr) {
    impellers_.clear();
    return;
  }
  // The current configuration first, then the others at its speed; equal diameters keep that order
  // (an insertion by diameter, each after those not larger).
  std::vector<std::int16_t>& list = configOrder_;
  list.assign(1, CurrentConfig);
  if (impellerVariationType_ == 2) {
    // Speeds are compared as text, so two configurations belong together when their speeds read
    // the same, even if the stored floats differ in the last bits.
    const std::string rpm = CommonNumbers::NumberToText(current->RPM);
    for (std::int16_t i = 1; i <= numConfigs_; ++i) {
      if (i != CurrentConfig && CommonNumbers::NumberToText(PumpConfig(i)->RPM) == rpm) list.push_back(i);
    }
  }
  // WorkingValue and PowerCurveValue search the list as ascending, with the smallest impeller
  // first and the largest last. With the current at 11 and others at 12, 10 and 11, the order
  // becomes 10, current 11, other 11, 12.
  for (std::size_t k = 1; k < list.size(); ++k) {
    const std::int16_t index = list[k];
    const float dia = PumpConfig(index)->ImpellerDia;
    std::size_t at = k;
    for (; at > 0 && dia < PumpConfig(list[at - 1])->ImpellerDia; --at) list[at] = list[at - 1];
    list[at] = index;
  }
  if (WorkingImpellersHold(list)) {
    // The copies stand; the adjusted curves start again from them, as new copies would, unless
    // they are still those the last set-up made from them for the same inputs.
    bool sourcesKept = true;
    // The call stands before the && on purpose: with sourcesKept first, a single change would
    // short-circuit the rest and leave later impellers with constants in the old units or density.
    for (WorkingImpeller& w : impellers_) sourcesKept = !HoldSourceConstants(w, rho, h) && sourcesKept;
    if (sourcesKept && curvesAsSetUp_ && setUpInputs_ == CurveInputsNow(rho)) return;
    // The adjusted curves are refreshed from the sources, because AdjustCurveFitsForPumpData
    // returns without writing for a zero speed or ratio and would leave the former adjustment in
    // place.
    for (WorkingImpeller& w : impellers_) {
      *w.adjusted = *w.source;
      HoldHeadConstants(w);
    }
  } else {
    impellers_.clear();
    for (std::int16_t index : list) {
      const CPumpConfiguration& config = *PumpConfig(index);
      WorkingImpeller w;
      w.configIndex = index;
      w.source = std::make_unique<CPumpConfiguration>(config);
      HoldSourceConstants(w, rho, h);
      // The diameter in feet must be set before the adjusted copy is made: the interpolation
      // between impellers reads it from that copy, and the impeller ratio reads it from the
      // source.
      w.source->ImpellerDiaSolver = CommonStrings::IsTextSpecified(config.ImpellerDiaUnits)
                                        ? config.ImpellerDia * Units::LengthToFeetFactor(config.ImpellerDiaUnits)
                                        : config.ImpellerDia;
      w.adjusted = std::make_unique<CPumpConfiguration>(*w.source);
      HoldHeadConstants(w);
      // Source and adjusted points are separate copies, so each adjustment starts from the
      // unscaled points. If the set is not found both stay null, and ImpellerValue gives 0 for
      // this impeller.
      if (config.CurveFitType == 2) {
        if (const CRawDataSet* set = FindSet(config.RawDataFileName)) {
          w.sourceSet = std::make_unique<CRawDataSet>();
          w.sourceSet->CopyMeFrom(*set);
          w.sourceSet->SetupArraysInSolverUnits();
          w.adjustedSet = std::make_unique<CRawDataSet>();
          w.adjustedSet->CopyMeFrom(*set);
          w.adjustedSet->SetupArraysInSolverUnits();
        }
      }
      impellers_.push_back(std::move(w));
    }
  }
  // Clearing the flag forces the update below to run, although its inputs may equal those of the
  // last call; the curves under them have just been replaced.
  haveLast_ = false;
  UpdatePumpCurveData(ImpellerSizeSolver, ImpellerRatioSolver, SpeedSolver, PumpCH, PumpCQ, PumpCE, rho);
  // The update clears curvesAsSetUp_ and sets haveLast_ only when it runs to its end. Reading
  // haveLast_ afterwards therefore marks the curves as set up only if they were really adjusted,
  // and not when the pump has no junction.
  curvesAsSetUp_ = haveLast_;
  setUpInputs_ = CurveInputsNow(rho);
}

// Compares exactly, with no tolerance. A NaN input is equal to nothing, so it fails here and goes
// on to the fuller tests.
bool CJctPump::CurvesUpToDateFor(float impellerSize, float impellerRatio, float speed, float CH, float CQ,
                                 float CE, double rho) const {
  return haveLast_ && impellerSize == LastImpellerSize && impellerRatio == LastImpellerRatio &&
         speed == LastSpeed && CH == LastCH && CQ == LastCQ && CE == LastCE && rho == LastRho;
}

void CJctPump::UpdatePumpCurveData(float impellerSize, float impellerRatio, float speed, float CH, float CQ, float CE) {
  UpdatePumpCurveData(impellerSize, impellerRatio, speed, CH, CQ, CE, GetDensity());
}

void CJctPump::UpdatePumpCurveData(float impellerSize, float impellerRatio, float speed, float CH, float CQ, float CE,
                                   double rho) {
  // Unchanged inputs (the solver's usual call) keep the curves without the closeness tests. Such a
  // call leaves everything as it is, as one for a pump without its junction or configuration
  // does, so it is told before they are looked up, and before the frame of the work it saves.
  if (CurvesUpToDateFor(impellerSize, impellerRatio, speed, CH, CQ, CE, rho)) return;
  UpdatePumpCurveDataAnew(impellerSize, impellerRatio, speed, CH, CQ, CE, rho);
}

[[gnu::noinline]] void CJctPump::UpdatePumpCurveDataAnew(float impellerSize, float impellerRatio, float speed,
                                                         float CH, float CQ, float CE, double rho) {
  if (ParentJctIndex <= 0 || ParentJct() == nullptr) return;
  if (pumpType_ == 0 && PumpConfig(CurrentConfig) == nullptr) return;
  // Nearly equal inputs keep the curves, and the Last values stay as they were. Small changes over
  // many calls are thus measured from the inputs the curves were made for, and cannot creep past
  // the tolerance unseen.
  if (haveLast_ && Close(impellerSize, LastImpellerSize) && Close(impellerRatio, LastImpellerRatio) &&
      Close(speed, LastSpeed) && Close(CH, LastCH) && Close(CQ, LastCQ) && Close(CE, LastCE) && Close(rho, LastRho)) {
    return;
  }
  curvesAsSetUp_ = false;
  if (pumpType_ == 0) {
    // The factor is read at most once per update, and only if a fitted curve needs its constants
    // converted again.
    double h = 0.0;
    bool hRead = false;
    for (WorkingImpeller& w : impellers_) {
      const CPumpConfiguration& src = *w.source;
      const bool npsh = src.NPSHDataExists();
      const bool eff = src.EfficiencyDataExists();
      // Without a positive exponent NPSHR follows the square of the speed, as head does.
      if (npsh) lastNPSHExponent_ = src.NPSHAffinityExponent > 0.0f ? src.NPSHAffinityExponent : 2.0f;
      const float e = lastNPSHExponent_;
      // The ratio of working to source diameter is 1 for an impeller that does not vary. For a
      // size variation each impeller has its own: a size of 0.9 ft gives 0.9 on a 1.0 ft impeller
      // and 1.125 on one of 0.8 ft.
      float r = 1.0f;
      if (impellerVariationType_ == 1) r = impellerRatio > 0.0f ? impellerRatio : ImpellerRatio();
      if (impellerVariationType_ == 2) {
        // Without a solver size the entered size, in feet like the configuration's diameter.
        const float size = impellerSize > 0.0f ? impellerSize : ImpellerSize() * DiaFeet(src);
        r = src.ImpellerDiaSolver != 0.0f ? size / src.ImpellerDiaSolver : 0.0f;
      }
      if (src.CurveFitType == 2) {
        if (w.sourceSet && w.adjustedSet) AdjustRawDataForPumpData(*w.sourceSet, *w.adjustedSet, npsh, eff, speed, r, CH, CQ, CE, e);
      } else {
        // Density enters the solver-unit constants, so they must be brought up to date before the
        // affinity laws are applied to them.
        if (!haveLast_ || !Close(rho, LastRho)) {
          if (!hRead) h = GetHtoP();
          hRead = true;
          HoldSourceConstants(w, rho, h);
        }
        // Each adjustment goes from source to adjusted, not from the previous adjusted curve, so
        // repeated speed changes do not multiply up.
        AdjustCurveFitsForPumpData(*w.source, *w.adjusted, npsh, eff, speed, r, CH, CQ, CE, e);
        HoldHeadConstants(w);
      }
    }
  }
  // The inputs are recorded only after the curves are made; the early returns above leave the
  // record as it was, so it still describes the curves at hand.
  LastImpellerSize = impellerSize;
  LastImpellerRatio = impellerRatio;
  LastSpeed = speed;
  LastCH = CH;
  LastCQ = CQ;
  LastCE = CE;
  LastRho = rho;
  haveLast_ = true;
}

void CJctPump::AdjustCurveFitsForPumpData(const CPumpConfiguration& source, CPumpConfiguration& adjusted, bool adjustNPSH,
                                          bool adjustEff, float s, float r, float CH, float CQ, float CE, float e) const {
  // A zero here would lead to a division by zero or a negative power of zero, so the adjusted
  // curves are left as they stand.
  if (s == 0.0f || r == 0.0f || CQ == 0.0f) return;
  const double sr = static_cast<double>(s) * r;
  for (std::int16_t i = 0; i < source.NumCurveFitConsts; ++i) {
    // Affinity gives H(q) = CH * sr^2 * H0(q / (sr * CQ)), so the constant of q^i takes the factor
    // CH * sr^(2-i) / CQ^i. At sr = 0.9 with CH and CQ at 1, a shutoff head of 100 becomes 81,
    // while the constant of q^2 does not change.
    adjusted.SetCurveFitConstantSolver(
        i, static_cast<float>(source.CurveFitConstantSolver(i) * static_cast<double>(CH) * std::pow(sr, 2 - i) / std::pow(CQ, i)));
  }
  // A fractional exponent of a negative speed has no value: the NPSHR curve is then left.
  if (adjustNPSH && (sr > 0.0 || std::floor(e) == e)) {
    for (std::int16_t i = 0; i < source.NumNPSHCurveFitConsts; ++i) {
      // The same shift in flow as for head, with the exponent e in place of 2 and without the head
      // correction CH.
      adjusted.SetNPSHCurveFitConstantSolver(
          i, static_cast<float>(source.NPSHCurveFitConstantSolver(i) * std::pow(sr, e - i) / std::pow(CQ, i)));
    }
  }
  if (adjustEff) {
    for (std::int16_t i = 0; i < source.NumEffCurveFitConsts; ++i) {
      const double c = source.EffCurveFitConstantSolver(i);
      // Efficiency moves along the flow axis and is scaled by CE alone. Power also grows with the
      // cube of the speed: at sr = 0.5 and corrections of 1 a constant term of 80 becomes 80 *
      // 0.125 = 10.
      const double value = PowerType == 0 ? c * std::pow(sr, -i) * CE / std::pow(CQ, i)
                                          : c * CH * CQ / CE * std::pow(sr, 3 - i) / std::pow(CQ, i);
      adjusted.SetEffCurveFitConstantSolver(i, static_cast<float>(value));
    }
  }
}

void CJctPump::AdjustRawDataForPumpData(const CRawDataSet& source, CRawDataSet& adjusted, bool npshExists, bool effExists,
                                        float s, float r, float CH, float CQ, float CE, float e) const {
  if (ParentJctIndex <= 0) return;
  const double rho = GetDensity();
  const double h = GetHtoP();
  const std::int16_t slurryMode = JunctionModel::Host().SlurryModelMode();
  // The corrections reach the data points only under a slurry derating or a viscosity correction;
  // otherwise CH, CQ and CE are left out and only the affinity laws act.
  const bool correction = (slurryMode == 2 && SlurryDerateMethod > 0) || ViscosityCorrection;
  const double sr = static_cast<double>(s) * r;
  for (std::int16_t i = 1; i <= source.NumDataPoints(); ++i) {
    double x = source.XValueSolverUnits(i);
    // The working curves run on mass flow, so a volume flow is multiplied by the density.
    if (FlowType == 0) x *= rho;
    const float y1 = source.YValueSolverUnits(i, 1);
    double d = 1.0, fQ = 1.0, fH = 1.0;
    if (correction) {
      x *= sr * CQ;
      d = CE;
      fQ = CQ;
      fH = CH;
    } else {
      x *= sr;
    }
    // A point without a usable value is skipped, so the adjusted set keeps the value copied at
    // set-up for it.
    if (CRawDataSet::IsUsable(y1)) {
      // A head curve is turned into pressure here: 100 ft with a factor of 0.43 and sr = 0.9 gives
      // 100 * 0.43 * 0.81 = 34.83.
      const double y = y1 * (PressureType == 0 ? h : 1.0) * sr * sr * fH;
      adjusted.AdjustXYSolver(i, static_cast<float>(x), static_cast<float>(y), 1);
    }
    if (npshExists && source.NumYGroups() >= 2 && (sr > 0.0 || std::floor(e) == e)) {
      const float y2 = source.YValueSolverUnits(i, 2);
      if (CRawDataSet::IsUsable(y2)) {
        double y = y2;
        // NPSHR goes the other way from the rise above: it is kept as head, so a value entered as
        // pressure is divided by the factor.
        if (PressureType == 1 && h > 0.0) y /= h;
        y *= std::pow(sr, e);
        adjusted.AdjustXYSolver(i, static_cast<float>(x), static_cast<float>(y), 2);
      }
    }
    if (effExists && source.NumYGroups() >= 3) {
      // A slurry derating of this type replaces CE by its own value, for the efficiency group
      // only.
      if (slurryMode == 2 && SlurryDerateMethod > 0 && SlurryEffDeratingType == 1) d = SlurryEffDeratingValue;
      const float y3 = source.YValueSolverUnits(i, 3);
      if (CRawDataSet::IsUsable(y3)) {
        // Efficiency is multiplied by the derating, whereas power is divided by it, since a less
        // efficient pump draws more. At sr = 0.8 with corrections of 1, a power of 10 becomes
        // 5.12. A derating of 0 gives 0 power.
        const double y = PowerType == 0 ? y3 * d : (d != 0.0 ? y3 * sr * sr * sr * fH * fQ / d : 0.0);
        adjusted.AdjustXYSolver(i, static_cast<float>(x), static_cast<float>(y), 3);
      }
    }
  }
}

namespace {
// The sum of the n constants at c against the powers of q, as Polynomial sums them.
[[gnu::always_inline]] inline double PowerSum(const float* c, std::size_t n, double q) {
  double sum = 0.0;
  double power = 1.0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += static_cast<double>(c[i]) * power;
    power *= q;
  }
  return sum;
}

// The head curve from an impeller's held constants. A curve through three points has three: that
// count is summed by a run of known length.
inline float HeadCurveValue(const std::vector<float>& head, double q) {
  if (head.size() == 3) return static_cast<float>(PowerSum(head.data(), 3, q));
  return static_cast<float>(PowerSum(head.data(), head.size(), q));
}
}  // namespace

// Evaluates one impeller's adjusted curve at the flow of one pump: curve 0 is head, 1 is NPSHR and
// the last is efficiency or power. k counts from 1 and is not checked, so the caller must keep it
// within the list.
float CJctPump::ImpellerValue(std::int16_t k, int curve, double q, bool divideByCQ) {
  const WorkingImpeller& w = impellers_[static_cast<std::size_t>(k - 1)];
  const CPumpConfiguration& a = *w.adjusted;
  if (w.source->CurveFitType == 1) {
    switch (curve) {
      case 0: return HeadCurveValue(w.head, q);
      case 1: return static_cast<float>(Polynomial(q, a.NumNPSHCurveFitConsts, &CPumpConfiguration::NPSHCurveFitConstantSolver, a));
      default: return static_cast<float>(Polynomial(q, a.NumEffCurveFitConsts, &CPumpConfiguration::EffCurveFitConstantSolver, a));
    }
  }
  if (!w.adjustedSet) return 0.0f;
  double x = q;
  if (divideByCQ) x = PumpCQ != 0.0f ? q / PumpCQ : 0.0;
  std::int16_t hint = 0;
  bool extrapolated = false;
  // The data set numbers its Y groups from 1, one above the curve number.
  const float value = w.adjustedSet->GetInterpolatedValueSolverUnits(static_cast<float>(x), static_cast<std::int16_t>(curve + 1),
                                                                     true, hint, extrapolated);
  return CRawDataSet::IsUsable(value) ? value : 0.0f;
}

// Picks or interpolates the curve value for the solver's impeller size. Sizes outside the range
// take the nearest end impeller's own curve, which has already been scaled to the size by
// affinity, so nothing is extrapolated between impellers.
float CJctPump::WorkingValue(int curve, double q, bool meanBetween, bool case1AlsoForRatio) {
  const std::int16_t n = NumImpellersAtRPM();
  if (n == 0) return 0.0f;
  auto d = [this](std::int16_t k) { return impellers_[static_cast<std::size_t>(k - 1)].adjusted->ImpellerDiaSolver; };
  const float D = ImpellerSizeSolver;
  const bool dataSetAlwaysByCQ = curve != 0;
  if (d(1) >= D || impellerVariationType_ == 0 || (case1AlsoForRatio && impellerVariationType_ == 1)) {
    return ImpellerValue(1, curve, q, dataSetAlwaysByCQ);
  }
  if (D >= d(n)) return ImpellerValue(n, curve, q, true);
  // Finds the first impeller not smaller than D: with diameters 0.8, 0.9 and 1.0 and D = 0.95, k
  // ends at 3. The tests above ensure that dlo < D <= dhi, so the gap used below is not zero.
  std::int16_t k = 2;
  while (k < n && d(k) < D) ++k;
  const float ylo = ImpellerValue(static_cast<std::int16_t>(k - 1), curve, q, true);
  const float yhi = ImpellerValue(k, curve, q, true);
  if (meanBetween) return CommonNumbers::Average(ylo, yhi);
  const float dlo = d(static_cast<std::int16_t>(k - 1));
  const float dhi = d(k);
  // The curve passes through both impellers and reaches their mean a quarter of the way up.
  // Between 0.8 ft with 60 and 1.0 ft with 100, the middle point is 80 at 0.85 ft.
  return CommonNumbers::QuadraticInterpolate3(D, dlo, dlo + 0.25f * (dhi - dlo), dhi, ylo, CommonNumbers::Average(ylo, yhi), yhi);
}

float CJctPump::GetPumpDP(double flow) {
  // Parallel pumps share the flow and each adds the same rise, so the curve is read at one pump's
  // share. Pumps in series carry the same flow and their rises add up, hence the multiplication at
  // the end.
  const double q = flow / NumberParallelPumps();
  if (pumpType_ == 3 || pumpType_ == 4) {
    return static_cast<float>(PressureRiseSolver / NumberSeriesPumps() * PumpCH * NumberSeriesPumps());
  }
  if (pumpType_ != 0) return 0.0f;
  // The first impeller's fitted head curve where WorkingValue would take it (the usual pump) is
  // summed here, without its general steps.
  if (!impellers_.empty()) {
    // This test must stay in step with the first case of WorkingValue; otherwise the same pump
    // would give different heads by the two roads.
    const WorkingImpeller& w = impellers_.front();
    if (w.source->CurveFitType == 1 &&
        (impellerVariationType_ == 0 || w.adjusted->ImpellerDiaSolver >= ImpellerSizeSolver)) {
      return HeadCurveValue(w.head, q) * static_cast<float>(NumberSeriesPumps());
    }
  }
  return WorkingValue(0, q, false, false) * static_cast<float>(NumberSeriesPumps());
}

float CJctPump::GetPumpNPSH(double flow) {
  const double q = flow / NumberParallelPumps();
  if (pumpType_ != 0) {
    return NominalNPSHFeet > static_cast<float>(COMMON::GetSpecialValue(0, true)) ? NominalNPSHFeet : 0.0f;
  }
  // NPSHR is that of a single pump, so the number in series is not applied. For a ratio variation
  // the first impeller is used directly, as its curve already carries the ratio.
  return WorkingValue(1, q, false, true);
}

float CJctPump::GetPumpEfficiency(double flow) {
  const double q = flow / NumberParallelPumps();
  // The efficiency is a decimal here, unlike the percent of CalcEfficiency, and 1 stands for a
  // pump with no efficiency given.
  if (pumpType_ != 0) return NominalEfficiencyDecimal > 0.0f ? NominalEfficiencyDecimal * PumpCE : 1.0f;
  if (PowerType == 1) {
    if (impellers_.empty() || !impellers_.front().source->EfficiencyDataExists() || flow <= 0.0) return 1.0f;
    const double h = GetHtoP();
    // Rise divided by the factor is head in feet; times mass flow and kFtLbfToBtu it is the
    // fluid's power. Both this and the power below are totals for the whole group of pumps, so
    // their ratio is a plain efficiency.
    const double fluid = h != 0.0 ? GetPumpDP(flow) / h * flow * kFtLbfToBtu : 0.0;
    // GetPumpPower calls back for the efficiency only when PowerType is 0, and this call is made
    // only when it is 1. That split keeps the two methods from calling each other without end.
    const double power = GetPumpPower(flow);
    return power != 0.0 ? static_cast<float>(fluid / power) : 1.0f;
  }
  // Between two impellers efficiency is the plain mean of both, wherever the size lies in the gap.
  return WorkingValue(2, q, true, true);
}

// Gives the power of one pump at its own flow m. It follows the impeller search of WorkingValue,
// but a fitted curve is summed and returned in double when no interpolation is needed.
double CJctPump::PowerCurveValue(double m) {
  const std::int16_t n = NumImpellersAtRPM();
  if (n == 0) return 0.0;
  auto value = [this, m](std::int16_t k, bool byCQ) -> double {
    const WorkingImpeller& w = impellers_[static_cast<std::size_t>(k - 1)];
    if (w.source->CurveFitType != 2) {
      return Polynomial(m, w.adjusted->NumEffCurveFitConsts, &CPumpConfiguration::EffCurveFitConstantSolver, *w.adjusted);
    }
    return ImpellerValue(k, 2, m, byCQ);
  };
  auto d = [this](std::int16_t k) { return impellers_[static_cast<std::size_t>(k - 1)].adjusted->ImpellerDiaSolver; };
  const float D = ImpellerSizeSolver;
  if (impellerVariationType_ != 2 || D <= d(1)) return value(1, false);
  if (D >= d(n)) return value(n, true);
  std::int16_t k = 2;
  while (k < n && d(k) < D) ++k;
  const auto lo = static_cast<float>(value(static_cast<std::int16_t>(k - 1), true));
  const auto hi = static_cast<float>(value(k, true));
  const float dlo = d(static_cast<std::int16_t>(k - 1));
  const float dhi = d(k);
  // The mean lies an eighth of the way up the gap, not the quarter used in WorkingValue: between
  // 0.8 and 1.0 ft it is placed at 0.825 ft.
  return CommonNumbers::QuadraticInterpolate3(D, dlo, dlo + 0.125f * (dhi - dlo), dhi, lo, CommonNumbers::Average(lo, hi), hi);
}

double CJctPump::GetPumpPower(double flow) {
  const double parallel = NumberParallelPumps();
  const double series = NumberSeriesPumps();
  // The work below is for one pump at its share of the flow; the last line scales it to the group.
  const double m = flow / parallel;
  const double h = GetHtoP();
  // Ideal power of one pump from the head per pump.
  auto ideal = [&](double rise) { return h != 0.0 ? rise / h / series * m * kFtLbfToBtu : 0.0; };
  double P = 0.0;
  if (pumpType_ == 3 || pumpType_ == 4 || pumpType_ == 1 || pumpType_ == 2) {
    const double I = ideal(pumpType_ >= 3 ? PressureRiseSolver : GetPumpDP(flow));
    // Without a nominal efficiency or with a CE of 0 the ideal power is taken as it is, which also
    // avoids dividing by zero.
    P = NominalEfficiencyDecimal > 0.0f && PumpCE != 0.0f ? I / NominalEfficiencyDecimal / PumpCE : I;
  } else if (PowerType != 0) {
    P = PowerCurveValue(m);
  } else if (!impellers_.empty() && impellers_.front().adjusted->EfficiencyDataExists() && flow > 0.0) {
    const double I = ideal(GetPumpDP(flow));
    const double eff = GetPumpEfficiency(flow);
    P = eff != 0.0 ? I / eff : I;
  }
  // A power of 10 per pump with two in parallel and three in series gives 10 * 3 * 2 = 60.
  return P * series * parallel;
}
