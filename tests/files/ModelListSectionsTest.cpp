// The model-wide sections that live with their owners: bookmarks, graph sets, goal-seek data and
// the optimization lists travel with the model file, and damaged sections read what they can.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/CBookmark.h"
#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "files/CGraphSet.h"
#include "files/DIALOG.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptimizationLists.h"
#include "model/optimization/PipeSizeRanges.h"
#include "platform/ui/Drawing.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// The list is a function-local static handed out by reference, because the message handler
// installed in SetUp captures nothing and can reach shared state only through a call like this
// one. Tests read it and clear it through the same reference.
std::vector<std::string>& SectionMessages() {
  static std::vector<std::string> messages;
  return messages;
}

// Binary mode keeps the \r\n pairs that the expected strings spell out. A file that can't be
// opened yields an empty string, so the caller's text checks fail instead of the read throwing.
std::string SectionsReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The model, its lists and the constraint managers are process-wide globals, so the fixture
// rebuilds them before a test and clears them afterwards. Save and Open are the two halves of a
// round trip through a folder named after the running test.
class ModelListSections : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // RUREVUV_HOME must be set by now, since getenv returns null for an unset variable and a path
    // can't be built from null.
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an earlier run left behind, so a stale model file can't satisfy an Open. A
    // folder that doesn't exist is not an error here.
    fs::remove_all(folder);
    fs::create_directories(folder);
    SectionMessages().clear();
    // Collects the text in place of a dialog that would wait for a user, and returns 1 as the
    // answer. Tests count the collected messages, so an unexpected one is noticed too.
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      SectionMessages().push_back(text);
      return 1;
    });
    COMMON::SetBeepHandler([] {});
    VERSION::SetVersionInfo();
    COMPDATA::GeneralPrefs = GeneralPrefsData{};
    COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
    COMPDATA::PipeTagRegister->RegisterType = 2;
    Optimization::InitializeConstraintManagers();
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    WORKMOD::SetupNewProject();
  }
  // ClearModel runs while the tag register still exists, as it does in SetUp; the register is
  // released after it.
  void TearDown() override {
    WORKMOD::ClearModel();
    COMPDATA::PipeTagRegister.reset();
    ProjectFixture::TearDown();
  }

  // The target is passed through the two globals, not as an argument, so both are set before the
  // write. A failed write is recorded without stopping the test, and the returned bytes are what
  // is on disk.
  std::string Save(const std::string& name) {
    const fs::path path = folder / name;
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = name;
    EXPECT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
    return SectionsReadAll(path);
  }

  // With text given, the file is overwritten with it first; with null, whatever is already on disk
  // is read. The model is emptied before reading, so what a test finds afterwards came from the
  // file. The read result is returned unchecked, and callers assert that it is 0.
  std::int16_t Open(const std::string& name, const std::string* text = nullptr) {
    const fs::path path = folder / name;
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and closed before ReadModelFile opens the path.
    if (text) std::ofstream(path, std::ios::binary) << *text;
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = name;
    // Cleared just before the read, so the messages a test counts belong to this read and not to
    // the earlier save or reset.
    SectionMessages().clear();
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    return result;
  }

  // Changes the first match only and works on a copy, so the caller's text stays intact for the
  // next variation. A missing pattern fails the test; otherwise a change in the file format would
  // leave the text undamaged and the case would prove nothing.
  static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }

  fs::path folder;
};

TEST_F(ModelListSections, AModelWithoutThemWritesOnlyTheSectionsThatAreAlwaysThere) {
  const std::string text = Save("Empty.qrl");
  EXPECT_EQ(text.find("[BOOKMARKS]"), std::string::npos);
  EXPECT_EQ(text.find("[PIPE SIZE RANGES]"), std::string::npos);
  EXPECT_EQ(text.find("[PIPE CONSTRAINT SETS]"), std::string::npos);
  // One unbroken string checks the order of these sections and that nothing is written between
  // them. The spacing around the equals signs differs between sections ("=0" and "= 0") and is
  // part of the expected bytes.
  EXPECT_NE(text.find(" \r\n[GRAPH SETS]\r\nNumber of Graph Sets=0\r\nRecentSet = None\r\n"
                      " \r\n[VRK DATA]\r\nNumber of Variables=0\r\nNext Variable ID=1\r\nNumber of Goals=0\r\n"
                      "Next Goal ID=1\r\nNumber of Transient Tables=0\r\n"
                      " \r\n[CONTROL VALVE LISTS]\r\nNumber Control Valve Lists =0\r\n"
                      " \r\n[CONTROL VALVE CONSTRAINT SETS]\r\nNumber Constraint Sets =0\r\n"
                      " \r\n[PUMP LISTS]\r\nNumber Pump Lists =0\r\n"
                      " \r\n[PUMP CONSTRAINT SETS]\r\nNumber Constraint Sets = 0\r\n"
                      " \r\n[JUNCTION LISTS]\r\nNumber Junction Lists =0\r\n"
                      " \r\n[JUNCTION CONSTRAINT SETS]\r\nNumber Constraint Sets = 0\r\n"
                      " \r\n[SCENARIO MANAGER]"),
            std::string::npos);
  ASSERT_EQ(Open("Empty.qrl"), 0);
  // The index after << is evaluated only when the check fails, which means the list has an entry,
  // so an empty list is never indexed.
  EXPECT_TRUE(SectionMessages().empty()) << SectionMessages()[0];
}

// Fills the sections, checks the saved text, reopens it, checks the values, then saves again and
// compares bytes. Names with commas are used throughout, because the comma also separates fields
// in the file.
TEST_F(ModelListSections, EverySectionTravelsWithTheModelAndSavesTheSameBytes) {
  COMPDATA::Bookmarks.AddBookmark(5, CBookmark::kJunction);
  COMPDATA::Bookmarks.AddBookmark(12, CBookmark::kPipe);

  CGraphSet working;
  working.GraphType = 1;
  working.JunctionsSystemCurve = 5;
  working.PressureType = 1;
  working.StartCurve = "0";
  working.EndCurve = "500";
  working.DataPoints = 20;
  working.XUnits = "gal/min";
  working.YUnits = "psia";
  ui::GraphModel graph;
  // Does not show up in the Data lines checked below, yet must come back from LoadSet, so the
  // graph's own settings are covered as well.
  graph.yTicks = 7;
  GLOBAL::GraphSet.AddSet("Main loop", working, graph);
  CGraphSet profile;
  profile.GraphType = 2;
  profile.SelectedPipes = {4, 9};
  profile.SelectedParameters = {3};
  profile.SelectedGroups = {"North"};
  profile.ProfileTime = 1.5f;
  profile.ProfileTimeUnits = "seconds";
  GLOBAL::GraphSet.AddSet("Pipe, path", profile, graph);

  // A reference to the global manager, so after an Open the same name shows the reloaded contents.
  CvrkManager& vrk = GLOBAL::VrkManager;
  CvrkVariable& variable = *vrk.VariableObj(vrk.AddVariable());
  // Ids are drawn separately from adding the entry. This takes 1, which is why the file then says
  // Next Variable ID=2. BoundLower is left unset on purpose for a later check.
  variable.VariableID = vrk.GetNextVaraibleIDToUse();
  variable.ObjectType = 17;
  variable.ObjectTag = 4;
  variable.ParameterType = 2;
  variable.BoundUpper = 1750.0f;
  CvrkGoal& goal = *vrk.GoalObj(vrk.AddGoal());
  goal.GoalID = vrk.GetNextGoalIDToUse();
  // The second draw replaces id 1 with 2, so the goal at position 1 carries id 2 and the next id
  // is 3. Position and id therefore can't be confused without a check failing.
  goal.GoalID = vrk.GetNextGoalIDToUse();
  goal.ObjectType = 0;
  goal.Object1Tag = "12";
  goal.Object1Location = 2;
  goal.ParameterType = 3;
  goal.GoalValue = 55.25f;
  goal.GoalValueUnits = "psig";
  goal.TransientTableName = "Ramp, slow";

  Optimization::PipeSizeRangeSet range;
  range.Name = "Steel, small";
  range.MaterialName = "Steel - ANSI";
  range.Sizes = {{"2 inch", "STD (schedule 40)", 0.1723f, 0.0f, 0.0f}, {"3 inch", "STD (schedule 40)", 0.2557f, 0, 0}};
  range.CostDBs = {"%ALL%"};
  Optimization::AddPipeSizeSet(range);
  Optimization::PumpListData pumps;
  pumps.ListName = "Boosters";
  pumps.ListItemNames = {"Pump A", "Pump, B"};
  pumps.ListItemSources = {2, 0};
  pumps.ListItemValues = {"15 hp", ""};
  Optimization::PumpLists.push_back(pumps);
  Optimization::OptListData valves;
  // A list with no members must survive the round trip as a header line with count 0.
  valves.ListName = "Valves";
  Optimization::ControlValveLists.push_back(valves);
  CConstraintManager& pipeSets = Optimization::PipeConstraints;
  pipeSets.ConstraintSet(pipeSets.CreateConstraintSet("Fast, lines"))->AddConstraintParam(1, "", 10.0f, "feet/sec");
  CConstraintManager& pumpSets = Optimization::PumpConstraints;
  pumpSets.ConstraintSet(pumpSets.CreateConstraintSet("Power"))->AddConstraintParam(212, "", 50.0f, "hp");

  const std::string text = Save("Lists.qrl");
  // A comma inside a name is stored as the character \x15: "Fast, lines" becomes "Fast\x15 lines".
  // In these literals the space after \x15 matters, because a hex escape swallows any hex digits
  // that follow it.
  EXPECT_NE(text.find(" \r\n[PIPE CONSTRAINT SETS]\r\nNumber Constraint Sets =1\r\n"
                      "Constraint Set 1= Fast\x15 lines,1\r\n     1,Velocity Maximum,10,feet/sec\r\n"
                      " \r\n[CONTROL VALVE LISTS]"),
            std::string::npos);
  EXPECT_NE(text.find("[PUMP CONSTRAINT SETS]\r\nNumber Constraint Sets = 1\r\nConstraint Set 1= Power,1\r\n"
                      "     212,Power Maximum,50,hp\r\n"),
            std::string::npos);
  EXPECT_NE(text.find(" \r\n[BOOKMARKS]\r\nNumberOfBookmarks =2\r\nBookmark 1 =5,1\r\nBookmark 2 =12,2\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("Graph Set #1 Data = Main loop,1,0,1,5,0,500,20,0,gal/min,psia,-1,0,0\r\n"), std::string::npos);
  // Selections are written as a count followed by the items: "2,4,9" is two pipes, "1,3" one
  // parameter and "1,North" one group.
  EXPECT_NE(text.find("Graph Set #2 Data = Pipe\x15 path,2,0,2,4,9,1,3,0,1.5,seconds,0,1,North,0,0,,,-1,0,0\r\n"),
            std::string::npos);
  // RecentSet has a line to itself, so its comma is written as it is.
  EXPECT_NE(text.find("RecentSet = Pipe, path\r\n"), std::string::npos);
  // The unset lower bound is written as -9E+29 and must read back as not present, while the upper
  // bound returns as 1750.
  EXPECT_NE(text.find("Number of Variables=1\r\nVariable #1= 1,17,4,2,0,-9E+29,1750\r\nNext Variable ID=2\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("Goal #1= 2,0,0,12,None,2,0,3,2,55.25,psig,Ramp\x15 slow,1\r\nNext Goal ID=3\r\n"),
            std::string::npos);
  EXPECT_NE(text.find(" \r\n[PIPE SIZE RANGES]\r\nNumber Size Ranges =1\r\n"
                      "Range 1= Steel\x15 small, 0, Steel - ANSI, 2,NA,NA,NA,1,%ALL%\r\n"
                      "    1, 2 inch, STD (schedule 40),0.1723,0,0,0\r\n"),
            std::string::npos);
  // The number that starts a member line is the number of its list, not of the member, so both
  // pumps start with 1.
  EXPECT_NE(text.find("Number Pump Lists =1\r\nPump List 1= Boosters,2\r\n   1,Pump A, 2, 15 hp\r\n"
                      "   1,Pump\x15 B, 0, \r\n"),
            std::string::npos);
  EXPECT_NE(text.find("Number Control Valve Lists =1\r\nCV List 1= Valves,0\r\n \r\n"), std::string::npos);

  ASSERT_EQ(Open("Lists.qrl"), 0);
  EXPECT_TRUE(SectionMessages().empty()) << SectionMessages()[0];
  ASSERT_EQ(COMPDATA::Bookmarks.NumBookmarks(), 2);
  EXPECT_EQ(COMPDATA::Bookmarks.BookmarkTag(2), 12);
  EXPECT_EQ(COMPDATA::Bookmarks.BookmarkObjType(2), CBookmark::kPipe);

  ASSERT_EQ(GLOBAL::GraphSet.NumGraphSets(), 2);
  EXPECT_EQ(GLOBAL::GraphSet.GraphSetName(2), "Pipe, path");
  EXPECT_EQ(GLOBAL::GraphSet.RecentSet, "Pipe, path");
  CGraphSet loaded;
  ui::GraphModel shown;
  GLOBAL::GraphSet.LoadSet("Pipe, path", loaded, shown);
  EXPECT_EQ(loaded.SelectedPipes, (std::vector<std::int16_t>{4, 9}));
  EXPECT_EQ(loaded.SelectedGroups, (std::vector<std::string>{"North"}));
  EXPECT_EQ(loaded.ProfileTime, 1.5f);
  EXPECT_EQ(shown.yTicks, 7);

  ASSERT_EQ(vrk.NumVariables(), 1);
  EXPECT_EQ(vrk.VariableObj(1)->BoundUpper, 1750.0f);
  EXPECT_FALSE(COMMON::IsValuePresent(vrk.VariableObj(1)->BoundLower));
  ASSERT_EQ(vrk.NumGoals(), 1);
  EXPECT_EQ(vrk.GoalObj(1)->TransientTableName, "Ramp, slow");
  EXPECT_EQ(vrk.GoalObj(1)->GoalValue, 55.25f);
  // A next id below one in use is raised past it, so no id is handed out twice.
  const std::string lowId = Replaced(text, "Next Goal ID=3", "Next Goal ID=1");
  ASSERT_EQ(Open("LowId.qrl", &lowId), 0);
  EXPECT_EQ(vrk.GetNextGoalIDToUse(), 3);
  // The draw above moved the goal counter on from 3 to 4. Reloading restores 3; without it the
  // second save would write a different next id and the final byte comparison would fail.
  ASSERT_EQ(Open("Lists.qrl"), 0);

  ASSERT_EQ(Optimization::NumPipeSizeSets, 1);
  // Sets and lists are counted from 1, but the sizes and members inside them from 0, so Sizes[1]
  // is the 3 inch entry and ListItemNames[1] the second pump.
  EXPECT_EQ(Optimization::PipeSizeSets[1].Name, "Steel, small");
  ASSERT_EQ(Optimization::PipeSizeSets[1].Sizes.size(), 2u);
  EXPECT_EQ(Optimization::PipeSizeSets[1].Sizes[1].IDFeet, 0.2557f);
  ASSERT_EQ(Optimization::NumPumpLists(), 1);
  EXPECT_EQ(Optimization::PumpLists[1].ListItemNames[1], "Pump, B");
  EXPECT_EQ(Optimization::PumpLists[1].ListItemValues[0], "15 hp");
  // No connected database holds the members: they keep their names with source 0.
  EXPECT_EQ(Optimization::PumpLists[1].ListItemSources[0], 0);
  ASSERT_EQ(Optimization::NumControlValveLists(), 1);
  EXPECT_EQ(Optimization::ControlValveLists[1].NumListItems(), 0);
  ASSERT_EQ(pipeSets.NumConstraintSets(), 1);
  EXPECT_EQ(pipeSets.ConstraintSet(1)->SetName, "Fast, lines");
  EXPECT_EQ(pipeSets.ConstraintSet(1)->ConstraintValue(1), 10.0f);
  ASSERT_EQ(pumpSets.NumConstraintSets(), 1);
  EXPECT_EQ(pumpSets.ConstraintSet(1)->ConstraintUnits(1), "hp");

  // Saved under another name, so equal bytes also show that the file name does not reach the text.
  const std::string again = Save("Again.qrl");
  // The pump member's source number is not kept for a component no database holds.
  EXPECT_EQ(again, Replaced(text, "   1,Pump A, 2, 15 hp", "   1,Pump A, 0, 15 hp"));
}

// One good file is the base, and each variation is cut from that same text, so damages don't add
// up. The single valve list serves as a witness: it lies after the graph sets and variables, so
// finding it shows that reading went on past the damage.
TEST_F(ModelListSections, DamagedSectionsReadWhatTheyHoldAndSayWhatIsMissing) {
  COMPDATA::Bookmarks.AddBookmark(5, CBookmark::kJunction);
  COMPDATA::Bookmarks.AddBookmark(12, CBookmark::kPipe);
  Optimization::OptListData valves;
  valves.ListName = "Valves";
  valves.ListItemNames = {"CV 1"};
  Optimization::ControlValveLists.push_back(valves);
  const std::string text = Save("Damaged.qrl");

  struct Case {
    const char* from;
    const char* to;
    std::int16_t bookmarks;
    const char* message;  // part of the one message shown, "" for none
  };
  // When a count is too high, the message names the last entry promised, not the first one absent:
  // with 32000 declared and two present, it is Bookmark 32000. Two billion variables are instead
  // refused against what the file can hold.
  const Case cases[] = {
      {"NumberOfBookmarks =2", "NumberOfBookmarks =3", 2, "Can't find variable name Bookmark 3"},
      {"NumberOfBookmarks =2", "NumberOfBookmarks =32000", 2, "Can't find variable name Bookmark 32000"},
      {"Bookmark 2 =12,2", "Bookmark 2 =5,1", 1, ""},  // a repeated bookmark is kept once
      {"Number of Variables=0", "Number of Variables=2000000000", 2, "more entries than the file holds"},
      {"Number of Graph Sets=0", "Number of Graph Sets=30000", 2, "Graph Set #30000 Data"},
      {"Next Goal ID=1\r\n", "", 2, "Can't find variable name Next Goal ID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    const std::string damaged = Replaced(text, c.from, c.to);
    // Damage of this kind is reported by message alone; the read result stays 0.
    ASSERT_EQ(Open("Damaged.qrl", &damaged), 0);
    EXPECT_EQ(COMPDATA::Bookmarks.NumBookmarks(), c.bookmarks);
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(SectionMessages().empty()) << SectionMessages()[0];
    } else {
      // Exactly one message is expected, however many entries are absent. It is an ASSERT because
      // the next line indexes the list.
      ASSERT_EQ(SectionMessages().size(), 1u);
      EXPECT_NE(SectionMessages()[0].find(c.message), std::string::npos) << SectionMessages()[0];
    }
    // Inflated counts must not leave blank entries behind, so these stay at zero even where the
    // file claimed thousands.
    EXPECT_EQ(GLOBAL::VrkManager.NumVariables(), 0);
    EXPECT_EQ(GLOBAL::GraphSet.NumGraphSets(), 0);
    ASSERT_EQ(Optimization::NumControlValveLists(), 1);
  }
  // A member line out of step empties its list.
  const std::string outOfStep = Replaced(text, "CV List 1= Valves,1\r\n   1,", "CV List 1= Valves,1\r\n   2,");
  // The member line now starts with 2 under list 1. The list itself stays, at position 1, but CV 1
  // is not kept.
  ASSERT_EQ(Open("Damaged.qrl", &outOfStep), 0);
  EXPECT_EQ(Optimization::ControlValveLists[1].NumListItems(), 0);

  // A second list of the same name is reported and skipped with its members.
  const std::string twice = Replaced(text, "Number Control Valve Lists =1\r\nCV List 1= Valves,1\r\n   1,CV 1, 0\r\n",
                                     "Number Control Valve Lists =2\r\nCV List 1= Valves,1\r\n   1,CV 1, 0\r\n"
                                     "CV List 2= Valves,1\r\n   2,CV 9, 0\r\n");
  ASSERT_EQ(Open("Damaged.qrl", &twice), 0);
  ASSERT_EQ(SectionMessages().size(), 1u);
  EXPECT_EQ(SectionMessages()[0], "Control Valve List: Valves already exists.");
  ASSERT_EQ(Optimization::NumControlValveLists(), 1);
  // CV 9 came with the rejected list, and must not end up in the first one.
  EXPECT_EQ(Optimization::ControlValveLists[1].ListItemNames, (std::vector<std::string>{"CV 1"}));

  // Counts that do not match the lines: what the lines hold is read, the sections after them are
  // found, and the first mismatch is said.
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } counts[] = {
      {"Number Control Valve Lists =1", "Number Control Valve Lists =3",
       "Number Control Valve Lists = 3, but the file holds 1"},
      {"CV List 1= Valves,1", "CV List 1= Valves,4", "Control Valve List: Valves holds 1 of its 4 entries"},
  };
  // Here the count is wrong and the lines are right: 3 lists promised with 1 present, then 4
  // members promised with 1 present. Both must still give one list holding CV 1.
  for (const auto& c : counts) {
    SCOPED_TRACE(c.to);
    const std::string damaged = Replaced(text, c.from, c.to);
    ASSERT_EQ(Open("Damaged.qrl", &damaged), 0);
    ASSERT_EQ(SectionMessages().size(), 1u);
    EXPECT_NE(SectionMessages()[0].find(c.message), std::string::npos) << SectionMessages()[0];
    ASSERT_EQ(Optimization::NumControlValveLists(), 1);
    EXPECT_EQ(Optimization::ControlValveLists[1].ListItemNames, (std::vector<std::string>{"CV 1"}));
    EXPECT_EQ(COMPDATA::Bookmarks.NumBookmarks(), 2);
  }
}

}  // namespace
