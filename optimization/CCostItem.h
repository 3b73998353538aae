#pragma once
// CCostItem: one cost applied to a pipe or junction by the cost model.
#include <string>

class CCostItem {
 public:
  std::string CostID;  // identifier of the cost item; junctions keep one item per identifier
};
