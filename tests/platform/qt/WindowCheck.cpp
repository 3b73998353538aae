#include "tests/platform/qt/WindowCheck.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "platform/qt/QtBackend.h"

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
    if (label->wordWrap()) {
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
    const int arrow = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, cb);
    const int need = fm.horizontalAdvance(cb->currentText()) + arrow + 8;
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
  return {};
}

}  // namespace

std::vector<std::string> CheckShownWindow(ui::qt::QtBackend& q, ui::Form& f, const std::string& pngPath) {
  std::vector<std::string> faults;
  q.flush();
  QApplication::processEvents();
  QWidget* win = q.windowOf(f);
  if (!win) return {"the window did not open"};
  if (!q.grabToFile(f, pngPath)) faults.push_back("no picture could be saved to " + pngPath);

  // The window, with its frame and title bar, fits a 1024 x 768 screen.
  if (win->width() + 8 > 1024 || win->height() + 30 > 768)
    faults.push_back("the window is " + std::to_string(win->width()) + "x" + std::to_string(win->height()) +
                     " pixels, larger than a 1024 x 768 screen allows");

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
    for (auto& [parent, kids] : byParent)
      for (std::size_t i = 0; i < kids.size(); ++i)
        for (std::size_t j = i + 1; j < kids.size(); ++j)
          if (kids[i].second->geometry().intersects(kids[j].second->geometry()))
            add(Name(*kids[i].first) + " (" + Box(kids[i].second->geometry()) + ") overlaps " +
                Name(*kids[j].first) + " (" + Box(kids[j].second->geometry()) + ")" + where);
  };
  checkShown("");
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
  const fs::path out = fs::path(RUREVUV_TEST_OUTPUT_DIR) / "windows";
  fs::create_directories(out);
  ASSERT_FALSE(RegisteredWindowStates().empty());
  for (const WindowState& state : RegisteredWindowStates()) {
    SCOPED_TRACE(state.name);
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
      checked = true;
      poll.stop();
      faults = CheckShownWindow(q, *f, png);
      f->hide();
    });
    poll.start(10);
    if (state.show) state.show(*f);
    else f->show();
    for (int i = 0; i < 500 && !checked; ++i) QTest::qWait(10);
    poll.stop();
    EXPECT_TRUE(checked) << state.name << " never showed";
    for (const std::string& fault : faults) ADD_FAILURE() << state.name << ": " << fault;
    f->unload();
    f->release();
  }
}
