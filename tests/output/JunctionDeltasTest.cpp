// The junction deltas table: a pair's difference of a result between two junction sides, its
// labels, "N/A" for a side without solution, and the digits setting kept.
#include "tests/output/ResultsFixture.h"

#include "model/junctions/CJctLossValve.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"

#include <memory>

namespace {

class JunctionDeltasTest : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::JctDeltas.assign(1, JctDeltaData{});
    COMPDATA::NumJctDeltas = 0;
    form = std::make_unique<OutputForm>(h);
    form->load();
    // 30 psia -> pipe 1 -> valve 12 (K 2) -> pipe 2 -> 14.7 psia (junction 7).
    Pressure(1, 30.0);
    Jct(8, 12).TypedSlot<CJctLossValve>(8)->LossType = 1;
    Pressure(7, 14.7);
    Line(1, 1, 12, 1.0, 500.0);
    Line(2, 12, 7, 1.0, 500.0);
    SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::JctLossData[0][2] = 2.0f;
    Solve();
  }
  void TearDown() override {
    form.reset();
    COMPDATA::JctDeltas.assign(1, JctDeltaData{});
    COMPDATA::NumJctDeltas = 0;
    COMPDATA::OutputControl = OutputControlData{};
    ResultsFixture::TearDown();
  }
  static void AddPair(std::int16_t code, const char* units, std::int16_t first, std::int16_t second) {
    COMPDATA::JctDeltas.push_back(JctDeltaData{code, units, first, second});
    COMPDATA::NumJctDeltas = static_cast<std::int16_t>(COMPDATA::JctDeltas.size() - 1);
  }
  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(JunctionDeltasTest, NoPairsNoTab) {
  SOLVMOD::WriteJunctionDeltas();
  EXPECT_EQ(form->TBS_OutputGeneral.indexOf("Junction Deltas"), 0);
}

TEST_F(JunctionDeltasTest, StaticDropAcrossTheValveAndItsLabels) {
  // dP from the valve's inlet (12) to its outlet (-12): the valve's loss K rho V^2 / 2 gc.
  AddPair(1, "psid", 12, -12);
  AddPair(1, "psid", 12, -7);
  COMPDATA::OutputControl.Digits = 7;
  const double flow = PipeAt(1).OutputFlowPipe;
  const double drop = HandKResistance(2.0, 1.0) * flow * flow;
  EXPECT_NEAR(SOLVMOD::GetJunctionDeltaSideValue(1, 12) - SOLVMOD::GetJunctionDeltaSideValue(1, -12), drop, 1e-3);
  SOLVMOD::WriteJunctionDeltas();
  EXPECT_EQ(COMPDATA::OutputControl.Digits, 7);
  ASSERT_GT(form->TBS_OutputGeneral.indexOf("Junction Deltas"), 0);
  const ui::FlexGrid& grid = form->GRD_Summary[9];
  EXPECT_EQ(grid.tag, "Junction Deltas");
  ASSERT_EQ(grid.rows(), 3);
  EXPECT_EQ(grid.textMatrix(0, 3), "Parameter\r\nValue");
  EXPECT_EQ(grid.textMatrix(1, 0), "dP");
  EXPECT_EQ(grid.textMatrix(1, 1), "12 (Valve)  (inlet)");
  EXPECT_EQ(grid.textMatrix(1, 2), "12 (Valve)  (outlet)");
  EXPECT_NEAR(std::stod(grid.textMatrix(1, 3)), drop, 1e-3);
  EXPECT_EQ(grid.textMatrix(1, 4), "psid");
  // Each column but the first is as wide as its widest text, header lines included.
  for (int c = 1; c < 5; ++c) {
    EXPECT_EQ(grid.colWidth(c), static_cast<ui::Twips>(OUTPUT::MeasureGridColumnWidth(grid, c, false))) << c;
    EXPECT_GT(grid.colWidth(c), form->textWidth(grid.textMatrix(1, c))) << c;
  }
  // The value is written with at most 5 digits while the table is built.
  const std::string text = grid.textMatrix(1, 3);
  EXPECT_LE(text.size() - text.find('.') - 1, 5u);
  // A side without solution: "N/A", both junctions still named.
  JctAt(3).SolutionStatus = 8;
  SOLVMOD::WriteJunctionDeltas();
  EXPECT_EQ(grid.textMatrix(2, 3), COMMON::GetNotApplicableText());
  EXPECT_EQ(grid.textMatrix(2, 2), "7 (Assigned Pressure)  (outlet)");
}

}  // namespace
