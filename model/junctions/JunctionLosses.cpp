/*
 * Computes loss factors by reading handbook multiples from three small tables, scaling them by a
 * friction factor, or by evaluating closed formulas for orifices, screens and area changes. The
 * bend functions rest on GetTurbulentFrictionFactor, and CalcBendLossK and CalcScreenLossK pick a
 * formula by type code and then apply s squared. Nothing is kept between calls, so the order of
 * calls does not matter. An area ratio of zero or less gives a loss of 0 instead of a division by
 * zero. Much of the arithmetic mixes single and double precision, so moving a cast can change the
 * last digits of a result.
 */
#include "model/junctions/JunctionLosses.h"

#include <cmath>
#include <cstddef>

#include "common/CommonNumbers.h"

namespace Junction {

namespace {


struct Point {
  float x;
  float y;
};

// Rows must stay in ascending x, because InterpolateBands walks upward and stops at the first
// bound that reaches x. The first and last rows must also agree with the limits written out in
// GetTurbulentFrictionFactor.
constexpr Point kFrictionFactor[] = {{0.5f, 0.027f}, {0.75f, 0.025f}, {1.0f, 0.023f}, {1.25f, 0.022f},
                                     {1.5f, 0.021f}, {2.0f, 0.019f},  {2.5f, 0.018f}, {3.0f, 0.018f},
                                     {4.0f, 0.017f}, {5.0f, 0.016f},  {6.0f, 0.015f}, {8.0f, 0.014f},
                                     {10.0f, 0.014f}, {12.0f, 0.013f}, {16.0f, 0.013f}, {18.0f, 0.012f}};

constexpr Point kSmoothBendMultiple[] = {{1.0f, 20.0f},  {1.5f, 14.0f},  {2.0f, 12.0f},  {3.0f, 12.0f},
                                         {4.0f, 14.0f},  {6.0f, 17.0f},  {8.0f, 24.0f},  {10.0f, 30.0f},
                                         {12.0f, 34.0f}, {14.0f, 38.0f}, {16.0f, 42.0f}, {20.0f, 50.0f}};

constexpr Point kMitreBendMultiple[] = {{0.0f, 2.0f},   {15.0f, 4.0f},  {30.0f, 8.0f}, {45.0f, 15.0f},
                                        {60.0f, 25.0f}, {75.0f, 40.0f}, {90.0f, 60.0f}};

// Band by band from the smallest: the first band whose upper bound is at or above x is used,
// so a breakpoint takes the lower band; the first and last bands extend beyond the table.
template <std::size_t N>
float InterpolateBands(const Point (&table)[N], float x) {
  // Starting at 1 and stopping at N - 1 keeps both table[upper - 1] and table[upper] inside the
  // array for any x. In the friction table x = 1.5 stops at the row 1.5 and uses the band 1.25 to
  // 1.5.
  std::size_t upper = 1;
  while (upper < N - 1 && x > table[upper].x) ++upper;
  const Point& lo = table[upper - 1];
  const Point& hi = table[upper];
  return CommonNumbers::LinearInterpolate(x, lo.x, hi.x, lo.y, hi.y);
}

// sin(phi/2) with phi = angle * 2 * pi / 360 rounded to single precision.
float HalfAngleSine(float angle) {
  const float phi = static_cast<float>(static_cast<double>(angle) * 2.0 * kPi / 360.0);
  return static_cast<float>(std::sin(static_cast<double>(phi) / 2.0));
}

// A power whose result is not a finite number counts as 0 (a failing step leaves 0).
double Power(double base, double exponent) {
  const double value = std::pow(base, exponent);
  return std::isfinite(value) ? value : 0.0;
}

// Only the upper end is limited; the callers have already returned for values of zero or less.
float Clip01(float value) { return value > 1.0f ? 1.0f : value; }

// True when a lies strictly between 0.99 b and 1.01 b (each product in single precision): the
// two pipes count as equal.
bool PipesEqual(float a, float b) {
  const float low = 0.99f * b;
  const float high = 1.01f * b;
  return a > low && a < high;
}

// Inlet-edge coefficient of a round-edged orifice: 0.5 for a sharp edge down to 0.03.
double EdgeCoefficient(float radiusRatio) {
  // Capping r at 0.5 lets the coefficient level off near 0.03. For r = 0.1 the power is about
  // 0.170, which gives about 0.110.
  double r = radiusRatio;
  if (r > 0.5) r = 0.5;
  if (r < 0.0) r = 0.0;
  return 0.03 + 0.47 * Power(10.0, -7.7 * r);
}

// (1 - b + c (1 - a)^0.375)^2 / a^2: the orifice loss referred to the upstream velocity, c being
// the square root of the inlet-edge coefficient (0.707 for a sharp edge).
double OrificeK(double a, double b, double c) {
  const double term = (1.0 - b) + c * Power(1.0 - a, 0.375);
  return term * term / (a * a);
}

}  // namespace

float GetTurbulentFrictionFactor(float sizeInches) {
  // The two limits hold the factor constant outside the table, where InterpolateBands would
  // otherwise extend the end bands.
  if (sizeInches <= 0.5f) return 0.027f;
  if (sizeInches > 18.0f) return 0.012f;
  return InterpolateBands(kFrictionFactor, sizeInches);
}

// The table gives K as a multiple of the friction factor. For 0.5 ft and a ratio of 1.25 the
// multiple is 17, the size is 6 in with a factor of 0.015, and K is 0.255.
float CalcSmoothBend90K(float diameterFeet, float radiusRatio) {
  const float multiple = radiusRatio == 1.0f ? 20.0f : InterpolateBands(kSmoothBendMultiple, radiusRatio);
  return multiple * GetTurbulentFrictionFactor(12.0f * diameterFeet);
}

// Dividing by 0.08333333 turns feet into inches, like the factor 12 used elsewhere, though the
// last digit may differ. An angle of 22.5 lies halfway between 15 and 30 and gives the multiple 6.
float CalcMitreBendK(float diameterFeet, float angle) {
  const float multiple = angle == 0.0f ? 2.0f : InterpolateBands(kMitreBendMultiple, angle);
  return multiple * GetTurbulentFrictionFactor(diameterFeet / 0.08333333f);
}

float CalcStandardElbow90K(float diameterFeet) {
  return 30.0f * GetTurbulentFrictionFactor(diameterFeet / 0.08333333f);
}

float CalcStandardElbow45K(float diameterFeet) { return 16.0f * GetTurbulentFrictionFactor(12.0f * diameterFeet); }

float CalcMitreBend90K(float diameterFeet) { return 60.0f * GetTurbulentFrictionFactor(12.0f * diameterFeet); }

float CalcMultipleBendLossK(float diameterFeet, float radiusRatio, float angle) {
  const double k90 = CalcSmoothBend90K(diameterFeet, radiusRatio);
  const double fT = GetTurbulentFrictionFactor(diameterFeet / 0.08333333f);
  const double n = static_cast<double>(angle) / 90.0;
  // At n = 1 the bracket drops out and K is exactly k90. For 0.5 ft, a ratio of 1 and 180 degrees,
  // k90 is 0.3, the bracket about 0.162 and K about 0.462. Below 90 degrees the bracket is
  // subtracted.
  return static_cast<float>((n - 1.0) * (kPi / 4.0 * fT * radiusRatio + 0.5 * k90) + k90);
}

double CalcBendLossK(std::int16_t bendType, float diameterFeet, float angle, float radiusRatio, float s) {
  double k = 0.0;
  // The comparison is exact, so an angle even slightly off 90 takes the formula for other angles.
  const bool right = angle == 90.0f;
  switch (bendType) {
    case 0:
      k = right ? CalcSmoothBend90K(diameterFeet, radiusRatio) : CalcMultipleBendLossK(diameterFeet, radiusRatio, angle);
      break;
    case 1:
      k = right ? CalcStandardElbow90K(diameterFeet) : CalcStandardElbow45K(diameterFeet);
      break;
    case 2:
      k = right ? CalcMitreBend90K(diameterFeet) : CalcMitreBendK(diameterFeet, angle);
      break;
    default:
      return 0.0;
  }
  return k * static_cast<double>(s) * static_cast<double>(s);
}

float CalcOrificeLossKSharp(float a, float b, float s) {
  if (a <= 0.0f || b <= 0.0f) return 0.0f;
  a = Clip01(a);
  b = Clip01(b);
  // Clipping comes first, so the test for equal pipes sees the limited ratios. When they count as
  // equal, a replaces b and small differences between the two pipes have no effect.
  const double k = OrificeK(a, PipesEqual(a, b) ? a : b, 0.707);
  return static_cast<float>(k * s * s);
}

float CalcOrificeLossKRounded(float a, float b, float radiusRatio, float s) {
  if (a <= 0.0f || b <= 0.0f) return 0.0f;
  a = Clip01(a);
  b = Clip01(b);
  const double c = std::sqrt(EdgeCoefficient(radiusRatio));
  const double k = OrificeK(a, PipesEqual(a, b) ? a : b, c);
  return static_cast<float>(k * s * s);
}

float CalcWireScreenK(float f) {
  if (f <= 0.0f) return 0.0f;
  f = Clip01(f);
  // The blocked part 1 - f and the squared term both vanish at f = 1. At f = 0.5 the result is
  // 0.65 + 1 = 1.65.
  const double open = 1.0 / f - 1.0;
  return static_cast<float>(1.3 * (1.0 - f) + open * open);
}

float CalcSilkThreadScreenK(float f) {
  if (f <= 0.0f) return 0.0f;
  f = Clip01(f);
  const double open = 1.0 / f - 1.0;
  return static_cast<float>(2.1 * (1.0 - f) + open * open);
}

// The orifice functions are called with s = 1 so that s squared is applied once, here and in
// double precision. The wire and silk screens use only a; for them b matters only through the zero
// test.
double CalcScreenLossK(std::int16_t screenType, float a, float b, float radiusRatio, float s) {
  if (a == 0.0f || b == 0.0f) return 0.0;
  const double s2 = static_cast<double>(s) * s;
  switch (screenType) {
    case 0: return CalcOrificeLossKSharp(a, b, 1.0f) * s2;
    case 1: return CalcOrificeLossKRounded(a, b, radiusRatio, 1.0f) * s2;
    case 2: return CalcWireScreenK(a) * s2;
    case 3: return CalcSilkThreadScreenK(a) * s2;
    default: return 0.0;
  }
}

float CalcSuddenExpansionK(float a) {
  if (a <= 0.0f) return 0.0f;
  const double open = 1.0 - a;
  return static_cast<float>(open * open);
}

float CalcSuddenContractionK(float a) {
  if (a <= 0.0f) return 0.0f;
  a = Clip01(a);
  // Dividing by a squared refers the loss to the upstream pipe. For a = 0.5 the result is about
  // 1.19.
  return static_cast<float>(0.5 * Power(1.0 - a, 0.75) / (static_cast<double>(a) * a));
}

float CalcConicalExpansionK(float a, float coneAngle) {
  if (a <= 0.0f) return 0.0f;
  const float angle = coneAngle < 0.0f ? 0.0f : (coneAngle > 180.0f ? 180.0f : coneAngle);
  const double open = 1.0 - a;
  // At 45 degrees 2.6 sin(22.5) is about 0.995, so this branch nearly meets the full sudden loss
  // used for wider cones.
  if (angle <= 45.0f) return static_cast<float>(2.6 * HalfAngleSine(angle) * open * open);
  return static_cast<float>(open * open);
}

float CalcConicalContractionK(float a, float coneAngle) {
  if (a <= 0.0f) return 0.0f;
  if (a >= 1.0f) return 0.0f;  // a clipped to 1 leaves no loss whatever the angle
  const float angle = coneAngle < 0.0f ? 0.0f : (coneAngle > 180.0f ? 180.0f : coneAngle);
  const double a2 = static_cast<double>(a) * a;
  // The two formulas nearly meet at 45 degrees: 0.8 times the sine is about 0.306, and half the
  // root of the sine about 0.309. Limiting the angle to 0 to 180 keeps the sine from going
  // negative under the root.
  if (angle <= 45.0f) return static_cast<float>(0.8 * HalfAngleSine(angle) * (1.0 - a) / a2);
  return static_cast<float>(0.5 * (1.0 - a) * std::sqrt(static_cast<double>(HalfAngleSine(angle))) / a2);
}

std::string GetHeatExchangerConfigName(std::int16_t configuration) {
  switch (configuration) {
    case 0: return "Specified Heat Rate In Constant";
    case 1: return "Parallel";
    case 2: return "Counter-Flow";
    case 3: return "Cross-Flow, Both Fluids Unmixed";
    case 4: return "Cross-Flow, System Fluid Mixed";
    case 5: return "Cross-Flow, Secondary Fluid Mixed";
    case 6: return "Shell & Tube, 1 Shell Pass, Mult. of 2 Tube Passes";
    case 7:
    case 8: return "Controlled Downstream Temperature";
    case 9: return "Shell & Tube, 2 Shell Passes, Mult. of 4 Tube Passes";
    case 10: return "Temperature Rise";
    case 11: return "Enthalpy Rise";
    case 12: return "Specified Heat Rate In vs. Flow";
    default: return "No heat transfer";
  }
}

float CalcLossFromCdAndAreaRatio(float cd, float beta) {
  if (beta <= 0.0f) return 0.0f;
  if (beta > 1.0f) beta = 1.0f;
  const double b = beta;
  const double denominator = static_cast<double>(cd) * cd * b * b;
  // A cd of 0 would divide by zero, so it counts as no loss. For cd = 0.6 and beta = 0.5 the
  // result is 0.375 / 0.09, about 4.17.
  if (denominator == 0.0) return 0.0f;
  return static_cast<float>((1.0 - b) * (1.0 - b * b) / denominator);
}

}  // namespace Junction
