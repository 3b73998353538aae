#pragma once
// Adds one point with a value for each Y group in order to an X-Y data set.
#include <cstdint>
#include <initializer_list>

#include "model/curves/CRawDataSet.h"

inline void AddPoint(CRawDataSet& set, float x, std::initializer_list<float> ys) {
  std::int16_t group = 1;
  std::int16_t point = 0;
  for (float y : ys) {
    if (group == 1) point = set.AddXYData(x, y, 1, 0);
    else set.AddXYData(x, y, group, point);
    ++group;
  }
}
