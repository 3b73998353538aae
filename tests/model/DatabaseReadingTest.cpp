// The reading chain over several connected databases: read-only marks, duplicates, sections
// not connected, missing and damaged files.
#include "common/AppFolders.h"
#include "model/database/CInsulation.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CCustomJct.h"
#include "model/pipes/CAddLoss.h"
#include "tests/model/DatabaseFixture.h"

namespace {

class DatabaseReadingTest : public DatabaseFixture {};

TEST_F(DatabaseReadingTest, DuplicatesOfTheLaterConnectionAreDroppedAndReported) {
  WriteLines(root_ / "one.dat", {"ONE", "[Fluid List]", "Number= 1", "Water,1,x", " ", "[Valve List]", "Number= 2",
                                 "Gate,11070008,2,0", "Gate,11070008,2,1", "[Pump List]", "Number= 1", "Shared,11070008,3,1"});
  WriteLines(root_ / "two.dat", {"TWO", "[Valve List]", "Number= 1", "Shared,11070008,2,0", "[Fluid List]", "Number= 1",
                                 "WATER,1,y"});
  Connect(root_ / "one.dat", 3);
  Connect(root_ / "two.dat", 4);
  CUSTOM::ReadUserDataFile();
  ASSERT_EQ(COMPDATA::CustomFluidNames.size(), 2u);
  EXPECT_EQ(COMPDATA::CustomFluidNames[1]->DBSourceNum, 1);
  EXPECT_TRUE(COMPDATA::CustomFluidNames[1]->ReadOnly);  // a network-list database
  ASSERT_EQ(COMPDATA::CustomJcts.size(), 3u);  // one Gate, one Shared
  EXPECT_EQ(COMPDATA::CustomJcts[1]->CustomName, "Gate");
  EXPECT_EQ(COMPDATA::CustomJcts[2]->JctType, 17);  // the pump of the lower connection stays
  const auto& report = CUSTOM::LastDuplicateReport();
  ASSERT_EQ(report.size(), 5u);
  EXPECT_EQ(report[0], "Duplicate custom data names were found for 3 items.");
  EXPECT_EQ(report[2], "WATER, File: " + (root_ / "two.dat").string());
  EXPECT_EQ(report[3], "Gate (Valve), File: " + (root_ / "one.dat").string());
  EXPECT_EQ(report[4], "Shared (Valve), File: " + (root_ / "two.dat").string());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("The following duplicates were not included"), std::string::npos);
  // The later Gate line of the same file stays.
  CCustomJct& gate = *COMPDATA::CustomJcts[1];
  std::int16_t err = 0;
  gate.SetUpCustomData(err);
  EXPECT_EQ(err, 0);
}

TEST_F(DatabaseReadingTest, SectionsNotConnectedAreNotRead) {
  WriteLines(root_ / "one.dat", {"ONE", "[Fluid List]", "Number= 1", "Water,1,x", "[ADDITIONAL LOSSES]", "Number= 1",
                                 "1,212345,0,2,Gate,None,2,50,,Vendor data sheet,1,0.8"});
  Connect(root_ / "one.dat", 4, "1,20,1");
  CUSTOM::ReadUserDataFile();
  EXPECT_EQ(COMPDATA::CustomFluidNames.size(), 1u);
  ASSERT_EQ(COMPDATA::AddLossMgr->count(), 1);
  EXPECT_FALSE(COMPDATA::AddLossMgr->AddLossItem(1)->ReadOnly);  // a user's-list database
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DatabaseReadingTest, MissingStandardDatabasesAreCreatedAndDamagedOnesKept) {
  CUSTOM::ReadDatabaseList();
  EXPECT_EQ(ReadLines(program_ / "Rurevuv7.dat"), std::vector<std::string>{"VUD DEFAULT INTERNAL DATABASE"});
  EXPECT_EQ(ReadLines(LocalUserDatabase()), std::vector<std::string>{"RUREVUV LOCAL USER DATABASE"});
  const std::vector<std::string> damaged = {"RUREVUV LOCAL USER DATABASE", "[Fluid List]", "Number 2", "A,1",
                                            "[INSULATION DATA]", "Number= 3", "Foam,1,deg. F,300,0,3"};
  WriteLines(LocalUserDatabase(), damaged);
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
  EXPECT_EQ(ReadLines(LocalUserDatabase()), damaged);
  EXPECT_EQ(COMPDATA::CustomFluidNames.size(), 1u);
  EXPECT_EQ(COMPDATA::InsulationNames.size(), 2u);
  ASSERT_EQ(CUSTOM::LastDamagedSections().size(), 2u);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("[Fluid List] in " + LocalUserDatabase().string()), std::string::npos);
  EXPECT_NE(Messages()[0].find("the file ends after 1 of 3 items"), std::string::npos);
}

TEST_F(DatabaseReadingTest, StartUpTracingNamesEachStep) {
  GLOBAL::DebugLevel = 4;
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
  GLOBAL::DebugLevel = 0;
  // The program folder is read-only once installed, so the trace log lives in the user folder.
  const auto lines = ReadLines(std::filesystem::path(AppFolders::UserDataFolder()) / "GeneralDebugFile.txt");
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_NE(lines[0].find(" <-> Calling ReadFluidNames"), std::string::npos);
  EXPECT_NE(lines[6].find(" <-> Calling LoadAllCosts"), std::string::npos);
  EXPECT_NE(lines[7].find(" <-> Calling RemoveAllDBDups"), std::string::npos);
}

}  // namespace
