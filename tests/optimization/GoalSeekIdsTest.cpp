// Goal-seek variables and goals against the working model and the scenarios: renumbering a pipe
// or junction carries its goals along, a scenario's applied lists and archived values find
// their entries by permanent id whatever the order, and entries whose objects are gone from
// every scenario are cleared while the rest stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/CvrkManager.h"
#include "model/pipes/CPipe.h"
#include "tests/support/ProjectFixture.h"

namespace {

class GoalSeekIds : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    GLOBAL::VrkManager.ClearAllData();
    COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
    COMPDATA::PipeTagRegister->RegisterType = 2;
    COMPDATA::JctTagRegister = std::make_unique<CTagRegister>();
    COMPDATA::JctTagRegister->RegisterType = 1;
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::PipeList[0]->ThisIsATempObj = true;
    GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
  }
  void TearDown() override {
    GLOBAL::VrkManager.ClearAllData();
    ProjectFixture::TearDown();
  }

  static CPipe& AddPipe(std::int16_t number) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = GLOBAL::NumPipes;
    pipe.UpdateTagOnly(number);
    return pipe;
  }
  static CJctCommon& AddJct(std::int16_t number) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->SetNumber(number);
    jct->SetLoadFlagForObj(0);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
    return *GLOBAL::JctList.back();
  }
  static CvrkGoal& AddGoal(std::int16_t objectType, const std::string& tag1, const std::string& tag2 = "None") {
    CvrkManager& vrk = GLOBAL::VrkManager;
    CvrkGoal& goal = *vrk.GoalObj(vrk.AddGoal());
    goal.GoalID = vrk.GetNextGoalIDToUse();
    goal.ObjectType = objectType;
    goal.Object1Tag = tag1;
    goal.Object2Tag = tag2;
    goal.Differential = tag2 == "None" ? 0 : -1;
    goal.Apply = true;
    return goal;
  }
};

TEST_F(GoalSeekIds, RenumberingAPipeOrAJunctionOfTheModelCarriesItsGoalsAndVariables) {
  CPipe& pipe = AddPipe(3);
  CJctCommon& jct = AddJct(12);
  CvrkGoal& onPipe = AddGoal(0, "3");
  CvrkGoal& onJct = AddGoal(17, "12");
  CvrkGoal& pipeOn12 = AddGoal(0, "12");
  CvrkVariable& variable = *GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.AddVariable(12, 1));

  pipe.SetNumber(30);
  jct.SetNumber(40);
  EXPECT_EQ(onPipe.Object1Tag, "30");
  EXPECT_EQ(onJct.Object1Tag, "40");
  EXPECT_EQ(pipeOn12.Object1Tag, "12");  // a pipe goal stays when a junction takes another number
  EXPECT_EQ(variable.ObjectTag, 40);
  // The junction's variable is still found under its new number.
  EXPECT_EQ(GLOBAL::VrkManager.GetVarIndexForJunction(40, 1), 1);
  EXPECT_EQ(GLOBAL::VrkManager.GetVarIndexForJunction(12, 1), 0);
  // The junction knows its input is varied while the variable is applied.
  EXPECT_TRUE(jct.IsVRKVariableTypeUsed(1));
  EXPECT_FALSE(jct.IsVRKVariableTypeUsed(0));
  GLOBAL::VrkManager.SetAppliedVariableIDs({});
  EXPECT_FALSE(jct.IsVRKVariableTypeUsed(1));
}

TEST_F(GoalSeekIds, AScenarioAppliesAndRestoresByIdWhateverTheOrderOfTheLists) {
  CvrkManager& vrk = GLOBAL::VrkManager;
  for (std::int16_t tag : {5, 6, 7, 9}) AddJct(tag);
  for (std::int16_t tag : {5, 6, 7}) vrk.AddVariable(tag, 0);
  for (const char* tag : {"1", "2", "3"}) AddGoal(0, tag);
  // Scenario A applies variables 1 and 3 and goal 2; the lists it stores are ids.
  vrk.SetAppliedVariableIDs({1, 3});
  vrk.SetAppliedGoalIDs({2});
  vrk.SetObjectIndices();
  const std::vector<std::int32_t> variablesA = vrk.AppliedVariableIDs();
  const std::vector<std::int32_t> goalsA = vrk.AppliedGoalIDs();
  EXPECT_EQ(variablesA, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(goalsA, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(vrk.GetVarIndexForJunction(6, 0), 0);  // not applied in this scenario

  // A run ends with final values; the scenario archives them. Then the first variable and goal
  // are deleted, which moves the last ones into their slots, and a new variable takes a fresh id.
  vrk.VariableObj(1)->SetVariableValueSolver(11.0f, true);
  vrk.VariableObj(3)->SetVariableValueSolver(33.0f, true);
  vrk.GoalObj(2)->SetMaxMinObjIndex(4);
  const std::vector<std::string> variableArchive = vrk.ArchiveVariables();
  const std::vector<std::string> goalArchive = vrk.ArchiveGoals();
  EXPECT_EQ(variableArchive[2], "3,33");
  EXPECT_EQ(goalArchive[1], "2,0,4");
  vrk.RemoveVariable(1);
  vrk.RemoveGoal(1);
  const std::int16_t added = vrk.AddVariable(9, 0);
  EXPECT_EQ(vrk.VariableObj(added)->VariableID, 4);
  // Scenario B applies everything and changes the values.
  vrk.SetAppliedVariableIDs({2, 3, 4});
  vrk.SetObjectIndices();
  for (std::int16_t i = 1; i <= vrk.NumVariables(); ++i) vrk.VariableObj(i)->SetVariableValueSolver(0.0f, true);
  vrk.GoalObj(vrk.GetGoalIndexFromID(2))->SetMaxMinObjIndex(0);

  // Coming back to scenario A: the stored ids apply what is left of them, whatever their slots,
  // and the archive reaches the same entries and their junctions.
  vrk.SetAppliedVariableIDs(variablesA);
  vrk.SetAppliedGoalIDs(goalsA);
  vrk.SetObjectIndices();
  EXPECT_EQ(vrk.AppliedVariableIDs(), (std::vector<std::int32_t>{3}));
  CJctCommon& j7 = *GLOBAL::JctList[3];
  j7.VRKDesignVariableDirty = false;
  const std::vector<std::int16_t> refresh = vrk.UnarchiveVariables(variableArchive);
  vrk.UnarchiveGoals(goalArchive);
  EXPECT_EQ(refresh, (std::vector<std::int16_t>{3}));
  EXPECT_TRUE(j7.VRKDesignVariableDirty);
  EXPECT_EQ(vrk.VariableObj(vrk.GetVariableIndexFromID(3))->VariableValueSolver(), 33.0f);
  EXPECT_EQ(vrk.VariableObj(vrk.GetVariableIndexFromID(3))->VariableValueUser, 33.0f);
  EXPECT_EQ(vrk.VariableObj(vrk.GetVariableIndexFromID(2))->VariableValueSolver(), 0.0f);  // not applied
  EXPECT_EQ(vrk.GoalObj(vrk.GetGoalIndexFromID(2))->MaxMinObjIndex(), 4);
  EXPECT_EQ(vrk.GetVarIndexForJunction(7, 0), vrk.GetVariableIndexFromID(3));
  // Damaged archive lines reach nothing.
  EXPECT_TRUE(vrk.UnarchiveVariables({"", "x,5", "3", "0,1", "99,1", "3,abc"}).empty());
  EXPECT_EQ(vrk.VariableObj(vrk.GetVariableIndexFromID(3))->VariableValueSolver(), 33.0f);
}

TEST_F(GoalSeekIds, EntriesWhoseObjectsNoScenarioHoldsAreClearedAndTheRestStay) {
  CvrkManager& vrk = GLOBAL::VrkManager;
  AddPipe(3);                                         // in the working model
  COMPDATA::PipeTagRegister->AddTag(8, "Base Scenario/Child", 0);  // only in another scenario
  COMPDATA::JctTagRegister->AddTag(12, "Base Scenario", 17);
  struct Case {
    std::int16_t type;
    const char* tag1;
    const char* tag2;
    bool stays;
  };
  const Case cases[] = {
      {0, "3", "None", true},   {0, "8", "None", true},  {0, "9", "None", false}, {17, "12", "None", true},
      {17, "3", "None", false}, {0, "3", "9", false},    {0, "3", "8", true},     {-1, "Pumps", "None", true},
      {-2, "Gone", "None", true}, {0, "40000", "None", true}, {0, "0", "None", true},
  };
  for (const Case& c : cases) AddGoal(c.type, c.tag1, c.tag2).ParameterType = static_cast<std::int16_t>(&c - cases);
  // Variables: junction numbers (a pump here), pipe numbers while no junction type is chosen.
  for (std::int16_t tag : {12, 13, 3}) vrk.VariableObj(vrk.AddVariable(tag, 0))->ObjectType = 17;
  vrk.AddVariable(3, 0);
  vrk.AddVariable(12, 0);
  vrk.ClearAllUnusedTags();

  std::vector<std::int16_t> kept;
  for (std::int16_t i = 1; i <= vrk.NumGoals(); ++i) kept.push_back(vrk.GoalObj(i)->ParameterType);
  for (const Case& c : cases) {
    const std::int16_t position = static_cast<std::int16_t>(&c - cases);
    const bool found = std::find(kept.begin(), kept.end(), position) != kept.end();
    EXPECT_EQ(found, c.stays) << "goal on " << c.tag1 << "/" << c.tag2 << " of kind " << c.type;
  }
  std::vector<std::int32_t> variables;
  for (std::int16_t i = 1; i <= vrk.NumVariables(); ++i) variables.push_back(vrk.VariableObj(i)->VariableID);
  std::sort(variables.begin(), variables.end());
  EXPECT_EQ(variables, (std::vector<std::int32_t>{1, 4}));  // junction 12, and pipe 3
}

TEST_F(GoalSeekIds, ObjectIndicesAndMarksFollowTheWorkingModel) {
  CvrkManager& vrk = GLOBAL::VrkManager;
  AddPipe(3);
  CJctCommon& j5 = AddJct(5);
  CJctCommon& j6 = AddJct(6);
  CvrkVariable& variable = *vrk.VariableObj(vrk.AddVariable(6, 0));
  variable.ObjectType = 17;
  CvrkGoal& onJct = AddGoal(17, "5");
  CvrkGoal& onPipe = AddGoal(0, "3");
  CvrkGoal& difference = AddGoal(17, "6", "5");
  CvrkGoal& missing = AddGoal(17, "77");
  CvrkGoal& idle = AddGoal(17, "6");
  idle.Apply = false;
  idle.ObjectIndex1 = 9;
  vrk.SetObjectIndices();
  EXPECT_EQ(variable.ObjectIndex, 2);
  EXPECT_EQ(onJct.ObjectIndex1, 1);
  EXPECT_EQ(onPipe.ObjectIndex1, 1);
  EXPECT_EQ(difference.ObjectIndex1, 2);
  EXPECT_EQ(difference.ObjectIndex2, 1);
  EXPECT_EQ(missing.ObjectIndex1, 0);
  EXPECT_EQ(idle.ObjectIndex1, 9);  // not applied: keeps what it had
  EXPECT_TRUE(j5.IsVRKGoal);
  EXPECT_FALSE(j5.IsVRKVariable);
  EXPECT_TRUE(j6.IsVRKVariable);
  EXPECT_FALSE(j6.IsVRKGoal);  // only a differential goal names it
  // Another scenario applies nothing: the marks go.
  vrk.SetAppliedVariableIDs({});
  vrk.SetAppliedGoalIDs({});
  vrk.SetObjectIndices();
  EXPECT_FALSE(j5.IsVRKGoal);
  EXPECT_FALSE(j6.IsVRKVariable);
  // Marked again, then every variable and goal removed: the marks go too.
  vrk.SetAppliedVariableIDs({variable.VariableID});
  vrk.SetAppliedGoalIDs({onJct.GoalID});
  vrk.SetObjectIndices();
  ASSERT_TRUE(j5.IsVRKGoal);
  ASSERT_TRUE(j6.IsVRKVariable);
  vrk.ClearAllData();
  vrk.SetObjectIndices();
  EXPECT_FALSE(j5.IsVRKGoal);
  EXPECT_FALSE(j6.IsVRKVariable);
}

}  // namespace
