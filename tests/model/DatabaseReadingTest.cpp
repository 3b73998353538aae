// The reading chain over several connected databases: read-only marks, duplicates, sections
// not connected, missing and damaged files.
#include <chrono>
#include <fstream>
#include <thread>

#include "common/AppFolders.h"
#include "common/FileStamp.h"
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

// Once a file has been left alone for a while its stamp stands for its text: a database rewritten
// in place, with its old size and modification time set again, is still read again.
TEST_F(DatabaseReadingTest, DatabasesRewrittenInPlaceAreReadAgain) {
  struct SettlingTime {
    std::chrono::nanoseconds saved = FileStamp::SettlingTime();
    SettlingTime() { FileStamp::SetSettlingTime(std::chrono::milliseconds(20)); }
    ~SettlingTime() { FileStamp::SetSettlingTime(saved); }
  } settling;
  const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(80)); };
  const auto rewrite = [&](const std::filesystem::path& file, const std::vector<std::string>& lines) {
    const auto modified = std::filesystem::last_write_time(file);
    const auto size = std::filesystem::file_size(file);
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);  // by another program
      for (const auto& line : lines) out << line << "\r\n";
    }
    std::filesystem::last_write_time(file, modified);
    ASSERT_EQ(std::filesystem::file_size(file), size);
    settle();
  };

  const auto fluids = root_ / "fluids.dat";
  WriteLines(fluids, {"ONE", "[Fluid List]", "Number= 1", "Water,1,x"});
  settle();
  Connect(fluids, 4, "1,1,1");
  CUSTOM::ReadUserDataFile();
  const std::uint64_t read = CUSTOM::DatabaseListsChangeCount();
  CUSTOM::RebuildIndexesIfChanged();
  EXPECT_EQ(CUSTOM::DatabaseListsChangeCount(), read);  // nothing changed: not read again
  rewrite(fluids, {"ONE", "[Fluid List]", "Number= 1", "Wader,1,x"});
  CUSTOM::RebuildIndexesIfChanged();
  ASSERT_EQ(COMPDATA::CustomFluidNames.size(), 2u);
  EXPECT_EQ(COMPDATA::CustomFluidNames[1]->FluidName, "Wader");

  // The sections a file holds, found when it is connected.
  const auto sections = root_ / "sections.dat";
  WriteLines(sections, {"TWO", "[SOLIDS DATA]"});
  settle();
  using Fields = std::pair<std::int16_t, std::int16_t>;  // fluids, solids
  const auto connected = [&] {
    CDatabaseObject connection;
    connection.ParseDBInfo("0,TWO,1,4,None,sections.dat,None", sections.string());
    return Fields(connection.DBField(1), connection.DBField(19));
  };
  EXPECT_EQ(connected(), Fields(-1, 0));
  EXPECT_EQ(connected(), Fields(-1, 0));
  rewrite(sections, {"TWO", "[Fluid List]."});
  EXPECT_EQ(connected(), Fields(0, -1));
}

}  // namespace
