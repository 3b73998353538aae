// Legs built from small networks: chains, branches, loops, loose ends and pumps.
#include <functional>
#include <string>
#include <vector>

#include "tests/solver/NetworkFixture.h"

#include "model/junctions/CJctBranch.h"

namespace {

struct JctSpec {
  std::int16_t type, number;
};
struct PipeSpec {
  std::int16_t number, up, down;
};
struct NetworkCase {
  const char* name;
  std::vector<JctSpec> jcts;
  std::vector<PipeSpec> pipes;
  std::vector<std::string> legs;
};

class LegConstructionTest : public NetworkFixture, public ::testing::WithParamInterface<NetworkCase> {};

TEST_P(LegConstructionTest, BuildsTheExpectedLegs) {
  const NetworkCase& c = GetParam();
  for (const JctSpec& j : c.jcts) Jct(j.type, j.number);
  for (const PipeSpec& p : c.pipes) Pipe(p.number, p.up, p.down);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_EQ(LegTexts(), c.legs);
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
  // Every pipe lies in exactly the leg that lists it.
  for (std::int16_t i = 1; i <= SOLVMOD::NumLegs; ++i) {
    const CLegObject& leg = *SOLVMOD::Leg(i);
    for (std::int16_t k = 1; k <= leg.NumPipes(); ++k) EXPECT_EQ(PipeAt(leg.PipeIndex(k)).PipeInWhichLeg, i);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Networks, LegConstructionTest,
    ::testing::Values(
        NetworkCase{"ChainThroughElbow",
                    {{kAssignedPressure, 1}, {kElbow, 2}, {kAssignedPressure, 3}},
                    {{1, 1, 2}, {2, 2, 3}},
                    {"1 +1 2 +2 3"}},
        NetworkCase{"PipeAgainstTheWalk",
                    {{kAssignedPressure, 1}, {kElbow, 2}, {kAssignedPressure, 3}},
                    {{1, 1, 2}, {2, 3, 2}},
                    {"1 +1 2 -2 3"}},
        NetworkCase{"BranchOfThreeSplits",
                    {{kAssignedPressure, 1}, {kBranch, 2}, {kAssignedPressure, 3}, {kAssignedPressure, 4}},
                    {{1, 1, 2}, {2, 2, 3}, {3, 2, 4}},
                    {"1 +1 2", "2 +2 3", "2 +3 4"}},
        NetworkCase{"BranchOfTwoPassesThrough",
                    {{kAssignedPressure, 1}, {kBranch, 2}, {kAssignedPressure, 3}},
                    {{1, 1, 2}, {2, 2, 3}},
                    {"1 +1 2 +2 3"}},
        NetworkCase{"LooseUpstreamEnd", {{kAssignedPressure, 1}}, {{1, 0, 1}}, {"- +1 1"}},
        NetworkCase{"JunctionWithoutPipes",
                    {{kAssignedPressure, 1}, {kAssignedPressure, 2}, {kDeadEnd, 3}},
                    {{1, 1, 2}},
                    {"1 +1 2", "3"}},
        NetworkCase{"RingOfElbows",
                    {{kElbow, 1}, {kElbow, 2}, {kElbow, 3}},
                    {{1, 1, 2}, {2, 2, 3}, {3, 3, 1}},
                    {"1 +1 2 +2 3 +3 1"}},
        NetworkCase{"PumpWalkedFromDischarge",
                    {{kDeadEnd, 1}, {kPump, 2}, {kDeadEnd, 3}},
                    {{1, 3, 2}, {2, 2, 1}},
                    {"3 +1 2 +2 1"}},
        NetworkCase{"TwoLoopsShareAChain",
                    {{kAssignedPressure, 1}, {kBranch, 2}, {kBranch, 3}, {kElbow, 4}},
                    {{1, 1, 2}, {2, 2, 3}, {3, 2, 4}, {4, 4, 3}, {5, 3, 2}},
                    {"1 +1 2", "2 +2 3", "3 +5 2", "2 +3 4 +4 3"}}),
    [](const ::testing::TestParamInfo<NetworkCase>& info) { return std::string(info.param.name); });

using LegRecordsTest = NetworkFixture;

TEST_F(LegRecordsTest, BranchListsLegsLeavingAndEnding) {
  Jct(kAssignedPressure, 1);
  CJctCommon& branch = Jct(kBranch, 2);
  Jct(kAssignedPressure, 3);
  Jct(kAssignedPressure, 4);
  CJctCommon& elbow = Jct(kElbow, 5);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  Pipe(3, 2, 5);
  Pipe(4, 5, 4);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetupSolverLegObjects(true);
  ASSERT_EQ(SOLVMOD::NumLegs, 3);
  EXPECT_EQ(LegsAt(branch), (std::vector<std::int16_t>{1, -2, -3}));
  EXPECT_EQ(branch.JctInWhichLeg, 0);
  EXPECT_EQ(elbow.JctInWhichLeg, 3);  // inside the third leg
  EXPECT_EQ(LegsAt(JctAt(4)), (std::vector<std::int16_t>{3}));
  EXPECT_EQ(JctAt(4).JctInWhichLeg, 3);  // ends exactly one leg
  EXPECT_EQ(SOLVMOD::GetLegTypeName(3), "LT: Var");
  EXPECT_EQ(SOLVMOD::GetPipeLegIndex(4), 3);
}

TEST_F(LegRecordsTest, EmptyModelHasNoLegs) {
  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_EQ(SOLVMOD::NumLegs, 0);
  EXPECT_EQ(SOLVMOD::Leg(1), nullptr);
}

// Two hubs joined through many pass-through branches: the reading of the model outgrows the room
// it starts with, in words and in elevations, part way through the junctions (the lists are
// released before each case, so that both readings compared grow as they are taken). Read again
// it is the kept one and the legs stay; a junction closed or the last one raised, before the
// lists grew or after, a branch or a pipe's end at it raised there, or one of its entries turned,
// has them walked again, to the same legs.
TEST_F(LegRecordsTest, ReadingThatOutgrowsItsRoomKeepsOrRebuildsTheLegs) {
  constexpr std::int16_t kSpokes = 100;
  Jct(kAssignedPressure, 1000);
  for (std::int16_t n = 1; n <= kSpokes; ++n) Jct(kBranch, n);
  CJctCommon& far = Jct(kBranch, 2000);
  for (std::int16_t n = 1; n <= kSpokes; ++n) {
    Pipe(n, 1000, n);
    Pipe(static_cast<std::int16_t>(kSpokes + n), n, 2000);
  }
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetupSolverLegObjects(true);
  const std::vector<std::string> built = LegTexts();
  ASSERT_EQ(built.size(), static_cast<std::size_t>(kSpokes));
  EXPECT_EQ(built.back(), "1000 +100 100 +200 2000");
  EXPECT_FALSE(SOLVMOD::LegsKeptAsRead);
  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_TRUE(SOLVMOD::LegsKeptAsRead);
  EXPECT_EQ(LegTexts(), built);

  const auto changed = [&](const std::function<void()>& change, const std::function<void()>& undo) {
    SOLVMOD::ReleaseSpareLegs();
    SOLVMOD::SetupSolverLegObjects(true);
    change();
    SOLVMOD::SetupSolverLegObjects(true);
    EXPECT_FALSE(SOLVMOD::LegsKeptAsRead);
    undo();
    SOLVMOD::SetupSolverLegObjects(true);
    EXPECT_FALSE(SOLVMOD::LegsKeptAsRead);
    EXPECT_EQ(LegTexts(), built);
    SOLVMOD::SetupSolverLegObjects(true);
    EXPECT_TRUE(SOLVMOD::LegsKeptAsRead);
  };
  for (const std::int16_t j : {1, 2, kSpokes / 2, kSpokes + 1, kSpokes + 2}) {
    SCOPED_TRACE(j);
    changed([j] { JctAt(j).JctClosedBy = "J" + std::to_string(JctAt(j).Number()); },
            [j] { JctAt(j).JctClosedBy.clear(); });
  }
  for (CJctCommon* raised : {&JctAt(2), &far}) {
    changed([raised] { raised->SetElevationFeet(10.0); }, [raised] { raised->SetElevationFeet(0.0); });
  }
  // A pipe's end raised above its branch, read afresh (no set-up has held the pipes' ends).
  CJctBranch& spoke = *JctAt(2).TypedSlot<CJctBranch>(kBranch);
  spoke.SetElevationDeltaUnits("feet");
  changed([&spoke] { spoke.SetElevationDelta(2, 3.0f); }, [&spoke] { spoke.SetElevationDelta(2, 0.0f); });
  // A branch's entry that tells its pipe as entering where it leaves (its last entry, turned in
  // place).
  const auto enterAs = [](std::int16_t pipeTag) {
    CJctCommon& spoke = JctAt(2);
    spoke.RemovePipe(static_cast<std::int16_t>(-pipeTag));
    spoke.AddPipe(pipeTag, false, true);
    // Pipe 101 keeps its ends, which the removal and the adding move.
    PipeAt(2).UpstreamJctLabel = spoke.Number();
    PipeAt(2).DownstreamJctLabel = 2000;
    SOLVMOD::SetConnectionIndexes(0, 0);
  };
  changed([&enterAs] { enterAs(kSpokes + 1); }, [&enterAs] { enterAs(-(kSpokes + 1)); });
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
}

// A branch entry whose index names no pipe (one past the pipes counted) still tells which way its
// pipe runs: the entry turned in place, its index kept, has the legs walked again.
TEST_F(LegRecordsTest, BranchEntryWithoutItsPipeTellsItsDirection) {
  Jct(kAssignedPressure, 1);
  CJctCommon& branch = Jct(kBranch, 2);
  Jct(kAssignedPressure, 3);
  Pipe(1, 1, 2);
  CPipe& leaving = Pipe(2, 2, 3);
  SOLVMOD::SetConnectionIndexes(0, 0);
  ASSERT_EQ(branch.PipeIndexSigned(2), -2);
  // The pipe keeps its ends, which the removal and the adding move.
  const std::int16_t ends[] = {leaving.UpstreamJctLabel, leaving.DownstreamJctLabel, leaving.UpstreamJctIndex,
                               leaving.DownstreamJctIndex};
  const auto turn = [&](std::int16_t pipeTag) {
    branch.RemovePipe(static_cast<std::int16_t>(-pipeTag));
    branch.AddPipe(pipeTag, false, true);
    branch.SetPipeIndex(2, 3);
    leaving.UpstreamJctLabel = ends[0];
    leaving.DownstreamJctLabel = ends[1];
    leaving.UpstreamJctIndex = ends[2];
    leaving.DownstreamJctIndex = ends[3];
  };
  branch.SetPipeIndex(2, 3);
  SOLVMOD::SetupSolverLegObjects(true);
  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_TRUE(SOLVMOD::LegsKeptAsRead);
  turn(2);
  ASSERT_EQ(branch.PipeNumber(2), 2);
  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_FALSE(SOLVMOD::LegsKeptAsRead);
  turn(-2);
  ASSERT_EQ(branch.PipeNumber(2), -2);
  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_FALSE(SOLVMOD::LegsKeptAsRead);
  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_TRUE(SOLVMOD::LegsKeptAsRead);
}

// The walk reading tells the junction types it met; a type it does not mark, or any type once a
// junction was missing from the list or counted past it, it cannot rule out.
TEST_F(LegRecordsTest, ReadingTellsTheJunctionTypesItMet) {
  Jct(kAssignedPressure, 1);
  Jct(kPump, 2);
  Jct(kAssignedPressure, 3);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetupSolverLegObjects(true);
  const std::uint32_t readings = SOLVMOD::WholeWalkReadings();
  const struct {
    std::int16_t type;
    bool met;
  } cases[] = {{kAssignedPressure, true}, {kPump, true}, {kJetPump, false}, {kBranch, false},
               {0, false},                {62, false},   {63, true},         {-1, true}};
  for (const auto& c : cases) EXPECT_EQ(SOLVMOD::WalkReadingMetJunctionType(c.type), c.met) << c.type;

  std::unique_ptr<CJctCommon> pump = std::move(GLOBAL::JctList[2]);
  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_NE(SOLVMOD::WholeWalkReadings(), readings);
  EXPECT_TRUE(SOLVMOD::WalkReadingMetJunctionType(kJetPump));
  GLOBAL::JctList[2] = std::move(pump);
  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_FALSE(SOLVMOD::WalkReadingMetJunctionType(kJetPump));
  EXPECT_TRUE(SOLVMOD::WalkReadingMetJunctionType(kPump));

  // A junction counted past the list is missing from it as well.
  GLOBAL::NumJcts = 4;
  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_TRUE(SOLVMOD::WalkReadingMetJunctionType(kJetPump));
  GLOBAL::NumJcts = 3;
  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_FALSE(SOLVMOD::WalkReadingMetJunctionType(kJetPump));
}

TEST(LegObjectTest, ReversingSwapsTheMissingEnd) {
  CLegObject leg;
  leg.AddPipe(7, -3);
  leg.AddJct(12, 4, 3);  // far end of pipe 3
  EXPECT_TRUE(leg.StartingJctMissing);
  EXPECT_EQ(leg.FirstJctIndex(), 0);
  EXPECT_EQ(leg.LastJctIndex(), 4);
  EXPECT_EQ(leg.NumJcts(), leg.NumPipes());
  leg.ReverseLeg();
  EXPECT_EQ(leg.FirstJctIndex(), 4);
  EXPECT_EQ(leg.LastJctIndex(), 0);
  EXPECT_EQ(leg.PipeIndexSigned(1), 3);
  leg.ReverseLeg();
  EXPECT_EQ(leg.FirstJctIndex(), 0);
  EXPECT_EQ(leg.LastJctIndex(), 4);
  EXPECT_EQ(leg.GetPipeDirectionSign(3), -1);
  EXPECT_EQ(leg.GetPipeDirectionSign(9), 0);
  EXPECT_EQ(leg.JctIndexAtEndPoint(2), leg.JctIndexAtEndPoint(7));
}

TEST(LegObjectTest, LegsOfEveryLengthReverseAndLeaveNothingBehindWhenReused) {
  // Short legs keep their places in the leg itself, longer ones on the heap: lengths on both
  // sides, each reversed twice, then the same object reused for a one-pipe leg.
  for (const std::int16_t n : {1, 2, 3, 7, 40}) {
    CLegObject leg;
    leg.AddJct(100, 1, 0);
    for (std::int16_t k = 1; k <= n; ++k) {
      leg.AddPipe(static_cast<std::int16_t>(10 + k), static_cast<std::int16_t>(k % 2 == 1 ? k : -k));
      leg.AddJct(static_cast<std::int16_t>(200 + k), static_cast<std::int16_t>(50 + k), k);
    }
    const auto pipeAt = [](std::int16_t k) { return static_cast<std::int16_t>(k % 2 == 1 ? k : -k); };
    const auto jctAt = [](std::int16_t k) { return static_cast<std::int16_t>(k == 0 ? 1 : 50 + k); };
    ASSERT_EQ(leg.NumPipes(), n);
    EXPECT_EQ(leg.FirstJctIndex(), 1) << n;
    EXPECT_EQ(leg.LastJctIndex(), 50 + n) << n;
    EXPECT_EQ(leg.PipeTag(n), 10 + n) << n;
    EXPECT_EQ(leg.JctTag(n), 200 + n) << n;
    leg.ReverseLeg();
    for (std::int16_t k = 1; k <= n; ++k) {
      EXPECT_EQ(leg.PipeIndexSigned(k), -pipeAt(static_cast<std::int16_t>(n + 1 - k))) << n << " pipe " << k;
      EXPECT_EQ(leg.PipeTag(k), 10 + n + 1 - k) << n << " pipe " << k;
    }
    for (std::int16_t k = 0; k <= n; ++k) {
      EXPECT_EQ(leg.JctIndex(k), jctAt(static_cast<std::int16_t>(n - k))) << n << " junction " << k;
    }
    leg.ReverseLeg();
    for (std::int16_t k = 1; k <= n; ++k) EXPECT_EQ(leg.PipeIndexSigned(k), pipeAt(k)) << n << " pipe " << k;
    EXPECT_EQ(leg.JctIndex(n), 50 + n) << n;

    leg.ResetForReuse();
    leg.AddPipe(9, -9);
    leg.AddJct(300, 60, 9);
    EXPECT_EQ(leg.NumPipes(), 1);
    EXPECT_EQ(leg.FirstJctIndex(), 0) << n;  // the start junction of the last use is gone
    EXPECT_EQ(leg.LastJctIndex(), 60) << n;
    EXPECT_EQ(leg.PipeIndexSigned(1), -9) << n;
  }
}

// A copied or moved leg reads its own places, in the leg itself or on the heap, whatever becomes
// of the leg it came from.
TEST(LegObjectTest, CopiedAndMovedLegsReadTheirOwnPlaces) {
  const auto walk = [](std::int16_t n, std::int16_t base) {
    CLegObject leg;
    leg.AddJct(1, base, 0);
    for (std::int16_t k = 1; k <= n; ++k) {
      leg.AddPipe(k, static_cast<std::int16_t>(base + k));
      leg.AddJct(1, static_cast<std::int16_t>(base + k), static_cast<std::int16_t>(base + k));
    }
    return leg;
  };
  const auto holds = [](const CLegObject& leg, std::int16_t n, std::int16_t base) {
    bool same = leg.NumPipes() == n && leg.FirstJctIndex() == base;
    for (std::int16_t k = 1; k <= n; ++k) {
      same = same && leg.PipeIndexSigned(k) == base + k && leg.JctIndex(k) == base + k;
    }
    return same;
  };
  for (const std::int16_t n : {1, 2, 7}) {
    for (const std::int16_t other : {1, 7}) {
      CLegObject source = walk(n, 10);
      CLegObject copied(source);
      CLegObject assigned = walk(other, 50);
      assigned = source;
      source.ResetForReuse();
      source = walk(other, 30);
      EXPECT_TRUE(holds(copied, n, 10)) << n << " " << other;
      EXPECT_TRUE(holds(assigned, n, 10)) << n << " " << other;
      CLegObject moved(std::move(copied));
      CLegObject moveAssigned = walk(other, 70);
      moveAssigned = std::move(assigned);
      // The legs moved from are started again and walked again: a start writes its own places.
      copied.ReinitializeLeg();
      assigned.ReinitializeLeg();
      EXPECT_TRUE(holds(moved, n, 10)) << n << " " << other;
      EXPECT_TRUE(holds(moveAssigned, n, 10)) << n << " " << other;
      copied.ResetForReuse();
      copied = walk(other, 90);
      assigned.ResetForReuse();
      assigned.AddJct(1, 5, 0);
      EXPECT_TRUE(holds(moved, n, 10)) << n << " " << other;
      EXPECT_TRUE(holds(moveAssigned, n, 10)) << n << " " << other;
      EXPECT_TRUE(holds(source, other, 30)) << n << " " << other;
      EXPECT_TRUE(holds(copied, other, 90)) << n << " " << other;
      EXPECT_TRUE(holds(assigned, 0, 5)) << n << " " << other;
    }
  }
}

// A leg kept from its walk for the next run holds the walk (pipes, junctions, a missing start)
// and the type and pump mark given; every value a run sets starts as a new leg's.
TEST(LegObjectTest, LegKeptFromItsWalkStartsItsValuesAfresh) {
  CLegObject leg;
  leg.AddPipe(7, -3);
  leg.AddJct(12, 4, 3);
  leg.FlowLeg = leg.RLeg = leg.PumpDPArray = leg.JetPumpDPArray = 2.0;
  leg.LegDP_Hydro = leg.AddedTYPressureInLeg = 3.0;
  leg.LegDoneStatus = leg.FluidGroup = leg.FluidIndex = leg.FluidPipeIndex = 5;
  leg.BackFlowAllowedInLeg = false;
  leg.SmallFlow = 1.0f;
  leg.ResetKeepingWalk(3, true);
  EXPECT_TRUE(leg.StartingJctMissing);
  EXPECT_EQ(leg.PipeIndexSigned(1), -3);
  EXPECT_EQ(leg.LastJctIndex(), 4);
  EXPECT_EQ(leg.LegType, 3);
  EXPECT_TRUE(leg.IsAPumpInLeg);
  const CLegObject fresh;
  const auto values = [](const CLegObject& l) {
    return std::vector<double>{l.FlowLeg, l.RLeg, l.PumpDPArray, l.JetPumpDPArray, l.LegDP_Hydro,
                               l.AddedTYPressureInLeg,
                               static_cast<double>(l.LegDoneStatus), static_cast<double>(l.FluidGroup),
                               static_cast<double>(l.FluidIndex), static_cast<double>(l.FluidPipeIndex),
                               static_cast<double>(l.BackFlowAllowedInLeg), static_cast<double>(l.SmallFlow)};
  };
  EXPECT_EQ(values(leg), values(fresh));
}

TEST(LegObjectTest, PositionsAndLoneJunction) {
  CLegObject lone;
  lone.AddJct(5, 2, 0);
  EXPECT_EQ(lone.FirstJctIndex(), 2);
  EXPECT_EQ(lone.LastJctIndex(), 2);

  CLegObject leg;
  leg.AddJct(1, 1, 0);
  leg.AddPipe(10, 10);
  leg.AddJct(2, 2, 99);  // leading pipe not in the leg: next free position
  EXPECT_EQ(leg.JctIndex(1), 2);
  EXPECT_EQ(leg.PipeIndex(0), 0);
  EXPECT_EQ(leg.JctIndex(0), 1);
  leg.AddJct(0, 3, 10);  // no tag: nothing stored
  EXPECT_EQ(leg.NumJcts(), 2);
  leg.PumpDPArray = 1.5;
  leg.LegDP_Hydro = -0.5;
  EXPECT_DOUBLE_EQ(leg.dPAddLeg(), 1.0);
}

}  // namespace

namespace {

using ClosedLegsTest = NetworkFixture;

TEST_F(ClosedLegsTest, ClosedPipeFormsALegOfItsOwnOnlyWhenClosedAreLeftOut) {
  // AP1 - P1 - B2 - P2 - AP3, and B2 - P3 - B4 - P4 - AP5 with B4 - P5 - AP6; P3 is closed.
  Jct(kAssignedPressure, 1);
  Jct(kBranch, 2);
  Jct(kAssignedPressure, 3);
  Jct(kBranch, 4);
  Jct(kAssignedPressure, 5);
  Jct(kAssignedPressure, 6);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  CPipe& closed = Pipe(3, 2, 4);
  Pipe(4, 4, 5);
  Pipe(5, 4, 6);
  SOLVMOD::SetConnectionIndexes(0, 0);
  closed.PipeClosedBy = "P3";

  SOLVMOD::SetupSolverLegObjects(false);
  // Without P3 the branches pass their legs through; P3 is gathered last, closed.
  EXPECT_EQ(LegTexts(), (std::vector<std::string>{"1 +1 2 +2 3", "5 -4 4 +5 6", "2 +3 4"}));
  EXPECT_EQ(SOLVMOD::Leg(3)->LegType, 4);
  EXPECT_EQ(JctAt(2).NumClosedLegsAtJct, 1);
  EXPECT_EQ(JctAt(2).NumOpenLegsAtJct(), 0);

  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_EQ(LegTexts(), (std::vector<std::string>{"1 +1 2", "2 +2 3", "2 +3 4", "4 +4 5", "4 +5 6"}));
}

}  // namespace
