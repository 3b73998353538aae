// System Properties over the shipped examples, opened through File > Open and the Analysis menu:
// the examples carry water typed in as an unspecified fluid, so the window shows that fluid with
// its density and viscosity ready to edit, and OK keeps a model that still runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/pipes/CPipe.h"
#include "output/windows/InputForm.h"
#include "windows/pipe/PipeForm.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Harness.h"
#include "tests/support/RunningProgramFixture.h"
#include "tests/support/ScenarioSteps.h"
#include "windows/SystemPropertiesForm.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

class ExampleSystemPropertiesTest : public RunningProgramFixture {
 protected:
  ExampleSystemPropertiesTest() : RunningProgramFixture("example-system-properties") {}
};

TEST_F(ExampleSystemPropertiesTest, ShowsTheExamplesFluidAndKeepsItOnOk) {
  for (const char* name : {"Gravity Fed Network.qrl", "Pumped Loop With Valves.qrl", "Heat Exchanger Line.qrl"}) {
    SCOPED_TRACE(name);
    // The example before was changed by OK; it is not kept.
    OpenShippedExample(name);
    ASSERT_TRUE(main->ModelReady());

    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass == 0 ? "opened" : "after OK");
      h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
        // The examples compute settling slurries: holding a fluid of their own, they open in
        // the advanced input, whose Fluid Data page shows it (the water slurry input would
        // replace it).
        EXPECT_EQ(WORKMOD::GetSlurryModelMode(), 2);
        EXPECT_TRUE(f.OPT_SlurryType[2].value());
        EXPECT_TRUE(f.SSTab.tabVisible(0));
        EXPECT_TRUE(f.OPT_Database[0].value());
        EXPECT_FALSE(f.OPT_Database[1].value());
        EXPECT_TRUE(f.TXT_Density.enabled());
        EXPECT_EQ(f.TXT_Density.text(), "62.4");
        EXPECT_EQ(f.CMB_DensityUnits.text(), "lbm/ft3");
        EXPECT_TRUE(f.TXT_Viscosity.enabled());
        EXPECT_EQ(f.TXT_Viscosity.text(), "1");
        EXPECT_EQ(f.CMB_ViscosityUnits.text(), "centipoise");
        u.click(f.BTN_OK);
      });
      main->Dispatch(1303);
      h.verifyAllConsumed();
      ASSERT_EQ(COMPDATA::SysProps.NumFluids, 1);
      EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->FluidType, 0);
      EXPECT_EQ(COMPDATA::SysProps.FluidDensity, 62.4f);
      EXPECT_TRUE(main->CheckList_Status(2));
    }
    RunToOutput();
  }
}

// System Properties of a new model start from the defaults every new scenario takes: the
// unspecified fluid, 1 atm, standard property accuracy on a mass basis. A file of an earlier
// version, which stored 0 for both choices, opens on the standard accuracy and mass basis its
// properties were worked out with; a file that stored high accuracy keeps it.
TEST_F(ExampleSystemPropertiesTest, NewModelsStartFromTheDefaultsAndOlderFilesKeepTheirChoices) {
  struct Case {
    const char* model;  // empty: File > New
    int accuracy;       // option index: 0 high, 1 standard
  };
  const fs::path fixtures(RUREVUV_FIXTURES_DIR);
  for (const Case& c : {Case{"", 1}, Case{"scenarios/Scenario Tree.qrl", 1}, Case{"output/Steam Loop.qrl", 0}}) {
    SCOPED_TRACE(*c.model ? c.model : "new model");
    if (!GLOBAL::DataSaved) h.expectMessage(ui::test::StartsWith("Save changes to '"), ui::MsgNo);
    if (*c.model) {
      const fs::path copy = scratch / fs::path(c.model).filename();
      fs::copy_file(fixtures / c.model, copy, fs::copy_options::overwrite_existing);
      h.onFileDialog(ui::OpenDialog).returns(copy.string());
      main->Dispatch(1002);
    } else {
      main->Dispatch(1001);
      // A new model opens in the water slurry input; with Analysis > Slurry > No Slurry the
      // window shows the fluid pages.
      main->Dispatch(1360);
      ASSERT_EQ(COMPDATA::SysProps.NumFluids, 1);
      EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->FluidName, "Unspecified");
    }
    h.verifyAllConsumed();
    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
      if (!*c.model) {
        EXPECT_TRUE(f.OPT_Database[0].value());
        EXPECT_EQ(f.TXT_AtmosphericPressure.text(), "1");
        EXPECT_EQ(f.CMB_AtmosphericPressureUnits.text(), "atm");
      }
      EXPECT_TRUE(f.OPT_PropertyAccuracy[c.accuracy].value());
      EXPECT_TRUE(f.OPT_MixtureFraction[0].value());
      u.click(f.BTN_Cancel);
    });
    main->Dispatch(1303);
    h.verifyAllConsumed();
    EXPECT_EQ(COMPDATA::SysProps.InterpolationType, c.accuracy == 0 ? 1 : 2);
    EXPECT_EQ(COMPDATA::SysProps.FractionUnitsType, 1);
  }
}

// The sand slurry saved by the program, turned into the advanced slurry input on the standard
// water with variable properties: in the base scenario the model's System Properties offer no
// parent copy (the button disabled, its arrow hidden). One pipe's fluid, opened from the pipe's
// window, keeps the model's input type and offers neither the parent copy nor the solids
// database; more sand in that pipe gives it a fluid entry of its own, and the model's fluid keeps
// its sand.
// The sand slurry's fractions come with the model as it opens, before any run: 3 % by volume of
// sand, and a mixture denser than the water it is carried in. The model is the sand slurry line
// with its stored results left out, as the program saves a model that was never run.
TEST_F(ExampleSystemPropertiesTest, OpenedSlurryModelKnowsItsSolidFractions) {
  std::ifstream in(fs::path(RUREVUV_FIXTURES_DIR) / "output" / "Sand Slurry Line.qrl", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t from = text.find("[ARCHIVE INFO -- SCENARIO #1");
  const std::size_t to = text.find("[RAW DATA SETS]");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const std::string eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  text.replace(from, to - from,
               "[ARCHIVE INFO -- SCENARIO #1 -- Base Scenario]" + eol + "NumberOfArchiveSets= 0" + eol + eol +
                   "[ARCHIVE MESSAGES -- SCENARIO #1 -- Base Scenario]" + eol + "NumberOfMessages= 0" + eol + eol);
  const fs::path model = scratch / "Sand Slurry Line Not Run.qrl";
  std::ofstream(model, std::ios::binary) << text;
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_GT(GLOBAL::NumPipes, 0);
  const CFluid* fluid = COMPDATA::SysProps.Fluid(1);
  ASSERT_NE(fluid, nullptr);
  ASSERT_EQ(fluid->NumSolidsAdded, 1);
  EXPECT_NEAR(fluid->SolidVolFraction, 0.03f, 1e-4f);
  EXPECT_GT(fluid->SolidMassFraction, fluid->SolidVolFraction);
  EXPECT_GT(fluid->DensityMixture, fluid->DensityPureFluid);
}

// A junction whose curve-data key names no stored set (a damaged file) opens with no curve data
// ("None"); the junction that names a stored set keeps it.
TEST_F(ExampleSystemPropertiesTest, CurveDataKeyWithoutItsSetOpensAsNone) {
  const fs::path from = fs::path(RUREVUV_FIXTURES_DIR) / "windows" / "Heat Exchanger Curves.qrl";
  std::ifstream in(from, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string named = ",Heat Exchanger,";
  const std::size_t line = text.find(named);
  ASSERT_NE(line, std::string::npos);
  const std::size_t key = text.find(",RDS2,", line);
  ASSERT_NE(key, std::string::npos);
  ASSERT_LT(key, text.find('\n', line));
  text.replace(key, 6, ",RDS7,");
  const fs::path model = scratch / "Lost Curve.qrl";
  std::ofstream(model, std::ios::binary) << text;
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumJcts, 3);
  const CJctCommon* exchanger = nullptr;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
    if (GLOBAL::JctList[static_cast<std::size_t>(j)]->Number() == 2) exchanger = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
  ASSERT_NE(exchanger, nullptr);
  EXPECT_EQ(static_cast<const std::string&>(exchanger->RawDataFileName), "None");
}

TEST_F(ExampleSystemPropertiesTest, OnePipesSlurryFluidTakesItsOwnSolids) {
  const std::int16_t savedAccess = WORKMOD::SlurryModulesAccess;
  OpenFixtureModel("output", "Sand Slurry Line.qrl");
  ASSERT_EQ(WORKMOD::GetSlurryModelMode(), 2);
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, User& v) {
    EXPECT_EQ(box.caption(), "Confirmation");  // the stored results are cleared
    v.click(box.BTN_OK);
  });
  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
    EXPECT_TRUE(f.OPT_SlurryType[1].value());
    EXPECT_TRUE(f.OPT_SlurryType[1].enabled());
    EXPECT_FALSE(f.BTN_SameAsParent.enabled());
    EXPECT_FALSE(f.PIC_ButtonImage.visible());
    EXPECT_TRUE(f.BTN_EditSolidDB.visible());
    u.click(f.OPT_SlurryType[2]);
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.click(f.BTN_Add);
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.selectTab(f.SSTab, 1);
    u.click(f.OPT_SlurryCalcMethod[1]);
    u.click(f.OPT_SolidSource[1]);
    u.select(f.CMB_SlurryConcType, "Volume Fraction");
    u.select(f.CMB_SolidConcentrationUnits, "Percent");
    u.type(f.TXT_SolidAmount, "10");
    u.select(f.CMB_SolidDensityUnits, "kg/m3");
    u.type(f.TXT_SolidDensity, "2650");
    u.select(f.CMB_SolidD50Units, "mm");
    u.type(f.TXT_SolidD50, "0.2");
    u.type(f.TXT_SolidM, "1");
    u.selectTab(f.SSTab, 0);
    u.click(f.OPT_PropertyVariation[1]);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  const SysPropsData& sp = COMPDATA::SysProps;
  ASSERT_EQ(sp.SlurryType, 3);
  ASSERT_EQ(sp.PropertyVariation, 1);
  ASSERT_FLOAT_EQ(sp.Fluid(1)->SolidConcentration, 10.0f);

  h.user().clickTool(main->ABR_Main, 1802);
  InputForm& md = *main->ModelDataWindow();
  const std::int16_t pipe = static_cast<std::int16_t>(ui::ToInt(md.GRD_PipeInput.rowData(2)));
  h.onModal<PipeForm>([&](PipeForm& p, User& pu) {
    h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
      EXPECT_EQ(f.caption(), "Pipe Fluid Properties");
      EXPECT_TRUE(f.OPT_SlurryType[2].value());
      EXPECT_FALSE(f.OPT_SlurryType[1].enabled());
      EXPECT_FALSE(f.OPT_SlurryType[2].enabled());
      EXPECT_FALSE(f.BTN_SameAsParent.visible());
      EXPECT_FALSE(f.PIC_ButtonImage.visible());
      EXPECT_FALSE(f.BTN_EditSolidDB.visible());
      u.selectTab(f.SSTab, 1);
      EXPECT_EQ(f.TXT_SolidAmount.text(), "10");
      u.type(f.TXT_SolidAmount, "20");
      u.click(f.BTN_OK);
    });
    pu.selectTab(p.TAB_Specs, PipeForm::kTabFluid);
    pu.click(p.BTN_FluidProperties);
    pu.click(p.BTN_OK);
  });
  h.user().dblClickCell(md.GRD_PipeInput, 2, 1);
  h.verifyAllConsumed();
  const CPipe& edited = *GLOBAL::PipeList[static_cast<std::size_t>(pipe)];
  ASSERT_GE(edited.FluidIndex, 2);
  ASSERT_NE(sp.Fluid(edited.FluidIndex), nullptr);
  EXPECT_FLOAT_EQ(sp.Fluid(edited.FluidIndex)->SolidConcentration, 20.0f);
  EXPECT_FLOAT_EQ(sp.Fluid(1)->SolidConcentration, 10.0f);
  WORKMOD::SlurryModulesAccess = savedAccess;
}

// In a child scenario the drop-down arrow beside "Same As Parent" drops the same menu as the
// button: "Fluid Data" puts the parent's fluid state back into the window, and OK keeps it.
TEST_F(ExampleSystemPropertiesTest, TheParentsFluidDataComeBackFromTheButtonsArrow) {
  OpenFixtureModel("output", "Steam Loop.qrl");
  const float parentPressure = COMPDATA::SysProps.SystemPressure;
  ASSERT_GT(parentPressure, 0.0f);
  test_support::CreateAndLoadChildScenario(h, *main, "Hotter");
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, User& v) {
    EXPECT_EQ(box.caption(), "Confirmation");  // the stored results are cleared
    v.click(box.BTN_OK);
  });
  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
    u.type(f.TXT_Pressure, "80");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  ASSERT_FLOAT_EQ(COMPDATA::SysProps.SystemPressure, 80.0f);
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    EXPECT_TRUE(f.BTN_SameAsParent.enabled());
    ASSERT_TRUE(f.PIC_ButtonImage.visible());
    EXPECT_EQ(f.TXT_Pressure.text(), "80");
    h.onPopup("Same As Parent").choose(1);
    u.click(f.PIC_ButtonImage);
    EXPECT_FLOAT_EQ(std::stof(f.TXT_Pressure.text()), parentPressure);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_FLOAT_EQ(COMPDATA::SysProps.SystemPressure, parentPressure);
}

}  // namespace
