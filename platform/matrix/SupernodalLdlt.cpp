#include "platform/matrix/SupernodalLdlt.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <type_traits>
#include <utility>

#include "platform/matrix/Kernels.h"

// The build defines RUREVUV_MATRIX_AVX2 where the compiler can build a function for AVX2: the
// factorisations and the substitution are each written once, as a body inlined into a plain copy
// and an AVX2 one (see Kernels.h).
#if defined(RUREVUV_MATRIX_AVX2)
#define AVX2_COPY __attribute__((target("avx2")))
#endif

// The substitutions' loops run over a block's few columns or rows below: the compiler's vector
// copies of them, with the checks that choose between those copies and the scalar ones, cost more
// than they save. Its vectors are kept out of them; the four rows taken at a time stay as written.
#if defined(__GNUC__) && !defined(__clang__)
#define SCALAR_LOOPS __attribute__((optimize("no-tree-vectorize", "no-tree-slp-vectorize")))
#else
#define SCALAR_LOOPS
#endif

// The factorisations clear each block's panel by a loop of their own (see LoadBlock), which the
// compiler is kept from turning into a call.
#if defined(__GNUC__) && !defined(__clang__)
#define OWN_CLEARING __attribute__((optimize("no-tree-loop-distribute-patterns")))
#define SCALAR_LOOPS_OWN_CLEARING \
  __attribute__((optimize("no-tree-vectorize", "no-tree-slp-vectorize", "no-tree-loop-distribute-patterns")))
#else
#define OWN_CLEARING
#define SCALAR_LOOPS_OWN_CLEARING
#endif

namespace matrixlib {

namespace {

// Column blocks wider than this hold explicit zeros only when few of their entries are zeros.
constexpr long long kAlwaysJoinWidth = 4;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Four doubles taken as one; every operation works on each lane as it would on a lone double, so
// the lanes' results are those of the scalar loops they replace. The helpers below are always
// inlined, so the compiler's note that such values are passed differently with and without AVX
// concerns no call that is made.
#pragma GCC diagnostic ignored "-Wpsabi"
typedef double Lanes __attribute__((vector_size(4 * sizeof(double))));

[[gnu::always_inline]] inline Lanes Load(const double* from) {
  Lanes v;
  __builtin_memcpy(&v, from, sizeof v);
  return v;
}

[[gnu::always_inline]] inline Lanes Splat(double x) { return Lanes{x, x, x, x}; }

[[gnu::always_inline]] inline void Store(double* to, Lanes v) { __builtin_memcpy(to, &v, sizeof v); }

// The lanes of v from lane 'from' on and those of kept before it: a column's last few rows are
// taken with the rows before them, which keep what they hold.
typedef long long LaneIndexes __attribute__((vector_size(4 * sizeof(long long))));
[[gnu::always_inline]] inline Lanes FromLane(int from, Lanes v, Lanes kept) {
  const LaneIndexes lane{0, 1, 2, 3};
  return lane >= static_cast<long long>(from) ? v : kept;
}

// The column of a panel at 'at', taken as a pointer of its own: the compiler otherwise folds its
// offset into every entry's place, which costs an instruction an entry more than addressing the
// entry from the column.
[[gnu::always_inline]] inline double* Column(double* at) {
  asm("" : "+r"(at));
  return at;
}

// The rows from which a target column of a block of two to four columns takes them four at a time.
constexpr int kFourRowsFrom = 8;

// A block of at most four columns whose contributions reach a later block: each sum is formed and
// scattered in one loop, four rows at a time where the block reaches at least eight rows of the
// target (the blocks of long, thin networks reach fewer, and one row at a time serves them best).
struct NarrowBlock {
  const double* values;  // the block's panel
  std::size_t stride;    // its rows
  const double* pivots;
  const int* rows;
  int rowCount;
  // The place in the target block of each row from the first one the update reaches: row a's
  // is places[a - p1].
  const int* places;

  // The contributions to the target columns rows[p1] .. rows[p2 - 1] of the target block whose
  // panel is target (nrt rows).
  template <int Width>
  [[gnu::always_inline]] void Update(int p1, int p2, double* target, int nrt) const {
    // An update reaches at least one of the target's columns, and its rows end at the block's
    // (checked where assertions are on, as in the tests' build).
    assert(p1 < p2 && p2 <= rowCount);
    if (p1 >= p2 || p2 > rowCount) __builtin_unreachable();
    // The pivots four times over, read once for all the columns that take four rows at a time
    // (below), where there are any.
    Lanes d[Width];
    if (Width > 1 && rowCount - p1 >= kFourRowsFrom) {
      for (int k = 0; k < Width; ++k) d[k] = Splat(pivots[k]);
    }
    // Each target column reaches one row of the block fewer than the one before it, so the
    // columns reaching at least eight rows come first, and those after them take their rows one
    // at a time without asking again.
    int b = p1;
    for (; Width > 1 && b < p2 && rowCount - b >= kFourRowsFrom; ++b) {
      // Row b is column places[b - p1] of the target, whose columns are its first rows.
      double* column = Column(target + At(places[b - p1]) * At(nrt));
      int a = b;
      // The factors four times over, each lane's product that of the scalar c[k]: formed from
      // the entries as they are read, before the rows (when they were widened from the
      // scalars, the compiler built them again for every four rows).
      Lanes f[Width];
      for (int k = 0; k < Width; ++k) f[k] = Splat(values[At(k) * stride + At(b)]) * d[k];
      for (; a + 4 <= rowCount; a += 4) {
        const Lanes sums = SumsAt<Width>(a, f);
        const int* place = places + (a - p1);
        if (place[3] - place[0] == 3) {
          // Four rows that follow each other in the target too.
          double* to = column + place[0];
          Store(to, Load(to) - sums);
          continue;
        }
        // The sums are stored and each read by the subtraction that takes it (the compiler is
        // kept from seeing through the store), which costs fewer instructions than taking the
        // lanes out of the register.
        double sum[4];
        Store(sum, sums);
        asm("" : "+m"(sum));
        for (int lane = 0; lane < 4; ++lane) column[place[lane]] -= sum[lane];
      }
      if (a < rowCount) {
        // The last one to three rows: the sums of the block's last four rows, of which those
        // already taken are left out.
        const int last = rowCount - 4;
        const Lanes sum = SumsAt<Width>(last, f);
        const int* place = places + (last - p1);
        if (place[3] - place[0] == 3) {
          // As four rows that follow each other above, those already taken keeping what they hold.
          double* to = column + place[0];
          const Lanes kept = Load(to);
          Store(to, FromLane(a - last, kept - sum, kept));
        } else {
          for (int lane = a - last; lane < 4; ++lane) column[place[lane]] -= sum[lane];
        }
      }
    }
    for (; b < p2; ++b) RowsFrom<Width>(b, b, p1, Column(target + At(places[b - p1]) * At(nrt)));
  }

  // The sums of rows from .. from + 3 for the target column whose factors are f.
  template <int Width>
  [[gnu::always_inline]] Lanes SumsAt(int from, const Lanes* f) const {
    Lanes sum = Load(values + from) * f[0];
    for (int k = 1; k < Width; ++k) sum += Load(values + At(k) * stride + At(from)) * f[k];
    return sum;
  }

  // Target column b's rows from a on, one at a time, into column.
  template <int Width>
  [[gnu::always_inline]] void RowsFrom(int a, int b, int p1, double* column) const {
    double c[Width];
    for (int k = 0; k < Width; ++k) c[k] = values[At(k) * stride + At(b)] * pivots[k];
    for (; a < rowCount; ++a) {
      double sum = values[At(a)] * c[0];
      for (int k = 1; k < Width; ++k) sum += values[At(k) * stride + At(a)] * c[k];
      column[places[a - p1]] -= sum;
    }
  }
};

// The columns of a block once the earlier blocks' contributions are in (wt columns of nrt rows
// each in the panel xt, their pivots into pivots): each column takes the products of the columns
// before it, is divided by its pivot below the diagonal, and leaves its pivot. False at a zero
// pivot.
// Width: the block's width known to the compiler (0: wt), so that the loops over its columns
// unroll.
// Column c of the panel xt (nrt rows a column) from the columns first .. c - 1 on its rows
// c .. end - 1, then its pivot, and its rows below the diagonal up to end divided by it. False at
// a zero pivot.
// FourRows: the rows four at a time, the last few among the column's last four (columns of many
// rows; the loops of a block of rows known to the compiler are written out in full without it).
template <bool FourRows = false>
[[gnu::always_inline]] inline bool ColumnFrom(double* xt, int nrt, double* pivots, int first, int c, int end) {
  double* xc = xt + At(c) * At(nrt);
  for (int k = first; k < c; ++k) {
    const double* xk = xt + At(k) * At(nrt);
    const double factor = xk[c] * pivots[k];
    if (factor == 0.0) continue;
    int a = c;
    if constexpr (FourRows) {
      const Lanes f = Splat(factor);
      for (; a + 4 <= end; a += 4) Store(xc + a, Load(xc + a) - Load(xk + a) * f);
      // At most three rows left: the column's last four rows, of which those already taken (or
      // above the diagonal) are stored as they were (a column of these reaches at least four rows).
      if (a < end) {
        const int last = end - 4;
        const Lanes kept = Load(xc + last);
        Store(xc + last, FromLane(a - last, kept - Load(xk + last) * f, kept));
      }
    } else {
      for (; a < end; ++a) xc[a] -= xk[a] * factor;
    }
  }
  const double pivot = xc[c];
  if (pivot == 0.0) return false;
  pivots[c] = pivot;
  int a = c + 1;
  if constexpr (FourRows) {
    const Lanes d = Splat(pivot);
    for (; a + 4 <= end; a += 4) Store(xc + a, Load(xc + a) / d);
    if (a < end) {
      const int last = end - 4;
      const Lanes kept = Load(xc + last);
      Store(xc + last, FromLane(a - last, kept / d, kept));
    }
  } else {
    for (; a < end; ++a) xc[a] /= pivot;
  }
  return true;
}

template <int Width = 0, bool FourRows = false>
[[gnu::always_inline]] inline bool FactoriseColumns(double* xt, int runtimeWidth, int nrt, double* pivots) {
  const int wt = Width > 0 ? Width : runtimeWidth;
  for (int c = 0; c < wt; ++c) {
    if (!ColumnFrom<FourRows>(xt, nrt, pivots, 0, c, nrt)) return false;
  }
  return true;
}

// The columns of a wide block as FactoriseColumns takes them, every entry with the same operations
// in the same order, four columns at a time: the four columns' rows, four at a time, are held
// while they take the earlier columns' products (each column leaving out those whose factor for it
// is 0); then the four columns' own rows (the triangle at their diagonal) take each other's
// products column by column and leave the four pivots, and the rows below, still held, are divided
// by the pivots and take each other's products in turn. The entries above the diagonal are left
// as they were. The columns left over one at a time. factors: room for 16 values for each column
// of the block, dense: one for each.
[[gnu::always_inline]] inline bool FactoriseWideColumns(double* xt, int wt, int nrt, double* pivots, double* factors,
                                                        unsigned char* dense) {
  const auto column = [&](int c) { return xt + At(c) * At(nrt); };
  const auto columnFrom = [&](int first, int c, int end) { return ColumnFrom<true>(xt, nrt, pivots, first, c, end); };
  int c0 = 0;
  for (; c0 + 4 <= wt; c0 += 4) {
    // The factors of the columns k before the four for each of them, four times over (for a
    // product of four rows), and whether all four are other than 0.
    for (int k = 0; k < c0; ++k) {
      // The four products at once, each lane's that of the scalars.
      const Lanes four = Load(column(k) + c0) * Splat(pivots[k]);
      bool all = true;
      for (int q = 0; q < 4; ++q) {
        const double factor = four[q];
        all = all && factor != 0.0;
        Store(factors + 16 * At(k) + 4 * At(q), Splat(factor));
      }
      dense[k] = all ? 1 : 0;
    }
    double* const x[4] = {column(c0), column(c0 + 1), column(c0 + 2), column(c0 + 3)};
    // Rows a .. a + 3 of the four columns with the products of the columns before them.
    const auto fromEarlier = [&](int a, Lanes& v0, Lanes& v1, Lanes& v2, Lanes& v3) {
      v0 = Load(x[0] + a);
      v1 = Load(x[1] + a);
      v2 = Load(x[2] + a);
      v3 = Load(x[3] + a);
      // Two of the earlier columns a turn.
#pragma GCC unroll 2
      for (int k = 0; k < c0; ++k) {
        const Lanes l = Load(column(k) + a);
        const double* f = factors + 16 * At(k);
        if (dense[k]) {
          v0 -= l * Load(f);
          v1 -= l * Load(f + 4);
          v2 -= l * Load(f + 8);
          v3 -= l * Load(f + 12);
        } else {
          if (f[0] != 0.0) v0 -= l * Load(f);
          if (f[4] != 0.0) v1 -= l * Load(f + 4);
          if (f[8] != 0.0) v2 -= l * Load(f + 8);
          if (f[12] != 0.0) v3 -= l * Load(f + 12);
        }
      }
    };
    {
      Lanes v[4];
      fromEarlier(c0, v[0], v[1], v[2], v[3]);
      for (int q = 0; q < 4; ++q) {
        for (int lane = q; lane < 4; ++lane) x[q][c0 + lane] = v[q][lane];
      }
    }
    for (int c = c0; c < c0 + 4; ++c) {
      if (!columnFrom(c0, c, c0 + 4)) return false;
    }
    // The factors of the four for each other.
    double own[4][4];
    for (int j = 0; j < 3; ++j) {
      for (int q = j + 1; q < 4; ++q) own[j][q] = x[j][c0 + q] * pivots[c0 + j];
    }
    // The four pivots, four times over, read once: the stores below are not known to the
    // compiler to leave them as they are.
    Lanes d[4];
    for (int q = 0; q < 4; ++q) d[q] = Splat(pivots[c0 + q]);
    // Rows a .. a + 3 of the four columns below their diagonal, worked out in full.
    const auto below = [&](int a, Lanes& v0, Lanes& v1, Lanes& v2, Lanes& v3) {
      fromEarlier(a, v0, v1, v2, v3);
      v0 /= d[0];
      if (own[0][1] != 0.0) v1 -= v0 * Splat(own[0][1]);
      v1 /= d[1];
      if (own[0][2] != 0.0) v2 -= v0 * Splat(own[0][2]);
      if (own[1][2] != 0.0) v2 -= v1 * Splat(own[1][2]);
      v2 /= d[2];
      if (own[0][3] != 0.0) v3 -= v0 * Splat(own[0][3]);
      if (own[1][3] != 0.0) v3 -= v1 * Splat(own[1][3]);
      if (own[2][3] != 0.0) v3 -= v2 * Splat(own[2][3]);
      v3 /= d[3];
    };
    int a = c0 + 4;
    for (; a + 4 <= nrt; a += 4) {
      Lanes v0, v1, v2, v3;
      below(a, v0, v1, v2, v3);
      Store(x[0] + a, v0);
      Store(x[1] + a, v1);
      Store(x[2] + a, v2);
      Store(x[3] + a, v3);
    }
    if (a < nrt) {
      // The last one to three rows: the four columns' last four rows worked out in full, of which
      // those already taken keep what they hold.
      const int last = nrt - 4;
      Lanes v0, v1, v2, v3;
      below(last, v0, v1, v2, v3);
      Store(x[0] + last, FromLane(a - last, v0, Load(x[0] + last)));
      Store(x[1] + last, FromLane(a - last, v1, Load(x[1] + last)));
      Store(x[2] + last, FromLane(a - last, v2, Load(x[2] + last)));
      Store(x[3] + last, FromLane(a - last, v3, Load(x[3] + last)));
    }
  }
  for (int c = c0; c < wt; ++c) {
    if (!columnFrom(0, c, nrt)) return false;
  }
  return true;
}

// Blocks of fewer rows than this have their columns factorised by scalar loops (SCALAR_LOOPS).
constexpr int kShortBlockRows = 14;

// The columns of a block of Width columns and Rows rows, both known to the compiler, so that its
// loops are written out in full: the same operations in the same order as FactoriseColumns's.
// Each column is its own call of ColumnFrom with its place known too, so that the loops over the
// columns before it and over its rows are written out without a test of where they end.
template <int Width, int Rows>
[[gnu::always_inline]] inline bool FixedColumnsOf(double* xt, double* pivots) {
  return [&]<int... C>(std::integer_sequence<int, C...>) {
    return (ColumnFrom(xt, Rows, pivots, 0, C, Rows) && ...);
  }(std::make_integer_sequence<int, Width>{});
}
template <int Width, int Rows>
SCALAR_LOOPS bool FactoriseFixedColumns(double* xt, double* pivots) {
  return FixedColumnsOf<Width, Rows>(xt, pivots);
}
// A table by width, 1 to 4: what make gives for each width (as std::integral_constant).
template <class Make>
constexpr auto ByWidths(Make make) {
  return std::array{make(std::integral_constant<int, 1>{}), make(std::integral_constant<int, 2>{}),
                    make(std::integral_constant<int, 3>{}), make(std::integral_constant<int, 4>{})};
}
using FixedColumns = bool (*)(double*, double*);
template <int Width, int... Rows>
constexpr std::array<FixedColumns, sizeof...(Rows)> FixedColumnsByRows(std::integer_sequence<int, Rows...>) {
  return {FactoriseFixedColumns<Width, Rows>...};
}
// By width (1 to 4) and rows (below kShortBlockRows); a block has at least as many rows as columns.
constexpr std::array<std::array<FixedColumns, kShortBlockRows>, 4> kFixedColumns =
    ByWidths([](auto w) { return FixedColumnsByRows<w()>(std::make_integer_sequence<int, kShortBlockRows>{}); });

// Wider short blocks are written out where they have no rows below their columns (the last
// block of a network, whose columns are all coupled), by width.
constexpr std::array<FixedColumns, kShortBlockRows> kFixedSquareColumns = {
    nullptr, nullptr, nullptr, nullptr, nullptr, FactoriseFixedColumns<5, 5>, FactoriseFixedColumns<6, 6>,
    FactoriseFixedColumns<7, 7>, FactoriseFixedColumns<8, 8>, FactoriseFixedColumns<9, 9>};

// The loops written out for the columns of a block of wt columns and nrt rows, or null where the
// general loops serve it.
FixedColumns FixedColumnsFor(int wt, int nrt) {
  if (nrt >= kShortBlockRows) return nullptr;
  if (wt >= 1 && wt <= 4 && nrt >= wt) return kFixedColumns[At(wt - 1)][At(nrt)];
  if (wt > 4 && wt == nrt) return kFixedSquareColumns[At(wt)];
  return nullptr;
}

// Updates from a block of one column that reach fewer rows than this from their first target
// column, and from a block of two to four columns that reach fewer than kFourRowsFrom, take their
// rows one at a time (see NarrowBlock::Update), by loops written out for their size.
constexpr int kShortUpdateRows = 12;

// An update of a block of Width columns, from row p1 of its panel (l, its columns stride apart,
// its pivots d) to Columns target columns over Rows rows from p1 (of which row a's place in the
// target is places[a]), all three known to the compiler: the same operations in the same order as
// NarrowBlock::RowsFrom, each entry once. The block's panel and the target's are apart.
template <int Width, int Rows, int Columns>
[[gnu::always_inline]] inline void NarrowUpdateOf(const double* __restrict l, std::size_t stride,
                                                  const double* __restrict d, const int* __restrict places,
                                                  double* __restrict target, std::size_t nrt) {
  // Written out in full: the compiler otherwise keeps the loop over the columns and tests at
  // every row where the column's rows end.
#pragma GCC unroll 8
  for (int b = 0; b < Columns; ++b) {
    double* column = target + At(places[b]) * nrt;
    double c[Width];
    for (int k = 0; k < Width; ++k) c[k] = l[At(k) * stride + At(b)] * d[k];
#pragma GCC unroll 8
    for (int a = b; a < Rows; ++a) {
      double sum = l[At(a)] * c[0];
      for (int k = 1; k < Width; ++k) sum += l[At(k) * stride + At(a)] * c[k];
      column[places[a]] -= sum;
    }
  }
}
template <int Width, int Rows, int Columns>
SCALAR_LOOPS void FixedNarrowUpdate(const double* __restrict l, std::size_t stride, const double* __restrict d,
                                    const int* __restrict places, double* __restrict target, std::size_t nrt) {
  NarrowUpdateOf<Width, Rows, Columns>(l, stride, d, places, target, nrt);
}
// The same built for AVX2, whose three-operand instructions save the copies of values the plain
// build needs.
#if defined(AVX2_COPY)
template <int Width, int Rows, int Columns>
AVX2_COPY SCALAR_LOOPS void FixedNarrowUpdateAvx2(const double* __restrict l, std::size_t stride,
                                                  const double* __restrict d, const int* __restrict places,
                                                  double* __restrict target, std::size_t nrt) {
  NarrowUpdateOf<Width, Rows, Columns>(l, stride, d, places, target, nrt);
}
#endif
using FixedUpdate = void (*)(const double*, std::size_t, const double*, const int*, double*, std::size_t);
template <int Width, int Rows, int Columns, bool Avx2>
constexpr FixedUpdate FixedUpdateOf() {
  if constexpr (Columns >= 1 && Columns <= Rows) {
#if defined(AVX2_COPY)
    if constexpr (Avx2) return FixedNarrowUpdateAvx2<Width, Rows, Columns>;
#endif
    return FixedNarrowUpdate<Width, Rows, Columns>;
  }
  return nullptr;
}
template <int Width, int Rows, bool Avx2, int... Columns>
constexpr std::array<FixedUpdate, kShortUpdateRows> FixedUpdatesByColumns(std::integer_sequence<int, Columns...>) {
  return {FixedUpdateOf<Width, Rows, Columns, Avx2>()...};
}
template <int Width, bool Avx2, int... Rows>
constexpr std::array<std::array<FixedUpdate, kShortUpdateRows>, kShortUpdateRows> FixedUpdatesByRows(
    std::integer_sequence<int, Rows...>) {
  return {FixedUpdatesByColumns<Width, Rows, Avx2>(std::make_integer_sequence<int, kShortUpdateRows>{})...};
}
// By width (1 to 4), rows from the first target column and target columns (both below
// kShortUpdateRows), the plain copies, then those for AVX2.
using UpdatesByWidth = std::array<std::array<std::array<FixedUpdate, kShortUpdateRows>, kShortUpdateRows>, 4>;
template <bool Avx2>
constexpr UpdatesByWidth FixedUpdatesByWidth() {
  return ByWidths(
      [](auto w) { return FixedUpdatesByRows<w(), Avx2>(std::make_integer_sequence<int, kShortUpdateRows>{}); });
}
constexpr std::array<UpdatesByWidth, 2> kFixedUpdates = {FixedUpdatesByWidth<false>(), FixedUpdatesByWidth<true>()};

// The loops written out for an update of a block of ws columns to 'columns' target columns over
// 'rows' rows from the first (built for AVX2 where avx2 is 1), or null where the general loops
// serve it.
FixedUpdate FixedUpdateFor(int ws, int rows, int columns, int avx2) {
  if (ws < 1 || ws > 4 || rows >= (ws == 1 ? kShortUpdateRows : kFourRowsFrom) || columns < 1 || columns > rows) {
    return nullptr;
  }
  return kFixedUpdates[At(avx2)][At(ws - 1)][At(rows)][At(columns)];
}

[[gnu::noinline]] SCALAR_LOOPS bool FactoriseShortColumns(double* xt, int wt, int nrt, double* pivots) {
  if (const FixedColumns fixed = FixedColumnsFor(wt, nrt)) return fixed(xt, pivots);
  return FactoriseColumns(xt, wt, nrt, pivots);
}

// A block's own columns, the rows below included, once the earlier blocks' contributions are in,
// as Factorise takes them, for a block without loops written out for its size (FixedColumnsFor).
// A call of its own, which keeps its loops out of the replay's.
[[gnu::noinline]] SCALAR_LOOPS bool FactoriseBlockColumns(double* xt, int wt, int nrt, double* pivots) {
  if (nrt < kShortBlockRows) return FactoriseShortColumns(xt, wt, nrt, pivots);
  switch (wt) {
    case 1: return FactoriseColumns<1>(xt, wt, nrt, pivots);
    case 2: return FactoriseColumns<2>(xt, wt, nrt, pivots);
    case 3: return FactoriseColumns<3>(xt, wt, nrt, pivots);
    case 4: return FactoriseColumns<4>(xt, wt, nrt, pivots);
    default: return FactoriseColumns(xt, wt, nrt, pivots);
  }
}

// The elimination tree of the ordered pattern into 'parent' (-1 at a root): rowsOf(k, visit)
// visits the places i of the entries of column k of the upper triangle (any order, the diagonal
// and the entries below it allowed); path compression through 'ancestor'.
template <class Rows>
void EliminationTree(int n, Rows rowsOf, std::vector<int>& parent) {
  parent.assign(At(n), -1);
  std::vector<int> ancestor(At(n), -1);
  for (int k = 0; k < n; ++k) {
    rowsOf(k, [&](int i) {
      while (i != -1 && i < k) {
        const int next = ancestor[At(i)];
        ancestor[At(i)] = k;
        if (next == -1) {
          parent[At(i)] = k;
          break;
        }
        i = next;
      }
    });
  }
}

// The number of rows of every column of the factor below its diagonal into 'count': row k reaches
// the columns on the tree paths from its entries up to k.
template <class Rows>
void ColumnCounts(int n, Rows rowsOf, const std::vector<int>& parent, std::vector<int>& count) {
  count.assign(At(n), 0);
  std::vector<int> mark(At(n), -1);
  for (int k = 0; k < n; ++k) {
    mark[At(k)] = k;
    rowsOf(k, [&](int row) {
      // Every entry of row k lies on a tree path that ends at k, so the walk stops there.
      for (int i = row; i < k && mark[At(i)] != k; i = parent[At(i)]) {
        mark[At(i)] = k;
        ++count[At(i)];
      }
    });
  }
}

// The column blocks, their first columns then n into 'first'. A column whose parent is the next
// column shares that column's rows below it, so the two fit one block; where it has fewer rows, the
// block holds explicit zeros, which the factorisation keeps exactly zero.
void ColumnBlocks(int n, const std::vector<int>& parent, const std::vector<int>& count, std::vector<int>& first) {
  first.clear();
  long long blockNonzeros = 0;
  long long blockWidth = 0;
  for (int j = 0; j < n; ++j) {
    bool joins = false;
    if (j > 0 && parent[At(j) - 1] == j) {
      const long long w = blockWidth + 1;
      const long long stored = w * (w + 1) / 2 + w * count[At(j)];
      const long long nonzeros = blockNonzeros + 1 + count[At(j)];
      const double zeros = static_cast<double>(stored - nonzeros) / static_cast<double>(stored);
      joins = w <= kAlwaysJoinWidth || (w <= 48 && zeros < 0.1) || zeros < 0.05;
    }
    if (joins) {
      ++blockWidth;
      blockNonzeros += 1 + count[At(j)];
    } else {
      first.push_back(j);
      blockWidth = 1;
      blockNonzeros = 1 + count[At(j)];
    }
  }
  first.push_back(n);
}

// The work of a factorisation of a block of 'width' columns and 'rows' rows (its own columns
// included): the square of each column's entries below the diagonal.
void AddBlockOperations(int width, int rows, double& operations) {
  for (int c = 0; c < width; ++c) {
    const double below = static_cast<double>(rows - c - 1);
    operations += below * below;
  }
}

// Whether a factor of 'stored' values has its updates replayed.
bool ReplaysFor(std::size_t stored, std::size_t replayUpTo) {
  // The lists' places are 32 bits wide.
  return stored <= replayUpTo && stored < (std::size_t{1} << 31);
}

}  // namespace

SupernodalLdlt::Cost SupernodalLdlt::CostInOrder(int n, const int* outer, const int* inner, const int* sequence,
                                                 const int* position, std::size_t replayUpTo) {
  const auto rowsOf = [&](int k, auto visit) {
    const int u = sequence[k];
    for (int q = outer[u]; q < outer[u + 1]; ++q) visit(position[inner[q]]);
  };
  Cost cost;
  std::vector<int>& parent = cost.parent;
  std::vector<int>& count = cost.count;
  std::vector<int> first;
  EliminationTree(n, rowsOf, parent);
  ColumnCounts(n, rowsOf, parent, count);
  ColumnBlocks(n, parent, count, first);
  for (std::size_t s = 0; s + 1 < first.size(); ++s) {
    const int width = first[s + 1] - first[s];
    const int rows = width + count[At(first[s + 1] - 1)];
    AddBlockOperations(width, rows, cost.operations);
    cost.stored += At(rows) * At(width);
  }
  cost.replays = n > 0 && ReplaysFor(cost.stored, replayUpTo);
  return cost;
}

void SupernodalLdlt::Analyse(int n, const int* outer, const int* inner, std::size_t replayUpTo) {
  const auto rowsOf = [&](int k, auto visit) {
    for (int q = outer[k]; q < outer[k + 1]; ++q) visit(inner[q]);
  };
  std::vector<int> parent, count;
  EliminationTree(n, rowsOf, parent);
  ColumnCounts(n, rowsOf, parent, count);
  AnalyseFrom(n, outer, inner, parent, count, replayUpTo);
}

void SupernodalLdlt::Analyse(int n, const int* outer, const int* inner, Cost&& cost, std::size_t replayUpTo) {
  const std::vector<int> parent = std::move(cost.parent), count = std::move(cost.count);
  AnalyseFrom(n, outer, inner, parent, count, replayUpTo);
}

void SupernodalLdlt::AnalyseFrom(int n, const int* outer, const int* inner, const std::vector<int>& parent,
                                 const std::vector<int>& count, std::size_t replayUpTo) {
  n_ = n;
  // The rows of every column of the factor below its diagonal, in increasing order.
  std::vector<int> mark(At(n), -1), columnStart(At(n) + 1, 0), fill, columnRows;
  for (int j = 0; j < n; ++j) columnStart[At(j) + 1] = columnStart[At(j)] + count[At(j)];
  columnRows.assign(At(columnStart[At(n)]), 0);
  fill.assign(columnStart.begin(), columnStart.end() - 1);
  for (int k = 0; k < n; ++k) {
    mark[At(k)] = k;
    for (int q = outer[k]; q < outer[k + 1]; ++q) {
      for (int i = inner[q]; i < k && mark[At(i)] != k; i = parent[At(i)]) {
        mark[At(i)] = k;
        columnRows[At(fill[At(i)]++)] = k;
      }
    }
  }
  ColumnBlocks(n, parent, count, first_);
  const std::size_t blocks = first_.size() - 1;
  blockOf_.assign(At(n), 0);
  rowStart_.assign(blocks + 1, 0);
  valueStart_.assign(blocks + 1, 0);
  rows_.clear();
  for (std::size_t s = 0; s < blocks; ++s) {
    const int begin = first_[s], end = first_[s + 1];
    rowStart_[s] = static_cast<int>(rows_.size());
    for (int j = begin; j < end; ++j) {
      blockOf_[At(j)] = static_cast<int>(s);
      rows_.push_back(j);
    }
    const int last = end - 1;
    rows_.insert(rows_.end(), columnRows.begin() + columnStart[At(last)], columnRows.begin() + columnStart[At(last) + 1]);
    const std::size_t blockRows = rows_.size() - At(rowStart_[s]);
    valueStart_[s + 1] = valueStart_[s] + blockRows * At(end - begin);
  }
  rowStart_[blocks] = static_cast<int>(rows_.size());
  values_.clear();
  values_.resize(valueStart_[blocks]);
  pivots_.assign(At(n), 0.0);
  sums_.assign(4 * At(n), 0.0);
  ScheduleUpdates();
  reachingColumns_.assign(At(n), 0);
  int widest = 0, longest = 0;
  for (std::size_t s = 0; s < blocks; ++s) {
    widest = std::max(widest, first_[s + 1] - first_[s]);
    longest = std::max(longest, rowStart_[s + 1] - rowStart_[s]);
  }
  wideFactors_.assign(16 * At(widest), 0.0);
  gathered_.assign(At(longest), 0.0);
  wideDense_.assign(At(n), 0);
  WriteReplay(replayUpTo);
  ChooseTurns();
}

void SupernodalLdlt::ScheduleUpdates() {
  // Each block, once factorised, waits on the chain of the block that holds its next row below
  // it; a block's turn takes the blocks on its chain, each for its rows among the block's columns,
  // and puts each on the chain of its next row after those. The chains follow from the structure
  // alone, so their walk is done here once, in the order Factorise takes the updates.
  const int blocks = static_cast<int>(first_.size()) - 1;
  std::vector<int> waiting(At(blocks), -1), nextRow(At(blocks), 0), relativePlace(At(n_), 0);
  auto wait = [&](int s, int row) {
    const std::size_t to = At(blockOf_[At(row)]);
    waiting[At(s)] = waiting[to];
    waiting[to] = s;
  };
  updates_.clear();
  places_.clear();
  updateStart_.assign(At(blocks) + 1, 0);
  for (int t = 0; t < blocks; ++t) {
    updateStart_[At(t)] = updates_.size();
    const int ft = first_[At(t)];
    const int wt = first_[At(t) + 1] - ft;
    const int nrt = rowStart_[At(t) + 1] - rowStart_[At(t)];
    for (int p = 0; p < nrt; ++p) relativePlace[At(rows_[At(rowStart_[At(t)] + p)])] = p;
    int s = waiting[At(t)];
    while (s != -1) {
      const int nextWaiting = waiting[At(s)];
      const int* rs = rows_.data() + rowStart_[At(s)];
      const int nrs = rowStart_[At(s) + 1] - rowStart_[At(s)];
      const int p1 = nextRow[At(s)];
      int p2 = p1;
      while (p2 < nrs && rs[p2] < ft + wt) ++p2;
      const int ws = first_[At(s) + 1] - first_[At(s)];
      updates_.push_back({s, p1, p2, first_[At(s)], ws, nrs, rowStart_[At(s)], valueStart_[At(s)], places_.size(),
                          FixedUpdateFor(ws, nrs - p1, p2 - p1, 0), FixedUpdateFor(ws, nrs - p1, p2 - p1, 1)});
      for (int a = p1; a < nrs; ++a) places_.push_back(relativePlace[At(rs[a])]);
      nextRow[At(s)] = p2;
      if (p2 < nrs) wait(s, rs[p2]);
      s = nextWaiting;
    }
    if (nrt > wt) {
      nextRow[At(t)] = wt;
      wait(t, rows_[At(rowStart_[At(t)] + wt)]);
    }
  }
  updateStart_[At(blocks)] = updates_.size();
}

std::size_t SupernodalLdlt::Place(int row, int col) const {
  const std::size_t s = At(blockOf_[At(col)]);
  const int* begin = rows_.data() + rowStart_[s];
  const int* end = rows_.data() + rowStart_[s + 1];
  const auto at = static_cast<std::size_t>(std::lower_bound(begin, end, row) - begin);
  return valueStart_[s] + At(col - first_[s]) * static_cast<std::size_t>(end - begin) + at;
}

double SupernodalLdlt::Operations() const {
  double operations = 0.0;
  for (std::size_t s = 0; s + 1 < first_.size(); ++s) {
    AddBlockOperations(first_[s + 1] - first_[s], rowStart_[s + 1] - rowStart_[s], operations);
  }
  return operations;
}

void SupernodalLdlt::ClearValues() { std::fill(values_.begin(), values_.end(), 0.0); }

void SupernodalLdlt::ReadFrom(const std::vector<std::size_t>& places) {
  const int blocks = static_cast<int>(first_.size()) - 1;
  readPlace_.clear();
  loadsAtOnce_ = Replays() || values_.size() <= kLoadedAtOnce;
  if (loadsAtOnce_) {
    readPlace_.assign(places.begin(), places.end());
    loadAt_.clear();
    loadFrom_.clear();
    loadStart_.assign(At(blocks) + 1, 0);
    return;
  }
  loadStart_.assign(At(blocks) + 1, 0);
  std::vector<std::uint32_t> blockOfPlace(places.size());
  // The block of a place: the first block whose panel reaches into the place's run of values
  // (runs of 64), then the blocks after it.
  constexpr int kRunShift = 6;
  const std::size_t runs = (values_.size() >> kRunShift) + 1;
  std::vector<std::uint32_t> firstOfRun(runs, 0);
  for (std::size_t t = At(blocks); t-- > 0;) {
    for (std::size_t r = valueStart_[t] >> kRunShift; r <= ((valueStart_[t + 1] - 1) >> kRunShift) && r < runs; ++r) {
      firstOfRun[r] = static_cast<std::uint32_t>(t);
    }
  }
  for (std::size_t k = 0; k < places.size(); ++k) {
    std::size_t t = firstOfRun[places[k] >> kRunShift];
    while (valueStart_[t + 1] <= places[k]) ++t;
    blockOfPlace[k] = static_cast<std::uint32_t>(t);
    ++loadStart_[t + 1];
  }
  for (std::size_t t = 1; t < loadStart_.size(); ++t) loadStart_[t] += loadStart_[t - 1];
  loadAt_.assign(places.size(), 0);
  loadFrom_.assign(places.size(), 0);
  std::vector<std::size_t> next(loadStart_.begin(), loadStart_.end() - 1);
  for (std::size_t k = 0; k < places.size(); ++k) {
    const std::size_t t = blockOfPlace[k];
    const std::size_t q = next[t]++;
    loadAt_[q] = static_cast<std::uint32_t>(places[k] - valueStart_[t]);
    loadFrom_[q] = static_cast<std::uint32_t>(k);
  }
}

// Written into the factorisations (and their processor's copies), so that a panel of a few
// hundred values is cleared by that processor's widest stores; the loop stays a loop, not a call
// to the string functions, which would cost more than the clearing.
[[gnu::always_inline]] inline void SupernodalLdlt::LoadBlock(int t, double* xt, const double* source) const {
  const std::size_t size = valueStart_[At(t) + 1] - valueStart_[At(t)];
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    Store(xt + i, Lanes{});
    Store(xt + i + 4, Lanes{});
    Store(xt + i + 8, Lanes{});
    Store(xt + i + 12, Lanes{});
  }
  for (; i + 4 <= size; i += 4) Store(xt + i, Lanes{});
  for (; i < size; ++i) xt[i] = 0.0;
  const std::uint32_t* at = loadAt_.data();
  const std::uint32_t* from = loadFrom_.data();
  for (std::size_t q = loadStart_[At(t)]; q < loadStart_[At(t) + 1]; ++q) xt[at[q]] = source[from[q]];
}

// A small factor is cleared and takes its values at once: a turn of its own for each of its few
// blocks would cost more.
[[gnu::always_inline]] inline void SupernodalLdlt::LoadAll(const double* source) {
  double* const values = values_.data();
  const std::size_t size = values_.size();
  const auto clearSixteen = [&](std::size_t at) {
    Store(values + at, Lanes{});
    Store(values + at + 4, Lanes{});
    Store(values + at + 8, Lanes{});
    Store(values + at + 12, Lanes{});
  };
  if (size >= 16) {
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16) clearSixteen(i);
    // The last values short of sixteen with those before them: a value cleared twice stays 0.
    if (i < size) clearSixteen(size - 16);
  } else {
    for (std::size_t i = 0; i < size; ++i) values[i] = 0.0;
  }
  Scatter(source, readPlace_.data(), values, readPlace_.size());
}

// The contributions of an earlier block to the target block whose panel is xt (nrt rows), for an
// update without loops written out for its size (see BlockUpdate::fixed).
[[gnu::always_inline]] inline void SupernodalLdlt::UpdateBy(const BlockUpdate* update, double* xt, int nrt) {
  double* const values = values_.data();
  const double* const allPivots = pivots_.data();
  const int* const allRows = rows_.data();
  const int* const allPlaces = places_.data();
  const int* rs = allRows + update->rowStart;
  const int nrs = update->rowCount;
  const int ws = update->width;
  const double* ls = values + update->valueStart;
  const double* ds = allPivots + update->first;
  const auto stride = At(nrs);
  const int p1 = update->p1;
  const int p2 = update->p2;
  // The place in this block of the rows from p1 on: row a's is places[a - p1].
  const int* const places = allPlaces + update->placeStart;
  if (ws <= 4) {
    const NarrowBlock block{ls, stride, ds, rs, nrs, places};
    // The narrowest blocks, the most of a network's updates, are asked for first.
    if (ws == 1) {
      block.Update<1>(p1, p2, xt, nrt);
    } else if (ws == 2) {
      block.Update<2>(p1, p2, xt, nrt);
    } else if (ws == 3) {
      block.Update<3>(p1, p2, xt, nrt);
    } else {
      block.Update<4>(p1, p2, xt, nrt);
    }
  } else {
    // As a narrow block's (see NarrowBlock::Update).
    assert(p1 < p2 && p2 <= nrs);
    if (p1 >= p2 || p2 > nrs) __builtin_unreachable();
    // Wide blocks: the sums of four target columns at a time, four rows at a time, over the
    // rows from the first of them (the few sums above a column's diagonal are not used),
    // each added up over the block's columns in their order and scattered; the columns left
    // over one at a time, leaving out the block's columns that do not reach them.
    // The four columns' factors for each of the block's columns, each four times over
    // (factors[16 k + 4 q + lane]), so that the products take them as they are stored.
    double* const fourFactors = wideFactors_.data();
    double* factors = sums_.data();
    std::size_t* columns = reachingColumns_.data();
    int b = p1;
    for (; b + 4 <= p2; b += 4) {
      const int length = nrs - b;
      for (int k = 0; k < ws; ++k) {
        // The four products at once, each lane's that of the scalars.
        const Lanes four = Load(ls + At(k) * stride + At(b)) * Splat(ds[k]);
        for (int q = 0; q < 4; ++q) Store(fourFactors + 16 * At(k) + 4 * At(q), Splat(four[q]));
      }
      double* target[4];
      for (int q = 0; q < 4; ++q) target[q] = xt + At(places[b + q - p1]) * At(nrt);
      // Rows a .. a + 3 of the four sums; the first four rows are the four columns' own, of
      // which each column takes those from its diagonal on.
      const auto sumsAt = [&](int a, Lanes* sum) {
        Lanes s0{}, s1{}, s2{}, s3{};
        // Two of the block's columns a turn (a wide block has at least five).
#pragma GCC unroll 2
        for (int k = 0; k < ws; ++k) {
          const Lanes v = Load(ls + At(k) * stride + At(b + a));
          const double* f = fourFactors + 16 * At(k);
          s0 += v * Load(f);
          s1 += v * Load(f + 4);
          s2 += v * Load(f + 8);
          s3 += v * Load(f + 12);
        }
        sum[0] = s0;
        sum[1] = s1;
        sum[2] = s2;
        sum[3] = s3;
      };
      const auto fourRows = [&](int a, auto diagonal) {
        Lanes sum[4];
        sumsAt(a, sum);
        const int* place = places + (b - p1 + a);
        if (!decltype(diagonal)::value && place[3] - place[0] == 3) {
          // Four rows that follow each other in the target too.
          for (int q = 0; q < 4; ++q) {
            double* to = target[q] + place[0];
            Store(to, Load(to) - sum[q]);
          }
          return;
        }
        for (int lane = 0; lane < 4; ++lane) {
          for (int q = 0; q <= (decltype(diagonal)::value ? lane : 3); ++q) target[q][place[lane]] -= sum[q][lane];
        }
      };
      int a = 0;
      if (length >= 4) {
        fourRows(0, std::true_type{});
        for (a = 4; a + 4 <= length; a += 4) fourRows(a, std::false_type{});
      }
      if (a < length) {
        // The last one to three rows: the sums of the block's last four rows (which may reach
        // above row b), of which those already taken or above row b are left out.
        const int last = length - 4;
        Lanes sum[4];
        sumsAt(last, sum);
        for (; a < length; ++a) {
          const int place = places[b - p1 + a];
          for (int q = 0; q <= std::min(3, a); ++q) target[q][place] -= sum[q][a - last];
        }
      }
    }
    for (; b < p2; ++b) {
      int reaching = 0;
      for (int k = 0; k < ws; ++k) {
        const double c = ls[At(k) * stride + At(b)] * ds[k];
        if (c == 0.0) continue;
        factors[reaching] = c;
        columns[reaching++] = At(k) * stride;
      }
      double* target = xt + At(places[b - p1]) * At(nrt);
      const int length = nrs - b;
      // The sums of rows a .. a + 3.
      const auto sumAt = [&](int a) {
        Lanes sum{};
        // Two of the reaching columns a turn.
#pragma GCC unroll 2
        for (int i = 0; i < reaching; ++i) sum += Load(ls + columns[i] + At(b + a)) * Splat(factors[i]);
        return sum;
      };
      int a = 0;
      for (; a + 4 <= length; a += 4) {
        const Lanes sum = sumAt(a);
        const int* place = places + (b - p1 + a);
        if (place[3] - place[0] == 3) {
          Store(target + place[0], Load(target + place[0]) - sum);
        } else {
          for (int lane = 0; lane < 4; ++lane) target[place[lane]] -= sum[lane];
        }
      }
      if (a < length) {
        // The last one to three rows, as above.
        const int last = length - 4;
        const Lanes sum = sumAt(last);
        for (; a < length; ++a) target[places[b - p1 + a]] -= sum[a - last];
      }
    }
  }
}

template <bool Solves, bool Avx2, class General, class Forward>
[[gnu::always_inline]] inline bool SupernodalLdlt::FactoriseBlocks(const double* source, General general,
                                                                   Forward forward, double* x) {
  const int blocks = static_cast<int>(first_.size()) - 1;
  const bool loadsByBlock = source != nullptr && !loadsAtOnce_;
  if (source != nullptr && loadsAtOnce_) LoadAll(source);
  // The stores below are to the factor's values: the arrays' places stay where they are, and are
  // read once here, not through the object at every update.
  double* const values = values_.data();
  double* const allPivots = pivots_.data();
  const int* const allPlaces = places_.data();
  const BlockUpdate* const updates = updates_.data();
  const std::size_t* const updateStart = updateStart_.data();
  const int* const rows = rows_.data();
  // Each block's updates follow the block's before it.
  const BlockUpdate* update = updates;
  for (int t = 0; t < blocks; ++t) {
    // The block's first column, width and rows, where its panel starts and the loops written out
    // for its columns, from one record.
    const BlockTurn& turn = turns_[At(t)];
    const int ft = turn.first;
    const int wt = turn.width;
    const int nrt = turn.rowCount;
    double* xt = values + turn.valueStart;
    if (loadsByBlock) LoadBlock(t, xt, source);

    // The contributions L(a, k) d(k) L(b, k) of every earlier block s whose rows reach this
    // block's columns b, for its rows a >= b (its rows p1 .. p2 - 1 are this block's columns), in
    // the order ScheduleUpdates found.
    const BlockUpdate* const updatesEnd = updates + updateStart[At(t) + 1];
    for (; update < updatesEnd; ++update) {
      const auto fixed = Avx2 ? update->fixedAvx2 : update->fixed;
      if (fixed != nullptr) {
        fixed(values + update->valueStart + At(update->p1), At(update->rowCount), allPivots + update->first,
              allPlaces + update->placeStart, xt, At(nrt));
        continue;
      }
      general(*this, update, xt, nrt);
    }

    // The block's own columns, the rows below included.
    double* const pivots = allPivots + ft;
    const auto both = Avx2 ? turn.columnsAndForwardAvx2 : turn.columnsAndForward;
    if (Solves && both != nullptr) {
      if (!both(xt, pivots, x, ft, rows + turn.rowStart)) return false;
      continue;
    }
    bool factorised = false;
    if (turn.columns != nullptr) {
      factorised = turn.columns(xt, pivots);
    } else if (nrt < kShortBlockRows) {
      factorised = FactoriseShortColumns(xt, wt, nrt, pivots);
    } else {
      switch (wt) {
        case 1: factorised = FactoriseColumns<1, true>(xt, wt, nrt, pivots); break;
        case 2: factorised = FactoriseColumns<2, true>(xt, wt, nrt, pivots); break;
        case 3: factorised = FactoriseColumns<3, true>(xt, wt, nrt, pivots); break;
        case 4: factorised = FactoriseColumns<4, true>(xt, wt, nrt, pivots); break;
        default: factorised = FactoriseWideColumns(xt, wt, nrt, pivots, wideFactors_.data(), wideDense_.data()); break;
      }
    }
    if (!factorised) return false;
    if constexpr (Solves) ForwardStep<Avx2>(turn, rows, values, x, forward);
  }
  return true;
}

namespace {

// The replayed sums of one target column from its record, an earlier block's Width columns (0:
// the record's width, more than four; its factors go to c): the factors L(b, k) d(k) from the
// values and pivots the record names, then the sums of its entries, from 'entry' on, as
// Factorise's loops form them (see ReplayMode); entry is left after them. Each kind reads only
// the fields it takes.
template <int Width, int Mode, class Column, class Entry>
[[gnu::always_inline]] inline void ReplaySums(double* values, const double* pivots, const Column& column, double* c,
                                              const Entry*& entry) {
  const double* const l = values + column.source;
  const double* const d = pivots + column.pivot;
  const std::size_t stride = column.stride;
  const int w = Width > 0 ? Width : column.width;
  const Entry* from = entry;
  const Entry* const end = from + column.entryCount;
  entry = end;
  double own[Width > 0 ? Width : 1];
  double* const factor = Width > 0 ? own : c;
  for (int k = 0; k < w; ++k) factor[k] = l[At(k) * stride] * d[k];
  for (; from != end; ++from) {
    const double* source = values + from->source;
    double sum;
    if constexpr (Mode == 0) {
      sum = source[0] * factor[0];
      for (int k = 1; k < w; ++k) sum += source[At(k) * stride] * factor[k];
    } else {
      sum = 0.0;
      for (int k = 0; k < w; ++k) {
        if (Mode == 2 && factor[k] == 0.0) continue;
        sum += source[At(k) * stride] * factor[k];
      }
    }
    values[from->target] -= sum;
  }
}

}  // namespace

void SupernodalLdlt::WriteReplay(std::size_t replayUpTo) {
  replayColumns_.clear();
  replayEntries_.clear();
  if (!ReplaysFor(values_.size(), replayUpTo)) return;
  const int blocks = static_cast<int>(first_.size()) - 1;
  for (int t = 0; t < blocks; ++t) {
    const int ft = first_[At(t)];
    const int nrt = rowStart_[At(t) + 1] - rowStart_[At(t)];
    const std::size_t vt = valueStart_[At(t)];
    for (std::size_t u = updateStart_[At(t)]; u < updateStart_[At(t) + 1]; ++u) {
      const BlockUpdate& update = updates_[u];
      const int s = update.block;
      const int* rs = rows_.data() + rowStart_[At(s)];
      const int nrs = rowStart_[At(s) + 1] - rowStart_[At(s)];
      const int ws = first_[At(s) + 1] - first_[At(s)];
      const std::size_t vs = valueStart_[At(s)];
      const int* places = places_.data() + update.placeStart;
      // Column b of the target from the rows a >= b of block s.
      const auto column = [&](int b, std::uint16_t mode) {
        const std::size_t entriesBefore = replayEntries_.size();
        for (int a = b; a < nrs; ++a) {
          const std::size_t target = vt + At(rs[b] - ft) * At(nrt) + At(places[a - update.p1]);
          replayEntries_.push_back({static_cast<std::uint32_t>(target), static_cast<std::uint32_t>(vs + At(a))});
        }
        replayColumns_.push_back({static_cast<std::uint32_t>(replayEntries_.size() - entriesBefore),
                                  static_cast<std::uint32_t>(vs + At(b)),
                                  static_cast<std::uint32_t>(first_[At(s)]), static_cast<std::uint32_t>(nrs),
                                  static_cast<std::uint16_t>(ws),
                                  static_cast<std::uint16_t>(mode == kFirstProduct ? ws : 4 + mode)});
      };
      if (ws <= 4) {
        for (int b = update.p1; b < update.p2; ++b) column(b, kFirstProduct);
      } else {
        // Four target columns at a time from 0, those left over one at a time from 0 without the
        // factors that are 0.
        int b = update.p1;
        for (; b + 4 <= update.p2; b += 4) {
          for (int q = 0; q < 4; ++q) column(b + q, kFromZero);
        }
        for (; b < update.p2; ++b) column(b, kFromZeroSkippingZeros);
      }
    }
    replayColumns_.push_back({0, 0, 0, 0, 0, kBlockTurn});
  }
}

template <bool Solves, bool Avx2, class Forward>
[[gnu::always_inline]] inline bool SupernodalLdlt::Replay(const double* source, Forward forward, double* x) {
  double* const values = values_.data();
  const int* const rows = rows_.data();
  double* const pivots = pivots_.data();
  const ReplayEntry* entry = replayEntries_.data();
  const BlockTurn* turn = turns_.data();
  const BlockTurn* const turnsEnd = turn + turns_.size();
  if (source != nullptr) LoadAll(source);
  // One pass over the records, the block turns among the columns: the last record is the last
  // block's turn, and the kinds are those WriteReplay writes.
  for (const ReplayColumn* column = replayColumns_.data();; ++column) {
    switch (column->kind) {
      case kBlockTurn: {
        double* const xt = values + turn->valueStart;
        double* const pt = pivots + turn->first;
        const auto both = Avx2 ? turn->columnsAndForwardAvx2 : turn->columnsAndForward;
        if (Solves && both != nullptr) {
          if (!both(xt, pt, x, turn->first, rows + turn->rowStart)) return false;
        } else {
          if (!(turn->columns != nullptr ? turn->columns(xt, pt)
                                         : FactoriseBlockColumns(xt, turn->width, turn->rowCount, pt))) {
            return false;
          }
          if constexpr (Solves) ForwardStep<Avx2>(*turn, rows, values, x, forward);
        }
        if (++turn == turnsEnd) {
          if constexpr (Solves) DivideAndBack<Avx2>(x);
          return true;
        }
        break;
      }
      case 1: ReplaySums<1, 0>(values, pivots, *column, nullptr, entry); break;
      case 2: ReplaySums<2, 0>(values, pivots, *column, nullptr, entry); break;
      case 3: ReplaySums<3, 0>(values, pivots, *column, nullptr, entry); break;
      case 4: ReplaySums<4, 0>(values, pivots, *column, nullptr, entry); break;
      case 4 + kFromZero: ReplaySums<0, 1>(values, pivots, *column, sums_.data(), entry); break;
      case 4 + kFromZeroSkippingZeros: ReplaySums<0, 2>(values, pivots, *column, sums_.data(), entry); break;
      default: __builtin_unreachable();
    }
  }
}

namespace {

// The forward substitution of a block of w > 1 columns from f (Width: w known to the compiler,
// 0: not), its nr rows at r and its panel at l: the block's own rows, column by column; then each
// row below takes the block's columns in their order, four rows at a time.
template <int Width>
[[gnu::always_inline]] inline void ForwardBlock(double* x, int f, int runtimeWidth, const int* r, int nr,
                                                const double* l) {
  const int w = Width > 0 ? Width : runtimeWidth;
  // The block's own rows, addressed from the first (the compiler otherwise forms f + a and
  // widens it for every row).
  double* const v = x + f;
  for (int c = 0; c < w; ++c) {
    const double* lc = l + At(c) * At(nr);
    int a = c + 1;
    if constexpr (Width == 0) {
      // A wide block's own rows four at a time, each as the scalar loop takes it; the last one
      // to three among the block's last four rows, of which those before them keep what they
      // hold (a wide block has at least five columns).
      const Lanes vc = Splat(v[c]);
      for (; a + 4 <= w; a += 4) Store(v + a, Load(v + a) - Load(lc + a) * vc);
      if (a < w) {
        const int last = w - 4;
        const Lanes kept = Load(v + last);
        Store(v + last, FromLane(a - last, kept - Load(lc + last) * vc, kept));
      }
    } else {
      for (; a < w; ++a) v[a] -= lc[a] * v[c];
    }
  }
  int a = w;
  for (; a + 4 <= nr; a += 4) {
    Lanes below{x[r[a]], x[r[a + 1]], x[r[a + 2]], x[r[a + 3]]};
    for (int c = 0; c < w; ++c) below -= Load(l + At(c) * At(nr) + At(a)) * Splat(v[c]);
    for (int lane = 0; lane < 4; ++lane) x[r[a + lane]] = below[lane];
  }
  // At most three rows left, two and one at a time without a loop.
  const auto row = [&](int at) {
    double below = x[r[at]];
    for (int c = 0; c < w; ++c) below -= l[At(c) * At(nr) + At(at)] * v[c];
    x[r[at]] = below;
  };
  if (a + 2 <= nr) {
    row(a);
    row(a + 1);
    a += 2;
  }
  if (a < nr) row(a);
}

// The back substitution of a block as ForwardBlock has it, its last column first. FourRows: four
// rows a turn, each product taken from the sum in its turn (blocks of many rows; the loops of a
// block of rows known to the compiler are written out in full without it).
template <int Width, bool FourRows = false>
[[gnu::always_inline]] inline void BackBlock(double* x, int f, int runtimeWidth, const int* r, int nr,
                                             const double* l) {
  const int w = Width > 0 ? Width : runtimeWidth;
  // The block's own rows, addressed from the first (see ForwardBlock).
  double* const v = x + f;
  for (int c = w - 1; c >= 0; --c) {
    const double* lc = l + At(c) * At(nr);
    double sum = v[c];
    int a = c + 1;
    for (; FourRows && a + 4 <= nr; a += 4) {
      sum -= lc[a] * x[r[a]];
      sum -= lc[a + 1] * x[r[a + 1]];
      sum -= lc[a + 2] * x[r[a + 2]];
      sum -= lc[a + 3] * x[r[a + 3]];
    }
    if constexpr (FourRows) {
      // At most three rows left, taken without a loop.
      if (a + 2 <= nr) {
        sum -= lc[a] * x[r[a]];
        sum -= lc[a + 1] * x[r[a + 1]];
        a += 2;
      }
      if (a < nr) sum -= lc[a] * x[r[a]];
    } else {
      for (; a < nr; ++a) sum -= lc[a] * x[r[a]];
    }
    v[c] = sum;
  }
}

// The same as BackBlock for a block with many rows below its columns: their solutions are
// gathered into y (y[a] for row a) once for all the block's columns.
template <int Width>
[[gnu::always_inline]] inline void BackBlockGathered(double* x, int f, int runtimeWidth, const int* r, int nr,
                                                     const double* l, double* y) {
  const int w = Width > 0 ? Width : runtimeWidth;
  for (int a = w; a < nr; ++a) y[a] = x[r[a]];
  // The block's own rows, addressed from the first (see ForwardBlock).
  double* const v = x + f;
  for (int c = w - 1; c >= 0; --c) {
    const double* lc = l + At(c) * At(nr);
    double sum = v[c];
    for (int a = c + 1; a < w; ++a) sum -= lc[a] * v[a];
    int a = w;
    for (; a + 4 <= nr; a += 4) {
      sum -= lc[a] * y[a];
      sum -= lc[a + 1] * y[a + 1];
      sum -= lc[a + 2] * y[a + 2];
      sum -= lc[a + 3] * y[a + 3];
    }
    if (a + 2 <= nr) {
      sum -= lc[a] * y[a];
      sum -= lc[a + 1] * y[a + 1];
      a += 2;
    }
    if (a < nr) sum -= lc[a] * y[a];
    v[c] = sum;
  }
}

// Both substitutions of a block of Width columns and Rows rows, both known to the compiler, so
// that their loops are written out in full: the same operations in the same order as the general
// loops'.
template <int Width, int Rows>
[[gnu::always_inline]] inline void ForwardOf(double* x, int f, const int* r, const double* l) {
  if constexpr (Width == 1) {
    const double v = x[f];
    for (int a = 1; a < Rows; ++a) x[r[a]] -= l[a] * v;
  } else {
    ForwardBlock<Width>(x, f, Width, r, Rows, l);
  }
}
template <int Width, int Rows>
SCALAR_LOOPS void ForwardFixed(double* x, int f, const int* r, const double* l) {
  ForwardOf<Width, Rows>(x, f, r, l);
}
// Blocks with at least this many rows below their columns take their written-out forward step
// (and their columns, below) with the rows the compiler takes two at a time where it can (each
// pair's operations those of the two rows alone): for these its pairs save more than they cost to
// put together. The back substitution stays scalar.
constexpr int kPairedBelowFrom = 3;
template <int Width, int Rows>
void ForwardPaired(double* x, int f, const int* r, const double* l) {
  ForwardOf<Width, Rows>(x, f, r, l);
}
// The back substitution reads the solutions of the rows below the block once for all its columns,
// into values the compiler keeps at hand: the block's own stores are not known to leave them as
// they are.
template <int Width, int Rows>
SCALAR_LOOPS void BackFixed(double* x, int f, const int* r, const double* l) {
  double below[Rows > 0 ? Rows : 1];
  BackBlockGathered<Width>(x, f, Width, r, Rows, l, below);
}
// Both again built for AVX2, whose three-operand instructions save the copies of values the
// plain ones need: there the scalar rows cost fewer instructions than the compiler's pairs.
#if defined(AVX2_COPY)
template <int Width, int Rows>
AVX2_COPY SCALAR_LOOPS void ForwardFixedAvx2(double* x, int f, const int* r, const double* l) {
  ForwardOf<Width, Rows>(x, f, r, l);
}
template <int Width, int Rows>
AVX2_COPY SCALAR_LOOPS void BackFixedAvx2(double* x, int f, const int* r, const double* l) {
  double below[Rows > 0 ? Rows : 1];
  BackBlockGathered<Width>(x, f, Width, r, Rows, l, below);
}
#endif
using FixedSubstitution = void (*)(double*, int, const int*, const double*);
template <int Width, int Rows, bool Avx2>
constexpr FixedSubstitution ForwardFor() {
#if defined(AVX2_COPY)
  if constexpr (Avx2) return ForwardFixedAvx2<Width, Rows>;
#endif
  if constexpr (Rows - Width >= kPairedBelowFrom) return ForwardPaired<Width, Rows>;
  return ForwardFixed<Width, Rows>;
}
template <int Width, int Rows, bool Avx2>
constexpr FixedSubstitution BackFor() {
#if defined(AVX2_COPY)
  if constexpr (Avx2) return BackFixedAvx2<Width, Rows>;
#endif
  return BackFixed<Width, Rows>;
}
template <int Width, bool Avx2, int... Rows>
constexpr std::array<FixedSubstitution, sizeof...(Rows)> ForwardByRows(std::integer_sequence<int, Rows...>) {
  return {ForwardFor<Width, Rows, Avx2>()...};
}
template <int Width, bool Avx2, int... Rows>
constexpr std::array<FixedSubstitution, sizeof...(Rows)> BackByRows(std::integer_sequence<int, Rows...>) {
  return {BackFor<Width, Rows, Avx2>()...};
}
// Blocks of up to four columns and fewer rows than this have their substitutions written out for
// their size: the substitutions' loops cost more to set up than the factorisations' for the same
// rows.
constexpr int kShortSubstitutionRows = 20;
// By width (1 to 4) and rows (below kShortSubstitutionRows), the plain copies, then those for AVX2.
using SubstitutionsByWidth = std::array<std::array<FixedSubstitution, kShortSubstitutionRows>, 4>;
template <bool Avx2>
constexpr SubstitutionsByWidth ForwardByWidth() {
  return ByWidths(
      [](auto w) { return ForwardByRows<w(), Avx2>(std::make_integer_sequence<int, kShortSubstitutionRows>{}); });
}
template <bool Avx2>
constexpr SubstitutionsByWidth BackByWidth() {
  return ByWidths(
      [](auto w) { return BackByRows<w(), Avx2>(std::make_integer_sequence<int, kShortSubstitutionRows>{}); });
}
constexpr std::array<SubstitutionsByWidth, 2> kForwardFixed = {ForwardByWidth<false>(), ForwardByWidth<true>()};
constexpr std::array<SubstitutionsByWidth, 2> kBackFixed = {BackByWidth<false>(), BackByWidth<true>()};

// A block's columns and its step of the forward substitution in one call, both written out for
// its size (FactoriseFixedColumns, then ForwardFixed): its panel xt, its pivots and the solution x
// are apart, so the values just factorised are taken where they are still held.
template <int Width, int Rows>
[[gnu::always_inline]] inline bool ColumnsAndForwardOf(double* __restrict xt, double* __restrict pivots,
                                                       double* __restrict x, int f, const int* __restrict r) {
  if (!FixedColumnsOf<Width, Rows>(xt, pivots)) return false;
  ForwardOf<Width, Rows>(x, f, r, xt);
  return true;
}
template <int Width, int Rows>
SCALAR_LOOPS bool FactoriseAndForwardFixed(double* __restrict xt, double* __restrict pivots,
                                           double* __restrict x, int f, const int* __restrict r) {
  return ColumnsAndForwardOf<Width, Rows>(xt, pivots, x, f, r);
}
// The same with the compiler's pairs of rows (see kPairedBelowFrom).
template <int Width, int Rows>
bool FactoriseAndForwardPaired(double* __restrict xt, double* __restrict pivots, double* __restrict x, int f,
                               const int* __restrict r) {
  return ColumnsAndForwardOf<Width, Rows>(xt, pivots, x, f, r);
}
// Both again built for AVX2, whose three-operand instructions save the copies of values the
// plain ones need, and whose pairs take four rows where they can.
#if defined(AVX2_COPY)
template <int Width, int Rows>
AVX2_COPY SCALAR_LOOPS bool FactoriseAndForwardFixedAvx2(double* __restrict xt, double* __restrict pivots,
                                                         double* __restrict x, int f, const int* __restrict r) {
  return ColumnsAndForwardOf<Width, Rows>(xt, pivots, x, f, r);
}
template <int Width, int Rows>
AVX2_COPY bool FactoriseAndForwardPairedAvx2(double* __restrict xt, double* __restrict pivots, double* __restrict x,
                                             int f, const int* __restrict r) {
  return ColumnsAndForwardOf<Width, Rows>(xt, pivots, x, f, r);
}
#endif
using FixedColumnsAndForward = bool (*)(double*, double*, double*, int, const int*);
template <int Width, int Rows, bool Avx2>
constexpr FixedColumnsAndForward ColumnsAndForwardFor() {
#if defined(AVX2_COPY)
  if constexpr (Avx2) {
    if constexpr (Rows - Width >= kPairedBelowFrom) return FactoriseAndForwardPairedAvx2<Width, Rows>;
    return FactoriseAndForwardFixedAvx2<Width, Rows>;
  }
#endif
  if constexpr (Rows - Width >= kPairedBelowFrom) return FactoriseAndForwardPaired<Width, Rows>;
  return FactoriseAndForwardFixed<Width, Rows>;
}
template <int Width, bool Avx2, int... Rows>
constexpr std::array<FixedColumnsAndForward, sizeof...(Rows)> ColumnsAndForwardByRows(
    std::integer_sequence<int, Rows...>) {
  return {ColumnsAndForwardFor<Width, Rows, Avx2>()...};
}
// By width (1 to 4) and rows (below kShortBlockRows, no more than kShortSubstitutionRows).
static_assert(kShortBlockRows <= kShortSubstitutionRows);
// The plain copies, then those for AVX2.
template <bool Avx2>
constexpr std::array<std::array<FixedColumnsAndForward, kShortBlockRows>, 4> ColumnsAndForwardByWidth() {
  return ByWidths(
      [](auto w) { return ColumnsAndForwardByRows<w(), Avx2>(std::make_integer_sequence<int, kShortBlockRows>{}); });
}
constexpr std::array<std::array<std::array<FixedColumnsAndForward, kShortBlockRows>, 4>, 2> kColumnsAndForwardFixed = {
    ColumnsAndForwardByWidth<false>(), ColumnsAndForwardByWidth<true>()};
// The wider blocks whose columns are written out (those without rows below their columns, see
// kFixedSquareColumns) have their columns and forward step, and their back step, written out too,
// by width (the plain copies, then those for AVX2): a table of widths 5 to 9 from what make gives
// for each width (as std::integral_constant), the narrower ones null.
template <class Kernel, class Make>
constexpr std::array<Kernel, kShortBlockRows> SquareKernels(Make make) {
  return {nullptr,
          nullptr,
          nullptr,
          nullptr,
          nullptr,
          make(std::integral_constant<int, 5>{}),
          make(std::integral_constant<int, 6>{}),
          make(std::integral_constant<int, 7>{}),
          make(std::integral_constant<int, 8>{}),
          make(std::integral_constant<int, 9>{})};
}
template <bool Avx2>
constexpr std::array<FixedColumnsAndForward, kShortBlockRows> SquareColumnsAndForward() {
  return SquareKernels<FixedColumnsAndForward>([](auto w) { return ColumnsAndForwardFor<w(), w(), Avx2>(); });
}
constexpr std::array<std::array<FixedColumnsAndForward, kShortBlockRows>, 2> kSquareColumnsAndForwardFixed = {
    SquareColumnsAndForward<false>(), SquareColumnsAndForward<true>()};
template <bool Avx2>
constexpr std::array<FixedSubstitution, kShortBlockRows> SquareBack() {
  return SquareKernels<FixedSubstitution>([](auto w) { return BackFor<w(), w(), Avx2>(); });
}
constexpr std::array<std::array<FixedSubstitution, kShortBlockRows>, 2> kSquareBackFixed = {SquareBack<false>(),
                                                                                            SquareBack<true>()};

}  // namespace

void SupernodalLdlt::ChooseTurns() {
  const std::size_t blocks = first_.size() - 1;
  turns_.resize(blocks);
  for (std::size_t s = 0; s < blocks; ++s) {
    BlockTurn& turn = turns_[s];
    turn.first = first_[s];
    turn.width = first_[s + 1] - first_[s];
    turn.rowStart = rowStart_[s];
    turn.rowCount = rowStart_[s + 1] - rowStart_[s];
    turn.valueStart = valueStart_[s];
    const int w = turn.width, nr = turn.rowCount;
    const bool fixed = w <= 4 && nr < kShortSubstitutionRows && nr >= w;
    turn.forward = fixed ? kForwardFixed[0][At(w - 1)][At(nr)] : nullptr;
    turn.forwardAvx2 = fixed ? kForwardFixed[1][At(w - 1)][At(nr)] : nullptr;
    turn.columns = FixedColumnsFor(w, nr);
    // Wider blocks whose columns are written out are square (see FixedColumnsFor).
    const bool square = w > 4 && turn.columns != nullptr;
    const auto back = [&](int avx2) {
      return fixed ? kBackFixed[At(avx2)][At(w - 1)][At(nr)] : square ? kSquareBackFixed[At(avx2)][At(w)] : nullptr;
    };
    turn.back = back(0);
    turn.backAvx2 = back(1);
    // Blocks of up to four columns with both written out (then fewer rows than kShortBlockRows).
    const bool both = w <= 4 && turn.columns != nullptr && turn.forward != nullptr;
    const auto columnsAndForward = [&](int avx2) {
      return both     ? kColumnsAndForwardFixed[At(avx2)][At(w - 1)][At(nr)]
             : square ? kSquareColumnsAndForwardFixed[At(avx2)][At(w)]
                      : nullptr;
    };
    turn.columnsAndForward = columnsAndForward(0);
    turn.columnsAndForwardAvx2 = columnsAndForward(1);
  }
}

template <bool Avx2, class Forward>
[[gnu::always_inline]] inline void SupernodalLdlt::ForwardStep(const BlockTurn& turn, const int* rows,
                                                               const double* values, double* x,
                                                               Forward forward) {
  const auto fixed = Avx2 ? turn.forwardAvx2 : turn.forward;
  if (fixed != nullptr) {
    fixed(x, turn.first, rows + turn.rowStart, values + turn.valueStart);
    return;
  }
  forward(turn, rows, values, x);
}

[[gnu::always_inline]] inline void SupernodalLdlt::ForwardBy(const BlockTurn& turn, const int* rows,
                                                             const double* values, double* x) {
  const int f = turn.first;
  const int* r = rows + turn.rowStart;
  const double* l = values + turn.valueStart;
  const int w = turn.width, nr = turn.rowCount;
  // Blocks of up to four columns with the loops over their columns unrolled.
  switch (w) {
    case 1: {
      const double v = x[f];
      for (int a = 1; a < nr; ++a) x[r[a]] -= l[a] * v;
      break;
    }
    case 2: ForwardBlock<2>(x, f, w, r, nr, l); break;
    case 3: ForwardBlock<3>(x, f, w, r, nr, l); break;
    case 4: ForwardBlock<4>(x, f, w, r, nr, l); break;
    default: ForwardBlock<0>(x, f, w, r, nr, l); break;
  }
}

template <bool Avx2>
[[gnu::always_inline]] inline void SupernodalLdlt::Substitute(double* x) const {
  const BlockTurn* const turns = turns_.data();
  const int* const rows = rows_.data();
  const double* const values = values_.data();
  const int blocks = static_cast<int>(turns_.size());
  const auto forward = [](const BlockTurn& turn, const int* r, const double* l, double* y) {
    ForwardBy(turn, r, l, y);
  };
  for (int s = 0; s < blocks; ++s) ForwardStep<Avx2>(turns[s], rows, values, x, forward);
  DivideAndBack<Avx2>(x);
}

template <bool Avx2>
[[gnu::always_inline]] inline void SupernodalLdlt::DivideAndBack(double* x) const {
  const BlockTurn* const turns = turns_.data();
  const int* const rows = rows_.data();
  const double* const values = values_.data();
  const int blocks = static_cast<int>(turns_.size());
  // Each value divided by its pivot, four at a time as four single divisions (the count read
  // once: the stores are not known to leave it as it is).
  const double* const pivots = pivots_.data();
  const int n = n_;
  int j = 0;
  for (; j + 4 <= n; j += 4) Store(x + j, Load(x + j) / Load(pivots + j));
  for (; j < n; ++j) x[j] /= pivots[j];
  for (int s = blocks - 1; s >= 0; --s) {
    const BlockTurn& turn = turns[s];
    const int f = turn.first;
    const int* r = rows + turn.rowStart;
    const double* l = values + turn.valueStart;
    const auto back = Avx2 ? turn.backAvx2 : turn.back;
    if (back != nullptr) {
      back(x, f, r, l);
      continue;
    }
    const int w = turn.width, nr = turn.rowCount;
    switch (w) {
      case 1: BackBlock<1, true>(x, f, w, r, nr, l); break;
      case 2: BackBlock<2, true>(x, f, w, r, nr, l); break;
      case 3: BackBlock<3, true>(x, f, w, r, nr, l); break;
      case 4: BackBlock<4, true>(x, f, w, r, nr, l); break;
      default:
        if (nr - w >= 8) BackBlockGathered<0>(x, f, w, r, nr, l, gathered_.data());
        else BackBlock<0, true>(x, f, w, r, nr, l);
        break;
    }
  }
}

// The plain and the AVX2 copies of the bodies above, and the choice between them.
struct SupernodalLdlt::Copies {
  [[gnu::noinline]] static void UpdateBy(SupernodalLdlt& f, const BlockUpdate* update, double* xt, int nrt) {
    f.UpdateBy(update, xt, nrt);
  }
  [[gnu::noinline]] SCALAR_LOOPS static void ForwardBy(const BlockTurn& turn, const int* rows,
                                                       const double* values, double* x) {
    SupernodalLdlt::ForwardBy(turn, rows, values, x);
  }
  template <bool Solves>
  [[gnu::noinline]] OWN_CLEARING static bool Factorise(SupernodalLdlt& f, const double* source, double* x) {
    return f.FactoriseBlocks<Solves, false>(source, UpdateBy, ForwardBy, x);
  }
  template <bool Solves>
  [[gnu::noinline]] SCALAR_LOOPS_OWN_CLEARING static bool Replay(SupernodalLdlt& f, const double* source,
                                                                 double* x) {
    return f.Replay<Solves, false>(source, ForwardBy, x);
  }
  [[gnu::noinline]] SCALAR_LOOPS static void Solve(const SupernodalLdlt& f, double* x) { f.Substitute<false>(x); }
  [[gnu::noinline]] SCALAR_LOOPS static void Back(const SupernodalLdlt& f, double* x) {
    f.DivideAndBack<false>(x);
  }
#if defined(AVX2_COPY)
  [[gnu::noinline]] AVX2_COPY static void UpdateByAvx2(SupernodalLdlt& f, const BlockUpdate* update, double* xt,
                                                       int nrt) {
    f.UpdateBy(update, xt, nrt);
  }
  [[gnu::noinline]] AVX2_COPY SCALAR_LOOPS static void ForwardByAvx2(const BlockTurn& turn, const int* rows,
                                                                     const double* values, double* x) {
    SupernodalLdlt::ForwardBy(turn, rows, values, x);
  }
  template <bool Solves>
  [[gnu::noinline]] AVX2_COPY OWN_CLEARING static bool FactoriseAvx2(SupernodalLdlt& f, const double* source,
                                                                     double* x) {
    return f.FactoriseBlocks<Solves, true>(source, UpdateByAvx2, ForwardByAvx2, x);
  }
  template <bool Solves>
  [[gnu::noinline]] AVX2_COPY SCALAR_LOOPS_OWN_CLEARING static bool ReplayAvx2(SupernodalLdlt& f,
                                                                             const double* source, double* x) {
    return f.Replay<Solves, true>(source, ForwardByAvx2, x);
  }
  [[gnu::noinline]] AVX2_COPY SCALAR_LOOPS static void SolveAvx2(const SupernodalLdlt& f, double* x) {
    f.Substitute<true>(x);
  }
  [[gnu::noinline]] AVX2_COPY SCALAR_LOOPS static void BackAvx2(const SupernodalLdlt& f, double* x) {
    f.DivideAndBack<true>(x);
  }
#endif
};

// The replay ends with the rest of the substitution; the block-by-block factorisation leaves it to a
// call of its own, which costs less than its loops in the same body as the blocks' loop.
template <bool Solves>
bool SupernodalLdlt::FactoriseFrom(const double* source, double* x) {
  const bool replays = Replays();
#if defined(AVX2_COPY)
  if (TakesAvx2Kernels()) {
    if (replays) return Copies::ReplayAvx2<Solves>(*this, source, x);
    if (!Copies::FactoriseAvx2<Solves>(*this, source, x)) return false;
    if constexpr (Solves) Copies::BackAvx2(*this, x);
    return true;
  }
#endif
  if (replays) return Copies::Replay<Solves>(*this, source, x);
  if (!Copies::Factorise<Solves>(*this, source, x)) return false;
  if constexpr (Solves) Copies::Back(*this, x);
  return true;
}

bool SupernodalLdlt::Factorise() { return FactoriseFrom<false>(nullptr, nullptr); }

bool SupernodalLdlt::Factorise(const double* values) { return FactoriseFrom<false>(values, nullptr); }

bool SupernodalLdlt::FactoriseAndSolve(const double* values, double* x) {
  return FactoriseFrom<true>(values, x);
}

void SupernodalLdlt::SolveInPlace(double* x) const {
#if defined(AVX2_COPY)
  if (TakesAvx2Kernels()) {
    Copies::SolveAvx2(*this, x);
    return;
  }
#endif
  Copies::Solve(*this, x);
}

}  // namespace matrixlib
#undef AVX2_COPY
#undef SCALAR_LOOPS
#undef OWN_CLEARING
#undef SCALAR_LOOPS_OWN_CLEARING
