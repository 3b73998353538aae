#pragma once
// CDesignLimit: one design limit of a pipe: an output parameter that the graphs mark as a design
// alert when it goes below (MinMax 1) or above (MinMax 2) the value.
#include <cstdint>
#include <string>

class CDesignLimit {
 public:
  std::int16_t Parameter = 0;  // output parameter id of the pipe output catalogue
  std::int16_t MinMax = 1;     // 1 minimum allowed, 2 maximum allowed
  float Value = 0.0f;
  std::string Units;
};
