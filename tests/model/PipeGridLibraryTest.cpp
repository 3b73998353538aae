// Copying material, nominal size, type and range set through the pipe parameter grid, held
// against the shipped pipe material library.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/AppFolders.h"
#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "tests/model/DatabaseFixture.h"

namespace {

// Minimal host for the grid under test: the form exists only to own it, and no other controls are
// needed to fill, tick and read rows.
class LibraryGridForm : public ui::Form {
 public:
  ui::FlexGrid GRD_SpecificPipeChanges{*this, "GRD_SpecificPipeChanges"};
  explicit LibraryGridForm(ui::Backend& b) : Form(b, "LibraryGridForm", "Global Pipe Edit") {}
};

// Runs each test against a copy of the shipped library. Pipe 0 of the global list acts as the
// source: a test fills the grid from it, ticks rows, then lets a separate target pipe copy the
// ticked values.
class PipeGridLibraryTest : public DatabaseFixture {
 protected:
  void SetUp() override {
    // Resolved ahead of the base SetUp, while program_ is used only after it.
    const auto shipped =
        std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "Rurevuv7.dat";
    DatabaseFixture::SetUp();
    // A missing library ends SetUp here, and GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    std::filesystem::copy_file(shipped, program_ / "Rurevuv7.dat");
    CUSTOM::ReadDatabaseList();
    CUSTOM::ReadUserDataFile();
    // Range sets and pipes are global, so they are cleared here and again in TearDown to keep one
    // test's sets out of the next.
    Optimization::ClearPipeSizeSets();
    GLOBAL::PipeList.clear();
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = 0;
  }
  void TearDown() override {
    Optimization::ClearPipeSizeSets();
    GLOBAL::PipeList.clear();
    GLOBAL::NumPipes = 0;
    DatabaseFixture::TearDown();
  }
  // The reference holds only while the list keeps its first pipe.
  CPipe& Source() { return *GLOBAL::PipeList[0]; }
  static void Library(CPipe& pipe, const std::string& material, const std::string& size, const std::string& type,
                      float idInches) {
    pipe.Material = material;
    pipe.Size = size;
    pipe.MaterialType = type;
    pipe.SetID(idInches);
    pipe.SetIDUnits("inches");
  }
  // Checks column 1 of the first row whose column 3 equals the label. The grid must be filled
  // beforehand, or no label is found. The assertion leaves only this helper, so the calling test
  // carries on after a failure.
  void Tick(const std::vector<std::string>& labels) {
    for (const std::string& label : labels) {
      bool found = false;
      for (int r = 0; r < grid.rows(); ++r) {
        if (grid.textMatrix(r, 3) != label) continue;
        grid.setCell(ui::CellProp::Checked, r, 1, ui::CheckChecked);
        found = true;
        break;
      }
      ASSERT_TRUE(found) << label;
    }
  }
  // Declaration order matters: the form is built on the harness, and grid refers to a member of
  // the form.
  ui::test::Harness harness;
  LibraryGridForm form{harness};
  ui::FlexGrid& grid = form.GRD_SpecificPipeChanges;
};

// The target starts at 50 mm and ends at 2.067 inches, or 2.067 / 12 = 0.17225 feet, so the units
// change along with the number. A false return means no message was raised.
TEST_F(PipeGridLibraryTest, MaterialSizeAndTypeApplyAfterTheLastRowInTheTargetsUnits) {
  CPipe target;
  target.SetID(50.0f);
  target.SetIDUnits("mm");
  Library(Source(), "Steel", "2 inch", "40", 2.067f);
  Source().FillEditGrid(grid);
  Tick({"Material", "Nominal Size", "Type"});
  EXPECT_FALSE(target.CopyDataFromGrid(Source(), grid));
  EXPECT_EQ(target.Material, "Steel");
  EXPECT_EQ(target.Size, "2 inch");
  EXPECT_EQ(target.MaterialType, "40");
  EXPECT_EQ(target.IDUnits(), "inches");
  EXPECT_NEAR(target.ID(), 2.067f, 1e-5);
  EXPECT_NEAR(target.IDFeet(0), 2.067 / 12.0, 1e-6);
}

// Only the size row is ticked, and the refusal must also keep the source's 9 inch diameter out of
// the target.
TEST_F(PipeGridLibraryTest, SizeNotInTheTargetsMaterialIsRefusedAndChangesNothing) {
  CPipe target;
  Library(target, "Steel", "2 inch", "40", 2.067f);
  Library(Source(), "Steel", "No Such Size", "40", 9.0f);
  Source().FillEditGrid(grid);
  Tick({"Nominal Size"});
  EXPECT_TRUE(target.CopyDataFromGrid(Source(), grid));
  EXPECT_EQ(target.GetErrorArray(1), "Pipe 0, Steel / No Such Size / 40 is not available. MST data not changed.");
  EXPECT_EQ(target.Size, "2 inch");
  EXPECT_FLOAT_EQ(target.ID(), 2.067f);
}

// The set lists Steel sizes only, so PVC fails even though its size name "2 inch" is in the list.
// Material, type and diameter must all return to their earlier values.
TEST_F(PipeGridLibraryTest, MaterialOutsideTheRangeSetIsUndone) {
  Optimization::PipeSizeRangeSet steel;
  steel.Name = "Steel Sizes";
  steel.MaterialName = "Steel";
  steel.Sizes = {{"2 inch", "40"}, {"3 inch", "40"}};
  Optimization::AddPipeSizeSet(steel);
  CPipe target;
  target.OptimizeFlag = 5;
  target.SetPipeSizeRangeName("Steel Sizes");
  Library(target, "Steel", "2 inch", "40", 2.067f);
  Library(Source(), "PVC", "2 inch", "schedule 40", 2.047f);
  Source().FillEditGrid(grid);
  Tick({"Material", "Nominal Size", "Type"});
  EXPECT_TRUE(target.CopyDataFromGrid(Source(), grid));
  EXPECT_EQ(target.GetErrorArray(1),
            "Pipe 0, 'PVC 2 inch schedule 40' is not part of Pipe Range Set 'Steel Sizes'. Material and diameter "
            "changes not made.");
  EXPECT_EQ(target.Material, "Steel");
  EXPECT_EQ(target.MaterialType, "40");
  EXPECT_FLOAT_EQ(target.ID(), 2.067f);
}

// Here a true return does not mean nothing changed: the pipe moves from 2 inch to 3 inch and a
// message reports it. The set holds names only, so the new diameter has to come from the library.
TEST_F(PipeGridLibraryTest, RangeSetWithoutThePipesSizeAssignsItsFirstSize) {
  Optimization::PipeSizeRangeSet steel;
  steel.Name = "Big Steel";
  steel.MaterialName = "Steel";
  steel.Sizes = {{"3 inch", "40"}};
  Optimization::AddPipeSizeSet(steel);
  CPipe target;
  target.OptimizeFlag = 5;
  Library(target, "Steel", "2 inch", "40", 2.067f);
  Library(Source(), "Steel", "2 inch", "40", 2.067f);
  Source().OptimizeFlag = 5;
  Source().SetPipeSizeRangeName("Big Steel");
  Source().FillEditGrid(grid);
  Tick({"Pipe Range"});
  EXPECT_TRUE(target.CopyDataFromGrid(Source(), grid));
  EXPECT_EQ(target.GetErrorArray(1),
            "Pipe 0, 'Steel 2 inch 40' is not part of Pipe Range Set 'Big Steel'. Alternate material and diameter "
            "was assigned.");
  EXPECT_EQ(target.Size, "3 inch");
  EXPECT_NEAR(target.ID(), 3.068f, 1e-4);  // 3 inch schedule 40
}

}  // namespace
