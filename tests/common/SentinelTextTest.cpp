/*
 * These tests pin down how special result values, large negative numbers that stand for a status
 * instead of a quantity, behave outside the calculations. The first test turns each kind into its
 * display text, both as a double and after narrowing to float. The second sends kinds 1 to 6
 * through writing, parsing, rounding and display, and then checks that comparisons and range
 * searches ignore them. Both get their values from GetSpecialValue, so the kind number links a
 * sentinel to its text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"

namespace {

using COMMON::GetSpecialValue;

TEST(SpecialValueText, TextOfEachKindAlsoAfterStorageInASingle) {
  const std::pair<int, const char*> kinds[] = {{COMMON::kSpecialSeeGeneral, "See General"},
                                               {COMMON::kSpecialSeeMultLosses, "See Mult. Losses"},
                                               {COMMON::kSpecialNotApplicable, "N/A"},
                                               {COMMON::kSpecialNoSolution, "No Solution"},
                                               {COMMON::kSpecialSeeOptimization, "See Optimization"}};
  for (const auto& [kind, text] : kinds) {
    double sentinel = GetSpecialValue(kind);
    EXPECT_EQ(COMMON::SpecialValueText(sentinel), text);
    // Narrowing to float rounds the sentinel, so the lookup has to accept a value near it; an
    // exact comparison with the double would find no text.
    float stored = static_cast<float>(sentinel);
    EXPECT_EQ(COMMON::SpecialValueText(stored), text);
  }
  // This is lower than the sentinels of all the kinds, so being hugely negative is not enough to
  // get a text.
  EXPECT_EQ(COMMON::SpecialValueText(-2e30), "");
  // The missing-value and not-stored kinds, and ordinary values, have no text.
  EXPECT_EQ(COMMON::SpecialValueText(GetSpecialValue(COMMON::kSpecialNotStored)), "");
  EXPECT_EQ(COMMON::SpecialValueText(GetSpecialValue(COMMON::kSpecialMissing)), "");
  EXPECT_EQ(COMMON::SpecialValueText(12.5), "");
  EXPECT_EQ(COMMON::GetNotApplicableText(), "N/A");
  // A kind outside the known range gives 0, both as a sentinel and, with the second argument true,
  // as a threshold.
  EXPECT_EQ(GetSpecialValue(7), 0.0);
  EXPECT_EQ(GetSpecialValue(7, true), 0.0);
}

// Special result values pass the parsers, displays, sums and round-value routines unchanged.
TEST(SpecialValueText, SentinelsPassThroughNumberRoutines) {
  // Writing and parsing depend on the regional separators, so they are fixed before any number
  // becomes text.
  COMMON::SetRegionalSettings(".", ",");
  for (int kind = 1; kind <= 6; ++kind) {
    float sentinel = static_cast<float>(GetSpecialValue(kind));
    // Written to a file and read back.
    std::string written = CommonNumbers::NormalizeDecimalPoint(CommonNumbers::NumberToText(sentinel));
    EXPECT_EQ(CommonNumbers::ParseSingleValue(written, true), sentinel) << written;
    EXPECT_EQ(CommonNumbers::RoundUpToNiceValue(sentinel), sentinel);
    EXPECT_EQ(CommonNumbers::RoundToSignificantDigits(sentinel, 1, 2), sentinel);
    // Scaled display shows the text, never a scaled number.
    EXPECT_EQ(CommonStrings::FormatNumberByOption(sentinel, 3, 2, ""), COMMON::SpecialValueText(sentinel));
    EXPECT_EQ(CommonStrings::FormatNumberForDisplay(sentinel, true), COMMON::SpecialValueText(sentinel));
  }
  double missing = GetSpecialValue(COMMON::kSpecialMissing);
  // A plain minimum would return the hugely negative sentinel; the real value has to win,
  // whichever argument holds it.
  EXPECT_EQ(CommonNumbers::SmallerValue(missing, 5), 5);
  EXPECT_EQ(CommonNumbers::SmallerValue(-1e30, 5), 5);
  EXPECT_EQ(CommonNumbers::SmallerValue(3, missing), 3);
  double largest = 0;
  double smallest = 0;
  // Slot 0 is unused and the count 5 is the last index. The range is taken over magnitudes: -4
  // gives the largest, 4, while the zero at index 4 does not become the smallest, which stays 0.5.
  std::vector<double> values = {0, -4, GetSpecialValue(3), 0.5, 0, GetSpecialValue(1)};
  CommonNumbers::GetArrayRangeIgnoringSpecial(values, 5, largest, smallest);
  EXPECT_EQ(largest, 4);
  EXPECT_EQ(smallest, 0.5);
  // With nothing usable in the array the outputs do not keep the 4 and 0.5 from the previous call;
  // they come back as 0 and 1e30.
  std::vector<double> onlySpecial = {0, GetSpecialValue(4)};
  CommonNumbers::GetArrayRangeIgnoringSpecial(onlySpecial, 1, largest, smallest);
  EXPECT_EQ(largest, 0);
  EXPECT_EQ(smallest, 1e30);
}

}  // namespace
