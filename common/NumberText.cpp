#include "common/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace NumberText {

namespace {

// digits: the significant digits without the point; exponent: the power of ten of the first.
std::string Compose(bool negative, std::string digits, int exponent, int plainLimit) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string text = negative ? "-" : "";
  if (exponent >= plainLimit || exponent < -4) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + buffer;
  }
  if (exponent < 0) return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
  return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

template <typename T>
std::string Format(T value, int maxDigits, int plainLimit) {
  if (value == 0 || !std::isfinite(value)) return "0";
  char buffer[64];
  for (int precision = 1; precision <= maxDigits; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
    const T back = static_cast<T>(std::strtod(buffer, nullptr));
    if (back == value || precision == maxDigits) break;
  }
  const std::string scientific = buffer;
  const bool negative = scientific[0] == '-';
  const std::size_t e = scientific.find('e');
  std::string mantissa = scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
  std::string digits;
  for (char ch : mantissa) {
    if (ch != '.') digits += ch;
  }
  return Compose(negative, digits, std::atoi(scientific.c_str() + e + 1), plainLimit);
}

}  // namespace

std::string SingleToText(float value) { return Format(value, 7, 7); }

std::string DoubleToText(double value) { return Format(value, 15, 15); }

}  // namespace NumberText
