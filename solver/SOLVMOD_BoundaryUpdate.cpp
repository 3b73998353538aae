// Junction solver data brought up to date after goal seek changed junction inputs between two
// solutions: imposed flows, tank levels, loss factors, set points, spray resistances, the special
// conditions that follow, and the solver structures those changes invalidate.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include "common/CommonNumbers.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctLossComp.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/JunctionLosses.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

#include <cmath>
#include <vector>

namespace SOLVMOD {

namespace {

// What the walk over the junctions found to rebuild.
struct BoundaryMarks {
  // Set by any switch of a solver condition; it calls for the full rebuild, which also covers what
  // the three narrower marks below ask for.
  bool States = false;
  bool KnownFlows = false;
  bool SetPoints = false;
  bool Hydrostatic = false;
  // Raised by the caller's walk for a control valve at model status 11, even if no condition was
  // switched.
  bool Rebuild = false;
  // Junctions whose spray was opened or closed in this pass. They are finished after the rebuild,
  // since that step looks at the junction's equation number.
  std::vector<std::int16_t> Sprays;
};

bool BoundaryUnchanged(double a, double b) { return CommonNumbers::AreValuesClose(a, b, 0.99999); }

// Only under property variation 2 or 3 are junction temperatures written here; in other modes the
// stored temperatures stay as they were.
bool BoundaryHeatTransfer() {
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  return mode == 2 || mode == 3;
}

// Writes the solver's condition only. The condition from SpecialCondition() is left alone, so a
// later reset can return to it. Going through here keeps the write and the mark together: a
// condition changed without the mark would leave leg types and states built for the old one.
void SwitchCondition(CJctCommon& jct, std::int16_t value, BoundaryMarks& marks) {
  jct.SpecialConditionSolver = value;
  marks.States = true;
}

// A zero imposed flow closes a junction without a condition; a flow reopens a closed one.
void BoundaryZeroFlowRule(CJctCommon& jct, double flow, BoundaryMarks& marks) {
  // Conditions other than 0 and 1 pass through untouched. With flow 0 a junction at 0 goes to 1;
  // with flow 5 one at 1 goes back to 0; one at 2 stays at 2 in both cases.
  if (flow == 0.0 && jct.SpecialConditionSolver == 0) {
    SwitchCondition(jct, 1, marks);
  } else if (flow != 0.0 && jct.SpecialConditionSolver == 1) {
    SwitchCondition(jct, 0, marks);
  }
}

void BoundaryKnownFlow(CJctCommon& jct, double flow, BoundaryMarks& marks) {
  // A flow that counts as close to the stored one is not even written, so a tiny goal seek step
  // costs no rework of the leg flows.
  if (BoundaryUnchanged(jct.FlowJct, flow)) return;
  jct.FlowJct = flow;
  marks.KnownFlows = true;
}

void SetLossRow0(std::int16_t j, double k) {
  // A negative index turns into a huge unsigned one, so the single comparison rejects both ends of
  // the range. A rejected index is dropped without a message.
  if (static_cast<std::size_t>(j) < JctLossData[0].size()) JctLossData[0][static_cast<std::size_t>(j)] = static_cast<float>(k);
}

std::int16_t UpstreamPipe(const CJctCommon& jct) {
  // The sign of the signed index carries the pipe's direction at the junction: a positive first
  // entry selects pipe 1, otherwise pipe 2 is used. The result is the reference pipe for the
  // conversions between Cv and K.
  return jct.PipeIndexSigned(1) >= 1 ? jct.PipeIndex(1) : jct.PipeIndex(2);
}

// Boundary temperature and junction temperature of an assigned flow or pressure.
void SetBoundaryTemperature(std::int16_t j, CJctCommon& jct, double temperature) {
  if (!BoundaryHeatTransfer()) return;
  // Clamped once, so that the boundary table and the junction's output hold the same value.
  const double t = ClampTemperature(temperature);
  if (static_cast<std::size_t>(j) < JctBoundaryTemperatures.size()) JctBoundaryTemperatures[static_cast<std::size_t>(j)] = t;
  jct.OutputTemperatureStag = t;
}

// 1 when the pipe's upstream end lies at the junction, 2 its downstream end.
std::int16_t EndAt(const CPipe& pipe, std::int16_t j) { return pipe.DownstreamJctIndex == j ? 2 : 1; }

// Turns a new liquid level into heights and pipe depths, then closes or reopens the connected
// pipes by depth, and last publishes surface pressure and temperature at the junction. The heights
// have to be set before the depths are brought up to date, and the depths before the pipe loop
// reads them.
void UpdateReservoir(std::int16_t j, CJctCommon& jct, CJctReservoir& tank, BoundaryMarks& marks) {
  for (std::int16_t kind = 0; kind <= 1; ++kind) {
    // Height is the elevation above the tank bottom: a level at 120 ft over a bottom at 100 ft
    // gives 20 ft.
    tank.SetLiquidHeightFt(kind, tank.LiquidElevationFt(kind) - tank.BottomTankElevationFt);
  }
  if (tank.UsePipeElevation == 0) {
    const bool elevationVariable = jct.IsVRKVariableTypeUsed(0);
    tank.UpdatePipeDepthData(elevationVariable);
    // When elevation itself is a goal seek variable, the pipe ends move with the junction, so
    // their end elevations are set again as well.
    if (elevationVariable) {
      marks.Hydrostatic = true;
      for (std::int16_t i = 1; i <= jct.NumberOfPipes(); ++i) {
        if (CPipe* pipe = PipeAt(jct.PipeIndex(i))) pipe->SetEndElevationsToJcts();
      }
    }
  } else {
    // Pipes at fixed elevations: their depths follow the new level.
    tank.UpdatePipeDepthData(false);
  }
  for (std::int16_t i = 1; i <= jct.NumberOfPipes(); ++i) {
    CPipe* pipe = PipeAt(jct.PipeIndex(i));
    if (!pipe) continue;
    const std::int16_t end = EndAt(*pipe, j);
    // Pipe flow is positive toward end 2. A flow of -3 in a pipe whose end 1 lies at the tank
    // therefore counts as 3 toward the tank.
    const double towardTank = end == 2 ? pipe->OutputFlowPipe : -pipe->OutputFlowPipe;
    const float depth = tank.PipeDepthFt(0, jct.PipeIndex(i));
    // This branch takes open pipes and those with a condition of their own, so a pipe with such a
    // condition is never reopened below. An open pipe is closed when its end is above the liquid
    // (negative depth), unless it is discharging into the tank, which needs no liquid at the
    // opening.
    if (pipe->SpecialConditionSolver == 0 || pipe->SpecialCondition() != 0) {
      if (towardTank > 0.0) continue;
      if (depth < 0.0f && pipe->SpecialConditionSolver != 1) {
        pipe->SpecialConditionSolver = 1;
        marks.States = true;
      }
    } else if (pipe->SpecialConditionSolver == 1) {
      // A pipe closed by the solver reopens once its end is submerged, or when its pressure there
      // exceeds the surface pressure and could push flow into the tank. A depth of exactly 0
      // neither closes a pipe nor reopens it by itself.
      if (depth > 0.0f || pipe->OutputPressureStag(end) > tank.SurfacePressureSolver) {
        pipe->SpecialConditionSolver = 0;
        marks.States = true;
      }
    }
  }
  // The level of kind 2 is capped at the tank rim. With a rim height of 10 ft and a height of 12
  // ft, kind 2 becomes 10 ft, and the depths are worked out again with the capped level.
  if (tank.ReservoirType == 1 && tank.LiquidHeightFt(1) > tank.TankHeightFt) {
    tank.SetLiquidHeightFt(2, tank.TankHeightFt);
    tank.SetLiquidElevationFt(2, tank.TankHeightFt + tank.BottomTankElevationFt);
    tank.UpdatePipeDepthData(false);
  }
  jct.OutputPressureStag = tank.SurfacePressureSolver;
  if (BoundaryHeatTransfer()) jct.OutputTemperatureStag = ClampTemperature(tank.TemperatureSolver);
  marks.Hydrostatic = true;
}

void UpdateControlValve(std::int16_t j, CJctCommon& jct, CJctControlValve& valve, BoundaryMarks& marks) {
  switch (valve.ValveType) {
    case 2:
      // The flow is stored before the zero-flow rule runs; the rule sees every value, even one too
      // close to the old flow to be stored.
      BoundaryKnownFlow(jct, valve.FlowControlSolver, marks);
      BoundaryZeroFlowRule(jct, valve.FlowControlSolver, marks);
      break;
    case 0:
    case 1: {
      valve.PrSet = valve.PressureControlSolver;
      // The junction pressure written below is a stagnation pressure, so with this setting the
      // dynamic pressure of the controlled pipe is added: pipe 2 for valve type 0, pipe 1 for type
      // 1. It comes from the pipe's latest flow. PrSet is assigned afresh above, so repeated calls
      // do not pile up the addition.
      if (valve.Stagnation == 1) {
        const std::int16_t controlled = jct.PipeIndex(valve.ValveType == 0 ? 2 : 1);
        if (const CPipe* pipe = PipeAt(controlled)) {
          valve.PrSet += GetDynamicPressure(pipe->OutputFlowPipe, controlled);
        }
      }
      jct.OutputPressureStag = valve.PrSet;
      if (valve.ValveType == 0) marks.SetPoints = true;
      break;
    }
    // For this type the control value is itself the loss factor and goes straight into the loss
    // table.
    case 3: SetLossRow0(j, valve.PressureControlSolver); break;
    default: break;
  }
}

// The discharge area (CdA, ft2) of all the spray's openings, for the discharge coefficient and
// sprinkler K forms, the only ones with a resistance of their own.
double SprayOpeningArea(const CJctSpray& spray) {
  // Loss type 0 gives the area directly, the other form derives it from the sprinkler K. Either is
  // for one opening: 0.01 ft2 with 4 holes makes 0.04.
  const double cda = spray.LossType == 0 ? spray.CdASolver
                                         : spray.KFireSolver * spray.KFireFactor * std::sqrt(0.006731509123029702);
  return cda * spray.SpargerHolesSolver;
}

void UpdateSpray(std::int16_t j, CJctCommon& jct, CJctSpray& spray, BoundaryMarks& marks) {
  // Other loss forms keep their resistance and condition unchanged.
  if (spray.LossType != 0 && spray.LossType != 1) return;
  const double cda = SprayOpeningArea(spray);
  const double rho = GetJctMeanDensity(j);
  // Pressure drop per squared mass flow, from the orifice relation. Area enters squared, so half
  // the area gives four times the resistance. A value of -1 stands for no resistance, when area or
  // density is not positive.
  const double r = cda > 0.0 && rho > 0.0
                       ? 1.0 / (2.0 * cda * cda * rho * kGravityConstant / (kFeetPerInch * kFeetPerInch))
                       : -1.0;
  // A change between open and closed alters the network, so besides the resistance it marks a
  // rebuild and queues the spray for the last step of UpdateJunctionBoundaryData.
  if (cda > 0.0 && jct.SpecialConditionSolver == 1) {
    SwitchCondition(jct, 0, marks);
    spray.RSpray = static_cast<float>(r);
    marks.Sprays.push_back(j);
  } else if (cda <= 0.0 && jct.SpecialConditionSolver == 0) {
    SwitchCondition(jct, 1, marks);
    spray.RSpray = -1.0f;
    marks.Sprays.push_back(j);
  } else {
    // No switch was needed. The resistance is stored only for a spray that is really open:
    // condition 0 and not closed by another object.
    spray.RSpray = cda > 0.0 && jct.SpecialConditionSolver == 0 && jct.JctClosedBy.empty() ? static_cast<float>(r) : -1.0f;
  }
}

void UpdatePump(CJctCommon& jct, CJctPump& pump, BoundaryMarks& marks) {
  auto fixedFlowRule = [&] {
    BoundaryKnownFlow(jct, pump.PumpFlowSolver, marks);
    BoundaryZeroFlowRule(jct, pump.PumpFlowSolver, marks);
  };
  // Types 1 and 2 impose their flow whatever the control type is; only type 0 goes on to the
  // control types.
  if (pump.PumpType() == 1 || pump.PumpType() == 2) {
    fixedFlowRule();
    return;
  }
  if (pump.PumpType() != 0) return;
  switch (pump.ControlType()) {
    case 0:
      // A stopped pump gets condition 2, not 1. Since only condition 2 is lifted when the speed
      // returns, a pump closed by condition 1 stays closed.
      if (pump.SpeedSolver == 0.0f && jct.SpecialConditionSolver == 0) {
        SwitchCondition(jct, 2, marks);
      } else if (pump.SpeedSolver != 0.0f && jct.SpecialConditionSolver == 2) {
        SwitchCondition(jct, 0, marks);
      }
      break;
    case 1:
    case 2:
      // The control value is the flow here. It must be copied first, because the fixed flow rule
      // reads PumpFlowSolver.
      pump.PumpFlowSolver = pump.ControlValueSolver;
      pump.UpdateSolverControlPoint();
      fixedFlowRule();
      break;
    case 3:
    case 4:
      // Compared before the assignment below; afterwards the two values would be equal and no
      // change would show.
      if (!BoundaryUnchanged(pump.DischargePressureSolver, pump.ControlValueSolver)) marks.SetPoints = true;
      pump.DischargePressureSolver = pump.ControlValueSolver;
      pump.UpdateSolverControlPoint();
      break;
    case 5:
    case 6:
      pump.SuctionPressureSolver = pump.ControlValueSolver;
      // The controlled suction pressure is also the junction's own pressure, so it is written to
      // the output directly and no set point mark is raised.
      jct.OutputPressureStag = pump.ControlValueSolver;
      pump.UpdateSolverControlPoint();
      break;
    default: break;
  }
}

void UpdateReliefValve(std::int16_t j, CJctCommon& jct, CJctReliefValve& valve) {
  const std::int16_t upstream = UpstreamPipe(jct);
  const double ratio = jct.BaseAreaRatio();
  // A ratio of 0 counts as 1, which leaves K unscaled and avoids a division by zero. With K 8,
  // ratio 2 and multiplier 1 the table gets 2.
  const double ratio2 = ratio != 0.0 ? ratio * ratio : 1.0;
  const double rho = GetJctMeanDensity(j);
  auto sprayResistance = [&](double cv) {
    // Valve type 3 discharges like a spray: it also needs a resistance from its Cv, and its
    // earlier spray flow is cleared.
    valve.RSpray = static_cast<float>(CvDischargeResistance(cv, rho));
    valve.MDotSpray = 0.0f;
  };
  double k = 0.0;
  if (valve.LossType == 0) {
    k = ConvertCvToK(upstream, valve.LossValue(1)) / ratio2 * valve.LossMultiplierValue();
    if (valve.ValveType == 3) sprayResistance(static_cast<double>(valve.LossValue(1)) * valve.LossMultiplierValue());
  } else if (valve.LossType == 1) {
    k = valve.LossValue(1) / ratio2 * valve.LossMultiplierValue();
    if (valve.ValveType == 3) sprayResistance(ConvertKToCv(upstream, static_cast<float>(k), 3));
  } else {
    // Any other loss form leaves the loss table as it stands.
    return;
  }
  SetLossRow0(j, k);
}

// Loss factor from a K value on the base area, for the loss components.
double BaseAreaK(const CJctCommon& jct, double k, double multiplier) {
  // K 4.5 at ratio 1.5 becomes 4.5 / 2.25 = 2, and with multiplier 1.1 the result is 2.2. A ratio
  // of 0 skips the scaling.
  const double ratio = jct.BaseAreaRatio();
  return (ratio != 0.0 ? k / (ratio * ratio) : k) * multiplier;
}

void UpdateDirtyJct(std::int16_t j, CJctCommon& jct, BoundaryMarks& marks) {
  // Done ahead of the switch, whose loss cases read the base area ratio.
  if (jct.PipeAreaForLossSqFt > 0.0f) {
    const CJctType* type = jct.SpecificJunctionType();
    if (type && type->BaseAreaType() >= 1) jct.UpdatePipeAreaForLoss(3);
  }
  switch (jct.JctType) {
    case kBranch:
      if (auto* branch = jct.TypedSlot<CJctBranch>(kBranch); branch && jct.SpecialConditionSolver == 0) {
        // Unlike an assigned flow, the branch flow is stored even when the change is tiny; the
        // tolerance only decides about the mark.
        const bool changed = !BoundaryUnchanged(jct.FlowJct, branch->BoundaryFlowSolver);
        jct.FlowJct = branch->BoundaryFlowSolver;
        bool variableLeg = false;
        for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
          const CLegObject* leg = Leg(jct.LegsAtJct(i));
          variableLeg = variableLeg || (leg && leg->LegType == 0);
        }
        // With a leg of type 0 at the branch, leg flows are not marked for rework.
        if (changed && !variableLeg) marks.KnownFlows = true;
      }
      break;
    case kReservoir:
      if (auto* tank = jct.TypedSlot<CJctReservoir>(kReservoir)) UpdateReservoir(j, jct, *tank, marks);
      break;
    case kAssignedFlow:
      if (auto* flow = jct.TypedSlot<CJctFlowKnown>(kAssignedFlow)) {
        // Position 1 reverses the sign, so a flow of 5 is stored as -5. The zero test below can
        // use the unsigned input, as the sign does not affect it.
        const double target = flow->Position() == 1 ? -flow->FlowSolver : flow->FlowSolver;
        BoundaryKnownFlow(jct, target, marks);
        BoundaryZeroFlowRule(jct, flow->FlowSolver, marks);
        SetBoundaryTemperature(j, jct, flow->TemperatureSolver);
      }
      break;
    case kAssignedPressure:
      if (auto* known = jct.TypedSlot<CJctPressureKnown>(kAssignedPressure)) {
        jct.OutputPressureStag = known->PressureSolver;
        SetBoundaryTemperature(j, jct, known->TemperatureSolver);
      }
      break;
    case kValve:
      if (auto* valve = jct.TypedSlot<CJctValve>(kValve)) {
        double k = 0.0;
        if (valve->LossType == 0) {
          k = ConvertCvToK(UpstreamPipe(jct), valve->LossValue(1));
        } else if (valve->LossType == 1) {
          k = valve->LossValue(1);
        } else {
          // Leaves the whole switch: for other loss forms both the loss factor and the condition
          // stay unchanged.
          break;
        }
        k *= valve->LossMultiplierValue();
        SetLossRow0(j, k);
        // A negative loss factor means closed. K -1 sets condition 1, a later K of 0 or more opens
        // the valve again, and other conditions are kept.
        if (k < 0.0 && jct.SpecialConditionSolver == 0) {
          SwitchCondition(jct, 1, marks);
        } else if (k >= 0.0 && jct.SpecialConditionSolver == 1) {
          SwitchCondition(jct, 0, marks);
        }
      }
      break;
    case kControlValve:
      if (auto* valve = jct.TypedSlot<CJctControlValve>(kControlValve)) UpdateControlValve(j, jct, *valve, marks);
      break;
    case kCheckValve:
      if (auto* valve = jct.TypedSlot<CJctCheckValve>(kCheckValve)) {
        if (valve->LossType == 0) {
          SetLossRow0(j, ConvertCvToK(UpstreamPipe(jct), valve->LossValue(1)) * valve->LossMultiplierValue());
        } else if (valve->LossType == 1) {
          SetLossRow0(j, BaseAreaK(jct, valve->LossValue(1), valve->LossMultiplierValue()));
        }
      }
      break;
    case kOrifice:
      if (auto* orifice = jct.TypedSlot<CJctOrifice>(kOrifice)) {
        if (orifice->OrificeType > 1 && orifice->LossType() == 0) {
          const CPipe* pipe = PipeAt(jct.PipeIndex(1));
          const double area = pipe ? pipe->Area(3) : 0.0;
          // Without a positive coefficient and pipe area there is no area ratio to work with, and
          // the earlier loss factor stays. A flow area of 0.05 in a pipe of 0.2 gives a ratio of
          // 0.25.
          if (orifice->LossValue(3) > 0.0f && area > 0.0) {
            const float beta = static_cast<float>(orifice->FlowAreaSolver() / area);
            SetLossRow0(j, Junction::CalcLossFromCdAndAreaRatio(orifice->LossValue(3), beta) *
                               orifice->LossMultiplierValue());
          }
        } else if (orifice->OrificeType <= 1 || orifice->LossType() == 1) {
          SetLossRow0(j, BaseAreaK(jct, orifice->LossValue(1), orifice->LossMultiplierValue()));
        }
      }
      break;
    case kVenturi:
    case kHeatExchanger:
    case kGeneralComponent:
    case kScreen:
      // These types share one loss base class, so one cast serves them all. A screen takes part
      // only with loss type 1.
      if (const auto* component = dynamic_cast<const CJctLossComp*>(jct.SpecificJunctionType())) {
        if (jct.JctType == kScreen && component->LossType() != 1) break;
        SetLossRow0(j, BaseAreaK(jct, component->LossValue(1), component->LossMultiplierValue()));
      }
      break;
    case kSpray:
      if (auto* spray = jct.TypedSlot<CJctSpray>(kSpray)) UpdateSpray(j, jct, *spray, marks);
      break;
    case kPump:
      if (auto* pump = jct.TypedSlot<CJctPump>(kPump)) UpdatePump(jct, *pump, marks);
      break;
    case kReliefValve:
      if (auto* valve = jct.TypedSlot<CJctReliefValve>(kReliefValve)) UpdateReliefValve(j, jct, *valve);
      break;
    case kThreeWayValve:
      if (const auto* valve = jct.TypedSlot<CJctThreeWayValve>(kThreeWayValve)) {
        // Condition 3 shuts the side of Cv1, 4 the side of Cv2, and 1 both. The result replaces
        // whatever condition stood before, but marks a rebuild only if it differs.
        std::int16_t condition = 0;
        if (valve->Cv1Solver == 0.0f && valve->Cv2Solver == 0.0f) {
          condition = 1;
        } else if (valve->Cv1Solver == 0.0f) {
          condition = 3;
        } else if (valve->Cv2Solver == 0.0f) {
          condition = 4;
        }
        if (condition != jct.SpecialConditionSolver) SwitchCondition(jct, condition, marks);
      }
      break;
    default: break;
  }
}

}  // namespace

void CloseSprayWithoutOpening(CJctCommon& jct) {
  if (jct.JctType != kSpray || jct.SpecialConditionSolver != 0) return;
  const CJctSpray* spray = jct.TypedSlot<CJctSpray>(kSpray);
  // The negated comparison also closes a spray whose area is not a number. This only sets the
  // condition; no structure is rebuilt here.
  if (spray && (spray->LossType == 0 || spray->LossType == 1) && !(SprayOpeningArea(*spray) > 0.0)) {
    jct.SpecialConditionSolver = 1;
  }
}

// Works in three steps: it updates the changed junctions and collects marks, rebuilds as little as
// the marks allow, then finishes the switched sprays. An index outside 1 to NumJcts, such as 0,
// means all junctions.
void UpdateJunctionBoundaryData(std::int16_t jctIndex, bool resetConditions, bool noRebuild) {
  BoundaryMarks marks;
  const bool single = jctIndex >= 1 && jctIndex <= GLOBAL::NumJcts;
  const std::int16_t first = single ? jctIndex : std::int16_t{1};
  const std::int16_t last = single ? jctIndex : GLOBAL::NumJcts;
  const bool steady = JunctionModel::Host().AnalysisType() == 1;
  for (std::int16_t j = first; j <= last; ++j) {
    CJctCommon& jct = JctRef(j);
    if (jct.VRKDesignVariableDirty) UpdateDirtyJct(j, jct, marks);
    if (jct.VRKDesignVariableElevation) marks.Hydrostatic = true;
    // Both flags are cleared once they have been used, so a change is taken up once. With
    // noRebuild the collected marks are dropped too, and a later call will not find these changes
    // again.
    jct.VRKDesignVariableElevation = false;
    jct.VRKDesignVariableDirty = false;
    // Comes after the update, so a reset overrides a condition switched just above. It also forces
    // the full rebuild below.
    if (resetConditions) jct.SpecialConditionSolver = steady ? jct.SpecialCondition() : jct.SpecialConditionForTimeStep;
    if (jct.JctType == kControlValve && jct.ModelStatus == 11) marks.Rebuild = true;
  }
  if (!noRebuild) {
    if (marks.States || resetConditions || marks.Rebuild) {
      ResetJunctionStates(true);
      SetModelStatus(false, false, false);
      SetModelStatus(true, false, true);
      SetLegTypesAndStatus(false);
      CheckFlowPaths(false);
      SetControlSetPointOutputs();
      CalcLegHydrostaticPressures();
      SetSetLegFlows();
      ResolveKnownFlowLegs();
    } else {
      // No condition changed, so only the affected data are renewed. New known flows also need leg
      // types and resolved legs, since both depend on which flows are imposed.
      if (marks.Hydrostatic) CalcLegHydrostaticPressures();
      if (marks.KnownFlows) {
        SetSetLegFlows();
        SetLegTypesAndStatus(false);
        ResolveKnownFlowLegs();
      }
      if (marks.SetPoints) SetControlSetPointOutputs();
    }
  }
  for (const std::int16_t j : marks.Sprays) {
    CJctCommon& jct = JctRef(j);
    auto* spray = jct.TypedSlot<CJctSpray>(kSpray);
    if (!spray) continue;
    if (jct.JctEqnNumber != 0) {
      // Only a real resistance is scaled by the design factor: 0.5 with factor 1.2 becomes 0.6,
      // while -1 must remain the mark for none.
      if (spray->RSpray > 0.0f) spray->RSpray *= jct.DesignFactor;
    } else {
      // Without an equation of its own the junction is not solved for, so its pressure is the exit
      // pressure.
      jct.OutputPressureStag = spray->ExitPressureSolver;
    }
  }
}

}  // namespace SOLVMOD
