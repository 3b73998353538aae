// Array and geometry helpers of the COMMON module.
#include <algorithm>
#include <cmath>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"

namespace COMMON {

bool AllIntegersEqual(std::int16_t value, const std::vector<std::int16_t>& array, int n) {
  for (int i = 1; i <= n && i < static_cast<int>(array.size()); ++i) {
    if (array[static_cast<size_t>(i)] != value) return false;
  }
  return true;
}

bool AreArrayColumnsAlike(const std::vector<std::vector<double>>& array, int columns, int rows) {
  if (columns <= 1) return true;
  for (int r = 1; r <= rows && r < static_cast<int>(array.size()); ++r) {
    const auto& row = array[static_cast<size_t>(r)];
    for (int c = 2; c <= columns && c < static_cast<int>(row.size()); ++c) {
      if (!CommonNumbers::AreValuesClose(row[static_cast<size_t>(c)], row[1], 0.99999)) return false;
    }
  }
  return true;
}

namespace {
template <typename T>
void Copy1(const std::vector<T>& source, std::vector<T>& target, int n) {
  for (int i = 1; i <= n && i < static_cast<int>(source.size()) && i < static_cast<int>(target.size()); ++i) {
    target[static_cast<size_t>(i)] = source[static_cast<size_t>(i)];
  }
}
template <typename T>
void Copy2(const std::vector<std::vector<T>>& source, std::vector<std::vector<T>>& target, int n, int m) {
  for (int i = 1; i <= n && i < static_cast<int>(source.size()) && i < static_cast<int>(target.size()); ++i) {
    Copy1(source[static_cast<size_t>(i)], target[static_cast<size_t>(i)], m);
  }
}
}  // namespace

void CopyLongArray(const std::vector<std::int32_t>& source, std::vector<std::int32_t>& target, int n) {
  Copy1(source, target, n);
}
void CopyLongArray(const std::vector<std::vector<std::int32_t>>& source,
                   std::vector<std::vector<std::int32_t>>& target, int n, int m) {
  Copy2(source, target, n, m);
}
void CopyLongArray(const std::vector<std::vector<std::vector<std::int32_t>>>& source,
                   std::vector<std::vector<std::vector<std::int32_t>>>& target, int n, int m, int k) {
  for (int i = 1; i <= n && i < static_cast<int>(source.size()) && i < static_cast<int>(target.size()); ++i) {
    Copy2(source[static_cast<size_t>(i)], target[static_cast<size_t>(i)], m, k);
  }
}
void CopyDoubleArray(const std::vector<double>& source, std::vector<double>& target, int n) {
  Copy1(source, target, n);
}
void CopyDoubleArray(const std::vector<std::vector<double>>& source,
                     std::vector<std::vector<double>>& target, int n, int m) {
  Copy2(source, target, n, m);
}
void CopyDoubleArray(const std::vector<std::vector<std::vector<double>>>& source,
                     std::vector<std::vector<std::vector<double>>>& target, int n, int m, int k) {
  for (int i = 1; i <= n && i < static_cast<int>(source.size()) && i < static_cast<int>(target.size()); ++i) {
    Copy2(source[static_cast<size_t>(i)], target[static_cast<size_t>(i)], m, k);
  }
}

bool IsPointNearLine(float px, float py, float x1, float y1, float x2, float y2, float tolerance) {
  double dx = static_cast<double>(x2) - x1;
  double dy = static_cast<double>(y2) - y1;
  double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0) return false;
  double half = tolerance / 2.0;
  if (dx != 0.0) {
    double m = dy / dx;
    double vertical = std::fabs(py - (y1 + m * (px - x1)));
    if (!(vertical < half * length / std::fabs(dx))) return false;
    double projection = px + m * py;
    double a = x1 + m * y1;
    double b = x2 + m * y2;
    return (projection > std::min(a, b)) && (projection < std::max(a, b));
  }
  return std::fabs(px - x1) < half && py >= std::min(y1, y2) && py <= std::max(y1, y2);
}

}  // namespace COMMON
