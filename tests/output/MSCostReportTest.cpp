// The cost report of the multiple-scenario output: the column values from each object's costs by
// kind, rows without cost left out, loss rows grouped with their pipe or placed after the
// junctions, the outline nodes, and the header with the report unit.
#include "tests/output/OutputValuesFixture.h"

#include "common/CommonNumbers.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "output/values/CMSOutput.h"
#include "output/values/CTransientOutput.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "tests/output/TsoHandFile.h"

#include <unistd.h>

#include <memory>

namespace {

class MSCostReportTest : public OutputValuesFixture {
 protected:
  void SetUp() override {
    OutputValuesFixture::SetUp();
    decimal = GLOBAL::DecimalChar;
    thousands = GLOBAL::ThousandsChar;
    COMMON::SetRegionalSettings(".", ",");
    COMPDATA::OutputControl = OutputControlData{};
    form = std::make_unique<OutputForm>(h);
    form->load();
    // Pressure 1 -> pipe 1 -> valve 2 -> pipe 2 -> pressure 3, one scenario shown from the live
    // objects.
    Pressure(1, 30.0);
    Jct(8, 2);
    Pressure(3, 14.7);
    Pipe(1, 1, 2);
    Pipe(2, 2, 3);
    SetPipeCosts(1, 2, {1000.0, 500.0, 100.0, 0.0});
    SetPipeCosts(2, 2, {0.0, 0.0, 0.0, 0.0});
    SetPipeCosts(1, 5, {40.0, 10.0, 0.0, 0.0});
    CJctCommon& valve = JctAt(2);
    valve.ResetCostTypeAmounts(4);
    const std::int16_t kinds[] = {1, 2, 3, 9};
    const double amounts[] = {200.0, 0.0, 0.0, 50.0};
    for (std::int16_t k = 1; k <= 4; ++k) {
      valve.SetCostType(k, kinds[k - 1]);
      valve.SetCostTypeAmount(k, amounts[k - 1]);
    }
    PipeAt(1).SetPipeLossString("1,Elbow");
    Optimization::Objective.CostLevel = 2;
    SOLVMOD::PipeOutputRows.ClearAll();
    SOLVMOD::JunctionOutputRows.ClearAll();
    for (std::int16_t p = 1; p <= 2; ++p) SOLVMOD::PipeOutputRows.AddGridItem(p, p, p, 1, 1, std::to_string(p), 0);
    SOLVMOD::JunctionOutputRows.AddGridItem(2, 2, 2, 1, 1, "2 (Valve)", 0);
    SOLVMOD::MSOutputFileIndex.assign({0, 0});
    SOLVMOD::MSOutputScenarioColors.assign({0, 0xC0FFC0});
    auto& columns = COMPDATA::OutputControl.Tables[OutputControlData::CostReport];
    columns.Clear();
    for (std::int16_t id : {1, 10, 12, 15, 17}) columns.Add(id, "");
  }
  void TearDown() override {
    SOLVMOD::PipeOutputRows.ClearAll();
    SOLVMOD::JunctionOutputRows.ClearAll();
    Optimization::Objective = Optimization::ObjectiveData{};
    form.reset();
    COMPDATA::OutputControl = OutputControlData{};
    COMMON::SetRegionalSettings(decimal, thousands);
    OutputValuesFixture::TearDown();
  }
  // Material, installation, maintenance and operation costs of a pipe part (2 itself, 5 losses).
  static void SetPipeCosts(std::int16_t pipe, std::int16_t part, const std::vector<double>& amounts) {
    const std::int16_t kinds[] = {1, 2, 3, 9};
    CPipe& p = PipeAt(pipe);
    p.ResetCostTypeAmounts(4, part);
    for (std::int16_t k = 1; k <= 4; ++k) {
      p.SetCostType(k, kinds[k - 1], part);
      p.SetCostTypeAmount(k, amounts[static_cast<std::size_t>(k - 1)], part);
    }
  }
  std::vector<std::string> Row(int r) const {
    std::vector<std::string> cells;
    for (int c = 0; c < form->GRD_CostReport.cols(); ++c) cells.push_back(form->GRD_CostReport.textMatrix(r, c));
    return cells;
  }

  std::string decimal, thousands;
  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(MSCostReportTest, ItemRowsWithTheirCostsAndLossesAfterTheJunctions) {
  COMPDATA::OutputControl.DontShowZeroCost = true;  // pipe 2 costs nothing
  SOLVMOD::WriteMSCostReport();
  const ui::FlexGrid& grid = form->GRD_CostReport;
  ASSERT_EQ(grid.rows(), 4);
  ASSERT_EQ(grid.cols(), 6);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Table Units:\r\nU.S. Dollars", "Type", "Material",
                                              "Non-Recurring\r\nSub Total", "Operation/\r\nEnergy", "TOTAL"}));
  // Pipe: 1,000 + 500 non-recurring, no operation cost on a pipe row, 1,600 in all.
  EXPECT_EQ(Row(1), (std::vector<std::string>{"     P1", "Pipe", "1,000", "1,500", "0", "1,600"}));
  // Valve: 200 material and 50 operation.
  EXPECT_EQ(Row(2), (std::vector<std::string>{"     J2 (Valve)", COMPDATA::GetJctTypeName(8), "200", "200", "50", "250"}));
  // The pipe's losses after the junctions, in a group of their own.
  EXPECT_EQ(Row(3), (std::vector<std::string>{"     P1 (Losses)", "Fitting", "40", "50", "0", "50"}));
  for (int r = 1; r <= 3; ++r) {
    EXPECT_TRUE(grid.isSubtotal(r)) << r;
    EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::BackColor, r, 1)), 0xC0FFC0) << r;
  }
}

TEST_F(MSCostReportTest, GroupedLossesFollowTheirPipeAndZeroRowsStay) {
  COMPDATA::OutputControl.GroupPipeCosts = true;
  COMPDATA::OutputControl.DontShowZeroCost = false;
  COMPDATA::OutputControl.UnitStyle = 3;
  COMPDATA::OutputControl.ItemsNumDecimal = 2;
  SOLVMOD::WriteMSCostReport();
  const ui::FlexGrid& grid = form->GRD_CostReport;
  ASSERT_EQ(grid.rows(), 5);
  EXPECT_EQ(Row(1)[0], "     P1");
  EXPECT_EQ(Row(2)[0], "     P1 (Losses)");
  EXPECT_EQ(Row(3)[0], "     P2");
  EXPECT_EQ(Row(4)[0], "     J2 (Valve)");
  EXPECT_EQ(Row(1)[5], "1.60");  // thousands with two decimals
  EXPECT_EQ(Row(3)[5], "0.00");
  // The loss row stays in its pipe's group.
  EXPECT_TRUE(grid.isSubtotal(1));
  EXPECT_FALSE(grid.isSubtotal(2));
  EXPECT_EQ(grid.rowOutlineLevel(2), 1);
  EXPECT_TRUE(grid.isSubtotal(3));
  EXPECT_NE(grid.textMatrix(0, 0).find(" (" + Units::GetMagnitudeName(3) + ")"), std::string::npos);

  // Without costs the grid keeps a single row.
  Optimization::Objective.CostLevel = 0;
  SOLVMOD::WriteMSCostReport();
  EXPECT_EQ(grid.rows(), 1);
}

// The subtotal report: one block of rows per total ("Total", "Pipes", "Losses", each junction
// type), a row per scenario shown in each; a scenario without an open time-series file adds
// nothing, so only its "Total" row remains.
class MSCostSubtotalsTest : public MSCostReportTest {
 protected:
  void SetUp() override {
    MSCostReportTest::SetUp();
    manager = std::make_unique<CScenarioManager>();
    std::swap(manager, COMPDATA::ScenarioManager);
    ASSERT_TRUE(COMPDATA::ScenarioManager->AddScenario("Winter", "Base Scenario", "", 0, 0));
    SOLVMOD::NumMSTransientOutputs = 2;
    SOLVMOD::MSOutputScenarioNumbers.assign({0, 1, 2});
    SOLVMOD::MSOutputFileIndex.assign({0, 0, 0});
    SOLVMOD::MSOutputScenarioColors.assign({0, 0xC0FFC0, 0xFFC0C0});
    auto& columns = COMPDATA::OutputControl.Tables[OutputControlData::CostReport];
    columns.Clear();
    for (std::int16_t id : {1, 10, 99, 17}) columns.Add(id, "");
  }
  void TearDown() override {
    SOLVMOD::NumMSTransientOutputs = 0;
    SOLVMOD::MSOutputScenarioNumbers.clear();
    std::swap(manager, COMPDATA::ScenarioManager);
    Optimization::OptControl = Optimization::OptControlData{};
    MSCostReportTest::TearDown();
  }
  std::unique_ptr<CScenarioManager> manager;
};

TEST_F(MSCostSubtotalsTest, ScenariosWithoutFilesKeepOnlyTheirTotalRows) {
  COMPDATA::ScenarioManager->MSOutputNameFormat = 1;
  COMPDATA::OutputControl.SubtotalNumDecimal = 1;
  COMPDATA::OutputControl.DontShowZeroCost = false;
  SOLVMOD::WriteMSCostReportSubtotals();
  const ui::FlexGrid& grid = form->GRD_CostReport;
  ASSERT_EQ(grid.rows(), 3);
  ASSERT_EQ(grid.cols(), 5);
  // An unknown id keeps its empty cell, so the total stays under its own header.
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Table Units:\r\nU.S. Dollars", "Type", "Material", "", "TOTAL"}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"     Base Scenario - Total", "", "0.0", "", "0.0"}));
  EXPECT_EQ(Row(2)[0], "     Base Scenario/Winter - Total");
  // One block: the first row opens the group, the second sits under it in its scenario's colour.
  EXPECT_TRUE(grid.isSubtotal(1));
  EXPECT_FALSE(grid.isSubtotal(2));
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::BackColor, 2, 1)), 0xFFC0C0);

  // Zero rows go with "Don't Show Zero Cost", whatever the objective computes.
  COMPDATA::OutputControl.DontShowZeroCost = true;
  Optimization::OptControl.ObjectiveCategory = 12;
  SOLVMOD::WriteMSCostReportSubtotals();
  EXPECT_EQ(grid.rows(), 1);
  // Without scenarios shown the grid keeps a single row.
  COMPDATA::OutputControl.DontShowZeroCost = false;
  SOLVMOD::NumMSTransientOutputs = 0;
  SOLVMOD::WriteMSCostReportSubtotals();
  EXPECT_EQ(grid.rows(), 1);
}

// Sums from a time-series file laid out by hand (pipes 10 and 20 with material costs 97.25 and
// 98.25 and fitting costs 100.25 and 101.25, junction 5 with operation cost 99.25); a pipe of the
// scenario that the file does not hold adds nothing, and a junction type without junctions has
// no rows.
TEST_F(MSCostSubtotalsTest, SumsByBlockFromTheScenarioFile) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("rurevuv-costsub-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string savedPath = GLOBAL::ModelFilePath;
  GLOBAL::ModelFilePath = (dir / "Plant.qrl").string();
  TsoReferenceFile().Save(dir / "Plant_1.out");
  CScenario& base = *COMPDATA::ScenarioManager->Scenario(1);
  base.TransientOutputFileName = "Plant_1.out";
  base.SetPipeLines({"10,A,feet", "20,B,feet", "30,C,feet"});
  base.SetJctLines({"1,5,11,0,Tee"});
  SOLVMOD::MSTransientOutputs.clear();
  SOLVMOD::MSTransientOutputs.resize(2);
  SOLVMOD::MSTransientOutputs[1] = std::make_unique<CTransientOutput>();
  SOLVMOD::MSTransientOutputs[1]->OpenFile(1, 1, true);
  ASSERT_TRUE(SOLVMOD::MSTransientOutputs[1]->FileIsOpen) << SOLVMOD::MSTransientOutputs[1]->ReadError();
  SOLVMOD::NumMSTransientOutputs = 1;
  SOLVMOD::MSOutputScenarioNumbers.assign({0, 1});
  SOLVMOD::MSOutputFileIndex.assign({0, 1});
  auto& columns = COMPDATA::OutputControl.Tables[OutputControlData::CostReport];
  columns.Clear();
  for (std::int16_t id : {10, 15, 17}) columns.Add(id, "");
  COMPDATA::OutputControl.DontShowZeroCost = false;
  COMPDATA::OutputControl.SubtotalNumDecimal = 2;
  Optimization::OptControl.ObjectiveCategory = 10;

  SOLVMOD::WriteMSCostReportSubtotals();
  const ui::FlexGrid& grid = form->GRD_CostReport;
  const std::vector<std::vector<std::string>> expected = {
      {"     Base Scenario - Total", "397.00", "99.25", "496.25"},
      {"     Base Scenario - Pipes", "195.50", "0.00", "195.50"},
      {"     Base Scenario - Losses", "201.50", "0.00", "201.50"},
      {"     Base Scenario - " + COMPDATA::GetJctTypeName(1), "0.00", "99.25", "99.25"},
  };
  ASSERT_EQ(grid.rows(), static_cast<int>(expected.size()) + 1);
  for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(Row(static_cast<int>(r) + 1), expected[r]) << r;
  for (int r = 1; r < grid.rows(); ++r) EXPECT_TRUE(grid.isSubtotal(r)) << r;  // one scenario: each block one row

  // An engineering objective computes only the kind of its first item: no money sums remain.
  Optimization::OptControl.ObjectiveCategory = 11;
  Optimization::OptControl.ObjectiveCostTypes[1] = 12;
  COMPDATA::OutputControl.DontShowZeroCost = true;
  SOLVMOD::WriteMSCostReportSubtotals();
  EXPECT_EQ(grid.rows(), 1);

  SOLVMOD::ClearMSOutputs();
  SOLVMOD::MSTransientOutputs.clear();
  SOLVMOD::MSTransientOutputs.resize(1);
  GLOBAL::ModelFilePath = savedPath;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
