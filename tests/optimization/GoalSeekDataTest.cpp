// Goal-seek data: renumbered objects keep their goals and variables, removal order, and the
// check of a goal's result against its wanted value.
#include <gtest/gtest.h>

#include <string>

#include "model/optimization/CvrkManager.h"

namespace {

// Fills a CvrkManager directly, with no model behind it, so tags, slots and ids are tested as
// plain data. Goals and variables are reached through 1-based positions, and references taken
// earlier are still read after further AddGoal calls. Each test has its own manager, so the tests
// need no order among themselves.
TEST(GoalSeekData, RenumberingAJunctionMovesItsGoalsAndVariablesOnly) {
  CvrkManager manager;
  CvrkGoal& onJct = *manager.GoalObj(manager.AddGoal());
  onJct.ObjectType = 17;
  onJct.Object1Tag = "12";
  CvrkGoal& onPipe = *manager.GoalObj(manager.AddGoal());
  onPipe.ObjectType = 0;
  onPipe.Object1Tag = "12";
  CvrkGoal& difference = *manager.GoalObj(manager.AddGoal());
  difference.ObjectType = 2;
  difference.Differential = -1;
  difference.Object1Tag = "7";
  // The tag is matched by its number, not its text: "12.0" counts as junction 12 and becomes "40".
  difference.Object2Tag = "12.0";
  CvrkGoal& group = *manager.GoalObj(manager.AddGoal());
  // A group's tag is a name, so a group called "12" must survive any renumbering.
  group.ObjectType = -1;
  group.Object1Tag = "12";
  CvrkVariable& variable = *manager.VariableObj(manager.AddVariable());
  variable.ObjectTag = 12;

  manager.ChangeObjTag(1, 12, 40);
  EXPECT_EQ(onJct.Object1Tag, "40");
  EXPECT_EQ(onPipe.Object1Tag, "12");
  EXPECT_EQ(difference.Object1Tag, "7");
  EXPECT_EQ(difference.Object2Tag, "40");
  EXPECT_EQ(group.Object1Tag, "12");
  EXPECT_EQ(variable.ObjectTag, 40);

  manager.ChangeObjTag(2, 12, 50);
  EXPECT_EQ(onPipe.Object1Tag, "50");
  EXPECT_EQ(variable.ObjectTag, 40);
}

TEST(GoalSeekData, RemovingMovesTheLastIntoTheSlotAndIdsNeverRepeat) {
  CvrkManager manager;
  for (int i = 1; i <= 3; ++i) manager.GoalObj(manager.AddGoal())->GoalID = manager.GetNextGoalIDToUse();
  // Goal 3 fills slot 1 and goal 2 keeps slot 2, so positions held across a removal go stale while
  // ids do not.
  manager.RemoveGoal(1);
  ASSERT_EQ(manager.NumGoals(), 2);
  EXPECT_EQ(manager.GoalObj(1)->GoalID, 3);
  EXPECT_EQ(manager.GoalObj(2)->GoalID, 2);
  EXPECT_EQ(manager.GetGoalIndexFromID(3), 1);
  manager.RemoveGoal(9);
  EXPECT_EQ(manager.NumGoals(), 2);
  EXPECT_EQ(manager.GetNextGoalIDToUse(), 4);
  EXPECT_EQ(manager.GoalObj(0), nullptr);
}

TEST(GoalSeekData, AGoalIsMetWithinItsTolerance) {
  struct Case {
    float wanted, reached;
    bool met;
  };
  // The margin depends on the target: at 100 a miss of 0.4 passes and 0.6 fails, at zero 0.009
  // passes and 0.011 fails.
  const Case cases[] = {
      {100.0f, 99.6f, true},    {100.0f, 99.4f, false}, {100.0f, 100.4f, true}, {-100.0f, 99.8f, false},
      {0.05f, 0.05004f, true}, {0.05f, 0.0501f, false}, {0.0f, 0.009f, true},   {0.0f, 0.011f, false},
  };
  for (const Case& c : cases) {
    CvrkGoal goal;
    goal.GoalValue = c.wanted;
    goal.GoalActualUser = c.reached;
    goal.GoalValueUnits = "psia";
    // A met goal must empty the text it is handed.
    std::string message = "stale";
    EXPECT_EQ(goal.CheckGoalResult(message), c.met) << c.wanted << " reached at " << c.reached;
    if (c.met) {
      EXPECT_TRUE(message.empty());
    } else {
      EXPECT_EQ(message.rfind("VRK Goal may not be valid. User goal = ", 0), 0u) << message;
      EXPECT_NE(message.find(" psia. Final goal result = "), std::string::npos) << message;
    }
  }
}

}  // namespace
