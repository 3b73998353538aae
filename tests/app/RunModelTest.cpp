// Running a model from the main window: a model file is opened, the Run command shows the
// Solution Progress window, whose first activation solves the model, and the window's buttons
// end the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "files/DIALOG.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/junctions/CJctTransientData.h"
#include "model/optimization/OptControl.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "output/values/CTransientOutput.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/CheckListForm.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "common/windows/NameForm.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/windows/ScenarioMgrForm.h"
#include "solver/HistoryForm.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/RunSteps.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/DrawnModel.h"
#include "tests/support/StartupSettings.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/PopupDisplayForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;
using ui::test::Harness;

namespace {

constexpr double kRunPi = 3.14159265358979;
constexpr double kRunGc = 32.17404;
constexpr double kRunRho = 62.4;

// A hidden window whose timer acts as the user does while the solver runs: its tick comes
// whenever the run lets window events happen.
class RunUserAtWork : public ui::Form {
 public:
  explicit RunUserAtWork(ui::Backend& backend) : Form(backend, "RunUserAtWork", "") {
    TIM_Act.setInterval(1);
    TIM_Act.Tick = [this] {
      if (act) act();
      // While the solver works the clock stands still: due again at its next chance to run
      // events. While it waits in a pause the clock moves: due again a second later.
      const IterateForm* f = SOLVMOD::ProgressForm;
      if (TIM_Act.enabled()) TIM_Act.dueAt = f && f->Paused ? this->backend().nowMs() + 1000.0 : 0.0;
    };
  }
  void Start(std::function<void()> fn) {
    act = std::move(fn);
    load();
    TIM_Act.dueAt = 0;  // due at the first chance to run events
  }
  ui::Timer TIM_Act{*this, "TIM_Act"};
  std::function<void()> act;
};

class RunModelTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    StartForm::RouteMessagesTo(h);
    // The model file writer does not fill every preference section yet, and the reader reports
    // each empty one; those notices are answered here, every other box goes to the harness.
    COMMON::SetMessageBoxHandler([](const std::string& text, int buttons, const std::string& title, int help) {
      if (text.rfind("An error occurred reading file", 0) == 0) return 1;
      return ui::CommonMessageBoxHandler(text, buttons, title, help);
    });
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    COMPDATA::SolutionControl = SolutionControlData{};
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }

  CJctCommon& Pressure(std::int16_t number, float psia) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->UpdateTagOnly(number);
    jct->InitializeJctType(4);
    jct->SetLoadFlagForObj(0);
    jct->SetElevationUnits("feet");
    CJctPressureKnown& known = *jct->TypedSlot<CJctPressureKnown>(4);
    known.Pressure = psia;
    known.PressureUnits = "psia";
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
    return *GLOBAL::JctList.back();
  }

  void Branch(std::int16_t number) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->UpdateTagOnly(number);
    jct->InitializeJctType(1);
    jct->SetLoadFlagForObj(0);
    jct->SetElevationUnits("feet");
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
  }

  // A junction of a type, added to the model.
  CJctCommon& JctOfType(std::int16_t number, std::int16_t type) {
    Branch(number);
    CJctCommon& jct = *GLOBAL::JctList.back();
    jct.SetLoadFlagForObj(1);
    jct.InitializeJctType(type);
    jct.SetLoadFlagForObj(0);
    return jct;
  }

  // An infinite reservoir under a surface pressure, its pipes at the liquid surface.
  void Tank(std::int16_t number, float psia) {
    CJctReservoir& tank = *JctOfType(number, 2).TypedSlot<CJctReservoir>(2);
    tank.ReservoirType = 0;
    tank.LiquidSurfaceType = 0;
    tank.LiquidElevation = 0.0f;
    tank.LiquidElevationUnits = "feet";
    tank.SurfacePressure = psia;
    tank.SurfacePressureUnits = "psia";
    tank.DepthUnits = "feet";
  }

  // A pump whose pressure rise is 100 - 0.01 m^2 psid for a mass flow m in lbm/s.
  void Pump(std::int16_t number) {
    Branch(number);
    CJctCommon& jct = *GLOBAL::JctList.back();
    jct.SetLoadFlagForObj(1);
    jct.InitializeJctType(17);
    jct.SetLoadFlagForObj(0);
    CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
    pump.FlowType = 1;
    pump.FlowUnits = "lbm/sec";
    pump.PressureType = 1;
    pump.PressureUnits = "psid";
    pump.PowerUnits = "Percent";
    pump.AddPumpConfig();
    CPumpConfiguration& config = *pump.PumpConfig(pump.NumConfigs());
    config.RPM = 1750.0f;
    config.ImpellerDia = 10.0f;
    config.ImpellerDiaUnits = "inches";
    config.NumCurveFitConsts = 3;
    config.SetCurveFitConstant(0, 100.0f);
    config.SetCurveFitConstant(1, 0.0f);
    config.SetCurveFitConstant(2, -0.01f);
    config.UpdateCheckForDataExist();
    pump.CurrentConfig = 1;
  }

  // A pipe of a fixed Darcy factor between two junctions (numbers).
  void Line(std::int16_t number, std::int16_t up, std::int16_t down, double idFeet, double lengthFeet, float f) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = GLOBAL::NumPipes;
    pipe.UpdateTagOnly(number);
    pipe.UpstreamJctLabel = up;
    pipe.DownstreamJctLabel = down;
    pipe.SetID(static_cast<float>(idFeet));
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.SetElevationUnits("feet");  // its ends take the elevations of its junctions
    pipe.AddLengthSegment(static_cast<float>(lengthFeet), 0.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(f);
    pipe.SetRoughnessType(4);
    pipe.Defined = true;
    for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) {
      CJctCommon& jct = *GLOBAL::JctList[j];
      if (jct.Number() == up) jct.AddPipe(static_cast<std::int16_t>(-number), false, true);
      if (jct.Number() == down) jct.AddPipe(number, false, true);
    }
  }

  // Water-like constant properties, as the system properties window leaves them.
  static void ConstantProperties() {
    COMPDATA::SysProps.PropertyVariation = 0;
    COMPDATA::SysProps.FluidDensity = static_cast<float>(kRunRho);
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
  }

  // A tank held at 24.7 psia feeding, through one pipe and a branch, two tanks held at
  // 14.7 psia, each through a pipe of its own (all pipes alike); saved, then opened through File
  // Open as the engineer does.
  std::string OpenTwoPressureModel() {
    GLOBAL::JctList.resize(1);
    GLOBAL::PipeList.resize(1);
    Pressure(1, 24.7f);
    Pressure(2, 14.7f);
    Pressure(4, 14.7f);
    Branch(3);
    Line(1, 1, 3, 1.0, 500.0, 0.02f);
    Line(2, 3, 2, 1.0, 500.0, 0.02f);
    Line(3, 3, 4, 1.0, 500.0, 0.02f);
    const std::string path = (folder / "Two Tanks.qrl").string();
    GLOBAL::ModelFilePath = path;
    GLOBAL::ModelFileName = "Two Tanks.qrl";
    test_support::DrawOnWorkspace();
    EXPECT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
    main->Dispatch(1001);
    h.onFileDialog(ui::OpenDialog).returns(path);
    main->Dispatch(1002);
    EXPECT_EQ(GLOBAL::ModelFileName, "Two Tanks.qrl");
    EXPECT_EQ(GLOBAL::NumPipes, 3);
    ConstantProperties();
    for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
    main->SetAnalysisType(1);
    return path;
  }

  // Pump 2 lifts water through 1000 ft of 0.5 ft pipe from a tank at 14.7 psia into one at
  // 34.7 psia: a steady model with every checklist item done.
  CJctPump& PumpedModel() {
    GLOBAL::JctList.resize(1);
    GLOBAL::PipeList.resize(1);
    Tank(1, 14.7f);
    Pump(2);
    CJctPump& pump = *GLOBAL::JctList.back()->TypedSlot<CJctPump>(17);
    Tank(3, 34.7f);
    Line(1, 1, 2, 0.5, 100.0, 0.02f);
    Line(2, 2, 3, 0.5, 900.0, 0.02f);
    ConstantProperties();
    for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
    main->SetAnalysisType(1);
    return pump;
  }

  // Writes the model in memory to a file of that name in the test's folder, starts a new model
  // and opens the file through File Open: what runs then comes from the file.
  void SaveAndOpen(const std::string& name) {
    const std::string path = (folder / name).string();
    GLOBAL::ModelFilePath = path;
    GLOBAL::ModelFileName = name;
    test_support::DrawOnWorkspace();
    ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
    main->Dispatch(1001);
    ASSERT_EQ(GLOBAL::NumPipes, 0);
    h.onFileDialog(ui::OpenDialog).returns(path);
    main->Dispatch(1002);
    ASSERT_EQ(GLOBAL::ModelFileName, name);
  }

  // Analysis > Run; the progress window ends converged and View Output is pressed.
  void RunToOutput() {
    test_support::RunToOutput(h, *main);
  }

  static double PipeFlow(std::int16_t number) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
      if (pipe.Number() == number) return pipe.OutputFlowPipe;
    }
    return 0.0;
  }

  // Darcy-Weisbach from the textbook form dP = f (L/D) rho V^2 / (2 gc): the mass flow (lbm/s)
  // a pressure difference (psi) drives through a pipe.
  static double HandFlow(double dp, double f, double id, double length) {
    const double area = kRunPi * id * id / 4.0;
    const double resistance = f * length / id / (2.0 * kRunGc * kRunRho * area * area) / 144.0;
    return std::sqrt(dp / resistance);
  }

  Harness h;
  fs::path folder;
  std::unique_ptr<MDI_Form> main;
};

TEST_F(RunModelTest, RunCommandSolvesTheOpenedModelAndEndsConverged) {
  OpenTwoPressureModel();
  std::vector<std::string> shown;
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Converged");
    for (int i = 0; i < f.LST_Message.listCount(); ++i) shown.push_back(f.LST_Message.list(i));
    EXPECT_TRUE(f.BTN_ViewOutput.enabled());
    EXPECT_FALSE(f.BTN_Pause.enabled());
    EXPECT_FALSE(f.TXT_P_Iter.text().empty());
    // The run time in seconds with two decimals, also for a run shorter than a second.
    EXPECT_TRUE(std::regex_match(f.TXT_Time.text(), std::regex(R"(([0-9]+:)*[0-9]*\.[0-9]{2})")))
        << f.TXT_Time.text();
    u.click(f.BTN_ViewOutput);
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "Calculations converged.");
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Running Solver..."), shown.end());
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_FALSE(SOLVMOD::RunCancelled);
  // With R the resistance of one pipe and m the feed: 24.7 - P = R m^2 and P - 14.7 = R (m/2)^2,
  // so 10 psi = 1.25 R m^2: the flow 8 psi drives through one pipe alone.
  const double feed = HandFlow(8.0, 0.02, 1.0, 500.0);
  EXPECT_NEAR(PipeFlow(1), feed, 1e-3 * feed);
  EXPECT_NEAR(PipeFlow(2), feed / 2.0, 1e-3 * feed);
  EXPECT_NEAR(PipeFlow(3), feed / 2.0, 1e-3 * feed);
  EXPECT_EQ(SOLVMOD::ProgressForm, nullptr);
  for (const ui::Form* f : h.loadedForms()) EXPECT_EQ(dynamic_cast<const IterateForm*>(f), nullptr);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);  // View Output showed this run's results
}

// After a run the information pop-ups show a pipe's and a junction's rows of the Output window.
TEST_F(RunModelTest, ResultPopupsShowTheOutputRowsOfTheRun) {
  OpenTwoPressureModel();
  PopupDisplayForm popup(main->backend());
  popup.load();
  ASSERT_TRUE(WORKMOD::FillPipeOutputPopup(popup, 1, 0));
  EXPECT_EQ(popup.Lines(), std::vector<std::string>{"No Output"});
  RunToOutput();
  const OutputForm& out = *main->OutputWindow();
  const CPipe& pipe = *GLOBAL::PipeList[1];
  ASSERT_TRUE(WORKMOD::FillPipeOutputPopup(popup, 1, 0));
  EXPECT_EQ(popup.Title(), " Pipe " + std::to_string(pipe.Number()));
  ASSERT_EQ(static_cast<int>(popup.Lines().size()), out.GRD_PipeOutput.cols());  // the heading and one line a column
  EXPECT_EQ(popup.Lines()[0], "(Output Data)");
  for (int c = 1; c < out.GRD_PipeOutput.cols(); ++c) {
    const std::string& line = popup.Lines()[static_cast<std::size_t>(c)];
    EXPECT_NE(line.find(" = " + out.GRD_PipeOutput.textMatrix(pipe.OutputGridRow, c)), std::string::npos) << line;
  }
  // Optimization data after a plain run: the title over an empty line.
  ASSERT_TRUE(WORKMOD::FillPipeOutputPopup(popup, 1, 1));
  EXPECT_EQ(popup.Lines(), std::vector<std::string>{""});
  GLOBAL::PipeList[1]->ShowInOutput = false;
  ASSERT_TRUE(WORKMOD::FillPipeOutputPopup(popup, 1, 2));
  EXPECT_EQ(popup.Lines(), std::vector<std::string>{"Pipe Output Hidden"});
  ASSERT_TRUE(WORKMOD::FillJctOutputPopup(popup, 1));
  ASSERT_GE(popup.Lines().size(), 2u);
  EXPECT_EQ(popup.Lines()[0], "(Output Data)");
  EXPECT_NE(popup.Lines()[1].find(" = "), std::string::npos);
  popup.unload();
}

// The main road: a model saved to a file is opened as the engineer opens it, is ready to run
// with what the file holds, runs, and the Output window shows its results.
TEST_F(RunModelTest, PumpedModelOpenedFromItsFileRunsAndShowsItsFlow) {
  PumpedModel();
  const std::string path = (folder / "Pumped.qrl").string();
  GLOBAL::ModelFilePath = path;
  GLOBAL::ModelFileName = "Pumped.qrl";
  test_support::DrawOnWorkspace();
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));

  // Nothing of the model stays in memory: what runs comes from the file.
  main->Dispatch(1001);
  COMPDATA::SysProps = SysPropsData();
  for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, false);
  main->SetAnalysisType(0);
  ASSERT_EQ(GLOBAL::NumPipes, 0);
  ASSERT_FALSE(main->ModelReady());
  h.onFileDialog(ui::OpenDialog).returns(path);
  main->Dispatch(1002);
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  EXPECT_EQ(COMPDATA::SysProps.FluidDensity, static_cast<float>(kRunRho));
  EXPECT_EQ(main->AnalysisType(), 1);
  ASSERT_TRUE(main->ModelReady());

  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Converged");
    u.click(f.BTN_ViewOutput);
  });
  main->PrimaryWindowActive = 0;
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_EQ(main->PrimaryWindowActive, 3);  // View Output leaves the Output window the active one
  main->Dispatch(1803);
  ASSERT_NE(main->OutputWindow(), nullptr);
  EXPECT_TRUE(main->OutputWindow()->visible());
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  // The pump meets the system where 100 - 0.01 m^2 = 20 + R m^2, R the two pipes' resistance.
  const double r = 20.0 / std::pow(HandFlow(20.0, 0.02, 0.5, 1000.0), 2.0);
  const double flow = std::sqrt(80.0 / (0.01 + r));
  EXPECT_NEAR(PipeFlow(1), flow, 1e-3 * flow);
  EXPECT_NEAR(PipeFlow(2), flow, 1e-3 * flow);
  // The Output window's pipe table shows the velocity of that flow, V = m / (rho A).
  const ui::FlexGrid& grid = main->OutputWindow()->GRD_PipeOutput;
  int velocity = -1;
  for (int col = 0; col < grid.cols(); ++col) {
    if (grid.textMatrix(0, col).rfind("Velocity", 0) == 0) velocity = col;
  }
  ASSERT_GE(velocity, 0);
  ASSERT_GE(grid.rows(), 3);
  const double handVelocity = flow / (kRunRho * kRunPi * 0.25 * 0.25);
  for (int row = 1; row <= 2; ++row) {
    EXPECT_NEAR(std::stod(grid.textMatrix(row, velocity)), handVelocity, 1e-3 * handVelocity);
  }
}

// A pipe carrying two standard 90 deg. elbows of the fittings library (K = 30 fT each, fT taken
// at the pipe's own size) between tanks held at 24.7 and 14.7 psia, saved and opened from its
// file: the run prices the elbows at the 12 in. pipe (fT 0.013), and the output's K is theirs.
TEST_F(RunModelTest, LibraryFittingsOfAPipeTakeTheLossOfThePipesOwnSize) {
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  Pressure(1, 24.7f);
  Pressure(2, 14.7f);
  Line(1, 1, 2, 1.0, 500.0, 0.02f);
  ASSERT_GT(COMPDATA::AddLossMgr->GetAddLossIndex(100001), 0);
  GLOBAL::PipeList[1]->SetPipeLossString("100001:2");
  ASSERT_GT(GLOBAL::PipeList[1]->AddLossObj().LossIndex(1), 0);
  ConstantProperties();
  SaveAndOpen("Elbows.qrl");
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  ASSERT_EQ(GLOBAL::PipeList[1]->AddLossObj().NumAddLosses(), 1);
  for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
  main->SetAnalysisType(1);
  RunToOutput();

  const double k = 2.0 * 30.0 * 0.013;
  const double area = kRunPi / 4.0;
  const double resistance = (0.02 * 500.0 / 1.0 + k) / (2.0 * kRunGc * kRunRho * area * area) / 144.0;
  const double flow = std::sqrt(10.0 / resistance);
  EXPECT_NEAR(PipeFlow(1), flow, 1e-4 * flow);
  // The pipe table's fittings K is the same value.
  EXPECT_NEAR(SOLVMOD::GetPipeDesignAddLossK(1), k, 1e-5);
}

// A valve whose loss refers to its inlet pipe's reduced area (a setting only older model files
// hold) opens from its file with that pipe's reduced diameter as its base diameter, in the
// pipe's diameter units.
TEST_F(RunModelTest, ReducedPipeAreaBaseOfAValveOpensAsTheInletPipesDiameter) {
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  Pressure(1, 24.7f);
  JctOfType(2, 8);
  Pressure(3, 14.7f);
  Line(1, 1, 2, 0.5, 100.0, 0.02f);
  Line(2, 2, 3, 1.0, 100.0, 0.02f);
  GLOBAL::PipeList[1]->ScalingFactor = 10.0f;
  GLOBAL::JctList[2]->SpecificJunctionType()->SetBaseAreaType(4);
  SaveAndOpen("Reduced Base.qrl");
  const CJctCommon* valve = nullptr;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
    if (GLOBAL::JctList[static_cast<std::size_t>(j)]->Number() == 2) valve = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
  ASSERT_NE(valve, nullptr);
  const CJctType& type = *valve->SpecificJunctionType();
  EXPECT_EQ(type.BaseAreaType(), 3);
  EXPECT_EQ(type.BaseAreaUnits(), "feet");
  EXPECT_NEAR(type.BaseAreaValue(), 0.45, 1e-6);
}

// A pipe carrying a user's own fitting: the saved model keeps that fitting's data in its record
// of user fittings in use, and drops it once no pipe carries it.
TEST_F(RunModelTest, SavedModelRecordsTheUserFittingsItsPipesCarry) {
  ASSERT_TRUE(COMPDATA::AddLossMgr);
  const std::int32_t added =
      COMPDATA::AddLossMgr->ParseDatabaseLineAndAdd("1,100977,0,1,Site Elbow,None,0,0,Site elbow,None,1,0.7", 1);
  ASSERT_GT(added, 0);
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  Pressure(1, 24.7f);
  Pressure(2, 14.7f);
  Line(1, 1, 2, 1.0, 500.0, 0.02f);
  GLOBAL::PipeList[1]->SetPipeLossString("100977:1");
  auto section = [this](const std::string& name) {
    std::ifstream in(folder / name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    auto at = std::find(lines.begin(), lines.end(), "[USER ADDITIONAL LOSSES USED]");
    return at == lines.end() ? std::vector<std::string>() : std::vector<std::string>(at, std::min(at + 3, lines.end()));
  };
  SaveAndOpen("Site Fittings.qrl");
  const std::vector<std::string> kept = section("Site Fittings.qrl");
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[1], "Number= 1");
  EXPECT_EQ(kept[2].rfind("100977,", 0), 0u) << kept[2];
  GLOBAL::PipeList[1]->SetPipeLossString("");
  test_support::DrawOnWorkspace();
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
  EXPECT_TRUE(section("Site Fittings.qrl").empty());
  COMPDATA::AddLossMgr->ResetUsedLosses(true);
  COMPDATA::AddLossMgr->DeleteAddLossItem(added);
}

// The gravity-fed example run from its file: the Output window's pipe table gives each pipe the
// elevations of its end junctions (a reservoir's pipes leave at its liquid surface), the pressure
// change of that rise in "dP Gravity", and each column's numbers in one format.
TEST_F(RunModelTest, OutputGivesPipesTheElevationsOfTheirEndsAndTheirGravityPressureChange) {
  const fs::path model = folder / "Gravity Fed Network.qrl";
  fs::copy_file(DIALOG::ExampleModelsFolder() / model.filename(), model);
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  RunToOutput();
  const ui::FlexGrid& grid = main->OutputWindow()->GRD_PipeOutput;
  // A heading's words, whatever lines they stand on.
  const auto words = [](const std::string& text) {
    std::istringstream in(text);
    std::string word, all;
    while (in >> word) all += (all.empty() ? "" : " ") + word;
    return all;
  };
  const auto column = [&](const std::string& head) {
    for (int col = 0; col < grid.cols(); ++col)
      if (words(grid.textMatrix(0, col)).rfind(head, 0) == 0) return col;
    ADD_FAILURE() << "no column " << head;
    return 0;
  };
  const int pipeCol = column("Pipe"), inlet = column("Elevation Inlet"), outlet = column("Elevation Outlet");
  const int gravity = column("dP Gravity");
  // Pipe, inlet and outlet elevations (feet): Hill Tank at 100 feet, the split at 0, the town and
  // farm tanks at 20 and 10 feet. With the default four digits each column takes its decimals from
  // its own range: the inlets (100 alone) one decimal, the outlets (10 to 20) two.
  const struct {
    const char* pipe;
    double in, out;
    const char *inText, *outText;
  } pipes[] = {
      {"1", 100.0, 0.0, "100.0", "0.00"}, {"2", 0.0, 20.0, "0.0", "20.00"}, {"3", 0.0, 10.0, "0.0", "10.00"}};
  ASSERT_EQ(grid.rows(), 4);
  // A column writes its numbers alike, zeros included: as many decimals in every row.
  const auto decimals = [&](int row, int col) {
    const std::string text = grid.textMatrix(row, col);
    const auto point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  };
  for (const int col : {inlet, outlet, gravity})
    for (int row = 2; row < grid.rows(); ++row)
      EXPECT_EQ(decimals(row, col), decimals(1, col)) << grid.textMatrix(row, col) << " under " << grid.textMatrix(1, col);
  for (const auto& expected : pipes) {
    SCOPED_TRACE(expected.pipe);
    int row = 1;
    while (row < grid.rows() && grid.textMatrix(row, pipeCol) != expected.pipe) ++row;
    ASSERT_LT(row, grid.rows());
    EXPECT_NEAR(std::stod(grid.textMatrix(row, inlet)), expected.in, 1e-3);
    EXPECT_NEAR(std::stod(grid.textMatrix(row, outlet)), expected.out, 1e-3);
    EXPECT_EQ(grid.textMatrix(row, inlet), expected.inText);
    EXPECT_EQ(grid.textMatrix(row, outlet), expected.outText);
    // The rise as pressure for water of 62.4 lbm/ft3, in psid.
    const double rise = (expected.out - expected.in) * kRunRho / 144.0;
    EXPECT_NEAR(std::stod(grid.textMatrix(row, gravity)), rise, 1e-2);
  }
}

// The example network with its split raised to 5, saved once with its junction elevations in
// feet and once in meters: the metric one rises 3.28084 times as far. Each Run takes the
// elevations in the units of the file open then, whichever file ran before.
TEST_F(RunModelTest, ReopenedModelWithOtherElevationUnitsRunsOnItsOwnUnits) {
  const fs::path feet = folder / "Raised Split.qrl";
  const fs::path meters = folder / "Raised Split Metric.qrl";
  {
    std::ifstream in(fs::path(DIALOG::ExampleModelsFolder()) / "Gravity Fed Network.qrl");
    std::ofstream outFeet(feet);
    std::ofstream outMeters(meters);
    std::string line;
    int raised = 0;
    while (std::getline(in, line)) {
      if (line.find(",Split,") != std::string::npos && line.find(",-1,0,0,1E+31,feet,") != std::string::npos) {
        // Its icon flags, then elevation 0 (the second unused) in feet.
        line = std::regex_replace(line, std::regex(",-1,0,0,1E\\+31,feet,"), ",-1,0,5,1E+31,feet,");
        ++raised;
      }
      outFeet << line << "\n";
      // The junction records are those naming the tanks and the split.
      if (line.find(",Hill Tank,") != std::string::npos || line.find(",Split,") != std::string::npos ||
          line.find(",Town Tank,") != std::string::npos || line.find(",Farm Tank,") != std::string::npos)
        line = std::regex_replace(line, std::regex(",feet,"), ",meters,");
      outMeters << line << "\n";
    }
    ASSERT_EQ(raised, 1);
  }
  // dP Gravity of each pipe after opening the file and running it.
  const auto gravityAfterRun = [&](const fs::path& model) {
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    h.onFileDialog(ui::OpenDialog).returns(model.string());
    main->Dispatch(1002);
    EXPECT_EQ(GLOBAL::NumPipes, 3);
    RunToOutput();
    const ui::FlexGrid& grid = main->OutputWindow()->GRD_PipeOutput;
    int col = 0;
    while (col < grid.cols() && grid.textMatrix(0, col).find("Gravity") == std::string::npos) ++col;
    EXPECT_LT(col, grid.cols());
    std::vector<double> rises;
    for (int row = 1; row < grid.rows(); ++row) rises.push_back(std::stod(grid.textMatrix(row, col)));
    return rises;
  };
  const std::vector<double> inFeet = gravityAfterRun(feet);
  const std::vector<double> inMeters = gravityAfterRun(meters);
  const std::vector<double> feetAgain = gravityAfterRun(feet);
  ASSERT_EQ(inFeet.size(), 3u);
  ASSERT_EQ(inMeters.size(), inFeet.size());
  EXPECT_EQ(feetAgain, inFeet);
  for (std::size_t i = 0; i < inFeet.size(); ++i) {
    ASSERT_GT(std::fabs(inFeet[i]), 1.0);
    EXPECT_NEAR(inMeters[i] / inFeet[i], 3.28084, 1e-3) << "pipe row " << i + 1;
  }
}

// The run's summary in the general output (date, execution time, iteration counts) is kept with
// the stored results: the model saved after its run and opened again in a new session shows it
// without a run.
TEST_F(RunModelTest, RunSummaryComesBackWithTheReopenedModel) {
  const std::string path = OpenTwoPressureModel();
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  auto summaryLines = [&] {
    std::vector<std::string> lines;
    const ui::ListBox& general = main->OutputWindow()->LST_GeneralOutput;
    for (int i = 0; i < general.listCount(); ++i) {
      const std::string line = general.list(i);
      for (const char* label : {"Analysis run on", "Execution Time", "Total Number Of"})
        if (line.find(label) != std::string::npos) lines.push_back(line);
    }
    return lines;
  };
  ASSERT_NE(main->OutputWindow(), nullptr);
  const std::vector<std::string> afterRun = summaryLines();
  ASSERT_EQ(afterRun.size(), 6u);
  ASSERT_GT(SOLVMOD::TotalFlowIterations, 0);
  ASSERT_EQ(GLOBAL::ModelFilePath, path);
  main->Dispatch(1004);  // File Save
  ASSERT_TRUE(GLOBAL::DataSaved);

  // A new session: nothing of the run is left in memory.
  main->Dispatch(1001);
  SOLVMOD::RunDateTime.clear();
  SOLVMOD::ExecutionSeconds = 0.0f;
  SOLVMOD::TotalPressureIterations = SOLVMOD::TotalEnergyIterations = SOLVMOD::TotalFlowIterations = 0;
  h.onFileDialog(ui::OpenDialog).returns(path);
  main->Dispatch(1002);
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  main->Dispatch(1803);
  EXPECT_EQ(summaryLines(), afterRun);
}

// A pump whose curve is corrected for viscosity but has no efficiency data assumes 80 % and
// says so among the Output window's cautions once the model opened from its file has run.
TEST_F(RunModelTest, ViscosityCorrectedPumpWithoutEfficiencyDataCautionsInTheOutput) {
  CJctPump& pump = PumpedModel();
  pump.ViscosityCorrection = true;
  pump.RatedPumpSpeedRPM = 1750.0f;
  SaveAndOpen("Corrected.qrl");
  ASSERT_TRUE(main->ModelReady());
  RunToOutput();
  main->Dispatch(1803);
  ASSERT_NE(main->OutputWindow(), nullptr);
  const ui::ListBox& warnings = main->OutputWindow()->LST_GeneralWarnings;
  std::vector<std::string> lines;
  for (int i = 0; i < warnings.listCount(); ++i) lines.push_back(warnings.list(i));
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "***CAUTION*** Pump J2 has no efficiency curve or nominal efficiency data. An efficiency of 80% "
                      "was assumed in viscosity correction calculations."),
            lines.end());
}

// An optimization run needs an objective: without one the run stops before the solution, says
// why, and leaves no results.
TEST_F(RunModelTest, OptimizationWithoutAnObjectiveStopsBeforeTheSolution) {
  OpenTwoPressureModel();
  Optimization::OptControl.OptimizationLevel = 4;
  Optimization::OptControl.NumberOfObjectiveCostTypes = 0;
  h.expectMessage("No objective has been set for the optimization. Please choose an objective from the Optimization "
                  "Control on the Analysis Menu.",
                  ui::MsgOK);
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  main->Dispatch(1305);
  Optimization::OptControl = Optimization::OptControlData{};
  h.verifyAllConsumed();
  EXPECT_EQ(SOLVMOD::RunStatus, -32);
  EXPECT_EQ(PipeFlow(1), 0.0);
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
}

TEST_F(RunModelTest, KeptHistoryOfARunShowsItsPressureAndFlowSteps) {
  OpenTwoPressureModel();
  COMPDATA::SolutionControl.KeepHistory = 1;
  std::vector<std::string> kinds;
  h.onModal<HistoryForm>([&](HistoryForm& f, ui::test::User& u) {
    for (int r = 1; r < f.GRD_History.rows(); ++r) {
      kinds.push_back(f.GRD_History.textMatrix(r, 0) + " " + f.GRD_History.textMatrix(r, 8));
    }
    u.click(f.BTN_Close);
  });
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
    ASSERT_TRUE(f.BTN_History.enabled());
    u.click(f.BTN_History);
    u.click(f.BTN_ViewOutput);
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_GE(kinds.size(), 2u);
  // The first pressure iteration changes the branch pressure, junction 3; each flow pass names
  // a pipe.
  EXPECT_EQ(kinds.front(), "Pressure J3");
  EXPECT_NE(std::find_if(kinds.begin(), kinds.end(), [](const std::string& k) { return k.rfind("Flow P", 0) == 0; }),
            kinds.end());
  EXPECT_TRUE(SOLVMOD::IterationHistory.empty());  // released when the run start ends
}

TEST_F(RunModelTest, HeatTransferModelWithoutFluidDataStopsBeforeTheSetUp) {
  OpenTwoPressureModel();
  COMPDATA::SysProps.PropertyVariation = 2;
  auto fluid = std::make_unique<CFluid>();
  fluid->FluidType = 0;
  COMPDATA::SysProps.AddFluid(std::move(fluid));
  std::vector<std::string> problems;
  h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
    for (int i = 0; i < f.LST_Info.listCount(); ++i) problems.push_back(f.LST_Info.list(i));
    u.click(f.BTN_Close);
  });
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User&) { EXPECT_FALSE(f.loaded()); });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  EXPECT_EQ(problems, std::vector<std::string>{"Cannot use unspecified fluid with Heat Transfer model."});
  EXPECT_EQ(std::find(SOLVMOD::ProgressMessages.begin(), SOLVMOD::ProgressMessages.end(), "Running Solver..."),
            SOLVMOD::ProgressMessages.end());
  EXPECT_EQ(PipeFlow(1), 0.0);
}

TEST_F(RunModelTest, ModelThatIsNotReadyDoesNotRun) {
  OpenTwoPressureModel();
  main->SetCheckList_Status(2, false);
  // The checklist comes up in its taller form; no progress window follows (the harness fails on
  // an unscripted one).
  bool checklist = false;
  h.onModalNamed("CheckListForm", [&](ui::Form& f, ui::test::User&) {
    checklist = true;
    f.unload();
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  EXPECT_TRUE(checklist);
  EXPECT_EQ(PipeFlow(1), 0.0);
  EXPECT_EQ(h.logOf("beep").size(), 1u);
}

// Discrete optimization chosen with no objective item: Run opens the checklist with the
// optimization item open under the note that the model cannot be run; the item's window, given
// an objective item, completes the list, and the note no longer stands under it.
TEST_F(RunModelTest, ChecklistNoteGoesWhenItsOpenItemIsCompletedFromIt) {
  OpenTwoPressureModel();
  h.onModal<OptimizationControlForm>([](OptimizationControlForm& f, ui::test::User& u) {
    u.click(f.OPT_Optimize[3]);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1304);
  h.verifyAllConsumed();
  ASSERT_FALSE(main->CheckList_Status(4));
  h.onModal<CheckListForm>([&](CheckListForm& f, ui::test::User& u) {
    EXPECT_EQ(f.IMG_Check[4].tag, "IMG_CheckOff");
    EXPECT_TRUE(f.LBL_NotDefined.visible());
    h.onModal<OptimizationControlForm>([](OptimizationControlForm& o, ui::test::User& ou) {
      ASSERT_GT(o.LST_Objectives.listCount(), 0);
      ou.select(o.LST_Objectives, 0);
      ou.click(o.BTN_OK);
    });
    u.click(f.BTN_Open[4]);
    EXPECT_EQ(f.IMG_Check[4].tag, "IMG_CheckOn");
    EXPECT_FALSE(f.LBL_NotDefined.visible());
    u.click(f.BTN_Close);
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  EXPECT_EQ(PipeFlow(1), 0.0);
}

// The finished run's window closes on Escape as on its Cancel button; so does Help > Keyboard
// Shortcuts, the list a user opens and puts away with the keyboard.
TEST_F(RunModelTest, EscapeClosesTheFinishedRunAndTheKeyboardShortcuts) {
  OpenTwoPressureModel();
  bool closed = false;
  double flow = 0.0;
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Converged");
    flow = PipeFlow(1);
    u.pressKey(ui::Key::Escape);
    closed = !f.visible();
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  EXPECT_TRUE(closed);
  EXPECT_GT(flow, 0.0);
  // Closed without viewing its output, the run's results are cleared with the solver's arrays.
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  EXPECT_EQ(PipeFlow(1), 0.0);
  closed = false;
  h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Keyboard Shortcuts");
    u.pressKey(ui::Key::Escape);
    closed = !f.loaded();
  });
  main->Dispatch(1909);
  h.verifyAllConsumed();
  EXPECT_TRUE(closed);
}

TEST_F(RunModelTest, CancelDuringTheSolutionEndsCancelledAndLeavesTheModelAsItWas) {
  OpenTwoPressureModel();
  const std::string before = DIALOG::BuildModelText(0, true);
  RunUserAtWork user(h);
  bool pressed = false;
  user.Start([&] {
    IterateForm* f = SOLVMOD::ProgressForm;
    // Waits for the first iteration to be shown, then cancels.
    if (pressed || !f || f->TXT_P_Iter.text().empty()) return;
    pressed = true;
    user.TIM_Act.setEnabled(false);
    h.expectMessage("Are you sure you want to cancel?", ui::MsgYes);
    h.user().click(f->BTN_Cancel);
  });
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User&) {
    EXPECT_FALSE(f.visible());  // Cancel closed it while the solver ran
    EXPECT_TRUE(f.Cancelled);
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  EXPECT_TRUE(pressed);
  EXPECT_EQ(SOLVMOD::RunStatus, -3);
  EXPECT_TRUE(SOLVMOD::RunCancelled);
  EXPECT_EQ(h.logOf("message").size(), 1u);  // only the question: a cancel shows no error
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  EXPECT_EQ(DIALOG::BuildModelText(0, true), before);
}

TEST_F(RunModelTest, PausedRunWaitsAndItsPauseIsNotRunTime) {
  OpenTwoPressureModel();
  RunUserAtWork user(h);
  int step = 0;
  double pausedAt = 0;
  std::vector<std::string> captions;
  user.Start([&] {
    IterateForm* f = SOLVMOD::ProgressForm;
    if (!f || f->TXT_P_Iter.text().empty()) return;
    if (step == 0) {
      h.user().click(f->BTN_Pause);
      captions.push_back(f->caption());
      captions.push_back(f->BTN_Pause.caption());
      pausedAt = h.nowMs();
      step = 1;
    } else if (step == 1 && h.nowMs() - pausedAt >= 30000.0) {
      // Still paused after 30 seconds: the solver has not moved on.
      captions.push_back(f->TXT_P_Iter.text());
      h.user().click(f->BTN_Pause);  // Continue
      captions.push_back(f->caption());
      step = 2;
      user.TIM_Act.setEnabled(false);
    }
  });
  std::string iterationsAtPause;
  double flow = 0.0;
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Converged");
    flow = PipeFlow(1);
    u.click(f.BTN_Cancel);  // after the run: closes without a question
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(step, 2);
  ASSERT_EQ(captions.size(), 4u);
  EXPECT_EQ(captions[0], "Paused");
  EXPECT_EQ(captions[1], "C&ontinue");
  EXPECT_EQ(captions[2], "1");
  EXPECT_EQ(captions[3], "Iterating...");
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_LT(COMMON::GetElapsedSeconds(SOLVMOD::RunStartTime), 1.0f);
  EXPECT_GT(flow, 0.0);
}

}  // namespace

// Output asked for when done: the progress window moves on to View Output by itself after five
// seconds (without such a request it waits for the user, as the other runs here show).
TEST_F(RunModelTest, OutputWhenDoneStartsTheProgressWindowsOwnTimer) {
  OpenTwoPressureModel();
  COMPDATA::OutputControl.OutputToPrinter = 1;
  COMPDATA::OutputControl.OutputToFile = 0;
  bool timed = false;
  int interval = 0;
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
    timed = f.TIM_Auto.enabled();
    interval = f.TIM_Auto.interval();
    u.click(f.BTN_ViewOutput);
  });
  h.expectMessage("Output sent to printer.", ui::MsgOK);
  main->Dispatch(1305);
  h.verifyAllConsumed();
  COMPDATA::OutputControl.OutputToPrinter = 0;
  EXPECT_TRUE(timed);
  EXPECT_EQ(interval, 5000);
}

// A pump's outlet branch whose third pipe is closed passes the pump's line through it; no
// pressure passes the closed pipe, so the dead end behind it has none: opened from its file and
// run, the model shows the branch at the pressure the running line has there and the dead end
// without a number.
TEST_F(RunModelTest, ClosedPipeAtAPumpOutletLeavesTheDeadEndBehindItWithoutAPressure) {
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  Tank(1, 14.7f);
  Pump(2);
  Branch(3);
  Tank(4, 34.7f);
  Branch(5);
  {
    CJctCommon& end = *GLOBAL::JctList.back();
    end.SetLoadFlagForObj(1);
    end.InitializeJctType(11);
    end.SetLoadFlagForObj(0);
  }
  Line(1, 1, 2, 0.5, 100.0, 0.02f);
  Line(2, 2, 3, 0.5, 400.0, 0.02f);
  Line(3, 3, 4, 0.5, 500.0, 0.02f);
  Line(4, 3, 5, 0.5, 200.0, 0.02f);
  GLOBAL::PipeList.back()->SetSpecialCondition(1);
  ConstantProperties();
  for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
  main->SetAnalysisType(1);
  const std::string path = (folder / "Closed Branch.qrl").string();
  GLOBAL::ModelFilePath = path;
  GLOBAL::ModelFileName = "Closed Branch.qrl";
  test_support::DrawOnWorkspace();
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
  main->Dispatch(1001);
  h.onFileDialog(ui::OpenDialog).returns(path);
  main->Dispatch(1002);
  ASSERT_EQ(GLOBAL::NumPipes, 4);
  ConstantProperties();
  for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
  main->SetAnalysisType(1);

  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Converged");
    u.click(f.BTN_ViewOutput);
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  main->Dispatch(1803);
  ASSERT_NE(main->OutputWindow(), nullptr);
  // The pump meets the line where 100 - 0.01 m^2 = 20 + R m^2, R the three open pipes'.
  const double r1 = 8.0 / std::pow(HandFlow(8.0, 0.02, 0.5, 100.0), 2.0);
  const double r2 = 8.0 / std::pow(HandFlow(8.0, 0.02, 0.5, 400.0), 2.0);
  const double r3 = 8.0 / std::pow(HandFlow(8.0, 0.02, 0.5, 500.0), 2.0);
  const double flow = std::sqrt(80.0 / (0.01 + r1 + r2 + r3));
  EXPECT_NEAR(PipeFlow(2), flow, 1e-3 * flow);
  EXPECT_EQ(PipeFlow(4), 0.0);
  const double outlet = 14.7 - r1 * flow * flow + 100.0 - 0.01 * flow * flow - r2 * flow * flow;
  const ui::FlexGrid& grid = main->OutputWindow()->GRD_JunctionOutput[0];
  // The junction table: the number first, then each pressure column.
  std::vector<int> pressures;
  for (int col = 0; col < grid.cols(); ++col) {
    if (grid.textMatrix(0, col).rfind("P S", 0) == 0) pressures.push_back(col);
  }
  ASSERT_EQ(pressures.size(), 4u);
  std::map<std::string, std::vector<std::string>> shown;
  for (int row = 1; row < grid.rows(); ++row) {
    for (const int col : pressures) shown[grid.textMatrix(row, 0)].push_back(grid.textMatrix(row, col));
  }
  ASSERT_EQ(shown.count("3"), 1u);
  for (const std::string& text : shown["3"]) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    ASSERT_NE(end, text.c_str()) << text;
    EXPECT_NEAR(value, outlet, 0.01 * outlet);
  }
  ASSERT_EQ(shown.count("5"), 1u);
  for (const std::string& text : shown["5"]) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    EXPECT_EQ(end, text.c_str()) << "the dead end shows " << text;
  }
}

namespace {

// Extended-time runs of models opened from their files: the boundary flows that a time table
// moves reach the legs they fix at the next step.
class ExtendedTimeRunTest : public RunModelTest {
 protected:
  // The junction's first table: values in the units given against time (s).
  static void TimeTable(CJctTransientData& family, const std::string& units,
                        std::initializer_list<std::pair<float, float>> points) {
    family.ClearAllTransientData(0, false);
    CRawDataSet& table = *family.TransientData(0);
    table.XUnits = "seconds";
    table.SetYUnits(1, units);
    for (const auto& [t, value] : points) family.AddTransientData(0, t, value);
  }

  // Saves the model, clears it, opens the file through File Open, sets the time simulation to
  // run from 0 to 30 s in steps of 10 s, every step kept (the model file does not hold these
  // times), and runs it.
  void SaveOpenAndRun(const std::string& name) {
    ConstantProperties();
    for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
    main->SetAnalysisType(0);
    SaveAndOpen(name);
    ASSERT_EQ(main->AnalysisType(), 0);
    TransientControlData& times = COMPDATA::TransientControl;
    times = TransientControlData{};
    times.TimeUnits = times.TimeStepUnits = "seconds";
    times.StartTime = times.StartTimeSec = 0.0f;
    times.StopTime = times.StopTimeSec = 30.0f;
    times.TimeStep = times.TimeStepSec = 10.0f;
    main->SetCheckList_Status(5, true);
    ASSERT_TRUE(main->ModelReady());
    RunToOutput();
  }

  // Pipe number's mass flow (lbm/s) at a kept step, as the output reads it from the run's file.
  static double StepFlow(std::int16_t number, std::int32_t step) {
    return SOLVMOD::GetScenarioTransientValue(COMPDATA::ScenarioManager->CurrentNumber(), CTransientOutput::kPipe, number,
                                              4, 0.0f, step);
  }
};

TEST_F(ExtendedTimeRunTest, AssignedFlowAndFixedFlowPumpCarryTheirTableFlowAtEveryStep) {
  struct Case {
    const char* name;
    std::function<void()> build;
  };
  const Case cases[] = {
      {"assigned flow",
       [this] {
         // 10 lbm/s enter at junction 1 and leave at 14.7 psia through junction 3; from 10 s on
         // the table gives 20 lbm/s.
         CJctFlowKnown& flow = *JctOfType(1, 3).TypedSlot<CJctFlowKnown>(3);
         flow.FlowType = 1;
         flow.SetFlow(10.0f);
         flow.FlowUnits = "lbm/sec";
         TimeTable(flow, "lbm/sec", {{0.0f, 10.0f}, {10.0f, 20.0f}, {100.0f, 20.0f}});
         Branch(2);
         Pressure(3, 14.7f);
         Line(1, 1, 2, 1.0, 500.0, 0.02f);
         Line(2, 2, 3, 1.0, 500.0, 0.02f);
       }},
      {"fixed-flow pump",
       [this] {
         // A pump fixing its mass flow, 10 lbm/s and 20 lbm/s from 10 s on, lifts water from a
         // tank at 14.7 psia into one at 34.7 psia.
         Tank(1, 14.7f);
         Pump(2);
         CJctPump& pump = *GLOBAL::JctList.back()->TypedSlot<CJctPump>(17);
         pump.SetPumpType(2);
         pump.DesignFlowHead = 10.0f;
         pump.DesignFlowHeadUnits = "lbm/sec";
         TimeTable(pump, "lbm/sec", {{0.0f, 10.0f}, {10.0f, 20.0f}, {100.0f, 20.0f}});
         Tank(3, 34.7f);
         Line(1, 1, 2, 1.0, 100.0, 0.02f);
         Line(2, 2, 3, 1.0, 900.0, 0.02f);
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    main->Dispatch(1001);
    GLOBAL::JctList.resize(1);
    GLOBAL::PipeList.resize(1);
    c.build();
    SaveOpenAndRun("Boundary Flow " + std::to_string(++n) + ".qrl");
    const double expected[] = {10.0, 20.0, 20.0, 20.0};
    for (std::int32_t step = 0; step <= 3; ++step) {
      EXPECT_NEAR(StepFlow(1, step), expected[step], 1e-3) << "step " << step;
      EXPECT_NEAR(StepFlow(2, step), expected[step], 1e-3) << "step " << step;
    }
  }
}

// The accumulated mass of a pipe counts the solved steps after the start: 0 at step 0 and one
// step's flow times the time step more at each step after it, both as stored for each step and
// as the run leaves it.
TEST_F(ExtendedTimeRunTest, AccumulatedMassCountsTheStepsAfterTheStart) {
  if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
  main->Dispatch(1001);
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  CJctFlowKnown& flow = *JctOfType(1, 3).TypedSlot<CJctFlowKnown>(3);
  flow.FlowType = 1;
  flow.SetFlow(10.0f);
  flow.FlowUnits = "lbm/sec";
  Pressure(2, 14.7f);
  Line(1, 1, 2, 1.0, 500.0, 0.02f);
  SaveOpenAndRun("Accumulated Mass.qrl");
  const std::int16_t scenario = COMPDATA::ScenarioManager->CurrentNumber();
  for (std::int32_t step = 0; step <= 3; ++step) {
    EXPECT_NEAR(SOLVMOD::GetScenarioTransientValue(scenario, CTransientOutput::kPipe, 1, 139, 0.0f, step),
                100.0 * step, 1e-2)
        << "step " << step;
  }
  EXPECT_NEAR(GLOBAL::PipeList[1]->OutputFlowAccPipe, 300.0, 1e-2);
}

// The stored results of an extended-time scenario whose time-series file has gone are not shown
// when the model is opened again; a change that clears the results drops them all the same.
TEST_F(ExtendedTimeRunTest, ClearingResultsDropsStoredResultsThatAreNotShown) {
  if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
  main->Dispatch(1001);
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  CJctFlowKnown& flow = *JctOfType(1, 3).TypedSlot<CJctFlowKnown>(3);
  flow.FlowType = 1;
  flow.SetFlow(10.0f);
  flow.FlowUnits = "lbm/sec";
  Pressure(2, 14.7f);
  Line(1, 1, 2, 1.0, 500.0, 0.02f);
  SaveOpenAndRun("Stored Results.qrl");
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
  const std::string steps = COMPDATA::ScenarioManager->ActiveScenario()->TransientOutputFileNameFullPath();
  ASSERT_TRUE(std::filesystem::remove(steps)) << steps;
  main->Dispatch(1001);
  h.onFileDialog(ui::OpenDialog).returns((folder / "Stored Results.qrl").string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  ASSERT_TRUE(COMPDATA::ScenarioManager->ActiveScenario()->IsThereOutputDataAvailable());
  main->Dispatch(1341);  // Analysis > Steady State
  h.verifyAllConsumed();
  EXPECT_FALSE(COMPDATA::ScenarioManager->ActiveScenario()->IsThereOutputDataAvailable());
}

// A disconnected scenario takes the time steps of an extended-time run, which are at hand only
// right after the run: once the results come back from the scenario's store, it is refused.
TEST_F(ExtendedTimeRunTest, DisconnectedScenarioOnlyRightAfterTheRun) {
  if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
  main->Dispatch(1001);
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  CJctFlowKnown& flow = *JctOfType(1, 3).TypedSlot<CJctFlowKnown>(3);
  flow.FlowType = 1;
  flow.SetFlow(10.0f);
  flow.FlowUnits = "lbm/sec";
  Pressure(2, 14.7f);
  Line(1, 1, 2, 1.0, 500.0, 0.02f);
  SaveOpenAndRun("Disconnected Steps.qrl");
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  h.onModal<NameForm>([](NameForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  main->Dispatch(1222);
  h.verifyAllConsumed();

  // Into a child scenario and back: the base scenario's results are read back from its store.
  h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, ui::test::User& u) {
    h.onModal<NameForm>([](NameForm& name, ui::test::User& user) {
      user.type(name.TXT_Name, "Child");
      user.click(name.BTN_OK);
    });
    u.click(f.BTN_NewScenario);
    u.click(f.BTN_SwitchToScenario);  // loading closes the manager
  });
  main->Dispatch(1201);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::ScenarioManager->CurrentNumber(), 2);
  main->Dispatch(1221);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::ScenarioManager->CurrentNumber(), 1);
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  h.expectMessage("Cannot create disconnected scenario. When running PLD simulation, a disconnected scenario can only "
                  "be created after the PLD run. If you unload/reload the scenario you cannot make a disconnected "
                  "scenario.\r\n\r\nIt is recommended that you rerun the PLD simulation and then create the "
                  "disconnected scenario.",
                  ui::MsgOK);
  main->Dispatch(1222);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::ScenarioManager->NumScenarios(), 2);
}

// The loss factor of a tee at a kept step of the run comes from that step's flows in the run's
// file: the last step's equals the one of the solution in memory, and the first step's, with
// another split of the flow, differs from it.
TEST_F(ExtendedTimeRunTest, TeeLossAtAKeptStepFollowsThatStepsFlows) {
  main->Dispatch(1001);
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  Pressure(1, 30.0f);
  Pressure(2, 14.7f);
  CJctCommon& outlet = Pressure(3, 14.7f);
  // The branch outlet's pressure rises from 14.7 to 24.7 psia over the first 10 s.
  TimeTable(*outlet.TypedSlot<CJctPressureKnown>(4), "psia", {{0.0f, 14.7f}, {10.0f, 24.7f}, {100.0f, 24.7f}});
  CJctTeeWye& shape = *JctOfType(10, 7).TypedSlot<CJctTeeWye>(7);
  shape.TYType = 0;
  shape.Angle = 90;
  shape.LossType = 0;
  Line(1, 1, 10, 1.0, 100.0, 0.02f);
  Line(2, 10, 2, 1.0, 100.0, 0.02f);
  Line(3, 10, 3, 0.5, 100.0, 0.02f);
  SaveOpenAndRun("Tee.qrl");
  ASSERT_GT(StepFlow(3, 0), StepFlow(3, 3) * 1.1);  // the branch takes less once its outlet rises
  std::int16_t at = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    if (GLOBAL::JctList[static_cast<std::size_t>(j)]->Number() == 10) at = j;
  }
  ASSERT_GT(at, 0);
  for (std::int16_t pipe = 1; pipe <= 3; ++pipe) {
    SCOPED_TRACE(pipe);
    const float now = SOLVMOD::GetTeeLossFactor(at, pipe, -1);
    EXPECT_NEAR(SOLVMOD::GetTeeLossFactor(at, pipe, 3), now, 1e-3 * std::fabs(now) + 1e-6);
  }
  const float branchFirst = SOLVMOD::GetTeeLossFactor(at, 3, 0);
  EXPECT_NE(branchFirst, 0.0f);
  EXPECT_GT(std::fabs(branchFirst - SOLVMOD::GetTeeLossFactor(at, 3, -1)), 1e-3);
}

}  // namespace
