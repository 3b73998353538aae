// The oldest own model format's pieces: the pipe section with its head and record lines, the
// junction head line and type folding, the fluid description rebuilt as a fluid record, and the
// passes that find the distinct viscosity models and pipe fluids of a model.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "convert/CPipe.h"
#include "convert/ConvJunctions.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/ConvertVozidi3.h"
#include "convert/ConvertVozidi4Ravot.h"
#include "convert/RecordFields.h"
#include "convert/Units.h"

namespace fs = std::filesystem;
namespace v3 = cvt::ConvertVozidi3;

namespace {

std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  // The separator goes before each field but the first, so the line has no trailing comma. That
  // matters to the reader: a text field with no separator after it is treated as cut off.
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line;
}

// A pipe record line of the old layout, fields 1 to 58, with the changes given (1-based field).
std::string PipeRecord(const std::vector<std::pair<int, std::string>>& changes = {}) {
  std::vector<std::string> f = {
      "7",      " Feed Line ", "1",     "0",     "3",      "4",     "250.5", "feet",  "6.065", "inches",
      "0",      "None",        "0",     "None",  "0.0018", "inches", "0",    "Steel", "0",     "6 inch",
      "STD",    "2.5",         "99",    "125.5", "gpm",    "1",     "1",     "Water", "60",    "deg. F",
      "62.4",   "lbm/ft3",     "1.1",   "centipoise",    "0.26",   "psia",  "0",     "1",     "",      "2",
      "0",      "10",          "-9999", "1",     "5",      "-1",    "-1",    "0",     "2.5",   "Btu/hr-ft2-F",
      "-1",     "70",          "deg. F", "1",    "0",      "0",     "0",     "0"};
  // Field numbers must lie between 1 and 58, as they index the list directly. Changes are applied
  // in order, so a later change to the same field wins.
  for (const auto& [field, value] : changes) f[static_cast<std::size_t>(field - 1)] = value;
  return Join(f);
}

// The parser writes into the global list Convert::Pipes, so the fixture builds the unit table for
// a fixed target first and empties the list afterwards. Read gives each record a list of its own,
// which keeps one case from seeing the values of the one before.
class ConverterVozidi3 : public ::testing::Test {
 protected:
  void SetUp() override {
    cvt::TargetFormat = 31;
    // The table is built from TargetFormat, so this call has to come after the target is set.
    cvt::Units::InitUnitFamilies();
  }
  void TearDown() override {
    cvt::TargetFormat = 0;
    // Pipes are numbered from 1 and slot 0 stays null, so an empty list still has one entry.
    cvt::Convert::Pipes.assign(1, nullptr);
    cvt::InFile.Close();
  }
  // A fresh pipe in slot 1 read from the record line.
  cvt::CPipe& Read(const std::string& record, std::int16_t* bend = nullptr) {
    // Replacing the list drops the pipe of the previous call. A reference returned by Read is
    // therefore good only until the next Read or the end of the test.
    cvt::Convert::Pipes.assign(2, nullptr);
    cvt::Convert::Pipes[1] = std::make_shared<cvt::CPipe>();
    std::int16_t b = 0;
    v3::ParseVozidi3PipeRecord(1, record, b);
    // The bend flag is not kept in the pipe. The parser hands it back so that the section reader
    // can decide whether the head line's third point is a vertex.
    if (bend) *bend = b;
    return *cvt::Convert::Pipes[1];
  }
};

TEST_F(ConverterVozidi3, PipeRecordFillsThePipe) {
  std::int16_t bend = 9;
  cvt::CPipe& p = Read(PipeRecord(), &bend);
  EXPECT_EQ(p.Number(), 7);
  EXPECT_EQ(p.Name(), "Feed Line");
  EXPECT_TRUE(p.Defined);
  EXPECT_FALSE(p.Locked);
  EXPECT_EQ(p.UpstreamJctLabel, 3);
  EXPECT_EQ(p.DownstreamJctLabel, 4);
  // The old record has one length for the whole pipe, and it becomes a single length segment.
  ASSERT_EQ(p.NumLengthSegments(), 1);
  EXPECT_FLOAT_EQ(p.LengthSegmentLength(1), 250.5f);
  EXPECT_EQ(p.LengthUnits(), "feet");
  EXPECT_FLOAT_EQ(p.ID(), 6.065f);
  EXPECT_EQ(p.IDUnits(), "inches");
  EXPECT_FLOAT_EQ(p.Roughness(), 0.0018f);
  EXPECT_EQ(p.RoughnessUnits(), "inches");
  EXPECT_EQ(p.Material, "Steel");
  EXPECT_EQ(p.Size, "6 inch");
  EXPECT_EQ(p.MaterialType, "STD");
  EXPECT_FLOAT_EQ(p.Losses, 2.5f);
  EXPECT_DOUBLE_EQ(p.InitialFlow, 125.5);  // field 23 is passed over
  EXPECT_EQ(p.InitialFlowUnits, "gpm");
  EXPECT_EQ(p.FluidName, "Water");
  EXPECT_FLOAT_EQ(p.Density, 62.4f);
  EXPECT_EQ(p.VaporPressureUnits, "psia");
  EXPECT_EQ(p.ModelStatus, 1);
  EXPECT_EQ(p.PipeClosedBy, "");
  EXPECT_EQ(p.WorkspaceID, 2);
  EXPECT_EQ(bend, 0);
  // Label offsets are multiplied by -15 on reading: 10 in field 42 becomes -150.
  EXPECT_FLOAT_EQ(p.VRLabelX, -150.0f);
  // -9999 marks an offset that is not set and is kept without the scaling, or it would turn into a
  // real position.
  EXPECT_FLOAT_EQ(p.VRLabelY, -9999.0f);
  EXPECT_EQ(p.ShowOnWorkspace, 5);
  EXPECT_FLOAT_EQ(p.U, 2.5f);
  EXPECT_EQ(p.U_Units, "Btu/hr-ft2-F");
  EXPECT_EQ(p.Internal_hc, -1);
  EXPECT_EQ(p.AmbientTemperatureUnits, "deg. F");
  EXPECT_EQ(p.HeatTransferModel, 1);
  EXPECT_EQ(p.ViscosityData().ViscosityModel(), 0);
  EXPECT_FLOAT_EQ(p.HTAreaRatio, 1.0f);  // 0 stands for the whole area
  EXPECT_EQ(p.Notes, "");
}

TEST_F(ConverterVozidi3, RoughnessTypesLabelsAreaRatiosAndNotes) {
  struct Case {
    std::vector<std::pair<int, std::string>> changes;
    const char* tail;  // text appended after field 58, nullptr none
    std::int16_t roughnessType, model, pulp;
    float c1, c2, labelX, areaRatio;
    const char* roughnessUnits;
    const char* notes;
  };
  // The rows change fields 17 (roughness type), 16 (its units), 42 (label X), 55 to 57 (pulp type
  // and two constants) and 58 (area ratio). Old type 5 becomes roughness 0 with viscosity model 1
  // and both constants; old 6 becomes 7 with model 2 and the first constant; old 7 and 8 become 5
  // and 6 with no model; type 3 is kept. An area ratio of 0 or -2 becomes 1, while 0.5 stays. The
  // units "C Hazen-Williams" become "None" in exactly that spelling; the lower-case form is kept.
  const Case cases[] = {
      // The paper-stock roughness types become viscosity models with their constants.
      {{{17, "5"}, {55, "3"}, {56, "1.5"}, {57, "2.5"}}, nullptr, 0, 1, 3, 1.5f, 2.5f, -150.0f, 1.0f, "inches", ""},
      {{{17, "6"}, {55, "2"}, {56, "4"}, {57, "8"}}, nullptr, 7, 2, 2, 4.0f, 0.0f, -150.0f, 1.0f, "inches", ""},
      {{{17, "7"}, {55, "2"}, {56, "4"}}, nullptr, 5, 0, 0, 0, 0, -150.0f, 1.0f, "inches", ""},
      {{{17, "8"}}, nullptr, 6, 0, 0, 0, 0, -150.0f, 1.0f, "inches", ""},
      {{{17, "3"}, {42, "-100"}, {58, "0.5"}}, nullptr, 3, 0, 0, 0, 0, 1500.0f, 0.5f, "inches", ""},
      {{{42, "-9999"}, {58, "-2"}, {16, "C Hazen-Williams"}}, nullptr, 0, 0, 0, 0, 0, -9999.0f, 1.0f, "None", ""},
      {{{16, "c hazen-williams"}}, ",", 0, 0, 0, 0, 0, -150.0f, 1.0f, "c hazen-williams", ""},
      {{{16, ""}}, ",   ", 0, 0, 0, 0, 0, -150.0f, 1.0f, "None", ""},
      {{}, ",a, b", 0, 0, 0, 0, 0, -150.0f, 1.0f, "inches", "a, b"},
  };
  for (const Case& c : cases) {
    // The tail brings its own leading separator, because notes are what follows the separator
    // after field 58. Notes may hold commas themselves: ",a, b" gives "a, b", and a tail of blanks
    // gives an empty note.
    const std::string record = PipeRecord(c.changes) + (c.tail ? c.tail : "");
    SCOPED_TRACE(record);
    cvt::CPipe& p = Read(record);
    EXPECT_EQ(p.RoughnessType(), c.roughnessType);
    EXPECT_EQ(p.RoughnessUnits(), c.roughnessUnits);
    cvt::CViscosityModel& v = p.ViscosityData();
    EXPECT_EQ(v.ViscosityModel(), c.model);
    EXPECT_EQ(v.PulpType, c.pulp);
    // A pipe with model 0 has no constants to read, and asking for one past the end throws, so the
    // checks depend on the model.
    if (c.model >= 1) {
      EXPECT_FLOAT_EQ(v.ViscosityConstant(1), c.c1);
      EXPECT_EQ(v.ViscosityConstantUnits(1), "None");
    }
    // Model 2 keeps one constant, so the second may be read only for model 1. The 8 given in field
    // 57 of the second row has no place to go.
    if (c.model == 1) {
      EXPECT_FLOAT_EQ(v.ViscosityConstant(2), c.c2);
    }
    EXPECT_FLOAT_EQ(p.VRLabelX, c.labelX);
    EXPECT_FLOAT_EQ(p.HTAreaRatio, c.areaRatio);
    EXPECT_EQ(p.Notes, c.notes);
  }
  // A line cut short: texts without a following separator keep the pipe's values.
  const cvt::CPipe& cut = Read("12,Short,1,1,5,6,10");
  EXPECT_EQ(cut.Number(), 12);
  EXPECT_EQ(cut.DownstreamJctLabel, 6);
  // Numbers ahead of the cut are read as usual. The length 10 is the last field, so the units that
  // should follow are missing and stay at the default of a new pipe.
  EXPECT_EQ(cut.LengthUnits(), "None");
  EXPECT_EQ(cut.Material, "None");
  EXPECT_EQ(cut.RoughnessUnits(), "None");
}

TEST_F(ConverterVozidi3, PipeSectionGivesEachPipeItsVertices) {
  const fs::path file = fs::temp_directory_path() / "cvt_v3_pipes.mdl";
  {
    std::ofstream out(file, std::ios::binary);
    // Each pipe has two lines: a head line with its start, end and bend points, then its record.
    // The section name is given in lower case here and is still found.
    out << "VUD VOZIDI VERSION 3.0 INPUT FILE\r\n\r\n[pipes]\r\nNumberOfPipes = 2\r\n"
        << "1,2,100,200,300,400,0,0\r\n" << PipeRecord() << "\r\n"
        << "1,2,10,20,30,40,50,60\r\n" << PipeRecord({{1, "8"}, {41, "1"}}) << "\r\n\r\n[JUNCTIONS]\r\n";
  }
  // The inner block has closed the stream by now, so the whole text is on disk before InFile opens
  // it.
  ASSERT_TRUE(cvt::InFile.Open(file.string()));
  std::int16_t count = 0;
  v3::ReadVozidi3Pipes(count);
  ASSERT_EQ(count, 2);
  // Two pipes need three slots, because slot 0 is unused.
  ASSERT_EQ(cvt::Convert::Pipes.size(), 3u);
  const cvt::CPipe& straight = *cvt::Convert::Pipes[1];
  // The bend flag in field 41 is 0, so the 0,0 at the end of the head line is not taken as a
  // point.
  ASSERT_EQ(straight.NumVerticies(), 2);
  EXPECT_FLOAT_EQ(straight.Xwksp(1), 100.0f);
  EXPECT_FLOAT_EQ(straight.Ywksp(2), 400.0f);
  const cvt::CPipe& bent = *cvt::Convert::Pipes[2];
  EXPECT_EQ(bent.Number(), 8);
  // The head line gives start, end, bend, but the vertices follow the path of the pipe. For
  // 10,20,30,40,50,60 the point 50,60 therefore goes between the other two.
  ASSERT_EQ(bent.NumVerticies(), 3);  // start, bend, end
  const float expected[3][2] = {{10, 20}, {50, 60}, {30, 40}};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(bent.Xwksp(i), expected[i - 1][0]);
    EXPECT_FLOAT_EQ(bent.Ywksp(i), expected[i - 1][1]);
  }
  // The file is closed first because the loop below writes the same path again.
  cvt::InFile.Close();
  // Without the section or its count line nothing is read and the count stays as passed in.
  for (const char* text : {"[OTHER]\r\n", "[PIPES]\r\nPipes = 2\r\n"}) {
    { std::ofstream(file, std::ios::binary) << text; }
    ASSERT_TRUE(cvt::InFile.Open(file.string()));
    count = 0;
    v3::ReadVozidi3Pipes(count);
    EXPECT_EQ(count, 0) << text;
    cvt::InFile.Close();
  }
  fs::remove(file);
}

TEST_F(ConverterVozidi3, DistinctViscosityModelsAndPipeFluids) {
  // Builds a new global pipe list from the records, in slots 1 to n, and returns n for the
  // collecting calls. Each use replaces the pipes of the one before.
  auto pipes = [](const std::vector<std::string>& records) {
    cvt::Convert::Pipes.assign(records.size() + 1, nullptr);
    for (std::size_t i = 0; i < records.size(); ++i) {
      cvt::Convert::Pipes[i + 1] = std::make_shared<cvt::CPipe>();
      std::int16_t bend = 0;
      v3::ParseVozidi3PipeRecord(static_cast<std::int32_t>(i + 1), records[i], bend);
    }
    return static_cast<std::int32_t>(records.size());
  };
  // Old roughness type 5 gives viscosity model 1, here with pulp type 1 and the constants 2 and 3.
  const std::string duffy = PipeRecord({{17, "5"}, {55, "1"}, {56, "2"}, {57, "3"}});
  struct Case {
    std::vector<std::string> records;
    std::vector<std::int16_t> models;
  };
  // Models are listed in order of first appearance and count as equal only when their constants
  // match too: changing one constant from 3 to 4 gives two entries of model 1. Plain pipes add one
  // entry of model 0, but only beside another model; a system of plain pipes alone gives an empty
  // list.
  const Case cases[] = {
      {{duffy, duffy, duffy, PipeRecord()}, {1, 0}},
      {{duffy, PipeRecord({{17, "5"}, {55, "1"}, {56, "2"}, {57, "4"}}), PipeRecord()}, {1, 1, 0}},
      {{PipeRecord(), PipeRecord()}, {}},
      {{PipeRecord({{17, "6"}, {55, "1"}, {56, "2"}})}, {2}},
  };
  for (const Case& c : cases) {
    const std::int32_t n = pipes(c.records);
    // Starting from -1 makes sure that the empty result is a 0 written by the call and not the
    // value passed in.
    std::int16_t count = -1;
    std::vector<std::shared_ptr<cvt::CViscosityModel>> models;
    v3::CollectPipeViscosityModels(n, count, models);
    ASSERT_EQ(count, static_cast<std::int16_t>(c.models.size()));
    // The collected models start at index 1, while the expected list starts at 0.
    for (std::size_t k = 0; k < c.models.size(); ++k) EXPECT_EQ(models[k + 1]->ViscosityModel(), c.models[k]);
  }

  const std::int32_t n = pipes({PipeRecord(), PipeRecord({{28, "None"}}), PipeRecord({{28, "Oil"}}),
                                PipeRecord({{28, "Oil"}})});
  std::int16_t count = 0;
  std::vector<std::string> names;
  // The name passed in, "Water", is left out of the list, and each other name is listed once. The
  // pipes hold Water, None, Oil and Oil, so two names remain: the replacement for "None", and Oil.
  v3::CollectPipeFluidNames(n, count, 1, "Water", names);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(names[1], "Unspecified");
  EXPECT_EQ(names[2], "Oil");
  // Collecting also changes the pipes: a fluid called "None" is renamed on the pipe itself and its
  // type set to 0, so that pipe and list agree. Code that needs the old name must read it before
  // this call.
  EXPECT_EQ(cvt::Convert::Pipes[2]->FluidName, "Unspecified");
  EXPECT_EQ(cvt::Convert::Pipes[2]->FluidType, 0);
  EXPECT_EQ(cvt::Convert::Pipes[3]->FluidType, 1);
}

TEST(ConverterVozidi3Shared, JunctionHeadLineAndTypeCodes) {
  struct Head {
    const char* line;
    std::int16_t number;
    float x, y;
    std::int16_t type;
  };
  // The first field is passed over. In the second row the line ends early: X and Y keep their
  // values, but the type takes the number of the last field, 1500. In the third, spaces inside a
  // number are dropped, so "1 2" reads as 12, a text reads as 0, and 2.5 gives type 2.
  const Head heads[] = {
      {"3,12,1500,2250,7", 12, 1500, 2250, 7},
      {"3,12,1500", 12, -1, -2, 1500},  // X and Y keep what was passed in
      {" 3 , 1 2 ,x, 7.5 , 2.5 ", 12, 0, 7.5f, 2},
      {"3,99999,1,2,3", -3, 1, 2, 3},  // a number out of range keeps the number
  };
  for (const Head& h : heads) {
    // The start values differ from anything in the lines, so a value the reader left alone can be
    // told from one it read.
    std::int16_t number = -3, type = -4;
    float x = -1, y = -2;
    v3::ReadJunctionHeadLine(h.line, number, x, y, type);
    EXPECT_EQ(number, h.number) << h.line;
    EXPECT_FLOAT_EQ(x, h.x) << h.line;
    EXPECT_FLOAT_EQ(y, h.y) << h.line;
    EXPECT_EQ(type, h.type) << h.line;
  }
  // Each row holds an old code, its 3.0 result and its 2.0 result. The two maps part at 18, 19 and
  // 25, which 3.0 keeps and 2.0 folds into 20. Both fold 21 and 24 into 20, and both pass 0 and -5
  // through unchanged.
  const std::int16_t codes[][3] = {{1, 1, 1},    {17, 17, 17}, {18, 18, 20}, {19, 19, 20}, {20, 20, 20},
                                   {21, 20, 20}, {24, 20, 20}, {25, 25, 20}, {0, 0, 0},    {-5, -5, -5}};
  for (const auto& c : codes) {
    EXPECT_EQ(v3::MapVozidi3JunctionType(c[0]), c[1]) << c[0];
    EXPECT_EQ(v3::MapVozidi2JunctionType(c[0]), c[2]) << c[0];
  }
}

TEST(ConverterVozidi3Shared, FluidDescriptionBecomesAFluidRecord) {
  // Name, six units, max and min temperature, 25 constants, five equations, file, reference values.
  auto description = [](const std::string& name, const std::string& densityEquation) {
    std::vector<std::string> f = {name, "deg. F", "lbm/ft3", "centipoise", "psia", "Btu/lbm-F", "Btu/hr-ft-F", "212", "32"};
    // The zero between 1 and 2 must survive, since a constant's place is its meaning. Only the
    // zeros after the last nonzero value are cut, so the record says 3,1,0,2.
    const char* densityConstants[] = {"1", "0", "2", "0", "0"};
    for (const char* c : densityConstants) f.push_back(c);
    // The four other properties have five constants each. The 0.5 is the first constant of the
    // second property, which is therefore written with the count 1; the remaining three get the
    // count 0.
    for (int k = 0; k < 20; ++k) f.push_back(k == 0 ? "0.5" : "0");
    f.push_back(densityEquation);
    for (int k = 0; k < 4; ++k) f.push_back("None");
    for (const char* tail : {"water.dat", "60", "28.1", "Btu/lbm"}) f.push_back(tail);
    return Join(f);
  };
  // Fluid type, name, a 0, the temperature units, then the maximum before the minimum, as in the
  // description, followed by empty fields.
  const std::string common = "1,Water,0,deg. F,212,32,,,,,,,,,";
  const std::string rest =
      ",0,centipoise,1,0.5,0,psia,0,0,Btu/lbm-F,0,0,Btu/hr-ft-F,0,0,None,None,0,0,water.dat,60,28.1,Btu/lbm";
  struct Case {
    std::int16_t type;
    std::string name, equation, fallback, record;
  };
  // The equation decides the form of the density block: "None" or blanks give flag 0 and the
  // constants, any other text gives flag 1 and the text itself. The test for "None" is
  // case-sensitive, so "none" counts as an equation. The fallback name is used when the
  // description has an empty name. Type 0 gives a three-field record and ignores the equation;
  // type 2 gives an empty string.
  const Case cases[] = {
      {1, "Water", "None", "", "Water," + common + ",0,lbm/ft3,3,1,0,2" + rest},
      {1, "Water", "   ", "", "Water," + common + ",0,lbm/ft3,3,1,0,2" + rest},
      {1, "Water", "none", "", "Water," + common + ",1,lbm/ft3,none" + rest},
      {1, "", "None", "Water", "Water," + common + ",0,lbm/ft3,3,1,0,2" + rest},
      {0, "Brine", "x", "Other", "Brine,0,Brine"},
      {2, "Water", "None", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation);
    EXPECT_EQ(v3::ConvertVozidi3FluidRecord(c.type, description(c.name, c.equation), c.fallback), c.record);
  }
}

// The 28 common fields of a junction data line of the given type and pipe count.
std::string JunctionCommon(int type, int pipes, const std::string& vrLabelX = "-9999") {
  // The pipe count given here must match the pipe groups a test appends, because the reader uses
  // it to find where the pipes end and the next field begins.
  return "4,Node," + std::to_string(type) + ",-1,0," + std::to_string(pipes) +
         ",0,12.5,feet,20,psia,1,70,deg. F,0,None,None,0,0,,1," + vrLabelX + ",-10000,1,5,-1,-1,-1";
}

TEST(ConverterVozidi3Junctions, DataLineFillsTheStoreAndOrdersThePipes) {
  namespace V4 = cvt::ConvertVozidi4;
  struct Case {
    const char* what;
    std::string line;
    std::int16_t type, pipes;
    // The connected pipes in the order they must have in the store, which can differ from the
    // order in the line.
    std::vector<std::int16_t> conn;
    std::vector<float> kIn;
    const char* notes;
    float vrLabelX;
    // Null skips the check of the written record; it is not the same as expecting an empty type
    // part.
    const char* typePart = nullptr;  // of the Vozidi 4.0 record line, when checked
    const char* perPipe = "";        // the per-pipe values before it in the full line
  };
  const std::string branch = JunctionCommon(1, 3) + ",4,5,gal/min,1,60,deg. F,";
  // Pipes are ordered by absolute number, and their loss factors move with them: 7,-3,5 with
  // 0.7,0.3,0.5 becomes -3,5,7 with 0.3,0.5,0.7. For 5 and -5 the sizes are equal, so the order of
  // the line stands. A line without pipes still has one field where they would be, and it must be
  // skipped or it would be read as the start of the notes. Notes are the whole rest of the line,
  // commas included.
  const Case cases[] = {
      {"pipes in order of size", branch + "7,0.7,1.7,-3,0.3,1.3,5,0.5,1.5,A note, with a comma", 1, 3, {-3, 5, 7},
       {0.3f, 0.5f, 0.7f}, "A note, with a comma", -9999.0f},
      {"equal sizes keep file order", JunctionCommon(1, 2, "12.5") + ",4,5,gal/min,1,60,deg. F,5,0.5,1,-5,0.6,1,", 1, 2,
       {5, -5}, {0.5f, 0.6f}, "", -187.5f},
      {"no pipes: one field passed over", JunctionCommon(1, 0) + ",4,5,gal/min,1,60,deg. F,skipped,Notes here", 1, 0,
       {0, 0}, {}, "Notes here", -9999.0f},
      {"reservoir", JunctionCommon(2, 1) + ",4,10,feet,1,atm,62.4,lbm/ft3,60,deg. F,0,3,1,0.25,1,0.1,", 2, 1, {3}, {0.25f},
       "", -9999.0f},
      {"dead end", JunctionCommon(11, 1) + ",4,9,End note", 11, 1, {9}, {}, "End note", -9999.0f},
      {"assigned flow", JunctionCommon(3, 2) + ",4,1,25,gal/min,1,80,deg. F,0.5,6,8,", 3, 2, {6, 8}, {}, "", -9999.0f,
       ",1,25,gal/min,1,80,deg. F,0.5"},
      {"assigned pressure", JunctionCommon(4, 2) + ",4,30,psig,80,deg. F,0,9,0.9,1.9,2,0.2,1.2,", 4, 2, {2, 9},
       {0.2f, 0.9f}, "", -9999.0f, ",0,30,psig,80,deg. F,0,0,0,None,None,0,0,None", ",0.2,1.2,0,0.9,1.9,0"},
      {"area change", JunctionCommon(5, 2) + ",4,2,1,30,0.8,3,5,Reducer", 5, 2, {3, 5}, {}, "Reducer", -9999.0f,
       ",2,1,30,0.8,0,None,0,0,None"},
      {"bend", JunctionCommon(6, 2) + ",4,1,45,1.5,-1,5,6,", 6, 2, {5, 6}, {}, "", -9999.0f,
       ",1,45,1.5,-1,0,None,0,0,None"},
      {"valve", JunctionCommon(8, 2) + ",4,1,0,psid,0,gpm,1,2,0,1,15,psia,70,deg. F,0.5,inches2,2.5,0,0,0,0,Gate", 8, 2,
       {1, 2}, {}, "Gate", -9999.0f,
       ",0,1,0,psid,0,gpm,-1,1,5,2.5,0,0,0,0,1,15,psia,70,deg. F,0.5,inches2,2.5,0,0,None,0"},
      {"valve by Cv", JunctionCommon(8, 2) + ",4,2,0,psid,0,gpm,1,2,0,1,15,psia,70,deg. F,0.5,inches2,40,0,0,0,0,", 8, 2,
       {1, 2}, {}, "", -9999.0f,
       ",0,2,0,psid,0,gpm,-1,1,5,40,0,0,0,0,1,15,psia,70,deg. F,0.5,inches2,0,0,0,None,0"},
      {"tee", JunctionCommon(7, 3) + ",4,1,45,2,0,6,7,8,", 7, 3, {6, 7, 8}, {}, "", -9999.0f, ",1,45,2,0"},
      {"control valve", JunctionCommon(9, 2) + ",4,1,2,50,psig,3,4,0,1,0,0.5,Ctl", 9, 2, {3, 4}, {}, "Ctl", -9999.0f,
       ",1,2,0,50,psig,0,1,0,1,0,0.5,None,0"},
      // An older control valve line ends after the valve state: its last field is the notes.
      {"older control valve", JunctionCommon(9, 2) + ",4,1,2,50,psig,3,4,0,1,Old", 9, 2, {3, 4}, {}, "Old", -9999.0f,
       ",1,2,0,50,psig,0,1,0,1,-1,0,None,0"},
      {"one-way valve", JunctionCommon(10, 2) + ",4,3,1,0,psid,1,gpm,5,6,1,2,psid,3,psia,0.1,in2,0,1.5,0,0,0,0,", 10, 2,
       {5, 6}, {}, "", -9999.0f, ",3,1,0,psid,1,gpm,-1,1,5,1.5,0,0,0,0,0,1,2,psid,3,psia,0.1,in2,1.5,0,0,None"},
      // An older orifice line lacks the flow-area kind: the notes' first part is read as it.
      {"older orifice", JunctionCommon(12, 2) + ",4,2,1,3,in2,0.5,0,psid,1,gpm,7,8,0.2,in2,0.6,0,0,0,0,Plate, thin", 12, 2,
       {7, 8}, {}, "thin", -9999.0f, ",2,1,0,psid,1,gpm,-1,1,5,0.6,0,0,0,0,0.2,in2,0,3,in2,0.5,0.6,0,0,None"},
      {"spray discharge", JunctionCommon(16, 2) + ",4,1.2,1,14.7,psia,60,deg. F,0.5,in2,0,1,psid,1,gpm,1,6,0,0,0,0,0,"
       "9,0.9,1.9,3,0.3,1.3,Nozzles", 16, 2, {3, 9}, {}, "Nozzles", -9999.0f,
       ",1,0,1,psid,1,gpm,-1,1,5,0,0,0,0,0,0.5,in2,6,1.2,1,14.7,psia,60,deg. F", ",0.3,1.3,0,0.9,1.9,0"},
      {"jet pump", JunctionCommon(18, 2) + ",4,0.5,0.2,3,1,10,gpm,1,100,psig,11,12,80,deg. F,Jet", 18, 2, {11, 12}, {}, "Jet",
       -9999.0f, ",0.5,0.2,3,1,10,gpm,1,100,psig,80,deg. F"},
      {"general component", JunctionCommon(20, 2) + ",4,1,7,0,psid,1,gpm,1,2,3.5,0,0,0,0,Filter", 20, 2, {1, 2}, {},
       "Filter", -9999.0f, ",0,1,0,psid,1,gpm,-1,1,5,3.5,0,0,0,0,0,None,3.5,0,0,None"},
      {"a type the store does not know", JunctionCommon(30, 0) + ",passed,rest, of line", 30, 0, {}, {}, "rest, of line",
       -9999.0f},
      {"cut short after the name", "4,Node", 0, 0, {}, {}, "Node", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The junction must be staged before its line is read, because the reader fills in a record
    // that already holds the defaults. The cut line has no type of its own, so it is staged as
    // type 1.
    V4::CreateDefaultJunction(1, c.type == 0 ? 1 : c.type, 4, 10, 20);
    cvt::ConvertVozidi3::ParseVozidi3JunctionData(1, c.line);
    const V4::JunctionRecord& j = V4::ConvJunctions[1];
    EXPECT_EQ(j.JctType, c.type);
    EXPECT_EQ(j.Notes, c.notes);
    EXPECT_FLOAT_EQ(j.VRLabelX, c.vrLabelX);
    // In "4,Node" the missing numbers are read from the last field, the text "Node", which gives
    // 0. That is how the staged type 1 turns into 0 and label X becomes 0, while the missing texts
    // keep their defaults.
    if (c.type == 0) {
      EXPECT_EQ(j.Name, "Branch");  // the name had no separator after it
      continue;
    }
    EXPECT_EQ(j.Name, "Node");
    EXPECT_FLOAT_EQ(j.Elevation, 12.5f);
    if (c.typePart) {
      // The record line of the Vozidi 4.0 layout ends with the type's own fields.
      cvt::TargetFormat = 3;
      const std::string line = V4::BuildVozidi4JunctionData(1, false);
      // On a whole record the values of each pipe come just before the type's own fields, so both
      // are compared as one tail.
      const std::string tail = std::string(c.perPipe) + c.typePart;
      ASSERT_GE(line.size(), tail.size());
      EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
      EXPECT_EQ(line.rfind(std::to_string(c.type) + ",4,Node," + std::to_string(c.pipes) + ",", 0), 0u) << line;
      // With true the writer gives the type part alone, without common fields or pipe values. The
      // two valve rows show how the loss type decides the derived loss: type 1 repeats its
      // constant 2.5 as the loss value, while type 2 keeps 40 as a constant and writes a loss of
      // 0.
      EXPECT_EQ(V4::BuildVozidi4JunctionData(1, true), c.typePart);
      cvt::TargetFormat = 0;
    }
    EXPECT_DOUBLE_EQ(j.InitialPressure, 20.0);
    EXPECT_EQ(j.NumberOfPipes, c.pipes);
    // Pipe numbers and loss factors are stored from index 1, the expected lists from 0.
    for (std::size_t k = 0; k < c.conn.size(); ++k) EXPECT_EQ(j.PipeNumber[k + 1], c.conn[k]) << k;
    for (std::size_t k = 0; k < c.kIn.size(); ++k) {
      // Loss factors sit in a separate store for each type. The rows that list them are of types
      // 1, 2 and 4; a row of another type needs its own branch here.
      const float kIn = c.type == 1   ? V4::BranchRecords[1].K_In[k + 1]
                        : c.type == 2 ? V4::ReservoirRecords[1].K_In[k + 1]
                                      : V4::AssignedPressureRecords[1].K_In[k + 1];
      EXPECT_FLOAT_EQ(kIn, c.kIn[k]) << k;
    }
  }
  // The reservoir row was read early in the loop, and its record is still there: staging the later
  // types in the same junction slot leaves the reservoir store alone.
  const V4::ReservoirRecord& r = V4::ReservoirRecords[1];
  EXPECT_FLOAT_EQ(r.PipeDepth[1], 10.0f);  // the depth of every pipe is the liquid elevation
  EXPECT_EQ(r.SurfacePressureUnits, "atm");
  EXPECT_FLOAT_EQ(r.R_D[1], 0.1f);
}

TEST(ConverterVozidi3Junctions, DefaultsFollowTheType) {
  namespace V4 = cvt::ConvertVozidi4;
  V4::CreateDefaultJunction(3, 2, 12, 100, 200);
  // Staging slot 3 makes the store large enough for it. Slot 0 is unused, and slot 2 is there but
  // blank.
  ASSERT_EQ(V4::ConvJunctions.size(), 4u);
  EXPECT_EQ(V4::ConvJunctions[2].Name, "");
  const V4::JunctionRecord& j = V4::ConvJunctions[3];
  EXPECT_EQ(j.Name, "Reservoir");
  EXPECT_EQ(j.IconIndex, 5);
  EXPECT_EQ(j.SpecialCondition, -1);
  // The type record is in slot 1 of its store even though the junction is in slot 3, so the two
  // indexes must not be mixed up.
  EXPECT_EQ(j.TypeRecordIndex, 1);
  EXPECT_FLOAT_EQ(j.LabelX, -999999.0f);
  EXPECT_EQ(V4::ReservoirRecords[1].Number, 12);
  EXPECT_FLOAT_EQ(V4::ReservoirRecords[1].SurfacePressure, 1.0f);
  V4::CreateDefaultJunction(1, 21, 5, 0, 0);
  EXPECT_EQ(V4::ConvJunctions[1].Name, "");
  // Type 21 has no record of its own, so the index is 0 and the name stays empty; code that
  // follows the index has to check for 0 first.
  EXPECT_EQ(V4::ConvJunctions[1].TypeRecordIndex, 0);
  EXPECT_EQ(V4::ConvJunctions[1].SpecialCondition, 0);
  EXPECT_EQ(V4::GetJunctionTypeName(7), "Tee/Wye");
}

}  // namespace

// The type parts of the Vozidi 4.0 layout for the control valve, one-way valve, pump, spray
// discharge and jet pump, in the layout's field order.
TEST(ConverterVozidi4Records, TypePartsOfTheValvesPumpsAndDischarges) {
  namespace V4 = cvt::ConvertVozidi4;
  cvt::ResetRunState();
  cvt::TargetFormat = 31;
  V4::CreateDefaultJunction(1, 9, 7, 0, 0);
  V4::ControlValveRecord& cv = V4::ControlValveRecords[1];
  // The staged defaults are wiped so that the expected line holds only zeros, blanks and the
  // values set here.
  cv = V4::ControlValveRecord{};
  cv.ValveType = 2, cv.ControlType = 1, cv.Stagnation = 1, cv.ControlValue = 50, cv.ControlUnits = "psia";
  cv.ClosedType = 3, cv.LossType = 1, cv.FullOpenLoss = 0.5f, cv.CVListName = "Valves", cv.OptimizeFlag = 1;
  cv.Constraints.NumConstraints = 2;
  // Names are read from index 1, so the first entry is a filler and a count of 2 writes Low and
  // High.
  cv.Constraints.ConstraintName = {"", "Low", "High"};
  EXPECT_EQ(V4::BuildVozidi4JunctionData(1, true), ",2,1,1,50,psia,0,0,3,0,1,0.5,None,0");
  // The optimization fields of the newest target follow only on a whole record.
  const std::string whole = V4::BuildVozidi4JunctionData(1, false);
  const std::string tail = ",2,1,1,50,psia,0,0,3,0,1,0.5,None,0,1,Valves,0,2,Low,High";
  ASSERT_GT(whole.size(), tail.size());
  EXPECT_EQ(whole.substr(whole.size() - tail.size()), tail);

  cvt::TargetFormat = 3;
  V4::CreateDefaultJunction(1, 10, 8, 0, 0);
  V4::CheckValveRecord& c = V4::CheckValveRecords[1];
  c = V4::CheckValveRecord{};
  c.CheckValveType = 1, c.Curve.LossType = 1, c.Curve.PressureUnits = "psid", c.Curve.FlowUnits = "gpm";
  c.Curve.CurveFitConstant = {2.5f, 0, 0, 0, 0};
  c.DeltaPressureType = 1, c.DeltaPressure = 1.5f, c.DeltaPressureUnits = "psid", c.SecondPressure = 2;
  c.SecondPressureUnits = "psia", c.LossValue = 3, c.Areas.RestrictedAreaUnits = "in2";
  EXPECT_EQ(V4::BuildVozidi4JunctionData(1, true),
            ",1,1,0,psid,0,gpm,0,0,0,2.5,0,0,0,0,0,1,1.5,psid,2,psia,0,in2,3,0,0,");

  // Whether a pump is controlled follows its control units, its kind of control is its own, and
  // its one seal drag stands for each.
  V4::CreateDefaultJunction(1, 17, 9, 0, 0);
  V4::PumpRecord& p = V4::PumpRecords[1];
  p = V4::PumpRecord{};
  p.PumpType = 1, p.NumSealDrags = 2, p.SealDragName = "Seal", p.SealDragValue = 0.5f, p.SealDragUnits = "hp";
  // ControlOn is set against the units on purpose, to show that the writer corrects it.
  p.ControlOn = 1, p.ControlType = 2, p.ControlUnits = "None";
  const std::string pump = V4::BuildVozidi4JunctionData(1, true);
  EXPECT_EQ(pump.rfind(",1,0,0,,0,0,,0,,0,,0,0,0,0,0,2,Seal,0.5,hp,Seal,0.5,hp,0,,0,0,,0,2,0,None,", 0), 0u) << pump;
  // Building the line changes the stored pump: with the units "None" the writer has set ControlOn
  // to 0. A caller that inspects the record afterwards sees the derived value and not the one it
  // stored.
  EXPECT_EQ(p.ControlOn, 0);
  p.ControlUnits = "psig";
  // Called for its effect on the record; the text is not needed.
  V4::BuildVozidi4JunctionData(1, true);
  EXPECT_EQ(p.ControlOn, 1);
  EXPECT_EQ(p.ControlType, 2);

  // A spray discharge writes its per-pipe values only on a whole record.
  V4::CreateDefaultJunction(1, 16, 10, 0, 0);
  // The writer puts out one group of pipe values for each pipe counted here, so without this the
  // factors set below would not appear.
  V4::ConvJunctions[1].NumberOfPipes = 1;
  V4::SprayRecord& s = V4::SprayRecords[1];
  s = V4::SprayRecord{};
  s.K_In[1] = 0.2f, s.K_Out[1] = 0.3f, s.SprayType = 2, s.SpargerHoles = 12, s.ExitPressure = 14.7f;
  EXPECT_EQ(V4::BuildVozidi4JunctionData(1, true).rfind(",2,0,0,,0,,0,0,0,0,0,0,0,0,0,,12,0,0,14.7,,0,", 0), 0u);
  const std::string spray = V4::BuildVozidi4JunctionData(1, false);
  // The group 0.2,0.3,0 stands between the last common field and the 2 that opens the type part.
  EXPECT_NE(spray.find(",-999,0.2,0.3,0,2,"), std::string::npos) << spray;

  V4::CreateDefaultJunction(1, 18, 11, 0, 0);
  V4::JetPumpRecord& e = V4::JetPumpRecords[1];
  e = V4::JetPumpRecord{};
  e.PRatioZeroFlowRatio = 0.4f, e.MaxFlowRatio = 2, e.SupplyFlowType = 1, e.SupplyPressure = 100, e.SupplyPressureUnits = "psig";
  EXPECT_EQ(V4::BuildVozidi4JunctionData(1, true), ",0.4,0,2,1,0,,0,100,psig,0,");
  cvt::TargetFormat = 0;
}

TEST(ConverterVozidi4Records, DefaultsOfTheOtherKinds) {
  namespace V4 = cvt::ConvertVozidi4;
  cvt::ResetRunState();
  cvt::TargetFormat = 3;
  V4::CreateDefaultJunction(1, 15, 5, 0, 0);
  EXPECT_EQ(V4::ConvJunctions[1].IconIndex, 4);
  EXPECT_EQ(V4::HeatExchangerRecords[1].Curve.CurveFitConstant,
            (std::array<float, 5>{-1.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(V4::HeatExchangerRecords[1].Number, 5);
  V4::ControlValveRecords[1].ValveState = 0;
  V4::CreateDefaultJunction(1, 9, 6, 0, 0);
  EXPECT_EQ(V4::BuildVozidi4JunctionData(1, true), ",0,0,0,0,None,0,1,-1,0,-1,0,None,0");
  V4::CreateDefaultJunction(1, 18, 7, 0, 0);
  EXPECT_EQ(V4::BuildVozidi4JunctionData(1, true).rfind(",-1,-1,-1,0,", 0), 0u);
  V4::CreateDefaultJunction(1, 12, 8, 0, 0);
  EXPECT_EQ(V4::OrificeRecords[1].Curve.LossType, 1);
  EXPECT_FLOAT_EQ(V4::OrificeRecords[1].RadiusRatio, -1.0f);
  cvt::TargetFormat = 0;
}

// A pump line: its curve goes to its one configuration, a pump of a design point gives its first
// constant as the design head, its curve file moves to the pump, and NPSH data in other units than
// the curve's are dropped with a request to enter them again.
TEST(ConverterVozidi3Junctions, PumpLinesKeepTheCurveInTheirConfiguration) {
  namespace V4 = cvt::ConvertVozidi4;
  cvt_test::RecordingHost host;
  // The converter reports through a global host. The recording one keeps each message in a list,
  // so the test can check both the text and the silence. It is a local object and has to be taken
  // out again before the test ends.
  cvt::SetHost(&host);
  auto pumpLine = [](const std::string& npshUnits, int pumpType) {
    std::string common = JunctionCommon(17, 2);
    // Nine characters are the length of "None,None". The second of these fields is the raw data
    // file name, which a pump takes over as its curve file.
    common.replace(common.find("None,None"), 9, "None,pump.dat");
    return common + ",12," + std::to_string(pumpType) + ",1,ft,1,gpm,3,4,x," + npshUnits +
           ",x,gpm,7,x,1750,0,0,x,0,0,None,0,0,0,90,1,100,0,-0.002,0,0,5,0.1,0,0,0,400,gpm,Main pump";
  };
  V4::CreateDefaultJunction(1, 17, 12, 0, 0);
  cvt::ConvertVozidi3::ParseVozidi3JunctionData(1, pumpLine("ft", 0));
  const V4::PumpRecord& p = V4::PumpRecords[1];
  ASSERT_EQ(p.PumpConfig.size(), 2u);
  // Constants are counted up to the last nonzero one: 100,0,-0.002,0,0 gives 3, with the zero in
  // between included, and the NPSH values 5,0.1,0,0,0 give 2.
  EXPECT_EQ(p.NumCurveFitConsts, 3);
  EXPECT_EQ(p.PumpConfig[1]->NumCurveFitConsts, 3);
  EXPECT_FLOAT_EQ(p.PumpConfig[1]->CurveFitConstant(2), -0.002f);
  EXPECT_EQ(p.PumpConfig[1]->NumNPSHCurveFitConsts, 2);
  EXPECT_FLOAT_EQ(p.Speed, 1750);
  EXPECT_FLOAT_EQ(p.MaxEfficiencyFlow, 400);
  EXPECT_EQ(p.CurrentConfig, 1);
  EXPECT_EQ(p.PumpCurveText, "pump.dat");
  EXPECT_EQ(V4::ConvJunctions[1].RawDataFileName, "None");
  EXPECT_EQ(V4::ConvJunctions[1].Notes, "Main pump");
  EXPECT_EQ(V4::ConvJunctions[1].PipeNumber[2], 4);
  // The NPSH units equal the curve's, so no message is due.
  EXPECT_TRUE(host.shown.empty());

  // The reference p stays on the same record slot, so the checks below see the pump of this second
  // line.
  V4::CreateDefaultJunction(1, 17, 12, 0, 0);
  cvt::ConvertVozidi3::ParseVozidi3JunctionData(1, pumpLine("m", 1));
  EXPECT_EQ(p.PumpSubType, 0);
  EXPECT_FLOAT_EQ(p.DesignFlowHead, 100);
  // The design point is taken out of the pump's own constants, while the configuration keeps the
  // full curve with its 100.
  EXPECT_FLOAT_EQ(p.CurveFitConstant[0], 0);
  EXPECT_FLOAT_EQ(p.PumpConfig[1]->CurveFitConstant(0), 100);
  EXPECT_EQ(p.NumNPSHCurveFitConsts, 0);
  EXPECT_EQ(p.PumpConfig[1]->NumNPSHCurveFitConsts, 0);
  // The pump is named by the number in its data line, 4, and not by the 12 it was staged with, so
  // the number must have been read before the message is made.
  EXPECT_EQ(host.shown, (std::vector<std::string>{"NPSH pressure/head units of m does not match pump curve.\r\n\r\n"
                                                  " Please re-enter the NPSH data for Pump J4"}));
  // The host is about to go out of scope, and the global pointer must not outlive it.
  cvt::SetHost(nullptr);
}

// Every kind's 4.0 record line reads back into the store and writes again the same line.
TEST(ConverterVozidi4Records, EveryKindReadsBackWhatTheWriterWrote) {
  namespace V4 = cvt::ConvertVozidi4;
  cvt::ResetRunState();
  cvt::TargetFormat = 3;
  for (std::int16_t type = 1; type <= 20; ++type) {
    SCOPED_TRACE(type);
    V4::CreateDefaultJunction(1, type, 7, 12.5f, 30);
    V4::JunctionRecord& j = V4::ConvJunctions[1];
    j.Name = "Node east";
    // The comma makes the notes a real test: the reader has to take the rest of the line and not
    // one field.
    j.Notes = "Checked, 2001";
    j.Elevation = 15;
    j.NumberOfPipes = type == 18 || type == 19 || type == 11 ? 1 : 2;
    j.PipeNumber[1] = 4, j.PipeNumber[2] = 9;
    // These values are set after staging, which would otherwise put the defaults back. They are
    // set on every pass but matter only when the type uses that record.
    V4::ValveRecords[1].Curve.CurveFitConstant[1] = 0.25f;
    V4::SprayRecords[1].K_In[2] = 0.4f;
    V4::PumpRecords[1].NumSealDrags = 0;
    if (type == 17) {
      auto config = std::make_shared<cvt::CPumpConfiguration>();
      config->ConfigName = "Curve A";
      config->SetCurveFitConstant(0, 120);
      // Configurations start at index 1 and slot 0 is null, so one configuration needs a list of
      // two.
      V4::PumpRecords[1].PumpConfig = {nullptr, config};
      V4::PumpRecords[1].NumConfigs = V4::PumpRecords[1].CurrentConfig = 1;
    }
    if (type == 2) V4::ReservoirRecords[1].LiquidElevation = 0;  // the reader drops it
    const std::string written = V4::BuildVozidi4JunctionData(1, false);
    // Staging again with number 0 and position 0 removes what was set above, so the number, name
    // and notes in the second line have to come from the parsed text.
    V4::CreateDefaultJunction(1, type, 0, 0, 0);
    V4::ParseVozidi4JunctionData(1, written);
    EXPECT_EQ(V4::ConvJunctions[1].Notes, "Checked, 2001");
    // Comparing the two lines checks every field the writer puts out, with no list of fields to
    // keep up to date for each kind.
    EXPECT_EQ(V4::BuildVozidi4JunctionData(1, false), written);
  }
  cvt::TargetFormat = 0;
}

// The kinds the sibling layout lacks: a pump becomes a compressor with the pump's current
// configuration, a reservoir a tank, a spray discharge a valve with an open exit.
TEST(ConverterVozidi4Records, KindsAreAdaptedForTheSiblingLayout) {
  namespace V4 = cvt::ConvertVozidi4;
  // Each pair is a type code and its counterpart in the sibling layout. Types 18, 19 and 20 all
  // become 17, and the codes 0 and 21, which have no kind here, become 20, so the map cannot be
  // reversed.
  const std::pair<int, int> map[] = {{1, 3}, {2, 1}, {3, 2}, {16, 8}, {17, 16}, {18, 17}, {19, 17}, {20, 17}, {0, 20}, {21, 20}};
  for (const auto& [vozidi, ravot] : map) EXPECT_EQ(V4::MapJunctionTypeToRavot(static_cast<std::int16_t>(vozidi)), ravot);
  V4::CreateDefaultJunction(1, 17, 3, 0, 0);
  V4::PumpRecord& p = V4::PumpRecords[1];
  p.PumpConfig.assign(4, nullptr);
  for (int k = 1; k <= 3; ++k) {
    p.PumpConfig[static_cast<std::size_t>(k)] = std::make_shared<cvt::CPumpConfiguration>();
    p.PumpConfig[static_cast<std::size_t>(k)]->ConfigName = "Curve " + std::to_string(k);
  }
  // The second of three configurations is the current one, so taking the first or the last by
  // mistake would show.
  p.NumConfigs = 3, p.CurrentConfig = 2, p.FlowUnits = "gpm";
  V4::AdaptJunctionDataForRavot(1, 17);
  EXPECT_EQ(V4::CompressorRecords[1].ConfigName, "Curve 2");
  // One configuration is carried over, so it is renumbered: the pump's number 2 becomes number 1
  // of 1. Keeping the old index would point past the end of the list.
  EXPECT_EQ(V4::CompressorRecords[1].NumConfigs, 1);
  EXPECT_EQ(V4::CompressorRecords[1].CurrentConfig, 1);
  EXPECT_EQ(V4::CompressorRecords[1].FlowUnits, "gpm");
  EXPECT_EQ(V4::ConvJunctions[1].IconIndex, 14);
  V4::CreateDefaultJunction(1, 16, 3, 0, 0);
  V4::SprayRecords[1].Curve.LossType = 1;
  V4::SprayRecords[1].LossValue = 2.5f;
  V4::SprayRecords[1].ExitPressure = 14.7f;
  V4::AdaptJunctionDataForRavot(1, 16);
  // The exit type -1 marks the open exit, and the spray's exit pressure becomes the pressure
  // behind the valve.
  EXPECT_EQ(V4::ValveRecords[1].ExitType, -1);
  // The valve takes its loss from the first curve constant, so the spray's loss value of 2.5 is
  // moved there for loss type 1.
  EXPECT_FLOAT_EQ(V4::ValveRecords[1].Curve.CurveFitConstant[0], 2.5f);
  EXPECT_FLOAT_EQ(V4::ValveRecords[1].BackPressure, 14.7f);
}
