// The Slurry Data page of the System Properties window with the slurry model on: from File New
// the engineer picks the basic water slurry, gives the water's temperature and the solids,
// presses OK, and the model's record holds the slurry values that follow from the fluid
// library's own water and the solids. The solids checks are driven
// through the page's own fields, and their transfer into the fluid is read back from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/GLOBAL.h"
#include "common/CommonStrings.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/FLUID.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "solver/SOLVMOD.h"
#include "tests/model/fluids/ChempakFixture.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "windows/SystemPropertiesForm.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

using ui::test::Harness;
using ui::test::StartsWith;
using ui::test::User;

namespace {

constexpr double kLbmPerFt3PerKgPerM3 = 0.06242796;

class SystemPropertiesSlurry : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    savedAccess_ = WORKMOD::SlurryModulesAccess;
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    main->Dispatch(1001);  // File New
    // A new model computes settling slurries.
    ASSERT_EQ(WORKMOD::GetSlurryModelMode(), 2);
    COMPDATA::SolutionControl = SolutionControlData{};
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    WORKMOD::SlurryModulesAccess = savedAccess_;
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }

  static std::unique_ptr<CFluid> Water() {
    auto fluid = std::make_unique<CFluid>();
    std::int16_t error = 0;
    CUSTOM::LoadCustomFluid("Water at 1 atm", *fluid, 0, error);
    EXPECT_EQ(error, 0);
    return fluid;
  }

  // User-specified sand in the detailed method: 2650 kg/m3, d50 0.2 mm, d85 0.4 mm, calculated
  // M, the given amount as a volume fraction in percent.
  static void TypeSand(SystemPropertiesForm& f, User& u, const char* percent) {
    u.click(f.OPT_SlurryCalcMethod[2]);
    u.click(f.OPT_SolidSource[1]);
    u.select(f.CMB_SlurryConcType, "Volume Fraction");
    u.select(f.CMB_SolidConcentrationUnits, "Percent");
    u.type(f.TXT_SolidAmount, percent);
    u.select(f.CMB_SolidDensityUnits, "kg/m3");
    u.type(f.TXT_SolidDensity, "2650");
    u.select(f.CMB_SolidD50Units, "mm");
    u.type(f.TXT_SolidD50, "0.2");
    u.select(f.CMB_SolidD85Units, "mm");
    u.type(f.TXT_SolidD85, "0.4");
    u.click(f.OPT_TermVelParam[1]);
    u.type(f.TXT_SolidTermVelParam, "1");
    u.click(f.OPT_SolidMCalc[1]);
  }

  Harness h;
  std::unique_ptr<MDI_Form> main;
  std::int16_t savedAccess_ = 0;
};

TEST_F(SystemPropertiesSlurry, BasicWaterSlurryFromFileNewGoesIntoTheModelRecord) {
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    // A new model offers both slurry input types and opens in the basic water slurry input,
    // which shows only the Slurry Data and System Data pages, Slurry Data first.
    EXPECT_TRUE(f.OPT_SlurryType[1].visible());
    EXPECT_TRUE(f.OPT_SlurryType[1].value());
    EXPECT_FALSE(f.OPT_SlurryType[2].value());
    EXPECT_FALSE(f.SSTab.tabVisible(0));
    EXPECT_TRUE(f.SSTab.tabVisible(1));
    EXPECT_FALSE(f.SSTab.tabVisible(2));
    EXPECT_TRUE(f.SSTab.tabVisible(3));
    EXPECT_EQ(f.SSTab.tab(), 1);
    EXPECT_EQ(f.CurrentLayoutState(), 1);
    EXPECT_EQ(f.TXT_SlurryAlias.text(), "Water slurry");
    EXPECT_EQ(f.LBL_SimpleTempRange.caption().rfind("Range: ", 0), 0u);
    u.select(f.CMB_SimpleTemperatureUnits, "deg. F");
    u.type(f.TXT_SimpleTemperature, "70");
    u.select(f.CMB_SlurryDensityUnits, "lbm/ft3");
    u.select(f.CMB_SlurryViscosityUnits, "centipoise");
    u.select(f.CMB_SlurryVPUnits, "psia");
    TypeSand(f, u, "10");
    // The System Data page is checked in this layout too: the laminar bound must stay below
    // the turbulent one.
    u.selectTab(f.SSTab, 3);
    u.type(f.TXT_Laminar, "5000");
    u.type(f.TXT_Turbulent, "4000");
    h.expectMessage(ui::test::Contains("Laminar Reynolds Number"), ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.activeControl(), &f.TXT_Laminar);
    u.type(f.TXT_Laminar, "2300");
    u.click(f.BTN_OK);  // OK calculates the slurry first
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();

  const SysPropsData& sp = COMPDATA::SysProps;
  const std::unique_ptr<CFluid> water = Water();
  const double rhoWater = water->GetDensityValue(70.0f, false) * Units::DensityToLbmPerFt3Factor(water->DensityUnits);
  const double muWater = water->GetViscosityValue(70.0f, false) * Units::ViscosityToBaseFactor(water->ViscosityUnits) *
                         Units::BaseToViscosityFactor("centipoise");
  const double pvWater = Units::ConvertPressure(water->GetVaporPressureValue(70.0f), water->VaporPressureUnits, "psia");
  const double rhoSlurry = 0.9 * rhoWater + 0.1 * 2650.0 * kLbmPerFt3PerKgPerM3;
  EXPECT_EQ(sp.SlurryType, 2);
  EXPECT_EQ(sp.SlurryMethod, 2);
  EXPECT_EQ(sp.FluidDensityUnits, "lbm/ft3");
  EXPECT_NEAR(sp.FluidDensity, rhoSlurry, 1e-4 * rhoSlurry);
  EXPECT_NEAR(sp.FluidViscosity, muWater, 1e-4 * muWater);  // no override: the carrier's viscosity
  EXPECT_NEAR(sp.FluidVaporPressure, pvWater, 1e-3 * pvWater);
  EXPECT_FLOAT_EQ(sp.FluidTemperature, 70.0f);
  const CFluid& fluid = *sp.Fluid(1);
  EXPECT_EQ(fluid.FluidName, "Water at 1 atm");
  EXPECT_EQ(fluid.FluidNameAlias, "Water slurry");
  EXPECT_EQ(fluid.NumSolidsAdded, 1);
  EXPECT_EQ(fluid.FluidSolidSource, 1);
  EXPECT_EQ(fluid.SolidConcentrationType, 1);
  EXPECT_NEAR(fluid.SolidVolFraction, 0.1, 1e-6);
  ASSERT_TRUE(fluid.FluidSolid());
  EXPECT_FLOAT_EQ(fluid.FluidSolid()->d50(), 0.2f);
  EXPECT_FLOAT_EQ(fluid.FluidSolid()->d85(), 0.4f);
  EXPECT_EQ(fluid.FluidSolid()->d50d85Units(), "mm");
  EXPECT_FLOAT_EQ(fluid.NewMExponentValue, -1.0f);  // calculated M
  EXPECT_TRUE(main->CheckList_Status(2));

  // Opening the window again shows the stored slurry as it was entered.
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    EXPECT_TRUE(f.OPT_SolidSource[1].value());
    EXPECT_EQ(f.TXT_SolidAmount.text(), "10");
    EXPECT_EQ(f.TXT_SolidDensity.text(), "2650");
    EXPECT_EQ(f.TXT_SimpleTemperature.text(), "70");
    EXPECT_NEAR(std::stod(f.TXT_SlurryDensity.text()), rhoSlurry, 1e-3 * rhoSlurry);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();

  // Saved and opened again, the model's fluid comes back without its worked-out solid fractions;
  // the run's set-up works them out again from the stored concentration, so the solids check
  // passes.
  const std::string path = (std::filesystem::path(std::getenv("RUREVUV_HOME")) / "slurry.qrl").string();
  GLOBAL::ModelFilePath = path;
  GLOBAL::ModelFileName = "slurry.qrl";
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
  WORKMOD::ClearModel();
  GLOBAL::ModelFilePath = path;
  GLOBAL::ModelFileName = "slurry.qrl";
  std::int16_t result = 0;
  DIALOG::ReadModelFile(result);
  ASSERT_EQ(result, 0);
  ASSERT_NE(COMPDATA::SysProps.Fluid(1), nullptr);
  SOLVMOD::SetPipeFluidProperties();
  EXPECT_NEAR(COMPDATA::SysProps.Fluid(1)->SolidVolFraction, 0.1, 1e-6);
  EXPECT_TRUE(SOLVMOD::CheckSlurryData());
}

// A water temperature left empty is stored as not given: the window opens again with the box
// empty and asks nothing, instead of taking the empty box for 0 degrees.
TEST_F(SystemPropertiesSlurry, BasicWaterSlurryWithoutATemperatureKeepsItNotGiven) {
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_SlurryType[1]);
    u.select(f.CMB_SimpleTemperatureUnits, "deg. F");
    EXPECT_EQ(f.TXT_SimpleTemperature.text(), "");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::SysProps.SlurryType, 2);
  EXPECT_EQ(COMPDATA::SysProps.FluidTemperatureUnits, "None");

  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    EXPECT_EQ(f.CurrentLayoutState(), 1);
    EXPECT_EQ(f.TXT_SimpleTemperature.text(), "");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
}

TEST_F(SystemPropertiesSlurry, SolidsOverAHundredPercentAreRefusedWithTheAmountFocused) {
  const float savedDensity = COMPDATA::SysProps.FluidDensity;
  const std::int16_t savedFluids = COMPDATA::SysProps.NumFluids;
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_SlurryType[1]);
    u.select(f.CMB_SimpleTemperatureUnits, "deg. F");
    u.type(f.TXT_SimpleTemperature, "70");
    TypeSand(f, u, "120");
    h.expectMessage(StartsWith("A Solids Concentration greater or equal to 100 is not allowed."), ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.SSTab.tab(), 1);
    EXPECT_EQ(f.activeControl(), &f.TXT_SolidAmount);
    // A missing amount is named as such.
    f.TXT_SolidAmount.setText("");
    h.expectMessage("No solids concentration has been entered on the Slurry Model tab.", ui::MsgOK);
    u.click(f.BTN_CalcSlurryProps);
    EXPECT_EQ(f.activeControl(), &f.TXT_SolidAmount);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::SysProps.FluidDensity, savedDensity);
  // Cancel leaves the fluid list as it was, and no fluid with the refused solids.
  EXPECT_EQ(COMPDATA::SysProps.NumFluids, savedFluids);
  for (int i = 1; i <= COMPDATA::SysProps.NumFluids; ++i) EXPECT_EQ(COMPDATA::SysProps.Fluid(i)->NumSolidsAdded, 0);
}

TEST_F(SystemPropertiesSlurry, SolidsChecksRefuseTheEdgesOfEachField) {
  struct Case {
    const char* what;
    int method;        // 0 minimal, 1 simplified, 2 detailed
    bool calculatedM;  // else user-specified M
    ui::TextBox SystemPropertiesForm::*field;
    const char* entry;
    const char* message;  // "" when the check passes
  };
  const Case cases[] = {
      {"terminal velocity parameter of 1", 2, true, &SystemPropertiesForm::TXT_SolidTermVelParam, "1", ""},
      {"terminal velocity parameter of 0", 2, true, &SystemPropertiesForm::TXT_SolidTermVelParam, "0",
       "The Terminal Velocity Parameter must be greater than zero."},
      {"terminal velocity parameter of 1.01", 2, true, &SystemPropertiesForm::TXT_SolidTermVelParam, "1.01",
       "A Terminal Velocity Parameter greater than 1 is not allowed."},
      {"bed concentration of 100 percent", 2, true, &SystemPropertiesForm::TXT_BedCb, "100",
       "A Bed Concentration greater or equal to 100 is not allowed."},
      {"bed concentration of 99.9 percent", 2, true, &SystemPropertiesForm::TXT_BedCb, "99.9", ""},
      {"d50 above d85 with calculated M", 2, true, &SystemPropertiesForm::TXT_SolidD50, "0.5",
       "The d85 value must be greater than or equal to the d50 value."},
      {"d50 above d85 with user-specified M", 2, false, &SystemPropertiesForm::TXT_SolidD50, "0.5", ""},
      {"d50 above d85 in the simplified method", 1, false, &SystemPropertiesForm::TXT_SolidD50, "0.5", ""},
      {"solids density of 0", 0, true, &SystemPropertiesForm::TXT_SolidDensity, "0",
       "The Solids Density must be greater than zero."},
      {"user-specified M of 0", 2, false, &SystemPropertiesForm::TXT_SolidM, "0",
       "The User Specified M Value must be greater than zero."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
      u.click(f.OPT_SlurryType[1]);
      u.type(f.TXT_SimpleTemperature, "70");
      TypeSand(f, u, "10");
      u.click(f.OPT_SlurryCalcMethod[c.method]);
      if (c.method == 2) u.click(f.OPT_SolidMCalc[c.calculatedM ? 1 : 0]);
      if (!c.calculatedM && f.TXT_SolidM.text().empty() && c.field != &SystemPropertiesForm::TXT_SolidM)
        u.type(f.TXT_SolidM, "0.5");
      if (c.method == 0) u.type(f.TXT_Mus, "0.4");
      if (c.method != 0) u.select(f.CMB_BedCbUnits, "Percent");
      ui::TextBox& box = f.*c.field;
      f.EntryValid = true;
      // The text goes in as typed; the check, not the box, decides.
      box.setText(c.entry);
      const bool expectPass = std::string(c.message).empty();
      if (!expectPass) h.expectMessage(StartsWith(c.message), ui::MsgOK);
      EXPECT_EQ(f.ValidateSolidsData(), expectPass);
      if (!expectPass) {
        EXPECT_EQ(f.SSTab.tab(), 1);
      }
      u.click(f.BTN_Cancel);
    });
    main->Dispatch(1303);
    h.verifyAllConsumed();
  }
}

// Opening a new model in the basic water slurry input and cancelling leaves its record as it was.
TEST_F(SystemPropertiesSlurry, CancelAfterOpeningANewModelKeepsItsSlurryType) {
  ASSERT_EQ(COMPDATA::SysProps.SlurryType, 0);
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    EXPECT_EQ(f.CurrentLayoutState(), 1);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::SysProps.SlurryType, 0);
  EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->FluidName, "Unspecified");
}

// A database solid's density overridden in the advanced input is the density OK keeps, and the
// window opened again shows it.
TEST_F(SystemPropertiesSlurry, OverriddenDatabaseSolidDensityIsKeptByOk) {
  ASSERT_GE(COMPDATA::Solids.size(), 2u) << "the fluid database holds solids";
  const CSolids& stored = *COMPDATA::Solids[1];
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_SlurryType[2]);
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.click(f.BTN_Add);
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.select(f.CMB_ViscosityUnits, "centipoise");
    u.selectTab(f.SSTab, 1);
    u.click(f.OPT_SolidSource[2]);
    u.select(f.CMB_SolidName, CommonStrings::DecodeCommas(stored.SolidName, false));
    u.select(f.CMB_SolidConcentrationUnits, "Percent");
    u.type(f.TXT_SolidAmount, "10");
    u.click(f.CHK_SolidDensityOverride);
    u.select(f.CMB_SolidDensityUnits, "kg/m3");
    u.type(f.TXT_SolidDensity, "3000");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  const CFluid& fluid = *COMPDATA::SysProps.Fluid(1);
  EXPECT_TRUE(fluid.OverrideSolidDensity);
  EXPECT_FLOAT_EQ(fluid.NewSolidDensityValue, 3000.0f);
  EXPECT_EQ(fluid.NewSolidDensityUnits, "kg/m3");
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    EXPECT_TRUE(f.CHK_SolidDensityOverride.value());
    EXPECT_EQ(f.CMB_SolidDensityUnits.text(), "kg/m3");
    EXPECT_EQ(f.TXT_SolidDensity.text(), "3000");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
}

TEST_F(SystemPropertiesSlurry, TransferStoresTheSpecialMAndKeepsDatabaseValuesWithoutOverrides) {
  ASSERT_GE(COMPDATA::Solids.size(), 2u) << "the fluid database holds solids";
  const CSolids& stored = *COMPDATA::Solids[1];
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_SlurryType[1]);
    u.type(f.TXT_SimpleTemperature, "70");
    // User-specified solids with M left empty: M is the special "not given" value and the
    // M curve data is dropped.
    TypeSand(f, u, "10");
    u.click(f.OPT_SolidMCalc[0]);
    u.type(f.TXT_SolidM, "");
    f.XferSolidsDataToFluid(14.696f, 70.0f);
    const CFluid& fluid = *f.CurrentFluidObj;
    EXPECT_EQ(fluid.NumSolidsAdded, 1);
    EXPECT_FLOAT_EQ(fluid.NewMExponentValue, static_cast<float>(COMMON::GetSpecialValue(3)));
    EXPECT_NE(fluid.NewMExponentValue, 0.0f);
    EXPECT_EQ(fluid.FluidSolid()->MRawDataUsed, 0);
    EXPECT_FALSE(fluid.FluidSolid()->HasMRawData());
    EXPECT_FLOAT_EQ(fluid.FluidSolid()->d85(), 0.0f);  // d85 is not asked for with a user M

    // A database solid with every override cleared keeps the database's values.
    u.click(f.OPT_SolidSource[2]);
    ASSERT_GT(f.CMB_SolidName.listCount(), 0);
    u.select(f.CMB_SolidName, CommonStrings::DecodeCommas(stored.SolidName, false));
    u.type(f.TXT_SolidAmount, "10");
    f.XferSolidsDataToFluid(14.696f, 70.0f);
    const CSolids& solid = *fluid.FluidSolid();
    EXPECT_EQ(fluid.FluidSolidSource, 2);
    EXPECT_EQ(solid.SolidName, stored.SolidName);
    EXPECT_FLOAT_EQ(solid.d50(), stored.d50());
    EXPECT_FLOAT_EQ(solid.d85(), stored.d85());
    EXPECT_FLOAT_EQ(solid.VoVs, stored.VoVs);
    EXPECT_FLOAT_EQ(solid.MExponent, stored.MExponent);
    EXPECT_FLOAT_EQ(solid.GetDensityValue(20.0f), stored.GetDensityValue(20.0f));
    EXPECT_FALSE(fluid.OverrideSolidDensity || fluid.OverrideD50 || fluid.OverrideD85 || fluid.OverrideVoVs ||
                 fluid.OverrideMExponent);
    for (const std::string& unit : {fluid.NewSolidDensityUnits, fluid.NewD50Units, fluid.NewD85Units,
                                    solid.OverrideDensityUnits, solid.OverrideD50Units, solid.OverrideD85Units}) {
      EXPECT_EQ(unit, "None");
    }
    // An overridden d50 goes into the fluid and its solid with its unit.
    u.click(f.CHK_SolidD50Override);
    u.select(f.CMB_SolidD50Units, "mm");
    u.type(f.TXT_SolidD50, "0.3");
    f.XferSolidsDataToFluid(14.696f, 70.0f);
    EXPECT_TRUE(fluid.OverrideD50);
    EXPECT_FLOAT_EQ(fluid.NewD50Value, 0.3f);
    EXPECT_EQ(fluid.FluidSolid()->OverrideD50Units, "mm");

    // No solids: everything is cleared.
    u.click(f.OPT_SolidSource[0]);
    f.XferSolidsDataToFluid(14.696f, 70.0f);
    EXPECT_EQ(fluid.NumSolidsAdded, 0);
    EXPECT_FLOAT_EQ(fluid.VsmValue, -1.0f);
    EXPECT_EQ(fluid.SolidConcentrationUnits, "None");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
}

TEST_F(SystemPropertiesSlurry, AdvancedInputShowsTheFluidPageWithASlurryColumn) {
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_SlurryType[2]);
    EXPECT_EQ(f.CurrentLayoutState(), 2);
    EXPECT_EQ(COMPDATA::SysProps.SlurryType, 3);
    EXPECT_TRUE(f.SSTab.tabVisible(0));
    EXPECT_TRUE(f.SSTab.tabVisible(1));
    EXPECT_FALSE(f.SSTab.tabVisible(2));
    EXPECT_TRUE(f.TXT_SlurryDensityAdv.visible());
    EXPECT_FALSE(f.FRM_FluidProps.visible());
    EXPECT_TRUE(f.BTN_CalcSlurryProps.visible());
    EXPECT_FALSE(f.BTN_CalcSlurryProps.enabled());
    EXPECT_EQ(f.SSTab.tab(), 0);
    // Water with sand: the slurry column follows the library water and the solids.
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.click(f.BTN_Add);
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.select(f.CMB_ViscosityUnits, "centipoise");
    u.selectTab(f.SSTab, 1);
    TypeSand(f, u, "10");
    u.selectTab(f.SSTab, 0);
    u.click(f.BTN_Calculate);
    const double water = std::stod(f.TXT_Density.text());
    EXPECT_NEAR(std::stod(f.TXT_SlurryDensityAdv.text()), 0.9 * water + 0.1 * 2650.0 * kLbmPerFt3PerKgPerM3,
                1e-3 * water);
    // More sand without pressing Calculate again: OK calculates the slurry once more.
    u.selectTab(f.SSTab, 1);
    u.type(f.TXT_SolidAmount, "20");
    u.click(f.OPT_SlurryCalcMethod[1]);
    u.select(f.CMB_BedCbUnits, "Percent");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::SysProps.SlurryType, 3);
  EXPECT_EQ(COMPDATA::SysProps.SlurryMethod, 1);
  EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->NumSolidsAdded, 1);
  EXPECT_GT(COMPDATA::SysProps.FluidDensity, 80.0f);
  // The reopened window shows the method chosen.
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    EXPECT_EQ(f.CurrentLayoutState(), 2);
    EXPECT_TRUE(f.OPT_SlurryCalcMethod[1].value());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  // The slurry output tables speak of the carrier fluid, not of clear water.
  EXPECT_EQ(COMPDATA::SlurryParams[7].HeaderTextENGLISH, "If");
  EXPECT_EQ(COMPDATA::SlurryTransientParams[7].HeaderTextENGLISH, "If");

  // Opened again, the window shows the sand it was given, and the slurry column follows it.
  const float stored = COMPDATA::SysProps.FluidDensity;
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    EXPECT_EQ(f.CurrentLayoutState(), 2);
    EXPECT_TRUE(f.OPT_SolidSource[1].value());
    EXPECT_TRUE(f.OPT_SlurryCalcMethod[1].value());  // the method stored above
    EXPECT_EQ(f.TXT_SolidAmount.text(), "20");
    EXPECT_EQ(f.TXT_SolidDensity.text(), "2650");
    EXPECT_NEAR(std::stod(f.TXT_SlurryDensityAdv.text()), stored, 1e-3 * stored);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->NumSolidsAdded, 1);
}

// The advanced slurry layout's slurry column: without solids it is closed to the user; with
// solids a change of a property's unit converts the slurry value with the pure fluid's, so OK
// stores the slurry density the window showed.
TEST_F(SystemPropertiesSlurry, AdvancedSlurryColumnFollowsTheSolidsAndTheUnits) {
  double slurryLbmFt3 = 0.0;
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_SlurryType[2]);
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.click(f.BTN_Add);
    EXPECT_TRUE(f.OPT_SolidSource[0].value());
    EXPECT_EQ(f.CHK_ViscosityOverrideAdv.caption(), "Override Slurry Viscosity");
    EXPECT_FALSE(f.CHK_ViscosityOverrideAdv.enabled());
    EXPECT_FALSE(f.TXT_SlurryDensityAdv.enabled());
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.selectTab(f.SSTab, 1);
    TypeSand(f, u, "10");
    u.selectTab(f.SSTab, 0);
    EXPECT_TRUE(f.CHK_ViscosityOverrideAdv.enabled());
    u.click(f.BTN_Calculate);
    const double water = std::stod(f.TXT_Density.text());
    slurryLbmFt3 = std::stod(f.TXT_SlurryDensityAdv.text());
    ASSERT_GT(slurryLbmFt3, water);
    // The slurry column is calculated; only an overridden viscosity is the user's to type, also
    // after F2 has repainted the fields.
    for (const ui::TextBox* box : {&f.TXT_SlurryDensityAdv, &f.TXT_SlurryViscosityAdv, &f.TXT_SlurryVaporPressureAdv})
      EXPECT_TRUE(box->readOnly) << box->name();
    u.click(f.CHK_ViscosityOverrideAdv);
    EXPECT_FALSE(f.TXT_SlurryViscosityAdv.readOnly);
    u.type(f.TXT_SlurryViscosityAdv, "7");
    u.pressKey(ui::Key::F2);
    u.pressKey(ui::Key::F2);
    EXPECT_EQ(f.CHK_ViscosityOverrideAdv.value(), 1);
    EXPECT_EQ(f.TXT_SlurryViscosityAdv.text(), "7");
    EXPECT_FALSE(f.TXT_SlurryViscosityAdv.readOnly);
    EXPECT_TRUE(f.TXT_SlurryDensityAdv.readOnly);
    u.click(f.CHK_ViscosityOverrideAdv);
    EXPECT_TRUE(f.TXT_SlurryViscosityAdv.readOnly);
    u.select(f.CMB_DensityUnits, "kg/m3");
    EXPECT_NEAR(std::stod(f.TXT_Density.text()), water / kLbmPerFt3PerKgPerM3, 1e-3 * water / kLbmPerFt3PerKgPerM3);
    EXPECT_NEAR(std::stod(f.TXT_SlurryDensityAdv.text()), slurryLbmFt3 / kLbmPerFt3PerKgPerM3,
                1e-3 * slurryLbmFt3 / kLbmPerFt3PerKgPerM3);
    // OK presses Calculate again, in the unit now chosen.
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  const SysPropsData& sp = COMPDATA::SysProps;
  EXPECT_EQ(sp.FluidDensityUnits, "kg/m3");
  EXPECT_NEAR(sp.FluidDensity * Units::DensityToLbmPerFt3Factor(sp.FluidDensityUnits), slurryLbmFt3, 1e-3 * slurryLbmFt3);
}

// The steam tables as the carrier of the advanced slurry input: Calculate fills the slurry column
// from the steam water and the sand, as it does for the library water.
TEST_F(SystemPropertiesSlurry, SteamCarrierFillsTheSlurryColumn) {
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_SlurryType[2]);
    // Typed properties carry no solids: the solids are taken away and cannot be given.
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.click(f.BTN_Add);
    u.selectTab(f.SSTab, 1);
    TypeSand(f, u, "10");
    u.selectTab(f.SSTab, 0);
    u.click(f.OPT_Database[SystemPropertiesForm::kUnspecified]);
    EXPECT_TRUE(f.OPT_SolidSource[0].value());
    EXPECT_FALSE(f.OPT_SolidSource[1].enabled());
    u.click(f.OPT_Database[SystemPropertiesForm::kSteam]);
    EXPECT_TRUE(f.OPT_SolidSource[1].enabled());
    // The carrier is a liquid.
    EXPECT_TRUE(f.OPT_Phase[0].value());
    EXPECT_FALSE(f.OPT_Phase[1].enabled());
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.select(f.CMB_PressureUnits, "psia");
    u.type(f.TXT_Pressure, "14.7");
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.select(f.CMB_ViscosityUnits, "centipoise");
    u.selectTab(f.SSTab, 1);
    TypeSand(f, u, "10");
    u.selectTab(f.SSTab, 0);
    u.click(f.BTN_Calculate);
    const double water = std::stod(f.TXT_Density.text());
    EXPECT_NEAR(water, 62.3, 0.1);
    ASSERT_FALSE(f.TXT_SlurryDensityAdv.text().empty());
    EXPECT_NEAR(std::stod(f.TXT_SlurryDensityAdv.text()), 0.9 * water + 0.1 * 2650.0 * kLbmPerFt3PerKgPerM3,
                1e-3 * water);
    EXPECT_FALSE(f.TXT_SlurryViscosityAdv.text().empty());
    EXPECT_EQ(f.TXT_SlurryVaporPressureAdv.text(), f.TXT_VaporPressure.text());
    // Solids without an amount are refused before anything is calculated.
    u.selectTab(f.SSTab, 1);
    u.type(f.TXT_SolidAmount, " ");
    u.selectTab(f.SSTab, 0);
    h.expectMessage(ui::test::StartsWith("No solids concentration has been entered"), ui::MsgOK);
    u.click(f.BTN_Calculate);
    EXPECT_EQ(f.SSTab.tab(), 1);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
}

// A Chempak liquid as the carrier of the advanced slurry input keeps the sand it was given: OK
// builds the fluid again from the model-fluids tree, and the solids go back into it.
TEST_F(SystemPropertiesSlurry, ChempakCarrierKeepsItsSolidsThroughOk) {
  const std::filesystem::path folder = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "chempak_slurry";
  chempak_fixture::Writer w(folder);
  const std::vector<float> viscosity = {1, 0, 1, 1, 1, 0.5f, 0, 1, 0, 1, 0.1f};
  std::vector<float> conductivity(28, 0.0f);
  conductivity[24] = 0.001f;
  conductivity[27] = 1.0f;
  w.WriteCorrelations(viscosity, conductivity, {0, 1}, [](int table, int, float, float pr) {
    return table == 0 ? 0.9f : table == 1 ? 0.05f + 0.01f * pr * pr : 0.3f;
  });
  w.WriteComponent(chempak_fixture::TestLiquid());
  if (GLOBAL::SearchPaths.size() < 16) GLOBAL::SearchPaths.resize(16);
  std::unique_ptr<CPathObj> savedPath = std::move(GLOBAL::SearchPaths[9]);
  const bool savedAvailable = FLUID::ChempakFluidsAvailable;
  GLOBAL::SearchPaths[9] = std::make_unique<CPathObj>();
  GLOBAL::SearchPaths[9]->SetUpPathObj("Chempak", "CP0.DTR", folder.string());
  FLUID::ChempakFluidsAvailable = true;
  FLUID::NumChempakComponents = 0;

  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_SlurryType[2]);
    ASSERT_TRUE(f.OPT_Database[SystemPropertiesForm::kChempakFluid].enabled());
    u.click(f.OPT_Database[SystemPropertiesForm::kChempakFluid]);
    u.clickItem(f.LVW_AvailableFluids, "Testane");
    u.click(f.BTN_Add);
    ASSERT_EQ(f.TVW_ProjectFluids.count(), 1);
    u.select(f.CMB_PressureUnits, "psia");
    u.type(f.TXT_Pressure, "100");
    u.select(f.CMB_TemperatureUnits, "deg. R");
    u.type(f.TXT_Temperature, "540");
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.selectTab(f.SSTab, 1);
    TypeSand(f, u, "10");
    u.selectTab(f.SSTab, 0);
    u.click(f.BTN_Calculate);
    const double liquid = std::stod(f.TXT_Density.text());
    EXPECT_NEAR(std::stod(f.TXT_SlurryDensityAdv.text()), 0.9 * liquid + 0.1 * 2650.0 * kLbmPerFt3PerKgPerM3,
                1e-3 * liquid);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  const CFluid* carrier = COMPDATA::SysProps.Fluid(1);
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->FluidType, SystemPropertiesForm::kChempakFluid);
  EXPECT_EQ(carrier->NumSolidsAdded, 1);

  // Opened again, the window shows the sand with the Chempak liquid.
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Database[SystemPropertiesForm::kChempakFluid].value());
    EXPECT_TRUE(f.OPT_SolidSource[1].value());
    EXPECT_EQ(f.TXT_SolidAmount.text(), "10");
    EXPECT_EQ(f.TXT_SolidDensity.text(), "2650");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  GLOBAL::SearchPaths[9] = std::move(savedPath);
  FLUID::ChempakFluidsAvailable = savedAvailable;
  FLUID::NumChempakComponents = 0;
}

}  // namespace
