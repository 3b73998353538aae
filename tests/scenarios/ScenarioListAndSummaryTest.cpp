// A model's scenarios listed depth first for a list box, and the summary texts of a scenario's
// optimization and cost settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/windows/InfoForm.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"

namespace {

// Gives each test a new scenario manager in the shared COMPDATA::ScenarioManager, then checks what
// that manager puts into a list box and what summary texts its scenarios return. Scenarios are
// numbered from 1 in the order they are added, with the base scenario already there as number 1.
// The tests rely on those numbers, both to fetch scenarios and to check the data behind each list
// item.
class ScenarioListAndSummaryTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  }
  void TearDown() override {
    // Released before the base fixture tears down, the reverse of the order in SetUp.
    COMPDATA::ScenarioManager.reset();
    ProjectFixture::TearDown();
  }
  ui::test::Harness h;
};

TEST_F(ScenarioListAndSummaryTest, ScenariosAreListedEachAfterItsParentDepthFirst) {
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  // The adding order gives Summer 2, Winter 3, Storm 4 and Dry 5, which differs from the
  // depth-first order on purpose of the check below.
  ASSERT_TRUE(manager.AddScenario("Summer", "Base Scenario", "", 0, 0));
  ASSERT_TRUE(manager.AddScenario("Winter", "Base Scenario", "", 0, 0));
  ASSERT_TRUE(manager.AddScenario("Storm", "Base Scenario/Winter", "", 0, 0));
  ASSERT_TRUE(manager.AddScenario("Dry", "Base Scenario/Summer", "", 0, 0));
  InfoForm form(h);
  // This item must be gone after loading; the second pass likewise starts with the first pass's
  // five items still in the list.
  form.LST_Info.addItem("left from before");
  for (const bool byName : {true, false}) {
    SCOPED_TRACE(byName);
    // True lists bare names, false full paths; the order is the same.
    manager.LoadScenariosIntoList(form.LST_Info, byName);
    std::vector<std::string> items;
    std::vector<std::int32_t> data;
    for (int i = 0; i < form.LST_Info.listCount(); ++i) {
      items.push_back(form.LST_Info.list(i));
      data.push_back(form.LST_Info.itemData(i));
    }
    const std::vector<std::string> expected =
        byName ? std::vector<std::string>{"Base Scenario", "Summer", "Dry", "Winter", "Storm"}
               : std::vector<std::string>{"Base Scenario", "Base Scenario/Summer", "Base Scenario/Summer/Dry",
                                          "Base Scenario/Winter", "Base Scenario/Winter/Storm"};
    EXPECT_EQ(items, expected);
    // Item data holds the scenario number, not the row: Dry was added last, so it carries 5
    // although it stands third.
    EXPECT_EQ(data, (std::vector<std::int32_t>{1, 2, 5, 3, 4}));
  }
}

TEST_F(ScenarioListAndSummaryTest, OptimizationSummaryTextsFollowTheScenariosSettings) {
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  ASSERT_TRUE(manager.AddScenario("Sized", "Base Scenario", "", 0, 0));
  const CScenario& base = *manager.Scenario(1);
  CScenario& sized = *manager.Scenario(2);
  sized.ScenarioOptControl.OptimizationLevel = 5;
  sized.ScenarioCostSettings.CostDataType = 10;
  sized.ScenarioCostSettings.NumberOfCostTypes = 2;
  // Cost types are stored from index 1, with NumberOfCostTypes giving the last one used.
  sized.ScenarioCostSettings.CostTypes[1] = 1;
  sized.ScenarioCostSettings.CostTypes[2] = 2;
  sized.ScenarioCostSettings.SystemLife = 20.0f;
  sized.ScenarioCostSettings.SystemLifeUnits = "years";
  struct Case {
    std::int16_t type;
    const char* sized;
    const char* base;
  };
  // Type 5 joins the texts of types 3 and 4 with " -- ", and type 6 writes 20.0 without decimals.
  // Type 2 is empty for the sized scenario, yet "N/A" for the base, whose settings were left as
  // created.
  const Case cases[] = {
      {1, "Discrete Optimization", "None"},
      {3, "Monetary Cost", "N/A"},
      {4, "Material, Installation", "N/A"},
      {5, "Monetary Cost -- Material, Installation", "N/A"},
      {6, "20 years", "N/A"},
      {2, "", "N/A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(sized.GetScenarioOptDataText(c.type), c.sized);
    EXPECT_EQ(base.GetScenarioOptDataText(c.type), c.base);
  }
}

}  // namespace
