// Pumps that hold a discharge or suction pressure: the leg pressures on both sides of the pump
// and the rise it must give, against hand calculations.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctPump.h"
#include "solver/PUMPMod.h"

#include <cmath>

namespace {

class ControlledPumpWalkTest : public SteadyNetworkFixture {
 protected:
  // Tank 1 (14.7 psia) -> pipe 1 (100 ft) -> pump 2 -> pipe 2 (400 ft) -> branch 4 -> pipe 3
  // (500 ft) -> tank 3 (34.7 psia), all pipes 0.5 ft across.
  CJctPump& Network(std::int16_t controlType, float setPoint) {
    Pressure(1, 14.7);
    CJctCommon& jct = Jct(kPump, 2);
    Pressure(3, 34.7);
    Jct(kBranch, 4);
    Line(1, 1, 2, 0.5, 100.0);
    Line(2, 2, 4, 0.5, 400.0);
    Line(3, 4, 3, 0.5, 500.0);
    CJctPump& pump = *jct.TypedSlot<CJctPump>(kPump);
    pump.SetControlType(controlType);
    pump.SetControlIfExceeded(0);
    pump.ControlPressureStagnation = 0;
    pump.ControlPressureSetPoint = setPoint;
    return pump;
  }
};

TEST_F(ControlledPumpWalkTest, PumpHoldingItsDischargePressure) {
  Network(4, 64.7f);
  ASSERT_EQ(PUMPMod::GetPumpControlState(2), 6);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double r1 = HandResistance(0.5, 100.0), r2 = HandResistance(0.5, 400.0), r3 = HandResistance(0.5, 500.0);
  // The discharge side runs from the set pressure down to tank 3.
  const double flow = std::sqrt(30.0 / (r2 + r3));
  const double suction = 14.7 - r1 * flow * flow;
  for (std::int16_t p : {1, 2, 3}) EXPECT_NEAR(PipeFlow(p), flow, 1e-4 * flow) << p;
  EXPECT_NEAR(PipeAt(2).OutputPressureStag(1), 64.7, 0.01);
  EXPECT_NEAR(JctByNumber(4)->OutputPressureStag, 64.7 - r2 * flow * flow, 0.01);
  EXPECT_NEAR(PipeAt(1).OutputPressureStag(2), suction, 0.01);
  // The pump junction stands at its suction pressure; the rise is what it must add.
  EXPECT_NEAR(JctByNumber(2)->OutputPressureStag, suction, 0.01);
}

TEST_F(ControlledPumpWalkTest, PumpHoldingItsSuctionPressure) {
  Network(6, 10.0f);
  ASSERT_EQ(PUMPMod::GetPumpControlState(2), 6);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double r1 = HandResistance(0.5, 100.0), r2 = HandResistance(0.5, 400.0), r3 = HandResistance(0.5, 500.0);
  // The suction side falls from tank 1 to the set pressure; the discharge side carries that flow.
  const double flow = std::sqrt(4.7 / r1);
  for (std::int16_t p : {1, 2, 3}) EXPECT_NEAR(PipeFlow(p), flow, 1e-4 * flow) << p;
  EXPECT_NEAR(PipeAt(1).OutputPressureStag(2), 10.0, 0.01);
  EXPECT_NEAR(JctByNumber(2)->OutputPressureStag, 10.0, 0.01);
  EXPECT_NEAR(JctByNumber(4)->OutputPressureStag, 34.7 + r3 * flow * flow, 0.01);
  EXPECT_NEAR(PipeAt(2).OutputPressureStag(1), 34.7 + (r2 + r3) * flow * flow, 0.01);
}

}  // namespace
