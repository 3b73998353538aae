// Curve resistances of sprays and relief valves at the present flows, and static set pressures
// turned into the stagnation pressures the solution works with.
#include "solver/SOLVMOD.h"

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctSpray.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/PUMPMod.h"

#include <cmath>
#include <cstdlib>

namespace SOLVMOD {

namespace {

// Each value is compared with JctType and also passed to TypedSlot, so a junction's type test and
// its slot lookup rest on the same number.
enum : std::int16_t { kCurveAssignedPressure = 4, kCurveControlValve = 9, kCurveSpray = 16, kCurvePump = 17,
                      kCurveReliefValve = 21 };
constexpr std::int16_t kPressureDifferenceFamily = 11;

// Rows of JctLossData are coefficients, columns are junctions. A junction past the end of its row
// reads as 0, and so does a negative index, which the cast turns into a huge one.
float CurveRow(std::size_t row, std::int16_t jctIndex) {
  const std::vector<float>& data = JctLossData[row];
  return static_cast<std::size_t>(jctIndex) < data.size() ? data[static_cast<std::size_t>(jctIndex)] : 0.0f;
}

// The magnitude of the net flow through a junction from the legs at it.
double CurveNetFlow(const CJctCommon& jct) {
  // The sign of a leg's entry gives its direction at the junction. An entry of 3 with a flow of 5
  // adds 5, an entry of -4 with a flow of 2 subtracts 2, so the net flow is 3. Equal flows in
  // opposite directions cancel to 0.
  double sum = 0.0;
  for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
    const std::int16_t signedLeg = jct.LegsAtJctSigned(i);
    const CLegObject* leg = Leg(static_cast<std::int16_t>(std::abs(signedLeg)));
    if (!leg) continue;
    const bool sameSign = (signedLeg > 0) == (leg->FlowLeg > 0.0);
    sum += sameSign ? std::fabs(leg->FlowLeg) : -std::fabs(leg->FlowLeg);
  }
  return std::fabs(sum);
}

// A system without a viscosity model counts as Newtonian. The correction then depends on
// PropertyVariation alone, and only the value 1 turns it on.
bool CurveViscosityCorrected() {
  const SysPropsData& sys = COMPDATA::SysProps;
  const bool newtonian = !sys.ViscosityModel || sys.ViscosityModel->ViscosityModel() == 0;
  return !newtonian || sys.PropertyVariation == 1;
}

// The design factor and, for non-Newtonian or variable-property models, the loss multiplier of
// the first of the junction's pipes that carries flow.
double CurveFactors(const CJctCommon& jct) {
  double factor = jct.DesignFactor;
  if (CurveViscosityCorrected()) {
    // The first pipe stands in when no pipe of the junction carries flow, so the multiplier is
    // still asked for a pipe of this junction.
    std::int16_t pipe = jct.PipeIndex(1);
    for (std::int16_t n = 1; n <= jct.NumberOfPipes(); ++n) {
      const std::int16_t p = jct.PipeIndex(n);
      if (p >= 1 && p <= GLOBAL::NumPipes && GLOBAL::PipeList[static_cast<std::size_t>(p)]->OutputFlowPipe != 0.0) {
        pipe = p;
        break;
      }
    }
    factor *= GetNonNewtonianLossMultiplier(pipe, 1, -1);
  }
  return factor;
}

CRawDataSet* CurveDataSet(const CJctCommon& jct) {
  CRawDataManager& manager = COMPDATA::RawDataManager();
  return manager.RawDataSet(manager.GetDataSetIndex(jct.RawDataFileName));
}

// Sum of c_j / s^j x^(j - 2) over the junction's curve coefficients j = 0 .. count - 1.
double CurvePolynomialOverSquare(std::int16_t jctIndex, double scale, double x, std::int16_t count) {
  // Dividing the polynomial in x / s by x squared leaves powers of -2 and -1 for the first two
  // coefficients, so callers must rule out x = 0. With s = 2 and x = 4, a c_2 of 8 contributes 8 /
  // 4 * 1 = 2.
  double sum = 0.0;
  for (std::int16_t j = 0; j < count && j < 5; ++j) {
    sum += CurveRow(static_cast<std::size_t>(j), jctIndex) / std::pow(scale, j) * std::pow(x, j - 2);
  }
  return sum;
}

// Turns the spray's curve into a resistance r such that r times the squared net flow gives the
// curve's pressure loss. RSpray is left at -1 when there is no net flow, no positive scale or no
// data set to work from.
void UpdateSprayResistance(CJctCommon& jct, CJctSpray& spray) {
  const std::int16_t j = jct.JctIndex();
  const double m = CurveNetFlow(jct);
  // With FlowType 0 the curve is read against flow divided by density, otherwise against the flow
  // itself, which a scale of 1 expresses in the polynomial.
  const double scale = spray.FlowType == 0 ? GetJctMeanDensity(j) : 1.0;
  double r = -1.0;
  if (spray.CurveFitType == 2) {
    const CRawDataSet* set = CurveDataSet(jct);
    if (set && m != 0.0 && scale > 0.0) {
      std::int16_t hint = 0;
      bool extrapolated = false;
      double y = set->GetInterpolatedValueSolverUnits(static_cast<float>(spray.FlowType == 0 ? m / scale : m), 1, true,
                                                      hint, extrapolated);
      // A table whose values are not pressure differences is taken as head and converted, so that
      // r has the same meaning for either kind of table.
      if (!Units::IsUnitInFamily(kPressureDifferenceFamily, set->YUnits(1))) {
        y *= HeadToPressureFactor(jct.PipeIndex(1), Gravity, true);
      }
      r = y / (m * m);
    }
  } else if (m != 0.0 && scale > 0.0) {
    r = CurvePolynomialOverSquare(j, scale, m, 5);
  }
  // The -1 marker must not be scaled, or it would no longer be recognizable. The exact comparison
  // works because the marker is assigned as a literal. A spray with a single pipe takes no
  // factors.
  if (r != -1.0 && jct.NumberOfPipes() > 1) r *= CurveFactors(jct);
  spray.RSpray = static_cast<float>(r);
}

void UpdateReliefResistance(CJctCommon& jct, CJctReliefValve& relief) {
  const std::int16_t j = jct.JctIndex();
  const double m = CurveNetFlow(jct);
  // The net flow is stored before the pressure difference is tested, so it is up to date even when
  // the resistance ends as -1.
  relief.MDotSpray = static_cast<float>(m);
  const double dp = GetReliefValveDeltaP(j, 0.0, true);
  // Written as a negated test so that a NaN difference also ends here. Past this point dp is
  // positive, which the negative powers in the polynomial need.
  if (!(dp > 0.0)) {
    relief.RSpray = -1.0f;
    return;
  }
  const double scale = relief.FlowType == 0 ? GetJctMeanDensity(j) : 1.0;
  double r = -1.0;
  if (relief.CurveFitType == 2) {
    CRawDataSet* set = CurveDataSet(jct);
    if (set) {
      double x = dp;
      if (!Units::IsUnitInFamily(kPressureDifferenceFamily, set->XUnits)) {
        const double h = HeadToPressureFactor(jct.PipeIndex(1), Gravity, true);
        x = h != 0.0 ? dp / h : 0.0;
      }
      std::int16_t hint = 0;
      bool extrapolated = false;
      const double cv = set->GetInterpolatedValueSolverUnits(static_cast<float>(x), 1, false, hint, extrapolated);
      // Successive steps approach a table Cv by a tenth of the remaining difference.
      double relaxed = set->LastSolverValue + 0.1 * (cv - set->LastSolverValue);
      // The floor keeps a zero, negative or NaN value out of the resistance formula and out of the
      // value stored for the next step.
      if (!(relaxed > 0.0)) relaxed = 1e-10;
      set->LastSolverValue = relaxed;
      const double rho = GetJctMeanDensity(j);
      const double cvl = relaxed * relief.LossMultiplierValue();
      if (m != 0.0 && rho > 0.0 && cvl != 0.0) {
        r = CvDischargeResistance(cvl, rho) * CurveFactors(jct);
      }
    }
  } else if (m != 0.0 && scale > 0.0) {
    r = CurvePolynomialOverSquare(j, scale, dp, relief.NumCurveFitConsts()) * CurveFactors(jct);
  }
  relief.RSpray = static_cast<float>(r);
}

// A pipe index outside the list gives 0, so a caller's static pressure then passes through
// unchanged.
double CurveDynamic(std::int16_t pipeIndex) {
  if (pipeIndex < 1 || pipeIndex > GLOBAL::NumPipes) return 0.0;
  return GetDynamicPressure(GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)]->OutputFlowPipe, pipeIndex);
}

}  // namespace

// These valves have ValveType 1, whereas UpdateCurveResistances handles ValveType 3, so no valve
// accepted here gets its RSpray from that pass.
bool IsOpenVariableCvReliefValve(std::int16_t jctIndex) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts) return false;
  const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
  if (jct.JctType != kCurveReliefValve || jct.GetJctState() != 0) return false;
  const auto* relief = jct.TypedSlot<CJctReliefValve>(kCurveReliefValve);
  return relief && relief->ValveType == 1 && relief->LossType == 5;
}

// Works from the present leg flows, so it has to run again whenever they change. Junctions that
// fail the type, loss or state tests keep the resistance they had.
void UpdateCurveResistances() {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (jct.JctType == kCurveSpray) {
      auto* spray = jct.TypedSlot<CJctSpray>(kCurveSpray);
      if (spray && spray->LossType == 3) UpdateSprayResistance(jct, *spray);
    } else if (jct.JctType == kCurveReliefValve) {
      auto* relief = jct.TypedSlot<CJctReliefValve>(kCurveReliefValve);
      if (relief && relief->ValveType == 3 && jct.GetJctState() == 0 && relief->LossType == 5) {
        UpdateReliefResistance(jct, *relief);
      }
    }
  }
}

namespace {

// The static set pressure of junction j, when it has one (ApplyStaticSetPressures).
void ApplyStaticSetPressureAt(std::int16_t j, bool output) {
  CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
  switch (jct.JctType) {
    case kCurveControlValve: {
      auto* valve = jct.TypedSlot<CJctControlValve>(kCurveControlValve);
      if (!valve || valve->ValveType > 1 || valve->Stagnation != 1) break;
      const std::int16_t controlled = jct.PipeIndex(valve->ValveType == 0 ? 2 : 1);
      // PrSet is rebuilt from PressureControlSolver each time, so repeated calls follow the flow
      // without piling up dynamic pressure: 500 with a dynamic pressure of 20 gives 520 on every
      // call. It is written even without output, unlike the other two kinds.
      valve->PrSet = static_cast<float>(valve->PressureControlSolver + CurveDynamic(controlled));
      if (output) jct.OutputPressureStag = valve->PrSet;
      break;
    }
    case kCurveAssignedPressure: {
      const auto* known = jct.TypedSlot<CJctPressureKnown>(kCurveAssignedPressure);
      if (output && known && known->Stagnation == 1) {
        jct.OutputPressureStag = known->PressureSolver + CurveDynamic(jct.PipeIndex(1));
      }
      break;
    }
    case kCurvePump: {
      // Only a pump that controls a pressure (control type above 2) and is controlling (state
      // above 4) puts its set pressure, into the output alone: without output, or for a pump
      // without a control (state 1) or with a flow control, nothing is asked of it.
      if (!output) break;
      const auto* pump = jct.TypedSlot<CJctPump>(kCurvePump);
      if (!pump) break;
      const std::int16_t type = pump->ControlType();
      if (type == 0 || type == 1 || type == 2) break;
      if (!IsControlledPump(j, false) || pump->ControlPressureStagnation != 1) break;
      // Control types 3 and 4 take the dynamic pressure from the pump's second pipe, the remaining
      // ones from its first.
      const std::int16_t controlled = jct.PipeIndex(type == 3 || type == 4 ? 2 : 1);
      if (PUMPMod::GetPumpControlState(j) > 4) {
        jct.OutputPressureStag = pump->PumpControlPressure(CurveDynamic(controlled));
      }
      break;
    }
    default: break;
  }
}

}  // namespace

void ApplyStaticSetPressures(bool output) {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) ApplyStaticSetPressureAt(j, output);
}

// Visits only the kinds the switch in ApplyStaticSetPressureAt handles. A kind added there must be
// added to this mask too, or the two passes will differ.
void ApplyStaticSetPressuresOfSolution(bool output) {
  constexpr std::uint32_t kTypes =
      JunctionTypeBit(kCurveControlValve) | JunctionTypeBit(kCurveAssignedPressure) | JunctionTypeBit(kCurvePump);
  for (const std::int16_t j : JunctionsOfTypes(kTypes)) ApplyStaticSetPressureAt(j, output);
}

}  // namespace SOLVMOD
