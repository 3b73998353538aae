// The model's own database connections: written as numbered lines, connected again from them,
// with the reports of databases that cannot be found or were found only in a folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "tests/model/DatabaseFixture.h"

namespace {

class DatabaseConnections : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    models_ = user_ / "models";
    std::filesystem::create_directories(models_);
    GLOBAL::SettingsFilePath = (user_ / "Rurevuv7.ini").string();
    GLOBAL::ModelFilePath = (models_ / "plant.qrl").string();
    GLOBAL::ModelFileName = "plant.qrl";
    // Two engineering databases that only the model's folder holds.
    WriteLines(models_ / "pumps.dat", {"PUMP DATA"});
    WriteLines(models_ / "valves.dat", {"VALVE DATA"});
  }
  void TearDown() override {
    GLOBAL::SettingsFilePath.clear();
    GLOBAL::ModelFilePath = GLOBAL::ModelFileName = "Untitled";
    DatabaseFixture::TearDown();
  }
  static std::string Line(const std::string& title, const std::string& file) {
    return "0," + title + ",1,3,None," + file + ",None";
  }
  // Loads lines as the section table a reader finds, then connects them.
  static bool ConnectLines(const std::vector<std::string>& names, const std::vector<std::string>& values,
                           std::string& text) {
    std::vector<std::string> n{std::string()}, v{std::string()};
    n.insert(n.end(), names.begin(), names.end());
    v.insert(v.end(), values.begin(), values.end());
    READMOD::LoadSectionEntries(static_cast<std::int32_t>(names.size()), n, v);
    return IOFILES::ConnectModelDatabases(0, text);
  }
  std::filesystem::path models_;
};

TEST_F(DatabaseConnections, ListedDatabasesAreConnectedAndMissingOnesReported) {
  std::string text;
  // A count of 3 with lines 1 and 3 only: two connections (line 2 is skipped); one listed
  // database is nowhere to be found and is reported.
  ASSERT_TRUE(ConnectLines({"Number of Databases", "Database1", "Database3", "Database4"},
                           {"3", Line("PUMP DATA", "pumps.dat"), Line("VALVE DATA", "valves.dat"),
                            Line("GONE DATA", "gone.dat")},
                           text));
  ASSERT_EQ(COMPDATA::NumDatabaseConnections, COMPDATA::NumStandardDatabaseConnections + 2);
  EXPECT_EQ(COMPDATA::Connection(3)->Description, "PUMP DATA");
  EXPECT_EQ(std::filesystem::path(COMPDATA::Connection(4)->FileName), models_ / "valves.dat");
  // Both were found only in the model's folder: they join the available list.
  EXPECT_EQ(CUSTOM::GetCostDatabaseFileName("VALVE DATA"), (models_ / "valves.dat").string());

  // Written back: the own connections only, numbered from 1.
  std::ostringstream out;
  IOFILES::WriteDatabaseList(out);
  EXPECT_EQ(out.str().substr(0, 24), "Number of Databases=  2 ");
  EXPECT_NE(out.str().find("Database2= "), std::string::npos);
  EXPECT_EQ(out.str().find("Database3= "), std::string::npos);

  // A database that is nowhere is reported once the count reaches it.
  Messages().clear();
  ASSERT_TRUE(ConnectLines({"Number of Databases", "Database1"}, {"1", Line("GONE DATA", "gone.dat")}, text));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "GONE DATA - is not an available database. Could not connect to database.");
  EXPECT_EQ(COMPDATA::NumDatabaseConnections, COMPDATA::NumStandardDatabaseConnections);
}

TEST_F(DatabaseConnections, SettingsFileKeepsTheUsersDefaultConnections) {
  // Without the section only the built-in databases are connected, silently.
  IOFILES::Read_INI_Database();
  EXPECT_EQ(COMPDATA::NumDatabaseConnections, COMPDATA::NumStandardDatabaseConnections);
  EXPECT_TRUE(Messages().empty());

  std::string text;
  ASSERT_TRUE(ConnectLines({"Number of Databases", "Database1"}, {"1", Line("PUMP DATA", "pumps.dat")}, text));
  ASSERT_TRUE(IOFILES::WriteDatabaseConnections());
  CUSTOM::ReadDatabaseList();
  IOFILES::Read_INI_Database();
  ASSERT_EQ(COMPDATA::NumDatabaseConnections, COMPDATA::NumStandardDatabaseConnections + 1);
  EXPECT_EQ(COMPDATA::Connection(COMPDATA::NumDatabaseConnections)->Description, "PUMP DATA");

  // A settings file that cannot be read (a folder in its place) is said so; the built-in
  // databases are still connected.
  const std::string settings = GLOBAL::SettingsFilePath;
  std::filesystem::remove(settings);
  std::filesystem::create_directories(settings);
  Messages().clear();
  IOFILES::Read_INI_Database();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Error reading " + settings + " [Database Connections] section. No databases connected.\r\n", 0), 0u)
      << Messages()[0];
  EXPECT_EQ(COMPDATA::NumDatabaseConnections, COMPDATA::NumStandardDatabaseConnections);
  std::filesystem::remove(settings);

  // A damaged count is refused rather than looped over.
  ASSERT_FALSE(ConnectLines({"Number of Databases"}, {"99999"}, text));
  EXPECT_EQ(text, "Number of Databases");
}

}  // namespace
