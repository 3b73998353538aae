// Pump values the pump does not keep as results: suction heads available and required, runout
// flow, and whether pumps are corrected for viscosity or slurry or run at a fixed flow.
#include "output/values/SOLVMOD_Results.h"

#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctPump.h"
#include "output/values/ResultsAccess.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"

#include <cmath>

namespace SOLVMOD {

namespace {

// Derives pump figures from the solved junction, its first connected pipe and the pump's own data,
// and answers yes-or-no questions about the pumps of the model. The lookup here yields null for a
// missing junction or one that is not a pump, and the per-pump functions turn that into a neutral
// answer instead of failing. Nothing is cached, so results follow the current solution, and the
// required suction head refreshes the pump's curve data on the way.
CJctPump* PumpResultsPump(std::int16_t jctIndex) {
  CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct || jct->JctType != ResultsAccess::kPump) return nullptr;
  return jct->TypedSlot<CJctPump>(ResultsAccess::kPump);
}

}  // namespace

float GetPumpNPSHA(std::int16_t jctIndex) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  const CJctPump* pump = PumpResultsPump(jctIndex);
  if (!jct || !pump) return 0.0f;
  const std::int16_t suction = jct->PipeIndexSigned(1);
  // The sign of the index serves only to pick the pipe end at the pump, so it is removed for the
  // lookup.
  const CPipe* pipe = ResultsAccess::PipeOf(std::abs(suction));
  if (!pipe) return 0.0f;
  const double vapor = pipe->vp(ResultsAccess::EndAtJct(suction));
  double head = (jct->OutputPressureStag - vapor) * PressureToHeadFactor(pipe->PipeIndex, Gravity);
  // Moves the head from the junction elevation to the pump's reference: with the junction at 12 ft
  // and the reference at 10 ft, 2 ft are added.
  if (jct->SecondElevationUsed) head += jct->JctElevation(1) - pump->NPSHRefElevationFt;
  return static_cast<float>(head);
}

float GetPumpNPSHR(std::int16_t jctIndex) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  CJctPump* pump = PumpResultsPump(jctIndex);
  if (!jct || !pump) return 0.0f;
  const CPipe* pipe = ResultsAccess::PipeOf(jct->PipeIndex(1));
  const double flow = pipe ? pipe->OutputFlowPipe : 0.0;
  const float speed = GetPumpSpeedRatio(jctIndex);
  // The curve data must be brought to the solved impeller and speed before GetPumpNPSH reads it.
  // This changes the pump object, hence the non-const pointer.
  pump->UpdatePumpCurveData(pump->ImpellerSizeSolver, pump->ImpellerRatioSolver, speed, pump->PumpCH, pump->PumpCQ,
                            pump->PumpCE);
  return pump->GetPumpNPSH(flow);
}

float GetPumpRunoutFlow(std::int16_t jctIndex, float speedRatio) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  const CJctPump* pump = PumpResultsPump(jctIndex);
  // 1e30 stands for "no limit", so a caller testing runout < flow does not trigger for a pump
  // without runout data.
  if (!jct || !pump) return 1e30f;
  const CPumpConfiguration* config = pump->PumpConfig(pump->CurrentConfig);
  if (!config || !CommonStrings::IsTextSpecified(config->RunoutFlowUnits)) return 1e30f;
  // A ratio below -1000 asks for the solved speed; other values are used as given, which lets a
  // caller test one stored step.
  const double speed = speedRatio < -1000.0f ? GetPumpSpeedRatio(jctIndex) : speedRatio;
  double flow = 0.0;
  if (config->RunoutFlowType != 0) {
    flow = speed * config->RunoutFlow * Units::MassFlowToLbmPerSecFactor(config->RunoutFlowUnits);
  } else {
    const CPipe* pipe = ResultsAccess::PipeOf(jct->PipeIndex(1));
    const double density = pipe ? pipe->rho() : 0.0;
    // A volumetric limit needs the density to become a mass flow comparable with pipe flows;
    // without a first pipe the density, and so the limit, is 0.
    flow = speed * config->RunoutFlow * density * Units::VolFlowToCfsFactor(config->RunoutFlowUnits);
  }
  return static_cast<float>(flow * pump->ImpellerRatio());
}

bool FindNextViscosityCorrectedPump(std::int16_t jctIndex) {
  // A positive index checks that junction alone (7 gives the range 7 to 7), while zero or less
  // scans them all. The wider loop counter cannot wrap when last is the largest 16-bit value.
  const std::int16_t first = jctIndex > 0 ? jctIndex : std::int16_t{1};
  const std::int16_t last = jctIndex > 0 ? jctIndex : GLOBAL::NumJcts;
  for (std::int32_t j = first; j <= last; ++j) {
    const CJctPump* pump = PumpResultsPump(static_cast<std::int16_t>(j));
    if (!pump) continue;
    if (pump->ViscosityCorrection) return true;
    if (pump->SlurryDerateMethod > 0 && WORKMOD::GetSlurryModelMode() == 2) return true;
  }
  return false;
}

bool AnyFixedFlowPump() {
  const std::vector<CJctCommon*>& pumps = GLOBAL::JctTypeLists[ResultsAccess::kPump];
  const std::int16_t count = COMPDATA::JctTypeCounts[ResultsAccess::kPump];
  // Slot 0 of the list is unused. The size test also ends the loop if the count exceeds what the
  // list holds.
  for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < pumps.size(); ++i) {
    const CJctCommon* jct = pumps[static_cast<std::size_t>(i)];
    const CJctPump* pump = jct ? jct->TypedSlot<CJctPump>(ResultsAccess::kPump) : nullptr;
    if (pump && pump->IsFixedFlowPump()) return true;
  }
  return false;
}

void ReapplyPumpCorrections() {
  // All pumps, at the flows and speeds of the solution, with their cautions to the warnings.
  ApplyPumpCorrections(false, 0, -1.0, false, -1.0f, true);
}

}  // namespace SOLVMOD
