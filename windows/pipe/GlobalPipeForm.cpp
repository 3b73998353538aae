/*
 * Applies checked parameters of a template pipe to the chosen pipes and keeps the edit reversible
 * until OK. ChoosePipeData edits a new template in slot 0 of GLOBAL::PipeList, and
 * FillGridFromTemplate shows its data in the grid. ApplyChanges copies the checked rows into each
 * chosen pipe, after saving a backup the first time. OnOk releases that backup and OnCancel
 * restores it. Model pipes are handled from index 1 up, so slot 0 stays free for the template.
 */
#include "windows/pipe/GlobalPipeForm.h"

#include <cstddef>
#include <string>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/InfoForm.h"
#include "files/CBackup.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/fluids/FLUID.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "output/windows/SelectSpecialForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "windows/pipe/PipeEditGrid.h"
#include "windows/pipe/PipeForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

constexpr int kHelpContext = 521;

// Gives null both when the list is empty and when slot 0 holds no pipe, so callers have one test
// for a missing template.
CPipe* SlotZero() { return GLOBAL::PipeList.empty() ? nullptr : GLOBAL::PipeList[0].get(); }

// Puts a blank temporary pipe in slot 0 and destroys the one it held. The list is resized only
// when empty, so pipes from index 1 up are left alone.
void NewTemplate() {
  if (GLOBAL::PipeList.empty()) GLOBAL::PipeList.resize(1);
  GLOBAL::PipeList[0] = std::make_unique<CPipe>();
  GLOBAL::PipeList[0]->ThisIsATempObj = true;
}

}  // namespace

GlobalPipeForm::GlobalPipeForm(ui::Backend& backend) : Form(backend, "GlobalPipeForm", "Global Pipe Edit") {
  keyPreview = true;
  using namespace ui::lay;
  LST_Pipes.multiSelect = ui::MultiSelect::Extended;
  LST_Pipes.tabStops = {30};
  OPT_DisplayPipes[0].toolTip = "Show All Pipes";
  OPT_DisplayPipes[1].toolTip = "Only Show Pipes Currently Selected";
  OPT_ShowGEParams[0].toolTip = "Show All Parameters";
  OPT_ShowGEParams[1].toolTip = "Show Parameters Selected by User";
  OPT_ShowGEParams[2].toolTip = "Collapse All Categories";
  setLayout(Column(
      {Row({Column({LBL_Pipes, Row({OPT_DisplayPipes[0], OPT_DisplayPipes[1]}), ui::Layout(LST_Pipes).minWidth(3000).grow(),
                    LBL_PipeCount, Row({BTN_Select[0], BTN_Select[1], BTN_Select[2]}), Row({BTN_Select[3], BTN_Select[4]})}),
            Column({Row({BTN_OpenSpecWindow, Stretch(), BTN_ApplyChanges}), LBL_GridHidden, LBL_Parameters,
                    Row({OPT_ShowGEParams[0], OPT_ShowGEParams[1], OPT_ShowGEParams[2]}),
                    ui::Layout(GRD_SpecificPipeChanges).minWidth(8400).grow(),
                    Row({BTN_SelectData[0], BTN_SelectData[1], BTN_SelectData[2], Stretch()})})
                .grow()})
           .grow(),
       Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
  // The grid gets a function instead of a pointer because the template object is replaced over
  // time; a stored pointer would dangle after NewTemplate.
  PipeEditGrid::Attach(GRD_SpecificPipeChanges, [] { return static_cast<const CPipe*>(SlotZero()); });
  Load = [this] { OnLoad(); };
  LST_Pipes.Click = [this] { UpdateCount(); };
  OPT_DisplayPipes.Click = [this](int i) {
    if (i == 0) {
      // Refilling rebuilds the list, so the selection is taken first by item data and set again
      // afterwards. Row numbers would not do, since a shortened list numbers its rows differently.
      const std::vector<std::int32_t> chosen = SelectSpecialForm::SelectedItemData(LST_Pipes);
      PIPEMod::FillPipeList(LST_Pipes, false, false);
      SelectSpecialForm::PresetList(LST_Pipes, chosen);
    } else {
      // Runs from the last row to the first because a removal shifts the later rows up. After row
      // 2 goes, old row 3 becomes row 2, but it has already been visited. Only list rows are
      // removed, not pipes.
      for (int item = LST_Pipes.listCount() - 1; item >= 0; --item)
        if (!LST_Pipes.selected(item)) LST_Pipes.removeItem(item);
    }
    UpdateCount();
  };
  BTN_Select.Click = [this](int i) {
    if (i == 4) {
      SelectSpecialForm::ChooseInList(*this, 2, LST_Pipes);
    } else {
      // Indexed by button: All gives -1, None 0, Invert 1 and Workspace 2. Special, index 4, has
      // branched off above, so the index stays within the table.
      static const int modes[] = {-1, 0, 1, 2};
      CommonControls::SetListSelection(modes[i], LST_Pipes, true);
    }
    UpdateCount();
  };
  BTN_OpenSpecWindow.Click = [this] { ChoosePipeData(); };
  OPT_ShowGEParams.Click = [this](int i) { PipeEditGrid::ShowRows(GRD_SpecificPipeChanges, i); };
  BTN_SelectData.Click = [this](int i) { CommonControls::SetGridCheckCells(i == 0 ? -1 : i == 1 ? 0 : 1, GRD_SpecificPipeChanges); };
  BTN_ApplyChanges.Click = [this] { ApplyChanges(); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpContext); };
  KeyDown = [](int& key, int shift) {
    if (key == 112) {
      DIALOG::ShowHelpContext(kHelpContext);
      key = 0;
    } else if (key == 'K' && shift == 2) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    }
  };
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromCode && visible()) {
      OnCancel();
      // Set whatever OnCancel did: either it has hidden the window, or the user chose to keep
      // editing and the window must stay open.
      cancel = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

GlobalPipeForm::~GlobalPipeForm() = default;

void GlobalPipeForm::ShowGlobalPipeEdit(ui::Backend& backend, ui::Form* owner) {
  if (GLOBAL::NumPipes <= 0) {
    COMMON::ShowMessageBox("Cannot open global edit because there are no pipes in the model.", COMMON::kMsgInformation);
    return;
  }
  // The window lives only for this call, so each edit starts with applied_ false and takes its own
  // backup.
  GlobalPipeForm window(backend);
  window.load();
  window.show(ui::Modal, owner);
  window.unload();
  window.release();
}

void GlobalPipeForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  PIPEMod::FillPipeList(LST_Pipes, true, false);
  OPT_DisplayPipes[0].setValue(true);
  ShowGrid(false);
  // Apply waits for a filled grid and OK for a completed apply, so OK cannot be clicked before
  // ApplyChanges has run through.
  BTN_ApplyChanges.setEnabled(false);
  BTN_OK.setEnabled(false);
  UpdateCount();
}

void GlobalPipeForm::ShowGrid(bool shown) {
  GRD_SpecificPipeChanges.setVisible(shown);
  LBL_Parameters.setVisible(shown);
  LBL_GridHidden.setVisible(!shown);
  for (int i = 0; i < 3; ++i) {
    OPT_ShowGEParams[i].setVisible(shown);
    BTN_SelectData[i].setVisible(shown);
  }
}

void GlobalPipeForm::UpdateCount() {
  int selected = 0;
  for (int i = 0; i < LST_Pipes.listCount(); ++i)
    if (LST_Pipes.selected(i)) ++selected;
  // Passes three counts: selected rows, listed rows and pipes in the model. With 20 pipes and the
  // list cut down to 5 selected ones, they are 5, 5 and 20.
  LBL_PipeCount.setCaption(WORKMOD::GetListCountCaption(selected, LST_Pipes.listCount(), GLOBAL::NumPipes, "Selected:"));
}

void GlobalPipeForm::ChoosePipeData() {
  // The earlier template stays in slot 0 until the pipe window returns with OK, so the grid
  // never shows data other than what Apply copies.
  std::unique_ptr<CPipe> earlier;
  // Ownership moves to this local because NewTemplate would otherwise destroy the earlier
  // template, which is needed again if the user cancels.
  if (!GLOBAL::PipeList.empty()) earlier = std::move(GLOBAL::PipeList[0]);
  NewTemplate();
  PipeForm window(backend());
  window.CurrentPipeIndex = 0;
  {
    // The inner scope ends the hourglass before the modal window is shown.
    ui::HourglassGuard hourglass(backend().services());
    window.load();
  }
  window.SetFormUsage(1);
  window.show(ui::Modal, this);
  // Read before unload and release, while the window's state is still intact.
  const bool cancelled = window.Cancelled;
  window.unload();
  window.release();
  if (cancelled) {
    // Destroys the abandoned template. If there was no earlier one, slot 0 becomes null, which
    // SlotZero's callers allow for.
    GLOBAL::PipeList[0] = std::move(earlier);
    return;
  }
  FillGridFromTemplate();
}

void GlobalPipeForm::FillGridFromTemplate() {
  if (!SlotZero()) return;
  BTN_ApplyChanges.setEnabled(true);
  ShowGrid(true);
  OPT_ShowGEParams[0].setValue(true);
  SlotZero()->FillEditGrid(GRD_SpecificPipeChanges);
  GRD_SpecificPipeChanges.setColAlignment(3, 1);
  GRD_SpecificPipeChanges.setColAlignment(4, 1);
  // Columns are fitted after the grid is filled, so that the widths can follow the new contents.
  PipeEditGrid::FitAllColumns(GRD_SpecificPipeChanges);
  GRD_SpecificPipeChanges.select(0, 0);
}

void GlobalPipeForm::ApplyChanges() {
  std::string refusal;
  const std::vector<std::int32_t> chosen = SelectSpecialForm::SelectedItemData(LST_Pipes);
  if (chosen.empty()) refusal = "No pipes are selected. First select at least one pipe before making changes.";
  else if (PipeEditGrid::CountChecked(GRD_SpecificPipeChanges) == 0)
    refusal = "No parameters are selected. First select at least one parameter before making changes.";
  const CPipe* source = SlotZero();
  if (refusal.empty() && !source) refusal = "No parameters are selected. First select at least one parameter before making changes.";
  if (!refusal.empty()) {
    COMMON::Beep();
    COMMON::ShowMessageBox(refusal + " No changes were made.", COMMON::kMsgExclamation);
    return;
  }
  // A true result ends the apply before the backup is made or a pipe is touched.
  if (GRAPHICS::ConfirmClearResults(false)) return;
  // Only the first apply saves the pipes. A second save would overwrite the original state with
  // already changed data, and Cancel could no longer get back to it.
  if (!applied_) {
    applied_ = true;
    if (!GLOBAL::Backup) GLOBAL::Backup = std::make_unique<CBackup>();
    GLOBAL::Backup->SaveObjects(0);
  }
  // Entry 0 is a blank placeholder and messages count from 1. Two messages give a size of 3 and n
  // = 2 below; a size of 1 means no problems.
  std::vector<std::string> problems{std::string()};
  {
    ui::HourglassGuard hourglass(backend().services());
    for (const std::int32_t index : chosen) {
      // Skips the template in slot 0, numbers beyond the list and empty slots.
      if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size() || !GLOBAL::PipeList[static_cast<std::size_t>(index)])
        continue;
      CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
      // Old messages are cleared first, so the list shown at the end holds only problems from this
      // apply.
      pipe.ClearErrorArray();
      if (pipe.CopyDataFromGrid(*source, GRD_SpecificPipeChanges))
        for (std::int16_t e = 1; e <= pipe.GetNumErrorArray(); ++e) problems.push_back(pipe.GetErrorArray(e));
      pipe.UpdateHTResistanceOrder();
      pipe.UpdateLabel(true);
      // A pipe is passed as its negated number, so pipe 7 goes in as -7; OnCancel does the same.
      WORKMOD::UpdateAllObjectLabels(static_cast<std::int16_t>(-index), 1);
      // The changed data now belong to the scenario being edited.
      if (const CScenarioManager* manager = COMPDATA::ScenarioManager.get()) pipe.ScenarioName = manager->CurrentPathName();
      pipe.IsPipeDefined(false);
    }
  }
  WORKMOD::RefreshModelStatus(false, false);
  if (problems.size() > 1) {
    int n = static_cast<int>(problems.size()) - 1;
    CommonStrings::RemoveDuplicateStrings(problems, n, false);
    InfoForm info(backend());
    info.load();
    info.setCaption("Pipe Data Change Errors");
    info.LBL_Header.setCaption("List of Problem Pipes:");
    info.ShowDataWithArray(problems, static_cast<std::int16_t>(n), true, true);
    info.unload();
    info.release();
  }
  COMMON::ShowMessageBox("Changes completed.", COMMON::kMsgInformation);
  BTN_OK.setEnabled(true);
}

void GlobalPipeForm::OnOk() {
  bool declined = false;
  COMPDATA::MarkModelChanged(false, true, declined);
  // Leaves the window open with the backup intact, so Cancel can still undo the changes.
  if (declined) return;
  if (PRIMARY::IsToolChecked(1211)) COMPDATA::UpdateAllConnections(true);
  // Pipes closed or opened change which pipes and junctions the network closes off.
  SOLVMOD::SetModelStatus(false, false, true);
  WORKMOD::RedrawWorkspace();
  // From here on the changes are final, as the saved pipes are given up.
  if (GLOBAL::Backup) GLOBAL::Backup->ReleaseObjects(0);
  FLUID::RemoveUnusedFluids();
  NewTemplate();
  hide();
}

void GlobalPipeForm::OnCancel() {
  if (applied_) {
    // Asked only if something was applied. Any answer but 6, Yes in Windows message boxes, returns
    // to the window with the changes still in place.
    if (COMMON::ShowMessageBox("Are you sure you want to cancel all global changes to pipes?", 4 + COMMON::kMsgQuestion) != 6)
      return;
    if (GLOBAL::Backup) GLOBAL::Backup->RestoreObjects(0);
    // Labels are updated after the restore so that they show the restored data. The loop is
    // bounded by both the pipe count and the list size, and empty slots are passed over.
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i)
      if (GLOBAL::PipeList[static_cast<std::size_t>(i)]) WORKMOD::UpdateAllObjectLabels(static_cast<std::int16_t>(-i), 1);
    WORKMOD::RedrawWorkspace();
  }
  FLUID::RemoveUnusedFluids();
  NewTemplate();
  hide();
}
