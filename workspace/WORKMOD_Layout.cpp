// The Workspace's layout: how large the drawing is (in screen pages), how much of it the window
// shows, its scroll bars; the extents of the drawing; the toolbox buttons and the Edit menu.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/CMainWindow.h"
#include "common/GLOBAL.h"
#include "common/VERSION_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"
#include "workspace/WorkspaceForm.h"

namespace WORKMOD {

namespace {

// This one pixel is added back wherever room for a bar is taken off the picture or a page, and it
// is also the least size the picture can get.
constexpr double kPixelTwips = ui::kTwipsPerPixel;
// The width of a vertical scroll bar and the height of a horizontal one.
constexpr double kBar = 17 * ui::kTwipsPerPixel;


// A half goes to the even neighbour.
double RoundEven(double v) { return std::nearbyint(v); }

// Keeps a shown bar's value inside its range, snapping to an end within one small change of it.
void ClampBar(ui::ScrollBar& bar) {
  // With a range of 0 to 100 and a small change of 10, 95 goes to 100 and 4 goes to 0. The lower
  // test runs last, so in a range shorter than one small change the value ends at min.
  int value = bar.value();
  if (value > bar.max) value = bar.max;
  if (value + bar.smallChange > bar.max) value = bar.max;
  if (value - bar.smallChange < bar.min) value = bar.min;
  bar.setValue(value);
}

}  // namespace

// Without a backend there is no caption to measure, so a fixed 330 twips stands in.
float GetCaptionHeight() {
  ui::Backend* b = ui::CurrentBackend();
  return b ? static_cast<float>(std::lround(b->services().captionHeight())) : 330.0f;
}

// The rightmost icon edge or pipe vertex in drawing twips, 0 for an empty model. Hidden objects
// count too, since no show flag is tested here; ArrangeWorkspace derives the page count and the
// bars from it.
float GetWorkspaceMaxRight() {
  float right = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (const CJctCommon* j = JctAt(i)) right = std::max(right, j->ImageLeft() + GetJctIconSize(i, 1, false));
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (const CPipe* p = PipeAt(i))
      for (std::int16_t v = 1; v <= p->NumVerticies(); ++v) right = std::max(right, p->Xwksp(v));
  return right;
}

float GetWorkspaceMaxBottom() {
  float bottom = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (const CJctCommon* j = JctAt(i)) bottom = std::max(bottom, j->ImageTop() + GetJctIconSize(i, 1, false));
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (const CPipe* p = PipeAt(i))
      for (std::int16_t v = 1; v <= p->NumVerticies(); ++v) bottom = std::max(bottom, p->Ywksp(v));
  return bottom;
}

void GetObjectsExtent(const std::vector<std::int16_t>& pipes, std::int16_t numPipes, const std::vector<std::int16_t>& jcts,
                      std::int16_t numJcts, std::int16_t kinds, float& left, float& right, float& top, float& bottom,
                      std::int16_t visibility, bool reset) {
  // The start values are inverted so that the first point replaces all four. If nothing is taken,
  // left stays above right. Without reset the extent passed in grows, which lets a caller join
  // several lists.
  if (reset) {
    left = top = MaxWorkspaceExtent();
    right = bottom = 0;
  }
  const auto take = [&](float x, float y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  };
  // Kinds 0 and 13 take junctions and pipes, 1 junctions alone, 2 pipes alone; another kind takes
  // nothing.
  if (kinds == 0 || kinds == 1 || kinds == 13) {
    // The lists hold object indexes from slot 1 on, and a count larger than the list stops at its
    // end.
    for (std::int16_t i = 1; i <= numJcts && static_cast<std::size_t>(i) < jcts.size(); ++i) {
      const CJctCommon* j = JctAt(jcts[static_cast<std::size_t>(i)]);
      if (!j || (visibility == 1 && j->ShowOnWorkspace == 0) || (visibility == 2 && j->ShowOnVR == 0)) continue;
      const float s = j->JctIconSize();
      take(j->ImageLeft(), j->ImageTop());
      take(j->ImageLeft() + s, j->ImageTop() + s);
    }
  }
  if (kinds == 0 || kinds == 2 || kinds == 13) {
    for (std::int16_t i = 1; i <= numPipes && static_cast<std::size_t>(i) < pipes.size(); ++i) {
      const CPipe* p = PipeAt(pipes[static_cast<std::size_t>(i)]);
      if (!p || (visibility == 1 && p->ShowOnWorkspace == 0) || (visibility == 2 && p->ShowOnVR == 0)) continue;
      for (std::int16_t v = 1; v <= p->NumVerticies(); ++v) take(p->Xwksp(v), p->Ywksp(v));
    }
  }
}

// Works back from the bars to the size of the whole drawing area. On false, width and height are
// left untouched.
bool GetFullWorkspaceSize(float& width, float& height) {
  const WorkspaceForm* w = WorkspaceForm::Instance();
  if (!w) return false;
  const ui::Canvas& c = w->PIC_Workspace.canvas;
  const float unit = ScrollUnit();
  width = static_cast<float>(c.scaleWidth());
  height = static_cast<float>(c.scaleHeight());
  // Undoes the conversion made in ArrangeWorkspace: with unit 0.5, 12000 shown and a max of 9000,
  // the width is 12000 + 18000 = 30000. A hidden bar keeps its old max, so it must not be counted.
  if (unit > 0 && w->HSC_Workspace.visible()) width += static_cast<float>(w->HSC_Workspace.max) / unit;
  if (unit > 0 && w->VSC_Workspace.visible()) height += static_cast<float>(w->VSC_Workspace.max) / unit;
  return true;
}

float GetToolboxBottom() {
  WorkspaceForm* w = WorkspaceForm::Instance();
  if (!w) return 0;
  double top = 0;
  for (std::int16_t code = 1; code <= 27; ++code)
    if (VERSION::IsJctTypeAvailable(code) && w->IMG_Toolbox[code].visible()) top = std::max(top, w->IMG_Toolbox[code].top());
  // The height of tool 1 stands for that of the lowest visible tool. With no visible tool the zoom
  // selection button sets the bottom.
  if (top > 0) return static_cast<float>(top + w->IMG_Toolbox[1].height());
  return static_cast<float>(w->IMG_Toolbox_ZoomSelect[0].top() + w->IMG_Toolbox_ZoomSelect[0].height());
}

// Settles the page counts first, then which bars are needed, then the picture and its scale, and
// last the bar ranges, as each step uses the results of the one before. Does nothing without a
// window or while it is minimized.
void ArrangeWorkspace() {
  WorkspaceForm* w = WorkspaceForm::Instance();
  if (!w || w->windowState() == ui::WindowState::Minimized) return;
  ui::Services& services = w->backend().services();
  const double caption = GetCaptionHeight();
  const double maxRight = GetWorkspaceMaxRight(), maxBottom = GetWorkspaceMaxBottom();
  const double toolbox = w->PIC_ToolboxBckgrnd.width();
  w->ReadyToUpdate = false;
  // The zoom is a divisor below, so a value of 0 or less counts as 1.
  const double zoom = w->Zoom > 0 ? w->Zoom : 1.0;
  const double statusBar = 330;
  const auto pageSize = [&](bool single, double& width, double& height) {
    if (single) {
      width = services.screenWidth() - toolbox;
      height = services.screenHeight() - caption - statusBar;
    } else {
      width = services.screenWidth() - toolbox - kBar + kPixelTwips;
      height = services.screenHeight() - caption - kBar + kPixelTwips;
    }
  };
  double pageW = 0, pageH = 0;
  pageSize(w->HPages == 1 && w->VPages == 1, pageW, pageH);
  // With pages 10000 wide and an object reaching 25000, the count goes from 1 to 3. At HPageMax it
  // stops, even if the drawing reaches further.
  while (maxRight > w->HPages * pageW) {
    w->HPages += 1;
    if (w->HPages > w->HPageMax) {
      w->HPages = w->HPageMax;
      break;
    }
  }
  while (maxBottom > w->VPages * pageH) {
    // A second page changes the page size, so the next comparison must use the new height.
    if (w->VPages == 1) pageSize(false, pageW, pageH);
    w->VPages += 1;
    if (w->VPages > w->VPageMax) {
      w->VPages = w->VPageMax;
      break;
    }
  }
  // Growth in width alone has not updated the page size yet.
  if (w->HPages > 1 || w->VPages > 1) pageSize(false, pageW, pageH);
  const double width = std::max(0.0, w->scaleWidth() - toolbox), height = std::max(0.0, w->scaleHeight());
  // Zoomed page counts in whole pages, at least 1. The 0.01 lifts exact halves: 5 pages at zoom
  // 0.5 give 2.51 and so 3, where 2.5 would round to 2.
  const double f = std::max(1.0, RoundEven(w->HPages * zoom + 0.01)), g = std::max(1.0, RoundEven(w->VPages * zoom + 0.01));
  bool hBar = f > 1, vBar = g > 1;
  if (!(hBar && vBar)) {
    // Dividing by the zoom turns page and window sizes into drawing twips, the measure of maxRight
    // and maxBottom.
    const double P = pageW / zoom, Q = pageH / zoom, W = width / zoom, H = height / zoom;
    hBar = f > 1 || maxRight > P || maxRight > W;
    vBar = g > 1 || maxBottom > Q || maxBottom > H;
    // One bar takes room from the other direction, so that one is tested again. At zoom 1, 9900
    // fits a width of 10000, but not the 9745 left beside a bar of 255.
    if (vBar && !hBar) hBar = maxRight > (pageW - kBar) / zoom || maxRight > (width - kBar) / zoom;
    else if (hBar && !vBar) vBar = maxBottom > (pageH - kBar) / zoom || maxBottom > (height - kBar) / zoom;
  }
  w->HSC_Workspace.min = w->VSC_Workspace.min = 0;
  const float unit = ScrollUnit();
  // The picture shows as much of the drawing as the window holds; what lies beyond is reached
  // with the scroll bars.
  double picW = width, picH = height;
  if (hBar && vBar) {
    picW = width - kBar + kPixelTwips;
    picH = height - kBar + kPixelTwips;
  } else if (vBar) {
    // The side without a bar ends where the pages end, if that comes before the window's edge.
    picW = std::min(width - kBar + kPixelTwips, pageW * w->HPages * zoom);
  } else if (hBar) {
    picH = std::min(height - kBar + kPixelTwips, pageH * w->VPages * zoom);
  } else {
    picW = std::min(width, pageW * zoom * w->HPages);
    picH = std::min(height, pageH * zoom * w->VPages);
  }
  // A window narrower than the toolbox leaves no width, and the picture must not get a zero or
  // negative size.
  picW = std::max(kPixelTwips, picW);
  picH = std::max(kPixelTwips, picH);
  w->PIC_Workspace.move(toolbox, 0, picW, picH);
  ui::Canvas& c = w->PIC_Workspace.canvas;
  // At zoom 2 a picture 10000 wide shows 5000 of the drawing. The scroll offset is kept only where
  // a bar remains. The bar ranges below read this scale, so it must be set first.
  c.setScale(hBar ? c.scaleLeft() : 0, vBar ? c.scaleTop() : 0, picW / zoom, picH / zoom);
  w->HSC_Workspace.setVisible(hBar);
  w->VSC_Workspace.setVisible(vBar);
  w->PIC_FillCorner.setVisible(hBar && vBar);
  if (hBar) {
    w->HSC_Workspace.move(toolbox, picH, picW, kBar);
    // The range is the part of the pages that the picture does not show, in scroll units, and 0
    // when all of it shows.
    w->HSC_Workspace.max = std::max(0, static_cast<int>(std::lround(unit * (pageW * w->HPages - c.scaleWidth()))));
  }
  if (vBar) {
    w->VSC_Workspace.move(toolbox + picW, 0, kBar, picH);
    w->VSC_Workspace.max = std::max(0, static_cast<int>(std::lround(unit * (pageH * w->VPages - c.scaleHeight()))));
  }
  if (hBar && vBar) w->PIC_FillCorner.move(toolbox + picW, picH, kBar, kBar);
  if (!hBar) w->HSC_Workspace.setValue(0);
  if (!vBar) w->VSC_Workspace.setValue(0);
  // The new max may lie below the old value, so clamping has to follow the range.
  if (hBar) ClampBar(w->HSC_Workspace);
  if (vBar) ClampBar(w->VSC_Workspace);
  // The toolbox gets its own scroll bar when its tools reach below the window.
  const double toolboxBottom = GetToolboxBottom();
  if (toolboxBottom > w->scaleHeight()) {
    w->VSC_ToolboxScroll.min = static_cast<int>(kPixelTwips);
    // The range is the overhang: tools ending at 9000 in a window 8000 high give 1000.
    w->VSC_ToolboxScroll.max = static_cast<int>(std::lround(toolboxBottom - w->scaleHeight()));
    w->VSC_ToolboxScroll.smallChange = static_cast<int>(std::lround(w->IMG_Toolbox[1].height() / 2));
    w->VSC_ToolboxScroll.move(toolbox - kBar, 0, kBar, w->scaleHeight());
    w->VSC_ToolboxScroll.setVisible(true);
  } else {
    w->VSC_ToolboxScroll.setVisible(false);
  }
  // Where the picture does not fill the window, the window shows grey around it.
  const ui::Color back = w->HPages * zoom < 1 || w->VPages * zoom < 1 ? ui::Color{0x808080} : w->PIC_Workspace.backColor();
  if (w->backColor() != back) w->setBackColor(back);
  // Raised again only now that sizes, ranges and values agree, and before the picture scale is
  // applied.
  w->ReadyToUpdate = true;
  w->ApplyPictureScale();
}

// ---- toolbox and Edit menu ----

void ResetToolboxButtons() {
  WorkspaceForm* w = WorkspaceForm::Instance();
  if (!w) return;
  // All four go back to state 0 together, so none keeps an earlier state.
  w->SetToolboxSelectionButtonState(0);
  w->SetToolboxPipeButtonState(0);
  w->SetToolboxZoomSelectButtonState(0);
  w->SetToolboxAnnotationButtonState(0);
}

}  // namespace WORKMOD
