#include "platform/ui/Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui/Form.h"

namespace ui {

// ---- Display list --------------------------------------------------------------------------------

void DisplayList::add(const DrawOp& op) {
  if (op.isXor()) {
    for (auto it = ops_.rbegin(); it != ops_.rend(); ++it) {
      if (*it == op) {
        ops_.erase(std::next(it).base());
        return;
      }
    }
  }
  ops_.push_back(op);
}

std::size_t DisplayList::count(DrawOp::Kind k) const {
  return static_cast<std::size_t>(std::count_if(ops_.begin(), ops_.end(), [k](const DrawOp& o) { return o.kind == k; }));
}

std::vector<std::string> DisplayList::texts() const {
  std::vector<std::string> out;
  for (const auto& o : ops_)
    if (o.kind == DrawOp::Text) out.push_back(o.text);
  return out;
}

namespace {
std::string SvgColor(Color c) {
  if (c & kSystemColorFlag) c = (c == kWindowBackground) ? kWhite : (c == kButtonFace ? Rgb(240, 240, 240) : kBlack);
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return buf;
}
std::string SvgEscape(const std::string& s) {
  std::string out;
  for (char ch : s) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += ch;
    }
  }
  return out;
}
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}
const char* Dashes(int style) {
  switch (style) {
    case StyleDash: return " stroke-dasharray=\"6,3\"";
    case StyleDot: return " stroke-dasharray=\"1,2\"";
    case StyleDashDot: return " stroke-dasharray=\"6,2,1,2\"";
    case StyleDashDotDot: return " stroke-dasharray=\"6,2,1,2,1,2\"";
    default: return "";
  }
}
}  // namespace

std::string ToSvg(const DisplayList& list, const Rect& area) {
  auto px = [&](Twips v, Twips origin) { return Num((v - origin) / kTwipsPerPixel); };
  std::string out = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(area.width / kTwipsPerPixel) + "\" height=\"" +
         Num(area.height / kTwipsPerPixel) + "\">\n";
  for (const DrawOp& op : list.ops()) {
    if (op.style == StyleTransparent && op.kind != DrawOp::Text && op.kind != DrawOp::Picture) continue;
    std::string stroke = " stroke=\"" + SvgColor(op.color) + "\" stroke-width=\"" + std::to_string(op.width) + "\"" + Dashes(op.style);
    std::string fill = op.filled ? " fill=\"" + SvgColor(op.fillColor) + "\"" : " fill=\"none\"";
    const auto& p = op.points;
    switch (op.kind) {
      case DrawOp::Line:
        if (p.size() < 2) break;
        out += "<polyline points=\"";
        for (const auto& q : p) out += px(q.x, area.left) + "," + px(q.y, area.top) + " ";
        out += "\" fill=\"none\"" + stroke + "/>\n";
        break;
      case DrawOp::Box:
      case DrawOp::FilledBox:
      case DrawOp::RoundRect:
        if (p.size() < 2) break;
        out += "<rect x=\"" + px(std::min(p[0].x, p[1].x), area.left) + "\" y=\"" + px(std::min(p[0].y, p[1].y), area.top) +
               "\" width=\"" + Num(std::fabs(p[1].x - p[0].x) / kTwipsPerPixel) + "\" height=\"" +
               Num(std::fabs(p[1].y - p[0].y) / kTwipsPerPixel) + "\"" +
               (op.radius > 0 ? " rx=\"" + Num(op.radius / kTwipsPerPixel) + "\"" : std::string()) + fill + stroke + "/>\n";
        break;
      case DrawOp::Ellipse:
        if (p.size() < 2) break;
        out += "<ellipse cx=\"" + px((p[0].x + p[1].x) / 2, area.left) + "\" cy=\"" + px((p[0].y + p[1].y) / 2, area.top) +
               "\" rx=\"" + Num(std::fabs(p[1].x - p[0].x) / 2 / kTwipsPerPixel) + "\" ry=\"" +
               Num(std::fabs(p[1].y - p[0].y) / 2 / kTwipsPerPixel) + "\"" + fill + stroke + "/>\n";
        break;
      case DrawOp::Polygon:
        out += "<polygon points=\"";
        for (const auto& q : p) out += px(q.x, area.left) + "," + px(q.y, area.top) + " ";
        out += "\"" + fill + stroke + "/>\n";
        break;
      case DrawOp::Text: {
        if (p.empty()) break;
        const char* anchor = op.align == TextCenter ? "middle" : op.align == TextRight ? "end" : "start";
        out += "<text x=\"" + px(p[0].x, area.left) + "\" y=\"" + px(p[0].y + op.font.size * 20.0, area.top) +
               "\" font-family=\"" + SvgEscape(op.font.name) + "\" font-size=\"" + Num(op.font.size * 20.0 / kTwipsPerPixel) +
               "\" text-anchor=\"" + anchor + "\" fill=\"" + SvgColor(op.color) + "\"" +
               (op.font.bold ? " font-weight=\"bold\"" : "") + (op.font.italic ? " font-style=\"italic\"" : "") + ">" +
               SvgEscape(op.text) + "</text>\n";
        break;
      }
      case DrawOp::Picture: {
        if (p.size() < 2) break;
        const PictureInfo* info = PictureRegistry::instance().find(op.text);
        if (info && info->drawing && info->width > 0 && info->height > 0) {
          // A drawn picture nests as its own scaled picture.
          std::string inner = ToSvg(*info->drawing, Rect{0, 0, info->width, info->height});
          const std::size_t open = inner.find('>', inner.find("<svg "));
          if (open != std::string::npos) inner.erase(0, open + 1);
          out += "<svg x=\"" + px(p[0].x, area.left) + "\" y=\"" + px(p[0].y, area.top) + "\" width=\"" +
                 Num((p[1].x - p[0].x) / kTwipsPerPixel) + "\" height=\"" + Num((p[1].y - p[0].y) / kTwipsPerPixel) +
                 "\" viewBox=\"0 0 " + Num(info->width / kTwipsPerPixel) + " " + Num(info->height / kTwipsPerPixel) +
                 "\" preserveAspectRatio=\"none\">" + inner;
          break;
        }
        out += "<image x=\"" + px(p[0].x, area.left) + "\" y=\"" + px(p[0].y, area.top) + "\" width=\"" +
               Num((p[1].x - p[0].x) / kTwipsPerPixel) + "\" height=\"" + Num((p[1].y - p[0].y) / kTwipsPerPixel) +
               "\" href=\"" + SvgEscape(info ? info->file : op.text) + "\"/>\n";
        break;
      }
      case DrawOp::Clear: break;
    }
  }
  out += "</svg>\n";
  return out;
}

bool WriteSvg(const DisplayList& list, const Rect& area, const std::string& path, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    if (error) *error = "Could not create the picture file " + path;
    return false;
  }
  std::string text = ToSvg(list, area);
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = (std::fclose(f) == 0) && ok;
  if (!ok && error) *error = "Could not write the picture file " + path;
  return ok;
}

PictureRegistry& PictureRegistry::instance() {
  static PictureRegistry r;
  return r;
}
void PictureRegistry::addDrawing(const std::string& name, DisplayList drawing, Twips width, Twips height) {
  PictureInfo info;
  info.width = width;
  info.height = height;
  info.drawing = std::make_shared<const DisplayList>(std::move(drawing));
  pictures_[name] = std::move(info);
}
const PictureInfo* PictureRegistry::find(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

// ---- Canvas ----------------------------------------------------------------------------------

void Canvas::setScale(double left, double top, double width, double height) {
  if (width == 0 || height == 0) return;
  scaleLeft_ = left;
  scaleTop_ = top;
  scaleWidth_ = width;
  scaleHeight_ = height;
  userScale_ = true;
}

void Canvas::resetScale() { userScale_ = false; }

Point Canvas::toTwips(double x, double y) const {
  if (!userScale_) return {x, y};
  return {(x - scaleLeft_) * widthTwips / scaleWidth_, (y - scaleTop_) * heightTwips / scaleHeight_};
}

Point Canvas::fromTwips(Twips x, Twips y) const {
  if (!userScale_ || widthTwips == 0 || heightTwips == 0) return {x, y};
  return {scaleLeft_ + x * scaleWidth_ / widthTwips, scaleTop_ + y * scaleHeight_ / heightTwips};
}

DrawOp Canvas::pen(DrawOp::Kind k) const {
  DrawOp op;
  op.kind = k;
  op.color = foreColor;
  op.fillColor = fillColor;
  op.filled = fillStyle == FillSolid;
  op.mode = drawMode;
  op.width = std::max(1, drawWidth);
  // Dashed and dotted styles exist only at width 1; wider pens draw solid.
  op.style = (op.width > 1 && drawStyle >= StyleDash && drawStyle <= StyleDashDotDot) ? StyleSolid : drawStyle;
  op.font = font;
  return op;
}

void Canvas::record(DrawOp op) {
  (autoRedraw ? persistent_ : overlay_).add(op);
  if (onChanged) onChanged();
}

void Canvas::cls() {
  persistent_.clear();
  overlay_.clear();
  currentX = userScale_ ? scaleLeft_ : 0;
  currentY = userScale_ ? scaleTop_ : 0;
  if (onChanged) onChanged();
}

void Canvas::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, foreColor); }

void Canvas::line(double x1, double y1, double x2, double y2, Color c) {
  DrawOp op = pen(DrawOp::Line);
  op.color = c;
  op.filled = false;
  op.points = {toTwips(x1, y1), toTwips(x2, y2)};
  currentX = x2;
  currentY = y2;
  record(op);
}

void Canvas::lineTo(double x2, double y2) { line(currentX, currentY, x2, y2); }

void Canvas::box(double x1, double y1, double x2, double y2, Color c, bool filled) {
  DrawOp op = pen(filled ? DrawOp::FilledBox : DrawOp::Box);
  op.color = c;
  if (filled) {
    op.fillColor = c;
    op.filled = true;
  }
  op.points = {toTwips(x1, y1), toTwips(x2, y2)};
  currentX = x2;
  currentY = y2;
  record(op);
}

void Canvas::polygon(const std::vector<std::pair<double, double>>& pts, Color fill) {
  DrawOp op = pen(DrawOp::Polygon);
  op.fillColor = fill;
  op.filled = true;
  for (auto& [x, y] : pts) op.points.push_back(toTwips(x, y));
  record(op);
}

void Canvas::ellipse(double cx, double cy, double radius, Color c) {
  DrawOp op = pen(DrawOp::Ellipse);
  op.color = c;
  // The radius is measured along the X axis of the scale.
  double r = userScale_ ? radius * widthTwips / std::fabs(scaleWidth_) : radius;
  Point centre = toTwips(cx, cy);
  op.points = {{centre.x - r, centre.y - r}, {centre.x + r, centre.y + r}};
  record(op);
}

void Canvas::print(const std::string& text) {
  DrawOp op = pen(DrawOp::Text);
  op.text = text;
  op.points = {toTwips(currentX, currentY)};
  record(op);
  currentY += textHeight(text);
}

double Canvas::textWidth(const std::string& text) const {
  Twips w = DrawingTextWidth(font, text);
  return userScale_ ? w * std::fabs(scaleWidth_) / widthTwips : w;
}

double Canvas::textHeight(const std::string& text) const {
  Twips h = DrawingTextHeight(font, text);
  return userScale_ ? h * std::fabs(scaleHeight_) / heightTwips : h;
}

void Canvas::paintPicture(const std::string& picture, double x, double y, double w, double h) {
  DrawOp op = pen(DrawOp::Picture);
  op.text = picture;
  Point a = toTwips(x, y);
  Point b;
  if (w < 0 || h < 0) {
    const PictureInfo* info = PictureRegistry::instance().find(picture);
    b = {a.x + (info ? info->width : 0), a.y + (info ? info->height : 0)};
  } else {
    b = toTwips(x + w, y + h);
  }
  op.points = {a, b};
  record(op);
}

std::vector<DrawOp> Canvas::allOps() const {
  std::vector<DrawOp> all = persistent_.ops();
  all.insert(all.end(), overlay_.ops().begin(), overlay_.ops().end());
  return all;
}

PictureBox::PictureBox(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
  layoutPolicy = LayoutPolicy::Absolute;
  geometryChanged();
  canvas.onChanged = [this] { changed(Prop::Drawing); };
}

void PictureBox::geometryChanged() {
  canvas.widthTwips = width();
  canvas.heightTwips = height();
}

// ---- Graph ---------------------------------------------------------------------------------------

Color GraphPaletteColor(int index) {
  static const Color base[16] = {Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
                                 Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
                                 Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
                                 Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};
  int i = ((index % 128) + 128) % 128;
  if (i < 16) return base[i];
  // The rest: a fixed ramp through hues and shades.
  int k = i - 16;
  int hue = k % 14, shade = k / 14;  // 14 hues x 8 shades
  static const int hues[14][3] = {{255, 128, 0}, {255, 0, 128}, {128, 255, 0}, {0, 255, 128}, {128, 0, 255},
                                  {0, 128, 255}, {255, 64, 64}, {64, 255, 64}, {64, 64, 255}, {192, 128, 64},
                                  {64, 192, 128}, {128, 64, 192}, {192, 192, 64}, {64, 192, 192}};
  double f = 1.0 - shade * 0.1;
  return Rgb(static_cast<int>(hues[hue][0] * f), static_cast<int>(hues[hue][1] * f), static_cast<int>(hues[hue][2] * f));
}

void GraphModel::reset(int what) {
  if (what == 0 || what == 1) {
    series.clear();
    overlayCurve = GraphSeries{};
    marks = GraphSeries{};
  }
  if (what == 0 || what == 2) {
    title.clear();
    bottomTitle.clear();
    leftTitle.clear();
    overlayTitle.clear();
  }
}

namespace {
std::pair<double, double> RangeOf(const std::vector<const GraphSeries*>& list, bool useX) {
  double lo = 0, hi = 0;
  bool any = false;
  for (const GraphSeries* s : list) {
    for (const auto& p : s->points) {
      if (p.notDrawn || !std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      double v = useX ? p.x : p.y;
      if (!any) lo = hi = v, any = true;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  if (!any) return {0, 1};
  if (hi == lo) hi = lo + 1;
  return {lo, hi};
}

// Widens a range to round tick steps.
std::pair<double, double> Nice(std::pair<double, double> r, int ticks) {
  ticks = std::max(1, ticks);
  double span = r.second - r.first;
  double raw = span / ticks;
  double mag = std::pow(10.0, std::floor(std::log10(raw)));
  double step = mag;
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (m * mag >= raw) {
      step = m * mag;
      break;
    }
  }
  return {std::floor(r.first / step) * step, std::ceil(r.second / step) * step};
}
}  // namespace

std::pair<double, double> GraphModel::yRange() const {
  if (!yAutomatic) return {yMin, yMax};
  std::vector<const GraphSeries*> all;
  for (auto& s : series) all.push_back(&s);
  if (!marks.points.empty()) all.push_back(&marks);
  return Nice(RangeOf(all, false), yTicks);
}
std::pair<double, double> GraphModel::xRange() const {
  std::vector<const GraphSeries*> all;
  for (auto& s : series) all.push_back(&s);
  if (!overlayCurve.points.empty()) all.push_back(&overlayCurve);
  if (!marks.points.empty()) all.push_back(&marks);
  return RangeOf(all, true);
}
std::pair<double, double> GraphModel::overlayRange() const { return Nice(RangeOf({&overlayCurve}, false), yTicks); }

Rect GraphPlotArea(const GraphModel& g, const Rect& a) {
  Twips left = a.width * 0.12, right = a.width * (g.overlayCurve.points.empty() ? 0.05 : 0.12);
  Twips top = a.height * (g.title.empty() ? 0.05 : 0.12), bottom = a.height * 0.15;
  return {a.left + left, a.top + top, std::max<Twips>(0, a.width - left - right), std::max<Twips>(0, a.height - top - bottom)};
}

namespace {
Point Map(const Rect& plot, std::pair<double, double> xr, std::pair<double, double> yr, double x, double y) {
  return {plot.left + (x - xr.first) / (xr.second - xr.first) * plot.width,
          plot.top + plot.height - (y - yr.first) / (yr.second - yr.first) * plot.height};
}

void Curve(const GraphSeries& s, const Rect& plot, std::pair<double, double> xr, std::pair<double, double> yr,
           DisplayList& out) {
  DrawOp op;
  op.kind = DrawOp::Line;
  op.color = GraphPaletteColor(s.colorIndex);
  op.width = std::max(1, s.thickness);
  // A not-drawn point breaks the curve.
  for (const auto& p : s.points) {
    if (p.notDrawn || !std::isfinite(p.x) || !std::isfinite(p.y)) {
      if (op.points.size() >= 2) out.add(op);
      op.points.clear();
      continue;
    }
    op.points.push_back(Map(plot, xr, yr, p.x, p.y));
  }
  if (op.points.size() >= 2) out.add(op);
}
}  // namespace

void RenderGraph(const GraphModel& g, const Rect& area, DisplayList& out) {
  DrawOp back;
  back.kind = DrawOp::FilledBox;
  back.color = back.fillColor = g.background;
  back.filled = true;
  back.points = {{area.left, area.top}, {area.left + area.width, area.top + area.height}};
  out.add(back);
  Rect plot = GraphPlotArea(g, area);
  auto xr = g.xRange();
  auto yr = g.yRange();
  DrawOp frame;
  frame.kind = DrawOp::Box;
  frame.points = {{plot.left, plot.top}, {plot.left + plot.width, plot.top + plot.height}};
  out.add(frame);
  auto text = [&](const std::string& t, Twips x, Twips y, int align) {
    if (t.empty()) return;
    DrawOp op;
    op.kind = DrawOp::Text;
    op.text = t;
    op.align = align;
    op.points = {{x, y}};
    out.add(op);
  };
  int ticks = std::max(1, g.yTicks);
  for (int i = 0; i <= ticks; ++i) {
    double v = yr.first + (yr.second - yr.first) * i / ticks;
    Point p = Map(plot, xr, yr, xr.first, v);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    text(buf, plot.left - 60, p.y, TextRight);
  }
  for (int i = 0; i <= 4; ++i) {
    double v = xr.first + (xr.second - xr.first) * i / 4;
    Point p = Map(plot, xr, yr, v, yr.first);
    char buf[64];
    std::snprintf(buf, sizeof buf, g.xLabelFormat.c_str(), v);
    text(buf, p.x, plot.top + plot.height + 60, TextCenter);
  }
  text(g.title, area.left + area.width / 2, area.top + 60, TextCenter);
  text(g.bottomTitle, area.left + area.width / 2, area.top + area.height - 300, TextCenter);
  text(g.leftTitle, area.left + 60, area.top + area.height / 2, TextLeft);
  for (const auto& s : g.series) Curve(s, plot, xr, yr, out);
  for (const auto& p : g.marks.points) {
    if (p.notDrawn || !std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    const Point c = Map(plot, xr, yr, p.x, p.y);
    DrawOp mark;
    mark.kind = DrawOp::Box;
    mark.color = GraphPaletteColor(g.marks.colorIndex);
    mark.width = std::max(1, g.marks.thickness);
    mark.points = {{c.x - 45, c.y - 45}, {c.x + 45, c.y + 45}};
    out.add(mark);
  }
  if (!g.overlayCurve.points.empty()) {
    Curve(g.overlayCurve, plot, xr, g.overlayRange(), out);
    // The second axis' title stands above the plot at its right end, where it has room.
    text(g.overlayTitle, plot.left + plot.width, std::max(area.top + 30, plot.top - 260), TextRight);
  }
  Twips legendY = plot.top;
  for (const auto& s : g.series) {
    if (s.legend.empty()) continue;
    text(s.legend, plot.left + plot.width - 60, legendY, TextRight);
    legendY += 240;
  }
}

std::pair<int, int> GraphModel::hitTest(const Rect& area, Point p, Twips tolerance) const {
  Rect plot = GraphPlotArea(*this, area);
  auto xr = xRange();
  auto yr = yRange();
  int bestS = -1, bestP = -1;
  double best = tolerance * tolerance;
  for (std::size_t s = 0; s < series.size(); ++s) {
    for (std::size_t i = 0; i < series[s].points.size(); ++i) {
      const auto& pt = series[s].points[i];
      if (pt.notDrawn) continue;
      Point q = Map(plot, xr, yr, pt.x, pt.y);
      double d = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
      if (d <= best) {
        best = d;
        bestS = static_cast<int>(s);
        bestP = static_cast<int>(i);
      }
    }
  }
  return {bestS, bestP};
}

void Graph::drawGraph() {
  picture_.clear();
  RenderGraph(model, Rect{0, 0, width(), height()}, picture_);
  changed(Prop::Drawing);
}

void Graph::clearGraph() {
  picture_.clear();
  changed(Prop::Drawing);
}

void Graph::clickAt(Point p) {
  if (!hotSpots) return;
  auto [s, i] = model.hitTest(Rect{0, 0, width(), height()}, p);
  if (s >= 0) HotHit(s, i);
}

// ---- Print engine --------------------------------------------------------------------------------

void PrintDocument::startDoc() {
  pages_.clear();
  overlayPage_ = 0;
  open_ = true;
  finished_ = false;
  newPage();
}

void PrintDocument::endDoc() {
  if (!open_) return;
  open_ = false;
  finished_ = true;
}

void PrintDocument::killDoc() {
  pages_.clear();
  overlayPage_ = 0;
  open_ = false;
  finished_ = false;
}

void PrintDocument::newPage() {
  if (!open_) return;
  pages_.emplace_back();
  currentX = marginLeft;
  currentY = marginTop;
  if (NewPage && !inNewPage_) {
    inNewPage_ = true;
    NewPage(*this);
    inNewPage_ = false;
  }
}

DisplayList& PrintDocument::current() {
  if (overlayPage_ > 0) return pages_[overlayPage_ - 1];
  if (pages_.empty()) pages_.emplace_back();
  return pages_.back();
}

void PrintDocument::add(DrawOp op) {
  if (!open_ && overlayPage_ == 0) return;
  current().add(op);
}

void PrintDocument::beginOverlay(int page) {
  overlayPage_ = (page >= 1 && page <= pageCount()) ? page : 0;
}

void PrintDocument::paragraph(const std::string& text) {
  if (!open_) return;
  Twips h = textHeight(text);
  bool autoBreak = marginBottom > -1e6;
  if (autoBreak && !inNewPage_ && currentY + h > pageHeight() - marginBottom && currentY > marginTop) newPage();
  Twips x = currentX > 0 ? currentX : marginLeft;
  Twips usable = pageWidth() - marginLeft - marginRight;
  if (textAlign == TextCenter) x = marginLeft + (usable - textWidth(text)) / 2;
  if (textAlign == TextRight) x = marginLeft + usable - textWidth(text);
  DrawOp op;
  op.kind = DrawOp::Text;
  op.text = text;
  op.font = font;
  op.color = textColor;
  op.align = textAlign;
  op.points = {{x, currentY}};
  add(op);
  currentX = marginLeft;
  currentY += h;
}

void PrintDocument::textAt(Twips x, Twips y, const std::string& text) {
  DrawOp op;
  op.kind = DrawOp::Text;
  op.text = text;
  op.font = font;
  op.color = textColor;
  op.align = textAlign;
  op.points = {{x, y}};
  add(op);
}

namespace {
DrawOp PenOp(DrawOp::Kind k, const PrintDocument& d) {
  DrawOp op;
  op.kind = k;
  op.color = d.penColor;
  op.width = d.penWidth;
  op.style = d.penStyle;
  op.fillColor = d.brushColor;
  op.filled = d.brushStyle == FillSolid;
  return op;
}
}  // namespace

void PrintDocument::line(Twips x1, Twips y1, Twips x2, Twips y2) {
  DrawOp op = PenOp(DrawOp::Line, *this);
  op.filled = false;
  op.points = {{x1, y1}, {x2, y2}};
  add(op);
}
void PrintDocument::rectangle(Twips x1, Twips y1, Twips x2, Twips y2, Twips rounding) {
  DrawOp op = PenOp(rounding > 0 ? DrawOp::RoundRect : DrawOp::Box, *this);
  op.radius = rounding;
  op.points = {{x1, y1}, {x2, y2}};
  add(op);
}
void PrintDocument::ellipse(Twips x1, Twips y1, Twips x2, Twips y2) {
  DrawOp op = PenOp(DrawOp::Ellipse, *this);
  op.points = {{x1, y1}, {x2, y2}};
  add(op);
}
void PrintDocument::polygon(const std::vector<Point>& pts) {
  DrawOp op = PenOp(DrawOp::Polygon, *this);
  op.points = pts;
  add(op);
}
void PrintDocument::picture(const std::string& name, Twips x, Twips y, Twips w, Twips h) {
  DrawOp op;
  op.kind = DrawOp::Picture;
  op.text = name;
  op.points = {{x, y}, {x + w, y + h}};
  add(op);
}
void PrintDocument::drawList(const DisplayList& list) {
  for (const auto& op : list.ops()) add(op);
}

void PrintPreview::showPage(int n) {
  document.previewPage = std::clamp(n, 1, std::max(1, document.pageCount()));
  changed(Prop::Selection);
}
void PrintPreview::setZoom(int percent) {
  document.zoom = std::clamp(percent, 10, 500);
  changed(Prop::Layout);
}

}  // namespace ui
