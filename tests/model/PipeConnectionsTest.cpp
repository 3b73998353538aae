// A pipe's ends bound to the junctions under them, end elevations and inclination.
#include <bit>
#include <limits>
#include <optional>
#include <utility>
#include <vector>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>

#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/JctIconIndex.h"
#include "tests/model/PipeFixture.h"
#include "tests/model/junctions/JctTestSupport.h"

namespace {

// A junction read as a reservoir: its pipes' ends sit at a level the test sets, as a tank's move
// with its liquid level during the set-up.
class LevelJctType : public CTestJctType {
 public:
  LevelJctType() : CTestJctType(2) {}
  float PipeElevFt(std::int16_t /*entry*/, std::int16_t /*pipeIndex*/, bool /*update*/) const override {
    return *level;
  }
  const float* level = nullptr;
};

class PipeConnectionsTest : public PipeTest {
 protected:
  void SetUp() override {
    PipeTest::SetUp();
    COMMON::SetRegionalSettings(".", ",");
    GLOBAL::JctList.clear();
    GLOBAL::JctList.emplace_back();
    GLOBAL::NumJcts = 0;
  }
  void TearDown() override {
    GLOBAL::JctList.clear();
    GLOBAL::NumJcts = 0;
    JunctionTypes::Unregister(1);
    PipeTest::TearDown();
  }
  // A branch junction at a place of the workspace, its elevation in feet.
  CJctCommon& AddJunction(std::int16_t number, float left, float top, float elevation) {
    JunctionTypes::Register(1, [] { return std::make_unique<CTestJctType>(1); });
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->SetNumber(number);
    jct->SetLoadFlagForObj(0);
    jct->InitializeJctType(1);
    jct->SetImageLeft(left);
    jct->SetImageTop(top);
    jct->SetElevationUnits("feet");
    jct->SetElevation(elevation);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
    return *GLOBAL::JctList.back();
  }
  // Junction 1 at 10 ft and junction 2, of type 2 (registered here, unregistered by the test),
  // whose pipes' ends stand at *level, with pipe 1 among its pipes.
  CJctCommon& AddJunction1AndLevelTank(const float* level) {
    JunctionTypes::Register(2, [level] {
      auto type = std::make_unique<LevelJctType>();
      type->level = level;
      return type;
    });
    AddJunction(1, 0.0f, 0.0f, 10.0f);
    CJctCommon& tank = AddJunction(2, 1000.0f, 0.0f, 0.0f);
    tank.InitializeJctType(2);
    tank.AddPipe(1, false, false);
    return tank;
  }
  // Pipe 1, one length in feet with no rise of its own, from junction 1 to junction 2 (their
  // list places 1 and 2), its end elevations read from them.
  CPipe& AddPipeFromJunction1To2(float length) {
    CPipe& pipe = AddPipe(1);
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(length, 0.0f);
    pipe.UpstreamJctLabel = 1;
    pipe.UpstreamJctIndex = 1;
    pipe.DownstreamJctLabel = 2;
    pipe.DownstreamJctIndex = 2;
    pipe.SetEndElevationsToJcts();
    return pipe;
  }
};

}  // namespace

TEST_F(PipeConnectionsTest, EndsBindToTheJunctionsUnderThem) {
  CJctCommon& j1 = AddJunction(1, 0.0f, 0.0f, 10.0f);
  CJctCommon& j2 = AddJunction(2, 1000.0f, 0.0f, 20.0f);
  const float s = j2.JctIconSize();
  ASSERT_GT(s, 0.0f);
  CPipe& pipe = AddPipe(1);
  pipe.SetNumVerticies(2);
  pipe.SetXwksp(1, s / 2);
  pipe.SetYwksp(1, s / 2);
  pipe.SetXwksp(2, 1000.0f + s);  // on the right edge of the icon square
  pipe.SetYwksp(2, s);            // and on its bottom edge
  EXPECT_FALSE(pipe.SetConnectedJcts(false));
  EXPECT_EQ(pipe.UpstreamJctLabel, 1);
  EXPECT_EQ(pipe.DownstreamJctLabel, 2);
  EXPECT_EQ(pipe.DownstreamJctIndex, 2);
  EXPECT_EQ(j1.PipeConnectedAt(-1), 1);
  EXPECT_EQ(j1.PipeNumber(1), -1);
  EXPECT_EQ(j2.PipeNumber(1), 1);

  // Renumbering renames the pipe in both junctions' lists, keeping the signs.
  pipe.SetNumber(5);
  EXPECT_EQ(j1.PipeNumber(1), -5);
  EXPECT_EQ(j2.PipeNumber(1), 5);

  // An end moved off its junction is free again and the junction drops the pipe.
  pipe.SetXwksp(2, 3000.0f);
  pipe.SetConnectedJcts(true);
  EXPECT_EQ(pipe.DownstreamJctLabel, 0);
  EXPECT_EQ(pipe.DownstreamJctIndex, 0);
  EXPECT_EQ(j2.NumberOfPipes(), 0);
  EXPECT_EQ(pipe.UpstreamJctLabel, 1);
}

// With the icons indexed by place (the pass over every pipe that opening a model makes), every
// end binds to the junction that looking at every icon in list order finds: the first whose
// square holds it, edges included, of icons that overlap, cross the squares of the index, lie at
// negative places, are too far out or too large to be squared, or are no place at all.
TEST_F(PipeConnectionsTest, IndexedIconsBindTheSameJunctionsAsLookingAtEveryIcon) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Icon {
    float left, top, size;  // size -1: the preference size, which the test makes very large
  };
  // 0 the program's own size; 4 twice that. Junction 3 lies under junction 2 (2 comes first in
  // the list), junction 6 over junction 5's far corner across squares of the index, junction 9 the
  // large one that covers all the others but 7 and 8.
  const Icon icons[] = {{1000.0f, 0.0f, 0.0f},   {2000.0f, 2000.0f, 0.0f}, {1900.0f, 1900.0f, 4.0f},
                        {-2100.0f, -5000.0f, 0.0f}, {700.0f, 700.0f, 0.0f}, {1020.0f, 1020.0f, 0.0f},
                        {1.0e16f, 0.0f, 0.0f},     {nan, 0.0f, 0.0f},        {-20000.0f, -20000.0f, -1.0f},
                        {3000.0f, -300.0f, 0.0f}};
  COMPDATA::WorkspacePrefs.JunctionSize = 30000;
  for (std::size_t k = 0; k < std::size(icons); ++k) {
    CJctCommon& jct = AddJunction(static_cast<std::int16_t>(k + 1), 0.0f, 0.0f, 0.0f);
    jct.SetImageSize(icons[k].size);
    jct.SetImageLeft(icons[k].left);
    jct.SetImageTop(icons[k].top);
  }
  ASSERT_GT(GLOBAL::JctList[9]->JctIconSize(), 1.0e5f);
  // Ends on each icon's corners, its centre, just outside its edges, and some lying nowhere.
  std::vector<std::pair<float, float>> ends;
  for (std::size_t k = 0; k < std::size(icons); ++k) {
    const CJctCommon& jct = *GLOBAL::JctList[k + 1];
    const float l = jct.ImageLeft(), t = jct.ImageTop(), s = jct.JctIconSize();
    for (const auto& [x, y] : {std::pair{l, t}, {l + s, t + s}, {l + s, t}, {l + s / 2, t + s / 2},
                               {std::nextafter(l, -1.0e30f), t}, {l, std::nextafter(t + s, 1.0e30f)}})
      ends.emplace_back(x, y);
  }
  for (const auto& end : {std::pair{nan, 0.0f}, {std::numeric_limits<float>::infinity(), 10.0f}, {5.0e6f, 5.0e6f},
                          {-5.0e6f, 0.0f}})
    ends.push_back(end);
  // Each pipe from one of the ends to a place on no icon.
  for (std::size_t e = 0; e < ends.size(); ++e) {
    CPipe& pipe = AddPipe(static_cast<std::int16_t>(e + 1));
    pipe.SetNumVerticies(2);
    pipe.SetXwksp(1, ends[e].first);
    pipe.SetYwksp(1, ends[e].second);
    pipe.SetXwksp(2, 5.0e6f + static_cast<float>(e));
    pipe.SetYwksp(2, 5.0e6f);
  }
  // Each pass binds from free ends and empty lists.
  const auto bind = [](bool indexed) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) GLOBAL::JctList[static_cast<std::size_t>(j)]->RemoveAllPipes();
    std::vector<std::pair<std::int16_t, std::int16_t>> labels;
    std::optional<JctIconIndex::Scope> nearIcons;
    if (indexed) nearIcons.emplace();
    EXPECT_EQ(JctIconIndex::Active() != nullptr, indexed);
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
      pipe.UpstreamJctLabel = pipe.DownstreamJctLabel = pipe.UpstreamJctIndex = pipe.DownstreamJctIndex = 0;
      pipe.SetConnectedJcts(false);
      labels.emplace_back(pipe.UpstreamJctLabel, pipe.DownstreamJctLabel);
    }
    return labels;
  };
  const auto everyIcon = bind(false);
  EXPECT_EQ(bind(true), everyIcon);
  EXPECT_EQ(JctIconIndex::Active(), nullptr);
  // The cases the comparison stands on (six ends an icon, its corner first): icons that overlap
  // give the end to the earlier junction, the large icon takes what no earlier icon holds, and an
  // end far out lies on no icon.
  EXPECT_EQ(everyIcon[2 * 6 + 3].first, 2);  // junction 3's centre, also on junction 2
  EXPECT_EQ(everyIcon[4 * 6 + 1].first, 5);  // junction 5's far corner, on 6 and 9 too
  EXPECT_EQ(everyIcon[5 * 6].first, 5);      // junction 6's corner, in a square 5 shares
  EXPECT_EQ(everyIcon[3 * 6 + 5].first, 9);  // just below junction 4, inside junction 9
  EXPECT_EQ(everyIcon.back(), (std::pair<std::int16_t, std::int16_t>{0, 0}));
}

TEST_F(PipeConnectionsTest, ElevationsAndInclinationFromTheJunctions) {
  AddJunction(1, 0.0f, 0.0f, 10.0f);
  AddJunction(2, 1000.0f, 0.0f, 20.0f);
  CPipe& pipe = AddPipeFromJunction1To2(10.0f);
  EXPECT_EQ(pipe.ElevationUnits(), "feet");
  EXPECT_FLOAT_EQ(pipe.BeginElevation(), 10.0f);
  EXPECT_FLOAT_EQ(pipe.LengthSegmentEndElev(1), 20.0f);
  EXPECT_FLOAT_EQ(pipe.PipeElevationFeet(2), 20.0f);

  // A rise equal to the length: vertical.
  pipe.SetPipeOrientation();
  EXPECT_EQ(pipe.PipeOrientation, 1);
  EXPECT_FLOAT_EQ(pipe.PipeAngle, 90.0f);

  // 20 ft long with a rise of 10: 30 degrees.
  pipe.ClearAllLengthSegments();
  pipe.AddLengthSegment(20.0f, 20.0f);
  pipe.SetPipeOrientation();
  EXPECT_EQ(pipe.PipeOrientation, 2);
  EXPECT_NEAR(pipe.PipeAngle, 30.0, 1e-4);
  EXPECT_NEAR(pipe.PipeSineValue, 0.5, 1e-6);
  EXPECT_NEAR(pipe.PipeCosineValue, std::sqrt(0.75), 1e-6);
}

// The junction elevations a pipe keeps from SetEndElevationsToJcts serve only the junctions they
// were read at: a junction joined since, or one read again after a change, gives its own.
TEST_F(PipeConnectionsTest, KeptEndElevationsFollowTheJunctionsTheyWereReadAt) {
  CJctCommon& j1 = AddJunction(1, 0.0f, 0.0f, 10.0f);
  CJctCommon& j2 = AddJunction(2, 1000.0f, 0.0f, 20.0f);
  CJctCommon& j3 = AddJunction(3, 2000.0f, 0.0f, 35.0f);
  CPipe& pipe = AddPipeFromJunction1To2(100.0f);
  EXPECT_EQ(pipe.JctEndElevationFeet(j1, 1), 10.0f);
  EXPECT_EQ(pipe.JctEndElevationFeet(j2, 2), 20.0f);

  // The downstream end moved to junction 3, and junction 1 raised and read again.
  pipe.DownstreamJctLabel = 3;
  pipe.DownstreamJctIndex = 3;
  EXPECT_EQ(pipe.JctEndElevationFeet(j3, 3), 35.0f);
  j1.SetElevation(12.0f);
  pipe.SetEndElevationsToJcts();
  EXPECT_EQ(pipe.JctEndElevationFeet(j1, 1), 12.0f);
  EXPECT_EQ(pipe.JctEndElevationFeet(j3, 3), 35.0f);
  pipe.SetPipeOrientation();
  EXPECT_EQ(pipe.PipeOrientation, 2);
  EXPECT_NEAR(pipe.PipeSineValue, 0.23, 1e-6);
}

// An end index names a junction only from 1 to the junction count and inside the junction list:
// any other end is read as free (no junction elevation held for it), whichever the other end is.
TEST_F(PipeConnectionsTest, EndIndexesOutsideTheJunctionsAreFreeEnds) {
  AddJunction(1, 0.0f, 0.0f, 10.0f);
  AddJunction(2, 1000.0f, 0.0f, 20.0f);
  struct Ends {
    std::int16_t up, down;
    std::int16_t count;  // the junction count (the list holds junctions 1 and 2)
    bool upRead, downRead;
  };
  const Ends cases[] = {
      {1, 2, 2, true, true},   {2, 1, 2, true, true},    {0, 2, 2, false, true},
      {1, 3, 2, true, false},  {-1, 2, 2, false, true},  {1, 2, 1, true, false},
      {3, 1, 5, false, true},  {1, 2, 0, false, false},  {2, 2, -1, false, false},
      {1, 2, 3, true, true},
  };
  CPipe& pipe = AddPipeFromJunction1To2(100.0f);
  for (const Ends& c : cases) {
    SCOPED_TRACE(testing::Message() << c.up << " to " << c.down << " of " << c.count);
    GLOBAL::NumJcts = c.count;
    pipe.UpstreamJctIndex = c.up;
    pipe.DownstreamJctIndex = c.down;
    pipe.SetEndElevationsToJcts();
    pipe.SetPipeOrientation();
    EXPECT_EQ(pipe.HeldJctEndElevationFeet(c.up) != nullptr, c.upRead);
    if (c.down != c.up) {
      EXPECT_EQ(pipe.HeldJctEndElevationFeet(c.down) != nullptr, c.downRead);
    }
    if (c.upRead) {
      EXPECT_EQ(pipe.BeginElevFeet(), c.up == 1 ? 10.0f : 20.0f);
    }
    if (c.downRead) {
      EXPECT_EQ(pipe.LengthSegmentEndElevFeet(1), c.down == 1 ? 10.0f : 20.0f);
    }
  }
  GLOBAL::NumJcts = 2;
}

// The inclination takes the end elevations held since the ends were read, but a reservoir's afresh:
// its level may have moved since (to that of the other end here, which makes the pipe level).
TEST_F(PipeConnectionsTest, InclinationReadsAReservoirEndAfresh) {
  float level = 20.0f;
  AddJunction1AndLevelTank(&level);
  CJctCommon& far = AddJunction(3, 2000.0f, 0.0f, 40.0f);
  CPipe& pipe = AddPipeFromJunction1To2(100.0f);
  pipe.SetPipeOrientation();
  EXPECT_EQ(pipe.PipeOrientation, 2);
  EXPECT_NEAR(pipe.PipeSineValue, 0.1, 1e-6);
  level = 10.0f;
  pipe.SetPipeOrientation();
  EXPECT_EQ(pipe.PipeOrientation, 0);
  EXPECT_EQ(pipe.PipeSineValue, 0.0f);
  // The downstream end at a branch instead: its elevation as it was read.
  pipe.DownstreamJctLabel = pipe.DownstreamJctIndex = 3;
  pipe.SetEndElevationsToJcts();
  far.SetElevation(10.0f);
  pipe.SetPipeOrientation();
  EXPECT_EQ(pipe.PipeOrientation, 2);
  EXPECT_NEAR(pipe.PipeSineValue, 0.3, 1e-6);
  JunctionTypes::Unregister(2);
}

// A pipe with an end at a reservoir reads both ends in its own unit where the junctions give them
// in it, and by the general steps in any other, to the same elevations; the reservoir's end is
// not held for the inclination, which reads its level afresh.
TEST_F(PipeConnectionsTest, AnEndAtAReservoirIsReadInEveryUnitAndNotHeld) {
  float level = 20.0f;
  CJctCommon& tank = AddJunction1AndLevelTank(&level);
  CPipe& pipe = AddPipeFromJunction1To2(100.0f);
  for (const char* units : {"feet", "meters", "feet"}) {
    SCOPED_TRACE(units);
    level = 20.0f;
    pipe.SetElevationUnits(units);
    pipe.SetEndElevationsToJcts();
    EXPECT_EQ(pipe.ElevationUnits(), units);
    EXPECT_FLOAT_EQ(pipe.BeginElevFeet(), 10.0f);
    EXPECT_FLOAT_EQ(pipe.LengthSegmentEndElevFeet(1), 20.0f);
    EXPECT_FLOAT_EQ(pipe.PipeElevationFeet(2), 20.0f);
    EXPECT_EQ(pipe.JctEndElevationFeet(tank, 2), 20.0f);
    pipe.SetPipeOrientation();
    EXPECT_NEAR(pipe.PipeSineValue, 0.1, 1e-6);
    level = 10.0f;
    EXPECT_EQ(pipe.JctEndElevationFeet(tank, 2), 10.0f);
    pipe.SetPipeOrientation();
    EXPECT_EQ(pipe.PipeOrientation, 0);
  }
  JunctionTypes::Unregister(2);
}

// A pipe working out its inclination again after a change of its segment, of its ends or of the
// junctions' elevations finds to the bit what a pipe working it out for the first time finds.
TEST_F(PipeConnectionsTest, InclinationAfterAChangeIsTheOneWorkedOutAfresh) {
  struct Change {
    const char* name;
    float length;     // the segment's length after the change
    float raise;      // added to the upstream junction's elevation
    bool moveDown;    // the downstream end moved to a third junction
    bool overwrite;   // the values overwritten in between
  };
  const Change changes[] = {
      {"nothing", 100.0f, 0.0f, false, false},
      {"segment length", 150.0f, 0.0f, false, false},
      {"upstream junction raised", 100.0f, 4.0f, false, false},
      {"downstream end moved", 100.0f, 0.0f, true, false},
      {"rise as long as the segment", 10.0f, 0.0f, false, false},
      {"level within closeness", 100.0f, 10.0001f, false, false},
      {"segment without length", 0.0f, 0.0f, false, false},
      {"values overwritten", 100.0f, 0.0f, false, true},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    const auto first = static_cast<std::int16_t>(GLOBAL::NumJcts + 1);
    CJctCommon& up = AddJunction(first, 0.0f, 0.0f, 10.0f);
    AddJunction(static_cast<std::int16_t>(first + 1), 1000.0f, 0.0f, 20.0f);
    AddJunction(static_cast<std::int16_t>(first + 2), 2000.0f, 0.0f, 35.0f);
    const auto setEnds = [first](CPipe& pipe, float length, std::int16_t down) {
      pipe.SetLengthUnits("feet");
      pipe.ClearAllLengthSegments();
      pipe.AddLengthSegment(length, 0.0f);
      pipe.UpstreamJctLabel = pipe.UpstreamJctIndex = first;
      pipe.DownstreamJctLabel = pipe.DownstreamJctIndex = down;
      pipe.SetEndElevationsToJcts();
    };
    CPipe& kept = AddPipe(static_cast<std::int16_t>(GLOBAL::NumPipes + 1));
    setEnds(kept, 100.0f, static_cast<std::int16_t>(first + 1));
    kept.SetPipeOrientation();
    ASSERT_EQ(kept.PipeOrientation, 2);

    const auto down = static_cast<std::int16_t>(first + (c.moveDown ? 2 : 1));
    up.SetElevation(10.0f + c.raise);
    setEnds(kept, c.length, down);
    if (c.overwrite) {
      kept.PipeOrientation = 0;
      kept.PipeAngle = kept.PipeSineValue = 0.0f;
      kept.PipeCosineValue = 1.0f;
    }
    kept.SetPipeOrientation();
    CPipe& fresh = AddPipe(static_cast<std::int16_t>(GLOBAL::NumPipes + 1));
    setEnds(fresh, c.length, down);
    fresh.SetPipeOrientation();
    EXPECT_EQ(kept.PipeOrientation, fresh.PipeOrientation);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.PipeAngle), std::bit_cast<std::uint32_t>(fresh.PipeAngle));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.PipeSineValue), std::bit_cast<std::uint32_t>(fresh.PipeSineValue));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.PipeCosineValue), std::bit_cast<std::uint32_t>(fresh.PipeCosineValue));
  }
}

// The length factors held for the unit texts met last follow a change of unit: after each change
// of the junctions' and the pipe's units, the junction and pipe elevations a set-up reads are to
// the bit those of a reading on a new thread, which holds no factors yet.
TEST_F(PipeConnectionsTest, ElevationsAfterAChangeOfUnitsAreTheOnesReadAfresh) {
  struct Units {
    const char* junctions;
    const char* pipe;
  };
  const Units changes[] = {
      {"feet", "feet"},     {"meters", "meters"}, {"meters", "feet"}, {"inches", "None"},
      {"furlongs", "feet"}, {"feet", "furlongs"}, {"cm", "cm"},       {"feet", "feet"},
  };
  CJctCommon& j1 = AddJunction(1, 0.0f, 0.0f, 10.0f);
  CJctCommon& j2 = AddJunction(2, 1000.0f, 0.0f, 20.5f);
  CPipe& kept = AddPipeFromJunction1To2(100.0f);
  CPipe& fresh = AddPipe(2);
  fresh.SetLengthUnits("feet");
  fresh.AddLengthSegment(100.0f, 0.0f);
  fresh.UpstreamJctLabel = fresh.UpstreamJctIndex = 1;
  fresh.DownstreamJctLabel = fresh.DownstreamJctIndex = 2;
  struct Read {
    std::string units;
    std::uint32_t bits[6];
  };
  const auto read = [&](CPipe& pipe) {
    j1.SetupInitialSolverData(1, false);
    j2.SetupInitialSolverData(1, false);
    pipe.SetEndElevationsToJcts();
    return Read{pipe.ElevationUnits(),
                {std::bit_cast<std::uint32_t>(pipe.BeginElevation()),
                 std::bit_cast<std::uint32_t>(pipe.LengthSegmentEndElev(1)),
                 std::bit_cast<std::uint32_t>(pipe.LengthSegmentEndElevFeet(0)),
                 std::bit_cast<std::uint32_t>(pipe.LengthSegmentEndElevFeet(1)),
                 std::bit_cast<std::uint32_t>(pipe.JctEndElevationFeet(j1, 1)),
                 std::bit_cast<std::uint32_t>(pipe.JctEndElevationFeet(j2, 2))}};
  };
  for (const Units& c : changes) {
    SCOPED_TRACE(std::string(c.junctions) + " / " + c.pipe);
    for (CJctCommon* jct : {&j1, &j2}) jct->SetElevationUnits(c.junctions);
    kept.SetElevationUnits(c.pipe);
    const Read afterChange = read(kept);
    fresh.SetElevationUnits(c.pipe);
    Read afresh;
    std::thread([&] { afresh = read(fresh); }).join();
    EXPECT_EQ(afterChange.units, afresh.units);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(afterChange.bits[i], afresh.bits[i]) << "value " << i;
  }
}

// A pipe read in its junctions' unit between readings of a pipe whose junctions are in another
// unit takes the factors of its own unit again: a pipe in feet between junctions at 10 and 20 ft,
// read before and after one in feet between junctions in meters, at 3 and 6 m.
TEST_F(PipeConnectionsTest, APipeInItsJunctionsUnitAfterOneInAnotherUnitTakesItsOwnFactors) {
  AddJunction(1, 0.0f, 0.0f, 10.0f);
  AddJunction(2, 1000.0f, 0.0f, 20.0f);
  CJctCommon& j3 = AddJunction(3, 2000.0f, 0.0f, 0.0f);
  CJctCommon& j4 = AddJunction(4, 3000.0f, 0.0f, 0.0f);
  for (CJctCommon* jct : {&j3, &j4}) jct->SetElevationUnits("meters");
  j3.SetElevation(3.0f);
  j4.SetElevation(6.0f);
  CPipe& inFeet = AddPipeFromJunction1To2(100.0f);
  CPipe& other = AddPipe(2);
  other.SetLengthUnits("feet");
  other.AddLengthSegment(100.0f, 0.0f);
  other.SetElevationUnits("feet");
  other.UpstreamJctLabel = other.UpstreamJctIndex = 3;
  other.DownstreamJctLabel = other.DownstreamJctIndex = 4;
  for (int reading = 1; reading <= 3; ++reading) {
    SCOPED_TRACE(reading);
    inFeet.SetEndElevationsToJcts();
    EXPECT_EQ(inFeet.ElevationUnits(), "feet");
    EXPECT_FLOAT_EQ(inFeet.BeginElevation(), 10.0f);
    EXPECT_FLOAT_EQ(inFeet.LengthSegmentEndElev(1), 20.0f);
    EXPECT_FLOAT_EQ(inFeet.LengthSegmentEndElevFeet(1), 20.0f);
    other.SetEndElevationsToJcts();
    EXPECT_EQ(other.ElevationUnits(), "feet");
    EXPECT_NEAR(other.BeginElevation(), 3.0f / 0.3048f, 1e-3);
    EXPECT_NEAR(other.LengthSegmentEndElev(1), 6.0f / 0.3048f, 1e-3);
  }
}
