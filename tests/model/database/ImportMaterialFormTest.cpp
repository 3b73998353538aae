// The material import window: a text file of sizes and types read into the library as local user
// items, with the friction data set going to the material of line 1 only, and refused lines.
#include "model/database/CPipeMaterial.h"
#include "model/database/windows/ImportMaterialForm.h"
#include "tests/model/LibraryWindowFixture.h"

namespace {

using ui::test::StartsWith;
using ui::test::User;

class ImportMaterialFormTest : public LibraryWindowTest {
 protected:
  const CPipeMaterial* Material(const std::string& name) {
    const std::int16_t m = CUSTOM::FindPipeMaterialIndex(name);
    return m > 0 ? COMPDATA::PipeMaterials[static_cast<std::size_t>(m)].get() : nullptr;
  }
  // Imports a file through the window as the user does.
  void Import(const std::vector<std::string>& lines, const char* geometry, const char* delimiter) {
    const auto file = root_ / "sizes.txt";
    WriteLines(file, lines);
    ImportMaterialForm f(h);
    f.show();
    User& u = h.user();
    u.select(f.CMB_Geometry, geometry);
    u.select(f.CMB_DiameterUnits, "inches");
    u.select(f.CMB_WallThicknessUnits, "inches");
    u.select(f.CMB_SeparationType, delimiter);
    u.select(f.CMB_FrictionModel, "Absolute Roughness");
    u.type(f.TXT_Roughness, "0.0018");
    u.select(f.CMB_RoughnessUnits, "inches");
    h.onFileDialog(ui::FileDialogKind::Open).returns(file.string());
    h.expectMessage(StartsWith("Pipe material data file import complete."), ui::MsgOK);
    u.click(f.BTN_Import);
    EXPECT_FALSE(f.loaded());
  }
};

TEST_F(ImportMaterialFormTest, SizesAndTypesOfAFileBecomeLocalItems) {
  Import({"Alloy,1 inch,Sch 40,1.049,0.133", "Alloy,2 inch,Sch 40,2.067", "Other,1 inch,A,1"}, "Cylindrical Pipe",
         "Comma");
  const CPipeMaterial* alloy = Material("Alloy");
  ASSERT_NE(alloy, nullptr);
  EXPECT_EQ(alloy->MSTSourceDBIndex, 2);
  EXPECT_EQ(alloy->NumSizes(), 2);
  EXPECT_NEAR(CUSTOM::GetPipeTypeIDFeet("Alloy", "2 inch", "Sch 40"), 2.067 / 12.0, 1e-6);
  EXPECT_NEAR(CUSTOM::GetPipeTypeWallThicknessInches("Alloy", "1 inch", "Sch 40"), 0.133, 1e-6);
  ASSERT_EQ(alloy->NumFrictionDataSets(), 1);
  EXPECT_EQ(alloy->FrictionDescription(1), "Standard");
  EXPECT_EQ(alloy->FrictionDataSetDefault(), "Standard");
  EXPECT_FLOAT_EQ(alloy->FrictionValue(1), 0.0018f);
  // Only the material of line 1 receives the data set.
  ASSERT_NE(Material("Other"), nullptr);
  EXPECT_EQ(Material("Other")->NumFrictionDataSets(), 0);
  h.verifyAllConsumed();
}

TEST_F(ImportMaterialFormTest, DuctDiameterIsComputedAndBadLinesAreSkippedOrStopTheRead) {
  // 2 x 6 x 12 / 18 = 8 in. Line 2 lacks its height; line 4 is never read.
  h.expectMessage(StartsWith("A negative or zero duct height was detected in your input file on line 2."),
                  ui::MsgYes);
  h.expectMessage(StartsWith("A negative or zero duct width was detected in your input file on line 3."), ui::MsgNo);
  Import({"Duct Steel,6x12,Light,6,12", "Duct Steel,8x8,Light,8", "Duct Steel,0x0,Light,0,1",
          "Duct Steel,9x9,Light,9,9"},
         "Rectangular Duct", "Comma");
  const CPipeMaterial* duct = Material("Duct Steel");
  ASSERT_NE(duct, nullptr);
  EXPECT_EQ(duct->Geometry, 4);
  ASSERT_EQ(duct->NumSizes(), 1);
  EXPECT_NEAR(CUSTOM::GetPipeTypeIDFeet("Duct Steel", "6x12", "Light"), 8.0 / 12.0, 1e-6);
  EXPECT_NEAR(CUSTOM::GetPipeTypeNonCylinder2Feet("Duct Steel", "6x12", "Light"), 1.0, 1e-6);
  h.verifyAllConsumed();
}

}  // namespace
