// The check of database fluids when a scenario loads: a fluid whose data differ from the user's
// fluid database may be updated (system properties recomputed, stored results cleared), kept,
// or the loading cancelled.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/fluids/CFluid.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenario.h"
#include "tests/support/ProjectFixture.h"

namespace {

// A database fluid of a constant viscosity whose density falls linearly with temperature.
std::unique_ptr<CFluid> FluidUpdateBrine(const std::string& name, float density0, float viscosity) {
  auto fluid = std::make_unique<CFluid>();
  fluid->FluidName = name;
  fluid->FluidType = 1;
  fluid->TemperatureUnits = "deg. F";
  fluid->MinTemp = 32.0f;
  fluid->MaxTemp = 200.0f;
  fluid->DensityUnits = "lbm/ft3";
  fluid->ViscosityUnits = "centipoise";
  fluid->SetDensityConstant(0, density0);
  fluid->SetDensityConstant(1, -0.01f);
  fluid->SetViscosityConstant(0, viscosity);
  return fluid;
}

class FluidUpdateCheck : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    COMMON::SetBeepHandler([] {});
    COMPDATA::CustomFluidNames.clear();
    COMPDATA::CustomFluidNames.push_back(nullptr);
    COMPDATA::CustomFluidNames.push_back(FluidUpdateBrine("BRINE", 64.0f, 2.0f));
    SysPropsData& sp = COMPDATA::SysProps;
    sp.AddFluid(FluidUpdateBrine("Brine", 62.0f, 1.0f));
    sp.AddFluid(FluidUpdateBrine("Brine", 62.0f, 1.0f));  // the same name again: asked once
    sp.Fluid(1)->FluidNameAlias = "Plant brine";
    sp.FluidTemperature = 100.0f;
    sp.FluidTemperatureUnits = "deg. F";
    sp.FluidDensity = 61.0f;
    sp.FluidDensityUnits = "lbm/ft3";
    sp.FluidViscosity = 1.0f;
    sp.FluidViscosityUnits = "centipoise";
    sp.FluidVaporPressure = 0.5f;
    sp.FluidVaporPressureUnits = "psia";
    scenario.NumArchiveSets = 1;
  }
  void TearDown() override {
    COMPDATA::CustomFluidNames.clear();
    ProjectFixture::TearDown();
  }

  // Answers the question with an option (0 to 2), or with Cancel for -1.
  void Answer(int option) {
    h.onModal<GeneralOptionsForm>([this, option](GeneralOptionsForm& box, ui::test::User& u) {
      caption = box.caption();
      text = box.LBL_GeneralOptions.caption();
      if (option < 0) {
        u.click(box.BTN_Cancel);
        return;
      }
      u.click(box.OPT_GeneralOptions[static_cast<std::size_t>(option)]);
      u.click(box.BTN_OK);
    });
  }

  ui::test::Harness h;
  CScenario scenario;
  std::string caption, text;
};

TEST_F(FluidUpdateCheck, UpdatingTakesTheDatabaseDataAndRecomputesTheSystemProperties) {
  Answer(0);
  EXPECT_EQ(scenario.CheckScenarioFluids(), 1);
  h.verifyAllConsumed();
  EXPECT_EQ(caption, "Update Fluids");
  EXPECT_NE(text.find("database:\n\nBrine\n\nNOTE: Fluid updates"), std::string::npos) << text;
  const SysPropsData& sp = COMPDATA::SysProps;
  EXPECT_EQ(sp.Fluid(1)->DensityConstant(0), 64.0f);
  EXPECT_EQ(sp.Fluid(1)->FluidNameAlias, "Plant brine");
  EXPECT_EQ(sp.Fluid(2)->DensityConstant(0), 62.0f);  // the repeat was not compared
  // Hand values at 100 deg. F: 64 - 0.01 x 100 = 63 lbm/ft3; 2 centipoise.
  EXPECT_NEAR(sp.FluidDensity, 63.0f, 1e-4f);
  EXPECT_NEAR(sp.FluidViscosity, 2.0f, 1e-5f);
  // The fluid has no vapor pressure data.
  EXPECT_EQ(sp.FluidVaporPressure, 0.0f);
  EXPECT_EQ(sp.FluidVaporPressureUnits, "None");
  EXPECT_FALSE(scenario.IsThereOutputDataAvailable());
}

TEST_F(FluidUpdateCheck, KeepingOrCancellingChangesNothing) {
  struct Case {
    int option;
    std::int16_t result;
  };
  for (const Case c : {Case{1, 0}, Case{2, -1}, Case{-1, -1}}) {
    SCOPED_TRACE(c.option);
    Answer(c.option);
    EXPECT_EQ(scenario.CheckScenarioFluids(), c.result);
    EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->DensityConstant(0), 62.0f);
    EXPECT_EQ(COMPDATA::SysProps.FluidDensity, 61.0f);
    EXPECT_TRUE(scenario.IsThereOutputDataAvailable());
  }
  h.verifyAllConsumed();
}

TEST_F(FluidUpdateCheck, NoQuestionWhenTheFluidsMatchOrInABatchRun) {
  COMPDATA::SysProps.Fluid(1)->SetDensityConstant(0, 64.0f);
  COMPDATA::SysProps.Fluid(1)->SetViscosityConstant(0, 2.0f);
  EXPECT_EQ(scenario.CheckScenarioFluids(), 0);
  COMPDATA::SysProps.Fluid(1)->SetDensityConstant(0, 50.0f);
  GLOBAL::BatchMode = true;
  EXPECT_EQ(scenario.CheckScenarioFluids(), 0);
  GLOBAL::BatchMode = false;
  EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->DensityConstant(0), 50.0f);
  h.verifyAllConsumed();
}

}  // namespace
