#pragma once
// Widgets painted from the layer's display lists: the picture box canvas (with its xor overlay),
// the graph, the print preview, lines and shapes.
#include <QAbstractTableModel>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPalette>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Grid.h"

namespace ui::qt {

// A view whose size is decided by a layout tells its control (so scales and hit tests match).
// The width a drop-down list shows its longest choice at, and a little more (a list of choices
// grows no wider than that where the window is wide).
int ComboBoxWidthFor(const QComboBox* box);
// The width a drop-down list needs to show a text whole beside its arrow.
int ComboBoxWidthForText(const QComboBox* box, const QString& text);
// A line of an arrangement: one pixel wide it is the sunken separator rule; wider it is a plain
// line of its width in its colour, its place at least as high as the line.
void StyleArrangedLine(QFrame* rule, const LineControl& line);

class SizedView : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void(QSize)> onResize;

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

class CanvasView : public SizedView {
 public:
  CanvasView(PictureBox& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  PictureBox& model_;
};

class GraphView : public SizedView {
 public:
  GraphView(Graph& model, QWidget* parent);
  QSize sizeHint() const override { return {320, 220}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Graph& model_;
};

// The print engine's own preview: the current page on a sheet, scaled by the zoom (100 % is the
// page's real size), in a scroll area where it is larger than the visible area.
class PreviewView : public QWidget {
 public:
  PreviewView(PrintPreview& model, QWidget* parent);
  // Sizes the sheet for the zoom and the visible area.
  void relayout(QSize visible);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  double scale_ = 0.05;
  PrintPreview& model_;
};

class PreviewArea : public QScrollArea {
 public:
  PreviewArea(PrintPreview& model, QWidget* parent);
  QSize sizeHint() const override { return {360, 460}; }
  void relayout() { view_->relayout(viewport()->size()); }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  PreviewView* view_;
};

// What a grid's cell answers beyond Qt's own roles: its picture alignment (the grid's codes 0 to 8).
constexpr int kPictureAlignmentRole = Qt::UserRole + 1;
// The cell's rules along its top and bottom edges (ui::CellRules), 0 for none.
constexpr int kCellRulesRole = Qt::UserRole + 2;

// Draws a grid's cell as the grid places its contents: the picture where its picture alignment
// puts it (a list cell's drop-down arrow at the right), a check box standing alone in its cell
// centred, and the text in the room they leave.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  void paintCell(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// A grid's cells as the table view asks for them: text, alignment, colours, check marks, pictures
// and bold faces are read from the grid and formatted when a cell is drawn, so that a table of
// thousands of rows holds nothing per cell beyond the grid's own text.
class GridModel : public QAbstractTableModel {
 public:
  GridModel(const FlexGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(&grid) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Takes the grid's present shape (rows and columns added or removed at the end), the view's
  // palette and font, and has every cell drawn again.
  void refresh(const QPalette& palette, const QFont& font);
  // Empties the table for good: its grid is going.
  void detach();
  // Tells whether the grid's window is still there: a window destroyed while loaded leaves its
  // table behind until the next flush, and nothing may be read from it meanwhile.
  std::function<bool()> gridAlive;

 private:
  QIcon icon(const std::string& picture) const;
  const FlexGrid* grid_;
  int rows_ = 0, cols_ = 0;
  QPalette palette_;
  QFont font_, bold_;
  mutable QHash<QString, QIcon> icons_;
};

// The table of a grid: a view over its GridModel.
class GridView : public QTableView {
 public:
  GridView(const FlexGrid& grid, QWidget* parent);
  GridModel& cells() { return *model_; }
  QModelIndex cell(int row, int col) const { return model_->index(row, col); }

 private:
  GridModel* model_;
};

// A frame: a group box, or, without a border and caption, a plain holder of its controls that
// draws nothing.
class FrameView : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;
  bool borderless = false;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// One line of text shortened with an ellipsis (the whole text in its tip) when it has not the
// room: a status bar panel's text (at its end) and a label showing a path (in the middle).
class PanelLabel : public QLabel {
 public:
  using QLabel::QLabel;
  QSize minimumSizeHint() const override;
  Qt::TextElideMode elideMode = Qt::ElideRight;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The panels of a status bar in a row, each as wide as its text and picture ask. The panel given the
// most room by design (the one whose text the program fits to what is left) takes what the others
// leave; when the row is short it shrinks first, down to its least width, and then the widest of
// the others shorten to one width until the row fits.
class PanelRowLayout : public QLayout {
 public:
  explicit PanelRowLayout(QWidget* parent) : QLayout(parent) {}
  ~PanelRowLayout() override;
  void addItem(QLayoutItem* item) override { items_.append(item); }
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int i) const override { return items_.value(i); }
  QLayoutItem* takeAt(int i) override { return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr; }
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& r) override;
  // The panel that takes the room left over (an index of the items, -1 for none).
  int spring = -1;
  // The widths the panels take in a row of the given width (0 for a hidden one).
  QList<int> widthsFor(int width) const;

 private:
  // The size of the row of the shown panels at each one's given size.
  QSize rowOf(QSize (QLayoutItem::*size)() const) const;
  QList<QLayoutItem*> items_;
};

// Items of a list box with tab stops: each tab-separated part starts at its stop, so the parts
// stand in columns. Stops are in dialog units (a quarter of the font's average character width).
class TabStopDelegate : public QStyledItemDelegate {
 public:
  TabStopDelegate(const ListBox& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 // Where the part after the i-th tab begins, from the item's text.
  int stopX(int i, const QFontMetrics& fm) const;

 private:
  const ListBox& model_;
};

// A list box whose tab-stop columns carry headings: a header row over the items, each heading
// over the column its tab stop begins.
class HeadedListView : public QListWidget {
 public:
  HeadedListView(const ListBox& model, TabStopDelegate* columns, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QWidget* header_;
};

// A tab strip whose tabs stand in several rows, each row as wide as the strip with its tabs
// sharing it equally; the row holding the selected tab stands next to the page below.
class TabRowsView : public QWidget {
 public:
  TabRowsView(const TabStrip& model, QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  // The 0-based tab at a point, -1 for none.
  int tabAt(QPoint pos) const;
  // Every tab as wide as its caption needs.
  bool tabsWhole() const;
  void refresh();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  // The strip's rows at a width: at least the model's, more when the tabs would not fit.
  int rowsAt(int width) const;
  int widestRow(int rows) const;
  int perRow(int rows) const;
  int tabHeight() const;
  int naturalWidth(int i) const;
  // The tab's rectangle: rows are drawn so that the selected tab's row is the bottom one.
  QRect tabRect(int i) const;
  const TabStrip& model_;
};

class DecorationView : public QWidget {
 public:
  DecorationView(Control& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Control& model_;
};

}  // namespace ui::qt
