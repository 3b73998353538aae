// Reservoirs and tanks over extended time: the level or surface pressure a solution implies, and
// the level and pressure changes of finite tanks over a time step from the net flow of their pipes.
#include "solver/SOLVMOD.h"

#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctReservoir.h"
#include "model/pipes/CPipe.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

std::int16_t NumVariableReservoirs = 0;

namespace {

// Serves both as the junction type test and as the slot number passed to TypedSlot, so the two
// uses must keep the same value.
constexpr std::int16_t kTankReservoir = 2;
// Marks a stored value as not yet computed. It is far outside real levels, but it is still an
// ordinary number, so arithmetic on it gives no error.
constexpr double kTankUnset = 1e30;

// Pipe numbers start at 1. An index outside 1 to NumPipes gives null, and the callers test for
// that before touching the pipe.
CPipe* TankPipe(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// Gives null for an index outside 1 to NumJcts or for another junction type, which lets the loops
// below run over every junction. The list entry itself is dereferenced untested, so entries 1 to
// NumJcts must exist.
CJctReservoir* TankOf(std::int16_t jctIndex) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts) return nullptr;
  CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
  return jct.JctType == kTankReservoir ? jct.TypedSlot<CJctReservoir>(kTankReservoir) : nullptr;
}

// The volume of liquid at a height: the tank's volume table, else area times height.
double TankVolumeAt(const CJctReservoir& tank, double height) {
  const CRawDataSet* table = tank.TankVolumeData();
  // The table needs both the flag and at least one row; otherwise the tank counts as a
  // straight-sided vessel, where 50 ft2 at a height of 4 ft holds 200 ft3.
  if (tank.UseTankVolumeData != 0 && table && table->NumDataPoints() > 0) {
    std::int16_t hint = 0;
    bool extrapolated = false;
    return table->GetInterpolatedValueSolverUnits(static_cast<float>(height), 1, true, hint, extrapolated);
  }
  return static_cast<double>(tank.TankAreaFt2) * height;
}

// The full volume of an open tank.
double TankFullVolume(const CJctReservoir& tank) {
  const CRawDataSet* table = tank.TankVolumeData();
  if (tank.UseTankVolumeData != 0 && table && table->NumDataPoints() > 0) {
    // Rows count from 1, so this reads the last row. The table must therefore end at the height
    // where the tank is full.
    return table->YValueSolverUnits(table->NumDataPoints(), 1);
  }
  return static_cast<double>(tank.TankAreaFt2) * tank.TankHeightFt;
}

// The closed tank's gas cushion after a volume change of liquid, within its pressure limits.
double TankGasPressure(const CJctReservoir& tank, double& volumeChange) {
  const double gas = tank.LastGasVolumeFt3;
  // Liquid cannot take more room than the gas has, so 1e-10 ft3 of gas is kept and the division
  // below stays finite. The caller receives the trimmed change through the reference.
  if (gas - volumeChange <= 0.0) volumeChange = gas - 1e-10;
  // Polytropic compression from the pressure and gas volume of the last completed step: 100 ft3 of
  // gas losing 20 ft3 with an exponent of 1 gives a ratio of 100/80, so the pressure rises by a
  // quarter.
  double p = tank.SurfacePressureSolverPreviousTime * std::pow(gas / (gas - volumeChange), tank.PolytropicConstant);
  // A maximum of zero or less means no upper limit, while a minimum of zero still counts as a
  // limit. The minimum is applied last and wins if the two conflict.
  if (tank.PressureMaxSolver > 0.0f) p = std::min(p, static_cast<double>(tank.PressureMaxSolver));
  if (tank.PressureMinSolver >= 0.0f) p = std::max(p, static_cast<double>(tank.PressureMinSolver));
  return p;
}

// Stores elevation and height above the tank bottom together so they cannot drift apart. Kind 0 is
// the level at the current time; kind 1 is the level used across the step, which the averaging
// methods place between the start and the predicted end.
void SetTankLevel(CJctReservoir& tank, std::int16_t kind, double level) {
  tank.SetLiquidElevationFt(kind, static_cast<float>(level));
  tank.SetLiquidHeightFt(kind, static_cast<float>(level - tank.BottomTankElevationFt));
}

}  // namespace

// A positive index handles one junction, zero or less handles all. Tanks already marked as a
// reference pressure are skipped, since their state is then carried forward by
// UpdateReservoirsAtTime.
void UpdateTankLevelsAfterStep(std::int16_t jctIndex) {
  const std::int16_t first = jctIndex > 0 ? jctIndex : std::int16_t{1};
  const std::int16_t last = jctIndex > 0 ? jctIndex : GLOBAL::NumJcts;
  for (std::int16_t j = first; j <= last; ++j) {
    CJctReservoir* tank = TankOf(j);
    if (!tank || tank->IsReferencePressure) continue;
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (jct.NumberOfPipes() < 1) continue;
    // The reference pipe is the one connected lowest, elevations taken in whole feet.
    std::int16_t refSlot = 1;
    double lowest = std::nearbyint(tank->PipeElevFt(1, 0, false));
    for (std::int16_t n = 2; n <= jct.NumberOfPipes(); ++n) {
      const double z = tank->PipeElevFt(n, 0, false);
      if (lowest > z) {
        refSlot = n;
        lowest = std::nearbyint(z);
      }
    }
    const std::int16_t refPipe = jct.PipeIndex(refSlot);
    const CPipe* pipe = TankPipe(refPipe);
    if (!pipe) continue;
    const double pEnd = pipe->OutputPressureStag(GetPipeEndAtJunction(refPipe, j) == 1 ? 1 : 2);
    const double rhoPipe = pipe->rho();
    const double rhoTank = tank->DensityReservoir;
    // The surface pressure is given, so the level follows from the pressure at the end of the
    // reference pipe.
    if (tank->KnownParametersInitially() == 1) {
      double h = (pEnd - tank->SurfacePressureSolver) * PressureToHeadFactor(refPipe, Gravity);
      if (h >= 0.0) {
        // The head was computed with the pipe's density. With 50 in the pipe and 45 in the tank,
        // 10 ft becomes 11 ft, because lighter liquid must stand higher for the same pressure.
        if (rhoPipe > 0.0) h += h * (rhoPipe - rhoTank) / rhoPipe;
        SetTankLevel(*tank, 0, h + lowest);
        SetTankLevel(*tank, 1, h + lowest);
        // Must follow SetTankLevel, because the volume is looked up from the height just stored.
        tank->LastLiquidVolumeFt3 = static_cast<float>(std::max(0.0, TankVolumeAt(*tank, tank->LiquidHeightFt(0))));
        jct.OutputPressureStag = tank->SurfacePressureSolver;
        tank->UpdatePipeDepthData(false);
      } else {
        // The pipe pressure is below the surface pressure, so no liquid height can satisfy the
        // solution. The run status reports it and the level is put at the pipe.
        RunStatus = -37;
        jct.OutputPressureStag = tank->SurfacePressureSolver;
        tank->SetLiquidElevationFt(0, static_cast<float>(lowest));
      }
    } else if (tank->KnownParametersInitially() == 2) {
      double h = tank->LiquidElevationFt(0) - lowest;
      // Here the level is given and the surface pressure is sought. The height is turned into an
      // equal column of pipe liquid: 10 ft at 45 in the tank counts as 9 ft at 50 in the pipe.
      if (rhoPipe > 0.0) h += h * (rhoTank - rhoPipe) / rhoPipe;
      tank->SurfacePressureSolver = static_cast<float>(pEnd - h * HeadToPressureFactor(refPipe, Gravity, true));
      // TankGasPressure starts from the previous-time pressure, so the solved value has to be
      // stored there as well.
      tank->SurfacePressureSolverPreviousTime = tank->SurfacePressureSolver;
      if (tank->SurfacePressureSolver < 0.0f && tank->ReservoirType == 2) {
        RunStatus = -38;
      } else {
        jct.OutputPressureStag = tank->SurfacePressureSolver;
      }
    }
  }
}

// Adds up the pipe flows into a volume and level change without altering the tank. With
// reopenPipes set it may also close uncovered pipes or reopen them; statesChanged is raised but
// not cleared, so callers can collect it over several tanks.
void GetTankLevelChange(std::int16_t jctIndex, double& volumeChange, double& levelChange, bool& statesChanged,
                        bool reopenPipes) {
  volumeChange = 0.0;
  levelChange = 0.0;
  CJctReservoir* tank = TankOf(jctIndex);
  if (!tank || tank->ReservoirType == 0 || JunctionModel::Host().AnalysisType() == 1) return;
  const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
  double inflow = 0.0;
  for (std::int16_t n = 1; n <= jct.NumberOfPipes(); ++n) {
    const std::int16_t p = jct.PipeIndex(n);
    CPipe* pipe = TankPipe(p);
    if (!pipe || pipe->rho() <= 0.0f) continue;
    const std::int16_t signedIndex = jct.PipeIndexSigned(n);
    const double flow = pipe->OutputFlowPipe / pipe->rho();
    const double depth = tank->PipeDepthFt(0, p);
    // Tells pipes shut by the solver from those whose own special condition is 1, so that the
    // solver does not reopen the latter.
    const bool closedBySolverOnly = pipe->SpecialConditionSolver == 1 && pipe->SpecialCondition() != 1;
    if (!closedBySolverOnly) {
      // A positive signed index means positive flow enters the tank. Zero flow counts as entering
      // with either sign, so an idle pipe is not closed when it is uncovered.
      const bool into = (signedIndex > 0 && flow >= 0.0) || (signedIndex < 0 && flow <= 0.0);
      if (into) {
        inflow += std::fabs(flow);
      } else if (!reopenPipes || depth > 0.0) {
        inflow -= std::fabs(flow);
      } else if (pipe->SpecialConditionSolver != 1) {
        // The falling level uncovered the pipe: its flow still leaves in this step, then it closes.
        inflow -= std::fabs(flow);
        pipe->SpecialConditionSolver = 1;
        statesChanged = true;
      }
    } else if (reopenPipes) {
      // A closed pipe adds nothing in this step. It reopens once liquid covers it again, or when
      // its pressure exceeds the surface pressure and would push flow in.
      const double pAtTank = pipe->OutputPressureStag(GetPipeEndAtJunction(p, jctIndex) == 1 ? 1 : 2);
      if (depth > 0.0 || pAtTank > tank->SurfacePressureSolver) {
        pipe->SpecialConditionSolver = 0;
        statesChanged = true;
      }
    }
  }
  // With 3 ft3 entering and 1 leaving per unit of time, a step of 60 adds 120 ft3; an area of 40
  // ft2 then gives a rise of 3 ft.
  volumeChange = inflow * TransientTimeStep;
  if (volumeChange == 0.0) return;
  const CRawDataSet* table = tank->TankVolumeData();
  if (tank->UseTankVolumeData != 0 && table && table->NumDataPoints() > 0) {
    float height = tank->LiquidHeightFt(0);
    float change = static_cast<float>(volumeChange);
    // In a tank of varying section the same volume moves the level differently at each height, so
    // the lookup starts from the current height.
    levelChange = table->GetInterpolatedXValueFromVolume(height, change, 1) - tank->LiquidHeightFt(0);
  } else if (tank->TankAreaFt2 > 0.0f) {
    levelChange = volumeChange / tank->TankAreaFt2;
  }
}

// Moves reservoirs and tanks to the new time. The three flags are set but not cleared here, so the
// caller must initialise them.
void UpdateReservoirsAtTime(std::int16_t jctIndex, float time, std::int32_t step, float nextTime,
                            bool& levelsChanged, bool& pressuresChanged, bool& statesChanged, std::int32_t /*stepLimit*/) {
  const std::int16_t method = COMPDATA::TransientControl.DifferenceMethod;
  const std::int16_t first = jctIndex > 0 ? jctIndex : std::int16_t{1};
  const std::int16_t last = jctIndex > 0 ? jctIndex : GLOBAL::NumJcts;
  for (std::int16_t j = first; j <= last; ++j) {
    CJctReservoir* tank = TankOf(j);
    if (!tank) continue;
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (tank->ReservoirType == 0) {
      bool levelMoved = false;
      bool pressureMoved = false;
      if (tank->TransientModel == 1) {
        const float level = GetJctTransientValue(j, nextTime, tank->LiquidElevationSteady, 1, 1, false, false, false);
        // The comparison has to come before the store. A moved level also counts as a pressure
        // change, since it alters the head on the pipes.
        if (level != tank->LiquidElevationFt(0)) levelMoved = pressureMoved = true;
        tank->SetLiquidElevationFt(0, level);
      } else if (tank->TransientModel == 2) {
        const float pressure = GetJctTransientValue(j, nextTime, tank->SurfacePressureSteady, 1, 1, false, false, false);
        if (pressure != tank->SurfacePressureSolver) pressureMoved = true;
        tank->SurfacePressureSolver = pressure;
        jct.OutputPressureStag = pressure;
      }
      levelsChanged = levelsChanged || levelMoved;
      pressuresChanged = pressuresChanged || pressureMoved;
      if (levelMoved || pressureMoved) tank->UpdatePipeDepthData(false);
      continue;
    }
    if (time == 0.0f && !tank->IsReferencePressure) {
      // From now on UpdateTankLevelsAfterStep leaves this tank alone, so the level or pressure
      // found at time zero becomes the starting point.
      tank->IsReferencePressure = true;
      pressuresChanged = true;
    }
    if (method == 1) {
      tank->SetLiquidElevationFt(1, tank->LiquidElevationFt(0));
      tank->SetLiquidHeightFt(1, tank->LiquidHeightFt(0));
      tank->UpdatePipeDepthData(false);
    }
    double volumeChange = 0.0;
    double change = 0.0;
    GetTankLevelChange(j, volumeChange, change, statesChanged, true);
    const double h0 = tank->LiquidElevationFt(0);
    // Method 1 has no completed step behind it at step 0, so the flows found there do not yet move
    // the level.
    const bool applies = !(method == 1 && step == 0);
    double level = h0;
    if (applies) {
      level = h0 + change;
      if (change != 0.0) levelsChanged = true;
    }
    const double top = static_cast<double>(tank->BottomTankElevationFt) + tank->TankHeightFt;
    if (tank->ReservoirType == 1 && level > top) {
      if (tank->LastLiquidOverflowed) {
        change = 0.0;
        volumeChange = 0.0;
      } else {
        // On the first step that overflows, only the remaining room is filled: from 19 ft with a
        // rise of 3 and a top of 20, the level change becomes 1. Later overflowing steps add
        // nothing, because the flag is already set.
        volumeChange = TankFullVolume(*tank) - tank->LastLiquidVolumeFt3;
        change = top - h0;
        tank->LastLiquidOverflowed = true;
      }
      level = top;
    } else {
      tank->LastLiquidOverflowed = false;
    }
    if (method == 0) {
      tank->LiquidElevationNewFt = static_cast<float>(level);
      SetTankLevel(*tank, 1, level);
    } else if (step > 0) {
      // Predicts the coming step by repeating the last change: from 10 ft with a change of 0.4,
      // the level is 10.4, the predicted end 10.8 and the mid-step level 10.6.
      // CorrectTankLevelsInStep then refines the prediction.
      tank->LiquidElevationNewFt = static_cast<float>(level + change);
      SetTankLevel(*tank, 1, level + change / 2.0);
      tank->LiquidElevationOldFt = static_cast<float>(kTankUnset);
    }
    SetTankLevel(*tank, 0, level);
    if (h0 != tank->LiquidElevationNewFt) pressuresChanged = true;
    tank->LiquidElevationOldFt = tank->LiquidElevationNewFt;
    // CorrectTankLevelsInStep moves this into LevelChangeOld, so on its first pass the old change
    // shows that no earlier pass exists.
    tank->LevelChangeNew = static_cast<float>(kTankUnset);
    if (applies) tank->LastLiquidVolumeFt3 = static_cast<float>(std::max(0.0, tank->LastLiquidVolumeFt3 + volumeChange));
    tank->UpdatePipeDepthData(false);
    if (tank->ReservoirType == 1) {
      tank->SurfacePressureSolver =
          GetJctTransientValue(j, nextTime, tank->SurfacePressureSteady, 1, 1, false, false, false);
      jct.OutputPressureStag = tank->SurfacePressureSolver;
    } else {
      if (tank->TransientModel == 3) {
        // The limit is refreshed before the gas law below, so the new maximum already holds in
        // this step.
        const float limit = GetJctTransientValue(j, nextTime, tank->PressureMaxSolver, 1, 1, false, false, false);
        if (limit != tank->PressureMaxSolver) pressuresChanged = true;
        tank->PressureMaxSolver = limit;
      }
      if (step > 0) {
        // The pressure must come first: it needs the gas volume from before the step, and it may
        // trim volumeChange so that the subtraction leaves some gas.
        tank->SurfacePressureSolver = static_cast<float>(TankGasPressure(*tank, volumeChange));
        tank->LastGasVolumeFt3 = static_cast<float>(tank->LastGasVolumeFt3 - volumeChange);
        jct.OutputPressureStag = tank->SurfacePressureSolver;
      }
    }
    if (tank->SurfacePressureSolver != tank->SurfacePressureSolverPreviousTime) {
      pressuresChanged = true;
      tank->SurfacePressureSolverPreviousTime = tank->SurfacePressureSolver;
    }
  }
}

// Refines the predicted end level from the latest flows. The kind 0 level, last volumes and
// previous-time pressure are left untouched, so repeated passes start from the same state and do
// not add up.
void CorrectTankLevelsInStep(std::int16_t jctIndex) {
  const TransientControlData& control = COMPDATA::TransientControl;
  if (JunctionModel::Host().AnalysisType() == 1 || control.DifferenceMethod == 0) return;
  const std::int16_t first = jctIndex > 0 ? jctIndex : std::int16_t{1};
  const std::int16_t last = jctIndex > 0 ? jctIndex : GLOBAL::NumJcts;
  bool anyChange = false;
  for (std::int16_t j = first; j <= last; ++j) {
    CJctReservoir* tank = TankOf(j);
    if (!tank || tank->ReservoirType == 0) continue;
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    double volumeChange = 0.0;
    double change = 0.0;
    bool unused = false;
    // Passing false keeps the pipe states fixed during the passes, and outflow counts even from an
    // uncovered pipe.
    GetTankLevelChange(j, volumeChange, change, unused, false);
    if (change != 0.0) anyChange = true;
    const double level0 = tank->LiquidElevationFt(0);
    tank->LiquidElevationOldFt = tank->LiquidElevationNewFt;
    const double old = tank->LiquidElevationOldFt;
    // Moves part of the way to the new estimate. With an old value of 10.8, a start of 10.4, a
    // change of 0.2 and a relaxation of 0.5, the result is 10.7 and the mid-step level 10.55.
    double newLevel = old + control.Relaxation * (level0 + change - old);
    double level1 = (newLevel + level0) / 2.0;
    const double top = static_cast<double>(tank->BottomTankElevationFt) + tank->TankHeightFt;
    if (tank->ReservoirType == 1 && newLevel > top) {
      if (tank->LastLiquidOverflowed) {
        newLevel = top;
        level1 = top;
        change = 0.0;
        volumeChange = 0.0;
      } else {
        const double f = CommonNumbers::LinearInterpolate(static_cast<float>(top), static_cast<float>(level0),
                                                          static_cast<float>(newLevel), 0.0f, 1.0f);
        const double full = std::clamp(1.0 - f, 0.0, 1.0);  // the part of the step spent full
        newLevel = top;
        // Time-weighted mean of the filling part and the full part. From 19 to 21 ft with a top of
        // 20, half the step is spent full, giving 0.5 * 19.5 + 0.5 * 20 = 19.75, and the volume
        // change is halved.
        level1 = (1.0 - full) * (level0 + (top - level0) / 2.0) + full * top;
        if (volumeChange != 0.0) volumeChange *= 1.0 - full;
        change = top - level0;
      }
    }
    tank->LiquidElevationNewFt = static_cast<float>(newLevel);
    SetTankLevel(*tank, 1, level1);
    tank->LevelChangeOld = tank->LevelChangeNew;
    tank->LevelChangeNew = static_cast<float>(change);
    tank->UpdatePipeDepthData(false);
    if (tank->ReservoirType == 2) {
      tank->SurfacePressureSolver = static_cast<float>(TankGasPressure(*tank, volumeChange));
      jct.OutputPressureStag = tank->SurfacePressureSolver;
    }
  }
  // Runs once after all tanks are updated, and is skipped when no tank had a level change.
  if (anyChange) CalcLegHydrostaticPressures();
}

}  // namespace SOLVMOD
