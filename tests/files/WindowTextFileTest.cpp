// Window text files: proposed names, banners, list sections and grids as column tables.
#include <gtest/gtest.h>

#include <sstream>

#include "files/DIALOG.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"

namespace {

TEST(WindowTextFile, ProposedNames) {
  // The window number picks the extension, 3 for .dat and 2 for .inp. The model's extension is
  // matched without regard to case, and its base name keeps its case: Pump.QRL gives Pump.inp.
  // Untitled models and other extensions give a wildcard.
  struct Case {
    const char* model;
    std::int16_t window;
    const char* proposed;
  } cases[] = {
      {"pump.qrl", 3, "pump.dat"}, {"Pump.QRL", 2, "Pump.inp"}, {"old.tsd", 3, "old.dat"},
      {"Untitled", 3, "*.dat"},    {"Untitled", 2, "*.inp"},   {"notes.txt", 3, "*.dat"},
  };
  for (const Case& c : cases) EXPECT_EQ(DIALOG::ProposedWindowTextFileName(c.model, c.window), c.proposed) << c.model;
}

TEST(WindowTextFile, BannerListAndSectionHeader) {
  ui::test::Harness h;
  ui::Form form(h, "ListHost");
  ui::ListBox list(form, "LST_General");
  list.addItem("Title: A");
  list.addItem("");
  list.addItem("Pipes: 3");
  std::ostringstream out;
  // The frame is as long as the middle line: 23 characters of text plus "== " and " ==" make 29.
  // The empty list item comes out as a blank line and is not skipped.
  DIALOG::WriteWindowTextBanner(out, "BEGINNING OF INPUT DATA");
  DIALOG::WriteWindowTextSectionHeader(out, "General");
  DIALOG::WriteListSection(out, list);
  EXPECT_EQ(out.str(),
            "=============================\r\n== BEGINNING OF INPUT DATA ==\r\n=============================\r\n"
            "\r\n\r\n*** General *********************\r\n\r\nTitle: A\r\n\r\nPipes: 3\r\n\r\n");
}

TEST(WindowTextFile, GridIsWrittenInBlocksOfFiveRightAligned) {
  ui::test::Harness h;
  ui::Form form(h, "GridHost");
  ui::FlexGrid grid(form, "GRD_Pipes");
  // Column 0 is repeated in each block beside up to five others, so twelve columns give the blocks
  // 1 to 5, 6 to 10 and 11 alone.
  grid.setCols(12);
  grid.setRows(3);
  grid.setTextMatrix(0, 0, "Pipe");
  for (int c = 1; c < 12; ++c) {
    grid.setTextMatrix(0, c, "C" + std::to_string(c));
    grid.setTextMatrix(1, c, std::to_string(c * 10));
    grid.setTextMatrix(2, c, " 7 ");
  }
  // One header of three lines makes the header three lines high in all blocks, which is why the
  // later blocks have two blank header lines.
  grid.setTextMatrix(0, 2, "Vol\r\nFlow\r\n(gpm)");
  grid.setTextMatrix(1, 0, "1");
  grid.setTextMatrix(2, 0, "12");
  std::ostringstream out;
  DIALOG::WriteGridSection(out, grid, false);
  // Widths: column 0 is 4 ("Pipe"), column 2 is 5 ("(gpm)"); p(0) = 5, p(k) = p(prev) + w(k) + 2.
  const std::string expected =
      "Pipe  C1    Vol  C3  C4  C5 \r\n"
      "           Flow             \r\n"
      "          (gpm)             \r\n"
      " \r\n"
      "   1  10     20  30  40  50 \r\n"
      "  12   7      7   7   7   7 \r\n"
      "\r\n"
      "Pipe  C6  C7  C8  C9  C10 \r\n"
      "                          \r\n"
      "                          \r\n"
      " \r\n"
      "   1  60  70  80  90  100 \r\n"
      "  12   7   7   7   7    7 \r\n"
      "\r\n"
      "Pipe  C11 \r\n"
      "          \r\n"
      "          \r\n"
      " \r\n"
      "   1  110 \r\n"
      "  12    7 \r\n"
      "\r\n";
  // The positions follow from the widths: p(1) = 5 + 2 + 2 = 9 and p(2) = 9 + 5 + 2 = 16, so "20"
  // ends in the fifteenth character.
  EXPECT_EQ(out.str(), expected);
  EXPECT_EQ(grid.textMatrix(2, 5), "7");  // cells are trimmed in place

  // A column without data takes no width and shows no header unless emptiness is ignored.
  ui::FlexGrid small(form, "GRD_Small");
  small.setCols(3);
  small.setRows(2);
  small.setTextMatrix(0, 0, "Jct");
  small.setTextMatrix(0, 1, "Empty");
  small.setTextMatrix(0, 2, "P");
  small.setTextMatrix(1, 0, "4");
  small.setTextMatrix(1, 2, "9.5");
  std::ostringstream skip;
  DIALOG::WriteGridSection(skip, small, false);
  // The column without data has width 0 but keeps its gap of 2: p(0) = 4, p(1) = 6, p(2) = 6 + 3 +
  // 2 = 11, so "P" is the tenth character.
  EXPECT_EQ(skip.str(), "Jct      P \r\n \r\n  4    9.5 \r\n\r\n");
  std::ostringstream keep;
  DIALOG::WriteGridSection(keep, small, true);
  // With the header counted, p(1) = 4 + 5 + 2 = 11 and p(2) = 16, which moves "P" to the fifteenth
  // character.
  EXPECT_EQ(keep.str(), "Jct  Empty    P \r\n \r\n  4         9.5 \r\n\r\n");
}

}  // namespace
