// Row maps and the pipe output table on a solved network, and the cells a table holds: rows in pipe-number order without the
// hidden pipes, one column per chosen parameter (skipped ids get column 0), cells that read back
// as the hand-computed values, the Reynolds number in its exponent form, the grid bookkeeping.
#include "tests/output/OutputValuesFixture.h"

#include <regex>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "model/optimization/OptControl.h"
#include "output/OUTPUT.h"
#include "output/values/CMSOutput.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/values/SOLVMOD_TableWriter.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"

namespace {

class PipeTablesTest : public OutputValuesFixture {
 protected:
  void SetUp() override {
    OutputValuesFixture::SetUp();
    OUTPUT::InitOutputParams();
    COMPDATA::OutputControl = OutputControlData{};
    SOLVMOD::ClearMSOutputs();
    form = std::make_unique<OutputForm>(h);
  }
  void TearDown() override {
    form.reset();
    SOLVMOD::ClearMSOutputs();
    COMPDATA::OutputControl = OutputControlData{};
    OutputValuesFixture::TearDown();
  }

  // Pipe number 20 (index 1): 1 ft, 1000 ft from 24.7 psia to 14.7 psia. Pipe number 5 (index 2):
  // 0.5 ft, 500 ft from 19.7 psia into 14.7 psia. Pipe number 9 (index 3) is hidden.
  void BuildAndSolve() {
    Pressure(1, 24.7);
    Pressure(2, 14.7);
    Pressure(3, 19.7);
    Pressure(4, 20.7);
    Line(20, 1, 2, 1.0, 1000.0);
    Line(5, 3, 2, 0.5, 500.0);
    Line(9, 4, 2, 0.5, 500.0);
    Solve();
    PipeAt(3).ShowInOutput = false;
    PipeAt(3).OutputGridRow = 7;
  }

  // The number a cell shows, thousands separators removed.
  static double CellNumber(const std::string& text) {
    std::string plain;
    for (char c : text) {
      if (c != ',') plain += c;
    }
    return std::stod(plain);
  }

  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(PipeTablesTest, RowMapListsShownPipesInNumberOrder) {
  BuildAndSolve();
  CMSOutput& rows = SOLVMOD::PipeOutputRows;
  rows.GridType = 2;
  SOLVMOD::BuildOutputRowMap(rows);
  ASSERT_EQ(rows.NumItems(), 2);
  EXPECT_EQ(rows.ObjTag(1), 5);
  EXPECT_EQ(rows.ObjIndex(1), 2);
  EXPECT_EQ(rows.DispText(1), "5");
  EXPECT_EQ(rows.ObjTag(2), 20);
  EXPECT_EQ(rows.CurrentScenarioObjIndex(2), 1);
  EXPECT_EQ(rows.MSOutScenIndex(2), 1);
  // Each shown pipe knows its table row; the hidden one keeps the row it had.
  EXPECT_EQ(PipeAt(2).OutputGridRow, 1);
  EXPECT_EQ(PipeAt(1).OutputGridRow, 2);
  EXPECT_EQ(PipeAt(3).OutputGridRow, 7);

  // Kinds whose junctions the model lacks have no rows.
  CMSOutput& pumps = SOLVMOD::PumpOutputRows;
  pumps.GridType = 21;
  SOLVMOD::BuildOutputRowMap(pumps);
  EXPECT_EQ(pumps.NumItems(), 0);
}

TEST_F(PipeTablesTest, PipeOutputTableShowsTheChosenParameters) {
  BuildAndSolve();
  SOLVMOD::PipeOutputRows.GridType = 2;
  SOLVMOD::BuildOutputRowMap(SOLVMOD::PipeOutputRows);
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  list.Add(4, "lbm/sec");
  list.Add(116, "None");  // names no pipe parameter: no column
  list.Add(7, "meters/sec");
  list.Add(89, "None");
  list.Add(110, "None");  // junctions connected, a text column

  ui::FlexGrid& grid = form->GRD_PipeOutput;
  SOLVMOD::FillPipeOutputTable(grid, true, -1);

  EXPECT_EQ(list.Columns[1], 1);
  EXPECT_EQ(list.Columns[2], 0);
  EXPECT_EQ(list.Columns[3], 2);
  EXPECT_EQ(list.Columns[4], 3);
  EXPECT_EQ(list.Columns[5], 4);
  ASSERT_EQ(grid.rows(), 3);
  ASSERT_EQ(grid.cols(), 5);
  EXPECT_EQ(grid.tag, form->GridTagPipe);

  // Row 1 is pipe 5, row 2 pipe 20; the row data name the pipe index.
  EXPECT_EQ(grid.textMatrix(1, 0), "5");
  EXPECT_EQ(grid.textMatrix(2, 0), "20");
  EXPECT_EQ(std::get<std::int32_t>(grid.rowData(1)), 2);
  EXPECT_EQ(std::get<std::int32_t>(grid.rowData(2)), 1);

  const double m20 = std::sqrt(10.0 / HandResistance(0.02, 1.0, 1000.0));
  const double m5 = std::sqrt(5.0 / HandResistance(0.02, 0.5, 500.0));
  const double v20 = m20 / (kRho * kPi / 4.0) * 0.3048;
  const double v5 = m5 / (kRho * kPi / 16.0) * 0.3048;
  // Four significant digits at least: the cells agree to 1e-3 of the value.
  EXPECT_NEAR(CellNumber(grid.textMatrix(1, 1)), m5, m5 * 1e-3);
  EXPECT_NEAR(CellNumber(grid.textMatrix(2, 1)), m20, m20 * 1e-3);
  EXPECT_NEAR(CellNumber(grid.textMatrix(1, 2)), v5, v5 * 1e-3);
  EXPECT_NEAR(CellNumber(grid.textMatrix(2, 2)), v20, v20 * 1e-3);
  // Reynolds numbers in the exponent form of four significant digits.
  const std::regex exponent(R"(\d\.\d{3}E\+0\d)");
  EXPECT_TRUE(std::regex_match(grid.textMatrix(2, 3), exponent)) << grid.textMatrix(2, 3);
  EXPECT_NEAR(CellNumber(grid.textMatrix(2, 3)), kRho * (m20 / (kRho * kPi / 4.0)) / kMu, 1e3);
  EXPECT_EQ(grid.textMatrix(2, 4), "1, 2");
  // Column data: the unit's position in its family; the header names the units.
  EXPECT_GT(std::get<std::int32_t>(grid.colData(2)), 0);
  EXPECT_NE(grid.textMatrix(0, 2).find("meters/sec"), std::string::npos);
  // Wrapped headers: one wider than its data splits in two lines over its units, one narrower
  // than its data stays whole, with its units (if any) below an empty line.
  EXPECT_EQ(grid.textMatrix(0, 2), "Velocity\r\n\r\n(meters/sec)");
  EXPECT_EQ(grid.textMatrix(0, 4), "Junctions\r\n(Up, Down)");
  PipeAt(1).Material = "Stainless Steel 316L";
  list.Add(111, "None");
  SOLVMOD::FillPipeOutputTable(grid, true, -1);
  EXPECT_EQ(grid.textMatrix(0, 5), "Pipe Material");
  // Row labels stand centred at the bottom, text cells left and numbers right.
  EXPECT_EQ(grid.colAlignment(0), ui::AlignCenterBottom);
  EXPECT_EQ(grid.colAlignment(1), ui::AlignRightBottom);
  EXPECT_EQ(grid.colAlignment(5), ui::AlignLeftBottom);
}

// A monetary objective's cost column asked in a unit of another family is headed, from the first
// fill on, with the preferred monetary unit its values are shown in.
TEST_F(PipeTablesTest, PipeTabComesOnlyWithAColumnToShow) {
  BuildAndSolve();
  SOLVMOD::PipeOutputRows.GridType = 2;
  SOLVMOD::BuildOutputRowMap(SOLVMOD::PipeOutputRows);
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  struct Case {
    std::vector<std::int16_t> ids;
    bool table;
  };
  const Case cases[] = {{{}, false}, {{116, 122}, false}, {{4}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids.size());
    list.Clear();
    for (std::int16_t id : c.ids) list.Add(id, "None");
    SOLVMOD::FillPipeTables(true, -1);
    EXPECT_EQ(CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Pipe Output Table") != 0, c.table);
    EXPECT_EQ(form->GRD_PipeOutput.visible(), c.table);
  }
}

TEST_F(PipeTablesTest, CostColumnIsHeadedWithTheUnitItShows) {
  BuildAndSolve();
  SOLVMOD::PipeOutputRows.GridType = 2;
  SOLVMOD::BuildOutputRowMap(SOLVMOD::PipeOutputRows);
  const Optimization::OptControlData savedControl = Optimization::OptControl;
  const std::string savedMoney = COMPDATA::InputPrefs.PreferredUnits[20];
  COMPDATA::InputPrefs.PreferredUnits[20] = "U.S. Dollars";
  Optimization::OptControl.ObjectiveCategory = 10;
  COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Add(121, "kW");
  ui::FlexGrid& grid = form->GRD_PipeOutput;
  SOLVMOD::FillPipeOutputTable(grid, true, -1);
  const std::string heading = grid.cols() == 2 ? grid.textMatrix(0, 1) : std::string();
  Optimization::OptControl = savedControl;
  COMPDATA::InputPrefs.PreferredUnits[20] = savedMoney;
  EXPECT_NE(heading.find("(U.S. Dollars)"), std::string::npos) << heading;
}

TEST_F(PipeTablesTest, ClosedEndShowsItsTextInTheTable) {
  BuildAndSolve();
  SOLVMOD::PipeOutputRows.GridType = 2;
  SOLVMOD::BuildOutputRowMap(SOLVMOD::PipeOutputRows);
  PipeAt(2).SolutionStatus = 10;
  COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Add(11, "psia");
  ui::FlexGrid& grid = form->GRD_PipeOutput;
  SOLVMOD::FillPipeOutputTable(grid, true, -1);
  EXPECT_EQ(grid.textMatrix(1, 1), "No Solution");
  EXPECT_NEAR(CellNumber(grid.textMatrix(2, 1)), 24.7, 1e-3);
}



// The optimized-pipe values by run kind: a cost-only run reports the cost of pipes that take
// part in costs and no size; a discrete run the sizes of its discrete pipes only; linking texts
// follow the pipe's optimization type.
TEST_F(PipeTablesTest, OptimizedPipeValuesFollowTheRunKind) {
  BuildAndSolve();
  PipeAt(1).OptimizeFlag = 5;
  PipeAt(1).EditOptRun().SolverCost = 1200.0;
  PipeAt(2).OptimizeFlag = 3;
  PipeAt(2).EditOptRun().SolverCost = 300.0;
  const std::vector<std::int16_t> pipes{0, 1, 2, 3};
  const auto values = [&pipes](std::int16_t id, std::string units) {
    std::vector<double> v(4, 0.0);
    SOLVMOD::GetPipeDesignOutputValues(3, pipes, v, id, units, 0, true, false);
    return v;
  };
  const double na = COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  const Optimization::OptControlData saved = Optimization::OptControl;
  Optimization::OptControl.ObjectiveCategory = 10;

  Optimization::OptControl.OptimizationLevel = 2;
  EXPECT_EQ(values(4, "inches"), (std::vector<double>{0.0, na, na, na}));
  // Asked in a length unit, the cost comes in the preferred monetary unit (dollars here).
  EXPECT_EQ(values(6, "feet"), (std::vector<double>{0.0, 1200.0, 300.0, na}));
  EXPECT_EQ(SOLVMOD::GetPipeLinkText(5, 0), "N/A");

  Optimization::OptControl.OptimizationLevel = 5;
  const std::vector<double> inches = values(4, "inches");
  EXPECT_NEAR(inches[1], 12.0, 1e-4);
  EXPECT_EQ(inches[2], na);
  EXPECT_EQ(values(9, "inches")[1], na);  // a circular pipe has no duct width
  const struct {
    std::int16_t flag, link;
    const char* text;
  } links[] = {{5, 0, "Not linked"}, {5, -1, "Basis pipe"}, {5, 7, "Linked to P7"},
               {1, 0, "Not linked"}, {1, 7, "Dependent Linked to P7"}, {3, 7, "N/A"}};
  for (const auto& c : links) EXPECT_EQ(SOLVMOD::GetPipeLinkText(c.flag, c.link), c.text) << c.flag << " " << c.link;
  Optimization::OptControl = saved;
}

// The cells of a table hold each numeric column in the narrowest form that keeps every number
// exactly (single precision when all of them are, else double); whatever the form, every cell
// shows the text the column's own numbers give in the output number format.
TEST(TableCellsTest, EveryNumberShowsItsColumnTextWhateverFormItIsHeldIn) {
  COMPDATA::OutputControl = OutputControlData{};
  const double missing = COMMON::GetSpecialValue(COMMON::kSpecialMissing, true);
  struct Column {
    const char* what;
    std::vector<double> values;  // [0] unused
    bool reynolds;
  };
  const std::vector<Column> columns = {
      {"single-precision numbers", {0, 1.5, 225, -3.25, 1e6, 0.125}, false},
      {"double-precision numbers", {0, 0.1, 1.0 / 3.0, 2.5e-7, 16777217.0, 7}, false},
      {"one double among singles", {0, 1.5, 2.0, 16777219.0, 4.0, 8.0}, false},
      {"a missing value", {0, 2.0, missing, 3.5, 16.0, 0.5}, false},
      {"beyond single precision's range", {0, 1e300, 2.0, -1e-300, 1.0, 3.0}, false},
      {"Reynolds numbers", {0, 12345.678, 2000, 1e5, 3.0e6, 640}, true},
  };
  const std::int32_t rows = 5;
  SOLVMOD::OutputTables::TableCells cells;
  cells.SetLabels({"", "P1", "P2", "P3", "P4", "P5"});
  for (const Column& c : columns) cells.AddNumbers(c.values, rows, c.reynolds);
  ASSERT_EQ(cells.Rows(), rows);
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const std::vector<std::string> texts = SOLVMOD::OutputTables::NumberColumnTexts(columns[k].values, rows, columns[k].reynolds);
    for (std::int32_t r = 1; r <= rows; ++r)
      EXPECT_EQ(cells.cellText(r, static_cast<int>(k) + 1), texts[static_cast<std::size_t>(r)]) << columns[k].what << ", row " << r;
  }
  EXPECT_EQ(cells.cellText(3, 0), "P3");
  EXPECT_EQ(cells.cellText(rows + 1, 1), "") << "past the last row";
}

}  // namespace
