// The set-up's pass over the junctions before the legs are built: the pumps that control a
// pressure only when it is exceeded, and the sprays without an opening.
#include "tests/solver/NetworkFixture.h"

#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctSpray.h"

namespace {

class PumpAndSprayResetTest : public NetworkFixture {
 protected:
  CJctPump& ControllingPump(std::int16_t number, std::int16_t controlType, std::int16_t ifExceeded) {
    CJctPump& pump = *Jct(kPump, number).TypedSlot<CJctPump>(kPump);
    pump.SetControlType(controlType);
    pump.SetControlIfExceeded(ifExceeded);
    pump.SetIsPumpControlling(true);
    return pump;
  }
  CJctCommon& Spray(std::int16_t number, std::int16_t lossType, float cda, std::int16_t condition) {
    CJctCommon& jct = Jct(kSpray, number);
    CJctSpray& spray = *jct.TypedSlot<CJctSpray>(kSpray);
    spray.LossType = lossType;
    spray.CdASolver = cda;
    spray.SpargerHolesSolver = 1.0f;
    jct.SpecialConditionSolver = condition;
    return jct;
  }
};

// The pumps and the sprays lie among each other and other junctions in the list: each pump and
// each spray is taken as its own kind asks, whatever lies before or after it, and no other
// junction is touched.
TEST_F(PumpAndSprayResetTest, EachPumpAndSprayIsTakenByItsOwnKind) {
  CJctCommon& openSpray = Spray(1, 0, 0.5f, 0);
  CJctPump& discharge = ControllingPump(2, 4, 1);
  CJctCommon& closedSpray = Spray(3, 0, 0.0f, 0);
  CJctPump& always = ControllingPump(4, 4, 0);
  CJctCommon& valve = Jct(kValve, 5);
  CJctCommon& heldSpray = Spray(6, 0, 0.0f, 2);
  CJctPump& suction = ControllingPump(7, 6, 1);
  CJctCommon& curveSpray = Spray(8, 3, 0.0f, 0);
  CJctPump& flow = ControllingPump(9, 2, 1);

  SOLVMOD::ResetPressureControlledPumpsAndSprays();

  // Pressure control only when exceeded: not controlling at the start; always, or a flow: as it was.
  EXPECT_FALSE(discharge.IsPumpControlling());
  EXPECT_FALSE(suction.IsPumpControlling());
  EXPECT_TRUE(always.IsPumpControlling());
  EXPECT_TRUE(flow.IsPumpControlling());
  // No discharge area: closed, unless it has a condition already or takes its loss from a curve.
  EXPECT_EQ(closedSpray.SpecialConditionSolver, 1);
  EXPECT_EQ(openSpray.SpecialConditionSolver, 0);
  EXPECT_EQ(heldSpray.SpecialConditionSolver, 2);
  EXPECT_EQ(curveSpray.SpecialConditionSolver, 0);
  EXPECT_EQ(valve.SpecialConditionSolver, 0);
}

}  // namespace
