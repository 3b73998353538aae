/*
 * Builds a graph window from a row of buttons, eight text lines and a graph, and keeps the graph
 * fitted to the window. The constructor places the controls and installs the event handlers; Load
 * and Resize both end in ArrangeGraph, which enforces the least size and redraws. Copying the
 * picture and printing each render GRA_Curve.model anew into a display list, so both follow the
 * current model and not the pixels on screen.
 */
#include "output/QuickGraphForm.h"

#include <algorithm>
#include <memory>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "output/GRAPHICS.h"
#include "platform/ui/GraphCustomizeForm.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD.h"

namespace {

constexpr ui::Twips kQuickGraphMinWidth = 8055, kQuickGraphMinHeight = 5000;
constexpr ui::Twips kQuickGraphLineHeight = 255;

}  // namespace

QuickGraphForm::QuickGraphForm(ui::Backend& backend) : Form(backend, "QuickGraphForm", "Graph Parameter") {
  keyPreview = true;
  // The buttons in a row at the top, the lines of text below them and the graph filling the rest.
  layoutPolicy = ui::LayoutPolicy::Absolute;
  move(0, 0, 10200, 8400);
  ui::CommandButton* buttons[] = {&BTN_CopyData, &BTN_Copy, &BTN_CustomGraph, &BTN_Print, &BTN_Close};
  ui::Twips left = 120;
  // Buttons 1860 wide at steps of 1980 leave gaps of 120; the fifth runs from 8040 to 9900, inside
  // the 10200 of the window.
  for (ui::CommandButton* b : buttons) {
    b->move(left, 120, 1860, 375);
    left += 1980;
  }
  for (int i = 0; i < 8; ++i) LBL_Text[i].move(120, 615 + i * kQuickGraphLineHeight, 9700, kQuickGraphLineHeight);
  // The top comes to 615 + 8 * 255 + 60 = 2715. ArrangeGraph keeps this corner and replaces only
  // the size.
  GRA_Curve.move(120, 615 + 8 * kQuickGraphLineHeight + 60, 9700, 5000);
  GRA_Curve.model.style = 0;

  Load = [this] {
    // The appearance of the program's graphs and a line graph.
    GRA_Curve.model.background = ui::GraphPaletteColor(GRAPHICS::GraphFormat.BackgroundColor);
    GRA_Curve.model.style = 0;
    CommonControls::CenterFormInMainWindow(*this);
    ArrangeGraph();
  };
  Activate = [this] {
    if (BTN_Close.enabled() && BTN_Close.visible()) BTN_Close.setFocus();
  };
  Resize = [this] { ArrangeGraph(); };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  BTN_Close.Click = [this] { unload(); };
  BTN_Copy.Click = [this] {
    ui::ClipboardPicture picture;
    // The picture shares ownership of the list, so the drawing outlives this handler.
    auto list = std::make_shared<ui::DisplayList>();
    const ui::Rect area{0, 0, GRA_Curve.width(), GRA_Curve.height()};
    ui::RenderGraph(GRA_Curve.model, area, *list);
    picture.drawing = list;
    picture.bounds = area;
    picture.description = caption();
    this->backend().services().setClipboardPicture(picture);
  };
  BTN_CopyData.Click = [this] { GRAPHICS::CopyGraphDataToClipboard(GRA_Curve); };
  BTN_CustomGraph.Click = [this] { ui::CustomizeGraph(this->backend(), GRA_Curve, this); };
  BTN_Print.Click = [this] {
    ui::Services& s = this->backend().services();
    {
      // The inner block ends the guard's life before the default pointer is set below; in one
      // scope the guard's destructor would run last.
      ui::HourglassGuard hourglass(s);
      s.print(BuildPrintout());
    }
    s.setMousePointer(ui::MousePointer::Default);
  };
}

void QuickGraphForm::ArrangeGraph() {
  // The window keeps a least size; the graph fills the room below the text.
  if (width() < kQuickGraphMinWidth || height() < kQuickGraphMinHeight) {
    move(left(), top(), std::max(width(), kQuickGraphMinWidth), std::max(height(), kQuickGraphMinHeight));
    return;  // the move raised Resize again with the new size
  }
  // Half the left offset is taken off: with a left of 120 and an inner width of 10000 the graph is
  // 9740 wide and ends at 9860.
  const ui::Twips graphWidth = scaleWidth() - GRA_Curve.left() / 2 - 200;
  const ui::Twips graphHeight = scaleHeight() - GRA_Curve.top() - 200;
  if (graphWidth > 0 && graphHeight > 0) GRA_Curve.move(GRA_Curve.left(), GRA_Curve.top(), graphWidth, graphHeight);
  GRA_Curve.drawGraph();
}

ui::PrintDocument QuickGraphForm::BuildPrintout() const {
  ui::PrintDocument doc;
  doc.title = caption();
  doc.startDoc();
  // The cast serves only to read the captions; nothing in the form is changed.
  auto& self = const_cast<QuickGraphForm&>(*this);
  for (int i = 0; i < 8; ++i) {
    const std::string& text = self.LBL_Text[i].caption();
    if (!text.empty()) doc.paragraph(text);
  }
  const ui::Twips width = doc.pageWidth() - doc.marginLeft - doc.marginRight;
  // The printed graph keeps the proportions on screen: 9700 by 5000 on a text width of 9000 gives
  // a height of about 4639. A graph without width would divide by zero, so it gets three quarters
  // of the page's text width.
  const ui::Twips height = GRA_Curve.width() > 0 ? width * GRA_Curve.height() / GRA_Curve.width() : width * 0.75;
  ui::DisplayList picture;
  ui::RenderGraph(GRA_Curve.model, ui::Rect{doc.marginLeft, doc.currentY + 240, width, height}, picture);
  doc.drawList(picture);
  doc.endDoc();
  return doc;
}
