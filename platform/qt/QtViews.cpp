/*
 * Draws and sizes the Qt widgets that stand for the program's control models: canvas, graph, print
 * preview, lines and shapes, tabbed lists, status panels and rows of tabs. Most views hold a
 * reference to their model and read it afresh at each paint, so a model must outlive its view and
 * a change shows at the next update. Geometry is worked out in helpers shared by measuring,
 * painting and hit testing, such as stopX, widthsFor and tabRect, so these must stay in agreement.
 * The preview has an order to keep: relayout sets the scale that its paintEvent then uses.
 */
#include "platform/qt/QtViews.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QTabBar>
#include <algorithm>
#include <cmath>

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPaint.h"

namespace ui::qt {

// Pixel width the box needs to show this text in its own font, measured through the box's current
// style.
int ComboBoxWidthForText(const QComboBox* box, const QString& text) {
  const QFontMetrics fm(box->font());
  QStyleOptionComboBox opt;
  opt.initFrom(box);
  // The style's frame and arrow around the text, and the few pixels its label is inset by.
  return box->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(fm.horizontalAdvance(text) + 4, fm.height()), box).width();
}

// A width of 1 or less gives the style's sunken rule and ignores the line's colour. A thicker one
// is drawn plain in foreColor, with a minimum height of its width plus 2 so that the layout cannot
// squeeze it.
void StyleArrangedLine(QFrame* rule, const LineControl& line) {
  const int width = std::max(1, line.borderWidth);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(width > 1 ? QFrame::Plain : QFrame::Sunken);
  rule->setLineWidth(width > 1 ? width : 1);
  rule->setMinimumHeight(width > 1 ? width + 2 : 0);
  if (width > 1) {
    QPalette palette = rule->palette();
    palette.setColor(QPalette::WindowText, ToQColor(line.foreColor()));
    rule->setPalette(palette);
  }
}

// Widest item plus a quarter, in whole pixels: 100 becomes 125. A box without items gives 0.
int ComboBoxWidthFor(const QComboBox* box) {
  int widest = 0;
  for (int i = 0; i < box->count(); ++i) widest = std::max(widest, ComboBoxWidthForText(box, box->itemText(i)));
  return widest * 5 / 4;
}

// The callback is optional and runs after the base class has handled the event, with the new size.
void SizedView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (onResize) onResize(size());
}

CanvasView::CanvasView(PictureBox& model, QWidget* parent) : SizedView(parent), model_(model) {
  // Without tracking, move events would arrive only while a button is held down.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setMinimumSize(40, 40);
}

void CanvasView::paintEvent(QPaintEvent*) {
  // The persistent drawing first, then the overlay in exclusive-or on the same raster image.
  QImage img(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the whole image is filled before anything is drawn on
  // it.
  img.fill(ToQColor(model_.canvas.backColor));
  {
    // The inner block ends this painter before the finished image is drawn on the widget.
    QPainter p(&img);
    if (!model_.picture.empty()) {
      const PictureInfo* info = PictureRegistry::instance().find(model_.picture);
      // A registered picture is rendered from its drawing if it has one, otherwise loaded from its
      // file. An unregistered name is itself taken as the file path. A failed load leaves a null
      // image, which is skipped.
      QImage back = info && info->drawing ? RenderPicture(*info) : QImage(FromCp1252(info ? info->file : model_.picture));
      if (!back.isNull()) p.drawImage(0, 0, back);
    }
    // Scaling starts only here because the background picture is drawn in pixels, while both
    // display lists are in twips.
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    PaintDisplayList(p, model_.canvas.persistent());
    PaintDisplayList(p, model_.canvas.overlay());
  }
  QPainter w(this);
  w.drawImage(0, 0, img);
}

GraphView::GraphView(Graph& model, QWidget* parent) : SizedView(parent), model_(model) {
  setMinimumSize(120, 80);
}

void GraphView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ToQColor(model_.model.background));
  p.setRenderHint(QPainter::Antialiasing, true);
  // The picture was rendered for the control's size in twips; fit it to the widget.
  double sx = model_.width() > 0 ? width() / model_.width() : 1.0 / kTwipsPerPixel;
  // Each axis is scaled on its own, so the picture stretches with the widget instead of keeping
  // its proportions. A model without a size falls back to the plain twips-to-pixels factor.
  double sy = model_.height() > 0 ? height() / model_.height() : 1.0 / kTwipsPerPixel;
  p.scale(sx, sy);
  PaintDisplayList(p, model_.picture());
}

PreviewView::PreviewView(PrintPreview& model, QWidget* parent) : QWidget(parent), model_(model) {}

// Sets the scale and grows the widget to hold the sheet plus 16 pixels, the 8 on each side that
// paintEvent keeps free. A sheet 500 pixels wide asks for 516, or for the visible width if that is
// larger. Zoom is held to at least 10 %.
void PreviewView::relayout(QSize visible) {
  const PrintDocument& doc = model_.document;
  double pw = std::max(1.0, doc.pageWidth()), ph = std::max(1.0, doc.pageHeight());
  // 100 % is the page at its real size (a twip of the page on a twip of the screen); the window's
  // "Fit to Screen" computes the zoom that fits the sheet.
  scale_ = std::max(10, doc.zoom) / 100.0 / kTwipsPerPixel;
  QSize want(std::max(visible.width(), static_cast<int>(pw * scale_) + 16),
             std::max(visible.height(), static_cast<int>(ph * scale_) + 16));
  if (size() != want) resize(want);
  // Repaints even at an unchanged size, since the page or the zoom may have changed within it.
  update();
}

void PreviewView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(128, 128, 128));
  const PrintDocument& doc = model_.document;
  double pw = doc.pageWidth(), ph = doc.pageHeight(), s = scale_;
  // A page without a size leaves just the grey background.
  if (pw <= 0 || ph <= 0) return;
  // Centres the sheet but keeps it at least 8 pixels from the top left: 500 pixels in a widget of
  // 800 start at 150, in one of 516 at 8.
  double x0 = std::max(8.0, (width() - pw * s) / 2), y0 = std::max(8.0, (height() - ph * s) / 2);
  p.fillRect(QRectF(x0 + 3, y0 + 3, pw * s, ph * s), QColor(64, 64, 64));
  p.fillRect(QRectF(x0, y0, pw * s, ph * s), Qt::white);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(x0, y0);
  p.scale(s, s);
  // Set after the translation and scaling, so the clip is in page units and keeps page content off
  // the grey surround.
  p.setClipRect(QRectF(0, 0, pw, ph));
  PaintPage(p, doc, doc.previewPage);
}

PreviewArea::PreviewArea(PrintPreview& model, QWidget* parent) : QScrollArea(parent), view_(new PreviewView(model, this)) {
  setWidget(view_);
  // The view sizes itself in relayout. If the scroll area resized it, a zoomed page would be
  // squeezed to the viewport instead of scrolling.
  setWidgetResizable(false);
  setAlignment(Qt::AlignCenter);
  setMinimumSize(160, 200);
}

void PreviewArea::resizeEvent(QResizeEvent* e) {
  QScrollArea::resizeEvent(e);
  relayout();
}

DecorationView::DecorationView(Control& model, QWidget* parent) : QWidget(parent), model_(model) {
  // Lines and shapes are decoration, so clicks go through to whatever lies beneath them.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DecorationView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The model's actual type decides what is drawn; a control that is neither a line nor a shape
  // paints nothing.
  if (auto* line = dynamic_cast<LineControl*>(&model_)) {
    QPen pen(ToQColor(line->foreColor()));
    pen.setWidth(std::max(1, line->borderWidth));
    p.setPen(pen);
    // The line's ends are in the container's twips; this widget covers the line's box (scaled
    // with its window's font), so the ends are mapped onto the widget's own size.
    double ox = std::min(line->x1, line->x2), oy = std::min(line->y1, line->y2);
    double dx = std::abs(line->x2 - line->x1), dy = std::abs(line->y2 - line->y1);
    // Maps 0..span onto pixels 0..size-1, so the far end stays inside: with a span of 200 and a
    // size of 50, 200 lands on 49. A vertical or horizontal line has a zero span on one axis,
    // which gives 0 instead of a division by zero.
    auto map = [](double v, double span, int size) { return span > 0 ? v / span * (size - 1) : 0.0; };
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(QPointF(map(line->x1 - ox, dx, width()), map(line->y1 - oy, dy, height())),
               QPointF(map(line->x2 - ox, dx, width()), map(line->y2 - oy, dy, height())));
  } else if (auto* shape = dynamic_cast<Shape*>(&model_)) {
    p.setPen(ToQColor(shape->borderColor));
    p.setBrush(shape->fillStyle == 0 ? QBrush(ToQColor(shape->fillColor)) : QBrush(Qt::NoBrush));
    // Half a pixel in on each side puts a one-pixel outline on pixel centres and keeps it within
    // the widget.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Odd codes use the largest centred square. Codes 2 and 3 then draw an ellipse, 4 and up a
    // rounded rectangle, the rest a plain one; so 3 is a circle and 5 a rounded square.
    if (shape->shape == 1 || shape->shape == 3 || shape->shape == 5) {
      double side = std::min(r.width(), r.height());
      r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    if (shape->shape == 2 || shape->shape == 3) p.drawEllipse(r);
    else if (shape->shape >= 4) p.drawRoundedRect(r, 6, 6);
    else p.drawRect(r);
  }
}

}  // namespace ui::qt

namespace ui::qt {

// Without a border neither frame nor title is drawn; child widgets still paint themselves.
void FrameView::paintEvent(QPaintEvent* e) {
  if (!borderless) QGroupBox::paintEvent(e);
}

// Offset in pixels of stop i (from 0), measured from the start of the text. Stops are stored in
// quarters of the average character width: a stop of 40 with 6-pixel characters is at 60.
int TabStopDelegate::stopX(int i, const QFontMetrics& fm) const {
  const int unit = std::max(1, fm.averageCharWidth());
  if (i < static_cast<int>(model_.tabStops.size())) return model_.tabStops[static_cast<std::size_t>(i)] * unit / 4;
  // Past the last stop: every 8 characters, as the list did.
  const int last = model_.tabStops.empty() ? 0 : model_.tabStops.back() * unit / 4;
  // With stops 40 and 80 and 6-pixel characters, index 2 is one step of 48 past 120, so 168. With
  // no stops at all, index 0 is at 48.
  return last + (i - static_cast<int>(model_.tabStops.size()) + 1) * 8 * unit;
}

void TabStopDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  const QStringList parts = opt.text.split(u'\t');
  // Cleared so that the style draws just the background, selection and icon; the text follows
  // below, piece by piece.
  opt.text.clear();
  const QWidget* w = opt.widget;
  QStyle* style = w ? w->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
  QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
  const QFontMetrics fm(opt.font);
  p->save();
  p->setFont(opt.font);
  // The normal text colour is used for selected rows too, unless the item carries a foreground
  // brush of its own.
  p->setPen(opt.palette.color(QPalette::Normal, QPalette::Text));
  const QBrush fore = index.data(Qt::ForegroundRole).value<QBrush>();
  if (fore.style() != Qt::NoBrush) p->setPen(fore.color());
  int x = text.left();
  for (int i = 0; i < parts.size(); ++i) {
    // A piece starts at its stop, or one space after the previous piece if that one ran past it.
    // With the stop at 60, a piece ending at 75 and a 4-pixel space, the next starts at 79.
    if (i > 0) x = std::max(x + fm.horizontalAdvance(u' '), text.left() + stopX(i - 1, fm));
    p->drawText(QRect(x, text.top(), std::max(0, text.right() - x), text.height()), Qt::AlignLeft | Qt::AlignVCenter,
                parts[i]);
    x += fm.horizontalAdvance(parts[i]);
  }
  p->restore();
}

// Repeats the stepping of paint without drawing, so a change to the spacing there belongs here as
// well. The result is never narrower than the base hint.
QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize s = QStyledItemDelegate::sizeHint(option, index);
  const QFontMetrics fm(option.font);
  const QStringList parts = index.data().toString().split(u'\t');
  int x = 0;
  for (int i = 0; i < parts.size(); ++i) {
    if (i > 0) x = std::max(x + fm.horizontalAdvance(u' '), stopX(i - 1, fm));
    x += fm.horizontalAdvance(parts[i]);
  }
  s.setWidth(std::max(s.width(), x + 8));
  return s;
}

// Asks for room for two letters and an ellipsis instead of the full text, so a layout may shrink
// the label and paintEvent shortens what it shows.
QSize PanelLabel::minimumSizeHint() const {
  const QFontMetrics fm(font());
  return {fm.horizontalAdvance(QStringLiteral("Mo\u2026")) + 2 * margin(), QLabel::minimumSizeHint().height()};
}

void PanelLabel::paintEvent(QPaintEvent* e) {
  const QFontMetrics fm(font());
  const QRect room = contentsRect();
  const QString full = text();
  if (fm.horizontalAdvance(full) <= room.width()) {
    if (!toolTip().isEmpty()) setToolTip(QString());
    QLabel::paintEvent(e);
    return;
  }
  // The tool tip carries the full text while it is cut, and is cleared above once it fits.
  // Comparing first avoids a change event at each repaint.
  if (toolTip() != full) setToolTip(full);
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(full, elideMode, room.width()));
}

// ---- Status bar panels ----------------------------------------------------------------------

PanelRowLayout::~PanelRowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

// The member pointer picks which size is summed, so the hint and the minimum follow the same
// rules. Empty (hidden) items take neither width nor spacing: three shown items of 50 with spacing
// 6 need 162 plus margins.
QSize PanelRowLayout::rowOf(QSize (QLayoutItem::*size)() const) const {
  int w = 0, h = 0, shown = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize s = (item->*size)();
    w += s.width();
    h = std::max(h, s.height());
    ++shown;
  }
  const QMargins m = contentsMargins();
  return {w + std::max(0, shown - 1) * spacing() + m.left() + m.right(), h + m.top() + m.bottom()};
}

QSize PanelRowLayout::sizeHint() const { return rowOf(&QLayoutItem::sizeHint); }

QSize PanelRowLayout::minimumSize() const { return rowOf(&QLayoutItem::minimumSize); }

// Returns one width per item, 0 for hidden ones, for a row of the given outer width, margins
// included.
QList<int> PanelRowLayout::widthsFor(int width) const {
  const int n = static_cast<int>(items_.size());
  QList<int> want(n, 0), least(n, 0), out(n, 0);
  // Must come before the search below, which takes the maximum of the wanted widths and needs at
  // least one.
  if (n == 0) return out;
  int shown = 0;
  for (int i = 0; i < n; ++i) {
    if (items_[i]->isEmpty()) continue;
    least[i] = items_[i]->minimumSize().width();
    want[i] = std::max(least[i], items_[i]->sizeHint().width());
    ++shown;
  }
  const QMargins m = contentsMargins();
  int room = width - m.left() - m.right() - std::max(0, shown - 1) * spacing();
  // With no valid spring, or a hidden one, the items are all treated alike and spare room stays
  // empty at the right.
  const bool springShown = spring >= 0 && spring < n && !items_[spring]->isEmpty();
  int others = 0;
  for (int i = 0; i < n; ++i)
    if (i != spring || !springShown) others += want[i];
  if (springShown) {
    // The spring panel gives its room first.
    const int springWidth = std::max(least[spring], room - others);
    // With room 300 and the others wanting 200, the spring gets 100. If they want 290 and its
    // least is 30, it keeps 30 and the others share 270.
    out[spring] = springWidth;
    room -= springWidth;
  }
  // The others at their full width when they fit, else the widest cut to one width (never below
  // the least each needs).
  auto total = [&](int cap) {
    int sum = 0;
    for (int i = 0; i < n; ++i)
      if (!items_[i]->isEmpty() && (i != spring || !springShown)) sum += std::max(least[i], std::min(want[i], cap));
    return sum;
  };
  // Binary search for the largest cap whose total still fits; the total never falls as the cap
  // rises. Wants of 100, 60 and 30 in a room of 150 give a cap of 60. If everything fits, the cap
  // reaches the largest want. If even the least widths do not, it ends at 0 and the row overflows.
  int lo = 0, hi = *std::max_element(want.begin(), want.end());
  while (lo < hi) {
    // Rounded up, since with hi one above lo a mid rounded down would equal lo and the loop would
    // never end.
    const int mid = (lo + hi + 1) / 2;
    if (total(mid) <= room) lo = mid;
    else hi = mid - 1;
  }
  for (int i = 0; i < n; ++i)
    if (!items_[i]->isEmpty() && (i != spring || !springShown)) out[i] = std::max(least[i], std::min(want[i], lo));
  return out;
}

void PanelRowLayout::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  const QRect inner = r.marginsRemoved(contentsMargins());
  // Takes the outer width, because widthsFor subtracts the margins itself; passing the inner width
  // would take them off twice.
  const QList<int> widths = widthsFor(r.width());
  int x = inner.left();
  for (int i = 0; i < items_.size(); ++i) {
    if (items_[i]->isEmpty()) continue;
    items_[i]->setGeometry(QRect(x, inner.top(), widths[i], inner.height()));
    x += widths[i] + spacing();
  }
}

// ---- Tabs in rows ----------------------------------------------------------------------------

namespace {

// initFrom also copies the widget's focus state, which paintEvent has to remove again from tabs
// that are not selected.
QStyleOptionTab TabOption(const QWidget* w, const QString& text) {
  QStyleOptionTab opt;
  opt.initFrom(w);
  opt.shape = QTabBar::RoundedNorth;
  opt.text = text;
  return opt;
}

// Caption plus two average characters wide and one and a half font heights high, before the style
// adds its own margins.
QSize NaturalTabSize(const QWidget* w, const QString& text) {
  QStyleOptionTab opt = TabOption(w, text);
  const QFontMetrics fm = w->fontMetrics();
  const QSize contents(fm.horizontalAdvance(text) + fm.averageCharWidth() * 2, fm.height() + fm.height() / 2);
  return w->style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, contents, w);
}

}  // namespace

TabRowsView::TabRowsView(const TabStrip& model, QWidget* parent) : QWidget(parent), model_(model) {
  setFocusPolicy(Qt::StrongFocus);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Makes layouts ask heightForWidth, as a narrower strip may need more rows and so more height.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

// Tabs count from 0 in this view and from 1 in the model. The ampersands that mark shortcut keys
// are left out of the measurement.
int TabRowsView::naturalWidth(int i) const {
  return NaturalTabSize(this, FromCp1252(model_.tab(i + 1).caption).remove('&')).width();
}

// Rounds up, so 7 tabs in 3 rows go 3, 3 and 1. The result is at least 1 even without tabs, which
// widestRow relies on to step forward.
int TabRowsView::perRow(int rows) const {
  const int n = model_.count();
  return std::max(1, (n + rows - 1) / std::max(1, rows));
}

int TabRowsView::widestRow(int rows) const {
  const int n = model_.count(), per = perRow(rows);
  int widest = 0;
  for (int start = 0; start < n; start += per) {
    int row = 0;
    for (int i = start; i < std::min(n, start + per); ++i) row += naturalWidth(i);
    widest = std::max(widest, row);
  }
  return widest;
}

// Starts from the model's row count and adds rows until the widest fits or there is one row per
// tab. Six tabs of 50 pixels in a width of 170 go from one row (300) to two (150).
int TabRowsView::rowsAt(int width) const {
  const int n = std::max(1, model_.count());
  int rows = std::max(1, std::min(model_.rows, n));
  while (rows < n && widestRow(rows) > width) ++rows;
  return rows;
}

// Measured on a fixed text, so rows have the same height whatever their captions say.
int TabRowsView::tabHeight() const {
  return NaturalTabSize(this, QStringLiteral("Xg")).height();
}

QSize TabRowsView::sizeHint() const {
  const int rows = std::max(1, model_.rows);
  return {std::max(widestRow(rows), 40), rowsAt(widestRow(rows)) * tabHeight()};
}

// Wide enough for the longest single caption, with the height that the rows need at that width.
QSize TabRowsView::minimumSizeHint() const {
  int widest = 40;
  for (int i = 0; i < model_.count(); ++i) widest = std::max(widest, naturalWidth(i));
  return {widest, rowsAt(widest) * tabHeight()};
}

int TabRowsView::heightForWidth(int width) const { return rowsAt(width) * tabHeight(); }

// The one source of tab positions: painting, hit testing and tabsWhole all use it. The index
// counts from 0 and must be a valid tab.
QRect TabRowsView::tabRect(int i) const {
  const int n = model_.count(), rows = rowsAt(width()), per = perRow(rows), h = tabHeight();
  const int row = i / per, first = row * per, inRow = std::min(n, first + per) - first;
  const int selectedRow = model_.selectedIndex() > 0 ? (model_.selectedIndex() - 1) / per : rows - 1;
  // Rotates the rows so that the selected tab's row is at the bottom. With 3 rows and row 0
  // selected, rows 0, 1 and 2 go to places 2, 0 and 1. Adding 2 * rows keeps the left side of the
  // remainder from going negative. With no selection the rows keep their order.
  const int visualRow = (row - selectedRow + 2 * rows - 1) % rows;
  // Each tab of the row is as wide as its caption needs, and the room left over is shared out
  // evenly (shared out evenly as a whole, a long caption beside short ones would be cut off).
  int total = 0, before = 0;
  for (int j = first; j < first + inRow; ++j) {
    total += naturalWidth(j);
    if (j < i) before += naturalWidth(j);
  }
  // Captions that do not fit share the width equally. Both edges come from the same formula, so
  // neighbours meet without gaps: 100 pixels for three tabs split at 33 and 66.
  if (total > width()) {
    const int left = width() * (i - first) / inRow, right = width() * (i - first + 1) / inRow;
    return {left, visualRow * h, right - left, h};
  }
  // Natural widths 30, 20 and 20 in 100 pixels leave 30 spare, so the tabs span 0-40, 40-70 and
  // 70-100. Spreading the rounding this way makes the last one end exactly at the edge.
  const int spare = width() - total;
  const int left = before + spare * (i - first) / inRow;
  const int right = before + naturalWidth(i) + spare * (i - first + 1) / inRow;
  return {left, visualRow * h, right - left, h};
}

// Returns an index from 0, or -1 where there is no tab; the model's number is one higher.
int TabRowsView::tabAt(QPoint pos) const {
  for (int i = 0; i < model_.count(); ++i)
    if (tabRect(i).contains(pos)) return i;
  return -1;
}

// True when each tab has its natural width and lies inside the widget, and so also when there are
// no tabs.
bool TabRowsView::tabsWhole() const {
  for (int i = 0; i < model_.count(); ++i) {
    const QRect r = tabRect(i);
    if (r.width() < naturalWidth(i) || !rect().contains(r)) return false;
  }
  return true;
}

void TabRowsView::refresh() {
  // New captions or tabs can change the number of rows, so the layout has to ask for the height
  // again, not just repaint.
  updateGeometry();
  update();
}

void TabRowsView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int n = model_.count(), per = perRow(rowsAt(width()));
  for (int i = 0; i < n; ++i) {
    QStyleOptionTab opt = TabOption(this, FromCp1252(model_.tab(i + 1).caption));
    opt.rect = tabRect(i);
    // First and last tab of this tab's own row, so the style shapes the ends of each row and not
    // just those of the whole strip.
    const int first = i / per * per, last = std::min(n, first + per) - 1;
    opt.position = first == last   ? QStyleOptionTab::OnlyOneTab
                   : i == first    ? QStyleOptionTab::Beginning
                   : i == last     ? QStyleOptionTab::End
                                   : QStyleOptionTab::Middle;
    if (i + 1 == model_.selectedIndex()) opt.state |= QStyle::State_Selected;
    else opt.state &= ~QStyle::State_Selected;
    if (!hasFocus() || i + 1 != model_.selectedIndex()) opt.state &= ~QStyle::State_HasFocus;
    style()->drawControl(QStyle::CE_TabBarTab, &opt, &p, this);
  }
}

}  // namespace ui::qt

namespace ui::qt {

namespace {

// The header row of a headed list: one section per heading, from its column's tab stop to the
// next one (the last to the right edge).
class ListHeader : public QWidget {
 public:
  ListHeader(const ListBox& model, const TabStopDelegate* columns, QWidget* parent)
      : QWidget(parent), model_(model), columns_(columns) {}
  // The width is nominal: HeadedListView uses just the height and stretches the header across the
  // list.
  QSize sizeHint() const override { return {100, fontMetrics().height() + 8}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int n = static_cast<int>(model_.columnHeads.size());
    const QFontMetrics fm = fontMetrics();
    // The items' text starts a little in from the list's edge; the headings stand over it.
    const int inset = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    for (int i = 0; i < n; ++i) {
      // Headings take their edges from the same stopX as the rows, two pixels before the text. It
      // is given the header's font here, so columns line up as long as header and items share a
      // font.
      const int x0 = i == 0 ? 0 : inset + columns_->stopX(i - 1, fm) - 2;
      const int x1 = i + 1 < n ? inset + columns_->stopX(i, fm) - 2 : width();
      QStyleOptionHeader opt;
      opt.initFrom(this);
      // Stops that coincide or lie past the right edge would give an empty or negative width,
      // hence at least one pixel.
      opt.rect = QRect(x0, 0, std::max(1, x1 - x0), height());
      opt.section = i;
      opt.orientation = Qt::Horizontal;
      opt.position = n == 1 ? QStyleOptionHeader::OnlyOneSection
                     : i == 0 ? QStyleOptionHeader::Beginning
                     : i + 1 == n ? QStyleOptionHeader::End
                                  : QStyleOptionHeader::Middle;
      opt.text = FromCp1252(model_.columnHeads[static_cast<std::size_t>(i)]);
      opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
      style()->drawControl(QStyle::CE_Header, &opt, &p, this);
    }
  }

 private:
  const ListBox& model_;
  const TabStopDelegate* columns_;
};

}  // namespace

HeadedListView::HeadedListView(const ListBox& model, TabStopDelegate* columns, QWidget* parent)
    : QListWidget(parent), header_(new ListHeader(model, columns, this)) {
  // The view does not take ownership of the delegate. The header keeps the same pointer, so the
  // delegate must live as long as the list.
  setItemDelegate(columns);
  // Keeps a strip above the scrolling items free for the header, which is a child of the list and
  // not of its viewport, so it stays put while they scroll.
  setViewportMargins(0, header_->sizeHint().height(), 0, 0);
}

void HeadedListView::resizeEvent(QResizeEvent* e) {
  QListWidget::resizeEvent(e);
  const QRect inside = contentsRect();
  // No layout manages the header, so it is placed by hand at each resize, inside the frame and
  // over the reserved strip.
  header_->setGeometry(inside.left(), inside.top(), inside.width(), header_->sizeHint().height());
}

}  // namespace ui::qt
