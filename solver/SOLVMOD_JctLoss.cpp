// Junction loss factors: the K of a junction for the flow through one of its pipes, by junction
// type, flow direction and pipe end, and the resistance that follows from it.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctLossComp.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/CJctVenturi.h"
#include "model/pipes/CPipe.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace SOLVMOD {

namespace {


// "Pressure Differential Units"
constexpr std::int16_t kPressureDifferenceFamily = 11;

constexpr double kLossConstant = 0.5 * kFeetPerInch * kFeetPerInch / kGravityConstant;


float Row(std::size_t row, std::int16_t jctIndex) {
  const std::vector<float>& data = JctLossData[row];
  return static_cast<std::size_t>(jctIndex) < data.size() ? data[static_cast<std::size_t>(jctIndex)] : 0.0f;
}

float PipeEnd(const std::vector<float>& values, std::int16_t pipeIndex) {
  return static_cast<std::size_t>(pipeIndex) < values.size() ? values[static_cast<std::size_t>(pipeIndex)] : 0.0f;
}

// The multiplier of the non-Newtonian correction for junction K factors.
float Multiplier(std::int16_t pipeIndex, std::int16_t kind, std::int32_t timeStep) {
  return GetNonNewtonianLossMultiplier(pipeIndex, kind, timeStep);
}

struct LossModel {
  std::int16_t lossType = 1;
  std::int16_t flowType = 0;
  std::int16_t curveFitType = 1;  // 2: the resistance curve is the junction's X-Y data set
  double lossMultiplier = 1.0;
};

void TakeValveModel(const CJctLossValve& valve, LossModel& model) {
  model.lossType = valve.LossType;
  model.flowType = valve.FlowType;
  model.curveFitType = valve.CurveFitType;
  model.lossMultiplier = valve.LossMultiplierValue();
}

void TakeComponentModel(const CJctCommon& jct, const CJctLossComp& component, LossModel& model) {
  model.lossType = component.LossType();
  model.curveFitType = component.CurveFitType;
  model.lossMultiplier = component.LossMultiplierValue();
  // The flow a loss curve is drawn against, by the component's own setting.
  auto flowTypeOf = [&](const auto* type) {
    if (type) model.flowType = type->FlowType;
  };
  switch (jct.JctType) {
    case kOrifice: flowTypeOf(jct.TypedSlot<CJctOrifice>(kOrifice)); break;
    case kVenturi: flowTypeOf(jct.TypedSlot<CJctVenturi>(kVenturi)); break;
    case kScreen: flowTypeOf(jct.TypedSlot<CJctScreen>(kScreen)); break;
    case kHeatExchanger: flowTypeOf(jct.TypedSlot<CJctHeatExch>(kHeatExchanger)); break;
    case kGeneralComponent: flowTypeOf(jct.TypedSlot<CJctGenComp>(kGeneralComponent)); break;
    default: break;
  }
}

// In line where it is asked: most callers use one or two of the model's entries, and the reads
// of the others are then left out.
[[gnu::always_inline]] inline LossModel LossModelOf(const CJctCommon& jct) {
  LossModel model;
  const CJctType* slot = jct.SpecificJunctionType();
  // The valves and components that have a loss model, as their type codes make them: an object of
  // the code's own class is told by its type information's address, in line.
  const CJctLossValve* ownValve = nullptr;
  const CJctLossComp* ownComponent = nullptr;
  switch (jct.JctType) {
    case kValve: ownValve = CJctCommon::AsOwnClass<CJctValve>(slot); break;
    case kCheckValve: ownValve = CJctCommon::AsOwnClass<CJctCheckValve>(slot); break;
    case kReliefValve: ownValve = CJctCommon::AsOwnClass<CJctReliefValve>(slot); break;
    case kOrifice: ownComponent = CJctCommon::AsOwnClass<CJctOrifice>(slot); break;
    case kVenturi: ownComponent = CJctCommon::AsOwnClass<CJctVenturi>(slot); break;
    case kScreen: ownComponent = CJctCommon::AsOwnClass<CJctScreen>(slot); break;
    case kHeatExchanger: ownComponent = CJctCommon::AsOwnClass<CJctHeatExch>(slot); break;
    case kGeneralComponent: ownComponent = CJctCommon::AsOwnClass<CJctGenComp>(slot); break;
    default: break;
  }
  if (ownValve) {
    TakeValveModel(*ownValve, model);
    return model;
  }
  if (ownComponent) {
    TakeComponentModel(jct, *ownComponent, model);
    return model;
  }
  if (const auto* valve = dynamic_cast<const CJctLossValve*>(slot)) {
    TakeValveModel(*valve, model);
  } else if (const auto* component = dynamic_cast<const CJctLossComp*>(slot)) {
    TakeComponentModel(jct, *component, model);
  }
  return model;
}

// The loss factor of a tube-bundle heat exchanger on the reference pipe's velocity: the friction
// of one tube at its share of the flow plus the tube fittings, over all passes, plus 1.5 for the
// entry into and exit from the bundle.
double TubeBundleK(std::int16_t jctIndex, double massFlow, std::int16_t refPipe) {
  CJctCommon* jct = JctAt(jctIndex);
  CJctHeatExch* hex = jct && jct->JctType == kHeatExchanger ? jct->TypedSlot<CJctHeatExch>(kHeatExchanger) : nullptr;
  const CPipe* pipe = PipeAt(refPipe);
  if (!hex || !pipe || !hex->HexTubeObj() || GLOBAL::PipeList.empty()) return 0.0;
  if (hex->TotalNumTubes <= 0 || hex->NumPasses <= 0) return 0.0;
  // Tubes in one pass that carry flow.
  double n = static_cast<double>(hex->TotalNumTubes) / hex->NumPasses;
  if (hex->PctBlockedTubes > 0.0f) n *= (100.0 - hex->PctBlockedTubes) / 100.0;
  if (n <= 0.0) return 0.0;
  const double tubeFlow = std::fabs(massFlow) / n;
  CPipe& tube = *hex->HexTubeObj();
  const double tubeArea = tube.Area(3);
  const double tubeID = tube.IDFeet(3);
  if (tubeArea <= 0.0 || tubeID <= 0.0) return 0.0;
  // The tube carries the junction's fluid: its viscosity for the Reynolds number and its density
  // for the friction models that need one.
  tube.mu = GetJctViscosity(jctIndex, refPipe);
  tube.Setrho(static_cast<float>(GetJctDensity(jctIndex, refPipe)));
  // The friction routines work on list slots; the tube stands in slot 0 while they run.
  std::swap(GLOBAL::PipeList[0], hex->HexTubeOwner());
  const double f = GetPipeFrictionFactor(0, tubeFlow, 0, -1.0f);
  std::swap(GLOBAL::PipeList[0], hex->HexTubeOwner());
  const double kTube = f * tube.LengthTotalFeet() / tubeID + hex->AdditionalLossFactor;
  const double areaRatio = pipe->Area(3) / tubeArea;
  return kTube * areaRatio * areaRatio * hex->NumPasses / (n * n) + 1.5;
}

}  // namespace

float EvalJctKCurve(std::int16_t jctIndex, double x) {
  double k = Row(0, jctIndex) + Row(1, jctIndex) * x + Row(2, jctIndex) * x * x;
  if (x != 0.0) k += Row(3, jctIndex) * std::pow(x, static_cast<double>(Row(4, jctIndex)));
  return static_cast<float>(k);
}

float EvalJctDeltaPPolynomial(std::int16_t jctIndex, double x) {
  double sum = 0.0;
  for (std::size_t i = 5; i-- > 0;) sum = sum * x + Row(i, jctIndex);
  return static_cast<float>(sum);
}

float GetJctLossCurveVariable(std::int16_t jctIndex, std::int16_t pipeIndex, std::int16_t flowType, double massFlow,
                              double area) {
  const double m = std::fabs(massFlow);
  const double rho = GetJctDensity(jctIndex, pipeIndex);
  switch (flowType) {
    case 0: return rho > 0.0 ? static_cast<float>(m / rho) : 0.0f;
    case 1: return static_cast<float>(m);
    case 2: return rho > 0.0 && area > 0.0 ? static_cast<float>(m / (rho * area)) : 0.0f;
    case 3: {
      const CPipe* pipe = PipeAt(pipeIndex);
      return pipe && pipe->mu > 0.0f ? static_cast<float>(m / pipe->mu * std::sqrt(3.1415927 * area / 4.0)) : 0.0f;
    }
    default: return 0.0f;
  }
}

bool JctLossModelFollowsFlowSign(std::int16_t jctIndex) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts) return false;
  const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
  switch (jct.JctType) {
    case kValve:
    case kOrifice:
    case kVenturi:
    case kScreen:
    case kHeatExchanger:
    case kGeneralComponent: break;
    default: return false;
  }
  const std::int16_t lossType = LossModelOf(jct).lossType;
  return (lossType == 0 || lossType == 1) && jct.DesignFactor >= 0.0f;
}

namespace {

// The junction's base area ratio that divides its curves' factors squared, 1 where it has none.
double CurveAreaRatio(const CJctCommon& jct) {
  const float ratio = jct.BaseAreaRatio();
  return ratio != 0.0f ? static_cast<double>(ratio) : 1.0;
}

}  // namespace

namespace {

// The multiplier of the non-Newtonian correction of a loss model's K on the reference pipe: 1 in
// a Newtonian fluid of constant properties, and for a control valve's pressure-drop curve.
double ModelMultiplier(std::int16_t jctIndex, std::int16_t lossType, std::int16_t refPipe) {
  const SysPropsData& sys = COMPDATA::SysProps;
  const bool newtonian = !sys.ViscosityModel || sys.ViscosityModel->ViscosityModel() == 0;
  if ((!newtonian || sys.PropertyVariation == 1) && !IsControlValveType3(jctIndex)) {
    return Multiplier(refPipe, lossType, -1);
  }
  return 1.0;
}

// The K of a loss curve or a tube bundle (loss types 2 to 5), as LossModelK finds it.
[[gnu::noinline]] float CurveModelK(std::int16_t jctIndex, const CJctCommon& jct, std::int16_t lossType,
                                    std::int16_t flowType, double massFlow, std::int16_t refPipe, double area) {
  if (area < 0.0) {
    const CPipe* pipe = PipeAt(refPipe);
    area = pipe ? pipe->Area(3) : 0.0;
  }
  const double multiplier = ModelMultiplier(jctIndex, lossType, refPipe);
  // The base area ratio divides the curves' factors alone: it is looked up, once, only for them.
  switch (lossType) {
    case 2: {
      const double x = GetJctLossCurveVariable(jctIndex, refPipe, flowType, massFlow, area);
      const double ratio = CurveAreaRatio(jct);
      return static_cast<float>(multiplier * EvalJctKCurve(jctIndex, x) / (ratio * ratio));
    }
    case 3:
    case 5: {
      const double rho = GetJctDensity(jctIndex, refPipe);
      const double x = GetJctLossCurveVariable(jctIndex, refPipe, flowType, massFlow, area);
      const LossModel model = LossModelOf(jct);
      double dp = 0.0;
      double scale = 1.0;
      if (model.curveFitType == 2) {
        // The pressure drop read from the junction's X-Y data (a head unless its Y units are a
        // pressure difference); its loss multiplier is applied to the K. No data set, no loss.
        CRawDataManager& manager = COMPDATA::RawDataManager();
        const CRawDataSet* set = manager.RawDataSet(manager.GetDataSetIndex(jct.RawDataFileName));
        if (!set) return 0.0f;
        std::int16_t hint = 0;
        bool extrapolated = false;
        dp = multiplier * set->GetInterpolatedValueSolverUnits(static_cast<float>(x), 1, true, hint, extrapolated);
        if (!Units::IsUnitInFamily(kPressureDifferenceFamily, set->YUnits(1))) {
          dp *= HeadToPressureFactor(jct.PipeIndex(1), Gravity, true);
        }
        scale = model.lossMultiplier;
      } else {
        dp = multiplier * EvalJctDeltaPPolynomial(jctIndex, x);
      }
      // Without flow the K of either curve is the polynomial's limit.
      double k = 2.0 * rho * area * area * Gravity;
      if (std::fabs(massFlow) > 1e-10) {
        k = 2.0 * dp / (kFeetPerInch * kFeetPerInch) * kGravityConstant * rho * area * area / (massFlow * massFlow) *
            scale;
      }
      const double ratio = CurveAreaRatio(jct);
      return static_cast<float>(k / (ratio * ratio));
    }
    case 4: return static_cast<float>(TubeBundleK(jctIndex, massFlow, refPipe));
    default: return 0.0f;
  }
}

// GetJctLossModelK of the junction at jctIndex, at hand: a constant K (loss types 0 and 1), the
// loss model of most valves and components, is found in line.
inline float LossModelK(std::int16_t jctIndex, const CJctCommon& jct, std::int16_t lossType, std::int16_t flowType,
                        double massFlow, std::int16_t refPipe, double area) {
  if (lossType == 0 || lossType == 1) {
    return static_cast<float>(ModelMultiplier(jctIndex, lossType, refPipe) * Row(0, jctIndex));
  }
  return CurveModelK(jctIndex, jct, lossType, flowType, massFlow, refPipe, area);
}

}  // namespace

float GetJctLossModelK(std::int16_t jctIndex, std::int16_t lossType, std::int16_t flowType, double massFlow,
                       std::int16_t refPipe, double area) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts) return 0.0f;
  return LossModelK(jctIndex, *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)], lossType, flowType, massFlow,
                    refPipe, area);
}

float GetReliefValveVariableCvK(std::int16_t jctIndex, std::int16_t lossType, double massFlow, std::int16_t refPipe,
                                double area) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts || lossType != 5) return 0.0f;
  const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
  const auto* relief = jct.JctType == kReliefValve ? jct.TypedSlot<CJctReliefValve>(kReliefValve) : nullptr;
  const CPipe* pipe = PipeAt(refPipe);
  if (!relief || !pipe) return 0.0f;
  if (area < 0.0) area = pipe->Area(3);
  double multiplier = 1.0;
  const SysPropsData& sys = COMPDATA::SysProps;
  const bool newtonian = !sys.ViscosityModel || sys.ViscosityModel->ViscosityModel() == 0;
  if (!newtonian || sys.PropertyVariation == 1) multiplier = Multiplier(refPipe, 5, -1);
  const double rho = GetJctDensity(jctIndex, refPipe);
  if (rho <= 0.0) return 0.0f;
  const double q = std::fabs(massFlow) / rho / kCfsPerGpm;  // gpm
  const double sg = rho / kCvWaterDensity;
  double k = 1e9;
  const CRawDataSet* table = relief->RawDataSetCv();
  if (q > relief->MaxFlow) {
    k = ConvertCvToK(refPipe, relief->MaxCv);
  } else if (table && table->NumDataPoints() >= 2) {
    // The first segment whose end passes more than the flow, else the last one.
    const std::int16_t n = table->NumDataPoints();
    std::int16_t i = static_cast<std::int16_t>(n - 1);
    for (std::int16_t s = 1; s < n; ++s) {
      const double dpEnd = table->XValueSolverUnits(static_cast<std::int16_t>(s + 1));
      if (q < table->YValueSolverUnits(static_cast<std::int16_t>(s + 1), 1) * std::sqrt(std::max(0.0, dpEnd / sg))) {
        i = s;
        break;
      }
    }
    const double cv1 = table->YValueSolverUnits(i, 1);
    const double cv2 = table->YValueSolverUnits(static_cast<std::int16_t>(i + 1), 1);
    const double dp1 = table->XValueSolverUnits(i);
    const double dp2 = table->XValueSolverUnits(static_cast<std::int16_t>(i + 1));
    if (cv1 == cv2) {
      k = cv1 > 0.0 ? ConvertCvToK(refPipe, static_cast<float>(cv1)) : 1e9;
    } else if (dp1 == dp2) {
      k = ConvertCvToK(refPipe, static_cast<float>(cv2));
    } else {
      // Cv linear in dP over the segment: (dP + Cv1/b - dP1)^2 dP = Q^2 sg / b^2.
      const double b = (cv2 - cv1) / (dp2 - dp1);
      const double a = cv1 / b - dp1;
      const std::vector<float> cubic = {static_cast<float>(-q * q * sg / (b * b)), static_cast<float>(a * a),
                                        static_cast<float>(2.0 * a), 1.0f};
      float root = 0.0f;
      const std::int16_t status = CommonNumbers::SolvePolynomial(cubic, 3, root, static_cast<float>(dp2), false, 1e-5f);
      const double dp = status > 4 ? root : 0.0;
      k = massFlow != 0.0 ? multiplier * dp * 2.0 / (kFeetPerInch * kFeetPerInch) * kGravityConstant * rho * area * area /
                                (massFlow * massFlow)
                          : 0.0;
    }
  }
  const double ratio = CurveAreaRatio(jct);
  return static_cast<float>(k / (ratio * ratio));
}

namespace {

// The loss at a pipe end of a junction whose K is on its reference pipe (its second pipe, else its
// first) rather than on the pipe asked for: a fixed K, the K of its loss model, a control valve's
// pressure-drop curve or a relief valve's K.
enum class ReferenceLoss : std::uint8_t { kNone, kFixed, kModel, kControlCurve, kRelief };

// GetJctDensity of the junction on the pipe its loss is on, that pipe at hand: without heat
// transfer it is the pipe's own density, read here without the call.
inline float LossDensity(std::int16_t jctIndex, std::int16_t ref, const CPipe& refPipe) {
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  return mode == 2 || mode == 3 ? GetJctDensity(jctIndex, ref) : refPipe.rho();
}

}  // namespace

double GetJctLossFactor(std::int16_t jctIndex, std::int16_t pipeIndex, double massFlow, double /*pressureValue*/,
                        std::int32_t timeStep, float& k) {
  k = 0.0f;
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts) return 0.0;
  const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
  const CPipe* pipe = PipeAt(pipeIndex);
  // Without a flow no end has a loss, whichever pipe the junction's K is on.
  if (!pipe || massFlow == 0.0) return 0.0;
  const std::int16_t type = jct.JctType;
  const bool upstreamEnd = pipe->UpstreamJctIndex == jctIndex;
  const bool positive = massFlow > 0.0;
  // A and D: the flow leaves the junction into the pipe; B and C: it enters from the pipe.
  const char c = positive ? (upstreamEnd ? 'A' : 'B') : (upstreamEnd ? 'C' : 'D');
  const bool leaving = c == 'A' || c == 'D';
  // The non-Newtonian multiplier of a K factor on pipe ref, looked up only for a factor that is not 0.
  auto times = [timeStep](std::int16_t ref, double factor) {
    return factor == 0.0 ? 0.0 : Multiplier(ref, 1, timeStep) * factor;
  };
  // The types with pipe-end factors, a spray, a tee and a three-way valve have their K on the pipe
  // asked for. The others' is on their reference pipe, which is looked up only for an end that has
  // a loss: an end without one has none whatever that pipe is.
  double kValue = 0.0;
  ReferenceLoss onReference = ReferenceLoss::kNone;
  switch (type) {
    case kBranch:
    case kReservoir:
    case kAssignedPressure: {
      const std::vector<float>& values = c == 'A'   ? KInAtUpstreamEnd
                                         : c == 'B' ? KOutAtDownstreamEnd
                                         : c == 'C' ? KOutAtUpstreamEnd
                                                    : KInAtDownstreamEnd;
      kValue = times(pipeIndex, PipeEnd(values, pipeIndex));
      break;
    }
    case kAssignedFlow: {
      const auto* flow = jct.TypedSlot<CJctFlowKnown>(kAssignedFlow);
      const std::int16_t position = flow ? flow->Position() : 0;
      // A factor of 0, most outflows', gives no loss whichever pipe it is on: no pipe is looked up.
      if ((leaving || (c == 'B' && position == 1) || (c == 'C' && position == 0)) && Row(0, jctIndex) != 0.0f) {
        onReference = ReferenceLoss::kFixed;
      }
      break;
    }
    case kAreaChange:
    case kBend:
    case kDeadEnd:
    case kJetPump:
    case kVolumeBalance:
      if (leaving) onReference = ReferenceLoss::kFixed;
      break;
    case kValve:
    case kOrifice:
      if (leaving || (c == 'B' && IsExitJunction(jct))) onReference = ReferenceLoss::kModel;
      break;
    case kControlValve: {
      const auto* valve = jct.TypedSlot<CJctControlValve>(kControlValve);
      if (valve && valve->ValveType == 3) {
        if (c == 'A' && jct.SpecialConditionSolver != 2) onReference = ReferenceLoss::kControlCurve;
      } else if (leaving && jct.GetJctState() == 2) {
        onReference = ReferenceLoss::kFixed;
      }
      break;
    }
    case kCheckValve:
      if (c == 'A') onReference = ReferenceLoss::kModel;
      if (c == 'D') onReference = ReferenceLoss::kFixed;
      break;
    case kVenturi:
    case kScreen:
    case kHeatExchanger:
    case kGeneralComponent:
      if (leaving) onReference = ReferenceLoss::kModel;
      break;
    case kSpray: {
      double s = PipeEnd(KOutAtDownstreamEnd, pipeIndex);
      const auto* spray = jct.TypedSlot<CJctSpray>(kSpray);
      if (spray && jct.JctEqnNumber == 0 && IsJctFreeForSolver(jctIndex)) {
        s += spray->RSpray * 2.0 * kGravityConstant * pipe->rho() * pipe->Area(3) * pipe->Area(3) /
             (kFeetPerInch * kFeetPerInch);
      }
      kValue = times(pipeIndex, s);
      break;
    }
    case kReliefValve: {
      const std::int16_t valveType = GetReliefValveType(jctIndex);
      if ((valveType == 1 && leaving) || valveType == 2 ||
          (valveType == 3 && !leaving && jct.JctEqnNumber == 0 && jct.GetJctState() == 0)) {
        onReference = ReferenceLoss::kRelief;
      }
      break;
    }
    case kTeeWye: kValue = times(pipeIndex, GetTeeLossFactor(jctIndex, pipeIndex, timeStep)); break;
    case kThreeWayValve:
      if (const auto* valve = jct.TypedSlot<CJctThreeWayValve>(kThreeWayValve)) {
        if (pipeIndex == jct.PipeIndex(2)) kValue = valve->K1Solver;
        if (pipeIndex == jct.PipeIndex(3)) kValue = valve->K2Solver;
      }
      break;
    default: break;  // pumps
  }
  std::int16_t ref = pipeIndex;
  const CPipe* refPipe = pipe;
  if (onReference != ReferenceLoss::kNone) {
    ref = jct.PipeIndexSigned(2) >= 1 ? jct.PipeIndex(2) : jct.PipeIndex(1);
    refPipe = PipeAt(ref);
    if (!refPipe) return 0.0;
    const float lossArea = jct.PipeAreaForLossSqFt;
    switch (onReference) {
      case ReferenceLoss::kFixed: kValue = times(ref, Row(0, jctIndex)); break;
      case ReferenceLoss::kModel: {
        const LossModel model = LossModelOf(jct);
        kValue = LossModelK(jctIndex, jct, model.lossType, model.flowType, massFlow, ref, lossArea);
        break;
      }
      case ReferenceLoss::kControlCurve: kValue = LossModelK(jctIndex, jct, 3, 0, massFlow, ref, -1.0); break;
      case ReferenceLoss::kRelief: {
        // A variable-Cv valve takes its K from its Cv table at the present flow.
        const LossModel model = LossModelOf(jct);
        kValue = model.lossType <= 3
                     ? LossModelK(jctIndex, jct, model.lossType, model.flowType, massFlow, ref, lossArea)
                     : GetReliefValveVariableCvK(jctIndex, model.lossType, massFlow, ref, lossArea);
        break;
      }
      case ReferenceLoss::kNone: break;
    }
  }
  if (kValue < 0.0 && type != kTeeWye) kValue = 0.0;
  k = static_cast<float>(kValue);
  if (kValue == 0.0) return 0.0;
  const double area = refPipe->Area(3);
  const double rho = LossDensity(jctIndex, ref, *refPipe);
  if (rho <= 0.0 || area <= 0.0) return 0.0;
  return jct.DesignFactor * kValue * kLossConstant / (rho * area * area);
}

}  // namespace SOLVMOD
