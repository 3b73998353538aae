// The curve-data set of a scenario's record merged with its parent's.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/CScenarioManager.h"

namespace {

// Each row gives an action number, the two sets as text and the merge they should give. The tests
// embed such sets in longer lines, call the static BuildRawDataScenarioData, and check both the
// text it returns and what it leaves in its reference arguments.
struct Case {
  int action;
  std::string own;
  std::string parent;
  std::string merged;
  int origin;
};

TEST(RawDataScenarioMerge, OwnSetParentSetOrDifference) {
  const std::string parentSet = "RDS1,1,2,feet,None,1,0.5,2,0.75";
  const std::string ownSet = "RDS2,1,1,inches,None,3,1.5";
  const Case cases[] = {
      {1, ownSet, parentSet, "," + ownSet, 1},       // the scenario's own set
      {4, ownSet, parentSet, "," + ownSet, 1},
      {1, "", parentSet, "," + parentSet, 2},        // no own set: the parent's
      {2, ownSet, parentSet, "," + ownSet, 1},       // a difference keeps the own set
      {2, parentSet, parentSet, ",", 2},             // the same set: one empty field
      {3, parentSet, parentSet, ",", 2},
  };
  for (const Case& c : cases) {
    const std::string ownLine = "x," + c.own + ",next";
    const std::string parentLine = "y," + c.parent + ",after";
    // Positions count from 1: in "x,RDS2,..." the x is 1, the comma 2 and the set starts at 3.
    // With an empty own set, position 3 is already the closing comma and the call must still move
    // on to 4, where "next" begins.
    std::int32_t ownPos = 3;
    std::int32_t parentPos = 3;
    int origin = 0;
    std::int32_t source = 0;
    EXPECT_EQ(c.merged, CScenarioManager::BuildRawDataScenarioData(c.action, ownPos, ownLine, parentPos, parentLine,
                                                                   0, origin, source, "S"))
        << c.action << " " << c.own;
    EXPECT_EQ(c.origin, origin);
    EXPECT_EQ(c.origin == 1 ? 1 : 0, source);
    EXPECT_EQ("next", ownLine.substr(static_cast<std::size_t>(ownPos - 1)));
    // The parent's position has to pass its set even when the own set was taken, or the two lines
    // would no longer be read in step.
    EXPECT_EQ("after", parentLine.substr(static_cast<std::size_t>(parentPos - 1)));
  }
}

TEST(RawDataScenarioMerge, CountsAreTrustedOnlyAsFarAsTheLineGoes) {
  // In the sets above, the third field matches the number of value pairs that follow the units.
  // Here it claims 32000 while the line ends after two values.
  const std::string ownLine = ",RDS9,32000,32000,feet,1,2";
  const std::string parentLine = ",RDS1,1,0,feet,None";
  std::int32_t ownPos = 2;
  std::int32_t parentPos = 2;
  int origin = 0;
  std::int32_t source = 0;
  const std::string merged =
      CScenarioManager::BuildRawDataScenarioData(1, ownPos, ownLine, parentPos, parentLine, 0, origin, source, "S");
  EXPECT_EQ(ownLine, merged);
  // One past the last character, counted from 1: the reading stopped at the end of the line.
  EXPECT_EQ(static_cast<std::int32_t>(ownLine.size()) + 1, ownPos);
}

}  // namespace
