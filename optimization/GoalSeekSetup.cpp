/*
 * Prepares goal seek and control for a run: it resolves the goals and variables to model indexes,
 * tests whether those objects can carry them, and reads the values the goals have at the moment.
 * SetupGoalSeekSolver comes first, because the later checks and readings use the indexes, member
 * types and apply flags it leaves in GLOBAL::VrkManager. CheckGoalSeekVariablesAndGoals then
 * compares goals and variables with the configuration of their objects, and InitializeGoals stores
 * starting values. In a transient run SetGoalTargetsAtTime replaces targets from tables. Problems
 * are gathered as text in a report string, which GoalSeekReportLines cuts into lines.
 */
#include "optimization/GoalSeekSetup.h"

#include <exception>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/CUnitFamily.h"
#include "common/units/Units.h"
#include "model/CGroup.h"
#include "model/CGroupManager.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/CJctVenturi.h"
#include "model/optimization/CvrkManager.h"
#include "model/pipes/CPipe.h"
#include "optimization/VrkGoalParameterNames.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"

namespace Optimization {

namespace {

// The setup messages begin with this break and the check messages end with it. GoalSeekReportLines
// splits on the same constant, so a message built with another line ending would not be cut.
const std::string kCrLf = "\r\n";
// Marks the continuation lines of one long message. GoalSeekReportLines keeps these blanks, so a
// continuation can still be told from a new message after the split.
const std::string kIndent = "   ";

// Junction indexes count from 1, so the 0 of an unresolved tag gives null here instead of slot 0.
// The index is tested against both the junction count and the list's size, since the two are kept
// separately. The pointer stays owned by JctList and must not be deleted.
CJctCommon* GoalJct(std::int32_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

// The pipe counterpart of GoalJct, with the same 1-based range and null result. PipeList keeps
// ownership.
CPipe* GoalPipe(std::int32_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// Heat transfer is modelled with the single-fluid or multi-fluid heat transfer property model.
bool HeatTransferOn() {
  const std::int16_t model = COMPDATA::SysProps.PropertyVariation;
  return model == 2 || model == 3;
}

// Either sign is enough: special condition 1 on the pipe itself, or a PipeClosedBy entry although
// the pipe has no special condition of its own. JctClosed follows the same rule.
bool PipeClosed(const CPipe& pipe) { return pipe.SpecialCondition() == 1 || !pipe.PipeClosedBy.empty(); }
bool JctClosed(const CJctCommon& jct) { return jct.SpecialCondition() == 1 || !jct.JctClosedBy.empty(); }

// A read result that is no number counts 0.
double Plain(double value) { return COMMON::IsSpecialValue(value) ? 0.0 : value; }

// Reads one output value of one pipe. The result may still be a special value, so callers pass it
// through Plain before calculating with it. A pipe that can't be found or an id below 1 gives 0.
double PipeResult(std::int16_t pipeIndex, std::int16_t id) {
  if (GoalPipe(pipeIndex) == nullptr || id < 1) return 0.0;
  // The output reader works on an array indexed by pipe, so the vector must reach up to the wanted
  // slot. For pipe 7 it gets 8 entries and the answer is read from entry 7.
  std::vector<double> values(static_cast<std::size_t>(pipeIndex) + 1, 0.0);
  SOLVMOD::GetPipeOutputValues(values, id, std::string(), pipeIndex, false, false, -1, false,
                               SOLVMOD::kRequesterOutput);
  return values[static_cast<std::size_t>(pipeIndex)];
}

// Works as PipeResult does, for results that junctions of different types share. A special value
// is handed on unchanged, because GroupSum tests for it before choosing a substitute for sprays.
double JctCommonResult(std::int16_t jctIndex, std::int16_t id) {
  if (GoalJct(jctIndex) == nullptr || id < 1) return 0.0;
  std::vector<double> values(static_cast<std::size_t>(jctIndex) + 1, 0.0);
  SOLVMOD::GetJunctionOutputValues(values, id, std::string(), jctIndex, false, -1, false, SOLVMOD::kRequesterOutput);
  return values[static_cast<std::size_t>(jctIndex)];
}

// Entry `entry` of the type's own results (reservoirs, valves, heat exchangers, pumps).
double JctTypeResult(std::int16_t jctIndex, std::int16_t kind, std::int16_t entry) {
  if (GoalJct(jctIndex) == nullptr || entry < 1) return 0.0;
  // These readers take a list that counts from 1. Slot 0 is filler, and the single junction and
  // its result both sit in slot 1, which is why the count passed is 1 while the vectors have two
  // entries.
  const std::vector<std::int16_t> list{0, jctIndex};
  std::vector<double> values(2, 0.0);
  // The junction type decides which reader understands the entry number, so the same entry means
  // different results for different types. A new type with results of its own needs a case here,
  // or its goals read 0.
  switch (kind) {
    case 2:
      SOLVMOD::GetReservoirOutputValues(1, list, values, entry, std::string(), 1, false, -1, false);
      break;
    case 8:
    case 9:
    case 10:
    case 21:
    case 27:
      SOLVMOD::GetValveOutputValues(1, list, values, entry, std::string(), 1, false, -1, false);
      break;
    case 15:
      SOLVMOD::GetHeatExchangerOutputValues(1, list, values, entry, std::string(), 1, false, -1, false);
      break;
    case 17:
      SOLVMOD::GetPumpOutputValues(1, list, values, entry, std::string(), 1,
                                   SOLVMOD::FindNextViscosityCorrectedPump(jctIndex), false, -1, false);
      break;
    default: return 0.0;
  }
  return values[1];
}

// Object type 0 stands for pipes in the goal parameter tables, so it is passed where JctGoalValue
// passes the junction type.
double PipeGoalValue(std::int16_t pipeIndex, std::int16_t parameter, std::int16_t location) {
  if (pipeIndex < 1) return 0.0;
  return Plain(PipeResult(pipeIndex, GetGoalOutputParameterID(0, parameter, location)));
}

double JctGoalValue(std::int16_t jctIndex, std::int16_t kind, std::int16_t parameter, std::int16_t location) {
  if (jctIndex < 1) return 0.0;
  const std::int16_t id = GetGoalOutputParameterID(kind, parameter, location);
  // The sign of the id tells where the result lives. A positive id is a common junction output. A
  // negative one is an entry in the type's own results, so -3 reads entry 3 through JctTypeResult.
  // An id of 0 becomes entry 0, which that function answers with 0.
  const double value = id > 0 ? JctCommonResult(jctIndex, id) : JctTypeResult(jctIndex, kind, static_cast<std::int16_t>(-id));
  return Plain(value);
}

// The sum over a group's members of the result each contributes.
double GroupSum(const CvrkGoal& goal) {
  CGroup* group = goal.ObjectIndex1 > 0 ? COMPDATA::GroupManager.Group(goal.ObjectIndex1) : nullptr;
  // A group that can't be resolved gives a sum of 0, which can't be told from a true sum of 0.
  // SetupGoalSolver is what reports the missing group.
  if (group == nullptr) return 0.0;
  double sum = 0.0;
  // The same goal parameter has one output id for junctions and another for pipes. Both are looked
  // up once before the loops, as a sum may run over a group holding both kinds.
  const std::int16_t jctId = GetGroupSumOutputParameterID(goal.ParameterType, false);
  const std::int16_t pipeId = GetGroupSumOutputParameterID(goal.ParameterType, true);
  for (std::int32_t i = 1; i <= group->NumJcts(); ++i) {
    const std::int16_t index = WORKMOD::GetJctIndex(group->JctTag(i));
    const CJctCommon* jct = GoalJct(index);
    // Members are stored by tag and may be absent from the current scenario. They are passed over
    // here, while GroupGoalRefusal is the place where missing members are reported.
    if (jct == nullptr) continue;
    double value = JctCommonResult(index, jctId);
    // A spray discharge carries its flow as the junction's net flow.
    if (COMMON::IsSpecialValue(value) && jct->JctType == 16 && (goal.ParameterType == 0 || goal.ParameterType == 1))
      value = JctCommonResult(index, goal.ParameterType == 0 ? 28 : 27);
    sum += Plain(value);
  }
  for (std::int32_t i = 1; i <= group->NumPipes(); ++i) {
    const std::int16_t index = WORKMOD::GetPipeIndex(group->PipeTag(i));
    if (GoalPipe(index) != nullptr) sum += Plain(PipeResult(index, pipeId));
  }
  return sum;
}

// The largest (criterion ">=") or smallest ("<=") member value; the first member wins a tie.
double GroupMaxMin(CvrkGoal& goal) {
  CGroup* group = goal.ObjectIndex1 > 0 ? COMPDATA::GroupManager.Group(goal.ObjectIndex1) : nullptr;
  // GoalOperator 1 asks for the largest member and 3 for the smallest. Another operator has no
  // extreme to look for and returns 0 without touching the recorded member.
  if (group == nullptr || (goal.GoalOperator != 1 && goal.GoalOperator != 3)) return 0.0;
  const bool largest = goal.GoalOperator == 1;
  // GroupMaxMinJctType is set by SetupGoalSolver: 0 means the members are pipes, a positive value
  // is the junction type they share. Calling this before the setup would read the group with an
  // outdated type.
  const bool pipes = goal.GroupMaxMinJctType == 0;
  const std::int32_t count = pipes ? group->NumPipes() : group->NumJcts();
  bool found = false;
  double extreme = 0.0;
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::int16_t index = pipes ? WORKMOD::GetPipeIndex(group->PipeTag(i)) : WORKMOD::GetJctIndex(group->JctTag(i));
    if (pipes ? GoalPipe(index) == nullptr : GoalJct(index) == nullptr) continue;
    const double value = pipes ? PipeGoalValue(index, goal.ParameterType, goal.Object1Location)
                               : JctGoalValue(index, goal.GroupMaxMinJctType, goal.ParameterType, goal.Object1Location);
    // The found flag lets the first usable member in whatever its value, so groups with negative
    // values work too. The strict comparison keeps the earlier member on a tie: with values 5, 8,
    // 8 and the largest wanted, the second member is recorded, not the third.
    if (!found || (largest ? value > extreme : value < extreme)) {
      found = true;
      extreme = value;
      // The member is recorded in the goal along with the value, so reading a max/min goal changes
      // the goal. This is why the goal is not const here or in GoalCurrentSolverValue.
      goal.SetMaxMinObjIndex(index);
    }
  }
  return extreme;
}

// The target in base units: pressures through the pressure conversion, a point temperature into
// deg. R and a temperature difference by its factor, every other family by its factor.
float TargetInBaseUnits(const CvrkGoal& goal, float value) {
  // A special value is a marker and not a quantity, so scaling it would turn it into an
  // ordinary-looking number. It goes back unchanged, as does a value whose unit is not given or
  // belongs to no known family.
  if (COMMON::IsSpecialValue(value)) return value;
  if (!CommonStrings::IsTextSpecified(goal.GoalValueUnits)) return value;
  const int family = Units::FindFamilyOfUnit(goal.GoalValueUnits);
  if (family < 0 || static_cast<std::size_t>(family) >= Units::UnitFamilies.size()) return value;
  const std::string& base = Units::UnitFamilies[static_cast<std::size_t>(family)].BaseUnit;
  if (family == Units::kPressure || family == Units::kPressureDiff || family == Units::kPressureAbs)
    return Units::ConvertPressure(value, goal.GoalValueUnits, base);
  if (family == Units::kTemperature) {
    // A difference must not receive the offset between temperature scales. As a difference, 10
    // deg. C is 18 deg. R; as a point temperature it is 509.67 deg. R.
    if (goal.Differential != 0)
      return value * Units::GetUnitConversionFactor(Units::kTempDiff, goal.GoalValueUnits, "deg. R");
    return Units::ConvertTemperature(value, goal.GoalValueUnits, "deg. R");
  }
  return value * Units::GetUnitConversionFactor(family, goal.GoalValueUnits, base);
}
// Converts the goal's own fixed target. The other overload takes the number separately so that
// SetGoalTargetsAtTime can convert a table value by the same rules.
float TargetInBaseUnits(const CvrkGoal& goal) { return TargetInBaseUnits(goal, goal.GoalValue); }

// Begins with a line break but ends without one, so each caller can add its own advice on
// redefining the goal or the variable.
std::string WrongTypeText(const std::string& tag, const CJctCommon& jct, std::int16_t objectType) {
  return kCrLf + "Junction " + tag + " is a " + COMPDATA::GetJctTypeName(jct.JctType) +
         " but the Goal Seek & Control Manager has it as a " + COMPDATA::GetJctTypeName(objectType) + ".";
}

// The reason a goal's object cannot carry it; empty when it can.
std::string PipeGoalRefusal(const CvrkGoal& goal, const CPipe& pipe) {
  // The text returned has no subject, because CheckGoal puts the pipe's name before it and the
  // closing sentence after it. The same holds for the group and junction versions. Parameters
  // outside the ranges tested below are accepted even on a closed pipe.
  const std::int16_t p = goal.ParameterType;
  const std::string name = GetGoalParameterName(0, p);
  if ((p >= 0 && p <= 2) || (p >= 9 && p <= 12)) {
    if (PipeClosed(pipe)) return "has a goal for " + name + " but it is closed and has no flow.";
  } else if (p >= 13 && p <= 16) {
    // Heat transfer is tested before the pipe's own state, so with heat transfer off a closed pipe
    // is reported for the missing heat transfer and not for being closed.
    if (!HeatTransferOn()) return "has a goal for " + name + " but heat transfer is not being modeled.";
    if (p == 16 && pipe.HeatTransferModel != 2)
      return "has a goal for " + name + " and it's heat transfer model must be Convective but it's not.";
    if (PipeClosed(pipe)) return "has a goal for " + name + " but is closed and has no flow.";
  }
  return std::string();
}

// Translates the negative codes of the group validation into text. Codes of 0 and above mean a
// usable group and give an empty reason.
std::string GroupGoalRefusal(const CvrkGoal& goal, std::int16_t groupIndex) {
  switch (COMMON::ValidateGroupForGoal(groupIndex, true)) {
    case -5: return "has subgroups, which are not allowed in goal seek and control.";
    case -4: return "does not have any pipes or junctions.";
    case -3: return "is based on a group which has missing pipes and/or junctions in this scenario.";
    case -2:
      // Mixed members matter just to max/min goals, object type -2, which compare one kind of
      // object. A sum goal, type -1, may add pipes and junctions together, so codes -2 and -1 are
      // no refusal for it.
      if (goal.ObjectType == -2)
        return "is based on a Group which has both pipes and junctions. This type of goal only works with Groups "
               "which have either all pipes or all junctions of the same type.";
      break;
    case -1:
      if (goal.ObjectType == -2)
        return "is based on a Group which has multiple types of junctions. This type of goal only works with Groups "
               "which have all the same type of junction.";
      break;
    default: break;
  }
  return std::string();
}

std::string JctGoalRefusal(const CvrkGoal& goal, const CJctCommon& jct) {
  const std::int16_t p = goal.ParameterType;
  const std::int16_t special = jct.SpecialCondition();
  const std::string name = GetGoalParameterName(goal.ObjectType, p);
  const std::string noHeat = "has a goal for " + name + " but heat transfer is not being modeled.";
  // The case follows the type stored in the goal, not the junction's actual type. SetupGoalSolver
  // has by then withdrawn goals whose type differs. Where the typed data is not found, the case
  // breaks off and the goal is accepted.
  switch (goal.ObjectType) {
    case 1:
      if ((p == 0 || p == 1 || p == 3 || p == 5) && jct.NumberOfPipes() > 2) return "has more than two pipes.";
      if (p == 6 && !HeatTransferOn()) return noHeat;
      break;
    case 9: {
      const CJctControlValve* valve = jct.TypedSlot<CJctControlValve>(9);
      if (valve == nullptr) break;
      if (p == 0 || p == 1) {
        if (special == 1) return "has a closed special condition.";
        // A control valve conflicts with a goal on the quantity it controls itself, and just while
        // it is controlling, which is special condition 0. A flow control valve with another
        // special condition passes this test. The pressure and pressure drop tests below follow
        // the same pattern.
        if (valve->ValveType == 2 && special == 0)
          return "has a goal for flow while the valve itself is a flow control valve. This type of goal only works "
                 "with pressure control valves.";
      } else if (p >= 2 && p <= 5) {
        if ((valve->ValveType == 0 || valve->ValveType == 1) && special == 0)
          return "has a goal for pressure/head while the valve itself is a pressure control valve. This type of goal "
                 "only works with pressure drop or flow control valves.";
      } else if (p == 6 || p == 7) {
        if (valve->ValveType == 3 && special == 0)
          return "has a goal for pressure/head loss while the valve itself is a pressure drop control valve. This "
                 "type of goal only works with non-pressure drop control valves.";
      } else if (p == 8) {
        if (special != 0) return "has a goal for valve Cv but also has a special condition.";
      } else if (p == 9) {
        const CRawDataSet* data = valve->OpenPctInfo();
        // One point gives no relation between Cv and open percent, so at least two are required.
        if (data == nullptr || data->NumDataPoints() <= 1)
          return "has a goal for valve open percent but does not have open percent data.";
      } else if (p == 10) {
        if (!HeatTransferOn()) return noHeat;
        if (JctClosed(jct)) return "has a goal for " + name + " but is closed and has no flow.";
      }
      break;
    }
    case 15: {
      const CJctHeatExch* hex = jct.TypedSlot<CJctHeatExch>(15);
      if (hex == nullptr) break;
      if (p == 0) {
        if (!HeatTransferOn()) return noHeat;
        if (hex->HexType == 0)
          return "has a goal for heat rate but is an assigned heat rate heat exchanger. This type of goal only works "
                 "on non-assigned heat rate heat exchangers.";
      } else if (p == 5) {
        // Every test is made; the last refusal is the one reported.
        std::string reason;
        if (!HeatTransferOn()) reason = noHeat;
        // True when the goal is the difference between two locations of the same exchanger, in
        // other words its own temperature change. A difference between two separate exchangers
        // does not count, so the fixed rise types may take part in one.
        const bool sameObject = goal.Differential != 0 && goal.Object1Tag == goal.Object2Tag &&
                                goal.Object1Location != goal.Object2Location;
        if ((hex->HexType == 7 || hex->HexType == 8) && goal.Object1Location == 2 && goal.Differential == 0)
          reason = "has a goal for outlet temperature while the heat exchanger itself is a controlled discharge "
                   "temperature. This type of goal only works with heat exchangers that are not controlled discharge "
                   "temperature.";
        if (hex->HexType == 10 && sameObject)
          reason = "has a goal for temperature differential while the heat exchanger itself is a fixed temperature "
                   "rise type. This type of goal only works with heat exchangers that are not fixed temperature rise "
                   "types.";
        if (hex->HexType == 11 && sameObject)
          reason = "has a goal for temperature differential while the heat exchanger itself is a fixed enthalpy rise "
                   "type. This type of goal only works with heat exchangers that are not fixed enthalpy rise types.";
        // Because later tests overwrite earlier ones, a type 10 exchanger with a goal on its own
        // rise reports the fixed temperature rise text even when heat transfer is off as well.
        return reason;
      }
      break;
    }
    case 16:
      if ((p == 0 || p == 1) && special == 1) return "has a goal for flow but is closed.";
      break;
    case 17: {
      const CJctPump* pump = jct.TypedSlot<CJctPump>(17);
      if (pump == nullptr) break;
      const std::int16_t type = pump->PumpType();
      // A control type counts just for pump type 0. For the other pump types it is ignored here,
      // and the tests on the pump type itself decide.
      const bool controlled = type == 0 && pump->ControlType() != 0;
      if (p == 0 || p == 1) {
        if (type == 1 || type == 2)
          return "has a goal for flow but is an assigned flow type pump. This type of goal only works on "
                 "non-assigned flow pumps.";
        if (controlled)
          return "has a flow or pressure controller to vary speed. If there is a pump curve, this type of goal "
                 "requries a fixed speed pump.";
      } else if (p >= 2 && p <= 5) {
        if (controlled)
          return "has a goal for pressure/head while the pump itself has a controller. This type of goal only works "
                 "with pumps without controllers.";
      } else if (p == 6 || p == 7) {
        // A pump that already fixes its pressure or head rise leaves nothing to seek for that
        // rise. Flow goals on the same pump are not refused by this test.
        if (type == 3 || type == 4)
          return "has a goal for pressure/head rise but is already a fixed pressure/head rise type pump. This type "
                 "of goal only works with non-fixed pressure/head rise pumps.";
      } else if (p == 9) {
        if (!HeatTransferOn()) return noHeat;
      }
      break;
    }
    default: break;
  }
  return std::string();
}

// The reason a variable's junction cannot vary the parameter; empty when it can.
std::string VariableRefusal(const CvrkVariable& variable, const CJctCommon& jct) {
  // The parameter number has a meaning only together with the object type: 0 is imposed flow for a
  // branch but area or diameter for an orifice. Each case must therefore be read on its own, and a
  // number without a test is accepted.
  const std::int16_t p = variable.ParameterType;
  const std::int16_t special = jct.SpecialCondition();
  switch (variable.ObjectType) {
    case 1:
      if (const CJctBranch* branch = jct.TypedSlot<CJctBranch>(1); branch != nullptr && p == 0 &&
                                                                      !CommonStrings::IsTextSpecified(branch->BoundaryFlowUnits))
        return "does not have an imposed flow modeled.";
      break;
    case 2:
    case 4:
      if (p == 2 && !HeatTransferOn()) return "can only vary the temperature when using heat transfer.";
      break;
    case 3:
      if (p == 0 && special != 0) return "has a special condition and thus does not maintain flow.";
      break;
    case 8:
      if (const CJctValve* valve = jct.TypedSlot<CJctValve>(8)) {
        // A handbook K follows from the chosen valve data and is not free to vary. This test
        // stands before the general loss model test so that the user is told how to change it.
        if (p == 0 && valve->LossType == 1 && valve->ValveSource == 0)
          return "uses a handbook K value which cannot be changed. Change to a User Specified K value for goal "
                 "seeking.";
        if (p == 0 && valve->LossType >= 2) return "does not use a constant Cv or K loss model.";
        if (p == 1 && valve->ExitType == 0) return "can only allow varying elevation if an exit valve.";
      }
      break;
    case 9:
      if (p == 0 && special != 0) return "has a special condition and is thus not controlling to a setpoint.";
      break;
    case 10:
      if (const CJctCheckValve* valve = jct.TypedSlot<CJctCheckValve>(10); valve != nullptr && p == 0 && valve->LossType >= 2)
        return "does not use a constant Cv or K loss model.";
      break;
    case 12:
      if (const CJctOrifice* orifice = jct.TypedSlot<CJctOrifice>(12)) {
        const std::int16_t loss = orifice->LossType();
        const std::int16_t type = orifice->OrificeType;
        if (p == 0 && loss == 1 && type >= 2)
          return "can only vary the area or diameter when using a sharp-edged or round-edged model.";
        if (p == 0 && loss >= 2)
          return "cannot vary the area or diameter when a vairable K or resistance curve model.";
        // Lets through the one combination with a K of the user's own, loss type 1 with orifice
        // type 2. Loss type 0 is refused here even with orifice type 2, while loss types from 2 up
        // fall through to the next line and get the text about constant K.
        if (p == 1 && loss < 2 && !(type == 2 && loss == 1)) return "does not use a user specified K loss model.";
        if (p == 1 && loss >= 2) return "does not use a constant K loss model.";
        if (p == 2 && orifice->ExitTypeCode() == 0) return "can only allow varying elevation if an exit orifice.";
      }
      break;
    case 13:
      if (const CJctVenturi* venturi = jct.TypedSlot<CJctVenturi>(13); venturi != nullptr && p == 0 && venturi->LossType() >= 2)
        return "does not use a constant K loss model.";
      break;
    case 20:
      if (const CJctGenComp* general = jct.TypedSlot<CJctGenComp>(20); general != nullptr && p == 0 && general->LossType() >= 2)
        return "does not use a constant K loss model.";
      break;
    case 14:
      if (const CJctScreen* screen = jct.TypedSlot<CJctScreen>(14)) {
        // Screen types below 4 can vary the area and type 4 can vary K, so with a loss type below
        // 2 exactly one of the two parameters is open to a given screen of these types.
        if (p == 0 && screen->ScreenType >= 4) return "can only vary the area when using a standard screen type model.";
        if (p == 1 && screen->LossType() < 2 && screen->ScreenType != 4) return "does not use a user specified K loss model.";
        if (p == 1 && screen->LossType() >= 2) return "does not use a constant K loss model.";
      }
      break;
    case 15:
      if (const CJctHeatExch* hex = jct.TypedSlot<CJctHeatExch>(15)) {
        const std::int16_t type = hex->HexType;
        if (p == 0 && hex->LossType() > 1) return "does not use a constant K loss model.";
        if (p == 1 && type != 0) return "does not use a constant heat rate model.";
        if (p == 2 && type != 7 && type != 8) return "does not use a controlled discharge temperature model.";
        if (p == 3 && type != 10) return "does not use a fixed temperature rise model.";
        if (p == 4 && type != 11) return "does not use a fixed enthalpy rise model.";
        // Types 1 to 6 share the parameters 5 to 8. The types outside that range have parameters
        // of their own, tested above.
        if (p >= 5 && p <= 8 && (type < 1 || type > 6))
          return "does not use a heat exchanger model which supports this variable.";
      }
      break;
    case 16:
      if (const CJctSpray* spray = jct.TypedSlot<CJctSpray>(16)) {
        const std::int16_t loss = spray->LossType;
        if (p == 0 && loss != 0) return "does not use a constant Cd model.";
        if (p == 1 && loss != 1) return "does not use a constant K model.";
        // Parameters 2 and 3 are paired with the loss type: 2 is tested for a single element with
        // loss type 1, and 3 with loss type 0. Higher loss types are refused for both on the last
        // line.
        if (p == 2 && loss == 1 && spray->SprayType == 0) return "is a single spray element.";
        if (p == 3 && loss == 0 && spray->SprayType == 0) return "is a single spray element.";
        if ((p == 2 || p == 3) && loss >= 2) return "does not use a constant Cd or K model.";
      }
      break;
    case 17:
      if (const CJctPump* pump = jct.TypedSlot<CJctPump>(17)) {
        const std::int16_t type = pump->PumpType();
        const std::int16_t control = pump->ControlType();
        if ((p == 0 || p == 3 || p == 4) && type != 0) return "does not have a pump curve.";
        if ((p == 0 || p == 3) && control != 0) return "has a flow or pressure controller to vary speed.";
        if (p == 3 && pump->ImpellerVariationType() == 0)
          return "currently does not allow impeller changes (you must choose a modified impeller option).";
        // The opposite of the controller test above: speed and impeller need a pump without a
        // controller, whereas a setpoint can be varied only when a controller exists.
        if (p == 4 && control == 0) return "does not have a flow or pressure controller with a setpoint that can be varied.";
        if (p == 1 && type != 1 && type != 2) return "is not a fixed flow pump.";
        if (p == 2 && type != 3 && type != 4) return "is not an fixed pressure/head rise pump.";
      }
      break;
    case 21:
      // The usable loss types are 0 and 2 here, not a range as for the other valves, so a test for
      // 2 and above would refuse a valid relief valve.
      if (const CJctReliefValve* valve = jct.TypedSlot<CJctReliefValve>(21);
          valve != nullptr && p == 0 && valve->LossType != 0 && valve->LossType != 2)
        return "does not use a constant K loss model.";
      break;
    default: break;
  }
  return std::string();
}

}  // namespace

// Returns true when this goal added nothing to the report. A goal that is not applied counts as
// success and keeps its former indexes and solver target.
bool SetupGoalSolver(CvrkGoal& goal, std::string& report) {
  if (!goal.Apply) return true;
  // The report is shared by the goals and may already hold messages from earlier ones. Success is
  // therefore judged by its growth and not by whether it is empty.
  const std::size_t before = report.size();
  // Must run before the tests below, which take an index of 0 to mean that the tag was not found
  // in this scenario.
  goal.SetObjectIndices();
  const bool differential = goal.Differential != 0;
  if (goal.ObjectType >= 0) {
    const std::string kind = goal.ObjectType == 0 ? "Pipe " : "Junction ";
    const std::string missing = " is used as a goal, but doesn't exists in the current scenario. Cannot use goal.";
    if (goal.ObjectIndex1 == 0) report += kCrLf + kind + goal.Object1Tag + missing;
    if (differential && goal.ObjectIndex2 == 0) report += kCrLf + kind + goal.Object2Tag + missing;
  } else if (goal.ObjectIndex1 == 0) {
    report += kCrLf + "Group " + goal.Object1Tag + " is used as a goal, but it no longer exists. Cannot use goal.";
  }
  goal.GoalValueSolver = TargetInBaseUnits(goal);
  if (goal.ObjectType > 0) {
    const auto checkType = [&](std::int16_t index, const std::string& tag) {
      const CJctCommon* jct = GoalJct(index);
      // A missing object was reported above already, so it passes here without a second message.
      // Just a junction that exists with another type withdraws the goal.
      if (jct == nullptr || jct->JctType == goal.ObjectType) return;
      report += WrongTypeText(tag, *jct, goal.ObjectType) + kCrLf + "Redefine goal in Goal Seek & Control Manager.";
      goal.Apply = false;
    };
    checkType(goal.ObjectIndex1, goal.Object1Tag);
    if (differential) checkType(goal.ObjectIndex2, goal.Object2Tag);
  }
  // Drops the member recorded by an earlier run, since its index may belong to something else in
  // this scenario. GroupMaxMin fills it in again.
  goal.SetMaxMinObjIndex(0);
  // The validation result doubles as the kind of member for GroupMaxMin, with 0 for pipes. It
  // needs the group index and so has to follow SetObjectIndices.
  goal.GroupMaxMinJctType = goal.ObjectType == -2 && goal.ObjectIndex1 > 0
                                ? COMMON::ValidateGroupForGoal(goal.ObjectIndex1, true)
                                : std::int16_t{0};
  return report.size() == before;
}

// Resolves a variable and the junction it is linked to. A missing junction, a missing link target
// or a wrong type clears the apply flag, which also takes the variable out of the count made in
// SetupGoalSeekSolver.
bool SetupVariableSolver(CvrkVariable& variable, std::string& report) {
  if (!variable.Apply) return true;
  variable.ObjectIndex = WORKMOD::GetJctIndex(variable.ObjectTag);
  const std::string tag = std::to_string(variable.ObjectTag);
  if (variable.ObjectIndex == 0) {
    report += kCrLf + "Junction " + tag + " is used as a Goal Seek & Control variable, but doesn't exist in the current "
              "scenario." + kCrLf + kIndent + "Cannot use it as a Goal Seek & Control variable.";
    variable.Apply = false;
    return false;
  }
  // A link tag of 0 means the variable is independent, so an index of 0 is an error just when a
  // tag was given.
  variable.LinkIndex = variable.LinkTag != 0 ? WORKMOD::GetJctIndex(variable.LinkTag) : std::int16_t{0};
  // A variable following a junction this scenario lacks would follow nothing.
  if (variable.LinkTag != 0 && variable.LinkIndex == 0) {
    report += kCrLf + "Junction " + tag + " is linked to Junction " + std::to_string(variable.LinkTag) +
              " as a Goal Seek & Control variable," + kCrLf + kIndent +
              "but doesn't exist in the current scenario. Cannot use it as a Goal Seek & Control variable.";
    variable.Apply = false;
    return false;
  }
  const CJctCommon* jct = GoalJct(variable.ObjectIndex);
  if (jct == nullptr) return true;
  bool result = true;
  // This is advice and not a refusal: the function returns false so that the text is shown, but
  // the variable stays applied. The type test below still follows, which is why the code does not
  // return here.
  if (variable.ObjectType == 2 && variable.ParameterType == 0) {
    const CJctReservoir* reservoir = jct->TypedSlot<CJctReservoir>(2);
    if (reservoir != nullptr && reservoir->UsePipeElevation == 0) {
      report += kCrLf + "Reservoir Junction " + tag + " has a VRK Variable on liquid level, and the connecting pipes" +
                kCrLf + kIndent +
                "are specified as depth below the liquid level. During the VRK run all pipe depths will remain "
                "constant," +
                kCrLf + kIndent +
                "which means that all pipe absolute elevations will change. For clarity, it is recommended that you" +
                kCrLf + kIndent + "change all pipe data at this reservoir from depth to elevation.";
      result = false;
    }
  }
  if (jct->JctType != variable.ObjectType) {
    report += WrongTypeText(tag, *jct, variable.ObjectType) + kCrLf + kIndent +
              "Redefine variable in Goal Seek & Control Manager.";
    variable.Apply = false;
    return false;
  }
  return result;
}

// Tests one object of a goal. The index and tag are passed in so that a differential goal can be
// tested twice, once per object. An index below 1 passes, because the setup has reported that
// object. The goal is const: a refusal goes to the report and the return value and leaves the
// apply flag as it was.
bool CheckGoal(const CvrkGoal& goal, std::string& report, std::int16_t objectIndex, const std::string& objectTag) {
  if (objectIndex < 1) return true;
  try {
    std::string who, reason;
    if (goal.ObjectType == 0) {
      const CPipe* pipe = GoalPipe(objectIndex);
      if (pipe == nullptr) return true;
      who = "Pipe " + objectTag;
      reason = PipeGoalRefusal(goal, *pipe);
    } else if (goal.ObjectType < 0) {
      who = "Group " + objectTag;
      reason = GroupGoalRefusal(goal, objectIndex);
    } else {
      const CJctCommon* jct = GoalJct(objectIndex);
      if (jct == nullptr) return true;
      who = COMPDATA::GetJctTypeName(jct->JctType) + " junction " + std::to_string(jct->Number());
      reason = JctGoalRefusal(goal, *jct);
    }
    if (reason.empty()) return true;
    report += who + " " + reason + " Cannot use as a goal." + kCrLf;
    return false;
  } catch (const std::exception&) {
    // A failure while reading the model counts as a refusal, so the caller can go on to the
    // remaining goals and variables.
    report += "Error checking goal";
    return false;
  }
}

// Follows CheckGoal for the single junction of a variable, and likewise reports without clearing
// the apply flag.
bool CheckVariable(const CvrkVariable& variable, std::string& report) {
  if (variable.ObjectIndex < 1) return true;
  try {
    const CJctCommon* jct = GoalJct(variable.ObjectIndex);
    if (jct == nullptr) return true;
    const std::string reason = VariableRefusal(variable, *jct);
    if (reason.empty()) return true;
    report += COMPDATA::GetJctTypeName(jct->JctType) + " junction " + std::to_string(variable.ObjectTag) + " " +
              reason + " Cannot use as a variable." + kCrLf;
    return false;
  } catch (const std::exception&) {
    report += "Error checking variable junction  " + std::to_string(variable.ObjectTag);
    return false;
  }
}

// Gives the value to hold against GoalValueSolver. The object type picks the way: -1 sums a group,
// -2 takes its extreme, 0 reads a pipe, and the rest are junction types. A differential goal is
// the first object minus the second, so 120 and 100 give 20, and swapping the objects changes the
// sign.
double GoalCurrentSolverValue(CvrkGoal& goal) {
  switch (goal.ObjectType) {
    case -1: return GroupSum(goal);
    case -2: return GroupMaxMin(goal);
    case 0: {
      double value = PipeGoalValue(goal.ObjectIndex1, goal.ParameterType, goal.Object1Location);
      if (goal.Differential != 0 && goal.ObjectIndex2 > 0)
        value -= PipeGoalValue(goal.ObjectIndex2, goal.ParameterType, goal.Object2Location);
      return value;
    }
    default: {
      double value = JctGoalValue(goal.ObjectIndex1, goal.ObjectType, goal.ParameterType, goal.Object1Location);
      if (goal.Differential != 0 && goal.ObjectIndex2 > 0)
        value -= JctGoalValue(goal.ObjectIndex2, goal.ObjectType, goal.ParameterType, goal.Object2Location);
      return value;
    }
  }
}

// Goes through the whole list even after a failure, so the user sees the problems together. A
// false result can also stand for advice or a count mismatch, so the report has to be read to tell
// them apart.
bool SetupGoalSeekSolver(std::string& report) {
  report.clear();
  CvrkManager& manager = GLOBAL::VrkManager;
  bool result = true;
  for (std::int16_t k = 1; k <= manager.NumGoals(); ++k)
    if (!SetupGoalSolver(*manager.GoalObj(k), report)) result = false;
  for (std::int16_t k = 1; k <= manager.NumVariables(); ++k)
    if (!SetupVariableSolver(*manager.VariableObj(k), report)) result = false;
  // Counted after the loops on purpose: goals and variables withdrawn during the setup must not
  // take part in the comparison.
  const std::int16_t goals = manager.NumAppliedGoals();
  const std::int16_t variables = manager.NumAppliedUniqueVariables();
  // Linked variables follow another one and add no freedom of their own, so they are left out of
  // the count. Three goals with four variables, one of them linked, match; three goals with two
  // unlinked variables are reported.
  if (goals != variables) {
    report += kCrLf + "The number of applied goals (" + std::to_string(goals) +
              ") and the number applied, unlinked variables (" + std::to_string(variables) + ") do not match." +
              " This may not yield a valid, unique result.";
    result = false;
  }
  manager.SetObjectIndices();
  return result;
}

// Needs the indexes from SetupGoalSeekSolver. It clears the report first, so a caller passing the
// same string must have used the setup messages before this call.
bool CheckGoalSeekVariablesAndGoals(std::string& report) {
  report.clear();
  CvrkManager& manager = GLOBAL::VrkManager;
  bool result = true;
  for (std::int16_t k = 1; k <= manager.NumGoals(); ++k) {
    const CvrkGoal& goal = *manager.GoalObj(k);
    if (!goal.Apply) continue;
    if (!CheckGoal(goal, report, goal.ObjectIndex1, goal.Object1Tag)) result = false;
    // The second object is tested even if the first was refused, so both reasons can appear for
    // one goal.
    if (goal.Differential != 0 && !CheckGoal(goal, report, goal.ObjectIndex2, goal.Object2Tag)) result = false;
  }
  for (std::int16_t k = 1; k <= manager.NumVariables(); ++k) {
    const CvrkVariable& variable = *manager.VariableObj(k);
    if (variable.Apply && !CheckVariable(variable, report)) result = false;
  }
  return result;
}

void InitializeGoals() {
  CvrkManager& manager = GLOBAL::VrkManager;
  for (std::int16_t k = 1; k <= manager.NumGoals(); ++k) {
    CvrkGoal& goal = *manager.GoalObj(k);
    // Reads the output values as they stand at the moment of the call. For a max/min goal this
    // also records which member holds the extreme.
    if (goal.Apply) goal.SetInitialValue(static_cast<float>(GoalCurrentSolverValue(goal)));
  }
}

// Null means the goal has a steady target or no table of that name exists. Names are compared
// without regard to case, and the first match wins when two tables share a name. The table belongs
// to the manager.
CRawDataSet* GoalTransientTable(const CvrkGoal& goal) {
  if (goal.GoalSteady()) return nullptr;
  const std::string name = CommonStrings::ToUpper(CommonStrings::TrimBlanks(goal.TransientTableName));
  for (std::int16_t t = 1; t <= GLOBAL::VrkManager.NumTransientTables(); ++t) {
    CRawDataSet* table = GLOBAL::VrkManager.TransientTable(t);
    if (table != nullptr && CommonStrings::ToUpper(CommonStrings::TrimBlanks(table->RefKey)) == name) return table;
  }
  return nullptr;
}

bool GoalTargetAtTime(const CvrkGoal& goal, double timeSeconds, float& target) {
  CRawDataSet* table = GoalTransientTable(goal);
  // On every false return the target is left as it was, so the caller can keep its present value.
  if (table == nullptr || table->NumValidYDataPoints(1) < 1) return false;
  // A table without time units counts its times in seconds.
  const float factor = CommonStrings::IsTextSpecified(table->XUnits) ? Units::SecondsToTimeFactor(table->XUnits) : 1.0f;
  // The run's time is brought into the table's unit before the lookup. With a table in minutes, 90
  // seconds is looked up as 1.5.
  const float value = table->GetInterpolatedValue(static_cast<float>(timeSeconds * factor), 1, false);
  if (COMMON::IsSpecialValue(value)) return false;
  target = value;
  return true;
}

void SetGoalTargetsAtTime(double timeSeconds) {
  for (std::int16_t k = 1; k <= GLOBAL::VrkManager.NumGoals(); ++k) {
    CvrkGoal& goal = *GLOBAL::VrkManager.GoalObj(k);
    float target = 0.0f;
    // Table values are taken in the goal's own units and converted like a fixed target. A goal
    // without a table, or without a value at this time, keeps the solver target it had.
    if (goal.Apply && GoalTargetAtTime(goal, timeSeconds, target)) goal.GoalValueSolver = TargetInBaseUnits(goal, target);
  }
}

std::vector<std::string> GoalSeekReportLines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= report.size()) {
    std::size_t end = report.find(kCrLf, start);
    if (end == std::string::npos) end = report.size();
    // Empty pieces are dropped, since messages may begin or end with a break and two can meet. A
    // report of break, A, break, B gives the two lines A and B.
    if (end > start) lines.push_back(report.substr(start, end - start));
    // Moves past the break. When no further break was found, end is the report's size, so this
    // step goes beyond it and ends the loop.
    start = end + kCrLf.size();
  }
  return lines;
}

}  // namespace Optimization
