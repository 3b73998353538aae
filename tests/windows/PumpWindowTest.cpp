// The pump window on the road a user takes: a tank, a pump and a tank dropped on the Workspace
// and joined by two pipes; the pump opened by a double click, its curve typed into the curve-fit
// window as three points and fitted, its speed and impeller set on the window's pages, OK
// pressed, the model run; the solved flow must sit where the pump curve, moved by the affinity
// laws, meets the pipes. Also Cancel, refused entries, the function keys and jumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "common/windows/NameForm.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonStrings.h"
#include "common/WORKMOD_Common.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/pipes/CPipe.h"
#include "optimization/windows/CostApplyMgrForm.h"
#include "output/windows/SelectSpecialForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Services.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "tests/support/WorkspaceFixture.h"
#include "workspace/FindForm.h"
#include "scenarios/CScenarioManager.h"
#include "windows/junctions/GlobalJctForm.h"
#include "windows/pipe/PipeSameAsForm.h"
#include "windows/junctions/PumpForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

using ui::test::Harness;
using ui::test::User;

namespace {

constexpr double kPumpPi = 3.14159265358979;
constexpr double kPumpGc = 32.17404;
constexpr double kPumpRho = 62.4;

std::string PumpNum(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

class PumpWindowTest : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    if (HasFatalFailure()) return;
    COMPDATA::SolutionControl = SolutionControlData{};
  }
  void TearDown() override {
    COMPDATA::SolutionControl = SolutionControlData{};
    WorkspaceFixture::TearDown();
  }

  static CJctCommon& Jct(std::int16_t number) { return *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(number))]; }
  static CPipe& Pipe(std::int16_t number) { return *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(number))]; }

  // Tank 1 at 14.7 psia, pump 2 and tank 3 at 34.7 psia, joined by 100 ft and 900 ft of 0.5 ft
  // pipe of Darcy factor 0.02, drawn on the Workspace; the tanks, pipes and fluid are given their
  // data as their own windows would.
  void BuildPumpedLine() {
    Drop(2, 1000, 1000);
    Drop(17, 3000, 1000);
    Drop(2, 5000, 1000);
    DrawPipe(1000, 1000, 2900, 1010);
    DrawPipe(2900, 950, 4850, 1000);
    ASSERT_EQ(GLOBAL::NumJcts, 3);
    ASSERT_EQ(GLOBAL::NumPipes, 2);
    for (std::int16_t n : {1, 3}) {
      CJctReservoir& tank = *Jct(n).TypedSlot<CJctReservoir>(2);
      tank.ReservoirType = 0;
      tank.LiquidSurfaceType = 0;
      tank.LiquidElevation = 0.0f;
      tank.LiquidElevationUnits = "feet";
      tank.SurfacePressure = n == 1 ? 14.7f : 34.7f;
      tank.SurfacePressureUnits = "psia";
      tank.DepthUnits = "feet";
      Jct(n).Defined = true;
    }
    for (std::int16_t n : {1, 2}) {
      CPipe& pipe = Pipe(n);
      pipe.SetID(0.5f);
      pipe.SetIDUnits("feet");
      pipe.SetLengthUnits("feet");
      pipe.AddLengthSegment(n == 1 ? 100.0f : 900.0f, 0.0f);
      pipe.SetRoughnessUnits("feet");
      pipe.SetRoughness(0.02f);
      pipe.SetRoughnessType(4);
      pipe.Defined = true;
    }
    COMPDATA::SysProps.PropertyVariation = 0;
    COMPDATA::SysProps.FluidDensity = static_cast<float>(kPumpRho);
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
  }

  // The pump junction's window opened by a double click on its icon.
  void OpenPumpWindow() { h.router().dblClick(ws->PIC_Workspace, 3000, 1000); }

  // In the curve-fit window: mass flow in lbm/sec against pressure rise in psid, three points
  // of rise = 100 - 0.01 m^2, fitted with a second-order polynomial (or as the fit type given),
  // OK.
  void FitThreePointCurve(const char* fitType = nullptr, double shutOff = 100.0) {
    h.onModal<CurveFitConfigurationForm>([&, fitType, shutOff](CurveFitConfigurationForm& w, User& u) {
      u.selectTab(w.TAB_Data, 0);
      EXPECT_TRUE(u.pickCell(w.GRD_Data, 1, 1, "Mass"));
      EXPECT_TRUE(u.pickCell(w.GRD_Data, 2, 1, "lbm/sec"));
      EXPECT_TRUE(u.pickCell(w.GRD_Data, 1, 2, "Pressure"));
      EXPECT_TRUE(u.pickCell(w.GRD_Data, 2, 2, "psid"));
      const double m[] = {0, 50, 100};
      for (int i = 0; i < 3; ++i) {
        u.editCell(w.GRD_Data, i + 3, 1, PumpNum(m[i]));
        u.editCell(w.GRD_Data, i + 3, 2, PumpNum(shutOff - 0.01 * m[i] * m[i]));
      }
      if (fitType) u.select(w.LST_CurveFitType, fitType);
      else u.select(w.CMB_CurveOrder, "2");
      u.click(w.BTN_PerformCurveFit);
      u.click(w.BTN_OK);
    });
  }

  static std::string SavedModelPath() {
    return (std::filesystem::path(std::getenv("RUREVUV_HOME")) / "Pumped Line.qrl").string();
  }

  // Analysis > Run, ending converged.
  void Run(bool newModel = true) {
    for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
    main->SetAnalysisType(1);
    // The run of a new model asks where it is to be saved.
    if (newModel) h.onFileDialog(ui::SaveDialog).returns(SavedModelPath());
    h.onModal<IterateForm>([&](IterateForm& f, User& u) {
      EXPECT_EQ(f.caption(), "Converged");
      u.click(f.BTN_ViewOutput);
    });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  }

  // Darcy-Weisbach by hand: the resistance R (psi per (lbm/s)^2) of the two pipes together.
  static double PipeResistance() {
    const double area = kPumpPi * 0.25 * 0.25;
    return 0.02 * (1000.0 / 0.5) / (2.0 * kPumpGc * kPumpRho * area * area) / 144.0;
  }
};

// A pump defined by a fitted curve, run at a speed and with an impeller ratio: the flow is where
// k^2 100 - 0.01 m^2 psid (k the speed times the impeller ratio, the affinity laws) lifts the
// 20 psi between the tanks and the pipes' Darcy loss R m^2.
struct CurveCase {
  const char* speed;
  const char* ratio;  // "" for no impeller modification
  double k;
};
class PumpCurveRoad : public PumpWindowTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(PumpCurveRoad, PumpDefinedInItsWindowRunsOnItsCurve) {
  const CurveCase& c = GetParam();
  BuildPumpedLine();
  FitThreePointCurve();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Pump Specifications");
    EXPECT_EQ(f.TXT_JctNumber.text(), "2");
    EXPECT_EQ(f.LBL_ConnectedPipe[0].caption(), "1");
    EXPECT_EQ(f.LBL_ConnectedPipe[1].caption(), "2");
    u.click(f.BTN_PumpConfig);
    EXPECT_EQ(f.Pump().NumConfigs(), 1);
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.OPT_Speed[0]);
    u.type(f.TXT_Speed, c.speed);
    u.selectTab(f.TAB_Specs, 0);
    if (*c.ratio) {
      if (f.CHK_ImpellerRatio.value() == 0) u.click(f.CHK_ImpellerRatio);
      u.click(f.OPT_ImpellerRatio[1]);
      u.type(f.TXT_ImpellerRatio, c.ratio);
    } else if (f.CHK_ImpellerRatio.value() == 1) {
      u.click(f.CHK_ImpellerRatio);
    }
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  const CJctPump& pump = *Jct(2).TypedSlot<CJctPump>(17);
  ASSERT_EQ(pump.NumConfigs(), 1);
  EXPECT_NEAR(pump.Speed, std::stod(c.speed) / 100.0, 1e-6);
  Run();
  const double hand = std::sqrt((c.k * c.k * 100.0 - 20.0) / (0.01 + PipeResistance()));
  EXPECT_NEAR(Pipe(1).OutputFlowPipe, hand, 1e-3 * hand);
  EXPECT_NEAR(Pipe(2).OutputFlowPipe, hand, 1e-3 * hand);
}

INSTANTIATE_TEST_SUITE_P(SpeedAndImpeller, PumpCurveRoad,
                         ::testing::Values(CurveCase{"100", "", 1.0}, CurveCase{"90", "", 0.9}, CurveCase{"100", "95", 0.95},
                                           CurveCase{"95", "90", 0.855}),
                         [](const ::testing::TestParamInfo<CurveCase>& info) {
                           return std::string("Speed") + info.param.speed + (*info.param.ratio ? std::string("Ratio") + info.param.ratio : "");
                         });

// Cancel leaves the junction's record line as it was, whatever was typed.
TEST_F(PumpWindowTest, CancelLeavesTheRecordLineUnchanged) {
  BuildPumpedLine();
  const std::string before = Jct(2).BuildData(false);
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.click(f.OPT_Type[1]);
    u.type(f.TXT_AssignedFlowHead, "250");
    u.selectTab(f.TAB_Specs, 5);
    u.type(f.TXT_DesignFactorJct, "1.2");
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).BuildData(false), before);
}

// Leaving a page marks the pages that now hold data: a speed other than exactly "100" marks
// Variable Speed, a design factor other than 1 marks Optional; putting them back unmarks them.
TEST_F(PumpWindowTest, LeavingAPageMarksThePagesThatHoldData) {
  BuildPumpedLine();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    struct Step {
      int page;
      ui::TextBox* box;
      const char* text;
      int markedPage;
      bool marked;
    };
    const Step steps[] = {{1, &f.TXT_Speed, "100", 1, false}, {1, &f.TXT_Speed, "100.0", 1, true},
                          {1, &f.TXT_Speed, "100", 1, false}, {5, &f.TXT_DesignFactorJct, "1.2", 5, true},
                          {5, &f.TXT_DesignFactorJct, "1", 5, false}};
    for (const Step& s : steps) {
      u.selectTab(f.TAB_Specs, s.page);
      if (s.page == 1) u.click(f.OPT_Speed[0]);
      u.type(*s.box, s.text);
      u.selectTab(f.TAB_Specs, 7);
      EXPECT_EQ(!f.TAB_Specs.tabPicture(s.markedPage).empty(), s.marked) << s.text;
      const std::string caption = f.TAB_Specs.tabCaption(s.markedPage);
      EXPECT_EQ(caption.rfind("  ", 0) != 0, s.marked) << caption;
    }
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
}

// A pump just dropped, with no curve yet: its curve graphs show empty axes over the flows the
// Max X-Axis Value names, not a range of their own.
TEST_F(PumpWindowTest, APumpWithoutACurveShowsItsGraphsOverTheMaxXAxisValue) {
  BuildPumpedLine();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    const std::string text = f.Graphs[0]->TXT_MaxAxisValue.text();
    const double maxX = std::atof(text.c_str());
    EXPECT_GT(maxX, 1.0) << text;
    for (const auto& graph : f.Graphs) {
      const auto [from, to] = graph->GRA_Curve.model.xRange();
      EXPECT_DOUBLE_EQ(from, 0.0);
      EXPECT_DOUBLE_EQ(to, maxX);
      EXPECT_TRUE(graph->GRA_Curve.model.series.empty());
    }
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
}

// "Same as Inlet" takes the NPSH reference elevation with the outlet elevation: checked, both
// boxes are empty and closed to typing; unchecked, both start from the inlet elevation, and what
// is typed there is the pump's after OK and shows again on reopening.
TEST_F(PumpWindowTest, SameAsInletGovernsTheNpshReferenceElevation) {
  BuildPumpedLine();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    ASSERT_EQ(f.CHK_ElevationSame.value(), 1);
    EXPECT_TRUE(f.TXT_NPSHRefElevation.readOnly);
    u.type(f.TXT_Elevation, "10");
    u.click(f.CHK_ElevationSame);
    EXPECT_EQ(f.TXT_ElevationOut.text(), "10");
    EXPECT_EQ(f.TXT_NPSHRefElevation.text(), "10");
    EXPECT_FALSE(f.TXT_NPSHRefElevation.readOnly);
    u.type(f.TXT_NPSHRefElevation, "4");
    u.click(f.CHK_ElevationSame);
    EXPECT_EQ(f.TXT_NPSHRefElevation.text(), "");
    EXPECT_TRUE(f.TXT_NPSHRefElevation.readOnly);
    u.click(f.CHK_ElevationSame);
    EXPECT_EQ(f.TXT_NPSHRefElevation.text(), "10");
    u.type(f.TXT_ElevationOut, "12");
    u.type(f.TXT_NPSHRefElevation, "4");
    u.click(f.BTN_OK);
  });
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    EXPECT_EQ(f.CHK_ElevationSame.value(), 0);
    EXPECT_EQ(f.TXT_NPSHRefElevation.text(), "4");
    EXPECT_FALSE(f.TXT_NPSHRefElevation.readOnly);
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  OpenPumpWindow();
  h.verifyAllConsumed();
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctPump>(17)->NPSHRefElevation(), 4.0f);
}

// Freed by clearing "Same as Inlet", the NPSH reference box looks as the inlet box does, as the
// outlet box does: highlighted while F2 highlighting is on, the plain window colour once it is off.
TEST_F(PumpWindowTest, NpshReferenceFreedTakesTheInletBoxsLook) {
  BuildPumpedLine();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    const bool highlighted = f.HighlightOn();
    if (!highlighted) u.pressKey(f, ui::Key::F2);
    ASSERT_EQ(f.CHK_ElevationSame.value(), 1);
    u.click(f.CHK_ElevationSame);
    EXPECT_FALSE(f.TXT_NPSHRefElevation.readOnly);
    EXPECT_EQ(f.TXT_NPSHRefElevation.backColor(), Junction::GetHighlightColor());
    EXPECT_EQ(f.TXT_NPSHRefElevation.backColor(), f.TXT_ElevationOut.backColor());
    u.pressKey(f, ui::Key::F2);
    u.click(f.CHK_ElevationSame);
    u.click(f.CHK_ElevationSame);
    EXPECT_EQ(f.TXT_NPSHRefElevation.backColor(), ui::kWindowBackground);
    EXPECT_EQ(f.TXT_NPSHRefElevation.backColor(), f.TXT_ElevationOut.backColor());
    if (highlighted) u.pressKey(f, ui::Key::F2);
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
}

// A Max X-Axis Value typed under one graph goes to all three and enables their update buttons
// (a text that is not a number above 0 changes nothing); a double click on a graph redraws like
// its update button, and the curve keeps the value.
TEST_F(PumpWindowTest, MaxXAxisValueGoesToEveryGraphAndADoubleClickRedraws) {
  BuildPumpedLine();
  FitThreePointCurve();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.click(f.BTN_PumpConfig);
    ASSERT_EQ(f.Pump().NumConfigs(), 1);
    u.selectTab(f.TAB_Curve, 1);
    u.type(f.Graphs[1]->TXT_MaxAxisValue, "150");
    for (const auto& g : f.Graphs) {
      EXPECT_EQ(g->TXT_MaxAxisValue.text(), "150");
      EXPECT_TRUE(g->BTN_UpdateGraph.enabled());
    }
    u.click(f.Graphs[1]->BTN_UpdateGraph);
    for (const char* refused : {"0", "abc"}) {
      u.type(f.Graphs[1]->TXT_MaxAxisValue, refused);
      EXPECT_EQ(f.Graphs[0]->TXT_MaxAxisValue.text(), "150") << refused;
      EXPECT_FALSE(f.Graphs[0]->BTN_UpdateGraph.enabled()) << refused;
    }
    u.type(f.Graphs[1]->TXT_MaxAxisValue, "120");
    u.dblClick(f.Graphs[1]->GRA_Curve);
    for (const auto& g : f.Graphs) EXPECT_FALSE(g->BTN_UpdateGraph.enabled());
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  const CJctPump& pump = *Jct(2).TypedSlot<CJctPump>(17);
  ASSERT_EQ(pump.NumConfigs(), 1);
  EXPECT_FLOAT_EQ(pump.PumpConfig(1)->MaxGraphX, 120.0f);
}

// A curve used as interpolated X-Y data plots its points on the head graph, whose constants
// group says so, in the window that entered it and again after OK and a reopen.
TEST_F(PumpWindowTest, ACurveOfXYDataPlotsItsPoints) {
  BuildPumpedLine();
  FitThreePointCurve("Interpolated X-Y Data");
  const auto expectPoints = [](PumpForm& f) {
    const auto& series = f.Graphs[0]->GRA_Curve.model.series;
    ASSERT_FALSE(series.empty());
    std::vector<std::pair<double, double>> drawn;
    for (const auto& p : series[0].points)
      if (!p.notDrawn) drawn.emplace_back(p.x, p.y);
    const std::vector<std::pair<double, double>> expected = {{0, 100}, {50, 75}, {100, 0}};
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_NEAR(drawn[i].first, expected[i].first, 1e-4);
      EXPECT_NEAR(drawn[i].second, expected[i].second, 1e-4);
    }
    bool heading = false;
    for (int r = 0; r < f.GRD_Constants.rows(); ++r)
      if (f.GRD_Constants.textMatrix(r, 0) == "PUMP CONSTANTS") heading = f.GRD_Constants.textMatrix(r, 1) == "X-Y Data";
    EXPECT_TRUE(heading);
  };
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.click(f.BTN_PumpConfig);
    ASSERT_EQ(f.Pump().NumConfigs(), 1);
    ASSERT_EQ(f.Pump().PumpConfig(1)->CurveFitType, 2);
    SCOPED_TRACE("entered");
    expectPoints(f);
    u.click(f.BTN_OK);
  });
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    SCOPED_TRACE("reopened");
    EXPECT_TRUE(CommonStrings::IsTextSpecified(f.Pump().PumpConfig(1)->RawDataFileName));
    expectPoints(f);
    // The curve-fit window is handed the stored points again.
    h.onModal<CurveFitConfigurationForm>([&](CurveFitConfigurationForm& w, User& wu) {
      EXPECT_EQ(w.GRD_Data.textMatrix(4, 1), "50");
      EXPECT_EQ(w.GRD_Data.textMatrix(4, 2), "75");
      wu.click(w.BTN_Cancel);
    });
    u.click(f.BTN_PumpConfig);
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  OpenPumpWindow();
  h.verifyAllConsumed();
}

// OK with an entry that fails its check keeps the window open, says why and puts the cursor in
// the field; the model junction is untouched until the entry is mended.
TEST_F(PumpWindowTest, RefusedEntriesKeepTheWindowOpenOnTheField) {
  BuildPumpedLine();
  struct Case {
    const char* what;
    int model;  // pump model option
    int page;
    ui::TextBox PumpForm::* field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"fixed flow", 1, 0, &PumpForm::TXT_AssignedFlowHead, "-5", "The Pump Flow must be greater than zero."},
      {"nominal efficiency", 1, 0, &PumpForm::TXT_NominalEfficiency, "150", "A Nominal Efficiency greater than 100 is not allowed."},
      {"design factor", 0, 5, &PumpForm::TXT_DesignFactorJct, "0", "The Design Factor must be greater than zero."},
      {"speed", 0, 1, &PumpForm::TXT_Speed, "0", "The Speed must be greater than zero."},
      // Text that is no number reads as 0.
      {"speed of letters", 0, 1, &PumpForm::TXT_Speed, "abc", "The Speed must be greater than zero."},
  };
  const std::string before = Jct(2).BuildData(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.onModal<PumpForm>([&](PumpForm& f, User& u) {
      u.click(f.OPT_Type[c.model]);
      if (c.model == 0) {
        u.selectTab(f.TAB_Specs, 1);
        u.click(f.OPT_Speed[0]);
      }
      u.selectTab(f.TAB_Specs, c.page);
      u.type(f.*c.field, c.text);
      h.expectMessage(ui::test::StartsWith(c.message), ui::MsgOK);
      u.click(f.BTN_OK);
      EXPECT_TRUE(f.visible());
      EXPECT_EQ(f.activeControl(), &(f.*c.field));
      EXPECT_EQ(Jct(2).BuildData(false), before);
      u.click(f.BTN_Cancel);
    });
    OpenPumpWindow();
    h.verifyAllConsumed();
  }
}

// A fixed-flow pump stored through the window runs with its flow, and shows it again.
TEST_F(PumpWindowTest, FixedFlowPumpGoesIntoTheModelAndComesBack) {
  BuildPumpedLine();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.click(f.OPT_Type[2]);
    EXPECT_EQ(f.LBL_AssignedFlowHead.caption(), "&Fixed Flowrate:");
    EXPECT_FALSE(f.TAB_Curve.visible());
    u.select(f.CMB_FlowHeadUnits, "lbm/sec");
    u.type(f.TXT_AssignedFlowHead, "40");
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  const CJctPump& pump = *Jct(2).TypedSlot<CJctPump>(17);
  EXPECT_EQ(pump.PumpType(), 2);
  EXPECT_FLOAT_EQ(pump.DesignFlowHead, 40.0f);
  EXPECT_EQ(pump.DesignFlowHeadUnits, "lbm/sec");
  EXPECT_FLOAT_EQ(pump.Speed, -1.0f);
  Run();
  EXPECT_NEAR(Pipe(1).OutputFlowPipe, 40.0, 1e-3);
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Type[2].value());
    EXPECT_EQ(f.TXT_AssignedFlowHead.text(), "40");
    EXPECT_EQ(f.CMB_FlowHeadUnits.text(), "lbm/sec");
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
}

// A fixed-flow pump of a slurry model whose stored flow kind is none of the list's ("Slurry",
// "Solids", "Clear Liquid"): the list shows no choice, and OK keeps the pump's kind while the new
// flow is stored.
TEST_F(PumpWindowTest, SlurryFlowKindWithoutAChoiceKeepsTheStoredKind) {
  const std::int16_t savedMode = WORKMOD::SlurryModulesAccess;
  const std::filesystem::path copy = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "Slurry Pump.qrl";
  std::filesystem::copy_file(std::filesystem::path(RUREVUV_FIXTURES_DIR) / "windows" / "Slurry Fixed Flow Pump.qrl", copy,
                             std::filesystem::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns(copy.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumJcts, 3);
  ASSERT_EQ(WORKMOD::GetSlurryModelMode(), 2);
  const CJctPump& pump = *Jct(2).TypedSlot<CJctPump>(17);
  ASSERT_EQ(pump.SlurryFlowType, 3);
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Type[1].value());
    EXPECT_TRUE(f.CMB_FlowTypeSlurry.visible());
    EXPECT_EQ(f.CMB_FlowTypeSlurry.listIndex(), -1);
    u.type(f.TXT_AssignedFlowHead, "120");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  EXPECT_FLOAT_EQ(pump.DesignFlowHead, 120.0f);
  EXPECT_EQ(pump.SlurryFlowType, 3);
  WORKMOD::SlurryModulesAccess = savedMode;
}

// A stored initial guess is shown only beside its own unit: a unit its list does not hold (a head
// guess stored in a pressure unit) leaves the box empty instead of reading the number in the
// preferred length unit, which OK would then save.
TEST_F(PumpWindowTest, StoredValuesShowOnlyBesideTheirOwnUnit) {
  BuildPumpedLine();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.type(f.TXT_Elevation, "12");
    u.select(f.CMB_ElevationUnits, "feet");
    u.selectTab(f.TAB_Specs, 5);
    u.click(f.OPT_InitialHead[0]);
    u.type(f.TXT_InitialHead, "30");
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  CJctCommon& j = Jct(2);
  ASSERT_EQ(j.ElevationUnits(), "feet");
  ASSERT_EQ(j.InitialPressureType, 0);
  ASSERT_TRUE(CommonStrings::IsTextSpecified(j.InitialPressureUnits));
  const auto shown = [&](const char* initial) {
    h.onModal<PumpForm>([&](PumpForm& f, User& u) {
      EXPECT_EQ(f.TXT_Elevation.text(), "12");
      EXPECT_EQ(f.TXT_InitialHead.text(), initial);
      u.click(f.BTN_Cancel);
    });
    OpenPumpWindow();
    h.verifyAllConsumed();
  };
  shown("30");
  j.InitialPressureUnits = std::string("psia");
  shown("");
}

// F5 moves to the next junction by number (wrapping), keeping the entries made so far; a
// junction of another type closes the pump window and opens that junction's window; F2 switches
// the highlighting and the option with it.
TEST_F(PumpWindowTest, FunctionKeysJumpAndHighlight) {
  BuildPumpedLine();
  // A second pump, number 4.
  Drop(17, 7000, 3000);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  std::vector<std::int16_t> reservoirOpened;
  WORKMOD::SetSpecWindowOpener(2, [&](std::int16_t index, std::int32_t, float, float) {
    reservoirOpened.push_back(index);
    return WORKMOD::SpecWindowResult{};
  });
  const std::int16_t option = COMPDATA::InputPrefs.Highlight;
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    EXPECT_EQ(f.HighlightOn(), option != 0);
    u.pressKey(f, ui::Key::F2);
    EXPECT_EQ(f.HighlightOn(), option == 0);
    EXPECT_EQ(COMPDATA::InputPrefs.Highlight != 0, option == 0);
    u.pressKey(f, ui::Key::F2);
    EXPECT_EQ(COMPDATA::InputPrefs.Highlight, option);
    u.click(f.OPT_Type[3]);
    u.type(f.TXT_AssignedFlowHead, "75");
    // Shift+F5 in the pump window goes to the next junction of any type: tank 3, whose own
    // window then opens.
    u.pressKey(f, ui::Key::F5, ui::ShiftMask);
    EXPECT_FALSE(f.visible());
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).TypedSlot<CJctPump>(17)->PumpType(), 3);
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctPump>(17)->DesignFlowHead, 75.0f);
  EXPECT_EQ(reservoirOpened, std::vector<std::int16_t>{WORKMOD::GetJctIndex(3)});

  // Ctrl+F5 from pump 2 goes back to tank 1; from pump 4 the previous pump-or-other is tank 3.
  // F5 from pump 4 wraps to junction 1. A jump to the window's own type stays in the window.
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    EXPECT_EQ(f.CurrentJctIndex, WORKMOD::GetJctIndex(2));
    f.JumpToJctIndex = WORKMOD::GetJctIndex(4);
    u.click(f.BTN_Jump);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.CurrentJctIndex, WORKMOD::GetJctIndex(4));
    EXPECT_EQ(f.TXT_JctNumber.text(), "4");
    EXPECT_TRUE(f.BTN_Cancel.enabled());
    u.pressKey(f, ui::Key::F5);
    EXPECT_FALSE(f.visible());
  });
  h.router().dblClick(ws->PIC_Workspace, 3000, 1000);
  h.verifyAllConsumed();
  EXPECT_EQ(reservoirOpened.back(), WORKMOD::GetJctIndex(1));

  // Jump without a target of its own asks in the Find window: pump 4, chosen by its number, is
  // shown in the same window; a cancelled Find changes nothing.
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    h.onModal<FindForm>([](FindForm& find, User& user) { user.click(find.BTN_Cancel); });
    u.click(f.BTN_Jump);
    EXPECT_EQ(f.CurrentJctIndex, WORKMOD::GetJctIndex(2));
    h.onModal<FindForm>([](FindForm& find, User& user) {
      user.click(find.OPT_Type[1]);
      user.type(find.TXT_Number, "4");
      user.click(find.BTN_Find);
    });
    u.click(f.BTN_Jump);
    EXPECT_EQ(f.CurrentJctIndex, WORKMOD::GetJctIndex(4));
    EXPECT_EQ(f.TXT_JctNumber.text(), "4");
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
}

}  // namespace

namespace {

int RowLabelled(const ui::FlexGrid& grid, const std::string& label) {
  for (int r = 0; r < grid.rows(); ++r)
    if (grid.textMatrix(r, 3) == label) return r;
  return -1;
}

// Edit > Global Junction Edit > Common Data: the elevation and design factor typed once in the
// common data window and ticked in the parameter table go into every chosen junction, and
// nothing else changes; Cancel after an application puts the model back.
TEST_F(PumpWindowTest, GlobalJunctionEditChangesChosenCommonFieldsOfChosenJunctions) {
  BuildPumpedLine();
  const std::string tankBefore = Jct(3).BuildData(false);
  h.onModal<GlobalJctForm>([&](GlobalJctForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Global Junction Edit");
    EXPECT_TRUE(f.OPT_JunctionTypes[0].value());
    ASSERT_EQ(f.LST_Junctions.listCount(), 3);
    EXPECT_FALSE(f.BTN_ApplyChanges.enabled());
    // Tank 1 and pump 2 are chosen.
    f.LST_Junctions.setSelected(0, true);
    f.LST_Junctions.setSelected(1, true);
    h.onModal<GlobalJctCommonForm>([&](GlobalJctCommonForm& c, User& cu) {
      cu.type(c.TXT_Elevation, "12");
      cu.select(c.CMB_ElevationUnits, "feet");
      cu.type(c.TXT_DesignFactorJct, "1.3");
      cu.click(c.BTN_OK);
    });
    u.click(f.BTN_OpenSpecWindow);
    ASSERT_TRUE(f.BTN_ApplyChanges.enabled());
    // Nothing ticked: refused, nothing changes.
    h.expectMessage("No parameters are selected. First select at least one parameter before making changes. No changes were made.",
                    ui::MsgOK);
    u.click(f.BTN_ApplyChanges);
    // The display row's action cell offers adding to what a junction shows; the design factor
    // row has no action.
    const int display = RowLabelled(f.GRD_SpecificJctChanges, "Show on Workspace");
    ASSERT_GE(display, 0);
    // One click on the action cell opens its list.
    u.clickCell(f.GRD_SpecificJctChanges, display, 2);
    EXPECT_TRUE(f.GRD_SpecificJctChanges.editing());
    EXPECT_GT(f.GRD_SpecificJctChanges.comboCount(), 1);
    f.GRD_SpecificJctChanges.cancelEdit();
    u.clickCell(f.GRD_SpecificJctChanges, display, 0);
    EXPECT_TRUE(u.pickCell(f.GRD_SpecificJctChanges, display, 2, "Add"));
    EXPECT_EQ(f.GRD_SpecificJctChanges.textMatrix(display, 2), "Add");
    EXPECT_FALSE(u.pickCell(f.GRD_SpecificJctChanges, RowLabelled(f.GRD_SpecificJctChanges, "Design Factor"), 2, "Add"));
    for (const char* label : {"Elevation", "Design Factor"}) {
      const int row = RowLabelled(f.GRD_SpecificJctChanges, label);
      ASSERT_GE(row, 0) << label;
      u.toggleCell(f.GRD_SpecificJctChanges, row, 1);
    }
    h.expectMessage("Changes completed.", ui::MsgOK);
    u.click(f.BTN_ApplyChanges);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1150);
  h.verifyAllConsumed();
  for (std::int16_t n : {1, 2}) {
    SCOPED_TRACE(n);
    EXPECT_FLOAT_EQ(Jct(n).Elevation(), 12.0f);
    EXPECT_EQ(Jct(n).ElevationUnits(), "feet");
    EXPECT_FLOAT_EQ(Jct(n).DesignFactor, 1.3f);
    // A changed junction belongs to the scenario it was changed in.
    ASSERT_TRUE(COMPDATA::ScenarioManager);
    EXPECT_EQ(Jct(n).ScenarioName.str(), COMPDATA::ScenarioManager->CurrentPathName());
  }
  EXPECT_EQ(Jct(3).BuildData(false), tankBefore);

  // Applied, then cancelled: the first junction is back as it was.
  const std::string pumpBefore = Jct(2).BuildData(false);
  h.onModal<GlobalJctForm>([&](GlobalJctForm& f, User& u) {
    f.LST_Junctions.setSelected(1, true);
    h.onModal<GlobalJctCommonForm>([&](GlobalJctCommonForm& c, User& cu) {
      cu.type(c.TXT_DesignFactorJct, "2");
      cu.click(c.BTN_OK);
    });
    u.click(f.BTN_OpenSpecWindow);
    u.toggleCell(f.GRD_SpecificJctChanges, RowLabelled(f.GRD_SpecificJctChanges, "Design Factor"), 1);
    h.expectMessage("Changes completed.", ui::MsgOK);
    u.click(f.BTN_ApplyChanges);
    EXPECT_FLOAT_EQ(Jct(2).DesignFactor, 2.0f);
    h.expectMessage("Are you sure you want to cancel all global changes to junctions?", ui::MsgYes);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1150);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).BuildData(false), pumpBefore);
}

// The parameter table's views: "Show Parameters Selected by User" shows the ticked parameters
// even after "Collapse All Categories", hides the others of their category and folds the
// categories with nothing ticked; "Show All Parameters" brings every parameter back.
TEST_F(PumpWindowTest, GlobalJunctionEditShowsTheParametersTicked) {
  BuildPumpedLine();
  h.onModal<GlobalJctForm>([&](GlobalJctForm& f, User& u) {
    f.LST_Junctions.setSelected(0, true);
    h.onModal<GlobalJctCommonForm>([&](GlobalJctCommonForm& c, User& cu) {
      cu.type(c.TXT_Elevation, "12");
      cu.click(c.BTN_OK);
    });
    u.click(f.BTN_OpenSpecWindow);
    ui::FlexGrid& g = f.GRD_SpecificJctChanges;
    const int elevation = RowLabelled(g, "Elevation");
    const int design = RowLabelled(g, "Design Factor");
    ASSERT_GE(elevation, 0);
    ASSERT_GE(design, 0);
    u.toggleCell(g, elevation, 1);
    u.click(f.OPT_ShowGEParams[2]);
    EXPECT_FALSE(g.rowShown(elevation));
    u.click(f.OPT_ShowGEParams[1]);
    EXPECT_TRUE(g.rowShown(elevation));
    EXPECT_FALSE(g.rowShown(design));
    u.click(f.OPT_ShowGEParams[0]);
    EXPECT_TRUE(g.rowShown(elevation));
    EXPECT_TRUE(g.rowShown(design));
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1150);
  h.verifyAllConsumed();
}

// An outlet elevation applied to a pump whose elevation is in other units is reported in the
// list of problem junctions, and the change itself is made.
TEST_F(PumpWindowTest, GlobalJunctionEditReportsAnOutletElevationInOtherUnits) {
  BuildPumpedLine();
  Jct(2).SetElevationUnits("feet");
  std::vector<std::string> listed;
  h.onModal<GlobalJctForm>([&](GlobalJctForm& f, User& u) {
    f.LST_Junctions.setSelected(0, true);
    h.onModal<PumpForm>([&](PumpForm& p, User& pu) {
      pu.type(p.TXT_Elevation, "3");
      pu.select(p.CMB_ElevationUnits, "meters");
      if (p.CHK_ElevationSame.value() == 1) pu.click(p.CHK_ElevationSame);
      pu.type(p.TXT_ElevationOut, "4");
      pu.click(p.BTN_OK);
    });
    u.click(f.BTN_OpenSpecWindow);
    const int row = RowLabelled(f.GRD_SpecificJctChanges, "Outlet Elevation");
    ASSERT_GE(row, 0);
    u.toggleCell(f.GRD_SpecificJctChanges, row, 1);
    h.onModal<InfoForm>([&](InfoForm& info, User& iu) {
      EXPECT_EQ(info.caption(), "Junction Data Change Errors");
      for (int k = 0; k < info.LST_Info.listCount(); ++k) listed.push_back(info.LST_Info.list(k));
      iu.click(info.BTN_Close);
    });
    h.expectMessage("Changes completed.", ui::MsgOK);
    u.click(f.BTN_ApplyChanges);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1167);
  h.verifyAllConsumed();
  EXPECT_NE(std::find(listed.begin(), listed.end(), "There is an inconsistent units for the outlet elevation at junction J2"),
            listed.end())
      << testing::PrintToString(listed);
  EXPECT_TRUE(Jct(2).SecondElevationUsed);
  EXPECT_FLOAT_EQ(Jct(2).ElevationOut(), 4.0f);
}

// "Special..." chooses the junctions of the global edit with the Select Special window: it opens
// on the junctions chosen so far, its choice replaces them, and Cancel keeps them.
TEST_F(PumpWindowTest, GlobalJunctionEditSpecialChoosesTheJunctions) {
  BuildPumpedLine();
  const auto chosen = [](const ui::ListBox& list) {
    std::vector<std::int32_t> indices;
    for (int k = 0; k < list.listCount(); ++k)
      if (list.selected(k)) indices.push_back(list.itemData(k));
    return indices;
  };
  const auto choose = [](User& u, ui::ComboBox& combo, std::int32_t data) {
    for (int k = 0; k < combo.listCount(); ++k)
      if (combo.itemData(k) == data) u.select(combo, combo.list(k));
  };
  const std::int32_t pump = WORKMOD::GetJctIndex(2);
  const std::vector<std::int32_t> tanks = {WORKMOD::GetJctIndex(1), WORKMOD::GetJctIndex(3)};
  h.onModal<GlobalJctForm>([&](GlobalJctForm& f, User& u) {
    ASSERT_EQ(f.LST_Junctions.listCount(), 3);
    for (int k = 0; k < f.LST_Junctions.listCount(); ++k)
      if (f.LST_Junctions.itemData(k) == pump) f.LST_Junctions.setSelected(k, true);
    // The tanks ticked in the window, then Cancel: the pump stays the only choice.
    h.onModal<SelectSpecialForm>([&](SelectSpecialForm& s, User& su) {
      EXPECT_EQ(chosen(s.LST_ShowJcts), std::vector<std::int32_t>{pump});
      EXPECT_FALSE(s.BTN_Select[2].enabled());  // junctions only
      su.click(s.BTN_SelectJcts[0]);
      su.click(s.BTN_Cancel);
    });
    u.click(f.BTN_Select[4]);
    EXPECT_EQ(chosen(f.LST_Junctions), std::vector<std::int32_t>{pump});
    // The junctions of the reservoir type, after clearing the window's list.
    h.onModal<SelectSpecialForm>([&](SelectSpecialForm& s, User& su) {
      su.click(s.BTN_SelectJcts[1]);
      choose(su, s.CMB_SelectionType, SelectSpecialForm::kJunctionType);
      choose(su, s.CMB_SubSelectionType, 2);
      su.click(s.BTN_Select[1]);
      su.click(s.BTN_OK);
    });
    u.click(f.BTN_Select[4]);
    EXPECT_EQ(chosen(f.LST_Junctions), tanks);
    EXPECT_EQ(f.LST_Junctions.listIndex(), -1);
    EXPECT_EQ(f.LBL_JctCount.caption(), WORKMOD::GetListCountCaption(2, 3, 3, "Selected:"));
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1150);
  h.verifyAllConsumed();
}

// Every Edit > Global Junction Edit entry opens the window: on the chosen type's data (pumps
// here, the pump window filling the template), on common data, or on the selection's type.
TEST_F(PumpWindowTest, EveryGlobalJunctionEditEntryOpensTheWindow) {
  BuildPumpedLine();
  struct Entry {
    int tool;
    bool specific;
    std::int16_t type;
  };
  for (const Entry& e : {Entry{1150, false, 0}, Entry{1167, true, 17}, Entry{1152, true, 2}, Entry{1149, false, 0}}) {
    SCOPED_TRACE(e.tool);
    h.onModal<GlobalJctForm>([&](GlobalJctForm& f, User& u) {
      EXPECT_EQ(f.OPT_JunctionTypes[1].value(), e.specific);
      if (e.specific) {
        EXPECT_EQ(f.CMB_JunctionTypes.itemData(f.CMB_JunctionTypes.listIndex()), e.type);
        EXPECT_EQ(f.LST_Junctions.listCount(), COMPDATA::JctTypeCounts[static_cast<std::size_t>(e.type)]);
      }
      u.click(f.BTN_Cancel);
    });
    main->Dispatch(e.tool);
    h.verifyAllConsumed();
  }
  // Pumps: the pump window on the template sets a fixed head rise for pump 2.
  h.onModal<GlobalJctForm>([&](GlobalJctForm& f, User& u) {
    f.LST_Junctions.setSelected(0, true);
    h.onModal<PumpForm>([&](PumpForm& p, User& pu) {
      EXPECT_EQ(p.FormUsage(), 1);
      EXPECT_FALSE(p.TXT_JctNumber.enabled());
      pu.click(p.OPT_Type[3]);
      pu.select(p.CMB_FlowHeadUnits, "feet");
      pu.type(p.TXT_AssignedFlowHead, "60");
      pu.click(p.BTN_OK);
    });
    u.click(f.BTN_OpenSpecWindow);
    ASSERT_TRUE(f.GRD_SpecificJctChanges.visible());
    for (int r = 0; r < f.GRD_SpecificJctChanges.rows(); ++r)
      if (ui::ToInt(f.GRD_SpecificJctChanges.rowData(r)) != 0 && f.GRD_SpecificJctChanges.textMatrix(r, 3).find("Head") != std::string::npos)
        u.toggleCell(f.GRD_SpecificJctChanges, r, 1);
    const int model = RowLabelled(f.GRD_SpecificJctChanges, "Pump Model");
    if (model >= 0) u.toggleCell(f.GRD_SpecificJctChanges, model, 1);
    h.expectMessage("Changes completed.", ui::MsgOK);
    u.click(f.BTN_ApplyChanges);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1167);
  h.verifyAllConsumed();
  const CJctPump& pump = *Jct(2).TypedSlot<CJctPump>(17);
  EXPECT_EQ(pump.PumpType(), 3);
  EXPECT_FLOAT_EQ(pump.DesignFlowHead, 60.0f);
}

}  // namespace

namespace {

// The transient page: the second table shows once the transient starts on two events; a speed
// table typed into it is shifted by the time-offset command of that table's menu (the first
// table stays), copied and pasted into the first; OK stores both tables in the pump with the preferred time unit and percent values.
TEST_F(PumpWindowTest, TransientTablesTakeTimeOffsetsAndGoIntoThePump) {
  BuildPumpedLine();
  const std::string minutes = COMPDATA::InputPrefs.PreferredUnits[24];
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 4);
    ui::FlexGrid& first = f.Transient.Transients[0]->GRD_TransientData;
    ui::FlexGrid& second = f.Transient.Transients[1]->GRD_TransientData;
    EXPECT_EQ(first.textMatrix(0, 1), "Time\r\n(" + minutes + ")");
    EXPECT_FALSE(f.Transient.TAB_TransientData.tabVisible(1));
    u.click(f.Transient.OPT_StartTransient[2]);
    u.selectTab(f.Transient.TAB_TransientData, 1);
    const char* table[][2] = {{"0", "100"}, {"10", "80"}, {"20", "1e2"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 2; ++c) EXPECT_TRUE(u.editCell(second, r + 1, c + 1, table[r][c]));
    h.expectMessage("Only real numbers are allowed. Please enter a new value.", ui::MsgOK);
    EXPECT_FALSE(u.editCell(second, 4, 1, "soon"));
    second.cancelEdit();
    h.onPopup("Table").choose(5);
    h.onModal<NameForm>([&](NameForm& n, User& nu) {
      EXPECT_EQ(n.caption(), " Time Offset ");
      EXPECT_EQ(n.LBL_Header.caption(), "Time Offset (" + minutes + "):");
      nu.type(n.TXT_Name, "5");
      nu.click(n.BTN_OK);
    });
    u.click(f.Transient.Transients[1]->BTN_EditTransGrid);
    EXPECT_EQ(second.textMatrix(1, 1), "5");
    EXPECT_EQ(second.textMatrix(3, 1), "25");
    EXPECT_EQ(second.textMatrix(4, 1), "");
    EXPECT_EQ(first.textMatrix(1, 1), "");
    // An offset that takes the times out of range is refused and leaves them as they were.
    h.onPopup("Table").choose(5);
    h.onModal<NameForm>([&](NameForm& n, User& nu) {
      nu.type(n.TXT_Name, "1E39");
      nu.click(n.BTN_OK);
    });
    h.expectMessage("Overflow", ui::MsgOK);
    u.click(f.Transient.Transients[1]->BTN_EditTransGrid);
    EXPECT_EQ(second.textMatrix(1, 1), "5");
    EXPECT_EQ(second.textMatrix(3, 1), "25");
    h.onPopup("Table").choose(4);
    u.click(f.Transient.Transients[1]->BTN_EditTransGrid);
    u.selectTab(f.Transient.TAB_TransientData, 0);
    first.select(1, 1);
    h.onPopup("Table").choose(1);
    u.click(f.Transient.Transients[0]->BTN_EditTransGrid);
    EXPECT_EQ(first.textMatrix(2, 1), "15");
    EXPECT_EQ(first.textMatrix(2, 2), "80");
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  CJctPump& pump = *Jct(2).TypedSlot<CJctPump>(17);
  for (std::int16_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const CRawDataSet* set = pump.TransientData(i);
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->NumDataPoints(), 3);
    EXPECT_FLOAT_EQ(set->XValue(3), 25.0f);
    EXPECT_FLOAT_EQ(set->YValue(2, 1), 80.0f);
    EXPECT_EQ(set->XUnits, minutes);
    EXPECT_EQ(set->YUnits(1), "Percent");
  }
}

// The transient events of the pump window watch what their parameter names: a pipe with its
// end, the model's pumps, its tanks; state parameters of valves the model lacks are not offered.
// The chosen objects go into the pump on OK and are shown again on reopening.
TEST_F(PumpWindowTest, TransientEventsOfferTheObjectsTheirParameterWatches) {
  BuildPumpedLine();
  const auto choose = [](User& u, ui::ComboBox& combo, std::int32_t data) {
    for (int k = 0; k < combo.listCount(); ++k)
      if (combo.itemData(k) == data) u.select(combo, combo.list(k));
  };
  const auto data = [](const ui::ComboBox& combo) { return combo.listIndex() < 0 ? -1 : combo.itemData(combo.listIndex()); };
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 4);
    JctTransientPage& t = f.Transient;
    u.click(t.OPT_StartTransient[3]);
    ASSERT_TRUE(t.TAB_Event.visible());
    JctTransientPage::EventPage& first = *t.Events[0];
    JctTransientPage::EventPage& second = *t.Events[1];
    EXPECT_EQ(first.CMB_EventParameter.findItem("Check Valve State"), -1);
    EXPECT_EQ(first.CMB_EventParameter.findItem("Control Valve State"), -1);
    EXPECT_EQ(first.CMB_EventParameter.findItem("Valve Open Percent"), -1);
    // Both tanks, in number order.
    u.select(first.CMB_EventParameter, "Reservoir Liquid Height");
    ASSERT_EQ(first.CMB_EventFirstObject.listCount(), 2);
    EXPECT_EQ(first.CMB_EventFirstObject.itemData(0), 1);
    EXPECT_EQ(first.CMB_EventFirstObject.itemData(1), 3);
    // A pipe and its end; the junction list gives way to the pipes.
    u.select(first.CMB_EventParameter, "Pressure Static at Pipe");
    EXPECT_EQ(first.LBL_EventFirstObject.caption(), "Pipe:");
    ASSERT_TRUE(first.CMB_EventFirstLocation.visible());
    ASSERT_EQ(first.CMB_EventFirstObject.listCount(), 2);
    EXPECT_FALSE(first.CMB_EventSecondObject.visible());
    choose(u, first.CMB_EventFirstObject, 2);
    choose(u, first.CMB_EventFirstLocation, 2);
    u.select(first.CMB_EventOperator, "Greater Than");
    u.type(first.TXT_EventValue, "30");
    u.select(first.CMB_EventValueUnits, "psia");
    // The pumps of the model.
    u.selectTab(t.TAB_Event, 1);
    u.select(second.CMB_EventParameter, "Pump Speed");
    EXPECT_EQ(second.LBL_EventFirstObject.caption(), "Pump:");
    ASSERT_EQ(second.CMB_EventFirstObject.listCount(), 1);
    EXPECT_EQ(data(second.CMB_EventFirstObject), 2);
    EXPECT_FALSE(second.CMB_EventFirstLocation.visible());
    u.select(second.CMB_EventOperator, "Less Than");
    u.type(second.TXT_EventValue, "50");
    u.select(second.CMB_EventValueUnits, "Percent");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  const CJctPump& pump = *Jct(2).TypedSlot<CJctPump>(17);
  EXPECT_EQ(pump.Events().AbsoluteTime, 3);
  EXPECT_EQ(pump.Events().EventParameter[0], 1);
  EXPECT_EQ(pump.Events().EventOperator[0], 0);
  EXPECT_EQ(pump.Events().EventFirstObject[0], 2);
  EXPECT_EQ(pump.Events().EventFirstLocation[0], 2);
  EXPECT_FLOAT_EQ(pump.Events().EventValue[0], 30.0f);
  EXPECT_EQ(pump.Events().EventValueUnits[0], "psia");
  EXPECT_EQ(pump.Events().EventParameter[1], 7);
  EXPECT_EQ(pump.Events().EventOperator[1], 4);
  EXPECT_EQ(pump.Events().EventFirstObject[1], 2);
  EXPECT_FLOAT_EQ(pump.Events().EventValue[1], 50.0f);
  EXPECT_EQ(pump.Events().EventValueUnits[1], "Percent");
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    JctTransientPage& t = f.Transient;
    EXPECT_TRUE(t.OPT_StartTransient[3].value());
    const JctTransientPage::EventPage& first = *t.Events[0];
    const JctTransientPage::EventPage& second = *t.Events[1];
    EXPECT_EQ(first.CMB_EventParameter.text(), "Pressure Static at Pipe");
    EXPECT_TRUE(first.CMB_EventFirstObject.visible());
    EXPECT_EQ(data(first.CMB_EventFirstObject), 2);
    EXPECT_EQ(first.CMB_EventFirstLocation.text(), "Outlet");
    EXPECT_EQ(first.TXT_EventValue.text(), "30");
    EXPECT_EQ(first.CMB_EventValueUnits.text(), "psia");
    EXPECT_EQ(second.CMB_EventParameter.text(), "Pump Speed");
    EXPECT_EQ(second.LBL_EventFirstObject.caption(), "Pump:");
    EXPECT_EQ(data(second.CMB_EventFirstObject), 2);
    EXPECT_EQ(second.CMB_EventOperator.text(), "Less Than");
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
}

// "Cost Application..." on the optimization page edits the pump the window shows: the window's
// OK keeps the edit, its Cancel drops it.
TEST_F(PumpWindowTest, CostApplicationEditsThePumpShown) {
  BuildPumpedLine();
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    h.onModal<PumpForm>([&](PumpForm& f, User& u) {
      u.selectTab(f.TAB_Specs, 6);
      // The cost application is offered for a cost that counts.
      EXPECT_FALSE(f.BTN_SetJctCost.enabled());
      u.click(f.OPT_IncludeCost[1]);
      h.onModalNamed("CostApplyMgrForm", [&](ui::Form& form, User& cu) {
        auto& c = static_cast<CostApplyMgrForm&>(form);
        int row = -1;
        for (int r = 0; r < c.GRD_CostApply.rows(); ++r)
          if (ui::ToText(c.GRD_CostApply.rowData(r)) == "JT17-0-M-1") row = r;
        ASSERT_GT(row, 0);
        EXPECT_TRUE(cu.editCell(c.GRD_CostApply, row, 2, "80"));
        cu.click(c.BTN_OK);
      });
      u.click(f.BTN_SetJctCost);
      EXPECT_FLOAT_EQ(f.FormJctObj->GetCostMult(1), 80.0f);
      u.click(ok ? f.BTN_OK : f.BTN_Cancel);
    });
    OpenPumpWindow();
    h.verifyAllConsumed();
    EXPECT_FLOAT_EQ(Jct(2).GetCostMult(1), ok ? 80.0f : 100.0f);
  }
}

// The tabs of the pages show, as soon as the user leaves a page, whether something was entered
// there: a speed other than 100 % marks "Variable Speed", the viscosity correction "Optional".
TEST_F(PumpWindowTest, PageTabsAreMarkedOnLeavingThePage) {
  BuildPumpedLine();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    EXPECT_EQ(f.TAB_Specs.tabPicture(1), "");
    EXPECT_EQ(f.TAB_Specs.tabPicture(5), "");
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.OPT_Speed[0]);
    u.type(f.TXT_Speed, "80");
    u.selectTab(f.TAB_Specs, 5);
    EXPECT_NE(f.TAB_Specs.tabPicture(1), "");
    EXPECT_EQ(f.TAB_Specs.tabCaption(1), "Variab&le Speed  ");
    u.click(f.CHK_ViscosityCorrection);
    u.selectTab(f.TAB_Specs, 1);
    EXPECT_NE(f.TAB_Specs.tabPicture(5), "");
    u.type(f.TXT_Speed, "100");
    u.selectTab(f.TAB_Specs, 0);
    EXPECT_EQ(f.TAB_Specs.tabPicture(1), "");
    EXPECT_EQ(f.TAB_Specs.tabCaption(1), "  Variab&le Speed  ");
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
}

// A pump whose database component has left the user's data since it was chosen: opening its
// window says so, the database list names no component, and OK leaves the pump on none.
TEST_F(PumpWindowTest, AComponentNoLongerInTheUserDataIsReported) {
  BuildPumpedLine();
  // The component holds the pump as the window stores a fixed flow of 30 lbm/sec.
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.click(f.OPT_Type[2]);
    u.select(f.CMB_FlowHeadUnits, "lbm/sec");
    u.type(f.TXT_AssignedFlowHead, "30");
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  const CJctPump& source = *Jct(2).TypedSlot<CJctPump>(17);
  if (COMPDATA::CustomJcts.empty()) COMPDATA::CustomJcts.resize(1);
  auto component = std::make_unique<CCustomJct>();
  component->JctType = 17;
  component->CustomName = "Line Pump A";
  component->DBSourceNum = 0;
  component->DataLine = "Line Pump A,11070017,3,1,None" + source.BuildJctTypeData(true);
  COMPDATA::CustomJcts.push_back(std::move(component));
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.select(f.CMB_CustomList, "Line Pump A");
    EXPECT_TRUE(f.OPT_Type[2].value());
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  ASSERT_EQ(Jct(2).CustomName, "Line Pump A");
  COMPDATA::CustomJcts.pop_back();
  h.expectMessage("Error reading in custom junction component 'Line Pump A'. This component is no longer in your user data file.",
                  ui::MsgOK);
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    EXPECT_EQ(f.CMB_CustomList.listIndex(), -1);
    EXPECT_TRUE(f.OPT_Type[2].value());
    EXPECT_EQ(f.TXT_AssignedFlowHead.text(), "30");
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).CustomName, "None");
}

// A database component with measured curve points, taken unchanged: OK keeps the pump on the
// component, and its configuration on a data set of the model holding the component's points.
TEST_F(PumpWindowTest, AComponentWithCurvePointsTakenAsItIsStaysTheComponent) {
  BuildPumpedLine();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    FitThreePointCurve();
    u.click(f.BTN_PumpConfig);
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  const CJctPump& source = *Jct(2).TypedSlot<CJctPump>(17);
  ASSERT_EQ(source.NumConfigs(), 1);
  const CRawDataSet* points = COMPDATA::RawDataManager().RawDataSet(
      COMPDATA::RawDataManager().GetDataSetIndex(source.PumpConfig(1)->RawDataFileName));
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->NumDataPoints(), 3);
  if (COMPDATA::CustomJcts.empty()) COMPDATA::CustomJcts.resize(1);
  auto component = std::make_unique<CCustomJct>();
  component->JctType = 17;
  component->CustomName = "Measured Pump";
  component->DBSourceNum = 0;
  component->DataLine = "Measured Pump,11070017,3,1," + points->BuildDataSetData(true) + source.BuildJctTypeData(true);
  COMPDATA::CustomJcts.push_back(std::move(component));
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.select(f.CMB_CustomList, "Measured Pump");
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  COMPDATA::CustomJcts.pop_back();
  EXPECT_EQ(Jct(2).CustomName, "Measured Pump");
  const CJctPump& pump = *Jct(2).TypedSlot<CJctPump>(17);
  ASSERT_EQ(pump.NumConfigs(), 1);
  const CRawDataSet* taken = COMPDATA::RawDataManager().RawDataSet(
      COMPDATA::RawDataManager().GetDataSetIndex(pump.PumpConfig(1)->RawDataFileName));
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->NumDataPoints(), 3);
}

// With heat transfer the Thermal page takes the heat added as a percentage, in percent alone,
// or as a heat rate in any heat rate unit; the amount and its unit come back on reopening.
TEST_F(PumpWindowTest, HeatAddedIsAPercentOrAHeatRate) {
  BuildPumpedLine();
  COMPDATA::SysProps.PropertyVariation = 2;
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    ASSERT_TRUE(f.TAB_Specs.tabVisible(2));
    u.selectTab(f.TAB_Specs, 2);
    EXPECT_TRUE(f.OPT_HeatAddedType[0].value());
    ASSERT_EQ(f.CMB_ThermalPercentageUnits.listCount(), 1);
    EXPECT_EQ(f.CMB_ThermalPercentageUnits.text(), "Percent");
    u.click(f.OPT_HeatAddedType[2]);
    EXPECT_GT(f.CMB_ThermalPercentageUnits.listCount(), 1);
    u.click(f.OPT_HeatAddedType[1]);
    EXPECT_EQ(f.CMB_ThermalPercentageUnits.listCount(), 1);
    u.type(f.TXT_ThermalPercentage, "40");
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    EXPECT_TRUE(f.OPT_HeatAddedType[1].value());
    EXPECT_EQ(f.TXT_ThermalPercentage.text(), "40");
    EXPECT_EQ(f.CMB_ThermalPercentageUnits.text(), "Percent");
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  COMPDATA::SysProps.PropertyVariation = 0;
}

// The table of motor and drive efficiencies on the Optional page: one click on a cell opens its
// editor (not on the row numbers), a negative efficiency is refused, an empty cell accepted, the
// arrow beside "Edit Table" opens the table menu, and OK keeps the table for the reopened window.
TEST_F(PumpWindowTest, EfficiencyTableEditsOnOneClickAndComesBack) {
  BuildPumpedLine();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    ui::FlexGrid& g = f.GRD_EfficiencyData;
    u.selectTab(f.TAB_Specs, 5);
    u.clickCell(g, 1, 0);
    EXPECT_FALSE(g.editing());
    u.clickCell(g, 1, 1);
    EXPECT_TRUE(g.editing());
    g.cancelEdit();
    EXPECT_TRUE(u.editCell(g, 1, 1, "10"));
    EXPECT_TRUE(u.editCell(g, 1, 2, "90"));
    h.expectMessage(ui::test::Contains("Motor Eff. (%)"), ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, 2, 2, "-5"));
    g.cancelEdit();
    EXPECT_TRUE(u.editCell(g, 2, 4, ""));
    h.onPopup("Table");
    u.click(f.PIC_ButtonImage);
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    EXPECT_EQ(f.GRD_EfficiencyData.textMatrix(1, 1), "10");
    EXPECT_EQ(f.GRD_EfficiencyData.textMatrix(1, 2), "90");
    EXPECT_EQ(f.GRD_EfficiencyData.textMatrix(2, 2), "");
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
}

}  // namespace

// Curve points cleared in the curve-fit window stay cleared: OK saves the emptied copy over the
// pump's curve data set, so the next opening hands the curve-fit window no old points; the fit
// itself stays with the configuration.
TEST_F(PumpWindowTest, CurvePointsClearedInTheCurveFitWindowStayCleared) {
  BuildPumpedLine();
  FitThreePointCurve();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.click(f.BTN_PumpConfig);
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  const CJctPump& pump = *Jct(2).TypedSlot<CJctPump>(17);
  ASSERT_EQ(pump.NumConfigs(), 1);
  const std::string key = pump.PumpConfig(1)->RawDataFileName;
  ASSERT_TRUE(CommonStrings::IsTextSpecified(key));
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    h.onModal<CurveFitConfigurationForm>([&](CurveFitConfigurationForm& w, User& wu) {
      wu.selectTab(w.TAB_Data, 0);
      for (int r = 3; r <= 5; ++r)
        for (int c = 1; c <= 2; ++c) wu.editCell(w.GRD_Data, r, c, "");
      wu.click(w.BTN_OK);
    });
    u.click(f.BTN_PumpConfig);
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  ASSERT_EQ(pump.NumConfigs(), 1);
  EXPECT_EQ(pump.PumpConfig(1)->RawDataFileName, key);
  EXPECT_NEAR(pump.PumpConfig(1)->CurveFitConstant(0), 100.0f, 1e-3f);
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    h.onModal<CurveFitConfigurationForm>([&](CurveFitConfigurationForm& w, User& wu) {
      for (int r = 3; r <= 5; ++r) {
        EXPECT_EQ(w.GRD_Data.textMatrix(r, 1), "") << r;
        EXPECT_EQ(w.GRD_Data.textMatrix(r, 2), "") << r;
      }
      wu.click(w.BTN_Cancel);
    });
    u.click(f.BTN_PumpConfig);
    u.click(f.BTN_Cancel);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
}

// Pump 4 takes pump 2's curve data set through "Copy Data From Jct..." and runs at its own speed.
// Pump 2's curve changed in its window with "Update Each One Using This New Data": pump 4's
// configuration takes the new curve and pump 4 keeps its own speed.
TEST_F(PumpWindowTest, SharedCurveUpdateReachesTheOtherPumpsConfigurationOnly) {
  BuildPumpedLine();
  Drop(17, 7000, 3000);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  FitThreePointCurve();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.click(f.BTN_PumpConfig);
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.OPT_Speed[0]);
    u.type(f.TXT_Speed, "100");
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  const CJctPump& edited = *Jct(2).TypedSlot<CJctPump>(17);
  ASSERT_EQ(edited.NumConfigs(), 1);
  const std::string key = edited.PumpConfig(1)->RawDataFileName;
  ASSERT_TRUE(CommonStrings::IsTextSpecified(key));
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    h.onModal<PipeSameAsForm>([](PipeSameAsForm& s, User& su) {
      su.click(s.BTN_Select[0]);
      su.click(s.BTN_OK);
    });
    u.select(f.CMB_SameAs, 0);
    u.selectTab(f.TAB_Specs, 1);
    u.type(f.TXT_Speed, "90");
    u.click(f.BTN_OK);
  });
  h.router().dblClick(ws->PIC_Workspace, 7000, 3000);
  h.verifyAllConsumed();
  const CJctPump& sharer = *Jct(4).TypedSlot<CJctPump>(17);
  ASSERT_EQ(sharer.NumConfigs(), 1);
  ASSERT_EQ(sharer.PumpConfig(1)->RawDataFileName, key);
  ASSERT_NEAR(sharer.Speed, 0.9f, 1e-6f);
  ASSERT_NEAR(sharer.PumpConfig(1)->CurveFitConstant(0), 100.0f, 1e-3f);

  FitThreePointCurve(nullptr, 120.0);
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.click(f.BTN_PumpConfig);
    h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, User& bu) {
      EXPECT_EQ(box.caption(), "Raw Data Change Options");
      bu.click(box.OPT_GeneralOptions[1]);
      bu.click(box.BTN_OK);
    });
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  ASSERT_NEAR(edited.PumpConfig(1)->CurveFitConstant(0), 120.0f, 1e-3f);
  EXPECT_EQ(sharer.PumpConfig(1)->RawDataFileName, edited.PumpConfig(1)->RawDataFileName);
  EXPECT_NEAR(sharer.PumpConfig(1)->CurveFitConstant(0), 120.0f, 1e-3f);
  EXPECT_NEAR(sharer.Speed, 0.9f, 1e-6f);
}

// The pump's speed, then its curve, edited in its window between Runs: each Run solves on the
// edited curve, as a model drawn with it from the start does.
TEST_F(PumpWindowTest, CurveAndSpeedEditedBetweenRunsSolveOnTheEditedCurve) {
  BuildPumpedLine();
  FitThreePointCurve();
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.click(f.BTN_PumpConfig);
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.OPT_Speed[0]);
    u.type(f.TXT_Speed, "100");
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  Run();
  auto hand = [](double k, double shutOff) { return std::sqrt((k * k * shutOff - 20.0) / (0.01 + PipeResistance())); };
  ASSERT_NEAR(Pipe(1).OutputFlowPipe, hand(1.0, 100.0), 1e-3 * hand(1.0, 100.0));

  // Each edit and the Run after it: the flow of the edited curve, as a model drawn with it from
  // the start solves (PumpDefinedInItsWindowRunsOnItsCurve), not that of the curve before.
  auto runEdited = [&](double expected) {
    Run(false);
    EXPECT_NEAR(Pipe(1).OutputFlowPipe, expected, 1e-3 * expected);
    EXPECT_NEAR(Pipe(2).OutputFlowPipe, expected, 1e-3 * expected);
  };
  // OK on a model with results asks first whether they may go.
  auto confirm = [&] {
    h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, User& bu) {
      EXPECT_EQ(box.caption(), "Confirmation");
      bu.click(box.BTN_OK);
    });
  };
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    u.type(f.TXT_Speed, "90");
    confirm();
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  runEdited(hand(0.9, 100.0));

  FitThreePointCurve(nullptr, 120.0);
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.click(f.BTN_PumpConfig);
    confirm();
    u.click(f.BTN_OK);
  });
  OpenPumpWindow();
  h.verifyAllConsumed();
  runEdited(hand(0.9, 120.0));
}
