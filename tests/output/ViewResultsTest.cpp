// Showing the results of a solved line through a branch: the row maps, the pipe table, the All
// Junctions table and the type tables with their tabs, and the closing state of the window.
#include "tests/output/OutputValuesFixture.h"

#include <algorithm>

#include "common/CommonControls.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctTeeWye.h"
#include "output/OUTPUT.h"
#include "output/values/CMSOutput.h"
#include "output/values/CTransientOutput.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "tests/output/TsoHandFile.h"

#include <unistd.h>

namespace {

class ViewResultsTest : public OutputValuesFixture {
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
    SOLVMOD::ClearMSOutputs();
    COMPDATA::OutputControl = OutputControlData{};
    OutputValuesFixture::TearDown();
  }
  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(ViewResultsTest, FullRefreshFillsPipeAndJunctionTables) {
  // 24.7 psia -> pipe 1 -> branch 2 -> pipe 2 -> 14.7 psia, the branch at 19.7 psia.
  Pressure(1, 24.7);
  Jct(1, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 1.0, 500.0);
  Line(2, 2, 3, 1.0, 500.0);
  Solve();
  COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Add(4, "lbm/sec");
  COMPDATA::OutputControl.Tables[OutputControlData::Junctions].Add(3, "psia");
  COMPDATA::OutputControl.Tables[OutputControlData::Junctions].Add(31, "None");  // no column

  bool scenarioSwitch = false, newRun = true, full = true;
  std::int32_t step = 5;
  SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
  EXPECT_EQ(step, -1);  // steady state
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsShown);
  EXPECT_EQ(SOLVMOD::PipeOutputRows.NumItems(), 2);
  EXPECT_EQ(SOLVMOD::JunctionOutputRows.NumItems(), 3);

  const double m = std::sqrt(10.0 / HandResistance(0.02, 1.0, 1000.0));
  ASSERT_EQ(form->GRD_PipeOutput.rows(), 3);
  EXPECT_NEAR(std::stod(form->GRD_PipeOutput.textMatrix(1, 1)), m, m * 1e-3);

  ui::FlexGrid& all = form->GRD_JunctionOutput[0];
  ASSERT_EQ(all.rows(), 4);
  ASSERT_EQ(all.cols(), 2);
  EXPECT_EQ(all.textMatrix(2, 0), "2");
  EXPECT_NEAR(std::stod(all.textMatrix(2, 1)), 19.7, 1e-3);
  EXPECT_EQ(COMPDATA::OutputControl.Tables[OutputControlData::Junctions].Columns[2], 0);

  // Tabs: All Junctions first, then the types with junctions, alphabetically.
  ui::TabStrip& tabs = form->TBS_OutputJunctions;
  ASSERT_GE(tabs.count(), 3);
  EXPECT_EQ(tabs.tab(1).key, "All Junction Table");
  EXPECT_EQ(tabs.tab(2).key, "Assigned Pressure Table");
  EXPECT_EQ(tabs.tab(3).key, "Branch Table");
  EXPECT_EQ(tabs.tab(3).tag, "1");
  EXPECT_EQ(CommonControls::FindTabIndexByKey(tabs, "Valve Table"), 0);
  ui::FlexGrid& branches = form->GRD_JunctionOutput[1];
  ASSERT_EQ(branches.rows(), 2);
  EXPECT_EQ(branches.textMatrix(1, 0), "2");
  EXPECT_EQ(std::get<std::int32_t>(branches.rowData(1)), 2);
  ASSERT_EQ(form->GRD_JunctionOutput[4].rows(), 3);  // both assigned pressures

  // No warnings were written.
  ASSERT_GE(form->LST_GeneralWarnings.listCount(), 1);
  EXPECT_EQ(form->LST_GeneralWarnings.list(form->LST_GeneralWarnings.listCount() - 1), "No Warnings");
}

// The junction tables' text columns, the closed mark of a row and the Multiple Losses table: a
// tee with a loss model lists each of its three pipes; a pipe closed by the user shows the
// closed symbol before its number.
TEST_F(ViewResultsTest, JunctionTextsClosedRowsAndMultipleLosses) {
  // 24.7 psia -> pipe 1 -> tee 2 -> pipes 2 and 3 -> 14.7 psia; pipe 3 closed.
  Pressure(1, 24.7);
  CJctCommon& tee = Jct(7, 2);
  tee.SetName("Header");
  tee.TypedSlot<CJctTeeWye>(7)->LossType = 0;
  Pressure(3, 14.7);
  Pressure(4, 14.7);
  Line(1, 1, 2, 1.0, 500.0);
  Line(2, 2, 3, 1.0, 500.0);
  Line(3, 2, 4, 1.0, 500.0).SetSpecialCondition(1);
  Solve();
  COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Add(4, "lbm/sec");
  auto& jcts = COMPDATA::OutputControl.Tables[OutputControlData::Junctions];
  jcts.Add(37, "None");
  jcts.Add(40, "None");
  jcts.Add(6, "psid");
  jcts.Add(38, "None");
  bool scenarioSwitch = false, newRun = true, full = true;
  std::int32_t step = -1;
  SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);

  ui::FlexGrid& pipes = form->GRD_PipeOutput;
  ASSERT_EQ(pipes.rows(), 4);
  EXPECT_EQ(pipes.textMatrix(1, 0), "1");
  EXPECT_EQ(pipes.textMatrix(3, 0), "X3");
  ui::FlexGrid& all = form->GRD_JunctionOutput[0];
  ASSERT_EQ(all.rows(), 5);
  EXPECT_EQ(all.textMatrix(2, 0), "2");
  EXPECT_EQ(all.textMatrix(2, 1), "Tee or Wye");
  EXPECT_EQ(all.textMatrix(2, 2), "Header");
  EXPECT_EQ(all.textMatrix(1, 1), "Assigned Pressure");

  ui::TabStrip& tabs = form->TBS_OutputJunctions;
  const int lossTab = CommonControls::FindTabIndexByKey(tabs, "Junction Loss Table");
  ASSERT_EQ(lossTab, 2);
  EXPECT_EQ(tabs.tab(lossTab).tag, "-1");
  ui::FlexGrid& losses = form->GRD_JunctionLoss;
  ASSERT_EQ(losses.rows(), 1 + 3);  // the tee's three pipes; the tanks have one pipe each
  ASSERT_EQ(losses.cols(), 5);
  const char* rows[3][3] = {{"2", "P1", "In"}, {"", "P2", "Out"}, {"", "P3", "Out"}};
  for (int r = 1; r <= 3; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(losses.textMatrix(r, c), rows[r - 1][c]) << r << "," << c;
    EXPECT_EQ(std::get<std::int32_t>(losses.rowData(r)), 2);
  }
  EXPECT_NE(losses.textMatrix(0, 3).find("psid"), std::string::npos) << losses.textMatrix(0, 3);
  // Without a loss parameter chosen the tab goes.
  jcts.Clear();
  jcts.Add(40, "None");
  full = true;
  SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
  EXPECT_EQ(CommonControls::FindTabIndexByKey(tabs, "Junction Loss Table"), 0);
  EXPECT_EQ(CommonControls::FindTabIndexByKey(tabs, "Junction Transient Data"), 0);  // a steady model
}

TEST_F(ViewResultsTest, DesignAlertsFireAtTheirLimitsOnly) {
  // One pipe, 1 ft by 1000 ft, between 24.7 and 14.7 psia; its velocity in ft/s by hand.
  Pressure(1, 24.7);
  Pressure(2, 14.7);
  Line(1, 1, 2, 1.0, 1000.0);
  Solve();
  const double v = std::sqrt(10.0 / HandResistance(0.02, 1.0, 1000.0)) / (kRho * kPi / 4.0);
  const float below = static_cast<float>(v * 0.999);
  const float above = static_cast<float>(v * 1.001);
  struct Case {
    std::int16_t minMax;
    float limit;
    bool fires;
  };
  const Case cases[] = {
      {2, below, true},   // maximum under the velocity
      {2, above, false},  // maximum over it
      {1, above, true},   // minimum over it
      {1, below, false},  // minimum under it
      {3, below, false},  // neither a minimum nor a maximum
  };
  COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Add(7, "feet/sec");
  for (const Case& c : cases) {
    PipeAt(1).ClearAllDesignLimits();
    PipeAt(1).AddDesignLimit(7, c.minMax, c.limit, "feet/sec");
    bool scenarioSwitch = false, newRun = true, full = true;
    std::int32_t step = -1;
    SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
    ui::ListBox& warnings = form->LST_GeneralWarnings;
    bool heading = false, line = false;
    for (int i = 0; i < warnings.listCount(); ++i) {
      heading |= warnings.list(i) == "===== Pipe Design Alerts =====";
      line |= warnings.list(i).find(c.minMax == 1 ? "Velocity is below the minimum design alert of"
                                                  : "Velocity is above the maximum design alert of") == 0;
    }
    EXPECT_EQ(heading, c.fires) << c.minMax << " " << c.limit;
    EXPECT_EQ(line, c.fires) << c.minMax << " " << c.limit;
    const ui::Value colour = form->GRD_PipeOutput.cell(ui::CellProp::BackColor, 1, 1);
    EXPECT_EQ(std::holds_alternative<std::int32_t>(colour) && std::get<std::int32_t>(colour) == 0x00FFFF, c.fires)
        << c.minMax << " " << c.limit;
  }
}

// An average pressure limit is checked at both ends, each message naming its end.
TEST_F(ViewResultsTest, AveragePressureAlertNamesTheEnd) {
  Pressure(1, 24.7);
  Pressure(2, 14.7);
  Line(1, 1, 2, 1.0, 1000.0);
  Solve();
  PipeAt(1).AddDesignLimit(13, 1, 20.0f, "psia");  // only the outlet (14.7 psia) is under it
  bool scenarioSwitch = false, newRun = true, full = true;
  std::int32_t step = -1;
  SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
  ui::ListBox& warnings = form->LST_GeneralWarnings;
  std::vector<std::string> alerts;
  for (int i = 0; i < warnings.listCount(); ++i) {
    if (warnings.list(i).find("design alert") != std::string::npos) alerts.push_back(warnings.list(i));
  }
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "Pressure Stagnation is below the minimum design alert of 20 psia at Pipe 1 Outlet");
}

TEST_F(ViewResultsTest, PumpSummaryShowsThePumpOnTheGeneralStrip) {
  const std::int16_t pump = SolvedPumpLine();
  COMPDATA::JctTypeCounts[17] = 1;
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::PumpSummary];
  list.Add(4, "feet");  // head rise
  list.Add(12, "None");  // CH: no column while no pump is corrected
  list.Add(2, "lbm/sec");
  list.Add(31, "None");  // pump model, a text
  list.Add(29, "None");  // number of pumps, a text
  bool scenarioSwitch = false, newRun = true, full = true;
  std::int32_t step = -1;
  SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);

  EXPECT_GT(CommonControls::FindTabIndexByKey(form->TBS_OutputGeneral, "Pump Summary"), 0);
  ui::FlexGrid& grid = form->GRD_Summary[1];
  ASSERT_EQ(grid.rows(), 2);
  ASSERT_EQ(grid.cols(), 5);
  EXPECT_EQ(grid.textMatrix(1, 3), "Pump Curve");
  EXPECT_EQ(grid.textMatrix(1, 4), "1");
  EXPECT_EQ(list.Columns[2], 0);
  EXPECT_EQ(grid.textMatrix(1, 0), "2");
  EXPECT_EQ(std::get<std::int32_t>(grid.rowData(1)), pump);
  const double m = std::sqrt(80.0 / (0.01 + HandResistance(0.02, 0.5, 1000.0)));
  const double head = (100.0 - 0.01 * m * m) * 144.0 / kRho;
  EXPECT_NEAR(std::stod(grid.textMatrix(1, 1)), head, head * 1e-3);
  EXPECT_NEAR(std::stod(grid.textMatrix(1, 2)), m, m * 1e-3);
  // Steady state: no time-series twin.
  EXPECT_EQ(CommonControls::FindTabIndexByKey(form->TBS_OutputGeneral, "Pump Transient"), 0);
}

TEST_F(ViewResultsTest, BalanceSummaryClosesOnEveryJunction) {
  Pressure(1, 24.7);
  Jct(1, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 1.0, 500.0);
  Line(2, 2, 3, 1.0, 500.0);
  Solve();
  COMPDATA::OutputControl.ShowBalanceSection = true;
  SOLVMOD::FillSolutionBalanceSummary(true, -1);
  ui::FlexGrid& grid = form->GRD_Summary[11];
  const double m = std::sqrt(10.0 / HandResistance(0.02, 1.0, 1000.0));
  // Junction 1: its pipe leaves (negative inflow) and the total is what the boundary supplies.
  ASSERT_EQ(grid.rows(), 1 + 2 + 3 + 2);
  ASSERT_EQ(grid.cols(), 3);  // no heat transfer: no flow energy column
  EXPECT_EQ(grid.textMatrix(1, 0), "1   (Assigned Pressure)");  // the default name is shown too
  EXPECT_NEAR(std::stod(grid.textMatrix(1, 2)), -m, m * 1e-3);
  EXPECT_EQ(grid.textMatrix(2, 1), "TOTAL");
  // The branch: pipe 1 in, pipe 2 out, a total of zero.
  EXPECT_EQ(grid.textMatrix(3, 0), "2   (Branch)");
  EXPECT_NEAR(std::stod(grid.textMatrix(3, 2)), m, m * 1e-3);
  EXPECT_NEAR(std::stod(grid.textMatrix(4, 2)), -m, m * 1e-3);
  EXPECT_EQ(grid.textMatrix(5, 1), "TOTAL");
  EXPECT_NEAR(std::stod(grid.textMatrix(5, 2)), 0.0, m * 1e-4);
  EXPECT_GT(CommonControls::FindTabIndexByKey(form->TBS_OutputGeneral, "Solution Balance Summary"), 0);
  // Each junction's first row marks its label cell, with a line above it from the second junction
  // on; a total has a line above its numbers.
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::BackColor, 1, 0)), static_cast<std::int32_t>(ui::kButtonFace));
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::BackColor, 2, 0)), static_cast<std::int32_t>(ui::kWindowBackground));
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::Border, 3, 1)), 2);
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::Border, 5, 2)), 1);
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::Border, 5, 1)), 0);
}

// A reservoir summary shows only with its section on, with the surface pressure converted.
TEST_F(ViewResultsTest, ReservoirSummaryFollowsItsSection) {
  CJctCommon& jct = Jct(2, 1);
  Pressure(2, 14.7);
  Line(1, 1, 2, 1.0, 500.0);
  CJctReservoir& reservoir = *jct.TypedSlot<CJctReservoir>(2);
  reservoir.SurfacePressureSolver = 24.7f;
  reservoir.ReservoirType = 0;
  Solve();
  reservoir.SurfacePressureSolver = 24.7f;
  COMPDATA::JctTypeCounts[2] = 1;
  COMPDATA::OutputControl.Tables[OutputControlData::ReservoirSummary].Add(5, "kPa");
  COMPDATA::OutputControl.Tables[OutputControlData::ReservoirSummary].Add(1, "None");  // junction name
  jct.SetName("Supply");
  for (const bool section : {false, true}) {
    COMPDATA::OutputControl.ShowReservoirSection = section;
    bool scenarioSwitch = false, newRun = true, full = true;
    std::int32_t step = -1;
    SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
    EXPECT_EQ(CommonControls::FindTabIndexByKey(form->TBS_OutputGeneral, "Reservoir Summary") > 0, section);
  }
  ui::FlexGrid& grid = form->GRD_Summary[7];
  ASSERT_EQ(grid.rows(), 2);
  ASSERT_EQ(grid.cols(), 3);
  EXPECT_EQ(grid.textMatrix(1, 0), "1");
  EXPECT_NEAR(std::stod(grid.textMatrix(1, 1)), 24.7 * 6.894757, 1e-2);
  EXPECT_EQ(grid.textMatrix(1, 2), "Supply");
  COMPDATA::JctTypeCounts[2] = 0;
}

// Several scenarios shown: each chosen scenario without a time-series file is left out and keeps
// its reason, which the general output lists; a time-step change leaves the reasons alone.
TEST_F(ViewResultsTest, ChosenScenariosWithoutFilesAreLeftOutWithTheirReason) {
  Pressure(1, 24.7);
  Pressure(2, 14.7);
  Line(1, 1, 2, 1.0, 500.0);
  Solve();
  if (!COMPDATA::ScenarioManager) COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  manager.ClearAllScenarios();
  ASSERT_TRUE(manager.AddScenario("Base", "", "", 0, 0));
  ASSERT_TRUE(manager.AddScenario("Summer", "Base", "", 0, 0));
  manager.AddOutputScenario(2, 0xC0FFC0, true);
  manager.AddOutputScenario(1, 0xFFC0C0, false);
  manager.MSOutputDispCurrent = 2;
  COMPDATA::OutputControl.MultiScenOutput = 1;

  bool scenarioSwitch = false, newRun = false, full = true;
  std::int32_t step = -1;
  SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
  EXPECT_EQ(SOLVMOD::NumMSTransientOutputs, 0);
  EXPECT_EQ(manager.MSOutputScenarioError(1), 1);
  EXPECT_EQ(manager.MSOutputScenarioError(2), 1);
  std::vector<std::string> general;
  for (int i = 0; i < form->LST_GeneralOutput.listCount(); ++i) general.push_back(form->LST_GeneralOutput.list(i));
  const auto heading = std::find(general.begin(), general.end(),
                                 "===== The Following Scenarios Could Not Be Shown In The Output =====");
  ASSERT_NE(heading, general.end());
  ASSERT_GE(general.end() - heading, 3);
  EXPECT_EQ(*(heading + 1), "   Base/Summer -- The output file could not be opened");
  EXPECT_EQ(*(heading + 2), "   Base -- The output file could not be opened");

  manager.AddOutputScenario(0, 0, true);
  manager.MSOutputDispCurrent = 1;
  manager.ClearAllScenarios();
  ASSERT_TRUE(manager.AddScenario("Base Scenario", "", "", 0, 0));
}

// Two chosen scenarios with time-series files (pipes 10 and 20, junction 5): both are shown, in
// the chosen order, and each row names its scenario as the name format asks.
TEST_F(ViewResultsTest, ChosenScenariosWithFilesAreShownInTheirOrder) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("rurevuv-msview-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string savedPath = GLOBAL::ModelFilePath;
  GLOBAL::ModelFilePath = (dir / "Plant.qrl").string();
  TsoReferenceFile().Save(dir / "Plant_1.out");
  TsoReferenceFile().Save(dir / "Plant_2.out");
  Pressure(5, 24.7);
  Pressure(6, 14.7);
  Line(10, 5, 6, 1.0, 500.0);
  Solve();
  if (!COMPDATA::ScenarioManager) COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  manager.ClearAllScenarios();
  ASSERT_TRUE(manager.AddScenario("Base Scenario", "", "", 0, 0));
  ASSERT_TRUE(manager.AddScenario("Summer", "Base Scenario", "", 0, 0));
  manager.Scenario(1)->TransientOutputFileName = "Plant_1.out";
  manager.Scenario(2)->TransientOutputFileName = "Plant_2.out";
  manager.AddOutputScenario(2, 0xC0FFC0, true);
  manager.AddOutputScenario(1, 0xFFC0C0, false);
  COMPDATA::OutputControl.MultiScenOutput = 1;

  for (const std::int16_t format : {0, 1}) {
    manager.MSOutputNameFormat = format;
    bool scenarioSwitch = false, newRun = false, full = true;
    std::int32_t step = -1;
    SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
    ASSERT_EQ(SOLVMOD::NumMSTransientOutputs, 2);
    EXPECT_EQ(SOLVMOD::MSOutputScenarioNumbers, (std::vector<std::int16_t>{0, 2, 1}));
    EXPECT_EQ(SOLVMOD::MSOutputScenarioColors[1], 0xC0FFC0);
    EXPECT_EQ(manager.MSOutputScenarioError(1), 0);
    EXPECT_EQ(manager.MSOutputScenarioError(2), 0);
    ASSERT_EQ(SOLVMOD::PipeOutputRows.NumItems(), 2);
    EXPECT_EQ(SOLVMOD::PipeOutputRows.DispText(1), format == 0 ? "10 - Summer" : "10 - Base Scenario/Summer");
    EXPECT_EQ(SOLVMOD::PipeOutputRows.DispText(2), "10 - Base Scenario");
  }

  SOLVMOD::ClearMSOutputs();
  SOLVMOD::MSTransientOutputs.clear();
  SOLVMOD::MSTransientOutputs.resize(1);
  manager.AddOutputScenario(0, 0, true);
  manager.ClearAllScenarios();
  ASSERT_TRUE(manager.AddScenario("Base Scenario", "", "", 0, 0));
  GLOBAL::ModelFilePath = savedPath;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
