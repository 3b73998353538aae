// Mirroring the control models into their widgets. Nothing here raises an event of the layer, and
// the widgets' own signals are blocked (the `syncing` flag) while they are updated.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QFontMetrics>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtImpl.h"
#include "platform/qt/QtPaint.h"
#include "platform/qt/QtViews.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/Form.h"

namespace ui::qt {

namespace {

// The pictures every window may name without registering them: the message-box icons and the
// arrow of a drop-down button.
// The status bar's pictures, by their number: the check-list items open (odd 1 to 13) or done
// (even 2 to 14), the model not ready (15) or ready (16), the model's pipes (17) or the
// selection's (18), the model's junctions (19) or the selection's (20).
QPixmap StatusPicture(const std::string& number) {
  int n = 0;
  for (char ch : number) {
    if (ch < '0' || ch > '9' || n > 100) return {};
    n = n * 10 + (ch - '0');
  }
  if (n < 1 || n > 20) return {};
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor done(46, 139, 87), open(200, 60, 50), ink = QApplication::palette().color(QPalette::WindowText);
  auto tick = [&](const QColor& c) {
    p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF mark[3] = {{3, 8.5}, {6.5, 12}, {13, 4}};
    p.drawPolyline(mark, 3);
  };
  auto cross = [&](const QColor& c) {
    p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
  };
  if (n <= 14) {
    if (n % 2 == 0) tick(done);
    else cross(open);
  } else if (n <= 16) {
    p.setPen(Qt::NoPen);
    p.setBrush(n == 16 ? done : open);
    p.drawEllipse(QRectF(2, 2, 12, 12));
  } else if (n <= 18) {
    // A pipe: a run of line between two flanges.
    p.setPen(QPen(n == 18 ? QApplication::palette().color(QPalette::Highlight) : ink, 3));
    p.drawLine(QPointF(2, 8), QPointF(14, 8));
    p.setPen(QPen(ink, 1.5));
    p.drawLine(QPointF(2, 4), QPointF(2, 12));
    p.drawLine(QPointF(14, 4), QPointF(14, 12));
  } else {
    // A junction: a node with its pipe stubs.
    p.setPen(QPen(ink, 1.5));
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(n == 20 ? QApplication::palette().color(QPalette::Highlight) : ink);
    p.drawEllipse(QRectF(4, 4, 8, 8));
  }
  return pm;
}

// The pictures of the program's own tools: Run Model (a pump's circle with its flow arrow),
// Solution Control (a gauge), Output Control (a table).
QPixmap ToolPicture(const std::string& name) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor ink = QApplication::palette().color(QPalette::WindowText);
  const QColor accent(30, 110, 190);
  if (name == "tool-run") {
    p.setPen(QPen(ink, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 139, 87));
    const QPointF play[3] = {{6, 4.5}, {12, 8}, {6, 11.5}};
    p.drawPolygon(play, 3);
  } else if (name == "tool-solution") {
    p.setPen(QPen(ink, 1.3));
    p.drawArc(QRectF(1.5, 3, 13, 13), 0, 180 * 16);
    p.setPen(QPen(accent, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 9.5), QPointF(12, 5));
  } else {
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.fillRect(QRectF(2, 3, 12, 3), accent);
    p.drawLine(QPointF(6, 6), QPointF(6, 13.5));
    p.drawLine(QPointF(1.5, 9.5), QPointF(14.5, 9.5));
  }
  return pm;
}

QPixmap IndicatorPicture(QStyle::PixelMetric width, QStyle::PrimitiveElement element, bool on) {
  QStyle* style = QApplication::style();
  const int size = style->pixelMetric(width) + 2;
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  QStyleOptionButton box;
  box.rect = QRect(1, 1, size - 2, size - 2);
  box.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
  box.palette = QApplication::palette();
  style->drawPrimitive(element, &box, &p);
  return pm;
}

QPixmap StandardPicture(const std::string& name) {
  QStyle* style = QApplication::style();
  const int icon = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
  if (name == "question") return style->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(icon, icon);
  if (name == "critical") return style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(icon, icon);
  if (name == "exclamation") return style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(icon, icon);
  if (name == "information") return style->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(icon, icon);
  // A check box's own box, ticked or empty, and an option button's own circle, chosen or not,
  // as the platform draws them.
  if (name == "check-on" || name == "check-off")
    return IndicatorPicture(QStyle::PM_IndicatorWidth, QStyle::PE_IndicatorCheckBox, name == "check-on");
  if (name == "option-on" || name == "option-off")
    return IndicatorPicture(QStyle::PM_ExclusiveIndicatorWidth, QStyle::PE_IndicatorRadioButton, name == "option-on");
  if (name.rfind("status-", 0) == 0) return StatusPicture(name.substr(7));
  if (name == "tool-run" || name == "tool-solution" || name == "tool-output") return ToolPicture(name);
  if (name == "dropdown") {
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QApplication::palette().color(QPalette::ButtonText));
    const QPointF arrow[3] = {{2, 4}, {10, 4}, {6, 9}};
    p.drawPolygon(arrow, 3);
    return pm;
  }
  return {};
}

QPixmap PictureOf(const std::string& name) {
  if (name.empty()) return {};
  const PictureInfo* info = PictureRegistry::instance().find(name);
  if (info && info->drawing) return QPixmap::fromImage(RenderPicture(*info));
  if (!info) {
    QPixmap standard = StandardPicture(name);
    if (!standard.isNull()) return standard;
  }
  return QPixmap(FromCp1252(info ? info->file : name));
}

Qt::Alignment GridAlignment(int a, bool numeric) {
  switch (a) {
    case AlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case AlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case AlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case AlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case AlignCenterCenter: return Qt::AlignCenter;
    case AlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case AlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case AlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case AlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default: return (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
}

// A number as the grids write them: with or without grouping commas ("1,250.0") and blanks
// around it.
bool LooksNumeric(const std::string& s) {
  std::string plain;
  for (char c : s)
    if (c != ',') plain += c;
  while (!plain.empty() && plain.back() == ' ') plain.pop_back();
  if (plain.empty() || plain.find_first_of("0123456789") == std::string::npos || s.front() == ',') return false;
  char* end = nullptr;
  std::strtod(plain.c_str(), &end);
  return end && *end == '\0';
}

// Plain-text edits use '\n' where the model keeps CR LF.
QString ToEditText(const std::string& s) {
  QString q = FromCp1252(s);
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return q;
}

// Colours other than the control's natural ones; `faceIsNatural` for controls drawn on the button
// face (a button-face background there is no change, while on an input it is the inactive look).
void ApplyColors(QWidget* w, const Control& c, bool background, bool faceIsNatural = false) {
  QPalette pal = QApplication::palette(w);
  bool custom = false;
  if (c.foreColor() != kWindowText) {
    pal.setColor(QPalette::WindowText, ToQColor(c.foreColor()));
    pal.setColor(QPalette::Text, ToQColor(c.foreColor()));
    pal.setColor(QPalette::ButtonText, ToQColor(c.foreColor()));
    custom = true;
  }
  bool natural = c.backColor() == kWindowBackground || (faceIsNatural && c.backColor() == kButtonFace);
  if (background && !natural) {
    // A label without text is a colour swatch: it shows the colour itself.
    const auto* label = dynamic_cast<const Label*>(&c);
    const QColor fill = label && label->caption().empty() ? ToQColor(c.backColor()) : FillColor(c.backColor());
    pal.setColor(QPalette::Window, fill);
    pal.setColor(QPalette::Base, fill);
    pal.setColor(QPalette::Button, fill);
    custom = true;
  }
  w->setAutoFillBackground(custom && background && !natural);
  w->setPalette(custom ? pal : QPalette());
}

}  // namespace

namespace {

// A button caption that draws its arrows as text ("v  Add  v", ">>", "Next >>") shows the
// platform's arrow beside the words instead.
QString ArrowCaption(const QString& caption, QStyle::StandardPixmap& arrow) {
  QString text = caption.trimmed();
  arrow = QStyle::StandardPixmap{};
  if (text.size() > 4 && text.startsWith(QStringLiteral("v ")) && text.endsWith(QStringLiteral(" v"))) {
    arrow = QStyle::SP_ArrowDown;
    return text.mid(2, text.size() - 4).trimmed();
  }
  if (text.endsWith(QStringLiteral(">>"))) {
    arrow = QStyle::SP_ArrowRight;
    return text.left(text.size() - 2).trimmed();
  }
  if (text.startsWith(QStringLiteral("<<"))) {
    arrow = QStyle::SP_ArrowLeft;
    return text.mid(2).trimmed();
  }
  if (text.startsWith(QStringLiteral(">>"))) {
    arrow = QStyle::SP_ArrowRight;
    return text.mid(2).trimmed();
  }
  return caption;
}

}  // namespace

bool SectionHeading(QString& text) {
  const QString t = text.trimmed();
  if (t.size() < 7 || !t.startsWith(QStringLiteral("===")) || !t.endsWith(QStringLiteral("==="))) return false;
  int a = 0, b = static_cast<int>(t.size());
  while (a < b && t[a] == u'=') ++a;
  while (b > a && t[b - 1] == u'=') --b;
  text = t.mid(a, b - a).trimmed();
  return true;
}

void QtBackend::Impl::sync(Control& c) {
  Record* r = record(c);
  if (!r) return;
  if (!r->widget && (building || !c.visible() || !makeWaitingWidget(c, *r))) return;
  QWidget* w = r->widget;
  bool wasSyncing = syncing;
  syncing = true;
  const QSignalBlocker block(w);
  // An arranged pane that appears in an open window (a database's pages once it is loaded) may
  // need more room than the window took without it.
  if (c.visible() && w->isHidden() && !r->absolute && r->form) uncovered.insert(r->form);
  w->setVisible(c.visible());
  w->setEnabled(c.enabled());
  w->setToolTip(FromCp1252(c.toolTip));
  if (c.pointer() == MousePointer::Custom) {
    const QPixmap picture = PictureOf(c.pointerPicture());
    if (picture.isNull()) w->setCursor(Qt::ArrowCursor);
    else w->setCursor(QCursor(picture, static_cast<int>(c.pointerHotSpot().x / kTwipsPerPixel),
                              static_cast<int>(c.pointerHotSpot().y / kTwipsPerPixel)));
  } else if (c.pointer() == MousePointer::Default) {
    w->unsetCursor();
  } else {
    w->setCursor(CursorOf(c.pointer()));
  }
  if (!(c.font() == Font())) w->setFont(ToQFont(c.font()));
  if (r->absolute) w->setGeometry(absoluteRect(c, *r, w));
  switch (c.kind()) {
    case ControlKind::TextBox: {
      auto& t = static_cast<TextBox&>(c);
      if (auto* le = qobject_cast<QLineEdit*>(w)) {
        QString text = FromCp1252(t.text());
        if (le->text() != text) le->setText(text);
        le->setReadOnly(t.readOnly);
        le->setEchoMode(t.passwordChar != 0 ? QLineEdit::Password : QLineEdit::Normal);
        le->setMaxLength(t.maxLength > 0 ? t.maxLength : 32767);
        if (t.selLength > 0) le->setSelection(t.selStart, t.selLength);
        else le->setCursorPosition(std::clamp(t.selStart, 0, static_cast<int>(text.size())));
      } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        QString text = ToEditText(t.text());
        if (pe->toPlainText() != text) pe->setPlainText(text);
        // The model counts CR LF as two characters, the widget '\n' as one.
        int at = std::clamp(t.selStart, 0, static_cast<int>(t.text().size()));
        int crlf = 0;
        for (int i = 0; i + 1 < at; ++i)
          if (t.text()[static_cast<std::size_t>(i)] == '\r' && t.text()[static_cast<std::size_t>(i) + 1] == '\n') ++crlf;
        QTextCursor cur = pe->textCursor();
        cur.setPosition(std::clamp(at - crlf, 0, static_cast<int>(text.size())));
        pe->setTextCursor(cur);
        pe->setReadOnly(t.readOnly);
      }
      ApplyColors(w, c, true);
      break;
    }
    case ControlKind::CommandButton: {
      auto& bt = static_cast<CommandButton&>(c);
      auto* pb = static_cast<QPushButton*>(w);
      QStyle::StandardPixmap arrow{};
      pb->setText(ArrowCaption(FromCp1252(bt.caption()), arrow));
      pb->setDefault(bt.isDefault);
      if (!bt.picture.empty()) pb->setIcon(PictureOf(bt.picture));
      else if (arrow != QStyle::StandardPixmap{}) pb->setIcon(pb->style()->standardIcon(arrow, nullptr, pb));
      else pb->setIcon(QIcon());
      ApplyColors(w, c, bt.graphicalStyle, true);
      break;
    }
    case ControlKind::CheckBox: {
      auto& cb = static_cast<CheckBox&>(c);
      auto* q = static_cast<QCheckBox*>(w);
      q->setText(FromCp1252(cb.caption()));
      q->setTristate(cb.value() == 2);
      q->setCheckState(cb.value() == 1 ? Qt::Checked : cb.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
      ApplyColors(w, c, false, true);
      break;
    }
    case ControlKind::OptionButton: {
      auto& ob = static_cast<OptionButton&>(c);
      auto* q = static_cast<QRadioButton*>(w);
      q->setText(FromCp1252(ob.caption()));
      q->setChecked(ob.value());
      break;
    }
    case ControlKind::Frame: {
      auto& f = static_cast<Frame&>(c);
      auto* g = static_cast<QGroupBox*>(w);
      g->setTitle(FromCp1252(f.caption()));
      g->setFlat(!f.border);
      // A frame without a border or caption only groups its controls: nothing of it is drawn.
      if (auto* fv = dynamic_cast<FrameView*>(g)) {
        const bool borderless = !f.border && f.caption().empty();
        if (fv->borderless != borderless) {
          fv->borderless = borderless;
          fv->update();
        }
      }
      break;
    }
    case ControlKind::Label: {
      auto& l = static_cast<Label&>(c);
      auto* q = static_cast<QLabel*>(w);
      QString text = FromCp1252(l.caption());
      q->setText(r->labelBuddy ? text : StripAccelerators(text));
      q->setWordWrap(l.wordWrap);
      q->setAlignment((l.alignment == 1 ? Qt::AlignRight : l.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft) |
                      Qt::AlignVCenter);
      ApplyColors(w, c, true, true);
      break;
    }
    case ControlKind::ComboBox: {
      auto& m = static_cast<ComboBox&>(c);
      auto* q = static_cast<QComboBox*>(w);
      bool same = q->count() == m.listCount();
      for (int i = 0; same && i < m.listCount(); ++i) same = q->itemText(i) == FromCp1252(m.list(i));
      if (!same) {
        q->clear();
        for (int i = 0; i < m.listCount(); ++i) q->addItem(FromCp1252(m.list(i)));
        // A list narrowed to its choices when the window opened takes the width of its new ones
        // (as far as its place allows: the window keeps its size), as it would opening with them.
        if (q->property("rurevuvCapped").toBool() && !q->isEditable())
          q->setMaximumWidth(std::max({q->minimumWidth(), q->count() > 0 ? ComboBoxWidthFor(q) : 0, 100}));
      }
      q->setCurrentIndex(m.listIndex());
      if (q->isEditable() && q->lineEdit()->text() != FromCp1252(m.text())) {
        // The new text with the cursor (or selection) where typing left it.
        const QString text = FromCp1252(m.text());
        q->lineEdit()->setText(text);
        if (const std::optional<ComboSelection> sel = NotedComboSelection(m); sel && sel->length > 0)
          q->lineEdit()->setSelection(sel->start, sel->length);
        else if (sel)
          q->lineEdit()->setCursorPosition(sel->start);
      }
      if (m.takeSelectAllRequest() && q->isEditable()) q->lineEdit()->selectAll();
      ApplyColors(w, c, true);
      break;
    }
    case ControlKind::ListBox: {
      auto& m = static_cast<ListBox&>(c);
      auto* q = static_cast<QListWidget*>(w);
      if (q->count() != m.listCount()) {
        q->clear();
        for (int i = 0; i < m.listCount(); ++i) q->addItem(QString());
      }
      bool multi = m.multiSelect != MultiSelect::None || m.style == ListStyle::CheckBoxes;
      for (int i = 0; i < m.listCount(); ++i) {
        QListWidgetItem* it = q->item(i);
        QString text = FromCp1252(m.list(i));
        // A line ruled off with "=====" on both sides heads a section: it shows as a heading.
        const bool heading = SectionHeading(text);
        // Tabs stay in the text: the list's delegate starts each part at its tab stop.
        if (it->text() != text) it->setText(text);
        QFont font = q->font();
        font.setBold(heading);
        it->setFont(font);
        if (m.style == ListStyle::CheckBoxes) it->setCheckState(m.selected(i) ? Qt::Checked : Qt::Unchecked);
        bool sel = m.style == ListStyle::CheckBoxes ? false : multi ? m.selected(i) : i == m.listIndex();
        it->setBackground(sel       ? q->palette().brush(QPalette::Highlight)
                          : heading ? q->palette().brush(QPalette::AlternateBase)
                                    : QBrush());
        it->setForeground(sel ? q->palette().brush(QPalette::HighlightedText) : QBrush());
      }
      if (m.listIndex() >= 0 && m.listIndex() < q->count()) q->scrollToItem(q->item(m.listIndex()));
      ApplyColors(w, c, true);
      break;
    }
    case ControlKind::FlexGrid: syncGrid(static_cast<FlexGrid&>(c), *r); break;
    case ControlKind::TabbedDialog: {
      auto& m = static_cast<TabbedDialog&>(c);
      auto* q = static_cast<QTabWidget*>(w);
      for (int i = 0; i < m.tabs() && i < q->count(); ++i) {
        q->setTabText(i, FromCp1252(m.tabCaption(i)));
        q->setTabVisible(i, m.tabVisible(i));
        if (!m.tabPicture(i).empty()) q->setTabIcon(i, PictureOf(m.tabPicture(i)));
      }
      q->setCurrentIndex(m.tab());
      break;
    }
    case ControlKind::TabStrip: {
      auto& m = static_cast<TabStrip&>(c);
      if (auto* rows = dynamic_cast<TabRowsView*>(w)) {
        rows->refresh();
        break;
      }
      auto* q = static_cast<QTabBar*>(w);
      while (q->count() > m.count()) q->removeTab(q->count() - 1);
      while (q->count() < m.count()) q->addTab(QString());
      for (int i = 1; i <= m.count(); ++i) q->setTabText(i - 1, FromCp1252(m.tab(i).caption));
      q->setCurrentIndex(m.selectedIndex() - 1);
      break;
    }
    case ControlKind::Image: {
      auto& m = static_cast<Image&>(c);
      auto* q = static_cast<QLabel*>(w);
      q->setPixmap(PictureOf(m.picture));
      q->setScaledContents(m.stretch);
      break;
    }
    case ControlKind::TreeView: {
      auto& m = static_cast<TreeView&>(c);
      auto* q = static_cast<QTreeWidget*>(w);
      q->clear();
      std::function<void(const TreeView::Node&, QTreeWidgetItem*)> add = [&](const TreeView::Node& n, QTreeWidgetItem* parent) {
        auto* it = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(q);
        it->setText(0, FromCp1252(n.text));
        it->setData(0, Qt::UserRole, FromCp1252(n.key));
        if (!n.image.empty()) it->setIcon(0, PictureOf(n.image));
        for (const auto* ch : n.children) add(*ch, it);
        it->setExpanded(n.expanded);
        if (m.selected() == &n) q->setCurrentItem(it);
      };
      for (const auto* n : m.roots()) add(*n, nullptr);
      break;
    }
    case ControlKind::Slider:
    case ControlKind::ScrollBar: {
      auto& m = static_cast<Slider&>(c);
      auto* q = static_cast<QAbstractSlider*>(w);
      q->setOrientation(m.vertical ? Qt::Vertical : Qt::Horizontal);
      q->setRange(m.min, m.max);
      q->setSingleStep(m.smallChange);
      q->setPageStep(m.largeChange);
      q->setValue(m.value());
      if (auto* s = qobject_cast<QSlider*>(w)) s->setTickInterval(m.tickFrequency);
      break;
    }
    case ControlKind::StatusBar: {
      auto& m = static_cast<StatusBar&>(c);
      auto* q = static_cast<QStatusBar*>(w);
      // Each panel: its picture (when it has one) and its text, in a sunken frame.
      QList<QLabel*> labels, pictures;
      for (QLabel* l : q->findChildren<QLabel*>()) {
        if (l->objectName().startsWith(QStringLiteral("picture"))) pictures.append(l);
        else if (l->objectName().startsWith(QStringLiteral("panel"))) labels.append(l);
      }
      auto* rowHost = q->findChild<QWidget*>(QStringLiteral("panels"), Qt::FindDirectChildrenOnly);
      if (!rowHost) {
        rowHost = new QWidget(q);
        rowHost->setObjectName(QStringLiteral("panels"));
        auto* panels = new PanelRowLayout(rowHost);
        panels->setContentsMargins(0, 0, 0, 0);
        // Narrow gaps and margins: at the start size on a screen 1280 wide the check list, the
        // scenario and the counts all show their whole texts.
        panels->setSpacing(1);
        q->addWidget(rowHost, 1);
      }
      auto* panels = static_cast<PanelRowLayout*>(rowHost->layout());
      for (int i = static_cast<int>(labels.size()); i < m.panelCount(); ++i) {
        auto* panel = new QFrame(rowHost);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(2, 0, 2, 0);
        row->setSpacing(2);
        auto* picture = new QLabel(panel);
        picture->setObjectName(QStringLiteral("picture%1").arg(i + 1));
        auto* l = new PanelLabel(panel);
        l->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        row->addWidget(picture);
        row->addWidget(l, 1);
        registerWidget(l, c);
        registerWidget(picture, c);
        panels->addWidget(panel);
        labels.append(l);
        pictures.append(picture);
      }
      for (int i = 1; i <= m.panelCount(); ++i) {
        QLabel* l = labels[i - 1];
        const auto& p = m.panel(i);
        const QString text = FromCp1252(p.text);
        const QPixmap picture = PictureOf(p.picture);
        pictures[i - 1]->setPixmap(picture);
        pictures[i - 1]->setVisible(!picture.isNull());
        l->parentWidget()->setVisible(p.visible);
        // One line each: the bar gives a panel its text's width while it has the room and
        // shortens the texts (not the counts' labels' numbers) when it has not.
        l->setText(text);
        l->setWordWrap(false);
        // A count is never shortened: its number is what the panel is for.
        const bool count = !text.isEmpty() && text.back().isDigit();
        l->setMinimumWidth(count ? l->fontMetrics().horizontalAdvance(text) + 2 * l->margin() + 2 : 0);
      }
      // The panel designed widest (the first of equals) takes the room the others leave.
      int spring = -1;
      for (int i = 1; i <= m.panelCount(); ++i)
        if (spring < 0 || m.panel(i).width > m.panel(spring + 1).width) spring = i - 1;
      if (panels->spring != spring) {
        panels->spring = spring;
        panels->invalidate();
      }
      break;
    }
    case ControlKind::ToolBar: rebuildBar(static_cast<ToolBar&>(c), *r); break;
    case ControlKind::ListView: {
      auto& m = static_cast<ListView&>(c);
      auto* q = static_cast<QTreeWidget*>(w);
      q->clear();
      QStringList heads;
      for (const auto& col : m.columns) heads << FromCp1252(col.text);
      q->setColumnCount(std::max<int>(1, static_cast<int>(heads.size())));
      q->setHeaderLabels(heads);
      for (int i = 0; i < static_cast<int>(m.columns.size()); ++i) q->setColumnWidth(i, ToPixels(m.columns[i].width));
      for (int i = 1; i <= m.count(); ++i) {
        auto& item = m.item(i);
        auto* it = new QTreeWidgetItem(q);
        it->setText(0, FromCp1252(item.text));
        if (!item.smallIcon.empty()) it->setIcon(0, PictureOf(item.smallIcon));
        for (std::size_t s = 0; s < item.subItems.size(); ++s) it->setText(static_cast<int>(s) + 1, FromCp1252(item.subItems[s]));
        it->setSelected(item.selected);
      }
      break;
    }
    case ControlKind::ProgressBar: {
      auto& m = static_cast<ProgressBar&>(c);
      double span = m.max - m.min;
      static_cast<QProgressBar*>(w)->setValue(span > 0 ? static_cast<int>((m.value() - m.min) / span * 1000) : 0);
      break;
    }
    case ControlKind::PrintPreview: static_cast<PreviewArea*>(w)->relayout(); break;
    case ControlKind::Line:
      // A line of an arrangement follows its width.
      if (auto* rule = qobject_cast<QFrame*>(w); rule && !dynamic_cast<DecorationView*>(w))
        StyleArrangedLine(rule, static_cast<const LineControl&>(c));
      w->update();
      break;
    case ControlKind::PictureBox:
    case ControlKind::Graph:
    case ControlKind::Shape: w->update(); break;
    case ControlKind::Timer: break;
  }
  syncing = wasSyncing;
}

void QtBackend::Impl::syncGrid(FlexGrid& g, Record& r) {
  auto* t = static_cast<GridView*>(r.widget.data());
  // An open editor goes before rows or columns may go (which would delete it behind our back).
  const bool editorMoved = r.editor && (!g.editing() || r.editRow != g.row() || r.editCol != g.col());
  if (editorMoved) {
    if (!g.editing()) owners.remove(r.editor.data());
    t->setIndexWidget(t->cell(r.editRow, r.editCol), nullptr);
    r.editor = nullptr;
    r.editRow = r.editCol = -1;
  }
  t->cells().refresh(t->palette(), t->font());
  for (int c = 0; c < g.cols(); ++c) {
    if (t->isColumnHidden(c) != g.colHidden(c)) t->setColumnHidden(c, g.colHidden(c));
    Twips cw = g.colWidth(c);
    const int width = cw >= 0 ? ToPixels(cw) : 64;
    if (t->columnWidth(c) != width) t->setColumnWidth(c, width);
  }
  // Cell pictures fill cells made taller than a text line for them (an icon chooser's cells),
  // a few pixels inside the shortest such cell; otherwise they keep the small icon size.
  int pictureCell = 0;
  for (int row = 0; row < g.rows(); ++row) {
    const Twips rh = g.rowHeight(row);
    if (rh < 0) continue;
    for (int c = 0; c < g.cols(); ++c) {
      if (ToText(g.cell(CellProp::Picture, row, c)).empty()) continue;
      const Twips cw = g.colWidth(c);
      const int side = ToPixels(cw >= 0 ? std::min(rh, cw) : rh);
      pictureCell = pictureCell == 0 ? side : std::min(pictureCell, side);
    }
  }
  if (pictureCell - 8 > 20 && t->iconSize() != QSize(pictureCell - 8, pictureCell - 8))
    t->setIconSize(QSize(pictureCell - 8, pictureCell - 8));
  for (int row = 0; row < g.rows(); ++row) {
    const bool hidden = !g.rowShown(row);
    if (t->isRowHidden(row) != hidden) t->setRowHidden(row, hidden);
    const Twips rh = g.rowHeight(row);
    if (rh >= 0 && !hidden && t->rowHeight(row) != ToPixels(rh)) t->setRowHeight(row, ToPixels(rh));
  }
  // The current cell gets the focus frame; the editor sits over it while the user edits.
  if (g.row() >= 0 && g.row() < g.rows() && g.col() >= 0 && g.col() < g.cols()) {
    t->setCurrentIndex(t->cell(g.row(), g.col()));
    // A table scrolls to its current cell when that cell moves while the table is on the screen,
    // and keeps its first columns (the row names) in view when the cell fits beside them: a table
    // opens scrolled to its first column.
    if (t->isVisible() && (r.shownRow != g.row() || r.shownCol != g.col())) {
      r.shownRow = g.row();
      r.shownCol = g.col();
      t->scrollTo(t->cell(g.row(), g.col()));
      const int right = t->horizontalHeader()->sectionPosition(g.col()) + t->columnWidth(g.col());
      if (right <= t->viewport()->width()) t->horizontalScrollBar()->setValue(0);
    }
  }
  if (g.editing()) {
    if (!r.editor) {
      QWidget* ed = nullptr;
      if (g.comboCount() > 0) {
        auto* cb = new QComboBox(t);
        for (int i = 0; i < g.comboCount(); ++i) cb->addItem(FromCp1252(g.comboItem(i)));
        cb->setCurrentIndex(g.comboIndex());
        QObject::connect(cb, qOverload<int>(&QComboBox::activated), this, [this, &g](int i) {
          if (syncing || !g.editing()) return;
          g.setComboIndex(i);
          if (g.comboCloseUp()) g.commitEdit();
          afterGesture();
        });
        ed = cb;
      } else {
        auto* le = new QLineEdit(t);
        le->setFrame(false);
        QObject::connect(le, &QLineEdit::textEdited, this, [this, &g](const QString& s) {
          if (syncing || !g.editing()) return;
          g.setEditText(ToCp1252(s));
        });
        ed = le;
      }
      ed->setObjectName(QStringLiteral("cellEditor"));
      registerWidget(ed, g);
      r.editor = ed;
      r.editRow = g.row();
      r.editCol = g.col();
      r.editorListShown = false;
      t->setIndexWidget(t->cell(g.row(), g.col()), ed);
      ed->setFocus();
    }
    // A list asked to drop open shows its popup once the editor is in place on the screen.
    if (auto* cb = qobject_cast<QComboBox*>(r.editor.data()); cb && g.listDroppedDown() && !r.editorListShown) {
      r.editorListShown = true;
      QTimer::singleShot(0, cb, [cb] {
        if (cb->isVisible()) cb->showPopup();
      });
    }
    if (auto* le = qobject_cast<QLineEdit*>(r.editor.data()); le && le->text() != FromCp1252(g.editText()))
      le->setText(FromCp1252(g.editText()));
  }
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

Qt::ItemFlags GridModel::flags(const QModelIndex&) const { return Qt::ItemIsEnabled; }

void GridModel::refresh(const QPalette& palette, const QFont& font) {
  palette_ = palette;
  font_ = font;
  bold_ = font;
  bold_.setBold(true);
  icons_.clear();  // a picture may have been registered anew
  if (!grid_ || (gridAlive && !gridAlive())) return;
  // Rows and columns come and go at the end, so that the view keeps its scroll position and its
  // header's sizes.
  const int rows = grid_->rows(), cols = grid_->cols();
  if (cols > cols_) {
    beginInsertColumns(QModelIndex(), cols_, cols - 1);
    cols_ = cols;
    endInsertColumns();
  } else if (cols < cols_) {
    beginRemoveColumns(QModelIndex(), cols, cols_ - 1);
    cols_ = cols;
    endRemoveColumns();
  }
  if (rows > rows_) {
    beginInsertRows(QModelIndex(), rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows(QModelIndex(), rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  if (rows_ > 0 && cols_ > 0) dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

void GridModel::detach() {
  beginResetModel();
  grid_ = nullptr;
  rows_ = cols_ = 0;
  endResetModel();
}

QIcon GridModel::icon(const std::string& picture) const {
  const QString key = FromCp1252(picture);
  auto found = icons_.constFind(key);
  if (found != icons_.constEnd()) return *found;
  return *icons_.insert(key, QIcon(PictureOf(picture)));
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  const int row = index.row(), c = index.column();
  // The grid may have changed its shape since the view last asked: such a cell is blank until
  // the next refresh.
  if (!grid_ || (gridAlive && !gridAlive()) || !index.isValid() || row >= grid_->rows() || c >= grid_->cols()) return {};
  const FlexGrid& g = *grid_;
  const bool isFixed = row < g.fixedRows() || c < g.fixedCols();
  const bool selected = !isFixed && g.isSelected(row) && c >= std::min(g.col(), g.colSel()) &&
                        c <= std::max(g.col(), g.colSel()) && !(row == g.row() && c == g.col());
  switch (role) {
    case Qt::DisplayRole: return FromCp1252(g.textMatrix(row, c));
    case Qt::TextAlignmentRole: {
      int align = ToInt(g.cell(CellProp::Alignment, row, c));
      if (align < 0 || align > 9) align = g.colAlignment(c);
      return static_cast<int>(GridAlignment(align, !isFixed && LooksNumeric(g.textMatrix(row, c))));
    }
    case Qt::CheckStateRole: {
      const int check = g.cellChecked(row, c);
      if (check == CheckNone) return {};
      return check == CheckChecked ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::BackgroundRole: {
      if (isFixed) return palette_.brush(QPalette::Button);
      if (selected) return palette_.brush(QPalette::Highlight);
      const auto back = static_cast<Color>(ToInt(g.cell(CellProp::BackColor, row, c)));
      if (back != 0xFFFFFFFFu) return QBrush(FillColor(back));
      return {};
    }
    case Qt::ForegroundRole: {
      if (selected) return palette_.brush(QPalette::HighlightedText);
      const auto fore = static_cast<Color>(ToInt(g.cell(CellProp::ForeColor, row, c)));
      if (fore != 0xFFFFFFFFu) return QBrush(ToQColor(fore));
      return {};
    }
    case Qt::DecorationRole: {
      const std::string picture = ToText(g.cell(CellProp::Picture, row, c));
      if (picture.empty()) return {};
      return icon(picture);
    }
    case Qt::FontRole: return ToInt(g.cell(CellProp::FontBold, row, c)) != 0 ? bold_ : font_;
    case kPictureAlignmentRole: return ToInt(g.cell(CellProp::PictureAlignment, row, c));
    case kCellRulesRole: {
      const int border = ToInt(g.cell(CellProp::Border, row, c));
      return (border & kCellRules) != 0 ? border : 0;
    }
    default: return {};
  }
}

GridView::GridView(const FlexGrid& grid, QWidget* parent) : QTableView(parent), model_(new GridModel(grid, this)) {
  setModel(model_);
  setItemDelegate(new GridCellDelegate(this));
}

namespace {

// The black rules a cell holds along its top and bottom edges, over what the cell shows.
void PaintCellRules(QPainter* p, const QRect& cell, int rules) {
  if (rules == 0) return;
  const int top = CellRulesTop(rules), bottom = CellRulesBottom(rules);
  if (top > 0) p->fillRect(QRect(cell.left(), cell.top(), cell.width(), std::min(top, cell.height())), Qt::black);
  if (bottom > 0) {
    const int h = std::min(bottom, cell.height());
    p->fillRect(QRect(cell.left(), cell.bottom() - h + 1, cell.width(), h), Qt::black);
  }
}

}  // namespace

void GridCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  paintCell(p, option, index);
  PaintCellRules(p, option.rect, index.data(kCellRulesRole).toInt());
}

void GridCellDelegate::paintCell(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  const bool picture = (opt.features & QStyleOptionViewItem::HasDecoration) != 0;
  const bool check = (opt.features & QStyleOptionViewItem::HasCheckIndicator) != 0;
  if (!picture && !check) {
    QStyledItemDelegate::paint(p, option, index);
    return;
  }
  const QWidget* w = opt.widget;
  QStyle* style = w ? w->style() : QApplication::style();
  // The grid's picture alignment codes run left, centre and right in threes (top, centre and
  // bottom in each); a picture is always centred from top to bottom, as the rows are made just
  // high enough for it.
  const int code = index.data(kPictureAlignmentRole).toInt();
  const int across = code >= 0 && code <= 8 ? code / 3 : 0;
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
  const QRect cell = opt.rect;
  QRect text = cell;
  const auto place = [&](QSize size, int where) {
    size = size.boundedTo(cell.size());
    int x = cell.left() + (cell.width() - size.width()) / 2;
    if (where == 0) {
      x = text.left() + margin;
      text.setLeft(x + size.width());
    } else if (where == 2) {
      x = text.right() - margin - size.width() + 1;
      text.setRight(x - 1);
    }
    return QRect(QPoint(x, cell.top() + (cell.height() - size.height()) / 2), size);
  };
  // Background, selection and focus over the whole cell.
  QStyleOptionViewItem back(opt);
  back.features &= ~(QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator |
                     QStyleOptionViewItem::HasDisplay);
  back.text.clear();
  back.icon = QIcon();
  style->drawControl(QStyle::CE_ItemViewItem, &back, p, w);
  if (check) {
    // Every grid puts its check boxes alone in their cells, centred; one beside a text goes
    // before it, or after it when the picture alignment is to the right.
    const QSize size = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, w).size();
    QStyleOptionViewItem box(opt);
    box.rect = place(size, across == 2 ? 2 : opt.text.isEmpty() ? 1 : 0);
    box.state &= ~(QStyle::State_HasFocus | QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
    box.state |= opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, p, w);
  }
  if (picture) {
    const QRect at = place(opt.decorationSize, across);
    const QIcon::Mode mode = !(opt.state & QStyle::State_Enabled) ? QIcon::Disabled
                             : (opt.state & QStyle::State_Selected) ? QIcon::Selected
                                                                     : QIcon::Normal;
    opt.icon.paint(p, at, Qt::AlignCenter, mode, QIcon::Off);
  }
  if (!opt.text.isEmpty() && text.width() > 0) {
    QStyleOptionViewItem shown(opt);
    shown.features &= ~(QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator);
    shown.icon = QIcon();
    shown.rect = text;
    shown.backgroundBrush = Qt::NoBrush;
    shown.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &shown, p, w);
  }
}

namespace {

// "\tCtrl+O": a tool's shortcut as a menu shows it after its caption ("" without one).
QString ShortcutText(int key, int shift) {
  if (key == 0) return {};
  QString text = QStringLiteral("\t");
  if (shift & CtrlMask) text += QStringLiteral("Ctrl+");
  if (shift & AltMask) text += QStringLiteral("Alt+");
  if (shift & ShiftMask) text += QStringLiteral("Shift+");
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) text += QChar(key);
  else if (key >= Key::F1 && key <= Key::F1 + 11) text += QStringLiteral("F%1").arg(key - Key::F1 + 1);
  else if (key == Key::Delete) text += QStringLiteral("Del");
  else return {};
  return text;
}

}  // namespace

QIcon ToolIcon(int id) {
  // The standard commands carry the desktop theme's icons, with the platform style's pictures
  // where the theme has none.
  struct Standard {
    int id;
    const char* theme;
    QStyle::StandardPixmap fallback;
  };
  static const Standard kStandard[] = {
      {1001, "document-new", QStyle::SP_FileIcon},        {1002, "document-open", QStyle::SP_DialogOpenButton},
      {1004, "document-save", QStyle::SP_DialogSaveButton}, {1005, "document-save-as", QStyle::SP_DialogSaveButton},
      {1012, "document-print", QStyle::SP_FileDialogDetailedView}, {1025, "application-exit", QStyle::SP_DialogCloseButton},
      {1101, "edit-undo", QStyle::SP_ArrowBack},           {1102, "edit-redo", QStyle::SP_ArrowForward},
      {1103, "edit-copy", QStyle::SP_FileDialogListView},  {1901, "help-contents", QStyle::SP_DialogHelpButton},
      {1907, "help-about", QStyle::SP_MessageBoxInformation}};
  for (const Standard& s : kStandard) {
    if (s.id != id) continue;
    const QString theme = QString::fromLatin1(s.theme);
    if (QIcon::hasThemeIcon(theme)) return QIcon::fromTheme(theme);
    // The style's picture comes in every size up to 128 pixels; the bars and menus draw it at
    // 16 (32 on a doubled screen), so the sizes up to the first of 32 or more are kept.
    const QIcon style = QApplication::style()->standardIcon(s.fallback);
    QList<QSize> sizes = style.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    QIcon small;
    for (const QSize& size : sizes) {
      small.addPixmap(style.pixmap(size));
      if (size.width() >= 32) break;
    }
    return small.isNull() ? style : small;
  }
  // The program's own tools: pictures of our own.
  const std::string own = id == 1305 ? "tool-run" : id == 1301 ? "tool-solution" : id == 1302 ? "tool-output" : "";
  return own.empty() ? QIcon() : QIcon(PictureOf(own));
}

const QIcon& QtBackend::Impl::toolIcon(int id) {
  auto it = toolIcons.find(id);
  if (it == toolIcons.end()) it = toolIcons.insert(id, ToolIcon(id));
  return *it;
}

QMenu* QtBackend::Impl::buildMenu(ToolBar& bar, const std::string& bandName, QWidget* parent, int depth) {
  Band* band = bar.band(bandName);
  auto* menu = new QMenu(parent);
  // An entry's description is its tip, shown while the pointer rests on it.
  menu->setToolTipsVisible(bar.showTooltips);
  if (!band || depth > 8) return menu;
  menu->setTitle(FromCp1252(band->caption.empty() ? band->name : band->caption));
  for (int id : band->tools) {
    Tool* t = id == 0 ? nullptr : bar.tool(id);
    if (!t || t->style == ToolStyle::Separator) {
      menu->addSeparator();
      continue;
    }
    if (!t->visible) continue;
    if (t->style == ToolStyle::SubMenu) {
      QMenu* sub = buildMenu(bar, t->subBand, menu, depth + 1);
      sub->setTitle(FromCp1252(t->caption));
      sub->setEnabled(t->enabled);
      // The entry that opens the submenu is a tool too: entering it tells the window which
      // submenu's entries follow (one submenu of units may serve several entries).
      menu->addMenu(sub)->setData(id);
      continue;
    }
    // The shortcut is shown beside the caption; the key itself reaches the bar through the
    // window's key handling (ToolBar::forwardShortcut), not through Qt.
    QAction* a = menu->addAction(FromCp1252(t->caption) + ShortcutText(t->shortcutKey, t->shortcutShift));
    a->setData(id);
    a->setEnabled(t->enabled);
    a->setCheckable(t->checked);
    a->setChecked(t->checked);
    a->setIcon(toolIcon(id));
    if (!t->description.empty()) a->setToolTip(FromCp1252(t->description));
  }
  return menu;
}

namespace {

// What the bars of a tool bar are made of: the bands shown, their tools in order with their kinds
// and submenus, the lists of combo tools and the texts of label tools. Bars of the same shape are
// kept and only their tools' states change.
void AddBandShape(ToolBar& bar, const std::string& bandName, int depth, std::string& shape) {
  const Band* band = bar.band(bandName);
  if (!band || depth > 8) return;
  shape += "[" + band->name + "|" + std::to_string(static_cast<int>(band->type));
  for (int id : band->tools) {
    const Tool* t = id == 0 ? nullptr : bar.tool(id);
    shape += "," + std::to_string(id);
    if (!t) continue;
    shape += ":" + std::to_string(static_cast<int>(t->style)) + (t->visible ? "v" : "h");
    if (t->style == ToolStyle::Combo)
      for (const std::string& item : t->list) shape += "\x1f" + item;
    if (t->style == ToolStyle::Label) shape += "\x1f" + t->caption;
    if (t->style == ToolStyle::SubMenu) AddBandShape(bar, t->subBand, depth + 1, shape);
  }
  shape += "]";
}

QString BarShape(ToolBar& bar) {
  std::string shape = std::to_string(bar.textStyle) + (bar.showTooltips ? "t" : "-");
  for (const Band& band : bar.bands()) {
    if (!band.visible || band.type == BandType::Popup) continue;
    AddBandShape(bar, band.name, 0, shape);
  }
  return QString::fromStdString(shape);
}

}  // namespace

void QtBackend::Impl::rebuildBar(ToolBar& bar, Record& r) {
  QWidget* host = r.widget;
  // Bars of the same shape stay: only the states and texts of their tools change. Replaced, a bar
  // would take along a menu the user is just opening (the window's activation after a dialog
  // closes updates the tools), and the click that opened it would be lost.
  const QString shape = BarShape(bar);
  if (host->property("rurevuvBarShape").toString() == shape) {
    for (QAction* a : host->findChildren<QAction*>()) {
      const int id = a->data().toInt();
      const Tool* t = id == 0 ? nullptr : bar.tool(id);
      if (!t) continue;
      a->setEnabled(t->enabled);
      if (QMenu* menu = a->menu()) {
        menu->setTitle(FromCp1252(t->caption));
        continue;
      }
      if (qobject_cast<QMenu*>(a->parent()) || qobject_cast<QMenuBar*>(a->parent())) {
        a->setText(FromCp1252(t->caption) +
                   (qobject_cast<QMenu*>(a->parent()) ? ShortcutText(t->shortcutKey, t->shortcutShift) : QString()));
        if (qobject_cast<QMenu*>(a->parent()) && !t->description.empty()) a->setToolTip(FromCp1252(t->description));
      } else {
        a->setText(StripAccelerators(FromCp1252(t->caption)));
        a->setToolTip(!t->description.empty() && bar.showTooltips ? FromCp1252(t->description) : QString());
      }
      if (!qobject_cast<QMenuBar*>(a->parent())) {
        a->setCheckable(t->checked);
        a->setChecked(t->checked);
      }
    }
    for (QComboBox* cb : host->findChildren<QComboBox*>()) {
      const int id = cb->property("rurevuvTool").toInt();
      const Tool* t = id == 0 ? nullptr : bar.tool(id);
      if (!t) continue;
      const QSignalBlocker quiet(cb);
      cb->setCurrentIndex(t->listIndex);
      cb->setEnabled(t->enabled);
    }
    return;
  }
  host->setProperty("rurevuvBarShape", shape);
  // The old bars are deleted later: a handler of one of their actions may be running.
  for (QWidget* old : host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
  }
  auto* box = static_cast<QVBoxLayout*>(host->layout());
  // An entry reports entering it, and a command chosen in a submenu reports entering the entries
  // that lead to it first: a window may act on the submenu it was chosen from (a pointer moving
  // fast, or the keyboard, may pass an entry without the window hearing of it).
  auto wire = [this, &bar](QAction* a, const std::vector<int>& path) {
    int id = a->data().toInt();
    if (id == 0) return;
    if (!a->menu())
      QObject::connect(a, &QAction::triggered, this, [this, &bar, id, path] {
        if (syncing || !records.count(&bar)) return;
        for (int entry : path)
          if (records.count(&bar)) bar.enterMenuItem(entry);
        if (!records.count(&bar)) return;
        b.router().clickTool(bar, id);
        afterGesture();
      });
    QObject::connect(a, &QAction::hovered, this, [this, &bar, id] {
      if (!syncing && records.count(&bar)) bar.enterMenuItem(id);
    });
  };
  std::function<void(QMenu*, std::vector<int>)> wireMenu = [&](QMenu* m, std::vector<int> path) {
    for (QAction* a : m->actions()) {
      wire(a, path);
      if (a->menu()) {
        std::vector<int> inner = path;
        if (a->data().toInt() != 0) inner.push_back(a->data().toInt());
        wireMenu(a->menu(), inner);
      }
    }
  };
  for (const Band& band : bar.bands()) {
    if (!band.visible || band.type == BandType::Popup) continue;
    if (band.type == BandType::Menu) {
      auto* mb = new QMenuBar(host);
      for (int id : band.tools) {
        Tool* t = id == 0 ? nullptr : bar.tool(id);
        if (!t || !t->visible || t->style == ToolStyle::Separator) continue;
        if (t->style == ToolStyle::SubMenu) {
          QMenu* m = buildMenu(bar, t->subBand, mb, 0);
          m->setTitle(FromCp1252(t->caption));
          m->setEnabled(t->enabled);
          wireMenu(m, {});
          mb->addMenu(m)->setData(id);
        } else {
          QAction* a = mb->addAction(FromCp1252(t->caption));
          a->setData(id);
          a->setEnabled(t->enabled);
          wire(a, {});
        }
      }
      box->addWidget(mb);
    } else {
      auto* tb = new QToolBar(FromCp1252(band.name), host);
      // The bar's own way shows a tool's picture alone where it has one, its text where it has
      // none; the others show the caption below or beside the picture, or the text alone.
      tb->setToolButtonStyle(bar.textStyle == 1   ? Qt::ToolButtonTextUnderIcon
                             : bar.textStyle == 2 ? Qt::ToolButtonTextBesideIcon
                             : bar.textStyle == 3 ? Qt::ToolButtonTextOnly
                                                  : Qt::ToolButtonIconOnly);
      tb->setIconSize(QSize(16, 16));
      // A right click on a tool bar customizes the bar.
      tb->setContextMenuPolicy(Qt::CustomContextMenu);
      QObject::connect(tb, &QWidget::customContextMenuRequested, this, [this, &bar](const QPoint&) {
        if (syncing || !records.count(&bar)) return;
        b.router().mouse(bar, 2, RightButton, 0, 0, 0);
        afterGesture();
      });
      for (int id : band.tools) {
        Tool* t = id == 0 ? nullptr : bar.tool(id);
        if (!t || t->style == ToolStyle::Separator) {
          tb->addSeparator();
          continue;
        }
        if (!t->visible) continue;
        if (t->style == ToolStyle::Combo) {
          auto* cb = new QComboBox(tb);
          cb->setProperty("rurevuvTool", id);
          for (const auto& s : t->list) cb->addItem(FromCp1252(s));
          cb->setCurrentIndex(t->listIndex);
          cb->setEnabled(t->enabled);
          QObject::connect(cb, qOverload<int>(&QComboBox::activated), this, [this, &bar, id](int i) {
            if (syncing || !records.count(&bar)) return;
            bar.setListIndex(id, i);
            afterGesture();
          });
          tb->addWidget(cb);
          continue;
        }
        if (t->style == ToolStyle::Label) {
          tb->addWidget(new QLabel(FromCp1252(t->caption), tb));
          continue;
        }
        QAction* a = tb->addAction(StripAccelerators(FromCp1252(t->caption)));
        a->setIcon(toolIcon(id));
        a->setData(id);
        a->setEnabled(t->enabled);
        a->setCheckable(t->checked);
        a->setChecked(t->checked);
        if (!t->description.empty() && bar.showTooltips) a->setToolTip(FromCp1252(t->description));
        wire(a, {});
      }
      box->addWidget(tb);
    }
  }
}

}  // namespace ui::qt
