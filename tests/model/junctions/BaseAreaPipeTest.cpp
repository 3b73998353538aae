// A junction's loss base area and area ratio come from the pipes of its entries' numbers, whatever
// pipe index the entries hold: a held index is taken only while the pipe there has the entry's
// number.
#include "tests/model/junctions/ValveTestSupport.h"

namespace {

using BaseAreaPipeTest = ValveFixture;

TEST_F(BaseAreaPipeTest, BaseAreaIsThePipeOfTheEntrysNumberWhateverIndexIsHeld) {
  DrawPipe(3, 0.0f, 0.0f, 100.0f, 0.0f);
  DrawPipe(4, 100.0f, 0.0f, 200.0f, 0.0f);
  valveHost.Areas[3] = 0.2f;
  valveHost.Areas[4] = 0.8f;
  const struct {
    std::int32_t kind;  // base area type: 0 the inlet pipe (entry 1), 1 the outlet pipe (entry 2)
    std::int16_t held;  // held by both entries: none, a pipe of the junction, one past the list
    std::int16_t pipe;  // the pipe the area is read from
  } cases[] = {{0, 0, 3}, {0, 3, 3}, {0, 4, 3}, {0, 9, 3}, {1, 0, 4}, {1, 4, 4}, {1, 3, 4}, {1, 9, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " held " << c.held);
    CJctCommon& jct = AddTyped(8, static_cast<std::int16_t>(GLOBAL::NumJcts + 1), {3, -4});
    Type<CJctValve>(jct).SetBaseAreaType(c.kind);
    // One of the two entries holds a pipe of another number, or both hold none or one past the
    // list; the ratio of the outlet kind reads both entries' pipes.
    jct.SetPipeIndex(1, c.held);
    jct.SetPipeIndex(2, c.held);
    jct.UpdatePipeAreaForLoss(3);
    EXPECT_EQ(jct.PipeAreaForLossSqFt, valveHost.Areas[c.pipe]);
    EXPECT_EQ(Type<CJctValve>(jct).BaseAreaSqFt(), valveHost.Areas[c.pipe]);
    EXPECT_EQ(jct.BaseAreaRatio(), c.kind == 1 ? 4.0f : 1.0f);
  }
}

}  // namespace
