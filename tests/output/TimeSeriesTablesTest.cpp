// Time-series tables of an extended-time run: the pipe table and the equipment twins, a block of
// rows per shown object, one row per saved step with the value stored at that step, the closed
// symbol, the outline and the tab.
#include "tests/output/OutputValuesFixture.h"

#include "app/MDI_Form.h"
#include "common/CommonControls.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/optimization/CvrkManager.h"
#include "model/junctions/CJctHost.h"
#include "model/windows/QuickGraphForm.h"
#include "output/OUTPUT.h"
#include "output/values/CTransientOutput.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"

#include <algorithm>
#include <functional>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TimeSeriesTablesHost : public CJctHost {
 public:
  std::int16_t AnalysisType() const override { return 0; }
};

class TimeSeriesTablesTest : public OutputValuesFixture {
 protected:
  void SetUp() override {
    OutputValuesFixture::SetUp();
    dir_ = fs::temp_directory_path() / ("rurevuv-pipe-series-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    GLOBAL::ModelFilePath = (dir_ / "Plant.qrl").string();
    GLOBAL::ModelFileName = "Plant.qrl";
    COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    OUTPUT::InitOutputParams();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::OutputControl.TimeUnits = "seconds";
    COMPDATA::TransientControl = TransientControlData{};
    COMPDATA::TransientControl.StartTimeSec = 0.0f;
    COMPDATA::TransientControl.TimeStepSec = 1.0f;
    SOLVMOD::ClearMSOutputs();
    if (!GLOBAL::TransientOutput) GLOBAL::TransientOutput = std::make_unique<CTransientOutput>();
    form = std::make_unique<OutputForm>(h);
    form->load();
  }
  void TearDown() override {
    form.reset();
    SOLVMOD::ClearMSOutputs();
    if (GLOBAL::TransientOutput) GLOBAL::TransientOutput->CloseFile(true);
    JunctionModel::SetHost(nullptr);
    WORKMOD::SlurryModulesAccess = 0;
    COMPDATA::ScenarioManager.reset();
    COMPDATA::TransientControl = TransientControlData{};
    COMPDATA::OutputControl = OutputControlData{};
    GLOBAL::ModelFilePath = "Untitled";
    GLOBAL::ModelFileName = "Untitled";
    std::error_code ec;
    fs::remove_all(dir_, ec);
    OutputValuesFixture::TearDown();
  }

  // 30 psia -> pipe 1 -> branch 2 -> pipe 2 -> 14.7 psia, solved.
  void SolveLine() {
    Pressure(1, 30.0);
    Jct(1, 2);
    Pressure(3, 14.7);
    Line(1, 1, 2, 1.0, 300.0);
    Line(2, 2, 3, 1.0, 300.0);
    Solve();
  }
  // An extended-time file of the saved steps in which pipe 1 carries 10, 20, 30 ... lbm/s, and
  // pipe 1 and junction 2 are closed from step `closedFrom` on.
  void WriteRun(std::int32_t totalSteps, std::int32_t frequency, std::int32_t closedFrom) {
    WriteSteps(totalSteps, frequency, [&](int k) {
      const std::int32_t step = (k - 1) * frequency;
      PipeAt(1).OutputFlowPipe = 10.0 * k;
      PipeAt(1).SetSpecialCondition(step >= closedFrom ? 1 : 0);
      JctAt(2).SetSpecialCondition(step >= closedFrom ? 1 : 0);
    });
    PipeAt(1).SetSpecialCondition(0);
    JctAt(2).SetSpecialCondition(0);
  }

  // An extended-time file of totalSteps steps saved every frequency steps; before writes the
  // state of the k-th saved step (k from 1) into the model.
  void WriteSteps(std::int32_t totalSteps, std::int32_t frequency, const std::function<void(int)>& before) {
    JunctionModel::SetHost(&host_);
    COMPDATA::TransientControl.TotalSteps = totalSteps;
    COMPDATA::TransientControl.Frequency = frequency;
    CTransientOutput& writer = *GLOBAL::TransientOutput;
    writer.CreateAndOpenFile();
    ASSERT_TRUE(writer.FileIsOpen);
    for (std::int32_t step = 0, k = 1; step <= totalSteps; step += frequency, ++k) {
      before(k);
      writer.WriteCurrentOutput();
    }
    writer.CloseFile(false);
  }

  void Show() {
    bool scenarioSwitch = false, newRun = true, full = true;
    std::int32_t step = 0;
    SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
  }

  TimeSeriesTablesHost host_;
  fs::path dir_;
  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(TimeSeriesTablesTest, OneBlockPerShownPipeOneRowPerSavedStep) {
  SolveLine();
  WriteRun(4, 2, 2);  // steps 0, 2 and 4; pipe 1 closed from step 2
  PipeAt(2).ShowInOutput = false;
  COMPDATA::OutputControl.Tables[OutputControlData::PipeTransient].Add(4, "lbm/sec");
  Show();

  const int tab = CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Pipe Transient Results");
  ASSERT_GT(tab, 0);
  EXPECT_EQ(form->TBS_OutputPipes.tab(tab).caption, "Transient");
  ui::FlexGrid& grid = form->GRD_TransientPipeOutput;
  ASSERT_EQ(grid.rows(), 1 + 3);  // the hidden pipe has no block
  ASSERT_EQ(grid.cols(), 2);
  EXPECT_EQ(grid.textMatrix(0, 0), "Pipe\n(Time)");
  const char* labels[] = {"1 (0)", "X1 (2)", "X1 (4)"};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(grid.textMatrix(r, 0), labels[r - 1]) << r;
    EXPECT_NEAR(std::stod(grid.textMatrix(r, 1)), 10.0 * r, 1e-3) << r;
    EXPECT_EQ(std::get<std::int32_t>(grid.rowData(r)), 1);
  }
  EXPECT_TRUE(grid.isSubtotal(1));
  EXPECT_EQ(grid.rowOutlineLevel(1), 0);
  EXPECT_TRUE(grid.isCollapsed(1));
  EXPECT_EQ(grid.rowOutlineLevel(2), 1);
  EXPECT_FALSE(grid.isSubtotal(3));
  // The labels stand centred, with room for the outline beside the widest of them.
  ui::Twips widest = grid.widthForText(grid.textMatrix(0, 0));
  for (int r = 1; r < grid.rows(); ++r) widest = std::max(widest, grid.widthForText(grid.textMatrix(r, 0)));
  EXPECT_EQ(grid.colWidth(0), widest + 300);
  EXPECT_EQ(grid.colAlignment(0), ui::AlignCenterBottom);
}

// The junction twin: a block per shown junction, the closed symbol at the steps where the
// junction was closed, the "Transient" tab at the end of the junction strip.
TEST_F(TimeSeriesTablesTest, JunctionTableShowsEverySavedStepOfEachJunction) {
  SolveLine();
  WriteRun(4, 2, 2);  // steps 0, 2 and 4; junction 2 closed from step 2
  JctAt(3).ShowInOutput = false;
  COMPDATA::OutputControl.Tables[OutputControlData::Junctions].Add(3, "psia");
  COMPDATA::OutputControl.Tables[OutputControlData::JctTransient].Add(40, "None");
  COMPDATA::OutputControl.Tables[OutputControlData::JctTransient].Add(3, "psia");
  Show();

  ui::TabStrip& tabs = form->TBS_OutputJunctions;
  const int tab = CommonControls::FindTabIndexByKey(tabs, "Junction Transient Data");
  ASSERT_EQ(tab, tabs.count());
  EXPECT_EQ(tabs.tab(tab).caption, "Transient");
  EXPECT_EQ(tabs.tab(tab).tag, "-7");
  ui::FlexGrid& grid = form->GRD_JunctionTransient;
  ASSERT_EQ(grid.rows(), 1 + 2 * 3);  // junctions 1 and 2, three saved steps each
  ASSERT_EQ(grid.cols(), 3);
  EXPECT_EQ(grid.textMatrix(0, 0), "Jct\n(Time)");
  const char* labels[] = {"1 (0)", "1 (2)", "1 (4)", "2 (0)", "X2 (2)", "X2 (4)"};
  for (int r = 1; r <= 6; ++r) {
    EXPECT_EQ(grid.textMatrix(r, 0), labels[r - 1]) << r;
    EXPECT_EQ(std::get<std::int32_t>(grid.rowData(r)), r <= 3 ? 1 : 2) << r;
  }
  EXPECT_GT(std::stod(grid.textMatrix(1, 2)), 14.7);  // the feed side stays above the outlet
  EXPECT_TRUE(grid.isSubtotal(4));
  EXPECT_TRUE(grid.isCollapsed(4));
  EXPECT_EQ(grid.rowOutlineLevel(5), 1);

  // Without a time-series list the tab goes.
  COMPDATA::OutputControl.Tables[OutputControlData::JctTransient].Clear();
  Show();
  EXPECT_EQ(CommonControls::FindTabIndexByKey(tabs, "Junction Transient Data"), 0);
}

// A right-click on a value of the pipe's block and "&Quick Graph..." graph that pipe's stored
// steps: the time column against the clicked column, under the pipe's number.
TEST_F(TimeSeriesTablesTest, QuickGraphOfAValueGraphsThePipesStoredSteps) {
  SolveLine();
  WriteRun(4, 2, 99);  // steps 0, 2 and 4
  PipeAt(2).ShowInOutput = false;
  COMPDATA::OutputControl.Tables[OutputControlData::PipeTransient].Add(4, "lbm/sec");
  Show();
  form->show();
  form->TBS_OutputPipes.select(CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Pipe Transient Results"));
  ui::FlexGrid& grid = form->GRD_TransientPipeOutput;
  ASSERT_TRUE(grid.visible());
  ASSERT_EQ(grid.rows(), 1 + 3);
  grid.setColWidth(0, 600);
  grid.setRowHeight(0, 500);
  std::vector<ui::GraphPoint> points;
  std::string title;
  h.onModal<QuickGraphForm>([&](QuickGraphForm& f, ui::test::User& u) {
    points = f.GRA_Curve.model.series.at(0).points;
    title = f.GRA_Curve.model.title;
    u.click(f.BTN_Close);
  });
  h.onPopup("Output").choose(1);
  grid.mouseRow = 2;
  grid.mouseCol = 1;
  h.user().mouseDown(grid, ui::RightButton, 2000, 700);
  h.verifyAllConsumed();
  ASSERT_EQ(points.size(), 3u);
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_FLOAT_EQ(points[k].x, 2.0f * static_cast<float>(k)) << k;
    EXPECT_NEAR(points[k].y, 10.0 * static_cast<double>(k + 1), 1e-3) << k;
  }
  EXPECT_EQ(title.rfind("Pipe 1", 0), 0u) << title;
}

// More steps than the output frequency reaches: one row per pipe, none of them an outline node.
TEST_F(TimeSeriesTablesTest, RunShorterThanTheFrequencyKeepsStepZeroOnly) {
  SolveLine();
  WriteRun(5, 10, 99);
  COMPDATA::OutputControl.Tables[OutputControlData::PipeTransient].Add(4, "lbm/sec");
  Show();
  ui::FlexGrid& grid = form->GRD_TransientPipeOutput;
  ASSERT_EQ(grid.rows(), 1 + 2);
  EXPECT_EQ(grid.textMatrix(1, 0), "1 (0)");
  EXPECT_EQ(grid.textMatrix(2, 0), "2 (0)");
  for (int r = 1; r <= 2; ++r) {
    EXPECT_FALSE(grid.isSubtotal(r));
    EXPECT_EQ(grid.rowOutlineLevel(r), 1);
  }
}

// The pump twin: one group per pump, its step-0 row the group's node, closed steps marked with the
// junction symbol, the mass flow stored at each step.
TEST_F(TimeSeriesTablesTest, PumpTwinShowsEverySavedStepOfThePump) {
  const std::int16_t pump = SolvedPumpLine();
  COMPDATA::JctTypeCounts[17] = 1;
  GLOBAL::JctTypeLists[17] = {nullptr, GLOBAL::JctList[static_cast<std::size_t>(pump)].get()};
  WriteRun(4, 2, 4);  // steps 0, 2 and 4; the pump off at step 4
  COMPDATA::OutputControl.Tables[OutputControlData::PumpTransient].Add(2, "lbm/sec");
  Show();

  ASSERT_GT(CommonControls::FindTabIndexByKey(form->TBS_OutputGeneral, "Pump Transient"), 0);
  ui::FlexGrid& grid = form->GRD_Summary[2];
  ASSERT_EQ(grid.rows(), 1 + 3);
  ASSERT_EQ(grid.cols(), 2);
  EXPECT_EQ(grid.textMatrix(0, 0), "Pump\nJct\n(Time)");
  const char* labels[] = {"2 (0)", "2 (2)", "X2 (4)"};
  const double flows[] = {10.0, 20.0, 0.0};  // a pump turned off passes no flow
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(grid.textMatrix(r, 0), labels[r - 1]) << r;
    EXPECT_NEAR(std::stod(grid.textMatrix(r, 1)), flows[r - 1], 1e-3) << r;
    EXPECT_EQ(std::get<std::int32_t>(grid.rowData(r)), pump);
  }
  EXPECT_TRUE(grid.isSubtotal(1));
  EXPECT_TRUE(grid.isCollapsed(1));
  EXPECT_EQ(grid.rowOutlineLevel(3), 1);

  // With its section off neither the summary nor its twin is built.
  COMPDATA::OutputControl.ShowPumpSection = false;
  Show();
  EXPECT_EQ(CommonControls::FindTabIndexByKey(form->TBS_OutputGeneral, "Pump Transient"), 0);
}

// The valve state of each saved step is the one stored at that step, in the valve twin and in
// the valve summary of the step the slider shows.
TEST_F(TimeSeriesTablesTest, ValveStateIsTheOneStoredAtEachStep) {
  Pressure(1, 30.0);
  const std::int16_t valve = Jct(8, 2).JctIndex();
  Pressure(3, 14.7);
  Line(1, 1, 2, 1.0, 300.0);
  Line(2, 2, 3, 1.0, 300.0);
  Solve();
  COMPDATA::JctTypeCounts[8] = 1;
  GLOBAL::JctTypeLists[8] = {nullptr, GLOBAL::JctList[static_cast<std::size_t>(valve)].get()};
  WriteRun(4, 2, 2);  // steps 0, 2 and 4; the valve closed by the user from step 2
  COMPDATA::OutputControl.Tables[OutputControlData::ValveTransient].Add(11, "");
  COMPDATA::OutputControl.Tables[OutputControlData::ValveSummary].Clear();
  COMPDATA::OutputControl.Tables[OutputControlData::ValveSummary].Add(11, "");
  Show();

  const int twinTab = CommonControls::FindTabIndexByKey(form->TBS_OutputGeneral, "Valve Transient");
  ASSERT_GT(twinTab, 0);
  ui::FlexGrid& twin = form->GRD_Summary[4];
  ASSERT_EQ(twin.rows(), 1 + 3);
  const char* states[] = {"Open", "Closed By User", "Closed By User"};
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(twin.textMatrix(r, 1), states[r - 1]) << r;

  // The summary follows the slider: step 0 shows the valve open, whatever its last state.
  ui::FlexGrid& summary = form->GRD_Summary[3];
  ASSERT_EQ(summary.rows(), 2);
  bool scenarioSwitch = false, newRun = false, full = false;
  std::int32_t step = 0;
  form->CurrentStep = 0;
  SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
  EXPECT_EQ(summary.textMatrix(1, 1), "Open");
  form->CurrentStep = 4;
  step = 4;
  SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
  EXPECT_EQ(summary.textMatrix(1, 1), "Closed By User");
}

// A goal's reached value at a saved step reads as it was reached, in the goal's units.
TEST_F(TimeSeriesTablesTest, GoalReachedAtAStepIsShownInTheGoalsUnits) {
  SolveLine();
  MDI_Form main(h);
  main.vrkAccess = 1;
  JunctionModel::SetHost(&host_);
  GLOBAL::VrkManager.Clear();
  CvrkGoal& goal = *GLOBAL::VrkManager.GoalObj(GLOBAL::VrkManager.AddGoal());
  goal.ObjectType = 0;
  goal.Object1Tag = "1";
  goal.ParameterType = 1;
  goal.GoalValue = 36000.0f;
  goal.GoalValueUnits = "lbm/hr";
  goal.Apply = true;
  // lbm/s at the saved steps: 36000, 72000, 108000 lbm/hr.
  WriteSteps(2, 1, [&](int k) { goal.SetGoalActualSolver(10.0f * static_cast<float>(k)); });
  form->CurrentStep = 1;
  bool scenarioSwitch = false, newRun = true, full = true;
  std::int32_t step = 1;
  SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);

  const ui::FlexGrid& grid = form->GRD_VRKGoals;
  ASSERT_EQ(grid.rows(), 2);
  int actual = -1;
  for (int c = 0; c < grid.cols(); ++c)
    if (grid.textMatrix(0, c) == "Actual Goal\r\nValue") actual = c;
  ASSERT_GE(actual, 0);
  std::string text = grid.textMatrix(1, actual);
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  EXPECT_NEAR(std::stod(text), 72000.0, 1.0);
  GLOBAL::VrkManager.Clear();
}

// The pump's stored flows as a series over the saved steps, and its extremes with their times.
TEST_F(TimeSeriesTablesTest, PumpSeriesFindsTheHighestAndLowestStoredFlow) {
  const std::int16_t pump = SolvedPumpLine();
  COMPDATA::JctTypeCounts[17] = 1;
  GLOBAL::JctTypeLists[17] = {nullptr, GLOBAL::JctList[static_cast<std::size_t>(pump)].get()};
  WriteRun(4, 2, 4);  // steps 0, 2 and 4; the pump off at step 4
  COMPDATA::OutputControl.Tables[OutputControlData::PumpTransient].Add(2, "lbm/sec");
  Show();
  // The general output reads the series while the run's file is open.
  GLOBAL::TransientOutput->OpenFile(0, 0, true);
  ASSERT_TRUE(GLOBAL::TransientOutput->FileIsOpen);
  SOLVMOD::ResultSeries series;
  SOLVMOD::GetPumpResultSeries(series, 1, {0, pump}, 2, "lbm/sec", 0, true, -1, -1);
  ASSERT_EQ(series.Steps, (std::vector<std::int32_t>{0, 2, 4}));
  const double flows[] = {10.0, 20.0, 0.0};
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(series.Values[k].at(1), flows[k], 1e-3) << k;
  double highest = 0.0, lowest = 0.0;
  std::string highTime, lowTime;
  SOLVMOD::FindSeriesExtremes(series, 21, 0, highest, lowest, highTime, lowTime);
  EXPECT_NEAR(highest, 20.0, 1e-3);
  EXPECT_NEAR(lowest, 0.0, 1e-3);
  EXPECT_EQ(highTime, form->CurrentTimeText(2, false));
  EXPECT_EQ(lowTime, form->CurrentTimeText(4, false));
  // Steps 2 to 4 only.
  SOLVMOD::GetPumpResultSeries(series, 1, {0, pump}, 2, "lbm/sec", 1, true, 2, -1);
  EXPECT_EQ(series.Steps, (std::vector<std::int32_t>{2, 4}));
}

// The slurry twin of a slurry model: the deposition velocity stored at each step, in ft/s.
TEST_F(TimeSeriesTablesTest, SlurryTableReadsEveryStoredStep) {
  auto fluid = std::make_unique<CFluid>();
  fluid->NumSolidsAdded = 1;
  fluid->SolidVolFraction = 0.2f;
  fluid->SolidMassFraction = 0.4f;
  fluid->DensitySolids = 2650.0f;
  COMPDATA::SysProps.AddFluid(std::move(fluid));
  COMPDATA::SysProps.SlurryMethod = 2;
  WORKMOD::SlurryModulesAccess = 2;
  SolveLine();
  PipeAt(2).ShowInOutput = false;
  PipeAt(1).FluidIndex = 1;
  WriteSteps(2, 1, [](int k) { PipeAt(1).EditSlurry().SLROutput_V50 = static_cast<float>(k); });  // m/s
  COMPDATA::OutputControl.Tables[OutputControlData::SlurryTransient].Add(12, "feet/sec");
  COMPDATA::OutputControl.Tables[OutputControlData::SlurryPipes].Add(1, "None");  // pipe name
  PipeAt(1).SetName("Tailings line");
  COMPDATA::SysProps.PropertyVariation = 0;
  COMPDATA::SysProps.ViscosityModel = std::make_unique<CViscosityModel>();
  COMPDATA::SysProps.ViscosityModel->SetViscosityModel(5);  // settling slurry
  Show();
  COMPDATA::SysProps.ViscosityModel.reset();

  // The slurry table names the pipe of its row.
  ASSERT_EQ(form->GRD_PipeSlurry.rows(), 2);
  EXPECT_EQ(form->GRD_PipeSlurry.textMatrix(1, 1), "Tailings line");

  ASSERT_GT(CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Slurry Transient Output"), 0);
  ui::FlexGrid& grid = form->GRD_PipeSlurryTransient;
  ASSERT_EQ(grid.rows(), 1 + 3);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(grid.textMatrix(r, 0), "1 (" + std::to_string(r - 1) + ")");
    EXPECT_NEAR(std::stod(grid.textMatrix(r, 1)), r / 0.3048, 1e-3) << r;
  }
  EXPECT_TRUE(grid.isSubtotal(1));
  EXPECT_FALSE(grid.isSubtotal(2));
}

// The warnings of an extended-time run judge every stored step: the branch whose inflow changes
// from step to step while its outflow stays is unbalanced at each saved step, and each line names
// the time of its step.
TEST_F(TimeSeriesTablesTest, FlowImbalanceIsJudgedAtEveryStoredStep) {
  SolveLine();
  PipeAt(2).OutputFlowPipe = 5.0;
  WriteRun(4, 2, 99);  // steps 0, 2 and 4: pipe 1 brings 10, 20 and 30 lbm/s, pipe 2 takes 5
  COMPDATA::OutputControl.Tables[OutputControlData::Junctions].Add(3, "psia");
  Show();

  std::vector<std::string> lines;
  for (int i = 0; i < form->LST_GeneralWarnings.listCount(); ++i) {
    const std::string line = form->LST_GeneralWarnings.list(i);
    if (line.find("Flow may not be balanced at Junction 2") != std::string::npos) lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 3u);
  const char* times[] = {"at time = 0 seconds", "at time = 2 seconds", "at time = 4 seconds"};
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NE(lines[k].find(times[k]), std::string::npos) << lines[k];
  EXPECT_EQ(form->WarningLevel(), 3);
}

// A design alert on a slurry value of an extended-time run judges the value at every stored
// step and names the time of the step that crossed the limit most.
TEST_F(TimeSeriesTablesTest, SlurryDesignAlertNamesTheStepOfItsLowestValue) {
  auto fluid = std::make_unique<CFluid>();
  fluid->NumSolidsAdded = 1;
  fluid->SolidVolFraction = 0.2f;
  fluid->SolidMassFraction = 0.4f;
  fluid->DensitySolids = 2650.0f;
  COMPDATA::SysProps.AddFluid(std::move(fluid));
  COMPDATA::SysProps.SlurryMethod = 2;
  WORKMOD::SlurryModulesAccess = 2;
  SolveLine();
  PipeAt(1).FluidIndex = 1;
  JunctionModel::SetHost(&host_);
  COMPDATA::TransientControl.TotalSteps = 2;
  COMPDATA::TransientControl.Frequency = 1;
  CTransientOutput& writer = *GLOBAL::TransientOutput;
  writer.CreateAndOpenFile();
  ASSERT_TRUE(writer.FileIsOpen);
  for (int k = 1; k <= 3; ++k) {
    PipeAt(1).EditSlurry().SLROutput_Vsm50 = static_cast<float>(k);  // the ratio to it falls step by step
    writer.WriteCurrentOutput();
  }
  writer.CloseFile(false);
  PipeAt(1).AddDesignLimit(-38, 1, 1000.0f, "None");
  COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Add(4, "lbm/sec");
  Show();

  std::string alert;
  for (int i = 0; i < form->LST_GeneralWarnings.listCount(); ++i) {
    const std::string line = form->LST_GeneralWarnings.list(i);
    if (line.find("minimum design alert") != std::string::npos) alert = line;
  }
  EXPECT_NE(alert.find("(2 seconds)"), std::string::npos) << alert;
}

}  // namespace
