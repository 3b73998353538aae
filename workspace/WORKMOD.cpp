/*
 * Looks up the list position of a pipe or junction by its number and reports the slurry state;
 * both lookups go through one search that starts at slot 1, so a result of 0 can mean not found.
 */
#include "workspace/WORKMOD.h"

#include <cstdlib>

#include "app/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace WORKMOD {

std::int16_t SlurryModulesAccess = 0;

std::int16_t GetSlurryModelMode() {
  return (SlurryModulesAccess == 2 || SlurryModulesAccess == 3) ? SlurryModulesAccess : 0;
}

namespace {

std::int32_t NumberOf(const CPipe& pipe) { return pipe.Number; }
std::int32_t NumberOf(const CJctCommon& jct) { return jct.Number(); }

template <class T>
std::int16_t FindByNumber(const std::vector<std::unique_ptr<T>>& list, std::int16_t count,
                          std::int32_t number) {
  // The list size bounds the search as well as the count, and empty slots are passed over.
  for (std::int16_t i = 1; i <= count && i < static_cast<std::int32_t>(list.size()); ++i)
    if (list[static_cast<std::size_t>(i)] && NumberOf(*list[static_cast<std::size_t>(i)]) == number) return i;
  return 0;
}

}  // namespace

std::int16_t GetPipeIndex(std::int32_t number) {
  // The sign is dropped, so -12 finds pipe 12; GetJctIndex takes its number as it stands.
  number = std::abs(number);
  if (number == 0) return 0;
  return FindByNumber(GLOBAL::PipeList, GLOBAL::NumPipes, number);
}

std::int16_t GetJctIndex(std::int32_t number) {
  if (number == 0) return 0;
  return FindByNumber(GLOBAL::JctList, GLOBAL::NumJcts, number);
}

}  // namespace WORKMOD

// ---- slurry model ----
namespace WORKMOD {

bool EnableZavuzFeatures = false;

bool IsSlurryModelActive() { return EnableZavuzFeatures || GetSlurryModelMode() == 2; }

}  // namespace WORKMOD
