// The number format of output tables, summaries and reports.
#include <cmath>
#include <string>

#include "common/CommonNumbers.h"
#include "model/COMPDATA.h"

namespace COMPDATA {

namespace {

// The decade of a non-zero value: log10 rounded down, nudged so exact powers of ten and values a
// hair below them land in the right decade.
int Decade(double x) {
  return static_cast<int>(std::floor(std::log(std::fabs(x) * 1.00001) / 2.302585));
}

std::string ExponentPattern(int digits) {
  return "0." + std::string(static_cast<std::size_t>(digits > 1 ? digits - 1 : 0), '0') + "E+00";
}

// n "#" and a final "0", grouped by three from the right with ",".
std::string IntegerPattern(int n) {
  const std::string plain = std::string(static_cast<std::size_t>(n), '#') + "0";
  std::string grouped;
  const int length = static_cast<int>(plain.size());
  for (int k = 0; k < length; ++k) {
    if (k > 0 && (length - k) % 3 == 0) grouped += ',';
    grouped += plain[static_cast<std::size_t>(k)];
  }
  return grouped;
}

}  // namespace

OutputNumberFormat CurrentOutputNumberFormat() {
  const OutputControlData& oc = OutputControl;
  return {oc.Digits, oc.UseExponential, oc.ColumnAlignment, oc.MagnitudeLimit};
}

namespace {

std::string NumberPattern(double value, double columnMax, double columnMin, const OutputNumberFormat& oc) {
  const int d = oc.Digits;
  // Decades beyond any double's range cannot occur; values that are not finite go exponent.
  if (!std::isfinite(value) || !std::isfinite(columnMax) || !std::isfinite(columnMin)) {
    return ExponentPattern(d);
  }
  bool exponent = oc.UseExponential == 1;
  int n = 0;
  int g = 0;
  int h = d;
  if (oc.ColumnAlignment == 1) {
    n = value == 0.0 ? 0 : Decade(value);
  } else {
    n = columnMax == 0.0 ? 1 : Decade(columnMax);
    g = columnMin == 0.0 ? n : Decade(columnMin);
    if (columnMax == 0.0 && columnMin == 0.0) g = n - 1;
    h = d + n - g;
    if (oc.ColumnAlignment > 1 && oc.MagnitudeLimit < n - g) {
      h = d;
      if (oc.ColumnAlignment == 2) {
        n = value == 0.0 ? 0 : Decade(value);
      } else {
        exponent = true;
      }
    }
  }

  std::string pattern;
  if (exponent || n < -2 || n - g >= 8 || n >= 9) {
    pattern = ExponentPattern(d);
  } else {
    const int decimals = h - n - 1;
    const std::string zeros(static_cast<std::size_t>(decimals > 0 ? decimals : 0), '0');
    if (n < 0) {
      pattern = "0." + zeros;
    } else {
      pattern = IntegerPattern(n);
      if (n < h) pattern += "." + zeros;
    }
  }
  if (!pattern.empty() && pattern.back() == '.') pattern.pop_back();
  return pattern;
}

}  // namespace

std::string OutputNumberPattern(double value, double columnMax, double columnMin,
                                std::int16_t digits) {
  OutputNumberFormat format = CurrentOutputNumberFormat();
  if (digits >= 0) format.Digits = digits;
  return NumberPattern(value, columnMax, columnMin, format);
}

std::string FormatNumberForOutput(double value, double columnMax, double columnMin,
                                  const OutputNumberFormat& format) {
  return CommonNumbers::FormatPattern(value, NumberPattern(value, columnMax, columnMin, format));
}

std::string FormatNumberForOutput(double value, double columnMax, double columnMin,
                                  std::int16_t digits) {
  return CommonNumbers::FormatPattern(value, OutputNumberPattern(value, columnMax, columnMin, digits));
}

}  // namespace COMPDATA
