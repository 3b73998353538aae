// Optimization lists and pipe size range sets read from their model file sections: lookups by
// name, the cost database list of older files, and the width and height tables of ducts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/COMMON.h"
#include "files/READMOD.h"
#include "model/optimization/OptimizationLists.h"
#include "model/optimization/PipeSizeRanges.h"
#include "tests/support/ProjectFixture.h"

namespace {

// Each test writes the global lists or feeds section text to the reader, then compares lookups,
// sets and problem texts with expected values. The lists are process-wide, so they are cleared
// before and after every test. Index 0 stands for no list, and both lists and range sets count
// from 1. The message box handler answers 1 and the beep handler does nothing, so neither can hold
// up a run.
class OptimizationLists : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 1; });
    COMMON::SetBeepHandler([] {});
    Optimization::ClearOptimizationLists();
  }
  void TearDown() override {
    Optimization::ClearOptimizationLists();
    ProjectFixture::TearDown();
  }

  // Reads a "[PIPE SIZE RANGES]" body (the lines after the heading).
  static void ReadRanges(const std::string& body) {
    READMOD::KeywordFile file;
    file.LoadText(body);
    Optimization::ReadPipeSizeRanges(file);
  }
};

// The "None" entry sits in slot 1 and still looks up as 0, while "Main" behind it gives 2. Names
// match by case, so "main" finds nothing, and each kind of list is numbered on its own.
TEST_F(OptimizationLists, NoneNamesNoListAndTheLastOfANameIsFound) {
  Optimization::OptListData list;
  list.ListName = "None";
  Optimization::PumpLists.push_back(list);
  list.ListName = "Main";
  Optimization::PumpLists.push_back(list);
  Optimization::ControlValveLists.push_back(list);
  EXPECT_EQ(Optimization::GetPumpListIndex("None"), 0);
  EXPECT_EQ(Optimization::GetPumpListIndex("Main"), 2);
  EXPECT_EQ(Optimization::GetPumpListIndex("main"), 0);
  EXPECT_EQ(Optimization::GetControlValveListIndex("Main"), 1);
}

TEST_F(OptimizationLists, CostDatabasesOfARangeSetIncludingOlderFiles) {
  struct Case {
    const char* setLine;
    std::vector<std::string> databases;
  };
  // The character \x15 stands for a comma inside a name, because a plain comma would split the
  // field. The first line counts two databases of one name and keeps one. A count of 0 with NA
  // names gives none, but a line that ends before the count gives %ALL%. The last two carry names
  // in the older fields, which are used although the count is 0.
  const Case cases[] = {
      {"Range 1= A, 0, Steel, 0,NA,NA,NA,2,Costs\x15 2024,Costs\x15 2024", {"Costs, 2024"}},
      {"Range 1= A, 0, Steel, 0,NA,NA,NA,0", {}},
      {"Range 1= A, 0, Steel, 0,NA,NA,NA", {"%ALL%"}},
      {"Range 1= A, 0, Steel, 0,All Cost Databases,NA,NA,0", {"%ALL%"}},
      {"Range 1= A, 0, Steel, 0,Plant Costs,Pump Costs,NA,0", {"Plant Costs", "Pump Costs"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setLine);
    // Every case names its set A, so the sets of the case before must be gone.
    Optimization::ClearPipeSizeSets();
    ReadRanges(std::string("Number Size Ranges =1\r\n") + c.setLine + "\r\n");
    ASSERT_EQ(Optimization::NumPipeSizeSets, 1);
    EXPECT_EQ(Optimization::PipeSizeSets[1].CostDBs, c.databases);
  }
}

// The sizes 10x6, 12x6 and 10x8 give widths 10 and 12 and heights 6 and 8, each value once, in
// order of first appearance. These two tables count from 0, unlike the sets.
TEST_F(OptimizationLists, ADuctSetKeepsItsDistinctWidthsAndHeightsInOrder) {
  ReadRanges("Number Size Ranges =2\r\n"
             "Range 1= Ducts, 0, Sheet Metal, 3,NA,NA,NA,0\r\n"
             "    1, 10x6, Std,0,10,6,4\r\n"
             "    1, 12x6, Std,0,12,6,4\r\n"
             "    1, 10x8, Std,0,10,8,4\r\n"
             "Range 2= Ducts, 0, Sheet Metal, 1,NA,NA,NA,0\r\n"
             "    2, 20x20, Std,0,20,20,4\r\n");
  // The second set of the same name is skipped with its size line.
  ASSERT_EQ(Optimization::NumPipeSizeSets, 1);
  const Optimization::PipeSizeRangeSet& set = Optimization::PipeSizeSets[1];
  // The 4 comes from the last field of the size lines, as the set line has no such field.
  EXPECT_EQ(set.Geometry, 4);
  ASSERT_EQ(set.Widths.size(), 2u);
  EXPECT_EQ(set.Widths[0].IDFeet, 10.0f);
  EXPECT_EQ(set.Widths[1].WidthFeet, 12.0f);
  ASSERT_EQ(set.Heights.size(), 2u);
  EXPECT_EQ(set.Heights[0].HeightFeet, 6.0f);
  EXPECT_EQ(set.Heights[1].IDFeet, 8.0f);
}

TEST_F(OptimizationLists, RangeSetCountsThatDoNotMatchTheirLines) {
  struct Case {
    const char* what;
    const char* body;
    std::vector<std::size_t> sizes;  // sizes of each set read
    const char* problem;
  };
  // Set A announces 3 sizes but "Range 2=" follows its first, so it keeps 1 and B is still read. A
  // size line numbered 7 inside set 1 drops all of that set's sizes, even the good first one, yet
  // the set itself stays.
  const Case cases[] = {
      {"matching counts",
       "Number Size Ranges =2\r\nRange 1= A, 0, Steel,1,NA,NA,NA,0\r\n    1, 2 inch, STD,0.17,0,0,0\r\n"
       "Range 2= B, 0, Steel,1,NA,NA,NA,0\r\n    2, 3 inch, STD,0.25,0,0,0\r\n",
       {1, 1}, ""},
      {"a set announcing more sizes than it has",
       "Number Size Ranges =2\r\nRange 1= A, 0, Steel,3,NA,NA,NA,0\r\n    1, 2 inch, STD,0.17,0,0,0\r\n"
       "Range 2= B, 0, Steel,1,NA,NA,NA,0\r\n    2, 3 inch, STD,0.25,0,0,0\r\n \r\n",
       {1, 1}, "Pipe Size Range: A holds 1 of its 3 sizes"},
      {"size lines out of step",
       "Number Size Ranges =1\r\nRange 1= A, 0, Steel,2,NA,NA,NA,0\r\n    1, 2 inch, STD,0.17,0,0,0\r\n"
       "    7, 3 inch, STD,0.25,0,0,0\r\n",
       {0}, "Pipe Size Range: A has size lines out of step; the set keeps no sizes"},
      {"more sets announced than held",
       "Number Size Ranges =5\r\nRange 1= A, 0, Steel,1,NA,NA,NA,0\r\n    1, 2 inch, STD,0.17,0,0,0\r\n \r\n",
       {1}, "Number Size Ranges = 5, but the file holds 1"},
  };
  for (const Case& c : cases) {
    Optimization::ClearPipeSizeSets();
    READMOD::KeywordFile file;
    file.LoadText(c.body);
    EXPECT_EQ(Optimization::ReadPipeSizeRanges(file), c.problem) << c.what;
    // A fatal check, because the loop below indexes one set for each expected size count.
    ASSERT_EQ(static_cast<std::size_t>(Optimization::NumPipeSizeSets), c.sizes.size()) << c.what;
    for (std::size_t i = 0; i < c.sizes.size(); ++i)
      EXPECT_EQ(Optimization::PipeSizeSets[i + 1].Sizes.size(), c.sizes[i]) << c.what << " set " << i + 1;
  }
}

}  // namespace
