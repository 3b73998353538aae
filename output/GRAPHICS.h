#pragma once
// GRAPHICS: graph preferences shared by the graph windows.
#include <array>
#include <string>
#include <vector>
#include <cstdint>

// The graph preferences record.
struct GraphFormatData {
  std::int16_t BackgroundColor = 15;  // palette index of the graph background ("BackgroundColor")
  std::int16_t Palette = 5;
  // Thickness and colour index of graph lines 1..50 (slot 0 unused); lines 1..10 are stored.
  std::array<std::int16_t, 51> LineThickness{};
  std::array<std::int16_t, 51> LineColor{};
};

namespace GRAPHICS {

extern GraphFormatData GraphFormat;

}  // namespace GRAPHICS

// ---- clearing results ----
namespace GRAPHICS {

// Asks before results are cleared (when results are shown or force is set, and the general
// preference "ConfirmClear" is on). True when the user cancelled: the action must not go on.
bool ConfirmClearResults(bool force);
// Clears the current scenario's results: mode 0 ordinary, -1 at the start of a run (a positive
// mode keeps the junction states); the archive too with clearArchive; asks first with ask.
void ClearScenarioResults(std::int16_t mode, bool clearArchive, bool ask, bool& cancelled, bool redraw);
// Empties the result windows.
void ResetOutputDisplays();

}  // namespace GRAPHICS

// ---- curves and measured points on graph controls ----
// A graph control's series stand for its data sets; a series' number of points is the control's
// number of points (a series without points takes the count the routine is given).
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

// The label text of each curve of the Graph Results graph, 1-based (slot 0 unused).
extern std::vector<std::string> GraphSeriesList;

// The numbers behind a graph as text, one row per point: X and Y of the first curve, then the Y
// of each further curve (with its own X before it unless every curve shares the first one's X).
// The overlay counts as a further curve when any of its X values is not zero.
std::string GraphDataText(const ui::Graph& graph);
// GraphDataText on the clipboard.
void CopyGraphDataToClipboard(ui::Graph& graph);

}  // namespace GRAPHICS
