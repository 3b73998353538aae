// Scenario sections of older model files and of the sibling products' files: their scenarios
// keep changed objects as whole record lines; after reading, every scenario's lines become the
// differences from its parent that this program keeps.
#include <vector>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/READMOD.h"
#include "model/junctions/CJctCommon.h"
#include "scenarios/CScenarioManager.h"

std::int16_t CScenarioManager::ReadAndConvertAllScenarios(READMOD::KeywordFile& file, std::int32_t productCode,
                                                          float fileVersion) {
  std::string message;
  return ReadAllScenarios(file, productCode, fileVersion, message) == 0 ? 0 : -1;
}

void CScenarioManager::ConvertToDifferences() {
  // Every scenario's full data is taken before any scenario's lines change.
  const std::int16_t count = NumScenarios();
  std::vector<std::vector<std::string>> pipes(static_cast<std::size_t>(count) + 1);
  std::vector<std::vector<std::string>> jcts(static_cast<std::size_t>(count) + 1);
  for (std::int16_t i = 1; i <= count; ++i) {
    GetFullLines(i, pipes[static_cast<std::size_t>(i)], jcts[static_cast<std::size_t>(i)]);
  }
  // A junction line that another product wrote is laid over nothing, as a child line is laid over
  // its parent's, so that it takes this program's rules for such lines (its icon, its type).
  const std::int16_t thisApp = GLOBAL::TemplateJct ? GLOBAL::TemplateJct->JctDataAppNum : COMMON::GetProductCode();
  for (std::vector<std::string>& lines : jcts) {
    for (std::string& line : lines) {
      const std::size_t first = line.find(',');
      const std::size_t second = first == std::string::npos ? first : line.find(',', first + 1);
      if (second == std::string::npos) continue;
      const std::size_t third = line.find(',', second + 1);
      const std::string app = CommonStrings::TrimBlanks(line.substr(second + 1, third - second - 1));
      if (app.empty() || app.size() > 4 || app.find_first_not_of("0123456789") != std::string::npos) continue;
      const int appNum = std::stoi(app);
      if (appNum >= 1 && appNum != thisApp) line = BuildJctScenarioData(1, std::string(), line, std::string());
    }
  }
  for (std::int16_t i = 1; i <= count; ++i) {
    StoreFullLines(i, pipes[static_cast<std::size_t>(i)], jcts[static_cast<std::size_t>(i)]);
  }
}
