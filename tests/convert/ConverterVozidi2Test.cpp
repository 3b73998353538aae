// The Vozidi 2.0 junction data line and pipe lines read into the converter's store and pipes: the
// common fields, each type's block, the pipe groups put in order, the values derived afterwards,
// and the lines that are short, of another type or out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/CPipe.h"
#include "convert/ConvJunctions.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/ConvertVozidi2.h"
#include "convert/ConvertVozidi3.h"
#include "convert/RecordFields.h"

namespace v2 = cvt::ConvertVozidi2;
namespace v4 = cvt::ConvertVozidi4;

namespace {

// The 15 common fields of a 2.0 junction data line.
std::string Common(int code, int pipes) {
  return "4,Node A ," + std::to_string(code) + ",-1,0," + std::to_string(pipes) + ",0,12.5,feet,20,psia,1,90,,curve.dat";
}

// A junction staged as the conversion stages it, then its data line read.
v4::JunctionRecord& Read(std::int16_t type, const std::string& line) {
  v4::CreateDefaultJunction(1, type, 4, 0, 0);
  v2::ParseVozidi2JunctionData(1, line);
  return v4::ConvJunctions[1];
}

class Vozidi2Junctions : public ::testing::Test {
 protected:
  void SetUp() override {
    cvt::ResetRunState();
    cvt_test::ClearJunctionStore();
  }
};

TEST_F(Vozidi2Junctions, CommonFieldsAndPipeGroupsInOrder) {
  // A branch with pipes 7, -3 and 5, each with its loss factors in and out.
  v4::JunctionRecord& j = Read(1, Common(1, 3) + ",4,25,gal/min,1,7,0.7,1.7,-3,0.3,1.3,5,0.5,1.5");
  EXPECT_EQ(j.Number, 4);
  EXPECT_EQ(j.Name, "Node A");
  EXPECT_EQ(j.JctType, 1);
  EXPECT_EQ(j.Defined, -1);
  EXPECT_FLOAT_EQ(j.Elevation, 12.5f);
  EXPECT_EQ(j.ElevationUnits, "feet");
  EXPECT_DOUBLE_EQ(j.InitialPressure, 20.0);
  EXPECT_EQ(j.InitialPressureType, 1);
  EXPECT_EQ(j.IconRotation, 90);
  EXPECT_EQ(j.CustomName, "");
  EXPECT_EQ(j.RawDataFileName, "curve.dat");
  const v4::BranchRecord& b = v4::BranchRecords[1];
  EXPECT_FLOAT_EQ(b.BoundaryFlow, 25);
  EXPECT_EQ(b.BoundaryFlowType, 1);
  EXPECT_EQ(std::vector<std::int16_t>(j.PipeNumber.begin() + 1, j.PipeNumber.begin() + 4), (std::vector<std::int16_t>{-3, 5, 7}));
  EXPECT_EQ(b.ConnectionPipeNumber[1], -3);
  EXPECT_FLOAT_EQ(b.K_In[1], 0.3f);
  EXPECT_FLOAT_EQ(b.K_Out[3], 1.7f);

  // A reservoir: its pipes start at the liquid surface; equal sizes keep the order of the line.
  const v4::JunctionRecord& r = Read(2, Common(2, 2) + ",4,10,feet,1,atm,62.4,lbm/ft3,5,1,0.5,1,0.1,-5,2,0.6,1,0");
  EXPECT_EQ(r.PipeNumber[1], 5);
  EXPECT_EQ(r.PipeNumber[2], -5);
  EXPECT_EQ(v4::ReservoirRecords[1].LossType[2], 2);
  EXPECT_FLOAT_EQ(v4::ReservoirRecords[1].PipeDepth[2], 10);
  EXPECT_FLOAT_EQ(v4::ReservoirRecords[1].R_D[1], 0.1f);
}

// Derived values and lines that are short, of another type or out of range.
TEST_F(Vozidi2Junctions, DerivedValuesAndOddLines) {
  struct Case {
    const char* what;
    std::int16_t type;
    std::string line;
    float lossValue;      // the loss factor the line leaves, when checked (-1 not)
    std::int16_t number;  // the common Number
  };
  const std::string valve = ",4,%d,0,psid,0,gal/min,1,2,0,0,0,psia,0,inches2,1.5,0,0,0,0";
  auto valveLine = [&](int lossType) {
    std::string v = valve;
    v.replace(v.find("%d"), 2, std::to_string(lossType));
    return Common(8, 2) + v;
  };
  const Case cases[] = {
      {"a loss factor is the first constant", 8, valveLine(0), 1.5f, 4},
      {"a curve loss has no loss factor", 8, valveLine(3), 0.0f, 4},
      {"integer 12.5 rounds to even", 8, "12.5" + valveLine(0).substr(1), 1.5f, 12},
      {"integer 13.5 rounds to even", 8, "13.5" + valveLine(0).substr(1), 1.5f, 14},
      {"integer out of range is not stored", 8, "40000" + valveLine(0).substr(1), 1.5f, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const v4::JunctionRecord& j = Read(c.type, c.line);
    EXPECT_EQ(j.Number, c.number);
    EXPECT_FLOAT_EQ(v4::ValveRecords[1].LossValueUser, c.lossValue);
    EXPECT_FLOAT_EQ(v4::ValveRecords[1].Curve.CurveFitConstant[0], 1.5f);
    EXPECT_EQ(j.PipeNumber[2], 2);
  }

  // A pump of type 2: the first constant is its design point; the curve file moves to the pump.
  Read(17, Common(17, 2) + ",4,2,1,feet,0,gal/min,1,2,x,y,z,250,1,0,0,0");
  const v4::PumpRecord& p = v4::PumpRecords[1];
  EXPECT_EQ(p.PumpSubType, 1);
  EXPECT_FLOAT_EQ(p.DesignFlowHead, 250);
  EXPECT_FLOAT_EQ(p.CurveFitConstant[0], 0);
  EXPECT_EQ(p.DesignFlowHeadUnits, "gal/min");
  EXPECT_EQ(p.PumpCurveText, "curve.dat");
  EXPECT_EQ(v4::ConvJunctions[1].RawDataFileName, "None");
  // A curve pump keeps its curve in its configuration.
  Read(17, Common(17, 2) + ",4,0,1,feet,0,gal/min,1,2,x,y,z,180,0,-0.0001,0,0");
  ASSERT_EQ(v4::PumpRecords[1].NumConfigs, 1);
  EXPECT_FLOAT_EQ(v4::PumpRecords[1].PumpConfig[1]->CurveFitConstant(2), -0.0001f);

  // Type codes without a block, and a data line of another type than the first line: only the
  // common fields are read and the type keeps its defaults.
  for (int code : {19, 20, 0, 30}) {
    SCOPED_TRACE(code);
    v4::CreateDefaultJunction(1, 20, 4, 0, 0);
    const float before = v4::GenCompRecords[1].LossValue;
    v2::ParseVozidi2JunctionData(1, Common(code, 2) + ",4,0,1,0,psid,0,gal/min,1,2,7,0,0,0,0");
    EXPECT_EQ(v4::ConvJunctions[1].ElevationUnits, "feet");
    EXPECT_FLOAT_EQ(v4::GenCompRecords[1].LossValue, before);
  }
  Read(8, Common(12, 2) + ",4,1,0,2,inches2,0.5,0,psid,0,gal/min,1,2,0,None,3,0,0,0,0");
  EXPECT_EQ(v4::ConvJunctions[1].JctType, 8);
  EXPECT_FLOAT_EQ(v4::OrificeRecords[1].LossValue, 0);

  // Code 18 is the general component; its auxiliary kind picks the icon.
  Read(20, Common(18, 2) + ",4,0,6,0,psid,0,gal/min,1,2,2.5,0,0,0,0");
  EXPECT_EQ(v4::ConvJunctions[1].IconIndex, 6);
  EXPECT_FLOAT_EQ(v4::GenCompRecords[1].LossValue, 2.5f);

  // A short line: the missing numbers read the last field's number, the missing texts keep
  // their defaults.
  const std::string units = v4::ValveRecords[1].BackPressureUnits;
  Read(8, Common(8, 2) + ",4,0,0,psid,0,gal/min,1,2,3");
  EXPECT_EQ(v4::ValveRecords[1].ExitType, 3);
  EXPECT_FLOAT_EQ(v4::ValveRecords[1].BackPressure, 3);
  EXPECT_EQ(v4::ValveRecords[1].BackPressureUnits, units);
}

TEST(ConverterVozidi2Pipes, CoordinateAndDataLinesFillThePipe) {
  std::int16_t f1 = 0, f2 = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  v2::ParseVozidi2PipeCoordinates("1,2,10.5,20,30,40.25", f1, f2, x1, y1, x2, y2);
  EXPECT_FLOAT_EQ(x1, 10.5f);
  EXPECT_FLOAT_EQ(y1, 20);
  EXPECT_FLOAT_EQ(x2, 30);
  EXPECT_FLOAT_EQ(y2, 40.25f);

  cvt::Convert::Pipes.assign(2, nullptr);
  cvt::Convert::Pipes[1] = std::make_shared<cvt::CPipe>();
  v2::ParseVozidi2PipeData(1, "7,Pipe A ,2,0,2,3,100,feet,6,inches,0,None,0,None,120,None,8,Steel,0,6 inch,STD,1.5,x,"
                              "12.5,gal/min,1,1,Oil,60,deg. F,55,lbm/ft3,20,centipoise,0.1, psia ");
  const cvt::CPipe& p = *cvt::Convert::Pipes[1];
  EXPECT_EQ(p.Number(), 7);
  EXPECT_EQ(p.Name(), "Pipe A");
  EXPECT_TRUE(p.Defined);
  EXPECT_FALSE(p.Locked);
  EXPECT_EQ(p.UpstreamJctLabel, 2);
  EXPECT_EQ(p.DownstreamJctLabel, 3);
  EXPECT_EQ(p.LengthUnits(), "feet");
  EXPECT_EQ(p.RoughnessType(), 8);  // as the line has it
  EXPECT_EQ(p.RoughnessUnits(), "None");
  EXPECT_FLOAT_EQ(p.Losses, 1.5f);
  EXPECT_DOUBLE_EQ(p.InitialFlow, 12.5);
  EXPECT_EQ(p.FluidName, "Oil");
  EXPECT_EQ(p.VaporPressureUnits, "psia");
  cvt::Convert::Pipes.clear();
}

}  // namespace
