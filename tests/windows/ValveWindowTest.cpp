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
#include <string>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/ValveForm.h"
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
  void BuildValvedLine() {
    Drop(2, 1000, 1000);
    Drop(8, 3000, 1000);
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
  static double DropOfCv(double cv) {
    const double gpm = Pipe(1).OutputFlowPipe / kValveRho * 448.831;
    return kValveRho / 62.375 * (gpm / cv) * (gpm / cv);
  }
};

// Each loss model given on the Loss Model page (and the open-percentage table of the Optional
// page) is what the run loses across the valve.
struct LossCase {
  const char* name;
  int source;       // 0 handbook, 1 user specified
  int loss;         // loss model option
  const char* value;  // K or Cv typed ("" for none)
  const char* pctOpen;  // percent open with the Cv from the table ("" for a typed Cv)
};
class ValveLossRoad : public ValveWindowTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(ValveLossRoad, LossGivenInTheWindowIsLostInTheRun) {
  const LossCase& c = GetParam();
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
                         ::testing::Values(LossCase{"UserK", 1, 1, "12", ""}, LossCase{"UserCv", 1, 0, "250", ""},
                                           LossCase{"Handbook", 0, 1, "", ""}, LossCase{"CvFromOpenTable", 1, 0, "", "75"}),
                         [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

}  // namespace
