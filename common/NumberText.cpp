/*
 * Turns a binary number into decimal text through its scientific form. Format gets the significant
 * digits and the power of ten, and Compose places the point or writes the exponent. The two public
 * functions differ only in the digit count and the limit they pass on.
 */
#include "common/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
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
  // Digits "15" with exponent -3 give "0.0015": two zeros, then the digits.
  if (exponent < 0) return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  // Digits "12" with exponent 3 fill up to "1200"; "125" with exponent 1 splits into "12.5".
  if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
  return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

template <typename T>
std::string Format(T value, int maxDigits, int plainLimit) {
  // Negative zero, infinities and NaN come out as "0" as well.
  if (value == 0 || !std::isfinite(value)) return "0";
  char buffer[64];
  // The shortest text that reads back as the value; when that needs more digits than allowed,
  // the value rounded to the allowed digits.
  const auto shortest = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific);
  *shortest.ptr = '\0';
  std::string scientific = buffer;
  const bool negative = scientific[0] == '-';
  std::size_t exponentAt = scientific.find('e');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < exponentAt; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  if (static_cast<int>(digits.size()) > maxDigits) {
    // Rounding can carry into the next power of ten, so the exponent is read again from this text:
    // the double 0.9999999999999999 has 16 digits, rounds to 1.00000000000000e+00 and ends as "1".
    std::snprintf(buffer, sizeof buffer, "%.*e", maxDigits - 1, static_cast<double>(value));
    scientific = buffer;
    exponentAt = scientific.find('e');
    digits.clear();
    for (std::size_t i = negative ? 1 : 0; i < exponentAt; ++i) {
      if (scientific[i] != '.') digits += scientific[i];
    }
  }
  return Compose(negative, digits, std::atoi(scientific.c_str() + exponentAt + 1), plainLimit);
}

}  // namespace

std::string SingleToText(float value) { return Format(value, 7, 7); }

std::string DoubleToText(double value) { return Format(value, 15, 15); }

}  // namespace NumberText
