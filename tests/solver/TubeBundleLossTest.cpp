// The pressure loss of a heat exchanger given by its tube bundle: the friction of one tube at its
// share of the flow, the tube fittings, the passes and the bundle's entry and exit.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctHeatExch.h"

#include <cmath>

namespace {

class TubeBundleLossTest : public SteadyNetworkFixture {
 protected:
  // Pipe 1 from an assigned pressure of 50 psia into exchanger 2, pipe 2 on to 14.7 psia; both
  // pipes 0.25 ft across.
  CJctHeatExch& Network() {
    Pressure(1, 50.0);
    CJctCommon& jct = Jct(kHeatExchanger, 2);
    Pressure(3, 14.7);
    Line(1, 1, 2, 0.25, 100.0);
    Line(2, 2, 3, 0.25, 100.0);
    CJctHeatExch& hex = *jct.TypedSlot<CJctHeatExch>(kHeatExchanger);
    hex.LossTypeValue = 4;
    hex.TubeID = 0.75f;
    hex.TubeIDUnits = "inches";
    hex.TubeLengthPerPass = 12.0f;
    hex.TubeLengthUnits = "feet";
    hex.TotalNumTubes = 30;
    hex.NumPasses = 3;
    hex.PctBlockedTubes = 20.0f;
    hex.AdditionalLossFactor = 1.82f;
    hex.RoughnessType = 4;  // an explicit Darcy factor
    hex.Roughness = 0.03f;
    hex.SetupHexTubeObj();
    return hex;
  }

  // K on the pipe's velocity for a tube Darcy factor f: n tubes carry the flow in each pass.
  static double HandK(double f, double n) {
    const double d = 0.75 / 12.0;
    const double ratio = (0.25 * 0.25) / (d * d);
    return (f * 12.0 / d + 1.82) * ratio * ratio * 3.0 / (n * n) + 1.5;
  }
};

TEST_F(TubeBundleLossTest, SteadyFlowThroughTheBundleMatchesTheHandLoss) {
  // 30 tubes in 3 passes with a fifth blocked: 8 open tubes a pass. The flow between the two
  // pressures is the one the two pipes and the bundle's K pass together.
  Network();
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double area = kPi * 0.25 * 0.25 / 4.0;
  const double rJct = HandK(0.03, 8.0) / (2.0 * kGc * kRho * area * area) / 144.0;
  const double r = 2.0 * HandResistance(0.25, 100.0) + rJct;
  const double m = std::sqrt((50.0 - 14.7) / r);
  EXPECT_NEAR(PipeFlow(1), m, m * 1e-4);
  EXPECT_NEAR(PipeFlow(2), m, m * 1e-4);
  // The drop across the exchanger is the bundle's share.
  const double drop = PipeAt(1).OutputPressureStag(2) - PipeAt(2).OutputPressureStag(1);
  EXPECT_NEAR(drop, rJct * m * m, rJct * m * m * 1e-3);
  // The tube went back to the exchanger and the scratch slot kept its own pipe.
  CJctHeatExch& hex = *JctAt(2).TypedSlot<CJctHeatExch>(kHeatExchanger);
  ASSERT_NE(hex.HexTubeObj(), nullptr);
  EXPECT_NE(GLOBAL::PipeList[0].get(), hex.HexTubeObj());
}

TEST_F(TubeBundleLossTest, TubeFrictionFollowsTheFlowPerTubeAndTheJunctionFluid) {
  CJctHeatExch& hex = Network();
  hex.PctBlockedTubes = 0.0f;
  hex.RoughnessType = 0;  // absolute roughness: laminar flow gives 64 / Re of one tube
  hex.Roughness = 0.0f;
  hex.RoughnessUnits = "feet";
  hex.SetupHexTubeObj();
  SOLVMOD::SetConnectionIndexes(0, 0);
  const double d = 0.75 / 12.0;
  const double m = 0.05;  // lbm/s through the exchanger, 10 tubes a pass
  const double mu = 0.000672;
  const double re = (m / 10.0) * d / (kPi * d * d / 4.0 * mu);
  ASSERT_LT(re, 2000.0);
  const double k = SOLVMOD::GetJctLossModelK(2, 4, 0, m, 2, -1.0);
  EXPECT_NEAR(k, HandK(64.0 / re, 10.0), HandK(64.0 / re, 10.0) * 1e-4);
  EXPECT_NEAR(hex.HexTubeObj()->mu, mu, 1e-9);
  // The direction of flow does not matter.
  EXPECT_FLOAT_EQ(SOLVMOD::GetJctLossModelK(2, 4, 0, -m, 2, -1.0), static_cast<float>(k));
}

TEST_F(TubeBundleLossTest, BundleThatPassesNoFlowGivesNoLoss) {
  // Counts a damaged file or an unfinished window can leave: no K rather than a division by 0.
  struct Case {
    std::int32_t tubes;
    std::int16_t passes;
    float blocked;
  };
  CJctHeatExch& hex = Network();
  SOLVMOD::SetConnectionIndexes(0, 0);
  for (const Case& c : {Case{0, 3, 0.0f}, Case{30, 0, 0.0f}, Case{30, -2, 0.0f}, Case{30, 3, 100.0f}}) {
    hex.TotalNumTubes = c.tubes;
    hex.NumPasses = c.passes;
    hex.PctBlockedTubes = c.blocked;
    EXPECT_EQ(SOLVMOD::GetJctLossModelK(2, 4, 0, 5.0, 2, -1.0), 0.0f) << c.tubes << " " << c.passes;
  }
  // Without a tube object there is nothing to take the friction from.
  hex.LossTypeValue = 1;
  hex.SetupHexTubeObj();
  EXPECT_EQ(SOLVMOD::GetJctLossModelK(2, 4, 0, 5.0, 2, -1.0), 0.0f);
}

}  // namespace
