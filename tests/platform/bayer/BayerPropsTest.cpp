// Bayer-liquor correlations and the library entry points: pure-water check values, a typical
// refinery liquor computed by hand from the correlations, and the entry points' protocol.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/bayer/BayerProps.h"

namespace {

using namespace bayer;
using namespace bayer::BayerCorrelations;

const Liquor kWater{};

// TA 250, TC 200, Al2O3 100, TOC 20, Na2SO4 15, NaCl 10 g/L.
Liquor TypicalLiquor() {
  Liquor q;
  q.TA = 250.0;
  q.TC = 200.0;
  q.A = 100.0;
  q.TOC = 20.0;
  q.SO4 = 15.0;
  q.Cl = 10.0;
  return q;
}

TEST(BayerCorrelations, PureWaterCheckValues) {
  // 1000 x (1.0001 - 5.61e-6 x 400 + 1.728e-8 x 8000 - 3.08e-11 x 160000) = 997.989 g/L.
  EXPECT_NEAR(1000.0f * DensityKgPerL(20.0f, kWater), 997.989f, 0.01f);
  EXPECT_NEAR(1000.0f * DensityKgPerL(25.0f, kWater), 996.852f, 0.01f);
  // At 25 degrees Celsius: vapour pressure (x = 0, P = Pw), viscosity, cp and conductivity.
  EXPECT_NEAR(VaporPressure(25.0f, kWater, 1000.0f * DensityKgPerL(25.0f, kWater)), 3.1655f, 0.001f);
  EXPECT_NEAR(Viscosity(25.0f, kWater), 0.8990f, 0.0005f);
  EXPECT_NEAR(SpecificHeat(25.0f, kWater), 4.1895f, 0.0005f);
  EXPECT_NEAR(ThermalConductivity(25.0f, kWater), 0.6107f, 0.0005f);
  // At 20 degrees Celsius the water conductivity equals the normalising constant of the
  // composition term: 0.60320187.
  EXPECT_NEAR(ThermalConductivity(20.0f, kWater), 0.603202f, 0.00001f);
}

TEST(BayerCorrelations, TypicalLiquorAt60C) {
  // Values worked out from the correlations for TA 250, TC 200, A 100, TOC 20, SO4 15, Cl 10.
  const Liquor q = TypicalLiquor();
  EXPECT_NEAR(1000.0f * DensityKgPerL(60.0f, q), 1274.055f, 0.05f);
  EXPECT_NEAR(Viscosity(60.0f, q), 3.2114f, 0.001f);
  EXPECT_NEAR(SpecificHeat(60.0f, q), 3.4598f, 0.0005f);
  EXPECT_NEAR(ThermalConductivity(60.0f, q), 0.66163f, 0.0002f);
  // Pw 19.920 kPa lowered by the dissolved ions (x = 0.16367).
  const float density25 = 1000.0f * DensityKgPerL(25.0f, q);
  EXPECT_NEAR(VaporPressure(60.0f, q, density25), 15.5308f, 0.005f);
}

TEST(BayerCorrelations, ReducedTemperatureIsHeldInItsRange) {
  EXPECT_NEAR(ReducedTemperature(25.0f), 298.15f / 647.3f, 1e-6f);
  EXPECT_EQ(ReducedTemperature(400.0f), 0.9999f);
  EXPECT_EQ(ReducedTemperature(-300.0f), 0.0001f);
  // 400 degrees Celsius: (1 - Tr) = 0.0001 gives cp = 1729.57 kJ/kg-K.
  EXPECT_NEAR(SpecificHeat(400.0f, kWater), 1729.57f, 0.5f);
  bool failed = false;
  EXPECT_TRUE(std::isfinite(ThermalConductivity(400.0f, kWater, &failed)));
  EXPECT_FALSE(failed);
}

TEST(BayerLibrary, EntryPointsGiveTheCorrelationsAndAStatus) {
  const Liquor q = TypicalLiquor();
  double t = 60.0, ta = q.TA, tc = q.TC, a = q.A, toc = q.TOC, so4 = q.SO4, cl = q.Cl;
  const double before[7] = {t, ta, tc, a, toc, so4, cl};
  char status[kStatusLength + 1] = {};
  double result = -1.0;
  ASSERT_EQ(BayerDensity_F(t, ta, tc, a, toc, so4, cl, result, status), kNoError);
  EXPECT_NEAR(result, 1.274055, 0.00005);  // kg/L
  EXPECT_EQ(std::string(status), "OK                  ");
  const double after[7] = {t, ta, tc, a, toc, so4, cl};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(after[i], before[i]) << i;

  struct Case {
    int (*call)(double&, double&, double&, double&, double&, double&, double&, double&, char*);
    double expected;
    double tolerance;
  };
  const Case cases[] = {{&BayerViscosity_F, 3.2114, 0.001},
                        {&BayerPH2O_F, 15.5308, 0.005},
                        {&BayerSpecHeat_F, 3.4598, 0.0005},
                        {&BayerThermCond_F, 0.66163, 0.0002}};
  for (const Case& c : cases) {
    result = 0.0;
    ASSERT_EQ(c.call(t, ta, tc, a, toc, so4, cl, result, status), kNoError);
    EXPECT_NEAR(result, c.expected, c.tolerance);
  }
}

TEST(BayerLibrary, ArgumentsThatAreNoNumbersAreRefused) {
  double t = std::numeric_limits<double>::quiet_NaN(), z1 = 0, z2 = 0, z3 = 0, z4 = 0, z5 = 0, z6 = 0;
  double result = 7.0;
  char status[kStatusLength + 1] = {};
  const int error = BayerViscosity_F(t, z1, z2, z3, z4, z5, z6, result, status);
  EXPECT_EQ(error, kInvalidArgument);
  EXPECT_EQ(result, 7.0);
  EXPECT_NE(std::string(ErrorDescription(error)), "");
  EXPECT_EQ(std::string(ErrorDescription(kNoError)), "");
}

}  // namespace
