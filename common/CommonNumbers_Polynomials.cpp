/*
 * Evaluates polynomials whose coefficient i multiplies x^i, fits them to points and looks for
 * their roots. Nothing is kept between calls: results go out through return values and reference
 * parameters. The fit builds normal equations and leaves solving them to GaussElimMod, and the
 * three-point interpolation is such a fit evaluated at once. Root searches solve low orders by
 * formula and iterate on ValueOf and DerivativeOf for the rest; the directional search calls
 * SolvePolynomial again and again from shifted guesses.
 */
#include "common/CommonNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/GaussElimMod_Dense.h"

namespace CommonNumbers {

namespace {

// Coefficient i, or 0 when the array does not reach it.
double Coefficient(const std::vector<float>& coefficients, int i) {
  if (i < 0 || i >= static_cast<int>(coefficients.size())) return 0.0;
  return coefficients[static_cast<std::size_t>(i)];
}

// n is the highest power, not the number of coefficients. At x = 0 the constant still counts,
// since std::pow(0, 0) is 1.
double ValueOf(double x, const std::vector<float>& coefficients, int n) {
  double sum = 0.0;
  for (int i = 0; i <= n; ++i) sum += Coefficient(coefficients, i) * std::pow(x, i);
  return sum;
}

double DerivativeOf(double x, const std::vector<float>& coefficients, int n) {
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) sum += i * Coefficient(coefficients, i) * std::pow(x, i - 1);
  return sum;
}

// Zero gets positiveCode, and so does a negative root when allowNegative is false.
std::int16_t RootCode(float x, bool allowNegative, std::int16_t positiveCode) {
  return (x < 0.0f && allowNegative) ? kPolyNegativeRoot : positiveCode;
}

std::int16_t SolveLinear(double c0, double c1, float& x, bool allowNegative) {
  if (c1 == 0.0) return kPolyNoRootComputed;
  x = static_cast<float>(-c0 / c1);
  return RootCode(x, allowNegative, kPolySingleRoot);
}

}  // namespace

// Points are read from index 1 to points, so both vectors need at least points + 1 elements;
// element 0 is ignored. Coefficients are written from index 0 and the vector never shrinks, so
// elements above the resulting order keep their old values.
bool FitPolynomialLeastSquares(const std::vector<float>& x, const std::vector<float>& y,
                               int points, std::int16_t& order, std::vector<float>& coefficients) {
  // The caller's order is lowered to what the points can determine: 3 points with order 5 give
  // order 2. With no points it becomes -1 and the next test refuses the fit.
  if (order + 1 >= points) order = static_cast<std::int16_t>(points - 1);
  if (order < 0 || static_cast<int>(x.size()) <= points || static_cast<int>(y.size()) <= points)
    return false;
  const int n = order + 1;
  GaussElimMod::DenseMatrix matrix(n);
  std::vector<double> rhs(static_cast<std::size_t>(n) + 1, 0.0);
  for (int p = 1; p <= points; ++p) {
    const double xp = x[static_cast<std::size_t>(p)];
    const double yp = y[static_cast<std::size_t>(p)];
    for (int r = 1; r <= n; ++r) {
      // Normal equations: entry (r, c) sums x^(r+c-2) over the points, so it relies on a new
      // matrix starting at zero.
      for (int c = 1; c <= n; ++c) matrix.At(r, c) += std::pow(xp, r + c - 2);
      rhs[static_cast<std::size_t>(r)] += yp * std::pow(xp, r - 1);
    }
  }
  const bool solved = GaussElimMod::SolveGaussJordan(matrix, rhs, n);
  if (static_cast<int>(coefficients.size()) < n) coefficients.resize(static_cast<std::size_t>(n), 0.0f);
  for (int k = 1; k <= n; ++k) {
    // The solution is taken from rhs, which held the right-hand side before. Finiteness is tested
    // after narrowing, because a finite double can become infinite as a float.
    const float value = static_cast<float>(rhs[static_cast<std::size_t>(k)]);
    coefficients[static_cast<std::size_t>(k - 1)] = std::isfinite(value) ? value : 0.0f;
  }
  return solved;
}

float PolynomialValue(float x, const std::vector<float>& coefficients, int n) {
  return static_cast<float>(ValueOf(x, coefficients, n));
}

float PolynomialDerivative(float x, const std::vector<float>& coefficients, int n) {
  return static_cast<float>(DerivativeOf(x, coefficients, n));
}

float QuadraticInterpolate3(float x, float x1, float x2, float x3, float y1, float y2, float y3) {
  if (x == x1) return y1;
  if (x == x2) return y2;
  if (x == x3) return y3;
  // The leading 0 fills the unused element 0 that the fit's indexing from 1 requires.
  const std::vector<float> xs{0.0f, x1, x2, x3};
  const std::vector<float> ys{0.0f, y1, y2, y3};
  std::int16_t order = 2;
  std::vector<float> c(3, 0.0f);
  FitPolynomialLeastSquares(xs, ys, 3, order, c);
  return PolynomialValue(x, c, order);
}

// x is written only when a root is reported. The guess and the tolerance matter only from order 3
// upwards.
std::int16_t SolvePolynomial(const std::vector<float>& coefficients, int order, float& x,
                             float guess, bool allowNegative, float tolerance) {
  if (order <= 0) return kPolyNoRootComputed;
  const double c0 = Coefficient(coefficients, 0);
  const double c1 = Coefficient(coefficients, 1);
  if (order == 1) return SolveLinear(c0, c1, x, allowNegative);

  if (order == 2) {
    const double c2 = Coefficient(coefficients, 2);
    // Without its square term the polynomial is linear; the quadratic formula would divide by 0.
    if (c2 == 0.0) return SolveLinear(c0, c1, x, allowNegative);
    const double d = c1 * c1 - 4.0 * c2 * c0;
    if (d < 0.0) return kPolyNoRealRoot;
    if (d == 0.0) {
      x = static_cast<float>(-c1 / (2.0 * c2));
      return RootCode(x, allowNegative, kPolySingleRoot);
    }
    const double r1 = (-c1 + std::sqrt(d)) / (2.0 * c2);
    const double r2 = (-c1 - std::sqrt(d)) / (2.0 * c2);
    // Of two negative roots the one nearer zero is given: -1 and -3 yield -1.
    if (r1 < 0.0 && r2 < 0.0) {
      if (!allowNegative) return kPolyNoAcceptableRoot;
      x = static_cast<float>(std::max(r1, r2));
      return kPolyNegativeRoot;
    }
    // For 6 - 5x + x^2, d is 1 and the roots are 3 and 2, so x becomes 2.
    if (r1 >= 0.0 && r2 >= 0.0) {
      x = static_cast<float>(std::min(r1, r2));
      return kPolyRootFound;
    }
    x = static_cast<float>(r1 >= 0.0 ? r1 : r2);
    return kPolySingleRoot;
  }

  // Damped Newton iteration.
  double current = guess;
  for (int step = 1; step <= 10000; ++step) {
    double slope = DerivativeOf(current, coefficients, order);
    // A flat spot would divide by zero; the tiny slope throws the iteration far away instead.
    if (slope == 0.0) slope = 1e-11;
    // Only a twentieth of the Newton correction is applied, so a relative tolerance of 1e-5 stops
    // the loop when the full correction is still about 2e-4 of x.
    const double next = current - 0.05 * ValueOf(current, coefficients, order) / slope;
    if (!std::isfinite(next)) return kPolyNoAcceptableRoot;
    const double change = next != 0.0 ? std::fabs(next - current) / std::fabs(next)
                                      : std::fabs(next - current);
    current = next;
    if (change < tolerance) {
      x = static_cast<float>(current);
      return RootCode(x, allowNegative, kPolyRootFound);
    }
  }
  return kPolyNoAcceptableRoot;
}

std::int16_t FindPolynomialRootBeyond(const std::vector<float>& coefficients, int order, float& x,
                                      float start, int direction) {
  const float sign = direction < 0 ? -1.0f : 1.0f;
  const float limit = start != 0.0f ? sign * start * (1.0f + 1e-5f) : sign * 1e-5f;
  // The base must not be 0: the search multiplies its guess by 1.05 and would never leave zero.
  const float base = start != 0.0f ? start : sign * 1e-5f;
  auto beyond = [&](float value, float bound) { return sign > 0 ? value > bound : value < bound; };

  // Search outward for any root past the limit.
  float guess = base;
  float root = 0.0f;
  bool found = false;
  // Starting from 1e-5, about 700 enlargements pass 1e10 and end the search.
  while (std::fabs(guess) <= 1e10f) {
    guess *= 1.05f;
    float candidate = 0.0f;
    const std::int16_t code = SolvePolynomial(coefficients, order, candidate, guess, false, 1e-5f);
    if (code > 4 && beyond(candidate, limit)) {
      root = candidate;
      found = true;
      break;
    }
  }
  if (!found) return 0;

  // Walk back towards the start for the nearest root past the limit.
  const float nearer = root / (1.0f + 1e-5f);
  x = root;
  for (int i = 1; i <= 1000; ++i) {
    const float from = base + (static_cast<float>(i) / 1000.0f) * (root - base);
    const std::int16_t code = SolvePolynomial(coefficients, order, x, from, false, 1e-5f);
    // The margin in nearer keeps the same root, found again with slight rounding, from passing as
    // a closer one: for 3 the candidate must lie below about 2.99997.
    if (code > 4 && beyond(x, limit) && (sign > 0 ? x < nearer : x > nearer)) break;
  }
  return 5;
}

// constantCount is the number of coefficients, so the highest power is one less. The result is 50
// when all are zero or the constant is negative, and -1 when no positive root is found.
float FindPolynomialRoot(const std::vector<float>& coefficients, int constantCount,
                         std::int16_t flowTolType) {
  bool allZero = true;
  for (int i = 0; i < constantCount; ++i) {
    if (Coefficient(coefficients, i) != 0.0) allZero = false;
  }
  if (allZero || Coefficient(coefficients, 0) < 0.0) return 50.0f;

  const double c0 = Coefficient(coefficients, 0);
  const double c1 = Coefficient(coefficients, 1);
  const double c2 = Coefficient(coefficients, 2);
  // With a zero square term the formula would divide by 0, so that case goes on to the iteration.
  if (constantCount == 3 && c2 != 0.0) {
    const double d = c1 * c1 - 4.0 * c2 * c0;
    if (d <= 0.0) return -1.0f;
    const double r1 = (-c1 - std::sqrt(d)) / (2.0 * c2);
    const double r2 = (-c1 + std::sqrt(d)) / (2.0 * c2);
    if (r1 > 0.0 && r2 > 0.0) return static_cast<float>(std::min(r1, r2));
    if (r1 > 0.0) return static_cast<float>(r1);
    if (r2 > 0.0) return static_cast<float>(r2);
    return -1.0f;
  }

  // Undamped Newton iteration, restarted from j^2 while it fails or ends at 0 or below.
  const int n = constantCount - 1;
  double start = 0.0;
  for (int attempt = 0; attempt <= 1000; ++attempt) {
    // The starts run 0, 1, 4, 9 up to 1000000; the first positive root reached is returned, which
    // need not be the smallest.
    if (attempt > 0) start = static_cast<double>(attempt) * attempt;
    double current = start;
    bool converged = false;
    for (int step = 1; step <= 50; ++step) {
      double slope = DerivativeOf(current, coefficients, n);
      if (slope == 0.0) slope = 1e-11;
      const double next = current - ValueOf(current, coefficients, n) / slope;
      if (!std::isfinite(next)) break;
      double change = std::fabs(next - current);
      // Type 1 makes the 0.001 limit relative: a step of 1 at 2000 is 0.0005 and ends the
      // iteration, while the absolute test would go on.
      if (flowTolType == 1 && next != 0.0) change /= std::fabs(next);
      current = next;
      if (change < 0.001) {
        converged = true;
        break;
      }
    }
    if (converged && current > 0.0) return static_cast<float>(current);
  }
  return -1.0f;
}

}  // namespace CommonNumbers
