// The Workspace window's part of the editing commands: completing a drag of the selection, and
// the keys of the window.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "platform/ui/Values.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_ArrangeMenu.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

void WorkspaceForm::CompleteMove(int shift, float x, float y) {
  WorkspaceMode = 0;
  PIC_Workspace.canvas.clearOverlay();
  const bool ctrlAlone = shift == 2;
  const bool reverse = COMPDATA::WorkspacePrefs.ReverseCtrl != 0;
  const float dx = x - PressX, dy = y - PressY;
  // A click (released where it was pressed) moves nothing, locked or not.
  if (dx == 0 && dy == 0) {
    WORKMOD::RedrawWorkspace();
    return;
  }
  // A locked object in the selection keeps the whole selection where it is.
  if (WORKMOD::IsAnySelectedLocked()) {
    COMMON::Beep();
    WORKMOD::RedrawWorkspace();
    return;
  }
  bool cancelled = false;
  COMPDATA::MarkModelChanged(true, true, cancelled);
  if (cancelled) {
    WORKMOD::RedrawWorkspace();
    return;
  }
  if (!WORKMOD::MoveSelection(dx, dy, ctrlAlone != reverse)) WORKMOD::RedrawWorkspace();
}

void WorkspaceForm::WorkspaceKeyDown(int& key, int shift) {
  // The main window's bar sees the key first: the menu commands' shortcut keys work while the
  // Workspace is the active window. A plain key typed into a text box of the renumbering wizard
  // stays with the box (Delete there takes a character, not the selection).
  const bool typing = dynamic_cast<ui::TextBox*>(activeControl()) != nullptr && (shift & (ui::CtrlMask | ui::AltMask)) == 0;
  if (main_ && key != 0 && !typing && main_->ABR_Main.forwardShortcut(key, shift)) {
    key = 0;
    return;
  }
  const auto page = [](ui::ScrollBar& bar, int delta) {
    if (bar.visible()) bar.setValue(std::clamp(bar.value() + delta, bar.min, bar.max));
  };
  const bool arrow = key >= 37 && key <= 40;
  if (key == 27) {
    EscapePressed = true;
    // The pipe being drawn is the last of the list.
    if (WorkspaceMode == 1 && FirstMove && GLOBAL::NumPipes > 0) {
      bool closedChanged = false;
      WORKMOD::DeletePipe(GLOBAL::NumPipes, closedChanged);
    }
    WORKMOD::ResetToolboxButtons();
    WORKMOD::RedrawWorkspace();
    return;
  }
  if (arrow) {
    if (shift != 0 || !WORKMOD::IsAnythingSelected()) return;
    const float grid = static_cast<float>(WORKMOD::GetGridSpacing());
    const float step = COMPDATA::WorkspacePrefs.SnapToGrid && grid > 0 ? grid : static_cast<float>(ui::kTwipsPerPixel);
    const float dx = key == 39 ? step : key == 37 ? -step : 0, dy = key == 40 ? step : key == 38 ? -step : 0;
    PressX = PressY = 0;
    CompleteMove(shift, dx, dy);
    return;
  }
  switch (key) {
    case ui::Key::F10:
      if (main_) main_->LoadDevelopersBar();
      break;
    case 33: page(VSC_Workspace, -VSC_Workspace.largeChange); break;
    case 34: page(VSC_Workspace, VSC_Workspace.largeChange); break;
    case 35:
      if (shift == 1) {
        page(HSC_Workspace, HSC_Workspace.max);
        page(VSC_Workspace, VSC_Workspace.max);
      } else if (shift == 0) {
        page(HSC_Workspace, HSC_Workspace.largeChange);
      }
      break;
    case 36:
      if (shift == 1) {
        page(HSC_Workspace, -HSC_Workspace.max);
        page(VSC_Workspace, -VSC_Workspace.max);
      } else if (shift == 0) {
        page(HSC_Workspace, -HSC_Workspace.largeChange);
      }
      break;
    case 123: WORKMOD::SwapWithSavedSelection(); break;
    default: break;
  }
}

void WorkspaceForm::WorkspaceKeyPress(int& ascii) {
  if (ascii != 13 || WorkspaceMode == 9) return;
  const bool oneJct = GLOBAL::NumSelectedJcts == 1 && GLOBAL::NumSelectedPipes == 0;
  const bool onePipe = GLOBAL::NumSelectedPipes == 1 && GLOBAL::NumSelectedJcts == 0;
  const std::vector<std::int16_t> notes = WORKMOD::SelectedAnnotationList();
  if (!oneJct && !onePipe && notes.size() == 1 && GLOBAL::NumSelectedPipes == 0 && GLOBAL::NumSelectedJcts == 0) {
    WORKMOD::EditAnnotation(1, notes.front());
    return;
  }
  if ((!oneJct && !onePipe) || !notes.empty()) return;
  WorkspaceJctIndex = oneJct ? GLOBAL::SelectedJcts[1] : 0;
  WorkspacePipeIndex = onePipe ? GLOBAL::SelectedPipes[1] : 0;
  OpeningSpecWindow = true;
  if (onePipe) {
    float left = 0, top = 0;
    WORKMOD::PlacePipeForm(WorkspacePipeIndex, left, top);
    WORKMOD::OpenSpecWindow(left, top, 0);
  } else {
    WORKMOD::OpenSpecWindow(0.0f, 0.0f, 0);
  }
  OpeningSpecWindow = false;
  UndoFlag = RedoFlag = 0;
  WORKMOD::UpdateEditMenus();
  WORKMOD::RedrawWorkspace();
}
