// The optimization's helpers: method and parameter texts, the goal parameters' units, locations
// and results, the cost databases of a range set, and the linked pipes that windows list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/optimization/LinkedPipeGroups.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationNames.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "optimization/VrkGoalParameterNames.h"
#include "optimization/VrkParameterNames.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"

namespace {

// Checks the lookups that turn method, parameter and pipe numbers into texts, units and lists, and
// the upkeep of range sets and pipe links. The first two tests compare lookup tables that depend
// on a pair of numbers, so the same index means different things under different kinds. The later
// tests use a fixture that builds pipes and database connections in the global lists. Pipes there
// have both a position in the list and a user number; links and list entries use the number, while
// linked groups return the position.
TEST(OptimizationNames, MethodsAndParameterTexts) {
  // The second argument picks the form: 0 the name, 1 the abbreviation first, 2 the abbreviation
  // alone, 3 the name first. An unknown method or form gives an empty text.
  EXPECT_EQ(Optimization::GetVRKMethodName(1, 0), "Modified Method of Feasible Directions");
  EXPECT_EQ(Optimization::GetVRKMethodName(1, 1), "MMFD  (Modified Method of Feasible Directions)");
  EXPECT_EQ(Optimization::GetVRKMethodName(3, 2), "SQP");
  EXPECT_EQ(Optimization::GetVRKMethodName(3, 3), "Sequential Quadratic Programming  (SQP)");
  EXPECT_EQ(Optimization::GetVRKMethodName(2, 1), "");
  EXPECT_EQ(Optimization::GetVRKMethodName(1, 4), "");
  EXPECT_EQ(Optimization::GetObjectiveKindFromName("Engineering Parameter"), 11);
  EXPECT_EQ(Optimization::GetObjectiveKindFromName("Non-Monetary Parameter"), 0);
  // The same index and kind name different entries in the two tables.
  EXPECT_EQ(Optimization::GetGeneticParameterDescription(3, 1), "Crossover rate for genetic algorithm.");
  // Finding the text at position 0 with the search limited to position 0 is a test for how the
  // description begins.
  EXPECT_EQ(Optimization::GetOptimizationParameterDescription(3, 1, false).rfind("Maximum absolute change", 0), 0u);
  EXPECT_NE(Optimization::GetOptimizationParameterDescription(8, 0, true),
            Optimization::GetOptimizationParameterDescription(8, 0, false));
  // Kinds 2 and 3 share one text at index 4, so a change to one has to keep the other in step.
  EXPECT_EQ(Optimization::GetOptimizationParameterDescription(4, 3, false),
            Optimization::GetOptimizationParameterDescription(4, 2, false));
  EXPECT_EQ(Optimization::GetOptimizationParameterDescription(2, 0, false), "");
  // Every line of the default parameter table has its help text (the two unnamed lines too).
  Optimization::OptControlData record;
  Optimization::InitOptimizationControl(record, false, false);
  // The loop starts at 1 because the table lines count from there.
  for (std::size_t i = 1; i < record.GradientInfo.size(); ++i) {
    const auto& line = record.GradientInfo[i];
    EXPECT_FALSE(Optimization::GetOptimizationParameterDescription(line.ParamIndex, line.ParamKind, false).empty())
        << "line " << i;
  }
  for (std::size_t i = 1; i < record.GeneticInfo.size(); ++i) {
    const auto& line = record.GeneticInfo[i];
    if (line.Name == "Print Text Debug File") continue;  // kind 2 index 4: no text of its own
    EXPECT_FALSE(Optimization::GetGeneticParameterDescription(line.ParamIndex, line.ParamKind).empty()) << line.Name;
  }
  record.Method = 6;
  Optimization::OptControl = record;
  EXPECT_TRUE(Optimization::IsGeneticMethod());
  EXPECT_TRUE(Optimization::IsGeneticWithContinuousStart());
  Optimization::OptControl.Method = 5;
  EXPECT_FALSE(Optimization::IsGeneticWithContinuousStart());
  // These plain tests have no fixture to clean up after them, so the shared control is reset by
  // hand.
  Optimization::OptControl = Optimization::OptControlData{};
}

TEST(GoalParameters, UnitsLocationsAndResultsOfEachKind) {
  // The two unit fields differ where a value and a difference of values convert differently: a
  // temperature is kTemperature as a point but kTempDiff as a difference. The inlet and outlet
  // fields are the output parameter IDs expected for locations 1 and 2.
  struct Case {
    std::int16_t kind;
    std::int16_t parameter;
    const char* name;
    std::int16_t pointUnits;
    std::int16_t diffUnits;
    bool location;
    std::int16_t inlet;
    std::int16_t outlet;
  };
  // A unit type of -1 means no unit family, as for Cv. The pairs 11/2, 22/0 and 0/17 name nothing
  // and must give an empty name, -1, no location and ID 0. Pair 3/1 shows that the IDs of the two
  // ends may differ even where no location is offered.
  const Case cases[] = {
      {0, 3, "Pressure Stagnation", Units::kPressure, Units::kPressureDiff, true, 11, 12},
      {0, 9, "Pressure Drop Friction", Units::kPressureDiff, Units::kPressureDiff, false, 142, 142},
      {0, 12, "Head Gradient", -1, -1, false, 26, 26},
      {0, 13, "Temperature", Units::kTemperature, Units::kTempDiff, true, 35, 36},
      {0, 14, "Temperature Loss", Units::kTempDiff, Units::kTempDiff, false, 38, 38},
      {1, 6, "Temperature", Units::kTemperature, Units::kTempDiff, true, 14, 15},
      {8, 4, "Temperature", Units::kTemperature, Units::kTempDiff, true, 14, 15},
      {8, 6, "Hydraulic Gradeline", Units::kLength, Units::kLength, true, 7, 8},
      {3, 1, "Pressure Static", Units::kPressure, Units::kPressureDiff, false, 1, 2},
      {9, 8, "Cv", -1, -1, false, -7, -7},
      {9, 9, "Open Percentage", Units::kPercent, Units::kPercent, false, -9, -9},
      {9, 10, "Temperature", Units::kTemperature, Units::kTempDiff, true, 14, 15},
      {11, 2, "", -1, -1, false, 0, 0},
      {15, 0, "Heat Rate In", Units::kHeatRate, Units::kHeatRate, false, -7, -7},
      {17, 8, "Power Overall", Units::kPower, Units::kPower, false, -7, -7},
      {17, 11, "NPSH Margin Ratio", -1, -1, false, -37, -37},
      {-1, 4, "Head Rate In", Units::kHeatRate, Units::kHeatRate, false, 35, 35},
      {22, 0, "", -1, -1, false, 0, 0},
      {0, 17, "", -1, -1, false, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Optimization::GetGoalParameterName(c.kind, c.parameter), c.name) << c.kind << "/" << c.parameter;
    EXPECT_EQ(Optimization::GetGoalParameterUnitType(c.kind, c.parameter, false), c.pointUnits) << c.name;
    EXPECT_EQ(Optimization::GetGoalParameterUnitType(c.kind, c.parameter, true), c.diffUnits) << c.name;
    EXPECT_EQ(Optimization::GoalParameterHasLocation(c.kind, c.parameter), c.location) << c.name;
    EXPECT_EQ(Optimization::GetGoalOutputParameterID(c.kind, c.parameter, 1), c.inlet) << c.name;
    EXPECT_EQ(Optimization::GetGoalOutputParameterID(c.kind, c.parameter, 2), c.outlet) << c.name;
  }
  EXPECT_EQ(Optimization::GetGroupSumOutputParameterID(2, true), 18);
  EXPECT_EQ(Optimization::GetGroupSumOutputParameterID(2, false), 52);
  EXPECT_EQ(Optimization::GetGroupSumOutputParameterID(5, true), 0);
  // Index 11 of kind 17 is a named entry in the table above, so the number returned is itself a
  // usable index and a loop has to include it.
  EXPECT_EQ(Optimization::GetNumGoalParameters(17), 11);
  EXPECT_EQ(Optimization::GetNumGoalParameters(-2), -1);
  // The same name sits at 5 for kind 8 and at 4 for kind 1, so an index may not be carried from
  // one kind to another. Names match by exact case, and a miss gives -1 because 0 can be a real
  // index.
  EXPECT_EQ(Optimization::GetGoalParameterIndex(8, "Energy Gradeline"), 5);
  EXPECT_EQ(Optimization::GetGoalParameterIndex(1, "Energy Gradeline"), 4);
  EXPECT_EQ(Optimization::GetGoalParameterIndex(8, "energy gradeline"), -1);
  EXPECT_EQ(Optimization::GetVariableParameterIndex(17, "Impeller Size"), 3);
  EXPECT_EQ(Optimization::GetVariableParameterIndex(6, "Loss Factor"), -1);
}

// Gives each test empty range sets and database connections and a pipe list holding only its
// placeholder. The static helpers add to these globals, so the order of their calls decides the
// indexes the tests expect.
class RangeSetsAndLinks : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    Optimization::ClearPipeSizeSets();
    COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
    COMPDATA::PipeTagRegister->RegisterType = 2;
    // Slot 0 is taken by a temporary pipe so that real pipes start at index 1. Without it the
    // first pipe added would get index 0 and NumPipes would be one short.
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::PipeList[0]->ThisIsATempObj = true;
    COMPDATA::DatabaseConnections.clear();
  }
  void TearDown() override {
    Optimization::ClearPipeSizeSets();
    COMPDATA::DatabaseConnections.clear();
    ProjectFixture::TearDown();
  }
  // Adds a pipe at the end of the list: its index is its position, while its number is free.
  // Calling it first with number 4 gives index 1. The link is the number of the pipe it follows,
  // -1 for a pipe that others may link to, or 0 for none.
  static CPipe& AddPipe(std::int16_t number, std::int16_t flag, std::int16_t link, const std::string& name = "Pipe") {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    // The placeholder is not counted, so the pipe just added is at index NumPipes.
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = GLOBAL::NumPipes;
    pipe.UpdateTagOnly(number);
    pipe.SetName(name);
    pipe.OptimizeFlag = flag;
    pipe.SetLinkData(link);
    pipe.ShowOnWorkspace = 5;
    return pipe;
  }
  static void Connect(const std::string& description, std::int16_t pipeCosts) {
    auto db = std::make_unique<CDatabaseObject>();
    db->Description = description;
    db->DBCategory = 2;
    // Field 12 says whether the pipe costs of the database are connected; a database listed with 0
    // here counts as missing for a range set.
    db->SetDBField(12, pipeCosts);
    COMPDATA::DatabaseConnections.push_back(std::move(db));
  }
  static std::vector<std::string> Items(const ui::ListControl& list) {
    std::vector<std::string> items;
    // Text and item data are joined, so that one comparison covers what the user sees and the
    // number stored behind it.
    for (int i = 0; i < list.listCount(); ++i) items.push_back(list.list(i) + "=" + std::to_string(list.itemData(i)));
    return items;
  }
};

TEST_F(RangeSetsAndLinks, CostDatabasesOfARangeSet) {
  Connect("Steel Prices", 1);
  Connect("Old Prices", 0);  // its pipe costs not connected
  Optimization::PipeSizeRangeSet set;
  set.Name = "Main";
  // The three names cover a database whose pipe costs are off, one that matches a connected
  // database except for case, and one that does not exist.
  set.CostDBs = {"Old Prices", "steel prices", "Gone"};
  const std::int16_t index = Optimization::AddPipeSizeSet(set);
  // With true the call only reports that the set holds names without a connected database; with
  // false it also removes them.
  EXPECT_TRUE(Optimization::CheckRangeSetCostDBs(index, true));
  EXPECT_EQ(Optimization::PipeSizeSets[1].CostDBs.size(), 3u);  // checking changes nothing
  EXPECT_TRUE(Optimization::CheckRangeSetCostDBs(index, false));
  // The match with the connected databases ignores case, but the set keeps its own spelling.
  // RangeSetUsesCostDB below does compare case, so callers must pass the name as the set holds it.
  EXPECT_EQ(Optimization::PipeSizeSets[1].CostDBs, (std::vector<std::string>{"steel prices"}));
  EXPECT_FALSE(Optimization::CheckRangeSetCostDBs(index, true));
  EXPECT_TRUE(Optimization::RangeSetUsesCostDB(index, "steel prices"));
  EXPECT_FALSE(Optimization::RangeSetUsesCostDB(index, "Steel Prices"));  // names compare exactly
  // The last database removed: the set uses them all.
  Optimization::RemoveCostDBFromRangeSet(index, "steel prices");
  // Adding the name twice leaves one entry. The check then drops it as not connected, which
  // empties the list.
  Optimization::AddCostDBToRangeSet(index, "Gone");
  Optimization::AddCostDBToRangeSet(index, "Gone");
  EXPECT_EQ(Optimization::PipeSizeSets[1].CostDBs.size(), 1u);
  Optimization::CheckRangeSetCostDBs(index, false);
  // An empty list means every database, not none, so removing the last name widens the choice and
  // even an unknown name is accepted.
  EXPECT_TRUE(Optimization::RangeSetUsesAllCostDBs(index));
  EXPECT_TRUE(Optimization::RangeSetUsesCostDB(index, "Anything"));
  // Indexes outside the table do nothing.
  Optimization::AddCostDBToRangeSet(7, "X");
  Optimization::ClearRangeSetCostDBs(0);
  EXPECT_FALSE(Optimization::CheckRangeSetCostDBs(7, false));

  ui::test::Harness harness;
  ui::Form form(harness, "RangeSetForm", "Range Sets");
  ui::ListBox list(form, "LST_Sets");
  // This set becomes number 2, the index stored as its item data and used in the checks of sets in
  // use.
  Optimization::AddPipeSizeSet(Optimization::PipeSizeRangeSet{"Branch", 0, "Steel", {}, {}, 0, {}, {}});
  Optimization::FillPipeSizeRangeList(list);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"Main=1", "Branch=2"}));
  EXPECT_EQ(list.listIndex(), -1);

  // Naming a set is not enough to put it in use: with flag 0 the pipe is ignored, and with flag 1
  // the same name counts. Set 1 stays unused because no pipe names it.
  AddPipe(1, 0, 0).SetPipeSizeRangeName("Branch");
  EXPECT_FALSE(Optimization::RangeSetInUse(2));  // the pipe is not optimized discretely
  GLOBAL::PipeList[1]->OptimizeFlag = 1;
  EXPECT_TRUE(Optimization::RangeSetInUse(2));
  EXPECT_FALSE(Optimization::RangeSetInUse(1));
}

TEST_F(RangeSetsAndLinks, LinkedPipesAndTheListsOfThem) {
  // The pipes are added out of number order on purpose to separate index from number: pipe 4 has
  // index 1, pipe 1 index 2, pipe 2 index 3 and pipe 3 index 4.
  AddPipe(4, 5, -1, "Main");
  AddPipe(1, 5, -1);
  AddPipe(2, 5, 1);
  AddPipe(3, 1, 2);  // a dependent case of pipe 2, which follows pipe 1
  AddPipe(5, 4, 0);
  AddPipe(6, 5, 4);
  // Both pipe 2 and pipe 3 count, as pipe 3 reaches pipe 1 through pipe 2. A number that no pipe
  // has, such as 9, gives 0.
  EXPECT_EQ(Optimization::CountPipesLinkedTo(1, false), 2);
  EXPECT_EQ(Optimization::CountPipesLinkedTo(1, true), 1);
  EXPECT_EQ(Optimization::CountPipesLinkedTo(4, false), 1);
  EXPECT_EQ(Optimization::CountPipesLinkedTo(9, false), 0);

  ui::test::Harness harness;
  ui::Form form(harness, "PipeForm", "Pipe");
  ui::ListBox list(form, "LST_Links");
  Optimization::FillLinkToPipeList(list);
  // Only pipes with link -1 are offered, sorted by number. The name is added for Main but not for
  // the plain name Pipe.
  EXPECT_EQ(Items(list), (std::vector<std::string>{"1=1", "4   (Main)=4"}));
  Optimization::FillDependentPipeList(list, 2);
  // The list is refilled, not extended. Pipe 2 is left out as the pipe being edited, and pipe 3
  // because it is itself a dependent case.
  EXPECT_EQ(Items(list), (std::vector<std::string>{"1=1", "4   (Main)=4", "5=5", "6=6"}));

  std::int16_t count = -1;
  std::vector<std::int16_t> groups;
  Optimization::GetLinkedPipeGroups(count, groups);
  // Slot 0 is unused; index 2 is pipe 1 and index 1 is pipe 4.
  EXPECT_EQ(groups, (std::vector<std::int16_t>{0, 2, 1}));  // indexes, by pipe number

  // Selecting the dependent pipe 3 selects every pipe of its link basis.
  GLOBAL::PipeList[4]->Selected = true;
  GLOBAL::PipeList[6]->Selected = false;
  Optimization::SelectPipesOfLinkBasis();
  std::vector<std::int16_t> selected;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->Selected) selected.push_back(GLOBAL::PipeList[static_cast<std::size_t>(i)]->Number());
  EXPECT_EQ(selected, (std::vector<std::int16_t>{1, 2, 3}));
  // The shared count has to be brought up to date together with the flags of the pipes.
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 3);
}

}  // namespace
