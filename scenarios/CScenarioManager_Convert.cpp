// Scenario sections of the sibling products' model files.
#include "files/READMOD.h"
#include "scenarios/CScenarioManager.h"

std::int16_t CScenarioManager::ReadAndConvertAllScenarios(READMOD::KeywordFile& file, std::int32_t productCode,
                                                          float fileVersion) {
  // The sibling products keep every scenario's pipes and junctions as full record lines under the
  // same headings, and this model keeps each scenario's lines whole too: the lines are taken as
  // they stand, and a scenario whose sections are missing stops the read.
  std::string message;
  return ReadAllScenarios(file, productCode, fileVersion, message) == 0 ? 0 : -1;
}
