/*
 * Checks how a scenario's own data line is combined with its parent's, and how a line is reduced
 * to its differences from the parent. Lines are comma-separated, positions count from 1 and move
 * on as fields are read, and each output field is appended with a comma in front. For a counted
 * group, MergeScenarioField looks at both counts and sets a mode, which MergeScenarioFieldValue
 * uses to write the count and MergeScenarioFieldArray to write the items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/READMOD.h"
#include "model/COMMON_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

using namespace CommonStrings;

namespace {

// Merging fills what the own line leaves blank; a difference blanks what equals the parent. The
// trace form also records the case name on the object whose data changed.
constexpr int kMerge = 1;
constexpr int kDifference = 2;
constexpr int kDifferenceEmptyCount = 3;
constexpr int kMergeTrace = 4;

TEST(ScenarioMerge, SingleFieldDifference) {
  struct Case {
    const char* own;
    const char* parent;
    // How an equal field is written: 0 leaves it blank, 1 writes it with a minus sign as a count
    // taken from the parent, 2 writes it in full.
    int mode;
    const char* appended;
    // 1 when the own value counts, 2 when the parent's does.
    int result;
  } cases[] = {{"5", "5", 0, ",", 2}, {"5", "5", 1, ",-5", 2}, {"5", "5", 2, ",5", 1},
               {"6", "5", 0, ",6", 1}, {"", "5", 0, ",", 1}};
  for (const auto& c : cases) {
    std::string out;
    int result = 0;
    int changed = 0;
    MergeScenarioFieldValue(kDifference, out, c.own, c.parent, result, changed, 0, 0, c.mode);
    EXPECT_EQ(out, c.appended) << c.own << "/" << c.parent << " mode " << c.mode;
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(changed, c.result == 1 ? 1 : 0);
  }
}

TEST(ScenarioMerge, SingleFieldMerge) {
  std::string out;
  int result = 0;
  int changed = 0;
  // In mode 1 the own "-5" says that the group is the parent's, so the parent's 7 is written.
  MergeScenarioFieldValue(kMerge, out, "-5", "7", result, changed, 0, 0, 1);
  EXPECT_EQ(out, ",7");
  EXPECT_EQ(result, 2);
  MergeScenarioFieldValue(kMerge, out, "", "7", result, changed, -1, 0, 0);
  EXPECT_EQ(out, ",7,7");
  EXPECT_EQ(changed, 0);  // the parent's value leaves changed as it was
  MergeScenarioFieldValue(kMerge, out, "9", "7", result, changed, 0, 0, 0);
  EXPECT_EQ(out, ",7,7,9");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(changed, 1);
  // Set to an unrelated number to show that the call leaves it alone.
  result = 5;
  MergeScenarioFieldValue(kMerge, out, "", "", result, changed, 1, 1, 0);  // both past the end
  EXPECT_EQ(out, ",7,7,9");
  EXPECT_EQ(result, 5);
}

TEST(ScenarioMerge, CountFieldAndGroupTakenFromParent) {
  // Own line: count "-0" then nothing of its own; parent line: two items of two fields.
  const std::string own = "-0";
  const std::string parent = "2,a,1,b,2";
  std::int32_t ownPos = 1;
  std::int32_t parentPos = 1;
  std::string ownField;
  std::string parentField;
  int ownStatus = 0;
  int parentStatus = 0;
  READMOD::ReadNextTextField(own, ownPos, 0, ownField, ownStatus, false);
  READMOD::ReadNextTextField(parent, parentPos, 0, parentField, parentStatus, false);
  int ownCount = 0;
  int parentCount = 0;
  int mode = 0;
  // The minus sign has to be seen in the text, since "-0" as a number is plain 0. It turns the own
  // count into the marker -9999 and the mode into 1.
  MergeScenarioField(kMerge, 2, ownCount, ownPos, own, parentCount, parentPos, parent, 0, ownField,
                     parentField, ownStatus, mode, 0);
  EXPECT_EQ(ownCount, -9999);
  EXPECT_EQ(parentCount, 2);
  EXPECT_EQ(mode, 1);
  std::string out;
  int result = 0;
  int changed = 0;
  MergeScenarioFieldValue(kMerge, out, ownField, parentField, result, changed, ownStatus, parentStatus, mode);
  // With that marker the parent's two items of two fields are copied, four fields in all.
  MergeScenarioFieldArray(kMerge, 2, 26, 2, out, ownCount, ownPos, own, parentCount, parentPos, parent, 0,
                          changed, "Case A", mode, 0, -1);
  EXPECT_EQ(out, ",2,a,1,b,2");
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(ownPos, 3);  // no own items skipped
}

TEST(ScenarioMerge, OwnGroupReplacesParentsAndRecordsOrigin) {
  GLOBAL::PipeList.clear();
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  const std::string own = "x,y,z";
  const std::string parent = "a,b";
  std::int32_t ownPos = 1;
  std::int32_t parentPos = 1;
  std::string out;
  int changed = 0;
  // The counts differ, 3 against 2, so the own items are written whole and the parent's are passed
  // over. That leaves parentPos at 4, one past the end of "a,b".
  MergeScenarioFieldArray(kMergeTrace, 2, 26, 1, out, 3, ownPos, own, 2, parentPos, parent, 0, changed,
                          "Case B", 0, 0, -1);
  EXPECT_EQ(out, ",x,y,z");
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(parentPos, 4);
  EXPECT_EQ(GLOBAL::PipeList[0]->GetDataOrigin(26), "Case B");
  // The list is program-wide, so the pipe must not stay for later tests.
  GLOBAL::PipeList.clear();
}

TEST(ScenarioMerge, EqualGroupsFieldByField) {
  GLOBAL::TemplateJct = std::make_unique<CJctCommon>();
  const std::string own = ",8";
  const std::string parent = "1,2";
  std::int32_t ownPos = 1;
  std::int32_t parentPos = 1;
  std::string out;
  int changed = 0;
  // With equal counts the fields are merged singly: the blank first field takes the parent's 1 and
  // the own 8 stays.
  MergeScenarioFieldArray(kMergeTrace, 1, 4, 2, out, 1, ownPos, own, 1, parentPos, parent, 0, changed,
                          "Case C", 0, 0, -1);
  EXPECT_EQ(out, ",1,8");
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(GLOBAL::TemplateJct->GetDataOrigin(4), "Case C");
  GLOBAL::TemplateJct.reset();
}

TEST(ScenarioMerge, DifferenceOfAnUnchangedGroup) {
  const std::string line = "2,a,b";
  int ownCount = 0;
  int parentCount = 0;
  int mode = 0;
  // Position 3 is the first item after "2,". The items agree, so mode 1 lets the count be written
  // as "-2" without its items.
  MergeScenarioField(kDifference, 1, ownCount, 3, line, parentCount, 3, line, 0, "2", "2", 0, mode, 0);
  EXPECT_EQ(mode, 1);
  MergeScenarioField(kDifferenceEmptyCount, 1, ownCount, 3, line, parentCount, 3, line, 0, "2", "2", 0,
                     mode, 0);
  EXPECT_EQ(mode, 0);
  // The counts agree but an item differs, so mode 2 has the count written in full.
  MergeScenarioField(kDifference, 1, ownCount, 3, "2,a,c", parentCount, 3, line, 0, "2", "2", 0, mode, 0);
  EXPECT_EQ(mode, 2);
  EXPECT_TRUE(AreFieldRunsDifferent(1, 2, 1, "a,b", 2, 1, "", 0));
  EXPECT_TRUE(AreFieldRunsDifferent(1, 1, 1, "a", 2, 1, "a,b", 0));
  EXPECT_FALSE(AreFieldRunsDifferent(2, 1, 1, "a,b", 1, 1, "a,b", 0));
}

// Runs one table merge with rows of two fields. It adds to the caller's changed and does not reset
// it.
std::string Table(int action, bool deleteMarkers, const std::string& own, const std::string& parent,
                  int& changed) {
  std::int32_t ownPos = 1;
  std::int32_t parentPos = 1;
  std::string out;
  MergeScenarioFieldTable(action, 0, deleteMarkers, false, 2, out, ownPos, own, parentPos, parent, 0,
                          changed, "Case", 2, 2);
  return out;
}

TEST(ScenarioMerge, Tables) {
  int changed = 0;
  // The marked row removes the parent's B, the own A comes first and the parent's C follows, so
  // the count is worked out anew.
  EXPECT_EQ(Table(kMerge, true, "2,A,1,%DEL%B,0", "2,B,5,C,6", changed), ",2,A,1,C,6");
  // An own row of a parent's key stands once, in its own form (a full line over its parent).
  EXPECT_EQ(Table(kMerge, true, "2,B,5,C,6", "2,B,5,C,6", changed), ",2,B,5,C,6");
  // C is the same in both and is left out, A is new, and B, which the own table lacks, is written
  // as a deletion.
  EXPECT_EQ(Table(kDifference, true, "2,A,1,C,6", "2,B,5,C,6", changed), ",2,A,1,%DEL%B,5");
  EXPECT_EQ(changed, 1);
  changed = 0;
  // Without deletion markers the own B takes the place of the parent's B and C is kept.
  EXPECT_EQ(Table(kMerge, false, "1,B,9", "2,B,5,C,6", changed), ",2,B,9,C,6");
  EXPECT_EQ(Table(kDifference, false, "2,B,5,C,7", "2,B,5,C,6", changed), ",1,C,7");
  // An own %ALL% row stands for the whole table, so no parent rows are added.
  EXPECT_EQ(Table(kMerge, false, "1,%ALL%,3", "2,B,5,C,6", changed), ",1,%ALL%,3");
  changed = 0;
  EXPECT_EQ(Table(kDifference, false, "1,%ALL%,3", "1,%ALL%,3", changed), ",0");
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(Table(kMerge, false, "", "", changed), "");  // both counts empty: nothing written
  // With names: the name follows the count.
  std::int32_t ownPos = 1;
  std::int32_t parentPos = 1;
  std::string out;
  // The own name is blank, so the parent's "Tbl" is used.
  MergeScenarioFieldTable(kMerge, 0, false, true, 2, out, ownPos, "1,,D,4", parentPos, "1,Tbl,E,5", 0,
                          changed, "Case", 2, 2);
  EXPECT_EQ(out, ",2,Tbl,D,4,E,5");
}

}  // namespace
