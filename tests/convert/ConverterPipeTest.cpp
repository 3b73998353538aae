// The converter's pipe: its record line in the short and long layouts, its geometry and derived
// sizes, its end elevations taken from the junctions, and its record read back.
#include <gtest/gtest.h>

#include <string>

#include "convert/CPipe.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/Units.h"

namespace {

// Target format, junction table and loss prefix are static converter state, so the fixture sets
// them before a test and puts them back after it. Otherwise a test that ends at target 31 or with
// a prefix set would change what the next one builds.
class ConverterPipe : public ::testing::Test {
 protected:
  void SetUp() override {
    cvt::TargetFormat = 3;
    cvt::Units::InitUnitFamilies();
  }
  void TearDown() override {
    cvt::TargetFormat = 0;
    // One empty entry stays at index 0, since junction labels count from 1.
    cvt::Convert::Junctions.assign(1, {});
    cvt::LossStringPrefix.clear();
  }
};

// A new pipe must match this field by field, so a changed default or an added field shows up here.
// The adjacent literals join into one string, which is why each piece but the last ends with its
// own comma.
const char* const kNewPipeShort =
    "0,Pipe,None,None,0,0,0,0,None,False,False,0,0,0,None,0,None,0,None,None,0,0,None,0,0,None,None,None,0,,1,1,0,0,None,"
    "0,,0,None,0,None,0,None,0,None,0,0,,1,-999999,-999999,-999999,-999999,0,5,-1,-1,-1,-1,-1,-1,0,0,None,0,0,None,1,0,0,,"
    "1,True,None,8,0,0,-1";

TEST_F(ConverterPipe, RecordLayoutFollowsTheTarget) {
  cvt::CPipe pipe;
  EXPECT_EQ(pipe.BuildData(), kNewPipeShort);
  cvt::TargetFormat = 31;
  // The long layout only appends: everything up to the short record's last field stays the same.
  EXPECT_EQ(pipe.BuildData(), std::string(kNewPipeShort) +
                                  ",0,None,0,0,-1,None,None,0,0,0,All Cost Databases,All Cost Databases,All Cost Databases");
  // A comma would split the name into two fields, so the setter turns it into a space.
  pipe.SetName("A,B");
  EXPECT_EQ(pipe.Name(), "A B");
  // The name has 24 characters and is cut after the 20th.
  pipe.SetName("Twenty-five characters!!");
  EXPECT_EQ(pipe.Name(), "Twenty-five characte");
  pipe.AddConstraint("Max, velocity");
  pipe.AddFlange("Weld neck", 0);
  // Notes are trimmed when written and preceded by their length, hence "3,abc" further down.
  pipe.Notes = " abc ";
  pipe.VertexType = 1;
  pipe.AddVertex(0, 1, 2, 3);
  const std::string line = pipe.BuildData();
  EXPECT_NE(line.find(",1,1,1,2,3,0,0,0,None,"), std::string::npos) << line;  // six coordinates a vertex
  EXPECT_NE(line.find(",3,abc,"), std::string::npos);
  EXPECT_NE(line.find(",1,Max\x15 velocity,"), std::string::npos);
  EXPECT_NE(line.find(",0,All Cost Databases"), std::string::npos);  // no flange recorded
}

TEST_F(ConverterPipe, GeometryKeepsItsValuesInFeet) {
  cvt::CPipe pipe;
  pipe.AddVertex(0, 0, 0, 0);
  pipe.AddVertex(0, 10, 20, 0);
  // Index 1 inserts a vertex halfway to the next one and ignores the coordinates given: between
  // (0, 0) and (10, 20) it lands at (5, 10) as vertex 2.
  pipe.AddVertex(1, 0, 0, 0);
  EXPECT_FLOAT_EQ(pipe.Xwksp(2), 5.0f);
  EXPECT_FLOAT_EQ(pipe.Ywksp(2), 10.0f);
  EXPECT_EQ(pipe.NumVerticies(), 3);
  // Index 0 appends, so this vertex becomes the pipe's end.
  pipe.AddVertex(0, 7, 7, 0);
  EXPECT_FLOAT_EQ(pipe.XEnd(), 7.0f);
  // Four vertices exist already; six of these ten fit and the rest are dropped at the limit of 10.
  for (int i = 0; i < 10; ++i) pipe.AddVertex(0, 1, 1, 1);
  EXPECT_EQ(pipe.NumVerticies(), 10);
  cvt::CPipe two;
  two.AddVertex(0, 0, 0, 0);
  two.AddVertex(0, 1, 1, 0);
  // A pipe needs both its ends, so removing from two vertices does nothing.
  two.RemoveVertex(1);
  EXPECT_EQ(two.NumVerticies(), 2);

  pipe.SetIDUnits("inches");  // units before a diameter fall back to "None"
  EXPECT_EQ(pipe.IDUnits(), "None");
  pipe.SetID(12);
  pipe.SetIDUnits("inches");
  // 12 inches are 1 foot, which makes the area pi / 4, about 0.7854 square feet.
  EXPECT_NEAR(pipe.IDFeet(), 1.0, 1e-6);
  EXPECT_NEAR(pipe.Area(), 0.7853982, 1e-6);
  // A negative diameter is stored as 0 and takes the units back to "None", so the area falls to 0
  // too.
  pipe.SetID(-2);
  EXPECT_FLOAT_EQ(pipe.ID(), 0.0f);
  EXPECT_EQ(pipe.IDUnits(), "None");
  EXPECT_FLOAT_EQ(pipe.Area(), 0.0f);

  pipe.SetRoughness(0.5f);
  pipe.SetRoughnessUnits("inches");
  // Changing the type is what computes eps, here 0.5 / 12 feet; value and units must therefore be
  // set first.
  pipe.SetRoughnessType(5);
  EXPECT_NEAR(pipe.eps(), 0.5f / 12, 1e-7);
  pipe.SetRoughness(1.0f);
  pipe.SetRoughnessType(5);  // the same type: eps stays
  EXPECT_NEAR(pipe.eps(), 0.5f / 12, 1e-7);

  pipe.SetLengthUnits("meters");
  pipe.SetElevationUnits("meters");
  pipe.AddSegment(100, 0);
  EXPECT_NEAR(pipe.LengthTotalFeet(), 328.084f, 1e-3);
  cvt::Convert::Junctions = {{}, {1, 10, "feet"}, {2, 20, "feet"}};
  pipe.UpstreamJctLabel = 1;
  pipe.DownstreamJctLabel = 2;
  // The pipe was in meters, but the junction's units replace its own and the elevations 10 and 20
  // arrive unconverted.
  pipe.SetEndElevtionsToJcts();
  EXPECT_EQ(pipe.ElevationUnits(), "feet");
  EXPECT_FLOAT_EQ(pipe.BeginElevation(), 10.0f);
  EXPECT_FLOAT_EQ(pipe.LengthSegmentEndElev(1), 20.0f);
  cvt::CPipe metric;
  metric.SetElevationUnits("meters");
  metric.AddSegment(5, 0);
  metric.UpstreamJctLabel = 9;  // no such junction: elevation 0 without units
  metric.DownstreamJctLabel = 2;
  metric.SetEndElevtionsToJcts();
  EXPECT_EQ(metric.ElevationUnits(), "");
  // Junction 2 does lie at 20 feet, yet the segment end reads 0 once the units are empty.
  EXPECT_FLOAT_EQ(metric.LengthSegmentEndElev(1), 0.0f);
}

TEST_F(ConverterPipe, RecordsReadBackIntoThePipe) {
  cvt::TargetFormat = 31;
  cvt::CPipe pipe;
  pipe.SetNumber(7);
  pipe.SetName("Suction");
  pipe.SetLengthUnits("feet");
  pipe.SetElevationUnits("feet");
  pipe.AddSegment(250, 12);
  pipe.SetID(6.065f);
  pipe.SetIDUnits("inches");
  pipe.Material = "Steel";
  pipe.MaterialType = "SchS";
  pipe.PipeLossString = "1001045";
  pipe.ViscosityData().SetViscosityModel(3);
  pipe.SetThicknessUnits("inches");
  pipe.HTResistance(3).SetThickness(2);
  pipe.HTResistance(3).Conductivity = 0.03f;
  pipe.AddDesignLimit(3, 1, 10, "feet/sec");
  pipe.AddFlange("Slip-on", 2);
  pipe.Notes = "check, later";
  const std::string line = pipe.BuildData();
  cvt::CPipe back;
  back.ParseData(line);
  EXPECT_EQ(back.Number(), 7);
  EXPECT_EQ(back.Name(), "Suction");
  EXPECT_FLOAT_EQ(back.LengthSegmentEndElev(1), 12.0f);
  EXPECT_NEAR(back.IDFeet(), 6.065 / 12, 1e-6);
  // Material and schedule are read as a pair: the trailing S of "SchS" marks stainless, so "Steel"
  // becomes "Stainless Steel" and the schedule is left as "Sch".
  EXPECT_EQ(back.Material, "Stainless Steel");
  EXPECT_EQ(back.MaterialType, "Sch");
  EXPECT_EQ(back.PipeLossString, "1001045");  // the list as the record holds it
  EXPECT_EQ(back.ViscosityData().ViscosityModel(), 3);
  // The comma in the note survives because the record gives the note's length ahead of it.
  EXPECT_EQ(back.Notes, "check, later");
  EXPECT_FLOAT_EQ(back.HTResistance(3).Thickness(), 2.0f);
  EXPECT_EQ(back.HTResistance(3).ThicknessUnits(), "inches");
  EXPECT_EQ(back.NumDesignLimits(), 1);
  EXPECT_EQ(back.NumFlanges(), 1);

  // A short record leaves the long-record fields as they were.
  cvt::TargetFormat = 3;
  cvt::CPipe shortBack;
  shortBack.SetOptimize(2);
  shortBack.AddConstraint("kept");
  // The same pipe is built again under target 3, so its record now ends before the constraints and
  // cost fields.
  shortBack.ParseData(pipe.BuildData());
  EXPECT_TRUE(shortBack.Optimize());
  EXPECT_EQ(shortBack.NumConstraints(), 1);
  EXPECT_EQ(shortBack.PipeCostDBDesc, "All Cost Databases");

  // With a prefix set, a list that carries it loses it and any other list takes the new
  // fitting numbering.
  cvt::LossStringPrefix = "05 ";
  // "05" lacks the prefix's trailing space but still reads as an empty list, not as a fitting to
  // renumber.
  for (const auto& [list, read] : {std::pair<std::string, std::string>{"05 100004000", "100004000"},
                                   std::pair<std::string, std::string>{"1001045", "100004000"},
                                   std::pair<std::string, std::string>{"05", ""}}) {
    pipe.PipeLossString = list;
    cvt::CPipe prefixed;
    prefixed.ParseData(pipe.BuildData());
    EXPECT_EQ(prefixed.PipeLossString, read) << list;
  }
  cvt::LossStringPrefix.clear();
}

}  // namespace
