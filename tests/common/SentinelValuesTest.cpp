#include "common/COMMON.h"

#include <gtest/gtest.h>

TEST(SpecialValues, SentinelsAndThresholdsByKind) {
  struct Case { int kind; double sentinel; double threshold; };
  const Case cases[] = {{0, -0.1e30, -0.15e30}, {1, -1.0e30, -1.05e30}, {2, -0.7e30, -0.75e30},
                        {3, -0.9e30, -0.95e30}, {4, -0.8e30, -0.85e30}, {5, -0.6e30, -0.65e30},
                        {6, -0.5e30, -0.55e30}, {7, 0.0, 0.0}, {-1, 0.0, 0.0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(COMMON::GetSpecialValue(c.kind), c.sentinel) << c.kind;
    EXPECT_DOUBLE_EQ(COMMON::GetSpecialValue(c.kind, true), c.threshold) << c.kind;
  }
}

TEST(SpecialValues, SentinelsSurviveStorageAsFloat) {
  for (int kind = 1; kind <= 6; ++kind) {
    float stored = static_cast<float>(COMMON::GetSpecialValue(kind));
    EXPECT_TRUE(COMMON::IsSpecialValue(stored)) << kind;
    EXPECT_TRUE(COMMON::IsSpecialValue(static_cast<double>(stored))) << kind;
    // Still above its own threshold, so it is told from its lower neighbour.
    EXPECT_GT(stored, static_cast<float>(COMMON::GetSpecialValue(kind, true))) << kind;
  }
  // The missing-value sentinel is not a special result but is not present either.
  double missing = COMMON::GetSpecialValue(COMMON::kSpecialMissing);
  EXPECT_FALSE(COMMON::IsSpecialValue(missing));
  EXPECT_FALSE(COMMON::IsValuePresent(missing));
  EXPECT_TRUE(COMMON::IsValuePresent(-1.0e28));
  EXPECT_FALSE(COMMON::IsSpecialValue(-1.0e28));
}
