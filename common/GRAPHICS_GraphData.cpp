// The numbers behind a graph, copied as text.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/GRAPHICS_GraphData.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace GRAPHICS {

namespace {

// The general text of a single-precision value.
std::string GraphDataNumber(double value) { return CommonNumbers::NumberToText(static_cast<float>(value)); }

// Null marks a row past the end of a shorter curve; callers read it as zeros.
const ui::GraphPoint* GraphDataPoint(const ui::GraphSeries& s, std::size_t n) {
  return n < s.points.size() ? &s.points[n] : nullptr;
}

// Two X values alike: the same sign and within a ratio of 0.99999.
bool GraphDataXAlike(double a, double b) {
  if (a == b) return true;
  if ((a < 0) != (b < 0) || a == 0 || b == 0) return false;
  // Smaller over larger keeps the ratio at most 1 in either order: 100 and 100.0005 give 0.999995
  // and match, 100 and 100.01 give 0.9999 and do not.
  const double ratio = std::fabs(a) < std::fabs(b) ? a / b : b / a;
  return ratio >= 0.99999;
}

// The function-local static is built at first use, so a routine can be installed at any point of
// start-up; until then it is empty.
std::function<void(const ui::Graph&)>& GraphPrinter() {
  static std::function<void(const ui::Graph&)> printer;
  return printer;
}

}  // namespace

std::string GraphDataText(const ui::Graph& graph) {
  std::vector<const ui::GraphSeries*> sets;
  for (const auto& s : graph.model.series) sets.push_back(&s);
  std::size_t points = 0;
  for (const auto* s : sets) points = std::max(points, s->points.size());
  const ui::GraphSeries& overlay = graph.model.overlayCurve;
  bool overlayUsed = false;
  // Only rows that the ordinary curves reach are looked at, so the overlay never adds rows, and a
  // graph without ordinary points leaves it out.
  for (std::size_t n = 0; n < points && n < overlay.points.size(); ++n)
    if (overlay.points[n].x != 0) overlayUsed = true;
  if (overlayUsed) sets.push_back(&overlay);
  if (sets.empty()) return std::string();

  // One differing row gives every further curve its own X column. Missing points count as X 0, so
  // curves with X 1, 2, 3 and X 1, 2 differ in row 3 (3 against 0).
  bool shared = true;
  for (std::size_t s = 1; s < sets.size() && shared; ++s) {
    for (std::size_t n = 0; n < points; ++n) {
      const ui::GraphPoint* first = GraphDataPoint(*sets[0], n);
      const ui::GraphPoint* other = GraphDataPoint(*sets[s], n);
      if (!GraphDataXAlike(first ? first->x : 0.0, other ? other->x : 0.0)) {
        shared = false;
        break;
      }
    }
  }
  std::string text;
  for (std::size_t n = 0; n < points; ++n) {
    // The break goes before each later row, so the text has no trailing line end.
    if (n > 0) text += "\r\n";
    for (std::size_t s = 0; s < sets.size(); ++s) {
      const ui::GraphPoint* p = GraphDataPoint(*sets[s], n);
      const double x = p ? p->x : 0.0, y = p ? p->y : 0.0;
      if (s == 0) {
        text += GraphDataNumber(x) + "\t" + GraphDataNumber(y);
      } else if (shared) {
        text += "\t" + GraphDataNumber(y);
      } else {
        text += "\t" + GraphDataNumber(x) + "\t" + GraphDataNumber(y);
      }
    }
  }
  return text;
}

void CopyGraphDataToClipboard(ui::Graph& graph) {
  ui::Services& services = graph.form().backend().services();
  ui::HourglassGuard hourglass(services);
  services.setClipboardText(GraphDataText(graph));
}

void CopyGraphToClipboard(ui::Graph& graph) {
  const ui::Rect area{0, 0, graph.width(), graph.height()};
  // Shared ownership lets the clipboard picture keep the drawing after this function returns.
  auto list = std::make_shared<ui::DisplayList>();
  ui::RenderGraph(graph.model, area, *list);
  ui::ClipboardPicture picture;
  picture.drawing = list;
  picture.bounds = area;
  picture.description = graph.model.title;
  graph.form().backend().services().setClipboardPicture(picture);
}

// Width and height are fitted separately, so proportions may change. On a page 12000 wide with
// left margin 1000, a graph 6000 wide starts at 3000, while one 11000 wide is squeezed to 10000
// and starts at 1000.
ui::Rect GraphPageRect(const ui::PrintDocument& page, ui::Twips width, ui::Twips height) {
  const double pw = page.pageWidth(), ph = page.pageHeight(), ml = page.marginLeft, mt = page.marginTop;
  double x1 = (pw - width) / 2, x2 = x1 + width, y1 = mt, y2 = mt + height;
  if (width > pw - 2 * ml) {
    x1 = ml;
    x2 = pw - ml;
  }
  if (height > ph - 2 * mt) {
    y1 = mt;
    y2 = ph - mt;
  }
  return ui::Rect{x1, y1, x2 - x1, y2 - y1};
}

void SetGraphPrinter(std::function<void(const ui::Graph&)> printer) { GraphPrinter() = std::move(printer); }

void PrintGraph(ui::Graph& graph) {
  // An installed routine takes over the whole job; the page built below is the fallback.
  if (GraphPrinter()) {
    GraphPrinter()(graph);
    return;
  }
  ui::PrintDocument page;
  page.title = graph.model.title;
  page.startDoc();
  ui::DisplayList picture;
  ui::RenderGraph(graph.model, GraphPageRect(page, graph.width(), graph.height()), picture);
  page.drawList(picture);
  page.endDoc();
  graph.form().backend().services().print(page);
}

}  // namespace GRAPHICS
