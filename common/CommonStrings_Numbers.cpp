// Number texts for display: clean-up before parsing, display patterns, lengths with unit marks.
#include <cmath>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"

namespace CommonStrings {

std::string RemoveThousandsSeparators(const std::string& text) {
  if (GLOBAL::ThousandsChar.empty()) return text;
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c != GLOBAL::ThousandsChar[0]) result += c;
  }
  return result;
}

std::string StripLeadingComma(const std::string& text) {
  size_t first = text.find_first_not_of(',');
  if (first == std::string::npos) return std::string();
  size_t comma = text.find(',', first);
  return text.substr(first, comma == std::string::npos ? std::string::npos : comma - first);
}

double EmptyToZero(const std::string& valueText) {
  if (valueText.empty()) return 0.0;
  return CommonNumbers::ParseDoubleValue(valueText);
}

std::string GetNumberFormat(int decimals) {
  std::string pattern = "#,##0";
  if (decimals > 0) pattern += "." + std::string(static_cast<size_t>(decimals), '0');
  return pattern;
}

std::string FormatNumberByOption(float value, int powerOfTen, int decimals, const std::string& pattern) {
  if (COMMON::IsSpecialValue(value)) return COMMON::SpecialValueText(value);
  std::string use = decimals == -1 ? pattern : GetNumberFormat(decimals);
  if (powerOfTen != 0) {
    double scaled = static_cast<double>(value) / std::pow(10.0, powerOfTen);
    if (!std::isfinite(scaled)) return std::string();
    return CommonNumbers::FormatPattern(scaled, use);
  }
  return CommonNumbers::FormatPattern(value, use);
}

std::string FormatNumberForDisplay(float value, bool trimZeros) {
  if (COMMON::IsSpecialValue(value)) return COMMON::SpecialValueText(value);
  if (!std::isfinite(value)) return std::string();
  float m = std::fabs(value);
  std::string pattern;
  if (m >= 10.0f) {
    pattern = "Standard";
  } else if (m == 0.0f) {
    pattern = "#####0.0###";
  } else if (m < 0.001f) {
    pattern = "Scientific";
  } else {
    pattern = "#####0.0#####";
  }
  std::string text = CommonNumbers::FormatPattern(value, pattern);
  if (trimZeros) TrimTrailingZeros(text, true);
  return text;
}

std::string TrimTrailingZeros(std::string& text, bool dropDecimalChar) {
  const std::string& dec = GLOBAL::DecimalChar.empty() ? std::string(".") : GLOBAL::DecimalChar;
  if (text != "0" && text.find(dec) != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
  }
  if (dropDecimalChar && !text.empty() && text.back() == dec[0]) text.pop_back();
  return text;
}

void TakeNumberBeforeMarker(std::string& text, const std::string& marker, float& total,
                            float factor, bool& finished) {
  finished = false;
  if (marker.empty()) return;
  size_t hit = text.find(marker);
  if (hit == std::string::npos || hit == 0) return;
  total += ParseMixedNumber(text.substr(0, hit)) * factor;
  text = TrimBlanks(text.substr(hit + marker.size()));
  if (text.empty()) finished = true;
}

float ParseMixedNumber(std::string text) {
  text = TrimBlanks(text);
  float result = 0.0f;
  size_t split = text.find(' ');
  if (split == std::string::npos) split = text.find('-');
  if (split != std::string::npos && split > 0) {
    result = CommonNumbers::ParseSingleValue(text.substr(0, split));
    text = TrimBlanks(text.substr(split + 1));
  }
  size_t slash = text.find('/');
  if (slash == std::string::npos || slash == 0) return CommonNumbers::ParseSingleValue(text);
  float numerator = CommonNumbers::ParseSingleValue(text.substr(0, slash));
  float denominator = CommonNumbers::ParseSingleValue(text.substr(slash + 1));
  if (denominator != 0.0f) result += numerator / denominator;
  return result;
}

}  // namespace CommonStrings
