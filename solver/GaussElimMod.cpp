/*
 * Solves dense systems A x = b by elimination with scaled pivoting, by Crout factoring or by
 * relaxed iteration. The two pivoting solvers share one path: check the input, take row scales,
 * reduce A in place, substitute into y and copy y into b last. Rows never move in memory; the
 * permutation l names the matrix row behind each pivot step, so the reduction and the substitution
 * must be given the same l. A failure part way can leave A partly reduced.
 */
#include "solver/GaussElimMod.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "solver/SOLVMOD.h"

namespace GaussElimMod {

namespace {
// Entries at or below this magnitude count as already cleared.
constexpr double kClearedEntry = 1e-14;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Index 0 of b is unused, so n unknowns need n + 1 entries. Only b is tested for finite values
// here; the pivoting solvers have A tested by InitPivotScales.
bool Usable(const DenseMatrix& a, const std::vector<double>& b, int n) {
  if (n < 1 || a.Size() < n || b.size() < Ix(n) + 1) return false;
  for (int i = 1; i <= n; ++i) {
    if (!std::isfinite(b[Ix(i)])) return false;
  }
  return true;
}

// Rejects only an exact zero, an infinity or NaN; there is no threshold for small pivots.
bool UsablePivot(double pivot) { return pivot != 0.0 && std::isfinite(pivot); }
}  // namespace

std::string GetMatrixMethodName(int method) {
  switch (method) {
    case 0: return "Gaussian Elimination";
    case 1: return "Gaussian Elimination With Pivoting";
    case 2: return "LU Decomposition";
    default: return "";
  }
}

bool SolveByMatrixMethod(int method, DenseMatrix& a, std::vector<double>& b, int n) {
  switch (method) {
    case 0:
      // The library gets the bare storage of A, so its size is checked before the call; methods 1
      // and 2 do this check themselves.
      if (n < 1 || a.Size() < n) return false;
      return SOLVMOD::MatrixLib.GaussElimDLL(a.Data(), a.Stride(), b, n);
    case 1: return SolveScaledPivoting(a, b, n);
    case 2: return SolveLUDecomposition(a, b, n);
    default: return SolveGaussJordan(a, b, n);
  }
}

bool InitPivotScales(std::vector<double>& s, std::vector<int>& l, const DenseMatrix& a, int n) {
  if (n < 1 || a.Size() < n) return false;
  s.assign(Ix(n) + 1, 0.0);
  l.assign(Ix(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    l[Ix(i)] = i;
    double largest = 0.0;
    for (int j = 1; j <= n; ++j) {
      const double v = a.At(i, j);
      // This test has to come before fmax, which drops a NaN operand and would hide it.
      if (!std::isfinite(v)) return false;
      largest = std::fmax(largest, std::fabs(v));
    }
    // SelectPivotRow divides by this scale, so a zero row must end the solve here.
    if (largest == 0.0) return false;
    s[Ix(i)] = largest;
  }
  return true;
}

// Scaling compares each entry with the size of its own row. With entries 10 and 1 in rows of scale
// 100 and 2, the ratios are 0.1 and 0.5, so the second row wins despite its smaller entry.
void SelectPivotRow(const std::vector<double>& s, const DenseMatrix& a, std::vector<int>& l, int n, int k) {
  int best = k;
  double bestRatio = std::fabs(a.At(l[Ix(k)], k)) / s[Ix(l[Ix(k)])];
  for (int i = k + 1; i <= n; ++i) {
    const double ratio = std::fabs(a.At(l[Ix(i)], k)) / s[Ix(l[Ix(i)])];
    if (ratio > bestRatio) {
      bestRatio = ratio;
      best = i;
    }
  }
  std::swap(l[Ix(best)], l[Ix(k)]);
}

bool EliminateWithPivoting(const std::vector<double>& s, std::vector<double>& b, DenseMatrix& a,
                           std::vector<int>& l, int n) {
  // The last row has nothing below it to clear; its pivot is checked in BackSubstitute.
  for (int k = 1; k <= n - 1; ++k) {
    SelectPivotRow(s, a, l, n, k);
    const int pk = l[Ix(k)];
    const double pivot = a.At(pk, k);
    if (!UsablePivot(pivot)) return false;
    for (int i = k + 1; i <= n; ++i) {
      const int pi = l[Ix(i)];
      const double entry = a.At(pi, k);
      // A skipped entry stays in A, as do the cleared ones, because the inner loop starts at k +
      // 1. That is harmless since BackSubstitute reads row l[i] only from column i on.
      if (std::fabs(entry) <= kClearedEntry) continue;
      const double m = entry / pivot;
      if (!std::isfinite(m)) return false;
      for (int j = k + 1; j <= n; ++j) a.At(pi, j) -= m * a.At(pk, j);
      b[Ix(pi)] -= m * b[Ix(pk)];
      if (!std::isfinite(b[Ix(pi)])) return false;
    }
  }
  return true;
}

// b is read by matrix row, y is written by unknown: columns are never swapped, so y needs no
// reordering. Running from n down means every y[j] with j > i is final when row i uses it.
bool BackSubstitute(const std::vector<double>& b, std::vector<double>& y, const DenseMatrix& a,
                    const std::vector<int>& l, int n) {
  y.assign(Ix(n) + 1, 0.0);
  for (int i = n; i >= 1; --i) {
    const int pi = l[Ix(i)];
    const double pivot = a.At(pi, i);
    if (!UsablePivot(pivot)) return false;
    double sum = b[Ix(pi)];
    for (int j = i + 1; j <= n; ++j) sum -= a.At(pi, j) * y[Ix(j)];
    y[Ix(i)] = sum / pivot;
    if (!std::isfinite(y[Ix(i)])) return false;
  }
  return true;
}

bool SolveScaledPivoting(DenseMatrix& a, std::vector<double>& b, int n) {
  if (!Usable(a, b, n)) return false;
  std::vector<double> s;
  std::vector<int> l;
  std::vector<double> y;
  // Elimination changes the right side, so it works on a copy and b keeps its input if a later
  // stage fails.
  std::vector<double> work = b;
  if (!InitPivotScales(s, l, a, n)) return false;
  if (!EliminateWithPivoting(s, work, a, l, n)) return false;
  if (!BackSubstitute(work, y, a, l, n)) return false;
  for (int i = 1; i <= n; ++i) b[Ix(i)] = y[Ix(i)];
  return true;
}

// Column k of L and then row k of U are built at each step, overwriting A. For rows (2, 4) and (1,
// 5), row 1 is chosen and becomes (2, 2), and the last pivot is 5 - 1 * 2 = 3.
bool DecomposeCrout(const std::vector<double>& s, DenseMatrix& a, std::vector<int>& l, int n) {
  SelectPivotRow(s, a, l, n, 1);
  const int p1 = l[1];
  const double first = a.At(p1, 1);
  if (!UsablePivot(first)) return false;
  for (int j = 2; j <= n; ++j) a.At(p1, j) /= first;

  for (int k = 2; k <= n - 1; ++k) {
    // The whole column is reduced before the pivot is chosen, because the choice must compare the
    // reduced entries. The later swap in l carries a row's finished L entries along with it.
    for (int i = k; i <= n; ++i) {
      const int pi = l[Ix(i)];
      double sum = a.At(pi, k);
      for (int m = 1; m <= k - 1; ++m) sum -= a.At(pi, m) * a.At(l[Ix(m)], k);
      if (!std::isfinite(sum)) return false;
      a.At(pi, k) = sum;
    }
    SelectPivotRow(s, a, l, n, k);
    const int pk = l[Ix(k)];
    const double pivot = a.At(pk, k);
    if (!UsablePivot(pivot)) return false;
    for (int j = k + 1; j <= n; ++j) {
      double sum = a.At(pk, j);
      for (int m = 1; m <= k - 1; ++m) sum -= a.At(pk, m) * a.At(l[Ix(m)], j);
      sum /= pivot;
      if (!std::isfinite(sum)) return false;
      a.At(pk, j) = sum;
    }
  }

  // The last pivot has no other row to choose from and no U entries to its right. With n = 1 the
  // first step has already handled the only pivot.
  if (n >= 2) {
    const int pn = l[Ix(n)];
    double sum = a.At(pn, n);
    for (int m = 1; m <= n - 1; ++m) sum -= a.At(pn, m) * a.At(l[Ix(m)], n);
    if (!UsablePivot(sum)) return false;
    a.At(pn, n) = sum;
  }
  return true;
}

// Continuing the example of DecomposeCrout with b = (6, 6): forward gives y1 = 6 / 2 = 3 and y2 =
// (6 - 1 * 3) / 3 = 1, then backward gives y1 = 3 - 2 * 1 = 1, so x = (1, 1).
bool SolveCroutFactors(const DenseMatrix& a, const std::vector<double>& b, std::vector<double>& y,
                       const std::vector<int>& l, int n) {
  y.assign(Ix(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    const int pi = l[Ix(i)];
    const double pivot = a.At(pi, i);
    if (!UsablePivot(pivot)) return false;
    double sum = b[Ix(pi)];
    for (int m = 1; m <= i - 1; ++m) sum -= a.At(pi, m) * y[Ix(m)];
    y[Ix(i)] = sum / pivot;
    if (!std::isfinite(y[Ix(i)])) return false;
  }
  // U has a unit diagonal, so this pass divides by nothing, and y[n] is already final.
  for (int i = n - 1; i >= 1; --i) {
    const int pi = l[Ix(i)];
    double sum = y[Ix(i)];
    for (int m = i + 1; m <= n; ++m) sum -= a.At(pi, m) * y[Ix(m)];
    if (!std::isfinite(sum)) return false;
    y[Ix(i)] = sum;
  }
  return true;
}

bool SolveLUDecomposition(DenseMatrix& a, std::vector<double>& b, int n) {
  if (!Usable(a, b, n)) return false;
  std::vector<double> s;
  std::vector<int> l;
  std::vector<double> y;
  if (!InitPivotScales(s, l, a, n)) return false;
  if (!DecomposeCrout(s, a, l, n)) return false;
  if (!SolveCroutFactors(a, b, y, l, n)) return false;
  for (int i = 1; i <= n; ++i) b[Ix(i)] = y[Ix(i)];
  return true;
}

bool SolveGaussSeidel(DenseMatrix& a, std::vector<double>& b, int n, double relaxation) {
  constexpr int kMaxSweeps = 10000;
  constexpr double kTolerance = 1e-5;
  if (!Usable(a, b, n) || !std::isfinite(relaxation)) return false;
  std::vector<double> c(Ix(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    const double diagonal = a.At(i, i);
    if (!UsablePivot(diagonal)) return false;
    for (int j = 1; j <= n; ++j) {
      if (j == i) continue;
      if (!std::isfinite(a.At(i, j))) return false;
      // Dividing the row once here spares a division in every sweep. The diagonal entry itself
      // stays as it was and is not read again.
      a.At(i, j) /= diagonal;
    }
    c[Ix(i)] = b[Ix(i)] / diagonal;
    if (!std::isfinite(c[Ix(i)])) return false;
  }
  std::vector<double> x = b;
  for (int sweep = 1; sweep <= kMaxSweeps; ++sweep) {
    bool settled = true;
    for (int i = 1; i <= n; ++i) {
      double next = c[Ix(i)];
      // x is updated in place, so rows later in a sweep already use the new values of earlier
      // ones.
      for (int j = 1; j <= n; ++j) {
        if (j != i) next -= a.At(i, j) * x[Ix(j)];
      }
      const double old = x[Ix(i)];
      // A relaxation of 1 takes the new value whole; 0.5 with old 2 and next 4 gives 3.
      const double relaxed = relaxation * next + (1.0 - relaxation) * old;
      if (!std::isfinite(relaxed)) return false;
      x[Ix(i)] = relaxed;
      // One unknown that moved too far keeps the sweep from counting as settled. The limit is
      // relative to next, so a next of exactly zero is left out of the test.
      if (next != 0.0 && std::fabs(relaxed - old) > kTolerance * std::fabs(next)) settled = false;
    }
    if (settled) {
      for (int i = 1; i <= n; ++i) b[Ix(i)] = x[Ix(i)];
      return true;
    }
  }
  return false;
}

bool NormalizeDiagonal(DenseMatrix& a, std::vector<double>& b, int n) {
  if (!Usable(a, b, n)) return false;
  // All quotients are formed and checked before anything is stored, so a bad diagonal in a late
  // row leaves both A and b unchanged.
  std::vector<double> scaled(Ix(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    if (!UsablePivot(a.At(i, i))) return false;
    scaled[Ix(i)] = b[Ix(i)] / a.At(i, i);
    if (!std::isfinite(scaled[Ix(i)])) return false;
  }
  for (int i = 1; i <= n; ++i) {
    b[Ix(i)] = scaled[Ix(i)];
    a.At(i, i) = 1.0;
  }
  return true;
}

}  // namespace GaussElimMod
