// The main window's Arrange commands that this build carries out, the validation of the
// cost-estimating link's scenario, and the view list of the Model Data window's toolbar band.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "app/MDI_Form.h"
#include "app/PRIMARY.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/windows/CancelForm.h"
#include "files/CommonFiles.h"
#include "files/IOFILES.h"
#include "links/Kbase.h"
#include "links/KbaseBuildForm.h"
#include "links/KbaseDeleteForm.h"
#include "links/KbaseEditForm.h"
#include "links/KbaseReadForm.h"
#include "model/junctions/JunctionWindows.h"
#include "model/pipes/PIPEMod.h"
#include "output/GRAPHICS.h"
#include "output/INPUTMOD.h"
#include "output/windows/InputForm.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/ZoomForm.h"

// ---- Arrange ----

void MDI_Form::MNU_ArrangePrimary(int index) {
  switch (index) {
    case 0: arrange(Cascade); break;
    case 1: arrange(TileHorizontal); break;
    case 2: arrange(TileVertical); break;
    case 3:
      // Minimizing comes first because the final arrange step lines up the icons of minimized
      // windows. A window that has no form yet gives null and is passed over.
      for (int window = kWorkspaceWindow; window <= kVisualReportWindow; ++window)
        if (ui::Form* form = PRIMARY::GetPrimaryForm(window)) form->setWindowState(ui::WindowState::Minimized);
      arrange(ArrangeIcons);
      break;
    default: break;
  }
}

// Unlike MNU_ArrangeRotateSelection, these two ask no results question here. The sign gives the
// direction: 1 is right, -1 is left.
void MDI_Form::MNU_ArrangeRotateRight() { WORKMOD::RotateSelectedJctIcons(1); }
void MDI_Form::MNU_ArrangeRotateLeft() { WORKMOD::RotateSelectedJctIcons(-1); }

void MDI_Form::MNU_ArrangeRotateSelection(std::int16_t direction) {
  // A true return means the command must stop, so the selection is turned only after a false one.
  // The other edit commands below read it the same way.
  if (GRAPHICS::ConfirmClearResults(false)) return;
  WORKMOD::RotateSelection(direction);
}

void MDI_Form::MNU_EditWorkspace(int toolId) {
  // Delete is the one command here that also acts on the Visual Report. It takes the annotation
  // path without the results question; every other id needs the Workspace active.
  if (PrimaryWindowActive == kVisualReportWindow && toolId == 1105) {
    GRAPHICS::DeleteVisualReportAnnotation();
    return;
  }
  if (PrimaryWindowActive != kWorkspaceWindow) return;
  // Undo asks the results question itself.
  if (toolId == 1101) {
    WORKMOD::UndoLastEdit();
    return;
  }
  // The lock changes nothing of the results.
  if (toolId == 1608) {
    // The check mark still shows the present lock state, so its inverse is the state to apply.
    WORKMOD::ApplyArrangeLock(!PRIMARY::IsToolChecked(1608));
    return;
  }
  // Tested before the question, so that nobody is asked to give up results for a command with
  // nothing to act on.
  if (toolId == 1110 && !WORKMOD::IsAnythingSelected()) return;
  if (GRAPHICS::ConfirmClearResults(false)) return;
  switch (toolId) {
    case 1110: WORKMOD::ToggleSelectionClosed(); break;
    case 1102: WORKMOD::CutSelection(); break;
    case 1104: WORKMOD::PasteFromClipboard(); break;
    case 1105: WORKMOD::DeleteSelection(); break;
    case 1106: WORKMOD::DuplicateSelection(); break;
    default: break;
  }
}

namespace {

// Indexed by zoom choice 0 to 3. Fit (4) and custom (5) have no entry, so a choice must be tested
// below 4 before it is used as an index.
constexpr std::int16_t kZoomPresets[] = {100, 75, 50, 25};

// The zoom entry (0 to 5) that carries the check mark; -1 for none.
int CheckedZoomChoice() {
  // The zoom entries are tools 1230 to 1235, so choice 2 (50%) is tool 1232. If several are
  // checked, the lowest wins.
  for (int i = 0; i <= 5; ++i)
    if (PRIMARY::IsToolChecked(1230 + i)) return i;
  return -1;
}

}  // namespace

// The pointer leads into the form itself, so it is valid only while that form exists. Null also
// covers an active window whose form is not made yet.
float* MDI_Form::ActiveZoomFactor() {
  if (PrimaryWindowActive == kWorkspaceWindow && workspaceForm_) return &workspaceForm_->Zoom;
  if (PrimaryWindowActive == kVisualReportWindow && visualForm_) return &visualForm_->Zoom;
  return nullptr;
}

// The zoom commands call this only after ActiveZoomFactor gave a non-null pointer. The Workspace
// branch relies on that, as it uses workspaceForm_ without a test.
void MDI_Form::ApplyZoomPercent(std::int16_t oldPercent, std::int16_t newPercent, bool fit) {
  ui::HourglassGuard hourglass(backend().services());
  if (PrimaryWindowActive == kVisualReportWindow) {
    WORKMOD::SetVisualReportZoom(oldPercent, newPercent);
    if (fit) WORKMOD::ApplyVisualReportZoom(6);
    WORKMOD::SetCustomZoomMenu2();
    return;
  }
  // The view is saved before the zoom changes, so it is the old one that is kept. The flag then
  // stays off while the zoom and the fit are applied, and is set to true afterwards whatever it
  // was before.
  workspaceForm_->SaveLastWorkspaceView(false);
  workspaceForm_->SaveLastViewFlag = false;
  WORKMOD::SetWorkspaceZoom(oldPercent, newPercent);
  if (fit) WORKMOD::ZoomToObjects(5);
  workspaceForm_->SaveLastViewFlag = true;
  WORKMOD::SetCustomZoomMenu();
  WORKMOD::UpdateEditMenus();
}

void MDI_Form::MNU_ViewZoom(int choice) {
  float* zoom = ActiveZoomFactor();
  const int old = CheckedZoomChoice();
  if (!zoom || old < 0 || choice < 0 || choice > 5) return;
  // Custom is let through when already checked, so that its window can be opened again for another
  // percentage.
  if (old == choice && old != 1 && old != 5) return;
  ui::Form* window = PrimaryForm(PrimaryWindowActive);
  // This return must stay above the check mark changes, or a fit refused for a minimized window
  // would still move the mark.
  if (choice == 4 && window && window->windowState() == ui::WindowState::Minimized) return;
  // The old mark is cleared before the new one is set. In the other order, choosing the same entry
  // again would leave it unchecked.
  PRIMARY::SetToolCheck(1230 + old, false);
  PRIMARY::SetToolCheck(1230 + choice, true);
  const auto present = static_cast<std::int16_t>(std::lround(*zoom * 100.0f));
  // A checked preset gives its exact percentage; under fit or custom the old percentage is the
  // rounded zoom factor, so 0.63 gives 63.
  const std::int16_t oldPercent = old < 4 ? kZoomPresets[old] : present;
  std::int16_t newPercent = present;
  if (choice < 4) {
    newPercent = kZoomPresets[choice];
  } else if (choice == 4) {
    newPercent = PrimaryWindowActive == kVisualReportWindow ? WORKMOD::GetVisualReportFitZoom() : WORKMOD::GetWorkspaceFitZoom();
  } else {
    ZoomForm box(backend());
    box.SourceFormFlag = PrimaryWindowActive;
    box.Zoom = *zoom;
    box.show(ui::Modal, this);
    const bool cancelled = box.Cancelled;
    // The entered factor is held to 2 to 200 percent: 3.5 becomes 200 and 0.01 becomes 2. It is
    // read before the box is unloaded.
    newPercent = static_cast<std::int16_t>(std::lround(std::clamp(box.Zoom, 0.02f, 2.0f) * 100.0f));
    box.unload();
    if (cancelled) {
      PRIMARY::SetToolCheck(1230 + old, false);
      PRIMARY::SetToolCheck(1230 + choice, false);
      return;
    }
  }
  ApplyZoomPercent(oldPercent, newPercent, choice == 4);
}

void MDI_Form::MNU_ViewZoomIn() {
  float* zoom = ActiveZoomFactor();
  const int checked = CheckedZoomChoice();
  if (!zoom || checked < 0) return;
  // A lower choice is a larger zoom, so one step down the index goes from 50% (2) to 75% (1).
  if (checked >= 1 && checked <= 3) {
    MNU_ViewZoom(checked - 1);
    return;
  }
  const auto p = static_cast<std::int16_t>(std::lround(*zoom * 100.0f));
  if (p >= 200) {
    COMMON::Beep();
    return;
  }
  // From 100% up the step is 25 with a ceiling of 200, so 190 gives 200. Below 100, under fit or
  // custom, the integer division finds the first preset above p: 60 / 25 is 2, giving choice 1
  // (75%), and 10 gives choice 3 (25%).
  if (p >= 100) ApplyZoomPercent(p, static_cast<std::int16_t>(std::min(p + 25, 200)), false);
  else MNU_ViewZoom(std::max(0, 3 - p / 25));
}

void MDI_Form::MNU_ViewZoomOut() {
  float* zoom = ActiveZoomFactor();
  const int checked = CheckedZoomChoice();
  if (!zoom || checked < 0) return;
  if (checked <= 2) {
    MNU_ViewZoom(checked + 1);
    return;
  }
  const auto p = static_cast<std::int16_t>(std::lround(*zoom * 100.0f));
  if (p < 3) {
    COMMON::Beep();
    return;
  }
  // From 125% up the step is 25, so 130 gives 105. At 25% and below the steps shrink: 25 gives 20,
  // and 5 gives 4. In between, the division picks a preset: 110 gives choice 0 (100%), 60 choice 2
  // (50%) and 30 choice 3 (25%).
  if (p >= 125) ApplyZoomPercent(p, static_cast<std::int16_t>(p - 25), false);
  else if (p <= 25) ApplyZoomPercent(p, static_cast<std::int16_t>(p >= 6 ? p - 5 : p - 1), false);
  else MNU_ViewZoom(std::min(3, 4 - p / 25));
}

void MDI_Form::MNU_ArrangeAlign(std::int16_t code, std::int16_t kind) {
  // The window test comes first, so the results question is not asked when the Workspace is not
  // active.
  if (PrimaryWindowActive != kWorkspaceWindow || GRAPHICS::ConfirmClearResults(false)) return;
  WORKMOD::ArrangeSelectedObjects(code, kind);
}

// ---- Database: the cost-estimating link ----

bool MDI_Form::CheckKbaseCostData(const std::string& word) {
  // One optimized junction is enough; the pipes are counted only when no junction qualifies.
  if (Junction::AnyJctOptimized() > 0 || PIPEMod::CountOptimizedPipes() > 0) return true;
  COMMON::ShowMessageBox("Cannot " + word +
                             " Kbase cost data because no pipes or junctions have cost reporting or optimization "
                             "enabled. This can be enabled on each Pipe and Junction Specifications window.",
                         COMMON::kMsgInformation);
  return false;
}

void MDI_Form::MNU_DatabaseKbaseValidate() {
  if (!StartForm::CommandLineTwoFiles) return;
  if (!CheckKbaseCostData("validate")) return;
  CancelForm progress(backend());
  progress.load();
  progress.setCaption("Validating Kbase Scenario...");
  // Caption, label and Work are all in place before the window is shown. Work receives the form
  // itself, and the form is unloaded and released only after ShowKbaseValidate returns.
  progress.PrimeLabel = "Please wait. Validating Kbase scenario.\r\n\r\n";
  progress.SetLabel(progress.PrimeLabel);
  progress.Work = [](CancelForm& f) { Kbase::ValidateKbase(f); };
  progress.ShowKbaseValidate();
  progress.unload();
  progress.release();
}

void MDI_Form::MNU_DatabaseKbaseLink(int toolId) {
  if (!StartForm::CommandLineTwoFiles) return;
  // Any id other than 1550 to 1552 counts as edit, here and in the switch below. A new command
  // needs a case in both, or the message would name the wrong action.
  const char* word = toolId == 1550 ? "build" : toolId == 1551 ? "delete" : toolId == 1552 ? "read" : "edit";
  if (!CheckKbaseCostData(word)) return;
  // Each window lists what it works on; it opens the project only when it sends or reads.
  switch (toolId) {
    case 1550: KbaseBuildForm::ShowBuildForm(backend(), this); break;
    case 1551: KbaseDeleteForm::ShowKbaseDelete(backend(), this); break;
    case 1552: KbaseReadForm::ShowKbaseRead(backend(), this); break;
    default: KbaseEditForm::ShowKbaseEdit(backend(), this); break;
  }
}

// ---- the list tools of the primary windows' bands ----

namespace {
// The entries stand in the order of MNU_ViewZoom's choices 0 to 5, so reordering them would break
// the match between list index and choice.
constexpr std::array<const char*, 6> kZoomChoices = {"100%", "75%", "50%", "25%", "Fit", "Custom..."};
constexpr std::array<const char*, 5> kViewChoices = {"General, Pipes and Junctions", "Pipes and Junctions Only",
                                                     "Pipes Only", "Junctions Only", "General Only"};
}  // namespace

int MDI_Form::ToolbarComboOf(int window) {
  switch (window) {
    case kWorkspaceWindow: return 412;
    case kVisualReportWindow: return 413;
    case kModelDataWindow: return kModelDataViewChoiceTool;
    case kOutputWindow: return 417;
    default: return 0;
  }
}

void MDI_Form::SetupToolbarCombo(int window) {
  const int id = ToolbarComboOf(window);
  ui::Tool* tool = id ? ABR_Main.tool(id) : nullptr;
  if (!tool) return;
  // The choice is read before the list is replaced. An empty list, or an index of -1, gives the
  // first entry.
  const int kept = tool->list.empty() ? 0 : std::max(0, tool->listIndex);
  if (window == kModelDataWindow || window == kOutputWindow) tool->list.assign(kViewChoices.begin(), kViewChoices.end());
  else tool->list.assign(kZoomChoices.begin(), kZoomChoices.end());
  tool->listIndex = -1;
  // A kept index beyond the new list falls back to the first entry: 5 stays 5 among the six zoom
  // entries but becomes 0 among the five view entries.
  SetToolComboIndex(tool->id, kept < static_cast<int>(tool->list.size()) ? kept : 0);
  ABR_Main.recalcLayout();
}

void MDI_Form::SetupAllToolbarCombos() {
  // The Graph Results window is left out because ToolbarComboOf has no list tool for it.
  for (int window : {kWorkspaceWindow, kModelDataWindow, kOutputWindow, kVisualReportWindow}) SetupToolbarCombo(window);
}

void MDI_Form::LoadDevelopersBar() {
  if (!GLOBAL::ExeMode) return;
  const std::string path = CommonFiles::BuildFilePath("DEVELOPER.TB", CommonFiles::kProgramFolder);
  if (!CommonFiles::FileExists(path)) return;
  ABR_Main.setToolVisible(2000, true);
  ABR_Main.loadLayout(path);
  // The lists are filled by the program, so they are filled again once the layout has been loaded
  // over the bar.
  SetupAllToolbarCombos();
  IOFILES::ReadLastFilesList();
  backend().services().setMousePointer(ui::MousePointer::Default);
}

void MDI_Form::SetToolComboIndex(int toolId, int index) {
  // The former flag is put back rather than false, so a caller that has already suppressed the
  // event keeps it suppressed after this call.
  const bool suppress = SuppressToolbarComboEvent;
  SuppressToolbarComboEvent = true;
  ABR_Main.setListIndex(toolId, index);
  SuppressToolbarComboEvent = suppress;
}

// ---- bands ----

void MDI_Form::MenuHeaderOpened() {
  // UpdateToolStates records its window in MenuIndex, so opening further menus for the same window
  // skips the work. A change that affects the tools without changing the window must call
  // UpdateToolStates itself.
  if (MenuIndex != PrimaryWindowActive) UpdateToolStates(PrimaryWindowActive);
  // A menu taken from the Workspace leaves its toolbox on the selection tool.
  if (PrimaryWindowActive == kWorkspaceWindow) WORKMOD::ResetToolboxButtons();
}

void MDI_Form::OnBandOpen(ui::Band& band) {
  // As every command does, an opening menu first pauses a graph animation that is playing.
  PauseGraphAnimation();
  // Band names are compared in upper case, so the spelling in a layout file may differ in case.
  const std::string name = CommonStrings::ToUpper(band.name);
  if (PRIMARY::IsMenuBandName(band.name) && name != "MAINMENU" && name != "MENUDEVELOPER") {
    // As the menu's header: the tool states of the active window before the menu drops down.
    MenuHeaderOpened();
  } else if (name == "PRIMARY" || name == "NUDGE" || name == "ALIGN") {
    band.setting = 0;
    if (name == "ALIGN") AlignTarget = 1650;
  }
}

void MDI_Form::OnBandReset(const std::string& bandName) {
  const std::string path = BuiltInBarLayoutFile();
  if (!ABR_Main.loadBand(path, bandName)) {
    COMMON::ShowMessageBox("Could not reset. Default toolbar file '" + path + "' was not found.",
                           COMMON::kMsgExclamation);
    return;
  }
  // The band just read from the file lacks the entries filled in at run time, so its window's list
  // is set up again. A band that belongs to no primary window matches nothing here.
  for (int window = kWorkspaceWindow; window <= kVisualReportWindow; ++window)
    if (CommonStrings::ToUpper(bandName) == CommonStrings::ToUpper(PRIMARY::GetBandName(window))) SetupToolbarCombo(window);
}
