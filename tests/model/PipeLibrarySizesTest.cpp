// Wall thickness, wall density and wall mass of pipes whose material, size and type are in the
// shipped material library.
#include <filesystem>

#include "common/AppFolders.h"
#include "model/COMPDATA.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/PIPEMod.h"
#include "tests/model/DatabaseFixture.h"

namespace {

// Steel 2 inch schedule 40: ID 2.067 in, wall 0.154 in (OD 2.375 in), steel 490.3092 lbm/ft3.
// Wall area pi/4 (2.375^2 - 2.067^2) / 144 = 0.00746199 ft2, so 3.65868 lbm per foot.
constexpr double kSteel2in40LbmPerFt = 3.65868;

class PipeLibrarySizesTest : public DatabaseFixture {
 protected:
  void SetUp() override {
    const auto shipped = std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "Rurevuv7.dat";
    DatabaseFixture::SetUp();
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    std::filesystem::copy_file(shipped, program_ / "Rurevuv7.dat");
    CUSTOM::ReadDatabaseList();
    CUSTOM::ReadUserDataFile();
  }

  // A pipe of the given length in feet with its library names and input diameter in inches.
  static void MakePipe(CPipe& pipe, float lengthFeet, const std::string& material,
                       const std::string& size, const std::string& type, float idInches) {
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(lengthFeet, 0.0f);
    pipe.Material = material;
    pipe.Size = size;
    pipe.MaterialType = type;
    pipe.SetID(idInches);
    pipe.SetIDUnits("inches");
  }
};

TEST_F(PipeLibrarySizesTest, LibraryWallDataOfATypeAndOfUnknownNames) {
  float tw = 0.0f, rho = 0.0f;
  std::int16_t geometry = -1;
  double id = 0.0;
  ASSERT_TRUE(PIPEMod::GetLibraryWallData("Steel", "2 inch", "40", tw, rho, &geometry, &id));
  EXPECT_NEAR(tw, 0.154 / 12.0, 1e-6);
  EXPECT_NEAR(rho, 490.3092, 1e-3);
  EXPECT_EQ(geometry, 0);
  EXPECT_NEAR(id, 2.067 / 12.0, 1e-6);
  for (const char* type : {"41", ""}) {
    EXPECT_FALSE(PIPEMod::GetLibraryWallData("Steel", "2 inch", type, tw, rho)) << type;
    EXPECT_EQ(tw, -1.0f);
    EXPECT_EQ(rho, 0.0f);
  }
  EXPECT_FALSE(PIPEMod::GetLibraryWallData("Unobtainium", "2 inch", "40", tw, rho));
}

TEST_F(PipeLibrarySizesTest, WallMassOfAPipeFollowsItsLibraryType) {
  CPipe pipe;
  MakePipe(pipe, 100.0f, "Steel", "2 inch", "40", 2.067f);
  EXPECT_NEAR(pipe.InputLbs_Mass(), 100.0 * kSteel2in40LbmPerFt, 0.05);
  EXPECT_NEAR(pipe.SolverLbs_Mass(), 100.0 * kSteel2in40LbmPerFt, 0.05);

  // A type the library does not hold leaves the pipe without wall mass.
  CPipe unknown;
  MakePipe(unknown, 100.0f, "Steel", "2 inch", "41", 2.067f);
  EXPECT_EQ(unknown.InputLbs_Mass(), 0.0f);
  EXPECT_EQ(unknown.SolverLbs_Mass(), 0.0f);
}

TEST_F(PipeLibrarySizesTest, UniquePipeMassPerFoot) {
  CUniquePipe steel;
  steel.SetMassValue("Steel", "2 inch", "40");
  EXPECT_NEAR(steel.LbmMassPerFt, kSteel2in40LbmPerFt, 5e-4);
  CUniquePipe none;
  none.LbmMassPerFt = 7.0f;
  none.SetMassValue("None", "None", "None");
  EXPECT_EQ(none.LbmMassPerFt, 0.0f);
}

TEST_F(PipeLibrarySizesTest, WallLayerTakesTheLibraryWallThicknessInItsOwnUnits) {
  CPipe pipe;
  pipe.HeatTransferModel = 2;
  CHTResistance& wall = pipe.HTResistance(2);
  wall.Applied = true;
  wall.SetThicknessUnits("mm");
  wall.SetThickness(1.0f);
  MakePipe(pipe, 10.0f, "Steel", "2 inch", "40", 2.067f);
  pipe.UpdatePipeOnMSTAndIDChange();
  EXPECT_NEAR(wall.Thickness(), 0.154 * 25.4, 1e-4);

  // Without the pipe-material heat transfer model the layer keeps its own thickness.
  CPipe other;
  other.HTResistance(2).Applied = true;
  other.HTResistance(2).SetThicknessUnits("mm");
  other.HTResistance(2).SetThickness(1.0f);
  MakePipe(other, 10.0f, "Steel", "2 inch", "40", 2.067f);
  other.UpdatePipeOnMSTAndIDChange();
  EXPECT_EQ(other.HTResistance(2).Thickness(), 1.0f);
}

TEST_F(PipeLibrarySizesTest, SizeAndTypeChangesAreCheckedAgainstTheLibrary) {
  CPipe pipe;
  MakePipe(pipe, 100.0f, "Steel", "1 inch", "40", 2.067f);
  const auto text = [&](std::int32_t id, const std::string& name) {
    return pipe.ChangePipeParams(id, 21, 0.0f, 0, name);
  };
  EXPECT_EQ(text(11, "2.5 furlong"), 4);
  EXPECT_EQ(pipe.Size, "1 inch");
  EXPECT_EQ(text(11, "2 inch"), 0);
  EXPECT_EQ(pipe.Size, "2 inch");
  EXPECT_NEAR(pipe.InputLbs_Mass(), 100.0 * kSteel2in40LbmPerFt, 0.05);
  EXPECT_EQ(text(13, "999"), 4);
  EXPECT_EQ(pipe.MaterialType, "40");
  // Schedule 80 has a 0.218 in wall; the diameter stays the pipe's own 2.067 in:
  // pi/4 (2.503^2 - 2.067^2) / 144 x 490.3092 = 5.32844 lbm/ft.
  EXPECT_EQ(text(13, "80"), 0);
  EXPECT_EQ(pipe.MaterialType, "80");
  EXPECT_NEAR(pipe.InputLbs_Mass(), 532.844, 0.05);

  // By number in the material's size list.
  EXPECT_EQ(pipe.ChangePipeParams(12, 11, 0.0f, 1, ""), 0);
  EXPECT_EQ(pipe.Size, "1/8 inch");
  EXPECT_EQ(pipe.ChangePipeParams(12, 12, 0.0f, 2, ""), 0);
  EXPECT_EQ(pipe.Size, "3/8 inch");
  EXPECT_EQ(pipe.ChangePipeParams(12, 12, 0.0f, -3, ""), 4);
  EXPECT_EQ(pipe.ChangePipeParams(12, 11, 0.0f, 999, ""), 4);
  EXPECT_EQ(pipe.Size, "3/8 inch");

  CPipe unknown;
  MakePipe(unknown, 100.0f, "Unobtainium", "2 inch", "40", 2.067f);
  EXPECT_EQ(unknown.ChangePipeParams(12, 11, 0.0f, 1, ""), 3);
  EXPECT_EQ(unknown.ChangePipeParams(11, 21, 0.0f, 0, "2 inch"), 4);
}

TEST_F(PipeLibrarySizesTest, RoughnessFromTheTypesFrictionDataSet) {
  // Steel's "Standard" set is an absolute roughness of 0.0018 in; "Hazen-Williams" a C of 120.
  CPipe pipe;
  pipe.SetRoughnessType(0);
  pipe.SetRoughnessUnits("mm");
  pipe.SetRoughness(1.0f);
  pipe.SetRoughnessDB("Standard");
  MakePipe(pipe, 10.0f, "Steel", "2 inch", "40", 2.067f);
  EXPECT_EQ(pipe.RoughnessDB(), "Standard");
  EXPECT_EQ(pipe.RoughnessType(), 0);
  EXPECT_EQ(pipe.RoughnessUnits(), "mm");
  EXPECT_NEAR(pipe.Roughness(), 0.0018 * 25.4, 1e-6);
  EXPECT_NEAR(pipe.eps(), 0.0018 / 12.0, 1e-8);

  CPipe hazen;
  hazen.SetRoughnessDB("Hazen-Williams");
  MakePipe(hazen, 10.0f, "Steel", "2 inch", "40", 2.067f);
  EXPECT_EQ(hazen.RoughnessType(), 3);
  EXPECT_EQ(hazen.Roughness(), 120.0f);
  EXPECT_EQ(hazen.RoughnessUnits(), "None");

  // A data set the type does not hold is dropped; the pipe keeps its own values.
  CPipe own;
  own.SetRoughnessType(0);
  own.SetRoughnessUnits("inches");
  own.SetRoughness(0.01f);
  own.SetRoughnessDB("Polished");
  MakePipe(own, 10.0f, "Steel", "2 inch", "40", 2.067f);
  EXPECT_EQ(own.RoughnessDB(), "None");
  EXPECT_EQ(own.Roughness(), 0.01f);
}

TEST_F(PipeLibrarySizesTest, InsulationLayersTakeTheTypesDataSet) {
  CUSTOM::AddCustomPipeMaterial("0,Tube,,,,,,,10,,0,1,,0", 1);
  CUSTOM::AddCustomPipeMaterial("0,Tube,S,,,,,,10,,0,1,,0", 1);
  CUSTOM::AddCustomPipeMaterial("0,Tube,S,A,1,inches,0.1,inches,10,,0,1,Wrap,1,Wrap,Glass,2,inches", 1);
  ASSERT_NE(PIPEMod::FindLibraryType("Tube", "S", "A"), nullptr);
  CPipe pipe;
  pipe.HeatTransferModel = 2;
  CHTResistance& fromLibrary = pipe.HTResistance(3);
  fromLibrary.Applied = true;
  fromLibrary.ConductivitySourceType = 1;
  fromLibrary.SetConductivitySourceName("Unknown (Nowhere)");
  CHTResistance& own = pipe.HTResistance(4);
  own.Applied = true;
  own.ConductivitySourceType = 0;
  own.SetThicknessUnits("mm");
  own.SetThickness(3.0f);
  MakePipe(pipe, 10.0f, "Tube", "S", "A", 1.0f);
  // A name the type does not hold gives way to the type's default set.
  EXPECT_EQ(fromLibrary.ConductivitySourceName(), "Wrap (Glass)");
  EXPECT_EQ(fromLibrary.Thickness(), 2.0f);
  EXPECT_EQ(fromLibrary.ThicknessUnits(), "inches");
  EXPECT_EQ(own.Thickness(), 3.0f);
  EXPECT_EQ(own.ThicknessUnits(), "mm");
}

}  // namespace
