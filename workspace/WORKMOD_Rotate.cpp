// Turning the Workspace selection a quarter turn about the centre of its bounding rectangle, and
// turning the icons of the selected junctions with it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/GLOBAL.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Preferences.h"
#include "workspace/WORKMOD_Workspace.h"

namespace WORKMOD {

float WorkspaceWidth = 0.0f;
float WorkspaceHeight = 0.0f;

namespace {

CPipe* RotatePipeAt(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

CJctCommon* RotateJctAt(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

std::vector<CPipe*> RotateSelectedPipes() {
  std::vector<CPipe*> pipes;
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size(); ++i)
    if (CPipe* p = RotatePipeAt(GLOBAL::SelectedPipes[static_cast<std::size_t>(i)])) pipes.push_back(p);
  return pipes;
}

std::vector<CJctCommon*> RotateSelectedJcts() {
  std::vector<CJctCommon*> jcts;
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i)
    if (CJctCommon* j = RotateJctAt(GLOBAL::SelectedJcts[static_cast<std::size_t>(i)])) jcts.push_back(j);
  return jcts;
}

// The selected Workspace annotations; those anchored to an object keep their place relative to
// it and are not turned.
std::vector<CAnnotation*> RotateSelectedAnnotations() {
  std::vector<CAnnotation*> notes;
  for (int i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i) {
    CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(i);
    if (a && a->Selected && a->OwnerForm == 1 && a->AnchorType == 0) notes.push_back(a);
  }
  return notes;
}

// The largest distance outside the workspace on each side (-1 when none).
// The workspace's extent is the Workspace window's whole drawing, or without the window the
// extent set for the workspace (0: no limit on that side).
struct RotateOverflow {
  float width = WorkspaceWidth, height = WorkspaceHeight;
  float left = -1.0f, right = -1.0f, top = -1.0f, bottom = -1.0f;
  RotateOverflow() { GetFullWorkspaceSize(width, height); }
  void x(float lo, float hi) {
    if (lo < 0.0f) left = std::max(left, -lo);
    if (width > 0.0f && hi > width) right = std::max(right, hi - width);
  }
  void y(float lo, float hi) {
    if (lo < 0.0f) top = std::max(top, -lo);
    if (height > 0.0f && hi > height) bottom = std::max(bottom, hi - height);
  }
};

}  // namespace

void RotateSelectedJctIcons(std::int16_t turns) {
  for (CJctCommon* j : RotateSelectedJcts()) {
    // A picture from the icon cache is dropped first: the turned icon needs its own.
    if (COMPDATA::WorkspacePrefs.IconSource == 2)
      COMPDATA::IconManager.RemoveJctIcon(j->Number(), j->JctType, j->IconIndex, j->IconRotation, false);
    RotateJctIcon(*j, turns, false);
  }
  GLOBAL::DataSaved = false;
  RedrawWorkspace();
}

void RotateSelection(std::int16_t direction) {
  if (direction != 1 && direction != -1) return;
  const std::vector<CPipe*> pipes = RotateSelectedPipes();
  const std::vector<CJctCommon*> jcts = RotateSelectedJcts();
  const std::vector<CAnnotation*> notes = RotateSelectedAnnotations();
  // One junction or one annotation alone is not turned; one pipe is.
  if (pipes.empty() && jcts.size() + notes.size() <= 1) return;
  // The positions before the turn are the undo data of a rotation.
  std::vector<std::int16_t> jctIndexes;
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i)
    jctIndexes.push_back(GLOBAL::SelectedJcts[static_cast<std::size_t>(i)]);
  UndoText() = PositionRecordText(jctIndexes, PipesMovingWithSelection());
  const bool gridOn = COMPDATA::WorkspacePrefs.SnapToGrid;
  COMPDATA::WorkspacePrefs.SnapToGrid = false;

  // The centre of the bounding rectangle of everything selected.
  float left = std::numeric_limits<float>::max(), top = left;
  float right = std::numeric_limits<float>::lowest(), bottom = right;
  auto extend = [&](float x0, float y0, float x1, float y1) {
    left = std::min({left, x0, x1});
    right = std::max({right, x0, x1});
    top = std::min({top, y0, y1});
    bottom = std::max({bottom, y0, y1});
  };
  for (const CPipe* p : pipes)
    for (std::int16_t v = 1; v <= p->NumVerticies(); ++v) extend(p->Xwksp(v), p->Ywksp(v), p->Xwksp(v), p->Ywksp(v));
  for (const CJctCommon* j : jcts) {
    const float s = j->JctIconSize();
    extend(j->ImageLeft(), j->ImageTop(), j->ImageLeft() + s, j->ImageTop() + s);
  }
  for (const CAnnotation* a : notes) extend(a->X1, a->Y1, a->X2, a->Y2);
  // With the grid on, the centre goes through the horizontal snapping while snapping is off, so
  // only orthogonal drawing rounds it.
  const float cx = gridOn ? SnapXToGrid((left + right) / 2.0f) : (left + right) / 2.0f;
  const float cy = gridOn ? SnapXToGrid((top + bottom) / 2.0f) : (top + bottom) / 2.0f;
  const float d = static_cast<float>(direction);
  // The quarter turn of a point: clockwise on the screen for direction 1 (y grows downwards).
  auto turnX = [&](float x, float y) { (void)x; return cx - d * (y - cy); };
  auto turnY = [&](float x, float y) { (void)y; return cy + d * (x - cx); };

  RotateOverflow over;
  for (CPipe* p : pipes) {
    for (std::int16_t v = 1; v <= p->NumVerticies(); ++v) {
      const float x = p->Xwksp(v), y = p->Ywksp(v);
      const float nx = turnX(x, y), ny = turnY(x, y);
      p->SetXwksp(v, nx);
      p->SetYwksp(v, ny);
      over.x(nx, nx);
      over.y(ny, ny);
    }
  }
  for (CJctCommon* j : jcts) {
    const float s = j->JctIconSize();
    const float ex = j->ImageCenterX(), ey = j->ImageCenterY();
    const float nl = turnX(ex, ey) - s / 2.0f, nt = turnY(ex, ey) - s / 2.0f;
    j->SetImageLeft(nl);
    j->SetImageTop(nt);
    over.x(nl, nl + s);
    over.y(nt, nt + s);
  }
  // An annotation's text box turns about its midpoint and keeps its size; its line moves with it.
  for (CAnnotation* a : notes) {
    const float mx = (a->X1 + a->X2) / 2.0f, my = (a->Y1 + a->Y2) / 2.0f;
    const float dx = turnX(mx, my) - mx, dy = turnY(mx, my) - my;
    a->X1 += dx;
    a->X2 += dx;
    a->LineX1 += dx;
    a->LineX2 += dx;
    a->Y1 += dy;
    a->Y2 += dy;
    a->LineY1 += dy;
    a->LineY2 += dy;
    over.x(std::min(a->X1, a->LineX1), std::max(a->X2, a->LineX2));
    over.y(std::min(a->Y1, a->LineY1), std::max(a->Y2, a->LineY2));
  }

  // Whatever crossed an edge comes back inside by its largest overflow (and one twip).
  if (over.left > 0.0f || over.right > 0.0f || over.top > 0.0f || over.bottom > 0.0f) {
    const float mx = over.left - over.right, my = over.top - over.bottom;
    for (CPipe* p : pipes) {
      for (std::int16_t v = 1; v <= p->NumVerticies(); ++v) {
        p->SetXwksp(v, p->Xwksp(v) + mx);
        p->SetYwksp(v, p->Ywksp(v) + my);
      }
    }
    for (CJctCommon* j : jcts) {
      j->SetImageLeft(j->ImageLeft() + mx);
      j->SetImageTop(j->ImageTop() + my);
    }
    for (CAnnotation* a : notes) {
      a->X1 += mx;
      a->X2 += mx;
      a->LineX1 += mx;
      a->LineX2 += mx;
      a->Y1 += my;
      a->Y2 += my;
      a->LineY1 += my;
      a->LineY2 += my;
    }
  }
  COMPDATA::WorkspacePrefs.SnapToGrid = gridOn;
  // With the grid on, the whole model, locked objects too, ends on grid points.
  if (gridOn) SnapObjectsToGrid(true);
  for (CJctCommon* j : jcts) InvalidateJctIcon(*j);
  if (!jcts.empty()) RotateSelectedJctIcons(direction);
  for (CPipe* p : pipes) p->UpdateLabel(true);
  for (CJctCommon* j : jcts) j->UpdateJctLabel(true);
  UndoFlag() = kUndoRotation;
  RedoFlag() = 0;
  // Only the turned icons mark the model changed (above).
  RefreshAfterEdit(false);
}

}  // namespace WORKMOD
