// Junction result getter: a junction output parameter for one junction, every junction or every
// row of the junction table; and the inlet and outlet pressures of a junction by its type.
#include <cmath>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/PumpSuggestion.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_OutputFrame.h"
#include "output/values/SOLVMOD_Results.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

using OutputFrame::IsSpecial;
using OutputFrame::NoSolution;
using OutputFrame::NotApplicable;

// These codes serve both for comparing JctType and as the key for TypedSlot, so the two uses must
// stay matched.
enum : std::int16_t {
  kJctTypeBranch = 1, kJctTypeReservoir = 2, kJctTypeAssignedFlow = 3, kJctTypeAssignedPressure = 4,
  kJctTypeTee = 7, kJctTypeValve = 8, kJctTypeControlValve = 9, kJctTypeDeadEnd = 11, kJctTypeOrifice = 12,
  kJctTypeSpray = 16, kJctTypeReliefValve = 21, kJctTypeThreeWayValve = 27,
};

// Indexes start at 1 and are checked against both the junction count and the list size. Null also
// comes back for an empty entry, so callers test the result.
const CJctCommon* JctOutputJct(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

const CPipe* JctOutputPipe(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// Stagnation pressure of the k-th connected pipe at its end that touches the junction.
double JctOutputPipeAtJct(const CJctCommon& jct, std::int16_t k) {
  const std::int16_t p = jct.PipeIndex(k);
  const CPipe* pipe = JctOutputPipe(p);
  // Without a pipe in this position, the junction's own stagnation pressure stands in for the pipe
  // end.
  if (pipe == nullptr) return jct.OutputPressureStag;
  const std::int16_t end = GetPipeEndAtJunction(p, jct.JctIndex());
  return pipe->OutputPressureStag(end == 1 ? 1 : 2);
}

// How the table of inlet and outlet pressures treats one junction.
struct JctSides {
  double PoIn = 0.0;
  double PoOut = 0.0;
  // The two not applicable flags affect the static pressures only; stagnation values are returned
  // regardless of them.
  bool StaticInNA = false;
  bool StaticOutNA = false;
  bool SubtractIn = true;   // static inlet = Po in - inlet dynamic pressure
  bool SubtractOut = true;  // static outlet = Po out - outlet dynamic pressure
};

// Chooses, by junction type, where the inlet and outlet stagnation pressures come from and whether
// a dynamic pressure must later be taken off each. It computes no static pressure itself;
// GetJctInletOutletPressure does that from the returned flags.
JctSides JctOutputSides(std::int16_t j, const CJctCommon& jct) {
  JctSides s;
  const double po = jct.OutputPressureStag;
  const std::int16_t n = jct.NumberOfPipes();
  // The exit pressure list can be shorter than the junction list; a junction beyond its end gets
  // 0.
  const double exitPressure =
      static_cast<std::size_t>(j) < JctExitPressure.size() ? JctExitPressure[static_cast<std::size_t>(j)] : 0.0;
  auto loss = [&] { return static_cast<double>(GetJunctionStagPressureDrop(j)); };
  // Pipe 1 counts as the inlet and pipe 2 as the outlet, whichever way the flow runs.
  auto pipeToPipe = [&] {
    s.PoIn = JctOutputPipeAtJct(jct, 1);
    s.PoOut = JctOutputPipeAtJct(jct, 2);
  };
  switch (jct.JctType) {
    case kJctTypeReliefValve: {
      const auto* relief = jct.TypedSlot<CJctReliefValve>(kJctTypeReliefValve);
      const std::int16_t valveType = relief != nullptr ? relief->ValveType : 1;
      if (valveType == 2) {
        // The inlet is rebuilt from the junction pressure by adding the loss back: 100 with a loss
        // of 15 gives 115. The outlet is the exit pressure and has no dynamic part to remove.
        s.PoIn = po + loss();
        s.PoOut = exitPressure;
        s.SubtractOut = false;
      } else if (valveType == 3) {
        s.PoIn = po;
        s.PoOut = exitPressure;
        // For this valve type the inlet has a stagnation pressure but its static value is reported
        // as not applicable.
        s.StaticInNA = true;
        s.SubtractOut = false;
      } else {
        pipeToPipe();
      }
      break;
    }
    case kJctTypeValve:
    case kJctTypeOrifice: {
      bool exit = false;
      if (jct.JctType == kJctTypeValve) {
        const auto* valve = jct.TypedSlot<CJctValve>(kJctTypeValve);
        exit = valve != nullptr && valve->ExitType != 0;
      } else {
        const auto* orifice = jct.TypedSlot<CJctOrifice>(kJctTypeOrifice);
        exit = orifice != nullptr && orifice->ExitType();
      }
      if (exit) {
        // An exit valve or orifice has its outlet at the junction pressure, which is used as
        // static already. With 60 at the junction and a loss of 12, the inlet is 72 and the outlet
        // 60.
        s.PoIn = po + loss();
        s.PoOut = po;
        s.SubtractOut = false;
      } else {
        pipeToPipe();
      }
      break;
    }
    case kJctTypeBranch: {
      // Only a two-pipe branch with no flow of its own is a pass-through with distinct sides. With
      // FlowJct set, or another number of pipes, both sides share the junction pressure.
      if (n == 2 && jct.FlowJct == 0.0) {
        // The pipe whose outlet end lies at the branch is the inlet side.
        const bool firstEntering = GetPipeEndAtJunction(jct.PipeIndex(1), j) == 2;
        s.PoIn = JctOutputPipeAtJct(jct, firstEntering ? 1 : 2);
        s.PoOut = JctOutputPipeAtJct(jct, firstEntering ? 2 : 1);
      } else {
        s.PoIn = po;
        s.PoOut = po;
      }
      break;
    }
    case kJctTypeReservoir: {
      s.PoIn = po;
      const auto* reservoir = jct.TypedSlot<CJctReservoir>(kJctTypeReservoir);
      // One outlet pressure can stand for the reservoir only with a single pipe or with all pipes
      // at the same depth. It is then the hydrostatic pressure at pipe 1 plus the surface
      // pressure; otherwise it is not applicable.
      if (reservoir != nullptr && (n == 1 || reservoir->AllPipesSameDepth())) {
        s.PoOut = static_cast<double>(reservoir->HydroPressAtPipe(1)) + reservoir->SurfacePressureSolver;
      } else {
        s.PoOut = NotApplicable();
      }
      break;
    }
    case kJctTypeAssignedFlow:
    case kJctTypeAssignedPressure: {
      // An assigned pressure with any pipe count but one has no single inlet or outlet pipe, so
      // both statics are not applicable while the stagnation values stay at the junction pressure.
      if (jct.JctType == kJctTypeAssignedPressure && n != 1) {
        s.PoIn = po;
        s.PoOut = po;
        s.StaticInNA = true;
        s.StaticOutNA = true;
        break;
      }
      // The sign of the pipe index tells which side the pipe is on. With a junction pressure of 50
      // and a loss of 4, signed index 3 gives inlet 54 and outlet 50, while -3 gives inlet 50 and
      // outlet 46.
      if (jct.PipeIndexSigned(1) < 1) {
        s.PoIn = po;
        s.PoOut = po - loss();
      } else {
        s.PoIn = po + loss();
        s.PoOut = po;
      }
      break;
    }
    case kJctTypeSpray: {
      if (n == 1) {
        const std::int16_t signedPipe = jct.PipeIndexSigned(1);
        const CPipe* pipe = JctOutputPipe(jct.PipeIndex(1));
        const double flow = pipe != nullptr ? pipe->OutputFlowPipe : 0.0;
        // The product's sign tells whether the flow agrees with the side the pipe is on, and
        // reverses the loss when it doesn't. Signed index 5 with flow -2 gives -10, so the loss is
        // subtracted from the inlet. Zero flow or a missing pipe gives 0, and both sides equal the
        // junction pressure.
        const double product = signedPipe * flow;
        const double sign = product > 0.0 ? 1.0 : product < 0.0 ? -1.0 : 0.0;
        if (signedPipe > 0) {
          s.PoIn = po + loss() * sign;
          s.PoOut = po;
          // Only the side with the pipe loses its dynamic pressure; the open side is already
          // static. The branch below does the mirror image.
          s.SubtractOut = false;
        } else {
          s.PoIn = po;
          s.PoOut = po + loss() * sign;
          s.SubtractIn = false;
        }
      } else {
        // With other than one pipe there is no single inlet pipe to give a velocity, so the static
        // inlet is not applicable and the outlet is the exit pressure.
        s.PoIn = po;
        s.PoOut = exitPressure;
        s.StaticInNA = true;
        s.SubtractOut = false;
      }
      break;
    }
    case kJctTypeTee:
    case kJctTypeThreeWayValve:
    case kJctTypeDeadEnd:
      s.PoIn = po;
      s.PoOut = po;
      break;
    default:
      pipeToPipe();
      break;
  }
  // This must follow the switch, because it replaces the pressures chosen there. The flags set by
  // the switch stay in force.
  if (jct.SystemCurveIsFixedFlow) {
    s.PoIn = po;
    s.PoOut = po;
  }
  return s;
}

}  // namespace

// Kinds 1 and 2 are the static inlet and outlet, 3 and 4 the stagnation inlet and outlet, matching
// junction parameters 1 to 4. An unknown junction or kind gives 0.
float GetJctInletOutletPressure(std::int16_t jctIndex, std::int16_t kind) {
  const CJctCommon* jct = JctOutputJct(jctIndex);
  if (jct == nullptr || kind < 1 || kind > 4) return 0.0f;
  const JctSides s = JctOutputSides(jctIndex, *jct);
  const std::int16_t status = jct->SolutionStatus;
  auto special = [](double value) { return IsSpecial(value); };
  if (kind == 1 || kind == 3) {
    // Status 8 takes the solution from both sides, 10 from the inlet only and, further down, 9
    // from the outlet only.
    if (status == 8 || status == 10) return static_cast<float>(NoSolution());
    // Special values leave before the subtraction, which would otherwise turn the marker into an
    // ordinary-looking number.
    if (kind == 3 || special(s.PoIn)) return static_cast<float>(s.PoIn);
    if (s.StaticInNA) return static_cast<float>(NotApplicable());
    return static_cast<float>(s.SubtractIn ? s.PoIn - GetJunctionDynamicPressure(jctIndex, 1) : s.PoIn);
  }
  if (status == 8 || status == 9) return static_cast<float>(NoSolution());
  if (kind == 4 || special(s.PoOut)) return static_cast<float>(s.PoOut);
  if (s.StaticOutNA) return static_cast<float>(NotApplicable());
  return static_cast<float>(s.SubtractOut ? s.PoOut - GetJunctionDynamicPressure(jctIndex, 2) : s.PoOut);
}

namespace {

// Pressure and PressureDiff are kept apart because an absolute value may need an offset, as for
// gauge units, while a difference needs only a scale. Temperature has the same offset problem, so
// it can't be a plain factor either.
enum class JctConv { Factor, Pressure, PressureDiff, Temperature, None };

// The defaults describe a value left unchanged: a plain factor of 1.
struct JctUnit {
  JctConv Conv = JctConv::Factor;
  double F = 1.0;
};

// The conversion kind is set even when convert is false, because JctConvert checks that flag
// itself for those kinds. Factors are looked up only when converting, so otherwise F stays 1.
JctUnit JctUnitOf(std::int16_t id, const std::string& units, bool convert) {
  JctUnit u;
  switch (id) {
    case 1: case 2: case 3: case 4: case 45:
      u.Conv = JctConv::Pressure;
      return u;
    case 5: case 6: case 52:
      u.Conv = JctConv::PressureDiff;
      return u;
    case 14: case 15:
      u.Conv = JctConv::Temperature;
      return u;
    // The design factor, statuses, state and valve type are plain numbers or codes, and K has no
    // units, so none may be scaled.
    case 38: case 54: case 59: case 60: case 61: case 62: case 63:
      u.Conv = JctConv::None;
      return u;
    default:
      break;
  }
  if (!convert) return u;
  switch (id) {
    case 7: case 8: case 9: case 10: case 11: case 36: case 51: u.F = Units::FeetToLengthFactor(units); break;
    case 16: u.F = Units::DegFToTempDiffFactor(units); break;
    case 27: case 29: u.F = Units::LbmPerSecToMassFlowFactor(units); break;
    case 28: case 30: u.F = Units::CfsToVolFlowFactor(units); break;
    case 35: u.F = Units::BtuPerSecToPowerFactor(units); break;
    case 49: u.F = Units::FpsToVelocityFactor(units); break;
    // Converting 1 psid yields the multiplier itself, which works because a pressure difference
    // has no offset.
    case 53: u.F = Units::ConvertPressure(1.0f, "psid", units); break;
    case 55: case 57: u.F = Units::LbmToMassFactor(units); break;
    case 56: case 58: u.F = Units::CuFeetToVolumeFactor(units); break;
    default: break;
  }
  return u;
}

// This list gates LiveJctValue: an id added there but not here would be answered with not
// applicable for the whole range.
bool IsJctOutputParam(std::int16_t id) {
  switch (id) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11:
    case 14: case 15: case 16: case 27: case 28: case 29: case 30: case 35: case 36: case 38:
    case 43: case 45: case 49: case 51: case 52: case 53: case 54: case 55: case 56: case 57:
    case 58: case 59: case 60: case 61: case 62: case 63:
      return true;
    default:
      return false;
  }
}

// The "See Mult. Losses" and "See Optimization" values of a static loss show as "N/A".
double JctStaticLossSpecial(double loss) {
  return loss > COMMON::GetSpecialValue(COMMON::kSpecialSeeMultLosses, true) ? NotApplicable() : loss;
}

// A value in base units to the units named, the way the parameter converts.
double JctConvert(const JctUnit& u, double value, const std::string& units, bool convert) {
  // Scaling a special value would make it unrecognizable to later tests, so it passes through in
  // any units.
  if (IsSpecial(value)) return value;
  switch (u.Conv) {
    case JctConv::Pressure:
      return convert ? static_cast<double>(Units::ConvertPressure(static_cast<float>(value), "", units)) : value;
    case JctConv::PressureDiff:
      return convert ? static_cast<double>(Units::ConvertPressure(static_cast<float>(value), "psid", units)) : value;
    case JctConv::Temperature:
      return convert ? static_cast<double>(Units::ConvertTemperature(static_cast<float>(value), "", units)) : value;
    case JctConv::None:
      return value;
    case JctConv::Factor:
    default:
      // No convert test is needed here, since JctUnitOf leaves F at 1 when nothing is to be
      // converted.
      return u.F * value;
  }
}

// Grade line at the junction, feet, from the pressure on its side (ids 7 hydraulic inlet, 8
// hydraulic outlet, 9 energy inlet, 10 energy outlet); a reservoir's from its surface.
double JctOutputGradeLine(std::int16_t j, const CJctCommon& jct, std::int16_t id) {
  // The four grade line ids map in order to pressure kinds 1 to 4: 7 to 1, up to 10 to 4.
  const std::int16_t kind = id == 7 ? 1 : id == 8 ? 2 : id == 9 ? 3 : 4;
  const double pressure = GetJctInletOutletPressure(j, kind);
  // This test also applies to a reservoir, although its grade line below doesn't use the side
  // pressure: a side without a usable pressure gets no grade line.
  if (IsSpecial(pressure)) return pressure;
  const double headFactor = PressureToHeadFactor(jct.PipeIndex(1), Gravity);
  if (jct.JctType == kJctTypeReservoir && !jct.SystemCurveIsFixedFlow && jct.SpecificJunctionType() != nullptr) {
    return (jct.OutputPressureStag - AtmPressure) * headFactor + jct.SpecificJunctionType()->LiquidElevationFt(1);
  }
  // Subtracting atmospheric pressure makes the grade line equal the elevation at atmospheric
  // pressure. A gauge pressure of 10 with a head factor of 2.31 and an elevation of 100 gives
  // 123.1. The elevation is that of the side asked for.
  return (pressure - AtmPressure) * headFactor + jct.JctElevation(id == 7 || id == 9 ? 1 : 2);
}

// Junction temperature on one side, deg R or "No Solution".
double JctTemperature(std::int16_t j, const char* side) {
  return GetJunctionTemperatureAt(j, side);
}

// The index must already be within 1 to NumJcts and belong to an existing junction, because its
// list entry is dereferenced at once. Every case sets out and returns true, using special values
// for results that don't apply.
bool LiveJctValue(std::int16_t j, std::int16_t id, const JctUnit& u, const std::string& units, bool convert,
                  double& out) {
  const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
  const std::int16_t n = jct.NumberOfPipes();
  const std::int16_t pipe1Index = jct.PipeIndex(1);
  const CPipe* pipe1 = JctOutputPipe(pipe1Index);
  auto convertValue = [&](double v) { return JctConvert(u, v, units, convert); };
  auto elevationPressure = [&] { return static_cast<double>(GetJctElevationChangePressure(j)); };
  switch (id) {
    case 1: case 2: case 3: case 4:
      out = convertValue(GetJctInletOutletPressure(j, id));
      return true;
    case 5: {
      double loss = GetJunctionStagPressureDrop(j);
      if (IsSpecial(loss)) {
        out = JctStaticLossSpecial(loss);
        return true;
      }
      // The static loss is the stagnation loss less the dynamic pressure of the entering pipe plus
      // that of the leaving pipe. A loss of 10 with 3 entering and 2 leaving gives 9. With any
      // other pipe count the stagnation loss is used unchanged.
      if (n == 2) {
        for (std::int16_t k = 1; k <= 2; ++k) {
          const CPipe* pipe = JctOutputPipe(jct.PipeIndex(k));
          if (pipe == nullptr) continue;
          const double sign = jct.PipeIndexSigned(k) > 0 ? 1.0 : -1.0;
          loss -= GetDynamicPressure(pipe->OutputFlowPipe, jct.PipeIndex(k)) * sign;
        }
      }
      out = convertValue(loss);
      return true;
    }
    case 6: out = convertValue(GetJunctionStagPressureDrop(j)); return true;
    case 7: case 8: case 9: case 10: {
      const double grade = JctOutputGradeLine(j, jct, id);
      out = IsSpecial(grade) ? grade : u.F * grade;
      return true;
    }
    case 11: {
      const double loss = GetJunctionStagPressureDrop(j);
      if (IsSpecial(loss)) {
        out = loss;
        return true;
      }
      // A gravity of zero falls back to the standard constant, so that pressure can still be
      // turned into head.
      const double gravity = Gravity != 0.0f ? static_cast<double>(Gravity) : kGravityConstant;
      // The part of the loss caused by the elevation change is removed first, so a loss of 12 with
      // 2 from elevation converts 10 to head. Parameter 52 gives the same quantity as a pressure.
      out = u.F * (loss - elevationPressure()) * PressureToHeadFactor(pipe1Index, gravity);
      return true;
    }
    case 14: out = convertValue(JctTemperature(j, "Inlet")); return true;
    case 15: out = convertValue(JctTemperature(j, "Outlet")); return true;
    case 16: {
      const double tIn = JctTemperature(j, "Inlet");
      const double tOut = JctTemperature(j, "Outlet");
      if (IsSpecial(tIn)) {
        out = tIn;
      } else if (IsSpecial(tOut)) {
        out = tOut;
      } else if (convert) {
        // Each side is converted before subtracting, and the scale's offset cancels: 540 and 530
        // deg R become 80.33 and 70.33 deg F, still 10 apart.
        out = static_cast<double>(Units::ConvertTemperature(static_cast<float>(tOut), "", units)) -
              static_cast<double>(Units::ConvertTemperature(static_cast<float>(tIn), "", units));
      } else {
        out = tOut - tIn;
      }
      return true;
    }
    // The sign is reversed on purpose of the output: a net flow of 5 shows as -5. Callers wanting
    // the original sign must negate again.
    case 27: out = -u.F * GetJunctionNetFlow(j, 1, false); return true;
    case 28: out = -u.F * GetJunctionNetFlow(j, 0, false); return true;
    case 29:
    case 30: {
      // A single flow-through value makes sense only where the junction doesn't split, supply or
      // discharge flow. These combinations could have different flows in their pipes, so pipe 1
      // can't speak for the junction.
      const bool notApplicable =
          n > 2 || ((jct.JctType == kJctTypeReservoir || jct.JctType == kJctTypeAssignedPressure) && n == 2) ||
          (jct.JctType == kJctTypeSpray && jct.JctEqnNumber >= 1) ||
          (jct.JctType == kJctTypeBranch && n == 2 && jct.FlowJct != 0.0);
      if (notApplicable || pipe1 == nullptr) {
        out = NotApplicable();
        return true;
      }
      // Pipe flow is a mass flow, so the volume flow divides by density: 124.8 lbm/s at 62.4
      // lbm/ft3 is 2 ft3/s.
      out = id == 29 ? u.F * pipe1->OutputFlowPipe : u.F * pipe1->OutputFlowPipe / pipe1->rho();
      return true;
    }
    case 35: {
      if (!OUTPUT::IsHeatTransferModel() || pipe1 == nullptr) {
        out = NotApplicable();
        return true;
      }
      const double tIn = JctTemperature(j, "Inlet");
      const double tOut = JctTemperature(j, "Outlet");
      if (IsSpecial(tIn) || IsSpecial(tOut)) {
        // A side without a solution gives its special value, the smaller one when both have none.
        out = IsSpecial(tIn) && IsSpecial(tOut) ? std::min(tIn, tOut) : IsSpecial(tIn) ? tIn : tOut;
        return true;
      }
      const double pm = pipe1->OutputPipePressureAverage(-1);
      // Specific heat is evaluated at the mean of both temperatures and pipe 1's average pressure.
      // The rate is flow times specific heat times rise: 2 lbm/s, 1 Btu/lbm-R and 500 to 510 deg R
      // give 20 Btu/s.
      const float cp = GetFluidSpecificHeat(static_cast<float>((tIn + tOut) / 2.0), pm, pipe1->FluidIndex);
      out = u.F * (tOut - tIn) * cp * pipe1->OutputFlowPipe;
      return true;
    }
    case 36:
    case 51: {
      // A reservoir reports its liquid surface for both the inlet and the outlet elevation.
      if (jct.JctType == kJctTypeReservoir && jct.SpecificJunctionType() != nullptr) {
        out = u.F * jct.SpecificJunctionType()->LiquidElevationFt(1);
      } else {
        out = u.F * jct.JctElevation(id == 36 ? 1 : 2);
      }
      return true;
    }
    case 38: {
      const double k = GetJunctionOutputK(j);
      // A negative K on a control valve isn't shown as a loss factor. Special values are excluded
      // from the sign test so that their own meaning reaches the output.
      out = jct.JctType == kJctTypeControlValve && !IsSpecial(k) && k < 0.0 ? NotApplicable() : k;
      return true;
    }
    case 43:
      out = jct.JctOptimizationLevel() < 1 ? NotApplicable() : u.F * jct.CostTypeAmount(0);
      return true;
    case 45:
    case 49: {
      const double area = GetJunctionRestrictedArea(j);
      // A junction without a restricted area ends here, which also keeps a zero area out of the
      // division below.
      if (area <= 0.0 || pipe1 == nullptr) {
        out = NotApplicable();
        return true;
      }
      const double m = pipe1->OutputFlowPipe;
      const double rho = pipe1->rho();
      if (id == 49) {
        // Velocity is mass flow over density times area: 62.4 lbm/s at 62.4 lbm/ft3 through 0.5
        // ft2 gives 2 ft/s.
        out = u.F * m / (rho * area);
        return true;
      }
      // The stagnation pressure is read at pipe 1's end at the junction and reduced by the dynamic
      // pressure in the restricted area.
      out = convertValue(StagnationToStaticPressure(JctOutputPipeAtJct(jct, 1), m, area, rho));
      return true;
    }
    case 52: {
      const double loss = GetJunctionStagPressureDrop(j);
      out = IsSpecial(loss) ? loss : convertValue(loss - elevationPressure());
      return true;
    }
    case 53: out = u.F * elevationPressure(); return true;
    case 54: out = jct.DesignFactor; return true;
    case 55: out = u.F * jct.OutputMassFlowAcc; return true;
    case 56: out = u.F * jct.OutputVolFlowAcc; return true;
    case 57: out = u.F * jct.OutputMassFlowThruAcc; return true;
    case 58: out = u.F * jct.OutputVolFlowThruAcc; return true;
    case 59: out = jct.ModelStatus; return true;
    case 60: out = jct.SolutionStatus; return true;
    case 61: out = jct.SpecialConditionSolver; return true;
    case 62: out = jct.GetJctState(); return true;
    case 63: {
      const auto* valve = jct.JctType == kJctTypeControlValve ? jct.TypedSlot<CJctControlValve>(kJctTypeControlValve) : nullptr;
      // Zero stands for any junction that isn't a control valve, as well as for a control valve
      // without its data.
      out = valve != nullptr ? valve->ValveType : 0;
      return true;
    }
    default:
      out = NotApplicable();
      return true;
  }
}

}  // namespace

// Settles the time step and the range of items first, then fills each item either live from the
// junction or from a stored value. Both routes use the same unit description, so they agree in
// units.
void GetJunctionOutputValues(std::vector<double>& values, std::int16_t paramId, std::string units,
                             std::int16_t selector, bool convert, std::int32_t timeStep, bool useDisplayedStep,
                             std::int16_t requester) {
  const OutputFrame::StepChoice step = OutputFrame::DecideStep(selector, timeStep, useDisplayedStep, requester);
  const OutputFrame::Range range = OutputFrame::GetRange(selector, OutputFrame::RowCount(1), GLOBAL::NumJcts);
  if (!IsJctOutputParam(paramId)) {
    for (std::int32_t i = range.First; i <= range.Last; ++i) OutputFrame::Put(values, i, NotApplicable());
    return;
  }
  JctUnit unit = JctUnitOf(paramId, units, convert);
  // JctUnitOf leaves the cost parameter at a factor of 1, so its factor has to be put in here
  // before the loop.
  if (paramId == 43) unit.F = ObjectiveCostColumnFactor(units, convert, 1, 43);
  const bool steady = JunctionModel::Host().AnalysisType() == 1;
  const bool accumulated = paramId >= 55 && paramId <= 58;
  for (std::int32_t i = range.First; i <= range.Last; ++i) {
    // Accumulated flows need elapsed time: a steady analysis shows not applicable and step 0 shows
    // zero. Deciding this first avoids resolving the item at all.
    if (accumulated && (steady || step.TimeStep == 0)) {
      OutputFrame::Put(values, i, steady ? NotApplicable() : 0.0);
      continue;
    }
    double stored = 0.0;
    const std::int16_t j = OutputFrame::ResolveJctItem(selector, i, paramId, step, stored);
    // An index within the junction range means the live results apply; anything else means the
    // answer is in stored.
    if (j >= 1 && j <= GLOBAL::NumJcts) {
      double value = 0.0;
      if (LiveJctValue(j, paramId, unit, units, convert, value)) OutputFrame::Put(values, i, value);
      continue;
    }
    // A negative index or a special value marks stored as final, so it is written without
    // conversion. The static loss still gets the same replacement of its markers as in the live
    // case.
    if (j < 0 || IsSpecial(stored)) {
      OutputFrame::Put(values, i, paramId == 5 ? JctStaticLossSpecial(stored) : stored);
      continue;
    }
    // An ordinary stored value is in base units. A stored temperature difference is scaled here by
    // the factor for id 16, with no offset.
    OutputFrame::Put(values, i, JctConvert(unit, stored, units, convert));
  }
}

namespace {

// The pump windows read one junction's value at the last solution as the Output window shows it.
[[maybe_unused]] const bool g_pumpJunctionReaderInstalled = [] {
  PumpSuggestion::SetJunctionResultReader([](std::int16_t paramId, const std::string& units, std::int16_t jctIndex) {
    const std::size_t slot = static_cast<std::size_t>(jctIndex);
    // The getter writes a single junction to the entry of its own number, so the list reaches up
    // to that entry. The index must not be negative, and an entry that isn't written reads as 0.
    std::vector<double> values(slot + 1, 0.0);
    GetJunctionOutputValues(values, paramId, units, jctIndex, true, -1, false, kRequesterOutput);
    return values[slot];
  });
  return true;
}();

}  // namespace

}  // namespace SOLVMOD
