#pragma once
// Display lists of the draw surface, the graph and the print engine. Every drawing operation is
// recorded in twips at the moment it is drawn; a backend paints the lists, tests inspect them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"

namespace ui {

// Draw modes (as the classic DrawMode numbered them).
enum DrawMode { DrawInvert = 6, DrawXorPen = 7, DrawNotXorPen = 10, DrawCopyPen = 13 };
// Line styles.
enum DrawStyle { StyleSolid = 0, StyleDash = 1, StyleDot = 2, StyleDashDot = 3, StyleDashDotDot = 4,
                 StyleTransparent = 5, StyleInsideSolid = 6 };
enum FillStyle { FillSolid = 0, FillTransparent = 1 };
enum TextAlign { TextLeft = 0, TextRight = 1, TextCenter = 2 };

struct DrawOp {
  enum Kind { Line, Box, FilledBox, Polygon, Text, Picture, Ellipse, RoundRect, Clear };
  Kind kind = Line;
  std::vector<Point> points;  // twips; boxes: two corners; text and picture: top-left (+ size)
  Color color = kBlack;       // pen / text colour
  Color fillColor = kBlack;
  bool filled = false;
  int mode = DrawCopyPen;
  int width = 1;              // pixels
  int style = StyleSolid;
  std::string text;           // text, or picture name
  Font font;
  int align = TextLeft;
  Twips radius = 0;           // rounded rectangles
  // Text: turned this many degrees counter-clockwise about its point (90: read from the bottom
  // up, as a vertical axis title).
  double angle = 0;
  // Text: a further line of the block of lines that the text before it begins; a page prints the
  // block whole or not at all.
  bool blockLine = false;
  bool operator==(const DrawOp&) const = default;
  bool isXor() const { return mode == DrawXorPen || mode == DrawNotXorPen || mode == DrawInvert; }
};

// An ordered list of drawing operations. An exclusive-or primitive drawn onto an identical one
// already in the list removes both, as two xor strokes leave the surface as it was.
class DisplayList {
 public:
  void add(const DrawOp& op);
  void clear() { ops_.clear(); }
  bool empty() const { return ops_.empty(); }
  std::size_t size() const { return ops_.size(); }
  const std::vector<DrawOp>& ops() const { return ops_; }
  const DrawOp& operator[](std::size_t i) const { return ops_[i]; }
  std::size_t count(DrawOp::Kind k) const;
  // Texts drawn, in order.
  std::vector<std::string> texts() const;

 private:
  std::vector<DrawOp> ops_;
};

// A display list as an SVG picture of `area` (twips become pixels, 15 to one); pictures are
// referenced by file. This stands in for the metafiles the graphs and drawings were saved as.
std::string ToSvg(const DisplayList& list, const Rect& area);
bool WriteSvg(const DisplayList& list, const Rect& area, const std::string& path, std::string* error = nullptr);

// Pictures known by name (what the image lists held): a file and its size, or a picture the
// program draws itself (a display list in twips from (0, 0) to (width, height)).
struct PictureInfo {
  std::string file;
  Twips width = 240, height = 240;
  std::shared_ptr<const DisplayList> drawing;
};
class PictureRegistry {
 public:
  static PictureRegistry& instance();
  void add(const std::string& name, const PictureInfo& info) { pictures_[name] = info; }
  // Registers a drawn picture of the given size.
  void addDrawing(const std::string& name, DisplayList drawing, Twips width, Twips height);
  const PictureInfo* find(const std::string& name) const;
  void clear() { pictures_.clear(); }

 private:
  std::map<std::string, PictureInfo> pictures_;
};

// The drawing surface of a picture box: user scale, pen and fill state, current position, a
// persistent list (auto-redraw) and a transient overlay.
class Canvas {
 public:
  // The surface's size in twips (the owning control's size).
  Twips widthTwips = 1200, heightTwips = 1200;

  // User scale; by default the scale is twips with the origin at the top-left.
  void setScale(double left, double top, double width, double height);
  void resetScale();
  double scaleLeft() const { return scaleLeft_; }
  double scaleTop() const { return scaleTop_; }
  double scaleWidth() const { return scaleWidth_; }
  double scaleHeight() const { return scaleHeight_; }
  // Scale units to twips and back.
  Point toTwips(double x, double y) const;
  Point fromTwips(Twips x, Twips y) const;

  // Off by default, as on the classic picture box: drawing goes to the transient overlay.
  bool autoRedraw = false;
  int drawMode = DrawCopyPen;
  int drawWidth = 1;  // pixels, whatever the scale
  int drawStyle = StyleSolid;
  Color foreColor = kBlack, backColor = kWhite, fillColor = kBlack;
  int fillStyle = FillTransparent;
  Font font;
  double currentX = 0, currentY = 0;

  // Clears both lists and the current position.
  void cls();
  // Line from (x1,y1) to (x2,y2); the end becomes the current position.
  void line(double x1, double y1, double x2, double y2);
  void line(double x1, double y1, double x2, double y2, Color c);
  // Line from the current position.
  void lineTo(double x2, double y2);
  void box(double x1, double y1, double x2, double y2, Color c, bool filled);
  void polygon(const std::vector<std::pair<double, double>>& pts, Color fill);
  void ellipse(double cx, double cy, double radius, Color c);
  // Text at the current position; the current position moves to the next line.
  void print(const std::string& text);
  // Lines of one block of text, each from the current X, one below the other.
  void printBlock(const std::vector<std::string>& lines);
  double textWidth(const std::string& text) const;   // scale units
  double textHeight(const std::string& text) const;  // scale units
  void paintPicture(const std::string& picture, double x, double y, double w = -1, double h = -1);

  const DisplayList& persistent() const { return persistent_; }
  const DisplayList& overlay() const { return overlay_; }
  void clearOverlay() { overlay_.clear(); }
  // Everything drawn, persistent first.
  std::vector<DrawOp> allOps() const;

  // Raised after each drawing operation (the backend repaints).
  std::function<void()> onChanged;

 private:
  DrawOp pen(DrawOp::Kind k) const;
  void record(DrawOp op);
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
  bool userScale_ = false;
  DisplayList persistent_, overlay_;
};

// A picture box: a container (children always placed absolutely) and a canvas. Mouse coordinates
// of its events are in its scale units.
class PictureBox : public Control, public Container {
 public:
  PictureBox(Container& parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::PictureBox; }
  bool canFocus() const override { return true; }
  Form& form() override { return Control::form(); }
  Control* asControl() override { return this; }
  bool showsChildren() const override { return visible(); }
  bool enablesChildren() const override { return enabled(); }
  Container* outer() override { return &parent(); }
  std::string picture;
  Canvas canvas;

 protected:
  // Keeps the canvas size in step with the control.
  void geometryChanged() override;
};

// ---- Graph ---------------------------------------------------------------------------------

struct GraphPoint {
  double x = 0, y = 0;
  bool notDrawn = false;
};
struct GraphSeries {
  std::vector<GraphPoint> points;
  std::string legend;
  int colorIndex = 1;  // into the 128-colour palette
  int thickness = 1;
};

// The graph's 128-colour palette (BGR); index wraps.
Color GraphPaletteColor(int index);
// The 128 colours of a palette setting: 0 to 2 one table of 16 colours (the rest black); 3 and up
// two tables of 16 then 96 colours: 3 a grey ramp, 4 light and 5 dark runs of six hues, 6 a hue
// circle and its darker half, 7 to 12 single ramps in red, green, blue, cyan, magenta and yellow.
std::vector<Color> GraphPaletteColors(int palette);
Color GraphPaletteColor(int index, int palette);

class GraphModel {
 public:
  std::vector<GraphSeries> series;
  GraphSeries overlayCurve;  // drawn against the second Y axis
  // Measured points shown as marks against the first Y axis (not joined by lines).
  GraphSeries marks;
  std::string overlayTitle;
  std::string title, bottomTitle, leftTitle;
  bool yAutomatic = true;
  double yMin = 0, yMax = 1;
  // The X range drawn: the data's, or a fixed one (a graph without data over the range it will
  // show).
  bool xAutomatic = true;
  double xMin = 0, xMax = 1;
  int yTicks = 5;
  // The X tick count: 0 round values, about five; else the range split into that many parts.
  int xTicks = 0;
  std::string xLabelFormat = "%g";
  // The X values are names of objects, not a scale: the distinct X values of the curves, in the
  // order they first appear, stand at equal spacing, each labelled with its own value.
  bool categoryX = false;
  int style = 0;  // 0 lines, 1 lines with symbols
  Color background = kWhite;
  // The palette setting the colour indexes are read in; -1 the fixed palette.
  int palette = -1;

  // Data resets: 0 all, 1 series data only, 2 titles.
  void reset(int what = 0);
  // The Y range drawn: fixed, or the data's range widened to round ticks.
  std::pair<double, double> yRange() const;
  std::pair<double, double> xRange() const;
  std::pair<double, double> overlayRange() const;
  // The series and point (0-based) nearest a point of the plot area in twips, within a tolerance;
  // series -1 when none. `area` is the rectangle the graph was rendered into.
  std::pair<int, int> hitTest(const Rect& area, Point p, Twips tolerance = 90) const;
};

// Draws a graph into a display list inside `area` (one painter for screen, print, PDF, clipboard
// and picture files).
void RenderGraph(const GraphModel& graph, const Rect& area, DisplayList& out);
// The plot rectangle inside `area` (axes, tick labels and titles outside it, measured from their
// texts).
Rect GraphPlotArea(const GraphModel& graph, const Rect& area);
// The colour each series of a graph is drawn in: its palette colour, unless an earlier series of
// the graph has it already; then the first of a set of distinct colours no series uses.
std::vector<Color> GraphSeriesColors(const GraphModel& graph);

class Graph : public Control {
 public:
  Graph(Container& parent, std::string name) : Control(parent, std::move(name)) {}
  ControlKind kind() const override { return ControlKind::Graph; }
  GraphModel model;
  bool hotSpots = true;
  // Re-renders the display list from the model (the draw mode "draw"); clearGraph empties it.
  void drawGraph();
  void clearGraph();
  const DisplayList& picture() const { return picture_; }
  // A click at a point of the control: raises HotHit(series, point) on a hit.
  void clickAt(Point p);
  Event<int /*series*/, int /*point*/> HotHit;

 private:
  DisplayList picture_;
};

// ---- Print engine --------------------------------------------------------------------------

class PrintDocument {
 public:
  // Paper and margins in twips; a margin below -1e6 turns the automatic page break off.
  Twips paperWidth = 12240, paperHeight = 15840;
  bool landscape = false;
  Twips marginLeft = 1440, marginTop = 1440, marginRight = 1440, marginBottom = 1440;
  Twips pageWidth() const { return landscape ? paperHeight : paperWidth; }
  Twips pageHeight() const { return landscape ? paperWidth : paperHeight; }

  // Document state.
  void startDoc();
  void endDoc();
  void killDoc();
  void newPage();
  bool open() const { return open_; }
  bool finished() const { return finished_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  // Pages are 1-based.
  const DisplayList& page(int n) const { return pages_.at(n - 1); }
  // Document properties (also written into exported PDF files).
  std::string title, author, subject, creator;
  // The printer the pages are printed on ("" the default printer).
  std::string printerName;

  // Pen, brush, font and position.
  Color penColor = kBlack, brushColor = kWhite, textColor = kBlack;
  int penWidth = 1, penStyle = StyleSolid, brushStyle = FillTransparent;
  Font font{"Sans", 10.0f};
  int textAlign = TextLeft;
  Twips currentX = 0, currentY = 0;

  // Text at the current position (left margin when currentX is 0) and a new line; breaks the page
  // when the line would pass the bottom margin.
  void paragraph(const std::string& text);
  // Text at a position without moving the current position.
  void textAt(Twips x, Twips y, const std::string& text);
  // Measured in the font as the page draws it.
  Twips textWidth(const std::string& text) const { return DrawingTextWidth(font, text); }
  Twips textHeight(const std::string& text) const { return DrawingTextHeight(font, text); }
  void line(Twips x1, Twips y1, Twips x2, Twips y2);
  void rectangle(Twips x1, Twips y1, Twips x2, Twips y2, Twips rounding = 0);
  void ellipse(Twips x1, Twips y1, Twips x2, Twips y2);
  void polygon(const std::vector<Point>& pts);
  void picture(const std::string& name, Twips x, Twips y, Twips w, Twips h);
  // Appends ops already in twips (a graph rendered for print) to the current page.
  void drawList(const DisplayList& list);
  // Draws onto a finished page (page numbers "Page n of m", stamps) until endOverlay().
  void beginOverlay(int page);
  void endOverlay() { overlayPage_ = 0; }

  // Preview state.
  int previewPage = 1;
  int zoom = 100;

  // Raised when a page begins (headers and footers are drawn here).
  std::function<void(PrintDocument&)> NewPage;

 private:
  DisplayList& current();
  void add(DrawOp op);
  std::vector<DisplayList> pages_;
  bool open_ = false, finished_ = false, inNewPage_ = false;
  int overlayPage_ = 0;
};

// The print engine's preview on a window.
class PrintPreview : public Control {
 public:
  PrintPreview(Container& parent, std::string name) : Control(parent, std::move(name)) {}
  ControlKind kind() const override { return ControlKind::PrintPreview; }
  PrintDocument document;
  void showPage(int n);
  void setZoom(int percent);
};

}  // namespace ui
