// Regional characters, the number parsers and the conversions between number types.
#include <langinfo.h>
#include <locale.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonNumbers_ReadBack.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"

namespace {

bool g_parseError = false;

// The machine's numeric locale, read from the environment (LC_ALL, LC_NUMERIC, LANG) without
// touching the process-wide C locale.
struct NumericLocale {
  std::string decimal = ".";
  std::string thousands;
  NumericLocale() {
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr)) return;  // locale not installed: "C" rules
    const char* dec = nl_langinfo_l(RADIXCHAR, loc);
    const char* sep = nl_langinfo_l(THOUSEP, loc);
    if (dec != nullptr && *dec != '\0') decimal = OneChar(dec);
    if (sep != nullptr) thousands = OneChar(sep);
    freelocale(loc);
  }
  // Texts are single-byte; a separator that needs several bytes (a no-break or thin space,
  // a typographic apostrophe) is given as its plain single-byte look-alike.
  static std::string OneChar(const char* text) {
    std::string s(text);
    if (s.size() <= 1) return s;
    if (s == "\xE2\x80\x99") return "'";
    return " ";
  }
};

bool IsDigit(char c) { return static_cast<unsigned>(c - '0') < 10u; }

// Parses a C-form number ("-1.5E+3") into T; false when the text is not a whole number of
// that form; overflow set when it lies beyond the range of T.
template <typename T>
bool ParsePlain(std::string text, T& value, bool& overflow) {
  overflow = false;
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  for (char& c : text) {
    if (c == 'd' || c == 'D') c = 'E';
  }
  const char* first = text.data();
  const char* last = first + text.size();
  T result{};
  auto [ptr, ec] = std::from_chars(first, last, result, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Too large is an overflow; too small to be held is 0.
    size_t e = text.find_first_of("eE");
    bool tiny = e != std::string::npos && e + 1 < text.size() && text[e + 1] == '-';
    overflow = !tiny;
    value = 0;
    return true;
  }
  if (ec != std::errc() || ptr != last) return false;
  value = result;
  return true;
}

// The clean-up before every parse: trim, first field, decimal exchange, grouping removed.
// The first field is taken before the decimal exchange: in a region whose decimal character is
// a comma, the exchanged point would otherwise split the number itself.
std::string CleanNumberText(std::string text, bool dotToRegional, bool firstFieldOnly) {
  text = CommonStrings::TrimBlanks(text);
  if (firstFieldOnly) text = CommonStrings::StripLeadingComma(text);
  if (dotToRegional) text = CommonNumbers::ToRegionalDecimal(text);
  return CommonStrings::RemoveThousandsSeparators(text);
}

// The regional number in C form, or "" when the text is not numeric by the regional rules.
std::string RegionalToPlain(const std::string& text) {
  if (!CommonNumbers::IsNumericRegional(text)) return std::string();
  std::string plain;
  const std::string& dec = GLOBAL::DecimalChar.empty() ? std::string(".") : GLOBAL::DecimalChar;
  for (char c : CommonStrings::TrimBlanks(text)) plain += (c == dec[0]) ? '.' : c;
  return plain;
}

// The text without the blanks at its ends, as CommonStrings::TrimBlanks gives it.
std::string_view TrimmedView(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return std::string_view(text).substr(first, text.find_last_not_of(' ') - first + 1);
}

// True when the text is a number in C form that the clean-up leaves as it is and the regional
// rules read as written: sign, digits with at most one ".", an "e" exponent, at least one digit
// before the exponent; no thousands character and, unless the point stands for the regional
// decimal character, no point where that character is another. The text is a view of a string
// up to blanks at most before the string's end (TrimmedView): the sign, the digits, the fraction
// and the exponent are each read up to the first character that cannot continue them, which such
// a blank or the string's terminating null never can, so that only the last test needs the view's
// length.
bool IsPlainNumber(std::string_view text, bool pointIsDecimal) {
  if (text.empty()) return false;
  const char thousands = GLOBAL::ThousandsChar.empty() ? '\0' : GLOBAL::ThousandsChar[0];
  const char* p = text.data();
  if (*p == '+' || *p == '-') ++p;
  const char* const digitsStart = p;
  while (IsDigit(*p)) ++p;
  std::size_t digits = static_cast<std::size_t>(p - digitsStart);
  if (*p == '.') {
    if (!pointIsDecimal || thousands == '.' || (!GLOBAL::DecimalChar.empty() && GLOBAL::DecimalChar[0] == thousands)) {
      return false;
    }
    const char* const fraction = ++p;
    while (IsDigit(*p)) ++p;
    digits += static_cast<std::size_t>(p - fraction);
  }
  if (digits == 0) return false;
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') ++p;
    const char* const exponent = p;
    while (IsDigit(*p)) ++p;
    if (p == exponent) return false;
  }
  if (p != text.data() + text.size()) return false;
  return thousands == '\0' || text.find(thousands) == std::string_view::npos;
}

// A plain number read without the clean-up's copies: the value the general parse gives it. False
// (nothing read) for any other text, and for a number the conversion cannot hold, which the
// general parse reports.
template <typename T>
bool ReadPlainReal(const std::string& text, bool dotToRegional, T& value) {
  std::string_view plain = TrimmedView(text);
  const bool pointIsDecimal = dotToRegional || GLOBAL::DecimalChar.empty() || GLOBAL::DecimalChar[0] == '.';
  if (!IsPlainNumber(plain, pointIsDecimal)) return false;
  if (plain[0] == '+') plain.remove_prefix(1);
  T result{};
  const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), result, std::chars_format::general);
  if (ec != std::errc() || ptr != plain.data() + plain.size()) return false;
  value = result;
  return true;
}

template <typename T>
T ParseReal(std::string text, bool dotToRegional, bool firstFieldOnly) {
  g_parseError = false;
  if (T value{}; ReadPlainReal(text, dotToRegional, value)) return value;
  text = CleanNumberText(std::move(text), dotToRegional, firstFieldOnly);
  if (text.empty()) return 0;
  std::string plain = RegionalToPlain(text);
  if (!plain.empty()) {
    T value{};
    bool overflow = false;
    if (ParsePlain(plain, value, overflow)) {
      if (overflow) g_parseError = true;
      return overflow ? T(0) : value;
    }
  }
  bool overflow = false;
  double lead = CommonNumbers::ReadLeadingNumber(text, &overflow);
  if (overflow) {
    g_parseError = true;
    return 0;
  }
  if (std::fabs(lead) > static_cast<double>(std::numeric_limits<T>::max())) {
    g_parseError = true;
    return 0;
  }
  return static_cast<T>(lead);
}

// Nearest whole number, halves to the even neighbour; false when outside [low, high].
bool RoundEvenInRange(double value, double low, double high, double& result) {
  if (!std::isfinite(value)) return false;
  double r = std::nearbyint(value);
  if (r < low || r > high) return false;
  result = r;
  return true;
}

template <typename T>
T ParseWhole(std::string text, bool firstFieldOnly) {
  g_parseError = false;
  // A whole number of digits alone is read at once; its value is exact, and one beyond the range
  // is an error as in the general parse.
  if (double read = 0; ReadPlainReal(text, false, read) && TrimmedView(text).find_first_of(".eE") == std::string_view::npos) {
    double whole = 0;
    if (!RoundEvenInRange(read, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), whole)) {
      g_parseError = true;
      return 0;
    }
    return static_cast<T>(whole);
  }
  text = CleanNumberText(std::move(text), false, firstFieldOnly);
  if (text.empty()) return 0;
  double value = 0;
  bool overflow = false;
  std::string plain = RegionalToPlain(text);
  if (plain.empty() || !ParsePlain(plain, value, overflow)) {
    value = CommonNumbers::ReadLeadingNumber(text, &overflow);
  }
  double rounded = 0;
  if (overflow || !RoundEvenInRange(value, std::numeric_limits<T>::min(),
                                    std::numeric_limits<T>::max(), rounded)) {
    g_parseError = true;
    return 0;
  }
  return static_cast<T>(rounded);
}

}  // namespace

namespace COMMON {

void SetRegionalSettings() {
  GLOBAL::DecimalChar = CommonNumbers::GetRegionalDecimalChar();
  GLOBAL::ThousandsChar = CommonNumbers::GetRegionalThousandsChar();
}

void SetRegionalSettings(const std::string& decimalChar, const std::string& thousandsChar) {
  GLOBAL::DecimalChar = decimalChar.substr(0, 1);
  GLOBAL::ThousandsChar = thousandsChar.substr(0, 1);
  if (GLOBAL::DecimalChar.empty()) GLOBAL::DecimalChar = ".";
  // One character cannot serve both purposes: the decimal character wins.
  if (GLOBAL::ThousandsChar == GLOBAL::DecimalChar) GLOBAL::ThousandsChar.clear();
}

}  // namespace COMMON

namespace CommonNumbers {

std::string GetRegionalDecimalChar() { return NumericLocale().decimal; }

std::string GetRegionalThousandsChar() {
  NumericLocale loc;
  if (!loc.thousands.empty() && loc.thousands != loc.decimal) return loc.thousands;
  // A region without a grouping character of its own groups as its decimal character allows.
  return loc.decimal == "." ? std::string(",") : std::string(" ");
}

std::string NormalizeDecimalPoint(const std::string& text) {
  if (GLOBAL::DecimalChar.empty()) return text;
  return CommonStrings::ReplaceChars(text, GLOBAL::DecimalChar, ".", true);
}

std::string ToRegionalDecimal(const std::string& text) {
  if (GLOBAL::DecimalChar.empty()) return text;
  return CommonStrings::ReplaceChars(text, ".", GLOBAL::DecimalChar, true);
}

bool ParseErrorPending() { return g_parseError; }

bool IsNumericRegional(const std::string& text) {
  std::string t = CommonStrings::TrimBlanks(text);
  char dec = GLOBAL::DecimalChar.empty() ? '.' : GLOBAL::DecimalChar[0];
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == dec) {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == t.size();
}

double ReadLeadingNumber(const std::string& text, bool* overflow) {
  if (overflow) *overflow = false;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) number += text[i++], ++digits;
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && IsDigit(text[i])) number += text[i++], ++digits;
  }
  if (digits == 0) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t j = i + 1;
    std::string exponent = "E";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    size_t expDigits = 0;
    while (j < text.size() && IsDigit(text[j])) exponent += text[j++], ++expDigits;
    if (expDigits > 0) number += exponent;
  }
  double value = 0;
  bool over = false;
  if (!ParsePlain(number, value, over)) return 0.0;
  if (over && overflow) *overflow = true;
  return over ? 0.0 : value;
}

float ParseSingleValue(std::string text, bool dotToRegional, bool firstFieldOnly) {
  return ParseReal<float>(std::move(text), dotToRegional, firstFieldOnly);
}

double ParseDoubleValue(std::string text, bool dotToRegional, bool firstFieldOnly) {
  return ParseReal<double>(std::move(text), dotToRegional, firstFieldOnly);
}

std::int16_t ParseIntegerValue(std::string text, bool firstFieldOnly) {
  return ParseWhole<std::int16_t>(std::move(text), firstFieldOnly);
}

std::int32_t ParseLongValue(std::string text, bool firstFieldOnly) {
  return ParseWhole<std::int32_t>(std::move(text), firstFieldOnly);
}

namespace {

// A read-back as remembered: the value's bits, the regional characters it was read under (-1 for
// none) and what the read gave.
template <typename T>
struct ReadBack {
  bool used = false;
  std::uint32_t bits = 0;
  std::int16_t decimal = 0;
  std::int16_t thousands = 0;
  T back{};
  bool error = false;
};

// The regional characters as the remembered reads hold them: -1 for none, the character
// otherwise; false when either string holds more than one character (such a read is not
// remembered).
bool RegionalKey(std::int16_t& decimal, std::int16_t& thousands) {
  const std::string& decimalChar = GLOBAL::DecimalChar;
  const std::string& thousandsChar = GLOBAL::ThousandsChar;
  if (decimalChar.size() > 1 || thousandsChar.size() > 1) return false;
  const auto key = [](const std::string& c) {
    return static_cast<std::int16_t>(c.empty() ? -1 : static_cast<unsigned char>(c[0]));
  };
  decimal = key(decimalChar);
  thousands = key(thousandsChar);
  return true;
}

// The read-backs of a type in a small table by the value's bits.
template <typename T, typename Read>
T RememberedReadBack(T value, std::uint32_t bits, Read read) {
  std::int16_t decimal = 0;
  std::int16_t thousands = 0;
  if (!RegionalKey(decimal, thousands)) return read(value);
  thread_local std::array<ReadBack<T>, 256> table;
  ReadBack<T>& slot = table[(bits * 2654435761u) >> 24];
  if (!slot.used || slot.bits != bits || slot.decimal != decimal || slot.thousands != thousands) {
    slot.back = read(value);
    slot.error = g_parseError;
    slot.bits = bits;
    slot.decimal = decimal;
    slot.thousands = thousands;
    slot.used = true;
  }
  g_parseError = slot.error;
  return slot.back;
}

}  // namespace

float FileNumberReadBack(float value) {
  return RememberedReadBack(value, std::bit_cast<std::uint32_t>(value),
                            [](float v) { return ParseSingleValue(FileNumberText(v), true, false); });
}

std::int16_t FileNumberReadBack(std::int16_t value) {
  return RememberedReadBack(value, static_cast<std::uint16_t>(value),
                            [](std::int16_t v) { return ParseIntegerValue(std::to_string(v), false); });
}

std::int16_t RememberedIntegerValue(const std::string& text) {
  struct Read {
    std::size_t length = 0;  // 0: unused
    char text[15] = {};
    std::int16_t decimal = 0;
    std::int16_t thousands = 0;
    std::int16_t value = 0;
    bool error = false;
  };
  // An empty field reads as 0 without an error, as in the general parse.
  if (text.empty()) {
    g_parseError = false;
    return 0;
  }
  // A count or place of up to four digits without the thousands character is what the general
  // parse reads it as, at once.
  if (text.size() <= 4) {
    const char grouping = GLOBAL::ThousandsChar.empty() ? '\0' : GLOBAL::ThousandsChar[0];
    const bool groupingIsDigit = IsDigit(grouping);
    std::int16_t value = 0;
    bool digits = true;
    for (const char c : text) {
      if (!IsDigit(c) || (groupingIsDigit && c == grouping)) {
        digits = false;
        break;
      }
      value = static_cast<std::int16_t>(value * 10 + (c - '0'));
    }
    if (digits) {
      g_parseError = false;
      return value;
    }
  }
  std::int16_t decimal = 0;
  std::int16_t thousands = 0;
  if (text.empty() || text.size() > sizeof(Read::text) || !RegionalKey(decimal, thousands)) {
    return ParseIntegerValue(text, false);
  }
  thread_local std::array<Read, 8> reads;
  thread_local std::size_t next = 0;
  for (const Read& read : reads) {
    if (read.length == text.size() && read.decimal == decimal && read.thousands == thousands &&
        std::memcmp(read.text, text.data(), text.size()) == 0) {
      g_parseError = read.error;
      return read.value;
    }
  }
  Read& read = reads[next];
  next = (next + 1) % reads.size();
  read.value = ParseIntegerValue(text, false);
  read.error = g_parseError;
  read.length = text.size();
  std::memcpy(read.text, text.data(), text.size());
  read.decimal = decimal;
  read.thousands = thousands;
  return read.value;
}

bool ParseBooleanText(std::string text) {
  text = CommonStrings::TrimBlanks(text);
  if (text.empty()) return false;
  if (IsNumericRegional(text)) return ReadLeadingNumber(text) != 0.0;
  std::string upper = CommonStrings::ToUpper(text);
  return std::string("FALSE").find(upper) == std::string::npos;
}

std::string BoolToText(bool flag) { return flag ? "-1" : "0"; }

std::int32_t RoundToLong(double value, bool roundToNearest) {
  if (!std::isfinite(value) || value == 0.0) return 0;
  if (!roundToNearest) value += value > 0 ? -0.499999 : 0.499999;
  if (value > 2147483647.0) value = 2147483647.0;
  if (value < -2147483646.0) value = -2147483646.0;
  return static_cast<std::int32_t>(std::nearbyint(value));
}

std::int16_t ClampToInteger(double value) {
  if (!std::isfinite(value) || value == 0.0) return 0;
  if (value > 32767.0) return 32767;
  if (value < -32766.0) return -32766;
  return static_cast<std::int16_t>(std::nearbyint(value));
}

}  // namespace CommonNumbers
