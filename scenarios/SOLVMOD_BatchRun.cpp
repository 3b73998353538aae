// Batch runs: the scenarios of the model, or models in other files, run one after another
// without questions; a status log is shown at the end.
#include "scenarios/SOLVMOD_BatchRun.h"

#include "common/CMainWindow.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "model/GRAPHICS_Clear.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

namespace SOLVMOD {

namespace {

// The main window's readiness to run the model in memory; without a main window nothing is
// ready.
bool BatchModelReady() {
  const OutputForm* output = OutputForm::Instance();
  const CMainWindow* main = output ? output->MainWindow() : nullptr;
  return main && main->ModelReady();
}

void ShowBatchLog() {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  InfoForm form(*backend);
  if (form.HelpTopic == 0) form.HelpTopic = 521;
  form.setCaption("Batch Run Status");
  form.LBL_Header.setCaption("Batch Run Status Messages:");
  const std::vector<std::string> lines = BatchMessages;
  form.ShowDataWithArray(lines, static_cast<std::int16_t>(lines.size() - 1), true, true);
  if (form.loaded()) form.unload();
}

void BatchDefaultPointer() {
  if (ui::Backend* backend = ui::CurrentBackend()) backend->services().setMousePointer(ui::MousePointer::Default);
}

}  // namespace

void RunBatch() {
  GLOBAL::BatchMode = true;
  ClearMessageLines();
  const bool fileBatch = GLOBAL::BatchKind == 1;
  BatchExportMode = false;
  bool errors = false;
  bool failedRun = false;
  // Each model may set its own printer font; every run of the batch prints with the one at the start.
  const GLOBAL::PrinterFontData startFont = GLOBAL::PrinterFont;
  if (COMPDATA::ScenarioManager) COMPDATA::ScenarioManager->ClearBatchFlag();
  try {
    for (std::int16_t i = 1; i <= GLOBAL::BatchScenarioCount &&
                             static_cast<std::size_t>(i) < GLOBAL::BatchScenarioList.size();
         ++i) {
      const std::string entry = GLOBAL::BatchScenarioList[static_cast<std::size_t>(i)];
      if (fileBatch) GLOBAL::ModelFileName = CommonStrings::TrimBlanks(entry);
      AddMessageLine(entry);
      if (CommonStrings::ToUpper(CommonStrings::TrimBlanks(GLOBAL::ModelFileName)) == "EXPORT") {
        BatchExportMode = true;
        continue;
      }
      GLOBAL::BatchMode = true;
      bool notLoaded = false;
      if (fileBatch) {
        WORKMOD::OpenModelFromPath();
      } else if (COMPDATA::ScenarioManager) {
        if (WorkspaceForm* workspace = WorkspaceForm::Instance()) workspace->ClearLastView();
        // A scenario that cannot be loaded is logged (its messages go to the log) and not run:
        // the scenario left in the model is another one.
        notLoaded = !COMPDATA::ScenarioManager->LoadNewScenario(entry).empty();
        if (CScenario* scenario = COMPDATA::ScenarioManager->Scenario(COMPDATA::ScenarioManager->GetScenarioIndex(entry)))
          scenario->IncludeInBatchFile = -1;
      }
      // An exported model is written as text, not printed or filed by its output control.
      if (BatchExportMode) {
        COMPDATA::OutputControl.OutputToPrinter = 0;
        COMPDATA::OutputControl.OutputToFile = 0;
      }
      GLOBAL::PrinterFont = startFont;
      GLOBAL::PrintFontName = startFont.Name;
      GLOBAL::PrintFontSize = startFont.Size;
      GLOBAL::PrintFontBold = startFont.Bold ? -1 : 0;
      GLOBAL::PrintFontItalic = startFont.Italic ? -1 : 0;
      const bool untitled = CommonStrings::ToUpper(CommonStrings::TrimBlanks(GLOBAL::ModelFileName)) == "UNTITLED";
      bool failed = false;
      if (notLoaded) {
        failed = true;
      } else if (!BatchModelReady() || untitled) {
        AddMessageLine(untitled ? "  - Model must be saved before running in Batch Mode - unable to run model."
                                : "  - Model could not be run because it is not defined.");
        failed = true;
      } else {
        StartSolver();
        failed = RunStatus != 0;
        if (RunCancelled) {
          AddMessageLine("  - Cancelled");
          errors = true;
          break;
        }
      }
      if (!failed) {
        AddMessageLine("  - Run Completed Successfully");
        if (!fileBatch && COMPDATA::ScenarioManager) {
          if (CScenario* scenario = COMPDATA::ScenarioManager->ActiveScenario()) scenario->UpdateCurrentScenarioSettings(true);
        }
      }
      AddMessageLine(" ");
      if (failed) errors = true;
    }
  } catch (...) {
    failedRun = true;
  }
  BatchExportMode = false;
  if (fileBatch) {
    try {
      WORKMOD::ClearModel();
      bool cancelled = false;
      GRAPHICS::ClearScenarioResults(0, true, false, cancelled, false);
      WORKMOD::InitializeProjectObjects();
      WORKMOD::SetupNewProject();
    } catch (...) {
      failedRun = true;
    }
  }
  AddMessageLine(" ");
  AddMessageLine(failedRun || errors ? "Errors encountered during batch runs..."
                                     : "All batch runs completed without errors!");
  BatchDefaultPointer();
  // The log shows in its window, not in itself.
  GLOBAL::BatchMode = false;
  ShowBatchLog();
  ClearMessageLines();
}

}  // namespace SOLVMOD
