// The standard database shipped with the program, read through the program's own readers.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/AppFolders.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CInsulation.h"
#include "model/database/CPipeMaterial.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/junctions/CCustomJct.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/PIPEMod.h"

#include <algorithm>
#include "tests/model/DatabaseFixture.h"

namespace {

// Runs the shipped database through the program's own readers and checks the library they build in
// the shared COMPDATA lists. Every test starts from a fresh copy of the file in the fixture's
// program folder, so a test may rewrite that copy freely. Some tests compare the loaded entries
// with tables of published values or with physical ranges. Others flatten the whole library into
// text, change a file or the library in memory, read again and compare the texts. Materials,
// sizes, types and losses are counted from 1, so the loops start there.
class ShippedDatabaseTest : public DatabaseFixture {
 protected:
  void SetUp() override {
    const auto shipped = std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "Rurevuv7.dat";
    // The base set-up comes first because the copy needs its program folder, and the copy comes
    // before the two readers because they read it. A failed assertion in SetUp keeps GoogleTest
    // from running the test body, so a missing file is reported once with its path.
    DatabaseFixture::SetUp();
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    std::filesystem::copy_file(shipped, program_ / "Rurevuv7.dat");
    // The list of connections is read before the contents, since the second call reads the
    // databases that the first one connects.
    CUSTOM::ReadDatabaseList();
    CUSTOM::ReadUserDataFile();
  }
};

TEST_F(ShippedDatabaseTest, StandardConnectionsAreTheShippedFileAndANewLocalUserDatabase) {
  ASSERT_EQ(COMPDATA::NumDatabaseConnections, 2);
  const CDatabaseObject& internal = *COMPDATA::Connection(1);
  EXPECT_EQ(internal.Description, "VUD DEFAULT INTERNAL DATABASE");
  EXPECT_EQ(internal.DBSourceType, 1);
  // The leading 6 counts the pairs that follow it: 1,1 then 2,1 then 3,1 then 16,1 then 19,1 and
  // 20,1. The description comes after them.
  EXPECT_EQ(internal.BuildDBString(),
            "6,1,1,2,1,3,1,16,1,19,1,20,1,VUD DEFAULT INTERNAL DATABASE,1,1,None,Rurevuv7.dat,None");
  // The local user database did not exist: it is created holding only its title.
  EXPECT_EQ(ReadLines(LocalUserDatabase()), std::vector<std::string>{"RUREVUV LOCAL USER DATABASE"});
  // A file holding nothing but its title still counts as a valid database, and reading it beside
  // the shipped one reports no duplicates.
  EXPECT_TRUE(COMPDATA::Connection(2)->IsValidDBFile());
  EXPECT_TRUE(CUSTOM::LastDuplicateReport().empty());
}

TEST_F(ShippedDatabaseTest, EveryMaterialSizeAndTypeLoadsWithConsistentDimensions) {
  // Used as a set of names: only the presence of a key is asked for, and the zeros are not read.
  const std::map<std::string, int> expectedSizes = {
      {"Steel", 0}, {"Stainless Steel", 0}, {"Copper Tubing", 0}, {"PVC", 0}, {"Ductile Iron", 0}};
  ASSERT_EQ(COMPDATA::NumPipeMaterials, 5);
  // Counts one for each material and one for each pipe type. The floor of 300 at the end catches a
  // library that loads without complaint but far too short.
  int lines = 0;
  for (std::int16_t m = 1; m <= COMPDATA::NumPipeMaterials; ++m) {
    const CPipeMaterial& material = *COMPDATA::PipeMaterials[static_cast<std::size_t>(m)];
    EXPECT_TRUE(expectedSizes.count(material.Name())) << material.Name();
    EXPECT_EQ(material.MSTSourceDBIndex, 1);
    ASSERT_GT(material.NumSizes(), 5) << material.Name();
    ++lines;
    for (std::int16_t s = 1; s <= material.NumSizes(); ++s) {
      const CPipeSize& size = *material.PipeSize(s);
      ASSERT_GT(size.NumTypes(), 0) << material.Name() << " " << size.Name;
      // A negative value means that no type of this size has been seen; the first type then sets
      // the diameter that the others must match.
      double outside = -1.0;
      for (std::int16_t t = 1; t <= size.NumTypes(); ++t) {
        const CPipeType& type = *size.PipeType(t);
        ++lines;
        SCOPED_TRACE(material.Name() + " " + size.Name + " " + type.Name);
        EXPECT_EQ(type.IDUnits, "inches");
        EXPECT_EQ(type.WallThicknessUnits(), "inches");
        EXPECT_GT(type.ID, 0.0f);
        EXPECT_GT(type.WallThickness(), 0.0f);
        EXPECT_NEAR(type.WallThicknessFeet(), type.WallThickness() / 12.0, 1e-6);
        // Every type of a size shares the size's outside diameter.
        const double od = type.ID + 2.0 * type.WallThickness();
        if (outside < 0) outside = od;
        // The tolerance leaves room for the rounding of inside diameter and wall. For 2 inch
        // schedule 40 the wall is (2.375 - 2.067) / 2 = 0.154, so 2.067 + 2 x 0.154 gives 2.375
        // again.
        EXPECT_NEAR(od, outside, 0.0015);
        // Types inherit the material's friction sets.
        EXPECT_EQ(type.FrictionDataSetIndex("Standard", 1) > 0, true);
        EXPECT_EQ(type.FrictionDataSetDefault(), "Standard");
      }
    }
  }
  EXPECT_GT(lines, 300);
}

TEST_F(ShippedDatabaseTest, OutsideDiametersOfKnownSizesFollowTheirStandards) {
  struct Case {
    const char* material;
    const char* size;
    const char* type;
    double outside;  // inches
  };
  // ASME B36.10M and B36.19M, ASTM B88 (nominal + 1/8 in), ASTM D1785.
  const Case cases[] = {{"Steel", "2 inch", "40", 2.375},        {"Steel", "12 inch", "STD", 12.75},
                        {"Stainless Steel", "4 inch", "10", 4.5}, {"Copper Tubing", "1 inch", "Type L", 1.125},
                        {"PVC", "6 inch", "schedule 80", 6.625}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.material) + " " + c.size + " " + c.type);
    const double id = CUSTOM::GetPipeTypeIDFeet(c.material, c.size, c.type) * 12.0;
    const double wall = CUSTOM::GetPipeTypeWallThicknessInches(c.material, c.size, c.type);
    // An unknown name gives a diameter of 0, so this stops a misspelt row here instead of letting
    // it show up as a wrong outside diameter.
    ASSERT_GT(id, 0.0);
    EXPECT_NEAR(id + 2.0 * wall, c.outside, 0.0015);
  }
  // Schedule 40 steel of 2 inch: inside diameter 2.067 in.
  EXPECT_NEAR(CUSTOM::GetPipeTypeIDFeet("steel", "2 INCH", "40"), 2.067 / 12.0, 1e-6);
  // The names in the lookup above differ from the library's in case and are still found; a type
  // that does not exist gives 0 and no error.
  EXPECT_EQ(CUSTOM::GetPipeTypeIDFeet("Steel", "2 inch", "no such type"), 0.0);
}

TEST_F(ShippedDatabaseTest, RoughnessAndConductivitiesAreInPhysicalRanges) {
  CMatInsThermalProps props;
  for (std::int16_t m = 1; m <= COMPDATA::NumPipeMaterials; ++m) {
    const CPipeMaterial& material = *COMPDATA::PipeMaterials[static_cast<std::size_t>(m)];
    SCOPED_TRACE(material.Name());
    // The index is above 0 only when the set exists. It is asserted before use because the values
    // below are read through it.
    const std::int16_t standard = material.FrictionDataSetIndex("Standard", -1);
    ASSERT_GT(standard, 0);
    EXPECT_EQ(material.FrictionModel(standard), 0);
    EXPECT_EQ(material.FrictionValueUnits(standard), "inches");
    EXPECT_GT(material.FrictionValue(standard), 0.00001f);
    EXPECT_LT(material.FrictionValue(standard), 0.02f);
    const std::int16_t hazen = material.FrictionDataSetIndex("Hazen-Williams", -1);
    ASSERT_GT(hazen, 0);
    EXPECT_EQ(material.FrictionModel(hazen), 3);
    // The Hazen-Williams set holds a C factor, not a roughness, so the range is about 100 to 160,
    // and a larger value means a smoother pipe.
    EXPECT_GE(material.FrictionValue(hazen), 100.0f);
    EXPECT_LE(material.FrictionValue(hazen), 160.0f);
    EXPECT_TRUE(material.Properties.DataExists(1));
    EXPECT_GT(material.Properties.CurveFitConstant(0, 0), 80.0f);  // density, lbm/ft3
    EXPECT_LT(material.Properties.CurveFitConstant(0, 0), 600.0f);
    // Temperatures are absolute, in degrees Rankine: 70 + 459.67 = 529.67. Entries of kind 0 are
    // materials; the insulations below use kind 1.
    const float k = props.Conductivity(props.FindOrAddEntry(0, material.Name()), 529.67f);  // 70 F
    EXPECT_GT(k, 0.05f);   // rigid PVC is about 0.11 Btu/hr-ft-R
    EXPECT_LT(k, 250.0f);  // copper is about 230
  }
  const float steel = props.Conductivity(props.FindOrAddEntry(0, "Steel"), 529.67f);
  // 60.5 W/m-K divided by 1.7307 is about 35 Btu/hr-ft-R, which lies within the 2.0 allowed around
  // 34.6.
  EXPECT_NEAR(steel, 34.6f, 2.0f);  // plain carbon steel near 300 K: 60.5 W/m-K
  // Three insulations and the unused slot 0, which is why the loop starts at 1.
  ASSERT_EQ(COMPDATA::InsulationNames.size(), 4u);
  for (std::size_t i = 1; i < COMPDATA::InsulationNames.size(); ++i) {
    const CInsulation& insulation = *COMPDATA::InsulationNames[i];
    SCOPED_TRACE(insulation.Name);
    EXPECT_TRUE(insulation.ReadOnly);
    const float k = props.Conductivity(props.FindOrAddEntry(1, insulation.Name), 659.67f);  // 200 F
    EXPECT_GT(k, 0.015f);
    EXPECT_LT(k, 0.06f);
  }
  // Checked last, so that it covers the conductivity lookups as well as the reading of the
  // database.
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ShippedDatabaseTest, FluidsSolidsAndComponentsAreListed) {
  ASSERT_EQ(COMPDATA::CustomFluidNames.size(), 4u);  // three library fluids and slot 0
  EXPECT_EQ(COMPDATA::CustomFluidNames[1]->FluidName, "Ethylene Glycol 50% (by volume)");
  EXPECT_TRUE(COMPDATA::CustomFluidNames[1]->ReadOnly);
  EXPECT_EQ(CUSTOM::FindFluidIndex("engine oil (UNUSED)"), 2);
  EXPECT_EQ(COMPDATA::Solids.size(), 4u);
  EXPECT_EQ(CUSTOM::FindSolidIndex("Sand (Medium)"), 2);
  ASSERT_GE(COMPDATA::CustomJcts.size(), 5u);
  for (std::size_t i = 1; i < COMPDATA::CustomJcts.size(); ++i) {
    CCustomJct& component = *COMPDATA::CustomJcts[i];
    // Starting from -1 means that a 0 can only have been written by the call.
    std::int16_t err = -1;
    component.SetUpCustomData(err);
    EXPECT_EQ(err, 0) << component.CustomName;
    EXPECT_EQ(component.VersionCode(), "11070008");
    EXPECT_GE(component.JctDataVersion(), 1);
  }
  const auto pumps = CUSTOM::FillComponentListBox(0, 17, true);
  EXPECT_EQ(pumps.size(), 3u);
  const auto branches = CUSTOM::FillComponentListBox(0, 1, true);
  // A list without any matching component still offers the entry "None".
  ASSERT_EQ(branches.size(), 1u);
  EXPECT_EQ(branches[0].Text, "None");
  CFluid fluid;
  std::int16_t err = -1;
  CUSTOM::LoadCustomFluid("ENGINE OIL (UNUSED)", fluid, 0, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(fluid.FluidType, 1);
  // The fluid was asked for in capitals, but its record carries the name as the library spells it.
  // The 41 characters are two names of 19 and the ",1," between them.
  EXPECT_EQ(fluid.BuildData(false, false).substr(0, 41), "Engine Oil (unused),1,Engine Oil (unused)");
}

TEST_F(ShippedDatabaseTest, EveryFittingLossFactorComputes) {
  ASSERT_TRUE(COMPDATA::AddLossMgr);
  const CAddLossMgr& library = *COMPDATA::AddLossMgr;
  ASSERT_GT(library.count(), 50);
  // A K(d) table in inches is looked up at the pipe diameter in feet: 3-K elbow at 1 inch.
  const CAddLoss* elbow = library.AddLossItem(library.GetAddLossIndex(100022));
  ASSERT_NE(elbow, nullptr);
  // At a diameter of 1 inch the power term is 1, so K = 0.14 x (1 + 4.0) = 0.7, using the
  // constants listed for the threaded elbow in the 3-K table further down.
  EXPECT_NEAR(elbow->CalcLossForItem(-1, 1.0 / 12.0, 1.0), 0.7f, 1e-5);
  const double diameters[] = {0.5, 1.0, 2.0, 4.0, 8.0, 12.0, 24.0};  // inches
  for (std::int32_t i = 1; i <= library.count(); ++i) {
    const CAddLoss& item = *library.AddLossItem(i);
    SCOPED_TRACE(item.GetDisplayName(1, true) + " id " + std::to_string(item.ID));
    EXPECT_TRUE(item.ReadOnly);
    EXPECT_EQ(item.DBSourceNum, 1);
    // The category can be worked out from the ID alone, so an item whose ID and stored category
    // disagree would be found under the wrong heading.
    EXPECT_EQ(CAddLossMgr::GetAddLossCatFromRef(item.ID), item.Category);
    EXPECT_FALSE(CAddLossMgr::GetLossModelTextFromNumber(item.LossModelType).empty());
    // These two models take their loss from a data set, which needs at least two points to give a
    // curve.
    if (item.LossModelType == -4 || item.LossModelType == -5) {
      ASSERT_TRUE(item.AddLossRawData);
      EXPECT_GT(item.AddLossRawData->NumDataPoints(), 1);
    }
    for (double d : diameters) {
      const float k = item.CalcLossForItem(-1, d / 12.0, 1.0);
      EXPECT_TRUE(std::isfinite(k));
      EXPECT_GE(k, 0.0f) << d;
      EXPECT_LT(k, 2000.0f) << d;
    }
    // The item line reads back to the same loss data.
    CAddLoss copy;
    std::int32_t position = 1;
    copy.ParseData(item.BuildData(), position);
    // CompareLossData answers true when the data differ, so false is the good result here.
    EXPECT_FALSE(copy.CompareLossData(item));
  }
}

TEST_F(ShippedDatabaseTest, HandbookFittingsFollowThePublishedResistanceCoefficients) {
  // Technical Paper No. 410, representative resistance coefficients: K as a multiple of fT
  // (model -3, smooth bends -6), or a constant K for entrances and exits (model 1).
  struct Published { const char* type; const char* subtype; float geometry; int model; float value; };
  // The geometry value is part of the key, because type and subtype alone are not unique: the six
  // mitre bends differ only in their angle, and so do the two threaded elbows.
  const Published table[] = {
      {"Standard Elbow", "Threaded", 90, -3, 30}, {"Standard Elbow", "Threaded", 45, -3, 16},
      {"Close Return Bend", "None", 180, -3, 50},
      {"Smooth Bend", "r/D=1", 90, -6, 20}, {"Smooth Bend", "r/D=1.5", 90, -6, 14},
      {"Smooth Bend", "r/D=2", 90, -6, 12}, {"Smooth Bend", "r/D=3", 90, -6, 12},
      {"Smooth Bend", "r/D=4", 90, -6, 14}, {"Smooth Bend", "r/D=6", 90, -6, 17},
      {"Smooth Bend", "r/D=8", 90, -6, 24}, {"Smooth Bend", "r/D=10", 90, -6, 30},
      {"Smooth Bend", "r/D=12", 90, -6, 34}, {"Smooth Bend", "r/D=14", 90, -6, 38},
      {"Smooth Bend", "r/D=16", 90, -6, 42}, {"Smooth Bend", "r/D=20", 90, -6, 50},
      {"Mitre Bend", "None", 15, -3, 4}, {"Mitre Bend", "None", 30, -3, 8}, {"Mitre Bend", "None", 45, -3, 15},
      {"Mitre Bend", "None", 60, -3, 25}, {"Mitre Bend", "None", 75, -3, 40}, {"Mitre Bend", "None", 90, -3, 60},
      {"Gate", "Wedge Disc", 100, -3, 8}, {"Globe", "Conventional", 100, -3, 340},
      {"Globe", "Y-Pattern", 100, -3, 55}, {"Angle", "Conventional", 100, -3, 150},
      {"Ball", "Full Port", 100, -3, 3}, {"Plug", "Straight Way", 100, -3, 18},
      {"Plug", "3-Way Straight Through", 100, -3, 30}, {"Plug", "3-Way Branch", 100, -3, 90},
      {"Butterfly", "2 to 8 inch", 100, -3, 45}, {"Butterfly", "10 to 14 inch", 100, -3, 35},
      {"Butterfly", "16 to 24 inch", 100, -3, 25},
      {"Swing Check", "Conventional", 0, -3, 100}, {"Swing Check", "Clearway", 0, -3, 50},
      {"Lift Check", "Conventional", 0, -3, 600}, {"Lift Check", "Angle", 0, -3, 55},
      {"Tilting Disc", "5 deg, 2 to 8 inch", 0, -3, 40}, {"Tilting Disc", "5 deg, 10 to 14 inch", 0, -3, 30},
      {"Tilting Disc", "5 deg, 16 to 48 inch", 0, -3, 20}, {"Tilting Disc", "15 deg, 2 to 8 inch", 0, -3, 120},
      {"Tilting Disc", "15 deg, 10 to 14 inch", 0, -3, 90}, {"Tilting Disc", "15 deg, 16 to 48 inch", 0, -3, 60},
      {"Stop Check", "Globe", 0, -3, 400},
      {"Foot Valve with Strainer", "Poppet Disc", 0, -3, 420}, {"Foot Valve with Strainer", "Hinged Disc", 0, -3, 75},
      {"Entrance", "Inward Projecting", 0, 1, 0.78f}, {"Entrance", "Sharp Edged", 0, 1, 0.5f},
      {"Entrance", "Rounded r/d=0.02", 0.02f, 1, 0.28f}, {"Entrance", "Rounded r/d=0.04", 0.04f, 1, 0.24f},
      {"Entrance", "Rounded r/d=0.06", 0.06f, 1, 0.15f}, {"Entrance", "Rounded r/d=0.10", 0.1f, 1, 0.09f},
      {"Entrance", "Rounded r/d=0.15", 0.15f, 1, 0.04f}, {"Exit", "Projecting, Sharp or Rounded", 0, 1, 1.0f},
      {"Standard Tee", "Flow Through Run", 0, -3, 20}, {"Standard Tee", "Flow Through Branch", 0, -3, 60},
  };
  // Commas separate the fields of a record, so a comma inside a name is stored as the character
  // 0x15. It is turned back here to let the names match the table.
  auto text = [](std::string t) {
    std::replace(t.begin(), t.end(), '\x15', ',');
    return t;
  };
  const CAddLossMgr& library = *COMPDATA::AddLossMgr;
  std::size_t handbookItems = 0;
  std::vector<bool> seen(std::size(table), false);
  for (std::int32_t i = 1; i <= library.count(); ++i) {
    const CAddLoss& item = *library.AddLossItem(i);
    // Items from other sources, such as the 2-K and 3-K fittings, have no row in this table.
    if (item.Source != 1) continue;
    ++handbookItems;
    const std::string type = text(item.AddLossType);
    const std::string subtype = text(item.AddLossSubType);
    SCOPED_TRACE(type + " / " + subtype);
    // The exact comparison of geometry values works because both sides are floats made from the
    // same short decimals, such as 0.02.
    const auto row = std::find_if(std::begin(table), std::end(table), [&](const Published& p) {
      return type == p.type && subtype == p.subtype && item.AddLossGeometryValue == p.geometry;
    });
    // Must stop the test, because the row is used as an index and read through in the lines below.
    ASSERT_NE(row, std::end(table)) << "no published coefficient for this item";
    seen[static_cast<std::size_t>(row - std::begin(table))] = true;
    EXPECT_EQ(item.LossModelType, row->model);
    EXPECT_FLOAT_EQ(item.LossValue, row->value);
  }
  // The count and the seen flags belong together. With equal numbers alone, an item listed twice
  // could hide a missing one; with every row also seen, items and rows match one to one.
  EXPECT_EQ(handbookItems, std::size(table));
  EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
}

TEST_F(ShippedDatabaseTest, TwoAndThreeKFittingsFollowThePublishedConstants) {
  // Fully turbulent K of the published constants. 3-K (Darby, Chem. Eng. 1999/2001):
  // K = Ki (1 + Kd / D^0.3); 2-K (Hooper, Chem. Eng. 1981): K = Kinf (1 + 1 / D); D in inches.
  // Darby gives no reduced-trim gate, butterfly or tilting-disc check: those 3-K items carry
  // Hooper's constants.
  struct Published { const char* type; const char* subtype; double ki; double kd; bool hooper; };
  // Rows marked hooper use only ki; their kd of 0 is a filler that the formula below does not
  // read.
  const Published table[] = {
      {"3-K Elbow 90 deg", "Standard r/D=1, Threaded", 0.14, 4.0, false},
      {"3-K Elbow 90 deg", "Standard r/D=1, Flanged/Welded", 0.091, 4.0, false},
      {"3-K Elbow 90 deg", "Long Radius r/D=1.5", 0.071, 4.2, false},
      {"3-K Elbow 45 deg", "Standard r/D=1", 0.071, 4.2, false},
      {"3-K Elbow 45 deg", "Long Radius r/D=1.5", 0.052, 4.0, false},
      {"3-K Return Bend 180 deg", "Standard, Threaded", 0.23, 4.0, false},
      {"3-K Return Bend 180 deg", "Standard, Flanged/Welded", 0.12, 4.0, false},
      {"3-K Gate, Ball, Plug", "Full Line Size", 0.037, 3.9, false},
      {"3-K Gate, Ball, Plug", "Reduced Trim beta=0.8", 0.25, 0, true},
      {"3-K Globe", "Standard", 1.7, 3.6, false},
      {"3-K Globe", "Angle or Y-Type", 0.69, 4.0, false},
      {"3-K Butterfly", "None", 0.25, 0, true},
      {"3-K Check", "Lift", 2.85, 3.8, false},
      {"3-K Check", "Swing", 0.46, 4.0, false},
      {"3-K Check", "Tilting Disc", 0.50, 0, true},
      {"3-K Tee", "Through Branch (as Elbow), Flanged/Welded", 0.28, 4.0, false},
      {"3-K Tee", "Run Through, Flanged/Welded", 0.05, 4.0, false},
      {"2-K Elbow 90 deg", "Standard r/D=1, Threaded", 0.40, 0, true},
      {"2-K Elbow 90 deg", "Standard r/D=1, Flanged/Welded", 0.25, 0, true},
      {"2-K Elbow 90 deg", "Long Radius r/D=1.5", 0.20, 0, true},
      {"2-K Elbow 45 deg", "Standard r/D=1, Threaded", 0.20, 0, true},
      {"2-K Elbow 45 deg", "Long Radius r/D=1.5", 0.15, 0, true},
      {"2-K Gate, Ball, Plug", "Full Line Size", 0.10, 0, true},
      {"2-K Globe", "Standard", 4.0, 0, true},
      {"2-K Butterfly", "None", 0.25, 0, true},
      {"2-K Check", "Lift", 10.0, 0, true},
      {"2-K Check", "Swing", 1.5, 0, true},
      {"2-K Tee", "Through Branch (as Elbow), Flanged/Welded", 0.80, 0, true},
      {"2-K Tee", "Run Through, Flanged/Welded", 0.05, 0, true},
  };
  auto text = [](std::string t) {
    std::replace(t.begin(), t.end(), '\x15', ',');
    return t;
  };
  const CAddLossMgr& library = *COMPDATA::AddLossMgr;
  std::vector<bool> seen(std::size(table), false);
  for (std::int32_t i = 1; i <= library.count(); ++i) {
    const CAddLoss& item = *library.AddLossItem(i);
    const std::string type = text(item.AddLossType);
    // Searching backwards from position 0 can only match at the very start, so this keeps the
    // types that begin with "3-K" or "2-K" and skips the rest.
    if (type.rfind("3-K", 0) != 0 && type.rfind("2-K", 0) != 0) continue;
    const std::string subtype = text(item.AddLossSubType);
    SCOPED_TRACE(type + " / " + subtype);
    const auto row = std::find_if(std::begin(table), std::end(table), [&](const Published& p) {
      return type == p.type && subtype == p.subtype;
    });
    ASSERT_NE(row, std::end(table)) << "no published constants for this item";
    seen[static_cast<std::size_t>(row - std::begin(table))] = true;
    for (double d : {0.5, 1.0, 2.0, 4.0, 8.0, 12.0, 24.0}) {
      // For the threaded 90 degree elbow at 2 inches, the 3-K form gives 0.14 x (1 + 4.0 / 1.2311)
      // = 0.595 and the 2-K form 0.40 x (1 + 1 / 2) = 0.6. The diameter is in inches here, while
      // the item is asked in feet.
      const double expected = row->hooper ? row->ki * (1 + 1 / d) : row->ki * (1 + row->kd / std::pow(d, 0.3));
      // Dividing by the expected value makes the tolerance relative. Expected values run from
      // about 0.05 to 30, so one absolute tolerance would be too loose at one end or too strict at
      // the other.
      EXPECT_NEAR(item.CalcLossForItem(-1, d / 12.0, 1.0) / expected, 1.0, 1e-4) << d << " inch";
    }
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
}

// Everything of the material library that a user can meet: each material's record lines for every
// connected database, the defaults chosen and where each level came from.
std::string MaterialLibraryText() {
  std::string text;
  for (std::int16_t m = 1; m <= COMPDATA::NumPipeMaterials; ++m) {
    const CPipeMaterial& material = *COMPDATA::PipeMaterials[static_cast<std::size_t>(m)];
    text += material.Name() + "|" + std::to_string(material.MSTSourceDBIndex) + "|" + material.FrictionDataSetDefault() +
            "|" + material.InsulationDataSetDefault() + "\n";
    // Each record line is prefixed with its connection number, so a record that moves from one
    // database to another changes the text even if its wording stays the same.
    for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
      for (const std::string& line : material.PrintAllElements(c)) text += std::to_string(c) + ":" + line + "\n";
    }
    for (std::int16_t s = 1; s <= material.NumSizes(); ++s) {
      const CPipeSize& size = *material.PipeSize(s);
      // Sizes are indented by one blank and types by two, which shows the level at which two texts
      // first differ.
      text += " " + size.Name + "|" + std::to_string(size.MSTSourceDBIndex) + "|" + size.FrictionDataSetDefault() + "\n";
      for (std::int16_t t = 1; t <= size.NumTypes(); ++t) {
        const CPipeType& type = *size.PipeType(t);
        text += "  " + type.Name + "|" + std::to_string(type.MSTSourceDBIndex) + "|" + type.FrictionDataSetDefault() + "|" +
                type.FrictionDataSetDefaultDataStructureOrigin + "\n";
      }
    }
  }
  return text;
}

// The fittings and losses library as a user meets it: each item's record, where it came from and
// the loss factor it gives a 6 inch pipe.
std::string LossLibraryText() {
  std::string text;
  const CAddLossMgr& library = *COMPDATA::AddLossMgr;
  for (std::int32_t i = 1; i <= library.count(); ++i) {
    const CAddLoss& item = *library.AddLossItem(i);
    // The 0.5 is the diameter in feet. std::to_string writes six decimals, so smaller differences
    // in a loss factor do not show in the text.
    text += item.BuildData() + "|" + std::to_string(item.DBSourceNum) + "|" + std::to_string(item.ReadOnly) + "|" +
            std::to_string(item.BendRadiusRatio()) + "|" + std::to_string(item.CalcLossForItem(-1, 0.5, 0.0)) + "\n";
  }
  return text;
}

// Opening a project reads the connected databases again: the library is the same whether it is
// parsed or taken from the last reading, and a database changed on disk is read afresh.
TEST_F(ShippedDatabaseTest, ReadingAgainGivesTheSameLibraryAndAChangedFileIsReadAfresh) {
  const std::string parsed = MaterialLibraryText();
  const std::string losses = LossLibraryText();
  ASSERT_GT(COMPDATA::AddLossMgr->count(), 10);
  const std::int16_t materials = COMPDATA::NumPipeMaterials;
  ASSERT_GT(materials, 2);
  // Nothing has changed on disk or in memory, so both texts must come out the same as after the
  // reading in SetUp.
  CUSTOM::ReadUserDataFile();
  EXPECT_EQ(MaterialLibraryText(), parsed);
  EXPECT_EQ(LossLibraryText(), losses);

  const std::filesystem::path file = program_ / "Rurevuv7.dat";
  std::string original;
  {
    // Binary mode keeps the line endings as they are, so the file can later be put back byte for
    // byte.
    std::ifstream in(file, std::ios::binary);
    original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string changed = original;
  const std::size_t heading = changed.find("[Pipe Material List]");
  ASSERT_NE(heading, std::string::npos);
  const std::size_t count = changed.find("Number= ", heading);
  const std::size_t lineEnd = changed.find('\n', count);
  // The text "Number= " is 8 characters long, so the digits start at count + 8 and end before the
  // line break.
  const int number = std::stoi(changed.substr(count + 8, lineEnd - count - 8));
  // The count goes up together with the new record, so that heading and list still agree. The
  // replacement may change the line's length, so the insertion below searches for the line break
  // again instead of reusing lineEnd.
  changed.replace(count, lineEnd - count, "Number= " + std::to_string(number + 1));
  changed.insert(changed.find('\n', count) + 1, "0,Cache Check Pipe,,,,,,,10,Bare,1,Bare,0,0.002,inches,1,,0\n");
  // The temporary stream is closed at the end of this statement, so the whole text is on disk
  // before the next reading.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << changed;
  CUSTOM::ReadUserDataFile();
  EXPECT_GT(CUSTOM::FindPipeMaterialIndex("Cache Check Pipe"), 0);
  EXPECT_EQ(COMPDATA::NumPipeMaterials, materials + 1);

  // With the old contents back, neither the added material nor the raised count may linger from
  // the reading before.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
  CUSTOM::ReadUserDataFile();
  EXPECT_EQ(CUSTOM::FindPipeMaterialIndex("Cache Check Pipe"), 0);
  EXPECT_EQ(MaterialLibraryText(), parsed);
  EXPECT_EQ(LossLibraryText(), losses);
}

// What was changed in the library since it was read (an edit, a model's own data) is gone when
// the databases are read again for a new project, whatever level the change was made at.
TEST_F(ShippedDatabaseTest, ALibraryChangedSinceTheReadingIsReadAgainAsTheDatabaseHasIt) {
  const std::string parsed = MaterialLibraryText();
  const std::int16_t materials = COMPDATA::NumPipeMaterials;
  // Finds the type anew on every call, so no reference has to outlive a reading that may rebuild
  // the library.
  const auto firstType = []() -> CPipeType& {
    for (std::int16_t m = 1; m <= COMPDATA::NumPipeMaterials; ++m) {
      const CPipeMaterial& material = *COMPDATA::PipeMaterials[static_cast<std::size_t>(m)];
      for (std::int16_t s = 1; s <= material.NumSizes(); ++s) {
        if (material.PipeSize(s)->NumTypes() > 0) return *material.PipeSize(s)->PipeType(1);
      }
    }
    // The function returns a reference and so has nothing to return for an empty library; the
    // exception makes the test fail with a clear message.
    throw std::runtime_error("no pipe type");
  };
  // Together these changes touch the material itself, its properties, its default set, a single
  // type and the list of materials. A reading that compared only some of these levels would let
  // one of them through.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"material renamed", [] { COMPDATA::PipeMaterials[1]->SetName("Renamed"); }},
      {"material property", [] { COMPDATA::PipeMaterials[1]->Properties.MaxTemp += 100.0f; }},
      {"material default set", [] { COMPDATA::PipeMaterials[1]->SetFrictionDataSetDefault("Other"); }},
      {"type diameter", [&] { firstType().ID *= 2.0f; }},
      {"type wall", [&] { firstType().SetWallThickness(firstType().WallThickness() + 1.0f); }},
      {"type friction set", [&] { firstType().AddFrictionModels("0,X,Y,Z,1,inches,0,None,10,Extra,1,Extra,0,0.5,inches,1,,0", 1); }},
      {"material removed",
       [] {
         // The list and its separate count are shortened together, because the loops over the
         // library go by the count.
         COMPDATA::PipeMaterials.pop_back();
         --COMPDATA::NumPipeMaterials;
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    // Shows that the change can be seen in the text at all; without it, the equality after the
    // reading would prove nothing. Each case also relies on the reading of the case before it to
    // have restored the library.
    ASSERT_NE(MaterialLibraryText(), parsed);
    CUSTOM::ReadUserDataFile();
    EXPECT_EQ(COMPDATA::NumPipeMaterials, materials);
    EXPECT_EQ(MaterialLibraryText(), parsed);
  }
}

// The local user database changes between projects while the shipped one stays: each reading
// holds the shipped library with the local lines of that reading merged in, and none of another.
TEST_F(ShippedDatabaseTest, ALocalDatabaseChangedBetweenReadingsMergesIntoTheShippedLibraryAlone) {
  // Replaces the whole local database with a single record, so nothing from an earlier call
  // remains in the file. Both readers run again, in the same order as in SetUp.
  const auto readWithLocalLine = [this](const std::string& line) {
    WriteLines(LocalUserDatabase(), {"RUREVUV LOCAL USER DATABASE", "[Pipe Material List]", "Number= 1", line});
    CUSTOM::ReadDatabaseList();
    CUSTOM::ReadUserDataFile();
    return MaterialLibraryText();
  };
  const auto hasSize = [](const std::string& size) {
    const std::int16_t m = CUSTOM::FindPipeMaterialIndex("Steel");
    // An index of 0 means that the material was not found, so it is checked before it is used to
    // reach into the list.
    return m > 0 && COMPDATA::PipeMaterials[static_cast<std::size_t>(m)]->GetSizeIndex(size) > 0;
  };
  // Adds a size to Steel, a material the shipped file already has, so the record must be merged
  // into that material rather than make a second one.
  const std::string first = readWithLocalLine("0,Steel,Local Size A,T,1,inches,0.1,inches,10,,0,1,,0");
  EXPECT_TRUE(hasSize("Local Size A"));
  const std::string second = readWithLocalLine("0,Steel,Local Size B,T,2,inches,0.1,inches,10,,0,1,,0");
  EXPECT_TRUE(hasSize("Local Size B"));
  EXPECT_FALSE(hasSize("Local Size A"));
  EXPECT_NE(second, first);
  // Going back to the first record after the second must give the first text exactly, with no
  // trace of size B and nothing merged twice.
  EXPECT_EQ(readWithLocalLine("0,Steel,Local Size A,T,1,inches,0.1,inches,10,,0,1,,0"), first);
  EXPECT_FALSE(hasSize("Local Size B"));
}

}  // namespace

namespace {

TEST_F(ShippedDatabaseTest, LibraryQueriesOfThePipeRoutines) {
  // The key is made of list positions: first material, first size, third type. An unknown type
  // leaves its part out, and an unknown material gives "None".
  EXPECT_EQ(PIPEMod::GetPipeSizeKey("Steel", "1/8 inch", "40"), "M1S1T3");
  EXPECT_EQ(PIPEMod::GetPipeSizeKey("steel", "1/8 inch", "no type"), "M1S1");
  EXPECT_EQ(PIPEMod::GetPipeSizeKey("Unobtainium", "1", "2"), "None");
  // Starting from 9 shows that the zeros come from the call. Steel and 2 inch exist, but one name
  // that is not found sets all three indexes to 0.
  std::int16_t m = 9, s = 9, t = 9;
  PIPEMod::FindPipeSizeIndexes("Steel", "2 inch", "none such", m, s, t);
  EXPECT_EQ(m + s + t, 0);
  const auto folded = PIPEMod::GetMaterialTypeNames("Steel", true);
  // The schedules as a reader counts them: 20 before 100.
  const auto at = [&](const char* name) { return std::find(folded.begin(), folded.end(), name) - folded.begin(); };
  // A missing name gets the length of the list as its position, so a comparison could pass by
  // accident. The count of 1 for "STD" below rules that out: "100" must come before a name that is
  // present, and "20" before that.
  EXPECT_LT(at("20"), at("100"));
  EXPECT_LT(at("100"), at("STD"));
  // Many sizes can have a type of this name, but the folded list names it once.
  EXPECT_EQ(std::count(folded.begin(), folded.end(), "STD"), 1);
  EXPECT_EQ(std::count(folded.begin(), folded.end(), "XXS"), 1);
  // The names come in alphabetical order with a bar between them, and "None" is not one of them.
  EXPECT_EQ(PIPEMod::GetInsulationComboList(), "Calcium Silicate|Fibreglass|Mineral Wool");
  EXPECT_TRUE(PIPEMod::IsInsulationInList("mineral wool"));
  EXPECT_FALSE(PIPEMod::IsInsulationInList("None"));
  EXPECT_EQ(PIPEMod::GetFrictionModelName(10), "Resistance");
  EXPECT_EQ(PIPEMod::GetPipeGeometryName(9), "Cylindrical Pipe");
  EXPECT_EQ(PIPEMod::GetMaterialPropertyName(4, -1), "mu");
  EXPECT_EQ(PIPEMod::GetThermalPropertyName(3, 0), "");
  // The keys are found in any letter case, and a tab separates them as well as a blank does. A
  // text without an angle gives 180.
  EXPECT_FLOAT_EQ(PIPEMod::ParseAreaRatio("Contraction ar=0.25 Angle=30"), 0.25f);
  EXPECT_EQ(PIPEMod::ParseAngle("Contraction AR=0.25\tANGLE=30"), 30);
  EXPECT_EQ(PIPEMod::ParseAngle("Contraction"), 180);
}

}  // namespace
