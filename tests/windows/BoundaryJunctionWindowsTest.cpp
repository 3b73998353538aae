// The boundary and branch junction windows on the road a user takes: junctions dropped on the
// Workspace and joined by pipes; the junction under test opened by a double click, its data set
// on the window's pages, OK pressed, the model run; the boundary value the window gave must hold
// in the solution. Also Cancel, refused entries and the reservoir's tank in an extended-time run.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CPathObj.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/AppFolders.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctJetPump.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/optimization/CConstraintManager.h"
#include "model/pipes/CPipe.h"
#include "output/values/CTransientOutput.h"
#include "output/values/SOLVMOD_Results.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "scenarios/CScenarioManager.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/model/fluids/ChempakFixture.h"
#include "tests/support/CurveFitSteps.h"
#include "tests/support/ScenarioSteps.h"
#include "tests/support/SteamWaterSteps.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/AreaChangeForm.h"
#include "windows/junctions/BranchForm.h"
#include "windows/junctions/DeadendForm.h"
#include "windows/junctions/FlowJctForm.h"
#include "windows/junctions/GlobalJctForm.h"
#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/JetPumpForm.h"
#include "windows/junctions/PressureJctForm.h"
#include "windows/junctions/ReservoirForm.h"
#include "windows/junctions/SprayForm.h"
#include "windows/junctions/TeeWyeForm.h"
#include "windows/pipe/PipeSameAsForm.h"
#include "workspace/PopupDisplayForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

using ui::test::User;

namespace {

constexpr double kRho = 62.4;  // lbm/ft3

CJctCommon& Jct(std::int16_t number) { return *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(number))]; }
CPipe& Pipe(std::int16_t number) { return *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(number))]; }

void TypeElevation(JctWindow& f, User& u) {
  u.type(f.TXT_Elevation, "0");
  u.select(f.CMB_ElevationUnits, "feet");
}

class BoundaryWindowTest : public WorkspaceFixture {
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

  static float X(std::size_t k) { return 1000.0f + 2400.0f * static_cast<float>(k); }

  // The junctions of `types` dropped in a row from left to right (numbered 1, 2, ...) and joined
  // in that order by 100 ft of 0.5 ft pipe of Darcy factor 0.02; water-like fluid of constant
  // properties. Every junction but `open` is given its data as its own window would: a
  // reservoir at level 0 ft under 14.7 psia, an assigned static pressure of drivePsia at 0 ft.
  void BuildLine(const std::vector<std::int16_t>& types, std::int16_t open, float drivePsia = 14.7f) {
    for (std::size_t k = 0; k < types.size(); ++k) Drop(types[k], X(k), 1000);
    for (std::size_t k = 0; k + 1 < types.size(); ++k) DrawPipe(X(k), 1000, X(k + 1) - 100, 1000);
    ASSERT_EQ(GLOBAL::NumJcts, static_cast<std::int16_t>(types.size()));
    ASSERT_EQ(GLOBAL::NumPipes, static_cast<std::int16_t>(types.size() - 1));
    for (std::size_t k = 0; k < types.size(); ++k) {
      const std::int16_t number = static_cast<std::int16_t>(k + 1);
      if (number == open) continue;
      CJctCommon& jct = Jct(number);
      if (types[k] == 2) {
        CJctReservoir& tank = *jct.TypedSlot<CJctReservoir>(2);
        tank.ReservoirType = 0;
        tank.LiquidElevation = 0.0f;
        tank.LiquidElevationUnits = "feet";
        tank.SurfacePressure = 14.7f;
        tank.SurfacePressureUnits = "psia";
        tank.DepthUnits = "feet";
      } else if (types[k] == 4) {
        CJctPressureKnown& p = *jct.TypedSlot<CJctPressureKnown>(4);
        p.Pressure = drivePsia;
        p.PressureUnits = "psia";
        p.Stagnation = 1;
        jct.SetElevation(0.0f);
        jct.SetElevationUnits("feet");
      }
      jct.Defined = true;
    }
    for (std::int16_t n = 1; n <= GLOBAL::NumPipes; ++n) {
      CPipe& pipe = Pipe(n);
      pipe.SetID(0.5f);
      pipe.SetIDUnits("feet");
      pipe.SetLengthUnits("feet");
      pipe.AddLengthSegment(100.0f, 0.0f);
      pipe.SetRoughnessUnits("feet");
      pipe.SetRoughness(0.02f);
      pipe.SetRoughnessType(4);
      pipe.Defined = true;
    }
    COMPDATA::SysProps.PropertyVariation = 0;
    COMPDATA::SysProps.FluidDensity = static_cast<float>(kRho);
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
  }

  // Junction `number`'s window opened by a double click on its icon.
  // In the global junction edit window: ticks the change rows of the items named, applies the
  // changes (their confirmation expected) and closes the window.
  void ApplyGlobalChanges(GlobalJctForm& f, User& u, std::initializer_list<const char*> labels) {
    ui::FlexGrid& grid = f.GRD_SpecificJctChanges;
    for (const char* label : labels) {
      int row = -1;
      for (int r = 0; r < grid.rows(); ++r)
        if (grid.textMatrix(r, 3) == label) row = r;
      ASSERT_GE(row, 0) << label;
      u.toggleCell(grid, row, 1);
    }
    h.expectMessage("Changes completed.", ui::MsgOK);
    u.click(f.BTN_ApplyChanges);
    u.click(f.BTN_OK);
  }
  void Open(std::int16_t number) { h.router().dblClick(ws->PIC_Workspace, X(static_cast<std::size_t>(number - 1)), 1000); }
  // A copy of the saved model of a tee (junction 2) with three pipes opened with File > Open.
  void OpenTeeFixture() {
    const std::filesystem::path copy = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "Tee Of Three Pipes.qrl";
    std::filesystem::copy_file(std::filesystem::path(RUREVUV_FIXTURES_DIR) / "windows" / "Tee Of Three Pipes.qrl", copy,
                               std::filesystem::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_EQ(GLOBAL::NumJcts, 4);
    ASSERT_EQ(Jct(2).NumberOfPipes(), 3);
  }

  // Analysis > Run, ending converged.
  void Run(const std::string& file) {
    for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
    h.onFileDialog(ui::SaveDialog).returns((std::filesystem::path(std::getenv("RUREVUV_HOME")) / file).string());
    h.onModal<IterateForm>([&](IterateForm& f, User& u) {
      EXPECT_EQ(f.caption(), "Converged");
      u.click(f.BTN_ViewOutput);
    });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  }
};

// Each boundary kind set in its own window: the value it was given holds in the solution.
struct BoundaryCase {
  const char* name;
  std::vector<std::int16_t> types;
  std::int16_t open;
  float drivePsia;
  std::function<void(ui::test::Harness&)> expectWindow;
  std::function<void()> expectSolution;
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

class BoundaryRoad : public BoundaryWindowTest, public ::testing::WithParamInterface<BoundaryCase> {};

std::vector<BoundaryCase> BoundaryCases() {
  return {
      // A reservoir 10 ft deep under 20 psia feeding a pipe at its bottom: the stagnation
      // pressure entering the pipe is the surface pressure and the liquid column above it.
      {"Reservoir", {2, 4}, 1, 14.7f,
       [](ui::test::Harness& h) {
         h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
           EXPECT_EQ(f.caption(), "Reservoir Specifications");
           u.click(f.OPT_ReservoirModel[0]);
           u.type(f.TXT_LiquidElevation, "10");
           u.select(f.CMB_LiquidElevationUnits, "feet");
           u.type(f.TXT_SurfacePressure, "20");
           u.select(f.CMB_SurfacePressureUnits, "psia");
           u.selectTab(f.TAB_Specs, 1);
           EXPECT_EQ(f.GRD_PipeData.textMatrix(1, 0), "1");
           EXPECT_EQ(f.GRD_PipeData.textMatrix(1, 1), "Out");
           // The header takes two lines, a pipe's row one; the depth picture goes with the depth
           // only.
           EXPECT_EQ(f.GRD_PipeData.rowHeight(0), 450);
           EXPECT_EQ(f.GRD_PipeData.rowHeight(1), 285);
           u.click(f.OPT_DepthType[1]);
           EXPECT_FALSE(f.IMG_Reservoir.visible());
           u.click(f.OPT_DepthType[0]);
           EXPECT_TRUE(f.IMG_Reservoir.visible());
           EXPECT_FALSE(f.IMG_Reservoir.picture.empty());
           u.select(f.CMB_DepthUnits, "feet");
           EXPECT_TRUE(u.editCell(f.GRD_PipeData, 1, 6, "10"));
           // The entrance type's cell shows its drop-down button, and the list is dropped open
           // as its edit starts.
           EXPECT_EQ(ui::ToText(f.GRD_PipeData.cell(ui::CellProp::Picture, 1, 2)), CommonControls::kComboPicture);
           u.clickCell(f.GRD_PipeData, 1, 2);
           if (!f.GRD_PipeData.editing()) u.pressKey(ui::Key::F2);
           ASSERT_TRUE(f.GRD_PipeData.editing());
           EXPECT_TRUE(f.GRD_PipeData.listDroppedDown());
           u.pressKey(ui::Key::Escape);
           EXPECT_FALSE(f.GRD_PipeData.listDroppedDown());
           u.click(f.BTN_OK);
           EXPECT_FALSE(f.visible());
         });
       },
       [] { EXPECT_NEAR(Pipe(1).OutputPressureStag(1), 20.0 + 10.0 * kRho / 144.0, 1e-3); }},
      // An assigned stagnation pressure of 30 psia at the pipe's start.
      {"AssignedPressure", {4, 2}, 1, 14.7f,
       [](ui::test::Harness& h) {
         h.onModal<PressureJctForm>([](PressureJctForm& f, User& u) {
           EXPECT_EQ(f.caption(), "Assigned Pressure Specifications");
           TypeElevation(f, u);
           u.type(f.TXT_Pressure, "30");
           u.select(f.CMB_PressureUnits, "psia");
           u.click(f.OPT_Stagnation[0]);
           u.click(f.BTN_OK);
           EXPECT_FALSE(f.visible());
         });
       },
       [] { EXPECT_NEAR(Pipe(1).OutputPressureStag(1), 30.0, 1e-3); }},
      // An assigned inflow of 10 lbm/sec into the pipe.
      {"AssignedFlow", {3, 2}, 1, 14.7f,
       [](ui::test::Harness& h) {
         h.onModal<FlowJctForm>([](FlowJctForm& f, User& u) {
           EXPECT_EQ(f.caption(), "Assigned Flow Specifications");
           EXPECT_TRUE(f.OPT_Location[0].value());
           EXPECT_EQ(f.LBL_ConnectedPipe[1].caption(), "1");
           TypeElevation(f, u);
           u.click(f.OPT_Flow[1]);
           u.select(f.CMB_FlowUnits, "lbm/sec");
           u.type(f.TXT_Flow, "10");
           u.click(f.BTN_OK);
           EXPECT_FALSE(f.visible());
         });
       },
       [] { EXPECT_NEAR(Pipe(1).OutputFlowPipe, 10.0, 1e-4); }},
      // A branch between two equal reservoirs with a source of 6 lbm/sec: half leaves by each
      // pipe.
      {"BranchSource", {2, 1, 2}, 2, 14.7f,
       [](ui::test::Harness& h) {
         h.onModal<BranchForm>([](BranchForm& f, User& u) {
           EXPECT_EQ(f.caption(), "Branch Specifications");
           EXPECT_EQ(f.Losses.GRD_PipeData.rows(), 3);
           TypeElevation(f, u);
           u.selectTab(f.TAB_Specs, 2);
           u.click(f.CHK_ImposedFlow);
           u.click(f.OPT_Flow[1]);
           u.select(f.CMB_FlowUnits, "lbm/sec");
           u.type(f.TXT_Flow, "6");
           u.click(f.BTN_OK);
           EXPECT_FALSE(f.visible());
         });
       },
       [] {
         // Within the solution's tolerances: the flows follow from pressures settled to a
         // relative change of 1E-5.
         EXPECT_NEAR(Pipe(2).OutputFlowPipe - Pipe(1).OutputFlowPipe, 6.0, 1e-3);
         EXPECT_NEAR(Pipe(2).OutputFlowPipe, 3.0, 1e-3);
       }},
      // A spray whose resistance curve, 0.01 m^2 psid, is typed into the curve-fit window as three
      // points and fitted; fed at 44.7 psia, it discharges at 14.7 psia: the pressure it takes
      // from the pipe's end is its curve at the solved flow.
      {"SprayCurve", {4, 16}, 2, 44.7f,
       [](ui::test::Harness& h) {
         h.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& w, User& u) {
           u.selectTab(w.TAB_Data, 0);
           EXPECT_TRUE(u.pickCell(w.GRD_Data, 1, 1, "Mass"));
           EXPECT_TRUE(u.pickCell(w.GRD_Data, 2, 1, "lbm/sec"));
           EXPECT_TRUE(u.pickCell(w.GRD_Data, 1, 2, "Pressure"));
           EXPECT_TRUE(u.pickCell(w.GRD_Data, 2, 2, "psid"));
           const double m[] = {0, 50, 100};
           for (int i = 0; i < 3; ++i) {
             u.editCell(w.GRD_Data, i + 3, 1, std::to_string(static_cast<int>(m[i])));
             u.editCell(w.GRD_Data, i + 3, 2, std::to_string(static_cast<int>(0.01 * m[i] * m[i])));
           }
           u.select(w.CMB_CurveOrder, "2");
           u.click(w.BTN_PerformCurveFit);
           u.click(w.BTN_OK);
         });
         h.onModal<SprayForm>([](SprayForm& f, User& u) {
           EXPECT_EQ(f.caption(), "Spray Discharge Specifications");
           TypeElevation(f, u);
           u.click(f.OPT_Loss[3]);
           EXPECT_TRUE(f.BTN_Constants.visible());
           EXPECT_FALSE(f.TXT_FlowArea.visible());
           // The curve-data button flashes to draw the user to it, until it is pressed.
           EXPECT_TRUE(f.TIM_ButtonFlash.running());
           u.click(f.BTN_Constants);
           EXPECT_FALSE(f.TIM_ButtonFlash.running());
           // The table lists the curve's parameters, then its fit constants.
           EXPECT_EQ(f.GRD_Constants.textMatrix(0, 0), "Flow Parameter");
           EXPECT_EQ(f.GRD_Constants.textMatrix(0, 1), "Mass Flow Rate");
           EXPECT_EQ(f.GRD_Constants.textMatrix(3, 1), "psid");
           EXPECT_EQ(f.GRD_Constants.textMatrix(4, 0), "a");
           EXPECT_TRUE(f.IMG_Equation.visible());
           // The fitted curve, 0.01 m^2 psid, is drawn up to the X axis's end the window shows.
           ASSERT_FALSE(f.GRA_Curve.model.series.empty());
           const auto& points = f.GRA_Curve.model.series[0].points;
           ASSERT_GT(points.size(), 2u);
           const double end = CommonNumbers::ParseDoubleValue(f.TXT_MaxAxisValue.text());
           EXPECT_GT(end, 50.0);
           EXPECT_NEAR(points.back().x, end, 1e-3);
           EXPECT_NEAR(points.back().y, 0.01 * end * end, 1e-3 * end * end);
           u.click(f.OPT_BackPressureType[1]);
           u.type(f.TXT_BackPressure, "14.7");
           u.select(f.CMB_BackPressureUnits, "psia");
           u.click(f.BTN_OK);
           EXPECT_FALSE(f.visible());
         });
       },
       [] {
         const double m = Pipe(1).OutputFlowPipe;
         EXPECT_GT(m, 1.0);
         EXPECT_NEAR(Pipe(1).OutputPressureStag(2) - 14.7, 0.01 * m * m, 1e-3 * 0.01 * m * m);
       }},
  };
}

TEST_P(BoundaryRoad, ValueSetInTheWindowHoldsInTheSolution) {
  const BoundaryCase& c = GetParam();
  BuildLine(c.types, c.open, c.drivePsia);
  c.expectWindow(h);
  Open(c.open);
  h.verifyAllConsumed();
  EXPECT_TRUE(Jct(c.open).Defined) << Jct(c.open).ShowSpecWindowStatus().size();
  Run(std::string(c.name) + ".qrl");
  c.expectSolution();
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoundaryRoad, ::testing::ValuesIn(BoundaryCases()),
                         [](const ::testing::TestParamInfo<BoundaryCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A finite open tank whose cross-section is given by its volume table (5 ft2 up to 10 ft, 10 ft2
// above) drains through 100 ft of 0.5 ft pipe to 14.7 psia. Over the first step of 10 s the
// flow m0 that the 20 ft of liquid drives leaves the tank: the volume table gives the level h1
// that holds what is left, and the flow of the second step is the one h1 drives.
// The right button on a pipe number of a junction's pipe table shows that pipe's data until it
// is released; below the last row it shows nothing.
TEST_F(BoundaryWindowTest, RightButtonOnAPipeNumberShowsThePipesData) {
  BuildLine({2, 4}, 1);
  const auto pressOn = [&](ui::FlexGrid& g, User& u, bool expectPopup) {
    const ui::Twips y = g.rowHeight(0) + g.rowHeight(1) / 2;
    if (expectPopup) {
      h.onModal<PopupDisplayForm>([](PopupDisplayForm& p, User& v) {
        EXPECT_EQ(p.Title(), " Pipe 1");
        v.click(p.PIC_Text);
      });
    }
    u.mouseDown(g, ui::RightButton, 100, expectPopup ? y : y + 20 * g.rowHeight(1));
    u.mouseUp(g, ui::RightButton, 100, y);
  };
  h.onModal<ReservoirForm>([&](ReservoirForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    pressOn(f.GRD_PipeData, u, true);
    pressOn(f.GRD_PipeData, u, false);
    u.click(f.BTN_Cancel);
  });
  Open(1);
  h.verifyAllConsumed();
  h.onModal<PressureJctForm>([&](PressureJctForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    pressOn(f.Losses.GRD_PipeData, u, true);
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

// The assigned pressure's loss table: one row per pipe, Enter moving down to the next pipe, a
// negative loss factor refused at the cell while a negative height is taken, an emptied cell
// read as 0 and the button copying the current cell down its column; OK keeps every value
// and the reopened window shows them.
TEST_F(BoundaryWindowTest, PressureLossTableKeepsEachPipesValues) {
  BuildLine({2, 4, 2}, 0);
  h.onModal<PressureJctForm>([&](PressureJctForm& f, User& u) {
    u.click(f.OPT_Stagnation[0]);
    u.selectTab(f.TAB_Specs, 1);
    ui::FlexGrid& g = f.Losses.GRD_PipeData;
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.textMatrix(1, 0), "1");
    EXPECT_EQ(g.textMatrix(1, 1), "In");
    EXPECT_EQ(g.textMatrix(2, 0), "2");
    EXPECT_EQ(g.textMatrix(2, 1), "Out");
    EXPECT_FALSE(f.Losses.BTN_MakePipesSame.enabled());
    EXPECT_TRUE(u.editCell(g, 1, 2, "0.5"));
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 2);
    h.expectMessage("Loss factors cannot be negative. Please enter a new loss factor.", ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, 2, 2, "-1"));
    u.pressKey(ui::Key::Escape);
    h.expectMessage("Only real numbers are allowed for loss factors. Please enter a new loss factor.", ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, 2, 4, "up"));
    u.pressKey(ui::Key::Escape);
    EXPECT_TRUE(u.editCell(g, 1, 3, "0.8"));
    EXPECT_TRUE(u.editCell(g, 2, 3, ""));
    EXPECT_EQ(g.textMatrix(2, 3), "0");
    EXPECT_TRUE(u.editCell(g, 1, 4, "-2"));
    u.clickCell(g, 1, 4);
    EXPECT_EQ(f.Losses.BTN_MakePipesSame.caption(), "Ma&ke All Pipes Same Elevation");
    u.click(f.Losses.BTN_MakePipesSame);
    u.select(f.Losses.CMB_ElevDeltaUnits, "inches");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(2);
  h.verifyAllConsumed();
  const CJctPressureKnown& p = *Jct(2).TypedSlot<CJctPressureKnown>(4);
  EXPECT_FLOAT_EQ(p.K_In(1), 0.5f);
  EXPECT_FLOAT_EQ(p.K_Out(1), 0.8f);
  EXPECT_FLOAT_EQ(p.K_In(2), 0.0f);
  EXPECT_FLOAT_EQ(p.K_Out(2), 0.0f);
  EXPECT_FLOAT_EQ(p.ElevationDelta(1), -2.0f);
  EXPECT_FLOAT_EQ(p.ElevationDelta(2), -2.0f);
  EXPECT_EQ(p.ElevationDeltaUnits(), "inches");
  h.onModal<PressureJctForm>([&](PressureJctForm& f, User& u) {
    const ui::FlexGrid& g = f.Losses.GRD_PipeData;
    EXPECT_EQ(g.textMatrix(1, 2), "0.5");
    EXPECT_EQ(g.textMatrix(1, 3), "0.8");
    EXPECT_EQ(g.textMatrix(2, 4), "-2");
    EXPECT_EQ(f.Losses.CMB_ElevDeltaUnits.text(), "inches");
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

// The area change, tee and jet pump windows write none of the frame's own trace lines (OK, checks,
// acceptance, the close box, unloading), only those of the common transfer.
TEST_F(BoundaryWindowTest, FittingWindowsWriteOnlyTheCommonTransferToTheTraceLog) {
  BuildLine({2, 5, 2, 7, 2, 18, 2}, 0);
  Drop(2, X(3), 3400);
  DrawPipe(X(3), 1000, X(3), 3300);
  const std::filesystem::path log = std::filesystem::path(AppFolders::UserDataFolder()) / "GeneralDebugFile.txt";
  const std::vector<std::string> frameLines = {"Closing", "Calling DataOK", "Setting flags", "Calling Data Transfer", "Copying TempObj",
                                               "Calling Final Xfer", "QueryUnload", "Form_Unload", "Terminate", "FormJctObj = Nothing"};
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    std::filesystem::remove(log);
    GLOBAL::DebugLevel = level;
    h.onModal<AreaChangeForm>([](AreaChangeForm& f, User& u) { u.click(f.BTN_OK); });
    Open(2);
    h.onModal<AreaChangeForm>([](AreaChangeForm& f, User& u) { u.close(f); });
    Open(2);
    h.onModal<TeeWyeForm>([](TeeWyeForm& f, User& u) { u.click(f.BTN_OK); });
    Open(4);
    h.onModal<TeeWyeForm>([](TeeWyeForm& f, User& u) { u.close(f); });
    Open(4);
    h.onModal<JetPumpForm>([](JetPumpForm& f, User& u) {
      u.type(f.TXT_SupplyFlow, "1");
      u.click(f.BTN_OK);
    });
    Open(6);
    h.onModal<JetPumpForm>([](JetPumpForm& f, User& u) { u.close(f); });
    Open(6);
    h.verifyAllConsumed();
    GLOBAL::DebugLevel = 0;
    std::string text;
    {
      std::ifstream in(log);
      for (std::string line; std::getline(in, line);) text += line + "\n";
    }
    for (const std::string& line : frameLines) EXPECT_EQ(text.find(line), std::string::npos) << line;
    if (level == 1) {
      EXPECT_NE(text.find("  Starting common transfer"), std::string::npos);
    }
  }
}

// One click on a loss factor or distance of the spray's and the assigned pressure's pipe tables
// opens its editor; a click on a pipe number or direction opens none.
TEST_F(BoundaryWindowTest, OneClickOpensTheLossTableEditor) {
  BuildLine({2, 16, 4, 2}, 0);
  const auto probe = [](JctForm::PipeLossPage& losses, User& u) {
    ui::FlexGrid& g = losses.GRD_PipeData;
    ASSERT_EQ(g.rows(), 3);
    for (int col : {2, 3, 4}) {
      u.clickCell(g, 1, col);
      EXPECT_TRUE(g.editing()) << "column " << col;
      u.pressKey(ui::Key::Escape);
    }
    u.clickCell(g, 2, 0);
    EXPECT_FALSE(g.editing());
    u.clickCell(g, 2, 1);
    EXPECT_FALSE(g.editing());
  };
  h.onModal<SprayForm>([&](SprayForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    probe(f.Losses, u);
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
  h.onModal<PressureJctForm>([&](PressureJctForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    probe(f.Losses, u);
    u.click(f.BTN_Cancel);
  });
  Open(3);
  h.verifyAllConsumed();
}

// Edit > Global Junction Edit on assigned pressures: the single row "All" of the template's loss
// table carries one set of loss factors and one height, which every chosen junction's pipes take.
TEST_F(BoundaryWindowTest, GlobalEditGivesTheTemplateRowsLossFactorsToEveryPipe) {
  BuildLine({2, 4, 2}, 0);
  h.onModal<GlobalJctForm>([&](GlobalJctForm& f, User& u) {
    u.click(f.OPT_JunctionTypes[1]);
    for (int k = 0; k < f.CMB_JunctionTypes.listCount(); ++k)
      if (f.CMB_JunctionTypes.itemData(k) == 4) u.select(f.CMB_JunctionTypes, k);
    ASSERT_EQ(f.LST_Junctions.listCount(), 1);
    f.LST_Junctions.setSelected(0, true);
    h.onModal<PressureJctForm>([&](PressureJctForm& p, User& pu) {
      EXPECT_EQ(p.FormUsage(), 1);
      pu.selectTab(p.TAB_Specs, 1);
      ui::FlexGrid& g = p.Losses.GRD_PipeData;
      ASSERT_EQ(g.rows(), 2);
      EXPECT_EQ(g.textMatrix(1, 0), "All");
      EXPECT_TRUE(pu.editCell(g, 1, 2, "0.4"));
      EXPECT_TRUE(pu.editCell(g, 1, 3, "0.6"));
      EXPECT_TRUE(pu.editCell(g, 1, 4, "3"));
      pu.select(p.Losses.CMB_ElevDeltaUnits, "feet");
      pu.click(p.BTN_OK);
    });
    u.click(f.BTN_OpenSpecWindow);
    ApplyGlobalChanges(f, u, {"K Factor Data", "Pipe Elevation Deltas"});
  });
  main->Dispatch(1150);
  h.verifyAllConsumed();
  const CJctPressureKnown& p = *Jct(2).TypedSlot<CJctPressureKnown>(4);
  for (std::int16_t i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(p.K_In(i), 0.4f);
    EXPECT_FLOAT_EQ(p.K_Out(i), 0.6f);
    EXPECT_FLOAT_EQ(p.ElevationDelta(i), 3.0f);
  }
  EXPECT_EQ(p.ElevationDeltaUnits(), "feet");
}

TEST_F(BoundaryWindowTest, PressureTablesNameTheirKindOfPressureAndUnit) {
  BuildLine({2, 4}, 1);
  h.onModal<PressureJctForm>([&](PressureJctForm& f, User& u) {
    const auto header = [&f](int table) {
      return f.Transient.Transients[static_cast<std::size_t>(table)]->GRD_TransientData.textMatrix(0, 2);
    };
    // The saved junction's pressure (option "Static") in psia.
    EXPECT_EQ(header(0), "Static Press.\r\n(psia)");
    u.selectTab(f.TAB_Specs, 0);
    u.click(f.OPT_Stagnation[0]);
    EXPECT_EQ(header(0), "Stag. Press.\r\n(psia)");
    EXPECT_EQ(header(1), "Stag. Press.\r\n(psia)");
    u.selectTab(f.TAB_Specs, 2);
    u.click(f.Transient.OPT_AbsoluteTransient[1]);
    EXPECT_EQ(header(0), "% Pressure of\r\nSteady State");
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

TEST_F(BoundaryWindowTest, TankVolumeTableSetsTheLevelOfTheNextStep) {
  BuildLine({2, 4}, 1);
  Jct(2).TypedSlot<CJctPressureKnown>(4)->Stagnation = 0;
  h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
    u.click(f.OPT_ReservoirModel[1]);
    EXPECT_TRUE(f.FRM_TankGeometry.visible());
    EXPECT_EQ(f.CHK_KnownInitial[0].value(), 1);
    u.type(f.TXT_LiquidElevation, "20");
    u.select(f.CMB_LiquidElevationUnits, "feet");
    u.type(f.TXT_SurfacePressure, "14.7");
    u.select(f.CMB_SurfacePressureUnits, "psia");
    u.type(f.TXT_TankBottom, "0");
    u.select(f.CMB_TankBottomUnits, "feet");
    u.click(f.OPT_TankArea[1]);
    EXPECT_EQ(f.TXT_TankHeight.text(), "See Table");
    EXPECT_EQ(f.LBL_CrossSection.caption(), "Volume vs. Height");
    u.select(f.CMB_TankHeightUnits, "feet");
    u.select(f.CMB_TankVolumeUnits, "feet3");
    const char* const rows[][2] = {{"0", "0"}, {"10", "50"}, {"30", "250"}};
    for (int r = 0; r < 3; ++r) {
      EXPECT_TRUE(u.editCell(f.GRD_TankVolume, r + 1, 1, rows[r][0]));
      EXPECT_TRUE(u.editCell(f.GRD_TankVolume, r + 1, 2, rows[r][1]));
    }
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.OPT_DepthType[1]);
    EXPECT_EQ(f.GRD_PipeData.textMatrix(0, 6), "Pipe Elev.\r\n(" + f.CMB_DepthUnits.text() + ")");
    u.select(f.CMB_DepthUnits, "feet");
    EXPECT_TRUE(u.editCell(f.GRD_PipeData, 1, 6, "0"));
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(1);
  h.verifyAllConsumed();
  const CJctReservoir& tank = *Jct(1).TypedSlot<CJctReservoir>(2);
  ASSERT_NE(tank.TankVolumeData(), nullptr);
  EXPECT_EQ(tank.TankVolumeData()->NumDataPoints(), 3);
  EXPECT_FLOAT_EQ(tank.TankHeight, 30.0f);
  EXPECT_EQ(tank.TankAreaUnits, "feet3");

  main->SetAnalysisType(0);
  TransientControlData& times = COMPDATA::TransientControl;
  times = TransientControlData{};
  times.TimeUnits = times.TimeStepUnits = "seconds";
  times.StartTime = times.StartTimeSec = 0.0f;
  times.StopTime = times.StopTimeSec = 10.0f;
  times.TimeStep = times.TimeStepSec = 10.0f;
  Run("Draining Tank.qrl");

  const double area = 3.14159265358979 * 0.25 * 0.25;
  const double r = 0.02 * (100.0 / 0.5) / (2.0 * 32.17404 * kRho * area * area) / 144.0;
  const auto flowAt = [&](double level) { return std::sqrt(kRho * level / 144.0 / r); };
  const double m0 = flowAt(20.0);
  const double volume = 50.0 + (20.0 - 10.0) * 10.0 - m0 * 10.0 / kRho;
  const double h1 = 10.0 + (volume - 50.0) / 10.0;
  const auto stepFlow = [](std::int32_t step) {
    return SOLVMOD::GetScenarioTransientValue(COMPDATA::ScenarioManager->CurrentNumber(), CTransientOutput::kPipe, 1, 4, 0.0f, step);
  };
  EXPECT_NEAR(stepFlow(0), m0, 1e-4 * m0);
  EXPECT_NEAR(stepFlow(1), flowAt(h1), 1e-4 * m0);
  // A constant 10 ft2 cross-section would give the same level; the table's 5 ft2 below 10 ft
  // does not matter here, but its first point must be the tank's bottom for the volume to count.
  EXPECT_GT(std::fabs(stepFlow(1) - m0), 10.0 * 1e-4 * m0);
}

}  // namespace

namespace {

// OK with an entry that fails its check keeps the window open, says why and leaves the cursor in
// the field; Cancel then leaves the junction's record line as it was.
struct RefusedCase {
  const char* name;
  std::vector<std::int16_t> types;
  std::int16_t open;
  const char* form;
  // Types the refused entry and hands back the box that must then have the cursor (none: the
  // check moves no cursor).
  std::function<ui::Control*(ui::Form&, User&)> enter;
  const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedEntry : public BoundaryWindowTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEntry, KeepsTheWindowOpenAndCancelLeavesTheJunction) {
  const RefusedCase& c = GetParam();
  BuildLine(c.types, c.open, 44.7f);
  const std::string before = Jct(c.open).BuildData(false);
  h.onModalNamed(c.form, [&](ui::Form& f, User& u) {
    JctWindow& w = static_cast<JctWindow&>(f);
    ui::Control* field = c.enter(f, u);
    h.expectMessage(ui::test::StartsWith(c.message), ui::MsgOK);
    u.click(w.BTN_OK);
    EXPECT_TRUE(f.visible());
    if (field) {
      EXPECT_EQ(f.activeControl(), field);
    }
    EXPECT_EQ(Jct(c.open).BuildData(false), before);
    u.click(w.BTN_Cancel);
    EXPECT_FALSE(f.visible());
  });
  Open(c.open);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(c.open).BuildData(false), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedEntry,
    ::testing::Values(
        RefusedCase{"ReservoirSurfacePressure", {2, 4}, 1, "ReservoirForm",
                    [](ui::Form& f, User& u) -> ui::Control* {
                      auto& w = static_cast<ReservoirForm&>(f);
                      u.select(w.CMB_SurfacePressureUnits, "psia");
                      u.type(w.TXT_SurfacePressure, "-30");
                      return &w.TXT_SurfacePressure;
                    },
                    "Negative absolute pressures are not physically possible."},
        RefusedCase{"ReservoirTankTable", {2, 4}, 1, "ReservoirForm",
                    [](ui::Form& f, User& u) -> ui::Control* {
                      auto& w = static_cast<ReservoirForm&>(f);
                      u.click(w.OPT_ReservoirModel[1]);
                      u.click(w.OPT_TankArea[1]);
                      u.editCell(w.GRD_TankVolume, 1, 1, "0");
                      u.editCell(w.GRD_TankVolume, 1, 2, "0");
                      u.editCell(w.GRD_TankVolume, 2, 1, "10");
                      u.editCell(w.GRD_TankVolume, 2, 2, "50");
                      u.editCell(w.GRD_TankVolume, 3, 1, "10");
                      u.editCell(w.GRD_TankVolume, 3, 2, "80");
                      return nullptr;
                    },
                    "Variable cross-section tank geometry height must increase for each data point. Row 3 value of 10 is less "
                    "than or equal to 2 value of 10."},
        RefusedCase{"AssignedPressure", {4, 2}, 1, "PressureJctForm",
                    [](ui::Form& f, User& u) -> ui::Control* {
                      auto& w = static_cast<PressureJctForm&>(f);
                      u.select(w.CMB_PressureUnits, "psig");
                      u.type(w.TXT_Pressure, "-30");
                      return &w.TXT_Pressure;
                    },
                    "Negative absolute pressures are not physically possible."},
        RefusedCase{"AssignedFlowLossFactor", {3, 2}, 1, "FlowJctForm",
                    [](ui::Form& f, User& u) -> ui::Control* {
                      auto& w = static_cast<FlowJctForm&>(f);
                      u.selectTab(w.TAB_Specs, 2);
                      u.type(w.TXT_Loss, "-1");
                      return &w.TXT_Loss;
                    },
                    "A negative Loss factor is not allowed."},
        RefusedCase{"BranchDesignFactor", {2, 1, 2}, 2, "BranchForm",
                    [](ui::Form& f, User& u) -> ui::Control* {
                      auto& w = static_cast<BranchForm&>(f);
                      u.selectTab(w.TAB_Specs, 2);
                      u.type(w.TXT_DesignFactorJct, "0");
                      return &w.TXT_DesignFactorJct;
                    },
                    "The Design Factor must be greater than zero."},
        RefusedCase{"SprayCd", {4, 16}, 2, "SprayForm",
                    [](ui::Form& f, User& u) -> ui::Control* {
                      auto& w = static_cast<SprayForm&>(f);
                      u.click(w.OPT_Loss[0]);
                      u.type(w.TXT_Loss, "1.01");
                      return &w.TXT_Loss;
                    },
                    "A Cd greater than 1 is not allowed."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// An abrupt area change from a 2 in pipe into a 4 in pipe: an expansion of area ratio 0.25 whose
// K is (1 - 0.25)^2 on the upstream pipe's area, sixteen times that on the downstream pipe's.
TEST_F(BoundaryWindowTest, AreaChangeWorksOutItsKFromThePipesAndTheBasisArea) {
  BuildLine({2, 5, 2}, 2);
  Pipe(1).SetID(2.0f);
  Pipe(1).SetIDUnits("inches");
  Pipe(2).SetID(4.0f);
  Pipe(2).SetIDUnits("inches");
  h.onModal<AreaChangeForm>([this](AreaChangeForm& f, User& u) {
    EXPECT_EQ(f.LBL_ConnectedPipe[0].caption(), "1");
    EXPECT_EQ(f.LBL_ConnectedPipe[1].caption(), "2");
    u.click(f.OPT_Type[1]);
    EXPECT_EQ(f.LBL_AreaRatioHeader.caption(), "Area ratio (A1/A2):");
    EXPECT_EQ(f.LBL_AreaRatio.caption(), "0.25");
    EXPECT_EQ(f.LBL_Image.caption(), "Expansion");
    EXPECT_EQ(f.TXT_Loss.text(), "0.5625");
    EXPECT_EQ(f.LBL_BaseArea.caption().rfind("Base Area from Pipe 1:", 0), 0u) << f.LBL_BaseArea.caption();
    // The K of a standard change is worked out: it can be neither typed nor deleted.
    h.expectMessage(ui::test::StartsWith("Standard type area change losses cannot be modified."), ui::MsgOK);
    u.type(f.TXT_Loss, "3");
    EXPECT_EQ(f.TXT_Loss.text(), "0.5625");
    h.expectMessage(ui::test::StartsWith("Standard type area change losses cannot be modified."), ui::MsgOK);
    u.pressKey(ui::Key::Delete);
    EXPECT_EQ(f.TXT_Loss.text(), "0.5625");
    u.select(f.CMB_BaseAreaType, "Downstream Pipe");
    EXPECT_EQ(f.TXT_Loss.text(), "9");
    EXPECT_EQ(f.LBL_BaseArea.caption().rfind("Base Area from Pipe 2:", 0), 0u) << f.LBL_BaseArea.caption();
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(2);
  h.verifyAllConsumed();
  const CJctAreaChange& a = *Jct(2).TypedSlot<CJctAreaChange>(5);
  EXPECT_EQ(a.ACType, 1);
  EXPECT_EQ(a.Transition, 1);
  EXPECT_FLOAT_EQ(a.Angle, -1.0f);
  EXPECT_EQ(a.BaseAreaType(), 1);
  EXPECT_FLOAT_EQ(a.LossValueUser(), 9.0f);
}

// The global junction edit's area change template has no pipes: the area ratio stays as drawn
// and a standard kind has no direction to work out a K from, so it shows 0.
TEST_F(BoundaryWindowTest, AreaChangeTemplateShowsNoStandardK) {
  BuildLine({2, 5, 2}, 0);
  h.onModal<GlobalJctForm>([&](GlobalJctForm& f, User& u) {
    u.click(f.OPT_JunctionTypes[1]);
    for (int k = 0; k < f.CMB_JunctionTypes.listCount(); ++k)
      if (f.CMB_JunctionTypes.itemData(k) == 5) u.select(f.CMB_JunctionTypes, k);
    ASSERT_EQ(f.LST_Junctions.listCount(), 1);
    f.LST_Junctions.setSelected(0, true);
    h.onModal<AreaChangeForm>([&](AreaChangeForm& a, User& au) {
      EXPECT_EQ(a.FormUsage(), 1);
      au.click(a.OPT_Type[1]);
      EXPECT_EQ(a.LBL_AreaRatio.caption(), "0.5");
      EXPECT_EQ(a.Direction(), 0);
      EXPECT_EQ(a.TXT_Loss.text(), "0");
      au.click(a.BTN_Cancel);
    });
    u.click(f.BTN_OpenSpecWindow);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1150);
  h.verifyAllConsumed();
}

// Ctrl+K in the K box of a standard change starts the calculator once and is no key for the box
// (no refusal); Help leaves the focus on OK.
TEST_F(BoundaryWindowTest, AreaChangeCalculatorKeyAndHelp) {
  BuildLine({2, 5, 2}, 2);
  h.onModal<AreaChangeForm>([&](AreaChangeForm& f, User& u) {
    u.click(f.OPT_Type[1]);
    u.focus(f.TXT_Loss);
    u.pressKey(ui::Key::Letter('K'), ui::CtrlMask);
    EXPECT_EQ(h.logOf("program"), std::vector<std::string>{ui::CalculatorProgram});
    u.focus(f.TXT_Loss);
    u.pressKey(ui::Key::F1);
    EXPECT_EQ(f.activeControl(), &f.BTN_OK);
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

// The assigned flow window: the direction follows the single pipe, the labels of the other side
// read "None" and are disabled; a negative flow is refused when the box is left and turned
// positive, a zero flow is refused on OK; mass flow renames the unit list and the transient
// value column; an emptied flow box stores no unit and keeps the flow stored before.
TEST_F(BoundaryWindowTest, AssignedFlowDirectionAndFlowChecks) {
  BuildLine({3, 2}, 1);
  h.onModal<FlowJctForm>([&](FlowJctForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Location[0].value());
    EXPECT_EQ(f.LBL_ConnectedPipe[0].caption(), "None");
    EXPECT_FALSE(f.LBL_ConnectedPipe[0].enabled());
    EXPECT_EQ(f.LBL_ConnectedPipe[1].caption(), "1");
    EXPECT_TRUE(f.LBL_ConnectedPipe[1].enabled());
    TypeElevation(f, u);
    u.click(f.OPT_Flow[1]);
    EXPECT_EQ(f.Transient.Transients[0]->GRD_TransientData.textMatrix(0, 2), "Mass Flow\r\n(" + f.CMB_FlowUnits.text() + ")");
    u.select(f.CMB_FlowUnits, "lbm/sec");
    u.type(f.TXT_Flow, "-3");
    h.expectMessage("Only positive flow rates can be accepted for this junction type. Please enter a new flow rate.", ui::MsgOK);
    u.focus(f.CMB_FlowUnits);
    EXPECT_EQ(f.TXT_Flow.text(), "3");
    u.type(f.TXT_Flow, "0");
    h.expectMessage("Only positive flow rates can be accepted for this junction type. Please enter a new flow rate.", ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    u.type(f.TXT_Flow, "4");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(1);
  h.verifyAllConsumed();
  const CJctFlowKnown& flow = *Jct(1).TypedSlot<CJctFlowKnown>(3);
  EXPECT_FLOAT_EQ(flow.Flow(), 4.0f);
  EXPECT_EQ(flow.FlowUnits, "lbm/sec");
  h.onModal<FlowJctForm>([](FlowJctForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Flow[1].value());
    EXPECT_EQ(f.TXT_Flow.text(), "4");
    u.type(f.TXT_Flow, "");
    u.pressKey(ui::Key::Delete);
    EXPECT_EQ(f.TXT_Flow.text(), "");
    u.click(f.BTN_OK);
  });
  Open(1);
  h.verifyAllConsumed();
  EXPECT_EQ(flow.FlowUnits, "None");
  EXPECT_FLOAT_EQ(flow.Flow(), 4.0f);
}

// A tee taken from the database keeps its link when only the arrangement picture is turned;
// changing its loss model sets the database list back to "(None)" and OK drops the link.
TEST_F(BoundaryWindowTest, TeeDatabaseLinkFollowsTheListOnly) {
  ASSERT_GE(COMPDATA::DatabaseConnections.size(), 3u);
  {
    std::ofstream out(COMPDATA::DatabaseConnections[2]->FileName, std::ios::binary | std::ios::app);
    out << "\r\n[Tee/Wye List]\r\nNumber= 1\r\nRun Tee,11070009,3,1,None,0,90,0,1\r\n";
  }
  CUSTOM::ReadUserDataFile();
  BuildLine({2, 7, 2}, 2);
  Drop(2, X(1), 3400);
  DrawPipe(X(1), 1000, X(1), 3300);
  h.onModal<TeeWyeForm>([](TeeWyeForm& f, User& u) {
    u.type(f.TXT_Elevation, "0");
    u.select(f.CMB_CustomList, "Run Tee");
    EXPECT_TRUE(f.OPT_LossType[1].value());
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  ASSERT_EQ(Jct(2).CustomName, "Run Tee");
  h.onModal<TeeWyeForm>([](TeeWyeForm& f, User& u) {
    EXPECT_EQ(f.CMB_CustomList.text(), "Run Tee");
    u.click(f.BTN_Right);
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).CustomName, "Run Tee");
  EXPECT_EQ(Jct(2).TypedSlot<CJctTeeWye>(7)->Rotation, 1);
  h.onModal<TeeWyeForm>([](TeeWyeForm& f, User& u) {
    u.click(f.OPT_LossType[2]);
    EXPECT_EQ(f.CMB_CustomList.text(), "(None)");
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).CustomName, "None");
}

// Help (F1) in the tee and jet pump windows leaves the focus in the box the user was in; the tee's
// include-cost choices carry no access keys.
TEST_F(BoundaryWindowTest, TeeAndJetPumpHelpLeavesTheFocus) {
  BuildLine({2, 7, 2, 18, 2}, 0);
  Drop(2, X(1), 3400);
  DrawPipe(X(1), 1000, X(1), 3300);
  h.onModal<TeeWyeForm>([](TeeWyeForm& f, User& u) {
    u.focus(f.TXT_Angle);
    u.pressKey(ui::Key::F1);
    EXPECT_EQ(f.activeControl(), &f.TXT_Angle);
    EXPECT_EQ(f.Cost.OPT_IncludeCost[0].caption(), "Do Not Include Cost");
    EXPECT_EQ(f.Cost.OPT_IncludeCost[1].caption(), "Include Cost in Cost Report Only");
    EXPECT_EQ(f.Cost.OPT_IncludeCost[2].caption(), "Include Cost in Cost Report and Objective");
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.onModal<JetPumpForm>([](JetPumpForm& f, User& u) {
    u.focus(f.TXT_SupplyFlow);
    u.pressKey(ui::Key::F1);
    EXPECT_EQ(f.activeControl(), &f.TXT_SupplyFlow);
    u.click(f.BTN_Cancel);
  });
  Open(4);
  h.verifyAllConsumed();
}

// F5 in the area change window steps by number only: Shift+F5 goes to the next junction, the
// reservoir, not to the next area change.
TEST_F(BoundaryWindowTest, AreaChangeStepsByNumberOnF5) {
  BuildLine({5, 2, 5}, 0);
  h.onModal<AreaChangeForm>([&](AreaChangeForm& f, User& u) {
    u.pressKey(f, ui::Key::F5, ui::ShiftMask);
    EXPECT_FALSE(f.visible());
  });
  h.onModal<ReservoirForm>([&](ReservoirForm& f, User& u) {
    EXPECT_EQ(f.CurrentJctIndex, WORKMOD::GetJctIndex(2));
    u.click(f.BTN_Cancel);
  });
  Open(1);
  h.verifyAllConsumed();
}

// The area change pictures its transition: the kind chosen (a cone, or a step for the abrupt and
// user-specified kinds) in the direction the two pipes' sizes give; no picture while a pipe has
// no size.
TEST_F(BoundaryWindowTest, AreaChangePictureFollowsTheKindAndTheDirection) {
  struct Case {
    float first, second;  // inner diameters in inches; 0: no size
    int kind;
    const char* caption;
    const char* picture;  // empty: no picture shown
  };
  const Case cases[] = {
      {2, 4, 0, "Expansion", "areachange-expansion-cone"},   {2, 4, 1, "Expansion", "areachange-expansion-abrupt"},
      {2, 4, 2, "Expansion", "areachange-expansion-abrupt"}, {4, 2, 0, "Contraction", "areachange-contraction-cone"},
      {4, 2, 1, "Contraction", "areachange-contraction-abrupt"}, {4, 2, 2, "Contraction", "areachange-contraction-abrupt"},
      {4, 0, 1, "Contraction", ""},
  };
  BuildLine({2, 5, 2}, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " to " + std::to_string(c.second) + " kind " + std::to_string(c.kind));
    Pipe(1).SetID(c.first);
    Pipe(1).SetIDUnits(c.first > 0 ? "inches" : "");
    Pipe(2).SetID(c.second);
    Pipe(2).SetIDUnits(c.second > 0 ? "inches" : "");
    h.onModal<AreaChangeForm>([&](AreaChangeForm& f, User& u) {
      u.click(f.OPT_Type[(c.kind + 1) % 3]);
      u.click(f.OPT_Type[c.kind]);
      EXPECT_EQ(f.LBL_Image.caption(), c.caption);
      EXPECT_EQ(f.IMG_Transition.visible(), *c.picture != 0);
      if (*c.picture) {
        EXPECT_EQ(f.IMG_Transition.picture, c.picture);
        EXPECT_NE(ui::PictureRegistry::instance().find(f.IMG_Transition.picture), nullptr);
      }
      u.click(f.BTN_Cancel);
    });
    Open(2);
    h.verifyAllConsumed();
  }
}

}  // namespace

namespace {

// A tee of three pipes: the legs chosen in the window become the junction's pipe order, and its
// geometry, loss model, angle and picture turn are kept.
TEST_F(BoundaryWindowTest, TeeLegsChosenInTheWindowBecomeThePipeOrder) {
  BuildLine({2, 7, 2}, 2);
  Drop(2, X(1), 3400);
  DrawPipe(X(1), 1000, X(1), 3300);
  ASSERT_EQ(Jct(2).NumberOfPipes(), 3);
  h.onModal<TeeWyeForm>([](TeeWyeForm& f, User& u) {
    EXPECT_EQ(f.CMB_Pipes[0].text(), "P1");
    EXPECT_EQ(f.CMB_Pipes[1].text(), "P2");
    EXPECT_EQ(f.CMB_Pipes[2].text(), "P3");
    // Leg a takes pipe 3: leg c, which held it, takes pipe 1.
    u.select(f.CMB_Pipes[0], "P3");
    EXPECT_EQ(f.CMB_Pipes[2].text(), "P1");
    u.click(f.OPT_Type[3]);
    u.click(f.OPT_LossType[1]);
    u.type(f.TXT_Angle, "45");
    u.click(f.BTN_Right);
    EXPECT_EQ(f.CHK_SyncArrangement.value(), 0);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(2);
  h.verifyAllConsumed();
  const CJctCommon& tee = Jct(2);
  ASSERT_EQ(tee.NumberOfPipes(), 3);
  EXPECT_EQ(std::abs(tee.PipeNumber(1)), 3);
  EXPECT_EQ(std::abs(tee.PipeNumber(2)), 2);
  EXPECT_EQ(std::abs(tee.PipeNumber(3)), 1);
  const CJctTeeWye& t = *tee.TypedSlot<CJctTeeWye>(7);
  EXPECT_EQ(t.TYType, 3);
  EXPECT_EQ(t.LossType, 1);
  EXPECT_EQ(t.Angle, 45);
  EXPECT_EQ(t.Rotation, 1);
}

// Whether a control stands at a place around a picture of the same frame: 0 above, 1 right,
// 2 below, 3 left; it stands clear of the picture on that side and alongside it.
::testing::AssertionResult StandsAt(const ui::Control& c, const ui::Control& picture, int place) {
  const ui::Twips left = c.left(), right = c.left() + c.width(), top = c.top(), bottom = c.top() + c.height();
  const ui::Twips pLeft = picture.left(), pRight = picture.left() + picture.width(), pTop = picture.top(),
                  pBottom = picture.top() + picture.height();
  const bool across = right > pLeft && left < pRight, along = bottom > pTop && top < pBottom;
  const bool at = place == 0 ? bottom <= pTop && across
                  : place == 1 ? left >= pRight && along
                  : place == 2 ? top >= pBottom && across
                               : right <= pLeft && along;
  if (at) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << c.displayName() << " (" << left << "," << top << " to " << right << "," << bottom
                                       << ") does not stand at place " << place << " of the picture (" << pLeft << ","
                                       << pTop << " to " << pRight << "," << pBottom << ")";
}

// Each leg's label stands just before its own list, on its line.
::testing::AssertionResult LabelBesideItsList(const ui::Control& label, const ui::Control& list) {
  const ui::Twips gap = list.left() - (label.left() + label.width());
  const ui::Twips middles = (label.top() + label.height() / 2) - (list.top() + list.height() / 2);
  if (gap >= 0 && gap <= 300 && std::abs(middles) <= 120) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << label.displayName() << " stands " << gap << " twips before and " << middles
                                       << " twips below the middle of " << list.displayName();
}

// The places of legs a, b and c for each quarter turn of the picture (0 above, 1 right, 2 below,
// 3 left).
const int kLegPlaces[4][3] = {{3, 1, 2}, {0, 2, 3}, {1, 3, 0}, {2, 0, 1}};

void ExpectLegsAt(TeeWyeForm& f, int turn) {
  for (int leg = 0; leg < 3; ++leg) {
    SCOPED_TRACE("leg " + std::to_string(leg));
    EXPECT_TRUE(f.LBL_Pipes[leg].visible());
    EXPECT_TRUE(f.CMB_Pipes[leg].visible());
    EXPECT_TRUE(StandsAt(f.LBL_Pipes[leg], f.IMG_Arrangement, kLegPlaces[turn][leg]));
    EXPECT_TRUE(StandsAt(f.CMB_Pipes[leg], f.IMG_Arrangement, kLegPlaces[turn][leg]));
    EXPECT_TRUE(LabelBesideItsList(f.LBL_Pipes[leg], f.CMB_Pipes[leg]));
  }
}

// A saved tee opened in its window: the legs a, b and c stand around the picture of the chosen
// geometry and move to their new places on each turn; four presses of either button bring the
// picture and the legs back.
TEST_F(BoundaryWindowTest, TeeLegsStandAroundThePictureAsItTurns) {
  ASSERT_NO_FATAL_FAILURE(OpenTeeFixture());
  h.onModal<TeeWyeForm>([](TeeWyeForm& f, User& u) {
    EXPECT_EQ(f.LBL_Pipes[0].caption(), "a:");
    EXPECT_EQ(f.LBL_Pipes[1].caption(), "b:");
    EXPECT_EQ(f.LBL_Pipes[2].caption(), "c:");
    // Kept in sync with the unturned icon.
    EXPECT_EQ(f.CHK_SyncArrangement.value(), 1);
    ExpectLegsAt(f, 0);
    const char* const turns[] = {"0", "90", "180", "270"};
    for (int geometry = 0; geometry <= 3; ++geometry) {
      u.click(f.OPT_Type[geometry]);
      while (f.Rotation() != 0) u.click(f.BTN_Right);
      for (int step = 0; step < 8; ++step) {
        const int turn = step < 4 ? step : (8 - step) % 4;
        SCOPED_TRACE("geometry " + std::to_string(geometry) + " step " + std::to_string(step));
        EXPECT_TRUE(f.IMG_Arrangement.visible());
        EXPECT_EQ(f.IMG_Arrangement.picture, "teewye-" + std::to_string(geometry) + "-" + turns[turn]);
        EXPECT_NE(ui::PictureRegistry::instance().find(f.IMG_Arrangement.picture), nullptr);
        ExpectLegsAt(f, turn);
        u.click(step < 4 ? f.BTN_Right : f.BTN_Left);
      }
    }
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

// Rotate Right on a tee kept in sync with its unturned icon clears the box and moves leg a from
// the left to above the picture; OK keeps the turn, and the window opens turned again.
TEST_F(BoundaryWindowTest, TeeTurnKeptByOkOpensTurned) {
  ASSERT_NO_FATAL_FAILURE(OpenTeeFixture());
  h.onModal<TeeWyeForm>([](TeeWyeForm& f, User& u) {
    ASSERT_EQ(f.CHK_SyncArrangement.value(), 1);
    u.click(f.BTN_Right);
    EXPECT_EQ(f.CHK_SyncArrangement.value(), 0);
    EXPECT_TRUE(StandsAt(f.CMB_Pipes[0], f.IMG_Arrangement, 0));
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).TypedSlot<CJctTeeWye>(7)->Rotation, 1);
  h.onModal<TeeWyeForm>([](TeeWyeForm& f, User& u) {
    EXPECT_EQ(f.CHK_SyncArrangement.value(), 0);
    EXPECT_EQ(f.IMG_Arrangement.picture, "teewye-0-90");
    ExpectLegsAt(f, 1);
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

}  // namespace

namespace {

// A jet pump lifts water from a 14.7 psia source through 100 ft of 0.1 ft pipe into a 25 psia
// sink through 100 ft of 0.5 ft pipe, driven by 10 lbm/sec of supply at 50 psia; pressure ratios
// 2 at no suction flow and 4 at the largest flow ratio 1.5. Both ends hold static pressures, so
// the stagnation pressure entering the suction pipe is 14.7 psia and its velocity head. The
// suction flow m1 is where the suction's stagnation pressure at the pump, p0, plus the rise
// (50 - p0) (1/2 - 1/4 (m1 / 10) / 1.5) meets the sink's stagnation pressure and the discharge
// pipe's loss.
class JetPumpWindowTest : public BoundaryWindowTest {
 protected:
  static double Area(double diameter) { return 3.14159265358979 * 0.25 * diameter * diameter; }
  static double R(double diameter) { return 0.02 * (100.0 / diameter) / (2.0 * 32.17404 * kRho * Area(diameter) * Area(diameter)) / 144.0; }
  static double VelocityHead(double m, double diameter) {
    const double v = m / kRho / Area(diameter);
    return kRho * v * v / (2.0 * 32.17404) / 144.0;
  }
  static double SuctionPressure(double m1) { return 14.7 + VelocityHead(m1, 0.1) - R(0.1) * m1 * m1; }
  static double Rise(double m1) { return (50.0 - SuctionPressure(m1)) * (0.5 - 0.25 * (m1 / 10.0) / 1.5); }
  static double HandSuctionFlow() {
    double lo = 0.0, hi = 15.0;
    for (int i = 0; i < 200; ++i) {
      const double m = 0.5 * (lo + hi);
      const double m2 = m + 10.0;
      const double excess = SuctionPressure(m) + Rise(m) - 25.0 - VelocityHead(m2, 0.5) - R(0.5) * m2 * m2;
      (excess > 0 ? lo : hi) = m;
    }
    return 0.5 * (lo + hi);
  }
  void BuildJetPumpLine() {
    BuildLine({4, 18, 4}, 2);
    Jct(3).TypedSlot<CJctPressureKnown>(4)->Pressure = 25.0f;
    Pipe(1).SetID(0.1f);
    // The rise follows the suction flow of the iteration before: converge closely.
    COMPDATA::SolutionControl.FlowRelTol = 1e-7f;
    COMPDATA::SolutionControl.PresRelTol = 1e-7f;
  }
  void ExpectHandSolution() {
    const double m1 = HandSuctionFlow();
    ASSERT_GT(m1, 1.0);
    EXPECT_NEAR(Pipe(1).OutputFlowPipe, m1, 1e-5 * m1);
    EXPECT_NEAR(Pipe(2).OutputFlowPipe - Pipe(1).OutputFlowPipe, 10.0, 1e-4);
    EXPECT_NEAR(Pipe(2).OutputPressureStag(1) - Pipe(1).OutputPressureStag(2), Rise(m1), 1e-3);
  }
};

// The supply stream and the characteristic typed into a new jet pump's window hold in the run.
TEST_F(JetPumpWindowTest, TypedSupplyAndRatiosDriveTheRun) {
  BuildJetPumpLine();
  h.onModal<JetPumpForm>([](JetPumpForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Jet Pump Specifications");
    EXPECT_EQ(f.LBL_ConnectedPipe[0].caption(), "1");
    EXPECT_EQ(f.LBL_ConnectedPipe[1].caption(), "2");
    for (ui::TextBox* box : {&f.TXT_PZeroFlow, &f.TXT_PMaxFlow, &f.TXT_MaxFlow}) EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(f.TXT_SupplyTemp.enabled());
    TypeElevation(f, u);
    u.type(f.TXT_SupplyPressure, "50");
    u.click(f.OPT_SupplyPressureType[1]);
    // The kind's unit list comes in; the number typed stays.
    EXPECT_EQ(f.TXT_SupplyPressure.text(), "50");
    u.select(f.CMB_SupplyPressureUnits, "psia");
    u.click(f.OPT_SupplyFlowType[1]);
    u.select(f.CMB_SupplyFlowUnits, "lbm/sec");
    u.type(f.TXT_SupplyFlow, "10");
    u.type(f.TXT_PZeroFlow, "2");
    u.type(f.TXT_PMaxFlow, "4");
    u.type(f.TXT_MaxFlow, "1.5");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_TRUE(Jct(2).Defined);
  Run("Jet Pump.qrl");
  ExpectHandSolution();
}

// A jet pump of the user database chosen in the window's database list fills the window; OK
// links the junction to it and the run gives the same solution. A ratio changed later drops the
// link; the supply kind changed sets the list back to "(None)" at once.
TEST_F(JetPumpWindowTest, DatabaseComponentFillsTheWindowAndItsLinkIsDroppedOnEdit) {
  ASSERT_GE(COMPDATA::DatabaseConnections.size(), 3u);
  {
    std::ofstream out(COMPDATA::DatabaseConnections[2]->FileName, std::ios::binary | std::ios::app);
    out << "\r\n[Jet Pump List]\r\nNumber= 1\r\nLift Eductor,11070008,3,1,None,2,4,1.5,1,10,lbm/sec,1,50,psia,0,None\r\n";
  }
  CUSTOM::ReadUserDataFile();
  BuildJetPumpLine();
  h.onModal<JetPumpForm>([](JetPumpForm& f, User& u) {
    TypeElevation(f, u);
    u.selectTab(f.TAB_Specs, 2);
    u.click(f.Cost.OPT_IncludeCost[1]);
    u.select(f.CMB_CustomList, "Lift Eductor");
    EXPECT_EQ(f.TXT_PZeroFlow.text(), "2");
    EXPECT_EQ(f.TXT_PMaxFlow.text(), "4");
    EXPECT_EQ(f.TXT_MaxFlow.text(), "1.5");
    EXPECT_TRUE(f.OPT_SupplyFlowType[1].value());
    EXPECT_EQ(f.CMB_SupplyFlowUnits.text(), "lbm/sec");
    EXPECT_EQ(f.TXT_SupplyFlow.text(), "10");
    EXPECT_TRUE(f.OPT_SupplyPressureType[1].value());
    EXPECT_EQ(f.CMB_SupplyPressureUnits.text(), "psia");
    EXPECT_EQ(f.TXT_SupplyPressure.text(), "50");
    // The window's cost choice is not the component's.
    EXPECT_TRUE(f.Cost.OPT_IncludeCost[1].value());
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).CustomName, "Lift Eductor");
  EXPECT_EQ(Jct(2).TypedSlot<CJctJetPump>(18)->OptimizeFlag(), 2);
  Run("Jet Pump Component.qrl");
  ExpectHandSolution();

  h.onModal<JetPumpForm>([](JetPumpForm& f, User& u) {
    EXPECT_EQ(f.CMB_CustomList.text(), "Lift Eductor");
    u.click(f.OPT_SupplyFlowType[0]);
    EXPECT_EQ(f.CMB_CustomList.text(), "(None)");
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).CustomName, "Lift Eductor");
  h.onModal<JetPumpForm>([this](JetPumpForm& f, User& u) {
    EXPECT_EQ(f.CMB_CustomList.text(), "Lift Eductor");
    u.type(f.TXT_MaxFlow, "2");
    // OK asks before it clears the results of the run.
    h.onModalNamed("GeneralOptionsForm", [](ui::Form& box, User& v) { v.click(static_cast<GeneralOptionsForm&>(box).BTN_OK); });
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).CustomName, "None");
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctJetPump>(18)->MaxFlowRatio, 2.0f);
}

// A dead end 10 ft above a 14.7 psia junction: no flow, and the pressure at the closed end is
// the source's less the 10 ft column. The right button on its pipe's label shows the pipe's
// pop-up.
TEST_F(BoundaryWindowTest, DeadEndHoldsTheStaticColumn) {
  BuildLine({4, 11}, 2);
  h.onModal<DeadendForm>([this](DeadendForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Dead End Specifications");
    EXPECT_EQ(f.LBL_ConnectedPipe[0].caption(), "1");
    EXPECT_EQ(f.LBL_ConnectedPipe[1].caption(), "None");
    h.onModal<PopupDisplayForm>([](PopupDisplayForm& p, User& v) {
      EXPECT_EQ(p.Title(), " Pipe 1");
      v.click(p.PIC_Text);
    });
    u.mouseDown(f.LBL_ConnectedPipe[0], ui::RightButton, 30, 30);
    u.mouseUp(f.LBL_ConnectedPipe[0], ui::RightButton, 30, 30);
    u.type(f.TXT_Elevation, "10");
    u.select(f.CMB_ElevationUnits, "feet");
    u.click(f.OPT_InitialHead[1]);
    u.select(f.CMB_InitialHeadUnits, "psia");
    u.type(f.TXT_InitialHead, "12");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(2);
  h.verifyAllConsumed();
  const CJctCommon& end = Jct(2);
  EXPECT_TRUE(end.Defined);
  EXPECT_EQ(end.InitialPressureType, 1);
  EXPECT_DOUBLE_EQ(end.InitialPressure, 12.0);
  EXPECT_EQ(end.InitialPressureUnits, "psia");
  Run("Dead End.qrl");
  EXPECT_NEAR(Pipe(1).OutputFlowPipe, 0.0, 1e-6);
  EXPECT_NEAR(Pipe(1).OutputPressureStag(2), 14.7 - 10.0 * kRho / 144.0, 1e-3);
}

// With tracing on, the window writes its steps to the trace log: OK at level 1 (the checks, the
// common transfer and the store), the close box, unload and release at level 2.
TEST_F(BoundaryWindowTest, TraceLogFollowsTheWindowsOkAndClose) {
  BuildLine({4, 11}, 2);
  const std::filesystem::path log = std::filesystem::path(AppFolders::UserDataFolder()) / "GeneralDebugFile.txt";
  std::filesystem::remove(log);
  GLOBAL::DebugLevel = 1;
  h.onModal<DeadendForm>([](DeadendForm& f, User& u) {
    TypeElevation(f, u);
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  GLOBAL::DebugLevel = 2;
  h.onModal<DeadendForm>([](DeadendForm& f, User& u) { u.close(f); });
  Open(2);
  h.verifyAllConsumed();
  GLOBAL::DebugLevel = 0;
  std::vector<std::string> lines;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t at = line.find(" <-> ");
    lines.push_back(at == std::string::npos ? line : line.substr(at + 5));
  }
  // OK opens its part of the log with the time stamp (the opening of the window is logged before).
  const auto stamp = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("File Created: ", 0) == 0; });
  ASSERT_NE(stamp, lines.end());
  lines.erase(lines.begin(), stamp + 1);
  const std::vector<std::string> expected = {
      "===== Closing Dead End Property Window =====", "  Calling DataOK", "  Checking Initial Pressure", "  Setting flags",
      "  Calling Data Transfer", "  Calling common data transfer", "  Starting common transfer",
      "  Second elevation checks", "  Regular elevation checks", "  Initial pressure transfer",
      "  Workspace display transfer", "  Icon size transfer", "  Notes transfer", "  Icon image transfer",
      "  Raw Data empty", "  Custom name empty", "  Done with common transfer", "  Copying TempObj to JctObj",
      "  Calling Final Xfer", "  Beginning DeadEnd QueryUnload, mode =" + std::to_string(ui::FromControlMenu),
      "  Calling BTN_Cancel_Click", "  Leaving DeadEnd QueryUnload", "  Beginning DeadEnd Form_Unload",
      "  Leaving DeadEnd Form_Unload", "  Setting DeadEnd FormJctObj = Nothing", "  Leaving DeadEnd Terminate"};
  // Each expected line comes in this order (the window may write others between them).
  std::size_t next = 0;
  for (const std::string& line : lines)
    if (next < expected.size() && line == expected[next]) ++next;
  EXPECT_EQ(next, expected.size()) << "missing from the log: " << (next < expected.size() ? expected[next] : "");
}

// A number typed and then cancelled, even after the Status page took the window's data, leaves
// the number free for the next OK; the initial temperature is checked as an absolute temperature
// and a value below absolute zero is emptied.
TEST_F(BoundaryWindowTest, CancelledNumberStaysFreeAndTemperatureIsCheckedAbsolute) {
  BuildLine({4, 11}, 2);
  main->SetAnalysisType(1);
  test_support::ChooseSteamWaterWithEnergyBalance(h);
  main->Dispatch(1303);
  h.verifyAllConsumed();
  h.onModal<DeadendForm>([](DeadendForm& f, User& u) {
    u.type(f.TXT_JctNumber, "7");
    u.selectTab(f.TAB_Specs, f.TAB_Specs.tabs() - 1);
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).Number(), 2);
  h.onModal<DeadendForm>([&](DeadendForm& f, User& u) {
    u.type(f.TXT_JctNumber, "7");
    u.select(f.CMB_InitialTemperatureUnits, "deg. F");
    u.type(f.TXT_InitialTemperature, "-500");
    h.expectMessage("Negative absolute temperatures are not physically possible. Please enter a new temperature.", ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.TXT_InitialTemperature.text(), "");
    u.type(f.TXT_InitialTemperature, "70");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(2);
  h.verifyAllConsumed();
  ASSERT_GE(WORKMOD::GetJctIndex(7), 1);
  const CJctCommon& end = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(7))];
  EXPECT_DOUBLE_EQ(end.InitialTemperature, 70.0);
  EXPECT_EQ(end.InitialTemperatureUnits, "deg. F");
}

// F5 goes to the next junction, whose own display choice the window shows; in the global edit's
// template window, which has no model junction and no Jump, F5 does nothing.
TEST_F(BoundaryWindowTest, NextJunctionShowsItsOwnDisplayChoiceAndTemplateIgnoresF5) {
  BuildLine({11, 11}, 0);
  h.onModal<DeadendForm>([](DeadendForm& f, User& u) {
    ASSERT_EQ(f.CHK_DisplayNumber.value(), 1);
    u.click(f.CHK_DisplayNumber);
    u.click(f.BTN_OK);
  });
  Open(1);
  h.verifyAllConsumed();
  ASSERT_EQ(Jct(1).ShowNameNum, 0);
  h.onModal<DeadendForm>([](DeadendForm& f, User& u) {
    EXPECT_EQ(f.CHK_DisplayNumber.value(), 1);
    u.pressKey(f, ui::Key::F5);
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.TXT_JctNumber.text(), "1");
    EXPECT_EQ(f.CHK_DisplayNumber.value(), 0);
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(1).ShowNameNum, 0);
  EXPECT_EQ(Jct(2).ShowNameNum, 1);
  h.onModal<GlobalJctForm>([&](GlobalJctForm& f, User& u) {
    u.click(f.OPT_JunctionTypes[1]);
    u.select(f.CMB_JunctionTypes, COMPDATA::GetJctTypeName(11));
    h.onModal<DeadendForm>([](DeadendForm& d, User& du) {
      du.pressKey(d, ui::Key::F5);
      EXPECT_TRUE(d.visible());
      du.click(d.BTN_Cancel);
    });
    u.click(f.BTN_OpenSpecWindow);
    EXPECT_FALSE(f.GRD_SpecificJctChanges.visible());
    EXPECT_FALSE(f.BTN_ApplyChanges.enabled());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1150);
  h.verifyAllConsumed();
}

// The events of a transient page watch what their parameter names: a reservoir's level watches
// one of the model's reservoirs, a difference between pipes two pipes with their ends, a valve
// state no value at all. The choices go into the junction on OK and come back on reopening.
TEST_F(BoundaryWindowTest, TransientEventsListTheObjectsTheirParameterWatches) {
  BuildLine({2, 1, 4}, 2);
  const auto choose = [](User& u, ui::ComboBox& combo, std::int16_t data) {
    for (int k = 0; k < combo.listCount(); ++k)
      if (combo.itemData(k) == data) u.select(combo, combo.list(k));
  };
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    TypeElevation(f, u);
    u.selectTab(f.TAB_Specs, 1);
    JctTransientPage& t = f.Transient;
    // Point numbers centred, times and values right-aligned.
    const ui::FlexGrid& table = t.Transients[0]->GRD_TransientData;
    EXPECT_EQ(table.colAlignment(0), ui::AlignCenterCenter);
    EXPECT_EQ(table.colAlignment(1), ui::AlignRightCenter);
    EXPECT_EQ(table.colAlignment(2), ui::AlignRightCenter);
    EXPECT_FALSE(t.TAB_Event.visible());
    u.click(t.OPT_StartTransient[2]);
    ASSERT_TRUE(t.TAB_Event.visible());
    JctTransientPage::EventPage& first = *t.Events[0];
    JctTransientPage::EventPage& second = *t.Events[1];
    // No check valve in the model: its state is not offered.
    EXPECT_EQ(first.CMB_EventParameter.findItem("Check Valve State"), -1);
    u.select(first.CMB_EventParameter, "Reservoir Surface Elevation");
    EXPECT_EQ(first.LBL_EventFirstObject.caption(), "Junction:");
    ASSERT_EQ(first.CMB_EventFirstObject.listCount(), 1);
    EXPECT_EQ(first.CMB_EventFirstObject.itemData(0), 1);
    EXPECT_FALSE(first.CMB_EventFirstLocation.visible());
    EXPECT_FALSE(first.CMB_EventSecondObject.visible());
    u.select(first.CMB_EventOperator, "Less Than");
    u.type(first.TXT_EventValue, "12");
    u.select(first.CMB_EventValueUnits, "feet");
    u.selectTab(t.TAB_Event, 1);
    u.select(second.CMB_EventParameter, "Pressure Static Diff. Between Pipes");
    EXPECT_EQ(second.LBL_EventFirstObject.caption(), "First Pipe:");
    ASSERT_TRUE(second.CMB_EventSecondObject.visible());
    EXPECT_EQ(second.CMB_EventSecondObject.listCount(), 2);
    choose(u, second.CMB_EventSecondObject, 2);
    choose(u, second.CMB_EventSecondLocation, 2);
    u.type(second.TXT_EventValue, "3");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(2);
  h.verifyAllConsumed();
  const CJctBranch& branch = *Jct(2).TypedSlot<CJctBranch>(1);
  EXPECT_EQ(branch.Events().AbsoluteTime, 2);
  EXPECT_EQ(branch.Events().EventParameter[0], 20);
  EXPECT_EQ(branch.Events().EventOperator[0], 4);
  EXPECT_EQ(branch.Events().EventFirstObject[0], 1);
  EXPECT_FLOAT_EQ(branch.Events().EventValue[0], 12.0f);
  EXPECT_EQ(branch.Events().EventValueUnits[0], "feet");
  EXPECT_EQ(branch.Events().EventParameter[1], 15);
  EXPECT_EQ(branch.Events().EventFirstObject[1], 1);
  EXPECT_EQ(branch.Events().EventSecondObject[1], 2);
  EXPECT_EQ(branch.Events().EventSecondLocation[1], 2);
  h.onModal<BranchForm>([](BranchForm& f, User& u) {
    JctTransientPage& t = f.Transient;
    EXPECT_TRUE(t.OPT_StartTransient[2].value());
    EXPECT_EQ(t.Events[0]->CMB_EventParameter.text(), "Reservoir Surface Elevation");
    EXPECT_EQ(t.Events[0]->TXT_EventValue.text(), "12");
    EXPECT_EQ(t.Events[1]->CMB_EventSecondObject.itemData(t.Events[1]->CMB_EventSecondObject.listIndex()), 2);
    EXPECT_EQ(t.Events[1]->CMB_EventSecondLocation.text(), "Outlet");
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

// A junction of a child scenario offers "Parent Junction Data" first in its copy list (a dead end
// does not); the Same As window lists the parent's version and copies only the checked items.
TEST_F(BoundaryWindowTest, ParentJunctionDataCopiesTheCheckedItemsOfTheParent) {
  BuildLine({11, 4}, 0);
  Jct(2).SetName("Closed end");
  h.onModal<PressureJctForm>([](PressureJctForm& f, User& u) {
    EXPECT_EQ(f.CMB_SameAs.findItem("Parent Junction Data"), -1);
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
  CScenarioManager& sm = *COMPDATA::ScenarioManager;
  sm.UpdateCurrentScenario();
  const std::string basePath = sm.ActiveScenario()->FullPath();
  ASSERT_TRUE(sm.AddScenario("Winter", basePath, "", 0, 0));
  ASSERT_EQ(sm.LoadNewScenario(basePath + "/Winter"), "");
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  Jct(2).SetName("Winter end");
  Jct(2).SetElevation(25.0f);
  Jct(2).SetElevationUnits("feet");
  h.onModal<DeadendForm>([](DeadendForm& f, User& u) {
    EXPECT_EQ(f.CMB_SameAs.findItem("Parent Junction Data"), -1);
    u.click(f.BTN_Cancel);
  });
  Open(1);
  h.verifyAllConsumed();
  h.onModal<PressureJctForm>([&](PressureJctForm& f, User& u) {
    ASSERT_GT(f.CMB_SameAs.listCount(), 0);
    EXPECT_EQ(f.CMB_SameAs.list(0), "Parent Junction Data");
    h.onModal<PipeSameAsForm>([](PipeSameAsForm& s, User& su) {
      EXPECT_EQ(s.caption(), "Copy Data From Parent");
      ui::FlexGrid& grid = s.GRD_SpecificPipeChanges;
      int row = 0;
      for (int r = 0; r < grid.rows(); ++r)
        if (grid.textMatrix(r, 3) == "Name") row = r;
      ASSERT_GT(row, 0);
      EXPECT_EQ(grid.textMatrix(row, 4), "Closed end");
      EXPECT_TRUE(su.toggleCell(grid, row, 1));
      su.click(s.BTN_OK);
    });
    u.select(f.CMB_SameAs, "Parent Junction Data");
    EXPECT_EQ(f.CMB_Name.text(), "Closed end");
    EXPECT_EQ(f.TXT_Elevation.text(), "25");  // not checked: kept
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).Name(), "Closed end");
  EXPECT_FLOAT_EQ(Jct(2).Elevation(), 25.0f);
  EXPECT_EQ(Jct(2).Number(), 2);
}

// Same As from another junction of the type lists it in the Same As window and copies only the
// checked item (its pressure); the name and elevation stay as the window showed them. Cancelled
// there, the window keeps what it showed.
TEST_F(BoundaryWindowTest, SameAsAnotherJunctionCopiesOnlyTheCheckedItems) {
  BuildLine({4, 4}, 0);
  Jct(1).SetName("Supply");
  Jct(1).TypedSlot<CJctPressureKnown>(4)->Pressure = 30.0f;
  Jct(1).SetElevation(12.0f);
  Jct(2).SetName("Outlet");
  auto tick = [](PipeSameAsForm& s, User& su, const std::string& item) {
    ui::FlexGrid& grid = s.GRD_SpecificPipeChanges;
    for (int r = 1; r < grid.rows(); ++r)
      if (grid.textMatrix(r, 3) == item) {
        EXPECT_TRUE(su.toggleCell(grid, r, 1));
        return;
      }
    ADD_FAILURE() << item << " is not listed";
  };
  h.onModal<PressureJctForm>([&](PressureJctForm& f, User& u) {
    ASSERT_EQ(f.CMB_SameAs.listCount(), 1);
    h.onModal<PipeSameAsForm>([&](PipeSameAsForm& s, User& su) {
      EXPECT_EQ(s.caption(), "Copy Data From Junction 1 (Supply)");
      // A double-click on a section row folds it and unfolds it again.
      ui::FlexGrid& grid = s.GRD_SpecificPipeChanges;
      int section = -1;
      for (int r = grid.rows() - 1; r >= 0; --r)
        if (grid.isSubtotal(r)) section = r;
      ASSERT_GE(section, 0);
      su.clickCell(grid, section, 0);
      ASSERT_EQ(grid.row(), section);
      ASSERT_FALSE(grid.isCollapsed(section));
      su.dblClick(grid);
      EXPECT_TRUE(grid.isCollapsed(section));
      su.dblClick(grid);
      EXPECT_FALSE(grid.isCollapsed(section));
      tick(s, su, "Name");
      su.click(s.BTN_Cancel);
    });
    u.select(f.CMB_SameAs, 0);
    EXPECT_EQ(f.CMB_Name.text(), "Outlet");
    u.focus(f.CMB_Name);
    EXPECT_EQ(f.CMB_SameAs.listIndex(), -1);
    h.onModal<PipeSameAsForm>([&](PipeSameAsForm& s, User& su) {
      tick(s, su, "Pressure");
      su.click(s.BTN_OK);
    });
    u.select(f.CMB_SameAs, 0);
    EXPECT_EQ(f.TXT_Pressure.text(), "30");
    EXPECT_EQ(f.CMB_Name.text(), "Outlet");
    EXPECT_EQ(f.TXT_Elevation.text(), "0");
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctPressureKnown>(4)->Pressure, 30.0f);
  EXPECT_EQ(Jct(2).Name(), "Outlet");
  EXPECT_FLOAT_EQ(Jct(2).Elevation(), 0.0f);
  EXPECT_EQ(Jct(2).Number(), 2);
}

// The per-pipe loss factors checked in the Same As window come over to the window's pipes, for the
// assigned pressure and the spray windows alike.
TEST_F(BoundaryWindowTest, SameAsCopiesThePerPipeLossFactors) {
  BuildLine({4, 4, 16, 16}, 0);
  Jct(1).TypedSlot<CJctPressureKnown>(4)->SetK_In(1, 0.7f);
  Jct(3).TypedSlot<CJctSpray>(16)->SetK_Out(1, 0.4f);
  const auto copyLossFactors = [this](JctWindow& f, User& u) {
    h.onModal<PipeSameAsForm>([](PipeSameAsForm& s, User& su) {
      ui::FlexGrid& grid = s.GRD_SpecificPipeChanges;
      int row = 0;
      for (int r = 1; r < grid.rows(); ++r)
        if (grid.textMatrix(r, 3) == "K Factor Data") row = r;
      ASSERT_GT(row, 0);
      EXPECT_TRUE(su.toggleCell(grid, row, 1));
      su.click(s.BTN_OK);
    });
    u.select(f.CMB_SameAs, 0);
  };
  h.onModal<PressureJctForm>([&](PressureJctForm& f, User& u) {
    copyLossFactors(f, u);
    EXPECT_EQ(f.Losses.GRD_PipeData.textMatrix(1, 2), "0.7");
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.onModal<SprayForm>([&](SprayForm& f, User& u) {
    copyLossFactors(f, u);
    EXPECT_EQ(f.Losses.GRD_PipeData.textMatrix(1, 3), "0.4");
    u.click(f.BTN_Cancel);
  });
  Open(4);
  h.verifyAllConsumed();
}

// Edit > Global Junction Edit on the spray junctions: the loss factor typed into the template's
// single "All" pipe row is given to the pipes of every chosen spray.
TEST_F(BoundaryWindowTest, GlobalEditGivesTheTemplatesPipeLossToEveryChosenSpray) {
  BuildLine({4, 16, 16}, 0);
  h.onModal<GlobalJctForm>([&](GlobalJctForm& f, User& u) {
    u.click(f.OPT_JunctionTypes[1]);
    u.select(f.CMB_JunctionTypes, COMPDATA::GetJctTypeName(16));
    ASSERT_EQ(f.LST_Junctions.listCount(), 2);
    u.click(f.BTN_Select[0]);
    h.onModal<SprayForm>([](SprayForm& s, User& su) {
      su.selectTab(s.TAB_Specs, 1);
      ui::FlexGrid& pipes = s.Losses.GRD_PipeData;
      ASSERT_EQ(pipes.rows(), 2);
      EXPECT_EQ(pipes.textMatrix(1, 0), "All");
      EXPECT_TRUE(su.editCell(pipes, 1, 2, "0.6"));
      su.click(s.BTN_OK);
    });
    u.click(f.BTN_OpenSpecWindow);
    ApplyGlobalChanges(f, u, {"K Factor Data"});
  });
  main->Dispatch(1150);
  h.verifyAllConsumed();
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctSpray>(16)->K_In(1), 0.6f);
  EXPECT_FLOAT_EQ(Jct(2).TypedSlot<CJctSpray>(16)->K_In(2), 0.6f);
  EXPECT_FLOAT_EQ(Jct(3).TypedSlot<CJctSpray>(16)->K_In(1), 0.6f);
}

// Edit > Global Junction Edit on the reservoirs: the entrance kind, loss factors and depth typed
// into the template's single "All" pipe row reach every pipe of every chosen reservoir, the one
// with two pipes as well as the ends with one.
TEST_F(BoundaryWindowTest, GlobalEditGivesTheTemplatesPipeRowToEveryChosenReservoir) {
  BuildLine({2, 2, 2}, 0);
  h.onModal<GlobalJctForm>([&](GlobalJctForm& f, User& u) {
    u.click(f.OPT_JunctionTypes[1]);
    u.select(f.CMB_JunctionTypes, COMPDATA::GetJctTypeName(2));
    ASSERT_EQ(f.LST_Junctions.listCount(), 3);
    u.click(f.BTN_Select[0]);
    h.onModal<ReservoirForm>([](ReservoirForm& r, User& ru) {
      EXPECT_EQ(r.FormUsage(), 1);
      ru.selectTab(r.TAB_Specs, 1);
      ui::FlexGrid& pipes = r.GRD_PipeData;
      ASSERT_EQ(pipes.rows(), 2);
      EXPECT_EQ(pipes.textMatrix(1, 0), "All");
      EXPECT_TRUE(ru.editCell(pipes, 1, 2, "Custom"));
      EXPECT_TRUE(ru.editCell(pipes, 1, 4, "0.4"));
      EXPECT_TRUE(ru.editCell(pipes, 1, 5, "0.7"));
      EXPECT_TRUE(ru.editCell(pipes, 1, 6, "3"));
      ru.click(r.BTN_OK);
    });
    u.click(f.BTN_OpenSpecWindow);
    ApplyGlobalChanges(f, u, {"K Factor Data", "Pipe Depth Data"});
  });
  main->Dispatch(1150);
  h.verifyAllConsumed();
  for (std::int16_t n : {1, 2, 3}) {
    const CJctReservoir& tank = *Jct(n).TypedSlot<CJctReservoir>(2);
    for (std::int16_t i = 1; i <= Jct(n).NumberOfPipes(); ++i) {
      SCOPED_TRACE(::testing::Message() << "reservoir " << n << " pipe " << i);
      EXPECT_EQ(tank.LossType(i), 0);
      EXPECT_FLOAT_EQ(tank.K_In(i), 0.4f);
      EXPECT_FLOAT_EQ(tank.K_Out(i), 0.7f);
      EXPECT_FLOAT_EQ(tank.PipeDepthElev(i), 3.0f);
    }
  }
  EXPECT_EQ(Jct(2).NumberOfPipes(), 2);
  // The reopened window shows what the middle reservoir's pipes took.
  h.onModal<ReservoirForm>([](ReservoirForm& r, User& ru) {
    ru.selectTab(r.TAB_Specs, 1);
    const ui::FlexGrid& pipes = r.GRD_PipeData;
    ASSERT_EQ(pipes.rows(), 3);
    for (int row : {1, 2}) {
      EXPECT_EQ(pipes.textMatrix(row, 4), "0.4");
      EXPECT_EQ(pipes.textMatrix(row, 6), "3");
    }
    ru.click(r.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

// Refused entries of the jet pump and the dead end: the window stays open with the cursor in the
// field, Cancel leaves the junction as it was.
INSTANTIATE_TEST_SUITE_P(
    JetPumpAndDeadEnd, RefusedEntry,
    ::testing::Values(
        RefusedCase{"JetPumpRatio", {4, 18, 4}, 2, "JetPumpForm",
                    [](ui::Form& f, User& u) -> ui::Control* {
                      auto& w = static_cast<JetPumpForm&>(f);
                      u.type(w.TXT_PZeroFlow, "0");
                      return &w.TXT_PZeroFlow;
                    },
                    "The Pressure Ratio must be greater than zero."},
        RefusedCase{"JetPumpSupplyPressureText", {4, 18, 4}, 2, "JetPumpForm",
                    [](ui::Form& f, User& u) -> ui::Control* {
                      auto& w = static_cast<JetPumpForm&>(f);
                      u.click(w.OPT_SupplyPressureType[1]);
                      u.type(w.TXT_SupplyPressure, "abc");
                      return &w.TXT_SupplyPressure;
                    },
                    "Improper entry for pressure."},
        RefusedCase{"JetPumpSupplyVacuum", {4, 18, 4}, 2, "JetPumpForm",
                    [](ui::Form& f, User& u) -> ui::Control* {
                      auto& w = static_cast<JetPumpForm&>(f);
                      u.click(w.OPT_SupplyPressureType[1]);
                      u.select(w.CMB_SupplyPressureUnits, "psia");
                      u.type(w.TXT_SupplyPressure, "-20");
                      return &w.TXT_SupplyPressure;
                    },
                    "Negative absolute pressures are not physically possible."},
        RefusedCase{"DeadEndInitialPressure", {4, 11}, 2, "DeadendForm",
                    [](ui::Form& f, User& u) -> ui::Control* {
                      auto& w = static_cast<DeadendForm&>(f);
                      u.click(w.OPT_InitialHead[1]);
                      u.select(w.CMB_InitialHeadUnits, "psig");
                      u.type(w.TXT_InitialHead, "-20");
                      return &w.TXT_InitialHead;
                    },
                    "Negative initial pressures are not physically possible."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The spray window's optimization page offers the model's junction constraint sets that suit a
// spray (not a valve's); a set the junction named that no longer exists is dropped, and the sets
// chosen are the junction's after OK.
TEST_F(BoundaryWindowTest, SprayOffersTheConstraintSetsThatSuitIt) {
  CConstraintManager& sets = Optimization::GeneralJctConstraints;
  if (sets.NumConstraintTypes() == 0) sets.InitializeConstraintTypes(0);
  sets.ConstraintSet(sets.CreateConstraintSet("Spray Limits"))->AddConstraintParam(304, "", 10.0f, "psid");
  sets.ConstraintSet(sets.CreateConstraintSet("Valve Limits"))->AddConstraintParam(302, "", 1.0f, "");
  BuildLine({4, 16}, 2, 44.7f);
  Jct(2).TypedSlot<CJctSpray>(16)->AddConstraint("Retired Set");
  h.onModal<SprayForm>([](SprayForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 4);
    ASSERT_EQ(f.Cost.LST_Constraints.listCount(), 1);
    EXPECT_EQ(f.Cost.LST_Constraints.list(0), "Spray Limits");
    EXPECT_FALSE(f.Cost.LST_Constraints.selected(0));
    u.click(f.Cost.BTN_SelectConstraint[0]);
    EXPECT_TRUE(f.Cost.LST_Constraints.selected(0));
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(2);
  h.verifyAllConsumed();
  const CJctSpray& spray = *Jct(2).TypedSlot<CJctSpray>(16);
  ASSERT_EQ(spray.NumConstraints(), 1);
  EXPECT_EQ(spray.ConstraintName(1), "Spray Limits");
  sets.ClearAllSets();
}

// The parameters of a spray's resistance curve are chosen in its table: a new flow parameter
// brings its preferred unit, a constant typed with no X axis set gives the axis 50, and OK keeps
// what the table shows.
TEST_F(BoundaryWindowTest, SprayCurveTableTakesTheParametersAndConstantsTyped) {
  BuildLine({4, 16}, 2, 44.7f);
  const std::string massUnits = COMPDATA::GetDefaultFlowUnits(1);
  h.onModal<SprayForm>([&](SprayForm& f, User& u) {
    u.click(f.OPT_Loss[3]);
    ui::FlexGrid& g = f.GRD_Constants;
    EXPECT_TRUE(u.pickCell(g, 0, 1, "Mass Flow Rate"));
    EXPECT_EQ(g.textMatrix(1, 1), massUnits);
    EXPECT_TRUE(u.pickCell(g, 2, 1, "Pressure Loss"));
    ASSERT_EQ(g.textMatrix(4, 0), "a");
    EXPECT_TRUE(u.editCell(g, 4, 1, "2"));
    // Enter moved on to the next constant.
    EXPECT_EQ(g.row(), 5);
    EXPECT_EQ(f.TXT_MaxAxisValue.text(), "50");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(2);
  h.verifyAllConsumed();
  const CJctSpray& spray = *Jct(2).TypedSlot<CJctSpray>(16);
  EXPECT_EQ(spray.LossType, 3);
  EXPECT_EQ(spray.FlowType, 1);
  EXPECT_EQ(spray.FlowUnits, massUnits);
  EXPECT_EQ(spray.PressureType, 1);
  EXPECT_FLOAT_EQ(spray.CurveFitConstant(0), 2.0f);
  EXPECT_FLOAT_EQ(spray.MaxGraphX, 50.0f);
}

// A spray copied from another whose resistance curve is a data set takes that set, and the
// scenarios below the current one that take the spray's data from it are registered as its users.
TEST_F(BoundaryWindowTest, SprayCopiedFromACurveSprayTakesItsDataSetIntoTheChildScenarios) {
  BuildLine({4, 16}, 2, 44.7f);
  Drop(16, X(2), 3400);
  ASSERT_EQ(GLOBAL::NumJcts, 3);
  test_support::FitResistanceCurve(h);
  h.onModal<SprayForm>([&](SprayForm& f, User& u) {
    u.click(f.OPT_Loss[3]);
    u.click(f.BTN_Constants);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(2);
  h.verifyAllConsumed();
  const std::string key = Jct(2).RawDataFileName;
  ASSERT_TRUE(CommonStrings::IsTextSpecified(key));
  std::int16_t child = 0;
  test_support::AddChildWithOwnJunctionLine("Winter", 3, "Winter spray", child);
  h.onModal<SprayForm>([&](SprayForm& f, User& u) {
    h.onModal<PipeSameAsForm>([](PipeSameAsForm& s, User& su) {
      su.click(s.BTN_Select[0]);
      su.click(s.BTN_OK);
    });
    u.select(f.CMB_SameAs, 0);
    EXPECT_TRUE(f.OPT_Loss[3].value());
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  h.router().dblClick(ws->PIC_Workspace, X(2), 3400);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(3).RawDataFileName, key);
  EXPECT_TRUE(test_support::IsDataSetUsedIn(key, 3, child));
}

// The spray's transient tables follow the loss model: headed by the sprinkler's K in its units or
// by Cd times the flow area, absolute or relative, and closed to entries with the resistance
// curve. Enter in the pipe table moves to the next pipe.
TEST_F(BoundaryWindowTest, SprayTransientPageFollowsTheLossModel) {
  BuildLine({4, 16, 2}, 2, 44.7f);
  h.onModal<SprayForm>([](SprayForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    ui::FlexGrid& pipes = f.Losses.GRD_PipeData;
    ASSERT_EQ(pipes.rows(), 3);
    for (int c = 0; c < pipes.cols(); ++c) EXPECT_EQ(pipes.colAlignment(c), ui::AlignCenterBottom) << c;
    EXPECT_TRUE(u.editCell(pipes, 1, 2, "0.5"));
    EXPECT_EQ(pipes.row(), 2);
    const auto header = [&f] { return f.Transient.Transients[0]->GRD_TransientData.textMatrix(0, 2); };
    u.selectTab(f.TAB_Specs, 0);
    u.click(f.OPT_Loss[1]);
    u.selectTab(f.TAB_Specs, 2);
    u.click(f.Transient.OPT_AbsoluteTransient[0]);
    EXPECT_EQ(header(), "K (" + f.CMB_SprinklerFlowUnits.text() + " per\r\nsqrt " + f.CMB_SprinklerPressureUnits.text() + ")");
    u.click(f.Transient.OPT_AbsoluteTransient[1]);
    EXPECT_EQ(header(), "% K Sprinkler\r\nof Steady State");
    u.selectTab(f.TAB_Specs, 0);
    u.click(f.OPT_Loss[3]);
    EXPECT_FALSE(f.Transient.OPT_StartTransient[0].enabled());
    EXPECT_FALSE(f.Transient.OPT_AbsoluteTransient[0].enabled());
    EXPECT_FALSE(f.Transient.Transients[0]->GRD_TransientData.enabled());
    u.click(f.OPT_Loss[0]);
    EXPECT_TRUE(f.Transient.OPT_StartTransient[0].enabled());
    EXPECT_TRUE(f.Transient.Transients[0]->GRD_TransientData.enabled());
    EXPECT_EQ(header(), "% CdA\r\nof Steady State");
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

// A database component chosen in the assigned pressure window brings its pressure; the transient
// points already typed on the window's Transient page stay and are stored on OK.
TEST_F(BoundaryWindowTest, DatabaseComponentKeepsTheTransientPointsTyped) {
  ASSERT_GE(COMPDATA::DatabaseConnections.size(), 3u);
  {
    std::ofstream out(COMPDATA::DatabaseConnections[2]->FileName, std::ios::binary | std::ios::app);
    out << "\r\n[Pressure List]\r\nNumber= 1\r\nPlant Header,11070008,3,1,None,1,30,psia,0,None,0,0,0,None,,0,0,None,feet\r\n";
  }
  CUSTOM::ReadUserDataFile();
  BuildLine({4, 2}, 1);
  h.onModal<PressureJctForm>([](PressureJctForm& f, User& u) {
    TypeElevation(f, u);
    u.selectTab(f.TAB_Specs, 2);
    ui::FlexGrid& table = f.Transient.Transients[0]->GRD_TransientData;
    EXPECT_TRUE(u.editCell(table, 1, 1, "0"));
    EXPECT_TRUE(u.editCell(table, 1, 2, "30"));
    EXPECT_TRUE(u.editCell(table, 2, 1, "10"));
    EXPECT_TRUE(u.editCell(table, 2, 2, "40"));
    u.select(f.CMB_CustomList, "Plant Header");
    EXPECT_EQ(f.TXT_Pressure.text(), "30");
    EXPECT_EQ(f.CMB_PressureUnits.text(), "psia");
    EXPECT_TRUE(f.OPT_Stagnation[1].value());
    EXPECT_EQ(table.textMatrix(2, 1), "10");
    EXPECT_EQ(table.textMatrix(2, 2), "40");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  Open(1);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(1).CustomName, "Plant Header");
  const CRawDataSet* points = Jct(1).TypedSlot<CJctPressureKnown>(4)->TransientData(0);
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->NumDataPoints(), 2);
  EXPECT_FLOAT_EQ(points->YValue(2, 1), 40.0f);
}

}  // namespace

namespace {

// In a heat-transfer model of a library fluid, a reservoir temperature typed with "Update
// Density On Temperature Changes" checked brings the fluid's density at that temperature into
// the density box, in the density unit chosen.
// The model's fluid: the library's water, in a heat-transfer model whose density varies.
void UseWaterOfVaryingDensity() {
  SysPropsData& sp = COMPDATA::SysProps;
  auto water = std::make_unique<CFluid>();
  std::int16_t error = 0;
  CUSTOM::LoadCustomFluid("Water at 1 atm", *water, 0, error);
  ASSERT_EQ(error, 0);
  sp.Fluids.clear();
  sp.NumFluids = 0;
  sp.AddFluid(std::move(water));
  sp.PropertyVariation = 2;
  sp.AlwaysUseConstantDensity = false;
}

TEST_F(BoundaryWindowTest, ReservoirWorksOutTheDensityAtItsTemperature) {
  BuildLine({2, 4}, 1);
  UseWaterOfVaryingDensity();
  ASSERT_FALSE(HasFatalFailure());
  SysPropsData& sp = COMPDATA::SysProps;
  CFluid& fluid = *sp.Fluid(1);
  const double at150F = fluid.GetDensityValue(Units::ConvertTemperature(150.0f, "deg. F", fluid.TemperatureUnits), false) *
                        Units::DensityToLbmPerFt3Factor(fluid.DensityUnits);
  h.onModal<ReservoirForm>([&](ReservoirForm& f, User& u) {
    ASSERT_TRUE(f.CHK_UpdateDensity.visible());
    if (f.CHK_UpdateDensity.value() != 1) u.click(f.CHK_UpdateDensity);
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "150");
    f.TXT_Temperature.LostFocus();
    EXPECT_NEAR(CommonNumbers::ParseDoubleValue(f.TXT_Density.text()), at150F, 1e-4);
    u.select(f.CMB_DensityUnits, "kg/m3");
    EXPECT_NEAR(CommonNumbers::ParseDoubleValue(f.TXT_Density.text()), at150F * Units::LbmPerFt3ToDensityFactor("kg/m3"), 1e-3);
    u.click(f.BTN_Cancel);
  });
  Open(1);
  h.verifyAllConsumed();
  sp.PropertyVariation = 0;
}

// "Update Density On Temperature Changes" opens checked while the density kept is the fluid's at
// the temperature kept, and unchecked, with the density typed, once the user gave another one.
TEST_F(BoundaryWindowTest, UpdateDensityOpensAsTheKeptDensityCallsFor) {
  BuildLine({2, 4}, 1);
  UseWaterOfVaryingDensity();
  ASSERT_FALSE(HasFatalFailure());
  h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
    if (f.CHK_UpdateDensity.value() != 1) u.click(f.CHK_UpdateDensity);
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "150");
    f.TXT_Temperature.LostFocus();
    u.click(f.BTN_OK);
  });
  Open(1);
  h.verifyAllConsumed();
  std::string computed;
  h.onModal<ReservoirForm>([&computed](ReservoirForm& f, User& u) {
    EXPECT_EQ(f.CHK_UpdateDensity.value(), 1);
    EXPECT_EQ(f.TXT_Temperature.text(), "150");
    computed = f.TXT_Density.text();
    u.click(f.CHK_UpdateDensity);
    u.type(f.TXT_Density, "70");
    u.click(f.BTN_OK);
  });
  Open(1);
  h.verifyAllConsumed();
  h.onModal<ReservoirForm>([&computed](ReservoirForm& f, User& u) {
    EXPECT_EQ(f.CHK_UpdateDensity.value(), 0);
    EXPECT_EQ(f.TXT_Density.text(), "70");
    EXPECT_NE(computed, "70");
    u.click(f.BTN_Cancel);
  });
  Open(1);
  h.verifyAllConsumed();
  COMPDATA::SysProps.PropertyVariation = 0;
}

// A fluid of the property library (a user liquid of 950 kg/m3 in a small data set written for
// the test): the reservoir window asks the library for its liquid density at the temperature.
TEST_F(BoundaryWindowTest, ReservoirTakesThePropertyLibraryDensity) {
  BuildLine({2, 4}, 1);
  const std::filesystem::path folder = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "chempak_data";
  chempak_fixture::Writer w(folder);
  w.WriteCorrelations({1, 0, 1, 1, 1, 0.5f, 0, 1, 0, 1, 0.1f}, std::vector<float>(28, 0.0f), {0, 1},
                      [](int table, int, float, float pr) { return table == 1 ? 0.05f + 0.01f * pr * pr : 0.5f; });
  w.WriteComponent(chempak_fixture::TestLiquid());
  w.WriteComponent(chempak_fixture::TestUserLiquid());
  if (GLOBAL::SearchPaths.size() < 16) GLOBAL::SearchPaths.resize(16);
  auto saved = std::move(GLOBAL::SearchPaths[9]);
  GLOBAL::SearchPaths[9] = std::make_unique<CPathObj>();
  GLOBAL::SearchPaths[9]->SetUpPathObj("Chempak", "CP0.DTR", folder.string());
  SysPropsData& sp = COMPDATA::SysProps;
  auto liquid = std::make_unique<CFluid>();
  liquid->FluidType = 2;
  liquid->FluidName = "User liquid";
  liquid->CPFluid_IR = 601;
  sp.Fluids.clear();
  sp.NumFluids = 0;
  sp.AddFluid(std::move(liquid));
  sp.PropertyVariation = 2;
  sp.AlwaysUseConstantDensity = false;
  sp.InterpolationType = 1;
  sp.FractionUnitsType = 1;
  h.onModal<ReservoirForm>([&](ReservoirForm& f, User& u) {
    ASSERT_TRUE(f.CHK_UpdateDensity.visible());
    if (f.CHK_UpdateDensity.value() != 1) u.click(f.CHK_UpdateDensity);
    u.select(f.CMB_DensityUnits, "kg/m3");
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "80");
    f.TXT_Temperature.LostFocus();
    EXPECT_NEAR(CommonNumbers::ParseDoubleValue(f.TXT_Density.text()), 950.0, 0.01);
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    EXPECT_NEAR(CommonNumbers::ParseDoubleValue(f.TXT_Density.text()), 950.0 * 0.06242796, 1e-3);
    u.click(f.BTN_Cancel);
  });
  Open(1);
  h.verifyAllConsumed();
  sp.PropertyVariation = 0;
  GLOBAL::SearchPaths[9] = std::move(saved);
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// A special condition changed and the Status page looked at, then Cancel: the results of the
// run stay. The same change accepted with OK clears them.
TEST_F(BoundaryWindowTest, ConditionChangedThenCancelledKeepsTheResults) {
  BuildLine({4, 1, 4}, 2, 20.0f);
  h.onModal<BranchForm>([](BranchForm& f, User& u) {
    TypeElevation(f, u);
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  Run("condition.qrl");
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  const auto closeBranch = [](BranchForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 2);
    u.click(f.OPT_SpecialCondition[1]);
    u.selectTab(f.TAB_Specs, 5);
  };
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    closeBranch(f, u);
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  EXPECT_EQ(Jct(2).SpecialCondition(), 0);
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    closeBranch(f, u);
    h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, User& bu) {
      EXPECT_EQ(box.caption(), "Confirmation");
      bu.click(box.BTN_OK);
    });
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  EXPECT_EQ(Jct(2).SpecialCondition(), 1);
}

// In a model that balances energy the assigned flow asks for the temperature of the fluid it
// brings in: the box is open for an inflow, closed for an outflow, and OK keeps what was typed.
TEST_F(BoundaryWindowTest, AssignedInflowTakesItsTemperatureInAHeatTransferModel) {
  BuildLine({3, 2}, 1);
  UseWaterOfVaryingDensity();
  ASSERT_FALSE(HasFatalFailure());
  h.onModal<FlowJctForm>([](FlowJctForm& f, User& u) {
    ASSERT_TRUE(f.FRM_Temperature.visible());
    ASSERT_TRUE(f.OPT_Location[0].value());
    EXPECT_TRUE(f.TXT_Temperature.enabled());
    u.click(f.OPT_Location[1]);
    EXPECT_FALSE(f.TXT_Temperature.enabled());
    EXPECT_FALSE(f.CMB_TemperatureUnits.enabled());
    u.click(f.OPT_Location[0]);
    ASSERT_TRUE(f.TXT_Temperature.enabled());
    TypeElevation(f, u);
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "80");
    u.click(f.BTN_OK);
  });
  Open(1);
  h.verifyAllConsumed();
  const CJctFlowKnown& flow = *Jct(1).TypedSlot<CJctFlowKnown>(3);
  EXPECT_FLOAT_EQ(flow.Temperature, 80.0f);
  EXPECT_EQ(flow.TemperatureUnits, "deg. F");
  h.onModal<FlowJctForm>([](FlowJctForm& f, User& u) {
    EXPECT_EQ(f.TXT_Temperature.text(), "80");
    EXPECT_EQ(f.CMB_TemperatureUnits.text(), "deg. F");
    u.click(f.BTN_Cancel);
  });
  Open(1);
  h.verifyAllConsumed();
  COMPDATA::SysProps.PropertyVariation = 0;
}

}  // namespace

// The fire sprinkler: its count starts at 1, the geometry and flow area hide, and OK stores a
// sparger of that many sprinklers with the K factor's flow and pressure kinds; the flow area
// typed under the Cd model stays, and the repeating transient is shown again on reopening.
TEST_F(BoundaryWindowTest, SprinklerIsStoredAsASpargerOfItsSprinklers) {
  BuildLine({4, 16}, 2);
  h.onModal<SprayForm>([](SprayForm& f, User& u) {
    u.click(f.OPT_Loss[0]);
    u.type(f.TXT_FlowArea, "2");
    u.click(f.OPT_Geometry[0]);
    u.click(f.OPT_Loss[1]);
    EXPECT_EQ(f.TXT_SpargerHoles.text(), "1");
    EXPECT_FALSE(f.FRM_Geometry.visible());
    EXPECT_FALSE(f.TXT_FlowArea.visible());
    u.type(f.TXT_Loss, "5.6");
    u.type(f.TXT_SpargerHoles, "3");
    u.selectTab(f.TAB_Specs, 2);
    ui::FlexGrid& g = f.Transient.Transients[0]->GRD_TransientData;
    const char* rows[][2] = {{"0", "5.6"}, {"10", "3"}, {"20", "5.6"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 2; ++c) EXPECT_TRUE(u.editCell(g, r + 1, c + 1, rows[r][c]));
    u.click(f.Transient.Transients[0]->CHK_RepeatTransient);
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  const CJctSpray& s = *Jct(2).TypedSlot<CJctSpray>(16);
  EXPECT_EQ(s.LossType, 1);
  EXPECT_EQ(s.SprayType, 1);
  EXPECT_EQ(s.SpargerHoles, 3);
  EXPECT_EQ(s.FlowType, 0);
  EXPECT_EQ(s.PressureType, 1);
  EXPECT_FLOAT_EQ(s.FlowArea, 2.0f);
  EXPECT_EQ(s.CurveFitType, -2);
  EXPECT_TRUE(s.RepeatTransient(0));
  h.onModal<SprayForm>([](SprayForm& f, User& u) {
    EXPECT_EQ(f.TXT_Loss.text(), "5.6");
    EXPECT_EQ(f.TXT_SpargerHoles.text(), "3");
    EXPECT_EQ(f.Transient.Transients[0]->CHK_RepeatTransient.value(), 1);
    EXPECT_EQ(f.TAB_Specs.tabCaption(2), "&Transient  ");
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_TRUE(s.RepeatTransient(0));
}

// An assigned pressure between two pipes: "Stat&ic" says at once, whatever the highlighting, that
// only one pipe is allowed; "Sta&gnation" takes the note away again.
TEST_F(BoundaryWindowTest, StaticPressureBetweenTwoPipesIsNotedAtOnce) {
  BuildLine({2, 4, 2}, 0);
  h.onModal<PressureJctForm>([](PressureJctForm& f, User& u) {
    if (f.HighlightOn()) u.pressKey(f, ui::Key::F2);
    ASSERT_FALSE(f.HighlightOn());
    u.click(f.OPT_Stagnation[1]);
    EXPECT_TRUE(f.LBL_NeededPipes.visible());
    EXPECT_EQ(f.LBL_NeededPipes.caption(), "Only one connecting pipe is allowed when the assigned pressure is static.");
    u.click(f.OPT_Stagnation[0]);
    EXPECT_FALSE(f.LBL_NeededPipes.visible());
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}
