// Text and number forms of the pipe records.
#include "model/pipes/PipeText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace PipeText {

bool IsSpecified(const std::string& text) {
  return !(text.empty() || text == "None" || text == "(None)" || text == "NA");
}

namespace {

// printf's %G keeps the exponent form for magnitudes below 1E-4 or at or above 10^digits and
// drops trailing zeros, which is the general form the records use.
std::string General(double value, int digits) {
  if (value == 0.0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
  return buffer;
}

}  // namespace

std::string SingleText(float value) { return General(static_cast<double>(value), 7); }
std::string DoubleText(double value) { return General(value, 15); }
std::string IntText(std::int32_t value) { return std::to_string(value); }
std::string FlagText(bool value) { return value ? "-1" : "0"; }

std::string EncodeCommas(const std::string& text) {
  std::string result = text;
  for (char& c : result)
    if (c == ',') c = '\x15';
  return result;
}

std::string DecodeCommas(const std::string& text) {
  std::string result = text;
  for (char& c : result)
    if (c == '\x15') c = ',';
  return result;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string RemoveLineBreaks(const std::string& text) {
  std::string result = text;
  for (char& c : result)
    if (c == '\r' || c == '\n') c = ' ';
  return Trim(result);
}

bool AreValuesClose(double a, double b, double ratio) {
  if ((a < 0) != (b < 0)) return false;
  const double fa = std::fabs(a), fb = std::fabs(b);
  return fa >= ratio * fb && fa <= fb / ratio;
}

}  // namespace PipeText
