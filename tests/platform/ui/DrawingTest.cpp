// Display lists of the canvas, the graph and the print engine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"

namespace {

using ui::test::Harness;

class DrawForm : public ui::Form {
 public:
  ui::PictureBox PIC_Work{*this, "PIC_Work"};
  explicit DrawForm(ui::Backend& b) : Form(b, "DrawForm", "Draw") {
    PIC_Work.move(0, 0, 3000, 1500);
    PIC_Work.canvas.autoRedraw = true;
  }
};

TEST(Canvas, UserScaleMapsToTwipsIncludingAFlippedAxis) {
  Harness h;
  DrawForm f(h);
  ui::Canvas& c = f.PIC_Work.canvas;
  c.setScale(-10, 5, 20, -10);  // x -10..10, y 5 at the top down to -5
  c.line(-10, 5, 10, -5);
  const ui::DrawOp& op = c.persistent()[0];
  EXPECT_EQ(op.points[0], (ui::Point{0, 0}));
  EXPECT_EQ(op.points[1], (ui::Point{3000, 1500}));
  EXPECT_DOUBLE_EQ(c.currentX, 10);
  ui::Point back = c.fromTwips(1500, 750);
  EXPECT_DOUBLE_EQ(back.x, 0);
  EXPECT_DOUBLE_EQ(back.y, 0);
  // Text measures in scale units: 4 characters of 8 points are 320 twips, 320/3000 of 20 units.
  EXPECT_NEAR(c.textWidth("abcd"), 320.0 / 3000.0 * 20.0, 1e-12);
  f.PIC_Work.move(0, 0, 6000, 1500);
  c.line(0, 0, 10, 0);
  EXPECT_EQ(c.persistent()[1].points[1].x, 6000) << "the scale follows the control's new size";
}

TEST(Canvas, XorPrimitiveDrawnTwiceCancels) {
  Harness h;
  DrawForm f(h);
  ui::Canvas& c = f.PIC_Work.canvas;
  c.line(0, 0, 100, 100);  // persistent drawing underneath
  c.autoRedraw = false;
  c.drawMode = ui::DrawXorPen;
  c.box(10, 10, 50, 50, ui::kRed, false);  // rubber band
  c.box(10, 10, 60, 60, ui::kRed, false);
  EXPECT_EQ(c.overlay().size(), 2u);
  c.box(10, 10, 50, 50, ui::kRed, false);  // erase the first
  c.box(10, 10, 60, 60, ui::kRed, false);
  EXPECT_TRUE(c.overlay().empty());
  EXPECT_EQ(c.persistent().size(), 1u);
  c.drawMode = ui::DrawCopyPen;
  c.line(0, 0, 5, 5);
  c.line(0, 0, 5, 5);
  EXPECT_EQ(c.overlay().size(), 2u) << "copy-pen lines never cancel";
}

TEST(Canvas, PenStateTextAndPictures) {
  Harness h;
  DrawForm f(h);
  ui::Canvas& c = f.PIC_Work.canvas;
  c.drawStyle = ui::StyleDash;
  c.drawWidth = 3;
  c.line(0, 0, 10, 10);
  c.drawWidth = 1;
  c.line(0, 0, 10, 20);
  EXPECT_EQ(c.persistent()[0].style, ui::StyleSolid) << "dashes exist only at width 1";
  EXPECT_EQ(c.persistent()[0].width, 3);
  EXPECT_EQ(c.persistent()[1].style, ui::StyleDash);
  c.currentX = 100;
  c.currentY = 200;
  c.print("Pump 1");
  c.print("Pump 2");
  EXPECT_EQ(c.persistent().texts(), (std::vector<std::string>{"Pump 1", "Pump 2"}));
  EXPECT_EQ(c.persistent()[3].points[0], (ui::Point{100, 200 + 1.15 * 8 * 20}));
  ui::PictureRegistry::instance().add("pump", {"pump.png", 480, 360, nullptr});
  c.paintPicture("pump", 10, 20);
  EXPECT_EQ(c.persistent()[4].points[1], (ui::Point{490, 380}));
  c.polygon({{0, 0}, {10, 0}, {5, 5}}, ui::kBlue);
  EXPECT_EQ(c.persistent().count(ui::DrawOp::Polygon), 1u);
  c.cls();
  EXPECT_TRUE(c.allOps().empty());
}

TEST(Graph, RendersSeriesBreaksAtNotDrawnPointsAndHitsHotSpots) {
  ui::GraphModel g;
  g.title = "Pump Curve";
  g.series.push_back({{{0, 0}, {1, 10}, {2, 20, true}, {3, 30}, {4, 40}}, "Head", 9, 2});
  ui::Rect area{0, 0, 10000, 5000};
  ui::DisplayList out;
  ui::RenderGraph(g, area, out);
  // Two curve pieces in palette colour 9 (bright blue), thickness 2.
  std::vector<ui::DrawOp> curves;
  for (const auto& op : out.ops())
    if (op.kind == ui::DrawOp::Line && op.width == 2) curves.push_back(op);
  // The two pieces, then the legend's colour key in the same colour.
  ASSERT_EQ(curves.size(), 3u);
  EXPECT_EQ(curves[0].points.size(), 2u);
  EXPECT_EQ(curves[1].points.size(), 2u);
  EXPECT_EQ(curves[0].color, ui::GraphPaletteColor(9));
  EXPECT_EQ(curves[2].color, curves[0].color);
  EXPECT_EQ(curves[2].points[0].y, curves[2].points[1].y);
  EXPECT_EQ(ui::GraphPaletteColor(9), ui::kBlue);
  EXPECT_EQ(ui::GraphPaletteColor(12), ui::kRed);
  EXPECT_EQ(ui::GraphPaletteColor(137), ui::GraphPaletteColor(9));
  auto texts = out.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Pump Curve"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Head"), texts.end());
  // Automatic Y range widened to round ticks: 0..40 with 5 ticks gives 0..40.
  EXPECT_EQ(g.yRange(), (std::pair<double, double>{0, 40}));
  g.yAutomatic = false;
  g.yMin = -10;
  g.yMax = 50;
  EXPECT_EQ(g.yRange(), (std::pair<double, double>{-10, 50}));
  ui::Rect plot = ui::GraphPlotArea(g, area);
  // Point 3 (x 3 of 0..4, y 30 of -10..50) sits at these plot coordinates.
  ui::Point p3{plot.left + 0.75 * plot.width, plot.top + plot.height - (40.0 / 60.0) * plot.height};
  EXPECT_EQ(g.hitTest(area, {p3.x + 20, p3.y - 20}), (std::pair<int, int>{0, 3}));
  EXPECT_EQ(g.hitTest(area, {plot.left + 0.5 * plot.width, plot.top}).first, -1) << "not-drawn points are never hit";
}

// A graph drawn as engineers read one: the Y title turned upright beside the tick labels, no two
// series in one colour, each legend entry keyed by its series' colour, and a fitted curve that
// runs far beyond its measured points cut at the plot's edge instead of stretching the axis.
TEST(Graph, TitlesClearOfLabelsDistinctColoursKeyedLegendAndFitsClippedToTheirData) {
  ui::GraphModel g;
  g.leftTitle = "Efficiency (%)";
  g.bottomTitle = "Flow (gpm)";
  // Two series given the same palette colour; the fit dives to -200 % outside the measured flows.
  g.series.push_back({{{0, -200}, {100, 40}, {200, 70}, {300, 60}, {400, -150}}, "Fit", 9, 1});
  g.series.push_back({{{0, 10}, {400, 10}}, "Limit", 9, 1});
  g.marks.points = {{100, 40}, {200, 70}, {300, 60}};
  const ui::Rect area{0, 0, 9000, 6000};
  ui::DisplayList out;
  ui::RenderGraph(g, area, out);
  const ui::Rect plot = ui::GraphPlotArea(g, area);

  const auto colors = ui::GraphSeriesColors(g);
  ASSERT_EQ(colors.size(), 2u);
  EXPECT_NE(colors[0], colors[1]);
  EXPECT_GE(g.yRange().first, 0.0) << "the axis follows the measured points, not the extrapolated fit";
  for (const ui::DrawOp& op : out.ops()) {
    if (op.kind == ui::DrawOp::Line)
      for (const ui::Point& p : op.points) {
        EXPECT_GE(p.y, plot.top - 1);
        EXPECT_LE(p.y, plot.top + plot.height + 1);
      }
    if (op.kind != ui::DrawOp::Text) continue;
    if (op.text == "Efficiency (%)") {
      EXPECT_EQ(op.angle, 90);
      EXPECT_LT(op.points[0].x + ui::DrawingTextHeight(op.font, "Ag"), plot.left - 300) << "clear of the tick labels";
    }
    if (op.text == "Fit" || op.text == "Limit") {
      // A key line of its series' colour stands just before the name.
      bool keyed = false;
      for (const ui::DrawOp& key : out.ops())
        keyed |= key.kind == ui::DrawOp::Line && key.points.size() == 2 && key.points[1].x < op.points[0].x &&
                 key.points[1].x > op.points[0].x - 300 && key.color == colors[op.text == "Fit" ? 0 : 1];
      EXPECT_TRUE(keyed) << op.text;
    }
  }
  // The Y labels end left of the axis and the X labels begin below the lowest Y label.
  for (const ui::DrawOp& a : out.ops())
    for (const ui::DrawOp& b : out.ops()) {
      if (a.kind != ui::DrawOp::Text || b.kind != ui::DrawOp::Text || &a == &b || a.angle != 0 || b.angle != 0) continue;
      const double aw = ui::DrawingTextWidth(a.font, a.text), bw = ui::DrawingTextWidth(b.font, b.text);
      const double ah = ui::DrawingTextHeight(a.font, "Ag"), bh = ui::DrawingTextHeight(b.font, "Ag");
      auto left = [](const ui::DrawOp& o, double w) {
        return o.align == ui::TextRight ? o.points[0].x - w : o.align == ui::TextCenter ? o.points[0].x - w / 2 : o.points[0].x;
      };
      const double al = left(a, aw), bl = left(b, bw);
      const bool overlap = al < bl + bw && bl < al + aw && a.points[0].y < b.points[0].y + bh && b.points[0].y < a.points[0].y + ah;
      EXPECT_FALSE(overlap) << "\"" << a.text << "\" meets \"" << b.text << "\"";
    }
}

// Named X values (object numbers): each distinct value gets its own evenly spaced place in the
// order the curves first show it; a curve without a value leaves that place empty; labels that
// would run into each other are thinned, never overlapped.
TEST(Graph, NamedXValuesStandEvenlyInFirstSeenOrder) {
  ui::GraphModel g;
  g.categoryX = true;
  g.series.push_back({{{1, 10}, {50, 30}}, "Velocity", 9, 1});  // object 5 has no value here
  g.series.push_back({{{1, 20}, {5, 25}, {50, 40}}, "Pressure", 12, 1});
  g.series.push_back({{{7.5, 5}, {50, 8}}, "", 2, 1});
  const ui::Rect area{0, 0, 9000, 6000};
  ui::DisplayList out;
  ui::RenderGraph(g, area, out);
  const ui::Rect plot = ui::GraphPlotArea(g, area);
  const double step = plot.width / 4.0;
  auto placeX = [&](int place) { return plot.left + (place + 0.5) * step; };
  std::vector<std::vector<ui::Point>> curves;
  std::vector<std::pair<std::string, double>> labels;
  for (const ui::DrawOp& op : out.ops()) {
    if (op.kind == ui::DrawOp::Line && op.width >= 1 && op.color != ui::Rgb(225, 225, 225) && op.points.size() >= 2 &&
        op.points[0].y != op.points[1].y)
      curves.push_back(op.points);
    if (op.kind == ui::DrawOp::Text && op.points[0].y > plot.top + plot.height) labels.emplace_back(op.text, op.points[0].x);
  }
  ASSERT_EQ(curves.size(), 3u);
  const std::vector<std::vector<int>> places = {{0, 1}, {0, 2, 1}, {3, 1}};
  for (std::size_t c = 0; c < 3; ++c) {
    ASSERT_EQ(curves[c].size(), places[c].size()) << c;
    for (std::size_t i = 0; i < places[c].size(); ++i) EXPECT_NEAR(curves[c][i].x, placeX(places[c][i]), 1.0) << c;
  }
  const std::vector<std::string> texts = {"1", "50", "5", "7.5"};
  ASSERT_EQ(labels.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(labels[i].first, texts[i]);
    EXPECT_NEAR(labels[i].second, placeX(static_cast<int>(i)), 1.0);
  }
  const double y50 = plot.top + plot.height - (40.0 - g.yRange().first) / (g.yRange().second - g.yRange().first) * plot.height;
  EXPECT_EQ(g.hitTest(area, {placeX(1) + 20, y50 - 20}), (std::pair<int, int>{1, 2}));
  EXPECT_EQ(g.hitTest(area, {plot.left + plot.width, y50}).first, -1) << "50 is at its place, not at the far end";

  // Two hundred objects in a small graph: labels every few places, none touching the next.
  ui::GraphModel many;
  many.categoryX = true;
  many.series.emplace_back();
  for (int n = 1; n <= 200; ++n) many.series[0].points.push_back({1000.0 + n, 1.0 * n});
  const ui::Rect small{0, 0, 4000, 3000};
  ui::DisplayList drawn;
  ui::RenderGraph(many, small, drawn);
  const ui::Rect manyPlot = ui::GraphPlotArea(many, small);
  double lastRight = -1e9;
  int shown = 0;
  for (const ui::DrawOp& op : drawn.ops()) {
    if (op.kind != ui::DrawOp::Text || op.points[0].y <= manyPlot.top + manyPlot.height) continue;
    const double w = ui::DrawingTextWidth(op.font, op.text);
    EXPECT_GT(op.points[0].x - w / 2, lastRight) << op.text;
    lastRight = op.points[0].x + w / 2;
    ++shown;
  }
  EXPECT_GT(shown, 5);
  EXPECT_LT(shown, 200);
}

TEST(PrintDocument, PagesBreakAtTheBottomMarginAndRaiseNewPage) {
  ui::PrintDocument doc;
  doc.paperHeight = 1440 * 3;  // 3 inches, 1 inch margins: one inch of text per page
  int newPages = 0;
  doc.NewPage = [&](ui::PrintDocument& d) {
    ++newPages;
    d.textAt(d.marginLeft, 200, "Page " + std::to_string(d.pageCount()));
  };
  doc.startDoc();
  // 10-point lines are 230 twips: six fit in 1440.
  for (int i = 0; i < 8; ++i) doc.paragraph("line " + std::to_string(i));
  doc.endDoc();
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(newPages, 2);
  EXPECT_EQ(doc.page(1).texts().size(), 1u + 6u);
  EXPECT_EQ(doc.page(2).texts().front(), "Page 2");
  EXPECT_EQ(doc.page(2).texts()[1], "line 6");
  EXPECT_TRUE(doc.finished());
}

TEST(PrintDocument, HugeNegativeMarginTurnsAutomaticBreaksOffAndAlignmentPlacesText) {
  ui::PrintDocument doc;
  doc.paperHeight = 1440 * 3;
  doc.marginBottom = -1e9;
  doc.startDoc();
  for (int i = 0; i < 20; ++i) doc.paragraph("x");
  EXPECT_EQ(doc.pageCount(), 1);
  doc.textAlign = ui::TextRight;
  doc.paragraph("abcd");  // 400 twips wide at 10 points
  EXPECT_EQ(doc.page(1).ops().back().points[0].x, 12240 - 1440 - 400);
  doc.penWidth = 2;
  doc.rectangle(0, 0, 100, 100, 30);
  EXPECT_EQ(doc.page(1).ops().back().kind, ui::DrawOp::RoundRect);
  doc.killDoc();
  EXPECT_EQ(doc.pageCount(), 0);
  doc.paragraph("ignored when no document is open");
  EXPECT_EQ(doc.pageCount(), 0);
}

TEST(PrintDocument, OverlaysDrawOnFinishedPages) {
  ui::PrintDocument doc;
  doc.paperHeight = 1440 * 3;
  doc.startDoc();
  for (int i = 0; i < 8; ++i) doc.paragraph("x");
  doc.endDoc();
  for (int p = 1; p <= doc.pageCount(); ++p) {
    doc.beginOverlay(p);
    doc.textAt(9000, 200, "Page " + std::to_string(p) + " of " + std::to_string(doc.pageCount()));
    doc.endOverlay();
  }
  EXPECT_EQ(doc.page(1).texts().back(), "Page 1 of 2");
  EXPECT_EQ(doc.page(2).texts().back(), "Page 2 of 2");
  doc.textAt(0, 0, "outside an overlay a finished document takes nothing");
  EXPECT_EQ(doc.page(2).texts().back(), "Page 2 of 2");
}

TEST(PrintDocument, HeadlessPrintAndPdfExportAreLogged) {
  Harness h;
  ui::PrintDocument doc;
  doc.title = "Model Data";
  EXPECT_FALSE(h.print(doc, 0, 0)) << "an empty document prints nothing";
  doc.startDoc();
  doc.paragraph("x");
  doc.endDoc();
  // The file is written; a folder that does not exist fails, and both are logged.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "rurevuv-headless-model.pdf";
  EXPECT_TRUE(h.exportPdf(doc, file.string(), 1, 1));
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(h.exportPdf(doc, "no-such-folder/model.pdf", 1, 1));
  EXPECT_EQ(h.logOf("pdf"), (std::vector<std::string>{file.string() + " pages 1-1", "no-such-folder/model.pdf pages 1-1"}));
  std::filesystem::remove(file);
}

TEST(Svg, DisplayListBecomesAPictureInPixels) {
  ui::DisplayList list;
  ui::DrawOp box;
  box.kind = ui::DrawOp::FilledBox;
  box.points = {{150, 300}, {450, 600}};
  box.filled = true;
  box.fillColor = ui::kRed;
  list.add(box);
  ui::DrawOp text;
  text.kind = ui::DrawOp::Text;
  text.text = "Q < 5 & H > 2";
  text.points = {{0, 0}};
  list.add(text);
  std::string svg = ui::ToSvg(list, {0, 0, 1500, 1500});
  EXPECT_NE(svg.find("width=\"100.00\" height=\"100.00\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect x=\"10.00\" y=\"20.00\" width=\"20.00\" height=\"20.00\" fill=\"#FF0000\""), std::string::npos) << svg;
  EXPECT_NE(svg.find(">Q &lt; 5 &amp; H &gt; 2</text>"), std::string::npos) << svg;
  std::string err;
  EXPECT_FALSE(ui::WriteSvg(list, {0, 0, 1500, 1500}, "/nonexistent/dir/x.svg", &err));
  // Saved through the services: SVG is written, other formats are left to a real backend.
  Harness h;
  auto path = std::filesystem::temp_directory_path() / ("graph-" + std::to_string(::getpid()) + ".svg");
  ui::ClipboardPicture picture{std::make_shared<ui::DisplayList>(list), {0, 0, 1500, 1500}, "graph"};
  ASSERT_TRUE(h.savePicture(picture, path.string(), &err)) << err;
  EXPECT_TRUE(std::filesystem::file_size(path) > 100);
  std::filesystem::remove(path);
  h.setClipboardPicture(picture);
  ASSERT_NE(h.clipboardPictureData(), nullptr);
  EXPECT_EQ(h.clipboardPictureData()->drawing->size(), 2u);
  EXPECT_EQ(h.clipboardText(), "");
  EXPECT_NE(err.find("/nonexistent/dir/x.svg"), std::string::npos);
}

}  // namespace
