/*
 * Checks the sort routines, which order a key array in place and move companion arrays along with
 * it, and the function that lists object indices by object number. Arrays count from 1: slot 0 is
 * a filler that sorting must leave alone, and n counts the slots after it. For the index list,
 * FakeModel answers the questions of ModelObjectSource from plain vectors that a test fills first,
 * so the expected order can be worked out by hand.
 */
#include "common/CommonSort.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/CTagRegister.h"

using namespace CommonSort;

TEST(CommonSort, IntegerKeysCarryTheirCompanionsAndKeepEqualKeysInOrder) {
  // The two fives carry a and b, in that order; only their names can show that sorting did not
  // swap them.
  std::vector<std::int16_t> keys{0, 3, 5, 1, 5, 2};
  std::vector<std::string> names{"slot0", "c3", "a", "c1", "b", "c2"};
  SortIntegersWithStrings(keys, names, 5);
  EXPECT_EQ(keys, (std::vector<std::int16_t>{0, 1, 2, 3, 5, 5}));
  EXPECT_EQ(names, (std::vector<std::string>{"slot0", "c1", "c2", "c3", "a", "b"}));
}

// Equal keys look alike once sorted, so the checks read the companions, which still tell the two
// fives apart.
TEST(CommonSort, EveryRoutineIsStableForEqualKeys) {
  // Keys 5 (a), 2, 5 (b): ascending gives 2, a, b; descending a, b, 2.
  {
    // Companion 9 belongs to key 2, and 1 and 2 to the fives. The result 9, 1, 2 therefore proves
    // both the order and the stability.
    std::vector<std::int16_t> k{0, 5, 2, 5}, c{0, 1, 9, 2};
    SortIntegersWithCompanion(k, c, 3);
    EXPECT_EQ(c, (std::vector<std::int16_t>{0, 9, 1, 2}));
  }
  {
    std::vector<std::int32_t> k{0, 5, 2, 5};
    std::vector<std::string> c{"", "a", "x", "b"};
    SortLongsWithStrings(k, c, 3);
    EXPECT_EQ(c, (std::vector<std::string>{"", "x", "a", "b"}));
  }
  {
    std::vector<float> k{0, 5, 2, 5};
    std::vector<std::int16_t> c{0, 1, 9, 2};
    SortSinglesWithCompanion(k, c, 3);
    EXPECT_EQ(c, (std::vector<std::int16_t>{0, 9, 1, 2}));
  }
  {
    std::vector<float> k{0, 5, 2, 5};
    std::vector<std::int16_t> c{0, 1, 9, 2};
    // Unlike SortSinglesWithCompanion, this routine sorts downwards, so companion 9 ends up last.
    SortSinglesWithCompanion2(k, c, 3);
    EXPECT_EQ(k, (std::vector<float>{0, 5, 5, 2}));
    EXPECT_EQ(c, (std::vector<std::int16_t>{0, 1, 2, 9}));
  }
  {
    std::vector<float> k{0, 5, 2, 5};
    std::vector<std::string> c{"", "a", "x", "b"};
    SortSinglesWithStrings(k, c, 3);
    EXPECT_EQ(c, (std::vector<std::string>{"", "x", "a", "b"}));
  }
  {
    // The keys start in ascending order, so a descending sort has to move both companion arrays,
    // and in step.
    std::vector<float> k{0, 2, 5, 5};
    std::vector<std::string> t{"", "x", "a", "b"};
    std::vector<std::int16_t> i{0, 9, 1, 2};
    SortSinglesDescendingWithCompanions(k, t, i, 3);
    EXPECT_EQ(t, (std::vector<std::string>{"", "a", "b", "x"}));
    EXPECT_EQ(i, (std::vector<std::int16_t>{0, 1, 2, 9}));
  }
  {
    std::vector<std::string> k{"", "m", "b", "m"};
    std::vector<std::int32_t> c{0, 1, 9, 2};
    SortStringsWithCompanion(k, c, 3);
    EXPECT_EQ(c, (std::vector<std::int32_t>{0, 9, 1, 2}));
  }
  {
    std::vector<std::string> k{"", "m", "b", "m"};
    std::vector<std::int16_t> c{0, 1, 9, 2};
    SortStringsWithCompanion2(k, c, 3);
    EXPECT_EQ(c, (std::vector<std::int16_t>{0, 9, 1, 2}));
  }
  {
    std::vector<std::string> k{"", "m", "b", "m"};
    std::vector<std::int16_t> c{0, 1, 9, 2};
    SortStringsWithIntegers(k, c, 3);
    EXPECT_EQ(c, (std::vector<std::int16_t>{0, 9, 1, 2}));
  }
  {
    std::vector<std::string> k{"", "b", "m", "m"};
    std::vector<std::int16_t> c{0, 9, 1, 2};
    SortStringsDescendingWithIntegers(k, c, 3);
    EXPECT_EQ(c, (std::vector<std::int16_t>{0, 1, 2, 9}));
  }
  {
    // The keys are of three types and compare by value: the integer 5 and the single 5 are equal,
    // so a must stay ahead of b.
    std::vector<DynValue> k{0, std::int32_t{5}, 2.0, 5.0f};
    std::vector<DynValue> c{0, std::string("a"), std::string("x"), std::string("b")};
    SortVariantsWithCompanion(k, c, 3, true);
    EXPECT_EQ(std::get<std::string>(c[1]) + std::get<std::string>(c[2]) + std::get<std::string>(c[3]),
              "xab");
    // This sort starts from the ascending result x, a, b. Simply reversing it would give bax; a
    // stable descending sort gives abx.
    SortVariantsWithCompanion(k, c, 3, false);
    EXPECT_EQ(std::get<std::string>(c[1]) + std::get<std::string>(c[2]) + std::get<std::string>(c[3]),
              "abx");
  }
}

TEST(CommonSort, KeysWithoutCompanions) {
  std::vector<std::int16_t> ints{0, 3, 1, 2};
  SortIntegers(ints, 3);
  EXPECT_EQ(ints, (std::vector<std::int16_t>{0, 1, 2, 3}));
  // Only the order ignores the sign; the values keep theirs.
  std::vector<std::int16_t> signedInts{0, -3, 2, -1};
  SortIntegersByMagnitude(signedInts, 3);
  EXPECT_EQ(signedInts, (std::vector<std::int16_t>{0, -1, 2, -3}));
  // Texts compare by character code, so the capital B comes before a.
  std::vector<std::string> texts{"", "b", "B", "a"};
  SortStrings(texts, 3);
  EXPECT_EQ(texts, (std::vector<std::string>{"", "B", "a", "b"}));
  std::vector<double> doubles{0, 1.5, -2, 3};
  // Order 1 means descending, and order 0, used for the singles below, ascending.
  SortDoubles(doubles, 3, 1);
  EXPECT_EQ(doubles, (std::vector<double>{0, 3, 1.5, -2}));
  SortDoubles(doubles, 3, 2);  // unknown order: unchanged
  EXPECT_EQ(doubles, (std::vector<double>{0, 3, 1.5, -2}));
  std::vector<float> singles{0, 2, 3, 1};
  SortSinglesByOrder(singles, 3, 0);
  EXPECT_EQ(singles, (std::vector<float>{0, 1, 2, 3}));
  // The list is already ascending here, so what this rules out is that an unknown order sorts
  // downwards.
  SortSinglesByOrder(singles, 3, 7);
  EXPECT_EQ(singles, (std::vector<float>{0, 1, 2, 3}));
}

TEST(CommonSort, EmptyOneElementAndShortArraysAreLeftAlone) {
  // The values run downwards from slot 0 on, so any move, even one that takes in slot 0, would
  // show.
  std::vector<std::int16_t> keys{7, 3, 1};
  std::vector<std::int16_t> companion{7, 8, 9};
  SortIntegersWithCompanion(keys, companion, 0);
  SortIntegersWithCompanion(keys, companion, 1);
  EXPECT_EQ(keys, (std::vector<std::int16_t>{7, 3, 1}));
  // A count beyond the arrays is refused as a whole; it is not cut down to the slots that exist.
  SortIntegersWithCompanion(keys, companion, 5);  // n beyond the arrays
  EXPECT_EQ(keys, (std::vector<std::int16_t>{7, 3, 1}));
  // The keys do reach slot 2 and would become 7, 1, 3, but the companion ends at slot 1. Both
  // arrays must cover n before anything moves.
  std::vector<std::int16_t> shortCompanion{0, 1};
  SortIntegersWithCompanion(keys, shortCompanion, 2);
  EXPECT_EQ(keys, (std::vector<std::int16_t>{7, 3, 1}));
  // This vector lacks even slot 0.
  std::vector<std::string> empty;
  SortStrings(empty, 0);
  EXPECT_TRUE(empty.empty());
}

namespace {

// A small model: pipes and junctions with their numbers, a selection and junction types.
class FakeModel : public ModelObjectSource {
 public:
  // Each list keeps a filler in slot 0, so a position in the vector is the object's index and size
  // less one is the count. A test that fills a list has to supply the filler.
  std::vector<std::int32_t> pipeNumbers{0};
  std::vector<std::int32_t> jctNumbers{0};
  std::vector<std::int16_t> jctTypes{0};
  std::vector<std::int16_t> selectedPipes{0};
  // Borrowed, not owned: the register has to outlive the model's use. Null means there is none.
  CTagRegister* pipeRegister = nullptr;

  std::int16_t NumObjects(std::int16_t kind) const override {
    // Kind 2 stands for pipes; any other kind is answered from the junctions.
    return static_cast<std::int16_t>((kind == 2 ? pipeNumbers : jctNumbers).size() - 1);
  }
  std::int32_t ObjectNumber(std::int16_t kind, std::int16_t index) const override {
    const auto& list = kind == 2 ? pipeNumbers : jctNumbers;
    // An index outside 1 to the count gives number 0.
    return index >= 1 && index < static_cast<int>(list.size()) ? list[index] : 0;
  }
  std::int16_t JunctionType(std::int16_t index) const override { return jctTypes[index]; }
  std::int16_t NumSelected(std::int16_t kind) const override {
    return kind == 2 ? static_cast<std::int16_t>(selectedPipes.size() - 1) : 0;
  }
  // The kind is not looked at, since NumSelected reports a selection for pipes only. i counts from
  // 1.
  std::int16_t SelectedIndex(std::int16_t, std::int16_t i) const override { return selectedPipes[i]; }
  std::int16_t JctTypeCount(std::int16_t type) const override {
    std::int16_t n = 0;
    // Each comparison adds 1 or 0. Starting at 1 keeps the filler from counting as a junction of
    // type 0.
    for (std::size_t i = 1; i < jctTypes.size(); ++i) n += jctTypes[i] == type;
    return n;
  }
  const CTagRegister* TagRegister(std::int16_t kind) const override {
    return kind == 2 ? pipeRegister : nullptr;
  }
  std::int16_t ObjectIndexFromNumber(std::int16_t kind, std::int32_t number) const override {
    // Searches upwards, so the lowest index wins if a number occurs twice; 0 means not found.
    for (std::int16_t i = 1; i <= NumObjects(kind); ++i)
      if (ObjectNumber(kind, i) == number) return i;
    return 0;
  }
};

}  // namespace

// The argument after the kind picks the source: 0 the whole model, 1 the selection, 2 the indices
// passed in, 3 the junctions of the type given last. The result counts from 1 and holds indices,
// not numbers.
TEST(GetObjectIndicesSortedByNumber, ModelSelectionGivenAndTypeSources) {
  FakeModel model;
  model.pipeNumbers = {0, 30, 10, 20};
  model.selectedPipes = {0, 1, 3};
  model.jctNumbers = {0, 7, 3, 5, 1};
  model.jctTypes = {0, 4, 2, 4, 4};

  std::int16_t count = 0;
  std::vector<std::int16_t> indices;
  // Pipes 1, 2 and 3 have numbers 30, 10 and 20, so ascending numbers give indices 2, 3, 1.
  GetObjectIndicesSortedByNumber(model, 2, 0, count, indices, 0);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(indices, (std::vector<std::int16_t>{0, 2, 3, 1}));

  GetObjectIndicesSortedByNumber(model, 2, 1, count, indices, 0);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(indices[1], 3);
  EXPECT_EQ(indices[2], 1);

  // For source 2 the count and the list are input as well as output, so both must be set before
  // the call.
  indices = {0, 1, 2, 4};
  count = 3;
  GetObjectIndicesSortedByNumber(model, 1, 2, count, indices, 0);
  EXPECT_EQ(indices, (std::vector<std::int16_t>{0, 4, 2, 1}));  // numbers 1, 3, 7

  // Junctions 1, 3 and 4 are of type 4 and have numbers 7, 5 and 1, hence 4, 3, 1.
  GetObjectIndicesSortedByNumber(model, 1, 3, count, indices, 4);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(indices[1], 4);
  EXPECT_EQ(indices[2], 3);
  EXPECT_EQ(indices[3], 1);

  GetObjectIndicesSortedByNumber(model, 1, 3, count, indices, 9);  // no junction of type 9
  EXPECT_EQ(count, 0);
  // A fresh value shows that a code which is no type leaves the count alone, whereas a valid type
  // without junctions sets it to 0.
  count = 5;
  GetObjectIndicesSortedByNumber(model, 1, 3, count, indices, 28);  // not a type code
  EXPECT_EQ(count, 5);

  FakeModel empty;
  GetObjectIndicesSortedByNumber(empty, 2, 0, count, indices, 0);
  EXPECT_EQ(count, 0);
}

TEST(GetObjectIndicesSortedByNumber, RegisterNumbersAbsentFromTheScenarioGetNegativePositions) {
  // Declared before the model that points to it, so it is destroyed after it.
  CTagRegister reg;
  reg.RegisterType = 2;
  reg.AddTag(30, "Base Scenario", 0);  // slot 1
  reg.AddTag(10, "Base Scenario", 0);  // slot 2
  reg.AddTag(20, "Base Scenario", 0);  // slot 3, deleted from the active scenario's pipe list
  FakeModel model;
  model.pipeNumbers = {0, 10, 30};
  model.pipeRegister = &reg;

  std::int16_t count = 0;
  std::vector<std::int16_t> indices;
  // Source 4 walks the register. Sorted by number, 10 is pipe 1 and 30 is pipe 2 of the model; 20
  // is not in the model and appears as -3, its register slot with a minus sign.
  GetObjectIndicesSortedByNumber(model, 2, 4, count, indices, 0);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(indices, (std::vector<std::int16_t>{0, 1, -3, 2}));
}
