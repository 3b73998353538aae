#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/matrix/BandLdlt.h"
#include "platform/matrix/Dissection.h"
#include "platform/matrix/Kernels.h"
#include "platform/matrix/MatrixLib.h"
#include "platform/matrix/SupernodalLdlt.h"

namespace {

using matrixlib::BandLdlt;
using matrixlib::MatrixLib;
using matrixlib::SupernodalLdlt;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A symmetric pattern of n unknowns (0-based couplings i != j) with the values of one system:
// coupling k has a value of its own, the diagonal is negative and outweighs its row's couplings.
struct System {
  const char* what = "";
  int n = 0;
  std::vector<std::pair<int, int>> couplings;
  std::vector<double> coupling, diagonal;

  void SetValues(double scale) {
    coupling.assign(couplings.size(), 0.0);
    diagonal.assign(At(n), 0.0);
    for (std::size_t k = 0; k < couplings.size(); ++k) {
      coupling[k] = scale * (0.5 + 0.01 * static_cast<double>(k % 37));
      diagonal[At(couplings[k].first)] -= std::fabs(coupling[k]);
      diagonal[At(couplings[k].second)] -= std::fabs(coupling[k]);
    }
    for (int i = 0; i < n; ++i) diagonal[At(i)] -= 0.01 * (1 + i % 3);
  }
  // The right side A x for x(i) = 1 + i % 7, 0-based.
  std::vector<double> RightSide() const {
    std::vector<double> b(At(n), 0.0);
    for (int i = 0; i < n; ++i) b[At(i)] = diagonal[At(i)] * (1 + i % 7);
    for (std::size_t k = 0; k < couplings.size(); ++k) {
      const auto [i, j] = couplings[k];
      b[At(i)] += coupling[k] * (1 + j % 7);
      b[At(j)] += coupling[k] * (1 + i % 7);
    }
    return b;
  }
  // The solution of the dense matrix by the library's dense entry.
  std::vector<double> DenseSolution() const {
    const std::size_t stride = At(n) + 1;
    std::vector<double> a(stride * stride, 0.0);
    for (int i = 0; i < n; ++i) a[At(i + 1) * stride + At(i + 1)] = diagonal[At(i)];
    for (std::size_t k = 0; k < couplings.size(); ++k) {
      const auto [i, j] = couplings[k];
      a[At(i + 1) * stride + At(j + 1)] = a[At(j + 1) * stride + At(i + 1)] = coupling[k];
    }
    std::vector<double> b = RightSide();
    b.insert(b.begin(), 0.0);
    MatrixLib dense;
    EXPECT_TRUE(dense.GaussElimDLL(a.data(), stride, b, n));
    b.erase(b.begin());
    return b;
  }
};

// Numbered along the rows, so that a long grid's neighbours in a column lie far apart, the numbers
// turned round by 'turn' (unknown 0 need not be a corner).
System Grid(const char* what, int rows, int cols, int turn = 0) {
  System s{what, rows * cols, {}, {}, {}};
  auto id = [&](int r, int c) { return (r * cols + c + turn) % (rows * cols); };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (c + 1 < cols) s.couplings.emplace_back(id(r, c), id(r, c + 1));
      if (r + 1 < rows) s.couplings.emplace_back(id(r, c), id(r + 1, c));
    }
  }
  return s;
}

System Chain(int n) {
  System s{"chain", n, {}, {}, {}};
  for (int i = 0; i + 1 < n; ++i) s.couplings.emplace_back(i + 1, i);
  return s;
}

// Unknown 0 is joined to every other, which are a chain as well.
System DenseRow(int n) {
  System s{"a dense row", n, {}, {}, {}};
  for (int i = 1; i < n; ++i) s.couplings.emplace_back(0, i);
  for (int i = 1; i + 1 < n; ++i) s.couplings.emplace_back(i, i + 1);
  return s;
}

// Unknown i joined to the next 'width' ones.
System Band(int n, int width) {
  System s{"band", n, {}, {}, {}};
  for (int i = 0; i < n; ++i) {
    for (int d = 1; d <= width && i + d < n; ++d) s.couplings.emplace_back(i, i + d);
  }
  return s;
}

System Diagonal(int n) { return System{"no couplings", n, {}, {}, {}}; }

// Every unknown joined to every other: a single block with no rows below its columns.
System Complete(int n) {
  System s{"all coupled", n, {}, {}, {}};
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) s.couplings.emplace_back(i, j);
  }
  return s;
}

// The whole symmetric pattern by columns, the diagonal included, as the orderings read it.
void WholePattern(const System& s, std::vector<int>& outer, std::vector<int>& inner) {
  std::vector<std::vector<int>> columns(At(s.n));
  for (int i = 0; i < s.n; ++i) columns[At(i)].push_back(i);
  for (const auto& [i, j] : s.couplings) {
    columns[At(i)].push_back(j);
    columns[At(j)].push_back(i);
  }
  outer.assign(1, 0);
  inner.clear();
  for (auto& column : columns) {
    std::sort(column.begin(), column.end());
    inner.insert(inner.end(), column.begin(), column.end());
    outer.push_back(static_cast<int>(inner.size()));
  }
}

// Puts the system's values into the supernodal factor, in the system's own order.
void PutSupernodal(SupernodalLdlt& factor, const System& s) {
  factor.ClearValues();
  for (int i = 0; i < s.n; ++i) factor.Values()[factor.Place(i, i)] = s.diagonal[At(i)];
  for (std::size_t k = 0; k < s.couplings.size(); ++k) {
    const auto [i, j] = s.couplings[k];
    factor.Values()[factor.Place(std::max(i, j), std::min(i, j))] = s.coupling[k];
  }
}

// The system's values as the band factor reads them (BothFactors names their places): the
// diagonal, the couplings, and the 0 after them.
std::vector<double> BandValues(const System& s) {
  std::vector<double> values = s.diagonal;
  values.insert(values.end(), s.coupling.begin(), s.coupling.end());
  values.push_back(0.0);
  return values;
}

// Solves with the supernodal factor; false when it fails.
bool SolveSupernodal(SupernodalLdlt& factor, const System& s, std::vector<double>& x) {
  PutSupernodal(factor, s);
  if (!factor.Factorise()) return false;
  x = s.RightSide();
  factor.SolveInPlace(x.data());
  return std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); });
}

// Solves with the band factor; false when it fails.
bool SolveBand(BandLdlt& band, const std::vector<int>& position, const System& s, std::vector<double>& x) {
  if (!band.Factorise(BandValues(s).data())) return false;
  const std::vector<double> b = s.RightSide();
  std::vector<double> ordered(At(s.n));
  for (int i = 0; i < s.n; ++i) ordered[At(position[At(i)])] = b[At(i)];
  band.SolveInPlace(ordered.data());
  x.assign(At(s.n), 0.0);
  for (int i = 0; i < s.n; ++i) x[At(i)] = ordered[At(position[At(i)])];
  return std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); });
}

// Both factors analysed for one pattern: the supernodal one in the system's own order, the band
// one in the band ordering and told where the system's values (BandValues) lie in it.
struct BothFactors {
  SupernodalLdlt supernodal;
  BandLdlt band;
  std::vector<int> position;

  explicit BothFactors(const System& s) {
    std::vector<int> outer, inner;
    WholePattern(s, outer, inner);
    // The upper triangle by columns (rows i <= j of column j) for the supernodal analysis.
    std::vector<int> upperOuter(1, 0), upperInner;
    for (int j = 0; j < s.n; ++j) {
      for (int q = outer[At(j)]; q < outer[At(j) + 1] && inner[At(q)] <= j; ++q) upperInner.push_back(inner[At(q)]);
      upperOuter.push_back(static_cast<int>(upperInner.size()));
    }
    supernodal.Analyse(s.n, upperOuter.data(), upperInner.data());
    matrixlib::BandOrdering(s.n, outer.data(), inner.data(), position);
    int width = 0;
    for (const auto& [i, j] : s.couplings) width = std::max(width, std::abs(position[At(i)] - position[At(j)]));
    band.Analyse(s.n, width);
    std::vector<std::size_t> written;
    for (int i = 0; i < s.n; ++i) written.push_back(band.Place(position[At(i)], position[At(i)]));
    for (const auto& [i, j] : s.couplings) {
      written.push_back(band.Place(std::max(position[At(i)], position[At(j)]), std::min(position[At(i)], position[At(j)])));
    }
    band.ReadFrom(written);
  }
};

// The supernodal factor analysed for the system with its unknowns eliminated in 'sequence'.
SupernodalLdlt FactorInOrder(const System& s, const std::vector<int>& sequence) {
  std::vector<int> position(At(s.n));
  for (int k = 0; k < s.n; ++k) position[At(sequence[At(k)])] = k;
  System ordered{s.what, s.n, {}, {}, {}};
  for (const auto& [i, j] : s.couplings) ordered.couplings.emplace_back(position[At(i)], position[At(j)]);
  std::vector<int> outer, inner, upperOuter(1, 0), upperInner;
  WholePattern(ordered, outer, inner);
  for (int j = 0; j < s.n; ++j) {
    for (int q = outer[At(j)]; q < outer[At(j) + 1] && inner[At(q)] <= j; ++q) upperInner.push_back(inner[At(q)]);
    upperOuter.push_back(static_cast<int>(upperInner.size()));
  }
  SupernodalLdlt factor;
  factor.Analyse(s.n, upperOuter.data(), upperInner.data());
  return factor;
}

std::vector<System> Patterns() {
  return {Grid("long narrow grid", 4, 60), Grid("square grid", 14, 14), Chain(40), DenseRow(30), Diagonal(7),
          Complete(6), Complete(9)};
}

}  // namespace

TEST(MatrixFactors, BandAndSupernodalFactorsSolveEachPatternAsTheDenseMatrixDoes) {
  // Every pattern is factorised both ways, twice on the same analysis with other values, so that
  // nothing the first factorisation left in the band may reach the second.
  for (System s : Patterns()) {
    SCOPED_TRACE(s.what);
    BothFactors factors(s);
    for (const double scale : {1.0, -2.5}) {
      s.SetValues(scale);
      const std::vector<double> dense = s.DenseSolution();
      std::vector<double> bySupernodal, byBand;
      ASSERT_TRUE(SolveSupernodal(factors.supernodal, s, bySupernodal));
      ASSERT_TRUE(SolveBand(factors.band, factors.position, s, byBand));
      for (int i = 0; i < s.n; ++i) {
        const double tolerance = 1e-11 * std::max(1.0, std::fabs(dense[At(i)]));
        EXPECT_NEAR(bySupernodal[At(i)], dense[At(i)], tolerance) << "unknown " << i << ", scale " << scale;
        EXPECT_NEAR(byBand[At(i)], dense[At(i)], tolerance) << "unknown " << i << ", scale " << scale;
      }
    }
  }
}

TEST(MatrixFactors, ABandOrderingKeepsALongGridNarrow) {
  // 4 x 60 numbered along its rows is 60 wide in its own order; the band ordering takes it to at
  // most 5, though unknown 0 lies in the middle of the grid (row 1, column 30): the ordering must
  // start from an end.
  const System s = Grid("long grid", 4, 60, 150);
  const BothFactors factors(s);
  EXPECT_LE(factors.band.Width(), 5);
  std::vector<int> sorted = factors.position;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < s.n; ++i) ASSERT_EQ(sorted[At(i)], i);
}

TEST(MatrixFactors, ASingularMatrixFailsAlikeInBothFactors) {
  // On a long grid: an unknown whose row is all zero (a zero pivot at once), and two unknowns of
  // a chain whose second pivot cancels to exactly zero.
  struct Case {
    const char* what;
    System system;
    void (*spoil)(System&);
  };
  const Case cases[] = {
      {"a row of zeros", Grid("", 4, 30),
       [](System& s) {
         const int dead = 57;
         for (std::size_t k = 0; k < s.couplings.size(); ++k) {
           if (s.couplings[k].first == dead || s.couplings[k].second == dead) s.coupling[k] = 0.0;
         }
         s.diagonal[At(dead)] = 0.0;
       }},
      {"a pivot cancelling to zero", Chain(2),
       [](System& s) {
         s.coupling[0] = 1.0;
         s.diagonal = {-1.0, -1.0};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    System s = c.system;
    s.SetValues(1.0);
    c.spoil(s);
    BothFactors factors(s);
    PutSupernodal(factors.supernodal, s);
    EXPECT_FALSE(factors.supernodal.Factorise());
    EXPECT_FALSE(factors.band.Factorise(BandValues(s).data()));
    // The next values on the same analysis solve again.
    s.SetValues(1.0);
    std::vector<double> x;
    ASSERT_TRUE(SolveSupernodal(factors.supernodal, s, x));
    ASSERT_TRUE(SolveBand(factors.band, factors.position, s, x));
    for (int i = 0; i < s.n; ++i) EXPECT_NEAR(x[At(i)], 1 + i % 7, 1e-10);
  }
}

TEST(MatrixFactors, TheBandFactorRefusesAValueNotFiniteWhereverItLies) {
  // The band factor reads the values where they were assembled and checks them only when a pivot
  // is not finite: a value that is not finite, in the band's first, middle or last row, on the
  // diagonal or in a coupling, fails the factorisation. Finite values whose products overflow a
  // pivot are factorised to the end, as the supernodal factor does.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const System grid = Grid("", 4, 30);
  const BothFactors factors(grid);
  auto unknownAt = [&](int position) {
    return static_cast<int>(std::find(factors.position.begin(), factors.position.end(), position) -
                            factors.position.begin());
  };
  auto couplingOf = [&](int unknown) {
    for (std::size_t k = 0; k < grid.couplings.size(); ++k) {
      if (grid.couplings[k].first == unknown || grid.couplings[k].second == unknown) return k;
    }
    return grid.couplings.size();
  };
  struct Case {
    const char* what;
    int position;  // in the band
    bool onDiagonal;
    double value;
  };
  const Case cases[] = {
      {"first row, diagonal", 0, true, nan},
      {"first row, coupling", 0, false, -inf},
      {"middle row, diagonal", 60, true, inf},
      {"middle row, coupling", 60, false, nan},
      {"last row, diagonal", 119, true, -inf},
      {"last row, coupling", 119, false, inf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    System s = grid;
    s.SetValues(1.0);
    const int unknown = unknownAt(c.position);
    if (c.onDiagonal) {
      s.diagonal[At(unknown)] = c.value;
    } else {
      const std::size_t k = couplingOf(unknown);
      ASSERT_LT(k, s.couplings.size());
      s.coupling[k] = c.value;
    }
    BothFactors spoilt(s);
    EXPECT_FALSE(spoilt.band.Factorise(BandValues(s).data()));
    // The next values on the same analysis solve.
    s.SetValues(1.0);
    std::vector<double> x;
    ASSERT_TRUE(SolveBand(spoilt.band, spoilt.position, s, x));
    for (int i = 0; i < s.n; ++i) EXPECT_NEAR(x[At(i)], 1 + i % 7, 1e-10);
  }
  // [-1e308 1e308; 1e308 1e308]: the second pivot overflows to infinity.
  System chain = Chain(2);
  chain.coupling = {1e308};
  chain.diagonal = {-1e308, 1e308};
  BothFactors overflowing(chain);
  PutSupernodal(overflowing.supernodal, chain);
  ASSERT_TRUE(overflowing.supernodal.Factorise());
  EXPECT_TRUE(overflowing.band.Factorise(BandValues(chain).data()));
}

TEST(MatrixFactors, TheFinitenessCheckFindsAValueNotFiniteWhereverItLiesInBothCopies) {
  // The check reads the values a few at a time and the rest one by one: a value that is not
  // finite at any place of runs shorter and longer than those groups fails it, in the plain loop
  // and in its AVX2 copy; the largest, the smallest and the signed zeros pass.
  struct Restore {
    bool avx2 = matrixlib::TakesAvx2Kernels();
    ~Restore() { matrixlib::TakeAvx2Kernels(avx2); }
  } restore;
  const double finite[] = {0.0, -0.0, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min(), -1.5};
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()};
  for (const bool avx2 : {false, true}) {
    matrixlib::TakeAvx2Kernels(avx2);
    for (std::size_t count = 0; count <= 27; ++count) {
      // A value that is not finite just after the count is not among them.
      std::vector<double> values(count + 1, std::numeric_limits<double>::quiet_NaN());
      for (std::size_t k = 0; k < count; ++k) values[k] = finite[k % std::size(finite)];
      SCOPED_TRACE(std::to_string(count) + (avx2 ? " values, AVX2" : " values, plain"));
      EXPECT_TRUE(matrixlib::AllFinite(values.data(), count));
      for (std::size_t at = 0; at < count; ++at) {
        for (const double value : bad) {
          std::vector<double> spoilt = values;
          spoilt[at] = value;
          EXPECT_FALSE(matrixlib::AllFinite(spoilt.data(), count)) << "at " << at << ": " << value;
        }
      }
    }
  }
}

TEST(MatrixFactors, ALongBandFactorisedFromBothEndsSolvesAsTheDenseMatrixAndFailsWhereItsPivotIsZero) {
  // Long bands are factorised from both ends at once, the rows between the halves last. Each
  // width (the unrolled ones and a wider one) and lengths about where that starts must solve as
  // the dense matrix does; a row of zeros fails the factorisation wherever it lies: in the top
  // half, among the middle rows, in the bottom half, at either end.
  struct Case {
    int n, width;
    bool bothEnds;
  };
  const Case cases[] = {{63, 1, false}, {64, 1, true}, {65, 2, true}, {64, 3, true}, {101, 4, true},
                        {64, 5, true},  {77, 6, true},  {90, 7, true}, {64, 8, true}, {64, 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << ", width " << c.width);
    System s = Band(c.n, c.width);
    const BothFactors factors(s);
    ASSERT_EQ(factors.band.Width(), c.width);
    EXPECT_EQ(factors.band.FromBothEnds(), c.bothEnds);
    for (const double scale : {1.0, -0.7}) {
      s.SetValues(scale);
      const std::vector<double> dense = s.DenseSolution();
      BandLdlt band = factors.band;
      std::vector<double> x;
      ASSERT_TRUE(SolveBand(band, factors.position, s, x));
      for (int i = 0; i < s.n; ++i) {
        EXPECT_NEAR(x[At(i)], dense[At(i)], 1e-11 * std::max(1.0, std::fabs(dense[At(i)]))) << "unknown " << i;
      }
    }
    const int split = (c.n - c.width) / 2;
    for (const int dead : {0, split / 2, split - 1, split, split + c.width - 1, split + c.width, c.n - 2, c.n - 1}) {
      SCOPED_TRACE(testing::Message() << "row of zeros at " << dead);
      s.SetValues(1.0);
      const int unknown = static_cast<int>(std::find(factors.position.begin(), factors.position.end(), dead) -
                                           factors.position.begin());
      for (std::size_t k = 0; k < s.couplings.size(); ++k) {
        if (s.couplings[k].first == unknown || s.couplings[k].second == unknown) s.coupling[k] = 0.0;
      }
      s.diagonal[At(unknown)] = 0.0;
      BandLdlt band = factors.band;
      EXPECT_FALSE(band.Factorise(BandValues(s).data()));
    }
  }
}

namespace {

// A diagonal and a band of every width the one-pass band solve has unrolled.
std::vector<System> DiagonalAndBandsOfEveryUnrolledWidth() {
  std::vector<System> systems = {Diagonal(5)};
  for (int width = 1; width <= BandLdlt::kUnrolledWidth; ++width) systems.push_back(Band(3 * width + 2, width));
  return systems;
}

// The places of a right side read in row order, padded for the band's width.
std::vector<std::uint32_t> RowsInOrder(const System& s, const BandLdlt& band) {
  std::vector<std::uint32_t> at(At(s.n + band.Width()), 0);
  for (int i = 0; i < s.n; ++i) at[At(i)] = static_cast<std::uint32_t>(i);
  return at;
}

}  // namespace

TEST(MatrixFactors, TheOnePassBandSolveGivesTheBitsOfTheFactorisationAndSubstitutionApart) {
  // Every width a band factorised from the top takes (0 to 8), on bands, a grid and a chain short
  // of the two-ended length, twice on one analysis: the one pass leaves the same solution to the
  // last bit as Factorise and SolveRightSide. A pivot that fails (a row of zeros, or a pivot that
  // overflows) leaves the one pass false, for Factorise to decide.
  std::vector<System> systems = {Chain(2), Chain(63), Grid("grid", 4, 12)};
  for (const System& s : DiagonalAndBandsOfEveryUnrolledWidth()) systems.push_back(s);
  const auto solveApart = [](BandLdlt& band, const std::vector<double>& values, const std::vector<double>& rhs,
                             const std::vector<std::uint32_t>& at, std::vector<double>& x) {
    if (!band.Factorise(values.data())) return false;
    band.SolveRightSide(rhs.data(), at.data());
    x.assign(band.Solution(), band.Solution() + band.Size());
    return band.SolutionIsFinite();
  };
  for (System s : systems) {
    SCOPED_TRACE(testing::Message() << s.what << " of " << s.n);
    const BothFactors factors(s);
    ASSERT_FALSE(factors.band.FromBothEnds());
    const std::vector<std::uint32_t> at = RowsInOrder(s, factors.band);
    BandLdlt apart = factors.band;
    BandLdlt together = factors.band;
    for (const double scale : {1.0, -3.25}) {
      s.SetValues(scale);
      const std::vector<double> values = BandValues(s);
      const std::vector<double> rhs = s.RightSide();
      std::vector<double> expected;
      ASSERT_TRUE(solveApart(apart, values, rhs, at, expected));
      ASSERT_TRUE(together.FactoriseAndSolve(values.data(), rhs.data(), at.data()));
      EXPECT_TRUE(together.SolutionIsFinite());
      for (int i = 0; i < s.n; ++i) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(together.Solution()[i]), std::bit_cast<std::uint64_t>(expected[At(i)]))
            << "row " << i << ", scale " << scale;
      }
    }
    s.SetValues(1.0);
    s.diagonal[At(s.n - 1)] = 0.0;
    for (std::size_t k = 0; k < s.couplings.size(); ++k) {
      if (s.couplings[k].first == s.n - 1 || s.couplings[k].second == s.n - 1) s.coupling[k] = 0.0;
    }
    const std::vector<double> rhs = s.RightSide();
    EXPECT_FALSE(together.FactoriseAndSolve(BandValues(s).data(), rhs.data(), at.data()));
  }
  // [-1e308 1e308; 1e308 1e308]: the second pivot overflows, which the factorisation alone carries
  // to its end.
  System chain = Chain(2);
  chain.coupling = {1e308};
  chain.diagonal = {-1e308, 1e308};
  BothFactors overflowing(chain);
  const std::vector<double> rhs = {1.0, 1.0};
  const std::vector<std::uint32_t> at = {0, 1, 0};
  EXPECT_FALSE(overflowing.band.FactoriseAndSolve(BandValues(chain).data(), rhs.data(), at.data()));
  EXPECT_TRUE(overflowing.band.Factorise(BandValues(chain).data()));
}

TEST(MatrixFactors, TheOnePassBandSolveTellsASolutionNotFiniteFromAFailedPivot) {
  // Every width the one pass takes: an infinite right side in any row factorises (the pivots do
  // not read it) but leaves a solution not finite, as Factorise and SolveRightSide tell it; the
  // next finite right side is finite again.
  for (System s : DiagonalAndBandsOfEveryUnrolledWidth()) {
    SCOPED_TRACE(testing::Message() << s.what << " of " << s.n);
    const BothFactors factors(s);
    ASSERT_FALSE(factors.band.FromBothEnds());
    const std::vector<std::uint32_t> at = RowsInOrder(s, factors.band);
    BandLdlt apart = factors.band;
    BandLdlt together = factors.band;
    s.SetValues(1.0);
    const std::vector<double> values = BandValues(s);
    for (int row = 0; row < s.n; ++row) {
      std::vector<double> rhs = s.RightSide();
      rhs[At(row)] = std::numeric_limits<double>::infinity();
      ASSERT_TRUE(apart.Factorise(values.data()));
      apart.SolveRightSide(rhs.data(), at.data());
      EXPECT_FALSE(apart.SolutionIsFinite()) << "row " << row;
      ASSERT_TRUE(together.FactoriseAndSolve(values.data(), rhs.data(), at.data())) << "row " << row;
      EXPECT_FALSE(together.SolutionIsFinite()) << "row " << row;
      const std::vector<double> finite = s.RightSide();
      ASSERT_TRUE(together.FactoriseAndSolve(values.data(), finite.data(), at.data()));
      EXPECT_TRUE(together.SolutionIsFinite()) << "row " << row;
    }
  }
}

TEST(MatrixLib, ChoosesTheBandFactorForLongNarrowPatternsAndFollowsEachNewPattern) {
  // One library through a run of patterns: each is analysed anew and takes the factor whose work
  // and storage are lower (the band for long, narrow ones), then solves its own values. The long
  // grid comes back after the square one; a repeat of it keeps its analysis and its choice.
  struct Case {
    System system;
    bool band;
  };
  std::vector<Case> cases = {{Grid("long grid", 4, 300), true}, {Grid("square grid", 30, 30), false},
                             {Grid("long grid again", 4, 300), true}, {Grid("the same long grid", 4, 300), true},
                             {DenseRow(40), false}, {Chain(40), true}};
  MatrixLib lib;
  std::size_t lastStamp = 0;
  for (Case& c : cases) {
    System& s = c.system;
    SCOPED_TRACE(s.what);
    lib.BeginPattern(s.n);
    for (const auto& [i, j] : s.couplings) ASSERT_TRUE(lib.AddCoupling(i + 1, j + 1));
    ASSERT_TRUE(lib.AnalysePattern());
    EXPECT_EQ(lib.UsesBandFactor(), c.band);
    const bool repeat = lib.PatternStamp() == lastStamp;
    EXPECT_EQ(repeat, std::string(s.what) == "the same long grid");
    lastStamp = lib.PatternStamp();
    for (const double scale : {1.0, 3.5}) {
      s.SetValues(scale);
      lib.ClearValues();
      for (int i = 0; i < s.n; ++i) ASSERT_TRUE(lib.AddToDiagonal(i + 1, s.diagonal[At(i)]));
      for (std::size_t k = 0; k < s.couplings.size(); ++k) {
        ASSERT_TRUE(lib.AddToCoupling(s.couplings[k].first + 1, s.couplings[k].second + 1, s.coupling[k]));
      }
      std::vector<double> b = s.RightSide();
      b.insert(b.begin(), 0.0);
      ASSERT_TRUE(lib.Solve(b));
      for (int i = 0; i < s.n; ++i) ASSERT_NEAR(b[At(i) + 1], 1 + i % 7, 1e-9) << "unknown " << i;
    }
  }
  // Failures of the band factor leave the right side alone, and the next values on the same
  // analysis solve: a row of zeros (a zero pivot), and an unknown, the band's first, whose
  // solution overflows.
  System grid = Grid("", 4, 30);
  lib.BeginPattern(grid.n);
  for (const auto& [i, j] : grid.couplings) ASSERT_TRUE(lib.AddCoupling(i + 1, j + 1));
  ASSERT_TRUE(lib.AnalysePattern());
  ASSERT_TRUE(lib.UsesBandFactor());
  for (const int failing : {58, 1}) {
    lib.ClearValues();
    std::vector<double> b(At(grid.n) + 1, 1.0);
    for (int i = 1; i <= grid.n; ++i) {
      if (i != 58 || failing != 58) {
        ASSERT_TRUE(lib.AddToDiagonal(i, i == failing ? -1e-300 : -1.0));
      }
    }
    b[At(failing)] = 1e300;
    const std::vector<double> before = b;
    EXPECT_FALSE(lib.Solve(b)) << failing;
    EXPECT_EQ(b, before);
    grid.SetValues(1.0);
    lib.ClearValues();
    for (int i = 0; i < grid.n; ++i) ASSERT_TRUE(lib.AddToDiagonal(i + 1, grid.diagonal[At(i)]));
    for (std::size_t k = 0; k < grid.couplings.size(); ++k) {
      ASSERT_TRUE(lib.AddToCoupling(grid.couplings[k].first + 1, grid.couplings[k].second + 1, grid.coupling[k]));
    }
    b = grid.RightSide();
    b.insert(b.begin(), 0.0);
    ASSERT_TRUE(lib.Solve(b));
    for (int i = 0; i < grid.n; ++i) ASSERT_NEAR(b[At(i) + 1], 1 + i % 7, 1e-9) << "unknown " << i;
  }
}

TEST(MatrixFactors, TheReplayedFactorisationLeavesTheBitsOfTheBlockByBlockOne) {
  // Each pattern analysed twice, the updates of one factor replayed from their list, the other's
  // worked out block by block: the factors and the solutions must agree to the last bit, on values
  // with couplings of +0 and -0 among them (the sums of wide blocks leave out factors of 0, and a
  // product of 0 may carry either sign), and both must refuse a zero pivot.
  std::vector<System> systems = Patterns();
  systems.push_back(Grid("square grid turned", 9, 9, 40));
  systems.push_back(Band(40, 6));
  // A tree numbered from its leaves and trees of chains, whose blocks of one to four columns
  // update their parents.
  for (const int arms : {1, 2, 3, 4}) {
    System tree{"tree", 0, {}, {}, {}};
    const int parents = 9;
    tree.n = parents * (arms + 1);
    for (int p = 0; p < parents; ++p) {
      const int top = parents * arms + p;  // the parents last, each joined to the next
      for (int a = 0; a < arms; ++a) {
        tree.couplings.emplace_back(p * arms + a, a + 1 < arms ? p * arms + a + 1 : top);
      }
      if (p + 1 < parents) tree.couplings.emplace_back(top, top + 1);
      if (p + 3 < parents) tree.couplings.emplace_back(top, top + 3);
    }
    systems.push_back(tree);
  }
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  for (System s : systems) {
    SCOPED_TRACE(s.what);
    const BothFactors general(s);
    std::vector<int> outer, inner, upperOuter(1, 0), upperInner;
    WholePattern(s, outer, inner);
    for (int j = 0; j < s.n; ++j) {
      for (int q = outer[At(j)]; q < outer[At(j) + 1] && inner[At(q)] <= j; ++q) upperInner.push_back(inner[At(q)]);
      upperOuter.push_back(static_cast<int>(upperInner.size()));
    }
    SupernodalLdlt replayed, blockByBlock;
    replayed.Analyse(s.n, upperOuter.data(), upperInner.data(), std::numeric_limits<std::size_t>::max());
    blockByBlock.Analyse(s.n, upperOuter.data(), upperInner.data(), 0);
    ASSERT_TRUE(replayed.Replays());
    ASSERT_FALSE(blockByBlock.Replays());
    EXPECT_EQ(general.supernodal.Replays(), general.supernodal.StoredEntries() <= SupernodalLdlt::kReplayedValues);
    for (const int zeros : {0, 3}) {
      s.SetValues(zeros == 0 ? 1.0 : -1.5);
      for (std::size_t k = 0; zeros > 0 && k < s.coupling.size(); k += At(zeros)) {
        s.coupling[k] = k % 2 == 0 ? 0.0 : -0.0;
      }
      std::vector<double> x, expected;
      ASSERT_TRUE(SolveSupernodal(replayed, s, x));
      ASSERT_TRUE(SolveSupernodal(blockByBlock, s, expected));
      for (std::size_t k = 0; k < replayed.StoredEntries(); ++k) {
        ASSERT_EQ(bits(replayed.Values()[k]), bits(blockByBlock.Values()[k])) << "entry " << k << ", zeros " << zeros;
      }
      for (int i = 0; i < s.n; ++i) EXPECT_EQ(bits(x[At(i)]), bits(expected[At(i)])) << "unknown " << i;
    }
    s.SetValues(1.0);
    for (std::size_t k = 0; k < s.couplings.size(); ++k) {
      if (s.couplings[k].first == s.n / 2 || s.couplings[k].second == s.n / 2) s.coupling[k] = 0.0;
    }
    s.diagonal[At(s.n / 2)] = 0.0;
    PutSupernodal(replayed, s);
    PutSupernodal(blockByBlock, s);
    EXPECT_FALSE(replayed.Factorise());
    EXPECT_FALSE(blockByBlock.Factorise());
  }
}

TEST(MatrixFactors, TheAvx2CopiesLeaveTheBitsOfThePlainLoops) {
  // On a processor with AVX2 the factorisations and the substitution run as AVX2 copies of the
  // plain loops: replayed or block by block, in the systems' own order and dissected (wide blocks
  // of many rows), on values with couplings of +0 and -0 among them, both copies must leave the
  // same factor and solution to the last bit, and so must the factorisation that solves as it
  // goes, in either copy. Without AVX2 the plain loops are taken both times.
  struct Restore {
    bool avx2 = matrixlib::TakesAvx2Kernels();
    ~Restore() { matrixlib::TakeAvx2Kernels(avx2); }
  } restore;
  EXPECT_FALSE(matrixlib::TakeAvx2Kernels(false));
  if (!matrixlib::TakeAvx2Kernels(true)) std::printf("No AVX2 copies on this processor: the plain loops alone\n");
  std::vector<System> systems = Patterns();
  systems.push_back(Grid("square grid of 31 rows", 31, 31));
  systems.push_back(Grid("grid beyond the replayed factors", 23, 37, 5));
  systems.push_back(Band(200, 3));
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  for (System s : systems) {
    std::vector<int> outer, inner, own(At(s.n)), dissected;
    WholePattern(s, outer, inner);
    for (int k = 0; k < s.n; ++k) own[At(k)] = k;
    matrixlib::DissectionOrdering(s.n, outer.data(), inner.data(), dissected);
    for (const std::vector<int>* sequence : {&own, &dissected}) {
      std::vector<int> position(At(s.n));
      for (int k = 0; k < s.n; ++k) position[At((*sequence)[At(k)])] = k;
      System ordered{s.what, s.n, {}, {}, {}};
      for (const auto& [i, j] : s.couplings) ordered.couplings.emplace_back(position[At(i)], position[At(j)]);
      std::vector<int> orderedOuter, orderedInner, upperOuter(1, 0), upperInner;
      WholePattern(ordered, orderedOuter, orderedInner);
      for (int j = 0; j < s.n; ++j) {
        for (int q = orderedOuter[At(j)]; q < orderedOuter[At(j) + 1] && orderedInner[At(q)] <= j; ++q) {
          upperInner.push_back(orderedInner[At(q)]);
        }
        upperOuter.push_back(static_cast<int>(upperInner.size()));
      }
      for (const std::size_t replayUpTo : {std::numeric_limits<std::size_t>::max(), std::size_t{0}}) {
        SCOPED_TRACE(std::string(s.what) + (sequence == &own ? ", own order" : ", dissected") +
                     (replayUpTo > 0 ? ", replayed" : ", block by block"));
        SupernodalLdlt factor;
        factor.Analyse(s.n, upperOuter.data(), upperInner.data(), replayUpTo);
        std::vector<std::size_t> places;
        for (int i = 0; i < s.n; ++i) places.push_back(factor.Place(i, i));
        for (const auto& [i, j] : ordered.couplings) places.push_back(factor.Place(std::max(i, j), std::min(i, j)));
        factor.ReadFrom(places);
        for (const int zeros : {0, 3}) {
          ordered.SetValues(zeros == 0 ? 1.0 : -1.5);
          for (std::size_t k = 0; zeros > 0 && k < ordered.coupling.size(); k += At(zeros)) {
            ordered.coupling[k] = k % 2 == 0 ? 0.0 : -0.0;
          }
          std::vector<double> values = ordered.diagonal;
          values.insert(values.end(), ordered.coupling.begin(), ordered.coupling.end());
          // By copy (plain, AVX2), then the same with the solve taken in the factorisation.
          std::vector<double> factors[4], solutions[4];
          for (const bool avx2 : {false, true}) {
            matrixlib::TakeAvx2Kernels(avx2);
            ASSERT_TRUE(factor.Factorise(values.data()));
            factors[avx2].assign(factor.Values(), factor.Values() + factor.StoredEntries());
            solutions[avx2] = ordered.RightSide();
            factor.SolveInPlace(solutions[avx2].data());
            solutions[2 + avx2] = ordered.RightSide();
            ASSERT_TRUE(factor.FactoriseAndSolve(values.data(), solutions[2 + avx2].data()));
            factors[2 + avx2].assign(factor.Values(), factor.Values() + factor.StoredEntries());
          }
          for (int c = 1; c < 4; ++c) {
            SCOPED_TRACE(c % 2 == 0 ? "plain" : "AVX2");
            SCOPED_TRACE(c >= 2 ? "solved in the factorisation" : "solved after it");
            for (std::size_t k = 0; k < factor.StoredEntries(); ++k) {
              ASSERT_EQ(bits(factors[c][k]), bits(factors[0][k])) << "entry " << k << ", zeros " << zeros;
            }
            for (int i = 0; i < s.n; ++i) {
              ASSERT_EQ(bits(solutions[c][At(i)]), bits(solutions[0][At(i)])) << "unknown " << i << ", zeros " << zeros;
            }
          }
        }
      }
    }
  }
}

TEST(MatrixFactors, TheBandsAvx2CopiesLeaveTheBitsOfThePlainLoops) {
  // The band's factorisation and substitutions as the AVX2 copies and the plain loops take them:
  // every unrolled width and a wider one, bands factorised from the top and from both ends, by
  // Factorise and SolveRightSide and by the one pass, and a band whose pivot overflows (factorised
  // again unchecked): the same pivots' outcome and the same solution to the last bit.
  struct Restore {
    bool avx2 = matrixlib::TakesAvx2Kernels();
    ~Restore() { matrixlib::TakeAvx2Kernels(avx2); }
  } restore;
  std::vector<System> systems = {Grid("long grid", 4, 60), Chain(2)};
  for (const int width : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
    systems.push_back(Band(3 * width + 2, width));
    systems.push_back(Band(64 + 9 * width, width));
  }
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  for (System s : systems) {
    SCOPED_TRACE(testing::Message() << s.what << " of " << s.n);
    const BothFactors factors(s);
    std::vector<std::uint32_t> at(At(s.n + factors.band.Width()), 0);
    for (int i = 0; i < s.n; ++i) at[factors.band.Slot(i)] = static_cast<std::uint32_t>(i);
    for (const double scale : {1.0, -3.25, 0.0}) {
      s.SetValues(scale == 0.0 ? 1.0 : scale);
      if (scale == 0.0) {
        // Pivots that overflow: [-1e308 1e308; 1e308 1e308] at the top left.
        s.diagonal[0] = -1e308;
        s.diagonal[1] = 1e308;
        for (std::size_t k = 0; k < s.couplings.size(); ++k) {
          if (s.couplings[k] == std::pair<int, int>{0, 1} || s.couplings[k] == std::pair<int, int>{1, 0}) s.coupling[k] = 1e308;
        }
      }
      const std::vector<double> values = BandValues(s);
      const std::vector<double> rhs = s.RightSide();
      bool factorised[2], inOnePass[2];
      std::vector<double> apart[2], together[2];
      for (const bool avx2 : {false, true}) {
        matrixlib::TakeAvx2Kernels(avx2);
        BandLdlt band = factors.band;
        factorised[avx2] = band.Factorise(values.data());
        if (factorised[avx2]) {
          band.SolveRightSide(rhs.data(), at.data());
          apart[avx2].assign(band.Solution(), band.Solution() + band.Size() + (band.FromBothEnds() ? band.Width() : 0));
        }
        inOnePass[avx2] = !band.FromBothEnds() && band.Width() <= BandLdlt::kUnrolledWidth &&
                          band.FactoriseAndSolve(values.data(), rhs.data(), at.data());
        if (inOnePass[avx2]) together[avx2].assign(band.Solution(), band.Solution() + band.Size());
      }
      ASSERT_EQ(factorised[1], factorised[0]) << "scale " << scale;
      ASSERT_EQ(inOnePass[1], inOnePass[0]) << "scale " << scale;
      for (const auto* solution : {&apart, &together}) {
        ASSERT_EQ((*solution)[1].size(), (*solution)[0].size());
        for (std::size_t i = 0; i < (*solution)[0].size(); ++i) {
          ASSERT_EQ(bits((*solution)[1][i]), bits((*solution)[0][i])) << "slot " << i << ", scale " << scale;
        }
      }
    }
  }
}

TEST(MatrixFactors, FactorisingFromTheCallersValuesLeavesTheBitsOfTheValuesPutInPlace) {
  // The factor that clears each block and takes the caller's values as its turn comes must leave
  // the bits of the one whose values were put in place after ClearValues, replayed or block by
  // block, and again on the same analysis with other values: the entries outside the pattern
  // must start from 0 again, not from the last factor. Small factors take the caller's values
  // all at once, the grid of 30 rows (in its own order) block by block.
  std::vector<System> systems = Patterns();
  systems.push_back(Grid("square grid turned", 9, 9, 40));
  systems.push_back(Grid("grid loaded block by block", 30, 30));
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  bool byBlock = false;
  for (System s : systems) {
    SCOPED_TRACE(s.what);
    std::vector<int> outer, inner, upperOuter(1, 0), upperInner;
    WholePattern(s, outer, inner);
    for (int j = 0; j < s.n; ++j) {
      for (int q = outer[At(j)]; q < outer[At(j) + 1] && inner[At(q)] <= j; ++q) upperInner.push_back(inner[At(q)]);
      upperOuter.push_back(static_cast<int>(upperInner.size()));
    }
    for (const std::size_t replayUpTo : {std::numeric_limits<std::size_t>::max(), std::size_t{0}}) {
      SupernodalLdlt inPlace, fromCaller;
      inPlace.Analyse(s.n, upperOuter.data(), upperInner.data(), replayUpTo);
      fromCaller.Analyse(s.n, upperOuter.data(), upperInner.data(), replayUpTo);
      // The caller's values: the diagonal, then the couplings.
      std::vector<std::size_t> places;
      for (int i = 0; i < s.n; ++i) places.push_back(fromCaller.Place(i, i));
      for (const auto& [i, j] : s.couplings) places.push_back(fromCaller.Place(std::max(i, j), std::min(i, j)));
      fromCaller.ReadFrom(places);
      byBlock = byBlock || fromCaller.StoredEntries() > SupernodalLdlt::kLoadedAtOnce;
      for (const double scale : {1.0, -2.5}) {
        s.SetValues(scale);
        std::vector<double> values = s.diagonal;
        values.insert(values.end(), s.coupling.begin(), s.coupling.end());
        std::vector<double> expected, x = s.RightSide();
        ASSERT_TRUE(SolveSupernodal(inPlace, s, expected));
        ASSERT_TRUE(fromCaller.Factorise(values.data()));
        for (std::size_t k = 0; k < inPlace.StoredEntries(); ++k) {
          ASSERT_EQ(bits(fromCaller.Values()[k]), bits(inPlace.Values()[k])) << "entry " << k << ", scale " << scale;
        }
        fromCaller.SolveInPlace(x.data());
        for (int i = 0; i < s.n; ++i) EXPECT_EQ(bits(x[At(i)]), bits(expected[At(i)])) << "unknown " << i;
      }
      std::vector<double> singular(At(s.n) + s.couplings.size(), 0.0);
      EXPECT_FALSE(fromCaller.Factorise(singular.data()));
    }
  }
  EXPECT_TRUE(byBlock) << "no factor took its values block by block";
}

TEST(MatrixFactors, TheDissectionOrderingTakesEveryUnknownOnceAndSplitsASquareGrid) {
  // Every unknown once, whatever the pattern, parts apart included (two grids side by side, no
  // couplings at all); on a square grid its factor must take far fewer operations than the grid's
  // own order along its rows (a band as wide as a row), and the last unknowns eliminated must be
  // the one row or column that splits it, not a whole side.
  std::vector<System> systems = Patterns();
  System twoGrids = Grid("two grids apart", 6, 9);
  const System second = Grid("", 7, 5, 3);
  for (const auto& [i, j] : second.couplings) twoGrids.couplings.emplace_back(i + twoGrids.n, j + twoGrids.n);
  twoGrids.n += second.n;
  systems.push_back(twoGrids);
  systems.push_back(Grid("square grid of 31 rows", 31, 31));
  for (const System& s : systems) {
    SCOPED_TRACE(s.what);
    std::vector<int> outer, inner, sequence;
    WholePattern(s, outer, inner);
    matrixlib::DissectionOrdering(s.n, outer.data(), inner.data(), sequence);
    std::vector<int> sorted = sequence;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(static_cast<int>(sorted.size()), s.n);
    for (int k = 0; k < s.n; ++k) ASSERT_EQ(sorted[At(k)], k);
    if (std::string(s.what) != "square grid of 31 rows") continue;
    std::vector<int> byRows(At(s.n));
    for (int k = 0; k < s.n; ++k) byRows[At(k)] = k;
    EXPECT_LT(FactorInOrder(s, sequence).Operations(), 0.25 * FactorInOrder(s, byRows).Operations());
    // The last 31 unknowns: without them, no coupling joins the grid's two halves.
    std::vector<char> last(At(s.n), 0);
    for (int k = s.n - 31; k < s.n; ++k) last[At(sequence[At(k)])] = 1;
    std::vector<int> part(At(s.n), -1);
    int parts = 0;
    for (int root = 0; root < s.n; ++root) {
      if (last[At(root)] || part[At(root)] >= 0) continue;
      std::vector<int> stack{root};
      part[At(root)] = parts;
      while (!stack.empty()) {
        const int u = stack.back();
        stack.pop_back();
        for (int q = outer[At(u)]; q < outer[At(u) + 1]; ++q) {
          const int v = inner[At(q)];
          if (last[At(v)] || part[At(v)] >= 0) continue;
          part[At(v)] = parts;
          stack.push_back(v);
        }
      }
      ++parts;
    }
    EXPECT_GE(parts, 2);
  }
}

TEST(MatrixFactors, TheCostFromColumnCountsIsThatOfTheAnalysedFactor) {
  // The orders are chosen by this cost without analysing them: it must be the analysed factor's
  // work and storage to the bit, blocks with explicit zeros included, in any order.
  std::vector<System> systems = Patterns();
  systems.push_back(Grid("grid beyond the replayed factors", 23, 37, 5));
  systems.push_back(Band(200, 3));
  for (const System& s : systems) {
    SCOPED_TRACE(s.what);
    std::vector<int> outer, inner;
    WholePattern(s, outer, inner);
    std::vector<int> own(At(s.n)), reversed(At(s.n)), scrambled(At(s.n)), dissected;
    for (int k = 0; k < s.n; ++k) {
      own[At(k)] = k;
      reversed[At(k)] = s.n - 1 - k;
      scrambled[At(k)] = static_cast<int>((At(k) * 7919) % At(s.n));
    }
    if (s.n % 7919 == 0) scrambled = own;
    matrixlib::DissectionOrdering(s.n, outer.data(), inner.data(), dissected);
    for (const std::vector<int>* sequence : {&own, &reversed, &scrambled, &dissected}) {
      std::vector<int> position(At(s.n));
      for (int k = 0; k < s.n; ++k) position[At((*sequence)[At(k)])] = k;
      const SupernodalLdlt factor = FactorInOrder(s, *sequence);
      const SupernodalLdlt::Cost cost =
          SupernodalLdlt::CostInOrder(s.n, outer.data(), inner.data(), sequence->data(), position.data());
      EXPECT_EQ(cost.operations, factor.Operations());
      EXPECT_EQ(cost.stored, factor.StoredEntries());
      EXPECT_EQ(cost.replays, factor.Replays());
    }
  }
}
