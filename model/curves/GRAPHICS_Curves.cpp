/*
 * Fills the series of a graph control with measured points, evaluated fit curves and marks, and
 * picks number patterns for axis labels. The two plotting functions get their series from
 * GraphSet, which returns the overlay or grows the series list as needed, and write points
 * straight into the graph's model. Points flagged as not drawn pad a series to its expected
 * length.
 */
#include <algorithm>
#include <cmath>

#include "common/COMMON.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/GRAPHICS_Curves.h"
#include "platform/ui/Drawing.h"

namespace GRAPHICS {

std::string GetAxisNumberFormat(double value) {
  if (value >= 10) return "###,###,##0";
  if (value >= 1) return "#0.0";
  if (value >= 0.1) return "#0.00";
  if (value > 0) return "0.00E-00";
  return "0";
}

std::string AxisLabelPrintfFormat(const std::string& pattern) {
  if (pattern == "#0.0") return "%.1f";
  if (pattern == "#0.00") return "%.2f";
  if (pattern == "0.00E-00") return "%.2E";
  // The apostrophe asks printf for thousands grouping. It is a POSIX extension, and the separator
  // comes from the locale.
  if (pattern == "###,###,##0") return "%'.0f";
  return "%.0f";
}

ui::GraphSeries& GraphSet(ui::Graph& graph, int set, bool overlay) {
  if (overlay) return graph.model.overlayCurve;
  if (set < 0) set = 0;
  if (static_cast<int>(graph.model.series.size()) <= set)
    graph.model.series.resize(static_cast<std::size_t>(set) + 1);
  return graph.model.series[static_cast<std::size_t>(set)];
}

void PlotRawDataSet(ui::Graph& graph, int set, const CRawDataSet* data, std::int16_t yColumn, bool overlay) {
  if (data == nullptr) {
    graph.model.reset(1);
    graph.clearGraph();
    return;
  }
  const double threshold = COMMON::GetSpecialValue(0, true);
  std::vector<ui::GraphPoint> kept;
  const std::int16_t count = data->NumDataPoints();
  // The test k > 0 ends the loop when count is 32767, where ++k wraps to a negative number.
  for (std::int16_t k = 1; k <= count && k > 0; ++k) {
    const float y = data->YValue(k, yColumn);
    // Written as a negated comparison so that a NaN is dropped too.
    if (!(y > threshold)) continue;
    kept.push_back({data->XValue(k), y, false});
  }
  if (kept.empty()) {
    graph.model.reset(1);
    graph.clearGraph();
    return;
  }
  ui::GraphSeries& s = GraphSet(graph, set, overlay);
  s.points.assign(static_cast<std::size_t>(count), ui::GraphPoint{0, 0, true});
  std::copy(kept.begin(), kept.end(), s.points.begin());
}

namespace {

float CurveFitValue(std::int16_t fitKind, std::int16_t n, const std::vector<float>& c, float x) {
  auto at = [&c](int i) -> double { return i < static_cast<int>(c.size()) ? c[static_cast<std::size_t>(i)] : 0.0; };
  double y = 0;
  if (fitKind == 1) {
    for (int i = 0; i < n; ++i) y += at(i) * std::pow(static_cast<double>(x), i);
  } else if (fitKind == -2) {
    for (int i = 0; i <= std::min(n - 1, 2); ++i) y += at(i) * std::pow(static_cast<double>(x), i);
    if (n == 4) y += at(3) * x;
    if (n == 5 && x != 0) y += at(3) * std::pow(static_cast<double>(x), at(4));
  }
  return std::isfinite(y) ? static_cast<float>(y) : 0.0f;
}

}  // namespace

void PlotCurveFit(ui::Graph& graph, int set, std::int16_t fitKind, std::int16_t numConstants,
                  const std::vector<float>& constants, float upperX, float& lowerX, std::int16_t points,
                  bool overlay, float limitX) {
  if (points < 2) points = 2;  // the step divides by points - 1
  if (!(lowerX < upperX)) lowerX = upperX > 0 ? 0.0f : upperX - 50.0f;
  const float step = (upperX - lowerX) / static_cast<float>(points - 1);
  ui::GraphSeries& s = GraphSet(graph, set, overlay);
  if (s.points.empty()) s.points.assign(static_cast<std::size_t>(points), ui::GraphPoint{});
  std::size_t current = 0;
  float x = lowerX;
  // With 5 points from 0 to 100 the step is 25: x runs 0, 25, 50, 75, 100, then 125 is clamped to
  // 100 and overwrites the fifth slot, because current stops at the last point.
  for (int e = 0; e <= points; ++e) {
    if (x > upperX && upperX > 0) x = upperX;
    if (x > limitX && limitX > 0) x = limitX;
    s.points[current] = ui::GraphPoint{x, CurveFitValue(fitKind, numConstants, constants, x), false};
    if (s.points.size() >= current + 2) ++current;
    x += step;
  }
}

void SetGraphPointMarks(ui::Graph& graph, std::int16_t n, const std::vector<float>& x,
                        const std::vector<float>& y, std::int16_t total) {
  ui::GraphSeries& marks = graph.model.marks;
  marks = ui::GraphSeries{};
  marks.colorIndex = 12;
  marks.thickness = 2;
  // Element 0 is unused, so arrays of 4 elements show at most 3 marks; an empty array gives -1,
  // which is raised to 0.
  const int shown = std::max<int>(0, std::min<int>({n, static_cast<int>(x.size()) - 1, static_cast<int>(y.size()) - 1}));
  for (int i = 1; i <= shown; ++i)
    marks.points.push_back({x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)], false});
  for (int i = shown + 1; i <= total; ++i) marks.points.push_back({0, 0, true});
}

}  // namespace GRAPHICS
