// Same As Parent in the optimization control, cost settings and goal seek windows, used in a
// child scenario: the window shows the parent's values, OK keeps them, and from then on the child
// follows what the parent changes later (while a child with a value of its own keeps it).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/CommonMessages.h"
#include "model/COMPDATA.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "tests/windows/optimization/GoalSeekFixture.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/optimization/VRKForm.h"

namespace {

using ui::test::User;

// A scenario's path is its parent's path, a slash and its own name; AddScenario gets the parent's
// path and Switch gets the full one.
constexpr const char* kBase = "Base Scenario";
constexpr const char* kChild = "Base Scenario/Winter";

// The tests edit the working records directly and let Switch store them under the current scenario
// and load the other. What the child follows is therefore read only after a change in the base and
// a switch back to the child.
class SameAsParentWindowsTest : public GoalSeekFixture {
 protected:
  void SetUp() override {
    GoalSeekFixture::SetUp();
    // Switching scenarios loads their records into the working ones: keep those to give back.
    saved_ = {COMPDATA::SolutionControl, COMPDATA::TransientControl, Optimization::OptControl,
              Optimization::Objective, Optimization::VrkSearchControl};
    COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    CScenarioManager& m = *COMPDATA::ScenarioManager;
    m.ClearAllScenarios();
    m.AddScenario("Base Scenario", "", "", 0, 0);
    m.AddScenario("Winter", kBase, "", 0, 0);
    // Each test starts in the base scenario, so its first edits are stored there by the next
    // Switch.
    Switch(kBase);
  }
  void TearDown() override {
    COMPDATA::ScenarioManager.reset();
    // The working records are globals that outlive the fixture, so tests run later in the same
    // process would otherwise see this test's values.
    COMPDATA::SolutionControl = saved_.solution;
    COMPDATA::TransientControl = saved_.transient;
    Optimization::OptControl = saved_.optControl;
    Optimization::Objective = saved_.objective;
    Optimization::VrkSearchControl = saved_.vrkSearch;
    GoalSeekFixture::TearDown();
  }
  // SetUp fills this by position, so the field order must match its brace list. optControl and
  // vrkSearch have the same type: swapping them would still compile but give each record the
  // other's values back.
  struct Records {
    SolutionControlData solution;
    TransientControlData transient;
    Optimization::OptControlData optControl;
    Optimization::ObjectiveData objective;
    Optimization::OptControlData vrkSearch;
  } saved_;
  // The current scenario keeps what the working records hold, then the other one is loaded.
  static void Switch(const std::string& path) {
    CScenarioManager& m = *COMPDATA::ScenarioManager;
    // Storing comes before loading; the other way round, the load would overwrite the edits just
    // made in the working records. A failed assertion here returns from Switch alone, and the
    // calling test runs on.
    m.UpdateCurrentScenario();
    ASSERT_EQ(m.SetScenario(path), "");
  }
};

// The methods run base 1, child 3, base 2: the child still has 3. Same As Parent brings 2, and a
// later 4 in the base reaches the child too.
TEST_F(SameAsParentWindowsTest, OptimizationControlMethodFollowsTheParentAfterwards) {
  Optimization::OptControl.OptimizationLevel = 5;
  Optimization::OptControl.Method = 1;
  Switch(kChild);
  Optimization::OptControl.Method = 3;
  Switch(kBase);
  Optimization::OptControl.Method = 2;
  Switch(kChild);
  EXPECT_EQ(Optimization::OptControl.Method, 3);  // the child's own method stays

  h.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, User& u) {
    ASSERT_TRUE(f.BTN_SameAsParent.enabled());
    // The menu opens inside the click, so its answer has to be queued before it.
    h.onPopup("Same As Parent").choose(2);  // Methods and Limits
    u.click(f.BTN_SameAsParent);
    // Without a chosen line the index is -1, which itemData could not be asked for.
    ASSERT_GE(f.CMB_OptimizationMethod.listIndex(), 0);
    EXPECT_EQ(f.CMB_OptimizationMethod.itemData(f.CMB_OptimizationMethod.listIndex()), 2);
    u.click(f.BTN_OK);
  });
  OptimizationControlForm::ShowOptimization(h, nullptr);
  h.verifyAllConsumed();
  EXPECT_EQ(Optimization::OptControl.Method, 2);
  Switch(kBase);
  // The child has never held 4, so finding it there shows a lasting link and not a single copy of
  // the parent's 2.
  Optimization::OptControl.Method = 4;
  Switch(kChild);
  EXPECT_EQ(Optimization::OptControl.Method, 4);
}

TEST_F(SameAsParentWindowsTest, CostSettingsRatesFollowTheParentAndCancelKeepsTheChilds) {
  Optimization::Objective.CostLevel = 2;
  Optimization::Objective.InterestRate = 4.0f;
  Switch(kChild);
  Optimization::Objective.InterestRate = 9.0f;
  // Cancel after Same As Parent: the child keeps its rate.
  h.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Cost Settings");
    h.onPopup("Same As Parent").choose(5);  // Interest/Inflation Rate
    u.click(f.BTN_SameAsParent);
    // The window shows the parent's 4 at once, while the record changes only with OK: after Cancel
    // it still holds 9.
    EXPECT_EQ(f.TXT_InterestRate.text(), "4");
    u.click(f.BTN_Cancel);
  });
  OptimizationControlForm::ShowWBH(h, nullptr, false);
  EXPECT_EQ(Optimization::Objective.InterestRate, 9.0f);
  h.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, User& u) {
    h.onPopup("Same As Parent").choose(5);
    u.click(f.BTN_SameAsParent);
    u.click(f.BTN_OK);
  });
  OptimizationControlForm::ShowWBH(h, nullptr, false);
  h.verifyAllConsumed();
  EXPECT_EQ(Optimization::Objective.InterestRate, 4.0f);
  Switch(kBase);
  Optimization::Objective.InterestRate = 6.5f;
  Switch(kChild);
  // Exact comparison works here because 4, 6.5 and 9 are all represented exactly in a float.
  EXPECT_EQ(Optimization::Objective.InterestRate, 6.5f);
}

TEST_F(SameAsParentWindowsTest, GoalSeekNumericalControlFollowsTheParent) {
  // g refers to the container and not to one element, so each g[1] reads what the last Switch
  // loaded.
  auto& g = Optimization::VrkSearchControl.GradientInfo;
  ASSERT_GT(g.size(), 20u);
  g[1].Value = 100;
  Switch(kChild);
  g[1].Value = 40;
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    ASSERT_TRUE(f.BTN_SameAsParent.enabled());
    u.selectTab(f.TAB_Specs, 3);
    // Seeing the child's own 40 first shows that the 100 below comes from the menu choice.
    EXPECT_EQ(f.Search.TXT_MaxIterations.text(), "40");
    h.onPopup("Same As Parent").choose(3);  // Numerical Control
    u.click(f.BTN_SameAsParent);
    EXPECT_EQ(f.Search.TXT_MaxIterations.text(), "100");
    u.click(f.BTN_OK);
  });
  VRKForm::ShowManager(h, nullptr);
  h.verifyAllConsumed();
  Switch(kBase);
  g[1].Value = 150;
  Switch(kChild);
  EXPECT_EQ(g[1].Value, 150.0);
}

// SetUp leaves the base current, and it was added without a parent, so neither window has values
// to offer.
TEST_F(SameAsParentWindowsTest, BaseScenarioOffersNoSameAsParent) {
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    EXPECT_FALSE(f.BTN_SameAsParent.enabled());
    u.click(f.BTN_Cancel);
  });
  VRKForm::ShowManager(h, nullptr);
  h.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, User& u) {
    EXPECT_FALSE(f.BTN_SameAsParent.enabled());
    u.click(f.BTN_Cancel);
  });
  OptimizationControlForm::ShowOptimization(h, nullptr);
  h.verifyAllConsumed();
}

}  // namespace
