// A whole network run on a slurry chosen in the System Properties window: the engineer opens a
// model file, picks the basic water slurry with sand on the Slurry Data page, presses OK and runs
// the model. The run's mixture density and each pipe's friction loss are checked against values
// worked out by hand from the fluid library's water, the solids and the flow the run found:
// the mixture density by volume fractions, the friction gradient as the carrier's gradient plus
// the settling excess 0.22 (Sm - Sf) (V50 / V)^M of the simplified method.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "windows/SystemPropertiesForm.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

constexpr double kSlurryNetPi = 3.14159265358979;
constexpr double kSlurryNetG = 9.80665;                  // m/s2
constexpr double kSlurryNetKgM3PerLbmFt3 = 16.0184634;   // kg/m3 in one lbm/ft3
constexpr double kSlurryNetPaPerPsi = 6894.757;
constexpr double kSlurryNetMetresPerFoot = 0.3048;
// Specific gravities are taken against water at 62.375 lbm/ft3.
constexpr double kSlurryNetWaterReference = 62.375 * kSlurryNetKgM3PerLbmFt3;

class SystemPropertiesSlurryNetwork : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    savedAccess_ = WORKMOD::SlurryModulesAccess;
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    WORKMOD::SlurryModulesAccess = 2;
    COMPDATA::SolutionControl = SolutionControlData{};
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    WORKMOD::SlurryModulesAccess = savedAccess_;
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  std::int16_t savedAccess_ = 0;
};

TEST_F(SystemPropertiesSlurryNetwork, SandSlurryFromTheWindowRunsWithHandDensityAndFrictionLoss) {
  // The shipped line from a pressurized vessel through a cooler to an open tank: 3 in pipes of a
  // fixed Darcy factor 0.02, 300 ft and 500 ft long.
  const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "slurry-network";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path model = folder / "Heat Exchanger Line.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" /
                    "Heat Exchanger Line.qrl",
                model);
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumPipes, 2);

  // Analysis > System Properties: water at 70 F with 3 % by volume of sand of 2650 kg/m3 and
  // d50 0.1 mm, the simplified method with M = 1. (Much more sand of a coarser size would need
  // more head than the vessel gives at any velocity: the line would plug, and the run says that
  // the flow did not converge.)
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_SlurryType[1]);
    u.select(f.CMB_SimpleTemperatureUnits, "deg. F");
    u.type(f.TXT_SimpleTemperature, "70");
    u.click(f.OPT_SlurryCalcMethod[1]);
    u.click(f.OPT_SolidSource[1]);
    u.select(f.CMB_SlurryConcType, "Volume Fraction");
    u.select(f.CMB_SolidConcentrationUnits, "Percent");
    u.type(f.TXT_SolidAmount, "3");
    u.select(f.CMB_SolidDensityUnits, "kg/m3");
    u.type(f.TXT_SolidDensity, "2650");
    u.select(f.CMB_SolidD50Units, "mm");
    u.type(f.TXT_SolidD50, "0.1");
    u.type(f.TXT_SolidM, "1");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::SysProps.SlurryMethod, 1);
  ASSERT_TRUE(main->ModelReady());

  h.onModal<IterateForm>([&](IterateForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Converged");
    u.click(f.BTN_ViewOutput);
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);

  // The carrier: the fluid library's water at 70 F.
  CFluid water;
  std::int16_t error = 0;
  CUSTOM::LoadCustomFluid("Water at 1 atm", water, 0, error);
  ASSERT_EQ(error, 0);
  const double rhoW = water.GetDensityValue(70.0f, false) * Units::DensityToLbmPerFt3Factor(water.DensityUnits) *
                      kSlurryNetKgM3PerLbmFt3;
  const double muW = water.GetViscosityValue(70.0f, false) * Units::ViscosityToBaseFactor(water.ViscosityUnits) *
                     Units::BaseToViscosityFactor("Pa-sec");
  const double cv = 0.03, rhoS = 2650.0, d50mm = 0.1, m = 1.0, fw = 0.02;
  const double rhoM = (1.0 - cv) * rhoW + cv * rhoS;
  const double sm = rhoM / kSlurryNetWaterReference, sf = rhoW / kSlurryNetWaterReference, ss = rhoS / kSlurryNetWaterReference;
  const double v50 = 3.93 * std::pow(d50mm, 0.35) * std::pow((ss - 1.0) / 1.65, 0.45) * std::pow(muW / 0.0010016, -0.25);

  // The model's density is the mixture's.
  EXPECT_NEAR(COMPDATA::SysProps.FluidDensity * Units::DensityToLbmPerFt3Factor(COMPDATA::SysProps.FluidDensityUnits) *
                  kSlurryNetKgM3PerLbmFt3,
              rhoM, 1e-3 * rhoM);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    EXPECT_NEAR(GLOBAL::PipeList[static_cast<std::size_t>(p)]->rho() * kSlurryNetKgM3PerLbmFt3, rhoM, 1e-3 * rhoM) << p;
  }
  // The first pipe runs level from the vessel to the cooler: its stagnation pressure falls by the
  // friction loss alone. The velocity follows from the run's mass flow, the mixture density and
  // the 3 in bore.
  const CPipe& pipe = *GLOBAL::PipeList[1];
  ASSERT_EQ(pipe.Number(), 1);
  const double area = kSlurryNetPi * 0.25 * std::pow(3.0 * 0.0254, 2.0);
  const double v = std::fabs(pipe.OutputFlowPipe) * 0.45359237 / (rhoM * area);
  ASSERT_GT(v, 0.5);
  const double iF = fw * v * v / (2.0 * kSlurryNetG * 3.0 * 0.0254);
  const double im = iF + 0.22 * (sm - sf) * std::pow(v50 / v, m);
  const double lengthM = 300.0 * kSlurryNetMetresPerFoot;
  const double handDrop = im * kSlurryNetG * rhoW * lengthM / kSlurryNetPaPerPsi;  // psi
  EXPECT_NEAR(pipe.OutputPressureStag(1) - pipe.OutputPressureStag(2), handDrop, 5e-3 * handDrop);
  // Sand raises the loss well above that of the carrier alone at the same velocity.
  EXPECT_GT(handDrop, iF * kSlurryNetG * rhoW * lengthM / kSlurryNetPaPerPsi * 1.1);
}

}  // namespace
