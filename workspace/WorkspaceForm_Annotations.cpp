// The Workspace's mouse on its annotations: selecting, moving, stretching by the handles and the
// double click that opens the annotation window.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/GLOBAL.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Values.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/AnnotationForm.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceAnnotations.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {
namespace {

// The drag under way: 0 none, 1 moving the selection by an annotation, 2 a handle.
struct Drag {
  int kind = 0;
  std::int16_t index = 0;
  int handle = -1;
  float pressX = 0, pressY = 0, dx = 0, dy = 0;
  bool shown = false;
};
Drag drag;
float lastX = 0, lastY = 0;

std::string ScenarioPath() {
  return COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
}

CAnnotateMgr& Mgr() { return COMPDATA::AnnotateMgr; }

// The annotation under a point: a box first (it lies over the network), then a line when no pipe
// or junction is there. lineHit tells which.
std::int16_t AnnotationAt(WorkspaceForm& w, float x, float y, bool& lineHit) {
  lineHit = false;
  const std::int16_t box = Mgr().FindAnnotationBoxAt(1, ScenarioPath(), x, y);
  if (box > 0) return box;
  std::int16_t hits = 0;
  if (w.FindJunctionIconAtPoint(x, y) > 0 || w.FindPipeAtPoint(x, y, hits) > 0 || w.FindJunctionAtPoint(x, y) > 0) return 0;
  const float tolerance = 8.0f * static_cast<float>(ui::kTwipsPerPixel) / std::max(w.Zoom, 0.05f);
  const std::int16_t line = Mgr().FindAnnotationClick(1, x, y, tolerance);
  if (line > 0 && Mgr().Annotation(line)->IsAnnotationInScenario(1, ScenarioPath())) {
    lineHit = true;
    return line;
  }
  return 0;
}

bool AnySelected() {
  for (std::int16_t i = 1; i <= Mgr().NumAnnotations(); ++i)
    if (Mgr().Annotation(i)->Selected) return true;
  return false;
}

// Draws the stretched outline of the handle's drag at (dx, dy) in exclusive-or on the overlay.
void DrawOutlines(WorkspaceForm& w, float dx, float dy) {
  ui::Canvas& c = w.PIC_Workspace.canvas;
  const bool persistent = c.autoRedraw;
  c.autoRedraw = false;
  if (const CAnnotation* a = Mgr().Annotation(drag.index)) DrawAnnotationStretch(c, *a, drag.handle, dx, dy);
  c.autoRedraw = persistent;
}

}  // namespace

bool AnnotationMouseDown(WorkspaceForm& w, int button, int shift, float x, float y) {
  lastX = x;
  lastY = y;
  drag = Drag{};
  if (button != ui::LeftButton || (w.WorkspaceMode != 0 && w.WorkspaceMode != 5)) return false;
  const std::string path = ScenarioPath();
  // A handle of a selected annotation.
  for (std::int16_t i = Mgr().NumAnnotations(); i >= 1; --i) {
    const CAnnotation& a = *Mgr().Annotation(i);
    if (!a.Selected || a.Locked || !a.IsAnnotationInScenario(1, path)) continue;
    const int handle = AnnotationHandleAt(a, w.Zoom, x, y);
    if (handle < 0) continue;
    drag.kind = 2;
    drag.index = i;
    drag.handle = handle;
    drag.pressX = x;
    drag.pressY = y;
    return true;
  }
  bool lineHit = false;
  const std::int16_t k = AnnotationAt(w, x, y, lineHit);
  if (k == 0) {
    // Elsewhere: the annotations lose their selection unless SHIFT keeps it. The selection they
    // leave is kept for Select Last Selection.
    if (!ShiftHeld(shift) && AnySelected()) {
      SaveSelection();
      Mgr().UnselectAll();
    }
    return false;
  }
  CAnnotation& a = *Mgr().Annotation(k);
  if (ShiftHeld(shift)) {
    if (a.Selected) RemoveAnnotationFromSelection(k);
    else AddAnnotationToSelection(k);
    a.LineClicked = false;
    RedrawWorkspace();
    UpdateEditMenus();
    return true;
  }
  if (!a.Selected) {
    ClearSelection();
    Mgr().UnselectAll();
    AddAnnotationToSelection(k);
  }
  for (std::int16_t i = 1; i <= Mgr().NumAnnotations(); ++i) Mgr().Annotation(i)->LineClicked = false;
  a.LineClicked = lineHit;
  drag.kind = 1;
  drag.index = k;
  drag.pressX = x;
  drag.pressY = y;
  // The selection moves as one, as a drag from one of its pipes or junctions does.
  w.BeginSelectionDrag(x, y);
  RedrawWorkspace();
  UpdateEditMenus();
  return true;
}

bool AnnotationMouseMove(WorkspaceForm& w, int button, int shift, float x, float y) {
  lastX = x;
  lastY = y;
  if (drag.kind == 0) return false;
  if ((button & ui::LeftButton) == 0) return true;
  if (drag.kind == 1) {
    w.DragSelectionTo(x, y);
    return true;
  }
  // After Escape the stretched outline is no longer drawn.
  if (w.GestureCancelled()) {
    w.PIC_Workspace.canvas.clearOverlay();
    drag.shown = false;
    return true;
  }
  if (drag.shown) DrawOutlines(w, drag.dx, drag.dy);
  drag.dx = x - drag.pressX;
  drag.dy = y - drag.pressY;
  if (ShiftHeld(shift)) GetAnnotationLineEnd(1, drag.dx, drag.dy, drag.handle, drag.index);
  DrawOutlines(w, drag.dx, drag.dy);
  drag.shown = true;
  return true;
}

bool AnnotationMouseUp(WorkspaceForm& w, int, int shift, float x, float y) {
  lastX = x;
  lastY = y;
  if (drag.kind == 0) return false;
  const Drag done = drag;
  drag = Drag{};
  w.PIC_Workspace.canvas.clearOverlay();
  if (done.kind == 1) {
    w.EndSelectionDrag(shift, x, y);
    for (std::int16_t i = 1; i <= Mgr().NumAnnotations(); ++i) Mgr().Annotation(i)->LineClicked = false;
    UpdateEditMenus();
    return true;
  }
  float dx = x - done.pressX, dy = y - done.pressY;
  if (ShiftHeld(shift)) GetAnnotationLineEnd(1, dx, dy, done.handle, done.index);
  // Escape during the stretch: the annotation stays as it was.
  if (w.GestureCancelled()) {
    w.ClearGestureCancel();
    dx = dy = 0;
  }
  if (dx == 0 && dy == 0) {
    RedrawWorkspace();
    return true;
  }
  bool cancelled = false;
  COMPDATA::MarkModelChanged(true, true, cancelled);
  if (!cancelled) {
    Mgr().Stretch(done.index, done.handle, dx, dy);
    if (CAnnotation* a = Mgr().Annotation(done.index)) a->CheckLocationProblems(done.handle <= 3 ? 1 : 2);
    ClampAnnotationToWorkspace(done.index);
  }
  for (std::int16_t i = 1; i <= Mgr().NumAnnotations(); ++i) Mgr().Annotation(i)->LineClicked = false;
  RedrawWorkspace();
  UpdateEditMenus();
  return true;
}

void ClampAnnotationToWorkspace(std::int16_t index) {
  CAnnotation* a = Mgr().Annotation(index);
  if (!a) return;
  const float m = 2 * GetQuarterIconSize();
  const WorkspaceForm* w = WorkspaceForm::Instance();
  const float maxWidth = w ? w->MaxWorkspaceWidth : 262136.0f, maxHeight = w ? w->MaxWorkspaceHeight : 262136.0f;
  if (a->X1 > -9990.0f) {
    if (std::fabs(a->TrueX2() - a->TrueX1()) < m) {
      if (a->X2 > a->X1) a->X2 = a->X1 + m;
      else a->X1 = a->X2 + m;
    }
    if (std::fabs(a->TrueY2() - a->TrueY1()) < m) {
      if (a->Y2 > a->Y1) a->Y2 = a->Y1 + m;
      else a->Y1 = a->Y2 + m;
    }
  }
  if (a->LineX1 > -9990.0f && std::fabs(a->TrueLineX2() - a->TrueLineX1()) < m &&
      std::fabs(a->TrueLineY2() - a->TrueLineY1()) < m) {
    if (a->TrueLineX2() + m < maxWidth) a->LineX2 += m;
    else a->LineX1 -= m;
    if (a->TrueLineY2() + m < maxHeight) a->LineY2 += m;
    else a->LineY1 -= m;
  }
}

void GetAnnotationLineEnd(std::int16_t /*window*/, float& dx, float& dy, int handle, std::int16_t index) {
  const CAnnotation* a = index > 0 ? Mgr().Annotation(index) : nullptr;
  if (!a || (handle != 4 && handle != 5)) return;
  const float ex = handle == 4 ? a->TrueLineX1() : a->TrueLineX2(), ey = handle == 4 ? a->TrueLineY1() : a->TrueLineY2();
  const float ox = handle == 4 ? a->TrueLineX2() : a->TrueLineX1(), oy = handle == 4 ? a->TrueLineY2() : a->TrueLineY1();
  if (std::fabs(ex + dx - ox) < std::fabs(ey + dy - oy)) dx = ox - ex;
  else dy = oy - ey;
}

bool AnnotationDblClick(WorkspaceForm& w) {
  bool lineHit = false;
  const std::int16_t k = AnnotationAt(w, lastX, lastY, lineHit);
  if (k == 0) return false;
  drag = Drag{};
  // The window opens only for an annotation that is the whole selection (or with nothing selected).
  if (GLOBAL::NumSelectedPipes > 0 || GLOBAL::NumSelectedJcts > 0 || SelectedAnnotationList().size() > 1) return true;
  ResetToolboxButtons();
  const CAnnotation& a = *Mgr().Annotation(k);
  AnnotationForm form(w.backend());
  form.load();
  form.ParentFormType = a.OwnerForm;
  form.ObjIndex = k;
  form.AnchorX = a.X1;
  form.AnchorY = a.Y1;
  form.StretchX = a.X2;
  form.StretchY = a.Y2;
  form.ShowWorkspaceAnnotation();
  const bool cancelled = form.Cancelled;
  form.unload();
  // A drag that the double click's press began ends here as well.
  if (!cancelled || w.WorkspaceMode == 3) w.WorkspaceMode = 0;
  RedrawWorkspace();
  return true;
}

}  // namespace WORKMOD
