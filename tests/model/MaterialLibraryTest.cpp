// Merging pipe material lines of several databases, data sets and defaults, record lines and
// the physical-property block.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/curves/CRawDataSet.h"
#include "model/database/CInsulation.h"
#include "model/database/CPipeMaterial.h"
#include "tests/model/DatabaseFixture.h"

namespace {

const char* const kMaterialLine = "0,Test Pipe,,,,,,,10,Rough,1,Rough,0,0.001,inches,1,,0";

class MaterialLibraryTest : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    WriteLines(root_ / "internal.dat", {"INTERNAL"});
    WriteLines(root_ / "local.dat", {"LOCAL"});
    WriteLines(root_ / "network.dat", {"NETWORK"});
    Connect(root_ / "internal.dat", 1);
    Connect(root_ / "local.dat", 2);
    Connect(root_ / "network.dat", 3);
    CUSTOM::ClearPipeMaterials();
  }
  static CPipeMaterial& Material(std::int16_t index = 1) {
    return *COMPDATA::PipeMaterials[static_cast<std::size_t>(index)];
  }
};

// A record line's fields, trimmed of blanks and tabs, each with the place where it starts; a line
// of many fields keeps every one of them in order.
TEST(RecordFields, SplitsTrimsAndPlacesEveryField) {
  struct Case {
    std::string line;
    std::vector<std::string> fields;
    std::vector<std::int32_t> starts;
  };
  std::string many;
  std::vector<std::string> manyFields{""};
  std::vector<std::int32_t> manyStarts{0};
  for (int k = 0; k < 300; ++k) {
    if (k > 0) many += ',';
    manyStarts.push_back(static_cast<std::int32_t>(many.size()) + 1);
    many += " f" + std::to_string(k);
    manyFields.push_back("f" + std::to_string(k));
  }
  const Case cases[] = {
      {"", {"", ""}, {0, 1}},
      {"a", {"", "a"}, {0, 1}},
      {" a , b\t,", {"", "a", "b", ""}, {0, 1, 5, 9}},
      {",,", {"", "", "", ""}, {0, 1, 2, 3}},
      {"x, \t ,y", {"", "x", "", "y"}, {0, 1, 3, 7}},
      {"\tthe field longer than fifteen \t, y ", {"", "the field longer than fifteen", "y"}, {0, 1, 34}},
      {many, manyFields, manyStarts},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> starts{42};
    EXPECT_EQ(SplitRecordFields(c.line, &starts), c.fields) << c.line;
    EXPECT_EQ(starts, c.starts) << c.line;
    EXPECT_EQ(SplitRecordFields(c.line), c.fields) << c.line;
  }
  // Fields reused from line to line keep nothing of the lines before, longer or shorter.
  std::vector<std::string> reused{"stale", "fields"};
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[pass == 0 ? i : std::size(cases) - 1 - i];
      SplitRecordFields(c.line, reused);
      EXPECT_EQ(reused, c.fields) << c.line;
    }
  }
}

TEST_F(MaterialLibraryTest, SizesOfTwoDatabasesMergeAndTheFirstDimensionStays) {
  CUSTOM::AddCustomPipeMaterial(kMaterialLine, 2);
  CUSTOM::AddCustomPipeMaterial("0,Test Pipe,1 inch,A,1,inches,0.1,inches,10,,0,1,,0", 2);
  CUSTOM::AddCustomPipeMaterial("0,TEST PIPE,1 inch,A,2,inches,0.2,inches,10,,0,1,,0", 3);
  CUSTOM::AddCustomPipeMaterial("0,Test Pipe,1 inch,B,0,None,0,None,10,,0,1,,0", 3);
  CUSTOM::AddCustomPipeMaterial("0,Test Pipe,1 inch,B,3,mm,0,None,10,,0,1,,0", 3);
  CUSTOM::AddCustomPipeMaterial("0,Test Pipe,2 inch,A,4,inches,0.2,inches,10,,0,1,,0", 3);
  ASSERT_EQ(COMPDATA::NumPipeMaterials, 1);
  CPipeMaterial& material = Material();
  EXPECT_EQ(material.MSTSourceDBIndex, 3);  // a network database takes over from the local one
  ASSERT_EQ(material.NumSizes(), 2);
  const CPipeType& a = *material.PipeSize(1)->PipeType(1);
  EXPECT_FLOAT_EQ(a.ID, 1.0f);
  EXPECT_NEAR(a.WallThicknessFeet(), 0.1 / 12.0, 1e-7);
  const CPipeType& b = *material.PipeSize(1)->PipeType(2);
  EXPECT_FLOAT_EQ(b.ID, 3.0f);  // a zero diameter left the type open for the later one
  EXPECT_EQ(b.IDUnits, "mm");
  EXPECT_EQ(b.MSTSourceDBIndex, 3);
  // Sizes and types inherit the material's set with origin 0.
  EXPECT_EQ(a.FrictionDataSetIndex("Rough", 2), 1);
  EXPECT_EQ(a.FrictionDataStructureOrigin(1), 0);
  EXPECT_EQ(a.FrictionDataSetDefault(), "Rough");
  EXPECT_EQ(CUSTOM::CountPipeMaterialLines(2), 2);  // the material line and type 1 inch A
  EXPECT_EQ(CUSTOM::CountPipeMaterialLines(3), 2);  // types 1 inch B and 2 inch A
}

TEST_F(MaterialLibraryTest, LinesBeforeTheirMaterialAndSetsPassedDown) {
  CUSTOM::AddCustomPipeMaterial("4,Duct,Small,,,,,,14,,,,,,0,1,,0", 1);
  CUSTOM::AddCustomPipeMaterial("4,Duct,Small,T1,0.5,feet,0,None,14,2,feet,3,feet,,0,1,,0", 1);
  ASSERT_EQ(COMPDATA::NumPipeMaterials, 1);
  EXPECT_EQ(Material().Geometry, 4);
  const CPipeType& type = *Material().PipeSize(1)->PipeType(1);
  EXPECT_FLOAT_EQ(type.NonCylinder1, 2.0f);
  EXPECT_EQ(type.NonCylinder2Units, "feet");
  EXPECT_NEAR(CUSTOM::GetPipeTypeNonCylinder2Feet("duct", "small", "T1"), 3.0, 1e-6);
  // A size line adds its set to the size's types with origin 1, a material line to every
  // size and type with origin 0; the more specific friction default wins.
  CUSTOM::AddCustomPipeMaterial("4,Duct,Small,,,,,,14,,,,,Lined,1,Lined,0,0.01,feet,1,,0", 1);
  CUSTOM::AddCustomPipeMaterial("4,Duct,,,,,,,14,,,,,Bare,1,Bare,0,0.001,feet,1,Wrap,1,Wrap,Glass,2,inches", 1);
  EXPECT_EQ(type.NumFrictionDataSets(), 2);
  EXPECT_EQ(type.FrictionDataStructureOrigin(type.FrictionDataSetIndex("Lined", -1)), 1);
  EXPECT_EQ(type.FrictionDataStructureOrigin(type.FrictionDataSetIndex("Bare", -1)), 0);
  EXPECT_EQ(type.FrictionDataSetDefault(), "Lined");
  EXPECT_EQ(Material().FrictionDataSetDefault(), "Bare");
  EXPECT_EQ(type.InsulationDataSetDefault(), "Wrap");
  EXPECT_NEAR(type.InsulationThicknessFeet(1), 2.0 / 12.0, 1e-7);
  EXPECT_EQ(type.InsulationComboString(), "Wrap (Glass)");
  EXPECT_EQ(type.InsulationDataSetAndDatabaseDefault(), "Wrap (Glass)");
  // Each set is written once, on the line of its level; the type's line carries only its own
  // dimensions (field 14 holds the friction default for a non-cylindrical geometry).
  const auto lines = Material().PrintAllElements(1);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 40), "4,Duct,,,,,,,14,,,,,Bare,1,Bare,0,0.001,");
  EXPECT_EQ(lines[1], "4,Duct,Small,,,,,,14,,,,,Lined,1,Lined,0,0.01,feet,1,Wrap,0");
  EXPECT_EQ(lines[2], "4,Duct,Small,T1,0.5,feet,0,None,14,2,feet,3,feet,Lined,0,1,Wrap,0");
  // The written lines load back into the same tree.
  CUSTOM::ClearPipeMaterials();
  for (const auto& line : lines) CUSTOM::AddCustomPipeMaterial(line, 1);
  EXPECT_EQ(Material().PrintAllElements(1), lines);
}

// A line naming only sets its types already hold still moves a type's friction default to the
// line's level when that level is lower than the one that set it, and leaves the types as they
// are otherwise.
TEST_F(MaterialLibraryTest, ALineOfSetsATypeHoldsMovesOnlyItsDefaultsOrigin) {
  CUSTOM::AddCustomPipeMaterial(kMaterialLine, 2);
  CUSTOM::AddCustomPipeMaterial("0,Test Pipe,1 inch,A,1,inches,0.1,inches,10,,0,1,,0", 2);
  const CPipeType& type = *Material().PipeSize(1)->PipeType(1);
  ASSERT_EQ(type.FrictionDataSetDefault(), "Rough");
  ASSERT_EQ(type.FrictionDataSetDefaultDataStructureOrigin, "0");
  CUSTOM::AddCustomPipeMaterial(kMaterialLine, 2);  // the material's line again
  EXPECT_EQ(type.FrictionDataSetDefaultDataStructureOrigin, "0");
  EXPECT_EQ(type.NumFrictionDataSets(), 1);
  // The same set and default named by the size's own line come from level 1.
  CUSTOM::AddCustomPipeMaterial("0,Test Pipe,1 inch,,,,,,10,Rough,1,Rough,0,0.001,inches,1,,0", 2);
  EXPECT_EQ(type.FrictionDataSetDefault(), "Rough");
  EXPECT_EQ(type.FrictionDataSetDefaultDataStructureOrigin, "1");
  EXPECT_EQ(type.NumFrictionDataSets(), 1);
}

// A size line's sets reach each type of the size that does not hold them yet, after a type that
// already holds them and is left as it is.
TEST_F(MaterialLibraryTest, ASizeLineReachesEveryTypeAfterOneItLeavesAsItIs) {
  const std::string sets = "10,Rough,1,Rough,0,0.001,inches,1,Wrap,1,Wrap,Glass,1,inches";
  CUSTOM::AddCustomPipeMaterial("0,Test Pipe,1 inch,A,1,inches,0.1,inches," + sets, 2);
  CUSTOM::AddCustomPipeMaterial("0,Test Pipe,1 inch,B,1,inches,0.1,inches,10,,0,1,,0", 2);
  const CPipeSize& size = *Material().PipeSize(1);
  ASSERT_EQ(size.NumTypes(), 2);
  ASSERT_EQ(size.PipeTypeToRead(2)->NumFrictionDataSets(), 0);
  CUSTOM::AddCustomPipeMaterial("0,Test Pipe,1 inch,,,,,," + sets, 2);
  for (std::int16_t t = 1; t <= 2; ++t) {
    const CPipeType& type = *size.PipeTypeToRead(t);
    EXPECT_EQ(type.NumFrictionDataSets(), 1) << type.Name;
    EXPECT_EQ(type.FrictionDataSetDefault(), "Rough") << type.Name;
    EXPECT_EQ(type.NumInsulationDataSets(), 1) << type.Name;
    EXPECT_EQ(type.InsulationDataSetDefault(), "Wrap") << type.Name;
  }
  EXPECT_EQ(size.PipeTypeToRead(1)->FrictionDataSetDefaultDataStructureOrigin, "2");
  EXPECT_EQ(size.PipeTypeToRead(2)->FrictionDataSetDefaultDataStructureOrigin, "1");
}

// A type line of a later database over a type already read changes what it brings to the type,
// each part alone, and a repeated line changes nothing.
TEST_F(MaterialLibraryTest, ALaterTypeLineChangesEachPartItBrings) {
  struct Case {
    const char* what;
    std::vector<const char*> lines;  // of the local user database, then of the network one
    std::function<std::string(const CPipeType&)> value;
    std::string expected;
  };
  const auto number = [](float value) { return std::to_string(value); };
  const Case cases[] = {
      {"inside diameter", {"0,P,1 inch,A,0,None,0.1,inches,10,,0,1,,0", "0,P,1 inch,A,1.5,inches,0.2,inches,10,,0,1,,0"},
       [&](const CPipeType& t) { return number(t.ID) + t.IDUnits + number(t.WallThickness()); }, number(1.5f) + "inches" + number(0.1f)},
      {"wall", {"0,P,1 inch,A,1,inches,0,None,10,,0,1,,0", "0,P,1 inch,A,1.5,inches,0.2,inches,10,,0,1,,0"},
       [&](const CPipeType& t) { return number(t.ID) + number(t.WallThickness()) + t.WallThicknessUnits(); }, number(1.0f) + number(0.2f) + "inches"},
      {"first other dimension", {"4,D,S,T,0.5,feet,0,None,14,0,None,3,feet,,0,1,,0", "4,D,S,T,0.5,feet,0,None,14,2,feet,5,feet,,0,1,,0"},
       [&](const CPipeType& t) { return number(t.NonCylinder1) + t.NonCylinder1Units + number(t.NonCylinder2); }, number(2.0f) + "feet" + number(3.0f)},
      {"second other dimension", {"4,D,S,T,0.5,feet,0,None,14,2,feet,0,None,,0,1,,0", "4,D,S,T,0.5,feet,0,None,14,4,feet,3,feet,,0,1,,0"},
       [&](const CPipeType& t) { return number(t.NonCylinder1) + number(t.NonCylinder2) + t.NonCylinder2Units; }, number(2.0f) + number(3.0f) + "feet"},
      {"friction set", {"0,P,1 inch,A,1,inches,0.1,inches,10,,0,1,,0", "0,P,1 inch,A,1,inches,0.1,inches,10,Smooth,1,Smooth,0,0.0001,inches,1,,0"},
       [](const CPipeType& t) { return t.FrictionDataSetDefault() + std::to_string(t.NumFrictionDataSets()); }, "Smooth1"},
      {"insulation set", {"0,P,1 inch,A,1,inches,0.1,inches,10,,0,1,,0", "0,P,1 inch,A,1,inches,0.1,inches,10,,0,1,Wrap,1,Wrap,Glass,1,inches"},
       [](const CPipeType& t) { return t.InsulationDataSetDefault() + t.InsulationDatabase(1); }, "WrapGlass"},
      {"default from the type's own line", {"0,P,,,,,,,10,Rough,1,Rough,0,0.001,inches,1,,0", "0,P,1 inch,A,1,inches,0.1,inches,10,,0,1,,0",
                                             "0,P,1 inch,A,1,inches,0.1,inches,10,Rough,1,Rough,0,0.001,inches,1,,0"},
       [](const CPipeType& t) { return t.FrictionDataSetDefault() + t.FrictionDataSetDefaultDataStructureOrigin; }, "Rough2"},
  };
  for (const Case& c : cases) {
    CUSTOM::ClearPipeMaterials();
    for (std::size_t i = 0; i + 1 < c.lines.size(); ++i) CUSTOM::AddCustomPipeMaterial(c.lines[i], 2);
    const std::vector<std::string> before = Material().PrintAllElements(-1);
    CUSTOM::AddCustomPipeMaterial(c.lines[c.lines.size() - 2], 3);
    CUSTOM::AddCustomPipeMaterial(c.lines[c.lines.size() - 2], 2);
    EXPECT_EQ(Material().PrintAllElements(-1), before) << c.what << ": the same line again";
    CUSTOM::AddCustomPipeMaterial(c.lines.back(), 3);
    EXPECT_EQ(c.value(*Material().PipeSize(1)->PipeType(1)), c.expected) << c.what;
  }
  // A type made outside a reading, with no database of its own yet, takes the line's.
  CPipeSize& size = *Material().PipeSize(1);
  CPipeType& made = *size.PipeType(size.AddNewType("B"));
  made.ID = 1.0f;
  made.IDUnits = "inches";
  made.SetWallThickness(0.1f);
  made.SetWallThicknessUnits("inches");
  ASSERT_EQ(made.MSTSourceDBIndex, -1);
  CUSTOM::AddCustomPipeMaterial("0,P,1 inch,B,1,inches,0.1,inches,10,,0,1,,0", 3);
  EXPECT_EQ(size.PipeType(2)->MSTSourceDBIndex, 3);
}

TEST_F(MaterialLibraryTest, DefaultOfTheLocalUserDatabaseWins) {
  CUSTOM::AddCustomPipeMaterial("0,P,,,,,,,10,Net,1,Net,0,0.002,inches,1,,0", 3);
  CUSTOM::AddCustomPipeMaterial("0,P,,,,,,,10,Mine,1,Mine,0,0.003,inches,1,,0", 2);
  EXPECT_EQ(Material().FrictionDataSetDefault(), "Mine");
  CUSTOM::AddCustomPipeMaterial("0,P,,,,,,,10,Internal,1,Internal,0,0.004,inches,1,,0", 1);
  EXPECT_EQ(Material().FrictionDataSetDefault(), "Mine");
  // A repeated description from another database is skipped: the first keeps the name.
  CUSTOM::AddCustomPipeMaterial("0,P,,,,,,,10,,1,Net,0,9,inches,1,,0", 1);
  EXPECT_FLOAT_EQ(Material().FrictionValue(Material().FrictionDataSetIndex("Net", -1)), 0.002f);
}

TEST_F(MaterialLibraryTest, TreeEditing) {
  CUSTOM::AddCustomPipeMaterial(kMaterialLine, 2);
  CUSTOM::AddCustomPipeMaterial("0,Test Pipe,1 inch,XS,1,inches,0.1,inches,10,,0,1,,0", 2);
  CUSTOM::AddCustomPipeMaterial("0,Test Pipe,1 inch,XXS,0.8,inches,0.2,inches,10,,0,1,,0", 3);
  CPipeMaterial& material = Material();
  CPipeSize& size = *material.PipeSize(1);
  EXPECT_EQ(size.GetTypeIndex("xs"), 1);
  EXPECT_EQ(size.GetTypeIndex("XXS"), 2);
  material.Rename("New Pipe");
  EXPECT_EQ(size.PipeType(2)->MaterialName, "New Pipe");
  EXPECT_FALSE(material.ModifyFrictionDataSet("Missing", "X", 1, "inches", 0));
  EXPECT_TRUE(material.ModifyFrictionDataSet("Rough", "Smooth", 0.0001f, "inches", 0));
  EXPECT_EQ(size.PipeType(1)->FrictionDescription(1), "Smooth");
  EXPECT_EQ(size.PipeType(1)->FrictionDataSetDefault(), "Smooth");
  EXPECT_TRUE(material.RemoveFrictionDataSet("Smooth", 2));
  EXPECT_EQ(size.PipeType(2)->NumFrictionDataSets(), 0);
  EXPECT_EQ(material.FrictionDataSetDefault(), "Smooth");  // the default name stays
  // Removing a size of database 2 removes its types of database 2; the size itself belongs to
  // database 2 here, but a type of database 3 stays only if the size stays.
  size.MSTSourceDBIndex = 3;
  EXPECT_FALSE(material.RemoveSize("1 inch", 2));
  ASSERT_EQ(material.NumSizes(), 1);
  EXPECT_EQ(material.PipeSize(1)->NumTypes(), 1);
  EXPECT_EQ(material.PipeSize(1)->PipeType(1)->Name, "XXS");
}

TEST_F(MaterialLibraryTest, CountOfOneMaterialOfTwoSizesOfThreeTypes) {
  CUSTOM::AddCustomPipeMaterial(kMaterialLine, 2);
  for (const char* size : {"S1", "S2"}) {
    CUSTOM::AddCustomPipeMaterial(std::string("0,Test Pipe,") + size + ",,,,,,10,Own,1,Own,0,0.01,inches,1,,0", 2);
    for (const char* type : {"T1", "T2", "T3"}) {
      CUSTOM::AddCustomPipeMaterial(std::string("0,Test Pipe,") + size + "," + type + ",1,inches,0.1,inches,10,,0,1,,0", 2);
    }
  }
  EXPECT_EQ(CUSTOM::CountPipeMaterialLines(2), 9);
}

// A new size takes what its material's line of each database gives when read; a new type what
// its size's lines give: per database the size's own line (origin 1), then its inherited sets
// turned into a material line (origin 0). Values keep the seven digits a line writes.
std::unique_ptr<CPipeSize> SizeReadFromMaterialLines(const CPipeMaterial& material, const std::string& name) {
  auto size = std::make_unique<CPipeSize>();
  size->Name = name;
  size->MaterialName = material.Name();
  size->MaterialGeometry = material.Geometry;
  for (std::int16_t k = 1; k <= COMPDATA::NumDatabaseConnections; ++k) {
    const std::string line = material.BuildSetLine(k, -1);
    if (line.empty()) continue;
    size->AddFrictionModels(line, k);
    size->AddInsulationModels(line, k);
  }
  return size;
}

std::unique_ptr<CPipeType> TypeReadFromSizeLines(const CPipeSize& size, const std::string& name) {
  auto type = std::make_unique<CPipeType>();
  type->Name = name;
  type->MaterialName = size.MaterialName;
  type->SizeName = size.Name;
  type->MaterialGeometry = size.MaterialGeometry;
  for (std::int16_t k = 1; k <= COMPDATA::NumDatabaseConnections; ++k) {
    const std::string own = size.BuildData(k, 1);
    if (!own.empty()) {
      type->AddFrictionModels(own, k);
      type->AddInsulationModels(own, k);
    }
    const std::string inherited = size.BuildData(k, 0);
    if (inherited.empty()) continue;
    std::size_t cut = 0;
    for (int commas = 0; commas < 4 && cut != std::string::npos; ++commas) {
      cut = inherited.find(',', commas == 0 ? 0 : cut + 1);
    }
    const std::string line = std::to_string(size.MaterialGeometry) + "," + size.MaterialName + ",," +
                             (cut == std::string::npos ? std::string() : inherited.substr(cut));
    type->AddFrictionModels(line, k);
    type->AddInsulationModels(line, k);
  }
  return type;
}

TEST_F(MaterialLibraryTest, NewSizesAndTypesTakeTheSetsTheirLevelsLinesGive) {
  CUSTOM::AddCustomPipeMaterial(
      "0,P,,,,,,,10,Smooth,2,Smooth,0,0.123456789,inches,Rough,1,1.5,mm,1,Wrap,1,Wrap,Glass,1.23456789,inches", 1);
  CUSTOM::AddCustomPipeMaterial("0,P,,,,,,,10,Net,1,Net,2,0.002,inches,1,Shell,1,Shell,Foam,25,mm", 3);
  CUSTOM::AddCustomPipeMaterial("0,P,1 inch,,,,,,10,Lined,1,Lined,3,7.654321987,mm,1,Cover,1,Cover,Cell,2,inches", 2);
  CUSTOM::AddCustomPipeMaterial("0,P,1 inch,A,1,inches,0.1,inches,10,,0,1,,0", 1);
  CUSTOM::AddCustomPipeMaterial("4,D,,,,,,,14,,,,,Bare,1,Bare,0,0.001,feet,1,,0", 2);
  CUSTOM::AddCustomPipeMaterial("4,D,Small,,,,,,14,,,,,Lined,1,Lined,0,0.01,feet,1,Wrap,1,Wrap,Glass,2,inches", 3);
  CUSTOM::AddCustomPipeMaterial("4,D,Small,T1,0.5,feet,0,None,14,2,feet,3,feet,,0,1,,0", 1);
  ASSERT_EQ(COMPDATA::NumPipeMaterials, 2);
  CPipeMaterial& pipe = Material(1);
  CPipeSize& inch = *pipe.PipeSize(1);
  const CPipeType& a = *inch.PipeType(1);
  ASSERT_EQ(a.NumFrictionDataSets(), 4);
  const std::int16_t smooth = a.FrictionDataSetIndex("Smooth", 1);
  const std::int16_t lined = a.FrictionDataSetIndex("Lined", 2);
  ASSERT_GT(smooth, 0);
  ASSERT_GT(lined, 0);
  EXPECT_EQ(a.FrictionValue(smooth), 0.1234568f);  // as a written line holds it
  EXPECT_EQ(a.FrictionDataStructureOrigin(smooth), 0);
  EXPECT_EQ(a.FrictionValue(lined), 7.654322f);
  EXPECT_EQ(a.FrictionModel(lined), 3);
  EXPECT_EQ(a.FrictionDataStructureOrigin(lined), 1);
  EXPECT_EQ(a.FrictionDataSetDefault(), "Lined");
  EXPECT_EQ(a.InsulationThickness(a.InsulationDataSetIndex("Wrap", 1, false)), 1.234568f);
  EXPECT_NEAR(a.InsulationThicknessFeet(a.InsulationDataSetIndex("Cover", 2, false)), 2.0 / 12.0, 1e-7);
  const CPipeType& t1 = *Material(2).PipeSize(1)->PipeType(1);
  EXPECT_EQ(t1.FrictionDataStructureOrigin(t1.FrictionDataSetIndex("Lined", 3)), 1);
  EXPECT_EQ(t1.FrictionDataStructureOrigin(t1.FrictionDataSetIndex("Bare", 2)), 0);

  ASSERT_TRUE(Messages().empty()) << Messages().front();

  // Texts edited in a window may hold commas or blanks at their ends, which a line does not
  // give back as they are (a comma shifts every later field: the line's reading then warns of
  // what it meets there); defaults chosen by the user are written even without a set.
  struct Edit {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Edit> edits = {
      {"nothing edited", [] {}},
      {"a size's set renamed with a comma", [&] { inch.ModifyFrictionDataSet("Lined", "Lined, old", 7.0f, "mm", 3); }},
      {"a material's set renamed with blanks", [&] { pipe.ModifyInsulationDataSet("Wrap", " Wrap ", 1.0f, "inches", "Glass"); }},
      {"units with a blank", [&] { pipe.ModifyFrictionDataSet("Net", "Net", 0.002f, "inches ", 2); }},
      {"a default chosen by the user", [&] { inch.SetFrictionDataSetDefault("Rough"); inch.FrictionDataSetDefaultSetByUser = true; }},
      {"a default of a blank", [&] { inch.SetInsulationDataSetDefault(" "); }},
      {"a material renamed with a comma", [&] { pipe.Rename("P, new"); }},
      {"a size renamed with a comma", [&] { inch.Rename("1, inch"); }},
      {"a size renamed to blanks", [&] { inch.Rename("  "); }},
  };
  int n = 0;
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.what);
    edit.apply();
    const std::string typeName = "New " + std::to_string(++n);
    Messages().clear();
    const CPipeType& added = *inch.PipeType(inch.AddNewType(typeName));
    const auto addedMessages = Messages();
    Messages().clear();
    EXPECT_TRUE(added.SameAs(*TypeReadFromSizeLines(inch, typeName)));
    EXPECT_EQ(addedMessages, Messages());
    const std::string sizeName = "Size " + std::to_string(n);
    Messages().clear();
    const CPipeSize& size = *pipe.PipeSize(pipe.AddNewSize(sizeName));
    const auto sizeMessages = Messages();
    Messages().clear();
    EXPECT_TRUE(size.SameAs(*SizeReadFromMaterialLines(pipe, sizeName)));
    EXPECT_EQ(sizeMessages, Messages());
    if (n == 1) {
      EXPECT_TRUE(addedMessages.empty() && sizeMessages.empty());
    }
  }
}

// A copy of a material whose conductivity is a table: the copy writes the same lines and holds a
// table of its own, so a change to either table leaves the other as it was.
TEST_F(MaterialLibraryTest, ACopyOfAMaterialHoldsATableOfItsOwn) {
  CUSTOM::AddCustomPipeMaterial(
      "0,Table Pipe,,,,,,,10,Rough,1,Rough,0,0.001,inches,1,,0,1,deg. F,500,0,5,0,lbm/ft3,1,1,490,"
      "1,Btu/hr-ft-R,1,1,30,2,None,1,0,3,None,1,0,4,None,1,0,1,1,3,deg. F,Btu/hr-ft-R,0,30,200,28,400,25",
      2);
  CUSTOM::AddCustomPipeMaterial("0,Table Pipe,1 inch,A,1,inches,0.1,inches,10,,0,1,,0", 2);
  ASSERT_EQ(COMPDATA::NumPipeMaterials, 1);
  const CPipeMaterial& material = Material();
  ASSERT_NE(material.Properties.RawDataSet(), nullptr);
  const auto copy = material.Clone();
  ASSERT_NE(copy->Properties.RawDataSet(), nullptr);
  EXPECT_NE(copy->Properties.RawDataSet(), material.Properties.RawDataSet());
  EXPECT_EQ(copy->Properties.NumRawDataSets(), material.Properties.NumRawDataSets());
  EXPECT_EQ(copy->PrintAllElements(2), material.PrintAllElements(2));
  EXPECT_TRUE(material.SameAs(*copy));
  copy->Properties.RawDataSet()->AddXYData(600.0f, 22.0f, 1, 0);
  EXPECT_EQ(material.Properties.RawDataSet()->NumDataPoints(), 3);
  EXPECT_FALSE(material.SameAs(*copy));
  EXPECT_FALSE(copy->SameAs(material));
}

// A copy of a material and the material keep their sizes and types apart, whichever of the two
// is then changed and however: through a size or type handed out, a line passed down to the
// levels, or a change to the size list of the material or the type list of a size.
TEST_F(MaterialLibraryTest, ACopyOfAMaterialAndTheMaterialKeepTheirTypesApart) {
  const std::vector<std::pair<const char*, std::function<void(CPipeMaterial&)>>> changes = {
      {"type handed out", [](CPipeMaterial& m) { m.PipeSize(1)->PipeType(2)->ID = 9.0f; }},
      {"line passed down", [](CPipeMaterial& m) {
         m.AddDataSets(SplitRecordFields("0,Test Pipe,,,,,,,10,Lined,1,Lined,0,0.0002,inches,1,,0"), 2);
       }},
      {"type added", [](CPipeMaterial& m) {
         CPipeType& type = *m.PipeSize(2)->PipeType(m.PipeSize(2)->AddNewType("C"));
         type.ID = 3.0f;
         type.MSTSourceDBIndex = 2;
       }},
      {"type removed", [](CPipeMaterial& m) { m.PipeSize(1)->RemoveType("A", -1); }},
      {"type deleted", [](CPipeMaterial& m) { m.PipeSize(2)->DeleteType(1); }},
      {"type replaced", [](CPipeMaterial& m) { m.PipeSize(1)->SetPipeType(1, std::make_unique<CPipeType>()); }},
      {"size renamed", [](CPipeMaterial& m) { m.PipeSize(1)->Rename("renamed"); }},
      {"material renamed", [](CPipeMaterial& m) { m.Rename("Other Pipe"); }},
      {"size handed out", [](CPipeMaterial& m) {
         m.PipeSize(2)->AddDataSets(SplitRecordFields("0,Test Pipe,2 inch,,,,,,10,Lined,1,Lined,0,0.0002,inches,1,,0"), 2);
       }},
      {"size added", [](CPipeMaterial& m) {
         CPipeSize& size = *m.PipeSize(m.AddNewSize("4 inch"));
         CPipeType& type = *size.PipeType(size.AddNewType("A"));
         type.ID = 4.0f;
         type.MSTSourceDBIndex = 2;
       }},
      {"size removed", [](CPipeMaterial& m) { m.RemoveSize("2 inch", -1); }},
      {"size deleted", [](CPipeMaterial& m) { m.DeleteSize(1); }},
      {"size replaced", [](CPipeMaterial& m) { m.SetPipeSize(2, std::make_unique<CPipeSize>()); }},
  };
  CUSTOM::AddCustomPipeMaterial(kMaterialLine, 2);
  for (const char* line : {"0,Test Pipe,1 inch,A,1,inches,0.1,inches,10,,0,1,,0",
                           "0,Test Pipe,1 inch,B,1.1,inches,0.05,inches,10,,0,1,,0",
                           "0,Test Pipe,2 inch,A,2,inches,0.2,inches,10,,0,1,,0"}) {
    CUSTOM::AddCustomPipeMaterial(line, 2);
  }
  ASSERT_EQ(COMPDATA::NumPipeMaterials, 1);
  const std::vector<std::string> lines = Material().PrintAllElements(2);
  for (const auto& [what, change] : changes) {
    for (const bool changeTheCopy : {false, true}) {
      const std::unique_ptr<CPipeMaterial> original = Material().Clone();
      const std::unique_ptr<CPipeMaterial> copy = original->Clone();
      ASSERT_TRUE(copy->SameAs(*original));
      change(changeTheCopy ? *copy : *original);
      const CPipeMaterial& changed = changeTheCopy ? *copy : *original;
      const CPipeMaterial& other = changeTheCopy ? *original : *copy;
      EXPECT_NE(changed.PrintAllElements(2), lines) << what;
      EXPECT_EQ(other.PrintAllElements(2), lines) << what << (changeTheCopy ? " in the copy" : " in the material");
      EXPECT_FALSE(other.SameAs(changed)) << what;
    }
  }
  EXPECT_EQ(Material().PrintAllElements(2), lines);
}

TEST(PhysicalPropertiesTest, BlockMergesOnlyMoreCompleteData) {
  CPipeMaterial material;
  material.ParsePhysicalProperties("0,M,,,,,,,10,,0,1,,0", 1);  // no block: nothing changes
  EXPECT_EQ(material.Properties.TemperatureUnits, "None");
  material.ParsePhysicalProperties(
      "0,M,,,,,,,10,,0,1,,0,1,deg. F,500,0,5,0,lbm/ft3,1,1,490,1,Btu/hr-ft-R,1,8,30,1,2,3,4,5,6,7,2,None,1,0,"
      "3,None,1,0,4,None,1,0,0",
      1);
  EXPECT_FLOAT_EQ(material.Properties.CurveFitConstant(0, 0), 490.0f);
  EXPECT_EQ(material.Properties.NumCurveFitConsts(1), 8);
  EXPECT_FLOAT_EQ(material.Properties.CurveFitConstant(1, 4), 4.0f);
  EXPECT_FLOAT_EQ(material.Properties.CurveFitConstant(1, 5), 0.0f);  // only five are kept
  EXPECT_FALSE(material.Properties.DataExists(2));
  // A later database without units does not replace the conductivity; the empty specific
  // heat is filled.
  material.ParsePhysicalProperties(
      "0,M,,,,,,,10,,0,1,,0,1,deg. C,100,0,5,0,None,1,0,1,None,1,1,99,2,Btu/lbm-R,1,1,0.11,3,None,1,0,4,None,1,0,"
      "1,1,2,deg. F,None,0,10,100,20",
      2);
  EXPECT_EQ(material.Properties.TemperatureUnits, "deg. C");
  EXPECT_FLOAT_EQ(material.Properties.CurveFitConstant(0, 0), 490.0f);
  EXPECT_FLOAT_EQ(material.Properties.CurveFitConstant(1, 0), 30.0f);
  EXPECT_FLOAT_EQ(material.Properties.CurveFitConstant(2, 0), 0.11f);
  ASSERT_NE(material.Properties.RawDataSet(), nullptr);
  EXPECT_EQ(material.Properties.RawDataSet()->NumDataPoints(), 2);
  // An insulation line replaces its properties; one ending before its table count has none.
  CInsulation insulation;
  insulation.Name = "Foam";
  insulation.ParseData("Foam,1,deg. F,300,0,3,0,lbm/ft3,1,1,2,1,Btu/hr-ft-R,1,2,0.02,0.0001,2,None,1,0");
  EXPECT_EQ(insulation.Properties.NumRawDataSets(), 0);
  EXPECT_FLOAT_EQ(insulation.Properties.CurveFitConstant(1, 1), 0.0001f);
  EXPECT_EQ(insulation.BuildData(), "Foam,1,deg. F,300,0,3,0,lbm/ft3,1,1,2,1,Btu/hr-ft-R,1,2,0.02,0.0001,2,None,1,0,0");
  CInsulation copy;
  copy.Properties.CopyMeFromPhysicalProperties(insulation.Properties);
  EXPECT_FLOAT_EQ(copy.Properties.CurveFitConstant(1, 0), 0.02f);
}

TEST(ThermalPropsTest, ConductivityByTemperatureUnit) {
  EXPECT_EQ(CMatInsThermalProps::GetTemperatureUnitCode("DEG. c"), 1);
  EXPECT_EQ(CMatInsThermalProps::GetTemperatureUnitCode("kelvin"), 4);
  EXPECT_NEAR(CMatInsThermalProps::ConvertRankineTo(671.67, 1), 100.0, 1e-9);
  EXPECT_NEAR(CMatInsThermalProps::ConvertRankineTo(671.67, 2), 212.0, 1e-9);
}

}  // namespace
