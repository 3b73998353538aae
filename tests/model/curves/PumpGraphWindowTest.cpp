// The pump graph window: the candidate's curves with the operating point and the title lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/PumpGraphForm.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "platform/ui/Harness.h"

namespace {

// Builds a pump with one configuration that has a head curve only. The pointers pump and config
// lead into jct and are valid no longer than it is. The tests change config first and then let
// DrawGraph read it.
class PumpGraphWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    COMPDATA::GeneralPrefs = GeneralPrefsData{};
    JunctionTypes::RegisterBuiltInTypes();
    Units::InitUnitFamilies();
    jct.InitializeJctType(17);
    pump = dynamic_cast<CJctPump*>(jct.SpecificJunctionType());
    ASSERT_NE(pump, nullptr);
    pump->FlowUnits = COMPDATA::GetDefaultFlowUnits(0);
    pump->PressureUnits = "feet";
    pump->AddPumpConfig();
    pump->CurrentConfig = 1;
    config = pump->PumpConfig(1);
    // dH = 100 - 0.001 Q^2, to 300 with no end of curve.
    config->NumCurveFitConsts = 3;
    config->SetCurveFitConstant(0, 100);
    config->SetCurveFitConstant(2, -0.001f);
    config->NumNPSHCurveFitConsts = 0;
    config->NumEffCurveFitConsts = 0;
    config->MaxGraphX = 300;
    config->RunoutFlow = -1;
    // The flags are refreshed after the two counts are set to 0, so the graph finds no NPSH or
    // efficiency curve; a test that adds one has to call this again.
    config->UpdateCheckForDataExist();
    custom.CustomName = "Model 3x2-8";
  }
  ui::test::Harness h;
  CJctCommon jct;
  CJctPump* pump = nullptr;
  CPumpConfiguration* config = nullptr;
  CCustomJct custom;
};

}  // namespace

TEST_F(PumpGraphWindow, HeadCurveAndOperatingPointWithoutOptionalCurves) {
  PumpGraphForm f(h);
  f.load();
  f.FormJctObj = &jct;
  f.LocalCustomJctObj = &custom;
  f.OperatingFlow = 150;
  f.OperatingHead = 80;
  f.DrawGraph();
  const ui::GraphModel& g = f.GRA_Curve.model;
  ASSERT_EQ(g.series.size(), 2u);  // head and the operating point
  EXPECT_TRUE(g.overlayCurve.points.empty());
  EXPECT_FLOAT_EQ(static_cast<float>(g.series[0].points.back().x), 300.0f);
  EXPECT_NEAR(g.series[0].points.back().y, 10.0, 1e-3);
  // Without an end of curve the left tick is 3 % of the graph end; the vertical one 5 % of the
  // largest head (100) long.
  const auto& op = g.series[1].points;
  // The operating point is drawn as a corner: the end of the left tick at x = 150 - 9 = 141, the
  // point itself at 80, and the end of the lower tick at 80 - 5 = 75.
  ASSERT_EQ(op.size(), 3u);
  EXPECT_FLOAT_EQ(static_cast<float>(op[0].x), 150 - 9.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(op[1].y), 80);
  EXPECT_NEAR(op[2].y, 75.0, 1e-4);
  EXPECT_EQ(g.title, "Custom Pump: Model 3x2-8");
  EXPECT_EQ(g.leftTitle, "Head (feet)");
}

TEST_F(PumpGraphWindow, EfficiencyOnTheSecondAxisAndRunoutTick) {
  config->NumEffCurveFitConsts = 3;
  config->SetEffCurveFitConstant(1, 0.6f);
  config->SetEffCurveFitConstant(2, -0.0015f);
  config->RunoutFlow = 250;
  // This is the pump's own flow unit, so the 250 needs no conversion and ends the curves before
  // the MaxGraphX of 300.
  config->RunoutFlowUnits = pump->FlowUnits;
  config->UpdateCheckForDataExist();
  pump->PowerUnits = "Percent";
  PumpGraphForm f(h);
  f.load();
  f.FormJctObj = &jct;
  f.LocalCustomJctObj = &custom;
  f.OperatingFlow = 100;
  f.OperatingHead = 90;
  f.DrawGraph();
  const ui::GraphModel& g = f.GRA_Curve.model;
  ASSERT_FALSE(g.overlayCurve.points.empty());
  EXPECT_EQ(g.overlayTitle, "Efficiency (Percent)");
  // The curves stop at the end of curve; the tick is 3 % of it.
  EXPECT_FLOAT_EQ(static_cast<float>(g.series[0].points.back().x), 250.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(g.series[1].points[0].x), 100 - 7.5f);
  // ShowForm does not return until the window closes, so the user's clicks are registered before
  // it is called.
  h.onModal<PumpGraphForm>([](PumpGraphForm& w, ui::test::User& u) {
    u.click(w.BTN_PrintGraph);
    u.click(w.BTN_Close);
  });
  f.ShowForm();
  bool printed = false;
  for (const auto& e : h.log()) printed |= e.kind == "print" && e.answer == 1;
  EXPECT_TRUE(printed);
}

TEST_F(PumpGraphWindow, TitleNamesTheOperatingPumpWhenBothLinesFit) {
  // The list is global and owns its junctions, so it is moved aside and put back at the end. Index
  // 0 stays empty and the feed pump sits at 1.
  auto saved = std::move(GLOBAL::JctList);
  GLOBAL::JctList.clear();
  GLOBAL::JctList.resize(2);
  GLOBAL::JctList[1] = std::make_unique<CJctCommon>();
  GLOBAL::JctList[1]->SetName("Feed Pump");
  PumpGraphForm f(h);
  f.load();
  f.FormJctObj = &jct;
  f.LocalCustomJctObj = &custom;
  f.BasisPumpJctIndex = 1;
  f.DrawGraph();
  const std::string title = f.GRA_Curve.model.title;
  EXPECT_EQ(title.rfind("Custom Pump: Model 3x2-8\nOperating Pump: ", 0), 0u) << title;
  // With 60 characters the first line is 13 + 60 = 73 long; when the two lines do not fit, the
  // operating pump is dropped and the custom pump's name is kept whole.
  custom.CustomName = std::string(60, 'X');
  f.DrawGraph();
  EXPECT_EQ(f.GRA_Curve.model.title, "Custom Pump: " + std::string(60, 'X'));
  GLOBAL::JctList = std::move(saved);
}

TEST_F(PumpGraphWindow, FlowLabelsGroupThousands) {
  // dH = 100 - 1e-5 Q^2 to 3000: the flow axis reads in thousands.
  config->SetCurveFitConstant(2, -1e-5f);
  const struct {
    float end;
    const char* shown;
    const char* notShown;
  } cases[] = {{3000, "1,000", "1000"}, {300, "100", "100.0"}};
  for (const auto& c : cases) {
    config->MaxGraphX = c.end;
    PumpGraphForm f(h);
    f.load();
    f.FormJctObj = &jct;
    f.LocalCustomJctObj = &custom;
    f.DrawGraph();
    std::vector<std::string> texts;
    // The labels are taken from the drawn picture, where the number format has been applied. The
    // search compares whole strings, so "1,000" does not pass for "1000".
    for (const ui::DrawOp& op : f.GRA_Curve.picture().ops())
      if (op.kind == ui::DrawOp::Text) texts.push_back(op.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.shown), texts.end()) << c.end;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), c.notShown), texts.end()) << c.end;
  }
}
