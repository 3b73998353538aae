#include "platform/matrix/BandLdlt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// Each row reads values that the rows just before it stored one at a time, often still on their way
// to the cache: loading two of them as one pair then waits for both stores to complete, which costs
// far more than two single loads. The compiler is kept from pairing such scalar operations.
#if defined(__GNUC__) && !defined(__clang__)
#define NO_PAIRED_LOADS __attribute__((optimize("no-tree-vectorize", "no-tree-slp-vectorize")))
#else
#define NO_PAIRED_LOADS
#endif

#include "platform/matrix/Kernels.h"

// The build defines RUREVUV_MATRIX_AVX2 where the compiler can build a function for AVX2: the
// rows' loops of the factorisation and of the substitutions are each written once, as a body
// inlined into a plain copy and an AVX2 one (see Kernels.h).
#if defined(RUREVUV_MATRIX_AVX2)
#define AVX2_COPY __attribute__((target("avx2")))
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

// The rows of the factorisation and of the solution with a band of Width columns left of the
// diagonal, Width known to the compiler for bands up to BandLdlt::kUnrolledWidth wide, so that the
// short loops unroll (0: the width is the runtime 'width'). 'row' is the row's storage, its
// 'width' entries left of the diagonal and the diagonal; the rows before it lie 'stride' apart.

// Row i of the factorisation: its entry m is source[rowFrom[m]]; 'inverse' points at the row's
// inverse pivot, those of the rows before it just before. 'g' has room for 'width' values.
// 0 when done, 1 at a zero pivot, 2 (only when Checked) at a pivot that is not finite.
template <int Width, bool Checked>
[[gnu::always_inline]] inline int FactoriseRow(const double* source, const std::uint32_t* rowFrom, double* row,
                                               double* inverse, int runtimeWidth, double* g) {
  const int width = Width > 0 ? Width : runtimeWidth;
  const std::size_t stride = Idx(width) + 1;
  // The entries left of the diagonal first become L(i, j) d(j): the matrix's entry less the
  // products with the entries of row j = i - width + m left of it.
  for (int m = 0; m < width; ++m) {
    const double* rowJ = row - Idx(width - m) * stride + (width - m);
    double sum = source[rowFrom[m]];
    for (int c = 0; c < m; ++c) sum -= g[c] * rowJ[c];
    g[m] = sum;
  }
  double pivot = source[rowFrom[width]];
  const double* inverseJ = inverse - width;
  for (int m = 0; m < width; ++m) {
    const double l = g[m] * inverseJ[m];
    pivot -= g[m] * l;
    row[m] = l;
  }
  if (pivot == 0.0) return 1;
  if (Checked && !std::isfinite(pivot)) return 2;
  row[width] = pivot;
  *inverse = 1.0 / pivot;
  return 0;
}

// One band's rows 0..n-1 in its own storage: 'factor' and 'inverse' point at row 0, after the
// rows of zeros, and entry m of row i is source[from[i * (width + 1) + m]].
struct Rows {
  const std::uint32_t* from;
  double* factor;
  double* inverse;
  int n;
};

// Factorises rows [begin, end) of one band, or of two bands side by side (their chains of
// dependent operations then overlap): 0, or the first failure as FactoriseRow gives it.
template <int Width>
struct FactoriseRows {
  static int Run(const double* source, Rows a, Rows b, bool checked, int runtimeWidth) {
#if defined(AVX2_COPY)
    if (TakesAvx2Kernels()) {
      return checked ? BothAvx2<true>(source, a, b, runtimeWidth) : BothAvx2<false>(source, a, b, runtimeWidth);
    }
#endif
    return checked ? Both<true>(source, a, b, runtimeWidth) : Both<false>(source, a, b, runtimeWidth);
  }

  template <bool Checked>
  NO_PAIRED_LOADS static int Both(const double* source, Rows a, Rows b, int runtimeWidth) {
    return BothRows<Checked>(source, a, b, runtimeWidth);
  }
#if defined(AVX2_COPY)
  template <bool Checked>
  NO_PAIRED_LOADS AVX2_COPY static int BothAvx2(const double* source, Rows a, Rows b, int runtimeWidth) {
    return BothRows<Checked>(source, a, b, runtimeWidth);
  }
#endif

  template <bool Checked>
  [[gnu::always_inline]] static int BothRows(const double* source, Rows a, Rows b, int runtimeWidth) {
    const int width = Width > 0 ? Width : runtimeWidth;
    const std::size_t stride = Idx(width) + 1;
    double ga[Width > 0 ? Width : 1], gb[Width > 0 ? Width : 1];
    std::vector<double> wide(Width > 0 ? 0 : 2 * Idx(width));
    double* g = Width > 0 ? ga : wide.data();
    double* h = Width > 0 ? gb : wide.data() + width;
    const int both = std::min(a.n, b.n);
    for (int i = 0; i < both; ++i) {
      const int sa = FactoriseRow<Width, Checked>(source, a.from + Idx(i) * stride, a.factor + Idx(i) * stride,
                                                  a.inverse + i, width, g);
      const int sb = FactoriseRow<Width, Checked>(source, b.from + Idx(i) * stride, b.factor + Idx(i) * stride,
                                                  b.inverse + i, width, h);
      if ((sa | sb) != 0) return sa != 0 ? sa : sb;
    }
    for (int i = both; i < a.n; ++i) {
      const int s = FactoriseRow<Width, Checked>(source, a.from + Idx(i) * stride, a.factor + Idx(i) * stride,
                                                 a.inverse + i, width, g);
      if (s != 0) return s;
    }
    for (int i = both; i < b.n; ++i) {
      const int s = FactoriseRow<Width, Checked>(source, b.from + Idx(i) * stride, b.factor + Idx(i) * stride,
                                                 b.inverse + i, width, h);
      if (s != 0) return s;
    }
    return 0;
  }
};

// The forward substitution of row i (x points at its value), then the back substitution's step
// of the same row, which takes its final value from the rows before it.
template <int Width>
[[gnu::always_inline]] inline void ForwardRow(const double* row, double* x, int runtimeWidth) {
  const int width = Width > 0 ? Width : runtimeWidth;
  const double* before = x - width;
  double sum = *x;
  for (int c = 0; c < width; ++c) sum -= row[c] * before[c];
  *x = sum;
}

template <int Width>
[[gnu::always_inline]] inline void BackRow(const double* row, double* x, int runtimeWidth) {
  const int width = Width > 0 ? Width : runtimeWidth;
  double* before = x - width;
  const double xi = *x;
  for (int c = 0; c < width; ++c) before[c] -= row[c] * xi;
}

// Adding one unit of the lowest exponent place to a magnitude's bits carries into the sign bit
// exactly for infinities and NaNs: the sign bit of these sums, or'ed together, tells whether any
// value is not finite.
constexpr std::uint64_t kMagnitudeBits = 0x7fffffffffffffffULL;
constexpr std::uint64_t kLowestExponentUnit = 0x0010000000000000ULL;
[[gnu::always_inline]] inline std::uint64_t NotFiniteBit(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return (bits & kMagnitudeBits) + kLowestExponentUnit;
}

// The rows [begin, end) of one band a substitution goes through (values and x at the band's row
// 0). The forward substitution takes row i's right side from x[i], or where given from
// rhs[rhsAt[i]], and leaves the rows before 'scaledEnd' divided by their pivots (times the
// inverse pivots in 'inverse', also from row 0), as the back substitution takes them.
struct Span {
  const double* values;
  double* x;
  int begin;
  int end;
  const double* inverse;
  int scaledEnd;
  const double* rhs = nullptr;
  const std::uint32_t* rhsAt = nullptr;
};

// The substitutions of one band with its width known, the values of the 'Width' rows a row reads
// held in registers as the rows go by: each row then takes the value the row before it has just
// made without waiting for it to be stored and loaded again. Every value is formed by the same
// operations in the same order as ForwardRow and BackRow form it.
template <int Width>
struct ForwardWindow {
  const double* row;
  double* x;
  const double* inverse;
  const std::uint32_t* rhsAt;
  std::size_t stride;
  double before[Width];

  ForwardWindow(const Span& span, std::size_t rowStride)
      : row(span.values + Idx(span.begin) * rowStride),
        x(span.x + span.begin),
        inverse(span.inverse + span.begin),
        rhsAt(span.rhsAt != nullptr ? span.rhsAt + span.begin : nullptr),
        stride(rowStride),
        before() {
    if (span.end > span.begin) {
      for (int c = 0; c < Width; ++c) before[c] = x[c - Width];
    }
  }
  // The next row, its right side at x or, Gathered, at rhs[*rhsAt]; Scaled stores it times the
  // row's inverse pivot.
  template <bool Gathered, bool Scaled>
  [[gnu::always_inline]] void Row(const double* rhs) {
    double sum;
    if constexpr (Gathered) {
      sum = rhs[*rhsAt];
      ++rhsAt;
    } else {
      sum = *x;
    }
    for (int c = 0; c < Width; ++c) sum -= row[c] * before[c];
    if constexpr (Scaled) {
      *x = sum * *inverse;
    } else {
      *x = sum;
    }
    for (int c = 0; c + 1 < Width; ++c) before[c] = before[c + 1];
    before[Width - 1] = sum;
    ++x;
    ++inverse;
    row += stride;
  }
};

template <int Width>
struct BackWindow {
  const double* row;
  double* x;
  std::size_t stride;
  double value;  // the final value of the present row
  double before[Width];
  std::uint64_t notFinite = 0;  // NotFiniteBit of the final values, or'ed

  // Rows from end - 1 down to begin.
  BackWindow(const Span& span, std::size_t rowStride)
      : row(span.values + Idx(span.end - 1) * rowStride),
        x(span.x + span.end - 1),
        stride(rowStride),
        value(0.0),
        before() {
    if (span.end > span.begin) {
      value = *x;
      for (int c = 0; c < Width; ++c) before[c] = x[c - Width];
    }
  }
  // The present row's step, which leaves its value final; a row follows.
  [[gnu::always_inline]] void Row() {
    Update();
    value = before[Width - 1];
    for (int c = Width - 1; c > 0; --c) before[c] = before[c - 1];
    --x;
    row -= stride;
    before[0] = x[-Width];
  }
  // The last row's step, which leaves the values before it where they are stored.
  [[gnu::always_inline]] void Last() {
    Update();
    for (int c = 0; c < Width; ++c) x[c - Width] = before[c];
  }
  [[gnu::always_inline]] void Update() {
    for (int c = 0; c < Width; ++c) before[c] -= row[c] * value;
    *x = value;
    notFinite |= NotFiniteBit(value);
  }
};

// The values of two bands' rows in a substitution worked on side by side, band a's in the first
// place of each pair and band b's in the second, one instruction serving both: each place gets the
// same operations in the same order as its band's rows alone would give it, so the same values. A
// pair is put together from two single loads, each from its own band's store.
typedef double Pair __attribute__((vector_size(16)));
typedef std::uint64_t PairBits __attribute__((vector_size(16)));

// Two forward windows' rows side by side, their values paired: each window's state is taken in at
// the start and left as its own rows would have left it. Rows<Gathered, ScaledA, ScaledB> is
// ForwardWindow::Row of both windows, count times.
template <int Width>
struct PairedForward {
  ForwardWindow<Width>& a;
  ForwardWindow<Width>& b;
  Pair before[Width];

  PairedForward(ForwardWindow<Width>& wa, ForwardWindow<Width>& wb) : a(wa), b(wb) {
    for (int c = 0; c < Width; ++c) before[c] = Pair{a.before[c], b.before[c]};
  }
  ~PairedForward() {
    for (int c = 0; c < Width; ++c) {
      a.before[c] = before[c][0];
      b.before[c] = before[c][1];
    }
  }
  PairedForward(const PairedForward&) = delete;
  PairedForward& operator=(const PairedForward&) = delete;

  template <bool Gathered, bool ScaledA, bool ScaledB>
  [[gnu::always_inline]] void Rows(int count, const double* rhsA, const double* rhsB) {
    const double* rowA = a.row;
    const double* rowB = b.row;
    double* xA = a.x;
    double* xB = b.x;
    const double* inverseA = a.inverse;
    const double* inverseB = b.inverse;
    const std::uint32_t* atA = a.rhsAt;
    const std::uint32_t* atB = b.rhsAt;
    const std::size_t strideA = a.stride, strideB = b.stride;
    for (int k = 0; k < count; ++k) {
      Pair sum;
      if constexpr (Gathered) {
        sum = Pair{rhsA[*atA], rhsB[*atB]};
        ++atA;
        ++atB;
      } else {
        sum = Pair{*xA, *xB};
      }
      for (int c = 0; c < Width; ++c) sum -= Pair{rowA[c], rowB[c]} * before[c];
      if constexpr (ScaledA && ScaledB) {
        const Pair scaled = sum * Pair{*inverseA, *inverseB};
        *xA = scaled[0];
        *xB = scaled[1];
      } else {
        *xA = ScaledA ? sum[0] * *inverseA : sum[0];
        *xB = ScaledB ? sum[1] * *inverseB : sum[1];
      }
      for (int c = 0; c + 1 < Width; ++c) before[c] = before[c + 1];
      before[Width - 1] = sum;
      ++xA;
      ++xB;
      ++inverseA;
      ++inverseB;
      rowA += strideA;
      rowB += strideB;
    }
    a.row = rowA;
    b.row = rowB;
    a.x = xA;
    b.x = xB;
    a.inverse = inverseA;
    b.inverse = inverseB;
    a.rhsAt = atA;
    b.rhsAt = atB;
  }
};

// BackWindow::Row of two windows side by side, count times, their values paired.
template <int Width>
struct PairedBack {
  static void Rows(BackWindow<Width>& a, BackWindow<Width>& b, int count) {
    const double* rowA = a.row;
    const double* rowB = b.row;
    double* xA = a.x;
    double* xB = b.x;
    const std::size_t strideA = a.stride, strideB = b.stride;
    Pair value = {a.value, b.value};
    Pair before[Width];
    for (int c = 0; c < Width; ++c) before[c] = Pair{a.before[c], b.before[c]};
    // NotFiniteBit of each place.
    PairBits notFinite = {0, 0};
    const PairBits magnitude = {0x7fffffffffffffffULL, 0x7fffffffffffffffULL};
    const PairBits lowest = {0x0010000000000000ULL, 0x0010000000000000ULL};
    for (int k = 0; k < count; ++k) {
      for (int c = 0; c < Width; ++c) before[c] -= Pair{rowA[c], rowB[c]} * value;
      *xA = value[0];
      *xB = value[1];
      notFinite |= (reinterpret_cast<PairBits>(value) & magnitude) + lowest;
      value = before[Width - 1];
      for (int c = Width - 1; c > 0; --c) before[c] = before[c - 1];
      --xA;
      --xB;
      rowA -= strideA;
      rowB -= strideB;
      before[0] = Pair{xA[-Width], xB[-Width]};
    }
    a.row = rowA;
    b.row = rowB;
    a.x = xA;
    b.x = xB;
    a.value = value[0];
    b.value = value[1];
    for (int c = 0; c < Width; ++c) {
      a.before[c] = before[c][0];
      b.before[c] = before[c][1];
    }
    a.notFinite |= notFinite[0];
    b.notFinite |= notFinite[1];
  }
};

// The substitutions through one band, or through two side by side: forward from begin, or back
// from end - 1 down to begin. The back substitution's or'ed NotFiniteBit of the rows' final
// values. The spans of one call both take their right sides from x or both gather them.
template <int Width>
struct Substitute {
  static std::uint64_t Run(bool backward, Span a, Span b, int runtimeWidth) {
#if defined(AVX2_COPY)
    if (TakesAvx2Kernels()) return RunAvx2(backward, a, b, runtimeWidth);
#endif
    return RunPlain(backward, a, b, runtimeWidth);
  }
  NO_PAIRED_LOADS static std::uint64_t RunPlain(bool backward, Span a, Span b, int runtimeWidth) {
    return Through(backward, a, b, runtimeWidth);
  }
#if defined(AVX2_COPY)
  NO_PAIRED_LOADS AVX2_COPY static std::uint64_t RunAvx2(bool backward, Span a, Span b, int runtimeWidth) {
    return Through(backward, a, b, runtimeWidth);
  }
#endif

  [[gnu::always_inline]] static std::uint64_t Through(bool backward, Span& a, Span& b, int runtimeWidth) {
    if constexpr (Width > 0) {
      if (!backward) {
        if (a.rhs != nullptr) {
          Forward<true>(a, b);
        } else {
          Forward<false>(a, b);
        }
        return 0;
      }
      return Back(a, b);
    } else {
      const int width = runtimeWidth;
      const std::size_t stride = Idx(width) + 1;
      std::uint64_t any = 0;
      for (Span* s : {&a, &b}) {
        if (!backward) {
          if (s->rhs != nullptr) {
            for (int i = s->begin; i < s->end; ++i) s->x[i] = s->rhs[s->rhsAt[i]];
          }
          // Each row reads the rows before it as they were before the division.
          for (int i = s->begin; i < s->end; ++i) ForwardRow<0>(s->values + Idx(i) * stride, s->x + i, width);
          for (int i = s->begin; i < s->scaledEnd; ++i) s->x[i] *= s->inverse[i];
        } else {
          for (int i = s->end - 1; i >= s->begin; --i) {
            any |= NotFiniteBit(s->x[i]);
            BackRow<0>(s->values + Idx(i) * stride, s->x + i, width);
          }
        }
      }
      return any;
    }
  }

  // Both spans' rows side by side as long as both have rows, then the longer one's alone, each
  // stretch with or without the division as each span asks.
  template <bool Gathered>
  static void Forward(const Span& a, const Span& b) {
    const std::size_t stride = Idx(Width) + 1;
    ForwardWindow<Width> wa(a, stride), wb(b, stride);
    const int rowsA = a.end - a.begin, rowsB = b.end - b.begin;
    const int both = std::min(rowsA, rowsB);
    const int scaledA = std::clamp(a.scaledEnd - a.begin, 0, rowsA);
    const int scaledB = std::clamp(b.scaledEnd - b.begin, 0, rowsB);
    int k = 0;
    {
      PairedForward<Width> pair(wa, wb);
      int until = std::min({scaledA, scaledB, both});
      pair.template Rows<Gathered, true, true>(until - k, a.rhs, b.rhs);
      k = until;
      until = std::max(k, std::min(scaledA, both));
      pair.template Rows<Gathered, true, false>(until - k, a.rhs, b.rhs);
      k = until;
      until = std::max(k, std::min(scaledB, both));
      pair.template Rows<Gathered, false, true>(until - k, a.rhs, b.rhs);
      k = until;
      pair.template Rows<Gathered, false, false>(both - k, a.rhs, b.rhs);
      k = both;
    }
    Alone<Gathered>(wa, a.rhs, both, scaledA, rowsA);
    Alone<Gathered>(wb, b.rhs, both, scaledB, rowsB);
  }

  template <bool Gathered>
  static void Alone(ForwardWindow<Width>& w, const double* rhs, int k, int scaled, int rows) {
    for (; k < scaled; ++k) w.template Row<Gathered, true>(rhs);
    for (; k < rows; ++k) w.template Row<Gathered, false>(rhs);
  }

  static std::uint64_t Back(const Span& a, const Span& b) {
    const std::size_t stride = Idx(Width) + 1;
    BackWindow<Width> wa(a, stride), wb(b, stride);
    const int rowsA = a.end - a.begin, rowsB = b.end - b.begin;
    const int both = std::min(rowsA, rowsB);
    if (both > 1) PairedBack<Width>::Rows(wa, wb, both - 1);
    // The rest of each span, its last row last.
    for (auto [w, rows] : {std::pair<BackWindow<Width>*, int>{&wa, rowsA}, {&wb, rowsB}}) {
      if (rows == 0) continue;
      for (int k = std::max(both, 1); k < rows; ++k) w->Row();
      w->Last();
    }
    return wa.notFinite | wb.notFinite;
  }
};

// Op<Width>::Run for the band's width, unrolled up to BandLdlt::kUnrolledWidth.
template <template <int> class Op, typename... Args>
auto ForWidth(int width, Args... args) {
  static_assert(BandLdlt::kUnrolledWidth == 8, "a case for each unrolled width");
  switch (width) {
    case 1: return Op<1>::Run(args..., width);
    case 2: return Op<2>::Run(args..., width);
    case 3: return Op<3>::Run(args..., width);
    case 4: return Op<4>::Run(args..., width);
    case 5: return Op<5>::Run(args..., width);
    case 6: return Op<6>::Run(args..., width);
    case 7: return Op<7>::Run(args..., width);
    case 8: return Op<8>::Run(args..., width);
    default: return Op<0>::Run(args..., width);
  }
}

// FactoriseAndSolve with the band's width known: each row as FactoriseRow<Width, true> makes it,
// then its forward step from the unsubstituted values of the rows before it (as ForwardWindow
// keeps them), scaled by its inverse pivot; then the back substitution of BackWindow, bottom row
// first, with the NotFiniteBit of every final value or'ed. Returns 2 at a pivot that fails, else
// the or'ed bits' sign: 1 where a final value is not finite.
template <int Width>
struct FactoriseAndSubstitute {
  static std::uint64_t Run(const double* source, const std::uint32_t* from, double* factor, double* inverse,
                           double* x, int n, const double* rhs, const std::uint32_t* rhsAt) {
#if defined(AVX2_COPY)
    if (TakesAvx2Kernels()) return RunAvx2(source, from, factor, inverse, x, n, rhs, rhsAt);
#endif
    return RunPlain(source, from, factor, inverse, x, n, rhs, rhsAt);
  }
  NO_PAIRED_LOADS static std::uint64_t RunPlain(const double* source, const std::uint32_t* from,
                                                double* factor, double* inverse, double* x, int n,
                                                const double* rhs, const std::uint32_t* rhsAt) {
    return AllRows(source, from, factor, inverse, x, n, rhs, rhsAt);
  }
#if defined(AVX2_COPY)
  NO_PAIRED_LOADS AVX2_COPY static std::uint64_t RunAvx2(const double* source, const std::uint32_t* from,
                                                         double* factor, double* inverse, double* x, int n,
                                                         const double* rhs, const std::uint32_t* rhsAt) {
    return AllRows(source, from, factor, inverse, x, n, rhs, rhsAt);
  }
#endif

  [[gnu::always_inline]] static std::uint64_t AllRows(const double* source, const std::uint32_t* from,
                                                      double* factor, double* inverse, double* x, int n,
                                                      const double* rhs, const std::uint32_t* rhsAt) {
    constexpr std::size_t stride = static_cast<std::size_t>(Width) + 1;
    // The zeros before row 0 stand for the unknowns before it (the back substitution leaves
    // products there): set here, where their count is known to the compiler, without a call.
    for (int c = 0; c < Width; ++c) x[c - Width] = 0.0;
    double g[Width > 0 ? Width : 1];
    // The forward sums of the last Width rows, oldest first; the rows before row 0 are zeros.
    double before[Width > 0 ? Width : 1] = {};
    for (int i = 0; i < n; ++i) {
      double* row = factor + Idx(i) * stride;
      const std::uint32_t* const rowFrom = from + Idx(i) * stride;
      if (FactoriseRow<Width, true>(source, rowFrom, row, inverse + i, Width, g) != 0) return 2;
      double sum = rhs[rhsAt[i]];
      for (int c = 0; c < Width; ++c) sum -= row[c] * before[c];
      x[i] = sum * inverse[i];
      if constexpr (Width > 0) {
        for (int c = 0; c + 1 < Width; ++c) before[c] = before[c + 1];
        before[Width - 1] = sum;
      }
    }
    std::uint64_t any = 0;
    for (int i = n - 1; i >= 0; --i) {
      const double value = x[i];
      const double* row = factor + Idx(i) * stride;
      double* earlier = x + i - Width;
      for (int c = 0; c < Width; ++c) earlier[c] -= row[c] * value;
      any |= NotFiniteBit(value);
    }
    return any >> 63;
  }
};

}  // namespace

bool BandLdlt::FactoriseAndSolve(const double* values, const double* rhs, const std::uint32_t* rhsAt) {
  // The unknowns before row 0 are zeros (each width's pass sets them).
  const std::size_t begin = Idx(width_) * (Idx(width_) + 1);
  double* factor = values_.data() + begin;
  double* inverse = inversePivots_.data() + width_;
  double* y = work_.data() + width_;
  const std::uint32_t* from = from_.data();
  static_assert(kUnrolledWidth == 8, "a case for each unrolled width");
  const std::uint64_t outcome = [&]() -> std::uint64_t {
    switch (width_) {
      case 0: return FactoriseAndSubstitute<0>::Run(values, from, factor, inverse, y, n_, rhs, rhsAt);
      case 1: return FactoriseAndSubstitute<1>::Run(values, from, factor, inverse, y, n_, rhs, rhsAt);
      case 2: return FactoriseAndSubstitute<2>::Run(values, from, factor, inverse, y, n_, rhs, rhsAt);
      case 3: return FactoriseAndSubstitute<3>::Run(values, from, factor, inverse, y, n_, rhs, rhsAt);
      case 4: return FactoriseAndSubstitute<4>::Run(values, from, factor, inverse, y, n_, rhs, rhsAt);
      case 5: return FactoriseAndSubstitute<5>::Run(values, from, factor, inverse, y, n_, rhs, rhsAt);
      case 6: return FactoriseAndSubstitute<6>::Run(values, from, factor, inverse, y, n_, rhs, rhsAt);
      case 7: return FactoriseAndSubstitute<7>::Run(values, from, factor, inverse, y, n_, rhs, rhsAt);
      case 8: return FactoriseAndSubstitute<8>::Run(values, from, factor, inverse, y, n_, rhs, rhsAt);
      default: return 2;
    }
  }();
  if (outcome == 2) return false;
  solutionIsFinite_ = outcome == 0;
  return true;
}

void BandLdlt::Analyse(int n, int width) {
  n_ = n;
  width_ = width;
  // From this size on, the band is factorised from both ends at once: the rows of the first half
  // from the top, those of the second from the bottom, and the 'width' rows between them last.
  constexpr int kTwoEndedFrom = 64;
  split_ = width >= 1 && n >= kTwoEndedFrom && n >= 4 * width ? (n - width) / 2 : 0;
  const std::size_t stride = Idx(width) + 1;
  // Where factorised from both ends, the top half's storage ends with the middle rows.
  const int topRows = split_ > 0 ? split_ + width : n;
  values_.assign(Idx(topRows + width) * stride, 0.0);
  inversePivots_.assign(Idx(topRows + width), 0.0);
  from_.assign(Idx(n) * stride, 0);
  const int reversedRows = split_ > 0 ? n - split_ : 0;
  work_.assign(Idx(n + width) + (split_ > 0 ? Idx(reversedRows + width) - Idx(n - split_ - width) : 0), 0.0);
  reversed_.assign(split_ > 0 ? Idx(reversedRows + width) * stride : 0, 0.0);
  reversedInverse_.assign(split_ > 0 ? Idx(reversedRows + width) : 0, 0.0);
  reversedFrom_.assign(Idx(reversedRows) * stride, 0);
  valueCount_ = 0;
}

void BandLdlt::ReadFrom(const std::vector<std::size_t>& places) {
  const std::size_t stride = Idx(width_) + 1;
  const std::size_t begin = Idx(width_) * stride;
  valueCount_ = places.size();
  const auto zero = static_cast<std::uint32_t>(valueCount_);
  from_.assign(Idx(n_) * stride, zero);
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (places[k] >= begin && places[k] - begin < from_.size()) from_[places[k] - begin] = static_cast<std::uint32_t>(k);
  }
  if (split_ == 0) return;
  // Row r of the reversed band is row i = n - 1 - r turned round: its entry m left of the diagonal
  // is the entry (i, i + width - m), which row i + width - m holds at its place m.
  const int rows = n_ - split_;
  for (int r = 0; r < rows; ++r) {
    const int i = n_ - 1 - r;
    std::uint32_t* to = reversedFrom_.data() + Idx(r) * stride;
    for (int m = 0; m < width_; ++m) {
      const int holder = i + width_ - m;
      to[m] = holder < n_ ? from_[Idx(holder) * stride + Idx(m)] : zero;
    }
    to[width_] = from_[Idx(i) * stride + Idx(width_)];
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
  const std::size_t begin = Idx(width_) * (Idx(width_) + 1);
  const Rows top{from_.data(), values_.data() + begin, inversePivots_.data() + width_, split_ > 0 ? split_ : n_};
  const Rows none{nullptr, nullptr, nullptr, 0};
  if (split_ == 0) return Outcome(ForWidth<FactoriseRows>(width_, values, top, none, checked));
  // The first half from the top and the rows below the middle ones from the bottom, side by side.
  const Rows bottom{reversedFrom_.data(), reversed_.data() + begin, reversedInverse_.data() + width_,
                    n_ - split_ - width_};
  const int status = ForWidth<FactoriseRows>(width_, values, top, bottom, checked);
  if (status != 0) return Outcome(status);
  return Join(values, checked);
}

BandLdlt::Outcome BandLdlt::Join(const double* source, bool checked) {
  // The middle rows s = k..k+width-1 are eliminated last. Each is coupled to the top half's last
  // rows (columns t < k), to the bottom half's first rows (columns b >= k + width) and to the other
  // middle rows; what is left of their block once both halves are eliminated is factorised as a
  // small dense matrix. Each half's part is worked out as that half's own factorisation would
  // (its entries of L times the pivot, g, from the rows before, then L), into that half's storage.
  const int w = width_, k = split_, n = n_;
  const std::size_t stride = Idx(w) + 1;
  auto top = [&](int r, int c) -> double& { return values_[Idx(r + w) * stride + Idx(c - r + w)]; };
  auto topInverse = [&](int r) -> double& { return inversePivots_[Idx(r + w)]; };
  // The entry (i, j), j >= i, of the bottom half's factor: row n-1-i, column n-1-j of the reversed.
  auto bottom = [&](int i, int j) -> double& {
    return reversed_[Idx(n - 1 - i + w) * stride + Idx(i - j + w)];
  };
  auto bottomInverse = [&](int i) -> double& { return reversedInverse_[Idx(n - 1 - i + w)]; };
  auto entry = [&](int i, int j) { return source[from_[Idx(i) * stride + Idx(j - i + w)]]; };  // j <= i
  constexpr int kMost = kUnrolledWidth;
  std::vector<double> wide;
  double local[3 * kMost * kMost];
  double* block = local;
  if (w > kMost) {
    wide.assign(3 * Idx(w) * Idx(w), 0.0);
    block = wide.data();
  }
  // gTop(a, t - (k - w)) and gBottom(a, b - k - w) of middle row a, then the block itself.
  double* gTop = block;
  double* gBottom = block + Idx(w) * Idx(w);
  double* rest = block + 2 * Idx(w) * Idx(w);
  for (int a = 0; a < w; ++a) {
    const int s = k + a;
    double* gt = gTop + Idx(a) * Idx(w);
    for (int t = s - w; t < k; ++t) {
      double sum = entry(s, t);
      for (int u = s - w; u < t; ++u) sum -= gt[u - (k - w)] * top(t, u);
      gt[t - (k - w)] = sum;
    }
    for (int t = s - w; t < k; ++t) top(s, t) = gt[t - (k - w)] * topInverse(t);
    double* gb = gBottom + Idx(a) * Idx(w);
    for (int b = s + w; b >= k + w; --b) {
      double sum = entry(b, s);
      for (int u = s + w; u > b; --u) sum -= gb[u - k - w] * bottom(b, u);
      gb[b - k - w] = sum;
    }
    for (int b = s + w; b >= k + w; --b) bottom(s, b) = gb[b - k - w] * bottomInverse(b);
    // The reversed band's places of this row among the middle rows stay 0.
    for (int j = s + 1; j < k + w; ++j) bottom(s, j) = 0.0;
  }
  for (int a = 0; a < w; ++a) {
    for (int c = 0; c <= a; ++c) {
      double sum = entry(k + a, k + c);
      for (int t = k + a - w; t < k; ++t) sum -= gTop[Idx(a) * Idx(w) + Idx(t - (k - w))] * top(k + c, t);
      for (int b = k + c + w; b >= k + w; --b) sum -= gBottom[Idx(a) * Idx(w) + Idx(b - k - w)] * bottom(k + c, b);
      rest[Idx(a) * Idx(w) + Idx(c)] = sum;
    }
  }
  // The block's own LDL^T, its L and pivots into the top half's storage of the middle rows.
  for (int a = 0; a < w; ++a) {
    const int s = k + a;
    double* g = rest + Idx(a) * Idx(w);
    for (int c = 0; c < a; ++c) {
      for (int u = 0; u < c; ++u) g[c] -= g[u] * top(k + c, k + u);
    }
    double pivot = g[a];
    for (int c = 0; c < a; ++c) {
      const double l = g[c] * topInverse(k + c);
      pivot -= g[c] * l;
      top(s, k + c) = l;
    }
    if (pivot == 0.0) return Outcome::kZeroPivot;
    if (checked && !std::isfinite(pivot)) return Outcome::kPivotNotFinite;
    top(s, s) = pivot;
    topInverse(s) = 1.0 / pivot;
  }
  return Outcome::kDone;
}

void BandLdlt::SolveInPlace(double* x) {
  std::vector<std::uint32_t> at(Idx(n_ + width_), 0);
  for (int i = 0; i < n_; ++i) at[Slot(i)] = static_cast<std::uint32_t>(i);
  SolveRightSide(x, at.data());
  const double* solution = Solution();
  for (int i = 0; i < n_; ++i) x[i] = solution[Slot(i)];
}

namespace {

// The or'ed NotFiniteBit of count values, eight at a time in two sets of four ors, so that the
// loop takes several values an instruction where the processor can. The last values short of
// eight are taken with the values before them, as the last eight: a value taken twice changes
// nothing of an or.
typedef std::uint64_t FourBits __attribute__((vector_size(4 * sizeof(std::uint64_t))));

[[gnu::always_inline]] inline std::uint64_t NotFiniteBits(const double* values, std::size_t count) {
  constexpr std::size_t kApart = 8;
  if (count < kApart) {
    std::uint64_t any = 0;
    for (std::size_t i = 0; i < count; ++i) any |= NotFiniteBit(values[i]);
    return any;
  }
  // NotFiniteBit of four values at once.
  const FourBits magnitude = {kMagnitudeBits, kMagnitudeBits, kMagnitudeBits, kMagnitudeBits};
  const FourBits lowest = {kLowestExponentUnit, kLowestExponentUnit, kLowestExponentUnit, kLowestExponentUnit};
  FourBits low = {}, high = {};
  const auto eight = [&](const double* at) {
    FourBits a, b;
    std::memcpy(&a, at, sizeof a);
    std::memcpy(&b, at + 4, sizeof b);
    low |= (a & magnitude) + lowest;
    high |= (b & magnitude) + lowest;
  };
  std::size_t i = 0;
  for (; i + kApart <= count; i += kApart) eight(values + i);
  if (i < count) eight(values + count - kApart);
  const FourBits all = low | high;
  return all[0] | all[1] | all[2] | all[3];
}

std::uint64_t NotFiniteBitsPlain(const double* values, std::size_t count) { return NotFiniteBits(values, count); }
#if defined(AVX2_COPY)
AVX2_COPY std::uint64_t NotFiniteBitsAvx2(const double* values, std::size_t count) {
  return NotFiniteBits(values, count);
}
#endif

}  // namespace

bool AllFinite(const double* values, std::size_t count) {
#if defined(AVX2_COPY)
  if (TakesAvx2Kernels()) return (NotFiniteBitsAvx2(values, count) >> 63) == 0;
#endif
  return (NotFiniteBitsPlain(values, count) >> 63) == 0;
}

void BandLdlt::SolveRightSide(const double* rhs, const std::uint32_t* rhsAt) {
  // The zeros before row 0 of each half stand for the unknowns before it; the last solution may
  // have left products of zero there.
  std::fill(work_.begin(), work_.begin() + width_, 0.0);
  if (split_ > 0) {
    double* reversedPad = work_.data() + width_ + split_ + width_;
    std::fill(reversedPad, reversedPad + width_, 0.0);
  }
  const int w = width_;
  const std::size_t begin = Idx(w) * (Idx(w) + 1);
  const double* top = values_.data() + begin;
  const double* inverse = inversePivots_.data() + w;
  double* y = work_.data() + w;
  if (split_ == 0) {
    ForWidth<Substitute>(w, false, Span{top, y, 0, n_, inverse, n_, rhs, rhsAt}, Span{top, y, 0, 0, inverse, 0});
    solutionIsFinite_ =
        (ForWidth<Substitute>(w, true, Span{top, y, 0, n_, inverse, 0}, Span{top, y, 0, 0, inverse, 0}) >> 63) == 0;
    return;
  }
  // The top half and the middle rows at y, the rows below them turned round at z (Slot). The last
  // 'width' rows of each half stay as they are until the middle rows have taken them.
  const int k = split_, n = n_, middle = k + w, rows = n - k;
  const std::size_t stride = Idx(w) + 1;
  const double* bottom = reversed_.data() + begin;
  const double* bottomInverse = reversedInverse_.data() + w;
  double* z = y + middle + w;
  ForWidth<Substitute>(w, false, Span{top, y, 0, k, inverse, k - w, rhs, rhsAt},
                       Span{bottom, z, 0, n - middle, bottomInverse, n - middle - w, rhs,
                            rhsAt != nullptr ? rhsAt + middle + w : nullptr});
  for (int i = k; i < middle; ++i) y[i] = rhs[rhsAt[i]];
  // The middle rows take the bottom half's part, then their own and the top half's.
  for (int r = n - middle; r < rows; ++r) {
    z[r] = 0.0;
    ForwardRow<0>(bottom + Idx(r) * stride, z + r, w);
    y[n - 1 - r] += z[r];
  }
  ForWidth<Substitute>(w, false, Span{top, y, k, middle, inverse, 0}, Span{top, y, 0, 0, inverse, 0});
  for (int i = k - w; i < middle; ++i) y[i] *= inverse[i];
  for (int r = n - middle - w; r < n - middle; ++r) z[r] *= bottomInverse[r];
  // Back: the middle rows first, which then pass their values on to both halves.
  std::uint64_t any =
      ForWidth<Substitute>(w, true, Span{top, y, k, middle, inverse, 0}, Span{top, y, 0, 0, inverse, 0});
  for (int r = n - middle; r < rows; ++r) z[r] = y[n - 1 - r];
  for (int r = rows - 1; r >= n - middle; --r) BackRow<0>(bottom + Idx(r) * stride, z + r, w);
  any |= ForWidth<Substitute>(w, true, Span{top, y, 0, k, inverse, 0}, Span{bottom, z, 0, n - middle, bottomInverse, 0});
  solutionIsFinite_ = (any >> 63) == 0;
}

}  // namespace matrixlib
#undef NO_PAIRED_LOADS
#undef AVX2_COPY
