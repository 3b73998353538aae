// A pump's control state as the leg walk and the pump passes ask it, by the junction's index and of
// the junction at hand: both forms give one answer for every kind of control.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctPump.h"
#include "solver/PUMPMod.h"

namespace {

struct ControlCase {
  const char* name;
  std::int16_t controlType;
  std::int16_t ifExceeded;
  bool controlling;
  std::int16_t specialCondition;
  std::int16_t state;
};

// The cases fix which input wins. Without a control type the state is 1, whatever the special
// condition. With one, a special condition gives 2 even while the pump is controlling. After that,
// control when exceeded gives 5 or 3 by the controlling flag, while type 3 gives 6 with that flag
// off.
constexpr ControlCase kControlCases[] = {
    {"no control", 0, 0, false, 0, 1},
    {"no control in a special condition", 0, 0, false, 1, 1},
    {"flow control", 1, 0, true, 0, 4},
    {"flow control in a special condition", 2, 0, true, 1, 2},
    {"discharge control always on", 3, 0, false, 0, 6},
    {"discharge control when exceeded, controlling", 4, 1, true, 0, 5},
    {"discharge control when exceeded, not controlling", 4, 1, false, 0, 3},
    {"suction control when exceeded, in a special condition", 6, 1, true, 2, 2},
    {"suction control when exceeded, not controlling", 6, 1, false, 0, 3},
};

class PumpControlStateTest : public SteadyNetworkFixture {
 protected:
  void SetUp() override {
    SteadyNetworkFixture::SetUp();
    TankPumpTank();
  }
};

TEST_F(PumpControlStateTest, BothFormsTellEachControlAlike) {
  CJctCommon& jct = *JctByNumber(2);
  const std::int16_t index = jct.JctIndex();
  // One pump serves all cases, so every pass sets all four inputs; one left out would carry over
  // from the case before.
  for (const ControlCase& c : kControlCases) {
    SCOPED_TRACE(c.name);
    jct.SetSpecialCondition(c.specialCondition);
    CJctPump& pump = *jct.TypedSlot<CJctPump>(kPump);
    pump.SetControlType(c.controlType);
    pump.SetControlIfExceeded(c.ifExceeded);
    pump.SetIsPumpControlling(c.controlling);
    EXPECT_EQ(PUMPMod::GetPumpControlState(index), c.state);
    EXPECT_EQ(PUMPMod::GetPumpControlState(jct), c.state);
  }
}

// The answer 0 lies outside the states 1 to 6 that the table expects of pumps, so callers can tell
// the two apart.
TEST_F(PumpControlStateTest, AJunctionThatIsNoPumpHasNoState) {
  const CJctCommon& tank = *JctByNumber(1);
  EXPECT_EQ(PUMPMod::GetPumpControlState(tank), 0);
  EXPECT_EQ(PUMPMod::GetPumpControlState(tank.JctIndex()), 0);
  // Indexes outside the list.
  EXPECT_EQ(PUMPMod::GetPumpControlState(std::int16_t{0}), 0);
  // Indexes count from 1, so NumJcts + 1 is the first one past the end. The sum is an int and is
  // cast back to the index type.
  EXPECT_EQ(PUMPMod::GetPumpControlState(static_cast<std::int16_t>(GLOBAL::NumJcts + 1)), 0);
}

}  // namespace
