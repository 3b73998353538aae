/*
 * Turns a Cv into the opening or another column's value by straight-line lookup between the valid
 * points of a valve table. The valid rows are gathered first, then a segment is chosen and
 * interpolated; the search expects the Cv values to ascend.
 */
#include "model/junctions/ValveOpenPct.h"

#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "model/curves/CRawDataSet.h"

namespace ValveOpenPct {

float LookupFromCv(const CRawDataSet* table, float localCv, std::int16_t cvColumn, std::int16_t valueColumn) {
  const float na = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  const float threshold = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialMissing, true));
  if (table == nullptr || table->NumValidYDataPoints(cvColumn) <= 1) return na;
  if (localCv < threshold) return na;
  std::vector<float> c, p;
  for (std::int16_t i = 1; i <= table->NumDataPoints(); ++i) {
    const float cv = table->YValue(i, cvColumn);
    const float value = valueColumn == 0 ? table->XValue(i) : table->YValue(i, valueColumn);
    // A row counts only when both values are defined, which keeps c and p in step.
    if (cv > threshold && value > threshold) {
      c.push_back(cv);
      p.push_back(value);
    }
  }
  const std::size_t n = c.size();
  if (n <= 1) return na;
  if (CommonNumbers::AreValuesClose(localCv, c.front(), 0.99999)) return p.front();
  if (CommonNumbers::AreValuesClose(localCv, c.back(), 0.99999)) return p.back();
  std::size_t a = n;  // segment [a, a + 1], 0-based
  if (localCv < c.front()) {
    a = 0;
  } else if (localCv > c.back()) {
    a = n - 2;
  } else {
    // With Cv 10, 20, 40 at openings 25, 50, 100, a Cv of 30 stops at j = 2, so a = 1 and the
    // result is 75. A Cv of 50 uses that same last segment, beyond its end.
    for (std::size_t j = 1; j < n; ++j) {
      if (localCv < c[j]) {
        a = j - 1;
        break;
      }
    }
    if (a == n) return na;
  }
  // Equal neighbours, possible in the end segments, would divide by zero.
  if (c[a + 1] == c[a]) return p[a];
  return CommonNumbers::LinearInterpolate(localCv, c[a], c[a + 1], p[a], p[a + 1]);
}

}  // namespace ValveOpenPct
