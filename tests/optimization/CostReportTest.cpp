// The cost report as an engineer reaches it: the two-loop model opened from its file with a cost
// database (pipe purchase and laying per metre, a head tank) connected by the model's own
// connection line, costs calculated in a run, and the Output window's "Cost Report" tab read
// against costs worked out by hand from the database's prices and the pipes' lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "common/READMOD_KeywordFile.h"
#include "common/SOLVMOD_Messages.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerEngine.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace cost_report {

namespace fs = std::filesystem;

std::vector<std::string>& Messages() {
  static std::vector<std::string> messages;
  return messages;
}

class CostReportTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    JunctionTypes::RegisterBuiltInTypes();
    folder_ = fs::path(std::getenv("RUREVUV_HOME")) / "cost_report_model";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path fixtures = fs::path(RUREVUV_FIXTURES_DIR) / "optimization";
    fs::copy_file(fixtures / "Two Loop.qrl", folder_ / "Two Loop.qrl");
    fs::copy_file(fixtures / "TwoLoopPipe.dat", folder_ / "TwoLoopPipe.dat");
    // The model connects "TwoLoopPrices.cst"; here that file also prices laying and the tank.
    fs::copy_file(fixtures / "TwoLoopCostReport.cst", folder_ / "TwoLoopPrices.cst");
    // The head tank is a pressure component of the engineering database, which the model
    // connects with its components: only such a component can be priced in the objective.
    std::ofstream(folder_ / "TwoLoopPipe.dat", std::ios::binary | std::ios::app) << "\r\n[Pressure List]\r\nNumber= 1\r\nHead Tank\r\n";
    ReplaceInFile(folder_ / "Two Loop.qrl", "Database1= 1,3,1,TWO-LOOP PIPE DATA", "Database1= 2,2,1,3,1,TWO-LOOP PIPE DATA");
    Messages().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      Messages().push_back(text);
      return 1;
    });
    COMMON::SetBeepHandler([] {});
    GLOBAL::BatchMode = true;
    // Figures grouped by thousands, as the regional settings give them.
    savedThousands_ = GLOBAL::ThousandsChar;
    GLOBAL::ThousandsChar = ",";
  }
  void TearDown() override {
    GLOBAL::ThousandsChar = savedThousands_;
    GLOBAL::BatchMode = false;
    Optimization::ResetOptimizer();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }

  void OpenModel() {
    const fs::path path = folder_ / "Two Loop.qrl";
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = path.filename().string();
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    ASSERT_EQ(result, 0) << (Messages().empty() ? "" : Messages().front());
    if (CUSTOM::FindCostDBIndex("Two-loop prices") < 1) {
      READMOD::KeywordFile file;
      ASSERT_TRUE(file.Open(path.string()));
      ASSERT_GE(READMOD::LoadSection(file, "[DATABASE CONNECTIONS]"), 1);
      std::string text;
      ASSERT_TRUE(IOFILES::ConnectModelDatabases(0, text)) << text;
      CUSTOM::RebuildIndexes();
    }
  }

  static CJctCommon& Jct(std::int16_t number) {
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts; ++i) {
      if (GLOBAL::JctList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::JctList[static_cast<std::size_t>(i)];
    }
    ADD_FAILURE() << "no junction " << number;
    return *GLOBAL::JctList[1];
  }

  static void ReplaceInFile(const fs::path& path, const std::string& from, const std::string& to) {
    std::string text;
    {
      std::ifstream in(path, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary) << text;
  }

  // What the optimization control window sets for a run that only calculates costs: a monetary
  // objective of material and installation.
  static void CalculateCostsOnly() {
    Optimization::OptControlData& c = Optimization::OptControl;
    Optimization::InitOptimizationControl(c, false, false);
    c.OptimizationLevel = 2;
    c.ObjectiveCategory = 10;
    c.NumberOfObjectiveCostTypes = 2;
    c.ObjectiveCostTypes[1] = 1;
    c.ObjectiveCostTypes[2] = 2;
    Optimization::CopyOptimizationControlToObjective();
  }

  // The head tank (the assigned pressure J1) named as its cost database names it, its cost in the
  // report and the objective: what its window's cost page sets.
  static void PriceTheTank() {
    CJctCommon& tank = Jct(1);
    ASSERT_EQ(COMPDATA::GetJctTypeName(tank.JctType), "Assigned Pressure");
    tank.CustomName = "Head Tank";
    ASSERT_NE(tank.SpecificJunctionType(), nullptr);
    tank.SpecificJunctionType()->SetOptimizeFlag(3);
  }

  // The run, as a batch runs it: its cost check before solving finds no installation cost for
  // the tank, logs it and goes on without it.
  static void RunWithoutTheTanksInstallationCost() {
    SOLVMOD::ClearMessageLines();
    GLOBAL::BatchMode = true;
    SOLVMOD::StartSolver();
    GLOBAL::BatchMode = false;
    const std::vector<std::string>& lines = SOLVMOD::BatchMessages;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "The following junction names do not have the required cost data:"),
              lines.end());
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.rfind("J1", 0) == 0 && l.find(" - Installation") != std::string::npos; }),
              lines.end());
  }

  // The Output window after the run, as View Output opens it.
  void View(OutputForm& form) {
    OUTPUT::InitOutputParams();
    form.load();
    bool scenarioSwitch = false, newRun = true, full = true;
    std::int32_t step = 0;
    SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
  }

  static int RowLabelled(const ui::FlexGrid& grid, int labelCol, const std::string& label) {
    for (int r = 1; r < grid.rows(); ++r)
      if (grid.textMatrix(r, labelCol) == label) return r;
    return -1;
  }

  static int ColumnHeaded(const ui::FlexGrid& grid, const std::string& header) {
    for (int c = 0; c < grid.cols(); ++c)
      if (grid.textMatrix(0, c) == header) return c;
    return -1;
  }

  static std::vector<std::string> GeneralLines(const OutputForm& form) {
    std::vector<std::string> lines;
    for (int i = 0; i < form.LST_GeneralOutput.listCount(); ++i) lines.push_back(form.LST_GeneralOutput.list(i));
    return lines;
  }

  static bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  }

  fs::path folder_;
  std::string savedThousands_;
};

// Every pipe is 1000 m of 24 inch: 550 $/m to buy and 20 $/m to lay, 570,000 dollars a pipe and
// 4,560,000 for the eight; the tank 25,000. Everything counts in the objective.
TEST_F(CostReportTest, ACostRunReportsEveryPipeAndTheTankWithTotalsThatMatchTheHandSum) {
  OpenModel();
  CalculateCostsOnly();
  PriceTheTank();
  RunWithoutTheTanksInstallationCost();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText() << (Messages().empty() ? "" : "\n" + Messages().back());

  ui::test::Harness h;
  OutputForm form(h);
  View(form);
  ASSERT_GT(CommonControls::FindTabIndexByKey(form.TBS_OutputGeneral, "Cost Report"), 0);
  const ui::FlexGrid& grid = form.GRD_CostReport;
  const int material = ColumnHeaded(grid, "Material");
  const int installation = ColumnHeaded(grid, "Installation");
  const int total = ColumnHeaded(grid, "TOTAL");
  ASSERT_GT(material, 1);
  ASSERT_GT(installation, 1);
  ASSERT_GT(total, 1);
  EXPECT_EQ(grid.textMatrix(0, 1), "Table Units:\r\nU.S. Dollars");

  // The summary rows at the top, in their order.
  EXPECT_EQ(grid.textMatrix(1, 1), "TOTAL OF ALL MODEL COSTS");
  EXPECT_EQ(grid.textMatrix(1, total), "4,585,000");
  EXPECT_EQ(grid.textMatrix(2, 1), "Total of All Shown Costs");
  EXPECT_EQ(grid.textMatrix(2, material), "4,425,000");
  EXPECT_EQ(grid.textMatrix(2, installation), "160,000");
  EXPECT_EQ(grid.textMatrix(3, 1), "Items In Objective");
  EXPECT_EQ(grid.textMatrix(3, material), "4,425,000");
  EXPECT_EQ(grid.textMatrix(3, total), "4,585,000");
  EXPECT_EQ(grid.textMatrix(4, 1), "Items Not In Objective");
  EXPECT_EQ(grid.textMatrix(4, total), "0");

  // The pipe section: its subtotal, then each pipe marked as counting in the objective.
  const int pipes = RowLabelled(grid, 1, "Pipe Subtotal");
  ASSERT_EQ(pipes, 5);
  EXPECT_EQ(grid.textMatrix(pipes, material), "4,400,000");
  EXPECT_EQ(grid.textMatrix(pipes, total), "4,560,000");
  for (int p = 1; p <= 8; ++p) {
    const int r = pipes + p;
    EXPECT_EQ(grid.textMatrix(r, 0), "o");
    EXPECT_EQ(grid.textMatrix(r, 1), "P" + std::to_string(p));
    EXPECT_EQ(grid.textMatrix(r, material), "550,000") << "pipe " << p;
    EXPECT_EQ(grid.textMatrix(r, installation), "20,000") << "pipe " << p;
    EXPECT_EQ(grid.textMatrix(r, total), "570,000") << "pipe " << p;
    EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::BackColor, r, material)), 65280);
  }
  // The branches cost nothing and are left out; the tank's section follows.
  EXPECT_EQ(RowLabelled(grid, 1, "Branch Subtotal"), -1);
  const int tanks = RowLabelled(grid, 1, "Assigned Pressure Subtotal");
  ASSERT_EQ(tanks, pipes + 9);
  EXPECT_EQ(grid.textMatrix(tanks, material), "25,000");
  EXPECT_EQ(grid.textMatrix(tanks + 1, 1), "J1");
  EXPECT_EQ(grid.textMatrix(tanks + 1, total), "25,000");
  EXPECT_EQ(grid.rows(), tanks + 2);
  // Each subtotal row is ruled above (two pixels) and below (one) across the report; the total
  // of all model costs is ruled below (two).
  for (int c = 0; c < grid.cols(); ++c) {
    EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::Border, pipes, c)), ui::CellRules(2, 1)) << c;
    EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::Border, tanks, c)), ui::CellRules(2, 1)) << c;
    EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::Border, 1, c)), ui::CellRules(0, 2)) << c;
    EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::Border, pipes + 1, c)), 0) << c;
  }

  const std::vector<std::string> lines = GeneralLines(form);
  EXPECT_TRUE(HasLine(lines, "Total Cost Of Items In Objective = 4,585,000  U.S. Dollars"));
  EXPECT_TRUE(HasLine(lines, "Total Cost Of Items Not In Objective = 0  U.S. Dollars"));
  EXPECT_TRUE(HasLine(lines, "Total of All Model Costs = 4,585,000  U.S. Dollars"));

  // The amounts stay on the objects, as the database source tables read them.
  const CPipe& pipe = *GLOBAL::PipeList[1];
  EXPECT_DOUBLE_EQ(pipe.GetCostForType(1, 2), 550000.0);
  EXPECT_EQ(pipe.CostTypeDBDesc(1, 2), "Two-loop prices");
}

// The report's options: thousands with one decimal, laying left out of the columns (it still
// reaches the total of all model costs through the unshown rows), subtotals only.
TEST_F(CostReportTest, OptionsScaleTheFiguresAndHiddenCostTypesStillReachTheTotal) {
  OpenModel();
  CalculateCostsOnly();
  PriceTheTank();
  RunWithoutTheTanksInstallationCost();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText() << (Messages().empty() ? "" : "\n" + Messages().back());
  OutputControlData& options = COMPDATA::OutputControl;
  OutputControlData::ChosenParams& columns = options.Tables[OutputControlData::CostReport];
  columns.Clear();
  for (const std::int16_t id : {1, 2, 10, 17}) columns.Add(id, "U.S. Dollars");
  options.UnitStyle = 3;
  options.SubtotalNumDecimal = 1;
  options.ShowSubtotalsOnly = true;

  ui::test::Harness h;
  OutputForm form(h);
  View(form);
  const ui::FlexGrid& grid = form.GRD_CostReport;
  // Without the marker column the labels stand in column 0.
  EXPECT_EQ(grid.textMatrix(0, 0), "Table Units:\r\nU.S. Dollars (Thousands)");
  const int total = ColumnHeaded(grid, "TOTAL");
  ASSERT_EQ(total, 4);
  EXPECT_EQ(grid.textMatrix(1, 0), "TOTAL OF ALL MODEL COSTS");
  EXPECT_EQ(grid.textMatrix(1, total), "4,585.0");
  EXPECT_EQ(grid.textMatrix(2, 0), "Unshown Items In Objective");
  EXPECT_EQ(grid.textMatrix(2, total), "160.0");
  EXPECT_EQ(grid.textMatrix(3, 0), "Total of All Shown Costs");
  // The object totals add only the columns shown: material.
  EXPECT_EQ(grid.textMatrix(3, total), "4,425.0");
  const int pipes = RowLabelled(grid, 0, "Pipe Subtotal");
  ASSERT_GT(pipes, 0);
  EXPECT_EQ(grid.textMatrix(pipes, 3), "4,400.0");
  EXPECT_EQ(RowLabelled(grid, 0, "P1"), -1);
  // Subtotals alone: the first is ruled above only, the next not at all.
  const int tanks = RowLabelled(grid, 0, "Assigned Pressure Subtotal");
  ASSERT_GT(tanks, pipes);
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::Border, pipes, 0)), ui::CellRules(2, 0));
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::Border, tanks, 0)), 0);
  const std::vector<std::string> lines = GeneralLines(form);
  EXPECT_TRUE(HasLine(lines, "Total of All Model Costs = 4,585.0  U.S. Dollars (Thousands)"));
}

}  // namespace cost_report
