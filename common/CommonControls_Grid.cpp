// CommonControls: helpers of the data grids.
#include <algorithm>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Grid.h"

namespace CommonControls {

// The drop-down arrow the window layer draws for a list cell.
const char* const kComboPicture = "dropdown";

ui::Twips ComboPictureHeight() {
  // The registered picture decides the height; 16 pixels stand in when it is not registered.
  if (const ui::PictureInfo* info = ui::PictureRegistry::instance().find(kComboPicture)) return info->height;
  return 16 * ui::kTwipsPerPixel;
}

namespace {

constexpr ui::Color kSectionGrey = 14737632;
constexpr ui::Color kValueBlue = 16711680;

// Row, column and cell values compare as numbers when both are numbers, else as texts.
bool SameValue(const ui::Value& a, const ui::Value& b) {
  bool aText = std::holds_alternative<std::string>(a), bText = std::holds_alternative<std::string>(b);
  // Two empty values match before any conversion is tried.
  if (ui::IsEmpty(a) && ui::IsEmpty(b)) return true;
  if (!aText && !bText) return ui::ToDouble(a) == ui::ToDouble(b);
  return ui::ToText(a) == ui::ToText(b);
}

int CheckState(const ui::FlexGrid& grid, int r, int c) { return grid.cellChecked(r, c); }

// Keeps a grid hidden while a helper works on it.
class HiddenWhileWorking {
 public:
  // The earlier visibility is remembered and put back by the destructor, so early returns and
  // exceptions restore it as well, and a grid that was already hidden stays hidden.
  explicit HiddenWhileWorking(ui::FlexGrid& grid) : grid_(grid), was_(grid.visible()) { grid_.setVisible(false); }
  ~HiddenWhileWorking() { grid_.setVisible(was_); }
  HiddenWhileWorking(const HiddenWhileWorking&) = delete;
  HiddenWhileWorking& operator=(const HiddenWhileWorking&) = delete;

 private:
  ui::FlexGrid& grid_;
  bool was_;
};

int NewCheckState(int mode, int state) {
  switch (mode) {
    case -1: return ui::CheckChecked;
    case 0: return ui::CheckUnchecked;
    // Any state other than checked turns into checked, so the callers leave out cells without a
    // check box before they ask.
    case 1: return state == ui::CheckChecked ? ui::CheckUnchecked : ui::CheckChecked;
    default: return state;
  }
}

}  // namespace

std::int32_t FindGridRowByRowData(const ui::FlexGrid& grid, const ui::Value& value, std::int32_t firstRow) {
  std::int32_t found = -1;
  // The loop does not stop at a hit, so the last matching row wins: matches in rows 3 and 7 give
  // 7. A negative firstRow starts at row 0.
  for (std::int32_t r = std::max(firstRow, 0); r < grid.rows(); ++r)
    if (SameValue(grid.rowData(r), value)) found = r;
  return found;
}

void DeleteCurrentGridColumn(ui::FlexGrid& grid) {
  if (grid.cols() < 1 || grid.col() < 0 || grid.col() >= grid.cols()) return;
  // Reducing the column count cuts columns off the right end, so the current column has to be
  // moved there first.
  grid.moveCol(grid.col(), grid.cols() - 1);
  grid.setCols(grid.cols() - 1);
}

void RemoveGridColumnsByData(ui::FlexGrid& grid, const ui::Value& value) {
  int removed = 0;
  // Going from right to left, a column that slides into a freed place has already been tested.
  // Columns A X B X become A B X X, and cutting two from the end leaves A B.
  for (int c = grid.cols() - 1; c >= 0; --c) {
    if (!SameValue(grid.colData(c), value)) continue;
    grid.moveCol(c, grid.cols() - 1);
    ++removed;
  }
  if (removed > 0) grid.setCols(grid.cols() - removed);
}

void CollapseAllGridRows(ui::FlexGrid& grid) {
  // Row 0 is left out, as in most loops here that start at 1.
  for (int r = 1; r < grid.rows(); ++r) grid.setIsCollapsed(r, true);
}

void ExpandAllGridRows(ui::FlexGrid& grid) {
  for (int r = 1; r < grid.rows(); ++r) {
    grid.setIsCollapsed(r, false);
    // Expanding also drops the selection of each row from 1 on; collapsing leaves it alone.
    grid.setIsSelected(r, false);
  }
}

void MakeGridOutlineRow(ui::FlexGrid& grid, std::int32_t row, int level) {
  grid.setIsSubtotal(row, true);
  grid.setRowOutlineLevel(row, level);
}

void SetOutlineSubRowsState(int state, ui::FlexGrid& grid, std::int32_t row) {
  if (row < 0 || row >= grid.rows()) return;
  // The branch is found by levels alone: with levels 1, 2, 3, 2, 1 and the first of these rows
  // given, the next three are changed. The row itself keeps its state, and any state other than
  // collapsed expands.
  int level = grid.rowOutlineLevel(row);
  // The rows below the row, down to the first that is not deeper (the end of its branch).
  for (int r = row + 1; r < grid.rows() && grid.rowOutlineLevel(r) > level; ++r)
    grid.setIsCollapsed(r, state == ui::OutlineCollapsed);
  // The given row ends up as the one selected row from row 1 down.
  for (int r = 1; r < grid.rows(); ++r) grid.setIsSelected(r, false);
  grid.setIsSelected(row, true);
}

void UncheckGridColumn(ui::FlexGrid& grid, std::int32_t column) {
  if (column < 0 || column >= grid.cols()) return;
  // Writes the unchecked state to every cell of the column below row 0, including cells that had
  // no check box; SetGridColumnChecks skips those.
  for (int r = 1; r < grid.rows(); ++r) grid.setCell(ui::CellProp::Checked, r, column, ui::CheckUnchecked);
}

std::int32_t CountGridCheckedCells(const ui::FlexGrid& grid, std::int32_t column) {
  std::int32_t n = 0;
  // Row 0 is left out of the count whatever it holds; the save and compare functions below rely on
  // this same count.
  for (int r = 1; r < grid.rows(); ++r)
    if (CheckState(grid, r, column) == ui::CheckChecked) ++n;
  return n;
}

void SetUncheckedGridRowsHidden(ui::FlexGrid& grid, std::int32_t column, bool hide) {
  // Rows whose cell has no check box, and checked rows, keep their visibility. Calling again with
  // hide false brings the unchecked rows back.
  for (int r = 1; r < grid.rows(); ++r)
    if (CheckState(grid, r, column) == ui::CheckUnchecked) grid.setRowHidden(r, hide);
}

void SaveGridCheckState(const ui::FlexGrid& grid, std::int32_t column, std::int32_t& count,
                        std::vector<bool>& flags, bool skipRow0) {
  if (grid.rows() == 0 || (grid.rows() == 1 && skipRow0)) {
    count = 0;
    flags.clear();
    return;
  }
  count = CountGridCheckedCells(grid, column);
  flags.assign(static_cast<std::size_t>(grid.rows()), false);
  // The flags are already all false, and HasGridCheckStateChanged does not read them when both
  // counts are 0.
  if (count <= 0) return;
  for (int r = skipRow0 ? 1 : 0; r < grid.rows(); ++r)
    flags[static_cast<std::size_t>(r)] = CheckState(grid, r, column) == ui::CheckChecked;
}

bool HasGridCheckStateChanged(const ui::FlexGrid& grid, std::int32_t column, std::int32_t savedCount,
                              const std::vector<bool>& savedFlags, bool skipRow0) {
  std::int32_t now = CountGridCheckedCells(grid, column);
  // The cheap count test comes first; the flags are needed only when the same number of cells is
  // checked. Saved rows 2 and 5 against rows 2 and 6 now both count 2, and row 5 gives the
  // difference.
  if (now != savedCount) return true;
  if (now == 0) return false;
  for (int r = skipRow0 ? 1 : 0; r < grid.rows(); ++r) {
    // Rows added since the save have no flag and count as unchecked, which also keeps the index
    // inside the vector.
    bool saved = r < static_cast<int>(savedFlags.size()) && savedFlags[static_cast<std::size_t>(r)];
    if ((CheckState(grid, r, column) == ui::CheckChecked) != saved) return true;
  }
  return false;
}

void SetGridCheckCells(int mode, ui::FlexGrid& grid) {
  if (mode < -1 || mode > 1) return;
  HiddenWhileWorking hidden(grid);
  for (int r = 0; r < grid.rows(); ++r) {
    for (int c = 0; c < grid.cols(); ++c) {
      int state = CheckState(grid, r, c);
      // Cells without a check box must stay without one; writing a state would give them a box.
      if (state == ui::CheckNone) continue;
      grid.setCell(ui::CellProp::Checked, r, c, NewCheckState(mode, state));
    }
    if (mode == -1 && grid.isCollapsed(r)) grid.setIsCollapsed(r, false);
  }
}

void SetGridColumnChecks(int mode, ui::FlexGrid& grid, std::int32_t column, bool skipRow0) {
  if (mode < -1 || mode > 1 || column < 0 || column >= grid.cols()) return;
  // The current cell is noted before the work and selected again afterwards if it has moved.
  int row = grid.row(), col = grid.col();
  {
    // The inner block ends the hiding, so the grid has its old visibility back before select is
    // called.
    HiddenWhileWorking hidden(grid);
    for (int r = skipRow0 ? 1 : 0; r < grid.rows(); ++r) {
      int state = CheckState(grid, r, column);
      if (state != ui::CheckNone) grid.setCell(ui::CellProp::Checked, r, column, NewCheckState(mode, state));
    }
  }
  if (grid.row() != row || grid.col() != col) grid.select(row, col);
}

bool AreGridCellsFilled(const ui::FlexGrid& grid, std::int32_t row, std::int32_t firstColumn,
                        std::int32_t lastColumn, bool allRequired) {
  if (allRequired) {
    // An empty column range counts as not filled in both modes; without this test the loop would
    // fall through to true.
    if (firstColumn > lastColumn) return false;
    for (std::int32_t c = firstColumn; c <= lastColumn; ++c)
      if (grid.textMatrix(row, c).empty()) return false;
    return true;
  }
  for (std::int32_t c = firstColumn; c <= lastColumn; ++c)
    if (!grid.textMatrix(row, c).empty()) return true;
  return false;
}

void ReplaceGridCellText(ui::FlexGrid& grid, const std::string& oldText, const std::string& newText) {
  for (int r = 1; r < grid.rows(); ++r)
    for (int c = 1; c < grid.cols(); ++c)
      if (grid.textMatrix(r, c) == oldText) grid.setTextMatrix(r, c, newText);
}

void ClearNonNumericGridCells(ui::FlexGrid& grid, std::int32_t row, std::int32_t column) {
  bool allRows = row < 0 || row >= grid.rows(), allCols = column < 0 || column >= grid.cols();
  // An index outside the grid widens that direction to everything from 1 on, so row 0 and column 0
  // are changed only when asked for by number.
  int r1 = allRows ? 1 : row, r2 = allRows ? grid.rows() - 1 : row;
  int c1 = allCols ? 1 : column, c2 = allCols ? grid.cols() - 1 : column;
  for (int r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) {
      std::string text = grid.textMatrix(r, c);
      if (!CommonNumbers::IsNumericRegional(text)) text.clear();
      // The number test sees the text with its line breaks; they are stripped afterwards from what
      // passed.
      text = CommonStrings::RemoveAll(CommonStrings::RemoveAll(text, "\n"), "\r");
      grid.setTextMatrix(r, c, text);
    }
  }
}

std::int32_t GetGridColumnAtX(const ui::FlexGrid& grid, ui::Twips x) {
  if (grid.cols() < 1) return 0;
  ui::Twips total = grid.colWidth(0);
  int c = std::max(grid.fixedCols(), 1) - 1;
  // With one fixed column and widths 500, 1000 and 1000, an x of 1200 passes 500, reaches 1500 and
  // gives column 1. An x exactly on an edge belongs to the column on its left, and an x past the
  // last column gives 0, the same answer as column 0.
  while (total < x) {
    if (c + 1 >= grid.cols()) return 0;
    ++c;
    total += grid.colWidth(c);
  }
  return c;
}

std::int32_t GetGridRowAtY(const ui::FlexGrid& grid, ui::Twips y) {
  if (grid.rows() < 1) return 0;
  ui::Twips total = grid.rowHeight(0);
  // Counting resumes at the first scrolled row, since the rows above it take no room on the
  // screen. With rows 300 high and topRow 5, a y of 700 passes 300 and 600, reaches 900 and gives
  // row 6.
  int r = std::max(grid.topRow, 1) - 1;
  while (total < y) {
    if (r + 1 >= grid.rows()) return 0;
    ++r;
    total += grid.rowHeight(r);
  }
  return r;
}

void SetGridEnabled(ui::FlexGrid& grid, bool enabled, bool clearText) {
  if (enabled) {
    grid.setBackColor(ui::kWindowBackground);
    grid.selectionLook = 0;
  } else {
    grid.setBackColor(ui::kButtonFace);
    grid.selectionLook = 4;
    // Text is cleared only when the grid turns inactive, and fixed rows and columns keep theirs.
    if (clearText) {
      for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        for (int c = grid.fixedCols(); c < grid.cols(); ++c) grid.setTextMatrix(r, c, "");
    }
  }
  grid.setEnabled(enabled);
}

std::int32_t AddGridSectionRow(ui::FlexGrid& grid, const std::string& title, const ui::Value& cellValue,
                               const ui::Value& rowValue) {
  grid.addItem(title + "\t\t\t\t");
  // The item was just appended, so the new row is the last one.
  int r = grid.rows() - 1;
  grid.setIsSubtotal(r, true);
  grid.setCell(ui::CellProp::Alignment, r, 0, ui::AlignLeftCenter);
  grid.setCell(ui::CellProp::FontBold, r, 0, 1);
  // The cell value goes into the data of column 2, which is separate from its text; the arrow
  // functions below read this data to decide where a drop-down arrow belongs.
  grid.setCell(ui::CellProp::Data, r, 2, cellValue);
  grid.setCell(ui::CellProp::BackColor, r, 0, r, grid.cols() - 1, static_cast<std::int32_t>(kSectionGrey));
  grid.setRowData(r, rowValue);
  return 0;
}

void AddGridDataRow(ui::FlexGrid& grid, const std::string& label, const std::string& valueText,
                    const ui::Value& cellValue, const ui::Value& rowValue,
                    const std::string& secondColumnText) {
  // The three leading tabs put the label in column 3 and the value in column 4; columns 0 to 2
  // start without text.
  grid.addItem("\t\t\t" + label + "\t" + valueText);
  int r = grid.rows() - 1;
  grid.setIsSubtotal(r, false);
  grid.setRowOutlineLevel(r, 2);
  grid.setCell(ui::CellProp::Checked, r, 1, ui::CheckUnchecked);
  grid.setCell(ui::CellProp::Alignment, r, 1, ui::AlignCenterCenter);
  grid.setCell(ui::CellProp::Data, r, 2, cellValue);
  // The value is written in blue unless its cell already has that blue as background, where it
  // could not be read.
  bool blueBack = static_cast<ui::Color>(ui::ToInt(grid.cell(ui::CellProp::BackColor, r, 4))) == kValueBlue;
  ui::Color fore = blueBack ? ui::kWindowText : kValueBlue;
  grid.setCell(ui::CellProp::ForeColor, r, 4, static_cast<std::int32_t>(fore));
  grid.setRowData(r, rowValue);
  if (!secondColumnText.empty()) grid.setTextMatrix(r, 2, secondColumnText);
}

void ShowGridComboArrows(ui::FlexGrid& grid) {
  for (int r = 0; r < grid.rows(); ++r) {
    for (int c = 0; c < grid.cols(); ++c) {
      // Any non-zero cell data earns an arrow and zero removes the picture, so a picture of
      // another kind does not survive this pass.
      if (ui::ToDouble(grid.cell(ui::CellProp::Data, r, c)) != 0) {
        grid.setCell(ui::CellProp::Picture, r, c, std::string(kComboPicture));
        grid.setCell(ui::CellProp::PictureAlignment, r, c, ui::AlignRightCenter);
      } else {
        grid.setCell(ui::CellProp::Picture, r, c, std::string());
      }
    }
  }
  COMMON::EnsureGridRowHeightForCombo(grid, -1);
}

void RefreshGridComboArrows(ui::FlexGrid& grid) { ShowGridComboArrows(grid); }

void RefreshGridComboButtons(ui::FlexGrid& grid, std::int32_t column, std::int32_t row) {
  int r1 = row < 0 ? 0 : row, r2 = row < 0 ? grid.rows() - 1 : row;
  int c1 = column < 0 ? 0 : column, c2 = column < 0 ? grid.cols() - 1 : column;
  // A negative row or column means all of them, and the second bound keeps a given index that is
  // too large from touching any cell.
  for (int r = r1; r <= r2 && r < grid.rows(); ++r) {
    for (int c = c1; c <= c2 && c < grid.cols(); ++c) {
      double value = ui::ToDouble(grid.cell(ui::CellProp::Data, r, c));
      // Stricter than ShowGridComboArrows: 1 adds the arrow, 0 removes it, and another value, such
      // as 2, leaves the picture as it is.
      if (value == 1) {
        grid.setCell(ui::CellProp::Picture, r, c, std::string(kComboPicture));
        grid.setCell(ui::CellProp::PictureAlignment, r, c, ui::AlignRightCenter);
      } else if (value == 0) {
        grid.setCell(ui::CellProp::Picture, r, c, std::string());
      }
    }
  }
  COMMON::EnsureGridRowHeightForCombo(grid, row);
}

// ---- outline filter -------------------------------------------------------------------------

int TestOutlineGridRow(const ui::FlexGrid& grid, std::int32_t row, int mode, std::int32_t column,
                       const std::string& text, int length) {
  switch (mode) {
    case 1:
      return CheckState(grid, row, column) == ui::CheckChecked ? 1 : 0;
    case 2: {
      std::string data = ui::ToText(grid.rowData(row));
      // The length sets how much of the row data is compared: "PIPE" with length 4 accepts
      // "PIPE12", with length 5 it does not. An empty text accepts all row data, so the number in
      // the column alone decides.
      std::string start = length > 0 ? data.substr(0, static_cast<std::size_t>(length)) : std::string();
      if (text.empty() || start == text)
        return CommonNumbers::ParseIntegerValue(grid.textMatrix(row, column)) > 0 ? 1 : 0;
      return -1;  // no result: matches nothing and hides nothing
    }
    case 3: {
      std::string value = ui::ToText(grid.cell(ui::CellProp::Data, row, column));
      // "N" is the loss catalogue's letter for a source it does not know (number -999): such
      // rows head the losses of every source.
      if (value == "N") return 2;
      // The search runs from the cell to the text, so the text can list several accepted values;
      // an empty cell value is found in any text.
      return text.find(value) != std::string::npos ? 1 : 0;
    }
    default:
      return -1;
  }
}

namespace {

// Filters the group that starts at row r (all rows of its level, with their branches) and leaves
// r at the first row after it. True when a row of the group matched.
bool FilterOutlineGridLevel(ui::FlexGrid& grid, int& r, int mode, std::int32_t column,
                            const std::string& text, int length) {
  int level = grid.rowOutlineLevel(r);
  // The group starts expanded; its parent is collapsed later if nothing in it matched.
  grid.setIsCollapsed(r, false);
  bool matched = false;
  int parent = -1;
  bool parentCounts = false;
  while (r < grid.rows()) {
    int rowLevel = grid.rowOutlineLevel(r);
    // A shallower row belongs to a caller's group, so r stays on it for that caller to handle.
    if (rowLevel < level) break;
    if (rowLevel == level) {
      int result = TestOutlineGridRow(grid, r, mode, column, text, length);
      // Result 1 keeps the row, 0 hides it, and 2 and -1 neither hide it nor count as a match.
      if (result == 0) grid.setRowHidden(r, true);
      if (result == 1) matched = true;
      parent = r;
      // Such a row stays open even when its branch matches nothing: it matched itself, or it is a
      // level 1 heading that applies to every source.
      parentCounts = result == 1 || (result == 2 && rowLevel == 1 && mode == 3);
      ++r;
      continue;
    }
    // A deeper row starts the branch of the row above: filter it as a group of its own.
    if (FilterOutlineGridLevel(grid, r, mode, column, text, length)) {
      matched = true;
    } else if (parent >= 0 && !parentCounts) {
      // The branch had no match and its parent does not count by itself. At level 1 the parent
      // stays visible but collapsed; at deeper levels it is hidden as well.
      grid.setIsCollapsed(parent, true);
      if (grid.rowOutlineLevel(parent) != 1) grid.setRowHidden(parent, true);
    }
  }
  return matched;
}

}  // namespace

void FilterOutlineGrid(ui::FlexGrid& grid, int mode, std::int32_t column, const std::string& text,
                       int length) {
  // Nothing in the filter shows a hidden row again, so rows hidden by an earlier filter must be
  // shown before a wider one is applied.
  if (column < 0 || column >= grid.cols()) return;
  int r = 1;
  while (r < grid.rows()) {
    int before = r;
    FilterOutlineGridLevel(grid, r, mode, column, text, length);
    if (r == before) ++r;  // never stall on a row shallower than the one before it
  }
}

void FitGridColumnWidths(ui::FlexGrid& grid, bool fitHeight, ui::Twips maximumWidth,
                         ui::Twips maximumHeight, bool addScrollWidth, bool addScrollHeight) {
  const ui::Twips pixel = ui::kTwipsPerPixel;
  // Column 0 is counted even when hidden. Each further visible column adds its width and one
  // pixel, and one more pixel closes the grid: 600, 900 and 900 twips give 2400 plus three pixels.
  ui::Twips width = grid.cols() > 0 ? grid.colWidth(0) : 0;
  for (int c = 1; c < grid.cols(); ++c)
    if (!grid.colHidden(c)) width += grid.colWidth(c) + pixel;
  width += pixel;
  if (addScrollWidth) width += 285;
  // The limit comes after the extra width, so the maximum holds for the total; 0 means no limit.
  // The height follows the same order.
  if (maximumWidth > 0 && width > maximumWidth) width = maximumWidth;
  ui::Twips height = -1;
  if (fitHeight) {
    height = grid.rows() > 0 ? grid.rowHeight(0) : 0;
    for (int r = 1; r < grid.rows(); ++r)
      if (!grid.rowHidden(r)) height += grid.rowHeight(r) + pixel;
    if (addScrollHeight) height += 285;
    if (maximumHeight > 0 && height > maximumHeight) height = maximumHeight;
  }
  grid.move(grid.left(), grid.top(), width, height);
}

// ---- change highlighting of the model data listing -------------------------------------------

namespace {

// Row data above 0 marks the last row of a block, so the row after it opens a new one and is not
// compared with it.
bool EndsBlock(const ui::FlexGrid& grid, int r) { return ui::ToDouble(grid.rowData(r)) > 0; }

// Border codes of a highlighted cell: 1 a thin frame, 2 a thin frame with a thick bottom edge.
void MarkCell(ui::FlexGrid& grid, int r, int c, bool mark, ui::Color restoreColour) {
  int type = COMPDATA::ModelDataPrefs.MDChangeType;
  // Type 1 colours the cell, 2 draws a border and 3 does both; any other type leaves the cell
  // alone.
  if (type == 1 || type == 3) {
    ui::Color colour = mark ? static_cast<ui::Color>(COMPDATA::ModelDataPrefs.MDChangeColor) : restoreColour;
    grid.setCell(ui::CellProp::BackColor, r, c, static_cast<std::int32_t>(colour));
  }
  if (type == 2 || type == 3) {
    int border = 0;
    // The thick edge closes a block, except on the last row of the grid, where no block follows.
    if (mark) border = (EndsBlock(grid, r) && r < grid.rows() - 1) ? 2 : 1;
    grid.setCell(ui::CellProp::Border, r, c, border);
  }
}

}  // namespace

void HighlightChangedGridCells(ui::FlexGrid& grid, std::int32_t row, ui::Color restoreColour) {
  if (row < 0 || row >= grid.rows()) return;
  int first = 1, last = grid.rows() - 1;
  // Row 0 stands for the whole grid; any other row limits the work to itself and the row above.
  bool single = row != 0;
  if (single) {
    // The first row of a block has nothing above it to differ from.
    if (row == 1 || EndsBlock(grid, row - 1)) return;
    first = row - 1;
    last = row;
  }
  for (int c = 1; c < grid.cols(); ++c) {
    for (int r = first; r <= last; ++r) {
      if (r <= 1 || EndsBlock(grid, r - 1)) continue;  // the first row of a block
      // A cell is marked when it differs from the one above: 10, 10, 12 marks the 12. Marks are
      // taken back just for the given row, so a pass over the whole grid leaves equal cells as
      // they are.
      if (grid.textMatrix(r, c) != grid.textMatrix(r - 1, c)) MarkCell(grid, r, c, true, restoreColour);
      else if (single && r == row) MarkCell(grid, r, c, false, restoreColour);
    }
  }
  // The current cell moves to the top left corner, so a caller that needs its old position must
  // save it first.
  grid.select(0, 0);
}

}  // namespace CommonControls
