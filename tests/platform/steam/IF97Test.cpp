// The water and steam equations against the verification tables published with the standards.
#include "platform/steam/IF97.h"

#include <gtest/gtest.h>

#include "support/PrintedValue.h"

namespace {

struct SinglePhaseCase {
  double T;
  double pOrRho;  // pressure (regions 1, 2, 5) or density (region 3)
  const char* v;  // for region 3: the pressure
  const char* h;
  const char* u;
  const char* s;
  const char* cp;
  const char* w;
};

void CheckState(const IF97::State& st, const SinglePhaseCase& c, bool region3) {
  EXPECT_TRUE(MatchesPrinted(region3 ? st.p : st.v, c.v)) << (region3 ? "p" : "v");
  EXPECT_TRUE(MatchesPrinted(st.h, c.h)) << "h";
  EXPECT_TRUE(MatchesPrinted(st.u, c.u)) << "u";
  EXPECT_TRUE(MatchesPrinted(st.s, c.s)) << "s";
  EXPECT_TRUE(MatchesPrinted(st.cp, c.cp)) << "cp";
  EXPECT_TRUE(MatchesPrinted(st.w, c.w)) << "w";
}

TEST(IF97Equations, RegionsOneTwoFiveReproduceTheVerificationTables) {
  struct Case {
    int region;
    SinglePhaseCase c;
  };
  const Case cases[] = {
      {1, {300, 3, "0.100215168E-02", "0.115331273E+03", "0.112324818E+03", "0.392294792E+00", "0.417301218E+01", "0.150773921E+04"}},
      {1, {300, 80, "0.971180894E-03", "0.184142828E+03", "0.106448356E+03", "0.368563852E+00", "0.401008987E+01", "0.163469054E+04"}},
      {1, {500, 3, "0.120241800E-02", "0.975542239E+03", "0.971934985E+03", "0.258041912E+01", "0.465580682E+01", "0.124071337E+04"}},
      {2, {300, 0.0035, "0.394913866E+02", "0.254991145E+04", "0.241169160E+04", "0.852238967E+01", "0.191300162E+01", "0.427920172E+03"}},
      {2, {700, 0.0035, "0.923015898E+02", "0.333568375E+04", "0.301262819E+04", "0.101749996E+02", "0.208141274E+01", "0.644289068E+03"}},
      {2, {700, 30, "0.542946619E-02", "0.263149474E+04", "0.246861076E+04", "0.517540298E+01", "0.103505092E+02", "0.480386523E+03"}},
      {5, {1500, 0.5, "0.138455354E+01", "0.521976332E+04", "0.452748654E+04", "0.965408431E+01", "0.261610228E+01", "0.917071933E+03"}},
      {5, {1500, 8, "0.865156616E-01", "0.520609634E+04", "0.451397105E+04", "0.836546724E+01", "0.264453866E+01", "0.919708859E+03"}},
      {5, {2000, 8, "0.115743146E+00", "0.658380291E+04", "0.565785774E+04", "0.915671044E+01", "0.285306750E+01", "0.105435806E+04"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "region " << k.region << " T " << k.c.T << " p " << k.c.pOrRho);
    EXPECT_EQ(IF97::Region(k.c.pOrRho, k.c.T), k.region);
    IF97::State st;
    ASSERT_TRUE(IF97::StateFromPT(k.region, k.c.pOrRho, k.c.T, st));
    CheckState(st, k.c, false);
    IF97::State viaRegion;
    ASSERT_TRUE(IF97::StateAt(k.c.pOrRho, k.c.T, viaRegion));
    EXPECT_DOUBLE_EQ(viaRegion.h, st.h);
  }
}

TEST(IF97Equations, RegionThreeReproducesTheVerificationTable) {
  const SinglePhaseCase cases[] = {
      {650, 500, "0.255837018E+02", "0.186343019E+04", "0.181226279E+04", "0.405427273E+01", "0.138935717E+02", "0.502005554E+03"},
      {650, 200, "0.222930643E+02", "0.237512401E+04", "0.226365868E+04", "0.485438792E+01", "0.446579342E+02", "0.383444594E+03"},
      {750, 500, "0.783095639E+02", "0.225868845E+04", "0.210206932E+04", "0.446971906E+01", "0.634165359E+01", "0.760696041E+03"},
  };
  for (const SinglePhaseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "T " << c.T << " rho " << c.pOrRho);
    IF97::State st;
    ASSERT_TRUE(IF97::StateFromRhoT(c.pOrRho, c.T, st));
    CheckState(st, c, true);
    // The density found back from the pressure is the table's density.
    double rho = 0.0;
    ASSERT_TRUE(IF97::Region3Density(st.p, c.T, c.pOrRho > IF97::CriticalDensity, rho));
    EXPECT_NEAR(rho, c.pOrRho, 1e-7);
  }
}

TEST(IF97Equations, SaturationLineAndB23) {
  const struct { double T; const char* ps; } pressures[] = {
      {300, "0.353658941E-02"}, {500, "0.263889776E+01"}, {600, "0.123443146E+02"}};
  for (const auto& c : pressures) EXPECT_TRUE(MatchesPrinted(IF97::SaturationPressure(c.T), c.ps)) << c.T;
  const struct { double p; const char* Ts; } temperatures[] = {
      {0.1, "0.372755919E+03"}, {1, "0.453035632E+03"}, {10, "0.584149488E+03"}};
  for (const auto& c : temperatures) EXPECT_TRUE(MatchesPrinted(IF97::SaturationTemperature(c.p), c.Ts)) << c.p;
  EXPECT_TRUE(MatchesPrinted(IF97::B23Pressure(623.15), "0.165291643E+02"));
  EXPECT_TRUE(MatchesPrinted(IF97::B23Temperature(0.165291643E+02), "0.62315E+03"));
  // Boundary values of the reference file's table of region limits.
  EXPECT_TRUE(MatchesPrinted(IF97::SaturationPressure(623.15), "16.529164253"));
  EXPECT_TRUE(MatchesPrinted(IF97::SaturationPressure(273.15), "6.112126774e-04"));
  IF97::State liquid, vapour;
  ASSERT_TRUE(IF97::SaturatedState(623.15, false, liquid));
  ASSERT_TRUE(IF97::SaturatedState(623.15, true, vapour));
  EXPECT_TRUE(MatchesPrinted(liquid.h, "1670.858218"));
  EXPECT_TRUE(MatchesPrinted(vapour.h, "2563.592004"));
  EXPECT_TRUE(MatchesPrinted(liquid.s, "3.778281340"));
  EXPECT_TRUE(MatchesPrinted(vapour.s, "5.210887825"));
  ASSERT_TRUE(IF97::SaturatedState(273.15, false, liquid));
  ASSERT_TRUE(IF97::SaturatedState(273.15, true, vapour));
  EXPECT_TRUE(MatchesPrinted(liquid.s, "-1.545495919e-04"));
  EXPECT_TRUE(MatchesPrinted(vapour.s, "9.155759395"));
  IF97::State st;
  ASSERT_TRUE(IF97::StateFromPT(1, 100, 623.15, st));
  EXPECT_TRUE(MatchesPrinted(st.s, "3.397782955"));
  ASSERT_TRUE(IF97::StateFromPT(2, 100, 863.15, st));
  EXPECT_TRUE(MatchesPrinted(st.s, "5.097969028"));
  EXPECT_TRUE(MatchesPrinted(st.h, "2812.942061"));
}

TEST(IF97Equations, SaturatedDensitiesAboveRegionOneComeFromRegionThree) {
  const struct { double T; const char* ps; const char* rhoL; const char* rhoV; } cases[] = {
      {630.0, "17.969098461", "544.328377", "132.894478"},
      {640.0, "20.265942167", "481.612172", "177.401243"},
      {645.0, "21.514139292", "422.697839", "224.921458"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.T);
    EXPECT_TRUE(MatchesPrinted(IF97::SaturationPressure(c.T), c.ps));
    double rhoL = 0.0, rhoV = 0.0;
    ASSERT_TRUE(IF97::Region3SaturatedDensities(c.T, rhoL, rhoV));
    EXPECT_TRUE(MatchesPrinted(rhoL, c.rhoL));
    EXPECT_TRUE(MatchesPrinted(rhoV, c.rhoV));
    IF97::State liquid;
    ASSERT_TRUE(IF97::SaturatedState(c.T, false, liquid));
    EXPECT_EQ(liquid.region, 3);
    EXPECT_TRUE(MatchesPrinted(liquid.rho, c.rhoL));
  }
  double rhoL = 0.0, rhoV = 0.0;
  EXPECT_FALSE(IF97::Region3SaturatedDensities(650.0, rhoL, rhoV));
}

TEST(IF97Equations, RegionLimits) {
  EXPECT_EQ(IF97::Region(3, 273.15), 1);
  EXPECT_EQ(IF97::Region(3, 273.14), 0);
  EXPECT_EQ(IF97::Region(100.1, 300), 0);
  EXPECT_EQ(IF97::Region(0.0, 300), 0);
  EXPECT_EQ(IF97::Region(10.5, 1100), 0);
  EXPECT_EQ(IF97::Region(10, 1100), 5);
  EXPECT_EQ(IF97::Region(5, 2273.16), 0);
  EXPECT_EQ(IF97::Region(40, 700), 3);
  EXPECT_EQ(IF97::Region(30, 700), 2);
  EXPECT_EQ(IF97::Region(50, 900), 2);
  EXPECT_NEAR(IF97::B23Pressure(700), 30.48, 0.01);
}

TEST(IF97Equations, TransportEquationsReproduceTheReferenceStates) {
  const struct { double T; double rho; const char* mu; const char* lambda; } cases[] = {
      {298.15, 1000, "8.8864135143e-04", "6.1101106501e-01"},
      {373.15, 960, "2.8268837778e-04", "6.7971855943e-01"},
      {473.15, 870, "1.3609189903e-04", "6.6958455104e-01"},
      {573.15, 750, "9.3020949001e-05", "5.8475819362e-01"},
      {373.15, 0.5, "1.2282827884e-05", "2.4657981880e-02"},
      {473.15, 5, "1.5884685976e-05", "3.6183778565e-02"},
      {673.15, 40, "2.4511716945e-05", "6.8185871849e-02"},
      {773.15, 100, "3.1056283383e-05", "1.0403037740e-01"},
      {647.35, 322, "3.9443061753e-05", "8.1202834385e-01"},
      {1073.15, 1, "4.0392917881e-05", "1.0791262517e-01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.T << " K, " << c.rho << " kg/m3");
    // The reference states carry 11 digits; any right implementation agrees to at least 9.
    EXPECT_NEAR(IF97::Viscosity(c.T, c.rho) / std::strtod(c.mu, nullptr), 1.0, 5e-9);
    EXPECT_NEAR(IF97::ThermalConductivity(c.T, c.rho) / std::strtod(c.lambda, nullptr), 1.0, 5e-9);
  }
}

}  // namespace
