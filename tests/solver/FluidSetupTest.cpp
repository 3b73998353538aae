// The fluid set-up of a run: the Chempak components of the model, pipe properties with constant,
// variable and heat-transfer properties, the data-range messages and the temperature limits.
#include "tests/solver/NetworkFixture.h"
#include "tests/model/fluids/ChempakFixture.h"
#include "tests/support/MessageCapture.h"

#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/GLOBAL.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/Chempak.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using chempak_fixture::Component;

// Two ordinary components (numbers 1 and 2) and a user liquid (601) of 950 kg/m3, cp 800 J/kg-K,
// k 0.2 W/m-K and viscosity 1e-3 exp(300 / T) Pa-s.
void WriteChempakData(const fs::path& folder) {
  chempak_fixture::Writer w(folder);
  w.WriteCorrelations({1, 0, 1, 1, 1, 0.5f, 0, 1, 0, 1, 0.1f}, std::vector<float>(28, 0.0f), {0, 1},
                      [](int table, int, float, float pr) { return table == 1 ? 0.05f + 0.01f * pr * pr : 0.5f; });
  const Component first = chempak_fixture::TestLiquid();
  w.WriteComponent(first);
  Component second = first;
  second.Number = 2;
  second.Texts = {"C2X", "Testene", "Syn", "", ""};
  second.Header = {0, 50, 180, 380, 7, 300, 450, 4e6f, 0.005f, 0.5f, 0.5f, 0, 0, 0};
  w.WriteComponent(second);
  w.WriteComponent(chempak_fixture::TestUserLiquid());
}

class FluidSetupTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    folder_ = fs::path(std::getenv("RUREVUV_HOME")) / "chempak_data";
    WriteChempakData(folder_);
    GLOBAL::SearchPaths.resize(16);
    GLOBAL::SearchPaths[9] = std::make_unique<CPathObj>();
    GLOBAL::SearchPaths[9]->SetUpPathObj("Chempak", "CP0.DTR", folder_.string());
    COMPDATA::SysProps = SysPropsData();
    COMPDATA::SysProps.InterpolationType = 1;
    COMPDATA::SysProps.FractionUnitsType = 1;
    testsupport::g_messages.clear();
    COMMON::SetMessageBoxHandler(testsupport::Record);
    COMMON::SetBeepHandler([] {});
  }
  void TearDown() override {
    GLOBAL::SearchPaths[9].reset();
    fs::remove_all(folder_);
    SOLVMOD::TempLowerLimit = 0.00001f;
    SOLVMOD::TempUpperLimit = 10000.0f;
    NetworkFixture::TearDown();
  }

  static CFluid& AddFluid(std::int16_t type, const std::string& name, std::int16_t number) {
    auto fluid = std::make_unique<CFluid>();
    fluid->FluidType = type;
    fluid->FluidName = name;
    fluid->CPFluid_IR = number;
    const std::int16_t index = COMPDATA::SysProps.AddFluid(std::move(fluid));
    return *COMPDATA::SysProps.Fluid(index);
  }
  static void AddComponent(CFluid& fluid, const std::string& name, std::int16_t number, float fraction) {
    fluid.AddMixtureItem();
    auto item = std::make_unique<CCPMixture>();
    item->FluidName = name;
    item->Fluid_IR = number;
    item->MixtureFraction = fraction;
    fluid.SetCPMixture(fluid.CPNumFluidsInMixture(), std::move(item));
  }

  fs::path folder_;
};

// A mixture and a pure fluid that share a component: the component is loaded once, and a
// component without a fraction is left out.
TEST_F(FluidSetupTest, ModelComponentsAreLoadedOnce) {
  CFluid& mixture = AddFluid(3, "Blend", 0);
  AddComponent(mixture, "Testane", 1, 0.7f);
  AddComponent(mixture, "Testene", 2, 0.3f);
  AddComponent(mixture, "Unused", 3, -1.0f);
  AddFluid(2, "TESTANE", 1);
  ASSERT_TRUE(SOLVMOD::BuildModelFluidList(1, 2));
  ASSERT_EQ(SOLVMOD::NumFluidComponents, 2);
  EXPECT_EQ(SOLVMOD::FluidComponentNames[1], "TESTANE");  // the later spelling stands
  EXPECT_EQ(SOLVMOD::FluidComponentNames[2], "Testene");
  EXPECT_EQ(SOLVMOD::FluidComponentIds[1], 1);
  EXPECT_EQ(SOLVMOD::FluidComponentIds[2], 2);
  EXPECT_EQ(Chempak::MixtureWork.NumComponents, 2);
  EXPECT_EQ(Chempak::MixtureWork.Numbers[2], 2);

  // The fractions of a pure component: 1 for it, 0 for the others.
  SOLVMOD::SetPureComponentFraction(2, 2);
  EXPECT_EQ(SOLVMOD::MixtureFractions[1][2], 0.0);
  EXPECT_EQ(SOLVMOD::MixtureFractions[2][2], 1.0);

  // Without the data files the components cannot be loaded, and the run's set-up says so.
  GLOBAL::SearchPaths[9]->SetUpPathObj("Chempak", "CP0.DTR", (folder_ / "none").string());
  EXPECT_FALSE(SOLVMOD::BuildModelFluidList(1, 2));
  COMPDATA::SysProps.Fluid(1)->FluidType = 2;
  SOLVMOD::RunStatus = 0;
  SOLVMOD::SetupSolverInput(false);
  EXPECT_EQ(SOLVMOD::RunStatus, -5);
}

// With constant properties, a set-up after the system fluid's temperature, density or viscosity
// changed, in value or unit, gives the pipes what a set-up of those settings gives when nothing
// is held from before; a unit the conversions do not know warns in every set-up.
TEST_F(FluidSetupTest, ConstantPropertiesFollowTheSystemFluidFromRunToRun) {
  SysPropsData& sys = COMPDATA::SysProps;
  Jct(kAssignedPressure, 1);
  Jct(kAssignedPressure, 2);
  CPipe& pipe = Pipe(1, 1, 2);
  SOLVMOD::SetConnectionIndexes(0, 0);
  const float savedAir = Units::AirDensity;
  auto base = [&] {
    sys.PropertyVariation = 0;
    sys.FluidTemperature = 60.0f;
    sys.FluidTemperatureUnits = "deg. F";
    sys.FluidDensity = 62.4f;
    sys.FluidDensityUnits = "lbm/ft3";
    sys.FluidViscosity = 1.0f;
    sys.FluidViscosityUnits = "centipoise";
    Units::AirDensity = savedAir;
  };
  auto values = [&] {
    SOLVMOD::RunStatus = 0;
    SOLVMOD::SetupSolverInput(false);
    SOLVMOD::SetPipeFluidProperties();
    return std::vector<double>{pipe.OutputPipeTemperature(1), pipe.OutputPipeTemperature(2), pipe.rho(), pipe.mu};
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool sgAir = false;  // the system density in "S.G. air"
  };
  constexpr bool sgAir = true;
  const Case cases[] = {
      {"temperature", [&] { sys.FluidTemperature = 120.0f; }},
      {"temperature unit", [&] { sys.FluidTemperatureUnits = "deg. C"; }},
      {"density", [&] { sys.FluidDensity = 50.0f; }},
      {"density unit", [&] { sys.FluidDensityUnits = "kg/m3"; }},
      {"air density of S.G. air", [&] { Units::AirDensity = 0.05f; }, sgAir},
      {"viscosity", [&] { sys.FluidViscosity = 2.0f; }},
      {"viscosity unit", [&] { sys.FluidViscosityUnits = "kg/sec-m"; }},
  };
  for (const Case& c : cases) {
    // Fresh: set up after a set-up of other numbers.
    base();
    if (c.sgAir) sys.FluidDensityUnits = "S.G. air";
    c.change();
    const float t = sys.FluidTemperature, rho = sys.FluidDensity, mu = sys.FluidViscosity;
    sys.FluidTemperature = t + 7.0f;
    sys.FluidDensity = rho * 3.0f;
    sys.FluidViscosity = mu * 3.0f;
    values();
    sys.FluidTemperature = t;
    sys.FluidDensity = rho;
    sys.FluidViscosity = mu;
    const std::vector<double> fresh = values();
    base();
    if (c.sgAir) sys.FluidDensityUnits = "S.G. air";
    const std::vector<double> before = values();
    EXPECT_EQ(values(), before) << c.what;
    c.change();
    EXPECT_NE(fresh, before) << c.what;
    EXPECT_EQ(values(), fresh) << c.what;
  }

  base();
  sys.FluidDensityUnits = "lbm per barrel of nothing";
  testsupport::g_messages.clear();
  values();
  values();
  EXPECT_EQ(testsupport::g_messages.size(), 2u);
  Units::AirDensity = savedAir;
}

// With constant properties every pipe starts at the system's temperature and the junctions at
// its ends at that temperature within the limits: converted once where the conversion knows the
// unit, by each pipe where it does not (the value as it stands, with a warning for each pipe), and
// 530 deg. R where the system fluid's temperature is no independent variable.
TEST_F(FluidSetupTest, ConstantPropertiesStartThePipesAndTheirEndsAtTheSystemTemperature) {
  SysPropsData& sys = COMPDATA::SysProps;
  CJctCommon* jcts[] = {&Jct(kAssignedPressure, 1), &Jct(kBranch, 2), &Jct(kAssignedPressure, 3)};
  CPipe* pipes[] = {&Pipe(1, 1, 2), &Pipe(2, 2, 3)};
  SOLVMOD::SetConnectionIndexes(0, 0);
  CFluid& fluid = AddFluid(1, "Water", 0);
  struct Case {
    const char* units;
    std::int16_t independentVariable;
    float pipeRankine;
    std::size_t warnings;
  };
  const Case cases[] = {
      {"deg. F", 0, 519.67f, 0},
      {"deg. X", 0, 60.0f, 2},
      {"deg. F", 1, 530.0f, 0},
  };
  SOLVMOD::TempUpperLimit = 500.0f;
  for (const Case& c : cases) {
    sys.PropertyVariation = 0;
    sys.FluidTemperature = 60.0f;
    sys.FluidTemperatureUnits = c.units;
    fluid.IndependentVariableType = c.independentVariable;
    for (CJctCommon* jct : jcts) jct->OutputTemperatureStag = 0.0;
    testsupport::g_messages.clear();
    SOLVMOD::RunStatus = 0;
    SOLVMOD::SetupSolverInput(false);
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << c.units;
    EXPECT_EQ(testsupport::g_messages.size(), c.warnings) << c.units;
    for (const CPipe* pipe : pipes) {
      EXPECT_FLOAT_EQ(pipe->OutputPipeTemperature(1), c.pipeRankine) << c.units << " pipe " << pipe->Number();
      EXPECT_FLOAT_EQ(pipe->OutputPipeTemperature(2), c.pipeRankine) << c.units << " pipe " << pipe->Number();
    }
    for (const CJctCommon* jct : jcts) {
      EXPECT_FLOAT_EQ(jct->OutputTemperatureStag, std::min(c.pipeRankine, 500.0f))
          << c.units << " junction " << jct->Number();
    }
  }
}

// With constant properties every pipe takes the system's density and viscosity, and the system's
// vapor pressure in psia at both ends where one is given; without one a pipe keeps its own.
TEST_F(FluidSetupTest, ConstantPropertiesGiveEveryPipeTheSystemVaporPressureWhereGiven) {
  SysPropsData& sys = COMPDATA::SysProps;
  Jct(kAssignedPressure, 1);
  Jct(kBranch, 2);
  Jct(kAssignedPressure, 3);
  CPipe* pipes[] = {&Pipe(1, 1, 2), &Pipe(2, 2, 3)};
  SOLVMOD::SetConnectionIndexes(0, 0);
  const struct {
    const char* units;
    float psia;
  } cases[] = {{"kPa", 14.50377f}, {"", 7.0f}};
  for (const auto& c : cases) {
    sys.PropertyVariation = 0;
    sys.FluidDensity = 1000.0f;
    sys.FluidDensityUnits = "kg/m3";
    sys.FluidViscosity = 1.0f;
    sys.FluidViscosityUnits = "centipoise";
    sys.FluidVaporPressure = 100.0f;
    sys.FluidVaporPressureUnits = c.units;
    for (CPipe* pipe : pipes) {
      pipe->Setvp(1, 7.0f);
      pipe->Setvp(2, 7.0f);
    }
    SOLVMOD::SetPipeFluidProperties();
    for (const CPipe* pipe : pipes) {
      EXPECT_NEAR(pipe->rho(), 62.428, 1e-3) << c.units << " pipe " << pipe->Number();
      EXPECT_GT(pipe->mu, 0.0f) << c.units << " pipe " << pipe->Number();
      EXPECT_NEAR(pipe->vp(1), c.psia, 1e-4) << c.units << " pipe " << pipe->Number();
      EXPECT_NEAR(pipe->vp(2), c.psia, 1e-4) << c.units << " pipe " << pipe->Number();
    }
  }
}

// A heat-transfer model of a user liquid (950 kg/m3, k 0.2 W/m-K, viscosity 1e-3 exp(300 / T)
// Pa-s): every pipe gets the liquid's properties at 530 deg. R (294.44 K) in solver units.
TEST_F(FluidSetupTest, HeatTransferModelTakesTheChempakLiquidProperties) {
  COMPDATA::SysProps.PropertyVariation = 2;
  AddFluid(2, "User liquid", 601);
  Jct(kAssignedPressure, 1);
  Jct(kAssignedPressure, 2);
  CPipe& pipe = Pipe(1, 1, 2);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetupTemperatureLimits();
  SOLVMOD::SetupFluidGroups(false);
  SOLVMOD::RunStatus = 0;
  SOLVMOD::SetupSolverInput(false);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_EQ(SOLVMOD::NumFluidComponents, 1);
  EXPECT_EQ(SOLVMOD::FluidTempUnitCodes[1], 4);
  pipe.SetOutputPressureStag(1, 14.7);
  pipe.SetOutputPressureStag(2, 14.7);
  SOLVMOD::SetPipeFluidProperties();
  const double kelvin = 530.0 / 1.8;
  EXPECT_NEAR(pipe.rho(), 950.0 * 0.06242796, 1e-3);
  // The library's liquid specific heat is the table value over (1 - T / Tc), Tc 400 K.
  EXPECT_NEAR(pipe.cp, 800.0 / (1.0 - kelvin / 400.0) * 2.388459e-4, 1e-4);
  EXPECT_NEAR(pipe.kt, 0.2 * 0.5777893, 1e-4);
  const double mu = 1e-3 * std::exp(300.0 / kelvin) * 0.6719689;
  EXPECT_NEAR(pipe.mu, mu, 0.01 * mu);
}

// Variable properties with two fluids: a pipe of its own fluid takes its own values, a pipe
// without them the system's, vapor pressure included.
TEST_F(FluidSetupTest, VariablePropertiesPerPipeWithSystemFallback) {
  SysPropsData& sys = COMPDATA::SysProps;
  sys.PropertyVariation = 1;
  AddFluid(1, "Water", 0);
  sys.FluidDensity = 1000.0f;
  sys.FluidDensityUnits = "kg/m3";
  sys.FluidViscosity = 1.0f;
  sys.FluidViscosityUnits = "centipoise";
  sys.FluidVaporPressure = 1.0f;
  sys.FluidVaporPressureUnits = "psia";
  Jct(kAssignedPressure, 1);
  Jct(kAssignedPressure, 2);
  CPipe& own = Pipe(1, 1, 2);
  CPipe& plain = Pipe(2, 1, 2);
  own.FluidDensity = 50.0f;
  own.FluidDensityUnits = "lbm/ft3";
  own.FluidViscosity = 2.0f;
  own.FluidViscosityUnits = "centipoise";
  own.FluidVaporPressure = 3.0f;
  own.FluidVaporPressureUnits = "psia";
  SOLVMOD::SetPipeFluidProperties();
  EXPECT_FLOAT_EQ(own.rho(), 50.0f);
  EXPECT_NEAR(own.mu, 2.0 * 6.719689e-4, 1e-8);
  EXPECT_FLOAT_EQ(own.vp(2), 3.0f);
  EXPECT_NEAR(plain.rho(), 62.42796, 1e-3);
  EXPECT_NEAR(plain.mu, 6.719689e-4, 1e-8);
  EXPECT_FLOAT_EQ(plain.vp(1), 1.0f);
  EXPECT_FLOAT_EQ(plain.vp(2), 1.0f);

  // While a system or pump curve solves the model again the pipes keep the properties they have.
  own.FluidDensity = 40.0f;
  GLOBAL::RunningSolverForSystemCurve = true;
  SOLVMOD::SetPipeFluidProperties();
  GLOBAL::RunningSolverForSystemCurve = false;
  EXPECT_FLOAT_EQ(own.rho(), 50.0f);
  SOLVMOD::SetPipeFluidProperties();
  EXPECT_FLOAT_EQ(own.rho(), 40.0f);

  // Constant properties: every pipe has the system's, vapor pressure included.
  sys.PropertyVariation = 0;
  SOLVMOD::SetPipeFluidProperties();
  EXPECT_NEAR(own.rho(), 62.42796, 1e-3);
  EXPECT_FLOAT_EQ(own.vp(1), 1.0f);
}

TEST_F(FluidSetupTest, RangeMessagesInThePreferredUnits) {
  COMPDATA::InputPrefs.PreferredUnits[7] = "deg. F";
  COMPDATA::InputPrefs.PreferredUnits[6] = "atm";
  SOLVMOD::RangeLimitMinTemperature = 360.0f;
  SOLVMOD::RangeLimitMaxTemperature = 1000.0f;
  SOLVMOD::RangeLimitMinPressure = 14.69598f;
  SOLVMOD::RangeLimitMaxPressure = 2.0f * 14.69598f;
  struct Case {
    std::int16_t kind;
    const char* text;
  };
  const Case cases[] = {
      {1, "Temperature is below lower range of -99.67 deg. F"},
      {2, "Temperature is above upper range of 540.33 deg. F"},
      {3, "Pressure is below lower range of 1 atm"},
      {4, "Pressure is above upper range of 2 atm"},
      {5, "unchanged"},
  };
  for (const Case& c : cases) {
    std::string text = "unchanged";
    SOLVMOD::GetPropertyRangeMessage(c.kind, text, false);
    EXPECT_EQ(text, c.text) << c.kind;
  }
  EXPECT_TRUE(testsupport::g_messages.empty());
  std::string text;
  SOLVMOD::GetPropertyRangeMessage(1, text, true);
  ASSERT_EQ(testsupport::g_messages.size(), 1u);
  EXPECT_EQ(testsupport::g_messages[0], "Temperature is below lower range of -99.67 deg. F");
}

TEST_F(FluidSetupTest, CrossedTemperatureLimitsLeaveTheLowerOne) {
  SOLVMOD::TempLowerLimit = 500.0f;
  SOLVMOD::TempUpperLimit = 600.0f;
  EXPECT_EQ(SOLVMOD::ClampTemperature(400.0), 500.0);
  EXPECT_EQ(SOLVMOD::ClampTemperature(550.0), 550.0);
  EXPECT_EQ(SOLVMOD::ClampTemperature(700.0), 600.0);
  SOLVMOD::TempUpperLimit = 450.0f;
  EXPECT_EQ(SOLVMOD::ClampTemperature(470.0), 500.0);
  EXPECT_EQ(SOLVMOD::ClampTemperature(700.0), 500.0);
}

}  // namespace
