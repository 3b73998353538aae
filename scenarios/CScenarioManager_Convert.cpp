// Scenario sections of older model files and of the sibling products' files: their scenarios
// keep changed objects as whole record lines; after reading, every scenario's lines become the
// differences from its parent that this program keeps.
#include <vector>

#include "files/READMOD.h"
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
  for (std::int16_t i = 1; i <= count; ++i) {
    StoreFullLines(i, pipes[static_cast<std::size_t>(i)], jcts[static_cast<std::size_t>(i)]);
  }
}
