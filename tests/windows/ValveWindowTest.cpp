// The valve windows on the road a user takes: a tank, a valve and a tank dropped on the
// Workspace and joined by two pipes; the valve opened by a double click, its loss given on the
// window's pages, OK pressed and the model run; the pressure lost across the valve must be what
// the loss given makes of the solved flow. Also Cancel, refused entries and the window's tables.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/GRAPHICS_Format.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/windows/QuickGraphForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/CurveFitSteps.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/ControlValveForm.h"
#include "windows/junctions/ThreeWayValveForm.h"
#include "windows/GeneralPreferenceForm.h"
#include "windows/junctions/ValveForm.h"
#include "windows/pipe/DiameterForm.h"
#include "workspace/PopupDisplayForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

using ui::test::User;

namespace {

constexpr double kValvePi = 3.14159265358979;
constexpr double kValveGc = 32.17404;
constexpr double kValveRho = 62.4;

class ValveWindowTest : public WorkspaceFixture {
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

  // Tank 1 at 34.7 psia, valve 2 and tank 3 at 14.7 psia, joined by 100 ft and 900 ft of 0.5 ft
  // pipe of Darcy factor 0.02; the tanks, pipes and fluid are given their data as their own
  // windows would.
  void BuildValvedLine(std::int16_t valveType = 8) {
    Drop(2, 1000, 1000);
    Drop(valveType, 3000, 1000);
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
      tank.SurfacePressure = n == 1 ? 34.7f : 14.7f;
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
    COMPDATA::SysProps.FluidDensity = static_cast<float>(kValveRho);
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
  }

  void OpenValveWindow() { h.router().dblClick(ws->PIC_Workspace, 3000, 1000); }

  // Analysis > Run, ending converged.
  void Run() {
    for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
    main->SetAnalysisType(1);
    h.onFileDialog(ui::SaveDialog).returns((std::filesystem::path(std::getenv("RUREVUV_HOME")) / "Valved Line.qrl").string());
    h.onModal<IterateForm>([&](IterateForm& f, User& u) {
      EXPECT_EQ(f.caption(), "Converged");
      u.click(f.BTN_ViewOutput);
    });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  }

  // The stagnation pressure lost between the end of pipe 1 and the start of pipe 2 (psi).
  static double ValveDrop() { return Pipe(1).OutputPressureStag(2) - Pipe(2).OutputPressureStag(1); }
  // The drop a loss factor K gives the solved flow in the 0.5 ft pipes.
  static double DropOfK(double k) {
    const double area = kValvePi * 0.25 * 0.25;
    const double m = Pipe(1).OutputFlowPipe;
    return k * m * m / (2.0 * kValveGc * kValveRho * area * area) / 144.0;
  }
  // The drop a Cv gives the solved flow: Q (gpm) = Cv sqrt(dP (psi) / SG), SG against 62.375.
  static double DropOfCv(double cv, double flow = Pipe(1).OutputFlowPipe) {
    const double gpm = flow / kValveRho * 448.831;
    return kValveRho / 62.375 * (gpm / cv) * (gpm / cv);
  }
  // On the Loss Model page a user-specified constant K of 2 at elevation 0; on the Transient page
  // a first table holding `value` at 0 and 10 s.
  static void EnterConstantKWithTransientTable(ValveForm& f, User& u, const char* value) {
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_ValveSource[1]);
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "2");
    u.selectTab(f.TAB_Specs, 1);
    ui::FlexGrid& g = f.Transient.Transients[0]->GRD_TransientData;
    EXPECT_TRUE(u.editCell(g, 1, 1, "0"));
    EXPECT_TRUE(u.editCell(g, 1, 2, value));
    EXPECT_TRUE(u.editCell(g, 2, 1, "10"));
    EXPECT_TRUE(u.editCell(g, 2, 2, value));
  }
};

// Each loss model given on the Loss Model page (and the open-percentage table of the Optional
// page) is what the run loses across the valve.
struct ValveLossCase {
  const char* name;
  int source;       // 0 handbook, 1 user specified
  int loss;         // loss model option
  const char* value;  // K or Cv typed ("" for none)
  const char* pctOpen;  // percent open with the Cv from the table ("" for a typed Cv)
};
class ValveLossRoad : public ValveWindowTest, public ::testing::WithParamInterface<ValveLossCase> {};

TEST_P(ValveLossRoad, LossGivenInTheWindowIsLostInTheRun) {
  const ValveLossCase& c = GetParam();
  BuildValvedLine();
  double handbookK = 0.0;
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Valve Specifications");
    EXPECT_EQ(f.TXT_JctNumber.text(), "2");
    EXPECT_EQ(f.LBL_ConnectedPipe[0].caption(), "1");
    EXPECT_EQ(f.LBL_ConnectedPipe[1].caption(), "2");
    u.click(f.OPT_ValveSource[c.source]);
    if (c.source == 0) {
      ASSERT_GT(f.CMB_GenericValves.listCount(), 0);
      EXPECT_TRUE(f.OPT_Loss[1].value());
      EXPECT_FALSE(f.OPT_Loss[0].enabled());
      EXPECT_TRUE(f.FRM_ValveDef.visible());
      u.select(f.CMB_GenericValves, f.CMB_GenericValves.list(f.CMB_GenericValves.listCount() > 3 ? 3 : 0));
      const std::int32_t index = f.CMB_GenericValves.itemData(f.CMB_GenericValves.listIndex());
      handbookK = COMPDATA::AddLossMgr->AddLossItem(index)->CalcLossForItem(-1, 0.5, 0.0);
      EXPECT_NEAR(std::stod(f.TXT_Loss.text()), handbookK, 1e-3 * handbookK);
    } else {
      u.click(f.OPT_Loss[c.loss]);
    }
    if (*c.pctOpen) {
      // The Cv of the table on the Optional page (0/0, 50/200, 100/600) at the percent open.
      u.selectTab(f.TAB_Specs, 2);
      const char* const table[][2] = {{"0", "0"}, {"50", "200"}, {"100", "600"}};
      for (int r = 0; r < 3; ++r) {
        u.editCell(f.PctOpen.GRD_PctOpen, r + 1, 1, table[r][0]);
        u.editCell(f.PctOpen.GRD_PctOpen, r + 1, 2, table[r][1]);
      }
      u.selectTab(f.TAB_Specs, 0);
      u.click(f.OPT_CvType[1]);
      EXPECT_TRUE(f.TXT_PctOpen.enabled());
      u.type(f.TXT_PctOpen, c.pctOpen);
      u.click(f.OPT_Loss[0]);
      EXPECT_EQ(f.TXT_Loss.text(), "400");
    } else if (*c.value) {
      u.type(f.TXT_Loss, c.value);
    }
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  const CJctValve& valve = *Jct(2).TypedSlot<CJctValve>(8);
  EXPECT_EQ(valve.ValveSource, c.source);
  EXPECT_EQ(valve.LossType, c.loss);
  Run();
  double expected = 0.0;
  if (c.source == 0) expected = DropOfK(handbookK);
  else if (*c.pctOpen) expected = DropOfCv(200.0 + (std::stod(c.pctOpen) - 50.0) * 8.0);
  else expected = c.loss == 0 ? DropOfCv(std::stod(c.value)) : DropOfK(std::stod(c.value));
  ASSERT_GT(expected, 0.01);
  EXPECT_NEAR(ValveDrop(), expected, 2e-3 * expected);
}

INSTANTIATE_TEST_SUITE_P(LossModels, ValveLossRoad,
                         ::testing::Values(ValveLossCase{"UserK", 1, 1, "12", ""}, ValveLossCase{"UserCv", 1, 0, "250", ""},
                                           ValveLossCase{"Handbook", 0, 1, "", ""}, ValveLossCase{"CvFromOpenTable", 1, 0, "", "75"}),
                         [](const ::testing::TestParamInfo<ValveLossCase>& info) { return std::string(info.param.name); });

// A control valve set up in its window holds its set point in the run: a PRV the pressure after
// it, a PSV the pressure before it, an FCV its flow, a PDCV the pressure it takes away.
struct SetpointCase {
  const char* name;
  int kind;           // valve type option
  const char* value;  // set point
  const char* units;
  int held;  // what the run holds: 0 pressure after the valve, 1 before it, 2 the flow, 3 the drop
};
class ControlValveRoad : public ValveWindowTest, public ::testing::WithParamInterface<SetpointCase> {};

TEST_P(ControlValveRoad, SetpointChosenInTheWindowIsHeldInTheRun) {
  const SetpointCase& c = GetParam();
  BuildValvedLine(9);
  h.onModal<ControlValveForm>([&](ControlValveForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Control Valve Specifications");
    u.click(f.OPT_ValveType[c.kind]);
    EXPECT_EQ(f.FRM_Stag.enabled(), c.kind <= 1);
    u.click(f.OPT_ControlType[1]);
    u.select(f.CMB_ControlUnits, c.units);
    u.type(f.TXT_Control, c.value);
    if (c.kind <= 1) u.click(f.OPT_Stagnation[0]);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  const CJctControlValve& valve = *Jct(2).TypedSlot<CJctControlValve>(9);
  EXPECT_EQ(valve.ValveType, c.kind);
  EXPECT_EQ(valve.ControlUnits, c.units);
  Run();
  const double held[] = {Pipe(2).OutputPressureStag(1), Pipe(1).OutputPressureStag(2), Pipe(1).OutputFlowPipe, ValveDrop()};
  EXPECT_NEAR(held[c.held], std::stod(c.value), 1e-3 * std::stod(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    ValveKinds, ControlValveRoad,
    ::testing::Values(SetpointCase{"PRV", 0, "25", "psia", 0},
                      SetpointCase{"PSV", 1, "34", "psia", 1},
                      SetpointCase{"FCV", 2, "20", "lbm/sec", 2},
                      SetpointCase{"PDCV", 3, "5", "psid", 3}),
    [](const ::testing::TestParamInfo<SetpointCase>& info) { return std::string(info.param.name); });

// Cancel leaves the junction's record line as it was, whatever was typed.
TEST_F(ValveWindowTest, CancelLeavesTheRecordLineUnchanged) {
  for (std::int16_t type : {8, 9}) {
    SCOPED_TRACE(type);
    TearDown();
    SetUp();
    BuildValvedLine(type);
    const std::string before = Jct(2).BuildData(false);
    const auto edit = [&](JctWindow& f, User& u, ui::TextBox& box) {
      u.type(box, "7");
      u.selectTab(f.TAB_Specs, 2);
      u.type(f.TXT_DesignFactorJct, "1.2");
      u.click(f.BTN_Cancel);
    };
    if (type == 8) h.onModal<ValveForm>([&](ValveForm& f, User& u) { edit(f, u, f.TXT_Loss); });
    else h.onModal<ControlValveForm>([&](ControlValveForm& f, User& u) { edit(f, u, f.TXT_Control); });
    OpenValveWindow();
    h.verifyAllConsumed();
    EXPECT_EQ(Jct(2).BuildData(false), before);
  }
}

// OK with an entry that fails its check keeps the window open and says why; the model junction
// is untouched.
TEST_F(ValveWindowTest, RefusedEntriesKeepTheWindowOpen) {
  BuildValvedLine();
  struct Case {
    const char* what;
    int loss;
    int page;
    ui::TextBox ValveForm::* field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"Cv", 0, 0, &ValveForm::TXT_Loss, "0", "The Valve Cv must be greater than zero."},
      {"K", 1, 0, &ValveForm::TXT_Loss, "-2", "A negative Loss Factor is not allowed."},
      {"restricted area", 1, 2, &ValveForm::TXT_RestrictedArea, "0", "The Restricted Flow Area must be greater than zero."},
      {"design factor", 1, 2, &ValveForm::TXT_DesignFactorJct, "0", "The Design Factor must be greater than zero."},
  };
  const std::string before = Jct(2).BuildData(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.onModal<ValveForm>([&](ValveForm& f, User& u) {
      u.click(f.OPT_Loss[c.loss]);
      u.selectTab(f.TAB_Specs, c.page);
      u.type(f.*c.field, c.text);
      h.expectMessage(ui::test::StartsWith(c.message), ui::MsgOK);
      u.click(f.BTN_OK);
      EXPECT_TRUE(f.visible());
      EXPECT_EQ(f.activeControl(), &(f.*c.field));
      EXPECT_EQ(Jct(2).BuildData(false), before);
      u.click(f.BTN_Cancel);
    });
    OpenValveWindow();
    h.verifyAllConsumed();
  }
  // A control valve taking its loss from a table without a fully open row.
  Drop(9, 7000, 3000);
  h.onModal<ControlValveForm>([&](ControlValveForm& f, User& u) {
    u.click(f.OPT_ValveType[0]);
    u.click(f.OPT_Loss[3]);
    u.selectTab(f.TAB_Specs, 2);
    u.editCell(f.PctOpen.GRD_PctOpen, 1, 1, "50");
    u.editCell(f.PctOpen.GRD_PctOpen, 1, 2, "20");
    u.selectTab(f.TAB_Specs, 0);
    h.expectMessage(ui::test::StartsWith("You selected to use the control valve loss from the optional Percent Open table"), ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.TAB_Specs.tab(), 2);
    u.editCell(f.PctOpen.GRD_PctOpen, 2, 1, "100.0");
    u.editCell(f.PctOpen.GRD_PctOpen, 2, 2, "55");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  h.router().dblClick(ws->PIC_Workspace, 7000, 3000);
  h.verifyAllConsumed();
  const CJctControlValve& cv = *Jct(4).TypedSlot<CJctControlValve>(9);
  EXPECT_EQ(cv.LossType, -2);
  EXPECT_FLOAT_EQ(cv.FullOpenLoss, 55.0f);
}

// A three-way valve splitting the flow of tank 1 between tanks 3 and 4: its legs chosen in the
// window (a leg taking another leg's pipe swaps the two), the split legs' Cv read from the
// open-percentage table at the actual percent open, and each leg losing in the run what its Cv
// makes of its flow.
TEST_F(ValveWindowTest, ThreeWayValveSplitsByTheCvOfItsTableAtItsPercentOpen) {
  BuildValvedLine(27);
  Drop(2, 3000, 3000);
  DrawPipe(2950, 1050, 3000, 2950);
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  CJctReservoir& tank = *Jct(4).TypedSlot<CJctReservoir>(2);
  tank.ReservoirType = 0;
  tank.LiquidSurfaceType = 0;
  tank.LiquidElevationUnits = "feet";
  tank.SurfacePressure = 14.7f;
  tank.SurfacePressureUnits = "psia";
  tank.DepthUnits = "feet";
  Jct(4).Defined = true;
  CPipe& third = Pipe(3);
  third.SetID(0.5f);
  third.SetIDUnits("feet");
  third.SetLengthUnits("feet");
  third.AddLengthSegment(500.0f, 0.0f);
  third.SetRoughnessUnits("feet");
  third.SetRoughness(0.02f);
  third.SetRoughnessType(4);
  third.Defined = true;
  h.onModal<ThreeWayForm>([&](ThreeWayForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Three Way Valve Specifications");
    ASSERT_EQ(f.CMB_Pipes[0].listCount(), 3);
    EXPECT_EQ(f.CMB_Pipes[0].text(), "P1");
    EXPECT_EQ(f.CMB_Pipes[1].text(), "P2");
    EXPECT_EQ(f.CMB_Pipes[2].text(), "P3");
    u.select(f.CMB_Pipes[1], "P1");
    EXPECT_EQ(f.CMB_Pipes[0].text(), "P2");
    u.select(f.CMB_Pipes[0], "P1");
    EXPECT_EQ(f.CMB_Pipes[1].text(), "P2");
    EXPECT_EQ(f.CMB_Pipes[2].text(), "P3");
    // Percent open / Cv #1 / area #1 / Cv #2: 0/0/-/50 and 100/40/-/0.
    u.editCell(f.PctOpen.GRD_PctOpen, 1, 1, "0");
    u.editCell(f.PctOpen.GRD_PctOpen, 1, 2, "0");
    u.editCell(f.PctOpen.GRD_PctOpen, 1, 4, "50");
    u.editCell(f.PctOpen.GRD_PctOpen, 2, 1, "100");
    u.editCell(f.PctOpen.GRD_PctOpen, 2, 2, "40");
    u.editCell(f.PctOpen.GRD_PctOpen, 2, 4, "0");
    u.type(f.CMB_PctOpen, "130");
    u.focus(f.CMB_Pipes[0]);
    EXPECT_EQ(f.CMB_PctOpen.text(), "100");
    EXPECT_EQ(f.TXT_Loss1.text(), "40");
    EXPECT_EQ(f.TXT_Loss2.text(), "0");
    u.select(f.CMB_PctOpen, "50");
    EXPECT_EQ(f.TXT_Loss1.text(), "20");
    EXPECT_EQ(f.TXT_Loss2.text(), "25");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  const CJctThreeWayValve& valve = *Jct(2).TypedSlot<CJctThreeWayValve>(27);
  EXPECT_FLOAT_EQ(valve.PctOpen, 50.0f);
  EXPECT_FLOAT_EQ(valve.Cv1(), 20.0f);
  EXPECT_FLOAT_EQ(valve.Cv2(), 25.0f);
  EXPECT_EQ(Jct(2).SpecialCondition(), 0);
  Run();
  const double inlet = Pipe(1).OutputPressureStag(2);
  const double toFirst = DropOfCv(20.0, Pipe(2).OutputFlowPipe), toSecond = DropOfCv(25.0, Pipe(3).OutputFlowPipe);
  EXPECT_NEAR(inlet - Pipe(2).OutputPressureStag(1), toFirst, 2e-3 * toFirst);
  EXPECT_NEAR(inlet - Pipe(3).OutputPressureStag(1), toSecond, 2e-3 * toSecond);
}

// What OK stores comes back in the window: the Cv taken from the table at a percent open, the
// restricted area, the loss multipliers and the table.
TEST_F(ValveWindowTest, ValveDataComeBackWhenReopened) {
  BuildValvedLine();
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    // The basis area offers the plain kinds only.
    const std::vector<std::string> kinds = {"Upstream Pipe", "Downstream Pipe", "User Specified Area", "User Specified Diameter"};
    ASSERT_EQ(f.CMB_BaseAreaType.listCount(), static_cast<int>(kinds.size()));
    for (std::size_t k = 0; k < kinds.size(); ++k) EXPECT_EQ(f.CMB_BaseAreaType.list(static_cast<int>(k)), kinds[k]);
    u.selectTab(f.TAB_Specs, 2);
    const char* const table[][3] = {{"0", "0", ""}, {"50", "20", "0.1"}, {"100", "60", "0.2"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        if (*table[r][c]) u.editCell(f.PctOpen.GRD_PctOpen, r + 1, c + 1, table[r][c]);
    u.type(f.TXT_RestrictedArea, "0.05");
    u.selectTab(f.TAB_Specs, 0);
    u.click(f.OPT_Loss[0]);
    u.click(f.OPT_CvType[1]);
    u.type(f.TXT_PctOpen, "75");
    u.editCell(f.GRD_LossMultiplier, 1, 1, "4");
    u.editCell(f.GRD_LossMultiplier, 1, 2, "1.5");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  const CJctValve& v = *Jct(2).TypedSlot<CJctValve>(8);
  EXPECT_EQ(v.CvType, 1);
  EXPECT_FLOAT_EQ(v.PctOpen, 75.0f);
  EXPECT_FLOAT_EQ(v.LossValueUser(), 40.0f);
  ASSERT_NE(v.OpenPctInfo(), nullptr);
  EXPECT_EQ(v.OpenPctInfo()->NumDataPoints(), 3);
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Loss[0].value());
    EXPECT_TRUE(f.OPT_CvType[1].value());
    EXPECT_EQ(f.TXT_PctOpen.text(), "75");
    EXPECT_EQ(f.TXT_RestrictedArea.text(), "0.05");
    EXPECT_EQ(f.GRD_LossMultiplier.textMatrix(1, 2), "1.5");
    // An empty area cell beside a Cv is stored as not given and shown empty again.
    EXPECT_EQ(f.PctOpen.GRD_PctOpen.textMatrix(1, 3), "");
    EXPECT_EQ(f.PctOpen.GRD_PctOpen.textMatrix(3, 2), "60");
    EXPECT_EQ(f.PctOpen.GRD_PctOpen.textMatrix(3, 3), "0.2");
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
}

// The diameter unit chosen for an empty multiplier table is kept: the window opened again shows it.
TEST_F(ValveWindowTest, DiameterUnitOfAnEmptyMultiplierTableIsKept) {
  BuildValvedLine();
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    ASSERT_NE(f.CMB_MultiplierDiameterUnits.list(0), "feet");
    u.select(f.CMB_MultiplierDiameterUnits, "feet");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    EXPECT_EQ(f.CMB_MultiplierDiameterUnits.text(), "feet");
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
}

// Tables stored with more points than the tables now hold rows (the preference lowered after
// the points were pasted) are shown whole, so an unchanged OK keeps every point.
TEST_F(ValveWindowTest, OpenPercentageTableLongerThanThePreferenceIsKept) {
  struct KeepPrefs {
    GeneralPrefsData saved = COMPDATA::GeneralPrefs;
    ~KeepPrefs() { COMPDATA::GeneralPrefs = saved; }
  } keepPrefs;
  BuildValvedLine();
  std::string lines;
  for (int k = 0; k < 60; ++k) lines += std::to_string(k) + "\t" + std::to_string(2 * k) + "\r\n";
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 2);
    h.services().setClipboardText(lines);
    f.PctOpen.GRD_PctOpen.select(1, 1);
    h.onPopup("Table").choose(1);
    u.click(f.PctOpen.BTN_EditPctOpenGrid);
    EXPECT_EQ(f.PctOpen.GRD_PctOpen.textMatrix(60, 2), "118");
    u.selectTab(f.TAB_Specs, 0);
    f.GRD_LossMultiplier.select(1, 1);
    h.onPopup("Table").choose(1);
    u.click(f.BTN_EditLossGrid);
    EXPECT_EQ(f.GRD_LossMultiplier.textMatrix(60, 2), "118");
    u.click(f.BTN_OK);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  h.onModal<GeneralPreferenceForm>([](GeneralPreferenceForm& f, User& u) {
    u.type(f.TXT_MaxTablePoints, "50");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1704);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::GeneralPrefs.MaxDataPointsInTables, 50);
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "second opening" : "first opening");
    h.onModal<ValveForm>([&](ValveForm& f, User& u) {
      const ui::FlexGrid& g = f.PctOpen.GRD_PctOpen;
      ASSERT_GE(g.rows(), 61);
      EXPECT_EQ(g.textMatrix(60, 0), "60");
      EXPECT_EQ(g.textMatrix(60, 1), "59");
      EXPECT_EQ(g.textMatrix(60, 2), "118");
      ASSERT_GE(f.GRD_LossMultiplier.rows(), 61);
      EXPECT_EQ(f.GRD_LossMultiplier.textMatrix(60, 1), "59");
      EXPECT_EQ(f.GRD_LossMultiplier.textMatrix(60, 2), "118");
      u.click(f.BTN_OK);
    });
    OpenValveWindow();
    h.verifyAllConsumed();
  }
  const CRawDataSet* table = Jct(2).TypedSlot<CJctValve>(8)->OpenPctInfo();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->NumDataPoints(), 60);
  const CRawDataSet* multipliers = Jct(2).TypedSlot<CJctValve>(8)->LossMultipliers();
  ASSERT_NE(multipliers, nullptr);
  EXPECT_EQ(multipliers->NumDataPoints(), 60);
}

// The open-percentage table refuses what is no percentage or Cv, fills its percentages by the
// increment asked (after asking before overwriting), and the three-way valve's percent open is
// held to 0 ... 100.
TEST_F(ValveWindowTest, OpenPercentageTableEditingAndAutofill) {
  BuildValvedLine();
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    ui::FlexGrid& g = f.PctOpen.GRD_PctOpen;
    u.selectTab(f.TAB_Specs, 2);
    h.expectMessage("Only real numbers are allowed. Please enter a new value.", ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, 1, 1, "abc"));
    g.cancelEdit();
    h.expectMessage(ui::test::StartsWith("A Open Percentage greater than 100"), ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, 1, 1, "100.5"));
    g.cancelEdit();
    h.expectMessage(ui::test::StartsWith("A negative Cv"), ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, 1, 2, "-1"));
    g.cancelEdit();
    EXPECT_TRUE(u.editCell(g, 1, 1, "100"));
    EXPECT_TRUE(u.editCell(g, 1, 3, "0"));
    struct Case {
      const char* step;
      const char* message;  // "" none
      int answer;           // to "Overwrite existing percentage data?"
      std::vector<std::string> column;
    };
    const Case cases[] = {
        {"0", "Increment values must be greater than zero.", 0, {"100"}},
        {"x", "Increment values must be greater than zero.", 0, {"100"}},
        {"101", "Increment values cannot be greater than 100.", 0, {"100"}},
        {"30", "", ui::MsgCancel, {"100"}},
        {"30", "", ui::MsgOK, {"0", "30", "60", "90", "100"}},
        {"25", "", ui::MsgOK, {"0", "25", "50", "75", "100"}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.step) + (c.answer == ui::MsgCancel ? " cancelled" : ""));
      f.PctOpen.CMB_AutofillGrid.setText(c.step);
      if (*c.message) h.expectMessage(c.message, ui::MsgOK);
      else h.expectMessage("Overwrite existing percentage data?", c.answer);
      u.click(f.PctOpen.BTN_AutofillGrid);
      for (std::size_t r = 0; r < c.column.size(); ++r) EXPECT_EQ(g.textMatrix(static_cast<int>(r) + 1, 1), c.column[r]);
      EXPECT_EQ(g.textMatrix(static_cast<int>(c.column.size()) + 1, 1), "");
      // A table filled waits for the Cv of its second row.
      if (c.column.size() > 1) {
        EXPECT_TRUE(g.editing());
        EXPECT_EQ(g.row(), 2);
        EXPECT_EQ(g.col(), 2);
      }
    }
    EXPECT_EQ(g.textMatrix(1, 2), "0");
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
}

// The valve's loss kinds: a handbook K is shown in the box but typing over it is refused with
// the handbook message; a curve kind hides the value box for the curve button and makes a
// variable-K curve; the constant Cv from the open-percentage table with no percent open empties
// the Cv box and waits for the percent open.
TEST_F(ValveWindowTest, LossKindChoiceSetsUpThePage) {
  BuildValvedLine();
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    u.click(f.OPT_ValveSource[0]);
    ASSERT_TRUE(f.OPT_Loss[1].value());
    EXPECT_TRUE(f.TXT_Loss.enabled());
    const std::string shown = f.TXT_Loss.text();
    h.expectMessage(ui::test::StartsWith("Handbook losses cannot be modified."), ui::MsgOK);
    u.append(f.TXT_Loss, "5");
    EXPECT_EQ(f.TXT_Loss.text(), shown);
    EXPECT_FALSE(f.TAB_Curve.visible());
    u.click(f.OPT_ValveSource[1]);
    u.click(f.OPT_Loss[2]);
    EXPECT_FALSE(f.TXT_Loss.visible());
    EXPECT_TRUE(f.BTN_Constants.visible());
    EXPECT_TRUE(f.TAB_Curve.tabVisible(1));
    EXPECT_EQ(f.Valve().CurveFitType, -2);
    u.click(f.OPT_Loss[3]);
    EXPECT_EQ(f.Valve().CurveFitType, 1);
    u.click(f.OPT_Loss[0]);
    EXPECT_TRUE(f.TXT_Loss.visible());
    EXPECT_EQ(f.LBL_Loss.caption(), "C&v:");
    EXPECT_FALSE(f.TAB_Curve.tabVisible(1));
    u.selectTab(f.TAB_Specs, 2);
    EXPECT_TRUE(u.editCell(f.PctOpen.GRD_PctOpen, 1, 1, "100"));
    EXPECT_TRUE(u.editCell(f.PctOpen.GRD_PctOpen, 1, 2, "40"));
    u.selectTab(f.TAB_Specs, 0);
    u.click(f.OPT_CvType[1]);
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "7");
    u.click(f.OPT_Loss[0]);
    EXPECT_EQ(f.TXT_Loss.text(), "");
    EXPECT_EQ(f.activeControl(), &f.TXT_PctOpen);
    // The arrow beside "Edit Table" opens the multiplier table's menu.
    h.onPopup("Table").choose(2);
    u.click(f.PIC_ButtonImage);
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
}

// One click on a data cell of the open-percentage table starts its edit (never on the row
// numbers), Enter moves down the column, and the drop-down arrow beside "Edit Table" opens the
// table's menu too.
TEST_F(ValveWindowTest, OpenPercentageTableEditsOnOneClick) {
  BuildValvedLine();
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    ui::FlexGrid& g = f.PctOpen.GRD_PctOpen;
    u.selectTab(f.TAB_Specs, 2);
    u.clickCell(g, 1, 0);
    EXPECT_FALSE(g.editing());
    u.clickCell(g, 1, 2);
    EXPECT_TRUE(g.editing());
    g.cancelEdit();
    EXPECT_TRUE(u.editCell(g, 1, 1, "50"));
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);
    h.onPopup("Table").choose(2);
    u.click(f.PctOpen.PIC_PctOpenButton);
    EXPECT_EQ(g.textMatrix(1, 1), "");
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
}

// The loss multiplier table opens a cell's editor on one click (not on the row numbers) and
// Enter moves on to the row below.
TEST_F(ValveWindowTest, LossMultiplierTableEditsOnOneClick) {
  BuildValvedLine();
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    ui::FlexGrid& g = f.GRD_LossMultiplier;
    u.click(f.OPT_ValveSource[1]);
    u.clickCell(g, 1, 0);
    EXPECT_FALSE(g.editing());
    u.clickCell(g, 1, 1);
    EXPECT_TRUE(g.editing());
    g.cancelEdit();
    EXPECT_TRUE(u.editCell(g, 1, 1, "0.5"));
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
}

// A valve of the user database chosen in the database list gives the window its loss; OK keeps
// the junction on the component until a value the component fixes is changed.
TEST_F(ValveWindowTest, DatabaseComponentIsAppliedAndLeftWhenItsLossChanges) {
  CJctValve source;
  std::string name;
  std::int16_t maxPipes = 0, condition = 0;
  source.InitializeJctType(name, maxPipes, condition);
  source.LossType = 1;
  source.SetLossValueUser(3.5f);
  if (COMPDATA::CustomJcts.empty()) COMPDATA::CustomJcts.resize(1);
  auto component = std::make_unique<CCustomJct>();
  component->JctType = 8;
  component->CustomName = "Gate Valve 6 in";
  component->DBSourceNum = 0;
  component->DataLine = "Gate Valve 6 in,11070008,3,1,None" + source.BuildJctTypeData(true);
  COMPDATA::CustomJcts.push_back(std::move(component));
  BuildValvedLine();
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    // The elevation typed before the component is chosen is the junction's: it stays.
    u.type(f.TXT_Elevation, "12");
    const std::string units = f.CMB_ElevationUnits.text();
    u.select(f.CMB_CustomList, "Gate Valve 6 in");
    EXPECT_TRUE(f.OPT_ValveSource[1].value());
    EXPECT_TRUE(f.OPT_Loss[1].value());
    EXPECT_EQ(f.TXT_Loss.text(), "3.5");
    EXPECT_EQ(f.TXT_Elevation.text(), "12");
    EXPECT_EQ(f.CMB_ElevationUnits.text(), units);
    u.click(f.BTN_OK);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  EXPECT_FLOAT_EQ(Jct(2).Elevation(), 12.0f);
  EXPECT_EQ(Jct(2).CustomName, "Gate Valve 6 in");
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctValve>(8)->LossValueUser(), 3.5f);
  struct Edit {
    const char* k;
    const char* component;  // the junction's database name after OK
  };
  for (const Edit& e : {Edit{"3.5", "Gate Valve 6 in"}, Edit{"4", "None"}}) {
    SCOPED_TRACE(e.k);
    h.onModal<ValveForm>([&](ValveForm& f, User& u) {
      EXPECT_EQ(f.CMB_CustomList.text(), "Gate Valve 6 in");
      u.type(f.TXT_Loss, e.k);
      u.click(f.BTN_OK);
    });
    OpenValveWindow();
    h.verifyAllConsumed();
    EXPECT_EQ(Jct(2).CustomName, e.component);
  }
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctValve>(8)->LossValueUser(), 4.0f);
  COMPDATA::CustomJcts.pop_back();
}

// "Show Graph..." draws Cv against the percent open, with the flow area against a second axis
// when the table gives one; a table without areas keeps its Cv curve.
TEST_F(ValveWindowTest, OpenPercentageGraphShowsTheCvAndTheFlowAreaGiven) {
  BuildValvedLine();
  for (const bool withArea : {true, false}) {
    SCOPED_TRACE(withArea ? "with flow area" : "Cv only");
    h.onModal<ValveForm>([&](ValveForm& f, User& u) {
      ui::FlexGrid& g = f.PctOpen.GRD_PctOpen;
      u.selectTab(f.TAB_Specs, 2);
      const char* const rows[][3] = {{"0", "0", "0.01"}, {"50", "10", ""}, {"100", "40", "0.05"}};
      for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(u.editCell(g, r + 1, 1, rows[r][0]));
        EXPECT_TRUE(u.editCell(g, r + 1, 2, rows[r][1]));
        if (withArea && *rows[r][2]) {
          EXPECT_TRUE(u.editCell(g, r + 1, 3, rows[r][2]));
        }
      }
      h.onModal<QuickGraphForm>([&](QuickGraphForm& q, User& qu) {
        const ui::GraphModel& m = q.GRA_Curve.model;
        EXPECT_EQ(m.title, "Junction J2");
        EXPECT_EQ(m.bottomTitle, "Open Percent");
        ASSERT_FALSE(m.series.empty());
        int cv = 0;
        for (const ui::GraphPoint& p : m.series[0].points)
          if (!p.notDrawn) ++cv;
        EXPECT_EQ(cv, 3);
        int area = 0;
        for (const ui::GraphPoint& p : m.overlayCurve.points)
          if (!p.notDrawn) ++area;
        EXPECT_EQ(area, withArea ? 2 : 0);
        if (withArea) {
          EXPECT_EQ(m.overlayTitle.rfind("Flow Area (", 0), 0u);
        }
        qu.click(q.BTN_Close);
      });
      u.click(f.PctOpen.BTN_ShowCVOpenPctGraph);
      u.click(f.BTN_Cancel);
    });
    OpenValveWindow();
    h.verifyAllConsumed();
  }
}

// The control valve's "Show Graph..." takes the table alone: a name typed before it is asked
// about once, at OK, and the graph shows the rows typed.
TEST_F(ValveWindowTest, ControlValveGraphTakesTheTableAlone) {
  BuildValvedLine(9);
  h.onModal<ControlValveForm>([&](ControlValveForm& f, User& u) {
    u.type(f.CMB_Name, "Feed Valve");
    u.selectTab(f.TAB_Specs, 2);
    EXPECT_TRUE(u.editCell(f.PctOpen.GRD_PctOpen, 1, 1, "50"));
    EXPECT_TRUE(u.editCell(f.PctOpen.GRD_PctOpen, 1, 2, "20"));
    h.onModal<QuickGraphForm>([&](QuickGraphForm& q, User& qu) {
      ASSERT_FALSE(q.GRA_Curve.model.series.empty());
      int cv = 0;
      for (const ui::GraphPoint& p : q.GRA_Curve.model.series[0].points)
        if (!p.notDrawn) ++cv;
      EXPECT_EQ(cv, 1);
      qu.click(q.BTN_Close);
    });
    u.click(f.PctOpen.BTN_ShowCVOpenPctGraph);
    h.verifyAllConsumed();
    h.expectMessage("Do you want to display the Control Valve junction name on the Workspace?", ui::MsgNo);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).Name(), "Feed Valve");
}

// Each valve kind sets the window up: the set point's captions, the frames that apply, the
// default failure actions and, for a PDCV, no fully open loss; a pressure unit chosen for a PRV
// survives a switch to head and back.
TEST_F(ValveWindowTest, ValveKindSetsUpTheControlValveWindow) {
  BuildValvedLine(9);
  struct Case {
    int kind;
    const char* label;
    const char* second;  // caption of the second set-point option (a slurry model adds to it)
    bool stagnation, action, loss;
    int inlet, outlet;  // default failure options (-1: free)
  };
  const Case cases[] = {
      {0, "Pressure &Setpoint:", "P&ressure", true, true, true, 0, 1},
      {1, "Pressure &Setpoint:", "P&ressure", true, true, true, 1, 0},
      {2, "Flo&w Setpoint:", "Ma&ss Flow Rate", false, true, true, 0, -1},
      {3, "Pre&ssure Drop:", "P&ressure Loss", false, false, false, -1, -1},
  };
  h.onModal<ControlValveForm>([&](ControlValveForm& f, User& u) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.kind);
      u.click(f.OPT_ValveType[c.kind]);
      EXPECT_EQ(f.LBL_Control.caption(), c.label);
      EXPECT_EQ(f.OPT_ControlType[1].caption().rfind(c.second, 0), 0u) << f.OPT_ControlType[1].caption();
      EXPECT_EQ(f.OPT_Stagnation[0].enabled(), c.stagnation);
      EXPECT_EQ(f.CHK_DefaultFailure.enabled(), c.action);
      EXPECT_EQ(f.OPT_Loss[0].enabled(), c.loss);
      EXPECT_EQ(f.CHK_DefaultFailure.value(), c.kind <= 2 ? 1 : 0);
      if (c.inlet >= 0) {
        EXPECT_TRUE(f.OPT_FailureInlet[c.inlet].value());
        EXPECT_FALSE(f.OPT_FailureInlet[1 - c.inlet].enabled());
      }
      if (c.outlet >= 0) {
        EXPECT_TRUE(f.OPT_FailureOutlet[c.outlet].value());
        EXPECT_FALSE(f.OPT_FailureOutlet[1 - c.outlet].enabled());
      }
      if (c.kind == 3) {
        EXPECT_TRUE(f.OPT_Loss[2].value());
      }
    }
    u.click(f.OPT_ValveType[0]);
    u.click(f.OPT_ControlType[1]);
    u.select(f.CMB_ControlUnits, "psig");
    ASSERT_EQ(f.CMB_ControlUnits.list(f.CMB_ControlUnits.listIndex()), "psig");
    u.click(f.OPT_ControlType[0]);
    u.click(f.OPT_ControlType[1]);
    EXPECT_EQ(f.CMB_ControlUnits.text(), "psig");
    // The loss "None" empties a typed Cv; "Cv" again leaves the box empty for a new value.
    u.click(f.OPT_Loss[0]);
    u.type(f.TXT_Loss, "80");
    u.click(f.OPT_Loss[2]);
    EXPECT_EQ(f.TXT_Loss.text(), "");
    u.click(f.OPT_Loss[0]);
    EXPECT_EQ(f.TXT_Loss.text(), "");
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
}

// The transient tables apply only to a constant Cv or K, and their value heading names it; the
// three-way valve's tables hold absolute percentages open only.
TEST_F(ValveWindowTest, TransientTablesFollowTheLossModel) {
  BuildValvedLine();
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    const ui::FlexGrid& g = f.Transient.Transients[0]->GRD_TransientData;
    u.click(f.OPT_Loss[2]);
    EXPECT_FALSE(f.Transient.OPT_AbsoluteTransient[1].enabled());
    u.click(f.OPT_Loss[1]);
    EXPECT_TRUE(f.Transient.OPT_AbsoluteTransient[1].enabled());
    u.selectTab(f.TAB_Specs, 1);
    EXPECT_EQ(g.textMatrix(0, 2), "K");
    u.click(f.Transient.OPT_AbsoluteTransient[1]);
    EXPECT_EQ(g.textMatrix(0, 2), "% K of \r\nSteady State");
    // The arrow on the "Edit Table" button opens the same table menu; clearing the table keeps
    // its headings and point numbers.
    ui::FlexGrid& table = f.Transient.Transients[0]->GRD_TransientData;
    // One click on a time or value cell opens its editor; a click on a point number never does.
    u.clickCell(table, 2, 0);
    EXPECT_FALSE(table.editing());
    u.clickCell(table, 2, 2);
    EXPECT_TRUE(table.editing());
    table.cancelEdit();
    EXPECT_TRUE(u.editCell(table, 1, 1, "0"));
    EXPECT_TRUE(u.editCell(table, 1, 2, "90"));
    h.onPopup("Table").choose(2);
    u.click(f.Transient.Transients[0]->PIC_TransientButtonImage);
    EXPECT_EQ(table.textMatrix(1, 1), "");
    EXPECT_EQ(table.textMatrix(1, 2), "");
    EXPECT_EQ(table.textMatrix(1, 0), "1");
    EXPECT_EQ(table.textMatrix(0, 2), "% K of \r\nSteady State");
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  Drop(27, 7000, 3000);
  Jct(4).TypedSlot<CJctThreeWayValve>(27)->EditEvents().PctDependentValues = 1;
  ThreeWayForm f(*ui::CurrentBackend());
  f.CurrentJctIndex = WORKMOD::GetJctIndex(4);
  f.load();
  EXPECT_TRUE(f.Transient.OPT_AbsoluteTransient[0].value());
  EXPECT_FALSE(f.Transient.OPT_AbsoluteTransient[1].enabled());
  EXPECT_EQ(f.Transient.Transients[1]->GRD_TransientData.textMatrix(0, 2), "Open Pct.");
  f.unload();
}

// A three-way valve whose first transient table varies marks its Transient page, as the other
// valve windows do; its leg labels show their pipes' pop-ups.
TEST_F(ValveWindowTest, ThreeWayValveMarksItsTransientPage) {
  BuildValvedLine(27);
  Drop(2, 3000, 3000);
  DrawPipe(2950, 1050, 3000, 2950);
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  h.onModal<ThreeWayForm>([&](ThreeWayForm& f, User& u) {
    EXPECT_EQ(f.TAB_Specs.tabPicture(1), "");
    u.selectTab(f.TAB_Specs, 1);
    ui::FlexGrid& g = f.Transient.Transients[0]->GRD_TransientData;
    EXPECT_TRUE(u.editCell(g, 1, 1, "0"));
    EXPECT_TRUE(u.editCell(g, 1, 2, "100"));
    EXPECT_TRUE(u.editCell(g, 2, 1, "10"));
    EXPECT_TRUE(u.editCell(g, 2, 2, "50"));
    u.selectTab(f.TAB_Specs, 0);
    EXPECT_NE(f.TAB_Specs.tabPicture(1), "");
    // The right button on a leg's label shows that leg's pipe.
    std::string title;
    h.onModal<PopupDisplayForm>([&](PopupDisplayForm& popup, User& pu) {
      title = popup.Title();
      pu.click(popup.PIC_Text);
    });
    u.mouseDown(f.LBL_SplitPipe2Header, ui::RightButton, 100, 100);
    EXPECT_NE(title.find(f.CMB_Pipes[2].text().substr(1)), std::string::npos) << title;
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
}

}  // namespace

// A resistance curve entered in the curve-fit window from the valve window: the constants grid
// names the fit's parameters and constants, the graph draws the curve, the run loses what the
// fitted curve gives at the solved flow, and the points entered are kept in the model file and
// come back when it is opened again.
TEST_F(ValveWindowTest, ResistanceCurvePointsSurviveOkSaveAndReopen) {
  BuildValvedLine();
  test_support::FitResistanceCurve(h);
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_ValveSource[1]);
    u.click(f.OPT_Loss[3]);
    u.click(f.BTN_Constants);
    ASSERT_NE(f.TempRawDataObj, nullptr);
    EXPECT_EQ(f.GRD_Constants.textMatrix(0, 0), "Flow Parameter");
    EXPECT_EQ(f.GRD_Constants.textMatrix(0, 1), "Mass Flow Rate");
    EXPECT_EQ(f.GRD_Constants.textMatrix(1, 1), "lbm/sec");
    EXPECT_EQ(f.GRD_Constants.textMatrix(2, 1), "Pressure Loss");
    EXPECT_EQ(f.GRD_Constants.textMatrix(3, 1), "psid");
    EXPECT_EQ(f.GRD_Constants.textMatrix(4, 0), "a");
    EXPECT_EQ(f.GRA_Curve.model.bottomTitle, "m'  (lbm/sec)");
    ASSERT_FALSE(f.GRA_Curve.model.series.empty());
    EXPECT_GT(f.GRA_Curve.model.series[0].points.size(), 2u);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  const std::string key = Jct(2).RawDataFileName;
  ASSERT_TRUE(CommonStrings::IsTextSpecified(key));
  EXPECT_TRUE(Jct(2).IsJctDefined(false, true)) << ::testing::PrintToString(Jct(2).ShowSpecWindowStatus());
  Run();
  const double m = Pipe(1).OutputFlowPipe;
  EXPECT_NEAR(ValveDrop(), 0.002 * m * m, 2e-3 * 0.002 * m * m);

  const std::filesystem::path file = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "Valve curve.qrl";
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  main->Dispatch(1005);
  ASSERT_TRUE(std::filesystem::exists(file));
  main->Dispatch(1001);
  ASSERT_EQ(GLOBAL::NumJcts, 0);
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumJcts, 3);
  EXPECT_EQ(Jct(2).RawDataFileName, key);
  const std::int16_t index = COMPDATA::RawDataManager().GetDataSetIndex(key);
  ASSERT_GT(index, 0);
  const CRawDataSet& set = *COMPDATA::RawDataManager().RawDataSet(index);
  ASSERT_EQ(set.NumDataPoints(), 3);
  EXPECT_FLOAT_EQ(set.XValue(3), 40.0f);
  EXPECT_NEAR(set.YValue(3, 1), 3.2f, 1e-4);
}

// "Calculate Multipliers" divides the optional column by the value of the row whose multiplier
// reads exactly "1"; without such a row it warns and changes nothing. OK stores the table.
TEST_F(ValveWindowTest, CalculateMultipliersScalesTheOptionalColumnByTheBaseRow) {
  BuildValvedLine();
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    u.click(f.OPT_ValveSource[1]);
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "2");
    ui::FlexGrid& g = f.GRD_LossMultiplier;
    EXPECT_EQ(g.textMatrix(0, 3), "K");
    EXPECT_FALSE(g.colHidden(3));
    EXPECT_TRUE(f.LBL_OptionalColor.visible());
    const char* const rows[][3] = {{"2", "", "0.5"}, {"4", "1.0", "1.0"}, {"6", "", "2.0"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        if (*rows[r][c]) u.editCell(g, r + 1, c + 1, rows[r][c]);
    // "1.0" is not the text "1": no base row.
    h.expectMessage("No base diameter found. Cannot calculate multipliers.\r\n\r\nTo calculate multipliers, a base diameter is "
                    "obtained from the table row which has a multiplier of '1' in the Multiplier column and a non-zero diameter "
                    "in the adjacent diameter column.",
                    ui::MsgOK);
    u.click(f.BTN_ScaleMultiplier);
    EXPECT_EQ(g.textMatrix(1, 2), "");
    u.editCell(g, 2, 2, "1");
    u.click(f.BTN_ScaleMultiplier);
    EXPECT_EQ(g.textMatrix(1, 2), "0.50");
    EXPECT_EQ(g.textMatrix(2, 2), "1");
    EXPECT_EQ(g.textMatrix(3, 2), "2.00");
    // A variable loss hides the optional column and its legend.
    u.click(f.OPT_Loss[2]);
    EXPECT_TRUE(g.colHidden(3));
    EXPECT_FALSE(f.LBL_OptionalColor.visible());
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "2");
    u.click(f.BTN_OK);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  const CRawDataSet* m = Jct(2).TypedSlot<CJctValve>(8)->LossMultipliers();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->NumDataPoints(), 3);
  EXPECT_FLOAT_EQ(m->YValue(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(m->YValue(3, 1), 2.0f);
  EXPECT_FLOAT_EQ(m->YValue(3, 2), 2.0f);
}

// "Get Nominal Diameter..." wants the cursor in the diameter column; there it opens the nominal
// diameter window on the upstream pipe's material, size and type and puts the diameter chosen,
// in the table's unit, into the cell.
TEST_F(ValveWindowTest, NominalDiameterGoesIntoTheDiameterCell) {
  BuildValvedLine();
  Pipe(1).Material = "Steel";
  Pipe(1).Size = "2 inch";
  Pipe(1).MaterialType = "XS";
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    ui::FlexGrid& g = f.GRD_LossMultiplier;
    u.select(f.CMB_MultiplierDiameterUnits, "feet");
    u.clickCell(g, 1, 2);
    h.expectMessage("The cursor must be in the diameter column in order to insert a diameter.", ui::MsgOK);
    u.click(f.BTN_GetNominalID);
    EXPECT_EQ(g.textMatrix(1, 2), "");
    u.clickCell(g, 2, 1);
    h.onModal<DiameterForm>([&](DiameterForm& d, User& du) {
      EXPECT_EQ(d.CMB_Material.text(), "Steel");
      EXPECT_EQ(d.CMB_Size.text(), "2 inch");
      EXPECT_EQ(d.CMB_Type.text(), "XS");
      EXPECT_EQ(d.CMB_InnerDiameterUnits.text(), "inches");
      du.click(d.BTN_OK);
    });
    u.click(f.BTN_GetNominalID);
    EXPECT_NEAR(CommonNumbers::ParseSingleValue(g.textMatrix(2, 1)), 1.939 / 12.0, 1e-4);
    // A cancelled chooser leaves the cell as it was.
    u.clickCell(g, 3, 1);
    h.onModal<DiameterForm>([&](DiameterForm& d, User& du) { du.click(d.BTN_Cancel); });
    u.click(f.BTN_GetNominalID);
    EXPECT_EQ(g.textMatrix(3, 1), "");
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
}

// Editing the constants grid: a new flow parameter brings its preferred units into the row below
// and redraws the equation; a constant typed is the curve's, and without a graph end it sets one
// at 50; what is no number is refused.
TEST_F(ValveWindowTest, ConstantsGridEditsReachTheCurve) {
  BuildValvedLine();
  test_support::FitResistanceCurve(h);
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    u.click(f.OPT_ValveSource[1]);
    u.click(f.OPT_Loss[3]);
    u.click(f.BTN_Constants);
    u.selectTab(f.TAB_Curve, 2);
    ui::FlexGrid& g = f.GRD_Constants;
    CJctValve& v = *f.FormJctObj->TypedSlot<CJctValve>(8);
    EXPECT_TRUE(u.pickCell(g, 0, 1, "Volumetric Flow Rate"));
    EXPECT_EQ(v.FlowType, 0);
    EXPECT_EQ(g.textMatrix(1, 1), COMPDATA::GetDefaultFlowUnits(0));
    EXPECT_EQ(v.FlowUnits, COMPDATA::GetDefaultFlowUnits(0));
    EXPECT_TRUE(u.pickCell(g, 0, 1, "Reynolds Number"));
    EXPECT_EQ(g.textMatrix(1, 1), "None");
    v.MaxGraphX = 0.0f;
    EXPECT_TRUE(u.editCell(g, 4, 1, "1.5"));
    EXPECT_FLOAT_EQ(v.CurveFitConstant(0), 1.5f);
    EXPECT_EQ(f.TXT_MaxAxisValue.text(), "50");
    EXPECT_TRUE(f.BTN_UpdateGraph.enabled());
    h.expectMessage("Only real numbers are allowed for constants. Please enter a new constant.", ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, 5, 1, "abc"));
    g.cancelEdit();
    // Labels and the empty value cell of the label column open no editor.
    u.clickCell(g, 2, 0);
    EXPECT_FALSE(g.editCell());
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
}

// The loss curve graph is drawn in the palette of the graph preferences, as the results graphs are.
TEST_F(ValveWindowTest, LossCurveGraphTakesThePreferencePalette) {
  BuildValvedLine();
  // The graph preferences as the settings file gives them when the program starts.
  const std::string kept = GLOBAL::SettingsFilePath;
  GLOBAL::SettingsFilePath = (std::filesystem::path(std::getenv("RUREVUV_HOME")) / "Graph palette.ini").string();
  {
    std::ofstream out(GLOBAL::SettingsFilePath, std::ios::binary);
    out << "[GRAPH PREFERENCES]\r\nPalette= 2\r\nBackgroundColor= 3\r\n";
  }
  IOFILES::LoadUserGraphPreferences(0);
  GLOBAL::SettingsFilePath = kept;
  ASSERT_EQ(GRAPHICS::GraphFormat.Palette, 2);
  test_support::FitResistanceCurve(h);
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    u.click(f.OPT_ValveSource[1]);
    u.click(f.OPT_Loss[3]);
    u.click(f.BTN_Constants);
    const ui::GraphModel& m = f.GRA_Curve.model;
    EXPECT_EQ(m.palette, 2);
    EXPECT_EQ(m.background, ui::GraphPaletteColor(3, 2));
    EXPECT_NE(m.background, ui::GraphPaletteColor(3));
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  COMPDATA::SetGraphDefaults();
}

// The "Repeat Transient" boxes keep what the user ticked while the loss model and the choice of
// absolute or relative values are clicked, and OK keeps them for the reopened window.
TEST_F(ValveWindowTest, RepeatTransientSurvivesLossAndValueKindClicks) {
  BuildValvedLine();
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    EnterConstantKWithTransientTable(f, u, "2");
    u.click(f.Transient.Transients[0]->CHK_RepeatTransient);
    u.click(f.Transient.OPT_AbsoluteTransient[1]);
    u.click(f.Transient.OPT_AbsoluteTransient[0]);
    EXPECT_EQ(f.Transient.Transients[0]->CHK_RepeatTransient.value(), 1);
    u.selectTab(f.TAB_Specs, 0);
    u.click(f.OPT_Loss[1]);
    u.selectTab(f.TAB_Specs, 1);
    EXPECT_EQ(f.Transient.Transients[0]->CHK_RepeatTransient.value(), 1);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenValveWindow();
  h.verifyAllConsumed();
  EXPECT_TRUE(Jct(2).TypedSlot<CJctValve>(8)->RepeatTransient(0));
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    EXPECT_EQ(f.Transient.Transients[0]->CHK_RepeatTransient.value(), 1);
    EXPECT_EQ(f.Transient.Transients[1]->CHK_RepeatTransient.value(), 0);
    u.click(f.BTN_Cancel);
  });
  OpenValveWindow();
  h.verifyAllConsumed();
}

// A resistance curve whose OK is refused because the transient table left from a constant K
// does not start at the steady value: looking at the Status page and pressing OK again after
// the transient is set to be ignored keeps one curve data set, named by the valve; Cancel after
// a refused OK keeps none.
TEST_F(ValveWindowTest, RefusedOkStoresTheCurveDataOnce) {
  BuildValvedLine();
  main->Dispatch(1340);
  const std::int16_t setsBefore = COMPDATA::RawDataManager().NumRawDataSets();
  const std::string inconsistent = "Inconsistent input.";
  for (const bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "OK again" : "Cancel");
    test_support::FitResistanceCurve(h);
    h.onModal<ValveForm>([&](ValveForm& f, User& u) {
      EnterConstantKWithTransientTable(f, u, "5");
      u.selectTab(f.TAB_Specs, 0);
      u.click(f.OPT_Loss[3]);
      u.click(f.BTN_Constants);
      h.expectMessage(ui::test::StartsWith(inconsistent), ui::MsgOK);
      u.click(f.BTN_OK);
      ASSERT_TRUE(f.visible());
      u.selectTab(f.TAB_Specs, 5);
      u.selectTab(f.TAB_Specs, 0);
      if (!accept) {
        u.click(f.BTN_Cancel);
        return;
      }
      // Back on a constant K, the table is ignored; then the curve again.
      u.click(f.OPT_Loss[1]);
      u.selectTab(f.TAB_Specs, 1);
      u.click(f.Transient.OPT_ApplyTransient[1]);
      u.selectTab(f.TAB_Specs, 0);
      u.click(f.OPT_Loss[3]);
      u.click(f.BTN_OK);
      EXPECT_FALSE(f.visible());
    });
    OpenValveWindow();
    h.verifyAllConsumed();
    EXPECT_EQ(COMPDATA::RawDataManager().NumRawDataSets(), setsBefore + (accept ? 1 : 0));
  }
  const std::string key = Jct(2).RawDataFileName;
  ASSERT_TRUE(CommonStrings::IsTextSpecified(key));
  const std::int16_t index = COMPDATA::RawDataManager().GetDataSetIndex(key);
  ASSERT_GT(index, 0);
  EXPECT_EQ(COMPDATA::RawDataManager().RawDataSet(index)->NumDataPoints(), 3);
}
