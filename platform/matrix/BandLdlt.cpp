#include "platform/matrix/BandLdlt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Each row reads values that the rows just before it stored one at a time, often still on their way
// to the cache: loading two of them as one pair then waits for both stores to complete, which costs
// far more than two single loads. The compiler is kept from pairing such scalar operations.
#if defined(__GNUC__) && !defined(__clang__)
#define NO_PAIRED_LOADS __attribute__((optimize("no-tree-vectorize", "no-tree-slp-vectorize")))
#else
#define NO_PAIRED_LOADS
#endif

namespace matrixlib {

namespace {

std::size_t Idx(int i) { return static_cast<std::size_t>(i); }

// The breadth-first level structure of the connected part of 'root' among the unknowns not yet
// placed: the part into 'part' in level order, the start of its last level into 'lastStart';
// returns the number of levels. 'level' must be -1 on the part, and is left so.
int Levels(int root, const int* outer, const int* inner, const std::vector<char>& placed, std::vector<int>& level,
           std::vector<int>& part, std::size_t& lastStart) {
  part.clear();
  part.push_back(root);
  level[Idx(root)] = 0;
  lastStart = 0;
  for (std::size_t q = 0; q < part.size(); ++q) {
    const int u = part[q];
    if (level[Idx(u)] != level[Idx(part[lastStart])]) lastStart = q;
    for (int k = outer[u]; k < outer[u + 1]; ++k) {
      const int v = inner[k];
      if (placed[Idx(v)] || level[Idx(v)] != -1) continue;
      level[Idx(v)] = level[Idx(u)] + 1;
      part.push_back(v);
    }
  }
  const int depth = level[Idx(part.back())] + 1;
  for (const int u : part) level[Idx(u)] = -1;
  return depth;
}

}  // namespace

void BandOrdering(int n, const int* outer, const int* inner, std::vector<int>& position) {
  std::vector<int> degree(Idx(n), 0);
  for (int u = 0; u < n; ++u) {
    for (int k = outer[u]; k < outer[u + 1]; ++k) degree[Idx(u)] += inner[k] != u ? 1 : 0;
  }
  std::vector<char> placed(Idx(n), 0);
  std::vector<int> level(Idx(n), -1), part, sequence, neighbours;
  sequence.reserve(Idx(n));
  for (int seed = 0; seed < n; ++seed) {
    if (placed[Idx(seed)]) continue;
    // A far end of the part: the unknown of least degree in the last level, taken as the new root
    // for as long as that deepens the level structure.
    int root = seed;
    std::size_t lastStart = 0;
    int depth = Levels(root, outer, inner, placed, level, part, lastStart);
    for (;;) {
      int candidate = part[lastStart];
      for (std::size_t q = lastStart + 1; q < part.size(); ++q) {
        if (degree[Idx(part[q])] < degree[Idx(candidate)]) candidate = part[q];
      }
      std::size_t candidateLast = 0;
      std::vector<int> candidatePart;
      const int candidateDepth = Levels(candidate, outer, inner, placed, level, candidatePart, candidateLast);
      if (candidateDepth <= depth) break;
      root = candidate;
      depth = candidateDepth;
      part.swap(candidatePart);
      lastStart = candidateLast;
    }
    // Cuthill-McKee from the root: each unknown's neighbours not yet reached, by increasing
    // degree (then index).
    const std::size_t begin = sequence.size();
    sequence.push_back(root);
    placed[Idx(root)] = 1;
    for (std::size_t q = begin; q < sequence.size(); ++q) {
      const int u = sequence[q];
      neighbours.clear();
      for (int k = outer[u]; k < outer[u + 1]; ++k) {
        const int v = inner[k];
        if (placed[Idx(v)]) continue;
        placed[Idx(v)] = 1;
        neighbours.push_back(v);
      }
      std::sort(neighbours.begin(), neighbours.end(), [&](int a, int b) {
        return degree[Idx(a)] != degree[Idx(b)] ? degree[Idx(a)] < degree[Idx(b)] : a < b;
      });
      sequence.insert(sequence.end(), neighbours.begin(), neighbours.end());
    }
  }
  position.assign(Idx(n), 0);
  for (std::size_t k = 0; k < sequence.size(); ++k) position[Idx(sequence[k])] = static_cast<int>(k);
}

namespace {

// The factorisation and the solution with a band of Width columns left of the diagonal, Width
// known to the compiler for bands up to BandLdlt::kUnrolledWidth wide, so that the short loops
// unroll (0: the width is runtimeWidth); 'factor' and 'inverse' point at row 0, after the rows of
// zeros, and entry m of row i is source[from[i * (width + 1) + m]]. When 'checked', a pivot that
// is not finite stops the factorisation. 0 when done, 1 at a zero pivot, 2 at one not finite.
template <int Width>
NO_PAIRED_LOADS int FactoriseBand(const double* source, const std::uint32_t* from, double* factor, double* inverse,
                                  int n, int runtimeWidth, bool checked) {
  const int width = Width > 0 ? Width : runtimeWidth;
  const std::size_t stride = Idx(width) + 1;
  double scaled[Width > 0 ? Width : 1];
  std::vector<double> wide(Width > 0 ? 0 : Idx(width));
  double* g = Width > 0 ? scaled : wide.data();
  for (int i = 0; i < n; ++i) {
    double* row = factor + Idx(i) * stride;
    const std::uint32_t* rowFrom = from + Idx(i) * stride;
    // The entries left of the diagonal first become L(i, j) d(j): the matrix's entry less the
    // products with the entries of row j = i - width + m left of it.
    for (int m = 0; m < width; ++m) {
      const double* rowJ = row - Idx(width - m) * stride + (width - m);
      double sum = source[rowFrom[m]];
      for (int c = 0; c < m; ++c) sum -= g[c] * rowJ[c];
      g[m] = sum;
    }
    double pivot = source[rowFrom[width]];
    const double* inverseJ = inverse + i - width;
    for (int m = 0; m < width; ++m) {
      const double l = g[m] * inverseJ[m];
      pivot -= g[m] * l;
      row[m] = l;
    }
    if (pivot == 0.0) return 1;
    if (checked && !std::isfinite(pivot)) return 2;
    row[width] = pivot;
    inverse[i] = 1.0 / pivot;
  }
  return 0;
}

template <int Width>
NO_PAIRED_LOADS void SolveBand(const double* values, const double* inverse, int n, int runtimeWidth, double* x) {
  const int width = Width > 0 ? Width : runtimeWidth;
  const std::size_t stride = Idx(width) + 1;
  for (int i = 0; i < n; ++i) {
    const double* row = values + Idx(i) * stride;
    const double* before = x + i - width;
    double sum = x[i];
    for (int c = 0; c < width; ++c) sum -= row[c] * before[c];
    x[i] = sum;
  }
  for (int i = 0; i < n; ++i) x[i] *= inverse[i];
  for (int i = n - 1; i >= 0; --i) {
    const double* row = values + Idx(i) * stride;
    double* before = x + i - width;
    const double xi = x[i];
    for (int c = 0; c < width; ++c) before[c] -= row[c] * xi;
  }
}

}  // namespace

void BandLdlt::Analyse(int n, int width) {
  n_ = n;
  width_ = width;
  values_.assign(Idx(n + width) * (Idx(width) + 1), 0.0);
  inversePivots_.assign(Idx(n + width), 0.0);
  work_.assign(Idx(n + width), 0.0);
  from_.assign(Idx(n) * (Idx(width) + 1), 0);
  valueCount_ = 0;
}

void BandLdlt::ReadFrom(const std::vector<std::size_t>& places) {
  const std::size_t stride = Idx(width_) + 1;
  const std::size_t begin = Idx(width_) * stride;
  valueCount_ = places.size();
  from_.assign(Idx(n_) * stride, static_cast<std::uint32_t>(valueCount_));
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (places[k] >= begin && places[k] - begin < from_.size()) from_[places[k] - begin] = static_cast<std::uint32_t>(k);
  }
}

bool BandLdlt::Factorise(const double* values) {
  switch (Factorise(values, true)) {
    case Outcome::kDone: return true;
    case Outcome::kZeroPivot: return false;
    case Outcome::kPivotNotFinite: break;
  }
  // A pivot that is not finite comes from a value that is not finite, or from finite values whose
  // products overflow; the latter are factorised to the end, as every finite matrix is.
  for (std::size_t k = 0; k < valueCount_; ++k) {
    if (!std::isfinite(values[k])) return false;
  }
  return Factorise(values, false) == Outcome::kDone;
}

BandLdlt::Outcome BandLdlt::Factorise(const double* values, bool checked) {
  static_assert(kUnrolledWidth == 8, "a case for each unrolled width, here and in SolveRightSide");
  double* factor = values_.data() + Idx(width_) * (Idx(width_) + 1);
  double* inverse = inversePivots_.data() + width_;
  const std::uint32_t* from = from_.data();
  switch (width_) {
    case 1: return Outcome(FactoriseBand<1>(values, from, factor, inverse, n_, width_, checked));
    case 2: return Outcome(FactoriseBand<2>(values, from, factor, inverse, n_, width_, checked));
    case 3: return Outcome(FactoriseBand<3>(values, from, factor, inverse, n_, width_, checked));
    case 4: return Outcome(FactoriseBand<4>(values, from, factor, inverse, n_, width_, checked));
    case 5: return Outcome(FactoriseBand<5>(values, from, factor, inverse, n_, width_, checked));
    case 6: return Outcome(FactoriseBand<6>(values, from, factor, inverse, n_, width_, checked));
    case 7: return Outcome(FactoriseBand<7>(values, from, factor, inverse, n_, width_, checked));
    case 8: return Outcome(FactoriseBand<8>(values, from, factor, inverse, n_, width_, checked));
    default: return Outcome(FactoriseBand<0>(values, from, factor, inverse, n_, width_, checked));
  }
}

void BandLdlt::SolveInPlace(double* x) {
  double* y = RightSide();
  std::copy(x, x + n_, y);
  SolveRightSide();
  std::copy(y, y + n_, x);
}

double* BandLdlt::RightSide() {
  // The zeros before row 0 stand for the unknowns before it; the last solution may have left
  // products of zero there.
  std::fill(work_.begin(), work_.begin() + width_, 0.0);
  return work_.data() + width_;
}

void BandLdlt::SolveRightSide() {
  const double* values = values_.data() + Idx(width_) * (Idx(width_) + 1);
  const double* inverse = inversePivots_.data() + width_;
  double* y = work_.data() + width_;
  switch (width_) {
    case 1: SolveBand<1>(values, inverse, n_, width_, y); break;
    case 2: SolveBand<2>(values, inverse, n_, width_, y); break;
    case 3: SolveBand<3>(values, inverse, n_, width_, y); break;
    case 4: SolveBand<4>(values, inverse, n_, width_, y); break;
    case 5: SolveBand<5>(values, inverse, n_, width_, y); break;
    case 6: SolveBand<6>(values, inverse, n_, width_, y); break;
    case 7: SolveBand<7>(values, inverse, n_, width_, y); break;
    case 8: SolveBand<8>(values, inverse, n_, width_, y); break;
    default: SolveBand<0>(values, inverse, n_, width_, y); break;
  }
}

}  // namespace matrixlib
#undef NO_PAIRED_LOADS
