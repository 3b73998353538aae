// The heat transfer table of the pipe side: one row per shown pipe, wall temperatures converted,
// "No Solution" for a pipe without solution, its tab.
#include "tests/output/OutputValuesFixture.h"

#include "common/CommonControls.h"
#include "model/pipes/CHTResistance.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"

#include <memory>

namespace {

class PipeHeatTransferTableTest : public OutputValuesFixture {
 protected:
  void SetUp() override {
    OutputValuesFixture::SetUp();
    OUTPUT::InitOutputParams();
    COMPDATA::OutputControl = OutputControlData{};
    form = std::make_unique<OutputForm>(h);
    form->load();
  }
  void TearDown() override {
    form.reset();
    COMPDATA::OutputControl = OutputControlData{};
    OutputValuesFixture::TearDown();
  }
  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(PipeHeatTransferTableTest, ShownPipesWithTheirWallTemperatures) {
  Pressure(1, 24.7);
  Pressure(2, 14.7);
  Pressure(3, 14.7);
  for (std::int16_t p = 1; p <= 2; ++p) {
    CPipe& pipe = Line(p, 1, static_cast<std::int16_t>(p + 1), 1.0, 500.0);
    pipe.HeatTransferModel = 2;
    for (std::int16_t layer = 1; layer <= 6; ++layer) pipe.SetHTResistanceOrder(layer, 0);
    CPipeWallHT& wall = pipe.PipeWallHT();
    wall.CreateSections(2, false);
    for (std::int16_t s = 0; s <= 2; ++s) wall.SetTempProfile(0, s, 600.0);  // fluid at 600 deg. R
  }
  PipeAt(2).ShowInOutput = false;
  SOLVMOD::SortPipesAndJunctionsByNumber();
  COMPDATA::OutputControl.Tables[OutputControlData::PipeHeatTransfer].Add(2, "deg. F");

  SOLVMOD::FillPipeHeatTransferTable(true);
  const int tab = CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Pipe Heat Transfer Table");
  ASSERT_GT(tab, 0);
  EXPECT_EQ(form->TBS_OutputPipes.tab(tab).caption, "Heat Transfer");
  ui::FlexGrid& grid = form->GRD_PipeHeatTransfer;
  ASSERT_EQ(grid.rows(), 2);  // the hidden pipe has no row
  ASSERT_EQ(grid.cols(), 2);
  EXPECT_EQ(grid.textMatrix(1, 0), "1");
  EXPECT_NEAR(std::stod(grid.textMatrix(1, 1)), 600.0 - 459.67, 0.05);  // four digits shown

  PipeAt(1).SolutionStatus = 10;  // the inlet without solution
  SOLVMOD::FillPipeHeatTransferTable(false);
  EXPECT_EQ(grid.textMatrix(1, 1), "No Solution");

  // A pipe the solver closed shows the closed-pipe symbol in front of its number.
  PipeAt(1).SpecialConditionSolver = 1;
  SOLVMOD::FillPipeHeatTransferTable(false);
  EXPECT_EQ(grid.textMatrix(1, 0), std::string(1, COMPDATA::WorkspacePrefs.ClosedSymbols[0]) + "1");
  EXPECT_EQ(COMPDATA::WorkspacePrefs.ClosedSymbols[0], 'X');
  PipeAt(1).SpecialConditionSolver = 0;

  // No shown pipe: the grid is disabled.
  PipeAt(1).ShowInOutput = false;
  SOLVMOD::FillPipeHeatTransferTable(false);
  EXPECT_EQ(grid.rows(), 1);
  EXPECT_FALSE(grid.enabled());
}

}  // namespace
