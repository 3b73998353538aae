// Junction: the model-wide count of junctions that carry costs.
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionWindows.h"

namespace Junction {

std::int16_t AnyJctOptimized() {
  std::int16_t count = 0;
  for (std::int32_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
    if (jct && jct->JctOptimizationLevel() >= 2 && count < INT16_MAX) ++count;
  }
  return count;
}

}  // namespace Junction
