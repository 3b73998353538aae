// Loss factors of library items by loss model (hand-computed), item lines, and the library's
// identifiers, categories and deletion.
#include <gtest/gtest.h>

#include <sstream>

#include "common/COMMON.h"
#include "common/units/Units.h"
#include "files/READMOD.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PIPEMod.h"

namespace {

CAddLoss Parse(const std::string& line) {
  CAddLoss item;
  std::int32_t position = 1;
  item.ParseData(line, position);
  return item;
}

TEST(FittingsLibraryTest, LossFactorOfEachModelMatchesHandCalculation) {
  Units::InitUnitFamilies();  // done at start-up: tables convert their diameters to feet
  struct Case {
    const char* line;
    double diameterInches;
    double flow;
    float expected;
  };
  // fT: 0.019 at 2 in, 0.018 at 2.5 in (0.0185 at 2.25 in), 0.017 at 4 in, 0.022 at 1.25 in.
  // Bend of r/D 1.5 at 45 deg, 4 in: K90 = 0.017 x 14 = 0.238;
  //   K = (45/90 - 1)(0.785398175 x 0.017 x 1.5 + 0.5 x 0.238) + 0.238 = 0.1684862.
  const Case cases[] = {
      {"1,212345,0,2,Gate,None,2,50,,Vendor data sheet,1,0.8", 3.0, 1.0, 0.8f},
      {"1,100001,1,1,Standard Elbow,Threaded,1,90,,Crane,-3,30", 2.0, 1.0, 0.57f},
      {"1,100001,1,1,Standard Elbow,Threaded,1,90,,Crane,-3,30", 2.25, 1.0, 0.555f},
      {"1,100005,1,1,Smooth Bend,r/D=1.5,1,45,,Crane,-6,14", 4.0, 1.0, 0.1684862f},
      {"1,100005,1,1,Smooth Bend,R/D=1.5,1,45,,Crane,-6,14", 4.0, 1.0, 0.238f},
      {"1,100006,1,1,Smooth Bend,r/D=1.5,0,45,,Crane,-6,14", 4.0, 1.0, 0.238f},
      {"1,600001,4,6,Table,None,0,0,,x,-4,1,2,inches,None,0.5,1,2,0.5", 1.25, 1.0, 0.75f},
      {"1,600002,4,6,Table,None,0,0,,x,-4,1,2,inches,None,0.5,1,2,0.5", 4.0, 1.0, -0.1666667f},  // extrapolated along the end segment
      {"1,600003,4,6,Table,None,0,0,,x,-5,1,2,inches,None,0.5,1,2,0.5", 1.25, 1.0, 0.0165f},
      {"1,600004,4,6,Pump curve,None,0,0,,x,3", 2.0, 1.0, -1.0f},
      {"1,600004,4,6,Pump curve,None,0,0,,x,3", 2.0, -0.9e30, 0.0f},
      {"1,600005,4,6,Variable,None,0,0,,x,2", 2.0, 1.0, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " at " + std::to_string(c.diameterInches));
    const CAddLoss item = Parse(c.line);
    EXPECT_NEAR(item.CalcLossForItem(-1, c.diameterInches / 12.0, c.flow), c.expected, 2e-5);
  }
}

TEST(FittingsLibraryTest, ItemLineRoundTripsWithEncodedCommasAndTables) {
  const std::string line = "1,212345,0,2,Gate,None,2,50,,Vendor data sheet,1,0.8";
  const CAddLoss item = Parse(line);
  EXPECT_EQ(item.BuildData(), line);
  EXPECT_EQ(item.GetDisplayName(1, true), "Valve, Gate, PO=50 (U)");
  EXPECT_EQ(item.GetDisplayName(2, false), "Gate, PO=50");
  EXPECT_EQ(item.GetDisplayName(3, false), "PO=50");
  EXPECT_EQ(item.GetDisplayName(4, false), "");

  CAddLoss named = Parse("1,600001,4,6,Table,Big,0,0,A\x15 B,x,-4,1,2,inches,None,0.5,1,2,0.5");
  EXPECT_EQ(named.Name, "A, B");
  EXPECT_EQ(named.BuildData(), "1,600001,4,6,Table,Big,0,0,A\x15 B,x,-4,1,2,inches,None,0.5,1,2,0.5");
  EXPECT_EQ(named.GetDisplayName(3, false), "Big");
  CAddLoss other = Parse("1,600001,4,6,Table,Big,0,0,Other name,y,-4,1,2,inches,None,0.5,1,2,0.6");
  EXPECT_TRUE(named.CompareLossData(other));  // the table differs
  other = Parse("1,600001,4,6,Table,Big,0,0,Other name,y,-4,1,2,inches,None,0.5,1,2,0.5");
  EXPECT_FALSE(named.CompareLossData(other));  // name and reference take no part
  EXPECT_TRUE(Parse("1,600004,4,6,P,None,0,0,,x,3").IsDynamicK);
}

TEST(FittingsLibraryTest, IdentifiersCategoriesAndDeletion) {
  EXPECT_EQ(CAddLossMgr::GetAddLossCatFromRef(850000), 6);
  EXPECT_EQ(CAddLossMgr::GetAddLossCatFromRef(800), 0);
  EXPECT_EQ(CAddLossMgr::GetAddLossCatFromRef(712345), 7);
  EXPECT_EQ(CAddLossMgr::GetAddLossCatTextFromRef(800), "Additional K");
  EXPECT_EQ(CAddLossMgr::GetAddLossCatTextFromRef(3), "Area Change");
  EXPECT_EQ(CAddLossMgr::GetAddLossCatIndexFromText("Flange"), 7);
  EXPECT_EQ(CAddLossMgr::GetAddLossCatIndexFromText("flange"), 1);

  CAddLossMgr library;
  for (int n = 1; n <= 10; ++n) {
    const int category = n % 2 == 0 ? 2 : 1;
    const std::string line = "1," + std::to_string(category * 100000 + n) + ",0," + std::to_string(category) +
                             ",T" + std::to_string(n % 3) + ",None,0,0,,x,1," + std::to_string(n);
    EXPECT_EQ(library.ParseDatabaseLineAndAdd(line, 1), n);
  }
  // The first database that holds an id keeps it.
  EXPECT_EQ(library.ParseDatabaseLineAndAdd("1,100001,0,1,Other,None,0,0,,x,1,99", 1), 0);
  const std::int32_t id = library.GetNewID(2);
  EXPECT_GT(id, 200000);
  EXPECT_LT(id, 300000);
  EXPECT_EQ(library.GetAddLossIndex(id), 0);

  library.DeleteAddLossItem(3);
  ASSERT_EQ(library.count(), 9);
  for (std::int32_t i = 3; i <= 9; ++i) EXPECT_EQ(library.AddLossItem(i)->LossValue, static_cast<float>(i + 1));
  for (std::int32_t c = 1; c <= 2; ++c) {
    const CAddLossCategory& category = *library.AddLossCategory(c);
    for (std::int32_t n = 1; n <= category.count(); ++n) {
      EXPECT_EQ(category.AddLossItem(n)->Category, c);  // every index still points at its own item
    }
  }
  EXPECT_EQ(library.AddLossCategory(1)->count(), 4);
  library.SetupAddLossInfo();
  EXPECT_EQ(library.AddLossCategory(2)->NumTypes(), 3);
  EXPECT_EQ(library.GetAddLossItemTextFromRef(200002, 2, true), "T2 (U)");
}

TEST(OlderFittingListsTest, ConvertsOldCodesAndItems) {
  EXPECT_EQ(PIPEMod::ConvertOldLossCode(1101, 45), 101004);
  EXPECT_EQ(PIPEMod::ConvertOldLossCode(1205, 90), 106001);
  EXPECT_EQ(PIPEMod::ConvertOldLossCode(1209, 15), 110002);
  EXPECT_EQ(PIPEMod::ConvertOldLossCode(1001, 45), 100004);
  EXPECT_EQ(PIPEMod::ConvertOldLossCode(2305, 0), 203005);
  EXPECT_EQ(PIPEMod::ConvertOldLossCode(800, 0), 8000);
  EXPECT_EQ(PIPEMod::ConvertImportedLossItems("00104505001 10100404502 80001.5 20000501"),
            "1:1:45:0.5 101004:2 800:1:1.5:-1 200003:1");
  EXPECT_EQ(PIPEMod::ConvertImportedLossItems("20000501  10100404502"), "200003:1");
  EXPECT_EQ(PIPEMod::ConvertImportedLossItems("None"), "");
  EXPECT_EQ(PIPEMod::ConvertImportedLossItems(""), "");
  // Oldest layout: an area change keeps its item behind a "0"; a bend gets its six-digit
  // code and "000"; a valve its six-digit code and the rest of the item.
  EXPECT_EQ(PIPEMod::ConvertImportedLossCodes("0104505001 110104502 230501 x"), "00104505001 10100400002 20300501");
  EXPECT_EQ(PIPEMod::ConvertImportedLossItems(PIPEMod::ConvertImportedLossCodes("110104502")), "101004:2");
  EXPECT_EQ(PIPEMod::ConvertImportedLossCodes("NA"), "");
}

TEST(ScheduleNamesTest, FollowTheScheduleRules) {
  EXPECT_EQ(PIPEMod::GetScheduleBaseName("XXS-Heavy"), "XXS");
  EXPECT_EQ(PIPEMod::GetScheduleBaseName("XS"), "XS");
  EXPECT_EQ(PIPEMod::GetScheduleBaseName("Sch 40"), "Sch 40");
  EXPECT_EQ(PIPEMod::GetScheduleBaseName("std"), "std");
  EXPECT_TRUE(PIPEMod::IsSameScheduleName("xs", "XS 80"));
  EXPECT_FALSE(PIPEMod::IsSameScheduleName("XS", "XXS"));
  EXPECT_TRUE(PIPEMod::IsSameScheduleName("sch 40", "Sch 40"));
}

}  // namespace

namespace {

TEST(UsedLossesTest, RegisterWritesReadsAndPurges) {
  CAddLossMgr library;
  library.ParseDatabaseLineAndAdd("1,212345,0,2,Gate,None,2,50,,Vendor data sheet,1,0.8", 1);
  library.ParseDatabaseLineAndAdd("1,100001,1,1,Standard Elbow,Threaded,1,90,,Crane,-3,30", 1);
  const std::vector<std::string> scenarios = {"", "Base", "Base/Hot", "Base/Cold"};
  library.BeginUpdateUsedLosses();
  library.NoteUsedLoss(1, "Base");
  library.NoteUsedLoss(1, "Base");
  library.NoteUsedLoss(2, "Base");  // a handbook item never enters the register
  library.EndUpdateUsedLosses("Base");
  library.BeginUpdateUsedLosses();
  library.NoteUsedLoss(1, "Base/Cold");
  library.EndUpdateUsedLosses("Base/Cold");
  ASSERT_EQ(library.NumUsedLosses(), 1);
  const auto lines = library.WriteUsedLosses(scenarios);
  EXPECT_EQ(lines, (std::vector<std::string>{"", "[USER ADDITIONAL LOSSES USED]", "Number= 1",
                                             "212345,2,1,3,1,212345,0,2,Gate,None,2,50,,Vendor data sheet,1,0.8"}));

  // A model read on a machine whose library lacks the item brings it along; a scenario index
  // beyond the scenario list is skipped.
  CAddLossMgr other;
  READMOD::KeywordFile file;
  std::stringstream text;
  text << "[USER ADDITIONAL LOSSES USED]\r\nNumber= 1\r\n212345,2,1,9,1,212345,0,2,Gate,None,2,50,,Vendor data sheet,1,0.8\r\n";
  ASSERT_TRUE(file.Load(text));
  other.ReadUsedLosses(file, scenarios);
  ASSERT_EQ(other.NumUsedLosses(), 1);
  EXPECT_EQ(other.UsedLossScenarios(1), std::vector<std::string>{"Base"});
  ASSERT_EQ(other.count(), 1);
  EXPECT_EQ(other.AddLossItem(1)->DBSourceNum, 0);

  // Differing data: without a window the model's data is used (the preselected option).
  CAddLossMgr changed;
  changed.ParseDatabaseLineAndAdd("1,212345,0,2,Gate,None,2,50,,Vendor data sheet,1,0.5", 1);
  changed.ParseUsedLoss("212345,1,1,1,212345,0,2,Gate,None,2,50,,Vendor data sheet,1,0.8", scenarios);
  EXPECT_FLOAT_EQ(changed.AddLossItem(1)->LossValue, 0.8f);

  // No scenario uses the item any more: the section is not written.
  library.BeginUpdateUsedLosses();
  library.EndUpdateUsedLosses("Base");
  library.BeginUpdateUsedLosses();
  library.EndUpdateUsedLosses("Base/Cold");
  EXPECT_TRUE(library.WriteUsedLosses(scenarios).empty());
  EXPECT_EQ(library.NumUsedLosses(), 0);
}

}  // namespace

namespace {

TEST(PipeFittingsListTest, LossStringMergesAndTotalK) {
  COMPDATA::AddLossMgr = std::make_unique<CAddLossMgr>();
  COMPDATA::AddLossMgr->ParseDatabaseLineAndAdd("1,212345,0,2,Gate,None,2,50,,Vendor data sheet,1,0.8", 1);
  COMPDATA::AddLossMgr->ParseDatabaseLineAndAdd("1,100003,1,1,Standard Elbow,Threaded,1,90,,Crane,-3,30", 1);
  COMPDATA::AddLossMgr->ParseDatabaseLineAndAdd("1,600004,4,6,Pump curve,None,0,0,,x,3", 1);
  CPipeAddLoss list;
  list.ParseLossString("212345:2 212345:3 100003:1 2:1:30:0.5 2:1:180:0.5 800:1:0.3:-1 800:1:0.2:-1", false);
  ASSERT_EQ(list.NumAddLosses(), 5);
  EXPECT_EQ(list.BuildLossString(), "212345:5 100003:1 2:1:30:0.5 2:1:180:0.5 800:1:0.5:-1");
  EXPECT_EQ(list.LossIndex(2), 2);
  // At 2 in: 5 x 0.8 + 30 x 0.019 + 2.6 sin(15 deg) (1 - 2)^2 + (1 - 2)^2 + 0.5.
  EXPECT_NEAR(list.CalcTotalK(false, -1, 2.0 / 12.0, 1.0), 4.0 + 0.57 + 0.6729295 + 1.0 + 0.5, 1e-5);
  EXPECT_TRUE(list.AllKsAreSet);
  // Area changes referred to the pipe's area: a contraction to the pipe area of ratio 2 is a
  // sudden contraction of 0.5, 0.5 (0.5)^0.75 / 0.25 = 1.189207, divided by 2^2.
  CPipeAddLoss change;
  change.ParseLossString("3:1:0:2 4:2:180:2", false);
  EXPECT_NEAR(change.CalcSpecialAddLoss(1), 1.189207f / 4.0f, 1e-6);
  EXPECT_NEAR(change.CalcSpecialAddLoss(2), 2.0f * 1.0f / 4.0f, 1e-6);
  // A flow-dependent item: the full computation keeps the static part; the dynamic-only
  // computation adds 0 for the model-3 item.
  CPipeAddLoss dynamic;
  dynamic.ParseLossString("600004:1 212345:1", false);
  EXPECT_FALSE(dynamic.AreAllLossesStatic());
  EXPECT_NEAR(dynamic.CalcTotalK(false, -1, 0.5, 1.0), 0.8f, 1e-6);
  EXPECT_FALSE(dynamic.AllKsAreSet);
  EXPECT_NEAR(dynamic.CalcTotalK(true, -1, 0.5, 1.0), 0.8f, 1e-6);
  dynamic.RemoveLoss(0);
  dynamic.RemoveLoss(3);
  EXPECT_EQ(dynamic.NumAddLosses(), 2);
  dynamic.ParseLossString("None", false);
  EXPECT_EQ(dynamic.NumAddLosses(), 0);
  EXPECT_EQ(dynamic.BuildLossString(), "");
  COMPDATA::AddLossMgr.reset();
}

}  // namespace
