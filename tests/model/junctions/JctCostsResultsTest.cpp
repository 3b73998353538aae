// Junction costs, run messages, result archive and optimization status.
#include "tests/model/junctions/JctTestSupport.h"

#include <array>
#include <vector>

#include "common/COMMON.h"
#include "model/curves/CRawDataSet.h"
#include "model/optimization/CCostItem.h"
#include "solver/SOLVMOD.h"

namespace {

using JctCostsTest = JunctionFixture;
using JctResultsTest = JunctionFixture;

TEST_F(JctCostsTest, CostDatabaseLists) {
  CJctCommon jct;
  // A new junction has all databases selected, so the list is cleared before single names are
  // added. The repeated "Second" is not stored twice: four calls give three entries.
  jct.ClearAllCostDBs(0);
  for (const char* db : {"First", "Second", "Third", "Second"}) jct.AddCostDB(db, 0);
  EXPECT_EQ(jct.NumCostDBsUsed(), 3);
  jct.RemoveCostDB("First", 0);
  EXPECT_EQ(jct.CostDBDesc(1), "Third");  // the last entry takes the free place
  EXPECT_EQ(jct.CostDBDesc(2), "Second");
  EXPECT_EQ(jct.CostDBDesc(3), "");
  EXPECT_FALSE(jct.IsCostDBUsed("First", 0));
  EXPECT_TRUE(jct.IsCostDBUsed("Third", 0));
  jct.AddCostDB("Energy", -1);
  EXPECT_EQ(jct.NumEnergyCostDBsUsed(), 1);
  EXPECT_EQ(jct.NumCostDBsUsed(), 2);  // only -1 selects the energy list
}

// The cost type amounts and their total, as a results clear, an optimization run and a result
// archive leave them; the other cost lists of a junction that never had an entry read empty.
TEST_F(JctCostsTest, CostTypeAmountsAndTotalAfterEachReset) {
  // This marker stands for an amount that was not worked out, which differs from a cost of 0.0.
  const double notApplicable = COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  CJctCommon jct;
  EXPECT_EQ(jct.CostTypeAmount(0), 0.0);
  EXPECT_EQ(jct.NumCostItems(), 0);
  EXPECT_EQ(jct.CostItem(1), nullptr);
  EXPECT_EQ(jct.GetMaxCostGroup(2), "None");
  EXPECT_EQ(jct.NumKBaseCosts(), 0);
  EXPECT_FALSE(jct.IsAllCostDBsSelected(-1));
  // Writing "None" to an empty list, or clearing one, creates no entry.
  jct.SetMaxCostGroup(2, "None");
  jct.RemoveAllCostItems();
  EXPECT_EQ(jct.NumMaxCostGroups(), 0);

  // Even with no entries, a reset puts the marker in the total at index 0; a junction that was
  // never reset reads 0.0 there.
  jct.ResetCostTypeAmounts(0);
  EXPECT_EQ(jct.CostTypeAmount(0), notApplicable);
  EXPECT_EQ(jct.CostTypeAmount(1), 0.0);  // beyond the count
  jct.SetCostTypeAmount(1, 5.0);          // ignored, but the total is summed again
  EXPECT_EQ(jct.CostTypeAmount(0), 0.0);
  jct.ResetCostTypeAmounts(0);
  jct.SetMaxCostGroup(1, "Group A");
  EXPECT_EQ(jct.CostTypeAmount(0), notApplicable);  // the lists made since keep the total
  EXPECT_EQ(jct.GetMaxCostGroup(1), "Group A");

  jct.ResetCostTypeAmounts(2);
  EXPECT_EQ(jct.CostTypeAmount(0), notApplicable);
  EXPECT_EQ(jct.CostTypeAmount(2), notApplicable);
  jct.SetCostType(1, 4);
  jct.SetCostType(2, 6);
  // Each stored amount renews the total: 5.0 + 7.5 = 12.5. GetCostForType searches by type code
  // and not by position, so 6 finds the second entry and the unused 5 gives 0.0.
  jct.SetCostTypeAmount(1, 5.0);
  jct.SetCostTypeAmount(2, 7.5);
  EXPECT_EQ(jct.CostTypeAmount(0), 12.5);
  EXPECT_EQ(jct.GetCostForType(6), 7.5f);
  EXPECT_EQ(jct.GetCostForType(5), 0.0f);
  jct.ResetCostTypeAmounts(0);
  EXPECT_EQ(jct.CostTypeAmount(0), notApplicable);
  EXPECT_EQ(jct.CostType(1), 0);

  // Reset again to the same count (as each design of a search does), after each kind of entry.
  jct.ResetCostTypeAmounts(2);
  jct.ResetCostTypeAmounts(2);
  // Each round writes one kind of entry (type, amount, then database description) before a reset
  // to the same count. A reset that skipped its work because the count was unchanged would leave
  // that entry behind.
  jct.SetCostType(2, 6);
  jct.ResetCostTypeAmounts(2);
  EXPECT_EQ(jct.CostType(2), 0);
  jct.SetCostTypeAmount(2, 7.5);
  jct.ResetCostTypeAmounts(2);
  EXPECT_EQ(jct.CostTypeAmount(2), notApplicable);
  EXPECT_EQ(jct.CostTypeAmount(0), notApplicable);
  jct.SetCostTypeDBDesc(1, "Plant costs");
  jct.ResetCostTypeAmounts(2);
  EXPECT_EQ(jct.CostTypeDBDesc(1), "");
}

// Knows one connected database, "Standard", and one that is found but never connected, "Old". A
// name it doesn't know gives index 0, so both grounds for dropping an entry can be tested.
class ConnectedDatabaseHost : public RecordingHost {
 public:
  std::int16_t FindCostDBIndex(const std::string& description) const override {
    if (description == "Standard") return 1;
    if (description == "Old") return 2;
    return 0;
  }
  bool IsDBFieldConnected(std::int16_t index, std::int16_t section) const override {
    return index == 1 && (section == 11 || section == 15);
  }
};

TEST_F(JctCostsTest, DisconnectedDatabasesAreDropped) {
  ConnectedDatabaseHost databases;
  JunctionModel::SetHost(&databases);
  CJctCommon& pump = AddJunction(17, 1);
  pump.ClearAllCostDBs(0);
  pump.AddCostDB("Old", 0);
  // The argument true only reports that something would be dropped; false drops it.
  EXPECT_TRUE(pump.RemoveDisconnectedDBs(true));
  EXPECT_EQ(pump.CostDBDesc(1), "Old");  // only checked
  EXPECT_TRUE(pump.RemoveDisconnectedDBs(false));
  EXPECT_TRUE(pump.IsAllCostDBsSelected(0));  // the only database gone: all again
  EXPECT_TRUE(pump.IsAllCostDBsSelected(-1));  // the empty energy list too
  // Both lists fell back to "all" above, so both are cleared again before they are given explicit
  // names.
  pump.ClearAllCostDBs(0);
  pump.ClearAllCostDBs(-1);
  pump.AddCostDB("Gone", 0);
  pump.AddCostDB("Standard", 0);
  pump.AddCostDB("Old", 0);
  pump.AddCostDB("Standard", -1);
  pump.AddCostDB("Gone", -1);
  // "Gone" is not found and "Old" is not connected, so both go. One entry stays in each list, so
  // neither falls back to "all", and a second call finds nothing more to drop.
  EXPECT_TRUE(pump.RemoveDisconnectedDBs(false));
  EXPECT_EQ(pump.NumCostDBsUsed(), 1);
  EXPECT_EQ(pump.CostDBDesc(1), "Standard");
  EXPECT_EQ(pump.NumEnergyCostDBsUsed(), 1);
  EXPECT_FALSE(pump.RemoveDisconnectedDBs(false));
  // The local host is about to go out of scope, so the fixture's host must be put back or the
  // model would keep a dangling pointer. The checks above are EXPECT and not ASSERT, so a failed
  // one still reaches this line.
  JunctionModel::SetHost(&host);
}

TEST_F(JctCostsTest, ItemsMultipliersAndGroups) {
  CJctCommon jct;
  auto a = std::make_shared<CCostItem>();
  a->CostID = 10010110;
  auto a2 = std::make_shared<CCostItem>();
  a2->CostID = 10010110;
  jct.AddCost(a, true);
  // With true, an item of the same CostID is replaced, so a2 takes the place of a and the count
  // stays 1. With false the item is appended even though its CostID is already there.
  jct.AddCost(a2, true);
  EXPECT_EQ(jct.NumCostItems(), 1);
  EXPECT_EQ(jct.CostItem(1), a2);
  jct.AddCost(a, false);
  EXPECT_EQ(jct.NumCostItems(), 2);
  jct.RemoveAllCostItems();
  EXPECT_EQ(jct.CostItem(1), nullptr);

  jct.SetCostMult(2, 150.0f);
  EXPECT_EQ(jct.GetCostMult(2), 150.0f);
  jct.SetCostMultUnits("Decimal");
  EXPECT_EQ(jct.CostMultUnits(), "Decimal");
  // The value for an absent kind follows the units: 100 in percent, 1 in decimal, so in both cases
  // it leaves a cost unchanged.
  EXPECT_EQ(jct.GetCostMult(9), 1.0f);
  jct.SetCostMultUnits("feet");  // not a unit of the family: ignored
  EXPECT_EQ(jct.CostMultUnits(), "Decimal");

  EXPECT_EQ(jct.GetMaxCostGroup(2), "None");
  jct.SetMaxCostGroup(1, "G1");
  jct.SetMaxCostGroup(2, "G2");
  // A name at an occupied position overwrites it, while "None" removes the entry and lowers the
  // count. "None" at an unused position adds nothing.
  jct.SetMaxCostGroup(2, "G2b");
  EXPECT_EQ(jct.NumMaxCostGroups(), 2);
  jct.SetMaxCostGroup(2, "None");
  EXPECT_EQ(jct.GetMaxCostGroup(2), "None");
  EXPECT_EQ(jct.NumMaxCostGroups(), 1);
  jct.SetMaxCostGroup(3, "None");
  EXPECT_EQ(jct.NumMaxCostGroups(), 1);
}

TEST_F(JctCostsTest, AmountsByCostType) {
  CJctCommon jct;
  jct.AddDiscreteCostInfo(1, 2.0, 3.0, "DB", "T");
  // The reset also discards the discrete cost information added just before.
  jct.ResetCostTypeAmounts(3);
  EXPECT_EQ(jct.NumDiscreteCostInfo, 0);
  EXPECT_EQ(jct.CostTypeAmount(2), COMMON::GetSpecialValue(3));
  jct.SetCostType(1, 1);
  jct.SetCostType(3, 9);
  jct.SetCostTypeAmount(1, 100.5);
  jct.SetCostTypeAmount(3, 20.0);
  EXPECT_DOUBLE_EQ(jct.CostTypeAmount(0), 120.5);  // the unset amount does not count
  EXPECT_EQ(jct.GetCostForType(9), 20.0f);
  EXPECT_EQ(jct.GetCostForType(4), 0.0f);
  EXPECT_EQ(jct.CostType(4), 0);
  jct.SetCostTypeDBDesc(1, "Standard");
  jct.SetCostTypeDBDesc(1, "Local");
  // Descriptions of one entry accumulate, joined by a comma and a blank. A name already present is
  // not added again.
  jct.SetCostTypeDBDesc(1, "Standard");
  EXPECT_EQ(jct.CostTypeDBDesc(1), "Standard, Local");
}

TEST_F(JctCostsTest, CostArchiveByOptimizationLevel) {
  CJctCommon& jct = AddJunction(8, 12);
  jct.ResetCostTypeAmounts(2);
  jct.SetCostType(1, 1);
  jct.SetCostTypeAmount(1, 12.5);
  jct.SetCostType(2, 3);
  jct.SetCostTypeAmount(2, 4.0);
  jct.SetCostTypeDBDesc(1, "Standard");
  // At optimization level 0 the record ends with the level, and the stored amounts are left out.
  EXPECT_EQ(jct.ArchiveCostOutput(), "12,1,0");
  TypeOf(jct).OptFlag = 2;
  const std::string archive = jct.ArchiveCostOutput();
  // After the level 2 comes the count 2, then type, amount and description for each entry: 1,
  // 12.5, Standard and 3, 4 with an empty description, which leaves the trailing comma.
  EXPECT_EQ(archive, "12,1,2,2,1,12.5,Standard,3,4,");
  CJctCommon& other = AddJunction(8, 13);
  TypeOf(other).OptFlag = 5;
  // Any stored level will do as long as the reader's own is not 0: junction 13 at level 5 reads
  // the record of junction 12 at level 2. The total is not in the record but summed again, 12.5 +
  // 4.0 = 16.5.
  other.UnarchiveCostOutput(archive);
  EXPECT_EQ(other.NumCostTypeAmounts(), 2);
  EXPECT_DOUBLE_EQ(other.CostTypeAmount(0), 16.5);
  EXPECT_EQ(other.CostTypeDBDesc(1), "Standard");
  CJctCommon& plain = AddJunction(8, 14);
  plain.UnarchiveCostOutput(archive);  // level 0: nothing read
  EXPECT_EQ(plain.NumCostTypeAmounts(), 0);
}

TEST_F(JctResultsTest, RunMessagesOfTwoJunctions) {
  // The run's message list is global, so it is emptied first; otherwise entries from earlier tests
  // would be counted.
  SOLVMOD::ClearTransientMessageList();
  CJctCommon& a = AddJunction(10, 3);
  CJctCommon& b = AddJunction(10, 8);
  // A message goes into the junction's own list and into the shared run list, which records the
  // junction number beside it. Both count from 1.
  a.AddTransientMessage("Valve closed", 1.5f);
  b.AddTransientMessage("Valve opened", 2.0f);
  EXPECT_EQ(a.NumTransientMessages, 1);
  EXPECT_EQ(b.TransientMessages(1), "Valve opened");
  EXPECT_EQ(b.TransientMessageTime(1), 2.0f);
  EXPECT_EQ(SOLVMOD::TransientMessages.Count, 2);
  EXPECT_EQ(SOLVMOD::TransientMessages.JctNumber[1], 3);
  EXPECT_EQ(SOLVMOD::TransientMessages.JctNumber[2], 8);
  // Only the junction's own list is emptied; the run list keeps both messages.
  a.ClearTransientMessages();
  EXPECT_EQ(a.TransientMessages(1), "");
  EXPECT_EQ(SOLVMOD::TransientMessages.Count, 2);
}

TEST_F(JctResultsTest, TimeVaryingDataExistsOnlyWhenTheTypeSupportsIt) {
  CJctCommon& jct = AddJunction(8, 1);
  CRawDataSet data;
  data.AddXYData(0.0f, 10.0f, 1, 0);
  data.AddXYData(5.0f, 20.0f, 1, 0);
  // The type object keeps a pointer to this local data set, so it must not be asked for the data
  // once the test has ended.
  TypeOf(jct).Transient = &data;
  EXPECT_FALSE(jct.TransientDataExists());
  TypeOf(jct).JctSupportsTransientData = true;
  EXPECT_TRUE(jct.TransientDataExists());
  // A last argument of 2 overwrites the second point, where 0 appended one. The values 10 and 20
  // become 10 and 10.
  data.AddXYData(5.0f, 10.0f, 1, 2);
  EXPECT_FALSE(jct.TransientDataExists());  // all values equal
  jct.SetEvent(1, 3, 11, 4, 2.5f, 1, 7, 2, 2, 9, 4);
  EXPECT_TRUE(jct.RepeatTransient(1));
  EXPECT_EQ(jct.EventParameter(1), 11);
  EXPECT_EQ(jct.EventSecondObjectIndex(1), 4);
  EXPECT_EQ(jct.EventOperator(2), 0);
}

// The run set-up stores both events of every junction with events, most of them not set; each
// event reads back exactly as last stored, whatever the other holds.
TEST_F(JctResultsTest, EventsReadBackAsLastStored) {
  using Event = std::array<std::int16_t, 10>;  // repeat, parameter, operator, value, objects
  // All zeros is what an event reads as before anything is stored, and it can also be stored on
  // purpose. It must stay distinct from an event that is not set, whose fields are partly -1.
  const Event none{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const Event notSet{0, -1, -1, 0, -1, -1, 0, -1, -1, 0};
  const Event timed{-1, 11, 2, 25, 1, 7, 3, 2, 9, 4};
  // Differs from the event that is not set only in the first object's index, 5 instead of 0. Code
  // that recognises unset events in order to save storage has to compare that field too.
  const Event almostNotSet{0, -1, -1, 0, -1, -1, 5, -1, -1, 0};
  struct Step { std::int16_t event; Event stored; };
  // The runs store the two events in either order, repeat one of them, and go from set to unset
  // and from unset to zeros, so a value left over from an earlier step would show.
  const std::vector<std::vector<Step>> runs = {
      {{0, notSet}, {1, notSet}},
      {{0, notSet}, {1, timed}},
      {{1, timed}, {0, notSet}, {1, none}},
      {{0, almostNotSet}, {1, notSet}, {0, none}},
      {{1, notSet}, {1, none}, {0, timed}, {0, notSet}},
  };
  auto read = [](const CJctCommon& jct, std::int16_t i) {
    // The repeat flag reads back as a bool and is turned into -1 or 0 again to match the stored
    // form. The event values are whole numbers, so the cast loses nothing.
    return Event{static_cast<std::int16_t>(jct.RepeatTransient(i) ? -1 : 0), jct.EventParameter(i),
                 jct.EventOperator(i), static_cast<std::int16_t>(jct.EventValueSolver(i)),
                 jct.EventFirstLocation(i), jct.EventFirstObject(i), jct.EventFirstObjectIndex(i),
                 jct.EventSecondLocation(i), jct.EventSecondObject(i), jct.EventSecondObjectIndex(i)};
  };
  for (std::size_t r = 0; r < runs.size(); ++r) {
    CJctCommon jct;
    std::array<Event, 2> expected{none, none};
    for (const Step& step : runs[r]) {
      const Event& e = step.stored;
      jct.SetEvent(step.event, e[0], e[1], e[2], static_cast<float>(e[3]), e[4], e[5], e[6], e[7], e[8], e[9]);
      expected[static_cast<std::size_t>(step.event)] = e;
      // Both events are read after every step, which catches a store to one that disturbs the
      // other.
      EXPECT_EQ(read(jct, 0), expected[0]) << "run " << r;
      EXPECT_EQ(read(jct, 1), expected[1]) << "run " << r;
    }
    // A junction has events 0 and 1 only; an index past them reads as zeros.
    EXPECT_EQ(read(jct, 2), none) << "run " << r;
  }
}

TEST_F(JctResultsTest, ArchiveOfAPlainJunction) {
  CJctCommon& jct = AddJunction(8, 7);
  jct.OutputTemperatureStag = 530.5;
  jct.OutputPressureStag = 14.7;
  jct.ModelStatus = 2;
  // The record starts with number, stagnation temperature, stagnation pressure and model status.
  // Near the end stand the two sizes of the constraint table, both 0 here, and a last 0 where
  // pumps and control valves write their type code.
  EXPECT_EQ(jct.ArchiveOutput(), "7,530.5,14.7,2,0,0,0,0");
  jct.ClearOutput();
  EXPECT_EQ(jct.OutputPressureStag, 0.0);
  EXPECT_EQ(jct.OutputTemperatureStag, 530.5);  // kept
}

TEST_F(JctResultsTest, PumpAndControlValveTails) {
  CJctCommon& pump = AddJunction(17, 2);
  TypeOf(pump).Controlling = true;
  const std::string archive = pump.ArchiveOutput();
  // The tail opens with the type code, 17 for a pump, followed by the controlling flag with -1 for
  // true.
  EXPECT_EQ(archive.substr(archive.size() - 6), ",17,-1");
  CJctCommon& other = AddJunction(17, 3);
  other.UnarchiveOutput(archive);
  EXPECT_TRUE(TypeOf(other).Controlling);

  CJctCommon& valve = AddJunction(9, 4);
  TypeOf(valve).Failed = true;
  TypeOf(valve).FailureTime = 3.25f;
  // A control valve's tail is its code 9, the failure flag as -1 and the failure time.
  EXPECT_EQ(valve.ArchiveOutput(), "4,0,0,0,0,0,0,9,-1,3.25");
}

TEST_F(JctResultsTest, ConstraintStatusInTheArchive) {
  CJctCommon& jct = AddJunction(12, 5);
  TypeOf(jct).JctHasConstraints = true;
  TypeOf(jct).Constraints = 2;
  // Gives each of the two constraints three places, so valid second indexes run from 1 to 3.
  jct.ResetContinousConstraintStatus(3);
  jct.SetContinousConstraintStatus(2, 3, 7);
  jct.SetContinousConstraintStatus(2, 4, 9);  // outside the table: ignored
  EXPECT_EQ(jct.ContinousConstraintStatus(2, 3), 7);
  EXPECT_EQ(jct.ContinousConstraintStatus(3, 1), 0);
  EXPECT_TRUE(jct.JctUsesGeneralConstraints());
  const std::string archive = jct.ArchiveOutput();
  // The sizes 2 and 3 precede the table, which is written constraint by constraint: 0,0,0 for the
  // first and 0,0,7 for the second. The final 0 is the empty tail.
  EXPECT_EQ(archive, "5,0,0,0,0,2,3,0,0,0,0,0,7,0");

  CJctCommon& same = AddJunction(12, 6);
  TypeOf(same).JctHasConstraints = true;
  TypeOf(same).Constraints = 2;
  same.UnarchiveOutput(archive);
  EXPECT_EQ(same.ContinousConstraintStatus(2, 3), 7);
  // Another constraint count: the stored part is dropped and the tail still read.
  CJctCommon& changed = AddJunction(9, 8);
  TypeOf(changed).JctHasConstraints = true;
  TypeOf(changed).Constraints = 1;
  // The six table values have to be skipped by the stored sizes, 2 times 3, and not by this
  // junction's single constraint. Otherwise the tail 9,-1,4.5 would be read from the wrong field.
  changed.UnarchiveOutput("8,0,0,0,0,2,3,0,0,0,0,0,7,9,-1,4.5");
  EXPECT_EQ(changed.ContinousConstraintStatus(1, 1), 0);
  EXPECT_TRUE(TypeOf(changed).Failed);
  EXPECT_EQ(TypeOf(changed).FailureTime, 4.5f);
  EXPECT_FALSE(changed.JctUsesGeneralConstraints());  // control valves have their own
}

TEST_F(JctResultsTest, OptimizationLevelAndLinking) {
  CJctCommon& jct = AddJunction(8, 1);
  // At level 0 the linking value is 0.0; it takes another value only once the type object has a
  // level.
  EXPECT_EQ(jct.OptLinking(), 0.0);
  TypeOf(jct).OptFlag = 5;
  EXPECT_EQ(jct.JctOptimizationLevel(), 5);
  EXPECT_EQ(jct.OptLinking(), 42.0);
  // Without a type object there is nothing to ask for a level, and the junction answers 0.
  CJctCommon untyped;
  EXPECT_EQ(untyped.JctOptimizationLevel(), 0);
}

}  // namespace
