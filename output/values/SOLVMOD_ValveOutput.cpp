// Valve result getters: the numbers of the valve output parameters (flows, pressure drop, head
// loss, inlet pressure, Cv, K, open percentage, flow area, equivalent orifice, accumulated totals)
// and the valve type, valve state and name texts of valves, control valves, check valves, relief
// valves and three-way valves. A three-way valve stands twice in a valve list: its index for the
// branch through its second pipe, the negative of its index for the branch through its third.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/JunctionFittings.h"
#include "model/pipes/CPipe.h"
#include "output/values/CMSOutput.h"
#include "output/values/CTransientOutput.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_OutputFrame.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

using OutputFrame::IsSpecial;
using OutputFrame::NoSolution;
using OutputFrame::NotApplicable;

// Junction type codes. They are compared with JctType and also choose the typed slot, so one
// constant has to fit both uses.
enum : std::int16_t {
  kValveJct = 8, kControlValveJct = 9, kCheckValveJct = 10, kReliefValveJct = 21, kThreeWayValveJct = 27,
};

// Numbers of the parameters that have numeric values. The gaps at 1, 11 and 12 are the type, state
// and name texts, which GetValveTextOutput supplies.
enum : std::int16_t {
  kValveVolFlow = 2, kValveMassFlow = 3, kValvePressDrop = 4, kValveHeadLoss = 5, kValveInletPressure = 6,
  kValveCv = 7, kValveK = 8, kValveOpenPct = 9, kValveFlowArea = 10, kValveOrificeArea = 13,
  kValveOrificeDiameter = 14, kValveVolAcc = 15, kValveMassAcc = 16,
};

// All that the value getters need about one list entry, filled by ValveItemAt. The pointers are
// borrowed from the global junction and pipe lists and stay valid only while those lists do, so an
// item should not be kept beyond the row it was made for.
struct ValveItem {
  std::int16_t Entry = 0;  // signed list entry
  std::int16_t Jct = 0;
  CJctCommon* Common = nullptr;
  std::int16_t BranchPipe = 0;
  const CPipe* Pipe = nullptr;
  bool Closed = false;
  bool DischargingRelief = false;  // relief valve of valve type 3
  bool OpenDischarging = false;    // ... that passes flow
};

// Resolves a signed list entry into an item, or returns false when the index lies outside the
// junction list. Entry -5 on a three-way valve means junction 5 with its third pipe, entry 5 the
// same junction with its second. Pass a freshly made item: Pipe is set only when the branch pipe
// exists, so an old pointer would survive.
bool ValveItemAt(std::int16_t entry, ValveItem& item) {
  const std::int16_t j = static_cast<std::int16_t>(std::abs(entry));
  if (j < 1 || j > GLOBAL::NumJcts || static_cast<std::size_t>(j) >= GLOBAL::JctList.size()) return false;
  item.Entry = entry;
  item.Jct = j;
  item.Common = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
  const std::int16_t type = item.Common->JctType;
  // Valves other than three-way ones use their first pipe as the branch, which lets later code
  // read BranchPipe without asking for the type.
  item.BranchPipe = type == kThreeWayValveJct ? item.Common->PipeIndex(entry > 0 ? 2 : 3) : item.Common->PipeIndex(1);
  if (item.BranchPipe >= 1 && item.BranchPipe <= GLOBAL::NumPipes) {
    item.Pipe = GLOBAL::PipeList[static_cast<std::size_t>(item.BranchPipe)].get();
  }
  const std::int16_t mode = item.Common->SpecialConditionSolver;
  // Condition 1 or a closing object shuts the whole valve. Conditions 3 and 4 shut one branch,
  // matched by the sign of the entry, so under condition 4 the entry -5 is closed while 5 stays
  // open.
  item.Closed = mode == 1 || !item.Common->JctClosedBy.empty() || (mode == 3 && entry > 0) || (mode == 4 && entry < 0);
  item.DischargingRelief = type == kReliefValveJct && GetReliefValveType(j) == 3;
  // A discharging relief valve passes flow when opened by the user, or when it is neither closed
  // by the user, shut in its state nor closed by another object.
  item.OpenDischarging = item.DischargingRelief &&
                         (mode == 2 || (mode != 1 && item.Common->GetJctState() != 1 && item.Common->JctClosedBy.empty()));
  return true;
}

// Two ranges are needed because the text parameters 11 and 12 lie between flow area and orifice
// area; they and parameter 1 get N/A as numbers.
bool IsValveOutputParam(std::int16_t id) {
  return (id >= kValveVolFlow && id <= kValveFlowArea) || (id >= kValveOrificeArea && id <= kValveMassAcc);
}

// Multiplier from internal units to the requested ones, or 1 without conversion. Cv and K have no
// units to convert, and inlet pressure goes through ConvertPressure where it is used, so these
// three fall to the default of 1.
double ValveFactor(std::int16_t id, const std::string& units, bool convert) {
  if (!convert) return 1.0;
  switch (id) {
    case kValveVolFlow: return Units::CfsToVolFlowFactor(units);
    case kValveMassFlow: return Units::LbmPerSecToMassFlowFactor(units);
    case kValvePressDrop: return Units::PsidToPressureDiffFactor(units);
    case kValveHeadLoss: case kValveOrificeDiameter: return Units::FeetToLengthFactor(units);
    // Openings are fractions internally, so blank units still mean percent. The live code computes
    // f * pct / 100: an opening of 45 comes out as 45 with the factor 100, and as 0.45 when
    // convert is false.
    case kValveOpenPct: return CommonStrings::IsTextSpecified(units) ? Units::DecimalToPercentFactor(units) : 100.0;
    case kValveFlowArea: case kValveOrificeArea: return Units::SqFeetToAreaFactor(units);
    case kValveVolAcc: return Units::CuFeetToVolumeFactor(units);
    case kValveMassAcc: return Units::LbmToMassFactor(units);
    default: return 1.0;
  }
}

// Returns the spray mass flow of a relief valve and hands its typed data back through relief.
// Without such data the flow is 0 and relief is null.
float ValveRelief(const ValveItem& v, CJctReliefValve*& relief) {
  relief = v.Common->TypedSlot<CJctReliefValve>(kReliefValveJct);
  return relief != nullptr ? relief->MDotSpray : 0.0f;
}

// The Cv of the valve as the output shows it, or a special value.
double ValveCv(const ValveItem& v) {
  const std::int16_t type = v.Common->JctType;
  if (v.OpenDischarging) {
    auto* relief = v.Common->TypedSlot<CJctReliefValve>(kReliefValveJct);
    if (relief == nullptr) return NotApplicable();
    // For loss type 0 the entered loss value is itself the Cv and only needs its multiplier. Other
    // loss types derive the Cv from the discharge resistance and the mean density, and a negative
    // resistance means there is none to convert.
    if (relief->LossType == 0) return static_cast<double>(relief->LossValue(0)) * relief->LossMultiplierValue();
    if (relief->RSpray < 0.0f) return NotApplicable();
    const double rho = GetJctMeanDensity(v.Jct);
    return CvOfDischargeResistance(relief->RSpray, rho);
  }
  if (type == kThreeWayValveJct) {
    const auto* valve = v.Common->TypedSlot<CJctThreeWayValve>(kThreeWayValveJct);
    // Each branch of a three-way valve has its own solved Cv, chosen by the sign of the entry.
    return valve == nullptr ? NotApplicable() : (v.Entry > 0 ? valve->Cv1Solver : valve->Cv2Solver);
  }
  const double k = GetJunctionOutputK(v.Jct);
  // A special K is passed on unconverted, because the conversion would turn the marker into an
  // ordinary-looking number. Callers must therefore test the result with IsSpecial before
  // calculating with it.
  if (IsSpecial(k)) return k;
  return ConvertKToCv(v.Common->PipeIndex(1), static_cast<float>(k), 3);
}

// The pressure drop of the valve in psi, or a special value.
double ValvePressureDrop(const ValveItem& v) {
  if (v.OpenDischarging) {
    // A valve that discharges out of the system has no second pipe to compare with, so the drop is
    // measured against the stored exit pressure of the junction. A table too short for this
    // junction counts as an exit pressure of 0.
    const double exitPressure = static_cast<std::size_t>(v.Jct) < JctExitPressure.size()
                                    ? JctExitPressure[static_cast<std::size_t>(v.Jct)]
                                    : 0.0;
    return v.Common->OutputPressureStag - exitPressure;
  }
  if (v.Common->JctType == kThreeWayValveJct) {
    if (v.Pipe == nullptr) return NotApplicable();
    const double m = v.Pipe->OutputFlowPipe;
    float k = 0.0f;
    const double c = GetJctLossFactor(v.Jct, v.BranchPipe, m, 0.0, -1, k);
    // Squaring the flow loses its direction, so the sign is put back afterwards. A factor of 0.02
    // with a flow of -10 gives 2 from the product and -2 as the result.
    const double drop = c * m * m;
    return m < 0.0 ? -drop : drop;
  }
  const double loss = GetJunctionStagPressureDrop(v.Jct);
  if (IsSpecial(loss)) return loss;
  // The stagnation difference includes the change in elevation across the junction, which is no
  // loss of the valve and is taken off.
  return loss - GetJctElevationChangePressure(v.Jct);
}

// Calculates one parameter from the live model. True means that out holds the value to show, which
// may be a special value; false means that the data needed is absent, and GetValveOutputValues
// then leaves the row alone. f is the factor from ValveFactor, while units and convert serve the
// pressures, which are converted directly.
bool LiveValveValue(const ValveItem& v, std::int16_t id, double f, const std::string& units, bool convert, double& out) {
  const std::int16_t type = v.Common->JctType;
  // A discharging relief valve that passes no flow. It is kept apart from Closed because a valve
  // shut only by its own state is not closed in that sense and needs other answers below.
  const bool closedDischarging = v.DischargingRelief && !v.OpenDischarging;
  switch (id) {
    case kValveVolFlow:
    case kValveMassFlow: {
      // The order of the tests decides the result: a closed valve shows a true 0, a discharging
      // valve that has not opened shows N/A, and only then are flows read.
      if (v.Closed) {
        out = 0.0;
      } else if (closedDischarging) {
        out = NotApplicable();
      } else if (v.OpenDischarging) {
        CJctReliefValve* relief = nullptr;
        const double spray = ValveRelief(v, relief);
        // Discharge flow does not run through a downstream pipe, so the relief valve's spray flow
        // is used, and its volume flow is based on the mean density of the junction. A mass flow
        // of 6 at a density of 60 is a volume flow of 0.1.
        out = id == kValveMassFlow ? f * spray : f * spray / GetJctMeanDensity(v.Jct);
      } else if (v.Pipe == nullptr) {
        return false;
      } else {
        out = id == kValveMassFlow ? f * v.Pipe->OutputFlowPipe : f * v.Pipe->OutputFlowPipe / v.Pipe->rho();
      }
      return true;
    }
    case kValvePressDrop:
    case kValveHeadLoss: {
      // Without flow there is no drop caused by the valve, so N/A is shown and not a 0, which
      // would read as a valve without loss.
      if (v.Closed || closedDischarging) {
        out = NotApplicable();
        return true;
      }
      const double drop = ValvePressureDrop(v);
      if (IsSpecial(drop)) {
        out = NotApplicable();
        return true;
      }
      if (id == kValvePressDrop) {
        out = convert ? static_cast<double>(Units::ConvertPressure(static_cast<float>(drop), "", units)) : drop;
      } else {
        // The head depends on the fluid in a pipe. A discharging valve uses its first pipe, and
        // the others use the branch pipe, which for a three-way valve is the one on the outlet
        // side of this entry.
        const std::int16_t pipe = v.OpenDischarging ? v.Common->PipeIndex(1) : v.BranchPipe;
        out = f * drop * PressureToHeadFactor(pipe, Gravity);
      }
      return true;
    }
    case kValveInletPressure: {
      const double pressure = GetJctInletOutletPressure(v.Jct, 1);
      if (IsSpecial(pressure)) {
        // A special pressure is reported according to the model status: from 8 upwards as "no
        // solution", below that as N/A.
        out = v.Common->ModelStatus < 8 ? NotApplicable() : NoSolution();
      } else {
        out = convert ? static_cast<double>(Units::ConvertPressure(static_cast<float>(pressure), "psia", units)) : pressure;
      }
      return true;
    }
    case kValveCv: {
      if (v.Closed) {
        out = NotApplicable();
      } else if (closedDischarging || (!v.DischargingRelief && v.Common->GetJctState() == 1)) {
        out = 0.0;
      } else {
        const double cv = ValveCv(v);
        // Special and negative values are merged into one N/A, so no negative coefficient reaches
        // the table.
        out = IsSpecial(cv) || cv < 0.0 ? NotApplicable() : cv;
      }
      return true;
    }
    case kValveK: {
      if (v.Closed || closedDischarging || (!v.DischargingRelief && v.Common->GetJctState() == 1)) {
        out = NotApplicable();
        return true;
      }
      if (v.OpenDischarging) {
        auto* relief = v.Common->TypedSlot<CJctReliefValve>(kReliefValveJct);
        if (relief == nullptr) return false;
        // For loss type 1 the entered value is already a K and is used directly with its
        // multiplier. Otherwise K is derived from the Cv, after the same test for a negative
        // resistance that ValveCv makes.
        if (relief->LossType == 1) {
          out = static_cast<double>(relief->LossValue(0)) * relief->LossMultiplierValue();
        } else if (relief->RSpray < 0.0f) {
          out = NotApplicable();
        } else {
          const double cv = ValveCv(v);
          out = IsSpecial(cv) ? NotApplicable() : ConvertCvToK(v.Common->PipeIndex(1), static_cast<float>(cv));
        }
        return true;
      }
      double k = 0.0;
      if (type == kThreeWayValveJct) {
        const double cv = ValveCv(v);
        // K is converted on the branch pipe, because a K has meaning only for the pipe area it
        // refers to. A special Cv skips the conversion and ends as N/A below.
        k = IsSpecial(cv) ? cv : ConvertCvToK(v.BranchPipe, static_cast<float>(cv));
      } else {
        k = GetJunctionOutputK(v.Jct);
        if (!IsSpecial(k)) {
          // Through its single-precision text, so that a K entered as 0.3 shows as 0.3.
          char text[32];
          std::snprintf(text, sizeof text, "%.7g", static_cast<double>(static_cast<float>(k)));
          k = std::strtod(text, nullptr);
        }
      }
      out = IsSpecial(k) || k < 0.0 ? NotApplicable() : k;
      return true;
    }
    case kValveOpenPct:
    case kValveFlowArea: {
      if (v.Closed) {
        out = NotApplicable();
        return true;
      }
      if (type == kThreeWayValveJct) {
        const auto* valve = v.Common->TypedSlot<CJctThreeWayValve>(kThreeWayValveJct);
        if (valve == nullptr) return false;
        const float cv = v.Entry > 0 ? valve->Cv1Solver : valve->Cv2Solver;
        if (id == kValveOpenPct) {
          // The valve's table holds both branches: columns 1 and 2 are opening and area of the
          // positive entry, columns 3 and 4 those of the negative one. The column passed must
          // match the Cv chosen above.
          out = f * valve->GetOpenPctFromCV(cv, v.Entry > 0 ? 1 : 3) / 100.0;
          return true;
        }
        const CRawDataSet* data = valve->OpenPctInfo();
        const std::string areaUnits = data != nullptr ? data->YUnits(2) : std::string();
        const float area = v.Entry > 0 ? valve->GetAreaFromCV(cv, 1, 2) : valve->GetAreaFromCV(cv, 3, 4);
        out = f * area * Units::AreaToSqFeetFactor(areaUnits);
        return true;
      }
      // Only regular, control and three-way valves have opening data, so check and relief valves
      // have neither an opening nor an area from it.
      if (type != kValveJct && type != kControlValveJct) {
        out = NotApplicable();
        return true;
      }
      const double k = GetJunctionOutputK(v.Jct);
      // A special K is replaced by a Cv of -1, a value no real coefficient has. The flow area test
      // further down recognises it and answers N/A.
      const double cv = IsSpecial(k) ? -1.0 : ConvertKToCv(v.Common->PipeIndex(1), static_cast<float>(k), 3);
      const CRawDataSet* data = nullptr;
      float pct = 0.0f, area = 0.0f;
      if (type == kValveJct) {
        const auto* valve = v.Common->TypedSlot<CJctValve>(kValveJct);
        if (valve == nullptr) return false;
        data = valve->OpenPctInfo();
        // Only the quantity asked for is looked up; the other one stays 0 and is not read
        // afterwards.
        if (id == kValveOpenPct) pct = valve->GetOpenPctFromCV(static_cast<float>(cv));
        else area = valve->GetAreaFromCV(static_cast<float>(cv));
      } else {
        const auto* valve = v.Common->TypedSlot<CJctControlValve>(kControlValveJct);
        if (valve == nullptr) return false;
        data = valve->OpenPctInfo();
        if (id == kValveOpenPct) pct = valve->GetOpenPctFromCV(static_cast<float>(cv));
        else area = valve->GetAreaFromCV(static_cast<float>(cv));
      }
      if (id == kValveOpenPct) {
        out = f * pct / 100.0;
        return true;
      }
      // An area needs a valid Cv, at least two data points to read between, and units for the
      // second data column. Without units the stored number could not be converted to square feet.
      if (cv < 0.0 || data == nullptr || data->NumDataPoints() < 2 || !CommonStrings::IsTextSpecified(data->YUnits(2))) {
        out = NotApplicable();
        return true;
      }
      // The area is converted in two steps, first from the units of the valve data to square feet,
      // then by f to the requested units.
      out = f * area * Units::AreaToSqFeetFactor(data->YUnits(2));
      return true;
    }
    case kValveOrificeArea:
    case kValveOrificeDiameter: {
      // The pipe area enters the equation for the orifice, so a valve without a branch pipe has no
      // equivalent orifice.
      if (v.Closed || v.Pipe == nullptr) {
        out = NotApplicable();
        return true;
      }
      double k = 0.0;
      if (type == kThreeWayValveJct) {
        const double cv = ValveCv(v);
        k = IsSpecial(cv) ? cv : ConvertCvToK(v.BranchPipe, static_cast<float>(cv));
        if (!IsSpecial(k) && k > 0.0) {
          const double ratio = v.Pipe->Area(1) / v.Pipe->Area(3);
          k *= ratio * ratio;
        }
      } else {
        k = GetJunctionOutputK(v.Jct);
      }
      // A loss of zero or less cannot be matched by an orifice, so the solver is called only with
      // a positive K.
      if (IsSpecial(k) || k <= 0.0) {
        out = NotApplicable();
        return true;
      }
      const double area = Junction::SolveCubicForRoot(static_cast<float>(k), static_cast<float>(v.Pipe->Area(3)), 0.6f);
      // A special result of the root search is passed through unscaled; multiplying it by f would
      // destroy the marker.
      if (IsSpecial(area)) {
        out = area;
        return true;
      }
      // The diameter is that of a circle with the area found, the square root of 4 / pi times the
      // area: an area of 0.7854 gives a diameter of 1. f is an area factor in the first form and a
      // length factor in the second, so it stays outside the root.
      out = id == kValveOrificeArea ? f * area : f * std::sqrt(1.2732395259258147 * area);
      return true;
    }
    case kValveVolAcc:
    case kValveMassAcc: {
      const bool mass = id == kValveMassAcc;
      double total = 0.0;
      // Each valve type keeps its totals in its own typed data, so the type has to be settled
      // before the slot is read. Missing data returns false, while a type that is no valve gets
      // N/A.
      switch (type) {
        case kValveJct: {
          const auto* t = v.Common->TypedSlot<CJctValve>(type);
          if (t == nullptr) return false;
          total = mass ? t->OutputMassFlowAcc : t->OutputVolFlowAcc;
          break;
        }
        case kControlValveJct: {
          const auto* t = v.Common->TypedSlot<CJctControlValve>(type);
          if (t == nullptr) return false;
          total = mass ? t->OutputMassFlowAcc : t->OutputVolFlowAcc;
          break;
        }
        case kCheckValveJct: {
          const auto* t = v.Common->TypedSlot<CJctCheckValve>(type);
          if (t == nullptr) return false;
          total = mass ? t->OutputMassFlowAcc : t->OutputVolFlowAcc;
          break;
        }
        case kReliefValveJct: {
          const auto* t = v.Common->TypedSlot<CJctReliefValve>(type);
          if (t == nullptr) return false;
          total = mass ? t->OutputMassFlowAcc : t->OutputVolFlowAcc;
          break;
        }
        case kThreeWayValveJct: {
          const auto* t = v.Common->TypedSlot<CJctThreeWayValve>(type);
          if (t == nullptr) return false;
          // A three-way valve accumulates each branch separately, set 1 for the positive entry and
          // set 2 for the negative one.
          total = v.Entry > 0 ? (mass ? t->OutputMassFlowAcc1 : t->OutputVolFlowAcc1)
                              : (mass ? t->OutputMassFlowAcc2 : t->OutputVolFlowAcc2);
          break;
        }
        default:
          out = NotApplicable();
          return true;
      }
      // As with the orifice area, special totals are not scaled.
      out = IsSpecial(total) ? total : f * total;
      return true;
    }
    default:
      out = NotApplicable();
      return true;
  }
}

}  // namespace

// Fills values for the selected rows in three stages: choose the time step, find out for each row
// whether it has a live junction or a stored value, then scale the result. Live rows go through
// ValveItemAt and LiveValveValue, stored ones are scaled at the end of the loop.
void GetValveOutputValues(std::int16_t count, const std::vector<std::int16_t>& valves, std::vector<double>& values,
                          std::int16_t paramId, std::string units, std::int16_t selector, bool convert,
                          std::int32_t timeStep, bool useDisplayedStep) {
  const OutputFrame::StepChoice step =
      OutputFrame::DecideStep(selector, timeStep, useDisplayedStep, kRequesterOutput);
  // Entry 0 of the list is not a valve, so the highest usable index is size - 1. Taking the
  // smaller bound keeps a count that is too large from reading past the list.
  const std::int32_t listCount = std::min<std::int32_t>(count, static_cast<std::int32_t>(valves.size()) - 1);
  const OutputFrame::Range range = OutputFrame::GetRange(selector, OutputFrame::RowCount(23), listCount);
  if (!IsValveOutputParam(paramId)) {
    // A parameter that is not numeric still overwrites the whole range, so no values of an earlier
    // parameter stay visible in the column.
    for (std::int32_t i = range.First; i <= range.Last; ++i) OutputFrame::Put(values, i, NotApplicable());
    return;
  }
  const double f = ValveFactor(paramId, units, convert);
  const bool steady = JunctionModel::Host().AnalysisType() == 1;
  const bool accumulated = paramId == kValveVolAcc || paramId == kValveMassAcc;
  for (std::int32_t i = range.First; i <= range.Last; ++i) {
    // Accumulated totals need time to pass. A steady run has none and shows N/A, while the first
    // step of a run over time correctly shows 0. Both are settled here without resolving the row.
    if (accumulated && (steady || step.TimeStep == 0)) {
      OutputFrame::Put(values, i, steady ? NotApplicable() : 0.0);
      continue;
    }
    double stored = 0.0;
    const std::int16_t entry = OutputFrame::ResolveListItem(23, selector, i, valves, paramId, step, stored);
    // A nonzero entry means a live junction, and its sign must reach ValveItemAt intact to select
    // the branch. Zero means that the value, if there is one, has been placed in stored.
    if (entry != 0) {
      ValveItem item;
      if (!ValveItemAt(entry, item)) continue;
      double value = 0.0;
      if (LiveValveValue(item, paramId, f, units, convert, value)) OutputFrame::Put(values, i, value);
      continue;
    }
    // Stored numbers are in internal units. Special markers must not be scaled, and Cv and K have
    // no units, so both are written as they are.
    if (IsSpecial(stored) || paramId == kValveCv || paramId == kValveK) {
      OutputFrame::Put(values, i, stored);
    } else if (paramId == kValveInletPressure) {
      // Inlet pressure has a factor of 1 in ValveFactor, so the stored psia value is converted
      // here just as the live one is; scaling by f would leave it unconverted.
      OutputFrame::Put(values, i, convert ? static_cast<double>(Units::ConvertPressure(static_cast<float>(stored), "psia", units)) : stored);
    } else {
      OutputFrame::Put(values, i, f * stored);
    }
  }
}

namespace {

// Looks a word up in the given language group, and falls back on the English text when no language
// is loaded.
std::string ValveLangText(std::int16_t group, const std::string& english) {
  return GLOBAL::Language ? GLOBAL::Language->GetLangString(group, english) : english;
}

// The valve type word of a junction type (a control valve's by its sub type); empty for others.
std::string ValveTypeText(std::int16_t type, std::int16_t controlValveType) {
  std::string text;
  switch (type) {
    case kValveJct: text = "REGULAR"; break;
    case kCheckValveJct: text = "CHECK"; break;
    case kReliefValveJct: text = "RELIEF"; break;
    case kThreeWayValveJct: text = "THREE-WAY"; break;
    case kControlValveJct: {
      static const char* const kSubTypes[] = {"PRV", "PSV", "FCV", "PDCV"};
      // Types outside 0 to 3, including the -1 that callers pass for a valve without control data,
      // leave the text empty. Empty texts are returned without a lookup, and the callers then
      // leave the cell alone.
      if (controlValveType >= 0 && controlValveType <= 3) text = kSubTypes[controlValveType];
      break;
    }
    default: break;
  }
  return text.empty() ? text : ValveLangText(16, text);
}

}  // namespace

namespace {

// The valve state text of a junction type from its special condition (mode), model status and
// state; closedBy3 and closedBy4 follow "Closed By" for the statuses 3 and 4, flow is the mass
// flow of the valve's first pipe.
std::string ValveStateText(std::int16_t type, std::int16_t entry, std::int16_t mode, std::int16_t status,
                           std::int16_t state, const std::string& closedBy3, const std::string& closedBy4,
                           double flow) {
  // "Open" is the default, and each type replaces it only for the conditions it knows. The suffix
  // is kept apart because it names an object: the words are translated at the end and the name is
  // appended unchanged.
  std::string text = "Open";
  std::string suffix;
  switch (type) {
    case kValveJct:
      if (mode == 1) text = "Closed By User";
      break;
    case kControlValveJct:
      // For a control valve the solved status comes before the user's setting, so a valve with
      // status 5 and condition 1 reads "Failed Closed". The condition counts only when none of
      // these statuses applies.
      if (status == 5) text = "Failed Closed";
      else if (status == 6) text = "Failed Open";
      else if (status == 3 || status == 4) {
        text = "Closed By";
        suffix = " " + (status == 3 ? closedBy3 : closedBy4);
      } else if (status == 11) {
        // Only the sign of the flow is used, to tell reverse flow from forward flow; a flow of
        // exactly 0 counts as forward.
        text = flow >= 0.0 ? "Failed - Had to add pressure" : "Failed - Reverse Flow/Had to add pressure";
      } else if (mode == 1) text = "Closed By User";
      else if (mode == 2) text = "Opened By User";
      break;
    case kCheckValveJct:
      if (status == 5) text = "Failed Closed";
      else if (mode == 1) text = "Closed by User";
      else if (mode == 2) text = "Opened by User";
      else if (state == 1) text = "Failed Closed";
      break;
    case kReliefValveJct:
      // A relief valve is taken as closed unless something says otherwise, so the final branch
      // replaces the default "Open".
      if (status == 7) text = "Cracked Open";
      else if (status == 8) text = "No Solution";
      else if (mode == 2) text = "Opened by User";
      else text = "Closed";
      break;
    case kThreeWayValveJct:
      // The branch rule of ValveItemAt again: conditions 3 and 4 close one side each, so the two
      // rows of a three-way valve can show different states.
      if (mode == 1 || (mode == 3 && entry > 0) || (mode == 4 && entry < 0)) text = "Closed By User";
      break;
    default:
      break;
  }
  return ValveLangText(6, text) + suffix;
}

// A junction parameter (59 model status, 61 special condition, 62 state, 63 sub type) stored at a
// step for item i: from the row's scenario for the valve table's rows, else from the current
// scenario's output by the junction's number; 0 when none is stored.
std::int16_t ValveStoredJctValue(std::int16_t selector, std::int32_t i, const std::vector<std::int16_t>& valves,
                                 std::int16_t parameter, std::int32_t step) {
  // Table rows may belong to another scenario, so they are read through the row itself. Only
  // entries of a plain list go on to the lookup by junction number in the current scenario.
  if (selector == -1) return GetOutputRowStateCode(23, i, parameter, step);
  if (i < 1 || static_cast<std::size_t>(i) >= valves.size()) return 0;
  const std::int16_t j = static_cast<std::int16_t>(std::abs(valves[static_cast<std::size_t>(i)]));
  if (j < 1 || j > GLOBAL::NumJcts || static_cast<std::size_t>(j) >= GLOBAL::JctList.size()) return 0;
  const std::int16_t entry = FindCurrentScenarioOutput();
  // The scenario's own series is used only when it has both an entry and stored output; otherwise
  // series 0 is read.
  const std::int16_t n = entry > 0 && CurrentScenarioSeriesOutput() != nullptr ? entry : std::int16_t{0};
  // The junction is found by its number and not by its list index, because the position within the
  // stored output can differ from that in the model.
  const std::int16_t index =
      GetTransientObjIndexFromTag(n, CTransientOutput::kJunction, GLOBAL::JctList[static_cast<std::size_t>(j)]->Number());
  if (index <= 0) return 0;
  // A negative step, meaning that none was given, is raised to 0 and reads the first stored one.
  const double value = GetTransientOutputValue(n, CTransientOutput::kJunction, index, parameter, std::max(step, 0), 0);
  // Written as a negated comparison so that a NaN is rejected together with the missing marker.
  // The limit of 32767 keeps the conversion to 16 bits within range, and rounding makes a code
  // stored as 2.9999 come back as 3 and not 2.
  if (!(value > COMMON::GetSpecialValue(COMMON::kSpecialMissing, true)) || std::fabs(value) > 32767.0) return 0;
  return static_cast<std::int16_t>(std::lround(value));
}

}  // namespace

// The text counterpart of GetValveOutputValues for type (1), state (11) and name (12); other
// parameters are filled with N/A. A live junction is preferred, and without one the type and state
// are rebuilt from stored codes.
void GetValveTextOutput(std::int16_t count, const std::vector<std::int16_t>& valves, std::vector<std::string>& texts,
                        std::int16_t paramId, std::int16_t selector, std::int32_t timeStep) {
  const std::int32_t listCount = std::min<std::int32_t>(count, static_cast<std::int32_t>(valves.size()) - 1);
  const OutputFrame::Range range = OutputFrame::GetRange(selector, OutputFrame::RowCount(23), listCount);
  auto put = [&](std::int32_t i, const std::string& text) {
    // Unlike TextPut, this does not enlarge the vector: a row beyond its end is dropped silently.
    // The caller has to size texts for the highest row beforehand.
    if (i >= 1 && static_cast<std::size_t>(i) < texts.size()) texts[static_cast<std::size_t>(i)] = text;
  };
  if (paramId != 1 && paramId != 11 && paramId != 12) {
    for (std::int32_t i = range.First; i <= range.Last; ++i) put(i, COMMON::GetNotApplicableText());
    return;
  }
  // The state of an extended-time run is the one stored at the step asked (the shown step when
  // none is given); the type and the name are the model's.
  const bool extended = JunctionModel::Host().AnalysisType() != 1;
  const OutputForm* form = OutputForm::Instance();
  const std::int32_t shown = form != nullptr ? form->CurrentStep : 0;
  // The step asked for wins when it is 0 or more, otherwise the step shown in the output form is
  // used. With a request of -1 and step 12 on display, the states of step 12 are read.
  const OutputFrame::StepChoice source =
      paramId == 11 && extended ? OutputFrame::StepChoice{timeStep >= 0 ? timeStep : shown, true}
                                : OutputFrame::StepChoice{0, false};
  const CMSOutput* rows = OutputRowsOfKind(23);
  for (std::int32_t i = range.First; i <= range.Last; ++i) {
    double stored = 0.0;
    const std::int16_t entry = OutputFrame::ResolveListItem(23, selector, i, valves, paramId, source, stored);
    ValveItem item;
    // ValveItemAt is called only for a nonzero entry. A failed lookup is treated like a row
    // without a live junction and goes on to the stored values below.
    if (entry != 0 && ValveItemAt(entry, item)) {
      const CJctCommon& jct = *item.Common;
      if (paramId == 12) {
        put(i, jct.Name());
        continue;
      }
      if (paramId == 1) {
        const auto* valve = jct.TypedSlot<CJctControlValve>(kControlValveJct);
        // Junctions without control valve data pass -1, which matters only for the control type,
        // as the other types ignore the sub type.
        const std::string text = ValveTypeText(jct.JctType, valve != nullptr ? valve->ValveType : -1);
        if (!text.empty()) put(i, text);
        continue;
      }
      const std::int16_t pipe1 = jct.PipeIndex(1);
      // The index is checked before the pipe list is read; without a first pipe the flow counts as
      // 0 and the state is worded as for forward flow.
      const double flow = pipe1 >= 1 && pipe1 <= GLOBAL::NumPipes
                              ? GLOBAL::PipeList[static_cast<std::size_t>(pipe1)]->OutputFlowPipe
                              : 0.0;
      // The two closing texts differ: status 3 shows the full list and status 4 the shortened one.
      // For "J5P8" they read "Closed By J5P8" and "Closed By J5+".
      put(i, ValveStateText(jct.JctType, entry, jct.SpecialConditionSolver, jct.ModelStatus, jct.GetJctState(),
                            jct.JctClosedBy, FormatClosedByText(jct.JctClosedBy), flow));
      continue;
    }
    if (paramId == 12) {
      put(i, COMMON::GetNotApplicableText());
      continue;
    }
    // No live junction (a stored step, or a row of another scenario): the type of the row's
    // junction in the current scenario, its values as stored for the row.
    std::int16_t signedEntry = 0;
    std::int16_t current = 0;
    // Two indexes are needed here. signedEntry keeps the sign that selects the branch of a
    // three-way valve, while current finds the junction whose type is used. Table rows supply them
    // separately; a plain list has one number for both.
    if (selector == -1) {
      signedEntry = rows != nullptr ? rows->ObjIndex(i) : std::int16_t{0};
      current = rows != nullptr ? rows->CurrentScenarioObjIndex(i) : std::int16_t{0};
    } else if (i >= 1 && static_cast<std::size_t>(i) < valves.size()) {
      signedEntry = valves[static_cast<std::size_t>(i)];
      current = static_cast<std::int16_t>(std::abs(signedEntry));
    }
    // The sign is removed before the range check, since a negative branch entry would otherwise be
    // rejected as out of range.
    current = static_cast<std::int16_t>(std::abs(current));
    if (current < 1 || current > GLOBAL::NumJcts || static_cast<std::size_t>(current) >= GLOBAL::JctList.size()) continue;
    const std::int16_t type = GLOBAL::JctList[static_cast<std::size_t>(current)]->JctType;
    const std::int32_t step = source.TimeStep;
    if (paramId == 1) {
      const std::string text = ValveTypeText(type, ValveStoredJctValue(selector, i, valves, 63, step));
      if (!text.empty()) put(i, text);
      continue;
    }
    // The stored codes tell that something closed the valve but not its name, so both closing
    // texts become the same general words. The flow is passed as 0, which gives status 11 its
    // wording for forward flow.
    const std::string another = ValveLangText(6, "Another Object");
    put(i, ValveStateText(type, signedEntry, ValveStoredJctValue(selector, i, valves, 61, step),
                          ValveStoredJctValue(selector, i, valves, 59, step),
                          ValveStoredJctValue(selector, i, valves, 62, step), another, another, 0.0));
  }
}

}  // namespace SOLVMOD
