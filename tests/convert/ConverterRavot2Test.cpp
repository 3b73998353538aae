// Junction records of the sibling products' 2.0 layout: type numberings, the defaults of a new
// junction, and record lines of every junction kind read into the junction store and written
// back; damaged lines are read as far as they go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/ConvJunctions.h"
#include "convert/Convert.h"
#include "convert/ConvertRavot2.h"
#include "convert/ConvertState.h"
#include "convert/RecordFields.h"

namespace v4 = cvt::ConvertVozidi4;
namespace r2 = cvt::ConvertRavot2;

namespace {

using cvt_test::JoinFields;


// The common part of a 2.0 record line as a model file holds it.
std::string Common(int type, int number, const std::string& name, const std::vector<int>& pipes, int icon,
                   int special, const std::string& notes = "") {
  std::vector<std::string> f = {std::to_string(type), std::to_string(number), name, std::to_string(pipes.size())};
  for (int p : pipes) f.push_back(std::to_string(p));
  const std::vector<std::string> rest = {
      "10.5",    "20",      "-1",      "0",       std::to_string(icon), "0", "-1", "12.5", "feet", "0", "0", "0",
      "None",    "1",       "1",       "50",      "psia", "70", "deg. F", "0", "None", "file.dat",
      std::to_string(special), "0", "", "1", "-999999", "-999999", "-999999", "-999999", "1", "5", "-1", "-1", "-1",
      std::to_string(notes.size()), notes, "", "", "", "", ""};
  f.insert(f.end(), rest.begin(), rest.end());
  return JoinFields(f);
}

class Ravot2Records : public ::testing::Test {
 protected:
  void SetUp() override {
    cvt::ResetRunState();
    cvt::SetHost(&host_);
  }
  void TearDown() override { cvt::SetHost(nullptr); }
  // Defaults of the line's type, then the line read over them; the position after reading.
  std::int32_t Read(std::int16_t type, const std::string& line) {
    r2::CreateDefaultRavotJunction(1, type, 0, 0, 0, 0);
    std::int32_t position = 0;
    r2::ReadRavot2JunctionData(1, line, 0, position);
    return position;
  }
  cvt_test::RecordingHost host_;
};

TEST_F(Ravot2Records, TypeNumberingsAndMaps) {
  EXPECT_EQ(r2::GetRavotJunctionTypeName(1), "Tank");
  EXPECT_EQ(r2::GetRavotJunctionTypeName(16), "Compressor");
  EXPECT_EQ(r2::GetRavotJunctionTypeName(18), "");
  EXPECT_EQ(cvt::ConvertRavot3::GetRavot3JunctionTypeName(26), "Separator");
  EXPECT_EQ(cvt::ConvertRavot3::GetRavot3JunctionTypeName(2), "Tank");
  EXPECT_EQ(cvt::ConvertRavot3::GetRavot3JunctionTypeName(19), "Volume Balance");
  const std::pair<double, std::int16_t> ravot2[] = {{0, 20}, {18, 20}, {-1, 20}, {1, 2}, {16, 17}, {3, 1}, {2, 3}, {17, 20}};
  for (const auto& [code, common] : ravot2) EXPECT_EQ(r2::MapRavot2TypeCode(code), common) << code;
  const std::pair<double, std::int16_t> ravot1[] = {{21, 17}, {18, 17}, {22, 22}, {0, 0}, {5, 5}};
  for (const auto& [code, mapped] : ravot1) EXPECT_EQ(cvt::ConvertRavot1::MapRavot1TypeCode(code), mapped) << code;
}

// Output-parameter ids of the older layouts in the 2.0 layout; unknown ids are dropped (0).
TEST_F(Ravot2Records, ParameterIdsOfTheOlderLayoutsAreRenumbered) {
  std::vector<std::int16_t> pipe(101, 0), junction(101, 0), other(101, 0);
  cvt::ConvertRavot1::FillRavotParameterIdMap(2, pipe);
  cvt::ConvertRavot1::FillRavotParameterIdMap(1, junction);
  cvt::ConvertRavot1::FillRavotParameterIdMap(3, other);
  const std::pair<int, int> pipes[] = {{0, 0}, {1, 4}, {5, 1}, {38, 69}, {40, 59}, {72, 102}, {76, 109},
                                       {78, 106}, {84, 115}, {85, 0}, {100, 0}};
  for (const auto& [old, now] : pipes) EXPECT_EQ(pipe[static_cast<std::size_t>(old)], now) << old;
  const std::pair<int, int> junctions[] = {{1, 1}, {2, 3}, {10, 27}, {15, 40}, {16, 0}};
  for (const auto& [old, now] : junctions) EXPECT_EQ(junction[static_cast<std::size_t>(old)], now) << old;
  EXPECT_EQ(other, std::vector<std::int16_t>(101, 0));
  // The renumbering of the output preferences uses the map for the 2.0 targets.
  cvt::TargetFormat = 12;
  std::vector<std::int16_t> ids = {0, 40, 85, 1};
  cvt::Convert::RenumberParameterIds(2, 3, ids);
  EXPECT_EQ(ids, (std::vector<std::int16_t>{0, 59, 0, 4}));
}

TEST_F(Ravot2Records, DefaultsSizePipesByTypeAndElevationUnitsByUnitSystem) {
  const std::pair<std::int16_t, std::size_t> limits[] = {{1, 11}, {3, 11}, {7, 4}, {11, 2}, {2, 2}, {4, 2}, {8, 3}, {16, 3}};
  for (const auto& [type, slots] : limits) {
    r2::CreateDefaultRavotJunction(1, type, 0, 0, 0, 2);
    EXPECT_EQ(v4::ConvJunctions[1].PipeNumber.size(), slots) << type;
    EXPECT_EQ(v4::ConvJunctions[1].ElevationUnits, "meters");
    EXPECT_EQ(v4::ConvJunctions[1].IconIndex, 1);
  }
  r2::CreateDefaultRavotJunction(1, 18, 0, 0, 0, 1);
  EXPECT_TRUE(v4::ConvJunctions[1].PipeNumber.empty());
  EXPECT_EQ(v4::ConvJunctions[1].Name, "");
  EXPECT_EQ(v4::ConvJunctions[1].ElevationUnits, "feet");
  r2::CreateDefaultRavotJunction(1, 9, 0, 0, 0, 0);
  EXPECT_EQ(v4::ControlValveRecords[1].Stagnation, -1);
  EXPECT_EQ(v4::ControlValveRecords[1].OpenPctInfo->NumYGroups(), 2);
  r2::CreateDefaultRavotJunction(1, 7, 0, 0, 0, 0);
  EXPECT_EQ(v4::TeeWyeRecords[1].LossType, 1);
}

// One line of every junction kind; where the reader leaves a field, the line holds the default,
// so reading and writing again must give the line back unchanged.
TEST_F(Ravot2Records, EveryKindReadsAndWritesBackTheSameLine) {
  const std::string curve5 = "1,None,1,None,-1,1,5,0.1,0.2,0.3,0.4,0.5";
  const std::vector<std::string> compressor = {
      "0", "1", "100", "feet", "0", "1", "None", "1", "None", "0", "None", "1", "1", "Default", "-1", "10",
      "inches", "-1", "1", "5", "1", "2", "3", "4", "5", "None", "", "0", "", "", "1", "5", "0", "0", "0",
      "0", "0", "", "", "", "1", "0", "-1", "1", "Seal", "0.5", "hp", "0", "None", "0", "0", "None", "0",
      "1", "0", "None", "0", "0", "1", "", "", "", "", "", "0", "0", "0", "None"};
  struct Case {
    std::int16_t type;
    std::vector<int> pipes;
    int icon, special;
    std::string typePart;
  };
  const Case cases[] = {
      {1, {4, 9}, 1, -1, "0.5,0.6,0.7,0.8,25,psia,80,deg. F,-1,0,Water"},
      {2, {3}, 24, 0, "1,100,gpm,0,70,deg. F,0.5,Oil"},
      {3, {4, 9, 2}, 8, 0, "0.1,0.2,0.3,0.4,0.5,0.6,1,5,gpm,0,60,deg. F,Water"},
      {4, {7}, 13, -1, "0.3,0.3,0,14.7,psia,60,deg. F,0,0,0.25,in2,Air"},
      {5, {1, 2}, 3, -1, "1,2,30,0.4,0.5,in2,0,0,None"},
      {6, {1, 2}, 3, -1, "1,45,1.5,0.3,0,None,0,0,None"},
      {7, {1, 2, 3}, 3, -1, "1,45,0,1"},
      {8, {1, 2}, 3, 0, "1,1," + curve5 + ",1,10,psia,60,deg. F,0.5,in2,2.5,1,3,in2,0"},
      {9, {1, 2}, 6, 0, "0,1,0,50,psia,0,1,-1,0,-1,0.2,None,0"},
      {10, {1, 2}, 3, 0, "3,1," + curve5 + ",0,0,1.5,psid,0,None,0,None,0,0,0,None"},
      {11, {5}, 3, -1, ""},
      {12, {1, 2}, 3, -1, "2,1," + curve5 + ",0,None,1,2,in2,-1,0,0,0,None"},
      {13, {1, 2}, 3, -1, "0," + curve5 + ",0.5,in2,0.2,in2,0,0,0,None"},
      {14, {1, 2}, 3, -1, "1,1," + curve5 + ",0,None,2,in2,0.5,0,0,0,None"},
      {15, {1, 2}, 4, 0,
       "1,1," + curve5 + ",1000,Btu/hr,5,gpm,1,Btu/lbm-F,60,deg. F,10,ft2,100,Btu/hr-ft2-F,1,0,0,0,None"},
      {16, {1, 2}, 14, 0, JoinFields(compressor)},
      {17, {1, 2}, 3, 0, "3,1," + curve5 + ",0.5,in2,0,0,0,None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string common = Common(c.type, 40 + c.type, r2::GetRavotJunctionTypeName(c.type), c.pipes, c.icon,
                                      c.special, " a,b ");
    const std::string line = c.typePart.empty() ? common : common + "," + c.typePart;
    Read(c.type, line);
    EXPECT_EQ(v4::ConvJunctions[1].Number, 40 + c.type);
    EXPECT_EQ(v4::ConvJunctions[1].Notes, " a,b ");
    EXPECT_EQ(v4::ConvJunctions[1].Locked, -1);
    v4::ConvJunctions[1].Notes = "a,b";  // the writer writes the trimmed note
    EXPECT_EQ(r2::BuildRavotJunctionData(1, 0), Common(c.type, 40 + c.type, r2::GetRavotJunctionTypeName(c.type),
                                                        c.pipes, c.icon, c.special, "a,b") +
                                                     (c.typePart.empty() ? "" : "," + c.typePart));
  }
  EXPECT_TRUE(host_.shown.empty());
  EXPECT_EQ(v4::TankRecords[1].K_Out[2], 0.8f);
  EXPECT_EQ(v4::CompressorRecords[1].SealDragName[1], "Seal");
}

TEST_F(Ravot2Records, ReaderMendsFlagsIconsAndFluidNames) {
  std::string line = Common(2, 5, "Feed", {3}, 0, 0) + ",1,100,gpm,0,70,deg. F,0.5,Oil\x15 light";
  // Field 7 (image size) holds 2.5 and field 11 (locked) holds 1; closed-by holds "None".
  line.replace(line.find("10.5,20,-1"), 10, "10.5,20,2.5");
  line.replace(line.find(",None,file.dat,0,0,,"), 21, ",None,file.dat,0,0,None,");
  Read(2, line);
  const auto& j = v4::ConvJunctions[1];
  EXPECT_EQ(j.ImageSize, -1.0f);
  EXPECT_EQ(j.IconIndex, 1);
  EXPECT_EQ(j.JctClosedBy, "");
  EXPECT_EQ(j.RawDataFileName, "file.dat");
  EXPECT_EQ(v4::AssignedFlowRecords[1].FluidName, "Oil, light");
  EXPECT_EQ(v4::AssignedFlowRecords[1].Flow, 100.0f);
}

// Valves given by a flow coefficient become loss-factor valves and the user is told; a valve
// whose loss source is set keeps its coefficient.
TEST_F(Ravot2Records, FlowCoefficientValvesBecomeLossFactorValves) {
  const std::string curve = "1,None,1,None,-1,1,2,0.1,0.2";
  Read(10, Common(10, 12, "Check", {1, 2}, 3, 0) + ",3,0," + curve + ",0,0,1.5,psid,0,None,0,None,0,0,0,None");
  EXPECT_EQ(v4::CheckValveRecords[1].Curve.LossType, 1);
  EXPECT_EQ(v4::CheckValveRecords[1].Curve.NumCurveFitConsts, 2);
  EXPECT_EQ(v4::CheckValveRecords[1].DeltaPressure, 1.5f);
  EXPECT_EQ(v4::ConvJunctions[1].Defined, 0);
  Read(8, Common(8, 7, "V", {1, 2}, 3, 0) + ",0,0," + curve + ",1,10,psia,60,deg. F,0.5,in2,2.5,1,3,in2,0");
  EXPECT_EQ(v4::ValveRecords[1].Curve.LossType, 1);
  EXPECT_EQ(v4::ValveRecords[1].LossValueUser, 2.5f);
  Read(8, Common(8, 8, "V", {1, 2}, 3, 0) + ",0,0," + curve + ",1,10,psia,60,deg. F,0.5,in2,2.5,1,3,in2,4");
  EXPECT_EQ(v4::ValveRecords[1].Curve.LossType, 0);
  EXPECT_EQ(v4::ValveRecords[1].LossSource, 4);
  EXPECT_EQ(host_.shown, (std::vector<std::string>{"Changed Cv to K factor for One-way Valve 12",
                                                   "Changed Cv to K factor for Valve 7"}));
}

// Damaged lines: cut short, counts out of range, text where numbers belong. The reader keeps the
// defaults where the line gives nothing and never reads past its end.
TEST_F(Ravot2Records, DamagedLinesAreReadAsFarAsTheyGo) {
  const std::string full = Common(3, 9, "Split", {4, 9, 2}, 8, 0) + ",0.1,0.2,0.3,0.4,0.5,0.6,1,5,gpm,0,60,deg. F,Water";
  for (std::size_t cut : {std::size_t{0}, std::size_t{3}, full.size() / 2, full.size() - 6}) {
    SCOPED_TRACE(cut);
    const std::int32_t position = Read(3, full.substr(0, cut));
    EXPECT_LE(position, static_cast<std::int32_t>(cut) + 2);
  }
  Read(7, "7,1,Tee,32767,1,2,3");
  EXPECT_EQ(v4::ConvJunctions[1].NumberOfPipes, 3);
  Read(16, Common(16, 1, "C", {1}, 14, 0) + ",0,1,100,feet,0,1,None,1,None,0,None,1,1,Default,-1,10,in,-1,1,32767,1");
  EXPECT_EQ(v4::CompressorRecords[1].CurveFitConstant[0], 1.0f);
  Read(16, Common(16, 1, "C", {1}, 14, 0) + "," + std::string(40, ',') + "-5");
  EXPECT_EQ(v4::CompressorRecords[1].NumSealDrags, 0);
  Read(1, Common(1, 1, "T", {1}, 1, -1, "x").replace(0, 1, "1") + ",abc,def");
  EXPECT_EQ(v4::ConvJunctions[1].Notes, "x");
  // A note length that runs past the end of the line leaves the note as it was.
  Read(11, "11,1,End,0,0,0,-1,0,1,0,0,0,feet,0,0,0,None,1,1,0,None,0,None,0,None,None,0,0,,1,0,0,0,0,1,5,-1,-1,-1,999,ab");
  EXPECT_EQ(v4::ConvJunctions[1].Notes, "");
}

}  // namespace
