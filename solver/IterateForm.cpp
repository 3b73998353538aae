#include "solver/IterateForm.h"

#include <cmath>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationNames.h"
#include "platform/ui/Services.h"
#include "solver/COptimizerHost.h"
#include "solver/CRunHost.h"
#include "solver/HistoryForm.h"
#include "solver/SOLVMOD.h"
#include "solver/SolutionControlForm.h"

namespace {

constexpr ui::Color kIterateCyan = ui::Rgb(0, 255, 255);

void IterateTrace(const std::string& text) {
  if (GLOBAL::DebugLevel == 7) CommonFiles::WriteDebugLog(text);
}

// The caption of a run under way: an optimization (continuous or discrete sizing) optimizes.
std::string RunningCaption() {
  return Optimization::OptControl.OptimizationLevel >= 4 ? "Optimizing..." : "Iterating...";
}

// The genetic methods: the genetic algorithm, on its own or started from a continuous optimum.
bool IterateIsHeatTransferModel() {
  return COMPDATA::SysProps.PropertyVariation == 2 || COMPDATA::SysProps.PropertyVariation == 3;
}

}  // namespace

IterateForm::IterateForm(ui::Backend& backend) : Form(backend, "IterateForm", "Iterating...") {
  layoutPolicy = ui::LayoutPolicy::Absolute;
  FRM_Solver.layoutPolicy = ui::LayoutPolicy::Absolute;
  FRM_Transient.layoutPolicy = ui::LayoutPolicy::Absolute;
  keyPreview = true;
  move(0, 0, 9840 + 2 * 60, 7080 + 2 * 60 + 330);

  FRM_Solver.move(0, 0, 9840, 4300);
  IMG_AppIcon.move(120, 120, 480, 480);
  // The program has no icon picture of its own yet: the image stays empty and hidden.
  IMG_AppIcon.setVisible(false);
  // Column headings above the three value columns.
  const ui::Twips col[3] = {4680, 6360, 8040};
  constexpr ui::Twips kBoxWidth = 1560, kBoxHeight = 300;
  LBL_Iter.move(col[0], 120, kBoxWidth, 450);
  LBL_TolAbs.move(col[1], 120, kBoxWidth, 450);
  LBL_TolRel.move(col[2], 120, kBoxWidth, 450);
  for (ui::Label* l : {&LBL_Iter, &LBL_TolAbs, &LBL_TolRel}) {
    l->wordWrap = true;
    l->alignment = 2;
  }
  struct Row {
    ui::Label* label;
    ui::TextBox* boxes[3];
  };
  const Row rows[3] = {{&LBL_Flow, {&TXT_Q_Iter, &TXT_Q_Out_Abs, &TXT_Q_Out_Rel}},
                       {&LBL_Pressure, {&TXT_P_Iter, &TXT_P_Out_Abs, &TXT_P_Out_Rel}},
                       {&LBL_Temperature, {&TXT_T_Iter, &TXT_T_Out_Abs, &TXT_T_Out_Rel}}};
  for (int r = 0; r < 3; ++r) {
    const ui::Twips y = 660 + r * 540;
    rows[r].label->move(120, y, 4440, 480);
    rows[r].label->wordWrap = true;
    for (int c = 0; c < 3; ++c) rows[r].boxes[c]->move(col[c], y + 60, kBoxWidth, kBoxHeight);
  }
  LBL_CostHeader.move(col[1], 2280, kBoxWidth, 250);
  LBL_BestCostHeader.move(col[2], 2280, kBoxWidth, 250);
  LBL_CostHeader.alignment = LBL_BestCostHeader.alignment = 2;
  LBL_Optimization.move(120, 2580, 4440, 300);
  TXT_Opt_Iter.move(col[0], 2550, kBoxWidth, kBoxHeight);
  TXT_Cost.move(col[1], 2550, kBoxWidth, kBoxHeight);
  TXT_BestCost.move(col[2], 2550, kBoxWidth, kBoxHeight);
  LBL_RelaxationHeader.move(120, 3000, 1800, 250);
  LBL_Relaxation.move(1980, 3000, 4350, 250);
  LBL_TimeHeader.move(col[1], 3000, kBoxWidth, 250);
  LBL_TimeHeader.alignment = 1;
  TXT_Time.move(col[2], 2970, kBoxWidth, kBoxHeight);
  TXT_Time.setText("0");
  LBL_MaxIterHeader.move(120, 3300, 1800, 250);
  LBL_MaxIter.move(1980, 3300, 4200, 250);
  LBL_OptObjHeader.move(120, 3600, 1800, 250);
  LBL_OptObj.move(1980, 3600, 7740, 250);
  LBL_OptMethodHeader.move(120, 3900, 1800, 250);
  LBL_OptMethod.move(1980, 3900, 7740, 250);
  LBL_TransientInfoHeader.move(120, 3600, 1800, 250);
  LBL_TransientInfo.move(1980, 3600, 4500, 250);
  FRM_Transient.move(col[1], 3300, 3240, 600);
  PRG_Transient.move(0, 0, 2500, 300);
  LBL_PercentComplete.move(2580, 30, 600, 250);
  LST_Message.move(120, 4320, 9600, 1740);

  // Two rows of buttons: the run's commands along the top row, the windows of the optimizer at
  // the left of the bottom row and the window's own commands (Cancel, Help) at its right end.
  ui::CommandButton* top[5] = {&BTN_Pause, &BTN_ViewOutput, &BTN_ViewVisualResults, &BTN_History,
                               &BTN_SolutionControl};
  const ui::Twips widths[5] = {1500, 1900, 2400, 1500, 2000};
  ui::Twips x = 120;
  for (int i = 0; i < 5; ++i) {
    top[i]->move(x, 6180, widths[i], 360);
    x += widths[i] + 75;
  }
  BTN_AcceptOptimum.move(120, 6630, 1900, 360);
  BTN_ViewOptCtrl.move(2095, 6630, 3000, 360);
  // The Transient Control button never shows; it keeps a place of its own in the row.
  BTN_TransientControl.move(120, 6630, 1300, 360);
  BTN_Help.move(9720 - 1200, 6630, 1200, 360);
  BTN_Cancel.move(9720 - 1200 - 75 - 1200, 6630, 1200, 360);
  TIM_Auto.setInterval(5000);
  TIM_Auto.setEnabled(false);

  Initialize = [this] {
    Cancelled = Paused = Minimized = false;
    activated_ = false;
  };
  Load = [this] { OnLoad(); };
  Activate = [this] { OnActivate(); };
  Click = [this] {
    if (windowState() == ui::WindowState::Minimized) setWindowState(ui::WindowState::Normal);
  };
  BTN_Pause.Click = [this] { OnPause(); };
  BTN_SolutionControl.Click = [this] { OnSolutionControl(); };
  BTN_TransientControl.Click = [] {};
  BTN_ViewOutput.Click = [this] { OnViewOutput(); };
  BTN_ViewVisualResults.Click = [this] { OnViewVisualReport(); };
  BTN_History.Click = [this] { OnHistory(); };
  BTN_Help.Click = [this] { OnHelp(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_AcceptOptimum.Click = [this] { OnAcceptOptimum(); };
  BTN_ViewOptCtrl.Click = [] { SOLVMOD::OptimizerHost().ShowParameters(); };
  TIM_Auto.Tick = [this] { OnTimer(); };
  LST_Message.Click = [this] { LST_Message.setListIndex(-1); };
  PRG_Transient.MouseDown = [this](int, int, ui::Twips, ui::Twips) { PRG_Transient.setValue(50); };
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      OnHelp();
      key = 0;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  Cancelled = Paused = Minimized = false;
}

IterateForm::~IterateForm() {
  if (SOLVMOD::ProgressForm == this) SOLVMOD::ProgressForm = nullptr;
}

void IterateForm::SetTextBoxesReadOnly() {
  for (ui::TextBox* box : {&TXT_Q_Iter, &TXT_Q_Out_Abs, &TXT_Q_Out_Rel, &TXT_P_Iter, &TXT_P_Out_Abs, &TXT_P_Out_Rel,
                           &TXT_T_Iter, &TXT_T_Out_Abs, &TXT_T_Out_Rel, &TXT_Time, &TXT_Opt_Iter, &TXT_Cost,
                           &TXT_BestCost}) {
    CommonControls::SetTextBoxReadOnly(true, *box);
  }
}

void IterateForm::OnLoad() {
  IterateTrace("Loading the Solution Progress form");
  CommonControls::CenterFormInMainWindow(*this);
  FRM_Solver.border = false;
  FRM_Transient.border = false;
  SetTextBoxesReadOnly();
  LST_Message.horizontalExtent = 1200;
  IterateTrace("Arranging controls");
  FRM_Transient.setVisible(false);
  LBL_TransientInfoHeader.setVisible(false);
  LBL_TransientInfo.setVisible(false);
  BTN_TransientControl.setVisible(false);
  setCaption(RunningCaption());
  // Goal seek has no cost: its values are the objective it lowers.
  const bool goalSeek = SOLVMOD::OptimizerHost().GoalSeekActive();
  LBL_BestCostHeader.setCaption(goalSeek ? "Best (Lowest)" : "Best Feasible Cost");
  LBL_CostHeader.setCaption(goalSeek ? "Current" : "Current Cost");
  BTN_ViewOptCtrl.setVisible(true);
  BTN_AcceptOptimum.setVisible(true);
  SOLVMOD::OptimizerHost().SetAcceptOptimum(false);
  SetRunningButtons();
  IterateTrace("Done loading the Solution Progress form");
}

void IterateForm::SetRunningButtons() {
  for (ui::CommandButton* b : {&BTN_ViewOutput, &BTN_ViewVisualResults, &BTN_History, &BTN_SolutionControl,
                               &BTN_TransientControl, &BTN_ViewOptCtrl, &BTN_AcceptOptimum, &BTN_Help}) {
    b->setEnabled(false);
  }
  BTN_Pause.setCaption("&Pause");
  BTN_Pause.setEnabled(true);
}

void IterateForm::OnActivate() {
  ShowToleranceBoxes();
  // Only the window the run start showed runs the model.
  if (!activated_ && SOLVMOD::ProgressForm == this) {
    IterateTrace("Form ready, calling RunSolver");
    UseTimer = false;
    activated_ = true;
    std::int16_t errorFlag = 0;
    std::string errorText;
    running_ = true;
    SOLVMOD::RunSolver(1, errorFlag, errorText);
    running_ = false;
    IterateTrace("Back from RunSolver");
  } else if (Minimized) {
    Minimized = false;
  }
}

void IterateForm::ShowToleranceBoxes() {
  const SolutionControlData& control = COMPDATA::SolutionControl;
  auto mark = [](ui::TextBox& box, bool used) {
    if (used) {
      box.setBackColor(kIterateCyan);
    } else {
      box.setBackColor(ui::kButtonFace);
      box.setText("");
    }
  };
  auto group = [&](std::int16_t kind, ui::TextBox& absBox, ui::TextBox& relBox) {
    mark(absBox, kind != 1);
    mark(relBox, kind != 0);
  };
  group(control.FlowTolType, TXT_Q_Out_Abs, TXT_Q_Out_Rel);
  group(control.PresTolType, TXT_P_Out_Abs, TXT_P_Out_Rel);
  if (IterateIsHeatTransferModel()) {
    mark(TXT_T_Iter, true);
    group(control.TempTolType, TXT_T_Out_Abs, TXT_T_Out_Rel);
  } else {
    mark(TXT_T_Iter, false);
    mark(TXT_T_Out_Abs, false);
    mark(TXT_T_Out_Rel, false);
  }
  const bool optimizing =
      Optimization::OptControl.OptimizationLevel > 3 || SOLVMOD::OptimizerHost().GoalSeekActive();
  mark(TXT_Opt_Iter, optimizing);
  mark(TXT_Cost, optimizing);
  mark(TXT_BestCost, optimizing);
}

void IterateForm::StartTimer(float delaySeconds) {
  if (!(delaySeconds > 0.0f && delaySeconds <= 60.0f)) return;
  TIM_Auto.setInterval(static_cast<int>(std::lround(delaySeconds * 1000.0f)));
  TIM_Auto.setEnabled(true);
  UseTimer = true;
}

void IterateForm::OnPause() {
  const bool keepHistory = COMPDATA::SolutionControl.KeepHistory != 0;
  if (BTN_Pause.caption() == "&Pause") {
    BTN_Pause.setCaption("C&ontinue");
    BTN_SolutionControl.setEnabled(true);
    // Extended-time runs are not stepped yet; the transient control stays disabled.
    BTN_TransientControl.setEnabled(false);
    BTN_ViewOptCtrl.setEnabled(true);
    // A genetic search that has a best design can be told to stop after its generation.
    if (Optimization::IsGeneticMethod() && !CommonStrings::TrimBlanks(TXT_BestCost.text()).empty()) {
      BTN_AcceptOptimum.setEnabled(true);
    }
    BTN_History.setEnabled(keepHistory);
    BTN_Help.setEnabled(true);
    setCaption("Paused");
    Cancelled = false;
    Paused = true;
    return;
  }
  SetRunningButtons();
  setCaption(RunningCaption());
  Cancelled = false;
  Paused = false;
  if (SOLVMOD::RunStatus != 0) {
    // A failed run starts again at its stored stage with the present settings.
    SOLVMOD::RunStatus = 0;
    std::int16_t errorFlag = 0;
    std::string errorText;
    running_ = true;
    SOLVMOD::RunSolver(0, errorFlag, errorText);
    running_ = false;
  }
}

void IterateForm::OnSolutionControl() {
  ui::HourglassGuard hourglass(backend().services());
  Paused = true;
  Cancelled = false;
  SolutionControlForm settings(backend());
  settings.CalledFromMenu = false;
  settings.load();
  settings.show(ui::Modal, this);
  const bool cancelled = settings.Cancelled;
  settings.unload();
  if (cancelled) return;
  SOLVMOD::SetupTolerances();
  SOLVMOD::ShowConvergenceCriteria();
  BTN_Pause.setCaption("C&ontinue");
  BTN_Pause.setEnabled(true);
  Paused = true;
}

void IterateForm::OnViewOutput() {
  ViewWindow = 1;
  ui::HourglassGuard hourglass(backend().services());
  Cancelled = false;
  Paused = false;
  hide();
  SOLVMOD::ResultsFromArchive = false;
  ViewRunResults();
  UseTimer = false;
}

void IterateForm::ViewRunResults() {
  bool scenarioSwitch = false, newRunResults = true, fullRefresh = true;
  std::int32_t timeStep = JunctionModel::Host().AnalysisType() != 0 ? -1 : 0;
  // The run's results are the ones to show (a visual report drawn while they are shown reads
  // them).
  COMPDATA::OutputControl.ResultsLoaded = true;
  SOLVMOD::RunHost().ViewResults(scenarioSwitch, newRunResults, fullRefresh, timeStep);
}

void IterateForm::OnViewVisualReport() {
  ViewWindow = 5;
  ui::HourglassGuard hourglass(backend().services());
  Cancelled = false;
  Paused = false;
  hide();
  SOLVMOD::ResultsFromArchive = false;
  // The output is filled as for View Output, then the report is drawn with the results; the run
  // brings the report window forward once this window has closed.
  ViewRunResults();
  SOLVMOD::RunHost().ShowResultsOnVisualReport();
  UseTimer = false;
}

void IterateForm::OnHistory() {
  TIM_Auto.setEnabled(false);
  UseTimer = false;
  ui::HourglassGuard hourglass(backend().services());
  HistoryForm history(backend());
  history.load();
  history.show(ui::Modal, this);
  history.unload();
}

void IterateForm::OnHelp() {
  TIM_Auto.setEnabled(false);
  UseTimer = false;
  DIALOG::ShowHelpContext(527);
}

void IterateForm::OnCancel() {
  // Only a run still going is asked about; after a failure or a success the window closes.
  if (running_ && SOLVMOD::RunStatus == 0) {
    const int answer = COMMON::ShowMessageBox("Are you sure you want to cancel?", 4 | COMMON::kMsgQuestion | 256);
    if (answer != ui::MsgYes) return;
  }
  Paused = false;
  Cancelled = true;
  // A search under way stops at its best design, which the window then shows as the end of the
  // run (its output can be viewed); anything else closes the window at once.
  if (running_ && SOLVMOD::SearchKeepsDesignOnCancel()) return;
  hide();
}

void IterateForm::OnAcceptOptimum() {
  COptimizerHost& host = SOLVMOD::OptimizerHost();
  const int answer =
      COMMON::ShowMessageBox("Stop the Genetic Algorithm optimization after the current generation?", 4 | COMMON::kMsgQuestion);
  host.SetAcceptOptimum(answer == ui::MsgYes);
}

void IterateForm::OnTimer() {
  if (!UseTimer) return;
  // Output to the printer or a file when done: the results are shown, which sends them.
  if (BTN_ViewOutput.enabled() &&
      (COMPDATA::OutputControl.OutputToPrinter == 1 || COMPDATA::OutputControl.OutputToFile == 1)) {
    BTN_ViewOutput.Click();
    return;
  }
  if (GLOBAL::BatchMode) {
    if (BTN_ViewOutput.enabled()) {
      BTN_ViewOutput.Click();
    } else {
      BTN_Cancel.Click();
    }
  }
}
