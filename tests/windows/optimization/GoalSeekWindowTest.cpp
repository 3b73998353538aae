// The Goal Seek and Control Manager as the user drives it: new variables and goals with their
// defaults and lists, the checks of OK in their order, the manager and search record written on
// OK, and Cancel keeping both as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CTagRegister.h"
#include "common/CommonMessages.h"
#include "model/CGroup.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "platform/ui/Harness.h"
#include "tests/windows/optimization/GoalSeekFixture.h"
#include "windows/optimization/VRKForm.h"
#include "workspace/PopupDisplayForm.h"

namespace {

using ui::test::StartsWith;
using ui::test::User;

class GoalSeekWindowTest : public GoalSeekFixture {
 protected:
  void SetUp() override {
    GoalSeekFixture::SetUp();
    Jct(kAssignedPressure, 1);
    Jct(kBranch, 2);
    Jct(kBranch, 3);
    Pipe(1, 1, 2);
    Pipe(2, 2, 3);
  }
};

TEST_F(GoalSeekWindowTest, OkChecksTheRowsInOrderAndWritesTheManager) {
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    EXPECT_FALSE(f.TAB_Specs.tabVisible(2));
    u.click(f.BTN_NewVariable);
    ui::FlexGrid& v = f.GRD_Variables;
    ASSERT_EQ(v.rows(), 2);
    EXPECT_EQ(v.textMatrix(1, VRKForm::kVJctType), "Assigned Pressure");
    EXPECT_EQ(v.textMatrix(1, VRKForm::kVJct).substr(0, 2), "J1");
    EXPECT_EQ(v.textMatrix(1, VRKForm::kVParameter), "Pressure");
    EXPECT_EQ(v.textMatrix(1, VRKForm::kVLink), "(None)");
    // The junction type list offers the types of the model that can vary; choosing one takes its
    // first junction and first parameter.
    EXPECT_TRUE(u.pickCell(v, 1, VRKForm::kVJctType, "Branch"));
    EXPECT_EQ(v.textMatrix(1, VRKForm::kVJct).substr(0, 2), "J2");
    EXPECT_EQ(v.textMatrix(1, VRKForm::kVParameter), "Imposed Flow");
    EXPECT_TRUE(u.editCell(v, 1, VRKForm::kVLower, "5"));
    EXPECT_TRUE(u.editCell(v, 1, VRKForm::kVUpper, "5"));
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.BTN_NewGoal);
    ui::FlexGrid& g = f.GRD_Goals;
    EXPECT_EQ(g.textMatrix(1, VRKForm::kGObjectType), "Pipe");
    EXPECT_EQ(g.textMatrix(1, VRKForm::kGParameter), "Volumetric Flow Rate");
    EXPECT_EQ(g.textMatrix(1, VRKForm::kGLocation1), "NA");
    EXPECT_FALSE(g.textMatrix(1, VRKForm::kGUnits).empty());
    // A pressure goal asks where on the pipe.
    EXPECT_TRUE(u.pickCell(g, 1, VRKForm::kGParameter, "Pressure Static"));
    EXPECT_EQ(g.textMatrix(1, VRKForm::kGLocation1), "Inlet");
    // A goal without a value, then bounds that leave no room.
    h.expectMessage("Goal #1 does not have a value.", ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(u.editCell(g, 1, VRKForm::kGValue, "40"));
    h.expectMessage(StartsWith("Variable #1 (Junction J2"), ui::MsgOK);
    u.click(f.BTN_OK);
    u.selectTab(f.TAB_Specs, 0);
    EXPECT_TRUE(u.editCell(v, 1, VRKForm::kVUpper, "500"));
    u.click(f.BTN_OK);
  });
  VRKForm::ShowManager(h, nullptr);
  h.verifyAllConsumed();
  CvrkManager& m = GLOBAL::VrkManager;
  ASSERT_EQ(m.NumVariables(), 1);
  ASSERT_EQ(m.NumGoals(), 1);
  const CvrkVariable& var = *m.VariableObj(1);
  EXPECT_TRUE(var.Apply);
  EXPECT_EQ(var.ObjectType, 1);
  EXPECT_EQ(var.ObjectTag, 2);
  EXPECT_EQ(var.BoundLower, 5.0f);
  EXPECT_EQ(var.BoundUpper, 500.0f);
  EXPECT_GT(var.VariableID, 0);
  const CvrkGoal& goal = *m.GoalObj(1);
  EXPECT_EQ(goal.ObjectType, 0);
  EXPECT_EQ(goal.Object1Tag, "1");
  EXPECT_EQ(goal.Object1Location, 1);
  EXPECT_EQ(goal.GoalValue, 40.0f);
  EXPECT_EQ(goal.GoalOperator, 2);
  EXPECT_FALSE(GLOBAL::DataSaved);
}

TEST_F(GoalSeekWindowTest, UnequalCountsAskAndCancelKeepsTheManager) {
  const std::int16_t kept = GLOBAL::VrkManager.AddVariable(2, 0);
  GLOBAL::VrkManager.VariableObj(kept)->ObjectType = 1;
  Optimization::VrkSearchControl.GradientInfo[1].Value = 77;
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    ASSERT_EQ(f.GRD_Variables.rows(), 2);  // the variable of the model
    EXPECT_EQ(f.Search.TXT_MaxIterations.text(), "77");
    // Duplicating gives the same junction and parameter twice: refused.
    f.GRD_Variables.select(1, 2);
    u.click(f.BTN_DuplicateVariable);
    h.expectMessage(StartsWith("Junction J2"), ui::MsgOK);
    u.click(f.BTN_OK);
    u.click(f.BTN_SelectGridVariable[1]);  // none applied: no variable, no goal
    u.click(f.BTN_SelectGridVariable[2]);  // both applied again
    f.GRD_Variables.select(2, 2);
    h.expectMessage("Delete Row 2?", ui::MsgOK);
    u.click(f.BTN_DeleteVariable);
    // One applied variable and no goal: the question, declined.
    h.expectMessage(StartsWith("Number of applied unlinked variables = 1\r\nNumber of applied goals = 0"), ui::MsgCancel);
    u.click(f.BTN_OK);
    ASSERT_TRUE(f.visible());
    u.click(f.BTN_SelectGridVariable[1]);
    u.selectTab(f.TAB_Specs, 3);
    u.type(f.Search.TXT_MaxIterations, "12");
    u.click(f.BTN_Cancel);
  });
  VRKForm::ShowManager(h, nullptr);
  h.verifyAllConsumed();
  EXPECT_TRUE(GLOBAL::VrkManager.VariableObj(1)->Apply);
  EXPECT_EQ(Optimization::VrkSearchControl.GradientInfo[1].Value, 77.0);
}

// Each grid's note shows while the grid has rows; the program's defaults button carries the
// product's name.
TEST_F(GoalSeekWindowTest, RowNotesFollowTheRowsAndDefaultsNamesTheProduct) {
  const std::int16_t kept = GLOBAL::VrkManager.AddVariable(2, 0);
  GLOBAL::VrkManager.VariableObj(kept)->ObjectType = 1;
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    EXPECT_EQ(f.BTN_Defaults.caption(), "Rurevuv Default");
    EXPECT_TRUE(f.LBL_VariableInfo.visible());
    EXPECT_FALSE(f.LBL_GoalInfo.visible());
    h.expectMessage("Delete all variables?", ui::MsgOK);
    u.click(f.BTN_DeleteAllVariables);
    EXPECT_FALSE(f.LBL_VariableInfo.visible());
    u.click(f.BTN_NewVariable);
    EXPECT_TRUE(f.LBL_VariableInfo.visible());
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.BTN_NewGoal);
    EXPECT_TRUE(f.LBL_GoalInfo.visible());
    f.GRD_Goals.select(1, 2);
    h.expectMessage("Delete Row 1?", ui::MsgOK);
    u.click(f.BTN_DeleteGoal);
    EXPECT_FALSE(f.LBL_GoalInfo.visible());
    u.click(f.BTN_Cancel);
  });
  VRKForm::ShowManager(h, nullptr);
  h.verifyAllConsumed();
}

TEST_F(GoalSeekWindowTest, GroupGoalsAndObjectsOfOtherScenarios) {
  // Pipes 1 and 2 form a group of pipes, branches 2 and 3 one of junctions of one type; a group
  // holding a subgroup cannot carry a goal.
  CGroup& ends = COMPDATA::GroupManager.AddGroup("Line");
  ends.AddPipe(1);
  ends.AddPipe(2);
  CGroup& branches = COMPDATA::GroupManager.AddGroup("Branches");
  branches.AddJct(2);
  branches.AddJct(3);
  COMPDATA::GroupManager.AddGroup("Nested").AddSubGroup(1);
  // Pipe 8 lives only in another scenario; a goal on it keeps it in the missing form.
  COMPDATA::PipeTagRegister->AddTag(8, "Base Scenario/Child", 0);
  CvrkManager& m = GLOBAL::VrkManager;
  CvrkGoal& other = *m.GoalObj(m.AddGoal());
  other.GoalID = m.GetNextGoalIDToUse();
  other.ObjectType = 0;
  other.Object1Tag = "8";
  other.GoalValue = 3.0f;
  other.GoalValueUnits = "gal/min";
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    ui::FlexGrid& g = f.GRD_Goals;
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.textMatrix(1, VRKForm::kGObject1), "P8   (*)");
    EXPECT_EQ(g.textMatrix(1, VRKForm::kGValue), "");  // no value for an object not in this scenario
    EXPECT_TRUE(u.editCell(g, 1, VRKForm::kGValue, "3"));
    u.click(f.BTN_NewGoal);
    // With groups the goal may be a group goal: the maximum or minimum over the first group of
    // its list ("Branches", junctions), its members' parameters and a criterion to choose.
    EXPECT_TRUE(u.pickCell(g, 2, VRKForm::kGType, "Group"));
    EXPECT_EQ(g.textMatrix(2, VRKForm::kGObjectType), "Group Max/Min");
    EXPECT_EQ(g.textMatrix(2, VRKForm::kGObject1), "Branches");
    EXPECT_EQ(g.textMatrix(2, VRKForm::kGParameter), "Volumetric Flow Rate");
    EXPECT_EQ(g.textMatrix(2, VRKForm::kGCriteria), ">=");
    EXPECT_TRUE(u.pickCell(g, 2, VRKForm::kGCriteria, "<="));
    EXPECT_TRUE(u.pickCell(g, 2, VRKForm::kGParameter, "Pressure Static"));
    EXPECT_EQ(g.textMatrix(2, VRKForm::kGLocation1), "Inlet");
    // The group of pipes offers the pipes' parameters under the same number.
    EXPECT_TRUE(u.pickCell(g, 2, VRKForm::kGObject1, "Line"));
    EXPECT_EQ(g.textMatrix(2, VRKForm::kGParameter), "Pressure Stagnation");
    EXPECT_TRUE(u.editCell(g, 2, VRKForm::kGValue, "50"));
    u.click(f.BTN_NewGoal);
    EXPECT_TRUE(u.pickCell(g, 3, VRKForm::kGType, "Group"));
    EXPECT_TRUE(u.pickCell(g, 3, VRKForm::kGObjectType, "Group Sum"));
    EXPECT_EQ(g.textMatrix(3, VRKForm::kGCriteria), "=");
    EXPECT_TRUE(u.pickCell(g, 3, VRKForm::kGObject1, "Line"));
    EXPECT_TRUE(u.editCell(g, 3, VRKForm::kGValue, "7"));
    // A group goal turned back into a point goal starts on the first pipe.
    u.click(f.BTN_NewGoal);
    EXPECT_TRUE(u.pickCell(g, 4, VRKForm::kGType, "Group"));
    EXPECT_TRUE(u.pickCell(g, 4, VRKForm::kGType, "Point"));
    EXPECT_EQ(g.textMatrix(4, VRKForm::kGObjectType), "Pipe");
    EXPECT_EQ(g.textMatrix(4, VRKForm::kGObject1).substr(0, 2), "P1");
    EXPECT_EQ(g.textMatrix(4, VRKForm::kGCriteria), "=");
    // The pipe list holds pipe 8 of the other scenario too.
    EXPECT_TRUE(u.pickCell(g, 4, VRKForm::kGObject1, "P8   (*)"));
    h.expectMessage(StartsWith("Goal #4 does not have a value."), ui::MsgOK);
    h.expectMessage(StartsWith("Number of applied unlinked variables = 0"), ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(u.editCell(g, 4, VRKForm::kGValue, "1"));
    h.expectMessage(StartsWith("Number of applied unlinked variables = 0"), ui::MsgOK);
    u.click(f.BTN_OK);
  });
  VRKForm::ShowManager(h, nullptr);
  h.verifyAllConsumed();
  ASSERT_EQ(m.NumGoals(), 4);
  EXPECT_EQ(m.GoalObj(1)->Object1Tag, "8");
  const CvrkGoal& maxMin = *m.GoalObj(2);
  EXPECT_EQ(maxMin.ObjectType, -2);
  EXPECT_EQ(maxMin.Object1Tag, "Line");
  EXPECT_EQ(maxMin.ParameterType, 3);  // "Pressure Stagnation" of pipes
  EXPECT_EQ(maxMin.GoalOperator, 3);
  const CvrkGoal& sum = *m.GoalObj(3);
  EXPECT_EQ(sum.ObjectType, -1);
  EXPECT_EQ(sum.Object1Tag, "Line");
  EXPECT_EQ(sum.ParameterType, 0);
  EXPECT_EQ(sum.GoalValue, 7.0f);
  EXPECT_EQ(m.GoalObj(4)->Object1Tag, "8");

  // Opened again, the group goals show as they were stored.
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    const ui::FlexGrid& g = f.GRD_Goals;
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(g.textMatrix(2, VRKForm::kGType), "Group");
    EXPECT_EQ(g.textMatrix(2, VRKForm::kGObjectType), "Group Max/Min");
    EXPECT_EQ(g.textMatrix(2, VRKForm::kGParameter), "Pressure Stagnation");
    EXPECT_EQ(g.textMatrix(3, VRKForm::kGObjectType), "Group Sum");
    u.click(f.BTN_Cancel);
  });
  VRKForm::ShowManager(h, nullptr);
  h.verifyAllConsumed();
}

TEST_F(GoalSeekWindowTest, RightButtonOnARowNumberShowsItsObjectsPopUp) {
  CGroup& line = COMPDATA::GroupManager.AddGroup("Line");
  line.AddPipe(1);
  CvrkManager& m = GLOBAL::VrkManager;
  m.VariableObj(m.AddVariable(2, 0))->ObjectType = 1;
  for (const char* tag : {"2", "Line"}) {
    CvrkGoal& goal = *m.GoalObj(m.AddGoal());
    goal.GoalID = m.GetNextGoalIDToUse();
    goal.ObjectType = std::string(tag) == "Line" ? -1 : 0;
    goal.Object1Tag = tag;
  }
  std::vector<std::string> titles;
  h.onModal<PopupDisplayForm>(
      [&](PopupDisplayForm& p, User& u) {
        titles.push_back(p.Title());
        EXPECT_FALSE(p.Lines().empty());
        u.click(p.PIC_Text);
      },
      2);
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    const auto rightOnNumber = [&](ui::FlexGrid& g, int row) {
      g.mouseRow = row;
      g.mouseCol = 0;
      u.mouseDown(g, ui::RightButton, 100, 400);
    };
    rightOnNumber(f.GRD_Variables, 1);
    u.selectTab(f.TAB_Specs, 1);
    rightOnNumber(f.GRD_Goals, 1);
    rightOnNumber(f.GRD_Goals, 2);  // a group goal: no pop-up
    u.click(f.BTN_Cancel);
  });
  VRKForm::ShowManager(h, nullptr);
  h.verifyAllConsumed();
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_NE(titles[0].find("Junction 2"), std::string::npos) << titles[0];
  EXPECT_NE(titles[1].find("Pipe 2"), std::string::npos) << titles[1];
}

}  // namespace
