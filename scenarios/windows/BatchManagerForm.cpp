/*
 * Collects the entries of a batch run in a list box, hands them to the batch globals and starts
 * the run. The run type decides what an entry is, a scenario path or a model file name, and
 * changing it empties the list. Scenarios come from the picker through the manager's selection
 * list; model files come from a file dialog or a batch list file. After a change to the list,
 * FollowList brings the buttons and output options into line with it. Starting hides the window,
 * sets the output flags around the run, and afterwards returns to the earlier scenario before the
 * window closes or shows again.
 */
#include "scenarios/windows/BatchManagerForm.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "output/windows/PrintFormatForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/SOLVMOD_BatchRun.h"
#include "scenarios/SelectScenarioForm.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WorkspaceForm.h"

namespace {

constexpr int kHelpTopic = 578;
constexpr int kYes = 6, kNo = 7, kCancel = 2;

}  // namespace

// Lays out the window and connects the handlers; the list is filled only in Load, when the
// scenario manager is consulted.
BatchManagerForm::BatchManagerForm(ui::Backend& backend) : ui::Form(backend, "BatchManagerForm", "Batch Run") {
  using ui::lay::Buttons;
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  helpContextId = kHelpTopic;
  LST_Files.multiSelect = ui::MultiSelect::Extended;
  LST_Files.move(0, 0, 5400, 2700);
  BTN_Add.toolTip = "Add scenarios to batch list";
  FRM_RunType.setLayout(Column({OPT_BatchRunType[0], OPT_BatchRunType[1]}));
  BTN_PrintFormat.toolTip = "Choose the output sections of each run";
  FRM_PrintOptions.setLayout(Row({Column({CHK_Printer, CHK_File, CHK_PDFFile}), Column({BTN_PrintFormat, Stretch()})}));
  setLayout(Column({
      Row({FRM_RunType, Stretch()}),
      LBL_ItemsToRun,
      Row({ui::Layout(LST_Files).minWidth(5400).grow(),
           Column({BTN_Add, BTN_Remove, BTN_ClearList, Stretch()})})
          .grow(),
      Row({BTN_LoadListFile, BTN_SaveListFile, Stretch()}),
      ui::Layout(LBL_ListFile).minWidth(5400),
      Row({FRM_PrintOptions, Stretch()}),
      CHK_CloseWindow,
      Buttons({BTN_Start, BTN_Cancel, BTN_Help}),
  }));

  keyPreview = true;
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::F1) {
      key = 0;
      this->backend().services().showHelp(kHelpTopic);
    } else if (key == ui::Key::Letter('K') && (shift & ui::CtrlMask)) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    CScenarioManager* manager = COMPDATA::ScenarioManager.get();
    if (manager) manager->UpdateCurrentScenario();
    OPT_BatchRunType[0].setValue(true);
    // With at most one scenario there is nothing to run in turn within the model, so that choice
    // is disabled and the window switches to model files.
    if (!manager || manager->NumScenarios() <= 1) {
      OPT_BatchRunType[0].setEnabled(false);
      OPT_BatchRunType[1].setValue(true);
    } else {
      LST_Files.clear();
      for (std::int16_t i = 1; i <= manager->NumScenarios(); ++i) {
        // RunBatch sets this flag on the scenarios it works through, so the list can open with
        // those of the previous batch.
        if (manager->Scenario(i)->IncludeInBatchFile != 0) LST_Files.addItem(manager->Scenario(i)->FullPath());
      }
    }
    FollowList(false);
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  QueryUnload = [this](int mode, bool& cancel) {
    // Any other way of closing is refused and replaced by unload(), which comes back here as
    // FromCode and is let through. Without this test the two would call each other endlessly.
    if (mode == ui::FromCode) return;
    cancel = true;
    unload();
  };
  OPT_BatchRunType.Click = [this](int type) { OnRunType(type); };
  BTN_Add.Click = [this] { OnAdd(); };
  BTN_Remove.Click = [this] { OnRemove(); };
  LST_Files.Click = [this] { BTN_Remove.setEnabled(LST_Files.selCount() > 0); };
  BTN_ClearList.Click = [this] { OnClearList(); };
  BTN_LoadListFile.Click = [this] { OnLoadListFile(); };
  BTN_SaveListFile.Click = [this] { OnSaveListFile(); };
  BTN_PrintFormat.Click = [this] { OnPrintFormat(); };
  BTN_Start.Click = [this] { OnStart(); };
  BTN_Cancel.Click = [this] { unload(); };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kHelpTopic); };
}

std::vector<std::string> BatchManagerForm::Entries() const {
  std::vector<std::string> entries;
  for (int i = 0; i < LST_Files.listCount(); ++i) entries.push_back(LST_Files.list(i));
  return entries;
}

// Everything that needs an entry to act on goes on or off with the list; Remove also needs a
// selected line. Whenever the list has entries, CHK_File is cleared as well, so a tick there holds
// only until the next change to the list.
void BatchManagerForm::FollowList(bool withSave) {
  const bool any = LST_Files.listCount() > 0;
  FRM_PrintOptions.setEnabled(any);
  for (ui::CheckBox* box : {&CHK_Printer, &CHK_File, &CHK_PDFFile}) box->setEnabled(any);
  BTN_PrintFormat.setEnabled(any);
  if (any) CHK_File.setValue(0);
  BTN_Start.setEnabled(any);
  BTN_ClearList.setEnabled(any);
  BTN_SaveListFile.setEnabled(any && withSave);
  BTN_Remove.setEnabled(any && LST_Files.selCount() > 0);
}

// Scenario paths and file names cannot share a list, since RunBatch reads all entries by one
// BatchKind. The list is therefore emptied and everything depending on it disabled until entries
// are added. The Cancel caption is put back because OnStart changes it to Close. Loading a list
// file is offered for model files only.
void BatchManagerForm::OnRunType(int type) {
  LST_Files.clear();
  BTN_ClearList.setEnabled(false);
  BTN_Remove.setEnabled(false);
  BTN_SaveListFile.setEnabled(false);
  FRM_PrintOptions.setEnabled(false);
  for (ui::CheckBox* box : {&CHK_Printer, &CHK_File, &CHK_PDFFile}) box->setEnabled(false);
  BTN_PrintFormat.setEnabled(false);
  BTN_Start.setEnabled(false);
  BTN_Cancel.setCaption("Cancel");
  if (type == 0) {
    BTN_LoadListFile.setEnabled(false);
    LBL_ListFile.setEnabled(false);
    LBL_ListFile.setCaption("Batch List File: ");
    BTN_Add.setCaption("&Add Scenarios...");
    BTN_Add.toolTip = "Add scenarios to batch list";
    LBL_ItemsToRun.setCaption("Scenarios to &Run:");
  } else {
    BTN_LoadListFile.setEnabled(true);
    LBL_ListFile.setEnabled(true);
    BTN_Add.setCaption("&Add Model Files...");
    BTN_Add.toolTip = "Add models files to batch list";
    LBL_ItemsToRun.setCaption("Model Files to &Run:");
  }
  GLOBAL::BatchKind = static_cast<std::int16_t>(type);
}

// For scenarios, the picker is opened with the present entries checked and its result replaces the
// list. For model files, each call appends the one file chosen.
void BatchManagerForm::OnAdd() {
  if (RunType() == 0) {
    CScenarioManager* manager = COMPDATA::ScenarioManager.get();
    if (!manager) return;
    CopyListToBatchGlobals();
    manager->ClearSelectedScenarios();
    for (const std::string& path : Entries()) {
      // Index 0 means no scenario has this path. Such an entry is not passed to the picker, and so
      // drops out when the list is rebuilt after OK.
      if (const std::int16_t index = manager->GetScenarioIndex(path); index != 0) manager->AddToSelectedScenarios(index);
    }
    SelectScenarioForm picker(backend());
    picker.load();
    picker.show(ui::Modal, this);
    // Read before the picker is unloaded. On a cancel the list box has not been touched yet, so
    // the entries stay as they were.
    const bool cancelled = picker.Cancelled;
    picker.unload();
    if (cancelled) return;
    // The picker started from the existing entries, so its answer is the complete list; adding to
    // the old one would duplicate them. The entries now follow the picker's tree order.
    LST_Files.clear();
    for (std::int16_t k = 1; k <= manager->NumberOfSelectedScenarios(); ++k) {
      if (const CScenario* s = manager->Scenario(manager->SelectedScenarios(k))) LST_Files.addItem(s->FullPath());
    }
  } else {
    ui::FileDialogRequest request = FileDialogRequests::Open(
        "Select Batch Model File", "Rurevuv (*.qrl)|*.qrl| All Files (*.*)|*.*", ".qrl");
    request.fileName = "*.qrl";
    const ui::FileDialogResult chosen = backend().services().fileDialog(request);
    if (chosen.cancelled || chosen.fileName.empty()) return;
    LST_Files.addItem(chosen.fileName);
  }
  // A list of scenarios is not offered for saving; only model files are.
  FollowList(RunType() == 1);
}

void BatchManagerForm::OnRemove() {
  for (int i = LST_Files.listCount() - 1; i >= 0; --i) {
    if (LST_Files.selected(i)) LST_Files.removeItem(i);
  }
  FollowList(true);
  BTN_Remove.setEnabled(false);
}

void BatchManagerForm::OnClearList() {
  LST_Files.clear();
  FollowList(false);
}

void BatchManagerForm::OnLoadListFile() {
  ui::FileDialogRequest request = FileDialogRequests::Open(
      "Select Batch List File", "List (*.lst)|*.lst|Text (*.txt)|*.txt|Data (*.dat)|*.dat|All Files (*.*)|*.*",
      ".lst");
  request.fileName = "*.lst";
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  LBL_ListFile.setCaption("Batch List File: " + chosen.fileName);
  ReadListFile(chosen.fileName);
  FollowList(RunType() == 1);
}

// Yes empties the list first and No appends to it; any other answer returns without opening the
// file. That case also returns true, so true means that no read failed, not that entries were
// added.
bool BatchManagerForm::ReadListFile(const std::string& path) {
  if (LST_Files.listCount() > 0) {
    const int answer =
        COMMON::ShowMessageBox("Clear existing list before loading?", COMMON::kMsgQuestion + ui::MbYesNoCancel);
    if (answer == kCancel) return true;
    if (answer == kYes) LST_Files.clear();
    if (answer != kYes && answer != kNo) return true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    COMMON::ShowMessageBox("The following error occurred while opening the file:\r\n\r\n      The file " + path +
                               " could not be read.",
                           COMMON::kMsgExclamation);
    return false;
  }
  // Each line is one entry as it stands, empty lines included; a line ends with CR LF or LF.
  std::string line;
  // The file is opened in binary, so a CR stays at the end of the text: "a.qrl" CR LF is read as
  // "a.qrl" CR and trimmed below. A last line without a line end still counts, and a final line
  // end adds no empty entry.
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    LST_Files.addItem(line);
  }
  // Reaching the end of the file sets the stream's fail state but not bad, so only a real read
  // error gives false.
  return !in.bad();
}

bool BatchManagerForm::WriteListFile(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // Binary mode writes the CR LF as it stands; text mode on Windows would turn it into CR CR LF.
  for (const std::string& entry : Entries()) out << entry << "\r\n";
  // Closing flushes the buffered text, so a write that fails only then, for instance on a full
  // disk, still shows in the test below. A file that could not be opened fails the same test.
  out.close();
  if (out) return true;
  COMMON::Beep();
  COMMON::ShowMessageBox("The following error occurred while saving to file:\r\n\r\n      The file " + path +
                             " could not be written.",
                         COMMON::kMsgExclamation);
  return false;
}

void BatchManagerForm::OnSaveListFile() {
  ui::FileDialogRequest request = FileDialogRequests::SaveAs("Save Batch List File As", "List File (*.lst)|*.lst", "lst");
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  WriteListFile(chosen.fileName);
}

// Slot 0 is a blank filler because RunBatch counts from 1. Two entries give a list of three slots
// and a count of 2.
void BatchManagerForm::CopyListToBatchGlobals() const {
  const std::vector<std::string> entries = Entries();
  GLOBAL::BatchScenarioList.assign(1, std::string());
  GLOBAL::BatchScenarioList.insert(GLOBAL::BatchScenarioList.end(), entries.begin(), entries.end());
  // The cap keeps the count within a 16-bit integer, whose largest value is 32767. Entries beyond
  // 32000 are copied but not counted, so RunBatch does not reach them.
  GLOBAL::BatchScenarioCount = static_cast<std::int16_t>(std::min<std::size_t>(entries.size(), 32000));
}

void BatchManagerForm::OnPrintFormat() {
  // The sections chosen are the Output window's: the batch prints and files its output.
  if (OutputForm* output = OutputForm::Instance(); output && output->enabled() && output->visible()) output->setFocus();
  // Batch mode is on for the whole life of the format window: the inner block destroys the form
  // before the flag is cleared.
  GLOBAL::BatchMode = true;
  {
    PrintFormatForm format(backend());
    format.load();
    format.show(ui::Modal, this);
    format.unload();
  }
  GLOBAL::BatchMode = false;
  if (enabled() && visible()) setFocus();
}

void BatchManagerForm::OnStart() {
  BTN_Cancel.setCaption("&Close");
  const int type = RunType();
  // Checked for scenario batches only, since RunBatch refuses every entry of an untitled model. In
  // a file batch each entry supplies its own model file name. Declining to save, or a result of -1
  // from the save, ends the start with the list intact.
  if (type == 0 && CommonStrings::ToUpper(CommonStrings::TrimBlanks(GLOBAL::ModelFileName)) == "UNTITLED") {
    if (COMMON::ShowMessageBox("The model must be saved before running in Batch Mode. Do you want to save the model now?",
                               COMMON::kMsgExclamation + ui::MbYesNo) != kYes)
      return;
    std::int16_t result = 0;
    DIALOG::SaveModelAs(result);
    if (result == -1) return;
  }
  // Copied at the last moment, so the run uses the list as it stands now, including lines removed
  // or loaded since the last Add.
  CopyListToBatchGlobals();
  if (GLOBAL::BatchScenarioCount == 0) {
    COMMON::ShowMessageBox(type == 0 ? "No Scenarios have been added to the batch list. Please specify the Scenarios "
                                       "you wish to run."
                                     : "No Model Files have been added to the batch list. Please specify the Project "
                                       "Files you wish to run.",
                           COMMON::kMsgInformation);
    return;
  }
  GLOBAL::BatchKind = static_cast<std::int16_t>(type);
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  // Kept as a copy of the path because the run loads one scenario after another and so changes the
  // current one.
  const std::string current = manager ? manager->CurrentPathName() : std::string();
  // Out of the way while the batch runs; shown again afterwards unless it closes.
  hide();
  // The output choices hold for this batch only; they are cleared straight after RunBatch so that
  // a later single run does not print or file its results.
  SOLVMOD::BatchSendToPrinter = CHK_Printer.value() == 1;
  SOLVMOD::BatchSaveToFile = CHK_File.value() == 1;
  SOLVMOD::BatchSaveToPdf = CHK_PDFFile.value() == 1;
  SOLVMOD::RunBatch();
  SOLVMOD::BatchSendToPrinter = SOLVMOD::BatchSaveToFile = SOLVMOD::BatchSaveToPdf = false;
  // Fetched again because RunBatch opens and clears models, so the pointer from before the run is
  // not relied on. A file batch skips the return to a scenario: it ends with a new, empty project.
  manager = COMPDATA::ScenarioManager.get();
  if (type == 0 && manager) {
    // Back on the scenario that was current before the run.
    if (WorkspaceForm* workspace = WorkspaceForm::Instance()) workspace->ClearLastView();
    manager->LoadNewScenario(current);
  }
  if (CHK_CloseWindow.value() == 1) {
    unload();
    return;
  }
  // The window was only hidden, so it returns with its list for another run. This call is modal
  // and lasts until the user closes it.
  show(ui::Modal, CMainWindow::Current());
}
