// The pipe's workspace pop-up lines and its row of the Model Data window's pipe table.
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "tests/model/PipeFixture.h"

namespace {

// Lines must match in full, so "Design Factor= 1" is not satisfied by "Design Factor= 1.2". Use
// this where the position of a line does not matter.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

TEST_F(PipeTest, BriefPopUpOfAClosedUnnamedPipe) {
  CPipe pipe;
  MakeSimple(pipe);
  pipe.SetName("");
  pipe.SetSpecialCondition(1);
  const std::vector<std::string> lines = pipe.FillPopUp(0);
  ASSERT_GE(pipe.NumPopUpLines, 4);
  EXPECT_EQ(lines[1], "Special Condition:  Closed");
  EXPECT_EQ(lines[2], "Material: Unspecified");
  EXPECT_EQ(lines[3], "Length= 100 feet");
  EXPECT_EQ(lines[4], "Geometry: Cylindrical Pipe");
  EXPECT_EQ(lines[5], "Inner Diameter= 6 inches");
  EXPECT_EQ(lines[6], "Friction Data Set= Unspecified");
  EXPECT_EQ(lines[7], "Roughness= 0.0018 inches");
  // Entry 0 of the vector is not counted as a line. The pop-up lines run from 1 to NumPopUpLines,
  // so the vector is one longer than the count.
  EXPECT_EQ(static_cast<std::size_t>(pipe.NumPopUpLines), lines.size() - 1);
  EXPECT_FALSE(HasLine(lines, "Design Factor= 1"));  // full listing only at its default
  EXPECT_TRUE(HasLine(lines, "Optimization Level= None"));

  // An open pipe lists its condition in the full listing only.
  pipe.SetSpecialCondition(0);
  // Argument 0 asks for the brief listing, 1 for the full one.
  EXPECT_FALSE(HasLine(pipe.FillPopUp(0), "Special Condition:  None"));
  EXPECT_TRUE(HasLine(pipe.FillPopUp(1), "Special Condition:  None"));
}

TEST_F(PipeTest, PopUpCostLinesAndLibraryPipes) {
  CPipe pipe;
  MakeSimple(pipe);
  // Material and size together make this a pipe from the library, so the brief listing can leave
  // out the diameter that the size already implies.
  pipe.Material = "Steel";
  pipe.Size = "2 inch";
  // The cost lines depend on the optimization flag. With 2 they appear even in the brief listing;
  // with 1, further down, they are missing from the full one.
  pipe.OptimizeFlag = 2;
  const std::vector<std::string> brief = pipe.FillPopUp(0);
  EXPECT_FALSE(HasLine(brief, "Inner Diameter= 6 inches"));  // library pipe
  EXPECT_TRUE(HasLine(brief, "Cost Database= All Connected"));
  EXPECT_FALSE(HasLine(brief, "Material Cost Multiplier= 100%"));  // neutral multipliers left out
  EXPECT_FALSE(HasLine(brief, "Service Duration Start= None"));
  const std::vector<std::string> full = pipe.FillPopUp(2);
  EXPECT_TRUE(HasLine(full, "Inner Diameter= 6 inches"));
  EXPECT_TRUE(HasLine(full, "Material Cost Multiplier= 100%"));
  EXPECT_TRUE(HasLine(full, "Service Duration Start= None"));

  pipe.OptimizeFlag = 1;
  EXPECT_FALSE(HasLine(pipe.FillPopUp(1), "Cost Database= All Connected"));
}

class PipeListingForm : public ui::Form {
 public:
  ui::FlexGrid GRD_Pipes{*this, "GRD_Pipes"};
  explicit PipeListingForm(ui::Backend& b) : Form(b, "PipeListingForm", "Model Data") {}
};

class PipeListingTest : public PipeTest {
 protected:
  void SetUp() override {
    PipeTest::SetUp();
    GLOBAL::TemplatePipe = std::make_unique<CPipe>();
    // The template pipe only holds the choice of columns for these tests, so it is marked as a
    // temporary object and starts with an empty column list.
    GLOBAL::TemplatePipe->ThisIsATempObj = true;
    GLOBAL::TemplatePipe->ClearAllMDParams();
  }
  void TearDown() override {
    // Torn down in the reverse order of set-up: the template pipe goes first, then the base
    // fixture.
    GLOBAL::TemplatePipe.reset();
    PipeTest::TearDown();
  }
  // Builds one table row the way the window does. The codes go into the template pipe, whose
  // header call lays out the columns; only then can the pipe itself fill row 1. Clearing the codes
  // and shrinking the grid to one column first keeps an earlier call from leaving columns behind.
  // The result holds the number cell followed by the cells of each code.
  std::vector<std::string> Row(CPipe& pipe, const std::vector<std::int16_t>& codes, const std::string& scenario = "") {
    GLOBAL::TemplatePipe->ClearAllMDParams();
    for (std::int16_t code : codes) GLOBAL::TemplatePipe->SetMDParam(code, true);
    grid.setRows(0);
    grid.setCols(1);
    GLOBAL::TemplatePipe->LoadMDHeader(grid);
    grid.setRows(2);
    pipe.FillMDGrid(1, grid, scenario);
    std::vector<std::string> cells;
    for (int c = 0; c < grid.cols(); ++c) cells.push_back(grid.textMatrix(1, c));
    return cells;
  }
  // The order of these three members matters. The form needs the harness when it is built and the
  // grid reference points into the form, so each must be declared after the one it uses.
  ui::test::Harness harness;
  PipeListingForm form{harness};
  ui::FlexGrid& grid = form.GRD_Pipes;
};

TEST_F(PipeListingTest, RowsOfTheChosenCodes) {
  CPipe& pipe = AddPipe(12);
  MakeSimple(pipe);
  pipe.SetName("Suction");
  EXPECT_EQ(Row(pipe, {}), (std::vector<std::string>{"12"}));
  EXPECT_EQ(Row(pipe, {}, "Case A"), (std::vector<std::string>{"Case A - 12"}));
  // The row also carries the pipe's index, so the pipe can be found from the row whatever text the
  // first cell shows.
  EXPECT_EQ(ui::ToInt(grid.rowData(1)), pipe.PipeIndex);

  // A code can take more than one column. Length, code 7, fills a value and a unit cell, so four
  // codes give five cells after the number.
  EXPECT_EQ(Row(pipe, {1, 7, 40, 4}), (std::vector<std::string>{"12", "Suction", "100", "feet", "1, 2", "Unspecified"}));
  EXPECT_EQ(grid.textMatrix(0, 0), "Pipe");
  EXPECT_EQ(grid.textMatrix(0, 3), "Length\r\nUnits");

  // A rectangular duct fills its own columns and leaves the others empty.
  CPipe& duct = AddPipe(13);
  duct.SetGeometry(4);
  duct.SetNonCylinderDimension1(2.0f);
  duct.SetNonCylinderDimension1Units("feet");
  duct.SetNonCylinderDimension2(1.0f);
  duct.SetNonCylinderDimension2Units("feet");
  // Each of the four codes takes a value and a unit cell, so the row has 1 + 4 x 2 = 9 cells.
  // Columns that do not apply stay in place but empty, which keeps rows of different pipes
  // aligned.
  EXPECT_EQ(Row(duct, {66, 67, 55, 59}),
            (std::vector<std::string>{"13", "2", "feet", "1", "feet", "", "", "", ""}));
}

TEST_F(PipeListingTest, OptimizationAndCostColumns) {
  CPipe& pipe = AddPipe(20);
  pipe.OptimizeFlag = 3;
  pipe.ServiceStart = 1.0f;
  pipe.ServiceEnd = 5.0f;
  pipe.ServiceUnits = "years";
  // The cells follow the order in which the codes were chosen, not their numeric order. The
  // service times, 101 and 102, put number and unit into one cell.
  EXPECT_EQ(Row(pipe, {34, 35, 37, 38, 36, 101, 102, 33}),
            (std::vector<std::string>{"20", "N/A", "None", "None", "None", "None", "1 years", "5 years", "N/A"}));

  CPipe& dependent = AddPipe(21);
  dependent.OptimizeFlag = 1;
  // Linking the pipe to number 99 makes the cell for code 33 show that number with the "(d)" mark,
  // where the unlinked pipe above shows "N/A".
  dependent.SetLinkData(99);
  EXPECT_EQ(Row(dependent, {33, 31}), (std::vector<std::string>{"21", "P99  (d)", "None"}));
}

TEST_F(PipeListingTest, DensityAndHeatTransferGroupFollowTheSystemProperties) {
  CPipe& pipe = AddPipe(30);
  pipe.FluidDensity = 62.4f;
  pipe.FluidDensityUnits = "lbm/ft3";
  COMPDATA::SysProps.PropertyVariation = 1;
  EXPECT_EQ(Row(pipe, {17}), (std::vector<std::string>{"30", "62.4", "lbm/ft3"}));
  // Constant density overrides the pipe's own value. The cells go blank but both columns remain.
  COMPDATA::SysProps.AlwaysUseConstantDensity = true;
  EXPECT_EQ(Row(pipe, {17}), (std::vector<std::string>{"30", "", ""}));

  COMPDATA::SysProps.PropertyVariation = 2;
  pipe.HeatTransferModel = 1;
  const std::vector<std::string> cells = Row(pipe, {70});
  // With property variation 2 the single code 70 opens 28 columns, one more than that with the
  // number. The size is asserted because the loop below has nothing useful to say about a row of
  // another length.
  ASSERT_EQ(cells.size(), 29u);
  for (std::size_t c = 1; c < cells.size(); ++c) EXPECT_EQ(cells[c], "") << c;
  EXPECT_EQ(grid.textMatrix(0, 1), "Heat Transfer\r\nGeometry");

  COMPDATA::SysProps.PropertyVariation = 0;
  // Without property variation 2 the same code gives only five columns, here filled although the
  // heat transfer model is still 1.
  EXPECT_EQ(Row(pipe, {70}), (std::vector<std::string>{"30", "None", "No", "", "", ""}));
}

}  // namespace
