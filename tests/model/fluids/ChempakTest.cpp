// The Chempak method on a synthetic data set: readers, property requests, range limits,
// mixtures, the stored-mixture writer and the component list. Expected values are worked out
// by hand from the flat and linear tables of the fixture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/Chempak.h"
#include "model/fluids/FLUID.h"
#include "solver/SOLVMOD.h"
#include "tests/model/fluids/ChempakFixture.h"
#include "tests/support/ProjectFixture.h"

namespace fs = std::filesystem;
using chempak_fixture::Component;

namespace {

// Component 1: the fixture's test liquid.
Component First() { return chempak_fixture::TestLiquid(); }

// Component 2: M 50, 180..380 K, Tc 450 K, Pc 4 MPa; omega = 0.434294 * 3.5 - 1.
Component Second() {
  Component c = First();
  c.Number = 2;
  c.Texts = {"C2X", "Testene", "Syn", "", ""};
  c.Header = {0, 50, 180, 380, 7, 300, 450, 4e6f, 0.005f, 0.5f, 0.5f, 0, 0, 0};
  c.Density = [](float T) { return 700.0f - 0.5f * (T - 180.0f); };
  c.SpecHeat = [](float) { return 1000.0f; };
  c.Conductivity = [](float) { return 0.1f; };
  c.Viscosity = [](float T) { return 2e-4f * std::exp(400.0f / T); };
  c.LnReducedPv = [](float T) { return -3.5f + 0.012f * (T - 315.0f); };
  c.GasViscosity = [](float) { return 1.5e-5f; };
  c.GasConductivity = [](float) { return 0.03f; };
  c.IdealCp = [](float) { return 1000.0f; };
  c.IdealH = [](float T) { return 500.0f * T; };
  c.IdealS = [](float T) { return 1000.0f + T; };
  return c;
}

double Rel(double expected) { return std::fabs(expected) * 2e-4; }

class ChempakData : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder_ = fs::path(std::getenv("RUREVUV_HOME")) / "chempak_data";
    chempak_fixture::Writer w(folder_);
    // Liquid viscosity: A = 1, D = 0.25, C = 0.1. Gas conductivity: only d1 = 0.001 (d4 = 1).
    // Gas viscosity: Z1 = c2 = 1 times FP0.
    const std::vector<float> viscosity = {1, 0, 1, 1, 1, 0.5f, 0, 1, 0, 1, 0.1f};
    std::vector<float> conductivity(28, 0.0f);
    conductivity[24] = 0.001f;
    conductivity[27] = 1.0f;
    const std::vector<float> gasViscosity = {0, 1};
    w.WriteCorrelations(viscosity, conductivity, gasViscosity, [](int table, int, float, float pr) {
      switch (table) {
        case 0: return 0.9f;                    // Z
        case 1: return 0.05f + 0.01f * pr * pr;  // liquid volume, quadratic in Pr
        case 2: return -3.0f;
        case 3: return -2.0f;
        case 4: return -0.2f;
        case 5: return -0.1f;
        case 6: return 0.5f;
        default: return 0.3f;
      }
    });
    w.WriteComponent(First());
    w.WriteComponent(Second());
    Component low = First();  // vapour pressure at Tmin 30.7 Pa
    low.Number = 3;
    low.LnReducedPv = [](float T) { return -12.0f + 0.05f * (T - 200.0f); };
    w.WriteComponent(low);
    Component noLimits = First();
    noLimits.Number = 4;
    noLimits.Integers[1] = 14;
    w.WriteComponent(noLimits);
    Component hot = First();  // minimum temperature above the critical temperature
    hot.Number = 5;
    hot.Header[6] = 190.0f;
    w.WriteComponent(hot);
    Component user = chempak_fixture::TestUserLiquid();
    user.OverrideFirstPoints = true;
    user.FirstEnthalpyPoint = 777.0f;
    user.FirstEntropyPoint = 9.0f;
    w.WriteComponent(user);

    COMPDATA::SysProps = SysPropsData();
    auto fluid = std::make_unique<CFluid>();
    fluid->FluidType = 3;
    COMPDATA::SysProps.AddFluid(std::move(fluid));
    COMPDATA::SysProps.InterpolationType = 1;
    COMPDATA::SysProps.FractionUnitsType = 1;
    Chempak::DataFolder = folder_.string();
    ASSERT_TRUE(Chempak::LoadChempakCorrelationTables());
  }
  void TearDown() override {
    fs::remove_all(folder_);
    ProjectFixture::TearDown();
  }

  void Read(std::int16_t number) {
    Chempak::ComponentData.Number = number;
    ASSERT_TRUE(Chempak::ReadChempakComponent());
  }
  double Get(std::int16_t code, double psia, double degR, std::int32_t question, std::int16_t phase) {
    return Chempak::GetChempakProperty(code, psia, degR, question, error_, phase, 0, 0.0f);
  }

  fs::path folder_;
  std::int16_t error_ = -1;
};

TEST_F(ChempakData, CorrelationFileAndGrids) {
  const auto& c = Chempak::CorrelationData;
  EXPECT_FLOAT_EQ(c.ReducedTemperatures[1], 0.3f);
  EXPECT_FLOAT_EQ(c.ReducedTemperatures[50], 5.2f);
  EXPECT_FLOAT_EQ(c.ReducedPressures[35], 6.8f);
  EXPECT_FLOAT_EQ(c.LiquidViscosityCoefs[6], 0.5f);
  EXPECT_FLOAT_EQ(c.LiquidViscosityCoefs[11], 0.1f);
  EXPECT_FLOAT_EQ(c.GasConductivityCoefs[25], 0.001f);
  EXPECT_FLOAT_EQ(c.GasConductivityCoefs[28], 1.0f);
  EXPECT_FLOAT_EQ(c.GasViscosityCoefs[2], 1.0f);
  // Value at Tr index 7, Pr index 11 (Pr = 2): record 35 * 6 + 11.
  EXPECT_FLOAT_EQ(c.Grids[Chempak::kLiquidVolume][2][35 * 6 + 10], 0.05f + 0.01f * 4.0f);
  EXPECT_FLOAT_EQ(c.R, 8314.39f);
}

TEST_F(ChempakData, MissingFilesAreReportedNotFatal) {
  Chempak::DataFolder = (folder_ / "none").string();
  EXPECT_FALSE(Chempak::LoadChempakCorrelationTables());
  Chempak::ComponentData.Number = 1;
  EXPECT_FALSE(Chempak::ReadChempakComponent());
  std::vector<std::int16_t> numbers{0, 1};
  EXPECT_FALSE(Chempak::LoadChempakModelFluids((folder_ / "none").string(), numbers, 1));
  // A component number past the end of the files.
  Chempak::DataFolder = folder_.string();
  Chempak::ComponentData.Number = 700;
  EXPECT_FALSE(Chempak::ReadChempakComponent());
}

TEST_F(ChempakData, StandardComponentAndItsSetUp) {
  Read(1);
  const auto& d = Chempak::ComponentData;
  EXPECT_EQ(d.TypeCode, 13);
  EXPECT_EQ(d.InUse, 1);
  EXPECT_FLOAT_EQ(d.M(), 100.0f);
  EXPECT_FLOAT_EQ(d.Header[10], 0.0f);  // 0.005 is below 0.01
  EXPECT_FLOAT_EQ(d.Density[11], 800.0f);
  EXPECT_FLOAT_EQ(d.Reference[3], 1000.0f);
  EXPECT_FLOAT_EQ(d.Step, 20.0f);
  EXPECT_NEAR(d.SpecificGasConstant, 83.1439, 1e-3);
  EXPECT_NEAR(d.Omega, 0.302882, 2e-5);
  EXPECT_NEAR(d.PolarFactor, -1.546197, 2e-4);
  EXPECT_NEAR(d.Weights[2], 0.761393, 5e-5);
  EXPECT_NEAR(d.Weights[1], 0.238607, 5e-5);
  EXPECT_FLOAT_EQ(d.Weights[3], 0.0f);
  EXPECT_NEAR(d.Zc, 0.481094, 1e-5);
  EXPECT_FLOAT_EQ(d.Critical1.Tc, 500.0f);
  EXPECT_FLOAT_EQ(d.Critical2.Zc, d.Zc);
  EXPECT_FLOAT_EQ(d.PMax, 1e8f);
  EXPECT_FLOAT_EQ(d.PMin, 100.0f);  // Pv(Tmin) = 55.5 kPa is lowered to 100 Pa
}

TEST_F(ChempakData, PressureLimitsByTypeAndRange) {
  Read(3);
  EXPECT_NEAR(Chempak::ComponentData.PMin, 30.721, 0.01);  // Pv at Tmin below 100 Pa
  Read(4);  // type 14: no limits of its own, the last ones stay
  EXPECT_NEAR(Chempak::ComponentData.PMin, 30.721, 0.01);
  Read(5);  // Tmin at or above Tc
  EXPECT_FLOAT_EQ(Chempak::ComponentData.PMin, 100.0f);
  EXPECT_FLOAT_EQ(Chempak::ComponentData.PMax, 1e8f);
}

TEST_F(ChempakData, UserComponent) {
  Chempak::ComponentData.Number = 601;
  ASSERT_TRUE(Chempak::ReadChempakUserComponent());
  const auto& d = Chempak::ComponentData;
  EXPECT_FLOAT_EQ(d.Enthalpy[1], 0.0f);
  EXPECT_FLOAT_EQ(d.Entropy[1], 0.0f);
  EXPECT_FLOAT_EQ(d.Enthalpy[2], 20500.0f);
  EXPECT_FLOAT_EQ(d.Pc(), 0.0f);
  EXPECT_FLOAT_EQ(d.LnReducedPv[5], 0.0f);
  // Liquid properties at 300 K (540 R) from the tables alone, phase ignored.
  EXPECT_NEAR(Get(2, 14.7, 540, 0, 1), 950 * 0.06242796548856326, 1e-3);
  EXPECT_EQ(error_, 0);
  EXPECT_NEAR(Get(3, 14.7, 540, 0, 0), 100500 * 0.0004299225400442615, 1e-3);
  EXPECT_NEAR(Get(5, 14.7, 540, 0, 0), 800 / (1 - 300.0 / 400) * 0.00023884585558014526, 1e-5);
  EXPECT_NEAR(Get(6, 14.7, 540, 0, 0), 1e-3 * std::exp(1.0) * 0.6719690688969898, 1e-6);
  // Above Tmax: the limit is the user component's own maximum.
  Get(2, 14.7, 360 * 1.8, 0, 0);
  EXPECT_EQ(error_, 2);
  EXPECT_FLOAT_EQ(SOLVMOD::RangeLimitMaxTemperature, 630.0f);
}

TEST_F(ChempakData, LiquidPropertiesAtTemperatureAndPressure) {
  Read(1);
  const double psia = 2e6 * 0.0001450377;  // 2 MPa at 300 K
  EXPECT_NEAR(Get(2, psia, 540, 0, 0), 55.524182, Rel(55.524182));
  EXPECT_EQ(error_, 0);
  EXPECT_NEAR(Get(5, psia, 540, 0, 0), 0.895672, Rel(0.895672));
  // Viscosity and conductivity corrected for the pressure above Pv.
  EXPECT_NEAR(Get(6, psia, 540, 0, 0), 5.124550e-4, Rel(5.124550e-4));
  EXPECT_NEAR(Get(7, psia, 540, 0, 0), 0.0855154, Rel(0.0855154));
  // Within 0.1 Pc of the vapour pressure: no correction.
  const double nearPv = 3e5 * 0.0001450377;
  EXPECT_NEAR(Get(6, nearPv, 310 * 1.8, 0, 0), 4.654995e-4, Rel(4.654995e-4));
  EXPECT_NEAR(Get(7, nearPv, 540, 0, 0), 0.0867264, Rel(0.0867264));
}

TEST_F(ChempakData, SlurryCarrierPropertiesOfAChempakFluid) {
  Read(1);
  const double psia = 2e6 * 0.0001450377;  // 2 MPa at 300 K
  CFluid& fluid = *COMPDATA::SysProps.Fluids[1];
  fluid.DensityPureFluid = fluid.ViscosityPureFluid = -1.0f;
  fluid.SetSolidFractions(static_cast<float>(psia), 540.0f);
  // 55.524182 lbm/ft3 and 5.124550e-4 lbm/ft-s in kg/m3 and Pa-s.
  EXPECT_NEAR(fluid.DensityPureFluid, 55.524182 / 0.06242796548856326, Rel(889.41));
  EXPECT_NEAR(fluid.ViscosityPureFluid, 5.124550e-4 * 1.488164, Rel(7.626e-4));
  EXPECT_EQ(fluid.DensityMixture, fluid.DensityPureFluid);
}

TEST_F(ChempakData, StandardAccuracyInterpolatesBilinearly) {
  Read(1);
  COMPDATA::SysProps.InterpolationType = 2;
  EXPECT_NEAR(Get(2, 2e6 * 0.0001450377, 540, 0, 0), 55.545244, Rel(55.545244));
  COMPDATA::SysProps.InterpolationType = 1;
  EXPECT_NEAR(Get(2, 2e6 * 0.0001450377, 540, 0, 0), 55.524182, Rel(55.524182));
}

TEST_F(ChempakData, VapourProperties) {
  Read(1);
  const double psia = 1e6 * 0.0001450377;
  const double T = 600 * 1.8;
  EXPECT_NEAR(Get(2, psia, T, 0, 1), 1.3904489, Rel(1.3904489));
  EXPECT_NEAR(Get(3, psia, T, 0, 1), 254.164019, Rel(254.164019));
  EXPECT_NEAR(Get(4, psia, T, 0, 1), 0.94375978, Rel(0.94375978));
  EXPECT_NEAR(Get(5, psia, T, 0, 1), 0.48762100, Rel(0.48762100));
  EXPECT_NEAR(Get(7, psia, T, 0, 1), 0.011565320, Rel(0.011565320));
  // At or below 2 bar the gas viscosity is the low-pressure table value.
  EXPECT_NEAR(Get(6, 2e5 * 0.0001450377, T, 0, 1), 1.4111350e-5, Rel(1.4111350e-5));
  // Above it the pressure correction applies (reduced temperature 0.8).
  EXPECT_NEAR(Get(6, psia, 400 * 1.8, 0, 1), 2.1254462e-4, Rel(2.1254462e-4));
  EXPECT_EQ(error_, 0);
}

TEST_F(ChempakData, SaturationQuestions) {
  Read(1);
  // Vapour pressure at 300 K.
  EXPECT_NEAR(Get(0, 0, 540, -1, 0), 21.898795, Rel(21.898795));
  // Saturation temperature at Pc exp(-3.2): 330 K; beyond the table ends Tmin and Tc.
  EXPECT_NEAR(Get(1, 29.560282, 0, -1, 0), 594.0, 0.05);
  EXPECT_NEAR(Get(1, 1e-3, 0, -1, 0), 360.0, 1e-3);
  EXPECT_NEAR(Get(1, 5e6 * std::exp(-2.0) * 0.0001450377, 0, -1, 0), 900.0, 1e-3);
  // Vapour pressure above Tc: error 2, limit Tc.
  Get(0, 0, 520 * 1.8, -1, 0);
  EXPECT_EQ(error_, 2);
  EXPECT_FLOAT_EQ(SOLVMOD::RangeLimitMaxTemperature, 900.0f);
}

TEST_F(ChempakData, LimitsAndRangeFailures) {
  Read(1);
  struct Case {
    std::int16_t code;
    std::int32_t question;
    std::int16_t phase;
    double expected;
  } cases[] = {
      {0, 0, 0, 0.0},       {1, 0, 1, 0.0},    {1, 1, 1, 2340.0}, {1, 1, 0, 720.0},
      {1, 2, 0, 360.0},     {0, 1, 0, 14503.77}, {0, 2, 0, 0.01450377},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Get(c.code, 100, 540, c.question, c.phase), c.expected, 1e-3 + Rel(c.expected)) << c.code << c.question;
    EXPECT_EQ(error_, 0);
  }
  // Above 1300 K in either phase; below Tmin; above pmax; below pmin.
  Get(2, 100, 1400 * 1.8, 0, 1);
  EXPECT_EQ(error_, 2);
  EXPECT_FLOAT_EQ(SOLVMOD::RangeLimitMaxTemperature, 2340.0f);
  Get(2, 100, 150 * 1.8, 0, 0);
  EXPECT_EQ(error_, 1);
  EXPECT_FLOAT_EQ(SOLVMOD::RangeLimitMinTemperature, 360.0f);
  Get(2, 1.5e8 * 0.0001450377, 540, 0, 0);
  EXPECT_EQ(error_, 4);
  EXPECT_NEAR(SOLVMOD::RangeLimitMaxPressure, 14503.77, 0.01);
  Get(2, 50 * 0.0001450377, 540, 0, 1);
  EXPECT_EQ(error_, 3);
  EXPECT_NEAR(SOLVMOD::RangeLimitMinPressure, 0.01450377, 1e-6);
}

class ChempakMixture : public ChempakData {
 protected:
  void Load(std::vector<std::int16_t> numbers) {
    const auto n = static_cast<std::int16_t>(numbers.size());
    numbers.insert(numbers.begin(), 0);
    ASSERT_TRUE(Chempak::LoadChempakModelFluids(folder_.string(), numbers, n));
  }
  void Set(std::vector<double> fractions) {
    Chempak::ChempakFractionMatrix m(fractions.size() + 1, {0.0, 0.0, 0.0});
    for (std::size_t i = 0; i < fractions.size(); ++i) m[i + 1][1] = fractions[i];
    Chempak::SetChempakMixtureFractions(m, static_cast<std::int16_t>(fractions.size()), 1, true, 1);
  }
};

TEST_F(ChempakMixture, TwoComponentsByMass) {
  Load({1, 2});
  Set({2, 2});
  const auto& w = Chempak::MixtureWork;
  EXPECT_EQ(w.InputError, 0);
  EXPECT_DOUBLE_EQ(w.Fractions[1][1], 0.5);
  EXPECT_NEAR(w.Fractions[1][2], 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(w.Fractions[2][2], 2.0 / 3.0, 1e-6);
  const auto& d = Chempak::ComponentData;
  EXPECT_EQ(d.TypeCode, 16);
  EXPECT_NEAR(d.M(), 66.666667, 1e-3);
  EXPECT_NEAR(d.Tc(), 466.124735, 0.01);
  EXPECT_NEAR(d.Pc(), 4310460.3, 5.0);
  EXPECT_NEAR(d.vc(), 0.00340467, 1e-7);
  EXPECT_NEAR(d.Tmin(), 186.666667, 1e-3);
  EXPECT_FLOAT_EQ(d.Tmax(), d.Tc());
  EXPECT_NEAR(d.IdealCp[4], 1500.0, 1e-2);
  EXPECT_NEAR(d.LnReducedPv[1], -4.913333, 1e-5);
  EXPECT_NEAR(d.GasViscosity[1], 1.2644077e-5, 1e-10);
  EXPECT_EQ(d.PolarityClass, 1);
  EXPECT_DOUBLE_EQ(Chempak::GetChempakComponentMolWeight(8, 2), 50.0);
  EXPECT_DOUBLE_EQ(Chempak::GetChempakComponentMolWeight(7, 2), 0.0);
}

TEST_F(ChempakMixture, PureFractionTakesTheComponentsCriticalConstants) {
  Load({1, 2});
  Set({1, 0});
  const auto& d = Chempak::ComponentData;
  EXPECT_FLOAT_EQ(d.Tc(), 500.0f);
  EXPECT_FLOAT_EQ(d.Pc(), 5e6f);
  EXPECT_FLOAT_EQ(d.M(), 100.0f);
}

TEST_F(ChempakMixture, SingleComponentKeepsItsTables) {
  Load({1});
  Set({1});
  const auto& s = Chempak::Store.Slots[1];
  EXPECT_FLOAT_EQ(s.Header[5], 999.0f);
  EXPECT_FLOAT_EQ(s.Density[11], 800.0f);
  EXPECT_FLOAT_EQ(s.SurfaceTension[3], 0.0f);
  EXPECT_EQ(s.Integers[2], 1);
  EXPECT_EQ(s.Integers[1], 16);
  EXPECT_FLOAT_EQ(Chempak::ComponentData.Tc(), 500.0f);
  // The pseudo-component answers like the component itself.
  std::int16_t error = -1;
  EXPECT_NEAR(Chempak::GetChempakProperty(5, 290.0754, 540, 0, error, 0, 0, 0.0f), 0.895672, Rel(0.895672));
}

TEST_F(ChempakMixture, PseudoComponentReferenceState) {
  Load({1});
  Set({1});
  // Reference at 273.15 K on the saturated liquid: offsets cancel the flat departures
  // (-3 R Tc and -2 R per unit mass), ideal-gas values are taken at 273.15 K.
  const auto& d = Chempak::ComponentData;
  EXPECT_NEAR(d.Reference[1], 273.15, 1e-3);
  EXPECT_NEAR(d.Reference[2], 5e6 * std::exp(-3.7685), 0.05);
  EXPECT_NEAR(d.Reference[3], 273150.0, 0.05);
  EXPECT_NEAR(d.Reference[4], 3546.3, 1e-3);
  EXPECT_NEAR(d.Reference[5], 124715.85, 0.05);
  EXPECT_NEAR(d.Reference[6], 166.2878, 1e-3);
  std::int16_t error = -1;
  EXPECT_NEAR(Chempak::GetChempakProperty(3, 0, 273.15 * 1.8, -1, error, 0, 0, 0.0f), 0.0, 1e-4);
  EXPECT_NEAR(Chempak::GetChempakProperty(4, 0, 273.15 * 1.8, -1, error, 0, 0, 0.0f), 0.0, 1e-5);
  EXPECT_EQ(error, 0);
}

TEST_F(ChempakMixture, BadInputBuildsNothing) {
  Load({1, 2});
  Set({2, 2});
  const float tc = Chempak::ComponentData.Tc();
  Set({-1, 2});
  EXPECT_EQ(Chempak::MixtureWork.InputError, 4);
  EXPECT_FLOAT_EQ(Chempak::ComponentData.Tc(), tc);
  Set({0, 0});
  EXPECT_NE(Chempak::MixtureWork.InputError, 0);
  EXPECT_FLOAT_EQ(Chempak::ComponentData.Tc(), tc);
  Chempak::MixtureWork.Numbers[2] = 650;
  Set({1, 1});
  EXPECT_EQ(Chempak::MixtureWork.InputError, 2);
  // A fluid that is not a Chempak fluid is left alone.
  Chempak::MixtureWork.Numbers[2] = 2;
  COMPDATA::SysProps.Fluid(1)->FluidType = 1;
  Chempak::MixtureWork.InputError = 0;
  Set({-1, 1});
  EXPECT_EQ(Chempak::MixtureWork.InputError, 0);
}

TEST_F(ChempakMixture, UserComponentIsReadDirectly) {
  Load({601, 1});
  EXPECT_TRUE(Chempak::MixtureWork.FileMode);
  EXPECT_EQ(Chempak::ComponentData.Number, 601);
  EXPECT_FLOAT_EQ(Chempak::ComponentData.Density[3], 950.0f);
  EXPECT_DOUBLE_EQ(Chempak::GetChempakComponentMolWeight(8, 1), 0.0);
}

TEST_F(ChempakMixture, StoredMixtureRoundTripAndClear) {
  Load({1, 2});
  Set({2, 2});
  auto& w = Chempak::MixtureWork;
  w.PseudoNumber = 1001;
  ASSERT_TRUE(Chempak::WriteChempakStoredMixture());
  chempak_fixture::Writer files(folder_);
  EXPECT_NEAR(files.Real("CP23.DTR", 1), 1.01f, 1e-6);
  EXPECT_NEAR(files.Real("CP23.DTR", 6), 2.0f / 3.0f, 1e-6);
  EXPECT_EQ(files.Text("CP18.DTR", 5 * 1000 + 2), std::string(40, ' '));
  Read(1001);
  const auto& d = Chempak::ComponentData;
  EXPECT_EQ(d.TypeCode, 16);
  EXPECT_NEAR(d.Tc(), 466.124735, 0.01);
  EXPECT_FLOAT_EQ(d.Header[5], w.BuildHeader[5]);
  EXPECT_FLOAT_EQ(d.Critical1.Tc, w.BuildCritical[5]);
  EXPECT_FLOAT_EQ(d.Critical2.Pc, w.BuildCritical[10]);
  EXPECT_NEAR(d.Critical1.Tc, 1.0 / 3 * 500 + 2.0 / 3 * 450, 1e-3);
  ASSERT_TRUE(Chempak::ClearChempakStoredMixture());
  EXPECT_EQ(files.Text("CP18.DTR", 5 * 1000 + 2).substr(0, 11), "not in use ");
  Read(1001);
  EXPECT_EQ(Chempak::ComponentData.InUse, 0);
}

TEST_F(ChempakData, ComponentListAndVersionFromTheDataFolder) {
  GLOBAL::SearchPaths.resize(16);
  GLOBAL::SearchPaths[9] = std::make_unique<CPathObj>();
  GLOBAL::SearchPaths[9]->SetUpPathObj("Chempak", "CP0.DTR", folder_.string());
  FLUID::LoadChempakFluidList();
  ASSERT_EQ(FLUID::NumChempakComponents, 750);
  EXPECT_EQ(FLUID::ChempakComponentNames[1][1], "Testane");
  EXPECT_EQ(FLUID::ChempakComponentNames[2][2], "Syn");
  EXPECT_EQ(FLUID::ChempakComponentNames[2][3], "-");
  EXPECT_EQ(FLUID::ChempakComponentNames[601][1], "User liquid");
  EXPECT_TRUE(FLUID::ChempakComponentNames[6][1].empty());
  chempak_fixture::Writer(folder_).WriteVersion("1.2");
  FLUID::ChempakFluidsAvailable = true;
  FLUID::CheckChempakDataVersion();
  EXPECT_TRUE(FLUID::ChempakFluidsAvailable);
  chempak_fixture::Writer(folder_).WriteVersion("1.1");
  FLUID::CheckChempakDataVersion();
  EXPECT_FALSE(FLUID::ChempakFluidsAvailable);
  FLUID::ChempakFluidsAvailable = true;
  GLOBAL::SearchPaths[9].reset();
}

}  // namespace

// The energy balance finds a Chempak temperature from an enthalpy: the user liquid's enthalpy is
// 2000 (T - 250) + 500 J/kg with T in K. Its saturation request fails, so the search starts at
// 750 deg. R, above the liquid's range, and has to come down into it.
TEST_F(ChempakData, TemperatureFoundFromEnthalpy) {
  Chempak::ComponentData.Number = 601;
  ASSERT_TRUE(Chempak::ReadChempakUserComponent());
  for (const double kelvin : {270.0, 300.0, 335.0}) {
    SCOPED_TRACE(kelvin);
    SOLVMOD::RunStatus = 0;
    const double enthalpy = (2000.0 * (kelvin - 250.0) + 500.0) * 0.0004299225400442615;
    EXPECT_NEAR(SOLVMOD::SolveChempakTemperature(3, enthalpy, 14.7), kelvin * 1.8, 0.05);
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
  }
}

// From the saturation temperature of an ordinary component the search brackets the enthalpy of
// the liquid below it and refines to the temperature that has it.
TEST_F(ChempakData, TemperatureFoundBelowSaturation) {
  Read(1);
  const double psia = 14.7;
  for (const double degR : {450.0, 540.0, 600.0}) {
    SCOPED_TRACE(degR);
    SOLVMOD::RunStatus = 0;
    const double enthalpy = Get(3, psia, degR, 0, 0);
    ASSERT_EQ(error_, 0);
    EXPECT_NEAR(SOLVMOD::SolveChempakTemperature(3, enthalpy, psia), degR, 0.05);
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
  }
}
