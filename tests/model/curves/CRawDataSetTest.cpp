// X-Y data sets: interpolation and their record fields.
#include <gtest/gtest.h>

#include <string>

#include "common/COMMON.h"
#include "model/curves/CRawDataSet.h"

namespace {

// Checks an X-Y set with several Y columns, first as a lookup table and then as a comma-separated
// record. Lookups take an X, a column counted from 1 and flags for extending past the ends or
// taking the next point's value. The record is written by BuildDataSetData and read back by
// ParseDataSetData, which moves a position along the line.
TEST(CRawDataSet, InterpolationPassesOverMissingValuesAndExtendsTheEnds) {
  CRawDataSet set;
  set.ResetNumYGroups(2);
  const float missing = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialMissing));
  // Points out of order; the second column misses its value at X = 20.
  set.AddDataPoint(30.0f, {6.0f, 9.0f});
  set.AddDataPoint(10.0f, {2.0f, 1.0f});
  set.AddDataPoint(20.0f, {4.0f, missing});
  // Column 1 at X = 40 extends the line through 20 and 30 to 8, or holds the end value 6 without
  // extrapolation. With next set, X = 12 gives 4, the value at X = 20.
  const struct { float x; int column; bool extrapolate; bool next; float expected; } cases[] = {
      {15.0f, 1, true, false, 3.0f},   {25.0f, 2, true, false, 7.0f},  // 1 + 0.75 x 8
      {40.0f, 1, true, false, 8.0f},   {0.0f, 1, true, false, 0.0f},   {40.0f, 1, false, false, 6.0f},
      {0.0f, 2, false, false, 1.0f},   {20.0f, 1, true, false, 4.0f},  {12.0f, 1, true, true, 4.0f},
      {30.0f, 2, true, false, 9.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(set.GetInterpolatedValue(c.x, static_cast<std::int16_t>(c.column), c.extrapolate, c.next),
                    c.expected)
        << c.x << " column " << c.column;
  // Depends on the last row of the table being the lookup at 30.
  EXPECT_EQ(set.LastXUsed(), 30.0f);
  EXPECT_TRUE(COMMON::IsSpecialValue(set.GetInterpolatedValue(5.0f, 3, true)));

  CRawDataSet one;
  one.ResetNumYGroups(1);
  one.AddDataPoint(5.0f, {7.0f});
  // One point gives no slope, so its value is returned even with extrapolation on.
  EXPECT_EQ(one.GetInterpolatedValue(100.0f, 1, true), 7.0f);
  one.ClearAllXYData();
  EXPECT_TRUE(COMMON::IsSpecialValue(one.GetInterpolatedValue(100.0f, 1, true)));
}

TEST(CRawDataSet, RecordFields) {
  CRawDataSet set;
  set.ResetNumYGroups(2);
  set.SetXUnits("deg. F");
  set.SetYUnits(1, "lbm/ft3");
  set.SetYUnits(2, "centipoise");
  set.AddDataPoint(32.0f, {62.4f, 1.79f});
  set.AddDataPoint(212.0f, {59.83f, 0.28f});
  set.RefKey = "K7";
  EXPECT_EQ(set.BuildDataSetData(true), "K7,2,2,deg. F,lbm/ft3,centipoise,32,62.4,1.79,212,59.83,0.28");
  EXPECT_EQ(set.BuildDataSetData(false), "2,2,deg. F,lbm/ft3,centipoise,32,62.4,1.79,212,59.83,0.28");

  const std::string line = "x," + set.BuildDataSetData(true) + ",rest";
  CRawDataSet back;
  // Positions count from 1: "x," fills the first two, so the record starts at 3.
  std::int32_t position = 3;
  ASSERT_TRUE(back.ParseDataSetData(line, position, true));
  EXPECT_EQ(back.BuildDataSetData(true), set.BuildDataSetData(true));
  EXPECT_EQ(line.substr(static_cast<std::size_t>(position - 1)), "rest");
  // A set with its own key keeps it.
  back.RefKey = "Mine";
  // The successful parse moved the position past the record, so it is set back to read the same
  // record again.
  position = 3;
  ASSERT_TRUE(back.ParseDataSetData(line, position, true));
  EXPECT_EQ(back.RefKey, "Mine");
  // A damaged set changes nothing and leaves the position.
  position = 1;
  // The counts 2 and 3 call for more numbers than the three that follow the units.
  EXPECT_FALSE(back.ParseDataSetData("2,3,deg. F,a,b,1,2,3", position, false));
  EXPECT_EQ(position, 1);
  EXPECT_EQ(back.NumDataPoints(), 2);
}

}  // namespace
