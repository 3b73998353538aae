// The water and steam state driver: states from two given properties, checked against the
// verification tables of IAPWS-IF97 and steam-table values.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/fluids/ASMEMod97.h"
#include "model/fluids/FLUID.h"
#include "solver/SOLVMOD.h"

#include "tests/support/MessageCapture.h"

namespace {

constexpr double kBtuPerLbmPerKJPerKg = 0.94781712 / 2.204623;
constexpr double kLbmFt3PerKgM3 = 2.204623 / 35.31467;

using testsupport::g_messages;
using testsupport::Record;
using testsupport::Silent;

class SteamState : public ::testing::Test {
 protected:
  void SetUp() override {
    Units::InitUnitFamilies();
    g_messages.clear();
    COMMON::SetMessageBoxHandler(&Record);
    COMMON::SetBeepHandler(&Silent);
  }
  void TearDown() override {
    COMMON::SetMessageBoxHandler(nullptr);
    COMMON::SetBeepHandler(nullptr);
  }

  // One requested property; the error code goes to 'error'.
  double Ask(std::int16_t c1, double v1, const std::string& u1, std::int16_t c2, double v2, const std::string& u2,
             std::int16_t wanted, std::int32_t hint = 0) {
    std::vector<double> results{0.0, -12345.0};
    ASMEMod97::CalcSteamState(c1, v1, u1, c2, v2, u2, 1, {0, wanted}, results, hint, error);
    return results[1];
  }
  std::int16_t error = -1;
};

TEST_F(SteamState, PressureAndTemperatureGiveTheTabulatedProperties) {
  // IF97 table 5: 300 K, 3 MPa: h 115.331273 kJ/kg, v 0.00100215168 m3/kg.
  const double h = Ask(1, 3, "MPa", 2, 300, "deg. K", 3);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(h, static_cast<float>(static_cast<float>(115.331273) * kBtuPerLbmPerKJPerKg));
  // The same state given in the other order and other units.
  const double v = Ask(2, 80.33, "deg. F", 1, 435.1131, "psia", 5);
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(v, 0.00100215168, 0.00100215168 * 1e-5);  // m3/kg, not converted
  // Region 3 (table 33): 650 K and 25.5837018 MPa give 500 kg/m3.
  const double rho = Ask(1, 25.5837018, "MPa", 2, 650, "deg. K", 4);
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(rho, 500 * kLbmFt3PerKgM3, 500 * kLbmFt3PerKgM3 * 1e-5);
  // Region 5 (table 42): 1500 K, 0.5 MPa: h 5219.76855 kJ/kg.
  EXPECT_NEAR(Ask(1, 0.5, "MPa", 2, 1500, "deg. K", 3), 5219.76855 * kBtuPerLbmPerKJPerKg, 0.01);
  EXPECT_EQ(error, 0);
}

TEST_F(SteamState, OtherPairsFindTheMissingPressureOrTemperature) {
  // Region 2 (table 15): 300 K, 0.0035 MPa: h 2549.91145 kJ/kg; pressure and enthalpy given.
  EXPECT_NEAR(Ask(1, 0.0035, "MPa", 3, 2549.91145, "kJ/kg", 2), 540.0, 540.0 * 2e-6);
  EXPECT_EQ(error, 0);
  // Region 2: 700 K with v 0.00542946619 m3/kg is 30 MPa.
  EXPECT_NEAR(Ask(2, 700, "deg. K", 5, 0.00542946619, "", 1), 30 * 145.0377, 30 * 145.0377 * 2e-6);
  EXPECT_EQ(error, 0);
  // Region 3: pressure with the density gives the temperature (650 K).
  EXPECT_NEAR(Ask(1, 25.5837018, "MPa", 4, 500, "kg/m3", 2), 650 * 1.8, 650 * 1.8 * 1e-5);
  EXPECT_EQ(error, 0);
  // Region 3: temperature with the density gives the pressure.
  EXPECT_NEAR(Ask(2, 650, "deg. K", 4, 500, "kg/m3", 1), 25.5837018 * 145.0377, 25.5837018 * 145.0377 * 1e-5);
  EXPECT_EQ(error, 0);
}

TEST_F(SteamState, SaturationAndQuality) {
  // Saturated liquid at 1000 psia: 544.6 deg. F (steam tables), in deg. R.
  EXPECT_NEAR(Ask(1, 1000, "psia", 9, 0, "None", 2), 544.6 + 459.67, 0.2);
  EXPECT_EQ(error, 0);
  // At 1 MPa h' = 762.68 and h'' = 2777.1 kJ/kg: quality 0.5 lies half way.
  const double mid = (762.683 + 2777.12) / 2;
  EXPECT_NEAR(Ask(1, 1, "MPa", 8, 0.5, "Decimal", 3), mid * kBtuPerLbmPerKJPerKg, mid * kBtuPerLbmPerKJPerKg * 5e-4);
  EXPECT_EQ(error, 0);
  // And that enthalpy with the pressure gives the quality back, unconverted.
  EXPECT_NEAR(Ask(1, 1, "MPa", 3, mid, "kJ/kg", 8), 0.5, 5e-4);
  EXPECT_EQ(error, 0);
  // Saturated vapour at 300 K: p = 0.00353658941 MPa (table 35).
  EXPECT_NEAR(Ask(2, 300, "deg. K", 10, 0, "None", 1), 0.00353658941 * 145.0377, 0.00353658941 * 145.0377 * 1e-6);
  EXPECT_EQ(error, 0);
}

TEST_F(SteamState, PhaseHintMovesTheStateOntoItsSideOfTheSaturationLine) {
  const double tsat = 372.755919 * 1.8;  // 0.1 MPa (table 35)
  EXPECT_NEAR(Ask(1, 0.1, "MPa", 2, 450, "deg. K", 2, 1), tsat, 1e-3);  // vapour state, liquid hint
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(Ask(1, 0.1, "MPa", 2, 300, "deg. K", 2, 2), tsat, 1e-3);  // liquid state, vapour hint
  EXPECT_EQ(error, 0);
  // Without a hint the state stays where it is.
  EXPECT_NEAR(Ask(1, 0.1, "MPa", 2, 300, "deg. K", 2, 0), 540.0, 1e-3);
}

TEST_F(SteamState, ANegativePressureCountsAsATenthOfItsUnit) {
  const double atNegative = Ask(1, -5, "psia", 2, 300, "deg. K", 4);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(atNegative, Ask(1, 0.1, "psia", 2, 300, "deg. K", 4));
}

TEST_F(SteamState, ErrorsLeaveTheResultsAsTheyWere) {
  // Outside every region: error 1, no message.
  EXPECT_EQ(Ask(1, 1, "MPa", 2, 2300, "deg. K", 3), -12345.0);
  EXPECT_EQ(error, ASMEMod97::SteamOutsideRegions);
  EXPECT_TRUE(g_messages.empty());
  // Pressure and temperature on the saturation line: error 2 with its message.
  EXPECT_EQ(Ask(1, 0.00353658941, "MPa", 2, 300, "deg. K", 3), -12345.0);
  EXPECT_EQ(error, ASMEMod97::SteamPairNotHandled);
  ASSERT_EQ(g_messages.size(), 1u);
  EXPECT_EQ(g_messages[0], "Cannot determine saturation properties using both pressure and temperature");
  // A pair the region cannot take (pressure and internal energy in region 1): error 2.
  g_messages.clear();
  EXPECT_EQ(Ask(1, 3, "MPa", 7, 100, "kJ/kg", 2), -12345.0);
  EXPECT_EQ(error, ASMEMod97::SteamPairNotHandled);
  // Saturation above the critical pressure: error 3, or 1 when no region holds the state.
  EXPECT_EQ(Ask(1, 3500, "psia", 9, 0, "None", 2), -12345.0);
  EXPECT_TRUE(error == ASMEMod97::SteamAboveCriticalPressure || error == ASMEMod97::SteamOutsideRegions);
  // A given value that is no number names no state.
  EXPECT_EQ(Ask(1, std::numeric_limits<double>::quiet_NaN(), "MPa", 2, 300, "deg. K", 3), -12345.0);
  EXPECT_EQ(error, ASMEMod97::SteamOutsideRegions);
}

TEST_F(SteamState, GivenValuesConvertToInternalAndEnglishUnits) {
  EXPECT_NEAR(ASMEMod97::ConvertSteamValueToSI(1, 145.0377, "psia"), 1.0, 1e-6);
  EXPECT_NEAR(ASMEMod97::ConvertSteamValueToSI(2, 32, "deg. F"), 273.15, 1e-4);
  EXPECT_NEAR(ASMEMod97::ConvertSteamValueToSI(3, 1, "Btu/lbm"), 2.326, 1e-4);
  EXPECT_NEAR(ASMEMod97::ConvertSteamValueToSI(4, 62.42796, "lbm/ft3"), 1000.0, 1e-2);
  EXPECT_NEAR(ASMEMod97::ConvertSteamValueToSI(8, 50, "Percent"), 0.5, 1e-7);
  EXPECT_NEAR(ASMEMod97::ConvertSteamValueToEnglish(2, 100, "deg. C"), 671.67, 1e-3);
  EXPECT_NEAR(ASMEMod97::ConvertSteamValueToEnglish(4, 1000, "kg/m3"), 62.42796, 1e-3);
  EXPECT_EQ(ASMEMod97::ConvertSteamValueToSI(5, 0.25, "anything"), 0.25);
}

TEST_F(SteamState, TemperatureRangeOfWaterAndSteam) {
  float maximum = 0, minimum = 0;
  ASMEMod97::GetSteamTemperatureRange(1, 1500, maximum, minimum);
  EXPECT_EQ(maximum, 1931.67f);
  EXPECT_NEAR(minimum, 596.2 + 459.67, 0.3);  // saturation at 1500 psia: 596.2 deg. F
  ASMEMod97::GetSteamTemperatureRange(1, 1000, maximum, minimum);
  EXPECT_EQ(maximum, 4091.67f);
  ASMEMod97::GetSteamTemperatureRange(0, 1000, maximum, minimum);
  EXPECT_EQ(minimum, 491.67f);
  EXPECT_NEAR(maximum, 544.6 + 459.67, 0.2);
}

TEST_F(SteamState, TheFluidEntryReportsFailuresThroughTheRunStatus) {
  SOLVMOD::RunStatus = 0;
  // 14.69595 psia and 529.67 deg. R (70 deg. F): density of water 62.30 lbm/ft3.
  EXPECT_NEAR(FLUID::GetSteamProperty(1, 2, 4, 14.69595, 529.67, 2, false, 0), 62.30, 0.01);
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_EQ(FLUID::GetSteamProperty(1, 2, 4, 14.69595, 4140.0, 2, false, 0), 0.0);  // 2300 K
  EXPECT_EQ(SOLVMOD::RunStatus, -50);
  SOLVMOD::RunStatus = 0;
  // The system's phase choice steers the phase argument -1: gas at 1 atm and 70 deg. F is
  // saturated vapour at 373.124 K (IF97 saturation temperature at 0.101325 MPa).
  COMPDATA::SysProps.SteamPhase = 1;
  EXPECT_NEAR(FLUID::GetSteamProperty(1, 2, 2, 14.69595, 529.67, -1, false, 0), 373.124 * 1.8, 0.005);
  COMPDATA::SysProps.SteamPhase = 0;
  EXPECT_NEAR(FLUID::GetSteamProperty(1, 2, 2, 14.69595, 529.67, -1, false, 0), 529.67, 1e-3);
}

TEST_F(SteamState, QualityAndEntropyThroughTheFluidEntryNeedNoUnitText) {
  // Quality 0.5 at 1 MPa (145.0377 psia): enthalpy half way between h' and h''.
  const double mid = (762.683 + 2777.12) / 2 * kBtuPerLbmPerKJPerKg;
  EXPECT_NEAR(FLUID::GetSteamProperty(1, 8, 3, 145.0377, 0.5, 2, false, 0), mid, mid * 5e-4);
  // Region 1 (table 5): 300 K, 3 MPa has s = 0.392294792 kJ/kg-K; temperature and entropy
  // in English units give the pressure back.
  const double s = 0.392294792 * kBtuPerLbmPerKJPerKg / 1.8;
  EXPECT_NEAR(FLUID::GetSteamProperty(2, 6, 1, 540.0, s, 2, false, 0), 3 * 145.0377, 3 * 145.0377 * 1e-3);
  EXPECT_TRUE(g_messages.empty());  // no unit warnings
}

TEST_F(SteamState, UnitsOfThePropertyCodes) {
  const struct { int code; const char* units; } cases[] = {
      {1, "psia"}, {2, "deg. R"}, {3, "Btu/lbm"}, {4, "lbm/ft3"}, {9, "None"}, {10, "None"}, {17, "None"},
      {12, "Btu/hr-ft-R"}, {13, "lbm/s-ft"}, {14, "Btu/lbm-R"}, {15, "Btu/lbm-R"}, {16, "ft/sec"}, {5, ""}, {99, ""}};
  for (const auto& c : cases) EXPECT_EQ(FLUID::GetSteamPropertyUnits(c.code), c.units) << c.code;
}

TEST_F(SteamState, PressureAndTemperatureWithoutAHintBelowTheSaturationPressureGiveVapour) {
  // 630 K lies in region 3 from the B23 line (17.28 MPa) up; below ps(630 K) = 17.9691 MPa the
  // state is vapour, lighter than saturated vapour (132.894 kg/m3). The region-3 isotherm also
  // reaches 17.8 MPa on its metastable liquid branch, near four times as dense.
  const double rho = Ask(1, 17.8, "MPa", 2, 630, "deg. K", 4) / kLbmFt3PerKgM3;
  EXPECT_EQ(error, 0);
  EXPECT_GT(rho, 80.0);
  EXPECT_LT(rho, 132.894478);
  double p = 0.0;
  double r = rho;
  EXPECT_NEAR(ASMEMod97::IF97PropertyInRegion(1, 2, 3, p, 630, r, 0.0), 17.8, 17.8 * 1e-5);
  // Above the saturation pressure the same temperature gives compressed liquid.
  EXPECT_GT(Ask(1, 18.5, "MPa", 2, 630, "deg. K", 4) / kLbmFt3PerKgM3, 544.328377);
  EXPECT_EQ(error, 0);
}

TEST_F(SteamState, TemperatureAndDensityInsideTheDomeGiveTheMixture) {
  // Saturated densities: IAPWS-95 tables at 500 and 600 K; region 3 roots of IF97 above.
  const struct { double T, ps, rhoL, rhoV, tol; } cases[] = {
      {500, 2.63889776, 831.31, 13.199, 2e-3},
      {600, 12.3443146, 649.41, 72.842, 2e-3},
      {630, 17.969098461, 544.328377, 132.894478, 1e-4},
      {640, 20.265942167, 481.612172, 177.401243, 1e-4},
      {645, 21.514139292, 422.697839, 224.921458, 1e-4},
  };
  for (const auto& c : cases) {
    for (const double share : {0.1, 0.5, 0.9}) {
      const double rho = c.rhoV + share * (c.rhoL - c.rhoV);
      const double x = (1 / rho - 1 / c.rhoL) / (1 / c.rhoV - 1 / c.rhoL);
      SCOPED_TRACE(testing::Message() << "T " << c.T << " rho " << rho);
      std::vector<double> results{0.0, -1.0, -1.0, -1.0};
      ASMEMod97::CalcSteamState(2, c.T, "deg. K", 4, rho, "kg/m3", 3, {0, 8, 1, 3}, results, 0, error);
      ASSERT_EQ(error, 0);
      EXPECT_NEAR(results[1], x, c.tol * 10);
      EXPECT_NEAR(results[2] / 145.0377, c.ps, c.ps * 1e-5);
      EXPECT_GT(results[3], 0.0);
      // The specific volume gives the same mixture.
      EXPECT_NEAR(Ask(2, c.T, "deg. K", 5, 1 / rho, "m3/kg", 8), results[1], 1e-6);
      EXPECT_EQ(error, 0);
    }
  }
}

}  // namespace
