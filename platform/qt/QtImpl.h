#pragma once
// Inside of the Qt backend: the widgets of each form, the mirroring of models into widgets and the
// routing of widget input into the layer's InputRouter. Only the backend's sources include this.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QIcon>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/qt/QtBackend.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Layout.h"

class QHelpEvent;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QGridLayout;
class QBoxLayout;
class QShortcutEvent;

namespace ui::qt {

class FormWindow;

// The frame of a window as the form's geometry counts it (twips).
constexpr Twips kFormBorder = 60, kFormCaption = 330;
// The widest client area an arranged window takes (a 1024 x 768 screen less the window's frame).
constexpr int kMaxClientWidth = 1024 - 2 * 4, kMaxClientHeight = 768 - 2 * 4 - 22;

class QtBackend::Impl : public QObject {
 public:
  explicit Impl(QtBackend& backend);
  ~Impl() override;

  struct Record {
    Control* control = nullptr;
    Form* form = nullptr;
    ControlKind kind{};
    std::string name;
    int index = -1;
    QPointer<QWidget> widget;
    bool absolute = false;
    // Absolute placement: the form's font ratio that scales the design geometry.
    double scaleX = 1, scaleY = 1;
    QPointer<QWidget> editor;  // grid: the open cell editor
    int editRow = -1, editCol = -1;
    bool editorListShown = false;  // grid: the open editor's list was dropped open
    int shownRow = -1, shownCol = -1;  // grid: the current cell last scrolled into view
    bool labelBuddy = false;
    // An absolutely placed table or list is made in this container when it is first shown (or
    // its widget is asked for): a window's tables that are never shown cost no view.
    QPointer<QWidget> host;
  };
  // A row of buttons of an arrangement: one width for all, lined up (and wrapped) when the
  // window first takes its size.
  struct ButtonRow {
    QPointer<QGridLayout> grid;
    std::vector<Control*> buttons;
    // A cell that holds more than one control (a button with its drop-down picture) stands in
    // the row as one widget: its box, by the place of the cell's first control in `buttons`.
    std::vector<std::pair<Control*, QPointer<QWidget>>> boxes;
    Layout::Align align = Layout::Align::End;
  };
  struct FormRecord {
    QPointer<FormWindow> window;
    QPointer<QMdiSubWindow> sub;
    std::vector<QEventLoop*> loops;
    // Absolute placement: the real font's metrics against the design font's.
    double scaleX = 1, scaleY = 1;
    std::vector<ButtonRow> buttonRows;
    bool sized = false;  // an arranged window took its size (it keeps it while open)
    bool placed = false;  // a top-level window was placed on the screen at its first show
  };

  QtBackend& b;
  std::map<Control*, Record> records;
  QHash<QObject*, Control*> owners;
  // The bar tools' pictures, made once by id and shared by every menu and bar that shows them
  // (each picture holds its images in several sizes).
  QHash<int, QIcon> toolIcons;
  const QIcon& toolIcon(int id);
  std::map<Form*, FormRecord> forms;
  std::set<Control*> dirty;
  std::set<Form*> dirtyForms;
  // Arranged forms where a hidden control was shown since the last flush.
  std::set<Form*> uncovered;
  bool syncing = false;
  bool flushPosted = false;
  bool flushing = false;
  bool flushQueued = false;  // afterGestureSoon's flush waits in the event queue
  bool placingSub = false;     // an MDI child's frame is being placed from its form
  // The form is learning what the window system did to its window (the user maximized, restored,
  // moved or resized it): the change is not applied back to the window.
  bool adopting = false;
  Control* pressed = nullptr;  // the control a left press went to
  // An image released outside itself drops onto the control under the pointer.
  void dropOnto(Control& source, QMouseEvent* me, int shift);
  QTimer poll;
  QElapsedTimer clock;

  // Building.
  void build(Form& f);
  QWidget* makeWidget(Control& c, QWidget* parent, bool absolute);
  // Makes the widget of a table or list that waits for its first show, placed and stacked as its
  // declaration puts it among its container's controls; null when there is nothing to make.
  QWidget* makeWaitingWidget(Control& c, Record& r);
  // A window is being built: its tables and lists wait for their first show.
  bool building = false;
  void layoutContainer(Container& c, QWidget* host, bool absolute, bool isForm);
  // Qt layouts from a container's arrangement.
  void buildArranged(Container& c, QWidget* host, bool isForm);
  QObject* realise(const Layout& l, QWidget* host);
  void addToBox(QBoxLayout* box, const Layout& item, QWidget* host, bool row);
  void tieLabel(const Layout& label, const Layout& input);
  // Sizes a window laid out by Qt (arranged or in automatic flow) to its contents once, as it first
  // shows; it keeps that size while open. At most the 1024 x 768 screen.
  void sizeArranged(Form& f);
  // An open arranged window grows to the size its contents now ask for (within the screen's free
  // area) when it is smaller.
  void growToContents(Form& f);
  void lineUpButtons(ButtonRow& row, int maxWidth);
  // The geometry Qt's layouts gave the arranged controls, into their models (no events): code that
  // reads a control's size sees what is on the screen.
  void takeArrangedGeometry(Form& f);
  // The geometry of an absolutely placed control in pixels, scaled by its form's font ratio and
  // never lower than its text needs.
  QRect absoluteRect(const Control& c, const Record& r, QWidget* w) const;
  void registerWidget(QObject* o, Control& c);
  void forgetForm(Form& f);

  // Mirroring.
  void sync(Control& c);
  void syncForm(Form& f);
  void syncFocus(Form& f);
  void reconcile(Form& f);
  void schedule();
  void flush();
  void rebuildBar(ToolBar& bar, Record& r);
  QMenu* buildMenu(ToolBar& bar, const std::string& band, QWidget* parent, int depth);
  void syncGrid(FlexGrid& g, Record& r);

  // Input.
  bool eventFilter(QObject* o, QEvent* e) override;
  bool onMouse(Control& c, QObject* o, QEvent* e);
  // The mouse on a form's empty area (the form's MouseDown, MouseMove, MouseUp); never consumes.
  bool onFormMouse(FormWindow& win, QEvent* e);
  // The tip of a control whose tip depends on the point (Control::toolTipAt).
  bool onToolTip(Control& c, QObject* o, QHelpEvent* e);
  bool onKey(Control* c, Form& f, QObject* o, QEvent* e);
  bool onAccelerator(Control& c, Form& f, QObject* o, QShortcutEvent* e);
  QWidget* placeNew(Control& c, Form& f);
  void userClose(Form& f);
  void afterGesture();
  // The same, once the event at hand is done: for a view's own signals (a tree's node expanded,
  // collapsed or made current), which come while the view is still at work on its items.
  // Bringing a tree up to date makes its items again, so it must not happen under the view.
  void afterGestureSoon();
  // The user moved or resized an MDI child's frame: its form learns the new geometry.
  void subWindowPlaced(QMdiSubWindow* sub);
  // A top-level window's first show: a main window that was never placed opens centred on its
  // screen at a useful size; no window's frame starts above or left of the screen's free area
  // (a title bar there could not be seen or dragged).
  void placeOnScreen(Form& f, FormWindow* win);
  // A top-level window other than the main window, sized and shown for the first time: it shrinks
  // to the screen's free area where it is larger, a modal window (a dialog) is centred on its
  // owner or else on the main window, another keeps the centre its code chose, and the whole
  // window with its frame lies on the screen's free area.
  void placeShown(Form& f, FormWindow* win, bool modal, QWidget* owner, QPoint chosenCentre, bool chosen);
  // Puts the window's content, at the size it has, into a scroll area: a window shrunk to the
  // screen scrolls to what no longer fits.
  void scrollContent(FormWindow& win);
  // The main window (the frame of the child windows), or nullptr.
  QWidget* mainWindow();
  // The form takes the window state the window system gave its window (no event goes back to the
  // window).
  void adoptWindowState(Form& f, QWidget* top);
  // A window placed by its inside before the window manager framed it, now framed: the window
  // manager's frame may differ from the one its place was worked out with: the main window's frame
  // is moved where it was meant to go, and every form learns where its frame is.
  void learnFramePlace(Form& f, FormWindow& win);
  // What waits for a top-level window's next activation (QtBackend::whenActive), and its window.
  QPointer<QWidget> activationWindow;
  std::function<void()> afterActivation;
  // The window was activated: what waited for it runs once the activation's own handling (the
  // focus going back into the window) is over.
  void activated(QWidget* top);
  // Sets an MDI child's frame from its form's geometry.
  void placeSub(Form& f, QMdiSubWindow* sub);
  // The main window's child area changed its size (its bars took or gave back room): a child that
  // filled the area as it was fills it as it is now, and its form learns the new size.
  void followChildArea(QMdiArea& area, QSize was);

  // Whether a form is still loaded (a form object may be destroyed while loaded).
  bool alive(const Form* f) const;
  FormWindow* windowOf(Form& f);
  QWidget* widgetOf(Control& c);
  Record* record(Control& c);
};

// Puts a top-level window's frame (its title bar included) at a point of the screen. A window
// made but not yet framed by the window manager is placed by its inside, which a plain move would
// put at the point, its title bar above it (off the screen at its top): it goes where it lies in
// the frames of the windows framed before.
void MoveFrameTo(QWidget* top, QPoint at);
// The frame the window manager draws around a top-level window (left, top, right and bottom
// widths): its own once drawn, else that of the windows framed before, else the guess.
QMargins FrameOf(QWidget* top, QMargins guess);

// Raises an MDI child over its siblings, makes it the active one and moves the main window's
// focus into it.
void ActivateSub(QMdiSubWindow* sub);

// A list line ruled off with "=====" on both sides ("===== PIPES =====") is a section heading:
// true, and the text becomes the heading's words.
bool SectionHeading(QString& text);
// The picture of a main bar tool by its id (empty for a tool without one).
QIcon ToolIcon(int id);
// The standard pointer shape of a pointer (the arrow for Default and Custom).
Qt::CursorShape CursorOf(MousePointer p);

// The top-level window (or MDI child) of a form.
class FormWindow : public QWidget {
 public:
  FormWindow(QtBackend::Impl& impl, Form& form);
  Form* form;
  QMdiArea* mdi = nullptr;
  QWidget* content = nullptr;
  // The height of the bars above and below the content (menus, tool bars, status bar).
  int chromeHeight() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  QtBackend::Impl& impl_;
};

}  // namespace ui::qt
