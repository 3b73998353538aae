// Pumps in the solution: the pressure rise of a pump on its working curve, added to its leg.
#include "solver/SOLVMOD.h"

#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctJetPump.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/PUMPMod.h"
#include "solver/SOLVMOD_Access.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SOLVMOD {

namespace {

// A pump's rise on its working curve with the curve data brought up to date for its present
// speed, impeller and factors: at each flow the rise is then the curve's value alone. Without a
// pump (a fixed-flow pump, or none) the curve gives no rise.
struct PumpCurveRise {
  CJctPump* pump = nullptr;
  const CJctCommon* jct = nullptr;

  float At(double massFlow, bool allowNegative) const {
    if (!pump) return 0.0f;
    const double flow = massFlow > 0.0 ? massFlow : 0.0;
    float rise = pump->GetPumpDP(flow) * jct->DesignFactor;
    if (rise < 0.0f && !allowNegative) rise = 0.0f;
    return rise;
  }
};

// density, where given, is the pump's density as GetDensity gives it now.
PumpCurveRise CurveRiseOf(const CJctCommon& jct, CJctPump& pump, bool uncorrected, float speed,
                          const double* density = nullptr) {
  if (pump.IsFixedFlowPump()) return {};
  // The pump's own derating is asked first: most pumps have none, and then need no slurry mode.
  const bool corrected =
      pump.ViscosityCorrection || (pump.SlurryDerateMethod != 0 && WORKMOD::GetSlurryModelMode() == 2);
  const bool unity = !corrected || uncorrected;
  const float ch = unity ? 1.0f : pump.PumpCH;
  const float cq = unity ? 1.0f : pump.PumpCQ;
  const float ce = unity ? 1.0f : pump.PumpCE;
  const float working = speed > 0.0f ? speed : pump.SpeedSolver;
  if (density) {
    pump.UpdatePumpCurveData(pump.ImpellerSizeSolver, pump.ImpellerRatioSolver, working, ch, cq, ce, *density);
  } else {
    pump.UpdatePumpCurveData(pump.ImpellerSizeSolver, pump.ImpellerRatioSolver, working, ch, cq, ce);
  }
  return {&pump, &jct};
}

}  // namespace

namespace {

// Where a pump's rise came from: none (no pump, a special condition, or a control that sets no
// pressure), its control's set pressure, or its curve.
enum class RiseSource { kNone, kControl, kCurve };

// The pump of a junction, null when it is none.
CJctPump* PumpAt(const CJctCommon& jct) {
  return jct.JctType == kPump ? jct.TypedSlot<CJctPump>(kPump) : nullptr;
}

// The rise a controlling pump gives: what its set pressure demands of the other side (source
// kControl), none for a control that sets no pressure (source left as it is). Out of line, apart
// from the usual pump on its curve.
[[gnu::noinline, gnu::cold]] float ControlledPumpRise(const CJctCommon& jct, std::int16_t jctIndex,
                                                     CJctPump& pump, RiseSource& source) {
  const bool discharge = pump.IsControlDischargePressurePump();
  if (!discharge && !pump.IsControlSuctionPressurePump()) return 0.0f;
  source = RiseSource::kControl;
  const std::int16_t slot = discharge && jct.NumberOfPipes() >= 2 ? 2 : 1;
  const std::int16_t controlled = jct.PipeIndex(slot);
  const CPipe* pipe = PipeAt(controlled);
  const double parallel = pump.NumberParallelPumps();
  const double dynamic = pipe ? GetDynamicPressure(pipe->OutputFlowPipe / parallel, controlled) : 0.0;
  const double setPressure = pump.PumpControlPressure(dynamic);
  return static_cast<float>(discharge ? setPressure - GetPumpSuctionPressure(jctIndex)
                                      : GetPumpDischargePressure(jctIndex) - setPressure);
}

// GetPumpHeadRise for the junction jct at jctIndex, whose pump is pump (with its density, where
// given, as GetDensity gives it now).
float PumpHeadRise(const CJctCommon& jct, std::int16_t jctIndex, CJctPump* pump, double massFlow,
                   bool curveOnly, bool uncorrected, float speed, bool allowNegative, RiseSource& source,
                   const double* density = nullptr) {
  source = RiseSource::kNone;
  if (!pump) return 0.0f;
  if (jct.SpecialConditionSolver > 0) return 0.0f;
  if (pump->IsPumpControlling() && !curveOnly) return ControlledPumpRise(jct, jctIndex, *pump, source);
  source = RiseSource::kCurve;
  return CurveRiseOf(jct, *pump, uncorrected, speed, density).At(massFlow, allowNegative);
}

// GetPumpHeadRise of the pump at jctIndex, with its density, where given, as GetDensity gives it
// now; no rise for an index with no junction.
[[gnu::always_inline]] inline float PumpHeadRiseAt(std::int16_t jctIndex, double massFlow, bool curveOnly,
                                                   bool uncorrected, float speed, bool allowNegative,
                                                   const double* density) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts) return 0.0f;
  const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
  RiseSource source = RiseSource::kNone;
  return PumpHeadRise(jct, jctIndex, PumpAt(jct), massFlow, curveOnly, uncorrected, speed, allowNegative,
                      source, density);
}

}  // namespace

float GetPumpHeadRise(std::int16_t jctIndex, double massFlow, bool curveOnly, bool uncorrected, float speed,
                      bool allowNegative) {
  return PumpHeadRiseAt(jctIndex, massFlow, curveOnly, uncorrected, speed, allowNegative, nullptr);
}

float GetPumpHeadRiseAtDensity(std::int16_t jctIndex, double massFlow, const double* density) {
  return PumpHeadRiseAt(jctIndex, massFlow, false, false, 0.0f, false, density);
}

float GetPumpHeadRiseAtDensity(const CJctCommon& jct, std::int16_t jctIndex, CJctPump* pump, double massFlow,
                               const double* density) {
  RiseSource source = RiseSource::kNone;
  return PumpHeadRise(jct, jctIndex, pump, massFlow, false, false, 0.0f, false, source, density);
}

float CalcJetPumpPressureRise(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  const CJctJetPump* jet = jct && jct->JctType == kJetPump ? jct->TypedSlot<CJctJetPump>(kJetPump) : nullptr;
  if (!jet || jct->FlowJct == 0.0 || jct->SpecialCondition() != 0) return 0.0f;
  const double p0 = jct->OutputPressureStag;
  const double supply = jet->JetPumpSupplyPressure;
  // The pressure ratios and the largest flow ratio come from the jet pump's data; a ratio of 0
  // or less gives no rise rather than a division by zero.
  if (!(jet->PRatioZeroFlowRatio > 0.0f) || !(jet->PRatioMaxFlowRatio > 0.0f)) return 0.0f;
  const double pZero = p0 + (supply - p0) / jet->PRatioZeroFlowRatio;
  const double pMax = p0 + (supply - p0) / jet->PRatioMaxFlowRatio;
  const CPipe* suction = PipeAt(jct->PipeIndex(1));
  const CLegObject* leg = suction ? Leg(Magnitude(suction->PipeInWhichLeg)) : nullptr;
  const double m = leg ? leg->FlowLeg : 0.0;
  double rise = 0.0;
  if (m < 0.0) {
    rise = pZero - p0;
  } else {
    const double ratio = m / jct->FlowJct;
    if (jet->MaxFlowRatio > 0.0f && ratio <= jet->MaxFlowRatio) {
      const double p = pZero + (pMax - pZero) * ratio / jet->MaxFlowRatio;
      rise = std::max(p, p0) - p0;
    }
  }
  return static_cast<float>(rise * jct->DesignFactor);
}

void AddJetPumpRisesToLegs() {
  const std::int16_t last = ModelHasJunctionType(kJetPump) ? GLOBAL::NumJcts : std::int16_t{0};
  for (std::int16_t j = 1; j <= last; ++j) {
    const CJctCommon& jct = JctRef(j);
    if (jct.JctType != kJetPump) continue;
    const CPipe* discharge = PipeAt(jct.PipeIndex(2));
    if (CLegObject* leg = discharge ? Leg(Magnitude(discharge->PipeInWhichLeg)) : nullptr) {
      leg->JetPumpDPArray += CalcJetPumpPressureRise(j);
    }
  }
}

namespace {

// The pumps and jet pumps of the model and the legs their rises go into, gathered once per leg
// build. Only those legs ever hold a rise: the rises are added at a pump's own leg
// and at the leg of a jet pump's discharge pipe, and a rebuilt leg starts without any.
struct PumpLegList {
  std::uint32_t generation = 0;
  std::int16_t jcts = -1;
  std::int16_t legs = -1;
  std::vector<std::int16_t> pumps;       // junction indices, in index order
  std::vector<std::int16_t> jetPumps;    // junction indices, in index order
  std::vector<std::int16_t> pumpLegs;    // the pumps' own legs, each once
  std::vector<std::int16_t> risingLegs;  // those and the jet pumps' discharge legs, each once

  // The test inline, the gathering out of line.
  [[gnu::always_inline]] PumpLegList& Current() {
    if (generation == LegBuildGeneration && jcts == GLOBAL::NumJcts && legs == NumLegs) return *this;
    return Gather();
  }

  [[gnu::noinline]] PumpLegList& Gather() {
    pumps.clear();
    jetPumps.clear();
    pumpLegs.clear();
    risingLegs.clear();
    auto addOnce = [](std::vector<std::int16_t>& list, std::int16_t l) {
      if (Leg(l) && std::find(list.begin(), list.end(), l) == list.end()) list.push_back(l);
    };
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const CJctCommon& jct = JctRef(j);
      if (jct.JctType == kPump) {
        pumps.push_back(j);
        addOnce(pumpLegs, jct.JctInWhichLeg);
        addOnce(risingLegs, jct.JctInWhichLeg);
      } else if (jct.JctType == kJetPump) {
        jetPumps.push_back(j);
        const CPipe* discharge = PipeAt(jct.PipeIndex(2));
        if (discharge) addOnce(risingLegs, Magnitude(discharge->PipeInWhichLeg));
      }
    }
    generation = LegBuildGeneration;
    jcts = GLOBAL::NumJcts;
    legs = NumLegs;
    return *this;
  }
};

// At namespace scope, set up before the program starts: every pass over the pumps takes the list
// without asking whether it is made yet.
constinit PumpLegList g_pumpLegs;
PumpLegList& PumpLegs() { return g_pumpLegs; }

}  // namespace

void AddPumpRisesToLegs() {
  // As for every pump and every leg, over the ones concerned: the corrections of each pump, the
  // rises cleared, then added in junction order.
  PumpLegList& list = PumpLegs().Current();
  for (const std::int16_t j : list.pumps) ApplyPumpCorrections(false, j, -1.0, false, 0.0f, false);
  for (const std::int16_t l : list.risingLegs) {
    CLegObject& leg = *Leg(l);
    leg.ClearPumpPressures();
  }
  for (const std::int16_t j : list.pumps) {
    const CJctCommon& jct = JctRef(j);
    // The pump is found once for the tests and the rise.
    CJctPump* pump = PumpAt(jct);
    if (PUMPMod::GetPumpControlState(j) >= 4 || (pump && IsFlowSetPump(jct, *pump))) continue;
    CLegObject* leg = Leg(jct.JctInWhichLeg);
    if (!leg) continue;
    RiseSource source = RiseSource::kNone;
    leg->PumpDPArray += PumpHeadRise(jct, j, pump, leg->FlowLeg, false, false, 0.0f, false, source);
  }
  for (const std::int16_t j : list.jetPumps) {
    const CPipe* discharge = PipeAt(JctRef(j).PipeIndex(2));
    if (CLegObject* leg = discharge ? Leg(Magnitude(discharge->PipeInWhichLeg)) : nullptr) {
      leg->JetPumpDPArray += CalcJetPumpPressureRise(j);
    }
  }
}

const std::vector<std::int16_t>& PumpJunctions() { return PumpLegs().Current().pumps; }

bool EveryPumpInALegOfItsOwn() {
  const PumpLegList& list = PumpLegs().Current();
  return list.pumpLegs.size() == list.pumps.size();
}

}  // namespace SOLVMOD
