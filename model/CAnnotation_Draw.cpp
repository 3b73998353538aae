// Drawing an annotation: the box, the text and the line with its arrow heads, the handles of a
// selected one, and the dotted outlines of a drag.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Values.h"

namespace {

ui::Color ColorOf(std::int32_t c) { return static_cast<ui::Color>(c) & 0xFFFFFFu; }

// One screen pixel in workspace units at a zoom.
float Pixel(float zoom) { return static_cast<float>(ui::kTwipsPerPixel) / std::max(zoom, 0.05f); }

// The two strokes of each arrow head the annotation shows, from the (moved) end point.
void ArrowStrokes(ui::Canvas& c, const CAnnotation& a, int endPoint, float dx, float dy, ui::Color color) {
  const float x = (endPoint == 1 ? a.TrueLineX1() : a.TrueLineX2()) + dx;
  const float y = (endPoint == 1 ? a.TrueLineY1() : a.TrueLineY2()) + dy;
  for (int side = 1; side <= 2; ++side)
    c.line(x, y, a.ArrowX(endPoint, side, dx, dy), a.ArrowY(endPoint, side, dx, dy), color);
}

// A solid pen's width in pixels: the thickness at the zoom, or at the print's scale.
int PenWidth(std::int16_t thickness, float scale) {
  const float width = static_cast<float>(thickness) * std::max(scale, 0.05f);
  return width > 1 ? static_cast<int>(std::lround(width)) : 1;
}

void DrawLine(ui::Canvas& c, const CAnnotation& a, float zoom, float printScale, bool black) {
  if (!a.ShowLine || a.LineX1 <= -9990.0f) return;
  c.drawStyle = a.LineStyle;
  c.drawWidth = a.LineStyle == 0 ? PenWidth(a.LineThickness, printScale > 0 ? printScale : zoom) : 1;
  const ui::Color color = black ? ui::kBlack : a.Selected ? ColorOf(COMPDATA::WorkspacePrefs.SelectColor) : ColorOf(a.LineColor);
  c.line(a.TrueLineX1(), a.TrueLineY1(), a.TrueLineX2(), a.TrueLineY2(), color);
  if (a.ShowStartArrow) ArrowStrokes(c, a, 1, 0, 0, color);
  if (a.ShowEndArrow) ArrowStrokes(c, a, 2, 0, 0, color);
}

// The exclusive-or pen of the drag outlines, in the picture's background colour (white on black).
struct XorPen {
  explicit XorPen(ui::Canvas& canvas) : c(canvas), mode(c.drawMode), style(c.drawStyle), width(c.drawWidth) {
    c.drawMode = ui::DrawXorPen;
    c.drawStyle = ui::StyleDot;
    c.drawWidth = 1;
    color = c.backColor == ui::kBlack ? ui::kWhite : c.backColor;
  }
  ~XorPen() {
    c.drawMode = mode;
    c.drawStyle = style;
    c.drawWidth = width;
  }
  XorPen(const XorPen&) = delete;
  XorPen& operator=(const XorPen&) = delete;
  ui::Canvas& c;
  int mode, style, width;
  ui::Color color = ui::kWhite;
};

}  // namespace

float AnnotationHandleHalfSize(float zoom) { return 3.0f * Pixel(zoom); }

bool AnnotationHandleCentre(const CAnnotation& a, int handle, float /*zoom*/, float& x, float& y) {
  if (handle >= 0 && handle <= 3) {
    if (!a.ShowsBox()) return false;
    // On the corner of the bordered box: half the box's pen (unzoomed pixels) outside the box.
    const float q = a.ShowTextBox ? static_cast<float>(a.BorderThickness) * static_cast<float>(ui::kTwipsPerPixel) / 2 : 0.0f;
    x = handle == 0 || handle == 3 ? a.TrueX1() - q : a.TrueX2() + q;
    y = handle <= 1 ? a.TrueY1() - q : a.TrueY2() + q;
    return true;
  }
  if (handle == 4 || handle == 5) {
    if (!a.ShowLine || a.LineX1 <= -9990.0f) return false;
    x = handle == 4 ? a.TrueLineX1() : a.TrueLineX2();
    y = handle == 4 ? a.TrueLineY1() : a.TrueLineY2();
    return true;
  }
  return false;
}

int AnnotationHandleAt(const CAnnotation& a, float zoom, float x, float y) {
  // A little more than the handle itself, so that a handle is easy to catch.
  const float h = AnnotationHandleHalfSize(zoom) + Pixel(zoom);
  for (int handle = 5; handle >= 0; --handle) {
    float cx = 0, cy = 0;
    if (AnnotationHandleCentre(a, handle, zoom, cx, cy) && std::fabs(x - cx) <= h && std::fabs(y - cy) <= h) return handle;
  }
  return -1;
}

namespace {

// The outline of a rectangle with rounded corners of radius r (workspace units), as a closed
// polygon; r is kept within half the shorter side.
std::vector<std::pair<double, double>> RoundedRectangle(double left, double top, double right, double bottom, double r) {
  r = std::max(0.0, std::min({r, (right - left) / 2.0, (bottom - top) / 2.0}));
  std::vector<std::pair<double, double>> points;
  const double pi = 3.14159265358979;
  const struct {
    double cx, cy, from;
  } corners[] = {{right - r, top + r, -pi / 2}, {right - r, bottom - r, 0}, {left + r, bottom - r, pi / 2}, {left + r, top + r, pi}};
  for (const auto& corner : corners)
    for (int k = 0; k <= 8; ++k) {
      const double t = corner.from + (pi / 2) * k / 8;
      points.emplace_back(corner.cx + r * std::cos(t), corner.cy + r * std::sin(t));
    }
  return points;
}

}  // namespace

void DrawAnnotation(ui::Canvas& c, const CAnnotation& a, float zoom, bool withBoxAndText, std::int16_t window, bool whiteFill,
                    float printScale) {
  const int style = c.drawStyle, width = c.drawWidth;
  // The box's pen, its corners, the text's inset and the selection frame are measured in screen
  // pixels of the unzoomed picture, so that they grow with the zoom as the box does.
  const float px = static_cast<float>(ui::kTwipsPerPixel);
  const bool printing = printScale > 0;
  const bool placed = a.ShowsBox();
  const float left = placed ? a.TrueX1() : 0, right = placed ? a.TrueX2() : 0;
  const float top = placed ? a.TrueY1() : 0, bottom = placed ? a.TrueY2() : 0;
  // On paper the pen is as wide as the print's scale makes it.
  const float pen = a.ShowTextBox ? static_cast<float>(a.BorderThickness) * px * (printing ? printScale : 1.0f) : 0.0f;
  // A black-and-white print: black text, borders and lines on a white fill, whatever their colours
  // (a white text would vanish on the white box).
  DrawLine(c, a, zoom, printScale, whiteFill);
  const ui::Color border = whiteFill ? ui::kBlack : ColorOf(a.BorderColor);
  const ui::Color fill = whiteFill ? ui::kWhite : ColorOf(a.FillColor);
  if (withBoxAndText && placed && a.ShowTextBox) {
    c.drawStyle = a.BorderStyle;
    c.drawWidth = a.BorderStyle != 0 ? 1 : PenWidth(a.BorderThickness, printing ? printScale : zoom);
    c.fillColor = fill;
    if (a.Shape == 1 || a.Shape == 2) {
      // An ellipse inside the box, or the box with its corners rounded by the corner radius (in
      // steps of ten screen pixels), drawn as a closed polygon.
      const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
      const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
      std::vector<std::pair<double, double>> points;
      if (a.Shape == 2) {
        points = RoundedRectangle(left, top, right, bottom, static_cast<double>(a.CornerRadius) * px * 10.0);
      } else {
        for (int k = 0; k < 48; ++k) {
          const double t = 2 * 3.14159265358979 * k / 48;
          points.emplace_back(cx + rx * std::cos(t), cy + ry * std::sin(t));
        }
      }
      c.polygon(points, fill);
      for (std::size_t k = 0; k < points.size(); ++k) {
        const auto& p = points[k];
        const auto& q = points[(k + 1) % points.size()];
        c.line(p.first, p.second, q.first, q.second, border);
      }
    } else {
      c.box(left, top, right, bottom, fill, true);
      c.box(left, top, right, bottom, border, false);
    }
  }
  if (withBoxAndText && placed && a.ShowText && !a.Text.empty()) {
    // On the screen the text is a tenth larger than its size and set in from the border by five
    // pixels times the zoom; on paper it has its size and is set in by five pixels times the
    // print's scale. The text's lines make one block: a page prints them all or none.
    const float inset = 5.0f * px * (printing ? printScale : zoom);
    c.font = ui::Font{a.FontName, static_cast<float>(a.FontSize) * zoom * (printing ? 1.0f : 1.1f), a.FontBold,
                      a.FontItalic};
    c.foreColor = whiteFill ? ui::kBlack : ColorOf(a.TextColor);
    c.currentX = left + pen / 2 + inset;
    c.currentY = top + pen / 2 + inset;
    std::vector<std::string> lines;
    std::string rest = a.Text;
    while (true) {
      const auto at = rest.find('\x14');
      lines.push_back(rest.substr(0, at));
      if (at == std::string::npos) break;
      rest.erase(0, at + 1);
    }
    c.printBlock(lines);
  }
  if (a.Selected && window != 0 && a.OwnerForm == window) {
    const ui::Color select = ColorOf(COMPDATA::WorkspacePrefs.SelectColor);
    c.drawStyle = ui::StyleSolid;
    c.drawWidth = 2;
    if (withBoxAndText && placed)
      c.box(left - 2 * px - pen / 2, top - 2 * px - pen / 2, right + pen / 2, bottom + pen / 2, select, false);
    c.drawWidth = 1;
    const float h = AnnotationHandleHalfSize(zoom);
    for (int handle = 0; handle <= 5; ++handle) {
      float x = 0, y = 0;
      if (handle <= 3 && !withBoxAndText) continue;
      if (AnnotationHandleCentre(a, handle, zoom, x, y)) c.box(x - h, y - h, x + h, y + h, ui::kBlack, true);
    }
  }
  c.drawStyle = style;
  c.drawWidth = width;
}

void DrawAnnotationMovement(ui::Canvas& canvas, const CAnnotation& a, float dx, float dy) {
  XorPen pen(canvas);
  if (a.ShowsBox() && !a.LineClicked)
    canvas.box(a.TrueX1() + dx, a.TrueY1() + dy, a.TrueX2() + dx, a.TrueY2() + dy, pen.color, false);
  if (a.ShowLine && a.LineX1 > -9990.0f) {
    canvas.line(a.TrueLineX1() + dx, a.TrueLineY1() + dy, a.TrueLineX2() + dx, a.TrueLineY2() + dy, pen.color);
    for (int end = 1; end <= 2; ++end) {
      if (end == 1 ? !a.ShowStartArrow : !a.ShowEndArrow) continue;
      const float x = (end == 1 ? a.TrueLineX1() : a.TrueLineX2()) + dx;
      const float y = (end == 1 ? a.TrueLineY1() : a.TrueLineY2()) + dy;
      for (int side = 1; side <= 2; ++side) canvas.line(x, y, a.ArrowX(end, side) + dx, a.ArrowY(end, side) + dy, pen.color);
    }
  }
}

void DrawAnnotationStretch(ui::Canvas& canvas, const CAnnotation& a, int handle, float dx, float dy) {
  XorPen pen(canvas);
  const float x1 = a.TrueX1(), y1 = a.TrueY1(), x2 = a.TrueX2(), y2 = a.TrueY2();
  switch (handle) {
    case 0: canvas.box(x1 + dx, y1 + dy, x2, y2, pen.color, false); break;
    case 1: canvas.box(x1, y1 + dy, x2 + dx, y2, pen.color, false); break;
    case 2: canvas.box(x1, y1, x2 + dx, y2 + dy, pen.color, false); break;
    case 3: canvas.box(x1 + dx, y1, x2, y2 + dy, pen.color, false); break;
    case 4:
    case 5: {
      const int end = handle == 4 ? 1 : 2;
      const float sx = a.TrueLineX1() + (end == 1 ? dx : 0), sy = a.TrueLineY1() + (end == 1 ? dy : 0);
      const float ex = a.TrueLineX2() + (end == 2 ? dx : 0), ey = a.TrueLineY2() + (end == 2 ? dy : 0);
      canvas.line(sx, sy, ex, ey, pen.color);
      if (end == 1 ? a.ShowStartArrow : a.ShowEndArrow) {
        const float x = end == 1 ? sx : ex, y = end == 1 ? sy : ey;
        for (int side = 1; side <= 2; ++side) canvas.line(x, y, a.ArrowX(end, side, dx, dy), a.ArrowY(end, side, dx, dy), pen.color);
      }
      break;
    }
    default: break;
  }
}
