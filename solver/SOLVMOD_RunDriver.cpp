// The run driver: from the model in memory through the set-up and the solution to the status
// display, with one retry of an attempt that failed on a list index.
#include "solver/SOLVMOD.h"

#include "app/GLOBAL.h"
#include "common/COMMON.h"
#include "common/CommonSort.h"
#include "files/CommonFiles.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "output/CTransientOutput.h"
#include "solver/CLegObject.h"

#include <exception>

namespace SOLVMOD {

std::int16_t AttemptCount = 0;
std::vector<std::int16_t> SortedPipeNumbers{0}, SortedPipeIndexes{0}, SortedJctNumbers{0}, SortedJctIndexes{0};

namespace {

void Trace(const std::string& text) {
  if (GLOBAL::DebugLevel == 7) CommonFiles::WriteDebugLog(text);
}

// The error exit of a run: the status text as a message and as a progress line.
void ReportRunError() {
  Trace("RunSolver: Error occurred, cleaning up");
  RunStage = 0;
  if (RunStatus == -40 || RunStatus == -32 || RunStatus == -3) return;
  const std::string text = GetRunStatusText();
  COMMON::Beep();
  COMMON::ShowMessage("Error occurred while running Solver.\n" + text, 64);
  AddProgressMessage("Error occurred running solver. " + text);
  ProgressCaption = "Error";
}

}  // namespace

void EraseSolverArrays() {
  ClearLegObjects();
  ClearTransientMessageList();
  SortedPipeNumbers.assign(1, 0);
  SortedPipeIndexes.assign(1, 0);
  SortedJctNumbers.assign(1, 0);
  SortedJctIndexes.assign(1, 0);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    jct.ClearTransientMessages();
    jct.ClearOutput();
    jct.SpecialConditionSolver = jct.SpecialCondition();
  }
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    pipe.ClearOutput();
    pipe.SpecialConditionSolver = pipe.SpecialCondition();
  }
}

void ResetJunctionStates(bool clearClosedBy) {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    jct.ModelStatus = 0;
    switch (jct.JctType) {
      case 9:
      case 10:
      case 17: jct.PutJctState(0); break;
      case 21: jct.PutJctState(1); break;
      default: break;
    }
    if (clearClosedBy && jct.JctType != 11) jct.JctClosedBy.clear();
  }
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    pipe.ModelStatus = 0;
    if (clearClosedBy) pipe.PipeClosedBy.clear();
  }
}

void SortPipesAndJunctionsByNumber() {
  SortedPipeNumbers.assign(1, 0);
  SortedPipeIndexes.assign(1, 0);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    SortedPipeNumbers.push_back(GLOBAL::PipeList[static_cast<std::size_t>(p)]->Number());
    SortedPipeIndexes.push_back(p);
  }
  CommonSort::SortIntegersWithCompanion(SortedPipeNumbers, SortedPipeIndexes, GLOBAL::NumPipes);
  SortedJctNumbers.assign(1, 0);
  SortedJctIndexes.assign(1, 0);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    SortedJctNumbers.push_back(GLOBAL::JctList[static_cast<std::size_t>(j)]->Number());
    SortedJctIndexes.push_back(j);
  }
  CommonSort::SortIntegersWithCompanion(SortedJctNumbers, SortedJctIndexes, GLOBAL::NumJcts);
}

void SaveRecentOutput() {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) GLOBAL::JctList[static_cast<std::size_t>(j)]->SaveRecentOutputToTempVars();
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) GLOBAL::PipeList[static_cast<std::size_t>(p)]->SaveRecentOutputToTempVars();
}

void RestoreRecentOutput() {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) GLOBAL::JctList[static_cast<std::size_t>(j)]->LoadRecentOutputFromTempVars();
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) GLOBAL::PipeList[static_cast<std::size_t>(p)]->LoadRecentOutputFromTempVars();
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    CLegObject& leg = *Leg(l);
    leg.FlowLeg = 1.0;
    const std::int16_t signedPipe = leg.PipeIndexSigned(1);
    if (signedPipe != 0) {
      const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(signedPipe < 0 ? -signedPipe : signedPipe)];
      leg.FlowLeg = pipe.OutputFlowPipe * (signedPipe < 0 ? -1.0 : 1.0);
    }
  }
}

void StartSolver() {
  Trace("In StartSolver");
  SolverErrorTrap = true;
  ProgressMessages.assign(1, std::string());
  ProgressCaption.clear();
  std::int16_t errorFlag = 0;
  std::string errorText;
  RunSolver(1, errorFlag, errorText);
}

void RunSolver(std::int16_t mode, std::int16_t& errorFlag, std::string& errorText) {
  Trace("Starting RunSolver");
  const bool graphPoint = mode == 3;
  bool setupFailed = false;
  try {
    SetupSystemConstants();
    // An extended-time model steps through its times; a steady model is one solution.
    const bool extendedTime = !graphPoint && JunctionModel::Host().AnalysisType() == 0;
    SetupInitialSolverData(extendedTime ? 0 : 1, true);
    if (extendedTime && !CheckEventObjects()) {
      RunStage = 0;
      Trace("RunSolver: Exiting");
      return;
    }
    AttemptCount = 0;
    if (mode != 0) {
      ClearRunWarnings();
      Trace("RunSolver: Starting loop");
    }
    for (;;) {
      ++AttemptCount;
      RunStatus = 0;
      if (graphPoint) {
        errorFlag = 0;
        EraseSolverArrays();
        ResetJunctionStates(true);
      } else {
        for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) GLOBAL::PipeList[static_cast<std::size_t>(p)]->ResetPipeIDandArea();
      }
      SetupModelForRun(true, !graphPoint, true);
      if (RunStatus == 9 && AttemptCount == 1) continue;
      if (RunStatus != 0) {
        setupFailed = true;
        break;
      }
      InitializeModel(!graphPoint);
      if (RunStatus != 0) {
        setupFailed = true;
        break;
      }
      // The running scenario's time-series output file, created after the set-up.
      if (!graphPoint) {
        GLOBAL::TransientOutput->CloseFile(false);
        GLOBAL::TransientOutput->CreateAndOpenFile();
        if (RunStatus != 0) {
          setupFailed = true;
          break;
        }
      }
      std::int16_t solveFlag = graphPoint ? errorFlag : std::int16_t{0};
      std::string solveText = graphPoint ? errorText : std::string();
      if (!graphPoint) AddProgressMessage("Running Solver...");
      if (extendedTime) {
        const std::int32_t lastStep = NumTransientSteps();
        for (std::int32_t step = 0; step <= lastStep; ++step) {
          if (!SolveExtendedTimeStep(step, mode)) break;
          if (step < lastStep) AdvanceExtendedTime(step);
        }
      } else {
        SolveSteadyState(mode, solveFlag, solveText, graphPoint ? -1 : 0);
      }
      if (graphPoint) errorFlag = solveFlag;
      // A steady run stores its one solution as output step 0 and the costs; a failed run
      // leaves no file behind.
      if (!graphPoint) {
        if (RunStatus == 0) {
          GLOBAL::TransientOutput->WriteCurrentOutput();
          GLOBAL::TransientOutput->WriteCostReportData();
          GLOBAL::TransientOutput->CloseFile(false);
        } else {
          GLOBAL::TransientOutput->CloseAndDeleteFile();
        }
      }
      break;
    }
  } catch (const std::exception&) {
    if (RunStatus == 0) RunStatus = -5;
    setupFailed = true;
  }
  if (setupFailed && !graphPoint && GLOBAL::TransientOutput->FileIsOpen) GLOBAL::TransientOutput->CloseAndDeleteFile();

  if (graphPoint) {
    if (RunStatus != 0 || errorFlag != 0) {
      COMMON::Beep();
      COMMON::ShowMessage(errorText + "Error occurred while running Solver.", 64);
      errorFlag = -1;
    }
    RunStage = 0;
    return;
  }
  Trace("RunSolver: Finishing up");
  // Failures of the set-up end at the error exit; those of the solution at the status display.
  if (setupFailed) {
    ReportRunError();
  } else {
    ShowRunStatusMessage();
  }
  RunStage = 0;
  Trace("RunSolver: Exiting");
}

}  // namespace SOLVMOD
