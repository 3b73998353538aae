// Cost and energy cost database files: written and read back byte for byte, damaged files
// refused whole, scrambled files, and the loading of a model's connected databases into its cost
// managers in U.S. Dollars.
#include <gtest/gtest.h>
#include <algorithm>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/AppFolders.h"
#include "common/GLOBAL.h"
#include "common/READMOD_KeywordFile.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostDatabaseFile.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "tests/model/optimization/CostTestSupport.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/ProjectFixture.h"

namespace {

namespace fs = std::filesystem;
using CostDatabaseFile::Kind;

// Writes small database files line by line into a temporary folder, reads them back directly or
// through connected databases, and compares bytes, cost items and warnings. PlantLines and
// TariffLines make the sound files, and the tests damage, scramble or re-price copies of those
// lines before Write stores them. Connect registers a file, after which the CostLoading calls fill
// the cost managers in COMPDATA that the tests inspect. Those managers, the connection list and
// the captured messages are global, so files and currencies have to be in place before loading
// starts. Indexes of items, groups, tables and connections start at 1.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Ends the last line with CR LF as well, so a byte comparison also demands the final line break.
// The function of the same name in cost_test joins lists of lines instead.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Stands inside a field for a character the line format cannot hold there: a comma in an item
// name, so that "Pump", marker, " complete" reads as "Pump, complete", or a line break in the
// notes.
const std::string kMarker(1, '\x15');

// Pipe, junction and fitting costs with a scale table whose second cell is blank.
std::vector<std::string> PlantLines(const std::string& currency, const std::string& description = "Plant piping costs",
                                    const std::string& pipeCost = "12.5") {
  // Tests change these lines by position: 2 and 3 in the general section, 21 for the component
  // count, 27 for the pipe cost and the last four for the scale table. A line added or removed
  // here shifts those positions. The pipe cost is passed as text so that a value that is no number
  // can be written too. Commas in the names of the priced objects stay plain, while the one in the
  // pump's item name is written as the marker.
  return cost_test::Joined(
      cost_test::CostHeader(description, currency, "1.15"),
      {"",
       "[COMPONENT COST DATA]",
       "Number= 2",
       "1,Valve, Gate DN100,None,None,None,Valve body,10020110," + currency + ",NA,None,1,850,Valve sizes,None",
       "1,Pump, Feed,None,None,None,Pump" + kMarker + " complete,10010110," + currency + ",NA,None,0,100,None,None",
       "",
       "[PIPE COST DATA]",
       "Number= 1",
       "2,Steel, 2 inch, all types,Pipe purchase,10010301," + currency + ",feet,NA,0," + pipeCost + ",None,None",
       "",
       "[ADDITIONAL LOSS COST DATA]",
       "Number= 1",
       "5,100001,Steel,All Sizes,All Types,Elbow,10010101," + currency + ",NA,None,0,18,None,None",
       "",
       "[COST SCALE TABLES]",
       "Number= 1",
       "Valve sizes,1,1,None,1,3,inches,Decimal,2,1,4,-9E+29,6,1.6"});
}

// Without the CostType line the energy prices are loaded as they stand, in the file's own
// currency. The first item runs from hour 0 to 8; the second has -9999 for both times and is the
// one that names the scale table.
std::vector<std::string> TariffLines(const std::string& currency, bool withCostType = true) {
  std::vector<std::string> lines = {"Night tariff", "", "[GENERAL]", "DatabaseType=5"};
  if (withCostType) lines.push_back("CostType=10");
  lines.insert(lines.end(), {"Association=", "MonetaryUnits=" + currency, "Notes=",
                             "", "[ENERGY COST DATA]", "Number= 2",
                             "8,Night tariff,1,1,Peak" + kMarker + " summer,10090710," + currency +
                                 ",kW-hr,hours,0,0.08,None,None,0,8",
                             "8,Night tariff,1,1,Standing,10090210," + currency + ",hours,hours,1,2,None,Season,-9999,-9999",
                             "", "[COST SCALE TABLES]", "Number= 1",
                             "Season,2,1,None,1,2,years,Decimal,0,1,20,-9E+29"});
  return lines;
}

// Gives each test its own folder and an empty message list. The base class sets up first and is
// torn down last, after the folder has been deleted.
class CostDatabaseFileTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    cost_test::MakeMaterials();
    testsupport::g_messages.clear();
    // Warnings go into g_messages instead of a message box. The list is global and several tests
    // compare its exact size, which is why it is emptied before each test.
    COMMON::SetMessageBoxHandler(testsupport::Record);
    // The process id keeps test processes running at the same time from deleting each other's
    // files; the folder is also emptied first in case an earlier run left one with the same id.
    dir_ = fs::temp_directory_path() / ("rurevuv_costs_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    ProjectFixture::TearDown();
  }
  fs::path Write(const std::string& name, const std::vector<std::string>& lines) {
    return cost_test::WriteLines(dir_ / name, lines);
  }
  // Registers a file and returns its index in the connection list, which takes ownership. The
  // category has to fit the file: 2 for plain cost files, 3 for scrambled ones, 4 for imported
  // knowledge base costs and 5 for energy costs.
  static std::int16_t Connect(const fs::path& file, std::int16_t category, const std::string& description) {
    auto connection = std::make_unique<CDatabaseObject>();
    connection->Description = description;
    connection->FileName = file.string();
    connection->DBCategory = category;
    for (std::int16_t section : {11, 12, 13, 15}) connection->SetDBField(section, 1);
    // Field 14 starts at 0 so that a test can see the loading set it to 1, just as field 15 starts
    // at 1 and turns to -1 once the energy price settings have been read.
    connection->SetDBField(14, 0);
    return COMPDATA::AddDatabaseConnection(std::move(connection));
  }
  fs::path dir_;
};

TEST_F(CostDatabaseFileTest, FilesReadBackByteForByte) {
  struct RoundTrip {
    const char* name;
    Kind kind;
    std::vector<std::string> lines;
  };
  // The expected bytes are the input lines themselves, so each sample has to be in exactly the
  // form the writer produces. The two empty samples hold no cost sections, which shows that the
  // writer leaves out a section without entries instead of writing a count of 0.
  const std::vector<RoundTrip> files = {
      {"plant.cst", Kind::Cost, PlantLines("U.S. Dollars")},
      {"only junctions.cst", Kind::Cost,
       cost_test::Joined(cost_test::CostHeader("Valves", "U.S. Dollars"),
                         {"", "[COMPONENT COST DATA]", "Number= 1",
                          "1,Valve, Gate DN100,None,None,None,Valve body,10020110,U.S. Dollars,NA,None,0,850,None,None"})},
      {"empty.cst", Kind::Cost, cost_test::CostHeader("Nothing yet", "U.S. Dollars")},
      {"tariff.ecd", Kind::Energy, TariffLines("U.S. Dollars")},
      {"empty.ecd", Kind::Energy,
       {"Empty tariff", "", "[GENERAL]", "DatabaseType=5", "CostType=10", "Association=", "MonetaryUnits=U.S. Dollars",
        "Notes=First line" + kMarker + "second line"}},
  };
  for (const RoundTrip& f : files) {
    SCOPED_TRACE(f.name);
    const fs::path path = Write(f.name, f.lines);
    CostDatabaseFile::Header header;
    std::unique_ptr<CCostManager> costs;
    std::string message;
    ASSERT_TRUE(CostDatabaseFile::Read(path.string(), f.kind, false, header, costs, message)) << message;
    const fs::path copy = dir_ / ("copy of " + std::string(f.name));
    ASSERT_TRUE(CostDatabaseFile::Write(copy.string(), f.kind, header, *costs, message));
    EXPECT_EQ(Bytes(copy), Joined(f.lines));
  }
  // What the reader made of the plant database.
  CostDatabaseFile::Header header;
  std::unique_ptr<CCostManager> costs;
  std::string message;
  ASSERT_TRUE(CostDatabaseFile::Read((dir_ / "plant.cst").string(), Kind::Cost, false, header, costs, message));
  EXPECT_FLOAT_EQ(header.Multipliers[1], 1.15f);
  EXPECT_EQ(header.EngDataDescription, "PLANT ENGINEERING DATA");
  EXPECT_EQ(costs->CostItem(2)->Name, "Pump, complete");
  // The pump's line holds no junction type number; 17 is worked out from its other fields.
  EXPECT_EQ(costs->CostItem(2)->JctType, 17);
  const CCostGroup& pipe = *costs->CostGroup(costs->FindCostGroupIndex("Steel, 2 inch, all types"));
  EXPECT_FLOAT_EQ(pipe.CostItem(1)->CostValue, 12.5f);
  // A scale table is found by file and name together, since two databases may use the same table
  // name.
  EXPECT_EQ(costs->GetScaleTableIndex((dir_ / "plant.cst").string(), "Valve sizes"), 1);
  ASSERT_TRUE(CostDatabaseFile::Read((dir_ / "empty.ecd").string(), Kind::Energy, false, header, costs, message));
  EXPECT_EQ(header.Notes, "First line\r\nsecond line");
  ASSERT_TRUE(CostDatabaseFile::Read((dir_ / "tariff.ecd").string(), Kind::Energy, false, header, costs, message));
  EXPECT_EQ(costs->CostItem(1)->Name, "Peak, summer");
  EXPECT_EQ(costs->CostItem(2)->StartTime, -9999.0f);
}

TEST_F(CostDatabaseFileTest, WriterCleansDescriptionAndMultipliers) {
  CostDatabaseFile::Header header;
  // The comma and both characters of the line break each become a space, and the ends are trimmed.
  // "Plant, costs" therefore gets two spaces, one from the comma and one that was there, and
  // "costs" and "revised" are also two apart.
  header.Description = "  Plant, costs\r\nrevised ";
  // CR LF and a lone LF each turn into a single marker, giving a, marker, b, marker, c.
  header.Notes = "a\r\nb\nc";
  // Zero and negative multipliers are not written as they are: the expected text keeps the
  // header's default lines for them, and 1.5 is the one multiplier line that differs.
  header.Multipliers[1] = 0.0f;
  header.Multipliers[4] = -2.0f;
  header.Multipliers[9] = 1.5f;
  CCostManager none;
  const std::string text = CostDatabaseFile::Text(Kind::Cost, header, none);
  std::vector<std::string> expected = cost_test::CostHeader("Plant  costs  revised", "U.S. Dollars");
  expected[5] = "Association=";
  expected[6] = "EngDataFileName=";
  expected[7] = "EngDataDescription=";
  expected[9] = "Notes=a" + kMarker + "b" + kMarker + "c";
  expected[17] = "AddLossInstallationMultiplier=1.5";
  EXPECT_EQ(text, Joined(expected));
}

// Runs one altered file per case. A file of the wrong kind is refused and leaves the caller's
// objects as they were; a file with damaged lines is accepted, and the message names what is wrong
// with it.
TEST_F(CostDatabaseFileTest, FilesOfAnotherKindAreRefusedAndDamagedLinesLeftOut) {
  struct Damage {
    const char* what;
    Kind kind;
    std::vector<std::string> lines;
    const char* message;
    bool refused;  // else read with its sound lines, the damage named
  };
  std::vector<std::string> noGeneral = PlantLines("U.S. Dollars");
  noGeneral[2] = "[GENERALS]";
  std::vector<std::string> energyType = PlantLines("U.S. Dollars");
  energyType[3] = "DatabaseType=5";
  std::vector<std::string> badKind = PlantLines("U.S. Dollars");
  badKind[27] = "2,Steel, 2 inch, all types,Pipe purchase,10050301,U.S. Dollars,feet,NA,0,12.5,None,None";
  std::vector<std::string> noTable = PlantLines("U.S. Dollars");
  // Cuts the blank line, the section heading, the count and the table itself, so the valve cost
  // names a table that is nowhere in the file.
  noTable.resize(noTable.size() - 4);
  std::vector<std::string> shortSection = PlantLines("U.S. Dollars");
  // Raises the component count from 2 to 3 while two lines follow.
  shortSection[21] = "Number= 3";
  const std::vector<Damage> damages = {
      {"no general section", Kind::Cost, noGeneral, "This is not a valid cost database.", true},
      {"an energy cost database opened as a cost database", Kind::Cost, energyType,
       "This is not a valid cost database.", true},
      {"a cost database opened as an energy cost database", Kind::Energy, PlantLines("U.S. Dollars"),
       "This is not a valid energy cost database.", true},
      {"a price that is no number", Kind::Cost, PlantLines("U.S. Dollars", "Plant piping costs", "12.5x"),
       "[PIPE COST DATA] line 1 left out: the cost value is not a number.", false},
      {"a cost kind without a name", Kind::Cost, badKind, "the cost identifier 10050301 names no cost kind.", false},
      {"a scale table named but absent", Kind::Cost, noTable,
       "The cost \"Valve body\" of Valve, Gate DN100 names the scale table \"Valve sizes\", which the database does "
       "not hold.", false},
      {"a section shorter than its count", Kind::Cost, shortSection, "[COMPONENT COST DATA] holds 2 of its 3 lines.", false},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    const fs::path path = Write("damaged.cst", d.lines);
    CostDatabaseFile::Header header;
    header.Description = "before";
    // The manager and the description are filled beforehand so that a refused read can be seen to
    // change neither. An accepted read puts a new manager into the pointer and may destroy the old
    // one, so its address is compared and never followed.
    auto kept = std::make_unique<CCostManager>();
    const CCostManager* before = kept.get();
    std::string message;
    EXPECT_EQ(CostDatabaseFile::Read(path.string(), d.kind, false, header, kept, message), !d.refused);
    // Searches for a part of the text because an accepted file's message starts with a general
    // sentence before the details.
    EXPECT_NE(message.find(d.message), std::string::npos) << message;
    if (d.refused) {
      EXPECT_EQ(kept.get(), before);
      EXPECT_EQ(header.Description, "before");
    } else {
      ASSERT_NE(kept.get(), before);
      EXPECT_EQ(header.Description, "Plant piping costs");
      EXPECT_EQ(message.rfind("The following database holds damaged lines", 0), 0u) << message;
    }
  }
}

// Loads two cost files and a tariff with the same item names but different currencies. The rate of
// 1.25 has to be known before loading, since the conversion takes place while the files are read
// into the managers.
TEST_F(CostDatabaseFileTest, ConnectedDatabasesLoadInDollars) {
  cost_test::AddCurrency("Pounds", 1.25f);
  const fs::path dollars = Write("dollars.cst", PlantLines("U.S. Dollars", "Dollar costs"));
  const fs::path pounds = Write("pounds.cst", PlantLines("Pounds", "Pound costs", "8"));
  const fs::path tariff = Write("tariff.ecd", TariffLines("Pounds"));
  const fs::path flat = Write("flat.ecd", TariffLines("Pounds", false));
  const std::int16_t first = Connect(dollars, 2, "Dollar costs");
  const std::int16_t second = Connect(pounds, 2, "Pound costs");
  Connect(tariff, 5, "Night tariff");
  CostLoading::LoadAllCosts();
  EXPECT_TRUE(CostLoading::LastDamagedCostDatabases().empty());
  EXPECT_TRUE(testsupport::g_messages.empty());

  // One group holds the pipe cost of both databases, each converted to dollars.
  const CCostManager& pipes = *COMPDATA::PipeMaterialCosts;
  ASSERT_EQ(pipes.NumberOfCostGroups(), 1);
  const CCostGroup& steel = *pipes.CostGroup(1);
  ASSERT_EQ(steel.NumberOfCostItems(), 2);
  EXPECT_FLOAT_EQ(steel.CostItem(1)->CostValue, 12.5f);
  // 8 Pounds x 1.25 = 10 dollars. The items stand in the order in which their databases were
  // connected.
  EXPECT_FLOAT_EQ(steel.CostItem(2)->CostValue, 10.0f);
  EXPECT_FLOAT_EQ(steel.CostItem(1)->CostValue + steel.CostItem(2)->CostValue, 22.5f);
  EXPECT_EQ(steel.CostItem(1)->CostDBDesc, "Dollar costs");
  EXPECT_EQ(steel.CostItem(2)->CostDBIndex, second);
  EXPECT_EQ(steel.CostItem(2)->CostFileName, pounds.string());
  // Junction and fitting costs: 850 + 850 x 1.25 and 18 + 18 x 1.25.
  const CCostManager& jcts = *COMPDATA::ComponentCosts;
  double valves = 0.0;
  for (std::int16_t i = 1; i <= jcts.NumberOfCostItems(); ++i) {
    if (jcts.CostItem(i)->RefersToName == "Valve, Gate DN100") valves += jcts.CostItem(i)->CostValue;
  }
  EXPECT_NEAR(valves, 850 + 850 * 1.25, 1e-3);
  // Two component lines from each of the two cost files; the tariff adds none.
  EXPECT_EQ(jcts.NumberOfCostItems(), 4);
  ASSERT_EQ(COMPDATA::AddLossCosts->NumberOfCostItems(), 2);
  EXPECT_NEAR(COMPDATA::AddLossCosts->CostItem(2)->CostValue, 22.5, 1e-4);
  // The energy database states its cost type: converted.
  ASSERT_EQ(COMPDATA::EnergyCosts->NumberOfCostItems(), 2);
  // 0.08 Pounds x 1.25 = 0.1 dollars.
  EXPECT_NEAR(COMPDATA::EnergyCosts->CostItem(1)->CostValue, 0.1, 1e-6);
  // The end hour comes from the first tariff line; the -9999 of the second does not replace it.
  EXPECT_EQ(COMPDATA::EnergyCosts->CostGroup(1)->GroupEndHrs, 8.0f);
  // Scale tables of every cost and energy database, multipliers of the cost databases.
  const CCostManager& tables = *COMPDATA::CostScaleTables;
  // "Valve sizes" counts twice, once per cost file, and "Season" once. The file path tells the two
  // equal names apart, which is why the Pounds table has index 2.
  EXPECT_EQ(tables.NumberOfScaleTables(), 3);
  EXPECT_EQ(tables.GetScaleTableIndex(pounds.string(), "Valve sizes"), 2);
  EXPECT_EQ(tables.NumberOfMultiplierRows(), 2);
  EXPECT_FLOAT_EQ(tables.GetGlobalMultiplierValue(1, tables.GetGlobalMultiplierIndex(dollars.string())), 1.15f);
  EXPECT_EQ(COMPDATA::Connection(first)->DBField(14), 1);

  // An energy database without a cost type is not converted.
  COMPDATA::DatabaseConnections.resize(1);
  COMPDATA::NumDatabaseConnections = 0;
  Connect(flat, 5, "Night tariff");
  CostLoading::LoadAllCosts();
  // Item 1 is now 0.08 and no longer 0.1, so a second load replaces the earlier energy costs
  // instead of adding to them.
  EXPECT_NEAR(COMPDATA::EnergyCosts->CostItem(1)->CostValue, 0.08, 1e-6);
}

// A connected database with damaged parts gives the costs of its sound lines; one warning names
// the file, the lines left out and the rest of what is wrong.
TEST_F(CostDatabaseFileTest, ADamagedConnectedDatabaseLoadsItsSoundLines) {
  std::vector<std::string> lines = PlantLines("U.S. Dollars", "Broken costs");
  // The component section counts three lines and holds two; the fitting cost's value is no
  // number; the first valve cost names a scale table the file does not hold.
  for (std::string& line : lines) {
    // "Number= 2" occurs once in these lines, as the count of the component section; the other
    // sections hold one entry each.
    if (line == "Number= 2") line = "Number= 3";
    if (line.rfind("5,100001,", 0) == 0) line.replace(line.find(",0,18,"), 6, ",0,x18,");
    if (line.rfind("1,Valve,", 0) == 0) line.replace(line.find("Valve sizes"), 11, "Valve steps");
  }
  // The pipe line ends after its value (its scale tables read as empty texts); a second one ends
  // before its value.
  const auto pipes = std::find(lines.begin(), lines.end(), "[PIPE COST DATA]");
  ASSERT_NE(pipes, lines.end());
  ASSERT_EQ(pipes[1], "Number= 1");
  // The count rises along with the inserted line, so the short second line is the one thing wrong
  // in this section.
  pipes[1] = "Number= 2";
  pipes[2] = "2,Steel, 2 inch, all types,Pipe purchase,10010301,U.S. Dollars,feet,NA,0,12.5";
  // Inserting may move the vector's storage and invalidate the iterator, so this is the last use
  // of it.
  lines.insert(pipes + 3, "2,Steel, 2 inch, all types,Pipe laying,10010301,U.S. Dollars,feet");
  const fs::path damaged = Write("broken.cst", lines);
  Connect(damaged, 2, "Broken costs");
  CostLoading::LoadAllCosts();
  ASSERT_EQ(COMPDATA::PipeMaterialCosts->NumberOfCostItems(), 1);
  EXPECT_FLOAT_EQ(COMPDATA::PipeMaterialCosts->CostItem(1)->CostValue, 12.5f);
  EXPECT_EQ(COMPDATA::PipeMaterialCosts->CostItem(1)->SizeScaleTable, "");
  EXPECT_EQ(COMPDATA::PipeMaterialCosts->CostItem(1)->TimeScaleTable, "");
  // The valve cost stays although its scale table is not found; an unknown table name is reported
  // but does not drop the item.
  ASSERT_EQ(COMPDATA::ComponentCosts->NumberOfCostItems(), 2);
  EXPECT_EQ(COMPDATA::ComponentCosts->CostItem(2)->Name, "Pump, complete");
  EXPECT_EQ(COMPDATA::AddLossCosts->NumberOfCostItems(), 0);
  EXPECT_EQ(COMPDATA::CostScaleTables->NumberOfScaleTables(), 1);
  EXPECT_EQ(COMPDATA::CostScaleTables->NumberOfMultiplierRows(), 1);
  ASSERT_EQ(CostLoading::LastDamagedCostDatabases().size(), 1u);
  // All the damage in one file is gathered into a single warning, however many lines it concerns.
  ASSERT_EQ(testsupport::g_messages.size(), 1u);
  const std::string& message = testsupport::g_messages[0];
  EXPECT_EQ(message.rfind("The following cost databases are damaged; the costs of their sound lines were loaded:\r\n" +
                              damaged.string() + ": ",
                          0),
            0u)
      << message;
  for (const char* named : {"[COMPONENT COST DATA] holds 2 of its 3 lines.",
                            "[ADDITIONAL LOSS COST DATA] line 1 left out: the cost value is not a number.",
                            "[PIPE COST DATA] line 2 left out: the line ends after field 8, before its cost value.",
                            "names the scale table \"Valve steps\", which the database does not hold."}) {
    EXPECT_NE(message.find(named), std::string::npos) << named;
  }
}

// A currency that is not in the unit database does not stop the load: the price stays 8 as written
// in the file, and one message names the file and the currency.
TEST_F(CostDatabaseFileTest, UnknownCurrencyWarnsAndLoadsUnconverted) {
  const fs::path file = Write("doubloons.cst", PlantLines("Doubloons", "Pirate costs", "8"));
  Connect(file, 2, "Pirate costs");
  CostLoading::LoadPipeMaterialCosts();
  ASSERT_EQ(COMPDATA::PipeMaterialCosts->NumberOfCostItems(), 1);
  EXPECT_FLOAT_EQ(COMPDATA::PipeMaterialCosts->CostItem(1)->CostValue, 8.0f);
  ASSERT_EQ(testsupport::g_messages.size(), 1u);
  EXPECT_EQ(testsupport::g_messages[0], "Error opening the following cost database:\r\n\r\n" + file.string() +
                                            "\r\n\r\nThe monetary unit of Doubloons was not found in your unit database.");
}

TEST_F(CostDatabaseFileTest, ScrambledDatabasesReadThroughTheUnscrambler) {
  cost_test::AddCurrency("Pounds", 1.25f);
  std::vector<std::string> lines = PlantLines("Pounds", "Purchased costs");
  for (std::string& line : lines) {
    // The type has to be changed before the line is enciphered, as the plain text can no longer be
    // matched afterwards. Type 3 goes with the connection category 3 used below.
    if (line == "DatabaseType=2") line = "DatabaseType=3";  // a purchased database
    line = READMOD::EncipherLine(line, 1);
  }
  const fs::path file = Write("purchased.mcd", lines);
  EXPECT_EQ(CUSTOM::GetDatabaseTitle(file.string(), true), "Purchased costs");
  const std::int16_t index = Connect(file, 3, "Purchased costs");
  // The connection keeps its file: the title is read unscrambled.
  EXPECT_EQ(COMPDATA::Connection(index)->CheckDBFileName(), file.string());
  CostLoading::LoadAllCosts();
  EXPECT_TRUE(CostLoading::LastDamagedCostDatabases().empty());
  ASSERT_EQ(COMPDATA::PipeMaterialCosts->NumberOfCostItems(), 1);
  // The general section is read unscrambled too: the costs are converted from its currency.
  EXPECT_FLOAT_EQ(COMPDATA::PipeMaterialCosts->CostItem(1)->CostValue, 12.5f * 1.25f);
  EXPECT_EQ(COMPDATA::ComponentCosts->CostItem(2)->Name, "Pump, complete");
  EXPECT_EQ(COMPDATA::CostScaleTables->NumberOfMultiplierRows(), 0);  // multipliers only from plain files
  EXPECT_EQ(COMPDATA::CostScaleTables->NumberOfScaleTables(), 1);
  CostDatabaseFile::Header header;
  std::unique_ptr<CCostManager> costs;
  std::string message;
  // The third argument asks for unscrambling here; the other reads in these tests pass false.
  ASSERT_TRUE(CostDatabaseFile::Read(file.string(), Kind::Cost, true, header, costs, message)) << message;
  EXPECT_EQ(header.Description, "Purchased costs");
  // Two component costs, one pipe cost and one fitting cost share this manager. LoadAllCosts
  // spreads the same items over separate managers.
  EXPECT_EQ(costs->NumberOfCostItems(), 4);
}

TEST_F(CostDatabaseFileTest, ShippedExampleDatabasesAreSound) {
  const fs::path share = fs::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv";
  // The first entry spells out std::pair so that the element type of the list can be deduced; the
  // second is then converted to it.
  for (const auto& [name, kind] : {std::pair{"ExampleCosts.cst", Kind::Cost}, {"ExampleEnergyCosts.ecd", Kind::Energy}}) {
    SCOPED_TRACE(name);
    const fs::path path = share / name;
    CostDatabaseFile::Header header;
    std::unique_ptr<CCostManager> costs;
    std::string message;
    ASSERT_TRUE(CostDatabaseFile::Read(path.string(), kind, false, header, costs, message)) << message;
    EXPECT_GT(costs->NumberOfCostItems(), 0);
    // The installed files must match the writer's output to the byte, line ends included, so a
    // hand edit that changes the formatting fails here even if every cost still reads correctly.
    EXPECT_EQ(CostDatabaseFile::Text(kind, header, *costs), Bytes(path));
  }
}

}  // namespace

namespace {

// Loads a pipe priced by a table and a pump with a single price from a type 4 file, and checks
// that each item writes back the line it was read from.
TEST_F(CostDatabaseFileTest, ImportedKnowledgeBaseItems) {
  const std::string pipeLine =
      "0,2,1,12,10010101,P12,RangeSet,Main,1,0,100,feet,None,1,3,inches,Decimal,2,100,4,180,6,260";
  const std::string pumpLine = "0,1,1,17,5,10010110,J5,SingleItem,J5,0,4500";
  const fs::path file = Write("project.kbc", {"Imported costs", "", "[GENERAL]", "DatabaseType=4", "",
                                              "[PIPE COST DATA]", "Number= 1", pipeLine, "",
                                              "[COMPONENT COST DATA]", "Number= 1", pumpLine});
  Connect(file, 4, "Imported costs");
  CostLoading::LoadAllCosts();
  EXPECT_TRUE(testsupport::g_messages.empty());
  EXPECT_EQ(COMPDATA::AddLossCosts->NumberOfCostItems(), 0);
  ASSERT_EQ(COMPDATA::PipeMaterialCosts->NumberOfCostItems(), 1);
  // Imported items refer to one object of the model and are not collected into cost groups.
  EXPECT_EQ(COMPDATA::PipeMaterialCosts->NumberOfCostGroups(), 0);
  CCostItem& pipe = *COMPDATA::PipeMaterialCosts->CostItem(1);
  EXPECT_TRUE(pipe.IsKBaseCost);
  EXPECT_EQ(pipe.ObjTag, 12);
  EXPECT_EQ(pipe.RefersToName, "P12,RangeSet,Main");
  // The price of this item lies in its table, so the single cost value holds -9999 instead of an
  // amount; the pump below has its 4500 there.
  EXPECT_EQ(pipe.CostValue, -9999.0f);
  EXPECT_EQ(pipe.TableUsage, 2);
  EXPECT_EQ(pipe.NumQualifiers(), 1);
  EXPECT_EQ(pipe.QualifierText(1), "feet");
  EXPECT_EQ(pipe.IndependentUnits, "inches");
  EXPECT_EQ(pipe.BuildCostItemData(), pipeLine);
  // Size 5 lies halfway between the points 4 at 180 and 6 at 260, so the cost is 180 + 80 / 2 =
  // 220. Asked with 3 instead of the item's table usage 2, the cost is 0.
  EXPECT_NEAR(pipe.CalcKBaseCost(0, 2, 5.0f), 220.0, 1e-3);
  EXPECT_EQ(pipe.CalcKBaseCost(0, 3, 5.0f), 0.0f);
  CCostItem& pump = *COMPDATA::ComponentCosts->CostItem(1);
  EXPECT_EQ(pump.JctType, 17);
  EXPECT_EQ(pump.CostValue, 4500.0f);
  EXPECT_EQ(pump.TableUsage, 0);
  EXPECT_EQ(pump.BuildCostItemData(), pumpLine);

  // The cost database window turns the priced-by-table item into a scale table of its own.
  COMPDATA::PipeMaterialCosts->ConvertKBaseToScaleTables("project.cst");
  EXPECT_EQ(pipe.SizeScaleTable, "P12 - Material");
  // The table is filed under the name given to the conversion, not under the file the item was
  // loaded from. Its own name joins the first part of the item's reference with the cost kind.
  const std::int16_t table = COMPDATA::PipeMaterialCosts->GetScaleTableIndex("project.cst", "P12 - Material");
  ASSERT_EQ(table, 1);
  EXPECT_EQ(COMPDATA::PipeMaterialCosts->GetScaleTableType(table), 1);
  EXPECT_EQ(COMPDATA::PipeMaterialCosts->GetScaleTableFormat(table), 2);
  EXPECT_EQ(COMPDATA::PipeMaterialCosts->ScaleTableData(table)->NumDataPoints(), 3);
}

}  // namespace

namespace {

// Reads the energy price settings of two cost files, one complete and one without per units. The
// price comes from the complete one.
TEST_F(CostDatabaseFileTest, ScenarioTakesFixedEnergyPriceOnce) {
  std::vector<std::string> fixed = cost_test::CostHeader("Fixed price", "U.S. Dollars");
  fixed.insert(fixed.end(), {"", "[ENERGY COST DATA]", "EnergyCostValue=0.125", "EnergyCostUnits=U.S. Dollars",
                             "EnergyCostPerUnits=kW-hr"});
  std::vector<std::string> noPer = cost_test::CostHeader("No per units", "U.S. Dollars");
  noPer.insert(noPer.end(), {"", "[ENERGY COST DATA]", "EnergyCostValue=0.2"});
  const std::int16_t withPrice = Connect(Write("fixed.cst", fixed), 2, "Fixed price");
  const std::int16_t without = Connect(Write("noper.cst", noPer), 2, "No per units");

  CostLoading::EnergyPrice price;
  CostLoading::ReadEnergyCostSettings(price);
  EXPECT_EQ(price.Source, 1);
  EXPECT_FLOAT_EQ(price.Cost, 0.125f);
  EXPECT_EQ(price.Units, "U.S. Dollars");
  EXPECT_EQ(price.PerUnits, "kW-hr");
  // Reading turns field 15 from 1 to -1 for both connections, including the one that gave no
  // price. That is why the second call below finds nothing and leaves Source at 0.
  EXPECT_EQ(COMPDATA::Connection(withPrice)->DBField(15), -1);
  EXPECT_EQ(COMPDATA::Connection(without)->DBField(15), -1);
  CostLoading::EnergyPrice again;
  CostLoading::ReadEnergyCostSettings(again);
  EXPECT_EQ(again.Source, 0);
}

}  // namespace

namespace {

// An imported pipe cost holds while the pipe keeps the length and the size range set it was made for.
TEST_F(CostDatabaseFileTest, ImportedCostQualifiersFollowThePipe) {
  // Slot 0 of the pipe list is a placeholder: two entries are pushed, the count is 1 and the pipe
  // under test sits at index 1.
  GLOBAL::PipeList.clear();
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::NumPipes = 1;
  CPipe& pipe = *GLOBAL::PipeList[1];
  pipe.SetLengthUnits("feet");
  // 100.05 still counts as the 100 feet of the qualifier, while 100.2 further down counts as
  // changed, so the length is compared with a tolerance between those two.
  pipe.AddLengthSegment(100.05f, 0.0f);
  pipe.SetPipeSizeRangeName("Main");
  Optimization::ClearPipeSizeSets();
  Optimization::PipeSizeRangeSet main;
  main.Name = "Main";
  main.Sizes = {{"2 inch", "STD", 2.0f / 12.0f}, {"4 inch", "STD", 4.0f / 12.0f}};
  Optimization::AddPipeSizeSet(main);

  CCostItem item;
  item.IsKBaseCost = true;
  item.SetCostID(10010101);
  item.AddQualifier(0, 100.0f, "feet");
  item.AddQualifier(1, 0.0f, "None");
  // The priced points are the sizes of the set "Main" in feet, 2 / 12 and 4 / 12, so item and set
  // agree at first.
  for (const float x : {2.0f / 12.0f, 4.0f / 12.0f}) item.KBaseCost().AddXYData(x, 100.0f, 1, 0);
  std::string message;
  item.CheckQualifiers(1, message);
  EXPECT_EQ(message, "");
  // The old segment is removed first, so the pipe is left with the one segment of 100.2.
  pipe.ClearAllLengthSegments();
  pipe.AddLengthSegment(100.2f, 0.0f);
  // The set now has three sizes against two priced points, which gives the second part of the
  // message.
  Optimization::PipeSizeSets[1].Sizes.push_back({"6 inch", "STD", 0.5f});
  item.CheckQualifiers(1, message);
  EXPECT_EQ(message, "Pipe length has changed from Kbase Cost Data - Material, "
                     "Pipe size range set used changed from Kbase Cost Data - Material");
  // The pipe list and the size sets are global and outlive the test, so they are emptied, and the
  // pipe count set back, for the tests that follow.
  Optimization::ClearPipeSizeSets();
  GLOBAL::PipeList.clear();
  GLOBAL::NumPipes = 0;
}

}  // namespace
