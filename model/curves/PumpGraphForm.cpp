/*
 * Plots the curves of one pump configuration and shows them in a modal window with buttons to
 * customize, print and copy the graph. ShowForm centres the window, has DrawGraph rebuild the
 * graph from the public fields, then waits until the window closes. DrawGraph goes from the
 * junction to its CJctPump and on to the current configuration, and scales flows to the default
 * flow unit before plotting. Head is series 0, NPSH follows if present, the operating point is the
 * last series, and efficiency goes on the overlay. Unloading clears both object pointers, so the
 * caller must set them again before another ShowForm.
 */
#include "model/curves/PumpGraphForm.h"

#include <algorithm>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/GRAPHICS_GraphData.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/GRAPHICS_Curves.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/GraphCustomizeForm.h"
#include "platform/ui/Services.h"

PumpGraphForm::PumpGraphForm(ui::Backend& backend) : Form(backend, "PumpGraphForm", "Pump Curve") {
  // Lets the form see keys before the focused control does; the KeyDown handler for Ctrl+K depends
  // on it.
  keyPreview = true;
  // A graph window of fixed design: the graph above a row of buttons at its right.
  layoutPolicy = ui::LayoutPolicy::Absolute;
  move(0, 0, 9960, 7380);
  GRA_Curve.move(120, 120, 9600, 6000);
  BTN_CustomGraph.move(1800, 6300, 2100, 375);
  BTN_PrintGraph.move(4080, 6300, 1800, 375);
  BTN_Copy.move(6000, 6300, 1800, 375);
  BTN_Close.move(7920, 6300, 1800, 375);
  BTN_Close.Click = [this] { unload(); };
  BTN_PrintGraph.Click = [this] {
    GRAPHICS::PrintGraph(GRA_Curve);
  };
  // The graph is rendered again into a display list at the control's own size, so the clipboard
  // gets a drawing that holds any customizing done so far.
  BTN_Copy.Click = [this] {
    ui::ClipboardPicture picture;
    auto list = std::make_shared<ui::DisplayList>();
    ui::RenderGraph(GRA_Curve.model, ui::Rect{0, 0, GRA_Curve.width(), GRA_Curve.height()}, *list);
    picture.drawing = list;
    picture.bounds = ui::Rect{0, 0, GRA_Curve.width(), GRA_Curve.height()};
    picture.description = "Pump Curve";
    this->backend().services().setClipboardPicture(picture);
  };
  BTN_CustomGraph.Click = [this] { ui::CustomizeGraph(this->backend(), GRA_Curve, this); };
  // Both pointers are borrowed from the caller and may refer to its local objects, so they are
  // dropped here rather than left dangling.
  Unload = [this](bool&) {
    FormJctObj = nullptr;
    LocalCustomJctObj = nullptr;
    COMMON::BringMainWindowToFront();
  };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    }
  };
}

void PumpGraphForm::ShowForm() {
  {
    // The inner block ends the hourglass before the modal show; otherwise the wait cursor would
    // last as long as the window is open.
    ui::HourglassGuard hourglass(backend().services());
    CommonControls::CenterFormInMainWindow(*this);
    DrawGraph();
  }
  show(ui::Modal);
}

void PumpGraphForm::DrawGraph() {
  ui::GraphModel& g = GRA_Curve.model;
  GRA_Curve.clearGraph();
  g.reset(0);
  // The old graph is already cleared by now, so a missing junction, another junction type or a
  // missing configuration ends with no curves instead of the previous pump's.
  auto* pump = FormJctObj ? dynamic_cast<CJctPump*>(FormJctObj->SpecificJunctionType()) : nullptr;
  const CPumpConfiguration* config = pump ? pump->PumpConfig(pump->CurrentConfig) : nullptr;
  if (!config) return;
  const CRawDataSet* set = nullptr;
  // Fit type 2 means plotting stored data points instead of evaluating fit constants, so the data
  // set is fetched if at least one of the three curves uses it.
  if ((config->CurveFitType == 2 || config->NPSHCurveFitType == 2 || config->EffCurveFitType == 2) && LocalCustomJctObj)
    set = LocalCustomJctObj->RawDataSet(pump->CurrentConfig);
  // X values in the default volumetric flow unit of the input preferences.
  const std::string flowUnit = COMPDATA::GetDefaultFlowUnits(0);
  const float factor = Units::GetUnitConversionFactor(4, pump->FlowUnits, flowUnit);
  // Zero and negative values pass through unscaled, so the later test for a positive runout still
  // works: with a factor of 2, a runout of 100 becomes 200 while -1 stays -1.
  const float runout = config->RunoutFlow > 0 ? config->RunoutFlow * factor : config->RunoutFlow;
  const float maxX = config->MaxGraphX > 0 ? config->MaxGraphX * factor : config->MaxGraphX;
  // The preference counts intervals, so one is added for the end point: 20 gives 21 points, and 0
  // is raised to 1 and gives 2.
  const std::int16_t points = static_cast<std::int16_t>(std::max<int>(1, COMPDATA::GeneralPrefs.MaxDataPointsInTables) + 1);
  const bool npsh = config->NPSHDataExists();
  const bool efficiency = config->EfficiencyDataExists();

  auto curve = [&](int setIndex, bool overlay, std::int16_t fitType, std::int16_t count, int which, std::int16_t group) {
    if (fitType == 2) {
      GRAPHICS::PlotRawDataSet(GRA_Curve, setIndex, set, group, overlay);
      return;
    }
    std::vector<float> c(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)));
    for (std::int16_t k = 0; k < count; ++k)
      c[static_cast<std::size_t>(k)] = which == 0   ? config->CurveFitConstant(k)
                                       : which == 1 ? config->NPSHCurveFitConstant(k)
                                                    : config->EffCurveFitConstant(k);
    float lower = 0;
    // Allocates one entry more than points, so that index points is itself valid: 21 points give
    // 22 entries.
    GRAPHICS::GraphSet(GRA_Curve, setIndex, overlay).points.assign(static_cast<std::size_t>(points) + 1, ui::GraphPoint{});
    GRAPHICS::PlotCurveFit(GRA_Curve, setIndex, 1, count, c, maxX, lower, points, overlay, runout);
  };
  int next = 0;
  curve(next, false, config->CurveFitType, config->NumCurveFitConsts, 0, 1);
  GRAPHICS::GraphSet(GRA_Curve, next, false).colorIndex = 12;
  GRAPHICS::GraphSet(GRA_Curve, next, false).legend = Junction::GetHeadParameterName(pump->PressureType, 2, 1, false);
  ++next;
  if (npsh) {
    curve(next, false, config->NPSHCurveFitType, config->NumNPSHCurveFitConsts, 1, 2);
    GRAPHICS::GraphSet(GRA_Curve, next, false).colorIndex = 9;
    GRAPHICS::GraphSet(GRA_Curve, next, false).legend = Junction::GetHeadParameterName(pump->PressureType, 2, 1, true);
    ++next;
  }
  // The operating point: a short horizontal tick to its left and a vertical one below it.
  double hmax = 0;
  for (const ui::GraphPoint& p : g.series[0].points)
    if (!p.notDrawn) hmax = std::max(hmax, p.y);
  // The horizontal tick is 3% of the runout flow, or of the largest X without a runout: 200 gives
  // 6. The vertical one is 5% of the highest drawn head, which is why series 0 must be plotted
  // first.
  const float tick = runout > 0 ? 0.03f * runout : 0.03f * maxX;
  ui::GraphSeries& op = GRAPHICS::GraphSet(GRA_Curve, next, false);
  op.points = {{OperatingFlow - tick, OperatingHead, false},
               {OperatingFlow, OperatingHead, false},
               {OperatingFlow, OperatingHead - 0.05 * hmax, false}};
  op.colorIndex = 0;
  if (efficiency) {
    curve(0, true, config->EffCurveFitType, config->NumEffCurveFitConsts, 2, 3);
    g.overlayCurve.legend = Junction::GetPowerParameterName(pump->PowerType, 1);
    g.overlayTitle = Junction::GetPowerParameterName(pump->PowerType, 0) + " " +
                     CommonStrings::Parenthesize(pump->PowerUnits, false);
  }
  // Titles.
  const std::string first = "Custom Pump: " + (LocalCustomJctObj ? LocalCustomJctObj->CustomName : std::string());
  std::string second;
  if (BasisPumpJctIndex > 0 && static_cast<std::size_t>(BasisPumpJctIndex) < GLOBAL::JctList.size() &&
      GLOBAL::JctList[static_cast<std::size_t>(BasisPumpJctIndex)])
    second = "Operating Pump: " + GLOBAL::JctList[static_cast<std::size_t>(BasisPumpJctIndex)]->NumberAndName(true, 1, false);
  // Both titles appear if their lengths add up to 80 or less, not counting the line break: 50 and
  // 30 fit, 50 and 31 leave just the first.
  if (!second.empty() && first.size() + second.size() <= 80) g.title = first + "\n" + second;
  else g.title = first.substr(0, 80);
  g.xLabelFormat = GRAPHICS::AxisLabelPrintfFormat(GRAPHICS::GetAxisNumberFormat(maxX));
  g.bottomTitle = Junction::GetFlowParameterName(pump->FlowType, 0);
  if (CommonStrings::IsTextSpecified(pump->FlowUnits)) g.bottomTitle += " (" + pump->FlowUnits + ")";
  g.leftTitle = Junction::GetHeadParameterName(pump->PressureType, 2, 2, false) + " " +
                CommonStrings::Parenthesize(pump->PressureUnits, false);
  Junction::SetupCurveGraph(GRA_Curve);
  GRA_Curve.drawGraph();
}

