// Lines of the sibling product's 1.0 model files: the header lines, the number rules of the field
// cursor, and data lines that end early or give another type than their header.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "convert/CPipe.h"
#include "convert/ConvJunctions.h"
#include "convert/ConvertRavot1.h"
#include "convert/ConvertRavot2.h"
#include "convert/ConvertState.h"
#include "convert/RecordFields.h"

namespace v4 = cvt::ConvertVozidi4;
namespace r1 = cvt::ConvertRavot1;

namespace ravot1_test {

class Ravot1Lines : public ::testing::Test {
 protected:
  void SetUp() override {
    cvt::ResetRunState();
    cvt::SetHost(&host_);
  }
  void TearDown() override {
    cvt::SetHost(nullptr);
    cvt::Convert::Pipes.assign(1, nullptr);
    cvt_test::ClearJunctionStore();
    cvt::Messages.clear();
  }
  // The defaults of the type, then the data line read over them.
  v4::JunctionRecord& Read(std::int16_t type, std::string line) {
    cvt::ConvertRavot2::CreateDefaultRavotJunction(1, type, 99, 0, 0, 1);
    r1::ReadRavot1JunctionData(1, line);
    return v4::ConvJunctions[1];
  }
  cvt_test::RecordingHost host_;
};

TEST_F(Ravot1Lines, HeaderLinesKeepWhatTheyCannotRead) {
  std::int16_t first = -5, number = -5, code = -5;
  float x = -5, y = -5;
  std::string line = "0,12,150.5,80,3,extra";
  r1::ParseRavot1JunctionHeader(line, first, number, x, y, code);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(number, 12);
  EXPECT_FLOAT_EQ(x, 150.5f);
  EXPECT_FLOAT_EQ(y, 80);
  EXPECT_EQ(code, 3);
  // Only two fields: the last one is the type code; number and position keep their values.
  first = number = code = -5;
  x = y = -5;
  line = "7,12";
  r1::ParseRavot1JunctionHeader(line, first, number, x, y, code);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(number, -5);
  EXPECT_FLOAT_EQ(x, -5);
  EXPECT_EQ(code, 12);

  std::int16_t a = 0, b = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  line = "1,2,10,20,30,40";
  r1::ParseRavot1PipeHeader(line, a, b, x1, y1, x2, y2);
  EXPECT_EQ(std::vector<float>({x1, y1, x2, y2}), (std::vector<float>{10, 20, 30, 40}));
}

// The number rules of an integer field, shown on the junction number (field 1).
TEST_F(Ravot1Lines, IntegerFieldsRoundHalvesToEvenAndKeepValuesThatDoNotFit) {
  struct Case {
    const char* field;
    std::int16_t number;
  };
  const Case cases[] = {{"12.5", 12}, {"13.5", 14}, {"1e3", 1000}, {" 7 ", 7},     {"1 2", 12},
                        {"abc", 0},   {"", 0},      {"&H10", 16},  {"40000", 99}, {"-3", -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(Read(11, std::string(c.field) + ",Cap,11,1,0,1,0,0,None,0,None,0,None,None,11,4").Number, c.number);
  }
}

TEST_F(Ravot1Lines, DataLineTypeChoosesTheLayout) {
  // A header of a bend whose data line says area change: the area change's record is filled.
  v4::JunctionRecord& j = Read(6, "5,Odd,5,1,0,2,0,0,None,0,None,0,None,None,5,1,2,30,0.4,5,6,0.5,Some text, more");
  EXPECT_EQ(j.JctType, 6);
  EXPECT_EQ(v4::AreaChangeRecords[1].Areas.RestrictedAreaUnits, "Some text, more");
  EXPECT_EQ(v4::AreaChangeRecords[1].ACType, 1);
  // A general component of code 21 is read with the same layout as 17.
  Read(17, "3,Gen,21,1,0,2,0,0,None,0,None,0,None,None,3,1,9,psid,1,gpm,4,5,0.5,in2,7,0,0,0,0");
  EXPECT_FLOAT_EQ(v4::GenCompRecords[1].Curve.CurveFitConstant[0], 7);
  // A line that ends with field 14: the common fields are kept, the type's numbers read 0 and
  // its texts keep their defaults.
  v4::JunctionRecord& shortLine = Read(4, "4,Short,4,1,0,1,0,0,None,0,None,0,None,None,");
  EXPECT_EQ(shortLine.Name, "Short");
  EXPECT_FLOAT_EQ(v4::AssignedPressureRecords[1].Pressure, 0);
  EXPECT_EQ(v4::AssignedPressureRecords[1].PressureUnits, "None");
}

TEST_F(Ravot1Lines, TanksAndBranchesKeepTenConnections) {
  std::string line = "1,Big,1,1,0,12,0,0,None,0,None,0,None,None,1,Water,1,psia,60,deg. F";
  for (int k = 1; k <= 12; ++k) line += "," + std::to_string(k) + ",0." + std::to_string(k % 10) + ",1";
  line += ",-1";
  v4::JunctionRecord& j = Read(1, line);
  EXPECT_EQ(j.NumberOfPipes, 10);
  EXPECT_EQ(j.PipeNumber[10], 10);
  EXPECT_EQ(v4::TankRecords[1].BalanceEnergy, -1);
  EXPECT_NE(cvt::ConvertRavot2::BuildRavotJunctionData(1, 0).find(",10,"), std::string::npos);
  ASSERT_EQ(cvt::Messages.size(), 1u);
  EXPECT_EQ(cvt::Messages[0].text, "Junction 1 connects 12 pipes; only the first 10 were converted.");
}

TEST_F(Ravot1Lines, PipeDataLine) {
  cvt::Convert::Pipes.assign(2, nullptr);
  cvt::Convert::Pipes[1] = std::make_shared<cvt::CPipe>();
  std::string line = "4,Main,0.5,0,1,2,100,feet,6,inches,0,None,0,None,0.01,inches,3,Steel,1,6 inch,STD,2,"
                     "skipped,1,2,Btu/hr-ft2-F,70,deg. F,1,12.5,lbm/sec";
  r1::ParseRavot1PipeData(1, line);
  const cvt::CPipe& p = *cvt::Convert::Pipes[1];
  EXPECT_EQ(p.Number(), 4);
  EXPECT_TRUE(p.Defined);
  EXPECT_FALSE(p.Locked);
  EXPECT_EQ(p.RoughnessType(), 4);
  EXPECT_EQ(p.NumLengthSegments(), 1);
  EXPECT_FLOAT_EQ(p.LengthSegmentLength(1), 100);
  EXPECT_FLOAT_EQ(p.Losses, 2);
  EXPECT_EQ(p.HeatTransferModel, 1);
  EXPECT_EQ(p.InitialFlowUnits, "lbm/sec");
  // A line that ends early: later numbers read the last field again, texts keep their values.
  cvt::Convert::Pipes[1] = std::make_shared<cvt::CPipe>();
  line = "5,Stub,1,1,3,4,25";
  r1::ParseRavot1PipeData(1, line);
  const cvt::CPipe& s = *cvt::Convert::Pipes[1];
  EXPECT_FLOAT_EQ(s.ID(), 25);
  EXPECT_EQ(s.IDUnits(), "None");
  EXPECT_EQ(s.InitialFlowUnits, "25");
}

}  // namespace ravot1_test
