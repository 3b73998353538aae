// Junction temperatures, heat exchanger log-mean temperature difference, system flow totals and
// pipe wall temperatures, checked against values worked out by hand.
#include "tests/output/ResultsFixture.h"

#include "model/junctions/CJctHeatExch.h"
#include "model/pipes/CHTResistance.h"
#include "output/values/SOLVMOD_Results.h"

namespace {

class ThermalResultsTest : public ResultsFixture {};

TEST_F(ThermalResultsTest, HeatExchangerTemperaturesAndLogMeanDifference) {
  Pressure(1, 30.0);
  CJctCommon& jct = Jct(15, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 1.0, 500.0);
  Line(2, 2, 3, 1.0, 500.0);
  Solve();
  PipeAt(1).SetOutputPipeTemperature(2, 520.0);
  PipeAt(2).SetOutputPipeTemperature(1, 540.0);
  auto& hex = *jct.TypedSlot<CJctHeatExch>(15);
  hex.SecondInletTempSolver = 600.0f;
  hex.HeatRateSolver = 100.0f;
  hex.HexCSecond = 5.0;  // secondary outlet 580
  EXPECT_NEAR(SOLVMOD::GetJunctionTemperatureAt(2, "inlet"), 520.0, 1e-4);
  EXPECT_NEAR(SOLVMOD::GetJunctionTemperatureAt(2, "OUTLET"), 540.0, 1e-4);
  EXPECT_NEAR(SOLVMOD::GetJunctionTemperatureAt(2, "Accross"), 20.0, 1e-4);
  EXPECT_EQ(SOLVMOD::GetJunctionTemperatureAt(2, "Middle"), 0.0f);
  struct Case {
    std::int16_t hexType;
    float secondInlet;
    double lmtd;
  };
  const Case cases[] = {
      {1, 600.0f, 40.0 / std::log(2.0)},  // differences 80 and 40
      {2, 600.0f, 0.0},                   // differences 60 and 60: equal
      {1, 530.0f, 0.0},                   // differences 10 and -30: opposite signs
      {0, 600.0f, 0.0},                   // a type without a log-mean difference
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hexType);
    hex.HexType = c.hexType;
    hex.SecondInletTempSolver = c.secondInlet;
    EXPECT_NEAR(SOLVMOD::GetHeatExchangerLMTD(2), c.lmtd, 1e-3);
  }
  // The primary flow reversing leaves it unchanged: pairing is by connection order.
  hex.HexType = 1;
  hex.SecondInletTempSolver = 600.0f;
  PipeAt(1).OutputFlowPipe = -PipeAt(1).OutputFlowPipe;
  EXPECT_NEAR(SOLVMOD::GetHeatExchangerLMTD(2), 40.0 / std::log(2.0), 1e-3);
  // Status 9 (outlet unsolved): the difference across shows no solution.
  jct.SolutionStatus = 9;
  EXPECT_NEAR(SOLVMOD::GetJunctionTemperatureAt(2, "Inlet"), 520.0, 1e-4);
  EXPECT_EQ(SOLVMOD::GetJunctionTemperatureAt(2, "Accross"), Special(COMMON::kSpecialNoSolution));
}

TEST_F(ThermalResultsTest, MixedInflowTemperatureAndSystemFlowTotals) {
  // Two supplies (40 and 30 psia) meet at branch 3 and leave to 14.7 psia.
  Pressure(1, 40.0);
  Pressure(2, 30.0);
  Jct(1, 3);
  Pressure(4, 14.7);
  Line(1, 1, 3, 1.0, 500.0);
  Line(2, 2, 3, 1.0, 500.0);
  Line(3, 3, 4, 1.0, 500.0);
  Solve();
  const double m1 = PipeAt(1).OutputFlowPipe;
  const double m2 = PipeAt(2).OutputFlowPipe;
  ASSERT_GT(m1, 0.0);
  ASSERT_GT(m2, 0.0);
  PipeAt(1).SetOutputPipeTemperature(2, 500.0);
  PipeAt(2).SetOutputPipeTemperature(2, 600.0);
  EXPECT_NEAR(SOLVMOD::GetJunctionInflowTemperature(3), (500.0 * m1 + 600.0 * m2) / (m1 + m2), 1e-6);
  EXPECT_EQ(SOLVMOD::GetJunctionInflowTemperature(1), 0.0);  // nothing flows into a supply
  const double m3 = PipeAt(3).OutputFlowPipe;
  EXPECT_NEAR(SOLVMOD::GetSystemFlowTotal(1, 1), m1 + m2, 1e-3);
  EXPECT_NEAR(SOLVMOD::GetSystemFlowTotal(1, -1), m3, 1e-3);
  EXPECT_NEAR(SOLVMOD::GetSystemFlowTotal(0, -1), m3 / kRho, 1e-5);
}

TEST_F(ThermalResultsTest, WallTemperaturesThroughTheLayers) {
  Pressure(1, 30.0);
  Pressure(2, 14.7);
  CPipe& pipe = Line(1, 1, 2, 1.0, 500.0);
  pipe.HeatTransferModel = 2;
  // Profile positions: 0 fluid, 1 wall inside, 2 wall outside, 3 insulation #1 outside, 4 ambient.
  for (std::int16_t layer = 1; layer <= 6; ++layer) pipe.SetHTResistanceOrder(layer, 0);
  pipe.SetHTResistanceOrder(2, 2);
  pipe.SetHTResistanceOrder(3, 3);
  pipe.SetHTResistanceOrder(5, 5);  // insulation #3 absent: its outer surface is negative
  pipe.SetHTResistanceOrder(6, 4);
  CPipeWallHT& wall = pipe.PipeWallHT();
  wall.CreateSections(2, false);
  const double inlet[] = {600.0, 590.0, 580.0, 540.0, 530.0, -1.0};
  const double outlet[] = {560.0, 555.0, 550.0, 530.0, 530.0, -1.0};
  for (std::int16_t n = 0; n <= 5; ++n) {
    for (std::int16_t s = 0; s <= 2; ++s) wall.SetTempProfile(n, s, s == 2 ? outlet[n] : inlet[n]);
  }
  std::vector<double> values;
  const double na = COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  struct Case {
    std::int16_t parameter;
    const char* units;
    double expected;
  };
  const Case cases[] = {
      {2, "deg. R", 600.0}, {8, "deg. R", 560.0}, {3, "deg. R", 590.0}, {4, "deg. F", 580.0 - 459.67},
      {5, "deg. R", 540.0}, {11, "deg. R", 530.0}, {14, "deg. R", 530.0}, {15, "deg. R", 580.0},
      {17, "deg. R", na},   {7, "deg. R", na},     {1, "deg. R", na},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    SOLVMOD::GetPipeWallTemperatures(values, c.parameter, c.units, 0);
    EXPECT_NEAR(values[1], c.expected, 1e-2);
  }
  pipe.SolutionStatus = 10;  // inlet unsolved
  SOLVMOD::GetPipeWallTemperatures(values, 2, "deg. R", 1);
  EXPECT_EQ(values[1], COMMON::GetSpecialValue(COMMON::kSpecialNoSolution));
  SOLVMOD::GetPipeWallTemperatures(values, 8, "deg. R", 1);
  EXPECT_NEAR(values[1], 560.0, 1e-2);
  pipe.HeatTransferModel = 1;
  SOLVMOD::GetPipeWallTemperatures(values, 8, "deg. R", 1);
  EXPECT_EQ(values[1], na);
}

}  // namespace
