// The Workspace's zoom: applying a new zoom, the zoom that fits the drawing into the window, the
// zoom entries of the View menu, and centring the view on a set of objects.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "output/windows/VisualForm.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace WORKMOD {

namespace {

// Widens the rectangle to the Workspace's annotations of a list kind (1 selected, 5 shown on the
// Workspace in the current scenario, otherwise all): their boxes and lines. False when there are
// none.
bool WidenByAnnotations(std::int16_t kind, float& left, float& right, float& top, float& bottom) {
  const CAnnotateMgr& notes = COMPDATA::AnnotateMgr;
  const std::string path = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  bool any = false;
  const auto take = [&](float x, float y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  };
  for (std::int16_t i = 1; i <= notes.NumAnnotations(); ++i) {
    const CAnnotation& a = *notes.Annotation(i);
    if (kind == 1 && !a.Selected) continue;
    if (kind == 5 && (a.OwnerForm != 1 || a.Hidden || !a.IsAnnotationInScenario(1, path))) continue;
    if (a.HasBox()) {
      take(a.TrueX1(), a.TrueY1());
      take(a.TrueX2(), a.TrueY2());
      any = true;
    }
    if (a.ShowLine && a.LineX1 > -9990.0f) {
      take(a.TrueLineX1(), a.TrueLineY1());
      take(a.TrueLineX2(), a.TrueLineY2());
      any = true;
    }
  }
  return any;
}

}  // namespace

void SetWorkspaceZoom(std::int16_t /*oldPercent*/, std::int16_t newPercent) {
  WorkspaceForm* w = WorkspaceForm::Instance();
  if (!w || newPercent < 1) return;
  w->Zoom = static_cast<float>(newPercent) / 100.0f;
  ArrangeWorkspace();
  w->ApplyPictureScale();
  UpdateAllObjectLabels(0, 0);
  RedrawWorkspace();
  ZoomToObjects(1);
  SetCustomZoomMenu();
  UndoFlag() = 0;
  RedoFlag() = 0;
  UpdateEditMenus();
}

std::int16_t GetWorkspaceFitZoom() {
  WorkspaceForm* w = WorkspaceForm::Instance();
  if (!w || (GLOBAL::NumPipes <= 0 && GLOBAL::NumJcts <= 0 && COMPDATA::AnnotateMgr.NumAnnotations() <= 0)) return 100;
  std::vector<std::int16_t> pipes{0}, jcts{0};
  const std::int16_t np = GetSortedPipeList(5, pipes, false), nj = GetSortedJctList(5, jcts, false);
  float left = 0, right = 0, top = 0, bottom = 0;
  GetObjectsExtent(pipes, np, jcts, nj, 13, left, right, top, bottom, 1, true);
  WidenByAnnotations(5, left, right, top, bottom);
  const double h = right != left ? (w->width() - w->PIC_ToolboxBckgrnd.width()) / (right - left) : 0.0;
  const double v = bottom != top ? (w->height() - GetCaptionHeight()) / (bottom - top) : 0.0;
  const double percent = std::nearbyint(std::min(h, v) * 100.0 * 0.95);
  if (percent > 200) return 200;
  if (percent <= 1) return 2;
  return static_cast<std::int16_t>(percent);
}

namespace {

// The zoom entries and a toolbar zoom box from a window's zoom.
void SetZoomEntries(float z, int box) {
  int index = 5;
  if (z >= 0.999f && z <= 1.001f) index = 0;
  else if (z >= 0.749f && z <= 0.751f) index = 1;
  else if (z >= 0.499f && z <= 0.501f) index = 2;
  else if (z >= 0.249f && z <= 0.251f) index = 3;
  for (int id = 1230; id <= 1235; ++id) PRIMARY::SetToolCheck(id, id == 1230 + index);
  const long percent = std::lround(z * 100.0f);
  PRIMARY::SetToolCaption(1235, index == 5 ? "Zoom Custom (" + std::to_string(percent) + "%)..." : std::string("Zoom Custom..."));
  PRIMARY::SetToolValue(box, index);
}

}  // namespace

void SetCustomZoomMenu() {
  WorkspaceForm* w = WorkspaceForm::Instance();
  SetZoomEntries(w ? w->Zoom : 1.0f, 412);
}

void SetCustomZoomMenu2() {
  VisualForm* report = VisualForm::Instance();
  SetZoomEntries(report ? report->Zoom : 1.0f, 413);
}

void ZoomToObjects(std::int16_t kind) {
  WorkspaceForm* w = WorkspaceForm::Instance();
  if (!w) return;
  std::vector<std::int16_t> pipes{0}, jcts{0};
  const std::int16_t np = GetSortedPipeList(kind, pipes, true), nj = GetSortedJctList(kind, jcts, true);
  float left = 0, right = 0, top = 0, bottom = 0;
  GetObjectsExtent(pipes, np, jcts, nj, 13, left, right, top, bottom, 1, true);
  if (!WidenByAnnotations(kind, left, right, top, bottom) && np <= 0 && nj <= 0) return;
  const float cx = (left + right) / 2, cy = (top + bottom) / 2;
  const float unit = ScrollUnit();
  const auto centre = [&](ui::ScrollBar& bar, float c, double visible) {
    if (!bar.visible()) return;
    const double t = unit * c - unit * visible / 2 + bar.min;
    int value = 0;
    if (t > bar.max) value = bar.max;
    else if (c - visible / 2 < 0) value = bar.min;
    else value = static_cast<int>(std::lround(t));
    bar.setValue(std::clamp(value, bar.min, bar.max));
  };
  centre(w->HSC_Workspace, cx, w->PIC_Workspace.canvas.scaleWidth());
  centre(w->VSC_Workspace, cy, w->PIC_Workspace.canvas.scaleHeight());
}

}  // namespace WORKMOD
