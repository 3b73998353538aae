// Junction records of the sibling products' 3.0 layout: the defaults of a new junction of every
// kind and its record line, full and in the entry form of user databases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/ConvertRavot2.h"
#include "convert/ConvertState.h"
#include "convert/RecordFields.h"

namespace v4 = cvt::ConvertVozidi4;
namespace r3 = cvt::ConvertRavot3;

namespace {

using cvt_test::SplitFields;

// Each test stages one junction in slot 1, adjusts its type record and splits the built line into
// fields. The reset in SetUp clears what the previous test left, so no teardown is needed.
class Ravot3Records : public ::testing::Test {
 protected:
  void SetUp() override {
    cvt::ResetRunState();
    // Target 13 writes 53 common fields; target 12 writes 50.
    cvt::TargetFormat = 13;
  }
  // Creates the defaults first and overrides afterwards, because creation would overwrite the
  // changes. The pressure and compressor records are touched whatever the type is, so slot 1 must
  // exist in both stores.
  void Stage(std::int16_t type, std::int16_t pipes = 0) {
    r3::CreateDefaultRavot3Junction(1, type, 1, 0, 0);
    v4::ConvJunctions[1].NumberOfPipes = pipes;
    v4::AssignedPressureRecords[1].ElevationDeltaUnits = "feet";
    auto& c = v4::CompressorRecords[1];
    // Counted constants add one field each; with both counts at 0 a compressor's field count is
    // fixed and can stand in the table below.
    c.NumCurveFitConsts = c.NumEffCurveFitConsts = 0;
  }
};

// Every kind with its defaults: the entry form is exactly the kind's always-written fields, the
// full record adds the 53 common fields and the full-record-only fields.
TEST_F(Ravot3Records, EveryKindWritesFullAndEntryForms) {
  struct Case {
    std::int16_t type;
    const char* name;
    std::size_t entry, full;
    const char* lastEntry;
    const char* lastFull;
    std::int16_t icon;
  };
  // Both counts leave out the common fields: a bend has 15 fields in the entry form and 18 in the
  // full one, so its full record holds 53 + 18 = 71.
  const Case cases[] = {
      {1, "Branch", 8, 10, "None", "All Cost Databases", 8},
      {2, "Tank", 12, 14, "None", "None", 5},
      {3, "Assigned Flow", 8, 10, "None", "All Cost Databases", 24},
      {4, "Assigned Pressure", 14, 16, "feet", "All Cost Databases", 13},
      {5, "Area Change", 9, 11, "None", "All Cost Databases", 1},
      {6, "Bend", 15, 18, "None", "All Cost Databases", 1},
      {7, "Tee/Wye", 4, 6, "2", "All Cost Databases", 1},
      {8, "Valve", 34, 37, "None", "All Cost Databases", 1},
      {9, "Control Valve", 17, 29, "None", "None", 6},
      {10, "One-Way Valve", 32, 35, "None", "All Cost Databases", 1},
      {11, "Dead End", 0, 2, "", "All Cost Databases", 1},
      {12, "Orifice", 36, 39, "None", "None", 1},
      {13, "Venturi", 27, 30, "None", "All Cost Databases", 1},
      {14, "Screen", 29, 32, "None", "All Cost Databases", 1},
      {15, "Heat Exchanger", 37, 39, "None", "All Cost Databases", 4},
      {16, "Spray Discharge", 26, 29, "None", "None", 5},
      {17, "Compressor", 61, 85, "0", "None", 14},
      {18, "Jet Pump", 0, 0, "", "-999", 1},
      {19, "Volume Balance", 0, 0, "", "-999", 1},
      {20, "General Component", 26, 29, "None", "All Cost Databases", 1},
      {26, "Separator", 3, 5, "0", "All Cost Databases", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Stage(c.type);
    // The second argument picks the form: -1 gives the entry form, 0 the full record.
    const std::string entry = r3::BuildRavot3JunctionData(1, -1);
    if (c.entry == 0) {
      EXPECT_EQ(entry, "");
    } else {
      const auto e = SplitFields(entry);
      ASSERT_EQ(e.size(), c.entry + 1);  // the entry form starts with the separator
      EXPECT_EQ(e.front(), "");
      EXPECT_EQ(e.back(), c.lastEntry);
    }
    const auto f = SplitFields(r3::BuildRavot3JunctionData(1, 0));
    // No pipes are staged, so the common fields sit at fixed positions; each pipe number would
    // move those after field 5 along by one.
    ASSERT_EQ(f.size(), 53 + c.full);
    EXPECT_EQ(f[0], std::to_string(c.type));
    EXPECT_EQ(f[2], "6");
    EXPECT_EQ(f[3], "-1");
    EXPECT_EQ(f[4], c.name);
    EXPECT_EQ(f[10], std::to_string(c.icon));
    EXPECT_EQ(f[52], "-999");
    // Jet pump and volume balance add nothing of their own, so their last field is the common
    // "-999" checked above.
    EXPECT_EQ(f.back(), c.lastFull);
  }
}

TEST_F(Ravot3Records, CommonTailFollowsTheTarget) {
  Stage(7, 3);
  v4::ConvJunctions[1].PipeNumber[1] = 4;
  v4::ConvJunctions[1].Notes = "  a,b ";
  cvt::TargetFormat = 12;
  auto f = SplitFields(r3::BuildRavot3JunctionData(1, 0));
  // 50 common fields, 3 pipe numbers, 1 more because the split cuts the note at its comma, and the
  // tee's 6.
  ASSERT_EQ(f.size(), 50u + 3 + 1 + 6);
  EXPECT_EQ(f[6], "4");
  // The note's length is counted after trimming: "a,b" has 3 characters.
  EXPECT_EQ(f[46], "3");
  EXPECT_EQ(f[47] + "," + f[48], "a,b");
  EXPECT_EQ(std::vector<std::string>(f.begin() + 49, f.begin() + 54), std::vector<std::string>(5, ""));
  cvt::TargetFormat = 13;
  // With a comma as the regional decimal character, numbers must still be written with a point,
  // and the font size inside the label font name gets one as well.
  cvt::CommonNumbers::RegionalDecimalChar = ",";
  v4::ConvJunctions[1].WSLabelFontName = "Font 8,5";
  v4::ConvJunctions[1].XPosition = 0.5f;
  f = SplitFields(r3::BuildRavot3JunctionData(1, 0));
  // Put back right after the build, since the setting is shared by everything that formats
  // numbers.
  cvt::CommonNumbers::RegionalDecimalChar = ".";
  EXPECT_EQ(f[9], "0.5");
  EXPECT_EQ(f[49], "1");
  EXPECT_EQ(f[50], "True");
  EXPECT_EQ(f[51], "Font 8.5");
}

// Per-pipe values, counted groups and the tank's and orifice's fields after the full-only block.
TEST_F(Ravot3Records, RepeatedGroupsAndTrailingFields) {
  Stage(1, 3);
  for (int k = 1; k <= 3; ++k) v4::BranchRecords[1].ElevationDelta[k] = static_cast<float>(k);
  auto f = SplitFields(r3::BuildRavot3JunctionData(1, 0));
  // Each pipe adds its number to the common part and three values to the branch part: 53 + 3 + 9 +
  // 10 = 75.
  EXPECT_EQ(f.size(), 53u + 3 + 9 + 10);
  // The branch part starts at 53 + 3 = 56 and the elevation delta closes each group of three, so
  // pipe 1 has it at offset 2 and pipe 3 at offset 8.
  EXPECT_EQ(f[56 + 2], "1");
  EXPECT_EQ(f[56 + 8], "3");

  Stage(16, 6);  // a spray discharge holds four pipes
  // All six pipe numbers are written, but only four groups of three values: 53 + 6 + 12 + 29 =
  // 100.
  EXPECT_EQ(SplitFields(r3::BuildRavot3JunctionData(1, 0)).size(), 53u + 6 + 12 + 29);

  Stage(2, 1);
  v4::TankRecords[1].FluidName = "Oil, light";
  const auto e = SplitFields(r3::BuildRavot3JunctionData(1, -1));
  EXPECT_EQ(e.back(), "Oil" + std::string(1, cvt::CommonStrings::kCommaStandIn) + " light");
  EXPECT_EQ(e[e.size() - 2], "0");  // use pipe elevation, right before the fluid in the entry form

  Stage(12);
  // The list counts from 1, so its slot 0 is a filler; the count 2 adds two fields to the record.
  v4::OrificeRecords[1].Constraints = {2, {"", "a", "b"}};
  v4::OrificeRecords[1].BackTemperatureUnits = "deg. F";
  f = SplitFields(r3::BuildRavot3JunctionData(1, 0));
  EXPECT_EQ(f.size(), 53u + 39 + 2);
  // Counted from the end, as the constraints shift everything behind them; six more fields follow
  // the cost database.
  EXPECT_EQ(f[f.size() - 8], "b");
  EXPECT_EQ(f[f.size() - 7], "All Cost Databases");
  EXPECT_EQ(f.back(), "deg. F");

  Stage(17);
  auto& c = v4::CompressorRecords[1];
  c.NumSealDrags = 2;
  // The seal drag lists count from 1, unlike the curve constants below, which start at index 0.
  c.SealDragName = {"", "Seal, 1", "Seal 2"};
  c.SealDragValue = {0, 1.5f, 2.5f};
  c.SealDragUnits = {"", "hp", "kW"};
  // Only the first two of the five constants are written, so the 9s must not appear.
  c.NumCurveFitConsts = 2;
  c.CurveFitConstant = {7, 8, 9, 9, 9};
  c.RawDataFileName = "curve.dat";
  const auto p = SplitFields(r3::BuildRavot3JunctionData(1, -1));
  // The leading empty field, 61 fixed fields, two seal drags of three fields and two constants
  // make 70.
  EXPECT_EQ(p.size(), 1u + 61 + 6 + 2);
  EXPECT_EQ(p[20], "2");
  EXPECT_EQ(p[21], "7");
  EXPECT_EQ(p[22], "8");
  EXPECT_EQ(p[23], "curve.dat");
  EXPECT_EQ(p[36], "2");     // seal drags
  EXPECT_EQ(p[37], "Seal" + std::string(1, cvt::CommonStrings::kCommaStandIn) + " 1");
  EXPECT_EQ(p[42], "kW");
}

TEST_F(Ravot3Records, DefaultsOfTheLayout) {
  Stage(17);
  EXPECT_EQ(v4::CompressorRecords[1].MotorEfficiency->NumYGroups(), 1);
  EXPECT_EQ(v4::CompressorRecords[1].PressureType, 1);
  Stage(13);
  EXPECT_EQ(v4::VenturiRecords[1].Curve.PressureType, 1);
  Stage(12);
  EXPECT_EQ(v4::OrificeRecords[1].BackPressureType, 1);
  // These codes have no type record, so the index stays 0, yet they get 26 pipe slots: the unused
  // slot 0 and 25 pipes.
  for (std::int16_t code : {18, 19, 21}) {
    Stage(code);
    EXPECT_EQ(v4::ConvJunctions[1].TypeRecordIndex, 0);
    EXPECT_EQ(v4::ConvJunctions[1].PipeNumber.size(), 26u);
  }
  // Still the junction of the loop's last code, 21, which has no type name to take as its default.
  EXPECT_EQ(v4::ConvJunctions[1].Name, "");
  Stage(26);
  EXPECT_EQ(v4::ConvJunctions[1].SpecialCondition, 0);
  EXPECT_EQ(v4::ConvJunctions[1].IconIndex, 1);
}

}  // namespace
