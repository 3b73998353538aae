// The reading chain over several connected databases: read-only marks, duplicates, sections
// not connected, missing and damaged files.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "common/AppFolders.h"
#include "common/FileStamp.h"
#include "common/READMOD_KeywordFile.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CInsulation.h"
#include "model/database/CPipeMaterial.h"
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

// Of the fittings lines of one ID only the first is taken, in every reading again: many IDs,
// some of them given again after all of them, read twice over.
TEST_F(DatabaseReadingTest, EachReadingTakesTheFirstFittingOfEachID) {
  std::vector<std::string> lines{"ONE", "[ADDITIONAL LOSSES]", "Number= 206"};
  const auto line = [](std::int32_t id, const char* value) {
    return "1," + std::to_string(id) + ",0,2,Gate,None,2,50,,Vendor data sheet,1," + value;
  };
  for (std::int32_t id = 212000; id < 212200; ++id) lines.push_back(line(id, "0.8"));
  for (std::int32_t id : {212000, 212031, 212063, 212100, 212199, 212000}) lines.push_back(line(id, "0.5"));
  WriteLines(root_ / "one.dat", lines);
  Connect(root_ / "one.dat", 4, "1,20,1");
  for (int reading = 0; reading < 2; ++reading) {
    CUSTOM::ReadUserDataFile();
    ASSERT_EQ(COMPDATA::AddLossMgr->count(), 200) << reading;
    EXPECT_EQ(COMPDATA::AddLossMgr->AddLossItem(1)->ID, 212000);
    EXPECT_FLOAT_EQ(COMPDATA::AddLossMgr->AddLossItem(1)->LossValue, 0.8f);
    EXPECT_FLOAT_EQ(COMPDATA::AddLossMgr->AddLossItem(200)->LossValue, 0.8f);
  }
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

  // The standard connections each project's set-up makes take the title and sections of the
  // local user database as it is now.
  WriteLines(LocalUserDatabase(), {"LOCAL ONE", "[GRAPH PREFERENCES]"});
  settle();
  const auto local = [] {
    CUSTOM::ReadDatabaseList();
    const CDatabaseObject& connection = *COMPDATA::Connection(2);
    return std::make_pair(connection.Description, connection.DBField(21));
  };
  EXPECT_EQ(local(), std::make_pair(std::string("LOCAL ONE"), std::int16_t{0}));
  EXPECT_EQ(local(), std::make_pair(std::string("LOCAL ONE"), std::int16_t{0}));
  rewrite(LocalUserDatabase(), {"LOCAL TWO", "(GRAPH PREFERENCES]"});
  EXPECT_EQ(local(), std::make_pair(std::string("LOCAL TWO"), std::int16_t{-1}));
}

// Files written just before they are read (their stamps not settled): a connection takes its
// title and sections from one reading of the file, the lists come from the text taken as what
// they were read from, and a file rewritten at once with lines of the same length is read anew.
TEST_F(DatabaseReadingTest, FilesJustWrittenAreReadAsTheyAreNow) {
  const auto local = [] {
    CUSTOM::ReadDatabaseList();
    const CDatabaseObject& connection = *COMPDATA::Connection(2);
    return std::make_pair(connection.Description, connection.DBField(21));
  };
  WriteLines(LocalUserDatabase(), {"LOCAL ONE", "[GRAPH PREFERENCES]"});
  EXPECT_EQ(local(), std::make_pair(std::string("LOCAL ONE"), std::int16_t{0}));
  WriteLines(LocalUserDatabase(), {"LOCAL TWO", "(GRAPH PREFERENCES]"});
  EXPECT_EQ(local(), std::make_pair(std::string("LOCAL TWO"), std::int16_t{-1}));

  COMPDATA::DatabaseConnections.resize(1);
  COMPDATA::NumDatabaseConnections = 0;
  const auto fluids = root_ / "fresh.dat";
  WriteLines(fluids, {"ONE", "[Fluid List]", "Number= 1", "Water,1,x"});
  Connect(fluids, 4, "1,1,1");
  const auto names = [] {
    std::vector<std::string> listed;
    for (std::size_t i = 1; i < COMPDATA::CustomFluidNames.size(); ++i) listed.push_back(COMPDATA::CustomFluidNames[i]->FluidName);
    return listed;
  };
  CUSTOM::ReadUserDataFile();
  EXPECT_EQ(names(), std::vector<std::string>{"Water"});
  const std::uint64_t read = CUSTOM::DatabaseListsChangeCount();
  CUSTOM::RebuildIndexesIfChanged();
  EXPECT_EQ(CUSTOM::DatabaseListsChangeCount(), read);  // the same text: not read again
  WriteLines(fluids, {"ONE", "[Fluid List]", "Number= 1", "Wader,1,x"});
  CUSTOM::RebuildIndexesIfChanged();
  EXPECT_EQ(names(), std::vector<std::string>{"Wader"});
  WriteLines(fluids, {"ONE", "[Fluid List]", "Number= 1", "Water,1,x"});
  CUSTOM::ReadUserDataFile();
  EXPECT_EQ(names(), std::vector<std::string>{"Water"});
  const auto held = CUSTOM::OpenDatabaseFile(fluids.string());
  ASSERT_TRUE(held);
  ASSERT_EQ(held->Lines().size(), 4u);
  EXPECT_EQ(held->Lines()[3], "Water,1,x");
}

// An item set up from its line reads the file as it is now: a file rewritten at once with a line
// of the same length (its stamp not settled, its size the same) is not taken for the text read
// before, and a reader inside another's reading of the same file reads a file of its own.
TEST_F(DatabaseReadingTest, ItemsSetUpFromAFileReadItsTextAsItIsNow) {
  const auto items = root_ / "items.dat";
  WriteLines(items, {"ONE", "[Valve List]", "Number= 1", "Gate,11070008,2,0"});
  Connect(items, 4);
  CUSTOM::ReadUserDataFile();
  ASSERT_EQ(COMPDATA::CustomJcts.size(), 2u);
  CCustomJct& valve = *COMPDATA::CustomJcts[1];
  std::int16_t err = -1;
  valve.SetUpCustomData(err);
  EXPECT_EQ(err, 0);
  WriteLines(items, {"ONE", "[Valve List]", "Number= 1", "Gale,11070008,2,0"});
  valve.SetUpCustomData(err);
  EXPECT_EQ(err, 1);
  valve.CustomName = "Gale";
  valve.SetUpCustomData(err);
  EXPECT_EQ(err, 0);

  const auto outer = CUSTOM::OpenDatabaseFile(items.string());
  ASSERT_TRUE(outer);
  std::string line;
  ASSERT_TRUE(outer->ReadLine(line) && outer->ReadLine(line));
  const auto inner = CUSTOM::OpenDatabaseFile(items.string());
  ASSERT_TRUE(inner);
  EXPECT_NE(inner.get(), outer.get());
  EXPECT_EQ(inner->NextLine(), 0u);
  EXPECT_EQ(outer->NextLine(), 2u);
  EXPECT_FALSE(CUSTOM::OpenDatabaseFile((root_ / "missing.dat").string()));
}

// A heading is a line whose first character after blanks and tabs is "[", wherever else a "["
// stands in the file.
TEST_F(DatabaseReadingTest, HeadingsAreTheLinesThatBeginWithABracket) {
  const auto file = root_ / "headings.dat";
  WriteLines(file, {"[ONE]", "x[Fluid List]", "Number= 1", "Wrong,1,x", " \t[fluid list] ", "Number= 2", "A[1],1,x",
                    "[B],1,y", "[Valve List]", "Number= 1", "Gate [1] [2],11070008,2,0"});
  Connect(file, 4);
  CUSTOM::ReadUserDataFile();
  std::vector<std::string> fluids;
  for (std::size_t i = 1; i < COMPDATA::CustomFluidNames.size(); ++i) fluids.push_back(COMPDATA::CustomFluidNames[i]->FluidName);
  EXPECT_EQ(fluids, (std::vector<std::string>{"A[1]", "[B]"}));
  ASSERT_EQ(COMPDATA::CustomJcts.size(), 2u);
  EXPECT_EQ(COMPDATA::CustomJcts[1]->CustomName, "Gate [1] [2]");
}

// The library built again from its copies: a material of the first database that a later
// database's line changed is taken as changed, the others as the first database built them.
TEST_F(DatabaseReadingTest, MaterialLibraryTakenFromItsCopiesHoldsTheLaterDatabasesChanges) {
  const auto first = root_ / "first.dat";
  const auto later = root_ / "later.dat";
  WriteLines(first, {"FIRST", "[Pipe Material List]", "Number= 3", "0,P,,,,,,,10,Rough,1,Rough,0,0.001,inches,1,,0",
                     "0,P,1 inch,A,1,inches,0.1,inches,10,,0,1,,0", "0,R,2 inch,A,2,inches,0.2,inches,10,,0,1,,0"});
  Connect(first, 1, "1,3,1");
  const std::int16_t laterConnection = Connect(later, 2, "1,3,1");
  const auto materials = [] {
    std::vector<std::unique_ptr<CPipeMaterial>> copies;
    for (std::size_t i = 1; i < COMPDATA::PipeMaterials.size(); ++i) copies.push_back(COMPDATA::PipeMaterials[i]->Clone());
    return copies;
  };
  const auto expectLibrary = [](const std::vector<std::unique_ptr<CPipeMaterial>>& expected, const char* when) {
    ASSERT_EQ(COMPDATA::PipeMaterials.size(), expected.size() + 1) << when;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_TRUE(COMPDATA::PipeMaterials[i + 1]->SameAs(*expected[i])) << when << ": " << expected[i]->Name();
    }
  };
  // The first database's copy is made by a reading whose later lines differ.
  WriteLines(later, {"LATER", "[Pipe Material List]", "Number= 1", "0,Q,1 inch,A,1,inches,0.1,inches,10,,0,1,,0"});
  CUSTOM::ReadMaterialList();
  const std::vector<std::string> changing = {"LATER", "[Pipe Material List]", "Number= 2",
                                             "0,P,3 inch,A,3,inches,0.3,inches,10,,0,1,,0",
                                             "0,S,1 inch,A,1,inches,0.1,inches,10,,0,1,,0"};
  WriteLines(later, changing);
  CUSTOM::ReadMaterialList();
  ASSERT_EQ(COMPDATA::NumPipeMaterials, 3);
  ASSERT_EQ(COMPDATA::PipeMaterials[1]->NumSizes(), 2);  // P: its own size and the later one's
  EXPECT_EQ(COMPDATA::PipeMaterials[1]->PipeSize(2)->MSTSourceDBIndex, laterConnection);
  const auto built = materials();
  // A library changed since is built again from the copy of the reading.
  CUSTOM::ClearPipeMaterials();
  CUSTOM::ReadMaterialList();
  expectLibrary(built, "from the copy");
  COMPDATA::PipeMaterials[1]->PipeSize(1)->Name = "changed";
  CUSTOM::ReadMaterialList();
  expectLibrary(built, "after a change to a material");
  CPipeType& type = *COMPDATA::PipeMaterials[1]->PipeSize(1)->PipeType(1);
  const float id = type.ID;
  type.ID = id + 1.0f;
  CUSTOM::ReadMaterialList();
  EXPECT_EQ(COMPDATA::PipeMaterials[1]->PipeSize(1)->PipeType(1)->ID, id);
  expectLibrary(built, "after a change to a type");
  // The same lines read after others again build what they built before.
  WriteLines(later, {"LATER", "[Pipe Material List]", "Number= 0"});
  CUSTOM::ReadMaterialList();
  ASSERT_EQ(COMPDATA::PipeMaterials[1]->NumSizes(), 1);
  WriteLines(later, changing);
  CUSTOM::ReadMaterialList();
  expectLibrary(built, "read again");
}

// The first database's lines build the same library whatever kind the later databases are: it
// is taken from its copy when only their kinds changed, unless building it warned of something,
// and is then built again, warning again.
TEST_F(DatabaseReadingTest, FirstDatabaseWarningsComeAgainWhenTheLaterKindsChange) {
  const auto first = root_ / "first.dat";
  const auto later = root_ / "later.dat";
  for (const char* units : {"inches", "furlongs"}) {
    SCOPED_TRACE(units);
    const std::vector<std::string> firstLines = {
        std::string("0,P,1 inch,,,,,,10,Rough,1,Rough,0,0.001,inches,1,Wrap,1,Wrap,Glass,1,") + units,
        "0,P,1 inch,A,1,inches,0.1,inches,10,,0,1,,0"};
    const std::vector<std::string> laterLines = {"0,P,1 inch,B,1,inches,0.1,inches,10,Smooth,1,Smooth,0,0.0001,inches,1,,0"};
    std::vector<std::string> file = {"FIRST", "[Pipe Material List]", "Number= 2"};
    file.insert(file.end(), firstLines.begin(), firstLines.end());
    WriteLines(first, file);
    WriteLines(later, {"LATER", "[Pipe Material List]", "Number= 1", laterLines[0]});
    COMPDATA::DatabaseConnections.resize(1);
    COMPDATA::NumDatabaseConnections = 0;
    const std::int16_t firstConnection = Connect(first, 1, "1,3,1");
    const std::int16_t laterConnection = Connect(later, 2, "1,3,1");
    const auto warnings = [] {
      return std::count_if(Messages().begin(), Messages().end(),
                           [](const std::string& m) { return m.find("furlongs") != std::string::npos; });
    };
    Messages().clear();
    CUSTOM::ReadMaterialList();
    const auto built = warnings();
    EXPECT_EQ(built > 0, std::string(units) == "furlongs");
    for (const std::int16_t kind : {3, 4, 2}) {
      COMPDATA::Connection(laterConnection)->DBSourceType = kind;
      Messages().clear();
      CUSTOM::ReadMaterialList();
      EXPECT_EQ(warnings(), built) << kind;
      ASSERT_EQ(COMPDATA::NumPipeMaterials, 1);
      const std::unique_ptr<CPipeMaterial> read = COMPDATA::PipeMaterials[1]->Clone();
      // Each line merged on its own builds the same.
      CUSTOM::ClearPipeMaterials();
      for (const auto& line : firstLines) CUSTOM::AddCustomPipeMaterial(line, firstConnection);
      for (const auto& line : laterLines) CUSTOM::AddCustomPipeMaterial(line, laterConnection);
      ASSERT_EQ(COMPDATA::NumPipeMaterials, 1);
      EXPECT_TRUE(COMPDATA::PipeMaterials[1]->SameAs(*read)) << kind;
    }
  }
}

// A material's conductivity table is stored with its key after the table count; lines saved
// before the key was stored (the counts straight after the table count) still read.
TEST_F(DatabaseReadingTest, MaterialConductivityTableReadsWithItsKeyAndWithoutIt) {
  const std::string head = "0,P,,,,,,,10,Rough,1,Rough,0,0.001,inches,1,,0,1,deg. F,500,0,5,0,lbm/ft3,1,1,490,1,Btu/hr-ft-R,2,1,0,2,None,1,0,"
                           "3,None,1,0,4,None,1,0,1,";
  const std::string keyed = head + "Steel k,1,2,deg. F,Btu/hr-ft-R,100,26,500,24";
  const std::string unkeyed = head + "1,2,deg. F,Btu/hr-ft-R,100,26,500,24";
  for (const std::string& line : {keyed, unkeyed}) {
    WriteLines(root_ / "one.dat", {"ONE", "[Pipe Material List]", "Number= 1", line});
    Connect(root_ / "one.dat", 1, "1,3,1");
    CUSTOM::ReadMaterialList();
    ASSERT_EQ(COMPDATA::PipeMaterials.size(), 2u) << line;
    const CPipeMaterial& material = *COMPDATA::PipeMaterials[1];
    const CRawDataSet* table = material.Properties.RawDataSet();
    ASSERT_NE(table, nullptr) << line;
    ASSERT_EQ(table->NumDataPoints(), 2) << line;
    EXPECT_FLOAT_EQ(table->XValue(2), 500.0f) << line;
    EXPECT_FLOAT_EQ(table->YValue(2, 1), 24.0f) << line;
    EXPECT_EQ(table->XUnits, "deg. F") << line;
    EXPECT_EQ(material.Properties.CurveFitType(1), 2) << line;
    // Saved with its key, and read back the same.
    const std::vector<std::string> saved = material.PrintAllElements(-1);
    ASSERT_FALSE(saved.empty());
    EXPECT_NE(saved[0].find(",1," + table->RefKey + ",1,2,deg. F,Btu/hr-ft-R,100,26,500,24"), std::string::npos)
        << saved[0];
    WriteLines(root_ / "one.dat", {"ONE", "[Pipe Material List]", "Number= 1", saved[0]});
    CUSTOM::ReadMaterialList();
    ASSERT_NE(COMPDATA::PipeMaterials[1]->Properties.RawDataSet(), nullptr);
    EXPECT_EQ(COMPDATA::PipeMaterials[1]->Properties.RawDataSet()->NumDataPoints(), 2);
    EXPECT_EQ(COMPDATA::PipeMaterials[1]->PrintAllElements(-1), saved);
  }
}

// Each record line comes to the material and size it names, whichever material or size the
// line before it named: alone in the first database, and in a later one over it.
TEST_F(DatabaseReadingTest, EachMaterialLineComesToTheLevelItNames) {
  const std::vector<std::string> lines = {
      "0,P,1 inch,A,1,inches,0.1,inches,10,,0,1,,0", "0,P,2 inch,A,2,inches,0.2,inches,10,,0,1,,0",
      "0,P,1 inch,B,1,inches,0.1,inches,10,,0,1,,0", "0,Q,1 inch,A,1,inches,0.1,inches,10,,0,1,,0",
      "0,P,1 inch,C,1,inches,0.1,inches,10,,0,1,,0", "0,p,2 inch,D,2,inches,0.2,inches,10,,0,1,,0",
      "0,Q,2 inch,E,2,inches,0.2,inches,10,,0,1,,0"};
  const std::vector<std::string> expected = {"P", "1 inch:A,B,C", "2 inch:A,D", "Q", "1 inch:A", "2 inch:E"};
  const auto library = [] {
    std::vector<std::string> levels;
    for (std::size_t m = 1; m < COMPDATA::PipeMaterials.size(); ++m) {
      const CPipeMaterial& material = *COMPDATA::PipeMaterials[m];
      levels.push_back(material.Name());
      for (std::int16_t s = 1; s <= material.NumSizes(); ++s) {
        const CPipeSize& size = *material.PipeSize(s);
        std::string types = size.Name + ":";
        for (std::int16_t t = 1; t <= size.NumTypes(); ++t) types += (t > 1 ? "," : "") + size.PipeType(t)->Name;
        levels.push_back(types);
      }
    }
    return levels;
  };
  std::vector<std::string> file = {"ONE", "[Pipe Material List]", "Number= " + std::to_string(lines.size())};
  file.insert(file.end(), lines.begin(), lines.end());
  const auto first = root_ / "first.dat";
  const auto later = root_ / "later.dat";
  WriteLines(first, file);
  Connect(first, 1, "1,3,1");
  CUSTOM::ReadMaterialList();
  EXPECT_EQ(library(), expected);
  file[0] = "TWO";
  WriteLines(later, file);
  WriteLines(first, {"ONE", "[Pipe Material List]", "Number= 1", "0,Q,3 inch,A,3,inches,0.3,inches,10,,0,1,,0"});
  Connect(later, 2, "1,3,1");
  CUSTOM::ReadMaterialList();
  EXPECT_EQ(library(), (std::vector<std::string>{"Q", "3 inch:A", "1 inch:A", "2 inch:E", "P", "1 inch:A,B,C", "2 inch:A,D"}));
}

// The types a reading adds to a size one after another each take the sets the size holds when
// the type is added, as a line merged alone gives them: a size line between two type lines
// changes what the next type takes, and an insulation unit that cannot be converted is reported
// for each level taking the set.
TEST_F(DatabaseReadingTest, EachNewTypeTakesTheSetsItsSizeHoldsThen) {
  const std::vector<std::string> lines = {
      "0,P,1 inch,,,,,,10,Rough,1,Rough,0,0.001,inches,1,Wrap,1,Wrap,Glass,1,furlongs",
      "0,P,1 inch,A,1,inches,0.1,inches,10,,0,1,,0",
      "0,P,1 inch,B,1,inches,0.1,inches,10,,0,1,,0",
      "0,P,1 inch,,,,,,10,Smooth,1,Smooth,0,0.0001,inches,1,,0",
      "0,P,1 inch,C,1,inches,0.1,inches,10,,0,1,,0",
      "0,P,,,,,,,10,Lined,1,Lined,0,0.0002,inches,1,,0",
      "0,P,1 inch,D,1,inches,0.1,inches,10,,0,1,,0",
      "0,P,2 inch,A,2,inches,0.2,inches,10,,0,1,,0",
      "0,P,1 inch,E,1,inches,0.1,inches,10,,0,1,,0"};
  std::vector<std::string> file = {"ONE", "[Pipe Material List]", "Number= " + std::to_string(lines.size())};
  file.insert(file.end(), lines.begin(), lines.end());
  const auto first = root_ / "first.dat";
  WriteLines(first, file);
  const std::int16_t connection = Connect(first, 1, "1,3,1");
  CUSTOM::ReadMaterialList();
  ASSERT_EQ(COMPDATA::NumPipeMaterials, 1);
  const std::unique_ptr<CPipeMaterial> read = COMPDATA::PipeMaterials[1]->Clone();
  const std::vector<std::string> readMessages = Messages();
  const CPipeSize& size = *read->PipeSize(1);
  ASSERT_EQ(size.NumTypes(), 5);
  const auto friction = [](const CPipeType& type) {
    std::vector<std::string> names;
    for (std::int16_t i = 1; i <= type.NumFrictionDataSets(); ++i) names.push_back(type.FrictionDescription(i));
    return names;
  };
  const std::vector<std::string> all = {"Rough", "Smooth", "Lined"};
  for (std::int16_t t = 1; t <= 5; ++t) EXPECT_EQ(friction(*size.PipeType(t)), all) << size.PipeType(t)->Name;
  // The size and each of its five types took the insulation set.
  EXPECT_EQ(std::count_if(readMessages.begin(), readMessages.end(),
                          [](const std::string& m) { return m.find("furlongs") != std::string::npos; }),
            6);
  // Each line merged on its own builds the same.
  CUSTOM::ClearPipeMaterials();
  Messages().clear();
  for (const auto& line : lines) CUSTOM::AddCustomPipeMaterial(line, connection);
  ASSERT_EQ(COMPDATA::NumPipeMaterials, 1);
  EXPECT_TRUE(COMPDATA::PipeMaterials[1]->SameAs(*read));
  EXPECT_EQ(Messages(), readMessages);
}

}  // namespace
