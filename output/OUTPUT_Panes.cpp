// The Output window's panes: general, pipes and junctions stacked from the top, each a tab strip
// whose selected table fills the area below its tabs, and the time-step bar along the bottom.
#include <algorithm>
#include <vector>

#include "common/CMainWindow.h"
#include "common/PRIMARY.h"
#include "files/VERSION.h"
#include "output/INPUTMOD.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"

namespace {

// Divides the Output window into panes and moves its controls into them. ArrangeOutputWindow turns
// the toolbar choice into three flags, and LayoutOutputPanes sets visibility first and positions
// second. The panes are placed from the top down because a lower one starts from the stored
// rectangle of the one above it. Those rectangles are kept on the form, and sizes are in twips,
// with spacing given as multiples of one pixel.
constexpr ui::Twips kPanePixel = ui::kTwipsPerPixel;
// The band of tabs at the top of a pane; the pane's tables take the area below it.
constexpr ui::Twips kPaneTabHeight = 360;

// Places a pane's tab strip over its band of tabs and gives back the area its tables take.
ui::Rect PlacePaneStrip(ui::TabStrip& strip, const ui::Rect& pane) {
  strip.move(pane.left, pane.top, pane.width, std::min(kPaneTabHeight, pane.height));
  const ui::Twips top = pane.top + kPaneTabHeight;
  // One pixel is kept free at the left, right and bottom. A pane shorter than its band of tabs
  // gives a table area of height 0, not a negative one.
  return {pane.left + kPanePixel, top, std::max<ui::Twips>(0, pane.width - 2 * kPanePixel),
          std::max<ui::Twips>(0, pane.height - kPaneTabHeight - kPanePixel)};
}

void PlaceOnPane(ui::Control& c, const ui::Rect& r) { c.move(r.left, r.top, r.width, r.height); }

// The tag of a tab as a tab code (codes that are no number name the pipe table / nothing).
bool PaneTabCode(const std::string& tag, int& code) {
  try {
    std::size_t used = 0;
    const long v = std::stol(tag, &used);
    // Codes are held to the 16-bit range; a number outside it counts as no code.
    if (v < -32768 || v > 32767) return false;
    code = static_cast<int>(v);
    return true;
  } catch (...) {
    // std::stol throws on text without a number and on overflow. Both end here with code
    // unchanged.
    return false;
  }
}

}  // namespace

namespace OUTPUT {

void LayoutOutputPanes(bool showGeneral, bool showPipes, bool showJunctions) {
  OutputForm* f = OutputForm::Instance();
  if (!f) return;
  CMainWindow* main = f->MainWindow();
  // Leaving this early keeps the pane rectangles of the last layout, which are cleared further
  // down.
  if (main && main->windowState() == ui::WindowState::Minimized) return;

  // The bar needs a main window whose analysis type is 0. Otherwise its height is 0 and the panes
  // gain that room.
  const bool timeBar = main && main->AnalysisType() == 0;
  const ui::Twips h = timeBar ? 300 + 2 * kPanePixel : 0;
  const ui::Twips gap = 2 * kPanePixel, left = 3 * kPanePixel;
  const ui::Twips width = std::max<ui::Twips>(0, f->scaleWidth() - 6 * kPanePixel);
  const ui::Twips inner = f->scaleHeight();
  const int n = (showGeneral ? 1 : 0) + (showPipes ? 1 : 0) + (showJunctions ? 1 : 0);
  // The panes share the height equally, and the test on n avoids a division by zero when none is
  // shown.
  const ui::Twips paneHeight = n > 0 ? std::max<ui::Twips>(0, (inner - gap - h) / n) : 0;

  // Visibility.
  std::vector<ui::Control*> general = {&f->TBS_OutputGeneral, &f->LST_GeneralOutput, &f->LST_GeneralWarnings,
                                       &f->GRD_CostReport, &f->GRD_VRKVariables, &f->GRD_VRKGoals};
  for (int i : f->GRD_Summary.indices()) general.push_back(&f->GRD_Summary[i]);
  // An event list takes part only while its tag is "1"; otherwise its visibility and place are
  // left alone here.
  for (ui::ListBox* events : {&f->LST_EventMessagesByJct, &f->LST_EventMessagesByTime})
    if (events->tag == "1") general.push_back(events);
  for (ui::Control* c : general) c->setVisible(showGeneral);

  // Collects the grids behind the tabs a strip has at this moment. A tag that is no number is
  // looked up as code 0, and codes without a grid are skipped.
  auto tabGrids = [](ui::TabStrip& strip, auto gridFor) {
    std::vector<ui::FlexGrid*> grids;
    for (int i = 1; i <= strip.count(); ++i) {
      int code = 0;
      if (!PaneTabCode(strip.tab(i).tag, code)) code = 0;
      if (ui::FlexGrid* g = gridFor(code)) grids.push_back(g);
    }
    return grids;
  };
  f->TBS_OutputPipes.setVisible(showPipes);
  for (ui::FlexGrid* g : tabGrids(f->TBS_OutputPipes, [f](int code) { return f->PipeGridForTabCode(code); }))
    g->setVisible(showPipes);
  f->TBS_OutputJunctions.setVisible(showJunctions);
  for (ui::FlexGrid* g : tabGrids(f->TBS_OutputJunctions, [f](int code) { return f->JctGridForTabCode(code); }))
    g->setVisible(showJunctions);

  f->PIC_TimeStep.setVisible(timeBar);
  if (timeBar) {
    f->LBL_TimeStep.setVisible(true);
    f->SLD_TimeStep.setVisible(true);
    for (int i = 0; i <= 3; ++i) f->BTN_TimeStep[i].setVisible(true);
  }

  // Clearing the four rectangles first means that a hidden pane ends up empty instead of keeping
  // its old place.
  f->GeneralPane = f->PipePane = f->JunctionPane = f->TimeStepBar = {};
  if (showGeneral) {
    f->GeneralPane = {left, gap, width, paneHeight};
    const ui::Rect area = PlacePaneStrip(f->TBS_OutputGeneral, f->GeneralPane);
    for (ui::Control* c : general)
      if (c != &f->TBS_OutputGeneral) PlaceOnPane(*c, area);
    // The steps above show these controls together and stack them on one area, so the call for the
    // selected tab has to follow them.
    INPUTMOD::ShowSelectedGeneralTab(CMainWindow::kOutputWindow);
  }
  if (showPipes) {
    const ui::Twips top = showGeneral ? f->GeneralPane.top + f->GeneralPane.height + 2 * kPanePixel : gap;
    f->PipePane = {left, top, width, paneHeight};
    const ui::Rect area = PlacePaneStrip(f->TBS_OutputPipes, f->PipePane);
    for (ui::FlexGrid* g : {&f->GRD_PipeOutput, &f->GRD_TransientPipeOutput, &f->GRD_PipeConstraints,
                            &f->GRD_PipeHeatTransfer, &f->GRD_PipeOptOutput, &f->GRD_PipeDBSource,
                            &f->GRD_PipeSlurry, &f->GRD_PipeSlurryTransient})
      PlaceOnPane(*g, area);
    INPUTMOD::ShowSelectedPipeTab(CMainWindow::kOutputWindow);
  }
  if (showJunctions) {
    ui::Rect& pane = f->JunctionPane;
    pane.left = left;
    pane.width = width;
    if (showPipes) {
      pane.top = f->PipePane.top + f->PipePane.height + 2 * kPanePixel;
      // The last pane takes what is left above the time bar, so it absorbs the gaps and the
      // rounding of the division. With three panes of share H, it starts at 2H plus 6 pixels and
      // ends where the bar begins.
      pane.height = showGeneral ? inner - f->GeneralPane.top - f->GeneralPane.height - f->PipePane.height -
                                      4 * kPanePixel - h
                                : inner - f->PipePane.top - f->PipePane.height - 4 * kPanePixel - h;
    } else if (showGeneral) {
      pane.top = f->GeneralPane.top + f->GeneralPane.height + 2 * kPanePixel;
      pane.height = paneHeight;
    } else {
      pane.top = gap;
      pane.height = paneHeight;
    }
    // In a very low window the subtraction can go below zero.
    pane.height = std::max<ui::Twips>(0, pane.height);
    const ui::Rect area = PlacePaneStrip(f->TBS_OutputJunctions, pane);
    for (ui::FlexGrid* g : {&f->GRD_JunctionLoss, &f->GRD_JunctionTransient, &f->GRD_JunctionDBSource})
      PlaceOnPane(*g, area);
    // Grids of tabs with codes of -300 and below are not in the fixed set above, so they are found
    // through their tabs.
    for (int i = 1; i <= f->TBS_OutputJunctions.count(); ++i) {
      int code = 0;
      if (PaneTabCode(f->TBS_OutputJunctions.tab(i).tag, code) && code <= -300)
        if (ui::FlexGrid* g = f->JctGridForTabCode(code)) PlaceOnPane(*g, area);
    }
    // Type 0 skips the availability test, but its grid must still exist, like the others.
    for (int t = 0; t <= 27; ++t)
      if ((t == 0 || VERSION::IsJctTypeAvailable(static_cast<std::int16_t>(t))) && f->GRD_JunctionOutput.exists(t))
        PlaceOnPane(f->GRD_JunctionOutput[t], area);
    INPUTMOD::ShowSelectedJctTab(CMainWindow::kOutputWindow);
  }
  if (timeBar) {
    f->TimeStepBar = {left, inner - h, width, h};
    PlaceOnPane(f->PIC_TimeStep, f->TimeStepBar);
    // The two pixels added to the bar's height come off again, which leaves rows of 300 twips.
    const ui::Twips rowHeight = h - 2 * kPanePixel;
    f->LBL_TimeStep.move(4 * kPanePixel, kPanePixel, f->LBL_TimeStep.width(), rowHeight);
    for (int i = 0; i <= 3; ++i) f->BTN_TimeStep[i].move(f->BTN_TimeStep[i].left(), kPanePixel, 420, rowHeight);
    f->SLD_TimeStep.move(f->SLD_TimeStep.left(), kPanePixel, f->SLD_TimeStep.width(), rowHeight);
    // Both calls come after the moves, so they work with the new positions.
    f->RefreshTimeStepLabel();
    f->OnTimeStepBarResize();
  }
}

void ArrangeOutputWindow() {
  OutputForm* f = OutputForm::Instance();
  if (!f || f->windowState() == ui::WindowState::Minimized) return;
  // The view choice of the Output toolbar's list: 1 pipes and junctions, 2 pipes, 3 junctions,
  // 4 the general pane; anything else all three panes.
  int choice = 0;
  // If the toolbar or its list is absent, choice stays 0 and the three panes are shown.
  if (ui::ToolBar* bar = PRIMARY::MainBar())
    if (const ui::Tool* list = bar->tool(kOutputViewChoiceTool)) choice = list->listIndex;
  switch (choice) {
    case 1: LayoutOutputPanes(false, true, true); break;
    case 2: LayoutOutputPanes(false, true, false); break;
    case 3: LayoutOutputPanes(false, false, true); break;
    case 4: LayoutOutputPanes(true, false, false); break;
    default: LayoutOutputPanes(true, true, true); break;
  }
  // This must follow the layout, which may just have made the grid visible. A grid with no more
  // than one row or column is hidden again.
  if (f->GRD_PipeOutput.rows() <= 1 || f->GRD_PipeOutput.cols() <= 1) f->GRD_PipeOutput.setVisible(false);
  if (f->GRD_JunctionOutput.exists(0) && (f->GRD_JunctionOutput[0].rows() <= 1 || f->GRD_JunctionOutput[0].cols() <= 1))
    f->GRD_JunctionOutput[0].setVisible(false);
}

}  // namespace OUTPUT
