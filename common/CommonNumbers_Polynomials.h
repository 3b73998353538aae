#pragma once
// CommonNumbers: polynomial curve fits, evaluation and roots.
//
// A polynomial of order n is held as n + 1 singles, coefficient i multiplying x^i, indexed from
// 0. Fit points are two single arrays x and y indexed 1..points (slot 0 present, unused).
#include <cstdint>
#include <vector>

namespace CommonNumbers {

// Status codes of SolvePolynomial. Callers treat codes above 4 as success.
constexpr std::int16_t kPolyNoRootComputed = 0;   // order 0, or a linear polynomial of slope 0
constexpr std::int16_t kPolyNoAcceptableRoot = 1; // no convergence, or only negative roots
constexpr std::int16_t kPolyNoRealRoot = 2;       // quadratic with a negative discriminant
constexpr std::int16_t kPolyNegativeRoot = 4;     // a negative root (negatives allowed)
constexpr std::int16_t kPolyRootFound = 5;        // smaller of two roots, or a converged root
constexpr std::int16_t kPolySingleRoot = 6;       // the only root

// Least-squares fit of a polynomial of the given order to the points. When order + 1 >= points
// the order is lowered to points - 1 (the caller's variable changes). coefficients receives
// entries 0..order (it is enlarged when smaller). The normal equations are built in doubles and
// solved with GaussElimMod::SolveGaussJordan.
// Returns false when there are no points or the normal equations are singular (repeated x
// values); the coefficients then hold what the elimination left, never a value that is not a
// number.
bool FitPolynomialLeastSquares(const std::vector<float>& x, const std::vector<float>& y,
                               int points, std::int16_t& order, std::vector<float>& coefficients);

// Sum of coefficient i times x^i for i = 0..n.
float PolynomialValue(float x, const std::vector<float>& coefficients, int n);

// Sum of i times coefficient i times x^(i-1) for i = 1..n.
float PolynomialDerivative(float x, const std::vector<float>& coefficients, int n);

// Value at x of the parabola through three points; y1, y2 or y3 directly when x equals x1, x2
// or x3 exactly.
float QuadraticInterpolate3(float x, float x1, float x2, float x3, float y1, float y2, float y3);

// A root of the polynomial of the given order, in x; the result is a status code above.
// Orders 1 and 2 are solved directly (an order-2 polynomial whose square coefficient is 0 is
// solved as the linear one); orders of 3 or more by a damped Newton iteration from guess.
std::int16_t SolvePolynomial(const std::vector<float>& coefficients, int order, float& x,
                             float guess, bool allowNegative, float tolerance);

// Looks for a root beyond start in the given direction (+1 or -1): 5 with the root in x when one
// is found, 0 otherwise.
std::int16_t FindPolynomialRootBeyond(const std::vector<float>& coefficients, int order, float& x,
                                      float start, int direction);

// The smallest positive root of the polynomial with constantCount coefficients (0-based), or a
// code: 50 when every coefficient is 0 or the constant is negative, -1 when no positive root is
// found. flowTolType is the flow tolerance type of the solution control settings: 1 makes the
// Newton iteration's change test relative.
float FindPolynomialRoot(const std::vector<float>& coefficients, int constantCount,
                         std::int16_t flowTolType);

}  // namespace CommonNumbers
