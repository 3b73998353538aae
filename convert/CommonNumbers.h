#pragma once
// Number and text rules of the converter's records: numbers in files always carry "." as
// decimal point, a comma inside a text field is stored as the character with code 21, and
// "None", "(None)" and "NA" mean "not specified".
#include <cstdint>
#include <optional>
#include <string>

namespace cvt {

namespace CommonNumbers {

extern std::string RegionalDecimalChar;
extern std::string RegionalThousandsChar;

std::string GetRegionalDecimalChar();
std::string GetRegionalThousandsChar();
std::string ToRegionalDecimal(const std::string& text);
std::string NormalizeDecimalPoint(const std::string& text);
// The parsers never fail: empty, not a number or out of range gives 0.
std::int16_t ParseIntegerValue(const std::string& text, bool cutAtSeparator = false);
std::int32_t ParseLongValue(const std::string& text, bool cutAtSeparator = false);
float ParseSingleValue(const std::string& text, bool toRegional = false, bool cutAtSeparator = false);

// The platform's numeric test and conversions (regional decimal character, blanks around the
// number allowed); nothing when the text is not a number or the value does not fit.
bool IsNumeric(const std::string& text);
std::optional<double> ToDouble(const std::string& text);
std::optional<float> ToSingle(const std::string& text);
std::optional<std::int16_t> ToInteger(const std::string& text);
std::optional<std::int32_t> ToLong(const std::string& text);
std::optional<bool> ToBoolean(const std::string& text);
// The leading number of a text read with "." as decimal point (blanks skipped); 0 for none.
double LeadingValue(const std::string& text);
// Rounds halves to even into the range of the integer type; nothing when out of range.
std::optional<std::int16_t> RoundToInteger(double v);
std::optional<std::int32_t> RoundToLong(double v);

// The usual text of a number: a single with up to seven significant digits, a double with up to
// fifteen ("0.5", "-9999", "1E+30"), with "." as decimal point.
std::string SingleText(float v);
std::string DoubleText(double v);
// A single as records hold it: its usual text with "." as decimal point.
std::string RecordNumber(float v);
// Decimal text of an integer, no blanks.
std::string IntText(long long v);
// A number as the print statement of text files writes it: a blank or "-" before it, a blank
// after it.
std::string PrintForm(double v);

}  // namespace CommonNumbers

namespace CommonStrings {

constexpr char kCommaStandIn = static_cast<char>(21);

std::string Trim(const std::string& text);
std::string Upper(const std::string& text);
std::string ReplaceChars(const std::string& text, const std::string& searched, const std::string& replacement,
                         bool trimFirst);
std::string DecodeCommas(const std::string& text, bool trimFirst = true);
std::string EncodeCommas(const std::string& text, const std::string& separator = {}, bool trimFirst = true);
bool IsTextSpecified(const std::string& text);
bool IsTextUnspecified(const std::string& text);
std::int16_t CountChar(const std::string& text, const std::string& ch);
std::string GetFirstField(const std::string& text);
std::int16_t FindNthOccurrence(const std::string& text, const std::string& searched, std::int16_t n);
std::string RemoveThousandsSeparators(const std::string& text);
std::string DropLeftChars(const std::string& text, std::size_t n);

}  // namespace CommonStrings

}  // namespace cvt
