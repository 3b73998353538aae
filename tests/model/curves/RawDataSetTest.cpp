/*
 * Checks a table of points, one X with one or more Y groups, through the public calls of
 * CRawDataSet. The fixture first fixes the separators and the unit families, then each test builds
 * its own sets, many of them through Fill, and compares lookups, integrals, text and records with
 * values worked out by hand. Points and groups count from 1, and a Y without a value holds the
 * empty mark. The solver lookups read converted arrays, so SetupArraysInSolverUnits has to run
 * after the points are added and before such a lookup. The grid test at the end passes the same
 * kind of table through a form's grid and back.
 */
#include "model/curves/CRawDataSet.h"

#include "common/COMMON.h"
#include "common/units/Units.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// The mark stands for "no value" in a Y cell and is also the answer of a lookup that finds
// nothing. It is stored and returned unchanged, so the tests compare it exactly; in a record line
// it is written as -9E+29.
const float kEmpty = CRawDataSet::EmptyMark();

class RawDataSetTest : public ::testing::Test {
 protected:
  // The expected texts use a point for decimals and commas between fields, so the separators are
  // set here and not left to the machine's own settings.
  void SetUp() override {
    COMMON::SetRegionalSettings(".", ",");
    Units::InitUnitFamilies();
  }
  // One group of points (x, y) appended in order.
  static void Fill(CRawDataSet& set, std::initializer_list<std::pair<float, float>> points) {
    // Place 0 appends without sorting. The points must therefore be listed in the X order the test
    // wants, and two equal X values stay two points, which is how a vertical step is made.
    for (const auto& p : points) set.AddXYData(p.first, p.second, 1, 0);
  }
};

TEST_F(RawDataSetTest, NewSetIsEmptyWithOneGroup) {
  CRawDataSet set;
  EXPECT_EQ(set.RefKey, "None");
  EXPECT_EQ(set.RefObjType, 0);
  EXPECT_EQ(set.NumYGroups(), 1);
  EXPECT_EQ(set.NumDataPoints(), 0);
  // With no points there is nothing to extend a line from, so even with extrapolation allowed the
  // answer is the empty mark and not 0.
  EXPECT_EQ(set.GetInterpolatedValue(1.0f, 1, true), kEmpty);
  EXPECT_EQ(set.GetIntegratedValue(0.0f, 1.0f, 1), kEmpty);
  // Reads outside the table give 0 or empty text; writes are ignored.
  EXPECT_EQ(set.XValue(1), 0.0f);
  EXPECT_EQ(set.YUnits(2), "");
  set.SetYUnits(2, "feet");
  EXPECT_EQ(set.YUnits(2), "");
}

// The last argument of AddXYData picks the place: 0 appends, -1 writes the last point, -2 inserts
// by X, -3 first looks for a close X, and k > 0 writes point k. The result is the index of the
// point written, or 0 when there is no such point. By the end of the inserts the X values are 0.5,
// 1, 1, 2, 3.
TEST_F(RawDataSetTest, PlacementsOfAddXYData) {
  CRawDataSet set;
  set.ResetNumYGroups(2);
  EXPECT_EQ(set.AddXYData(1.0f, 10.0f, 1, 0), 1);
  EXPECT_EQ(set.AddXYData(3.0f, 30.0f, 1, 0), 2);
  // Sorted insert after an equal X.
  EXPECT_EQ(set.AddXYData(1.0f, 11.0f, 1, -2), 2);
  EXPECT_EQ(set.YValue(1, 1), 10.0f);
  EXPECT_EQ(set.YValue(2, 1), 11.0f);
  EXPECT_EQ(set.YValue(2, 2), kEmpty);  // a new point starts empty in every group
  // Sorted insert before the first point.
  EXPECT_EQ(set.AddXYData(0.5f, 5.0f, 1, -2), 1);
  // Reuse of a close X (ratio 0.99999) puts the value into the existing point.
  EXPECT_EQ(set.AddXYData(3.00001f, 7.0f, 2, -3), 4);
  // Still four points: 3 / 3.00001 is about 0.999997, above the ratio, so 7 joined the point that
  // already holds 30 in group 1.
  EXPECT_EQ(set.NumDataPoints(), 4);
  EXPECT_EQ(set.YValue(4, 1), 30.0f);
  EXPECT_EQ(set.YValue(4, 2), 7.0f);
  // Not close: a new point after the first smaller X.
  EXPECT_EQ(set.AddXYData(2.0f, 20.0f, 1, -3), 4);
  // -1 writes the last point, k > 0 an existing point.
  EXPECT_EQ(set.AddXYData(9.0f, 1.0f, 2, -1), 5);
  // Writing the last point replaces its X too, here 3 by 9, and not just the Y of the given group.
  EXPECT_EQ(set.XValue(5), 9.0f);
  EXPECT_EQ(set.AddXYData(4.0f, 2.0f, 2, 9), 0);
  EXPECT_TRUE(set.RemoveRow(1));
  EXPECT_FALSE(set.RemoveRow(9));
  // The later points move up by one after a removal, so an index kept from before it now names
  // another point. The refused row 9 changes nothing.
  EXPECT_EQ(set.XValue(1), 1.0f);
  EXPECT_EQ(set.NumDataPoints(), 4);
}

TEST_F(RawDataSetTest, InterpolationWithVerticalStepAndEmptyValues) {
  CRawDataSet step;
  // X = 2 occurs twice. A lookup exactly there gives the mean of both Y values, (20 + 30) / 2 =
  // 25, while 1.5 uses the 10 to 20 side and 2.5 the 30 to 40 side.
  Fill(step, {{1, 10}, {2, 20}, {2, 30}, {3, 40}});
  struct Case { float x; float y; };
  for (Case c : {Case{2.0f, 25.0f}, Case{1.5f, 15.0f}, Case{2.5f, 35.0f}, Case{1.0f, 10.0f}}) {
    EXPECT_FLOAT_EQ(step.GetInterpolatedValue(c.x, 1, false), c.y) << c.x;
    // ActualXValueUsed is a result left in the set by the last lookup, so it has to be read before
    // the next one. Without forcing to a point it equals the X asked for.
    EXPECT_EQ(step.ActualXValueUsed, c.x);
  }
  CRawDataSet gap;
  Fill(gap, {{1, 10}, {2, kEmpty}, {3, 30}});
  // The empty middle point is passed over and the line runs from (1,10) to (3,30): 10 + 20 x 1/2 =
  // 20. Taking the mark as a number would give a huge negative value.
  EXPECT_FLOAT_EQ(gap.GetInterpolatedValue(2.0f, 1, false), 20.0f);
  // A single point answers with its Y everywhere.
  CRawDataSet one;
  Fill(one, {{4, 7}});
  EXPECT_EQ(one.GetInterpolatedValue(100.0f, 1, true), 7.0f);
  EXPECT_EQ(one.GetInterpolatedValue(1.0f, 2, true), kEmpty);  // missing group
}

TEST_F(RawDataSetTest, EndsOfTableWithAndWithoutExtrapolation) {
  CRawDataSet set;
  Fill(set, {{1, 10}, {2, 20}, {4, 30}});
  // Without extrapolation the Y of the nearest end is held, 10 on the left and 30 on the right.
  EXPECT_FLOAT_EQ(set.GetInterpolatedValue(0.0f, 1, false), 10.0f);
  EXPECT_FLOAT_EQ(set.GetInterpolatedValue(6.0f, 1, false), 30.0f);
  EXPECT_FLOAT_EQ(set.GetInterpolatedValue(0.0f, 1, true), 0.0f);   // line through (1,10),(2,20)
  EXPECT_FLOAT_EQ(set.GetInterpolatedValue(6.0f, 1, true), 40.0f);  // line through (2,20),(4,30)
  // Force to the next point at or beyond x.
  EXPECT_FLOAT_EQ(set.GetInterpolatedValue(1.5f, 1, false, true), 20.0f);
  EXPECT_EQ(set.ActualXValueUsed, 2.0f);
  // No point lies at or beyond 9, so the last one answers and its X, 4, is reported.
  EXPECT_FLOAT_EQ(set.GetInterpolatedValue(9.0f, 1, false, true), 30.0f);
  EXPECT_EQ(set.ActualXValueUsed, 4.0f);
  // Only one usable point.
  CRawDataSet sparse;
  Fill(sparse, {{1, kEmpty}, {2, 5}, {3, kEmpty}});
  // Two points with values are needed for a line. With one, its Y is returned even though
  // extrapolation is allowed, and the X reported is that of the point, 2, not the 2.5 asked for.
  EXPECT_FLOAT_EQ(sparse.GetInterpolatedValue(2.5f, 1, true), 5.0f);
  EXPECT_EQ(sparse.ActualXValueUsed, 2.0f);
}

TEST_F(RawDataSetTest, TrapezoidalIntegral) {
  CRawDataSet line;
  Fill(line, {{0, 0}, {1, 1}, {2, 2}});
  // On the line y = x the area from 0 to 2 is 2 x 2 / 2 = 2.
  EXPECT_FLOAT_EQ(line.GetIntegratedValue(0.0f, 2.0f, 1), 2.0f);
  EXPECT_FLOAT_EQ(line.GetIntegratedValue(0.5f, 1.5f, 1), 1.0f);     // (1.5^2 - 0.5^2) / 2
  EXPECT_FLOAT_EQ(line.GetIntegratedValue(0.0f, 3.0f, 1), 4.5f);     // extrapolated past the end
  EXPECT_FLOAT_EQ(line.GetIntegratedValue(3.0f, 4.0f, 1), 1.5f);     // beyond the last point
  CRawDataSet one;
  Fill(one, {{1, 3}});
  // One point counts as a constant Y, so the area is 3 x (3 - 1) = 6.
  EXPECT_FLOAT_EQ(one.GetIntegratedValue(1.0f, 3.0f, 1), 6.0f);
}

TEST_F(RawDataSetTest, QueriesOverGroups) {
  CRawDataSet set;
  set.ResetNumYGroups(3);
  std::int16_t p = set.AddXYData(0.0f, 120.0f, 1, 0);
  p = set.AddXYData(500.0f, 95.0f, 1, 0);
  // The index returned by the append is passed back as the place, which puts the other groups into
  // the same point. Using 0 again would append a second point at X = 500.
  set.AddXYData(500.0f, 12.0f, 2, p);
  set.AddXYData(500.0f, 78.0f, 3, p);
  p = set.AddXYData(800.0f, 70.0f, 1, 0);
  set.AddXYData(800.0f, 78.0f, 3, p);
  EXPECT_TRUE(set.YDataExists(2));
  EXPECT_EQ(set.NumValidYDataPoints(2), 1);
  EXPECT_EQ(set.NumValidYDataPoints(3), 2);
  EXPECT_TRUE(set.YDataVaries(2));  // the empty mark counts as a value
  EXPECT_FALSE(set.YDataExists(4));
  // Best efficiency: the later of two equal maxima.
  EXPECT_EQ(set.GetIndependentAtMaxValue(3), 800.0f);
  EXPECT_EQ(set.GetMaxXValue(), 800.0f);
  // The empty mark takes part in the minimum and lies far below 12, so a group with gaps reports
  // the mark as its smallest value.
  EXPECT_EQ(set.GetMinYValue(2), kEmpty);
  EXPECT_EQ(set.EndOfXDataRounded(), 1000);  // 1.1 x 800 = 880: the leading 88 goes up to 100
  CRawDataSet flat;
  Fill(flat, {{0, 5}, {1, 5}});
  EXPECT_FALSE(flat.YDataVaries(1));
  // The set has one group, so a question about group 2 gives the empty mark instead of an X.
  EXPECT_EQ(flat.GetIndependentAtMaxValue(2), kEmpty);
}

TEST_F(RawDataSetTest, CopyAndChangeDetection) {
  CRawDataSet set;
  set.ResetNumYGroups(2);
  set.RefKey = "RDS4";
  set.XUnits = "gal/min";
  set.SetYUnits(1, "feet");
  set.AddXYData(1.0f, 2.0f, 1, 0);
  // Place -1 fills group 2 of the point just added, so the set has one point with both values.
  set.AddXYData(1.0f, 3.0f, 2, -1);
  set.AddRefObj(7, 1, 1);
  CRawDataSet copy;
  copy.CopyMeFrom(set);
  EXPECT_EQ(copy.RefKey, "RDS4");
  EXPECT_EQ(copy.NumYGroups(), 2);
  EXPECT_EQ(copy.YValue(1, 2), 3.0f);
  EXPECT_EQ(copy.RefObject(1), 7);
  EXPECT_FALSE(set.HasDataChanged(copy));
  // A unit alone is enough to count as a change; the points of both sets are still equal.
  copy.SetYUnits(2, "meters");
  EXPECT_TRUE(set.HasDataChanged(copy));
}

TEST_F(RawDataSetTest, TextListing) {
  CRawDataSet set;
  set.ResetNumYGroups(2);
  set.AddXYData(1.0f, 2.5f, 1, 0);
  set.AddXYData(2.0f, 4.0f, 2, 0);
  set.AddXYData(3.0f, kEmpty, 1, 0);
  // The columns are row number, X and one Y per group, parted by tabs. An empty value leaves its
  // column blank but keeps the tab, and the line break stands between rows, not after the last.
  EXPECT_EQ(set.DataList(0, true, 2, false, false, false), "1\t1\t2.5\t\r\n2\t2\t\t4\r\n3\t3\t\t");
  // Group 1 alone, with commas and without row numbers. Points 2 and 3 have no value in group 1
  // and are left out.
  EXPECT_EQ(set.DataList(1, false, 0, true, false, true), ",1,2.5");
}

TEST_F(RawDataSetTest, SolverUnitsConversion) {
  // The atmospheric pressure is shared by the whole program. It is set to a round value so that 10
  // psig becomes 10 + 14.7 = 24.7, and set to another value again at the end of the test.
  COMPDATA::SysProps.AtmPressurePsia = 14.7f;
  CRawDataSet set;
  set.ResetNumYGroups(3);
  set.XUnits = "gal/min";
  set.SetYUnits(1, "meters");
  set.SetYUnits(2, "psig");
  set.AddXYData(448.83117f, 1.0f, 1, 0);
  set.AddXYData(448.83117f, 10.0f, 2, -1);
  set.AddXYData(448.83117f, 2.0f, 3, -1);  // group 3 has no unit
  set.AddXYData(897.66234f, kEmpty, 1, 0);
  set.SetupArraysInSolverUnits(2.0f, 3.0f);
  EXPECT_NEAR(set.XValueSolverUnits(1), 1.0f, 1e-5f);  // 448.83117 gal/min is 1 ft3/s
  // 897.66234 / 448.83117 = 2, so the two points lie at 1 and 2 in solver units, one apart.
  EXPECT_NEAR(set.MaxXSolver, 2.0f, 1e-5f);
  EXPECT_NEAR(set.DeltaXSolver, 1.0f, 1e-5f);
  // Factor to feet, divided by the area ratio squared and multiplied by K.
  EXPECT_NEAR(set.YValueSolverUnits(1, 1), 3.28084f / 4.0f * 3.0f, 1e-5f);
  EXPECT_NEAR(set.YValueSolverUnits(1, 2), 24.7f, 1e-4f);  // gauge to absolute, no extra factors
  // A group without a unit gets no conversion factor, but the area ratio and K still apply: 2 / 4
  // x 3 = 1.5.
  EXPECT_NEAR(set.YValueSolverUnits(1, 3), 2.0f / 4.0f * 3.0f, 1e-6f);
  EXPECT_EQ(set.YValueSolverUnits(2, 1), kEmpty);  // special values pass unchanged
  COMPDATA::SysProps.AtmPressurePsia = 14.69598f;
}

TEST_F(RawDataSetTest, SolverLookupFlagsAndHint) {
  CRawDataSet set;
  Fill(set, {{1, 10}, {2, 20}, {3, 30}, {4, 30}});
  set.SetupArraysInSolverUnits();
  // The hint and the flag are passed by reference and keep their values between calls, so the
  // order of the lookups below matters.
  std::int16_t hint = 0;
  bool extrapolated = false;
  EXPECT_FLOAT_EQ(set.GetInterpolatedValueSolverUnits(2.5f, 1, true, hint, extrapolated), 25.0f);
  EXPECT_FALSE(extrapolated);
  EXPECT_FLOAT_EQ(set.GetInterpolatedValueSolverUnits(0.0f, 1, true, hint, extrapolated), 0.0f);
  EXPECT_TRUE(extrapolated);
  // Cleared by hand because the lookup before set it; otherwise a false result below would prove
  // nothing.
  extrapolated = false;
  // Clamped beyond a flat end: not reported as extrapolated.
  EXPECT_FLOAT_EQ(set.GetInterpolatedValueSolverUnits(9.0f, 1, false, hint, extrapolated), 30.0f);
  EXPECT_FALSE(extrapolated);
  // A positive hint moves to the upper point of the last bracket.
  hint = 1;
  EXPECT_FLOAT_EQ(set.GetInterpolatedValueSolverUnits(2.5f, 1, true, hint, extrapolated), 25.0f);
  // 2.5 lies between points 2 and 3, so the hint becomes 3. The next lookup starts from there and
  // ends at 4.
  EXPECT_EQ(hint, 3);
  EXPECT_FLOAT_EQ(set.GetInterpolatedValueSolverUnits(3.5f, 1, true, hint, extrapolated), 30.0f);
  EXPECT_EQ(hint, 4);
}

TEST_F(RawDataSetTest, XFromYOnRisingAndFallingCurves) {
  CRawDataSet falling;
  Fill(falling, {{0, 100}, {10, 80}, {20, 50}});
  falling.SetupArraysInSolverUnits();
  // 65 lies between 80 and 50, so X = 10 + 10 x 15 / 30 = 15.
  EXPECT_FLOAT_EQ(falling.GetInterpolatedXValueFromY(65.0f, 1, false), 15.0f);
  EXPECT_FLOAT_EQ(falling.GetInterpolatedXValueFromY(100.0f, 1, false), 0.0f);
  EXPECT_FLOAT_EQ(falling.GetInterpolatedXValueFromY(40.0f, 1, false), 20.0f);
  // The last segment falls by 3 per unit of X; 35 is 15 below the end, so X = 20 + 15 / 3 = 25.
  // Without extrapolation the end X of 20 is held, as for 40 above.
  EXPECT_FLOAT_EQ(falling.GetInterpolatedXValueFromY(35.0f, 1, true), 25.0f);
  CRawDataSet rising;
  Fill(rising, {{0, 0}, {1, 10}, {2, 30}});
  rising.SetupArraysInSolverUnits();
  EXPECT_FLOAT_EQ(rising.GetInterpolatedXValueFromY(20.0f, 1, false), 1.5f);
  EXPECT_FLOAT_EQ(rising.GetInterpolatedXValueFromY(50.0f, 1, false), 2.0f);
}

TEST_F(RawDataSetTest, TankVolumesAndHeights) {
  CRawDataSet tank;  // height in feet, volume held up to that height in ft3
  tank.XUnits = "feet";
  Fill(tank, {{0, 0}, {10, 100}, {20, 300}});
  tank.SetupArraysInSolverUnits();
  EXPECT_FLOAT_EQ(tank.GetVolumeAboveTotal(0.0f, 1), 300.0f);
  EXPECT_FLOAT_EQ(tank.GetVolumeAboveTotal(20.0f, 1), 0.0f);
  // The table gives 50 ft3 up to a height of 5, so 300 - 50 = 250 lie above it.
  EXPECT_FLOAT_EQ(tank.GetVolumeAboveTotal(5.0f, 1), 250.0f);
  EXPECT_FLOAT_EQ(tank.GetVolumeAboveTotal(15.0f, 1), 100.0f);
  struct Case { float x; float dv; float h; };
  // Start height, volume change and expected height. From 5 the tank holds 50; adding 100 gives
  // 150, which is 10 + 10 x 50 / 200 = 12.5. Both 25 and -5 lie outside the table and follow the
  // end segments.
  for (Case c : {Case{5, 100, 12.5f}, Case{15, -150, 5}, Case{20, 100, 25}, Case{0, -50, -5}, Case{7, 0, 7}}) {
    // The call can change its first argument, so it gets copies and the message still shows the
    // values of the case.
    float x = c.x;
    float dv = c.dv;
    EXPECT_NEAR(tank.GetInterpolatedXValueFromVolume(x, dv, 1), c.h, 1e-4f) << c.x << " " << c.dv;
  }
  // From the top, draining: the height moves just below the last point first.
  float x = 20.0f;
  float dv = -50.0f;
  EXPECT_NEAR(tank.GetInterpolatedXValueFromVolume(x, dv, 1), 17.5f, 1e-4f);
  EXPECT_LT(x, 20.0f);
}

TEST_F(RawDataSetTest, RecordLineRoundTrip) {
  // The fields are key, number of groups, number of points, unit of X, one unit per group, and
  // then for each point its X followed by one Y per group.
  const std::string record = "RDS1,3,2,gal/min,feet,feet,Percent,0,120,-9E+29,-9E+29,500,95,12,78";
  CRawDataSet set;
  std::int32_t position = 1;
  set.ParseDataSetData(record, position, true);
  EXPECT_EQ(set.RefKey, "RDS1");
  EXPECT_EQ(set.NumYGroups(), 3);
  EXPECT_EQ(set.NumDataPoints(), 2);
  EXPECT_EQ(set.YUnits(3), "Percent");
  EXPECT_EQ(set.YValue(1, 2), kEmpty);
  EXPECT_EQ(set.YValue(2, 3), 78.0f);
  EXPECT_EQ(set.BuildDataSetData(true), record);
  // Without the key, appended to another record's fields.
  const std::string enclosing = "J3,Pump" + set.BuildDataSetData(false) + ",tail";
  EXPECT_EQ(enclosing.substr(0, 12), "J3,Pump,3,2,");
  std::int32_t pos = 1;
  int status = 0;
  std::string field;
  // Two reads step over J3 and Pump, which leaves pos at the group count where the parser has to
  // start.
  READMOD::ReadNextTextField(enclosing, pos, 0, field, status, true);
  READMOD::ReadNextTextField(enclosing, pos, 0, field, status, true);
  CRawDataSet back;
  back.ParseDataSetData(enclosing, pos, false);
  EXPECT_EQ(back.RefKey, "None");
  // The keys differ, "None" against "RDS1", so the key does not count as changed data.
  EXPECT_FALSE(back.HasDataChanged(set));
  // The parser leaves pos just behind its own last field, so the enclosing record can be read on
  // from there.
  READMOD::ReadNextTextField(enclosing, pos, 0, field, status, true);
  EXPECT_EQ(field, "tail");
}

TEST_F(RawDataSetTest, RecordStoppingEarlyKeepsPointsRead) {
  CRawDataSet set;
  std::int32_t position = 1;
  // Three points are announced, but the third has an X and no Y. It is dropped whole and the two
  // complete ones stay.
  set.ParseDataSetData("RDS2,1,3,ft,ft,1,10,2,20,3", position, true);
  EXPECT_EQ(set.NumDataPoints(), 2);
  EXPECT_EQ(set.XValue(2), 2.0f);
  // A set that has a key keeps it.
  CRawDataSet keyed;
  keyed.RefKey = "RDS9";
  position = 1;
  keyed.ParseDataSetData("RDS2,1,0,ft,ft", position, true);
  EXPECT_EQ(keyed.RefKey, "RDS9");
}

TEST_F(RawDataSetTest, ReferenceList) {
  CRawDataSet set;
  set.RefKey = "RDS2";
  EXPECT_EQ(set.BuildDataSetReference(false), "RDS2,0,0");
  EXPECT_EQ(set.AddRefObj(5, 1, 1), 1);
  EXPECT_EQ(set.AddRefObj(5, 1, 1), 1);  // same pair, same index
  EXPECT_EQ(set.AddRefObj(9, 1, 2), 0);  // other kind refused
  EXPECT_EQ(set.NumRefObjects(), 1);
  set.AddRefObj(7, 1, 1);
  set.AddRefObj(5, 3, 1);
  set.AddRefObj(4, 2, 1);
  set.AddRefObj(6, 4, 1);
  // The references of scenario 2 go and the later scenarios move down by one, so object 6 must be
  // removed below under scenario 3, not 4.
  set.DeleteAndShiftScenarioReferences(2);
  EXPECT_EQ(set.NumRefObjsFromScenario(2), 1);  // former scenario 3
  EXPECT_EQ(set.NumRefObjsFromScenario(3), 1);  // former scenario 4
  set.RemoveRefObj(6, 3);
  set.RemoveRefObj(5, 0);  // every scenario
  EXPECT_EQ(set.NumRefObjects(), 1);
  EXPECT_EQ(set.RefObject(1), 7);
  EXPECT_EQ(set.RefObjType, 1);
  set.ClearAllReferences(0);
  EXPECT_EQ(set.RefObjType, 1);  // kept when the list becomes empty

  CRawDataSet read;
  std::int32_t position = 1;
  // After the key and the kind come the number of scenarios and, for each, its number, a count and
  // the objects: scenario 1 with 5 and 7, scenario 3 with 5.
  read.ParseDataSetReferences("RDS2,1,2,1,2,5,7,3,1,5", position);
  EXPECT_EQ(read.RefKey, "RDS2");
  EXPECT_EQ(read.NumRefObjects(), 3);
  EXPECT_EQ(read.RefObjectScenarioNum(3), 3);
}

}  // namespace

namespace {

// Column 0 is not used for data; X goes into column 1 and the two Y groups into columns 2 and 3.
class PointGridForm : public ui::Form {
 public:
  ui::FlexGrid GRD_Points{*this, "GRD_Points"};
  explicit PointGridForm(ui::Backend& b) : Form(b, "PointGridForm", "Points") {
    GRD_Points.setCols(4);
    GRD_Points.setRows(2);
  }
};

TEST_F(RawDataSetTest, GridTransferBothWays) {
  ui::test::Harness h;
  PointGridForm form(h);
  ui::FlexGrid& grid = form.GRD_Points;
  grid.setRows(6);
  // The rows are out of order on purpose, with one X that is no number and one blank row. Both of
  // those are skipped, and the other three arrive sorted by X.
  const char* rows[][3] = {{"300", "40", ""}, {"x", "1", "2"}, {"100", "", "7"}, {"200", "20", "8.5"}, {"", "", ""}};
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 3; ++c) grid.setTextMatrix(r + 1, c + 1, rows[r][c]);
  }
  CRawDataSet set;
  set.ResetNumYGroups(2);
  set.TransferDataFromGrid(grid, 1, 2, true);
  ASSERT_EQ(set.NumDataPoints(), 3);
  EXPECT_EQ(set.XValue(1), 100.0f);
  EXPECT_EQ(set.YValue(1, 1), kEmpty);  // a cell left empty
  EXPECT_EQ(set.YValue(1, 2), 7.0f);
  EXPECT_EQ(set.YValue(2, 2), 8.5f);
  EXPECT_EQ(set.XValue(3), 300.0f);

  PointGridForm other(h);
  other.GRD_Points.setRows(2);
  set.LoadDataIntoGrid(other.GRD_Points);
  EXPECT_EQ(other.GRD_Points.rows(), 5);  // header, three points, one empty row
  EXPECT_EQ(other.GRD_Points.textMatrix(2, 1), "200");
  EXPECT_EQ(other.GRD_Points.textMatrix(2, 3), "8.5");
  EXPECT_EQ(other.GRD_Points.textMatrix(4, 1), "");
  CRawDataSet back;
  back.ResetNumYGroups(2);
  back.TransferDataFromGrid(other.GRD_Points, 1, 2, false);
  // The empty mark of point 1 went out as a blank cell and came back as the mark, so the round
  // trip counts as no change.
  EXPECT_FALSE(back.HasDataChanged(set));
  EXPECT_EQ(back.YValue(1, 1), kEmpty);
  EXPECT_EQ(back.YValue(3, 1), 40.0f);
}

}  // namespace
