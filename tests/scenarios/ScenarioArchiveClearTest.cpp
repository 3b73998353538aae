// Clearing the current scenario's stored results, and its descendants' unless disconnected.
#include <gtest/gtest.h>

#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"

namespace {

class ScenarioArchiveClearTest : public ProjectFixture {};

TEST_F(ScenarioArchiveClearTest, DisconnectedDescendantsKeepTheirResults) {
  CScenarioManager manager;
  ASSERT_TRUE(manager.AddScenario("Summer", "Base Scenario", "", 0, 0));
  ASSERT_TRUE(manager.AddScenario("Winter", "Base Scenario", "", -1, 0));  // disconnected
  ASSERT_TRUE(manager.AddScenario("Storm", "Base Scenario/Winter", "", 0, 0));
  ASSERT_EQ(manager.NumScenarios(), 4);
  auto store = [&] {
    for (std::int16_t i = 1; i <= manager.NumScenarios(); ++i) {
      manager.Scenario(i)->NumArchiveSets = 1;
      manager.Scenario(i)->JctArchiveLines = {"1,2,3"};
    }
  };
  auto stored = [&](std::int16_t i) { return manager.Scenario(i)->IsThereOutputDataAvailable(); };
  ASSERT_EQ(manager.CurrentNumber(), 1);

  store();
  manager.ClearCurrentArchive(false);
  EXPECT_FALSE(stored(1));
  EXPECT_TRUE(stored(2) && stored(3) && stored(4));

  store();
  manager.ClearCurrentArchive(true);
  EXPECT_FALSE(stored(1));
  EXPECT_FALSE(stored(2));  // Summer
  EXPECT_TRUE(stored(3));   // Winter is disconnected
  EXPECT_FALSE(stored(4));  // Storm, under Winter, is not
  EXPECT_TRUE(manager.Scenario(2)->JctArchiveLines.empty());
}

}  // namespace
