#pragma once
// The flexible grid: a table of text with row, column and cell data, cell styles, an outline tree,
// hidden rows and columns, clip text and in-cell editing with the classic edit events.
//
// Edit sequence: selecting an editable cell raises BeforeEdit (a query: cancel marks the cell not
// editable); opening the editor (user or editCell()) raises BeforeEdit again and StartEdit;
// KeyDownEdit may rewrite the key (Enter into Down commits and moves); a drop-down list raises
// ComboCloseUp before ValidateEdit; ValidateEdit with cancel keeps the editor open; AfterEdit
// follows a committed edit. Check-box cells toggle without an editor. Setting TextMatrix raises
// no edit events.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"

namespace ui {

// Column and cell alignment codes.
enum GridAlign { AlignLeftTop = 0, AlignLeftCenter = 1, AlignLeftBottom = 2, AlignCenterTop = 3,
                 AlignCenterCenter = 4, AlignCenterBottom = 5, AlignRightTop = 6,
                 AlignRightCenter = 7, AlignRightBottom = 8, AlignGeneral = 9 };
// Check state of a cell: 0 none, 1 checked, 2 unchecked.
enum GridCheck { CheckNone = 0, CheckChecked = 1, CheckUnchecked = 2 };
enum class CellProp { Alignment, Picture, PictureAlignment, Checked, BackColor, ForeColor,
                      FontBold, Text, Data, Border };
enum GridEditable { EditNone = 0, EditKey = 1, EditKeyMouse = 2 };
// A cell border (CellProp::Border) that draws black rules of the given widths in pixels along the
// cell's top and bottom edges; other border codes draw nothing.
inline constexpr int kCellRules = 0x10000;
constexpr int CellRules(int topPixels, int bottomPixels) {
  return kCellRules | (topPixels & 0xFF) << 8 | (bottomPixels & 0xFF);
}
constexpr int CellRulesTop(int rules) { return (rules & kCellRules) != 0 ? (rules >> 8) & 0xFF : 0; }
constexpr int CellRulesBottom(int rules) { return (rules & kCellRules) != 0 ? rules & 0xFF : 0; }
enum OutlineState { OutlineExpanded = 0, OutlineCollapsed = 2 };

// Texts a grid shows without holding them (a results table's numbers): the source makes the text
// of one of its items in one of its columns when the grid is asked for it.
class GridCellSource {
 public:
  virtual ~GridCellSource() = default;
  virtual std::string cellText(int item, int column) const = 0;
};

class FlexGrid : public Control {
 public:
  FlexGrid(Container& parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::FlexGrid; }
  bool canFocus() const override { return true; }

  // ---- Shape ----
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  void setRows(int n);
  void setCols(int n);
  int fixedRows() const { return fixedRows_; }
  int fixedCols() const { return fixedCols_; }
  void setFixedRows(int n);
  void setFixedCols(int n);

  // ---- Text and data ----
  std::string textMatrix(int r, int c) const;
  void setTextMatrix(int r, int c, const std::string& t);
  // The current cell's text.
  std::string text() const { return textMatrix(row_, col_); }
  void setText(const std::string& t) { setTextMatrix(row_, col_, t); }
  // Adds a row of tab-separated cells at the end or before `index`.
  void addItem(const std::string& tabbed, int index = -1);
  void removeItem(int r);
  // Clears every cell's text, data and style and lets the rows go from their source (the shape
  // stays).
  void clear();
  Value rowData(int r) const;
  void setRowData(int r, const Value& v);
  Value colData(int c) const;
  void setColData(int c, const Value& v);

  // ---- Texts made on demand ----
  // A row bound to an item of the source shows the source's texts of that item, the grid's
  // columns standing for the source's columns as they were when the source was set (a moved
  // column takes its texts along; columns added later are blank). Styles, data and selection
  // are the grid's own as for any row. Setting a text of a bound row first gives the row its own
  // copy of every text it shows; a new source does the same for the rows of the old one.
  void setCellSource(std::shared_ptr<const GridCellSource> source);
  // Binds row r to item (-1: the row shows its own texts).
  void setRowItem(int r, int item);
  int rowItem(int r) const { return (r >= 0 && r < rows_) ? rowInfo_[r].item : -1; }

  // ---- Cell properties over a range (r2, c2 default to r1, c1) ----
  Value cell(CellProp p, int r1, int c1) const;
  void setCell(CellProp p, int r1, int c1, int r2, int c2, const Value& v);
  void setCell(CellProp p, int r, int c, const Value& v) { setCell(p, r, c, r, c, v); }
  int cellChecked(int r, int c) const { return ToInt(cell(CellProp::Checked, r, c)); }
  // The numeric value of a cell's text (0 when not a number).
  double valueMatrix(int r, int c) const;

  // ---- Rows and columns ----
  Twips colWidth(int c) const;
  void setColWidth(int c, Twips w);  // negative: default
  Twips rowHeight(int r) const;
  void setRowHeight(int r, Twips h);
  int colAlignment(int c) const;
  void setColAlignment(int c, int a);
  bool rowHidden(int r) const;
  void setRowHidden(int r, bool h);
  bool colHidden(int c) const;
  void setColHidden(int c, bool h);
  // Shown: not hidden and not under a collapsed outline node.
  bool rowShown(int r) const;
  // Sizes columns c1..c2 to their widest text.
  void autoSize(int c1, int c2 = -1);
  // The width autoSize gives a column whose widest text is `text` (in the grid's own font).
  Twips widthForText(const std::string& text);
  bool mergeRow(int r) const;
  void setMergeRow(int r, bool m);
  // Moves a row to another position (as dragging it does).
  void moveRow(int from, int to);
  // Moves a column, with its cells, styles and column settings, to another position.
  void moveCol(int from, int to);

  // ---- Outline ----
  bool isSubtotal(int r) const;
  void setIsSubtotal(int r, bool s);
  int rowOutlineLevel(int r) const;
  void setRowOutlineLevel(int r, int level);
  bool isCollapsed(int r) const;
  // Raises BeforeCollapse (which may cancel) and AfterCollapse.
  void setIsCollapsed(int r, bool collapsed);
  // Rows governed by an outline node: the rows after it down to the next node of its level or lower.
  std::vector<int> outlineChildren(int r) const;

  // ---- Selection ----
  int row() const { return row_; }
  int col() const { return col_; }
  int rowSel() const { return rowSel_; }
  int colSel() const { return colSel_; }
  // Moves the current cell (collapsing the selection); raises RowColChange and SelChange when it
  // changes, and the BeforeEdit query when the new cell is editable.
  void select(int r, int c);
  void setRow(int r) { select(r, col_); }
  void setCol(int c) { select(row_, c); }
  // Extends the selection to rSel, cSel.
  void selectRange(int r, int c, int rSel, int cSel);
  // A row is selected when it lies in the current selection or carries the list-style
  // selection flag (setIsSelected).
  bool isSelected(int r) const;
  void setIsSelected(int r, bool s);
  int topRow = 1;
  int mouseRow = -1, mouseCol = -1;
  bool redraw = true;
  // How the grid shows its selection and focus: 0 normally, 4 in the muted look of an inactive
  // grid.
  int selectionLook = 0;
  // The user may drag a scrolling row to another place: the row moves, then AfterMoveRow.
  bool dragRows = false;

  // Clip: tab between cells, CR LF between rows, over the selection. Setting fills from Row, Col.
  std::string clip() const;
  void setClip(const std::string& text);

  // ---- Editing ----
  int editable = EditNone;
  // The drop-down list of the coming edit ("a|b|c"; empty: a text editor). Set in BeforeEdit.
  std::string comboList;
  std::string colComboList(int c) const;
  void setColComboList(int c, const std::string& list);
  bool editing() const { return editing_; }
  const std::string& editText() const { return editText_; }
  void setEditText(const std::string& t);
  int comboIndex() const { return comboIndex_; }
  // Picks an item of the open drop-down list (sets EditText).
  void setComboIndex(int i);
  int comboCount() const { return static_cast<int>(comboItems_.size()); }
  std::string comboItem(int i) const;
  // Shows the drop-down list dropped open, as F4 in the editor does: called from BeforeEdit or
  // StartEdit, the list of the editor about to open; while a list editor is open, its list.
  void dropDownList();
  // True while the open editor's list is dropped open (until the edit ends).
  bool listDroppedDown() const { return listDropped_; }
  // Opens the editor on the current cell; false when BeforeEdit or StartEdit cancelled or the grid
  // or cell is not editable.
  bool editCell();
  // Raises KeyDownEdit and returns the key as the handler left it.
  int editKeyDown(int key, int shift);
  // ValidateEdit, then commit and AfterEdit; false (editor still open) when validation cancelled.
  bool commitEdit();
  // Closes the editor without committing.
  void cancelEdit();
  // Raises ComboCloseUp(finish = true) and returns the handler's finish.
  bool comboCloseUp();
  // Toggles a check-box cell the way a click does: BeforeEdit, ValidateEdit, toggle, AfterEdit.
  bool toggleCheck(int r, int c);
  // True when the cell is editable by the grid's own rules (grid editable, not fixed).
  bool cellEditable(int r, int c) const;

  Event<> RowColChange, SelChange;
  Event<int, int, bool&> BeforeEdit, StartEdit, ValidateEdit;
  Event<int, int> AfterEdit;
  Event<int, int, int&, int> KeyDownEdit;
  Event<int, int, bool&> ComboCloseUp;
  Event<int, int /*state*/, bool&> BeforeCollapse;
  Event<int, int> AfterCollapse;
  // A row dragged by the user from one place to another (already moved).
  Event<int /*from*/, int /*to*/> AfterMoveRow;

 private:
  struct Style {
    int alignment = -1;
    std::string picture;
    int pictureAlignment = 0;
    int checked = CheckNone;
    Color backColor = 0xFFFFFFFFu, foreColor = 0xFFFFFFFFu;  // all ones: the grid's colour
    bool bold = false;
    int border = 0;
  };
  // Most cells hold text alone (an output table's numbers): their data and style are made when
  // first set, so a plain cell costs its text and one pointer.
  struct CellExtra {
    Value data;
    Style style;
  };
  struct Cell {
    std::string text;
    std::unique_ptr<CellExtra> extra;
    const Style& style() const;
    Style& style() { return more().style; }
    CellExtra& more() {
      if (!extra) extra = std::make_unique<CellExtra>();
      return *extra;
    }
  };
  using Cells = std::vector<Cell>;
  // What few rows carry, made when first set: cells of their own (a row of a source's texts that
  // nothing styled has none), data that is not a whole number, an outline level, a height that
  // is not whole twips.
  struct RowMore {
    Cells cells;
    double real = 0.0;
    std::string text;
    Twips height = -1;
    int level = 0;
  };
  enum class RowData : std::uint8_t { None, Number, Real, Text };
  // A row as a results table holds tens of thousands of them: its source item, a whole number
  // as data and its height in whole twips inside 24 bytes, the rest apart.
  struct RowInfo {
    std::unique_ptr<RowMore> more;
    // The source's item the row shows, or -1.
    std::int32_t item = -1;
    std::int32_t number = 0;
    // Whole twips, -1 the default; held in more when heightApart.
    std::int32_t height = -1;
    RowData data = RowData::None;
    bool hidden : 1 = false, subtotal : 1 = false, collapsed : 1 = false, merge : 1 = false;
    bool listSelected : 1 = false, heightApart : 1 = false;
    RowMore& extra() {
      if (!more) more = std::make_unique<RowMore>();
      return *more;
    }
    Cells* cells() const { return more ? &more->cells : nullptr; }
    int level() const { return more ? more->level : 0; }
  };
  struct ColInfo {
    Value data;
    Twips width = -1;
    int alignment = AlignGeneral;
    bool hidden = false;
    std::string comboList;
    // The source's column the column shows, or -1.
    int sourceCol = -1;
  };
  bool valid(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }
  // The cell to set (the row's cells are made when missing).
  Cell& at(int r, int c);
  // The cell as it is set, or null when the row has no cells yet (an empty, plain cell).
  const Cell* find(int r, int c) const;
  const Style& styleOf(int r, int c) const;
  // What the cell shows: its source's text on a bound row, else its own.
  std::string cellText(int r, int c) const;
  // The cell's own text to set; a bound row first takes its texts as its own.
  std::string& ownText(int r, int c);
  void reshape(int rows, int cols);
  void clampSelection();
  bool queryEditable(int r, int c);

  int rows_ = 0, cols_ = 0, fixedRows_ = 1, fixedCols_ = 1;
  std::vector<RowInfo> rowInfo_;
  std::vector<ColInfo> colInfo_;
  std::shared_ptr<const GridCellSource> source_;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  bool editing_ = false;
  bool dropPending_ = false;  // dropDownList() asked for the editor being opened
  bool listDropped_ = false;
  std::string editText_;
  int comboIndex_ = -1;
  std::vector<std::string> comboItems_;
};

}  // namespace ui
