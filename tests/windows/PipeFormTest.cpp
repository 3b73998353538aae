// The pipe window on the road an engineer takes: a pipe drawn on the Workspace between two
// reservoirs, double-clicked, given its material, size, type, friction, length, fittings,
// elevations and heat transfer through the window's controls, accepted, saved and opened again.
// Cancel leaves the pipe as it was, and OK refuses impossible entries with the field at fault
// focused.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/windows/InputForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "tests/support/WorkspaceFixture.h"
#include "tests/windows/PipeWindowFixture.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "windows/pipe/DiameterForm.h"
#include "windows/pipe/DuctSizeForm.h"
#include "windows/pipe/GlobalPipeForm.h"
#include "windows/pipe/PipeForm.h"
#include "windows/pipe/PipeSameAsForm.h"
#include "windows/pipe/PipeSegmentForm.h"
#include "windows/pipe/PipeSizeSelectionForm.h"
#include "workspace/FindForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

namespace fs = std::filesystem;
using ui::test::Harness;
using ui::test::User;

namespace {

TEST_F(PipeWindowTest, ValuesEnteredInTheWindowSurviveSaveAndReopen) {
  // A model with an energy balance offers the heat transfer page.
  COMPDATA::SysProps.PropertyVariation = 2;
  OpenPipe([&](PipeForm& f, User& u) {
    EXPECT_EQ(f.CurrentPipeIndex, 1);
    EXPECT_EQ(f.TXT_PipeNumber.text(), "1");
    EXPECT_EQ(f.LBL_ConnectedJct[0].caption(), "1");
    EXPECT_EQ(f.LBL_ConnectedJct[1].caption(), "2");
    u.type(f.CMB_Name, "Main Header");
    u.select(f.CMB_Material, "Steel");
    u.select(f.CMB_Size, "2 inch");
    u.select(f.CMB_Type, "40");
    // The library's inner diameter, shown read-only.
    EXPECT_FLOAT_EQ(CommonNumbers::ParseSingleValue(f.TXT_InnerDiameter.text()) *
                        (f.CMB_InnerDiameterUnits.text() == "inches" ? 1.0f : 0.0f),
                    2.067f);
    EXPECT_TRUE(f.TXT_InnerDiameter.readOnly);
    // The friction typed by the user instead of the material's data set.
    u.click(f.OPT_FrictionDatabase[0]);
    u.select(f.CMB_FrictionType, "Hazen-Williams Factor");
    u.type(f.TXT_Friction, "130");
    u.type(f.TXT_Length, "250");
    u.select(f.CMB_Length, "feet");
    u.selectTab(f.TAB_Specs, PipeForm::kTabFittings);
    // The key to the summary lines' abbreviations stands on the page.
    EXPECT_TRUE(f.LBL_Abbrev3Text.effectivelyVisible());
    EXPECT_EQ(f.LBL_Abbrev3Text.caption(), "Crane  Idelchik  Miller");
    u.type(f.TXT_TotalLosses, "2.5");
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
    u.select(f.CMB_HeatTransferModel, "Isothermal");
    u.type(f.TXT_TAmb, "150");
    u.select(f.CMB_TAmbUnits, "deg. F");
    u.selectTab(f.TAB_Specs, PipeForm::kTabOptional);
    u.click(f.CHK_UsePipeElev);
    u.select(f.CMB_ElevationUnits, "feet");
    u.select(f.CMB_NumIntermediateElevations, "2");
    EXPECT_TRUE(u.editCell(f.GRD_PipeElev, 1, 1, "100"));
    EXPECT_TRUE(u.editCell(f.GRD_PipeElev, 1, 2, "10"));
    EXPECT_TRUE(u.editCell(f.GRD_PipeElev, 2, 1, "50"));
    EXPECT_TRUE(u.editCell(f.GRD_PipeElev, 2, 2, "20"));
    // The last point takes the rest of the length.
    EXPECT_EQ(f.GRD_PipeElev.textMatrix(3, 1), "100");
    u.click(f.OPT_SpecialCondition[1]);
    u.type(f.TXT_ParallelPipes, "2");
    u.selectTab(f.TAB_Specs, PipeForm::kTabNotes);
    u.type(f.TXT_Notes, "Runs under the road");
    h.expectMessage("Do you want to display the pipe name on the Workspace?", ui::MsgYes);
    u.click(f.BTN_OK);
  });
  {
    const CPipe& p = Pipe1();
    EXPECT_EQ(p.Material, "Steel");
    EXPECT_FALSE(GLOBAL::DataSaved);
    EXPECT_EQ(PipeForm::PreviousPipeNumber, 1);
    (void)p;
  }

  const fs::path file = fs::path(std::getenv("RUREVUV_HOME")) / "pipe window.qrl";
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  main->Dispatch(1005);
  ASSERT_TRUE(fs::exists(file));
  main->Dispatch(1001);
  ASSERT_EQ(GLOBAL::NumPipes, 0);
  // A new model has no previous pipe to copy from (the old model's pipe 1 is gone).
  EXPECT_EQ(PipeForm::PreviousPipeNumber, 0);
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  main->Dispatch(1002);
  ASSERT_EQ(GLOBAL::NumPipes, 1);

  const CPipe& p = Pipe1();
  EXPECT_EQ(p.Name(), "Main Header");
  EXPECT_TRUE(p.IsTextShownOnWksp(2));
  EXPECT_EQ(p.Material, "Steel");
  EXPECT_EQ(p.Size, "2 inch");
  EXPECT_EQ(p.MaterialType, "40");
  EXPECT_EQ(p.Geometry(), 0);
  EXPECT_NEAR(p.ID() * (p.IDUnits() == "inches" ? 1.0 : 0.0), 2.067, 1e-4);
  EXPECT_EQ(p.RoughnessType(), 3);
  EXPECT_FLOAT_EQ(p.Roughness(), 130.0f);
  EXPECT_EQ(p.RoughnessDB(), "None");
  EXPECT_EQ(p.LengthUnits(), "feet");
  EXPECT_EQ(p.ElevationUnits(), "feet");
  ASSERT_EQ(p.NumLengthSegments(), 3);
  EXPECT_FLOAT_EQ(p.LengthTotal(), 250.0f);
  EXPECT_FLOAT_EQ(p.LengthSegmentLength(1), 100.0f);
  EXPECT_FLOAT_EQ(p.LengthSegmentEndElev(1), 10.0f);
  EXPECT_FLOAT_EQ(p.LengthSegmentLength(2), 50.0f);
  EXPECT_FLOAT_EQ(p.LengthSegmentEndElev(2), 20.0f);
  EXPECT_FLOAT_EQ(p.LengthSegmentLength(3), 100.0f);
  EXPECT_FLOAT_EQ(p.Losses, 2.5f);
  EXPECT_EQ(p.PipeLossString(), "800:1:2.5:-1");
  EXPECT_EQ(p.HeatTransferModel, 1);
  EXPECT_FLOAT_EQ(p.AmbientTemperature(), 150.0f);
  EXPECT_EQ(p.AmbientTemperatureUnits(), "deg. F");
  EXPECT_EQ(p.SpecialCondition(), 1);
  EXPECT_EQ(p.NumParallelPipes(), 2);
  EXPECT_NE(p.Notes.find("Runs under the road"), std::string::npos);

  // The window opened again shows what was stored.
  OpenPipe([&](PipeForm& f, User& u) {
    EXPECT_EQ(f.CMB_Name.text(), "Main Header");
    EXPECT_EQ(f.CMB_Material.text(), "Steel");
    EXPECT_EQ(f.CMB_Size.text(), "2 inch");
    EXPECT_EQ(f.CMB_Type.text(), "40");
    EXPECT_TRUE(f.OPT_FrictionDatabase[0].value());
    EXPECT_EQ(f.CMB_FrictionType.text(), "Hazen-Williams Factor");
    EXPECT_EQ(f.TXT_Friction.text(), "130");
    EXPECT_EQ(f.TXT_Length.text(), "250");
    EXPECT_EQ(f.TXT_TotalLosses.text(), "2.50");
    EXPECT_EQ(f.CMB_HeatTransferModel.text(), "Isothermal");
    EXPECT_EQ(f.TXT_TAmb.text(), "150");
    EXPECT_EQ(f.CHK_UsePipeElev.value(), 1);
    EXPECT_EQ(f.CMB_NumIntermediateElevations.text(), "2");
    EXPECT_EQ(f.GRD_PipeElev.textMatrix(2, 1), "50");
    EXPECT_EQ(f.GRD_PipeElev.textMatrix(2, 2), "20");
    EXPECT_TRUE(f.OPT_SpecialCondition[1].value());
    EXPECT_EQ(f.TXT_ParallelPipes.text(), "2");
    u.click(f.BTN_Cancel);
  });
}

TEST_F(PipeWindowTest, CancelLeavesThePipeAsItWas) {
  const std::string before = Pipe1().BuildData();
  OpenPipe([&](PipeForm& f, User& u) {
    u.type(f.CMB_Name, "Changed");
    u.type(f.TXT_InnerDiameter, "6");
    u.type(f.TXT_Length, "90");
    u.selectTab(f.TAB_Specs, PipeForm::kTabOptional);
    u.click(f.OPT_SpecialCondition[1]);
    u.click(f.BTN_Cancel);
    EXPECT_TRUE(f.Cancelled);
  });
  EXPECT_EQ(Pipe1().BuildData(), before);
}

TEST_F(PipeWindowTest, ModelDataRowOpensThePipeAndItsRowShowsTheChange) {
  main->Dispatch(1802);
  InputForm* data = main->ModelDataWindow();
  ASSERT_NE(data, nullptr);
  ui::FlexGrid& grid = data->GRD_PipeInput;
  ASSERT_GE(grid.rows(), 2);
  int row = 0;
  for (int r = 1; r < grid.rows(); ++r)
    if (grid.textMatrix(r, 0) == "1") row = r;
  ASSERT_GT(row, 0);
  std::int16_t shown = 0;
  h.onModal<PipeForm>([&](PipeForm& f, User& u) {
    shown = f.CurrentPipeIndex;
    u.type(f.TXT_InnerDiameter, "6");
    u.select(f.CMB_InnerDiameterUnits, "inches");
    u.type(f.TXT_Length, "75");
    u.select(f.CMB_Length, "feet");
    u.click(f.BTN_OK);
  });
  h.user().dblClickCell(grid, row, 0);
  h.verifyAllConsumed();
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(Pipe1().LengthTotal(), 75.0f);
  // The pipe's row lists the new length.
  bool listed = false;
  for (int c = 1; c < grid.cols(); ++c) listed = listed || grid.textMatrix(row, c).find("75") != std::string::npos;
  EXPECT_TRUE(listed);
}

// The parameter row of the edit grid with a label in column 3; 0 when missing.
int GridRow(const ui::FlexGrid& grid, const std::string& label) {
  for (int r = 0; r < grid.rows(); ++r)
    if (grid.textMatrix(r, 3) == label) return r;
  return 0;
}

TEST_F(PipeWindowTest, CopyDataFromAnotherPipeTakesOnlyTheCheckedParameters) {
  CPipe& second = AddSecondPipe();
  second.SetLengthUnits("meters");
  second.AddLengthSegment(80.0f, 0.0f);
  second.SetIDUnits("inches");
  second.SetID(10.0f);
  second.SetName("Branch");
  OpenPipe([&](PipeForm& f, User& u) {
    u.type(f.TXT_InnerDiameter, "6");
    u.select(f.CMB_InnerDiameterUnits, "inches");
    h.onModal<PipeSameAsForm>([&](PipeSameAsForm& s, User& su) {
      EXPECT_EQ(s.caption(), "Copy Data From Pipe 2 (Branch)");
      // Placed down and right of the pipe window by a junction icon's size, where there is room.
      EXPECT_GT(s.left(), f.left());
      EXPECT_EQ(s.left() - f.left(), s.top() - f.top());
      ui::FlexGrid& grid = s.GRD_SpecificPipeChanges;
      ASSERT_GT(GridRow(grid, "Length"), 0);
      EXPECT_TRUE(su.toggleCell(grid, GridRow(grid, "Length"), 1));
      su.click(s.BTN_OK);
    });
    u.select(f.CMB_SameAs, second.NumberAndName(false, 3, false));
    EXPECT_EQ(f.TXT_Length.text(), "80");
    EXPECT_EQ(f.CMB_Length.text(), "meters");
    EXPECT_EQ(f.TXT_InnerDiameter.text(), "6");  // not checked: kept
    EXPECT_EQ(f.CMB_Name.text(), "Pipe");
    u.click(f.BTN_OK);
  });
  EXPECT_FLOAT_EQ(Pipe1().LengthTotal(), 80.0f);
  EXPECT_EQ(Pipe1().LengthUnits(), "meters");
  EXPECT_FLOAT_EQ(Pipe1().ID(), 6.0f);
  EXPECT_EQ(Pipe1().Name(), "Pipe");
  EXPECT_EQ(Pipe1().Number(), 1);
}

// One click on an action cell of the Same As window opens its list; the action chosen there
// decides how the checked parameter is copied.
TEST_F(PipeWindowTest, OneClickOnACopyActionOpensItsList) {
  AddSecondPipe();
  h.onModal<PipeForm>([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabNotes);
    u.type(f.TXT_Notes, "Buried");
    u.click(f.BTN_OK);
  });
  h.router().dblClick(ws->PIC_Workspace, 6720, 960);
  h.advance(std::chrono::seconds(1));
  h.verifyAllConsumed();
  OpenPipe([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabNotes);
    u.type(f.TXT_Notes, "Lined");
    h.onModal<PipeSameAsForm>([&](PipeSameAsForm& s, User& su) {
      ui::FlexGrid& g = s.GRD_SpecificPipeChanges;
      int row = 0;
      for (int r = 1; r < g.rows(); ++r)
        if (ui::ToInt(g.rowData(r)) != 0 && g.textMatrix(r, 3).find("Notes") != std::string::npos) row = r;
      ASSERT_GT(row, 0);
      su.clickCell(g, row, 2);
      ASSERT_TRUE(g.editing());
      // The list holds its actions only, with no empty entry after them.
      ASSERT_EQ(g.comboCount(), 2);
      EXPECT_EQ(g.comboItem(0), "Replace With");
      EXPECT_EQ(g.comboItem(1), "Add");
      g.setComboIndex(1);
      EXPECT_TRUE(g.comboCloseUp());
      EXPECT_TRUE(g.commitEdit());
      EXPECT_EQ(g.textMatrix(row, 2), "Add");
      EXPECT_TRUE(su.toggleCell(g, row, 1));
      su.click(s.BTN_OK);
    });
    u.select(f.CMB_SameAs, GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(2))]->NumberAndName(false, 3, false));
    u.click(f.BTN_OK);
  });
  EXPECT_NE(Pipe1().Notes.find("Lined"), std::string::npos);
  EXPECT_NE(Pipe1().Notes.find("Buried"), std::string::npos);
}

// Without a diameter the fittings button only reports and goes to the model tab. A total K typed
// over detailed losses asks first: No keeps the total, Yes drops the details for the new value.
TEST_F(PipeWindowTest, TotalKOverDetailedLossesAsksFirst) {
  OpenPipe([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabFittings);
    h.expectMessage(ui::test::StartsWith("Fitting/loss entry requires a pipe diameter."), ui::MsgOK);
    u.click(f.BTN_Losses);
    EXPECT_EQ(f.TAB_Specs.tab(), PipeForm::kTabModel);
    u.type(f.TXT_InnerDiameter, "6");
    u.select(f.CMB_InnerDiameterUnits, "inches");
    u.selectTab(f.TAB_Specs, PipeForm::kTabFittings);
    u.type(f.TXT_TotalLosses, "2.5");
    u.click(f.BTN_OK);
  });
  OpenPipe([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabFittings);
    ASSERT_GT(f.LST_Summary.listCount(), 0);
    h.expectMessage("Detailed fitting & loss values currently exist. Do you want to discard those values?", ui::MsgNo);
    u.append(f.TXT_TotalLosses, "3");
    EXPECT_EQ(CommonNumbers::ParseSingleValue(f.TXT_TotalLosses.text()), 2.5f);
    EXPECT_GT(f.LST_Summary.listCount(), 0);
    h.expectMessage("Detailed fitting & loss values currently exist. Do you want to discard those values?", ui::MsgYes);
    u.type(f.TXT_TotalLosses, "4");
    EXPECT_EQ(f.TXT_TotalLosses.text(), "4");
    EXPECT_EQ(f.LST_Summary.listCount(), 0);
    u.click(f.BTN_OK);
  });
  EXPECT_FLOAT_EQ(Pipe1().Losses, 4.0f);
}

// A library diameter shown in the units the user chose for it comes back in those units, the
// number converted, when the window is opened again.
TEST_F(PipeWindowTest, LibraryDiameterKeepsTheUnitsChosenForIt) {
  OpenPipe([&](PipeForm& f, User& u) {
    u.select(f.CMB_Material, "Steel");
    u.select(f.CMB_Size, "2 inch");
    u.select(f.CMB_Type, "40");
    ASSERT_EQ(f.CMB_InnerDiameterUnits.text(), "inches");
    u.select(f.CMB_InnerDiameterUnits, "mm");
    u.click(f.BTN_OK);
  });
  ASSERT_EQ(Pipe1().IDUnits(), "mm");
  OpenPipe([&](PipeForm& f, User& u) {
    EXPECT_EQ(f.CMB_InnerDiameterUnits.text(), "mm");
    EXPECT_NEAR(CommonNumbers::ParseSingleValue(f.TXT_InnerDiameter.text()), 2.067 * 25.4, 1e-3);
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(Pipe1().IDUnits(), "mm");
  EXPECT_NEAR(Pipe1().ID(), 2.067 * 25.4, 1e-3);
}

// In a child scenario the pipe window offers the pipe as the parent scenario holds it; only the
// checked parameters come back from the parent. OK marks the pipe as the child's.
TEST_F(PipeWindowTest, CopyDataFromTheParentScenarioTakesTheCheckedParameters) {
  Pipe1().SetLengthUnits("meters");
  Pipe1().AddLengthSegment(120.0f, 0.0f);
  // The base scenario lists no "Parent Pipe Data".
  OpenPipe([&](PipeForm& f, User& u) {
    EXPECT_EQ(f.CMB_SameAs.findItem("Parent Pipe Data"), -1);
    u.click(f.BTN_Cancel);
  });
  CScenarioManager& sm = *COMPDATA::ScenarioManager;
  sm.UpdateCurrentScenario();
  const std::string basePath = sm.ActiveScenario()->FullPath();
  ASSERT_TRUE(sm.AddScenario("Winter", basePath, "", 0, 0));
  ASSERT_EQ(sm.LoadNewScenario(basePath + "/Winter"), "");
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  OpenPipe([&](PipeForm& f, User& u) {
    u.type(f.TXT_Length, "300");
    u.type(f.TXT_InnerDiameter, "6");
    u.select(f.CMB_InnerDiameterUnits, "inches");
    u.click(f.BTN_OK);
  });
  ASSERT_FLOAT_EQ(Pipe1().LengthTotal(), 300.0f);
  EXPECT_EQ(Pipe1().ScenarioName, basePath + "/Winter");
  OpenPipe([&](PipeForm& f, User& u) {
    ASSERT_GT(f.CMB_SameAs.listCount(), 0);
    EXPECT_EQ(f.CMB_SameAs.list(0), "Parent Pipe Data");
    h.onModal<PipeSameAsForm>([&](PipeSameAsForm& s, User& su) {
      EXPECT_EQ(s.caption(), "Copy Data From Parent");
      ui::FlexGrid& grid = s.GRD_SpecificPipeChanges;
      ASSERT_GT(GridRow(grid, "Length"), 0);
      EXPECT_TRUE(su.toggleCell(grid, GridRow(grid, "Length"), 1));
      su.click(s.BTN_OK);
    });
    u.select(f.CMB_SameAs, "Parent Pipe Data");
    EXPECT_EQ(f.TXT_Length.text(), "120");
    EXPECT_EQ(f.TXT_InnerDiameter.text(), "6");  // not checked: kept
    u.click(f.BTN_OK);
  });
  EXPECT_FLOAT_EQ(Pipe1().LengthTotal(), 120.0f);
  EXPECT_FLOAT_EQ(Pipe1().ID(), 6.0f);
}

TEST_F(PipeWindowTest, GlobalEditChangesChosenPipesListsRefusalsAndCancelRestores) {
  COMPDATA::SysProps.PropertyVariation = 2;
  CPipe& second = AddSecondPipe();
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  Pipe1().HeatTransferModel = 1;
  second.HeatTransferModel = 3;  // a constant heat flux takes no ambient temperature
  const std::string before1 = Pipe1().BuildData(), before2 = second.BuildData();

  // Length and ambient temperature for both pipes: the second pipe refuses the temperature.
  const auto applyToBoth = [&](GlobalPipeForm& f, User& u) {
    EXPECT_FALSE(f.BTN_ApplyChanges.enabled());  // no pipe data chosen yet
    h.onModal<PipeForm>([&](PipeForm& p, User& pu) {
      EXPECT_FALSE(p.TAB_Specs.tabVisible(PipeForm::kTabStatus));
      pu.type(p.TXT_Length, "300");
      pu.select(p.CMB_Length, "feet");
      pu.selectTab(p.TAB_Specs, PipeForm::kTabHeat);
      pu.select(p.CMB_HeatTransferModel, "Isothermal");
      pu.type(p.TXT_TAmb, "150");
      pu.select(p.CMB_TAmbUnits, "deg. F");
      pu.click(p.BTN_OK);
    });
    u.click(f.BTN_OpenSpecWindow);
    ui::FlexGrid& grid = f.GRD_SpecificPipeChanges;
    ASSERT_TRUE(grid.visible());
    for (const char* label : {"Length", "Ambient Temperature"}) {
      SCOPED_TRACE(label);
      ASSERT_GT(GridRow(grid, label), 0);
      EXPECT_TRUE(u.toggleCell(grid, GridRow(grid, label), 1));
    }
    // The temperature brings its heat transfer model along; the user leaves the model out.
    const int model = GridRow(grid, "Heat Transfer Model");
    ASSERT_GT(model, 0);
    EXPECT_EQ(grid.cellChecked(model, 1), 1);
    EXPECT_TRUE(u.toggleCell(grid, model, 1));
    u.click(f.BTN_Select[1]);
    h.expectMessage("No pipes are selected. First select at least one pipe before making changes. No changes were made.",
                    ui::MsgOK);
    u.click(f.BTN_ApplyChanges);
    u.click(f.BTN_Select[0]);
    EXPECT_EQ(f.LBL_PipeCount.caption(), "Selected: 2 of 2");
    std::vector<std::string> problems;
    h.onModalNamed("InfoForm", [&](ui::Form& info, User& iu) {
      EXPECT_EQ(info.caption(), "Pipe Data Change Errors");
      const auto& list = static_cast<InfoForm&>(info).LST_Info;
      for (int i = 0; i < list.listCount(); ++i) problems.push_back(list.list(i));
      iu.close(info);
    });
    h.expectMessage("Changes completed.", ui::MsgOK);
    u.click(f.BTN_ApplyChanges);
    EXPECT_EQ(problems.size(), 1u);
    for (const std::string& line : problems)
      EXPECT_EQ(line, "Pipe 2, Ambient Temperature changes were not applied because neither the Isothermal nor "
                      "Convective heat transfer models were set.");
    EXPECT_FLOAT_EQ(Pipe1().LengthTotal(), 300.0f);
    EXPECT_FLOAT_EQ(second.LengthTotal(), 300.0f);
    EXPECT_FLOAT_EQ(Pipe1().AmbientTemperature(), 150.0f);
    EXPECT_EQ(second.HeatTransferModel, 3);
  };

  h.onModal<GlobalPipeForm>([&](GlobalPipeForm& f, User& u) {
    applyToBoth(f, u);
    // Cancel asks, then puts every pipe back as it was before the first apply.
    h.expectMessage("Are you sure you want to cancel all global changes to pipes?", ui::MsgYes);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1113);
  h.verifyAllConsumed();
  EXPECT_EQ(Pipe1().BuildData(), before1);
  EXPECT_EQ(second.BuildData(), before2);

  // Applied and accepted, the changes stay.
  h.onModal<GlobalPipeForm>([&](GlobalPipeForm& f, User& u) {
    applyToBoth(f, u);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1113);
  h.verifyAllConsumed();
  EXPECT_FLOAT_EQ(Pipe1().LengthTotal(), 300.0f);
  EXPECT_FLOAT_EQ(second.LengthTotal(), 300.0f);
  EXPECT_FALSE(GLOBAL::DataSaved);
}

// A pipe the global edit changes in a child scenario becomes that scenario's own.
TEST_F(PipeWindowTest, GlobalEditInAChildScenarioMakesThePipeItsOwn) {
  CScenarioManager& sm = *COMPDATA::ScenarioManager;
  sm.UpdateCurrentScenario();
  const std::string basePath = sm.ActiveScenario()->FullPath();
  ASSERT_TRUE(sm.AddScenario("Winter", basePath, "", 0, 0));
  ASSERT_EQ(sm.LoadNewScenario(basePath + "/Winter"), "");
  // The child inherits the pipe: it holds no line of its own for it yet.
  ASSERT_EQ(sm.ActiveScenario()->FindScenarioArrayIndex(2, Pipe1().Number()), 0);
  h.onModal<GlobalPipeForm>([&](GlobalPipeForm& f, User& u) {
    h.onModal<PipeForm>([&](PipeForm& p, User& pu) {
      pu.type(p.TXT_Length, "250");
      pu.select(p.CMB_Length, "feet");
      pu.click(p.BTN_OK);
    });
    u.click(f.BTN_OpenSpecWindow);
    EXPECT_TRUE(u.toggleCell(f.GRD_SpecificPipeChanges, GridRow(f.GRD_SpecificPipeChanges, "Length"), 1));
    u.click(f.BTN_Select[0]);
    h.expectMessage("Changes completed.", ui::MsgOK);
    u.click(f.BTN_ApplyChanges);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1113);
  h.verifyAllConsumed();
  EXPECT_FLOAT_EQ(Pipe1().LengthTotal(), 250.0f);
  EXPECT_EQ(std::string(Pipe1().ScenarioName), basePath + "/Winter");
  sm.UpdateCurrentScenario();
  EXPECT_GT(sm.ActiveScenario()->FindScenarioArrayIndex(2, Pipe1().Number()), 0);
}

TEST_F(PipeWindowTest, F5WritesThePipeAndMovesToTheNextOneWrappingAround) {
  AddSecondPipe();
  OpenPipe([&](PipeForm& f, User& u) {
    u.type(f.TXT_Length, "120");
    u.select(f.CMB_Length, "feet");
    u.pressKey(f, 116);  // F5
    EXPECT_EQ(f.CurrentPipeIndex, WORKMOD::GetPipeIndex(2));
    EXPECT_EQ(f.TXT_PipeNumber.text(), "2");
    EXPECT_FLOAT_EQ(Pipe1().LengthTotal(), 120.0f);  // written when leaving it
    u.pressKey(f, 116);  // after the highest number comes the lowest
    EXPECT_EQ(f.TXT_PipeNumber.text(), "1");
    EXPECT_EQ(f.TXT_Length.text(), "120");
    // Jump without a target asks in the Find window for the pipe to show.
    h.onModal<FindForm>([](FindForm& find, User& user) {
      user.type(find.TXT_Number, "2");
      user.click(find.BTN_Find);
    });
    u.click(f.BTN_Jump);
    EXPECT_EQ(f.TXT_PipeNumber.text(), "2");
    u.click(f.BTN_Cancel);
  });
}

// F5 reaches the window before the table: an elevation still being typed belongs to the pipe left.
TEST_F(PipeWindowTest, F5WhileTypingInTheElevationTableKeepsTheTypedValue) {
  AddSecondPipe();
  OpenPipe([&](PipeForm& f, User& u) {
    u.type(f.TXT_Length, "100");
    u.select(f.CMB_Length, "feet");
    u.selectTab(f.TAB_Specs, PipeForm::kTabOptional);
    u.click(f.CHK_UsePipeElev);
    u.select(f.CMB_ElevationUnits, "feet");
    u.select(f.CMB_NumIntermediateElevations, "1");
    EXPECT_TRUE(u.editCell(f.GRD_PipeElev, 1, 1, "40"));
    // F5 instead of Enter ends the typing.
    EXPECT_TRUE(u.editCell(f.GRD_PipeElev, 1, 2, "7", 116));
    EXPECT_EQ(f.TXT_PipeNumber.text(), "2");
    u.pressKey(f, 116, 2);  // Ctrl+F5 back to pipe 1
    ASSERT_EQ(f.TXT_PipeNumber.text(), "1");
    EXPECT_EQ(f.GRD_PipeElev.textMatrix(1, 1), "40");
    EXPECT_EQ(f.GRD_PipeElev.textMatrix(1, 2), "7");
    u.click(f.BTN_Cancel);
  });
}

TEST_F(PipeWindowTest, NominalDiameterWindowGivesTheLibraryDiameterInTheChosenUnits) {
  DiameterForm window(h);
  window.load();
  h.onModal<DiameterForm>([&](DiameterForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Nominal Diameter");
    EXPECT_FALSE(f.TXT_FlangeName.visible());
    u.select(f.CMB_Material, "Steel");
    u.select(f.CMB_Size, "2 inch");
    u.select(f.CMB_Type, "XS");
    EXPECT_EQ(f.TXT_InnerDiameter.text(), "1.939");
    EXPECT_EQ(f.CMB_InnerDiameterUnits.text(), "inches");
    // Another size keeps the schedule shown before.
    u.select(f.CMB_Size, "3 inch");
    EXPECT_EQ(f.CMB_Type.text(), "XS");
    u.select(f.CMB_Size, "2 inch");
    u.select(f.CMB_InnerDiameterUnits, "feet");
    EXPECT_NEAR(CommonNumbers::ParseSingleValue(f.TXT_InnerDiameter.text()), 1.939 / 12.0, 1e-5);
    EXPECT_TRUE(f.TXT_InnerDiameter.readOnly);
    u.click(f.BTN_OK);
  });
  window.ShowDiameter();
  h.verifyAllConsumed();
  EXPECT_FALSE(window.Cancelled);
  window.unload();
}

TEST_F(PipeWindowTest, PipeSegmentsDivideAndMergeTheDrawnPath) {
  h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, 2880, 960);
  h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, 2880, 960);
  h.advance(std::chrono::seconds(1));
  ASSERT_EQ(GLOBAL::NumSelectedPipes, 1);
  const float x1 = Pipe1().Xwksp(1), x2 = Pipe1().Xwksp(2);
  h.onModal<PipeSegmentForm>([&](PipeSegmentForm& f, User& u) {
    // A straight pipe opens with its only segment selected.
    EXPECT_EQ(f.SelectedSegment, 1);
    EXPECT_FALSE(f.BTN_MergeSegment.enabled());
    EXPECT_FALSE(f.BTN_RemoveAll.enabled());
    u.select(f.CMB_CreateSegments, "3");
    u.click(f.BTN_CreateSegments);
    ASSERT_EQ(f.WorkingPipe->NumVerticies(), 5);
    EXPECT_EQ(f.LBL_NumberSegments.caption(), "4");
    for (std::int16_t v = 1; v <= 5; ++v) EXPECT_FLOAT_EQ(f.WorkingPipe->Xwksp(v), x1 + (x2 - x1) * (v - 1) / 4.0f);
    // A press on the handle of vertex 3 selects it; Merge joins its two segments.
    u.mouseDown(f.PIC_Pipe, ui::LeftButton, 5000, 0);
    EXPECT_EQ(f.SelectedVertex, 3);
    EXPECT_TRUE(f.BTN_MergeSegment.enabled());
    u.click(f.BTN_MergeSegment);
    EXPECT_EQ(f.WorkingPipe->NumVerticies(), 4);
    // The pipe is untouched until OK.
    EXPECT_EQ(Pipe1().NumVerticies(), 2);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1672);
  h.verifyAllConsumed();
  ASSERT_EQ(Pipe1().NumVerticies(), 4);
  EXPECT_FLOAT_EQ(Pipe1().Xwksp(3), x1 + (x2 - x1) * 3 / 4.0f);
  EXPECT_FALSE(GLOBAL::DataSaved);
}

// Remove All on a pipe drawn on the orthogonal grid keeps its corner; a segment selected beyond the
// corner is gone with the rest, so Split has nothing to split and the pipe keeps its two ends.
TEST_F(PipeWindowTest, RemoveAllOnAnOrthogonalPipeForgetsTheSegmentsItRemoved) {
  // The advice shown when the orthogonal grid is switched on: its suggested settings taken.
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, User& u) { u.click(f.BTN_OK); });
  main->Dispatch(1616);
  ASSERT_NE(COMPDATA::WorkspacePrefs.OrthogonalGridOnly, 0);
  Drop(2, 8640, 4800);
  h.user().mouseDown(ws->IMG_Toolbox_PipeTool[0], ui::LeftButton, 0, 0);
  h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, 4800, 960);
  h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, 6000, 2000);
  h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, 8640, 4800);
  h.advance(std::chrono::seconds(1));
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(2))];
  ASSERT_EQ(pipe.NumVerticies(), 3);
  const float endX = pipe.Xwksp(3), endY = pipe.Ywksp(3);
  const float midX = (pipe.Xwksp(1) + pipe.Xwksp(2)) / 2, midY = (pipe.Ywksp(1) + pipe.Ywksp(2)) / 2;
  h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, midX, midY);
  h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, midX, midY);
  h.advance(std::chrono::seconds(1));
  ASSERT_EQ(GLOBAL::NumSelectedPipes, 1);
  h.onModal<PipeSegmentForm>([&](PipeSegmentForm& f, User& u) {
    CPipe& p = *f.WorkingPipe;
    // The second leg divided in three; the last of its segments (S4) picked in the picture.
    const auto picture = [&](float value, bool x) {
      float lo = x ? p.Xwksp(1) : p.Ywksp(1), loOther = x ? p.Ywksp(1) : p.Xwksp(1), hi = lo, hiOther = loOther;
      for (std::int16_t v = 1; v <= p.NumVerticies(); ++v) {
        lo = std::min(lo, x ? p.Xwksp(v) : p.Ywksp(v)), hi = std::max(hi, x ? p.Xwksp(v) : p.Ywksp(v));
        loOther = std::min(loOther, x ? p.Ywksp(v) : p.Xwksp(v)), hiOther = std::max(hiOther, x ? p.Ywksp(v) : p.Xwksp(v));
      }
      const double k = std::min(hi > lo ? 10000.0 / (hi - lo) : 1e30, hiOther > loOther ? 10000.0 / (hiOther - loOther) : 1e30);
      return static_cast<ui::Twips>((value - lo) * k);
    };
    const auto pick = [&](std::int16_t s) {
      const auto next = static_cast<std::int16_t>(s + 1);
      u.mouseDown(f.PIC_Pipe, ui::LeftButton, picture((p.Xwksp(s) + p.Xwksp(next)) / 2, true),
                  picture((p.Ywksp(s) + p.Ywksp(next)) / 2, false));
      ASSERT_EQ(f.SelectedSegment, s);
    };
    pick(2);
    u.select(f.CMB_CreateSegments, "2");
    u.click(f.BTN_CreateSegments);
    ASSERT_EQ(p.NumVerticies(), 5);
    pick(4);
    u.click(f.BTN_RemoveAll);
    ASSERT_EQ(p.NumVerticies(), 3);
    EXPECT_EQ(f.SelectedSegment, 0);
    EXPECT_FALSE(f.BTN_SplitSegment.enabled());
    u.click(f.BTN_OK);
  });
  main->Dispatch(1672);
  h.verifyAllConsumed();
  ASSERT_EQ(pipe.NumVerticies(), 3);
  EXPECT_FLOAT_EQ(pipe.Xwksp(3), endX);
  EXPECT_FLOAT_EQ(pipe.Ywksp(3), endY);
  main->Dispatch(1616);
}

TEST_F(PipeWindowTest, SizeSelectionKeepsTheRangeSetInDiameterOrderWithoutRepeats) {
  ui::ListBox callerList(*ws, "callerList");
  callerList.addItem("3 inch, 40");
  PipeSizeSelectionForm window(h);
  window.MaterialName = "Steel";
  window.RangeSetName = "Steel Candidates";
  window.CallerSizes = &callerList;
  window.load();
  h.onModal<PipeSizeSelectionForm>([&](PipeSizeSelectionForm& f, User& u) {
    EXPECT_EQ(f.LBL_ConstraintName.caption(), "Steel Candidates");
    EXPECT_FALSE(f.BTN_AddDuct.visible());  // not a duct material
    h.expectMessage("Please select a size/type from the list on the left.", ui::MsgOK);
    u.click(f.BTN_Add);
    // A size root adds all its types; adding it again repeats nothing.
    f.TVW_MaterialSizes.select(f.TVW_MaterialSizes.roots()[0]->tree->node(
        "S" + std::to_string(CUSTOM::FindPipeMaterialIndex("Steel")) + "-" +
        std::to_string(COMPDATA::PipeMaterials[static_cast<std::size_t>(CUSTOM::FindPipeMaterialIndex("Steel"))]->GetSizeIndex("2 inch"))));
    ASSERT_NE(f.TVW_MaterialSizes.selected(), nullptr);
    u.click(f.BTN_Add);
    u.click(f.BTN_Add);
    std::vector<std::string> entries;
    std::vector<std::int32_t> keys;
    for (int i = 0; i < f.LST_PipeDataSet.listCount(); ++i) {
      entries.push_back(f.LST_PipeDataSet.list(i));
      keys.push_back(f.LST_PipeDataSet.itemData(i));
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"2 inch, XXS", "2 inch, 160", "2 inch, 80", "2 inch, XS", "2 inch, 40",
                                                 "2 inch, STD", "2 inch, 30", "2 inch, 10", "3 inch, 40"}));
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(keys.front(), 1252);  // 1.503 inches = 1252.5 ten-thousandths of a foot, the half to the even neighbour
    // The first two deleted.
    f.LST_PipeDataSet.setSelected(0, true);
    f.LST_PipeDataSet.setSelected(1, true);
    u.click(f.BTN_Delete);
    EXPECT_EQ(f.LST_PipeDataSet.listCount(), 7);
    // By type, the schedule names meaning the same schedule stand under one root.
    u.click(f.OPT_Sort[1]);
    int stdRoots = 0;
    for (const ui::TreeView::Node* root : f.TVW_MaterialSizes.roots()) stdRoots += root->text == "STD" ? 1 : 0;
    EXPECT_EQ(stdRoots, 1);
    u.click(f.BTN_Close);
  });
  window.show(ui::Modal);
  h.verifyAllConsumed();
  ASSERT_EQ(callerList.listCount(), 7);
  EXPECT_EQ(callerList.list(0), "2 inch, 80");
  EXPECT_EQ(callerList.list(6), "3 inch, 40");
  window.unload();
}

TEST_F(PipeWindowTest, DuctSizesRefuseGridsThatCannotBeBuilt) {
  struct Case {
    const char* name;
    std::vector<const char*> maxW_minW_incW_maxH_minH_incH;
    const char* message;  // null: accepted
  };
  const std::vector<Case> cases = {
      {"fixed width, no increment", {"2", "2", "0", "3", "2", "0.5"}, nullptr},
      {"empty boxes", {"", "", "", "", "", ""}, nullptr},
      {"width range without increment", {"3", "2", "0", "3", "2", "0.5"},
       "Width increment must be greater than zero if maximum and minimum duct width are different."},
      {"minimum above maximum", {"2", "3", "0.5", "3", "2", "0.5"}, "Maximum width must be greater than or equal to the minimum width."},
      {"increment above the maximum", {"2", "1", "3", "3", "2", "0.5"}, "A Width Increment greater than 2 is not allowed. Please enter a new Width Increment."},
      {"fixed height above the narrowest width", {"2", "0.4", "0.2", "0.5", "0.5", "0"},
       "If the maximum and minimum height are the same, the minimum width must be greater than or equal to the minimum "
       "height.\n\nSuggest using 0.5 for the minimum width."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DuctSizeForm f(h);
    f.load();
    ui::TextBox* boxes[] = {&f.TXT_MaxWidth, &f.TXT_MinWidth, &f.TXT_IncrWidth, &f.TXT_MaxHeight, &f.TXT_MinHeight, &f.TXT_IncrHeight};
    for (std::size_t i = 0; i < 6; ++i) boxes[i]->setText(c.maxW_minW_incW_maxH_minH_incH[i]);
    if (c.message) h.expectMessage(c.message, ui::MsgOK);
    EXPECT_EQ(f.CheckEntries(), c.message == nullptr);
    h.verifyAllConsumed();
    f.unload();
  }
}

struct Refusal {
  const char* name;
  // Puts the bad entry into the window and names the control that must hold the focus.
  std::function<ui::Control*(PipeForm&, User&)> enter;  // null: no field is named
  const char* message;
};

TEST_F(PipeWindowTest, OkRefusesImpossibleEntriesAndFocusesTheField) {
  const std::vector<Refusal> cases = {
      {"zero length",
       [](PipeForm& f, User& u) -> ui::Control* {
         u.type(f.TXT_Length, "0");
         return &f.TXT_Length;
       },
       "The Pipe Length must be greater than zero. Please enter a new Pipe Length."},
      {"scaling of 100 per cent",
       [](PipeForm& f, User& u) -> ui::Control* {
         u.click(f.CHK_Scaling);
         u.type(f.TXT_ScalingFactor, "100");
         return &f.TXT_ScalingFactor;
       },
       "A Scaling Factor greater or equal to 100 is not allowed. Please enter a new Scaling Factor."},
      {"zero Hazen-Williams factor",
       [](PipeForm& f, User& u) -> ui::Control* {
         u.select(f.CMB_FrictionType, "Hazen-Williams Factor");
         u.type(f.TXT_Friction, "0");
         return &f.TXT_Friction;
       },
       "Negative or zero Hazen-Williams factors factor values are not accepted. Please enter a new Hazen-Williams factor "
       "that has a positive value."},
      {"negative total K",
       [](PipeForm& f, User& u) -> ui::Control* {
         u.selectTab(f.TAB_Specs, PipeForm::kTabFittings);
         u.type(f.TXT_TotalLosses, "-3");
         return &f.TXT_TotalLosses;
       },
       "Negative loss factor values are not physically meaningful. Please select a loss factor that has a positive value."},
      {"pipe number beyond 30000",
       [](PipeForm& f, User& u) -> ui::Control* {
         u.type(f.TXT_PipeNumber, "30001");
         return &f.TXT_PipeNumber;
       },
       "All pipe numbers must be integers between 0 and 30000. Please select a new pipe number."},
      {"annulus whose inner pipe fills the outer",
       [](PipeForm& f, User& u) -> ui::Control* {
         u.select(f.CMB_Geometry, "Cylindrical Annulus");
         u.type(f.TXT_NonCylinder1, "2");
         u.type(f.TXT_NonCylinder2, "3");
         return nullptr;
       },
       "Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter."},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Pipe1().BuildData();
    OpenPipe([&](PipeForm& f, User& u) {
      u.select(f.CMB_Material, "(Unspecified)");
      ui::Control* field = c.enter(f, u);
      h.expectMessage(c.message, ui::MsgOK);
      u.click(f.BTN_OK);
      EXPECT_TRUE(f.visible());
      if (field) {
        EXPECT_EQ(f.activeControl(), field);
      }
      // Escape cancels without moving the focus out of the refused box.
      u.pressKey(f, 27);
      EXPECT_TRUE(f.Cancelled);
    });
    EXPECT_EQ(Pipe1().BuildData(), before);
  }
}


// A refused number does not hide the refusals after it: one OK names each of them in turn, leaves
// the focus in the last one and stores nothing.
TEST_F(PipeWindowTest, OkNamesEveryRefusedNumberInTurn) {
  const std::string before = Pipe1().BuildData();
  OpenPipe([&](PipeForm& f, User& u) {
    u.select(f.CMB_Material, "(Unspecified)");
    u.type(f.TXT_Length, "0");
    u.selectTab(f.TAB_Specs, PipeForm::kTabOptional);
    u.type(f.TXT_DesignFactorPipe, "0");
    u.type(f.TXT_ParallelPipes, "-2");
    h.expectMessage("The Pipe Length must be greater than zero. Please enter a new Pipe Length.", ui::MsgOK);
    h.expectMessage("The Design Factor must be greater than zero. Please enter a new Design Factor.", ui::MsgOK);
    h.expectMessage("The Number of Parallel Pipes must be greater than zero. Please enter a new Number of Parallel Pipes.",
                    ui::MsgOK);
    u.click(f.BTN_OK);
    h.verifyAllConsumed();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.activeControl(), &f.TXT_ParallelPipes);
    u.click(f.BTN_Cancel);
  });
  EXPECT_EQ(Pipe1().BuildData(), before);
}

// The hydraulic diameter of an annulus, a noncylindrical pipe or a duct is computed from its two
// dimensions; a key pressed in its box is refused with the reason, and the computed value stays.
TEST_F(PipeWindowTest, HydraulicDiameterIsComputedAndAKeyInItsBoxSaysWhy) {
  struct Case {
    const char* geometry;
    const char* first;
    const char* firstUnit;
    const char* second;
    const char* shown;
    const char* refusal;  // nullptr: the key is simply not taken
  };
  const Case cases[] = {
      {"Cylindrical Annulus", "4", "feet", "1", "3.", " Outer Pipe ID and Inner Pipe OD."},
      {"Noncylindrical Pipe", "4", "feet2", "8", "2.", " Flow Area and Wetted Perimeter."},
      {"Rectangular Duct", "1", "feet", "1", "1.", nullptr},
      {"Rectangular Duct", "0.0004", "feet", "0.0004", "4.000E-04", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.geometry) + " " + c.first);
    OpenPipe([&](PipeForm& f, User& u) {
      u.select(f.CMB_Material, "(Unspecified)");
      u.select(f.CMB_Geometry, c.geometry);
      u.select(f.CMB_InnerDiameterUnits, "feet");
      u.select(f.CMB_NonCylinder1Units, c.firstUnit);
      u.select(f.CMB_NonCylinder2Units, "feet");
      u.type(f.TXT_NonCylinder1, c.first);
      u.type(f.TXT_NonCylinder2, c.second);
      u.focus(f.TXT_InnerDiameter);
      EXPECT_EQ(f.TXT_InnerDiameter.text(), c.shown);
      if (c.refusal)
        h.expectMessage(std::string("The Hydraulic Diameter cannot be specfied directly. To determine the Hydraulic "
                                    "Diameter, enter the") +
                            c.refusal,
                        ui::MsgOK);
      u.pressKey(f, '5');
      EXPECT_EQ(f.TXT_InnerDiameter.text(), c.shown);
      u.pressKey(f, 27);
    });
  }
}


// F2 switches the highlighting through the main window's command, so Options > Highlight follows.
// Jump whose Find window is cancelled has written the pipe: Cancel is off, OK closes.
TEST_F(PipeWindowTest, F2FollowsTheHighlightOptionAndACancelledJumpKeepsTheData) {
  const std::int16_t option = COMPDATA::InputPrefs.Highlight;
  OpenPipe([&](PipeForm& f, User& u) {
    const auto on = [&] { return f.TXT_Length.backColor() == PipeForm::kHighlightColor; };
    EXPECT_EQ(on(), option != 0);
    u.pressKey(f, 113);  // F2
    EXPECT_EQ(on(), option == 0);
    EXPECT_EQ(COMPDATA::InputPrefs.Highlight != 0, on());
    EXPECT_EQ(main->ABR_Main.tool(1711)->checked, on());
    if (!on()) u.pressKey(f, 113);
    ASSERT_TRUE(on());
    EXPECT_EQ(main->ABR_Main.tool(1711)->checked, true);
    u.pressKey(f, 113);
    EXPECT_FALSE(on());
    EXPECT_EQ(main->ABR_Main.tool(1711)->checked, false);

    u.type(f.TXT_Length, "75");
    u.select(f.CMB_Length, "feet");
    h.onModal<FindForm>([](FindForm& find, User& user) { user.click(find.BTN_Cancel); });
    u.click(f.BTN_Jump);
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(f.BTN_Cancel.enabled());
    EXPECT_FLOAT_EQ(Pipe1().LengthTotal(), 75.0f);
    u.click(f.BTN_OK);
  });
  EXPECT_FLOAT_EQ(Pipe1().LengthTotal(), 75.0f);
  COMPDATA::InputPrefs.Highlight = option;
}

// Showing the pipe's name adds a line to its Workspace label, which moves away from the line to
// make room; the label moves also when the Status page was looked at before OK.
TEST_F(PipeWindowTest, ShownNameMovesTheLabelAlsoAfterAStatusLook) {
  for (const bool statusLook : {false, true}) {
    SCOPED_TRACE(statusLook ? "after a look at the Status page" : "straight to OK");
    OpenPipe([&](PipeForm& f, User& u) {
      u.selectTab(f.TAB_Specs, PipeForm::kTabOptional);
      if (f.CHK_ShowOnWorkspace[1].value() == 1) u.click(f.CHK_ShowOnWorkspace[1]);
      u.click(f.BTN_OK);
    });
    ASSERT_EQ(Pipe1().ShowNameNum & 2, 0);
    const float x = Pipe1().LabelX, y = Pipe1().LabelY;
    OpenPipe([&](PipeForm& f, User& u) {
      u.selectTab(f.TAB_Specs, PipeForm::kTabOptional);
      u.click(f.CHK_ShowOnWorkspace[1]);
      if (statusLook) u.selectTab(f.TAB_Specs, PipeForm::kTabStatus);
      u.click(f.BTN_OK);
    });
    EXPECT_NE(Pipe1().ShowNameNum & 2, 0);
    EXPECT_TRUE(Pipe1().LabelX != x || Pipe1().LabelY != y);
  }
}

}  // namespace

namespace {

// A valve at the end of the pipe takes a diameter accepted in the pipe window into the area its
// loss is based on at once, before any run sets up.
TEST_F(PipeWindowTest, ValveAtThePipesEndTakesTheNewSizeIntoItsLossArea) {
  Drop(8, 7000, 960);
  h.user().mouseDown(ws->IMG_Toolbox_PipeTool[0], ui::LeftButton, 0, 0);
  h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, 4800, 960);
  h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, 6000, 960);
  h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, 7000, 960);
  h.advance(std::chrono::seconds(1));
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  CPipe& pipe2 = *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(2))];
  const CJctCommon& valve = *GLOBAL::JctList[static_cast<std::size_t>(pipe2.DownstreamJctIndex)];
  ASSERT_EQ(valve.JctType, 8);
  for (const char* inches : {"6", "2"}) {
    SCOPED_TRACE(inches);
    h.onModal<PipeForm>([&](PipeForm& f, User& u) {
      u.type(f.TXT_InnerDiameter, inches);
      u.select(f.CMB_InnerDiameterUnits, "inches");
      u.click(f.BTN_OK);
    });
    h.router().dblClick(ws->PIC_Workspace, 6000, 960);
    h.advance(std::chrono::seconds(1));
    h.verifyAllConsumed();
    const double feet = std::stod(inches) / 12.0;
    EXPECT_NEAR(valve.PipeAreaForLossSqFt, 0.785398175 * feet * feet, 1e-6);
  }
}

}  // namespace
