// The group manager's naming rules: unique trimmed names, renaming, deleting with the later
// groups and the sub-group lists renumbered, and the working copy the group windows take.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/CGroupManager.h"

namespace {

CGroupManager FourGroups() {
  CGroupManager m;
  for (const char* name : {"Pumps", "Valves", "East", "All"}) m.AddGroup(name);
  m.Group(4)->AddSubGroup(1);
  m.Group(4)->AddSubGroup(2);
  m.Group(4)->AddSubGroup(3);
  m.Group(3)->AddPipe(7);
  return m;
}

TEST(GroupManagerTest, NamesAreTrimmedUniqueAndExact) {
  CGroupManager m;
  ASSERT_NE(m.AddUniqueGroup("  Pumps  "), nullptr);
  EXPECT_EQ(m.Group(1)->GroupName, "Pumps");
  struct Case {
    const char* name;
    bool added;
  } cases[] = {{"Pumps", false}, {" Pumps", false}, {"", false}, {"   ", false}, {"pumps", true}};
  for (const Case& c : cases) EXPECT_EQ(m.AddUniqueGroup(c.name) != nullptr, c.added) << '"' << c.name << '"';
  EXPECT_EQ(m.GetGroupNameIndex("pumps"), 2);
}

// A sub-group is held once, in the order it was first added; members are sorted and held once.
TEST(GroupManagerTest, SubGroupsAndMembersAreHeldOnce) {
  CGroupManager m = FourGroups();
  m.Group(4)->AddSubGroup(2);
  ASSERT_EQ(m.Group(4)->NumSubGroups(), 3);
  EXPECT_EQ(m.Group(4)->SubGroupNumbers[3], 3);
  for (std::int16_t n : {12, 3, 7, 3}) m.Group(1)->AddPipe(n);
  ASSERT_EQ(m.Group(1)->NumPipes(), 3);
  EXPECT_EQ(m.Group(1)->PipeTag(1), 3);
  EXPECT_EQ(m.Group(1)->PipeTag(3), 12);
  EXPECT_EQ(m.Group(1)->PipeTag(4), 0);
}

TEST(GroupManagerTest, RenameRefusesUsedNamesIncludingItsOwn) {
  CGroupManager m = FourGroups();
  EXPECT_EQ(m.RenameGroup("Pumps", "Pumps"), 1);
  EXPECT_EQ(m.RenameGroup("Pumps", "Valves"), 1);
  EXPECT_EQ(m.RenameGroup("Nobody", "New"), 2);
  EXPECT_EQ(m.RenameGroup("East", "West"), 0);
  // The group that holds it as a sub-group still finds its pipe.
  EXPECT_EQ(m.GetObjIndexInGroup(4, 2, 7, true), -1);
  EXPECT_EQ(m.Group(3)->GroupName, "West");
}

TEST(GroupManagerTest, DeletingMovesLaterGroupsDownAndDropsTheNameFromSubGroupLists) {
  CGroupManager m = FourGroups();
  m.DeleteGroup("Valves");
  ASSERT_EQ(m.NumGroups(), 3);
  EXPECT_EQ(m.Group(2)->GroupName, "East");
  const CGroup& all = *m.Group(3);
  ASSERT_EQ(all.NumSubGroups(), 2);
  EXPECT_EQ(all.SubGroupNumbers[1], 1);
  EXPECT_EQ(all.SubGroupNumbers[2], 2);  // East, renumbered
  EXPECT_EQ(m.GetObjIndexInGroup(3, 2, 7, true), -1);
  m.DeleteGroup("Nobody");
  EXPECT_EQ(m.NumGroups(), 3);
}

TEST(GroupManagerTest, WorkingCopyIsIndependentAndPutsBackEverything) {
  CGroupManager model = FourGroups();
  CGroupManager saved;
  saved.CopyMeFrom(model);
  model.DeleteGroup("Pumps");
  model.Group(1)->AddJct(3);
  model.CopyMeFrom(saved);
  ASSERT_EQ(model.NumGroups(), 4);
  EXPECT_EQ(model.Group(1)->GroupName, "Pumps");
  EXPECT_EQ(model.Group(2)->NumJcts(), 0);
  EXPECT_EQ(model.Group(4)->NumSubGroups(), 3);
}

}  // namespace
