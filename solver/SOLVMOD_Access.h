#pragma once
// The solver's access to the pipe and junction lists, the junction type codes it tests, and the
// role questions its passes ask inline of a junction at hand.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/pipes/CPipe.h"

namespace SOLVMOD {

// Junction type codes (CJctCommon::JctType).
enum JctTypeCode : std::int16_t {
  kBranch = 1, kReservoir = 2, kAssignedFlow = 3, kAssignedPressure = 4, kAreaChange = 5, kBend = 6, kTeeWye = 7,
  kValve = 8, kControlValve = 9, kCheckValve = 10, kDeadEnd = 11, kOrifice = 12, kVenturi = 13, kScreen = 14,
  kHeatExchanger = 15, kSpray = 16, kPump = 17, kJetPump = 18, kVolumeBalance = 19, kGeneralComponent = 20,
  kReliefValve = 21, kThreeWayValve = 27
};

// The junction at a list index, or null outside 1 to the junction count.
inline CJctCommon* JctAt(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

// The pipe at a list index, or null outside 1 to the pipe count.
inline CPipe* PipeAt(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// As PipeAt, with index 0 giving the list's scratch pipe.
inline CPipe* PipeOrScratchAt(std::int16_t index) {
  if (index < 0 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// The junction and pipe lists as a pass that neither resizes them nor changes the counts reads
// them: their places and bounds are taken once, not again after each store the pass makes. Jct and
// Pipe answer as JctAt and PipeAt.
struct ListsAtHand {
  const std::unique_ptr<CJctCommon>* jcts = GLOBAL::JctList.data();
  std::size_t jctListSize = GLOBAL::JctList.size();
  std::int16_t numJcts = GLOBAL::NumJcts;
  const std::unique_ptr<CPipe>* pipes = GLOBAL::PipeList.data();
  std::size_t pipeListSize = GLOBAL::PipeList.size();
  std::int16_t numPipes = GLOBAL::NumPipes;
  // The last index that is both within the count and in the list (0 for none): Jct and Pipe
  // answer for 1 to it, told with one comparison.
  std::size_t jctBound = Bound(numJcts, jctListSize);
  std::size_t pipeBound = Bound(numPipes, pipeListSize);

  static std::size_t Bound(std::int16_t count, std::size_t listSize) {
    const std::size_t counted = count > 0 ? static_cast<std::size_t>(count) : 0;
    return listSize == 0 ? 0 : (counted < listSize ? counted : listSize - 1);
  }
  // index - 1 taken without sign: an index below 1 comes out past every bound.
  CJctCommon* Jct(std::int16_t index) const {
    if (static_cast<std::size_t>(index) - 1 >= jctBound) return nullptr;
    return jcts[index].get();
  }
  CPipe* Pipe(std::int16_t index) const {
    if (static_cast<std::size_t>(index) - 1 >= pipeBound) return nullptr;
    return pipes[index].get();
  }
};

// IsSystemCurveEndJct's answer for a relief valve (out of line: its type and state are read
// through the valve's own class).
bool IsSystemCurveEndReliefValve(const CJctCommon& jct);

// Whether the junction at hand ends a system curve: a dead end, a tank of one pipe that is not a
// reference pressure (the tank's own flag), or a closed relief valve at an exit; never a junction
// whose system curve fixes its flow. Inline: the closures, the leg types and the first flows ask
// it of the junctions at leg ends.
inline bool IsSystemCurveEndJct(const CJctCommon& jct) {
  if (jct.SystemCurveIsFixedFlow) return false;
  switch (jct.JctType) {
    case kDeadEnd: return true;
    case kReliefValve: return IsSystemCurveEndReliefValve(jct);
    case kReservoir: {
      if (jct.NumberOfPipes() != 1) return false;
      const CJctReservoir* tank = jct.TypedSlot<CJctReservoir>(kReservoir);
      return !(tank && tank->IsReferencePressure);
    }
    default: return false;
  }
}

// The junction or pipe at an index the caller knows to be in the list.
inline CJctCommon& JctRef(std::int16_t index) { return *GLOBAL::JctList[static_cast<std::size_t>(index)]; }
inline CPipe& PipeRef(std::int16_t index) { return *GLOBAL::PipeList[static_cast<std::size_t>(index)]; }

// -1, 0 or 1 by the sign of a value.
inline double Sign(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

// Size of a signed pipe or leg index.
inline std::int16_t Magnitude(std::int16_t v) { return static_cast<std::int16_t>(v < 0 ? -v : v); }

std::int16_t GetJctBranchPipe(const CJctCommon& jct, std::int16_t position, bool returnSigned);

// GetJctBranchPipe of a junction at hand, inline for the junctions whose positions are their
// entries (all but tees and three-way valves, whose positions skip empty slots): the leg walks
// and the closure passes read it for every pipe at every junction.
inline std::int16_t BranchPipe(const CJctCommon& jct, std::int16_t position, bool returnSigned) {
  if (jct.JctType == kTeeWye || jct.JctType == kThreeWayValve) return GetJctBranchPipe(jct, position, returnSigned);
  return returnSigned ? jct.PipeIndexSigned(position) : jct.PipeIndex(position);
}

// GetJctMeanDensity of a junction at hand: the densities of its entries' pipes summed, over its
// number of pipes; 0 without pipes. The entries are read once for all the connections; an entry
// past those the junction answers for, or whose index is outside 1 to pipeBound, has no pipe.
// pipes and pipeBound are the pipe list's place and ListsAtHand's pipe bound, which a pass over
// many junctions takes once.
inline float MeanPipeDensity(const CJctCommon& jct, const std::unique_ptr<CPipe>* pipes, std::size_t pipeBound) {
  const std::int16_t count = jct.NumberOfPipes();
  if (count <= 0) return 0.0f;
  std::int16_t held = 0;
  const std::int16_t* indexes = jct.PipeIndexEntries(held);
  const std::int16_t entries = std::min(count, held);
  double sum = 0.0;
  for (std::int16_t i = 1; i <= entries; ++i) {
    const std::int16_t p = indexes[i];
    if (static_cast<std::size_t>(p) - 1 >= pipeBound) continue;
    if (const CPipe* pipe = pipes[p].get()) sum += pipe->rho();
  }
  return static_cast<float>(sum / count);
}
inline float MeanPipeDensity(const CJctCommon& jct) {
  return MeanPipeDensity(jct, GLOBAL::PipeList.data(), ListsAtHand::Bound(GLOBAL::NumPipes, GLOBAL::PipeList.size()));
}

}  // namespace SOLVMOD
