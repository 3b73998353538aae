// Helpers of the data grids: lookups, check-box columns, the outline filter, the rows of the
// global edit grids, drop-down pictures, fitting and the change highlighting of the listing.
#include <gtest/gtest.h>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "model/COMPDATA.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"

namespace {

namespace CC = CommonControls;

// Runs the grid helpers of CommonControls and COMMON on a real FlexGrid that sits on this bare
// form, then reads cells, rows and sizes back. The tests share a pattern: Grid fills the table
// with texts that name their own position, a few cells or row values are changed, a helper is
// called, and the result is compared. Some helpers also depend on static preferences, which the
// tests concerned set before the call and put back at the end.
class GridForm : public ui::Form {
 public:
  ui::FlexGrid GRD_Data{*this, "GRD_Data"};
  explicit GridForm(ui::Backend& b) : Form(b, "GridForm", "Grid") {}
};

// Gives each test a new form and grid, along with the separators that number checks rely on.
class GridHelpersTest : public ::testing::Test {
 protected:
  // Fixes "." as decimal and "," as thousands separator, so "12.5" counts as a number whatever the
  // machine's settings are.
  void SetUp() override { COMMON::SetRegionalSettings(".", ","); }
  // A grid of `rows` rows (row 0 fixed) and `cols` columns with the cell texts "r,c".
  ui::FlexGrid& Grid(int rows, int cols) {
    // The same grid at every call: a second call in one test resizes and refills it, and earlier
    // references then show the new contents.
    ui::FlexGrid& g = form.GRD_Data;
    g.setRows(rows);
    g.setCols(cols);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) g.setTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
    return g;
  }
  ui::test::Harness h;
  // Must stay below h: members are built in order of declaration, and the form is given h as its
  // backend.
  GridForm form{h};
};

TEST_F(GridHelpersTest, RowDataLookupTakesTheLastMatchFromTheFirstRow) {
  ui::FlexGrid& g = Grid(5, 2);
  g.setRowData(1, std::int32_t{7});
  g.setRowData(3, std::int32_t{7});
  g.setRowData(4, std::string("7"));
  g.setRowData(2, 7.0);
  // Rows 1 to 4 all match, since the number 7, the double 7.0 and the text "7" compare as equal;
  // the last one wins.
  EXPECT_EQ(CC::FindGridRowByRowData(g, std::int32_t{7}, 1), 4);
  EXPECT_EQ(CC::FindGridRowByRowData(g, std::int32_t{8}, 0), -1);
  g.setRowData(4, std::string("x"));
  EXPECT_EQ(CC::FindGridRowByRowData(g, std::int32_t{7}, 1), 3);
  // The search starts at row 4, which now holds "x", so the matches above it are not seen and the
  // answer is -1.
  EXPECT_EQ(CC::FindGridRowByRowData(g, std::int32_t{7}, 4), -1);
}

TEST_F(GridHelpersTest, CellsFilled) {
  ui::FlexGrid& g = Grid(3, 4);
  g.setTextMatrix(1, 2, "");
  // Row 1, columns 1 to 3, with column 2 blank: true asks for all cells filled and fails, false is
  // content with one filled cell and succeeds.
  EXPECT_FALSE(CC::AreGridCellsFilled(g, 1, 1, 3, true));
  EXPECT_TRUE(CC::AreGridCellsFilled(g, 1, 1, 3, false));
  EXPECT_TRUE(CC::AreGridCellsFilled(g, 2, 1, 3, true));
  EXPECT_FALSE(CC::AreGridCellsFilled(g, 1, 3, 1, true));  // empty range
  EXPECT_FALSE(CC::AreGridCellsFilled(g, 1, 2, 2, false));
}

TEST_F(GridHelpersTest, ColumnRemovalKeepsTheOtherColumnsInOrder) {
  ui::FlexGrid& g = Grid(3, 5);
  // Two marked columns with one between them: removing the first shifts the second, which must
  // still be found.
  g.setColData(1, std::int32_t{9});
  g.setColData(3, std::int32_t{9});
  g.setColWidth(2, 700);
  CC::RemoveGridColumnsByData(g, std::int32_t{9});
  ASSERT_EQ(g.cols(), 3);
  EXPECT_EQ(g.textMatrix(1, 0), "1,0");
  EXPECT_EQ(g.textMatrix(1, 1), "1,2");
  EXPECT_EQ(g.textMatrix(1, 2), "1,4");
  // The old column 2 is now column 1 and has brought its width along, not just its texts.
  EXPECT_EQ(g.colWidth(1), 700);

  g.select(1, 1);
  CC::DeleteCurrentGridColumn(g);
  ASSERT_EQ(g.cols(), 2);
  // The old column 2 was current and is gone; columns 0 and 4 are left, so column 1 shows "2,4".
  EXPECT_EQ(g.textMatrix(2, 1), "2,4");
}

TEST_F(GridHelpersTest, CheckColumnStateSavedAndCompared) {
  ui::FlexGrid& g = Grid(5, 3);
  CC::UncheckGridColumn(g, 1);
  EXPECT_EQ(g.cellChecked(0, 1), ui::CheckNone);  // the header keeps no check box
  // Deliberately stale values: saving has to overwrite both, not add to them.
  std::int32_t count = -1;
  std::vector<bool> flags{true};
  CC::SaveGridCheckState(g, 1, count, flags, true);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(CC::HasGridCheckStateChanged(g, 1, count, flags, true));

  g.setCell(ui::CellProp::Checked, 2, 1, ui::CheckChecked);
  EXPECT_TRUE(CC::HasGridCheckStateChanged(g, 1, count, flags, true));
  CC::SaveGridCheckState(g, 1, count, flags, true);
  EXPECT_EQ(count, 1);
  // One flag per grid row including the header, so the row number is the index: 5 rows, 5 flags.
  ASSERT_EQ(flags.size(), 5u);
  EXPECT_TRUE(flags[2]);
  // The same number checked, in another row.
  g.setCell(ui::CellProp::Checked, 2, 1, ui::CheckUnchecked);
  g.setCell(ui::CellProp::Checked, 3, 1, ui::CheckChecked);
  // The count is still 1, so comparing counts would miss this; the flags for rows 2 and 3 differ.
  EXPECT_TRUE(CC::HasGridCheckStateChanged(g, 1, count, flags, true));

  CC::SetUncheckedGridRowsHidden(g, 1, true);
  EXPECT_TRUE(g.rowHidden(1));
  EXPECT_FALSE(g.rowHidden(3));
  CC::SetUncheckedGridRowsHidden(g, 1, false);
  EXPECT_FALSE(g.rowHidden(1));

  // Only the header row is left: the saved state must shrink to no flags instead of keeping the
  // five from before.
  Grid(1, 3);
  CC::SaveGridCheckState(g, 1, count, flags, true);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(flags.empty());
}

TEST_F(GridHelpersTest, CheckModesOverColumnAndGrid) {
  ui::FlexGrid& g = Grid(4, 3);
  CC::UncheckGridColumn(g, 1);
  g.setCell(ui::CellProp::Checked, 1, 1, ui::CheckChecked);
  // Puts the current cell outside the column being inverted, to see that the helper returns it to
  // 2,2.
  g.select(2, 2);
  CC::SetGridColumnChecks(1, g, 1, true);  // invert
  EXPECT_EQ(g.cellChecked(1, 1), ui::CheckUnchecked);
  EXPECT_EQ(g.cellChecked(2, 1), ui::CheckChecked);
  EXPECT_EQ(g.cellChecked(2, 2), ui::CheckNone);  // no check box: left alone
  EXPECT_EQ(g.row(), 2);
  EXPECT_EQ(g.col(), 2);
  EXPECT_TRUE(g.visible());

  g.setIsSubtotal(1, true);
  g.setIsCollapsed(1, true);
  // Mode -1 checks the boxes in rows 1 to 3, which gives 3, and opens the collapsed row 1. Mode 0
  // below clears them again.
  CC::SetGridCheckCells(-1, g);
  EXPECT_EQ(CC::CountGridCheckedCells(g, 1), 3);
  EXPECT_FALSE(g.isCollapsed(1));
  CC::SetGridCheckCells(0, g);
  EXPECT_EQ(CC::CountGridCheckedCells(g, 1), 0);
  CC::SetGridCheckCells(5, g);  // unknown mode
  EXPECT_EQ(CC::CountGridCheckedCells(g, 1), 0);
}

TEST_F(GridHelpersTest, NonNumericCellsClearedAndTextReplaced) {
  ui::FlexGrid& g = Grid(3, 3);
  g.setTextMatrix(1, 1, "12.5");
  g.setTextMatrix(1, 2, "abc");
  g.setTextMatrix(2, 1, "");
  // The limits -1 and 99 lie outside a 3 by 3 grid on both sides; the call has to cope and still
  // treat the cells that exist.
  CC::ClearNonNumericGridCells(g, -1, 99);
  EXPECT_EQ(g.textMatrix(1, 1), "12.5");
  EXPECT_EQ(g.textMatrix(1, 2), "");
  EXPECT_EQ(g.textMatrix(0, 1), "0,1");  // the fixed row stays
  EXPECT_EQ(g.textMatrix(1, 0), "1,0");

  g.setTextMatrix(1, 1, "old");
  g.setTextMatrix(0, 1, "old");
  g.setTextMatrix(1, 0, "old");
  // Replaces in the data area only: the same text in fixed row 0 and fixed column 0 stays.
  CC::ReplaceGridCellText(g, "old", "new");
  EXPECT_EQ(g.textMatrix(1, 1), "new");
  EXPECT_EQ(g.textMatrix(0, 1), "old");
  EXPECT_EQ(g.textMatrix(1, 0), "old");
}

TEST_F(GridHelpersTest, PositionToColumnAndRow) {
  ui::FlexGrid& g = Grid(4, 4);
  for (int c = 0; c < 4; ++c) g.setColWidth(c, 1000);
  for (int r = 0; r < 4; ++r) g.setRowHeight(r, 300);
  EXPECT_EQ(CC::GetGridColumnAtX(g, 500), 0);
  EXPECT_EQ(CC::GetGridColumnAtX(g, 1500), 1);
  // Four columns of 1000 end at 4000, so 3999 is still column 3. Past the end the answer is 0,
  // which is also the answer for the first column.
  EXPECT_EQ(CC::GetGridColumnAtX(g, 3999), 3);
  EXPECT_EQ(CC::GetGridColumnAtX(g, 4001), 0);  // beyond the last column
  // Row 0 covers the first 300, so 301 falls just inside the next row shown.
  EXPECT_EQ(CC::GetGridRowAtY(g, 301), 1);
  g.topRow = 2;  // scrolled: the first row shown after the header is row 2
  EXPECT_EQ(CC::GetGridRowAtY(g, 301), 2);
  EXPECT_EQ(CC::GetGridRowAtY(g, 5000), 0);
}

TEST_F(GridHelpersTest, DisabledGridLooksInactiveAndLosesItsText) {
  ui::FlexGrid& g = Grid(3, 3);
  // The last argument asks for the texts to be cleared as well; the fixed row keeps its headings.
  CC::SetGridEnabled(g, false, true);
  EXPECT_FALSE(g.enabled());
  EXPECT_EQ(g.backColor(), ui::kButtonFace);
  EXPECT_EQ(g.selectionLook, 4);
  EXPECT_EQ(g.textMatrix(1, 1), "");
  EXPECT_EQ(g.textMatrix(0, 1), "0,1");
  CC::SetGridEnabled(g, true);
  EXPECT_TRUE(g.enabled());
  EXPECT_EQ(g.backColor(), ui::kWindowBackground);
  EXPECT_EQ(g.selectionLook, 0);
}

TEST_F(GridHelpersTest, SectionAndDataRowsOfTheGlobalEditGrids) {
  ui::FlexGrid& g = form.GRD_Data;
  // Just the header row: the helpers append below it, so the section becomes row 1 and the two
  // data rows 2 and 3.
  g.setRows(1);
  g.setCols(5);
  // The 0 returned is not the new row's number, which is 1. Of the two numbers passed, 3 goes into
  // the data of column 2 and 11 into the row data.
  EXPECT_EQ(CC::AddGridSectionRow(g, "Pipes", std::int32_t{3}, std::int32_t{11}), 0);
  CC::AddGridDataRow(g, "Length", "12.5", std::int32_t{1}, std::int32_t{12});
  CC::AddGridDataRow(g, "Size", "2 inch", std::int32_t{0}, std::int32_t{13}, "Sch 40");
  ASSERT_EQ(g.rows(), 4);
  EXPECT_EQ(g.textMatrix(1, 0), "Pipes");
  EXPECT_TRUE(g.isSubtotal(1));
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::FontBold, 1, 0)), 1);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Alignment, 1, 0)), ui::AlignLeftCenter);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Data, 1, 2)), 3);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::BackColor, 1, c)), 14737632);
  EXPECT_EQ(ui::ToInt(g.rowData(1)), 11);

  EXPECT_EQ(g.textMatrix(2, 3), "Length");
  EXPECT_EQ(g.textMatrix(2, 4), "12.5");
  EXPECT_FALSE(g.isSubtotal(2));
  // Level 2 places the row below the section in the outline, so it folds away with it.
  EXPECT_EQ(g.rowOutlineLevel(2), 2);
  EXPECT_EQ(g.cellChecked(2, 1), ui::CheckUnchecked);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Alignment, 2, 1)), ui::AlignCenterCenter);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::ForeColor, 2, 4)), 16711680);
  EXPECT_EQ(ui::ToInt(g.rowData(2)), 12);
  EXPECT_EQ(g.textMatrix(2, 2), "");
  // The optional last text goes into column 2, which stays empty for the row added without it.
  EXPECT_EQ(g.textMatrix(3, 2), "Sch 40");
}

TEST_F(GridHelpersTest, DropDownPicturesAndRowHeights) {
  ui::FlexGrid& g = Grid(3, 3);
  // Cells with a data value get the arrow, here 1 and 5. Cell 2,1 has no data, so the picture it
  // already holds must be removed.
  g.setCell(ui::CellProp::Data, 1, 1, std::int32_t{1});
  g.setCell(ui::CellProp::Data, 2, 2, std::int32_t{5});
  g.setCell(ui::CellProp::Picture, 2, 1, std::string("Other"));
  CC::ShowGridComboArrows(g);
  EXPECT_EQ(ui::ToText(g.cell(ui::CellProp::Picture, 1, 1)), CC::kComboPicture);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::PictureAlignment, 1, 1)), ui::AlignRightCenter);
  EXPECT_EQ(ui::ToText(g.cell(ui::CellProp::Picture, 2, 2)), CC::kComboPicture);
  EXPECT_EQ(ui::ToText(g.cell(ui::CellProp::Picture, 2, 1)), "");
  // Includes the header: rows are at least 30 higher than the picture, so that it is not cut off.
  for (int r = 0; r < 3; ++r) EXPECT_GE(g.rowHeight(r), CC::ComboPictureHeight() + 30);

  // Refresh: 1 shows, 0 hides, other values are left alone.
  g.setCell(ui::CellProp::Data, 1, 1, std::int32_t{0});
  g.setCell(ui::CellProp::Data, 1, 2, std::int32_t{1});
  g.setCell(ui::CellProp::Picture, 2, 2, std::string("Kept"));
  // With -1 for both positions the cells of several rows and columns are refreshed: 1,1 holds 0,
  // 1,2 holds 1, and 2,2 holds 5 and keeps its picture.
  CC::RefreshGridComboButtons(g, -1, -1);
  EXPECT_EQ(ui::ToText(g.cell(ui::CellProp::Picture, 1, 1)), "");
  EXPECT_EQ(ui::ToText(g.cell(ui::CellProp::Picture, 1, 2)), CC::kComboPicture);
  EXPECT_EQ(ui::ToText(g.cell(ui::CellProp::Picture, 2, 2)), "Kept");
}

TEST_F(GridHelpersTest, RowCountOfDataEntryTables) {
  ui::FlexGrid& g = Grid(2, 2);
  COMPDATA::GeneralPrefs.MaxDataPointsInTables = 20;
  COMMON::SetGridRowCount(g, 3);
  // The size from the preferences plus the extra rows passed: 20 + 3.
  EXPECT_EQ(g.rows(), 23);
  COMPDATA::GeneralPrefs.MaxDataPointsInTables = 0;
  COMMON::SetGridRowCount(g, 3);
  // A size of 0 is replaced by 50, so 50 + 3 rows.
  EXPECT_EQ(g.rows(), 53);
  // The preferences are static; later tests expect the usual 100.
  COMPDATA::GeneralPrefs.MaxDataPointsInTables = 100;
}

// An outline of scenarios or losses: level-1 sections, level-2 items, a level-3 item under one.
//  row 1 A (1)   row 2 a1 (2)   row 3 a2 (2)   row 4 B (1)   row 5 b1 (2)   row 6 b1x (3)
TEST_F(GridHelpersTest, OutlineFilterByCheckedRows) {
  ui::FlexGrid& g = Grid(7, 2);
  // Indexed by grid row; the leading 0 stands for the header, which the loops skip.
  const int levels[] = {0, 1, 2, 2, 1, 2, 3};
  for (int r = 1; r < 7; ++r) {
    CC::MakeGridOutlineRow(g, r, levels[r]);
    g.setCell(ui::CellProp::Checked, r, 1, ui::CheckUnchecked);
  }
  g.setCell(ui::CellProp::Checked, 1, 1, ui::CheckChecked);
  g.setCell(ui::CellProp::Checked, 3, 1, ui::CheckChecked);
  g.setCell(ui::CellProp::Checked, 6, 1, ui::CheckChecked);
  g.setIsCollapsed(1, true);
  // Mode 1 looks at the check boxes of column 1. A, a2 and b1x are checked, so a match on level 1,
  // 2 and 3 is covered.
  CC::FilterOutlineGrid(g, 1, 1, "", 0);
  EXPECT_FALSE(g.rowHidden(1));
  EXPECT_FALSE(g.isCollapsed(1));  // the group's first row is expanded
  EXPECT_TRUE(g.rowHidden(2));
  EXPECT_FALSE(g.rowHidden(3));
  EXPECT_TRUE(g.rowHidden(4));     // unchecked, yet its branch holds a match: not collapsed
  EXPECT_FALSE(g.isCollapsed(4));
  EXPECT_TRUE(g.rowHidden(5));
  EXPECT_FALSE(g.rowHidden(6));

  // A branch without a match collapses its parent; a level-1 parent is not hidden for it.
  g.setCell(ui::CellProp::Checked, 6, 1, ui::CheckUnchecked);
  // Shows the rows hidden by the first pass, so that what is hidden afterwards comes from the
  // second. Only A and B are checked now.
  for (int r = 1; r < 7; ++r) g.setRowHidden(r, false);
  g.setCell(ui::CellProp::Checked, 3, 1, ui::CheckUnchecked);
  g.setCell(ui::CellProp::Checked, 4, 1, ui::CheckChecked);
  CC::FilterOutlineGrid(g, 1, 1, "", 0);
  EXPECT_FALSE(g.rowHidden(1));    // checked itself
  EXPECT_FALSE(g.isCollapsed(1));  // a parent that matches keeps its branch open
  EXPECT_TRUE(g.rowHidden(3));
  EXPECT_FALSE(g.rowHidden(4));
  EXPECT_FALSE(g.isCollapsed(4));  // checked: counts for its branch
  EXPECT_TRUE(g.rowHidden(5));
  // Neither b1 nor its child b1x is checked, so this branch holds no match and is closed.
  EXPECT_TRUE(g.isCollapsed(5));
  EXPECT_TRUE(g.rowHidden(6));
}

TEST_F(GridHelpersTest, OutlineFilterOfLossesInUseAndBySource) {
  ui::FlexGrid& g = Grid(5, 3);
  // Mode 2: rows whose row value starts with "i" and whose quantity is above 0.
  CC::MakeGridOutlineRow(g, 1, 1);
  g.setRowData(1, std::string("header"));
  for (int r = 2; r < 5; ++r) CC::MakeGridOutlineRow(g, r, 2);
  g.setRowData(2, std::string("i12"));
  g.setTextMatrix(2, 2, "2");
  g.setRowData(3, std::string("i13"));
  g.setTextMatrix(3, 2, "0");
  g.setRowData(4, std::string("x14"));  // no result: neither matches nor hides
  g.setTextMatrix(4, 2, "0");
  // Row 2 has "i12" and quantity 2 and matches; row 3 has quantity 0 and is hidden; row 4 has
  // quantity 0 as well but does not start with "i", so it is left as it was.
  CC::FilterOutlineGrid(g, 2, 2, "i", 1);
  EXPECT_FALSE(g.rowHidden(2));
  EXPECT_TRUE(g.rowHidden(3));
  EXPECT_FALSE(g.rowHidden(4));
  EXPECT_FALSE(g.isCollapsed(1));

  // Mode 3: a source letter the text contains; "N" rows on level 1 count for their children.
  ui::FlexGrid& s = Grid(5, 3);
  const int levels[] = {0, 1, 2, 1, 2};
  // None of C, M and U occurs in the text "I", so no row matches by its letter. What separates the
  // two sections is the "N" in row 1.
  const char* letters[] = {"", "N", "C", "M", "U"};
  for (int r = 1; r < 5; ++r) {
    CC::MakeGridOutlineRow(s, r, levels[r]);
    s.setCell(ui::CellProp::Data, r, 1, std::string(letters[r]));
  }
  CC::FilterOutlineGrid(s, 3, 1, "I", 0);
  EXPECT_FALSE(s.rowHidden(1));
  EXPECT_FALSE(s.isCollapsed(1));  // the special row counts as matching for its branch
  EXPECT_TRUE(s.rowHidden(2));
  EXPECT_TRUE(s.rowHidden(3));
  // Unlike row 1, the "M" row has no special standing: its one child fails, so it is both hidden
  // and closed.
  EXPECT_TRUE(s.isCollapsed(3));
  EXPECT_TRUE(s.rowHidden(4));
}

TEST_F(GridHelpersTest, FitToContents) {
  ui::FlexGrid& g = Grid(4, 3);
  g.setColWidth(0, 500);
  g.setColWidth(1, 1000);
  g.setColWidth(2, 2000);
  for (int r = 0; r < 4; ++r) g.setRowHeight(r, 300);
  g.setRowHidden(3, true);
  CC::FitGridColumnWidths(g, true, 0, 0, true, false);
  // The first column counts as it is, the others with 15 more: 500 + 1015 + 2015, and 15 + 285 on
  // top, gives 3830.
  EXPECT_EQ(g.width(), 500 + 1015 + 2015 + 15 + 285);
  // Heights follow the same rule: 300 for the first row, 315 for rows 1 and 2, nothing for the
  // hidden row 3.
  EXPECT_EQ(g.height(), 300 + 315 + 315);
  g.setColHidden(2, true);
  CC::FitGridColumnWidths(g, false, 1200, 0, false, false);
  // The visible columns alone need 500 + 1015 = 1515, so the limit of 1200 decides.
  EXPECT_EQ(g.width(), 1200);  // capped
  EXPECT_EQ(g.height(), 300 + 315 + 315);
}

TEST_F(GridHelpersTest, ChangedCellsOfTheListingHighlighted) {
  // Two blocks of two rows: rows 1-2 (RowData of row 2 ends the block) and rows 3-4.
  ui::FlexGrid& g = Grid(5, 3);
  // Starts with identical rows, so the differences set below are the only ones.
  for (int r = 1; r < 5; ++r) {
    g.setTextMatrix(r, 1, "A");
    g.setTextMatrix(r, 2, "B");
  }
  // A row value marks the last row of a block; comparison with the row above does not reach across
  // it.
  g.setRowData(2, std::int32_t{1});
  g.setRowData(4, std::int32_t{1});
  g.setTextMatrix(2, 1, "A2");
  g.setTextMatrix(3, 2, "C");  // first row of the second block: never highlighted
  // Selects the change marking tested here; it is a static preference and goes back to 1 at the
  // end.
  COMPDATA::ModelDataPrefs.MDChangeType = 3;
  const ui::Color white = ui::kWhite;
  // Row 0 means the whole listing. Cell 2,1 holds "A2" below "A" and is marked; 2,2 holds "B"
  // below "B" and is not.
  CC::HighlightChangedGridCells(g, 0, white);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::BackColor, 2, 1)), 8453888);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Border, 2, 1)), 2);  // last row of a block: thick bottom
  EXPECT_NE(ui::ToInt(g.cell(ui::CellProp::BackColor, 3, 2)), 8453888);
  EXPECT_NE(ui::ToInt(g.cell(ui::CellProp::BackColor, 2, 2)), 8453888);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::BackColor, 4, 2)), 8453888);  // "B" below "C"
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Border, 4, 2)), 1);           // the grid's last row

  // One row re-examined after an edit: an unchanged cell loses its highlight.
  g.setTextMatrix(2, 1, "A");
  // A row number limits the pass to that row. Cell 2,1 equals the one above again, so colour and
  // border both have to be taken back.
  CC::HighlightChangedGridCells(g, 2, white);
  EXPECT_EQ(static_cast<ui::Color>(ui::ToInt(g.cell(ui::CellProp::BackColor, 2, 1))), white);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Border, 2, 1)), 0);
  COMPDATA::ModelDataPrefs.MDChangeType = 1;
}

TEST_F(GridHelpersTest, OutlineRowStates) {
  ui::FlexGrid& g = Grid(6, 2);
  // Two sections: row 1 with items 2 and 3, row 4 with item 5.
  const int levels[] = {0, 1, 2, 2, 1, 2};
  for (int r = 1; r < 6; ++r) CC::MakeGridOutlineRow(g, r, levels[r]);
  CC::CollapseAllGridRows(g);
  // Rows without children report the collapsed state as well, not just the sections.
  for (int r = 1; r < 6; ++r) EXPECT_TRUE(g.isCollapsed(r));
  CC::ExpandAllGridRows(g);
  for (int r = 1; r < 6; ++r) EXPECT_FALSE(g.isCollapsed(r));
  // Starts from the fully expanded outline, so the rows found collapsed afterwards were closed by
  // this call. It works on the children of row 1 and leaves that row selected.
  CC::SetOutlineSubRowsState(ui::OutlineCollapsed, g, 1);
  EXPECT_TRUE(g.isCollapsed(2));
  EXPECT_TRUE(g.isCollapsed(3));
  EXPECT_FALSE(g.isCollapsed(5));  // another section's branch is not touched
  EXPECT_TRUE(g.isSelected(1));
}

}  // namespace
