// The pipe parameter grid of the global pipe edit: the rows a pipe lists and the copy of ticked
// rows from a source pipe onto a target.
#include <string>
#include <utility>
#include <vector>

#include "common/CommonStrings.h"
#include "model/optimization/PipeSizeRanges.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "tests/model/PipeFixture.h"

namespace {

// The first row whose label (column 3) reads label; -1 when none.
int LabelRow(const ui::FlexGrid& grid, const std::string& label) {
  for (int r = 0; r < grid.rows(); ++r)
    if (grid.textMatrix(r, 3) == label) return r;
  return -1;
}

// Returns a visible marker for a missing row, so that the tables below can expect "no such row"
// and tell it apart from a row with an empty value.
std::string ValueOf(const ui::FlexGrid& grid, const std::string& label) {
  const int r = LabelRow(grid, label);
  return r < 0 ? std::string("<no row>") : grid.textMatrix(r, 4);
}

// The row data hold the code of the parameter, which identifies a row wherever it stands in the
// grid.
int CodeOf(const ui::FlexGrid& grid, const std::string& label) {
  const int r = LabelRow(grid, label);
  return r < 0 ? -1 : ui::ToInt(grid.rowData(r));
}

// Ticks the rows with these labels.
void Tick(ui::FlexGrid& grid, const std::vector<std::string>& labels) {
  for (const std::string& label : labels) {
    const int r = LabelRow(grid, label);
    // An unknown label ends this helper and is named in the failure, so a misspelt label cannot
    // pass as a row that was simply not ticked.
    ASSERT_GE(r, 0) << label;
    grid.setCell(ui::CellProp::Checked, r, 1, ui::CheckChecked);
  }
}

// The copy takes the action of a slot from this global text array, so no grid cell is written
// here. Filling the grid sets the slots of the listed rows to their initial actions; choose an
// action after filling, or it is overwritten.
void ChooseAction(int slot, int action) {
  GLOBAL::PipeEditActionText[static_cast<std::size_t>(slot)] = CommonStrings::GetPipeEditActionName(action);
}

// A window holding the pipe parameter grid.
class PipeGridForm : public ui::Form {
 public:
  ui::FlexGrid GRD_SpecificPipeChanges{*this, "GRD_SpecificPipeChanges"};
  explicit PipeGridForm(ui::Backend& b) : Form(b, "PipeGridForm", "Global Pipe Edit") {}
};

// Fixture with a window and an empty grid for each test. The named pipe size sets are global, so
// they are cleared before and after.
class PipeEditGridTest : public PipeTest {
 protected:
  void SetUp() override {
    PipeTest::SetUp();
    Optimization::ClearPipeSizeSets();
  }
  void TearDown() override {
    Optimization::ClearPipeSizeSets();
    PipeTest::TearDown();
  }
  ui::test::Harness harness;
  PipeGridForm form{harness};
  // Members are built in the order written: the window needs the harness, and this reference needs
  // the window.
  ui::FlexGrid& grid = form.GRD_SpecificPipeChanges;
};

TEST_F(PipeEditGridTest, FillListsTheRowsOfAUserDiameterPipe) {
  CPipe& pipe = *GLOBAL::PipeList[0];
  MakeSimple(pipe);
  pipe.SetName("Feed");
  pipe.SetSpecialCondition(1);
  // Bits 1 and 4 are the "Number, Size" expected in the workspace row.
  pipe.ShowNameNum = 1 | 4;
  pipe.Notes = "n";
  pipe.Losses = 2.5f;
  pipe.AddConstraint("Velocity");
  pipe.OptimizeFlag = 1;
  // The link is shown by its number, so a missing pipe still reads "Pipe P7".
  pipe.SetLinkData(7);  // no pipe 7 in the model
  pipe.SetPipeSizeRangeName("Steel Set");
  // A marker to detect a write: this pipe lists no row for slot 7, so the text must survive the
  // filling.
  GLOBAL::PipeEditActionText[7] = "stale";

  pipe.FillEditGrid(grid);
  pipe.FillEditGrid(grid);  // a second filling replaces the first
  EXPECT_EQ(LabelRow(grid, "Name"), 1);
  EXPECT_EQ(grid.textMatrix(0, 0), "General Data");

  // Rows marked "<no row>" depend on other settings: Nominal Size on the material, the fluid and
  // heat transfer rows on the property variation of the system.
  const std::vector<std::pair<std::string, std::string>> values = {
      {"Name", "Feed"},
      {"Material", "Unspecified"},
      {"Nominal Size", "<no row>"},
      {"Geometry", "Cylindrical Pipe"},
      {"Length", "100 feet"},
      {"Inner Diameter", "6 inches"},
      {"Scaling (ID Reduction)", "None"},
      {"Friction Data Set", "Unspecified"},
      {"Roughness", "0.0018 inches"},
      {"Fittings & Losses", "2.5"},
      {"Insulation Type", "None"},
      {"Design Alerts", "(none)"},
      {"Show on Workspace", "Number, Size"},
      {"Special Condition", "Closed"},
      {"Initial Flow", "Unspecified"},
      {"Number of Parallel Pipes", "1"},
      {"Pipe Color", "Workspace default"},
      {"Optimization Level", "Dependent Design Case"},
      {"Pipe Range", "Steel Set"},
      {"Dependent Link", "Pipe P7"},
      {"# Constraints", "1 (Velocity)"},
      {"Zero Cost If Intitial", "No"},
      {"Cost Database", "All Connected"},
      {"Material Cost Multiplier", "100%"},
      {"Fittings/Losses Cost Multiplier", "100%"},
      {"Service Duration Start", "None"},
      {"Notes", "New Notes"},
      {"Design Factor Heat Transfer", "<no row>"},
      {"Fluid", "<no row>"},
  };
  for (const auto& [label, value] : values) EXPECT_EQ(ValueOf(grid, label), value) << label;

  const std::vector<std::pair<std::string, int>> codes = {
      {"Material", 4}, {"Length", 7}, {"Inner Diameter", 9}, {"Roughness", 11}, {"Insulation Type", 106},
      {"Initial Flow", 28}, {"Dependent Link", 33}, {"Cost Database", 34}, {"Installation Cost Multiplier", 37},
      {"Notes", 98}};
  for (const auto& [label, code] : codes) EXPECT_EQ(CodeOf(grid, label), code) << label;

  // Action rows carry their slot and show its initial action; other rows have none.
  const int flowRow = LabelRow(grid, "Initial Flow");
  // Column 2 holds the action: its cell data are the slot number and its text the action name.
  // Slot 0, as on the Length row, means that the row has no action to choose.
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::Data, flowRow, 2)), 1);
  EXPECT_EQ(grid.textMatrix(flowRow, 2), "Replace With");
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::Data, LabelRow(grid, "Length"), 2)), 0);
  EXPECT_EQ(GLOBAL::PipeEditActionText[1], "Replace With");
  EXPECT_EQ(GLOBAL::PipeEditActionText[7], "stale");  // no layer rows: slot untouched
}

TEST_F(PipeEditGridTest, FillFollowsMaterialSpecialConditionAndHeatTransfer) {
  CPipe pipe;
  pipe.Material = "(Unspecified)";
  // With this material text the size row appears, unlike for the pipe in the test above.
  pipe.Size = "2 inch";
  pipe.SetGeometry(4);
  // Condition 2 leaves the Special Condition row out, while condition 1 is shown as "Closed"
  // above.
  pipe.SetSpecialCondition(2);
  pipe.AddConstraint("A");
  pipe.AddConstraint("B");
  // A single constraint is shown with its name; from these three only the number is shown.
  pipe.AddConstraint("C");
  // A negative loss leaves out the value row under the losses section.
  pipe.Losses = -1.0f;
  pipe.FillEditGrid(grid);
  EXPECT_EQ(ValueOf(grid, "Material"), "(Unspecified)");
  EXPECT_EQ(ValueOf(grid, "Nominal Size"), "2 inch");
  EXPECT_EQ(CodeOf(grid, "Duct Width"), 66);
  EXPECT_EQ(CodeOf(grid, "Duct Height"), 67);
  EXPECT_EQ(LabelRow(grid, "Special Condition"), -1);
  EXPECT_EQ(ValueOf(grid, "# Constraints"), "3");
  EXPECT_GE(LabelRow(grid, ""), -1);
  EXPECT_EQ(LabelRow(grid, "Fittings & Losses"), -1);  // the section row alone

  // Variation 2 brings in the heat transfer rows and drops the plain Insulation Type row;
  // variation 1, set further down, lists the fluid rows instead.
  COMPDATA::SysProps.PropertyVariation = 2;
  CPipe convective;
  convective.HeatTransferModel = 2;
  convective.FillEditGrid(grid);
  EXPECT_EQ(ValueOf(grid, "Heat Transfer Model"), "Convective Heat Transfer");
  EXPECT_EQ(ValueOf(grid, "     Pipe Wall"), "Replace Existing Pipe Wall Data");
  EXPECT_EQ(grid.textMatrix(LabelRow(grid, "     External"), 2), "Replace All");
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::Data, LabelRow(grid, "     External"), 2)), 9);
  EXPECT_NE(LabelRow(grid, "Design Factor Heat Transfer"), -1);
  EXPECT_EQ(LabelRow(grid, "Insulation Type"), -1);

  COMPDATA::SysProps.PropertyVariation = 1;
  CPipe fluid;
  fluid.FluidName = "Water";
  fluid.FluidTemperature = 60.0f;
  fluid.FluidTemperatureUnits = "deg. F";
  fluid.FillEditGrid(grid);
  EXPECT_EQ(ValueOf(grid, "Fluid Alias"), "Water");
  EXPECT_EQ(CodeOf(grid, "Temperature"), 14);
  EXPECT_EQ(ValueOf(grid, "Viscosity Model"), "Newtonian");
  EXPECT_EQ(LabelRow(grid, "Heat Transfer Model"), -1);
}

TEST_F(PipeEditGridTest, NothingTickedCopiesNothing) {
  CPipe& source = *GLOBAL::PipeList[0];
  CPipe& target = AddPipe(3);
  MakeSimple(source);
  source.SetName("Other");
  target.SetName("Mine");
  source.FillEditGrid(grid);
  // The result tells whether errors were noted, not whether something was copied, so false is the
  // good outcome here and in the tests below.
  EXPECT_FALSE(target.CopyDataFromGrid(source, grid));
  EXPECT_EQ(target.Name(), "Mine");
  EXPECT_EQ(target.GetNumErrorArray(), 0);
  EXPECT_FALSE(target.LoadFlag());
}

TEST_F(PipeEditGridTest, ListActionsReplaceAddAndRemove) {
  CPipe& source = *GLOBAL::PipeList[0];
  CPipe& target = AddPipe(3);
  source.ShowNameNum = 1 | 4;
  source.Notes = "B";
  source.InitialFlow = 5.0;
  source.InitialFlowUnits = "gal/min";
  source.AddDesignLimit(10, 2, 9.0f, "feet/sec");
  source.AddDesignLimit(20, 1, 1.0f, "psia");
  source.AddConstraint("C1");
  target.ShowNameNum = 2;
  target.Notes = "A";
  target.InitialFlow = 1.0;
  target.InitialFlowUnits = "ft3/sec";
  target.AddDesignLimit(10, 1, 3.0f, "meters/sec");
  target.AddConstraint("C1");
  target.AddConstraint("C2");

  source.FillEditGrid(grid);
  Tick(grid, {"Show on Workspace", "Notes", "Initial Flow", "Design Alerts", "# Constraints"});
  // Slots 1 to 5 belong to initial flow, workspace display, notes, design alerts and constraints.
  // As the results show, action 2 adds, 3 updates and 4 removes.
  ChooseAction(1, 2);
  ChooseAction(2, 2);
  ChooseAction(3, 2);
  ChooseAction(4, 3);
  ChooseAction(5, 4);
  EXPECT_FALSE(target.CopyDataFromGrid(source, grid));
  // Adding joins the bits: 2 with 1 and 4 gives 7.
  EXPECT_EQ(target.ShowNameNum, 1 | 2 | 4);
  // Two control characters part the old notes from the new. The literal is split because B is a
  // hex digit and would otherwise be read as part of the escape.
  EXPECT_EQ(target.Notes, "A\x15\x15" "B");
  EXPECT_EQ(target.InitialFlowUnits, "ft3/sec");  // "Add" keeps entered initial flow
  EXPECT_DOUBLE_EQ(target.InitialFlow, 1.0);
  // Both pipes have a limit 10, so the source's values replace the target's. Limit 20 exists on
  // the source alone and is not added.
  ASSERT_EQ(target.NumDesignLimits(), 1);  // "Update" touches only the matching limit
  EXPECT_EQ(target.DesignLimit(1)->MinMax, 2);
  EXPECT_FLOAT_EQ(target.DesignLimit(1)->Value, 9.0f);
  ASSERT_EQ(target.NumConstraints(), 1);
  EXPECT_EQ(target.ConstraintName(1), "C2");

  ChooseAction(2, 4);
  ChooseAction(4, 0);
  // The grid is not filled again, yet the emptied list takes effect: the values come from the
  // source pipe, and the grid supplies the ticks. Replacing with an empty list clears the target,
  // and removing the bits 1 and 4 from 7 leaves 2.
  source.ClearAllDesignLimits();
  EXPECT_FALSE(target.CopyDataFromGrid(source, grid));
  EXPECT_EQ(target.ShowNameNum, 2);
  EXPECT_EQ(target.NumDesignLimits(), 0);
}

TEST_F(PipeEditGridTest, CostMultipliersAndServiceDurationConvertUnits) {
  CPipe& source = *GLOBAL::PipeList[0];
  CPipe& target = AddPipe(3);
  // The source in decimal multipliers, the target in percent.
  source.SetCostMultUnits("Decimal");
  source.SetCostMult(2, 1.5f);
  // One unit serves all multipliers of a pipe. When the target takes over "Decimal", its unticked
  // 200 percent must become 2.0 to mean the same, while the ticked 50 is overwritten by 1.5.
  target.SetCostMult(1, 200.0f);
  target.SetCostMult(2, 50.0f);
  source.ServiceUnits = "years";
  source.ServiceStart = 2.0f;
  target.ServiceUnits = "days";
  target.ServiceEnd = 730.0f;  // two years of 365 days
  source.FillEditGrid(grid);
  // Only the start is ticked, but start and end share a unit, so the end is converted along with
  // it: 730 days / 365 = 2 years.
  Tick(grid, {"Installation Cost Multiplier", "Fittings/Losses Cost Multiplier", "Service Duration Start"});
  EXPECT_FALSE(target.CopyDataFromGrid(source, grid));
  EXPECT_EQ(target.CostMultUnits(), "Decimal");
  EXPECT_NEAR(target.GetCostMult(1), 2.0f, 1e-5);  // converted only
  EXPECT_FLOAT_EQ(target.GetCostMult(2), 1.5f);    // taken from the source
  EXPECT_NEAR(target.GetCostMult(0), 1.0f, 1e-5);
  EXPECT_EQ(target.ServiceUnits, "years");
  EXPECT_FLOAT_EQ(target.ServiceStart, 2.0f);
  EXPECT_NEAR(target.ServiceEnd, 2.0f, 1e-3);

  target.ServiceUnits = "days";
  // -9999 stands for "no end". It must pass through unchanged; converted like a duration it would
  // become about -27.4 and look like an entered value.
  target.ServiceEnd = -9999.0f;
  EXPECT_FALSE(target.CopyDataFromGrid(source, grid));
  EXPECT_FLOAT_EQ(target.ServiceEnd, -9999.0f);
}

TEST_F(PipeEditGridTest, HeatTransferRowsFollowTheTargetModel) {
  COMPDATA::SysProps.PropertyVariation = 2;
  CPipe& source = *GLOBAL::PipeList[0];
  CPipe& target = AddPipe(4);
  source.HeatTransferModel = 2;
  source.SetAmbientTemperatureUnits("deg. F");
  source.SetAmbientTemperature(70.0f);
  source.SetThicknessUnits("inches");
  source.HTResistance(2).Applied = true;
  source.HTResistance(2).SetThickness(0.5f);
  source.FillEditGrid(grid);

  // Ambient temperature onto a constant heat flux target is refused.
  target.HeatTransferModel = 3;
  Tick(grid, {"Ambient Temperature"});
  // True reports the refusal. The message names the pipe and the reason, and the target keeps its
  // own temperature unit.
  EXPECT_TRUE(target.CopyDataFromGrid(source, grid));
  EXPECT_EQ(target.GetErrorString(),
            "Pipe 4, Ambient Temperature changes were not applied because neither the Isothermal nor Convective "
            "heat transfer models were set.");
  // Reading the message text empties it, but the list of errors still holds its one entry.
  EXPECT_EQ(target.GetNumErrorArray(), 1);
  EXPECT_EQ(target.GetErrorString(), "");  // reading empties it
  EXPECT_NE(target.AmbientTemperatureUnits(), "deg. F");

  // The model row above the layer row makes an adiabatic target convective first.
  target.HeatTransferModel = 0;
  // The source uses inches, so this target's unit has to change when the wall data are copied.
  target.SetThicknessUnits("mm");
  target.HTResistance(3).SetThickness(25.4f);
  source.FillEditGrid(grid);
  Tick(grid, {"Heat Transfer Model", "Ambient Temperature", "     Pipe Wall"});
  EXPECT_FALSE(target.CopyDataFromGrid(source, grid));
  EXPECT_EQ(target.HeatTransferModel, 2);
  EXPECT_FLOAT_EQ(target.AmbientTemperature(), 70.0f);
  EXPECT_TRUE(target.HTResistance(2).Applied);
  EXPECT_EQ(target.ThicknessUnits(), "inches");

  // Without the model row the layer row is refused on an adiabatic target.
  CPipe& other = AddPipe(5);
  source.FillEditGrid(grid);
  Tick(grid, {"     Pipe Wall"});
  EXPECT_TRUE(other.CopyDataFromGrid(source, grid));
  // Errors are counted from 1. A new pipe is not convective, so its wall layer stays unapplied.
  EXPECT_EQ(other.GetErrorArray(1),
            "Pipe 5, Heat transfer resistance data changes were not applied because the Convective heat transfer "
            "model was not set.");
  EXPECT_FALSE(other.HTResistance(2).Applied);
}

TEST_F(PipeEditGridTest, PipeWallReplaceConvertsTheOtherThicknesses) {
  COMPDATA::SysProps.PropertyVariation = 2;
  CPipe& source = *GLOBAL::PipeList[0];
  CPipe& target = AddPipe(6);
  source.HeatTransferModel = 2;
  source.SetThicknessUnits("inches");
  target.HeatTransferModel = 2;
  target.SetThicknessUnits("mm");
  // Gives layers 3 to 5 thicknesses of 3, 4 and 5 inches, written in mm: layer 3 is 25.4 * 3 =
  // 76.2 mm.
  for (std::int16_t i = 3; i <= 5; ++i) target.HTResistance(i).SetThickness(25.4f * static_cast<float>(i));
  source.FillEditGrid(grid);
  Tick(grid, {"     Pipe Wall"});
  EXPECT_FALSE(target.CopyDataFromGrid(source, grid));
  EXPECT_EQ(target.ThicknessUnits(), "inches");
  // Only the pipe wall is ticked, but the layers share one thickness unit. The others are
  // converted so that their real size stays the same: 76.2 mm reads 3 inches.
  for (std::int16_t i = 3; i <= 5; ++i) EXPECT_NEAR(target.HTResistance(i).Thickness(), i, 1e-4) << i;
}

TEST_F(PipeEditGridTest, UserDiameterRowsApplyOnlyToUserDiameterPipes) {
  CPipe& source = *GLOBAL::PipeList[0];
  MakeSimple(source);
  source.SetID(8.0f);
  CPipe& user = AddPipe(7);
  CPipe& library = AddPipe(8);
  // A material makes this a library pipe whose diameter belongs to its size, so the ticked
  // diameter row passes it by. The length row applies to both pipes.
  library.Material = "Steel";
  library.SetID(2.067f);
  library.SetIDUnits("inches");
  source.FillEditGrid(grid);
  Tick(grid, {"Inner Diameter", "Length"});
  user.CopyDataFromGrid(source, grid);
  library.CopyDataFromGrid(source, grid);
  EXPECT_FLOAT_EQ(user.ID(), 8.0f);
  EXPECT_FLOAT_EQ(library.ID(), 2.067f);
  EXPECT_NEAR(library.LengthTotalFeet(), 100.0, 1e-4);
}

TEST_F(PipeEditGridTest, RangeSetThatNoLongerExistsIsSetBack) {
  Optimization::PipeSizeRangeSet set;
  set.Name = "Old";
  set.MaterialName = "Steel";
  set.Sizes = {{"2 inch", "40"}};
  // Registers "Old" but not "Gone", so the source names a set that cannot be found.
  Optimization::AddPipeSizeSet(set);
  CPipe& source = *GLOBAL::PipeList[0];
  CPipe& target = AddPipe(9);
  source.OptimizeFlag = 5;
  source.SetPipeSizeRangeName("Gone");
  source.Material = "Steel";
  source.Size = "2 inch";
  source.MaterialType = "40";
  target.OptimizeFlag = 5;
  target.SetPipeSizeRangeName("Old");
  target.Material = "Steel";
  target.Size = "2 inch";
  target.MaterialType = "40";
  source.FillEditGrid(grid);
  Tick(grid, {"Pipe Range"});
  // The source's name is refused, and the target ends with the set it had before. The error text
  // quotes both names.
  EXPECT_TRUE(target.CopyDataFromGrid(source, grid));
  EXPECT_EQ(target.PipeSizeRangeName(), "Old");
  EXPECT_EQ(target.GetErrorArray(1),
            "Pipe 9, error setting Pipe Range Set to 'Gone'. Pipe Range Set was set back to 'Old'.");
}

}  // namespace
