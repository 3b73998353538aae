// The head, flow and efficiency factors of pumps that handle viscous fluids or settling slurries.
#include "solver/SOLVMOD.h"

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/CRunHost.h"
#include "solver/PUMPMod.h"

#include <cmath>

namespace SOLVMOD {

namespace {

// Works out the factors PumpCH, PumpCQ and PumpCE and stores them on the pump, where its working
// curve picks them up. ApplyPumpCorrections sends each pump down one of three paths: no
// correction, slurry derating from the fluid's solids, or viscosity correction from flow, head and
// efficiency. The viscosity path starts from the PumpCQ of the previous call, so repeated calls
// build on one another. Leg flows and pipe data are inputs and have to be current first.
constexpr double kCorrectionKgM3ToSG = 0.06242796548856326 / 62.375;

// The fluid a pump handles: its pipe 1's fluid with variable properties, else fluid 1.
CFluid* PumpFluid(const CJctCommon& jct) {
  std::int16_t index = 1;
  if (COMPDATA::SysProps.PropertyVariation == 1) {
    const std::int16_t p = jct.PipeIndex(1);
    if (p >= 1 && p <= GLOBAL::NumPipes) {
      const std::int16_t own = GLOBAL::PipeList[static_cast<std::size_t>(p)]->FluidIndex;
      if (own > 0) index = own;
    }
  }
  return COMPDATA::SysProps.Fluid(index);
}

// Impeller diameter (feet) the slurry derating is based on.
double SlurryImpellerDiameter(const CJctPump& pump) {
  // The sizes are tried in order: the separate derating size, the pump's impeller size, then the
  // configuration's diameter. A diameter of 1.0 ft with a ratio of 0.9 gives 0.9 ft. Without a
  // configuration the result is 0, and the warman branch then skips its size adjustment.
  if (pump.SlurryDerateImpellerLink == 1) return pump.SlurryDerateImpellerSizeSolver;
  if (pump.ImpellerSizeSolver > 0.0f) return pump.ImpellerSizeSolver;
  const CPumpConfiguration* config = pump.PumpConfig(pump.CurrentConfig);
  if (!config) return 0.0;
  if (pump.ImpellerRatioSolver > 0.0f && pump.ImpellerData() < 1000.0f &&
      CommonStrings::IsTextSpecified(config->ImpellerDiaUnits)) {
    return static_cast<double>(config->ImpellerDiaSolver) * pump.ImpellerRatioSolver;
  }
  return config->ImpellerDiaSolver;
}

// Only head and efficiency are derated; PumpCQ stays at 1. The reset comes first so that a pump
// without a fluid does not keep old factors.
void DerateForSlurry(CJctPump& pump, const CFluid* fluid, bool warman) {
  pump.PumpCH = pump.PumpCQ = pump.PumpCE = 1.0f;
  if (!fluid) return;
  const CSolids* solid = fluid->FluidSolid();
  const double ss = fluid->DensitySolids * kCorrectionKgM3ToSG;
  const double sl = fluid->DensityPureFluid * kCorrectionKgM3ToSG;
  const double cw = fluid->SolidMassFraction * 100.0;
  const double cv = fluid->SolidVolFraction * 100.0;
  const double d50 = solid ? solid->d50Meters() * 1000.0 : 0.0;  // mm
  const double d = SlurryImpellerDiameter(pump);
  double ch = 1.0;
  if (warman) {
    if (d50 > 0.0 && sl > 0.0 && ss > 0.0) {
      // With ss 2.65, sl 1.0, cw 30 and d50 0.227 mm, the logarithm is 2.303 and ch is about
      // 0.890. At 0.0227 mm the logarithm is zero and ch stays 1.
      ch = 1.0 - (ss - sl) / sl * 3.85e-4 * (1.0 + 4.0 / ss) * cw * std::log(d50 / 0.0227);
    }
    const double dmm = d / 0.00328084;
    // Scales the head loss by impeller size: 1 ft is 304.8 mm, the multiplier is about 1.24, and a
    // ch of 0.890 becomes about 0.864.
    if (dmm > 0.0) ch = 1.0 - 120.0 / std::pow(dmm, 0.8) * (1.0 - ch);
  } else if (d50 > 0.0) {
    ch = PUMPMod::GetSlurryPumpDerateFactor(ss, cv / 100.0, d, pump.SlurryDeratePercentFines / 100.0, 1000.0 * d50);
  }
  pump.PumpCH = static_cast<float>(ch);
  pump.PumpCE = PUMPMod::GetSlurryPumpEfficiencyFactor(pump.PumpCH, static_cast<float>(cv));
}

}  // namespace

// A jctIndex of 0 or less covers every junction. A negative flow selects the flow of the leg, and
// a speed of 0 or less selects the pump's SpeedSolver.
void ApplyPumpCorrections(bool flowSetOnly, std::int16_t jctIndex, double flow, bool fromNetwork, float speed,
                          bool reportWarnings) {
  const std::int16_t first = jctIndex > 0 ? jctIndex : std::int16_t{1};
  const std::int16_t last = jctIndex > 0 ? jctIndex : GLOBAL::NumJcts;
  for (std::int16_t j = first; j <= last; ++j) {
    if (j < 1 || j > GLOBAL::NumJcts) continue;
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    CJctPump* pump = jct.JctType == 17 ? jct.TypedSlot<CJctPump>(17) : nullptr;
    if (!pump) continue;
    // The pump's own derating is asked first: most pumps have none, and then need no slurry mode.
    if (!pump->ViscosityCorrection && !(pump->SlurryDerateMethod > 0 && WORKMOD::GetSlurryModelMode() == 2)) {
      pump->PumpCH = pump->PumpCQ = pump->PumpCE = 1.0f;
      continue;
    }
    // Pumps skipped here keep their present factors, whereas uncorrected pumps were already set
    // back to 1 above.
    if (flowSetOnly && !pump->IsFixedFlowPump() && !pump->IsControlFlowPump()) continue;

    const CFluid* fluid = PumpFluid(jct);
    const bool warman = pump->SlurryDerateMethod == 2 ||
                        (pump->MaxEfficiencyType == -1 && fluid && fluid->FluidType == 5 && fluid->NumSolidsAdded > 0);
    if (warman || pump->SlurryDerateMethod == 1) {
      DerateForSlurry(*pump, fluid, warman);
      continue;
    }

    // Viscosity correction.
    const std::int16_t pipe1 = jct.PipeIndex(1);
    const CPipe* pipe = pipe1 >= 1 && pipe1 <= GLOBAL::NumPipes ? GLOBAL::PipeList[static_cast<std::size_t>(pipe1)].get()
                                                                : nullptr;
    float density = pipe ? pipe->rho() : 0.0f;
    // The efficiency and where it came from: 0 the curve, 1 the nominal efficiency, 2 assumed.
    double efficiency = 0.8;
    int efficiencySource = 2;
    if (pump->PumpType() != 0) {
      if (pump->NominalEfficiencyDecimal > 0.0f) {
        efficiency = pump->NominalEfficiencyDecimal;
        efficiencySource = 1;
      }
    } else if (const CPumpConfiguration* config = pump->PumpConfig(pump->CurrentConfig);
               config && config->EfficiencyDataExists()) {
      float maxEfficiency = 0.0f;
      pump->UpdateBEP(pump->CurrentConfig, pump->BEP_Flow(), density, maxEfficiency);
      // A maximum that is still zero keeps the assumed 0.8. The curve gives percent, so 75 becomes
      // 0.75.
      if (maxEfficiency > 0.0f) {
        efficiency = maxEfficiency / 100.0;
        efficiencySource = 0;
      }
    }
    const CLegObject* leg = pipe ? Leg(static_cast<std::int16_t>(std::abs(pipe->PipeInWhichLeg))) : nullptr;
    const double massFlow = flow < 0.0 ? (leg ? leg->FlowLeg : 0.0) : flow;
    const double gpm = density > 0.0f ? massFlow / density / kCfsPerGpm : 0.0;
    // Has to be read before the reset below. Dividing by the last PumpCQ turns the viscous flow
    // into the equivalent water flow: 90 gpm at 0.9 gives 100 gpm.
    const float oldFlowFactor = pump->PumpCQ > 0.0f ? pump->PumpCQ : 1.0f;
    const double gpmWater = gpm / oldFlowFactor;
    // GetPumpHeadRise applies the stored factors, so they must be 1 for it to return the
    // uncorrected head below. The reset also leaves a pump without forward leg flow uncorrected.
    pump->PumpCH = pump->PumpCQ = pump->PumpCE = 1.0f;
    const double rpm = pump->RatedPumpSpeedRPM * (speed > 0.0f ? speed : pump->SpeedSolver);
    if (!leg || leg->FlowLeg <= 0.0) continue;

    const float mu = GetPipeApparentViscosity(pipe1);
    const double feetPerPsi = PressureToHeadFactor(pipe1, Gravity);
    float ch = 1.0f, cq = 1.0f, ce = 1.0f;
    double b = 0.0;
    // Here the head is what the system demands of the pump, so the factors are solved from the
    // actual flow. In the other branch the head is read from the curve at the water flow, or at
    // PumpCH_Flow when that is not negative.
    if (fromNetwork || pump->IsFixedFlowPump() || pump->PumpType() == 3 || pump->PumpType() == 4) {
      const double head = -GetRequiredPressureChange(j, true) * feetPerPsi;
      PUMPMod::SolveViscosityCorrectionFactors(gpm, pump->PumpCH_Flow, head, mu, density, rpm, efficiency, ch, cq, ce, b);
    } else {
      const double curveFlow = pump->PumpCH_Flow >= 0.0f ? pump->PumpCH_Flow * density * kCfsPerGpm
                                                          : massFlow / oldFlowFactor;
      const double head = GetPumpHeadRise(j, curveFlow, true, false, speed, false) * feetPerPsi;
      PUMPMod::CalcViscosityCorrectionFactors(gpmWater, pump->PumpCH_Flow, head, mu, density, rpm, efficiency, ch, cq,
                                              ce, b);
    }
    pump->PumpCH = ch;
    pump->PumpCQ = cq;
    pump->PumpCE = ce;
    // AddPumpRisesToLegs calls this for each pump on every pass with warnings off, which keeps
    // cautions from piling up.
    if (!reportWarnings) continue;
    if (b <= 1.0 && efficiencySource == 1) {
      RunHost().AddPumpCaution(
          "Pump Jxxxx has no efficiency curve data. Nominal efficiency was used in viscosity correction calculations.",
          jct.Number());
    } else if (b <= 1.0 && efficiencySource == 2) {
      RunHost().AddPumpCaution("Pump Jxxxx has no efficiency curve or nominal efficiency data. An efficiency of 80% was "
                               "assumed in viscosity correction calculations.",
                               jct.Number());
    }
    if (b >= 40.0) {
      RunHost().AddPumpCaution("Pump Jxxxx properties were outside of the valid range for the viscosity correction "
                               "calculations. Results may be invalid.",
                               jct.Number());
    }
  }
}

}  // namespace SOLVMOD
