// Constraint set names of a junction type: list operations, record fields, global edit merge,
// display and the optimization level change.
#include <gtest/gtest.h>

#include "model/junctions/JctConstraintList.h"

namespace {

// Names go in through AddConstraint, so they take positions 1, 2, 3 in the order given; an empty
// name would leave no entry.
JctConstraintList Of(std::initializer_list<const char*> names) {
  JctConstraintList list;
  for (const char* n : names) list.AddConstraint(n);
  return list;
}

// Positions run from 1 to the count inclusive, so comparing the result checks both the number of
// names and their order.
std::vector<std::string> Names(const JctConstraintList& list) {
  std::vector<std::string> out;
  for (std::int16_t i = 1; i <= list.NumConstraints(); ++i) out.push_back(list.ConstraintName(i));
  return out;
}

TEST(JctConstraintList, ListOperations) {
  JctConstraintList list = Of({"A", "B", "C"});
  list.AddConstraint("");
  EXPECT_EQ(list.NumConstraints(), 3);
  // Blanks alone are not an empty name: they take a fourth place, which reads back as "".
  list.AddConstraint("   ");
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B", "C", ""}));
  list = Of({"A", "B", "C"});
  // The last name moves into the freed place, so A, B, C becomes C, B. RemoveConstraint below
  // closes the gap instead and keeps the order; with an empty name it goes by the position.
  list.DeleteConstraint(1);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"C", "B"}));
  list = Of({"A", "B", "C"});
  EXPECT_FALSE(list.RemoveConstraint("", 1));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"B", "C"}));
  list.RemoveConstraint("", 2);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"B"}));
  list = Of({"Set A", "x", "Set A"});
  std::int16_t index = 9;
  EXPECT_TRUE(list.FindConstraint("Set A", index));
  EXPECT_EQ(index, 1);
  // The comparison is case-sensitive. After a miss the index still holds the earlier hit, so a
  // caller has to test the return value.
  EXPECT_FALSE(list.FindConstraint("set a", index));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list.GetConstraintIndexForJunction("x"), 2);
  EXPECT_EQ(list.ConstraintName(0), "");
  EXPECT_EQ(list.ConstraintName(4), "");
  // Position 4 is past the three entries and changes nothing, while a valid position stores the
  // text with its blanks.
  list.RenameConstraint(4, "y");
  list.RenameConstraint(2, " y ");
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Set A", " y ", "Set A"}));
}

TEST(JctConstraintList, RecordFieldsAndDamagedCounts) {
  const JctConstraintList list = Of({"Max Flow", "Limits, North", "C"});
  const std::string text = list.BuildNames() + ",next";
  JctConstraintList read;
  // Positions count characters from 1, and the first is the separator. After the read the position
  // stands on the next field, hence the minus 1 for substr. The comma inside "Limits, North" must
  // not split the name.
  std::int32_t position = 2;
  ASSERT_TRUE(read.ParseNames(text, position, 0));
  EXPECT_EQ(Names(read), Names(list));
  EXPECT_EQ(text.substr(static_cast<std::size_t>(position) - 1), "next");
  // A line that ends before the count: an empty list.
  JctConstraintList empty;
  // The text has four characters, so position 5 is just past its end. That counts as success,
  // unlike the damaged counts below.
  position = 5;
  EXPECT_TRUE(empty.ParseNames(",1,2", position, 0));
  EXPECT_EQ(empty.NumConstraints(), 0);
  // Counts that are negative or larger than the fields left are refused before any is read.
  for (const char* bad : {",-2,a", ",30000,a,b", ",x,a"}) {
    JctConstraintList damaged;
    position = 2;
    EXPECT_FALSE(damaged.ParseNames(bad, position, 0)) << bad;
    EXPECT_EQ(damaged.NumConstraints(), 0);
  }
}

TEST(JctConstraintList, GlobalEditDisplayAndLevelChange) {
  const JctConstraintList source = Of({"B", "C"});
  struct Case {
    std::int16_t action;
    std::vector<std::string> result;
  };
  // With A, B as target and B, C as source, action 0 replaces, 2 adds what is missing without
  // doubling B, and 4 takes out the shared B. Actions 1 and 3 leave the target alone.
  const Case cases[] = {{0, {"B", "C"}}, {2, {"A", "B", "C"}}, {4, {"A"}}, {1, {"A", "B"}}, {3, {"A", "B"}}};
  for (const Case& c : cases) {
    JctConstraintList target = Of({"A", "B"});
    target.MergeFrom(source, c.action);
    EXPECT_EQ(Names(target), c.result) << c.action;
  }
  EXPECT_EQ(Of({"Only"}).CountText(), "1 (Only)");
  EXPECT_EQ(source.CountText(), "2");
  EXPECT_EQ(JctConstraintList::OptimizationLevelName(3), "Cost in Objective");
  EXPECT_EQ(JctConstraintList::OptimizationLevelName(4), "None");

  struct Change {
    std::int16_t level, code, value;
    std::int32_t result;
    std::int16_t after;
  };
  // A result of 0 goes with a changed level, such as 0 to 2. Results 4 and 5 are refusals and
  // leave the level as it was, including a level of -1.
  const Change changes[] = {{0, 11, 2, 0, 2}, {2, 12, 1, 0, 3}, {0, 11, 5, 4, 0},
                            {-1, 11, 2, 4, -1}, {0, 1, 2, 5, 0}};
  for (const Change& c : changes) {
    std::int16_t level = c.level;
    EXPECT_EQ(JctConstraintList::ChangeOptimizationLevel(level, c.code, c.value), c.result);
    EXPECT_EQ(level, c.after);
  }
}

}  // namespace
