// Graph Results: a model opened from its file and run, then View > Select Graph Data and Show on
// each tab, as the engineer does: the pump against its system curve crosses at the run's
// operating point, a system curve matches single runs at its flows, and a gradeline along a flow
// path matches the junctions' heads; the flow path check, graph data files and graph sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/units/Units.h"
#include "common/GLOBAL.h"
#include "common/GRAPHICS_Format.h"
#include "common/PRIMARY.h"
#include "common/windows/NameForm.h"
#include "files/CGraphSet.h"
#include "files/DIALOG.h"
#include "model/CGroup.h"
#include "model/GRAPHICS_Clear.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "common/windows/CancelForm.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "model/pipes/CPipe.h"
#include "output/PrinterMod.h"
#include "output/graphs/GraphCurves.h"
#include "output/graphs/GraphDataForm.h"
#include "output/graphs/GraphFiles.h"
#include "output/graphs/GraphForm.h"
#include "output/graphs/GraphFormattingForm.h"
#include "output/graphs/GraphPaths.h"
#include "output/values/SOLVMOD_Output.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/GraphCustomizeForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/RunSteps.h"
#include "tests/support/DrawnModel.h"
#include "tests/support/PdfText.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;
using ui::test::Harness;

namespace {

class GraphResultsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    StartForm::RouteMessagesTo(h);
    COMMON::SetMessageBoxHandler([](const std::string& text, int buttons, const std::string& title, int help) {
      if (text.rfind("An error occurred reading file", 0) == 0) return 1;
      return ui::CommonMessageBoxHandler(text, buttons, title, help);
    });
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::SolutionControl.FlowRelTol = 1e-6f;
    COMPDATA::SolutionControl.PresRelTol = 1e-6f;
    GLOBAL::JctList.resize(1);
    GLOBAL::PipeList.resize(1);
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    WORKMOD::SlurryModulesAccess = 0;
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }

  CJctCommon& Junction(std::int16_t number, std::int16_t type) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->UpdateTagOnly(number);
    jct->InitializeJctType(type);
    jct->SetLoadFlagForObj(0);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
    return *GLOBAL::JctList.back();
  }
  void Pressure(std::int16_t number, float psia) {
    CJctPressureKnown& known = *Junction(number, 4).TypedSlot<CJctPressureKnown>(4);
    known.Pressure = psia;
    known.PressureUnits = "psia";
  }
  void Tank(std::int16_t number, float psia) {
    CJctReservoir& tank = *Junction(number, 2).TypedSlot<CJctReservoir>(2);
    tank.LiquidElevationUnits = "feet";
    tank.SurfacePressure = psia;
    tank.SurfacePressureUnits = "psia";
    tank.DepthUnits = "feet";
  }
  void Flow(std::int16_t number, float galPerMin) {
    CJctFlowKnown& known = *Junction(number, 3).TypedSlot<CJctFlowKnown>(3);
    known.FlowType = 0;
    known.FlowUnits = "gal/min";
    known.SetFlow(galPerMin);
  }
  // A pump rising shutoff - 0.01 m^2 psid at a mass flow m (lbm/s).
  void Pump(std::int16_t number, float shutoff = 100.0f) {
    CJctPump& pump = *Junction(number, 17).TypedSlot<CJctPump>(17);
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
    config.SetCurveFitConstant(0, shutoff);
    config.SetCurveFitConstant(1, 0.0f);
    config.SetCurveFitConstant(2, -0.01f);
    config.UpdateCheckForDataExist();
    pump.CurrentConfig = 1;
  }
  // A level pipe of a fixed Darcy factor 0.02.
  void Line(std::int16_t number, std::int16_t up, std::int16_t down, double idFeet, double lengthFeet) {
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
    pipe.SetElevationUnits("feet");
    pipe.AddLengthSegment(static_cast<float>(lengthFeet), 0.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(0.02f);
    pipe.SetRoughnessType(4);
    pipe.Defined = true;
    for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) {
      CJctCommon& jct = *GLOBAL::JctList[j];
      if (jct.Number() == up) jct.AddPipe(static_cast<std::int16_t>(-number), false, true);
      if (jct.Number() == down) jct.AddPipe(number, false, true);
    }
  }
  // Water-like constant properties; the model written to its file and opened from it, ready.
  void SaveOpenAndRun(const std::string& name) {
    COMPDATA::SysProps.PropertyVariation = 0;
    COMPDATA::SysProps.FluidDensity = 62.4f;
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
    SaveAndOpen(name);
    ASSERT_EQ(GLOBAL::ModelFileName, name);
    RunSteady();
  }
  // The model written to its file in the test's folder, then File > New and File > Open of it.
  void SaveAndOpen(const std::string& name) {
    const std::string path = (folder / name).string();
    GLOBAL::ModelFilePath = path;
    GLOBAL::ModelFileName = name;
    test_support::DrawOnWorkspace();
    ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
    main->Dispatch(1001);
    h.onFileDialog(ui::OpenDialog).returns(path);
    main->Dispatch(1002);
  }
  // Every checklist item ticked, a steady-state run.
  void RunSteady() {
    for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
    main->SetAnalysisType(1);
    Run();
  }
  void Run() {
    test_support::RunToOutput(h, *main);
  }
  // A feed of 10 lbm/s into junction 1 that a time table raises to 20 lbm/s from 10 s on, through
  // pipe 1, branch 2 and pipe 2 to 14.7 psia at junction 3; pipe 2 may carry at most 15 lbm/s.
  // Saved, opened and run over time from 0 to 30 s in steps of 10 s. With a pump, junction 2 is
  // the pump of Pump() rather than a branch.
  void RunRisingFeedOverTime(const std::string& name, bool pump = false) {
    CJctFlowKnown& feed = *Junction(1, 3).TypedSlot<CJctFlowKnown>(3);
    feed.FlowType = 1;
    feed.FlowUnits = "lbm/sec";
    feed.SetFlow(10.0f);
    feed.ClearAllTransientData(0, false);
    CRawDataSet& table = *feed.TransientData(0);
    table.XUnits = "seconds";
    table.SetYUnits(1, "lbm/sec");
    for (const auto& [t, m] : {std::pair{0.0f, 10.0f}, {10.0f, 20.0f}, {100.0f, 20.0f}}) feed.AddTransientData(0, t, m);
    if (pump) {
      Pump(2);
    } else {
      Junction(2, 1);
    }
    Pressure(3, 14.7f);
    Line(1, 1, 2, 0.5, 100.0);
    Line(2, 2, 3, 0.5, 200.0);
    GLOBAL::PipeList[2]->AddDesignLimit(4, 2, 15.0f, "lbm/sec");
    COMPDATA::SysProps.PropertyVariation = 0;
    COMPDATA::SysProps.FluidDensity = 62.4f;
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
    main->SetAnalysisType(0);
    SaveAndOpen(name);
    ASSERT_EQ(main->AnalysisType(), 0);
    TransientControlData& times = COMPDATA::TransientControl;
    times = TransientControlData{};
    times.TimeUnits = times.TimeStepUnits = "seconds";
    times.StartTime = times.StartTimeSec = 0.0f;
    times.StopTime = times.StopTimeSec = 30.0f;
    times.TimeStep = times.TimeStepSec = 10.0f;
    times.TotalSteps = 3;
    for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
    ASSERT_TRUE(main->ModelReady());
    Run();
  }
  // 60 psia -> pipe 1 (400 ft) -> branch 2 -> pipe 2 (300 ft) -> 14.7 psia, saved, opened, run.
  void RunTwoPipeLine(const std::string& name) {
    Pressure(1, 60.0f);
    Junction(2, 1);
    Pressure(3, 14.7f);
    Line(1, 1, 2, 0.5, 400.0);
    Line(2, 2, 3, 0.5, 300.0);
    SaveOpenAndRun(name);
  }
  // Tank 1 (14.7 psia) -> pumps 2 and 4 side by side -> tank 3 (34.7 psia), saved, opened, run.
  void RunTwoParallelPumps(const std::string& name) {
    Tank(1, 14.7f);
    Junction(10, 1);
    Junction(11, 1);
    Tank(3, 34.7f);
    for (std::int16_t p : {2, 4}) Pump(p);
    Line(1, 1, 10, 0.5, 100.0);
    Line(2, 10, 2, 0.5, 10.0);
    Line(3, 10, 4, 0.5, 10.0);
    Line(5, 2, 11, 0.5, 10.0);
    Line(6, 4, 11, 0.5, 10.0);
    Line(8, 11, 3, 0.5, 900.0);
    SaveOpenAndRun(name);
  }
  // Save Set As with the proposed name, then that set loaded and shown.
  void SaveAsFirstSetLoadAndShow(GraphDataForm& f) {
    ui::test::User& u = h.user();
    h.onModal<NameForm>([](NameForm& form, ui::test::User& nu) { nu.click(form.BTN_OK); });
    u.click(f.BTN_SaveSetAs);
    h.verifyAllConsumed();
    u.select(f.LST_GraphSets, f.LST_GraphSets.findItem("Set Number1"));
    u.click(f.BTN_LoadSet);
    u.click(f.BTN_Show);
    h.verifyAllConsumed();
  }
  // View > Select Graph Data on a tab.
  GraphDataForm& SelectGraphData(std::int16_t kind) {
    main->Dispatch(1204);
    GraphDataForm* f = main->GraphDataWindow();
    EXPECT_NE(f, nullptr);
    EXPECT_TRUE(f->visible());
    h.user().selectTab(f->TAB_Specs, kind);
    EXPECT_EQ(f->GraphKind, kind);
    return *f;
  }
  // A tank at 24.7 psia feeds a branch that splits to two tanks at 14.7 psia; after a run the
  // System Curve tab asks for the feeding tank's curve from half to one and a half times its flow
  // (lbm/sec), Show not yet pressed.
  GraphDataForm& TankSystemCurveAsked(double& flow) {
    Tank(1, 24.7f);
    Junction(3, 1);
    Tank(2, 14.7f);
    Tank(4, 14.7f);
    Line(1, 1, 3, 0.5, 500.0);
    Line(2, 3, 2, 0.5, 500.0);
    Line(3, 3, 4, 0.5, 500.0);
    SaveOpenAndRun("Tanks.qrl");
    flow = PipeFlow(1);
    GraphDataForm& f = SelectGraphData(GraphDataForm::kSystemCurve);
    ui::test::User& u = h.user();
    SelectItemOf(f.LST_JunctionsSystemCurve, 1);
    u.click(f.OPT_FlowTypeSystemMass);
    f.CMB_XUnits1.setText("lbm/sec");
    u.type(f.TXT_StartSystemCurve, std::to_string(0.5 * flow));
    u.type(f.TXT_EndSystemCurve, std::to_string(1.5 * flow));
    return f;
  }
  static double PipeFlow(std::int16_t number) {
    return GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(number))]->OutputFlowPipe;
  }
  static double JctValue(std::int16_t paramId, const std::string& units, std::int16_t number) {
    const std::int16_t index = WORKMOD::GetJctIndex(number);
    std::vector<double> values(static_cast<std::size_t>(index) + 1, 0.0);
    SOLVMOD::GetJunctionOutputValues(values, paramId, units, index, true, -1, false, SOLVMOD::kRequesterOutput);
    return values.at(static_cast<std::size_t>(index));
  }
  // Selects the list item whose data is that number.
  void SelectItemOf(ui::ListBox& list, std::int32_t number) {
    for (int i = 0; i < list.listCount(); ++i) {
      if (list.itemData(i) == number) {
        h.user().select(list, i);
        return;
      }
    }
    ADD_FAILURE() << "no item " << number;
  }
  ui::GraphModel& Graph() { return main->GraphWindow()->GRA_Data.model; }

  Harness h;
  fs::path folder;
  std::unique_ptr<MDI_Form> main;
};

// Window > Graph Results brings up the window with its directions; closing it from its title bar
// only minimises it; Select Graph Data without results says there is nothing to graph.
TEST_F(GraphResultsTest, GraphResultsWindowComesUpAndClosingMinimisesIt) {
  main->Dispatch(1804);
  GraphForm* graph = main->GraphWindow();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(main->PrimaryWindowActive, MDI_Form::kGraphWindow);
  EXPECT_TRUE(graph->visible());
  EXPECT_TRUE(graph->LBL_Directions.visible());
  EXPECT_FALSE(graph->GRA_Data.visible());
  // The main bar's shortcuts work over the graph: Ctrl+O asks for a model to open.
  h.onFileDialog(ui::OpenDialog).cancel();
  h.user().pressKey(*graph, 'O', ui::CtrlMask);
  h.verifyAllConsumed();
  // Without the developer's bar file F10 changes nothing.
  const bool exeMode = GLOBAL::ExeMode;
  GLOBAL::ExeMode = true;
  h.user().pressKey(*graph, ui::Key::F10);
  GLOBAL::ExeMode = exeMode;
  EXPECT_FALSE(main->ABR_Main.tool(2000)->visible);
  h.user().close(*graph);
  EXPECT_TRUE(graph->loaded());
  EXPECT_EQ(graph->windowState(), ui::WindowState::Minimized);
  h.expectMessage("No output to graph. First run model.", ui::MsgOK);
  main->Dispatch(1204);
  h.verifyAllConsumed();
  EXPECT_EQ(main->GraphDataWindow(), nullptr);
}

// Pump 2 lifts water from a tank at 14.7 psia through 1000 ft of 0.5 ft pipe into one at 34.7.
TEST_F(GraphResultsTest, PumpCurveCrossesItsSystemCurveAtTheRunsOperatingPoint) {
  Tank(1, 14.7f);
  Pump(2);
  Tank(3, 34.7f);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 900.0);
  SaveOpenAndRun("Pumped.qrl");
  const double operating = PipeFlow(1);
  ASSERT_GT(operating, 1.0);
  const double relaxation = COMPDATA::SolutionControl.FlowRelaxation;

  GraphDataForm& f = SelectGraphData(GraphDataForm::kPumpSystem);
  ui::test::User& u = h.user();
  ASSERT_EQ(f.LST_SinglePumps.listCount(), 1);
  EXPECT_EQ(f.LST_SinglePumps.itemData(0), 2);
  u.click(f.OPT_FlowTypePumpMass);
  u.select(f.CMB_XUnits0, "lbm/sec");
  EXPECT_EQ(f.LBL_StartPumpSystemCurveUnits.caption(), "lbm/sec");
  EXPECT_EQ(f.LBL_EndPumpSystemCurveUnits.caption(), "lbm/sec");
  u.click(f.OPT_PressureTypePumpPressure);
  f.CMB_YUnits0.setText("psid");
  // The automatic range locks its boxes; the user's range opens them, the cursor in the start.
  EXPECT_FALSE(f.TXT_EndPumpSystemCurve.enabled());
  u.click(f.OPT_FlowRangeUser);
  EXPECT_TRUE(f.TXT_EndPumpSystemCurve.enabled());
  EXPECT_EQ(f.activeControl(), &f.TXT_StartPumpSystemCurve);
  u.type(f.TXT_StartPumpSystemCurve, "0");
  u.type(f.TXT_EndPumpSystemCurve, std::to_string(1.5 * operating));
  f.CMB_DataPointsPumpSystem.setText("100");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();

  EXPECT_FALSE(f.visible());
  ASSERT_EQ(Graph().series.size(), 3u);
  EXPECT_EQ(Graph().series[0].legend, "Pump Curve");
  EXPECT_EQ(Graph().series[1].legend, "System Curve");
  EXPECT_EQ(Graph().series[2].legend, "Operating Point");
  EXPECT_EQ(Graph().title, "Pump Curve vs. System Curve for Pump 2");
  EXPECT_EQ(Graph().bottomTitle, "Mass Flow Rate (lbm/sec)");
  EXPECT_EQ(Graph().leftTitle, "Pressure (psid)");
  ASSERT_EQ(Graph().series[1].points.size(), 100u);
  // The pump curve is the pump's own: 100 - 0.01 m^2 psid.
  for (const ui::GraphPoint& p : Graph().series[0].points) EXPECT_NEAR(p.y, std::max(0.0, 100.0 - 0.01 * p.x * p.x), 1e-3);
  // The system needs 20 psid of static lift at no flow and more as the flow grows.
  EXPECT_NEAR(Graph().series[1].points.front().y, 20.0, 0.5);
  ASSERT_TRUE(f.HasOperatingPoint);
  EXPECT_NEAR(f.OperatingFlow, operating, 2e-3 * operating);
  EXPECT_NEAR(f.OperatingHead, 100.0 - 0.01 * operating * operating, 0.05);
  // The operating point is marked by a line up to the crossing.
  ASSERT_EQ(Graph().series[2].points.size(), 2u);
  EXPECT_DOUBLE_EQ(Graph().series[2].points[1].x, f.OperatingFlow);
  EXPECT_DOUBLE_EQ(Graph().series[2].points[1].y, f.OperatingHead);
  EXPECT_FALSE(main->GraphWindow()->LBL_Directions.visible());

  // The model and its results are those of before the graph.
  const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(2))];
  EXPECT_EQ(jct.TypedSlot<CJctPump>(17)->PumpType(), 0);
  EXPECT_NEAR(PipeFlow(1), operating, 1e-6 * operating);
  EXPECT_EQ(COMPDATA::SolutionControl.FlowRelaxation, relaxation);
  // A graph on the window offers its files.
  EXPECT_TRUE(PRIMARY::IsToolEnabled(1009));

  // File > Create PDF on the Graph Results window prints the graph, title and curves, on a page.
  main->MNU_WindowPrimary(MDI_Form::kGraphWindow);
  const fs::path pdfFile = folder / "graph.pdf";
  h.onFileDialog(ui::SaveDialog).returns(pdfFile.string());
  h.onPageSetupDialog().accept();
  main->Dispatch(1027);
  h.verifyAllConsumed();
  const test_support::PdfFileText pdf = test_support::ReadPdfText(pdfFile.string());
  ASSERT_TRUE(pdf.valid);
  ASSERT_EQ(pdf.pages.size(), 1u);
  const std::vector<std::string>& page = pdf.pages[0];
  EXPECT_NE(std::find(page.begin(), page.end(), "Pump Curve vs. System Curve for Pump 2"), page.end());
  const ui::PrintDocument* doc = PrinterMod::LastDocument();
  ASSERT_NE(doc, nullptr);
  // Both curves are drawn through all their points.
  std::size_t points = 0;
  for (const ui::DrawOp& op : doc->page(1).ops())
    if (op.kind == ui::DrawOp::Line) points += op.points.size();
  EXPECT_GT(points, 200u);
}

// A pump without runout data gets the automatic flow range 0 to 1.2 times its solved flow, the
// end written with three digits.
TEST_F(GraphResultsTest, AutomaticPumpRangeEndsAtTheSolvedFlowWithThreeDigits) {
  Tank(1, 14.7f);
  Pump(2);
  Tank(3, 34.7f);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 900.0);
  SaveOpenAndRun("Automatic.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kPumpSystem);
  ui::test::User& u = h.user();
  u.click(f.OPT_FlowTypePumpMass);
  u.select(f.CMB_XUnits0, "lbm/sec");
  u.select(f.LST_SinglePumps, 0);
  ASSERT_TRUE(f.OPT_FlowRangeAutomatic.value());
  const double end = 1.2 * PipeFlow(1);
  EXPECT_EQ(f.TXT_EndPumpSystemCurve.text(), COMPDATA::FormatNumberForOutput(end, end, end, 3));
  EXPECT_EQ(f.TXT_StartPumpSystemCurve.text(), "0");
  EXPECT_FALSE(f.TXT_EndPumpSystemCurve.enabled());
}

// Over time the pump list shows the pump's flow at the first time step, and a pump without runout
// data takes 1.2 times that listed flow as its automatic end (not the flow of the last step).
TEST_F(GraphResultsTest, PumpListOverTimeShowsTheFirstStepAndTheAutomaticEndFollowsIt) {
  RunRisingFeedOverTime("Rising Pump.qrl", true);
  GraphDataForm& f = SelectGraphData(GraphDataForm::kPumpSystem);
  ui::test::User& u = h.user();
  u.click(f.OPT_FlowTypePumpMass);
  u.select(f.CMB_XUnits0, "lbm/sec");
  ASSERT_EQ(f.LST_SinglePumps.listCount(), 1);
  const std::string listed = COMPDATA::FormatNumberForOutput(10.0, 10.0, 10.0, 6);
  EXPECT_EQ(f.LST_SinglePumps.list(0), "2\t" + GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(2))]->Name() +
                                           "\t(" + listed + " lbm/sec)");
  u.select(f.LST_SinglePumps, 0);
  ASSERT_TRUE(f.OPT_FlowRangeAutomatic.value());
  EXPECT_EQ(f.TXT_EndPumpSystemCurve.text(), COMPDATA::FormatNumberForOutput(12.0, 12.0, 12.0, 3));
  EXPECT_EQ(f.TXT_StartPumpSystemCurve.text(), "0");
}

// Cancel pressed while a point of a pump's system curve is being solved stops that point's
// solution there: the curve is not drawn, the window comes back, and the model is as it was.
TEST_F(GraphResultsTest, CancelWhileAPointIsSolvedStopsThePumpSystemCurve) {
  Tank(1, 14.7f);
  Pump(2);
  Tank(3, 34.7f);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 900.0);
  SaveOpenAndRun("Pumped.qrl");
  const double operating = PipeFlow(1);
  ASSERT_GT(operating, 1.0);

  GraphDataForm& f = SelectGraphData(GraphDataForm::kPumpSystem);
  ui::test::User& u = h.user();
  ASSERT_EQ(f.LST_SinglePumps.listCount(), 1);
  // The progress window names a point, then lets window events run once before its solution;
  // the next yield under the same text comes from within that solution.
  std::string label;
  int yieldsOnLabel = 0;
  bool pressed = false;
  h.onDoEvents = [&] {
    CancelForm* progress = nullptr;
    for (ui::Form* form : h.loadedForms())
      if (auto* c = dynamic_cast<CancelForm*>(form); c && c->visible()) progress = c;
    if (progress == nullptr || pressed) return;
    const std::string now = progress->LBL_Info.caption();
    if (now != label) {
      label = now;
      yieldsOnLabel = 0;
    }
    ++yieldsOnLabel;
    if (label.find("Point 2 of") != std::string::npos && yieldsOnLabel == 2 && progress->BTN_Cancel.enabled()) {
      pressed = true;
      u.click(progress->BTN_Cancel);
    }
  };
  u.click(f.BTN_Show);
  h.onDoEvents = nullptr;
  h.verifyAllConsumed();
  EXPECT_TRUE(pressed) << "no window events within a point's solution";
  EXPECT_TRUE(f.visible());
  EXPECT_TRUE(Graph().series.empty());
  EXPECT_NEAR(PipeFlow(1), operating, 1e-6 * operating);
}

// Pumps 2, 4 and 6, alike, lift water in parallel from a tank at 14.7 psia into one at 34.7:
// their composite curve is one pump's curve at a third of the flow, it crosses the system curve
// at the run's total flow, and the curves of one and two running pumps are drawn beside it.
TEST_F(GraphResultsTest, IdenticalParallelPumpsCrossTheirSystemCurveAtTheRunsTotalFlow) {
  Tank(1, 14.7f);
  Junction(10, 1);
  Junction(11, 1);
  Tank(3, 34.7f);
  for (std::int16_t p : {2, 4, 6}) Pump(p);
  Line(1, 1, 10, 0.5, 100.0);
  Line(2, 10, 2, 0.5, 10.0);
  Line(3, 10, 4, 0.5, 10.0);
  Line(4, 10, 6, 0.5, 10.0);
  Line(5, 2, 11, 0.5, 10.0);
  Line(6, 4, 11, 0.5, 10.0);
  Line(7, 6, 11, 0.5, 10.0);
  Line(8, 11, 3, 0.5, 900.0);
  SaveOpenAndRun("Parallel.qrl");
  const double total = PipeFlow(1);
  ASSERT_GT(total, 1.0);

  GraphDataForm& f = SelectGraphData(GraphDataForm::kPumpSystem);
  ui::test::User& u = h.user();
  EXPECT_TRUE(f.OPT_PumpSystemParallel.enabled());
  u.click(f.OPT_PumpSystemParallel);
  EXPECT_FALSE(f.LST_SinglePumps.visible());
  ASSERT_TRUE(f.LST_MultiplePumps.visible());
  ASSERT_EQ(f.LST_MultiplePumps.listCount(), 3);
  u.click(f.BTN_SelectAllPumpSystem);
  EXPECT_TRUE(f.SelectedPumpsHaveSameCurve());
  u.click(f.OPT_FlowTypePumpMass);
  f.CMB_XUnits0.setText("lbm/sec");
  u.click(f.OPT_PressureTypePumpPressure);
  f.CMB_YUnits0.setText("psid");
  u.click(f.OPT_FlowRangeUser);
  u.type(f.TXT_StartPumpSystemCurve, "0");
  u.type(f.TXT_EndPumpSystemCurve, std::to_string(1.5 * total));
  f.CMB_DataPointsPumpSystem.setText("60");
  u.click(f.LST_MultiplePumps);
  ASSERT_TRUE(f.CHK_ShowIndividualPumpCurves.enabled());
  u.click(f.CHK_ShowIndividualPumpCurves);
  ASSERT_TRUE(f.CHK_ShowCompositePumpCurves.enabled());
  u.click(f.CHK_ShowCompositePumpCurves);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();

  ASSERT_EQ(Graph().series.size(), 5u);
  const char* legends[] = {"Composite Pump Curve (All)", "System Curve", "Pump Curve (1 Operating)",
                           "Composite Pump Curve (2 Operating)", "Operating Point"};
  for (std::size_t s = 0; s < 5; ++s) EXPECT_EQ(Graph().series[s].legend, legends[s]);
  EXPECT_EQ(Graph().title, "Composite Pump Curve vs. System Curve - Pumps 2, 4, 6");
  for (const ui::GraphPoint& p : Graph().series[0].points) {
    const double perPump = p.x / 3.0;
    EXPECT_NEAR(p.y, std::max(0.0, 100.0 - 0.01 * perPump * perPump), 1e-3);
  }
  // One running pump carries the whole flow; two running pumps carry half of it each.
  const auto pumpHead = [](double m) { return std::max(0.0, 100.0 - 0.01 * m * m); };
  for (std::size_t k = 0; k < Graph().series[0].points.size(); ++k) {
    const ui::GraphPoint& one = Graph().series[2].points[k];
    const ui::GraphPoint& two = Graph().series[3].points[k];
    if (!one.notDrawn) {
      EXPECT_NEAR(one.y, pumpHead(one.x), 1e-3);
    }
    if (!two.notDrawn) {
      EXPECT_NEAR(two.x, 2.0 * one.x, 1e-9);
      EXPECT_NEAR(two.y, pumpHead(two.x / 2.0), 1e-3);
    }
  }
  ASSERT_TRUE(f.HasOperatingPoint);
  EXPECT_NEAR(f.OperatingFlow, total, 3e-3 * total);
  EXPECT_NEAR(f.OperatingHead, 100.0 - 0.01 * (total / 3.0) * (total / 3.0), 0.1);
  // The pumps and the results are those of before the graph.
  for (std::int16_t p : {2, 4, 6}) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(p))];
    EXPECT_EQ(jct.TypedSlot<CJctPump>(17)->PumpType(), 0);
    EXPECT_EQ(jct.SpecialCondition(), 0);
  }
  EXPECT_NEAR(PipeFlow(1), total, 1e-6 * total);
}

// A pump set loaded, then "Show Individual Pump Curves" ticked: the window no longer shows the
// set, and the next Show names the curves it adds.
TEST_F(GraphResultsTest, CurveOptionTickedAfterALoadedSetDetachesItAndNamesTheNewCurves) {
  RunTwoParallelPumps("Two Pumps.qrl");

  GraphDataForm& f = SelectGraphData(GraphDataForm::kPumpSystem);
  ui::test::User& u = h.user();
  u.click(f.OPT_PumpSystemParallel);
  u.click(f.BTN_SelectAllPumpSystem);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_GE(Graph().series.size(), 2u);
  main->Dispatch(1204);
  h.onModal<NameForm>([](NameForm& form, ui::test::User& nu) { nu.click(form.BTN_OK); });
  u.click(f.BTN_SaveSetAs);
  u.select(f.LST_GraphSets, f.LST_GraphSets.findItem("Set Number1"));
  u.click(f.BTN_LoadSet);
  h.verifyAllConsumed();
  ASSERT_GE(f.LST_GraphSets.listIndex(), 0);

  ASSERT_TRUE(f.CHK_ShowIndividualPumpCurves.enabled());
  u.click(f.CHK_ShowIndividualPumpCurves);
  EXPECT_EQ(f.LST_GraphSets.listIndex(), -1);
  EXPECT_EQ(GLOBAL::GraphSet.RecentSet, "None");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_GE(Graph().series.size(), 3u);
  EXPECT_EQ(Graph().series[0].legend, "Composite Pump Curve (All)");
  EXPECT_EQ(Graph().series[1].legend, "System Curve");
  EXPECT_EQ(Graph().series[2].legend, "Pump Curve (1 Operating)");
}

// A pump chosen after the last graph and saved as a new set: the set's graph is named after the
// pump it holds, when loaded and shown as when first saved.
TEST_F(GraphResultsTest, SetSavedAfterAnotherPumpWasChosenIsNamedAfterThatPump) {
  RunTwoParallelPumps("Pump Sets.qrl");

  GraphDataForm& f = SelectGraphData(GraphDataForm::kPumpSystem);
  ui::test::User& u = h.user();
  SelectItemOf(f.LST_SinglePumps, 2);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  EXPECT_EQ(Graph().title, "Pump Curve vs. System Curve for Pump 2");
  main->Dispatch(1204);
  SelectItemOf(f.LST_SinglePumps, 4);
  SaveAsFirstSetLoadAndShow(f);
  EXPECT_EQ(Graph().title, "Pump Curve vs. System Curve for Pump 4");
  ASSERT_EQ(Graph().series.size(), 3u);
  EXPECT_EQ(Graph().series[0].legend, "Pump Curve");
  EXPECT_EQ(Graph().series[1].legend, "System Curve");
  EXPECT_EQ(Graph().series[2].legend, "Operating Point");
}

// The same for a parameter chosen against pipe numbers after the last graph.
TEST_F(GraphResultsTest, SetSavedAfterAnotherParameterWasChosenIsNamedAfterThatParameter) {
  RunTwoPipeLine("Parameter Sets.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kSelectedSolutions);
  ui::test::User& u = h.user();
  u.click(f.OPT_FilterAll);
  u.click(f.BTN_SelectAllSelected);
  const auto choose = [&](int id) {
    for (int i = 0; i < f.LST_ParametersSelectedSolutions.listCount(); ++i)
      f.LST_ParametersSelectedSolutions.setSelected(i, false);
    SelectItemOf(f.LST_ParametersSelectedSolutions, id);
  };
  choose(4);  // mass flow rate
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  const std::string massTitle = Graph().title;
  ASSERT_EQ(Graph().series.size(), 1u);
  main->Dispatch(1204);
  choose(3);  // volumetric flow rate
  const std::string volumeName = f.LST_ParametersSelectedSolutions.list(f.LST_ParametersSelectedSolutions.listIndex());
  SaveAsFirstSetLoadAndShow(f);
  EXPECT_NE(Graph().title, massTitle);
  EXPECT_EQ(Graph().title.rfind(volumeName, 0), 0u) << Graph().title;
  ASSERT_EQ(Graph().series.size(), 1u);
  EXPECT_EQ(Graph().series[0].legend, volumeName);
}

// Pumps 4 (shutoff 100 psid) and 9 (shutoff 60) in series: the composite curve adds their heads
// and crosses the system curve at the run's flow; each pump's own curve follows.
TEST_F(GraphResultsTest, SeriesPumpsAddTheirHeadsAndCrossAtTheRunsFlow) {
  Tank(1, 14.7f);
  Pump(4, 100.0f);
  Pump(9, 60.0f);
  Tank(3, 74.7f);
  Line(1, 1, 4, 0.5, 100.0);
  Line(2, 4, 9, 0.5, 10.0);
  Line(3, 9, 3, 0.5, 900.0);
  SaveOpenAndRun("Series.qrl");
  const double flow = PipeFlow(1);
  ASSERT_GT(flow, 1.0);

  GraphDataForm& f = SelectGraphData(GraphDataForm::kPumpSystem);
  ui::test::User& u = h.user();
  u.click(f.OPT_PumpSystemSeries);
  EXPECT_FALSE(f.FRM_PumpFlowSplit.enabled());
  u.click(f.BTN_SelectAllPumpSystem);
  u.click(f.LST_MultiplePumps);
  EXPECT_FALSE(f.SelectedPumpsHaveSameCurve());
  u.click(f.OPT_FlowTypePumpMass);
  f.CMB_XUnits0.setText("lbm/sec");
  u.click(f.OPT_PressureTypePumpPressure);
  f.CMB_YUnits0.setText("psid");
  u.click(f.OPT_FlowRangeUser);
  u.type(f.TXT_StartPumpSystemCurve, "0");
  u.type(f.TXT_EndPumpSystemCurve, std::to_string(1.5 * flow));
  f.CMB_DataPointsPumpSystem.setText("60");
  ASSERT_TRUE(f.CHK_ShowIndividualPumpCurves.enabled());
  u.click(f.CHK_ShowIndividualPumpCurves);
  EXPECT_FALSE(f.CHK_ShowCompositePumpCurves.enabled());
  // With goal seek and control on, the curves are those of the initial values, and Show says so.
  main->vrkAccess = 1;
  h.expectMessage(ui::test::StartsWith("System Curve and Pump vs. System Curve generation after a VRK run will show "
                                       "the curves based on the initial user values"),
                  ui::MsgOK);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  main->vrkAccess = 0;

  ASSERT_EQ(Graph().series.size(), 5u);
  EXPECT_EQ(Graph().series[2].legend, "Pump Curve (J4)");
  EXPECT_EQ(Graph().series[3].legend, "Pump Curve (J9)");
  for (const ui::GraphPoint& p : Graph().series[0].points)
    EXPECT_NEAR(p.y, std::max(0.0, 100.0 - 0.01 * p.x * p.x) + std::max(0.0, 60.0 - 0.01 * p.x * p.x), 1e-3);
  for (const ui::GraphPoint& p : Graph().series[3].points) EXPECT_NEAR(p.y, std::max(0.0, 60.0 - 0.01 * p.x * p.x), 1e-3);
  ASSERT_TRUE(f.HasOperatingPoint);
  EXPECT_NEAR(f.OperatingFlow, flow, 3e-3 * flow);
  const CJctCommon& second = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(9))];
  EXPECT_EQ(second.SpecialCondition(), 0);
  EXPECT_NEAR(PipeFlow(1), flow, 1e-6 * flow);
}

// Unequal pumps in parallel by the enhanced method: above the smaller pump's shutoff head only
// the larger one delivers; below it both add their flows at the same head.
TEST_F(GraphResultsTest, EnhancedCompositeCurveAddsTheFlowsOfPumpsThatReachTheHead) {
  Tank(1, 14.7f);
  Junction(10, 1);
  Junction(11, 1);
  Tank(3, 34.7f);
  Pump(2, 100.0f);
  Pump(4, 60.0f);
  Line(1, 1, 10, 0.5, 100.0);
  Line(2, 10, 2, 0.5, 10.0);
  Line(3, 10, 4, 0.5, 10.0);
  Line(4, 2, 11, 0.5, 10.0);
  Line(5, 4, 11, 0.5, 10.0);
  Line(6, 11, 3, 0.5, 900.0);
  SaveOpenAndRun("Unequal.qrl");
  const double total = PipeFlow(1);

  // The composite data straight from the curves: shares by head level.
  GRAPHS::CompositeCurveData data;
  const std::vector<std::int16_t> pumps{WORKMOD::GetJctIndex(2), WORKMOD::GetJctIndex(4)};
  ASSERT_EQ(GRAPHS::ComputeEnhancedCompositeCurve(pumps, {1.0f, 1.0f}, {1.0, 1.0}, {1.0, 1.0}, 200, data), 0);
  ASSERT_EQ(data.Flow.size(), 201u);
  EXPECT_NEAR(data.Head.front(), 100.0, 1e-3);  // the larger shutoff head
  EXPECT_EQ(data.Flow.front(), 0.0);
  for (std::size_t l = 0; l < data.Flow.size(); ++l) {
    const double h = 100.0 * static_cast<double>(200 - l) / 200.0;
    SCOPED_TRACE(h);
    const double q1 = std::sqrt((100.0 - h) / 0.01), q2 = h < 60.0 ? std::sqrt((60.0 - h) / 0.01) : 0.0;
    EXPECT_NEAR(data.Head[l], h, 1e-6);
    EXPECT_NEAR(data.Flow[l], q1 + q2, 0.02 * (q1 + q2) + 0.05);
    if (h > 60.0 + 1e-6) {
      EXPECT_EQ(data.Shares[l][1], -1.0);
      EXPECT_EQ(data.Shares[l][0], 1.0);
    } else if (q1 + q2 > 1.0) {
      EXPECT_NEAR(data.Shares[l][0], q1 / (q1 + q2), 0.02);
    }
  }

  GraphDataForm& f = SelectGraphData(GraphDataForm::kPumpSystem);
  ui::test::User& u = h.user();
  u.click(f.OPT_PumpSystemParallel);
  EXPECT_TRUE(f.OPT_PumpFlowSplitEnhanced.value());
  u.click(f.BTN_SelectAllPumpSystem);
  u.click(f.LST_MultiplePumps);
  u.click(f.OPT_FlowTypePumpMass);
  f.CMB_XUnits0.setText("lbm/sec");
  u.click(f.OPT_PressureTypePumpPressure);
  f.CMB_YUnits0.setText("psid");
  u.click(f.OPT_FlowRangeUser);
  u.type(f.TXT_StartPumpSystemCurve, "0");
  u.type(f.TXT_EndPumpSystemCurve, std::to_string(1.5 * total));
  f.CMB_DataPointsPumpSystem.setText("60");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_GE(Graph().series.size(), 2u);
  EXPECT_EQ(Graph().series[0].legend, "Composite Pump Curve (All)");
  ASSERT_TRUE(f.HasOperatingPoint);
  EXPECT_NEAR(f.OperatingFlow, total, 2e-2 * total);
  EXPECT_NEAR(PipeFlow(1), total, 1e-6 * total);
}

// An assigned flow of water enters at junction 1 and leaves through a branch to two tanks.
TEST_F(GraphResultsTest, SystemCurveOfAnAssignedFlowMatchesSingleRunsAtItsFlows) {
  Flow(1, 300.0f);
  Junction(3, 1);
  Pressure(2, 14.7f);
  Pressure(4, 14.7f);
  Line(1, 1, 3, 0.5, 500.0);
  Line(2, 3, 2, 0.5, 500.0);
  Line(3, 3, 4, 0.5, 300.0);
  SaveOpenAndRun("Assigned Flow.qrl");

  GraphDataForm& f = SelectGraphData(GraphDataForm::kSystemCurve);
  ui::test::User& u = h.user();
  SelectItemOf(f.LST_JunctionsSystemCurve, 1);
  f.CMB_XUnits1.setText("gal/min");
  f.CMB_YUnits1.setText("feet");
  u.type(f.TXT_StartSystemCurve, "100");
  u.type(f.TXT_EndSystemCurve, "900");
  f.CMB_DataPointsSystem.setText("10");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series.size(), 1u);
  const std::vector<ui::GraphPoint> curve = Graph().series[0].points;
  ASSERT_EQ(curve.size(), 10u);
  EXPECT_EQ(Graph().title, "System Curve for Junction 1");
  // The junction's flow is back, and so are its results.
  const double before = PipeFlow(1);
  EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(1))]->TypedSlot<CJctFlowKnown>(3)->Flow(), 300.0f);

  for (std::size_t k : {std::size_t{0}, std::size_t{4}, std::size_t{9}}) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(curve[k].x, 100.0 + k * 800.0 / 9.0, 1e-3);
    GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(1))]->TypedSlot<CJctFlowKnown>(3)->SetFlow(
        static_cast<float>(curve[k].x));
    Run();
    const double head = JctValue(10, "feet", 1) - JctValue(51, "feet", 1);
    EXPECT_NEAR(curve[k].y, head, 1e-3 * std::abs(head));
  }
  EXPECT_GT(curve.back().y, curve.front().y);
  (void)before;
}

// The outlet of an assigned flow cannot change the flow through it: its system curve stops with
// the reason, the progress window out of the way, the window back with its choices and the
// model as it was.
TEST_F(GraphResultsTest, SystemCurveOfAFlowFixedJunctionSaysWhyWithTheProgressAway) {
  Flow(1, 300.0f);
  Pressure(2, 24.7f);
  Line(1, 1, 2, 0.5, 500.0);
  SaveOpenAndRun("Fixed Flow.qrl");

  GraphDataForm& f = SelectGraphData(GraphDataForm::kSystemCurve);
  ui::test::User& u = h.user();
  SelectItemOf(f.LST_JunctionsSystemCurve, 2);
  u.type(f.TXT_StartSystemCurve, "100");
  u.type(f.TXT_EndSystemCurve, "900");
  // Whether a progress window is on the screen when the reason is told.
  static Harness* harness = nullptr;
  static int progressShown = -1;
  harness = &h;
  progressShown = -1;
  COMMON::SetMessageBoxHandler([](const std::string& text, int buttons, const std::string& title, int help) {
    if (text.rfind("Pressure perturbation at Junction 2 did not change the flow rate.", 0) == 0) {
      progressShown = 0;
      for (const ui::Form* form : harness->loadedForms())
        if (dynamic_cast<const CancelForm*>(form) && form->visible()) progressShown = 1;
    }
    return ui::CommonMessageBoxHandler(text, buttons, title, help);
  });
  h.expectMessage(ui::test::StartsWith("Pressure perturbation at Junction 2 did not change the flow rate."), ui::MsgOK);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  EXPECT_EQ(progressShown, 0);
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.TXT_EndSystemCurve.text(), "900");
  const CJctCommon& outlet = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(2))];
  EXPECT_EQ(outlet.TypedSlot<CJctPressureKnown>(4)->Pressure, 24.7f);
}

// A tank at 24.7 psia feeds a branch that splits to two tanks at 14.7 psia: the system curve of
// the feeding tank is found by searching its pressure for the flows asked.
TEST_F(GraphResultsTest, SystemCurveOfATankSearchesItsPressureForTheFlowRange) {
  double flow = 0.0;
  GraphDataForm& f = TankSystemCurveAsked(flow);
  ui::test::User& u = h.user();
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series.size(), 1u);
  const auto& curve = Graph().series[0].points;
  ASSERT_EQ(curve.size(), 30u);
  // The solved flows reach the ends of the range within the search's tolerance, rising with the head.
  EXPECT_NEAR(curve.front().x, 0.5 * flow, 2e-3 * flow);
  EXPECT_NEAR(curve.back().x, 1.5 * flow, 2e-3 * flow);
  for (std::size_t k = 1; k < curve.size(); ++k) {
    EXPECT_GT(curve[k].x, curve[k - 1].x);
    EXPECT_GT(curve[k].y, curve[k - 1].y);
  }
  EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(1))]->TypedSlot<CJctReservoir>(2)->SurfacePressure,
            24.7f);
  EXPECT_NEAR(PipeFlow(1), flow, 1e-6 * flow);
}

// While a system curve is searched the progress window is up with the normal pointer, so its
// Cancel can be pressed; a cancel brings the window back with its choices and the tank as it was.
TEST_F(GraphResultsTest, SystemCurveRunShowsTheNormalPointerAndStopsOnCancel) {
  double flow = 0.0;
  GraphDataForm& f = TankSystemCurveAsked(flow);
  ui::test::User& u = h.user();
  int yields = 0, hourglassYields = 0;
  h.onDoEvents = [&] {
    CancelForm* progress = nullptr;
    for (ui::Form* form : h.loadedForms())
      if (auto* c = dynamic_cast<CancelForm*>(form); c && c->visible()) progress = c;
    if (progress == nullptr) return;
    ++yields;
    if (h.mousePointer() == ui::MousePointer::Hourglass) ++hourglassYields;
    if (yields == 3 && progress->BTN_Cancel.enabled()) u.click(progress->BTN_Cancel);
  };
  u.click(f.BTN_Show);
  h.onDoEvents = nullptr;
  h.verifyAllConsumed();
  EXPECT_GE(yields, 3);
  EXPECT_EQ(hourglassYields, 0);
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.TXT_EndSystemCurve.text(), std::to_string(1.5 * flow));
  EXPECT_TRUE(Graph().series.empty());
  EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(1))]->TypedSlot<CJctReservoir>(2)->SurfacePressure,
            24.7f);
  EXPECT_NEAR(PipeFlow(1), flow, 1e-6 * flow);
}

// A pressure of 60 psia at junction 1 drives water through three pipes to 14.7 psia: the
// gradeline along the path and the junctions' heads agree.
TEST_F(GraphResultsTest, GradelineAlongAFlowPathMatchesTheJunctionHeads) {
  Pressure(1, 60.0f);
  Junction(2, 1);
  Junction(3, 1);
  Pressure(4, 14.7f);
  Line(1, 1, 2, 0.5, 400.0);
  Line(2, 3, 2, 0.5, 300.0);  // defined against the flow
  Line(3, 3, 4, 0.5, 200.0);
  SaveOpenAndRun("Path.qrl");

  GraphDataForm& f = SelectGraphData(GraphDataForm::kGradeline);
  ui::test::User& u = h.user();
  // Chosen in any order; the path runs with the flow.
  for (int i = f.LST_PipesGradeline.listCount() - 1; i >= 0; --i) f.LST_PipesGradeline.setSelected(i, true);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series.size(), 3u);
  EXPECT_EQ(Graph().series[0].legend, "Elevation");
  EXPECT_EQ(Graph().series[1].legend, "Energy Gradeline");
  EXPECT_EQ(Graph().series[2].legend, "Hydraulic Gradeline");
  const auto& egl = Graph().series[1].points;
  ASSERT_EQ(egl.size(), 6u);  // two points per pipe
  // X runs along the flow: 0, 400, 400, 700, 700, 900 ft.
  const double xs[] = {0, 400, 400, 700, 700, 900};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(egl[i].x, xs[i], 1e-3);
  // At each junction of the path the gradeline is the junction's energy head.
  const std::int16_t jcts[] = {1, 2, 2, 3, 3, 4};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const double head = JctValue(i % 2 == 0 ? 10 : 9, "feet", jcts[i]);
    EXPECT_NEAR(egl[i].y, head, 1e-3 * std::abs(head));
  }
  EXPECT_GT(egl.front().y, egl.back().y);
}

// Groups of pipes as paths: group A runs the whole line, group B is its last pipe and group C
// two pipes that do not join. Aligned on their common last pipe, B's gradeline lies on A's.
TEST_F(GraphResultsTest, GroupPathsAlignedOnTheirCommonPipe) {
  Pressure(1, 60.0f);
  Junction(2, 1);
  Junction(3, 1);
  Pressure(4, 14.7f);
  Line(1, 1, 2, 0.5, 400.0);
  Line(2, 3, 2, 0.5, 300.0);  // defined against the flow
  Line(3, 3, 4, 0.5, 200.0);
  SaveOpenAndRun("Groups.qrl");
  CGroup& a = COMPDATA::GroupManager.AddGroup("A");
  for (std::int16_t p : {3, 1, 2}) a.AddPipe(p);
  COMPDATA::GroupManager.AddGroup("B").AddPipe(3);
  CGroup& c = COMPDATA::GroupManager.AddGroup("C");
  c.AddPipe(1);
  c.AddPipe(3);

  GraphDataForm& f = SelectGraphData(GraphDataForm::kGradeline);
  ui::test::User& u = h.user();
  // Workspace picks exactly the pipes selected on the workspace; Invert turns the choice over.
  GLOBAL::SelectedPipes = {0, WORKMOD::GetPipeIndex(1), WORKMOD::GetPipeIndex(3)};
  GLOBAL::NumSelectedPipes = 2;
  u.click(f.BTN_SelectListGradeline3);
  EXPECT_EQ(GraphDataForm::GetSelectedPipeNumbers(f.LST_PipesGradeline), (std::vector<std::int16_t>{1, 3}));
  u.click(f.BTN_SelectListGradeline2);
  EXPECT_EQ(GraphDataForm::GetSelectedPipeNumbers(f.LST_PipesGradeline), (std::vector<std::int16_t>{2}));
  GLOBAL::SelectedPipes = {0};
  GLOBAL::NumSelectedPipes = 0;
  // The steady lines over a run need a run over time.
  EXPECT_FALSE(f.CHK_DesignAlerts3.enabled());
  ASSERT_TRUE(f.OPT_GradelinePathGroups.enabled());
  EXPECT_EQ(f.LBL_PipesGradeline.caption(), "P&ipes");
  u.click(f.OPT_GradelinePathGroups);
  EXPECT_TRUE(f.GRD_PipesGradeline.visible());
  EXPECT_FALSE(f.LST_PipesGradeline.visible());
  EXPECT_EQ(f.LBL_PipesGradeline.caption(), "Groups With Continuous P&ipes");
  // Design limits go along one path: with groups the profile's cross-plot is cleared and off.
  u.selectTab(f.TAB_Specs, GraphDataForm::kProfile);
  u.click(f.CHK_DesignAlerts2);
  ASSERT_EQ(f.CHK_DesignAlerts2.value(), 1);
  u.click(f.OPT_ProfilePathGroups);
  EXPECT_EQ(f.CHK_DesignAlerts2.value(), 0);
  EXPECT_FALSE(f.CHK_DesignAlerts2.enabled());
  u.click(f.OPT_ProfilePathSingle);
  EXPECT_TRUE(f.CHK_DesignAlerts2.enabled());
  u.selectTab(f.TAB_Specs, GraphDataForm::kGradeline);
  // Show without a checked group says so.
  h.expectMessage("No groups were selected for plotting. Cannot produce graph.", ui::MsgOK);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ui::FlexGrid& grid = f.GRD_PipesGradeline;
  ASSERT_EQ(grid.rows(), 3);  // C does not form a path
  EXPECT_EQ(grid.textMatrix(1, 1), "A");
  EXPECT_EQ(grid.textMatrix(2, 1), "B");
  EXPECT_EQ(grid.colAlignment(1), ui::AlignLeftCenter);  // names at the left, as numbers would not be
  u.click(f.BTN_SelectListGradeline0);
  EXPECT_EQ(grid.cellChecked(2, 0), ui::CheckChecked);
  u.click(f.BTN_SelectListGradeline2);
  EXPECT_EQ(grid.cellChecked(1, 0), ui::CheckUnchecked);
  grid.toggleCheck(1, 0);
  grid.toggleCheck(2, 0);
  // A starts at pipe 1; its common pipe moves to its last pipe, 3.
  const std::string last = GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(3))]->NumberAndName(false, 1, true);
  u.editCell(grid, 1, 3, last);
  EXPECT_EQ(f.GradelineGroupPaths[1].PipeTagCommon(), 3);
  EXPECT_EQ(f.GradelineGroupPaths[1].PipeTagFirst(), 1);
  for (int i = 0; i < f.LST_ParametersGradeline.listCount(); ++i)
    f.LST_ParametersGradeline.setSelected(i, f.LST_ParametersGradeline.itemData(i) == 0);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();

  ASSERT_EQ(Graph().series.size(), 2u);
  EXPECT_EQ(Graph().series[0].legend, "Energy Gradeline - A");
  EXPECT_EQ(Graph().series[1].legend, "Energy Gradeline - B");
  const auto& whole = Graph().series[0].points;
  const auto& tail = Graph().series[1].points;
  ASSERT_EQ(whole.size(), 6u);
  ASSERT_EQ(tail.size(), 2u);
  // B, 200 ft long, ends where A (900 ft) ends; its values are A's along pipe 3.
  EXPECT_NEAR(tail[0].x, 700.0, 1e-3);
  EXPECT_NEAR(tail[1].x, 900.0, 1e-3);
  EXPECT_NEAR(tail[0].y, whole[4].y, 1e-6);
  EXPECT_NEAR(tail[1].y, whole[5].y, 1e-6);
  EXPECT_NEAR(whole[0].y, JctValue(10, "feet", 1), 1e-3 * std::abs(whole[0].y));

  // Opened again with the groups unchanged, the grid keeps the common pipe the user chose. One
  // click on a starting-pipe cell shows the path's two end pipes; the last one reverses the path.
  GraphDataForm& again = SelectGraphData(GraphDataForm::kGradeline);
  ui::FlexGrid& kept = again.GRD_PipesGradeline;
  EXPECT_EQ(kept.textMatrix(1, 3), last);
  EXPECT_EQ(again.GradelineGroupPaths[1].PipeTagCommon(), 3);
  // A's end-pipe cells show their drop-down button; B has one pipe: nothing to choose.
  EXPECT_FALSE(ui::ToText(kept.cell(ui::CellProp::Picture, 1, 2)).empty());
  EXPECT_FALSE(ui::ToText(kept.cell(ui::CellProp::Picture, 1, 3)).empty());
  EXPECT_TRUE(ui::ToText(kept.cell(ui::CellProp::Picture, 2, 2)).empty());
  u.clickCell(kept, 2, 2);
  EXPECT_FALSE(kept.editing());
  u.clickCell(kept, 1, 2);
  ASSERT_TRUE(kept.editing());
  ASSERT_EQ(kept.comboCount(), 2);
  EXPECT_EQ(kept.comboItem(1), last);
  u.pickCell(kept, 1, 2, last);
  EXPECT_FALSE(kept.editing());
  EXPECT_EQ(again.GradelineGroupPaths[1].PipeTagFirst(), 3);
  EXPECT_EQ(kept.textMatrix(1, 2), last);
}

// Select Graph Data opened again: a new X unit renews the X-axis title along with the values, and
// a group made since the window was first opened is offered in the groups grid.
TEST_F(GraphResultsTest, SelectGraphDataOpenedAgainFollowsNewUnitsAndGroups) {
  RunTwoPipeLine("Again.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kGradeline);
  ui::test::User& u = h.user();
  for (int i = 0; i < f.LST_PipesGradeline.listCount(); ++i) f.LST_PipesGradeline.setSelected(i, true);
  u.select(f.CMB_XUnits3, "feet");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  EXPECT_EQ(Graph().bottomTitle, "Flow Length (feet)");
  ASSERT_FALSE(Graph().series.empty());
  const double feetEnd = Graph().series[0].points.back().x;

  COMPDATA::GroupManager.AddGroup("Whole Line").AddPipe(1);
  COMPDATA::GroupManager.Group(COMPDATA::GroupManager.NumGroups())->AddPipe(2);
  GraphDataForm& again = SelectGraphData(GraphDataForm::kGradeline);
  ASSERT_EQ(again.GRD_PipesGradeline.rows(), 2);
  EXPECT_EQ(again.GRD_PipesGradeline.textMatrix(1, 1), "Whole Line");
  EXPECT_TRUE(again.OPT_GradelinePathGroups.enabled());
  u.select(again.CMB_XUnits3, "meters");
  u.click(again.BTN_Show);
  h.verifyAllConsumed();
  EXPECT_EQ(Graph().bottomTitle, "Flow Length (meters)");
  EXPECT_NEAR(Graph().series[0].points.back().x, feetEnd * 0.3048, 1e-3 * feetEnd);
}

// The mass flow of chosen pipes plotted against their numbers reads what the run left in them.
TEST_F(GraphResultsTest, SelectedSolutionsPlotAParameterAgainstTheChosenPipes) {
  Pressure(1, 60.0f);
  Junction(2, 1);
  Pressure(3, 14.7f);
  Pressure(4, 30.0f);
  Line(1, 1, 2, 0.5, 400.0);
  Line(50, 2, 4, 0.5, 300.0);  // drawn before pipe 5: listed and plotted after it
  Line(5, 2, 3, 0.5, 300.0);
  SaveOpenAndRun("Selected.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kSelectedSolutions);
  ui::test::User& u = h.user();
  ASSERT_EQ(f.LST_ComponentsSelectedSolutions.listCount(), 3);
  u.click(f.OPT_FilterAll);
  SelectItemOf(f.LST_ParametersSelectedSolutions, 4);  // mass flow rate
  f.CMB_YUnits4.setText("lbm/sec");
  // One pipe makes no graph against pipe numbers.
  u.click(f.BTN_SelectNoneSelected);
  f.LST_ComponentsSelectedSolutions.setSelected(0, true);
  h.expectMessage("At least two pipe must be selected. Cannot produce graph.", ui::MsgOK);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  EXPECT_TRUE(f.visible());
  u.click(f.BTN_SelectAllSelected);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series.size(), 1u);
  EXPECT_EQ(Graph().bottomTitle, "Pipe Number");
  const std::vector<ui::GraphPoint> points = Graph().series[0].points;
  ASSERT_EQ(points.size(), 3u);
  const std::int16_t numbers[] = {1, 5, 50};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(points[i].x, numbers[i]);
    EXPECT_NEAR(points[i].y, PipeFlow(numbers[i]), 1e-6 * std::abs(PipeFlow(1)));
  }
  EXPECT_NEAR(points[0].y, points[1].y + points[2].y, 1e-4 * points[0].y);

  // Drawn, the pipes stand evenly spaced in list order, each labelled with its number below the
  // plot, whatever the gaps between the numbers.
  const ui::Graph& control = main->GraphWindow()->GRA_Data;
  const ui::Rect plot = ui::GraphPlotArea(Graph(), {0, 0, control.width(), control.height()});
  std::vector<double> curveX;
  std::vector<std::pair<std::string, double>> axisLabels;
  for (const ui::DrawOp& op : control.picture().ops()) {
    if (op.kind == ui::DrawOp::Line && op.points.size() == 3)
      for (const ui::Point& p : op.points) curveX.push_back(p.x);
    if (op.kind == ui::DrawOp::Text && op.points[0].y > plot.top + plot.height && op.text != Graph().bottomTitle)
      axisLabels.emplace_back(op.text, op.points[0].x);
  }
  ASSERT_EQ(curveX.size(), 3u);
  EXPECT_NEAR(curveX[1] - curveX[0], curveX[2] - curveX[1], 1.0);
  EXPECT_GT(curveX[1], curveX[0]);
  ASSERT_EQ(axisLabels.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(axisLabels[i].first, std::to_string(numbers[i]));
    EXPECT_NEAR(axisLabels[i].second, curveX[i], 1.0) << axisLabels[i].first;
  }

  // Edit > Copy puts the graph's picture on the clipboard.
  ASSERT_EQ(main->PrimaryWindowActive, 4);
  main->Dispatch(1103);
  ASSERT_NE(h.clipboardPictureData(), nullptr);
  EXPECT_EQ(h.clipboardPictureData()->description, Graph().title);
  EXPECT_GT(h.clipboardPictureData()->drawing->size(), 0u);

  // File > Save Graph Data As writes one line per pipe; Import Graph Data brings it back as a
  // further curve; File > Save Graph As writes the picture.
  const std::string data = (folder / "flows.txt").string();
  h.onFileDialog(ui::SaveDialog).returns(data);
  main->Dispatch(1009);
  std::ifstream in(data);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].substr(0, 3), "5, ");
  h.onFileDialog(ui::OpenDialog).returns(data);
  main->Dispatch(1003);
  ASSERT_EQ(Graph().series.size(), 2u);
  EXPECT_EQ(Graph().series[1].legend, "Import Set 1");
  EXPECT_NEAR(Graph().series[1].points[2].y, points[2].y, 1e-4 * points[2].y);
  const std::string picture = (folder / "flows.svg").string();
  h.onFileDialog(ui::SaveDialog).returns(picture);
  main->Dispatch(1008);
  h.verifyAllConsumed();
  EXPECT_TRUE(fs::exists(picture));
}

// The pipes of the profile and gradeline tabs are listed by number, whatever order they were
// drawn in: the number, a tab and the name, none chosen at first.
TEST_F(GraphResultsTest, PathPipeListsAreInNumberOrder) {
  Pressure(1, 40.0f);
  Junction(2, 1);
  Pressure(3, 14.7f);
  Line(7, 2, 3, 0.5, 100.0);
  Line(3, 1, 2, 0.5, 100.0);
  SaveOpenAndRun("Drawn Backwards.qrl");
  ASSERT_EQ(GLOBAL::PipeList[1]->Number(), 7);
  for (std::int16_t kind : {GraphDataForm::kProfile, GraphDataForm::kGradeline}) {
    SCOPED_TRACE(kind);
    GraphDataForm& f = SelectGraphData(kind);
    const ui::ListBox& list = kind == GraphDataForm::kProfile ? f.LST_PipesProfile : f.LST_PipesGradeline;
    ASSERT_EQ(list.listCount(), 2);
    EXPECT_EQ(list.list(0), "3\t" + GLOBAL::PipeList[2]->Name());
    EXPECT_EQ(list.list(1), "7\t" + GLOBAL::PipeList[1]->Name());
    EXPECT_EQ(list.itemData(0), 2);
    EXPECT_EQ(list.selCount(), 0);
  }
}

TEST_F(GraphResultsTest, FlowPathCheckOrdersPipesOrSaysWhyNot) {
  Pressure(1, 40.0f);
  Junction(2, 1);
  Junction(3, 1);
  Pressure(4, 14.7f);
  Pressure(5, 14.7f);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 3, 2, 0.5, 100.0);
  Line(3, 3, 4, 0.5, 100.0);
  Line(4, 2, 5, 0.5, 100.0);
  SaveOpenAndRun("Paths.qrl");
  struct Case {
    std::vector<std::int16_t> pipes;
    std::vector<std::int16_t> orderedPipes, orderedJcts;
    std::string message;
  };
  const Case cases[] = {
      {{}, {}, {}, "No pipes in path."},
      {{3, 1, 2}, {1, 2, 3}, {1, 2, 3, 4}, ""},
      {{2}, {2}, {2, 3}, ""},  // flows against its sense: it starts at its downstream end
      {{4, 1}, {1, 4}, {1, 2, 5}, ""},
      {{1, 2, 4},
       {},
       {},
       "The selected pipes do not form a continuous path. Pipes 1, 2, 4 all have 2 as a connecting junction. To be "
       "continuous, at most 2 pipes should be connected to a junction."},
      {{1, 3},
       {},
       {},
       "The selected pipes do not form a continuous path. Pipes 1, 3 all are connected to junctions that end a path. To "
       "be continuous, only 2 pipes should be connected junctions that end paths."},
      {{2, 4},
       {},
       {},
       "The selected pipes form a continuous path, but the flow apparently is outward at both ends (Pipes 2 and 4). The "
       "proper flow direction cannot be resolved so the graph cannot be created."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pipes.size());
    std::vector<std::int16_t> pipes, jcts;
    EXPECT_EQ(GRAPHS::CheckContinuousPath(c.pipes, pipes, jcts), c.message);
    EXPECT_EQ(pipes, c.orderedPipes);
    EXPECT_EQ(jcts, c.orderedJcts);
  }
  cFlowPath path;
  std::vector<std::int16_t> pipes, jcts;
  ASSERT_EQ(GRAPHS::CheckContinuousPath({3, 2, 1}, pipes, jcts), "");
  GRAPHS::FillFlowPath(path, pipes, jcts);
  EXPECT_EQ(GRAPHS::SinglePathName(path), "Pipe 1 - 3");
  EXPECT_FLOAT_EQ(path.PathLengthFeet(), 300.0f);
  EXPECT_EQ(path.PipeTagCommon(), 1);
  path.ReverseObjects();
  EXPECT_EQ(path.PipeTag(1), 3);
  EXPECT_EQ(path.JctTag(1), 4);
  EXPECT_EQ(path.JctTag(4), 1);
  EXPECT_EQ(path.JctTag(5), 0);
  EXPECT_EQ(path.PipeTag(0), 0);
}

TEST_F(GraphResultsTest, GraphSetKeepsTheChoicesInTheModelFile) {
  RunTwoPipeLine("Sets.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kGradeline);
  f.LST_PipesGradeline.setSelected(0, true);
  f.LST_PipesGradeline.setSelected(1, true);
  f.LST_ParametersGradeline.setSelected(2, false);  // no elevation
  h.onModal<NameForm>([](NameForm& form, ui::test::User& u) {
    u.type(form.TXT_Name, "Line HGL");
    u.click(form.BTN_OK);
  });
  h.user().click(f.BTN_SaveSetAs);
  h.verifyAllConsumed();
  ASSERT_EQ(f.LST_GraphSets.listCount(), 1);
  h.user().click(f.BTN_Show);
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));

  // Opened again, the set brings back the tab, the pipes and the parameters.
  main->Dispatch(1001);
  ASSERT_EQ(GLOBAL::GraphSet.NumGraphSets(), 0);
  h.onFileDialog(ui::OpenDialog).returns((folder / "Sets.qrl").string());
  // The test's objects are not all complete: their stored results are not shown.
  h.expectMessage("Error - model is not all defined. Please re-run the scenario to create output data.", ui::MsgOK);
  main->Dispatch(1002);
  ASSERT_EQ(GLOBAL::GraphSet.NumGraphSets(), 1);
  EXPECT_EQ(GLOBAL::GraphSet.GraphSetName(1), "Line HGL");
  for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
  Run();
  GraphDataForm& again = SelectGraphData(GraphDataForm::kProfile);
  ASSERT_EQ(again.LST_GraphSets.listCount(), 1);
  h.user().select(again.LST_GraphSets, 0);
  h.user().click(again.BTN_LoadSet);
  EXPECT_EQ(again.GraphKind, GraphDataForm::kGradeline);
  EXPECT_TRUE(again.LST_PipesGradeline.selected(0));
  EXPECT_TRUE(again.LST_PipesGradeline.selected(1));
  EXPECT_TRUE(again.LST_ParametersGradeline.selected(0));
  EXPECT_FALSE(again.LST_ParametersGradeline.selected(2));

  // Change Set Name offers the set's name; the new one goes into the list and the model.
  h.onModal<NameForm>([](NameForm& form, ui::test::User& u) {
    EXPECT_EQ(form.caption(), "Graph Set Name");
    EXPECT_EQ(form.TXT_Name.text(), "Line HGL");
    u.type(form.TXT_Name, "Line Grades");
    u.click(form.BTN_OK);
  });
  h.user().click(again.BTN_ChangeSetName);
  h.verifyAllConsumed();
  EXPECT_EQ(again.LST_GraphSets.list(0), "Line Grades");
  EXPECT_EQ(GLOBAL::GraphSet.GraphSetName(1), "Line Grades");
  EXPECT_FALSE(GLOBAL::DataSaved);

  // Save Set overwrites the chosen set with the window's choices after asking. (The window,
  // active again, lists its sets anew.)
  again.setFocus();
  again.LST_ParametersGradeline.setSelected(2, true);
  h.user().select(again.LST_GraphSets, 0);
  h.expectMessage("The new data will overwrite the previous Line Grades graph set data. Are you sure you want to save "
                  "the graph as the set Line Grades?",
                  ui::MsgOK);
  h.user().click(again.BTN_SaveSet);
  h.verifyAllConsumed();
  again.LST_ParametersGradeline.setSelected(2, false);
  h.user().select(again.LST_GraphSets, 0);
  h.user().click(again.BTN_LoadSet);
  EXPECT_TRUE(again.LST_ParametersGradeline.selected(2));
  ASSERT_EQ(GLOBAL::GraphSet.NumGraphSets(), 1);

  // Save Set As proposes a free name and refuses one already used.
  h.onModal<NameForm>([](NameForm& form, ui::test::User& u) {
    EXPECT_EQ(form.TXT_Name.text(), "Set Number1");
    u.type(form.TXT_Name, "Line Grades");
    u.click(form.BTN_OK);
  });
  h.expectMessage("That name has already been used. Please choose another.", ui::MsgOK);
  h.onModal<NameForm>([](NameForm& form, ui::test::User& u) {
    EXPECT_EQ(form.TXT_Name.text(), "Line Grades");
    u.click(form.BTN_Cancel);
  });
  h.user().click(again.BTN_SaveSetAs);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::GraphSet.NumGraphSets(), 1);
}

// A profile set of groups comes back with its groups; any change after the load leaves no set
// chosen; a set of a graph kind the results do not offer is refused; Delete Set removes the set
// without asking and Cancel brings it back.
TEST_F(GraphResultsTest, LoadedGroupSetComesBackAndALaterChangeDetachesIt) {
  Pressure(1, 60.0f);
  Junction(2, 1);
  Pressure(3, 14.7f);
  Line(1, 1, 2, 0.5, 400.0);
  Line(2, 2, 3, 0.5, 300.0);
  SaveOpenAndRun("GroupSet.qrl");
  CGroup& a = COMPDATA::GroupManager.AddGroup("A");
  a.AddPipe(1);
  a.AddPipe(2);
  COMPDATA::GroupManager.AddGroup("B").AddPipe(2);
  GraphDataForm& f = SelectGraphData(GraphDataForm::kProfile);
  ui::test::User& u = h.user();
  ui::FlexGrid& grid = f.GRD_PipesProfile;
  u.click(f.OPT_ProfilePathGroups);
  ASSERT_EQ(grid.rows(), 3);
  u.select(f.LST_ParametersProfile, 0);
  // Without a checked group there is no graph to keep: nothing is stored.
  h.onModal<NameForm>([](NameForm& form, ui::test::User& nu) { nu.click(form.BTN_OK); });
  h.expectMessage("No groups were selected for plotting. Cannot create graph set.", ui::MsgOK);
  u.click(f.BTN_SaveSetAs);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::GraphSet.NumGraphSets(), 0);
  EXPECT_EQ(f.LST_GraphSets.listCount(), 0);
  grid.toggleCheck(2, 0);  // B only
  h.onModal<NameForm>([](NameForm& form, ui::test::User& nu) {
    nu.type(form.TXT_Name, "Groups");
    nu.click(form.BTN_OK);
  });
  u.click(f.BTN_SaveSetAs);
  h.verifyAllConsumed();
  ASSERT_EQ(f.LST_GraphSets.listCount(), 1);
  EXPECT_EQ(f.LST_GraphSets.listIndex(), -1);  // the new set is listed, not chosen

  grid.toggleCheck(1, 0);
  grid.toggleCheck(2, 0);
  u.click(f.OPT_ProfilePathSingle);
  u.selectTab(f.TAB_Specs, GraphDataForm::kGradeline);
  u.select(f.LST_GraphSets, 0);
  u.click(f.BTN_LoadSet);
  h.verifyAllConsumed();
  EXPECT_EQ(f.GraphKind, GraphDataForm::kProfile);
  EXPECT_TRUE(f.OPT_ProfilePathGroups.value());
  EXPECT_TRUE(grid.visible());
  EXPECT_EQ(grid.cellChecked(1, 0), ui::CheckUnchecked);
  EXPECT_EQ(grid.cellChecked(2, 0), ui::CheckChecked);
  EXPECT_EQ(f.LST_GraphSets.listIndex(), 0);
  EXPECT_TRUE(f.BTN_LoadSet.enabled());
  EXPECT_EQ(GLOBAL::GraphSet.RecentSet, "Groups");

  // The user's next change: the window no longer shows the set.
  u.click(f.OPT_ProfilePathSingle);
  EXPECT_EQ(f.LST_GraphSets.listIndex(), -1);
  EXPECT_FALSE(f.BTN_LoadSet.enabled());
  EXPECT_FALSE(f.BTN_SaveSet.enabled());
  EXPECT_EQ(GLOBAL::GraphSet.RecentSet, "None");

  // A pump set (from a model with pumps) is not loaded in a model without them.
  CGraphSet pumps;
  pumps.GraphType = GraphDataForm::kPumpSystem;
  u.click(f.OPT_ProfilePathGroups);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_FALSE(f.visible());
  const std::string defaultTitle = Graph().title;

  // A title the user gave the graph goes into the set with Save Set and comes back with Load Set
  // for the next Show, though another graph was shown in between.
  Graph().title = "Branch B";
  main->Dispatch(1204);
  u.select(f.LST_GraphSets, f.LST_GraphSets.findItem("Groups"));
  h.expectMessage("The new data will overwrite the previous Groups graph set data. Are you sure you want to save the graph "
                  "as the set Groups?",
                  ui::MsgOK);
  u.click(f.BTN_SaveSet);
  h.verifyAllConsumed();
  u.click(f.OPT_ProfilePathSingle);
  u.click(f.OPT_ProfilePathGroups);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  EXPECT_EQ(Graph().title, defaultTitle);
  main->Dispatch(1204);
  u.select(f.LST_GraphSets, f.LST_GraphSets.findItem("Groups"));
  u.click(f.BTN_LoadSet);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  EXPECT_EQ(Graph().title, "Branch B");
  GLOBAL::GraphSet.AddSet("Pumps", pumps, Graph());
  main->Dispatch(1204);
  ASSERT_TRUE(f.visible());
  ASSERT_FALSE(f.TAB_Specs.tabVisible(GraphDataForm::kPumpSystem));
  const int at = f.LST_GraphSets.findItem("Pumps");
  ASSERT_GE(at, 0);
  u.select(f.LST_GraphSets, at);
  const std::int16_t shown = f.GraphKind;
  h.expectMessage("The graph type for the Pumps set is not available in this scenario. The graph cannot be created.",
                  ui::MsgOK);
  u.click(f.BTN_LoadSet);
  h.verifyAllConsumed();
  EXPECT_EQ(f.GraphKind, shown);

  // Delete Set asks nothing; Cancel gives the set back.
  u.select(f.LST_GraphSets, f.LST_GraphSets.findItem("Groups"));
  u.click(f.BTN_DeleteSet);
  h.verifyAllConsumed();
  EXPECT_EQ(f.LST_GraphSets.findItem("Groups"), -1);
  EXPECT_EQ(f.LST_GraphSets.listIndex(), -1);
  EXPECT_EQ(GLOBAL::GraphSet.GetSetIndex("Groups"), 0);
  u.click(f.BTN_Cancel);
  EXPECT_GT(GLOBAL::GraphSet.GetSetIndex("Groups"), 0);
}

// Options > Auxiliary Graph Formatting on a graph of three curves: rows 1 to 3 are the curves,
// rows 4 to 10 the preferences' further entries. OK gives the curves their new look and keeps
// the further entries, not those of the curves on the graph.
TEST_F(GraphResultsTest, GraphFormattingChangesTheCurvesAndTheFurtherEntries) {
  // The menu entry tells what it opens while the pointer rests on it.
  ASSERT_NE(main->ABR_Main.tool(1715), nullptr);
  EXPECT_EQ(main->ABR_Main.tool(1715)->description, "Opens Auxiliary Graph Formatting Window");
  GraphForm& graph = *main->GraphWindow();
  for (int i = 0; i < 3; ++i)
    graph.GRA_Data.model.series.push_back(ui::GraphSeries{{{0, 1.0 * i}, {1, 2.0 * i}}, "Curve " + std::to_string(i + 1), i + 1, 1});
  graph.ShowGraph();
  const GraphFormatData before = GRAPHICS::GraphFormat;
  GRAPHICS::GraphFormat.LineThickness[7] = 9;  // shown, and kept, as 5
  h.onModal<GraphFormattingForm>([&](GraphFormattingForm& f, ui::test::User& u) {
    ASSERT_EQ(f.GRD_LineData.rows(), 11);
    EXPECT_EQ(f.GRD_LineData.textMatrix(2, 1), "Curve 2");
    EXPECT_EQ(f.GRD_LineData.textMatrix(4, 1), "No title");
    EXPECT_EQ(f.RowThickness(7), 5);
    u.clickCell(f.GRD_LineData, 2, 1);
    u.click(f.OPT_LineThickness2);
    u.clickCell(f.GRD_Colors, 20, 0);
    u.clickCell(f.GRD_LineData, 5, 1);
    u.click(f.OPT_LineThickness3);
    u.clickCell(f.GRD_Colors, 33, 0);
    // The grid shows the chosen thickness as a line of that width, not as a number.
    EXPECT_EQ(f.GRD_LineData.textMatrix(5, 2), "");
    const ui::PictureInfo* shown =
        ui::PictureRegistry::instance().find(ui::ToText(f.GRD_LineData.cell(ui::CellProp::Picture, 5, 2)));
    ASSERT_TRUE(shown && shown->drawing);
    ASSERT_EQ(shown->drawing->count(ui::DrawOp::Line), 1u);
    EXPECT_EQ((*shown->drawing)[0].width, 4);
    u.clickCell(f.GRD_BackgroundColor, 7, 0);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1715);
  h.verifyAllConsumed();
  const ui::GraphModel& g = graph.GRA_Data.model;
  EXPECT_EQ(g.series[1].thickness, 3);
  EXPECT_EQ(g.series[1].colorIndex, 20);
  EXPECT_EQ(g.series[0].colorIndex, 1);
  EXPECT_EQ(g.background, ui::GraphPaletteColor(7, GRAPHICS::GraphFormat.Palette));
  EXPECT_EQ(GRAPHICS::GraphFormat.LineThickness[2], before.LineThickness[2]);
  EXPECT_EQ(GRAPHICS::GraphFormat.LineColor[2], before.LineColor[2]);
  EXPECT_EQ(GRAPHICS::GraphFormat.LineThickness[5], 4);
  EXPECT_EQ(GRAPHICS::GraphFormat.LineColor[5], 33);
  EXPECT_EQ(GRAPHICS::GraphFormat.LineThickness[7], 5);

  // The application defaults followed by Cancel change nothing.
  const GraphFormatData kept = GRAPHICS::GraphFormat;
  h.onModal<GraphFormattingForm>([&](GraphFormattingForm& f, ui::test::User& u) {
    u.click(f.BTN_AppDefaults);
    EXPECT_EQ(f.RowColor(2), 12);
    EXPECT_EQ(f.RowThickness(2), 1);
    EXPECT_EQ(f.BackgroundIndex(), 15);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1715);
  h.verifyAllConsumed();
  EXPECT_EQ(g.series[1].colorIndex, 20);
  EXPECT_EQ(GRAPHICS::GraphFormat.LineColor[5], kept.LineColor[5]);
  GRAPHICS::GraphFormat = before;
}

TEST(GraphYRange, ValuesGetOneRoundedRangeWithItsTicks) {
  struct Case {
    double min, max, yMin, yMax;
    int ticks;
  } cases[] = {{0.3, 7.2, 0, 8, 4}, {50, 95, 50, 100, 5}, {-4, -3, -5, -3, 4}, {-40, 250, -300, 300, 3},
               {-12, -3, -15, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + " to " + std::to_string(c.max));
    double yMax = 0, yMin = 0;
    int ticks = 0;
    ASSERT_TRUE(GRAPHS::MaxMinScale(c.min, c.max, yMax, yMin, ticks));
    EXPECT_NEAR(yMin, c.yMin, 1e-9);
    EXPECT_NEAR(yMax, c.yMax, 1e-9);
    EXPECT_EQ(ticks, c.ticks);
  }
  // A graph of equal values scales itself; one of drawn points gets their range.
  ui::GraphModel g;
  g.yAutomatic = false;
  g.series.push_back({{{0, 2.0}, {1, 2.0}}, "", 1, 1});
  GRAPHS::SetupMaxMinScale(g);
  EXPECT_TRUE(g.yAutomatic);
  g.series.push_back({{{0, 50.0}, {1, 95.0}, {2, 1000.0, true}}, "", 2, 1});
  g.series.erase(g.series.begin());
  GRAPHS::SetupMaxMinScale(g);
  EXPECT_FALSE(g.yAutomatic);
  EXPECT_EQ(g.yMin, 50.0);
  EXPECT_EQ(g.yMax, 100.0);
  EXPECT_EQ(g.yTicks, 5);
  // A pipe's largest pressure of the run only widens the range upwards, its smallest only
  // downwards: a largest value below the points leaves the minimum where the points put it.
  GRAPHS::SetupMaxMinScale(g, {}, {97.0, 10.0}, {500.0});
  EXPECT_EQ(g.yMin, 50.0);
  EXPECT_EQ(g.yMax, 100.0);
  GRAPHS::SetupMaxMinScale(g, {}, {}, {5.0});
  EXPECT_EQ(g.yMin, 0.0);
}

TEST(GraphPalette, SettingsGiveTheirColours) {
  struct Case {
    int palette, index, r, g, b;
  } cases[] = {{6, 36, 255, 128, 0}, {6, 84, 128, 64, 0}, {0, 12, 255, 0, 0}, {1, 3, 63, 128, 128}, {2, 20, 0, 0, 0},
               {3, 32 + 48, 128, 128, 128}, {4, 32, 255, 0, 0}, {5, 32 + 15, 255, 0, 0}, {9, 32 + 95, 0, 0, 252},
               {13, 40, 0, 0, 0}, {5, 16, 63, 63, 63}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.palette) + "/" + std::to_string(c.index));
    EXPECT_EQ(ui::GraphPaletteColor(c.index, c.palette), ui::Rgb(c.r, c.g, c.b));
  }
}

TEST(GraphDataFiles, WrittenOneLinePerSampleAndImportedAsFurtherCurves) {
  ui::GraphModel g;
  g.series.push_back({{{1, 10}, {2, 20}, {3, 30}}, "A", 1, 1});
  g.series.push_back({{{1, 5}, {2, 6}, {3, 7}}, "B", 2, 1});
  EXPECT_EQ(GRAPHS::GraphDataFileText(g), "1, 10, 1, 5\r\n2, 20, 2, 6\r\n3, 30, 3, 7\r\n");

  struct Case {
    const char* text;
    bool ok;
    std::size_t curves, samples;
  };
  const Case cases[] = {
      {"0, 1\r\n1, 2\r\n2, 3\r\n3, 4\r\n4, 5\r\n", true, 3, 5},  // longer: old curves repeat their last
      {"0, 1, 0, 2\r\n1, 3, 1, 4\r\n", true, 4, 3},
      {"0, x\r\n", false, 2, 3},                                  // not a number
      {"", false, 2, 3},
      {"0, 1, 2, 3\r\n4\r\n", false, 2, 3},                       // pairs missing at the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui::GraphModel m = g;
    EXPECT_EQ(GRAPHS::ImportGraphDataText(m, c.text), c.ok);
    ASSERT_EQ(m.series.size(), c.curves);
    EXPECT_EQ(m.series[0].points.size(), c.samples);
    if (c.ok) {
      EXPECT_EQ(m.series[2].legend, "Import Set 1");
    }
  }
  ui::GraphModel longer = g;
  ASSERT_TRUE(GRAPHS::ImportGraphDataText(longer, "0, 1\r\n1, 2\r\n2, 3\r\n3, 4\r\n4, 5\r\n"));
  EXPECT_EQ(longer.series[0].points[4].y, 30.0);
  EXPECT_EQ(longer.series[2].points[4].y, 5.0);
}

}  // namespace

// An extended-time run of a feed that rises from 10 to 20 lbm/s: the profile over the run shows
// the largest and the smallest flow along the path, the design limit of pipe 2 drawn over its own
// pipe only; the animated profile shows the first step on a Y axis that holds the whole run.
TEST_F(GraphResultsTest, ProfileOverTimeShowsTheLargestAndSmallestOfTheRun) {
  RunRisingFeedOverTime("Rising Feed.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kProfile);
  ui::test::User& u = h.user();
  EXPECT_TRUE(f.TAB_Specs.tabVisible(GraphDataForm::kTime));
  EXPECT_TRUE(f.FRM_ParameterProfile.enabled());
  EXPECT_EQ(f.PlotKind(false), GRAPHS::kPlotMaxAndMin);
  for (int i = 0; i < f.LST_PipesProfile.listCount(); ++i) f.LST_PipesProfile.setSelected(i, true);
  u.select(f.LST_ParametersProfile, f.LST_ParametersProfile.findItem("Mass Flow Rate"));
  f.CMB_YUnits2.setText("lbm/sec");
  u.click(f.CHK_DesignAlerts2);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_FALSE(f.visible());
  ASSERT_EQ(Graph().series.size(), 3u);
  EXPECT_EQ(Graph().series[0].legend, "Max Allowed Mass Flow Rate");
  EXPECT_EQ(Graph().series[1].legend, "Maximum Mass Flow Rate");
  EXPECT_EQ(Graph().series[2].legend, "Minimum Mass Flow Rate");
  EXPECT_EQ(f.SkipData, 1);
  // Two points per pipe along 300 ft; the limit line only over pipe 2.
  const auto& limit = Graph().series[0].points;
  ASSERT_EQ(limit.size(), 4u);
  EXPECT_TRUE(limit[0].notDrawn);
  EXPECT_TRUE(limit[1].notDrawn);
  for (std::size_t i : {2u, 3u}) {
    EXPECT_FALSE(limit[i].notDrawn);
    EXPECT_NEAR(limit[i].y, 15.0, 1e-4);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(Graph().series[1].points[i].y, 20.0, 1e-3);
    EXPECT_NEAR(Graph().series[2].points[i].y, 10.0, 1e-3);
    EXPECT_DOUBLE_EQ(Graph().series[1].points[i].x, limit[i].x);
  }
  EXPECT_NEAR(Graph().series[1].points[3].x, 300.0, 1e-3);

  // Animate: the first stored step, with the Y axis fixed to every value of the run.
  main->Dispatch(1204);
  u.click(f.OPT_ParameterProfile4);
  EXPECT_TRUE(f.CHK_AnimateTime2.enabled());
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series.size(), 2u);
  EXPECT_EQ(Graph().series[0].legend, "Max Allowed Mass Flow Rate");
  for (const ui::GraphPoint& p : Graph().series[1].points) EXPECT_NEAR(p.y, 10.0, 1e-3);
  EXPECT_FALSE(Graph().yAutomatic);
  EXPECT_LE(Graph().yMin, 10.0);
  EXPECT_GE(Graph().yMax, 20.0);

  // The animation: the panel stands at the run's start, paused; a step forward shows 10 s, when
  // the feed carries 20 lbm/s, with the time in the title when asked.
  main->Dispatch(1204);
  u.click(f.CHK_AnimateTime2);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  GraphForm& g = *main->GraphWindow();
  ASSERT_TRUE(g.FRM_Animation.visible());
  EXPECT_EQ(g.AnimationMode(), GraphForm::kAnimPause);
  EXPECT_EQ(Graph().title, "Mass Flow Rate vs. Flow Length (Time = 0 seconds)");
  EXPECT_EQ(g.LBL_Time.caption(), "0 seconds");
  const auto flowsAre = [&](double expected) {
    for (const ui::GraphPoint& p : Graph().series[1].points) EXPECT_NEAR(p.y, expected, 1e-3);
  };
  u.click(g.BTN_StepForward);
  EXPECT_EQ(g.SLD_AnimateTime.value(), 1);
  EXPECT_EQ(Graph().title, "Mass Flow Rate vs. Flow Length (Time = 10 seconds)");
  flowsAre(20.0);
  u.click(g.BTN_StepBack);
  flowsAre(10.0);
  EXPECT_EQ(Graph().series[0].legend, "Max Allowed Mass Flow Rate");  // the limit line stays
  // Played at the slowest speed, a step every 3 s of the clock; past the end it stops at the start.
  g.SLD_AnimateSpeed.setValue(0);
  u.click(g.BTN_Play);
  EXPECT_EQ(g.AnimationMode(), GraphForm::kAnimPlay);
  h.advance(std::chrono::milliseconds(3100));
  EXPECT_EQ(g.CurrentStep, 1);
  flowsAre(20.0);
  // Any command of the main window pauses it first.
  main->Dispatch(1804);
  EXPECT_EQ(g.AnimationMode(), GraphForm::kAnimPause);
  h.advance(std::chrono::milliseconds(3100));
  EXPECT_EQ(g.CurrentStep, 1);
  u.click(g.BTN_Play);
  h.advance(std::chrono::milliseconds(6000));
  EXPECT_EQ(g.CurrentStep, 3);
  EXPECT_EQ(Graph().title, "Mass Flow Rate vs. Flow Length (Time = 30 seconds)");
  h.advance(std::chrono::milliseconds(3000));
  EXPECT_TRUE(g.EndReached);
  EXPECT_EQ(g.AnimationMode(), GraphForm::kAnimPause);
  EXPECT_EQ(g.CurrentStep, 0);
  flowsAre(10.0);
  // Results cleared: the animation ends with them.
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  EXPECT_FALSE(g.FRM_Animation.visible());
  EXPECT_EQ(g.AnimationMode(), GraphForm::kAnimNone);
  // The choice of graph data went with the results: after the next run it is made again.
  EXPECT_FALSE(f.loaded());
  Run();
  GraphDataForm& again = SelectGraphData(GraphDataForm::kProfile);
  ASSERT_EQ(&again, &f);
  for (int i = 0; i < f.LST_PipesProfile.listCount(); ++i) f.LST_PipesProfile.setSelected(i, true);
  u.select(f.LST_ParametersProfile, f.LST_ParametersProfile.findItem("Mass Flow Rate"));
  f.CMB_YUnits2.setText("lbm/sec");
  u.click(f.OPT_ParameterProfile4);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_TRUE(g.FRM_Animation.visible());
  // A graph that is not animated takes the panel away.
  main->Dispatch(1204);
  u.click(f.OPT_ParameterProfile1);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  EXPECT_FALSE(g.FRM_Animation.visible());
  EXPECT_EQ(g.AnimationMode(), GraphForm::kAnimNone);
}

// The gradelines over the run, largest only, with the steady lines of the run's first step
// drawn over them: the steady lines lead, then the elevation, then the run's lines.
TEST_F(GraphResultsTest, GradelineOverTimeCrossPlotsTheSteadyLines) {
  RunRisingFeedOverTime("Rising Gradeline.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kGradeline);
  ui::test::User& u = h.user();
  for (int i = 0; i < f.LST_PipesGradeline.listCount(); ++i) f.LST_PipesGradeline.setSelected(i, true);
  u.click(f.OPT_ParameterGradeline1);
  u.click(f.CHK_DesignAlerts3);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  const std::vector<std::string> legends = {"Steady-State Energy Gradeline", "Steady-State Hydraulic Gradeline", "Elevation",
                                            "Maximum Energy Gradeline", "Maximum Hydraulic Gradeline"};
  ASSERT_EQ(Graph().series.size(), legends.size());
  for (std::size_t i = 0; i < legends.size(); ++i) EXPECT_EQ(Graph().series[i].legend, legends[i]);
  // The feed's head is highest when it carries most; at the outlet every line meets 14.7 psia.
  const auto& steady = Graph().series[1].points;
  const auto& highest = Graph().series[4].points;
  ASSERT_EQ(steady.size(), highest.size());
  EXPECT_GT(highest.front().y, steady.front().y + 0.2);
  EXPECT_NEAR(highest.back().y, steady.back().y, 1e-2 * std::abs(steady.back().y));
}

// The Transient tab: the mass flow of pipe 1 against time, one point per stored step, in the
// time unit chosen; a time frame keeps the steps inside it.
TEST_F(GraphResultsTest, TimeGraphPlotsAParameterOfThePipeAgainstTime) {
  RunRisingFeedOverTime("Rising Time.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kTime);
  ui::test::User& u = h.user();
  ASSERT_GE(f.LST_TransientTypes.listCount(), 2);
  EXPECT_EQ(f.LST_TransientTypes.list(0), "Pipes");
  EXPECT_EQ(f.LBL_ObjectType.caption(), "Pipes:");
  EXPECT_EQ(f.OPT_TransientObjects1.toolTip, "Only Show Currently Selected Pipes");
  EXPECT_EQ(f.OPT_TransientParameters0.toolTip, "Parameters Selected in Output Control");
  EXPECT_EQ(f.OPT_TransientParameters1.toolTip, "All Output Control Parameters ");
  ASSERT_EQ(f.LST_TransientObjects.listCount(), 2);
  f.LST_TransientObjects.setSelected(0, true);
  u.click(f.OPT_TransientParameters1);  // every stored parameter, not only those of the output control
  const int flow = f.LST_TransientParameters.findItem("Mass Flow Rate");
  ASSERT_GE(flow, 0) << f.LST_TransientParameters.listCount() << " parameters, first "
                     << (f.LST_TransientParameters.listCount() > 0 ? f.LST_TransientParameters.list(0) : "");
  u.select(f.LST_TransientParameters, flow);
  f.CMB_YUnits5.setText("lbm/sec");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_FALSE(f.visible());
  ASSERT_EQ(Graph().series.size(), 1u);
  EXPECT_EQ(Graph().series[0].legend, "Pipe 1");
  EXPECT_EQ(Graph().title, "Mass Flow Rate vs. Time");
  EXPECT_EQ(Graph().bottomTitle, "Time (seconds)");
  const double expected[][2] = {{0, 10}, {10, 20}, {20, 20}, {30, 20}};
  ASSERT_EQ(Graph().series[0].points.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(Graph().series[0].points[i].x, expected[i][0], 1e-4);
    EXPECT_NEAR(Graph().series[0].points[i].y, expected[i][1], 1e-3);
  }

  // From 10 to 20 s only.
  main->Dispatch(1204);
  u.click(f.OPT_StartStopTimeObject1);
  EXPECT_EQ(f.TXT_StartTimeObject.text(), "0");
  EXPECT_EQ(f.TXT_StopTimeObject.text(), "30");
  u.type(f.TXT_StartTimeObject, "10");
  u.type(f.TXT_StopTimeObject, "20");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series[0].points.size(), 2u);
  EXPECT_NEAR(Graph().series[0].points[0].x, 10.0, 1e-4);
  EXPECT_NEAR(Graph().series[0].points[1].x, 20.0, 1e-4);

  // Only the chosen objects shown: one unchosen goes, and "all" brings back the choice.
  main->Dispatch(1204);
  u.click(f.OPT_TransientObjects1);
  ASSERT_EQ(f.LST_TransientObjects.listCount(), 1);
  u.click(f.OPT_TransientObjects0);
  ASSERT_EQ(f.LST_TransientObjects.listCount(), 2);
  EXPECT_TRUE(f.LST_TransientObjects.selected(0));
  EXPECT_FALSE(f.LST_TransientObjects.selected(1));

  // Pipe 2 with its design limit of 15 lbm/s drawn across the time frame, ahead of its flow.
  f.LST_TransientObjects.setSelected(0, false);
  f.LST_TransientObjects.setSelected(1, true);
  ASSERT_TRUE(f.CHK_DesignAlerts5.enabled());
  u.click(f.CHK_DesignAlerts5);
  u.click(f.OPT_StartStopTimeObject0);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series.size(), 2u);
  EXPECT_EQ(Graph().series[0].legend, "Max Allowed Mass Flow Rate");
  EXPECT_EQ(Graph().series[1].legend, "Pipe 2");
  const auto& limit = Graph().series[0].points;
  ASSERT_EQ(limit.size(), 2u);
  EXPECT_NEAR(limit[0].x, 0.0, 1e-4);
  EXPECT_NEAR(limit[1].x, 30.0, 1e-4);
  EXPECT_NEAR(limit[0].y, 15.0, 1e-4);
  EXPECT_NEAR(limit[1].y, 15.0, 1e-4);
  // Pounds per minute: the limit follows the axis unit.
  main->Dispatch(1204);
  f.CMB_YUnits5.setText("lbm/min");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  EXPECT_NEAR(Graph().series[0].points[0].y, 900.0, 1e-2);
  EXPECT_NEAR(Graph().series[1].points.back().y, 1200.0, 1e-1);
  // Junctions have no design limits.
  main->Dispatch(1204);
  u.select(f.LST_TransientTypes, 1);
  EXPECT_FALSE(f.CHK_DesignAlerts5.enabled());
  EXPECT_EQ(f.CHK_DesignAlerts5.value(), 0);
  u.click(f.BTN_Cancel);
}

// A time set of a parameter that Output Control does not list comes back with it chosen, however
// the parameter list is set when the set is loaded.
TEST_F(GraphResultsTest, TimeSetKeepsAParameterOutsideTheOutputControl) {
  RunRisingFeedOverTime("Time Set.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kTime);
  ui::test::User& u = h.user();
  f.LST_TransientObjects.setSelected(1, true);
  u.click(f.OPT_TransientParameters1);
  const int flow = f.LST_TransientParameters.findItem("Mass Flow Rate");
  ASSERT_GE(flow, 0);
  u.select(f.LST_TransientParameters, flow);
  h.onModal<NameForm>([](NameForm& form, ui::test::User& nu) {
    nu.type(form.TXT_Name, "Flow");
    nu.click(form.BTN_OK);
  });
  u.click(f.BTN_SaveSetAs);
  h.verifyAllConsumed();
  ASSERT_EQ(f.LST_GraphSets.listCount(), 1);
  u.click(f.OPT_TransientParameters0);
  ASSERT_LT(f.LST_TransientParameters.findItem("Mass Flow Rate"), 0);
  f.LST_TransientObjects.setSelected(1, false);
  u.select(f.LST_GraphSets, 0);
  u.click(f.BTN_LoadSet);
  h.verifyAllConsumed();
  EXPECT_TRUE(f.OPT_TransientParameters1.value());
  const int loaded = f.LST_TransientParameters.findItem("Mass Flow Rate");
  ASSERT_GE(loaded, 0);
  EXPECT_TRUE(f.LST_TransientParameters.selected(loaded));
  EXPECT_EQ(f.LST_TransientParameters.selCount(), 1);
  EXPECT_FALSE(f.LST_TransientObjects.selected(0));
  EXPECT_TRUE(f.LST_TransientObjects.selected(1));
  u.click(f.BTN_Cancel);
}

TEST(GraphThinning, KeepsAboutThirtyTwoThousandPointsPerSeries) {
  struct Case {
    std::int64_t points, plots, step;
  };
  const Case cases[] = {{1000, 3, 1}, {32000, 1, 1}, {40000, 1, 2}, {10000, 20, 2}, {100000, 4, 4}};
  for (const Case& c : cases) EXPECT_EQ(GRAPHS::ThinningStep(c.points, c.plots), c.step) << c.points << " x " << c.plots;
  std::vector<ui::GraphPoint> points(7);
  for (std::size_t i = 0; i < points.size(); ++i) points[i].x = static_cast<double>(i);
  GRAPHS::ThinSeries(points, 3);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1].x, 3.0);
  EXPECT_EQ(points[2].x, 6.0);
}

// A set chosen in the saved-set list (not the one saved last) is still chosen when the window
// comes back after a Show.
TEST_F(GraphResultsTest, ChosenGraphSetStaysChosenWhenTheWindowComesBack) {
  RunTwoPipeLine("Chosen.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kGradeline);
  ui::test::User& u = h.user();
  f.LST_PipesGradeline.setSelected(0, true);
  for (const char* name : {"First", "Second"}) {
    h.onModal<NameForm>([name](NameForm& form, ui::test::User& nu) {
      nu.type(form.TXT_Name, name);
      nu.click(form.BTN_OK);
    });
    u.click(f.BTN_SaveSetAs);
  }
  h.verifyAllConsumed();
  ASSERT_EQ(f.LST_GraphSets.listCount(), 2);
  EXPECT_EQ(GLOBAL::GraphSet.RecentSet, "Second");
  const int first = f.LST_GraphSets.findItem("First");
  ASSERT_GE(first, 0);
  u.select(f.LST_GraphSets, first);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_FALSE(f.visible());
  main->Dispatch(1204);
  ASSERT_TRUE(f.visible());
  EXPECT_EQ(f.LST_GraphSets.listIndex(), first);
  EXPECT_TRUE(f.BTN_LoadSet.enabled());
  // A steady run offers no plots over time and no Transient tab.
  EXPECT_FALSE(f.TAB_Specs.tabVisible(GraphDataForm::kTime));
  EXPECT_FALSE(f.FRM_ParameterGradeline.enabled());
  EXPECT_EQ(f.PlotKind(true), GRAPHS::kPlotSteady);
}

// Cancel gives back the set list as the window found it, also after the name dialog of Save Set
// As or Change Set Name was used in the same visit.
TEST_F(GraphResultsTest, CancelTakesBackSetsNamedInTheSameVisit) {
  RunTwoPipeLine("Named.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kGradeline);
  ui::test::User& u = h.user();
  const auto name = [&](ui::CommandButton& button, const char* text) {
    h.onModal<NameForm>([text](NameForm& form, ui::test::User& nu) {
      nu.type(form.TXT_Name, text);
      nu.click(form.BTN_OK);
    });
    u.click(button);
    h.verifyAllConsumed();
  };
  f.LST_PipesGradeline.setSelected(0, true);
  name(f.BTN_SaveSetAs, "First");
  ASSERT_EQ(f.LST_GraphSets.listCount(), 1);
  u.click(f.BTN_Cancel);
  ASSERT_FALSE(f.visible());
  main->Dispatch(1204);
  EXPECT_EQ(f.LST_GraphSets.listCount(), 0);
  EXPECT_FALSE(GLOBAL::GraphSet.IsSetDuplicateName("First"));

  // A set kept by Show, renamed in the next visit and cancelled, keeps its name.
  name(f.BTN_SaveSetAs, "Kept");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_FALSE(f.visible());
  main->Dispatch(1204);
  u.select(f.LST_GraphSets, f.LST_GraphSets.findItem("Kept"));
  name(f.BTN_ChangeSetName, "Renamed");
  ASSERT_GE(f.LST_GraphSets.findItem("Renamed"), 0);
  u.click(f.BTN_Cancel);
  main->Dispatch(1204);
  ASSERT_EQ(f.LST_GraphSets.listCount(), 1);
  EXPECT_EQ(f.LST_GraphSets.list(0), "Kept");
  EXPECT_FALSE(GLOBAL::GraphSet.IsSetDuplicateName("Renamed"));
  u.click(f.BTN_Cancel);
}

// A graph belongs to the results it was made from: a second run of the model and File > New
// each leave Graph Results with its directions, and clearing the results never brings the
// window forward by itself.
TEST_F(GraphResultsTest, ClearedResultsAndANewModelTakeTheGraphAway) {
  RunTwoPipeLine("Shown.qrl");
  ui::test::User& u = h.user();
  auto showGradeline = [&] {
    GraphDataForm& f = SelectGraphData(GraphDataForm::kGradeline);
    for (int i = 0; i < f.LST_PipesGradeline.listCount(); ++i) f.LST_PipesGradeline.setSelected(i, true);
    u.click(f.BTN_Show);
    h.verifyAllConsumed();
    ASSERT_EQ(Graph().series.size(), 3u);
  };
  showGradeline();
  GraphForm& graph = *main->GraphWindow();
  EXPECT_TRUE(graph.GRA_Data.visible());
  EXPECT_FALSE(graph.LBL_Directions.visible());

  main->Dispatch(1801);  // Window > Workspace
  const std::size_t before = h.log().size();
  Run();
  h.verifyAllConsumed();
  for (std::size_t i = before; i < h.log().size(); ++i)
    EXPECT_FALSE(h.log()[i].kind == "front" && h.log()[i].text == "GraphForm") << "cleared results brought the graph forward";
  EXPECT_NE(main->PrimaryWindowActive, MDI_Form::kGraphWindow);
  EXPECT_TRUE(Graph().series.empty());
  main->Dispatch(1804);  // Window > Graph Results
  EXPECT_TRUE(graph.LBL_Directions.visible());
  EXPECT_FALSE(graph.GRA_Data.visible());

  // A graph of the new results, then File > New: the window has no graph of the closed model.
  showGradeline();
  EXPECT_NE(graph.windowState(), ui::WindowState::Minimized);
  h.expectMessage("Save changes to 'Shown.qrl'?", ui::MsgNo);
  main->Dispatch(1001);
  h.verifyAllConsumed();
  main->Dispatch(1804);
  EXPECT_TRUE(Graph().series.empty());
  EXPECT_TRUE(graph.LBL_Directions.visible());
  EXPECT_FALSE(graph.GRA_Data.visible());
}

// A curve coloured in Customize Graph keeps its colour, and a title typed there its text, when
// the same graph is shown again; "Use Default Colors" gives the preference colours back once.
TEST_F(GraphResultsTest, CustomizedCurveColourStaysThroughTheNextShow) {
  RunTwoPipeLine("Colours.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kGradeline);
  ui::test::User& u = h.user();
  for (int i = 0; i < f.LST_PipesGradeline.listCount(); ++i) f.LST_PipesGradeline.setSelected(i, true);
  u.click(f.BTN_Show);
  ASSERT_EQ(Graph().series.size(), 3u);
  const int preference = Graph().series[1].colorIndex;
  h.onModal<ui::GraphCustomizeForm>([](ui::GraphCustomizeForm& c, ui::test::User& cu) {
    cu.select(c.CMB_Series, 1);
    cu.select(c.CMB_Color, (c.CMB_Color.listIndex() + 5) % c.CMB_Color.listCount());
    cu.type(c.TXT_LeftTitle, "Heads (feet)");
    cu.click(c.BTN_OK);
  });
  main->Dispatch(1705);  // Options > Customize Graph
  h.verifyAllConsumed();
  const int red = Graph().series[1].colorIndex;
  ASSERT_NE(red, preference);

  main->Dispatch(1204);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series.size(), 3u);
  EXPECT_EQ(Graph().series[1].colorIndex, red);
  EXPECT_EQ(Graph().leftTitle, "Heads (feet)");

  main->Dispatch(1204);
  u.click(f.CHK_ResetAllColors);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  EXPECT_EQ(Graph().series[1].colorIndex, preference);
  EXPECT_EQ(f.CHK_ResetAllColors.value(), 0);
}

// The system curve tab opens on the flow and pressure kinds of the model's parameter
// preferences, with no valve states to allow in a model without valves; after its curve the
// model has the run's results back and takes them as its initial guesses without being changed.
TEST_F(GraphResultsTest, SystemCurveTabFollowsTheParameterPreferencesAndPutsTheRunBack) {
  struct PrefsBack {
    InputPrefsData kept = COMPDATA::InputPrefs;
    ~PrefsBack() { COMPDATA::InputPrefs = kept; }
  } prefsBack;
  Tank(1, 24.7f);
  Tank(2, 14.7f);
  Line(1, 1, 2, 0.5, 500.0);
  COMPDATA::InputPrefs.FlowRateType = 1;
  COMPDATA::InputPrefs.HGLPressure = 1;
  COMPDATA::InputPrefs.PreferredUnits[Units::kMassFlow] = "lbm/sec";
  SaveOpenAndRun("Preferences.qrl");
  const double flow = PipeFlow(1);
  ASSERT_GT(flow, 1.0);
  CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(1))];
  ASSERT_GT(std::abs(pipe.InitialFlow - flow), 0.1);

  GraphDataForm& f = SelectGraphData(GraphDataForm::kSystemCurve);
  ui::test::User& u = h.user();
  EXPECT_TRUE(f.OPT_FlowTypeSystemMass.value());
  EXPECT_TRUE(f.OPT_PressureTypeSystemPressure.value());
  EXPECT_EQ(f.LBL_XUnits1.caption(), "Mass Flow Rate Units");
  EXPECT_EQ(f.LBL_YUnits1.caption(), "Pressure Loss Units");
  EXPECT_FALSE(f.FRM_ValveStatesSystem.enabled());
  EXPECT_FALSE(f.CHK_ValveStateChangesSystem.enabled());

  SelectItemOf(f.LST_JunctionsSystemCurve, 1);
  u.select(f.CMB_XUnits1, "lbm/sec");
  u.select(f.CMB_YUnits1, "psid");
  u.type(f.TXT_StartSystemCurve, std::to_string(0.5 * flow));
  u.type(f.TXT_EndSystemCurve, std::to_string(1.5 * flow));
  const bool saved = GLOBAL::DataSaved;
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series.size(), 1u);
  EXPECT_EQ(Graph().bottomTitle, "Mass Flow Rate (lbm/sec)");
  EXPECT_EQ(Graph().leftTitle, "Pressure (psid)");
  EXPECT_NEAR(PipeFlow(1), flow, 1e-6 * flow);
  EXPECT_EQ(pipe.InitialFlowType, 1);
  EXPECT_EQ(pipe.InitialFlowUnits, "lbm/sec");
  EXPECT_NEAR(pipe.InitialFlow, flow, 1e-4 * flow);
  EXPECT_EQ(GLOBAL::DataSaved, saved);
}

// A steady profile of the volumetric flow rate along the line shows each pipe's flow in the unit
// chosen, without a word about units; the single path's curve has no legend text. F1 in the
// window opens its help.
TEST_F(GraphResultsTest, VolumetricFlowProfileShowsThePipesFlowInTheChosenUnit) {
  RunTwoPipeLine("Volumes.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kProfile);
  ui::test::User& u = h.user();
  u.pressKey(f, ui::Key::F1);
  EXPECT_EQ(h.logOf("help"), std::vector<std::string>{"522"});
  for (int i = 0; i < f.LST_PipesProfile.listCount(); ++i) f.LST_PipesProfile.setSelected(i, true);
  u.select(f.LST_ParametersProfile, f.LST_ParametersProfile.findItem("Volumetric Flow Rate"));
  EXPECT_EQ(f.CMB_YUnits2.text(), "gal/min");
  u.select(f.CMB_YUnits2, "ft3/sec");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series.size(), 1u);
  EXPECT_EQ(Graph().series[0].legend, "");
  EXPECT_EQ(Graph().leftTitle, "Volumetric Flow Rate (ft3/sec)");
  const auto& points = Graph().series[0].points;
  ASSERT_EQ(points.size(), 4u);
  const double cubicFeet = PipeFlow(1) / 62.4;
  for (const ui::GraphPoint& p : points) EXPECT_NEAR(p.y, cubicFeet, 1e-4 * cubicFeet);
}

// A group made while the window is away (a graph on show) fills the groups grid again when it comes back: every
// group starts unchecked, the one the user had checked included.
TEST_F(GraphResultsTest, GroupsGridFilledAgainStartsWithEveryGroupUnchecked) {
  RunTwoPipeLine("Regroup.qrl");
  COMPDATA::GroupManager.AddGroup("Whole Line").AddPipe(1);
  COMPDATA::GroupManager.Group(COMPDATA::GroupManager.NumGroups())->AddPipe(2);
  GraphDataForm& f = SelectGraphData(GraphDataForm::kProfile);
  ui::test::User& u = h.user();
  u.click(f.OPT_ProfilePathGroups);
  ASSERT_EQ(f.GRD_PipesProfile.rows(), 2);
  ASSERT_TRUE(u.toggleCell(f.GRD_PipesProfile, 1, 0));
  ASSERT_EQ(f.GRD_PipesProfile.cellChecked(1, 0), ui::CheckChecked);
  ASSERT_TRUE(f.ProfileGroupPaths[1].Selected);
  u.select(f.LST_ParametersProfile, 0);
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_FALSE(Graph().series.empty());

  COMPDATA::GroupManager.AddGroup("Last Pipe").AddPipe(2);
  GraphDataForm& again = SelectGraphData(GraphDataForm::kProfile);
  ui::FlexGrid& grid = again.GRD_PipesProfile;
  ASSERT_EQ(grid.rows(), 3);
  EXPECT_EQ(grid.textMatrix(1, 1), "Whole Line");
  for (int r = 1; r < grid.rows(); ++r) {
    EXPECT_EQ(grid.cellChecked(r, 0), ui::CheckUnchecked) << grid.textMatrix(r, 1);
    EXPECT_FALSE(again.ProfileGroupPaths[static_cast<std::size_t>(r)].Selected) << grid.textMatrix(r, 1);
  }
  h.expectMessage("No groups were selected for plotting. Cannot produce graph.", ui::MsgOK);
  u.click(again.BTN_Show);
  h.verifyAllConsumed();
}

// A profile parameter brings the user's preferred unit of its family; a unit chosen before stays
// when the new parameter's list holds it, and the graph's axis follows the choice.
TEST_F(GraphResultsTest, ProfileUnitsStartAtThePreferredUnitOfTheParameter) {
  struct PrefsBack {
    InputPrefsData kept = COMPDATA::InputPrefs;
    ~PrefsBack() { COMPDATA::InputPrefs = kept; }
  } prefsBack;
  COMPDATA::InputPrefs.PreferredUnits[Units::kPressure] = "kPa";
  COMPDATA::InputPrefs.PreferredUnits[Units::kVelocity] = "meters/sec";
  RunTwoPipeLine("Preferred.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kProfile);
  ui::test::User& u = h.user();
  for (int i = 0; i < f.LST_PipesProfile.listCount(); ++i) f.LST_PipesProfile.setSelected(i, true);
  u.select(f.LST_ParametersProfile, f.LST_ParametersProfile.findItem("Velocity"));
  EXPECT_EQ(f.CMB_YUnits2.text(), "meters/sec");
  u.select(f.LST_ParametersProfile, f.LST_ParametersProfile.findItem("Pressure Static"));
  EXPECT_EQ(f.CMB_YUnits2.text(), "kPa");
  u.select(f.CMB_YUnits2, "bar");
  u.select(f.LST_ParametersProfile, f.LST_ParametersProfile.findItem("Pressure Stagnation"));
  EXPECT_EQ(f.CMB_YUnits2.text(), "bar");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  EXPECT_EQ(Graph().leftTitle, "Pressure Stagnation (bar)");
}

// A user language whose graph words are a few of its own, the program back in English after.
class TestLanguage {
 public:
  explicit TestLanguage(const fs::path& folder) {
    const fs::path share = folder / "share";
    fs::create_directories(share);
    {
      std::ofstream out(share / "graphs.lng", std::ios::binary);
      out << "[Language Info]\r\nLanguage= \"Test\"\r\n";
      // Every word table with a line of its own, the output catalogues empty.
      for (const char* heading : {"[Constraints]", "[Cost Info]", "[General]", "[HEX Info]", "[Junction Status]",
                                  "[Junction Type]", "[Optimization]", "[Overall Values]", "[Pipe Specs]", "[Pump Info]",
                                  "[Solution Info]", "[Special Valve Info]", "[System Checks]", "[System Properties]",
                                  "[Valve Info]", "[Reservoir Info]", "[Slurry Info]"})
        out << heading << "\r\nPipe = Tuyau\r\n";
      for (const char* heading : {"[Junction Output]", "[Pump Summary]", "[HEX Summary]", "[Valve Summary]",
                                  "[Reservoir Summary]", "[Pipe Optimization]", "[Cost Report]", "[HT Output]",
                                  "[Pipe Output]", "[Slurry Output]"})
        out << heading << "\r\n";
      out << "[Graph Info]\r\nvs. = contre\r\nFlow Length = Longueur\r\nEnergy Gradeline = Ligne de charge\r\n"
             "Steady-State = Stable\r\nMax Allowed = Plafond\r\n";
    }
    setenv("RUREVUV_SHARE", share.c_str(), 1);
    GLOBAL::Language->UserFileName = "graphs.lng";
    GLOBAL::Language->OutputLanguage = CLanguage::kUserLanguage;
    GLOBAL::Language->UpdateLanguage();
    unsetenv("RUREVUV_SHARE");
  }
  ~TestLanguage() {
    GLOBAL::Language->OutputLanguage = CLanguage::kEnglish;
    GLOBAL::Language->UserFileName.clear();
    GLOBAL::Language->UpdateLanguage();
  }
  TestLanguage(const TestLanguage&) = delete;
  TestLanguage& operator=(const TestLanguage&) = delete;
};

// In another output language the gradeline's parameters, legends and default titles are in its
// words.
TEST_F(GraphResultsTest, GraphWordsFollowTheOutputLanguage) {
  RunTwoPipeLine("Words.qrl");
  ASSERT_TRUE(GLOBAL::Language);
  const TestLanguage language(folder);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::Language->OutputLanguage, CLanguage::kUserLanguage);

  GraphDataForm& f = SelectGraphData(GraphDataForm::kGradeline);
  EXPECT_EQ(f.LST_ParametersGradeline.list(0), "Ligne de charge");
  for (int i = 0; i < f.LST_PipesGradeline.listCount(); ++i) f.LST_PipesGradeline.setSelected(i, true);
  h.user().select(f.CMB_XUnits3, "feet");
  h.user().click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series.size(), 3u);
  EXPECT_EQ(Graph().series[0].legend, "Elevation");
  EXPECT_EQ(Graph().series[1].legend, "Ligne de charge");
  EXPECT_EQ(Graph().series[2].legend, "Hydraulic Gradeline");
  EXPECT_EQ(Graph().title, "Ligne de charge contre Longueur");
  EXPECT_EQ(Graph().bottomTitle, "Longueur (feet)");
}

// The lines drawn over a run's lines (design limits, steady grade lines) are named in the output
// language too.
TEST_F(GraphResultsTest, CrossPlotLinesFollowTheOutputLanguage) {
  RunRisingFeedOverTime("Rising Words.qrl");
  ASSERT_TRUE(GLOBAL::Language);
  const TestLanguage language(folder);
  h.verifyAllConsumed();
  GraphDataForm& profile = SelectGraphData(GraphDataForm::kProfile);
  for (int i = 0; i < profile.LST_PipesProfile.listCount(); ++i) profile.LST_PipesProfile.setSelected(i, true);
  h.user().select(profile.LST_ParametersProfile, profile.LST_ParametersProfile.findItem("Mass Flow Rate"));
  h.user().click(profile.CHK_DesignAlerts2);
  h.user().click(profile.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_FALSE(Graph().series.empty());
  EXPECT_EQ(Graph().series[0].legend, "Plafond Mass Flow Rate");
  GraphDataForm& gradeline = SelectGraphData(GraphDataForm::kGradeline);
  for (int i = 0; i < gradeline.LST_PipesGradeline.listCount(); ++i) gradeline.LST_PipesGradeline.setSelected(i, true);
  h.user().click(gradeline.OPT_ParameterGradeline1);
  h.user().click(gradeline.CHK_DesignAlerts3);
  h.user().click(gradeline.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_GE(Graph().series.size(), 2u);
  EXPECT_EQ(Graph().series[0].legend, "Stable Energy Gradeline");
  EXPECT_EQ(Graph().series[1].legend, "Stable Hydraulic Gradeline");
}

// The system curve tab offers the boundary junctions with one pipe (not tank 1, which has two),
// by number, each with its flow in the tab's unit; a new flow kind or unit renews the flows. A
// check valve on the way to junction 5 lets the valve states change.
TEST_F(GraphResultsTest, SystemCurveJunctionsAreTheOnePipeEndsByNumberWithTheirFlows) {
  Pressure(4, 60.0f);
  Junction(2, 1);
  Pressure(5, 14.7f);
  Tank(1, 20.0f);
  Pressure(3, 14.7f);
  Junction(6, 10);
  Line(1, 4, 2, 0.5, 400.0);
  Line(2, 2, 3, 0.5, 300.0);
  Line(3, 2, 1, 0.5, 300.0);
  Line(4, 1, 6, 0.5, 150.0);
  Line(5, 6, 5, 0.5, 150.0);
  SaveOpenAndRun("Ends.qrl");

  GraphDataForm& f = SelectGraphData(GraphDataForm::kSystemCurve);
  ui::test::User& u = h.user();
  const auto expectFlows = [&](std::int16_t param, const std::string& unit) {
    ASSERT_EQ(f.LST_JunctionsSystemCurve.listCount(), 3);
    const std::int16_t numbers[] = {3, 4, 5};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(f.LST_JunctionsSystemCurve.itemData(i), numbers[i]);
      const double flow = JctValue(param, unit, numbers[i]);
      const std::string name = GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(numbers[i]))]->Name();
      EXPECT_EQ(f.LST_JunctionsSystemCurve.list(i), std::to_string(numbers[i]) + "\t" + name + "\t(" +
                                                         COMPDATA::FormatNumberForOutput(flow, flow, flow, 6) + " " + unit + ")");
    }
  };
  u.select(f.CMB_XUnits1, "gal/min");
  expectFlows(30, "gal/min");
  u.click(f.OPT_FlowTypeSystemMass);
  ASSERT_FALSE(f.CMB_XUnits1.text().empty());
  expectFlows(29, f.CMB_XUnits1.text());
  u.select(f.CMB_XUnits1, "lbm/hr");
  expectFlows(29, "lbm/hr");
  h.verifyAllConsumed();
  // The flow range shows the unit it is entered in; the Y unit is that of a loss.
  EXPECT_EQ(f.LBL_StartSystemCurveUnits.caption(), "lbm/hr");
  EXPECT_EQ(f.LBL_EndSystemCurveUnits.caption(), "lbm/hr");
  u.click(f.OPT_PressureTypeSystemHead);
  EXPECT_EQ(f.LBL_YUnits1.caption(), "Head Loss Units");

  // A set of the tab keeps the junction, the search logic and the valve states.
  SelectItemOf(f.LST_JunctionsSystemCurve, 5);
  u.click(f.OPT_SearchIncremental);
  ASSERT_TRUE(f.CHK_ValveStateChangesSystem.enabled());
  u.click(f.CHK_ValveStateChangesSystem);
  ASSERT_EQ(f.CHK_ValveStateChangesSystem.value(), 1);
  h.onModal<NameForm>([](NameForm& form, ui::test::User& nu) { nu.click(form.BTN_OK); });
  u.click(f.BTN_SaveSetAs);
  h.verifyAllConsumed();
  u.click(f.CHK_ValveStateChangesSystem);
  u.click(f.OPT_SearchInterpolation);
  SelectItemOf(f.LST_JunctionsSystemCurve, 3);
  u.select(f.LST_GraphSets, f.LST_GraphSets.findItem("Set Number1"));
  u.click(f.BTN_LoadSet);
  h.verifyAllConsumed();
  EXPECT_EQ(f.CHK_ValveStateChangesSystem.value(), 1);
  EXPECT_TRUE(f.OPT_SearchIncremental.value());
  EXPECT_EQ(f.LST_JunctionsSystemCurve.itemData(f.LST_JunctionsSystemCurve.listIndex()), 5);
}

namespace {

// Slurry modelling on for a model of one constant-property fluid of specific gravity 1.2.
void UseSettlingSlurry() {
  COMPDATA::SysProps.SlurryMethod = 1;
  COMPDATA::SysProps.PropertyVariation = 0;
  COMPDATA::SysProps.FluidDensity = 1.2f * 62.4f;
  COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
  COMPDATA::SysProps.FluidViscosity = 1.5f;
  COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
  WORKMOD::SlurryModulesAccess = 2;
}


// A pump without runout data ends its automatic range at 1.2 times the flow its item shows, in
// any unit of the list: also where that flow runs into thousands (here in lbm/hr).
TEST_F(GraphResultsTest, AutomaticPumpRangeFollowsAListedFlowOfThousands) {
  Tank(1, 14.7f);
  Pump(2);
  Tank(3, 34.7f);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 900.0);
  SaveOpenAndRun("Automatic Thousands.qrl");
  GraphDataForm& f = SelectGraphData(GraphDataForm::kPumpSystem);
  ui::test::User& u = h.user();
  u.click(f.OPT_FlowTypePumpMass);
  u.select(f.CMB_XUnits0, "lbm/hr");
  u.select(f.LST_SinglePumps, 0);
  ASSERT_TRUE(f.OPT_FlowRangeAutomatic.value());
  const double perHour = 3600.0 * PipeFlow(1);
  ASSERT_GT(perHour, 1000.0);
  const double end = 1.2 * perHour;
  EXPECT_EQ(f.TXT_EndPumpSystemCurve.text(), COMPDATA::FormatNumberForOutput(end, end, end, 3))
      << f.LST_SinglePumps.list(0);
}

}  // namespace

// A settling slurry runs from a tank at 40 psia through pipes 1 and 2 (0.5 ft, 400 and 300 ft)
// into one at 14.7 psia. The Slurry System Curve tab offers the run's velocity as its operating
// point; its Jm curve goes through the run's own gradient at that velocity, grows with the
// velocity, and the model and its results are those of the run afterwards.
TEST_F(GraphResultsTest, SlurrySystemCurvePassesThroughTheRunsOperatingPoint) {
  Tank(1, 40.0f);
  Junction(2, 1);
  Tank(3, 14.7f);
  Line(1, 1, 2, 0.5, 400.0);
  Line(2, 2, 3, 0.5, 300.0);
  UseSettlingSlurry();
  const std::string path = (folder / "Slurry.qrl").string();
  GLOBAL::ModelFilePath = path;
  GLOBAL::ModelFileName = "Slurry.qrl";
  test_support::DrawOnWorkspace();
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
  WORKMOD::SlurryModulesAccess = 0;
  main->Dispatch(1001);
  h.onFileDialog(ui::OpenDialog).returns(path);
  main->Dispatch(1002);
  ASSERT_EQ(WORKMOD::GetSlurryModelMode(), 2);
  for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
  main->SetAnalysisType(1);
  Run();
  const double flow = PipeFlow(1);
  ASSERT_GT(flow, 1.0);
  const CPipe& first = *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(1))];
  const double area = 3.14159265358979 / 4.0 * 0.25;
  const double velocity = flow / first.rho() / area;
  const double egl1 = JctValue(9, "feet", 1), egl3 = JctValue(10, "feet", 3);
  const double gradient = (egl1 - egl3) / 700.0;  // feet of slurry per foot
  ASSERT_GT(gradient, 0.0);

  GraphDataForm& f = SelectGraphData(GraphDataForm::kSlurry);
  ui::test::User& u = h.user();
  EXPECT_EQ(f.CMB_SlurryFlowParameter.text(), "Velocity");
  EXPECT_EQ(f.CMB_SlurryPressureParameter.text(), "Jm");
  EXPECT_FALSE(f.CHK_ShowPumpCurveSlurry.enabled());  // no pump on the path
  EXPECT_NEAR(f.SlurryPoint.Velocity, velocity, 1e-4 * velocity);
  EXPECT_NEAR(f.SlurryPoint.MassFlow, flow, 1e-4 * flow);
  f.CMB_XUnits6.setText("feet/sec");
  u.click(f.CMB_XUnits6);
  EXPECT_EQ(f.LBL_StartSlurrySystemCurveUnits.caption(), "feet/sec");
  EXPECT_NE(f.LBL_SlurryOperatingPoint.caption().find("feet/sec"), std::string::npos);
  // 8V/D: the range is in inverse seconds; the operating point and Vsm give the number, a blank
  // and the unit.
  u.select(f.CMB_SlurryFlowParameter, "8V/D");
  f.CMB_XUnits6.setText("seconds");
  u.click(f.CMB_XUnits6);
  EXPECT_EQ(f.LBL_StartSlurrySystemCurveUnits.caption(), "seconds^-1");
  EXPECT_EQ(f.LBL_EndSlurrySystemCurveUnits.caption(), "seconds^-1");
  const double perSecond = 8.0 * f.SlurryPoint.Velocity / f.SlurryPoint.PipeID;
  EXPECT_NEAR(perSecond, 8.0 * velocity / 0.5, 1e-3 * perSecond);
  EXPECT_EQ(f.LBL_SlurryOperatingPoint.caption(),
            COMPDATA::FormatNumberForOutput(perSecond, perSecond, perSecond, 4) + " seconds");
  EXPECT_TRUE(f.LBL_SlurryVsm.caption().ends_with(" seconds")) << f.LBL_SlurryVsm.caption();
  u.select(f.CMB_SlurryFlowParameter, "Velocity");
  f.CMB_XUnits6.setText("feet/sec");
  u.click(f.CMB_XUnits6);
  // Five points from half to one and a half times the run's velocity: the middle one is the run.
  u.type(f.TXT_StartSlurrySystemCurve, CommonNumbers::NumberToText(0.5 * velocity));
  u.type(f.TXT_EndSlurrySystemCurve, CommonNumbers::NumberToText(1.5 * velocity));
  f.CMB_DataPointsSlurrySystem.setText("5");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_FALSE(f.visible());
  ASSERT_EQ(Graph().series.size(), 1u);
  EXPECT_EQ(Graph().series[0].legend, "System Curve");
  EXPECT_EQ(Graph().title, "System Curve");
  EXPECT_EQ(Graph().bottomTitle, "Velocity (feet/sec)");
  EXPECT_EQ(Graph().leftTitle, "Jm (" + f.CMB_YUnits6.text() + ")");
  const auto& curve = Graph().series[0].points;
  ASSERT_EQ(curve.size(), 5u);
  const double toY = Units::BaseToHeadGradientFactor(f.CMB_YUnits6.text());
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(curve[i].x, (0.5 + 0.25 * static_cast<double>(i)) * velocity, 1e-4 * velocity);
    if (i > 0) {
      EXPECT_GT(curve[i].y, curve[i - 1].y);
    }
  }
  EXPECT_NEAR(curve[2].y, gradient * toY, 2e-3 * gradient * toY);
  // The model and its results are those of the run.
  EXPECT_NEAR(PipeFlow(1), flow, 1e-6 * flow);
  const CJctCommon& outlet = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(3))];
  EXPECT_FALSE(outlet.SystemCurveIsFixedFlow);

  // From a start of 0 the curve starts one step up, not at no flow; the last point is the end.
  main->Dispatch(1204);
  u.type(f.TXT_StartSlurrySystemCurve, "0");
  u.type(f.TXT_EndSlurrySystemCurve, CommonNumbers::NumberToText(2.0 * velocity));
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series[0].points.size(), 5u);
  EXPECT_NEAR(Graph().series[0].points.front().x, 0.5 * velocity, 1e-4 * velocity);
  EXPECT_NEAR(Graph().series[0].points.back().x, 2.0 * velocity, 1e-4 * velocity);

  // Cancelled at the third point, or refused for one point per curve: no curve, and the model
  // and its results as the run left them. Once cancelled nothing more is solved: Cancel is put
  // out of use and the window tells of the reset.
  GRAPHS::SlurryCurveSettings settings = f.SlurrySettings();
  ui::GraphModel none;
  std::vector<std::string> told;
  EXPECT_EQ(GRAPHS::GenerateSlurrySystemCurve(settings, f.SlurryPoint, none,
                                              [&told](const std::string& text) {
                                                told.push_back(text);
                                                return told.size() < 3;
                                              }),
            -1);
  ASSERT_EQ(told.size(), 4u);
  EXPECT_EQ(told.back(), "Please wait for data to be reset.\r\n\r\n");
  EXPECT_TRUE(GRAPHS::CurveProgressEnding(told.back()));
  EXPECT_TRUE(none.series.empty());
  EXPECT_FALSE(outlet.SystemCurveIsFixedFlow);
  EXPECT_NEAR(PipeFlow(1), flow, 1e-6 * flow);
  settings.DataPointsText = "1";
  h.expectMessage("A curve needs at least two data points.", ui::MsgOK);
  EXPECT_EQ(GRAPHS::GenerateSlurrySystemCurve(settings, f.SlurryPoint, none, nullptr), -1);
  h.verifyAllConsumed();
  EXPECT_FALSE(outlet.SystemCurveIsFixedFlow);
  EXPECT_NEAR(PipeFlow(1), flow, 1e-6 * flow);

  // A graph set keeps the tab's choices and gives them back.
  main->Dispatch(1204);
  h.onModal<NameForm>([](NameForm& form, ui::test::User& nu) {
    nu.type(form.TXT_Name, "Slurry Jm");
    nu.click(form.BTN_OK);
  });
  u.click(f.BTN_SaveSetAs);
  h.verifyAllConsumed();
  const std::string end = f.TXT_EndSlurrySystemCurve.text();
  f.CMB_SlurryPressureParameter.setText("Head Frictional");
  u.click(f.CMB_SlurryPressureParameter);
  u.type(f.TXT_EndSlurrySystemCurve, "99");
  u.select(f.LST_GraphSets, f.LST_GraphSets.findItem("Slurry Jm"));
  u.click(f.BTN_LoadSet);
  EXPECT_EQ(f.GraphKind, GraphDataForm::kSlurry);
  EXPECT_EQ(f.CMB_SlurryPressureParameter.text(), "Jm");
  EXPECT_EQ(f.CMB_XUnits6.text(), "feet/sec");
  EXPECT_NEAR(CommonNumbers::ParseSingleValue(f.TXT_EndSlurrySystemCurve.text()), CommonNumbers::ParseSingleValue(end), 1e-3);
  EXPECT_EQ(f.CMB_DataPointsSlurrySystem.text(), "5");
  u.click(f.BTN_Cancel);
}

// Pump 2 lifts the slurry from a tank at 14.7 psia into one at 34.7: with "Pressure Total" the
// pump's own curve crosses the path's system curve at the run's flow; the carrier's curve comes
// third, lower, and the pump, the pipes' properties and the results are those of the run after.
TEST_F(GraphResultsTest, SlurryPumpCurveCrossesTheSystemCurveAtTheRunsFlow) {
  Tank(1, 14.7f);
  Pump(2);
  Tank(3, 34.7f);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 900.0);
  UseSettlingSlurry();
  SaveAndOpen("Slurry Pump.qrl");
  RunSteady();
  const double flow = PipeFlow(1);
  ASSERT_GT(flow, 1.0);
  const float rho = GLOBAL::PipeList[1]->rho();
  // The carrier of the slurry: water.
  auto carrier = std::make_unique<CFluid>();
  carrier->FluidType = 0;
  carrier->DensityPureFluid = 999.0f;
  carrier->ViscosityPureFluid = 0.001f;
  COMPDATA::SysProps.Fluids.resize(1);
  COMPDATA::SysProps.NumFluids = 0;
  COMPDATA::SysProps.AddFluid(std::move(carrier));

  GraphDataForm& f = SelectGraphData(GraphDataForm::kSlurry);
  ui::test::User& u = h.user();
  ASSERT_TRUE(f.SlurryPoint.PumpCurveAvailable);
  EXPECT_FALSE(f.CHK_ShowPumpCurveSlurry.enabled());  // not for "Jm"
  f.CMB_SlurryFlowParameter.setText("Mass Flowrate");
  u.click(f.CMB_SlurryFlowParameter);
  f.CMB_XUnits6.setText("lbm/sec");
  u.click(f.CMB_XUnits6);
  f.CMB_SlurryPressureParameter.setText("Pressure Total");
  u.click(f.CMB_SlurryPressureParameter);
  f.CMB_YUnits6.setText("psid");
  ASSERT_TRUE(f.CHK_ShowPumpCurveSlurry.enabled());
  u.click(f.CHK_ShowPumpCurveSlurry);
  u.click(f.CHK_ShowWaterCurveSlurry);
  u.type(f.TXT_StartSlurrySystemCurve, "0");
  u.type(f.TXT_EndSlurrySystemCurve, CommonNumbers::NumberToText(1.5 * flow));
  f.CMB_DataPointsSlurrySystem.setText("40");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_FALSE(f.visible());
  ASSERT_EQ(Graph().series.size(), 3u);
  EXPECT_EQ(Graph().series[0].legend, "Pump Curve");
  EXPECT_EQ(Graph().series[1].legend, "System Curve");
  EXPECT_EQ(Graph().series[2].legend, "Water System Curve");
  EXPECT_EQ(Graph().title, "Pump vs. System Curve");
  EXPECT_EQ(Graph().bottomTitle, "Mass Flow Rate (lbm/sec)");
  EXPECT_EQ(Graph().leftTitle, "Pressure Total (psid)");
  // The pump curve is the pump's: 100 - 0.01 m^2 psid.
  for (const ui::GraphPoint& p : Graph().series[0].points) EXPECT_NEAR(p.y, std::max(0.0, 100.0 - 0.01 * p.x * p.x), 1e-3);
  double x = 0.0, y = 0.0;
  ASSERT_TRUE(GRAPHS::FindCurveCrossing(Graph().series[0], Graph().series[1], x, y));
  EXPECT_NEAR(x, flow, 1e-2 * flow);
  EXPECT_NEAR(y, 100.0 - 0.01 * flow * flow, 0.5);
  // Near no flow both curves are the static lift of 20 psi of slurry: as many feet of the
  // lighter carrier weigh less.
  ASSERT_EQ(Graph().series[2].points.size(), 40u);
  EXPECT_NEAR(Graph().series[1].points.front().y, 20.0, 0.5);
  EXPECT_NEAR(Graph().series[2].points.front().y, 20.0 * 999.0 * 0.06242796 / (1.2 * 62.4), 0.5);
  // Pump, pipes and results as the run left them.
  const CJctCommon& pump = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(2))];
  EXPECT_EQ(pump.SpecialCondition(), 0);
  EXPECT_EQ(GLOBAL::PipeList[1]->rho(), rho);
  EXPECT_EQ(WORKMOD::GetSlurryModelMode(), 2);
  EXPECT_NEAR(PipeFlow(1), flow, 1e-6 * flow);
  EXPECT_NEAR(f.SlurryPoint.MassFlow, flow, 1e-4 * flow);

  // "SEC" offers neither the pump nor the water curve.
  main->Dispatch(1204);
  f.CMB_SlurryPressureParameter.setText("SEC");
  u.click(f.CMB_SlurryPressureParameter);
  EXPECT_FALSE(f.CHK_ShowPumpCurveSlurry.enabled());
  EXPECT_EQ(f.CHK_ShowPumpCurveSlurry.value(), 0);
  EXPECT_FALSE(f.CHK_ShowWaterCurveSlurry.enabled());
  EXPECT_EQ(f.CHK_ShowWaterCurveSlurry.value(), 0);
  u.click(f.BTN_Cancel);
}

// An assigned flow of 300 gal/min feeds the slurry path into 14.7 psia: the curve sets that
// flow point by point, and its middle point, at the run's own velocity, is the run's gradient;
// the junction's flow is given back afterwards.
TEST_F(GraphResultsTest, SlurryCurveOfAnAssignedFlowPathSetsItsFlow) {
  Flow(1, 300.0f);
  Junction(2, 1);
  Pressure(3, 14.7f);
  Line(1, 1, 2, 0.5, 400.0);
  Line(2, 2, 3, 0.5, 300.0);
  UseSettlingSlurry();
  SaveAndOpen("Slurry Feed.qrl");
  RunSteady();
  const double gradient = (JctValue(9, "feet", 1) - JctValue(10, "feet", 3)) / 700.0;
  ASSERT_GT(gradient, 0.0);

  GraphDataForm& f = SelectGraphData(GraphDataForm::kSlurry);
  ui::test::User& u = h.user();
  f.CMB_SlurryFlowParameter.setText("Volumetric Flowrate");
  u.click(f.CMB_SlurryFlowParameter);
  f.CMB_XUnits6.setText("gal/min");
  u.click(f.CMB_XUnits6);
  f.CMB_YUnits6.setText("ft/ft");
  u.type(f.TXT_StartSlurrySystemCurve, "150");
  u.type(f.TXT_EndSlurrySystemCurve, "450");
  f.CMB_DataPointsSlurrySystem.setText("5");
  u.click(f.BTN_Show);
  h.verifyAllConsumed();
  ASSERT_EQ(Graph().series.size(), 1u);
  const auto& curve = Graph().series[0].points;
  ASSERT_EQ(curve.size(), 5u);
  EXPECT_NEAR(curve[2].x, 300.0, 1e-3);
  EXPECT_NEAR(curve[2].y, gradient * Units::BaseToHeadGradientFactor("ft/ft"), 2e-3 * gradient);
  EXPECT_GT(curve[4].y, curve[2].y);
  const CJctCommon& feed = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(1))];
  EXPECT_FLOAT_EQ(feed.TypedSlot<CJctFlowKnown>(3)->Flow(), 300.0f);
}

// The slurry tab's flow parameters: the operating point each one shows, times its factor, is the
// operating mass flow again; and the default range around the operating point and Vsm.
TEST(SlurryCurveParameters, OperatingPointAndFactorAgreeAndTheRangeSurroundsThem) {
  Units::InitUnitFamilies();
  GRAPHS::SlurryOperatingPoint point;
  point.MassFlow = 120.0f;
  point.Density = 75.0f;
  point.VolumeFlow = 1.6f;
  point.PipeID = 0.5f;
  point.Velocity = static_cast<float>(1.6 / (3.14159265358979 / 16.0));
  point.Vsm = 6.0f;
  const struct {
    const char* parameter;
    const char* unit;
  } cases[] = {{"Mass Flowrate", "lbm/sec"}, {"Mass Flowrate", "kg/hr"},     {"Velocity", "feet/sec"},
               {"Velocity", "meters/sec"},   {"Volumetric Flowrate", "gal/min"}, {"8V/D", "seconds"},
               {"8V/D", "minutes"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.parameter) + " in " + c.unit);
    double operating = 0.0, vsm = 0.0;
    GRAPHS::SlurryOperatingValues(c.parameter, c.unit, point, operating, vsm);
    const double f = GRAPHS::SlurryFlowFactor(c.parameter, c.unit, point);
    EXPECT_NEAR(operating * f, point.MassFlow, 1e-3 * point.MassFlow);
    EXPECT_NEAR(vsm * f, point.MassFlow * point.Vsm / point.Velocity, 1e-3 * point.MassFlow);
  }
  EXPECT_NEAR(GRAPHS::SlurryFlowFactor("Velocity", "feet/sec", point) * point.Velocity, 120.0, 1e-3);
  const struct {
    double operating, vsm, start, end;
  } ranges[] = {{8, 6, 4.5, 9.6}, {7, 6, 4.5, 10.8}, {4, 6, 3.8, 12}, {5, 6, 3.75, 12}, {5, 0, 0, 6}};
  for (const auto& r : ranges) {
    double start = 0.0, end = 0.0;
    GRAPHS::SlurryAutomaticRange(r.operating, r.vsm, start, end);
    EXPECT_NEAR(start, r.start, 1e-9) << r.operating << " " << r.vsm;
    EXPECT_NEAR(end, r.end, 1e-9) << r.operating << " " << r.vsm;
  }
}
