// Small numeric helpers: scalars, interpolation, round values, bit flags, global-edit changes,
// array searches and the plane geometry of the workspace.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"

namespace CommonNumbers {

// Stops at the top of the 16-bit range instead of wrapping to a negative count; Decrement stops at
// the bottom in the same way.
void Increment(std::int16_t& counter) {
  if (counter < std::numeric_limits<std::int16_t>::max()) ++counter;
}
void Decrement(std::int16_t& counter) {
  if (counter > std::numeric_limits<std::int16_t>::min()) --counter;
}
void SwapLongs(std::int32_t& a, std::int32_t& b) { std::swap(a, b); }
void SwapSingles(float& a, float& b) { std::swap(a, b); }
void SwapIntegers(std::int16_t& a, std::int16_t& b) { std::swap(a, b); }
void SwapDoubles(double& a, double& b) { std::swap(a, b); }

float Log10(float x) {
  // Written as a negated test so that a value that is not a number also gives 0, along with zero
  // and negative input.
  if (!(x > 0.0f)) return 0.0f;
  return static_cast<float>(std::log(static_cast<double>(x)) / 2.302585);
}

float Average(float a, float b) { return 0.5f * (a + b); }
double AverageDoubles(double a, double b) { return 0.5 * (a + b); }
bool IsEven(std::int32_t n) { return n % 2 == 0; }

double SafeSqrt(double value) { return value > 0.0 ? std::pow(value, 0.5) : 0.0; }

// Because the quotient is rounded down, the result takes the sign of the divisor, unlike fmod:
// RealMod(-1, 360) is 359. A divisor of 0 gives 0.
double RealMod(double a, double b) {
  if (b == 0.0) return 0.0;
  return a - b * std::floor(a / b);
}

double LargerValue(double a, double b) { return b > a ? b : a; }

double SmallerValue(double a, double b) {
  // A missing value would otherwise win as the smallest. When both are missing, b is returned, so
  // the result is still missing.
  const double missing = COMMON::GetSpecialValue(COMMON::kSpecialMissing);
  if (a <= missing) return b;
  if (b <= missing) return a;
  return b < a ? b : a;
}

// True when the magnitudes differ by no more than the given ratio, whichever comes first: with
// 0.9, 95 and 100 match because 90 <= 95 <= 111.1. The ratio belongs between 0 and 1; above 1 no
// nonzero pair can pass. Values of different sign, or zero against nonzero, are never close.
bool AreValuesClose(double a, double b, double ratio) {
  auto sign = [](double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
  if (sign(a) != sign(b)) return false;
  double ma = std::fabs(a);
  double mb = std::fabs(b);
  return ratio * mb <= ma && ma <= mb / ratio;
}

// Nothing limits x to the interval, so a value outside it is extrapolated along the same line;
// GetLineSlopeIntercept and IntersectTwoLines depend on this. Equal x1 and x2 give y1 instead of a
// division by zero.
float LinearInterpolate(float x, float x1, float x2, float y1, float y2) {
  if (x2 == x1) return y1;
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

double LinearInterpolateVariant(double x, double x1, double x2, double y1, double y2) {
  if (x2 == x1) return y1;
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

float BilinearInterpolate(float x, float y, float x1, float x2, float y1, float y2, float f11,
                          float f12, float f21, float f22) {
  // Interpolates along x on both y edges first, then along y between the two results. A grid that
  // collapses to one x or one y still works, since LinearInterpolate then returns its first value.
  float atY1 = LinearInterpolate(x, x1, x2, f11, f21);
  float atY2 = LinearInterpolate(x, x1, x2, f12, f22);
  return LinearInterpolate(y, y1, y2, atY1, atY2);
}

bool GetLineSlopeIntercept(float x1, float y1, float x2, float y2, float& slope, float& intercept) {
  if (x1 == x2) {
    slope = 0.0f;
    intercept = 0.0f;
    return false;
  }
  slope = (y1 - y2) / (x1 - x2);
  // The intercept is the line extended to x = 0: through (1, 3) and (2, 5) the slope is 2 and the
  // intercept 3 + (0 - 1) * 2 = 1.
  intercept = LinearInterpolate(0.0f, x1, x2, y1, y2);
  return true;
}

bool IntersectTwoLines(float x1, float x2, float x3, float x4, float y1, float y2, float y3,
                       float y4, float& x, float& y) {
  if (x2 == x1 || x4 == x3) return false;
  float m1 = (y2 - y1) / (x2 - x1);
  float m2 = (y4 - y3) / (x4 - x3);
  if (m1 == m2) return false;
  // Sets the two point-slope forms equal and solves for x. The line through (0, 0) and (2, 2) and
  // the one through (0, 2) and (2, 0) have slopes 1 and -1, so x = 2 / 2 = 1. The lines are
  // unbounded, so the crossing may lie outside the given points.
  x = (m1 * x1 - m2 * x3 + y3 - y1) / (m1 - m2);
  y = LinearInterpolate(x, x1, x2, y1, y2);
  return true;
}

double RoundToSignificantDigits(double value, int mode, int digits) {
  // Zero, negative and non-finite values have no usable logarithm here and are returned unchanged.
  if (!(value > 0.0) || !std::isfinite(value)) return value;
  double p = std::pow(10.0, std::floor(std::log10(value)));
  double q = std::pow(10.0, digits - 1);
  // Scales the value so that the wanted digits stand before the point. For 1234 and two digits, p
  // is 1000, q is 10 and s is 12.34; mode 1 goes to 13 and gives 1300, any other mode looks at the
  // first decimal, 3, and gives 1200. In mode 1 an s that is already whole stays.
  double s = q * value / p;
  double t;
  if (mode == 1) {
    t = (s == std::floor(s)) ? s : s + 1.0;
  } else {
    int firstDecimal = static_cast<int>(std::floor((s - std::floor(s)) * 10.0));
    t = firstDecimal < 5 ? s : s + 1.0;
  }
  return std::floor(t) * p / q;
}

std::int16_t NiceTwoDigitValue(std::int16_t n, std::int16_t floor) {
  if (n < 10 || n >= 100) return n;
  static const std::int16_t kNice[] = {12, 14, 15, 16, 18, 20, 25, 30, 35, 40, 50, 60, 70, 75, 80, 100};
  std::int16_t result = 100;
  for (std::int16_t v : kNice) {
    // The test is strict, so a value that is itself in the table moves to the next one: 12 gives
    // 14, and 80 to 99 give 100.
    if (v > n) {
      result = v;
      break;
    }
  }
  // The floor can only raise the result, and it has no effect on numbers outside 10 to 99, which
  // were returned above.
  return floor > result ? floor : result;
}

float RoundUpToNiceValue(float value) {
  if (value == 0.0f || !std::isfinite(value) || COMMON::IsSpecialValue(value)) return value;
  // The value's decimal text (7 significant digits), read without regard to the region.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(std::fabs(value)));
  std::string text(buf);
  // A text of one or two characters is a whole number from 1 to 99 and counts as nice already.
  if (text.size() <= 2) return value;
  int exponentPart = 0;
  size_t e = text.find('E');
  if (e != std::string::npos) {
    // The exponent is split off so that the digit search below sees only the mantissa; it is added
    // back to the power of ten.
    exponentPart = std::atoi(text.c_str() + e + 1);
    text = text.substr(0, e);
  }
  size_t point = text.find('.');
  if (point == std::string::npos) point = text.size();
  size_t first = text.find_first_of("123456789");
  if (first == std::string::npos) return value;
  // Power of ten of the first significant digit.
  int power = first < point ? static_cast<int>(point - first) - 1 : -static_cast<int>(first - point);
  power += exponentPart;
  int second = 0;
  for (size_t i = first + 1; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      second = text[i] - '0';
      break;
    }
  }
  // Later digits can be ignored because NiceTwoDigitValue always goes above these two: 1299 gives
  // 12, then 14, and ends as 1400. A single digit counts as followed by 0, so 3E+10 is looked up
  // as 30.
  int twoDigits = (text[first] - '0') * 10 + second;
  int nice = NiceTwoDigitValue(static_cast<std::int16_t>(twoDigits), 0);
  // The nice value in the places of the two digits, every later digit 0.
  std::string result = std::to_string(nice) + "e" + std::to_string(power - 1);
  float magnitude = std::strtof(result.c_str(), nullptr);
  // Rounding worked on the magnitude, so a negative value moves away from zero: -123 gives -140.
  return value < 0 ? -magnitude : magnitude;
}

std::int16_t GetBitFlag(int n, std::int16_t flags) {
  // Bit 16, the sign bit, is out of reach; this function reads it as 0 and SetBitFlag ignores a
  // request to change it.
  if (n < 1 || n > 15) return 0;
  // Bits of the two's-complement pattern, so a negative word gives the bits it is stored with.
  return static_cast<std::int16_t>((static_cast<int>(flags) >> (n - 1)) & 1);
}

void SetBitFlag(int value, int n, std::int16_t& flags) {
  if (n < 1 || n > 15) return;
  int place = 1 << (n - 1);
  // Takes the bit's present value out before adding the new one, so setting a bit twice does no
  // harm: flags 5 with bit 2 set gives 5 - 0 + 2 = 7. Any nonzero value sets the bit.
  int updated = flags - GetBitFlag(n, flags) * place + (value != 0 ? 1 : 0) * place;
  if (updated < std::numeric_limits<std::int16_t>::min() || updated > std::numeric_limits<std::int16_t>::max()) return;
  flags = static_cast<std::int16_t>(updated);
}

// An integer change that leaves the 16-bit range is refused with error 6 (overflow) and the
// target left as it was.
void ApplyGlobalEditChange(int code, std::int16_t newValue, std::int16_t& target, int& error) {
  // Held in 32 bits so that a sum such as 30000 + 10000 can be seen to leave the range before it
  // is narrowed.
  std::int32_t result;
  if (code == 11) {
    result = newValue;
  } else if (code == 12) {
    result = static_cast<std::int32_t>(target) + newValue;
  } else {
    error = 5;
    return;
  }
  if (result < std::numeric_limits<std::int16_t>::min() || result > std::numeric_limits<std::int16_t>::max()) {
    error = 6;
    return;
  }
  target = static_cast<std::int16_t>(result);
  error = 0;
}

void ApplyGlobalEditChangeSingle(int code, float newValue, float& target, int& error) {
  switch (code) {
    case 1: target = newValue; break;
    case 2: target = target + newValue; break;
    // The new value is a percentage change: 10 turns 200 into 220, and -100 gives 0.
    case 3: target = target * (1.0f + newValue / 100.0f); break;
    default: error = 5; return;
  }
  error = 0;
}

void ApplyGlobalEditChangeText(int code, const std::string& newText, std::string& target, int& error) {
  switch (code) {
    case 21: target = newText; break;
    case 22: target += newText; break;
    case 23: target = CommonStrings::RemoveAll(target, newText); break;
    // Returns at once, so error 5 is not cleared below and the target keeps its text.
    default: error = 5; return;
  }
  error = 0;
}

std::int16_t FindLongInArray(const std::vector<std::int32_t>& array, int n, std::int32_t value) {
  // Slot 0 is never searched, and a count beyond the array is cut to its last index, so an empty
  // array gives -1.
  int last = std::min<int>(n, static_cast<int>(array.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    if (array[static_cast<size_t>(i)] == value) return static_cast<std::int16_t>(i);
  }
  return -1;
}

bool AnyNonZeroInRange(const std::vector<float>& array, int first, int last) {
  int upper = static_cast<int>(array.size()) - 1;
  if (last < 0 || last > upper) last = upper;
  // Unlike the other array searches here, this one reads slot 0 when first is 0 or negative.
  if (first < 0) first = 0;
  for (int i = first; i <= last; ++i) {
    if (array[static_cast<size_t>(i)] != 0.0f) return true;
  }
  return false;
}

double ArrayExtremum(int n, const std::vector<double>& array, int mode, int& index) {
  n = std::min<int>(n, static_cast<int>(array.size()) - 1);
  // With no elements the index is 0, which no real element has, so callers can tell this from an
  // extremum of 0.
  if (n <= 0) {
    index = 0;
    return 0.0;
  }
  index = 1;
  double best = array[1];
  if (mode != 0 && mode != 1) return best;
  for (int i = 2; i <= n; ++i) {
    double v = array[static_cast<size_t>(i)];
    // Strict comparisons keep the index of the first among equal values.
    if ((mode == 0 && v < best) || (mode == 1 && v > best)) {
      best = v;
      index = i;
    }
  }
  return best;
}

void GetArrayRangeIgnoringSpecial(const std::vector<double>& array, int n,
                                  double& largestMagnitude, double& smallestNonZeroMagnitude) {
  largestMagnitude = 0.0;
  // Start values that remain when no usable element is found; the smallest is then larger than the
  // largest. The elements -5, 0 and 2 give 5 and 2.
  smallestNonZeroMagnitude = 1.0e30;
  n = std::min<int>(n, static_cast<int>(array.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    double v = array[static_cast<size_t>(i)];
    if (COMMON::IsSpecialValue(v)) continue;
    double m = std::fabs(v);
    if (m > largestMagnitude) largestMagnitude = m;
    if (m != 0.0 && m < smallestNonZeroMagnitude) smallestNonZeroMagnitude = m;
  }
}

// Expects y to grow downwards, with top not above bottom in value; if top is the larger number, no
// point is inside.
bool IsPointInRect(float x, float y, float left, float right, float top, float bottom, bool inclusive) {
  if (inclusive) return left <= x && x <= right && top <= y && y <= bottom;
  return left < x && x < right && top < y && y < bottom;
}

}  // namespace CommonNumbers
