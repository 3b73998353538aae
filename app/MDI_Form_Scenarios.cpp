// The main window's scenario commands: the Scenario Manager and Batch Run windows, the switch
// back to the previous scenario and the disconnected scenario made of the last run's results.
#include <string>

#include "app/MDI_Form.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/windows/NameForm.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/windows/BatchManagerForm.h"
#include "scenarios/windows/ScenarioMgrForm.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

// Runs the main window's scenario commands and brings the window in line with a model that may
// have been exchanged: ModelDataChanged first, then UpdateToolStates for the window in front. The
// manager and batch commands leave the work to a modal window and afterwards set the caption
// again, without asking whether anything was changed there. The other two call the shared scenario
// manager directly under an hourglass, once they have checked that it exists and that there is a
// previous scenario or a loaded result to work from.
void MDI_Form::MNU_ViewScenarioManager() {
  if (!COMPDATA::ScenarioManager) return;
  ScenarioMgrForm window(backend());
  window.FormUsage = 0;
  {
    // The guard lives only for the load. Its block closes before the modal show, so the user does
    // not work in the window under an hourglass.
    ui::HourglassGuard hourglass(backend().services());
    window.load();
  }
  window.show(ui::Modal, this);
  window.unload();
  setCaption(WORKMOD::MainCaption());
  ModelDataChanged();
  UpdateToolStates(PrimaryWindowActive);
}

void MDI_Form::MNU_ViewLastScenario() {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (!manager || !manager->LastScenarioExists()) return;
  {
    ui::HourglassGuard hourglass(backend().services());
    // The last view is cleared while the old scenario is still loaded. Without a workspace form
    // the switch goes on all the same.
    if (WorkspaceForm* workspace = WorkspaceForm::Instance()) workspace->ClearLastView();
    manager->LoadNewScenario(manager->PreviousPathName);
  }
  ModelDataChanged();
  UpdateToolStates(PrimaryWindowActive);
}

void MDI_Form::MNU_ViewDisconnectedScenario() {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  // The new scenario is made of the results of a run.
  if (!manager || !COMPDATA::OutputControl.ResultsLoaded) return;
  // The time steps of an extended-time run are only at hand right after the run.
  if (AnalysisType() == 0 && SOLVMOD::ResultsFromArchive) {
    COMMON::ShowMessageBox("Cannot create disconnected scenario. When running PLD simulation, a disconnected scenario "
                           "can only be created after the PLD run. If you unload/reload the scenario you cannot make a "
                           "disconnected scenario.\r\n\r\nIt is recommended that you rerun the PLD simulation and then "
                           "create the disconnected scenario.",
                           COMMON::kMsgInformation);
    return;
  }
  NameForm dialog(backend());
  dialog.load();
  dialog.setCaption("Create Disconnected Scenario");
  dialog.LBL_Header.setCaption("Disconnected Scenario &Name:");
  dialog.CharsNotAllowed = "/";
  dialog.TXT_Name.setText("Disconnected Scenario");
  dialog.TXT_Name.selectAll();
  dialog.show(ui::Modal, this);
  // Both answers are copied out before the dialog is unloaded. Cancel is tested ahead of the name,
  // so a cancelled dialog with an empty box ends silently instead of with the message about the
  // name.
  const bool cancelled = dialog.Cancelled;
  std::string name = CommonStrings::TrimBlanks(dialog.TXT_Name.text());
  dialog.unload();
  if (cancelled) return;
  if (name.empty()) {
    COMMON::ShowMessageBox("Not a valid name. Disconnected scenario was not created.", COMMON::kMsgInformation);
    return;
  }
  {
    ui::HourglassGuard hourglass(backend().services());
    manager->MakeDisconnectedScenario(name);
  }
  ModelDataChanged();
  UpdateToolStates(PrimaryWindowActive);
  COMMON::ShowMessageBox("The disconnected scenario was created successfully.\r\n\r\nNOTE: The active scenario is still the "
                         "original scenario. Use the Scenario Manager to change to the newly created disconnected "
                         "scenario.",
                         COMMON::kMsgInformation);
}

void MDI_Form::MNU_FileStartBatchRun() {
  BatchManagerForm window(backend());
  window.load();
  window.show(ui::Modal, this);
  window.unload();
  setCaption(WORKMOD::MainCaption());
  ModelDataChanged();
  UpdateToolStates(PrimaryWindowActive);
}
