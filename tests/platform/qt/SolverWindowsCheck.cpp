// The run's windows in the window check: the Solution Progress window during and after a run,
// the Iteration History window with records, and the Solution Control window's tabs.
#include "tests/platform/qt/WindowCheck.h"

#include "model/COMPDATA.h"
#include "solver/HistoryForm.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "solver/SolutionControlForm.h"

namespace {

// One builder serves both states. It runs no solver: the labels and boxes get fixed sample values,
// and `finished` adds the closing messages and changes the buttons. The texts are set after
// load(), so they replace whatever load() put there.
std::unique_ptr<ui::Form> Progress(ui::Backend& b, bool finished) {
  auto f = std::make_unique<IterateForm>(b);
  f->load();
  f->LBL_Flow.setCaption("Vol. Flow Rate: 1.0E-04 Relative Change\n               Not used (Absolute Change gal/min)");
  f->LBL_Pressure.setCaption("Head: 1.0E-04 Relative Change\n               Not used (Absolute Change feet)");
  // While running, the longest relaxation text: the automatic lowering.
  f->LBL_Relaxation.setCaption(finished ? "Automatic" : "Automatic: Flow rate relaxation lowered to 0.005");
  f->LBL_MaxIter.setCaption("1000000");
  for (const char* line : {"Setting up input...", "Initializing model...", "Running Solver..."}) f->LST_Message.addItem(line);
  f->TXT_P_Iter.setText("12");
  f->TXT_P_Out_Rel.setText("3.125E-05");
  f->TXT_Q_Iter.setText("4");
  f->TXT_Q_Out_Rel.setText("8.000E-06");
  f->TXT_Time.setText("00:00:01");
  // Only the finished state touches the buttons; the running one shows them as load() left them.
  if (finished) {
    f->setCaption("Converged");
    f->LST_Message.addItem(" ");
    f->LST_Message.addItem("Calculations converged.");
    f->BTN_ViewOutput.setEnabled(true);
    f->BTN_ViewVisualResults.setEnabled(true);
    f->BTN_History.setEnabled(true);
    f->BTN_Help.setEnabled(true);
    f->BTN_Pause.setEnabled(false);
  }
  return f;
}

// The records stand in the SOLVMOD globals only while load() runs. Anything the window read later,
// when it is shown, would find an empty list and HistoryIndex 0.
std::unique_ptr<ui::Form> History(ui::Backend& b) {
  // One element more than the history size makes that size itself a valid index. The records start
  // at 1, slot 0 stays blank, and HistoryIndex names the last one filled.
  SOLVMOD::IterationHistory.assign(static_cast<std::size_t>(SOLVMOD::kIterationHistorySize) + 1, {});
  SOLVMOD::HistoryIndex = 2;
  SOLVMOD::IterationHistory[1] = {'P', 1, 0, 0, 1, 1, 2.5e-3f, -1, 3, 1.25f, -1, 3};
  SOLVMOD::IterationHistory[2] = {'F', 1, 0, 0, 1, 1, 4.0e-4f, 12, -1, 0.5f, 12, -1};
  auto f = std::make_unique<HistoryForm>(b);
  f->load();
  SOLVMOD::IterationHistory.clear();
  SOLVMOD::HistoryIndex = 0;
  return f;
}

std::unique_ptr<ui::Form> Settings(ui::Backend& b, int tab) {
  // Fresh settings keep edits left by an earlier window out of this picture.
  COMPDATA::SolutionControl = SolutionControlData{};
  COMPDATA::SysProps.PropertyVariation = 2;  // the temperature groups enabled
  auto f = std::make_unique<SolutionControlForm>(b);
  f->load();
  f->SSTab.setTab(tab);
  // PropertyVariation is shared by the whole program, so it goes back to 0 for the windows opened
  // next.
  COMPDATA::SysProps.PropertyVariation = 0;
  return f;
}

// Constructing this object adds the states to the shared list before the tests run; the builders
// themselves run later, one at a time, when the check opens each state.
const WindowRegistration kSolverWindows{{
    {"IterateForm-Running", [](ui::Backend& b) { return Progress(b, false); }},
    {"IterateForm-Converged", [](ui::Backend& b) { return Progress(b, true); }},
    {"HistoryForm", History},
    {"SolutionControlForm-Tolerance", [](ui::Backend& b) { return Settings(b, 0); }},
    {"SolutionControlForm-General", [](ui::Backend& b) { return Settings(b, 1); }},
}};

}  // namespace
