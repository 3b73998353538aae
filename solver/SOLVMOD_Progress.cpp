// The run's progress: the Solution Progress window's values, the pause and cancel poll, the
// convergence criteria shown during a run and the iteration history.
#include "solver/SOLVMOD.h"

#include <cmath>

#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationNames.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/COptimizerHost.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "solver/IterateForm.h"

namespace SOLVMOD {

// Reports a running solution to the user and lets the user pause or stop it.
// ShowPressureIteration, ShowFlowPass and ShowEnergyIteration store the latest changes in
// g_shownChanges, refresh the progress window, poll for a cancel through CheckUserCancel, then add
// a history record where history is kept. A true return from them means cancelled, with RunStatus
// set to -3. Messages and the caption are stored as well as shown, so they exist without a window.
// ProgressForm may be null, so code that touches the window tests it first. ResetProgressDisplay
// clears the display state that otherwise carries over between runs.
std::vector<IterationHistoryRecord> IterationHistory;
// Index of the record written last, counted from 1; 0 means nothing has been written yet.
std::int32_t HistoryIndex = 0;
IterateForm* ProgressForm = nullptr;
// Clock reading the elapsed time is measured from. CheckUserCancel moves it forward after a pause,
// so it is not always the true moment of the start.
double RunStartTime = 0.0;
bool RunCancelled = false;
std::string RunDateTime;
float ExecutionSeconds = 0.0f;
std::int32_t OptimizationCalls = 0;
bool UserStoppedOptimization = false;
bool ResultsFromArchive = false;

namespace {

// Decides whether temperature changes and tolerances are shown; other property variations leave
// the temperature boxes alone and the label without a tolerance.
bool ProgressIsHeatTransferModel() {
  return COMPDATA::SysProps.PropertyVariation == 2 || COMPDATA::SysProps.PropertyVariation == 3;
}

std::string CriteriaNumber(float value) { return CommonNumbers::FormatPattern(value, "0.0#####E+00"); }

// One tolerance label: the name, then the tolerances in force by the tolerance kind on two
// lines. Any other kind leaves the label as it is.
void SetCriteriaLabel(ui::Label& label, const std::string& name, std::int16_t kind, float absTol,
                      const std::string& absUnits, float relTol, const std::string& unit) {
  // Indents the second line of the label so that it sits under the values rather than under the
  // name.
  const std::string blanks(15, ' ');
  switch (kind) {
    case 0:
      label.setCaption(name + CriteriaNumber(absTol) + " " + absUnits + " Absolute Change\n" + blanks +
                       "Not used (Relative Change)");
      break;
    case 1:
      // The absolute tolerance is not in force here, so the label names just the unit it would
      // have. This is the one case that uses the unit argument; the others print absUnits.
      label.setCaption(name + CriteriaNumber(relTol) + " Relative Change\n" + blanks + "Not used (Absolute Change " +
                       unit + ")");
      break;
    case 2:
    case 3:
      // Kinds 2 and 3 use both tolerances and differ in the joining word: 2 accepts either one
      // (OR), 3 needs both (AND).
      label.setCaption(name + CriteriaNumber(absTol) + " " + absUnits + " Absolute Change\n" + blanks +
                       (kind == 2 ? "OR " : "AND ") + CriteriaNumber(relTol) + " Relative Change");
      break;
    default: break;
  }
}

}  // namespace

// Moves to the next slot of a ring and returns it for the caller to fill, or null where no history
// is kept. The pointer refers into the vector, so it must be used before IterationHistory is
// resized.
IterationHistoryRecord* NewHistoryRecord(char kind) {
  if (COMPDATA::SolutionControl.KeepHistory == 0) return nullptr;
  // Slots 1 to kIterationHistorySize are used and slot 0 stays idle, hence the one extra element.
  // A vector that was never sized gives null here instead of an access out of range.
  if (IterationHistory.size() < static_cast<std::size_t>(kIterationHistorySize) + 1) return nullptr;
  ++HistoryIndex;
  // After the last slot the ring starts again at 1 and overwrites the oldest record. The lower
  // bound also catches an index that was set below zero.
  if (HistoryIndex > kIterationHistorySize || HistoryIndex < 1) HistoryIndex = 1;
  IterationHistoryRecord& record = IterationHistory[static_cast<std::size_t>(HistoryIndex)];
  // A new record starts as a copy of the one before it, so values its kind does not set carry
  // over: a flow record keeps the PressureIterInPass of the preceding pressure record. Slot 1
  // starts blank, even after the ring has wrapped.
  record = HistoryIndex > 1 ? IterationHistory[static_cast<std::size_t>(HistoryIndex - 1)] : IterationHistoryRecord{};
  record.Kind = kind;
  return &record;
}

// Lets waiting window events run, then looks at the flags they may have set. It blocks while the
// run is paused, and returns true with RunStatus at -3 once the user has cancelled. Without a
// progress window there is nothing to cancel with, and it returns false.
bool CheckUserCancel() {
  ui::Backend* backend = ui::CurrentBackend();
  if (backend) backend->doEvents();
  // Read after the events have run, since handling them may close the window and change
  // ProgressForm.
  IterateForm* form = ProgressForm;
  if (!form) return false;
  if (!form->Cancelled) {
    if (!form->Paused) return false;
    // Taken before the wait, so that the run time reached at this point can be restored on
    // resuming.
    const float elapsedAtPause = COMMON::GetElapsedSeconds(RunStartTime);
    // ProgressForm is compared before the old pointer is used, so a window closed or replaced
    // during the pause is not read again. The short wait keeps the loop from occupying the
    // processor.
    while (ProgressForm == form && form->Paused && !form->Cancelled) {
      if (backend) {
        backend->services().wait(0.05);
      } else {
        // With no backend this loop has no means of waiting for the user, so the run goes on
        // instead of spinning here.
        break;
      }
    }
    if (ProgressForm != form || !form->Cancelled) {
      // The pause does not count as run time.
      RunStartTime = COMMON::Timer() - elapsedAtPause;
      return false;
    }
  }
  // ShowRunStatusMessage treats -3 apart from other negative states and adds no failure message
  // for it.
  RunStatus = -3;
  return true;
}

// Writes the given counts and changes to the window without polling for a cancel. The three
// absolute changes come first, then the three relative ones, each in the order pressure,
// temperature, flow. All six are floats, so a swapped pair would compile unnoticed.
void UpdateIterationDisplay(std::int32_t pressureIter, std::int32_t energyIter, std::int32_t flowIter,
                            float pressureAbs, float tempAbs, float flowAbs, float pressureRel, float tempRel,
                            float flowRel) {
  IterateForm* form = ProgressForm;
  if (!form) return;
  const SolutionControlData& control = COMPDATA::SolutionControl;
  // Two decimals: a run shorter than a second still shows its time (".42").
  form->TXT_Time.setText(
      COMMON::FormatElapsedTime(COMMON::GetElapsedSeconds(RunStartTime), false, false, 2, 0));
  // A change box whose tolerance is not in force stays empty (the tolerance boxes cleared it).
  auto changes = [](ui::TextBox& absBox, ui::TextBox& relBox, std::int16_t kind, float absValue, float relValue) {
    // Kind 0 fills the absolute box, kind 1 the relative box, and kinds 2 and 3 fill both,
    // matching the tolerances named by SetCriteriaLabel.
    if (kind != 1) absBox.setText(CommonNumbers::FormatPattern(absValue, "0.000E+00"));
    if (kind != 0) relBox.setText(CommonNumbers::FormatPattern(relValue, "0.000E+00"));
  };
  // Flow figures are shown when the run balances flow; otherwise the boxes and the counter keep
  // their text.
  if (control.FlowBalance) {
    changes(form->TXT_Q_Out_Abs, form->TXT_Q_Out_Rel, control.FlowTolType, flowAbs, flowRel);
    form->TXT_Q_Iter.setText(std::to_string(flowIter));
  }
  changes(form->TXT_P_Out_Abs, form->TXT_P_Out_Rel, control.PresTolType, pressureAbs, pressureRel);
  form->TXT_P_Iter.setText(std::to_string(pressureIter));
  if (control.EnergyBalance && ProgressIsHeatTransferModel()) {
    changes(form->TXT_T_Out_Abs, form->TXT_T_Out_Rel, control.TempTolType, tempAbs, tempRel);
    form->TXT_T_Iter.setText(std::to_string(energyIter));
  }
}

// The text for the relaxation in force. ShowRelaxation also compares against it, so equal settings
// must give equal text.
std::string RelaxationText() {
  if (!UserRelaxation) return "Automatic";
  return "Flow Rate = " + CommonStrings::VariantToText(FlowRelaxation) +
         ", Pressure = " + CommonStrings::VariantToText(PressureRelaxation);
}

// Rewrites the flow label with a relative tolerance supplied by the caller in place of
// control.FlowRelTol; the kind and the absolute tolerance still come from the solution control.
void ShowFlowCriteria(float relativeTolerance) {
  IterateForm* form = ProgressForm;
  if (!form) return;
  const SolutionControlData& control = COMPDATA::SolutionControl;
  const bool massFlow = COMPDATA::InputPrefs.FlowRateType != 0;
  SetCriteriaLabel(form->LBL_Flow, massFlow ? "Mass Flow Rate: " : "Vol. Flow Rate: ", control.FlowTolType,
                   control.FlowAbsTol, control.FlowAbsTolUnits, relativeTolerance,
                   COMPDATA::GetDefaultFlowUnits(massFlow ? 1 : 0));
}

// Puts a message in the relaxation label at once by running the window events. The text lasts
// until ShowRelaxation or ShowConvergenceCriteria writes the plain setting again.
void ShowLoweredRelaxation(const std::string& message) {
  IterateForm* form = ProgressForm;
  if (!form) return;
  form->LBL_Relaxation.setCaption("Automatic: " + message);
  if (ui::Backend* backend = ui::CurrentBackend()) backend->doEvents();
}

// Fills the labels for tolerances, optimization, iteration limit and relaxation from the current
// settings. It also empties the cost boxes, so calling it in the middle of a run wipes the costs
// shown there.
void ShowConvergenceCriteria() {
  IterateForm* form = ProgressForm;
  if (!form) return;
  const SolutionControlData& control = COMPDATA::SolutionControl;
  const InputPrefsData& prefs = COMPDATA::InputPrefs;

  const bool massFlow = prefs.FlowRateType != 0;
  const std::string flowUnit = COMPDATA::GetDefaultFlowUnits(massFlow ? 1 : 0);
  SetCriteriaLabel(form->LBL_Flow, massFlow ? "Mass Flow Rate: " : "Vol. Flow Rate: ", control.FlowTolType,
                   control.FlowAbsTol, control.FlowAbsTolUnits, control.FlowRelTol, flowUnit);

  std::string pressureUnit;
  std::string pressureName = "Head: ";
  if (prefs.HGLPressure != 0) {
    pressureName = "Pressure: ";
    float ignored = 0.0f;
    // Called for the name of the absolute unit that belongs to the default pressure unit. The
    // converted value of 1.0 is thrown away.
    Units::ConvertGaugeToAbsolute(1.0f, COMPDATA::GetDefaultPressureUnits(1, false), ignored, pressureUnit);
  } else {
    pressureUnit = COMPDATA::GetDefaultPressureUnits(0, false);
  }
  SetCriteriaLabel(form->LBL_Pressure, pressureName, control.PresTolType, control.PresAbsTol,
                   control.PresAbsTolUnits, control.PresRelTol, pressureUnit);

  if (ProgressIsHeatTransferModel()) {
    SetCriteriaLabel(form->LBL_Temperature, "Temperature: ", control.TempTolType, control.TempAbsTol,
                     control.TempAbsTolUnits, control.TempRelTol,
                     prefs.PreferredUnits[static_cast<std::size_t>(Units::kTemperature)]);
  } else {
    // Drops any tolerance left in the label by an earlier run that did use temperature.
    form->LBL_Temperature.setCaption("Temperature: ");
  }

  // The optimizer's (or goal seek's) calls; an optimization shows its objective and method.
  const Optimization::OptControlData& opt = Optimization::OptControl;
  // Goal seeking takes precedence: while it is active the optimization labels are hidden and the
  // objective units are left out of the heading, whatever the optimization level.
  const bool goalSeek = OptimizerHost().GoalSeekActive();
  const bool optimizing = !goalSeek && opt.OptimizationLevel >= 4;
  std::string heading = goalSeek ? "VRK Calls To Solver:" : "Optimizer Calls To Solver:";
  // A run with costs names the unit its objective is shown in.
  if (!goalSeek && opt.OptimizationLevel > 1) OptimizerHost().SetObjectiveDisplayUnits();
  // The level thresholds differ: units are set above 1, the heading names them above 2, and the
  // objective and method appear from 4 on. At level 3 the heading may therefore name a unit while
  // the method stays hidden.
  if (!goalSeek && opt.OptimizationLevel > 2) {
    if (opt.ObjectiveCategory == 10) heading += " (Objective Cost Units - " + OptimizerHost().ObjectiveUnits() + ")";
    else if (opt.ObjectiveCategory == 11) heading += " (Objective Units - " + OptimizerHost().ObjectiveUnits() + ")";
  }
  form->LBL_Optimization.setCaption(heading);
  // The counter starts at 1 for the first solver call; a plain run leaves the box as it was.
  if (goalSeek || optimizing) form->TXT_Opt_Iter.setText("1");
  form->TXT_Cost.setText("");
  form->TXT_BestCost.setText("");
  for (ui::Label* label : {&form->LBL_OptObj, &form->LBL_OptObjHeader, &form->LBL_OptMethod,
                           &form->LBL_OptMethodHeader}) {
    label->setVisible(optimizing);
  }
  if (optimizing) {
    std::string items;
    // The cost types are stored from index 1, and the limit of 10 holds even where the stored
    // count is larger. Two types read as the first name, a comma and the second; with none the
    // label says None.
    for (std::int16_t i = 1; i <= opt.NumberOfObjectiveCostTypes && i <= 10; ++i)
      items += (items.empty() ? "" : ", ") + CostKinds::GetCostKindName(opt.ObjectiveCostTypes[static_cast<std::size_t>(i)]);
    form->LBL_OptObj.setCaption(std::string(opt.OptimizationLevel == 4 ? "Continuous" : "Discrete") +
                                " - Objective Costs Include: " + (items.empty() ? "None" : items));
    // Element 2 is read after the size check, so a shorter list gives a population of 0.
    const double population = opt.GeneticInfo.size() > 2 ? opt.GeneticInfo[2].Value : 0.0;
    form->LBL_OptMethod.setCaption(
        Optimization::GetMethodProgressText(opt.Method, static_cast<std::int32_t>(std::lround(population))));
  }
  form->LBL_MaxIter.setCaption(std::to_string(control.MaxIterations));
  form->LBL_Relaxation.setCaption(RelaxationText());
}

}  // namespace SOLVMOD

// ---- progress messages and the status display ----
namespace SOLVMOD {

namespace {

// Falls back to the English text when no language object is loaded.
std::string ProgressTranslate(const std::string& english) {
  return GLOBAL::Language ? GLOBAL::Language->GetLangString(2, english) : english;
}

// Keeps the caption in ProgressCaption even without a window, so it is not lost when there is none
// to show it.
void SetProgressCaption(const std::string& caption) {
  ProgressCaption = caption;
  if (ProgressForm) ProgressForm->setCaption(caption);
}

// The progress window's message list takes the line just added to ProgressMessages.
void ShowAddedProgressMessage() {
  // Needs at least one entry in ProgressMessages, because back() on an empty list is undefined.
  // Both AddProgressMessage overloads append before calling this.
  IterateForm* form = ProgressForm;
  if (!form) return;
  ui::ListBox& list = form->LST_Message;
  list.addItem(ProgressMessages.back());
  // Scrolls to the newest line: with 5 entries the top index becomes 4, counted from 0.
  list.topIndex = list.listCount() - 1;
  if (ui::Backend* backend = ui::CurrentBackend()) backend->doEvents();
}

}  // namespace

void AddProgressMessage(const std::string& text) {
  ProgressMessages.push_back(text);
  ShowAddedProgressMessage();
}

// Takes literals directly and builds the stored string in place. The pointer must not be null.
void AddProgressMessage(const char* text) {
  ProgressMessages.emplace_back(text);
  ShowAddedProgressMessage();
}

// Sets the caption when the text differs, which spares a redraw on repeated calls and replaces a
// message left by ShowLoweredRelaxation.
void ShowRelaxation() {
  if (ProgressForm && ProgressForm->LBL_Relaxation.caption() != RelaxationText()) {
    ProgressForm->LBL_Relaxation.setCaption(RelaxationText());
  }
}

// Switches the window's buttons to their finished state, then sets the caption and message for the
// current RunStage. The buttons change even when the stage has no text of its own.
void ShowConvergedMessage() {
  struct StageText {
    const char* caption;
    const char* message;
  };
  // Indexed by RunStage, so the order of the entries must follow the stage numbers 0, 1 and 2.
  static const StageText stages[] = {
      {"Converged", "Calculations converged."},
      {"Continuous Optimum Obtained", "Continuous optimum obtained. Calculations complete."},
      {"Discrete Optimum Obtained", "Discrete optimum obtained. Calculations complete."},
  };
  if (IterateForm* form = ProgressForm) {
    form->BTN_ViewOutput.setEnabled(true);
    form->BTN_ViewVisualResults.setEnabled(true);
    form->BTN_Pause.setEnabled(false);
    form->BTN_History.setEnabled(COMPDATA::SolutionControl.KeepHistory != 0);
    form->BTN_Help.setEnabled(true);
  }
  // Guards the table lookup below; an unknown stage ends without a caption or a message.
  if (RunStage < 0 || RunStage > 2) return;
  const StageText& stage = stages[RunStage];
  SetProgressCaption(ProgressTranslate(stage.caption));
  AddProgressMessage(" ");
  // One warning or more replaces the message of whichever stage was reached, so an optimum with
  // warnings is reported as converged with a check advised. The caption still names the stage.
  AddProgressMessage(NumRunWarnings >= 1 ? ProgressTranslate(
                                               "Calculations converged. Check for control/check valve status in "
                                               "General Output")
                                         : ProgressTranslate(stage.message));
}

// Chooses the closing message by the sign of RunStatus: 0 is converged, a positive value is a
// run-time error looked up by number, and a negative value is a failure to converge. A cancelled
// run (-3) passes through silently.
void ShowRunStatusMessage() {
  if (RunStatus == 0) {
    ShowConvergedMessage();
  } else if (RunStatus > 0) {
    AddProgressMessage("Error occurred: " + GetRunTimeErrorText(RunStatus));
    SetProgressCaption(ProgressTranslate("Error"));
  } else if (RunStatus != -3) {
    AddProgressMessage(GetRunStatusText());
    SetProgressCaption(ProgressTranslate("Convergence Failed"));
    // ProgressForm is read after the message was added, because adding it runs window events that
    // may change the pointer.
    if (IterateForm* form = ProgressForm) {
      const bool steady = JunctionModel::Host().AnalysisType() != 0;
      form->BTN_ViewOutput.setEnabled(steady);
      // When the analysis type is 0 there is no output to open, so the default button moves from
      // View Output to Cancel and the transient control is disabled.
      if (!steady) {
        form->BTN_ViewOutput.isDefault = false;
        form->BTN_Cancel.isDefault = true;
        form->BTN_TransientControl.setEnabled(false);
      }
      form->BTN_Pause.setEnabled(false);
      form->BTN_History.setEnabled(COMPDATA::SolutionControl.KeepHistory != 0);
      form->BTN_Help.setEnabled(true);
      form->BTN_SolutionControl.setEnabled(true);
    }
  }
}

}  // namespace SOLVMOD

// ---- the iterations' display and history ----
namespace SOLVMOD {

namespace {

// The changes shown last for each quantity, so that one quantity's step shows the others as
// they stand.
struct ShownChanges {
  float pressureAbs = 0.0f, pressureRel = 0.0f, flowAbs = 0.0f, flowRel = 0.0f, tempAbs = 0.0f, tempRel = 0.0f;
};
ShownChanges g_shownChanges;
// The pressure iteration and the time of day of the last pressure display.
std::int32_t g_lastDisplayIteration = 0;
double g_lastDisplayTime = 0.0;

// Turns an index into the junction list, counted from 1, into the junction's own number. An index
// outside 1 to NumJcts, such as 0 for no junction, gives 0.
std::int16_t JctNumberAt(std::int16_t jctIndex) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts) return 0;
  return GLOBAL::JctList[static_cast<std::size_t>(jctIndex)]->Number();
}

// The number of the first pipe of a leg; 0 where the leg or its pipe is missing.
std::int16_t FirstPipeNumberOfLeg(std::int16_t legIndex) {
  const CLegObject* leg = Leg(legIndex);
  const std::int16_t pipe = leg ? leg->PipeIndex(1) : std::int16_t{0};
  if (pipe < 1 || pipe > GLOBAL::NumPipes) return 0;
  return GLOBAL::PipeList[static_cast<std::size_t>(pipe)]->Number();
}

}  // namespace

// Without this, the first display of a run would show the last run's changes for quantities not
// yet iterated, and the pacing would compare against that run's iteration and time.
void ResetProgressDisplay() {
  g_shownChanges = ShownChanges{};
  g_lastDisplayIteration = 0;
  g_lastDisplayTime = 0.0;
}

namespace {

// Whether a progress window or a window layer is there to show the iterations and to poll for a
// cancel: without either, the display and the poll do nothing.
bool ProgressShowing() { return ProgressForm != nullptr || ui::CurrentBackend() != nullptr; }

// The changes shown last on the progress window at the iterations given, and the poll for a
// cancel: true where the user cancelled the run. Apart from the iterations' routines, so that a
// run that shows nothing passes through them without making room for the display.
[[gnu::noinline]] bool DisplayShownChanges(std::int32_t pressureIter, std::int32_t energyIter,
                                           std::int32_t flowIter) {
  // UpdateIterationDisplay takes the changes as pressure, temperature, flow, which is not the
  // member order of ShownChanges.
  UpdateIterationDisplay(pressureIter, energyIter, flowIter, g_shownChanges.pressureAbs,
                         g_shownChanges.tempAbs, g_shownChanges.flowAbs, g_shownChanges.pressureRel,
                         g_shownChanges.tempRel, g_shownChanges.flowRel);
  return CheckUserCancel();
}

// The pressure iteration on the progress window, paced by the clock: true where the user
// cancelled the run.
[[gnu::noinline]] bool ShowPressureIterationOnScreen(std::int32_t k, std::int32_t flowPass, float largestAbs,
                                                     float largestRel) {
  const double now = COMMON::Timer();
  // Shows when more than 50 iterations or more than 1 s have passed, so after a display at 100 the
  // next is due by 151. A clock below the last reading, as after midnight, also triggers it;
  // otherwise the time test could fail for hours. Iteration 1 marks a new pass. Skipped iterations
  // do not poll for a cancel either.
  if (k > g_lastDisplayIteration + 50 || now > g_lastDisplayTime + 1.0 || now < g_lastDisplayTime || k == 1) {
    g_lastDisplayIteration = k;
    g_lastDisplayTime = now;
    g_shownChanges.pressureAbs = largestAbs;
    g_shownChanges.pressureRel = largestRel;
    // The totals must not yet include the running pass: with 120 iterations from earlier passes
    // and k at 7, the window shows 127.
    if (DisplayShownChanges(TotalPressureIterations + k, TotalEnergyIterations,
                            TotalFlowIterations + flowPass)) {
      return true;
    }
  }
  return false;
}

// Each iteration's record in the history, where one is kept.
[[gnu::noinline]] void NotePressureIteration(std::int32_t k, std::int32_t flowPass, float largestAbs,
                                             std::int16_t absJct, float largestRel, std::int16_t relJct) {
  if (IterationHistoryRecord* record = NewHistoryRecord('P')) {
    record->FlowIter = TotalFlowIterations + flowPass;
    record->EnergyIter = TotalEnergyIterations;
    record->PressureIter = TotalPressureIterations + k;
    record->PressureIterInPass = k;
    record->MaxAbsChange = largestAbs;
    record->MaxRelChange = largestRel;
    // The caller passes list indices, and the record stores junction numbers, with 0 for an index
    // out of range. The pipe fields get -1 because a pressure change belongs to a junction.
    record->MaxAbsJct = JctNumberAt(absJct);
    record->MaxRelJct = JctNumberAt(relJct);
    record->MaxAbsPipe = record->MaxRelPipe = -1;
  }
}

// The flow pass's changes are those just shown (g_shownChanges).
[[gnu::noinline]] void NoteFlowPass(std::int32_t flowPass, std::int16_t absLeg, std::int16_t relLeg) {
  if (IterationHistoryRecord* record = NewHistoryRecord('F')) {
    record->FlowIter = TotalFlowIterations + flowPass;
    record->PressureIter = TotalPressureIterations;
    record->EnergyIter = TotalEnergyIterations;
    record->MaxAbsChange = g_shownChanges.flowAbs;
    record->MaxRelChange = g_shownChanges.flowRel;
    // The reverse of a pressure record: a flow change belongs to a leg, so the junctions are -1
    // and the leg is named by its first pipe.
    record->MaxAbsJct = record->MaxRelJct = -1;
    record->MaxAbsPipe = FirstPipeNumberOfLeg(absLeg);
    record->MaxRelPipe = FirstPipeNumberOfLeg(relLeg);
  }
}

[[gnu::noinline]] void NoteEnergyIteration(std::int32_t energyIter, std::int32_t flowPass, float largestAbs,
                                           std::int16_t absJctNumber, float largestRel,
                                           std::int16_t relJctNumber) {
  if (IterationHistoryRecord* record = NewHistoryRecord('T')) {
    record->EnergyIterInPass = energyIter;
    record->EnergyIter = TotalEnergyIterations + energyIter;
    record->FlowIter = TotalFlowIterations + flowPass;
    record->PressureIter = TotalPressureIterations;
    record->MaxAbsChange = largestAbs;
    record->MaxRelChange = largestRel;
    // Stored as given, since these arguments are already junction numbers; passing list indices
    // here would record the wrong junctions.
    record->MaxAbsJct = absJctNumber;
    record->MaxRelJct = relJctNumber;
    record->MaxAbsPipe = record->MaxRelPipe = -1;
  }
}

}  // namespace

// Returns true on a cancel and then writes no history record, so the iteration at which the user
// stopped is missing from the history.
bool ShowPressureIteration(std::int32_t k, std::int32_t flowPass, float largestAbs, std::int16_t absJct,
                           float largestRel, std::int16_t relJct) {
  // Without a progress window and a window layer there is nothing to show and no cancel to poll:
  // the clock that paces the display is not read (the history below is kept all the same).
  if (ProgressShowing()) {
    if (ShowPressureIterationOnScreen(k, flowPass, largestAbs, largestRel)) return true;
  } else {
    // Keeps the stored changes current without a display, here at each iteration rather than at
    // the paced ones.
    g_shownChanges.pressureAbs = largestAbs;
    g_shownChanges.pressureRel = largestRel;
  }
  if (COMPDATA::SolutionControl.KeepHistory != 0) {
    NotePressureIteration(k, flowPass, largestAbs, absJct, largestRel, relJct);
  }
  return false;
}

// Unlike the pressure iterations, flow passes are not paced: each call refreshes the window and
// polls for a cancel.
bool ShowFlowPass(std::int32_t flowPass, float largestAbs, std::int16_t absLeg, float largestRel,
                  std::int16_t relLeg) {
  // Stored before the display and the record, because both DisplayShownChanges and NoteFlowPass
  // read the flow changes from here.
  g_shownChanges.flowAbs = largestAbs;
  g_shownChanges.flowRel = largestRel;
  if (ProgressShowing() &&
      DisplayShownChanges(TotalPressureIterations, TotalEnergyIterations, TotalFlowIterations + flowPass)) {
    return true;
  }
  if (COMPDATA::SolutionControl.KeepHistory != 0) {
    NoteFlowPass(flowPass, absLeg, relLeg);
  }
  return false;
}

// Also unpaced. The energy total is raised by energyIter for the display alone;
// TotalEnergyIterations itself is left for others to advance.
bool ShowEnergyIteration(std::int32_t energyIter, std::int32_t flowPass, float largestAbs, std::int16_t absJctNumber,
                         float largestRel, std::int16_t relJctNumber) {
  g_shownChanges.tempAbs = largestAbs;
  g_shownChanges.tempRel = largestRel;
  if (ProgressShowing() && DisplayShownChanges(TotalPressureIterations, TotalEnergyIterations + energyIter,
                                               TotalFlowIterations + flowPass)) {
    return true;
  }
  if (COMPDATA::SolutionControl.KeepHistory != 0) {
    NoteEnergyIteration(energyIter, flowPass, largestAbs, absJctNumber, largestRel, relJctNumber);
  }
  return false;
}

}  // namespace SOLVMOD
