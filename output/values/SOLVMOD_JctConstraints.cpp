// Current values of the junction design constraints of the optimizer: control valve, pump and
// general junction constraint kinds, each in the constraint's units, from the live solution.
#include <cmath>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/units/Units.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

// This is the starting value of each item; a constraint that doesn't fit a junction simply leaves
// it in place.
double ConstraintNotApplicable() { return COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable); }

// One junction's value of a getter of a list of junctions (entry 1), converted into units.
double ConstraintValveValue(std::int16_t jct, std::int16_t id, const std::string& units) {
  // The getter fills lists from entry 1, so entry 0 is padding both here and in the junction list.
  // Presetting not applicable covers an item the getter leaves alone.
  std::vector<double> values(2, ConstraintNotApplicable());
  GetValveOutputValues(1, std::vector<std::int16_t>{0, jct}, values, id, units, 1, true, -1, false);
  return values[1];
}

double ConstraintPumpValue(std::int16_t jct, std::int16_t id, const std::string& units) {
  std::vector<double> values(2, ConstraintNotApplicable());
  GetPumpOutputValues(1, std::vector<std::int16_t>{0, jct}, values, id, units, 1, FindNextViscosityCorrectedPump(0),
                      true, -1, false);
  return values[1];
}

double ConstraintJctValue(std::int16_t jct, std::int16_t id, const std::string& units) {
  // Unlike the valve and pump getters, this one writes to the entry numbered like the junction.
  // Junction 12 therefore needs 13 entries, and entry 12 is read back.
  std::vector<double> values(static_cast<std::size_t>(jct) + 1, ConstraintNotApplicable());
  GetJunctionOutputValues(values, id, units, jct, true, -1, false, kRequesterOutput);
  return values[static_cast<std::size_t>(jct)];
}

// Static pressure at the junction through a flow area (ft2) less the vapor pressure of the pipe on
// the flow side (pipe 1, or pipe 2 when pipe 1 flows backwards), psi.
double ConstraintVaporMargin(const CJctCommon& jct, double area) {
  std::int16_t pipeIndex = static_cast<std::int16_t>(std::abs(jct.PipeIndex(1)));
  const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
  // Negative flow in pipe 1 moves the calculation to pipe 2. If the pipe finally chosen does not
  // exist, the margin is not applicable.
  if (pipe && pipe->OutputFlowPipe < 0.0) {
    pipeIndex = static_cast<std::int16_t>(std::abs(jct.PipeIndex(2)));
    pipe = ResultsAccess::PipeOf(pipeIndex);
  }
  if (!pipe) return ConstraintNotApplicable();
  const double staticPressure = StagnationToStaticPressure(jct.OutputPressureStag, pipe->OutputFlowPipe, area, pipe->rho());
  // Vapor pressure is taken at the pipe end that touches this junction, so it belongs to the same
  // place as the static pressure.
  return staticPressure - pipe->vp(GetPipeEndAtJunction(pipeIndex, jct.JctIndex()));
}

bool ConstraintIsPump(const CJctCommon& jct) { return jct.JctType == ResultsAccess::kPump; }
bool ConstraintIsControlValve(const CJctCommon& jct) { return jct.JctType == ResultsAccess::kControlValve; }

// The value of the constraint at one junction; false leaves the junction not applicable.
bool ConstraintValue(const CJctCommon& jct, std::int16_t id, const std::string& units, double& out) {
  const std::int16_t j = jct.JctIndex();
  switch (id) {
    case 103:
    case 104:
      if (!ConstraintIsControlValve(jct)) return false;
      out = ConstraintValveValue(j, 9, units);
      return true;
    case 105: {
      if (!ConstraintIsControlValve(jct) || !IsVaporPressureAvailable(jct.FluidIndex)) return false;
      // The area is requested in square feet whatever the constraint's units, because the margin
      // calculation expects ft2. A special area is passed on, never used as a number.
      const double area = ConstraintValveValue(j, 10, "feet2");
      out = COMMON::IsSpecialValue(area) ? area : ConstraintVaporMargin(jct, area);
      return true;
    }
    case 108:
    case 109:
      if (!ConstraintIsControlValve(jct)) return false;
      out = ConstraintValveValue(j, 7, units);
      return true;
    case 203:
    case 204: {
      if (!ConstraintIsPump(jct)) return false;
      const CJctPump* pump = jct.TypedSlot<CJctPump>(ResultsAccess::kPump);
      if (!pump || pump->PumpType() != 0) return false;
      // Junction parameter 11 is a head loss, which is negative where the pump adds head. The sign
      // change makes the pump's head positive.
      const double head = -ConstraintJctValue(j, 11, units);
      const double shutoff = GetPumpHeadRise(j, 0.0, false, false, 0.0f, false);
      // A zero shutoff head would be a division by zero below, so the junction stays not
      // applicable.
      if (shutoff == 0.0) return false;
      out = 100.0 * head / shutoff;
      return true;
    }
    case 207:
    case 208:
    case 209: {
      if (!ConstraintIsPump(jct)) return false;
      // Id 208 works in feet because its margin goes through a head-to-pressure factor below; 207
      // and 209 read the getter in the caller's units.
      const std::string headUnits = id == 208 ? std::string("feet") : units;
      const double required = ConstraintPumpValue(j, 11, headUnits);
      if (COMMON::IsSpecialValue(required)) {
        out = required;
        return true;
      }
      const double available = ConstraintPumpValue(j, 10, headUnits);
      if (id == 209) {
        if (required == 0.0 || COMMON::IsSpecialValue(available)) {
          out = required;
        } else {
          // The sign comes from the comparison, not from the division. Available 15 against
          // required 20 gives -0.25, and 30 against 20 gives 0.5. With required -10 and available
          // 5 the result is +1.5, where a plain division would give -1.5.
          const double ratio = std::abs((available - required) / required);
          out = available > required ? ratio : -ratio;
        }
        return true;
      }
      if (COMMON::IsSpecialValue(available)) {
        out = required;
        return true;
      }
      out = available - required;
      if (id == 208) {
        // The margin in feet becomes psi with the factor of pipe 1, then is converted as a
        // pressure difference, so no gauge offset enters.
        const double psi = out * HeadToPressureFactor(static_cast<std::int16_t>(std::abs(jct.PipeIndex(1))), Gravity, true);
        out = Units::ConvertPressure(static_cast<float>(psi), "psid", units);
      }
      return true;
    }
    case 212:
    case 213:
      if (!ConstraintIsPump(jct)) return false;
      out = ConstraintPumpValue(j, 7, units);
      return true;
    case 218:
    case 219:
      if (!ConstraintIsPump(jct)) return false;
      out = ConstraintPumpValue(j, 9, units);
      return true;
    case 222:
    case 223:
      if (!ConstraintIsPump(jct)) return false;
      out = ConstraintPumpValue(j, 6, units);
      return true;
    case 301: {
      const CJctType* type = jct.SpecificJunctionType();
      if (!type || !type->JctHasRestrictedArea || !IsVaporPressureAvailable(jct.FluidIndex)) return false;
      out = ConstraintVaporMargin(jct, GetJunctionRestrictedArea(j));
      return true;
    }
    case 302:
    case 303:
      if (jct.JctType != ResultsAccess::kValve || jct.SpecialConditionSolver != 1) {
        // Here a plain number is stored, not the not applicable marker, so code that tests for
        // special values will treat it as a result.
        out = -1e10;
        return true;
      }
      // Id 302 reads the static pressure loss (parameter 5) and 303 the head loss (parameter 11).
      out = ConstraintJctValue(j, id == 302 ? 5 : 11, units);
      return true;
    case 304:
    case 305: {
      if (jct.JctType != ResultsAccess::kSpray) return false;
      const double net = ConstraintJctValue(j, 28, units);
      // The test has to come before the sign change, since a negated special value would no longer
      // be recognized. Parameter 28 is itself a negated net flow, so the second negation restores
      // the sign of the net flow.
      if (COMMON::IsSpecialValue(net)) return false;
      out = -net;
      return true;
    }
    case 306:
    case 307:
      if (jct.JctType != ResultsAccess::kSpray) return false;
      out = ConstraintJctValue(j, 27, units);
      return true;
    default:
      return false;
  }
}

}  // namespace

// A positive jctIndex evaluates that junction alone; zero or a negative one evaluates all of them.
// The caller sizes the list, and entry 0 is not touched.
void GetJctConstraintValues(std::vector<double>& values, std::int16_t constraintId, const std::string& units,
                            std::int16_t jctIndex) {
  const std::int32_t first = jctIndex > 0 ? jctIndex : 1;
  const std::int32_t last = jctIndex > 0 ? jctIndex : GLOBAL::NumJcts;
  for (std::int32_t j = first; j <= last; ++j) {
    // A short list ends the work early: with 5 entries, junctions 1 to 4 are filled.
    if (static_cast<std::size_t>(j) >= values.size()) break;
    double& item = values[static_cast<std::size_t>(j)];
    // Resetting comes before the null check so that a value from an earlier call can't survive on
    // a junction that has none now.
    item = ConstraintNotApplicable();
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    if (!jct) continue;
    try {
      // The calculation writes to a copy, so a false return or an exception after a partial result
      // leaves the item as reset.
      double value = item;
      if (ConstraintValue(*jct, constraintId, units, value)) item = value;
    } catch (const std::exception&) {
      // A failing value leaves its junction not applicable.
    }
  }
}

}  // namespace SOLVMOD
