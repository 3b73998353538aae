// Pump values of the pump summary: suction head available against a hand-worked pressure, the
// runout flow in mass and volumetric units, and the searches over the model's pumps.
#include "tests/output/ResultsFixture.h"

#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctPump.h"
#include "output/values/SOLVMOD_Results.h"
#include "tests/support/QuadraticPump.h"
#include "workspace/WORKMOD.h"

namespace {

class PumpResultsTest : public ResultsFixture {
 protected:
  void TearDown() override {
    WORKMOD::SlurryModulesAccess = 1;
    for (auto& list : GLOBAL::JctTypeLists) list.clear();
    COMPDATA::JctTypeCounts.fill(0);
    ResultsFixture::TearDown();
  }

  // 14.7 psia -> pipe 1 -> pump 2 (dP = 100 - 0.01 m^2 psid) -> pipe 2 -> 34.7 psia.
  CJctPump& SolvedPump() {
    Pressure(1, 14.7);
    CJctCommon& jct = Jct(17, 2);
    Pressure(3, 34.7);
    Line(1, 1, 2, 0.5, 100.0);
    Line(2, 2, 3, 0.5, 900.0);
    CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
    test_support::SetQuadraticPumpCurve(pump, 100.0f, 0.01f);
    pump.SpeedSolver = 1.0f;
    pump.SetupSolverCurves();
    Solve();
    return pump;
  }
};

TEST_F(PumpResultsTest, SuctionHeadAvailable) {
  CJctPump& pump = SolvedPump();
  const double flow = PipeAt(1).OutputFlowPipe;
  const double suction = 14.7 - HandResistance(0.5, 100.0) * flow * flow;
  PipeAt(1).Setvp(2, 0.5f);
  // (P - vp) x 144 / rho at standard gravity.
  EXPECT_NEAR(SOLVMOD::GetPumpNPSHA(2), (suction - 0.5) * 144.0 / kRho, 2e-3);
  // A second elevation adds the inlet's height above the reference elevation.
  CJctCommon& jct = JctAt(2);
  jct.SecondElevationUsed = true;
  jct.SetElevationFeet(10.0);
  pump.NPSHRefElevationFt = 4.0f;
  EXPECT_NEAR(SOLVMOD::GetPumpNPSHA(2), (suction - 0.5) * 144.0 / kRho + 6.0, 2e-3);
}

TEST_F(PumpResultsTest, RunoutFlowByUnits) {
  CJctPump& pump = SolvedPump();
  CPumpConfiguration& config = *pump.PumpConfig(1);
  EXPECT_EQ(SOLVMOD::GetPumpRunoutFlow(2, -2000.0f), 1e30f);  // no runout units
  config.RunoutFlow = 50.0f;
  config.RunoutFlowType = 1;
  config.RunoutFlowUnits = "lbm/sec";
  EXPECT_NEAR(SOLVMOD::GetPumpRunoutFlow(2, -2000.0f), 50.0, 1e-4);
  EXPECT_NEAR(SOLVMOD::GetPumpRunoutFlow(2, 0.5f), 25.0, 1e-4);
  config.RunoutFlowType = 0;
  config.RunoutFlowUnits = "ft3/sec";
  config.RunoutFlow = 2.0f;
  EXPECT_NEAR(SOLVMOD::GetPumpRunoutFlow(2, 1.0f), 2.0 * kRho, 1e-3);
  EXPECT_EQ(SOLVMOD::GetPumpRunoutFlow(1, 1.0f), 1e30f);  // not a pump
}

TEST_F(PumpResultsTest, CorrectedAndFixedFlowPumpSearches) {
  CJctPump& pump = SolvedPump();
  GLOBAL::JctTypeLists[17] = {nullptr, &JctAt(2)};
  COMPDATA::JctTypeCounts[17] = 1;
  EXPECT_FALSE(SOLVMOD::FindNextViscosityCorrectedPump(0));
  EXPECT_FALSE(SOLVMOD::AnyFixedFlowPump());
  pump.SlurryDerateMethod = 1;
  struct Case {
    std::int16_t slurryAccess;
    bool found;
  };
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
    WORKMOD::SlurryModulesAccess = c.slurryAccess;
    EXPECT_EQ(SOLVMOD::FindNextViscosityCorrectedPump(0), c.found) << c.slurryAccess;
  }
  pump.ViscosityCorrection = true;
  EXPECT_TRUE(SOLVMOD::FindNextViscosityCorrectedPump(2));
  EXPECT_FALSE(SOLVMOD::FindNextViscosityCorrectedPump(1));  // an assigned pressure
  pump.SetPumpType(1);
  EXPECT_TRUE(SOLVMOD::AnyFixedFlowPump());
}

}  // namespace
