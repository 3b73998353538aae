#include "tests/platform/qt/WindowCheck.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "common/COMMON.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtViews.h"
#include "platform/ui/Layout.h"
#include "tests/support/TestOutput.h"

std::vector<WindowState>& RegisteredWindowStates() {
  static std::vector<WindowState> states;
  return states;
}

WindowRegistration::WindowRegistration(std::vector<WindowState> states) {
  for (auto& s : states) RegisteredWindowStates().push_back(std::move(s));
}

namespace {

namespace fs = std::filesystem;

// A caption as drawn: "&&" is an ampersand, a single '&' underlines the next letter.
QString Shown(QString text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == u'&') {
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        out += u'&';
        ++i;
      }
      continue;
    }
    out += text[i];
  }
  return out;
}

std::string Name(const ui::Control& c) { return c.displayName(); }

std::string Box(const QRect& r) {
  std::ostringstream s;
  s << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y();
  return s.str();
}

bool Decoration(const ui::Control& c) {
  return c.kind() == ui::ControlKind::Line || c.kind() == ui::ControlKind::Shape ||
         c.kind() == ui::ControlKind::Timer;
}

// The room the control's text needs and the room it has, as a fault text ("" when it fits).
std::string TextFault(const ui::Control& c, QWidget* w) {
  const QFontMetrics fm = w->fontMetrics();
  QStyle* style = w->style();
  std::ostringstream out;
  auto report = [&](const QString& text, int need, int have, const char* what) {
    out << Name(c) << ": \"" << text.toStdString() << "\" needs " << need << " pixels of " << what
        << " and has " << have;
  };
  if (auto* image = dynamic_cast<const ui::Image*>(&c)) {
    // A named picture that does not show is a fault as much as a cut text.
    auto* label = qobject_cast<QLabel*>(w);
    if (!image->picture.empty() && label && label->pixmap().isNull())
      out << Name(c) << ": the picture \"" << image->picture << "\" does not show";
    return out.str();
  }
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
    const QString text = label->buddy() ? Shown(label->text()) : label->text();
    const QRect room = label->contentsRect();
    // A path label shortens its text in the middle to the room it has: only its height counts.
    const auto* model = dynamic_cast<const ui::Label*>(&c);
    if (model && model->elideMiddle) {
      if (fm.height() > room.height()) report(text, fm.height(), room.height(), "height");
    } else if (label->wordWrap()) {
      const int need = label->heightForWidth(label->width());
      if (need > label->height()) report(text, need, label->height(), "height");
    } else {
      const QRect need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
      if (need.width() > room.width()) report(text, need.width(), room.width(), "width");
      else if (need.height() > room.height()) report(text, need.height(), room.height(), "height");
    }
    return out.str();
  }
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    auto* b = static_cast<QAbstractButton*>(w);
    // The indicator, its spacing and the text: what the button itself asks for.
    const QSize need = b->sizeHint();
    if (need.width() > b->width()) report(Shown(b->text()), need.width(), b->width(), "width");
    else if (need.height() > b->height()) report(Shown(b->text()), need.height(), b->height(), "height");
    return out.str();
  }
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    const QString text = Shown(b->text());
    if (text.trimmed().isEmpty()) return {};
    const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    const int need = fm.horizontalAdvance(text) + icon + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    if (need > b->width()) report(text, need, b->width(), "width");
    else if (fm.height() + 4 > b->height()) report(text, fm.height() + 4, b->height(), "height");
    return out.str();
  }
  if (auto* g = qobject_cast<QGroupBox*>(w)) {
    if (g->title().isEmpty()) return {};
    QFont bold = g->font();
    const int need = QFontMetrics(bold).horizontalAdvance(Shown(g->title())) + 16;
    if (need > g->width()) report(Shown(g->title()), need, g->width(), "width");
    return out.str();
  }
  if (auto* cb = qobject_cast<QComboBox*>(w)) {
    if (cb->currentText().isEmpty()) return {};
    // The text with the style's frame and arrow around it.
    QStyleOptionComboBox opt;
    opt.initFrom(cb);
    const int need = style->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(fm.horizontalAdvance(cb->currentText()), fm.height()), cb).width();
    if (need > cb->width()) report(cb->currentText(), need, cb->width(), "width");
    return out.str();
  }
  if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabVisible(i)) continue;
      const QRect r = bar->tabRect(i);
      if (!bar->rect().contains(r) || r.right() >= tabs->width())
        out << Name(c) << ": the tab \"" << Shown(bar->tabText(i)).toStdString() << "\" is not wholly shown; ";
    }
    if (bar->sizeHint().width() > tabs->width())
      report(QStringLiteral("(the tabs)"), bar->sizeHint().width(), tabs->width(), "width");
    return out.str();
  }
  // A tab strip shows every tab whole: one row that must scroll hides tabs (a strip with many
  // tabs takes more rows).
  if (auto* rows = dynamic_cast<ui::qt::TabRowsView*>(w)) {
    if (!rows->tabsWhole()) out << Name(c) << ": its tabs are not wholly shown; ";
    return out.str();
  }
  if (qobject_cast<QTabBar*>(w)) {
    if (w->sizeHint().width() > w->width()) report(QStringLiteral("(the tabs)"), w->sizeHint().width(), w->width(), "width");
    return out.str();
  }
  return {};
}

// The room a control's text needs across (with its indicator, frame and margins), or 0 for a
// control the width rule leaves alone: lists, grids, text boxes of text and pictures take what
// the layout gives them; a label only counts while it stands before the field it names; a list
// of choices needs its longest choice and a box showing a number the room of a long number.
int WidthNeed(QWidget* w) {
  const QFontMetrics fm = w->fontMetrics();
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    if (Shown(b->text()).trimmed().isEmpty()) return 0;
    // The least width of a command button (the button rows use it too).
    return std::max(80, b->sizeHint().width());
  }
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    auto* b = static_cast<QAbstractButton*>(w);
    return Shown(b->text()).trimmed().isEmpty() ? 0 : b->sizeHint().width();
  }
  if (auto* cb = qobject_cast<QComboBox*>(w)) {
    // A list of choices is as wide as its longest choice with its arrow (a unit list of a few
    // letters needs little); a list the user types into (a name) takes what the layout gives it.
    if (cb->isEditable()) return 0;
    int widest = 0;
    for (int i = 0; i < cb->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(cb->itemText(i)));
    if (widest == 0) return 0;
    return std::max(100, widest + w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, cb) + 24);
  }
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // A box showing a number needs the room of a long number, not of a line of text.
    bool number = false;
    const QString text = edit->text().trimmed();
    text.toDouble(&number);
    if (!number) return 0;
    return std::max(fm.horizontalAdvance(text), fm.horizontalAdvance(QStringLiteral("0000000000000"))) + 16;
  }
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (!label->buddy() || label->text().isEmpty() || !label->pixmap().isNull() || label->wordWrap()) return 0;
    if (label->alignment() & (Qt::AlignRight | Qt::AlignHCenter)) return 0;
    return fm.horizontalAdvance(Shown(label->text())) + 2 * label->frameWidth() + 2 * label->margin() + 4;
  }
  return 0;
}

// Faults of the width rule among the shown controls of one container: no control with text is
// more than twice as wide as its text needs. Controls of one kind lined up in a column or a row
// of their container may all take the width the widest of them needs (labels of a form's column,
// buttons of one width in a row).
void WidthFaults(const std::vector<std::pair<ui::Control*, QWidget*>>& kids, const std::string& where,
                 const std::function<void(const std::string&)>& add) {
  std::vector<int> need(kids.size(), 0);
  for (std::size_t i = 0; i < kids.size(); ++i) need[i] = WidthNeed(kids[i].second);
  for (std::size_t i = 0; i < kids.size(); ++i) {
    if (need[i] == 0) continue;
    QWidget* w = kids[i].second;
    int allowed = need[i];
    for (std::size_t j = 0; j < kids.size(); ++j) {
      QWidget* o = kids[j].second;
      if (need[j] == 0 || o->metaObject() != w->metaObject()) continue;
      const bool column = std::abs(o->x() - w->x()) <= 2;
      const bool row = qobject_cast<QPushButton*>(w) && std::abs(o->y() - w->y()) <= 2;
      if (column || row) allowed = std::max(allowed, need[j]);
    }
    if (w->width() > 2 * allowed && w->width() - allowed > 24)
      add(Name(*kids[i].first) + " is " + std::to_string(w->width()) + " pixels wide and its text needs " +
          std::to_string(allowed) + where);
  }
}

// The window's commands (OK, Cancel, Apply, Close, Help, found by their captions): one row along
// the bottom, right-aligned, in that order.
void CommandRowFaults(ui::qt::QtBackend& q, ui::Form& f, QWidget* win, const std::function<void(const std::string&)>& add) {
  struct Command {
    ui::Control* control;
    QRect box;
    int rank;
  };
  std::vector<Command> commands;
  std::vector<QRect> others;
  for (ui::Control* c : f.allControls()) {
    QWidget* w = q.widgetOf(*c);
    if (!w || !w->isVisibleTo(win) || Decoration(*c)) continue;
    if (c->kind() == ui::ControlKind::StatusBar || c->kind() == ui::ControlKind::ToolBar) continue;
    const QRect box(w->mapTo(win, QPoint(0, 0)), w->size());
    // The window's own commands stand in the window itself; a frame's or page's buttons act on
    // their group (an Apply of a frame is not the window's).
    auto* button = dynamic_cast<ui::CommandButton*>(c);
    const bool own = &c->parent() == static_cast<ui::Container*>(&f);
    const int rank = button && own ? ui::CommandRank(button->caption()) : 0;
    if (rank > 0) commands.push_back({c, box, rank});
    // Only the controls of the window itself, not those inside its frames and pages.
    else if (own) others.push_back(box);
  }
  if (commands.empty()) return;
  std::sort(commands.begin(), commands.end(), [](const Command& a, const Command& b) { return a.box.x() < b.box.x(); });
  const Command& last = commands.back();
  for (const Command& c : commands)
    if (std::abs(c.box.center().y() - last.box.center().y()) > 4) {
      add("the command " + Name(*c.control) + " stands out of the row of " + Name(*last.control));
      return;
    }
  for (std::size_t i = 1; i < commands.size(); ++i)
    if (commands[i - 1].rank > commands[i].rank)
      add("the commands " + Name(*commands[i - 1].control) + " and " + Name(*commands[i].control) +
          " stand in the wrong order (OK, Cancel, Apply, Close, Help)");
  const int rowBottom = last.box.bottom();
  for (const QRect& other : others)
    if (other.top() > rowBottom) {
      add("a control (" + Box(other) + ") stands below the row of commands (" + Box(last.box) + ")");
      break;
    }
  const int gap = win->width() - (last.box.right() + 1);
  if (gap > 32) add("the row of commands ends " + std::to_string(gap) + " pixels short of the window's right edge");
}

// The child windows of a main window: each shown one at least as large as its contents need.
void ChildWindowFaults(ui::qt::QtBackend& q, ui::Form& f, const std::function<void(const std::string&)>& add) {
  auto* frame = dynamic_cast<ui::MdiFrame*>(&f);
  if (!frame) return;
  for (ui::Form* child : frame->childForms()) {
    QWidget* content = child->visible() ? q.windowOf(*child) : nullptr;
    QWidget* sub = content ? content->parentWidget() : nullptr;
    if (!sub || !sub->isVisible() || sub->isMinimized()) continue;
    // The least room of a window of tables: a few rows and columns of each, and its own layout's
    // least size.
    const QSize least = sub->minimumSizeHint().expandedTo(QSize(320, 240));
    if (sub->width() < least.width() || sub->height() < least.height())
      add("the child window " + child->name() + " is " + std::to_string(sub->width()) + "x" +
          std::to_string(sub->height()) + " pixels, smaller than the " + std::to_string(least.width()) + "x" +
          std::to_string(least.height()) + " its contents need");
  }
}

// The unit complaints of the conversion routines raised while a window is checked: a window
// never hands a routine a unit it does not know. Every message still goes to standard error.
std::vector<std::string>* g_unitComplaints = nullptr;

int NoteUnitComplaints(const std::string& text, int /*buttons*/, const std::string& title, int /*helpTopic*/) {
  if (g_unitComplaints && text.find("Unknown units are:") != std::string::npos) g_unitComplaints->push_back(text);
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  return 1;
}

// What a window that never showed looked like when the wait ended, for the failure report: the
// form's state, its window's, whether its controls stand in that window, and which window the
// application holds active or modal.
std::string NeverShownReport(ui::qt::QtBackend& q, ui::Form& f) {
  std::ostringstream s;
  s << "the form is " << (f.loaded() ? "loaded" : "unloaded") << " and " << (f.visible() ? "visible" : "hidden");
  QWidget* win = q.windowOf(f);
  if (!win) {
    s << "; it has no window";
  } else {
    QWindow* handle = win->window()->windowHandle();
    s << "; its window \"" << win->windowTitle().toStdString() << "\" is " << (win->isVisible() ? "visible" : "hidden")
      << ", " << (!handle ? "without a native window" : handle->isExposed() ? "exposed" : "not exposed") << ", "
      << Box(win->geometry());
    int elsewhere = 0, total = 0;
    for (ui::Control* c : f.allControls()) {
      if (Decoration(*c)) continue;
      ++total;
      QWidget* w = q.widgetOf(*c);
      if (!w || w->window() != win->window()) ++elsewhere;
    }
    s << "; " << elsewhere << " of its " << total << " controls have no widget in it";
  }
  auto named = [](QWidget* w) {
    return w ? "\"" + w->windowTitle().toStdString() + "\" (" + w->objectName().toStdString() + ")" : std::string("none");
  };
  s << "; the active window is " << named(QApplication::activeWindow()) << ", the modal one "
    << named(QApplication::activeModalWidget()) << ", the program's modal forms " << q.modalStack().size();
  return s.str();
}

}  // namespace

void WaitUntilSettled(QWidget* window) {
  QRect last = window->geometry();
  int same = 0;
  static_cast<void>(QTest::qWaitFor(
      [&] {
        same = window->geometry() == last ? same + 1 : 0;
        last = window->geometry();
        return same >= 5;
      },
      2000));
}

std::vector<std::string> CheckShownWindow(ui::qt::QtBackend& q, ui::Form& f, const std::string& pngPath) {
  std::vector<std::string> faults;
  q.flush();
  QApplication::processEvents();
  QWidget* win = q.windowOf(f);
  if (!win) return {"the window did not open"};
  if (!q.grabToFile(f, pngPath)) faults.push_back("no picture could be saved to " + pngPath);

  // The window, with its frame and title bar, fits a 1024 x 768 screen; the main window takes its
  // size from the screen it starts on, and fits that.
  if (dynamic_cast<ui::MdiFrame*>(&f)) {
    const QRect free = win->screen()->availableGeometry();
    if (win->width() > free.width() || win->height() > free.height())
      faults.push_back("the main window is " + std::to_string(win->width()) + "x" + std::to_string(win->height()) +
                       " pixels, larger than its screen");
  } else if (win->width() + 8 > 1024 || win->height() + 30 > 768) {
    faults.push_back("the window is " + std::to_string(win->width()) + "x" + std::to_string(win->height()) +
                     " pixels, larger than a 1024 x 768 screen allows");
  }
  // A window of its own lies wholly on the screen's free area, frame and title bar included (a
  // child window lies inside the main window's client area instead).
  if (!win->parentWidget() && win->screen()) {
    const QRect free = win->screen()->availableGeometry();
    const QRect frame = win->frameGeometry();
    if (!free.contains(frame))
      faults.push_back("the window with its frame (" + Box(frame) + ") is not wholly on the screen's free area (" +
                       Box(free) + ")");
  }

  // The controls shown now: inside their window and container, their texts whole, no overlaps.
  std::set<std::string> seen;
  auto add = [&](const std::string& fault) {
    if (seen.insert(fault).second) faults.push_back(fault);
  };
  auto checkShown = [&](const std::string& where) {
    std::map<QWidget*, std::vector<std::pair<ui::Control*, QWidget*>>> byParent;
    for (ui::Control* c : f.allControls()) {
      QWidget* w = q.widgetOf(*c);
      if (!w || !w->isVisibleTo(win) || Decoration(*c)) continue;
      const QRect inWindow(w->mapTo(win, QPoint(0, 0)), w->size());
      if (!win->rect().contains(inWindow))
        add(Name(*c) + " lies outside its window (" + Box(inWindow) + ")" + where);
      else if (QWidget* p = w->parentWidget(); p && p != win && !p->rect().contains(w->geometry()))
        add(Name(*c) + " lies outside its container (" + Box(w->geometry()) + " in " + Box(p->rect()) + ")" + where);
      if (std::string t = TextFault(*c, w); !t.empty()) add(t + where);
      byParent[w->parentWidget()].push_back({c, w});
    }
    for (auto& [parent, kids] : byParent) {
      for (std::size_t i = 0; i < kids.size(); ++i)
        for (std::size_t j = i + 1; j < kids.size(); ++j)
          if (kids[i].second->geometry().intersects(kids[j].second->geometry()))
            add(Name(*kids[i].first) + " (" + Box(kids[i].second->geometry()) + ") overlaps " +
                Name(*kids[j].first) + " (" + Box(kids[j].second->geometry()) + ")" + where);
      WidthFaults(kids, where, add);
    }
  };
  checkShown("");
  CommandRowFaults(q, f, win, add);
  ChildWindowFaults(q, f, add);
  // Every other page of a tabbed dialog, in the same window: the user turns to it without the
  // window changing its size.
  for (QTabWidget* tabs : win->findChildren<QTabWidget*>()) {
    const int current = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      if (i == current || !tabs->isTabVisible(i)) continue;
      {
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(i);
      }
      QApplication::processEvents();
      checkShown(" (on the tab \"" + Shown(tabs->tabText(i)).trimmed().toStdString() + "\")");
    }
    const QSignalBlocker quiet(tabs);
    tabs->setCurrentIndex(current);
  }
  return faults;
}

TEST(EveryWindow, OpensUnclippedWithoutOverlapsAndFitsTheScreen) {
  ui::qt::QtBackend q;
  const fs::path out = test_support::TestOutputFolder() / "windows";
  fs::create_directories(out);
  ASSERT_FALSE(RegisteredWindowStates().empty());
  for (const WindowState& state : RegisteredWindowStates()) {
    SCOPED_TRACE(state.name);
    std::vector<std::string> complaints;
    g_unitComplaints = &complaints;
    COMMON::SetMessageBoxHandler(&NoteUnitComplaints);
    std::unique_ptr<ui::Form> f = state.open(q);
    ASSERT_TRUE(f) << state.name;
    const std::string png = (out / (state.name + ".png")).string();
    std::vector<std::string> faults;
    bool checked = false;
    // The check runs as soon as the window is up, also inside a modal loop, then hides it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
      QWidget* win = q.windowOf(*f);
      if (checked || !f->visible() || !win || !win->isVisible()) return;
      // Under a window manager a window is framed, sized and placed a little after it shows: it
      // is checked as the user first sees it, once it is on the screen.
      QWidget* top = win->window();
      if (top->windowHandle() && !top->windowHandle()->isExposed()) return;
      checked = true;
      poll.stop();
      faults = CheckShownWindow(q, *f, png);
      f->hide();
    });
    poll.start(10);
    if (state.show) state.show(*f);
    else f->show();
    // A window shows within a moment; on a machine busy with other builds and tests it can take
    // seconds, so the wait ends when it shows or after half a minute.
    QElapsedTimer waited;
    waited.start();
    while (!checked && waited.elapsed() < 30000) QTest::qWait(10);
    poll.stop();
    EXPECT_TRUE(checked) << state.name << " never showed within " << waited.elapsed() << " ms: "
                         << NeverShownReport(q, *f);
    for (const std::string& fault : faults) ADD_FAILURE() << state.name << ": " << fault;
    f->unload();
    f->release();
    for (const std::string& complaint : complaints) ADD_FAILURE() << state.name << ": " << complaint;
    g_unitComplaints = nullptr;
    COMMON::SetMessageBoxHandler(nullptr);
  }
}

QAction* EnabledMenuAction(QWidget* main, int id) {
  for (QAction* a : main->findChildren<QAction*>())
    if (a->data().toInt() == id && a->isEnabled()) return a;
  return nullptr;
}
