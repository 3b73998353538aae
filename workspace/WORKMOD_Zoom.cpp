// The Workspace's zoom: applying a new zoom, the zoom that fits the drawing into the window, the
// zoom entries of the View menu, and centring the view on a set of objects.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "platform/ui/BarModel.h"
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

// The extent of what the Visual Report shows of a list kind: the objects' icons and pipe points,
// widened by the report's text blocks, title and legend as last drawn and by its annotations.
// False when there is nothing.
bool VisualReportDrawingExtent(std::int16_t kind, float& left, float& right, float& top, float& bottom) {
  std::vector<std::int16_t> pipes{0}, jcts{0};
  const std::int16_t np = GetSortedPipeList(kind, pipes, true), nj = GetSortedJctList(kind, jcts, true);
  left = top = 1e30f;
  right = bottom = -1e30f;
  bool any = false;
  if (np > 0 || nj > 0) {
    float l = 0, r = 0, t = 0, b = 0;
    GetObjectsExtent(pipes, np, jcts, nj, 13, l, r, t, b, 2, true);
    if (r >= l && b >= t) {
      left = l;
      right = r;
      top = t;
      bottom = b;
      any = true;
    }
  }
  const auto take = [&](double x, double y) {
    left = std::min(left, static_cast<float>(x));
    right = std::max(right, static_cast<float>(x));
    top = std::min(top, static_cast<float>(y));
    bottom = std::max(bottom, static_cast<float>(y));
    any = true;
  };
  if (const VisualForm* report = VisualForm::Instance()) {
    for (const GRAPHICS::VisualReportPiece& piece : report->Pieces()) {
      take(piece.left, piece.top);
      take(piece.left + piece.width, piece.top + piece.height);
    }
  }
  const std::string path = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i) {
    const CAnnotation& a = *COMPDATA::AnnotateMgr.Annotation(i);
    if (!a.IsAnnotationInScenario(2, path)) continue;
    if (a.HasBox()) {
      take(a.TrueX1(), a.TrueY1());
      take(a.TrueX2(), a.TrueY2());
    }
    if (a.ShowLine && a.LineX1 > -9990.0f) {
      take(a.TrueLineX1(), a.TrueLineY1());
      take(a.TrueLineX2(), a.TrueLineY2());
    }
  }
  return any;
}

// Centres a picture's view on a point by its scroll bars (a hidden bar stays).
void CentreView(ui::ScrollBar& bar, float c, double visible) {
  if (!bar.visible()) return;
  const float unit = ScrollUnit();
  const double t = unit * c - unit * visible / 2 + bar.min;
  int value = 0;
  if (t > bar.max) value = bar.max;
  else if (c - visible / 2 < 0) value = bar.min;
  else value = static_cast<int>(std::lround(t));
  bar.setValue(std::clamp(value, bar.min, bar.max));
}

}  // namespace

void SetVisualReportZoom(std::int16_t /*oldPercent*/, std::int16_t newPercent) {
  VisualForm* report = VisualForm::Instance();
  if (!report || newPercent < 1) return;
  report->Zoom = static_cast<float>(newPercent) / 100.0f;
  ui::Canvas& c = report->PIC_Visual.canvas;
  c.cls();
  c.autoRedraw = true;
  if (report->ContentExists()) {
    // The text font, legend, icons, title and legend places follow the zoom in the drawing.
    report->ArrangeVisualReport();
    report->Repaint();
  }
  SetCustomZoomMenu2();
}

std::int16_t GetVisualReportFitZoom() {
  const VisualForm* report = VisualForm::Instance();
  if (!report || (GLOBAL::NumPipes <= 0 && GLOBAL::NumJcts <= 0 && COMPDATA::AnnotateMgr.NumAnnotations() <= 0)) return 100;
  float left = 0, right = 0, top = 0, bottom = 0;
  if (!VisualReportDrawingExtent(6, left, right, top, bottom)) return 100;
  const double h = right > left ? report->width() / (right - left) : 0.0;
  const double v = bottom > top ? (report->height() - GetCaptionHeight()) / (bottom - top) : 0.0;
  // A side without extent does not limit the fit.
  double factor = 0;
  if (h > 0 && v > 0) factor = std::min(h, v);
  else if (h > 0 || v > 0) factor = std::max(h, v);
  else return 100;
  const double percent = std::nearbyint(factor * 100.0 * 0.95);
  if (percent > 200) return 200;
  if (percent <= 1) return 2;
  return static_cast<std::int16_t>(percent);
}

void ApplyVisualReportZoom(std::int16_t kind) {
  VisualForm* report = VisualForm::Instance();
  if (!report) return;
  float left = 0, right = 0, top = 0, bottom = 0;
  if (!VisualReportDrawingExtent(kind, left, right, top, bottom)) return;
  const ui::Canvas& c = report->PIC_Visual.canvas;
  CentreView(report->HSC_Visual, (left + right) / 2, c.scaleWidth());
  CentreView(report->VSC_Visual, (top + bottom) / 2, c.scaleHeight());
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
  // The zoom box shows the percentage: a preset entry as it is, any other zoom in place of the
  // list's last entry as "(150%) Custom...".
  ui::ToolBar* bar = PRIMARY::MainBar();
  ui::Tool* tool = bar ? bar->tool(box) : nullptr;
  if (!tool) return;
  const std::string text = std::to_string(percent) + "%";
  bool found = false;
  for (const std::string& entry : tool->list) found = found || CommonStrings::ToUpper(entry) == CommonStrings::ToUpper(text);
  const std::string shown = found ? text : "(" + text + ") Custom...";
  PRIMARY::ReplaceLastListItem(box, found ? std::string("Custom...") : shown);
  PRIMARY::SetToolText(box, shown);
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
  CentreView(w->HSC_Workspace, (left + right) / 2, w->PIC_Workspace.canvas.scaleWidth());
  CentreView(w->VSC_Workspace, (top + bottom) / 2, w->PIC_Workspace.canvas.scaleHeight());
}

}  // namespace WORKMOD
