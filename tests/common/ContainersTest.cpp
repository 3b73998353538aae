/*
 * Drives the list, chain and text containers through adds, changes and removals and compares what
 * they read back with values worked out by hand or with a plain vector given the same edits.
 * Positions in CDynArray, the chains and the side list of clsString count from 1, and a position
 * or key that does not exist gets an empty or special answer instead of an error. InlineList and
 * PackedLines count from 0, and their copies must stay independent of the source. Regional
 * settings are shared by the whole program, so the test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CChainedArray.h"
#include "common/CDynArray.h"
#include "common/InlineList.h"
#include "common/PackedLines.h"
#include "common/SharedText.h"
#include "common/SlotList.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/clsString.h"

namespace {

CDynArray IntegersOf(std::initializer_list<int> values) {
  CDynArray list;
  // Position -1 appends. The cast fixes the stored type as a 32-bit integer.
  for (int v : values) list.AddElement(static_cast<std::int32_t>(v), -1);
  return list;
}

}  // namespace

// Position -2 asks for the sorted place, which relies on the list being in ascending order
// already. The result is the position taken, or 0 if the value is there and nothing was added.
TEST(CDynArray, SortedInsertionPlacesRefusesDuplicatesAndStaysAscending) {
  CDynArray list = IntegersOf({1, 3, 5});
  // 4 goes between 3 and 5, to position 3. After 0 has gone in front the list has five elements,
  // so 9 lands at 6.
  EXPECT_EQ(list.AddElement(std::int32_t{4}, -2), 3);
  EXPECT_EQ(list.AddElement(std::int32_t{3}, -2), 0);
  EXPECT_EQ(list.AddElement(std::int32_t{0}, -2), 1);
  EXPECT_EQ(list.AddElement(std::int32_t{9}, -2), 6);
  EXPECT_EQ(list.BuildDataString(2, false), "0,1,3,4,5,9");
}

TEST(CDynArray, PositionsOutOfRangeAreClampedAndZeroAddsNothing) {
  CDynArray list = IntegersOf({1, 2});
  EXPECT_EQ(list.AddElement(std::int32_t{7}, 99), 3);
  // Only -1 and -2 have a meaning of their own; a lower position is clamped to the front, as 99 is
  // to the place after the last element.
  EXPECT_EQ(list.AddElement(std::int32_t{8}, -7), 1);
  EXPECT_EQ(list.AddElement(std::int32_t{6}, 0), 0);
  EXPECT_EQ(list.AddElement(std::int32_t{5}, 2), 2);
  // The first 5 is the count, which the second argument asks for. The list grew from 1,2 to 1,2,7,
  // then 8,1,2,7, then 8,5,1,2,7.
  EXPECT_EQ(list.BuildDataString(2, true), "5,8,5,1,2,7");
}

TEST(CDynArray, CompanionsMoveWithTheirElements) {
  CDynArray list = IntegersOf({10, 30});
  list.SetSecondElement(1, std::string("ten"));
  list.SetSecondElement(2, std::string("thirty"));
  // The insertion moves 30 to position 3, and its companion has to go with it. The returned
  // position is the one to use for the new element's companion.
  const std::int16_t at = list.AddElement(std::int32_t{20}, -2);
  list.SetSecondElement(at, std::string("twenty"));
  EXPECT_EQ(DynValueText(list.SecondElement(3)), "thirty");
  list.RemoveElement(1);
  EXPECT_EQ(list.NumElements(), 2);
  EXPECT_EQ(DynValueText(list.Element(1)), "20");
  EXPECT_EQ(DynValueText(list.SecondElement(1)), "twenty");

  CDynArray copy;
  // An element already there shows that copying replaces the content and does not append to it.
  copy.AddElement(std::string("old"), -1);
  copy.CopyArrayFrom(list);
  EXPECT_EQ(copy.NumElements(), 2);
  EXPECT_EQ(DynValueText(copy.SecondElement(2)), "thirty");
}

TEST(CDynArray, OutOfRangeAccessIsHarmless) {
  CDynArray list = IntegersOf({1, 2});
  list.RemoveElement(0);
  list.RemoveElement(3);
  // Setting a position past the end does not lengthen the list.
  list.SetElement(3, std::int32_t{9});
  EXPECT_EQ(list.NumElements(), 2);
  // An empty variant is the answer for a position that holds nothing, for elements and companions
  // alike.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(list.Element(0)));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(list.SecondElement(3)));
}

TEST(CDynArray, DataStringsByElementType) {
  CDynArray texts;
  texts.AddElement(std::string("a"), -1);
  texts.AddElement(std::string(" Tank, north "), -1);
  // Type 1 trims the texts and replaces a comma inside one by character 15 hex, so that the commas
  // in the result only separate elements.
  EXPECT_EQ(texts.BuildDataString(1, true), "2,a,Tank\x15 north");
  // An unknown type writes the elements as empty fields but keeps the separator between them.
  EXPECT_EQ(texts.BuildDataString(9, false), ",");

  CDynArray numbers;
  numbers.AddElement(1.5f, -1);
  // True is written as -1.
  numbers.AddElement(true, -1);
  numbers.AddElement(0.1f, -1);
  EXPECT_EQ(numbers.BuildDataString(3, false), "1.5,-1,0.1");

  // The comma after the count is written even when no element follows.
  EXPECT_EQ(CDynArray().BuildDataString(1, true), "0,");
}

// Singles carry seven significant digits; type 2 keeps the regional decimal character and type 3
// writes the file form with a point.
TEST(CDynArray, NumberTextsFollowTheRegion) {
  CDynArray numbers;
  numbers.AddElement(1.0f / 3.0f, -1);
  numbers.AddElement(2.5, -1);
  EXPECT_EQ(DynValueText(numbers.Element(1)), "0.3333333");
  EXPECT_EQ(numbers.BuildDataString(3, true), "2,0.3333333,2.5");

  // Both texts are taken and the region set back before anything is checked, because no fixture
  // here restores it.
  COMMON::SetRegionalSettings(",", ".");
  const std::string regional = numbers.BuildDataString(2, false);
  const std::string file = numbers.BuildDataString(3, false);
  COMMON::SetRegionalSettings(".", ",");
  // The decimal comma looks just like the separator, so two numbers show up as four parts; type 3
  // keeps them apart with its point.
  EXPECT_EQ(regional, "0,3333333,2,5");
  EXPECT_EQ(file, "0.3333333,2.5");
}

TEST(CDynArray, FindsAndReplacesOccurrences) {
  CDynArray list = IntegersOf({4, 7, 4, 4});
  EXPECT_EQ(list.GetElementIndex(std::int32_t{7}), 2);
  EXPECT_EQ(list.GetElementIndex(7.0), 2);  // numbers compare by value
  // A text never equals a number, even if it reads the same.
  EXPECT_EQ(list.GetElementIndex(std::string("7")), 0);
  // The last argument stops after the first match; with false, as below, all that are left are
  // changed.
  list.ChangeAllOccurrences(std::int32_t{4}, std::int32_t{1}, true);
  EXPECT_EQ(list.BuildDataString(2, false), "1,7,4,4");
  list.ChangeAllOccurrences(std::int32_t{4}, std::int32_t{2}, false);
  EXPECT_EQ(list.BuildDataString(2, false), "1,7,2,2");
}

TEST(CChainedArray, KeysChainsAndTheirData) {
  CChainedArray chains;
  EXPECT_TRUE(chains.AddKey(std::string("Test 1")));
  EXPECT_FALSE(chains.AddKey(std::string("Test 1")));
  // AddItem does not create a missing key: it returns 0 and stores nothing.
  EXPECT_EQ(chains.AddItem(std::string("Nope"), std::string("x"), true), 0);
  EXPECT_EQ(chains.AddItem(std::string("Test 1"), std::string("Item 1-1"), false), 1);
  // The last argument says whether a chain may hold the same item twice. With false the repeat is
  // refused with 0; otherwise the result is the slot used.
  EXPECT_EQ(chains.AddItem(std::string("Test 1"), std::string("Item 1-1"), false), 0);
  EXPECT_EQ(chains.AddItem(std::string("Test 1"), std::string("Item 1-2"), false), 2);
  // The text holds the key, the number of its items and the items in chain order.
  EXPECT_EQ(chains.BuildKeyData(std::string("Test 1")), "Test 1,2,Item 1-1,Item 1-2");
  EXPECT_EQ(chains.BuildKeyData(std::string("Nope")), "");
  // An unknown key counts as -1, while its data is an empty text.
  EXPECT_EQ(chains.GetKeyCount(std::string("Nope")), -1);
  EXPECT_EQ(chains.GetKeyIndex(std::string("Test 1")), 1);
}

// The items of all keys share one array of slots, and a chain links the slots of its key. The slot
// numbers therefore follow the order of adding and not the key.
TEST(CChainedArray, FreedSlotsAreReusedAndChainsStayInOrder) {
  CChainedArray chains;
  chains.AddKey(std::string("A"));
  chains.AddKey(std::string("B"));
  chains.AddItem(std::string("A"), std::string("a1"), true);  // slot 1
  chains.AddItem(std::string("A"), std::string("a2"), true);  // slot 2
  chains.AddItem(std::string("B"), std::string("b1"), true);  // slot 3
  chains.AddItem(std::string("A"), std::string("a3"), true);  // slot 4
  EXPECT_TRUE(chains.RemoveItem(std::string("A"), std::string("a2"), 0));
  EXPECT_EQ(DynValueText(chains.ArrayItem(2)), "");
  // The position counts along the chain and not over slots: with a2 gone, a3 is the second item of
  // A.
  EXPECT_EQ(DynValueText(chains.GetNthItemForKey(std::string("A"), 2, 0)), "a3");
  // A last argument other than 0 names the key by its index, here 2 for B, and the key text is not
  // needed.
  EXPECT_EQ(DynValueText(chains.GetNthItemForKey(std::string(), 1, 2)), "b1");
  EXPECT_EQ(DynValueText(chains.GetNthItemForKey(std::string("A"), 3, 0)), "");
  // The slot freed by a2 is used before the array grows. b2 therefore lies in front of b1, which
  // has slot 3, and yet follows it in the chain. The next item finds no free slot and gets 5.
  EXPECT_EQ(chains.AddItem(std::string("B"), std::string("b2"), true), 2);
  EXPECT_EQ(chains.AddItem(std::string("A"), std::string("a4"), true), 5);
  EXPECT_EQ(chains.BuildKeyData(std::string("B")), "B,2,b1,b2");

  EXPECT_TRUE(chains.RemoveKey(std::string("A")));
  EXPECT_FALSE(chains.RemoveKey(std::string("A")));
  EXPECT_EQ(chains.NumKeys(), 1);
  // Removing A closes the gap in the key list, so B moves from index 2 to 1. An index kept from
  // before a removal can be out of date.
  EXPECT_EQ(chains.GetKeyIndex(std::string("B")), 1);
  // Removing A also gave back slots 1, 4 and 5, and the next item takes slot 1.
  EXPECT_EQ(chains.AddItem(std::string("B"), std::string("b3"), true), 1);
  EXPECT_EQ(chains.BuildKeyData(std::string("B")), "B,3,b1,b2,b3");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(chains.ArrayItem(6)));
}

TEST(CChainedArray, RemoveFirstLastOrEveryMatch) {
  // Builds a fresh chain for each case, so that all three modes start from x, y, x, z, x.
  auto build = [] {
    CChainedArray c;
    c.AddKey(std::string("K"));
    for (const char* v : {"x", "y", "x", "z", "x"}) c.AddItem(std::string("K"), std::string(v), true);
    return c;
  };
  CChainedArray first = build();
  // Mode 0 removes the first match, 1 the last and 2 every one. The result tells whether anything
  // was removed.
  first.RemoveItem(std::string("K"), std::string("x"), 0);
  EXPECT_EQ(first.BuildKeyData(std::string("K")), "K,4,y,x,z,x");
  CChainedArray last = build();
  last.RemoveItem(std::string("K"), std::string("x"), 1);
  EXPECT_EQ(last.BuildKeyData(std::string("K")), "K,4,x,y,x,z");
  CChainedArray every = build();
  EXPECT_TRUE(every.RemoveItem(std::string("K"), std::string("x"), 2));
  EXPECT_EQ(every.BuildKeyData(std::string("K")), "K,2,y,z");
  EXPECT_FALSE(every.RemoveItem(std::string("K"), std::string("x"), 2));
  EXPECT_FALSE(every.RemoveItem(std::string("Q"), std::string("y"), 0));
}

TEST(clsString, BuildsLongTextsExactly) {
  clsString builder;
  EXPECT_EQ(builder.Data(), "");
  // One long piece followed by a short one: the second must land directly behind the first.
  const std::string big(12000, 'q');
  builder.Add(big);
  builder.Add("end");
  EXPECT_EQ(builder.Data(), big + "end");
  // After Clear the builder starts afresh, and nothing of the long text may show up behind the
  // new, shorter one.
  builder.Clear();
  builder.Add("a");
  builder.Add("");
  builder.Add("bc");
  EXPECT_EQ(builder.Data(), "abc");
}

TEST(clsString, SideListGrowsAndAnswersOutsideItsRange) {
  clsString builder;
  // The values follow from the position, so any entry can be checked alone: entry 2500 carries
  // 25000, and entry 3 carries 1.5.
  for (int i = 1; i <= 2500; ++i) builder.AddArray("t" + std::to_string(i), i * 10, i * 0.5f);
  EXPECT_EQ(builder.NumArrayItems(), 2500);
  EXPECT_EQ(builder.DataArray(1001), "t1001");
  EXPECT_EQ(builder.DataArrayLongData(2500), 25000);
  EXPECT_FLOAT_EQ(builder.DataArraySingleData(3), 1.5f);
  EXPECT_EQ(builder.DataArray(0), "");
  EXPECT_EQ(builder.DataArrayLongData(2501), 0);
  // Clear empties the side list along with the text.
  builder.Clear();
  EXPECT_EQ(builder.NumArrayItems(), 0);
  EXPECT_EQ(builder.DataArray(1), "");
}

TEST(InlineList, GrowsPastItsPlaceKeepsOrderAndCopiesApart) {
  InlineList<float, 3> list{0.0f};
  // The list has room for 3 values inside; the starting value and five more make six, so it must
  // move elsewhere without losing the first ones.
  for (int i = 1; i <= 5; ++i) list.push_back(static_cast<float>(i));
  // Inserting gives 0, 9, 1, 2, 3, 4, 5; the erase at offset 3 then takes out the 2.
  list.insert(list.begin() + 1, 9.0f);
  list.erase(list.begin() + 3);
  EXPECT_EQ(std::vector<float>(list.begin(), list.end()), (std::vector<float>{0, 9, 1, 3, 4, 5}));
  InlineList<float, 3> copy = list;
  copy[1] = 7.0f;
  // The argument refers to a value inside the list itself, so it has to survive if adding makes
  // the list move.
  copy.push_back(copy[0]);
  EXPECT_EQ(list[1], 9.0f);
  EXPECT_EQ(copy.size(), 7u);
  copy.assign(2, 1.5f);
  // Growing fills only the new places with 2.5; the two values already there stay.
  copy.resize(4, 2.5f);
  EXPECT_EQ(std::vector<float>(copy.begin(), copy.end()), (std::vector<float>{1.5f, 1.5f, 2.5f, 2.5f}));
  // The shorter list replaces a longer one, and none of the old six values may remain.
  list = copy;
  EXPECT_EQ(list.back(), 2.5f);
  EXPECT_EQ(list.size(), 4u);
}

// Lists that keep their values inside: a copy, one a growing vector moves, and one assigned over
// another each read and write their own values.
TEST(InlineList, ShortListsKeepTheirOwnValuesWhenCopiedOrMoved) {
  std::vector<InlineList<float, 3>> lists;
  // As the vector grows it moves the lists it already holds, and a list still referring to its
  // former place would read wrong values afterwards.
  for (int i = 0; i < 6; ++i) lists.push_back(InlineList<float, 3>{static_cast<float>(i), 0.5f});
  lists[0][1] = 8.0f;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(std::vector<float>(lists[i].begin(), lists[i].end()),
              (std::vector<float>{static_cast<float>(i), i == 0 ? 8.0f : 0.5f}));
  }
  InlineList<float, 3> copy = lists[2];
  copy[0] = 7.0f;
  lists[3] = copy;
  // Changed only after the assignment, so the 0.5 in lists[3] proves that the two lists share
  // nothing.
  copy[1] = 6.0f;
  EXPECT_EQ(lists[2][0], 2.0f);
  EXPECT_EQ(std::vector<float>(lists[3].begin(), lists[3].end()), (std::vector<float>{7.0f, 0.5f}));
  EXPECT_EQ(std::vector<float>(copy.begin(), copy.end()), (std::vector<float>{7.0f, 6.0f}));
}

TEST(SlotList, ReadsAsAListFromOneAndKeepsWhatSlotZeroWasGiven) {
  const auto values = [](const SlotList<double>& list) {
    std::vector<double> out;
    for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list[i]);
    return out;
  };
  SlotList<double> list;
  // A new list already has slot 0, so its size is 1 and real entries start at index 1.
  EXPECT_EQ(values(list), (std::vector<double>{0.0}));
  list.push_back(2.0);
  list.push_back(3.0);
  list.erase(list.begin() + 1);
  EXPECT_EQ(values(list), (std::vector<double>{0.0, 3.0}));
  // Slot 0 holds a total: cutting the list back keeps it.
  list[0] = 5.0;
  list.resize(1);
  EXPECT_EQ(values(list), (std::vector<double>{5.0}));
  // Unlike resize, assign overwrites slot 0 as well.
  list.assign(3, 1.5);
  EXPECT_EQ(values(list), (std::vector<double>{1.5, 1.5, 1.5}));
  list.assign(1, 0.0);
  // Slot 0 cannot be cut off: a size of 0 still leaves one slot.
  list.resize(0);
  EXPECT_EQ(values(list), (std::vector<double>{0.0}));
  list.resize(3);
  EXPECT_EQ(values(list), (std::vector<double>{0.0, 0.0, 0.0}));

  SlotList<std::string> texts;
  texts.push_back("pump");
  // Cutting back to slot 0 drops the pump, so the next two texts take slots 1 and 2.
  texts.resize(1);
  texts.push_back("valve");
  texts.push_back("tank");
  // The text has to be a copy of its own, as its source is removed by the next statement.
  texts[1] = texts.back();
  texts.pop_back();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "");
  EXPECT_EQ(texts[1], "tank");
}

TEST(SharedText, ReadsAndComparesAsTextWhateverItWasMadeFrom) {
  SharedText unset;
  SharedText units = "feet";
  // Put together at run time, so this text is a different object from the literal with the same
  // content.
  const std::string made = std::string("fe") + "et";
  EXPECT_EQ(unset, "");
  EXPECT_TRUE(unset.empty());
  EXPECT_EQ(units, SharedText(made));
  // Equal texts share one stored string, whether they came from a literal or a std::string; the
  // equal addresses show it.
  EXPECT_EQ(&units.str(), &SharedText(made).str());
  EXPECT_EQ(units + "/sec", "feet/sec");
  units = "None";
  EXPECT_EQ(units, "None");
  EXPECT_NE(units, made);
  units = made;
  const std::string& text = units;
  EXPECT_EQ(text, "feet");
  EXPECT_EQ(units.substr(1, 2), "ee");
  EXPECT_EQ(units.find('t'), 3u);
}

namespace {

// A record line of the kind a scenario holds: many fields, most of them the same in every line.
std::string RecordLine(int number) {
  // Only the number, which appears twice, differs from line to line. This repetition is what makes
  // packing worthwhile.
  return std::to_string(number) + ",Pipe " + std::to_string(number) +
         ",feet,None,0,1,2000,0,0,2,960,1440,0,3840,1440,0,None,-1,0,1,2,6,inches,0,None,0,None,None,4,0.02,"
         "feet,0,0,None,None,None,0,06 None,1,1,0,0,None,0,None,0,None,0,None,0,None,0,None,0,0,None,1,-160";
}

void ExpectSameLines(const PackedLines& packed, const std::vector<std::string>& plain, const std::string& step) {
  // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only this
  // helper, and the calling test goes on.
  ASSERT_EQ(packed.size(), plain.size()) << step;
  // Read out of order too: every block must expand to its own lines.
  for (std::size_t i = plain.size(); i-- > 0;) ASSERT_EQ(packed[i], plain[i]) << step << ", line " << i;
  EXPECT_EQ(packed.Lines(), plain) << step;
  EXPECT_EQ(std::vector<std::string>(packed.begin(), packed.end()), plain) << step;
}

}  // namespace

TEST(PackedLines, ReadsBackEveryLineThroughAddsChangesAndRemovalsAcrossBlocks) {
  const std::size_t block = PackedLines::kBlockLines;
  PackedLines packed;
  std::vector<std::string> plain;
  // Three full blocks and five lines in the block still open; taking the block size from the class
  // keeps this true if it changes.
  for (std::size_t k = 0; k < 3 * block + 5; ++k) {
    plain.push_back(RecordLine(static_cast<int>(k)));
    packed.push_back(plain.back());
  }
  // Texts a line may hold: empty, a zero byte, a line longer than a block's usual text.
  plain.push_back("");
  // The length has to be given, since a plain literal would end at the zero byte.
  plain.push_back(std::string("a\0b", 3));
  plain.push_back(std::string(70000, 'x'));
  for (std::size_t k = plain.size() - 3; k < plain.size(); ++k) packed.push_back(plain[k]);
  ExpectSameLines(packed, plain, "added");
  // Reading just past the last line gives an empty text.
  EXPECT_EQ(packed[plain.size()], "");

  struct Edit {
    const char* step;
    bool remove;
    std::size_t at;
  };
  // The edits run in this order on the same lines, so positions shift as lines go. Two lines have
  // been removed by the time plain.size() - 4 is used, and it then falls on the line with the zero
  // byte.
  const Edit edits[] = {
      {"change in the first block", false, 3},
      {"change in the open block", false, 3 * block + 2},
      {"change beyond the end", false, 10000},
      {"remove from a middle block", true, block + 7},
      {"remove the first line", true, 0},
      {"remove from the open block", true, plain.size() - 4},
      {"remove beyond the end", true, 10000},
  };
  for (const Edit& e : edits) {
    // A copy from before each edit, compared again after it: an edit may change only the list it
    // is made on.
    const PackedLines before = packed;
    const std::vector<std::string> plainBefore = plain;
    if (e.remove) {
      packed.erase(e.at);
      // The plain list is changed only where the position exists, which means an edit beyond the
      // end must leave the packed lines as they are.
      if (e.at < plain.size()) plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(e.at));
    } else {
      packed.set(e.at, std::string("changed ") + e.step);
      if (e.at < plain.size()) plain[e.at] = std::string("changed ") + e.step;
    }
    ExpectSameLines(packed, plain, e.step);
    // A copy made before keeps its own lines.
    ExpectSameLines(before, plainBefore, std::string("copy before: ") + e.step);
  }
  // Emptying a whole block, then adding past the end again.
  for (std::size_t k = 0; k < block; ++k) {
    // The position stays the same because each removal moves the next line up; after as many
    // rounds as a block has lines, a whole block's worth is gone.
    packed.erase(block);
    plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(block));
  }
  ExpectSameLines(packed, plain, "a block emptied");
  // The compression stream given back after a burst of packing (twice: with none set up it does
  // nothing): the next blocks pack with a new one.
  PackedLines::ReleaseCompressor();
  PackedLines::ReleaseCompressor();
  // Two blocks' worth of lines makes sure that packing happens again after the release.
  for (int k = 0; k < 2 * static_cast<int>(block); ++k) {
    plain.push_back(RecordLine(9000 + k));
    packed.push_back(plain.back());
  }
  ExpectSameLines(packed, plain, "added after removals");

  PackedLines moved = std::move(packed);
  ExpectSameLines(moved, plain, "moved");
  // One empty line is not the same as no lines: the size must be 1.
  moved.assign(1, std::string());
  ExpectSameLines(moved, {std::string()}, "assigned one empty line");
}

TEST(PackedLines, HoldsRepeatedRecordLinesInAFractionOfTheirText) {
  PackedLines packed;
  std::size_t text = 0;
  for (int k = 1; k <= 2000; ++k) {
    text += RecordLine(k).size();
    packed.push_back(RecordLine(k));
  }
  // The packed form must take less than a quarter of the plain text. Multiplying the left side
  // avoids the rounding of a division.
  EXPECT_LT(packed.HeldBytes() * 4, text);
}
