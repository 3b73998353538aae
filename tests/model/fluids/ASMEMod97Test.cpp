// Water and steam properties by code at known states, against the standards' verification
// tables and hand calculations from them.
#include "model/fluids/ASMEMod97.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/PrintedValue.h"

namespace {

double Property(int code, int phase, int region, double p, double T, double rho = 0.0, double x = 0.0) {
  return ASMEMod97::IF97PropertyInRegion(static_cast<std::int16_t>(code), static_cast<std::int16_t>(phase),
                                         static_cast<std::int16_t>(region), p, T, rho, x);
}

TEST(ASMEMod97Regions, FollowTheRangesAndTheSaturationTolerance) {
  const struct { double p, T; int region; } cases[] = {
      {3, 300, 1},
      {3, 273.13, 1},          // just below 273.15 K is still accepted
      {3, 273.12, 0},
      {3, 2273.16, 0},
      {100.1, 300, 0},
      {10.5, 1100, 0},
      {10, 1100, 5},
      {0.0, 300, 0},
      {-1.0, 300, 0},
      {25, 600, 1},            // above the critical pressure below 623.15 K
      {40, 700, 3},
      {30, 700, 2},
      {10, 700, 2},
      {50, 900, 2},
      {0.0035, 700, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(ASMEMod97::IF97GetRegion(c.p, c.T), c.region) << c.p << " MPa " << c.T << " K";

  const double ps = ASMEMod97::IF97SaturationPressure(373.15);
  EXPECT_EQ(ASMEMod97::IF97GetRegion(ps + 0.0000005, 373.15), 4);
  EXPECT_EQ(ASMEMod97::IF97GetRegion(ps - 0.0000005, 373.15), 4);
  EXPECT_EQ(ASMEMod97::IF97GetRegion(ps + 0.00001, 373.15), 1);
  EXPECT_EQ(ASMEMod97::IF97GetRegion(ps - 0.00001, 373.15), 2);
  // Between 623.15 K and the critical point the saturation line lies inside region 3.
  const double ps640 = ASMEMod97::IF97SaturationPressure(640);
  EXPECT_EQ(ASMEMod97::IF97GetRegion(ps640, 640), 4);
  EXPECT_EQ(ASMEMod97::IF97GetRegion(ps640 + 0.001, 640), 3);
  // Above the critical temperature there is no saturation line: the saturation-pressure
  // equation carried on to 700 K (about 44.67 MPa) is an ordinary region-3 state.
  const double ps700 = ASMEMod97::IF97SaturationPressure(700);
  EXPECT_NEAR(ps700, 44.67, 0.01);
  EXPECT_EQ(ASMEMod97::IF97GetRegion(ps700, 700), 3);
}

TEST(ASMEMod97Properties, ByCodeReproduceTheVerificationTables) {
  struct Case {
    int region;
    double p, T, rho;
    int code;
    const char* expected;
  };
  const Case cases[] = {
      {1, 3, 300, 0, 3, "0.115331273E+03"},
      {1, 3, 300, 0, 5, "0.100215168E-02"},
      {1, 80, 300, 0, 6, "0.368563852E+00"},
      {1, 80, 300, 0, 7, "0.106448356E+03"},
      {1, 3, 500, 0, 14, "0.465580682E+01"},
      {1, 3, 500, 0, 16, "0.124071337E+04"},
      {2, 0.0035, 300, 0, 5, "0.394913866E+02"},
      {2, 0.0035, 700, 0, 3, "0.333568375E+04"},
      {2, 30, 700, 0, 14, "0.103505092E+02"},
      {2, 30, 700, 0, 16, "0.480386523E+03"},
      {2, 30, 700, 0, 7, "0.246861076E+04"},
      {3, 0, 650, 500, 1, "0.255837018E+02"},
      {3, 0, 650, 200, 3, "0.237512401E+04"},
      {3, 0, 650, 200, 14, "0.446579342E+02"},
      {3, 0, 750, 500, 6, "0.446971906E+01"},
      {3, 0, 750, 500, 7, "0.210206932E+04"},
      {3, 0, 750, 500, 16, "0.760696041E+03"},
      {5, 0.5, 1500, 0, 5, "0.138455354E+01"},
      {5, 8, 1500, 0, 3, "0.520609634E+04"},
      {5, 8, 2000, 0, 6, "0.915671044E+01"},
      {5, 8, 2000, 0, 14, "0.285306750E+01"},
      {5, 8, 2000, 0, 16, "0.105435806E+04"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "region " << c.region << " code " << c.code << " T " << c.T);
    EXPECT_TRUE(MatchesPrinted(Property(c.code, 2, c.region, c.p, c.T, c.rho), c.expected));
  }
  // Density is 1 / v outside region 3 and the state's density in it; pressure and temperature
  // come back as given.
  EXPECT_NEAR(Property(4, 2, 1, 3, 300), 1.0 / 0.100215168E-02, 1e-5);
  EXPECT_DOUBLE_EQ(Property(4, 2, 3, 0, 650, 500), 500.0);
  EXPECT_DOUBLE_EQ(Property(5, 2, 3, 0, 650, 500), 1.0 / 500.0);
  EXPECT_DOUBLE_EQ(Property(1, 2, 1, 3, 300), 3.0);
  EXPECT_DOUBLE_EQ(Property(2, 2, 1, 3, 300), 300.0);
  EXPECT_DOUBLE_EQ(Property(8, 2, 4, 1, 453, 0, 0.25), 0.25);
}

TEST(ASMEMod97Properties, DerivedQuantitiesFromTheTabulatedOnes) {
  // Isentropic exponent w^2 / (p v) from the table's w and v at 300 K, 3 MPa.
  const double w = 0.150773921E+04, v = 0.100215168E-02;
  EXPECT_NEAR(Property(17, 2, 1, 3, 300), w * w / (3e6 * v), 1e-5 * w * w / (3e6 * v));
  // cv is not tabulated; it lies between 0 and cp.
  const double cv = Property(15, 2, 3, 0, 650, 500);
  EXPECT_GT(cv, 0.0);
  EXPECT_LT(cv, 0.138935717E+02);
  // Transport properties at the state's density (region 3: the given density).
  EXPECT_NEAR(Property(13, 2, 3, 0, 647.35, 322) / 3.9443061753e-05, 1.0, 5e-9);
  EXPECT_NEAR(Property(12, 2, 3, 0, 647.35, 322) / 8.1202834385e-01, 1.0, 5e-9);
  // Unknown codes give 0.
  EXPECT_EQ(Property(11, 2, 1, 3, 300), 0.0);
  EXPECT_EQ(Property(99, 2, 1, 3, 300), 0.0);
}

TEST(ASMEMod97Properties, OutsideTheEquationsGiveZero) {
  const struct { int region; double p, T, rho; } cases[] = {
      {0, 3, 300, 0}, {6, 3, 300, 0}, {1, 0, 300, 0}, {2, -1, 500, 0}, {3, 0, 650, 0}, {5, 1, 0, 0},
      {4, 30, 700, 0},  // a saturation state above the critical point
  };
  for (const auto& c : cases) {
    for (int code : {1, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18}) {
      const double value = Property(code, 0, c.region, c.p, c.T, c.rho);
      EXPECT_EQ(value, 0.0) << "region " << c.region << " code " << code;
    }
  }
}

TEST(ASMEMod97Saturation, PhasesOfRegionFour) {
  const double T = 450.0;
  const double ps = ASMEMod97::IF97SaturationPressure(T);
  // Saturated liquid and vapour are regions 1 and 2 at the saturation pressure.
  EXPECT_DOUBLE_EQ(Property(3, 0, 4, ps, T), Property(3, 2, 1, ps, T));
  EXPECT_DOUBLE_EQ(Property(3, 1, 4, ps, T), Property(3, 2, 2, ps, T));
  // A two-phase enthalpy at quality 0.5 is the mean of the saturated ones; the density is
  // that of the mean specific volume.
  const double hL = Property(3, 0, 4, ps, T), hV = Property(3, 1, 4, ps, T);
  EXPECT_NEAR(Property(3, 2, 4, ps, T, 0, 0.5), 0.5 * (hL + hV), 1e-9);
  const double vL = Property(5, 0, 4, ps, T), vV = Property(5, 1, 4, ps, T);
  EXPECT_NEAR(Property(4, 2, 4, ps, T, 0, 0.5), 1.0 / (0.5 * (vL + vV)), 1e-9);
  // Saturation temperature of the table at 10 MPa, and the saturated states at 623.15 K of
  // the table of region limits.
  EXPECT_TRUE(MatchesPrinted(ASMEMod97::IF97SaturationTemperature(10), "0.584149488E+03"));
  const double ps623 = ASMEMod97::IF97SaturationPressure(623.15);
  EXPECT_TRUE(MatchesPrinted(Property(3, 0, 4, ps623, 623.15), "1670.858218"));
  EXPECT_TRUE(MatchesPrinted(Property(3, 1, 4, ps623, 623.15), "2563.592004"));
}

TEST(ASMEMod97Saturation, AboveRegionOneBothSidesComeFromRegionThree) {
  const struct { double T; const char* rhoL; const char* rhoV; } cases[] = {
      {630.0, "544.328377", "132.894478"},
      {640.0, "481.612172", "177.401243"},
      {645.0, "422.697839", "224.921458"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.T);
    const double ps = ASMEMod97::IF97SaturationPressure(c.T);
    EXPECT_TRUE(MatchesPrinted(Property(4, 0, 4, ps, c.T), c.rhoL));
    EXPECT_TRUE(MatchesPrinted(Property(4, 1, 4, ps, c.T), c.rhoV));
    // The enthalpy of each side is the region-3 enthalpy at its density.
    EXPECT_NEAR(Property(3, 1, 4, ps, c.T), Property(3, 2, 3, 0, c.T, std::strtod(c.rhoV, nullptr)), 1e-3);
  }
}

TEST(ASMEMod97BulkModulus, MatchesTheSlopeOfTheTabulatedStates) {
  // Liquid at 300 K: rho dp/drho midway between two tabulated states (3 and 80 MPa) is close
  // to the slope of the secant through them.
  const double rho3 = 1.0 / 0.100215168E-02, rho80 = 1.0 / 0.971180894E-03;
  const double secant = 0.5 * (rho3 + rho80) * (80.0 - 3.0) / (rho80 - rho3);
  const double k = Property(18, 2, 1, 41.5, 300);
  EXPECT_NEAR(k / secant, 1.0, 0.02);
  // Region 3 from its density: compare with a central difference of the tabulated relation.
  const double T = 650, rho = 500, h = 0.01;
  const double pm = Property(1, 2, 3, 0, T, rho - h);
  const double pp = Property(1, 2, 3, 0, T, rho + h);
  double p = 0, r = rho;
  const double k3 = ASMEMod97::IF97PropertyInRegion(18, 2, 3, p, T, r, 0);
  EXPECT_NEAR(k3, rho * (pp - pm) / (2 * h), 1e-4 * k3);
  EXPECT_TRUE(MatchesPrinted(p, "0.255837018E+02"));  // the pressure argument is set from rho
  // Ideal-gas limit: a dilute vapour has rho dp/drho = p (to the steps' 0.2 %); the lower step
  // stays above zero.
  double pv = 0.001, rv = 0.0;
  const double kv = ASMEMod97::IF97PropertyInRegion(18, 2, 2, pv, 500, rv, 0);
  EXPECT_NEAR(kv / 0.001, 1.0, 2e-3);
  EXPECT_GT(rv, 0.0);  // the density argument is set from the specific volume
}

TEST(ASMEMod97BulkModulus, AtLowPressuresFollowsItsCentralDifferenceDefinition) {
  // rho (dp/drho) at constant T against a fine central difference of the density; the lower
  // step must neither reach zero nor make the difference one-sided.
  const struct { int region; double p, T; } cases[] = {
      {1, 0.01, 300}, {1, 0.045, 320}, {2, 0.03, 400}, {2, 0.045, 355}, {2, 0.005, 310}, {2, 0.001, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "p " << c.p << " T " << c.T);
    const double h = 1e-6 * c.p;
    const double rho = Property(4, 2, c.region, c.p, c.T);
    const double definition =
        rho * 2.0 * h / (Property(4, 2, c.region, c.p + h, c.T) - Property(4, 2, c.region, c.p - h, c.T));
    EXPECT_NEAR(Property(18, 2, c.region, c.p, c.T) / definition, 1.0, 2e-4);
  }
}

TEST(ASMEMod97Coefficients, LoadOnlyWhenTheRegionChanges) {
  ASMEMod97::LoadIF97Coefficients(2);
  EXPECT_EQ(ASMEMod97::LoadedRegion, 2);
  EXPECT_EQ(ASMEMod97::TermCount, 43);
  EXPECT_EQ(ASMEMod97::IdealTermCount, 9);
  EXPECT_EQ(ASMEMod97::TermI[43], 24);
  EXPECT_EQ(ASMEMod97::TermJ[43], 58);
  EXPECT_DOUBLE_EQ(ASMEMod97::TermN[43], -0.94369707241210E-06);
  ASMEMod97::LoadIF97Coefficients(5);
  EXPECT_EQ(ASMEMod97::TermCount, 5);
  EXPECT_EQ(ASMEMod97::IdealTermCount, 6);
  ASMEMod97::LoadIF97Coefficients(1);
  EXPECT_EQ(ASMEMod97::TermCount, 34);
  EXPECT_EQ(ASMEMod97::IdealTermCount, 0);
  ASMEMod97::LoadIF97Coefficients(3);
  EXPECT_EQ(ASMEMod97::TermCount, 40);
  ASMEMod97::LoadIF97Coefficients(4);
  EXPECT_EQ(ASMEMod97::TermCount, 10);
  EXPECT_DOUBLE_EQ(ASMEMod97::TermN[10], 0.65017534844798E+03);
}

TEST(ASMEMod97Gibbs, RoutinesGiveTheSameValueFromTheirCache) {
  // Region 1 at 300 K, 3 MPa: h = R T tau gamma_tau; repeated calls with another region in
  // between keep their values.
  const double pi = 3 / 16.53, tau = 1386.0 / 300.0;
  const double first = ASMEMod97::IF97GammaTau(1, pi, tau);
  EXPECT_TRUE(MatchesPrinted(0.461526 * 300 * tau * first, "0.115331273E+03"));
  ASMEMod97::IF97GammaTau(2, 0.0035, 540.0 / 300.0);
  EXPECT_DOUBLE_EQ(ASMEMod97::IF97GammaTau(1, pi, tau), first);
  // The residual-only flag leaves out the ideal-gas 1/pi of region 2.
  EXPECT_NEAR(ASMEMod97::IF97GammaPi(2, 0.5, 1.2, false) - ASMEMod97::IF97GammaPi(2, 0.5, 1.2, true), 2.0, 1e-12);
  EXPECT_EQ(ASMEMod97::IF97GammaPi(3, 0.5, 1.2, false), 0.0);
  EXPECT_EQ(ASMEMod97::IF97Region3Phi(2, 1.0, 1.0), 0.0);
  // Region 3: p = rho R T delta phi_delta at the table's first state.
  const double d = 500.0 / 322.0, t = 647.096 / 650.0;
  EXPECT_TRUE(MatchesPrinted(500 * 0.461526 * 650 * d * ASMEMod97::IF97Region3PhiDelta(3, t, d) / 1000, "0.255837018E+02"));
}

}  // namespace
