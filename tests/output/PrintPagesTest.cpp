// The pages of printouts: ruled tables paged and split into strips, the page header, pictures
// spread over pages, and the PDF file the pages are written to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "output/PrinterMod.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "platform/ui/PdfFile.h"
#include "tests/support/PdfText.h"
#include "tests/support/ProjectFixture.h"

namespace fs = std::filesystem;

namespace {

struct PrintPagesText {
  int page;
  double x, y;
  std::string text;
};

std::vector<PrintPagesText> PrintPagesTextsOf(const ui::PrintDocument& doc) {
  std::vector<PrintPagesText> all;
  for (int p = 1; p <= doc.pageCount(); ++p) {
    for (const ui::DrawOp& op : doc.page(p).ops()) {
      if (op.kind == ui::DrawOp::Text && !op.points.empty()) all.push_back({p, op.points[0].x, op.points[0].y, op.text});
    }
  }
  return all;
}

class PrintPages : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    doc.font = ui::Font{"Sans", 10.0f};
    // A marker stands for the page header: it must come first on every page.
    doc.NewPage = [](ui::PrintDocument& d) {
      d.textAt(d.marginLeft, d.marginTop, "HEADER");
      d.currentY = d.marginTop + 3 * d.textHeight("A");
    };
  }
  void TearDown() override {
    PrinterMod::ResetJob();
    PrinterMod::SetPictureProvider(5, nullptr);
    if (ui::CurrentBackend() == &h) ui::SetCurrentBackend(nullptr);
    COMPDATA::OutputControl.AnalysisTitle.clear();
    ProjectFixture::TearDown();
  }
  // A grid of `rows` data rows: labels "R1".., cells "c<row>.<column>", headers of two lines.
  void Fill(int rows, int columns, const std::string& headerWord = "Flow") {
    grid.setCols(columns);
    grid.setRows(rows + 1);
    grid.setTextMatrix(0, 0, "Pipe");
    for (int c = 1; c < columns; ++c) grid.setTextMatrix(0, c, headerWord + std::to_string(c) + "\r\n(units)");
    for (int r = 1; r <= rows; ++r) {
      grid.setTextMatrix(r, 0, "R" + std::to_string(r));
      for (int c = 1; c < columns; ++c) grid.setTextMatrix(r, c, "c" + std::to_string(r) + "." + std::to_string(c));
    }
  }
  ui::test::Harness h;
  ui::Form form{h, "GridHost"};
  ui::FlexGrid grid{form, "GRD_Data"};
  ui::PrintDocument doc;
};

TEST_F(PrintPages, LongTableBreaksBetweenRowsAndRepeatsItsHeaderOnEveryPage) {
  Fill(150, 3);
  doc.startDoc();
  PrinterMod::PrintGridTable(grid, doc, true, PrinterMod::GetHeaderLineCount(grid), true);
  doc.endDoc();
  ASSERT_GE(doc.pageCount(), 3);
  const std::vector<PrintPagesText> texts = PrintPagesTextsOf(doc);
  std::map<std::string, PrintPagesText> byText;
  for (const PrintPagesText& t : texts) byText.emplace(t.text, t);
  for (int r = 1; r <= 150; ++r) {
    const std::string label = "R" + std::to_string(r);
    ASSERT_EQ(std::count_if(texts.begin(), texts.end(), [&](const PrintPagesText& t) { return t.text == label; }), 1) << label;
    // The row's cells stand on its line of its page: no row is cut.
    for (int c = 1; c < 3; ++c) {
      const PrintPagesText& cell = byText.at("c" + std::to_string(r) + "." + std::to_string(c));
      EXPECT_EQ(cell.page, byText.at(label).page) << label;
      EXPECT_DOUBLE_EQ(cell.y, byText.at(label).y) << label;
    }
    EXPECT_LE(byText.at(label).y + doc.textHeight("A"), doc.pageHeight() - doc.marginBottom) << label;
  }
  for (int p = 1; p <= doc.pageCount(); ++p) {
    std::vector<PrintPagesText> page;
    for (const PrintPagesText& t : texts)
      if (t.page == p) page.push_back(t);
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.front().text, "HEADER") << "page " << p;
    // Each page's block opens with both header lines above its first row.
    const auto flow = std::find_if(page.begin(), page.end(), [](const PrintPagesText& t) { return t.text == "Flow1"; });
    const auto units = std::find_if(page.begin(), page.end(), [](const PrintPagesText& t) { return t.text == "(units)"; });
    const auto firstRow = std::find_if(page.begin(), page.end(), [](const PrintPagesText& t) { return t.text[0] == 'R'; });
    ASSERT_NE(flow, page.end()) << "page " << p;
    ASSERT_NE(units, page.end()) << "page " << p;
    ASSERT_NE(firstRow, page.end()) << "page " << p;
    EXPECT_LT(flow->y, units->y);
    EXPECT_LT(units->y, firstRow->y);
  }
  // Ruled: lines under the rows and down the columns.
  EXPECT_GT(doc.page(1).count(ui::DrawOp::Line), 20u);
}

TEST_F(PrintPages, WideTableSplitsIntoStripsThatEachRepeatTheRowLabels) {
  // Twelve wide columns cannot stand side by side on a letter page.
  Fill(4, 13, "Considerably wide heading ");
  grid.setTextMatrix(0, 7, "Nothing\r\nhere");
  for (int r = 1; r <= 4; ++r) grid.setTextMatrix(r, 7, "  ");
  doc.startDoc();
  PrinterMod::PrintGridTable(grid, doc, true, 2, false);
  doc.endDoc();
  const std::vector<PrintPagesText> texts = PrintPagesTextsOf(doc);
  const long labels = std::count_if(texts.begin(), texts.end(), [](const PrintPagesText& t) { return t.text == "R1"; });
  EXPECT_GE(labels, 2);
  for (int c = 1; c < 13; ++c) {
    if (c == 7) continue;
    const std::string head = "Considerably wide heading " + std::to_string(c);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const PrintPagesText& t) { return t.text == head; }), 1) << head;
  }
  // The empty column takes no room and shows nothing.
  EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const PrintPagesText& t) { return t.text == "Nothing"; }));
  // Every text stays inside the printable width, and each later strip lies below the one before.
  double lastStripTop = -1;
  for (const PrintPagesText& t : texts) {
    EXPECT_LE(t.x + doc.textWidth(t.text), doc.pageWidth() - doc.marginRight + 1) << t.text;
    if (t.text == "R1") {
      EXPECT_GT(t.y + t.page * 1e6, lastStripTop);
      lastStripTop = t.y + t.page * 1e6;
    }
  }

  // A column wider than the page still prints, alone in its strip, and the table ends.
  ui::PrintDocument narrow = doc;
  narrow.NewPage = nullptr;
  grid.setCols(3);
  grid.setTextMatrix(1, 1, std::string(400, 'W'));
  narrow.startDoc();
  PrinterMod::PrintGridTable(grid, narrow, true, 2, true);
  narrow.endDoc();
  const std::vector<PrintPagesText> wide = PrintPagesTextsOf(narrow);
  EXPECT_EQ(std::count_if(wide.begin(), wide.end(), [](const PrintPagesText& t) { return t.text == "R1"; }), 2);

  // A grid holding only its header row prints no table.
  ui::PrintDocument empty;
  grid.setRows(1);
  empty.startDoc();
  PrinterMod::PrintGridTable(grid, empty, true, 1, true);
  empty.endDoc();
  EXPECT_EQ(empty.page(1).count(ui::DrawOp::Line), 0u);
}

TEST_F(PrintPages, PageHeaderCarriesProductWindowDateAndTitleOnEveryPage) {
  GLOBAL::ProductNameVersion = "Rurevuv 9.0";
  struct Case {
    int window;
    std::string title;
    std::string product;
    bool time;
    std::vector<std::string> titleLines;
  };
  const std::string longTitle = "Cooling water loop for the north plant/" + std::string(120, 'x');
  const std::vector<Case> cases = {
      {3, "Loop Study", "Rurevuv 9.0 Output", false, {"Loop Study"}},
      {2, "Loop Study", "Rurevuv 9.0 Input", true, {"Loop Study"}},
      {3, "", "Rurevuv 9.0 Output", false, {}},
      // Too wide: split after the first "/", and the separator moves a line down.
      {3, longTitle, "Rurevuv 9.0 Output", false, {"Cooling water loop for the north plant/", std::string(120, 'x')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product + " " + c.title.substr(0, 10));
    COMPDATA::OutputControl.AnalysisTitle = c.title;
    ui::PrintDocument page;
    page.font = ui::Font{"Sans", 10.0f};
    page.NewPage = [&](ui::PrintDocument& d) { PrinterMod::PrintPageHeader(d, c.window); };
    page.startDoc();
    for (int i = 0; i < 120; ++i) page.paragraph("line " + std::to_string(i));
    page.endDoc();
    ASSERT_GE(page.pageCount(), 2);
    std::string firstDate;
    const double h = page.textHeight("A");
    for (int p = 1; p <= page.pageCount(); ++p) {
      const std::vector<std::string> texts = page.page(p).texts();
      ASSERT_GE(texts.size(), 2u);
      EXPECT_EQ(texts[0], c.product);
      if (p == 1) firstDate = texts[1];
      EXPECT_EQ(texts[1], firstDate) << "page " << p;
      for (std::size_t k = 0; k < c.titleLines.size(); ++k) EXPECT_EQ(texts[2 + k], c.titleLines[k]);
      // The body starts below the separator, five lines under the top margin (six for two).
      const ui::DrawOp* frame = nullptr;
      const ui::DrawOp* separator = nullptr;
      for (const ui::DrawOp& op : page.page(p).ops()) {
        if (op.kind == ui::DrawOp::Box && !frame) frame = &op;
        if (op.kind == ui::DrawOp::Line && !separator) separator = &op;
      }
      ASSERT_NE(frame, nullptr);
      ASSERT_NE(separator, nullptr);
      EXPECT_DOUBLE_EQ(frame->points[0].x, page.marginLeft - 144);
      EXPECT_DOUBLE_EQ(frame->points[1].y, page.pageHeight() - page.marginBottom + 144);
      const int lines = c.titleLines.size() == 2 ? 5 : 4;
      EXPECT_NEAR(separator->points[0].y, page.marginTop + lines * h, 1.0);
    }
    EXPECT_EQ(firstDate.find(':') != std::string::npos, c.time) << firstDate;
  }
}

TEST_F(PrintPages, PdfFileHoldsEveryPageWithItsTextAndTheDocumentProperties) {
  doc.NewPage = nullptr;
  doc.title = "Loop (study)";
  doc.author = "Rurevuv Output";
  doc.startDoc();
  doc.paragraph("Flow (gal/min) \\ 12.5");
  doc.line(100, 100, 2000, 2000);
  doc.newPage();
  doc.font.bold = true;
  doc.font.underline = true;
  doc.paragraph("Second page");
  doc.ellipse(100, 100, 500, 400);
  doc.newPage();
  doc.paragraph("Third page");
  doc.endDoc();
  const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "pdf";
  fs::create_directories(folder);
  std::string error;
  ASSERT_TRUE(ui::WritePdfFile(doc, (folder / "all.pdf").string(), 0, 0, &error)) << error;
  const test_support::PdfFileText all = test_support::ReadPdfText((folder / "all.pdf").string());
  ASSERT_TRUE(all.valid);
  ASSERT_EQ(all.pages.size(), 3u);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(all.pages[static_cast<std::size_t>(p - 1)], doc.page(p).texts());
  EXPECT_NE(all.info.find("Loop \\(study\\)"), std::string::npos) << all.info;

  ASSERT_TRUE(ui::WritePdfFile(doc, (folder / "range.pdf").string(), 2, 3, &error));
  const test_support::PdfFileText range = test_support::ReadPdfText((folder / "range.pdf").string());
  ASSERT_EQ(range.pages.size(), 2u);
  EXPECT_EQ(range.pages[0], std::vector<std::string>{"Second page"});

  // Nothing to write, or a file that cannot be made: refused with the reason.
  ui::PrintDocument none;
  EXPECT_FALSE(ui::WritePdfFile(none, (folder / "none.pdf").string(), 0, 0, &error));
  EXPECT_FALSE(fs::exists(folder / "none.pdf"));
  EXPECT_FALSE(ui::WritePdfFile(doc, (folder / "missing" / "x.pdf").string(), 0, 0, &error));
  EXPECT_NE(error.find("Cannot write"), std::string::npos);
}

TEST_F(PrintPages, PictureIsScaledAndSpreadOverPagesAsTheJobAsks) {
  // A drawing 30000 wide and 10000 high (twips) at zoom 1; its draw routine reports each tile.
  std::vector<PrinterMod::PrintTransform> tiles;
  double width = 30000, height = 10000;
  PrinterMod::SetPictureProvider(5, [&](bool) {
    PrinterMod::PictureSource s;
    s.xmin = 1000;
    s.xmax = 1000 + width;
    s.ymin = 500;
    s.ymax = 500 + height;
    s.draw = [&](ui::PrintDocument& page, const PrinterMod::PrintTransform& t, bool) {
      tiles.push_back(t);
      page.line(t.X(1000), t.Y(500), t.X(1000 + width), t.Y(500 + height));
    };
    return std::optional<PrinterMod::PictureSource>(s);
  });
  const double W = doc.pageWidth() - doc.marginLeft - doc.marginRight, H = doc.pageHeight() - doc.marginTop - doc.marginBottom;
  struct Case {
    const char* name;
    bool fit;
    int pages;
    int mode;
    int expectPages;
    double expectScale;
    // Where the drawing's corner lands past the page's margins: its own place when the page
    // counts from the drawing's origin.
    double cornerX, cornerY;
  };
  (void)H;
  const Case cases[] = {
      {"fit on one page", true, 1, 0, 1, W / 30000, 0, 0},
      {"fit to two by two pages", true, 2, 0, 4, 2 * W / 30000, 0, 0},
      {"normal at its size, pages counted from the origin", false, 1, 0, 1 + static_cast<int>(31000 / W), 1.0, 1000, 500},
      {"copy: one landscape page", false, 1, 2, 1, (15840 - 2880.0) / 30000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tiles.clear();
    PrinterMod::ResetJob();
    PrinterMod::Job().FitToPage = c.fit;
    PrinterMod::Job().FitPages = static_cast<std::int16_t>(c.pages);
    ui::PrintDocument page;
    ASSERT_EQ(PrinterMod::PrintPicture(page, 5, c.mode), 0);
    EXPECT_EQ(page.pageCount(), c.expectPages);
    ASSERT_FALSE(tiles.empty());
    EXPECT_NEAR(tiles.front().ScaleRatio, c.expectScale, 1e-9);
    // The drawing's corner lands at the first page's margins.
    EXPECT_NEAR(tiles.front().X(1000), page.marginLeft + c.cornerX, 1e-6);
    EXPECT_NEAR(tiles.front().Y(500), page.marginTop + c.cornerY, 1e-6);
    if (c.mode == 2) {
      EXPECT_TRUE(page.landscape);
    }
  }
  // A drawing that fits is never enlarged; centred it sits in the middle of the page.
  width = 2000;
  height = 1000;
  tiles.clear();
  PrinterMod::ResetJob();
  PrinterMod::Job().FitToPage = true;
  PrinterMod::Job().FitPages = 1;
  PrinterMod::Job().CenterHorizontal = true;
  ui::PrintDocument small;
  ASSERT_EQ(PrinterMod::PrintPicture(small, 5, 0), 0);
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_DOUBLE_EQ(tiles[0].ScaleRatio, 1.0);
  EXPECT_NEAR(tiles[0].X(1000) + 1000, small.pageWidth() / 2, 1e-6);
  // Without a picture the window prints nothing.
  PrinterMod::SetPictureProvider(5, nullptr);
  ui::PrintDocument none;
  EXPECT_NE(PrinterMod::PrintPicture(none, 5, 0), 0);
  EXPECT_EQ(none.pageCount(), 0);
}

TEST_F(PrintPages, GraphIsCentredAtItsSizeOrStretchedToThePage) {
  struct Case {
    double w, h;
    double x1, y1, x2, y2;
  };
  const Case cases[] = {
      {6000, 4000, (12240 - 6000) / 2.0, 1440, (12240 + 6000) / 2.0, 1440 + 4000},
      {11000, 4000, 1440, 1440, 12240 - 1440, 1440 + 4000},
      {6000, 15000, (12240 - 6000) / 2.0, 1440, (12240 + 6000) / 2.0, 15840 - 1440},
  };
  for (const Case& c : cases) {
    PrinterMod::GraphSource graph;
    graph.width = c.w;
    graph.height = c.h;
    graph.draw = [](ui::PrintDocument& page, ui::Twips l, ui::Twips t, ui::Twips r, ui::Twips b) { page.rectangle(l, t, r, b); };
    ui::PrintDocument page;
    ASSERT_EQ(PrinterMod::PlaceGraphOnPage(page, graph), 0);
    ASSERT_EQ(page.pageCount(), 1);
    const ui::DrawOp& box = page.page(1).ops().at(0);
    EXPECT_DOUBLE_EQ(box.points[0].x, c.x1);
    EXPECT_DOUBLE_EQ(box.points[0].y, c.y1);
    EXPECT_DOUBLE_EQ(box.points[1].x, c.x2);
    EXPECT_DOUBLE_EQ(box.points[1].y, c.y2);
  }
}

// A picture that fails while it is drawn is told once and leaves the clipboard as it was; without
// a page size the user may try again, and each try draws it afresh.
TEST_F(PrintPages, PictureThatFailsIsToldAndCopiesNothing) {
  ui::SetCurrentBackend(&h);
  ui::RouteCommonMessageBoxes();
  int draws = 0;
  PrinterMod::SetPictureProvider(5, [&](bool) {
    PrinterMod::PictureSource s;
    s.xmax = 1000;
    s.ymax = 1000;
    s.draw = [&](ui::PrintDocument&, const PrinterMod::PrintTransform&, bool) {
      ++draws;
      throw std::runtime_error("no room for the legend");
    };
    return std::optional<PrinterMod::PictureSource>(s);
  });
  h.expectMessage(ui::test::StartsWith("The following error occurred when generating the image.\r\n\r\nno room for the legend"),
                  ui::MsgOK);
  PrinterMod::CopyOrSaveVisualPicture(5, 2, "");
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(h.clipboardPictureData(), nullptr);

  ui::PrintDocument noPaper;
  noPaper.paperWidth = 0;
  h.expectMessage(ui::test::StartsWith("An error occurred when generating the image."), ui::MsgRetry);
  EXPECT_EQ(PrinterMod::PrintPicture(noPaper, 5, 0), 1);
  h.expectMessage(ui::test::StartsWith("An error occurred when generating the image."), ui::MsgCancel);
  EXPECT_EQ(PrinterMod::PrintPicture(noPaper, 5, 0), 2);
  h.verifyAllConsumed();
}

}  // namespace
