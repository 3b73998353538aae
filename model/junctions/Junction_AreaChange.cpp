// Handbook loss factors of abrupt and conical area changes.
#include <algorithm>
#include <cmath>

#include "model/junctions/Junction.h"

namespace Junction {

namespace {
constexpr double kPi = 3.14159265358979;
double HalfAngleSine(float angle) {
  const double a = std::clamp(static_cast<double>(angle), 0.0, 180.0);
  return std::sin(a / 2.0 * kPi / 180.0);
}
}  // namespace

// K refers to the velocity in the smaller pipe; a above 1 is taken as 1.
float CalcSuddenContractionK(float a) {
  if (a <= 0.0f) return 0.0f;
  const double r = std::min(static_cast<double>(a), 1.0);
  return static_cast<float>(0.5 * std::pow(1.0 - r, 0.75) / (r * r));
}

float CalcSuddenExpansionK(float a) {
  if (a <= 0.0f) return 0.0f;
  const double d = 1.0 - a;
  return static_cast<float>(d * d);
}

float CalcConicalContractionK(float a, float angle) {
  if (a <= 0.0f) return 0.0f;
  const double r = std::min(static_cast<double>(a), 1.0);
  const double s = HalfAngleSine(angle);
  if (std::clamp(angle, 0.0f, 180.0f) <= 45.0f)
    return static_cast<float>(0.8 * s * (1.0 - r) / (r * r));
  return static_cast<float>(0.5 * (1.0 - r) * std::sqrt(s) / (r * r));
}

float CalcConicalExpansionK(float a, float angle) {
  if (a <= 0.0f) return 0.0f;
  const double d = (1.0 - a) * (1.0 - a);
  if (std::clamp(angle, 0.0f, 180.0f) <= 45.0f) return static_cast<float>(2.6 * HalfAngleSine(angle) * d);
  return static_cast<float>(d);
}

}  // namespace Junction
