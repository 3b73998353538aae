#pragma once
// GRAPHICS: curves and measured points on graph controls. A graph control's series stand for its
// data sets; a series' number of points is the control's number of points (a series without
// points takes the count the routine is given).
#include <cstdint>
#include <string>
#include <vector>

class CRawDataSet;
namespace ui {
class Graph;
struct GraphSeries;
}  // namespace ui

namespace GRAPHICS {

// The number pattern of axis labels for the largest value of the axis: "###,###,##0" from 10,
// "#0.0" from 1, "#0.00" from 0.1, "0.00E-00" above 0, else "0".
std::string GetAxisNumberFormat(double value);
// The printf form of such a pattern, as the graph control labels its X axis.
std::string AxisLabelPrintfFormat(const std::string& pattern);
// The series `set` (0-based) of the graph, added when missing, or the overlay with `overlay`.
ui::GraphSeries& GraphSet(ui::Graph& graph, int set, bool overlay);
// The usable points of Y group `yColumn` of the data set, packed from the first point; the
// remaining points (up to the set's point count) are flagged not drawn. No data set, or no
// usable point, clears the graph.
void PlotRawDataSet(ui::Graph& graph, int set, const CRawDataSet* data, std::int16_t yColumn, bool overlay);
// points + 1 evaluations of the fitted curve from lowerX to upperX (see the routine for the
// clamps); fitKind 1 is the polynomial of the constants, -2 the variable loss factor form.
// lowerX not below upperX is replaced (0, or upperX - 50) for the caller too.
void PlotCurveFit(ui::Graph& graph, int set, std::int16_t fitKind, std::int16_t numConstants,
                  const std::vector<float>& constants, float upperX, float& lowerX, std::int16_t points,
                  bool overlay, float limitX);
// Points 1..n of x and y (1-based arrays) as marks; further marks up to `total` are not drawn.
void SetGraphPointMarks(ui::Graph& graph, std::int16_t n, const std::vector<float>& x,
                        const std::vector<float>& y, std::int16_t total);

}  // namespace GRAPHICS
