#include "model/optimization/PipeSizeRanges.h"

#include <algorithm>
#include <utility>

namespace Optimization {

std::vector<PipeSizeRangeSet> PipeSizeSets(1);
std::int16_t NumPipeSizeSets = 0;

void ClearPipeSizeSets() {
  PipeSizeSets.assign(1, PipeSizeRangeSet{});
  NumPipeSizeSets = 0;
}

std::int16_t AddPipeSizeSet(PipeSizeRangeSet set) {
  if (PipeSizeSets.empty()) PipeSizeSets.resize(1);
  if (NumPipeSizeSets >= 32000) return 0;
  PipeSizeSets.resize(static_cast<std::size_t>(NumPipeSizeSets) + 1);
  PipeSizeSets.push_back(std::move(set));
  ++NumPipeSizeSets;
  return NumPipeSizeSets;
}

std::int16_t GetPipeSizeRangeIndex(const std::string& name) {
  const std::int32_t last = std::min<std::int32_t>(NumPipeSizeSets, static_cast<std::int32_t>(PipeSizeSets.size()) - 1);
  for (std::int32_t i = last; i >= 1; --i)
    if (PipeSizeSets[static_cast<std::size_t>(i)].Name == name) return static_cast<std::int16_t>(i);
  return 0;
}

bool RangeSetContainsSize(const std::string& material, const std::string& size,
                          const std::string& type, const std::string& rangeSetName) {
  const std::int16_t index = GetPipeSizeRangeIndex(rangeSetName);
  if (index < 1) return false;
  const PipeSizeRangeSet& set = PipeSizeSets[static_cast<std::size_t>(index)];
  if (set.MaterialName != material) return false;
  for (const PipeSizeEntry& entry : set.Sizes)
    if (entry.SizeName == size && entry.TypeName == type) return true;
  return false;
}

}  // namespace Optimization
