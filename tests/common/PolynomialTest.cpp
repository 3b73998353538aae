#include "common/CommonNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace CommonNumbers;

TEST(FitPolynomialLeastSquares, RecoversAnExactQuadratic) {
  // y = 1 + 2x + 3x^2 sampled at x = 0..4.
  std::vector<float> x{0, 0, 1, 2, 3, 4};
  std::vector<float> y{0, 1, 6, 17, 34, 57};
  std::int16_t order = 2;
  std::vector<float> c(3);
  ASSERT_TRUE(FitPolynomialLeastSquares(x, y, 5, order, c));
  EXPECT_EQ(order, 2);
  EXPECT_NEAR(c[0], 1.0f, 1e-4);
  EXPECT_NEAR(c[1], 2.0f, 1e-4);
  EXPECT_NEAR(c[2], 3.0f, 1e-4);
}

TEST(FitPolynomialLeastSquares, MatchesAHandComputedStraightLine) {
  // Points (0,1) (1,3) (2,4) (3,4): sums 6, 14, 12, 23 give slope (4*23-6*12)/(4*14-36) = 1 and
  // intercept (12 - 6)/4 = 1.5.
  std::vector<float> x{0, 0, 1, 2, 3};
  std::vector<float> y{0, 1, 3, 4, 4};
  std::int16_t order = 1;
  std::vector<float> c(2);
  ASSERT_TRUE(FitPolynomialLeastSquares(x, y, 4, order, c));
  EXPECT_NEAR(c[0], 1.5f, 1e-5);
  EXPECT_NEAR(c[1], 1.0f, 1e-5);
}

TEST(FitPolynomialLeastSquares, TooHighAnOrderIsLoweredAndPassesThroughThePoints) {
  std::vector<float> x{0, 1, 2, 4};
  std::vector<float> y{0, 5, 3, 8};
  std::int16_t order = 4;
  std::vector<float> c(5, 99.0f);
  ASSERT_TRUE(FitPolynomialLeastSquares(x, y, 3, order, c));
  EXPECT_EQ(order, 2);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(PolynomialValue(x[i], c, order), y[i], 1e-4) << i;
}

TEST(FitPolynomialLeastSquares, RepeatedXValuesFailWithoutNaN) {
  std::vector<float> x{0, 1, 1, 1};
  std::vector<float> y{0, 1, 2, 3};
  std::int16_t order = 1;
  std::vector<float> c(2);
  EXPECT_FALSE(FitPolynomialLeastSquares(x, y, 3, order, c));
  EXPECT_TRUE(std::isfinite(c[0]) && std::isfinite(c[1]));

  std::vector<float> none{0};
  order = 2;
  EXPECT_FALSE(FitPolynomialLeastSquares(none, none, 0, order, c));
}

TEST(Polynomial, ValueDerivativeAndThreePointParabola) {
  const std::vector<float> c{1, -2, 3};  // 1 - 2x + 3x^2
  EXPECT_FLOAT_EQ(PolynomialValue(2.0f, c, 2), 9.0f);
  EXPECT_FLOAT_EQ(PolynomialDerivative(2.0f, c, 2), 10.0f);
  EXPECT_FLOAT_EQ(PolynomialValue(2.0f, c, 1), -3.0f);
  // y = x^2 through (1,1) (2,4) (3,9).
  EXPECT_NEAR(QuadraticInterpolate3(2.5f, 1, 2, 3, 1, 4, 9), 6.25f, 1e-4);
  // At a given x the given y comes back untouched, even when no parabola exists.
  EXPECT_EQ(QuadraticInterpolate3(2.0f, 1, 2, 2, 1, 4.125f, 9), 4.125f);
}

TEST(SolvePolynomial, RootsAndCodesOfLowOrders) {
  struct Case {
    std::vector<float> c;
    int order;
    bool allowNegative;
    std::int16_t code;
    float root;
  };
  const Case cases[] = {
      {{6, -5, 1}, 2, false, 5, 2.0f},    // (x-2)(x-3): the smaller root
      {{-6, 1, 1}, 2, false, 6, 2.0f},    // (x-2)(x+3): the only non-negative root
      {{1, 0, 1}, 2, false, 2, 0.0f},     // no real root
      {{-4, 2}, 1, false, 6, 2.0f},       // 2x - 4
      {{4, 1}, 1, true, 4, -4.0f},        // x + 4, negatives allowed
      {{1, -2, 1}, 2, false, 6, 1.0f},    // double root
      {{6, 5, 1}, 2, false, 1, 0.0f},     // both roots negative, not allowed
      {{6, 5, 1}, 2, true, 4, -2.0f},     // both negative: the one nearer zero
      {{-4, 2, 0}, 2, false, 6, 2.0f},    // no square term: solved as the line
      {{5}, 0, false, 0, 0.0f},
      {{5, 0}, 1, false, 0, 0.0f},
  };
  for (const Case& k : cases) {
    float x = 0.0f;
    EXPECT_EQ(SolvePolynomial(k.c, k.order, x, 0.0f, k.allowNegative, 1e-6f), k.code)
        << k.c[0] << " order " << k.order;
    if (k.code > 2) {
      EXPECT_NEAR(x, k.root, 1e-5) << k.c[0];
    }
  }
}

TEST(SolvePolynomial, DampedNewtonFindsTheRootNearTheGuess) {
  const std::vector<float> cubic{-6, 11, -6, 1};  // (x-1)(x-2)(x-3)
  float x = 0.0f;
  EXPECT_EQ(SolvePolynomial(cubic, 3, x, 0.5f, false, 1e-6f), 5);
  EXPECT_NEAR(x, 1.0f, 1e-3);
  EXPECT_EQ(SolvePolynomial(cubic, 3, x, 3.6f, false, 1e-6f), 5);
  EXPECT_NEAR(x, 3.0f, 1e-3);
  const std::vector<float> shifted{6, 11, 6, 1};  // (x+1)(x+2)(x+3)
  EXPECT_EQ(SolvePolynomial(shifted, 3, x, -0.5f, true, 1e-6f), 4);
  EXPECT_NEAR(x, -1.0f, 1e-3);
}

TEST(FindPolynomialRootBeyond, FindsTheNextRootPastTheStart) {
  const std::vector<float> cubic{-6, 11, -6, 1};  // roots 1, 2, 3
  float x = 0.0f;
  EXPECT_EQ(FindPolynomialRootBeyond(cubic, 3, x, 1.5f, 1), 5);
  EXPECT_NEAR(x, 2.0f, 1e-3);
  const std::vector<float> noRoot{1, 0, 0, 1};  // x^3 + 1: its only root is -1
  EXPECT_EQ(FindPolynomialRootBeyond(noRoot, 3, x, 0.0f, 1), 0);
}

TEST(FindPolynomialRoot, SmallestPositiveRootOrCode) {
  EXPECT_NEAR(FindPolynomialRoot({100, 0, -1}, 3, 0), 10.0f, 1e-5);
  EXPECT_EQ(FindPolynomialRoot({-100, 0, 1}, 3, 0), 50.0f);
  EXPECT_EQ(FindPolynomialRoot({0, 0, 0}, 3, 0), 50.0f);
  EXPECT_EQ(FindPolynomialRoot({1, 3, 1}, 3, 0), -1.0f);  // both roots negative
  EXPECT_EQ(FindPolynomialRoot({1, 0, 1}, 3, 0), -1.0f);  // no real root
  // Newton: 8 - x^3 has its root at 2 (restarted, since the slope at 0 is 0).
  EXPECT_NEAR(FindPolynomialRoot({8, 0, 0, -1}, 4, 0), 2.0f, 1e-3);
  EXPECT_NEAR(FindPolynomialRoot({8, 0, 0, -1}, 4, 1), 2.0f, 1e-3);
  // 12 - 7x + x^2 as a Newton problem (four constants, no cube): roots 3 and 4.
  EXPECT_NEAR(FindPolynomialRoot({12, -7, 1, 0}, 4, 0), 3.0f, 1e-3);
}
