// Graph sets: the list's order on removal, names with commas, old files whose pipe lists hold
// positions, and a section read without its closing line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/CGraphSet.h"
#include "files/READMOD.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Drawing.h"
#include "tests/support/ProjectFixture.h"

namespace {

// The handler installed in SetUp captures nothing, so the shown texts live in this function's
// static vector. It outlasts a single test, which is why SetUp clears it.
std::vector<std::string>& GraphSetMessages() {
  static std::vector<std::string> shown;
  return shown;
}

// The member sets is the list under test. The tests pass a separate CGraphSet, working, which
// LoadSet fills together with graph.
class GraphSets : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    GraphSetMessages().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      GraphSetMessages().push_back(text);
      return 1;
    });
    sets.Reset();
  }

  // Reads a "[GRAPH SETS]" section given as its body.
  std::string Read(const std::string& body, std::int32_t product, float version) {
    READMOD::KeywordFile file;
    file.LoadText("[GRAPH SETS]\r\n" + body);
    // ReadAllSets is not handed the file, so the section has to be loaded before it is called.
    READMOD::LoadSection(file, "[GRAPH SETS]");
    std::string error;
    sets.ReadAllSets(error, product, version);
    return error;
  }

  CGraphSet sets;
  ui::GraphModel graph;
};

TEST_F(GraphSets, RemovingMovesTheLastSetIntoTheGap) {
  CGraphSet working;
  for (const char* name : {"One", "Two", "Three"}) sets.AddSet(name, working, graph);
  EXPECT_EQ(sets.RecentSet, "Three");
  sets.BackupGraphSets();
  // Positions count from 1. One, Two, Three becomes Three, Two: the last set fills slot 1 and Two
  // stays in slot 2.
  sets.RemoveSet("One");
  ASSERT_EQ(sets.NumGraphSets(), 2);
  EXPECT_EQ(sets.GraphSetName(1), "Three");
  EXPECT_EQ(sets.GraphSetName(2), "Two");
  // Three is still the recent set here, so removing it puts the name back to "None".
  sets.RemoveSet("Three");
  EXPECT_EQ(sets.RecentSet, "None");
  sets.RestoreGraphSets();
  EXPECT_EQ(sets.NumGraphSets(), 3);
  EXPECT_EQ(sets.GraphSetName(1), "One");
  sets.RemoveSet("One");
  sets.RestoreGraphSets();  // the backup was used up: nothing changes
  EXPECT_EQ(sets.NumGraphSets(), 2);
}

TEST_F(GraphSets, NamesKeepTheirCommasButNotTheirOuterBlanks) {
  CGraphSet working;
  sets.AddSet("  North, upper ", working, graph);
  std::string out;
  sets.SaveAllSets(out);
  // Commas separate the fields of a data line, so a comma inside a name is written as character
  // 0x15 and turned back on reading.
  EXPECT_NE(out.find("Graph Set #1 Data = North\x15 upper,0,"), std::string::npos) << out;
  CGraphSet read;
  READMOD::KeywordFile file;
  file.LoadText(out);
  READMOD::LoadSection(file, "[GRAPH SETS]");
  std::string error;
  read.ReadAllSets(error, 11, 7.0f);
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_EQ(read.GraphSetName(1), "North, upper");
  EXPECT_EQ(read.RecentSet, "North, upper");
}

TEST_F(GraphSets, OldFilesListPipePositionsThatBecomeTheirNumbers) {
  // Slot 0 stays empty so that positions run from 1. Position i holds pipe number 100 + i, which
  // keeps a position from passing for a number.
  GLOBAL::PipeList.resize(1);
  for (std::int16_t i = 1; i <= 9; ++i) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::PipeList.back()->UpdateTagOnly(static_cast<std::int16_t>(100 + i));
  }
  GLOBAL::NumPipes = 9;
  // A profile set of version 6 with the pipes at positions 2, 5, 9 and 12, stored with the old
  // animate code 3.
  const std::string body =
      "Number of Graph Sets=1\r\nGraph Set #1 Data = Profile,2,0,4,2,5,9,12,1,3,3,0,,0,0,0\r\n"
      "Graph Set #1 Template = Style=1\r\nRecentSet = Profile\r\n";
  EXPECT_EQ(Read(body, 11, 6.0f), "");
  CGraphSet working;
  sets.LoadSet("Profile", working, graph);
  // Positions 2, 5 and 9 become 102, 105 and 109. Position 12 lies beyond the nine pipes and is
  // dropped.
  EXPECT_EQ(working.SelectedPipes, (std::vector<std::int16_t>{102, 105, 109}));
  EXPECT_EQ(working.ProfileType, 4);
  EXPECT_EQ(graph.style, 1);
  ASSERT_EQ(GraphSetMessages().size(), 1u);
  EXPECT_NE(GraphSetMessages()[0].find("converted from an older version"), std::string::npos);
  // The numbers are stored: loading again converts nothing more.
  EXPECT_EQ(sets.SetRecord(1)->ParameterData.rfind("2,0,3,102,105,109,", 0), 0u) << sets.SetRecord(1)->ParameterData;
  sets.LoadSet("Profile", working, graph);
  EXPECT_EQ(GraphSetMessages().size(), 1u);
  EXPECT_EQ(working.SelectedPipes, (std::vector<std::int16_t>{102, 105, 109}));

  // The same set in a version 7 file is already numbers.
  sets.Reset();
  Read("Number of Graph Sets=1\r\nGraph Set #1 Data = Profile,2,0,2,5,9,0\r\nRecentSet = Profile\r\n", 11, 7.0f);
  sets.LoadSet("Profile", working, graph);
  // Taken as positions, 5 and 9 would have become 105 and 109.
  EXPECT_EQ(working.SelectedPipes, (std::vector<std::int16_t>{5, 9}));
}

TEST_F(GraphSets, AMissingClosingLineIsNamedAndLeavesNoRecentSet) {
  EXPECT_EQ(Read("Number of Graph Sets=1\r\nGraph Set #1 Data = A,1\r\nGraph Set #1 Template = \r\n", 11, 7.0f),
            "Can't find variable name RecentSet");
  // The set read before the missing line was noticed stays in the list.
  EXPECT_EQ(sets.NumGraphSets(), 1);
  EXPECT_EQ(sets.RecentSet, "None");
  sets.RecentSet = "Kept";
  // With a count of 0 the file's RecentSet line does not replace the name already held.
  EXPECT_EQ(Read("Number of Graph Sets=0\r\nRecentSet = Other\r\n", 11, 7.0f), "");
  EXPECT_EQ(sets.RecentSet, "Kept");
}

}  // namespace
