// Constraint sets and their four managers: the type tables, which objects a set suits, the set
// list, the text form read back, and the copies the set-up windows keep for Cancel.
#include "model/optimization/CConstraintManager.h"

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/READMOD.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Harness.h"
#include "tests/support/MessageCapture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Checks constraint managers from their type tables up to whole sets: adding parameters, filtering
// sets by object type, writing and reading the text block, and storing and restoring copies. Type
// rows, sets and parameters are numbered from 1, and a parameter refers to its type by row, which
// differs from the type's id. Some tests fill the global managers in Optimization, and message
// boxes are recorded in testsupport::g_messages, so SetUp empties the record and TearDown resets
// the managers, the pipe-wall setting and the handlers.
class ConstraintManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::g_messages.clear();
    COMMON::SetMessageBoxHandler(testsupport::Record);
    COMMON::SetBeepHandler(testsupport::Silent);
  }
  void TearDown() override {
    // Switched off before the managers are initialised again: with the setting on, a pipe manager
    // has 37 type rows instead of 35, which would upset the counts in other tests.
    GLOBAL::EnableTevrinConstraints = false;
    Optimization::InitializeConstraintManagers();
    Optimization::ClearConstraintManagers();
    COMMON::SetMessageBoxHandler(nullptr);
    COMMON::SetBeepHandler(nullptr);
  }
  // A set with parameters given by type id.
  static CConstraintSet& AddSet(CConstraintManager& manager, const std::string& name,
                                std::initializer_list<std::int16_t> ids) {
    // CreateConstraintSet returns the new set's number, which ConstraintSet turns into a pointer.
    // The reference handed back belongs to the manager and is good only while the set is in it.
    CConstraintSet& set = *manager.ConstraintSet(manager.CreateConstraintSet(name));
    // The name is left empty, so the id alone must find the type. The value 1.0 is what the
    // restore test later expects to get back.
    for (std::int16_t id : ids) set.AddConstraintParam(id, "", 1.0f, "None");
    return set;
  }
  static std::vector<std::string> Names(const CConstraintManager& manager) {
    std::vector<std::string> names;
    for (std::int16_t i = 1; i <= manager.NumConstraintSets(); ++i) names.push_back(manager.ConstraintSet(i)->SetName);
    return names;
  }
  static READMOD::KeywordFile FileOf(const std::string& text) {
    READMOD::KeywordFile file;
    file.LoadText(text);
    return file;
  }
};

TEST_F(ConstraintManagerTest, TypeTablesOfTheFourFamilies) {
  struct Row {
    std::int16_t setType;
    std::int16_t count;
    std::int16_t row;
    std::int16_t id;
    const char* name;
    std::int16_t unitType;
    std::int16_t minMax;
  };
  // Row and id are separate numbers: pipe row 32 holds id 1, and GetConstrintIndexFromID(1) must
  // lead back to 32. The last column is 1 for a maximum and -1 for a minimum.
  for (const Row& r : {Row{-1, 35, 1, 28, "Gradeline Energy (EGL) Inlet Maximum", 0, 1},
                       Row{-1, 35, 15, 11, "Margin Above Vapor Pressure Minimum", 11, -1},
                       Row{-1, 35, 32, 1, "Velocity Maximum", 3, 1},
                       Row{-1, 35, 35, 8, "Volumetric Flow Rate Minimum", 4, -1},
                       Row{9, 9, 9, 109, "Cv Valve Minimum", 31, -1},
                       Row{17, 17, 6, 208, "NPSP Margin Minimum", 11, -1},
                       Row{17, 17, 12, 212, "Power Maximum", 9, 1},
                       Row{0, 11, 4, 302, "Maximum Shutoff Delta Pressure", 11, 1}}) {
    SCOPED_TRACE(r.name);
    CConstraintManager manager(r.setType);
    EXPECT_EQ(manager.NumConstraintTypes(), r.count);
    EXPECT_EQ(manager.ConstraintType(r.row), r.id);
    EXPECT_EQ(manager.ConstraintTypeName(r.row), r.name);
    EXPECT_EQ(manager.ConstraintUnitType(r.row), r.unitType);
    EXPECT_EQ(manager.ConstraintMinMax(r.row), r.minMax);
    EXPECT_FALSE(manager.ConstraintValidClosed(r.row));
    EXPECT_EQ(manager.GetConstrintIndexFromID(r.id), r.row);
    // Outside the table: empty answers.
    EXPECT_EQ(manager.ConstraintTypeName(0), "");
    EXPECT_EQ(manager.ConstraintType(static_cast<std::int16_t>(r.count + 1)), 0);
  }

  // The two pipe-wall rows come with their setting and are the only ones valid for closed pipes.
  GLOBAL::EnableTevrinConstraints = true;
  // Built after the setting is switched on; the same set type gave 35 rows above.
  CConstraintManager pipes(-1);
  ASSERT_EQ(pipes.NumConstraintTypes(), 37);
  int validClosed = 0;
  for (std::int16_t row = 1; row <= 37; ++row) validClosed += pipes.ConstraintValidClosed(row) ? 1 : 0;
  EXPECT_EQ(validClosed, 2);
  EXPECT_TRUE(pipes.ConstraintValidClosed(36));
  EXPECT_EQ(pipes.ConstraintTypeName(37), "OD/Wall Thickness Ratio Maximum");
}

TEST_F(ConstraintManagerTest, WhichObjectsATypeSuits) {
  struct Case {
    std::int16_t objectType;
    std::int16_t typeId;
    bool valid;
  };
  // Pairs sit on both sides of a limit: a pump (17) takes 223 but not 224, and a control valve (9)
  // takes 109 but not the general type 301.
  for (const Case& c : {Case{-1, 1, true}, Case{-1, 37, true}, Case{-1, 101, false}, Case{6, 301, true},
                        Case{6, 302, false}, Case{21, 311, true}, Case{8, 302, true}, Case{8, 304, false},
                        Case{9, 109, true}, Case{9, 301, false}, Case{16, 304, true}, Case{16, 308, false},
                        Case{17, 223, true}, Case{17, 224, false}, Case{1, 301, false}}) {
    SCOPED_TRACE(std::to_string(c.objectType) + " " + std::to_string(c.typeId));
    EXPECT_EQ(CConstraintManager::IsValidConstraint(c.objectType, c.typeId), c.valid);
  }
  EXPECT_EQ(CConstraintManager::ValidJunctionType(305), "Spray Discharge");
  EXPECT_EQ(CConstraintManager::ValidJunctionType(303), "Valve");
  EXPECT_EQ(CConstraintManager::ValidJunctionType(309), "Multiple");
  EXPECT_EQ(CConstraintManager::ValidJunctionType(312), "");

  // A set suits a type when one of its parameters does; the list shows those sets, or all.
  CConstraintManager& pumps = Optimization::PumpConstraints;
  AddSet(pumps, "Head", {201});
  AddSet(pumps, "Empty", {});
  // Two parameters, so the set suits pumps if either does. It becomes set 3, after "Head" and
  // "Empty".
  AddSet(pumps, "Speed", {223, 202});
  EXPECT_TRUE(pumps.IsRelevantConstraintSet(17, *pumps.ConstraintSet(3)));
  EXPECT_FALSE(pumps.IsRelevantConstraintSet(9, *pumps.ConstraintSet(1)));
  ui::test::Harness harness;
  ui::Form form(harness, "ConstraintForm", "Constraints");
  ui::ListBox list(form, "LST_Sets");
  list.addItem("stale");
  // Loading replaces the stale entry and leaves out "Empty", which has no parameter to suit a
  // pump. "Speed" thus stands at list position 1 while its item data keeps set number 3; code that
  // maps a selection back to a set needs the item data, not the position.
  pumps.LoadConstraintList(list, 17);
  ASSERT_EQ(list.listCount(), 2);
  EXPECT_EQ(list.list(1), "Speed");
  EXPECT_EQ(list.itemData(1), 3);
  // The value -2 turns the filter off, so "Empty" is listed too.
  pumps.LoadConstraintList(list, -2);
  EXPECT_EQ(list.listCount(), 3);

  // A junction looks its set up by name in the manager of its type.
  EXPECT_TRUE(Optimization::IsRelevantJctConstraintSet(17, "Speed"));
  // Set names are compared with case, here and in GetConstraintSetIndex.
  EXPECT_FALSE(Optimization::IsRelevantJctConstraintSet(17, "speed"));
  EXPECT_FALSE(Optimization::IsRelevantJctConstraintSet(8, "Speed"));  // valves use the general sets
}

TEST_F(ConstraintManagerTest, SetsAndTheirParameters) {
  CConstraintManager manager(-1);
  EXPECT_EQ(manager.GetMaxParamPerSet(), 0);
  // This reference is used again after B and C are added, so a set must stay at its address while
  // the manager grows.
  CConstraintSet& a = AddSet(manager, "A", {1, 2});
  AddSet(manager, "B", {3, 4, 5, 6, 7});
  AddSet(manager, "C", {8, 9, 10});
  // The sets hold 2, 5 and 3 parameters, so the largest count is 5.
  EXPECT_EQ(manager.GetMaxParamPerSet(), 5);
  EXPECT_EQ(manager.GetConstraintSetIndex("B"), 2);
  EXPECT_EQ(manager.GetConstraintSetIndex("b"), 0);
  EXPECT_TRUE(manager.CheckDupConstraintSetName("C"));

  // The row is found by id first, then by name; neither adds nothing.
  EXPECT_EQ(a.AddConstraintParam(1, "Mass Flow Rate Maximum", 3.0f, "ft/sec"), 3);
  EXPECT_EQ(a.ConstraintIndex(3), 32);  // "Velocity Maximum"
  // Id 99 is not in the pipe table, so the name decides and gives row 14.
  EXPECT_EQ(a.AddConstraintParam(99, "Head Gradient Minimum", 0.1f, "feet/feet"), 4);
  EXPECT_EQ(a.ConstraintIndex(4), 14);
  EXPECT_EQ(a.ConstraintUnitType(4), 30);
  EXPECT_EQ(a.AddConstraintParam(99, "No Such Type", 1.0f, "None"), 0);
  EXPECT_EQ(a.NumConstraintParams(), 4);
  // Outside the range: empty reads, ignored writes.
  a.SetConstraintValue(5, 7.0f);
  EXPECT_EQ(a.ConstraintValue(5), 0.0f);
  EXPECT_EQ(a.ConstraintUnits(0), "");
  EXPECT_EQ(a.BuildData(5), "");

  // Numbers 0 and 4 lie outside the three sets and delete nothing.
  manager.DeleteConstraintSet(0);
  manager.DeleteConstraintSet(4);
  EXPECT_EQ(manager.NumConstraintSets(), 3);
  // Deleting set 1 moves B to 1 and C to 2, so a stored set number can afterwards mean another
  // set, and 3 finds none. The reference to A is not used past this point.
  manager.DeleteConstraintSet(1);
  EXPECT_EQ(Names(manager), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(manager.ConstraintSet(3), nullptr);
}

TEST_F(ConstraintManagerTest, SetsBlockIsWrittenAndReadBack) {
  CConstraintManager& general = Optimization::GeneralJctConstraints;
  AddSet(general, "Losses", {310});
  // The comma in the name would clash with the one before the parameter count, so it is written as
  // the character \x15 and turned back on reading.
  CConstraintSet& main = *general.ConstraintSet(general.CreateConstraintSet("Main, Line"));
  // The trailing blank in the units is missing from the written line and from the units read back.
  main.AddConstraintParam(304, "", 10.0f, "gal/min ");
  main.AddConstraintParam(301, "", 2.5f, "psid");
  main.AddConstraintParam(311, "", 0.3333333f, "feet");

  std::ostringstream text;
  general.WriteConstraintSets(text, true);
  // Parameters keep the order in which they were added (304, 301, 311), not the order of their
  // ids.
  EXPECT_EQ(text.str(),
            "Number Constraint Sets = 2\r\n"
            "Constraint Set 1= Losses,1\r\n"
            "     310,Head Loss Maximum,1,None\r\n"
            "Constraint Set 2= Main\x15 Line,3\r\n"
            "     304,Volumetric Outflow Maximum,10,gal/min\r\n"
            "     301,Margin Above Vapor Pressure Minimum,2.5,psid\r\n"
            "     311,Head Loss Minimum,0.3333333,feet\r\n");

  CConstraintManager read(0);
  READMOD::KeywordFile file = FileOf(text.str());
  // Starts at 1 so that the 0 below must come from the reader.
  int status = 1;
  read.ReadConstraintSetsFromFile(file, status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(Names(read), (std::vector<std::string>{"Losses", "Main, Line"}));
  const CConstraintSet& back = *read.ConstraintSet(2);
  ASSERT_EQ(back.NumConstraintParams(), 3);
  // ConstraintIndex gives a row, so the id is reached through the manager's table.
  EXPECT_EQ(read.ConstraintType(back.ConstraintIndex(1)), 304);
  EXPECT_EQ(back.ConstraintValue(1), 10.0f);
  EXPECT_EQ(back.ConstraintUnits(1), "gal/min");
  EXPECT_EQ(back.ConstraintValue(3), 0.3333333f);

  // Loading the same block again reports each name and skips the set with its lines.
  file = FileOf(text.str() + "Next line\r\n");
  // Repeated names are reported but are no failure: status stays 0. The skipped sets' parameter
  // lines must still be consumed, or the ReadLine below would return one of them instead of "Next
  // line".
  read.ReadConstraintSetsFromFile(file, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read.NumConstraintSets(), 2);
  EXPECT_EQ(testsupport::g_messages,
            (std::vector<std::string>{"Constraint Set: Losses already exists.", "Constraint Set: Main, Line already exists."}));
  std::string line;
  ASSERT_TRUE(file.ReadLine(line));
  EXPECT_EQ(line, "Next line");
}

TEST_F(ConstraintManagerTest, DamagedSetsBlocks) {
  int status = 0;
  // No count line: nothing read, status -1, the file where it was.
  CConstraintManager manager(-1);
  AddSet(manager, "Kept", {1});
  READMOD::KeywordFile file = FileOf("Constraint Set 1= X,0\r\n");
  manager.ReadConstraintSetsFromFile(file, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(Names(manager), (std::vector<std::string>{"Kept"}));
  EXPECT_EQ(file.NextLine(), 0u);

  // A second header that is no set header ends the reading; the first set stays.
  file = FileOf("Number Constraint Sets =2\r\nConstraint Set 1= First,1\r\n     1,Anything,4,ft/sec\r\n"
                "Garbage\r\n");
  // Reading adds to the sets already there. The block announces two sets and yields one, yet
  // status is 0, unlike the block below that runs out of text. Id 1 again outranks the name
  // "Anything".
  manager.ReadConstraintSetsFromFile(file, status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(Names(manager), (std::vector<std::string>{"Kept", "First"}));
  EXPECT_EQ(manager.ConstraintTypeName(manager.ConstraintSet(2)->ConstraintIndex(1)), "Velocity Maximum");

  // A parameter of an unknown type is dropped; a block cut short reports -1; a huge count only
  // reads what is there.
  CConstraintManager pumps(17);
  // Type 999 matches neither by id nor by name and is dropped; id 0 is unknown too, but "Power
  // Maximum" finds id 212. The set announces three lines and the text ends after two, hence -1.
  file = FileOf("Number Constraint Sets =32000\r\nConstraint Set 1= P,3\r\n     999,Unknown,1,None\r\n"
                "     0,Power Maximum,20,hp\r\n");
  pumps.ReadConstraintSetsFromFile(file, status);
  EXPECT_EQ(status, -1);
  ASSERT_EQ(pumps.NumConstraintSets(), 1);
  ASSERT_EQ(pumps.ConstraintSet(1)->NumConstraintParams(), 1);
  EXPECT_EQ(pumps.ConstraintType(pumps.ConstraintSet(1)->ConstraintIndex(1)), 212);

  // A set that announces more parameter lines than it has: the next set and the section after
  // the block are still read, and the mismatch is said.
  CConstraintManager valves(9);
  file = FileOf("Number Constraint Sets =2\r\nConstraint Set 1= A,3\r\n     103,Open Percentage Maximum,90,Percent\r\n"
                "Constraint Set 2= B,1\r\n     108,Cv Valve Maximum,50,\r\n \r\n[NEXT]\r\n");
  std::string problems;
  // The header of B arrives where A's second parameter is due, so it has to end A and still open
  // B. Only A's mismatch lands in problems.
  valves.ReadConstraintSetsFromFile(file, status, &problems);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Names(valves), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(valves.ConstraintSet(1)->NumConstraintParams(), 1);
  EXPECT_EQ(valves.ConstraintSet(2)->NumConstraintParams(), 1);
  EXPECT_EQ(problems, "Constraint Set: A holds 1 of its 3 parameter lines");
  // Here the short set is the last one, so a blank line ends it instead of another header. The
  // manager still holds A and B, which makes C set 3.
  file = FileOf("Number Constraint Sets =1\r\nConstraint Set 1= C,2\r\n     109,Cv Valve Minimum,5,\r\n \r\n"
                "[NEXT]\r\n");
  valves.ReadConstraintSetsFromFile(file, status);
  EXPECT_EQ(valves.ConstraintSet(3)->NumConstraintParams(), 1);
  std::string line;
  // The first read takes the blank line and the second the heading, so the reader stopped ahead of
  // both.
  ASSERT_TRUE(file.ReadLine(line));
  ASSERT_TRUE(file.ReadLine(line));
  EXPECT_EQ(line, "[NEXT]");  // the heading after the block is left for its reader
}

TEST_F(ConstraintManagerTest, StoredCopyRestoresTheSetsOnCancel) {
  CConstraintManager& valves = Optimization::ControlValveConstraints;
  AddSet(valves, "Open", {103, 104});
  CConstraintManager saved;
  AddSet(saved, "Already", {});
  // Storing appends to what the target holds: "Already" stays in front of the copied "Open".
  valves.StoreConstraintManager(saved, 9);
  EXPECT_EQ(Names(saved), (std::vector<std::string>{"Already", "Open"}));
  // The copy must point to the manager that now holds it, not to the one it was copied from.
  EXPECT_EQ(saved.ConstraintSet(2)->LocalManager(), &saved);

  valves.ConstraintSet(1)->SetConstraintValue(1, 80.0f);
  AddSet(valves, "New", {101});
  // Restoring replaces the whole list, where storing added to it: "New" disappears, "Already"
  // comes across, and the value changed to 80 is 1 again.
  valves.RestoreConstraintManager(saved);
  EXPECT_EQ(Names(valves), (std::vector<std::string>{"Already", "Open"}));
  EXPECT_EQ(valves.ConstraintSet(2)->ConstraintValue(1), 1.0f);
  // Were this still the address of saved, it would dangle once that manager is destroyed.
  EXPECT_EQ(valves.ConstraintSet(2)->LocalManager(), &valves);
}

}  // namespace
