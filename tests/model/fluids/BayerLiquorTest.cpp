// Bayer-liquor fluids: their units, their five properties through the property library and
// through the built-in correlations, the trace of the library calls, failures of a call, and
// their record line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "solver/SOLVMOD.h"

#include "tests/support/MessageCapture.h"

namespace {

using testsupport::g_messages;
using testsupport::Record;

// The tests share process-wide state: the message handler, the run status, the property-route
// switch, the debug level and the model path. The fixture sets a known start and puts these back
// afterwards, so that a test which switches route or turns tracing on can't change the outcome of
// the next one.
class BayerLiquor : public ::testing::Test {
 protected:
  void SetUp() override {
    Units::InitUnitFamilies();
    // The captured messages outlive a test, so they are emptied here; the tests that count them
    // rely on starting from none.
    g_messages.clear();
    COMMON::SetMessageBoxHandler(&Record);
    SOLVMOD::RunStatus = 0;
  }
  void TearDown() override {
    COMMON::SetMessageBoxHandler(nullptr);
    GLOBAL::UseOldZavuzProps = false;
    GLOBAL::DebugLevel = 0;
    GLOBAL::ModelFileName.clear();
    GLOBAL::ModelFilePath.clear();
    SOLVMOD::RunStatus = 0;
  }

  // Sets no concentrations, so the fluid keeps those it was constructed with, and the pure-water
  // values below depend on that. Tests that need a liquor call MakeTypical afterwards.
  static void MakeWater(CFluid& fluid) {
    fluid.FluidType = 5;
    fluid.SetBayerUnits();
  }
  // TA 250, TC 200, Al2O3 100, TOC 20, Na2SO4 15, NaCl 10 g/L.
  static void MakeTypical(CFluid& fluid) {
    fluid.BayerTA = 250.0f;
    fluid.BayerTC = 200.0f;
    fluid.BayerA = 100.0f;
    fluid.BayerTOC = 20.0f;
    fluid.BayerSO4 = 15.0f;
    fluid.BayerCl = 10.0f;
  }
};

TEST_F(BayerLiquor, UnitsAndReferenceState) {
  CFluid fluid;
  MakeWater(fluid);
  EXPECT_EQ(fluid.TemperatureUnits, "deg. C");
  EXPECT_EQ(fluid.DensityUnits, "gram/liter");
  EXPECT_EQ(fluid.ViscosityUnits, "centipoise");
  EXPECT_EQ(fluid.VaporPressureUnits, "kPa");
  EXPECT_EQ(fluid.SpecificHeatUnits, "kJ/kg-K");
  EXPECT_EQ(fluid.ThermalConductivityUnits, "W/m-K");
  EXPECT_EQ(fluid.RefTemp, 50.0f);
  EXPECT_EQ(fluid.RefEnthalpy, 100.0f);
  EXPECT_EQ(fluid.RefEnthalpyUnits, "kJ/kg");
}

// Both routes are held to the same values and tolerances, so a change to one that moves it away
// from the other fails here.
TEST_F(BayerLiquor, PureWaterByBothRoutes) {
  for (bool builtIn : {false, true}) {
    // False takes the property library, true the built-in correlations. A new fluid is made on
    // each pass, so nothing held in the object carries over from the first route to the second.
    GLOBAL::UseOldZavuzProps = builtIn;
    CFluid fluid;
    MakeWater(fluid);
    // 20 deg. C: 1000 x (1.0001 - 5.61e-6 x 400 + 1.728e-8 x 8000 - 3.08e-11 x 160000) g/L.
    EXPECT_NEAR(fluid.GetDensityValue(20.0f, false), 997.989f, 0.01f) << builtIn;
    // 25 deg. C check values.
    EXPECT_NEAR(fluid.GetVaporPressureValue(25.0f), 3.1655f, 0.001f) << builtIn;
    EXPECT_NEAR(fluid.GetViscosityValue(25.0f, false), 0.8990f, 0.0005f) << builtIn;
    EXPECT_NEAR(fluid.GetSpecificHeatValue(25.0f, false), 4.1895f, 0.0005f) << builtIn;
    EXPECT_NEAR(fluid.GetThermalConductivityValue(25.0f, false), 0.6107f, 0.0005f) << builtIn;
  }
  // Checked after the loop, so a message or an error status from either route fails the test.
  EXPECT_TRUE(g_messages.empty());
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
}

TEST_F(BayerLiquor, ALiquorByBothRoutes) {
  for (bool builtIn : {false, true}) {
    GLOBAL::UseOldZavuzProps = builtIn;
    CFluid fluid;
    MakeWater(fluid);
    MakeTypical(fluid);
    EXPECT_NEAR(fluid.GetDensityValue(60.0f, false), 1274.055f, 0.05f) << builtIn;
    EXPECT_NEAR(fluid.GetViscosityValue(60.0f, false), 3.2114f, 0.001f) << builtIn;
    EXPECT_NEAR(fluid.GetVaporPressureValue(60.0f), 15.5308f, 0.005f) << builtIn;
    EXPECT_NEAR(fluid.GetSpecificHeatValue(60.0f, false), 3.4598f, 0.0005f) << builtIn;
    EXPECT_NEAR(fluid.GetThermalConductivityValue(60.0f, false), 0.66163f, 0.0002f) << builtIn;
  }
}

// The second argument of GetDensityValue is true only here; the other tests pass false to get the
// liquor without its solids.
TEST_F(BayerLiquor, SolidsCorrectTheLiquor) {
  CFluid fluid;
  MakeWater(fluid);
  auto solid = std::make_unique<CSolids>();
  solid->DensityUnits = "kg/m3";
  // One constant for property 0 makes the solid's density the same at every temperature. The count
  // is set before the constant is stored.
  solid->SetNumCurveFitConsts(0, 1);
  solid->SetCurveFitConstant(0, 0, 2400.0f);
  fluid.SetFluidSolid(std::move(solid));
  fluid.NumSolidsAdded = 1;
  // The two fractions differ on purpose of the check: density must be weighted by volume, giving
  // 898.19 + 240 = 1138.19 g/L, whereas weighting by 0.3 would give about 1418.6.
  fluid.SolidMassFraction = 0.3f;
  fluid.SolidVolFraction = 0.1f;
  // 997.989 x 0.9 + 2400 x 0.1 g/L (2400 kg/m3 is 2400 g/L).
  EXPECT_NEAR(fluid.GetDensityValue(20.0f, true), 997.989f * 0.9f + 240.0f, 0.05f);
}

// A NaN concentration makes the library call fail. Each failing request must return 0, add one
// message of its own and leave the run status at -52.
TEST_F(BayerLiquor, AFailingCallReportsAndGivesZero) {
  CFluid fluid;
  MakeWater(fluid);
  fluid.BayerTA = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(fluid.GetDensityValue(25.0f, false), 0.0f);
  EXPECT_EQ(fluid.GetSpecificHeatValue(25.0f, false), 0.0f);
  EXPECT_EQ(SOLVMOD::RunStatus, -52);
  ASSERT_EQ(g_messages.size(), 2u);
  EXPECT_EQ(g_messages[0].rfind("Bayer Density Property Error: ", 0), 0u) << g_messages[0];
  // The message must be longer than its prefix, so some error text has to follow it.
  EXPECT_GT(g_messages[0].size(), std::string("Bayer Density Property Error: ").size());
  EXPECT_EQ(g_messages[1].rfind("Bayer Specific Heat Property Error: ", 0), 0u) << g_messages[1];
}

TEST_F(BayerLiquor, TraceLevel9WritesTwoEntriesPerRequest) {
  const auto folder = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "bayer-trace";
  std::filesystem::create_directories(folder);
  // The trace goes beside the open model, named by its path as an opened model is.
  GLOBAL::ModelFilePath = (folder / "Plant.rvv").string();
  GLOBAL::ModelFileName = "Plant.rvv";
  const auto trace = folder / "Zavuz Property Debug.txt";
  // A trace left by an earlier run would upset both the check that level 3 writes nothing and the
  // entry count.
  std::filesystem::remove(trace);

  CFluid fluid;
  MakeWater(fluid);
  MakeTypical(fluid);
  GLOBAL::DebugLevel = 3;
  fluid.GetViscosityValue(60.0f, false);
  EXPECT_FALSE(std::filesystem::exists(trace));

  GLOBAL::DebugLevel = 9;
  fluid.GetViscosityValue(60.0f, false);
  fluid.GetDensityValue(60.0f, false);
  // Binary mode keeps the \r\n line ends that the comparisons below look for.
  std::ifstream in(trace, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  size_t entries = 0;
  // Each entry holds one separator, so two requests with a call and a return entry each give 4.
  for (size_t at = text.find(" <-> "); at != std::string::npos; at = text.find(" <-> ", at + 1)) ++entries;
  EXPECT_EQ(entries, 4u);
  EXPECT_NE(text.find(" <-> \r\n*** Calling Viscosity DLL ***\r\n  TempC     = 60\r\n  TAgpL     = 250\r\n"
                      "  TCgpL     = 200\r\n  Al2O3gpL  = 100\r\n  TOCgpL    = 20\r\n  Na2SO4gpL = 15\r\n"
                      "  NaClgpL   = 10\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" <-> Returned\r\n  Viscosity = 3.21"), std::string::npos) << text;
  EXPECT_NE(text.find("*** Calling Density DLL ***"), std::string::npos);
  // The density is traced as the library gives it, in kg/L, with its status text.
  EXPECT_NE(text.find("  Density = 1.27"), std::string::npos) << text;
  EXPECT_NE(text.find(" OK                  \r\n"), std::string::npos) << text;
  // The built-in correlations are not traced.
  std::filesystem::remove(trace);
  // The debug level is still 9, so only the change of route can keep the file from reappearing.
  GLOBAL::UseOldZavuzProps = true;
  fluid.GetViscosityValue(60.0f, false);
  EXPECT_FALSE(std::filesystem::exists(trace));
}

TEST_F(BayerLiquor, RecordLinesSetTheUnitsAndRoundTrip) {
  CFluid fluid;
  MakeWater(fluid);
  // The comma in the name checks that a separator inside a field survives writing and parsing.
  fluid.FluidName = "Spent, liquor";
  fluid.FluidNameAlias = "Spent, liquor";
  MakeTypical(fluid);
  const std::string line = fluid.BuildData(false, false);
  CFluid back;
  std::string problem;
  ASSERT_TRUE(back.ParseData(line, &problem)) << problem;
  EXPECT_EQ(back.BuildData(false, false), line);
  EXPECT_EQ(back.FluidName, "Spent, liquor");
  // SetBayerUnits isn't called on this fluid here, so its units and reference temperature must
  // come from parsing the line.
  EXPECT_EQ(back.DensityUnits, "gram/liter");
  EXPECT_EQ(back.TemperatureUnits, "deg. C");
  EXPECT_EQ(back.RefTemp, 50.0f);
  EXPECT_NEAR(back.GetDensityValue(60.0f, false), 1274.055f, 0.05f);
}

}  // namespace
