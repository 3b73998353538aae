// Closed status spread from closed pipes and junctions, and the leg types that follow.
#include "tests/solver/NetworkFixture.h"

#include "model/junctions/CJctReservoir.h"

#include <iterator>

namespace {

// Assigned pressure 1, pipe 1, junction 2 of the given type, pipe 2, assigned pressure 3.
struct ValveLine {
  CJctCommon& up;
  CJctCommon& valve;
  CJctCommon& down;
  CPipe& p1;
  CPipe& p2;
};

class ClosedStatusTest : public NetworkFixture {
 protected:
  ValveLine DrawValveLine(std::int16_t type) {
    CJctCommon& up = Jct(kAssignedPressure, 1);
    CJctCommon& valve = Jct(type, 2);
    CJctCommon& down = Jct(kAssignedPressure, 3);
    CPipe& p1 = Pipe(1, 1, 2);
    CPipe& p2 = Pipe(2, 2, 3);
    return {up, valve, down, p1, p2};
  }
};

TEST_F(ClosedStatusTest, ClosedValveClosesItsWholeLine) {
  auto [up, valve, down, p1, p2] = DrawValveLine(kValve);
  valve.SpecialConditionSolver = 1;
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  for (const CPipe* pipe : {&p1, &p2}) {
    EXPECT_EQ(pipe->ModelStatus, 3);
    EXPECT_EQ(pipe->PipeClosedBy, "J2");
  }
  EXPECT_EQ(valve.ModelStatus, 1);
  for (const CJctCommon* end : {&up, &down}) {
    EXPECT_EQ(end->ModelStatus, 3);
    EXPECT_EQ(end->JctClosedBy, "J2");
  }
  // Split at the closures, the closed line forms a closed leg of its own.
  SOLVMOD::SetLegTypesAndStatus(false);
  ASSERT_EQ(SOLVMOD::NumLegs, 1);
  EXPECT_EQ(SOLVMOD::Leg(1)->LegType, 4);
  EXPECT_EQ(p2.SolutionStatus, 8);
}

TEST_F(ClosedStatusTest, BranchClosesWhenOnlyOneWayIsLeft) {
  Jct(kAssignedPressure, 1);
  CJctCommon& branch = Jct(kBranch, 2);
  Jct(kAssignedPressure, 3);
  Jct(kAssignedPressure, 4);
  CPipe& p1 = Pipe(1, 1, 2);
  CPipe& p2 = Pipe(2, 2, 3);
  CPipe& p3 = Pipe(3, 2, 4);
  SOLVMOD::SetConnectionIndexes(0, 0);

  p1.SpecialConditionSolver = 1;
  SOLVMOD::SetModelStatus(false, false, true);
  EXPECT_EQ(p1.ModelStatus, 1);
  EXPECT_EQ(p1.PipeClosedBy, "P1");
  EXPECT_EQ(p2.ModelStatus, 0);
  EXPECT_EQ(p3.ModelStatus, 0);
  EXPECT_EQ(branch.JctClosedBy, "");

  p2.SpecialConditionSolver = 1;
  SOLVMOD::SetModelStatus(false, false, true);
  EXPECT_NE(branch.JctClosedBy.find("P1"), std::string::npos);
  EXPECT_NE(branch.JctClosedBy.find("P2"), std::string::npos);
  EXPECT_EQ(p3.ModelStatus, 4);
  EXPECT_EQ(p3.PipeClosedBy, "P1P2");
}

// A tank that is no reference pressure and a dead end each end a system curve: with one pipe,
// either closes the line to the pressure beyond it, though neither is out of the solution by its
// condition.
TEST_F(ClosedStatusTest, JunctionsClosingByTheirKindCloseTheirLines) {
  for (const std::int16_t kind : {kReservoir, kDeadEnd}) {
    SCOPED_TRACE(kind);
    NetworkFixture::TearDown();
    SetUp();
    CJctCommon& end = Jct(kind, 1);
    if (kind == kReservoir) end.TypedSlot<CJctReservoir>(kReservoir)->IsReferencePressure = false;
    Jct(kBranch, 2);
    CJctCommon& beyond = Jct(kAssignedPressure, 3);
    CPipe& p1 = Pipe(1, 1, 2);
    CPipe& p2 = Pipe(2, 2, 3);
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    for (const CPipe* pipe : {&p1, &p2}) {
      EXPECT_EQ(pipe->ModelStatus, 3);
      EXPECT_EQ(pipe->PipeClosedBy, "J1");
    }
    EXPECT_EQ(beyond.JctClosedBy, "J1");
  }
}

TEST_F(ClosedStatusTest, PressureJunctionWithAllPipesClosed) {
  CJctCommon& hub = Jct(kAssignedPressure, 1);
  for (std::int16_t i = 2; i <= 4; ++i) {
    Jct(kAssignedPressure, i);
    Pipe(i, 1, i).SpecialConditionSolver = 1;
  }
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(false, false, true);
  EXPECT_EQ(hub.JctClosedBy, "P2P3P4");
  EXPECT_EQ(hub.ModelStatus, 4);
}

TEST_F(ClosedStatusTest, ClosedStatusCodesAndSelectedObjectsWithoutLegs) {
  EXPECT_EQ(SOLVMOD::GetClosedStatusCode(""), 0);
  EXPECT_EQ(SOLVMOD::GetClosedStatusCode("J12"), 3);
  EXPECT_EQ(SOLVMOD::GetClosedStatusCode("J12p7"), 4);

  CJctCommon& jct = Jct(kElbow, 5);
  CPipe& pipe = Pipe(9, 0, 0);
  jct.Selected = pipe.Selected = true;
  jct.SpecialConditionSolver = 1;
  pipe.SpecialConditionSolver = 1;
  SOLVMOD::SetModelStatus(false, false, false);  // no legs built
  EXPECT_EQ(jct.ModelStatus, 1);
  EXPECT_EQ(jct.JctClosedBy, "J5");
  EXPECT_EQ(pipe.PipeClosedBy, "P9");
}

TEST_F(ClosedStatusTest, LegTypesFromTheirEnds) {
  // A fixed-flow end sets the flow even of a leg whose first pipe is closed; a dead end closes.
  Jct(kAssignedPressure, 1);
  Jct(kElbow, 2);
  CJctCommon& fixed = Jct(kAssignedPressure, 3);
  Jct(kDeadEnd, 4);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  Pipe(3, 1, 4);
  fixed.SystemCurveIsFixedFlow = true;
  SOLVMOD::SetConnectionIndexes(0, 0);
  fixed.SystemCurvePipeIndexWithFlow = 2;
  SOLVMOD::SetupSolverLegObjects(true);
  PipeAt(1).PipeClosedBy = "P1";
  SOLVMOD::SetLegTypesAndStatus(false);
  ASSERT_EQ(SOLVMOD::NumLegs, 2);
  EXPECT_EQ(LegTexts(), (std::vector<std::string>{"1 +1 2 +2 3", "1 +3 4"}));
  EXPECT_EQ(SOLVMOD::Leg(1)->LegType, 3);
  EXPECT_EQ(SOLVMOD::Leg(2)->LegType, 4);
  EXPECT_EQ(SOLVMOD::GetLegTypeName(1), "LT: Set");
}

// A run after an edit spreads the closures as a run from scratch does, whether or not the legs
// and what the last run spread over them stand. Pressures 1, 3 and 4 meet at branch 2; each edit
// is made before both runs compared.
TEST_F(ClosedStatusTest, SpreadingAfterAnEditIsTheFreshOne) {
  struct Case {
    const char* name;
    void (*edit)();
  };
  const Case cases[] = {
      {"the branch's two other pipes closed",
       [] { PipeAt(2).SpecialConditionSolver = PipeAt(3).SpecialConditionSolver = 1; }},
      {"the pressures at those pipes closed",
       [] { JctAt(3).SpecialConditionSolver = JctAt(4).SpecialConditionSolver = 1; }},
      {"one of those pipes left out of the legs", [] { PipeAt(3).PipeClosedBy = "P3"; }},
  };
  Jct(kAssignedPressure, 1);
  Jct(kBranch, 2);
  Jct(kAssignedPressure, 3);
  Jct(kAssignedPressure, 4);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  Pipe(3, 2, 4);
  const auto run = [](void (*edit)(), bool fresh) {
    if (fresh) SOLVMOD::ReleaseSpareLegs();
    for (std::int16_t i = 1; i <= 4; ++i) JctAt(i).SpecialConditionSolver = 0;
    for (std::int16_t i = 1; i <= 3; ++i) PipeAt(i).SpecialConditionSolver = 0;
    SOLVMOD::ResetJunctionStates(true);
    if (edit) edit();
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    std::vector<std::string> states = LegTexts();
    for (std::int16_t i = 1; i <= 4; ++i)
      states.push_back(std::to_string(JctAt(i).ModelStatus) + " " + JctAt(i).JctClosedBy);
    for (std::int16_t i = 1; i <= 3; ++i)
      states.push_back(std::to_string(PipeAt(i).ModelStatus) + " " + PipeAt(i).PipeClosedBy);
    return states;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run(nullptr, true);
    run(nullptr, false);
    const std::vector<std::string> after = run(c.edit, false);
    EXPECT_EQ(after, run(c.edit, true));
  }
}

// A branch whose every pipe ends a leg is closed in the solution while all its legs are closed
// (the spreading closes the last way out of it), and open again once any of them is, from one
// set-up to the next.
TEST_F(ClosedStatusTest, BranchOfLegsIsClosedWhileAllItsLegsAre) {
  Jct(kAssignedPressure, 1);
  CJctCommon& branch = Jct(kBranch, 2);
  Jct(kAssignedPressure, 3);
  Jct(kAssignedPressure, 4);
  CPipe* pipes[] = {&Pipe(1, 1, 2), &Pipe(2, 2, 3), &Pipe(3, 2, 4)};
  SOLVMOD::SetConnectionIndexes(0, 0);
  const struct {
    bool closed[3];
    std::int16_t status;
  } cases[] = {
      {{true, true, true}, 8},   {{false, false, false}, 0}, {{true, true, false}, 8},
      {{true, false, false}, 0}, {{true, true, true}, 8},    {{false, true, false}, 0},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 3; ++i) pipes[i]->SpecialConditionSolver = c.closed[i] ? 1 : 0;
    SOLVMOD::SetModelStatus(false, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    ASSERT_EQ(SOLVMOD::NumLegs, 3);
    EXPECT_EQ(branch.SolutionStatus, c.status) << c.closed[0] << c.closed[1] << c.closed[2];
  }
}

// A leg of one pipe between two branches is closed with its pipe and open again without it, from
// one set-up to the next, while the legs beside it stay open: pressures 1 and 4 feed branches 2
// and 3, joined by the parallel pipes 2 and 3.
TEST_F(ClosedStatusTest, OnePipeLegBetweenBranchesFollowsItsPipe) {
  Jct(kAssignedPressure, 1);
  CJctCommon& left = Jct(kBranch, 2);
  CJctCommon& right = Jct(kBranch, 3);
  Jct(kAssignedPressure, 4);
  Pipe(1, 1, 2);
  CPipe* between[] = {&Pipe(2, 2, 3), &Pipe(3, 2, 3)};
  Pipe(4, 3, 4);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetupSolverLegObjects(true);
  ASSERT_EQ(SOLVMOD::NumLegs, 4);
  const struct {
    bool closed[2];
  } cases[] = {{{true, false}}, {{false, false}}, {{true, true}}, {{false, true}}, {{false, false}}};
  for (const auto& c : cases) {
    for (int i = 0; i < 2; ++i) between[i]->PipeClosedBy = c.closed[i] ? "P" + std::to_string(i + 2) : "";
    SOLVMOD::SetLegTypesAndStatus(false);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i + 2);
      const CLegObject& leg = *SOLVMOD::Leg(static_cast<std::int16_t>(std::abs(between[i]->PipeInWhichLeg)));
      EXPECT_EQ(leg.LegType, c.closed[i] ? 4 : 0) << c.closed[0] << c.closed[1];
      EXPECT_EQ(between[i]->SolutionStatus, c.closed[i] ? 8 : 0) << c.closed[0] << c.closed[1];
    }
    EXPECT_EQ(left.SolutionStatus, 0);
    EXPECT_EQ(right.SolutionStatus, 0);
    EXPECT_EQ(PipeAt(1).SolutionStatus, 0);
    EXPECT_EQ(PipeAt(4).SolutionStatus, 0);
  }
}

// Before a graph point's set-up (and where a change asks the legs to be built again), the states
// a run left are reset: control valves, check valves and pumps to 0, relief valves to 1, every
// status to 0 and every closed-by text cleared but a dead end's. A plain valve takes its state
// from its condition in the set-up, not here; a branch has no state at all.
TEST_F(ClosedStatusTest, ResettingTheStatesARunLeftClearsAllButADeadEndsText) {
  const struct {
    std::int16_t type;
    std::int16_t stateLeft;  // as a run may leave it
    std::int16_t stateAfter;
    bool keepsText;
  } cases[] = {
      {kControlValve, 2, 0, false}, {kCheckValve, 1, 0, false}, {kPump, 1, 0, false},
      {kReliefValve, 0, 1, false},  {kValve, 1, 1, false},      {kDeadEnd, 0, 0, true},
      {kBranch, 0, 0, false},
  };
  std::int16_t number = 0;
  for (const auto& c : cases) {
    CJctCommon& jct = Jct(c.type, ++number);
    jct.PutJctState(c.stateLeft);
    ASSERT_EQ(jct.GetJctState(), c.stateLeft) << "type " << c.type;
    jct.ModelStatus = 5;
    jct.JctClosedBy = "J9P3";
  }
  // One junction with nothing to clear: its empty text stays empty.
  CJctCommon& open = Jct(kElbow, ++number);
  CPipe& closed = Pipe(3, 1, 2);
  closed.ModelStatus = 1;
  closed.PipeClosedBy = "P3";
  CPipe& plain = Pipe(4, 2, 3);

  SOLVMOD::ResetJunctionStates(true);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.type);
    const CJctCommon& jct = JctAt(static_cast<std::int16_t>(i + 1));
    EXPECT_EQ(jct.GetJctState(), c.stateAfter);
    EXPECT_EQ(jct.ModelStatus, 0);
    EXPECT_EQ(jct.JctClosedBy, c.keepsText ? "J9P3" : "");
  }
  EXPECT_EQ(open.ModelStatus, 0);
  EXPECT_EQ(open.JctClosedBy, "");
  for (const CPipe* pipe : {&closed, &plain}) {
    EXPECT_EQ(pipe->ModelStatus, 0);
    EXPECT_EQ(pipe->PipeClosedBy, "");
  }
}

// A check valve held closed by the solution (status 5, its state 1) has no closed condition of its
// own: the closing pass must still close its line, set-up after set-up, and keep its status; once
// the solution opens it again (status 0) its line is open at the next set-up.
TEST_F(ClosedStatusTest, AJunctionHeldClosedClosesItsLineUntilItIsOpened) {
  auto [up, valve, down, p1, p2] = DrawValveLine(kCheckValve);
  SOLVMOD::SetConnectionIndexes(0, 0);
  const struct {
    std::int16_t status;  // the valve's status the solution left
    bool closed;
  } cases[] = {{5, true}, {5, true}, {0, false}, {5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    valve.ModelStatus = c.status;
    valve.PutJctState(c.closed ? 1 : 0);
    SOLVMOD::SetModelStatus(true, false, true);
    EXPECT_EQ(valve.ModelStatus, c.status);
    for (const CPipe* pipe : {&p1, &p2}) {
      EXPECT_EQ(pipe->ModelStatus, c.closed ? 3 : 0);
      EXPECT_EQ(pipe->PipeClosedBy, c.closed ? "J2" : "");
    }
    for (const CJctCommon* end : {&up, &down}) EXPECT_EQ(end->JctClosedBy, c.closed ? "J2" : "");
    SOLVMOD::SetLegTypesAndStatus(false);
    ASSERT_GE(SOLVMOD::NumLegs, 1);
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) EXPECT_EQ(SOLVMOD::Leg(l)->LegType == 4, c.closed) << "leg " << l;
  }
}

}  // namespace
