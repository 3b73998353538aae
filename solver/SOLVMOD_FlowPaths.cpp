// Flow-path checks before a solution: internal relief valves in series, and the parts of the
// network that hang from a single pressure boundary without flow, whose legs become static
// chains with their end pressures.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctReservoir.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

namespace SOLVMOD {

std::int16_t NumIsolatedPressures = 0;
std::vector<std::int16_t> IsolatedPressureJcts{0}, IsolatedPressureEndJcts{0};
std::vector<double> IsolatedPressureValues{0.0};

namespace {

constexpr std::int16_t kPathReservoir = 2, kPathAssignedPressure = 4, kPathPump = 17, kPathReliefValve = 21;

CJctCommon* PathJct(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

const CPipe* PathPipe(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

bool IsPressureBoundaryType(const CJctCommon& jct) {
  return jct.JctType == kPathReservoir || jct.JctType == kPathAssignedPressure;
}

// Legs that hold more than one internal relief valve are reported; false when any does. Asked of
// a model with a relief valve: without one no leg has two.
bool CheckInternalReliefValves() {
  bool passed = true;
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    const CLegObject& leg = *Leg(l);
    std::vector<std::int16_t> numbers;
    for (std::int16_t i = 0; i <= leg.NumJcts(); ++i) {
      const std::int16_t j = leg.JctIndex(i);
      const CJctCommon* jct = PathJct(j);
      if (jct && jct->JctType == kPathReliefValve && GetReliefValveType(j) == 1) numbers.push_back(jct->Number());
    }
    if (numbers.size() < 2) continue;
    std::string list;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      if (k > 0) list += ", ";
      if (k % 10 == 9) list += "\n";
      list += "J" + std::to_string(numbers[k]);
    }
    COMMON::Beep();
    COMMON::ShowMessage(std::string("You cannot have more than one internal relief valve in a flow path.") + "\n" +
                            "The following junctions are in the same flow path." + "\n" + list,
                        48);
    passed = false;
  }
  return passed;
}

// The legs a walk of a region has yet to take with the junctions it meets them from. Each walk
// sets it afresh before it reads it: it keeps only its room from one boundary and run to the next.
std::vector<std::pair<std::int16_t, std::int16_t>> flowPathPendingLegs;

// Marks told by number: an index is marked in the round under way when its entry holds the
// round's number, and a new round takes every mark away at once.
struct RoundMarks {
  std::vector<std::uint32_t> round{0};
  std::uint32_t current = 0;

  // A new round over the indexes 1 to bound.
  void Start(std::size_t bound) {
    if (round.size() <= bound) round.resize(bound + 1, 0);
    if (++current == 0) {
      std::fill(round.begin(), round.end(), 0u);
      current = 1;
    }
  }
  bool Marked(std::int16_t i) const { return round[static_cast<std::size_t>(i)] == current; }
  void Mark(std::int16_t i) { round[static_cast<std::size_t>(i)] = current; }
};

// The legs a walk of a region took, a round each walk: a leg is done for a walk when it is closed
// (type 4) or the walk took it already. No leg's type changes in the walks. The rounds spare
// setting every leg afresh before each walk, where a walk takes only the few legs up to the first
// boundary it meets; the legs' own done marks are left to the passes that set them before they
// read them.
struct RegionWalks {
  RoundMarks taken;

  void Start(std::size_t bound) { taken.Start(bound); }
  bool Done(const CLegObject& leg, std::int16_t l) const { return leg.LegType == 4 || taken.Marked(l); }
  void Take(std::int16_t l) { taken.Mark(l); }
};

RegionWalks regionWalks;

// The junctions the walks of a flow-path check met as boundaries, a round each check: a pressure
// boundary met is walked from no more in the same check.
RoundMarks boundariesMet;

// The legs within a bound taken once (ListsAtHand::Bound of the count and the list): the region
// walks change neither.
struct PathLegs {
  const std::unique_ptr<CLegObject>* list = Legs.data();
  std::size_t bound = ListsAtHand::Bound(NumLegs, Legs.size());
  // As Leg: null outside 1..NumLegs and the list.
  CLegObject* At(std::int16_t index) const {
    return static_cast<std::size_t>(index) - 1 < bound ? list[index].get() : nullptr;
  }
};

// Whether the region beyond a leg, seen from one of its junctions, reaches no flow or pressure
// boundary. Walks the legs not yet done in the walk under way (walks); a boundary found is marked
// visited. The first leg (legIndex, not done) is taken with its far junction, which the caller has
// found already. Out of line: the pass over the boundaries around it, which most boundaries leave
// without a walk, holds less then.
[[gnu::noinline]] bool IsRegionWithoutBoundary(std::int16_t legIndex, std::int16_t firstFar,
                                               const PathLegs& legs, RegionWalks& walks) {
  std::vector<std::pair<std::int16_t, std::int16_t>>& pending = flowPathPendingLegs;
  pending.clear();
  // Takes a leg and lists the legs beyond its far junction: false when that is a boundary.
  const auto take = [&](std::int16_t l, std::int16_t far) {
    walks.Take(l);
    CJctCommon* jct = PathJct(far);
    if (!jct) return true;
    if (IsFlowOrPressureBoundaryJct(*jct)) {
      boundariesMet.Mark(far);
      return false;
    }
    for (std::int16_t k = 1; k <= jct->NumLegsAtJct(); ++k) {
      const std::int16_t next = jct->LegsAtJct(k);
      const CLegObject* nextLeg = legs.At(next);
      if (nextLeg && !walks.Done(*nextLeg, next)) pending.emplace_back(far, next);
    }
    return true;
  };
  if (!take(legIndex, firstFar)) return false;
  while (!pending.empty()) {
    const auto [from, l] = pending.back();
    pending.pop_back();
    CLegObject* leg = legs.At(l);
    if (!leg || walks.Done(*leg, l)) continue;
    if (!take(l, leg->GetOtherJctIndex(from))) return false;
  }
  return true;
}

// Elevation (feet) of a junction along a static chain: a reservoir's liquid level, else the
// junction's own elevation.
double ChainElevation(const CJctCommon& jct) {
  if (jct.JctType == kPathReservoir && !jct.SystemCurveIsFixedFlow) {
    if (const CJctReservoir* reservoir = jct.TypedSlot<CJctReservoir>(kPathReservoir)) {
      return reservoir->LiquidElevationFt(1);
    }
  }
  return jct.JctElevation(1);
}

// The pressure (psia) a static chain starts from at its boundary junction.
double ChainStartPressure(const CJctCommon& boundary) {
  const std::int16_t pipeIndex = boundary.PipeIndex(1);
  if (boundary.JctType == kPathReservoir) {
    const CJctReservoir* reservoir = boundary.TypedSlot<CJctReservoir>(kPathReservoir);
    const CPipe* pipe = PathPipe(pipeIndex);
    if (!reservoir) return 0.0;
    double pressure = reservoir->SurfacePressureSolver;
    if (pipe && pipe->rho() > 0.0f) {
      pressure += reservoir->PipeDepthFt(1, pipeIndex) * (reservoir->DensityReservoir - pipe->rho()) / pipe->rho() *
                  HeadToPressureFactor(pipeIndex, Gravity, true);
    }
    return pressure;
  }
  const CJctPressureKnown* known = boundary.TypedSlot<CJctPressureKnown>(kPathAssignedPressure);
  return known ? known->PressureSolver : 0.0;
}

// The list as a single value: most runs find no isolated boundary, and the list of the last run
// is the single value already.
template <class T>
void KeepFirstOnly(std::vector<T>& list, T value) {
  if (list.size() == 1) {
    list[0] = value;
  } else {
    list.assign(1, value);
  }
}

void FindIsolatedPressureBoundaries() {
  NumIsolatedPressures = 0;
  KeepFirstOnly<std::int16_t>(IsolatedPressureJcts, 0);
  KeepFirstOnly<std::int16_t>(IsolatedPressureEndJcts, 0);
  KeepFirstOnly(IsolatedPressureValues, 0.0);
  // Only whether a tank or an assigned pressure was met is read: those are the junctions looked
  // at, in list order, and what the walks meet of other junctions stands unread. They are found
  // among the kinds that can be a boundary, the list the initialization asks for.
  constexpr std::uint32_t kBoundaryKinds = JunctionTypeBit(kReservoir) | JunctionTypeBit(kAssignedPressure) |
                                           JunctionTypeBit(kValve) | JunctionTypeBit(kOrifice) |
                                           JunctionTypeBit(kControlValve) | JunctionTypeBit(kSpray) |
                                           JunctionTypeBit(kReliefValve) | JunctionTypeBit(kPump);
  const std::vector<std::int16_t>& boundaries = JunctionsOfTypes(kBoundaryKinds);
  boundariesMet.Start(static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0));
  bool legsTaken = false;
  RegionWalks& walks = regionWalks;
  // Nothing here changes the list of legs or their count: the legs are taken at the first walk.
  PathLegs legs{nullptr, 0};
  for (const std::int16_t j : boundaries) {
    CJctCommon& jct = *PathJct(j);
    if (!IsPressureBoundaryType(jct) || jct.NumberOfPipes() != 1 || boundariesMet.Marked(j) ||
        jct.SystemCurveIsFixedFlow || jct.NumLegsAtJct() < 1) {
      continue;
    }
    // Every walk starts with the closed legs done and the others not.
    if (!legsTaken) {
      legs = PathLegs();
      legsTaken = true;
    }
    walks.Start(legs.bound);
    const std::int16_t legIndex = jct.LegsAtJct(1);
    CLegObject* leg = legs.At(legIndex);
    if (!leg || walks.Done(*leg, legIndex)) continue;
    // A pipe that ends nowhere is no static chain: such a model is refused by the solution.
    const std::int16_t far = leg->GetOtherJctIndex(j);
    if (far == 0) continue;
    if (!IsRegionWithoutBoundary(legIndex, far, legs, walks)) continue;
    ++NumIsolatedPressures;
    IsolatedPressureJcts.push_back(j);
    IsolatedPressureEndJcts.push_back(0);
    IsolatedPressureValues.push_back(0.0);
  }
}

// Walks each isolated boundary's chain of legs, marking them static (type 5), and sets the
// pressure at the chain's end.
void SetStaticChainPressures() {
  for (std::int16_t k = 1; k <= NumIsolatedPressures; ++k) {
    const std::int16_t boundary = IsolatedPressureJcts[static_cast<std::size_t>(k)];
    CJctCommon& b = *PathJct(boundary);
    double pressure = ChainStartPressure(b);
    std::int16_t current = boundary;
    std::int16_t legIndex = b.LegsAtJct(1);
    CLegObject* leg = Leg(legIndex);
    std::int16_t next = leg ? leg->GetOtherJctIndex(current) : 0;
    // A chain can pass each leg once at most.
    for (std::int16_t steps = 0; leg && steps < NumLegs; ++steps) {
      leg->LegType = 5;
      if (leg->IsAPumpInLeg) {
        for (std::int16_t i = 1; i <= leg->NumJcts(); ++i) {
          const std::int16_t j = leg->JctIndex(i);
          const CJctCommon* jct = PathJct(j);
          if (jct && jct->JctType == kPathPump && !IsFlowSetPump(j)) {
            pressure += GetPumpHeadRise(j, 0.0, false, false, 0.0f, false);
          }
        }
      }
      const CJctCommon* c = PathJct(current);
      const CJctCommon* n = PathJct(next);
      if (!c || !n) break;
      pressure += (ChainElevation(*c) - ChainElevation(*n)) * HeadToPressureFactor(leg->PipeIndex(1), Gravity, true);
      std::int16_t open = 0;
      for (std::int16_t i = 1; i <= n->NumLegsAtJct(); ++i) {
        const CLegObject* other = Leg(n->LegsAtJct(i));
        if (other && other->LegType != 4) ++open;
      }
      if (open > 2) break;
      CLegObject* following = nullptr;
      for (std::int16_t i = 1; i <= n->NumLegsAtJct() && !following; ++i) {
        CLegObject* other = Leg(n->LegsAtJct(i));
        if (other && other != leg && other->LegType < 4 && other->GetOtherJctIndex(next) != current) following = other;
      }
      if (!following) break;
      current = next;
      next = following->GetOtherJctIndex(current);
      leg = following;
    }
    IsolatedPressureEndJcts[static_cast<std::size_t>(k)] = next;
    IsolatedPressureValues[static_cast<std::size_t>(k)] = pressure;
    if (CJctCommon* end = PathJct(next)) end->OutputPressureStag = pressure;
  }
}

}  // namespace

bool CheckFlowPaths(bool /*show*/) {
  // Without any relief valve the legs' junctions are not looked at.
  const bool reliefValvesPass = !ModelHasJunctionType(kPathReliefValve) || CheckInternalReliefValves();
  FindIsolatedPressureBoundaries();
  SetStaticChainPressures();
  // Both checks below are always made: each tells the user what it found.
  const bool heatPasses = CheckClosedLoopHeatBalance();
  const bool slurryPasses = CheckSlurryData();
  return reliefValvesPass && heatPasses && slurryPasses;
}

std::int16_t FindIsolatedPressureJct(std::int16_t jctIndex, std::int16_t list) {
  if (list != 1 && list != 2) return 0;
  const std::vector<std::int16_t>& jcts = list == 1 ? IsolatedPressureJcts : IsolatedPressureEndJcts;
  for (std::int16_t k = 1; k <= NumIsolatedPressures && static_cast<std::size_t>(k) < jcts.size(); ++k) {
    if (jcts[static_cast<std::size_t>(k)] == jctIndex) return k;
  }
  return 0;
}

}  // namespace SOLVMOD
