// Finding pipes and junctions by number when the registers' number maps are empty or stale (a
// model built without them, objects that changed places): every answer is the object that
// carries the number, and one miss puts the whole list back into the map.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace {

class NumberLookupTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    GLOBAL::PipeList.clear();
    GLOBAL::PipeList.resize(1);
    GLOBAL::JctList.clear();
    GLOBAL::JctList.resize(1);
    GLOBAL::NumPipes = 0;
    GLOBAL::NumJcts = 0;
    COMPDATA::PipeTagRegister->ClearTagIndexMap();
    COMPDATA::JctTagRegister->ClearTagIndexMap();
  }
  // Objects numbered 10, 20, ... in list order, written straight into the lists (as a model
  // built without the registers is).
  static void Build(std::int16_t count) {
    for (std::int16_t i = 1; i <= count; ++i) {
      auto jct = std::make_unique<CJctCommon>();
      jct->SetLoadFlagForObj(true);
      jct->SetNumber(static_cast<std::int16_t>(10 * i));
      jct->SetLoadFlagForObj(false);
      GLOBAL::JctList.push_back(std::move(jct));
      auto pipe = std::make_unique<CPipe>();
      pipe->SetLoadFlagForObj(true);
      pipe->SetNumber(static_cast<std::int16_t>(10 * i));
      pipe->SetLoadFlagForObj(false);
      GLOBAL::PipeList.push_back(std::move(pipe));
    }
    GLOBAL::NumJcts = GLOBAL::NumPipes = count;
  }
};

TEST_F(NumberLookupTest, EmptyOrStaleMapsStillFindEveryObject) {
  Build(50);
  // The first look-up repairs the maps: afterwards they hold every object.
  EXPECT_EQ(WORKMOD::GetJctIndex(500), 50);
  EXPECT_EQ(WORKMOD::GetPipeIndex(-250), 25);
  for (std::int16_t i = 1; i <= 50; ++i) {
    EXPECT_EQ(COMPDATA::JctTagRegister->GetObjIndexFromTag(10 * i), i);
    EXPECT_EQ(COMPDATA::PipeTagRegister->GetObjIndexFromTag(10 * i), i);
  }
  // Two objects of each kind change places: the maps point at the wrong ones until asked.
  std::swap(GLOBAL::JctList[3], GLOBAL::JctList[40]);
  std::swap(GLOBAL::PipeList[3], GLOBAL::PipeList[40]);
  EXPECT_EQ(WORKMOD::GetJctIndex(30), 40);
  EXPECT_EQ(WORKMOD::GetJctIndex(400), 3);
  EXPECT_EQ(WORKMOD::GetPipeIndex(30), 40);
  EXPECT_EQ(WORKMOD::GetPipeIndex(400), 3);
  // Numbers nobody carries, and the last object taken off the list.
  EXPECT_EQ(WORKMOD::GetJctIndex(15), 0);
  EXPECT_EQ(WORKMOD::GetJctIndex(0), 0);
  EXPECT_EQ(WORKMOD::GetPipeIndex(15), 0);
  GLOBAL::NumJcts = GLOBAL::NumPipes = 49;
  EXPECT_EQ(WORKMOD::GetJctIndex(500), 0);
  EXPECT_EQ(WORKMOD::GetPipeIndex(500), 0);
}

TEST_F(NumberLookupTest, OfTwoObjectsWithOneNumberTheFirstIsFound) {
  Build(5);
  GLOBAL::JctList[4]->SetLoadFlagForObj(true);
  GLOBAL::JctList[4]->SetNumber(20);
  GLOBAL::JctList[4]->SetLoadFlagForObj(false);
  EXPECT_EQ(WORKMOD::GetJctIndex(20), 2);
  EXPECT_EQ(WORKMOD::GetJctIndex(50), 5);
  EXPECT_EQ(WORKMOD::GetJctIndex(20), 2);
}

}  // namespace
