// Pipe result getter: a numeric pipe output parameter for one pipe, every pipe or every row of
// the pipe table, from the live pipes or from a stored time step.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/PumpSuggestion.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctReservoir.h"
#include "model/pipes/CPipe.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_OutputFrame.h"
#include "output/values/SOLVMOD_PipeOutputIds.h"
#include "output/values/SOLVMOD_Results.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

using OutputFrame::IsSpecial;
using OutputFrame::NoSolution;
using OutputFrame::NotApplicable;

// How a parameter's base value reaches the named units.
enum class PipeConv { Factor, Pressure, PressureDiff, None };

// Conv picks the route a value takes to the output units. F counts only on the Factor route and
// stays at 1.0 on the other routes, so a caller that multiplies by it there changes nothing.
struct PipeUnit {
  PipeConv Conv = PipeConv::Factor;
  double F = 1.0;
};

// The unit factor of a parameter (1 without the convert flag) and whether values are converted
// one by one as pressures instead.
PipeUnit PipeUnitOf(std::int16_t id, const std::string& units, bool convert) {
  using namespace PipeOutputIds;
  // Works in two passes. The first picks the conversion route from the id alone, the second looks
  // up the factor for ids left on the Factor route. GetPipeOutputValues calls this once per
  // request, so the factor lookups are not repeated for each row.
  PipeUnit u;
  switch (id) {
    case kPressStaticIn: case kPressStaticOut: case kPressStagIn: case kPressStagOut:
    case kPressStaticMax: case kPressStaticMin: case kPressDynamic: case kVaporPressureMin:
      // Absolute pressures are converted value by value because a gauge unit is offset as well as
      // scaled, which no single factor can express.
      u.Conv = PipeConv::Pressure;
      return u;
    case kPressLossStaticTotal: case kPressLossStagTotal: case kPressLossGravity:
      u.Conv = PipeConv::PressureDiff;
      return u;
    case kFrictionFactor: case kReynolds: case kLossFactorFriction: case kLossFactorK:
    case kLossFactorTotal: case kDesignFactor: case kDesignFactorLosses: case kDesignFactorHT:
    case kHedstrom: case kModelStatus: case kSolutionStatus: case kSpecialCondition:
      // These values carry no unit, so they pass through unchanged whatever unit text comes with
      // the request.
      u.Conv = PipeConv::None;
      return u;
    default:
      break;
  }
  // This test must come after the first switch. Conv has to be set even without the convert flag,
  // because StoredPipeValue still converts the minimum vapor pressure in that case.
  if (!convert) return u;
  switch (id) {
    case kVolFlow: u.F = Units::CfsToVolFlowFactor(units); break;
    case kMassFlow: u.F = Units::LbmPerSecToMassFlowFactor(units); break;
    case kVelocity: u.F = Units::FpsToVelocityFactor(units); break;
    case kPressLossFrictionTotal: case kPressLossFrictionWall: case kPressLossFrictionComp:
      u.F = Units::ConvertPressure(1.0f, "", units);
      break;
    case kGradientStagTotal: case kGradientFrictionWall: case kGradientGravity:
      u.F = Units::PsiPerFtToPressureGradientFactor(units);
      break;
    case kHeadGradient: u.F = Units::BaseToHeadGradientFactor(units); break;
    case kHeadLoss: case kHeadDynamic: case kHGLIn: case kHGLOut: case kEGLIn: case kEGLOut:
    case kLength: case kDiameter: case kElevIn: case kElevOut: case kEquivalentLength:
    case kSubmergenceIn: case kSubmergenceOut: case kDepthIn: case kDepthOut:
    case kSubmergenceMarginIn: case kSubmergenceMarginOut:
      u.F = Units::FeetToLengthFactor(units);
      break;
    case kResistance: u.F = Units::BaseToResistanceFactor(units); break;
    case kDensity: u.F = Units::LbmPerFt3ToDensityFactor(units); break;
    case kSpecificVolume: u.F = Units::BaseToSpecificVolumeFactor(units); break;
    case kViscosity: u.F = Units::BaseToViscosityFactor(units); break;
    case kArea: {
      std::string areaUnits = units;
      // An unspecified unit text is replaced by the preferred unit before the lookup. The work is
      // done on a copy because units is a const reference.
      if (CommonStrings::IsTextUnspecified(areaUnits)) areaUnits = COMPDATA::InputPrefs.PreferredUnits[1];
      u.F = Units::SqFeetToAreaFactor(areaUnits);
      break;
    }
    // Dividing by 100 means that ScalingFactor is taken as a percentage already. If the lookup
    // gives 100 for percent, F is 1 and a stored 95 stays 95. If it gives 1 for a decimal, F is
    // 0.01 and 95 becomes 0.95.
    case kScaleFactor: u.F = Units::DecimalToPercentFactor(units) / 100.0; break;
    case kVolume: case kVolFlowAcc: u.F = Units::CuFeetToVolumeFactor(units); break;
    case kMassFlowAcc: u.F = Units::LbmToMassFactor(units); break;
    case kResidenceTime: u.F = Units::SecondsToTimeFactor(units); break;
    default: break;
  }
  return u;
}

// The friction split of a pipe's friction drop into its wall and component parts.
struct FrictionSplit {
  double F = 0.0;     // friction factor at the pipe's flow
  double FLD = 0.0;   // fL/D
  double K = 0.0;     // added-loss K with its design factor
  double Wall = 0.0;  // psi
  double Comp = 0.0;  // psi
};

// Shares the drop in proportion to fL/D and K. With F 0.02, length 100 ft, diameter 0.5 ft and K
// 1, FLD is 0.02 * 100 / 0.5 = 4, so a drop of 10 psi splits into Wall 8 and Comp 2. Callers that
// need only F, FLD or K pass a drop of 0. The sign of the drop carries over to both parts.
FrictionSplit SplitFriction(std::int16_t p, const CPipe& pipe, double frictionDrop) {
  FrictionSplit s;
  const double m = pipe.OutputFlowPipe;
  s.F = GetPipeFrictionFactor(p, m, 0, -1.0f);
  const double d = pipe.IDFeet(3);
  // A pipe without a diameter gets an fL/D of 0 instead of a division by zero, and its whole drop
  // then falls to the component part.
  s.FLD = d > 0.0 ? s.F * pipe.LengthTotalFeet() / d : 0.0;
  s.K = GetPipeDesignAddLossK(p);
  // The sum is tested in single precision, so a total too small for a float counts as zero. Wall
  // and Comp then keep their 0 and the division is skipped.
  const float total = static_cast<float>(s.FLD + s.K);
  if (total > 0.0f) {
    s.Wall = frictionDrop * s.FLD / (s.FLD + s.K);
    s.Comp = frictionDrop * s.K / (s.FLD + s.K);
  }
  return s;
}

// The elevation of one end of the pipe at its junction (the pipe's own elevation when the end has
// no junction).
double EndElevation(const CPipe& pipe, std::int16_t jctIndex, bool inlet) {
  // Junction indexes count from 1, and any index outside 1 to NumJcts means that the end has no
  // junction. The junction is asked by the pipe's number, not by its index.
  if (jctIndex >= 1 && jctIndex <= GLOBAL::NumJcts) {
    return GLOBAL::JctList[static_cast<std::size_t>(jctIndex)]->PipeElevationFeet(pipe.Number());
  }
  return inlet ? pipe.BeginElevFeet() : pipe.LengthSegmentEndElevFeet(pipe.NumLengthSegments());
}

// Turns an index outside the junction list into null, so callers test the pointer and not the
// range. The list keeps ownership of the junction.
const CJctCommon* JctAtIndex(std::int16_t jctIndex) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(jctIndex)].get();
}

// The live value of a parameter for pipe p, or nothing when the element is to stay as it was.
bool LivePipeValue(std::int16_t p, std::int16_t id, const PipeUnit& u, const std::string& units,
                   bool convert, bool inputGeometry, std::int32_t timeStep, double& out) {
  using namespace PipeOutputIds;
  // The index is not checked here: p must lie within 1 to NumPipes, which GetPipeOutputValues
  // tests before the call.
  const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
  const double m = pipe.OutputFlowPipe;
  const double rho = pipe.rho();
  const double length = pipe.LengthTotalFeet();
  const double d = pipe.IDFeet(3);
  const double area = pipe.Area(3);
  const double f = u.F;
  // A special value is a marker and not a pressure. It passes through unconverted so that
  // IsSpecial still recognizes it in the result.
  auto toPressure = [&](double psia) {
    return IsSpecial(psia) || !convert ? psia
                                       : static_cast<double>(Units::ConvertPressure(static_cast<float>(psia), "", units));
  };
  // The "psid" source unit marks the value as a difference, so no atmospheric offset enters the
  // conversion.
  auto toPressureDiff = [&](double psid) {
    return IsSpecial(psid) || !convert
               ? psid
               : static_cast<double>(Units::ConvertPressure(static_cast<float>(psid), "psid", units));
  };
  // The head factor and the friction drop are lambdas so that they are worked out only for the
  // parameters that use them.
  auto headFactor = [&] { return static_cast<double>(PressureToHeadFactor(p, Gravity)); };
  auto frictionDrop = [&] { return static_cast<double>(GetPipeResistancePressureDrop(p)); };
  // Grade line = gauge pressure as head + elevation of the end. With 24.7 psia, an atmosphere of
  // 14.7, a head factor of 2.31 and an elevation of 50 ft this gives 10 * 2.31 + 50 = 73.1 ft, and
  // f is applied last. kind is the location code of GetPipePressureAt: 1 and 2 are the static
  // pressures that give HGL, 3 and 4 the stagnation pressures that give EGL.
  auto gradeLine = [&](std::int16_t kind, bool inlet) {
    const double pressure = GetPipePressureAt(p, kind);
    if (IsSpecial(pressure)) return pressure;
    std::int16_t jIn = 0, jOut = 0;
    GetPipeEndJcts(p, jIn, jOut);
    return f * ((pressure - AtmPressure) * headFactor() + EndElevation(pipe, inlet ? jIn : jOut, inlet));
  };

  switch (id) {
    // Flow and velocity keep the sign of the mass flow, so a pipe running against its defined
    // direction shows negative values.
    case kVolFlow: out = f * m / rho; return true;
    case kMassFlow: out = f * m; return true;
    case kVelocity: out = f * m / (area * rho); return true;
    case kPressStaticIn: out = toPressure(GetPipePressureAt(p, 1)); return true;
    case kPressStaticOut: out = toPressure(GetPipePressureAt(p, 2)); return true;
    case kPressStagIn: out = toPressure(GetPipePressureAt(p, 3)); return true;
    case kPressStagOut: out = toPressure(GetPipePressureAt(p, 4)); return true;
    case kPressStaticMax: out = toPressure(GetPipePressureAt(p, 5)); return true;
    case kPressStaticMin: out = toPressure(GetPipePressureAt(p, 6)); return true;
    case kPressDynamic: out = toPressure(GetDynamicPressure(m, p)); return true;
    case kPressLossStaticTotal:
    // Both ids give the same number, the elevation change plus the resistance drop.
    // GetPipePressureAt forms the static pressure of both ends with one flow, area and density, so
    // the velocity term cancels between the ends.
    case kPressLossStagTotal: out = toPressureDiff(GetPipeStaticPressureDrop(p)); return true;
    case kPressLossGravity: out = toPressureDiff(GetPipeElevationPressureChange(p)); return true;
    // The drop is formed as R * m * |m|, so it is negative for reversed flow, and so are the
    // losses and gradients derived from it.
    case kPressLossFrictionTotal: out = f * frictionDrop(); return true;
    case kPressLossFrictionWall: out = f * SplitFriction(p, pipe, frictionDrop()).Wall; return true;
    case kPressLossFrictionComp: out = f * SplitFriction(p, pipe, frictionDrop()).Comp; return true;
    case kGradientStagTotal: out = f * frictionDrop() / length; return true;
    case kGradientFrictionWall: out = f * SplitFriction(p, pipe, frictionDrop()).Wall / length; return true;
    case kGradientGravity: out = f * GetPipeElevationPressureChange(p) / length; return true;
    case kHeadGradient:
      out = f * SplitFriction(p, pipe, frictionDrop()).Wall * headFactor() / length;
      return true;
    case kHeadLoss: out = f * frictionDrop() * headFactor(); return true;
    case kHeadDynamic: out = f * GetDynamicPressure(m, p) * headFactor(); return true;
    case kResistance: {
      // Without flow there is no q to divide by, so the resistance is reported as 0.
      if (m == 0.0) {
        out = 0.0;
        return true;
      }
      const double q = m / rho;
      // Head loss of the wall part over the square of the volume flow. The drop changes sign with
      // the flow but q * q does not, hence the absolute value: a Wall of -8 with head factor 2 and
      // q -2 gives |-16 / 4| = 4 before the unit factor.
      out = f * std::abs(SplitFriction(p, pipe, frictionDrop()).Wall * headFactor() / (q * q));
      return true;
    }
    case kHGLIn: out = gradeLine(1, true); return true;
    case kHGLOut: out = gradeLine(2, false); return true;
    case kEGLIn: out = gradeLine(3, true); return true;
    case kEGLOut: out = gradeLine(4, false); return true;
    case kDensity: out = f * rho; return true;
    case kSpecificVolume: out = f / rho; return true;
    case kViscosity: out = f * GetPipeApparentViscosity(p); return true;
    case kVaporPressureMin: {
      // The availability test comes first, so pipes whose fluid has no vapor pressure show the
      // not-applicable value and their vp is not read.
      if (!IsVaporPressureAvailable(pipe.FluidIndex)) {
        out = NotApplicable();
        return true;
      }
      out = toPressure(CommonNumbers::SmallerValue(pipe.vp(1), pipe.vp(2)));
      return true;
    }
    case kFrictionFactor:
      // The zero-flow test comes first, so no friction factor is requested for a standing pipe.
      // The same holds for the loss factors below.
      out = m == 0.0 ? 0.0 : SplitFriction(p, pipe, 0.0).F;
      return true;
    // The absolute flow makes the number independent of the flow direction.
    case kReynolds: out = GetPipeReynoldsNumber(p, std::abs(m), 1); return true;
    case kLossFactorFriction: out = m == 0.0 ? 0.0 : SplitFriction(p, pipe, 0.0).FLD; return true;
    case kLossFactorK: out = m == 0.0 ? 0.0 : SplitFriction(p, pipe, 0.0).K; return true;
    case kLossFactorTotal: {
      if (m == 0.0) {
        out = 0.0;
        return true;
      }
      const FrictionSplit s = SplitFriction(p, pipe, 0.0);
      out = s.FLD + s.K;
      return true;
    }
    case kDesignFactor: out = pipe.DesignFactor; return true;
    case kDesignFactorLosses: out = pipe.DesignFactorLosses; return true;
    case kDesignFactorHT: out = pipe.DesignFactorHeatTransfer; return true;
    case kHedstrom: {
      // PropertyVariation decides whose viscosity model counts: 0 takes the system-wide one, 1 the
      // pipe's own. For any other setting false is returned and the element keeps its earlier
      // content.
      const std::int16_t model = COMPDATA::SysProps.PropertyVariation;
      if (model != 0 && model != 1) return false;
      const CViscosityModel* vm = model == 0 ? COMPDATA::SysProps.ViscosityModel.get() : &pipe.ViscosityData();
      // The number is worked out only for viscosity model 4. Any other model, or none at all,
      // gives the not-applicable value.
      out = vm != nullptr && vm->ViscosityModel() == 4 ? GetPipeHedstromNumber(p) : NotApplicable();
      return true;
    }
    case kLength: out = f * length; return true;
    // inputGeometry switches diameter and area from entry 3, which the other results here are
    // computed with, to entry 0. It affects only these two parameters.
    case kDiameter: out = f * (inputGeometry ? pipe.IDFeet(0) : d); return true;
    case kArea: out = f * (inputGeometry ? pipe.Area(0) : area); return true;
    case kElevIn: out = f * pipe.BeginElevFeet(); return true;
    case kElevOut: out = f * pipe.LengthSegmentEndElevFeet(pipe.NumLengthSegments()); return true;
    case kScaleFactor: out = f * pipe.ScalingFactor; return true;
    case kVolume: out = f * area * length; return true;
    // Mass held in the pipe over the mass flow. An area of 0.2 ft2, a length of 100 ft, a density
    // of 62.4 and a flow of 6.24 lbm/sec give 20 * 62.4 / 6.24 = 200 s. The absolute flow keeps
    // the time positive, and a pipe without flow shows 0.
    case kResidenceTime: out = m == 0.0 ? 0.0 : f * area * length * rho / std::abs(m); return true;
    case kEquivalentLength: {
      const FrictionSplit s = SplitFriction(p, pipe, 0.0);
      // Adds to the real length the length of pipe that would lose as much as K does. With length
      // 100, K 1, d 0.5 and F 0.02 this is 100 + 0.5 / 0.02 = 125 ft. A friction factor that is
      // zero in single precision gives 0, which keeps it out of the division.
      out = static_cast<float>(s.F) == 0.0f || m == 0.0 ? 0.0 : f * (length + s.K * d / s.F);
      return true;
    }
    case kVolFlowAcc:
    case kMassFlowAcc: {
      if (JunctionModel::Host().AnalysisType() == 1) {
        out = NotApplicable();
      } else if (timeStep == 0) {
        out = 0.0;
      } else {
        // The pipe accumulates mass, so the volume is derived with the pipe's present density.
        out = id == kVolFlowAcc ? f * pipe.OutputFlowAccPipe / rho : f * pipe.OutputFlowAccPipe;
      }
      return true;
    }
    case kModelStatus: out = pipe.ModelStatus; return true;
    case kSolutionStatus: out = pipe.SolutionStatus; return true;
    case kSpecialCondition: out = pipe.SpecialConditionSolver; return true;
    case kSubmergenceIn:
    case kSubmergenceOut:
    case kDepthIn:
    case kDepthOut:
    case kSubmergenceMarginIn:
    case kSubmergenceMarginOut: {
      const bool inlet = id == kSubmergenceIn || id == kDepthIn || id == kSubmergenceMarginIn;
      std::int16_t jIn = 0, jOut = 0;
      GetPipeEndJcts(p, jIn, jOut);
      const CJctCommon* jct = JctAtIndex(inlet ? jIn : jOut);
      // An end without a junction gets type 0. It fails both type tests below, so jct is not
      // dereferenced when it is null.
      const std::int16_t type = jct != nullptr ? jct->JctType : 0;
      const double submergence = [&] { return static_cast<double>(GetRequiredSubmergence(m, rho, d)); }();
      if (id == kSubmergenceIn || id == kSubmergenceOut) {
        // The required submergence is given at junctions of types 2 to 4, while depth and margin
        // need type 2, the one read as a reservoir below.
        out = type >= 2 && type <= 4 ? f * submergence : NotApplicable();
        return true;
      }
      if (type != 2) {
        out = NotApplicable();
        return true;
      }
      const auto* reservoir = jct->TypedSlot<CJctReservoir>(2);
      // A type 2 junction without reservoir data leaves the element as it was and does not report
      // a depth.
      if (reservoir == nullptr) return false;
      const double depth = reservoir->PipeDepthFt(0, p);
      // The margin is the depth less the required submergence, both in feet until f is applied: a
      // depth of 10 with 6.5 required leaves 3.5. A negative margin means the intake lies too
      // shallow.
      out = id == kDepthIn || id == kDepthOut ? f * depth : f * (depth - submergence);
      return true;
    }
    case kOptimizedCost:
      // f is not from PipeUnitOf here: GetPipeOutputValues puts the cost column's own factor into
      // the unit before the loop.
      out = pipe.OptimizeFlag < 1 ? NotApplicable() : f * pipe.CostTypeAmount(0);
      return true;
    default:
      if (IsPipeThermalParam(id)) return PipeOutputDetail::LivePipeThermalValue(p, id, units, convert, out);
      out = NotApplicable();
      return true;
  }
}

// The base value of a parameter stored for the element, in the units named.
double StoredPipeValue(std::int16_t id, const PipeUnit& u, const std::string& units, bool convert, double v) {
  using namespace PipeOutputIds;
  // Markers leave before any conversion, since scaling one would turn it into an ordinary-looking
  // number.
  if (IsSpecial(v)) return v;
  // This must come before the switch. PipeUnitOf has no case for the thermal ids, so they would
  // fall to the Factor route with F 1 and come out in base units.
  if (IsPipeThermalParam(id)) return PipeOutputDetail::StoredPipeThermalValue(id, v, units, convert);
  switch (u.Conv) {
    case PipeConv::Pressure:
      // The minimum vapor pressure is converted whatever the convert flag.
      if (!convert && id != kVaporPressureMin) return v;
      return Units::ConvertPressure(static_cast<float>(v), "", units);
    case PipeConv::PressureDiff:
      return convert ? static_cast<double>(Units::ConvertPressure(static_cast<float>(v), "psid", units)) : v;
    case PipeConv::None:
      return v;
    case PipeConv::Factor:
    default:
      // No test of the convert flag is needed, because F is still 1 when it is off.
      return u.F * v;
  }
}

}  // namespace

namespace PipeOutputIds {

// GetPipeOutputValues asks this before anything else, so an id missing here gives the
// not-applicable value even if LivePipeValue has a case for it. A new parameter needs an entry in
// both places, and one in PipeUnitOf if it carries a unit.
bool IsNumericPipeParam(std::int16_t id) {
  switch (id) {
    case kVolFlow: case kMassFlow: case kVelocity: case kPressStaticIn: case kPressStaticOut:
    case kPressStagIn: case kPressStagOut: case kPressStaticMax: case kPressStaticMin: case kPressDynamic:
    case kPressLossStaticTotal: case kPressLossFrictionWall: case kPressLossFrictionComp:
    case kPressLossGravity: case kPressLossStagTotal: case kGradientStagTotal: case kGradientFrictionWall:
    case kGradientGravity: case kHeadGradient: case kHGLIn: case kHGLOut: case kEGLIn: case kEGLOut:
    case kHeadLoss: case kDensity: case kViscosity: case kVaporPressureMin: case kResistance:
    case kFrictionFactor: case kReynolds: case kLossFactorFriction: case kLossFactorK: case kLossFactorTotal:
    case kLength: case kDiameter: case kArea: case kOptimizedCost: case kHeadDynamic: case kResidenceTime:
    case kEquivalentLength: case kElevIn: case kElevOut: case kDesignFactor: case kDesignFactorLosses:
    case kDesignFactorHT: case kSpecificVolume: case kVolFlowAcc: case kMassFlowAcc:
    case kPressLossFrictionTotal: case kModelStatus: case kSolutionStatus: case kSpecialCondition:
    case kSubmergenceIn: case kSubmergenceOut: case kDepthIn: case kDepthOut: case kSubmergenceMarginIn:
    case kSubmergenceMarginOut: case kScaleFactor: case kVolume: case kHedstrom:
      return true;
    default:
      return IsPipeThermalParam(id);
  }
}

}  // namespace PipeOutputIds

// Settles the time step, the rows and the unit once, then takes each row either from the live pipe
// or from the stored results. ResolvePipeItem makes that choice row by row. Live values are
// computed from the pipe's state, while stored ones mostly need only their conversion.
void GetPipeOutputValues(std::vector<double>& values, std::int16_t paramId, std::string units,
                         std::int16_t selector, bool inputGeometry, bool convert, std::int32_t timeStep,
                         bool useDisplayedStep, std::int16_t requester) {
  using namespace PipeOutputIds;
  const OutputFrame::StepChoice step = OutputFrame::DecideStep(selector, timeStep, useDisplayedStep, requester);
  const OutputFrame::Range range = OutputFrame::GetRange(selector, OutputFrame::RowCount(2), GLOBAL::NumPipes);

  if (!IsNumericPipeParam(paramId)) {
    for (std::int32_t i = range.First; i <= range.Last; ++i) OutputFrame::Put(values, i, NotApplicable());
    return;
  }
  PipeUnit unit = PipeUnitOf(paramId, units, convert);
  // The cost factor replaces the one from PipeUnitOf, which has no case for this id. It must be
  // set before the loop, as both the live and the stored route read unit.F.
  if (paramId == kOptimizedCost) unit.F = ObjectiveCostColumnFactor(units, convert, 2, kOptimizedCost);
  const bool steady = JunctionModel::Host().AnalysisType() == 1;

  for (std::int32_t i = range.First; i <= range.Last; ++i) {
    // The accumulated flows exist only in extended time and start from 0.
    if (paramId == kVolFlowAcc || paramId == kMassFlowAcc) {
      if (steady) {
        OutputFrame::Put(values, i, NotApplicable());
        continue;
      }
      if (step.TimeStep == 0) {
        OutputFrame::Put(values, i, 0.0);
        continue;
      }
    }
    double stored = 0.0;
    // The result steers the rest of the row. An index within 1 to NumPipes means the live pipe is
    // to be read, a negative one that stored is final and written as it stands, and 0 that stored
    // is in base units and still needs the steps below.
    const std::int16_t p = OutputFrame::ResolvePipeItem(selector, i, paramId, step, stored);
    if (p >= 1 && p <= GLOBAL::NumPipes) {
      double value = 0.0;
      if (LivePipeValue(p, paramId, unit, units, convert, inputGeometry, step.TimeStep, value)) {
        OutputFrame::Put(values, i, value);
      }
      continue;
    }
    if (p < 0) {
      OutputFrame::Put(values, i, stored);
      continue;
    }
    // A stored value (or the not-applicable value of a row without a pipe). The specific volume
    // is stored as the density; the total loss factor as its two parts.
    if (paramId == kSpecificVolume) {
      double density = 0.0;
      OutputFrame::ResolvePipeItem(selector, i, kDensity, step, density);
      // The factor is divided by the density and not multiplied: a density of 62.4 with factor 1
      // gives about 0.016. A marker or a density of zero or less has no reciprocal worth showing
      // and gives the not-applicable value.
      OutputFrame::Put(values, i, IsSpecial(density) || density <= 0.0 ? NotApplicable() : unit.F / density);
      continue;
    }
    if (paramId == kLossFactorTotal) {
      double fld = 0.0, k = 0.0;
      OutputFrame::ResolvePipeItem(selector, i, kLossFactorFriction, step, fld);
      OutputFrame::ResolvePipeItem(selector, i, kLossFactorK, step, k);
      // A marker in either part becomes the result, the friction part's first, because adding it
      // to a number would hide it. Ordinary parts are summed, for example 4 + 1 = 5.
      OutputFrame::Put(values, i, IsSpecial(fld) ? fld : IsSpecial(k) ? k : fld + k);
      continue;
    }
    OutputFrame::Put(values, i, StoredPipeValue(paramId, unit, units, convert, stored));
  }
}

namespace {

// The pump windows read one pipe's value at the last solution as the Output window shows it.
[[maybe_unused]] const bool g_pumpPipeReaderInstalled = [] {
  // The initializer runs during static initialization and hands the reader over as a side effect.
  // The bool exists only to trigger it.
  PumpSuggestion::SetPipeResultReader([](std::int16_t paramId, const std::string& units, std::int16_t pipeIndex) {
    const std::size_t slot = static_cast<std::size_t>(pipeIndex);
    // The getter writes a single pipe's value at the element of its own index, so the array must
    // reach that slot. If the getter leaves the element alone, the reader returns the 0.0 set
    // here.
    std::vector<double> values(slot + 1, 0.0);
    GetPipeOutputValues(values, paramId, units, pipeIndex, false, true, -1, false, kRequesterOutput);
    return values[slot];
  });
  return true;
}();

// The solver's loss corrections of an earlier time step read the pipe's flow of that step here.
[[maybe_unused]] const bool g_storedPipeFlowReaderInstalled = [] {
  SetStoredPipeFlowReader([](std::int16_t pipeIndex, std::int32_t timeStep, double& flow) {
    // An index below 1 names no single pipe, and a negative one would become a huge size in the
    // cast that follows.
    if (pipeIndex < 1) return false;
    const std::size_t slot = static_cast<std::size_t>(pipeIndex);
    // NaN marks an element the getter did not write. Starting from 0 would make such a case look
    // like a real flow of zero.
    std::vector<double> values(slot + 1, std::numeric_limits<double>::quiet_NaN());
    // The convert flag is off, so the flow stays in the base unit the solver works in.
    GetPipeOutputValues(values, PipeOutputIds::kMassFlow, "lbm/sec", pipeIndex, false, false, timeStep, false,
                        kRequesterOutput);
    // The first test catches an element left at NaN, the second a marker such as no solution. flow
    // is assigned only after both, so the caller's variable is untouched on failure.
    if (!std::isfinite(values[slot]) || OutputFrame::IsSpecial(values[slot])) return false;
    flow = values[slot];
    return true;
  });
  return true;
}();

}  // namespace

}  // namespace SOLVMOD
