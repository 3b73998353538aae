// Extended time: the boundary values and junction states of the next time step, the rebuild of
// the solver structures those changes need, and one step of the run.
#include "solver/SOLVMOD.h"

#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/COptimizerHost.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace SOLVMOD {

namespace {

// These codes are matched against JctType and also passed to TypedSlot, so a code must select the
// same junction class in both places. The list is not in numeric order.
enum : std::int16_t { kStepBranch = 1, kStepAssignedFlow = 3, kStepAssignedPressure = 4, kStepValve = 8,
                      kStepControlValve = 9, kStepCheckValve = 10, kStepReservoir = 2, kStepSpray = 16, kStepPump = 17,
                      kStepReliefValve = 21, kStepThreeWayValve = 27 };

// The marks one update raises.
struct StepMarks {
  // A junction's condition or state switched. This leads to the full rebuild of statuses, leg
  // types and flow paths at the end of the update.
  bool States = false;
  // Raised by check valves, relief valves and the reservoir update. It forces the same full
  // rebuild as States.
  bool ValveOrPressure = false;
  // Filled in by the reservoir update. Without a state change it costs only a new calculation of
  // the hydrostatic pressures along the legs.
  bool Levels = false;
  // A fixed boundary flow moved. Without a state change the fixed leg flows are set again and the
  // dependent legs go back to type 0.
  bool KnownFlows = false;
  // A controlled pressure moved, so the set-point outputs are written again even when no state
  // changed.
  bool SetPoints = false;
};

bool StepUnchanged(double a, double b) { return CommonNumbers::AreValuesClose(a, b, 0.99999); }

// Flow of the last solution in the pipe. An index outside the pipe list counts as zero flow, so
// callers may pass an unconnected slot.
double StepPipeFlow(std::int16_t pipeIndex) {
  if (pipeIndex < 1 || pipeIndex > GLOBAL::NumPipes) return 0.0;
  return GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)]->OutputFlowPipe;
}

// A zero flow switches a junction without condition to closed; a flow reopens a closed one.
void ApplyZeroFlowRule(CJctCommon& jct, double flow, StepMarks& marks) {
  // Only conditions 0 and 1 are exchanged here; a junction in condition 2, for example, keeps it
  // whatever the flow. The comparison is with exact zero, so a tiny flow still counts as open.
  if (flow == 0.0 && jct.SpecialConditionSolver == 0) {
    jct.SpecialConditionSolver = 1;
    marks.States = true;
  } else if (flow != 0.0 && jct.SpecialConditionSolver == 1) {
    jct.SpecialConditionSolver = 0;
    marks.States = true;
  }
}

// A known flow at a junction; the known-flows mark unless a variable leg meets the junction.
void SetKnownFlow(CJctCommon& jct, double flow, StepMarks& marks, bool unlessVariableLeg) {
  // A change too small to count is not stored either. The next comparison is therefore still
  // against the last stored flow, and a slow drift is picked up once its sum is large enough.
  if (StepUnchanged(jct.FlowJct, flow)) return;
  jct.FlowJct = flow;
  if (unlessVariableLeg) {
    for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
      const CLegObject* leg = Leg(jct.LegsAtJct(i));
      // Leg type 0 is the variable leg, whose flow is solved for. The new FlowJct is already
      // stored at this point; only the mark is withheld, because no leg flow has to be fixed
      // again.
      if (leg && leg->LegType == 0) return;
    }
  }
  marks.KnownFlows = true;
}

// The back pressure of an exit: a liquid level (type 0) or a pressure (type 1), psia.
double ExitBackPressure(const CJctCommon& jct, std::int16_t type, float value, const std::string& units) {
  // The level is converted to feet and the elevation at the first pipe subtracted, so a level of
  // 30 ft over an exit at 10 ft gives 20 ft of head plus the atmosphere. A level below the exit
  // gives less than atmospheric pressure. Any type other than 0 is taken as a pressure.
  if (type == 0) {
    return HeadToPressureFactor(jct.PipeIndex(1), Gravity, true) *
               (value * Units::LengthToFeetFactor(units) - jct.JctElevation(1)) +
           AtmPressure;
  }
  return Units::ConvertPressure(value, units, "psia");
}

// Three paths by ValveType: type 2 controls a flow, type 3 keeps its set value in row 0 of
// JctLossData, and the others control a pressure, on pipe 2 for type 0 and on pipe 1 otherwise.
// Measured flows belong to the step just solved, while table values are read at its end, next.
void UpdateControlValveAtTime(CJctCommon& jct, CJctControlValve& valve, float time, float next, StepMarks& marks) {
  const std::int16_t j = jct.JctIndex();
  if (valve.ValveType == 2) {
    // A closed valve reports zero flow whatever its pipe still holds from the last solution.
    valve.LastFlow = static_cast<float>(jct.SpecialConditionSolver == 1 ? 0.0 : StepPipeFlow(jct.PipeIndex(1)));
    const bool tables = jct.TransientExists;
    const float set = tables ? GetJctTransientValue(j, next, valve.FlowControlSteady, valve.ControlType, 1, false, false, false)
                             : valve.FlowControlSolver;
    // FlowJct is replaced only on a real change, but the comparisons below use the fresh set value
    // in any case.
    if (tables && !StepUnchanged(jct.FlowJct, set)) {
      jct.FlowJct = set;
      marks.KnownFlows = true;
    }
    // Without a table the set point is constant, and a valve with a special condition of its own
    // keeps its state.
    if (!tables && jct.SpecialCondition() != 0) return;
    // Condition 2 is a valve that has lost control. With a set flow of 10 and a last flow of 12 it
    // can throttle again, so it returns to condition 0. This test comes first, so a valve
    // regaining control is not also closed by a zero set flow in the same update.
    if (jct.SpecialConditionSolver == 2 && valve.LastFlow > set) {
      jct.SpecialConditionSolver = 0;
      jct.PutJctState(0);
      marks.States = true;
      jct.AddTransientMessage(FormatTransientMessage(j, time, "regained control"), time);
    } else if (tables && set == 0.0f && jct.SpecialConditionSolver == 0) {
      jct.SpecialConditionSolver = 1;
      jct.PutJctState(1);
      marks.States = true;
    } else if (tables && set != 0.0f && jct.SpecialConditionSolver == 1) {
      jct.SpecialConditionSolver = 0;
      jct.PutJctState(0);
      marks.States = true;
    }
    valve.FlowControlSolver = set;
    return;
  }
  if (valve.ValveType == 3) {
    if (!jct.TransientExists || static_cast<std::size_t>(j) >= JctLossData[0].size()) return;
    // The old value must be saved before the next statement overwrites the row.
    valve.LastPressure = JctLossData[0][static_cast<std::size_t>(j)];
    JctLossData[0][static_cast<std::size_t>(j)] =
        GetJctTransientValue(j, next, valve.PressureControlSteady, 1, valve.ControlType, true, false, false);
    return;
  }
  if (jct.TransientExists) {
    // Saved before the table value replaces it, so LastPressure holds the set pressure of the step
    // just solved.
    valve.LastPressure = valve.PressureControlSolver;
    valve.PressureControlSolver = GetJctTransientValue(j, next, valve.PressureControlSteady, 1, valve.ControlType,
                                                       false, false, false);
    valve.PrSet = valve.PressureControlSolver;
    // OutputPressureStag takes a stagnation pressure, so here the dynamic pressure of the
    // controlled pipe is added to the set value. It comes from the last solved flow and thus lags
    // by one step.
    if (valve.Stagnation == 1) {
      const std::int16_t controlled = jct.PipeIndex(valve.ValveType == 0 ? 2 : 1);
      valve.PrSet += GetDynamicPressure(StepPipeFlow(controlled), controlled);
    }
    jct.OutputPressureStag = valve.PrSet;
    if (valve.ValveType == 0) marks.SetPoints = true;
  } else if (valve.ValveType == 0) {
    // Without a table the set pressure does not change, but it is written to the output again so
    // that the next solution starts from it.
    jct.OutputPressureStag = valve.PrSet;
  }
}

// Table values apply to a single pump: flows are multiplied by the number of parallel pumps and
// pressure rises by the number in series. A table flow of 100 with three parallel pumps and no
// slurry correction gives 300. PumpType 0 is split further by ControlType.
void UpdatePumpAtTime(CJctCommon& jct, CJctPump& pump, float next, StepMarks& marks) {
  if (!jct.TransientExists) return;
  const std::int16_t j = jct.JctIndex();
  const double parallel = pump.NumberParallelPumps();
  // The set-up's slurry factor of a volumetric flow (1 where the set-up gave none).
  const double slurry = pump.SlurryFlowMultiplier > 0.0f ? pump.SlurryFlowMultiplier : 1.0;
  if (pump.PumpType() == 0) {
    switch (pump.ControlType()) {
      case 0:
        pump.SpeedSolver = GetJctTransientValue(j, next, pump.SteadySpeed, 1, 1, false, false, false);
        // Zero speed uses condition 2, not the condition 1 of the zero-flow rule, and only
        // condition 2 is lifted when the speed returns. A pump closed by condition 1 stays closed
        // here.
        if (pump.SpeedSolver == 0.0f && jct.SpecialConditionSolver == 0) {
          jct.SpecialConditionSolver = 2;
          marks.States = true;
        } else if (pump.SpeedSolver != 0.0f && jct.SpecialConditionSolver == 2) {
          jct.SpecialConditionSolver = 0;
          marks.States = true;
        }
        break;
      case 1:
      case 2:
        pump.PumpFlowSolver = GetJctTransientValue(j, next, static_cast<float>(pump.SteadyFlow),
                                                   pump.ControlType() == 1 ? 0 : 1, 1, false, false, false) *
                              parallel * slurry;
        // The junction flow is stored before the zero-flow rule runs. The rule looks at the
        // condition as well, so it must run even when the flow itself did not change.
        SetKnownFlow(jct, pump.PumpFlowSolver, marks, false);
        ApplyZeroFlowRule(jct, pump.PumpFlowSolver, marks);
        break;
      case 3:
      case 4: {
        const double value = GetJctTransientValue(j, next, static_cast<float>(pump.SteadyPressureDownstream), 1,
                                                  pump.ControlType() == 3 ? 0 : 1, false, false, false);
        // The comparison has to come before the assignment, or the change would go unnoticed.
        if (!StepUnchanged(value, pump.DischargePressureSolver)) marks.SetPoints = true;
        pump.DischargePressureSolver = value;
        break;
      }
      case 5:
      case 6:
        pump.SuctionPressureSolver = GetJctTransientValue(j, next, static_cast<float>(pump.SteadyPressureUpstream), 1,
                                                          pump.ControlType() == 5 ? 0 : 1, false, false, false);
        // The suction pressure goes straight to the junction's output, so no set-point mark is
        // raised for it.
        jct.OutputPressureStag = pump.SuctionPressureSolver;
        break;
      default: break;
    }
  } else if (pump.PumpType() == 1 || pump.PumpType() == 2) {
    pump.PumpFlowSolver = GetJctTransientValue(j, next, static_cast<float>(pump.SteadyFlow),
                                               pump.PumpType() == 1 ? 0 : 1, 1, false, false, false) *
                          parallel * (pump.PumpType() == 1 ? slurry : 1.0);
    SetKnownFlow(jct, pump.PumpFlowSolver, marks, false);
    ApplyZeroFlowRule(jct, pump.PumpFlowSolver, marks);
  } else if (pump.PumpType() == 3 || pump.PumpType() == 4) {
    // No mark is needed for a new rise: AddPumpRisesToLegs runs on both paths at the end of the
    // update whenever a pump was visited.
    pump.PressureRiseSolver = GetJctTransientValue(j, next, static_cast<float>(pump.SteadyPressureRise), 1,
                                                   pump.PumpType() == 3 ? 0 : 1, pump.PumpType() == 3, false, false) *
                              pump.NumberSeriesPumps();
  }
}

// Every tank's predicted level at the end of the step moved less than the step's tolerances in
// the last correction.
bool TankLevelsSettled() {
  const TransientControlData& control = COMPDATA::TransientControl;
  // Tank levels are held in feet, so the tolerance is converted once before the loop.
  const double absolute = control.AbsoluteTolerance * Units::LengthToFeetFactor(control.AbsoluteToleranceUnits);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    const auto* tank = jct.JctType == kStepReservoir ? jct.TypedSlot<CJctReservoir>(kStepReservoir) : nullptr;
    // Reservoirs of type 0 take no part in the test; with none of another type the result is true.
    if (!tank || tank->ReservoirType == 0) continue;
    const double moved = std::fabs(static_cast<double>(tank->LiquidElevationNewFt) - tank->LiquidElevationOldFt);
    // Meeting either tolerance is enough. With 0.01 ft absolute, 0.001 relative and a level of 50
    // ft, a move of 0.03 ft passes because the relative limit is 0.05 ft. Near level zero the
    // relative limit vanishes and the absolute one decides.
    if (moved > absolute && moved > control.RelativeTolerance * std::fabs(tank->LiquidElevationNewFt)) return false;
  }
  return true;
}

// A valve's loss from its Cv or K table; a negative K closes it, a K again reopens it and an
// exit valve then takes its back pressure.
void UpdateValveAtTime(CJctCommon& jct, CJctValve& valve, float next, StepMarks& marks) {
  const std::int16_t j = jct.JctIndex();
  if (!jct.TransientExists || static_cast<std::size_t>(j) >= JctLossData[0].size()) return;
  // A positive signed index marks the first pipe as the one entering the junction; otherwise the
  // second pipe is upstream. The conversions between Cv and K refer to this pipe.
  const std::int16_t upstream = jct.PipeIndexSigned(1) >= 1 ? jct.PipeIndex(1) : jct.PipeIndex(2);
  float& row0 = JctLossData[0][static_cast<std::size_t>(j)];
  // Read from the row while it still holds the loss of the step just solved.
  valve.LastCv = ConvertKToCv(upstream, row0, 3);
  float k = 0.0f;
  if (valve.LossType == 0) {
    k = ConvertCvToK(upstream, GetJctTransientValue(j, next, valve.SteadyCV, 1, 1, false, false, false));
  } else if (valve.LossType == 1) {
    k = GetJctTransientValue(j, next, valve.SteadyK, 1, 1, false, true, true);
  }
  // The multiplier affects only the stored loss. The open or closed test below uses the table's
  // own K, where zero still counts as open.
  row0 = k * valve.LossMultiplierValue();
  if (k < 0.0f && jct.SpecialConditionSolver == 0) {
    jct.SpecialConditionSolver = 1;
    marks.States = true;
  } else if (k >= 0.0f && jct.SpecialConditionSolver == 1) {
    jct.SpecialConditionSolver = 0;
    marks.States = true;
    if (IsExitJunction(j)) {
      jct.OutputPressureStag = ExitBackPressure(jct, valve.BackPressureType, valve.BackPressure, valve.BackPressureUnits);
    }
  }
}

// A spray's CdA from its table and the discharge resistance that follows; true when its
// condition switched.
bool UpdateSprayAtTime(CJctCommon& jct, CJctSpray& spray, float next, StepMarks& marks) {
  const std::int16_t j = jct.JctIndex();
  if (!jct.TransientExists) return false;
  if (spray.LossType == 0) {
    spray.CdASolver = GetJctTransientValue(j, next, static_cast<float>(spray.SteadyCdA), 1, 1, false, false, false);
  } else if (spray.LossType == 1) {
    spray.KFireSolver = GetJctTransientValue(j, next, static_cast<float>(spray.SteadyKFire), 1, 1, false, false, false);
    spray.CdASolver = static_cast<float>(spray.KFireSolver * std::sqrt(0.006731509123029702) * spray.KFireFactor);
  }
  spray.CdASolver *= spray.SpargerHolesSolver;
  const double cda = spray.CdASolver;
  const double rho = GetJctMeanDensity(j);
  // The resistance falls with the square of CdA, so doubling CdA quarters it. The value -1 marks a
  // spray with no usable resistance and avoids a division by zero when CdA or the density is not
  // positive.
  const double r = cda > 0.0 && rho > 0.0 ? 1.0 / (2.0 * cda * cda * rho * kGravityConstant / (kFeetPerInch * kFeetPerInch)) : -1.0;
  // A switch returns true so that the caller finishes this spray after the legs are rebuilt; the
  // resistance stored here is not yet final.
  if (cda > 0.0 && jct.SpecialConditionSolver == 1) {
    jct.SpecialConditionSolver = 0;
    spray.RSpray = static_cast<float>(r);
    marks.States = true;
    return true;
  }
  if (cda <= 0.0 && jct.SpecialConditionSolver == 0) {
    jct.SpecialConditionSolver = 1;
    spray.RSpray = -1.0f;
    marks.States = true;
    return true;
  }
  // An unswitched spray gets a resistance only while it is open and nothing else closes it. The
  // closed-by text read here is the earlier one, since it is cleared only after all junctions were
  // visited.
  spray.RSpray = cda > 0.0 && jct.SpecialConditionSolver == 0 && jct.JctClosedBy.empty() ? static_cast<float>(r) : -1.0f;
  return false;
}

}  // namespace

// Types 1 and 2 mark legs whose flow followed from another. Back at type 0 they are solved for
// again, while other types stay as they are.
void ResetDependentLegTypes() {
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    if (Leg(l)->LegType == 1 || Leg(l)->LegType == 2) Leg(l)->LegType = 0;
  }
}

void ClearClosedByTexts() {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    // Junctions of type 11 keep their text; for the others it is cleared so that the status pass
    // can fill it afresh.
    if (jct.JctType != 11) jct.JctClosedBy.clear();
  }
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) GLOBAL::PipeList[static_cast<std::size_t>(p)]->PipeClosedBy.clear();
}

void SetLegFlowsFromPipes() {
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    CLegObject& leg = *Leg(l);
    // Only leg types 0 and 1 restart from the pipes; the flows of the other types are left alone.
    if (leg.LegType != 0 && leg.LegType != 1) continue;
    const std::int16_t signedPipe = leg.PipeIndexSigned(1);
    const std::int16_t p = static_cast<std::int16_t>(std::abs(signedPipe));
    // A negative index means that the leg's first pipe runs against the leg: a flow of 5 in pipe
    // -7 becomes a leg flow of -5.
    if (p >= 1 && p <= GLOBAL::NumPipes) leg.FlowLeg = StepPipeFlow(p) * (signedPipe < 0 ? -1.0 : 1.0);
  }
}

// Moves the model from the step just solved to the next one. Each junction sets its new boundary
// values and raises marks, and the marks then decide between a full rebuild and the smaller
// updates. An index of 0 visits all junctions.
void UpdateSpecialStatesAtTime(float time, std::int32_t step, std::int16_t jctIndex) {
  StepMarks marks;
  // A false result means that a special state did not hold in the solution of this step, which
  // counts as a state change.
  if (step >= 1 && !CheckSpecialJunctionStates(4, step)) marks.States = true;
  const float next = time + TransientTimeStep;
  const std::int16_t first = jctIndex >= 1 ? jctIndex : std::int16_t{1};
  const std::int16_t last = jctIndex >= 1 ? jctIndex : GLOBAL::NumJcts;
  bool hasPumps = false;
  std::vector<std::int16_t> switchedSprays;
  for (std::int16_t j = first; j <= last; ++j) {
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    bool valveOrPressure = false;
    switch (jct.JctType) {
      case kStepBranch:
        // Only a branch in condition 0 follows its table, so a closed branch keeps its stored
        // flow.
        if (auto* branch = jct.TypedSlot<CJctBranch>(kStepBranch); branch && jct.TransientExists && jct.SpecialConditionSolver == 0) {
          branch->BoundaryFlowSolver =
              GetJctTransientValue(j, next, branch->SteadyFlow, branch->BoundaryFlowType, 1, false, false, false);
          SetKnownFlow(jct, branch->BoundaryFlowSolver, marks, true);
        }
        break;
      case kStepCheckValve:
        if (CheckValveStateChanged(j)) {
          // State 0 is open and 1 closed for a check valve. The old state must be read before
          // PutJctState changes it, because the status and the message depend on it.
          const bool closing = jct.GetJctState() == 0;
          jct.PutJctState(closing ? 1 : 0);
          jct.ModelStatus = closing ? 5 : 0;
          jct.AddTransientMessage(
              FormatTransientMessage(j, next, closing ? "closed on reverse flow" : "reopened on forward flow"), next);
          valveOrPressure = true;
        }
        break;
      case kStepControlValve:
        if (auto* valve = jct.TypedSlot<CJctControlValve>(kStepControlValve)) UpdateControlValveAtTime(jct, *valve, time, next, marks);
        break;
      case kStepAssignedFlow:
        if (auto* flow = jct.TypedSlot<CJctFlowKnown>(kStepAssignedFlow); flow && jct.TransientExists) {
          flow->FlowSolver = GetJctTransientValue(j, next, flow->SteadyFlow, flow->FlowType, 1, false, false, false) *
                             flow->SlurryFlowMultiplier;
          // At position 1 the known flow is stored with a negative sign. The zero-flow rule below
          // gets the unsigned value, as only zero or not matters there.
          SetKnownFlow(jct, flow->Position() == 1 ? -flow->FlowSolver : flow->FlowSolver, marks, false);
          ApplyZeroFlowRule(jct, flow->FlowSolver, marks);
        }
        break;
      case kStepAssignedPressure:
        if (auto* known = jct.TypedSlot<CJctPressureKnown>(kStepAssignedPressure); known && jct.TransientExists) {
          known->PressureSolver = GetJctTransientValue(j, next, known->PressureSteady, 1, 1, false, false, false);
          jct.OutputPressureStag = known->PressureSolver;
        }
        break;
      case kStepPump:
        hasPumps = true;
        if (auto* pump = jct.TypedSlot<CJctPump>(kStepPump)) UpdatePumpAtTime(jct, *pump, next, marks);
        break;
      case kStepReliefValve: {
        float pressure = 0.0f;
        auto* relief = jct.TypedSlot<CJctReliefValve>(kStepReliefValve);
        if (!relief || !ReliefValveStateChanged(j, pressure)) break;
        valveOrPressure = true;
        // The states run opposite to those of a check valve: a relief valve entering state 1 is
        // the one that takes its back pressure.
        if (jct.GetJctState() == 1) {
          jct.PutJctState(0);
          jct.ModelStatus = 7;
        } else {
          jct.PutJctState(1);
          jct.ModelStatus = 0;
          if (IsExitJunction(j)) {
            jct.OutputPressureStag =
                ExitBackPressure(jct, relief->CrackPressureType, relief->BackPressure, relief->BackPressureUnits);
          }
        }
        break;
      }
      case kStepReservoir:
        UpdateReservoirsAtTime(j, time, step, next, marks.Levels, valveOrPressure, marks.States,
                               step >= 1 ? step + 1 : 0);
        break;
      case kStepValve:
        if (auto* valve = jct.TypedSlot<CJctValve>(kStepValve)) UpdateValveAtTime(jct, *valve, next, marks);
        break;
      case kStepSpray:
        if (auto* spray = jct.TypedSlot<CJctSpray>(kStepSpray); spray && UpdateSprayAtTime(jct, *spray, next, marks)) {
          switchedSprays.push_back(j);
        }
        break;
      case kStepThreeWayValve:
        if (auto* valve = jct.TypedSlot<CJctThreeWayValve>(kStepThreeWayValve); valve && jct.TransientExists) {
          double value = GetJctTransientValue(j, next, 0.0f, 1, 1, false, false, false);
          valve->SetSolverLossValue(value);
          // Conditions by closed side: 0 with both open, 1 with both closed, 3 with only the first
          // closed, 4 with only the second. A Cv1Solver of 0 beside a Cv2Solver of 50 gives 3.
          std::int16_t condition = 0;
          if (valve->Cv1Solver == 0.0f && valve->Cv2Solver == 0.0f) {
            condition = 1;
          } else if (valve->Cv1Solver == 0.0f) {
            condition = 3;
          } else if (valve->Cv2Solver == 0.0f) {
            condition = 4;
          }
          // Compared before it is stored, so a move between conditions 3 and 4 also leads to the
          // rebuild.
          if (condition != jct.SpecialConditionSolver) marks.States = true;
          jct.SpecialConditionSolver = condition;
        }
        break;
      default: break;
    }
    marks.ValveOrPressure = marks.ValveOrPressure || valveOrPressure;
    jct.TransientUpdate();
  }
  // A switched spray with a pressure equation takes its design factor on the new resistance;
  // any other switched spray discharges at its exit pressure.
  auto finishSwitchedSprays = [&] {
    // Called last on both paths, because the junction's equation number and output pressure are to
    // be used as the leg updates leave them.
    for (const std::int16_t j : switchedSprays) {
      CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
      auto* spray = jct.TypedSlot<CJctSpray>(kStepSpray);
      if (!spray) continue;
      if (jct.JctEqnNumber != 0 && spray->RSpray > 0.0f) {
        spray->RSpray *= jct.DesignFactor;
      } else {
        jct.OutputPressureStag = spray->ExitPressureSolver;
      }
    }
  };
  if (marks.States || marks.ValveOrPressure) {
    // A state changed: the closed status, the legs' roles and the flow paths are rebuilt, then
    // the set pressures, the heads along the legs and the flows the boundaries fix.
    ClearClosedByTexts();
    SetModelStatus(false, false, false);
    SetModelStatus(true, false, true);
    SetLegTypesAndStatus(false);
    CheckFlowPaths(false);
    SetControlSetPointOutputs();
    CalcLegHydrostaticPressures();
    // The order matters: the legs first take the last solved pipe flows, then SetSetLegFlows puts
    // the new boundary flows over them.
    SetLegFlowsFromPipes();
    SetSetLegFlows();
    ResolveKnownFlowLegs();
    if (hasPumps) AddPumpRisesToLegs();
    finishSwitchedSprays();
    return;
  }
  // No state changed, so the flow paths stand and only the quantities that were marked are
  // renewed.
  SetLegTypesAndStatus(false);
  if (marks.Levels) CalcLegHydrostaticPressures();
  if (marks.KnownFlows) {
    // A boundary's flow moved: the legs it fixes carry the new flow, and the legs whose flow
    // followed from the old one are solved for again.
    SetSetLegFlows();
    ResetDependentLegTypes();
  }
  if (marks.SetPoints) SetControlSetPointOutputs();
  ResolveKnownFlowLegs();
  if (hasPumps) AddPumpRisesToLegs();
  finishSwitchedSprays();
}

std::int32_t NumTransientSteps() {
  const double span = static_cast<double>(TransientStopTime) - TransientStartTime;
  // The negated comparisons also catch NaN, which would pass a plain test for zero or less.
  if (!(TransientTimeStep > 0.0f) || !(span > 0.0) || !std::isfinite(span)) return 0;
  // The small addition absorbs rounding. A span of 1 with a float step of 0.1 divides to about
  // 9.99999985, which would floor to 9 instead of 10. A partial last step is dropped: a span of 10
  // with a step of 3 gives 3.
  const double steps = std::floor(span / TransientTimeStep + 1e-6);
  // A step count beyond what a run can hold is refused as no stepping at all.
  if (!(steps >= 0.0) || steps > 2.0e9) return 0;
  return static_cast<std::int32_t>(steps);
}

bool SolveExtendedTimeStep(std::int32_t step, std::int16_t mode) {
  // Step 0 uses the settings and the mode of its caller. Later steps renew relaxation and
  // tolerances before the solver runs, and solve in mode 4.
  if (step > 0) {
    SetupRelaxation(true);
    SetupTolerances();
  }
  std::int16_t errorFlag = 0;
  std::string errorText;
  SolveSteadyState(step > 0 ? std::int16_t{4} : mode, errorFlag, errorText, step);
  if (RunStatus != 0) return false;
  return SettleExtendedTimeStep(step);
}

bool SolveGoalSeekTimeStep(std::int32_t step, std::int16_t mode) {
  if (step > 0) {
    SetupRelaxation(true);
    SetupTolerances();
  }
  std::int16_t errorFlag = 0;
  std::string errorText;
  const std::int16_t solveMode = step > 0 ? std::int16_t{4} : mode;
  bool statesChanged = false;
  SolveSteadyState(solveMode, errorFlag, errorText, step, statesChanged);
  if (RunStatus != 0) return false;
  // Computed from the step number in double precision, so rounding errors do not add up over a
  // long run.
  const double time = static_cast<double>(TransientStartTime) + static_cast<double>(step) * TransientTimeStep;
  // The goals are met before the tank levels are moved on, so the levels settle from the
  // goal-seeking result.
  if (!SeekGoals(solveMode, step, time, statesChanged)) return false;
  return SettleExtendedTimeStep(step);
}

bool SettleExtendedTimeStep(std::int32_t step) {
  std::int16_t errorFlag = 0;
  std::string errorText;
  // The iterating difference methods correct the tank levels within the step and solve again
  // until the level at the end of the step settles.
  const TransientControlData& control = COMPDATA::TransientControl;
  // Difference method 0 takes the levels from a single solution. Step 0 is the starting state and
  // has no interval to correct over.
  if (control.DifferenceMethod != 0 && NumVariableReservoirs > 0 && step > 0) {
    // At least one correction is made, even for a limit of zero or less.
    const std::int32_t limit = std::clamp<std::int32_t>(control.MaxIterations, 1, 100000);
    // Each pass corrects the levels, tests them and solves again only if they still moved.
    // Reaching the limit is no failure: the last solution is kept and the run goes on.
    for (std::int32_t k = 0; k < limit; ++k) {
      CorrectTankLevelsInStep(0);
      if (TankLevelsSettled()) break;
      SolveSteadyState(4, errorFlag, errorText, step);
      if (RunStatus != 0) return false;
    }
  }
  // Runs after the loop, and also when no iteration was needed, so that the levels advance once
  // per step.
  UpdateTankLevelsAfterStep(0);
  return RunStatus == 0;
}

void AdvanceExtendedTime(std::int32_t step) {
  const float time = static_cast<float>(TransientStartTime + static_cast<double>(step) * TransientTimeStep);
  // Events are checked at the time just solved, before the boundary values move on. With a start
  // of 0 and a step of 0.5, step 4 checks events at 2.0 and then reads the tables at 2.5.
  CheckJunctionEvents(time);
  UpdateSpecialStatesAtTime(time, step, 0);
}

}  // namespace SOLVMOD
