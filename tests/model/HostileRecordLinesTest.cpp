// Record lines read from model and database files are outside input. Every reader is fed its own
// sound line with each field in turn replaced by a hostile value (counts at and past their
// limits, 32767, -1, huge, NaN, no number) and with thousands of extra fields; each must come
// back with a clear refusal that leaves the object as it was, or with a sound object.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/AppFolders.h"
#include "files/READMOD.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/CInsulation.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/junctions/CCustomJct.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipeAddLoss.h"
#include "tests/model/PipeFixture.h"

namespace {

const std::vector<std::string> kHostileValues = {
    "6", "7", "100", "101", "102", "32766", "32767", "-1", "-32768", "1e9", "-1e9", "1e300", "NaN", "inf", "abc", "",
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = line.find(',', from);
    fields.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return fields;
}

std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line;
}

// The sound line with one field replaced by each hostile value, then the line followed by
// thousands of fields of each kind.
std::vector<std::string> HostileVariants(const std::string& sound) {
  std::vector<std::string> lines;
  const std::vector<std::string> fields = Fields(sound);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    for (const std::string& value : kHostileValues) {
      std::vector<std::string> changed = fields;
      changed[i] = value;
      lines.push_back(Join(changed));
    }
  }
  for (const char* filler : {"32767", "1", "None", "NaN"}) {
    std::string line = sound;
    for (int i = 0; i < 5000; ++i) line += std::string(",") + filler;
    lines.push_back(line);
    lines.push_back(Join({fields[0], "32767", "32767"}) + line.substr(sound.size()));
  }
  return lines;
}

// The first item line of a section of the shipped database.
std::string ShippedLine(const std::string& heading) {
  std::ifstream file(std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" /
                     "Rurevuv7.dat");
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == heading) break;
  }
  std::getline(file, line);  // the count
  std::getline(file, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

class HostileRecordLines : public PipeTest {};

TEST_F(HostileRecordLines, PipeRecordRefusesOrReadsSoundly) {
  CPipe pipe;
  pipe.ThisIsATempObj = true;
  pipe.AddLengthSegment(100.0f, 1.0f);
  pipe.SetNumVerticies(3);
  for (std::int16_t v = 1; v <= 3; ++v) pipe.SetXwksp(v, 100.0f * v);
  pipe.AddDesignLimit(1, 1, 5.0f, "feet/sec");
  pipe.AddConstraint("Velocity");
  pipe.SetPipeLossString("800:1:1.5:-1 2:1:45:0.5");
  const std::string sound = pipe.BuildData();
  ASSERT_TRUE(pipe.ParseData(sound)) << pipe.ReadError();

  for (const std::string& line : HostileVariants(sound)) {
    CPipe subject;
    subject.ThisIsATempObj = true;
    ASSERT_TRUE(subject.ParseData(sound));
    const std::string before = subject.BuildData();
    // A pipe just made (as a model being opened makes them) takes the same line the same way,
    // and one that refuses it stays as it was made.
    CPipe made;
    made.ThisIsATempObj = true;
    const std::string asMade = made.BuildData();
    const bool madeRead = made.ParseNewData(line);
    if (!subject.ParseData(line)) {
      EXPECT_FALSE(subject.ReadError().empty());
      EXPECT_EQ(subject.BuildData(), before) << line.substr(0, 200);
      EXPECT_FALSE(madeRead);
      EXPECT_EQ(made.ReadError(), subject.ReadError());
      EXPECT_EQ(made.BuildData(), asMade) << line.substr(0, 200);
      continue;
    }
    EXPECT_TRUE(madeRead) << made.ReadError();
    EXPECT_GE(subject.NumVerticies(), 0);
    EXPECT_LE(subject.NumVerticies(), CPipe::kMaxVertices);
    EXPECT_TRUE(std::isfinite(subject.AddLossK(false)) || std::isnan(subject.AddLossK(false)));
    // What was read writes a line that reads back.
    CPipe again;
    again.ThisIsATempObj = true;
    EXPECT_TRUE(again.ParseData(subject.BuildData())) << again.ReadError();
  }

  // Hostile fitting lists in the loss field, of this version and of older ones.
  std::string many = "06";
  for (int i = 0; i < 5000; ++i) many += " 2:32767:1e9:NaN";
  const std::string lossField = "06 800:1:1.5:-1 2:1:45:0.5";
  ASSERT_NE(sound.find(lossField), std::string::npos);
  for (const std::string& losses :
       {many, std::string("06 1:32767:1e9:NaN 212345:-1 99999999999:1"), std::string("06 : :: ::::"),
        std::string("05 99999999999 100") + std::string(300, '9'), std::string("1001045 8abc 12"),
        std::string("06 800:1:1e300:-1")}) {
    CPipe subject;
    subject.ThisIsATempObj = true;
    std::string line = sound;
    line.replace(line.find(lossField), lossField.size(), losses);
    if (!subject.ParseData(line)) continue;
    EXPECT_LE(subject.AddLossObj().NumAddLosses(), 32766);
    EXPECT_GE(subject.AddLossObj().NumAddLosses(), 0);
    CPipe again;
    again.ThisIsATempObj = true;
    EXPECT_TRUE(again.ParseData(subject.BuildData())) << again.ReadError();
  }

  // A damaged line: a vertex count of 32767 with nothing after it.
  CPipe damaged;
  damaged.ThisIsATempObj = true;
  EXPECT_FALSE(damaged.ParseData(",,,,,,,32767"));
  EXPECT_EQ(damaged.ReadError(), "Pipe record refused: the number of vertices 32767 is beyond the limit of 101.");
  EXPECT_TRUE(damaged.ParseData(",,,,,,,101"));
  EXPECT_EQ(damaged.NumVerticies(), 101);
}

TEST_F(HostileRecordLines, LossAnglesBeyondSixteenBitsAreClamped) {
  // A huge angle counts as the largest one, never as what it would wrap to.
  CPipeAddLoss largest;
  largest.AddNewLoss(0, 1, 1, 32767.0f, 0.5f, 0);
  largest.AddNewLoss(0, 3, 1, 32767.0f, 2.0f, 0);
  for (const float angle : {1e9f, 3.4e38f, 32768.0f, 4294967296.0f}) {
    SCOPED_TRACE(angle);
    CPipeAddLoss list;
    list.AddNewLoss(0, 1, 1, angle, 0.5f, 0);
    list.AddNewLoss(0, 3, 1, angle, 2.0f, 0);
    EXPECT_EQ(list.CalcSpecialAddLoss(1), largest.CalcSpecialAddLoss(1));
    EXPECT_EQ(list.CalcSpecialAddLoss(2), largest.CalcSpecialAddLoss(2));
  }
  // No number at all counts as 0, a sudden change.
  CPipeAddLoss sudden;
  sudden.AddNewLoss(0, 1, 1, 0.0f, 0.5f, 0);
  CPipeAddLoss noNumber;
  noNumber.AddNewLoss(0, 1, 1, std::nanf(""), 0.5f, 0);
  EXPECT_EQ(noNumber.CalcSpecialAddLoss(1), sudden.CalcSpecialAddLoss(1));
  // The loss string of a record gets there too.
  CPipeAddLoss read;
  read.ParseLossString("1:1:1e9:0.5", false);
  EXPECT_TRUE(std::isfinite(read.CalcSpecialAddLoss(1)));
}

TEST(HostileDataSetLines, CurveDataSetRefusesOrReadsSoundly) {
  Units::InitUnitFamilies();
  const std::string sound = "RDS1,2,3,gal/min,feet,Percent,0,100,0,50,90,60,100,70,65";
  for (const std::string& line : HostileVariants(sound)) {
    CRawDataSet set;
    set.ResetNumYGroups(1);
    set.AddXYData(1.0f, 2.0f, 1, 0);
    const std::string before = set.BuildDataSetData(true);
    std::int32_t position = 1;
    if (!set.ParseDataSetData(line, position, true)) {
      EXPECT_FALSE(set.ReadError().empty());
      EXPECT_EQ(set.BuildDataSetData(true), before);
      EXPECT_EQ(position, static_cast<std::int32_t>(line.size()) + 1);
      continue;
    }
    EXPECT_GE(set.NumYGroups(), 0);
    EXPECT_LE(set.NumYGroups(), CRawDataSet::kMaxYGroups);
    EXPECT_LE(set.NumDataPoints(), CRawDataSet::kMaxDataPoints);
    CRawDataSet again;
    std::int32_t at = 1;
    EXPECT_TRUE(again.ParseDataSetData(set.BuildDataSetData(true), at, true));
  }
  // The counts at their limits are read; one past is refused with its reason.
  CRawDataSet wide;
  std::int32_t position = 1;
  EXPECT_TRUE(wide.ParseDataSetData("K,100,0,x", position, true));
  EXPECT_EQ(wide.NumYGroups(), 100);
  position = 1;
  EXPECT_FALSE(wide.ParseDataSetData("K,101,0,x", position, true));
  EXPECT_EQ(wide.ReadError(),
            "Data set at field position 1 refused: the number of Y groups 101 is beyond the limit of 100.");
  EXPECT_EQ(wide.NumYGroups(), 100);
  position = 1;
  EXPECT_FALSE(wide.ParseDataSetData("K,1,32767,x", position, true));
}

TEST(HostileDataSetLines, ReferencesEndWithTheLine) {
  const std::string sound = "RDS1,3,2,1,2,5,6,2,1,7";
  for (const std::string& line : HostileVariants(sound)) {
    CRawDataSet set;
    std::int32_t position = 1;
    set.ParseDataSetReferences(line, position);
    EXPECT_LE(set.NumRefObjects(), CRawDataSet::kMaxDataPoints);
  }
}

TEST(HostileDataSetLines, ModelFileSectionKeepsOnlySoundSets) {
  CRawDataManager manager;
  READMOD::KeywordFile file;
  file.LoadText(
      "[RAW DATA SETS]\r\nNumber Raw Data Sets=3\r\nRDS1,1,1,x,y,1,2\r\nRDS2,101,1,x\r\nRDS3,1,1,x,y,3,4\r\n");
  manager.ReadAllRawDataSets(file);
  ASSERT_EQ(manager.NumRawDataSets(), 2);
  EXPECT_EQ(manager.RawDataSet(2)->RefKey, "RDS3");
  ASSERT_EQ(manager.ReadErrors().size(), 1u);
  EXPECT_NE(manager.ReadErrors()[0].find("Y groups 101"), std::string::npos);
}

TEST(HostileDatabaseLines, CustomComponentRefusesOrReadsSoundly) {
  Units::InitUnitFamilies();
  // A type without a class of its own: only the component's fields and data sets are read.
  const std::string sound = "Tank,11070008,3,2,RDS1,1,2,feet,ft3,0,0,10,100,None";
  for (const std::string& line : HostileVariants(sound)) {
    CCustomJct component;
    component.JctType = 26;
    component.CustomName = "Tank";
    component.DBSourceNum = 0;
    component.DataLine = line;
    std::int16_t err = -1;
    component.SetUpCustomData(err);
    if (!component.ReadError().empty()) {
      EXPECT_EQ(err, 1);
      EXPECT_FALSE(component.IsLoaded());
      EXPECT_EQ(component.NumRawDataSets(), 0);
      continue;
    }
    EXPECT_LE(component.NumRawDataSets(), CCustomJct::kMaxDataSets);
  }
  CCustomJct many;
  many.JctType = 26;
  many.CustomName = "Tank";
  many.DataLine = "Tank,11070008,3,32767,None";
  std::int16_t err = 0;
  many.SetUpCustomData(err);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(many.ReadError(), "Component Tank refused: the number of data sets 32767 is beyond the limit of 100.");
}

TEST(HostileDatabaseLines, FittingInsulationAndConnectionLines) {
  Units::InitUnitFamilies();
  // A fitting with a K(d) table: a refused table keeps the item out of the library.
  const std::string fitting =
      "1,100024,4,1,3-K Elbow,Long Radius,0,0,3-K Elbow Long Radius,Darby,-4,1,3,inches,None,0.5,0.43,1,0.37,2,0.31";
  for (const std::string& line : HostileVariants(fitting)) {
    CAddLossMgr library;
    const std::int32_t added = library.ParseDatabaseLineAndAdd(line, 1);
    if (added == 0) {
      EXPECT_EQ(library.count(), 0);
      continue;
    }
    const CAddLoss& item = *library.AddLossItem(added);
    if (item.AddLossRawData) {
      EXPECT_LE(item.AddLossRawData->NumYGroups(), CRawDataSet::kMaxYGroups);
    }
  }

  // An insulation: whatever its counts say, only five constants are kept, and a table whose
  // counts are beyond the data set's limits refuses the whole block.
  CInsulation insulation;
  insulation.Name = "Wool";
  insulation.Properties.SetCurveFitType(0, 1);
  insulation.Properties.SetNumCurveFitConsts(0, 2);
  insulation.Properties.SetCurveFitConstant(0, 0, 0.02f);
  insulation.Properties.SetCurveFitConstant(0, 1, 0.0001f);
  const std::string sound = insulation.BuildData();
  for (const std::string& line : HostileVariants(sound)) {
    CInsulation subject;
    subject.ParseData(line);
    // What was read writes a line that reads back to the same.
    CInsulation again;
    again.ParseData(subject.BuildData());
    EXPECT_EQ(again.BuildData(), subject.BuildData()) << line.substr(0, 200);
  }
  CPhysicalProperties properties(3);
  const std::string block = insulation.Properties.BuildBlock(1);
  ASSERT_TRUE(properties.ParseBlock(block, 1, false));
  const std::string table = block.substr(0, block.rfind(',')) + ",1,101,1,x";
  EXPECT_FALSE(properties.ParseBlock(table, 1, false));
  EXPECT_EQ(properties.BuildBlock(1), block);

  // A database connection line whose multiplier count says more than it holds.
  CDatabaseObject connection;
  connection.ParseDBInfo("0,Cost,2,1,None,None,None,32767,1.5", "None");
  EXPECT_EQ(connection.UserCostMultiplier(1), 1.5f);
}

TEST(HostileDatabaseLines, FluidSolidAndMaterialLinesOfTheShippedDatabase) {
  Units::InitUnitFamilies();
  const std::string fluidLine = ShippedLine("[Fluid List]");
  ASSERT_FALSE(fluidLine.empty());
  for (const std::string& line : HostileVariants(fluidLine)) {
    CFluid fluid;
    std::string problem;
    // A fluid of type -1 has no record of its own to write.
    if (!fluid.ParseData(line, &problem) || fluid.FluidType == -1) continue;
    // What was read writes a line that reads back.
    CFluid again;
    EXPECT_TRUE(again.ParseData(fluid.BuildData(false, false), &problem)) << problem << "\nIN  " << line.substr(0, 400) << "\nOUT " << fluid.BuildData(false, false).substr(0, 400);
  }

  const std::string solidLine = ShippedLine("[SOLIDS DATA]");
  ASSERT_FALSE(solidLine.empty());
  for (const std::string& line : HostileVariants(solidLine)) {
    CSolids solid;
    std::int32_t position = 1;
    if (!solid.ParseSolidsString(line, position)) continue;
    CSolids again;
    position = 1;
    EXPECT_TRUE(again.ParseSolidsString(solid.BuildSolidsString(), position));
  }

  // A material line: the friction and insulation counts say how many groups of four follow.
  const std::string materialLine = ShippedLine("[Pipe Material List]");
  ASSERT_FALSE(materialLine.empty());
  for (const std::string& line : HostileVariants(materialLine)) {
    COMPDATA::PipeMaterials.clear();
    COMPDATA::PipeMaterials.push_back(nullptr);
    COMPDATA::NumPipeMaterials = 0;
    CUSTOM::AddCustomPipeMaterial(line, 1);
    for (const auto& material : COMPDATA::PipeMaterials) {
      if (!material) continue;
      EXPECT_LE(material->NumFrictionDataSets(), static_cast<std::int32_t>(Fields(line).size()));
    }
  }
  COMPDATA::PipeMaterials.clear();
  COMPDATA::NumPipeMaterials = 0;
}
