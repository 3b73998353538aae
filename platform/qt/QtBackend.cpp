// The backend's hooks, its event loops and the routing of widget input into the InputRouter.
#include "platform/qt/QtBackend.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcutEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <QTreeWidget>
#include <algorithm>

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtImpl.h"
#include "platform/qt/QtPaint.h"
#include "platform/qt/QtViews.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/InputRouter.h"

namespace ui::qt {

namespace {

void EnsureApplication() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  static int argc = 1;
  static char name[] = "rurevuv";
  static char* argv[] = {name, nullptr};
  // Lives as long as the process: Qt allows one application object, and backends may come and go.
  new QApplication(argc, argv);
}

// The window whose content area the object is (directly in the window, or in the scroll area
// of a window shrunk to the screen), or nullptr.
FormWindow* ContentOwner(QObject* o) {
  for (QObject* p = o->parent(); p; p = p->parent())
    if (auto* win = dynamic_cast<FormWindow*>(p)) return win->content == o ? win : nullptr;
  return nullptr;
}

int ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
  }
}

int ButtonsOf(Qt::MouseButtons b) {
  return ((b & Qt::LeftButton) ? LeftButton : 0) | ((b & Qt::RightButton) ? RightButton : 0) |
         ((b & Qt::MiddleButton) ? MiddleButton : 0);
}

// Offsets in a plain-text edit ('\n') to offsets in the model's text (CR LF) and back.
int ModelOffset(const QString& text, int pos) {
  int extra = 0;
  for (int i = 0; i < pos && i < text.size(); ++i)
    if (text[i] == u'\n') ++extra;
  return pos + extra;
}

// Notes the edit field's selection (or cursor) of an editable combo box, which typing replaces.
void TakeSelection(ComboBox& c, QWidget* w) {
  auto* q = qobject_cast<QComboBox*>(w);
  QLineEdit* le = q && q->isEditable() ? q->lineEdit() : nullptr;
  if (!le || le->text() != FromCp1252(c.text())) return;
  if (le->hasSelectedText())
    NoteComboSelection(c, le->selectionStart(), static_cast<int>(le->selectedText().size()));
  else
    NoteComboSelection(c, le->cursorPosition(), 0);
}

// The platform's keys that select or move within the text of an edit field (select all, shifted
// and word-wise cursor keys, copy): the field takes them before the window or a menu shortcut.
bool IsEditingKey(QKeyEvent* e) {
  static const QKeySequence::StandardKey keys[] = {
      QKeySequence::SelectAll,         QKeySequence::Copy,
      QKeySequence::SelectNextChar,    QKeySequence::SelectPreviousChar,
      QKeySequence::SelectNextWord,    QKeySequence::SelectPreviousWord,
      QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine,
      QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
      QKeySequence::MoveToNextWord,    QKeySequence::MoveToPreviousWord,
  };
  for (QKeySequence::StandardKey k : keys)
    if (e->matches(k)) return true;
  return false;
}

// Copies the widget's cursor and selection into the text box model (no events).
void TakeSelection(TextBox& t, QWidget* w) {
  if (auto* le = qobject_cast<QLineEdit*>(w)) {
    if (le->hasSelectedText()) {
      t.selStart = le->selectionStart();
      t.selLength = static_cast<int>(le->selectedText().size());
    } else {
      t.selStart = le->cursorPosition();
      t.selLength = 0;
    }
  } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
    QTextCursor cur = pe->textCursor();
    QString text = pe->toPlainText();
    int a = ModelOffset(text, cur.selectionStart()), e = ModelOffset(text, cur.selectionEnd());
    t.selStart = a;
    t.selLength = e - a;
  }
}

// The frame the window manager draws around a window, as the windows framed so far showed it
// (none yet: null).
QMargins g_frame;
// Room for a usual frame and title bar, before any window was framed.
const QMargins kUsualFrame(8, 32, 8, 8);
// A window placed before it was framed: where its inside was put, by the frame then expected.
constexpr char kInsideByGuess[] = "rurevuvInsideByGuess";
// ... and where its frame was to go.
constexpr char kFrameWanted[] = "rurevuvFrameWanted";

// Whether the window manager's frame around a top-level window is known: it holds the window's
// inside, which lies off the frame's corner, below the title bar. While the window manager is still
// framing the window, Qt can report a frame at the window's own corner, or one narrower than the
// window; the inside is then not yet where the frame will put it, nor are the frame's widths known.
bool FrameKnown(const QWidget& top) {
  const QRect outer = top.frameGeometry(), inner = top.geometry();
  return outer.topLeft() != inner.topLeft() && outer.contains(inner);
}

}  // namespace

QMargins FrameOf(QWidget* top, QMargins guess) {
  auto learn = [](const QWidget& w) {
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    g_frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  };
  if (FrameKnown(*top)) {
    learn(*top);
    return g_frame;
  }
  // None asked yet: a window framed already (the main window, hidden or not) shows it.
  if (g_frame.isNull())
    for (const QWidget* w : QApplication::topLevelWidgets())
      if (w != top && w->windowHandle() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog) &&
          FrameKnown(*w)) {
        learn(*w);
        break;
      }
  return g_frame.isNull() ? guess : g_frame;
}

void MoveFrameTo(QWidget* top, QPoint at) {
  if (FrameKnown(*top)) {
    FrameOf(top, {});
    top->setProperty(kInsideByGuess, QVariant());
    top->setProperty(kFrameWanted, QVariant());
    if (top->pos() != at) top->move(at);
    return;
  }
  // Not framed yet. A window not made yet takes the place for its frame; a made one only for its
  // inside, which goes where it will lie in a frame like the others'.
  const QMargins frame = FrameOf(top, kUsualFrame);
  const QPoint inside = top->windowHandle() ? at + QPoint(frame.left(), frame.top()) : at;
  top->setProperty(kInsideByGuess, top->windowHandle() ? QVariant(inside) : QVariant());
  top->setProperty(kFrameWanted, top->windowHandle() ? QVariant(at) : QVariant());
  if (top->pos() != inside) top->move(inside);
}

void QtBackend::Impl::learnFramePlace(Form& f, FormWindow& win) {
  const QVariant inside = win.property(kInsideByGuess);
  if (!inside.isValid() || !FrameKnown(win)) return;
  win.setProperty(kInsideByGuess, QVariant());
  // Moved since, or not in the normal state: the form knows better.
  if (win.geometry().topLeft() != inside.toPoint() || win.isMaximized() || win.isMinimized() ||
      f.windowState() != WindowState::Normal)
    return;
  // Framed now. The main window's frame goes where it was put (the place kept from the last run,
  // or the middle of the screen), whatever frame the guess expected; another window's form learns
  // where its frame really is (code that puts a window in another's place reads it).
  const QPoint wanted = win.property(kFrameWanted).toPoint();
  win.setProperty(kFrameWanted, QVariant());
  QPoint at = win.frameGeometry().topLeft();
  if (win.mdi && at != wanted) {
    MoveFrameTo(&win, wanted);
    at = wanted;
  }
  if (ToPixels(f.left()) == at.x() && ToPixels(f.top()) == at.y()) return;
  const bool was = adopting;
  adopting = true;
  f.move(ToTwips(at.x()), ToTwips(at.y()));
  adopting = was;
}

void ActivateSub(QMdiSubWindow* sub) {
  sub->raise();
  if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
  // The main window's focus moves into the child: when the main window is activated again (a
  // modal window closing), the focus comes back here and not to the child that had it before.
  QWidget* focus = sub->window()->focusWidget();
  if (!focus || !sub->isAncestorOf(focus)) {
    if (QWidget* content = sub->widget()) content->setFocus(Qt::OtherFocusReason);
  }
}

// ---- Impl basics ---------------------------------------------------------------------------

QtBackend::Impl::Impl(QtBackend& backend) : b(backend) {
  clock.start();
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, this, [this] {
    double due = b.nextTimerDue();
    if (due >= 0 && b.nowMs() >= due) {
      b.fireDueTimers();
      flush();
    }
  });
  poll.start();
}

QtBackend::Impl::~Impl() {
  poll.stop();
  // The windows of forms unloaded earlier wait to be deleted: they go now, while what their events
  // reach is still there (under a window manager a hidden window still hears of moves and sizes).
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (auto& [f, fr] : forms)
    if (fr.sub) delete fr.sub.data();
    else if (fr.window) delete fr.window.data();
}

bool QtBackend::Impl::alive(const Form* f) const {
  const auto& loaded = b.loadedForms();
  return std::find(loaded.begin(), loaded.end(), f) != loaded.end();
}

QtBackend::Impl::Record* QtBackend::Impl::record(Control& c) {
  auto it = records.find(&c);
  return it == records.end() ? nullptr : &it->second;
}

FormWindow* QtBackend::Impl::windowOf(Form& f) {
  auto it = forms.find(&f);
  return it == forms.end() ? nullptr : it->second.window.data();
}

QWidget* QtBackend::Impl::widgetOf(Control& c) {
  Record* r = record(c);
  return r ? r->widget.data() : nullptr;
}

void QtBackend::Impl::forgetForm(Form& f) {
  for (auto it = owners.begin(); it != owners.end();) {
    auto rit = records.find(it.value());
    if (rit != records.end() && rit->second.form == &f) it = owners.erase(it);
    else ++it;
  }
  for (auto it = records.begin(); it != records.end();) {
    if (it->second.form == &f) {
      // The table stays on screen until deleted, but its grid may go first.
      if (it->second.kind == ControlKind::FlexGrid && it->second.widget)
        static_cast<GridView*>(it->second.widget.data())->cells().detach();
      dirty.erase(it->first);
      it = records.erase(it);
    } else {
      ++it;
    }
  }
}

void QtBackend::Impl::schedule() {
  if (flushPosted) return;
  flushPosted = true;
  QTimer::singleShot(0, this, [this] {
    flushPosted = false;
    flush();
  });
}

QWidget* QtBackend::Impl::placeNew(Control& c, Form& f) {
  // A control loaded at run time joins its array's first element in the same container.
  Record* sibling = nullptr;
  for (auto& [ctl, r] : records)
    if (r.form == &f && r.name == c.name() && (r.widget || r.host) && ctl != &c) {
      sibling = &r;
      break;
    }
  QWidget* host = !sibling ? nullptr : sibling->widget ? sibling->widget->parentWidget() : sibling->host.data();
  if (!host) return nullptr;
  QWidget* w = makeWidget(c, host, sibling->absolute);
  if (!w) return nullptr;
  if (sibling->absolute) {
    w->setGeometry(absoluteRect(c, records[&c], w));
  } else if (auto* grid = qobject_cast<QGridLayout*>(host->layout())) {
    grid->addWidget(w, grid->rowCount(), 0, 1, 3);
  } else if (auto* box = qobject_cast<QBoxLayout*>(host->layout())) {
    box->addWidget(w);
  }
  return w;
}

void QtBackend::Impl::reconcile(Form& f) {
  std::vector<Control*> live = f.allControls();
  std::set<Control*> liveSet(live.begin(), live.end());
  // Widgets of controls that are gone (array elements unloaded) go too.
  for (auto it = records.begin(); it != records.end();) {
    Record& r = it->second;
    bool gone = r.form == &f && (!liveSet.count(it->first) || it->first->kind() != r.kind ||
                                 it->first->name() != r.name || it->first->index() != r.index);
    if (gone) {
      for (auto o = owners.begin(); o != owners.end();) {
        if (o.value() == it->first) o = owners.erase(o);
        else ++o;
      }
      if (r.widget) {
        if (r.kind == ControlKind::FlexGrid) static_cast<GridView*>(r.widget.data())->cells().detach();
        r.widget->hide();
        r.widget->deleteLater();
      }
      dirty.erase(it->first);
      it = records.erase(it);
    } else {
      ++it;
    }
  }
  for (Control* c : live) {
    if (records.count(c) || c->kind() == ControlKind::Timer) continue;
    // A table or list placed absolutely waits for its first show (sync makes it then).
    if (placeNew(*c, f) || records.count(c)) sync(*c);
  }
}

void QtBackend::Impl::syncFocus(Form& f) {
  FormWindow* win = windowOf(f);
  if (!win || !win->isVisible()) return;
  // Children of the main window share its focus: only the active child's control takes it.
  if (QMdiSubWindow* sub = forms[&f].sub; sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub) return;
  Control* a = f.activeControl();
  Record* r = a ? record(*a) : nullptr;
  if (!r || !r->widget) return;
  QWidget* target = r->editor ? r->editor.data() : r->widget.data();
  if (!target->isVisible() || target->hasFocus()) return;
  bool was = syncing;
  syncing = true;
  target->setFocus(Qt::OtherFocusReason);
  syncing = was;
}

void QtBackend::Impl::flush() {
  if (flushing) return;
  flushing = true;
  std::vector<Form*> loaded, gone;
  for (auto& [f, fr] : forms) {
    if (fr.window && alive(f)) loaded.push_back(f);
    else if (fr.window && fr.loops.empty()) gone.push_back(f);
  }
  // A window whose form went without unloading (the form tells the backend when destroyed, so
  // this is a fallback) goes now.
  for (Form* f : gone) {
    forgetForm(*f);
    FormRecord& fr = forms[f];
    QWidget* top = fr.sub ? static_cast<QWidget*>(fr.sub.data()) : fr.window.data();
    if (top) {
      top->hide();
      top->deleteLater();
    }
    forms.erase(f);
  }
  for (Form* f : loaded) reconcile(*f);
  while (!dirty.empty()) {
    Control* c = *dirty.begin();
    dirty.erase(dirty.begin());
    if (records.count(c)) sync(*c);
  }
  std::set<Form*> grow;
  grow.swap(uncovered);
  for (Form* f : grow)
    if (forms.count(f) && alive(f)) growToContents(*f);
  for (Form* f : loaded)
    if (forms.count(f)) syncFocus(*f);
  flushing = false;
}

void QtBackend::Impl::afterGesture() { flush(); }

void QtBackend::Impl::afterGestureSoon() {
  if (flushQueued) return;
  flushQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        flushQueued = false;
        flush();
      },
      Qt::QueuedConnection);
}

void QtBackend::Impl::subWindowPlaced(QMdiSubWindow* sub) {
  for (auto& [f, fr] : forms) {
    if (fr.sub != sub) continue;
    if (!alive(f) || !sub->isVisible()) return;
    adoptWindowState(*f, sub);
    const QRect g = sub->geometry();
    if (sub->isMaximized()) {
      // A maximized child fills the client area: its form learns that size (its drawing grows with
      // it) and keeps the place it had in the normal state.
      if (ToPixels(f->width()) == g.width() && ToPixels(f->height()) == g.height()) return;
      const bool was = adopting;
      adopting = true;
      f->move(f->left(), f->top(), ToTwips(g.width()), ToTwips(g.height()));
      adopting = was;
      afterGesture();
      return;
    }
    // A minimized frame keeps the size its form had in the normal state.
    if (sub->isMinimized() || f->windowState() != WindowState::Normal) return;
    if (ToPixels(f->left()) == g.x() && ToPixels(f->top()) == g.y() && ToPixels(f->width()) == g.width() &&
        ToPixels(f->height()) == g.height())
      return;
    f->move(ToTwips(g.x()), ToTwips(g.y()), ToTwips(g.width()), ToTwips(g.height()));
    afterGesture();
    return;
  }
}

void QtBackend::Impl::placeSub(Form& f, QMdiSubWindow* sub) {
  const bool was = placingSub;
  placingSub = true;
  sub->setGeometry(ToPixels(f.left()), ToPixels(f.top()), std::max(sub->minimumSizeHint().width(), ToPixels(f.width())),
                   std::max(sub->minimumSizeHint().height(), ToPixels(f.height())));
  placingSub = was;
}

void QtBackend::Impl::followChildArea(QMdiArea& area, QSize was) {
  const QSize now = area.viewport()->size();
  if (!was.isValid() || was.isEmpty() || now.isEmpty() || was == now) return;
  const QRect filled(QPoint(0, 0), was);
  for (QMdiSubWindow* sub : area.subWindowList()) {
    if (!sub->isVisible() || sub->isMaximized() || sub->isMinimized() || sub->geometry() != filled) continue;
    const bool placing = placingSub;
    placingSub = true;
    sub->setGeometry(QRect(QPoint(0, 0), now.expandedTo(sub->minimumSizeHint())));
    placingSub = placing;
    subWindowPlaced(sub);
  }
}

void QtBackend::Impl::placeOnScreen(Form& f, FormWindow* win) {
  QScreen* screen = win->screen() ? win->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  // The frame the window manager draws around the window and its title bar.
  const QMargins frame = FrameOf(win, kUsualFrame);
  const int frameW = frame.left() + frame.right(), frameH = frame.top() + frame.bottom();
  if (dynamic_cast<MdiFrame*>(&f) && f.left() == 0 && f.top() == 0 && f.windowState() == WindowState::Normal) {
    // Most of the screen, and never less than the design size where the screen has the room;
    // centred, frame and all.
    const int w = std::min(std::max(win->width(), free.width() * 85 / 100), free.width() - frameW);
    const int h = std::min(std::max(win->height(), free.height() * 85 / 100), free.height() - frameH);
    const int x = free.x() + (free.width() - frameW - w) / 2, y = free.y() + (free.height() - frameH - h) / 2;
    f.move(ToTwips(x), ToTwips(y), ToTwips(w) + 2 * kFormBorder, ToTwips(h) + 2 * kFormBorder + kFormCaption);
    return;
  }
  // A window's place is that of its frame.
  const QPoint at = win->pos();
  const QPoint onScreen(std::max(at.x(), free.x()), std::max(at.y(), free.y()));
  if (onScreen != at) MoveFrameTo(win, onScreen);
}

void QtBackend::Impl::growToContents(Form& f) {
  FormRecord& fr = forms[&f];
  FormWindow* win = fr.window;
  // The main window keeps its size: its child area takes what its bars leave.
  if (!fr.sized || !win || win->mdi || fr.sub || !win->isVisible() || win->isMaximized() || win->isMinimized()) return;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (QLayout* outer = win->layout()) outer->activate();
  QScreen* screen = win->screen() ? win->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  const int frameW = std::max(0, win->frameGeometry().width() - win->width());
  const int frameH = std::max(0, win->frameGeometry().height() - win->height());
  const QSize room = QSize(free.width() - frameW, free.height() - frameH).boundedTo(QSize(kMaxClientWidth, kMaxClientHeight));
  // Only as much as the contents now need: a window does not jump to the size its contents would
  // like while the user works in it.
  const QSize want = win->minimumSizeHint().expandedTo(win->size()).boundedTo(room);
  if (want == win->size()) return;
  win->resize(want);
  // Still wholly on the screen.
  const QRect frame = win->frameGeometry();
  const int x = std::clamp(frame.x(), free.left(), std::max(free.left(), free.right() + 1 - frame.width()));
  const int y = std::clamp(frame.y(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height()));
  if (x != frame.x() || y != frame.y()) MoveFrameTo(win, QPoint(x, y));
  f.setLayoutSize(ToTwips(win->width()) + 2 * kFormBorder, ToTwips(win->height()) + 2 * kFormBorder + kFormCaption);
  if (f.arrangement()) takeArrangedGeometry(f);
}

QWidget* QtBackend::Impl::mainWindow() {
  for (auto& [f, fr] : forms)
    if (fr.window && fr.window->mdi && alive(f)) return fr.window;
  return nullptr;
}

void QtBackend::Impl::adoptWindowState(Form& f, QWidget* top) {
  const Qt::WindowStates s = top->windowState();
  const WindowState now = (s & Qt::WindowMinimized)                              ? WindowState::Minimized
                          : (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? WindowState::Maximized
                                                                                 : WindowState::Normal;
  if (!alive(&f) || f.windowState() == now) return;
  const bool was = adopting;
  adopting = true;
  f.setWindowState(now);
  adopting = was;
}

void QtBackend::Impl::placeShown(Form& f, FormWindow* win, bool modal, QWidget* owner, QPoint chosenCentre,
                                 bool chosen) {
  QScreen* screen = win->screen() ? win->screen() : QGuiApplication::primaryScreen();
  if (!screen || win->isMaximized() || win->isMinimized()) return;
  const QRect free = screen->availableGeometry();
  QWidget* over = owner ? owner->window() : nullptr;
  if (!over || !over->isVisible() || over == win) over = mainWindow();
  if (over && (!over->isVisible() || over == win)) over = nullptr;
  // The frame the window manager draws around the window: its own once drawn, else that of the
  // windows framed before (the one it is centred on), else room for a usual one.
  if (over) FrameOf(over, {});
  const QMargins frame = FrameOf(win, kUsualFrame);
  // Larger than the screen allows: it shrinks to the free area.
  const QSize room(free.width() - frame.left() - frame.right(), free.height() - frame.top() - frame.bottom());
  if (win->width() > room.width() || win->height() > room.height()) {
    scrollContent(*win);
    win->setMinimumSize(win->minimumSize().boundedTo(room));
    win->resize(win->size().boundedTo(room));
    if (f.arrangement()) {
      f.setLayoutSize(ToTwips(win->width()) + 2 * kFormBorder, ToTwips(win->height()) + 2 * kFormBorder + kFormCaption);
      takeArrangedGeometry(f);
    }
  }
  QPoint centre = chosen ? chosenCentre : free.center();
  if (modal && over) centre = over->frameGeometry().center();
  else if (!chosen && over) centre = over->frameGeometry().center();
  const int w = win->width() + frame.left() + frame.right(), h = win->height() + frame.top() + frame.bottom();
  const int x = std::clamp(centre.x() - w / 2, free.left(), std::max(free.left(), free.right() + 1 - w));
  const int y = std::clamp(centre.y() - h / 2, free.top(), std::max(free.top(), free.bottom() + 1 - h));
  // A window's position is that of its frame.
  MoveFrameTo(win, QPoint(x, y));
  // The window manager draws the frame a little later, of its own size: once it has, the
  // window is moved back wholly onto the free area where the frame sticks out. Only the window
  // as it was placed: one maximized, restored or resized since may be at a size the window
  // manager is still changing, and a move would ask for that size again.
  QTimer::singleShot(100, win, [win, free, placed = win->size()] {
    if (win->windowState() != Qt::WindowNoState || win->size() != placed) return;
    const QRect frame = win->frameGeometry();
    const int dx = frame.left() < free.left() ? free.left() - frame.left()
                   : frame.right() > free.right() ? std::max(free.left() - frame.left(), free.right() - frame.right()) : 0;
    const int dy = frame.top() < free.top() ? free.top() - frame.top()
                   : frame.bottom() > free.bottom() ? std::max(free.top() - frame.top(), free.bottom() - frame.bottom()) : 0;
    if (dx != 0 || dy != 0) MoveFrameTo(win, frame.topLeft() + QPoint(dx, dy));
  });
  const bool was = adopting;
  adopting = true;
  f.move(ToTwips(x), ToTwips(y));
  adopting = was;
}

void QtBackend::Impl::scrollContent(FormWindow& win) {
  QWidget* content = win.content;
  auto* outer = qobject_cast<QBoxLayout*>(win.layout());
  const int at = outer && content ? outer->indexOf(content) : -1;
  if (at < 0) return;
  // The content keeps the whole of its size; the scroll area takes the room the window has.
  content->setMinimumSize(content->size().expandedTo(content->minimumSizeHint()));
  auto* scroll = new QScrollArea(&win);
  scroll->setObjectName(QStringLiteral("FormScrollArea"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  outer->removeWidget(content);
  scroll->setWidget(content);
  outer->insertWidget(at, scroll, 1);
  scroll->show();
}

void QtBackend::Impl::userClose(Form& f) {
  if (!alive(&f)) return;
  b.router().closeForm(f);
  afterGesture();
}

// ---- Input ---------------------------------------------------------------------------------

bool QtBackend::Impl::eventFilter(QObject* o, QEvent* e) {
  QEvent::Type t = e->type();
  // The child area follows the main window's bars whenever they change, also while syncing.
  if (t == QEvent::Resize)
    if (auto* area = qobject_cast<QMdiArea*>(o->parent()); area && area->viewport() == o) {
      followChildArea(*area, static_cast<QResizeEvent*>(e)->oldSize());
      return false;
    }
  if (syncing) return false;
  // The pointer coming onto the main bar, and going off it.
  if (t == QEvent::Enter || t == QEvent::Leave) {
    auto owner = owners.find(o);
    if (owner != owners.end() && owner.value()->kind() == ControlKind::ToolBar) {
      auto& bar = static_cast<ToolBar&>(*owner.value());
      if (t == QEvent::Leave) {
        b.router().leaveBar(bar);
      } else {
        b.router().enterBar(bar);
        afterGesture();
      }
    }
    return false;
  }
  if ((t == QEvent::Resize || t == QEvent::Move) && !placingSub)
    if (auto* sub = qobject_cast<QMdiSubWindow*>(o)) {
      subWindowPlaced(sub);
      return false;
    }
  bool mouse = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
               t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove;
  bool key = t == QEvent::KeyPress;
  if (!mouse && !key && t != QEvent::WindowActivate && t != QEvent::Shortcut && t != QEvent::ToolTip) return false;
  auto it = owners.find(o);
  if (it != owners.end()) {
    Control* c = it.value();
    Record* r = record(*c);
    if (!r || !alive(r->form)) return false;
    if (t == QEvent::ToolTip) return onToolTip(*c, o, static_cast<QHelpEvent*>(e));
    if (t == QEvent::Shortcut) return onAccelerator(*c, *r->form, o, static_cast<QShortcutEvent*>(e));
    if (mouse) return onMouse(*c, o, e);
    if (key) return onKey(c, *r->form, o, e);
    return false;
  }
  if (mouse)
    if (FormWindow* win = ContentOwner(o); win && alive(win->form)) return onFormMouse(*win, e);
  if (auto* win = dynamic_cast<FormWindow*>(o)) {
    if (!alive(win->form)) return false;
    Form& f = *win->form;
    if (key) return onKey(nullptr, f, o, e);
    if (t == QEvent::WindowActivate) learnFramePlace(f, *win);
    if (t == QEvent::WindowActivate) activated(win);
    if (t == QEvent::WindowActivate && f.visible() &&
        (b.modalStack().empty() || b.modalStack().back() == &f) && b.activeForm() != &f) {
      b.activate(f);
      afterGesture();
    }
  }
  return false;
}

bool QtBackend::Impl::onFormMouse(FormWindow& win, QEvent* e) {
  auto* me = static_cast<QMouseEvent*>(e);
  const QPoint pos = me->position().toPoint();
  // Only the form's empty area: a press a control passed on is not the form's.
  if (win.content->childAt(pos)) return false;
  Form& f = *win.form;
  double sx = 1, sy = 1;
  if (auto it = forms.find(&f); f.layoutPolicy == LayoutPolicy::Absolute && it != forms.end()) {
    sx = it->second.scaleX;
    sy = it->second.scaleY;
  }
  const Twips x = ToTwips(pos.x() / sx), y = ToTwips(pos.y() / sy);
  const QEvent::Type t = e->type();
  const int shift = ShiftOf(me->modifiers());
  if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)
    b.router().mouse(f, 0, ButtonOf(me->button()), shift, x, y);
  else if (t == QEvent::MouseMove)
    b.router().mouse(f, 1, ButtonsOf(me->buttons()), shift, x, y);
  else
    b.router().mouse(f, 2, ButtonOf(me->button()), shift, x, y);
  afterGesture();
  return false;
}

bool QtBackend::Impl::onToolTip(Control& c, QObject* o, QHelpEvent* e) {
  if (!c.toolTipAt) return false;  // the widget shows its fixed tip
  Record* r = record(c);
  auto* ow = qobject_cast<QWidget*>(o);
  if (!r || !r->widget || !ow) return false;
  const QPoint pos = r->widget->mapFrom(ow->window(), ow->mapTo(ow->window(), e->pos()));
  Twips x = ToTwips(pos.x()), y = ToTwips(pos.y());
  if (c.kind() == ControlKind::PictureBox) {
    const Point s = static_cast<PictureBox&>(c).canvas.fromTwips(x, y);
    x = s.x;
    y = s.y;
  }
  const std::string tip = c.toolTipAt(x, y);
  if (tip.empty()) QToolTip::hideText();
  else QToolTip::showText(e->globalPos(), FromCp1252(tip), ow);
  return true;
}

bool QtBackend::Impl::onMouse(Control& c, QObject* o, QEvent* e) {
  auto* me = static_cast<QMouseEvent*>(e);
  Record* r = record(c);
  QWidget* w = r->widget;
  auto* ow = qobject_cast<QWidget*>(o);
  if (!w || !ow || o == r->editor.data()) return false;  // the cell editor handles its own mouse
  // A disabled control takes no mouse: the press goes on to the control beneath it (its container).
  if (!c.effectivelyEnabled()) return false;
  QPoint local = ow->mapTo(w->window(), me->position().toPoint());
  QPoint pos = w->mapFrom(w->window(), local);
  QPoint viewPos = me->position().toPoint();  // in the receiving widget (a view's viewport)
  Twips x = ToTwips(pos.x()), y = ToTwips(pos.y());
  QEvent::Type t = e->type();
  bool press = t == QEvent::MouseButtonPress, release = t == QEvent::MouseButtonRelease;
  bool dbl = t == QEvent::MouseButtonDblClick, move = t == QEvent::MouseMove;
  bool left = me->button() == Qt::LeftButton;
  int shift = ShiftOf(me->modifiers());
  InputRouter& router = b.router();
  auto done = [this] {
    afterGesture();
    return true;
  };

  switch (c.kind()) {
    case ControlKind::PictureBox: {
      auto& pic = static_cast<PictureBox&>(c);
      Point s = pic.canvas.fromTwips(x, y);
      if (press || dbl) router.mouse(c, 0, ButtonOf(me->button()), shift, s.x, s.y);
      else if (move) router.mouse(c, 1, ButtonsOf(me->buttons()), shift, s.x, s.y);
      else if (release) {
        router.mouse(c, 2, ButtonOf(me->button()), shift, s.x, s.y);
        if (left && w->rect().contains(pos)) c.Click();
      }
      if (dbl) c.DblClick();
      return done();
    }
    case ControlKind::TextBox:
      if (press && left) {
        if (!router.focus(c)) return done();
        afterGesture();
        return false;
      }
      if (release && left) {
        router.click(c, x, y);
        afterGesture();
        return false;
      }
      if (dbl) {
        c.DblClick();
        afterGesture();
      }
      return false;
    case ControlKind::ComboBox:
    case ControlKind::Slider:
    case ControlKind::ScrollBar:
      if (press && left && !router.focus(c)) return done();
      if (press) afterGesture();
      return false;
    case ControlKind::ListBox: {
      auto& list = static_cast<ListBox&>(c);
      auto* view = qobject_cast<QAbstractItemView*>(w);
      int row = view ? view->indexAt(viewPos).row() : -1;
      if (press && left) {
        if (row >= 0) router.selectItem(list, row, shift);
        else router.focus(list);
      } else if ((press || release) && !left) {
        router.mouse(c, press ? 0 : 2, ButtonOf(me->button()), shift, x, y);
      } else if (dbl && row >= 0) {
        c.DblClick();
      }
      return done();
    }
    case ControlKind::FlexGrid: {
      auto& g = static_cast<FlexGrid&>(c);
      auto* view = qobject_cast<QAbstractItemView*>(w);
      QModelIndex idx = view ? view->indexAt(viewPos) : QModelIndex();
      if (!idx.isValid()) {
        if (press) router.focus(g);
        return done();
      }
      int row = idx.row(), col = idx.column();
      // A left press and release on different rows of a grid that lets rows be dragged moves the
      // pressed row there.
      if (press && left) w->setProperty("rurevuvPressRow", row);
      if (release && left && g.dragRows) {
        const QVariant pressed = w->property("rurevuvPressRow");
        w->setProperty("rurevuvPressRow", QVariant());
        if (pressed.isValid() && pressed.toInt() != row) router.dragRow(g, pressed.toInt(), row);
        return done();
      }
      if (press && left) {
        if (g.cellChecked(row, col) != CheckNone) router.toggleCell(g, row, col);
        else router.clickCell(g, row, col);
      } else if (press || release) {
        if (!left) {
          g.mouseRow = row;
          g.mouseCol = col;
          router.mouse(c, press ? 0 : 2, ButtonOf(me->button()), shift, x, y);
        }
      } else if (dbl && left) {
        g.DblClick();
        // A double click opens the editor where the mouse may edit.
        if (g.editable == EditKeyMouse && !g.editing() && g.row() == row && g.col() == col && g.cellEditable(row, col))
          g.editCell();
      }
      return done();
    }
    case ControlKind::TabbedDialog: {
      auto* bar = qobject_cast<QTabBar*>(ow);
      if (press && left && bar) {
        int i = bar->tabAt(viewPos);
        if (i >= 0) router.selectTab(static_cast<TabbedDialog&>(c), i);
        return done();
      }
      return bar != nullptr && (release || dbl);
    }
    case ControlKind::TabStrip: {
      auto* bar = qobject_cast<QTabBar*>(w);
      auto* rows = dynamic_cast<TabRowsView*>(w);
      if (press && left && (bar || rows)) {
        int i = bar ? bar->tabAt(pos) : rows->tabAt(pos);
        if (i >= 0) router.selectTab(static_cast<TabStrip&>(c), i + 1);
        return done();
      }
      return release || dbl;
    }
    case ControlKind::TreeView: {
      auto& tree = static_cast<TreeView&>(c);
      auto* view = qobject_cast<QTreeWidget*>(w);
      QTreeWidgetItem* item = view ? view->itemAt(viewPos) : nullptr;
      TreeView::Node* node = item ? tree.node(ToCp1252(item->data(0, Qt::UserRole).toString())) : nullptr;
      if (press && left) {
        if (node && viewPos.x() < view->visualItemRect(item).left()) {
          tree.setExpanded(*node, !node->expanded);  // the expand sign
        } else if (node) {
          router.clickNode(tree, node->key);
        } else {
          router.focus(tree);
        }
      } else if (release && !left) {
        router.mouse(c, 2, ButtonOf(me->button()), shift, x, y);
      } else if (press) {
        router.mouse(c, 0, ButtonOf(me->button()), shift, x, y);
      } else if (dbl) {
        c.DblClick();
      }
      return done();
    }
    case ControlKind::ListView: {
      auto& list = static_cast<ListView&>(c);
      auto* view = qobject_cast<QTreeWidget*>(w);
      QTreeWidgetItem* item = view ? view->itemAt(viewPos) : nullptr;
      const int index = item ? view->indexOfTopLevelItem(item) + 1 : 0;
      if (press && left) {
        if (index > 0) router.clickListItem(list, index);
        else router.focus(list);
      } else if (dbl && index > 0) {
        c.DblClick();
      }
      return done();
    }
    case ControlKind::StatusBar: {
      // A panel's text ("panelN") and picture ("pictureN") both stand for panel N.
      QString name = ow->objectName();
      while (!name.isEmpty() && !name.front().isDigit()) name.remove(0, 1);
      bool ok = false;
      const int panel = name.toInt(&ok);
      if (release && left && ow != w) {
        if (ok) router.clickPanel(static_cast<StatusBar&>(c), panel);
      } else if (dbl && ow != w) {
        if (ok) static_cast<StatusBar&>(c).PanelDblClick(panel);
      }
      return done();
    }
    case ControlKind::ToolBar: return false;
    default: break;
  }
  // Buttons, labels, frames, images, graphs and the rest: the whole click goes through the router
  // when the button comes up over the control.
  if (move) {
    if (c.kind() == ControlKind::Label || c.kind() == ControlKind::Image) router.mouse(c, 1, ButtonsOf(me->buttons()), shift, x, y);
    return false;
  }
  if (press && left) {
    // A press whose focus move was swallowed makes no click when the button comes up.
    pressed = (!c.canFocus() || router.focus(c)) ? &c : nullptr;
    return done();
  }
  if (release && left) {
    bool mine = pressed == &c;
    pressed = nullptr;
    if (mine && w->rect().contains(pos)) router.click(c, x, y);
    else if (mine && c.kind() == ControlKind::Image) dropOnto(c, me, shift);
    return done();
  }
  if (dbl && left) {
    c.DblClick();
    return done();
  }
  if (press || release) {
    router.mouse(c, press ? 0 : 2, ButtonOf(me->button()), shift, x, y);
    return done();
  }
  return true;
}

// A manual drag: an image pressed and released over another control of a form is dropped there
// (the image first gets its press, where the drag begins); the drop point is in the target's
// own units, a picture box's scale.
void QtBackend::Impl::dropOnto(Control& source, QMouseEvent* me, int shift) {
  QWidget* under = QApplication::widgetAt(me->globalPosition().toPoint());
  Control* target = nullptr;
  for (QWidget* at = under; at && !target; at = at->parentWidget()) {
    auto it = owners.find(at);
    if (it != owners.end()) target = it.value();
  }
  if (!target || target == &source) return;
  Record* r = record(*target);
  if (!r || !r->widget) return;
  const QPoint local = r->widget->mapFromGlobal(me->globalPosition().toPoint());
  Point p{ToTwips(local.x()), ToTwips(local.y())};
  if (target->kind() == ControlKind::PictureBox) p = static_cast<PictureBox&>(*target).canvas.fromTwips(p.x, p.y);
  InputRouter& router = b.router();
  router.mouse(source, 0, ButtonOf(Qt::LeftButton), shift, 0, 0);
  router.dragDrop(source, *target, p.x, p.y);
}

bool QtBackend::Impl::onAccelerator(Control& c, Form& f, QObject* o, QShortcutEvent* e) {
  // Alt+letter of a caption: Qt's own mnemonic handling would bypass the models.
  InputRouter& router = b.router();
  QKeySequence ks = e->key();
  int vk = ks.isEmpty() ? 0 : KeyCodeOf(ks[0].key());
  switch (c.kind()) {
    case ControlKind::TabbedDialog:
      if (vk != 0) router.pressKey(f, vk, AltMask);
      break;
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: router.click(c); break;
    case ControlKind::Label: {
      auto* label = qobject_cast<QLabel*>(o);
      Control* buddy = label && label->buddy() ? owners.value(label->buddy(), nullptr) : nullptr;
      if (buddy) router.focus(*buddy);
      break;
    }
    default: break;
  }
  afterGesture();
  return true;
}

bool QtBackend::Impl::onKey(Control* c, Form& f, QObject* o, QEvent* e) {
  auto* ke = static_cast<QKeyEvent*>(e);
  int vk = KeyCodeOf(ke->key());
  int shift = ShiftOf(ke->modifiers());
  if (ke->key() == Qt::Key_Backtab) shift |= ShiftMask;
  QString text = ke->text();
  bool printable = !text.isEmpty() && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7F &&
                   !(shift & (CtrlMask | AltMask));
  InputRouter& router = b.router();
  Record* r = c ? record(*c) : nullptr;
  auto* tb = dynamic_cast<TextBox*>(c);
  auto* editCombo = dynamic_cast<ComboBox*>(c);
  if (editCombo && editCombo->style == ComboStyle::DropDownList) editCombo = nullptr;
  QWidget* w = r ? r->widget.data() : nullptr;
  if (c) {
    if (auto* g = dynamic_cast<FlexGrid*>(c); g && g->editing() && r->editor && o == r->editor.data()) {
      if (vk == Key::Return || vk == Key::Tab || vk == Key::Escape || vk == Key::Up || vk == Key::Down) {
        if (auto* le = qobject_cast<QLineEdit*>(r->editor.data())) g->setEditText(ToCp1252(le->text()));
        router.pressKey(f, vk, shift);
        afterGesture();
        return true;
      }
      return false;  // typing goes into the editor
    }
    if ((tb || editCombo) && IsEditingKey(ke)) {
      if (tb) TakeSelection(*tb, w);
      return false;
    }
    if (printable) {
      if (tb) {
        // A read-only box takes no text, but its window still hears the key (and may say why).
        TakeSelection(*tb, w);
        router.typeText(*c, ToCp1252(text), false);
        afterGesture();
        return true;
      }
      if (editCombo) {
        TakeSelection(*editCombo, w);
        router.typeText(*c, ToCp1252(text), false);
        afterGesture();
        return true;
      }
      if (auto* g = dynamic_cast<FlexGrid*>(c); g && g->editable != EditNone && g->cellEditable(g->row(), g->col())) {
        router.typeText(*g, ToCp1252(text), true);
        afterGesture();
        return true;
      }
    }
  }
  if (vk == 0) return false;
  if (tb) TakeSelection(*tb, w);
  if (editCombo) TakeSelection(*editCombo, w);
  auto* grid = dynamic_cast<FlexGrid*>(c);
  int gridRow = grid ? grid->row() : 0, gridCol = grid ? grid->col() : 0;
  router.pressKey(f, vk, shift);
  // Left and Right move the current cell of a grid (the router moves rows only).
  if (grid && records.count(c) && !grid->editing() && shift == 0 && grid->row() == gridRow && grid->col() == gridCol &&
      (vk == Key::Left || vk == Key::Right)) {
    int col = gridCol + (vk == Key::Right ? 1 : -1);
    while (col >= grid->fixedCols() && col < grid->cols() && grid->colHidden(col)) col += vk == Key::Right ? 1 : -1;
    if (col >= grid->fixedCols() && col < grid->cols()) grid->select(gridRow, col);
  }
  if (tb && shift == CtrlMask && records.count(c)) {
    // Clipboard keys of a text box act on the model so Change follows.
    if (vk == 'V' && !tb->readOnly) tb->replaceSelection(b.clipboardText());
    if (vk == 'X' && !tb->readOnly && tb->passwordChar == 0 && tb->selLength > 0) {
      b.setClipboardText(tb->text().substr(static_cast<std::size_t>(tb->selStart), static_cast<std::size_t>(tb->selLength)));
      tb->replaceSelection("");
    }
    if (vk == 'C' || vk == 'A') {
      afterGesture();
      return false;
    }
  }
  if (editCombo && shift == CtrlMask && records.count(c)) {
    // Clipboard keys of a combo box's edit field act on the model so Change follows.
    if (vk == 'V') ReplaceComboSelection(*editCombo, b.clipboardText());
    const std::optional<ComboSelection> sel = NotedComboSelection(*editCombo);
    if (vk == 'X' && sel && sel->length > 0) {
      b.setClipboardText(editCombo->text().substr(static_cast<std::size_t>(sel->start), static_cast<std::size_t>(sel->length)));
      ReplaceComboSelection(*editCombo, "");
    }
  }
  afterGesture();
  // Sliders, scroll bars and trees move on their own keys (their signals come back to the router).
  bool navigation = vk == Key::Left || vk == Key::Right || vk == Key::Up || vk == Key::Down || vk == Key::Home ||
                    vk == Key::End || vk == Key::PageUp || vk == Key::PageDown;
  if (navigation && c && records.count(c) &&
      (c->kind() == ControlKind::Slider || c->kind() == ControlKind::ScrollBar || c->kind() == ControlKind::TreeView ||
       c->kind() == ControlKind::ListView))
    return false;
  // Cursor keys still move the cursor of a text box.
  if (tb && (vk == Key::Left || vk == Key::Right || vk == Key::Home || vk == Key::End ||
             (tb->multiLine && (vk == Key::Up || vk == Key::Down || vk == Key::PageUp || vk == Key::PageDown))))
    return false;
  if (editCombo && records.count(c) && (vk == Key::Left || vk == Key::Right || vk == Key::Home || vk == Key::End))
    return false;
  return true;
}

// ---- Backend hooks ---------------------------------------------------------------------------

QtBackend::QtBackend() {
  EnsureApplication();
  d_ = std::make_unique<Impl>(*this);
  SetCurrentBackend(this);
  // Pages and canvases are laid out with the widths their text will have when painted.
  SetDrawingTextMeasure({PaintedTextWidth, PaintedTextHeight});
}

QtBackend::~QtBackend() {
  SetDrawingTextMeasure({});
  d_.reset();
}

double QtBackend::nowMs() const { return static_cast<double>(d_->clock.elapsed()); }

void QtBackend::formLoaded(Form& f) {
  if (auto it = d_->forms.find(&f); it != d_->forms.end()) {
    if (it->second.window) return;
    // Unloaded inside its own modal loop, which keeps the record (without a window) until it
    // ends, and loaded again meanwhile: a new window; the loop stays.
    std::vector<QEventLoop*> loops = std::move(it->second.loops);
    d_->forms.erase(it);
    d_->forms[&f].loops = std::move(loops);
  }
  d_->build(f);
}

void QtBackend::formUnloaded(Form& f) {
  auto it = d_->forms.find(&f);
  if (it == d_->forms.end()) return;
  for (QEventLoop* loop : it->second.loops) loop->quit();
  d_->forgetForm(f);
  // Deleted later: the unload may run inside a handler of one of the form's widgets.
  if (it->second.sub) {
    it->second.sub->hide();
    it->second.sub->deleteLater();
  } else if (it->second.window) {
    it->second.window->hide();
    it->second.window->deleteLater();
  }
  if (it->second.loops.empty()) d_->forms.erase(it);
  else it->second.window = nullptr;
}

void QtBackend::formChanged(Form& f, Prop p) {
  FormWindow* win = d_->windowOf(f);
  if (!win) return;
  auto& fr = d_->forms[&f];
  QWidget* top = fr.sub ? static_cast<QWidget*>(fr.sub.data()) : win;
  switch (p) {
    case Prop::Caption: top->setWindowTitle(FromCp1252(f.caption())); break;
    case Prop::Enabled: win->setEnabled(f.enabled()); break;
    case Prop::Color: {
      // The window's own colour fills what no control covers; the default is the theme's.
      const bool own = f.backColor() != kWindowBackground;
      for (QWidget* w : {static_cast<QWidget*>(win), win->content}) {
        if (!w) continue;
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, own ? ToQColor(f.backColor()) : QApplication::palette().color(QPalette::Window));
        w->setPalette(pal);
        w->setAutoFillBackground(own);
      }
      break;
    }
    case Prop::Geometry:
      // The form learns what the window system did: nothing goes back to the window.
      if (d_->adopting) break;
      if (f.visible()) {
        if (f.windowState() == WindowState::Minimized) top->showMinimized();
        else if (f.windowState() == WindowState::Maximized) top->showMaximized();
        else if (top->isMinimized() || top->isMaximized()) top->showNormal();
      } else {
        // A hidden window takes the state too (the main window while Print Preview stands in
        // for it), so that it comes back in that state and not in the one it was hidden in.
        Qt::WindowStates s = top->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
        if (f.windowState() == WindowState::Minimized) s |= Qt::WindowMinimized;
        else if (f.windowState() == WindowState::Maximized) s |= Qt::WindowMaximized;
        if (s != top->windowState()) top->setWindowState(s);
      }
      if (f.windowState() == WindowState::Normal) {
        const bool absolute = f.layoutPolicy == LayoutPolicy::Absolute;
        const double sx = absolute ? fr.scaleX : 1, sy = absolute ? fr.scaleY : 1;
        QSize client(std::max(1, ToPixels((f.width() - 2 * kFormBorder) * sx)),
                     std::max(1, ToPixels((f.height() - 2 * kFormBorder - kFormCaption) * sy) +
                                     (absolute ? win->chromeHeight() : 0)));
        if (fr.sub) {
          d_->placeSub(f, fr.sub);
        } else {
          MoveFrameTo(top, QPoint(ToPixels(f.left()), ToPixels(f.top())));
          if (win->size() != client) win->resize(client);
        }
      }
      break;
    default: break;
  }
}

void QtBackend::controlChanged(Control& c, Prop) {
  d_->dirty.insert(&c);
  d_->schedule();
}

void QtBackend::showForm(Form& f, ShowMode mode, Form* owner) {
  d_->flush();
  auto& fr = d_->forms[&f];
  FormWindow* win = fr.window;
  if (!win) return;
  // Plain fields set since the build (a frame's border, a picture's name) show from now on.
  for (Control* c : f.allControls()) d_->sync(*c);
  // An owned window stays above its owner (without the owner's window owning it); a window
  // without an owner stays above the modal window open beneath it, else above the main window (a
  // modal one would otherwise drop behind it and block the program out of sight). Owned by the
  // main window while a dialog is open, a confirmation would take the main window above that
  // dialog when the window manager raises it with its owner.
  QWidget* ownerTop = nullptr;
  if (FormWindow* ownerWin = owner && owner != &f ? d_->windowOf(*owner) : nullptr) ownerTop = ownerWin->window();
  if (!ownerTop && !f.mdiChild)
    for (auto it = modalStack().rbegin(); it != modalStack().rend() && !ownerTop; ++it)
      if (*it != &f && (*it)->visible())
        if (FormWindow* below = d_->windowOf(**it); below && below->isVisible()) ownerTop = below->window();
  if (!ownerTop && !win->mdi) ownerTop = d_->mainWindow();
  if (ownerTop && ownerTop != win && !f.mdiChild) {
    win->winId();
    ownerTop->winId();
    if (win->windowHandle() && ownerTop->windowHandle())
      win->windowHandle()->setTransientParent(ownerTop->windowHandle());
  }
  // Where the form's code put the window, by its centre at the size the code knew.
  const bool chosen = f.left() != 0 || f.top() != 0;
  const QPoint chosenCentre(ToPixels(f.left() + f.width() / 2), ToPixels(f.top() + f.height() / 2));
  const bool firstShow = !fr.sub && !fr.placed && !f.mdiChild;
  if (f.mdiChild && !fr.sub) {
    for (auto& [other, ofr] : d_->forms)
      if (ofr.window && ofr.window->mdi && other != &f) {
        fr.sub = ofr.window->mdi->addSubWindow(win);
        fr.sub->setWindowTitle(FromCp1252(f.caption()));
        if (!win->windowIcon().isNull()) fr.sub->setWindowIcon(win->windowIcon());
        // The frame takes the form's place and size (left alone, it would open at its least size).
        d_->placeSub(f, fr.sub);
        fr.sub->installEventFilter(d_.get());
        break;
      }
  }
  if (!fr.sub && !fr.placed) {
    fr.placed = true;
    d_->placeOnScreen(f, win);
  }
  QWidget* top = fr.sub ? static_cast<QWidget*>(fr.sub.data()) : win;
  if (mode == Modal && !fr.sub) win->setWindowModality(Qt::ApplicationModal);
  // A window shown for the first time is laid out, sized and placed before it reaches the screen,
  // so the window manager frames it once, at its final size and place. (Put on the screen at a
  // first size and resized at once, it would be reported at both sizes, its layout done at the
  // first one for a while.)
  const bool offScreenFirst = firstShow && !win->mdi && !win->isVisible() && f.windowState() == WindowState::Normal;
  if (offScreenFirst) win->setAttribute(Qt::WA_DontShowOnScreen, true);
  if (f.windowState() == WindowState::Minimized) top->showMinimized();
  else if (f.windowState() == WindowState::Maximized) top->showMaximized();
  else top->show();
  // Shown, its layouts know every text: an arranged window takes its size now.
  d_->sizeArranged(f);
  if (firstShow && !win->mdi) d_->placeShown(f, win, mode == Modal, ownerTop, chosenCentre, chosen);
  if (offScreenFirst) {
    win->hide();
    win->setAttribute(Qt::WA_DontShowOnScreen, false);
    win->show();
  }
  top->raise();
  top->activateWindow();
  if (fr.sub) ActivateSub(fr.sub);
  d_->syncFocus(f);
}

void QtBackend::hideForm(Form& f) {
  auto it = d_->forms.find(&f);
  if (it == d_->forms.end()) return;
  if (it->second.sub) it->second.sub->hide();
  else if (it->second.window) it->second.window->hide();
  for (QEventLoop* loop : it->second.loops) loop->quit();
}

void QtBackend::runModal(Form& f) {
  d_->flush();
  QEventLoop loop;
  d_->forms[&f].loops.push_back(&loop);
  while (f.loaded() && f.visible()) loop.exec();
  auto it = d_->forms.find(&f);
  if (it != d_->forms.end()) {
    auto& loops = it->second.loops;
    loops.erase(std::remove(loops.begin(), loops.end(), &loop), loops.end());
    if (loops.empty() && !it->second.window) d_->forms.erase(it);
  }
  d_->flush();
}

void QtBackend::runUntilUnloaded(Form& main) {
  d_->flush();
  while (d_->alive(&main)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  d_->flush();
}

void QtBackend::doEvents() {
  d_->flush();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  fireDueTimers();
  d_->flush();
}

void QtBackend::wait(double seconds) {
  QElapsedTimer t;
  t.start();
  auto ms = static_cast<qint64>(seconds * 1000.0);
  while (t.elapsed() < ms) {
    doEvents();
    QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(ms - t.elapsed(), 0, 10)));
  }
}

int QtBackend::popupMenu(ToolBar& bar, const std::string& band, Twips x, Twips y) {
  d_->flush();
  QMenu* menu = d_->buildMenu(bar, band, nullptr, 0);
  int id = 0;
  QObject::connect(menu, &QMenu::triggered, menu, [&id](QAction* a) { id = a->data().toInt(); });
  QObject::connect(menu, &QMenu::hovered, menu, [this, &bar](QAction* a) {
    if (a->data().toInt() != 0 && d_->records.count(&bar)) bar.enterMenuItem(a->data().toInt());
  });
  QAction* chosen = menu->exec(QPoint(ToPixels(x), ToPixels(y)));
  if (chosen) id = chosen->data().toInt();
  // A command chosen in a submenu: the entries leading to it were entered first, outermost first.
  if (chosen) {
    std::vector<int> path;
    for (auto* m = qobject_cast<QMenu*>(chosen->parent()); m && m != menu; m = qobject_cast<QMenu*>(m->parent()))
      if (int entry = m->menuAction()->data().toInt(); entry != 0) path.insert(path.begin(), entry);
    for (int entry : path)
      if (d_->records.count(&bar)) bar.enterMenuItem(entry);
  }
  menu->deleteLater();
  return id;
}

void QtBackend::flush() { d_->flush(); }

bool QtBackend::mdiClientArea(Form& frame, Twips& width, Twips& height) {
  // Bars and bands changed by code but not yet on screen take their room first.
  d_->flush();
  FormWindow* win = d_->windowOf(frame);
  if (!win || !win->mdi || !win->isVisible()) return false;
  if (QLayout* outer = win->layout()) outer->activate();
  if (QLayout* inner = win->content ? win->content->layout() : nullptr) inner->activate();
  const QSize area = win->mdi->viewport()->size();
  if (area.width() <= 0 || area.height() <= 0) return false;
  width = ToTwips(area.width());
  height = ToTwips(area.height());
  return true;
}

QWidget* QtBackend::windowOf(Form& f) { return d_->windowOf(f); }

QtBackend::Scale QtBackend::designScale(Form& f) {
  auto it = d_->forms.find(&f);
  if (it == d_->forms.end()) return {};
  return {it->second.scaleX, it->second.scaleY};
}
QWidget* QtBackend::widgetOf(Control& c) {
  Impl::Record* r = d_->record(c);
  return r ? d_->makeWaitingWidget(c, *r) : nullptr;
}

QImage QtBackend::grab(Form& f) {
  d_->flush();
  QWidget* w = d_->windowOf(f);
  if (!w) return {};
  QCoreApplication::processEvents();
  return w->grab().toImage();
}

bool QtBackend::grabToFile(Form& f, const std::string& pngPath) {
  QImage img = grab(f);
  return !img.isNull() && img.save(FromCp1252(pngPath), "PNG");
}

}  // namespace ui::qt
