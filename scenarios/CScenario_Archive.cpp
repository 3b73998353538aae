// The archived results of a scenario: one line per pipe and junction with its computed values,
// so that a scenario shows its results again without a run.
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"

#include "app/GLOBAL.h"
#include "files/READMOD.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"

#include <exception>

namespace {

// The object number a result line begins with; 0 when it cannot be read.
std::int16_t ArchiveLineNumber(const std::string& line) {
  std::int32_t position = 1;
  std::int16_t number = 0;
  int status = 0;
  READMOD::ReadNextIntegerField(line, position, 0, number, status);
  return status == 0 ? number : std::int16_t{0};
}

}  // namespace

void CScenario::ArchiveData(bool /*createNewSet*/) {
  // The program keeps one set: a later run overwrites it.
  NumArchiveSets = 1;
  JctArchiveLines.assign(1, std::string());
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    JctArchiveLines.push_back(GLOBAL::JctList[static_cast<std::size_t>(j)]->ArchiveOutput());
  }
  PipeArchiveLines.assign(1, std::string());
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
    PipeArchiveLines.push_back(GLOBAL::PipeList[static_cast<std::size_t>(p)]->ArchiveOutput());
  }
}

void CScenario::UnarchiveData(std::int16_t setNumber) {
  if (NumArchiveSets == 0 || setNumber < 1 || setNumber > NumArchiveSets) return;
  try {
    // A line reaches the object of its number, wherever that object stands now; a number no
    // object has is skipped.
    for (std::size_t i = 1; i < JctArchiveLines.size(); ++i) {
      const std::string& line = JctArchiveLines[i];
      const std::int16_t number = ArchiveLineNumber(line);
      std::int16_t j = static_cast<std::int16_t>(i);
      if (j > GLOBAL::NumJcts || GLOBAL::JctList[i]->Number() != number) j = WORKMOD::GetJctIndex(number);
      if (j >= 1 && j <= GLOBAL::NumJcts) GLOBAL::JctList[static_cast<std::size_t>(j)]->UnarchiveOutput(line);
    }
    for (std::size_t i = 1; i < PipeArchiveLines.size(); ++i) {
      const std::string& line = PipeArchiveLines[i];
      const std::int16_t number = ArchiveLineNumber(line);
      std::int16_t p = static_cast<std::int16_t>(i);
      if (p > GLOBAL::NumPipes || GLOBAL::PipeList[i]->Number() != number) p = WORKMOD::GetPipeIndex(number);
      if (p >= 1 && p <= GLOBAL::NumPipes) GLOBAL::PipeList[static_cast<std::size_t>(p)]->UnarchiveOutput(line);
    }
  } catch (const std::exception&) {
    SOLVMOD::RunStatus = -34;
    NumArchiveSets = 0;
  }
}

void CScenario::ClearAllArchives() {
  NumArchiveSets = 0;
  JctArchiveLines.clear();
  PipeArchiveLines.clear();
}

bool CScenarioManager::DoesCurrentHaveDataAvailable() const {
  const CScenario* scenario = ActiveScenario();
  return scenario && scenario->IsThereOutputDataAvailable();
}

void CScenarioManager::ArchiveOutput(bool createNewSet) {
  if (CScenario* scenario = ActiveScenario()) scenario->ArchiveData(createNewSet);
}

void CScenarioManager::UnarchiveOutput(std::int16_t setNumber) {
  if (CScenario* scenario = ActiveScenario()) scenario->UnarchiveData(setNumber);
}
