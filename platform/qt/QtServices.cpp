// The window system's services on Qt: message boxes, common dialogs, clipboard, screen, clock,
// shell and help, printers and PDF files.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QHeaderView>
#include <QTreeView>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#if defined(RUREVUV_HAVE_XCB)
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtImpl.h"
#include "platform/qt/QtPaint.h"
#include "platform/shell/Shell.h"
#include "platform/shell/TimeOfDay.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/PdfFile.h"

namespace ui::qt {

namespace {

// Keeps a message box open when its Help button is pressed and shows the help topic instead.
class HelpButtonFilter : public QObject {
 public:
  HelpButtonFilter(QtBackend& b, int topic) : b_(b), topic_(topic) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* btn = qobject_cast<QPushButton*>(o);
    if (!btn) return false;
    bool activate = false;
    if (e->type() == QEvent::MouseButtonRelease) activate = btn->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint());
    if (e->type() == QEvent::KeyPress) {
      int k = static_cast<QKeyEvent*>(e)->key();
      activate = k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
    }
    if (!activate) return false;
    btn->setDown(false);
    b_.showHelp(topic_);
    return true;
  }

 private:
  QtBackend& b_;
  int topic_;
};

QMessageBox::StandardButton ButtonFor(int answer) {
  switch (answer) {
    case MsgOK: return QMessageBox::Ok;
    case MsgCancel: return QMessageBox::Cancel;
    case MsgAbort: return QMessageBox::Abort;
    case MsgRetry: return QMessageBox::Retry;
    case MsgIgnore: return QMessageBox::Ignore;
    case MsgYes: return QMessageBox::Yes;
    case MsgNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
  }
}

// "Models (*.qrl;*.qrx)|..." as Qt name filters.
QStringList NameFilters(const std::string& filter) {
  QStringList parts = FromCp1252(filter).split(u'|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    pattern.replace(u';', u' ');
    QString desc = parts[i];
    // The pattern often already stands in the description: "Models (*.qrl)".
    if (desc.contains(u'(')) desc = desc.left(desc.indexOf(u'(')).trimmed();
    out << desc + QStringLiteral(" (") + pattern + QStringLiteral(")");
  }
  return out;
}

void ApplySettings(QPrinter& printer, const PrinterSettings& s) {
  if (!s.printerName.empty()) printer.setPrinterName(FromCp1252(s.printerName));
  // A print to a file shows as such in the dialog, with the file named last time.
  if (!s.outputFile.empty()) printer.setOutputFileName(FromCp1252(s.outputFile));
  printer.setPageSize(QPageSize(QSizeF(s.paperWidth / 1440.0, s.paperHeight / 1440.0), QPageSize::Inch));
  printer.setPageOrientation(s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(s.marginLeft / 1440.0, s.marginTop / 1440.0, s.marginRight / 1440.0,
                                   s.marginBottom / 1440.0),
                         QPageLayout::Inch);
  printer.setCopyCount(std::max(1, s.copies));
  if (s.fromPage > 0) printer.setFromTo(s.fromPage, std::max(s.fromPage, s.toPage));
}

void ReadSettings(const QPrinter& printer, PrinterSettings& s) {
  s.printerName = ToCp1252(printer.printerName());
  s.outputFile = printer.outputFormat() == QPrinter::PdfFormat ? ToCp1252(printer.outputFileName()) : std::string();
  QPageLayout layout = printer.pageLayout();
  QSizeF paper = layout.pageSize().size(QPageSize::Inch);
  s.paperWidth = paper.width() * 1440.0;
  s.paperHeight = paper.height() * 1440.0;
  s.landscape = layout.orientation() == QPageLayout::Landscape;
  QMarginsF m = layout.margins(QPageLayout::Inch);
  s.marginLeft = m.left() * 1440.0;
  s.marginTop = m.top() * 1440.0;
  s.marginRight = m.right() * 1440.0;
  s.marginBottom = m.bottom() * 1440.0;
  s.copies = printer.copyCount();
  s.fromPage = printer.fromPage();
  s.toPage = printer.toPage();
}

// A box or dialog stands above the modal window open beneath it (whatever window was active last),
// else above the active window.
QWidget* DialogParent(QtBackend& b) {
  for (auto it = b.modalStack().rbegin(); it != b.modalStack().rend(); ++it)
    if (QWidget* w = (*it)->visible() ? b.windowOf(**it) : nullptr; w && w->isVisible()) return w;
  Form* f = b.activeForm();
  return f ? b.windowOf(*f) : nullptr;
}

}  // namespace

Qt::CursorShape CursorOf(MousePointer p) {
  switch (p) {
    case MousePointer::Cross: return Qt::CrossCursor;
    case MousePointer::IBeam: return Qt::IBeamCursor;
    case MousePointer::SizeAll: return Qt::SizeAllCursor;
    case MousePointer::SizeNS: return Qt::SizeVerCursor;
    case MousePointer::SizeWE: return Qt::SizeHorCursor;
    case MousePointer::Hourglass: return Qt::WaitCursor;
    case MousePointer::NoDrop: return Qt::ForbiddenCursor;
    default: return Qt::ArrowCursor;
  }
}

// ---- Message box ---------------------------------------------------------------------------

int QtBackend::messageBox(const std::string& text, int style, const std::string& title, int helpTopic) {
  router().noteInterruption();
  flush();
  // On the heap and watched: a timer may unload the parent window while the box is open.
  QPointer<QMessageBox> box = new QMessageBox(DialogParent(*this));
  box->setWindowTitle(FromCp1252(title.empty() ? ApplicationTitle() : title));
  box->setText(FromCp1252(text));
  switch (style & 0x70) {
    case MbCritical: box->setIcon(QMessageBox::Critical); break;
    case MbQuestion: box->setIcon(QMessageBox::Question); break;
    case MbExclamation: box->setIcon(QMessageBox::Warning); break;
    case MbInformation: box->setIcon(QMessageBox::Information); break;
    default: break;
  }
  std::vector<int> answers = MessageBoxAnswers(style);
  std::vector<QAbstractButton*> buttons;
  for (int a : answers) buttons.push_back(box->addButton(ButtonFor(a)));
  int def = MessageBoxDefaultAnswer(style);
  for (std::size_t i = 0; i < answers.size(); ++i)
    if (answers[i] == def) box->setDefaultButton(static_cast<QPushButton*>(buttons[i]));
  // Escape and the title bar's close answer Cancel (or No, or the only button).
  int escape = answers.empty() ? MsgOK : answers.front();
  for (int esc : {MsgCancel, MsgNo, MsgOK})
    if (auto it = std::find(answers.begin(), answers.end(), esc); it != answers.end()) {
      box->setEscapeButton(buttons[static_cast<std::size_t>(it - answers.begin())]);
      escape = esc;
      break;
    }
  HelpButtonFilter helpFilter(*this, helpTopic);
  if (style & MbHelpButton) box->addButton(QMessageBox::Help)->installEventFilter(&helpFilter);
  box->exec();
  if (!box) return escape;
  QAbstractButton* clicked = box->clickedButton();
  int answer = escape;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] == clicked) answer = answers[i];
  delete box.data();
  return answer;
}

void QtBackend::beep() { QApplication::beep(); }

// ---- Common dialogs --------------------------------------------------------------------------

FileDialogResult QtBackend::fileDialog(const FileDialogRequest& request) {
  router().noteInterruption();
  flush();
  FileDialogResult result;
  QPointer<QFileDialog> owned = new QFileDialog(DialogParent(*this), FromCp1252(request.title));
  QFileDialog& dlg = *owned;
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  bool save = request.kind == FileDialogKind::Save;
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && !request.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
  QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) {
    dlg.setNameFilters(filters);
    int i = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size())) - 1;
    dlg.selectNameFilter(filters[i]);
  }
  if (!request.defaultExt.empty()) dlg.setDefaultSuffix(FromCp1252(request.defaultExt));
  if (!request.initialDir.empty()) dlg.setDirectory(FromCp1252(request.initialDir));
  if (!request.fileName.empty()) {
    QFileInfo fi(FromCp1252(request.fileName));
    if (request.initialDir.empty() && fi.isAbsolute()) dlg.setDirectory(fi.absolutePath());
    dlg.selectFile(fi.fileName());
  }
  // The list of files in columns, each as wide as its texts: names take the room the others
  // leave, sizes, kinds and dates their own widths (the dialog's own first size cuts them off).
  dlg.setViewMode(QFileDialog::Detail);
  dlg.resize(dlg.sizeHint().expandedTo(QSize(780, 460)));
  if (auto* files = dlg.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* head = files->header();
    head->setStretchLastSection(false);
    head->setSectionResizeMode(QHeaderView::ResizeToContents);
    head->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  int shown = dlg.exec();
  if (!owned) return result;
  std::unique_ptr<QFileDialog> done(owned.data());
  if (shown != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return result;
  QString file = dlg.selectedFiles().front();
  result.cancelled = false;
  result.fileName = ToCp1252(file);
  result.fileTitle = ToCp1252(QFileInfo(file).fileName());
  result.filterIndex = std::max<int>(1, static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1);
  return result;
}

bool QtBackend::chooseColor(Color& color) {
  router().noteInterruption();
  QColor c = QColorDialog::getColor(ToQColor(color), DialogParent(*this));
  if (!c.isValid()) return false;
  color = FromQColor(c);
  return true;
}

bool QtBackend::chooseFont(FontChoice& font) {
  router().noteInterruption();
  bool ok = false;
  QFont initial = ToQFont(Font{font.name, font.size, font.bold, font.italic});
  QFont f = QFontDialog::getFont(&ok, initial, DialogParent(*this));
  if (!ok) return false;
  font.name = ToCp1252(f.family());
  font.size = static_cast<float>(f.pointSizeF());
  font.bold = f.bold();
  font.italic = f.italic();
  return true;
}

namespace {

// Runs a printer or page-setup dialog on the settings; false when cancelled.
template <class Dialog>
bool RunPrinterDialog(QtBackend& backend, PrinterSettings& settings) {
  backend.router().noteInterruption();
  QPrinter printer(QPrinter::HighResolution);
  ApplySettings(printer, settings);
  QPointer<Dialog> dlg = new Dialog(&printer, DialogParent(backend));
  int shown = dlg->exec();
  if (!dlg) return false;
  delete dlg.data();
  if (shown != QDialog::Accepted) return false;
  ReadSettings(printer, settings);
  return true;
}

}  // namespace

bool QtBackend::printerSetup(PrinterSettings& settings) { return RunPrinterDialog<QPrintDialog>(*this, settings); }

bool QtBackend::pageSetup(PrinterSettings& settings) { return RunPrinterDialog<QPageSetupDialog>(*this, settings); }

bool QtBackend::browseForFolder(const std::string& title, std::string& folder) {
  router().noteInterruption();
  QString dir = QFileDialog::getExistingDirectory(DialogParent(*this), FromCp1252(title), FromCp1252(folder),
                                                  QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (dir.isEmpty()) return false;
  folder = ToCp1252(dir);
  return true;
}

// ---- Clipboard ---------------------------------------------------------------------------------

void QtBackend::setClipboardText(const std::string& text) {
  QString q = FromCp1252(text);
  QGuiApplication::clipboard()->setText(q);
}

std::string QtBackend::clipboardText() { return ToCp1252(QGuiApplication::clipboard()->text()); }

void QtBackend::setClipboardPicture(const ClipboardPicture& picture) {
  if (!picture.drawing) return;
  QGuiApplication::clipboard()->setImage(RenderImage(*picture.drawing, picture.bounds));
}

bool QtBackend::pictureFileSize(const std::string& path, Twips& width, Twips& height, std::string& error) {
  QImageReader reader(FromCp1252(path));
  QSize size = reader.size();
  if (!size.isValid()) {
    // A format whose header gives no size: read the picture itself.
    const QImage img = reader.read();
    if (img.isNull()) {
      error = ToCp1252(reader.errorString());
      return false;
    }
    size = img.size();
  }
  if (size.width() < 1 || size.height() < 1) {
    error = "The picture is empty.";
    return false;
  }
  width = static_cast<Twips>(size.width()) * kTwipsPerPixel;
  height = static_cast<Twips>(size.height()) * kTwipsPerPixel;
  return true;
}

bool QtBackend::savePicture(const ClipboardPicture& picture, const std::string& path, std::string* error) {
  if (!picture.drawing) {
    if (error) *error = "There is no picture to save.";
    return false;
  }
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
  if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".svg") == 0)
    return WriteSvg(*picture.drawing, picture.bounds, path, error);
  // The picture's kind follows the file's extension; PNG for any other name.
  const char* format = "PNG";
  const std::size_t dot = lower.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : lower.substr(dot + 1);
  if (extension == "jpg" || extension == "jpeg") format = "JPG";
  if (extension == "bmp") format = "BMP";
  if (extension == "gif" || extension == "wmf") {
    if (error) *error = "Pictures of the kind ." + extension + " cannot be written. Choose JPEG, Bitmap or PNG.";
    return false;
  }
  QImage img = RenderImage(*picture.drawing, picture.bounds);
  if (!img.save(FromCp1252(path), format)) {
    if (error) *error = "Cannot write the file " + path + ".";
    return false;
  }
  return true;
}

// ---- Screen ----------------------------------------------------------------------------------

Twips QtBackend::screenWidth() {
  QScreen* s = QGuiApplication::primaryScreen();
  return ToTwips(s ? s->geometry().width() : 1024);
}

Twips QtBackend::screenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return ToTwips(s ? s->geometry().height() : 768);
}

void QtBackend::setMousePointer(MousePointer p) {
  if (p == pointer_) return;
  if (pointer_ != MousePointer::Default) QGuiApplication::restoreOverrideCursor();
  pointer_ = p;
  if (p != MousePointer::Default) QGuiApplication::setOverrideCursor(QCursor(CursorOf(p)));
}

Point QtBackend::clientToScreen(Control& control, Point p) {
  QWidget* w = widgetOf(control);
  if (!w) return p;
  QPoint g = w->mapToGlobal(QPoint(ToPixels(p.x), ToPixels(p.y)));
  return {ToTwips(g.x()), ToTwips(g.y())};
}

void QtBackend::setPointerPosition(Point screen) { QCursor::setPos(ToPixels(screen.x), ToPixels(screen.y)); }

void QtBackend::bringToFront(Form& form) {
  if (QWidget* w = windowOf(form)) {
    // A child window comes to the top of its main window's children.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) ActivateSub(sub);
    w->window()->raise();
    w->window()->activateWindow();
  }
}

void QtBackend::whenActive(Form& form, std::function<void()> then) {
  QWidget* w = windowOf(form);
  QWidget* top = w ? w->window() : nullptr;
  // The window itself, not a window over it (the window system counts a window as active while
  // one of its own dialogs has the focus).
  if (!top || !top->isVisible() || QApplication::activeWindow() == top) {
    d_->activationWindow = nullptr;
    d_->afterActivation = nullptr;
    then();
    return;
  }
  d_->activationWindow = top;
  d_->afterActivation = std::move(then);
}

void QtBackend::Impl::activated(QWidget* top) {
  if (!afterActivation || activationWindow != top) return;
  activationWindow = nullptr;
  // Queued: the window system's activation first gives the focus back to the window's focus
  // widget (raising the child window that holds it).
  QTimer::singleShot(0, this, [this, then = std::move(afterActivation)] {
    then();
    flush();
  });
  afterActivation = nullptr;
}

void QtBackend::setApplicationPicture(const std::string& picture) {
  const QPixmap pm(FromCp1252(picture));
  if (!pm.isNull()) QApplication::setWindowIcon(QIcon(pm));
}

Twips QtBackend::textWidth(const Font& font, const std::string& text) {
  QFontMetricsF fm(ToQFont(font));
  return ToTwips(fm.horizontalAdvance(FromCp1252(text)));
}

Twips QtBackend::textHeight(const Font& font, const std::string& text) {
  QFontMetricsF fm(ToQFont(font));
  int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  return ToTwips(fm.height() * lines);
}

std::vector<std::string> QtBackend::screenFonts() {
  std::vector<std::string> out;
  for (const QString& f : QFontDatabase::families()) out.push_back(ToCp1252(f));
  return out;
}

Twips QtBackend::statusPanelTextWidth(StatusBar& bar, int panel) {
  auto* q = qobject_cast<QStatusBar*>(widgetOf(bar));
  if (!q || !q->isVisible()) return -1;
  // The bar shows the panels' present texts and pictures, laid out at the window's present size.
  if (d_->dirty.erase(&bar)) d_->sync(bar);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const auto* label = q->findChild<QLabel*>(QStringLiteral("panel%1").arg(panel));
  if (!label || !label->isVisibleTo(q)) return -1;
  // A pixel spare: the label measures its text in whole pixels.
  return ToTwips(std::max(0, label->contentsRect().width() - 1));
}

// ---- Clock, shell, help --------------------------------------------------------------------------

double QtBackend::timer() { return TimeOfDay::SecondsSinceMidnight(); }

bool QtBackend::openDocument(const std::string& target) { return OpenWithDesktop(target); }

bool QtBackend::startProgram(const std::string& program, const std::vector<std::string>& args) {
  return SpawnDetached(program, args);
}

int QtBackend::startWatchedProgram(const std::string& program, const std::vector<std::string>& args) {
  return Shell::SpawnWatched(program, args);
}

bool QtBackend::programRunning(int id) { return Shell::ProgramRunning(id); }

#if defined(RUREVUV_HAVE_XCB)
namespace {

xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// The 32-bit values of a window property, at most `most` of them.
std::vector<std::uint32_t> PropertyValues(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                                          std::uint32_t most) {
  std::vector<std::uint32_t> values;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, most), nullptr);
  if (reply && reply->format == 32) {
    const int length = xcb_get_property_value_length(reply);
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    const std::size_t count = std::min<std::size_t>(length > 0 ? static_cast<std::size_t>(length) / 4 : 0, most);
    values.assign(data, data + count);
  }
  std::free(reply);
  return values;
}

// The text of a window property, at most `most` bytes of it; empty when it has none of that type.
std::string PropertyText(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, std::uint32_t most) {
  std::string text;
  // The length is asked for in 32-bit units.
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, (most + 3) / 4), nullptr);
  if (reply && reply->format == 8) {
    const int length = xcb_get_property_value_length(reply);
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply));
    text.assign(data, std::min<std::size_t>(length > 0 ? static_cast<std::size_t>(length) : 0, most));
  }
  std::free(reply);
  return text;
}

// The connection to the X11 display; none on other desktops.
xcb_connection_t* X11Connection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// Asks the window manager to activate the first of its top-level windows that `matches` takes;
// false when the window manager lists no windows or none matches.
template <typename Match>
bool ActivateClientWindow(xcb_connection_t* c, Match matches) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (screen == nullptr) return false;
  const xcb_atom_t clients = InternAtom(c, "_NET_CLIENT_LIST"), active = InternAtom(c, "_NET_ACTIVE_WINDOW");
  if (clients == XCB_ATOM_NONE || active == XCB_ATOM_NONE) return false;
  // The window manager's list of top-level windows; a desktop holds far fewer than 4096.
  for (std::uint32_t window : PropertyValues(c, screen->root, clients, XCB_ATOM_WINDOW, 4096)) {
    if (!matches(window)) continue;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = active;
    event.data.data32[0] = 2;  // asked for by the user (a pager's source indication)
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    return true;
  }
  return false;
}

}  // namespace
#endif

bool QtBackend::raiseProgram(int id) {
  if (!Shell::ProgramRunning(id)) return false;
#if defined(RUREVUV_HAVE_XCB)
  xcb_connection_t* c = X11Connection();
  if (c == nullptr) return false;
  const xcb_atom_t pidAtom = InternAtom(c, "_NET_WM_PID");
  if (pidAtom == XCB_ATOM_NONE) return false;
  return ActivateClientWindow(c, [&](xcb_window_t window) {
    const std::vector<std::uint32_t> pid = PropertyValues(c, window, pidAtom, XCB_ATOM_CARDINAL, 1);
    return !pid.empty() && pid[0] == static_cast<std::uint32_t>(id);
  });
#else
  return false;
#endif
}

bool QtBackend::raiseWindowTitled(const std::string& title) {
#if defined(RUREVUV_HAVE_XCB)
  if (title.empty()) return false;
  // The title as the window manager shows it (UTF-8), else the older Latin-1 name.
  const QByteArray utf8 = FromCp1252(title).toUtf8();
  const std::string wanted(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  xcb_connection_t* c = X11Connection();
  if (c == nullptr) return false;
  const xcb_atom_t netName = InternAtom(c, "_NET_WM_NAME"), utf8Type = InternAtom(c, "UTF8_STRING");
  // A byte more than the title, so that a longer name does not match.
  const std::uint32_t most = static_cast<std::uint32_t>(std::max(wanted.size(), title.size())) + 1;
  return ActivateClientWindow(c, [&](xcb_window_t window) {
    if (netName != XCB_ATOM_NONE && utf8Type != XCB_ATOM_NONE) {
      const std::string name = PropertyText(c, window, netName, utf8Type, most);
      if (!name.empty()) return name == wanted;
    }
    return PropertyText(c, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, most) == title;
  });
#else
  (void)title;
  return false;
#endif
}

void QtBackend::showHelp(int contextId) {
  // The help pages are files of the program's folder: without them the user learns why nothing
  // opens, and where the pages were looked for.
  const std::string page = helpFolder.empty() ? std::string() : HelpPageFor(helpFolder, contextId);
  if (page.empty() || !QFileInfo::exists(FromCp1252(page))) {
    messageBox("Help is not available: the help pages are not installed" +
                   (helpFolder.empty() ? std::string(".") : " in the folder " + helpFolder + "."),
               MbInformation);
    return;
  }
  if (!OpenWithDesktop(page))
    messageBox("Help could not be shown: no program to show the page " + page + " was found.", MbInformation);
}

// ---- Printing ------------------------------------------------------------------------------------

std::vector<std::string> QtBackend::printers() {
  std::vector<std::string> out;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(ToCp1252(n));
  return out;
}

std::string QtBackend::defaultPrinter() { return ToCp1252(QPrinterInfo::defaultPrinterName()); }

bool QtBackend::print(const PrintDocument& doc, int fromPage, int toPage) {
  int n = doc.pageCount();
  int first = fromPage > 0 ? fromPage : 1, last = toPage > 0 ? std::min(toPage, n) : n;
  if (n == 0 || first > last || QPrinterInfo::availablePrinterNames().isEmpty()) return false;
  QPrinter printer(QPrinter::HighResolution);
  // The printer chosen in the printer dialog; one that is gone takes nothing.
  if (!doc.printerName.empty()) {
    printer.setPrinterName(FromCp1252(doc.printerName));
    if (!printer.isValid()) return false;
  }
  printer.setPageSize(QPageSize(QSizeF(doc.paperWidth / 1440.0, doc.paperHeight / 1440.0), QPageSize::Inch));
  printer.setPageOrientation(doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setFullPage(true);
  printer.setDocName(FromCp1252(doc.title));
  QPainter p;
  if (!p.begin(&printer)) return false;
  // The pages are in twips; the printer's resolution is what it is.
  double s = printer.resolution() / 1440.0;
  p.scale(s, s);
  for (int page = first; page <= last; ++page) {
    if (page != first) printer.newPage();
    PaintPage(p, doc, page);
  }
  return p.end();
}

namespace {

// Picture files other than JPEG files reach a PDF file as compressed RGB samples.
bool DecodePdfPicture(const std::string& path, PdfImage& image) {
  // Larger pictures are left out rather than decoded into memory.
  constexpr int kMaxSide = 16384;
  constexpr qint64 kMaxPixels = 32LL << 20;
  const auto tooLarge = [&](QSize size) {
    return size.width() > kMaxSide || size.height() > kMaxSide || qint64{size.width()} * size.height() > kMaxPixels;
  };
  QImageReader reader(FromCp1252(path));
  const QSize header = reader.size();
  if (header.isValid() && tooLarge(header)) return false;
  const QImage read = reader.read();
  if (read.isNull() || read.width() < 1 || read.height() < 1 || tooLarge(read.size())) return false;
  // Transparent parts print on white paper.
  QImage flat(read.size(), QImage::Format_RGB888);
  flat.fill(Qt::white);
  {
    QPainter p(&flat);
    p.drawImage(0, 0, read);
  }
  const qsizetype row = static_cast<qsizetype>(flat.width()) * 3;
  QByteArray samples;
  samples.reserve(row * flat.height());
  for (int y = 0; y < flat.height(); ++y) samples.append(reinterpret_cast<const char*>(flat.constScanLine(y)), row);
  // qCompress gives a zlib stream behind a four-byte length, which the Flate filter reads.
  const QByteArray packed = qCompress(samples, 6);
  if (packed.size() <= 4) return false;
  image.width = flat.width();
  image.height = flat.height();
  image.colorSpace = "DeviceRGB";
  image.filter = "FlateDecode";
  image.data.assign(packed.constData() + 4, static_cast<std::size_t>(packed.size() - 4));
  return true;
}

}  // namespace

bool QtBackend::exportPdf(const PrintDocument& doc, const std::string& path, int fromPage, int toPage) {
  SetPdfPictureDecoder(DecodePdfPicture);
  return WritePdfFile(doc, path, fromPage, toPage, nullptr);
}

}  // namespace ui::qt
