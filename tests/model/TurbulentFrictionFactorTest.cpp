// The friction factor fT that multiplies the handbook fitting coefficients: the table by nominal
// size of the editions of Technical Paper No. 410 before 2009, which stored models were computed
// with (the 2009 edition is 0.001 lower at ten of these sizes).
#include <gtest/gtest.h>

#include "model/junctions/JunctionLosses.h"

TEST(TurbulentFrictionFactor, FollowsTheOlderEditionTableBySize) {
  const struct { double inches; float fT; } table[] = {
      {0.5, 0.027f}, {0.75, 0.025f}, {1, 0.023f},  {1.25, 0.022f}, {1.5, 0.021f}, {2, 0.019f},
      {2.5, 0.018f}, {3, 0.018f},    {4, 0.017f},  {5, 0.016f},    {6, 0.015f},   {8, 0.014f},
      {10, 0.014f},  {12, 0.013f},   {16, 0.013f}, {18, 0.012f},   {24, 0.012f},  {0.25, 0.027f},
  };
  for (const auto& row : table) {
    EXPECT_NEAR(Junction::GetTurbulentFrictionFactor(row.inches), row.fT, 1e-7) << row.inches << " inch";
  }
  // Between listed sizes the factor is interpolated: halfway from 4 to 5 inches.
  EXPECT_NEAR(Junction::GetTurbulentFrictionFactor(4.5), 0.0165f, 1e-7);
}
