/*
 * Fills five global cost managers from the connected database files. Each load function replaces
 * its manager with a new one, then lets ForEachConnection open the files that pass a filter and
 * hand them to the manager's reader, so costs from several files gather in one manager.
 * LoadAllCosts first checks the files for damage, keeps the findings in a list shared by this
 * code, and shows them after loading. ReadEnergyCostSettings works apart from the managers: it
 * moves a fixed energy price from a database into a scenario's settings.
 */
#include "model/optimization/CostLoading.h"

#include <functional>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonNumbers.h"
#include "common/READMOD_KeywordFile.h"
#include "common/units/Units.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostDatabaseFile.h"

namespace COMPDATA {

// The pointers are null before the first load and again after ClearAllCosts. Every load function
// destroys the former manager, so pointers into it must not be kept across a load.
std::unique_ptr<CCostManager> PipeMaterialCosts;
std::unique_ptr<CCostManager> ComponentCosts;
std::unique_ptr<CCostManager> AddLossCosts;
std::unique_ptr<CCostManager> EnergyCosts;
std::unique_ptr<CCostManager> CostScaleTables;

}  // namespace COMPDATA

namespace CostLoading {

namespace {

// One line per damaged file, rebuilt by FindDamagedDatabases alone. LastDamagedCostDatabases hands
// out a reference to this list, so its contents change with the next LoadAllCosts.
std::vector<std::string> g_damaged;

// 2 is a cost database, 3 an enciphered one and 5 an energy cost database.
bool IsCostCategory(std::int16_t category) { return category == 2 || category == 3 || category == 5; }

// Opens the file of each connection that select accepts, and reads it.
void ForEachConnection(const std::function<bool(const CDatabaseObject&)>& select,
                       const std::function<void(CDatabaseObject&, std::int16_t, READMOD::KeywordFile&)>& read) {
  // Connections are numbered from 1, and their order is the order in which files reach a manager.
  // A missing connection or a file that does not open is passed over without a message.
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
    CDatabaseObject* connection = COMPDATA::Connection(c);
    if (connection == nullptr || !select(*connection)) continue;
    READMOD::KeywordFile file;
    if (!file.Open(connection->FileName)) continue;
    read(*connection, c, file);
  }
}

// Finds the connected cost and energy cost databases that are damaged, to name what of them is
// not loaded (their sound lines are).
void FindDamagedDatabases() {
  g_damaged.clear();
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
    const CDatabaseObject* connection = COMPDATA::Connection(c);
    if (connection == nullptr || !IsCostCategory(connection->DBCategory)) continue;
    const auto kind = connection->DBCategory == 5 ? CostDatabaseFile::Kind::Energy : CostDatabaseFile::Kind::Cost;
    const std::vector<std::string> problems =
        CostDatabaseFile::Check(connection->FileName, kind, connection->DBCategory == 3);
    if (problems.empty()) continue;
    // All faults of a file go on one line after its name, parted by blanks. The empty case was
    // left above, so front() has an element.
    std::string line = connection->FileName + ": " + problems.front();
    for (std::size_t i = 1; i < problems.size(); ++i) line += " " + problems[i];
    g_damaged.push_back(line);
  }
}

}  // namespace

void LoadEnergyCosts() {
  COMPDATA::EnergyCosts = std::make_unique<CCostManager>();
  ForEachConnection(
      [](const CDatabaseObject& db) { return db.IsDBFieldConnected(15) && db.DBCategory == 5; },
      [](CDatabaseObject& db, std::int16_t, READMOD::KeywordFile& file) {
        COMPDATA::EnergyCosts->ReadAllEnergyCosts(db.FileName, file, true, false);
      });
  // Runs after the last file is read, so that the groups of all energy databases get their
  // duration. Groups count from 1.
  for (std::int16_t g = 1; g <= COMPDATA::EnergyCosts->NumberOfCostGroups(); ++g) {
    COMPDATA::EnergyCosts->CostGroup(g)->SetCostDurationHrs();
  }
}

void LoadPipeMaterialCosts() {
  COMPDATA::PipeMaterialCosts = std::make_unique<CCostManager>();
  ForEachConnection(
      [](const CDatabaseObject& db) { return db.IsDBFieldConnected(12); },
      [](CDatabaseObject& db, std::int16_t, READMOD::KeywordFile& file) {
        // The reader is given the model's pipe material list, so that list must be loaded before
        // this runs.
        COMPDATA::PipeMaterialCosts->ReadAllPipeMaterialCosts(COMPDATA::PipeMaterials, COMPDATA::NumPipeMaterials,
                                                              db.FileName, file, true, db.DBCategory);
      });
}

void LoadComponentCosts() {
  COMPDATA::ComponentCosts = std::make_unique<CCostManager>();
  ForEachConnection(
      [](const CDatabaseObject& db) { return db.IsDBFieldConnected(11); },
      [](CDatabaseObject& db, std::int16_t, READMOD::KeywordFile& file) {
        COMPDATA::ComponentCosts->ReadAllJctCosts(db.FileName, file, true, db.DBCategory);
      });
}

void LoadAddLossCosts() {
  COMPDATA::AddLossCosts = std::make_unique<CCostManager>();
  ForEachConnection(
      [](const CDatabaseObject& db) {
        // Unlike the pipe and component loads, this one also filters by category, and passes on
        // only whether the file is enciphered.
        return db.IsDBFieldConnected(13) && (db.DBCategory == 2 || db.DBCategory == 3);
      },
      [](CDatabaseObject& db, std::int16_t, READMOD::KeywordFile& file) {
        COMPDATA::AddLossCosts->ReadAllAddLossCosts(db.FileName, file, true, db.DBCategory == 3);
      });
}

void LoadScaleTablesAndMultipliers() {
  COMPDATA::CostScaleTables = std::make_unique<CCostManager>();
  ForEachConnection([](const CDatabaseObject& db) { return IsCostCategory(db.DBCategory); },
                    [](CDatabaseObject& db, std::int16_t c, READMOD::KeywordFile& file) {
                      COMPDATA::CostScaleTables->ReadAllScaleTables(db.FileName, file, db.DBCategory == 3, c);
                    });
  // A second pass over the files into the same manager: scale tables come from categories 2, 3 and
  // 5, global multipliers from category 2 alone.
  ForEachConnection([](const CDatabaseObject& db) { return db.DBCategory == 2; },
                    [](CDatabaseObject& db, std::int16_t, READMOD::KeywordFile& file) {
                      COMPDATA::CostScaleTables->ReadDBGlobalMultipliers(db.FileName, &file);
                    });
}

void LoadAllCosts() {
  // Only this call refreshes the damage list; a load function called by itself leaves the earlier
  // findings in place.
  FindDamagedDatabases();
  LoadEnergyCosts();
  LoadPipeMaterialCosts();
  LoadComponentCosts();
  LoadAddLossCosts();
  LoadScaleTablesAndMultipliers();
  ReportDamagedCostDatabases();
}

void ReportDamagedCostDatabases() {
  // The list is not emptied after showing, so the same warning can be shown again.
  if (g_damaged.empty()) return;
  std::string message = "The following cost databases are damaged; the costs of their sound lines were loaded:";
  for (const std::string& line : g_damaged) message += "\r\n" + line;
  COMMON::ShowMessage(message, COMMON::kMsgExclamation);
}

void ReadEnergyCostSettings(EnergyPrice& price) {
  constexpr std::int16_t kEnergySection = 15;
  // Starts past the standard connections: with 2 standard ones of 5 in all, connections 3, 4 and 5
  // are looked at.
  for (std::int16_t c = static_cast<std::int16_t>(COMPDATA::NumStandardDatabaseConnections + 1);
       c <= COMPDATA::NumDatabaseConnections; ++c) {
    CDatabaseObject* connection = COMPDATA::Connection(c);
    if (connection == nullptr || connection->DBCategory != 2 || connection->DBField(kEnergySection) != 1) continue;
    READMOD::KeywordFile file;
    // The first database with a cost and a per unit sets Source to 1, so later files are no longer
    // opened. The file must be open before its section is loaded, which the order of the tests
    // ensures.
    if (price.Source == 0 && file.Open(connection->FileName) &&
        READMOD::LoadSection(file, CDatabaseObject::GetDBSectionHeader(kEnergySection)) > 0) {
      auto value = [](const std::string& key, bool& present) {
        int position = 0;
        std::string text;
        std::string message;
        READMOD::GetSectionValue(key, position, text, message);
        // Presence is judged by the position, not the text, so a key with an empty value can still
        // count as present.
        present = position > 0;
        return text;
      };
      bool hasCost = false;
      bool hasUnits = false;
      bool hasPer = false;
      const std::string cost = value("ENERGYCOSTVALUE", hasCost);
      const std::string units = value("ENERGYCOSTUNITS", hasUnits);
      const std::string per = value("ENERGYCOSTPERUNITS", hasPer);
      // The price is changed only when both values are there; missing monetary units fall back to
      // the default of the unit system.
      if (hasCost && hasPer) {
        price.Source = 1;
        price.Cost = CommonNumbers::ParseSingleValue(cost, true);
        price.Units = hasUnits ? units : Units::GetDefaultUnit(Units::kMonetary, COMPDATA::InputPrefs.UnitSystem);
        price.PerUnits = per;
      }
    }
    // Reached also when the file did not open or lacked the values; the -1 fails the test for 1
    // above, so a later call skips this section.
    connection->SetDBField(kEnergySection, -1);
  }
}

// Leaves null pointers, not empty managers; the damage list stays.
void ClearAllCosts() {
  COMPDATA::PipeMaterialCosts.reset();
  COMPDATA::ComponentCosts.reset();
  COMPDATA::AddLossCosts.reset();
  COMPDATA::EnergyCosts.reset();
  COMPDATA::CostScaleTables.reset();
}

const std::vector<std::string>& LastDamagedCostDatabases() { return g_damaged; }

}  // namespace CostLoading
