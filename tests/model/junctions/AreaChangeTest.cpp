// Area change: expansion or contraction decided by the pipe areas, its computed loss, checks,
// changes and the type part of the record.
#include <cmath>

#include "common/GLOBAL.h"
#include "model/junctions/CJctAreaChange.h"
#include "tests/model/junctions/LossCompTestSupport.h"

namespace {

// Checks how an area change gets its transition and loss from the two pipe areas, and when it
// leaves an entered loss alone. Between adds a junction with one arriving and one leaving pipe,
// and keeps it in jct_ so that a test can later drive the junction and its type part together.
// SetBaseAreaType works out the user loss at once, while the solver value LossValue(1) follows
// only when the junction runs UpdatePipeAreaForLoss. Settings the loss depends on, such as ACType,
// therefore have to be in place before either call.
class AreaChangeTest : public LossCompFixture {
 protected:
  CJctAreaChange& Between(float up, float down) {
    jct_ = &AddLossJct(5, 10, {{1, up}, {-2, down}});
    return Type<CJctAreaChange>(*jct_);
  }
  CJctCommon* jct_ = nullptr;
};

TEST_F(AreaChangeTest, AbruptChangeFollowsThePipeAreas) {
  // With the area ratio 0.25 / 1 the contraction is 0.5 * (1 - 0.25)^0.75 / 0.25^2, about 6.45 on
  // the upstream area. The expansion case is (1 - 0.25)^2 = 0.5625.
  const double contraction = 0.5 * std::pow(0.75, 0.75) / 0.0625;
  struct Case { float up, down; std::int32_t baseKind; std::int16_t transition; double k; } const cases[] = {
      {1.0f, 0.25f, 0, 2, contraction},
      {0.25f, 1.0f, 0, 1, 0.5625},
      {1.0f, 1.0f, 0, 1, 0.0},
      // Downstream base area: s = 0.25 ft2 over the upstream pipe's reduced 0.5 ft2.
      {1.0f, 0.25f, 1, 2, contraction * 0.25},
  };
  for (const Case& c : cases) {
    CJctAreaChange& ac = Between(c.up, c.down);
    ac.ACType = 1;
    // Cleared on each turn so that the flag shows only what SetBaseAreaType does: it is raised
    // where the transition becomes 2, and stays down where it ends at 1.
    GLOBAL::InputChanged = false;
    ac.SetBaseAreaType(c.baseKind);
    EXPECT_EQ(c.transition, ac.Transition) << c.up << " " << c.down;
    EXPECT_EQ(c.transition == 2, GLOBAL::InputChanged);
    EXPECT_NEAR(c.k, ac.LossValueUser(), 1e-5 * (1 + c.k)) << c.up << " " << c.down;
    EXPECT_EQ(0.0f, ac.LossValue(1));
    jct_->UpdatePipeAreaForLoss(1);
    if (c.baseKind == 0) {
      EXPECT_NEAR(c.k, ac.LossValue(1), 1e-5 * (1 + c.k));
    }
  }
}

TEST_F(AreaChangeTest, ConicalWithoutAngleAndSinglePipe) {
  CJctAreaChange& ac = Between(0.25f, 1.0f);
  ac.SetBaseAreaType(0);
  EXPECT_EQ(0.0f, ac.LossValueUser());  // angle -1 counts as 0
  std::int16_t line = -2;
  std::string text;
  ac.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_TRUE(ac.JctConnectionsOK(*jct_));
  EXPECT_FALSE(ac.JctPropertiesOK(*jct_, false));
  line = 0;
  ac.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ("Angle", text);

  ac.Angle = 30.0f;
  jct_->UpdatePipeAreaForLoss(0);
  // The sine takes half the 30 degree angle, which is pi / 12, and 0.5625 is (1 - 0.25)^2, so k is
  // about 0.379.
  const double k = 2.6 * std::sin(3.1415927 / 12) * 0.5625;
  EXPECT_NEAR(k, ac.LossValueUser(), 1e-6);

  // With one pipe left the change keeps its last loss and transition.
  jct_->RemovePipe(-2);
  ac.Angle = 60.0f;
  jct_->UpdatePipeAreaForLoss(0);
  EXPECT_NEAR(k, ac.LossValueUser(), 1e-6);
  EXPECT_EQ(1, ac.Transition);
}

TEST_F(AreaChangeTest, UserSpecifiedLossStandsAndIsTheOnlyOneChanged) {
  CJctAreaChange& ac = Between(1.0f, 0.25f);
  ac.ACType = 2;
  ac.SetLossValueUser(0.8f);
  ac.SetBaseAreaType(1);
  jct_->UpdatePipeAreaForLoss(1);
  EXPECT_EQ(0.8f, ac.LossValueUser());
  EXPECT_EQ(0.8f, ac.LossValue(1));
  // Kind 2 with -1 would take the loss below zero and is refused. Kind 3 then raises the untouched
  // 0.8 by 50 percent to 1.2. Once ACType is 1 the loss is computed, and the same edit returns 3.
  EXPECT_EQ(4, ac.ChangeJctSpecificParams(500, 2, -1.0f, 0, ""));
  EXPECT_EQ(0, ac.ChangeJctSpecificParams(500, 3, 50.0f, 0, ""));
  EXPECT_FLOAT_EQ(1.2f, ac.LossValueUser());
  EXPECT_EQ(5, ac.ChangeJctSpecificParams(500, 7, 1.0f, 0, ""));
  EXPECT_EQ(2, ac.ChangeJctSpecificParams(501, 1, 1.0f, 0, ""));
  ac.ACType = 1;
  EXPECT_EQ(3, ac.ChangeJctSpecificParams(500, 1, 1.0f, 0, ""));
}

TEST_F(AreaChangeTest, RecordPartCopyAndCustomComparison) {
  jct_ = &AddLossJct(5, 10, {});
  auto& ac = Type<CJctAreaChange>(*jct_);
  EXPECT_EQ(",0,1,-1,0,0,None,0,0,None,0,NA", ac.BuildJctTypeData(false));
  EXPECT_EQ(",0,1,-1,0,0,None,0,0,None", ac.BuildJctTypeData(true));

  ac.ACType = 2;
  ac.SetLossValueUser(0.1f);
  ac.SetBaseAreaType(3);
  ac.SetBaseAreaUnits("inches");
  ac.SetBaseAreaValue(6.0f);
  ac.SetOptimizeFlag(3);
  ac.JctCostDBDesc = "A, B";
  // The custom form ends before the optimize flag and the cost text, so those keep their defaults
  // of 0 and NA. The 6 inch base diameter reads back as pi * 0.5^2 / 4, about 0.196 ft2.
  for (bool custom : {false, true}) {
    CJctCommon& other = AddLossJct(5, 11, {});
    auto& r = Type<CJctAreaChange>(other);
    const std::string line = ac.BuildJctTypeData(custom);
    std::int32_t position = 2;
    int err = 0;
    r.ParseJctTypeData(line, position, 0, custom, 2, err, 0);
    EXPECT_EQ(0, err);
    EXPECT_EQ(0.1f, r.LossValueUser());
    EXPECT_EQ(0.1f, r.LossValue(1));
    EXPECT_NEAR(0.25 * 3.1415927 / 4, r.BaseAreaSqFt(), 1e-7);
    EXPECT_EQ(custom ? 0 : 3, r.OptimizeFlag());
    EXPECT_EQ(custom ? "NA" : "A, B", r.JctCostDBDesc);
  }
  CJctCommon& copy = AddLossJct(5, 12, {});
  auto& c = Type<CJctAreaChange>(copy);
  c.CopyJctTypeFrom(*jct_, 6);  // no copy level: everything but the cost database
  EXPECT_EQ(2, c.ACType);
  EXPECT_EQ(3, c.OptimizeFlag());
  EXPECT_EQ("NA", c.JctCostDBDesc);
  EXPECT_EQ(ac.BuildJctTypeData(true), c.BuildJctTypeData(true));

  // The transition is blanked for both types as a derived value. The loss goes too when ACType is
  // 1, because it is then computed and not entered.
  EXPECT_EQ(",2,,-1,,0", c.RemoveNonCustomData(",2,1,-1,,0"));
  c.ACType = 1;
  EXPECT_EQ(",1,,-1,,0", c.RemoveNonCustomData(",1,1,-1,0.5,0"));
}

}  // namespace
