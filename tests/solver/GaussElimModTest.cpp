#include "solver/GaussElimMod.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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
