// A scenario made in the Scenario Manager shows what its parent shows: an annotation listed for
// the parent is listed for the child too, while one shown in all scenarios keeps its list as it was.
#include <gtest/gtest.h>

#include <string>

#include "model/CAnnotateMgr.h"
#include "model/COMPDATA.h"
#include "tests/support/ScenarioSteps.h"
#include "tests/support/WorkspaceFixture.h"

namespace {

class AnnotationsOfNewScenario : public WorkspaceFixture {};

TEST_F(AnnotationsOfNewScenario, ChildJoinsTheListsOfAnnotationsShownOnlyInListedScenarios) {
  const std::string base = COMPDATA::ScenarioManager->CurrentPathName();
  CAnnotation& listed = COMPDATA::AnnotateMgr.CreateNew();
  listed.ShowInAllScenarios = false;
  listed.AddScenario(base);
  CAnnotation& everywhere = COMPDATA::AnnotateMgr.CreateNew();
  everywhere.ShowInAllScenarios = true;
  everywhere.AddScenario(base);  // a list kept from before the user chose "all scenarios"

  test_support::CreateAndLoadChildScenario(h, *main, "Child");
  const std::string child = base + "/Child";

  ASSERT_EQ(listed.NumScenariosShown(), 2);
  EXPECT_EQ(listed.ScenarioPathName(2), child);
  EXPECT_EQ(everywhere.NumScenariosShown(), 1) << "an annotation shown in all scenarios gained " << everywhere.ScenarioPathName(2);
  EXPECT_EQ(everywhere.BuildData().find("Child"), std::string::npos) << everywhere.BuildData();
}

}  // namespace
