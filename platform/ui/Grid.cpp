/*
 * Stores a grid's rows, columns and cells and runs its outline, selection and cell editing. Cells
 * are created row by row on demand: find only looks, while at creates what a write needs. A row
 * may draw its text from a shared source through its item number; cellText hides the difference,
 * and ownText copies such a row into its own cells before a write. Changes to the row or column
 * count pass through reshape, which keeps the vectors, fixed counts and selection in step. An edit
 * goes from editCell to commitEdit or cancelEdit, and event handlers can refuse its start or its
 * result.
 */
#include "platform/ui/Grid.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace ui {

namespace {
constexpr Twips kDefaultColWidth = 960;
constexpr Twips kDefaultRowHeight = 240;
constexpr Twips kCellPadding = 120;

// A colour given as a signed or unsigned 32-bit number (system colours often come as negative
// 32-bit integers); a value outside both ranges gives 0.
Color ColorOf(const Value& v) {
  const double d = ToDouble(v);
  // The test is negated so that NaN, which fails both comparisons, gives 0 as well. Going through
  // a 64-bit integer lets -1 wrap to 0xFFFFFFFF, the value that cell() reads as "use the grid's
  // own colour".
  if (!(d >= -2147483648.0 && d <= 4294967295.0)) return 0;
  return static_cast<Color>(static_cast<std::int64_t>(d));
}

// Empty parts are kept, so n separators give n + 1 parts: "a||b" gives three, and an empty string
// gives one empty part.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char ch : s) {
    if (ch == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  out.push_back(cur);
  return out;
}

// Lines separated by CR LF, LF or CR.
std::vector<std::string> SplitLines(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char ch = s[i];
    if (ch == '\r' || ch == '\n') {
      out.push_back(cur);
      cur.clear();
      // Skips the LF of a CR LF pair, which would otherwise count as a second, empty line.
      if (ch == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      cur += ch;
    }
  }
  // A final line break adds no empty line: "a\r\n" gives one line, "a\n\nb" gives three, and empty
  // text gives none.
  if (!cur.empty()) out.push_back(cur);
  return out;
}
}  // namespace

const FlexGrid::Style& FlexGrid::Cell::style() const {
  static const Style plain;
  return extra ? extra->style : plain;
}

FlexGrid::FlexGrid(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
  rows_ = cols_ = 0;
  reshape(2, 2);
}

// Creates the row's cells up to the current column count if they are missing. Neither index is
// checked, so callers test them first, and the reference holds only until the row's cells are
// resized.
FlexGrid::Cell& FlexGrid::at(int r, int c) {
  Cells& cells = rowInfo_[static_cast<std::size_t>(r)].extra().cells;
  if (cells.size() < static_cast<std::size_t>(cols_)) cells.resize(static_cast<std::size_t>(cols_));
  return cells[static_cast<std::size_t>(c)];
}

// Null means that nothing is stored for the cell, which readers treat as empty text and plain
// style. The row index must already be valid.
const FlexGrid::Cell* FlexGrid::find(int r, int c) const {
  const Cells* cells = rowInfo_[static_cast<std::size_t>(r)].cells();
  return cells && static_cast<std::size_t>(c) < cells->size() ? &(*cells)[static_cast<std::size_t>(c)] : nullptr;
}

const FlexGrid::Style& FlexGrid::styleOf(int r, int c) const {
  static const Style plain;
  const Cell* x = find(r, c);
  return x ? x->style() : plain;
}

std::string FlexGrid::cellText(int r, int c) const {
  const RowInfo& info = rowInfo_[static_cast<std::size_t>(r)];
  if (info.item >= 0 && source_) {
    // sourceCol travels with the column in moveCol, so a moved column still reads its original
    // source column. A negative value gives empty text.
    const int column = colInfo_[static_cast<std::size_t>(c)].sourceCol;
    return column >= 0 ? source_->cellText(info.item, column) : std::string();
  }
  const Cell* x = find(r, c);
  return x ? x->text : std::string();
}

std::string& FlexGrid::ownText(int r, int c) {
  RowInfo& info = rowInfo_[static_cast<std::size_t>(r)];
  if (info.item >= 0) {
    // The whole row is copied, not just column c, because once item is -1 cellText no longer asks
    // the source and the other columns would turn blank. For the same reason item is reset only
    // after the loop.
    for (int k = 0; k < cols_; ++k) {
      std::string text = cellText(r, k);
      at(r, k).text = std::move(text);
    }
    info.item = -1;
  }
  return at(r, c).text;
}

void FlexGrid::setCellSource(std::shared_ptr<const GridCellSource> source) {
  // Rows tied to the old source take their text over while source_ still points to it. One ownText
  // call on column 0 converts the full row. The new source then starts with column c reading
  // source column c.
  for (int r = 0; r < rows_; ++r)
    if (rowInfo_[static_cast<std::size_t>(r)].item >= 0) ownText(r, 0);
  source_ = std::move(source);
  for (int c = 0; c < cols_; ++c) colInfo_[static_cast<std::size_t>(c)].sourceCol = source_ ? c : -1;
  changed(Prop::Text);
}

void FlexGrid::setRowItem(int r, int item) {
  if (r < 0 || r >= rows_) return;
  RowInfo& info = rowInfo_[static_cast<std::size_t>(r)];
  // A negative item detaches the row. Its own text is cleared in either case, while styles and
  // cell data stay.
  info.item = item < 0 ? -1 : item;
  if (Cells* cells = info.cells())
    for (Cell& cell : *cells) cell.text.clear();
  if (redraw) changed(Prop::Text);
}

void FlexGrid::reshape(int rows, int cols) {
  rows = std::max(0, rows);
  cols = std::max(0, cols);
  rows_ = rows;
  cols_ = cols;
  // Rows that already hold cells are fitted to the new width; growing the grid leaves existing
  // text in place. The selection is clamped last, since it depends on the new counts.
  rowInfo_.resize(static_cast<std::size_t>(rows));
  for (RowInfo& info : rowInfo_)
    if (Cells* cells = info.cells()) cells->resize(static_cast<std::size_t>(cols));
  colInfo_.resize(static_cast<std::size_t>(cols));
  fixedRows_ = std::min(fixedRows_, rows_);
  fixedCols_ = std::min(fixedCols_, cols_);
  clampSelection();
  changed(Prop::Items);
}

void FlexGrid::clampSelection() {
  // Code may make a fixed cell current (to read or style it); only editing is barred there.
  auto clampRow = [&](int r) { return std::clamp(r, 0, std::max(0, rows_ - 1)); };
  // The inner max keeps the upper bound at 0 in an empty grid, as clamp needs a range that is not
  // reversed. The current cell is then 0, 0 although no such cell exists, so users of it still
  // have to test valid().
  auto clampCol = [&](int c) { return std::clamp(c, 0, std::max(0, cols_ - 1)); };
  row_ = clampRow(row_);
  rowSel_ = clampRow(rowSel_);
  col_ = clampCol(col_);
  colSel_ = clampCol(colSel_);
}

void FlexGrid::setRows(int n) {
  // The open edit belongs to row_ and col_, which the new shape may move or remove, so it is
  // dropped first.
  if (editing_) cancelEdit();
  reshape(n, cols_);
}
void FlexGrid::setCols(int n) {
  if (editing_) cancelEdit();
  reshape(rows_, n);
}
void FlexGrid::setFixedRows(int n) {
  fixedRows_ = std::clamp(n, 0, rows_);
  clampSelection();
  changed(Prop::Layout);
}
void FlexGrid::setFixedCols(int n) {
  fixedCols_ = std::clamp(n, 0, cols_);
  clampSelection();
  changed(Prop::Layout);
}

std::string FlexGrid::textMatrix(int r, int c) const { return valid(r, c) ? cellText(r, c) : std::string(); }

void FlexGrid::setTextMatrix(int r, int c, const std::string& t) {
  if (!valid(r, c)) return;
  ownText(r, c) = t;
  if (redraw) changed(Prop::Text);
}

// Reads a leading number and ignores what follows: "12 kg" gives 12, while "abc" and cells outside
// the grid give 0.
double FlexGrid::valueMatrix(int r, int c) const {
  std::string t = textMatrix(r, c);
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  return (end == t.c_str()) ? 0.0 : v;
}

void FlexGrid::addItem(const std::string& tabbed, int index) {
  int at_ = (index >= 0 && index <= rows_) ? index : rows_;
  // Inserting before reshape puts the new row in its place. With 3 rows and index 1 the vector
  // grows to 4, and reshape(4) then finds the size already right. An index out of range appends.
  rowInfo_.insert(rowInfo_.begin() + at_, RowInfo{});
  reshape(rows_ + 1, cols_);
  auto parts = Split(tabbed, '\t');
  // Surplus parts are dropped, and columns without a part stay empty.
  for (int c = 0; c < cols_ && c < static_cast<int>(parts.size()); ++c) at(at_, c).text = parts[c];
  clampSelection();
}

void FlexGrid::removeItem(int r) {
  if (r < 0 || r >= rows_) return;
  if (editing_) cancelEdit();
  // Erasing comes first because reshape on its own cuts rows off at the end.
  rowInfo_.erase(rowInfo_.begin() + r);
  reshape(rows_ - 1, cols_);
}

void FlexGrid::clear() {
  for (RowInfo& info : rowInfo_) {
    // Swapping with an empty vector also frees the storage. Styles and cell data go with the text,
    // but heights, row data, outline levels and column settings remain.
    if (info.more) Cells().swap(info.more->cells);
    info.item = -1;
  }
  source_.reset();
  for (ColInfo& info : colInfo_) info.sourceCol = -1;
  changed(Prop::Text);
}

Value FlexGrid::rowData(int r) const {
  if (r < 0 || r >= rows_) return Value{};
  const RowInfo& info = rowInfo_[r];
  // The tag says which field holds the value. Real and Text may use info.more without a test
  // because setRowData creates it before setting the tag.
  switch (info.data) {
    case RowData::None: break;
    case RowData::Number: return info.number;
    case RowData::Real: return info.more->real;
    case RowData::Text: return info.more->text;
  }
  return Value{};
}
void FlexGrid::setRowData(int r, const Value& v) {
  if (r < 0 || r >= rows_) return;
  RowInfo& info = rowInfo_[r];
  // Releases the old string, which a later number would otherwise leave in memory unseen.
  if (info.data == RowData::Text) std::string().swap(info.more->text);
  if (const auto* number = std::get_if<std::int32_t>(&v)) {
    info.number = *number;
    info.data = RowData::Number;
  } else if (const auto* real = std::get_if<double>(&v)) {
    info.extra().real = *real;
    info.data = RowData::Real;
  } else if (const auto* text = std::get_if<std::string>(&v)) {
    info.extra().text = *text;
    info.data = RowData::Text;
  } else {
    // A value of another type is not stored, and rowData then returns an empty Value.
    info.data = RowData::None;
  }
}
Value FlexGrid::colData(int c) const { return (c >= 0 && c < cols_) ? colInfo_[c].data : Value{}; }
void FlexGrid::setColData(int c, const Value& v) {
  if (c >= 0 && c < cols_) colInfo_[c].data = v;
}

Value FlexGrid::cell(CellProp p, int r, int c) const {
  if (!valid(r, c)) return {};
  const Style& style = styleOf(r, c);
  switch (p) {
    // A negative alignment means the cell has none of its own and follows its column.
    case CellProp::Alignment: return style.alignment < 0 ? colInfo_[c].alignment : style.alignment;
    case CellProp::Picture: return style.picture;
    case CellProp::PictureAlignment: return style.pictureAlignment;
    case CellProp::Checked: return style.checked;
    // 0xFFFFFFFF marks a colour that is not set. Colours leave as signed 32-bit numbers, so those
    // above 0x7FFFFFFF read as negative; ColorOf accepts that form on the way back.
    case CellProp::BackColor: return static_cast<std::int32_t>(style.backColor == 0xFFFFFFFFu ? backColor() : style.backColor);
    case CellProp::ForeColor: return static_cast<std::int32_t>(style.foreColor == 0xFFFFFFFFu ? foreColor() : style.foreColor);
    case CellProp::FontBold: return style.bold ? 1 : 0;
    case CellProp::Text: return cellText(r, c);
    case CellProp::Data: {
      const Cell* x = find(r, c);
      return x && x->extra ? x->extra->data : Value{};
    }
    case CellProp::Border: return style.border;
  }
  return {};
}

void FlexGrid::setCell(CellProp p, int r1, int c1, int r2, int c2, const Value& v) {
  // Negative end indexes mean a single row or column. The corners may come in either order: from
  // 3, 1 to 1, 2 covers rows 1 to 3 and columns 1 to 2. Positions outside the grid are skipped.
  if (r2 < 0) r2 = r1;
  if (c2 < 0) c2 = c1;
  for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r) {
    for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) {
      if (!valid(r, c)) continue;
      // Text goes through ownText because the row may be fed by the source. The other properties
      // live in the cell itself, so setting them leaves the row tied to its item.
      if (p == CellProp::Text) {
        ownText(r, c) = ToText(v);
        continue;
      }
      Cell& x = at(r, c);
      switch (p) {
        case CellProp::Alignment: x.style().alignment = ToInt(v); break;
        case CellProp::Picture: x.style().picture = ToText(v); break;
        case CellProp::PictureAlignment: x.style().pictureAlignment = ToInt(v); break;
        case CellProp::Checked: x.style().checked = ToInt(v); break;
        case CellProp::BackColor: x.style().backColor = ColorOf(v); break;
        case CellProp::ForeColor: x.style().foreColor = ColorOf(v); break;
        case CellProp::FontBold: x.style().bold = ToInt(v) != 0; break;
        case CellProp::Text: break;
        case CellProp::Data: x.more().data = v; break;
        case CellProp::Border: x.style().border = ToInt(v); break;
      }
    }
  }
  if (redraw) changed(Prop::Other);
}

Twips FlexGrid::colWidth(int c) const {
  if (c < 0 || c >= cols_) return 0;
  // A negative width selects the default, while 0 is kept as a real width of zero.
  return colInfo_[c].width < 0 ? kDefaultColWidth : colInfo_[c].width;
}
void FlexGrid::setColWidth(int c, Twips w) {
  if (c >= 0 && c < cols_) colInfo_[c].width = w;
  changed(Prop::Layout);
}
Twips FlexGrid::rowHeight(int r) const {
  if (r < 0 || r >= rows_) return 0;
  const RowInfo& info = rowInfo_[r];
  const Twips h = info.heightApart ? info.more->height : info.height;
  return h < 0 ? kDefaultRowHeight : h;
}
void FlexGrid::setRowHeight(int r, Twips h) {
  if (r >= 0 && r < rows_) {
    RowInfo& info = rowInfo_[r];
    // Whole twips (every height the program sets) are held in the row; others apart.
    const bool whole = h >= -1.0 && h <= 2147483647.0 && h == static_cast<Twips>(static_cast<std::int32_t>(h));
    // A height of 300 stays in the row and 12.5 goes to extra(); a negative one is stored as -1,
    // the default. The range tests above come before the cast because converting an out-of-range
    // double to an integer is undefined.
    info.heightApart = !whole && !(h < 0);
    if (info.heightApart) info.extra().height = h;
    else info.height = h < 0 ? -1 : static_cast<std::int32_t>(h);
  }
  changed(Prop::Layout);
}
int FlexGrid::colAlignment(int c) const { return (c >= 0 && c < cols_) ? colInfo_[c].alignment : AlignGeneral; }
void FlexGrid::setColAlignment(int c, int a) {
  if (c >= 0 && c < cols_) colInfo_[c].alignment = a;
  changed(Prop::Layout);
}
bool FlexGrid::rowHidden(int r) const { return r >= 0 && r < rows_ && rowInfo_[r].hidden; }
void FlexGrid::setRowHidden(int r, bool h) {
  if (r >= 0 && r < rows_) rowInfo_[r].hidden = h;
  changed(Prop::Layout);
}
bool FlexGrid::colHidden(int c) const { return c >= 0 && c < cols_ && colInfo_[c].hidden; }
void FlexGrid::setColHidden(int c, bool h) {
  if (c >= 0 && c < cols_) colInfo_[c].hidden = h;
  changed(Prop::Layout);
}

bool FlexGrid::rowShown(int r) const {
  if (r < 0 || r >= rows_ || rowInfo_[r].hidden) return false;
  // Walk up through the governing outline nodes; any collapsed one hides the row.
  int limit = rowInfo_[r].subtotal ? rowInfo_[r].level() : INT_MAX;
  // An ordinary row starts with no limit, so the nearest node above governs it; after that only
  // nodes of a lower level count. For a plain row 5 under a level 2 node at row 3 and a collapsed
  // level 1 node at row 1, the limit drops to 2 and then row 1 hides it, even if row 3 is
  // expanded.
  for (int p = r - 1; p >= fixedRows_ && limit > INT_MIN; --p) {
    const RowInfo& info = rowInfo_[p];
    if (!info.subtotal || info.level() >= limit) continue;
    if (info.collapsed) return false;
    limit = info.level();
  }
  return true;
}

namespace {

// The width of a cell's text as it is drawn: its widest line.
Twips WidestLineWidth(Services& s, const Font& font, const std::string& text) {
  if (text.find('\n') == std::string::npos) return s.textWidth(font, text);
  Twips widest = 0;
  std::size_t start = 0;
  // The <= lets text ending in a line break yield one last empty line; start then passes the size
  // and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::size_t last = end;
    if (last > start && text[last - 1] == '\r') --last;
    widest = std::max(widest, s.textWidth(font, text.substr(start, last - start)));
    start = end + 1;
  }
  return widest;
}

}  // namespace

void FlexGrid::autoSize(int c1, int c2) {
  if (c2 < 0) c2 = c1;
  Services* s = &form().backend().services();
  // A bold cell (a section title) is measured in the bold face it is drawn in.
  Font boldFont = font();
  boldFont.bold = true;
  for (int c = std::max(0, c1); c <= std::min(c2, cols_ - 1); ++c) {
    Twips widest = 0;
    for (int r = 0; r < rows_; ++r) {
      // Only the row's own flag counts here. Rows inside a collapsed node are still measured, so
      // their text fits once the node is expanded.
      if (rowInfo_[r].hidden) continue;
      widest = std::max(widest, WidestLineWidth(*s, styleOf(r, c).bold ? boldFont : font(), cellText(r, c)));
    }
    colInfo_[c].width = widest + kCellPadding;
  }
  changed(Prop::Layout);
}

Twips FlexGrid::widthForText(const std::string& text) {
  return WidestLineWidth(form().backend().services(), font(), text) + kCellPadding;
}

bool FlexGrid::mergeRow(int r) const { return r >= 0 && r < rows_ && rowInfo_[r].merge; }
void FlexGrid::setMergeRow(int r, bool m) {
  if (r >= 0 && r < rows_) rowInfo_[r].merge = m;
  changed(Prop::Layout);
}

void FlexGrid::moveRow(int from, int to) {
  if (from < 0 || from >= rows_ || to < 0 || to >= rows_ || from == to) return;
  const auto first = rowInfo_.begin();
  // Rotating shifts the rows between by one place. For A B C D, moving 1 to 3 gives A C D B, and
  // moving 3 to 1 gives A D B C.
  if (from < to) std::rotate(first + from, first + from + 1, first + to + 1);
  else std::rotate(first + to, first + from, first + from + 1);
  changed(Prop::Items);
}

bool FlexGrid::isSubtotal(int r) const { return r >= 0 && r < rows_ && rowInfo_[r].subtotal; }
void FlexGrid::setIsSubtotal(int r, bool s) {
  if (r >= 0 && r < rows_) rowInfo_[r].subtotal = s;
  changed(Prop::Layout);
}
int FlexGrid::rowOutlineLevel(int r) const { return (r >= 0 && r < rows_) ? rowInfo_[r].level() : 0; }
void FlexGrid::setRowOutlineLevel(int r, int level) {
  // Level 0 creates no extra storage for a row that has none.
  if (r >= 0 && r < rows_ && (level != 0 || rowInfo_[r].more)) rowInfo_[r].extra().level = level;
  changed(Prop::Layout);
}
bool FlexGrid::isCollapsed(int r) const { return r >= 0 && r < rows_ && rowInfo_[r].collapsed; }

void FlexGrid::setIsCollapsed(int r, bool collapsed) {
  if (r < 0 || r >= rows_ || rowInfo_[r].collapsed == collapsed) return;
  bool cancel = false;
  int state = collapsed ? OutlineCollapsed : OutlineExpanded;
  // The handler can veto before anything changes, and AfterCollapse runs once the new state is in
  // place. Setting the state a row already has raises neither event.
  BeforeCollapse(r, state, cancel);
  if (cancel) return;
  rowInfo_[r].collapsed = collapsed;
  changed(Prop::Layout);
  AfterCollapse(r, state);
}

void FlexGrid::moveCol(int from, int to) {
  if (from < 0 || from >= cols_ || to < 0 || to >= cols_ || from == to) return;
  auto move = [from, to](auto& list) {
    const auto first = list.begin();
    if (from < to) std::rotate(first + from, first + from + 1, first + to + 1);
    else std::rotate(first + to, first + from, first + from + 1);
  };
  // Stored cells and column settings must move alike, or text would end up under another column's
  // width and source mapping. Rows without cells are skipped, as rotating an empty list would run
  // past its end.
  for (RowInfo& info : rowInfo_)
    if (Cells* cells = info.cells(); cells && !cells->empty()) move(*cells);
  move(colInfo_);
  changed(Prop::Items);
}

std::vector<int> FlexGrid::outlineChildren(int r) const {
  std::vector<int> out;
  if (!isSubtotal(r)) return out;
  int level = rowInfo_[r].level();
  for (int i = r + 1; i < rows_; ++i) {
    // Nested nodes and their rows are included. For a level 1 node at row 2, a level 2 node at 4
    // and the next level 1 node at 7, the result is rows 3 to 6.
    if (rowInfo_[i].subtotal && rowInfo_[i].level() <= level) break;
    out.push_back(i);
  }
  return out;
}

// ---- Selection ---------------------------------------------------------------------------------

void FlexGrid::select(int r, int c) {
  // If the open edit is refused, the selection stays on the cell being edited.
  if (editing_ && !commitEdit()) return;
  int oldRow = row_, oldCol = col_, oldRowSel = rowSel_, oldColSel = colSel_;
  row_ = rowSel_ = r;
  col_ = colSel_ = c;
  clampSelection();
  bool moved = row_ != oldRow || col_ != oldCol;
  if (moved || rowSel_ != oldRowSel || colSel_ != oldColSel) {
    changed(Prop::Selection);
    // RowColChange needs a new current cell, whereas SelChange also fires when only a wider range
    // shrinks to one cell.
    if (moved) RowColChange();
    SelChange();
  }
  // The answer is ignored; the call is made so that BeforeEdit runs on arrival at an editable
  // cell.
  if (moved && cellEditable(row_, col_)) queryEditable(row_, col_);
}

void FlexGrid::selectRange(int r, int c, int rSel, int cSel) {
  // select first shrinks the range to one cell, then the far corner is set, so one call can raise
  // SelChange twice.
  select(r, c);
  int oldRowSel = rowSel_, oldColSel = colSel_;
  rowSel_ = std::clamp(rSel, 0, std::max(0, rows_ - 1));
  colSel_ = std::clamp(cSel, 0, std::max(0, cols_ - 1));
  if (rowSel_ != oldRowSel || colSel_ != oldColSel) {
    changed(Prop::Selection);
    SelChange();
  }
}

bool FlexGrid::isSelected(int r) const {
  // A row counts as selected by its own flag or by lying in the current range, whichever way that
  // range was drawn.
  if (r >= 0 && r < rows_ && rowInfo_[r].listSelected) return true;
  return r >= std::min(row_, rowSel_) && r <= std::max(row_, rowSel_);
}

void FlexGrid::setIsSelected(int r, bool s) {
  if (r < 0 || r >= rows_ || rowInfo_[r].listSelected == s) return;
  rowInfo_[r].listSelected = s;
  changed(Prop::Selection);
}

std::string FlexGrid::clip() const {
  std::string out;
  int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
  int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
  for (int r = r1; r <= r2 && r < rows_; ++r) {
    // Separators go between rows and cells, not after the last one, which is the form setClip
    // splits again.
    if (r > r1) out += "\r\n";
    for (int c = c1; c <= c2 && c < cols_; ++c) {
      if (c > c1) out += '\t';
      out += cellText(r, c);
    }
  }
  return out;
}

void FlexGrid::setClip(const std::string& text) {
  // Pasting starts at the top left of the selection but is not limited to it; what falls outside
  // the grid is dropped.
  int r0 = std::min(row_, rowSel_), c0 = std::min(col_, colSel_);
  auto lines = SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto cells = Split(lines[i], '\t');
    for (std::size_t j = 0; j < cells.size(); ++j) {
      int r = r0 + static_cast<int>(i), c = c0 + static_cast<int>(j);
      if (valid(r, c)) ownText(r, c) = cells[j];
    }
  }
  changed(Prop::Text);
}

// ---- Editing -------------------------------------------------------------------------------------

bool FlexGrid::cellEditable(int r, int c) const {
  return editable != EditNone && valid(r, c) && r >= fixedRows_ && c >= fixedCols_;
}

bool FlexGrid::queryEditable(int r, int c) {
  bool cancel = false;
  BeforeEdit(r, c, cancel);
  return !cancel;
}

std::string FlexGrid::colComboList(int c) const { return (c >= 0 && c < cols_) ? colInfo_[c].comboList : std::string(); }
void FlexGrid::setColComboList(int c, const std::string& list) {
  if (c >= 0 && c < cols_) colInfo_[c].comboList = list;
}

void FlexGrid::setEditText(const std::string& t) {
  if (!editing_) return;
  editText_ = t;
  // Text that is not in the list is allowed and leaves the index at -1. If an entry occurs twice,
  // the last match wins.
  comboIndex_ = -1;
  for (int i = 0; i < comboCount(); ++i)
    if (comboItems_[i] == t) comboIndex_ = i;
  changed(Prop::Text);
}

void FlexGrid::setComboIndex(int i) {
  if (!editing_ || i < -1 || i >= comboCount()) return;
  comboIndex_ = i;
  editText_ = i >= 0 ? comboItems_[i] : std::string();
  changed(Prop::Text);
}

std::string FlexGrid::comboItem(int i) const { return (i >= 0 && i < comboCount()) ? comboItems_[i] : std::string(); }

void FlexGrid::dropDownList() {
  if (!editing_) {
    // With no edit open this only leaves a request, which editCell picks up.
    dropPending_ = true;
  } else if (comboCount() > 0 && !listDropped_) {
    listDropped_ = true;
    changed(Prop::Other);
  }
}

bool FlexGrid::editCell() {
  if (editing_) return true;
  // Forgets older requests, so only one made by the BeforeEdit or StartEdit handlers during this
  // call drops the list.
  dropPending_ = false;
  int r = row_, c = col_;
  // Cells with a check box are not edited as text; toggleCheck changes them.
  if (!cellEditable(r, c) || styleOf(r, c).checked != CheckNone) return false;
  if (!queryEditable(r, c)) return false;
  bool cancel = false;
  StartEdit(r, c, cancel);
  if (cancel) return false;
  // Read after StartEdit, so that its handler can still set the list. The grid-wide list takes
  // precedence over the column's.
  std::string list = !comboList.empty() ? comboList : colInfo_[c].comboList;
  comboItems_.clear();
  if (!list.empty() && list != "...") {
    // A list may start or end with its separator ("|a|b", "a|b|"): neither adds an empty entry.
    if (list.front() == '|') list.erase(0, 1);
    if (!list.empty() && list.back() == '|') list.pop_back();
    if (!list.empty())
      for (auto& item : Split(list, '|')) comboItems_.push_back(item);
  }
  editing_ = true;
  listDropped_ = dropPending_ && comboCount() > 0;
  dropPending_ = false;
  editText_ = cellText(r, c);
  comboIndex_ = -1;
  for (int i = 0; i < comboCount(); ++i)
    if (comboItems_[i] == editText_) comboIndex_ = i;
  changed(Prop::Other);
  return true;
}

int FlexGrid::editKeyDown(int key, int shift) {
  if (editing_) KeyDownEdit(row_, col_, key, shift);
  return key;
}

bool FlexGrid::commitEdit() {
  if (!editing_) return true;
  bool cancel = false;
  ValidateEdit(row_, col_, cancel);
  if (cancel || !editing_) return false;  // kept open, or closed by the handler
  // The edit is closed and its text stored before AfterEdit, so the handler sees the new value and
  // can move the selection without committing again.
  editing_ = false;
  listDropped_ = false;
  ownText(row_, col_) = editText_;
  changed(Prop::Text);
  AfterEdit(row_, col_);
  return true;
}

// The cell was not touched during the edit, so dropping the edit state is enough. Neither
// ValidateEdit nor AfterEdit is raised.
void FlexGrid::cancelEdit() {
  if (!editing_) return;
  editing_ = false;
  listDropped_ = false;
  changed(Prop::Other);
}

bool FlexGrid::comboCloseUp() {
  bool finish = true;
  if (editing_) ComboCloseUp(row_, col_, finish);
  return finish;
}

bool FlexGrid::toggleCheck(int r, int c) {
  if (!cellEditable(r, c) || styleOf(r, c).checked == CheckNone) return false;
  if (!queryEditable(r, c)) return false;
  bool cancel = false;
  // The flip happens without an open edit, so ValidateEdit runs while the cell still has its old
  // state.
  ValidateEdit(r, c, cancel);
  if (cancel) return false;
  Style& s = at(r, c).style();
  s.checked = s.checked == CheckChecked ? CheckUnchecked : CheckChecked;
  changed(Prop::Value);
  AfterEdit(r, c);
  return true;
}

}  // namespace ui
