// Transient data and junction events of an extended-time run: a junction's table value at a
// time, the events that start its tables, and the table time that continues from the
// junction's present value.
#include "solver/SOLVMOD.h"
#include "solver/CRunHost.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Form.h"

#include <cmath>

namespace SOLVMOD {

// This switch is handed to the table lookup in GetJctTransientValue. Whether a lookup really
// extrapolated comes back separately, through that call's own output argument.
bool ExtrapolateTransientData = false;

namespace {

// These codes serve two purposes: they are compared with JctType, and they are the keys for
// TypedSlot, so a value must suit both uses.
enum : std::int16_t { kEventBranch = 1, kEventReservoir = 2, kEventAssignedFlow = 3, kEventAssignedPressure = 4,
                      kEventValve = 8, kEventControlValve = 9, kEventCheckValve = 10, kEventSpray = 16, kEventPump = 17,
                      kEventReliefValve = 21 };
// GetJctTransientValue treats a looked-up value at or below this limit as no value at all and
// falls back to the steady value. A limit is used instead of an equality test, so the result need
// not match one exact float.
constexpr double kNoTableValue = -1.5e29;

// Junction lists are addressed from 1 to NumJcts. Any index outside that range gives null, so an
// unset object index of 0 can be passed in and callers only need a null test.
CJctCommon* EventJct(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

const CPipe* EventPipe(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// The pressure of a pipe end (location 1 inlet, any other the outlet), static or stagnation.
double EventPipePressure(const CPipe& pipe, std::int16_t location, bool stagnation) {
  const std::int16_t end = location == 1 ? 1 : 2;
  return stagnation ? pipe.OutputPressureStag(end) : pipe.OutputPressureStatic(end);
}

// The hydraulic (static) or energy (stagnation) grade line at a pipe end, ft.
double EventGradeLine(const CPipe& pipe, std::int16_t location, bool stagnation) {
  const std::int16_t end = location == 1 ? 1 : 2;
  const double hToP = pipe.HToP();
  // With a zero pressure-per-foot factor no pressure head can be formed, so the elevation alone is
  // returned instead of dividing by zero. Otherwise, 10 psi above atmospheric at 0.4 psi per foot
  // and 10 ft elevation gives 10 / 0.4 + 10 = 35 ft.
  if (hToP == 0.0) return pipe.PipeElevationFeet(end);
  return (EventPipePressure(pipe, end, stagnation) - AtmPressure) / hToP + pipe.PipeElevationFeet(end);
}

// This searches by the pipe's own number, not its position in the list, so it must not be given
// the index that EventPipe takes. CheckEventObjects uses it for the numbers stored with an event.
bool EventPipeNumberExists(std::int16_t number) {
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    if (GLOBAL::PipeList[static_cast<std::size_t>(p)]->Number() == number) return true;
  }
  return false;
}

// Like EventPipeNumberExists, this matches the junction's number, while EventJct takes a list
// index. The first match is returned, or null when no junction has the number.
const CJctCommon* EventJctByNumber(std::int16_t number) {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    if (GLOBAL::JctList[static_cast<std::size_t>(j)]->Number() == number) return GLOBAL::JctList[static_cast<std::size_t>(j)].get();
  }
  return nullptr;
}

// The hydraulic grade line (ft) of a pressure at one of the junction's elevations.
double EventHeadAt(const CJctCommon& jct, double pressure, std::int16_t elevation, bool standardGravity) {
  const double rho = jct.FluidDensity();
  // Zero gravity also takes the standard form, because the other product would be zero and leave
  // no usable divisor. Only a zero density can then still bring the result to 0.0 through the test
  // below.
  const double perFoot = standardGravity || Gravity == 0.0f ? rho * kSqFeetPerSqInch : rho * Gravity * kHeadFactor;
  return perFoot != 0.0 ? (pressure - AtmPressure) / perFoot + jct.JctElevation(elevation) : 0.0;
}

// A pump's present value as its table holds it (a fraction of its steady value with ratio).
double PumpPresentValue(const CJctCommon& jct, const CJctPump& pump, bool ratio) {
  // A zero divisor yields 0.0, so a pump with no steady flow or speed gives a ratio of 0 and not
  // an infinity that would go into the table search.
  auto over = [](double a, double b) { return b != 0.0 ? a / b : 0.0; };
  const double rho = jct.FluidDensity();
  // Pumps of a nonzero type are described by flow alone, and their control type is not consulted.
  // Type 1 tables hold flow divided by density, so a solver flow of 120 at density 60 is looked up
  // as 2.
  if (pump.PumpType() != 0) {
    if (ratio) return over(pump.PumpFlowSolver, pump.SteadyFlow);
    return pump.PumpType() == 1 ? over(pump.PumpFlowSolver, rho) : pump.PumpFlowSolver;
  }
  // A pressure-controlled pump that is not yet controlling has no controlled value to continue
  // from, so its table is searched with 0.0.
  if ((pump.IsControlDischargePressurePump() || pump.IsControlSuctionPressurePump()) &&
      !pump.PumpIsControllingTransient) {
    return 0.0;
  }
  // The steady flow is scaled by the slurry multiplier so that it compares with the solver flow on
  // the same basis. A steady flow of 10 with multiplier 1.2 is 12, so a present flow of 6 is a
  // ratio of 0.5.
  const double steadyFlow = pump.SteadyFlow * pump.SlurryFlowMultiplier;
  switch (pump.ControlType()) {
    case 0: return ratio ? over(pump.SpeedSolver, pump.SteadySpeed) : pump.SpeedSolver;
    case 1: return ratio ? over(pump.PumpFlowSolver, steadyFlow) : over(pump.PumpFlowSolver, rho);
    case 2: return ratio ? over(pump.PumpFlowSolver, steadyFlow) : pump.PumpFlowSolver;
    case 3:
    case 5: {
      // Head control reads the discharge side at elevation 2 or the suction side at elevation 1.
      // The plain head uses the model's gravity, while the ratio uses standard gravity for both of
      // its heads so that they remain comparable.
      const bool discharge = pump.ControlType() == 3;
      const std::int16_t elevation = discharge ? 2 : 1;
      const double head = EventHeadAt(jct, discharge ? pump.DischargePressureSolver : pump.SuctionPressureSolver,
                                      elevation, false);
      if (!ratio) return head;
      const double steady = EventHeadAt(jct, discharge ? pump.SteadyPressureDownstream : pump.SteadyPressureUpstream,
                                        elevation, true);
      return over(EventHeadAt(jct, discharge ? pump.DischargePressureSolver : pump.SuctionPressureSolver, elevation, true),
                  steady) * 100.0;
    }
    case 4: return ratio ? over(pump.DischargePressureSolver, pump.SteadyPressureDownstream) : pump.DischargePressureSolver;
    case 6: return ratio ? over(pump.SuctionPressureSolver, pump.SteadyPressureUpstream) : pump.SuctionPressureSolver;
    default: return 0.0;
  }
}

}  // namespace

// Folds a time beyond the table's span back into it, so a repeating table can be read at any later
// time. A table from 0 to 10 s read at 23 s is read at 3 s, while exactly 10 s is left alone and
// still reaches the last point.
float WrapRepeatedTransientTime(float time, const CRawDataSet& table) {
  const double span = static_cast<double>(table.MaxXSolver) - table.MinXSolver;
  // A table with one point, or with all its points at one time, has no span. Its time is returned
  // as it came, which also avoids a remainder by zero.
  if (span > 0.0 && time > span) return static_cast<float>(CommonNumbers::RealMod(time, span) + table.MinXSolver);
  return time;
}

// Brings a table value to solver units. A value kind of 0 is decided first and multiplies by
// density, so 2 at density 60 becomes 120 whatever the control kind. Only after that does control
// kind 0 mean a head to be turned into pressure; all other combinations pass unchanged.
double ConvertTransientTableValue(double value, std::int16_t valueKind, std::int16_t controlKind,
                                  bool standardGravity, double rho, double base) {
  if (valueKind == 0) return value * rho;
  if (controlKind == 0) {
    if (standardGravity) return value * rho * kSqFeetPerSqInch;
    return (value - base) * rho * kHeadFactor;
  }
  return value;
}

// Gives the junction's value at a time by choosing its table, shifting the time to the table's own
// clock, interpolating, and then scaling or converting. The steady value is returned when there is
// no transient, no table, no data point or no event started yet.
float GetJctTransientValue(std::int16_t jctIndex, float time, float steadyValue, std::int16_t valueKind,
                           std::int16_t controlKind, bool standardGravity, bool kData, bool absolute) {
  CJctCommon* jct = EventJct(jctIndex);
  if (!jct || !jct->TransientExists) return steadyValue;
  CRawDataSet* table = jct->TransientData0;
  std::int16_t tableIndex = 0;
  double tableTime = time;
  // With event timing, table time is counted from EventStartTime, which CheckJctEvent sets. If
  // that is 9 s, run time 14 s reads the table at 5 s. The event flag picks the table: 1 the
  // first, 2 the second, and anything else means that nothing has started.
  if (jct->AbsoluteTime != 0.0f) {
    tableTime = static_cast<double>(time) - jct->EventStartTime;
    if (jct->TransEventFlag == 1) {
      table = jct->TransientData0;
    } else if (jct->TransEventFlag == 2) {
      table = jct->TransientData1;
      tableIndex = 1;
    } else {
      return steadyValue;
    }
  }
  if (!table || table->NumDataPoints() < 1) return steadyValue;
  // Wrapping comes after the shift to table time, because the repeat period belongs to the table
  // and not to the run clock. The repeat setting is looked up separately for each table.
  if (jct->RepeatTransient(tableIndex)) tableTime = WrapRepeatedTransientTime(static_cast<float>(tableTime), *table);
  bool extrapolated = false;
  // The lookup's starting position is kept on the junction between calls. It is copied out here
  // and stored back after the lookup, so the next call begins where this one ended.
  std::int16_t hint = jct->StartIndex;
  double value = table->GetInterpolatedValueSolverUnits(static_cast<float>(tableTime), 1, ExtrapolateTransientData,
                                                        hint, extrapolated, kData);
  jct->StartIndex = hint;
  const bool fractions = jct->PctDependentValues && !absolute;
  // For fractional data the neutral value is 1.0, since it is multiplied by the steady value just
  // below and so returns the steady value itself.
  if (value <= kNoTableValue) value = fractions ? 1.0 : steadyValue;
  double result = 0.0;
  if (fractions) {
    // The steady value supplies the units here, so no conversion follows: a steady value of 50 and
    // a fraction of 0.8 give 40.
    result = steadyValue * value;
  } else {
    result = value;
    if (controlKind == 0 || valueKind == 0) {
      result = ConvertTransientTableValue(value, valueKind, controlKind, standardGravity, jct->FluidDensity(), 0.0);
    }
  }
  // The junction is marked only for times within the run, so a lookup past the stop time does not
  // raise the mark. Nothing here clears it again.
  if (time <= TransientStopTime && extrapolated) jct->TransientDataExtrapolated = true;
  return static_cast<float>(result);
}

// Tests the watched value against the event value, with the watched value on the left. Operator 2
// needs exact equality of the doubles, while operator 5 rounds both sides first, so 1.2 matches 1.
// An unknown operator never starts an event.
bool CompareEventValue(double current, double value, std::int16_t op) {
  switch (op) {
    case 0: return current > value;
    case 1: return current >= value;
    case 2: return current == value;
    case 3: return current <= value;
    case 4: return current < value;
    case 5: return std::nearbyint(current) == std::nearbyint(value);  // halves to even
    default: return false;
  }
}

// Reads the quantity an event watches, in the form its parameter code asks for. The event index
// counts from 0. A missing pipe, junction or property slot yields 0.0, which the caller then
// compares like any other value.
double GetEventCurrentValue(std::int16_t jctIndex, std::int16_t event, float time) {
  const CJctCommon* jct = EventJct(jctIndex);
  if (!jct) return 0.0;
  const std::int16_t parameter = jct->EventParameter(event);
  const std::int16_t firstIndex = jct->EventFirstObjectIndex(event);
  const std::int16_t firstLocation = jct->EventFirstLocation(event);
  // The same stored index is resolved both as a pipe and, below, as a junction. Only the parameter
  // code tells which one is meant, so either pointer may be null or refer to an unrelated object
  // until a case selects it.
  const CPipe* pipe = EventPipe(firstIndex);
  const CPipe* secondPipe = EventPipe(jct->EventSecondObjectIndex(event));
  const std::int16_t secondLocation = jct->EventSecondLocation(event);
  const CJctCommon* watched = EventJct(firstIndex);
  // The drop across a junction is the outlet end of its first pipe minus the inlet end of its
  // second. Both pipes are needed; a junction with a single pipe gives 0.0.
  auto junctionDifference = [&](bool gradeLine, bool stagnation) {
    if (!watched) return 0.0;
    const CPipe* in = EventPipe(watched->PipeIndex(1));
    const CPipe* out = EventPipe(watched->PipeIndex(2));
    if (!in || !out) return 0.0;
    return gradeLine ? EventGradeLine(*in, 2, stagnation) - EventGradeLine(*out, 1, stagnation)
                     : EventPipePressure(*in, 2, stagnation) - EventPipePressure(*out, 1, stagnation);
  };
  auto pipeDifference = [&](bool gradeLine, bool stagnation) {
    if (!pipe || !secondPipe) return 0.0;
    return gradeLine ? EventGradeLine(*pipe, firstLocation, stagnation) -
                           EventGradeLine(*secondPipe, secondLocation, stagnation)
                     : EventPipePressure(*pipe, firstLocation, stagnation) -
                           EventPipePressure(*secondPipe, secondLocation, stagnation);
  };
  // The type is checked because a state number only has meaning for its own junction type. A
  // junction of another type reports 0 instead.
  auto state = [&](std::int16_t type) {
    return watched && watched->JctType == type ? static_cast<double>(watched->GetJctState()) : 0.0;
  };
  switch (parameter) {
    case 0: return time;
    case 1: return pipe ? EventPipePressure(*pipe, firstLocation, false) : 0.0;
    case 2: return pipe ? EventPipePressure(*pipe, firstLocation, true) : 0.0;
    case 3: return pipe ? pipe->OutputFlowPipe : 0.0;
    // Pipe flow is divided by density to give a volumetric rate. A density of zero or less gives
    // 0.0 and avoids the division.
    case 4: return pipe && pipe->rho() > 0.0f ? pipe->OutputFlowPipe / pipe->rho() : 0.0;
    case 5: return pipe ? EventGradeLine(*pipe, firstLocation, false) : 0.0;
    case 6: return pipe ? EventGradeLine(*pipe, firstLocation, true) : 0.0;
    case 7: {
      const auto* pump = watched ? watched->TypedSlot<CJctPump>(kEventPump) : nullptr;
      return pump && watched->JctType == kEventPump ? pump->SpeedSolver : 0.0;
    }
    case 8: return state(kEventCheckValve);
    case 9: return state(kEventReliefValve);
    case 10: {
      const auto* valve = watched ? watched->TypedSlot<CJctControlValve>(kEventControlValve) : nullptr;
      return valve && watched->JctType == kEventControlValve ? valve->TransientState : 0.0;
    }
    case 11: return junctionDifference(false, false);
    case 12: return junctionDifference(false, true);
    case 13: return junctionDifference(true, false);
    case 14: return junctionDifference(true, true);
    case 15: return pipeDifference(false, false);
    case 16: return pipeDifference(false, true);
    case 17: return pipeDifference(true, false);
    case 18: return pipeDifference(true, true);
    case 19: {
      const auto* spray = watched ? watched->TypedSlot<CJctSpray>(kEventSpray) : nullptr;
      return spray && watched->FluidDensity() > 0.0 ? spray->ExitFlowrate / watched->FluidDensity() : 0.0;
    }
    case 20:
    case 21: {
      const auto* reservoir = watched ? watched->TypedSlot<CJctReservoir>(kEventReservoir) : nullptr;
      if (!reservoir) return 0.0;
      // Parameter 21 gives the liquid height only for a nonzero reservoir type. Type 0 falls
      // through to the liquid elevation, the same result as parameter 20.
      if (parameter == 21 && reservoir->ReservoirType != 0) return reservoir->LiquidHeightFt(0);
      return reservoir->LiquidElevationFt(0);
    }
    case 22: {
      if (!pipe || pipe->rho() <= 0.0f || pipe->Area(3) <= 0.0) return 0.0;
      // Dividing flow by density and then by area gives a mean velocity: a flow of 120 at density
      // 60 through an area of 0.5 is 4.
      return pipe->OutputFlowPipe / pipe->rho() / pipe->Area(3);
    }
    // This is measured from the last event of the junction that owns the event, not of a watched
    // one. CheckJctEvent records that time, so a second event can be set to follow the first by a
    // fixed delay: last event at 5 s, now 8 s, gives 3.
    case 23: return static_cast<double>(time) - jct->TimeLastEvent;
    case 24: {
      const auto* reservoir = watched ? watched->TypedSlot<CJctReservoir>(kEventReservoir) : nullptr;
      return reservoir ? reservoir->SurfacePressureSolver : 0.0;
    }
    case 25: {
      // The open fraction the valve table of the output gives for the present solution.
      double fraction = 0.0;
      return watched && RunHost().ValveOpenFraction(firstIndex, fraction) ? fraction : 0.0;
    }
    default: return 0.0;
  }
}

// Finds the table time at which the table already holds the junction's present value, so that a
// newly started table continues from there without a jump. The present value must first be put in
// the table's own form: a ratio to steady, or the table's units. The table index counts from 0.
float GetEventTableStartTime(std::int16_t jctIndex, std::int16_t table) {
  const CJctCommon* jct = EventJct(jctIndex);
  const CRawDataSet* data = jct ? (table == 0 ? jct->TransientData0 : jct->TransientData1) : nullptr;
  if (!data) return 0.0f;
  const bool ratio = jct->PctDependentValues;
  const double rho = jct->FluidDensity();
  auto over = [](double a, double b) { return b != 0.0 ? a / b : 0.0; };
  // A junction type without a case below, or a missing property slot, leaves this at 0.0, and the
  // table is then searched for 0.
  double present = 0.0;
  bool kData = false;
  switch (jct->JctType) {
    case kEventBranch:
      if (const auto* branch = jct->TypedSlot<CJctBranch>(kEventBranch)) {
        // Boundary flow type 0 is tabulated as flow divided by density, so the solver's flow is
        // divided the same way before the search.
        present = ratio ? over(branch->BoundaryFlowSolver, branch->SteadyFlow)
                        : (branch->BoundaryFlowType == 0 ? over(branch->BoundaryFlowSolver, rho) : branch->BoundaryFlowSolver);
      }
      break;
    case kEventReservoir:
      if (const auto* reservoir = jct->TypedSlot<CJctReservoir>(kEventReservoir)) {
        // The transient model decides what the table holds: the liquid surface elevation for model
        // 1, the surface pressure for models 2 and 3.
        if (reservoir->TransientModel == 1) {
          present = ratio ? over(reservoir->LiquidElevationFt(0), reservoir->LiquidElevationSteady)
                          : reservoir->LiquidElevationFt(0);
        } else if (reservoir->TransientModel == 2 || reservoir->TransientModel == 3) {
          present = reservoir->SurfacePressureSolver;
        }
      }
      break;
    case kEventAssignedFlow:
      if (const auto* flow = jct->TypedSlot<CJctFlowKnown>(kEventAssignedFlow)) {
        // Steady flow is multiplied by the slurry factor before the ratio is taken, as for pumps,
        // so that both flows are on the same basis.
        present = ratio ? over(flow->FlowSolver, static_cast<double>(flow->SteadyFlow) * flow->SlurryFlowMultiplier)
                        : (flow->FlowType == 0 ? over(flow->FlowSolver, rho) : flow->FlowSolver);
      }
      break;
    case kEventAssignedPressure:
      if (const auto* known = jct->TypedSlot<CJctPressureKnown>(kEventAssignedPressure)) {
        present = ratio ? over(known->LastPressure, known->PressureSolver) : known->LastPressure;
      }
      break;
    case kEventControlValve:
      if (const auto* valve = jct->TypedSlot<CJctControlValve>(kEventControlValve)) {
        // Valve type 2 controls flow and type 3 a pressure difference, which converts to head
        // without an elevation. The remaining types control a pressure at one side, so their head
        // includes the elevation there: elevation 1 for type 1, otherwise elevation 2.
        if (valve->ValveType == 2) {
          present = ratio ? over(valve->LastFlow, valve->FlowControlSolver)
                          : (valve->ControlType == 0 ? over(valve->LastFlow, rho) : valve->LastFlow);
        } else if (valve->ValveType == 3) {
          present = ratio ? over(valve->LastPressure, valve->PressureControlSolver)
                          : (valve->ControlType == 0 ? over(valve->LastPressure, rho * kSqFeetPerSqInch)
                                                     : valve->LastPressure);
        } else {
          present = ratio ? over(valve->LastPressure, valve->PressureControlSolver) : valve->LastPressure;
          if (!ratio && valve->ControlType == 0) present = EventHeadAt(*jct, present, valve->ValveType == 1 ? 1 : 2, false);
        }
      }
      break;
    case kEventSpray:
      if (const auto* spray = jct->TypedSlot<CJctSpray>(kEventSpray)) {
        present = ratio ? over(spray->LastCdA, spray->SteadyCdA) : spray->LastCdA;
      }
      break;
    case kEventValve:
      if (const auto* valve = jct->TypedSlot<CJctValve>(kEventValve)) {
        present = ratio ? over(valve->LastCv, valve->SteadyCV) : valve->LastCv;
        if (valve->LossType == 1) {
          kData = true;
          // Loss type 1 tables hold K, so Cv is converted using the first pipe. A Cv of zero is a
          // closed valve with no finite K, so -1.0 is searched for in its place.
          present = present != 0.0 ? ConvertCvToK(jct->PipeIndex(1), static_cast<float>(present)) : -1.0;
        }
      }
      break;
    case kEventPump:
      if (const auto* pump = jct->TypedSlot<CJctPump>(kEventPump)) present = PumpPresentValue(*jct, *pump, ratio);
      break;
    default: break;
  }
  return data->GetInterpolatedXValueFromY(static_cast<float>(present), 1, true, 0, kData);
}

// Tests one event and, if it is met, makes its table the active one. The event number counts from
// 1 because it is stored as the event flag, while the stored event data and the tables count from
// 0.
void CheckJctEvent(std::int16_t jctIndex, std::int16_t eventNumber, float time) {
  CJctCommon* jct = EventJct(jctIndex);
  if (!jct || !jct->JctHasEvents || jct->TransientSpecialCondition == 1) return;
  const auto i = static_cast<std::int16_t>(eventNumber - 1);
  const std::int16_t parameter = jct->EventParameter(i);
  // Parameters 8 to 10 are state codes, so they are compared as rounded whole numbers whatever
  // operator is stored with the event.
  const std::int16_t op = parameter >= 8 && parameter <= 10 ? std::int16_t{5} : jct->EventOperator(i);
  if (!CompareEventValue(GetEventCurrentValue(jctIndex, i, time), jct->EventValueSolver(i), op)) return;
  jct->TransEventFlag = eventNumber;
  // The start is moved back by the table time that matches the present value. An event met at 12 s
  // whose table holds that value at 3 s starts at 9 s, so GetJctTransientValue reads the table at
  // 3 s now and at 5 s when the run reaches 14 s.
  jct->EventStartTime = time - GetEventTableStartTime(jctIndex, i);
  // This is set only after the condition has been tested, because parameter 23 measures from the
  // previous event's time.
  jct->TimeLastEvent = time;
  const std::string text = eventNumber == 1 ? "first event started" : "second event started";
  jct->AddTransientMessage(FormatTransientMessage(jctIndex, time, text), time);
}

// Chooses which event each junction waits for. At first it is event 1. After that, initiation 2
// alternates between the two events without end, initiation 3 stops after the second, and
// initiation 1 stops after the first. The flag is read once, so a junction starts at most one
// event per call.
void CheckJunctionEvents(float time) {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    const auto initiation = static_cast<std::int16_t>(jct.AbsoluteTime);
    std::int16_t event = 0;
    if (jct.TransEventFlag == 0) {
      event = 1;
    } else if (jct.TransEventFlag == 1 && (initiation == 2 || initiation == 3)) {
      event = 2;
    } else if (jct.TransEventFlag == 2 && initiation == 2) {
      event = 1;
    }
    if (event != 0) CheckJctEvent(j, event, time);
  }
}

// Checks that the pipes and junctions named by the events exist, and collects all problems before
// reporting them together. It returns false if there was any problem, even when no user interface
// is present to show it.
bool CheckEventObjects() {
  std::vector<std::string> lines;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (!jct.JctHasEvents || jct.AbsoluteTime <= 0.0f || jct.TransientSpecialCondition >= 1) continue;
    // Only an initiation of exactly 1 uses a single event. For the others both events are checked.
    const std::int16_t events = jct.AbsoluteTime == 1.0f ? 1 : 2;
    const std::string name = jct.NumberAndName(false, 1, false);
    for (std::int16_t i = 0; i < events; ++i) {
      const std::string label = events == 1 ? "The event" : (i == 0 ? "The first event" : "The second event");
      // The sign of the kind tells what is watched: negative for pipes, with -2 needing a second
      // pipe, and positive for a junction. Kind 2 is a difference across a junction, which needs
      // two pipes there. Kind 0 names no object and is not checked.
      const std::int16_t kind = PIPEMod::GetEventParameterKind(jct.EventParameter(i));
      const std::int16_t first = jct.EventFirstObject(i);
      const std::int16_t second = jct.EventSecondObject(i);
      const std::string prefix = label + " for Junction " + name + " was based on ";
      if (kind < 0 && !EventPipeNumberExists(first)) {
        lines.push_back(prefix + "Pipe " + std::to_string(first) + ", which does not exist.");
      }
      if (kind == -2 && !EventPipeNumberExists(second)) {
        lines.push_back(prefix + "Pipe " + std::to_string(second) + ", which does not exist.");
      }
      if (kind > 0) {
        const CJctCommon* watched = EventJctByNumber(first);
        if (!watched) {
          lines.push_back(prefix + "Junction " + std::to_string(first) + ", which does not exist.");
        } else if (kind == 2 && watched->NumberOfPipes() == 1) {
          lines.push_back("Transient event at Junction " + name +
                          " is not valid. Event uses differential pressure or head at Junction " +
                          watched->NumberAndName(false, 1, false) + ", but there is only one pipe at the junction.");
        }
      }
    }
  }
  if (lines.empty()) return true;
  const std::string caption = "Invalid Events";
  const std::string header = "The following events were based on pipes or junctions that no longer exist:";
  if (GLOBAL::BatchMode) {
    AddMessageLine("  - Error: See information below");
    AddMessageLine(caption + "\t");
    AddMessageLine(header + "\t");
    for (const std::string& line : lines) AddMessageLine(line + "\t");
  } else if (ui::Backend* backend = ui::CurrentBackend()) {
    InfoForm form(*backend);
    form.setCaption(caption);
    form.LBL_Header.setCaption(header);
    // The list begins with an empty entry so that the messages start at index 1. The count passed
    // on leaves it out: three messages make four entries and a count of 3.
    std::vector<std::string> list{std::string()};
    list.insert(list.end(), lines.begin(), lines.end());
    form.ShowDataWithArray(list, static_cast<std::int16_t>(lines.size()), true, true);
  }
  return false;
}

}  // namespace SOLVMOD
