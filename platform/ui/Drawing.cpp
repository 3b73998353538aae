/*
 * Records drawing as lists of operations in twips and turns such lists into SVG text. Canvas calls
 * and the print document append operations, and a graph model is rendered into a list in the same
 * form, so one exporter serves them all. Registered pictures are lists or files looked up by name
 * when the output is written. A canvas converts its own scale units to twips while recording, so
 * later scale or size changes leave recorded operations alone. The graph code derives ranges
 * first, then the plot area, then the positions, and drawing and hit testing share these steps so
 * that clicks match the picture.
 */
#include "platform/ui/Drawing.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "platform/ui/Form.h"
#include "platform/ui/SegmentClip.h"

namespace ui {

// ---- Display list --------------------------------------------------------------------------------

void DisplayList::add(const DrawOp& op) {
  // An XOR operation drawn twice restores what was beneath it, so an equal earlier one is removed
  // and the new one is not stored. The search runs from the newest entry back, and the comparison
  // covers the whole operation: a different colour or point means no match, and the operation is
  // appended.
  if (op.isXor()) {
    for (auto it = ops_.rbegin(); it != ops_.rend(); ++it) {
      if (*it == op) {
        // The base() of a reverse iterator points one element past the one it refers to, so the
        // iterator is advanced first. In a list of A, X with the match on X, this erases X and not
        // the end position.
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
  // System colours have no RGB value of their own here, so they map to fixed ones: white for the
  // window background, light grey for the button face, black for the rest.
  if (c & kSystemColorFlag) c = (c == kWindowBackground) ? kWhite : (c == kButtonFace ? Rgb(240, 240, 240) : kBlack);
  // Exactly "#RRGGBB" and the terminating zero. Red sits in the low byte of a Color, so 0x0000FF
  // comes out as "#FF0000".
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return buf;
}
// Works byte by byte and passes characters above ASCII through unchanged, which fits the
// windows-1252 encoding that ToSvg declares. Attribute values are written in double quotes, so a
// single quote needs no escape.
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
// The result starts with a space because it is appended straight after the previous attribute; a
// solid line adds nothing.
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

// Writes one element per operation in list order, so later operations cover earlier ones.
// Positions are taken relative to the top-left of the area and converted from twips to pixels.
std::string ToSvg(const DisplayList& list, const Rect& area) {
  auto px = [&](Twips v, Twips origin) { return Num((v - origin) / kTwipsPerPixel); };
  std::string out = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(area.width / kTwipsPerPixel) + "\" height=\"" +
         Num(area.height / kTwipsPerPixel) + "\">\n";
  for (const DrawOp& op : list.ops()) {
    // A transparent pen leaves out the whole shape, its fill included. Text and pictures are not
    // drawn with the pen, so its style does not hide them.
    if (op.style == StyleTransparent && op.kind != DrawOp::Text && op.kind != DrawOp::Picture) continue;
    std::string stroke = " stroke=\"" + SvgColor(op.color) + "\" stroke-width=\"" + std::to_string(op.width) + "\"" + Dashes(op.style);
    std::string fill = op.filled ? " fill=\"" + SvgColor(op.fillColor) + "\"" : " fill=\"none\"";
    const auto& p = op.points;
    switch (op.kind) {
      case DrawOp::Line:
        // This break leaves the switch, so an operation with too few points writes nothing and the
        // loop goes on with the next.
        if (p.size() < 2) break;
        out += "<polyline points=\"";
        for (const auto& q : p) out += px(q.x, area.left) + "," + px(q.y, area.top) + " ";
        out += "\" fill=\"none\"" + stroke + "/>\n";
        break;
      case DrawOp::Box:
      case DrawOp::FilledBox:
      case DrawOp::RoundRect:
        if (p.size() < 2) break;
        // The two points may be any opposite corners, while SVG wants the top-left and sizes that
        // are not negative, hence the minimum and the absolute differences.
        out += "<rect x=\"" + px(std::min(p[0].x, p[1].x), area.left) + "\" y=\"" + px(std::min(p[0].y, p[1].y), area.top) +
               "\" width=\"" + Num(std::fabs(p[1].x - p[0].x) / kTwipsPerPixel) + "\" height=\"" +
               Num(std::fabs(p[1].y - p[0].y) / kTwipsPerPixel) + "\"" +
               (op.radius > 0 ? " rx=\"" + Num(op.radius / kTwipsPerPixel) + "\"" : std::string()) + fill + stroke + "/>\n";
        break;
      case DrawOp::Ellipse:
        if (p.size() < 2) break;
        // The points are corners of the bounding box: the centre is their mean and each radius is
        // half a side.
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
        // The alignment says which part of the text stands at its x: the middle, the end or the
        // start.
        const char* anchor = op.align == TextCenter ? "middle" : op.align == TextRight ? "end" : "start";
        // SVG places text by its baseline, but the operation gives the top, so one font height is
        // added at 20 twips to the point: 200 twips for a 10 point font. The angle is negated
        // because SVG turns clockwise for positive values, and the turn is made about the original
        // point, not the baseline.
        out += "<text x=\"" + px(p[0].x, area.left) + "\" y=\"" + px(p[0].y + op.font.size * 20.0, area.top) +
               "\" font-family=\"" + SvgEscape(op.font.name) + "\" font-size=\"" + Num(op.font.size * 20.0 / kTwipsPerPixel) +
               "\" text-anchor=\"" + anchor + "\" fill=\"" + SvgColor(op.color) + "\"" +
               (op.font.bold ? " font-weight=\"bold\"" : "") + (op.font.italic ? " font-style=\"italic\"" : "") +
               (op.angle != 0 ? " transform=\"rotate(" + Num(-op.angle) + " " + px(p[0].x, area.left) + " " +
                                    px(p[0].y, area.top) + ")\""
                              : std::string()) +
               ">" +
               SvgEscape(op.text) + "</text>\n";
        break;
      }
      case DrawOp::Picture: {
        if (p.size() < 2) break;
        const PictureInfo* info = PictureRegistry::instance().find(op.text);
        if (info && info->drawing && info->width > 0 && info->height > 0) {
          // A drawn picture nests as its own scaled picture.
          std::string inner = ToSvg(*info->drawing, Rect{0, 0, info->width, info->height});
          // The nested call returns a complete document. Its XML line and opening svg tag are cut
          // off so that a new opening tag with position and scale can take their place; the
          // closing tag at its end stays and closes the new one.
          const std::size_t open = inner.find('>', inner.find("<svg "));
          if (open != std::string::npos) inner.erase(0, open + 1);
          // The viewBox is the picture's own size and the width and height are the target's, so
          // the content stretches to the box even when the proportions differ.
          out += "<svg x=\"" + px(p[0].x, area.left) + "\" y=\"" + px(p[0].y, area.top) + "\" width=\"" +
                 Num((p[1].x - p[0].x) / kTwipsPerPixel) + "\" height=\"" + Num((p[1].y - p[0].y) / kTwipsPerPixel) +
                 "\" viewBox=\"0 0 " + Num(info->width / kTwipsPerPixel) + " " + Num(info->height / kTwipsPerPixel) +
                 "\" preserveAspectRatio=\"none\">" + inner;
          break;
        }
        // Without a usable drawing the picture becomes a link to a file: the registered one, or
        // the name itself taken as a path when the registry does not know it.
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

// Returns false when the file cannot be created or fully written, with a message if the caller
// passed a place for one. The binary mode keeps the line ends as ToSvg wrote them on Windows too.
bool WriteSvg(const DisplayList& list, const Rect& area, const std::string& path, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    if (error) *error = "Could not create the picture file " + path;
    return false;
  }
  std::string text = ToSvg(list, area);
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Buffered data may fail to reach the disk only at closing, so the result of fclose counts as
  // well. It stands first in the condition so that the file is closed even after a short write.
  ok = (std::fclose(f) == 0) && ok;
  if (!ok && error) *error = "Could not write the picture file " + path;
  return ok;
}

// The registry is built on first use, so callers do not depend on the order in which static
// objects are set up.
PictureRegistry& PictureRegistry::instance() {
  static PictureRegistry r;
  return r;
}
// Registering a name again replaces the whole entry. Recorded operations hold only the name, so
// they show the new drawing the next time they are written out.
void PictureRegistry::addDrawing(const std::string& name, DisplayList drawing, Twips width, Twips height) {
  PictureInfo info;
  info.width = width;
  info.height = height;
  info.drawing = std::make_shared<const DisplayList>(std::move(drawing));
  pictures_[name] = std::move(info);
}
// Returns nullptr for an unknown name. The pointer leads into the registry's own entry, so the
// caller does not own it.
const PictureInfo* PictureRegistry::find(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

// ---- Canvas ----------------------------------------------------------------------------------

void Canvas::setScale(double left, double top, double width, double height) {
  // Both sizes are divisors in toTwips, so a zero leaves the previous scale in force. Negative
  // sizes are accepted and turn the axis round.
  if (width == 0 || height == 0) return;
  scaleLeft_ = left;
  scaleTop_ = top;
  scaleWidth_ = width;
  scaleHeight_ = height;
  userScale_ = true;
}

// Coordinates are plain twips again. The old scale values stay stored but are not read while the
// flag is off.
void Canvas::resetScale() { userScale_ = false; }

// Maps the user scale onto the canvas size. With a top of 100, a scale height of -100 and a canvas
// 2000 twips high, y 100 gives 0 and y 0 gives 2000, so Y grows upwards.
Point Canvas::toTwips(double x, double y) const {
  if (!userScale_) return {x, y};
  return {(x - scaleLeft_) * widthTwips / scaleWidth_, (y - scaleTop_) * heightTwips / scaleHeight_};
}

Point Canvas::fromTwips(Twips x, Twips y) const {
  // The inverse of toTwips. A canvas without width or height would divide by zero, so the point is
  // returned unchanged.
  if (!userScale_ || widthTwips == 0 || heightTwips == 0) return {x, y};
  return {scaleLeft_ + x * scaleWidth_ / widthTwips, scaleTop_ + y * scaleHeight_ / heightTwips};
}

// Copies the current pen, fill and font settings into the operation, so changing them later
// affects only what is drawn afterwards. The drawing calls below start from this and override what
// their arguments state.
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

// The drawing calls below end here. The autoRedraw flag at the time of the call chooses the list,
// XOR pairs cancel only within that list, and the owner is told after the list has changed.
void Canvas::record(DrawOp op) {
  (autoRedraw ? persistent_ : overlay_).add(op);
  if (onChanged) onChanged();
}

// Empties both lists, whatever autoRedraw says, and puts the drawing position at the top-left
// corner of the scale in use.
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
  // A line has no inside, so a solid fill style set on the canvas must not carry over to it.
  op.filled = false;
  op.points = {toTwips(x1, y1), toTwips(x2, y2)};
  // The end point becomes the drawing position, kept in scale units and not in twips, because
  // lineTo passes it through the conversion again.
  currentX = x2;
  currentY = y2;
  record(op);
}

void Canvas::lineTo(double x2, double y2) { line(currentX, currentY, x2, y2); }

void Canvas::box(double x1, double y1, double x2, double y2, Color c, bool filled) {
  DrawOp op = pen(filled ? DrawOp::FilledBox : DrawOp::Box);
  op.color = c;
  // A filled box uses the line colour for its inside too. Otherwise the canvas's fill style and
  // colour from pen() stay in force, so a box that is not asked to be filled may still be.
  if (filled) {
    op.fillColor = c;
    op.filled = true;
  }
  op.points = {toTwips(x1, y1), toTwips(x2, y2)};
  currentX = x2;
  currentY = y2;
  record(op);
}

// The outline keeps the canvas's own colour and only the inside takes the given one. The drawing
// position does not move.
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
  // The same length in twips is used both ways, so the circle stays round when the two axes have
  // different scales. A radius of 10 on a scale 100 wide over 3000 twips gives 300 twips.
  op.points = {{centre.x - r, centre.y - r}, {centre.x + r, centre.y + r}};
  record(op);
}

void Canvas::print(const std::string& text) {
  DrawOp op = pen(DrawOp::Text);
  op.text = text;
  op.points = {toTwips(currentX, currentY)};
  record(op);
  // Moves down one line only after recording, so the text stands at the old position and the next
  // print follows beneath it. X stays where it was.
  currentY += textHeight(text);
}

void Canvas::printBlock(const std::vector<std::string>& lines) {
  // Taken once so that the lines of the block share one left edge, even if a change callback moves
  // the drawing position between them.
  const double x = currentX;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    DrawOp op = pen(DrawOp::Text);
    op.text = lines[i];
    op.points = {toTwips(x, currentY)};
    // Marks the second and later lines as belonging to the block that the first one began.
    op.blockLine = i > 0;
    record(op);
    currentY += textHeight(lines[i]);
  }
  currentX = x;
}

double Canvas::textWidth(const std::string& text) const {
  // Measured in twips, then converted to scale units. The absolute value keeps the width positive
  // on a mirrored axis: 600 twips on a canvas of 3000 twips with a scale 100 or -100 wide give 20.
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
  // One negative size is enough to ask for the picture's natural size, which is already in twips
  // and so is added after the conversion. An unregistered name has no known size and gives an
  // empty box.
  if (w < 0 || h < 0) {
    const PictureInfo* info = PictureRegistry::instance().find(picture);
    b = {a.x + (info ? info->width : 0), a.y + (info ? info->height : 0)};
  } else {
    // The far corner is converted as a point, not as a size, so that the origin and a reversed
    // axis are taken into account.
    b = toTwips(x + w, y + h);
  }
  op.points = {a, b};
  record(op);
}

// The overlay comes last, so it lies above the persistent drawing. The result is a copy and does
// not follow later drawing.
std::vector<DrawOp> Canvas::allOps() const {
  std::vector<DrawOp> all = persistent_.ops();
  all.insert(all.end(), overlay_.ops().begin(), overlay_.ops().end());
  return all;
}

PictureBox::PictureBox(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
  layoutPolicy = LayoutPolicy::Absolute;
  // The initial size was set without move(), so nothing has told the canvas about it yet. Without
  // this call a user scale would map onto the wrong size until the first move.
  geometryChanged();
  // Capturing the box is valid for as long as the canvas exists, because the canvas is a member
  // and a control can be neither copied nor assigned.
  canvas.onChanged = [this] { changed(Prop::Drawing); };
}

// A user scale now spans the new size for later drawing; what is already recorded keeps its place
// in twips.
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
  // The remainder of a negative number is negative in C++, so 128 is added and the remainder taken
  // again: -1 becomes 127 and 128 becomes 0.
  int i = ((index % 128) + 128) % 128;
  if (i < 16) return base[i];
  // The rest: a fixed ramp through hues and shades.
  int k = i - 16;
  // The remaining 112 indices are 14 hues in 8 shades, each shade a tenth darker, down to a factor
  // of 0.3. Index 31 gives k 15, hue 1 and shade 1, so (255, 0, 128) times 0.9 becomes (229, 0,
  // 115).
  int hue = k % 14, shade = k / 14;  // 14 hues x 8 shades
  static const int hues[14][3] = {{255, 128, 0}, {255, 0, 128}, {128, 255, 0}, {0, 255, 128}, {128, 0, 255},
                                  {0, 128, 255}, {255, 64, 64}, {64, 255, 64}, {64, 64, 255}, {192, 128, 64},
                                  {64, 192, 128}, {128, 64, 192}, {192, 192, 64}, {64, 192, 192}};
  double f = 1.0 - shade * 0.1;
  return Rgb(static_cast<int>(hues[hue][0] * f), static_cast<int>(hues[hue][1] * f), static_cast<int>(hues[hue][2] * f));
}

namespace {

// The three base tables of 16 colours (red, green, blue).
const int kBaseTables[3][16][3] = {
    {{0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128}, {128, 0, 0}, {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
     {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255}, {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255}},
    {{63, 63, 63}, {63, 63, 128}, {63, 128, 63}, {63, 128, 128}, {128, 63, 63}, {128, 63, 128}, {128, 128, 63},
     {192, 192, 192}, {128, 128, 128}, {127, 127, 255}, {127, 255, 127}, {127, 255, 255}, {255, 127, 127},
     {255, 127, 255}, {255, 255, 127}, {255, 255, 255}},
    {{16, 16, 16}, {32, 32, 32}, {48, 48, 48}, {64, 64, 64}, {80, 80, 80}, {96, 96, 96}, {112, 112, 112},
     {128, 128, 128}, {144, 144, 144}, {160, 160, 160}, {176, 176, 176}, {192, 192, 192}, {208, 208, 208},
     {224, 224, 224}, {240, 240, 240}, {255, 255, 255}}};

// Rounded to the nearest integer, halves to the even one.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// Returns 128 entries whatever the number. Entries that a palette does not define stay black.
std::vector<Color> GraphPaletteColors(int palette) {
  std::vector<Color> out(128, Rgb(0, 0, 0));
  const auto table = [&](int t, int at) {
    for (int i = 0; i < 16; ++i) out[static_cast<std::size_t>(at + i)] = Rgb(kBaseTables[t][i][0], kBaseTables[t][i][1], kBaseTables[t][i][2]);
  };
  // The first three palettes are a single base table in the first 16 places, with the other 112
  // black.
  if (palette >= 0 && palette <= 2) {
    table(palette, 0);
    return out;
  }
  if (palette < 0) return out;
  // From palette 3 on, two base tables take the first 32 places and the remaining 96 hold the
  // palette's own ramp, or stay black above palette 12.
  table(0, 0);
  table(1, 16);
  const auto at = [&](int k) -> Color& { return out[static_cast<std::size_t>(32 + k)]; };
  if (palette == 3) {
    for (int k = 0; k < 96; ++k) {
      // Dividing by 96 and not 95 means that the ramp stops short of white: the last step, 95,
      // gives 252.
      const int v = RoundEven(k * 255.0 / 96.0);
      at(k) = Rgb(v, v, v);
    }
  } else if (palette == 4 || palette == 5) {
    for (int g = 0; g < 6; ++g) {
      for (int j = 0; j < 16; ++j) {
        // Palette 4 runs from a pure colour towards white and stops at 239; palette 5 runs from
        // black and reaches the full 255 at its sixteenth step.
        const int b = RoundEven(j * 255.0 / (palette == 4 ? 16.0 : 15.0));
        const int o = palette == 4 ? 255 : 0;  // the other channels
        const int runs4[6][3] = {{o, b, b}, {b, o, b}, {b, b, o}, {b, o, o}, {o, b, o}, {o, o, b}};
        const int runs5[6][3] = {{b, 0, 0}, {0, b, 0}, {0, 0, b}, {0, b, b}, {b, 0, b}, {b, b, 0}};
        const int* c = palette == 4 ? runs4[g] : runs5[g];
        at(g * 16 + j) = Rgb(c[0], c[1], c[2]);
      }
    }
  } else if (palette == 6) {
    // Six edges of eight steps lead round the colour wheel. One channel rises or falls along each
    // edge while the others stay fixed, so step 0 is (255, 0, 0) and step 8 is (255, 255, 0).
    const int up[8] = {0, 32, 64, 96, 128, 159, 191, 223};
    const int down[8] = {255, 223, 191, 159, 128, 96, 64, 32};
    int rgb[48][3];
    for (int i = 0; i < 8; ++i) {
      const int runs[6][3] = {{255, up[i], 0}, {down[i], 255, 0}, {0, 255, up[i]},
                              {0, down[i], 255}, {up[i], 0, 255}, {255, 0, down[i]}};
      for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) rgb[r * 8 + i][c] = runs[r][c];
    }
    for (int k = 0; k < 48; ++k) {
      at(k) = Rgb(rgb[k][0], rgb[k][1], rgb[k][2]);
      // The second 48 entries repeat the wheel at half brightness. Halves round to the even
      // number, so 255 becomes 128 and not 127.
      at(48 + k) = Rgb(RoundEven(rgb[k][0] / 2.0), RoundEven(rgb[k][1] / 2.0), RoundEven(rgb[k][2] / 2.0));
    }
  } else if (palette <= 12) {
    const int mask[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    // Palettes 0 to 6 were handled above and negative ones returned early, so the index lies
    // between 0 and 5.
    const int* m = mask[palette - 7];
    for (int k = 0; k < 96; ++k) {
      const int v = RoundEven(k * 255.0 / 96.0);
      // The mask lets the ramp through in one or two channels. In palette 10, step 48 is 127.5,
      // rounded to 128, which gives (0, 128, 128).
      at(k) = Rgb(v * m[0], v * m[1], v * m[2]);
    }
  }
  return out;
}

// A negative palette selects the fixed palette of the other overload. Indices wrap round at 128 in
// both cases, so a caller need not limit them.
Color GraphPaletteColor(int index, int palette) {
  if (palette < 0) return GraphPaletteColor(index);
  const std::vector<Color> colors = GraphPaletteColors(palette);
  return colors[static_cast<std::size_t>(((index % 128) + 128) % 128)];
}

// 0 resets data and titles, 1 only the data and 2 only the titles. The named X axis is switched
// off only by 0, and the manual ranges and tick counts are not touched.
void GraphModel::reset(int what) {
  if (what == 0 || what == 1) {
    series.clear();
    overlayCurve = GraphSeries{};
    marks = GraphSeries{};
  }
  if (what == 0) categoryX = false;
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
      // A point counts only if it can be drawn, so a bad Y also removes its X from the range.
      if (p.notDrawn || !std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      double v = useX ? p.x : p.y;
      // The first value replaces the starting zeros; otherwise the range would always include 0.
      if (!any) lo = hi = v, any = true;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  // The result has a width even without data or with a single value, because Map divides by it. No
  // points give 0 to 1, and points that are all 5 give 5 to 6.
  if (!any) return {0, 1};
  if (hi == lo) hi = lo + 1;
  return {lo, hi};
}

// Widens a range to round tick steps.
std::pair<double, double> Nice(std::pair<double, double> r, int ticks) {
  // Takes the smallest of the round steps that is not below the raw one and moves both ends
  // outwards to multiples of it. For 3 to 47 with 5 ticks the raw step is 8.8, the chosen step 10
  // and the result 0 to 50.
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

// The points of a series that decide the automatic Y range: with measured marks, the curves
// count where the marks are (a fitted curve drawn beyond its data may run far off; it is clipped
// at the plot's edge instead of stretching the axis).
std::vector<const GraphSeries*> RangeSeries(const GraphModel& g, std::vector<GraphSeries>& trimmed) {
  // The pointers returned lead into the model and into trimmed, so both must outlive the result.
  std::vector<const GraphSeries*> all;
  if (g.marks.points.empty()) {
    for (auto& s : g.series) all.push_back(&s);
    return all;
  }
  auto [lo, hi] = RangeOf({&g.marks}, true);
  for (const auto& s : g.series) {
    GraphSeries t;
    for (const auto& p : s.points)
      if (p.x >= lo && p.x <= hi) t.points.push_back(p);
    trimmed.push_back(std::move(t));
  }
  // Addresses are taken only once all the copies are in place, since push_back may move the
  // elements and leave earlier pointers dangling.
  for (auto& t : trimmed) all.push_back(&t);
  all.push_back(&g.marks);
  return all;
}

namespace {
// The distinct X values of a graph's curves in the order they first appear.
std::vector<double> CategoryValues(const GraphModel& g) {
  std::vector<double> out;
  // The set only detects repeats, while the vector keeps the order of first appearance: 5, 2, 5, 9
  // gives 5, 2, 9. A point marked as not drawn still takes a place if its X is finite.
  std::set<double> seen;
  for (const auto& s : g.series)
    for (const auto& p : s.points)
      if (std::isfinite(p.x) && seen.insert(p.x).second) out.push_back(p.x);
  return out;
}

// A graph whose X values are names laid out as drawn: each X value becomes its place (0, 1, ...)
// among the graph's distinct X values; a value that is not among them is not drawn.
GraphModel OnCategoryAxis(const GraphModel& g) {
  // Works on a copy, so the caller's model keeps its real X values. The places come from the
  // curves alone, so a mark or overlay point whose X no curve has is dropped.
  GraphModel laid = g;
  const std::vector<double> values = CategoryValues(g);
  std::map<double, std::size_t> place;
  for (std::size_t i = 0; i < values.size(); ++i) place.emplace(values[i], i);
  auto layOut = [&](GraphSeries& s) {
    for (auto& p : s.points) {
      const auto at = place.find(p.x);
      if (at == place.end()) p.notDrawn = true;
      else p.x = static_cast<double>(at->second);
    }
  };
  for (auto& s : laid.series) layOut(s);
  layOut(laid.overlayCurve);
  layOut(laid.marks);
  // The X values are places now, so converting them again would be wrong. The fixed range leaves
  // half a place at either end: three values give -0.5 to 2.5.
  laid.categoryX = false;
  laid.xAutomatic = false;
  laid.xMin = -0.5;
  laid.xMax = static_cast<double>(values.size()) - 0.5;
  return laid;
}
}  // namespace

std::pair<double, double> GraphModel::yRange() const {
  if (!yAutomatic) return {yMin, yMax};
  std::vector<GraphSeries> trimmed;
  // RangeSeries fills this vector and returns pointers into it, so it is declared here, where it
  // lives until RangeOf has read them.
  trimmed.reserve(series.size());
  return Nice(RangeOf(RangeSeries(*this, trimmed), false), yTicks);
}
std::pair<double, double> GraphModel::xRange() const {
  if (categoryX) {
    // Half a place of room either side of the first and last value.
    const std::size_t places = CategoryValues(*this).size();
    if (places > 0) return {-0.5, static_cast<double>(places) - 0.5};
  }
  // A manual range that is empty or reversed falls back to the automatic one. That one ends at the
  // data itself and is not widened to round steps as the Y range is.
  if (!xAutomatic && xMax > xMin) return {xMin, xMax};
  std::vector<const GraphSeries*> all;
  for (auto& s : series) all.push_back(&s);
  if (!overlayCurve.points.empty()) all.push_back(&overlayCurve);
  if (!marks.points.empty()) all.push_back(&marks);
  return RangeOf(all, true);
}
// The second axis has its own range but the same tick count as the first. Each range is split into
// equal parts, so the labels of both axes stand at the same heights.
std::pair<double, double> GraphModel::overlayRange() const { return Nice(RangeOf({&overlayCurve}, false), yTicks); }

namespace {

// The room of a graph's texts (twips): the gap between neighbours and the height of a line.
constexpr Twips kGraphGap = 90;
const Font& GraphFont() {
  static const Font font;
  return font;
}
// The sample has a letter that rises above the small letters and one that hangs below the line.
Twips GraphLine() { return DrawingTextHeight(GraphFont(), "Ag"); }

// A label in a printf pattern; the ' flag groups the whole part's digits in threes with commas
// whatever the process locale.
std::string TickText(const char* format, double v) {
  if (std::fabs(v) < 1e-12) v = 0;  // no "-0" or "1e-17" at the origin
  std::string pattern = format;
  // The grouping flag is taken out before formatting because it is not part of standard printf;
  // the commas are added by hand below. The pattern must hold one conversion that takes a double.
  const std::size_t flag = pattern.find('\'');
  if (flag != std::string::npos) pattern.erase(flag, 1);
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern.c_str(), v);
  std::string text = buf;
  if (flag == std::string::npos) return text;
  std::size_t first = text.find_first_of("0123456789");
  if (first == std::string::npos) return text;
  std::size_t end = first;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  // Inserts from the right so that the positions still to come stay valid. In "1234567.5" the
  // whole part ends at 7, so commas go in at 4 and then at 1, giving "1,234,567.5". A sign before
  // the first digit is not counted.
  for (std::size_t at = end; at > first + 3; at -= 3) text.insert(at - 3, ",");
  return text;
}

// A range split into `ticks` equal parts: its ends and the places between.
std::vector<double> EvenTicks(std::pair<double, double> r, int ticks) {
  std::vector<double> out;
  // Gives one value more than the number of parts. Each is computed from the start of the range
  // and not from the previous one, so rounding errors do not add up. The count must be at least 1,
  // which the callers see to.
  for (int i = 0; i <= ticks; ++i) out.push_back(r.first + (r.second - r.first) * i / ticks);
  return out;
}

// The values of the Y ticks: the range split into the graph's tick count.
std::vector<double> YTicks(const GraphModel& g, std::pair<double, double> r) {
  return EvenTicks(r, std::max(1, g.yTicks));
}

// The X ticks: the range split into the graph's tick count, or round values inside the range,
// about five of them.
std::vector<double> XTicks(const GraphModel& g, std::pair<double, double> r) {
  const double span = r.second - r.first;
  std::vector<double> out;
  // Written as a negation so that a span that is not a number is caught along with an empty one.
  // The logarithm below needs a positive, finite span.
  if (!(span > 0) || !std::isfinite(span)) return {r.first};
  if (g.xTicks > 0) return EvenTicks(r, std::min(g.xTicks, 50));
  const double raw = span / 5, mag = std::pow(10.0, std::floor(std::log10(raw)));
  // Used when none of the smaller multiples is large enough. For 0 to 47 the raw step is 9.4, even
  // 5 is too small, and the ticks are 0, 10, 20, 30 and 40.
  double step = 10 * mag;
  for (double m : {1.0, 2.0, 2.5, 5.0})
    if (m * mag >= raw) {
      step = m * mag;
      break;
    }
  // The small tolerance keeps a tick that lies on an end of the range from being lost to rounding.
  // The limit of 50 also ends the loop if the step is too small to change the value.
  for (double v = std::ceil(r.first / step - 1e-9) * step; v <= r.second + step * 1e-9 && out.size() < 50; v += step)
    out.push_back(v);
  return out;
}

// The X labels: where each stands on the X range and its text. Named X values are written as
// they are (no decimals for whole numbers), one at each place; else the ticks' values.
std::vector<std::pair<double, std::string>> XLabels(const GraphModel& g, std::pair<double, double> r) {
  std::vector<std::pair<double, std::string>> out;
  if (g.categoryX) {
    const std::vector<double> values = CategoryValues(g);
    for (std::size_t i = 0; i < values.size(); ++i) {
      const double v = values[i];
      // Whole numbers avoid %g, which would write 1000000 as 1e+06. Beyond 1e15 the shorter form
      // is used after all.
      const bool whole = std::fabs(v) < 1e15 && v == std::floor(v);
      out.emplace_back(static_cast<double>(i), TickText(whole ? "%.0f" : "%g", v));
    }
    // With no named values to show, the axis falls through to ordinary ticks and is not left bare.
    if (!out.empty()) return out;
  }
  for (double v : XTicks(g, r)) out.emplace_back(v, TickText(g.xLabelFormat.c_str(), v));
  return out;
}

Twips WidestText(const std::vector<std::string>& texts) {
  Twips w = 0;
  for (const auto& t : texts) w = std::max(w, DrawingTextWidth(GraphFont(), t));
  return w;
}

// These must be the texts that RenderGraph draws at the ticks, because the margins are measured
// from them.
std::vector<std::string> YTickTexts(const GraphModel& g, std::pair<double, double> r) {
  std::vector<std::string> out;
  for (double v : YTicks(g, r)) out.push_back(TickText("%g", v));
  return out;
}

}  // namespace

Rect GraphPlotArea(const GraphModel& g, const Rect& a) {
  const Twips line = GraphLine();
  const bool overlay = !g.overlayCurve.points.empty();
  // Left: the Y title (turned), the tick labels and the gaps between them.
  Twips left = kGraphGap + WidestText(YTickTexts(g, g.yRange())) + kGraphGap;
  if (!g.leftTitle.empty()) left += line + kGraphGap;
  // Right: the second axis' labels, or half the last X label that sits on the plot's edge.
  Twips right = 2 * kGraphGap;
  if (overlay) right = kGraphGap + WidestText(YTickTexts(g, g.overlayRange())) + 2 * kGraphGap;
  else {
    const auto labels = XLabels(g, g.xRange());
    // X labels are centred on their places, so at most half of the last one reaches past the
    // plot's right edge.
    if (!labels.empty()) right = std::max(right, DrawingTextWidth(GraphFont(), labels.back().second) / 2 + kGraphGap);
  }
  // The topmost Y label is centred on the plot's upper edge, so half a line of it stands above the
  // plot.
  Twips top = line / 2 + kGraphGap;
  if (!g.title.empty()) top += line + kGraphGap;
  // The overlay title has a line of its own below the main title, so the top margin grows if it
  // would not fit.
  if (overlay && !g.overlayTitle.empty()) top = std::max(top, line + 2 * kGraphGap + (g.title.empty() ? 0 : line + kGraphGap));
  Twips bottom = kGraphGap + line + kGraphGap;
  if (!g.bottomTitle.empty()) bottom += line + kGraphGap;
  // In an area too small for the texts the plot shrinks to nothing and does not get a negative
  // size.
  return {a.left + left, a.top + top, std::max<Twips>(0, a.width - left - right), std::max<Twips>(0, a.height - top - bottom)};
}

// Returns one colour per series in the same order, so callers can index both alike. Earlier series
// keep their colours and a later one gives way: two series with the same blue, 9, become blue and
// red. When every substitute is taken the repeated colour stays.
std::vector<Color> GraphSeriesColors(const GraphModel& g) {
  // Well apart on a white page: blue, red, green, magenta, teal, orange, purple, olive, black.
  static const int kDistinct[] = {9, 12, 2, 13, 3, 16, 5, 6, 0, 20, 17, 1, 4};
  std::vector<Color> out;
  for (const auto& s : g.series) {
    Color c = GraphPaletteColor(s.colorIndex, g.palette);
    if (std::find(out.begin(), out.end(), c) != out.end() || c == g.background) {
      for (int i : kDistinct) {
        const Color d = GraphPaletteColor(i, g.palette);
        if (d != g.background && std::find(out.begin(), out.end(), d) == out.end()) {
          c = d;
          break;
        }
      }
    }
    out.push_back(c);
  }
  return out;
}

bool ClipSegment(const Rect& r, Point& a, Point& b) {
  // Liang-Barsky clipping: t0 and t1 bound the visible part of the segment, and each edge can only
  // narrow it. From (-50, 50) to (50, 50) in a rectangle starting at 0, the left edge gives t0
  // 0.5, so the visible part starts at (0, 50).
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - r.left, r.left + r.width - a.x, a.y - r.top, r.top + r.height - a.y};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge, so there is no crossing to compute. It is either
    // wholly outside, or the edge has no say.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // Both ends are computed from the original start, which the next line overwrites. When the
  // function returns false the points are left as they were.
  const Point a0 = a;
  a = {a0.x + t0 * dx, a0.y + t0 * dy};
  b = {a0.x + t1 * dx, a0.y + t1 * dy};
  return true;
}

namespace {
// Y is measured from the bottom of the plot because twips grow downwards. With a top of 100, a
// height of 1000 and a range of 0 to 50, the value 50 lands on 100 and 0 on 1100. Both ranges must
// have a width.
Point Map(const Rect& plot, std::pair<double, double> xr, std::pair<double, double> yr, double x, double y) {
  return {plot.left + (x - xr.first) / (xr.second - xr.first) * plot.width,
          plot.top + plot.height - (y - yr.first) / (yr.second - yr.first) * plot.height};
}

void Curve(const GraphSeries& s, Color color, const Rect& plot, std::pair<double, double> xr,
           std::pair<double, double> yr, DisplayList& out) {
  DrawOp op;
  op.kind = DrawOp::Line;
  op.color = color;
  op.width = std::max(1, s.thickness);
  // Ends the current piece. A lone point makes no line and is dropped, while the colour and width
  // stay set for the next piece.
  auto flush = [&] {
    if (op.points.size() >= 2) out.add(op);
    op.points.clear();
  };
  // A not-drawn point breaks the curve; the curve is cut at the plot's edge.
  bool havePrev = false;
  Point prev{};
  for (const auto& p : s.points) {
    if (p.notDrawn || !std::isfinite(p.x) || !std::isfinite(p.y)) {
      flush();
      havePrev = false;
      continue;
    }
    const Point here = Map(plot, xr, yr, p.x, p.y);
    if (havePrev) {
      Point a = prev, b = here;
      if (ClipSegment(plot, a, b)) {
        // The clipped segment joins the piece only if it starts where that ended. After the curve
        // has left the plot and come back elsewhere a new piece begins, so no line is drawn along
        // the gap.
        if (op.points.empty() || op.points.back() != a) {
          flush();
          op.points.push_back(a);
        }
        op.points.push_back(b);
      } else {
        flush();
      }
    }
    // Keeps the unclipped position. Starting the next segment from a clipped point would change
    // its slope.
    prev = here;
    havePrev = true;
  }
  flush();
}
}  // namespace

void RenderGraph(const GraphModel& g, const Rect& area, DisplayList& out) {
  // Painting order matters from here on: background, grid, frame and titles, curves, marks,
  // overlay and finally the legend, each above what came before. The list is appended to, not
  // cleared.
  DrawOp back;
  back.kind = DrawOp::FilledBox;
  back.color = back.fillColor = g.background;
  back.filled = true;
  back.points = {{area.left, area.top}, {area.left + area.width, area.top + area.height}};
  out.add(back);
  const Rect plot = GraphPlotArea(g, area);
  const auto xr = g.xRange();
  const auto yr = g.yRange();
  const Twips line = GraphLine();
  auto text = [&](const std::string& t, Twips x, Twips y, int align, double angle = 0) {
    if (t.empty()) return;
    DrawOp op;
    op.kind = DrawOp::Text;
    op.text = t;
    op.align = align;
    op.angle = angle;
    op.points = {{x, y}};
    out.add(op);
  };
  auto rule = [&](Point a, Point b, Color c, int style = StyleSolid) {
    DrawOp op;
    op.kind = DrawOp::Line;
    op.color = c;
    op.style = style;
    op.points = {a, b};
    out.add(op);
  };
  const Color grid = Rgb(225, 225, 225), axis = Rgb(96, 96, 96);
  // A light grid at the ticks, the tick labels clear of the axes and of each other.
  for (double v : YTicks(g, yr)) {
    // Only the height is used, so any X in the range would do.
    const Point p = Map(plot, xr, yr, xr.first, v);
    rule({plot.left, p.y}, {plot.left + plot.width, p.y}, grid);
    text(TickText("%g", v), plot.left - kGraphGap, p.y - line / 2, TextRight);
  }
  const auto xLabels = XLabels(g, xr);
  // Named X values too many for their room are labelled every so many places, never overlapping.
  std::size_t every = 1;
  if (g.categoryX && xLabels.size() > 1 && plot.width > 0) {
    Twips widest = 0;
    for (const auto& label : xLabels) widest = std::max(widest, DrawingTextWidth(GraphFont(), label.second));
    const double room = static_cast<double>(plot.width) / static_cast<double>(xLabels.size());
    // The gap counts as part of the label. With a widest label of 510, a gap of 90 and 250 twips
    // per place, 600 / 250 rounds up to 3, so places 0, 3, 6 and so on are labelled. The grid
    // lines are still drawn at every place.
    every = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil((widest + kGraphGap) / room)));
  }
  for (std::size_t i = 0; i < xLabels.size(); ++i) {
    const Point p = Map(plot, xr, yr, xLabels[i].first, yr.first);
    rule({p.x, plot.top}, {p.x, plot.top + plot.height}, grid);
    // Below the lowest Y label's half line, so the two labels at the origin never meet.
    if (i % every == 0) text(xLabels[i].second, p.x, plot.top + plot.height + line / 2 + kGraphGap / 2, TextCenter);
  }
  DrawOp frame;
  frame.kind = DrawOp::Box;
  frame.color = axis;
  frame.points = {{plot.left, plot.top}, {plot.left + plot.width, plot.top + plot.height}};
  out.add(frame);
  text(g.title, area.left + area.width / 2, area.top + kGraphGap, TextCenter);
  text(g.bottomTitle, plot.left + plot.width / 2, area.top + area.height - kGraphGap - line, TextCenter);
  // The Y title reads from the bottom up, left of the tick labels, centred on the plot.
  text(g.leftTitle, area.left + kGraphGap, plot.top + plot.height / 2, TextCenter, 90);
  // Chosen from the whole model and indexed by series number. The laid-out copy below keeps the
  // order of the series, so the same numbers fit both.
  const std::vector<Color> colors = GraphSeriesColors(g);
  // The curves and marks at their places along the X axis.
  std::optional<GraphModel> laidOut;
  if (g.categoryX) laidOut = OnCategoryAxis(g);
  const GraphModel& shown = laidOut ? *laidOut : g;
  for (std::size_t i = 0; i < shown.series.size(); ++i) Curve(shown.series[i], colors[i], plot, xr, yr, out);
  for (const auto& p : shown.marks.points) {
    if (p.notDrawn || !std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    const Point c = Map(plot, xr, yr, p.x, p.y);
    // A manual Y range may leave marks above or below the plot; those are left out, with one twip
    // allowed for rounding at the edges.
    if (c.y < plot.top - 1 || c.y > plot.top + plot.height + 1) continue;
    DrawOp mark;
    mark.kind = DrawOp::Box;
    mark.color = GraphPaletteColor(g.marks.colorIndex);
    mark.width = std::max(1, g.marks.thickness);
    mark.points = {{c.x - 45, c.y - 45}, {c.x + 45, c.y + 45}};
    out.add(mark);
  }
  if (!g.overlayCurve.points.empty()) {
    const auto orr = g.overlayRange();
    Color overlay = GraphPaletteColor(g.overlayCurve.colorIndex);
    if (std::find(colors.begin(), colors.end(), overlay) != colors.end()) {
      // The overlay's colour is already used by a curve, so the overlay is appended to a copy as
      // if it were the last series and gets the substitute that such a series would get.
      GraphModel withOverlay = g;
      withOverlay.series.push_back(g.overlayCurve);
      overlay = GraphSeriesColors(withOverlay).back();
    }
    // Shares the X axis with the other curves but is placed by its own Y range, the one labelled
    // on the right.
    Curve(shown.overlayCurve, overlay, plot, xr, orr, out);
    // The second axis: its tick labels right of the plot, its title above them.
    for (double v : YTicks(g, orr)) {
      const Point p = Map(plot, xr, orr, xr.first, v);
      text(TickText("%g", v), plot.left + plot.width + kGraphGap, p.y - line / 2, TextLeft);
    }
    text(g.overlayTitle, plot.left + plot.width, std::max(area.top + kGraphGap / 2, plot.top - line - kGraphGap), TextRight);
  }
  // The legend: a colour key and the series' name, one line each, boxed at the plot's top right.
  std::vector<std::size_t> named;
  // Keeps the series numbers and not the names, because the colour and thickness are looked up by
  // the same number.
  for (std::size_t i = 0; i < g.series.size(); ++i)
    if (!g.series[i].legend.empty()) named.push_back(i);
  if (!named.empty()) {
    constexpr Twips kKey = 300;
    Twips widest = 0;
    for (std::size_t i : named) widest = std::max(widest, DrawingTextWidth(GraphFont(), g.series[i].legend));
    const Twips w = kGraphGap + kKey + kGraphGap + widest + kGraphGap;
    const Twips h = static_cast<Twips>(named.size()) * line + kGraphGap;
    const Twips left = plot.left + plot.width - kGraphGap - w, top = plot.top + kGraphGap;
    DrawOp box;
    box.kind = DrawOp::FilledBox;
    box.filled = true;
    // Filled with the background colour so that curves and grid lines do not run through the
    // names.
    box.fillColor = g.background;
    box.color = grid;
    box.points = {{left, top}, {left + w, top + h}};
    out.add(box);
    Twips y = top + kGraphGap / 2;
    for (std::size_t i : named) {
      DrawOp key;
      key.kind = DrawOp::Line;
      key.color = colors[i];
      // A thin curve gets a thicker key, so that its colour can be told on such a short line.
      key.width = std::max(2, g.series[i].thickness);
      key.points = {{left + kGraphGap, y + line / 2}, {left + kGraphGap + kKey, y + line / 2}};
      out.add(key);
      text(g.series[i].legend, left + 2 * kGraphGap + kKey, y, TextLeft);
      y += line;
    }
  }
}

std::pair<int, int> GraphModel::hitTest(const Rect& area, Point p, Twips tolerance) const {
  Rect plot = GraphPlotArea(*this, area);
  auto xr = xRange();
  auto yr = yRange();
  int bestS = -1, bestP = -1;
  // Distances are compared squared, which saves the square root. A point exactly at the tolerance
  // still counts.
  double best = tolerance * tolerance;
  std::optional<GraphModel> laidOut;
  if (categoryX) laidOut = OnCategoryAxis(*this);
  // Points are tested where they are drawn, which on a named axis is their place and not their
  // value. The copy keeps the order, so the numbers found also hold for the original series.
  const std::vector<GraphSeries>& shown = laidOut ? laidOut->series : series;
  for (std::size_t s = 0; s < shown.size(); ++s) {
    for (std::size_t i = 0; i < shown[s].points.size(); ++i) {
      const auto& pt = shown[s].points[i];
      if (pt.notDrawn) continue;
      Point q = Map(plot, xr, yr, pt.x, pt.y);
      double d = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
      // With equal distances the later point wins, which is the one drawn on top. A coordinate
      // that is not a number fails the comparison and is never hit.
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
  // RenderGraph only appends, so without clearing the old picture would remain beneath the new
  // one. Changes to the model show only after this call.
  picture_.clear();
  RenderGraph(model, Rect{0, 0, width(), height()}, picture_);
  changed(Prop::Drawing);
}

// Removes only the picture; the model is kept, so drawGraph brings the graph back.
void Graph::clearGraph() {
  picture_.clear();
  changed(Prop::Drawing);
}

void Graph::clickAt(Point p) {
  if (!hotSpots) return;
  // Tests against the model and size as they are now, not against the recorded picture. A result
  // of -1 means that no point was near enough.
  auto [s, i] = model.hitTest(Rect{0, 0, width(), height()}, p);
  if (s >= 0) HotHit(s, i);
}

// ---- Print engine --------------------------------------------------------------------------------

void PrintDocument::startDoc() {
  pages_.clear();
  overlayPage_ = 0;
  // Must be set before newPage, which does nothing while the document is closed.
  open_ = true;
  finished_ = false;
  newPage();
}

// Keeps the pages, unlike killDoc, so they can still be shown or given overlays.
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
  // The position is set before the event, so a handler prints its heading from the top margin and
  // the text that follows continues below it.
  currentX = marginLeft;
  currentY = marginTop;
  // The flag stops a handler that itself starts a page from raising the event again without end.
  if (NewPage && !inNewPage_) {
    inNewPage_ = true;
    NewPage(*this);
    inNewPage_ = false;
  }
}

DisplayList& PrintDocument::current() {
  // While an overlay page is chosen, drawing goes there and not to the last page.
  if (overlayPage_ > 0) return pages_[overlayPage_ - 1];
  if (pages_.empty()) pages_.emplace_back();
  return pages_.back();
}

void PrintDocument::add(DrawOp op) {
  // Once the document has ended, drawing is accepted only on a page chosen with beginOverlay;
  // otherwise it is dropped without a message.
  if (!open_ && overlayPage_ == 0) return;
  current().add(op);
}

void PrintDocument::beginOverlay(int page) {
  // Pages count from 1. A number outside the document ends the overlay, so 0 serves to switch it
  // off.
  overlayPage_ = (page >= 1 && page <= pageCount()) ? page : 0;
}

void PrintDocument::paragraph(const std::string& text) {
  if (!open_) return;
  Twips h = textHeight(text);
  // A bottom margin of -1000000 or less turns automatic page breaks off.
  bool autoBreak = marginBottom > -1e6;
  // A break needs something already on the page, so a text taller than the page is printed where
  // it is and does not start page after page. With a page 15840 high, a margin of 1440 and a line
  // of 240 at 14300, 14540 exceeds 14400 and a new page starts. No break is made inside the
  // NewPage handler.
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

// Prints at a fixed point: no page break is considered and the current position stays where it
// was.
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
// Copies the document's pen and brush as they are now, so later changes affect only later shapes.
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
  // Only the name is stored. The picture is looked up when the page is written out, so it must be
  // registered by then.
  op.text = name;
  op.points = {{x, y}, {x + w, y + h}};
  add(op);
}
void PrintDocument::drawList(const DisplayList& list) {
  // Each operation passes through add, so the rules for closed documents, overlay pages and XOR
  // pairs apply. Coordinates are taken as they stand, without a shift.
  for (const auto& op : list.ops()) add(op);
}

void PrintPreview::showPage(int n) {
  // An empty document has no pages, but std::clamp needs an upper bound that is not below the
  // lower, so the bound is at least 1.
  document.previewPage = std::clamp(n, 1, std::max(1, document.pageCount()));
  changed(Prop::Selection);
}
void PrintPreview::setZoom(int percent) {
  document.zoom = std::clamp(percent, 10, 500);
  changed(Prop::Layout);
}

}  // namespace ui
