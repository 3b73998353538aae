/*
 * Draws the fitted curves and raw points on the form's graph tabs, titles their axes and lays a
 * graph out for printing. dataMode_ steers nearly every branch: mode 1, the pump, hands its graphs
 * to DrawPumpGraph, while the other modes handled here fill a single graph directly. Outside the
 * property modes 4 and 5, formMaxGraphX_ carries the horizontal range from one draw to the next,
 * and OnMaxAxisChange replaces it when the user types a new maximum. The graph with index i sits
 * on tab i + 2.
 */
#include <algorithm>
#include <cmath>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/curves/GRAPHICS_Curves.h"
#include "model/database/CPhysicalProperties.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/Services.h"

// A parameter of zero asks for every graph of the mode, a positive one for its own graph only.
// Modes 2, 7 and 8 have one curve, so they turn any request into parameter 1, and the caller's
// variable changes with it.
void CurveFitConfigurationForm::UpdateCurveGraphs(std::int16_t& parameter) {
  if (dataMode_ == 2 || dataMode_ == 7 || dataMode_ == 8) parameter = 1;
  if (dataMode_ == 1) {
    // With efficiency data alone there is nothing to put on the composite graph, so tab 2 stays
    // hidden and drawing starts at k = 3.
    const bool onlyEfficiency = SelectedCurveFitType() == 1 && DataExists(3) && !DataExists(1) && !DataExists(2);
    int last = 1;
    for (std::int16_t p = 1; p <= 3; ++p) {
      TAB_Data.setTabVisible(p + 2, DataExists(p));
      if (DataExists(p)) last = p + 2;
    }
    TAB_Data.setTabVisible(2, !onlyEfficiency && (DataExists(1) || DataExists(2)));
    if (TAB_Data.tabVisible(2)) last = std::max(last, 2);
    // If parameters 1 and 2 have data but 3 has none, last is 4, and tabs 5 and 6 are hidden.
    for (int t = last + 1; t <= 6; ++t) TAB_Data.setTabVisible(t, false);
    const float runout = CommonNumbers::ParseSingleValue(TXT_RunoutFlowRate.text());
    // One point more than the preference and at least two, so that a curve has a segment to draw;
    // a preference of 50 gives 51.
    const std::int16_t count = static_cast<std::int16_t>(std::max<int>(1, COMPDATA::GeneralPrefs.MaxDataPointsInTables) + 1);
    for (std::int16_t k = onlyEfficiency ? std::int16_t{3} : std::int16_t{0}; k <= 3; ++k) {
      if (parameter > 0 && (parameter != k || !DataExists(k))) continue;
      DrawPumpGraph(k, count, runout);
    }
    return;
  }
  const bool property = dataMode_ == 4 || dataMode_ == 5;
  // Tabs of the parameters that have data; every tab after the last one shown is hidden.
  std::vector<std::int16_t> toDraw;
  int lastShown = 1;
  auto showTab = [&](int tab, bool shown) {
    TAB_Data.setTabVisible(tab, shown);
    if (shown) lastShown = std::max(lastShown, tab);
  };
  if (property) {
    for (int p = 0; p <= 1; ++p)
      if (PropertyIsPolynomial(p))
        showTab(GetGraphTabForParameter(static_cast<std::int16_t>(p)), DataExists(static_cast<std::int16_t>(p)));
    // Both properties may get a tab above, but only parameter 1 is drawn.
    toDraw = {1};
  } else if (dataMode_ == 2 || dataMode_ == 7 || dataMode_ == 8) {
    showTab(GetGraphTabForParameter(1), DataExists(1));
    TAB_Data.setTabVisible(2, false);
    toDraw = {1};
  }
  for (int t = lastShown + 1; t <= 6; ++t) TAB_Data.setTabVisible(t, false);

  const std::int16_t numPoints = static_cast<std::int16_t>(std::max<int>(1, COMPDATA::GeneralPrefs.MaxDataPointsInTables) + 1);
  for (std::int16_t k : toDraw) {
    if (parameter > 0 && parameter != k) continue;
    // Asked for by number and without data, the graph keeps its old contents. Asked for through
    // zero, it is cleared below and then left empty by the second DataExists test.
    if (parameter == k && !DataExists(k)) continue;
    const std::int16_t gi = GetGraphIndexForParameter(k);
    if (gi < 0 || gi > 4) continue;
    GraphTab& tab = *Graphs[static_cast<std::size_t>(gi)];
    ui::Graph& graph = tab.GRA_Curve;
    graph.clearGraph();
    graph.model.reset(1);
    const std::int16_t slot = GetConstantsIndexForParameter(k);
    // A slot past the end of paramFitType_ counts as fit type 0 instead of being read out of
    // range.
    const std::int16_t fitType = slot < static_cast<std::int16_t>(paramFitType_.size()) ? paramFitType_[static_cast<std::size_t>(slot)] : 0;
    const std::int16_t selectedType = SelectedCurveFitType();
    // Without constants there is no equation to plot. Type 2 may go on, because it plots the data
    // points themselves.
    if (NumConstants(slot) == 0 && selectedType != 2) continue;
    if (!DataExists(k)) continue;
    // X range.
    if (property) {
      // Property curves work out their range afresh on each draw; zeroing both ends first means no
      // earlier range is left when GetGraphMaxX starts.
      formMaxGraphX_ = 0;
      formMinGraphX_ = 0;
      formMaxGraphX_ = GetGraphMaxX();
      formMinGraphX_ = GetGraphMinX();
    } else {
      // A positive maximum, whether typed or kept from an earlier draw, is respected; only zero or
      // less is replaced by a calculated one.
      if (formMaxGraphX_ <= 0) {
        formMaxGraphX_ = GetGraphMaxX();
        if (dataMode_ != 7) Graphs[1]->TXT_MaxAxisValue.setText(CommonNumbers::NumberToText(formMaxGraphX_));
      } else if (dataMode_ == 8) {
        Graphs[1]->TXT_MaxAxisValue.setText(CommonNumbers::NumberToText(formMaxGraphX_));
      }
      formMinGraphX_ = GetGraphMinX();
    }
    if (selectedType == 2 || fitType == 2) {
      GRAPHICS::PlotRawDataSet(graph, 0, RawDataObj.get(), GetDataSetGroupForParameter(k), false);
    } else {
      const std::int16_t n = NumConstants(slot);
      std::vector<float> c(static_cast<std::size_t>(n));
      for (std::int16_t i = 0; i < n; ++i) c[static_cast<std::size_t>(i)] = Constants(i, slot);
      float lower = formMinGraphX_;
      GRAPHICS::GraphSet(graph, 0, false).points.assign(static_cast<std::size_t>(numPoints), ui::GraphPoint{});
      // Fit type -2 is passed on as it is, and any other type that reaches this branch is plotted
      // as type 1.
      GRAPHICS::PlotCurveFit(graph, 0, fitType == -2 ? std::int16_t{-2} : std::int16_t{1}, n, c, formMaxGraphX_, lower,
                             numPoints, false, 0.0f);
    }
    if (!graph.model.series.empty()) graph.model.series[0].colorIndex = 9;
    std::vector<float> x, y;
    int count = 0;
    // The data points are laid over the curve as marks; when there are none, the marks are
    // replaced by an empty series.
    ReadFitData(GetDataGridColumnForParameter(k), 1, x, y, count);
    if (count > 0) GRAPHICS::SetGraphPointMarks(graph, static_cast<std::int16_t>(count), x, y, static_cast<std::int16_t>(count));
    else graph.model.marks = ui::GraphSeries{};
    graph.model.xLabelFormat = GRAPHICS::AxisLabelPrintfFormat(GRAPHICS::GetAxisNumberFormat(formMaxGraphX_));
    SetGraphXAxisTitles();
    SetGraphAxisTitle(k, false);
    // Once graphCustomized_ is set, the standard line formats are no longer applied, so a redraw
    // does not overwrite the customized ones.
    if (!graphCustomized_) Junction::ApplyGraphLineFormats(graph, 1);
    graph.drawGraph();
    // OnDataComboCloseUp checks this button on graph 1 and refreshes the graphs after a grid
    // change only when it is enabled.
    tab.BTN_PrintGraph.setEnabled(true);
  }
}

// Redraws each visible graph itself, so a caller that changed only a unit needs no further
// drawGraph for the X axis.
void CurveFitConfigurationForm::SetGraphXAxisTitles() {
  const bool property = dataMode_ == 4 || dataMode_ == 5;
  const int last = property ? 4 : 3;
  for (int i = 0; i <= last; ++i) {
    if (!TAB_Data.tabVisible(i + 2)) continue;
    ui::Graph& graph = Graphs[static_cast<std::size_t>(i)]->GRA_Curve;
    if (property) {
      graph.model.bottomTitle = "Temperature (" + CMB_TemperatureUnits.text() + ")";
    } else {
      const std::int16_t kind = dataMode_ == 8 ? formPressureType_ : dataMode_ == 7 ? formHeatRateFlowType_ : formFlowType_;
      std::string title = dataMode_ == 8 ? Junction::GetHeadParameterName(kind, 2, 2, false)
                                         : Junction::GetFlowParameterName(kind, 0);
      // A quantity without a unit, such as the Reynolds number, gets no empty parentheses.
      if (!UnitsOfColumn(1).empty()) title += " (" + UnitsOfColumn(1) + ")";
      graph.model.bottomTitle = title;
    }
    graph.drawGraph();
  }
}

// In mode 1, parameter 0 titles the composite graph, 1 to 3 title one graph each and -1 titles
// them all, the efficiency graph only if it has data. Pass redraw as false when drawGraph follows
// anyway.
void CurveFitConfigurationForm::SetGraphAxisTitle(std::int16_t parameter, bool redraw) {
  const std::int16_t p = parameter < 1 ? std::int16_t{1} : parameter;
  const std::int16_t gi = GetGraphIndexForParameter(p);
  if (gi < 0 || gi > 4) return;
  ui::Graph& graph = Graphs[static_cast<std::size_t>(gi)]->GRA_Curve;
  if (dataMode_ == 1) {
    // Head and NPSH both quote grid column 2, since column 3 has no unit choice of its own; power
    // or efficiency quotes column 4.
    const std::string units2 = " (" + UnitsOfColumn(2) + ")", units4 = " (" + UnitsOfColumn(4) + ")";
    const std::string head = Junction::GetHeadParameterName(formPressureType_, 2, 2, false);
    auto title = [&](int index, const std::string& text) {
      ui::Graph& g = Graphs[static_cast<std::size_t>(index)]->GRA_Curve;
      g.model.leftTitle = text;
      if (redraw) g.drawGraph();
    };
    if (parameter <= 0) {
      title(0, head + units2);
      Graphs[0]->GRA_Curve.model.overlayTitle =
          DataExists(3) ? Junction::GetPowerParameterName(formPowerType_, 0) + units4 : std::string();
    }
    if (parameter == -1 || parameter == 1) title(1, Junction::GetHeadParameterName(formPressureType_, 1, 0, false) + units2);
    if (parameter == -1 || parameter == 2) title(2, Junction::GetHeadParameterName(formPressureType_, 2, 1, true) + units2);
    if ((parameter == -1 || parameter == 3) && DataExists(3))
      title(3, Junction::GetPowerParameterName(formPowerType_, 0) + units4);
    return;
  }
  switch (dataMode_) {
    case 2:
      graph.model.leftTitle = variableKMode_ ? "K"
                                             : Junction::GetHeadParameterName(formPressureType_, 0, 0, false) + " (" +
                                                   UnitsOfColumn(2) + ")";
      break;
    case 7: graph.model.leftTitle = "Heat Rate (" + UnitsOfColumn(2) + ")"; break;
    case 8: graph.model.leftTitle = "Cv (gpm/psid^0.5)"; break;
    case 4:
    case 5: graph.model.leftTitle = "Thermal Conductivity (" + UnitsOfColumn(GetDataGridColumnForParameter(p)) + ")"; break;
    default: break;
  }
  if (redraw) graph.drawGraph();
}

// Takes over a typed maximum for all four graphs without drawing. It enables the BTN_Graph buttons
// instead, and OnGraphButton does the redraw.
void CurveFitConfigurationForm::OnMaxAxisChange(int index) {
  const float v = CommonNumbers::ParseSingleValue(Graphs[static_cast<std::size_t>(index)]->TXT_MaxAxisValue.text());
  // The negated comparison refuses NaN as well as zero and negative values; the previous maximum
  // then stays in force.
  if (!(v > 0)) return;
  formMaxGraphX_ = v;
  // currentConfigIndex_ counts from 1, so configuration 1 is element 0, and an index of 0 stores
  // nothing.
  if (dataMode_ == 1 && currentConfigIndex_ > 0 && currentConfigIndex_ <= NumConfigs())
    formConfigObjs_[static_cast<std::size_t>(currentConfigIndex_ - 1)]->MaxGraphX = v;
  const std::string text = Graphs[static_cast<std::size_t>(index)]->TXT_MaxAxisValue.text();
  for (int i = 0; i <= 3; ++i) {
    if (i == index) continue;
    ui::TextBox& box = Graphs[static_cast<std::size_t>(i)]->TXT_MaxAxisValue;
    // The text is copied, not the parsed number, and only where it differs. If setText raises a
    // change event, the handler finds matching boxes and the copying ends.
    if (box.text() != text) box.setText(text);
  }
  for (int i = 0; i <= 3; ++i) Graphs[static_cast<std::size_t>(i)]->BTN_Graph.setEnabled(true);
}

// The index of the pressed button is ignored, because the graphs share one range and must be
// redrawn together.
void CurveFitConfigurationForm::OnGraphButton(int) {
  for (std::int16_t j = 0; j <= 3; ++j) {
    if (!TAB_Data.tabVisible(j + 2)) continue;
    // UpdateCurveGraphs may write to its argument, so it gets a copy and the loop counter stays
    // intact.
    std::int16_t p = j;
    UpdateCurveGraphs(p);
  }
  for (int i = 0; i <= 3; ++i) Graphs[static_cast<std::size_t>(i)]->BTN_Graph.setEnabled(false);
}

// Graphing has no path of its own: it runs the curve fit command, provided parameter 1 has data.
void CurveFitConfigurationForm::BTN_GraphXYData_Click() {
  if (DataExists(1)) {
    BTN_PerformCurveFit_Click();
    return;
  }
  COMMON::ShowMessage("No data to graph.", COMMON::kMsgInformation);
}

// ---- printing ---------------------------------------------------------------------------------------

ui::PrintDocument CurveFitConfigurationForm::BuildGraphPrintout(int index) {
  // Lengths are in twips, 1440 to the inch. The finished document is only returned;
  // BTN_PrintGraph_Click sends it to the printer.
  ui::PrintDocument doc;
  doc.title = caption();
  doc.font.size = 8;
  doc.startDoc();
  const ui::Graph& graph = Graphs[static_cast<std::size_t>(index)]->GRA_Curve;
  const ui::Twips inch = 1440;
  const ui::Twips left = inch, top = inch;
  // The graph in its screen size rounded to whole inches, narrowed to the printable width.
  ui::Twips w = std::max<ui::Twips>(inch, std::round(graph.width() / inch) * inch);
  ui::Twips h = std::max<ui::Twips>(inch, std::round(graph.height() / inch) * inch);
  const ui::Twips printable = doc.pageWidth() - doc.marginLeft - doc.marginRight;
  // The height must be scaled while w still holds the old width. A graph of 11520 by 7200 on a
  // printable width of 9360 becomes 9360 by 5850.
  if (w > printable) {
    h = h * printable / w;
    w = printable;
  }
  ui::DisplayList picture;
  ui::RenderGraph(graph.model, ui::Rect{left, top, w, h}, picture);
  doc.drawList(picture);
  // The picture is placed by coordinates, so the text position is set by hand to one inch below
  // it; otherwise the text could run across the graph.
  doc.currentY = top + h + inch;
  doc.paragraph(" ");
  doc.paragraph("Junction Name: " + formJctName_);
  doc.paragraph("Junction Type: " + (formJctType_ > 0 ? COMPDATA::GetJctTypeName(formJctType_) : std::string()));
  doc.paragraph("");
  doc.paragraph("Equation: ");
  doc.paragraph(EquationString());
  doc.paragraph("");
  // Indexed by dataMode_, so the order must follow the mode numbers; the empty entries hold the
  // places of modes 0, 3 and 6.
  static const char* const kHeadings[] = {"", "Constants for pump curve:", "Constants for loss curve:", "",
                                          "Constants for pipe material curve:", "Constants for insulation curve:", "",
                                          "Constants for heat rate curve:", "Constants for relief valve Cv curve:"};
  if (dataMode_ >= 1 && dataMode_ <= 8) doc.paragraph(kHeadings[dataMode_]);
  // Constants are lettered by position, A for k = 0, B for k = 1; a slot without constants prints
  // nothing.
  auto constantLines = [&](std::int16_t slot) {
    for (std::int16_t k = 0; k < NumConstants(slot); ++k)
      doc.paragraph(std::string(1, static_cast<char>('A' + k)) + " = " + CommonNumbers::NumberToText(Constants(k, slot)));
  };
  // Slot 1 is printed in every mode, while slots 2 and 3 belong to the pump and appear only when
  // they hold constants.
  constantLines(1);
  if (dataMode_ == 1) {
    if (NumConstants(2) > 0) {
      doc.paragraph("");
      doc.paragraph("Constants for NPSH curve:");
      constantLines(2);
    }
    if (NumConstants(3) > 0) {
      doc.paragraph("");
      doc.paragraph("Constants for efficiency curve:");
      constantLines(3);
    }
  }
  doc.endDoc();
  return doc;
}

void CurveFitConfigurationForm::BTN_PrintGraph_Click(int index) {
  ui::Services& services = backend().services();
  // The guard lives until the method ends, so it covers both the layout and the printing.
  ui::HourglassGuard hourglass(services);
  services.print(BuildGraphPrintout(index));
}
