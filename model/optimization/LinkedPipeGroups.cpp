#include "model/optimization/LinkedPipeGroups.h"

#include <algorithm>
#include <utility>

#include "common/GLOBAL.h"
#include "model/pipes/CPipe.h"

namespace Optimization {

void GetLinkedPipeGroups(std::int16_t& count, std::vector<std::int16_t>& pipes) {
  if (count >= 0) return;
  std::vector<std::pair<std::int16_t, std::int16_t>> bases;  // number, index
  const auto size = static_cast<std::int32_t>(GLOBAL::PipeList.size());
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes && i < size; ++i) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get();
    if (pipe && pipe->LinkData() < 0) bases.emplace_back(pipe->Number(), static_cast<std::int16_t>(i));
  }
  std::sort(bases.begin(), bases.end());
  pipes.assign(1, 0);
  for (const auto& [number, index] : bases) pipes.push_back(index);
  count = static_cast<std::int16_t>(bases.size());
}

}  // namespace Optimization
