// Connected pipes of a junction: order, sides, slots, per-pipe values and legs.
#include "tests/model/junctions/JctTestSupport.h"

#include "model/junctions/PipeEndIndex.h"
#include "model/pipes/CPipe.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {

using JctPipesTest = JunctionFixture;
using List = std::vector<std::int16_t>;

TEST_F(JctPipesTest, OrdinaryOrderByMagnitude) {
  CJctCommon& branch = AddJunction(1, 1);
  for (std::int16_t pipe : {7, 3, -5}) EXPECT_EQ(branch.AddPipe(pipe, false, false), 0);
  EXPECT_EQ(Pipes(branch), (List{3, -5, 7}));
  EXPECT_EQ(branch.PipeIndex(2), 5);
  EXPECT_EQ(branch.PipeIndexSigned(2), -5);
  EXPECT_EQ(branch.PipeConnectedAt(-7), 3);
  EXPECT_EQ(branch.AddPipe(-3, false, false), 1);  // already connected
  EXPECT_EQ(branch.GetUpstreamPipeIndex(), 0);     // three pipes
  EXPECT_EQ(branch.PipeNumber(4), 0);
  EXPECT_EQ(TypeOf(branch).NumJctTypePipes, 3);
}

TEST_F(JctPipesTest, TwoPipeJunctionKeepsInflowFirst) {
  CJctCommon& valve = AddJunction(8, 2, 2);
  valve.AddPipe(-4, false, false);
  valve.AddPipe(9, false, false);
  EXPECT_EQ(Pipes(valve), (List{9, -4}));
  EXPECT_EQ(valve.GetUpstreamPipeIndex(), 9);
  EXPECT_EQ(valve.GetDownstreamPipeIndex(), 4);
  EXPECT_EQ(valve.AddPipe(12, false, false), 1);  // full

  CJctCommon& other = AddJunction(8, 3, 2);
  other.AddPipe(9, false, false);
  EXPECT_EQ(other.AddPipe(12, false, false), 2);  // second inflow refused
  EXPECT_EQ(Pipes(other), (List{9}));
}

TEST_F(JctPipesTest, AddingUpdatesThePipeEnd) {
  CJctCommon& jct = AddJunction(1, 6);
  host.Calls.clear();
  jct.AddPipe(-8, true, false);
  EXPECT_EQ(host.Calls, std::vector<std::string>{"PipeEnd 8 up 6"});
  // The record reader adds in file order without checks.
  CJctCommon& read = AddJunction(1, 7, 2);
  read.AddPipe(5, false, true);
  read.AddPipe(5, false, true);
  read.AddPipe(2, false, true);
  EXPECT_EQ(Pipes(read), (List{5, 5, 2}));
  read.AddPipe(0, false, true);
  EXPECT_EQ(read.NumberOfPipes(), 0);
}

TEST_F(JctPipesTest, RemovingMovesLaterEntriesWithTheirValues) {
  CJctCommon& branch = AddJunction(1, 1);
  TypeOf(branch).JctHasPipeValues = true;
  for (std::int16_t pipe : {3, -5, 7}) branch.AddPipe(pipe, false, false);
  TypeOf(branch).PipeValues = {0, 30, 50, 70, 0, 0, 0, 0, 0, 0};
  host.Calls.clear();
  EXPECT_FALSE(branch.RemovePipe(5));
  EXPECT_EQ(Pipes(branch), (List{3, 7}));
  EXPECT_EQ(branch.PipeIndex(2), 7);
  EXPECT_EQ(branch.PipeNumber(3), 0);
  EXPECT_EQ(TypeOf(branch).PipeValues[2], 70);
  EXPECT_EQ(TypeOf(branch).PipeValues[3], 0);
  EXPECT_EQ(host.Calls, std::vector<std::string>{"PipeEnd 5 up 0"});
  EXPECT_FALSE(branch.RemovePipe(5));  // not connected
  // A branch left with one open pipe among closed ones reports a closure change.
  branch.AddPipe(9, false, false);
  host.Closed[7] = "Closed at J1";
  EXPECT_TRUE(branch.RemovePipe(3));
}

TEST_F(JctPipesTest, TeeSlotsStayInPlace) {
  CJctCommon& tee = AddJunction(7, 1, 3);
  for (std::int16_t pipe : {8, -2, 5}) tee.AddPipe(pipe, false, false);
  EXPECT_EQ(Pipes(tee), (List{8, -2, 5}));  // never sorted
  tee.RemovePipe(2);
  EXPECT_EQ(Pipes(tee), (List{8, 0, 5}));
  EXPECT_EQ(tee.NumberOfPipes(), 2);
  EXPECT_EQ(tee.PipeConnectedAt(0), 2);  // the empty slot
  tee.AddPipe(-1, false, false);
  EXPECT_EQ(Pipes(tee), (List{8, -1, 5}));
  tee.RemoveAllPipes();
  EXPECT_EQ(Pipes(tee), (List{0, 0, 0}));
  EXPECT_EQ(tee.NumberOfPipes(), 0);
}

// The readers of all entries at once answer as the reader of each entry, past the ends too: on an
// ordinary junction whose index list outgrew its entries, one whose indexes are fewer than its
// entries, a tee with an empty slot, a junction of twelve pipes and a junction without pipes.
TEST_F(JctPipesTest, AllEntriesReadAsEachEntry) {
  CJctCommon& shrunk = AddJunction(1, 1);
  for (std::int16_t pipe : {4, -6, 9, -2}) shrunk.AddPipe(pipe, false, false);
  for (std::int16_t k = 1; k <= 4; ++k) shrunk.SetPipeIndex(k, static_cast<std::int16_t>(10 + k));
  shrunk.SetPipeIndex(3, 0);
  shrunk.RemovePipe(9);
  CJctCommon& shortIndexes = AddJunction(1, 2);
  for (std::int16_t pipe : {-3, 5, -8}) shortIndexes.AddPipe(pipe, false, false);
  shortIndexes.SetPipeIndex(0, 0);
  shortIndexes.SetPipeIndex(1, 7);
  CJctCommon& tee = AddJunction(7, 3, 3);
  for (std::int16_t pipe : {8, -2, -5}) tee.AddPipe(pipe, false, false);
  for (std::int16_t k = 1; k <= 3; ++k) tee.SetPipeIndex(k, static_cast<std::int16_t>(20 + k));
  tee.RemovePipe(2);
  CJctCommon& many = AddJunction(1, 5, 12);
  for (std::int16_t pipe = 1; pipe <= 12; ++pipe) many.AddPipe(pipe, false, false);
  for (std::int16_t k = 1; k <= 12; ++k) many.SetPipeIndex(k, static_cast<std::int16_t>(30 + k));
  CJctCommon& bare = AddJunction(1, 4);
  for (const CJctCommon* jct : {&shrunk, &shortIndexes, &tee, &many, &bare}) {
    SCOPED_TRACE(jct->Number());
    const CJctCommon::SignedEntries entries = jct->SignedPipeEntries();
    std::int16_t held = 0;
    const std::int16_t* indexes = jct->PipeIndexEntries(held);
    for (std::int16_t i = -1; i <= 14; ++i) {
      EXPECT_EQ(entries.Signed(i), jct->PipeIndexSigned(i)) << i;
      if (i >= 1) {
        EXPECT_EQ(i <= held ? indexes[i] : 0, jct->PipeIndex(i)) << i;
      }
    }
    List put(7, -99);
    EXPECT_EQ(jct->PutPipeIndexesSigned(put.data(), 6), put.data() + 6);
    for (std::int16_t i = 1; i <= 6; ++i) EXPECT_EQ(put[static_cast<std::size_t>(i - 1)], jct->PipeIndexSigned(i)) << i;
    EXPECT_EQ(put[6], -99);
  }
  EXPECT_EQ(shrunk.PipeIndexSigned(1), -11);
  EXPECT_EQ(tee.PipeIndexSigned(3), -23);  // the slots stay where they are
}

TEST_F(JctPipesTest, ReversingAndRenumberingPipes) {
  CJctCommon& valve = AddJunction(8, 1, 2);
  valve.AddPipe(6, false, false);
  valve.AddPipe(-8, false, false);
  EXPECT_TRUE(valve.ReversePipeTag(6));
  EXPECT_EQ(Pipes(valve), (List{-6, -8}));
  EXPECT_TRUE(valve.ReversePipeTag(-8));
  EXPECT_EQ(Pipes(valve), (List{8, -6}));
  EXPECT_FALSE(valve.ReversePipeTag(99));

  CJctCommon& branch = AddJunction(1, 2);
  TypeOf(branch).JctHasPipeValues = true;
  for (std::int16_t pipe : {3, -5, 7}) branch.AddPipe(pipe, false, false);
  TypeOf(branch).PipeValues = {0, 30, 50, 70, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(branch.ChangePipeTag(3, 30));
  EXPECT_EQ(Pipes(branch), (List{-5, 7, 30}));
  EXPECT_EQ(TypeOf(branch).PipeValues[3], 30);  // values travel with their pipe
  EXPECT_EQ(branch.PipeIndex(3), 3);
  EXPECT_TRUE(branch.ChangePipeTag(7, -1));
  EXPECT_EQ(Pipes(branch), (List{1, -5, 30}));
  EXPECT_FALSE(branch.ChangePipeTag(44, 45));
  EXPECT_TRUE(branch.ChangePipeTag(44, 5));  // old pipe missing: whether the new one is connected
}

TEST_F(JctPipesTest, ReorderingPipes) {
  CJctCommon& branch = AddJunction(1, 1);
  for (std::int16_t pipe : {3, -5, 7}) branch.AddPipe(pipe, false, false);
  EXPECT_TRUE(branch.ReorderPipes(3, {0, 3, -5, 7}));
  EXPECT_EQ(Pipes(branch), (List{3, -5, 7}));
  EXPECT_FALSE(branch.ReorderPipes(3, {0, 3, -5, 8}));
  EXPECT_FALSE(branch.ReorderPipes(2, {0, 3, -5}));
  EXPECT_TRUE(branch.ReorderPipes(3, {0, 7, 5, 3}));
  EXPECT_EQ(Pipes(branch), (List{7, 5, 3}));
  EXPECT_EQ(branch.PipeIndex(1), 7);
}

// A junction keeps its first few pipes in the record and the rest apart: lists that outgrow the
// first few keep order, indexes and per-pipe values through additions, removals and renumbering,
// and an emptied list starts again.
TEST_F(JctPipesTest, ManyPipesKeepOrderIndexesAndValues) {
  CJctCommon& branch = AddJunction(1, 1, 12);
  TypeOf(branch).JctHasPipeValues = true;
  TypeOf(branch).PipeValues.assign(13, 0);
  for (std::int16_t pipe = 12; pipe >= 1; --pipe) {
    ASSERT_EQ(branch.AddPipe(static_cast<std::int16_t>(pipe % 2 == 0 ? -pipe : pipe), false, false), 0) << pipe;
  }
  EXPECT_EQ(branch.AddPipe(13, false, false), 1);  // full
  EXPECT_EQ(Pipes(branch), (List{1, -2, 3, -4, 5, -6, 7, -8, 9, -10, 11, -12}));
  for (std::int16_t i = 1; i <= 12; ++i) {
    EXPECT_EQ(branch.PipeIndex(i), i);
    TypeOf(branch).PipeValues[static_cast<std::size_t>(i)] = i * 10;
  }
  EXPECT_FALSE(branch.RemovePipe(3));
  EXPECT_FALSE(branch.RemovePipe(-12));
  EXPECT_EQ(Pipes(branch), (List{1, -2, -4, 5, -6, 7, -8, 9, -10, 11}));
  EXPECT_EQ(branch.PipeIndex(9), 10);
  EXPECT_EQ(branch.PipeNumber(11), 0);
  EXPECT_EQ(TypeOf(branch).PipeValues[9], 100);  // pipe 10's value moved with it
  EXPECT_TRUE(branch.ChangePipeTag(1, 20));
  EXPECT_EQ(Pipes(branch), (List{-2, -4, 5, -6, 7, -8, 9, -10, 11, 20}));
  EXPECT_EQ(TypeOf(branch).PipeValues[10], 10);
  EXPECT_TRUE(branch.ReorderPipes(10, {0, 20, 11, -10, 9, -8, 7, -6, 5, -4, -2}));
  EXPECT_EQ(branch.PipeNumber(1), 20);
  EXPECT_EQ(branch.PipeIndex(1), 1);  // pipe 1's index went along with its new number
  EXPECT_EQ(branch.PipeIndex(10), 2);
  branch.RemoveAllPipes();
  EXPECT_EQ(branch.NumberOfPipes(), 0);
  EXPECT_EQ(branch.PipeNumber(1), 0);
  branch.AddPipe(-9, false, false);
  branch.AddPipe(4, false, false);
  EXPECT_EQ(Pipes(branch), (List{4, -9}));
  EXPECT_EQ(branch.PipeIndex(2), 9);
}

TEST_F(JctPipesTest, PipeElevationsByType) {
  CJctCommon& bend = AddJunction(6, 1, 2);
  bend.SetElevationUnits("feet");
  bend.SetElevation(10.0f);
  bend.SecondElevationUsed = true;
  bend.SetElevationOut(4.0f);
  bend.AddPipe(2, false, false);
  bend.AddPipe(-3, false, false);
  EXPECT_EQ(bend.PipeElevationFeet(2), 10.0f);
  EXPECT_EQ(bend.PipeElevationFeet(3), 4.0f);   // entry 2 meets the outlet elevation
  EXPECT_EQ(bend.PipeElevationFeet(99), 10.0f);  // not connected: the inlet elevation
  EXPECT_EQ(bend.PipeElevationFeet(0), 10.0f);   // no pipe
  bend.SecondElevationUsed = false;              // the outlet elevation kept but not used
  EXPECT_EQ(bend.PipeElevationFeet(3), 10.0f);
  EXPECT_EQ(bend.PipeElevationFeet(2), 10.0f);
  CJctCommon& branch = AddJunction(1, 2);
  branch.SetElevationUnits("feet");
  branch.SetElevation(7.0f);
  branch.AddPipe(5, false, false);
  EXPECT_EQ(branch.PipeElevationFeet(5), 7.0f);  // elevation delta units "None"
}

TEST_F(JctPipesTest, ConnectedPipesFromTheDrawing) {
  // A two-pipe junction whose icon spans (1000, 0) to (1480, 480).
  CJctCommon& valve = AddJunction(8, 4, 2);
  valve.SetImageSize(0.0f);
  valve.SetImageLeft(1000.0f);
  valve.SetImageTop(0.0f);
  ASSERT_EQ(valve.JctIconSize(), 480.0f);
  DrawPipe(2, 1240.0f, 240.0f, 5000.0f, 0.0f);   // inlet on the icon: flows out
  DrawPipe(7, 0.0f, 0.0f, 1000.0f, 480.0f);      // outlet on the icon's corner: flows in
  DrawPipe(9, 0.0f, 900.0f, 900.0f, 900.0f);     // nowhere near
  EXPECT_FALSE(valve.SetConnectedPipes(true));
  EXPECT_EQ(Pipes(valve), (List{7, -2}));
  EXPECT_EQ(valve.PipeIndex(1), 7);

  // Both pipes unchanged: the quick test ends the work without looking at other pipes.
  DrawPipe(9, 1100.0f, 100.0f, 1200.0f, 100.0f);  // a third pipe now lies on the icon
  host.Calls.clear();
  EXPECT_FALSE(valve.SetConnectedPipes(true));
  EXPECT_EQ(Pipes(valve), (List{7, -2}));
  EXPECT_TRUE(host.Calls.empty());
  // A full scan finds the third pipe, which a two-pipe junction refuses.
  valve.SetConnectedPipes(false);
  EXPECT_EQ(Pipes(valve), (List{7, -2}));

  // Pipe 2 reversed: its outlet now lies on the icon, so the entry changes sign; pipe 9 with
  // both ends on the icon counts once, flowing in.
  DrawPipe(9, 0.0f, 900.0f, 900.0f, 900.0f);
  DrawPipe(2, 5000.0f, 0.0f, 1240.0f, 240.0f);
  DrawPipe(7, 1480.0f, 0.0f, 3000.0f, 0.0f);
  valve.SetConnectedPipes(true);
  EXPECT_EQ(Pipes(valve), (List{2, -7}));
  EXPECT_TRUE(std::find(host.Calls.begin(), host.Calls.end(), "PipeEnd 2 down 4") != host.Calls.end());

  CJctCommon& branch = AddJunction(1, 5);
  branch.SetImageLeft(-3000.0f);
  DrawPipe(11, -2900.0f, 100.0f, -2800.0f, 100.0f);
  branch.SetConnectedPipes(true);
  EXPECT_EQ(Pipes(branch), (List{11}));
}

TEST_F(JctPipesTest, PipeEndIndexFindsTheSamePipesAsLookingAtEveryPipe) {
  // Icons of 480 twips: one inside a square of the index, one across the corner of four
  // squares, one over the origin, one at negative places and one too far out to be squared.
  const float lefts[] = {1000.0f, 800.0f, -240.0f, -2100.0f, 1.0e16f};
  const float tops[] = {0.0f, 800.0f, -240.0f, -5000.0f, 0.0f};
  std::int16_t pipe = 1;
  for (std::size_t k = 0; k < std::size(lefts); ++k) {
    CJctCommon& jct = AddJunction(1, static_cast<std::int16_t>(k + 1));
    jct.SetImageSize(0.0f);
    jct.SetImageLeft(lefts[k]);
    jct.SetImageTop(tops[k]);
    const float l = lefts[k], t = tops[k], s = jct.JctIconSize();
    DrawPipe(pipe++, l - 900.0f, t + 900.0f, l, t);              // outlet on the corner: in
    DrawPipe(pipe++, l + s, t + s, l + 3000.0f, t + s);          // inlet on the far corner: out
    DrawPipe(pipe++, l - 500.0f, t + 10.0f, std::nextafter(l, -1.0e30f), t + 10.0f);  // just short
    DrawPipe(pipe++, l + s / 2.0f, t, l + s / 2.0f, t - 4000.0f);  // inlet on the top edge: out
    DrawPipe(pipe++, l + 10.0f, t + 10.0f, l + 20.0f, t + 20.0f);  // both ends inside: in
  }
  // A pipe without a path reads both ends at the origin; one with an end that is not a number,
  // or infinitely far, lies on no icon.
  DrawPipe(pipe++, 0.0f, 0.0f, 0.0f, 0.0f).SetNumVerticies(0);
  DrawPipe(pipe++, std::numeric_limits<float>::quiet_NaN(), 0.0f, 1010.0f, 10.0f);
  DrawPipe(pipe++, std::numeric_limits<float>::infinity(), 0.0f, 1020.0f, 20.0f);

  std::size_t found = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    jct.RemoveAllPipes();
    jct.SetConnectedPipes(false);
    const List everyPipe = Pipes(jct);
    jct.RemoveAllPipes();
    {
      const PipeEndIndex::Scope nearEnds;
      ASSERT_NE(PipeEndIndex::Active(), nullptr);
      jct.SetConnectedPipes(false);
    }
    EXPECT_EQ(PipeEndIndex::Active(), nullptr);
    EXPECT_EQ(Pipes(jct), everyPipe) << "junction " << j;
    if (j < 5) found += everyPipe.size();
  }
  // Four pipes on each icon squared, with the pathless pipe on the origin's and the two odd
  // pipes on the first (the far icon is a point: more of its pipes touch it).
  EXPECT_EQ(Pipes(*GLOBAL::JctList[3]).size(), 5u);
  EXPECT_EQ(Pipes(*GLOBAL::JctList[1]).size(), 6u);
  EXPECT_EQ(found, 4u * 4u + 3u);
}

TEST_F(JctPipesTest, PerPipeValuesFollowCopiedPipes) {
  // Junction 1 with pipes 2 and -3; the paste made junction 10 with pipes 4 and -5, copies of
  // pipes 2 and 3.
  CJctCommon& source = AddJunction(1, 1);
  CJctCommon& copy = AddJunction(1, 10);
  TypeOf(copy).JctHasPipeValues = true;
  source.AddPipe(2, false, false);
  source.AddPipe(-3, false, false);
  copy.SetImageLeft(5000.0f);
  DrawPipe(4, 0.0f, 0.0f, 5100.0f, 100.0f);
  DrawPipe(5, 5100.0f, 100.0f, 9000.0f, 0.0f);
  const std::vector<std::int16_t> oldPipeNumber{0, 0, 0, 0, 2, 3};
  copy.ResetJctTypePipeValues(source.JctIndex(), 3, oldPipeNumber);
  EXPECT_EQ(Pipes(copy), (List{4, -5}));
  // The rebuilt entries start cleared, then take the source junction's values.
  EXPECT_EQ(TypeOf(copy).Calls, (std::vector<std::string>{"Shift 0>1", "Shift 0>2", "Shift 1>1 of 1", "Shift 2>2 of 1"}));

  // Renumbered in place: the junction still lists the old numbers 3 and -2; pipe 5 is the new
  // pipe 2 and pipe 4 the new pipe 3.
  CJctCommon& moved = AddJunction(1, 11);
  TypeOf(moved).JctHasPipeValues = true;
  moved.AddPipe(-2, false, false);
  moved.AddPipe(3, false, false);
  TypeOf(moved).Calls.clear();
  moved.SetImageLeft(5000.0f);
  moved.ResetJctTypePipeValues(0, 3, {0, 0, 0, 0, 3, 2});
  EXPECT_EQ(Pipes(moved), (List{4, -5}));
  // New entry 1 (pipe 4) was old entry 2 (pipe 3); new entry 2 (pipe -5) was old entry 1.
  EXPECT_EQ(TypeOf(moved).Calls, (std::vector<std::string>{"Shift 0>1", "Shift 0>2", "Shift 2>1 of 0", "Shift 1>2 of 0"}));
}

TEST_F(JctPipesTest, Legs) {
  CJctCommon jct;
  jct.AddLegToJct(4, false);
  jct.AddLegToJct(-6, false);
  jct.NumClosedLegsAtJct = 1;
  EXPECT_EQ(jct.NumLegsAtJct(), 2);
  EXPECT_EQ(jct.NumOpenLegsAtJct(), 1);
  EXPECT_EQ(jct.LegsAtJct(2), 6);
  EXPECT_EQ(jct.LegsAtJctSigned(2), -6);
  EXPECT_EQ(jct.LegsAtJct(3), 0);
  jct.JctInWhichLeg = 4;
  jct.AddLegToJct(0, true);
  EXPECT_EQ(jct.NumLegsAtJct(), 0);
  EXPECT_EQ(jct.NumClosedLegsAtJct, 0);
  EXPECT_EQ(jct.JctInWhichLeg, 0);
}

// The entries take their pipes' list indexes from the model; when the pipes move in the list
// (two changing places, one removed before the others) or a number passes to another pipe,
// every entry follows its number, as the entries of a junction that never held an index do.
TEST_F(JctPipesTest, EntriesFollowTheirPipesThroughTheModelsList) {
  const auto place = [](std::size_t slot, std::int16_t number) {
    if (GLOBAL::PipeList.size() <= slot) GLOBAL::PipeList.resize(slot + 1);
    GLOBAL::PipeList[slot] = std::make_unique<CPipe>();
    GLOBAL::PipeList[slot]->SetLoadFlagForObj(true);  // numbered outside the number register
    GLOBAL::PipeList[slot]->SetNumber(number);
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
  };
  GLOBAL::PipeList.emplace_back();
  place(1, 12);
  place(2, 30);
  place(3, 7);
  CJctCommon& branch = AddJunction(1, 1);
  for (std::int16_t pipe : {12, -30, 7}) branch.AddPipe(pipe, false, false);
  ASSERT_EQ(Pipes(branch), (List{7, 12, -30}));
  CJctHost model;
  const auto indexes = [&model](CJctCommon& jct) {
    jct.TakePipeIndexes(model);
    return List{jct.PipeIndex(1), jct.PipeIndex(2), jct.PipeIndex(3)};
  };
  const auto fresh = [&](std::int16_t number) {
    CJctCommon& other = AddJunction(1, number);
    for (std::int16_t pipe : {12, -30, 7}) other.AddPipe(pipe, false, false);
    for (std::int16_t k = 1; k <= 3; ++k) other.SetPipeIndex(k, 0);
    return indexes(other);
  };
  EXPECT_EQ(indexes(branch), (List{3, 1, 2}));
  std::swap(GLOBAL::PipeList[1], GLOBAL::PipeList[3]);
  EXPECT_EQ(indexes(branch), (List{1, 3, 2}));
  EXPECT_EQ(indexes(branch), fresh(2));
  GLOBAL::PipeList[2]->SetNumber(31);
  place(4, 30);
  EXPECT_EQ(indexes(branch), (List{1, 3, 4}));
  EXPECT_EQ(indexes(branch), fresh(3));
  GLOBAL::PipeList.erase(GLOBAL::PipeList.begin() + 1);  // pipe 7
  GLOBAL::NumPipes = 3;
  EXPECT_EQ(indexes(branch), (List{0, 2, 3}));
  EXPECT_EQ(indexes(branch), fresh(4));
}

}  // namespace

namespace {

TEST(JctDefaultHost, PipesFoundInThePipeList) {
  GLOBAL::PipeList.clear();
  GLOBAL::PipeList.emplace_back();
  for (std::int16_t number : {12, 30}) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::PipeList.back()->SetLoadFlagForObj(true);  // numbered outside the number register
    GLOBAL::PipeList.back()->SetNumber(number);
  }
  GLOBAL::NumPipes = 2;
  CJctHost host;
  EXPECT_EQ(host.GetPipeIndex(-30), 2);
  EXPECT_EQ(host.GetPipeIndex(5), 0);
  EXPECT_EQ(host.PipeNumberAt(1), 12);
  EXPECT_EQ(host.PipeNumberAt(3), 0);
  CJctCommon jct;
  jct.InitializeJctType(23);  // no junction type: no type object, no pipes allowed
  EXPECT_EQ(jct.AddPipe(12, false, false), 1);
  GLOBAL::PipeList.clear();
  GLOBAL::NumPipes = 0;
}

}  // namespace
