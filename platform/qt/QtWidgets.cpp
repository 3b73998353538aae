// Building the widgets of a form: one widget per control, placed by automatic or absolute layout.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtImpl.h"
#include "platform/qt/QtPaint.h"
#include "platform/qt/QtViews.h"

namespace ui::qt {

namespace {

bool IsInput(const Control& c) {
  switch (c.kind()) {
    case ControlKind::TextBox: return !static_cast<const TextBox&>(c).multiLine;
    case ControlKind::ComboBox:
    case ControlKind::Slider:
    case ControlKind::ProgressBar: return true;
    case ControlKind::ScrollBar: return !static_cast<const Slider&>(c).vertical;
    default: return false;
  }
}

// Controls that take the remaining room of their container.
bool Stretches(const Control& c) {
  switch (c.kind()) {
    case ControlKind::FlexGrid:
    case ControlKind::ListBox:
    case ControlKind::TreeView:
    case ControlKind::ListView:
    case ControlKind::PictureBox:
    case ControlKind::Graph:
    case ControlKind::PrintPreview:
    case ControlKind::TabbedDialog: return true;
    case ControlKind::TextBox: return static_cast<const TextBox&>(c).multiLine;
    default: return false;
  }
}

// Controls without a place of their own in an automatic layout.
bool OutOfFlow(const Control& c) {
  switch (c.kind()) {
    case ControlKind::Timer:
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::ToolBar:
    case ControlKind::StatusBar: return true;
    default: return false;
  }
}

// Controls that show one line of text: an absolutely placed one is never lower than its text.
bool OneLineOfText(const Control& c) {
  switch (c.kind()) {
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ComboBox: return true;
    case ControlKind::TextBox: return !static_cast<const TextBox&>(c).multiLine;
    case ControlKind::Label: return !static_cast<const Label&>(c).wordWrap;
    default: return false;
  }
}

}  // namespace

QRect QtBackend::Impl::absoluteRect(const Control& c, const Record& r, QWidget* w) const {
  const double sx = r.scaleX, sy = r.scaleY;
  int x = 0, y = 0, wd = 0, ht = 0;
  if (auto* line = dynamic_cast<const LineControl*>(&c)) {
    x = ToPixels(std::min(line->x1, line->x2) * sx);
    y = ToPixels(std::min(line->y1, line->y2) * sy);
    wd = std::max(2, ToPixels(std::abs(line->x2 - line->x1) * sx) + 1);
    ht = std::max(2, ToPixels(std::abs(line->y2 - line->y1) * sy) + 1);
    return {x, y, wd, ht};
  }
  x = ToPixels(c.left() * sx);
  y = ToPixels(c.top() * sy);
  wd = std::max(1, ToPixels((c.left() + c.width()) * sx) - x);
  ht = std::max(1, ToPixels((c.top() + c.height()) * sy) - y);
  if (w && OneLineOfText(c)) {
    // Grown about its middle, so a check box of the design's 13 pixels keeps its whole box.
    int need = w->minimumSizeHint().height();
    if (auto* label = qobject_cast<QLabel*>(w)) need = label->fontMetrics().height();
    if (need > ht) {
      y -= (need - ht) / 2;
      ht = need;
    }
  }
  return {x, y, wd, ht};
}

namespace {

void PlaceAbsolute(QWidget* w, const QRect& r) { w->setGeometry(r); }

// Tables and lists: the costly views that windows placed by code often hold hidden.
bool WaitsForFirstShow(const Control& c) {
  return c.kind() == ControlKind::FlexGrid || c.kind() == ControlKind::ListBox;
}

}  // namespace

FormWindow::FormWindow(QtBackend::Impl& impl, Form& f) : QWidget(nullptr), form(&f), impl_(impl) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setObjectName(QString::fromStdString(f.name()));
}

int FormWindow::chromeHeight() const {
  int h = 0;
  if (QLayout* outer = layout())
    for (int i = 0; i < outer->count(); ++i)
      if (QWidget* w = outer->itemAt(i)->widget(); w && w != content && !w->isHidden()) h += w->sizeHint().height();
  return h;
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The user resized the window: the form learns its new size (and raises Resize). Windows placed
  // by code are the design size grown by the font ratio; the form keeps design units.
  if (e->spontaneous() && impl_.alive(form) && !parentWidget()) {
    impl_.adoptWindowState(*form, this);
    const bool absolute = form->layoutPolicy == LayoutPolicy::Absolute;
    double sx = 1, sy = 1;
    if (auto it = impl_.forms.find(form); absolute && it != impl_.forms.end()) {
      sx = it->second.scaleX;
      sy = it->second.scaleY;
    }
    // A maximized window keeps the place it had in the normal state.
    const bool normal = form->windowState() == WindowState::Normal;
    const bool was = impl_.adopting;
    impl_.adopting = true;
    form->move(normal ? ToTwips(pos().x()) : form->left(), normal ? ToTwips(pos().y()) : form->top(),
               ToTwips(width() / sx) + 2 * kFormBorder,
               ToTwips((height() - (absolute ? chromeHeight() : 0)) / sy) + 2 * kFormBorder + kFormCaption);
    impl_.adopting = was;
    if (impl_.alive(form) && form->arrangement()) impl_.takeArrangedGeometry(*form);
  }
}

void FormWindow::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // The user moved the window: the form learns its place (code that centres a window on the main
  // window reads it).
  if (e->spontaneous() && impl_.alive(form) && !parentWidget() && form->windowState() == WindowState::Normal &&
      !isMaximized() && !isMinimized()) {
    const bool was = impl_.adopting;
    impl_.adopting = true;
    form->move(ToTwips(pos().x()), ToTwips(pos().y()));
    impl_.adopting = was;
  }
}

void FormWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Maximized, minimized or restored by the user or the window manager.
  if (e->type() == QEvent::WindowStateChange && impl_.alive(form) && !parentWidget())
    impl_.adoptWindowState(*form, this);
}

void FormWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  impl_.userClose(*form);
}

void QtBackend::Impl::registerWidget(QObject* o, Control& c) {
  owners.insert(o, &c);
  o->installEventFilter(this);
}

void QtBackend::Impl::build(Form& f) {
  const bool wasBuilding = building;
  building = true;
  auto* win = new FormWindow(*this, f);
  FormRecord& fr = forms[&f];
  fr.window = win;
  win->installEventFilter(this);
  win->setWindowTitle(FromCp1252(f.caption()));
  win->setFont(ToQFont(f.font));
  bool absolute = f.layoutPolicy == LayoutPolicy::Absolute;
  {
    // Geometry placed by code was designed for the design font (the layer's deterministic
    // metrics): it grows by the real font's ratio to it so texts fit.
    const QFontMetricsF fm(ToQFont(f.font));
    const std::string sample = "The quick brown fox jumps over the lazy dog 0123456789";
    const double designWidth = HeadlessTextWidth(f.font, sample) / kTwipsPerPixel;
    const double designHeight = HeadlessTextHeight(f.font, "Ag") / kTwipsPerPixel;
    fr.scaleX = std::max(1.0, fm.horizontalAdvance(QString::fromLatin1(sample.c_str())) / designWidth);
    fr.scaleY = std::max(1.0, fm.lineSpacing() / designHeight);
    // A child window of the main window takes its size from the main window's client area and
    // lays itself out by code from that size: its geometry is in the screen's own units, so its
    // controls end where its frame does.
    if (f.mdiChild) fr.scaleX = fr.scaleY = 1.0;
  }

  auto* outer = new QVBoxLayout(win);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  // Bars go to the top and the bottom of the window whatever the layout.
  for (Control* c : f.children()) {
    if (c->kind() == ControlKind::ToolBar) {
      QWidget* w = makeWidget(*c, win, false);
      outer->addWidget(w);
    }
  }
  auto* content = new QWidget(win);
  win->content = content;
  // The form's own mouse events come from presses on its empty area.
  content->installEventFilter(this);
  outer->addWidget(content, 1);
  if (dynamic_cast<MdiFrame*>(&f)) {
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, 0, 0);
    auto* controls = new QWidget(content);
    layoutContainer(f, controls, absolute, true);
    box->addWidget(controls);
    win->mdi = new QMdiArea(content);
    box->addWidget(win->mdi, 1);
    win->mdi->viewport()->installEventFilter(this);
  } else {
    layoutContainer(f, content, absolute, true);
  }
  for (Control* c : f.children()) {
    if (c->kind() == ControlKind::StatusBar) outer->addWidget(makeWidget(*c, win, false));
  }
  for (Control* c : f.allControls()) sync(*c);
  building = wasBuilding;
  if (absolute) {
    win->resize(ToPixels(f.scaleWidth() * fr.scaleX), ToPixels(f.scaleHeight() * fr.scaleY) + win->chromeHeight());
  } else if (f.arrangement()) {
    // Sized from its contents when it first shows (sizeArranged), once the texts are in.
  } else {
    win->adjustSize();
    f.setLayoutSize(ToTwips(win->width()) + 2 * kFormBorder, ToTwips(win->height()) + 2 * kFormBorder + kFormCaption);
  }
  win->move(ToPixels(f.left()), ToPixels(f.top()));
}

void QtBackend::Impl::layoutContainer(Container& cont, QWidget* host, bool absolute, bool isForm) {
  if (!absolute && cont.arrangement()) {
    buildArranged(cont, host, isForm);
    return;
  }
  std::vector<Control*> kids = cont.children();
  if (absolute) {
    for (Control* c : kids) {
      if (isForm && (c->kind() == ControlKind::ToolBar || c->kind() == ControlKind::StatusBar)) continue;
      if (c->kind() == ControlKind::Timer) continue;
      QWidget* w = makeWidget(*c, host, true);
      if (w) PlaceAbsolute(w, absoluteRect(*c, records[c], w));
    }
    return;
  }
  // The buttons that end a form's declarations form the bottom row (OK, Cancel, Help).
  std::size_t flowEnd = kids.size();
  if (isForm) {
    std::size_t i = kids.size();
    while (i > 0 && (kids[i - 1]->kind() == ControlKind::CommandButton || OutOfFlow(*kids[i - 1]))) --i;
    flowEnd = i;
  }
  auto* grid = new QGridLayout(host);
  grid->setContentsMargins(isForm ? 11 : 8, isForm ? 11 : 6, isForm ? 11 : 8, isForm ? 11 : 6);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(6);
  grid->setColumnStretch(1, 1);
  int row = 0;
  bool anyStretch = false;
  for (std::size_t i = 0; i < flowEnd; ++i) {
    Control* c = kids[i];
    if (OutOfFlow(*c)) {
      if (c->kind() == ControlKind::Line || c->kind() == ControlKind::Shape) continue;
      if (!isForm && c->kind() != ControlKind::Timer) grid->addWidget(makeWidget(*c, host, false), row++, 0, 1, 3);
      continue;
    }
    if (c->layout.row >= 0) {
      QWidget* w = makeWidget(*c, host, false);
      grid->addWidget(w, c->layout.row, std::max(0, c->layout.column), 1, std::max(1, c->layout.columnSpan));
      row = std::max(row, c->layout.row + 1);
      continue;
    }
    // A label beside its input; a caption ending in ':' also pairs with a label showing a value.
    bool pairs = c->kind() == ControlKind::Label && i + 1 < flowEnd && kids[i + 1]->layout.row < 0 &&
                 (IsInput(*kids[i + 1]) ||
                  (kids[i + 1]->kind() == ControlKind::Label && !static_cast<Label*>(c)->caption().empty() &&
                   static_cast<Label*>(c)->caption().back() == ':'));
    if (pairs) {
      auto* label = static_cast<QLabel*>(makeWidget(*c, host, false));
      QWidget* input = makeWidget(*kids[i + 1], host, false);
      if (IsInput(*kids[i + 1])) {
        label->setBuddy(input);
        records[c].labelBuddy = true;
      }
      grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
      // A short label after the input is its unit.
      if (i + 2 < flowEnd && kids[i + 2]->kind() == ControlKind::Label && kids[i + 2]->layout.row < 0 &&
          static_cast<Label*>(kids[i + 2])->caption().size() <= 10 &&
          !(i + 3 < flowEnd && IsInput(*kids[i + 3]))) {
        grid->addWidget(input, row, 1);
        grid->addWidget(makeWidget(*kids[i + 2], host, false), row, 2, Qt::AlignLeft | Qt::AlignVCenter);
        i += 2;
      } else {
        grid->addWidget(input, row, 1, 1, 2);
        i += 1;
      }
      ++row;
      continue;
    }
    if (c->kind() == ControlKind::CommandButton) {
      // A run of buttons shares one row.
      auto* box = new QHBoxLayout();
      while (i < flowEnd && kids[i]->kind() == ControlKind::CommandButton && kids[i]->layout.row < 0) {
        box->addWidget(makeWidget(*kids[i], host, false));
        ++i;
      }
      --i;
      box->addStretch(1);
      grid->addLayout(box, row++, 0, 1, 3);
      continue;
    }
    QWidget* w = makeWidget(*c, host, false);
    grid->addWidget(w, row, 0, 1, 3);
    if (Stretches(*c) || c->layout.stretch) {
      grid->setRowStretch(row, 1);
      anyStretch = true;
    }
    ++row;
  }
  if (!anyStretch) grid->setRowStretch(row++, 1);
  if (flowEnd < kids.size()) {
    // Right-aligned, the window's commands last in their one order (CommandRank).
    std::vector<Control*> buttons;
    for (std::size_t i = flowEnd; i < kids.size(); ++i)
      if (kids[i]->kind() == ControlKind::CommandButton) buttons.push_back(kids[i]);
    std::stable_sort(buttons.begin(), buttons.end(), [](Control* a, Control* b) {
      return CommandRank(static_cast<CommandButton*>(a)->caption()) < CommandRank(static_cast<CommandButton*>(b)->caption());
    });
    auto* box = new QHBoxLayout();
    box->addStretch(1);
    for (Control* c : buttons) {
      QWidget* w = makeWidget(*c, host, false);
      w->setMinimumWidth(80);
      box->addWidget(w);
    }
    grid->addLayout(box, row++, 0, 1, 3);
  }
}

QWidget* QtBackend::Impl::makeWaitingWidget(Control& c, Record& r) {
  if (r.widget || !r.host) return r.widget;
  QWidget* host = r.host;
  QWidget* w = makeWidget(c, host, true);
  if (!w) return nullptr;
  w->setGeometry(absoluteRect(c, records[&c], w));
  // Under the first control declared after it that has its widget in the same container.
  const std::vector<Control*> siblings = c.parent().children();
  auto it = std::find(siblings.begin(), siblings.end(), &c);
  for (; it != siblings.end(); ++it) {
    if (*it == &c) continue;
    QWidget* next = widgetOf(**it);
    if (next && next->parentWidget() == host) {
      w->stackUnder(next);
      break;
    }
  }
  return w;
}

QWidget* QtBackend::Impl::makeWidget(Control& c, QWidget* parent, bool absolute) {
  QWidget* w = nullptr;
  Record& r = records[&c];
  r.control = &c;
  r.form = &c.form();
  r.kind = c.kind();
  r.name = c.name();
  r.index = c.index();
  r.absolute = absolute;
  if (auto fit = forms.find(r.form); fit != forms.end()) {
    r.scaleX = fit->second.scaleX;
    r.scaleY = fit->second.scaleY;
  }
  if (absolute && WaitsForFirstShow(c) && !r.host) {
    r.host = parent;
    return nullptr;
  }
  switch (c.kind()) {
    case ControlKind::TextBox: {
      if (static_cast<TextBox&>(c).multiLine) {
        auto* t = new QPlainTextEdit(parent);
        registerWidget(t->viewport(), c);
        w = t;
      } else {
        w = new QLineEdit(parent);
      }
      break;
    }
    case ControlKind::CommandButton: {
      auto* btn = new QPushButton(parent);
      btn->setAutoDefault(false);
      w = btn;
      break;
    }
    case ControlKind::ComboBox: {
      auto* cb = new QComboBox(parent);
      auto& model = static_cast<ComboBox&>(c);
      if (model.style != ComboStyle::DropDownList) {
        cb->setEditable(true);
        cb->setInsertPolicy(QComboBox::NoInsert);
        registerWidget(cb->lineEdit(), c);
      }
      cb->setMinimumContentsLength(12);
      QObject::connect(cb, qOverload<int>(&QComboBox::activated), this, [this, &model](int i) {
        if (syncing || !records.count(&model)) return;
        b.router().selectItem(model, i);
        afterGesture();
      });
      w = cb;
      break;
    }
    case ControlKind::ListBox: {
      auto& model = static_cast<ListBox&>(c);
      QListWidget* lw = nullptr;
      if (model.columnHeads.empty()) {
        lw = new QListWidget(parent);
        lw->setItemDelegate(new TabStopDelegate(model, lw));
      } else {
        lw = new HeadedListView(model, new TabStopDelegate(model, nullptr), parent);
        lw->itemDelegate()->setParent(lw);
      }
      lw->setSelectionMode(QAbstractItemView::NoSelection);
      registerWidget(lw->viewport(), c);
      w = lw;
      break;
    }
    case ControlKind::Label:
      if (static_cast<const Label&>(c).elideMiddle) {
        auto* path = new PanelLabel(parent);
        path->elideMode = Qt::ElideMiddle;
        w = path;
      } else {
        w = new QLabel(parent);
      }
      break;
    case ControlKind::OptionButton: {
      auto* rb = new QRadioButton(parent);
      rb->setAutoExclusive(false);
      w = rb;
      break;
    }
    case ControlKind::CheckBox: w = new QCheckBox(parent); break;
    case ControlKind::Frame: {
      auto& frame = static_cast<Frame&>(c);
      auto* g = new FrameView(parent);
      w = g;
      layoutContainer(frame, g, absolute || frame.layoutPolicy == LayoutPolicy::Absolute, false);
      break;
    }
    case ControlKind::FlexGrid: {
      auto* t = new GridView(static_cast<FlexGrid&>(c), parent);
      t->cells().gridAlive = [this, form = &c.form()] { return alive(form); };
      t->horizontalHeader()->hide();
      t->verticalHeader()->hide();
      t->setEditTriggers(QAbstractItemView::NoEditTriggers);
      t->setSelectionMode(QAbstractItemView::NoSelection);
      t->verticalHeader()->setDefaultSectionSize(20);
      t->setMinimumHeight(120);
      registerWidget(t->viewport(), c);
      w = t;
      break;
    }
    case ControlKind::TabbedDialog: {
      auto& tabs = static_cast<TabbedDialog&>(c);
      auto* tw = new QTabWidget(parent);
      for (int i = 0; i < tabs.tabs(); ++i) {
        auto* page = new QWidget(tw);
        layoutContainer(tabs.page(i), page, absolute || tabs.page(i).layoutPolicy == LayoutPolicy::Absolute, false);
        tw->addTab(page, FromCp1252(tabs.tabCaption(i)));
      }
      registerWidget(tw->tabBar(), c);
      // Tabs changed by Qt itself (Ctrl+Tab) go through the router like a click on the tab.
      QObject::connect(tw, &QTabWidget::currentChanged, this, [this, &tabs](int i) {
        if (syncing || !records.count(&tabs) || i < 0 || i == tabs.tab()) return;
        b.router().selectTab(tabs, i);
        afterGesture();
      });
      w = tw;
      break;
    }
    case ControlKind::TabStrip: {
      if (static_cast<TabStrip&>(c).multiRow) {
        w = new TabRowsView(static_cast<TabStrip&>(c), parent);
        break;
      }
      auto* tb = new QTabBar(parent);
      tb->setDrawBase(true);
      auto& strip = static_cast<TabStrip&>(c);
      QObject::connect(tb, &QTabBar::currentChanged, this, [this, &strip](int i) {
        if (syncing || !records.count(&strip) || i < 0 || i + 1 == strip.selectedIndex()) return;
        b.router().selectTab(strip, i + 1);
        afterGesture();
      });
      w = tb;
      break;
    }
    case ControlKind::Image: w = new QLabel(parent); break;
    case ControlKind::PictureBox: {
      auto& pic = static_cast<PictureBox&>(c);
      auto* cw = new CanvasView(pic, parent);
      layoutContainer(pic, cw, true, false);
      w = cw;
      break;
    }
    case ControlKind::Timer: return nullptr;
    case ControlKind::TreeView: {
      auto* tw = new QTreeWidget(parent);
      tw->setHeaderHidden(true);
      registerWidget(tw->viewport(), c);
      auto& tree = static_cast<TreeView&>(c);
      QObject::connect(tw, &QTreeWidget::itemExpanded, this, [this, &tree](QTreeWidgetItem* it) {
        if (syncing) return;
        if (auto* n = tree.node(ToCp1252(it->data(0, Qt::UserRole).toString()))) tree.setExpanded(*n, true);
        afterGestureSoon();
      });
      QObject::connect(tw, &QTreeWidget::itemCollapsed, this, [this, &tree](QTreeWidgetItem* it) {
        if (syncing) return;
        if (auto* n = tree.node(ToCp1252(it->data(0, Qt::UserRole).toString()))) tree.setExpanded(*n, false);
        afterGestureSoon();
      });
      // Moving through the tree with the keys clicks the node reached.
      QObject::connect(tw, &QTreeWidget::currentItemChanged, this, [this, &tree](QTreeWidgetItem* it, QTreeWidgetItem*) {
        if (syncing || !it || !records.count(&tree)) return;
        TreeView::Node* n = tree.node(ToCp1252(it->data(0, Qt::UserRole).toString()));
        if (!n || n == tree.selected()) return;
        tree.select(n);
        tree.NodeClick(*n);
        afterGestureSoon();
      });
      w = tw;
      break;
    }
    case ControlKind::Slider:
    case ControlKind::ScrollBar: {
      auto& s = static_cast<Slider&>(c);
      QAbstractSlider* as = nullptr;
      if (c.kind() == ControlKind::Slider) {
        auto* qs = new QSlider(parent);
        qs->setTickPosition(QSlider::TicksBelow);
        as = qs;
      } else {
        as = new QScrollBar(parent);
      }
      QObject::connect(as, &QAbstractSlider::valueChanged, this, [this, &s](int v) {
        if (syncing || !records.count(&s)) return;
        b.router().slide(s, v);
        afterGesture();
      });
      w = as;
      break;
    }
    case ControlKind::StatusBar: {
      auto* sb = new QStatusBar(parent);
      sb->setSizeGripEnabled(false);
      w = sb;
      break;
    }
    case ControlKind::ToolBar: {
      w = new QWidget(parent);
      auto* box = new QVBoxLayout(w);
      box->setContentsMargins(0, 0, 0, 0);
      box->setSpacing(0);
      break;
    }
    case ControlKind::ListView: {
      auto* tw = new QTreeWidget(parent);
      tw->setRootIsDecorated(false);
      registerWidget(tw->viewport(), c);
      auto& list = static_cast<ListView&>(c);
      tw->header()->setSectionsClickable(true);
      QObject::connect(tw->header(), &QHeaderView::sectionClicked, this, [this, &list](int section) {
        if (syncing || !records.count(&list)) return;
        b.router().clickColumnHeading(list, section + 1);
        afterGesture();
      });
      w = tw;
      break;
    }
    case ControlKind::ProgressBar: {
      auto* pb = new QProgressBar(parent);
      pb->setRange(0, 1000);
      pb->setTextVisible(false);
      w = pb;
      break;
    }
    case ControlKind::Line:
      if (!absolute) {
        // A separator line of an arrangement runs across its place.
        auto* rule = new QFrame(parent);
        StyleArrangedLine(rule, static_cast<const LineControl&>(c));
        w = rule;
        break;
      }
      w = new DecorationView(c, parent);
      break;
    case ControlKind::Shape: w = new DecorationView(c, parent); break;
    case ControlKind::Graph: w = new GraphView(static_cast<Graph&>(c), parent); break;
    case ControlKind::PrintPreview: w = new PreviewArea(static_cast<PrintPreview&>(c), parent); break;
  }
  if (auto* sized = dynamic_cast<SizedView*>(w); sized && !absolute) {
    // Laid out automatically: the control learns the size it got, and a graph is drawn again for it.
    sized->onResize = [this, &c](QSize s) {
      bool was = syncing;
      syncing = true;
      c.move(c.left(), c.top(), ToTwips(s.width()), ToTwips(s.height()));
      if (auto* g = dynamic_cast<Graph*>(&c); g && !g->picture().empty()) g->drawGraph();
      syncing = was;
    };
  }
  // Laid out automatically, buttons, check boxes and option buttons keep the width their text
  // needs: a layout's spare room goes to lists, grids and text boxes, never to a caption.
  if (!absolute && (c.kind() == ControlKind::CommandButton || c.kind() == ControlKind::CheckBox ||
                    c.kind() == ControlKind::OptionButton))
    w->setSizePolicy(QSizePolicy::Maximum, w->sizePolicy().verticalPolicy());
  w->setObjectName(FromCp1252(c.displayName()));
  registerWidget(w, c);
  r.widget = w;
  return w;
}


// ---- Arranged containers ---------------------------------------------------------------------

namespace {

bool FillsHeightQt(const Layout& l) {
  if (l.kind != Layout::Kind::Control) return l.kind == Layout::Kind::Row || l.kind == Layout::Kind::Column || l.kind == Layout::Kind::Grid;
  return Stretches(*l.control) || l.control->kind() == ControlKind::Frame;
}

// An arrangement whose controls keep a natural width in a wider cell: captions, buttons, lists of
// choices and value boxes (one-line text boxes given the width of the values they take).
bool NaturalWidth(const Layout& l) {
  switch (l.kind) {
    case Layout::Kind::Skip:
    case Layout::Kind::Space:
    case Layout::Kind::Stretch: return true;
    case Layout::Kind::Row:
    case Layout::Kind::Column:
      return std::all_of(l.items.begin(), l.items.end(), [](const Layout& i) { return NaturalWidth(i); });
    case Layout::Kind::Control: break;
    default: return false;
  }
  switch (l.control->kind()) {
    case ControlKind::Label: return !static_cast<const Label&>(*l.control).wordWrap;
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ComboBox: return true;
    case ControlKind::TextBox: return !static_cast<const TextBox&>(*l.control).multiLine && l.size > 0;
    default: return false;
  }
}

Qt::Alignment AlignOf(const Layout& item, bool inRow) {
  if (item.kind != Layout::Kind::Control) return {};
  if (inRow) return {};
  switch (item.align) {
    case Layout::Align::End: return Qt::AlignRight;
    case Layout::Align::Center: return Qt::AlignHCenter;
    default: return {};
  }
}

}  // namespace

void QtBackend::Impl::buildArranged(Container& cont, QWidget* host, bool isForm) {
  auto* box = new QVBoxLayout(host);
  if (isForm) box->setContentsMargins(11, 11, 11, 11);
  else if (cont.asControl() && cont.asControl()->kind() == ControlKind::Frame && !static_cast<Frame*>(cont.asControl())->border)
    box->setContentsMargins(0, 0, 0, 0);
  else box->setContentsMargins(8, 6, 8, 6);
  box->setSpacing(ToPixels(kLayoutSpacing));
  addToBox(box, *cont.arrangement(), host, false);
  // Controls the arrangement leaves out still get their widgets (below it), so nothing is lost.
  std::vector<Control*> named;
  cont.arrangement()->collect(named);
  for (Control* c : cont.children()) {
    if (std::find(named.begin(), named.end(), c) != named.end()) continue;
    if (c->kind() == ControlKind::Timer) continue;
    if (isForm && (c->kind() == ControlKind::ToolBar || c->kind() == ControlKind::StatusBar)) continue;
    if (QWidget* w = makeWidget(*c, host, false)) box->addWidget(w);
  }
}

void QtBackend::Impl::addToBox(QBoxLayout* box, const Layout& item, QWidget* host, bool row) {
  switch (item.kind) {
    case Layout::Kind::Stretch: box->addStretch(item.stretch); return;
    case Layout::Kind::Space: box->addSpacing(ToPixels(item.size)); return;
    case Layout::Kind::Skip: return;
    default: break;
  }
  QObject* built = realise(item, host);
  if (auto* w = qobject_cast<QWidget*>(built)) box->addWidget(w, item.stretch, AlignOf(item, row));
  else if (auto* l = qobject_cast<QLayout*>(built)) {
    // A row of buttons beside taller neighbours stands on the row's bottom line.
    if (row && item.kind == Layout::Kind::Buttons) l->setAlignment(Qt::AlignBottom);
    box->addLayout(l, item.stretch);
  }
}

QObject* QtBackend::Impl::realise(const Layout& l, QWidget* host) {
  switch (l.kind) {
    case Layout::Kind::Control: {
      QWidget* w = makeWidget(*l.control, host, false);
      if (w && PlacedByCode(*l.control)) {
        // A frame whose code places its controls keeps its size, grown by the font's ratio as
        // its controls are.
        const Record& r = records[l.control];
        const Size s = CodePlacedSize(static_cast<const Frame&>(*l.control));
        w->setFixedSize(std::max(1, ToPixels(s.width * r.scaleX)), std::max(1, ToPixels(s.height * r.scaleY)));
        return w;
      }
      if (w && l.size > 0) w->setMinimumWidth(ToPixels(l.size));
      // A picture drawn at the size its window gave it (a chart of a set shape) keeps that height:
      // the view has no content of its own to ask for one.
      if (w && l.control->kind() == ControlKind::PictureBox && l.control->height() > 0)
        w->setMinimumHeight(ToPixels(l.control->height()));
      return w;
    }
    case Layout::Kind::Row:
    case Layout::Kind::Column: {
      const bool row = l.kind == Layout::Kind::Row;
      auto* box = new QBoxLayout(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
      box->setContentsMargins(0, 0, 0, 0);
      box->setSpacing(ToPixels(kLayoutSpacing));
      for (const Layout& i : l.items) addToBox(box, i, host, row);
      // A label just before its input in a row is tied to it (its accelerator focuses the input).
      for (std::size_t i = 0; row && i + 1 < l.items.size(); ++i) tieLabel(l.items[i], l.items[i + 1]);
      return box;
    }
    case Layout::Kind::Grid: {
      auto* grid = new QGridLayout();
      grid->setContentsMargins(0, 0, 0, 0);
      grid->setHorizontalSpacing(ToPixels(kLayoutSpacing));
      grid->setVerticalSpacing(ToPixels(kLayoutSpacing) - 2);
      int lastColumn = 0;
      bool anyStretch = false;
      for (const Layout& cell : l.items) {
        lastColumn = std::max(lastColumn, cell.column + cell.columnSpan - 1);
        if (cell.kind == Layout::Kind::Skip || cell.kind == Layout::Kind::Stretch || cell.kind == Layout::Kind::Space) continue;
        QObject* built = realise(cell, host);
        Qt::Alignment a = Qt::AlignVCenter;
        if (cell.kind == Layout::Kind::Control) {
          if (cell.align == Layout::Align::End) a |= Qt::AlignRight;
          else if (cell.align == Layout::Align::Center) a |= Qt::AlignHCenter;
          else if (cell.control->kind() == ControlKind::CommandButton) a |= Qt::AlignLeft;
        }
        if (FillsHeightQt(cell)) a = {};
        if (auto* w = qobject_cast<QWidget*>(built)) grid->addWidget(w, cell.row, cell.column, cell.rowSpan, cell.columnSpan, a);
        else if (auto* sub = qobject_cast<QLayout*>(built)) grid->addLayout(sub, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        if (cell.stretch > 0) {
          anyStretch = true;
          grid->setColumnStretch(cell.column + cell.columnSpan - 1, cell.stretch);
          if (FillsHeightQt(cell)) grid->setRowStretch(cell.row + cell.rowSpan - 1, cell.stretch);
        }
      }
      // Without a stretching cell the last column takes the spare room; where it holds only
      // controls of a natural width (value boxes, lists of choices, captions) an empty column after
      // it takes that room instead, so a box is as wide as the values it takes.
      if (!anyStretch) {
        bool natural = true;
        for (const Layout& cell : l.items)
          if (cell.column + cell.columnSpan - 1 == lastColumn && cell.columnSpan == 1 && !NaturalWidth(cell)) natural = false;
        grid->setColumnStretch(natural ? lastColumn + 1 : lastColumn, 1);
      }
      // A label is tied to the input in the next cell of its row.
      for (const Layout& a : l.items)
        for (const Layout& b : l.items)
          if (b.row == a.row && b.column == a.column + a.columnSpan) tieLabel(a, b);
      return grid;
    }
    case Layout::Kind::Buttons: {
      auto* grid = new QGridLayout();
      grid->setContentsMargins(0, 0, 0, 0);
      grid->setSpacing(ToPixels(kLayoutSpacing));
      ButtonRow row;
      row.grid = grid;
      row.align = l.align;
      for (const Layout& b : l.items) {
        if (b.kind == Layout::Kind::Row || b.kind == Layout::Kind::Column) {
          // A cell of several controls (a button and its drop-down picture) in a box of its own.
          std::vector<Control*> members;
          b.collect(members);
          if (members.empty()) continue;
          auto* box = new QWidget(host);
          if (auto* inner = qobject_cast<QLayout*>(realise(b, box))) box->setLayout(inner);
          grid->addWidget(box, 0, static_cast<int>(row.buttons.size()) + 1);
          row.buttons.push_back(members.front());
          row.boxes.emplace_back(members.front(), box);
          continue;
        }
        if (b.kind != Layout::Kind::Control) continue;
        if (QWidget* w = makeWidget(*b.control, host, false)) {
          grid->addWidget(w, 0, static_cast<int>(row.buttons.size()) + 1);
          row.buttons.push_back(b.control);
        }
      }
      if (!row.buttons.empty()) forms[&row.buttons.front()->form()].buttonRows.push_back(row);
      return grid;
    }
    default: return nullptr;
  }
}

void QtBackend::Impl::tieLabel(const Layout& label, const Layout& input) {
  if (label.kind != Layout::Kind::Control || input.kind != Layout::Kind::Control) return;
  if (label.control->kind() != ControlKind::Label || !IsInput(*input.control)) return;
  auto* l = qobject_cast<QLabel*>(widgetOf(*label.control));
  QWidget* in = widgetOf(*input.control);
  if (!l || !in) return;
  l->setBuddy(in);
  records[label.control].labelBuddy = true;
  // The label keeps its text's width and stands next to its input; the input takes the room.
  l->setSizePolicy(QSizePolicy::Maximum, l->sizePolicy().verticalPolicy());
}

void QtBackend::Impl::lineUpButtons(ButtonRow& row, int maxWidth) {
  if (!row.grid) return;
  std::vector<QWidget*> shown;
  std::vector<QWidget*> boxed;  // the first button of each shown box, as wide as the others
  int width = 75;
  for (Control* c : row.buttons) {
    QWidget* w = widgetOf(*c);
    QWidget* box = nullptr;
    for (const auto& [first, b] : row.boxes)
      if (first == c) box = b;
    if (box) {
      row.grid->removeWidget(box);
      box->setVisible(c->visible());
      if (!c->visible()) continue;
      shown.push_back(box);
      if (w) boxed.push_back(w);
      if (w) width = std::max(width, w->sizeHint().width());
      continue;
    }
    if (!w) continue;
    row.grid->removeWidget(w);
    if (!c->visible()) continue;
    shown.push_back(w);
    width = std::max(width, w->sizeHint().width());
  }
  for (QWidget* w : boxed) w->setMinimumWidth(width);
  const int spacing = row.grid->horizontalSpacing();
  const int n = static_cast<int>(shown.size());
  if (n == 0) return;
  // As many buttons of one width as fit the widest window on a line; the rest wrap.
  const int perLine = std::clamp((maxWidth + spacing) / (width + spacing), 1, n);
  for (int c = 0; c <= perLine + 1; ++c) row.grid->setColumnStretch(c, 0);
  const bool before = row.align != Layout::Align::Start, after = row.align != Layout::Align::End;
  row.grid->setColumnStretch(0, before ? 1 : 0);
  row.grid->setColumnStretch(perLine + 1, after ? 1 : 0);
  for (int i = 0; i < n; ++i) {
    int line = i / perLine, inLine = std::min(perLine, n - line * perLine);
    int first = row.align == Layout::Align::Start ? 1 : row.align == Layout::Align::End ? perLine - inLine + 1 : 1;
    QWidget* w = shown[static_cast<std::size_t>(i)];
    // A box keeps its own width: its button is as wide as the others, its picture beside it.
    if (std::none_of(row.boxes.begin(), row.boxes.end(), [w](const auto& b) { return b.second == w; }))
      w->setMinimumWidth(width);
    row.grid->addWidget(w, line, first + i % perLine);
  }
}

namespace {

// Puts a widget at the start of its cell in whichever layout under `l` holds it (keeping its
// vertical alignment).
bool AlignAtStart(QLayout* l, QWidget* w) {
  for (int i = 0; i < l->count(); ++i) {
    QLayoutItem* item = l->itemAt(i);
    if (item->widget() == w) {
      item->setAlignment((item->alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft);
      l->invalidate();
      return true;
    }
    if (QLayout* inner = item->layout(); inner && AlignAtStart(inner, w)) return true;
  }
  return false;
}

}  // namespace

void QtBackend::Impl::sizeArranged(Form& f) {
  auto it = forms.find(&f);
  if (it == forms.end() || it->second.sized || f.layoutPolicy == LayoutPolicy::Absolute || !it->second.window) return;
  FormRecord& fr = it->second;
  FormWindow* win = fr.window;
  const int margins = 2 * 11;
  // Arranged tab widgets show every tab: no scroll buttons, no shortened captions.
  for (QTabWidget* tw : win->findChildren<QTabWidget*>()) {
    if (!owners.contains(tw->tabBar())) continue;
    tw->setUsesScrollButtons(false);
    tw->setElideMode(Qt::ElideNone);
  }
  // Pages not shown yet have not measured their texts: each is turned to once, so the window is
  // as large as its largest page (the user turns pages without the window changing its size).
  {
    const bool was = syncing;
    syncing = true;
    for (QTabWidget* tw : win->findChildren<QTabWidget*>()) {
      const int current = tw->currentIndex();
      for (int i = 0; i < tw->count(); ++i) {
        const QSignalBlocker quiet(tw);
        tw->setCurrentIndex(i);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      }
      const QSignalBlocker quiet(tw);
      tw->setCurrentIndex(current);
    }
    syncing = was;
  }
  // A list of choices grows no wider than a little more than its longest choice, and a box
  // showing a number when the window opens (a value) no wider than a long number or the width
  // its arrangement gives it: the spare room goes to lists, grids and text boxes of text. Both
  // still shrink where the window is narrow.
  for (auto& [c, r] : records) {
    if (r.form != &f || r.absolute || !r.widget) continue;
    QWidget* w = r.widget;
    if (auto* cb = qobject_cast<QComboBox*>(w); cb && !cb->isEditable()) {
      // Also a list still empty (filled once the window is open), so that the window opens alike
      // whether its lists were filled before or after: a list takes the width of its choices
      // whenever they change. It stands at the start of the room it is given (centred in it, it
      // would float away from its label).
      // The choice shown when the window opens is shown whole (the window is sized for it).
      if (!cb->currentText().isEmpty())
        w->setMinimumWidth(std::max(w->minimumWidth(), std::min(ComboBoxWidthForText(cb, cb->currentText()), kMaxClientWidth / 2)));
      w->setMaximumWidth(std::max({w->minimumWidth(), cb->count() > 0 ? ComboBoxWidthFor(cb) : 0, 100}));
      w->setProperty("rurevuvCapped", true);
      if (QWidget* parent = w->parentWidget(); parent && parent->layout()) AlignAtStart(parent->layout(), w);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && c->kind() == ControlKind::TextBox) {
      bool number = false;
      edit->text().trimmed().toDouble(&number);
      if (number) w->setMaximumWidth(std::max(w->minimumWidth(), edit->sizeHint().width()));
    }
  }
  for (ButtonRow& row : fr.buttonRows) lineUpButtons(row, kMaxClientWidth - margins);
  // The texts synced just now changed the controls' sizes: the layouts learn them first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (QLayout* outer = win->layout()) {
    outer->invalidate();
    outer->activate();
  }
  // The main window keeps the size it was placed at (the one kept from the last run, or most of
  // the screen), no smaller than its bars need; other windows take their contents' size.
  QSize room(kMaxClientWidth, kMaxClientHeight);
  if (QScreen* screen = win->screen() ? win->screen() : QGuiApplication::primaryScreen(); screen && win->mdi) {
    const QMargins frame = FrameOf(win, QMargins(8, 32, 8, 8));
    room = screen->availableGeometry().size().shrunkBy(frame);
  }
  QSize want = (win->mdi ? win->size() : win->sizeHint()).expandedTo(win->minimumSizeHint()).boundedTo(room);
  win->resize(want);
  if (fr.sub) fr.sub->adjustSize();
  fr.sized = true;
  // Open, the window keeps its size: texts that change while the user edits do not resize it.
  if (QLayout* outer = win->layout()) outer->setSizeConstraint(QLayout::SetNoConstraint);
  win->setMinimumSize(win->minimumSizeHint().boundedTo(want));
  f.setLayoutSize(ToTwips(win->width()) + 2 * kFormBorder, ToTwips(win->height()) + 2 * kFormBorder + kFormCaption);
  if (f.arrangement()) takeArrangedGeometry(f);
}

void QtBackend::Impl::takeArrangedGeometry(Form& f) {
  FormWindow* win = windowOf(f);
  if (!win || !win->content) return;
  if (QLayout* outer = win->content->layout()) outer->activate();
  std::vector<std::pair<Control*, QRect>> found;
  for (auto& [c, r] : records) {
    if (r.form != &f || r.absolute || !r.widget || !c->parent().arrangement()) continue;
    // Models count from their container: the frame, the tabbed dialog of a page, or the form.
    QWidget* host = nullptr;
    if (Control* holder = c->parent().asControl()) host = widgetOf(*holder);
    else if (&c->parent() == static_cast<Container*>(&f)) host = win->content;
    else
      for (QWidget* p = r.widget->parentWidget(); p && !host; p = p->parentWidget())
        if (qobject_cast<QTabWidget*>(p)) host = p;
    if (!host || !host->isAncestorOf(r.widget)) continue;
    found.push_back({c, QRect(r.widget->mapTo(host, QPoint(0, 0)), r.widget->size())});
  }
  const bool was = syncing;
  syncing = true;
  // A frame placed by code keeps its design size (its controls are in design units).
  for (const auto& [c, g] : found)
    if (PlacedByCode(*c)) c->move(ToTwips(g.x()), ToTwips(g.y()));
    else c->move(ToTwips(g.x()), ToTwips(g.y()), ToTwips(g.width()), ToTwips(g.height()));
  syncing = was;
}

}  // namespace ui::qt
