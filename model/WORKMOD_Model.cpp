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

namespace {

template <class T>
std::int16_t FindByNumber(const std::vector<std::unique_ptr<T>>& list, std::int16_t count,
                          std::int32_t number) {
  for (std::int16_t i = 1; i <= count && i < static_cast<std::int32_t>(list.size()); ++i)
    if (list[static_cast<std::size_t>(i)] && list[static_cast<std::size_t>(i)]->Number() == number) return i;
  return 0;
}

}  // namespace

std::int16_t GetJctIndex(std::int32_t number) {
  if (number == 0) return 0;
  // The register's number map answers at once; a stale or missing entry falls back to the list.
  if (COMPDATA::JctTagRegister) {
    const std::int16_t slot = COMPDATA::JctTagRegister->GetObjIndexFromTag(number);
    if (slot >= 1 && slot <= GLOBAL::NumJcts && slot < static_cast<std::int32_t>(GLOBAL::JctList.size()) &&
        GLOBAL::JctList[static_cast<std::size_t>(slot)] &&
        GLOBAL::JctList[static_cast<std::size_t>(slot)]->Number() == number)
      return slot;
  }
  const std::int16_t found = FindByNumber(GLOBAL::JctList, GLOBAL::NumJcts, number);
  if (found != 0 && COMPDATA::JctTagRegister) COMPDATA::JctTagRegister->UpdateTagIndexMap(number, found);
  return found;
}

}  // namespace WORKMOD
