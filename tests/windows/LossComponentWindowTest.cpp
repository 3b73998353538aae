// The loss-component windows on the road a user takes: a tank, a loss component and a tank
// dropped on the Workspace and joined by two pipes; the component opened by a double click, its
// loss typed into its window, OK pressed, the model run. The junction's stagnation pressure drop
// must be K rho v^2 / 2 on the upstream pipe's area with the K the window showed, and the flow
// where that loss and the pipes' Darcy losses take up the 20 psi between the tanks. Also the
// curve road through the curve-fit window, Cancel, refused entries and the heat exchanger's heat
// reaching the outlet temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/MDI_Form.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/CJctVenturi.h"
#include "model/junctions/JunctionLosses.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/CurveFitSteps.h"
#include "tests/support/ScenarioSteps.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/CheckValveForm.h"
#include "windows/junctions/ElbowForm.h"
#include "windows/junctions/GeneralComponentForm.h"
#include "windows/junctions/HexForm.h"
#include "windows/junctions/OrificeForm.h"
#include "model/junctions/CJctReliefValve.h"
#include "windows/junctions/ReliefValveForm.h"
#include "windows/junctions/ScreenForm.h"
#include "windows/junctions/VenturiForm.h"
#include "windows/pipe/PipeForm.h"
#include "windows/pipe/PipeSameAsForm.h"
#include "workspace/FindForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

using ui::test::Harness;
using ui::test::User;

namespace {

constexpr double kLossPi = 3.14159265358979;
constexpr double kLossGc = 32.17404;
constexpr double kLossRho = 62.4;

class LossComponentWindowTest : public WorkspaceFixture {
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

  // Tank 1 at 34.7 psia, junction 2 of the given type and tank 3 at 14.7 psia, joined by 100 ft
  // and 900 ft of 0.5 ft pipe of Darcy factor 0.02; the tanks, pipes and fluid take their data
  // as their own windows would give it.
  void BuildLine(std::int16_t type) {
    Drop(2, 1000, 1000);
    Drop(type, 3000, 1000);
    Drop(2, 5000, 1000);
    DrawPipe(1000, 1000, 2900, 1010);
    DrawPipe(2900, 950, 4850, 1000);
    ASSERT_EQ(GLOBAL::NumJcts, 3);
    ASSERT_EQ(GLOBAL::NumPipes, 2);
    ASSERT_EQ(Jct(2).JctType, type);
    for (std::int16_t n : {1, 3}) {
      CJctReservoir& tank = *Jct(n).TypedSlot<CJctReservoir>(2);
      tank.ReservoirType = 0;
      tank.LiquidSurfaceType = 0;
      tank.LiquidElevation = 0.0f;
      tank.LiquidElevationUnits = "feet";
      tank.SurfacePressure = n == 1 ? 34.7f : 14.7f;
      tank.SurfacePressureUnits = "psia";
      tank.DepthUnits = "feet";
      tank.Temperature = 70.0f;
      tank.TemperatureUnits = "deg. F";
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
    COMPDATA::SysProps.FluidDensity = static_cast<float>(kLossRho);
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
  }

  // The junction's window opened by a double click on its icon.
  void OpenJunctionWindow() { h.router().dblClick(ws->PIC_Workspace, 3000, 1000); }
  // The line's component of window F and type T given a user basis diameter of 7 inches in
  // its window, accepted, and the window opened again.
  template <class F, class T>
  void UserBasisDiameterIsKeptByOk(std::int16_t type) {
    h.onModal<F>([&](F& f, User& u) {
      ASSERT_EQ(CommonControls::GetComboSelectedItemData(f.CMB_BaseAreaType), 0);
      u.select(f.CMB_BaseAreaType, "User Specified Diameter");
      u.select(f.CMB_UserBaseAreaUnits, "inches");
      u.type(f.TXT_UserBaseArea, "7");
      u.click(f.BTN_OK);
      EXPECT_FALSE(f.visible());
    });
    OpenJunctionWindow();
    h.verifyAllConsumed();
    const T& stored = *Jct(2).TypedSlot<T>(type);
    EXPECT_EQ(stored.BaseAreaType(), 3);
    EXPECT_FLOAT_EQ(stored.BaseAreaValue(), 7.0f);
    EXPECT_EQ(stored.BaseAreaUnits(), "inches");
    h.onModal<F>([&](F& f, User& u) {
      EXPECT_EQ(CommonControls::GetComboSelectedItemData(f.CMB_BaseAreaType), 3);
      EXPECT_EQ(f.CMB_UserBaseAreaUnits.text(), "inches");
      EXPECT_EQ(f.TXT_UserBaseArea.text(), "7");
      u.click(f.BTN_Cancel);
    });
    OpenJunctionWindow();
    h.verifyAllConsumed();
  }
  // The window of the junction at (x, y) opened by a double click and worked by `steps`, which
  // close it.
  template <class F>
  void InWindow(const std::function<void(F&, User&)>& steps, ui::Twips x = 3000, ui::Twips y = 1000) {
    h.onModal<F>(steps);
    h.router().dblClick(ws->PIC_Workspace, x, y);
    h.verifyAllConsumed();
  }

  // The general component of the line given a constant K in its window and accepted.
  void GiveGeneralComponentK(const char* k) {
    h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
      u.click(f.OPT_Loss[1]);
      u.type(f.TXT_Loss, k);
      u.click(f.BTN_OK);
    });
    OpenJunctionWindow();
    h.verifyAllConsumed();
  }

  // Analysis > Run, ending converged.
  void Run() {
    for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
    main->SetAnalysisType(1);
    h.onFileDialog(ui::SaveDialog).returns((std::filesystem::path(std::getenv("RUREVUV_HOME")) / "Loss Line.qrl").string());
    h.onModal<IterateForm>([&](IterateForm& f, User& u) {
      EXPECT_EQ(f.caption(), "Converged");
      u.click(f.BTN_ViewOutput);
    });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  }

  // The line's general component given the resistance curve in its window, and accepted.
  void GiveGeneralComponentCurve() {
    FitResistanceCurve();
    InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
      u.type(f.TXT_Elevation, "0");
      u.click(f.OPT_Loss[3]);
      u.click(f.BTN_Constants);
      u.click(f.BTN_OK);
    });
  }

  // File > Save As under the name in the settings folder, File > New, then File > Open of that file.
  void SaveAndReopen(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(std::getenv("RUREVUV_HOME")) / name;
    h.onFileDialog(ui::SaveDialog).returns(file.string());
    main->Dispatch(1005);
    main->Dispatch(1001);
    h.onFileDialog(ui::OpenDialog).returns(file.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
  }

  void FitResistanceCurve() { test_support::FitResistanceCurve(h); }

  // In the orifice window: a sharp-edged orifice of 0.1 ft2 flow area, the box then left.
  static void GiveSharpEdgedArea(OrificeForm& f, User& u) {
    u.click(f.OPT_OrificeType[0]);
    u.click(f.OPT_FlowAreaType[0]);
    u.select(f.CMB_FlowAreaUnits, "feet2");
    u.type(f.TXT_FlowArea, "0.1");
    u.focus(f.TXT_Elevation);
  }

  // The line's general component given a resistance curve in its window's curve-fit window,
  // then worked by `steps`, which close the window.
  void InGeneralComponentWithCurve(const std::function<void(GeneralComponentForm&, User&)>& steps) {
    BuildLine(20);
    FitResistanceCurve();
    InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
      u.type(f.TXT_Elevation, "0");
      u.click(f.OPT_Loss[3]);
      u.click(f.BTN_Constants);
      steps(f, u);
    });
  }

  // Queues the curve-fit window's steps for a heat-rate curve: 2 Btu/s per lbm/sec of mass
  // flow, from three points fitted with a first-order polynomial, OK.
  void FitHeatRateCurve() {
    h.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& w, User& u) {
      u.selectTab(w.TAB_Data, 0);
      EXPECT_TRUE(u.pickCell(w.GRD_Data, 1, 1, "Mass"));
      EXPECT_TRUE(u.pickCell(w.GRD_Data, 2, 1, "lbm/sec"));
      EXPECT_TRUE(u.pickCell(w.GRD_Data, 2, 2, "Btu/s"));
      const int m[] = {0, 20, 40};
      for (int i = 0; i < 3; ++i) {
        u.editCell(w.GRD_Data, i + 3, 1, std::to_string(m[i]));
        u.editCell(w.GRD_Data, i + 3, 2, std::to_string(2 * m[i]));
      }
      u.select(w.CMB_CurveOrder, "1");
      u.click(w.BTN_PerformCurveFit);
      u.click(w.BTN_OK);
    });
  }

  // Heat transfer on, with a library liquid of 62.4 lbm/ft3, 1 cP and a specific heat of
  // 0.9 Btu/lbm-R.
  static void AddHeatTransferFluid() {
    COMPDATA::SysProps.PropertyVariation = 2;
    auto fluid = std::make_unique<CFluid>();
    fluid->FluidName = "Test liquid";
    fluid->FluidType = 1;
    fluid->TemperatureUnits = "deg. F";
    fluid->DensityUnits = "lbm/ft3";
    fluid->ViscosityUnits = "lbm/s-ft";
    fluid->SpecificHeatUnits = "Btu/lbm-R";
    fluid->ThermalConductivityUnits = "Btu/hr-ft-R";
    for (int property : {CFluid::kDensity, CFluid::kViscosity, CFluid::kSpecificHeat, CFluid::kThermalConductivity})
      fluid->SetCurveFitType(property, 0);
    fluid->SetDensityConstant(0, static_cast<float>(kLossRho));
    fluid->SetViscosityConstant(0, 0.000672f);
    fluid->SetSpecificHeatConstant(0, 0.9f);
    fluid->SetThermalConductivityConstant(0, 0.35f);
    // The system fluid: it takes the place of a new model's unspecified fluid.
    SysPropsData& sp = COMPDATA::SysProps;
    if (sp.NumFluids < 1)
      sp.AddFluid(std::move(fluid));
    else
      sp.Fluids[1] = std::move(fluid);
  }

  // psi per (lbm/s)^2 of one velocity head on the 0.5 ft pipe.
  static double VelocityHead() {
    const double area = kLossPi * 0.25 * 0.25;
    return 1.0 / (2.0 * kLossGc * kLossRho * area * area) / 144.0;
  }
  // The junction's stagnation pressure drop of the run (psi).
  static double JunctionDrop() { return Pipe(1).OutputPressureStag(2) - Pipe(2).OutputPressureStag(1); }
};

// The steps of one kind's window before its loss is typed: the type options and sizes it needs.
using KindSteps = std::function<void(Harness&, const std::string& k)>;

template <class W>
KindSteps Window(std::function<void(W&, User&)> own) {
  return [own](Harness& h, const std::string& k) {
    h.onModal<W>([own, k](W& f, User& u) {
      EXPECT_EQ(f.LBL_ConnectedPipe[0].caption(), "1");
      EXPECT_EQ(f.LBL_ConnectedPipe[1].caption(), "2");
      u.type(f.TXT_Elevation, "0");
      own(f, u);
      if (f.OPT_Loss.exists(1)) {
        u.click(f.OPT_Loss[1]);
        EXPECT_EQ(f.LBL_Loss.caption(), "&K:");
      }
      EXPECT_TRUE(f.TXT_Loss.visible());
      u.type(f.TXT_Loss, k);
      u.click(f.BTN_OK);
      EXPECT_FALSE(f.visible());
    });
  };
}

struct LossCase {
  const char* name;
  std::int16_t type;
  const char* k;
  KindSteps steps;
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class LossKindRoad : public LossComponentWindowTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LossKindRoad, LossTypedInTheWindowIsTheRunsLoss) {
  const LossCase& c = GetParam();
  BuildLine(c.type);
  c.steps(h, c.k);
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_TRUE(Jct(2).IsJctDefined(false, true)) << ::testing::PrintToString(Jct(2).ShowSpecWindowStatus());
  Run();
  const double k = std::stod(c.k);
  const double m = Pipe(1).OutputFlowPipe;
  EXPECT_NEAR(JunctionDrop(), k * VelocityHead() * m * m, 1e-4 * k * VelocityHead() * m * m + 1e-6);
  const double hand = std::sqrt(20.0 / ((40.0 + k) * VelocityHead()));
  EXPECT_NEAR(m, hand, 1e-3 * hand);
  EXPECT_NEAR(Pipe(2).OutputFlowPipe, hand, 1e-3 * hand);
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, LossKindRoad,
    ::testing::Values(
        LossCase{"Orifice", 12, "5", Window<OrificeForm>([](OrificeForm& f, User& u) {
                   EXPECT_EQ(f.caption(), "Orifice Specifications");
                   u.click(f.OPT_OrificeType[2]);
                   u.click(f.OPT_FlowAreaType[0]);
                   u.select(f.CMB_FlowAreaUnits, "feet2");
                   u.type(f.TXT_FlowArea, "0.1");
                 })},
        LossCase{"Screen", 14, "3", Window<ScreenForm>([](ScreenForm& f, User& u) {
                   EXPECT_EQ(f.caption(), "Screen Specifications");
                   EXPECT_FALSE(f.OPT_Loss.exists(0));
                   u.click(f.OPT_ScreenType[1]);
                   // A user-specified screen has no dimensions and offers the curve kinds.
                   EXPECT_FALSE(f.TXT_FlowArea.enabled());
                   EXPECT_FALSE(f.CMB_StandardTypeScreens.enabled());
                   EXPECT_EQ(f.CMB_StandardTypeScreens.listCount(), 0);
                   EXPECT_TRUE(f.OPT_Loss[3].enabled());
                 })},
        LossCase{"Venturi", 13, "2", Window<VenturiForm>([](VenturiForm& f, User& u) {
                   EXPECT_EQ(f.caption(), "Venturi Specifications");
                   u.select(f.CMB_FlowAreaUnits, "feet2");
                   u.type(f.TXT_FlowArea, "0.1");
                 })},
        LossCase{"GeneralComponent", 20, "4", Window<GeneralComponentForm>([](GeneralComponentForm& f, User&) {
                   EXPECT_EQ(f.caption(), "General Component Specifications");
                 })},
        LossCase{"CheckValve", 10, "6", Window<CheckValveForm>([](CheckValveForm& f, User& u) {
                   EXPECT_EQ(f.caption(), "Check Valve Specifications");
                   EXPECT_EQ(f.TAB_Specs.tabCaption(0), "  Valve Mode&l  ");
                   // Each kind of reopening difference offers its units with the preferred one chosen.
                   u.click(f.OPT_DeltaPressureType[0]);
                   EXPECT_EQ(f.CMB_DeltaPressureUnits.text(), COMPDATA::InputPrefs.PreferredUnits[Units::kLength]);
                   u.click(f.OPT_DeltaPressureType[1]);
                   EXPECT_EQ(f.CMB_DeltaPressureUnits.text(), COMPDATA::InputPrefs.PreferredUnits[Units::kPressureDiff]);
                   u.select(f.CMB_DeltaPressureUnits, "psid");
                   u.type(f.TXT_DeltaPressure, "0");
                 })},
        LossCase{"ReliefValve", 21, "7", Window<ReliefValveForm>([](ReliefValveForm& f, User& u) {
                   EXPECT_EQ(f.caption(), "Relief Valve Specifications");
                   u.click(f.OPT_ValveType[1]);
                   u.click(f.OPT_PressureControlType[1]);
                   u.select(f.CMB_PressureUnits, "psid");
                   u.type(f.TXT_Pressure, "0.01");
                 })},
        LossCase{"Bend", 6, "1.5", Window<ElbowForm>([](ElbowForm& f, User& u) {
                   EXPECT_EQ(f.caption(), "Bend Specifications");
                   EXPECT_EQ(f.OPT_Loss.count(), 0);
                   u.click(f.OPT_Type[3]);
                 })},
        LossCase{"HeatExchanger", 15, "8", Window<HexForm>([](HexForm& f, User&) {
                   EXPECT_EQ(f.caption(), "  Heat Exchanger Specifications");
                   EXPECT_FALSE(f.TAB_Specs.tabVisible(1));
                 })}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

// A general component of a user database, written by hand in the database file format and
// connected, is chosen in the window's database list: the window shows its K, OK links the
// junction to it, and the run's loss across the junction is that K.
TEST_F(LossComponentWindowTest, UserDatabaseComponentChosenInTheWindowIsTheRunsLoss) {
  const std::filesystem::path file = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "strainers.dat";
  {
    // Name, version code, data version, one data set (none), then the component: kind 0, a
    // constant K; its curve (head in feet against volumetric flow in gal/min, no graph limit,
    // fit type, no constants); no restricted area; K on the pipe's area; an empty table of
    // loss multipliers and loss values against diameter.
    std::ofstream out(file, std::ios::binary);
    out << "PLANT STRAINERS\r\n"
           "[General Component List]\r\n"
           "Number= 2\r\n"
           "Basket Strainer,11070008,3,1,None,0,1,0,feet,0,gal/min,-1,1,0,0,None,2.5,0,0,None,None,2,0,None,None,None\r\n"
           "Y Strainer,11070008,3,1,None,0,1,0,feet,0,gal/min,-1,1,0,0,None,9,0,0,None,None,2,0,None,None,None\r\n";
  }
  // The tests after this one find only the standard connections again.
  struct StandardConnections {
    ~StandardConnections() {
      CUSTOM::ReadDatabaseList();
      CUSTOM::ReadUserDataFile();
    }
  } restore;
  auto connection = std::make_unique<CDatabaseObject>();
  connection->ParseDBInfo("6,1,1,2,1,3,1,16,1,19,1,20,1," + CUSTOM::GetDatabaseTitle(file.string(), false) +
                              ",1,4,None," + file.filename().string() + ",None",
                          file.string());
  COMPDATA::AddDatabaseConnection(std::move(connection));
  CUSTOM::ReadUserDataFile();
  BuildLine(20);
  h.onModal<GeneralComponentForm>([](GeneralComponentForm& f, User& u) {
    ASSERT_GE(f.CMB_CustomList.findItem("Y Strainer"), 0);
    u.select(f.CMB_CustomList, "Basket Strainer");
    EXPECT_TRUE(f.OPT_Loss[1].value());
    EXPECT_EQ(f.TXT_Loss.text(), "2.5");
    EXPECT_EQ(f.CMB_CustomList.text(), "Basket Strainer");
    u.type(f.TXT_Elevation, "0");
    EXPECT_EQ(f.CMB_CustomList.text(), "Basket Strainer");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).CustomName, "Basket Strainer");
  // OK again without an edit keeps the link; a K typed over the component's drops the list to
  // "(None)", and choosing the component again brings its K back.
  h.onModal<GeneralComponentForm>([](GeneralComponentForm& f, User& u) {
    EXPECT_EQ(f.CMB_CustomList.text(), "Basket Strainer");
    u.type(f.TXT_Loss, "7");
    EXPECT_EQ(f.CMB_CustomList.text(), "(None)");
    u.select(f.CMB_CustomList, "Basket Strainer");
    EXPECT_EQ(f.TXT_Loss.text(), "2.5");
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).CustomName, "Basket Strainer");
  EXPECT_TRUE(Jct(2).IsJctDefined(false, true)) << ::testing::PrintToString(Jct(2).ShowSpecWindowStatus());
  Run();
  const double k = 2.5;
  const double m = Pipe(1).OutputFlowPipe;
  EXPECT_NEAR(JunctionDrop(), k * VelocityHead() * m * m, 1e-4 * k * VelocityHead() * m * m);
  const double hand = std::sqrt(20.0 / ((40.0 + k) * VelocityHead()));
  EXPECT_NEAR(m, hand, 1e-3 * hand);
}

// A resistance curve typed into the curve-fit window from the general component's window: the
// run's drop across the junction is the fitted curve at the solved flow, and the curve's points
// are kept as a data set of the model that the junction names.
TEST_F(LossComponentWindowTest, ResistanceCurveFromTheCurveFitWindowIsTheRunsLoss) {
  BuildLine(20);
  FitResistanceCurve();
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_Loss[3]);
    EXPECT_FALSE(f.TXT_Loss.visible());
    EXPECT_TRUE(f.BTN_Constants.visible());
    EXPECT_TRUE(f.TIM_ButtonFlash.enabled());
    u.click(f.BTN_Constants);
    EXPECT_FALSE(f.TIM_ButtonFlash.enabled());
    EXPECT_NE(f.TempRawDataObj, nullptr);
    // The constants grid names the curve's parameters in the units of the fit, then its constants.
    EXPECT_EQ(f.GRD_Constants.textMatrix(0, 0), "Flow Parameter");
    EXPECT_EQ(f.GRD_Constants.textMatrix(0, 1), "Mass Flow Rate");
    EXPECT_EQ(f.GRD_Constants.textMatrix(1, 1), "lbm/sec");
    EXPECT_EQ(f.GRD_Constants.textMatrix(2, 1), "Pressure Loss");
    EXPECT_EQ(f.GRD_Constants.textMatrix(3, 1), "psid");
    EXPECT_EQ(f.GRD_Constants.textMatrix(4, 0), "a");
    EXPECT_NEAR(std::stod(f.GRD_Constants.textMatrix(6, 1)), 0.002, 1e-5);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  CJctCommon& jct = Jct(2);
  EXPECT_TRUE(jct.IsJctDefined(false, true)) << ::testing::PrintToString(jct.ShowSpecWindowStatus());
  ASSERT_TRUE(CommonStrings::IsTextSpecified(jct.RawDataFileName));
  EXPECT_GT(COMPDATA::RawDataManager().GetDataSetIndex(jct.RawDataFileName), 0);
  Run();
  const double m = Pipe(1).OutputFlowPipe;
  EXPECT_NEAR(JunctionDrop(), 0.002 * m * m, 1e-3 * 0.002 * m * m);
  const double hand = std::sqrt(20.0 / (40.0 * VelocityHead() + 0.002));
  EXPECT_NEAR(m, hand, 1e-3 * hand);
}

// The preview graph's right end typed into "Max X-Axis Value" is the curve's: OK keeps it
// without Update Graph, and the reopened window shows it; a double click on the graph redraws
// only while the button is enabled.
TEST_F(LossComponentWindowTest, TypedGraphRightEndIsKeptByOk) {
  InGeneralComponentWithCurve([&](GeneralComponentForm& f, User& u) {
    u.selectTab(f.TAB_Curve, 1);
    EXPECT_FALSE(f.BTN_UpdateGraph.enabled());
    u.type(f.TXT_MaxAxisValue, "120");
    EXPECT_TRUE(f.BTN_UpdateGraph.enabled());
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctGenComp>(20)->MaxGraphX, 120.0f);
  InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    EXPECT_EQ(f.TXT_MaxAxisValue.text(), "120");
    u.type(f.TXT_MaxAxisValue, "80");
    u.dblClick(f.GRA_Curve);
    EXPECT_FALSE(f.BTN_UpdateGraph.enabled());
    u.type(f.TXT_MaxAxisValue, "");
    u.click(f.BTN_Cancel);
  });
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctGenComp>(20)->MaxGraphX, 120.0f);
}

// One click on a value of the curve's constants table opens its editor: a list of the flow
// parameters, dropped open at once, or a text box for a constant; a label opens nothing. Leaving the table for a
// button keeps what was typed, and OK stores it.
TEST_F(LossComponentWindowTest, OneClickOpensAConstantsCellEditor) {
  InGeneralComponentWithCurve([&](GeneralComponentForm& f, User& u) {
    u.selectTab(f.TAB_Curve, 2);
    ui::FlexGrid& g = f.GRD_Constants;
    u.clickCell(g, 0, 0);
    EXPECT_FALSE(g.editing());
    u.clickCell(g, 0, 1);
    ASSERT_TRUE(g.editing());
    EXPECT_GE(g.comboCount(), 4);
    EXPECT_TRUE(g.listDroppedDown());
    g.cancelEdit();
    ASSERT_EQ(g.textMatrix(4, 0), "a");
    u.clickCell(g, 4, 1);
    ASSERT_TRUE(g.editing());
    EXPECT_EQ(g.comboCount(), 0);
    EXPECT_FALSE(g.listDroppedDown());
    g.setEditText("3.25");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctGenComp>(20)->CurveFitConstant(0), 3.25f);
}

// Notes typed on the Notes page put the paper clip on its tab when the box is left; "Clear
// Te&xt" empties them and takes the clip away at once; OK keeps what the page shows.
TEST_F(LossComponentWindowTest, NotesMarkTheirPageAndClearTextUnmarksIt) {
  BuildLine(20);
  const auto notesPage = [](GeneralComponentForm& f) {
    for (int i = 0; i < f.TAB_Specs.tabs(); ++i)
      if (f.TAB_Specs.tabCaption(i).find("tes") != std::string::npos) return i;
    return -1;
  };
  InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    const int page = notesPage(f);
    ASSERT_GE(page, 0);
    EXPECT_EQ(f.BTN_ClearText.caption(), "Clear Te&xt");
    u.selectTab(f.TAB_Specs, page);
    u.type(f.TXT_Notes, "Strainer to be cleaned monthly");
    u.focus(f.BTN_ClearText);
    EXPECT_FALSE(f.TAB_Specs.tabPicture(page).empty());
    u.click(f.BTN_ClearText);
    EXPECT_EQ(f.TXT_Notes.text(), "");
    EXPECT_TRUE(f.TAB_Specs.tabPicture(page).empty());
    u.type(f.TXT_Notes, "Spare on the shelf");
    u.selectTab(f.TAB_Specs, 0);
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "4");
    u.click(f.BTN_OK);
  });
  InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    const int page = notesPage(f);
    EXPECT_EQ(f.TXT_Notes.text(), "Spare on the shelf");
    EXPECT_FALSE(f.TAB_Specs.tabPicture(page).empty());
    u.click(f.BTN_Cancel);
  });
}

// "Same as Inlet" cleared gives the outlet elevation the inlet's value and look: highlighted
// while highlighting is on.
TEST_F(LossComponentWindowTest, OutletElevationFreedTakesTheInletsValueAndLook) {
  BuildLine(20);
  InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    const bool highlighted = f.HighlightOn();
    if (!highlighted) u.pressKey(f, ui::Key::F2);
    u.type(f.TXT_Elevation, "12");
    if (f.CHK_ElevationSame.value() != 1) u.click(f.CHK_ElevationSame);
    EXPECT_EQ(f.TXT_ElevationOut.text(), "");
    EXPECT_TRUE(f.TXT_ElevationOut.readOnly);
    u.click(f.CHK_ElevationSame);
    EXPECT_EQ(f.TXT_ElevationOut.text(), "12");
    EXPECT_FALSE(f.TXT_ElevationOut.readOnly);
    EXPECT_EQ(f.TXT_ElevationOut.backColor(), Junction::GetHighlightColor());
    u.pressKey(f, ui::Key::F2);
    u.click(f.CHK_ElevationSame);
    u.click(f.CHK_ElevationSame);
    EXPECT_EQ(f.TXT_ElevationOut.backColor(), ui::kWindowBackground);
    if (highlighted) u.pressKey(f, ui::Key::F2);
    u.click(f.BTN_Cancel);
  });
}

// The heat transfer design factor of a heat exchanger is open to typing only in a model with
// heat transfer; without one its box and label are disabled, with its Thermal Data page hidden.
TEST_F(LossComponentWindowTest, HeatTransferDesignFactorNeedsAHeatTransferModel) {
  BuildLine(15);
  for (const bool heat : {false, true}) {
    if (heat) AddHeatTransferFluid();
    InWindow<HexForm>([&](HexForm& f, User& u) {
      EXPECT_EQ(f.TAB_Specs.tabVisible(1), heat);
      EXPECT_EQ(f.TXT_DesignFactorHeatTransfer.enabled(), heat);
      EXPECT_EQ(f.LBL_DesignFactorHeatTransfer.enabled(), heat);
      EXPECT_EQ(f.TXT_DesignFactorHeatTransfer.text(), "1");
      u.click(f.BTN_Cancel);
    });
  }
}

// The heat exchanger's thermal data typed on its Thermal Data page reach the run: a line fed at
// 70 deg. F leaves at 70 + Q / (m cp), Q the heat flow into the fluid and m the solved flow.
TEST_F(LossComponentWindowTest, HeatFlowTypedInTheWindowHeatsTheLine) {
  BuildLine(15);
  AddHeatTransferFluid();
  h.onModal<HexForm>([&](HexForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "8");
    ASSERT_TRUE(f.TAB_Specs.tabVisible(1));
    u.selectTab(f.TAB_Specs, 1);
    u.select(f.CMB_HeatExchangerType, "Specified Heat Rate In Constant");
    EXPECT_TRUE(f.TXT_Thermal[0].enabled());
    EXPECT_FALSE(f.TXT_Thermal[1].enabled());
    u.select(f.CMB_ThermalUnits[0], "Btu/s");
    u.type(f.TXT_Thermal[0], "90");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  const CJctHeatExch& hex = *Jct(2).TypedSlot<CJctHeatExch>(15);
  EXPECT_EQ(hex.HexType, 0);
  EXPECT_FLOAT_EQ(hex.HeatRate, 90.0f);
  EXPECT_EQ(hex.HeatRateUnits, "Btu/s");
  Run();
  const double m = Pipe(2).OutputFlowPipe;
  ASSERT_GT(m, 0.0);
  EXPECT_NEAR(Pipe(2).OutputPipeTemperature(2) - 459.67, 70.0 + 90.0 / (m * 0.9), 0.01);
  EXPECT_NEAR(Pipe(1).OutputPipeTemperature(2) - 459.67, 70.0, 0.01);
}

// Cancel leaves the junction's record line as it was, whatever was typed.
TEST_F(LossComponentWindowTest, CancelLeavesTheRecordLineUnchanged) {
  BuildLine(12);
  const std::string before = Jct(2).BuildData(false);
  h.onModal<OrificeForm>([&](OrificeForm& f, User& u) {
    u.click(f.OPT_OrificeType[2]);
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "12");
    u.type(f.TXT_FlowArea, "0.2");
    u.selectTab(f.TAB_Specs, 1);
    u.type(f.TXT_DesignFactorJct, "1.2");
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).BuildData(false), before);
}

// OK with an entry that fails its check keeps the window open, says why and puts the cursor in
// the field; the model junction is untouched.
TEST_F(LossComponentWindowTest, RefusedEntriesKeepTheWindowOpenOnTheField) {
  BuildLine(12);
  struct Case {
    const char* what;
    int loss;  // loss option
    ui::TextBox OrificeForm::* field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"negative K", 1, &OrificeForm::TXT_Loss, "-1", "A negative Loss Factor is not allowed."},
      {"zero Cd", 0, &OrificeForm::TXT_Loss, "0", "The Discharge Coefficent must be greater than zero."},
      {"zero flow area", 1, &OrificeForm::TXT_FlowArea, "0", "Negative or zero orifice flow areas are not physically meaningful."},
      {"zero design factor", 1, &OrificeForm::TXT_DesignFactorJct, "0", "The Design Factor must be greater than zero."},
  };
  const std::string before = Jct(2).BuildData(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.onModal<OrificeForm>([&](OrificeForm& f, User& u) {
      u.click(f.OPT_OrificeType[2]);
      u.click(f.OPT_Loss[c.loss]);
      if (&(f.*c.field) == &f.TXT_DesignFactorJct) u.selectTab(f.TAB_Specs, 1);
      u.type(f.*c.field, c.text);
      h.expectMessage(ui::test::StartsWith(c.message), ui::MsgOK);
      u.click(f.BTN_OK);
      EXPECT_TRUE(f.visible());
      EXPECT_EQ(f.activeControl(), &(f.*c.field));
      EXPECT_EQ(Jct(2).BuildData(false), before);
      u.click(f.BTN_Cancel);
    });
    OpenJunctionWindow();
    h.verifyAllConsumed();
  }
}

// A standard orifice's loss is the handbook's: typing into the loss box is refused with a beep
// and a message until the user-specified type is chosen.
TEST_F(LossComponentWindowTest, HandbookLossCannotBeTypedOver) {
  BuildLine(12);
  h.onModal<OrificeForm>([&](OrificeForm& f, User& u) {
    u.click(f.OPT_OrificeType[0]);
    u.click(f.OPT_Loss[1]);
    const std::string shown = f.TXT_Loss.text();
    h.expectMessage(ui::test::StartsWith("Standard losses cannot be modified."), ui::MsgOK);
    u.append(f.TXT_Loss, "5");
    EXPECT_EQ(f.TXT_Loss.text(), shown);
    u.click(f.OPT_OrificeType[2]);
    u.type(f.TXT_Loss, "5");
    EXPECT_EQ(f.TXT_Loss.text(), "5");
    // The arrow beside "Edit Table" opens the multiplier table's menu.
    h.onPopup("Junction").choose(2);
    u.click(f.PIC_ButtonImage);
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// A junction copied from another that uses a curve data set names that set and is registered as
// its user; given a constant K afterwards it names none and is no user of the set any more.
TEST_F(LossComponentWindowTest, CopiedCurveDataSetFollowsTheJunction) {
  BuildLine(20);
  Drop(20, 7000, 3000);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  FitResistanceCurve();
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.click(f.OPT_Loss[3]);
    u.click(f.BTN_Constants);
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  const std::string key = Jct(2).RawDataFileName;
  ASSERT_TRUE(CommonStrings::IsTextSpecified(key));
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    EXPECT_EQ(f.TXT_JctNumber.text(), "4");
    h.onModal<PipeSameAsForm>([](PipeSameAsForm& s, User& su) {
      EXPECT_EQ(s.caption(), "Copy Data From Junction 2");
      su.click(s.BTN_Select[0]);
      su.click(s.BTN_OK);
    });
    u.select(f.CMB_SameAs, 0);
    EXPECT_TRUE(f.OPT_Loss[3].value());
    u.click(f.BTN_OK);
  });
  h.router().dblClick(ws->PIC_Workspace, 7000, 3000);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(4).RawDataFileName, key);
  EXPECT_TRUE(COMPDATA::RawDataManager().IsObjectReferenced(key, 4));
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "3");
    u.click(f.BTN_OK);
  });
  h.router().dblClick(ws->PIC_Workspace, 7000, 3000);
  h.verifyAllConsumed();
  EXPECT_FALSE(CommonStrings::IsTextSpecified(Jct(4).RawDataFileName));
  EXPECT_FALSE(COMPDATA::RawDataManager().IsObjectReferenced(key, 4));
  EXPECT_TRUE(COMPDATA::RawDataManager().IsObjectReferenced(key, 2));
}

// A curve data set shared by two junctions, changed in one junction's window with "Update Each
// One Using This New Data": the other junction takes the new curve and keeps its own data beside
// the curve (here its restricted flow area).
TEST_F(LossComponentWindowTest, SharedCurveUpdateKeepsEachUsersOtherData) {
  BuildLine(20);
  Drop(20, 7000, 3000);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  FitResistanceCurve();
  InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.click(f.OPT_Loss[3]);
    u.click(f.BTN_Constants);
    u.click(f.BTN_OK);
  });
  const std::string key = Jct(2).RawDataFileName;
  ASSERT_TRUE(CommonStrings::IsTextSpecified(key));
  InWindow<GeneralComponentForm>(
      [&](GeneralComponentForm& f, User& u) {
        h.onModal<PipeSameAsForm>([](PipeSameAsForm& s, User& su) {
          su.click(s.BTN_Select[0]);
          su.click(s.BTN_OK);
        });
        u.select(f.CMB_SameAs, 0);
        u.click(f.BTN_OK);
      },
      7000, 3000);
  ASSERT_EQ(Jct(4).RawDataFileName, key);
  InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    u.type(f.TXT_RestrictedArea, "3");
    u.click(f.BTN_OK);
  });
  const auto& edited = *Jct(2).TypedSlot<CJctGenComp>(20);
  const auto& sharer = *Jct(4).TypedSlot<CJctGenComp>(20);
  ASSERT_FLOAT_EQ(edited.RestrictedArea, 3.0f);
  const float sharerArea = sharer.RestrictedArea;
  const std::string sharerAreaUnits = sharer.RestrictedAreaUnits;
  const float oldConstant = sharer.CurveFitConstant(2);

  // The curve: 6.4 psid at 40 lbm/sec instead of 3.2, for every junction that uses it.
  h.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& w, User& u) {
    u.selectTab(w.TAB_Data, 0);
    u.editCell(w.GRD_Data, 5, 2, "6.4");
    u.click(w.BTN_PerformCurveFit);
    u.click(w.BTN_OK);
  });
  InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.click(f.BTN_Constants);
    h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, User& bu) {
      EXPECT_EQ(box.caption(), "Raw Data Change Options");
      bu.click(box.OPT_GeneralOptions[1]);
      bu.click(box.BTN_OK);
    });
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  EXPECT_EQ(Jct(4).RawDataFileName, Jct(2).RawDataFileName);
  EXPECT_NE(sharer.CurveFitConstant(2), oldConstant);
  EXPECT_FLOAT_EQ(sharer.CurveFitConstant(2), edited.CurveFitConstant(2));
  EXPECT_FLOAT_EQ(sharer.RestrictedArea, sharerArea);
  EXPECT_EQ(sharer.RestrictedAreaUnits, sharerAreaUnits);
}

// A database component that carries its curve's X-Y data hands them to the junction that takes
// it: on OK the junction names a new curve data set holding the component's points.
TEST_F(LossComponentWindowTest, ComponentCurveDataComeWithTheComponent) {
  BuildLine(20);
  Drop(20, 7000, 3000);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  GiveGeneralComponentCurve();
  const std::string key = Jct(2).RawDataFileName;
  const CRawDataSet* source = COMPDATA::RawDataManager().RawDataSet(COMPDATA::RawDataManager().GetDataSetIndex(key));
  ASSERT_NE(source, nullptr);
  ASSERT_GT(source->NumDataPoints(), 1);
  if (COMPDATA::CustomJcts.empty()) COMPDATA::CustomJcts.resize(1);
  auto component = std::make_unique<CCustomJct>();
  component->JctType = 20;
  component->CustomName = "Curved Strainer";
  component->DBSourceNum = 0;
  component->DataLine = "Curved Strainer,11070008,3,1," + source->BuildDataSetData(true) + Jct(2).SpecificJunctionType()->BuildJctTypeData(true);
  COMPDATA::CustomJcts.push_back(std::move(component));
  struct DropComponent {
    ~DropComponent() { COMPDATA::CustomJcts.pop_back(); }
  } drop;
  InWindow<GeneralComponentForm>(
      [&](GeneralComponentForm& f, User& u) {
        u.type(f.TXT_Elevation, "0");
        u.select(f.CMB_CustomList, "Curved Strainer");
        EXPECT_TRUE(f.OPT_Loss[3].value());
        u.click(f.BTN_OK);
        EXPECT_FALSE(f.visible());
      },
      7000, 3000);
  const std::string taken = Jct(4).RawDataFileName;
  ASSERT_TRUE(CommonStrings::IsTextSpecified(taken));
  const CRawDataSet* set = COMPDATA::RawDataManager().RawDataSet(COMPDATA::RawDataManager().GetDataSetIndex(taken));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->NumDataPoints(), source->NumDataPoints());
  EXPECT_FLOAT_EQ(set->YValue(2, 1), source->YValue(2, 1));
}

// A screen or venturi flow area larger than the upstream pipe's (0.196 ft2) is refused as the
// user leaves the box: said, emptied and the cursor put back; a smaller one shows its ratio.
TEST_F(LossComponentWindowTest, FlowAreaLargerThanThePipeIsRefused) {
  BuildLine(14);
  h.onModal<ScreenForm>([&](ScreenForm& f, User& u) {
    u.select(f.CMB_FlowAreaUnits, "feet2");
    u.type(f.TXT_FlowArea, "1");
    h.expectMessage("Screen area cannot be larger than the upstream pipe area.", ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.TXT_FlowArea.text(), "");
    EXPECT_EQ(f.activeControl(), &f.TXT_FlowArea);
    u.type(f.TXT_FlowArea, "0.0981748");
    u.focus(f.TXT_Loss);
    EXPECT_EQ(f.LBL_AreaRatioUpstream.caption(), "0.50000");
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// An exit orifice keeps its exit pressure and shows it again, with no downstream pipe (its
// label and caption disabled, enabled again when the box is cleared).
TEST_F(LossComponentWindowTest, ExitOrificeKeepsItsExitPressure) {
  BuildLine(12);
  h.onModal<OrificeForm>([&](OrificeForm& f, User& u) {
    EXPECT_FALSE(f.TXT_BackPressure.enabled());
    u.click(f.CHK_ExitOrifice);
    EXPECT_EQ(f.LBL_ConnectedPipe[1].caption(), "None");
    EXPECT_FALSE(f.LBL_ConnectedPipe[1].enabled());
    EXPECT_FALSE(f.LBL_DownstreamPipe.enabled());
    u.click(f.CHK_ExitOrifice);
    EXPECT_EQ(f.LBL_ConnectedPipe[1].caption(), "2");
    EXPECT_TRUE(f.LBL_DownstreamPipe.enabled());
    u.click(f.CHK_ExitOrifice);
    u.click(f.OPT_BackPressureType[1]);
    u.select(f.CMB_BackPressureUnits, "psia");
    u.type(f.TXT_BackPressure, "14.7");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  const CJctOrifice& o = *Jct(2).TypedSlot<CJctOrifice>(12);
  EXPECT_TRUE(o.ExitType());
  EXPECT_EQ(o.BackPressureType, 1);
  EXPECT_FLOAT_EQ(o.BackPressure, 14.7f);
  EXPECT_EQ(o.BackPressureUnits, "psia");
  h.onModal<OrificeForm>([&](OrificeForm& f, User& u) {
    EXPECT_EQ(f.CHK_ExitOrifice.value(), 1);
    EXPECT_TRUE(f.OPT_BackPressureType[1].value());
    EXPECT_EQ(f.TXT_BackPressure.text(), "14.7");
    EXPECT_EQ(f.LBL_ConnectedPipe[1].caption(), "None");
    EXPECT_FALSE(f.LBL_DownstreamPipe.enabled());
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// A heat rate against the flow, entered in the curve-fit window from the Thermal Data page, heats
// the line by Q(m) = 2 m Btu/s: the outlet is 2 / cp above the inlet whatever the flow.
TEST_F(LossComponentWindowTest, HeatRateCurveFromTheCurveFitWindowHeatsTheLine) {
  BuildLine(15);
  AddHeatTransferFluid();
  FitHeatRateCurve();
  h.onModal<HexForm>([&](HexForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "8");
    u.selectTab(f.TAB_Specs, 1);
    u.select(f.CMB_HeatExchangerType, "Specified Heat Rate In vs. Flow");
    EXPECT_TRUE(f.BTN_HeatRateConstants.visible());
    u.click(f.BTN_HeatRateConstants);
    EXPECT_EQ(f.GRD_HeatRateConstants.textMatrix(0, 1), "Mass Flow Rate");
    EXPECT_EQ(f.GRD_HeatRateConstants.textMatrix(1, 1), "lbm/sec");
    // The units cell opens with its list dropped open.
    u.selectTab(f.TAB_HeatRateCurve, 1);
    u.clickCell(f.GRD_HeatRateConstants, 1, 1);
    ASSERT_TRUE(f.GRD_HeatRateConstants.editCell());
    EXPECT_GT(f.GRD_HeatRateConstants.comboCount(), 1);
    EXPECT_TRUE(f.GRD_HeatRateConstants.listDroppedDown());
    f.GRD_HeatRateConstants.cancelEdit();
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  const CJctHeatExch& hex = *Jct(2).TypedSlot<CJctHeatExch>(15);
  EXPECT_EQ(hex.HexType, 12);
  Run();
  ASSERT_GT(Pipe(2).OutputFlowPipe, 0.0);
  EXPECT_NEAR(Pipe(2).OutputPipeTemperature(2) - 459.67, 70.0 + 2.0 / 0.9, 0.01);
}

// A loss multiplier table typed into the window scales the loss by the multiplier at the pipe's
// diameter: 1.5 at 4 inches and 2.5 at 8 inches give 2 at the 6-inch pipe, so K 4 acts as 8.
TEST_F(LossComponentWindowTest, LossMultiplierAtThePipeDiameterScalesTheLoss) {
  BuildLine(20);
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "4");
    EXPECT_EQ(f.GRD_LossMultiplier.textMatrix(0, 3), "K");
    u.select(f.CMB_MultiplierDiameterUnits, "inches");
    u.editCell(f.GRD_LossMultiplier, 1, 1, "4");
    u.editCell(f.GRD_LossMultiplier, 1, 2, "1.5");
    u.editCell(f.GRD_LossMultiplier, 2, 1, "8");
    u.editCell(f.GRD_LossMultiplier, 2, 2, "2.5");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  Run();
  const double m = Pipe(1).OutputFlowPipe;
  EXPECT_NEAR(JunctionDrop(), 8.0 * VelocityHead() * m * m, 1e-4 * 8.0 * VelocityHead() * m * m);
}

// The diameter unit chosen for an empty multiplier table is kept: the window opened again shows it.
TEST_F(LossComponentWindowTest, DiameterUnitOfAnEmptyMultiplierTableIsKept) {
  BuildLine(20);
  GiveGeneralComponentK("4");
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    ASSERT_NE(f.CMB_MultiplierDiameterUnits.list(0), "feet");
    u.select(f.CMB_MultiplierDiameterUnits, "feet");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    EXPECT_EQ(f.CMB_MultiplierDiameterUnits.text(), "feet");
    EXPECT_EQ(f.GRD_LossMultiplier.textMatrix(1, 1), "");
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// A sharp-edged exit orifice discharges into open space: the window's handbook loss is the
// correlation's at a vanishing downstream ratio, the one the junction itself takes, not 0.
TEST_F(LossComponentWindowTest, ExitOrificeShowsTheHandbookLossIntoOpenSpace) {
  BuildLine(12);
  InWindow<OrificeForm>([&](OrificeForm& f, User& u) {
    GiveSharpEdgedArea(f, u);
    u.click(f.CHK_ExitOrifice);
    EXPECT_EQ(f.LBL_AreaRatioDownstream.caption(), "0.00000");
    EXPECT_EQ(f.LBL_PipeGeometry.caption(), "Different Areas");
    ASSERT_FALSE(f.TXT_Loss.text().empty());
    const float expected = Junction::CalcOrificeLossKSharp(0.5093f, 1.0e-10f, 1.0f);
    ASSERT_GT(expected, 0.0f);
    EXPECT_NEAR(std::stod(f.TXT_Loss.text()), expected, 1e-3 * expected);
    u.click(f.BTN_Cancel);
  });
}

// A sharp-edged orifice takes the handbook loss the window shows for its area ratio (0.1 ft2 in
// the 0.196 ft2 pipe); the run's drop is that K times the velocity head.
TEST_F(LossComponentWindowTest, SharpEdgedOrificeRunsOnTheHandbookLossItShows) {
  BuildLine(12);
  std::string shown;
  h.onModal<OrificeForm>([&](OrificeForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_OrificeType[0]);
    EXPECT_FALSE(f.OPT_Loss[0].enabled());
    EXPECT_TRUE(f.OPT_Loss[1].value());
    u.click(f.OPT_FlowAreaType[0]);
    u.select(f.CMB_FlowAreaUnits, "feet2");
    u.type(f.TXT_FlowArea, "0.1");
    u.focus(f.TXT_Elevation);
    EXPECT_EQ(f.LBL_AreaRatioUpstream.caption(), "0.50930");
    EXPECT_EQ(f.LBL_PipeGeometry.caption(), "Straight Pipe");
    EXPECT_EQ(f.LBL_AreaRatioDownstream.caption().rfind("0.50", 0), 0u) << f.LBL_AreaRatioDownstream.caption();
    shown = f.TXT_Loss.text();
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  ASSERT_FALSE(shown.empty());
  const double k = std::stod(shown);
  EXPECT_GT(k, 1.0);
  Run();
  const double m = Pipe(1).OutputFlowPipe;
  EXPECT_NEAR(JunctionDrop(), k * VelocityHead() * m * m, 1e-4 * k * VelocityHead() * m * m);
}

// Linking a heat exchanger to another hands the other its thermal model and area and links it
// back; giving the link up releases the other exchanger.
TEST_F(LossComponentWindowTest, ThermalLinkJoinsAndReleasesTheOtherExchanger) {
  BuildLine(15);
  Drop(15, 7000, 3000);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  AddHeatTransferFluid();
  h.onModal<HexForm>([&](HexForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    u.select(f.CMB_HeatExchangerType, "Counter-Flow");
    u.click(f.CHK_HeatTransferSecondary);
    ASSERT_EQ(f.CMB_HeatTransferSecondary.listCount(), 1);
    EXPECT_FALSE(f.TXT_Thermal[3].enabled());
    u.select(f.CMB_ThermalUnits[1], "feet2");
    u.type(f.TXT_Thermal[1], "20");
    u.type(f.TXT_Thermal[2], "50");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  const CJctHeatExch& other = *Jct(4).TypedSlot<CJctHeatExch>(15);
  EXPECT_EQ(Jct(2).TypedSlot<CJctHeatExch>(15)->LinkThermalToHexNumber(), 4);
  EXPECT_EQ(other.LinkThermalToHexNumber(), 2);
  EXPECT_EQ(other.HexType, 2);
  EXPECT_FLOAT_EQ(other.SecondArea, 20.0f);
  h.onModal<HexForm>([&](HexForm& f, User& u) {
    EXPECT_EQ(f.CHK_HeatTransferSecondary.value(), 1);
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.CHK_HeatTransferSecondary);
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_LT(Jct(2).TypedSlot<CJctHeatExch>(15)->LinkThermalToHexNumber(), 1);
  EXPECT_LT(other.LinkThermalToHexNumber(), 1);
}


// The heat exchanger's tube configuration: tubes of an entered inner diameter get the additional
// loss of a bundle (1.5 + 14 fT), a refused friction value is said and corrected, and the tube
// data OK stores come back in the window; library steel tubes take the standard schedule.
TEST_F(LossComponentWindowTest, HeatExchangerTubeConfigurationIsKept) {
  BuildLine(15);
  h.onModal<HexForm>([&](HexForm& f, User& u) {
    EXPECT_FALSE(f.FRM_TubeMaterial.visible());
    ASSERT_TRUE(f.OPT_Loss[4].enabled());
    // The tubes' loss is based on the upstream pipe, whatever basis was chosen before.
    u.select(f.CMB_BaseAreaType, "User Specified Diameter");
    ASSERT_EQ(CommonControls::GetComboSelectedItemData(f.CMB_BaseAreaType), 3);
    u.click(f.OPT_Loss[4]);
    EXPECT_EQ(CommonControls::GetComboSelectedItemData(f.CMB_BaseAreaType), 0);
    EXPECT_TRUE(f.FRM_TubeMaterial.visible());
    EXPECT_TRUE(f.FRM_Friction.visible());
    EXPECT_FALSE(f.TAB_Curve.visible());
    EXPECT_FALSE(f.FRM_BaseAreaType.visible());
    u.select(f.CMB_Material, "(Unspecified)");
    EXPECT_FALSE(f.CMB_Size.enabled());
    u.select(f.CMB_InnerDiameterUnits, "inches");
    u.type(f.TXT_InnerDiameter, "1");
    EXPECT_EQ(f.TXT_AddLoss.text(), "1.82");
    u.select(f.CMB_LengthUnits, "feet");
    u.type(f.TXT_Length, "10");
    u.type(f.TXT_NumTubes, "20");
    u.type(f.TXT_NumPasses, "2");
    u.select(f.CMB_FrictionType, "Hazen-Williams Factor");
    EXPECT_FALSE(f.CMB_FrictionUnits.visible());
    h.expectMessage(ui::test::StartsWith("Negative or zero Hazen-Williams factors"), ui::MsgOK);
    u.type(f.TXT_Friction, "0");
    u.focus(f.TXT_NumTubes);
    EXPECT_EQ(f.TXT_Friction.text(), "");
    u.select(f.CMB_FrictionType, "Absolute Roughness");
    EXPECT_TRUE(f.CMB_FrictionUnits.visible());
    u.select(f.CMB_FrictionUnits, "inches");
    h.expectMessage(ui::test::StartsWith("Negative roughness values"), ui::MsgOK);
    u.type(f.TXT_Friction, "-0.1");
    u.focus(f.TXT_NumTubes);
    EXPECT_EQ(f.TXT_Friction.text(), "0.1");
    // The refusal also stops the next OK once.
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  const CJctHeatExch& x = *Jct(2).TypedSlot<CJctHeatExch>(15);
  EXPECT_EQ(x.LossTypeValue, 4);
  EXPECT_EQ(x.TubeMaterial, "None");
  EXPECT_FLOAT_EQ(x.TubeID, 1.0f);
  EXPECT_EQ(x.TubeIDUnits, "inches");
  EXPECT_FLOAT_EQ(x.TubeLengthPerPass, 10.0f);
  EXPECT_EQ(x.TotalNumTubes, 20);
  EXPECT_EQ(x.NumPasses, 2);
  EXPECT_FLOAT_EQ(x.AdditionalLossFactor, 1.82f);
  EXPECT_EQ(x.RoughnessType, 0);
  EXPECT_FLOAT_EQ(x.Roughness, 0.1f);
  EXPECT_EQ(x.RoughnessUnits, "inches");
  EXPECT_EQ(x.RoughnessDB, "None");
  ASSERT_NE(x.HexTubeObj(), nullptr);
  h.onModal<HexForm>([&](HexForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Loss[4].value());
    EXPECT_TRUE(f.FRM_TubeMaterial.visible());
    EXPECT_EQ(f.CMB_Material.text(), "(Unspecified)");
    EXPECT_EQ(f.TXT_InnerDiameter.text(), "1");
    EXPECT_EQ(f.TXT_NumPasses.text(), "2");
    EXPECT_EQ(f.TXT_Friction.text(), "0.1");
    EXPECT_EQ(f.CMB_FrictionUnits.text(), "inches");
    // Choosing the unspecified material again keeps the friction unit the user chose.
    u.select(f.CMB_Material, "Steel");
    u.click(f.OPT_FrictionDatabase[0]);
    u.select(f.CMB_FrictionType, "Absolute Roughness");
    u.select(f.CMB_FrictionUnits, "feet");
    u.select(f.CMB_Material, "(Unspecified)");
    EXPECT_EQ(f.CMB_FrictionUnits.text(), "feet");
    // Library steel tubes: the size's standard schedule and its diameter.
    u.select(f.CMB_Material, "Steel");
    u.select(f.CMB_Size, "2 inch");
    EXPECT_NE(f.CMB_Type.text().find("STD"), std::string::npos);
    EXPECT_FALSE(f.TXT_InnerDiameter.text().empty());
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// Tube configuration chosen in the heat exchanger window: the run's drop across the exchanger is
// that of 20 tubes of 1 inch in 2 passes, 10 ft a pass, explicit Darcy factor 0.025 and the
// fittings K the window works out from the diameter, on the 6 inch pipes' velocity.
TEST_F(LossComponentWindowTest, TubeConfigurationChosenInTheWindowIsTheRunsLoss) {
  BuildLine(15);
  h.onModal<HexForm>([&](HexForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_Loss[4]);
    u.select(f.CMB_Material, "(Unspecified)");
    u.select(f.CMB_InnerDiameterUnits, "inches");
    u.type(f.TXT_InnerDiameter, "1");
    u.select(f.CMB_LengthUnits, "feet");
    u.type(f.TXT_Length, "10");
    u.type(f.TXT_NumTubes, "20");
    u.type(f.TXT_NumPasses, "2");
    u.select(f.CMB_FrictionType, "Explicit Friction Factor");
    u.type(f.TXT_Friction, "0.025");
    u.focus(f.TXT_NumTubes);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_TRUE(Jct(2).IsJctDefined(false, true)) << ::testing::PrintToString(Jct(2).ShowSpecWindowStatus());
  const CJctHeatExch& x = *Jct(2).TypedSlot<CJctHeatExch>(15);
  ASSERT_EQ(x.LossTypeValue, 4);
  ASSERT_FLOAT_EQ(x.AdditionalLossFactor, 1.82f);
  Run();
  // (f L / d + K fittings) (D / d)^4 passes / tubes a pass^2 + 1.5 for entry and exit.
  const double k = (0.025 * 10.0 * 12.0 + 1.82) * std::pow(6.0, 4.0) * 2.0 / 100.0 + 1.5;
  const double hand = std::sqrt(20.0 / ((40.0 + k) * VelocityHead()));
  const double m = Pipe(1).OutputFlowPipe;
  EXPECT_NEAR(m, hand, 1e-3 * hand);
  EXPECT_NEAR(JunctionDrop(), k * VelocityHead() * m * m, 1e-3 * k * VelocityHead() * m * m);
}

// The relief valve's type decides its exit pressure and outlet elevation: at an exit the valve has
// one elevation and an exit pressure in pressure units; inside the network it has no exit pressure,
// and OK stores none. What was typed stays while its unit is still offered.
TEST_F(LossComponentWindowTest, ReliefValveTypeSetsItsExitPressureAndElevation) {
  BuildLine(21);
  h.onModal<ReliefValveForm>([&](ReliefValveForm& f, User& u) {
    // The inline exit is offered first, then the internal and the exit valve; pressure before head.
    EXPECT_LT(f.OPT_ValveType[3].top(), f.OPT_ValveType[1].top());
    EXPECT_LT(f.OPT_ValveType[1].top(), f.OPT_ValveType[2].top());
    EXPECT_LT(f.OPT_PressureControlType[1].left(), f.OPT_PressureControlType[0].left());
    u.click(f.OPT_ValveType[3]);
    u.click(f.OPT_PressureControlType[1]);
    u.select(f.CMB_PressureUnits, "psid");
    u.type(f.TXT_Pressure, "5");
    u.select(f.CMB_BackPressureUnits, "psig");
    u.type(f.TXT_BackPressure, "2");
    EXPECT_TRUE(f.CHK_ElevationSame.enabled());
    u.click(f.OPT_ValveType[2]);
    EXPECT_EQ(f.CHK_ElevationSame.value(), 1);
    EXPECT_FALSE(f.CHK_ElevationSame.enabled());
    EXPECT_EQ(f.TXT_Pressure.text(), "5");
    EXPECT_EQ(f.CMB_BackPressureUnits.text(), "psig");
    EXPECT_EQ(f.TXT_BackPressure.text(), "2");
    u.click(f.OPT_ValveType[1]);
    EXPECT_TRUE(f.CHK_ElevationSame.enabled());
    EXPECT_EQ(f.TXT_BackPressure.text(), "");
    EXPECT_EQ(f.CMB_BackPressureUnits.listCount(), 0);
    EXPECT_EQ(f.CMB_PressureUnits.text(), "psid");
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "7");
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  const CJctReliefValve& valve = *Jct(2).TypedSlot<CJctReliefValve>(21);
  EXPECT_EQ(valve.ValveType, 1);
  EXPECT_FLOAT_EQ(valve.CrackPressure, 5.0f);
  EXPECT_EQ(valve.BackPressureUnits, "None");
  EXPECT_FLOAT_EQ(valve.BackPressure, 0.0f);
}

// "Calculate Multipliers" of the relief valve window: its warning without a base row names the
// cost, the quantity its optional column holds.
TEST_F(LossComponentWindowTest, CalculateMultipliersNamesTheWindowsBaseQuantity) {
  BuildLine(21);
  h.onModal<ReliefValveForm>([&](ReliefValveForm& f, User& u) {
    u.click(f.OPT_Loss[1]);
    u.editCell(f.GRD_LossMultiplier, 1, 1, "2");
    u.editCell(f.GRD_LossMultiplier, 1, 3, "4");
    h.expectMessage(ui::test::StartsWith("No base cost found. Cannot calculate multipliers."), ui::MsgOK);
    u.click(f.BTN_ScaleMultiplier);
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// A standard screen previews its handbook loss factor as its open area is typed: a circular
// wire screen of half the pipe's area has K = 1.3 (1 - f) + (1/f - 1)^2 = 1.65, and the run
// loses that many velocity heads across it. The round-edged plate waits for its r/D.
TEST_F(LossComponentWindowTest, StandardScreenPreviewsItsHandbookLoss) {
  BuildLine(14);
  h.onModal<ScreenForm>([&](ScreenForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    EXPECT_TRUE(f.OPT_ScreenType[0].value());
    u.select(f.CMB_StandardTypeScreens, "Perforated Plate (Round-Edged)");
    u.select(f.CMB_FlowAreaUnits, "feet2");
    u.type(f.TXT_FlowArea, "0.0981748");
    u.focus(f.TXT_R_D);
    EXPECT_EQ(f.TXT_Loss.text(), "");
    u.select(f.CMB_StandardTypeScreens, "Circular Wire Screen");
    EXPECT_NEAR(std::stod(f.TXT_Loss.text()), 1.65, 1e-3);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  Run();
  const double m = Pipe(1).OutputFlowPipe;
  EXPECT_NEAR(JunctionDrop(), 1.65 * VelocityHead() * m * m, 2e-3 * 1.65 * VelocityHead() * m * m);
}

// A standard screen's area that outgrows the upstream pipe through its unit is refused, and the
// area and the handbook loss are emptied; a user-specified screen has no dimensions of its own and
// is stored without them.
TEST_F(LossComponentWindowTest, ScreenDimensionsFollowItsTypeAndThePipe) {
  BuildLine(14);
  h.onModal<ScreenForm>([&](ScreenForm& f, User& u) {
    u.select(f.CMB_StandardTypeScreens, "Circular Wire Screen");
    u.select(f.CMB_FlowAreaUnits, "inches2");
    u.type(f.TXT_FlowArea, "20");
    u.focus(f.TXT_Elevation);
    EXPECT_FALSE(f.TXT_Loss.text().empty());
    h.expectMessage("Screen area cannot be larger than the upstream pipe area.", ui::MsgOK);
    u.select(f.CMB_FlowAreaUnits, "feet2");
    h.verifyAllConsumed();
    EXPECT_EQ(f.TXT_FlowArea.text(), "");
    EXPECT_EQ(f.TXT_Loss.text(), "");
    EXPECT_EQ(f.LBL_AreaRatioUpstream.caption(), "0.00000");
    u.type(f.TXT_FlowArea, "0.1");
    u.click(f.OPT_ScreenType[1]);
    EXPECT_FALSE(f.TXT_FlowArea.enabled());
    EXPECT_EQ(f.TXT_FlowArea.text(), "");
    EXPECT_FALSE(f.TXT_R_D.enabled());
    EXPECT_FALSE(f.CMB_StandardTypeScreens.enabled());
    EXPECT_EQ(f.CMB_StandardTypeScreens.listCount(), 0);
    EXPECT_TRUE(f.OPT_Loss[2].enabled());
    EXPECT_TRUE(f.OPT_Loss[3].enabled());
    u.click(f.OPT_Loss[1]);
    EXPECT_FALSE(f.TXT_FlowArea.enabled());
    u.type(f.TXT_Loss, "3");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  const CJctScreen& screen = *Jct(2).TypedSlot<CJctScreen>(14);
  EXPECT_EQ(screen.ScreenType, 4);
  EXPECT_FLOAT_EQ(screen.FlowArea(), 0.0f);
  EXPECT_FLOAT_EQ(screen.R_D, -1.0f);
}

// The round-edged plate's r/D is checked as the user leaves it: text and a value of 0 or less are
// refused with their messages (a negative value turned positive).
TEST_F(LossComponentWindowTest, ScreenRadiusRatioIsCheckedAsTheUserLeavesIt) {
  BuildLine(14);
  h.onModal<ScreenForm>([&](ScreenForm& f, User& u) {
    u.select(f.CMB_StandardTypeScreens, "Perforated Plate (Round-Edged)");
    u.select(f.CMB_FlowAreaUnits, "feet2");
    u.type(f.TXT_FlowArea, "0.0981748");
    h.expectMessage("Only real numbers are allowed for r/d values. Please enter a new r/d.", ui::MsgOK);
    u.type(f.TXT_R_D, "abc");
    u.focus(f.TXT_Elevation);
    h.verifyAllConsumed();
    EXPECT_EQ(f.TXT_R_D.text(), "");
    h.expectMessage("Negative or zero r/d is not physically meaningful. Please enter a r/d that has a positive value.", ui::MsgOK);
    u.type(f.TXT_R_D, "-0.1");
    u.focus(f.TXT_Elevation);
    h.verifyAllConsumed();
    EXPECT_EQ(f.TXT_R_D.text(), "0.1");
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// Leaving the bend's r/D: below 1 is refused (a negative value turned positive), above 20 is
// kept with the extrapolation warning and its handbook loss shown.
TEST_F(LossComponentWindowTest, BendRadiusRatioOutsideTheHandbookIsSaid) {
  BuildLine(6);
  h.onModal<ElbowForm>([&](ElbowForm& f, User& u) {
    u.click(f.OPT_Type[0]);
    h.expectMessage(ui::test::StartsWith("R/d ratios less than 1 are not physically meaningful."), ui::MsgOK);
    u.type(f.TXT_R_D, "-0.5");
    u.focus(f.TXT_Angle);
    EXPECT_EQ(f.TXT_R_D.text(), "0.5");
    EXPECT_EQ(f.TXT_Loss.text(), "");
    h.expectMessage(ui::test::StartsWith("R/d ratios greater than 20 are outside the data range"), ui::MsgOK);
    u.type(f.TXT_R_D, "25");
    u.focus(f.TXT_Angle);
    EXPECT_EQ(f.TXT_R_D.text(), "25");
    EXPECT_FALSE(f.TXT_Loss.text().empty());
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// The bend page pictures the chosen bend: its type at 90 degrees or at another angle, and no
// picture for a user-specified bend.
TEST_F(LossComponentWindowTest, BendPictureFollowsTheTypeAndTheAngle) {
  BuildLine(6);
  struct Case {
    int type, angle;
    const char* caption;
    const char* picture;  // empty: no picture shown
  };
  const Case cases[] = {
      {0, 0, "Smooth Bend", "bend-smooth-90"},      {0, 1, "Smooth Bend", "bend-smooth-45"},
      {1, 0, "Standard Elbow", "bend-standard-90"}, {1, 1, "Standard Elbow", "bend-standard-45"},
      {2, 0, "Mitre Bend", "bend-mitre-90"},        {2, 1, "Mitre Bend", "bend-mitre-45"},
      {3, 0, "", ""},                               {3, 1, "", ""},
  };
  h.onModal<ElbowForm>([&](ElbowForm& f, User& u) {
    // Either order of choosing, type then angle or angle then type, ends on the same picture.
    for (const Case& c : cases)
      for (bool typeFirst : {true, false}) {
        SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " angle " + std::to_string(c.angle) + (typeFirst ? " type first" : " angle first"));
        u.click(f.OPT_Type[(c.type + 1) % 3]);
        u.click(f.OPT_Angle[1 - c.angle]);
        if (typeFirst) u.click(f.OPT_Type[c.type]);
        u.click(f.OPT_Angle[c.angle]);
        if (!typeFirst) u.click(f.OPT_Type[c.type]);
        EXPECT_EQ(f.LBL_Image.visible(), *c.caption != 0);
        if (*c.caption) {
          EXPECT_EQ(f.LBL_Image.caption(), c.caption);
        }
        EXPECT_EQ(f.IMG_Bend.visible(), *c.picture != 0);
        if (*c.picture) {
          EXPECT_EQ(f.IMG_Bend.picture, c.picture);
          EXPECT_NE(ui::PictureRegistry::instance().find(f.IMG_Bend.picture), nullptr);
        }
      }
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}


// A smooth bend's loss waits for its r/D; a bend on an annulus pipe opens as user specified with
// the handbook types disabled, whatever type it was saved with.
TEST_F(LossComponentWindowTest, BendTypeFollowsItsRadiusAndItsPipes) {
  BuildLine(6);
  h.onModal<ElbowForm>([&](ElbowForm& f, User& u) {
    u.click(f.OPT_Type[1]);
    EXPECT_FALSE(f.TXT_Loss.text().empty());
    u.click(f.OPT_Type[0]);
    EXPECT_EQ(f.TXT_Loss.text(), "");
    u.type(f.TXT_R_D, "2");
    u.focus(f.TXT_Elevation);
    EXPECT_FALSE(f.TXT_Loss.text().empty());
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  ASSERT_EQ(Jct(2).TypedSlot<CJctElbow>(6)->ElbowType, 0);
  Pipe(2).SetGeometry(1);
  h.onModal<ElbowForm>([&](ElbowForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Type[3].value());
    for (int i = 0; i <= 2; ++i) EXPECT_FALSE(f.OPT_Type[i].enabled()) << i;
    u.type(f.TXT_Loss, "0.4");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).TypedSlot<CJctElbow>(6)->ElbowType, 3);
}

// A standard elbow at another angle than 90 degrees is a 45-degree elbow, kept through OK and
// shown again read-only; a mitre bend refuses more than 90 degrees, a smooth bend more than 180,
// and a negative angle comes back positive after its refusal.
TEST_F(LossComponentWindowTest, BendAngleFollowsItsTypeAndItsLimits) {
  BuildLine(6);
  h.onModal<ElbowForm>([&](ElbowForm& f, User& u) {
    u.click(f.OPT_Type[1]);
    u.click(f.OPT_Angle[1]);
    EXPECT_EQ(f.TXT_Angle.text(), "45");
    EXPECT_TRUE(f.TXT_Angle.readOnly);
    EXPECT_FALSE(f.TXT_Loss.text().empty());
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctElbow>(6)->Angle, 45.0f);
  h.onModal<ElbowForm>([&](ElbowForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Type[1].value());
    EXPECT_TRUE(f.OPT_Angle[1].value());
    EXPECT_EQ(f.TXT_Angle.text(), "45");
    EXPECT_TRUE(f.TXT_Angle.readOnly);
    struct Case {
      int type;
      const char* typed;
      const char* message;  // empty: accepted
      const char* after;
    };
    const Case cases[] = {
        {2, "120", "Mitre bend angles greater than 90 degrees are not allowed. Please enter a new angle.", "120"},
        {0, "120", "", "120"},
        {0, "200", "Smooth bend angles greater than 180 degrees are not allowed. Please enter a new angle.", "200"},
        {2, "-30", "Negative bend angles are not physically meaningful. Please enter a new angle that is positive.", "30"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + " for type " + std::to_string(c.type));
      u.click(f.OPT_Type[c.type]);
      u.type(f.TXT_Angle, c.typed);
      if (*c.message) h.expectMessage(c.message, ui::MsgOK);
      u.focus(f.TXT_Elevation);
      h.verifyAllConsumed();
      EXPECT_EQ(f.TXT_Angle.text(), c.after);
      // A refused angle keeps the cursor until an angle the type allows is typed.
      u.type(f.TXT_Angle, "60");
      u.focus(f.TXT_Elevation);
    }
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctElbow>(6)->Angle, 45.0f);
}

// Copying from another junction offers the junction's own actions: "Show on Workspace" can add
// to or remove from what the junction shows, and the notes can be replaced or added to.
TEST_F(LossComponentWindowTest, CopyFromAnotherJunctionOffersTheJunctionActions) {
  BuildLine(20);
  Drop(20, 7000, 3000);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    h.onModal<PipeSameAsForm>([](PipeSameAsForm& s, User& su) {
      ui::FlexGrid& g = s.GRD_SpecificPipeChanges;
      int display = -1, notes = -1;
      for (int r = 0; r < g.rows(); ++r) {
        if (g.textMatrix(r, 3) == "Show on Workspace") display = r;
        if (g.textMatrix(r, 3) == "Notes") notes = r;
      }
      ASSERT_GT(display, 0);
      ASSERT_GT(notes, 0);
      EXPECT_TRUE(su.pickCell(g, display, 2, "Remove"));
      EXPECT_EQ(g.textMatrix(display, 2), "Remove");
      // The edited junction has no notes of its own: nothing to add to.
      EXPECT_ANY_THROW(su.pickCell(g, notes, 2, "Add"));
      su.click(s.BTN_Cancel);
    });
    u.select(f.CMB_SameAs, 0);
    u.click(f.BTN_Cancel);
  });
  h.router().dblClick(ws->PIC_Workspace, 7000, 3000);
  h.verifyAllConsumed();
}

}  // namespace

// A curve entered in the curve-fit window stays when Same As then brings only the other
// junction's name: OK stores it as the junction's data set.
TEST_F(LossComponentWindowTest, SameAsOfOtherItemsKeepsTheCurveJustEntered) {
  BuildLine(20);
  Drop(20, 7000, 3000);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  Jct(4).SetName("Other");
  FitResistanceCurve();
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_Loss[3]);
    u.click(f.BTN_Constants);
    ASSERT_NE(f.TempRawDataObj, nullptr);
    h.onModal<PipeSameAsForm>([](PipeSameAsForm& s, User& su) {
      ui::FlexGrid& g = s.GRD_SpecificPipeChanges;
      bool ticked = false;
      for (int r = 1; r < g.rows(); ++r)
        if (g.textMatrix(r, 3) == "Name") ticked = su.toggleCell(g, r, 1);
      EXPECT_TRUE(ticked);
      su.click(s.BTN_OK);
    });
    u.select(f.CMB_SameAs, 0);
    EXPECT_EQ(f.CMB_Name.text(), "Other");
    EXPECT_NE(f.TempRawDataObj, nullptr);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  CJctCommon& jct = Jct(2);
  EXPECT_EQ(jct.Name(), "Other");
  ASSERT_TRUE(CommonStrings::IsTextSpecified(jct.RawDataFileName));
  const std::int16_t set = COMPDATA::RawDataManager().GetDataSetIndex(jct.RawDataFileName);
  ASSERT_GT(set, 0);
  ASSERT_NE(COMPDATA::RawDataManager().RawDataSet(set), nullptr);
  EXPECT_GT(COMPDATA::RawDataManager().RawDataSet(set)->NumDataPoints(), 0);
}

// The basis-area statement follows the chosen kind: the upstream or the downstream pipe with its
// area and diameter, or the user's own value.
TEST_F(LossComponentWindowTest, BaseAreaLabelNamesThePipeOfTheChosenKind) {
  BuildLine(20);
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    auto kind = [&](int code) {
      const int at = CommonControls::FindComboIndexByItemData(f.CMB_BaseAreaType, code);
      ASSERT_GE(at, 0);
      u.select(f.CMB_BaseAreaType, at);
    };
    EXPECT_EQ(f.LBL_BaseArea.caption().rfind("Base Area from Pipe 1:\r\n", 0), 0u) << f.LBL_BaseArea.caption();
    EXPECT_NE(f.LBL_BaseArea.caption().find("(D = 0.5 feet)"), std::string::npos) << f.LBL_BaseArea.caption();
    kind(1);
    EXPECT_EQ(f.LBL_BaseArea.caption().rfind("Base Area from Pipe 2:", 0), 0u) << f.LBL_BaseArea.caption();
    kind(2);
    EXPECT_EQ(f.LBL_BaseArea.caption(), "Base Area: User Specified");
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// A pipe whose ID is reduced states the flow diameter after the reduction, which is the area the
// loss model's basis ratio uses.
TEST_F(LossComponentWindowTest, BaseAreaLabelStatesTheReducedDiameter) {
  BuildLine(20);
  h.onModal<PipeForm>([&](PipeForm& f, User& u) {
    if (f.CHK_Scaling.value() == 0) u.click(f.CHK_Scaling);
    u.type(f.TXT_ScalingFactor, "20");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  h.router().dblClick(ws->PIC_Workspace, 1950, 1005);
  h.verifyAllConsumed();
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    const int at = CommonControls::FindComboIndexByItemData(f.CMB_BaseAreaType, 0);
    ASSERT_GE(at, 0);
    u.select(f.CMB_BaseAreaType, at);
    EXPECT_NE(f.LBL_BaseArea.caption().find("(D = 0.4 feet)"), std::string::npos) << f.LBL_BaseArea.caption();
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// A curve data set given to a junction in the window reaches the scenarios below the current one
// that take the junction's data from it: they are registered as users of the new set.
TEST_F(LossComponentWindowTest, NewCurveDataSetIsUsedByTheChildScenarios) {
  BuildLine(20);
  GiveGeneralComponentK("5");
  std::int16_t child = 0;
  test_support::AddChildWithOwnJunctionLine("Winter", 2, "Winter valve", child);
  FitResistanceCurve();
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.click(f.OPT_Loss[3]);
    u.click(f.BTN_Constants);
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  const std::string key = Jct(2).RawDataFileName;
  ASSERT_TRUE(CommonStrings::IsTextSpecified(key));
  EXPECT_TRUE(test_support::IsDataSetUsedIn(key, 2, child));
}

// A heat-rate curve entered for an exchanger whose scenario has a child is used by the child too,
// as a loss curve is.
TEST_F(LossComponentWindowTest, NewHeatRateDataSetIsUsedByTheChildScenarios) {
  BuildLine(15);
  AddHeatTransferFluid();
  InWindow<HexForm>([&](HexForm& f, User& u) {
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "5");
    u.selectTab(f.TAB_Specs, 1);
    u.select(f.CMB_HeatExchangerType, "Specified Heat Rate In Constant");
    u.type(f.TXT_Thermal[0], "1");
    u.click(f.BTN_OK);
  });
  std::int16_t child = 0;
  test_support::AddChildWithOwnJunctionLine("Winter", 2, "Winter exchanger", child);
  FitHeatRateCurve();
  InWindow<HexForm>([&](HexForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    u.select(f.CMB_HeatExchangerType, "Specified Heat Rate In vs. Flow");
    u.click(f.BTN_HeatRateConstants);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  const std::string key = Jct(2).TypedSlot<CJctHeatExch>(15)->HeatRateRawDataFileName;
  ASSERT_TRUE(CommonStrings::IsTextSpecified(key));
  EXPECT_TRUE(test_support::IsDataSetUsedIn(key, 2, COMPDATA::ScenarioManager->CurrentNumber()));
  EXPECT_TRUE(test_support::IsDataSetUsedIn(key, 2, child));
}

// A screen whose loss is a curve without loss multipliers opens its curve area on the graph.
TEST_F(LossComponentWindowTest, CurveLossWithoutMultipliersOpensOnTheGraph) {
  BuildLine(14);
  FitResistanceCurve();
  h.onModal<ScreenForm>([&](ScreenForm& f, User& u) {
    EXPECT_EQ(f.TAB_Curve.tab(), 0);
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_ScreenType[1]);
    u.click(f.OPT_Loss[3]);
    u.click(f.BTN_Constants);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  h.onModal<ScreenForm>([&](ScreenForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Loss[3].value());
    EXPECT_TRUE(f.TAB_Curve.tabVisible(1));
    EXPECT_EQ(f.TAB_Curve.tab(), 1);
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// A check valve whose loss is a curve with loss multipliers opens its curve area on the
// multiplier table, not on the graph.
TEST_F(LossComponentWindowTest, CurveLossWithMultipliersOpensOnTheTable) {
  BuildLine(10);
  FitResistanceCurve();
  h.onModal<CheckValveForm>([&](CheckValveForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_DeltaPressureType[1]);
    u.select(f.CMB_DeltaPressureUnits, "psid");
    u.type(f.TXT_DeltaPressure, "0");
    u.click(f.OPT_Loss[3]);
    u.click(f.BTN_Constants);
    u.selectTab(f.TAB_Curve, 0);
    u.select(f.CMB_MultiplierDiameterUnits, "inches");
    u.editCell(f.GRD_LossMultiplier, 1, 1, "4");
    u.editCell(f.GRD_LossMultiplier, 1, 2, "1.5");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  h.onModal<CheckValveForm>([&](CheckValveForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Loss[3].value());
    EXPECT_TRUE(f.TAB_Curve.tabVisible(1));
    EXPECT_EQ(f.GRD_LossMultiplier.textMatrix(1, 2), "1.5");
    EXPECT_EQ(f.TAB_Curve.tab(), 0);
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// OK runs every check of the window in its own order: each refused entry says why, one message
// after the other, and the cursor ends in the last refused box; the junction keeps its data.
TEST_F(LossComponentWindowTest, EveryRefusedEntryIsSaidInTheWindowsOrder) {
  BuildLine(12);
  const std::string before = Jct(2).BuildData(false);
  h.onModal<OrificeForm>([&](OrificeForm& f, User& u) {
    u.click(f.OPT_OrificeType[2]);
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "-2");
    u.selectTab(f.TAB_Specs, 1);
    u.type(f.TXT_DesignFactorJct, "0");
    u.type(f.TXT_RestrictedArea, "0");
    h.expectMessage(ui::test::StartsWith("The Restricted Flow Area must be greater than zero."), ui::MsgOK);
    h.expectMessage(ui::test::StartsWith("A negative Loss Factor is not allowed."), ui::MsgOK);
    h.expectMessage(ui::test::StartsWith("The Design Factor must be greater than zero."), ui::MsgOK);
    u.click(f.BTN_OK);
    h.verifyAllConsumed();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.activeControl(), &f.TXT_DesignFactorJct);
    EXPECT_EQ(f.TXT_Loss.text(), "2");
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).BuildData(false), before);
}

// The check valve names its reopening delta after the kind chosen.
TEST_F(LossComponentWindowTest, CheckValveDeltaIsRefusedUnderItsKindsName) {
  BuildLine(10);
  for (const auto& [kind, name] : {std::pair{0, "Delta Reopen Pressure/Head"}, std::pair{1, "Delta Reopen Pressure"}}) {
    SCOPED_TRACE(name);
    h.onModal<CheckValveForm>([&, kind = kind, name = name](CheckValveForm& f, User& u) {
      u.type(f.TXT_Loss, "5");
      u.click(f.OPT_DeltaPressureType[kind]);
      u.type(f.TXT_DeltaPressure, "-1");
      h.expectMessage(std::string("A negative ") + name + " is not allowed. Please enter a new " + name + " that is non-negative.", ui::MsgOK);
      u.click(f.BTN_OK);
      h.verifyAllConsumed();
      EXPECT_TRUE(f.visible());
      u.click(f.BTN_Cancel);
    });
    OpenJunctionWindow();
    h.verifyAllConsumed();
  }
}

// The junction number: text that is no number and numbers outside 1 to 30000 are refused with
// the range message, a number too large to read with the integer message; each puts the
// junction's own number back. 7.4 is taken as 7.
TEST_F(LossComponentWindowTest, JunctionNumberIsReadAsAWholeNumberInItsRange) {
  BuildLine(20);
  const char* const range = "All junction numbers must be integers between 0 and 30000. Please select a new junction number.";
  const char* const integers = "Only integers are allowed for junction label numbers. Please select a new junction label.";
  const std::pair<const char*, const char*> refused[] = {{"abc", range}, {"0", range}, {"30001", range}, {"99999", integers}};
  for (const auto& [typed, message] : refused) {
    SCOPED_TRACE(typed);
    h.onModal<GeneralComponentForm>([&, typed = typed, message = message](GeneralComponentForm& f, User& u) {
      u.type(f.TXT_JctNumber, typed);
      h.expectMessage(message, ui::MsgOK);
      u.click(f.BTN_OK);
      h.verifyAllConsumed();
      EXPECT_TRUE(f.visible());
      EXPECT_EQ(f.TXT_JctNumber.text(), "2");
      u.click(f.BTN_Cancel);
    });
    OpenJunctionWindow();
    h.verifyAllConsumed();
  }
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.type(f.TXT_JctNumber, "7.4");
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "1");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::JctList[2]->Number(), 7);
}

// A check valve kept "Open" reopens with "Open" chosen and keeps it through OK; a Cv of 0 is
// shown as no Cv, and the reopening difference keeps its kind and unit.
TEST_F(LossComponentWindowTest, CheckValveOpenStaysOpenThroughOk) {
  BuildLine(10);
  h.onModal<CheckValveForm>([&](CheckValveForm& f, User& u) {
    EXPECT_EQ(f.TXT_Loss.text(), "");
    u.type(f.TXT_Loss, "40");
    u.click(f.OPT_DeltaPressureType[1]);
    u.select(f.CMB_DeltaPressureUnits, "psid");
    u.type(f.TXT_DeltaPressure, "2");
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.OPT_SpecialCondition[2]);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).SpecialCondition(), 2);
  h.onModal<CheckValveForm>([&](CheckValveForm& f, User& u) {
    EXPECT_TRUE(f.OPT_SpecialCondition[2].value());
    EXPECT_EQ(f.CMB_DeltaPressureUnits.text(), "psid");
    EXPECT_EQ(f.TXT_DeltaPressure.text(), "2");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).SpecialCondition(), 2);
}

// A constant-K check valve whose loss box is left empty is a valve without loss: OK stores K = 0
// and the valve is defined; the window shows the 0 when opened again.
TEST_F(LossComponentWindowTest, CheckValveWithAnEmptyConstantKHasNoLoss) {
  BuildLine(10);
  h.onModal<CheckValveForm>([&](CheckValveForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_DeltaPressureType[1]);
    u.select(f.CMB_DeltaPressureUnits, "psid");
    u.type(f.TXT_DeltaPressure, "0");
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  const auto& valve = *Jct(2).TypedSlot<CJctCheckValve>(10);
  EXPECT_EQ(valve.LossType, 1);
  EXPECT_EQ(valve.LossValueUser(), 0.0f);
  EXPECT_TRUE(Jct(2).IsJctDefined(false, true)) << ::testing::PrintToString(Jct(2).ShowSpecWindowStatus());
  h.onModal<CheckValveForm>([&](CheckValveForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Loss[1].value());
    EXPECT_EQ(f.TXT_Loss.text(), "0");
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// The check valve's reopening difference: another kind of difference offers its own units with
// the family's unit chosen and keeps the number; a restricted area is shown only beside its own
// unit (a unit the list does not hold leaves the box empty rather than reading the number in
// another unit).
TEST_F(LossComponentWindowTest, CheckValveShowsItsValuesOnlyInTheirOwnUnits) {
  BuildLine(10);
  h.onModal<CheckValveForm>([&](CheckValveForm& f, User& u) {
    u.type(f.TXT_Loss, "40");
    u.click(f.OPT_DeltaPressureType[1]);
    u.select(f.CMB_DeltaPressureUnits, "psid");
    u.type(f.TXT_DeltaPressure, "2");
    u.click(f.OPT_DeltaPressureType[0]);
    EXPECT_EQ(f.CMB_DeltaPressureUnits.findItem("psid"), -1);
    EXPECT_GE(f.CMB_DeltaPressureUnits.findItem("feet"), 0);
    const std::string lengthDefault = f.CMB_DeltaPressureUnits.text();
    u.click(f.OPT_DeltaPressureType[1]);
    EXPECT_GE(f.CMB_DeltaPressureUnits.findItem("psid"), 0);
    EXPECT_NE(f.CMB_DeltaPressureUnits.text(), lengthDefault);
    EXPECT_EQ(f.TXT_DeltaPressure.text(), "2");
    u.selectTab(f.TAB_Specs, 1);
    u.type(f.TXT_RestrictedArea, "3");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  auto& valve = *Jct(2).TypedSlot<CJctCheckValve>(10);
  ASSERT_FLOAT_EQ(valve.RestrictedArea, 3.0f);
  const std::string unit = valve.RestrictedAreaUnits;
  h.onModal<CheckValveForm>([&](CheckValveForm& f, User& u) {
    EXPECT_EQ(f.TXT_RestrictedArea.text(), "3");
    EXPECT_EQ(f.CMB_RestrictedAreaUnits.text(), unit);
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  valve.RestrictedAreaUnits = "square furlongs";
  h.onModal<CheckValveForm>([&](CheckValveForm& f, User& u) {
    EXPECT_EQ(f.TXT_RestrictedArea.text(), "");
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// A relief valve at an exit reopens with its cracking difference and exit pressure in their own
// units; failed open it starts its run open.
TEST_F(LossComponentWindowTest, ReliefValveAtAnExitReopensAsSaved) {
  BuildLine(21);
  h.onModal<ReliefValveForm>([&](ReliefValveForm& f, User& u) {
    u.click(f.OPT_ValveType[3]);
    u.click(f.OPT_PressureControlType[1]);
    u.select(f.CMB_PressureUnits, "psid");
    u.type(f.TXT_Pressure, "5");
    u.select(f.CMB_BackPressureUnits, "psig");
    u.type(f.TXT_BackPressure, "2");
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "7");
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.OPT_SpecialCondition[1]);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  const CJctReliefValve& valve = *Jct(2).TypedSlot<CJctReliefValve>(21);
  EXPECT_EQ(Jct(2).SpecialCondition(), 2);
  EXPECT_EQ(valve.ValveState, 0);
  h.onModal<ReliefValveForm>([&](ReliefValveForm& f, User& u) {
    EXPECT_TRUE(f.OPT_ValveType[3].value());
    EXPECT_EQ(f.CMB_PressureUnits.text(), "psid");
    EXPECT_EQ(f.TXT_Pressure.text(), "5");
    EXPECT_EQ(f.CMB_BackPressureUnits.text(), "psig");
    EXPECT_EQ(f.TXT_BackPressure.text(), "2");
    EXPECT_TRUE(f.OPT_SpecialCondition[1].value());
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// A component given a curve after a constant K keeps no K beside its curve.
TEST_F(LossComponentWindowTest, CurveLossKeepsNoConstantBesideIt) {
  BuildLine(20);
  GiveGeneralComponentK("5");
  ASSERT_FLOAT_EQ(Jct(2).TypedSlot<CJctGenComp>(20)->LossValueUser(), 5.0f);
  FitResistanceCurve();
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.click(f.OPT_Loss[3]);
    u.click(f.BTN_Constants);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).TypedSlot<CJctGenComp>(20)->LossTypeValue, 3);
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctGenComp>(20)->LossValueUser(), 0.0f);
}

// The orifice types: a standard type takes the handbook's constant K (0 without a flow area), the
// round-edged one asks for r/D, the user-specified one offers every loss kind.
TEST_F(LossComponentWindowTest, OrificeTypeSetsItsLossKinds) {
  BuildLine(12);
  h.onModal<OrificeForm>([&](OrificeForm& f, User& u) {
    u.click(f.OPT_OrificeType[2]);
    EXPECT_TRUE(f.OPT_Loss[0].enabled());
    u.click(f.OPT_Loss[0]);
    u.type(f.TXT_Loss, "0.6");
    u.click(f.OPT_OrificeType[0]);
    EXPECT_TRUE(f.OPT_Loss[1].value());
    EXPECT_FALSE(f.OPT_Loss[0].enabled());
    EXPECT_EQ(f.TXT_Loss.text(), "0");
    u.click(f.OPT_OrificeType[1]);
    EXPECT_TRUE(f.TXT_R_D.enabled());
    EXPECT_EQ(f.activeControl(), &f.TXT_R_D);
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// The bend's handbook loss is referred to the basis area: a basis diameter twice the pipe's
// makes the shown K sixteen times the pipe-based one.
TEST_F(LossComponentWindowTest, BendHandbookLossFollowsTheBasisArea) {
  BuildLine(6);
  h.onModal<ElbowForm>([&](ElbowForm& f, User& u) {
    u.click(f.OPT_Type[1]);
    ASSERT_FALSE(f.TXT_Loss.text().empty());
    const double pipeBased = std::stod(f.TXT_Loss.text());
    ASSERT_GT(pipeBased, 0.0);
    u.select(f.CMB_BaseAreaType, "User Specified Diameter");
    u.select(f.CMB_UserBaseAreaUnits, "feet");
    u.type(f.TXT_UserBaseArea, "1");
    u.focus(f.TXT_Elevation);
    EXPECT_NEAR(std::stod(f.TXT_Loss.text()), 16.0 * pipeBased, 2e-3 * 16.0 * pipeBased);
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// A basis diameter typed into a window whose junction had a pipe basis until then is what OK
// keeps (the one place both windows take it from): the stored kind, value and unit, and the
// window opened again shows them.
TEST_F(LossComponentWindowTest, UserBasisDiameterIsKeptByOkInTheVenturiWindow) {
  BuildLine(13);
  UserBasisDiameterIsKeptByOk<VenturiForm, CJctVenturi>(13);
}

TEST_F(LossComponentWindowTest, UserBasisDiameterIsKeptByOkInTheBendWindow) {
  BuildLine(6);
  UserBasisDiameterIsKeptByOk<ElbowForm, CJctElbow>(6);
}

// Jump applies the entries first: a refused entry stops it before the Find window; a Find window
// cancelled after that leaves the entries in the model and the window's Cancel disabled.
TEST_F(LossComponentWindowTest, JumpAppliesTheEntriesBeforeAskingWhere) {
  BuildLine(20);
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "-3");
    h.expectMessage(ui::test::StartsWith("A negative Loss Factor is not allowed."), ui::MsgOK);
    u.click(f.BTN_Jump);
    h.verifyAllConsumed();
    EXPECT_TRUE(f.BTN_Cancel.enabled());
    u.type(f.TXT_Loss, "4");
    h.onModal<FindForm>([](FindForm& find, User& user) { user.click(find.BTN_Cancel); });
    u.click(f.BTN_Jump);
    h.verifyAllConsumed();
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(f.BTN_Cancel.enabled());
    EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctGenComp>(20)->LossValueUser(), 4.0f);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// A tube bundle must split its tubes evenly over its passes, and fewer than all tubes may be
// blocked: 31 tubes in 3 passes and 100 % blocked are refused, 30 tubes and 99.9 % pass.
TEST_F(LossComponentWindowTest, HeatExchangerTubesSplitEvenlyOverThePasses) {
  BuildLine(15);
  h.onModal<HexForm>([&](HexForm& f, User& u) {
    u.click(f.OPT_Loss[4]);
    u.select(f.CMB_Material, "(Unspecified)");
    u.select(f.CMB_InnerDiameterUnits, "inches");
    u.type(f.TXT_InnerDiameter, "1");
    u.select(f.CMB_LengthUnits, "feet");
    u.type(f.TXT_Length, "10");
    u.type(f.TXT_NumTubes, "31");
    u.type(f.TXT_NumPasses, "3");
    u.type(f.TXT_PctBlocked, "100");
    h.expectMessage(ui::test::StartsWith("There must be the same number of tubes for each pass."), ui::MsgOK);
    h.expectMessage(ui::test::StartsWith("A % Blocked Tubes greater or equal to 100 is not allowed."), ui::MsgOK);
    u.click(f.BTN_OK);
    h.verifyAllConsumed();
    EXPECT_TRUE(f.visible());
    u.type(f.TXT_NumTubes, "30");
    u.type(f.TXT_PctBlocked, "99.9");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).TypedSlot<CJctHeatExch>(15)->LossTypeValue, 4);
}

// A variable loss factor is a curve of K against the flow: its constants grid names no pressure
// parameter, which a resistance curve has.
TEST_F(LossComponentWindowTest, VariableLossFactorIsACurveOfK) {
  BuildLine(20);
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.click(f.OPT_Loss[3]);
    EXPECT_EQ(f.GRD_Constants.textMatrix(2, 0), "Pressure Parameter");
    u.click(f.OPT_Loss[2]);
    EXPECT_EQ(f.GRD_Constants.textMatrix(0, 0), "Flow Parameter");
    EXPECT_NE(f.GRD_Constants.textMatrix(2, 0), "Pressure Parameter");
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
  h.verifyAllConsumed();
}

// The loss multiplier table holds as many rows as the preferred number of table points, not ten,
// and Enter after a cell moves on to the row below: twelve diameters typed one after the other
// are all kept by OK and shown again.
TEST_F(LossComponentWindowTest, LossMultiplierTableTakesTwelveRowsTypedDownward) {
  BuildLine(20);
  InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "4");
    u.select(f.CMB_MultiplierDiameterUnits, "inches");
    ui::FlexGrid& g = f.GRD_LossMultiplier;
    for (int r = 1; r <= 12; ++r) {
      ASSERT_TRUE(u.editCell(g, r, 1, std::to_string(r)));
      EXPECT_EQ(g.row(), r + 1);
      ASSERT_TRUE(u.editCell(g, r, 2, "1"));
    }
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  const CRawDataSet* m = Jct(2).TypedSlot<CJctGenComp>(20)->LossMultipliers();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->NumDataPoints(), 12);
  InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    EXPECT_EQ(f.GRD_LossMultiplier.textMatrix(12, 1), "12");
    EXPECT_EQ(f.GRD_LossMultiplier.textMatrix(12, 2), "1");
    u.click(f.BTN_Cancel);
  });
}

// A venturi area that fits the upstream pipe in one unit is refused when the user turns its unit
// into one where it outgrows the pipe: the message, and the box emptied so that OK stores no area.
TEST_F(LossComponentWindowTest, VenturiAreaOutgrowingThePipeByItsUnitIsRefused) {
  BuildLine(13);
  InWindow<VenturiForm>([&](VenturiForm& f, User& u) {
    u.select(f.CMB_FlowAreaUnits, "inches2");
    u.type(f.TXT_FlowArea, "20");
    u.focus(f.TXT_Elevation);
    EXPECT_EQ(f.TXT_FlowArea.text(), "20");
    EXPECT_EQ(f.LBL_AreaRatioUpstream.caption().rfind("0.70", 0), 0u) << f.LBL_AreaRatioUpstream.caption();
    h.expectMessage("Venturi area cannot be larger than the upstream pipe area.", ui::MsgOK);
    u.select(f.CMB_FlowAreaUnits, "feet2");
    EXPECT_EQ(f.TXT_FlowArea.text(), "");
    EXPECT_EQ(f.LBL_AreaRatioUpstream.caption(), "0.00000");
    u.click(f.BTN_OK);
  });
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctVenturi>(13)->FlowArea, 0.0f);
}

// An exchanger kept from an older file with the two-shell-pass model and a link to an exchanger
// number the model no longer has: the window shows that model and no link, rather than the one
// shell pass model and a link to the other exchanger, and OK keeps both so.
TEST_F(LossComponentWindowTest, StoredThermalModelAndLostPartnerAreShownAsTheyAre) {
  BuildLine(15);
  Drop(15, 7000, 3000);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  AddHeatTransferFluid();
  CJctHeatExch& x = *Jct(2).TypedSlot<CJctHeatExch>(15);
  x.HexType = 9;
  x.SetLinkThermalToHexNumber(99);
  x.SecondFlowRate = 3.0f;
  x.SecondFlowRateUnits = "lbm/sec";
  InWindow<HexForm>([&](HexForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    EXPECT_EQ(f.CMB_HeatExchangerType.text(), Junction::GetHeatExchangerConfigName(9));
    EXPECT_EQ(f.CHK_HeatTransferSecondary.value(), 0);
    EXPECT_TRUE(f.TXT_Thermal[3].enabled());
    EXPECT_EQ(f.TXT_Thermal[3].text(), "3");
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(x.HexType, 9);
  EXPECT_LT(x.LinkThermalToHexNumber(), 1);
  EXPECT_FLOAT_EQ(x.SecondFlowRate, 3.0f);
  EXPECT_LT(Jct(4).TypedSlot<CJctHeatExch>(15)->LinkThermalToHexNumber(), 1);
}

// Tubes kept from an older file whose type the pipe library no longer holds: the window says so
// and shows the tubes by their stored inner diameter, not as another type of the same size, and
// OK keeps that diameter.
TEST_F(LossComponentWindowTest, TubeTypeMissingFromTheLibraryFallsBackToItsDiameter) {
  BuildLine(15);
  CJctHeatExch& x = *Jct(2).TypedSlot<CJctHeatExch>(15);
  x.LossTypeValue = 4;
  x.TubeMaterial = "Steel";
  x.TubeSize = "2 inch";
  x.TubeType = "Gone";
  x.TubeID = 2.1f;
  x.TubeIDUnits = "inches";
  x.TubeLengthPerPass = 10.0f;
  x.TubeLengthUnits = "feet";
  x.TotalNumTubes = 20;
  x.NumPasses = 2;
  h.expectMessage("Could not find tube material in user database:\r\n    Steel, 2 inch, Gone", ui::MsgOK);
  InWindow<HexForm>([&](HexForm& f, User& u) {
    EXPECT_EQ(f.CMB_Material.text(), "(Unspecified)");
    EXPECT_EQ(f.TXT_InnerDiameter.text(), "2.1");
    EXPECT_EQ(f.CMB_InnerDiameterUnits.text(), "inches");
    EXPECT_TRUE(f.TXT_InnerDiameter.enabled());
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  EXPECT_EQ(x.TubeMaterial, "None");
  EXPECT_FLOAT_EQ(x.TubeID, 2.1f);
  EXPECT_EQ(x.TubeIDUnits, "inches");
}

// Help opens each window's own topic; the bend window leaves the focus on Help, the others move
// it to OK.
TEST_F(LossComponentWindowTest, HelpOpensTheWindowsTopic) {
  BuildLine(6);
  Drop(12, 3000, 3000);
  InWindow<ElbowForm>([&](ElbowForm& f, User& u) {
    u.click(f.BTN_Help);
    EXPECT_EQ(f.activeControl(), &f.BTN_Help);
    u.click(f.BTN_Cancel);
  });
  InWindow<OrificeForm>(
      [&](OrificeForm& f, User& u) {
        u.click(f.BTN_Help);
        EXPECT_EQ(f.activeControl(), &f.BTN_OK);
        u.click(f.BTN_Cancel);
      },
      3000, 3000);
  EXPECT_EQ(h.logOf("help"), (std::vector<std::string>{"514", "530"}));
}

// Choosing a thermal model puts the cursor into the first box the model asks for; the heat-rate
// curve offers its graph page with an idle "Update Graph" button.
TEST_F(LossComponentWindowTest, ThermalModelChoiceMovesToItsFirstBox) {
  BuildLine(15);
  AddHeatTransferFluid();
  InWindow<HexForm>([&](HexForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    const struct {
      const char* model;
      int box;
    } cases[] = {{"Temperature Rise", 6}, {"Counter-Flow", 1}, {"Specified Heat Rate In Constant", 0}, {"Enthalpy Rise", 6}};
    for (const auto& c : cases) {
      u.select(f.CMB_HeatExchangerType, c.model);
      EXPECT_EQ(f.activeControl(), &f.TXT_Thermal[c.box]) << c.model;
    }
    u.select(f.CMB_HeatExchangerType, "Specified Heat Rate In vs. Flow");
    EXPECT_EQ(f.activeControl(), &f.BTN_HeatRateConstants);
    EXPECT_TRUE(f.BTN_HeatRateUpdateGraph.visible());
    EXPECT_FALSE(f.BTN_HeatRateUpdateGraph.enabled());
    u.click(f.BTN_Cancel);
  });
}

// A handbook orifice whose area is refused as the user leaves it keeps no handbook loss and shows
// the ratio of what the box now holds; an emptied area gives a loss of 0, as it does for a
// standard screen.
TEST_F(LossComponentWindowTest, RefusedOrEmptiedFlowAreaResetsTheHandbookLoss) {
  BuildLine(12);
  Drop(14, 3000, 3000);
  // The area box emptied and left: the handbook loss reads 0.
  const auto emptyArea = [](User& u, ui::TextBox& area, ui::TextBox& next, const ui::TextBox& loss) {
    u.type(area, "");
    u.pressKey(ui::Key::Delete);
    EXPECT_EQ(area.text(), "");
    u.focus(next);
    EXPECT_EQ(loss.text(), "0");
  };
  InWindow<OrificeForm>([&](OrificeForm& f, User& u) {
    GiveSharpEdgedArea(f, u);
    EXPECT_FALSE(f.TXT_Loss.text().empty());
    h.expectMessage(ui::test::StartsWith("Negative or zero orifice flow areas"), ui::MsgOK);
    u.type(f.TXT_FlowArea, "-0.05");
    u.focus(f.TXT_Elevation);
    EXPECT_EQ(f.TXT_FlowArea.text(), "0.05");
    EXPECT_EQ(f.TXT_Loss.text(), "");
    EXPECT_EQ(f.LBL_AreaRatioUpstream.caption(), "0.25465");
    emptyArea(u, f.TXT_FlowArea, f.TXT_Elevation, f.TXT_Loss);
    u.click(f.BTN_Cancel);
  });
  InWindow<ScreenForm>(
      [&](ScreenForm& f, User& u) {
        EXPECT_TRUE(f.OPT_ScreenType[0].value());
        emptyArea(u, f.TXT_FlowArea, f.TXT_Elevation, f.TXT_Loss);
        u.click(f.BTN_Cancel);
      },
      3000, 3000);
}

// After a jump that applied the entries but went nowhere, the close box acts as OK and closes the
// window even when that OK refuses an entry; the model keeps what the jump applied.
TEST_F(LossComponentWindowTest, CloseBoxAfterAJumpToNowhereClosesTheWindow) {
  BuildLine(20);
  InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "4");
    h.onModal<FindForm>([](FindForm& find, User& user) { user.click(find.BTN_Cancel); });
    u.click(f.BTN_Jump);
    ASSERT_FALSE(f.BTN_Cancel.enabled());
    u.type(f.TXT_Loss, "-3");
    h.expectMessage(ui::test::StartsWith("A negative Loss Factor is not allowed."), ui::MsgOK);
    u.close(f);
    EXPECT_FALSE(f.visible());
  });
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctGenComp>(20)->LossValueUser(), 4.0f);
}

namespace {

// The model of the heat exchanger whose loss and heat rate are curves of stored data sets, opened
// with File > Open.
class SavedExchangerTest : public LossComponentWindowTest {
 protected:
  void SetUp() override {
    LossComponentWindowTest::SetUp();
    if (HasFatalFailure()) return;
    const std::filesystem::path copy = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "Exchanger.qrl";
    std::filesystem::copy_file(std::filesystem::path(RUREVUV_FIXTURES_DIR) / "windows" / "Heat Exchanger Curves.qrl", copy,
                               std::filesystem::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_EQ(GLOBAL::NumJcts, 3);
    ASSERT_EQ(Exchanger().HeatRateCurveFitType, 1);
  }
  static CJctHeatExch& Exchanger() { return *Jct(2).TypedSlot<CJctHeatExch>(15); }
  // The stored set of the key.
  static const CRawDataSet& Set(const std::string& key) {
    const CRawDataSet* set = COMPDATA::RawDataManager().RawDataSet(COMPDATA::RawDataManager().GetDataSetIndex(key));
    EXPECT_NE(set, nullptr) << key;
    static const CRawDataSet none;
    return set ? *set : none;
  }
  // The exchanger's window, its heat-rate curve opened in the curve-fit window: the points' heat
  // rates become `factor` times the mass flow, fitted again; OK in both windows.
  void ChangeHeatRatePoints(int factor) {
    h.onModal<CurveFitConfigurationForm>([factor](CurveFitConfigurationForm& w, User& u) {
      u.selectTab(w.TAB_Data, 0);
      const int m[] = {0, 20, 40};
      for (int i = 0; i < 3; ++i) u.editCell(w.GRD_Data, i + 3, 2, std::to_string(factor * m[i]));
      u.click(w.BTN_PerformCurveFit);
      u.click(w.BTN_OK);
    });
    InWindow<HexForm>([&](HexForm& f, User& u) {
      u.selectTab(f.TAB_Specs, 1);
      u.click(f.BTN_HeatRateConstants);
      u.click(f.BTN_OK);
      EXPECT_FALSE(f.visible());
    });
  }
};

// A child scenario made in the Scenario Manager uses the exchanger's heat-rate set too: new points
// entered in the child go into a set of the child's own, and the base keeps its curve.
TEST_F(SavedExchangerTest, HeatRatePointsChangedInANewChildLeaveTheBaseCurve) {
  const std::string base = COMPDATA::ScenarioManager->CurrentPathName();
  const std::string shared = Exchanger().HeatRateRawDataFileName;
  ASSERT_FLOAT_EQ(Set(shared).YValue(3, 1), 80.0f);
  test_support::CreateAndLoadChildScenario(h, *main, "Winter");
  const std::int16_t child = COMPDATA::ScenarioManager->CurrentNumber();
  EXPECT_TRUE(test_support::IsDataSetUsedIn(shared, 2, child));
  ChangeHeatRatePoints(3);
  const std::string own = Exchanger().HeatRateRawDataFileName;
  EXPECT_NE(own, shared);
  EXPECT_FLOAT_EQ(Set(own).YValue(3, 1), 120.0f);
  test_support::LoadScenario(h, *main, base);
  EXPECT_EQ(Exchanger().HeatRateRawDataFileName, shared);
  EXPECT_FLOAT_EQ(Set(shared).YValue(3, 1), 80.0f);
}

// View > Extended Model Check registers the current scenario's curve data references again: the
// exchanger's heat-rate set stays in the saved model.
TEST_F(SavedExchangerTest, ExtendedModelCheckKeepsTheHeatRateSetInTheSavedModel) {
  const std::string heat = Exchanger().HeatRateRawDataFileName;
  const std::string loss = Jct(2).RawDataFileName;
  h.expectMessage("Extended Model Check Completed.", ui::MsgOK);
  main->Dispatch(1212);
  h.verifyAllConsumed();
  SaveAndReopen("Checked.qrl");
  ASSERT_EQ(GLOBAL::NumJcts, 3);
  EXPECT_EQ(Exchanger().HeatRateRawDataFileName, heat);
  EXPECT_FLOAT_EQ(Set(heat).YValue(3, 1), 80.0f);
  EXPECT_FLOAT_EQ(Set(loss).YValue(3, 1), 3.2f);
}

}  // namespace

namespace {

// A disconnected scenario keeps the loss curve it was made with: new points entered in the base
// scenario go into a set of the base's own, and the disconnected copy's set is still in the saved
// model with the old points.
TEST_F(LossComponentWindowTest, DisconnectedScenarioKeepsItsCurveWhenTheBaseChangesIt) {
  BuildLine(20);
  GiveGeneralComponentCurve();
  const std::string shared = Jct(2).RawDataFileName;
  Run();
  const std::string base = COMPDATA::ScenarioManager->CurrentPathName();
  test_support::GenerateDisconnectedScenario(h, *main, "As Run");
  const std::int16_t copy = COMPDATA::ScenarioManager->GetScenarioIndex(base + "/As Run (*)");
  ASSERT_GT(copy, 0);
  EXPECT_TRUE(test_support::IsDataSetUsedIn(shared, 2, copy));

  // The base's curve: 6.4 psid at 40 lbm/sec instead of 3.2.
  h.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& w, User& u) {
    u.selectTab(w.TAB_Data, 0);
    u.editCell(w.GRD_Data, 5, 2, "6.4");
    u.click(w.BTN_PerformCurveFit);
    u.click(w.BTN_OK);
  });
  InWindow<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.click(f.BTN_Constants);
    h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, User& bu) {
      EXPECT_EQ(box.caption(), "Confirmation");
      bu.click(box.BTN_OK);
    });
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  const std::string own = Jct(2).RawDataFileName;
  EXPECT_NE(own, shared);

  SaveAndReopen("Disconnected Curve.qrl");
  ASSERT_EQ(GLOBAL::NumJcts, 3);
  const auto pointAt40 = [] {
    CRawDataManager& r = COMPDATA::RawDataManager();
    const CRawDataSet* set = r.RawDataSet(r.GetDataSetIndex(Jct(2).RawDataFileName));
    return set && set->NumDataPoints() == 3 ? set->YValue(3, 1) : -1.0f;
  };
  EXPECT_NEAR(pointAt40(), 6.4f, 1e-4);
  test_support::LoadScenario(h, *main, base + "/As Run (*)");
  EXPECT_EQ(Jct(2).RawDataFileName, shared);
  EXPECT_NEAR(pointAt40(), 3.2f, 1e-4);
}

}  // namespace
