/*
 * Runs a modal graph window with lines of text above the curve and a row of buttons below it. The
 * constructor places the controls and sets the event handlers; loading gives the graph the
 * program's look, and a resize goes to ArrangeGraph, which sizes the graph, has PlaceButtons align
 * the row with it and redraws. ShowGridData fills the window it is called on from an output table,
 * while ShowQuickGraphOfDataSet creates, loads, fills, shows and unloads a window of its own. Both
 * write to GRA_Curve.model, and the copy, print and customize buttons act on that same graph.
 */
#include "model/windows/QuickGraphForm.h"

#include <algorithm>
#include <memory>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GRAPHICS_Format.h"
#include "common/GRAPHICS_GraphData.h"
#include "common/OUTPUT_Time.h"
#include "common/WORKMOD_Common.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/GRAPHICS_Curves.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/GraphCustomizeForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Services.h"

namespace {

// Least window size in twips, 1440 to the inch, so about 5.6 by 3.5 inches. ArrangeGraph enforces
// it.
constexpr ui::Twips kQuickGraphMinWidth = 8055, kQuickGraphMinHeight = 5000;
constexpr ui::Twips kQuickGraphLineHeight = 255;
// The row of buttons under the graph, with its gap.
constexpr ui::Twips kQuickGraphButtonRow = 375 + 120;

}  // namespace

QuickGraphForm::QuickGraphForm(ui::Backend& backend) : Form(backend, "QuickGraphForm", "Graph Parameter") {
  keyPreview = true;
  // The buttons in a row at the top, the lines of text below them and the graph filling the rest.
  layoutPolicy = ui::LayoutPolicy::Absolute;
  move(0, 0, 10200, 8400 + kQuickGraphButtonRow);
  for (int i = 0; i < 8; ++i) LBL_Text[i].move(120, 120 + i * kQuickGraphLineHeight, 9700, kQuickGraphLineHeight);
  // Eight text lines of 255 end at 2160, and a gap of 60 puts the top of the graph at 2220.
  GRA_Curve.move(120, 120 + 8 * kQuickGraphLineHeight + 60, 9700, 5000);
  // PlaceButtons reads the graph's position and size, so the graph has to be moved first.
  PlaceButtons();
  GRA_Curve.model.style = 0;

  Load = [this] {
    // The appearance of the program's graphs (palette and background as the graph window shows
    // them) and a line graph.
    Junction::SetupCurveGraph(GRA_Curve);
    // Set after SetupCurveGraph so that style 0 holds whatever that call does to the model.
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
  // The picture is drawn again from the model at the control's present size, so it grows with the
  // window. The display list is shared with the picture and so outlives this handler.
  BTN_Copy.Click = [this] {
    ui::ClipboardPicture picture;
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
    GRAPHICS::PrintGraph(GRA_Curve);
    this->backend().services().setMousePointer(ui::MousePointer::Default);
  };
}

void QuickGraphForm::ArrangeGraph() {
  // The window keeps a least size; the graph fills the room below the text.
  if (width() < kQuickGraphMinWidth || height() < kQuickGraphMinHeight) {
    // Only the side that is too small is raised: a window of 6000 by 7000 becomes 8055 by 7000.
    move(left(), top(), std::max(width(), kQuickGraphMinWidth), std::max(height(), kQuickGraphMinHeight));
    return;  // the move raised Resize again with the new size
  }
  const ui::Twips graphWidth = scaleWidth() - GRA_Curve.left() / 2 - 200;
  // With the graph's top at 2220, a client height of 8400 gives 8400 - 2220 - 200 - 495 = 5485.
  // The graph then ends at 7705, the buttons run from 7825 to 8200, and 200 stay free below them.
  const ui::Twips graphHeight = scaleHeight() - GRA_Curve.top() - 200 - kQuickGraphButtonRow;
  // When there is no room left the graph keeps its former size, so it never gets a zero or
  // negative one.
  if (graphWidth > 0 && graphHeight > 0) GRA_Curve.move(GRA_Curve.left(), GRA_Curve.top(), graphWidth, graphHeight);
  PlaceButtons();
  GRA_Curve.drawGraph();
}

void QuickGraphForm::PlaceButtons() {
  // One row along the bottom, right-aligned under the graph, Close at its end.
  ui::CommandButton* buttons[] = {&BTN_CopyData, &BTN_Copy, &BTN_CustomGraph, &BTN_Print, &BTN_Close};
  const ui::Twips top = GRA_Curve.top() + GRA_Curve.height() + 120;
  ui::Twips right = GRA_Curve.left() + GRA_Curve.width();
  // Goes from Close at the right edge back to Copy Data. Each step of 1980 is a button's 1860 plus
  // a gap of 120.
  for (int i = 4; i >= 0; --i) {
    buttons[i]->move(right - 1860, top, 1860, 375);
    right -= 1980;
  }
}

std::string QuickGraphForm::GraphTimeUnits() {
  const OutputControlData& out = COMPDATA::OutputControl;
  // Only format codes 1 to 3 take their unit from the run control; the others use the output's own
  // unit.
  if (out.TimeFormatCode < 1 || out.TimeFormatCode > 3) return out.TimeUnits;
  const TransientControlData& run = COMPDATA::TransientControl;
  if (run.TimeUnits == run.TimeStepUnits) return run.TimeUnits;
  // A short run reads better in the unit of its steps. With hours for the run and seconds for the
  // steps, 0 to 1.5 with a step of 10 gives seconds, while 0 to 3 gives hours.
  if (run.StopTime - run.StartTime <= 2.0f && run.TimeStep < 100.0f) return run.TimeStepUnits;
  return run.TimeUnits;
}

void QuickGraphForm::ShowGridData(const ui::FlexGrid& grid, std::int32_t firstRow, std::int32_t lastRow,
                                  std::int32_t timeColumn, std::int32_t valueColumn, const std::string& title) {
  // Row 0 holds the headings, so data starts at row 1. Both checks come before anything is
  // written, so a refused call leaves the graph as it was.
  if (lastRow < firstRow || firstRow < 1 || lastRow >= grid.rows()) return;
  if (timeColumn < 0 || valueColumn < 0 || timeColumn >= grid.cols() || valueColumn >= grid.cols()) return;
  setCaption("Quick Graph");
  const std::string units = GraphTimeUnits();
  const std::int16_t format = COMPDATA::OutputControl.TimeFormatCode;
  const bool special = format >= 1 && format <= 3;
  ui::GraphModel& g = GRA_Curve.model;
  g.style = 0;
  // Replaces whatever series the model held, so a second call does not add to the first curve.
  g.series.assign(1, ui::GraphSeries{});
  g.series[0].thickness = 2;
  for (std::int32_t r = firstRow; r <= lastRow; ++r) {
    const std::string time = CommonStrings::GetParenthesisText(grid.textMatrix(static_cast<int>(r), static_cast<int>(timeColumn)));
    // The special formats are converted to the same unit that the axis title names below; the two
    // must stay in step.
    const float x = special ? OUTPUT::ParseTimeText(format, time, units) : CommonNumbers::ParseSingleValue(time);
    const float y = CommonNumbers::ParseSingleValue(grid.textMatrix(static_cast<int>(r), static_cast<int>(valueColumn)));
    g.series[0].points.push_back(ui::GraphPoint{x, y, false});
  }
  g.bottomTitle = "Time (" + units + ")";
  g.leftTitle = CommonStrings::JoinLinesWithSpaces(
      CommonStrings::EncodeCommas(grid.textMatrix(0, static_cast<int>(valueColumn)), "", true));
  if (!title.empty()) g.title = title;
  GRA_Curve.drawGraph();
  show(ui::Modal);
}

void QuickGraphForm::ShowQuickGraphOfDataSet(ui::Form& owner, const CRawDataSet& data, const std::string& xTitle,
                                             const std::string& yTitle, const std::string& title, std::int16_t secondGroup,
                                             const std::string& secondAxisTitle, const std::string& legend1,
                                             const std::string& legend2) {
  QuickGraphForm graph(owner.backend());
  // Loading runs the Load handler, which sets up the graph's look, so it comes before the data and
  // titles are written.
  graph.load();
  ui::GraphModel& m = graph.GRA_Curve.model;
  m.bottomTitle = CommonStrings::JoinLinesWithSpaces(xTitle.empty() ? data.XUnits : xTitle);
  m.leftTitle = CommonStrings::JoinLinesWithSpaces(yTitle.empty() ? data.YUnits(1) : yTitle);
  if (!title.empty()) m.title = title;
  GRAPHICS::PlotRawDataSet(graph.GRA_Curve, 0, &data, 1, false);
  m.xLabelFormat = GRAPHICS::AxisLabelPrintfFormat(GRAPHICS::GetAxisNumberFormat(data.GetMaxXValue()));
  // The sign picks the axis and the size picks the column: -3 draws column 3 as a second series on
  // the same axes, 3 draws it as the overlay curve.
  const std::int16_t second = static_cast<std::int16_t>(secondGroup < 0 ? -secondGroup : secondGroup);
  // A column outside the data set is ignored, which leaves the first curve alone and without a
  // legend.
  if (second > 0 && second <= data.NumYGroups() && data.NumDataPoints() > 0) {
    GRAPHICS::PlotRawDataSet(graph.GRA_Curve, secondGroup < 0 ? 1 : 0, &data, second, secondGroup > 0);
    if (secondGroup > 0)
      m.overlayTitle = CommonStrings::JoinLinesWithSpaces(secondAxisTitle.empty() ? data.YUnits(second) : secondAxisTitle);
    if (!m.series.empty()) m.series[0].legend = legend1;
    if (secondGroup < 0 && m.series.size() > 1) {
      m.series[1].legend = legend2;
      // Takes the color after the first curve's so that the two can be told apart.
      m.series[1].colorIndex = m.series[0].colorIndex + 1;
    }
    if (secondGroup > 0) m.overlayCurve.legend = legend2;
  }
  Junction::SetupCurveGraph(graph.GRA_Curve);
  graph.GRA_Curve.drawGraph();
  graph.show(ui::Modal, &owner);
  graph.unload();
}
