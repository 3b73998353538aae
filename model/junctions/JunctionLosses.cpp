#include "model/junctions/JunctionLosses.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Junction {

namespace {

struct Point {
  double x;
  double y;
};

constexpr Point kFrictionFactor[] = {{0.5, 0.027}, {0.75, 0.025}, {1.0, 0.023}, {1.25, 0.022},
                                     {1.5, 0.021}, {2.0, 0.019},  {2.5, 0.018}, {3.0, 0.018},
                                     {4.0, 0.017}, {5.0, 0.016},  {6.0, 0.015}, {8.0, 0.014},
                                     {10.0, 0.014}, {12.0, 0.013}, {16.0, 0.013}, {18.0, 0.012}};

constexpr Point kBendMultiple[] = {{1.0, 20.0},  {1.5, 14.0},  {2.0, 12.0},  {3.0, 12.0},
                                   {4.0, 14.0},  {6.0, 17.0},  {8.0, 24.0},  {10.0, 30.0},
                                   {12.0, 34.0}, {14.0, 38.0}, {16.0, 42.0}, {20.0, 50.0}};

template <std::size_t N>
double Interpolate(const Point (&table)[N], double x, bool clampEnds) {
  if (clampEnds) {
    if (x <= table[0].x) return table[0].y;
    if (x >= table[N - 1].x) return table[N - 1].y;
  }
  std::size_t upper = 1;
  while (upper < N - 1 && x > table[upper].x) ++upper;
  const Point& a = table[upper - 1];
  const Point& b = table[upper];
  return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

}  // namespace

float GetTurbulentFrictionFactor(double nominalInches) {
  return static_cast<float>(Interpolate(kFrictionFactor, nominalInches, true));
}

float CalcBend90LossK(double diameterFeet, double radiusRatio) {
  const double fT = GetTurbulentFrictionFactor(12.0 * diameterFeet);
  return static_cast<float>(fT * Interpolate(kBendMultiple, radiusRatio, false));
}

float CalcMultipleBendLossK(double diameterFeet, double radiusRatio, double angleDegrees) {
  const double fT = GetTurbulentFrictionFactor(diameterFeet / 0.08333333);
  const double k90 = CalcBend90LossK(diameterFeet, radiusRatio);
  return static_cast<float>((angleDegrees / 90.0 - 1.0) * (0.785398175 * fT * radiusRatio + 0.5 * k90) + k90);
}

float CalcSuddenExpansionK(double a) {
  if (a <= 0) return 0.0f;
  return static_cast<float>((1.0 - a) * (1.0 - a));
}

float CalcSuddenContractionK(double a) {
  if (a <= 0) return 0.0f;
  a = std::min(a, 1.0);
  return static_cast<float>(0.5 * std::pow(1.0 - a, 0.75) / (a * a));
}

namespace {
double HalfAngleSine(double angleDegrees) {
  const double angle = std::clamp(angleDegrees, 0.0, 180.0);
  return std::sin(angle * 3.14159265358979 / 180.0 / 2.0);
}
}  // namespace

float CalcConicalExpansionK(double a, double angleDegrees) {
  if (a <= 0) return 0.0f;
  const double angle = std::clamp(angleDegrees, 0.0, 180.0);
  const double square = (1.0 - a) * (1.0 - a);
  return static_cast<float>(angle <= 45.0 ? 2.6 * HalfAngleSine(angle) * square : square);
}

float CalcConicalContractionK(double a, double angleDegrees) {
  if (a <= 0) return 0.0f;
  if (a >= 1.0) return 0.0f;
  const double angle = std::clamp(angleDegrees, 0.0, 180.0);
  if (angle <= 45.0) return static_cast<float>(0.8 * HalfAngleSine(angle) * (1.0 - a) / (a * a));
  return static_cast<float>(0.5 * (1.0 - a) * std::sqrt(HalfAngleSine(angle)) / (a * a));
}

}  // namespace Junction
