// The main window's print commands: Print Preview/Special, Print Setup, Export As Picture, Copy
// Graphics and the print content windows, and the Workspace picture the printing draws.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/MDI_Form.h"
#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/GRAPHICS_GraphData.h"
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
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"
#include "workspace/WorkspaceForm.h"
#include "windows/optimization/OptSummaryForm.h"

namespace {

// Room around the drawing for what reaches past the objects' own extents (arrows, outlines).
constexpr float kPrintPictureMargin = 120.0f;

// A drawing of the area (left, top)-(right, bottom) of its own twips as the printing places it on
// a page, in black and white when asked. The drawing is recorded for the print's scale, on which
// the pipes' widths depend, once for all the tiles of a job. A text whose place falls left of or
// above the page is left off that page; the lines of a block of text go with its first line.
PrinterMod::PictureSource PlacedPicture(std::function<std::shared_ptr<ui::DisplayList>(double scale)> record, double left,
                                        double top, double right, double bottom, double zoom) {
  PrinterMod::PictureSource source;
  source.xmin = left;
  source.xmax = right;
  source.ymin = top;
  source.ymax = bottom;
  // Printed at the window's zoom unless the job fits the picture to its pages.
  source.zoom = zoom > 0 ? zoom : 1.0;
  const double originX = left, originY = top;
  auto recorded = std::make_shared<std::pair<double, std::shared_ptr<ui::DisplayList>>>(0.0, nullptr);
  source.draw = [record = std::move(record), recorded, originX, originY](ui::PrintDocument& page, const PrinterMod::PrintTransform& t,
                                                                         bool monochrome) {
    if (!recorded->second || recorded->first != t.ScaleRatio) *recorded = {t.ScaleRatio, record(t.ScaleRatio)};
    ui::DisplayList placed;
    bool blockLeftOff = false;
    for (ui::DrawOp op : recorded->second->ops()) {
      if (op.kind == ui::DrawOp::Clear) continue;
      for (ui::Point& p : op.points) p = {t.X(p.x + originX), t.Y(p.y + originY)};
      if (op.kind == ui::DrawOp::Text) {
        // The further lines of a block (an annotation's text) go with its first line.
        if (op.blockLine && blockLeftOff) continue;
        if (!op.blockLine) blockLeftOff = !op.points.empty() && (op.points[0].x < 0 || op.points[0].y < 0);
        if (blockLeftOff) continue;
      }
      op.font.size = static_cast<float>(op.font.size * t.ScaleRatio);
      op.radius *= t.ScaleRatio;
      if (monochrome) {
        // White stays white: it blanks what lies under it (the squares under junction icons).
        op.color = op.color == ui::kWhite ? ui::kWhite : ui::kBlack;
        if (op.filled) op.fillColor = op.fillColor == ui::kWhite ? ui::kWhite : ui::kBlack;
      }
      placed.add(op);
    }
    page.drawList(placed);
  };
  return source;
}

// A canvas over the area (left, top)-(right, bottom) of workspace twips, one to one.
void PrintCanvasOver(ui::Canvas& c, double left, double top, double right, double bottom) {
  c.widthTwips = right - left;
  c.heightTwips = bottom - top;
  c.setScale(left, top, right - left, bottom - top);
  c.autoRedraw = true;
  c.cls();
}

// Annotations are printed without the marks of their selection: clears them for its lifetime.
class AnnotationMarksOff {
 public:
  AnnotationMarksOff() {
    for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i) {
      CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(i);
      selected_.emplace_back(a, a->Selected);
      a->Selected = false;
    }
  }
  ~AnnotationMarksOff() {
    for (auto& [a, was] : selected_) a->Selected = was;
  }
  AnnotationMarksOff(const AnnotationMarksOff&) = delete;
  AnnotationMarksOff& operator=(const AnnotationMarksOff&) = delete;

 private:
  std::vector<std::pair<CAnnotation*, bool>> selected_;
};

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
    if (a.ShowsBox()) {  // no box or text while the settings hide them all
      widen(a.TrueX1(), a.TrueY1());
      widen(a.TrueX2(), a.TrueY2());
    }
    if (a.ShowLine && a.LineX1 > -9990.0f) {
      widen(a.TrueLineX1(), a.TrueLineY1());
      widen(a.TrueLineX2(), a.TrueLineY2());
    }
  }
}

// The Workspace drawing of all objects (or the selected ones) at zoom 1, in workspace twips.
// Hidden pipes and junctions take part only when the job includes them; then they are drawn
// without their labels.
std::optional<PrinterMod::PictureSource> PrintWorkspacePicture(bool selectedOnly) {
  if (!WorkspaceForm::Instance()) return std::nullopt;
  const bool includeHidden = PrinterMod::Job().PrintHiddenObjects;
  std::vector<std::int16_t> pipes{0}, jcts{0};
  WORKMOD::PrintPass pass;
  pass.pipes.assign(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1, false);
  pass.jcts.assign(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)) + 1, false);
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* p = WORKMOD::PipeAt(i);
    if (!p || (selectedOnly && !p->Selected) || (!includeHidden && p->ShowOnWorkspace != 5)) continue;
    pipes.push_back(i);
    pass.pipes[static_cast<std::size_t>(i)] = true;
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* j = WORKMOD::JctAt(i);
    if (!j || (selectedOnly && !j->Selected) || (!includeHidden && j->ShowOnWorkspace == 0)) continue;
    jcts.push_back(i);
    pass.jcts[static_cast<std::size_t>(i)] = true;
  }
  // The developer's label switches; legs are built first when a label names them, and a model
  // not ready has no leg types to name.
  pass.labelIndex = PRIMARY::IsToolChecked(2001);
  pass.labelLeg = PRIMARY::IsToolChecked(2002);
  const CMainWindow* main = CMainWindow::Current();
  pass.labelLegType = PRIMARY::IsToolChecked(2003) && main && main->ModelReady();
  pass.labelWSIndex = PRIMARY::IsToolChecked(2015);
  if (pass.labelIndex || pass.labelLeg || pass.labelLegType) SOLVMOD::SetupModelForPrinting();
  pass.annotations.assign(static_cast<std::size_t>(std::max<int>(COMPDATA::AnnotateMgr.NumAnnotations(), 0)) + 1, !selectedOnly);
  for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations() && selectedOnly; ++i)
    pass.annotations[static_cast<std::size_t>(i)] = COMPDATA::AnnotateMgr.Annotation(i)->Selected;
  float left = 0, right = 0, top = 0, bottom = 0;
  bool any = false;
  if (pipes.size() > 1 || jcts.size() > 1) {
    WORKMOD::GetObjectsExtent(pipes, static_cast<std::int16_t>(pipes.size() - 1), jcts, static_cast<std::int16_t>(jcts.size() - 1),
                              0, left, right, top, bottom, 0, true);
    any = right >= left && bottom >= top;
  }
  WidenByAnnotations(1, selectedOnly, left, right, top, bottom, any);
  float pictureWidth = 0, pictureHeight = 0;
  const bool printBackground = PrinterMod::Job().PrintBackgroundPicture && WORKMOD::BackgroundPictureSize(pictureWidth, pictureHeight);
  if (!any && !printBackground) return std::nullopt;
  if (!any) {
    // Only the picture: the extents start from it.
    left = top = 0;
    right = pictureWidth;
    bottom = pictureHeight;
  }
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
    widen(p->AbsoluteLabelX(), p->AbsoluteLabelY(), WORKMOD::PrintLabelLines(static_cast<std::int16_t>(-pipes[k]), pass));
  }
  for (std::size_t k = 1; k < jcts.size(); ++k) {
    const CJctCommon* j = WORKMOD::JctAt(jcts[k]);
    widen(j->AbsoluteLabelX(), j->AbsoluteLabelY(), WORKMOD::PrintLabelLines(jcts[k], pass));
  }
  left -= kPrintPictureMargin;
  top -= kPrintPictureMargin;
  right += kPrintPictureMargin;
  bottom += kPrintPictureMargin;
  // The background picture is printed from the workspace origin.
  WORKMOD::IncludeBackgroundInPrintExtents(CMainWindow::kWorkspaceWindow, left, right, top, bottom);

  // The drawing is made on a surface of its own, so that the window's view is left as it is;
  // the grid and the background picture only when the job asks for them.
  const bool printGrid = PrinterMod::Job().PrintGrid;
  pass.blackAndWhiteIcons = PRIMARY::GetPrintSettings(MDI_Form::kWorkspaceWindow).PrintBWIcons;
  auto record = [pass, left, top, right, bottom, printGrid, printBackground](double scale) {
    ui::Canvas c;
    PrintCanvasOver(c, left, top, right, bottom);
    if (printBackground) WORKMOD::DrawBackgroundPicture(c);
    const AnnotationMarksOff marksOff;
    WorkspacePrefsData& settings = COMPDATA::WorkspacePrefs;
    const bool showGrid = settings.ShowGrid;
    settings.ShowGrid = showGrid && printGrid;
    WORKMOD::PrintPass scaled = pass;
    scaled.pipeZoom = static_cast<float>(scale);
    scaled.monochrome = PrinterMod::Job().Monochrome;
    WORKMOD::DrawWorkspacePrintPicture(c, scaled);
    settings.ShowGrid = showGrid;
    return std::make_shared<ui::DisplayList>(c.persistent());
  };
  const WorkspaceForm* workspace = WorkspaceForm::Instance();
  PrinterMod::PictureSource source = PlacedPicture(std::move(record), left, top, right, bottom, workspace ? workspace->Zoom : 1.0);
  source.background = static_cast<ui::Color>(WORKMOD::GetScenarioWorkspaceColor()) & 0xFFFFFFu;
  return source;
}

// The Visual Report as it stands, printed at the window's zoom: network, text blocks, title and legend, drawn afresh
// on a surface of its own so that the window's view is left as it is. The selected-objects
// choice prints the report's title and legend with the selected pipes, junctions and annotations.
std::optional<PrinterMod::PictureSource> PrintVisualReportPicture(const VisualForm* form, bool extendedTime, bool selected) {
  if (!form || !form->ContentExists()) return std::nullopt;
  // A first pass measures the text blocks, title and legend, which may reach past the network.
  ui::Canvas measure;
  measure.autoRedraw = true;
  GRAPHICS::VisualReportView view;
  view.step = extendedTime ? form->CurrentStep : -1;
  view.timeText = form->CurrentTimeText();
  view.printing = true;
  view.printHidden = PrinterMod::Job().PrintHiddenObjects;
  view.printGrid = PrinterMod::Job().PrintGrid;
  view.printBackground = PrinterMod::Job().PrintBackgroundPicture;
  view.blackAndWhiteIcons = PRIMARY::GetPrintSettings(MDI_Form::kVisualReportWindow).PrintBWIcons;
  view.selectedOnly = selected;
  for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations() && selected; ++i)
    if (COMPDATA::AnnotateMgr.Annotation(i)->Selected) view.selectedAnnotations.push_back(i);
  // The extents are those of what the job prints: the pipes and junctions it takes (the
  // selection, without the hidden ones unless asked), their text blocks, the title, the legend
  // and the annotations.
  float left = 0, right = 0, top = 0, bottom = 0;
  bool any = false;
  const auto widen = [&](double l, double t, double r, double b) {
    left = any ? std::min(left, static_cast<float>(l)) : static_cast<float>(l);
    top = any ? std::min(top, static_cast<float>(t)) : static_cast<float>(t);
    right = any ? std::max(right, static_cast<float>(r)) : static_cast<float>(r);
    bottom = any ? std::max(bottom, static_cast<float>(b)) : static_cast<float>(b);
    any = true;
  };
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* p = WORKMOD::PipeAt(i);
    if (!p || (selected && !p->Selected) || (!view.printHidden && (p->ShowOnVR <= 0 || (p->ShowOnVR & 16) == 0))) continue;
    for (std::int16_t v = 1; v <= p->NumVerticies(); ++v) widen(p->Xwksp(v), p->Ywksp(v), p->Xwksp(v), p->Ywksp(v));
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* j = WORKMOD::JctAt(i);
    if (!j || (selected && !j->Selected)) continue;
    if (!view.printHidden && (j->ShowOnVR <= 0 || (j->ShowOnVR & 16) == 0) && !GRAPHICS::IsShownOnVisualReport(i)) continue;
    widen(j->ImageLeft(), j->ImageTop(), j->ImageLeft() + j->JctIconSize(), j->ImageTop() + j->JctIconSize());
  }
  for (const GRAPHICS::VisualReportPiece& piece : GRAPHICS::DrawVisualReportPicture(measure, view))
    widen(piece.left, piece.top, piece.left + piece.width, piece.top + piece.height);
  float noteLeft = 0, noteRight = 0, noteTop = 0, noteBottom = 0;
  bool notes = false;
  WidenByAnnotations(2, selected, noteLeft, noteRight, noteTop, noteBottom, notes);
  if (notes) widen(noteLeft, noteTop, noteRight, noteBottom);
  float pictureLeft = any ? left : 0, pictureRight = any ? right : 0, pictureTop = any ? top : 0, pictureBottom = any ? bottom : 0;
  if (WORKMOD::IncludeBackgroundInPrintExtents(CMainWindow::kVisualReportWindow, pictureLeft, pictureRight, pictureTop, pictureBottom))
    widen(pictureLeft, pictureTop, pictureRight, pictureBottom);
  if (!any || right <= left || bottom <= top) return std::nullopt;
  left -= kPrintPictureMargin;
  top -= kPrintPictureMargin;
  right += kPrintPictureMargin;
  bottom += kPrintPictureMargin;
  auto record = [view, left, top, right, bottom](double scale) {
    ui::Canvas c;
    PrintCanvasOver(c, left, top, right, bottom);
    const AnnotationMarksOff marksOff;
    GRAPHICS::VisualReportView scaled = view;
    scaled.pipeZoom = static_cast<float>(scale);
    scaled.monochrome = PrinterMod::Job().Monochrome;
    GRAPHICS::DrawVisualReportPicture(c, scaled);
    return std::make_shared<ui::DisplayList>(c.persistent());
  };
  return PlacedPicture(std::move(record), left, top, right, bottom, form->Zoom);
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
                                 [this](bool selected) { return PrintVisualReportPicture(visualForm_.get(), AnalysisType() == 0, selected); });
  GRAPHICS::SetGraphPrinter(PrinterMod::PrintGraph);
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
  // The special sections of the Model Data and Output windows print the optimization summary's
  // trees as text; the summary is loaded without being shown while they are printed.
  auto summary = std::make_shared<std::unique_ptr<OptSummaryForm>>();
  PrinterMod::SetSpecialSectionSource(PrinterMod::SpecialSectionSource{
      [this, summary] {
        *summary = std::make_unique<OptSummaryForm>(backend());
        (*summary)->load();
      },
      [summary](int index) -> ui::ListBox* {
        if (!*summary) return nullptr;
        (*summary)->FillList(index);
        return &(*summary)->LST_Summary;
      },
      [summary] {
        if (*summary && (*summary)->loaded()) (*summary)->unload();
        summary->reset();
      }});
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
  float pictureWidth = 0, pictureHeight = 0;
  if (window == kWorkspaceWindow && GLOBAL::NumPipes == 0 && GLOBAL::NumJcts == 0 && COMPDATA::AnnotateMgr.NumAnnotations() == 0 &&
      !WORKMOD::BackgroundPictureSize(pictureWidth, pictureHeight)) {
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

void MDI_Form::MNU_EditCopyVisualReport() {
  // The whole report on one page, with the print settings of a fresh job.
  PrinterMod::ResetJob();
  PrinterMod::CopyOrSaveVisualPicture(kVisualReportWindow, 2, {});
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
