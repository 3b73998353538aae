// INPUTMOD: the scenario-generation display of the Model Data tables. An object's block shows one
// row per scenario on the current scenario's path, from the first scenario that holds a record of
// the object down to the current one, each row coloured by how far back its scenario lies.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "output/INPUTMOD.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"

namespace {

constexpr char kMDPathSeparator = '/';

// The fields of a scenario path, each trimmed.
std::vector<std::string> MDPathFields(const std::string& path) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = path.find(kMDPathSeparator, start);
    fields.push_back(CommonStrings::TrimBlanks(path.substr(start, at == std::string::npos ? std::string::npos : at - start)));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return fields;
}

std::int16_t MDSeparators(const std::string& path) {
  std::int16_t n = 0;
  for (char c : path)
    if (c == kMDPathSeparator && n < INT16_MAX) ++n;
  return n;
}

// The scenario's own record of the object; empty when it has none (a deletion mark counts as
// none). Scenario records hold the whole record of their object, so the latest one found on the
// path is the merged record.
std::string MDOwnRecord(const CScenario& scenario, std::int16_t recordKind, std::int32_t number) {
  const std::vector<std::int16_t>& tags = recordKind == 1 ? scenario.ScenarioJctTags : scenario.ScenarioPipeTags;
  const PackedLines& lines = recordKind == 1 ? scenario.ScenarioJctLines : scenario.ScenarioPipeLines;
  for (std::size_t i = 1; i < tags.size() && i < lines.size(); ++i) {
    if (tags[i] != number) continue;
    std::string line = lines[i];
    if (line.size() >= 7 && CommonStrings::ToUpper(line.substr(0, 7)) == "DELETED") return {};
    return line;
  }
  return {};
}

}  // namespace

namespace INPUTMOD {

std::int16_t CurrentGeneration() {
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  const CScenario* current = manager ? manager->ActiveScenario() : nullptr;
  return current ? MDSeparators(current->FullPath()) : 0;
}

std::int32_t GetScenarioHighlightColor(const std::string& path, std::int16_t currentGeneration) {
  const ModelDataPrefsData& prefs = COMPDATA::ModelDataPrefs;
  // Scenario colours 1 to n are entries 0 to n - 1.
  const std::int32_t n = static_cast<std::int32_t>(std::min<std::size_t>(prefs.MDScenarioColors.size(), INT16_MAX));
  if (n <= 0) return -1;
  const std::int32_t d = static_cast<std::int32_t>(currentGeneration) - MDSeparators(path);
  auto colour = [&](std::int32_t entry) { return prefs.MDScenarioColors[static_cast<std::size_t>(entry - 1)]; };
  if (d <= 0) return colour(n);
  if (n == 1) return -1;
  if (d <= n - 1) return colour(n - d);
  return colour(n - 1 - ((d - 1) % (n - 1)));
}

std::vector<GenerationRow> ObjectGenerationRows(std::int16_t recordKind, std::int32_t number) {
  std::vector<GenerationRow> rows;
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  const CScenario* current = manager ? manager->ActiveScenario() : nullptr;
  if (!current) return rows;
  std::string merged;
  bool found = false;
  std::string pathSoFar;
  bool first = true;
  for (const std::string& field : MDPathFields(current->FullPath())) {
    pathSoFar = first ? field : pathSoFar + "/" + field;
    first = false;
    const std::int16_t index = manager->GetScenarioIndex(pathSoFar);
    const CScenario* scenario = index > 0 ? manager->Scenario(index) : nullptr;
    if (!scenario) break;
    const std::string own = MDOwnRecord(*scenario, recordKind, number);
    if (!own.empty()) {
      merged = own;
      found = true;
    }
    if (found) rows.push_back({scenario->Name, pathSoFar, merged});
  }
  return rows;
}

}  // namespace INPUTMOD
