// The run driver: from the model in memory through the set-up and the solution to the status
// display, with one retry of an attempt that failed on a list index.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_RunDriver.h"

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonSort.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CModelFileHost.h"
#include "model/COMPDATA.h"
#include "model/GRAPHICS_Clear.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "platform/shell/SystemMemory.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "solver/CLegObject.h"
#include "solver/COptimizerHost.h"
#include "solver/CRunHost.h"
#include "solver/IterateForm.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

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
  if (GLOBAL::BatchMode && ProgressForm) {
    ProgressForm->hide();
    return;
  }
  AddProgressMessage("Error occurred running solver. " + text);
  ProgressCaption = "Error";
  if (IterateForm* form = ProgressForm) {
    form->setCaption("Error");
    form->BTN_Pause.setEnabled(false);
    form->BTN_History.setEnabled(COMPDATA::SolutionControl.KeepHistory != 0);
    form->BTN_Help.setEnabled(true);
  }
}

// The quiet exit of a run: the user has been told why it stops; the progress window closes.
void QuietExit() {
  Trace("RunSolver: Exiting");
  RunStage = 0;
  RunHost().DeleteOpenRunFile();
  if (ProgressForm) ProgressForm->unload();
}

// True once an attempt of the present run has been set up through the model initialization: a
// Continue after a failed solution goes on from there.
bool AttemptReady = false;

std::function<void()>& ExtendedModelCheck() {
  static std::function<void()> check;
  return check;
}

std::function<void()>& WorkspaceRedraw() {
  static std::function<void()> redraw;
  return redraw;
}

}  // namespace

void SetExtendedModelCheck(std::function<void()> check) { ExtendedModelCheck() = std::move(check); }

void SetWorkspaceRedraw(std::function<void()> redraw) { WorkspaceRedraw() = std::move(redraw); }

void RedrawWorkspace() {
  if (WorkspaceRedraw()) WorkspaceRedraw()();
}

bool TakeSetupStepError(const std::exception& error) {
  if (dynamic_cast<const std::out_of_range*>(&error) && AttemptCount <= 1) {
    RunStatus = 9;
    return false;
  }
  RunStatus = -5;
  return true;
}

// The present date and time in the system's general date form: month, day and year without
// leading zeros, then the time on the 12-hour clock; the time is left out at midnight.
std::string GeneralDateText(const std::tm& parts) {
  char date[32];
  std::snprintf(date, sizeof date, "%d/%d/%d", parts.tm_mon + 1, parts.tm_mday, parts.tm_year + 1900);
  if (parts.tm_hour == 0 && parts.tm_min == 0 && parts.tm_sec == 0) return date;
  const int hour = parts.tm_hour % 12 == 0 ? 12 : parts.tm_hour % 12;
  char time[32];
  std::snprintf(time, sizeof time, " %d:%02d:%02d %s", hour, parts.tm_min, parts.tm_sec, parts.tm_hour < 12 ? "AM" : "PM");
  return std::string(date) + time;
}

namespace {

std::string RunDriverDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return GeneralDateText(parts);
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

void ReleaseSolveWorkspace() {
  MatrixLib.Release();
  ReleasePressureEquationLists();
  ReleaseLegResistanceLists();
  ReleaseFlowCheckLists();
  ReleaseFrictionConstants();
  ReleaseHeldCostingValues();
  // The matrix, its factors and the run's working lists were freed: the system takes their memory
  // back.
  SystemMemory::ReturnFreed();
}

void ResetJunctionStates(bool clearClosedBy) {
  // The states' stores move no list and change no count.
  const std::unique_ptr<CJctCommon>* const jcts = GLOBAL::JctList.data();
  const std::int16_t numJcts = GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : std::int16_t{0};
  const std::unique_ptr<CPipe>* const pipes = GLOBAL::PipeList.data();
  const std::int16_t numPipes = GLOBAL::NumPipes > 0 ? GLOBAL::NumPipes : std::int16_t{0};
  // Control and check valves and pumps start in state 0, relief valves in state 1; a dead end
  // keeps its closed-by text. Most junctions are none of them: one mask tells them apart.
  constexpr std::uint32_t kStated = JunctionTypeBit(kControlValve) | JunctionTypeBit(kCheckValve) |
                                    JunctionTypeBit(kPump) | JunctionTypeBit(kReliefValve);
  constexpr std::uint32_t kSpecial = kStated | JunctionTypeBit(kDeadEnd);
  for (const std::unique_ptr<CJctCommon>* at = jcts + 1; at <= jcts + numJcts; ++at) {
    CJctCommon& jct = **at;
    jct.ModelStatus = 0;
    if (JunctionTypeIn(kSpecial, jct.JctType)) [[unlikely]] {
      if (jct.JctType == kDeadEnd) continue;
      jct.PutJctState(jct.JctType == kReliefValve ? 1 : 0);
    }
    // Most texts are empty already: they are only read then.
    if (clearClosedBy && !jct.JctClosedBy.empty()) jct.JctClosedBy.clear();
  }
  for (const std::unique_ptr<CPipe>* at = pipes + 1; at <= pipes + numPipes; ++at) {
    CPipe& pipe = **at;
    pipe.ModelStatus = 0;
    if (clearClosedBy && !pipe.PipeClosedBy.empty()) pipe.PipeClosedBy.clear();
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
  // An untitled model is named first; cancelling the Save As starts no run.
  if (CommonStrings::ToUpper(CommonStrings::TrimBlanks(GLOBAL::ModelFileName)) == "UNTITLED") {
    std::int16_t result = 0;
    ModelFile::Host().SaveModelAs(result);
    if (result == -1 || CommonStrings::ToUpper(CommonStrings::TrimBlanks(GLOBAL::ModelFileName)) == "UNTITLED") return;
  }
  // A scenario without its time-series output file gets one by this run: the model changes.
  if (!RunHost().RunFileNamed()) GLOBAL::DataSaved = false;

  Trace("Clearing flags and output");
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(-1, true, false, cancelled, false);
  Trace("Cleaning tag registeries");
  if (COMPDATA::JctTagRegister) COMPDATA::JctTagRegister->CleanUpDeletedTags(false);
  if (COMPDATA::PipeTagRegister) COMPDATA::PipeTagRegister->CleanUpDeletedTags(false);
  // Goals and variables on numbers no scenario holds any more go with them.
  GLOBAL::VrkManager.ClearAllUnusedTags();

  IterationHistory.assign(static_cast<std::size_t>(kIterationHistorySize) + 1, IterationHistoryRecord{});
  HistoryIndex = 0;
  ProgressMessages.assign(1, std::string());
  ProgressCaption.clear();
  RunCancelled = false;

  std::int16_t viewWindow = 0;
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) {
    // No window system (a program without windows): the run happens without its window.
    std::int16_t errorFlag = 0;
    std::string errorText;
    RunSolver(1, errorFlag, errorText);
  } else {
    Trace("Starting to load the Solution Progress form");
    IterateForm form(*backend);
    ProgressForm = &form;
    form.load();
    form.Paused = false;
    form.Cancelled = false;
    form.LST_Message.clear();
    RunDateTime = RunDriverDateText();
    form.show(ui::Modal);
    if (form.Minimized) backend->doEvents();
    if (!GLOBAL::BatchMode) {
      while (form.loaded() && form.UseTimer && form.TIM_Auto.enabled()) backend->services().wait(0.1);
    }
    RunCancelled = form.Cancelled;
    viewWindow = form.ViewWindow;
    Trace("Unloading the Solutions Progress form");
    ProgressForm = nullptr;
    form.unload();
  }

  if (RunCancelled || !COMPDATA::OutputControl.ResultsLoaded) {
    COMPDATA::OutputControl.ResultsLoaded = false;
    GRAPHICS::ClearScenarioResults(0, true, false, cancelled, false);
  } else if (viewWindow == 1) {
    // View Output chose the Output window: laid out for its view choice, brought forward with the
    // focus (restored when minimized, as Window > Output does) and made the active one.
    RunHost().ArrangeOutputWindow();
    if (CMainWindow* main = CMainWindow::Current()) main->Dispatch(CMainWindow::kWindowMenuFirstId + CMainWindow::kOutputWindow);
    PRIMARY::SetActivePrimaryWindow(3);
  } else if (viewWindow == 5) {
    // View Visual Report: the Visual Report window comes forward as Window > Visual Report brings
    // it (which tells the user when that window is not part of the program).
    if (CMainWindow* main = CMainWindow::Current())
      main->Dispatch(CMainWindow::kWindowMenuFirstId + CMainWindow::kVisualReportWindow);
  }
  // With results, the output is printed or written to a file when done.
  if (!RunCancelled && COMPDATA::OutputControl.ResultsLoaded) {
    if (GLOBAL::BatchMode) { WriteBatchExportReport(); RunHost().SendBatchOutputAfterRun(); }
    else RunHost().SendOutputAfterRun();
  }
  IterationHistory.clear();
}

namespace {

// The model initialization with its failure handling.
void InitializeModelTrapped(bool display) {
  RunSetupStepTrapped([display] { InitializeModel(display); }, [](const std::string& text) {
    COMMON::Beep();
    COMMON::ShowMessage("The following error occurred during initialization:\r\n\r\n      " + text, COMMON::kMsgExclamation);
  });
}

// Step 9 to 14 of a run: the set-up of one attempt up to the initialization. Returns 0 to go on
// to the solution, 1 for the error exit, 2 for the quiet exit.
int PrepareAttempt(bool graphPoint, std::int16_t& errorFlag) {
  ++AttemptCount;
  RunStatus = 0;
  AttemptReady = false;
  if (graphPoint) {
    errorFlag = 0;
    EraseSolverArrays();
    ResetJunctionStates(true);
  } else {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) GLOBAL::PipeList[static_cast<std::size_t>(p)]->ResetPipeIDandArea();
    if (JunctionModel::Host().AnalysisType() == 0) {
      CheckSteadyTransientConsistency();
      if (RunStatus != 0) return 1;
    }
  }
  SetupModelForRun(true, !graphPoint, true);
  if (RunStatus != 0) return 1;
  // The running scenario's time-series output file, created after the first set-up.
  if (!graphPoint && AttemptCount == 1) {
    RunHost().CreateRunFile();
    if (RunStatus != 0) return 1;
  }
  if (!graphPoint) {
    // The optimization set-up checks; the time the user takes over their messages is not run time.
    const double checking = COMMON::Timer();
    const bool ready = CheckOptimizationRunSetup();
    RunStartTime += COMMON::GetElapsedSeconds(checking);
    if (!ready) return 1;
  }
  if (!CheckFlowPaths(!graphPoint)) return 2;
  if (!graphPoint) {
    // The time the user takes to answer does not count as run time.
    const double asked = COMMON::Timer();
    const bool run = CheckPumpCurveFits();
    RunStartTime += COMMON::GetElapsedSeconds(asked);
    if (!run) return 2;
  }
  bool shown = false;
  // The window tells the user; without one (no window system, a batch run) the solution's own
  // test of the reference pressures ends the run with its status.
  if (!CheckPressuresDefined(!graphPoint, shown, graphPoint, false) && shown) {
    COMPDATA::OutputControl.ResultsLoaded = false;
    return 2;
  }
  InitializeModelTrapped(!graphPoint);
  if (RunStatus != 0) return 1;
  ResolveKnownFlowLegs();
  AttemptReady = !graphPoint;
  return 0;
}

}  // namespace

void RunSolver(std::int16_t mode, std::int16_t& errorFlag, std::string& errorText) {
  Trace("Starting RunSolver");
  const bool graphPoint = mode == 3;
  // Set-up failures end at the error exit; failures of the solution at the status display.
  bool errorExit = false;
  if (!CheckHeatTransferFluidData()) {
    QuietExit();
    if (graphPoint) errorFlag = -1;
    return;
  }
  try {
    SetupSystemConstants();
    // An extended-time model steps through its times; a steady model is one solution.
    const bool extendedTime = !graphPoint && JunctionModel::Host().AnalysisType() == 0;
    SetupInitialSolverData(extendedTime ? 0 : 1, true);
    if (extendedTime && !CheckEventObjects()) {
      QuietExit();
      return;
    }
    // Continue after a failed solution goes on from the solution the run stopped at, on the legs and
    // initial values it was set up with, with the settings as they are now. A plain steady
    // solution only: an optimization, goal seek and an extended-time run, and a run that failed
    // before its set-up was complete, are set up again.
    const bool resume = mode == 0 && AttemptReady && !extendedTime && !OptimizerHost().GoalSeekActive() &&
                        Optimization::OptControl.OptimizationLevel < 4;
    if (!resume) AttemptCount = 0;
    if (ProgressForm) RunCancelled = ProgressForm->Cancelled;
    if (resume) {
      // The run clock goes on from the time the run had reached when it stopped.
      RunStartTime = COMMON::Timer() - static_cast<double>(ExecutionSeconds);
    } else if (mode != 0) {
      ClearRunWarnings();
      LoweredFlowRelaxation = -1.0f;
      LoweredFlowRelTolerance = -1.0f;
      RunStartTime = COMMON::Timer();
      ExecutionSeconds = 0.0f;
      OptimizationCalls = 0;
      UserStoppedOptimization = false;
      if (ProgressForm) ProgressForm->Cancelled = false;
      Trace("RunSolver: Starting loop");
    }
    if (mode == 0 && !resume) RunStartTime = COMMON::Timer() - static_cast<double>(ExecutionSeconds);
    for (; !resume;) {
      const int outcome = PrepareAttempt(graphPoint, errorFlag);
      if (outcome == 1 && RunStatus == 9 && AttemptCount == 1) {
        // A list index out of range on the first attempt: the extended model check mends the
        // model's connections and lists, quietly, and the attempt starts again.
        RunStatus = 0;
        if (ExtendedModelCheck()) ExtendedModelCheck()();
        continue;
      }
      if (outcome == 2) {
        QuietExit();
        if (graphPoint) errorFlag = -1;
        return;
      }
      errorExit = outcome != 0;
      break;
    }
    // The running scenario's time-series output file, created after the set-up.
    if (!errorExit && !graphPoint) {
      RunHost().CreateRunFile();
      errorExit = RunStatus != 0;
    }
    if (!errorExit) {
      std::int16_t solveFlag = graphPoint ? errorFlag : std::int16_t{0};
      std::string solveText = graphPoint ? errorText : std::string();
      if (!graphPoint) AddProgressMessage("Running Solver...");
      if (extendedTime) {
        // Every output step of the run is stored: step 0 and each multiple of the output frequency.
        const std::int32_t lastStep = NumTransientSteps();
        const std::int32_t frequency = COMPDATA::TransientControl.Frequency > 0 ? COMPDATA::TransientControl.Frequency : 1;
        // Goal seek and control meets its goals at every time step.
        const bool goalSeek = OptimizerHost().GoalSeekActive();
        if (!goalSeek || StartGoalSeek()) {
          for (std::int32_t step = 0; step <= lastStep; ++step) {
            if (!(goalSeek ? SolveGoalSeekTimeStep(step, mode) : SolveExtendedTimeStep(step, mode))) break;
            // The totals count the steps solved after the start: 0 at step 0.
            if (step > 0) RunHost().AccumulateTimeStepTotals();
            if (step % frequency == 0) RunHost().WriteRunFileStep();
            if (step < lastStep) AdvanceExtendedTime(step);
          }
          if (goalSeek) EndGoalSeek();
        }
      } else {
        // An optimization is set up first: its initial solution is that of its start design.
        const bool optimization = !graphPoint && Optimization::OptControl.OptimizationLevel >= 4;
        // A set-up that cannot optimize has said why: the run ends at the error exit, not as a
        // solution that failed to converge.
        bool statesChanged = false;
        if (optimization && !SetUpOptimizationRun()) {
          errorExit = true;
        } else {
          SolveSteadyState(mode == 0 ? std::int16_t{1} : mode, solveFlag, solveText, graphPoint ? -1 : 0, statesChanged);
        }
        // An optimization searches from this initial solution; the model ends with its design.
        if (!graphPoint && RunStatus == 0) {
          if (OptimizerHost().GoalSeekActive()) {
            RunGoalSeek(statesChanged);
          } else if (Optimization::OptControl.OptimizationLevel >= 4) {
            RunOptimizationStages();
          }
        }
        // A steady run stores its one solution as output step 0, with the control valves that
        // failed or added pressure in it.
        if (!graphPoint && RunStatus == 0) {
          ReviewControlValveConditions(-1.0f);
          RunHost().WriteRunFileStep();
        }
      }
      if (graphPoint) errorFlag = solveFlag;
      // The costs close the file; a failed run leaves no file behind.
      if (!graphPoint) {
        if (RunStatus == 0) {
          RunHost().CompleteRunFile();
        } else {
          RunHost().DeleteRunFile();
        }
      }
    }
  } catch (const std::exception&) {
    if (RunStatus == 0) RunStatus = -5;
    errorExit = true;
  }
  if (!graphPoint) ExecutionSeconds = COMMON::GetElapsedSeconds(RunStartTime);
  if (errorExit && !graphPoint) RunHost().DeleteOpenRunFile();
  // The results are in the model now; a graph's points are solved one after another and keep it.
  if (!graphPoint) ReleaseSolveWorkspace();

  if (graphPoint) {
    if (RunStatus != 0 || errorFlag != 0) {
      // A point stopped by the graph's cancel window is no error.
      if (!CurveCancelled()) {
        COMMON::Beep();
        COMMON::ShowMessage(errorText + "Error occurred while running Solver.", 64);
      }
      errorFlag = -1;
    }
    RunStage = 0;
    return;
  }
  if (errorExit) {
    ReportRunError();
    Trace("RunSolver: Exiting");
    return;
  }
  Trace("RunSolver: Finishing up");
  ShowRunStatusMessage();
  const bool cancelled = ProgressForm && ProgressForm->Cancelled;
  if (RunStatus == 0 && COMPDATA::OutputControl.AutoTransferResults != 0 && !cancelled) {
    SetInitialGuessesFromResults(false);
  }
  RunStage = 0;
  if (ProgressForm && ProgressForm->BTN_ViewOutput.enabled() && ProgressForm->BTN_ViewOutput.visible()) {
    ProgressForm->BTN_ViewOutput.setFocus();
  }
  // The window presses View Output by itself: at once in a batch, and after a pause when the
  // output goes to the printer or a file.
  if (RunStatus != -3 && ProgressForm) {
    if (GLOBAL::BatchMode) {
      ProgressForm->StartTimer(1.0f);
    } else if (COMPDATA::OutputControl.OutputToPrinter == 1 || COMPDATA::OutputControl.OutputToFile == 1) {
      ProgressForm->StartTimer(5.0f);
    }
  }
  Trace("RunSolver: Exiting");
}

}  // namespace SOLVMOD
