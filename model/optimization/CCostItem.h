#pragma once
// CCostItem: one cost applied to a pipe or junction by the cost model.
#include <cstdint>
#include <string>

class CCostItem {
 public:
  std::string CostID;  // identifier of the cost item; junctions keep one item per identifier
  // The cost database the item comes from: its description, file name and connection number
  // (below 1 for an item that no connected database holds).
  std::string CostDBDesc;
  std::string CostFileName;
  std::int16_t CostDBIndex = 0;
};
