#pragma once
// Text and number forms shared by the pipe records, archive lines and layer records.
#include <cstdint>
#include <string>

#include "common/CommonStrings.h"

namespace PipeText {

// An empty text, "None", "(None)" or "NA" counts as not entered.
inline bool IsSpecified(const std::string& text) { return CommonStrings::IsTextSpecified(text); }

// Record forms of numbers: general text with "." as decimal character, exponent form with a
// sign and at least two exponent digits where the magnitude calls for it (1E+30, -9E+29).
std::string SingleText(float value);    // up to 7 significant digits
std::string DoubleText(double value);   // up to 15 significant digits
std::string IntText(std::int32_t value);
std::string FlagText(bool value);       // "-1" / "0"

// Commas in record texts travel as the character with code 21.
std::string EncodeCommas(const std::string& text);
std::string DecodeCommas(const std::string& text);

std::string Trim(const std::string& text);
// Trimmed, with every carriage return and line feed replaced by a blank.
std::string RemoveLineBreaks(const std::string& text);

// True when a and b have the same sign and |a| lies between ratio x |b| and |b| / ratio.
bool AreValuesClose(double a, double b, double ratio);

}  // namespace PipeText
