/*
 * Checks the register that records which scenarios hold each pipe or junction number. A number has
 * one node in a slot; the nodes are also chained in ascending order by slot indexes, and a
 * separate map leads from a number to its object's index. Deleting either removes an entry at once
 * or marks it with "*!" until a clean-up or a number check purges it. The register learns of
 * scenarios and objects through its host, here a fake that answers from plain lists and records
 * the removals asked of it.
 */
#include "common/CTagRegister.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::string kBase = "Base Scenario";
const std::string kChild = "Base Scenario/Child";
const std::string kGrand = "Base Scenario/Child/Grand";
const std::string kSibling = "Base Scenario/Sibling";

// A scenario tree named by full paths, the active scenario, and the calls the register makes.
class FakeHost : public CTagRegisterHost {
 public:
  // The empty name at 0 makes positions count from 1: kBase is 1, kChild 2, kGrand 3 and kSibling
  // 4. The expected host calls below rest on this order.
  std::vector<std::string> scenarios{"", kBase, kChild, kGrand, kSibling};
  std::string current = kBase;
  std::int16_t autoIncrement = 1;
  // Entry 0 is a filler too, so NumObjects is the size less one and an index can be used as it
  // stands.
  std::vector<std::int32_t> objectNumbers{0};
  std::vector<std::tuple<std::int16_t, std::int16_t, std::int16_t>> removedLines;
  std::vector<std::tuple<std::int16_t, std::int16_t, std::int16_t>> removedReferences;

  std::string CurrentPathName() const override { return current; }
  std::int16_t CurrentNumber() const override {
    for (std::size_t i = 1; i < scenarios.size(); ++i)
      if (scenarios[i] == current) return static_cast<std::int16_t>(i);
    return 0;
  }
  bool IsScenarioADescendantOf(const std::string& path, const std::string& ancestor) const override {
    // The slash must follow the ancestor's name, so "Base Scenario/Children" would not count as
    // lying under "Base Scenario/Child". The length test comes first, which keeps the index in
    // range and also rules out the scenario itself.
    return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
           path[ancestor.size()] == '/';
  }
  std::int16_t NumScenarios() const override { return static_cast<std::int16_t>(scenarios.size() - 1); }
  std::string ScenarioFullPath(std::int16_t position) const override { return scenarios[position]; }
  // Recorded as position, kind, number, while RemoveAllReferencesOfTag records number, kind,
  // position.
  void RemoveScenarioJctPipe(std::int16_t position, std::int16_t kind, std::int16_t number) override {
    removedLines.emplace_back(position, kind, number);
  }
  void RemoveAllReferencesOfTag(std::int16_t number, std::int16_t kind, std::int16_t position) override {
    removedReferences.emplace_back(number, kind, position);
  }
  std::int16_t AutoIncrement(std::int16_t) const override { return autoIncrement; }
  std::int16_t NumObjects(std::int16_t) const override {
    return static_cast<std::int16_t>(objectNumbers.size() - 1);
  }
  std::int32_t ObjectNumber(std::int16_t, std::int16_t index) const override {
    return objectNumbers[index];
  }
};

class TagRegisterTest : public ::testing::Test {
 protected:
  // The type set here comes back as the kind, 2, in the calls the host records.
  TagRegisterTest() : reg(&host) { reg.RegisterType = 2; }

  // Numbers in list order, from the first node to the last, checking the back links.
  std::vector<std::int16_t> ListedNumbers() const {
    std::vector<std::int16_t> numbers;
    std::int16_t previous = 0;
    for (std::int16_t slot = reg.FirstTagIndex(); slot != 0; slot = reg.TagNode(slot)->NextTagIndex) {
      EXPECT_EQ(reg.TagNode(slot)->PreviousTagIndex, previous);
      numbers.push_back(reg.TagNode(slot)->TagNumber);
      previous = slot;
      // Ends the walk if broken links make the chain circular. A list of more than 100 numbers
      // cannot be checked with this helper.
      if (numbers.size() > 100) break;
    }
    EXPECT_EQ(reg.LastTagIndex(), previous);
    return numbers;
  }
  std::vector<std::string> ScenariosOf(std::int16_t number) const {
    std::vector<std::string> names;
    // An unknown number gives slot 0, for which TagNode returns null, so the answer is an empty
    // list.
    const CTagNode* node = reg.TagNode(reg.GetTagRegIndex(number));
    if (!node) return names;
    for (std::int16_t i = 1; i <= node->NumScenarios(); ++i) names.push_back(node->TagScenario(i));
    return names;
  }

  // Declared before reg, which holds its address, so that the host is made first and destroyed
  // last.
  FakeHost host;
  CTagRegister reg;
};

}  // namespace

TEST_F(TagRegisterTest, RegistersNumbersInAscendingListOrder) {
  // AddTag returns the slot. Slots follow the order of adding (5, 2, 9, 7 in 1 to 4), while the
  // links follow the numbers.
  EXPECT_EQ(reg.AddTag(5, kBase, 3), 1);
  EXPECT_EQ(reg.AddTag(2, kBase, 4), 2);
  EXPECT_EQ(reg.AddTag(9, kBase, 0), 3);
  EXPECT_EQ(reg.AddTag(7, kBase, 0), 4);
  EXPECT_EQ(reg.AddTag(5, kChild, 8), 1);  // known number: only the scenario is added
  EXPECT_EQ(ListedNumbers(), (std::vector<std::int16_t>{2, 5, 7, 9}));
  EXPECT_EQ(reg.NumTagsUsed(), 4);
  // The type 8 given with the second scenario did not replace the first one, 3.
  EXPECT_EQ(reg.TagNode(1)->ObjJctType, 3);
  EXPECT_EQ(ScenariosOf(5), (std::vector<std::string>{kBase, kChild}));
  EXPECT_EQ(reg.GetTagRegIndex(7), 4);
  EXPECT_EQ(reg.GetTagRegIndex(6), 0);
  EXPECT_EQ(reg.GetTagRegIndex(0), 0);
  EXPECT_EQ(reg.TagNode(0), nullptr);
  EXPECT_EQ(reg.TagNode(5), nullptr);
}

TEST_F(TagRegisterTest, RemovingANodeMovesTheLastSlotIntoItsPlace) {
  reg.AddTag(10, kBase, 0);
  reg.AddTag(20, kBase, 0);
  reg.AddTag(30, kBase, 0);
  // Gives 20 an object index, so that the check below can see the deletion take it away.
  reg.UpdateTagIndexMap(20, 2);
  reg.DeleteTag(20, kBase, false);
  EXPECT_EQ(reg.NumTagsUsed(), 2);
  // Number 30 moved from slot 3 to slot 2, which keeps the slots without holes. A slot index kept
  // from before a deletion may therefore stand for another number.
  EXPECT_EQ(reg.TagNode(2)->TagNumber, 30);
  EXPECT_EQ(reg.GetTagRegIndex(10), 1);
  EXPECT_EQ(reg.GetTagRegIndex(30), 2);
  EXPECT_EQ(reg.GetObjIndexFromTag(20), 0);
  EXPECT_EQ(ListedNumbers(), (std::vector<std::int16_t>{10, 30}));

  // Removing the first node in list order when it sits in the last slot.
  reg.AddTag(5, kBase, 0);  // slot 3, first in the list
  reg.DeleteTag(5, kBase, false);
  EXPECT_EQ(ListedNumbers(), (std::vector<std::int16_t>{10, 30}));

  reg.DeleteTag(10, kBase, false);
  reg.DeleteTag(30, kBase, false);
  EXPECT_EQ(reg.NumTagsUsed(), 0);
  // An emptied register still answers 1 for its first slot; the count or the last slot tells that
  // it is empty.
  EXPECT_EQ(reg.FirstTagIndex(), 1);
  EXPECT_EQ(reg.LastTagIndex(), 0);
  reg.DeleteTag(30, kBase, false);  // not registered: nothing happens
  EXPECT_EQ(reg.AddTag(4, kBase, 0), 1);
  EXPECT_EQ(ListedNumbers(), (std::vector<std::int16_t>{4}));

  // After the highest number goes, a new highest joins behind the one that is now last.
  reg.AddTag(6, kBase, 0);
  reg.DeleteTag(6, kBase, false);
  reg.AddTag(5, kBase, 0);
  reg.AddTag(3, kBase, 0);
  reg.AddTag(8, kBase, 0);
  EXPECT_EQ(ListedNumbers(), (std::vector<std::int16_t>{3, 4, 5, 8}));
}

TEST_F(TagRegisterTest, ProposesFreeNumbers) {
  EXPECT_EQ(reg.FindNextTag(0), 1);
  EXPECT_EQ(reg.FindNextTag(77), 1);  // an empty register proposes 1 whatever is suggested

  for (std::int16_t n : {1, 2, 5}) reg.AddTag(n, kBase, 0);
  // The highest number plus the increment: 5 + 1 = 6.
  EXPECT_EQ(reg.FindNextTag(0), 6);
  EXPECT_EQ(reg.FindNextTag(4), 4);
  EXPECT_EQ(reg.FindNextTag(2), 6);  // a used suggestion is dropped
  host.autoIncrement = 10;
  // A negative suggestion counts as none, so the answer is 5 + 10 = 15.
  EXPECT_EQ(reg.FindNextTag(-3), 15);

  reg.AddTag(29999, kBase, 0);
  EXPECT_EQ(reg.FindNextTag(0), 3);  // 30009 is too high: the lowest gap
}

TEST_F(TagRegisterTest, ProposesNothingWhenNoGapIsLeft) {
  host.autoIncrement = 10;
  for (std::int16_t n = 29995; n >= 1; --n) reg.AddTag(n, kBase, 0);  // each new number first
  // 29995 + 10 = 30005 is beyond 30000 and 1 to 29995 are all taken, so the answer is 0, meaning
  // no proposal. The unused numbers above the highest are not offered.
  EXPECT_EQ(reg.FindNextTag(0), 0);
}

TEST_F(TagRegisterTest, NumberChecksAcrossScenarios) {
  EXPECT_FALSE(reg.IsTagOKToUse(0));
  EXPECT_FALSE(reg.IsTagOKToUse(30001));
  EXPECT_TRUE(reg.IsTagOKToUse(30000));

  // Held only by the active scenario and marked deleted there: purged by the check, accepted.
  reg.AddTag(8, kBase, 0);
  // With true the entry is only marked and its node stays; with false, as in the tests above, it
  // is removed at once.
  reg.DeleteTag(8, kBase, true);
  EXPECT_TRUE(reg.DeletedTagsPending());
  EXPECT_TRUE(reg.IsTagOKToUse(8));
  EXPECT_EQ(reg.GetTagRegIndex(8), 0);
  EXPECT_FALSE(reg.DeletedTagsPending());

  // Held by the parent too: refused.
  host.current = kChild;
  reg.AddTag(9, kBase, 0);
  // The child has no entry of its own for 9, so the deletion adds a marked one. This is how an
  // inherited object is hidden in one scenario while its parent keeps it.
  reg.DeleteTag(9, kChild, true);  // inherited object deleted in the child
  EXPECT_EQ(ScenariosOf(9), (std::vector<std::string>{kBase, "*!" + kChild}));
  // The check changes the register even when it refuses: the child's mark is purged, and the base
  // entry left over is the reason for the refusal.
  EXPECT_FALSE(reg.IsTagOKToUse(9));
  EXPECT_EQ(ScenariosOf(9), (std::vector<std::string>{kBase}));
  EXPECT_TRUE(reg.IsTagUsedInAParentScenario(9));
  EXPECT_FALSE(reg.IsTagInCurrentScenario(9));
  host.current = kBase;
  EXPECT_TRUE(reg.IsTagInCurrentScenario(9));
  // Parents are those of the active scenario, so the answer changes with host.current though the
  // entries are the same.
  EXPECT_FALSE(reg.IsTagUsedInAParentScenario(9));
  EXPECT_FALSE(reg.IsTagInCurrentScenario(123));
}

TEST_F(TagRegisterTest, CleanUpPurgesDescendantsAndTheirCurveReferences) {
  reg.AddTag(4, kBase, 0);
  reg.AddTag(4, kChild, 0);
  reg.AddTag(4, kGrand, 0);
  reg.AddTag(4, kSibling, 0);
  reg.AddTag(6, kBase, 0);
  host.current = kChild;
  reg.DeleteTag(4, kChild, true);
  reg.CleanUpDeletedTags(true);
  // Only the child's entry was marked, but the grandchild's goes with it. The base lies above the
  // child and the sibling beside it, so both keep the number.
  EXPECT_EQ(ScenariosOf(4), (std::vector<std::string>{kBase, kSibling}));
  // Position 3 is kGrand, kind 2 the register's type, and 4 the number.
  EXPECT_EQ(host.removedLines, (std::vector<std::tuple<std::int16_t, std::int16_t, std::int16_t>>{{3, 2, 4}}));
  // The grandchild's references, then the active scenario's.
  EXPECT_EQ(host.removedReferences,
            (std::vector<std::tuple<std::int16_t, std::int16_t, std::int16_t>>{{4, 2, 3}, {4, 2, 2}}));

  // A fast clean-up with nothing pending does nothing; a full one drops orphans.
  reg.RemoveAllTagsForScenario(kBase);
  reg.RemoveAllTagsForScenario(kSibling);
  reg.CleanUpDeletedTags(true);
  // Numbers 4 and 6 have no scenario left, but nothing is marked deleted, so the fast clean-up
  // leaves their nodes.
  EXPECT_EQ(reg.NumTagsUsed(), 2);
  reg.CleanUpDeletedTags(false);
  EXPECT_EQ(reg.NumTagsUsed(), 0);
}

TEST_F(TagRegisterTest, RenumberingInAChildMovesItsDescendants) {
  reg.AddTag(10, kBase, 0);
  reg.AddTag(10, kChild, 0);
  reg.AddTag(10, kGrand, 0);
  reg.AddTag(10, kSibling, 0);
  host.current = kChild;
  // The arguments after the scenario are the object's index, 7, and its junction type.
  reg.ChangeTag(10, 20, kChild, 7, 0);
  EXPECT_EQ(ScenariosOf(10), (std::vector<std::string>{kBase, kSibling}));
  EXPECT_EQ(ScenariosOf(20), (std::vector<std::string>{kChild, kGrand}));
  EXPECT_EQ(reg.GetObjIndexFromTag(20), 7);
  EXPECT_EQ(ListedNumbers(), (std::vector<std::int16_t>{10, 20}));
}

TEST_F(TagRegisterTest, AFirstNumberIsRegisteredInEveryDescendant) {
  // An old number of 0 means that the object had none, so there is no entry to move.
  reg.ChangeTag(0, 15, kChild, 3, 6);
  EXPECT_EQ(ScenariosOf(15), (std::vector<std::string>{kChild, kGrand}));
  EXPECT_EQ(reg.TagNode(1)->ObjJctType, 6);
  EXPECT_EQ(reg.GetObjIndexFromTag(15), 3);
}

TEST_F(TagRegisterTest, UndeletingRestoresTheEntryEvenAfterARepeatedDeletion) {
  reg.AddTag(12, kBase, 0);
  host.current = kChild;
  reg.DeleteTag(12, kChild, true);
  reg.DeleteTag(12, kChild, true);  // the same inherited object deleted twice
  // The second deletion finds the mark already there and adds no other; a second mark would
  // outlive the single undeletion below.
  EXPECT_EQ(reg.TagNode(1)->NumDeleted(), 1);
  reg.UnDeleteTag(12, kChild, 4);
  EXPECT_EQ(reg.TagNode(1)->NumDeleted(), 0);
  EXPECT_EQ(reg.GetObjIndexFromTag(12), 4);
  reg.CleanUpDeletedTags(false);
  // The mark has become a plain entry, so the child now holds 12 in its own name and a full
  // clean-up keeps it.
  EXPECT_EQ(ScenariosOf(12), (std::vector<std::string>{kBase, kChild}));
  reg.UnDeleteTag(99, kChild, 1);  // not registered: nothing happens
  EXPECT_EQ(reg.NumTagsUsed(), 1);
}

TEST_F(TagRegisterTest, ScenarioCopiesAndRenames) {
  reg.AddTag(1, kBase, 0);
  reg.AddTag(2, kBase, 0);
  reg.DeleteTag(2, kBase, true);
  reg.DuplicateScenarioTags(kBase, "Base Scenario/Copy");
  EXPECT_EQ(ScenariosOf(1), (std::vector<std::string>{kBase, "Base Scenario/Copy"}));
  // The copy takes over plain entries only: 2 is marked deleted in the base and does not reach it.
  EXPECT_EQ(ScenariosOf(2), (std::vector<std::string>{"*!" + kBase}));
  reg.ChangeScenarioName(kBase, "Renamed");
  EXPECT_EQ(ScenariosOf(1), (std::vector<std::string>{"Renamed", "Base Scenario/Copy"}));
  // A marked entry is not renamed and goes on carrying the old path.
  EXPECT_EQ(ScenariosOf(2), (std::vector<std::string>{"*!" + kBase}));
}

TEST_F(TagRegisterTest, IndexMapCoversOneTo30000) {
  for (std::int32_t number : {0, -1, 30001}) {
    reg.UpdateTagIndexMap(number, 5);
    // Numbers outside the range are ignored when written and give 0 when read.
    EXPECT_EQ(reg.GetObjIndexFromTag(number), 0) << number;
  }
  // 30001 is passed over without shifting the others: 12 keeps index 3.
  host.objectNumbers = {0, 40, 30001, 12, 40};
  reg.ResetTagIndexMap();
  EXPECT_EQ(reg.GetObjIndexFromTag(40), 4);  // a later object with the same number wins
  EXPECT_EQ(reg.GetObjIndexFromTag(12), 3);
  reg.ClearTagIndexMap();
  EXPECT_EQ(reg.GetObjIndexFromTag(12), 0);

  // The developer dump checks each entry against the object's number.
  reg.UpdateTagIndexMap(12, 3);
  reg.UpdateTagIndexMap(13, 1);
  std::ostringstream out;
  reg.dbgPrintTagIndexMap(&out, false);
  // A line holds the number, its index, the number of the object at that index, and the verdict.
  // 13 was given index 1, where object 40 stands, hence WRONG.
  EXPECT_NE(out.str().find("12, 3, 12, OK"), std::string::npos);
  EXPECT_NE(out.str().find("13, 1, 40, WRONG"), std::string::npos);
}

TEST_F(TagRegisterTest, AClearedIndexMapForgetsEveryNumberEachTime) {
  const auto dump = [&] {
    std::ostringstream out;
    reg.dbgPrintTagIndexMap(&out, false);
    return out.str();
  };
  // The dump of the untouched map is the measure: an index left behind for any number it prints
  // would change the text.
  const std::string empty = dump();
  // Each round gives indexes by both roads, the highest number first or last, and a number
  // taken back to no index; the clearing after it must leave the map as it was made.
  host.objectNumbers = {0, 17, 30000, 3};
  for (int round = 0; round < 2; ++round) {
    reg.UpdateTagIndexMap(29999, 2);
    reg.UpdateTagIndexMap(29999, 0);
    // The first round ends up with 30000 as the highest number in use. In the second, 29999 was
    // the highest but has no index any more, and only low numbers hold one.
    reg.UpdateTagIndexMap(round == 0 ? 30000 : 1, 4);
    reg.UpdateTagIndexMap(250, 1);
    reg.ClearTagIndexMap();
    EXPECT_EQ(dump(), empty) << round;
    reg.ResetTagIndexMap();
    // The host lists 30000 at index 2, so the reset has refilled the cleared map up to its last
    // number.
    EXPECT_EQ(reg.GetObjIndexFromTag(30000), 2);
    reg.UpdateTagIndexMap(12000, 3);
    // Clear has to empty the index map as well, including the entry set by hand after the reset.
    reg.Clear();
    EXPECT_EQ(dump(), empty) << round;
  }
}

TEST_F(TagRegisterTest, AClearedRegisterStartsOverAsANewOne) {
  reg.AddTag(5, kBase, 3);
  reg.AddTag(2, kChild, 0);
  reg.DeleteTag(5, kBase, true);
  reg.UpdateTagIndexMap(2, 7);
  reg.Clear();
  CTagRegister fresh(&host);
  fresh.RegisterType = 2;
  // Host and type are settings, not contents, and outlast Clear.
  EXPECT_EQ(reg.Host(), &host);
  EXPECT_EQ(reg.RegisterType, 2);
  EXPECT_EQ(reg.NumTagsUsed(), 0);
  EXPECT_EQ(reg.FirstTagIndex(), fresh.FirstTagIndex());
  EXPECT_EQ(reg.LastTagIndex(), fresh.LastTagIndex());
  EXPECT_FALSE(reg.DeletedTagsPending());
  EXPECT_EQ(reg.GetObjIndexFromTag(2), 0);
  EXPECT_EQ(reg.GetTagRegIndex(5), 0);
  EXPECT_EQ(reg.TagNode(1), nullptr);
  // Numbers registered afterwards take the slots from the first, as in a new register.
  EXPECT_EQ(reg.AddTag(9, kBase, 0), fresh.AddTag(9, kBase, 0));
  EXPECT_EQ(reg.AddTag(4, kBase, 0), fresh.AddTag(4, kBase, 0));
  EXPECT_EQ(ListedNumbers(), (std::vector<std::int16_t>{4, 9}));
  std::ostringstream cleared, made;
  reg.dbgPrintTagRegister(&cleared);
  fresh.dbgPrintTagRegister(&made);
  EXPECT_EQ(cleared.str(), made.str());
}
