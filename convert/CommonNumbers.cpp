/*
 * Turns field text into numbers and numbers into field text, and supplies the string helpers that
 * both directions rest on. Reading goes from the raw field through an optional cut at the list
 * separator and the removal of thousands characters to a strict parse under the regional
 * characters; text that fails the strict test falls back to its leading number. Conversions that
 * return an optional report failure as nullopt, while the Parse...Value functions turn it into 0.
 * RegionalDecimalChar and RegionalThousandsChar are shared, changeable state, so the same text can
 * read differently after they change.
 */
#include "convert/CommonNumbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "convert/ConvertState.h"

namespace cvt {

namespace CommonNumbers {

// NumericForm looks at the first character of these strings, whereas ReplaceChars searches for or
// inserts the whole string, so the two agree for one-character values.
std::string RegionalDecimalChar = ".";
std::string RegionalThousandsChar = ",";

// The converter formats numbers in the C locale: "1.0" and "1,000".
std::string GetRegionalDecimalChar() { return "."; }
std::string GetRegionalThousandsChar() { return ","; }

// When the regional character is "." the text comes back untouched, outer blanks included;
// otherwise it is trimmed as well. With "," set, " 1.5 " becomes "1,5".
std::string ToRegionalDecimal(const std::string& text) {
  return CommonStrings::ReplaceChars(text, ".", RegionalDecimalChar, true);
}

std::string NormalizeDecimalPoint(const std::string& text) {
  return CommonStrings::ReplaceChars(text, RegionalDecimalChar, ".", true);
}

namespace {

// A number under the regional settings: blanks around it, a sign, digits with thousands
// characters, one decimal character, an exponent. Returns the text ready for strtod.
std::optional<std::string> NumericForm(const std::string& text) {
  // Trim removes blanks but not tabs or line ends, so a number followed by a tab is rejected
  // further down.
  const std::string t = CommonStrings::Trim(text);
  if (t.empty()) return std::nullopt;
  std::string out;
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') out += t[i++];
  bool digits = false, dot = false;
  // An empty decimal setting falls back to ".", and an empty thousands setting becomes '\0', which
  // turns the skipping of thousands characters off.
  const char dec = RegionalDecimalChar.empty() ? '.' : RegionalDecimalChar[0];
  const char thou = RegionalThousandsChar.empty() ? '\0' : RegionalThousandsChar[0];
  // Grouping is not checked: with "," as thousands character, "1,2,34.5" gives "1234.5". A comma
  // before the first digit or after the decimal point ends the loop, and the text is then not a
  // number. The decimal character is tested first, so it wins if both settings are the same.
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      out += c;
      digits = true;
    } else if (c == dec && !dot) {
      out += '.';
      dot = true;
    } else if (thou != '\0' && c == thou && !dot && digits) {
      continue;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  // strtod does not know "D" as an exponent mark, so it is rewritten: "1.5D+3" becomes "1.5e+3". A
  // mark without digits after it makes the whole text non-numeric, unlike in LeadingValue.
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    out += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) out += t[i++];
    bool expDigits = false;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
      out += t[i];
      expDigits = true;
    }
    if (!expDigits) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  return out;
}

}  // namespace

bool IsNumeric(const std::string& text) { return NumericForm(text).has_value(); }

std::optional<double> ToDouble(const std::string& text) {
  const auto form = NumericForm(text);
  if (!form) return std::nullopt;
  const double v = std::strtod(form->c_str(), nullptr);
  // strtod gives infinity on overflow, so "1e999" ends here as nullopt. Words such as "inf" were
  // already refused by NumericForm.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<float> ToSingle(const std::string& text) {
  const auto v = ToDouble(text);
  // The range is tested before the cast because converting a double beyond the range of float is
  // undefined behaviour.
  if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*v);
}

std::optional<std::int16_t> RoundToInteger(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = std::nearbyint(v);  // the default rounding mode rounds halves to even
  // The range is tested after rounding: 32767.4 fits as 32767, but 32767.5 rounds to 32768 and
  // gives nullopt. Testing first also keeps the cast defined.
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> RoundToLong(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = std::nearbyint(v);
  if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  return static_cast<std::int32_t>(r);
}

std::optional<std::int16_t> ToInteger(const std::string& text) {
  const auto v = ToDouble(text);
  return v ? RoundToInteger(*v) : std::nullopt;
}

std::optional<std::int32_t> ToLong(const std::string& text) {
  const auto v = ToDouble(text);
  return v ? RoundToLong(*v) : std::nullopt;
}

// The two words are matched in any letter case before the text is tried as a number: "true" and
// "-0.5" give true, "0" gives false, "yes" gives nullopt.
std::optional<bool> ToBoolean(const std::string& text) {
  const std::string t = CommonStrings::Upper(CommonStrings::Trim(text));
  if (t == "TRUE") return true;
  if (t == "FALSE") return false;
  const auto v = ToDouble(text);
  if (!v) return std::nullopt;
  return *v != 0.0;
}

// Collects characters up to the first one that cannot continue a number, so "12.5 mm" gives 12.5.
// Blanks between digits are skipped too, so "1 234" gives 1234. The regional settings play no part
// here.
double LeadingValue(const std::string& text) {
  std::string digits;
  bool dot = false, any = false, exp = false;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  };
  skipBlanks();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits += text[i++];
  for (; i < text.size(); ++i) {
    skipBlanks();
    if (i >= text.size()) break;
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
      any = true;
    } else if (c == '.' && !dot && !exp) {
      digits += c;
      dot = true;
    } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && any && !exp) {
      // An exponent counts only when digits follow it.
      std::size_t j = i + 1;
      std::string e = "e";
      if (j < text.size() && (text[j] == '+' || text[j] == '-')) e += text[j++];
      if (j >= text.size() || !std::isdigit(static_cast<unsigned char>(text[j]))) break;
      digits += e;
      exp = true;
      // The loop's own ++i must land on the first exponent digit, hence the step back. In "1e+5"
      // the mark is at 1 and j ends at 3, so i becomes 2 and the next pass reads the "5".
      i = j - 1;
    } else {
      break;
    }
  }
  if (!any) return 0.0;
  const double v = std::strtod(digits.c_str(), nullptr);
  return std::isfinite(v) ? v : 0.0;
}

namespace {
// The cut has to come before the removal: where "," is both list separator and thousands
// character, "5,6" would otherwise become 56 instead of 5. Without the cut, "1,000" reads as 1000.
std::string Prepared(const std::string& text, bool cutAtSeparator) {
  std::string t = cutAtSeparator ? CommonStrings::GetFirstField(text) : text;
  return CommonStrings::RemoveThousandsSeparators(t);
}
}  // namespace

// The fallback serves non-numeric text such as "12abc", which gives 12. Numeric text that does not
// fit, such as "40000", gives 0 at once and does not reach LeadingValue.
std::int16_t ParseIntegerValue(const std::string& text, bool cutAtSeparator) {
  const std::string t = Prepared(text, cutAtSeparator);
  if (CommonStrings::Trim(t).empty()) return 0;
  if (IsNumeric(t)) return ToInteger(t).value_or(0);
  return RoundToInteger(LeadingValue(t)).value_or(0);
}

std::int32_t ParseLongValue(const std::string& text, bool cutAtSeparator) {
  const std::string t = Prepared(text, cutAtSeparator);
  if (CommonStrings::Trim(t).empty()) return 0;
  if (IsNumeric(t)) return ToLong(t).value_or(0);
  return RoundToLong(LeadingValue(t)).value_or(0);
}

float ParseSingleValue(const std::string& text, bool toRegional, bool cutAtSeparator) {
  // The point must become regional before Prepared removes thousands characters. With "," as
  // decimal and "." as thousands character, "1.5" turns into "1,5" and reads as 1.5; unconverted
  // it would lose its point and read as 15.
  std::string t = toRegional ? ToRegionalDecimal(text) : text;
  t = Prepared(t, cutAtSeparator);
  if (CommonStrings::Trim(t).empty()) return 0.0f;
  if (IsNumeric(t)) return ToSingle(t).value_or(0.0f);
  const double v = LeadingValue(t);
  if (std::fabs(v) > std::numeric_limits<float>::max()) return 0.0f;
  return static_cast<float>(v);
}

namespace {
// printf's %G text turned into the usual number text: no trailing zeros, exponent as E+05.
std::string GeneralText(double v, int digits) {
  // Catches negative zero as well, which %G would write as "-0".
  if (v == 0.0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, v);
  std::string s = buf;
  std::string mantissa = s, exponent;
  const auto e = s.find('E');
  if (e != std::string::npos) {
    mantissa = s.substr(0, e);
    exponent = s.substr(e);
  }
  if (mantissa.find('.') != std::string::npos) {
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
  }
  if (!exponent.empty()) {
    // E+05 keeps two digits at least; strip the zeros beyond.
    std::string sign = exponent.substr(1, 1);
    // The number starts after "E" and the sign. Where the C library writes "E+005" it is cut to
    // "E+05", while "E+100" stays as it is.
    std::string num = exponent.substr(2);
    while (num.size() > 2 && num[0] == '0') num.erase(0, 1);
    exponent = "E" + sign + num;
  }
  // "0.5" keeps its zero before the point, "-0.5" too.
  return mantissa + exponent;
}
}  // namespace

// Seven digits hide what widening to double brings in: 0.1f becomes roughly 0.1000000015, yet its
// text is "0.1".
std::string SingleText(float v) { return GeneralText(static_cast<double>(v), 7); }
std::string DoubleText(double v) { return GeneralText(v, 15); }
std::string RecordNumber(float v) { return NormalizeDecimalPoint(SingleText(v)); }
std::string IntText(long long v) { return std::to_string(v); }

std::string PrintForm(double v) {
  const std::string t = DoubleText(v);
  return (v < 0 ? t : " " + t) + " ";
}

}  // namespace CommonNumbers

namespace CommonStrings {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string Upper(const std::string& text) {
  std::string r = text;
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

std::string ReplaceChars(const std::string& text, const std::string& searched, const std::string& replacement,
                         bool trimFirst) {
  if (searched == replacement) return text;
  std::string t = trimFirst ? Trim(text) : text;
  if (t.empty() || searched.empty()) return t;
  const std::string with = replacement.empty() ? std::string(1, kCommaStandIn) : replacement;
  // A replacement holding the searched text would never end: replace left to right instead.
  std::string out;
  std::size_t from = 0;
  for (auto hit = t.find(searched); hit != std::string::npos; hit = t.find(searched, from)) {
    out += t.substr(from, hit - from) + with;
    from = hit + searched.size();
  }
  return out + t.substr(from);
}

std::string DecodeCommas(const std::string& text, bool trimFirst) {
  std::string t = trimFirst ? Trim(text) : text;
  if (t.empty()) return t;
  for (char& c : t)
    if (c == kCommaStandIn) c = ',';
  // The result is trimmed whatever trimFirst says.
  return Trim(t);
}

std::string EncodeCommas(const std::string& text, const std::string& separator, bool trimFirst) {
  std::string t = trimFirst ? Trim(text) : text;
  if (t.empty()) return t;
  const std::string with = separator.empty() ? std::string(1, kCommaStandIn) : separator;
  std::string out;
  for (char c : t) {
    if (c == ',')
      out += with;
    else
      out += c;
  }
  return Trim(out);
}

// The match is exact, so "none", " NA" and a single blank all count as specified.
bool IsTextSpecified(const std::string& text) {
  // Each of the texts that say nothing is told apart by its length and first character first.
  switch (text.size()) {
    case 0: return false;
    case 2: return !(text[0] == 'N' && text[1] == 'A');
    case 4: return !(text[0] == 'N' && text == "None");
    case 6: return !(text[0] == '(' && text == "(None)");
    default: return true;
  }
}

bool IsTextUnspecified(const std::string& text) { return !IsTextSpecified(text); }

std::int16_t CountChar(const std::string& text, const std::string& ch) {
  if (ch.size() != 1) return 0;
  std::int32_t n = 0;
  for (char c : text)
    if (c == ch[0]) ++n;
  return static_cast<std::int16_t>(n > 32767 ? 32767 : n);
}

// Leading separators are dropped first, so the result is the first field that is not empty: with
// "," as separator, ",,5,6" gives "5". Text made of separators alone gives an empty string.
std::string GetFirstField(const std::string& text) {
  std::string t = text;
  const std::string& sep = ListSeparator;
  if (sep.empty()) return t;
  while (t.compare(0, sep.size(), sep) == 0) {
    if (t.size() <= sep.size()) return std::string();
    t.erase(0, sep.size());
  }
  const auto at = t.find(sep);
  return at == std::string::npos ? t : t.substr(0, at);
}

std::int16_t FindNthOccurrence(const std::string& text, const std::string& searched, std::int16_t n) {
  if (n < 1 || searched.empty()) return 0;
  std::size_t from = 0, hit = std::string::npos;
  for (std::int32_t i = 0; i < n; ++i) {
    hit = text.find(searched, from);
    if (hit == std::string::npos) return 0;
    // Moving on by one character lets matches overlap: the second "aa" in "aaa" is found at
    // position 2. Positions count from 1, so 0 can mean "not found".
    from = hit + 1;
  }
  return hit + 1 > 32767 ? 0 : static_cast<std::int16_t>(hit + 1);
}

std::string RemoveThousandsSeparators(const std::string& text) {
  const std::string& th = CommonNumbers::RegionalThousandsChar;
  if (th.empty()) return text;
  std::string out;
  for (char c : text)
    if (c != th[0]) out += c;
  return out;
}

std::string DropLeftChars(const std::string& text, std::size_t n) {
  return n >= text.size() ? std::string() : text.substr(n);
}

}  // namespace CommonStrings

}  // namespace cvt
