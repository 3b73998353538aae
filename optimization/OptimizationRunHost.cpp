#include "optimization/OptimizationRunHost.h"

#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/SOLVMOD_Messages.h"
#include "common/units/Units.h"
#include "common/windows/InfoForm.h"
#include "model/COMPDATA.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationNames.h"
#include "model/pipes/CPipe.h"
#include "optimization/CostData.h"
#include "optimization/GoalSeekSetup.h"
#include "optimization/ModelDiagnostics.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizationOutput.h"
#include "optimization/OptimizerEngine.h"
#include "optimization/OptimizerRun.h"
#include "platform/ui/Form.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_OptIterationReport.h"

namespace Optimization {

bool AskOkCancelWithList(ui::Backend& backend, const std::string& caption, const std::string& header,
                         const std::string& question, std::int32_t helpTopic, const std::vector<std::string>& lines) {
  InfoForm form(backend);
  form.load();
  form.setCaption(caption);
  form.LBL_Header.setCaption(header);
  form.LBL_Question.setCaption(question);
  if (helpTopic != 0) form.HelpTopic = helpTopic;
  std::vector<std::string> numbered(1);
  numbered.insert(numbered.end(), lines.begin(), lines.end());
  form.ShowOKCancelWithArray(numbered, static_cast<std::int16_t>(lines.size()), true);
  const bool go = form.Cancelled == 0;
  form.unload();
  return go;
}

namespace {

// Asks whether the run goes on without the costs listed; true to go on. A batch run logs the
// list and goes on, as the information window does in a batch; without a window to ask in, any
// other run stops rather than optimize items that cost nothing.
bool ContinueWithoutCosts(const std::vector<std::string>& lines, const std::string& caption, const std::string& header,
                          std::int32_t helpTopic) {
  ui::Backend* backend = ui::CurrentBackend();
  if (backend == nullptr && GLOBAL::BatchMode) {
    SOLVMOD::AddMessageLine(header);
    for (const std::string& line : lines) SOLVMOD::AddMessageLine(line);
    return true;
  }
  if (backend == nullptr) {
    std::string text = header;
    for (const std::string& line : lines) text += "\n" + line;
    COMMON::ShowMessage(text, COMMON::kMsgCritical);
    return false;
  }
  return AskOkCancelWithList(*backend, caption, header, "Do you want to continue without costs for these items?",
                             helpTopic, lines);
}

// The findings of the model diagnostics in the information window (a message without one).
void ShowDiagnostics(const std::vector<std::string>& lines, std::int32_t helpTopic) {
  const std::string header = "The following problems were found with this model:";
  ui::Backend* backend = ui::CurrentBackend();
  if (backend == nullptr) {
    std::string text = header;
    for (const std::string& line : lines) text += "\n" + line;
    COMMON::ShowMessage(text, COMMON::kMsgCritical);
    return;
  }
  InfoForm form(*backend);
  form.load();
  form.setCaption("Model Diagnostics");
  form.LBL_Header.setCaption(header);
  form.HelpTopic = helpTopic;
  std::vector<std::string> numbered(1);
  numbered.insert(numbered.end(), lines.begin(), lines.end());
  form.ShowDataWithArray(numbered, static_cast<std::int16_t>(lines.size()), true, true);
  form.unload();
}

// The maintenance and energy costs of a monetary objective are priced over the life of the
// system: they need a life above 0 and its unit (as the check list asks). One-time costs
// (material, installation) need no life. False after telling the user.
bool CheckSystemLife() {
  const ObjectiveData& o = Objective;
  if (o.CostLevel == 0 || o.CostDataType != 10) return true;
  bool overTime = false;
  for (std::int32_t i = 1; i <= o.NumberOfCostTypes && i <= 10; ++i) {
    const std::int32_t kind = o.CostTypes[static_cast<std::size_t>(i)];
    overTime = overTime || kind == 3 || kind == 9;
  }
  std::string problem;
  if (overTime && !(o.SystemLife > 0.0f)) {
    problem = "The system life of the cost settings is 0. Costs are calculated over the life of the system: it "
              "must be greater than 0.";
  } else if (overTime && !CommonStrings::IsTextSpecified(o.SystemLifeUnits)) {
    problem = "The system life of the cost settings has no units. Maintenance and energy costs are calculated "
              "over the life of the system: it needs its time units.";
  }
  if (problem.empty()) return true;
  COMMON::Beep();
  COMMON::ShowMessage(problem + " Please enter the system life in the Optimization Control on the Analysis Menu.",
                      COMMON::kMsgCritical);
  return false;
}

// The method the search runs (with the genetic search's population) in the progress window.
void ShowMethodInProgress(std::int32_t population) {
  if (IterateForm* form = SOLVMOD::ProgressForm) form->LBL_OptMethod.setCaption(GetMethodProgressText(OptControl.Method, population));
}

}  // namespace

bool OptimizationRunHost::CheckCostsBeforeRun() {
  CopyOptimizationControlToObjective();
  if (!CheckSystemLife()) {
    SOLVMOD::RunStatus = -32;
    return false;
  }
  // The objective's display unit, when the model did not give one.
  if (!CommonStrings::IsTextSpecified(Objective.ObjectiveUnits)) SetOptimizationDisplayUnits();
  const std::int16_t databases = CheckRangeSetCostDatabases();
  if (databases != 0) {
    SOLVMOD::RunStatus = databases;
    return false;
  }
  PrepareCostData();
  const std::vector<std::string> pipeLines = MissingPipeCostReport(SOLVMOD::SortedPipeIndexes);
  if (!pipeLines.empty() &&
      !ContinueWithoutCosts(pipeLines, "Insufficient Pipe Cost Data",
                            "The following pipes/range sets do not have the required cost data:", 2517)) {
    SOLVMOD::RunStatus = -30;
    return false;
  }
  // A size the user goes on without a cost for would be taken as free: the search leaves it out,
  // and the progress window says which sizes.
  const std::vector<std::string> leftOut = MarkUnpricedRangeSetSizes();
  if (OptControl.OptimizationLevel >= 4) {
    for (const std::string& line : leftOut) SOLVMOD::AddProgressMessage(line);
  }
  const std::vector<std::string> jctLines = AttachJunctionCosts(SOLVMOD::SortedJctIndexes);
  if (!jctLines.empty() &&
      !ContinueWithoutCosts(jctLines, "Insufficient Junction Cost Data",
                            "The following junction names do not have the required cost data:", 511)) {
    SOLVMOD::RunStatus = -31;
    return false;
  }
  // The model diagnostics: errors stop the run, warnings are shown and the run goes on.
  std::vector<std::string> findings;
  std::int32_t helpTopic = 0;
  const std::int32_t errors =
      CheckOptimizationSetupErrors(SOLVMOD::SortedPipeIndexes, SOLVMOD::SortedJctIndexes, findings, &helpTopic);
  if (errors > 0) {
    ShowDiagnostics(findings, helpTopic);
    SOLVMOD::RunStatus = -32;
    return false;
  }
  findings.clear();
  helpTopic = 0;
  if (CheckOptimizationSetupWarnings(SOLVMOD::SortedPipeIndexes, SOLVMOD::SortedJctIndexes, findings, &helpTopic) > 0)
    ShowDiagnostics(findings, helpTopic);
  PrepareOptimizationOutput();
  RestartCostDebugFile();
  return true;
}

void OptimizationRunHost::PreparePipeCostsForStoredResults() {
  CopyOptimizationControlToObjective();
  PreparePipeCostData();
  (void)MissingPipeCostReport(SOLVMOD::SortedPipeIndexes);
}

void OptimizationRunHost::PrepareJunctionCostsForStoredResults() { (void)AttachJunctionCosts(SOLVMOD::SortedJctIndexes); }

void OptimizationRunHost::Setup() {
  OptimizerMode = GoalSeekActive() ? 1 : 0;
  SetupOptimization();
  NoteRunCounts();
  // A method put in place of the user's (more design variables than branch and bound takes) is
  // named in the progress window.
  if (OptimizerMode == 0 && OptimizerOutput.UserMethod != 0) ShowMethodInProgress(0);
}

bool OptimizationRunHost::GoalSeekActive() const { return GoalSeekOn(); }

bool OptimizationRunHost::AcceptOptimumAsked() const { return AcceptOptimumRequested; }

void OptimizationRunHost::SetAcceptOptimum(bool asked) { AcceptOptimumRequested = asked; }

void OptimizationRunHost::ShowParameters() { ShowOptimizationParameters(true); }

namespace {

// The goal-seek set-up's problems: the user may go on (true) or end the run. Without a window
// to ask in, the question is a message box.
bool ContinueGoalSeekDespite(const std::vector<std::string>& lines) {
  const std::string header =
      "The information listed below describes potential problems with the Goal Seek and Control input data.";
  const std::string question = "Do you want to continue the run?";
  ui::Backend* backend = ui::CurrentBackend();
  if (backend == nullptr) {
    std::string text = header;
    for (const std::string& line : lines) text += "\n" + line;
    return COMMON::ShowMessageBox(text + "\n\n" + question, COMMON::kMsgQuestion + 1) == 1;
  }
  return AskOkCancelWithList(*backend, "Goal Seek and Control Initialization Problems", header, question, 0, lines);
}

// The checks' refusals: the run cannot go on.
void ShowGoalSeekInconsistencies(const std::vector<std::string>& lines) {
  ui::Backend* backend = ui::CurrentBackend();
  if (backend == nullptr) {
    std::string text = "Goal Seek and Control Inconsistencies:";
    for (const std::string& line : lines) text += "\n" + line;
    COMMON::ShowMessage(text, COMMON::kMsgCritical);
    return;
  }
  InfoForm form(*backend);
  form.load();
  form.setCaption("Goal Seek and Control Inconsistencies");
  form.LBL_Header.setCaption(std::string());
  std::vector<std::string> numbered(1);
  numbered.insert(numbered.end(), lines.begin(), lines.end());
  form.ShowDataWithArray(numbered, static_cast<std::int16_t>(lines.size()), true, true);
  form.unload();
}

}  // namespace

bool OptimizationRunHost::SetupGoalSeek(std::string& problems) {
  // The user has been told of every problem here: nothing is left for the run driver to show.
  problems.clear();
  std::string report;
  if (!SetupGoalSeekSolver(report) && !ContinueGoalSeekDespite(GoalSeekReportLines(report))) return false;
  report.clear();
  bool checked = CheckGoalSeekVariablesAndGoals(report);
  // Inputs this engine has no way to vary (the checks have already refused most of them).
  if (checked) checked = CheckGoalSeekInputsVaried(report);
  if (!checked) {
    ShowGoalSeekInconsistencies(GoalSeekReportLines(report));
    return false;
  }
  return true;
}

void OptimizationRunHost::PrepareGoalSeekForStoredResults(std::string& problems) {
  problems.clear();
  SetupGoalSeekSolver(problems);
}

void OptimizationRunHost::SetGoalTargets(double timeSeconds) {
  // A steady run (no time) seeks every goal's own value.
  goalTime_ = timeSeconds >= 0.0 ? timeSeconds : -1.0;
  if (goalTime_ >= 0.0) SetGoalTargetsAtTime(goalTime_);
}

void OptimizationRunHost::InitProgressBounds() { Optimization::InitProgressBounds(); }

void OptimizationRunHost::FinishGoalSeek(std::string& unmetGoals) {
  UpdateGoalSeekFinalValues();
  unmetGoals.clear();
  for (std::int16_t k = 1; k <= GLOBAL::VrkManager.NumGoals(); ++k) {
    CvrkGoal goal = *GLOBAL::VrkManager.GoalObj(k);
    if (!goal.Apply) continue;
    // A goal that follows a table is judged against its target at the last time solved.
    float target = 0.0f;
    if (goalTime_ >= 0.0 && GoalTargetAtTime(goal, goalTime_, target)) goal.GoalValue = target;
    std::string message;
    if (!goal.CheckGoalResult(message)) unmetGoals += (unmetGoals.empty() ? "" : "\r\n") + message;
  }
  goalTime_ = -1.0;
  OptimizerMode = 0;
}

std::int32_t OptimizationRunHost::NumDesignVariables() const { return GetNumDesignVariables(); }
std::int32_t OptimizationRunHost::NumConstraints() const { return GetNumConstraints(); }

namespace {

// The pipes of the run's design variables as the iteration report lists them, by pipe number.
std::vector<SOLVMOD::OptReportPipe> ReportPipes() {
  std::vector<SOLVMOD::OptReportPipe> pipes;
  const std::vector<std::int16_t>& byNumber = SOLVMOD::SortedPipeIndexes;
  const bool sorted = byNumber.size() == static_cast<std::size_t>(GLOBAL::NumPipes) + 1;
  for (std::int16_t k = 1; k <= GLOBAL::NumPipes; ++k) {
    const CPipe* pipe = PipeOfIndex(sorted ? byNumber[static_cast<std::size_t>(k)] : k);
    if (pipe == nullptr || (pipe->OptRun().DesignVariableNum < 1 && pipe->OptRun().DesignVariableNum2 < 1)) continue;
    SOLVMOD::OptReportPipe row;
    row.Number = pipe->Number();
    row.Duct = pipe->Geometry() == 4;
    row.WidthOptimized = pipe->OptRun().RectWidthOptimized;
    row.HeightOptimized = pipe->OptRun().RectHeightOptimized;
    row.DesignVariable = pipe->OptRun().DesignVariableNum;
    row.HeightDesignVariable = pipe->OptRun().DesignVariableNum2;
    if (row.DesignVariable > 0) row.SizesFeet = DiscreteValuesOf(row.DesignVariable);
    if (row.HeightDesignVariable > 0) row.HeightSizesFeet = DiscreteValuesOf(row.HeightDesignVariable);
    row.DiameterFeet = row.Duct ? pipe->DuctWidthFeet(1) : pipe->IDFeet(1);
    row.HeightFeet = row.Duct ? pipe->DuctHeightFeet(1) : 0.0;
    pipes.push_back(std::move(row));
  }
  return pipes;
}

// One line of the iteration report per solution, when the search control asks for the report.
void ReportCall(bool first, std::int16_t stage) {
  const OptControlData& control = OptControl;
  const double reportSwitch = control.NumGradientInfo >= 19 && control.GradientInfo.size() > 19
                                  ? control.GradientInfo[19].Value
                                  : 0.0;
  const std::string delimiter = SOLVMOD::OptReportDelimiter(reportSwitch);
  if (delimiter.empty()) return;
  const std::vector<SOLVMOD::OptReportPipe> pipes = ReportPipes();
  // Diameters in the preferred diameter unit; inches where no unit is preferred.
  const auto& preferred = COMPDATA::InputPrefs.PreferredUnits;
  std::string diameterUnit = preferred.size() > Units::kDiameter ? preferred[Units::kDiameter] : std::string();
  if (!CommonStrings::IsTextSpecified(diameterUnit)) diameterUnit = "inches";
  const double diameterFactor = Units::GetUnitConversionFactor(Units::kDiameter, "feet", diameterUnit);
  std::vector<std::string> lines;
  if (first) {
    // The cost column's header names the scale the first evaluation set: cost = objective x scale.
    lines = SOLVMOD::OptReportHeaderLines(pipes, control.OptimizationLevel == 5, diameterUnit, diameterFactor,
                                          CommonNumbers::NumberToText(control.ObjectiveScale), delimiter);
  }
  SOLVMOD::OptReportCall call;
  call.Stage = stage;
  // A discrete penalty-method search reports its continuous part as continuous.
  call.DiscreteInContinuousPart = control.OptimizationLevel == 5 && control.Method == 4 && OptPhase < 2;
  call.SolverCall = SOLVMOD::OptimizationCalls;
  call.Iteration = IterationCount;
  call.NewIteration = control.NewIteration;
  // A call whose solution failed (no objective known) or gave none above 0 reports 0.
  call.Cost = GetObjectiveValue(2, false);
  call.Objective = GetObjectiveValue(3, false);
  call.Infeasible = IsDesignInfeasible(call.LargestConstraint);
  call.Discrete = IsDiscreteDesign(0);
  lines.push_back(SOLVMOD::OptReportCallLine(call, pipes, diameterFactor, delimiter));
  SOLVMOD::WriteOptIterationReportLines(lines, first);
  // Beside the report, the cost amounts of every object at the solver calls the settings name.
  const std::int32_t number = SOLVMOD::OptimizationCalls + 1;
  if ((control.OptimizationLevel == 4 || control.OptimizationLevel == 5) && GLOBAL::CostDebugStartIter <= number &&
      number <= GLOBAL::CostDebugEndIter)
    WriteCostDebugFile(true);
}

// Goal seek's line of the iteration report per solution: the objective, each search variable
// scaled and unscaled, and each applied goal's value.
void GoalSeekReportCall(bool first) {
  const OptControlData& control = VrkSearchControl;
  const double reportSwitch = control.NumGradientInfo >= 19 && control.GradientInfo.size() > 19
                                  ? control.GradientInfo[19].Value
                                  : 0.0;
  const std::string delimiter = SOLVMOD::OptReportDelimiter(reportSwitch);
  if (delimiter.empty()) return;
  std::vector<SOLVMOD::VrkReportVariable> variables;
  for (std::int16_t k = 1; k <= GLOBAL::VrkManager.NumVariables(); ++k) {
    const CvrkVariable& v = *GLOBAL::VrkManager.VariableObj(k);
    const auto dv = static_cast<std::size_t>(v.DesignVariableIndex);
    if (!v.Apply || v.LinkTag != 0 || dv < 1 || dv >= DesignVariables.size() || dv >= DesignScaleFactors.size()) continue;
    variables.push_back({v.ObjectTag, v.DesignVariableIndex, DesignVariables[dv], DesignScaleFactors[dv]});
  }
  std::vector<SOLVMOD::VrkReportGoal> goals;
  for (std::int16_t k = 1; k <= GLOBAL::VrkManager.NumGoals(); ++k) {
    CvrkGoal& goal = *GLOBAL::VrkManager.GoalObj(k);
    if (goal.Apply) goals.push_back({static_cast<std::int16_t>(goal.GoalID), GoalCurrentSolverValue(goal)});
  }
  std::vector<std::string> lines;
  if (first) lines = SOLVMOD::VrkReportHeaderLines(variables, goals, delimiter);
  lines.push_back(SOLVMOD::VrkReportCallLine(SOLVMOD::OptimizationCalls, IterationCount, control.NewIteration,
                                             GetObjectiveValue(3, false), variables, goals, delimiter));
  SOLVMOD::WriteOptIterationReportLines(lines, first);
}

}  // namespace

void OptimizationRunHost::Evaluate(bool first, bool failed) {
  // The search starts with its first evaluation: from here until the run closes the range sets
  // stand as the cost data's preparation left them.
  if (first && OptimizerMode == 0) HoldRunCostData(true);
  SolutionFailed = failed;
  EvaluateConstraintStatus();
  EvaluateDesign(first);
  if (first) {
    double largest = 0.0;
    InitialDesignFeasible = !IsDesignInfeasible(largest);
    InitialCost = GetInitialObjective();
  }
  if (OptimizerMode == 0) {
    ReportCall(first, SOLVMOD::RunStage);
  } else {
    if (first) InitializeGoals();
    GoalSeekReportCall(first);
  }
}

bool OptimizationRunHost::DesignInfeasible() const {
  double largest = 0.0;
  return IsDesignInfeasible(largest);
}

void OptimizationRunHost::ApplyControlParameters() { Optimization::ApplyControlParameters(OptimizerMode == 1); }

void OptimizationRunHost::ContinuousStep(std::int32_t& info, std::int16_t& gradientFlag) {
  RunContinuousStep(info, gradientFlag);
}
void OptimizationRunHost::InitDiscrete() { InitDiscreteOptimizer(); }
void OptimizationRunHost::DiscreteStep(std::int32_t& info, std::int16_t& gradientFlag) {
  RunDiscreteStep(info, gradientFlag);
}
void OptimizationRunHost::InitGenetic() {
  InitGeneticOptimizer();
  ShowMethodInProgress(OptimizerRun.GeneticPopulation);
}
void OptimizationRunHost::GeneticStep(std::int32_t& info) { RunGeneticSearchStep(info); }
std::int16_t OptimizationRunHost::SearchPhase() const { return OptPhase; }
void OptimizationRunHost::SetSearchPhase(std::int16_t phase) { OptPhase = phase; }
void OptimizationRunHost::ApplyDesign() { ApplyDesignToModel(); }
bool OptimizationRunHost::StopSearch() { return Optimization::StopSearch(); }

void OptimizationRunHost::Finish() {
  MapDesignToDiscreteSizes();
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    if (CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get()) pipe->UpdateOptimizedParams();
  }
}

void OptimizationRunHost::Close() {
  HoldRunCostData(false);
  CloseOptimizerOutput();
}

std::string OptimizationRunHost::ObjectiveText(std::int16_t which) const { return FormatObjectiveValue(which); }
std::string OptimizationRunHost::BestText(std::int16_t which) const { return FormatCostForProgress(which); }
std::string OptimizationRunHost::ObjectiveUnits() const { return Objective.ObjectiveUnits; }

void OptimizationRunHost::SetObjectiveDisplayUnits() { SetOptimizationDisplayUnits(); }

OptimizationRunHost& InstalledOptimizationRunHost() {
  static OptimizationRunHost host;
  return host;
}

}  // namespace Optimization
