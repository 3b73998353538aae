// Text forms of numbers: the display-pattern formatter and the plain text form.
//
// A value is first reduced to its significant decimal digits (7 for a single, 15 for a double);
// every later step (rounding to the pattern's decimals, grouping, exponent form) works on those
// digits, so 1.005 shown with two decimals gives 1.01 as a user expects, not the 1.00 that its
// binary value would give.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"

namespace {

// value = 0.d1 d2 d3 ... x 10^pointPos; digits holds no trailing zeros; empty means zero.
struct DecimalDigits {
  // For example, 1200 is held as "12" with pointPos 4, and 0.012 as "12" with pointPos -1.
  std::string digits;
  int pointPos = 0;
};

// Prints the magnitude in exponent form with the wanted number of significant digits, so the C
// library does the rounding, then collects the digit characters and skips the decimal character
// whatever it is. The caller passes a value without sign; zero and non-finite values come back as
// the empty digit string.
DecimalDigits ToDigits(double magnitude, int significant) {
  DecimalDigits out;
  if (magnitude == 0.0 || !std::isfinite(magnitude)) return out;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, magnitude);
  std::string text(buf);
  size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  int exponent = std::atoi(text.c_str() + e + 1);
  for (char c : mantissa) {
    if (c >= '0' && c <= '9') out.digits += c;
  }
  while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
  // The printed form is d.ddd and the held form is 0.dddd, so the exponent goes up by one: 1234
  // prints as 1.234e+03 and gets pointPos 4.
  out.pointPos = exponent + 1;
  if (out.digits.empty()) out.pointPos = 0;
  return out;
}

// Rounds half away from zero to the given number of digits after the decimal point.
void RoundDigits(DecimalDigits& d, int decimals) {
  if (d.digits.empty()) return;
  // Number of leading digits that survive. With two decimals 0.996 has pointPos 0 and keeps 2
  // digits; a negative count means that even the first digit lies beyond the rounding place, so
  // the value becomes zero.
  long keep = static_cast<long>(d.pointPos) + decimals;
  if (keep >= static_cast<long>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    d.pointPos = 0;
    return;
  }
  // A keep of 0 is valid here: 0.5 with no decimals keeps no digit, but its first digit 5 still
  // rounds up, and the carry below turns it into 1.
  bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    long i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      // The carry ran through every kept digit, so a new leading 1 is needed and the point moves
      // right: 0.996 goes from "99" to "100" with pointPos 1, which the trimming below leaves as
      // "1".
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPos;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.pointPos = 0;
}

// The pieces of a section in display order. Int and Frac each stand once, at their first
// placeholder, for the whole run of digits.
enum class Item { Literal, Int, Point, Frac, Exp };

// One parsed section of a display pattern: the ordered pieces to print and the counts that steer
// rounding, padding, scaling and the exponent. ParseSection fills it and RenderSection only reads
// it.
struct Section {
  std::vector<std::pair<Item, std::string>> items;
  int intCount = 0, intZeros = 0, scaleThousands = 0;
  bool grouping = false, hasPoint = false, percent = false;
  int fracCount = 0, fracMin = 0;
  bool hasExp = false, expPlus = false;
  char expChar = 'E';
  int expDigitsMin = 0;
};

// Reads the pattern from left to right in three states. A comma's meaning depends on what follows
// it, so commas are held as pending: another integer placeholder makes them grouping, while the
// point, the exponent, a literal after the digits or the end of the section makes each one a
// division by 1000. "#,##0" therefore groups, and "0,," shows 5000000 as 5.
Section ParseSection(const std::string& p) {
  Section s;
  int state = 0;  // 0 integer part, 1 fraction, 2 exponent
  int pendingCommas = 0;
  auto literal = [&s](const std::string& text) {
    if (!s.items.empty() && s.items.back().first == Item::Literal) {
      s.items.back().second += text;
    } else {
      s.items.push_back({Item::Literal, text});
    }
  };
  auto settleCommas = [&]() {
    s.scaleThousands += pendingCommas;
    pendingCommas = 0;
  };
  for (size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    if (c == '0' || c == '#') {
      if (state == 0) {
        if (s.intCount == 0) s.items.push_back({Item::Int, ""});
        if (pendingCommas > 0 && s.intCount > 0) s.grouping = true;
        pendingCommas = 0;
        ++s.intCount;
        if (c == '0') ++s.intZeros;
      } else if (state == 1) {
        if (s.fracCount == 0) s.items.push_back({Item::Frac, ""});
        ++s.fracCount;
        // Remembers the place of the last 0, not the number of zeros: "0.0###" needs one decimal
        // and allows four.
        if (c == '0') s.fracMin = s.fracCount;
      } else {
        if (c == '0') ++s.expDigitsMin;
      }
    } else if (c == ',' && state == 0) {
      ++pendingCommas;
    } else if (c == '.' && state == 0) {
      settleCommas();
      s.items.push_back({Item::Point, ""});
      s.hasPoint = true;
      state = 1;
    } else if ((c == 'E' || c == 'e') && state < 2 && i + 1 < p.size() &&
               (p[i + 1] == '+' || p[i + 1] == '-')) {
      // An E counts as an exponent mark only with a sign right after it; otherwise it falls
      // through to the literal text.
      settleCommas();
      s.items.push_back({Item::Exp, ""});
      s.hasExp = true;
      s.expPlus = p[i + 1] == '+';
      s.expChar = c;
      state = 2;
      ++i;
    } else if (c == '\\' && i + 1 < p.size()) {
      literal(std::string(1, p[++i]));
    } else if (c == '"') {
      size_t end = p.find('"', i + 1);
      // A quote that is never closed takes the rest of the section as literal text.
      if (end == std::string::npos) end = p.size();
      literal(p.substr(i + 1, end - i - 1));
      i = end;
    } else {
      // The percent sign both scales the value and is printed as a literal; a quoted or escaped
      // one is only printed.
      if (c == '%') s.percent = true;
      if (state == 0 && s.intCount > 0) settleCommas();
      literal(std::string(1, c));
    }
  }
  settleCommas();
  return s;
}

// Splits at semicolons outside quotes. Quotes and backslashes stay in the parts because
// ParseSection still has to interpret them. The result has at least one part, even for an empty
// pattern.
std::vector<std::string> SplitSections(const std::string& pattern) {
  std::vector<std::string> parts(1);
  bool quoted = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '"') quoted = !quoted;
    if (c == '\\' && i + 1 < pattern.size()) {
      parts.back() += c;
      parts.back() += pattern[++i];
      continue;
    }
    if (c == ';' && !quoted) {
      parts.emplace_back();
      continue;
    }
    parts.back() += c;
  }
  return parts;
}

std::string GroupDigits(const std::string& digits) {
  const std::string& sep = GLOBAL::ThousandsChar;
  if (sep.empty() || digits.size() <= 3) return digits;
  std::string out;
  // The first group takes what is left over from groups of three, or a full three when nothing is:
  // "1234567" starts with "1", "123456" with "123".
  size_t lead = digits.size() % 3;
  if (lead == 0) lead = 3;
  out = digits.substr(0, lead);
  for (size_t i = lead; i < digits.size(); i += 3) out += sep + digits.substr(i, 3);
  return out;
}

std::string DecimalText() { return GLOBAL::DecimalChar.empty() ? "." : GLOBAL::DecimalChar; }

// Formats |value| by one section; sets allZero when every shown digit is 0.
std::string RenderSection(const Section& s, double magnitude, int significant, bool& allZero) {
  DecimalDigits d = ToDigits(magnitude, significant);
  // Percent and thousands scaling only move the point, so no binary arithmetic disturbs the
  // digits, and they come before rounding so that the decimals apply to the scaled value: 0.1256
  // as "0.0%" is rounded as 12.56 and gives 12.6%.
  if (!d.digits.empty()) d.pointPos += (s.percent ? 2 : 0) - 3 * s.scaleThousands;
  int exponent = 0;
  if (s.hasExp) {
    int intPlaces = s.intCount > 0 ? s.intCount : 1;
    if (!d.digits.empty()) {
      // Puts as many digits before the point as the pattern has integer places and lets the
      // exponent take up the rest: 12345 with "0.00E+00" has pointPos 5, so the exponent is 4 and
      // the digits are rounded as 1.2345.
      exponent = d.pointPos - intPlaces;
      d.pointPos = intPlaces;
      RoundDigits(d, s.fracCount);
      if (d.pointPos > intPlaces) {  // 9.99 rounded up to 10.0: one more power of ten
        ++exponent;
        d.pointPos = intPlaces;
      }
    }
  } else {
    RoundDigits(d, s.fracCount);
  }
  allZero = d.digits.empty();

  std::string intText;
  if (!d.digits.empty() && d.pointPos > 0) {
    intText = d.digits.substr(0, std::min<size_t>(d.digits.size(), static_cast<size_t>(d.pointPos)));
    // Trailing zeros were dropped from the digits, so those before the point are put back: "12"
    // with pointPos 4 becomes "1200".
    if (static_cast<int>(intText.size()) < d.pointPos) intText.append(d.pointPos - intText.size(), '0');
  }
  // Zero padding must come before grouping, so that 5 with "0,000" gives 0,005.
  if (static_cast<int>(intText.size()) < s.intZeros) intText.insert(0, s.intZeros - intText.size(), '0');
  if (s.grouping) intText = GroupDigits(intText);

  std::string fracText;
  if (!d.digits.empty()) {
    // Restores the zeros between the point and the first digit, as the one in 0.012.
    if (d.pointPos < 0) fracText.assign(static_cast<size_t>(-d.pointPos), '0');
    size_t from = d.pointPos > 0 ? static_cast<size_t>(d.pointPos) : 0;
    if (from < d.digits.size()) fracText += d.digits.substr(from);
  }
  if (static_cast<int>(fracText.size()) > s.fracCount) fracText.resize(s.fracCount);
  if (static_cast<int>(fracText.size()) < s.fracMin) fracText.append(s.fracMin - fracText.size(), '0');

  std::string out;
  for (const auto& [kind, text] : s.items) {
    switch (kind) {
      case Item::Literal: out += text; break;
      case Item::Int: out += intText; break;
      case Item::Point:
        // A pattern such as ".00" has no place for the integer digits, so they are printed just
        // before the point and 12.5 shows as 12.50.
        if (s.intCount == 0) out += intText;
        out += DecimalText();
        break;
      case Item::Frac: out += fracText; break;
      case Item::Exp: {
        out += s.expChar;
        // A negative exponent gets its sign with either form; "E+" also marks zero and positive
        // ones, "E-" leaves them bare.
        if (exponent < 0) {
          out += '-';
        } else if (s.expPlus) {
          out += '+';
        }
        std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
        if (static_cast<int>(e.size()) < s.expDigitsMin) e.insert(0, s.expDigitsMin - e.size(), '0');
        out += e;
        break;
      }
    }
  }
  return out;
}

// Names are matched without regard to case or surrounding blanks; any other text is returned
// unchanged as a pattern. "General Number" is not among them because Format handles it first.
std::string NamedPattern(const std::string& pattern) {
  std::string upper = CommonStrings::ToUpper(CommonStrings::TrimBlanks(pattern));
  if (upper == "FIXED") return "0.00";
  if (upper == "STANDARD") return "#,##0.00";
  if (upper == "PERCENT") return "0.00%";
  if (upper == "SCIENTIFIC") return "0.00E+00";
  return pattern;
}

// Relies on the G conversion, which drops trailing zeros and changes to exponent form below 1E-04
// or when the integer part needs more than the significant digits. Zero is caught first, so
// negative zero shows no sign.
std::string PlainText(double value, int significant, bool regional = true) {
  if (!std::isfinite(value)) return "0";
  if (value == 0.0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", significant, value);
  std::string text(buf);
  if (regional && DecimalText() != ".") {
    for (char& c : text) {
      if (c == '.') c = DecimalText()[0];
    }
  }
  return text;
}

std::string Format(double value, const std::string& pattern, int significant) {
  // With a pattern a non-finite value gives empty text, whereas PlainText gives "0" when called
  // directly.
  if (!std::isfinite(value)) return std::string();
  std::string upper = CommonStrings::ToUpper(CommonStrings::TrimBlanks(pattern));
  if (pattern.empty() || upper == "GENERAL NUMBER") return PlainText(value, significant);
  std::vector<std::string> sections = SplitSections(NamedPattern(pattern));
  bool negative = value < 0;
  double magnitude = std::fabs(value);
  if (value == 0.0 && sections.size() >= 3 && !sections[2].empty()) {
    bool unused = false;
    return RenderSection(ParseSection(sections[2]), 0.0, significant, unused);
  }
  // The second section gets the magnitude and no added minus, so it must show the sign itself:
  // -2.5 with "0.0;(0.0)" gives (2.5). An empty section falls back to the first one.
  if (negative && sections.size() >= 2 && !sections[1].empty()) {
    bool unused = false;
    return RenderSection(ParseSection(sections[1]), magnitude, significant, unused);
  }
  bool allZero = false;
  std::string text = RenderSection(ParseSection(sections[0]), magnitude, significant, allZero);
  // A negative value that rounds to zero is shown without its sign.
  if (negative && !allZero) text.insert(0, "-");
  return text;
}

}  // namespace

namespace CommonNumbers {

std::string FormatPattern(double value, const std::string& pattern) {
  return Format(value, pattern, 15);
}

// Seven digits hide the noise of widening a single to a double, so 0.1f is treated as 0.1.
std::string FormatPattern(float value, const std::string& pattern) {
  return Format(static_cast<double>(value), pattern, 7);
}

std::string NumberToText(double value) { return PlainText(value, 15); }
std::string NumberToText(float value) { return PlainText(static_cast<double>(value), 7); }
std::string NumberToText(std::int32_t value) { return std::to_string(value); }
std::string FileNumberText(double value) { return PlainText(value, 15, false); }
std::string FileNumberText(float value) { return PlainText(static_cast<double>(value), 7, false); }

}  // namespace CommonNumbers
