#pragma once
// Comparison of a computed number with a value as a table prints it: the value must round to
// every printed significant digit ("0.100215168E-02" asks for agreement within half a unit of
// the ninth digit).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

inline ::testing::AssertionResult MatchesPrinted(double value, const std::string& printed) {
  const double expected = std::strtod(printed.c_str(), nullptr);
  int digits = 0;
  bool leading = true;
  int exponent10 = 0;
  bool seenPoint = false;
  int fractionDigits = 0;
  std::size_t k = 0;
  for (; k < printed.size(); ++k) {
    const char c = printed[k];
    if (c == 'e' || c == 'E') break;
    if (c == '.') {
      seenPoint = true;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c))) continue;
    if (seenPoint) ++fractionDigits;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
  }
  if (k < printed.size()) exponent10 = std::atoi(printed.c_str() + k + 1);
  // Unit of the last printed digit.
  const double unit = std::pow(10.0, exponent10 - fractionDigits);
  const double tolerance = 0.5 * unit * (1.0 + 1e-9);
  if (std::isfinite(value) && std::fabs(value - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "computed " << ::testing::PrintToString(value) << " (" << value - expected
                                       << " off) does not round to " << printed << " (" << digits << " digits)";
}
