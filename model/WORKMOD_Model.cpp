// Junctions found by number.
#include "model/WORKMOD_Model.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace WORKMOD {

std::int16_t GetJctIndex(std::int32_t number) {
  if (number == 0) return 0;
  const auto holds = [](std::int16_t slot, std::int32_t number) {
    return slot >= 1 && slot <= GLOBAL::NumJcts && slot < static_cast<std::int32_t>(GLOBAL::JctList.size()) &&
           GLOBAL::JctList[static_cast<std::size_t>(slot)] &&
           GLOBAL::JctList[static_cast<std::size_t>(slot)]->Number() == number;
  };
  CTagRegister* reg = COMPDATA::JctTagRegister.get();
  // The register's number map answers at once.
  if (reg) {
    if (const std::int16_t slot = reg->GetObjIndexFromTag(number); holds(slot, number)) return slot;
  }
  // A stale or missing entry: one pass over the list finds the junction and puts every junction
  // it passes back into the map, so that a map left empty (a model built without the register)
  // costs one pass and not one pass per look-up. Of two junctions with one number the first
  // keeps the entry, as the search would find it.
  std::int16_t found = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts && i < static_cast<std::int32_t>(GLOBAL::JctList.size()); ++i) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
    if (!jct) continue;
    if (reg && !holds(reg->GetObjIndexFromTag(jct->Number()), jct->Number())) reg->UpdateTagIndexMap(jct->Number(), i);
    if (found == 0 && jct->Number() == number) found = i;
  }
  return found;
}

}  // namespace WORKMOD
