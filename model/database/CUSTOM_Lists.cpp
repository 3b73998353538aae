// Lists of available databases, database titles and property equations.
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include "platform/expr/ExpressionControl.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/AppFolders.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/CScenarioHost.h"
#include "model/database/DBText.h"

namespace CUSTOM {

namespace {

// The lines under a heading of a list file: the count line, then that many lines (trimmed).
bool ReadListSection(const std::string& listFile, const std::string& heading, std::vector<std::string>& lines) {
  lines.clear();
  READMOD::KeywordFile file;
  file.Open(listFile);
  if (!file.IsOpen()) return false;
  int status = 0;
  READMOD::FindSectionHeading(file, heading, status);
  if (status != 0) return false;
  std::int16_t count = 0;
  READMOD::ReadNamedInteger(file, "Number", count, status);
  if (status != 0) return false;
  std::string line;
  for (std::int16_t i = 0; i < count && file.ReadLine(line); ++i) lines.push_back(DBText::Trim(line));
  return true;
}

// A path beginning with "." lies under the program folder.
std::string Absolute(const std::string& path) {
  if (!path.empty() && path[0] == '.')
    return (std::filesystem::path(AppFolders::ProgramFolder()) / path).lexically_normal().string();
  return path;
}

bool Listed(const std::vector<std::string>& paths, const std::string& path) {
  for (const auto& known : paths) {
    if (DBText::EqualNoCase(known, path)) return true;
  }
  return false;
}

std::string FieldOf(const std::string& line, int n) {
  std::int32_t position = 1;
  int status = 0;
  std::string text;
  for (int i = 0; i < n; ++i) {
    text.clear();
    READMOD::ReadNextTextField(line, position, 0, text, status, true);
  }
  return text;
}

void ListPlainSection(const std::string& heading, std::int16_t fromLevel, std::int16_t& count,
                      std::vector<std::string>& paths, std::vector<std::string>& titles,
                      std::vector<std::int16_t>& levels) {
  for (std::int16_t level = 3; level <= 4; ++level) {
    if (level < fromLevel) continue;
    const std::string listFile = DBText::SearchPathFile(level == 3 ? 2 : 3);
    if (!DBText::FileExists(listFile)) continue;
    std::vector<std::string> lines;
    if (!ReadListSection(listFile, heading, lines)) continue;
    for (const auto& line : lines) {
      const std::string path = Absolute(line);
      if (!DBText::FileExists(path) || Listed(paths, path)) continue;
      paths.push_back(path);
      titles.push_back(GetDatabaseTitle(path, false));
      levels.push_back(level);
      ++count;
    }
  }
}

// The title a database's first line gives (without its line end).
std::string TitleOfFirstLine(std::string_view line) {
  line = DBText::TrimView(line);
  if (!line.empty() && line[0] != '[') return std::string(line);
  return "UNTITLED DATABASE";
}

}  // namespace

std::string GetDatabaseTitle(const std::string& path, bool scrambled) {
  std::string line;
  bool read = false;
  if (scrambled) {
    READMOD::KeywordFile file;
    file.Open(path);
    int status = 0;
    line = READMOD::ReadEncipheredLine(file, 1, status);
    read = status == 0;
  } else {
    // The title is the first line: the rest of the file is not read for it.
    std::ifstream in(path, std::ios::binary);
    try {
      read = in && static_cast<bool>(std::getline(in, line));
    } catch (const std::exception&) {
      read = false;
    }
    if (read && !line.empty() && line.back() == '\r') line.pop_back();
  }
  return read ? TitleOfFirstLine(line) : TitleOfFirstLine({});
}

std::string GetDatabaseTitleOfText(std::string_view text) {
  std::string_view line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return TitleOfFirstLine(line);
}

void ListDatabaseFiles(std::int16_t lowestLevel, std::int16_t& count, std::vector<std::string>& paths,
                       std::vector<std::string>& titles, std::vector<std::int16_t>& levels) {
  count = 0;
  paths.clear();
  titles.clear();
  levels.clear();
  if (lowestLevel <= 1) {
    const std::string internal = DBText::SearchPathFile(4);
    paths.push_back(internal);
    titles.push_back(GetDatabaseTitle(internal, false));
    levels.push_back(1);
    ++count;
  }
  if (lowestLevel <= 2) {
    const std::string local = DBText::SearchPathFile(1);
    paths.push_back(local);
    titles.push_back(GetDatabaseTitle(local, false));
    levels.push_back(2);
    ++count;
  }
  ListPlainSection(CDatabaseObject::GetCategoryHeader(1), lowestLevel, count, paths, titles, levels);
}

void ListCostDatabases(std::int16_t& count, std::vector<std::string>& paths, std::vector<std::int16_t>& kinds,
                       std::vector<std::string>& titles, std::vector<std::string>& parentPaths,
                       std::vector<std::string>& parentDescriptions, std::vector<std::int16_t>& levels) {
  for (std::int16_t level = 3; level <= 4; ++level) {
    const std::string listFile = DBText::SearchPathFile(level == 3 ? 2 : 3);
    if (!DBText::FileExists(listFile)) continue;
    std::vector<std::string> lines;
    if (!ReadListSection(listFile, CDatabaseObject::GetCategoryHeader(2), lines)) continue;
    for (const auto& line : lines) {
      // Like every path of the list files, one that begins with "." lies under the program
      // folder: the installation's list names the databases shipped beside the program.
      const std::string path = Absolute(FieldOf(line, 1));
      if (!DBText::FileExists(path) || Listed(paths, path)) continue;
      const std::int16_t kind = DBText::Upper(path).find(".MCD") != std::string::npos ? 3 : 2;
      paths.push_back(path);
      kinds.push_back(kind);
      parentPaths.push_back(Absolute(FieldOf(line, 2)));
      parentDescriptions.push_back(FieldOf(line, 3));
      titles.push_back(GetDatabaseTitle(path, kind == 3));
      levels.push_back(level);
      ++count;
    }
  }
}

void ListEnergyCostDatabases(std::int16_t, std::int16_t& count, std::vector<std::string>& paths,
                             std::vector<std::string>& titles, std::vector<std::int16_t>& levels) {
  count = 0;
  paths.clear();
  titles.clear();
  levels.clear();
  ListPlainSection(CDatabaseObject::GetCategoryHeader(5), 3, count, paths, titles, levels);
}

void WriteUserDatabaseList(const DatabaseListEntries& engineering, const DatabaseListEntries& cost,
                           const DatabaseListEntries& energy) {
  auto levelFour = [](const DatabaseListEntries& list) {
    std::vector<std::size_t> picked;
    for (std::size_t i = 0; i < list.Paths.size() && i < list.Levels.size(); ++i) {
      if (list.Levels[i] == 4) picked.push_back(i);
    }
    return picked;
  };
  std::vector<std::string> lines = {"VUD User Database Directory", "", CDatabaseObject::GetCategoryHeader(1)};
  const auto eng = levelFour(engineering);
  lines.push_back("Number= " + std::to_string(eng.size()));
  for (std::size_t i : eng) lines.push_back(engineering.Paths[i]);
  const auto costs = levelFour(cost);
  if (!costs.empty()) {
    lines.insert(lines.end(), {"", CDatabaseObject::GetCategoryHeader(2), "Number= " + std::to_string(costs.size())});
    for (std::size_t i : costs) {
      const std::string parent = i < cost.ParentPaths.size() ? cost.ParentPaths[i] : "None";
      const std::string description = i < cost.ParentDescriptions.size() ? cost.ParentDescriptions[i] : "None";
      lines.push_back(cost.Paths[i] + ", " + parent + ", " + description);
    }
  }
  const auto energies = levelFour(energy);
  if (!energies.empty()) {
    lines.insert(lines.end(), {"", CDatabaseObject::GetCategoryHeader(5), "Number= " + std::to_string(energies.size())});
    for (std::size_t i : energies) lines.push_back(energy.Paths[i]);
  }
  DBText::WriteFileLines(DBText::SearchPathFile(3), lines);
}

void AddToUserDatabaseList(std::int16_t count, const std::vector<std::string>& paths,
                           const std::vector<std::string>& /*titles: the list files hold paths only*/, const std::vector<std::int16_t>& kinds,
                           const std::vector<std::string>& parentPaths,
                           const std::vector<std::string>& parentDescriptions) {
  DatabaseListEntries engineering, cost, energy;
  std::int16_t n = 0;
  std::vector<std::string> engTitles;
  ListDatabaseFiles(1, n, engineering.Paths, engTitles, engineering.Levels);
  std::vector<std::int16_t> costKinds;
  std::vector<std::string> costTitles;
  n = 0;
  ListCostDatabases(n, cost.Paths, costKinds, costTitles, cost.ParentPaths, cost.ParentDescriptions, cost.Levels);
  std::vector<std::string> energyTitles;
  ListEnergyCostDatabases(0, n, energy.Paths, energyTitles, energy.Levels);
  for (std::int16_t i = 0; i < count && static_cast<std::size_t>(i) < paths.size(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::int16_t kind = k < kinds.size() ? kinds[k] : 1;
    if (kind == 1) {
      engineering.Paths.push_back(paths[k]);
      engineering.Levels.push_back(4);
    } else if (kind == 5) {
      energy.Paths.push_back(paths[k]);
      energy.Levels.push_back(4);
    } else {
      cost.Paths.push_back(paths[k]);
      cost.Levels.push_back(4);
      cost.ParentPaths.push_back(k < parentPaths.size() ? parentPaths[k] : "None");
      cost.ParentDescriptions.push_back(k < parentDescriptions.size() ? parentDescriptions[k] : "None");
    }
  }
  WriteUserDatabaseList(engineering, cost, energy);
}

std::string GetCostDatabaseFileName(const std::string& title) {
  const std::string wanted = DBText::Upper(DBText::Trim(title));
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
    const CDatabaseObject* connection = COMPDATA::Connection(c);
    if (DBText::Upper(connection->Description) == wanted && connection->FileName != "None") {
      return connection->FileName;
    }
  }
  // "Kbase Cost Information" names the outside cost program's file of the current scenario.
  if (wanted == DBText::Upper("Kbase Cost Information")) {
    const CScenarioHost& scenarios = COMPDATA::ScenarioHost();
    if (!CommonStrings::IsTextSpecified(scenarios.CurrentKBaseOutputFileName())) return "None";
    const std::string file = scenarios.CurrentKBaseOutputFileNameFullPath();
    return file.empty() ? std::string("None") : file;
  }
  for (int entry = 2; entry <= 3; ++entry) {
    const std::string listFile = DBText::SearchPathFile(entry);
    if (!DBText::FileExists(listFile)) continue;
    std::vector<std::string> lines;
    if (ReadListSection(listFile, CDatabaseObject::GetCategoryHeader(1), lines)) {
      for (const auto& line : lines) {
        const std::string path = Absolute(line);
        if (DBText::Upper(GetDatabaseTitle(path, false)) == wanted) return DBText::Trim(path);
      }
    }
    if (ReadListSection(listFile, CDatabaseObject::GetCategoryHeader(2), lines)) {
      for (const auto& line : lines) {
        const std::string path = Absolute(DBText::Trim(line.substr(0, line.find(','))));
        const bool scrambled = DBText::Upper(path).find(".MCD") != std::string::npos;
        if (DBText::Upper(GetDatabaseTitle(path, scrambled)) == wanted) return DBText::Trim(path);
      }
    }
    if (ReadListSection(listFile, CDatabaseObject::GetCategoryHeader(5), lines)) {
      for (const auto& line : lines) {
        const std::string path = Absolute(line);
        if (DBText::Upper(GetDatabaseTitle(path, false)) == wanted) return DBText::Trim(path);
      }
    }
  }
  return "None";
}

bool CostDatabaseFileExists(const std::string& title) {
  return CommonStrings::IsTextSpecified(GetCostDatabaseFileName(title));
}

DatabaseFileDialog GetDatabaseFileDialog(std::int16_t category) {
  DatabaseFileDialog dialog;
  switch (category) {
    case 1:
      dialog = {"Select Engineering Database", "Database (*.dat)|*.dat|All (*.*)|*.*", ".dat", "*.dat"};
      break;
    case 2:
      dialog = {"Select Cost Database",
                "Cost Database (*.cst;*.mcd)|*.cst;*.mcd|Means Cost Database (*.mcd)|*.mcd|All (*.*)|*.*", ".cst",
                "*.cst"};
      break;
    case 5:
      dialog = {"Select Energy Cost Database", "Database (*.ecd)|*.ecd|All (*.*)|*.*", ".ecd", "*.ecd"};
      break;
    default:
      break;
  }
  return dialog;
}

float EvaluateDatabaseEquation(bool useEquation, float temperature, const float coefficients[5],
                               const std::string& equation) {
  if (!useEquation) {
    float sum = 0.0f;
    for (int i = 0; i < 5; ++i) sum += static_cast<float>(coefficients[i] * std::pow(static_cast<double>(temperature), i));
    return sum;
  }
  expr::ExpressionControl& control = expr::SharedControl();
  const expr::Evaluation result = control.Evaluate(equation, temperature);
  if (result.error > 0) {
    COMMON::Beep();
    COMMON::ShowMessage("Equation error- " + CommonStrings::GetFileErrorText(result.error), COMMON::kMsgExclamation);
    control.Clear();
    return -100000.0f;
  }
  return static_cast<float>(result.value);
}

}  // namespace CUSTOM
