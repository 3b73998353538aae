// The missing pressure or temperature, found back from the properties that the standards'
// verification tables give for known states.
#include "platform/steam/brolid32.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/steam/IF97.h"

namespace {

constexpr double PsiaPerMPa = 145.0377;
constexpr double BtuPerLbmPerKJPerKg = 0.94781712 / 2.204623;

// Given value in the routine's English base unit from the unit of the tables.
double English(int code, double si) {
  switch (code) {
    case 1: return si * PsiaPerMPa;
    case 2: return si * 1.8;
    case 3:
    case 7: return si * BtuPerLbmPerKJPerKg;
    case 4: return si * 2.204623 / 35.31467;
    case 6: return si * BtuPerLbmPerKJPerKg / 1.8;
    default: return si;
  }
}

double Solve(int codeA, double siA, int codeB, double siB, int wanted, std::int16_t* error = nullptr) {
  std::int16_t a = static_cast<std::int16_t>(codeA), b = static_cast<std::int16_t>(codeB);
  std::int16_t w = static_cast<std::int16_t>(wanted);
  double va = English(codeA < 0 ? -codeA : codeA, siA), vb = English(codeB < 0 ? -codeB : codeB, siB);
  const double result = brolid32::BROLIDRUN(a, b, w, va, vb);
  if (error != nullptr) *error = brolid32::LastError();
  return wanted == 1 ? result / PsiaPerMPa : result / 1.8;
}

struct PairCase {
  const char* what;
  int codeA;
  double valueA;
  int codeB;
  double valueB;
  double p;  // MPa
  double T;  // K
  double pTolerance;
};

TEST(SteamLibrary, FindsPressureAndTemperatureOfTabulatedStates) {
  const PairCase cases[] = {
      {"region 1 p,h", 1, 3, 3, 115.331273, 3, 300, 1e-9},
      {"region 1 h,p (either order)", 3, 975.542239, 1, 3, 3, 500, 1e-9},
      {"region 2 p,h", 1, 30, 3, 2631.49474, 30, 700, 1e-9},
      {"region 2 p,s", 1, 0.0035, 6, 10.1749996, 0.0035, 700, 1e-12},
      {"region 3 p,h", 1, 25.5837018, 3, 1863.43019, 25.5837018, 650, 1e-9},
      {"region 3 p,u", 1, 78.3095639, 7, 2102.06932, 78.3095639, 750, 1e-9},
      {"region 5 p,h", 1, 8, 3, 5206.09634, 8, 1500, 1e-9},
      {"region 1 T,v", 2, 300, 5, 0.100215168E-02, 3, 300, 2e-4},
      {"region 2 T,v", 2, 700, 5, 0.542946619E-02, 30, 700, 1e-6},
      {"region 3 T,rho", 2, 650, 4, 200, 22.2930643, 650, 1e-6},
      {"region 5 T,s", 2, 1500, 6, 8.36546724, 8, 1500, 1e-6},
      {"region 1 h,s", 3, 184.142828, 6, 0.368563852, 80, 300, 5e-3},
      {"region 2 h,s", 3, 3335.68375, 6, 10.1749996, 0.0035, 700, 1e-9},
      {"region 3 h,s", 3, 1863.43019, 6, 4.05427273, 25.5837018, 650, 1e-4},
      {"region 2 v,u", 5, 0.923015898E+02, 7, 3012.62819, 0.0035, 700, 1e-9},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::int16_t error = -1;
    EXPECT_NEAR(Solve(c.codeA, c.valueA, c.codeB, c.valueB, 2, &error), c.T, 2e-5);
    EXPECT_EQ(error, brolid32::NoError);
    EXPECT_NEAR(Solve(c.codeA, c.valueA, c.codeB, c.valueB, 1, &error), c.p, c.pTolerance);
  }
}

TEST(SteamLibrary, TwoPhaseStatesLieOnTheSaturationLine) {
  // 1 MPa: Ts = 453.035632 K by the standard's table.
  IF97::State liquid, vapour;
  ASSERT_TRUE(IF97::SaturatedState(IF97::SaturationTemperature(1.0), false, liquid));
  ASSERT_TRUE(IF97::SaturatedState(IF97::SaturationTemperature(1.0), true, vapour));
  const double hMid = 0.5 * (liquid.h + vapour.h);
  EXPECT_NEAR(Solve(1, 1.0, 3, hMid, 2), 453.035632, 1e-6);
  EXPECT_NEAR(Solve(1, 1.0, 8, 0.3, 2), 453.035632, 1e-6);
  EXPECT_NEAR(Solve(3, hMid, 8, 0.5, 2), 453.035632, 1e-5);
  // A temperature a hair below 273.15 K (from rounding) still counts as 273.15 K.
  EXPECT_NEAR(Solve(2, 273.15 - 1e-5, 8, 0.0, 1), 6.112126774e-04, 1e-12);
  // At 500 K the saturation pressure is 2.63889776 MPa; a density between the saturated ones.
  EXPECT_NEAR(Solve(2, 500, 4, 100, 1), 2.63889776, 1e-8);
  EXPECT_NEAR(Solve(2, 500, 8, 0.2, 1), 2.63889776, 1e-8);
}

TEST(SteamLibrary, SaturationRequestsByLiquidOrVapourProperty) {
  // Code A 0: the state is saturated; code B negated names a saturated-liquid property.
  EXPECT_NEAR(Solve(0, 0, -3, 1670.858218, 2), 623.15, 1e-5);
  EXPECT_NEAR(Solve(0, 0, -6, 3.778281340, 2), 623.15, 1e-5);
  EXPECT_NEAR(Solve(0, 0, 6, 9.155759395, 2), 273.15, 1e-5);
  EXPECT_NEAR(Solve(0, 0, -1, 10, 2), 584.149488, 1e-6);
  EXPECT_NEAR(Solve(0, 0, 2, 500, 1), 2.63889776, 1e-8);
  // Above 623.15 K the saturated densities are those of region 3.
  EXPECT_NEAR(Solve(0, 0, -4, 481.612172, 2), 640.0, 1e-5);
}

TEST(SteamLibrary, ReportsWhatItCannotSolve) {
  const struct {
    int codeA, codeB, wanted;
    double a, b;
    std::int16_t error;
  } cases[] = {
      {1, 9, 2, 1, 0, brolid32::UnsupportedCodes},
      {1, 3, 3, 1, 100, brolid32::UnsupportedCodes},
      {3, 3, 2, 100, 100, brolid32::UnsupportedCodes},
      {0, 0, 2, 0, 0, brolid32::UnsupportedCodes},
      {1, 3, 2, 1, 20000, brolid32::NoStateFound},   // hotter than any region
      {1, 3, 2, 150, 1000, brolid32::NoStateFound},  // pressure above every region
      {1, 8, 2, 30, 0.5, brolid32::NoStateFound},    // no two phases above the critical pressure
      {2, 8, 1, 300, 1.5, brolid32::NoStateFound},   // quality above 1
      {0, -1, 2, 0, 30, brolid32::NoStateFound},     // saturation above the critical pressure
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.codeA << "," << c.codeB << " wanted " << c.wanted);
    std::int16_t error = 0;
    std::int16_t a = static_cast<std::int16_t>(c.codeA), b = static_cast<std::int16_t>(c.codeB);
    std::int16_t w = static_cast<std::int16_t>(c.wanted);
    double va = English(c.codeA < 0 ? -c.codeA : c.codeA, c.a), vb = English(c.codeB < 0 ? -c.codeB : c.codeB, c.b);
    EXPECT_EQ(brolid32::BROLIDRUN(a, b, w, va, vb), 0.0);
    error = brolid32::LastError();
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
