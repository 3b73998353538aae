// The optimization stages of a run: the searches of the optimizer around the network solution.
#include "solver/COptimizerHost.h"

#include <string>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/database/CInsulation.h"
#include "model/fluids/FLUID.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

COptimizerHost* currentOptimizer = nullptr;

bool CancelAsked() { return RunCancelled || (ProgressForm != nullptr && ProgressForm->Cancelled); }

// Solves the model with the design the optimizer put in hand; false when the run was cancelled
// (then the solution in the model is that of the design in hand). A solution the solver abandoned
// before it converged is a failed one (status -1): its flows and pressures belong to no design.
// Each design starts with the solver's abandon flag clear, so that one hopeless design does not
// cut short the solutions of the designs after it.
// The data the solution derives from the pipes' sizes, refreshed for the design in hand as
// RefreshPipeThermalAndLossData refreshes them, but for the fittings' total factors: a pipe without
// fittings has a total factor of 0 at any size, as the refresh before the search (in
// SetUpOptimizationRun) left it, and no design changes a pipe's fittings.
void RefreshDesignData() {
  ::MatInsThermalProps.SetupObj();
  UpdateCurveResistances();
  SetJctLossData(0, false);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe& pipe = PipeRef(p);
    if (pipe.AddLossObj().NumAddLosses() > 0) pipe.AddLossK(false);
  }
  FLUID::SetSolidInformationAllPipes();
}

bool SolveDesign(COptimizerHost& host) {
  host.ApplyDesign();
  RefreshDesignData();
  SetupRelaxation(false);
  RunStatus = 0;
  SolveAbandoned = false;
  std::int16_t flag = 0;
  std::string text;
  SolveSteadyState(1, flag, text, -1);
  if (SolveAbandoned && RunStatus == 0) RunStatus = -1;
  SolveAbandoned = false;
  return RunStatus != -3;
}

// Set when Cancel has stopped the search of the run in hand at its best design.
bool searchStopped = false;

// Cancel: the search stops after the design in hand; its best feasible design is solved once
// more so that the model holds it with its results. Where the progress window shows the run
// (not in a batch), the run then ends as a search that has ended: on the design kept, with its
// output to view and the note that the user stopped it. Otherwise, or when that solution does
// not come through, the run ends cancelled.
void StopAtBestDesign(COptimizerHost& host) {
  UserStoppedOptimization = true;
  const bool feasible = host.StopSearch();
  RunCancelled = false;
  if (ProgressForm != nullptr) ProgressForm->Cancelled = false;
  const bool solved = SolveDesign(host) && RunStatus == 0;
  if (solved) host.Evaluate(false, false);
  AddProgressMessage(feasible ? "Optimization cancelled. The best feasible design is kept."
                              : "Optimization cancelled. No feasible design was found.");
  if (solved && SearchKeepsDesignOnCancel()) {
    searchStopped = true;
    RunStatus = 0;
    return;
  }
  RunStatus = -3;
  RunCancelled = true;
  if (ProgressForm != nullptr) {
    ProgressForm->Cancelled = true;
    ProgressForm->hide();
  }
}

// One evaluated design of a search; false when the run stops (cancel).
bool EvaluateStep(COptimizerHost& host, std::int16_t bestKind) {
  if (CancelAsked()) {
    StopAtBestDesign(host);
    return false;
  }
  if (!SolveDesign(host)) {
    StopAtBestDesign(host);
    return false;
  }
  // A solution that fails is not an error of the run: the design counts as the worst.
  const bool failed = RunStatus != 0;
  RunStatus = 0;
  host.Evaluate(false, failed);
  ++OptimizationCalls;
  if (IterateForm* form = ProgressForm) {
    form->TXT_Opt_Iter.setText(std::to_string(OptimizationCalls));
    form->TXT_Cost.setText(host.ObjectiveText(2));
    form->TXT_BestCost.setText(host.BestText(bestKind));
  }
  host.AfterSolution();
  if (CancelAsked()) {
    StopAtBestDesign(host);
    return false;
  }
  return true;
}

// The objective reached by a continuous search: which 2 the design in hand (the search has just
// ended on it), 1 the continuous optimum a discrete search kept.
std::string CostLine(COptimizerHost& host, std::int16_t which, bool withUnits) {
  std::string line = "Continuous cost was... " + host.ObjectiveText(which);
  if (withUnits) line += " (" + host.ObjectiveUnits() + ")";
  return line + "  (Solver Calls = " + std::to_string(OptimizationCalls) + ", Time = " +
         std::to_string(static_cast<long long>(COMMON::GetElapsedSeconds(RunStartTime))) + " s) ...";
}

}  // namespace

bool SearchKeepsDesignOnCancel() {
  return ProgressForm != nullptr && !GLOBAL::BatchMode && RunStage >= 1 &&
         Optimization::OptControl.OptimizationLevel >= 4 && !OptimizerHost().GoalSeekActive();
}

COptimizerHost& OptimizerHost() {
  static COptimizerHost defaultHost;
  return currentOptimizer ? *currentOptimizer : defaultHost;
}

void SetOptimizerHost(COptimizerHost* host) { currentOptimizer = host; }

bool SetUpOptimizationRun() {
  COptimizerHost& host = OptimizerHost();
  const Optimization::OptControlData& control = Optimization::OptControl;
  if (!host.Available() || control.OptimizationLevel < 4 || host.GoalSeekActive()) return true;
  host.Setup();
  if (host.NumDesignVariables() == 0) {
    COMMON::Beep();
    COMMON::ShowMessage("Cannot optimize. There are no pipes selected to optimize.", COMMON::kMsgExclamation);
    RunStatus = -32;
    host.Close();
    return false;
  }
  if (control.Method == 4 && host.NumConstraints() == 0) {
    COMMON::Beep();
    COMMON::ShowMessage("Cannot optimize. There are no constraints. The Modern Penalty Method requires at least one "
                        "constraint.",
                        COMMON::kMsgExclamation);
    RunStatus = -32;
    host.Close();
    return false;
  }
  host.ApplyDesign();
  RefreshPipeThermalAndLossData();
  return true;
}

void RunOptimizationStages() {
  COptimizerHost& host = OptimizerHost();
  const Optimization::OptControlData& control = Optimization::OptControl;
  if (!host.Available() || control.OptimizationLevel < 4) return;
  searchStopped = false;
  host.Evaluate(true, false);
  host.ApplyControlParameters();
  AddProgressMessage(std::string("Initial design is") + (host.DesignInfeasible() ? " infeasible." : " feasible.") +
                     " Cost of initial design is " + host.ObjectiveText(2) + " (" + host.ObjectiveUnits() + ") ...");
  const std::int16_t level = control.OptimizationLevel;
  const std::int16_t method = control.Method;
  const bool continuous = (level > 3 && (method < 4 || (method >= 6 && method <= 9))) || (level == 4 && method == 4);
  if (continuous) {
    if (RunStage == 0) AddProgressMessage("Performing continuous optimization...");
    RunStage = 1;
    std::int32_t info = 0;
    std::int16_t gradient = 0;
    for (;;) {
      host.ContinuousStep(info, gradient);
      if (RunStatus != 0) break;
      if (info == 3) {
        RunStatus = -101;
        break;
      }
      if (info < 1) break;
      if (!EvaluateStep(host, 1)) break;
    }
    if (RunStatus == 0 && host.DesignInfeasible()) RunStatus = -105;
    if (RunStatus != 0) {
      host.Close();
      return;
    }
  }
  // A search stopped by Cancel ends the run on the design it kept.
  if (level == 5 && !searchStopped) {
    if (continuous) AddProgressMessage(CostLine(host, 2, true));
    AddProgressMessage(method == 4 ? "Performing continuous optimization..." : "Performing discrete optimization...");
    if (method > 4) {
      host.InitGenetic();
    } else {
      host.InitDiscrete();
    }
    RunStage = 2;
    std::int32_t info = 0;
    std::int16_t gradient = 0;
    // The penalty method searches continuously first; the user is told when it passes on to the
    // allowed sizes, and until then the best value shown is the continuous one.
    bool discretePhaseTold = method != 4;
    for (;;) {
      if (method > 4) {
        host.GeneticStep(info);
      } else {
        host.DiscreteStep(info, gradient);
      }
      if (RunStatus != 0) break;
      if (!discretePhaseTold && host.SearchPhase() == 1) {
        AddProgressMessage(CostLine(host, 1, false));
        AddProgressMessage("Performing discrete optimization...");
        host.SetSearchPhase(2);
        discretePhaseTold = true;
      }
      if (info == 3) {
        RunStatus = -201;
        break;
      }
      if (info < 1) break;
      if (!EvaluateStep(host, discretePhaseTold ? 2 : 1)) break;
    }
    if (RunStatus == 0 && host.DesignInfeasible()) RunStatus = -205;
  }
  if (RunStatus == 0) host.Finish();
  host.Close();
}

namespace {

// Solves the goal-seek design in hand: the design into the junction inputs, the solver data of
// the junctions it changed derived again, the relaxation and the set points reset; false when
// the run was cancelled. statesChanged comes in as the previous solution's mark, whose changed
// special states go back to the users' conditions before this design (the legs rebuilt), and
// leaves as this solution's.
bool SolveGoalSeekDesign(COptimizerHost& host, std::int16_t mode, std::int32_t step, bool& statesChanged) {
  host.ApplyDesign();
  UpdateJunctionBoundaryData(0, statesChanged, false);
  SetupRelaxation(true);
  SetControlSetPointOutputs();
  FlowRetryCount = 0;
  RunStatus = 0;
  std::int16_t flag = 0;
  std::string text;
  statesChanged = false;
  SolveSteadyState(mode, flag, text, step, statesChanged);
  return RunStatus != -3;
}

}  // namespace

bool StartGoalSeek() {
  COptimizerHost& host = OptimizerHost();
  if (!host.Available() || !host.GoalSeekActive()) return false;
  std::string problems;
  if (!host.SetupGoalSeek(problems)) {
    // An empty text: the optimizer has already shown what stopped the run.
    if (!problems.empty()) COMMON::ShowMessage("Goal Seek and Control cannot run:" + problems, COMMON::kMsgCritical);
    RunStatus = -40;
    return false;
  }
  host.Setup();
  if (host.NumDesignVariables() == 0) {
    COMMON::ShowMessage("Goal Seek and Control cannot run: there are no applied variables.", COMMON::kMsgCritical);
    RunStatus = -40;
    host.Close();
    return false;
  }
  host.ApplyControlParameters();
  AddProgressMessage("Performing goal seek and control...");
  return true;
}

bool SeekGoals(std::int16_t mode, std::int32_t step, double timeSeconds, bool statesChanged) {
  COptimizerHost& host = OptimizerHost();
  // The goals' targets at this time; the solution in the model is solution 0 of the step.
  host.SetGoalTargets(timeSeconds);
  host.InitProgressBounds();
  SaveRecentOutput();
  host.Evaluate(true, false);
  std::int32_t info = 0;
  std::int16_t gradient = 0;
  for (;;) {
    host.ContinuousStep(info, gradient);
    if (RunStatus != 0) break;
    if (info == 3) {
      RunStatus = -101;
      break;
    }
    if (info < 1) break;
    if (CancelAsked() || !SolveGoalSeekDesign(host, mode, step, statesChanged)) {
      RunStatus = -3;
      break;
    }
    // A solution that fails is discarded: the last good results come back.
    const bool failed = RunStatus != 0;
    if (failed) {
      RestoreRecentOutput();
    } else {
      SaveRecentOutput();
    }
    RunStatus = 0;
    host.Evaluate(false, failed);
    ++OptimizationCalls;
    if (IterateForm* form = ProgressForm) {
      form->TXT_Opt_Iter.setText(std::to_string(OptimizationCalls));
      form->TXT_Cost.setText(host.ObjectiveText(2));
      form->TXT_BestCost.setText(host.BestText(1));
    }
    host.AfterSolution();
  }
  return RunStatus == 0;
}

void EndGoalSeek() {
  COptimizerHost& host = OptimizerHost();
  if (RunStatus == 0) {
    std::string unmet;
    host.FinishGoalSeek(unmet);
    if (!unmet.empty()) AddProgressMessage(unmet);
  }
  host.Close();
}

void RunGoalSeek(bool statesChanged) {
  if (!StartGoalSeek()) return;
  SeekGoals(1, 0, -1.0, statesChanged);
  EndGoalSeek();
}

}  // namespace SOLVMOD
