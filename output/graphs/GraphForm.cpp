/*
 * Runs the window that shows either the directions or the graph, and plays the stored steps of a
 * run on that graph. SetAnimationMode holds the animation's state, and the buttons and the timer
 * act through it or through StepTimeSlider. Movement goes through the time slider: its Change
 * handler calls ShowAnimationStep, which lets the installed AnimationStep callback alter the
 * curves and then redraws. The callback must be installed before kAnimSetup, which shows the first
 * step, and after any reset, which drops it.
 */
#include "output/graphs/GraphForm.h"

#include <algorithm>
#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "files/CommonFiles.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/units/Units.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "model/GRAPHICS_Clear.h"
#include "platform/ui/Services.h"

namespace {

// Not an owning pointer: the constructor sets it to the newest form, and the destructor clears it
// only if it still points to that form.
GraphForm* g_graphForm = nullptr;

constexpr ui::Twips kGraphMargin = 240;
constexpr ui::Twips kPanelHeight = 1500;
constexpr int kDefaultSpeed = 10;

// Seconds waited between steps by speed slider value (none from 10 up), and the calculation
// steps skipped per animation step from 11 up.
constexpr float kFrameDelays[] = {3.0f, 2.0f, 1.0f, 0.4f, 0.1f, 0.04f, 0.02f, 0.01f, 0.005f, 0.002f};
// Indexed by slider value less 11. Each entry is one less than the stored steps moved: 1 moves 2
// steps, 999 moves 1000.
constexpr std::int32_t kStepSkips[] = {1, 2, 4, 9, 19, 39, 99, 199, 399, 999};

// A step of a handler whose failure must not stop the rest.
template <class F>
void GraphStep(F&& f) {
  // Every exception is swallowed and nothing is rolled back, so what the step did before it threw
  // remains.
  try {
    f();
  } catch (...) {
  }
}

}  // namespace

GraphForm* GraphForm::Instance() { return g_graphForm; }

GraphForm::GraphForm(ui::Backend& backend, CMainWindow* main) : ui::Form(backend, "GraphForm", "Graph Results"), main_(main) {
  // The graph fills the window with a margin all round; the directions stand over it until the
  // first graph.
  layoutPolicy = ui::LayoutPolicy::Absolute;
  tag = "4";
  keyPreview = true;
  LBL_Directions.wordWrap = true;
  move(120, 120, 12000, 7800);
  GRA_Data.move(kGraphMargin, kGraphMargin, 11000, 6800);
  LBL_Directions.move(kGraphMargin, kGraphMargin, 9000, 600);
  g_graphForm = this;
  FRM_Animation.layoutPolicy = ui::LayoutPolicy::Absolute;
  FRM_Animation.setVisible(false);
  BTN_StepBack.toolTip = "Backward One Step";
  BTN_StepForward.toolTip = "Forward One Step";
  SLD_AnimateSpeed.min = 0;
  SLD_AnimateSpeed.max = 20;
  SLD_AnimateSpeed.tickFrequency = 2;
  // Set before Change is connected, so SetupSpeedSlider does not run here; kAnimSetup calls it
  // later.
  SLD_AnimateSpeed.setValue(kDefaultSpeed);
  SLD_AnimateSpeed.Change = [this] { SetupSpeedSlider(); };
  SLD_AnimateTime.Change = [this] { ShowAnimationStep(SLD_AnimateTime.value()); };
  BTN_Play.Click = [this] { SetAnimationMode(kAnimPlay); };
  BTN_Pause.Click = [this] { SetAnimationMode(kAnimPause); };
  // Stop takes the slider back to 0, and the pause after it leaves the panel in the paused state,
  // from which Play and the step buttons go on.
  BTN_Stop.Click = [this] {
    SetAnimationMode(kAnimStop);
    SetAnimationMode(kAnimPause);
  };
  BTN_DefaultSpeed.Click = [this] { SLD_AnimateSpeed.setValue(kDefaultSpeed); };
  BTN_StepForward.Click = [this] { StepTimeSlider(true); };
  BTN_StepBack.Click = [this] { StepTimeSlider(false); };
  TMR_Animation.Tick = [this] {
    // A tick that comes after playing has ended only switches the timer off.
    if (animationMode_ != kAnimPlay) {
      TMR_Animation.setInterval(0);
      return;
    }
    if (!StepTimeSlider(true)) {
      // The end of the run: back to the start, stopped.
      EndReached = true;
      SetAnimationMode(kAnimStop);
      SetAnimationMode(kAnimPause);
    }
  };
  ArrangeAnimationPanel();
  // The installed function captures this form, so the destructor has to withdraw it before the
  // form is gone.
  GRAPHICS::SetResultGraphClearer([this](bool minimize) { ClearGraph(minimize); });

  Load = [this] {
    const bool trace = GLOBAL::DebugLevel == 4;
    if (trace) CommonFiles::WriteDebugLog("GraphForm:Load");
    // Over the main window's client area, as the other result windows.
    if (main_) {
      // The lower limits of 3000 by 2000 twips keep a usable window when the main window is very
      // small.
      move(120, 120, std::max<ui::Twips>(3000, main_->scaleWidth() - 240),
           std::max<ui::Twips>(2000, main_->scaleHeight() - 1200));
    }
    GRA_Data.model.title = GLOBAL::AppTitle + " Graph";
    // The directions stand alone until the first graph.
    LBL_Directions.setVisible(!HasGraph());
    GRA_Data.setVisible(HasGraph());
    ResizeGraph();
    if (trace) CommonFiles::WriteDebugLog("GraphForm:Load Done");
  };
  Resize = [this] { ResizeGraph(); };
  Activate = [this] {
    GraphStep([this] {
      if (!main_) return;
      main_->PrimaryWindowActive = CMainWindow::kGraphWindow;
      main_->UpdateToolStates(CMainWindow::kGraphWindow);
      PRIMARY::ShowPrimaryWindowBands();
    });
  };
  // Playing pauses when another window takes over. Activate does not resume it; the user has to
  // press Play again.
  Deactivate = [this] {
    if (animationMode_ == kAnimPlay) SetAnimationMode(kAnimPause);
  };
  QueryUnload = [this](int mode, bool& cancel) {
    // Only a close from the window's own menu becomes a minimize. Other reasons to unload go
    // through, so this form does not hold up the end of the program.
    if (mode == ui::FromControlMenu) {
      setWindowState(ui::WindowState::Minimized);
      cancel = true;
    }
  };
  KeyDown = [this](int& key, int shift) {
    // The main window's bar sees the key first (its shortcuts work over the graph too).
    if (main_ && key != 0 && main_->ABR_Main.forwardShortcut(key, shift)) {
      key = 0;
      return;
    }
    // Both functions are installed from outside and may be empty; calling an empty std::function
    // throws, hence the tests before the calls.
    if (key == ui::Key::Return && GraphDataAvailable && GraphDataAvailable() && OpenGraphData) {
      // A key of 0 marks the keystroke as used, as the shortcut branch above does.
      key = 0;
      OpenGraphData();
    } else if (key == ui::Key::F10 && GLOBAL::ExeMode && main_) {
      GraphStep([this] {
        // The developer's bar layout, when the program folder holds one.
        const std::string path = CommonFiles::BuildFilePath("DEVELOPER.TB", CommonFiles::kProgramFolder);
        if (!CommonFiles::FileExists(path)) return;
        main_->ABR_Main.setToolVisible(2000, true);
        main_->ABR_Main.loadLayout(path);
        main_->SetupAllToolbarCombos();
        IOFILES::ReadLastFilesList();
        this->backend().services().setMousePointer(ui::MousePointer::Default);
      });
    }
  };
  GRA_Data.DblClick = [this] { OnDoubleClick(); };
  DblClick = [this] { OnDoubleClick(); };
  GRA_Data.HotHit = [this](int series, int point) {
    GraphStep([&] {
      const ui::GraphModel& m = GRA_Data.model;
      // Negative indexes are tested before the cast, since -1 as size_t would become a huge
      // number. A hit that no longer matches a curve or point is ignored.
      if (series < 0 || static_cast<std::size_t>(series) >= m.series.size()) return;
      const auto& points = m.series[static_cast<std::size_t>(series)].points;
      if (point < 0 || static_cast<std::size_t>(point) >= points.size()) return;
      const ui::GraphPoint& p = points[static_cast<std::size_t>(point)];
      COMMON::ShowMessageBoxTitled(m.leftTitle + " = " + CommonStrings::FormatNumberForDisplay(static_cast<float>(p.y), true) +
                                       "\r\n" + m.bottomTitle + " = " +
                                       CommonStrings::FormatNumberForDisplay(static_cast<float>(p.x), true),
                                   COMMON::kMsgOkOnly, "Graph Data");
    });
  };
}

GraphForm::~GraphForm() {
  // When a newer form has taken the pointer, the clearer belongs to that form too, and both must
  // stay.
  if (g_graphForm == this) {
    g_graphForm = nullptr;
    GRAPHICS::SetResultGraphClearer(nullptr);
  }
}

void GraphForm::OnDoubleClick() {
  // With data available but no opener installed nothing happens; the message is only for the case
  // without results.
  if (GraphDataAvailable && GraphDataAvailable()) {
    if (OpenGraphData) OpenGraphData();
    return;
  }
  COMMON::ShowMessageBoxTitled("No output to graph. First run model.", COMMON::kMsgInformation, GLOBAL::ProductName);
}

void GraphForm::ResizeGraph() {
  const ui::Twips width = scaleWidth() - GRA_Data.left() - kGraphMargin;
  const ui::Twips panel = FRM_Animation.visible() ? kPanelHeight + kGraphMargin : 0;
  // The graph gives up room for a visible panel: 9000 high with the graph at top 240 leaves 9000 -
  // 240 - 240 - 1740 = 6780.
  const ui::Twips height = scaleHeight() - GRA_Data.top() - kGraphMargin - panel;
  if (FRM_Animation.visible()) {
    FRM_Animation.move(kGraphMargin, scaleHeight() - kGraphMargin - kPanelHeight, width > 0 ? width : FRM_Animation.width(),
                       kPanelHeight);
    // Must follow the move, because the time slider's length is taken from the panel's new width.
    ArrangeAnimationPanel();
  }
  // A window too small, such as a minimized one, gives sizes of 0 or less: the width then stays as
  // it was and the height falls back to one margin.
  GRA_Data.move(GRA_Data.left(), GRA_Data.top(), width > 0 ? width : GRA_Data.width(), height > 0 ? height : kGraphMargin);
  if (LBL_Directions.visible()) LBL_Directions.move(kGraphMargin, kGraphMargin, width > 0 ? width : LBL_Directions.width());
  if (HasGraph()) GRA_Data.drawGraph();
}

void GraphForm::ShowGraph() {
  // Minimized when the last results were cleared, it comes back with the new graph.
  if (loaded() && windowState() == ui::WindowState::Minimized) setWindowState(ui::WindowState::Normal);
  LBL_Directions.setVisible(false);
  GRA_Data.setVisible(true);
  GRA_Data.drawGraph();
}

void GraphForm::ClearGraph(bool minimize) {
  // The animation ends first, so no timer tick or callback works on curves that are being removed.
  // It has its own guard, so a failure here still lets the graph be emptied.
  GraphStep([this] { SetAnimationMode(kAnimReset); });
  GraphStep([this] {
    GRA_Data.model.reset(0);
    GRA_Data.model.title = GLOBAL::AppTitle + " Graph";
    GRA_Data.clearGraph();
    GRA_Data.setVisible(false);
    LBL_Directions.setVisible(true);
    // Comes after the visibility changes, because ResizeGraph moves the directions only while they
    // are visible.
    ResizeGraph();
  });
  if (minimize && loaded() && visible()) GraphStep([this] { setWindowState(ui::WindowState::Minimized); });
}

void GraphForm::DrawGraphPicture(const ui::Rect& area, ui::DisplayList& out) const { ui::RenderGraph(GRA_Data.model, area, out); }

// ---- time animation ----

void GraphForm::ArrangeAnimationPanel() {
  // Buttons on the first row, the speed slider beside them; the time slider below with the
  // time and step it stands at.
  const ui::Twips row1 = 300, row2 = 840, h = 360;
  ui::Twips x = 120;
  for (ui::CommandButton* b : {&BTN_StepBack, &BTN_Play, &BTN_Pause, &BTN_Stop, &BTN_StepForward}) {
    const ui::Twips w = b == &BTN_StepBack || b == &BTN_StepForward ? 420 : 900;
    b->move(x, row1, w, h);
    x += w + 60;
  }
  // The five buttons and their gaps end at x = 3960, so this one starts at 4080 and ends at 5580;
  // adding 1740 puts the "Slower" label at 5700.
  BTN_DefaultSpeed.move(x + 120, row1, 1500, h);
  x += 1740;
  // The speed slider runs from the slowest (0) on the left to the fastest (20).
  LBL_Slower.move(x, row1 + 60, 700, 260);
  SLD_AnimateSpeed.move(x + 720, row1, 2400, h);
  LBL_Faster.move(x + 3180, row1 + 60, 700, 260);
  const ui::Twips width = std::max<ui::Twips>(FRM_Animation.width(), 9000);
  LBL_TimeCaption.move(120, row2 + 60, 600, 260);
  LBL_Time.move(720, row2 + 60, 2200, 260);
  LBL_StepCaption.move(2980, row2 + 60, 600, 260);
  LBL_Step.move(3580, row2 + 60, 1200, 260);
  // 4980 is the slider's left edge of 4860 plus a right margin of 120.
  SLD_AnimateTime.move(4860, row2, std::max<ui::Twips>(width - 4980, 1200), h);
}

void GraphForm::SetupSpeedSlider() {
  const int v = std::clamp(SLD_AnimateSpeed.value(), 0, 20);
  // Value 3 waits 0.4 seconds and skips nothing, 10 has no wait and no skip, and 15 has no wait
  // and skips 19, moving 20 stored steps at a time.
  FrameDelay = v < 10 ? kFrameDelays[v] : -1.0f;
  StepSkip = v <= 10 ? 0 : kStepSkips[v - 11];
  // A change of speed takes effect during play. Without a wait the interval is 1 and not 0, since
  // 0 switches the timer off.
  if (animationMode_ == kAnimPlay) TMR_Animation.setInterval(FrameDelay > 0.0f ? static_cast<int>(FrameDelay * 1000.0f) : 1);
}

void GraphForm::SetupTimeSlider() {
  // At least 1, so the slider has a range even when the run has no steps.
  const std::int32_t total = std::max<std::int32_t>(COMPDATA::TransientControl.TotalSteps, 1);
  SLD_AnimateTime.min = 0;
  SLD_AnimateTime.max = total;
  SLD_AnimateTime.tickFrequency = std::max<std::int32_t>(total / 20, 1);
  SLD_AnimateTime.smallChange = std::max<std::int32_t>(COMPDATA::TransientControl.Frequency, 1);
  LastStep = CurrentStep = 0;
  EndReached = false;
  // A slider already at 0 would not report a change, so the first step is then shown directly.
  if (SLD_AnimateTime.value() != 0) SLD_AnimateTime.setValue(0);
  else ShowAnimationStep(0);
}

bool GraphForm::StepTimeSlider(bool forward) {
  // A step moves over the stored steps: the run keeps every Frequency-th calculation step.
  const std::int32_t every = std::max<std::int32_t>(COMPDATA::TransientControl.Frequency, 1);
  // With StepSkip 4 and Frequency 10 the move is 50 calculation steps. It is worked out in 64 bits
  // so that large values cannot overflow.
  const std::int64_t move = static_cast<std::int64_t>(StepSkip + 1) * every;
  const std::int64_t next = static_cast<std::int64_t>(SLD_AnimateTime.value()) + (forward ? move : -move);
  // A move past an end is refused, not shortened: at 180 of 200 a move of 50 returns false and the
  // slider stays at 180. The timer takes that as the end of the run.
  if (next > SLD_AnimateTime.max || next < SLD_AnimateTime.min) return false;
  SLD_AnimateTime.setValue(static_cast<int>(next));
  LastStep = SLD_AnimateTime.value();
  return true;
}

std::string GraphForm::StepTimeText(std::int32_t step) {
  const TransientControlData& tc = COMPDATA::TransientControl;
  const std::string unit = CommonStrings::IsTextSpecified(tc.TimeUnits) ? tc.TimeUnits : std::string("seconds");
  // Worked out from the step number and not added up step by step, so no rounding error builds up:
  // start 0 and step 30 of 2 seconds give 60, which is then converted to the unit.
  const double seconds = tc.StartTimeSec + static_cast<double>(step) * tc.TimeStepSec;
  return CommonStrings::FormatNumberForDisplay(static_cast<float>(seconds * Units::SecondsToTimeFactor(unit)), true) + " " +
         unit;
}

void GraphForm::ShowAnimationStep(std::int32_t step) {
  CurrentStep = step;
  LBL_Step.setCaption(std::to_string(step));
  LBL_Time.setCaption(StepTimeText(step));
  // The labels follow the slider in any case, but without a callback or an animation the curves
  // and title are left alone.
  if (!AnimationStep || animationMode_ == kAnimNone) return;
  // The callback changes the curves before the redraw below. If it throws, the title and drawing
  // still go ahead with what the curves then hold.
  GraphStep([&] { AnimationStep(step); });
  GRA_Data.model.title = ShowTitle ? AnimationTitle + " (Time = " + StepTimeText(step) + ")" : AnimationTitle;
  if (HasGraph()) GRA_Data.drawGraph();
}

// From kAnimNone only kAnimSetup starts anything: play, pause and stop return at once, so stray
// button clicks do nothing to an ordinary graph.
void GraphForm::SetAnimationMode(std::int32_t mode) {
  switch (mode) {
    case kAnimSetup:
      // The mode comes first because SetupTimeSlider shows step 0 at once, and ShowAnimationStep
      // would skip the curves in kAnimNone. Likewise the panel must be visible before ResizeGraph
      // reserves room for it.
      animationMode_ = kAnimSetup;
      FRM_Animation.setVisible(true);
      ResizeGraph();
      SetupSpeedSlider();
      SetupTimeSlider();
      break;
    case kAnimPlay:
      if (animationMode_ == kAnimNone) return;
      // Play at the end of the run starts again from step 0; after a pause it goes on from where
      // the slider stands.
      if (EndReached || SLD_AnimateTime.value() >= SLD_AnimateTime.max) {
        EndReached = false;
        SLD_AnimateTime.setValue(0);
      }
      animationMode_ = kAnimPlay;
      SetupSpeedSlider();
      TMR_Animation.setInterval(FrameDelay > 0.0f ? static_cast<int>(FrameDelay * 1000.0f) : 1);
      break;
    case kAnimPause:
      if (animationMode_ == kAnimNone) return;
      animationMode_ = kAnimPause;
      TMR_Animation.setInterval(0);
      LastStep = SLD_AnimateTime.value();
      break;
    case kAnimStop:
      if (animationMode_ == kAnimNone) return;
      animationMode_ = kAnimStop;
      TMR_Animation.setInterval(0);
      LastStep = 0;
      // The mode is not kAnimNone here, so the slider's change also redraws the graph at step 0.
      SLD_AnimateTime.setValue(0);
      break;
    default:
      // No animation (a graph of another kind), or results gone.
      animationMode_ = kAnimNone;
      TMR_Animation.setInterval(0);
      // Lets go of whatever the callback captured. A later animation has to install its own again
      // before kAnimSetup.
      AnimationStep = nullptr;
      if (FRM_Animation.visible()) {
        FRM_Animation.setVisible(false);
        ResizeGraph();
      }
      break;
  }
}
