// The scenario's database connections: which databases the model connects after the fixed ones
// (the internal and the local user database). The base scenario lists them all; a child lists
// only the databases it adds, changes or drops relative to its parent. Loading a scenario
// connects its databases when they differ from the connected ones.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/CommonStrings.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"

namespace {

// More database lines than any model could use: a larger count in a file is damage.
constexpr std::int32_t kMaxScenarioDatabases = 1000;

constexpr const char* kCountKey = "Number of Databases";

// A copy made the way the model file keeps it: from the connection text.
CDatabaseObject CopyOf(const CDatabaseObject& source) {
  CDatabaseObject copy;
  copy.ParseDBInfo(source.BuildDBString(), "None");
  return copy;
}

// The model's connections after the fixed ones, in connection order.
std::vector<CDatabaseObject> ModelDatabases() {
  std::vector<CDatabaseObject> list;
  for (std::int32_t i = COMPDATA::NumStandardDatabaseConnections + 1; i <= COMPDATA::NumDatabaseConnections; ++i) {
    if (const CDatabaseObject* connection = COMPDATA::Connection(static_cast<std::int16_t>(i))) {
      list.push_back(CopyOf(*connection));
    }
  }
  return list;
}

// The connection text from the title on: what a removal line keeps after "-1,".
std::string TextFromDescription(const CDatabaseObject& database) {
  const std::string text = database.BuildDBString();
  const std::int32_t skip = 1 + 2 * database.NumberOfFieldsConnectedOrInactive();
  std::size_t at = 0;
  for (std::int32_t k = 0; k < skip; ++k) {
    const std::size_t comma = text.find(',', at);
    if (comma == std::string::npos) return text;
    at = comma + 1;
  }
  return text.substr(at);
}

// The value of a line of the set by its name (names compared without case); false when absent.
bool LineValue(const CScenarioLineSet& lines, const std::string& name, std::string& value) {
  const std::string wanted = CommonStrings::ToUpper(name);
  for (std::int32_t i = 1; i <= lines.Count(); ++i) {
    if (CommonStrings::ToUpper(CommonStrings::TrimBlanks(lines.Names[static_cast<std::size_t>(i)])) == wanted) {
      value = CommonStrings::TrimBlanks(lines.Values[static_cast<std::size_t>(i)]);
      return true;
    }
  }
  return false;
}

std::int32_t FindByDescription(const std::vector<CDatabaseObject>& list, const std::string& description) {
  for (std::size_t k = 0; k < list.size(); ++k) {
    if (list[k].Description == description) return static_cast<std::int32_t>(k);
  }
  return -1;
}

// Whether the connected databases after the fixed ones are exactly the list (same count, and
// each connection has an entry of its title with the same text).
bool SameAsConnected(const std::vector<CDatabaseObject>& list) {
  const std::vector<CDatabaseObject> connected = ModelDatabases();
  if (connected.size() != list.size()) return false;
  for (const CDatabaseObject& connection : connected) {
    const std::int32_t k = FindByDescription(list, connection.Description);
    if (k < 0 || list[static_cast<std::size_t>(k)].BuildDBString() != connection.BuildDBString()) return false;
  }
  return true;
}

}  // namespace

void CScenario::UpdateCurrentScenarioDBConnections(bool forceFullBuild) {
  ScenarioDatabases = ModelDatabases();
  BuildScenarioDBLines(forceFullBuild);
}

void CScenario::BuildScenarioDBLines(bool forceFullBuild) {
  bool full = forceFullBuild || DisconnectedFlag != 0;
  if (!full) {
    const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
    const std::int16_t index = manager ? manager->GetScenarioIndex(FullPath()) : std::int16_t{0};
    full = index <= 1;
  }
  DBLines.Clear();
  if (full) {
    if (ScenarioDatabases.empty()) return;
    DBLines.Add(kCountKey, std::to_string(ScenarioDatabases.size()));
    for (std::size_t k = 0; k < ScenarioDatabases.size(); ++k) {
      DBLines.Add("Database" + std::to_string(k + 1), ScenarioDatabases[k].BuildDBString());
    }
    return;
  }
  std::vector<bool> matched(ParentDatabases.size(), false);
  std::vector<std::string> values;
  for (std::int16_t category = 1; category <= 5; ++category) {
    for (const CDatabaseObject& database : ScenarioDatabases) {
      if (database.DBCategory != category) continue;
      const std::int32_t k = FindByDescription(ParentDatabases, database.Description);
      if (k >= 0) {
        matched[static_cast<std::size_t>(k)] = true;
        if (ParentDatabases[static_cast<std::size_t>(k)].BuildDBString() == database.BuildDBString()) continue;
      }
      values.push_back(database.BuildDBString());
    }
  }
  for (std::size_t k = 0; k < ParentDatabases.size(); ++k) {
    if (!matched[k]) values.push_back("-1," + TextFromDescription(ParentDatabases[k]));
  }
  if (values.empty()) return;
  DBLines.Add(kCountKey, std::to_string(values.size()));
  for (std::size_t k = 0; k < values.size(); ++k) DBLines.Add("Database" + std::to_string(k + 1), values[k]);
}

void CScenario::InitializeParentDBConnects() {
  // A new model has just connected the user's defaults (WORKMOD::InitializeProjectObjects); the
  // settings file is not read a second time.
  ParentDatabases = ModelDatabases();
}

void CScenario::SetDBConnectsSameAsParent(int copyLevel) {
  if (copyLevel != 0 && copyLevel != 1) return;
  ScenarioDatabases.clear();
  for (const CDatabaseObject& database : ParentDatabases) ScenarioDatabases.push_back(CopyOf(database));
  std::string errText;
  ConnectScenarioDatabases(true, errText);
}

void CScenario::ChangeDBConnectsLines(const std::string& oldName, const std::string& newName) {
  if (oldName.empty()) return;
  for (std::int32_t i = 1; i <= DBLines.Count(); ++i) {
    std::string& value = DBLines.Values[static_cast<std::size_t>(i)];
    if (value.find(oldName) == std::string::npos) continue;
    value = CommonStrings::ReplaceAll(CommonStrings::TrimBlanks(value), oldName, newName, false);
  }
}

void CScenario::ConnectScenarioDatabases(bool force, std::string& errText) const {
  errText.clear();
  if (!force && SameAsConnected(ScenarioDatabases)) return;
  // Engineering databases first, then the cost kinds in list order, then energy databases.
  std::vector<std::string> names{std::string(), CommonStrings::ToUpper(kCountKey)};
  std::vector<std::string> values{std::string(), std::to_string(ScenarioDatabases.size())};
  std::int32_t n = 0;
  for (const auto& categories : {std::vector<std::int16_t>{1}, std::vector<std::int16_t>{2, 3, 4},
                                 std::vector<std::int16_t>{5}}) {
    for (const CDatabaseObject& database : ScenarioDatabases) {
      bool wanted = false;
      for (const std::int16_t c : categories) wanted = wanted || database.DBCategory == c;
      if (!wanted) continue;
      names.push_back("DATABASE" + std::to_string(++n));
      values.push_back(database.BuildDBString());
    }
  }
  READMOD::LoadSectionEntries(static_cast<std::int32_t>(names.size()) - 1, names, values);
  std::string text;
  if (!IOFILES::ConnectModelDatabases(0, text) || !text.empty()) {
    errText = "Reading Database Connections";
    if (!text.empty()) errText += " -- " + text;
    DIALOG::ReportFileReadError(errText);
  }
  if (!force) CUSTOM::RebuildIndexes();
}

void CScenario::ApplyScenarioDBLines(const CScenario& source, std::vector<CDatabaseObject>& list) {
  std::string value;
  if (!LineValue(source.DBLines, kCountKey, value)) return;
  const long count = std::strtol(value.c_str(), nullptr, 10);
  if (count <= 0) return;
  const std::int32_t limit = count > kMaxScenarioDatabases ? kMaxScenarioDatabases : static_cast<std::int32_t>(count);
  for (std::int32_t i = 1; i <= limit; ++i) {
    if (!LineValue(source.DBLines, "Database" + std::to_string(i), value)) continue;
    CDatabaseObject database;
    database.ParseDBInfo(value, "None");
    const std::int32_t k = FindByDescription(list, database.Description);
    if (database.DBDeletedFlag) {
      if (k >= 0) list.erase(list.begin() + k);
      continue;
    }
    if (k >= 0) {
      list[static_cast<std::size_t>(k)] = database;
    } else {
      list.push_back(database);
    }
  }
}
