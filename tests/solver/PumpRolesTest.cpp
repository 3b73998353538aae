// What a pump is to the solver by its control: whether it ends legs, and the stagnation set
// pressure a pressure-controlling pump puts on its controlled side.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctPump.h"
#include "solver/PUMPMod.h"

#include <cmath>

namespace {

// Runs one table of pump set-ups through two checks: whether the solver ends legs at the pump, and
// what stagnation pressure the pump writes into junction 2. The fixture builds the network once
// per test, and PumpAs rewrites the same pump for each row. The second check then connects the
// pipes, finds the legs, sets leg flows and passes them to the pipes before set pressures are
// applied, because the expected value needs each pipe's own flow.
struct PumpCase {
  const char* name;
  std::int16_t controlType;
  std::int16_t ifExceeded;
  bool controlling;
  std::int16_t specialConditionSolver;
  bool fixedFlow;
  bool endsLegs;
  // The pipe whose dynamic pressure the set pressure adds; 0 for a pump that puts none.
  std::int16_t controlledPipe;
};

constexpr PumpCase kPumpCases[] = {
    {"no control", 0, 0, false, 0, false, false, 0},
    {"fixed flow without a control", 0, 0, false, 0, true, true, 0},
    {"fixed flow in a special condition", 0, 0, false, 1, true, false, 0},
    {"flow control", 1, 0, true, 0, false, true, 0},
    {"flow control in a special condition", 2, 0, true, 1, false, false, 0},
    {"discharge control always on", 3, 0, true, 0, false, true, 2},
    {"discharge control when exceeded, controlling", 4, 1, true, 0, false, true, 2},
    {"discharge control when exceeded, not controlling", 4, 1, false, 0, false, false, 0},
    {"suction control always on", 5, 0, true, 0, false, true, 1},
    {"suction control when exceeded, controlling", 6, 1, true, 0, false, true, 1},
    {"suction control when exceeded, not controlling", 6, 1, false, 0, false, false, 0},
};

class PumpRolesTest : public SteadyNetworkFixture {
 protected:
  void SetUp() override {
    SteadyNetworkFixture::SetUp();
    TankPumpTank();
  }
  CJctPump& PumpAs(const PumpCase& c);
  // Velocity pressure from mass flow and diameter; the division by 144 turns pounds per square
  // foot into psi. With equal density, 3 lbm/s in 0.25 ft gives (3/4)^2 * (0.5/0.25)^4 = 9 times
  // the value of 4 lbm/s in 0.5 ft, so the two sides cannot be confused.
  static double Dynamic(double flow, double id) {
    const double area = kPi * id * id / 4.0;
    return flow * flow / (2.0 * kGc * kRho * area * area) / 144.0;
  }
};

// Each field the table varies is written on every call, since the pump keeps the previous row's
// values. The set point of 60 is given to rows without pressure control too, so only the control
// settings can keep it out of the output.
CJctPump& PumpRolesTest::PumpAs(const PumpCase& c) {
  CJctCommon& jct = *JctByNumber(2);
  jct.SpecialConditionSolver = c.specialConditionSolver;
  CJctPump& pump = *jct.TypedSlot<CJctPump>(kPump);
  pump.SetPumpType(c.fixedFlow ? 1 : 0);
  pump.SetControlType(c.controlType);
  pump.SetControlIfExceeded(c.ifExceeded);
  pump.SetIsPumpControlling(c.controlling);
  pump.ControlPressureStagnation = 1;
  pump.ControlPressureSetPoint = 60.0f;
  return pump;
}

TEST_F(PumpRolesTest, APumpEndsLegsWhenItSetsItsFlowOrHoldsAPressure) {
  for (const PumpCase& c : kPumpCases) {
    SCOPED_TRACE(c.name);
    PumpAs(c);
    EXPECT_EQ(SOLVMOD::PumpEndsLegs(*JctByNumber(2), 2), c.endsLegs);
    EXPECT_EQ(SOLVMOD::IsLegEndJct(2, false), c.endsLegs);
    EXPECT_EQ(SOLVMOD::IsLegEndJct(2, true), c.endsLegs);
  }
}

TEST_F(PumpRolesTest, OnlyAControllingPressurePumpPutsItsSetPressureAndOnlyIntoTheOutput) {
  for (const PumpCase& c : kPumpCases) {
    if (c.specialConditionSolver != 0 || c.fixedFlow) continue;
    SCOPED_TRACE(c.name);
    PumpAs(c);
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    // Pipe 1 carries 4 lbm/s, pipe 2 3 lbm/s: each side's dynamic pressure tells which was read.
    for (const auto& [p, flow] : {std::pair<std::int16_t, double>{1, 4.0}, {2, 3.0}}) {
      CLegObject& leg = *SOLVMOD::Leg(static_cast<std::int16_t>(std::abs(PipeAt(p).PipeInWhichLeg)));
      // The sign cancels the pipe's direction in its leg, so the pipe flow comes out positive. If
      // both pipes share a leg, the second write replaces the first.
      leg.FlowLeg = flow * leg.GetPipeDirectionSign(p);
    }
    SOLVMOD::SetPipeFlowsFromLegs(0);
    const bool split = PipeAt(1).PipeInWhichLeg != PipeAt(2).PipeInWhichLeg;
    CJctCommon& jct = *JctByNumber(2);
    // A marker no set pressure here could produce: still finding exactly -1 proves nothing was
    // written.
    jct.OutputPressureStag = -1.0;
    SOLVMOD::ApplyStaticSetPressures(false);
    EXPECT_EQ(jct.OutputPressureStag, -1.0);
    SOLVMOD::ApplyStaticSetPressures(true);
    if (c.controlledPipe == 0) {
      EXPECT_EQ(jct.OutputPressureStag, -1.0);
      continue;
    }
    // Two different pipe flows exist only if the pump separates the legs, so the expected value
    // below depends on this.
    ASSERT_TRUE(split);
    const double dynamic = c.controlledPipe == 1 ? Dynamic(4.0, 0.5) : Dynamic(3.0, 0.25);
    EXPECT_NEAR(jct.OutputPressureStag, 60.0 + dynamic, 1e-4);
  }
}

}  // namespace
