// Text and number forms of the pipe records, on the shared number and text routines.
#include "model/pipes/PipeText.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"

namespace PipeText {

std::string SingleText(float value) {
  // The float overload must be the one called. Widening the value to double first would bring up
  // to 15 digits, so that 0.1f would come out as 0.100000001490116 and not as 0.1.
  return CommonNumbers::NormalizeDecimalPoint(CommonNumbers::NumberToText(value));
}

std::string DoubleText(double value) {
  return CommonNumbers::NormalizeDecimalPoint(CommonNumbers::NumberToText(value));
}

std::string IntText(std::int32_t value) { return CommonNumbers::NumberToText(value); }
std::string FlagText(bool value) { return CommonNumbers::BoolToText(value); }

std::string EncodeCommas(const std::string& text) { return CommonStrings::EncodeCommas(text, "", false); }
std::string DecodeCommas(const std::string& text) { return CommonStrings::DecodeCommas(text, false); }

std::string Trim(const std::string& text) { return CommonStrings::TrimBlanks(text); }
std::string RemoveLineBreaks(const std::string& text) { return CommonStrings::RemoveLineBreaks(text); }

// With b = 10 and ratio = 0.9, a is close from 9 up to about 11.1.
bool AreValuesClose(double a, double b, double ratio) {
  return CommonNumbers::AreValuesClose(a, b, ratio);
}

}  // namespace PipeText
