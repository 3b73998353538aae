// The solids of a slurry: the solids effect on the carrier's properties, the slurry's fractions
// and densities, particle settling, and the replacement of a fluid's solid by a database solid.
// Expected values are worked out by hand from the slurry formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "common/COMMON.h"
#include "common/units/Units.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"

#include "tests/support/MessageCapture.h"

namespace {

using testsupport::Silent;
using testsupport::Quiet;

class Slurry : public ::testing::Test {
 protected:
  void SetUp() override {
    Units::InitUnitFamilies();
    COMMON::SetMessageBoxHandler(&Quiet);
    COMMON::SetBeepHandler(&Silent);
  }
  void TearDown() override {
    COMMON::SetMessageBoxHandler(nullptr);
    COMMON::SetBeepHandler(nullptr);
    COMPDATA::Solids.clear();
  }

  // Water-like carrier: 1000 kg/m3 and 1 centipoise at any temperature (deg. C), carrying a
  // sand of 2650 kg/m3 with d50 0.2 mm and d85 0.5 mm.
  static void MakeSlurry(CFluid& fluid) {
    fluid.FluidType = 1;
    fluid.TemperatureUnits = "deg. C";
    fluid.DensityUnits = "kg/m3";
    fluid.SetDensityConstant(0, 1000.0f);
    fluid.ViscosityUnits = "centipoise";
    fluid.SetViscosityConstant(0, 1.0f);
    auto solid = std::make_unique<CSolids>();
    solid->SolidName = "Sand";
    solid->DensityUnits = "kg/m3";
    solid->SetNumCurveFitConsts(0, 1);
    solid->SetCurveFitConstant(0, 0, 2650.0f);
    solid->Setd50d85Units("mm");
    solid->Setd50(0.2f);
    solid->Setd85(0.5f);
    fluid.SetFluidSolid(std::move(solid));
    fluid.NumSolidsAdded = 1;
    fluid.SolidConcentrationType = 1;
    fluid.SolidConcentration = 20.0f;
    fluid.SolidConcentrationUnits = "Percent";
  }
};

TEST_F(Slurry, WithoutSolidsEveryPropertyIsTheCarriersValue) {
  CFluid fluid;
  for (int kind = 0; kind <= 4; ++kind)
    EXPECT_EQ(fluid.GetSolidEffect(kind, 12.5, "kg/m3", 20.0, "deg. C"), 12.5) << kind;
  // Solids added but no mass fraction yet: still the carrier value.
  MakeSlurry(fluid);
  fluid.SolidMassFraction = 0.0f;
  fluid.SolidVolFraction = 0.3f;
  EXPECT_EQ(fluid.GetSolidEffect(0, 1000.0, "kg/m3", 20.0, "deg. C"), 1000.0);
}

TEST_F(Slurry, SolidsEffectOnEachProperty) {
  CFluid fluid;
  MakeSlurry(fluid);
  CSolids& solid = *fluid.FluidSolid();
  fluid.SolidVolFraction = 0.2f;
  fluid.SolidMassFraction = 0.4f;

  // Density: 1000 x 0.8 + 2650 x 0.2 = 1330 kg/m3; in lbm/ft3 the solid is converted too.
  EXPECT_NEAR(fluid.GetSolidEffect(0, 1000.0, "kg/m3", 20.0, "deg. C"), 1330.0, 1e-3);
  EXPECT_NEAR(fluid.GetSolidEffect(0, 62.42796, "lbm/ft3", 68.0, "deg. F"), 1330.0 * 0.06242796, 1e-3);

  // Viscosity: unchanged whatever the fractions, or the override in the caller's unit.
  EXPECT_EQ(fluid.GetSolidEffect(1, 1.0, "centipoise", 20.0, "deg. C"), 1.0);
  fluid.OverrideViscosity = true;
  fluid.NewViscosity = 0.004f;
  fluid.NewViscosityUnits = "Pa-sec";
  EXPECT_NEAR(fluid.GetSolidEffect(1, 1.0, "centipoise", 20.0, "deg. C"), 4.0, 1e-5);

  // Specific heat by mass: 4.18 x 0.6 + 0.8 x 0.4 = 2.828 kJ/kg-K; nothing without solid units.
  solid.SpecificHeatUnits = "kJ/kg-K";
  solid.SetNumCurveFitConsts(1, 1);
  solid.SetCurveFitConstant(1, 0, 0.8f);
  EXPECT_NEAR(fluid.GetSolidEffect(2, 4.18, "kJ/kg-K", 20.0, "deg. C"), 2.828, 1e-5);
  EXPECT_EQ(fluid.GetSolidEffect(2, 4.18, "None", 20.0, "deg. C"), 4.18);

  // Conductivity: ks = kf gives kf for any fraction; kf 0.6, ks 3.0, phi 0.2:
  // 0.6 (1.2 + 3 - 0.4 (0.6 - 3)) / (1.2 + 3 + 0.2 (0.6 - 3)) = 0.6 x 5.16 / 3.72 = 0.832258.
  solid.ThermalConductivityUnits = "W/m-K";
  solid.SetNumCurveFitConsts(2, 1);
  solid.SetCurveFitConstant(2, 0, 0.6f);
  EXPECT_NEAR(fluid.GetSolidEffect(3, 0.6, "W/m-K", 20.0, "deg. C"), 0.6, 1e-6);
  solid.SetCurveFitConstant(2, 0, 3.0f);
  EXPECT_NEAR(fluid.GetSolidEffect(3, 0.6, "W/m-K", 20.0, "deg. C"), 0.832258, 1e-5);

  // The evaluators apply the effect through their own conditions.
  EXPECT_NEAR(fluid.GetDensityValue(20.0f, true), 1330.0f, 1e-3f);
  EXPECT_EQ(fluid.GetDensityValue(20.0f, false), 1000.0f);
}

TEST_F(Slurry, SolidFitsAreEvaluatedAtTheirOwnTemperatureUnit) {
  CFluid fluid;
  MakeSlurry(fluid);
  CSolids& solid = *fluid.FluidSolid();
  fluid.SolidVolFraction = 0.5f;
  fluid.SolidMassFraction = 0.5f;
  // Specific heat fit in deg. F: cp = 0.5 + 0.01 T; at 20 deg. C (68 deg. F) 1.18.
  solid.CurveFitTemperatureUnits = "deg. F";
  solid.SpecificHeatUnits = "kJ/kg-K";
  solid.SetNumCurveFitConsts(1, 2);
  solid.SetCurveFitConstant(1, 0, 0.5f);
  solid.SetCurveFitConstant(1, 1, 0.01f);
  EXPECT_NEAR(fluid.GetSolidEffect(2, 4.0, "kJ/kg-K", 20.0, "deg. C"), 0.5 * 4.0 + 0.5 * 1.18, 1e-4);
  // Density fit in deg. F too: 2700 - 1 T at 68 deg. F gives 2632; phi 0.5 with 1000.
  solid.SetNumCurveFitConsts(0, 2);
  solid.SetCurveFitConstant(0, 0, 2700.0f);
  solid.SetCurveFitConstant(0, 1, -1.0f);
  EXPECT_NEAR(fluid.GetSolidEffect(0, 1000.0, "kg/m3", 20.0, "deg. C"), 1816.0, 1e-2);
}

TEST_F(Slurry, FractionsByConcentrationType) {
  // rho_f 1000, rho_s 2650.
  struct Case {
    std::int32_t type;
    float concentration;
    const char* units;
    double phi;
    double x;
  };
  const Case cases[] = {
      {1, 20.0f, "Percent", 0.2, 530.0 / 1330.0},
      {1, 0.2f, "Decimal", 0.2, 530.0 / 1330.0},
      // 265 kg of solids in a m3: phi 0.1, x = 265 / (265 + 900).
      {0, 265.0f, "None", 0.1, 265.0 / 1165.0},
      // x 0.5: phi = (0.5 / 2650) / (0.5 / 2650 + 0.5 / 1000) = 1000 / 3650.
      {2, 50.0f, "Percent", 1000.0 / 3650.0, 0.5},
      {3, 1.0f, "None", 1000.0 / 3650.0, 0.5},
  };
  for (const Case& c : cases) {
    CFluid fluid;
    MakeSlurry(fluid);
    fluid.SolidConcentrationType = c.type;
    fluid.SolidConcentration = c.concentration;
    fluid.SolidConcentrationUnits = c.units;
    fluid.SetSolidFractions(14.7f, 20.0f);
    EXPECT_NEAR(fluid.SolidVolFraction, c.phi, 1e-6) << c.type << " " << c.units;
    EXPECT_NEAR(fluid.SolidMassFraction, c.x, 1e-6) << c.type << " " << c.units;
    EXPECT_NEAR(fluid.DensityMixture, 1000.0 * (1.0 - c.phi) + 2650.0 * c.phi, 1e-2) << c.type;
    EXPECT_NEAR(fluid.DensityPureFluid, 1000.0f, 1e-3f);
    EXPECT_NEAR(fluid.DensitySolids, 2650.0f, 1e-2f);
    EXPECT_NEAR(fluid.ViscosityPureFluid, 0.001f, 1e-8f);
  }
  // An unknown concentration type keeps the previous fractions.
  CFluid fluid;
  MakeSlurry(fluid);
  fluid.SolidConcentrationType = 7;
  fluid.SolidVolFraction = 0.11f;
  fluid.SolidMassFraction = 0.22f;
  fluid.SetSolidFractions(14.7f, 20.0f);
  EXPECT_EQ(fluid.SolidVolFraction, 0.11f);
  EXPECT_EQ(fluid.SolidMassFraction, 0.22f);
}

TEST_F(Slurry, SettlingVelocitiesDragAndDepositionVelocity) {
  CFluid fluid;
  MakeSlurry(fluid);
  fluid.SetSolidFractions(14.7f, 20.0f);
  // d50 0.2 mm: V0 = sqrt(1650 x 9.81 x 0.0002 / 6000) = 0.0232282, Re = 4.6456 (below 10):
  // V = V0 (Re / (3 (1 + 0.08 Re^1.2)) + 2.8 / (1 + 30000 Re^-3.2)) = 0.0241898 m/s.
  EXPECT_NEAR(fluid.Vt50, 0.0241898f, 2e-6f);
  // Cd = 4 d (rho_s - rho_f) g / (3 V^2 rho_f) = 7.37659.
  EXPECT_NEAR(fluid.Cd50, 7.37659f, 2e-3f);
  // w' = 2.7 (1650 x 9.81 x 0.001 / 1000^2)^(1/3) = 0.0683162; w50 = 0.9 Vt50 + w'.
  EXPECT_NEAR(fluid.w50, 0.0900699f, 2e-6f);
  // d85 0.5 mm: Re = 18.36 (10 to 260), V = V0 10^(0.2069 + 0.5 s - 0.158 s^1.72) = 0.0772466.
  EXPECT_NEAR(fluid.Vt85, 0.0772466f, 5e-6f);
  EXPECT_NEAR(fluid.Cd85, 1.80843f, 5e-4f);
  EXPECT_NEAR(fluid.w85, 0.137821f, 5e-6f);

  // Re above 260 (5 mm): 4.24 V0 = 0.492438 m/s.
  fluid.FluidSolid()->Setd85(5.0f);
  fluid.SetSolidFractions(14.7f, 20.0f);
  EXPECT_NEAR(fluid.Vt85, 0.492438f, 5e-5f);

  // A positive Vo/Vs scales the sphere's velocity; a negative one takes the shape ratio at d*:
  // for 0.5 mm d* = 12.648 and the shape factor 0.4 give 0.763163.
  fluid.FluidSolid()->Setd85(0.5f);
  fluid.FluidSolid()->VoVs = 0.5f;
  fluid.SetSolidFractions(14.7f, 20.0f);
  EXPECT_NEAR(fluid.Vt50, 0.5f * 0.0241898f, 2e-6f);
  fluid.FluidSolid()->VoVs = -0.4f;
  fluid.SetSolidFractions(14.7f, 20.0f);
  EXPECT_NEAR(fluid.Vt85, 0.763163f * 0.0772466f, 2e-6f);

  // Solids lighter than the carrier do not settle; w' is then 2.7.
  fluid.FluidSolid()->SetCurveFitConstant(0, 0, 900.0f);
  fluid.SetSolidFractions(14.7f, 20.0f);
  EXPECT_EQ(fluid.Vt50, 0.0f);
  EXPECT_EQ(fluid.w50, 0.0f);
}

TEST_F(Slurry, FluidsWithoutSolidsClearTheSlurryQuantities) {
  CFluid fluid;
  MakeSlurry(fluid);
  fluid.SetSolidFractions(14.7f, 20.0f);
  ASSERT_GT(fluid.Vt50, 0.0f);
  const float cd50 = fluid.Cd50;
  fluid.NumSolidsAdded = 0;
  fluid.SetSolidFractions(14.7f, 20.0f);
  EXPECT_EQ(fluid.SolidVolFraction, 0.0f);
  EXPECT_EQ(fluid.SolidMassFraction, 0.0f);
  EXPECT_EQ(fluid.DensitySolids, 0.0f);
  EXPECT_EQ(fluid.DensityMixture, 1000.0f);
  EXPECT_EQ(fluid.Vt50, 0.0f);
  EXPECT_EQ(fluid.w85, 0.0f);
  EXPECT_EQ(fluid.Cd50, cd50);  // kept
  // Without solids a property without a unit gives 0.
  fluid.DensityUnits = "None";
  fluid.SetSolidFractions(14.7f, 20.0f);
  EXPECT_EQ(fluid.DensityPureFluid, 0.0f);
  EXPECT_EQ(fluid.DensityMixture, 0.0f);
  EXPECT_NEAR(fluid.ViscosityPureFluid, 0.001f, 1e-8f);
}

TEST_F(Slurry, ACarrierOfZeroDensityKeepsThePreviousFractions) {
  CFluid fluid;
  MakeSlurry(fluid);
  fluid.SolidConcentrationType = 2;
  fluid.SolidConcentration = 50.0f;
  fluid.SetDensityConstant(0, 0.0f);
  fluid.SolidVolFraction = 0.3f;
  fluid.SetSolidFractions(14.7f, 20.0f);
  EXPECT_EQ(fluid.SolidMassFraction, 0.5f);
  EXPECT_EQ(fluid.SolidVolFraction, 0.3f);
  EXPECT_EQ(fluid.Vt50, 0.0f);
}

TEST_F(Slurry, WaterCarrierTakesTheWaterProperties) {
  CFluid fluid;
  MakeSlurry(fluid);
  fluid.FluidType = 4;
  fluid.TemperatureUnits = "deg. R";
  // 20 deg. C (527.67 deg. R) at 14.696 psia: 998.21 kg/m3, 1.0016 mPa-s.
  fluid.SetSolidFractions(14.696f, 527.67f);
  EXPECT_NEAR(fluid.DensityPureFluid, 998.21f, 0.05f);
  EXPECT_NEAR(fluid.ViscosityPureFluid, 0.0010016f, 2e-6f);
  EXPECT_NEAR(fluid.SolidVolFraction, 0.2f, 1e-6f);
}

TEST_F(Slurry, ShapeVelocityRatio) {
  EXPECT_FLOAT_EQ(CFluid::GetShapeVelocityRatio(1.0f, 3.7f), 1.0f);
  EXPECT_FLOAT_EQ(CFluid::GetShapeVelocityRatio(1.0f, 250.0f), 1.0f);
  EXPECT_NEAR(CFluid::GetShapeVelocityRatio(0.4f, 10.0f), 0.77f, 1e-6f);
  EXPECT_NEAR(CFluid::GetShapeVelocityRatio(0.1f, 1.0f), 0.26f, 1e-6f);
  EXPECT_NEAR(CFluid::GetShapeVelocityRatio(0.3f, 100.0f), 0.56f, 1e-6f);
  const float between = CFluid::GetShapeVelocityRatio(0.25f, 10.0f);
  EXPECT_GT(between, 0.50f);
  EXPECT_LT(between, 0.64f);
  // Log-log midway: shape 0.25 between 0.2 and 0.3 at w = log(1.25) / log(1.5).
  const double w = std::log10(1.25) / std::log10(1.5);
  EXPECT_NEAR(between, std::pow(10.0, std::log10(0.5) + w * (std::log10(0.64) - std::log10(0.5))), 1e-6);
  // d* beyond the table extends the last interval: 0.4 at d* 250.
  const double t = (std::log10(250.0) - std::log10(40.0)) / (std::log10(100.0) - std::log10(40.0));
  EXPECT_NEAR(CFluid::GetShapeVelocityRatio(0.4f, 250.0f),
              std::pow(10.0, std::log10(0.71) + t * (std::log10(0.68) - std::log10(0.71))), 1e-6);
}

TEST_F(Slurry, ResetSolidObjTakesACopyOfADatabaseSolid) {
  COMPDATA::Solids.clear();
  COMPDATA::Solids.resize(1);
  auto sand = std::make_unique<CSolids>();
  sand->SolidName = "Sand";
  sand->Setd50d85Units("mm");
  sand->Setd50(0.3f);
  COMPDATA::Solids.push_back(std::move(sand));

  CFluid fluid;
  fluid.SolidMassFraction = 0.4f;
  fluid.SolidVolFraction = 0.2f;
  fluid.ResetSolidObj(1);
  ASSERT_NE(fluid.FluidSolid(), nullptr);
  EXPECT_NE(fluid.FluidSolid(), COMPDATA::Solids[1].get());
  EXPECT_EQ(fluid.FluidSolid()->SolidName, "Sand");
  EXPECT_NEAR(fluid.FluidSolid()->d50Meters(), 0.0003f, 1e-9f);
  EXPECT_EQ(fluid.SolidMassFraction, 0.4f);

  for (std::int16_t index : {0, 2, -1}) {
    fluid.ResetSolidObj(index);
    ASSERT_NE(fluid.FluidSolid(), nullptr);
    EXPECT_EQ(fluid.FluidSolid()->SolidName, "");
    EXPECT_EQ(fluid.SolidMassFraction, 0.0f);
    EXPECT_EQ(fluid.SolidVolFraction, 0.0f);
  }
}

TEST_F(Slurry, MixtureItemsAreReplacedInPlace) {
  CFluid fluid;
  fluid.AddMixtureItem();
  fluid.AddMixtureItem();
  auto item = std::make_unique<CCPMixture>();
  item->FluidName = "Methanol";
  item->MixtureFraction = 0.25f;
  CCPMixture* raw = item.get();
  fluid.SetCPMixture(2, std::move(item));
  EXPECT_EQ(fluid.CPMixture(2), raw);
  fluid.SetCPMixture(3, std::make_unique<CCPMixture>());  // outside the list: nothing
  EXPECT_EQ(fluid.CPNumFluidsInMixture(), 2);
  fluid.ClearAllMixtures();
  EXPECT_EQ(fluid.CPNumFluidsInMixture(), 0);
  EXPECT_EQ(fluid.CPMixture(1), nullptr);
}

TEST_F(Slurry, MixtureRecordsRoundTripAndBadItemsAreRefused) {
  CFluid mixture;
  mixture.FluidName = "Glycol, water";
  mixture.FluidType = 3;
  mixture.CPMixtureNumber = 1;
  const char* names[2] = {"Ethylene glycol", "Water"};
  for (int i = 0; i < 2; ++i) {
    mixture.AddMixtureItem();
    CCPMixture* item = mixture.CPMixture(i + 1);
    item->FluidName = names[i];
    item->FluidNameAlias = std::string(names[i]) + ", alias";
    item->Fluid_IR = static_cast<std::int16_t>(100 + i);
    item->MixtureFraction = i == 0 ? 0.3f : 0.7f;
  }
  const std::string line = mixture.BuildData(false, false);
  CFluid back;
  std::string problem;
  ASSERT_TRUE(back.ParseData(line, &problem)) << problem;
  EXPECT_EQ(back.BuildData(false, false), line);
  ASSERT_EQ(back.CPNumFluidsInMixture(), 2);
  EXPECT_EQ(back.CPMixture(2)->FluidNameAlias, "Water, alias");
  EXPECT_EQ(back.CPMixture(2)->Fluid_IR, 101);
  EXPECT_EQ(back.CPMixture(1)->MixtureFraction, 0.3f);

  // A component number or a fraction that is no number: refused, the fluid unchanged.
  for (const std::string& bad : {std::string(",100,"), std::string(",0.3,")}) {
    std::string damaged = line;
    damaged.replace(damaged.find(bad), bad.size(), ",x1,");
    EXPECT_FALSE(back.ParseData(damaged, &problem)) << damaged;
    EXPECT_NE(problem.find("Glycol"), std::string::npos) << problem;
    EXPECT_EQ(back.BuildData(false, false), line);
  }
}

}  // namespace
