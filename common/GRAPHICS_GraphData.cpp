// The numbers behind a graph, copied as text.
#include <algorithm>
#include <cmath>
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

const ui::GraphPoint* GraphDataPoint(const ui::GraphSeries& s, std::size_t n) {
  return n < s.points.size() ? &s.points[n] : nullptr;
}

// Two X values alike: the same sign and within a ratio of 0.99999.
bool GraphDataXAlike(double a, double b) {
  if (a == b) return true;
  if ((a < 0) != (b < 0) || a == 0 || b == 0) return false;
  const double ratio = std::fabs(a) < std::fabs(b) ? a / b : b / a;
  return ratio >= 0.99999;
}

}  // namespace

std::string GraphDataText(const ui::Graph& graph) {
  std::vector<const ui::GraphSeries*> sets;
  for (const auto& s : graph.model.series) sets.push_back(&s);
  std::size_t points = 0;
  for (const auto* s : sets) points = std::max(points, s->points.size());
  const ui::GraphSeries& overlay = graph.model.overlayCurve;
  bool overlayUsed = false;
  for (std::size_t n = 0; n < points && n < overlay.points.size(); ++n)
    if (overlay.points[n].x != 0) overlayUsed = true;
  if (overlayUsed) sets.push_back(&overlay);
  if (sets.empty()) return std::string();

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
  auto list = std::make_shared<ui::DisplayList>();
  ui::RenderGraph(graph.model, area, *list);
  ui::ClipboardPicture picture;
  picture.drawing = list;
  picture.bounds = area;
  picture.description = graph.model.title;
  graph.form().backend().services().setClipboardPicture(picture);
}

}  // namespace GRAPHICS
