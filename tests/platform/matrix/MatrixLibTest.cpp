#include "platform/matrix/MatrixLib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

using matrixlib::MatrixLib;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The pressure matrix of a chain of n unknowns, each joined to its neighbours with the given
// coupling and carrying the given diagonal.
void AssembleChain(MatrixLib& lib, int n, double diagonal, double coupling) {
  lib.ClearValues();
  for (int i = 1; i <= n; ++i) ASSERT_TRUE(lib.AddToDiagonal(i, diagonal));
  for (int i = 1; i < n; ++i) ASSERT_TRUE(lib.AddToCoupling(i, i + 1, coupling));
}

void AnalyseChain(MatrixLib& lib, int n) {
  lib.BeginPattern(n);
  for (int i = 1; i < n; ++i) ASSERT_TRUE(lib.AddCoupling(i + 1, i));
  ASSERT_TRUE(lib.AnalysePattern());
}

}  // namespace

TEST(MatrixLib, AnswersTheProgramVersion) {
  MatrixLib lib;
  EXPECT_EQ(lib.VerInfo(1), 7);
  EXPECT_EQ(lib.VerInfo(2), 0);
  EXPECT_EQ(lib.VerInfo(3), 1008);
  EXPECT_EQ(lib.VerInfo(0), -1);
  EXPECT_EQ(lib.VerInfo(4), -1);
}

TEST(MatrixLib, SolvesAPressureMatrixAndRefactorisesOnTheSamePattern) {
  MatrixLib lib;
  AnalyseChain(lib, 3);
  EXPECT_EQ(lib.Size(), 3);
  EXPECT_EQ(lib.StoredEntries(), 5u);  // three diagonal entries and two couplings below them

  // [-2 1 0; 1 -2 1; 0 1 -2] x = (0, 0, -4) has the solution (1, 2, 3).
  AssembleChain(lib, 3, -2.0, 1.0);
  std::vector<double> b{99.0, 0.0, 0.0, -4.0};
  ASSERT_TRUE(lib.Solve(b));
  EXPECT_EQ(b[0], 99.0);
  EXPECT_NEAR(b[1], 1.0, 1e-12);
  EXPECT_NEAR(b[2], 2.0, 1e-12);
  EXPECT_NEAR(b[3], 3.0, 1e-12);

  // New values, same pattern: [-3 1 0; 1 -3 1; 0 1 -3] x = (-2, -1, -2) has the solution (1, 1, 1).
  AssembleChain(lib, 3, -3.0, 1.0);
  EXPECT_DOUBLE_EQ(lib.Entry(1, 2), 1.0);
  EXPECT_DOUBLE_EQ(lib.Entry(2, 1), 1.0);
  EXPECT_DOUBLE_EQ(lib.Entry(1, 3), 0.0);
  b = {0.0, -2.0, -1.0, -2.0};
  ASSERT_TRUE(lib.Solve(b));
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(b[i], 1.0, 1e-12);
}

TEST(MatrixLib, EachNewPatternSolvesWhetherItRepeatsTheLastOneOrNot) {
  // One library through a run of patterns, as the legs are rebuilt solution after solution: a
  // repeat of the last pattern (in any order of couplings) keeps its analysis and its places, any
  // other is analysed anew. Each system has a diagonal of -4 and couplings of 1, and the solution
  // 1..n; odd cases are assembled by index, even ones at the places the library gives.
  struct Case {
    const char* what;
    int n;
    std::vector<std::pair<int, int>> couplings;
    std::size_t stored;
    bool sameAsLast;
  };
  const Case cases[] = {
      {"chain", 3, {{1, 2}, {2, 3}}, 5, false},
      {"same chain", 3, {{1, 2}, {2, 3}}, 5, true},
      {"same entry count, other couplings", 3, {{1, 3}, {2, 3}}, 5, false},
      {"chain again, couplings reversed and repeated", 3, {{3, 2}, {2, 1}, {1, 2}}, 5, false},
      {"the same once more", 3, {{2, 3}, {1, 2}}, 5, true},
      {"one more unknown", 4, {{1, 2}, {2, 3}, {3, 4}}, 7, false},
      {"one coupling fewer", 4, {{1, 2}, {3, 4}}, 6, false},
      {"a star", 4, {{1, 2}, {1, 3}, {1, 4}}, 7, false},
  };
  MatrixLib lib;
  std::size_t lastStamp = 0;
  bool byPlace = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lib.BeginPattern(c.n);
    EXPECT_FALSE(lib.HasPattern());
    EXPECT_EQ(lib.PatternStamp(), 0u);
    for (const auto& [i, j] : c.couplings) ASSERT_TRUE(lib.AddCoupling(i, j));
    ASSERT_TRUE(lib.AnalysePattern());
    EXPECT_EQ(lib.Size(), c.n);
    EXPECT_EQ(lib.StoredEntries(), c.stored);
    EXPECT_NE(lib.PatternStamp(), 0u);
    EXPECT_EQ(lib.PatternStamp() == lastStamp, c.sameAsLast);
    lastStamp = lib.PatternStamp();
    EXPECT_EQ(lib.Place(1, c.n + 1), -1);
    EXPECT_FALSE(lib.AddAtPlace(-1, 1.0));
    EXPECT_FALSE(lib.AddAtPlace(static_cast<std::ptrdiff_t>(c.stored), 1.0));
    lib.ClearValues();
    std::vector<double> b(static_cast<std::size_t>(c.n) + 1, 0.0);
    for (int i = 1; i <= c.n; ++i) {
      ASSERT_TRUE(byPlace ? lib.AddAtPlace(lib.Place(i, i), -4.0) : lib.AddToDiagonal(i, -4.0));
      b[static_cast<std::size_t>(i)] = -4.0 * i;
    }
    for (int i = 1; i <= c.n; ++i) {
      for (int j = 1; j <= c.n; ++j) {
        const bool coupled = std::any_of(c.couplings.begin(), c.couplings.end(), [&](const auto& ij) {
          return (ij.first == i && ij.second == j) || (ij.first == j && ij.second == i);
        });
        if (i != j) {
          EXPECT_EQ(lib.Place(i, j) >= 0, coupled) << i << "," << j;
        }
        EXPECT_EQ(lib.Place(i, j), lib.Place(j, i));
      }
    }
    for (const auto& [i, j] : c.couplings) {
      if (lib.Entry(i, j) != 0.0) continue;  // a repeated coupling counts once
      ASSERT_TRUE(byPlace ? lib.AddAtPlace(lib.Place(i, j), 1.0) : lib.AddToCoupling(i, j, 1.0));
      EXPECT_EQ(lib.Entry(j, i), 1.0);
      b[static_cast<std::size_t>(i)] += j;
      b[static_cast<std::size_t>(j)] += i;
    }
    ASSERT_TRUE(lib.Solve(b));
    for (int i = 1; i <= c.n; ++i) EXPECT_NEAR(b[static_cast<std::size_t>(i)], i, 1e-12);
    byPlace = !byPlace;
  }
  // A pattern that cannot be analysed leaves none in force; the next good one solves.
  lib.BeginPattern(3);
  EXPECT_FALSE(lib.AddCoupling(1, 4));
  EXPECT_FALSE(lib.AnalysePattern());
  EXPECT_FALSE(lib.HasPattern());
  AnalyseChain(lib, 3);
  AssembleChain(lib, 3, -2.0, 1.0);
  std::vector<double> b{0.0, 0.0, 0.0, -4.0};
  ASSERT_TRUE(lib.Solve(b));
  EXPECT_NEAR(b[3], 3.0, 1e-12);
}

TEST(MatrixLib, ReleasedLibraryForgetsItsPatternAndAnalysesTheSameOneAnew) {
  // A run gives the library's memory back when it ends; the next run's pattern is often the same.
  MatrixLib lib;
  AnalyseChain(lib, 3);
  AssembleChain(lib, 3, -2.0, 1.0);
  std::vector<double> b{0.0, 0.0, 0.0, -4.0};
  ASSERT_TRUE(lib.Solve(b));
  lib.Release();
  EXPECT_FALSE(lib.HasPattern());
  EXPECT_EQ(lib.Size(), 0);
  EXPECT_EQ(lib.StoredEntries(), 0u);
  b = {0.0, 0.0, 0.0, -4.0};
  EXPECT_FALSE(lib.Solve(b));
  EXPECT_EQ(b[3], -4.0);
  AnalyseChain(lib, 3);
  AssembleChain(lib, 3, -2.0, 1.0);
  ASSERT_TRUE(lib.Solve(b));
  EXPECT_NEAR(b[1], 1.0, 1e-12);
  EXPECT_NEAR(b[3], 3.0, 1e-12);
}

TEST(MatrixLib, RowWithoutTermsKeepsItsUnitDiagonal) {
  // Unknown 2 has no terms and a diagonal of 1: its correction is its right side.
  MatrixLib lib;
  lib.BeginPattern(3);
  ASSERT_TRUE(lib.AddCoupling(1, 3));
  ASSERT_TRUE(lib.AddCoupling(3, 1));  // repeats merge
  ASSERT_TRUE(lib.AnalysePattern());
  EXPECT_EQ(lib.StoredEntries(), 4u);
  lib.ClearValues();
  ASSERT_TRUE(lib.AddToDiagonal(1, -4.0));
  ASSERT_TRUE(lib.AddToDiagonal(3, -1.5));
  ASSERT_TRUE(lib.AddToDiagonal(3, -1.5));
  ASSERT_TRUE(lib.AddToCoupling(3, 1, 1.0));
  EXPECT_EQ(lib.Diagonal(2), 0.0);
  ASSERT_TRUE(lib.SetDiagonal(2, 1.0));
  EXPECT_FALSE(lib.AddToCoupling(1, 2, 1.0));  // not in the pattern
  // -4 x1 + x3 = -2, x2 = 5, x1 - 3 x3 = -5: x = (1, 5, 2).
  std::vector<double> b{0.0, -2.0, 5.0, -5.0};
  ASSERT_TRUE(lib.Solve(b));
  EXPECT_NEAR(b[1], 1.0, 1e-12);
  EXPECT_NEAR(b[2], 5.0, 1e-12);
  EXPECT_NEAR(b[3], 2.0, 1e-12);
}

TEST(MatrixLib, CouplingAcrossDiagonalSignsKeepsTheMatrixSymmetric) {
  // [-4 1; 1 3] x = (-2, 7) has the solution (1, 2). Negating only the first row would break the
  // symmetry the factorisation relies on.
  MatrixLib lib;
  AnalyseChain(lib, 2);
  lib.ClearValues();
  ASSERT_TRUE(lib.AddToDiagonal(1, -4.0));
  ASSERT_TRUE(lib.AddToDiagonal(2, 3.0));
  ASSERT_TRUE(lib.AddToCoupling(1, 2, 1.0));
  std::vector<double> b{0.0, -2.0, 7.0};
  ASSERT_TRUE(lib.Solve(b));
  EXPECT_NEAR(b[1], 1.0, 1e-12);
  EXPECT_NEAR(b[2], 2.0, 1e-12);
}

TEST(MatrixLib, HubPatternThatTheOrderingTurnsAroundSolvesWithItsOwnValues) {
  // A hub joined to every other unknown, and a ring through the others: the fill-reducing order
  // puts the hub last, so every entry lands elsewhere in the factorised matrix. Each entry has a
  // value of its own, and the right side is A x for x = 1..n, so an entry put in the wrong place
  // gives a wrong solution. A second set of values on the same pattern is solved again.
  constexpr int n = 9;
  MatrixLib lib;
  lib.BeginPattern(n);
  for (int i = 2; i <= n; ++i) ASSERT_TRUE(lib.AddCoupling(1, i));
  for (int i = 2; i < n; ++i) ASSERT_TRUE(lib.AddCoupling(i + 1, i));
  ASSERT_TRUE(lib.AnalysePattern());
  for (const double scale : {1.0, -2.5}) {
    std::vector<std::vector<double>> a(n + 1, std::vector<double>(n + 1, 0.0));
    for (int i = 2; i <= n; ++i) a[1][i] = a[i][1] = scale * (0.5 + 0.1 * i);
    for (int i = 2; i < n; ++i) a[i][i + 1] = a[i + 1][i] = scale * (0.3 + 0.05 * i);
    for (int i = 1; i <= n; ++i) {
      double off = 0.0;
      for (int j = 1; j <= n; ++j) off += j != i ? std::fabs(a[i][j]) : 0.0;
      a[i][i] = -(off + 1.0 + 0.25 * i);
    }
    lib.ClearValues();
    for (int i = 1; i <= n; ++i) {
      ASSERT_TRUE(lib.AddToDiagonal(i, a[i][i]));
      for (int j = i + 1; j <= n; ++j) {
        if (a[i][j] != 0.0) {
          ASSERT_TRUE(lib.AddToCoupling(i, j, a[i][j]));
        }
      }
    }
    std::vector<double> b(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) b[i] += a[i][j] * j;
    }
    ASSERT_TRUE(lib.Solve(b));
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(b[i], static_cast<double>(i), 1e-10) << "unknown " << i << ", scale " << scale;
  }
}

TEST(MatrixLib, GridsSolveWithTheirOwnValuesWhateverTheShapeOfTheirFactor) {
  // Networks large enough that the factor gathers columns into blocks: a square grid (wide blocks
  // at the top of its elimination tree, several target columns at a time), a long narrow grid
  // (factorised as a band) and a grid with diagonal links as well. Each entry
  // has a value of its own and the right side is A x for x(i) = 1 + i % 7, so an entry put in
  // the wrong place or an update applied to the wrong column gives a wrong solution; a second set
  // of values is solved on the same pattern.
  struct Case {
    const char* what;
    int rows, cols;
    bool diagonals;
  };
  const Case cases[] = {
      {"square grid", 30, 30, false},
      {"long grid", 4, 300, false},
      {"grid with diagonal links", 16, 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = c.rows * c.cols;
    auto id = [&](int r, int col) { return r * c.cols + col + 1; };
    std::vector<std::pair<int, int>> links;
    for (int r = 0; r < c.rows; ++r) {
      for (int col = 0; col < c.cols; ++col) {
        if (col + 1 < c.cols) links.emplace_back(id(r, col), id(r, col + 1));
        if (r + 1 < c.rows) links.emplace_back(id(r, col), id(r + 1, col));
        if (c.diagonals && r + 1 < c.rows && col + 1 < c.cols) links.emplace_back(id(r, col), id(r + 1, col + 1));
      }
    }
    MatrixLib lib;
    lib.BeginPattern(n);
    for (const auto& [i, j] : links) ASSERT_TRUE(lib.AddCoupling(i, j));
    ASSERT_TRUE(lib.AnalysePattern());
    for (const double scale : {1.0, 3.5}) {
      std::vector<double> diagonal(static_cast<std::size_t>(n) + 1, 0.0), b(static_cast<std::size_t>(n) + 1, 0.0);
      auto x = [](int i) { return 1.0 + i % 7; };
      lib.ClearValues();
      for (std::size_t k = 0; k < links.size(); ++k) {
        const auto [i, j] = links[k];
        const double v = scale * (0.5 + 0.01 * static_cast<double>(k % 37));
        ASSERT_TRUE(lib.AddToCoupling(i, j, v));
        diagonal[static_cast<std::size_t>(i)] -= v;
        diagonal[static_cast<std::size_t>(j)] -= v;
        b[static_cast<std::size_t>(i)] += v * x(j);
        b[static_cast<std::size_t>(j)] += v * x(i);
      }
      for (int i = 1; i <= n; ++i) {
        const double d = diagonal[static_cast<std::size_t>(i)] - 0.01 * (1 + i % 3);
        ASSERT_TRUE(lib.AddToDiagonal(i, d));
        b[static_cast<std::size_t>(i)] += d * x(i);
      }
      ASSERT_TRUE(lib.Solve(b));
      double worst = 0.0;
      for (int i = 1; i <= n; ++i) worst = std::max(worst, std::fabs(b[static_cast<std::size_t>(i)] - x(i)));
      EXPECT_LT(worst, 1e-8) << "scale " << scale;
    }
  }
}

TEST(MatrixLib, FailuresLeaveTheRightSideAlone) {
  struct Case {
    const char* what;
    double diagonal;
    double coupling;
    std::vector<double> b;
  };
  const Case cases[] = {
      // [-1 1; 1 -1] is singular: the factorisation meets a zero pivot.
      {"singular", -1.0, 1.0, {0.0, 1.0, 2.0}},
      {"entry not finite", kNaN, 1.0, {0.0, 1.0, 2.0}},
      // Infinite pivots alone would give the finite solution 0.
      {"entry infinite", std::numeric_limits<double>::infinity(), 1.0, {0.0, 1.0, 2.0}},
      {"right side not finite", -2.0, 1.0, {0.0, kNaN, 2.0}},
      {"right side too short", -2.0, 1.0, {0.0, 1.0}},
      // Finite entries whose solution overflows.
      {"solution not finite", -1e-300, 0.0, {0.0, 1e300, 1.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatrixLib lib;
    AnalyseChain(lib, 2);
    AssembleChain(lib, 2, c.diagonal, c.coupling);
    std::vector<double> b = c.b;
    EXPECT_FALSE(lib.Solve(b));
    EXPECT_EQ(b.size(), c.b.size());
    for (std::size_t k = 0; k < b.size(); ++k) {
      if (std::isfinite(c.b[k])) {
        EXPECT_EQ(b[k], c.b[k]);
      }
    }
    // The next iteration on the same pattern solves again: [-2 1; 1 -2] x = (-1, -1), x = (1, 1).
    AssembleChain(lib, 2, -2.0, 1.0);
    std::vector<double> next{0.0, -1.0, -1.0};
    ASSERT_TRUE(lib.Solve(next));
    EXPECT_NEAR(next[1], 1.0, 1e-12);
    EXPECT_NEAR(next[2], 1.0, 1e-12);
  }
}

TEST(MatrixLib, BothFactorsRefuseARightSideNotFiniteWhereverItLies) {
  // A grid numbered along its rows: 3 unknowns across and 70 long takes the band factor,
  // factorised from both ends; a 12 by 12 square the factor by column blocks. A right side that
  // is not finite in any row (either half of the band, the middle rows, the ends) fails the
  // solution and leaves the right side alone; the next right side solves.
  struct Grid {
    int rows, cols;
    bool band;
  };
  for (const Grid grid : {Grid{3, 70, true}, Grid{12, 12, false}}) {
    SCOPED_TRACE(grid.band ? "band" : "column blocks");
    const int kRows = grid.rows, kCols = grid.cols, n = kRows * kCols;
    auto id = [kCols](int r, int c) { return r * kCols + c + 1; };
    MatrixLib lib;
    lib.BeginPattern(n);
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) {
        if (c + 1 < kCols) {
          ASSERT_TRUE(lib.AddCoupling(id(r, c), id(r, c + 1)));
        }
        if (r + 1 < kRows) {
          ASSERT_TRUE(lib.AddCoupling(id(r, c), id(r + 1, c)));
        }
      }
    }
    ASSERT_TRUE(lib.AnalysePattern());
    ASSERT_EQ(lib.UsesBandFactor(), grid.band);
    lib.ClearValues();
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) {
        ASSERT_TRUE(lib.AddToDiagonal(id(r, c), -4.5));
        if (c + 1 < kCols) {
          ASSERT_TRUE(lib.AddToCoupling(id(r, c), id(r, c + 1), 1.0));
        }
        if (r + 1 < kRows) {
          ASSERT_TRUE(lib.AddToCoupling(id(r, c), id(r + 1, c), 1.0));
        }
      }
    }
    const std::vector<double> ones(static_cast<std::size_t>(n) + 1, 1.0);
    for (const double bad : {kNaN, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
      for (int i = 1; i <= n; ++i) {
        std::vector<double> b = ones;
        b[static_cast<std::size_t>(i)] = bad;
        ASSERT_FALSE(lib.Solve(b)) << "row " << i << ", " << bad;
        b[static_cast<std::size_t>(i)] = 1.0;
        ASSERT_EQ(b, ones) << "row " << i << ", " << bad;
      }
    }
    // The rows' sums, -4.5 and the couplings, times x = 1 everywhere.
    std::vector<double> b(static_cast<std::size_t>(n) + 1, 0.0);
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) {
        b[static_cast<std::size_t>(id(r, c))] = -4.5 + (c > 0) + (c + 1 < kCols) + (r > 0) + (r + 1 < kRows);
      }
    }
    ASSERT_TRUE(lib.Solve(b));
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(b[static_cast<std::size_t>(i)], 1.0, 1e-12) << "row " << i;
  }
}

TEST(MatrixLib, ALongBandRefusesASolutionThatOverflowsInAnyRow) {
  // A chain long enough to be factorised from both ends, its couplings 0: the solution of one
  // unknown, 1e300 over -1e-300, overflows while every value given is finite. Wherever that
  // unknown lies (either end of the band, either half, the middle rows), the solution fails and
  // leaves the right side alone.
  constexpr int n = 100;
  MatrixLib lib;
  AnalyseChain(lib, n);
  ASSERT_TRUE(lib.UsesBandFactor());
  const std::vector<double> ones(static_cast<std::size_t>(n) + 1, 1.0);
  for (int i = 1; i <= n; ++i) {
    AssembleChain(lib, n, -1.0, 0.0);
    ASSERT_TRUE(lib.SetDiagonal(i, -1e-300));
    std::vector<double> b = ones;
    b[static_cast<std::size_t>(i)] = 1e300;
    const std::vector<double> before = b;
    EXPECT_FALSE(lib.Solve(b)) << "unknown " << i;
    EXPECT_EQ(b, before) << "unknown " << i;
  }
}

TEST(MatrixLib, RefusesPatternsAndIndicesOutOfRange) {
  MatrixLib lib;
  std::vector<double> b{0.0, 1.0};
  EXPECT_FALSE(lib.Solve(b));  // nothing analysed yet
  EXPECT_FALSE(lib.AddToDiagonal(1, 1.0));

  lib.BeginPattern(0);
  EXPECT_FALSE(lib.AnalysePattern());
  lib.BeginPattern(2);
  EXPECT_FALSE(lib.AddCoupling(1, 3));
  EXPECT_FALSE(lib.AnalysePattern());
  EXPECT_FALSE(lib.HasPattern());

  AnalyseChain(lib, 2);
  EXPECT_FALSE(lib.AddToDiagonal(0, 1.0));
  EXPECT_FALSE(lib.AddToDiagonal(3, 1.0));
  EXPECT_FALSE(lib.AddToCoupling(1, 1, 1.0));
  EXPECT_EQ(lib.Entry(5, 1), 0.0);
}

TEST(MatrixLib, DenseEntrySolvesSymmetricAndGeneralSystems) {
  struct Case {
    const char* what;
    std::vector<double> a;  // 3 x 3, row-major
    std::vector<double> b;
    std::vector<double> x;
  };
  const Case cases[] = {
      {"pressure matrix", {-2, 1, 0, 1, -2, 1, 0, 1, -2}, {0, 0, -4}, {1, 2, 3}},
      // Symmetric with zeros on the diagonal: regular, though no factorisation without pivoting
      // can take it.
      {"symmetric indefinite", {0, 1, 0, 1, 0, 0, 0, 0, 2}, {3, 4, 2}, {4, 3, 1}},
      // 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3: (2, 3, -1).
      {"not symmetric", {2, 1, -1, -3, -1, 2, -2, 1, 2}, {8, -11, -3}, {2, 3, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored 1-based with a stride of 4, row and column 0 unused.
    std::vector<double> a(16, 0.0);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) a[static_cast<std::size_t>(i * 4 + j)] = c.a[static_cast<std::size_t>((i - 1) * 3 + j - 1)];
    const std::vector<double> before = a;
    std::vector<double> b{0.0, c.b[0], c.b[1], c.b[2]};
    MatrixLib lib;
    ASSERT_TRUE(lib.GaussElimDLL(a.data(), 4, b, 3));
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(b[i], c.x[static_cast<std::size_t>(i - 1)], 1e-12);
    EXPECT_EQ(a, before);
  }
}

TEST(MatrixLib, DenseEntryFailsOnSingularOrBadInput) {
  MatrixLib lib;
  AnalyseChain(lib, 2);
  std::vector<double> singular{0, 0, 0, 0, 1, 2, 0, 2, 4};  // [1 2; 2 4], stride 3
  std::vector<double> b{0.0, 1.0, 3.0};
  EXPECT_FALSE(lib.GaussElimDLL(singular.data(), 3, b, 2));
  EXPECT_EQ(b, (std::vector<double>{0.0, 1.0, 3.0}));

  std::vector<double> nan{0, 0, 0, 0, 1, 0, 0, 0, kNaN};
  EXPECT_FALSE(lib.GaussElimDLL(nan.data(), 3, b, 2));
  EXPECT_FALSE(lib.GaussElimDLL(nullptr, 3, b, 2));
  EXPECT_FALSE(lib.GaussElimDLL(singular.data(), 2, b, 2));  // stride too small
  EXPECT_FALSE(lib.GaussElimDLL(singular.data(), 3, b, 0));

  // The dense entry leaves the analysed pattern as it was.
  EXPECT_TRUE(lib.HasPattern());
  EXPECT_EQ(lib.Size(), 2);
}
