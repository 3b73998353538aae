/*
 * Shows the Visual Report as a zoomed, scrollable picture whose texts, legend and annotations can
 * be dragged. BuildVisualReport loads the object texts, sets ReadyToUpdate, lays out the window
 * and calls Repaint, which draws and stores the list of pieces. The mouse handlers search that
 * list: a press picks a piece and its drag kind, moves draw an outline, and the release stores the
 * new place in the model or the preferences and repaints. While ReadyToUpdate is false Repaint
 * does nothing, which covers both an empty report and a layout in progress. The GRAPHICS functions
 * reach the window through the one registered instance.
 */
#include "output/windows/VisualForm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/GRAPHICS_Clear.h"
#include "model/COMPDATA.h"
#include "model/VisualReportSettings.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Services.h"
#include "platform/ui/Values.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/AnnotationForm.h"
#include "workspace/JctIconPictures.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceAnnotations.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspaceObjects.h"

namespace {

// Set by the constructor and cleared by the destructor. The functions outside the class look it up
// when called, since there may be no window.
VisualForm* g_visualForm = nullptr;

constexpr ui::Twips kTimePanel = 330;
constexpr ui::Twips kBar = 255;
// The window's colour around a picture smaller than the window.
constexpr ui::Color kUncoveredColor = 8421504;

// Decides whether the report has time steps, and with them the panel and slider. Without a main
// window the answer is no.
bool ExtendedTime() {
  const CMainWindow* main = CMainWindow::Current();
  return main && main->AnalysisType() == 0;
}

VisualReportPrefsData& Prefs() { return GRAPHICS::VisualReportPrefs; }

// The time-step panel's label: "Time" in the output language and the step's time.
std::string StepTimeCaption(const std::string& time) { return COMMON::OutputLanguageText("Time") + ": " + time; }

// Clearing the results empties the report; it keeps its display mode, so that a report shown in
// output mode comes back after the next run. Where the result windows are reset the window goes
// to its minimized state as well.
[[maybe_unused]] const bool g_clearerInstalled = [] {
  // Installed during static initialisation, before a window can exist, so the callback looks the
  // window up at the time of the call.
  GRAPHICS::SetVisualReportClearer([](bool minimize) {
    GRAPHICS::ClearVisualReport(true);
    if (!minimize) return;
    if (VisualForm* w = VisualForm::Instance(); w && w->loaded()) w->MinimizeEmpty();
  });
  return true;
}();

}  // namespace

VisualForm::VisualForm(ui::Backend& backend, CMainWindow* main)
    : ui::Form(backend, "VisualForm", "Visual Report"), main_(main) {
  // The controls are placed by ArrangeVisualReport in twips, not by a layout.
  layoutPolicy = ui::LayoutPolicy::Absolute;
  WORKMOD::RegisterJctIconPictures();
  PIC_TimeStep.layoutPolicy = ui::LayoutPolicy::Absolute;
  LBL_Directions.wordWrap = true;
  keyPreview = true;
  g_visualForm = this;
  Load = [this] { OnLoad(); };
  Activate = [this] {
    if (main_) main_->PrimaryWindowActive = CMainWindow::kVisualReportWindow;
    // Activation builds a report only when a display mode is chosen, automatic refresh is on and
    // nothing is shown yet, so returning to a finished report does not rebuild it.
    if (Prefs().DisplayMode > 0 && Prefs().AutoRefresh != 0 && !contentExists_)
      GRAPHICS::RefreshVisualReportOutput();
    // Tested again because the refresh can put up a message box, during which another window may
    // have become the active one.
    if (main_ && main_->PrimaryWindowActive == CMainWindow::kVisualReportWindow) {
      main_->UpdateToolStates(CMainWindow::kVisualReportWindow);
      PRIMARY::ShowPrimaryWindowBands();
    }
  };
  // Leaving the report ends the drawing of a new annotation.
  Deactivate = [this] { SetAnnotationCreationEnabled(false); };
  Resize = [this] { OnResize(); };
  QueryUnload = [this](int mode, bool& cancel) {
    // The window lives as long as the program: closing it from its own menu minimises it.
    if (mode == ui::FromControlMenu) {
      // Minimising replaces the close, and the cancel keeps the window and its picture alive for
      // the next run.
      setWindowState(ui::WindowState::Minimized);
      cancel = true;
    }
  };
  KeyDown = [this](int& key, int shift) {
    // The main window's bar sees the key first (its shortcuts work over the report too).
    if (main_ && key != 0 && main_->ABR_Main.forwardShortcut(key, shift)) {
      key = 0;
      return;
    }
    if (key == ui::Key::F10) {
      if (main_) main_->LoadDevelopersBar();
      return;
    }
    if (key == ui::Key::Return) {
      // Return is used up whether or not the tool is enabled.
      if (main_ && main_->ABR_Main.tool(1202) && main_->ABR_Main.tool(1202)->enabled) main_->Dispatch(1202);
      key = 0;
    } else if (key == ui::Key::Escape) {
      // Ends a drag in progress: the piece stays where it was.
      dragKind_ = 0;
      ActiveObject = 0;
      SetAnnotationCreationEnabled(false);
      VisualReportMode = 0;
      Repaint();
    }
  };
  // The picture's mouse events come in its scale units, the report's own coordinates.
  PIC_Visual.MouseDown = [this](int b, int s, ui::Twips x, ui::Twips y) { PictureMouseDown(b, s, x, y); };
  PIC_Visual.MouseMove = [this](int b, int s, ui::Twips x, ui::Twips y) { PictureMouseMove(b, s, x, y); };
  PIC_Visual.MouseUp = [this](int b, int s, ui::Twips x, ui::Twips y) { PictureMouseUp(b, s, x, y); };
  PIC_Visual.DblClick = [this] { PictureDblClick(); };
  HSC_Visual.Change = [this] {
    ui::Canvas& c = PIC_Visual.canvas;
    // The bars hold whole numbers, so positions are stored multiplied by ScrollUnit: with a unit
    // of 0.5, coordinate 1000 is bar value 500. Dividing here undoes the scaling used in
    // ArrangeVisualReport.
    c.setScale(HSC_Visual.value() / GLOBAL::ScrollUnit, c.scaleTop(), c.scaleWidth(), c.scaleHeight());
    // ArrangeVisualReport sets the bars with ReadyToUpdate off, so its changes move the scale but
    // do not draw.
    if (ReadyToUpdate) Repaint();
  };
  VSC_Visual.Change = [this] {
    ui::Canvas& c = PIC_Visual.canvas;
    c.setScale(c.scaleLeft(), VSC_Visual.value() / GLOBAL::ScrollUnit, c.scaleWidth(), c.scaleHeight());
    if (ReadyToUpdate) Repaint();
  };
  SLD_TimeStep.Change = [this] { OnSliderChange(); };
  SLD_TimeStep.Scroll = [this] { LBL_TimeStep.setCaption(StepTimeCaption(CurrentTimeText())); };
  // The buttons go to the first, previous, next and last step. They just set the slider, whose
  // Change handler updates the step, the time and the picture.
  BTN_TimeStep.Click = [this](int index) {
    switch (index) {
      case 0: SLD_TimeStep.setValue(SLD_TimeStep.min); break;
      case 1: if (SLD_TimeStep.value() > SLD_TimeStep.min) SLD_TimeStep.setValue(SLD_TimeStep.value() - 1); break;
      case 2: if (SLD_TimeStep.value() < SLD_TimeStep.max) SLD_TimeStep.setValue(SLD_TimeStep.value() + 1); break;
      case 3: SLD_TimeStep.setValue(SLD_TimeStep.max); break;
      default: break;
    }
  };
}

VisualForm::~VisualForm() {
  // A newer window may have registered itself meanwhile; its entry must survive the end of this
  // one.
  if (g_visualForm == this) g_visualForm = nullptr;
}

VisualForm* VisualForm::Instance() { return g_visualForm; }

void VisualForm::OnLoad() {
  tag = std::to_string(CMainWindow::kVisualReportWindow);
  if (main_) move(120, 120, main_->scaleWidth() - 240, main_->scaleHeight() - 1200);
  PIC_Visual.setBackColor(ui::kWhite);
  PIC_Visual.canvas.backColor = ui::kWhite;
  PIC_TimeStep.setVisible(false);
  HSC_Visual.setVisible(false);
  VSC_Visual.setVisible(false);
  PIC_Corner.setVisible(false);
  // -1 stands for no mode chosen; activation refreshes for modes above 0.
  Prefs().DisplayMode = -1;
  SetContentExists(false);
  ArrangeVisualReport();
}

void VisualForm::OnResize() {
  // suppressResize_ is set while MinimizeEmpty changes the window state, so that the emptied
  // window is not laid out again.
  if (suppressResize_ || windowState() == ui::WindowState::Minimized) return;
  ArrangeVisualReport();
  Repaint();
}

void VisualForm::MinimizeEmpty() {
  if (const WorkspaceForm* ws = WorkspaceForm::Instance()) PIC_Visual.setBackColor(ws->PIC_Workspace.backColor());
  for (ui::Control* c : std::initializer_list<ui::Control*>{&PIC_Visual, &PIC_Corner, &PIC_TimeStep, &HSC_Visual, &VSC_Visual})
    c->setVisible(false);
  suppressResize_ = true;
  setWindowState(ui::WindowState::Minimized);
  suppressResize_ = false;
}

// Switches between the empty and the filled window: the directions and the picture are never shown
// together, and the report's tools follow the picture. The time panel depends on contentExists_
// too but is updated by ArrangeVisualReport, which therefore has to run after this.
void VisualForm::SetContentExists(bool value) {
  if (main_) {
    for (int tool : {471, 472, 473, 474, 413, 411})
      if (main_->ABR_Main.tool(tool)) main_->ABR_Main.setEnabled(tool, value);
  }
  contentExists_ = value;
  LBL_Directions.setVisible(!value);
  PIC_Visual.setVisible(value);
}

// Lays out the window in stages: time panel, number of pages, which bars are needed, picture size,
// bar ranges and last the canvas scale. Window sizes are in twips; the drawing's own units are
// twips divided by the zoom. It does not draw, so callers follow it with Repaint.
void VisualForm::ArrangeVisualReport() {
  const bool timePanel = ExtendedTime() && Prefs().DisplayMode == 1;
  const ui::Twips t = timePanel ? kTimePanel : 0;
  const ui::Twips px = ui::kTwipsPerPixel;
  // The lower limit keeps the sizes computed below positive in a tiny window.
  const ui::Twips innerW = std::max<ui::Twips>(scaleWidth(), 600), innerH = std::max<ui::Twips>(scaleHeight(), 600);
  PIC_TimeStep.setVisible(timePanel && contentExists_);
  if (timePanel) {
    PIC_TimeStep.move(px, innerH - t, innerW - 2 * px, t);
    // The label keeps the width that fits the run's widest time (2400 twips before a run).
    const ui::Twips labelW = LBL_TimeStep.width() > 0 ? LBL_TimeStep.width() : 2400;
    LBL_TimeStep.move(60, 45, labelW, 240);
    ui::Twips x = 60 + labelW + 60;
    for (int i = 0; i < 4; ++i, x += 420) BTN_TimeStep[i].move(x, 15, 400, 300);
    SLD_TimeStep.move(x + 60, 15, std::max<ui::Twips>(600, innerW - x - 120), 300);
  }
  LBL_Directions.move(240, 240, std::max<ui::Twips>(1200, innerW - 480), 600);
  // A minimised window has no useful size. The return comes before ReadyToUpdate is touched, so
  // there is nothing to restore.
  if (windowState() == ui::WindowState::Minimized || (main_ && main_->windowState() == ui::WindowState::Minimized)) return;
  // Setting the bars below raises their Change handlers, which would repaint with a half-finished
  // scale. The value found here is put back at the end, so an empty report stays closed for
  // drawing.
  const bool ready = ReadyToUpdate;
  ReadyToUpdate = false;

  // The drawing is counted in pages of about a screen, starting from the Workspace's counts and
  // never past its maxima.
  float maxRight = 0, maxBottom = 0;
  GRAPHICS::VisualReportExtent(maxRight, maxBottom);
  const double zoom = Zoom > 0 ? Zoom : 1.0;
  ui::Services& services = backend().services();
  const double caption = WORKMOD::GetCaptionHeight(), statusBar = 330;
  const double screenW = services.screenWidth(), screenH = services.screenHeight();
  const WorkspaceForm* ws = WorkspaceForm::Instance();
  double hPages = ws ? std::max(1.0f, ws->HPages) : 1.0, vPages = ws ? std::max(1.0f, ws->VPages) : 1.0;
  const double hMax = ws ? std::max<double>(hPages, ws->HPageMax) : hPages, vMax = ws ? std::max<double>(vPages, ws->VPageMax) : vPages;
  // A page is the screen less the caption, the status bar and the time panel. If the drawing is
  // known to span more than one page, room for a scroll bar comes off as well.
  double pageW = screenW, pageH = screenH - caption - statusBar - t;
  if (vPages == 1 && hPages > 1) pageH = screenH - caption - kBar + px - statusBar - t;
  else if (vPages > 1 || hPages > 1) pageW = screenW - kBar + px;
  while (maxRight > hPages * pageW && hPages < hMax) hPages += 1;
  // Adds pages until the drawing fits or the maximum is reached. With pages 15000 wide and a
  // drawing reaching 32000, the loop across stops at three. Going down, the step from one page to
  // two also sets the page height anew, so the next test uses the new height.
  while (maxBottom > vPages * pageH && vPages < vMax) {
    if (vPages == 1) pageH = screenH - caption - kBar + px - t;
    vPages += 1;
  }
  // Adding whole pages can overshoot a fractional maximum: with a limit of 2.5 the count goes from
  // 2 to 3 and is cut back to 2.5.
  hPages = std::min(hPages, hMax);
  vPages = std::min(vPages, vMax);

  const double width = innerW, height = innerH - t;
  // Pages as they appear at the zoom, rounded and at least 1. The added 0.01 sends halves upwards,
  // where rounding to even would not: 2.5 becomes 3 instead of 2.
  const double hUnits = std::max(1.0, std::nearbyint(hPages * zoom + 0.01)), vUnits = std::max(1.0, std::nearbyint(vPages * zoom + 0.01));
  bool needV = vUnits >= 2, needH = hUnits >= 2;
  // A bar takes room from the other direction and can make a second bar necessary. In a window
  // 10000 wide at zoom 1, a drawing reaching 9900 fits until a vertical bar leaves 9745; then the
  // horizontal bar is needed too.
  if (!(needH && needV)) {
    needH = needH || maxRight > width / zoom;
    needV = needV || maxBottom > height / zoom;
    if (needV && !needH) needH = maxRight > (width - kBar) / zoom;
    else if (needH && !needV) needV = maxBottom > (height - kBar) / zoom;
  }
  needV = needV || maxBottom > pageH / zoom;

  HSC_Visual.min = VSC_Visual.min = 0;
  ui::Canvas& c = PIC_Visual.canvas;
  double picW = 0, picH = 0, left = c.scaleLeft(), top = c.scaleTop();
  // Exactly one of four cases follows: both bars, vertical only, horizontal only or none. Each
  // later test excludes the earlier ones.
  const bool both = (hUnits > 1 && vUnits > 1) || (needH && needV);
  const bool onlyV = !both && (needV || (hUnits == 1 && vUnits > 1));
  const bool onlyH = !both && !onlyV && (needH || (vUnits == 1 && hUnits > 1));
  if (both) {
    picW = width - kBar + px;
    picH = height - kBar + px;
  } else if (onlyV) {
    // At a low zoom the pages can be narrower than the window, and the picture then ends with the
    // pages.
    picW = std::min(width - kBar + px, pageW * hPages * zoom);
    picH = height;
    // Without a horizontal bar the user could not scroll back, so an old offset must not remain.
    left = 0;
  } else if (onlyH) {
    picW = width;
    picH = std::min(height - kBar + px, pageH * vPages * zoom);
    top = 0;
  } else {
    // The picture covers the pages at the zoom, cut to the window: what lies past the window's
    // edge without a scroll bar cannot be reached. Below 100 % it leaves part of the window
    // bare, which shows grey.
    picW = std::min(width, pageW * zoom * hPages);
    picH = std::min(height, pageH * zoom * vPages);
    left = top = 0;
  }
  // At least one pixel, so that the canvas never gets an empty scale.
  picW = std::max(px, picW);
  picH = std::max(px, picH);
  PIC_Visual.move(0, 0, picW, picH);
  // The part of the drawing visible at once: a picture 9000 wide at zoom 1.5 shows 6000 units.
  const double scaleW = picW / zoom, scaleH = picH / zoom;
  const bool showH = both || onlyH, showV = both || onlyV;
  HSC_Visual.setVisible(showH);
  VSC_Visual.setVisible(showV);
  PIC_Corner.setVisible(both);
  // Moves a bar that is less than one small step from an end to that end. With a range of 0 to
  // 1000 and a step of 50, 970 becomes 1000 and 30 becomes 0.
  const auto clamp = [](ui::ScrollBar& bar) {
    int value = std::min(bar.value(), bar.max);
    if (value + bar.smallChange > bar.max) value = bar.max;
    if (value - bar.smallChange < bar.min) value = bar.min;
    bar.setValue(value);
  };
  const auto unit = static_cast<double>(GLOBAL::ScrollUnit);
  if (showH) {
    const ui::Twips barW = both ? innerW - kBar + 3 * px : innerW + 2 * px;
    HSC_Visual.move(-px, innerH - kBar + px - t, barW, kBar);
    // The last position at which the view still ends with the pages: three pages of 15000 with
    // 10000 visible leave 35000 to scroll, times the unit. It is never below 0.
    HSC_Visual.max = std::max(0, static_cast<int>(std::lround(unit * (pageW * hPages - scaleW))));
    // A large step is half the visible part and a small one a tenth of that; both are at least 1
    // so that the bar always moves.
    HSC_Visual.largeChange = std::max(1, static_cast<int>(unit * scaleW / 2));
    HSC_Visual.smallChange = std::max(1, HSC_Visual.largeChange / 10);
    // The range may have shrunk since the last layout, after a change of zoom for instance, so the
    // old offset is cut to the new end.
    left = std::min<double>(left, HSC_Visual.max / unit);
  } else {
    HSC_Visual.setValue(0);
  }
  if (showV) {
    const ui::Twips barH = both ? innerH - kBar + 3 * px - t : innerH + 2 * px;
    VSC_Visual.move(innerW - kBar + px, -px, kBar, barH);
    VSC_Visual.max = std::max(0, static_cast<int>(std::lround(unit * (pageH * vPages - scaleH))));
    VSC_Visual.largeChange = std::max(1, static_cast<int>(unit * scaleH / 2));
    VSC_Visual.smallChange = std::max(1, VSC_Visual.largeChange / 10);
    top = std::min<double>(top, VSC_Visual.max / unit);
  } else {
    VSC_Visual.setValue(0);
  }
  if (both) PIC_Corner.move(innerW - kBar + px, innerH - kBar + px - t, kBar, kBar);
  // Where the picture does not fill the window the window shows grey around it.
  setBackColor(hPages * zoom < 1 || vPages * zoom < 1 ? kUncoveredColor : PIC_Visual.backColor());
  // The scale is set before the bars are adjusted, because their Change handlers take the width
  // and height from it and replace just one offset.
  c.setScale(std::max(0.0, left), std::max(0.0, top), scaleW, scaleH);
  if (showH) clamp(HSC_Visual);
  if (showV) clamp(VSC_Visual);
  // A bar at its end shows the end of the drawing.
  if (showH && HSC_Visual.value() == HSC_Visual.max)
    c.setScale(HSC_Visual.max / unit, c.scaleTop(), c.scaleWidth(), c.scaleHeight());
  if (showV && VSC_Visual.value() == VSC_Visual.max)
    c.setScale(c.scaleLeft(), VSC_Visual.max / unit, c.scaleWidth(), c.scaleHeight());
  ReadyToUpdate = ready;
}

// Draws the whole picture and rebuilds the list of pieces. A negative step means the current one
// when the run has time steps, and is passed on as -1 when it has none.
void VisualForm::Repaint(std::int32_t step) {
  if (!ReadyToUpdate) return;
  ui::Canvas& c = PIC_Visual.canvas;
  // The change callback is taken off while drawing, so that it runs once for the finished picture
  // and not for the intermediate states.
  auto changed = std::move(c.onChanged);
  c.onChanged = nullptr;
  // With autoRedraw on, the drawing becomes the lasting picture; the drag outlines are drawn with
  // it off and stay separate.
  c.autoRedraw = true;
  c.cls();
  GRAPHICS::VisualReportView view;
  view.zoom = Zoom;
  view.step = step < 0 ? (ExtendedTime() ? CurrentStep : -1) : step;
  view.activeObject = ActiveObject;
  view.timeText = CurrentTimeText();
  // The old pieces are replaced, so iterators and references into the list do not survive a
  // Repaint.
  pieces_ = GRAPHICS::DrawVisualReportPicture(c, view);
  // The annotations on the report can be picked too.
  const std::string path = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  // Annotations are added last, and the press handler searches from the end, so they win over the
  // texts beneath them. Those without a box or outside the current scenario are left out.
  for (int a = 1; a <= COMPDATA::AnnotateMgr.NumAnnotations(); ++a) {
    const CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(a);
    if (!note || !note->ShowsBox() || !note->IsAnnotationInScenario(2, path)) continue;
    const float x1 = note->TrueX1(), x2 = note->TrueX2(), y1 = note->TrueY1(), y2 = note->TrueY2();
    // The two corners can lie in any order: x values of 500 and 200 give a left edge of 200 and a
    // width of 300.
    GRAPHICS::VisualReportPiece piece{5, static_cast<std::int16_t>(a), std::min(x1, x2), std::min(y1, y2),
                                      std::fabs(x2 - x1), std::fabs(y2 - y1)};
    pieces_.push_back(piece);
  }
  c.onChanged = std::move(changed);
  if (c.onChanged) c.onChanged();
}

// Used as a divisor, hence at least 1.
std::int32_t VisualForm::Frequency() const { return std::max<std::int32_t>(1, COMPDATA::TransientControl.Frequency); }

// One slider position is one output interval. With 1000 steps and a frequency of 5 the slider runs
// from 0 to 200, and the tick distance grows to 4 so that no more than 50 intervals are marked.
void VisualForm::SetupSlider(std::int32_t step) {
  // Keeps OnSliderChange from drawing while the slider is set up; the caller repaints once the
  // report is ready.
  suppressSlider_ = true;
  if (step < 0) step = CurrentStep;
  const double n = static_cast<double>(std::max<std::int32_t>(0, COMPDATA::TransientControl.TotalSteps)) / Frequency();
  int tick = 1;
  while (n / tick > 50) ++tick;
  SLD_TimeStep.tickFrequency = tick;
  SLD_TimeStep.min = 0;
  const long rounded = std::lround(n);
  // A run without steps still gets a range of 0 to 1, and very long ones stop at a million
  // positions.
  SLD_TimeStep.max = rounded <= 0 ? 1 : static_cast<int>(std::min<long>(rounded, 1000000));
  // Whole-number division picks the output step at or before the one asked for: step 52 at a
  // frequency of 5 gives position 10, and CurrentStep becomes 50.
  SLD_TimeStep.setValue(static_cast<int>(step / Frequency()));
  CurrentStep = SLD_TimeStep.value() * Frequency();
  LBL_TimeStep.setCaption(StepTimeCaption(CurrentTimeText()));
  suppressSlider_ = false;
}

void VisualForm::OnSliderChange() {
  CurrentStep = SLD_TimeStep.value() * Frequency();
  // The step count times the step length, from the run's start: step 50 at 0.02 with a start time
  // of 1 is time 2.
  CurrentTime = static_cast<float>(CurrentStep) * COMPDATA::TransientControl.TimeStep + COMPDATA::TransientControl.StartTime;
  if (!suppressSlider_) Repaint(CurrentStep);
  LBL_TimeStep.setCaption(StepTimeCaption(CurrentTimeText()));
}

// The time of the shown step in the output's time format, as the Output window shows it.
std::string VisualForm::CurrentTimeText() const { return OutputForm::CurrentTimeText(CurrentStep, true); }

// ---- dragging and annotations ----

void VisualForm::PictureMouseDown(int button, int, double x, double y) {
  if (button != ui::LeftButton) return;
  // The kinds used below are 1 for the title, 3 for the legend, 4 for an object's text, 5 for
  // moving an annotation, 6 for the box of a new one and 7 for stretching one. 0 means no drag,
  // and the move and release handlers then do nothing.
  dragKind_ = 0;
  shownOutline_ = false;
  downX_ = lastX_ = x;
  downY_ = lastY_ = y;
  if (VisualReportMode == 2 && annotationCreation_) {
    dragKind_ = 6;  // the box of a new annotation
    return;
  }
  // If creation was already off this returns at once and leaves selectedAnnotation_ alone, which
  // the handle test below depends on.
  SetAnnotationCreationEnabled(false);
  // A handle of the selected report annotation stretches it.
  if (const CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(selectedAnnotation_);
      note && note->Selected && note->OwnerForm == 2) {
    // Handles are tested before the pieces, since they lie on the annotation itself and its box
    // would otherwise take the click as a move.
    handle_ = AnnotationHandleAt(*note, Zoom, static_cast<float>(x), static_cast<float>(y));
    if (handle_ >= 0) {
      dragKind_ = 7;
      VisualReportMode = 0;
      return;
    }
  }
  // The topmost piece under the pointer: annotations, then the legend, title and text blocks.
  for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it) {
    if (!it->Holds(x, y)) continue;
    dragKind_ = it->kind;
    // The distance from the pointer to the piece's corner. Grabbed at 1000 with the left edge at
    // 900 it is 100, so a release at 1500 puts the edge at 1400 and the piece does not jump.
    grabX_ = x - it->left;
    grabY_ = y - it->top;
    // Both branches lead to a Repaint, which replaces pieces_ and makes the iterator invalid; the
    // loop must be left straight after them.
    if (it->kind == 4) {
      ActiveObject = it->object;
      Repaint();
    } else if (it->kind == 5) {
      SelectReportAnnotation(it->object, false);
    }
    return;
  }
  // A report annotation's line.
  const float tolerance = 8.0f * static_cast<float>(ui::kTwipsPerPixel) / std::max(Zoom, 0.05f);
  const std::int16_t line = COMPDATA::AnnotateMgr.FindAnnotationClick(2, static_cast<float>(x), static_cast<float>(y), tolerance);
  if (line > 0) {
    dragKind_ = 5;
    SelectReportAnnotation(line, true);
    return;
  }
  // A press on an empty spot drops the selection, and repaints only if there was one.
  if (selectedAnnotation_ != 0) {
    UnSelectAllAnnotations();
    Repaint();
  }
}

void VisualForm::SelectReportAnnotation(std::int16_t index, bool lineClicked) {
  CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(index);
  if (!note) return;
  if (!note->Selected) {
    // This also sets selectedAnnotation_ to 0, so the new index has to be stored after it.
    UnSelectAllAnnotations();
    note->Selected = true;
  }
  selectedAnnotation_ = index;
  note->LineClicked = lineClicked;
  VisualReportMode = 1;
  Repaint();
}

// The outline is drawn in a mode where drawing it a second time removes it. Each move therefore
// repeats the last outline at its old place and then draws the new one, leaving the picture
// beneath unchanged.
void VisualForm::DrawDragOutline(double x, double y, int shift) {
  const CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(selectedAnnotation_);
  ui::Canvas& c = PIC_Visual.canvas;
  const bool persistent = c.autoRedraw;
  c.autoRedraw = false;
  const auto draw = [&](double px, double py, int keys) {
    auto dx = static_cast<float>(px - downX_), dy = static_cast<float>(py - downY_);
    // The last outline is repeated with the SHIFT state it was drawn with; the current state would
    // give another line and leave the old one standing.
    if (dragKind_ == 7 && WORKMOD::ShiftHeld(keys)) WORKMOD::GetAnnotationLineEnd(2, dx, dy, handle_, selectedAnnotation_);
    if (dragKind_ == 6) {
      const int mode = c.drawMode, style = c.drawStyle;
      c.drawMode = ui::DrawXorPen;
      c.drawStyle = ui::StyleDot;
      // An XOR with black changes nothing, so on a black background the pen is white.
      c.box(downX_, downY_, px, py, c.backColor == ui::kBlack ? ui::kWhite : c.backColor, false);
      c.drawMode = mode;
      c.drawStyle = style;
    } else if (dragKind_ == 7 && note) {
      DrawAnnotationStretch(c, *note, handle_, dx, dy);
    } else if (dragKind_ == 5 && note) {
      DrawAnnotationMovement(c, *note, dx, dy);
    } else if (dragKind_ == 1 || dragKind_ == 3 || dragKind_ == 4) {
      // The piece's frame follows the pointer.
      for (const auto& piece : pieces_) {
        // There can be many object texts, so kind 4 must match the active object too; for the
        // title and the legend the kind is enough.
        const bool same = piece.kind == dragKind_ && (dragKind_ != 4 || piece.object == ActiveObject);
        if (!same) continue;
        const int mode = c.drawMode, style = c.drawStyle;
        c.drawMode = ui::DrawXorPen;
        c.drawStyle = ui::StyleDot;
        const double left = px - grabX_, top = py - grabY_;
        c.box(left, top, left + piece.width, top + piece.height, c.backColor == ui::kBlack ? ui::kWhite : c.backColor, false);
        c.drawMode = mode;
        c.drawStyle = style;
        break;
      }
    }
  };
  if (shownOutline_) draw(lastX_, lastY_, lastShift_);
  draw(x, y, shift);
  lastShift_ = shift;
  shownOutline_ = true;
  c.autoRedraw = persistent;
}

void VisualForm::PictureMouseMove(int button, int shift, double x, double y) {
  if (button != ui::LeftButton || dragKind_ == 0) return;
  DrawDragOutline(x, y, shift);
  // Stored after drawing, because the outline just removed was at the previous position.
  lastX_ = x;
  lastY_ = y;
}

void VisualForm::PictureMouseUp(int button, int shift, double x, double y) {
  if (button != ui::LeftButton || dragKind_ == 0) return;
  PIC_Visual.canvas.clearOverlay();
  shownOutline_ = false;
  if (dragKind_ == 6) {
    // The drag ends before the dialog opens, so mouse events arriving while it is up find no drag
    // to continue.
    dragKind_ = 0;
    SetAnnotationCreationEnabled(false);
    AnnotationForm note(backend());
    note.load();
    // Index 0 stands for a new annotation. The press point becomes its anchor and the release
    // point its stretched corner.
    note.ObjIndex = 0;
    note.AnchorX = static_cast<float>(downX_);
    note.AnchorY = static_cast<float>(downY_);
    note.StretchX = static_cast<float>(x);
    note.StretchY = static_cast<float>(y);
    note.ShowVisualReportAnnotation();
    note.unload();
    Repaint();
    return;
  }
  if (dragKind_ == 5 || dragKind_ == 7) {
    float dx = static_cast<float>(x - downX_), dy = static_cast<float>(y - downY_);
    // SHIFT on a line end makes the line horizontal or vertical.
    if (dragKind_ == 7 && WORKMOD::ShiftHeld(shift)) WORKMOD::GetAnnotationLineEnd(2, dx, dy, handle_, selectedAnnotation_);
    CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(selectedAnnotation_);
    // A click without movement or a locked annotation changes nothing and does not mark the model
    // as unsaved.
    if (note && (dx != 0 || dy != 0) && !note->Locked) {
      if (dragKind_ == 7) {
        COMPDATA::AnnotateMgr.Stretch(selectedAnnotation_, handle_, dx, dy);
        note->CheckLocationProblems(handle_ <= 3 ? 1 : 2);
      } else {
        COMPDATA::AnnotateMgr.MoveAnnotation(selectedAnnotation_, dx, dy);
      }
      GLOBAL::DataSaved = false;
      // The change can alter how far the drawing reaches, so pages and bars are worked out again
      // before the repaint.
      ArrangeVisualReport();
    }
    if (note) note->LineClicked = false;
    dragKind_ = 0;
    VisualReportMode = 0;
    Repaint();
    return;
  }
  // A plain click on a text or the legend moves nothing and just releases the active object.
  if (x == downX_ && y == downY_) {
    dragKind_ = 0;
    ActiveObject = 0;
    Repaint();
    return;
  }
  PlaceDraggedText(x - grabX_, y - grabY_);
}

// Stores a dropped text by what was dragged. ActiveObject is negative for pipes and positive for
// junctions. Object texts are kept relative to the pipe's centre or the junction's icon, so they
// follow it when it moves: an edge dropped at 2300 beside a centre at 2000 is stored as 300. Title
// and legend keep absolute positions.
void VisualForm::PlaceDraggedText(double left, double top) {
  const auto l = static_cast<float>(left), t = static_cast<float>(top);
  if (ActiveObject < 0) {
    if (CPipe* p = WORKMOD::PipeAt(-ActiveObject)) {
      p->VRLabelX = l - p->XCenter();
      p->VRLabelY = t - p->YCenter();
    }
  } else if (ActiveObject > 0) {
    if (CJctCommon* j = WORKMOD::JctAt(ActiveObject)) {
      j->VRLabelX = l - j->ImageLeft();
      j->VRLabelY = t - j->ImageTop();
    }
  }
  ActiveObject = 0;
  if (dragKind_ == 1) {
    Prefs().TitleX = l;
    Prefs().TitleY = t;
  } else if (dragKind_ == 3) {
    Prefs().LegendX = l;
    Prefs().LegendY = t;
  }
  dragKind_ = 0;
  selectedAnnotation_ = 0;
  Repaint();
}

// Works on the annotation chosen by the press before it. Owner 2 is the report and opens the
// editor; owner 1 is the Workspace and gets the message.
void VisualForm::PictureDblClick() {
  const CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(selectedAnnotation_);
  if (!note) return;
  if (note->OwnerForm == 2) {
    AnnotationForm editor(backend());
    editor.load();
    editor.ParentFormType = 2;
    editor.ObjIndex = selectedAnnotation_;
    editor.ShowVisualReportAnnotation();
    editor.unload();
    Repaint();
    return;
  }
  if (note->OwnerForm == 1) {
    UnSelectAllAnnotations();
    COMMON::ShowMessageBox(
        "This annotation cannot be edited on the Visual Report because it is a Workspace annotation. You can only "
        "edit this annotation on the Workspace.",
        COMMON::kMsgExclamation);
    Repaint();
  }
}

void VisualForm::SetAnnotationCreationEnabled(bool on) {
  // Many paths switch creation off as a precaution. Without this return each would also reset the
  // mode and drop the current selection.
  if (on == annotationCreation_) return;
  annotationCreation_ = on;
  PRIMARY::SetToolCheck(1119, on);
  VisualReportMode = on ? 2 : 0;
  PIC_Visual.setPointer(on ? ui::MousePointer::Cross : ui::MousePointer::Default);
  if (!on) selectedAnnotation_ = 0;
}

// Clears the flag in the annotations themselves as well as the window's index. It does not draw;
// callers repaint.
void VisualForm::UnSelectAllAnnotations() {
  for (int a = 1; a <= COMPDATA::AnnotateMgr.NumAnnotations(); ++a)
    if (CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(a)) note->Selected = false;
  selectedAnnotation_ = 0;
}

// ---- building and clearing ----

namespace GRAPHICS {

// The slider comes first because it settles CurrentStep, and the texts are loaded before they are
// drawn. A negative step keeps the current one.
void BuildVisualReport(bool setupSlider, std::int32_t step) {
  VisualForm* w = VisualForm::Instance();
  if (!w) return;
  if (ExtendedTime() && setupSlider) w->SetupSlider(step);
  std::int32_t shown = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (const CPipe* p = WORKMOD::PipeAt(i); p && p->ShowOnVR > 0) ++shown;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (const CJctCommon* j = WORKMOD::JctAt(i); j && j->ShowOnVR > 0) ++shown;
  const std::int16_t limit = VisualReportPrefs.MaxVRImages;
  // Too many objects bring up a message, but the report is still built.
  if (limit < shown) {
    const std::string n = std::to_string(limit);
    COMMON::ShowMessageBox("Your model has more than " + n +
                               " pipes and junctions. Memory limitations do not allow creating draggable text for this "
                               "many objects. Therefore the first " + n +
                               " pipes then junctions will be draggable and the rest will be fixed.",
                           COMMON::kMsgInformation);
  }
  LoadVRObjectTexts();
  w->SetContentExists(true);
  // Has to be set before the layout, which restores the value it finds, and before Repaint, which
  // would otherwise return without drawing.
  w->ReadyToUpdate = true;
  w->ArrangeVisualReport();
  w->Repaint(step);
  if (CMainWindow* main = CMainWindow::Current(); main && main->ABR_Main.tool(1103)) main->ABR_Main.setEnabled(1103, true);
  GLOBAL::DataSaved = false;
}

void VisualReportToolCommand(ui::Backend& backend, int toolId) {
  VisualForm* w = VisualForm::Instance();
  // The tools are offered only while the report has content (SetContentExists).
  if (!w || !w->ContentExists() || !PRIMARY::IsToolEnabled(1202)) {
    COMMON::Beep();
    return;
  }
  VisualReportPrefsData& r = VisualReportPrefs;
  switch (toolId) {
    case 471: {
      // The legend: its units and its place in the colour map options go together.
      PRIMARY::ToggleToolChecked(471);
      // Read after the toggle, so it is the new state.
      const bool on = PRIMARY::IsToolChecked(471);
      r.ShowLegendUnits = on ? -1 : 0;
      // Sets or clears the bit of value 4 and leaves the others: options of 3 become 7 when on and
      // go back to 3 when off.
      r.ColorMapOptions = static_cast<std::int16_t>(on ? r.ColorMapOptions | 4 : r.ColorMapOptions & ~4);
      break;
    }
    case 472: {
      ui::FontChoice font{r.TextFontName, r.TextFontSize, r.TextFontBold != 0, r.TextFontItalic != 0};
      // A cancelled choice leaves the settings and the picture as they are.
      if (!backend.services().chooseFont(font)) return;
      r.TextFontName = font.name;
      r.TextFontSize = font.size;
      r.TextFontBold = font.bold ? -1 : 0;
      r.TextFontItalic = font.italic ? -1 : 0;
      break;
    }
    case 473: r.TextFontSize += 1; break;
    case 474:
      // At size 1 or below the command does nothing.
      if (r.TextFontSize <= 1) return;
      r.TextFontSize -= 1;
      break;
    default: return;
  }
  // The changed setting takes effect by rebuilding at the step now shown, so the user keeps the
  // place in time.
  BuildVisualReport(true, w->CurrentStep);
}

void DrawVisualReport(std::int32_t step) {
  if (VisualForm* w = VisualForm::Instance()) w->Repaint(step);
}

void RefreshVisualReportOutput() {
  VisualForm* w = VisualForm::Instance();
  // Fills an empty report only; one with content has to be cleared first to be built anew.
  if (!w || w->ContentExists()) return;
  if (ExtendedTime()) {
    // The time label's tool tip and width follow the output's time format.
    OUTPUT::SetTimeStepToolTip(5);
    OUTPUT::ShowCurrentTimeLabel(5);
  }
  // A run with time steps starts at step 0; otherwise -1 says there is no step.
  BuildVisualReport(true, ExtendedTime() ? 0 : -1);
}

void ShowRunResultsOnVisualReport() {
  VisualForm* w = VisualForm::Instance();
  if (!w) return;
  VisualReportPrefsData& r = VisualReportPrefs;
  // Another mode's content is cleared, since RefreshVisualReportOutput would leave it standing. In
  // mode 1 existing content stays.
  if (r.DisplayMode != 1) {
    ClearVisualReport(true);
    r.DisplayMode = 1;
  }
  const std::int16_t autoRefresh = r.AutoRefresh;
  // Restoring the window can activate it, and the activation handler looks at this setting. It is
  // switched on for that time and then given its own value back. If activation has built the
  // report, the refresh below finds content and returns.
  r.AutoRefresh = -1;
  if (w->windowState() == ui::WindowState::Minimized) w->setWindowState(ui::WindowState::Normal);
  RefreshVisualReportOutput();
  r.AutoRefresh = autoRefresh;
}

// Empties the report. The text indexes in pipes and junctions are reset even without a window,
// because they live in the model.
void ClearVisualReport(bool keepMode) {
  VisualForm* w = VisualForm::Instance();
  if (!keepMode) VisualReportPrefs.DisplayMode = -1;
  VisualReportPrefs.NumObjectTexts = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (CPipe* p = WORKMOD::PipeAt(i)) p->VRIndex = -1;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (CJctCommon* j = WORKMOD::JctAt(i)) j->VRIndex = -1;
  if (!w) return;
  w->SetContentExists(false);
  w->PIC_Visual.canvas.cls();
  w->PIC_Visual.canvas.autoRedraw = false;
  // From here scrolling and resizing draw nothing until the next build.
  w->ReadyToUpdate = false;
  w->ActiveObject = 0;
  w->ClearAnnotationIndex();
}

void DeleteVisualReportAnnotation() {
  VisualForm* w = VisualForm::Instance();
  const std::int16_t index = w ? w->getAnnotationIndex() : 0;
  const CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(index);
  // Covers a missing window and an empty selection alike, both of which give index 0.
  if (!note) {
    COMMON::Beep();
    return;
  }
  if (note->OwnerForm == 2) {
    COMPDATA::AnnotateMgr.SwitchAndDeleteAnnotation(index);
    GLOBAL::DataSaved = false;
    // The index no longer stands for the deleted annotation, so it is dropped before the repaint.
    w->ClearAnnotationIndex();
    w->Repaint();
  } else if (note->OwnerForm == 1) {
    COMMON::ShowMessageBox(
        "This annotation cannot be deleted on the Visual Report because it is a Workspace annotation. You can only "
        "delete this annotation on the Workspace.",
        COMMON::kMsgExclamation);
  }
}

}  // namespace GRAPHICS
