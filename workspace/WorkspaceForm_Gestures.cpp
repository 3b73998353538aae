// The Workspace's mouse gestures: the hit tests, the press, move and release on the picture and
// on junction icons, box selection and the double click that opens a property window.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/AnnotationForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceAnnotations.h"
#include "workspace/WorkspaceObjects.h"
#include "workspace/WorkspaceForm.h"

using WORKMOD::CtrlHeld;
using WORKMOD::JctAt;
using WORKMOD::OrthogonalDrawing;
using WORKMOD::PipeAt;
using WORKMOD::ShiftHeld;

namespace {



// The icon square holds the point, edges included.
bool InIcon(const CJctCommon& j, float size, float x, float y) {
  return j.ImageLeft() <= x && x <= j.ImageLeft() + size && j.ImageTop() <= y && y <= j.ImageTop() + size;
}

}  // namespace

// ---- hit tests ----

std::int16_t WorkspaceForm::FindPipeAtPoint(float x, float y, std::int16_t& count) const {
  // 8 pixels wide, measured in workspace units.
  const float w = 8.0f * static_cast<float>(ui::kTwipsPerPixel);
  // The scan runs from the newest index down, so where pipes cross the one with the highest number
  // is returned. Pipes, junctions and their vertices are numbered from 1, which leaves 0 free to
  // mean that nothing was hit.
  for (std::int16_t i = GLOBAL::NumPipes; i >= 1; --i) {
    const CPipe* p = PipeAt(i);
    if (!p || p->ShowOnWorkspace == 0) continue;
    // Starts at the second vertex because each test takes the segment back to the vertex before
    // it. A pipe that has one vertex so far has no segment and cannot be hit.
    for (std::int16_t v = 2; v <= p->NumVerticies(); ++v) {
      if (COMMON::IsPointNearLine(x, y, p->Xwksp(static_cast<std::int16_t>(v - 1)), p->Ywksp(static_cast<std::int16_t>(v - 1)),
                                  p->Xwksp(v), p->Ywksp(v), w)) {
        // Adds to the caller's counter without resetting it, and by one at most, since the first
        // hit ends the search. Callers must set it to 0 themselves.
        ++count;
        return i;
      }
    }
  }
  return 0;
}

// Looks at junctions whose ShowOnWorkspace is 8 or 9, while FindJunctionIconAtPoint looks at those
// with 5, so a junction can be found by one of the two tests but not by both. Here the lowest
// index wins where two overlap.
std::int16_t WorkspaceForm::FindJunctionAtPoint(float x, float y) const {
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* j = JctAt(i);
    if (!j || (j->ShowOnWorkspace != 8 && j->ShowOnWorkspace != 9)) continue;
    if (InIcon(*j, std::round(WORKMOD::GetJctIconSize(i, 1, false)), x, y)) return i;
  }
  return 0;
}

std::int16_t WorkspaceForm::FindJunctionIconAtPoint(float x, float y) const {
  // Icons drawn later lie on top: the highest index that holds the point wins.
  for (std::int16_t i = GLOBAL::NumJcts; i >= 1; --i) {
    const CJctCommon* j = JctAt(i);
    if (!j || j->ShowOnWorkspace != 5) continue;
    if (InIcon(*j, WORKMOD::GetJctIconSize(i, 1, false), x, y)) return i;
  }
  return 0;
}

// ---- the picture ----

void WorkspaceForm::WorkspaceMouseDown(int button, int shift, float x, float y) {
  // The double click arrives without coordinates, so WorkspaceDblClick and pictureDblClick work
  // from the last position that a press, move or release stored here.
  lastX_ = x;
  lastY_ = y;
  // In mode 9 the press belongs to the wizard, and none of the press state below is touched.
  if (WorkspaceMode == 9) {
    wizardDown(button, x, y);
    return;
  }
  // These three record who took the press. Move and release go by them and not by what is under
  // the pointer then, so a drag stays with its owner after the pointer has left it. They must be
  // cleared before the new owner is looked for.
  pressedJct_ = 0;
  pressedHandle_ = -1;
  labelPressed_ = false;
  // The vertex handles of the selected pipe lie over everything else.
  if (button == ui::LeftButton && (WorkspaceMode == 0 || WorkspaceMode == 5)) {
    // Handle 0 is a valid handle, so the tests are for >= 0 and -1 stands for no handle.
    const std::int16_t handle = FindPipeHandleAtPoint(x, y);
    if (handle >= 0) {
      pressedHandle_ = handle;
      HandleMouseDown(handle, button, shift, x, y);
      return;
    }
  }
  // This has to be called even in modes where annotations take no press, because it also clears
  // the annotation drag left from before. When it returns false it may still have dropped the
  // annotations' selection.
  if (WORKMOD::AnnotationMouseDown(*this, button, shift, x, y)) return;
  // A label takes the press in the idle mode (in any other it passes the press to the picture);
  // what it passes on goes to the picture.
  if (std::int16_t tag = 0; WorkspaceMode == 0 && FindLabelAtPoint(x, y, tag)) {
    // labelDown returns false for a press it does not want, and that press then goes straight to
    // the picture without the icon test below.
    if (!labelDown(tag, button, shift, x, y)) pictureDown(button, shift, x, y);
    return;
  }
  // An icon lies over the picture and takes the press; its move and release follow it.
  pressedJct_ = FindJunctionIconAtPoint(x, y);
  if (pressedJct_ > 0) JunctionMouseDown(pressedJct_, button, shift, x, y);
  else pictureDown(button, shift, x, y);
}

void WorkspaceForm::WorkspaceMouseMove(int button, int shift, float x, float y) {
  lastX_ = x;
  lastY_ = y;
  if (WorkspaceMode == 9) {
    // Leaving the toolbox for the drawing narrows the toolbox again.
    SetToolboxState(0);
    return;
  }
  // The owners are asked in the same order as at the press: handle, label, annotation, icon,
  // picture. WorkspaceMouseUp keeps this order too; a change to one of the three methods has to be
  // made in the others.
  if (pressedHandle_ >= 0) {
    HandleMouseMove(pressedHandle_, button, shift, x, y);
    return;
  }
  if (labelPressed_) {
    if ((button & ui::LeftButton) != 0) labelMove(x, y);
    return;
  }
  if (WORKMOD::AnnotationMouseMove(*this, button, shift, x, y)) return;
  if (pressedJct_ > 0) JunctionMouseMove(pressedJct_, button, shift, x, y);
  else pictureMove(button, shift, x, y);
}

void WorkspaceForm::WorkspaceMouseUp(int button, int shift, float x, float y) {
  lastX_ = x;
  lastY_ = y;
  if (WorkspaceMode == 9) {
    wizardUp(button, x, y);
    return;
  }
  if (pressedHandle_ >= 0) {
    // The handle is copied and the member cleared before the call, so the form is already without
    // a pressed handle while HandleMouseUp runs. The pressed junction below is treated the same
    // way.
    const std::int16_t handle = pressedHandle_;
    pressedHandle_ = -1;
    HandleMouseUp(handle, button, shift, x, y);
    return;
  }
  if (labelPressed_) {
    labelDrop(x, y);
    return;
  }
  if (WORKMOD::AnnotationMouseUp(*this, button, shift, x, y)) return;
  const std::int16_t j = pressedJct_;
  pressedJct_ = 0;
  if (j > 0) JunctionMouseUp(j, button, shift, x, y);
  else pictureUp(button, shift, x, y);
}

void WorkspaceForm::pictureDown(int button, int shift, float x, float y) {
  // The mode at the time of the press decides the branch below, even though WorkspaceMode itself
  // is rewritten on the way.
  const std::int32_t m = WorkspaceMode;
  PressActive = true;
  DoubleClicked = false;
  FirstMove = false;
  // An Escape that no release has used up swallows this press: the flag is spent, the mode goes
  // back to 0 and no gesture starts. JunctionMouseDown differs, as it drops the flag and carries
  // on.
  if (EscapePressed) {
    EscapePressed = false;
    WorkspaceMode = 0;
    PressActive = false;
    return;
  }
  std::int16_t hits = 0;
  if (button == ui::RightButton) {
    // The information pop-up of the pipe or junction under the pointer, up while the button is.
    if (m == 9) return;
    const std::int16_t p = FindPipeAtPoint(x, y, hits);
    const std::int16_t j = p == 0 ? FindJunctionAtPoint(x, y) : 0;
    if (j > 0) {
      ShowObjectPopup(j, shift, x, y);
    } else if (p > 0) {
      // One parameter carries both kinds of object: junction 7 is passed as 7 and pipe 7 as -7.
      ShowObjectPopup(static_cast<std::int16_t>(-p), shift, x, y);
      WorkspaceMode = 0;
    } else {
      WorkspaceMode = 0;
      if (!LabelRightClick) showContextMenu(x, y);
    }
    return;
  }
  if (button != ui::LeftButton) return;
  // The service gives milliseconds while the timer runs in seconds, so 500 becomes 0.5. The
  // comparisons with PipePressTime depend on this.
  DoubleClickSeconds = backend().services().doubleClickTime() / 1000.0;
  // The vertex handles go at the press; gestureEnd puts them back if a single pipe is the whole
  // selection by then.
  WORKMOD::HideHandles(true);
  const double now = backend().services().timer();
  switch (m) {
    case 0:
    case 5: {
      // CTRL turns the press into a pan, mode 10, if at least one scroll bar shows and the mode is
      // 0. With a selection kept in mode 5 the CTRL press goes on to the hit tests instead.
      if (m == 0 && CtrlHeld(shift) && (HSC_Workspace.visible() || VSC_Workspace.visible())) {
        // The view is saved before the pan changes it. The flag is raised just for this call.
        SaveLastViewFlag = true;
        SaveLastWorkspaceView(false);
        SaveLastViewFlag = false;
        WorkspaceMode = 10;
        PressX = x;
        PressY = y;
        PIC_Workspace.canvas.currentX = x;
        PIC_Workspace.canvas.currentY = y;
        FirstMove = true;
        return;
      }
      // A press that follows a pipe press within a quarter of the double click time, 0.125 s for a
      // setting of 0.5 s, stores its position but leaves selection and mode alone, so it starts no
      // second move.
      if (PipePressTime > 0 && now - PipePressTime < DoubleClickSeconds / 4) {
        PressX = x;
        PressY = y;
        return;
      }
      PressX = x;
      PressY = y;
      // The new mode is gathered here and written at the end, after the redraw. Mode 3 is a move
      // that may follow, 5 a selection built up with SHIFT, and 0 idle.
      std::int32_t next = m;
      const std::int16_t p = FindPipeAtPoint(x, y, hits);
      const std::int16_t j = p == 0 ? FindJunctionAtPoint(x, y) : 0;
      if (p > 0) {
        CPipe& pipe = *PipeAt(p);
        // SHIFT switches the pipe in or out of the selection and starts no move. Taking out the
        // last object gives mode 0, otherwise the mode is 5.
        if (ShiftHeld(shift)) {
          if (pipe.Selected) {
            WORKMOD::RemovePipeFromSelection(p);
            WORKMOD::UpdateObjectToolStates(2, p, false);
            next = NumSelectedObjects() == 0 ? 0 : 5;
          } else {
            WORKMOD::AddPipeToSelection(p);
            WORKMOD::UpdateObjectToolStates(2, p, false);
            next = 5;
          }
        } else {
          // A press on a pipe that is already selected leaves the rest of the selection in place,
          // so the whole group can be dragged by it. A pipe that was not selected replaces the
          // selection first.
          next = 3;
          if (!pipe.Selected) {
            WORKMOD::ClearSelection();
            WORKMOD::AddPipeToSelection(p);
          }
          WORKMOD::UpdateObjectToolStates(2, p, false);
          FirstMove = true;
        }
      } else if (j > 0) {
        CJctCommon& jct = *JctAt(j);
        if (ShiftHeld(shift)) {
          if (jct.Selected) {
            WORKMOD::RemoveJctFromSelection(j);
            WORKMOD::UpdateObjectToolStates(1, j, false);
            next = NumSelectedObjects() == 0 ? 0 : 5;
          } else {
            WORKMOD::AddJctToSelection(j);
            WORKMOD::UpdateObjectToolStates(1, j, false);
            next = 5;
          }
        } else {
          next = 3;
          if (!jct.Selected) {
            WORKMOD::ClearSelection();
            WORKMOD::AddJctToSelection(j);
          }
          WORKMOD::UpdateObjectToolStates(1, j, false);
          FirstMove = true;
        }
      } else {
        // Nothing hit: the selection goes, except with SHIFT alone over a selection.
        if (!(shift == 1 && NumSelectedObjects() > 0)) {
          WORKMOD::ClearSelection();
          WorkspaceMode = 0;
          WORKMOD::RedrawWorkspace();
        }
        // Leaves without touching the click times or assigning the gathered mode. With SHIFT alone
        // over a selection the mode therefore stays what it was.
        return;
      }
      if (next == 5 || next == 3) WORKMOD::RedrawWorkspace();
      // The release time is set 2 s ahead until a real release is seen. In pictureUp the
      // difference is then 2, so with a double click time of 0.5 s the test 0.5 > 2 fails and the
      // click times are not reset.
      if (p > 0) {
        PipePressTime = now;
        PipeReleaseTime = now + 2;
      }
      WorkspaceMode = next;
      return;
    }
    case 1: {
      if (!WORKMOD::CanAddPipe()) {
        SetToolboxPipeButtonState(0);
        return;
      }
      FirstMove = true;
      // The list is used from slot 1, so it needs one slot more than the new index. With 4 pipes
      // the new one gets index 5 and the list must hold at least 6 slots.
      const auto index = static_cast<std::int16_t>(GLOBAL::NumPipes + 1);
      if (GLOBAL::PipeList.size() <= static_cast<std::size_t>(index)) GLOBAL::PipeList.resize(static_cast<std::size_t>(index) + 1);
      // The pipe joins the list at the press, not at the release. From here on GLOBAL::NumPipes
      // names the pipe being drawn, and the move, the release and the Escape key all find it that
      // way.
      GLOBAL::PipeList[static_cast<std::size_t>(index)] = std::make_unique<CPipe>();
      GLOBAL::NumPipes = index;
      CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
      pipe.PipeIndex = index;
      pipe.ScenarioName = JunctionModel::Host().CurrentPathName();
      pipe.ShowNameNum = COMPDATA::WorkspacePrefs.ShowNameNum;
      pipe.UpdateTagOnly(WORKMOD::GetNextPipeNumber(-1));
      pipe.AddVertex(0, x, y, 0.0f);
      // The anchor is read back from the new vertex instead of being taken from x and y, so that
      // the band starts exactly where the vertex stands.
      PressX = pipe.Xwksp(1);
      PressY = pipe.Ywksp(1);
      bandX_ = PressX;
      bandY_ = PressY;
      AnchorVertex = 1;
      SecondAnchorVertex = 0;
      PreviousPathX.fill(-1000.0f);
      PreviousPathY.fill(-1000.0f);
      RubberBandShown = true;
      return;
    }
    case 4:
    case 8:
      FirstMove = true;
      // The moving corner starts on the fixed one, which tells drawRubberBox that there is no
      // earlier box to erase.
      PressX = boxX_ = x;
      PressY = boxY_ = y;
      return;
    case 6:
      PressX = boxX_ = x;
      PressY = boxY_ = y;
      return;
    default: return;
  }
}

void WorkspaceForm::drawRubberBox(float x, float y) {
  // Drawn in exclusive-or: drawing the old box again erases it.
  ui::Canvas& c = PIC_Workspace.canvas;
  // With autoRedraw off the box goes to the overlay and not into the lasting picture. The caller's
  // setting is put back at the end, as are the copy mode and the solid style.
  const bool persistent = c.autoRedraw;
  c.autoRedraw = false;
  c.drawMode = ui::DrawXorPen;
  c.drawStyle = ui::StyleDot;
  c.drawWidth = 1;
  // Exclusive-or with black changes nothing, so a black background needs a white pen. On any other
  // background the background's own colour is used, which turns background pixels black.
  const ui::Color pen = c.backColor == ui::kBlack ? ui::kWhite : c.backColor;
  if (boxX_ != PressX || boxY_ != PressY) c.box(PressX, PressY, boxX_, boxY_, pen, false);
  c.box(PressX, PressY, x, y, pen, false);
  boxX_ = x;
  boxY_ = y;
  c.drawMode = ui::DrawCopyPen;
  c.drawStyle = ui::StyleSolid;
  c.autoRedraw = persistent;
}

void WorkspaceForm::pictureMove(int button, int shift, float x, float y) {
  if (WorkspaceMode == 9) {
    SetToolboxState(0);
    return;
  }
  // After a double click the moves are ignored until the release clears the flag; otherwise the
  // button still held would start dragging.
  if (DoubleClicked) return;
  if (selectionTool_ <= 0 && pipeTool_ <= 0 && zoomTool_ <= 0 && annotationTool_ <= 0 && (button & ui::RightButton) == 0)
    LBL_Toolbox.setVisible(false);
  if ((button & ui::LeftButton) == 0) return;
  switch (WorkspaceMode) {
    case 1: ShowPipeDrawing(shift, x, y, GLOBAL::NumPipes); break;
    case 3:
      // DrawMoveOutline takes x and y by reference and may pull them back inside the workspace.
      // Only this call's copies change, and the release brings its own position.
      DrawMoveOutline(x, y, FirstMove);
      FirstMove = false;
      break;
    case 10:
      DrawPanOutline(x, y, FirstMove);
      FirstMove = false;
      break;
    case 4:
    case 6:
    case 8: drawRubberBox(x, y); break;
    default:
      if (backend().services().timer() - PipePressTime < DoubleClickSeconds / 2 || GLOBAL::NumPipes == 0) WorkspaceMode = 0;
      break;
  }
}

void WorkspaceForm::pictureUp(int button, int shift, float x, float y) {
  const std::int32_t m = WorkspaceMode;
  // Escape during a drag: the release uses up the flag and completes nothing. In mode 1 the flag
  // stays set and the release goes on to CompletePipeEdit.
  if (EscapePressed && m != 9 && m != 1) {
    EscapePressed = false;
    WorkspaceMode = 0;
    PressActive = false;
    WORKMOD::RedrawWorkspace();
    return;
  }
  if (button == ui::RightButton && m != 9) {
    hidePopup();
    FirstMove = false;
    PressActive = false;
    return;
  }
  // This is the release that ends a double click. It clears the flag and leaves before the switch,
  // so the second press completes no move or edit of its own.
  if (DoubleClicked) {
    DoubleClicked = false;
    if (m != 0) WORKMOD::RedrawWorkspace();
    return;
  }
  if (PopupFlag) return;
  bool keepPipe = false, keepSelection = false;
  switch (m) {
    case 1:
      if (pipeTool_ == 1 && !CtrlHeld(shift) && NumSelectedObjects() > 0) WORKMOD::ClearSelection();
      CompletePipeEdit(shift, x, y, GLOBAL::NumPipes);
      // Tool state 2, or CTRL with either state, asks to keep the pipe tool. The value is worked
      // out after CompletePipeEdit, so it reflects any change that call makes to pipeTool_.
      keepPipe = pipeTool_ == 2 || (pipeTool_ > 0 && CtrlHeld(shift));
      break;
    case 2:
      // The first selected pipe is in slot 1, so the list must have more than one slot before it
      // is read.
      if (GLOBAL::NumSelectedPipes >= 1 && GLOBAL::SelectedPipes.size() > 1) CompletePipeEdit(shift, x, y, GLOBAL::SelectedPipes[1]);
      break;
    case 3: CompleteMove(shift, x, y); break;
    case 4: {
      // Values 1 and 3 give action 1, which takes objects out of the selection; 4 and 6 give 2,
      // which reverses them; all others give 0, which adds. The CTRL bit, 2, makes no difference
      // here, as it only decides below whether the tool stays down.
      const std::int16_t action = shift == 1 || shift == 3 ? 1 : shift == 4 || shift == 6 ? 2 : 0;
      SelectInBox(PressX, PressY, x, y, action);
      PIC_Workspace.canvas.clearOverlay();
      WORKMOD::RedrawWorkspace();
      keepSelection = selectionTool_ == 2 || CtrlHeld(shift);
      if (selectionTool_ == 1 && !CtrlHeld(shift)) SetToolboxSelectionButtonState(0);
      break;
    }
    case 6: {
      // The annotation box: the annotation window makes a new annotation over the drag.
      PIC_Workspace.canvas.clearOverlay();
      SetToolboxAnnotationButtonState(0);
      AnnotationForm note(backend());
      note.load();
      // Index 0 stands for an annotation that does not exist yet. The two corners are passed as
      // they were dragged, unsorted, so the second may lie to the left of the first or above it.
      note.ObjIndex = 0;
      note.AnchorX = PressX;
      note.AnchorY = PressY;
      note.StretchX = x;
      note.StretchY = y;
      note.ShowWorkspaceAnnotation();
      note.unload();
      WORKMOD::RedrawWorkspace();
      break;
    }
    case 8: {
      // The zoom box: the view zooms so that the box fills the picture (SHIFT alone: 100 %), at
      // most 200 %, with the box's top left corner at the picture's top left.
      PIC_Workspace.canvas.clearOverlay();
      // The old view is saved first. Both flags then stay down while the zoom and the two scroll
      // bars change one after another, and are raised again before the arrangement and the redraw.
      SaveLastWorkspaceView(false);
      ReadyToUpdate = false;
      SaveLastViewFlag = false;
      const auto oldPercent = static_cast<std::int16_t>(std::lround(100.0f * Zoom));
      std::int16_t newPercent = 100;
      if (shift != 1) {
        // The smaller ratio is used so that the box fits both ways. With a picture of 12000 by
        // 9000 and a box of 8000 by 7500 the ratios are 1.5 and 1.2, giving 120 %. A side of zero
        // length counts as 1.0, which avoids dividing by zero.
        const double across = PressX != x ? PIC_Workspace.width() / std::fabs(PressX - x) : 1.0;
        const double down = PressY != y ? PIC_Workspace.height() / std::fabs(PressY - y) : 1.0;
        // The limit of 200 is applied while the value is still a long. A box one unit wide and
        // high could give over a million percent, which would not fit the 16 bits.
        newPercent = static_cast<std::int16_t>(std::min<long>(200, std::lround(100.0 * std::min(across, down))));
      }
      WORKMOD::SetWorkspaceZoom(oldPercent, newPercent);
      const float unit = WORKMOD::ScrollUnit();
      const auto scrollTo = [unit](ui::ScrollBar& bar, float c) {
        bar.setVisible(true);
        // Turns a workspace position into a bar value: with a unit of 0.1 and a minimum of 0,
        // position 3000 becomes 300. Results past the maximum stop there, and a negative position
        // goes to the minimum.
        const long value = std::lround(unit * c + static_cast<float>(bar.min));
        bar.setValue(c < 0 ? bar.min : value > bar.max ? bar.max : static_cast<int>(value));
      };
      // The lesser coordinate is the left or top edge of the box, whichever way it was dragged.
      scrollTo(HSC_Workspace, std::min(PressX, x));
      scrollTo(VSC_Workspace, std::min(PressY, y));
      SaveLastViewFlag = true;
      ReadyToUpdate = true;
      WORKMOD::ArrangeWorkspace();
      ApplyPictureScale();
      WORKMOD::RedrawWorkspace();
      UndoFlag = RedoFlag = 0;
      WORKMOD::UpdateEditMenus();
      SetToolboxZoomSelectButtonState(0);
      WORKMOD::SetCustomZoomMenu();
      break;
    }
    case 10: {
      ReadyToUpdate = false;
      SaveLastViewFlag = false;
      const float unit = WORKMOD::ScrollUnit();
      // Dragging to the right lowers the bar's value, so the drawing follows the pointer. From
      // value 500 with a unit of 0.1, a press at 3000 released at 2000 gives 500 + 100 = 600. A
      // hidden bar is skipped, so the view pans in the other direction alone.
      const auto pan = [&](ui::ScrollBar& bar, float delta) {
        if (!bar.visible()) return;
        const int value = static_cast<int>(std::lround(bar.value() + delta * unit));
        bar.setValue(std::clamp(value, bar.min, bar.max));
      };
      pan(HSC_Workspace, PressX - x);
      pan(VSC_Workspace, PressY - y);
      SaveLastViewFlag = true;
      ReadyToUpdate = true;
      ApplyPictureScale();
      WORKMOD::RedrawWorkspace();
      UndoFlag = RedoFlag = 0;
      WORKMOD::UpdateEditMenus();
      // This branch returns before gestureEnd and so has to reset the mode and PressActive itself.
      WorkspaceMode = 0;
      LBL_Toolbox.setVisible(false);
      PressActive = false;
      return;
    }
    default:
      if (DoubleClickSeconds > PipeReleaseTime - PipePressTime) {
        ResetClickTimes();
      } else if (GLOBAL::NumSelectedPipes == 1) {
        PipeReleaseTime = backend().services().timer();
        UndoFlag = 0;
        WORKMOD::UpdateEditMenus();
      } else {
        UndoFlag = 0;
        WORKMOD::UpdateEditMenus();
        WORKMOD::UpdateObjectToolStates(0, 0, true);
      }
      break;
  }
  gestureEnd(keepPipe, keepSelection);
}

void WorkspaceForm::gestureEnd(bool keepPipeTool, bool keepSelectionTool) {
  // A single selected pipe (and nothing else) keeps its vertex handles; the press took them away.
  if (GLOBAL::NumSelectedPipes == 1 && GLOBAL::NumSelectedJcts == 0 && GLOBAL::SelectedPipes.size() > 1 &&
      WORKMOD::SelectedAnnotationList().empty()) {
    // The handles are shown again just when they are not already on this pipe.
    if (WORKMOD::HandlesPipe() != GLOBAL::SelectedPipes[1]) WORKMOD::ShowPipeHandles(GLOBAL::SelectedPipes[1]);
  } else if (WORKMOD::HandlesPipe() != 0) {
    WORKMOD::HideHandles(true);
  }
  FirstMove = false;
  if (main_) main_->UpdateToolStates(CMainWindow::kWorkspaceWindow);
  WORKMOD::UpdateLockToolState(WORKMOD::IsAnySelectedLocked());
  // Mode 1 lasts as long as pipeTool_ is above 0, whatever keepPipeTool says. Mode 4 needs both
  // keepSelectionTool and a selection tool that is still down. Any other mode ends at 0.
  if (WorkspaceMode == 1 && keepPipeTool && pipeTool_ > 0) WorkspaceMode = 1;
  else if (WorkspaceMode == 4 && keepSelectionTool && selectionTool_ > 0) WorkspaceMode = 4;
  else if (WorkspaceMode == 1 && pipeTool_ > 0) WorkspaceMode = 1;
  else WorkspaceMode = 0;
  PressActive = false;
}

// ---- junction icons ----

void WorkspaceForm::JunctionMouseDown(std::int16_t j, int button, int shift, float x, float y) {
  DoubleClicked = false;
  StartJunction = 0;
  if (WorkspaceMode == 9) return;
  // Cleared here so that the calls to pictureDown below do not take an old Escape for their own
  // and swallow the press.
  EscapePressed = false;
  if (annotationTool_ > 0) {
    SetToolboxAnnotationButtonState(0);
    return;
  }
  CJctCommon* jct = JctAt(j);
  if (!jct) return;
  if (button == ui::RightButton) {
    ShowObjectPopup(j, shift, x, y);
    WorkspaceMode = 0;
    return;
  }
  if (button != ui::LeftButton || PopupFlag) return;
  FirstMove = true;
  switch (WorkspaceMode) {
    case 0:
    case 5:
      // The same selection rules as for a pipe or junction hit in pictureDown, except that
      // WorkspaceMode is written at once and no click times are kept.
      if (ShiftHeld(shift)) {
        if (jct->Selected) {
          WORKMOD::RemoveJctFromSelection(j);
          WorkspaceMode = NumSelectedObjects() == 0 ? 0 : 5;
        } else {
          WORKMOD::AddJctToSelection(j);
          WorkspaceMode = 5;
        }
        WORKMOD::UpdateObjectToolStates(1, j, false);
      } else {
        if (!jct->Selected) {
          WORKMOD::ClearSelection();
          WORKMOD::AddJctToSelection(j);
        }
        PressX = x;
        PressY = y;
        WORKMOD::UpdateObjectToolStates(1, j, false);
        WorkspaceMode = 3;
      }
      WORKMOD::RedrawWorkspace();
      break;
    case 1: {
      // Set before pictureDown creates the pipe, and kept until JunctionMouseUp has completed it.
      StartJunction = j;
      const float s = std::round(WORKMOD::GetJctIconSize(j, 1, false));
      // With AutoAdjust the pipe starts at the icon's centre wherever the icon was pressed: a left
      // edge of 1000 and a size of 300 give 1150.
      if (COMPDATA::WorkspacePrefs.AutoAdjust != 0) pictureDown(button, shift, jct->ImageLeft() + s / 2, jct->ImageTop() + s / 2);
      else pictureDown(button, shift, x, y);
      break;
    }
    case 4:
    case 8: pictureDown(button, shift, x, y); break;
    default: break;
  }
}

void WorkspaceForm::JunctionMouseMove(std::int16_t /*j*/, int button, int shift, float x, float y) {
  if (PopupFlag) return;
  if (WorkspaceMode == 9) {
    SetToolboxState(0);
    return;
  }
  if ((button & ui::LeftButton) == 0 || DoubleClicked) return;
  switch (WorkspaceMode) {
    case 1: ShowPipeDrawing(shift, x, y, GLOBAL::NumPipes); break;
    case 3:
      DrawMoveOutline(x, y, FirstMove);
      FirstMove = false;
      break;
    case 4:
    case 8: pictureMove(button, shift, x, y); break;
    default: break;
  }
}

void WorkspaceForm::JunctionMouseUp(std::int16_t j, int button, int shift, float x, float y) {
  if (WorkspaceMode == 9) return;
  // This also covers mode 1. Escape can already have deleted the pipe being drawn, and
  // GLOBAL::NumPipes would then name a different pipe if the code below ran.
  if (EscapePressed) {
    EscapePressed = false;
    WorkspaceMode = 0;
    StartJunction = 0;
    WORKMOD::RedrawWorkspace();
    return;
  }
  if (DoubleClicked) {
    DoubleClicked = false;
    if (WorkspaceMode != 0) WORKMOD::RedrawWorkspace();
    StartJunction = 0;
    return;
  }
  if (button == ui::RightButton) {
    hidePopup();
    return;
  }
  if (PopupFlag || button != ui::LeftButton) return;
  bool keepPipe = false, keepSelection = false;
  switch (WorkspaceMode) {
    case 1: {
      // The release ends the pipe on the icon it lies in (the size of the pressed icon).
      const float s = WORKMOD::GetJctIconSize(j, 1, false);
      float ex = x, ey = y;
      // The first icon in index order that holds the point is taken. If none does, or AutoAdjust
      // is off, the pipe ends at the point of release itself.
      for (std::int16_t k = 1; k <= GLOBAL::NumJcts; ++k) {
        const CJctCommon* other = JctAt(k);
        if (!other || !InIcon(*other, s, x, y)) continue;
        if (COMPDATA::WorkspacePrefs.AutoAdjust != 0) {
          ex = other->ImageLeft() + s / 2;
          ey = other->ImageTop() + s / 2;
        }
        break;
      }
      if (pipeTool_ == 1 && !CtrlHeld(shift) && NumSelectedObjects() > 0) WORKMOD::ClearSelection();
      CompletePipeEdit(shift, ex, ey, GLOBAL::NumPipes);
      keepPipe = pipeTool_ == 2 || (pipeTool_ > 0 && CtrlHeld(shift));
      break;
    }
    case 4:
    case 8:
      StartJunction = 0;
      // pictureUp finishes with gestureEnd on its own, so this case returns instead of running it
      // a second time.
      pictureUp(button, shift, x, y);
      return;
    case 3:
      // Released where it was pressed: the icon was clicked, not moved.
      if (x == PressX && y == PressY) {
        // Ends the move without CompleteMove; the model is not marked as changed.
        WorkspaceMode = 0;
        PIC_Workspace.canvas.clearOverlay();
        WORKMOD::RefreshSelectedObjects();
      } else {
        CompleteMove(shift, x, y);
      }
      break;
    default:
      WORKMOD::RefreshSelectedObjects();
      WORKMOD::RedrawWorkspace();
      break;
  }
  gestureEnd(keepPipe, keepSelection);
  // Cleared last, since CompletePipeEdit runs while it still names the icon where the pipe began.
  StartJunction = 0;
}

// ---- box selection ----

void WorkspaceForm::SelectInBox(float x1, float y1, float x2, float y2, std::int16_t action) {
  // The direction has to be noted before the corners are sorted. A drag from x 5000 to 2000
  // becomes the range 2000 to 5000, and without the flag it would look like one made from left to
  // right.
  bool rightToLeft = false;
  if (x1 > x2) {
    std::swap(x1, x2);
    rightToLeft = true;
  }
  if (y1 > y2) std::swap(y1, y2);
  // Objects that lie partly in the box count only for a drag from right to left, and only with the
  // preference on. In all other cases an object must lie wholly inside.
  const bool partial = rightToLeft && COMPDATA::WorkspacePrefs.ReverseSelectBehavior != 0;
  bool locked = false, special = false;
  const auto apply = [action](bool& mark) {
    if (action == 0) mark = true;
    else if (action == 1) mark = false;
    else mark = !mark;
  };
  // Edges count as inside here, while the whole-object tests for icons and annotations are strict.
  // A pipe vertex on the edge is in, but an icon touching the edge is not.
  const auto inBox = [&](float x, float y) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; };
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    CJctCommon* j = JctAt(i);
    if (!j) continue;
    const float l = j->ImageLeft(), t = j->ImageTop(), s = WORKMOD::GetJctIconSize(i, 1, true);
    bool inside = l > x1 && l + s < x2 && t > y1 && t + s < y2;
    if (!inside && partial) inside = inBox(l, t) || inBox(l, t + s) || inBox(l + s, t) || inBox(l + s, t + s);
    if (!inside) continue;
    apply(j->Selected);
    if (j->Locked) locked = true;
    if (j->SpecialCondition() > 0) special = true;
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    CPipe* p = PipeAt(i);
    // A pipe without vertices must be skipped, because the loop below would run zero times and
    // leave it marked as inside.
    if (!p || p->NumVerticies() < 1) continue;
    bool inside = true;
    for (std::int16_t v = 1; v <= p->NumVerticies() && inside; ++v) inside = inBox(p->Xwksp(v), p->Ywksp(v));
    if (!inside && partial) {
      int segment = 0, endCode = 0;
      // Finds a pipe that crosses the box without having a vertex in it. The call takes both x
      // limits first and then both y limits, already sorted.
      inside = CommonNumbers::PipeIntersectsRect(x1, x2, y1, y2, i, false, segment, endCode);
    }
    if (!inside) continue;
    apply(p->Selected);
    if (p->Selected && p->Locked) locked = true;
  }
  // The Workspace's annotations of the current scenario: inside when every part they show is.
  CAnnotateMgr& notes = COMPDATA::AnnotateMgr;
  const std::string path = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  const auto strictlyIn = [&](float l, float t, float r, float b) { return l > x1 && r < x2 && t > y1 && b < y2; };
  for (std::int16_t i = 1; i <= notes.NumAnnotations(); ++i) {
    CAnnotation& a = *notes.Annotation(i);
    if (a.OwnerForm != 1 || !a.IsAnnotationInScenario(1, path)) continue;
    const bool hasText = a.ShowText || a.ShowTextBox, hasLine = a.ShowLine && a.LineX1 > -9990.0f;
    // An annotation that shows nothing has to leave here: the test below treats a part that is not
    // shown as being inside, so it would be selected by any box.
    if (!hasText && !hasLine) continue;
    bool inside = (!hasText || strictlyIn(a.TrueX1(), a.TrueY1(), a.TrueX2(), a.TrueY2())) &&
                  (!hasLine || strictlyIn(std::min(a.TrueLineX1(), a.TrueLineX2()), std::min(a.TrueLineY1(), a.TrueLineY2()),
                                          std::max(a.TrueLineX1(), a.TrueLineX2()), std::max(a.TrueLineY1(), a.TrueLineY2())));
    if (!inside && partial) {
      inside = inBox(a.X1, a.Y1) || inBox(a.X2, a.Y1) || inBox(a.X1, a.Y2) || inBox(a.X2, a.Y2);
      // The line is tested by the corners of the rectangle its two ends span, not by the points
      // along it.
      if (!inside && hasLine)
        inside = inBox(a.TrueLineX1(), a.TrueLineY1()) || inBox(a.TrueLineX2(), a.TrueLineY1()) ||
                 inBox(a.TrueLineX1(), a.TrueLineY2()) || inBox(a.TrueLineX2(), a.TrueLineY2());
    }
    if (!inside) continue;
    apply(a.Selected);
    if (a.Selected && a.Locked) locked = true;
  }
  // The loops change the Selected marks on the objects and not the GLOBAL lists and counts, so
  // this call has to come after all three of them.
  WORKMOD::SelectAllShownObjects();
  WORKMOD::UpdateLockToolState(locked);
  WORKMOD::SetSpecialConditionsTool(special);
}

// ---- double click ----

void WorkspaceForm::WorkspaceDblClick() {
  // The renumber wizard takes clicks only.
  if (WorkspaceMode == 9) return;
  // Set before anything opens, so that the release belonging to this click is swallowed by
  // pictureUp or JunctionMouseUp.
  DoubleClicked = true;
  if (WORKMOD::AnnotationDblClick(*this)) return;
  // The end handle of the selected pipe stands on the junction there: a double click on it is on
  // the junction, which becomes the selection and opens, as when nothing was selected.
  if (pressedHandle_ >= 0 || FindPipeHandleAtPoint(lastX_, lastY_) >= 0) {
    if (const std::int16_t j = FindJunctionIconAtPoint(lastX_, lastY_); j > 0) {
      // The second press may have taken the handle. Without this the release would go to
      // HandleMouseUp and be treated as the end of a vertex drag.
      pressedHandle_ = -1;
      WorkspaceMode = 0;
      PressActive = false;
      WORKMOD::HideHandles(true);
      // Makes the junction the whole selection, which lets it pass the test in pictureDblClick
      // that otherwise refuses a junction while a pipe is selected.
      WORKMOD::SelectSingleObject(j);
    }
  }
  // A label lies over the picture and takes the double click.
  if (std::int16_t tag = 0; FindLabelAtPoint(lastX_, lastY_, tag)) {
    LabelDblClick(tag);
    return;
  }
  pictureDblClick();
}

bool WorkspaceForm::pictureDblClick() {
  DoubleClicked = true;
  // A drawing tool down or a pop-up showing: the double click opens nothing.
  if (WorkspaceMode == 9 || PopupFlag || selectionTool_ > 0 || pipeTool_ > 0 || zoomTool_ > 0 || annotationTool_ > 0)
    return true;
  const float x = lastX_, y = lastY_;
  std::int16_t hits = 0;
  // Same precedence as for a press: icon, then pipe, then the junctions that FindJunctionAtPoint
  // covers. At most one of j and p ends up above 0.
  std::int16_t j = FindJunctionIconAtPoint(x, y);
  std::int16_t p = j == 0 ? FindPipeAtPoint(x, y, hits) : 0;
  if (j == 0 && p == 0) j = FindJunctionAtPoint(x, y);
  if (j == 0 && p == 0) {
    // Nothing was hit, so the flag is taken back and the release is handled as an ordinary one.
    // The false result tells the caller that the double click was not used.
    DoubleClicked = false;
    return false;
  }
  // A window opens only for an object that is the whole selection (or with nothing else
  // selected): a junction with a pipe, another junction or an annotation selected, or a pipe with
  // another pipe, a junction or an annotation selected, opens nothing.
  const bool annotationSelected = !WORKMOD::SelectedAnnotationList().empty();
  if (annotationSelected || (j > 0 && (GLOBAL::NumSelectedPipes > 0 || GLOBAL::NumSelectedJcts > 1)) ||
      (p > 0 && (GLOBAL::NumSelectedPipes > 1 || GLOBAL::NumSelectedJcts > 0)))
    return true;
  WORKMOD::ResetToolboxButtons();
  // One of the two indexes is 0 here, and the other names the object whose window opens. Both must
  // be set before OpenSpecWindow.
  WorkspaceJctIndex = j;
  WorkspacePipeIndex = p;
  OpeningSpecWindow = true;
  // A pipe's window opens by the pipe, a junction's beside its icon.
  if (p > 0) {
    float left = 0, top = 0;
    WORKMOD::PlacePipeForm(p, left, top);
    WORKMOD::OpenSpecWindow(left, top, 0);
  } else {
    WORKMOD::OpenSpecWindow(0.0f, 0.0f, 0);
  }
  OpeningSpecWindow = false;
  WORKMOD::RedrawWorkspace();
  return true;
}

// ---- a selection dragged by an annotation ----

void WorkspaceForm::BeginSelectionDrag(float x, float y) {
  // Puts the form in the state that a plain press on a pipe or junction leads to, so the drag uses
  // the same outline and the same CompleteMove. The caller must have settled the selection first.
  PressX = x;
  PressY = y;
  FirstMove = true;
  EscapePressed = false;
  PressActive = true;
  WorkspaceMode = 3;
}

void WorkspaceForm::DragSelectionTo(float x, float y) {
  // DrawMoveOutline sets the mode to 0 when it meets a locked object or an Escape. Later moves of
  // the same drag then stop here, so the beep is not repeated.
  if (WorkspaceMode != 3 || DoubleClicked) return;
  DrawMoveOutline(x, y, FirstMove);
  FirstMove = false;
}

void WorkspaceForm::EndSelectionDrag(int shift, float x, float y) {
  PIC_Workspace.canvas.clearOverlay();
  // A mode other than 3 means that the drag was ended on the way. The release then redraws and
  // moves nothing.
  if (EscapePressed || WorkspaceMode != 3) {
    EscapePressed = false;
    WorkspaceMode = 0;
    WORKMOD::RedrawWorkspace();
  } else {
    CompleteMove(shift, x, y);
  }
  FirstMove = false;
  PressActive = false;
  WorkspaceMode = 0;
  if (main_) main_->UpdateToolStates(CMainWindow::kWorkspaceWindow);
  WORKMOD::UpdateLockToolState(WORKMOD::IsAnySelectedLocked());
}

// ---- outlines of a move and of a pan ----

namespace {

// The dotted exclusive-or pen of the outlines, in the colour that shows on the picture's back.
void OutlinePen(ui::Canvas& c) {
  // Leaves the canvas in exclusive-or mode with a dotted style; the callers must set copy mode and
  // solid style again when they have finished.
  c.drawMode = ui::DrawXorPen;
  c.drawStyle = ui::StyleDot;
  c.drawWidth = 1;
}

// The outline of a junction's icon and of a pipe's segments, shifted by (dx, dy).
void OutlineJunction(ui::Canvas& c, std::int16_t j, float dx, float dy, ui::Color pen) {
  const CJctCommon* jct = WORKMOD::JctAt(j);
  if (!jct || jct->ShowOnWorkspace == 0) return;
  const float s = WORKMOD::GetJctIconSize(j, 1, false);
  c.box(jct->ImageLeft() + dx, jct->ImageTop() + dy, jct->ImageLeft() + s + dx, jct->ImageTop() + s + dy, pen, false);
}

void OutlinePipe(ui::Canvas& c, std::int16_t p, float dx, float dy, ui::Color pen) {
  const CPipe* pipe = WORKMOD::PipeAt(p);
  if (!pipe || pipe->ShowOnWorkspace == 0) return;
  // Stops one short of the last vertex because each line runs to the next one: 4 vertices give 3
  // segments.
  for (std::int16_t v = 1; v < pipe->NumVerticies(); ++v)
    c.line(pipe->Xwksp(v) + dx, pipe->Ywksp(v) + dy, pipe->Xwksp(static_cast<std::int16_t>(v + 1)) + dx,
           pipe->Ywksp(static_cast<std::int16_t>(v + 1)) + dy, pen);
}

}  // namespace

// Takes x and y by reference and writes back the position held inside the workspace, then outlines
// the selected objects there. It can also end the drag by setting the mode to 0.
void WorkspaceForm::DrawMoveOutline(float& x, float& y, bool first) {
  // A locked object in the selection: nothing moves.
  if (WORKMOD::IsAnySelectedLocked()) {
    PIC_Workspace.canvas.clearOverlay();
    WORKMOD::RedrawWorkspace();
    COMMON::Beep();
    // With the mode at 0 the following moves no longer come here, and the release does not reach
    // CompleteMove.
    WorkspaceMode = 0;
    PressActive = false;
    return;
  }
  float left = 0, right = 0, top = 0, bottom = 0;
  WORKMOD::GetSelectionExtent(true, left, right, top, bottom);
  // A right edge smaller than the left one means there is no extent, and the pointer is then left
  // as it is.
  if (right >= left) {
    // The dragged extent stays inside the workspace.
    if (x - (PressX - left) < 0) x = PressX - left;
    // The pointer keeps its distance from the edges of the extent. With an extent from 1000 to
    // 3000, a press at 1500 and a workspace 10000 wide, x stays between 500 and 8500; at 8500 the
    // right edge is at 10000.
    if (x + (right - PressX) > MaxWorkspaceWidth) x = MaxWorkspaceWidth - (right - PressX);
    if (y - (PressY - top) < 0) y = PressY - top;
    if (y + (bottom - PressY) > MaxWorkspaceHeight) y = MaxWorkspaceHeight - (bottom - PressY);
  }
  (void)first;
  // Taken after the limits above, so that the outline shows the limited offset.
  const float dx = x - PressX, dy = y - PressY;
  ui::Canvas& c = PIC_Workspace.canvas;
  const bool persistent = c.autoRedraw;
  c.autoRedraw = false;
  // The outline at the last offset goes with the overlay; the new one is drawn unless Escape
  // ended the drag.
  c.clearOverlay();
  if (!EscapePressed) {
    OutlinePen(c);
    const ui::Color pen = c.backColor == ui::kBlack ? ui::kWhite : c.backColor;
    // Bounded by the count and by the length of the list, which is used from slot 1, so a count
    // larger than the list reads nothing past its end.
    for (std::int16_t k = 1; k <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(k) < GLOBAL::SelectedJcts.size(); ++k)
      OutlineJunction(c, GLOBAL::SelectedJcts[static_cast<std::size_t>(k)], dx, dy, pen);
    for (std::int16_t k = 1; k <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(k) < GLOBAL::SelectedPipes.size(); ++k)
      OutlinePipe(c, GLOBAL::SelectedPipes[static_cast<std::size_t>(k)], dx, dy, pen);
    for (std::int16_t a : WORKMOD::SelectedAnnotationList())
      if (const CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(a)) DrawAnnotationMovement(c, *note, dx, dy);
  }
  c.drawMode = ui::DrawCopyPen;
  c.drawStyle = ui::StyleSolid;
  c.autoRedraw = persistent;
  if (EscapePressed) {
    WorkspaceMode = 0;
    WORKMOD::RedrawWorkspace();
  }
}

void WorkspaceForm::DrawPanOutline(float& x, float& y, bool first) {
  (void)first;
  const float unit = WORKMOD::ScrollUnit();
  // The view cannot be dragged past the ends of the scroll bars.
  const auto clamp = [unit](const ui::ScrollBar& bar, float press, float& at) {
    // A hidden bar sets no limit, and a unit of 0 or less would make the divisions below
    // meaningless.
    if (!bar.visible() || unit <= 0) return;
    const double a = bar.value() + (press - at) * unit;
    // Solves the formula above for the pointer position at which the bar reaches its end. With
    // value 500, maximum 800, unit 0.1 and a press at 3000, a pointer at -1000 would give 900, so
    // it is moved to -3000 + 3000 = 0, which gives 800.
    if (a > bar.max) at = static_cast<float>((bar.value() - bar.max) / unit + press);
    else if (a < bar.min) at = static_cast<float>((bar.value() - bar.min) / unit + press);
  };
  clamp(HSC_Workspace, PressX, x);
  clamp(VSC_Workspace, PressY, y);
  const float dx = x - PressX, dy = y - PressY;
  ui::Canvas& c = PIC_Workspace.canvas;
  const bool persistent = c.autoRedraw;
  c.autoRedraw = false;
  c.clearOverlay();
  if (!EscapePressed) {
    OutlinePen(c);
    const ui::Color pen = c.backColor == ui::kBlack ? ui::kWhite : c.backColor;
    // A pan shifts the whole view, so every junction and pipe is passed on, selected or not; the
    // helpers leave out those that are not shown.
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) OutlineJunction(c, j, dx, dy, pen);
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) OutlinePipe(c, p, dx, dy, pen);
    // The Workspace's annotations of the scenario shown go along with the drawing.
    const std::string path = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
    for (std::int16_t a = 1; a <= COMPDATA::AnnotateMgr.NumAnnotations(); ++a)
      if (const CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(a); note && note->IsAnnotationInScenario(1, path))
        DrawAnnotationMovement(c, *note, dx, dy);
  }
  c.drawMode = ui::DrawCopyPen;
  c.drawStyle = ui::StyleSolid;
  c.autoRedraw = persistent;
  // Escape ends the pan here: the overlay is already empty, and with the mode at 0 the release
  // does not scroll the view.
  if (EscapePressed) {
    WorkspaceMode = 0;
    WORKMOD::RedrawWorkspace();
  }
}
