// The steady solution of the network.
#include "solver/SOLVMOD.h"

#include "app/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

#include <vector>

namespace SOLVMOD {

namespace {

// True when every part of the network joined by open legs holds a junction that sets its
// pressure.
bool EveryOpenPartHasAReferencePressure() {
  std::vector<std::int16_t> part(static_cast<std::size_t>(NumLegs) + 1, 0);
  std::int16_t parts = 0;
  for (std::int16_t start = 1; start <= NumLegs; ++start) {
    if (part[static_cast<std::size_t>(start)] != 0 || Leg(start)->LegType == 4) continue;
    ++parts;
    bool referenced = false;
    std::vector<std::int16_t> pending{start};
    part[static_cast<std::size_t>(start)] = parts;
    while (!pending.empty()) {
      const CLegObject& leg = *Leg(pending.back());
      pending.pop_back();
      for (const std::int16_t j : {leg.FirstJctIndex(), leg.LastJctIndex()}) {
        if (j < 1 || j > GLOBAL::NumJcts) continue;
        if (IsPressureSetJct(j) || IsFixedPressureJct(j)) {
          referenced = true;
          continue;  // a set pressure separates the parts it joins
        }
        const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
        for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
          const std::int16_t next = jct.LegsAtJct(i);
          if (next < 1 || next > NumLegs || part[static_cast<std::size_t>(next)] != 0) continue;
          if (Leg(next)->LegType == 4) continue;
          part[static_cast<std::size_t>(next)] = parts;
          pending.push_back(next);
        }
      }
    }
    if (!referenced) return false;
  }
  return true;
}

}  // namespace

void SolveSteadyState(std::int16_t /*runMode*/, std::int16_t& /*errorFlag*/, std::string& /*errorText*/,
                      std::int32_t /*step*/) {
  if (!EveryOpenPartHasAReferencePressure()) {
    RunStatus = -56;
    return;
  }
  // The flow and pressure iteration is not part of this build: no solution is computed, and the
  // run must not end as converged.
  RunStatus = -1;
}

}  // namespace SOLVMOD
