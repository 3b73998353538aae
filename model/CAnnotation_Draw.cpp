// Drawing an annotation: the box, the text and the line with its arrow heads.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/CAnnotation.h"
#include "platform/ui/Drawing.h"

namespace {

ui::Color ColorOf(std::int32_t c) { return static_cast<ui::Color>(c) & 0xFFFFFFu; }

// An arrow head at (x, y) pointing away from (fromX, fromY).
void ArrowHead(ui::Canvas& c, const CAnnotation& a, float x, float y, float fromX, float fromY, float zoom) {
  const float dx = x - fromX, dy = y - fromY;
  const float length = std::hypot(dx, dy);
  if (length <= 0) return;
  const float size = static_cast<float>(std::max<int>(1, a.ArrowSize)) * 40.0f / std::max(zoom, 0.05f);
  const float angle = std::atan2(dy, dx);
  const float spread = a.ArrowAngle > 0 ? a.ArrowAngle : 0.34906587f;
  const float lx = x - size * std::cos(angle - spread), ly = y - size * std::sin(angle - spread);
  const float rx = x - size * std::cos(angle + spread), ry = y - size * std::sin(angle + spread);
  if (a.ArrowStyle == 1) {
    c.line(x, y, lx, ly, ColorOf(a.LineColor));
    c.line(x, y, rx, ry, ColorOf(a.LineColor));
  } else {
    c.polygon({{x, y}, {lx, ly}, {rx, ry}}, ColorOf(a.LineColor));
  }
}

}  // namespace

void DrawAnnotation(ui::Canvas& c, const CAnnotation& a, float zoom) {
  const float left = std::min(a.X1, a.X2), right = std::max(a.X1, a.X2);
  const float top = std::min(a.Y1, a.Y2), bottom = std::max(a.Y1, a.Y2);
  const int style = c.drawStyle, width = c.drawWidth;
  if (a.ShowLine && a.LineX1 > -9999.0f) {
    c.drawStyle = a.LineStyle;
    c.drawWidth = std::max<int>(1, a.LineThickness);
    c.line(a.LineX1, a.LineY1, a.LineX2, a.LineY2, ColorOf(a.LineColor));
    c.drawStyle = ui::StyleSolid;
    c.drawWidth = 1;
    if (a.ShowEndArrow) ArrowHead(c, a, a.LineX2, a.LineY2, a.LineX1, a.LineY1, zoom);
    if (a.ShowStartArrow) ArrowHead(c, a, a.LineX1, a.LineY1, a.LineX2, a.LineY2, zoom);
  }
  if (a.ShowTextBox && a.X1 > -9999.0f) {
    c.drawStyle = a.BorderStyle;
    c.drawWidth = std::max<int>(1, a.BorderThickness);
    c.fillColor = ColorOf(a.FillColor);
    if (a.Shape == 1) {
      c.ellipse((left + right) / 2, (top + bottom) / 2, std::max(right - left, bottom - top) / 2, ColorOf(a.BorderColor));
    } else {
      c.box(left, top, right, bottom, ColorOf(a.FillColor), true);
      c.box(left, top, right, bottom, ColorOf(a.BorderColor), false);
    }
  }
  if (a.ShowText && !a.Text.empty() && a.X1 > -9999.0f) {
    c.font = ui::Font{a.FontName, static_cast<float>(a.FontSize) * zoom, a.FontBold, a.FontItalic};
    c.foreColor = ColorOf(a.TextColor);
    c.currentY = top + 30;
    std::string rest = a.Text;
    while (true) {
      const auto at = rest.find('\x14');
      c.currentX = left + 60;
      c.print(rest.substr(0, at));
      if (at == std::string::npos) break;
      rest.erase(0, at + 1);
    }
  }
  if (a.Selected && a.X1 > -9999.0f) {
    const float h = 60.0f / std::max(zoom, 0.05f);
    const std::pair<float, float> corners[] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    for (const auto& [x, y] : corners) c.box(x - h, y - h, x + h, y + h, ui::kBlack, true);
  }
  c.drawStyle = style;
  c.drawWidth = width;
}
