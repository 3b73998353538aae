// Pressures along legs without flow: closed legs and static chains get their pressures by
// statics from an end whose pressure is known, with pump rises on the way, and the temperature
// of the starting junction carried along.
#include "solver/SOLVMOD.h"

#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/PUMPMod.h"

#include <cstdlib>

namespace SOLVMOD {

namespace {

// Junction type codes as stored in JctType. They also select the typed slot, so a value must match
// both uses.
enum : std::int16_t { kStaticBranch = 1, kStaticReservoir = 2, kStaticAssignedPressure = 4, kStaticTee = 7,
                      kStaticControlValve = 9, kStaticCheckValve = 10, kStaticSpray = 16, kStaticPump = 17,
                      kStaticJetPump = 18, kStaticReliefValve = 21, kStaticThreeWayValve = 27 };

// Which of the three near-pressure rules of a walk applies.
enum class StaticNear { Forward, Backward, Through };

// Lists are counted from 1. Index 0, used for no junction, and any index past the end give null,
// which the walk takes as a reason to stop or skip.
CJctCommon* StaticJct(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

CPipe* StaticPipe(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// The pressure rise of a pump or jet pump at the start of a pipe.
double StaticRise(std::int16_t jctIndex, const CPipe& pipe) {
  const CJctCommon* jct = StaticJct(jctIndex);
  if (jct && jct->JctType == kStaticJetPump) return CalcJetPumpPressureRise(jctIndex);
  if (!jct || jct->JctType != kStaticPump) return 0.0;
  // Above control state 3 the rise is the one the control requires, with its sign turned;
  // otherwise it is read from the pump at the pipe's current flow.
  if (PUMPMod::GetPumpControlState(jctIndex) > 3) return -GetRequiredPressureChange(jctIndex, true);
  return GetPumpHeadRise(jctIndex, pipe.OutputFlowPipe, false, false, 0.0f, false);
}

// The pipe's pressure at its end at the junction it leaves from.
double StaticNearPressure(std::int16_t jctIndex, std::int16_t pipeIndex, std::int16_t e1, StaticNear rule) {
  // Both indices are dereferenced unchecked; the walk has tested them before it calls.
  const CJctCommon& jct = *StaticJct(jctIndex);
  const CPipe& pipe = *StaticPipe(pipeIndex);
  const double p = jct.OutputPressureStag;
  const double rhoG = HeadToPressureFactor(pipeIndex, Gravity, true);
  // The pipe may join above or below the junction's own elevation. At 0.4 pressure units per foot,
  // a connection 10 ft higher sees 4 less.
  const double zc = jct.PipeElevationFeet(pipe.Number());
  const double zj = jct.JctElevation(1);
  switch (jct.JctType) {
    case kStaticReservoir:
      if (const auto* reservoir = jct.TypedSlot<CJctReservoir>(kStaticReservoir)) {
        return p + reservoir->HydroPressAtPipe(jct.PipeConnectedAt(pipe.Number()));
      }
      return p;
    case kStaticSpray:
      // With a single open leg, the pressure comes from the end of the first open pipe at the
      // spray instead of the junction's own value. If no open pipe is found, the spray is handled
      // like a branch.
      if (jct.NumOpenLegsAtJct() == 1) {
        for (std::int16_t n = 1; n <= jct.NumberOfPipes(); ++n) {
          const CPipe* open = StaticPipe(jct.PipeIndex(n));
          if (!open || !open->PipeClosedBy.empty()) continue;
          const std::int16_t end = GetPipeEndAtJunction(jct.PipeIndex(n), jctIndex) == 1 ? 1 : 2;
          return open->OutputPressureStag(end) - rhoG * (zc - zj);
        }
      }
      [[fallthrough]];
    case kStaticBranch:
    case kStaticAssignedPressure:
      return p + (rule == StaticNear::Through ? StaticRise(jctIndex, pipe) : 0.0) - rhoG * (zc - zj);
    default: break;
  }
  const double rise = StaticRise(jctIndex, pipe);
  const double elevation = GetJctElevationChangePressure(jctIndex);
  double p0 = p;
  // A dead side leg at a tee can be set to feel the static pressure of the run, not its stagnation
  // pressure. The flow's magnitude is used, so direction does not matter: 100 at the run end with
  // a dynamic pressure of 2 gives 98.
  if (rule == StaticNear::Through && GLOBAL::UseStaticPressureAtDeadTee != 0 && jct.JctType == kStaticTee &&
      jct.PipeIndex(3) == pipeIndex) {
    const auto* tee = jct.TypedSlot<CJctTeeWye>(kStaticTee);
    const CPipe* run = StaticPipe(jct.PipeIndex(1));
    if (tee && run && tee->LossType == 1 && tee->TYType < 3) {
      const std::int16_t end = GetPipeEndAtJunction(jct.PipeIndex(1), jctIndex) == 1 ? 1 : 2;
      const double flow = run->OutputFlowPipe < 0.0 ? -run->OutputFlowPipe : run->OutputFlowPipe;
      p0 = run->OutputPressureStag(end) - GetDynamicPressure(flow, jct.PipeIndex(1));
    }
  }
  // At end 1 the pipe leaves on the discharge side, so the rise is added and the junction's
  // elevation change taken off. For a Through walk with pressure 100, rise 20 and elevation change
  // 3 this gives 117; from end 2 the signs turn and it gives 83. Backward leaves the rise out at
  // both ends.
  if (e1 == 1) {
    switch (rule) {
      case StaticNear::Forward: return p + rise - elevation;
      case StaticNear::Backward: return p - elevation;
      case StaticNear::Through: return p0 + rise - elevation;
    }
  }
  switch (rule) {
    case StaticNear::Forward: return p + rise;
    case StaticNear::Backward: return p;
    case StaticNear::Through: return p0 - rise + elevation;
  }
  return p;
}

// A junction that stops a walk standing on it.
bool StaticStops(const CJctCommon& jct) {
  switch (jct.JctType) {
    case kStaticControlValve:
    case kStaticCheckValve:
    case kStaticReliefValve: return jct.GetJctState() == 1;
    // Only condition 1 stops the walk at a pump; a pump with condition 2 is passed.
    case kStaticPump: return jct.SpecialConditionSolver == 1;
    default: return false;
  }
}

// Whether a junction at a leg end may start a walk although its pressure counts as known.
bool StaticRejected(const CJctCommon& jct, const CLegObject& leg, std::int16_t end) {
  // True bars the junction from starting a walk. Condition 1 does so, except at a spray with more
  // than one pipe.
  if (jct.SpecialConditionSolver == 1 && !(jct.JctType == kStaticSpray && jct.NumberOfPipes() > 1)) return true;
  if (jct.JctType == kStaticControlValve) {
    const auto* valve = jct.TypedSlot<CJctControlValve>(kStaticControlValve);
    // Model status 2 or 6 lets the valve start. Status 3 or 4 does so only when no object closes
    // it and it either always controls or has a failure action of 0. Any other status is refused.
    if (valve && valve->ValveType != 3 && jct.ModelStatus != 2 && jct.ModelStatus != 6) {
      if ((jct.ModelStatus != 3 && jct.ModelStatus != 4) || WORKMOD::IsClosedByObject(1, jct.Number(), jct.JctClosedBy) ||
          (!valve->AlwaysControl && valve->FailureActionInletSolver != 0)) {
        return true;
      }
    }
  }
  if (jct.JctType == kStaticPump && jct.SpecialCondition() != 2) return true;
  if (jct.JctType == kStaticThreeWayValve) {
    // The pipe by which this leg meets the valve decides: condition 3 shuts the valve's pipe 2,
    // condition 4 its pipe 3.
    const std::int16_t pipe = end == 1 ? leg.PipeIndex(1) : leg.LastPipeIndex(false);
    const std::int16_t s = jct.SpecialConditionSolver;
    if ((pipe == jct.PipeIndex(2) && (s == 3 || s == 1)) || (pipe == jct.PipeIndex(3) && (s == 4 || s == 1))) return true;
  }
  return false;
}

}  // namespace

// Steps from the known junction to the leg's other end. In each step the near end pressure comes
// from the junction, the far end by statics, and the next junction takes it over to start the next
// step. When done comes back false, the part beyond a closure still waits for a walk from the
// opposite end.
void CalcPressuresAlongLeg(std::int16_t legIndex, std::int16_t startJct, std::int16_t fromEnd, bool& done) {
  done = false;
  const CLegObject* leg = Leg(legIndex);
  if (!leg || leg->NumPipes() < 1) return;
  std::int16_t j = startJct;
  std::int16_t p = fromEnd == 1 ? leg->PipeIndex(1) : leg->LastPipeIndex(false);
  const std::int16_t e = fromEnd == 1 ? leg->LastJctIndex() : leg->FirstJctIndex();
  bool reachedEnd = false;
  bool noNextPipe = false;
  std::int16_t lastPipe = p;
  // A leg never holds more pipes than the model, so the walk ends within that many steps.
  for (std::int32_t steps = 0; steps <= GLOBAL::NumPipes; ++steps) {
    CJctCommon* jct = StaticJct(j);
    CPipe* pipe = StaticPipe(p);
    // A missing object or a closed junction ends the walk without finishing the leg.
    if (!jct || !pipe || StaticStops(*jct)) return;
    lastPipe = p;
    const std::int16_t e1 = GetPipeEndAtJunction(p, j) == 2 ? 2 : 1;
    // The ends are 1 and 2, so 3 minus one gives the other.
    const std::int16_t e2 = static_cast<std::int16_t>(3 - e1);
    const std::int16_t n = pipe->GetOtherJctIndex(j);
    CJctCommon* next = StaticJct(n);
    const double rhoG = HeadToPressureFactor(p, Gravity, true);
    auto farPressure = [&] {
      // Uses the near end pressure just stored, which must therefore be set first. With 50 at the
      // near end, 0.4 per foot and a far end 10 ft lower, the far end gets 54.
      const double far = pipe->OutputPressureStag(e1) + rhoG * (pipe->PipeElevationFeet(e1) - pipe->PipeElevationFeet(e2));
      pipe->SetOutputPressureStag(e2, far);
      return far;
    };
    auto carryTemperature = [&](bool toNext) {
      // Without flow there is no temperature change along the pipe, so both ends take the
      // temperature of the junction the step starts from.
      pipe->SetOutputPipeTemperature(1, jct->OutputTemperatureStag);
      pipe->SetOutputPipeTemperature(2, jct->OutputTemperatureStag);
      if (toNext && next) next->OutputTemperatureStag = jct->OutputTemperatureStag;
    };
    bool stop = false;
    if (pipe->ModelStatus == 1) {
      // Status 8 means neither side has been reached, 9 that end 1 has, 10 that end 2 has. A walk
      // arriving at end 1 turns 8 into 9; the later one arriving at end 2 finds 9, sets 0 and
      // finishes the leg.
      if (pipe->SolutionStatus == 8) {
        pipe->SolutionStatus = e2 == 2 ? 9 : 10;
      } else if ((pipe->SolutionStatus == 10 && e1 == 1) || (pipe->SolutionStatus == 9 && e1 == 2)) {
        pipe->SolutionStatus = 0;
        done = true;
      }
      // Only the near end is written: the pressures on the two sides of a closed pipe are
      // independent.
      pipe->SetOutputPressureStag(e1, jct->OutputPressureStag - (e1 == 2 ? GetJctElevationChangePressure(j) : 0.0));
      // No pressure passes a closed pipe: the junctions beyond it are left to the walk from the
      // leg's other end (a junction there may already stand on an open leg's pressure).
      if (!done && n != e) return;
    } else if (next) {
      pipe->SolutionStatus = 0;
      if (!IsJctOpenToFlow(n)) {
        // A junction with one leg has no other side to wait for, so it is solved as soon as it is
        // reached.
        const bool oneLeg = next->NumLegsAtJct() <= 1;
        if (oneLeg) {
          next->SolutionStatus = 0;
          pipe->SetOutputPressureStag(e1, StaticNearPressure(j, p, e1, StaticNear::Forward));
          const double far = farPressure();
          next->OutputPressureStag = e1 == 2 ? far : far - GetJctElevationChangePressure(n);
        } else if (fromEnd == 1) {
          pipe->SetOutputPressureStag(e1, StaticNearPressure(j, p, e1, StaticNear::Forward));
          const double far = farPressure();
          next->OutputPressureStag = e2 == 2 ? far : far - GetJctElevationChangePressure(n);
          carryTemperature(true);
          // The same marking as for a closed pipe, now for the junction: 9 when reached through
          // its pipe 1, 10 through its pipe 2. Finding 10 here means the other side has already
          // been walked.
          if (next->SolutionStatus == 8 && next->NumberOfPipes() == 2) {
            next->SolutionStatus = p == next->PipeIndex(1) ? 9 : 10;
          } else if (next->SolutionStatus == 10) {
            next->SolutionStatus = 0;
            done = true;
          }
        } else {
          // The mirror case from end 2. The junction's own pressure is not overwritten; only its
          // status, its temperature and the pipe are updated.
          if (next->SolutionStatus == 9) {
            next->SolutionStatus = 0;
            done = true;
          } else if (next->SolutionStatus == 8 && next->NumberOfPipes() == 2) {
            next->SolutionStatus = p == next->PipeIndex(2) ? 10 : 9;
          }
          // Going backward, a pump's rise must not be counted, so the rule without it is used.
          pipe->SetOutputPressureStag(e1, StaticNearPressure(j, p, e1, StaticNear::Backward));
          farPressure();
          carryTemperature(true);
        }
        // The walk may not go past a closed junction. It stops after the pressures up to it are
        // stored, and done keeps what the statuses above decided.
        if (!oneLeg && (next->SpecialConditionSolver == 1 || next->ModelStatus == 5 || next->GetJctState() == 1)) {
          stop = true;
        }
      } else if (!IsPressureSetJct(n)) {
        pipe->SetOutputPressureStag(e1, StaticNearPressure(j, p, e1, StaticNear::Through));
        const double far = farPressure();
        carryTemperature(false);
        // The temperature goes on to the next junction only if both the pipe and that junction are
        // closed by some object.
        if (!pipe->PipeClosedBy.empty() && !next->JctClosedBy.empty()) next->OutputTemperatureStag = pipe->OutputPipeTemperature(e2);
        // The valve is shut toward this pipe, so the pressure in the pipe says nothing about the
        // junction and is not passed on.
        const bool splitClosed = next->JctType == kStaticThreeWayValve &&
                                 ((p == next->PipeIndex(2) && next->SpecialConditionSolver == 3) ||
                                  (p == next->PipeIndex(3) && next->SpecialConditionSolver == 4));
        if (!splitClosed) {
          // Reached through pipe 2 of a two-pipe junction, the far pressure is taken as it is.
          // Otherwise it is moved to the junction's elevation: 54 at a connection 5 ft above it,
          // with 0.4 per foot, becomes 56.
          next->OutputPressureStag = next->NumberOfPipes() == 2 && p == next->PipeIndex(2)
                                         ? far
                                         : far + rhoG * (next->PipeElevationFeet(pipe->Number()) - next->JctElevation(1));
          // At the last junction of a walk from end 2, status 9 shows that the other side is done
          // and completes the leg, while 8 is turned into 10 to await it.
          if (fromEnd == 2 && n == e) {
            if (next->SolutionStatus == 9) {
              next->SolutionStatus = 0;
              done = true;
            } else if (next->SolutionStatus == 8 && next->NumberOfPipes() == 2) {
              next->SolutionStatus = 10;
            } else {
              next->SolutionStatus = 0;
            }
          } else {
            next->SolutionStatus = 0;
          }
        }
      }
    }
    if (stop) return;
    j = n;
    if (n == e) {
      reachedEnd = true;
      break;
    }
    // The next pipe: the other pipe of a two-pipe junction, else the one of this leg.
    std::int16_t following = 0;
    if (next && next->NumberOfPipes() == 2) {
      following = next->PipeIndex(1) == p ? next->PipeIndex(2) : next->PipeIndex(1);
    } else if (next) {
      for (std::int16_t k = 1; k <= next->NumberOfPipes(); ++k) {
        const std::int16_t candidate = next->PipeIndex(k);
        const CPipe* c = StaticPipe(candidate);
        // The leg number on a pipe carries a sign for direction, so it is compared without it.
        if (candidate != p && c && std::abs(c->PipeInWhichLeg) == legIndex) {
          following = candidate;
          break;
        }
      }
    }
    if (following == 0) {
      // The leg cannot be followed further, and counting it as done keeps it from being walked
      // again.
      noNextPipe = true;
      break;
    }
    p = following;
  }
  const CPipe* last = StaticPipe(lastPipe);
  // Reaching the far junction completes the leg only if the last pipe was solved. A closed last
  // pipe still at 9 or 10 leaves it open for the walk from the other end.
  if (noNextPipe || (reachedEnd && last && last->SolutionStatus == 0)) done = true;
}

// Repeats passes over the closed legs, starting a walk at each leg end whose pressure has become
// known. A finished leg makes its junctions known to the neighbours, so solutions spread outward
// from the open network.
void CalcClosedLegPressures() {
  // Only closed legs are walked: a network without one (the usual case at the end of every
  // solution) is passed over before any list is made.
  std::int16_t firstClosed = 0;
  for (std::int16_t l = 1; l <= NumLegs && firstClosed == 0; ++l) {
    const std::int16_t type = Leg(l)->LegType;
    if (type == 4 || type == 5) firstClosed = l;
  }
  if (firstClosed == 0) return;
  // A value of 0 marks a closed leg still to solve; -1 marks one that is finished or was never
  // closed. Entry 0 is unused.
  std::vector<std::int16_t> mark(static_cast<std::size_t>(NumLegs) + 1, -1);
  for (std::int16_t l = firstClosed; l <= NumLegs; ++l) {
    const std::int16_t type = Leg(l)->LegType;
    if (type == 4 || type == 5) mark[static_cast<std::size_t>(l)] = 0;
  }
  // The end from which the leg was last walked, 0 before the first walk.
  std::vector<std::int16_t> walked(static_cast<std::size_t>(NumLegs) + 1, 0);
  auto otherLegFinished = [&](const CJctCommon& jct, std::int16_t legIndex) {
    for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
      const std::int16_t other = jct.LegsAtJct(i);
      // A neighbouring leg counts if it is open or already solved. At a three-way valve with a
      // shut side it must also be open at the valve, or its pressure would not reach the junction.
      if (other == legIndex || other < 1 || other > NumLegs || mark[static_cast<std::size_t>(other)] != -1) continue;
      if (jct.JctType != kStaticThreeWayValve || jct.SpecialConditionSolver < 3 ||
          IsLegOpenAtThreeWayValve(other, jct.JctIndex())) {
        return true;
      }
    }
    return false;
  };
  // Ends with the first pass that starts no walk. This always comes, since a leg is walked at most
  // once from each end.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::int16_t l = 1; l <= NumLegs; ++l) {
      if (mark[static_cast<std::size_t>(l)] != 0) continue;
      const CLegObject& leg = *Leg(l);
      for (std::int16_t end = 1; end <= 2; ++end) {
        const std::int16_t j = leg.JctIndexAtEndPoint(end);
        CJctCommon* jct = StaticJct(j);
        if (!jct) continue;
        // The start pressure is known from the boundary itself, from a solved status, from an open
        // spray or from a finished leg at the same junction.
        const bool known = IsPressureKnownAtLegEnd(l, j) || jct->SolutionStatus == 0 ||
                           (jct->JctType == kStaticSpray && jct->SpecialConditionSolver == 0) ||
                           otherLegFinished(*jct, l);
        // An end that has been walked is not used twice; the leg then waits for its other end to
        // become known.
        if (!known || StaticRejected(*jct, leg, end) || walked[static_cast<std::size_t>(l)] == end) continue;
        jct->SolutionStatus = 0;
        bool done = false;
        CalcPressuresAlongLeg(l, j, end, done);
        // The second walk closes the leg whatever it reports, because both ends have then been
        // used.
        if (walked[static_cast<std::size_t>(l)] != 0) done = true;
        walked[static_cast<std::size_t>(l)] = end;
        changed = true;
        if (done) {
          mark[static_cast<std::size_t>(l)] = -1;
          break;
        }
      }
    }
  }
}

}  // namespace SOLVMOD
