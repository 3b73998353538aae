// The pipe window's fluid, design alert, heat transfer layer and insulation pages on the road an
// engineer takes: the pipe double-clicked on the Workspace, the page filled through its controls,
// OK, the model saved and opened again, and the window showing what was stored.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/MDI_Form.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "model/windows/QuickGraphForm.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/SteamWaterSteps.h"
#include "tests/windows/PipeWindowFixture.h"
#include "windows/SystemPropertiesForm.h"
#include "windows/pipe/PipeForm.h"
#include "windows/pipe/PipeSameAsForm.h"
#include "workspace/PopupDisplayForm.h"

using ui::test::User;

namespace {

using PipePagesTest = PipeWindowTest;

// The model's fluid through Analysis > System Properties: water at 1 atm and 70 deg. F, with the
// property variation chosen (0 constant, 1 variable, 2 heat transfer).
// The list a cell of the grid drops down, as the user sees it when the editor opens.
std::vector<std::string> CellChoices(User& u, ui::FlexGrid& g, int r, int c) {
  u.clickCell(g, r, c);
  std::vector<std::string> items;
  if (g.editCell())
    for (int i = 0; i < g.comboCount(); ++i) items.push_back(g.comboItem(i));
  g.cancelEdit();
  return items;
}

void ChooseWater(PipeWindowTest& t, int variation) {
  // A water model: Analysis > Slurry > No Slurry, then the fluid.
  t.main->Dispatch(1360);
  t.h.onModal<SystemPropertiesForm>([variation](SystemPropertiesForm& f, User& u) {
    // A new model starts on the unspecified fluid: the library is chosen first.
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.click(f.BTN_Add);  // water at 1 atm, preselected
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.click(f.OPT_PropertyVariation[variation]);
    u.click(f.BTN_OK);
  });
  t.main->Dispatch(1303);
  t.h.verifyAllConsumed();
}

// Liquid water from the steam tables with an energy balance for a single fluid, through
// Analysis > System Properties (the steady analysis chosen first).
void ChooseWaterWithEnergyBalance(PipeWindowTest& t) {
  t.main->SetAnalysisType(1);
  t.main->Dispatch(1360);
  test_support::ChooseSteamWaterWithEnergyBalance(t.h);
  t.main->Dispatch(1303);
  t.h.verifyAllConsumed();
}

TEST_F(PipePagesTest, FluidPageShowsThePipesFluidAndTakesAnotherFromSystemProperties) {
  ChooseWater(*this, 1);
  ASSERT_EQ(COMPDATA::SysProps.PropertyVariation, 1);
  const std::string before = Pipe1().BuildData();
  OpenPipe([&](PipeForm& f, User& u) {
    EXPECT_TRUE(f.TAB_Specs.tabVisible(PipeForm::kTabFluid));
    // Without an energy balance the heat transfer tab holds the insulation only.
    EXPECT_EQ(f.TAB_Specs.tabCaption(PipeForm::kTabHeat), "  Ins&ulation  ");
    EXPECT_FALSE(f.FRM_HeatTransfer.visible());
    u.selectTab(f.TAB_Specs, PipeForm::kTabFluid);
    EXPECT_EQ(f.GRD_Fluid.textMatrix(0, 0), "Fluid");
    EXPECT_EQ(f.GRD_Fluid.textMatrix(0, 1), "Water at 1 atm");
    EXPECT_EQ(f.GRD_Fluid.textMatrix(1, 1), "70");
    EXPECT_EQ(f.GRD_Fluid.textMatrix(1, 2), "deg. F");
    EXPECT_EQ(f.TXT_ViscosityData.text(), "Viscosity model is Newtonian");
    EXPECT_TRUE(f.TXT_ViscosityData.readOnly);
    // Cancelling the System Properties window leaves the page as it was.
    h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& s, User& su) {
      EXPECT_EQ(s.caption(), "Pipe Fluid Properties");
      su.click(s.OPT_Database[SystemPropertiesForm::kSteam]);
      su.click(s.BTN_Cancel);
    });
    u.click(f.BTN_FluidProperties);
    EXPECT_EQ(f.GRD_Fluid.textMatrix(0, 1), "Water at 1 atm");
    u.click(f.BTN_Cancel);
  });
  EXPECT_EQ(Pipe1().BuildData(), before);

  OpenPipe([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabFluid);
    h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& s, User& su) {
      su.click(s.OPT_Database[SystemPropertiesForm::kSteam]);
      su.select(s.CMB_PressureUnits, "psia");
      su.type(s.TXT_Pressure, "20");
      su.select(s.CMB_TemperatureUnits, "deg. F");
      su.type(s.TXT_Temperature, "100");
      su.select(s.CMB_DensityUnits, "lbm/ft3");
      su.click(s.BTN_OK);
    });
    u.click(f.BTN_FluidProperties);
    EXPECT_EQ(f.GRD_Fluid.textMatrix(0, 1), "ASME '97 Water");
    EXPECT_EQ(f.GRD_Fluid.textMatrix(2, 1), "20");
    EXPECT_EQ(f.GRD_Fluid.textMatrix(2, 2), "psia");
    EXPECT_EQ(f.GRD_Fluid.textMatrix(3, 2), "lbm/ft3");
    u.selectTab(f.TAB_Specs, PipeForm::kTabModel);
    u.type(f.TXT_InnerDiameter, "6");
    u.select(f.CMB_InnerDiameterUnits, "inches");
    u.type(f.TXT_Length, "100");
    u.select(f.CMB_Length, "feet");
    u.click(f.BTN_OK);
  });
  SaveAndReopen("pipe fluid.qrl");
  const CPipe& p = Pipe1();
  EXPECT_EQ(p.FluidName, "ASME '97 Water");
  EXPECT_EQ(p.FluidType, 4);
  EXPECT_FLOAT_EQ(p.FluidTemperature, 100.0f);
  EXPECT_EQ(p.FluidTemperatureUnits, "deg. F");
  EXPECT_FLOAT_EQ(p.FluidPressure, 20.0f);
  // Water at 100 deg. F weighs about 62.0 lbm/ft3.
  EXPECT_EQ(p.FluidDensityUnits, "lbm/ft3");
  EXPECT_NEAR(p.FluidDensity, 62.0, 0.05);
  OpenPipe([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabFluid);
    EXPECT_EQ(f.GRD_Fluid.textMatrix(0, 1), "ASME '97 Water");
    EXPECT_EQ(f.GRD_Fluid.textMatrix(1, 1), "100");
    u.click(f.BTN_Cancel);
  });
}

TEST_F(PipePagesTest, FluidPageOfAPipeWithoutItsOwnFluidShowsTheSystemFluidAsUnspecified) {
  COMPDATA::SysProps.PropertyVariation = 1;
  if (COMPDATA::SysProps.NumFluids < 1) COMPDATA::SysProps.AddFluid(std::make_unique<CFluid>());
  COMPDATA::SysProps.Fluid(1)->FluidNameAlias = "Process Water";
  Pipe1().FluidName = "None";
  Pipe1().FluidPressureUnits = "None";
  OpenPipe([&](PipeForm& f, User& u) {
    EXPECT_EQ(f.GRD_Fluid.textMatrix(0, 1), "Process Water (Unspecified)");
    EXPECT_EQ(f.GRD_Fluid.textMatrix(2, 1), "N/A");
    EXPECT_EQ(f.GRD_Fluid.textMatrix(2, 2), "N/A");
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(Pipe1().FluidName, "None");
  EXPECT_EQ(Pipe1().FluidPressureUnits, "None");
  EXPECT_FLOAT_EQ(Pipe1().FluidPressure, 0.0f);
}

TEST_F(PipePagesTest, DesignAlertsAreAddedRefusedRemovedAndSurviveSaveAndReopen) {
  OpenPipe([&](PipeForm& f, User& u) {
    EXPECT_TRUE(f.TAB_Specs.tabVisible(PipeForm::kTabAlerts));
    u.selectTab(f.TAB_Specs, PipeForm::kTabAlerts);
    EXPECT_EQ(f.TAB_Specs.tabCaption(PipeForm::kTabAlerts), "  Desi&gn Alerts  ");
    const auto add = [&](const std::string& parameter, int kind, const std::string& value, const std::string& units) {
      u.select(f.CMB_AvailableDL, parameter);
      u.click(f.OPT_MinMaxDL[kind]);
      u.type(f.TXT_DLValue, value);
      if (!units.empty()) u.select(f.CMB_DLUnits, units);
      u.click(f.BTN_AddDL);
    };
    // Nothing is added without a value.
    u.select(f.CMB_AvailableDL, "Velocity");
    u.click(f.BTN_AddDL);
    EXPECT_EQ(f.LST_DefinedDL.listCount(), 0);
    add("Mass Flow Rate", 0, "1", "lbm/sec");
    add("Velocity", 1, "10", "feet/sec");
    add("Velocity", 0, "abc", "feet/sec");  // a value that is no number is kept as 0
    h.expectMessage("You have already added that design alert.", ui::MsgOK);
    add("Velocity", 1, "12", "feet/sec");
    EXPECT_EQ(f.LST_DefinedDL.listCount(), 3);
    add("Pressure Static Average", 0, "5", "psia");
    ASSERT_EQ(f.LST_DefinedDL.listCount(), 4);
    EXPECT_EQ(f.LST_DefinedDL.list(1), "Velocity Maximum = 10  (feet/sec)");
    EXPECT_EQ(f.LST_DefinedDL.list(2), "Velocity Minimum = 0  (feet/sec)");
    EXPECT_EQ(f.LST_DefinedDL.list(3), "Pressure Static Minimum = 5  (psia)");
    // The page clears its entry after an add and marks its tab.
    EXPECT_EQ(f.CMB_AvailableDL.listIndex(), -1);
    EXPECT_TRUE(f.OPT_MinMaxDL[0].value());
    EXPECT_EQ(f.TXT_DLValue.text(), "");
    EXPECT_FALSE(f.CMB_DLUnits.enabled());
    EXPECT_EQ(f.TAB_Specs.tabCaption(PipeForm::kTabAlerts), "Desi&gn Alerts  ");
    // Removing the first keeps the others in their order.
    u.select(f.LST_DefinedDL, 0);
    u.click(f.BTN_RemoveDL);
    ASSERT_EQ(f.LST_DefinedDL.listCount(), 3);
    EXPECT_EQ(f.LST_DefinedDL.list(0), "Velocity Maximum = 10  (feet/sec)");
    u.click(f.BTN_OK);
  });
  SaveAndReopen("pipe alerts.qrl");
  const CPipe& p = Pipe1();
  ASSERT_EQ(p.NumDesignLimits(), 3);
  EXPECT_EQ(p.DesignLimit(1)->Parameter, 7);
  EXPECT_EQ(p.DesignLimit(1)->MinMax, 2);
  EXPECT_FLOAT_EQ(p.DesignLimit(1)->Value, 10.0f);
  EXPECT_EQ(p.DesignLimit(1)->Units, "feet/sec");
  EXPECT_EQ(p.DesignLimit(2)->MinMax, 1);
  EXPECT_FLOAT_EQ(p.DesignLimit(2)->Value, 0.0f);
  EXPECT_EQ(p.DesignLimit(3)->Parameter, 10);
  EXPECT_EQ(p.DesignLimit(3)->Units, "psia");
  OpenPipe([&](PipeForm& f, User& u) {
    ASSERT_EQ(f.LST_DefinedDL.listCount(), 3);
    EXPECT_EQ(f.LST_DefinedDL.list(0), "Velocity Maximum = 10  (feet/sec)");
    EXPECT_EQ(f.TAB_Specs.tabCaption(PipeForm::kTabAlerts), "Desi&gn Alerts  ");
    u.click(f.BTN_Cancel);
  });
}

TEST_F(PipePagesTest, InsulationFrameIsCheckedOnOkAndSurvivesSaveAndReopen) {
  OpenPipe([&](PipeForm& f, User& u) {
    u.type(f.TXT_InnerDiameter, "6");
    u.select(f.CMB_InnerDiameterUnits, "inches");
    u.type(f.TXT_Length, "100");
    u.select(f.CMB_Length, "feet");
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
    EXPECT_EQ(f.CMB_InsulationType.text(), "(None)");
    EXPECT_FALSE(f.CMB_InsulationDataSource.enabled());
    EXPECT_FALSE(f.TXT_InsulationThickness.enabled());
    u.select(f.CMB_InsulationType, "Internal");
    ASSERT_GE(f.CMB_InsulationDataSource.listCount(), 1);
    // A pipe without a library type offers no material data sets.
    EXPECT_EQ(f.CMB_InsulationDataSource.findItem("Material Database"), -1);
    u.select(f.CMB_InsulationDataSource, "User Specified");
    EXPECT_FALSE(f.CMB_InsulationDataName.enabled());
    EXPECT_EQ(f.CMB_InsulationDataName.listCount(), 1);
    h.expectMessage("Thickness value must be greater than zero.", ui::MsgOK);
    u.type(f.TXT_InsulationThickness, "0");
    u.focus(f.CMB_InsulationType);
    EXPECT_EQ(f.TAB_Specs.tabCaption(PipeForm::kTabHeat), "Ins&ulation  ");
    // Internal insulation thicker than the radius leaves no flow passage.
    u.type(f.TXT_InsulationThickness, "3");
    u.select(f.CMB_InsulationThicknessUnits, "inches");
    h.expectMessage("The internal insulation thickness entered is greater than the inside pipe dimensions. Please change "
                    "the internal insulation thickness.",
                    ui::MsgOK);
    u.click(f.BTN_OK);
    ASSERT_TRUE(f.visible());
    // With scaling as well, one OK names both faults.
    u.selectTab(f.TAB_Specs, PipeForm::kTabModel);
    u.click(f.CHK_Scaling);
    h.expectMessage("The internal insulation thickness entered is greater than the inside pipe dimensions. Please change "
                    "the internal insulation thickness.",
                    ui::MsgOK);
    h.expectMessage("Cannot model internal insulation and pipe scaling at the same time.", ui::MsgOK);
    u.click(f.BTN_OK);
    h.verifyAllConsumed();
    ASSERT_TRUE(f.visible());
    u.click(f.CHK_Scaling);
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
    u.type(f.TXT_InsulationThickness, "1");
    u.selectTab(f.TAB_Specs, PipeForm::kTabModel);
    u.click(f.CHK_Scaling);
    h.expectMessage("Cannot model internal insulation and pipe scaling at the same time.", ui::MsgOK);
    u.click(f.BTN_OK);
    ASSERT_TRUE(f.visible());
    u.click(f.CHK_Scaling);
    u.click(f.BTN_OK);
  });
  SaveAndReopen("pipe insulation.qrl");
  const CHTResistance& layer = Pipe1().HTResistance(3);
  EXPECT_TRUE(layer.Applied);
  EXPECT_TRUE(layer.InternalResistanceFlag);
  EXPECT_EQ(layer.ConductivitySourceType, 0);
  EXPECT_FLOAT_EQ(layer.Thickness(), 1.0f);
  EXPECT_EQ(Pipe1().ThicknessUnits(), "inches");
  OpenPipe([&](PipeForm& f, User& u) {
    EXPECT_EQ(f.CMB_InsulationType.text(), "Internal");
    EXPECT_EQ(f.CMB_InsulationDataSource.text(), "User Specified");
    EXPECT_EQ(f.TXT_InsulationThickness.text(), "1");
    EXPECT_EQ(f.CMB_InsulationThicknessUnits.text(), "inches");
    // Choosing no insulation takes the layer away.
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
    u.select(f.CMB_InsulationType, "(None)");
    EXPECT_EQ(f.TXT_InsulationThickness.text(), "");
    u.click(f.BTN_OK);
  });
  EXPECT_FALSE(Pipe1().HTResistance(3).Applied);
}

TEST_F(PipePagesTest, ConvectiveLayersAreBuiltInTheGridAndSurviveSaveAndReopen) {
  // Water brings specific heat and conductivity: every model is offered (an energy balance
  // needs the steady analysis chosen first).
  ChooseWaterWithEnergyBalance(*this);
  ASSERT_EQ(COMPDATA::SysProps.PropertyVariation, 2);
  OpenPipe([&](PipeForm& f, User& u) {
    u.type(f.TXT_InnerDiameter, "6");
    u.select(f.CMB_InnerDiameterUnits, "inches");
    u.type(f.TXT_Length, "100");
    u.select(f.CMB_Length, "feet");
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
    EXPECT_EQ(f.TAB_Specs.tabCaption(PipeForm::kTabHeat), "  Heat Trans&fer  ");
    // The insulation frame is filled first and carried into the grid.
    u.select(f.CMB_InsulationType, "External");
    u.select(f.CMB_InsulationDataSource, "User Specified");
    u.type(f.TXT_InsulationThickness, "2");
    u.select(f.CMB_InsulationThicknessUnits, "inches");
    u.select(f.CMB_HeatTransferModel, "Convective Heat Transfer");
    EXPECT_FALSE(f.FRM_Insulation.visible());
    ASSERT_TRUE(f.GRD_HeatTransfer.visible());
    ui::FlexGrid& g = f.GRD_HeatTransfer;
    EXPECT_EQ(f.LBL_AmbientTemperature.caption(), "Ambient &Temperature:");
    EXPECT_EQ(g.textMatrix(PipeForm::kRowFluid, PipeForm::kColSource), "Correlation");
    EXPECT_EQ(g.textMatrix(PipeForm::kRowFluid, PipeForm::kColConvection), "Dittus-Boelter");
    // The list cells carry the drop-down arrow that grids draw, at their right.
    for (const int c : {PipeForm::kColSource, PipeForm::kColConvection}) {
      EXPECT_EQ(ui::ToText(g.cell(ui::CellProp::Picture, PipeForm::kRowFluid, c)), CommonControls::kComboPicture);
      EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::PictureAlignment, PipeForm::kRowFluid, c)), ui::AlignRightCenter);
    }
    EXPECT_EQ(g.textMatrix(3, 0), "Insulation #1 (external)");
    EXPECT_EQ(g.textMatrix(3, PipeForm::kColThickness), "2");
    EXPECT_EQ(f.CMB_NumInsulations.text(), "1 External");
    EXPECT_EQ(f.CMB_ThicknessUnits.text(), "inches");
    // The arrangements name, show and tick the insulation rows.
    u.select(f.CMB_NumInsulations, "1 Internal / 2 External");
    EXPECT_EQ(g.textMatrix(3, 0), "Insulation #1 (internal)");
    EXPECT_EQ(g.textMatrix(4, 0), "Insulation #2 (external)");
    EXPECT_EQ(g.textMatrix(5, 0), "Insulation #3 (external)");
    for (int r = 3; r <= 5; ++r) {
      EXPECT_FALSE(g.rowHidden(r));
      EXPECT_EQ(g.cellChecked(r, PipeForm::kColApply), ui::CheckChecked);
    }
    EXPECT_TRUE(f.LBL_InternalInsulation.visible());
    EXPECT_TRUE(u.toggleCell(g, 5, PipeForm::kColApply));
    EXPECT_EQ(f.CMB_NumInsulations.text(), "1 Internal / 1 External");
    u.select(f.CMB_NumInsulations, "1 External");
    EXPECT_FALSE(f.LBL_InternalInsulation.visible());
    EXPECT_TRUE(g.rowHidden(4));
    // Typed values: a thickness of 0 is refused, others are kept.
    h.expectMessage("Value must be greater than zero.", ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, 3, PipeForm::kColThickness, "0"));
    g.cancelEdit();
    h.expectMessage("Only real numbers allowed in this field.", ui::MsgOK);
    EXPECT_FALSE(u.editCell(g, 3, PipeForm::kColConductivity, "abc"));
    g.cancelEdit();
    EXPECT_TRUE(u.editCell(g, 3, PipeForm::kColConductivity, "0.03"));
    // One click on a list cell opens its list; one on a typed cell its text editor.
    u.clickCell(g, 3, PipeForm::kColSource);
    EXPECT_TRUE(g.editing());
    EXPECT_EQ(g.comboCount(), 2);
    g.cancelEdit();
    u.clickCell(g, 3, PipeForm::kColAreaRatio);
    EXPECT_TRUE(g.editing());
    EXPECT_EQ(g.comboCount(), 0);
    g.cancelEdit();
    // Without a material the wall offers no database; the insulation list is offered.
    using Items = std::vector<std::string>;
    EXPECT_EQ(CellChoices(u, g, PipeForm::kRowWall, PipeForm::kColSource), Items{"User Specified"});
    EXPECT_EQ(CellChoices(u, g, 3, PipeForm::kColSource), (Items{"Insulation Database", "User Specified"}));
    EXPECT_TRUE(u.pickCell(g, PipeForm::kRowWall, PipeForm::kColSource, "User Specified"));
    EXPECT_TRUE(u.editCell(g, PipeForm::kRowWall, PipeForm::kColConductivity, "26"));
    EXPECT_TRUE(u.editCell(g, PipeForm::kRowWall, PipeForm::kColThickness, "0.25"));
    EXPECT_TRUE(u.editCell(g, PipeForm::kRowExternal, PipeForm::kColConvection, "2"));
    // The correlation's coefficient is chosen, never typed.
    EXPECT_TRUE(u.pickCell(g, PipeForm::kRowFluid, PipeForm::kColSource, "User Specified"));
    EXPECT_EQ(g.textMatrix(PipeForm::kRowFluid, PipeForm::kColConvection), "");
    EXPECT_TRUE(u.pickCell(g, PipeForm::kRowFluid, PipeForm::kColSource, "Correlation"));
    EXPECT_EQ(g.textMatrix(PipeForm::kRowFluid, PipeForm::kColConvection), "Dittus-Boelter");
    u.type(f.TXT_TAmb, "50");
    u.select(f.CMB_TAmbUnits, "deg. F");
    u.click(f.BTN_OK);
  });
  SaveAndReopen("pipe layers.qrl");
  const CPipe& p = Pipe1();
  EXPECT_EQ(p.HeatTransferModel, 2);
  EXPECT_FLOAT_EQ(p.AmbientTemperature(), 50.0f);
  EXPECT_EQ(p.AmbientTemperatureUnits(), "deg. F");
  EXPECT_EQ(p.ThicknessUnits(), "inches");
  EXPECT_TRUE(p.HTResistance(1).Applied);
  EXPECT_EQ(p.HTResistance(1).ConductivitySourceType, 1);
  EXPECT_FLOAT_EQ(p.HTResistance(1).ConvectionCoeff, -1.0f);
  EXPECT_EQ(p.HTResistance(2).ConductivitySourceType, 0);
  EXPECT_FLOAT_EQ(p.HTResistance(2).Conductivity, 26.0f);
  EXPECT_FLOAT_EQ(p.HTResistance(2).Thickness(), 0.25f);
  EXPECT_TRUE(p.HTResistance(3).Applied);
  EXPECT_FALSE(p.HTResistance(3).InternalResistanceFlag);
  EXPECT_FLOAT_EQ(p.HTResistance(3).Conductivity, 0.03f);
  EXPECT_FLOAT_EQ(p.HTResistance(3).Thickness(), 2.0f);
  EXPECT_FALSE(p.HTResistance(4).Applied);
  EXPECT_FLOAT_EQ(p.HTResistance(6).ConvectionCoeff, 2.0f);

  OpenPipe([&](PipeForm& f, User& u) {
    ui::FlexGrid& g = f.GRD_HeatTransfer;
    EXPECT_EQ(f.CMB_HeatTransferModel.text(), "Convective Heat Transfer");
    EXPECT_EQ(f.TXT_TAmb.text(), "50");
    EXPECT_EQ(f.CMB_NumInsulations.text(), "1 External");
    EXPECT_EQ(g.textMatrix(PipeForm::kRowWall, PipeForm::kColConductivity), "26");
    EXPECT_EQ(g.textMatrix(3, PipeForm::kColThickness), "2");
    // Leaving the convective model carries the first insulation row into the frame.
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
    u.select(f.CMB_HeatTransferModel, "Isothermal");
    EXPECT_TRUE(f.FRM_Insulation.visible());
    EXPECT_EQ(f.CMB_InsulationType.text(), "External");
    EXPECT_EQ(f.TXT_InsulationThickness.text(), "2");
    EXPECT_EQ(f.CMB_InsulationThicknessUnits.text(), "inches");
    EXPECT_EQ(f.LBL_AmbientTemperature.caption(), "Fluid &Temperature:");
    u.click(f.BTN_Cancel);
  });
}

// A tick taken off an insulation row that stays in the arrangement leaves that layer unapplied:
// the arrangement keeps its count (the lowest ticked row), and only a new count re-ticks the rows.
TEST_F(PipePagesTest, AnUntickedInsulationLayerInsideTheArrangementStaysUnapplied) {
  ChooseWaterWithEnergyBalance(*this);
  OpenPipe([&](PipeForm& f, User& u) {
    u.type(f.TXT_InnerDiameter, "6");
    u.select(f.CMB_InnerDiameterUnits, "inches");
    u.type(f.TXT_Length, "100");
    u.select(f.CMB_Length, "feet");
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
    u.select(f.CMB_HeatTransferModel, "Convective Heat Transfer");
    ui::FlexGrid& g = f.GRD_HeatTransfer;
    u.select(f.CMB_NumInsulations, "2 External");
    for (int r : {3, 4}) {
      EXPECT_TRUE(u.editCell(g, r, PipeForm::kColConductivity, "0.03"));
      EXPECT_TRUE(u.editCell(g, r, PipeForm::kColThickness, "1"));
    }
    EXPECT_TRUE(u.toggleCell(g, 3, PipeForm::kColApply));
    EXPECT_EQ(f.CMB_NumInsulations.text(), "2 External");
    EXPECT_EQ(g.cellChecked(3, PipeForm::kColApply), ui::CheckUnchecked);
    EXPECT_EQ(g.cellChecked(4, PipeForm::kColApply), ui::CheckChecked);
    // Unticking the last row in use lowers the count.
    EXPECT_TRUE(u.toggleCell(g, 4, PipeForm::kColApply));
    EXPECT_EQ(f.CMB_NumInsulations.text(), "None");
    u.select(f.CMB_NumInsulations, "2 External");
    EXPECT_TRUE(u.toggleCell(g, 3, PipeForm::kColApply));
    u.type(f.TXT_TAmb, "50");
    u.select(f.CMB_TAmbUnits, "deg. F");
    u.click(f.BTN_OK);
  });
  EXPECT_FALSE(Pipe1().HTResistance(3).Applied);
  EXPECT_TRUE(Pipe1().HTResistance(4).Applied);
}

TEST_F(PipePagesTest, ModelListFollowsTheThermalDataOfTheFluid) {
  COMPDATA::SysProps.PropertyVariation = 2;
  struct Case {
    std::int16_t level;
    std::vector<std::string> models;
  };
  const Case cases[] = {
      {0, {"Adiabatic (Perfectly Insulated)", "Isothermal"}},
      {1, {"Adiabatic (Perfectly Insulated)", "Isothermal", "Constant Heat Flux", "Constant Heat Rate"}},
      {2, {"Adiabatic (Perfectly Insulated)", "Isothermal", "Convective Heat Transfer", "Constant Heat Flux",
           "Constant Heat Rate"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    COMPDATA::SysProps.FluidDataKind = c.level;
    OpenPipe([&](PipeForm& f, User& u) {
      std::vector<std::string> shown;
      for (int i = 0; i < f.CMB_HeatTransferModel.listCount(); ++i) shown.push_back(f.CMB_HeatTransferModel.list(i));
      EXPECT_EQ(shown, c.models);
      u.click(f.BTN_Cancel);
    });
  }
  // A constant heat flux keeps its value in the flux field, not as a temperature.
  COMPDATA::SysProps.FluidDataKind = 1;
  OpenPipe([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
    u.select(f.CMB_HeatTransferModel, "Constant Heat Flux");
    EXPECT_EQ(f.LBL_AmbientTemperature.caption(), "Hea&t Flux:");
    u.type(f.TXT_TAmb, "-40");  // a flux may be negative: no temperature check
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(Pipe1().HeatTransferModel, 3);
  EXPECT_FLOAT_EQ(Pipe1().U(), -40.0f);
  EXPECT_EQ(Pipe1().AmbientTemperatureUnits(), "None");
  // An isothermal temperature below absolute zero is refused with the field focused.
  OpenPipe([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
    u.select(f.CMB_HeatTransferModel, "Isothermal");
    u.select(f.CMB_TAmbUnits, "deg. F");
    u.type(f.TXT_TAmb, "-500");
    h.expectMessage("Negative absolute temperatures are not physically possible. Please enter a new temperature.",
                    ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.activeControl(), &f.TXT_TAmb);
    u.click(f.BTN_Cancel);
  });
  EXPECT_EQ(Pipe1().HeatTransferModel, 3);
}

TEST_F(PipePagesTest, OptimizationPageSizesThePipeFromItsRangeSetAndSurvivesSaveAndReopen) {
  Optimization::PipeSizeRangeSet set;
  set.Name = "Steel Candidates";
  set.MaterialName = "Steel";
  for (const char* size : {"2 inch", "3 inch", "4 inch"}) set.Sizes.push_back({size, "40", 0.0f, 0.0f, 0.0f});
  Optimization::AddPipeSizeSet(set);
  OpenPipe([&](PipeForm& f, User& u) {
    u.select(f.CMB_Material, "Steel");
    u.select(f.CMB_Size, "6 inch");
    u.select(f.CMB_Type, "80");
    u.type(f.TXT_Length, "100");
    u.select(f.CMB_Length, "feet");
    u.selectTab(f.TAB_Specs, PipeForm::kTabOptimization);
    EXPECT_TRUE(f.OPT_Optimize[0].value());
    EXPECT_TRUE(f.OPT_IncludeCost[0].value());
    EXPECT_FALSE(f.OPT_IncludeCost[2].enabled());
    EXPECT_FALSE(f.OPT_Linking[0].enabled());
    EXPECT_FALSE(f.LST_SizeRanges.enabled());
    // Optimizing with no link prices the pipe in the objective and takes the only range set,
    // whose material, sizes and types the Pipe Model lists then hold.
    u.click(f.OPT_Optimize[1]);
    EXPECT_TRUE(f.OPT_Linking[0].value());
    EXPECT_TRUE(f.OPT_IncludeCost[2].value());
    EXPECT_FALSE(f.OPT_IncludeCost[0].enabled());
    EXPECT_TRUE(f.LST_SizeRanges.enabled());
    EXPECT_EQ(f.LST_SizeRanges.text(), "Steel Candidates");
    EXPECT_EQ(f.FRM_Size.caption(), "Size  (From Optimization Size Range)");
    EXPECT_EQ(f.CMB_Material.listCount(), 1);
    std::vector<std::string> sizes;
    for (int i = 0; i < f.CMB_Size.listCount(); ++i) sizes.push_back(f.CMB_Size.list(i));
    EXPECT_EQ(sizes, (std::vector<std::string>{"2 inch", "3 inch", "4 inch"}));
    // The pipe's 6 inch size is not in the set: the middle entry of the set is taken.
    EXPECT_EQ(f.CMB_Size.text(), "3 inch");
    EXPECT_EQ(f.CMB_Type.text(), "40");
    EXPECT_EQ(f.TAB_Specs.tabCaption(PipeForm::kTabOptimization).find("  Optimi"), std::string::npos);
    u.click(f.CHK_ZeroInitialCost);
    h.expectMessage(ui::test::StartsWith("This feature should only be used if the pipe being modeled currently exists"),
                    ui::MsgOK);
    u.click(f.BTN_ZeroCostInfo);
    // The pipe optimization window opens over the pipe window; its range sets fill the list again.
    ASSERT_TRUE(PipeForm::OpenPipeOptimizationWindow);
    h.onModalNamed("PipeOptimizationForm", [](ui::Form& w, ui::test::User& user) { user.close(w); });
    u.click(f.BTN_Constraints);
    EXPECT_EQ(f.LST_SizeRanges.text(), "Steel Candidates");
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(Pipe1().OptimizeFlag, 5);
  EXPECT_EQ(Pipe1().PipeSizeRangeName(), "Steel Candidates");
  EXPECT_EQ(Pipe1().LinkData(), 0);
  EXPECT_TRUE(Pipe1().ZeroCostIfOptIsInitial);
  EXPECT_EQ(Pipe1().Size, "3 inch");
  SaveAndReopen("pipe optimization.qrl");
  EXPECT_EQ(Pipe1().OptimizeFlag, 5);
  EXPECT_EQ(Pipe1().PipeSizeRangeName(), "Steel Candidates");
  EXPECT_TRUE(Pipe1().ZeroCostIfOptIsInitial);
  OpenPipe([&](PipeForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Optimize[1].value());
    EXPECT_TRUE(f.OPT_IncludeCost[2].value());
    EXPECT_EQ(f.LST_SizeRanges.text(), "Steel Candidates");
    EXPECT_EQ(f.CHK_ZeroInitialCost.value(), 1);
    // The reopened pipe's Pipe Model lists are those of its range set again.
    EXPECT_EQ(f.FRM_Size.caption(), "Size  (From Optimization Size Range)");
    EXPECT_EQ(f.CMB_Material.listCount(), 1);
    EXPECT_EQ(f.CMB_Size.listCount(), 3);
    EXPECT_EQ(f.CMB_Size.text(), "3 inch");
    EXPECT_EQ(f.CMB_Type.text(), "40");
    // Turning optimization off keeps the cost in the report only and frees the lists again.
    u.selectTab(f.TAB_Specs, PipeForm::kTabOptimization);
    u.click(f.OPT_Optimize[0]);
    EXPECT_TRUE(f.OPT_IncludeCost[1].value());
    EXPECT_FALSE(f.CHK_ZeroInitialCost.enabled());
    EXPECT_GT(f.CMB_Material.listCount(), 1);
    EXPECT_EQ(f.CMB_Material.text(), "Steel");
    EXPECT_EQ(f.CMB_Size.text(), "3 inch");
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(Pipe1().OptimizeFlag, 2);
  EXPECT_EQ(Pipe1().PipeSizeRangeName(), "None");
  EXPECT_FALSE(Pipe1().ZeroCostIfOptIsInitial);
}

// Moving on with F5 from a pipe sized by its range set shows the next pipe with the whole library:
// its size, outside the set, is found without a message.
// A pipe chosen in the link list stays chosen when the user tries another linking option and
// comes back: OK keeps the link the user gave, not the list's first pipe.
TEST_F(PipePagesTest, LinkedPipeSurvivesATripThroughTheOtherLinkingOptions) {
  AddSecondPipe();
  Drop(2, 12480, 960);
  h.user().mouseDown(ws->IMG_Toolbox_PipeTool[0], ui::LeftButton, 0, 0);
  h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, 8640, 960);
  h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, 10000, 960);
  h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, 12480, 960);
  h.advance(std::chrono::seconds(1));
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  // Pipes 2 and 3 become link basis pipes.
  for (const int x : {6720, 10560}) {
    h.onModal<PipeForm>([](PipeForm& f, User& u) {
      u.selectTab(f.TAB_Specs, PipeForm::kTabOptimization);
      u.click(f.OPT_Optimize[1]);
      u.click(f.OPT_Linking[1]);
      u.click(f.BTN_OK);
    });
    h.router().dblClick(ws->PIC_Workspace, x, 960);
    h.advance(std::chrono::seconds(1));
    h.verifyAllConsumed();
  }
  std::string third;
  OpenPipe([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabOptimization);
    u.click(f.OPT_Optimize[1]);
    u.click(f.OPT_Linking[2]);
    ASSERT_EQ(f.CMB_LinkToPipe.listCount(), 2);
    EXPECT_EQ(f.CMB_LinkToPipe.listIndex(), 0) << "the first basis pipe offered at once";
    third = f.CMB_LinkToPipe.list(1);
    u.select(f.CMB_LinkToPipe, third);
    u.click(f.OPT_Linking[0]);
    u.click(f.OPT_Linking[2]);
    EXPECT_EQ(f.CMB_LinkToPipe.text(), third);
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(Pipe1().LinkData(), 3);
  OpenPipe([&](PipeForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Linking[2].value());
    EXPECT_EQ(f.CMB_LinkToPipe.text(), third);
    u.click(f.BTN_Cancel);
  });
}

TEST_F(PipePagesTest, F5FromARangeSizedPipeShowsTheNextPipeFromTheWholeLibrary) {
  Optimization::PipeSizeRangeSet set;
  set.Name = "Steel Candidates";
  set.MaterialName = "Steel";
  for (const char* size : {"2 inch", "3 inch", "4 inch"}) set.Sizes.push_back({size, "40", 0.0f, 0.0f, 0.0f});
  Optimization::AddPipeSizeSet(set);
  AddSecondPipe();
  h.onModal<PipeForm>([&](PipeForm& f, User& u) {
    u.select(f.CMB_Material, "Steel");
    u.select(f.CMB_Size, "6 inch");
    u.select(f.CMB_Type, "80");
    u.type(f.TXT_Length, "50");
    u.select(f.CMB_Length, "feet");
    u.click(f.BTN_OK);
  });
  h.router().dblClick(ws->PIC_Workspace, 6720, 960);
  h.advance(std::chrono::seconds(1));
  h.verifyAllConsumed();
  OpenPipe([&](PipeForm& f, User& u) {
    u.select(f.CMB_Material, "Steel");
    u.select(f.CMB_Size, "6 inch");
    u.select(f.CMB_Type, "40");
    u.type(f.TXT_Length, "100");
    u.select(f.CMB_Length, "feet");
    u.selectTab(f.TAB_Specs, PipeForm::kTabOptimization);
    u.click(f.OPT_Optimize[1]);
    ASSERT_EQ(f.CMB_Size.text(), "3 inch");
    u.pressKey(f, 116);  // F5
    EXPECT_EQ(f.TXT_PipeNumber.text(), "2");
    EXPECT_EQ(f.CMB_Material.text(), "Steel");
    EXPECT_GT(f.CMB_Material.listCount(), 1);
    EXPECT_EQ(f.CMB_Size.text(), "6 inch");
    EXPECT_EQ(f.CMB_Type.text(), "80");
    EXPECT_EQ(f.FRM_Size.caption(), "Size");
    EXPECT_TRUE(f.OPT_Optimize[0].value());
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(Pipe1().PipeSizeRangeName(), "Steel Candidates");
  const CPipe& second = *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(2))];
  EXPECT_EQ(second.Size, "6 inch");
  EXPECT_EQ(second.MaterialType, "80");
  EXPECT_EQ(second.OptimizeFlag, 0);
}

// A range set that holds the pipe's own material, size and type refills the Pipe Model lists
// without losing the friction the user typed in place of the material's data set.
TEST_F(PipePagesTest, RangeSetOfThePipesOwnSizeKeepsTheTypedFriction) {
  Optimization::PipeSizeRangeSet set;
  set.Name = "Steel Six";
  set.MaterialName = "Steel";
  for (const char* size : {"4 inch", "6 inch"}) set.Sizes.push_back({size, "40", 0.0f, 0.0f, 0.0f});
  Optimization::AddPipeSizeSet(set);
  OpenPipe([&](PipeForm& f, User& u) {
    u.select(f.CMB_Material, "Steel");
    u.select(f.CMB_Size, "6 inch");
    u.select(f.CMB_Type, "40");
    u.click(f.OPT_FrictionDatabase[0]);
    u.select(f.CMB_FrictionType, "Hazen-Williams Factor");
    u.type(f.TXT_Friction, "130");
    u.type(f.TXT_Length, "100");
    u.select(f.CMB_Length, "feet");
    u.selectTab(f.TAB_Specs, PipeForm::kTabOptimization);
    u.click(f.OPT_Optimize[1]);
    EXPECT_EQ(f.LST_SizeRanges.text(), "Steel Six");
    EXPECT_EQ(f.CMB_Size.text(), "6 inch");
    EXPECT_TRUE(f.OPT_FrictionDatabase[0].value());
    EXPECT_EQ(f.CMB_FrictionType.text(), "Hazen-Williams Factor");
    EXPECT_EQ(f.TXT_Friction.text(), "130");
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(Pipe1().PipeSizeRangeName(), "Steel Six");
  EXPECT_FLOAT_EQ(Pipe1().Roughness(), 130.0f);
}

// A type whose default friction data set its database no longer holds leaves the friction
// "Unspecified" when it is chosen: no other data set's friction is given unasked.
TEST_F(PipePagesTest, ChosenTypeWithoutItsDefaultDataSetLeavesTheFrictionUnspecified) {
  // The database as a damaged file would give it: Steel 6 inch, 40 names a default it lacks.
  CPipeType* type = nullptr;
  for (const auto& material : COMPDATA::PipeMaterials)
    if (material && material->Name() == "Steel")
      if (CPipeSize* size = material->PipeSize(material->GetSizeIndex("6 inch")))
        type = size->PipeType(size->GetTypeIndex("40"));
  ASSERT_NE(type, nullptr);
  ASSERT_GT(type->NumFrictionDataSets(), 0);
  const std::string shipped = type->FrictionDataSetDefault();
  type->SetFrictionDataSetDefault("No Such Data Set");
  OpenPipe([&](PipeForm& f, User& u) {
    u.select(f.CMB_Material, "Steel");
    u.select(f.CMB_Size, "6 inch");
    u.select(f.CMB_Type, "40");
    EXPECT_TRUE(f.OPT_FrictionDatabase[0].value());
    EXPECT_FALSE(f.OPT_FrictionDatabase[1].value());
    EXPECT_TRUE(f.OPT_FrictionDatabase[1].enabled());
    u.select(f.CMB_FrictionType, "Hazen-Williams Factor");
    u.type(f.TXT_Friction, "120");
    u.click(f.BTN_OK);
  });
  type->SetFrictionDataSetDefault(shipped);
  EXPECT_EQ(Pipe1().RoughnessDB(), "None");
  EXPECT_FLOAT_EQ(Pipe1().Roughness(), 120.0f);
}

// A friction data set chosen from the list keeps the focus on the list, and its value, shown
// read-only on the button face, cannot be selected by a click; "Unspecified" makes it a white box
// to type in again.
TEST_F(PipePagesTest, ChosenFrictionDataSetKeepsTheFocusAndItsValueCannotBeSelected) {
  const std::int16_t option = COMPDATA::InputPrefs.Highlight;
  OpenPipe([&](PipeForm& f, User& u) {
    if (f.TXT_Length.backColor() == PipeForm::kHighlightColor) u.pressKey(f, 113);  // F2: highlighting off
    u.select(f.CMB_Material, "Steel");
    u.select(f.CMB_Size, "6 inch");
    u.select(f.CMB_Type, "40");
    ASSERT_TRUE(f.OPT_FrictionDatabase[1].value());
    ASSERT_GT(f.CMB_FrictionDatabase.listCount(), 0);
    u.focus(f.TXT_Length);
    u.select(f.CMB_FrictionDatabase, 0);
    EXPECT_EQ(f.activeControl(), &f.CMB_FrictionDatabase);
    ASSERT_FALSE(f.TXT_Friction.text().empty());
    EXPECT_TRUE(f.TXT_Friction.readOnly);
    EXPECT_EQ(f.TXT_Friction.backColor(), ui::kButtonFace);
    u.focus(f.TXT_Friction);
    u.pressKey('A', ui::CtrlMask);
    ASSERT_GT(f.TXT_Friction.selLength, 0);
    u.mouseUp(f.TXT_Friction, ui::LeftButton, 0, 0);
    EXPECT_EQ(f.TXT_Friction.selLength, 0);
    // A typed value stays selectable.
    u.click(f.OPT_FrictionDatabase[0]);
    EXPECT_FALSE(f.TXT_Friction.readOnly);
    EXPECT_EQ(f.TXT_Friction.backColor(), ui::kWindowBackground);
    u.select(f.CMB_FrictionType, "Hazen-Williams Factor");
    u.type(f.TXT_Friction, "130");
    u.pressKey('A', ui::CtrlMask);
    u.mouseUp(f.TXT_Friction, ui::LeftButton, 0, 0);
    EXPECT_EQ(f.TXT_Friction.selLength, 3);
    u.click(f.BTN_Cancel);
  });
  COMPDATA::InputPrefs.Highlight = option;
}

// A 6 inch steel pipe of 2000 ft in 50 deg. F air with the convective heat transfer model: one
// external insulation layer, a fluid-side film of 150 Btu/hr-ft2-R typed by the user.
void EnterInsulatedSteelPipe(PipeForm& f, User& u) {
  u.select(f.CMB_Material, "Steel");
  u.select(f.CMB_Size, "6 inch");
  u.select(f.CMB_Type, "40");
  u.type(f.TXT_Length, "2000");
  u.select(f.CMB_Length, "feet");
  u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
  u.select(f.CMB_HeatTransferModel, "Convective Heat Transfer");
  u.type(f.TXT_TAmb, "50");
  u.select(f.CMB_TAmbUnits, "deg. F");
  u.select(f.CMB_ConvectionCoefficientUnits, "Btu/hr-ft2-R");
  u.select(f.CMB_ConductivityUnits, "Btu/hr-ft-R");
  u.select(f.CMB_ThicknessUnits, "inches");
  u.select(f.CMB_NumInsulations, "1 External");
  EXPECT_TRUE(u.pickCell(f.GRD_HeatTransfer, PipeForm::kRowFluid, PipeForm::kColSource, "User Specified"));
  EXPECT_TRUE(u.editCell(f.GRD_HeatTransfer, PipeForm::kRowFluid, PipeForm::kColConvection, "150"));
}

// Another size of the pipe brings its own wall thickness into the convective layers, and keeps
// the layers typed so far.
TEST_F(PipePagesTest, AnotherSizeBringsItsWallThicknessIntoTheLayers) {
  ChooseWaterWithEnergyBalance(*this);
  OpenPipe([&](PipeForm& f, User& u) {
    EnterInsulatedSteelPipe(f, u);
    ui::FlexGrid& g = f.GRD_HeatTransfer;
    EXPECT_TRUE(u.editCell(g, 3, PipeForm::kColConductivity, "0.03"));
    const std::string sixInch = g.textMatrix(PipeForm::kRowWall, PipeForm::kColThickness);
    ASSERT_FALSE(sixInch.empty());
    u.selectTab(f.TAB_Specs, PipeForm::kTabModel);
    u.select(f.CMB_Size, "2 inch");
    EXPECT_EQ(f.CMB_Type.text(), "40");
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
    const std::string twoInch = g.textMatrix(PipeForm::kRowWall, PipeForm::kColThickness);
    EXPECT_FALSE(twoInch.empty());
    EXPECT_NE(twoInch, sixInch);
    EXPECT_EQ(g.textMatrix(3, PipeForm::kColConductivity), "0.03");
    EXPECT_EQ(g.textMatrix(PipeForm::kRowFluid, PipeForm::kColConvection), "150");
    u.click(f.BTN_Cancel);
  });
}

// Analysis > Run of the steady-state analysis, ending converged.
void RunSteady(PipeWindowTest& t) {
  t.main->SetAnalysisType(1);
  for (int i = 0; i < 7; ++i) t.main->SetCheckList_Status(i, true);
  t.h.onModal<IterateForm>([](IterateForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Converged");
    u.click(f.BTN_ViewOutput);
  });
  t.main->Dispatch(1305);
  t.h.verifyAllConsumed();
}

// Water at 150 deg. F flows from a tank at 60 psia into one at 14.7 psia.
void FillTanksAt150F() {
  for (const auto& [number, psia] : {std::pair<std::int16_t, float>{1, 60.0f}, {2, 14.7f}}) {
    CJctReservoir& tank = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(number))]->TypedSlot<CJctReservoir>(2);
    tank.ReservoirType = 0;
    tank.LiquidSurfaceType = 0;
    tank.LiquidElevation = 0.0f;
    tank.LiquidElevationUnits = "feet";
    tank.SurfacePressure = psia;
    tank.SurfacePressureUnits = "psia";
    tank.DepthUnits = "feet";
    tank.Temperature = 150.0f;
    tank.TemperatureUnits = "deg. F";
  }
}

// The convective layers typed into the window reach the run: the outlet temperature follows the
// exponential approach to the ambient with U from the films, the wall and the insulation in
// series on cylinders.
TEST_F(PipePagesTest, InsulatedPipeRunLosesTheHeatItsLayersLetThrough) {
  ChooseWaterWithEnergyBalance(*this);
  ASSERT_EQ(COMPDATA::SysProps.PropertyVariation, 2);
  FillTanksAt150F();
  const double hi = 150.0, kWall = 26.0, kIns = 0.03, tIns = 2.0, ho = 4.0, length = 2000.0;
  double tWall = 0.0;
  OpenPipe([&](PipeForm& f, User& u) {
    EnterInsulatedSteelPipe(f, u);
    ui::FlexGrid& g = f.GRD_HeatTransfer;
    EXPECT_TRUE(u.pickCell(g, PipeForm::kRowWall, PipeForm::kColSource, "User Specified"));
    EXPECT_TRUE(u.editCell(g, PipeForm::kRowWall, PipeForm::kColConductivity, "26"));
    // The library type gives the wall thickness.
    tWall = CommonNumbers::ParseSingleValue(g.textMatrix(PipeForm::kRowWall, PipeForm::kColThickness));
    if (g.textMatrix(3, PipeForm::kColSource) != "User Specified") {
      EXPECT_TRUE(u.pickCell(g, 3, PipeForm::kColSource, "User Specified"));
    }
    EXPECT_TRUE(u.editCell(g, 3, PipeForm::kColConductivity, "0.03"));
    EXPECT_TRUE(u.editCell(g, 3, PipeForm::kColThickness, "2"));
    EXPECT_TRUE(u.editCell(g, PipeForm::kRowExternal, PipeForm::kColConvection, "4"));
    u.click(f.BTN_OK);
  });
  ASSERT_GT(tWall, 0.0);
  // What runs comes from the model file.
  SaveAndReopen("insulated pipe.qrl");
  RunSteady(*this);
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();

  const CPipe& p = Pipe1();
  const double m = p.OutputFlowPipe;
  ASSERT_GT(m, 0.0);
  const double id = p.IDFeet(3);
  const double r1 = id / 2.0, r2 = r1 + tWall / 12.0, r3 = r2 + tIns / 12.0;
  const double resistance = 1.0 / hi + r1 * std::log(r2 / r1) / kWall + r1 * std::log(r3 / r2) / kIns + r1 / (r3 * ho);
  const double inlet = p.OutputPipeTemperature(1) - 459.67;
  // Liquid water near 150 deg. F: cp = 1.00 Btu/lbm-R.
  const double exponent = std::numbers::pi * id * length / (resistance * 3600.0 * m * 1.0);
  const double drop = (inlet - 50.0) * (1.0 - std::exp(-exponent));
  EXPECT_NEAR(inlet, 150.0, 0.01);
  ASSERT_GT(drop, 0.05);
  EXPECT_NEAR(inlet - (p.OutputPipeTemperature(2) - 459.67), drop, 0.01 * drop);
}

// Conductivities from the databases reach the run: the steel wall's polynomial from the pipe
// material library and the mineral wool's from the insulation list, each at its layer's mean
// temperature, give the U of the exponential approach to the ambient.
TEST_F(PipePagesTest, DatabaseConductivitiesOfWallAndInsulationReachTheRun) {
  ChooseWaterWithEnergyBalance(*this);
  FillTanksAt150F();
  const double hi = 150.0, tIns = 2.0, ho = 4.0, length = 2000.0;
  double tWall = 0.0;
  OpenPipe([&](PipeForm& f, User& u) {
    EnterInsulatedSteelPipe(f, u);
    ui::FlexGrid& g = f.GRD_HeatTransfer;
    using Items = std::vector<std::string>;
    EXPECT_EQ(CellChoices(u, g, PipeForm::kRowWall, PipeForm::kColSource), (Items{"Material Database", "User Specified"}));
    const Items insulation = CellChoices(u, g, 3, PipeForm::kColSource);
    ASSERT_FALSE(insulation.empty());
    EXPECT_EQ(insulation.front(), "Insulation Database");
    EXPECT_TRUE(u.pickCell(g, PipeForm::kRowWall, PipeForm::kColSource, "Material Database"));
    EXPECT_EQ(g.textMatrix(PipeForm::kRowWall, PipeForm::kColConductivity), "From Database");
    tWall = CommonNumbers::ParseSingleValue(g.textMatrix(PipeForm::kRowWall, PipeForm::kColThickness));
    EXPECT_TRUE(u.pickCell(g, 3, PipeForm::kColSource, "Insulation Database"));
    EXPECT_TRUE(u.pickCell(g, 3, PipeForm::kColConductivity, "Mineral Wool"));
    EXPECT_TRUE(u.editCell(g, 3, PipeForm::kColThickness, "2"));
    EXPECT_TRUE(u.editCell(g, PipeForm::kRowExternal, PipeForm::kColConvection, "4"));
    u.click(f.BTN_OK);
  });
  ASSERT_GT(tWall, 0.0);
  EXPECT_EQ(Pipe1().HTResistance(2).ConductivitySourceType, 1);
  EXPECT_EQ(Pipe1().HTResistance(3).ConductivitySourceType, 2);
  SaveAndReopen("database insulated pipe.qrl");
  RunSteady(*this);
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();

  const CPipe& p = Pipe1();
  const double m = p.OutputFlowPipe;
  ASSERT_GT(m, 0.0);
  const double inlet = p.OutputPipeTemperature(1) - 459.67, outlet = p.OutputPipeTemperature(2) - 459.67;
  // The database polynomials in deg. F and Btu/hr-ft-R (steel; mineral wool).
  const auto kSteel = [](double t) { return 36.04602 - 0.01259355 * t - 0.000001096253 * t * t; };
  const auto kWool = [](double t) { return 0.01630952 + 0.0000405754 * t + 0.00000003670635 * t * t; };
  const double id = p.IDFeet(3);
  const double r1 = id / 2.0, r2 = r1 + tWall / 12.0, r3 = r2 + tIns / 12.0;
  const double fluid = 0.5 * (inlet + outlet), ambient = 50.0;
  // The layer temperatures and the resistances settle together.
  double wallOut = fluid, woolOut = ambient, resistance = 0.0;
  for (int pass = 0; pass < 50; ++pass) {
    const double rf = 1.0 / hi, rw = r1 * std::log(r2 / r1) / kSteel(0.5 * (fluid + wallOut));
    const double ri = r1 * std::log(r3 / r2) / kWool(0.5 * (wallOut + woolOut)), ra = r1 / (r3 * ho);
    resistance = rf + rw + ri + ra;
    const double flux = (fluid - ambient) / resistance;
    wallOut = fluid - flux * (rf + rw);
    woolOut = wallOut - flux * ri;
  }
  EXPECT_GT(kWool(0.5 * (wallOut + woolOut)), 0.018);
  // Liquid water near 150 deg. F: cp = 1.00 Btu/lbm-R.
  const double exponent = std::numbers::pi * id * length / (resistance * 3600.0 * m * 1.0);
  const double drop = (inlet - ambient) * (1.0 - std::exp(-exponent));
  EXPECT_NEAR(inlet, 150.0, 0.01);
  ASSERT_GT(drop, 0.05);
  EXPECT_NEAR(inlet - outlet, drop, 0.02 * drop);
}

// The intermediate elevations' "Show Graph..." draws the profile along the pipe: the cumulative
// distances of the points and their elevations, ending at the pipe's length; "Clear All Data" of
// the table menu empties the points and gives the whole length to the last one.
TEST_F(PipePagesTest, ElevationTableGraphAndMenuWorkOnThePoints) {
  OpenPipe([&](PipeForm& f, User& u) {
    u.type(f.TXT_Length, "100");
    u.select(f.CMB_Length, "feet");
    u.selectTab(f.TAB_Specs, PipeForm::kTabOptional);
    u.click(f.CHK_UsePipeElev);
    u.select(f.CMB_ElevationUnits, "feet");
    u.select(f.CMB_NumIntermediateElevations, "2");
    EXPECT_TRUE(u.editCell(f.GRD_PipeElev, 1, 1, "30"));
    EXPECT_TRUE(u.editCell(f.GRD_PipeElev, 1, 2, "5"));
    EXPECT_TRUE(u.editCell(f.GRD_PipeElev, 2, 1, "50"));
    EXPECT_TRUE(u.editCell(f.GRD_PipeElev, 2, 2, "8"));
    // One click on a point opens its editor; the pipe's end (the last row) is computed only.
    u.clickCell(f.GRD_PipeElev, 1, 1);
    EXPECT_TRUE(f.GRD_PipeElev.editing());
    f.GRD_PipeElev.cancelEdit();
    u.clickCell(f.GRD_PipeElev, 3, 1);
    EXPECT_FALSE(f.GRD_PipeElev.editing());
    // Headings stand centred and the numbers to the right, both on the bottom line of their cells.
    EXPECT_EQ(ui::ToInt(f.GRD_PipeElev.cell(ui::CellProp::Alignment, 0, 1)), ui::AlignCenterBottom);
    EXPECT_EQ(ui::ToInt(f.GRD_PipeElev.cell(ui::CellProp::Alignment, 1, 1)), ui::AlignRightBottom);
    h.onModal<QuickGraphForm>([&](QuickGraphForm& q, User& qu) {
      const ui::GraphModel& m = q.GRA_Curve.model;
      EXPECT_EQ(m.title, "Pipe P1 Elevation Along Length");
      EXPECT_EQ(m.bottomTitle, "Length Along Pipe (feet)");
      EXPECT_EQ(m.leftTitle, "Elevation (feet)");
      ASSERT_FALSE(m.series.empty());
      std::vector<double> x, y;
      for (const ui::GraphPoint& p : m.series[0].points)
        if (!p.notDrawn) {
          x.push_back(p.x);
          y.push_back(p.y);
        }
      ASSERT_EQ(x.size(), 4u);
      EXPECT_EQ(x, (std::vector<double>{0, 30, 80, 100}));
      EXPECT_DOUBLE_EQ(y[1], 5);
      EXPECT_DOUBLE_EQ(y[2], 8);
      qu.click(q.BTN_Close);
    });
    u.click(f.BTN_ShowElevGraph);
    h.onPopup("Pipe").choose(2);
    u.click(f.BTN_EditElevGrid);
    for (int r = 1; r <= 2; ++r) {
      EXPECT_EQ(f.GRD_PipeElev.textMatrix(r, 1), "");
      EXPECT_EQ(f.GRD_PipeElev.textMatrix(r, 2), "");
    }
    EXPECT_EQ(f.GRD_PipeElev.textMatrix(3, 1), "100");
    // The arrow beside "Edit Table" opens the same menu.
    EXPECT_TRUE(u.editCell(f.GRD_PipeElev, 1, 2, "5"));
    h.onPopup("Pipe").choose(2);
    u.click(f.PIC_ButtonImage);
    EXPECT_EQ(f.GRD_PipeElev.textMatrix(1, 2), "");
    u.click(f.BTN_Cancel);
  });
}

// The end point at a tank takes the elevation of the pipe's connection only when the tank gives
// its depth units; otherwise it reads "TBD".
TEST_F(PipePagesTest, ElevationTableEndPointAtATankNeedsItsDepthUnits) {
  const std::int16_t down = Pipe1().DownstreamJctLabel;
  ASSERT_GT(down, 0);
  CJctReservoir& tank = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(down))]->TypedSlot<CJctReservoir>(2);
  for (const char* depthUnits : {"None", "feet"}) {
    SCOPED_TRACE(depthUnits);
    tank.DepthUnits = depthUnits;
    OpenPipe([&](PipeForm& f, User& u) {
      u.type(f.TXT_Length, "100");
      u.select(f.CMB_Length, "feet");
      u.selectTab(f.TAB_Specs, PipeForm::kTabOptional);
      u.click(f.CHK_UsePipeElev);
      u.select(f.CMB_ElevationUnits, "feet");
      const std::string end = f.GRD_PipeElev.textMatrix(f.GRD_PipeElev.rows() - 1, 2);
      if (std::string(depthUnits) == "None") {
        EXPECT_EQ(end, "TBD");
      } else {
        EXPECT_TRUE(CommonNumbers::IsNumericRegional(end)) << end;
      }
      u.click(f.BTN_Cancel);
    });
  }
}

TEST_F(PipePagesTest, RightButtonOnAConnectedJunctionShowsItsPopUp) {
  OpenPipe([&](PipeForm& f, User& u) {
    std::string title;
    h.onModal<PopupDisplayForm>([&](PopupDisplayForm& popup, User& pu) {
      title = popup.Title();
      EXPECT_FALSE(popup.Lines().empty());
      pu.click(popup.PIC_Text);
    });
    u.mouseDown(f.LBL_ConnectedJct[1], ui::RightButton, 100, 100);
    h.verifyAllConsumed();
    EXPECT_NE(title.find("2"), std::string::npos) << title;
    u.click(f.BTN_Cancel);
  });
}


// With the fluid given per pipe, F2 paints the density and viscosity rows of the fluid page,
// value and unit, and the insulation thickness with the other fields a pipe needs; its "?" opens
// the help on volume balance junctions.
TEST_F(PipePagesTest, HighlightPaintsTheFluidRowsAndTheInsulationThickness) {
  ChooseWater(*this, 1);
  const std::int16_t option = COMPDATA::InputPrefs.Highlight;
  OpenPipe([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabFluid);
    const auto back = [&](int row, int col) {
      return static_cast<ui::Color>(ui::ToInt(f.GRD_Fluid.cell(ui::CellProp::BackColor, row, col)));
    };
    if (f.TXT_Length.backColor() != PipeForm::kHighlightColor) u.pressKey(f, 113);  // F2
    ASSERT_EQ(f.TXT_Length.backColor(), PipeForm::kHighlightColor);
    for (int row : {3, 4})
      for (int col : {1, 2}) EXPECT_EQ(back(row, col), PipeForm::kHighlightColor) << row << "," << col;
    EXPECT_EQ(f.TXT_InsulationThickness.backColor(),
              f.TXT_InsulationThickness.enabled() ? PipeForm::kHighlightColor : ui::kWindowBackground);
    u.pressKey(f, 113);
    EXPECT_EQ(back(3, 1), ui::kButtonFace);
    EXPECT_EQ(f.TXT_InsulationThickness.backColor(), ui::kWindowBackground);
    u.click(f.BTN_InfoVolBalance);
    u.click(f.BTN_Cancel);
  });
  EXPECT_EQ(h.logOf("help"), std::vector<std::string>{"558"});
  COMPDATA::InputPrefs.Highlight = option;
}


// F2 paints the cells the user fills in the convective model's layer grid at once, and clears them
// again, as it does the window's other fields.
TEST_F(PipePagesTest, HighlightPaintsTheLayerGridAtOnce) {
  ChooseWaterWithEnergyBalance(*this);
  const std::int16_t option = COMPDATA::InputPrefs.Highlight;
  OpenPipe([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
    u.select(f.CMB_HeatTransferModel, "Convective Heat Transfer");
    ui::FlexGrid& g = f.GRD_HeatTransfer;
    const auto back = [&](int row, int col) { return static_cast<ui::Color>(ui::ToInt(g.cell(ui::CellProp::BackColor, row, col))); };
    if (f.TXT_Length.backColor() == PipeForm::kHighlightColor) u.pressKey(f, 113);  // F2
    ASSERT_NE(f.TXT_Length.backColor(), PipeForm::kHighlightColor);
    ASSERT_EQ(g.cellChecked(PipeForm::kRowExternal, PipeForm::kColApply), ui::CheckChecked);
    EXPECT_EQ(back(PipeForm::kRowExternal, PipeForm::kColConvection), ui::kWindowBackground);
    u.pressKey(f, 113);
    EXPECT_EQ(back(PipeForm::kRowExternal, PipeForm::kColConvection), PipeForm::kHighlightColor);
    u.pressKey(f, 113);
    EXPECT_EQ(back(PipeForm::kRowExternal, PipeForm::kColConvection), ui::kWindowBackground);
    u.click(f.BTN_Cancel);
  });
  COMPDATA::InputPrefs.Highlight = option;
}


// A 6 inch pipe 100 feet long, typed in its window, which is left on the heat transfer tab.
void SixInchesBy100FeetOnTheHeatTab(PipeForm& f, User& u) {
    u.type(f.TXT_InnerDiameter, "6");
    u.select(f.CMB_InnerDiameterUnits, "inches");
    u.type(f.TXT_Length, "100");
    u.select(f.CMB_Length, "feet");
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
}

// A heat flux kept on the pipe stays when the pipe is made isothermal: each model writes only the values it uses, so the flux
// comes back when the pipe is given a constant heat flux again after a save and reopen.
TEST_F(PipePagesTest, HeatModelsKeepTheValuesOfTheOthers) {
  ChooseWaterWithEnergyBalance(*this);
  OpenPipe([&](PipeForm& f, User& u) {
    SixInchesBy100FeetOnTheHeatTab(f, u);
    u.select(f.CMB_HeatTransferModel, "Isothermal");
    u.type(f.TXT_TAmb, "80");
    u.select(f.CMB_TAmbUnits, "deg. F");
    u.select(f.CMB_HeatTransferModel, "Constant Heat Flux");
    u.type(f.TXT_TAmb, "12");
    u.select(f.CMB_TAmbUnits, f.CMB_TAmbUnits.list(0));
    u.click(f.BTN_OK);
  });
  ASSERT_EQ(Pipe1().HeatTransferModel, 3);
  const std::string fluxUnits = Pipe1().U_Units();
  OpenPipe([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabHeat);
    u.select(f.CMB_HeatTransferModel, "Isothermal");
    u.type(f.TXT_TAmb, "90");
    u.select(f.CMB_TAmbUnits, "deg. F");
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(Pipe1().HeatTransferModel, 1);
  EXPECT_FLOAT_EQ(Pipe1().AmbientTemperature(), 90.0f);
  SaveAndReopen("heat models.qrl");
  EXPECT_EQ(Pipe1().HeatTransferModel, 1);
  EXPECT_FLOAT_EQ(Pipe1().U(), 12.0f);
  EXPECT_EQ(Pipe1().U_Units(), fluxUnits);
}


// Copying heat transfer layers from another pipe: the action chosen for a layer row shows in the
// value column what it applies, taken from the pipe being edited.
TEST_F(PipePagesTest, LayerActionsShowWhatTheyApply) {
  ChooseWaterWithEnergyBalance(*this);
  CPipe& second = AddSecondPipe();
  OpenPipe([&](PipeForm& f, User& u) {
    SixInchesBy100FeetOnTheHeatTab(f, u);
    u.select(f.CMB_InsulationType, "External");
    u.select(f.CMB_InsulationDataSource, "User Specified");
    u.type(f.TXT_InsulationThickness, "2");
    u.select(f.CMB_InsulationThicknessUnits, "inches");
    u.select(f.CMB_HeatTransferModel, "Convective Heat Transfer");
    u.type(f.TXT_TAmb, "50");
    u.select(f.CMB_TAmbUnits, "deg. F");
    u.click(f.BTN_OK);
  });
  ASSERT_EQ(Pipe1().HeatTransferModel, 2);
  // Pipe 2 is made convective in its own window, so that it lists its layer rows.
  h.onModal<PipeForm>([&](PipeForm& f, User& u) {
    SixInchesBy100FeetOnTheHeatTab(f, u);
    u.select(f.CMB_HeatTransferModel, "Convective Heat Transfer");
    u.type(f.TXT_TAmb, "50");
    u.select(f.CMB_TAmbUnits, "deg. F");
    u.click(f.BTN_OK);
  });
  h.router().dblClick(ws->PIC_Workspace, 6720, 960);
  h.advance(std::chrono::seconds(1));
  h.verifyAllConsumed();
  ASSERT_EQ(second.HeatTransferModel, 2);
  OpenPipe([&](PipeForm& f, User& u) {
    h.onModal<PipeSameAsForm>([&](PipeSameAsForm& s, User& su) {
      ui::FlexGrid& g = s.GRD_SpecificPipeChanges;
      int row = 0;
      for (int r = 0; r < g.rows(); ++r)
        if (g.textMatrix(r, 3) == "     Insulation #1") row = r;
      ASSERT_GT(row, 0);
      EXPECT_EQ(g.textMatrix(row, 4), "Replace Existing Insulation #1 Data");
      EXPECT_TRUE(su.pickCell(g, row, 2, "Thickness"));
      EXPECT_EQ(g.textMatrix(row, 4), "2 inches");
      EXPECT_TRUE(su.pickCell(g, row, 2, "Data Application"));
      EXPECT_EQ(g.textMatrix(row, 4), "Apply Insulation #1 Data");
      EXPECT_TRUE(su.pickCell(g, row, 2, "Add"));
      EXPECT_EQ(g.textMatrix(row, 4), "Add Insul. #1 Where Does Not Exist");
      su.click(s.BTN_Cancel);
    });
    u.select(f.CMB_SameAs, second.NumberAndName(false, 3, false));
    u.click(f.BTN_Cancel);
  });
}

}  // namespace

// The Notes tab shows the paper clip while the notes hold anything, blanks included, and drops
// it when Clear Text empties them; the mark is kept through OK and a reopen.
TEST_F(PipePagesTest, NotesTabShowsTheClipForAnyNotesAndDropsItWhenCleared) {
  OpenPipe([&](PipeForm& f, User& u) {
    EXPECT_EQ(f.TAB_Specs.tabPicture(PipeForm::kTabNotes), "");
    u.selectTab(f.TAB_Specs, PipeForm::kTabNotes);
    u.type(f.TXT_Notes, "   ");
    u.focus(f.BTN_ClearText);
    EXPECT_NE(f.TAB_Specs.tabPicture(PipeForm::kTabNotes), "");
    EXPECT_EQ(f.TAB_Specs.tabCaption(PipeForm::kTabNotes), "No&tes  ");
    u.click(f.BTN_ClearText);
    EXPECT_EQ(f.TAB_Specs.tabPicture(PipeForm::kTabNotes), "");
    EXPECT_EQ(f.TAB_Specs.tabCaption(PipeForm::kTabNotes), "  No&tes  ");
    u.type(f.TXT_Notes, "Under the road");
    u.focus(f.BTN_ClearText);
    u.click(f.BTN_OK);
  });
  OpenPipe([&](PipeForm& f, User& u) {
    EXPECT_NE(f.TAB_Specs.tabPicture(PipeForm::kTabNotes), "");
    EXPECT_EQ(f.TAB_Specs.tabCaption(PipeForm::kTabNotes), "No&tes  ");
    u.click(f.BTN_Cancel);
  });
}
