// Limits on results that the pipe results table gives (velocity, volumetric flow) added, in the
// pipe optimization window, to the constraint set of the saved trunk main network: the model
// solved as entered judges each pipe by its own result.
#include <gtest/gtest.h>

#include <string>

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

// Limits far below what any pipe carries (every pipe at 40 inches carries part of 12,000 gallons
// a minute): every pipe breaks each of them. The pipe constraints table shows each pipe's own
// value, marked violated, and the warnings list names each broken limit.
TEST_F(PipeConstraintValuesRunTest, LimitsOnPipeResultsAreJudgedByEachPipesResult) {
  const char* limits[] = {"Velocity Maximum", "Volumetric Flow Rate Maximum"};
  Open("Trunk Main.qrl", true);
  h_.onModal<PipeOptimizationForm>([&](PipeOptimizationForm& f, ui::test::User& u) {
    u.selectTab(f.SSTab, OptimizationSetupForm::kConstraintPage);
    u.select(f.LST_ConstraintDataSets, "Service head");
    u.click(f.OPT_ShowConstraintParams[1]);  // every type
    ui::FlexGrid& grid = f.GRD_ConstraintParams;
    for (const char* limit : limits) {
      int row = -1;
      for (int r = 1; r < grid.rows(); ++r)
        if (grid.textMatrix(r, OptimizationSetupForm::kNameCol) == limit) row = r;
      ASSERT_GT(row, 0) << limit;
      ASSERT_TRUE(u.toggleCell(grid, row, OptimizationSetupForm::kApplyCol));
      EXPECT_TRUE(u.editCell(grid, row, OptimizationSetupForm::kValueCol, "0.01"));
    }
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1401);
  h_.verifyAllConsumed();
  h_.onModal<OptimizationControlForm>([](OptimizationControlForm& f, ui::test::User& u) {
    u.click(f.OPT_Optimize[0]);
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1304);
  h_.verifyAllConsumed();
  Run("Converged");
  ASSERT_NE(main_->OutputWindow(), nullptr);
  const ui::FlexGrid& grid = Output().GRD_PipeConstraints;
  const std::vector<std::string> warnings = Lines(Output().LST_GeneralWarnings);
  for (const char* limit : limits) {
    SCOPED_TRACE(limit);
    int column = -1;
    for (int c = 1; c < grid.cols(); ++c)
      if (grid.textMatrix(0, c).rfind(limit, 0) == 0) column = c;
    ASSERT_GT(column, 0) << testing::PrintToString(Cells(grid));
    int red = 0;
    for (int r = 1; r < grid.rows(); ++r) red += ui::ToInt(grid.cell(ui::CellProp::BackColor, r, column)) == 255 ? 1 : 0;
    EXPECT_EQ(red, 34) << "pipe 1 shows " << grid.textMatrix(1, column) << " (" << grid.textMatrix(0, column) << ")";
    EXPECT_TRUE(Has(warnings, std::string(limit) + " = ")) << testing::PrintToString(warnings);
  }
}

}  // namespace pipe_constraint_values
