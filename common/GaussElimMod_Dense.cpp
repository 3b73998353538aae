/*
 * Solves dense linear systems in place, clearing each pivot column above and below the diagonal so
 * that no back substitution is needed.
 */
#include "common/GaussElimMod_Dense.h"

#include <cmath>

namespace GaussElimMod {

namespace {
// Entries at or below this magnitude count as already cleared.
constexpr double kClearedEntry = 1e-14;
}  // namespace

bool SolveGaussJordan(DenseMatrix& a, std::vector<double>& b, int n) {
  if (n < 1 || a.Size() < n || static_cast<int>(b.size()) < n + 1) return false;
  for (int i = 1; i <= n; ++i) {
    if (!std::isfinite(b[i])) return false;
  }
  // For 2x + y = 5 and x + 3y = 10, pivot 2 turns b into 2.5 and 7.5, then pivot 2.5 turns it into
  // 1 and 3.
  for (int k = 1; k <= n; ++k) {
    const double pivot = a.At(k, k);
    if (pivot == 0.0 || !std::isfinite(pivot)) return false;
    for (int i = 1; i <= n; ++i) {
      if (i == k) continue;
      const double entry = a.At(i, k);
      if (std::fabs(entry) <= kClearedEntry) continue;
      const double m = entry / pivot;
      const double newB = b[i] - m * b[k];
      if (!std::isfinite(m) || !std::isfinite(newB)) return false;
      b[i] = newB;
      // Columns before k need no update, since earlier pivots already cleared row k there, to
      // within the tolerance.
      for (int j = k + 1; j <= n; ++j) a.At(i, j) -= m * a.At(k, j);
      a.At(i, k) = 0.0;
    }
    const double newBk = b[k] / pivot;
    if (!std::isfinite(newBk)) return false;
    b[k] = newBk;
    for (int j = k + 1; j <= n; ++j) a.At(k, j) /= pivot;
    a.At(k, k) = 1.0;
  }
  return true;
}

}  // namespace GaussElimMod
