// Iterations to a given property and the English units of results.
#include <gtest/gtest.h>

#include <cmath>

#include "model/fluids/ASMEMod97.h"

namespace {

TEST(ASMEMod97Iterations, AdjustTheStateToTheTabulatedValue) {
  // Region 1: T from h at 3 MPa (table: 300 K gives 115.331273 kJ/kg).
  double p = 3, T = 320, rho = 0;
  ASMEMod97::IF97SolveState2(3, 115.331273, 2, 1, p, T, rho);
  EXPECT_NEAR(T, 300, 300 * 2e-6);
  // Region 2: p from v at 700 K (table: 30 MPa gives 0.00542946619 m3/kg).
  p = 25, T = 700;
  ASMEMod97::IF97SolveState1(5, 0.00542946619, 2, 2, p, T, rho);
  EXPECT_NEAR(p, 30, 30 * 2e-6);
  // Region 3: rho from p at 650 K, starting at 600 kg/m3 (table: 500 kg/m3 gives 25.5837018 MPa).
  p = 0, T = 650, rho = 600;
  ASMEMod97::IF97SolveState3(1, 25.5837018, 2, 3, p, T, rho);
  EXPECT_NEAR(rho, 500, 0.01);
}

TEST(ASMEMod97Iterations, AStepWithoutAValueKeepsThePreviousState) {
  // Region 5 asked for an enthalpy no temperature reaches: the iteration stops, still finite.
  double p = 5, T = 1500, rho = 0;
  ASMEMod97::IF97SolveState2(3, -1e6, 2, 5, p, T, rho);
  EXPECT_TRUE(std::isfinite(T));
  EXPECT_GT(T, 0.0);
}

TEST(ASMEMod97Units, ResultsInEnglishBaseUnits) {
  const struct { int code; float si; float english; } cases[] = {
      {3, 115.331273f, 49.5835138f},   // kJ/kg -> Btu/lbm
      {1, 1.0f, 145.0377f},            // MPa -> psia
      {18, 1000.0f, 145037.7f},
      {2, 300.0f, 540.0f},             // K -> deg. R
      {4, 1000.0f, 62.4279655f},       // kg/m3 -> lbm/ft3
      {12, 1.0f, 0.578176077f},        // W/m-K -> Btu/hr-ft-R
      {13, 1.0f, 0.671969069f},        // Pa s -> lbm/s-ft
      {16, 1000.0f, 3280.84f},         // m/s -> ft/sec
      {5, 0.001f, 0.001f},             // specific volume stays in m3/kg
      {8, 0.25f, 0.25f},
      {17, 1.3f, 1.3f},
      {99, 7.0f, 7.0f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(ASMEMod97::ConvertSteamSIToEnglish(c.si, static_cast<std::int16_t>(c.code)), c.english) << c.code;
  EXPECT_FLOAT_EQ(ASMEMod97::ConvertSteamSIToEnglish(1.8f, 6), 0.94781712f / 2.204623f);
}

}  // namespace
