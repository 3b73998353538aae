/*
 * Checks the small numeric, array and geometry helpers against values worked out by hand, with
 * stress on what they return when a plain formula would divide by zero, overflow or read outside
 * an array. Many helpers hand back a second result through reference arguments, so the tests
 * preset these or reuse them between calls. Arrays here are used from slot 1, with slot 0 as
 * filler. The rectangle test fills the global pipe list itself and empties it at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/COMMON_Model.h"
#include "model/pipes/CPipe.h"

using namespace CommonNumbers;

namespace {

TEST(NumericHelpers, ScalarsAndComparisons) {
  // Arguments are x, then both x values, then both y values. With equal x values there is no slope
  // to compute, and the first y is returned.
  EXPECT_FLOAT_EQ(LinearInterpolate(5, 2, 2, 7, 9), 7);
  EXPECT_FLOAT_EQ(LinearInterpolate(3, 1, 2, 10, 20), 30);  // extrapolates
  EXPECT_FLOAT_EQ(LinearInterpolate(1.5f, 1, 2, 10, 20), 15);
  // f11 = 1 at (0,0), f12 = 3 at (0,2), f21 = 5 at (4,0), f22 = 7 at (4,2): at (1,1) it is 3.
  EXPECT_FLOAT_EQ(BilinearInterpolate(1, 1, 0, 4, 0, 2, 1, 3, 5, 7), 3);
  // The last argument is the smallest ratio that still counts as close: 99.9995 / 100 is 0.999995
  // and passes 0.99999, while 99.99 / 100 is 0.9999 and does not. Zero is close only to zero, and
  // opposite signs are not close.
  EXPECT_TRUE(AreValuesClose(0, 0, 0.99));
  EXPECT_FALSE(AreValuesClose(1, -1, 0.5));
  EXPECT_TRUE(AreValuesClose(100, 99.9995, 0.99999));
  EXPECT_FALSE(AreValuesClose(100, 99.99, 0.99999));
  EXPECT_FALSE(AreValuesClose(0, 1e-9, 0.5));
  EXPECT_EQ(LargerValue(3, 5), 5);
  EXPECT_EQ(SmallerValue(3, 5), 3);
  EXPECT_DOUBLE_EQ(RealMod(7.5, 2), 1.5);
  EXPECT_DOUBLE_EQ(RealMod(6, 2), 0);
  // The result takes the sign of the divisor, so -1 by 4 gives 3 where fmod would give -1. A zero
  // divisor gives 0.
  EXPECT_DOUBLE_EQ(RealMod(-1, 4), 3);
  EXPECT_DOUBLE_EQ(RealMod(1, 0), 0);
  EXPECT_DOUBLE_EQ(SafeSqrt(-4), 0);
  EXPECT_DOUBLE_EQ(SafeSqrt(6.25), 2.5);
  EXPECT_NEAR(Log10(1000.0f), 3.0f, 1e-5f);
  // Zero has no logarithm; the helper answers 0, the same as for an input of 1.
  EXPECT_EQ(Log10(0.0f), 0.0f);
  EXPECT_TRUE(IsEven(-4));
  EXPECT_FALSE(IsEven(7));
  std::int16_t counter = 32767;
  // The counter stops at the top of the 16-bit range instead of wrapping to a negative number.
  Increment(counter);
  EXPECT_EQ(counter, 32767);
  Decrement(counter);
  EXPECT_EQ(counter, 32766);
}

TEST(NumericHelpers, Lines) {
  // Preset to 9 so that values the helper writes can be told from untouched ones.
  float slope = 9;
  float intercept = 9;
  EXPECT_TRUE(GetLineSlopeIntercept(1, 3, 3, 7, slope, intercept));
  EXPECT_FLOAT_EQ(slope, 2);
  EXPECT_FLOAT_EQ(intercept, 1);
  // A vertical line has no slope: the result is false and the slope is set to 0, not left at 2.
  EXPECT_FALSE(GetLineSlopeIntercept(2, 3, 2, 7, slope, intercept));
  EXPECT_EQ(slope, 0);
  // Each line below is passed as its two x values followed by its two y values.
  float x = 0;
  float y = 0;
  // y = x and y = -x + 4 meet at (2, 2).
  EXPECT_TRUE(IntersectTwoLines(0, 4, 0, 4, 0, 4, 4, 0, x, y));
  EXPECT_FLOAT_EQ(x, 2);
  EXPECT_FLOAT_EQ(y, 2);
  EXPECT_FALSE(IntersectTwoLines(0, 1, 0, 1, 0, 1, 1, 2, x, y));  // parallel
}

TEST(NumericHelpers, RoundValues) {
  // A second argument of 1 rounds up, 0 rounds to nearest: 1234 to two digits gives 1300 or 1200.
  // The tie 1250 goes up in both modes.
  EXPECT_DOUBLE_EQ(RoundToSignificantDigits(1234, 1, 2), 1300);
  EXPECT_DOUBLE_EQ(RoundToSignificantDigits(1234, 0, 2), 1200);
  EXPECT_DOUBLE_EQ(RoundToSignificantDigits(1250, 1, 2), 1300);
  EXPECT_DOUBLE_EQ(RoundToSignificantDigits(1250, 0, 2), 1300);
  EXPECT_DOUBLE_EQ(RoundToSignificantDigits(-5, 0, 2), -5);
  EXPECT_EQ(NiceTwoDigitValue(9, 0), 9);
  EXPECT_EQ(NiceTwoDigitValue(99, 0), 100);
  EXPECT_EQ(NiceTwoDigitValue(21, 30), 30);
  EXPECT_EQ(NiceTwoDigitValue(12, 0), 14);
  EXPECT_EQ(NiceTwoDigitValue(80, 0), 100);
  // A round value can still move: 1200 goes to 1400. The steps also depend on size and not only on
  // the leading digits, as 95 stays while 950 becomes 1000 and 0.95 becomes 1. Negative values
  // mirror positive ones, so -1234 moves away from zero.
  const std::pair<float, float> nice[] = {{1234, 1400}, {1200, 1400}, {950, 1000}, {0.123f, 0.14f},
                                          {2.5f, 3},    {95, 95},     {-1234, -1400}, {8.5f, 10},
                                          {0.95f, 1},   {5, 5},       {0, 0},       {1.2e-7f, 1.4e-7f}};
  for (const auto& [value, expected] : nice) EXPECT_FLOAT_EQ(RoundUpToNiceValue(value), expected) << value;
}

TEST(NumericHelpers, BitFlagsAndEditChanges) {
  // Bits count from 1, the lowest first. 5 is binary 101, so bits 1 and 3 are set and bit 2 is
  // not. Bit 0 doesn't exist and reads as 0.
  EXPECT_EQ(GetBitFlag(3, 5), 1);
  EXPECT_EQ(GetBitFlag(2, 5), 0);
  EXPECT_EQ(GetBitFlag(0, 5), 0);
  // A negative word reads as its two's-complement bits.
  EXPECT_EQ(GetBitFlag(1, -2), 0);
  EXPECT_EQ(GetBitFlag(2, -2), 1);
  EXPECT_EQ(GetBitFlag(15, -1), 1);
  std::int16_t flags = 5;
  // Arguments are the new value, the bit and the word. Setting bit 2 turns 5 into 7, then clearing
  // bit 1 gives 6.
  SetBitFlag(1, 2, flags);
  EXPECT_EQ(flags, 7);
  SetBitFlag(0, 1, flags);
  EXPECT_EQ(flags, 6);
  int error = -1;
  float target = 50;
  // Code 3 raises by a percentage: 50 plus 10 percent is 55. The next call is refused with an
  // error code and must leave the target at 55.
  ApplyGlobalEditChangeSingle(3, 10, target, error);
  EXPECT_FLOAT_EQ(target, 55);
  EXPECT_EQ(error, 0);
  ApplyGlobalEditChangeSingle(4, 10, target, error);
  EXPECT_FLOAT_EQ(target, 55);
  EXPECT_EQ(error, 5);
  std::int16_t whole = 30000;
  ApplyGlobalEditChange(12, 5000, whole, error);  // would overflow: refused
  EXPECT_EQ(whole, 30000);
  EXPECT_NE(error, 0);
  ApplyGlobalEditChange(12, 5, whole, error);
  // Code 12 adds, and the earlier 5000 would have made 35000, above 32767. This call also resets
  // the error to 0.
  EXPECT_EQ(whole, 30005);
  EXPECT_EQ(error, 0);
  std::string text = " a-b-c ";
  // Code 23 removes every occurrence of the text, and the outer spaces are gone from the result
  // too. Code 22 appends.
  ApplyGlobalEditChangeText(23, "-", text, error);
  EXPECT_EQ(text, "abc");
  ApplyGlobalEditChangeText(22, "d", text, error);
  EXPECT_EQ(text, "abcd");
}

TEST(NumericHelpers, Arrays) {
  std::vector<double> values = {0, 4, 2, 2, 9};
  int index = 0;
  // Mode 0 looks for the smallest value. The 0 in slot 0 is not considered, and of the two equal
  // values the first one's index is returned.
  EXPECT_EQ(ArrayExtremum(4, values, 0, index), 2);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(ArrayExtremum(4, values, 1, index), 9);
  EXPECT_EQ(index, 4);
  // An unknown mode returns the first value, and a count of 0 gives 0 with index 0.
  EXPECT_EQ(ArrayExtremum(4, values, 7, index), 4);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(ArrayExtremum(0, values, 1, index), 0);
  EXPECT_EQ(index, 0);
  std::vector<std::int32_t> longs = {0, 10, 20, 30};
  EXPECT_EQ(FindLongInArray(longs, 3, 20), 2);
  // A count of 1 ends the search before slot 2, where 20 is stored.
  EXPECT_EQ(FindLongInArray(longs, 1, 20), -1);
  // An upper bound of -1 means up to the end of the array. Stopping at slot 1 misses the 3.
  EXPECT_TRUE(AnyNonZeroInRange(std::vector<float>{0, 0, 3}, 1, -1));
  EXPECT_FALSE(AnyNonZeroInRange(std::vector<float>{0, 0, 3}, 1, 1));
  EXPECT_TRUE(COMMON::AllIntegersEqual(2, {0, 2, 2}, 2));
  // The last argument is the count. With a count of 0 there is nothing to differ, so the answer is
  // true.
  EXPECT_TRUE(COMMON::AllIntegersEqual(2, {0}, 0));
  EXPECT_FALSE(COMMON::AllIntegersEqual(2, {0, 2, 3}, 2));
  // Compares the columns within each row, not the rows with each other. 1.0 and 1.000001 are near
  // enough to count as alike; 5.0 and 5.1 are not.
  std::vector<std::vector<double>> table = {{}, {0, 1.0, 1.000001}, {0, 5.0, 5.0}};
  EXPECT_TRUE(COMMON::AreArrayColumnsAlike(table, 2, 2));
  table[2][2] = 5.1;
  EXPECT_FALSE(COMMON::AreArrayColumnsAlike(table, 2, 2));
  std::vector<double> copy(5, 0.0);
  COMMON::CopyDoubleArray(values, copy, 3);
  // The 9 in slot 4 lies beyond the count of 3, so the target keeps its 0 there.
  EXPECT_EQ(copy, (std::vector<double>{0, 4, 2, 2, 0}));
}

TEST(NumericHelpers, PlaneGeometry) {
  // The point lies on the edge x = 0, and the last argument decides whether edges belong to the
  // rectangle.
  EXPECT_TRUE(IsPointInRect(0, 5, 0, 10, 0, 10, true));
  EXPECT_FALSE(IsPointInRect(0, 5, 0, 10, 0, 10, false));
  // Segment (0,0)-(10,0), tolerance 2: within 1 of the line and strictly between the ends.
  EXPECT_TRUE(COMMON::IsPointNearLine(5, 0.9f, 0, 0, 10, 0, 2));
  EXPECT_FALSE(COMMON::IsPointNearLine(5, 1.1f, 0, 0, 10, 0, 2));
  EXPECT_FALSE(COMMON::IsPointNearLine(10.5f, 0, 0, 0, 10, 0, 2));
  // Diagonal (0,0)-(10,10): the point (5,6) lies 0.707 from it.
  EXPECT_TRUE(COMMON::IsPointNearLine(5, 6, 0, 0, 10, 10, 2));
  // This point is 2 / sqrt(2), about 1.41, from the line and so outside half the tolerance.
  EXPECT_FALSE(COMMON::IsPointNearLine(5, 7, 0, 0, 10, 10, 2));
  // Vertical segment: ends included.
  EXPECT_TRUE(COMMON::IsPointNearLine(0.5f, 10, 0, 0, 0, 10, 2));
  EXPECT_FALSE(COMMON::IsPointNearLine(1.5f, 5, 0, 0, 0, 10, 2));
  // Both ends coincide, so there is no line: even the point itself is not near it.
  EXPECT_FALSE(COMMON::IsPointNearLine(3, 3, 3, 3, 3, 3, 2));
}

TEST(NumericHelpers, PipeCrossingASelectionRectangle) {
  GLOBAL::PipeList.clear();
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  auto pipe = std::make_unique<CPipe>();
  // An L-shaped pipe: (0,0) -> (10,0) -> (10,10).
  pipe->SetNumVerticies(3);
  // Only coordinates other than 0 are set. The first vertex and the y of the second rely on a new
  // pipe starting at 0.
  pipe->SetXwksp(2, 10);
  pipe->SetXwksp(3, 10);
  pipe->SetYwksp(3, 10);
  GLOBAL::PipeList.push_back(std::move(pipe));
  int segment = 0;
  int endCode = 0;
  // Wholly inside: segment 1 with its start vertex inside.
  EXPECT_TRUE(PipeIntersectsRect(20, -5, -5, 20, 1, false, segment, endCode));
  // The x edges were passed as 20 and -5, in falling order, so a rectangle may be given either way
  // round.
  EXPECT_EQ(segment, 1);
  EXPECT_EQ(endCode, -1);
  // A rectangle across the middle of the first leg only.
  EXPECT_TRUE(PipeIntersectsRect(4, 6, -1, 1, 1, false, segment, endCode));
  EXPECT_EQ(segment, 1);
  // Code 0 says neither end of the segment lies inside; -1 stands for its start and 1 for its end.
  EXPECT_EQ(endCode, 0);
  // Around the bend: the first leg's end vertex lies inside.
  EXPECT_TRUE(PipeIntersectsRect(9, 11, -1, 1, 1, false, segment, endCode));
  EXPECT_EQ(segment, 1);
  EXPECT_EQ(endCode, 1);
  // Only the first end inside: with skipEnds it belongs to the junction.
  EXPECT_TRUE(PipeIntersectsRect(-1, 1, -1, 1, 1, false, segment, endCode));
  EXPECT_FALSE(PipeIntersectsRect(-1, 1, -1, 1, 1, true, segment, endCode));
  EXPECT_EQ(segment, 1);
  // Second leg crossed in the middle.
  EXPECT_TRUE(PipeIntersectsRect(8, 12, 4, 6, 1, true, segment, endCode));
  EXPECT_EQ(segment, 2);
  // Clear of the pipe, hidden pipe, unknown index.
  EXPECT_FALSE(PipeIntersectsRect(2, 8, 2, 8, 1, false, segment, endCode));
  GLOBAL::PipeList[1]->ShowOnWorkspace = 0;
  // This rectangle enclosed the whole pipe above, so only the hidden state can make it miss now.
  // The next call shows that an index past the list is turned down too.
  EXPECT_FALSE(PipeIntersectsRect(20, -5, -5, 20, 1, false, segment, endCode));
  EXPECT_FALSE(PipeIntersectsRect(20, -5, -5, 20, 7, false, segment, endCode));
  // A diagonal pipe whose line crosses the rectangle with both ends outside.
  auto diagonal = std::make_unique<CPipe>();
  diagonal->SetNumVerticies(2);
  diagonal->SetXwksp(2, 10);
  diagonal->SetYwksp(2, 10);
  // Becomes index 2, the number used by the calls below.
  GLOBAL::PipeList.push_back(std::move(diagonal));
  EXPECT_TRUE(PipeIntersectsRect(4, 6, 3, 7, 2, true, segment, endCode));
  EXPECT_EQ(endCode, 0);
  // The rectangle overlaps the box around the pipe, yet between x = 6 and 9 the line runs at y = 6
  // to 9, above the top value of 3. Comparing bounding boxes alone would report a hit here.
  EXPECT_FALSE(PipeIntersectsRect(6, 9, 0, 3, 2, false, segment, endCode));
  // The list is global, so it is emptied for the tests that follow.
  GLOBAL::PipeList.clear();
}

}  // namespace
