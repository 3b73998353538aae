// The main window's print commands: Print Preview/Special, Print Setup, Export As Picture, Copy
// Graphics and the print content windows, and the Workspace picture the printing draws.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/MDI_Form.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/PrinterMod.h"
#include "output/VisualReport.h"
#include "output/graphs/GraphForm.h"
#include "output/windows/PrintFormatForm.h"
#include "output/windows/PrintSpecialForm.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"
#include "workspace/WorkspaceForm.h"

namespace {

// Room around the drawing for what reaches past the objects' own extents (arrows, outlines).
constexpr float kPrintPictureMargin = 120.0f;

// A recorded drawing over the area (left, top)-(right, bottom) of its own twips as the printing
// places it on a page, in black and white when asked.
PrinterMod::PictureSource PlacedPicture(std::shared_ptr<ui::DisplayList> drawing, double left, double top, double right,
                                        double bottom) {
  PrinterMod::PictureSource source;
  source.xmin = left;
  source.xmax = right;
  source.ymin = top;
  source.ymax = bottom;
  source.zoom = 1.0;
  const double originX = left, originY = top;
  source.draw = [drawing, originX, originY](ui::PrintDocument& page, const PrinterMod::PrintTransform& t, bool monochrome) {
    ui::DisplayList placed;
    for (ui::DrawOp op : drawing->ops()) {
      if (op.kind == ui::DrawOp::Clear) continue;
      for (ui::Point& p : op.points) p = {t.X(p.x + originX), t.Y(p.y + originY)};
      op.font.size = static_cast<float>(op.font.size * t.ScaleRatio);
      op.radius *= t.ScaleRatio;
      if (monochrome) {
        op.color = ui::kBlack;
        if (op.filled) op.fillColor = op.fillColor == ui::kWhite ? ui::kWhite : ui::kBlack;
      }
      placed.add(op);
    }
    page.drawList(placed);
  };
  return source;
}

// Widens the extents by the annotations of a window (1 Workspace, 2 Visual Report) shown in the
// current scenario: the box of a text or text box, the ends of a line. Only the selected ones
// when asked.
void WidenByAnnotations(std::int16_t window, bool selectedOnly, float& left, float& right, float& top, float& bottom,
                        bool& any) {
  const std::string path = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  const auto widen = [&](float x, float y) {
    left = any ? std::min(left, x) : x;
    right = any ? std::max(right, x) : x;
    top = any ? std::min(top, y) : y;
    bottom = any ? std::max(bottom, y) : y;
    any = true;
  };
  for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i) {
    const CAnnotation& a = *COMPDATA::AnnotateMgr.Annotation(i);
    if ((selectedOnly && !a.Selected) || !a.IsAnnotationInScenario(window, path)) continue;
    if (a.HasBox()) {
      widen(a.TrueX1(), a.TrueY1());
      widen(a.TrueX2(), a.TrueY2());
    }
    if (a.ShowLine && a.LineX1 > -9990.0f) {
      widen(a.TrueLineX1(), a.TrueLineY1());
      widen(a.TrueLineX2(), a.TrueLineY2());
    }
  }
}

// The whole Workspace drawing (or the selected objects' only) at zoom 1, in workspace twips.
std::optional<PrinterMod::PictureSource> PrintWorkspacePicture(bool selectedOnly) {
  WorkspaceForm* w = WorkspaceForm::Instance();
  if (!w) return std::nullopt;
  std::vector<std::int16_t> pipes{0}, jcts{0};
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* p = WORKMOD::PipeAt(i);
    if (p && (!selectedOnly || p->Selected)) pipes.push_back(i);
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* j = WORKMOD::JctAt(i);
    if (j && (!selectedOnly || j->Selected)) jcts.push_back(i);
  }
  float left = 0, right = 0, top = 0, bottom = 0;
  bool any = false;
  if (pipes.size() > 1 || jcts.size() > 1) {
    WORKMOD::GetObjectsExtent(pipes, static_cast<std::int16_t>(pipes.size() - 1), jcts, static_cast<std::int16_t>(jcts.size() - 1),
                              0, left, right, top, bottom, 1, true);
    any = right >= left && bottom >= top;
  }
  WidenByAnnotations(1, selectedOnly, left, right, top, bottom, any);
  if (!any) return std::nullopt;
  // The label boxes widen the extents.
  const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
  const ui::Font labelFont{prefs.LabelFontName, prefs.LabelFontSize, prefs.LabelFontBold != 0, prefs.LabelFontItalic != 0};
  auto widen = [&](float x, float y, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    double wide = 0;
    for (const std::string& line : lines) wide = std::max(wide, static_cast<double>(ui::DrawingTextWidth(labelFont, line)));
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + static_cast<float>(wide));
    bottom = std::max(bottom, y + static_cast<float>(lines.size() * ui::DrawingTextHeight(labelFont, "A")));
  };
  for (std::size_t k = 1; k < pipes.size(); ++k) {
    const CPipe* p = WORKMOD::PipeAt(pipes[k]);
    widen(p->AbsoluteLabelX(), p->AbsoluteLabelY(), WORKMOD::ObjectLabelLines(static_cast<std::int16_t>(-pipes[k])));
  }
  for (std::size_t k = 1; k < jcts.size(); ++k) {
    const CJctCommon* j = WORKMOD::JctAt(jcts[k]);
    widen(j->AbsoluteLabelX(), j->AbsoluteLabelY(), WORKMOD::ObjectLabelLines(jcts[k]));
  }
  left -= kPrintPictureMargin;
  top -= kPrintPictureMargin;
  right += kPrintPictureMargin;
  bottom += kPrintPictureMargin;

  // The drawing of the whole area: the workspace's own redraw on its surface scaled one to one
  // over the area, with the objects not printed hidden for that moment; the window's view comes
  // back afterwards.
  ui::Canvas& c = w->PIC_Workspace.canvas;
  const double savedLeft = c.scaleLeft(), savedTop = c.scaleTop(), savedWidth = c.scaleWidth(), savedHeight = c.scaleHeight();
  const ui::Twips savedTwipsW = c.widthTwips, savedTwipsH = c.heightTwips;
  const float savedZoom = w->Zoom;
  std::vector<std::pair<CPipe*, std::int16_t>> hiddenPipes;
  std::vector<std::pair<CJctCommon*, std::int16_t>> hiddenJcts;
  if (selectedOnly) {
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      CPipe* p = WORKMOD::PipeAt(i);
      if (p && !p->Selected) {
        hiddenPipes.emplace_back(p, p->ShowOnWorkspace);
        p->ShowOnWorkspace = 0;
      }
    }
    for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
      CJctCommon* j = WORKMOD::JctAt(i);
      if (j && !j->Selected) {
        hiddenJcts.emplace_back(j, j->ShowOnWorkspace);
        j->ShowOnWorkspace = 0;
      }
    }
  }
  // The grid is printed only when the job asks for it.
  // Annotations are printed without their selection marks; printing the selection leaves the
  // others out.
  std::vector<std::pair<CAnnotation*, bool>> notes;
  for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i) {
    CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(i);
    notes.emplace_back(a, a->Hidden);
    if (selectedOnly && !a->Selected) a->Hidden = true;
  }
  std::vector<bool> noteSelected;
  for (auto& [a, hidden] : notes) {
    noteSelected.push_back(a->Selected);
    a->Selected = false;
  }
  const bool showGrid = COMPDATA::WorkspacePrefs.ShowGrid;
  COMPDATA::WorkspacePrefs.ShowGrid = showGrid && PrinterMod::Job().PrintGrid;
  w->Zoom = 1.0f;
  c.widthTwips = right - left;
  c.heightTwips = bottom - top;
  c.setScale(left, top, right - left, bottom - top);
  WORKMOD::RedrawWorkspace(false, 0, 0, false, false);
  auto drawing = std::make_shared<ui::DisplayList>(c.persistent());
  COMPDATA::WorkspacePrefs.ShowGrid = showGrid;
  for (std::size_t k = 0; k < notes.size(); ++k) {
    notes[k].first->Hidden = notes[k].second;
    notes[k].first->Selected = noteSelected[k];
  }
  for (auto& [p, show] : hiddenPipes) p->ShowOnWorkspace = show;
  for (auto& [j, show] : hiddenJcts) j->ShowOnWorkspace = show;
  w->Zoom = savedZoom;
  c.widthTwips = savedTwipsW;
  c.heightTwips = savedTwipsH;
  if (savedWidth > 0 && savedHeight > 0) c.setScale(savedLeft, savedTop, savedWidth, savedHeight);
  else c.resetScale();
  WORKMOD::RedrawWorkspace(false, 0, 0, false, false);

  return PlacedPicture(std::move(drawing), left, top, right, bottom);
}

// The Visual Report as it stands at zoom 1: network, text blocks, title and legend, drawn afresh
// on a surface of its own so that the window's view is left as it is. The report has no
// selection, so the selected-objects choice prints it whole.
std::optional<PrinterMod::PictureSource> PrintVisualReportPicture(const VisualForm* form, bool extendedTime) {
  if (!form || !form->ContentExists()) return std::nullopt;
  float maxRight = 0, maxBottom = 0;
  GRAPHICS::VisualReportExtent(maxRight, maxBottom);
  double right = maxRight, bottom = maxBottom;
  // A first pass measures the text blocks, title and legend, which may reach past the network.
  ui::Canvas measure;
  measure.autoRedraw = true;
  GRAPHICS::VisualReportView view;
  view.step = extendedTime ? form->CurrentStep : -1;
  view.timeText = form->CurrentTimeText();
  for (const GRAPHICS::VisualReportPiece& piece : GRAPHICS::DrawVisualReportPicture(measure, view)) {
    right = std::max(right, piece.left + piece.width);
    bottom = std::max(bottom, piece.top + piece.height);
  }
  float noteLeft = 0, noteRight = 0, noteTop = 0, noteBottom = 0;
  bool notes = false;
  WidenByAnnotations(2, false, noteLeft, noteRight, noteTop, noteBottom, notes);
  if (notes) {
    right = std::max(right, static_cast<double>(noteRight));
    bottom = std::max(bottom, static_cast<double>(noteBottom));
  }
  if (right <= 0 || bottom <= 0) return std::nullopt;
  right += kPrintPictureMargin;
  bottom += kPrintPictureMargin;
  ui::Canvas c;
  c.widthTwips = right;
  c.heightTwips = bottom;
  c.setScale(0, 0, right, bottom);
  c.autoRedraw = true;
  c.cls();
  // Printed without the marks of a selection.
  std::vector<std::pair<CAnnotation*, bool>> selected;
  for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i) {
    CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(i);
    selected.emplace_back(a, a->Selected);
    a->Selected = false;
  }
  GRAPHICS::DrawVisualReportPicture(c, view);
  for (auto& [a, was] : selected) a->Selected = was;
  return PlacedPicture(std::make_shared<ui::DisplayList>(c.persistent()), 0, 0, right, bottom);
}

// Shows Print Preview/Special in its print (0), copy (1) or file (2) mode for a fresh job; true
// when the user went on.
bool RunPrintSpecial(ui::Backend& backend, int mode) {
  PrintSpecialForm dialog(backend);
  dialog.load();
  PrinterMod::ResetJob();
  if (mode == 1) dialog.ShowCopy();
  else if (mode == 2) dialog.ShowFile();
  else dialog.ShowPrint();
  const bool cancelled = dialog.Cancelled;
  dialog.unload();
  dialog.release();
  return !cancelled;
}

}  // namespace

void MDI_Form::InstallPrintPictures() {
  PrinterMod::SetPictureProvider(kWorkspaceWindow, PrintWorkspacePicture);
  PrinterMod::SetPictureProvider(kVisualReportWindow,
                                 [this](bool) { return PrintVisualReportPicture(visualForm_.get(), AnalysisType() == 0); });
  PrinterMod::SetGraphProvider([this]() -> std::optional<PrinterMod::GraphSource> {
    const GraphForm* graph = graphForm_.get();
    if (!graph || !graph->HasGraph()) return std::nullopt;
    PrinterMod::GraphSource source;
    source.width = graph->GRA_Data.width();
    source.height = graph->GRA_Data.height();
    source.draw = [graph](ui::PrintDocument& page, ui::Twips left, ui::Twips top, ui::Twips right, ui::Twips bottom) {
      ui::DisplayList list;
      graph->DrawGraphPicture(ui::Rect{left, top, right - left, bottom - top}, list);
      page.drawList(list);
    };
    return source;
  });
}

void MDI_Form::MNU_FilePrintSpecial() {
  if (RunPrintSpecial(backend(), 0)) PrinterMod::PrintOrPreview(false);
}

void MDI_Form::MNU_FilePrintSetup() {
  PrinterMod::ApplyPrinterSettings(false);
  if (PrinterMod::ShowEnginePrinterSetup()) PrinterMod::SavePrinterSettings(false);
}

void MDI_Form::MNU_FileExportPicture() {
  const int window = PrimaryWindowActive;
  if (window == kWorkspaceWindow && GLOBAL::NumPipes == 0 && GLOBAL::NumJcts == 0 && COMPDATA::AnnotateMgr.NumAnnotations() == 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("Nothing to save!", COMMON::kMsgExclamation);
    return;
  }
  if (!PrinterMod::HasPictureProvider(window)) {
    ShowNotBuilt();
    return;
  }
  // Pictures are saved as scalable vector graphics in place of metafiles.
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Save;
  request.title = "Export As Picture";
  request.filter = "Scalable Vector Graphics (*.svg)|*.svg";
  request.filterIndex = 1;
  request.defaultExt = "svg";
  request.fileName = "*.svg";
  request.overwritePrompt = true;
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  if (RunPrintSpecial(backend(), 2)) PrinterMod::CopyOrSaveVisualPicture(window, 3, chosen.fileName);
}

void MDI_Form::MNU_EditCopyGraphics() {
  const int window = PrimaryWindowActive;
  if (!PrinterMod::HasPictureProvider(window)) {
    ShowNotBuilt();
    return;
  }
  if (RunPrintSpecial(backend(), 1)) PrinterMod::CopyOrSaveVisualPicture(window, 2, {});
}

void MDI_Form::MNU_ViewPrintContent(std::int16_t window) {
  // The window whose sections are chosen becomes the active one for the time of the choice.
  const std::int16_t active = PrimaryWindowActive;
  PrimaryWindowActive = window;
  PrintFormatForm format(backend());
  format.load();
  format.SetFormatType(0);
  format.show(ui::Modal, this);
  format.unload();
  format.release();
  PrimaryWindowActive = active;
}
