/*
 * Turns doubles and singles into text by pattern, by size and by option, and parses some of that
 * text back. The width of the argument matters throughout: a single is cut to 7 significant digits
 * and a double to 15 before the pattern is applied. Decimal and grouping characters come from
 * regional settings shared by the formatting and parsing helpers, so the fixture sets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"

using CommonNumbers::FormatPattern;
using CommonNumbers::NumberToText;

namespace {

// Puts point and comma in place before a test and again after it. Without the second call, the
// separators that the comma region test sets would leak into whatever runs next in the same
// program.
class NumberFormat : public ::testing::Test {
 protected:
  void SetUp() override { COMMON::SetRegionalSettings(".", ","); }
  void TearDown() override { COMMON::SetRegionalSettings(".", ","); }
};

// One row of the pattern table: the value, the pattern and the exact text expected under point and
// comma.
struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

// Expected texts worked out by hand from the pattern rules: digit placeholders 0 and #, the
// decimal point, grouping and scaling commas, exponent forms, literal text, sections; rounding
// half away from zero on the value's significant digits.
TEST_F(NumberFormat, DoublesByPattern) {
  // Some rows hide a step. "0%" multiplies by 100, so 0.25 gives 25%. In "0;(0)" the second
  // section formats the absolute value, so -5 shows no minus sign. In "0," the value becomes
  // 1234.567 and then rounds to 1235. Grouping also runs through padding zeros, which is why 1
  // gives 0,001.
  const FormatCase cases[] = {
      {1234.5, "Standard", "1,234.50"},
      {0.0005, "Scientific", "5.00E-04"},
      {1.005, "0.00", "1.01"},          // 1.00500000000000 rounds up on its digits
      {2.675, "0.00", "2.68"},
      {3, "#.##", "3."},                // the decimal point stays
      {0.5, "#.##", ".5"},
      {1000, "0,000", "1,000"},
      {1, "0,000", "0,001"},
      {1, "0.0", "1.0"},
      {123456789, "#,##0", "123,456,789"},
      {999.999, "0.00E+00", "1.00E+03"},  // rounding carries into the exponent
      {0, "0.00E+00", "0.00E+00"},
      {0.000123, "0.00E-00", "1.23E-04"},
      {123, "0.00E-00", "1.23E02"},
      {1234567, "0,", "1235"},          // a trailing comma divides by 1000
      {0.25, "0%", "25%"},
      {-5, "0;(0)", "(5)"},
      {0, "0;(0);\"zero\"", "zero"},
      {12.5, "0", "13"},
      {-2.5, "0", "-3"},
      {-0.001, "0.00", "0.00"},         // no sign on a value shown as zero
      {5, "0 ft", "5 ft"},
      {1.5, ".00", "1.50"},
      {0.0, "#####0.0###", "0.0"},
      {3.14159265358979, "#####0.0#####", "3.141593"},
      {100, "Fixed", "100.00"},
      {0.256, "Percent", "25.60%"},
      {1e30, "#,##0", "1,000,000,000,000,000,000,000,000,000,000"},
      {-1234.5678, "#,##0.000", "-1,234.568"},
  };
  // Pattern and value are added to the failure message because the rows share this one line.
  for (const auto& c : cases) EXPECT_EQ(FormatPattern(c.value, c.pattern), c.expected) << c.pattern << " " << c.value;
}

// A single carries 7 significant digits: 123456789 as a single is 123456792, shown 123456800.
TEST_F(NumberFormat, SinglesCarrySevenSignificantDigits) {
  EXPECT_EQ(FormatPattern(123456789.0f, "#,##0"), "123,456,800");
  EXPECT_EQ(FormatPattern(123456789.0, "#,##0"), "123,456,789");
  // The nearest single to 0.1 is about 0.1000000015, so nine decimals would end in 1 if the digits
  // weren't cut to seven first.
  EXPECT_EQ(FormatPattern(0.1f, "0.000000000"), "0.100000000");
  // The same for doubles: the stored 0.1 has a tail near the eighteenth decimal, which must show
  // as zeros.
  EXPECT_EQ(FormatPattern(0.1, "0.0000000000000000000"), "0.1000000000000000000");
  // As a single this is about 2.67499995. Cut to seven digits it is 2.675000, which rounds up to
  // 2.68.
  EXPECT_EQ(FormatPattern(2.675f, "0.00"), "2.68");
  EXPECT_EQ(FormatPattern(1234.5f, "Standard"), "1,234.50");
}

TEST_F(NumberFormat, PlainTextForms) {
  EXPECT_EQ(NumberToText(0.1f), "0.1");
  EXPECT_EQ(NumberToText(1234.5f), "1234.5");
  // Small values switch to an exponent below 0.0001, so the next line stays plain.
  EXPECT_EQ(NumberToText(1e-5f), "1E-05");
  EXPECT_EQ(NumberToText(0.0001f), "0.0001");
  // One million still fits into seven digits and is written out. Ten million needs eight and takes
  // the exponent form.
  EXPECT_EQ(NumberToText(1e6f), "1000000");
  EXPECT_EQ(NumberToText(1e7f), "1E+07");
  EXPECT_EQ(NumberToText(1e8f), "1E+08");
  EXPECT_EQ(NumberToText(3.14159265f), "3.141593");
  EXPECT_EQ(NumberToText(-1e30f), "-1E+30");
  EXPECT_EQ(NumberToText(1.0 / 3.0), "0.333333333333333");
  // For doubles the switch comes at sixteen digits: 1E+15 uses an exponent, while the fifteen
  // digits of the next value are written out.
  EXPECT_EQ(NumberToText(1e15), "1E+15");
  EXPECT_EQ(NumberToText(100000000000000.0), "100000000000000");
  // Negative zero must not show a sign.
  EXPECT_EQ(NumberToText(-0.0), "0");
}

TEST_F(NumberFormat, CommaRegionUsesItsCharacters) {
  // The first argument is the decimal character, the second the grouping character.
  COMMON::SetRegionalSettings(",", ".");
  EXPECT_EQ(FormatPattern(1234.5, "Standard"), "1.234,50");
  EXPECT_EQ(FormatPattern(0.0005f, "Scientific"), "5,00E-04");
  EXPECT_EQ(NumberToText(0.25f), "0,25");
  EXPECT_EQ(CommonStrings::FormatNumberForDisplay(2.5f, true), "2,5");
  // File numbers are written with a point and read back with the flag set.
  std::string written = CommonNumbers::NormalizeDecimalPoint(NumberToText(1234.5f));
  EXPECT_EQ(written, "1234.5");
  // The flag makes the parser take the point as decimal character although the region uses it for
  // grouping.
  EXPECT_FLOAT_EQ(CommonNumbers::ParseSingleValue(written, true), 1234.5f);
  // Shown and parsed back in the same region.
  EXPECT_DOUBLE_EQ(CommonNumbers::ParseDoubleValue(FormatPattern(-98765.4321, "#,##0.0000")), -98765.4321);
  COMMON::SetRegionalSettings(".", " ");
  EXPECT_EQ(FormatPattern(1234567.0, "#,##0"), "1 234 567");
  // The parser has to skip the grouping spaces; stopping at the first would give 1.
  EXPECT_DOUBLE_EQ(CommonNumbers::ParseDoubleValue("1 234 567"), 1234567.0);
}

TEST_F(NumberFormat, DisplayFormatsByMagnitude) {
  // From 10 up there are two decimals and grouping. Below that at least one decimal is kept, and
  // 0.0005 goes to exponent form while 0.001 does not. The value 9.999999 probes just under 10,
  // where rounding to two decimals would show 10.00.
  const std::pair<float, const char*> untrimmed[] = {
      {1234.5f, "1,234.50"}, {10.0f, "10.00"}, {0.0f, "0.0"}, {0.0005f, "5.00E-04"},
      {0.001f, "0.001"},     {2.5f, "2.5"},     {-3.0f, "-3.0"}, {9.999999f, "9.999999"}};
  for (const auto& [value, expected] : untrimmed) {
    EXPECT_EQ(CommonStrings::FormatNumberForDisplay(value, false), expected) << value;
  }
  // Trimming drops trailing zeros and a bare decimal point, but must leave the zeros of "5.00E-04"
  // alone.
  const std::pair<float, const char*> trimmed[] = {
      {1234.5f, "1,234.5"}, {10.0f, "10"}, {0.0f, "0"}, {-3.0f, "-3"}, {0.0005f, "5.00E-04"}};
  for (const auto& [value, expected] : trimmed) {
    EXPECT_EQ(CommonStrings::FormatNumberForDisplay(value, true), expected) << value;
  }
}

TEST_F(NumberFormat, FormatByOption) {
  EXPECT_EQ(CommonStrings::GetNumberFormat(2), "#,##0.00");
  EXPECT_EQ(CommonStrings::GetNumberFormat(0), "#,##0");
  // The second argument is a power of ten to divide by: 1234567 / 1000 is 1234.567, shown with one
  // decimal as 1,234.6.
  EXPECT_EQ(CommonStrings::FormatNumberByOption(1234567.0f, 3, 1, ""), "1,234.6");
  // With -1 decimals the pattern passed in last is used instead.
  EXPECT_EQ(CommonStrings::FormatNumberByOption(0.5f, 0, -1, "0.000"), "0.500");
  // A negative power multiplies: 25 * 100 is 2500.
  EXPECT_EQ(CommonStrings::FormatNumberByOption(25.0f, -2, 0, ""), "2,500");
}

TEST_F(NumberFormat, TrimTrailingZeros) {
  const struct {
    const char* text;
    bool drop;
    const char* expected;
  } cases[] = {{"2.500", false, "2.5"}, {"3.000", true, "3"}, {"3.000", false, "3."},
               {"100", true, "100"},     {"0", true, "0"},     {"", true, ""}};
  for (const auto& c : cases) {
    // The helper changes its argument as well as returning the text, so each row needs its own
    // string.
    std::string text = c.text;
    // Zeros are cut only after a decimal point, so "100" stays whole. The flag decides whether a
    // point left at the end goes too.
    EXPECT_EQ(CommonStrings::TrimTrailingZeros(text, c.drop), c.expected);
    EXPECT_EQ(text, c.expected);
  }
}

// Odd patterns and values give some text, never a crash.
TEST_F(NumberFormat, OddPatternsAndValues) {
  const char* patterns[] = {"",   ";;;", "\\", "\"", "E+", "0E+", "%%%", "#,",   ",",
                            ".",  "..0", "0.0.0", "\"unclosed", "0;", ";0", "E-0", "0E-", "##0.0E+0",
                            "0,,", "#,##0,,", "General Number", "standard"};
  // Both zeros, values near the top of the double range and the smallest positive double push
  // digit counts and exponents to their ends.
  const double values[] = {0, -0.0, 1e308, -1e308, 4.9e-324, 123.456, -1e30, 1e-300};
  for (const char* pattern : patterns) {
    for (double value : values) {
      (void)FormatPattern(value, pattern);
      (void)FormatPattern(static_cast<float>(value), pattern);
    }
  }
  // Values without digits give empty text.
  EXPECT_EQ(FormatPattern(std::numeric_limits<double>::quiet_NaN(), "0.00"), "");
  EXPECT_EQ(FormatPattern(std::numeric_limits<double>::infinity(), "0.00"), "");
  // Each trailing comma divides by 1000, so two make 1234.56789, rounded to 1,235.
  EXPECT_EQ(FormatPattern(1234567890.0, "#,##0,,"), "1,235");
  // Three integer places let up to three digits stand before the point: 12345.678 is 123.45678E+2,
  // rounded to one decimal.
  EXPECT_EQ(FormatPattern(12345.678, "##0.0E+0"), "123.5E+2");
  EXPECT_EQ(FormatPattern(42.0, ""), "42");
  EXPECT_EQ(FormatPattern(1.5, "General Number"), "1.5");
  EXPECT_EQ(CommonStrings::FormatNumberForDisplay(std::numeric_limits<float>::quiet_NaN(), true), "");
}

}  // namespace
