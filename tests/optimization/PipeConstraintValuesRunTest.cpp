// Limits on results that the pipe results table gives (velocity, volumetric flow) added, in the
// pipe optimization window, to the constraint set of the saved trunk main network: the model
// solved as entered judges each pipe by its own result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "optimization/OptimizerEngine.h"
#include "platform/ui/Values.h"
#include "tests/optimization/SavedModelRun.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/optimization/OptimizationSetupForm.h"
#include "windows/optimization/PipeOptimizationForm.h"

namespace pipe_constraint_values {

class PipeConstraintValuesRunTest : public SavedModelRun {
 protected:
  PipeConstraintValuesRunTest() : SavedModelRun({"Trunk Main.qrl", "TrunkMainPipe.dat", "TrunkMainPrices.cst"}, 34) {}
};

// A number as the output tables show it (with thousands separators).
double Shown(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  return std::stod(text);
}

// Limits of 0.01, far below what most pipes carry (every pipe at 40 inches carries part of 12,000
// gallons a minute; a few carry it against their direction, and one next to nothing): the pipe
// constraints table shows each pipe's own result, as the pipe results table gives it, marked
// violated where it passes the limit, and the warnings list names each broken limit.
TEST_F(PipeConstraintValuesRunTest, LimitsOnPipeResultsAreJudgedByEachPipesResult) {
  struct Checked {
    const char* limit;
    const char* result;  // the heading of the pipe results table's column
  };
  const Checked limits[] = {{"Velocity Maximum", "Velocity"}, {"Volumetric Flow Rate Maximum", "Vol.\r\nFlow Rate"}};
  Open("Trunk Main.qrl", true);
  h_.onModal<PipeOptimizationForm>([&](PipeOptimizationForm& f, ui::test::User& u) {
    u.selectTab(f.SSTab, OptimizationSetupForm::kConstraintPage);
    u.select(f.LST_ConstraintDataSets, "Service head");
    u.click(f.OPT_ShowConstraintParams[1]);  // every type
    ui::FlexGrid& grid = f.GRD_ConstraintParams;
    for (const Checked& c : limits) {
      int row = -1;
      for (int r = 1; r < grid.rows(); ++r)
        if (grid.textMatrix(r, OptimizationSetupForm::kNameCol) == c.limit) row = r;
      ASSERT_GT(row, 0) << c.limit;
      ASSERT_TRUE(u.toggleCell(grid, row, OptimizationSetupForm::kApplyCol));
      EXPECT_TRUE(u.editCell(grid, row, OptimizationSetupForm::kValueCol, "0.01"));
    }
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1401);
  h_.verifyAllConsumed();
  RunAsEntered();
  ASSERT_NE(main_->OutputWindow(), nullptr);
  const ui::FlexGrid& grid = Output().GRD_PipeConstraints;
  const ui::FlexGrid& results = Output().GRD_PipeOutput;
  const std::vector<std::string> warnings = Lines(Output().LST_GeneralWarnings);
  for (const Checked& c : limits) {
    SCOPED_TRACE(c.limit);
    int column = -1, resultColumn = -1;
    for (int k = 1; k < grid.cols(); ++k)
      if (grid.textMatrix(0, k).rfind(c.limit, 0) == 0) column = k;
    for (int k = 1; k < results.cols(); ++k)
      if (results.textMatrix(0, k).rfind(c.result, 0) == 0) resultColumn = k;
    ASSERT_GT(column, 0) << testing::PrintToString(Cells(grid));
    ASSERT_GT(resultColumn, 0) << testing::PrintToString(Cells(results));
    ASSERT_EQ(grid.rows(), 35);
    ASSERT_EQ(results.rows(), 35);
    int red = 0;
    for (int r = 1; r < grid.rows(); ++r) {
      SCOPED_TRACE("pipe " + grid.textMatrix(r, 0));
      ASSERT_EQ(results.textMatrix(r, 0), grid.textMatrix(r, 0));
      const double value = Shown(grid.textMatrix(r, column));
      const double result = Shown(results.textMatrix(r, resultColumn));
      EXPECT_NEAR(value, result, 0.005 * std::fabs(result) + 0.01);
      // Beyond the limit by more than the violated tolerance (0.003 of the limit), or well within.
      const bool violated = ui::ToInt(grid.cell(ui::CellProp::BackColor, r, column)) == 255;
      EXPECT_EQ(violated, value > 0.01) << value;
      red += violated ? 1 : 0;
    }
    EXPECT_GE(red, 30);
    EXPECT_TRUE(Has(warnings, std::string(c.limit) + " = ")) << testing::PrintToString(warnings);
  }
}

}  // namespace pipe_constraint_values
