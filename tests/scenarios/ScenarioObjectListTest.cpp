// The scenario's object list: built from its pipe and junction lines in ascending order of
// number, deletion marks left out, and the parts of an entry as the output reports read them.
#include <gtest/gtest.h>

#include "scenarios/CScenarioManager.h"

namespace {

TEST(ScenarioObjectList, LinesGiveASortedListWithoutDeletionMarks) {
  CScenario s;
  s.SetPipeLines({"12,Feed line,feet", "3,,feet", "DELETED,7,Old line"});
  s.SetJctLines({"8,20,11,0,Gate valve", "deleted,8,12,Gate valve", "1,4,11,0,"});
  // The own lines stay as read; the list holds the objects present.
  EXPECT_EQ(s.NumScenarioPipes(), 3);
  ASSERT_EQ(s.NumScenarioPipesTotal(), 2);
  ASSERT_EQ(s.NumScenarioJctsTotal(), 2);
  struct Case {
    bool pipe;
    std::int16_t index, part;
    const char* text;
  };
  const Case cases[] = {
      {true, 1, 0, "3"},                    // no name: the number alone
      {true, 2, 0, "12  (Feed line)"},
      {true, 2, 1, "12"},
      {true, 2, 2, "Feed line"},
      {true, 2, 3, ""},                     // pipes have no type
      {true, 3, 1, ""},                     // outside the list
      {true, 0, 1, ""},
      {false, 1, 1, "4"},
      {false, 1, 3, "1"},
      {false, 2, 0, "20  (Gate valve)"},
      {false, 2, 3, "8"},
      {false, 2, 9, ""},
  };
  for (const Case& c : cases) {
    const std::string text = c.pipe ? s.GetPipeTagAndName(c.index, c.part) : s.GetJctTagAndName(c.index, c.part);
    EXPECT_EQ(text, c.text) << (c.pipe ? "pipe " : "junction ") << c.index << " part " << c.part;
  }
}

TEST(ScenarioObjectList, AddingKeepsTheOrderAndRenamesAKnownNumber) {
  CScenario s;
  s.AddTagNameToList(2, 30, "C", 0);
  s.AddTagNameToList(2, 10, "A", 0);
  s.AddTagNameToList(2, 20, "B", 0);
  s.AddTagNameToList(2, 10, "A2", 0);
  s.AddTagNameToList(1, 5, "Tank", 2);
  s.AddTagNameToList(1, 5, "Tank 2", 8);  // a rename keeps the type
  s.AddTagNameToList(3, 1, "nothing", 0);
  EXPECT_EQ(s.ListPipeTags, (std::vector<std::int16_t>{0, 10, 20, 30}));
  EXPECT_EQ(s.GetPipeTagAndName(1, 2), "A2");
  EXPECT_EQ(s.GetJctTagAndName(1, 2), "Tank 2");
  EXPECT_EQ(s.GetJctTagAndName(1, 3), "2");
  // Rebuilding from lines starts the list afresh.
  s.SetPipeLines({"4,D,feet"});
  EXPECT_EQ(s.NumScenarioPipesTotal(), 1);
  EXPECT_EQ(s.GetPipeTagAndName(1, 0), "4  (D)");
}

TEST(ScenarioObjectList, ACopiedListChangesApartFromItsSource) {
  CScenario parent;
  parent.SetPipeLines({"10,Alpha,feet", "20,,feet", "30,Gamma line,feet"});
  CScenario child;
  child.CopyMeFrom(parent, true);
  // Renames, removals, additions and renumbering of names of different lengths in the copy.
  child.AddTagNameToList(2, 20, "Beta", 0);
  child.RemoveScenarioJctPipe(2, 10);
  child.AddTagNameToList(2, 25, "Between", 0);
  child.ChangeScenarioJctPipe(2, 30, 5, "Gamma line", 0);
  child.AddTagNameToList(2, 40, "", 0);
  const auto names = [](const CScenario& s) {
    std::vector<std::string> all;
    for (std::int16_t i = 1; i <= s.NumScenarioPipesTotal(); ++i) all.push_back(s.GetPipeTagAndName(i, 0));
    return all;
  };
  EXPECT_EQ(names(child), (std::vector<std::string>{"5  (Gamma line)", "20  (Beta)", "25  (Between)", "40"}));
  EXPECT_EQ(names(parent), (std::vector<std::string>{"10  (Alpha)", "20", "30  (Gamma line)"}));
  // The parent changed after the copy leaves the copy as it was.
  parent.AddTagNameToList(2, 10, "Alpha 2", 0);
  EXPECT_EQ(parent.GetPipeTagAndName(1, 2), "Alpha 2");
  EXPECT_EQ(child.GetPipeTagAndName(1, 2), "Gamma line");
}

TEST(ScenarioObjectList, AnObjectGettingItsFirstNumberJoinsTheList) {
  CScenario s;
  s.SetPipeLines({"10,Alpha,feet", "30,,feet"});
  s.SetJctLines({"8,20,11,0,Gate valve"});
  s.ChangeScenarioJctPipe(2, 0, 20, "New line", 0);
  s.ChangeScenarioJctPipe(1, 0, 5, "New tank", 2);
  s.ChangeScenarioJctPipe(2, 0, 10, "Alpha 2", 0);  // a number already listed is renamed
  EXPECT_EQ(s.ListPipeTags, (std::vector<std::int16_t>{0, 10, 20, 30}));
  EXPECT_EQ(s.GetPipeTagAndName(1, 0), "10  (Alpha 2)");
  EXPECT_EQ(s.GetPipeTagAndName(2, 0), "20  (New line)");
  ASSERT_EQ(s.NumScenarioJctsTotal(), 2);
  EXPECT_EQ(s.GetJctTagAndName(1, 0), "5  (New tank)");
  EXPECT_EQ(s.GetJctTagAndName(1, 3), "2");
  // Own lines are made when the scenario stores its objects, not here.
  EXPECT_EQ(s.NumScenarioPipes(), 2);
}

TEST(ScenarioObjectList, OutputNameIsTheNameOrTheFullPath) {
  CScenarioManager manager;
  ASSERT_TRUE(manager.AddScenario("Winter", "Base Scenario", "", 0, 0));
  const std::int16_t winter = manager.GetScenarioIndex("Base Scenario/Winter");
  ASSERT_GT(winter, 1);
  EXPECT_EQ(manager.MSOutputDisplayName(winter), "Winter");
  manager.MSOutputNameFormat = 1;
  EXPECT_EQ(manager.MSOutputDisplayName(winter), "Base Scenario/Winter");
  EXPECT_EQ(manager.MSOutputDisplayName(99), "");
}

}  // namespace
