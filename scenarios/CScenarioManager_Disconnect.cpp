// A disconnected scenario: a child of the current scenario that keeps the solved state of the
// last run (optimum pipe sizes, solved goal-seek values, final junction values) as full data of
// its own, while the current scenario keeps its input.
#include <cstdint>
#include <string>
#include <vector>

#include "common/CMainWindow.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"

namespace {

// Moves the run's results into the working objects' input (reset: gives the input back).
void TransferResultsToInput(bool optimized, bool goalSeek, bool timeSimulation, bool reset) {
  if (optimized) {
    for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
      if (CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get()) pipe->SetPipeSizeToOptimum(reset);
    }
  }
  if (goalSeek) GLOBAL::VrkManager.TransferSolverValuesToUser(reset);
  if (timeSimulation) {
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i) {
      if (CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get()) jct->TransferSolverValuesToUser(1, 0, reset);
    }
  }
}

}  // namespace

void CScenarioManager::WorkingModelLines(std::vector<std::string>& pipes, std::vector<std::string>& jcts) {
  pipes.clear();
  jcts.clear();
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
    if (const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get()) pipes.push_back(pipe->BuildData());
  }
  for (std::int32_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i) {
    if (CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get()) jcts.push_back(jct->BuildData(false));
  }
}

std::int16_t CScenarioManager::MakeDisconnectedScenario(std::string& newName) {
  CScenario* current = ActiveScenario();
  if (current == nullptr) return 0;
  const CMainWindow* main = CMainWindow::Current();
  const bool optimized = Optimization::OptControl.OptimizationLevel > 3;
  const bool goalSeek = main != nullptr && main->vrkAccess == 1;
  const bool timeSimulation = main != nullptr && main->AnalysisType() == 0;
  TransferResultsToInput(optimized, goalSeek, timeSimulation, false);
  UpdateCurrentScenario();
  if (FindDisconnectTagInName(newName) == 0) newName += " (*)";
  const std::string currentPath = CurrentPathName();
  const std::int16_t added = CloneScenario(static_cast<std::int16_t>(-current_), currentPath, false, newName);
  if (CScenario* made = Scenario(added)) {
    newName = made->Name;
    made->DisconnectedFlag = 1;
    // Every group of the working model, and its pipes and junctions, as full data of its own;
    // the solved state it holds runs in steady state, without goal seek, sizes as they are.
    made->UpdateScenarioRecords();
    made->TakeDisconnectedSettings();
    std::vector<std::string> pipes, jcts;
    WorkingModelLines(pipes, jcts);
    StoreFullLines(added, pipes, jcts);
    // Its junctions' own lines name the curve data sets they use.
    SetRawDataRefForScenarios(added);
  }
  TransferResultsToInput(optimized, goalSeek, timeSimulation, true);
  BuildParentData(current_, false);
  UpdateCurrentScenario();
  WORKMOD::ClearWorkspaceObjects();
  SetScenario(currentPath);
  GLOBAL::DataSaved = false;
  return added;
}
