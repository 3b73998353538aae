// A pipe's end elevations read at branches: a branch that gives the pipe a rise of its own entry
// sets the pipe's end there, one without gives its own elevation, whichever end it is at and on
// every reading after the first (which takes the branch's unit as the pipe's).
#include "tests/model/junctions/BoundaryTestSupport.h"

#include "model/pipes/CPipe.h"

namespace {

class BranchPipeEndsTest : public BoundaryFixture {
 protected:
  // Branch 10 at 7 ft upstream of branch 11 at 20 ft, joined by pipe 1 (one 100 ft length).
  CPipe& PipeBetweenTwoBranches() {
    CJctCommon& up = AddTyped(1, 10, {-1});
    CJctCommon& down = AddTyped(1, 11, {1});
    for (CJctCommon* jct : {&up, &down}) jct->SetElevationUnits("feet");
    up.SetElevation(7.0f);
    down.SetElevation(20.0f);
    CPipe& pipe = DrawPipe(1, -5000.0f, -5000.0f, -4000.0f, -5000.0f);
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(100.0f, 0.0f);
    pipe.UpstreamJctLabel = 10;
    pipe.UpstreamJctIndex = 1;
    pipe.DownstreamJctLabel = 11;
    pipe.DownstreamJctIndex = 2;
    return pipe;
  }
  static CJctBranch& BranchAt(std::size_t index) { return Type<CJctBranch>(*GLOBAL::JctList[index]); }
};

TEST_F(BranchPipeEndsTest, AnEndAtABranchTakesTheRiseOfItsEntry) {
  struct Case {
    float upRise, downRise;
  };
  for (const Case c : {Case{0.0f, 0.0f}, Case{3.0f, 0.0f}, Case{0.0f, -4.0f}, Case{2.0f, 5.0f}}) {
    SCOPED_TRACE(testing::Message() << c.upRise << " " << c.downRise);
    GLOBAL::JctList.resize(1);
    CPipe& pipe = PipeBetweenTwoBranches();
    for (std::size_t index : {1u, 2u}) BranchAt(index).SetElevationDeltaUnits("feet");
    BranchAt(1).SetElevationDelta(1, c.upRise);
    BranchAt(2).SetElevationDelta(1, c.downRise);
    for (int reading = 1; reading <= 2; ++reading) {
      pipe.SetEndElevationsToJcts();
      EXPECT_EQ(pipe.ElevationUnits(), "feet");
      EXPECT_EQ(pipe.BeginElevation(), 7.0f + c.upRise);
      EXPECT_EQ(pipe.LengthSegmentEndElev(1), 20.0f + c.downRise);
      EXPECT_EQ(pipe.JctEndElevationFeet(*GLOBAL::JctList[1], 1), 7.0f + c.upRise);
      EXPECT_EQ(pipe.JctEndElevationFeet(*GLOBAL::JctList[2], 2), 20.0f + c.downRise);
    }
    // A rise taken off again is read as none.
    BranchAt(1).SetElevationDelta(1, 0.0f);
    BranchAt(2).SetElevationDelta(1, 0.0f);
    pipe.SetEndElevationsToJcts();
    EXPECT_EQ(pipe.BeginElevation(), 7.0f);
    EXPECT_EQ(pipe.LengthSegmentEndElev(1), 20.0f);
  }
}

}  // namespace
