// A valve's loss multiplier is read at the diameter of its base area referred to the inlet pipe by
// the owning junction's area ratio, for every kind of base area, and also when the valve is not
// the type its owner holds.
#include "tests/model/junctions/ValveTestSupport.h"

namespace {

using ValveMultiplierRatioTest = ValveFixture;

// The table below: the multiplier rises from 1 at 0.1 ft to 2 at 1 ft, linearly.
float TableMultiplier(float areaSqFt, float ratio) {
  const double d = std::sqrt(4.0 * areaSqFt / ratio / 3.14159265358979);
  return static_cast<float>(1.0 + (d - 0.1) / 0.9);
}

void AddTable(CJctValve& valve) {
  valve.AddLossMultiplier(0.1f, 1.0f, 1.0f);
  valve.AddLossMultiplier(1.0f, 2.0f, 2.0f);
  valve.SetLossMultDiamUnitFactor();
}

TEST_F(ValveMultiplierRatioTest, OwnersRatioRefersTheBaseAreaToTheInletPipe) {
  valveHost.Areas[3] = 0.2f;
  valveHost.Areas[4] = 0.8f;
  valveHost.Reduced[3] = 0.15f;
  valveHost.Reduced[4] = 0.6f;
  const struct {
    std::int32_t kind;
    bool unitRatio;  // the ratio is 1: the base area is the inlet pipe's
  } cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, true}, {5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    CJctCommon& jct = AddTyped(8, static_cast<std::int16_t>(GLOBAL::NumJcts + 1), {3, -4});
    CJctValve& valve = Type<CJctValve>(jct);
    AddTable(valve);
    valve.SetBaseAreaType(c.kind);
    valve.SetBaseAreaUnits(c.kind == 2 ? "feet2" : "feet");
    valve.SetBaseAreaValue(c.kind == 3 ? 0.3f : 0.05f);
    valve.UpdateBaseArea();
    valve.UpdateLossFactor(0);
    const float ratio = jct.BaseAreaRatio();
    EXPECT_EQ(ratio == 1.0f, c.unitRatio) << ratio;
    EXPECT_NEAR(valve.LossMultiplierValue(), TableMultiplier(valve.BaseAreaSqFt(), ratio), 1e-5);
  }
}

// A valve of an inlet-pipe kind whose owner holds another type takes the owner's ratio, that of
// the other type's kind.
TEST_F(ValveMultiplierRatioTest, ValveNotHeldByItsOwnerTakesTheOwnersRatio) {
  valveHost.Areas[3] = 0.2f;
  valveHost.Areas[4] = 0.8f;
  CJctCommon& jct = AddTyped(8, 1, {3, -4});
  Type<CJctValve>(jct).SetBaseAreaType(1);
  const float ratio = jct.BaseAreaRatio();
  ASSERT_NE(ratio, 1.0f);
  for (const std::int32_t kind : {0, 4}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    CJctValve loose;
    Fresh(loose);
    loose.ParentJctIndex = jct.JctIndex();
    AddTable(loose);
    loose.SetBaseAreaType(kind);
    loose.UpdateBaseArea();
    ASSERT_GT(loose.BaseAreaSqFt(), 0.0f);
    loose.UpdateLossFactor(0);
    EXPECT_NEAR(loose.LossMultiplierValue(), TableMultiplier(loose.BaseAreaSqFt(), ratio), 1e-5);
  }
}

}  // namespace
