#include "solver/GaussElimMod.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

GaussElimMod::DenseMatrix MatrixOf(const std::vector<std::vector<double>>& rows) {
  const int n = static_cast<int>(rows.size());
  GaussElimMod::DenseMatrix a(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) a.At(i, j) = rows[i - 1][j - 1];
  return a;
}

}  // namespace

TEST(SolveGaussJordan, SolvesAHandWorkedSystemAndLeavesTheIdentity) {
  // 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3 has the solution (2, 3, -1).
  auto a = MatrixOf({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}});
  std::vector<double> b{0, 8, -11, -3};
  ASSERT_TRUE(GaussElimMod::SolveGaussJordan(a, b, 3));
  EXPECT_NEAR(b[1], 2.0, 1e-12);
  EXPECT_NEAR(b[2], 3.0, 1e-12);
  EXPECT_NEAR(b[3], -1.0, 1e-12);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(a.At(i, j), i == j ? 1.0 : 0.0, 1e-12);
}

TEST(SolveGaussJordan, OneByOneIsOneDivision) {
  auto a = MatrixOf({{4}});
  std::vector<double> b{0, 10};
  ASSERT_TRUE(GaussElimMod::SolveGaussJordan(a, b, 1));
  EXPECT_DOUBLE_EQ(b[1], 2.5);
}

TEST(SolveGaussJordan, EntryOfExactly1e14BelowAPivotCountsAsCleared) {
  auto a = MatrixOf({{1, 0}, {1e-14, 1}});
  std::vector<double> b{0, 1, 1};
  ASSERT_TRUE(GaussElimMod::SolveGaussJordan(a, b, 2));
  EXPECT_EQ(b[2], 1.0);  // 1 - 1e-14 had the row been reduced
}

TEST(SolveGaussJordan, ZeroPivotFailsWithoutLeavingNonFiniteValues) {
  // No row exchanges: the zero in the first diagonal place fails although the system is regular.
  auto a = MatrixOf({{0, 1}, {1, 0}});
  std::vector<double> b{0, 3, 4};
  EXPECT_FALSE(GaussElimMod::SolveGaussJordan(a, b, 2));
  EXPECT_TRUE(std::isfinite(b[1]) && std::isfinite(b[2]));

  auto singular = MatrixOf({{1, 2}, {2, 4}});
  std::vector<double> c{0, 1, 2};
  EXPECT_FALSE(GaussElimMod::SolveGaussJordan(singular, c, 2));
  EXPECT_TRUE(std::isfinite(c[1]) && std::isfinite(c[2]));
}

TEST(SolveGaussJordan, RefusesBadArguments) {
  auto a = MatrixOf({{1, 0}, {0, 1}});
  std::vector<double> nan{0, std::numeric_limits<double>::quiet_NaN(), 1};
  EXPECT_FALSE(GaussElimMod::SolveGaussJordan(a, nan, 2));
  std::vector<double> tooShort{0, 1};
  EXPECT_FALSE(GaussElimMod::SolveGaussJordan(a, tooShort, 2));
  EXPECT_FALSE(GaussElimMod::SolveGaussJordan(a, tooShort, 0));
  auto huge = MatrixOf({{1e-300, 1}, {1, 1}});
  std::vector<double> b{0, 1e300, 1};
  EXPECT_FALSE(GaussElimMod::SolveGaussJordan(huge, b, 2));
  EXPECT_TRUE(std::isfinite(b[1]) && std::isfinite(b[2]));
}

// ---- the matrix methods ----

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Method 3 stands for every value other than 0, 1 and 2: Gauss-Jordan without pivoting.
constexpr int kMethods[] = {0, 1, 2, 3};

std::vector<double> OneBased(const std::vector<double>& values) {
  std::vector<double> b{0.0};
  b.insert(b.end(), values.begin(), values.end());
  return b;
}

// A pressure matrix of n unknowns: negative diagonal, positive couplings to a few neighbours
// (a ring plus a chord every seventh unknown), diagonally dominant.
GaussElimMod::DenseMatrix PressureMatrix(int n) {
  GaussElimMod::DenseMatrix a(n);
  auto couple = [&](int i, int j, double g) {
    a.At(i, j) += g;
    a.At(j, i) += g;
    a.At(i, i) -= g;
    a.At(j, j) -= g;
  };
  for (int i = 1; i <= n; ++i) couple(i, i % n + 1, 0.5 + 0.01 * i);
  for (int i = 1; i + 7 <= n; i += 7) couple(i, i + 7, 0.003 * i);
  for (int i = 1; i <= n; i += 5) a.At(i, i) -= 0.25;  // junctions tied to a known pressure
  return a;
}

}  // namespace

TEST(MatrixMethods, NamesOfTheMethods) {
  EXPECT_EQ(GaussElimMod::GetMatrixMethodName(0), "Gaussian Elimination");
  EXPECT_EQ(GaussElimMod::GetMatrixMethodName(1), "Gaussian Elimination With Pivoting");
  EXPECT_EQ(GaussElimMod::GetMatrixMethodName(2), "LU Decomposition");
  EXPECT_EQ(GaussElimMod::GetMatrixMethodName(3), "");
  EXPECT_EQ(GaussElimMod::GetMatrixMethodName(-1), "");
}

TEST(MatrixMethods, EveryMethodSolvesHandWorkedSystems) {
  struct Case {
    const char* what;
    std::vector<std::vector<double>> a;
    std::vector<double> b;
    std::vector<double> x;
  };
  const Case cases[] = {
      {"one by one", {{4}}, {10}, {2.5}},
      {"general", {{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}, {8, -11, -3}, {2, 3, -1}},
      // x1 + 2 x2 = 5, 3 x1 + 4 x2 = 11: pivoting takes the second row first.
      {"needs a row choice", {{1, 2}, {3, 4}}, {5, 11}, {1, 2}},
      {"pressure chain", {{-2, 1, 0}, {1, -2, 1}, {0, 1, -2}}, {0, 0, -4}, {1, 2, 3}},
  };
  for (int method : kMethods) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", method " + std::to_string(method));
      auto a = MatrixOf(c.a);
      auto b = OneBased(c.b);
      const int n = static_cast<int>(c.b.size());
      ASSERT_TRUE(GaussElimMod::SolveByMatrixMethod(method, a, b, n));
      for (int i = 1; i <= n; ++i) EXPECT_NEAR(b[i], c.x[i - 1], 1e-12);
    }
  }
}

TEST(MatrixMethods, AllMethodsAgreeOnFiftyUnknowns) {
  constexpr int n = 50;
  const GaussElimMod::DenseMatrix original = PressureMatrix(n);
  // The right side of a chosen solution, so that each method is checked against it.
  std::vector<double> x(n + 1, 0.0);
  for (int i = 1; i <= n; ++i) x[i] = 100.0 + 3.0 * i - 0.07 * i * i;
  std::vector<double> rhs(n + 1, 0.0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) rhs[i] += original.At(i, j) * x[j];

  for (int method : kMethods) {
    SCOPED_TRACE(method);
    auto a = original;
    auto b = rhs;
    ASSERT_TRUE(GaussElimMod::SolveByMatrixMethod(method, a, b, n));
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(b[i], x[i], 1e-9 * std::fabs(x[i]));
  }
  // The iteration settles to its own tolerance of 1e-5 relative change per sweep.
  auto a = original;
  auto b = rhs;
  ASSERT_TRUE(GaussElimMod::SolveGaussSeidel(a, b, n, 1.0));
  for (int i = 1; i <= n; ++i) EXPECT_NEAR(b[i], x[i], 1e-3 * std::fabs(x[i]));
}

TEST(MatrixMethods, SingularAndNonFiniteSystemsFailWithoutTouchingTheRightSide) {
  struct Case {
    const char* what;
    std::vector<std::vector<double>> a;
    std::vector<double> b;
  };
  const Case cases[] = {
      {"singular", {{1, 2}, {2, 4}}, {1, 3}},
      {"zero row", {{1, 2}, {0, 0}}, {1, 3}},
      {"zero matrix", {{0}}, {1}},
      {"entry not finite", {{1, 0}, {0, kNaN}}, {1, 3}},
      {"infinite entry", {{kInf, 1}, {1, 1}}, {1, 3}},
      {"right side not finite", {{1, 0}, {0, 1}}, {kInf, 3}},
      // Every entry finite, but the solution overflows.
      {"overflow", {{1e-300, 0}, {0, 1}}, {1e300, 3}},
  };
  for (int method : kMethods) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", method " + std::to_string(method));
      auto a = MatrixOf(c.a);
      const auto given = OneBased(c.b);
      auto b = given;
      EXPECT_FALSE(GaussElimMod::SolveByMatrixMethod(method, a, b, static_cast<int>(c.b.size())));
      for (std::size_t k = 1; k < b.size(); ++k) {
        if (!std::isfinite(given[k])) continue;
        EXPECT_TRUE(std::isfinite(b[k]));
        // Gauss-Jordan may stop after it has reduced part of b.
        if (method != 3) {
          EXPECT_EQ(b[k], given[k]);
        }
      }
    }
  }
}

TEST(MatrixMethods, BadArgumentsFailInEveryMethod) {
  for (int method : kMethods) {
    SCOPED_TRACE(method);
    auto a = MatrixOf({{1, 0}, {0, 1}});
    std::vector<double> tooShort{0, 1};
    EXPECT_FALSE(GaussElimMod::SolveByMatrixMethod(method, a, tooShort, 2));
    std::vector<double> b{0, 1, 1};
    EXPECT_FALSE(GaussElimMod::SolveByMatrixMethod(method, a, b, 0));
    EXPECT_FALSE(GaussElimMod::SolveByMatrixMethod(method, a, b, 3));  // matrix smaller than n
  }
}

TEST(MatrixMethods, PivotRowIsChosenByScaledSizeThroughThePermutation) {
  // Scaled first-column entries 1/10, 2/4 and 3/3: the last row is the first pivot.
  const auto a = MatrixOf({{1, 10, 0}, {2, 4, 1}, {3, 1, 1}});
  std::vector<double> s;
  std::vector<int> l;
  ASSERT_TRUE(GaussElimMod::InitPivotScales(s, l, a, 3));
  EXPECT_EQ(s, (std::vector<double>{0, 10, 4, 3}));
  GaussElimMod::SelectPivotRow(s, a, l, 3, 1);
  EXPECT_EQ(l, (std::vector<int>{0, 3, 2, 1}));
  EXPECT_EQ(a.At(1, 1), 1.0);  // the matrix rows stay where they are

  // On a tie the first row keeps its place.
  const auto tie = MatrixOf({{2, 2}, {3, 3}});
  ASSERT_TRUE(GaussElimMod::InitPivotScales(s, l, tie, 2));
  GaussElimMod::SelectPivotRow(s, tie, l, 2, 1);
  EXPECT_EQ(l, (std::vector<int>{0, 1, 2}));
}

TEST(MatrixMethods, EntryOfExactly1e14BelowAPivotCountsAsZeroWithPivoting) {
  auto a = MatrixOf({{1, 1}, {1e-14, 1}});
  std::vector<double> b{0, 2, 1};
  ASSERT_TRUE(GaussElimMod::SolveScaledPivoting(a, b, 2));
  EXPECT_EQ(b[2], 1.0);  // 1 / (1 - 1e-14) had the row been reduced
  EXPECT_EQ(b[1], 1.0);
}

TEST(MatrixMethods, GaussSeidelAndDiagonalNormalization) {
  // 4x - y = 2, -x + 4y - z = 4, -y + 4z = 10: (1, 2, 3).
  for (double relaxation : {1.0, 0.8, 1.2}) {
    SCOPED_TRACE(relaxation);
    auto a = MatrixOf({{4, -1, 0}, {-1, 4, -1}, {0, -1, 4}});
    std::vector<double> b{0, 2, 4, 10};
    ASSERT_TRUE(GaussElimMod::SolveGaussSeidel(a, b, 3, relaxation));
    EXPECT_NEAR(b[1], 1.0, 1e-4);
    EXPECT_NEAR(b[2], 2.0, 1e-4);
    EXPECT_NEAR(b[3], 3.0, 1e-4);
  }
  // Not diagonally dominant: the sweeps run away, and that is a failure.
  auto diverging = MatrixOf({{1, 2}, {2, 1}});
  std::vector<double> d{0, 1, 1};
  EXPECT_FALSE(GaussElimMod::SolveGaussSeidel(diverging, d, 2, 1.0));
  EXPECT_EQ(d, (std::vector<double>{0, 1, 1}));
  auto zeroDiagonal = MatrixOf({{0, 1}, {1, 0}});
  EXPECT_FALSE(GaussElimMod::SolveGaussSeidel(zeroDiagonal, d, 2, 1.0));

  auto a = MatrixOf({{4, 1}, {2, -5}});
  std::vector<double> b{0, 8, 10};
  ASSERT_TRUE(GaussElimMod::NormalizeDiagonal(a, b, 2));
  EXPECT_EQ(b, (std::vector<double>{0, 2, -2}));
  EXPECT_EQ(a.At(1, 1), 1.0);
  EXPECT_EQ(a.At(2, 2), 1.0);
  EXPECT_EQ(a.At(1, 2), 1.0);  // off-diagonal entries stay
  EXPECT_FALSE(GaussElimMod::NormalizeDiagonal(zeroDiagonal, b, 2));
}
