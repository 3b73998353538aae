// Loss data of the junctions in solver values: loss factors on the connected pipe's area, set
// pressure drops, loss-curve coefficients, pipe-end loss factors of boundary junctions and the
// discharge resistances of sprays and inline-exit relief valves.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_JctPressureCurve.h"

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/CJctVenturi.h"
#include "model/junctions/JunctionLosses.h"
#include "model/pipes/CPipe.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

// The loss curve of a junction as its type holds it.
struct LossCurve {
  std::int16_t lossType = 0;
  std::int16_t flowType = 0;
  const std::string* flowUnits = nullptr;  // the type's own texts, which outlive the curve
  std::int16_t pressureType = 0;
  const std::string* pressureUnits = nullptr;
  std::int16_t curveFitType = 1;
  std::array<float, 5> constants{};
};

template <class T>
LossCurve CurveOf(const T& type, std::int16_t lossType) {
  LossCurve curve;
  curve.lossType = lossType;
  curve.flowType = type.FlowType;
  curve.flowUnits = &type.FlowUnits;
  curve.pressureType = type.PressureType;
  curve.pressureUnits = &type.PressureUnits;
  curve.curveFitType = type.CurveFitType;
  for (std::int16_t i = 0; i <= 4; ++i) curve.constants[static_cast<std::size_t>(i)] = type.CurveFitConstant(i);
  return curve;
}

void SetRow(std::size_t row, std::int16_t j, double value) {
  if (static_cast<std::size_t>(j) < JctLossData[row].size()) {
    JctLossData[row][static_cast<std::size_t>(j)] = static_cast<float>(value);
  }
}

// The pipe the flow enters a valve-like junction by: connection 1 when its downstream end is at
// the junction, else connection 2.
std::int16_t InletPipe(const CJctCommon& jct) {
  return jct.PipeIndexSigned(1) > 0 ? jct.PipeIndex(1) : jct.PipeIndex(2);
}

double AreaRatioSquared(const CJctCommon& jct) {
  const double ratio = jct.BaseAreaRatio();
  return ratio != 0.0 ? ratio * ratio : 1.0;
}

// AreaRatioSquared of the junction of a valve of its: 1 at once where the valve's base is the
// junction's inlet pipe, whose ratio is 1 (the valve's multiplier update takes it so too).
double ValveAreaRatioSquared(const CJctCommon& jct, const CJctLossValve& valve) {
  return valve.BaseAreaIsInletOf(jct) ? 1.0 : AreaRatioSquared(jct);
}

// A curve loss: converted coefficients, or the junction's tabular data in solver units. Only the
// full set-up touches curves; the multiplier applies to the coefficients when asked.
void SetCurveLoss(std::int16_t j, const CJctCommon& jct, const LossCurve& curve, double multiplier) {
  if (curve.curveFitType != 2) {
    std::array<float, 5> c{};
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = static_cast<float>(curve.constants[i] * multiplier);
    SetJctCurveFitSolverConstants(j, curve.lossType, curve.flowType, *curve.flowUnits, curve.pressureType,
                                  *curve.pressureUnits, c);
    return;
  }
  CRawDataManager& manager = COMPDATA::RawDataManager();
  const std::int16_t set = manager.GetDataSetIndex(jct.RawDataFileName);
  // A junction whose data set is gone keeps the curve data it had.
  if (CRawDataSet* data = set >= 1 ? manager.RawDataSet(set) : nullptr) data->SetupArraysInSolverUnits();
}

// Area ratio of an orifice or venturi throat to the pipe at connection 1 (1 without a usable area).
double ThroatRatio(const CJctCommon& jct, double throatSqFt, bool given) {
  const CPipe* pipe = PipeAt(jct.PipeIndex(1));
  const double area = pipe ? pipe->Area(3) : 0.0;
  return given && area > 0.0 ? throatSqFt / area : 1.0;
}

// Discharge resistance psi/(lbm/s)^2 of a spray with its CdA (ft2), on the junction's mean density.
double SprayResistance(std::int16_t j, double cda) {
  const double rho = GetJctMeanDensity(j);
  if (!(cda > 0.0) || !(rho > 0.0)) return -1.0;
  return 1.0 / (2.0 * cda * cda * rho * kGravityConstant / (kFeetPerInch * kFeetPerInch));
}

void SetSprayLossData(std::int16_t j, const CJctCommon& jct, CJctSpray& spray) {
  const bool areaGiven = CommonStrings::IsTextSpecified(spray.FlowAreaUnits);
  if (spray.LossType == 1 || (spray.LossType == 0 && areaGiven)) {
    const double cda = spray.LossType == 1 ? spray.SprinklerCdA() : spray.SprayCdA();
    if (jct.JctClosedBy.empty() && jct.SpecialConditionSolver == 0 && cda > 0.0) {
      double r = SprayResistance(j, cda);
      if (r > 0.0 && jct.JctEqnNumber > 0) r *= jct.DesignFactor;
      spray.RSpray = static_cast<float>(r);
    } else {
      spray.RSpray = -1.0f;
    }
  } else if (spray.LossType == 3 && CommonStrings::IsTextSpecified(spray.FlowUnits)) {
    SetCurveLoss(j, jct, CurveOf(spray, 3), 1.0);
    if (jct.JctEqnNumber > 0) spray.RSpray *= jct.DesignFactor;
    if (spray.RSpray == 0.0f) spray.RSpray = 1.0f;
  } else {
    spray.RSpray = 1.0f;
  }
}

// Relief valve: loss factor or curve; an inline-exit valve also gets its discharge resistance.
void SetReliefValveLossData(std::int16_t j, const CJctCommon& jct, CJctReliefValve& valve, bool full) {
  const double multiplier = valve.LossMultiplierValue();
  const std::int16_t inlet = InletPipe(jct);
  auto sprayResistance = [&](double cv) {
    valve.RSpray = static_cast<float>(CvDischargeResistance(cv, GetJctMeanDensity(j)));
    valve.MDotSpray = 0.0f;
  };
  switch (valve.LossType) {
    case 0:
      SetRow(0, j, ConvertCvToK(inlet, valve.LossValue(0)) * multiplier);
      if (valve.ValveType == 3) sprayResistance(static_cast<double>(valve.LossValue(0)) * multiplier);
      return;
    case 1: {
      const double k = valve.LossValue(0) / ValveAreaRatioSquared(jct, valve) * multiplier;
      SetRow(0, j, k);
      if (valve.ValveType == 3) sprayResistance(ConvertKToCv(inlet, static_cast<float>(k), 3));
      return;
    }
    case 2:
    case 3:
    case 5: {
      if (!full) return;
      const LossCurve curve = CurveOf(valve, valve.LossType);
      SetCurveLoss(j, jct, curve, multiplier);
      if (curve.curveFitType == 2) return;
      if (valve.LossType == 5) {
        // Pressure drop against Cv: the coefficients stay in pressure, not in flow.
        const double factor =
            curve.pressureType == 0
                ? HeadToPressureFactor(jct.PipeIndex(1), kGravityConstant, true) * Units::LengthToFeetFactor(*curve.pressureUnits)
                : Units::ConvertPressure(1.0f, *curve.pressureUnits, "psid");
        for (std::size_t i = 0; i <= 4; ++i) SetRow(i, j, curve.constants[i] * multiplier * factor);
      }
      if (valve.ValveType == 3) {
        if (jct.JctEqnNumber > 0) {
          valve.RSpray *= jct.DesignFactor;
        } else {
          valve.RSpray = 1.0f;
        }
        valve.MDotSpray = 0.0f;
      }
      return;
    }
    default: return;
  }
}

void SetControlValveLossData(std::int16_t j, const CJctCommon& jct, const CJctControlValve& valve, bool full) {
  if (valve.ValveType == 3) {
    if (!full) return;
    double drop = 0.0;
    if (CommonStrings::IsTextSpecified(valve.ControlUnits)) {
      drop = valve.ControlType != 0 ? Units::ConvertPressure(valve.ControlValue, valve.ControlUnits, "psid")
                                    : HeadToPressureFactor(jct.PipeIndex(1), Gravity, true) * valve.ControlValue *
                                          Units::LengthToFeetFactor(valve.ControlUnits);
    }
    SetRow(0, j, drop);
    return;
  }
  const std::int16_t inlet = InletPipe(jct);
  double k = 0.0;
  switch (valve.LossType) {
    case 0: k = ConvertCvToK(inlet, valve.FullOpenLoss); break;
    case -2:
      if (CRawDataSet* table = valve.OpenPctInfo(); table && table->NumDataPoints() > 0) {
        k = ConvertCvToK(inlet, table->GetInterpolatedValue(100.0f, 1, true));
      }
      break;
    case 1: k = valve.FullOpenLoss; break;
    default: break;
  }
  SetRow(0, j, k);
}

// The loss data of a loss component (orifice, venturi, screen, heat exchanger, general component).
void SetLossComponentData(std::int16_t j, const CJctCommon& jct, const CJctLossComp& component,
                          const LossCurve& curve, std::int16_t n, bool full) {
  const double multiplier = component.LossMultiplierValue();
  switch (curve.lossType) {
    case 1: SetRow(0, j, component.LossValue(n) / AreaRatioSquared(jct) * multiplier); break;
    case 2:
    case 3:
      if (full) SetCurveLoss(j, jct, curve, multiplier);
      break;
    default: break;
  }
}

// The loss data of a junction other than a branch, reservoir or assigned pressure (SetJctLossData
// stores their pipe-end factors itself, without this function's larger frame).
void SetLossDataOf(std::int16_t j, CJctCommon& jct, bool full) {
  switch (jct.JctType) {
    case 3:
      if (const auto* flow = jct.TypedSlot<CJctFlowKnown>(3); flow && full) {
        SetRow(0, j, flow->LossValue / AreaRatioSquared(jct));
      }
      break;
    case 5:
      if (const auto* change = jct.TypedSlot<CJctAreaChange>(5)) SetRow(0, j, change->LossValue(1) / AreaRatioSquared(jct));
      break;
    case 6:
      if (const auto* bend = jct.TypedSlot<CJctElbow>(6)) {
        SetRow(0, j, bend->ElbowType > 2 ? bend->LossValue(0) / AreaRatioSquared(jct) * bend->LossMultiplierValue()
                                         : bend->LossValue(1) / AreaRatioSquared(jct));
      }
      break;
    case 8:
      if (const auto* valve = jct.TypedSlot<CJctValve>(8)) {
        const double multiplier = valve->LossMultiplierValue();
        if (valve->LossType == 0) {
          SetRow(0, j, ConvertCvToK(InletPipe(jct), valve->LossValue(0)) * multiplier);
        } else if (valve->LossType == 1) {
          SetRow(0, j,
                 valve->LossValue(valve->ValveSource == 0 ? 1 : 0) / ValveAreaRatioSquared(jct, *valve) *
                     multiplier);
        } else if ((valve->LossType == 2 || valve->LossType == 3) && full) {
          SetCurveLoss(j, jct, CurveOf(*valve, valve->LossType), multiplier);
        }
      }
      break;
    case 9:
      if (const auto* valve = jct.TypedSlot<CJctControlValve>(9)) SetControlValveLossData(j, jct, *valve, full);
      break;
    case 10:
      if (const auto* valve = jct.TypedSlot<CJctCheckValve>(10)) {
        const double multiplier = valve->LossMultiplierValue();
        if (valve->LossType == 0) {
          SetRow(0, j, ConvertCvToK(InletPipe(jct), valve->LossValue(0)) * multiplier);
        } else if (valve->LossType == 1) {
          SetRow(0, j, valve->LossValue(0) / ValveAreaRatioSquared(jct, *valve) * multiplier);
        } else if ((valve->LossType == 2 || valve->LossType == 3) && full) {
          SetCurveLoss(j, jct, CurveOf(*valve, valve->LossType), multiplier);
        }
      }
      break;
    case 12:
      if (const auto* orifice = jct.TypedSlot<CJctOrifice>(12)) {
        const LossCurve curve = CurveOf(*orifice, orifice->LossType());
        if (orifice->OrificeType == 0 || orifice->OrificeType == 1) {
          SetRow(0, j, orifice->LossValue(1) / AreaRatioSquared(jct) * orifice->LossMultiplierValue());
        } else if (orifice->LossType() == 0) {
          const double r = ThroatRatio(jct, orifice->FlowAreaSolver(),
                                       CommonStrings::IsTextSpecified(orifice->FlowAreaUnits()));
          SetRow(0, j, Junction::CalcLossFromCdAndAreaRatio(orifice->LossValue(0), static_cast<float>(r)) *
                           orifice->LossMultiplierValue());
        } else {
          SetLossComponentData(j, jct, *orifice, curve, 0, full);
        }
      }
      break;
    case 13:
      if (const auto* venturi = jct.TypedSlot<CJctVenturi>(13)) {
        if (venturi->LossType() == 0) {
          const bool given = CommonStrings::IsTextSpecified(venturi->FlowAreaUnits);
          const double throat = given ? venturi->FlowArea * Units::AreaToSqFeetFactor(venturi->FlowAreaUnits) : 0.0;
          SetRow(0, j, Junction::CalcLossFromCdAndAreaRatio(venturi->LossValue(0),
                                                            static_cast<float>(ThroatRatio(jct, throat, given))) *
                           venturi->LossMultiplierValue());
        } else {
          SetLossComponentData(j, jct, *venturi, CurveOf(*venturi, venturi->LossType()), 0, full);
        }
      }
      break;
    case 14:
      if (const auto* screen = jct.TypedSlot<CJctScreen>(14)) {
        SetLossComponentData(j, jct, *screen, CurveOf(*screen, screen->LossType()), screen->ScreenType < 4 ? 1 : 0,
                             full);
      }
      break;
    case 15:
      if (const auto* hex = jct.TypedSlot<CJctHeatExch>(15)) {
        SetLossComponentData(j, jct, *hex, CurveOf(*hex, hex->LossType()), 0, full);
      }
      break;
    case 20:
      if (const auto* component = jct.TypedSlot<CJctGenComp>(20)) {
        SetLossComponentData(j, jct, *component, CurveOf(*component, component->LossType()), 0, full);
      }
      break;
    case 16:
      if (auto* spray = jct.TypedSlot<CJctSpray>(16); spray && full) {
        SetJctPipeLossFactors(j);
        SetSprayLossData(j, jct, *spray);
      }
      break;
    case 21:
      if (auto* valve = jct.TypedSlot<CJctReliefValve>(21)) SetReliefValveLossData(j, jct, *valve, full);
      break;
    default: break;
  }
}

// The loss-valve part of a valve, check valve or relief valve type: its own classes are told by
// their type information's address at once, any other class by the cast.
const CJctLossValve* LossValveOf(const CJctCommon& jct) {
  const CJctType* type = jct.SpecificJunctionType();
  if (const auto* valve = CJctCommon::AsOwnClass<CJctValve>(type)) return valve;
  if (const auto* valve = CJctCommon::AsOwnClass<CJctCheckValve>(type)) return valve;
  if (const auto* valve = CJctCommon::AsOwnClass<CJctReliefValve>(type)) return valve;
  return dynamic_cast<const CJctLossValve*>(type);
}

// A loss curve of pressure against flow fitted by constants takes the present units and densities
// again; a curve of another kind, or read from a data set, is left as it is.
template <class T>
bool RefreshFittedPressureCurve(std::int16_t j, const CJctCommon& jct, const T& type, std::int16_t lossType,
                                double multiplier) {
  if (lossType != 3 || type.CurveFitType == 2) return false;
  SetCurveLoss(j, jct, CurveOf(type, lossType), multiplier);
  return true;
}

}  // namespace

bool RefreshJctPressureCurve(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct && RefreshJctPressureCurve(jctIndex, *jct);
}

bool RefreshJctPressureCurve(std::int16_t jctIndex, const CJctCommon& c) {
  const std::int16_t j = jctIndex;
  switch (c.JctType) {
    case 8:
    case 10:
    case 21:
      if (const CJctLossValve* valve = LossValveOf(c)) {
        return RefreshFittedPressureCurve(j, c, *valve, valve->LossType, valve->LossMultiplierValue());
      }
      return false;
    case 12:
      if (const auto* t = c.TypedSlot<CJctOrifice>(12)) {
        return RefreshFittedPressureCurve(j, c, *t, t->LossType(), t->LossMultiplierValue());
      }
      return false;
    case 13:
      if (const auto* t = c.TypedSlot<CJctVenturi>(13)) {
        return RefreshFittedPressureCurve(j, c, *t, t->LossType(), t->LossMultiplierValue());
      }
      return false;
    case 14:
      if (const auto* t = c.TypedSlot<CJctScreen>(14)) {
        return RefreshFittedPressureCurve(j, c, *t, t->LossType(), t->LossMultiplierValue());
      }
      return false;
    case 15:
      if (const auto* t = c.TypedSlot<CJctHeatExch>(15)) {
        return RefreshFittedPressureCurve(j, c, *t, t->LossType(), t->LossMultiplierValue());
      }
      return false;
    case 20:
      if (const auto* t = c.TypedSlot<CJctGenComp>(20)) {
        return RefreshFittedPressureCurve(j, c, *t, t->LossType(), t->LossMultiplierValue());
      }
      return false;
    case 16:
      if (const auto* t = c.TypedSlot<CJctSpray>(16)) return RefreshFittedPressureCurve(j, c, *t, t->LossType, 1.0);
      return false;
    default: return false;
  }
}

void SetJctLossData(std::int16_t jctIndex, bool full) {
  const bool all = jctIndex < 1;
  const std::int16_t first = all ? std::int16_t{1} : jctIndex;
  const std::int16_t last = all ? GLOBAL::NumJcts : std::min(jctIndex, GLOBAL::NumJcts);
  // A junction's loss data moves no list: the list is read once.
  const std::unique_ptr<CJctCommon>* const jcts = GLOBAL::JctList.data();
  for (std::int16_t j = first; j <= last; ++j) {
    CJctCommon& jct = *jcts[j];
    // The loss area follows the present pipe sizes; a reduced pass refreshes it only where the
    // loss is based on a connected pipe.
    const CJctType* type = jct.SpecificJunctionType();
    if (full || (jct.PipeAreaForLossSqFt > 0.0f && type && type->BaseAreaType() <= 1)) jct.UpdatePipeAreaForLoss(3);
    switch (jct.JctType) {
      case 1:
      case 2:
      case 4:
        // A branch, reservoir or assigned pressure has only its pipe-end factors, set by a full pass.
        if (full) SetJctPipeLossFactors(jct);
        break;
      default: SetLossDataOf(j, jct, full); break;
    }
  }
}

}  // namespace SOLVMOD
