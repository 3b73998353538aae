// What junctions are to the solver, read from their type classes, and the leg types they give.
#include "tests/solver/NetworkFixture.h"

#include "solver/SOLVMOD_Access.h"

#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctValve.h"

#include <functional>
#include <vector>

namespace {

// A case's setting of a relief valve of the valve type in the state.
std::function<void(CJctCommon&)> Relief(std::int16_t valveType, std::int16_t state) {
  // The setting is stored in a case table and run later, after Relief has returned, so the valve
  // type and state are captured by value.
  return [=](CJctCommon& jct) {
    // The slot is dereferenced unchecked, so this setting belongs only in a case whose type is
    // kReliefValve.
    CJctReliefValve& rv = *jct.TypedSlot<CJctReliefValve>(kReliefValve);
    rv.ValveType = valveType;
    rv.ValveState = state;
  };
}

// The network grows through a test's cases instead of being rebuilt for each: every case adds its
// own separate pair of junctions joined by one pipe.
class JctRolesTest : public NetworkFixture {
 protected:
  // The next case's junction of the type, ending one pipe at an assigned pressure numbered after
  // it, with its kind's values given by set before the connections are bound.
  CJctCommon& NextCaseJunction(std::int16_t type, const std::function<void(CJctCommon&)>& set) {
    // The junction under test is made before its partner. The loops below rely on that order when
    // they find it at GLOBAL::NumJcts - 1.
    CJctCommon& jct = Jct(type, caseNumber_);
    Jct(kAssignedPressure, static_cast<std::int16_t>(caseNumber_ + 1));
    // The pipe shares its upstream junction's number: the first case has pipe 1 from 1 to 2, the
    // second pipe 3 from 3 to 4.
    Pipe(caseNumber_, caseNumber_, static_cast<std::int16_t>(caseNumber_ + 1));
    set(jct);
    SOLVMOD::SetConnectionIndexes(0, 0);
    // Each case uses two junction numbers, so a step of 2 keeps the next pair clear of this one.
    caseNumber_ = static_cast<std::int16_t>(caseNumber_ + 2);
    return jct;
  }

 private:
  // GoogleTest builds a new fixture object for each TEST_F, so the numbering starts again at 1 in
  // every test.
  std::int16_t caseNumber_ = 1;
};

// One reservoir is taken through its states in turn, so each check depends on the settings left by
// the lines before it.
TEST_F(JctRolesTest, PressureBoundaries) {
  CJctCommon& reservoir = Jct(kReservoir, 1);
  Jct(kAssignedPressure, 2);
  Pipe(1, 1, 2);
  SOLVMOD::SetConnectionIndexes(0, 0);
  EXPECT_TRUE(SOLVMOD::IsPressureSetJct(1));
  EXPECT_TRUE(SOLVMOD::IsFixedPressureJct(1));
  reservoir.SystemCurveIsFixedFlow = true;  // a fixed-flow end overrides the reference pressure
  EXPECT_FALSE(SOLVMOD::IsPressureSetJct(1));
  EXPECT_FALSE(SOLVMOD::IsFixedPressureJct(1));
  // The fixed-flow flag is cleared first, so that the next false answer can come only from the
  // missing reference pressure.
  reservoir.SystemCurveIsFixedFlow = false;
  reservoir.TypedSlot<CJctReservoir>(kReservoir)->IsReferencePressure = false;
  EXPECT_FALSE(SOLVMOD::IsPressureSetJct(1));
  EXPECT_TRUE(SOLVMOD::IsSystemCurveEndJct(1));  // one pipe, no reference pressure
  EXPECT_TRUE(SOLVMOD::IsPressureSetJct(2));
}

TEST_F(JctRolesTest, ExitValveFixesThePressureWhileOpen) {
  CJctCommon& jct = Jct(kValve, 1);
  CJctValve& valve = *jct.TypedSlot<CJctValve>(kValve);
  // An ExitType of -1 makes the valve an exit. No pipe is connected in this test: the answers come
  // from the junction's own state.
  valve.ExitType = -1;
  EXPECT_TRUE(SOLVMOD::IsExitJunction(1));
  EXPECT_TRUE(SOLVMOD::IsPressureSetJct(1));
  valve.ValveState = 1;  // closed
  EXPECT_FALSE(SOLVMOD::IsPressureSetJct(1));
  // The two questions part here: closing the exit valve ends its setting of the pressure, yet it
  // still counts as a fixed-pressure junction until its special condition is set.
  EXPECT_TRUE(SOLVMOD::IsFixedPressureJct(1));
  jct.SpecialConditionSolver = 1;
  EXPECT_FALSE(SOLVMOD::IsFixedPressureJct(1));
}

TEST_F(JctRolesTest, ControlValveActivityAndReliefValveTypes) {
  CJctCommon& jct = Jct(kControlValve, 1);
  CJctControlValve& valve = *jct.TypedSlot<CJctControlValve>(kControlValve);
  valve.ValveType = 0;
  valve.ValveState = 1;  // failed closed still counts as an active PRV
  EXPECT_TRUE(SOLVMOD::IsActiveControlValveType0(1));
  valve.ValveState = 2;  // failed open does not
  EXPECT_FALSE(SOLVMOD::IsActiveControlValveType0(1));
  // The state is still 2 from the check above, so type 3 is recognised even with the valve failed
  // open.
  valve.ValveType = 3;
  EXPECT_TRUE(SOLVMOD::IsControlValveType3(1));

  CJctCommon& relief = Jct(kReliefValve, 2);
  CJctReliefValve& rv = *relief.TypedSlot<CJctReliefValve>(kReliefValve);
  rv.ValveType = 3;
  rv.ValveState = 0;
  EXPECT_EQ(SOLVMOD::GetReliefValveType(2), 3);
  EXPECT_TRUE(SOLVMOD::IsExitJunction(2));  // inline exit while open
  rv.ValveState = 1;
  EXPECT_FALSE(SOLVMOD::IsExitJunction(2));
  // Junction 1 is a control valve, and -1 is the answer for a junction that is not a relief valve.
  EXPECT_EQ(SOLVMOD::GetReliefValveType(1), -1);
  // The relief valve is still in state 1 here, the state in which it has just stopped counting as
  // an exit.
  EXPECT_TRUE(SOLVMOD::IsJctOpenToFlow(2));  // an inline exit never blocks
}

TEST_F(JctRolesTest, ControlValvesSetTheTypesOfTheirLegs) {
  // R1 - P1 - FCV 2 - P2 - R3 - P3 - PRV 4 - P4 - R5
  Jct(kReservoir, 1);
  CJctCommon& fcv = Jct(kControlValve, 2);
  Jct(kReservoir, 3);
  CJctCommon& prv = Jct(kControlValve, 4);
  Jct(kReservoir, 5);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  Pipe(3, 3, 4);
  Pipe(4, 4, 5);
  fcv.TypedSlot<CJctControlValve>(kControlValve)->ValveType = 2;
  prv.TypedSlot<CJctControlValve>(kControlValve)->ValveType = 0;
  SOLVMOD::SetConnectionIndexes(0, 0);
  // The leg objects have to exist before SetLegTypesAndStatus can give them their types.
  SOLVMOD::SetupSolverLegObjects(true);
  SOLVMOD::SetLegTypesAndStatus(false);
  // Each text gives the leg's start junction, its pipe and its end junction. This is an ASSERT
  // because the lines below reach for legs 1 to 4 by index and mean nothing if the legs were
  // divided otherwise.
  ASSERT_EQ(LegTexts(), (std::vector<std::string>{"1 +1 2", "2 +2 3", "3 +3 4", "4 +4 5"}));
  EXPECT_EQ(SOLVMOD::Leg(1)->LegType, 3);  // ends at the flow control valve
  EXPECT_EQ(SOLVMOD::Leg(2)->LegType, 3);  // starts at it
  EXPECT_EQ(SOLVMOD::Leg(3)->LegType, 1);  // ends at the pressure reducing valve
  // Unlike the flow control valve, which types the legs on both its sides, the pressure reducing
  // valve types only the leg that ends at it; the one leaving it stays 0.
  EXPECT_EQ(SOLVMOD::Leg(4)->LegType, 0);
}

TEST_F(JctRolesTest, FlowBoundariesByKindOfJunction) {
  // Each kind of junction that can set the flow through it, with the state that decides it, and
  // kinds that never do.
  struct Case {
    const char* what;
    std::int16_t type;
    std::function<void(CJctCommon&)> set;
    bool flowSet;
  };
  // Leaves the junction as the fixture made it, so these cases also pin the defaults, such as a
  // tank having a reference pressure.
  auto nothing = [](CJctCommon&) {};
  // Valve type 2 controls flow and type 0 reduces pressure, as the case names below show; state 2
  // is failed open.
  auto controlValve = [](std::int16_t valveType, std::int16_t state) {
    return [=](CJctCommon& jct) {
      CJctControlValve& valve = *jct.TypedSlot<CJctControlValve>(kControlValve);
      valve.ValveType = valveType;
      valve.ValveState = state;
    };
  };
  // Neighbouring cases differ in as little as one value, to show what decides the answer: a type 2
  // control valve sets the flow in state 0 but not in state 2, and a closed relief valve does so
  // as type 1 or 2 but not as type 3.
  const std::vector<Case> cases = {
      {"assigned flow", kAssignedFlow, nothing, true},
      {"dead end", kDeadEnd, nothing, true},
      {"branch", kBranch, nothing, false},
      {"branch on a fixed-flow system curve",
       kBranch,
       [](CJctCommon& jct) { jct.SystemCurveIsFixedFlow = true; },
       true},
      {"reference tank", kReservoir, nothing, false},
      {"tank without a reference pressure",
       kReservoir,
       [](CJctCommon& jct) { jct.TypedSlot<CJctReservoir>(kReservoir)->IsReferencePressure = false; },
       true},
      {"flow control valve", kControlValve, controlValve(2, 0), true},
      {"flow control valve failed open", kControlValve, controlValve(2, 2), false},
      {"pressure reducing valve", kControlValve, controlValve(0, 0), false},
      {"fixed-flow pump",
       kPump,
       [](CJctCommon& jct) { jct.TypedSlot<CJctPump>(kPump)->SetPumpType(1); },
       true},
      {"pump on its curve", kPump, nothing, false},
      {"closed relief valve, type 1", kReliefValve, Relief(1, 1), true},
      {"closed relief valve, type 2", kReliefValve, Relief(2, 1), true},
      {"open relief valve, type 2", kReliefValve, Relief(2, 0), false},
      {"closed relief valve, type 3", kReliefValve, Relief(3, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCaseJunction(c.type, c.set);
    // The newest pair holds the last two indexes, the tested junction first: after the third case
    // NumJcts is 6 and index 5 is asked.
    EXPECT_EQ(SOLVMOD::IsFlowSetJct(static_cast<std::int16_t>(GLOBAL::NumJcts - 1)), c.flowSet);
  }
}

TEST_F(JctRolesTest, BoundaryRolesAskedOfTheJunctionOrItsIndex) {
  // Each junction ends one pipe to an assigned pressure. The junction itself and its index give
  // the same answers; an index with no junction gives false.
  struct Case {
    const char* what;
    std::int16_t type;
    std::function<void(CJctCommon&)> set;
    // The boundary answer is not simply the fixed-pressure one: a tank on a fixed-flow system
    // curve is a boundary without fixing a pressure.
    bool systemCurveEnd, fixedPressure, boundary;
  };
  auto nothing = [](CJctCommon&) {};
  // A boundary flow counts only together with its units: 2 lbm/sec makes the branch a boundary,
  // while 2 with empty units does not.
  auto branchFlow = [](float flow, const char* units) {
    return [=](CJctCommon& jct) {
      CJctBranch& branch = *jct.TypedSlot<CJctBranch>(kBranch);
      branch.SetBoundaryFlow(flow);
      branch.BoundaryFlowUnits = units;
    };
  };
  // A dead end and a tank without a reference pressure are flow-set in the test above, yet here
  // they are system curve ends and not boundaries. A relief valve at an exit changes from fixed
  // pressure to system curve end when it closes.
  const std::vector<Case> cases = {
      {"reference tank", kReservoir, nothing, false, true, true},
      {"tank without a reference pressure",
       kReservoir,
       [](CJctCommon& jct) { jct.TypedSlot<CJctReservoir>(kReservoir)->IsReferencePressure = false; },
       true, false, false},
      {"tank on a fixed-flow system curve",
       kReservoir,
       [](CJctCommon& jct) { jct.SystemCurveIsFixedFlow = true; },
       false, false, true},
      {"dead end", kDeadEnd, nothing, true, false, false},
      {"branch", kBranch, nothing, false, false, false},
      {"branch with a boundary flow", kBranch, branchFlow(2.0f, "lbm/sec"), false, false, true},
      {"branch with a flow but no units", kBranch, branchFlow(2.0f, ""), false, false, false},
      {"assigned flow", kAssignedFlow, nothing, false, false, true},
      {"exit valve",
       kValve,
       [](CJctCommon& jct) { jct.TypedSlot<CJctValve>(kValve)->ExitType = -1; },
       false, true, true},
      {"assigned pressure held out of the solution",
       kAssignedPressure,
       [](CJctCommon& jct) { jct.SpecialConditionSolver = 1; },
       false, false, false},
      {"open relief valve at an exit", kReliefValve, Relief(2, 0), false, true, true},
      {"closed relief valve at an exit", kReliefValve, Relief(2, 1), true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CJctCommon& jct = NextCaseJunction(c.type, c.set);
    // The index has to be std::int16_t, as the plain subtraction yields an int; the calls below
    // then ask by index what the others ask by junction.
    const auto at = static_cast<std::int16_t>(GLOBAL::NumJcts - 1);
    EXPECT_EQ(SOLVMOD::IsSystemCurveEndJct(jct), c.systemCurveEnd);
    EXPECT_EQ(SOLVMOD::IsSystemCurveEndJct(at), c.systemCurveEnd);
    EXPECT_EQ(SOLVMOD::IsFixedPressureJct(jct), c.fixedPressure);
    EXPECT_EQ(SOLVMOD::IsFixedPressureJct(at), c.fixedPressure);
    EXPECT_EQ(SOLVMOD::IsFlowOrPressureBoundaryJct(jct), c.boundary);
    EXPECT_EQ(SOLVMOD::IsFlowOrPressureBoundaryJct(at), c.boundary);
  }
  // Indexes start at 1, so 0 and NumJcts + 1 lie just outside either end of the range. After the
  // twelve cases above, that is 0 and 25.
  for (const std::int16_t outside : {std::int16_t{0}, static_cast<std::int16_t>(GLOBAL::NumJcts + 1)}) {
    EXPECT_FALSE(SOLVMOD::IsSystemCurveEndJct(outside));
    EXPECT_FALSE(SOLVMOD::IsFixedPressureJct(outside));
    EXPECT_FALSE(SOLVMOD::IsFlowOrPressureBoundaryJct(outside));
  }
}

}  // namespace
