/*
 * Checks how texts become numbers, and numbers texts, when the decimal and grouping characters
 * change. Those characters are program-wide settings, so a test that depends on them picks its
 * region first and the fixture puts the point region back afterwards. The parsers share one error
 * flag: a parse returns its value and leaves the flag set or cleared, so ParseErrorPending has to
 * be asked before the next parse. Several tests compare a quicker read with the plain parse, in
 * value and in flag.
 */
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>
#include <utility>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonNumbers_ReadBack.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"

using namespace CommonNumbers;

namespace {

class RegionalNumbers : public ::testing::Test {
 protected:
  void PointRegion() { COMMON::SetRegionalSettings(".", ","); }
  void CommaRegion() { COMMON::SetRegionalSettings(",", "."); }
  // The characters outlive a test, so a comma region left behind would change what later tests in
  // the same process read.
  void TearDown() override { PointRegion(); }
};

struct ParseCase {
  const char* text;
  // Set for text that has a point as its decimal whatever the region. In the comma region "0.25"
  // reads as 0.25 with it and as 25 without it.
  bool dotToRegional;
  double expected;
};

TEST_F(RegionalNumbers, ParsesByThePointRegion) {
  PointRegion();
  // Reading stops at the first character that cannot continue the number: "1.5e3x" gives 1500 and
  // "12 ft" gives 12. A D serves as exponent letter, so "1D2" is 100, and text with no number in
  // front gives 0.
  const ParseCase cases[] = {
      {"1,234.5", false, 1234.5}, {"  7  ", false, 7},      {"", false, 0},
      {"N/A", false, 0},          {"12 ft", false, 12},     {"abc", false, 0},
      {"1.5e3x", false, 1500},    {"-2.5E-2", false, -0.025}, {"+4", false, 4},
      {"0.25", true, 0.25},       {"1D2", false, 100},      {".5", false, 0.5},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ParseDoubleValue(c.text, c.dotToRegional), c.expected) << c.text;
    EXPECT_FLOAT_EQ(ParseSingleValue(c.text, c.dotToRegional), static_cast<float>(c.expected)) << c.text;
  }
}

TEST_F(RegionalNumbers, ParsesByTheCommaRegion) {
  CommaRegion();
  // Grouping characters are dropped before the decimal is read: "1.234,5" loses its point and
  // becomes 1234.5.
  const ParseCase cases[] = {
      {"1.234,5", false, 1234.5}, {"0,25", false, 0.25}, {"0.25", true, 0.25},
      // A file number read without the flag: the point is taken as grouping.
      {"0.25", false, 25},        {"1.5", false, 15},    {"-3,5E+2", false, -350},
      {"12 ft", false, 12},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ParseDoubleValue(c.text, c.dotToRegional), c.expected) << c.text;
  }
  // A file line's first field read with both flags keeps its decimals.
  EXPECT_DOUBLE_EQ(ParseDoubleValue(",0.25,3", true, true), 0.25);
  // In this region the conversion also trims the blanks, which the point region leaves in place.
  EXPECT_EQ(ToRegionalDecimal(" 2.75 "), "2,75");
  EXPECT_EQ(NormalizeDecimalPoint(" 2,75 "), "2.75");
}

// A file number (point decimal, read with the flag) gives the same value in either region, and
// a whole number the same with or without its sign and blanks.
TEST_F(RegionalNumbers, FileNumbersReadAlikeInEveryRegion) {
  const ParseCase cases[] = {
      {"0.25", true, 0.25}, {" -2.5E-2 ", true, -0.025}, {"+4", true, 4},   {"1.", true, 1},
      {".5e1", true, 5},    {"-0", true, 0},             {"1.e2", true, 100}, {"007", false, 7},
  };
  for (const bool comma : {false, true}) {
    if (comma) CommaRegion(); else PointRegion();
    for (const auto& c : cases) {
      EXPECT_DOUBLE_EQ(ParseDoubleValue(c.text, c.dotToRegional), c.expected) << c.text << " comma " << comma;
      EXPECT_FLOAT_EQ(ParseSingleValue(c.text, c.dotToRegional), static_cast<float>(c.expected)) << c.text;
      // This looks at the flag left by the ParseSingleValue call just above, not by the double
      // read.
      EXPECT_FALSE(ParseErrorPending()) << c.text;
    }
    EXPECT_EQ(ParseIntegerValue(" +12 "), 12);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(ParseLongValue("-2147483648"), -2147483647 - 1);
    // One past the largest 32-bit value gives 0 and sets the flag instead of wrapping round to a
    // negative number.
    EXPECT_EQ(ParseLongValue("2147483648"), 0);
    EXPECT_TRUE(ParseErrorPending());
    EXPECT_EQ(ParseIntegerValue("+-1"), 0);
  }
}

// A number written into a file reads back as its text does, with the error flag that read
// leaves, in whatever region it is read: the same values read under other regional characters
// in turn (one of them a digit as grouping, which takes digits out of the text) and again.
TEST_F(RegionalNumbers, FileNumbersReadBackAsTheirTexts) {
  // The values include the largest finite float, both zeros and numbers whose decimal text is not
  // exact. 16777217 has no float of its own and is stored as 16777216.
  const float singles[] = {0.1f, 1.2345678f, -2.5e-7f, 1111.0f, 3.4028235e38f, -0.0f, 0.0f, 16777217.0f};
  const std::int16_t wholes[] = {0, 7, -12, 111, 32767, -32768};
  // The first pair returns at the end, so a value kept from another region and wrongly reused
  // would show. With "1" as grouping, 1111 loses all its digits.
  const std::pair<const char*, const char*> regions[] = {{".", ","}, {",", "."}, {".", "1"}, {".", ""}, {".", ","}};
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [decimal, thousands] : regions) {
      COMMON::SetRegionalSettings(decimal, thousands);
      for (const float v : singles) {
        // The plain parse of the written text is the reference, so no expected numbers are listed
        // for the odd regions.
        const float read = ParseSingleValue(FileNumberText(v), true, false);
        const bool error = ParseErrorPending();
        // "40000" is beyond 16 bits and raises the flag, while "1" clears it. A read back that
        // forgot to set the flag itself would then leave the wrong state.
        ParseIntegerValue(error ? "1" : "40000");  // the flag set the other way first
        const float back = FileNumberReadBack(v);
        // Comparing bits tells -0.0 from 0.0, which compare as equal floats.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(read)) << v << " " << thousands;
        EXPECT_EQ(ParseErrorPending(), error) << v << " " << thousands;
      }
      for (const std::int16_t v : wholes) {
        const std::int16_t read = ParseIntegerValue(std::to_string(v), false);
        const bool error = ParseErrorPending();
        ParseIntegerValue(error ? "1" : "40000");
        EXPECT_EQ(FileNumberReadBack(v), read) << v << " " << thousands;
        EXPECT_EQ(ParseErrorPending(), error) << v << " " << thousands;
      }
    }
  }
}

// A remembered whole-number read is the read itself, flag included, whatever was read before it
// and under whichever regional characters; more texts than are remembered come round again.
TEST_F(RegionalNumbers, RememberedWholeNumbersReadAsParsed) {
  // Some of these change meaning with the region: "1.000" is 1 with a decimal point but 1000 with
  // a decimal comma, and "1,5" is 15 in the first and 1.5, rounded to 2, in the second.
  const char* const texts[] = {"10", " 14 ", "3", "111", "40000", "2.5", "1.000", "1,5",
                               "abc", "-0", "123456789012345", "1234567890123456", "7 pipes", "",
                               "0", "0099", "9999", "1a", "+7"};
  // With "0" as grouping the zeros vanish, so "10" reads as 1. A remembered result therefore holds
  // only for the characters it was read under.
  const std::pair<const char*, const char*> regions[] = {{".", ","}, {",", "."}, {".", "1"}, {".", "0"}, {".", ","}};
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [decimal, thousands] : regions) {
      COMMON::SetRegionalSettings(decimal, thousands);
      for (const char* text : texts) {
        const std::int16_t read = ParseIntegerValue(text, false);
        const bool error = ParseErrorPending();
        ParseIntegerValue(error ? "1" : "40000");
        EXPECT_EQ(RememberedIntegerValue(text), read) << text << " " << thousands;
        EXPECT_EQ(ParseErrorPending(), error) << text << " " << thousands;
      }
    }
  }
}

TEST_F(RegionalNumbers, DecimalExchangeIsUntouchedInThePointRegion) {
  PointRegion();
  EXPECT_EQ(ToRegionalDecimal(" 2.75 "), " 2.75 ");
  EXPECT_EQ(NormalizeDecimalPoint(" 2.75 "), " 2.75 ");
}

// Leading commas are skipped and the text is cut at the next one, so ",,5,6" yields "5" and a text
// of commas alone yields nothing.
TEST_F(RegionalNumbers, FirstFieldOnly) {
  PointRegion();
  EXPECT_EQ(CommonStrings::StripLeadingComma(",,5,6"), "5");
  EXPECT_EQ(CommonStrings::StripLeadingComma("12"), "12");
  EXPECT_EQ(CommonStrings::StripLeadingComma(",,,"), "");
  // For whole numbers the first-field flag is the second argument; for ParseDoubleValue it is the
  // third, after dotToRegional.
  EXPECT_EQ(ParseIntegerValue(",,5,6", true), 5);
  EXPECT_EQ(ParseLongValue(",,70000,6", true), 70000);
}

// A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A result outside the target
// type gives 0 with the flag set, and the next good parse clears it.
TEST_F(RegionalNumbers, WholeNumbersRoundHalfToEvenAndRefuseOverflow) {
  PointRegion();
  EXPECT_EQ(ParseIntegerValue("2.5"), 2);
  EXPECT_EQ(ParseIntegerValue("3.5"), 4);
  EXPECT_EQ(ParseIntegerValue("-32768"), -32768);
  EXPECT_FALSE(ParseErrorPending());
  EXPECT_EQ(ParseIntegerValue("40000"), 0);
  EXPECT_TRUE(ParseErrorPending());
  EXPECT_EQ(ParseIntegerValue("7"), 7);
  EXPECT_FALSE(ParseErrorPending());
  EXPECT_EQ(ParseLongValue("2.5"), 2);
  EXPECT_EQ(ParseLongValue("2147483647"), 2147483647);
  EXPECT_EQ(ParseLongValue("3e9"), 0);
  EXPECT_TRUE(ParseErrorPending());
  EXPECT_EQ(ParseIntegerValue("12 pipes"), 12);
}

// 1e39 is above the float limit of about 3.4e38 but fits a double, so the same text fails in one
// parser and succeeds in the other.
TEST_F(RegionalNumbers, OverflowOfASingleGivesZeroWithAPendingError) {
  PointRegion();
  EXPECT_EQ(ParseSingleValue("1e39"), 0.0f);
  EXPECT_TRUE(ParseErrorPending());
  EXPECT_DOUBLE_EQ(ParseDoubleValue("1e39"), 1e39);
  EXPECT_FALSE(ParseErrorPending());
  EXPECT_EQ(ParseDoubleValue("1e400"), 0.0);
  EXPECT_TRUE(ParseErrorPending());
  // Too small to be held is zero, not an error.
  EXPECT_EQ(ParseSingleValue("1e-60"), 0.0f);
  EXPECT_FALSE(ParseErrorPending());
}

TEST_F(RegionalNumbers, BadTextNeverFails) {
  PointRegion();
  // Malformed, overflowing and non-ASCII texts. The whole-number and boolean reads are called just
  // to show that they return.
  const char* bad[] = {"-",   "+",     ".",      "e5",    "1e",       "1e+",   "--5",
                       ",,,", "\x15",  "\r\n",   "1..2",  "0x1F",     "inf",   "nan",
                       "1,,", "(5)",   "5-",     "$12",   "1e99999",  "-1e99999",
                       "\xff\xfe", "99999999999999999999999999"};
  for (const char* text : bad) {
    float f = ParseSingleValue(text);
    double d = ParseDoubleValue(text, true, true);
    std::int16_t i = ParseIntegerValue(text);
    std::int32_t l = ParseLongValue(text, true);
    EXPECT_TRUE(std::isfinite(f) && std::isfinite(d)) << text;
    (void)i;
    (void)l;
    (void)ParseBooleanText(text);
  }
  EXPECT_EQ(ParseDoubleValue("1..2"), 1.0);
  // The C library's own conversion would accept "inf" and "nan"; here they count as text without a
  // number.
  EXPECT_EQ(ParseDoubleValue("inf"), 0.0);
  EXPECT_EQ(ParseDoubleValue("nan"), 0.0);
  EXPECT_EQ(ParseIntegerValue("99999999999999999999999999"), 0);
}

// Besides blank text and numeric zero, a piece of the word "False" in either case reads as false,
// as "fa", "ALS" and "E" show. "No" is not such a piece and reads as true.
TEST_F(RegionalNumbers, BooleanTexts) {
  PointRegion();
  const std::pair<const char*, bool> cases[] = {
      {"0", false},  {"-1", true},  {"2", true},  {"False", false}, {"fa", false},
      {"ALS", false}, {"E", false}, {"No", true},  {"TRUE", true},   {"X", true},
      {"", false},   {"  ", false}, {"0.0", false}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseBooleanText(text), expected) << text;
  EXPECT_EQ(BoolToText(true), "-1");
  EXPECT_EQ(BoolToText(false), "0");
}

// The second argument chooses between rounding, with ties to even, and cutting off the fraction
// towards zero.
TEST_F(RegionalNumbers, RoundToLongAndClampToInteger) {
  EXPECT_EQ(RoundToLong(2.7, false), 2);
  EXPECT_EQ(RoundToLong(2.7, true), 3);
  EXPECT_EQ(RoundToLong(-2.7, false), -2);
  // Cutting off still allows for a value a hair below a whole number: 2.9999995 gives 3, not 2.
  EXPECT_EQ(RoundToLong(2.9999995, false), 3);
  EXPECT_EQ(RoundToLong(2.5, true), 2);
  EXPECT_EQ(RoundToLong(3.5, true), 4);
  EXPECT_EQ(RoundToLong(5e9, true), 2147483647);
  // The lower limit is not the mirror of the type's minimum: it stops two above it, as
  // ClampToInteger does with -32766.
  EXPECT_EQ(RoundToLong(-5e9, true), -2147483646);
  EXPECT_EQ(RoundToLong(0.0, false), 0);
  EXPECT_EQ(RoundToLong(std::numeric_limits<double>::quiet_NaN(), true), 0);
  EXPECT_EQ(ClampToInteger(40000), 32767);
  EXPECT_EQ(ClampToInteger(-40000), -32766);
  EXPECT_EQ(ClampToInteger(2.5), 2);
  EXPECT_EQ(ClampToInteger(-7.6), -8);
}

// A whole part and a fraction add up, joined by a blank or a hyphen, while a leading hyphen is a
// sign. A zero denominator drops the fraction, so "2 1/0" is 2.
TEST_F(RegionalNumbers, MixedNumbersAndUnitMarks) {
  PointRegion();
  const std::pair<const char*, float> cases[] = {
      {"1-1/2", 1.5f}, {"1 1/2", 1.5f}, {"3/4", 0.75f}, {"-5", -5.0f},
      {"5", 5.0f},     {"5 6", 6.0f},   {"2 1/0", 2.0f}, {"", 0.0f}};
  for (const auto& [text, expected] : cases) {
    EXPECT_FLOAT_EQ(CommonStrings::ParseMixedNumber(text), expected) << text;
  }
  // 5 FT 6 IN read as feet.
  std::string text = "5 FT 6 IN";
  float total = 0;
  bool finished = true;
  // Adds 5 times 1 to the total and cuts the text through the marker. Finished turns false because
  // "6 IN" is still to be read.
  CommonStrings::TakeNumberBeforeMarker(text, "FT", total, 1.0f, finished);
  EXPECT_FALSE(finished);
  EXPECT_EQ(text, "6 IN");
  // Adds 6 times 1/12, which brings the total to 5.5, and uses up the text.
  CommonStrings::TakeNumberBeforeMarker(text, "IN", total, 1.0f / 12.0f, finished);
  EXPECT_TRUE(finished);
  EXPECT_FLOAT_EQ(total, 5.5f);
  // A marker at the first character or missing changes nothing.
  text = "FT 5";
  CommonStrings::TakeNumberBeforeMarker(text, "FT", total, 1.0f, finished);
  EXPECT_EQ(text, "FT 5");
  EXPECT_FLOAT_EQ(total, 5.5f);
}

// The regional characters come from the environment's numeric locale without touching the
// process-wide C locale.
TEST_F(RegionalNumbers, ReadsTheMachineLocale) {
  const char* saved = std::getenv("LC_ALL");
  // Copied at once, because setenv may invalidate the pointer that getenv returned.
  std::string keep = saved ? saved : "";
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(GetRegionalDecimalChar(), ".");
  // The C locale has no grouping character of its own, so the comma is a fallback.
  EXPECT_EQ(GetRegionalThousandsChar(), ",");

  // Opened just to learn whether the German locale is installed; where it is not, that part is
  // skipped.
  locale_t german = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
  if (german != static_cast<locale_t>(nullptr)) {
    freelocale(german);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(GetRegionalDecimalChar(), ",");
    EXPECT_EQ(GetRegionalThousandsChar(), ".");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");  // the C locale is untouched
  }
  // The checks above are EXPECT, which do not leave the test, so the environment is restored even
  // after a failure.
  if (saved) {
    setenv("LC_ALL", keep.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  COMMON::SetRegionalSettings();
  EXPECT_EQ(GLOBAL::DecimalChar.size(), 1u);
  EXPECT_EQ(GLOBAL::ThousandsChar.size(), 1u);
}

}  // namespace
