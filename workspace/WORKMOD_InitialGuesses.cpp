// Edit > Clear Initial Guesses over the model's pipes and junctions.
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"

namespace WORKMOD {

void ClearInitialGuesses() {
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
    CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get();
    if (pipe == nullptr) continue;
    pipe->InitialFlow = 0.0;
    pipe->InitialFlowUnits = "None";
    pipe->SpecialConditionSolver = pipe->SpecialCondition();
  }
  bool statesReset = false;
  for (std::int32_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i) {
    CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
    if (jct == nullptr) continue;
    jct->InitialPressure = 0.0;
    jct->InitialPressureUnits = "None";
    jct->InitialTemperature = 0.0;
    jct->InitialTemperatureUnits = "None";
    // The starting state of each valve and pump: control and check valves open (0), relief
    // valves closed (1), pumps on (0).
    const std::int16_t type = jct->JctType;
    if (type == 9 || type == 10 || type == 21 || type == 17) {
      jct->PutJctState(type == 21 ? std::int16_t{1} : std::int16_t{0});
      jct->ModelStatus = 0;
      statesReset = true;
    }
    jct->SpecialConditionSolver = jct->SpecialCondition();
  }
  // A valve or pump state changed: the closed status and its drawing follow.
  if (statesReset) {
    SOLVMOD::SetModelStatus(false, false, false);
    RedrawWorkspace();
  }
}

}  // namespace WORKMOD
