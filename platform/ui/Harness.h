#pragma once
// The headless backend and its test harness: no display, a virtual clock, scripted answers to
// modal forms, message boxes, common dialogs and pop-up menus, and a scripted user.
//
//   ui::test::Harness h;
//   h.onModal<PreferenceForm>([&](PreferenceForm& f, ui::test::User& u) {
//     u.type(f.TXT_Points, "20");
//     h.expectMessage(ui::test::StartsWith("A Maximum"), ui::MsgOK);
//     u.click(f.BTN_OK);
//   });
//   h.onFileDialog(ui::SaveDialog).returns("models/m.qrl");
//   ...
//   h.advance(std::chrono::minutes(1));
//   h.verifyAllConsumed();
//
// A modal form with no scripted handler, a handler that returns while its form is still visible,
// an unexpected message box or dialog, a gesture on a hidden or disabled control, and an
// expectation left unused are failures: each goes to onFailure with a readable message naming the
// form, control or box text. The default onFailure throws HarnessFailure. A harness destroyed
// without verifyAllConsumed() checks its expectations itself; as a destructor cannot throw, an
// unused one then ends the test program with the message on standard error.
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace ui {
class FlexGrid;
class TabbedDialog;
class TabStrip;
class TreeView;
class ListView;
class Slider;
class ToolBar;
class StatusBar;
}  // namespace ui

namespace ui::test {

class HarnessFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A test of a message text.
struct TextMatch {
  std::string description;
  std::function<bool(const std::string&)> test;
  TextMatch(const char* exact);         // NOLINT: implicit on purpose
  TextMatch(const std::string& exact);  // NOLINT
  TextMatch(std::string description, std::function<bool(const std::string&)> test)
      : description(std::move(description)), test(std::move(test)) {}
};
TextMatch StartsWith(const std::string& prefix);
TextMatch Contains(const std::string& part);
TextMatch AnyText();

// What the harness saw: kind is one of "message", "file", "color", "font", "folder", "printer",
// "page", "popup", "modal", "open", "program", "help", "beep", "clipboard", "picture", "print",
// "pdf", "front".
struct LogEntry {
  std::string kind;
  std::string text;
  int answer = 0;
  std::string detail;  // message boxes: the title; pictures: what they show; printer and page
                       // dialogs, prints, PDF files and clipboard texts: "hourglass" while the
                       // hourglass is shown;
                       // file dialogs: the folder they open in, "|" and the file name offered
};

class Harness;

// The scripted user: every gesture goes through the input router; a gesture the user could not
// make (hidden or disabled control, no such item) is a failure.
class User {
 public:
  explicit User(Harness& h) : h_(h) {}
  void click(Control& c);
  void dblClick(Control& c);
  void focus(Control& c);
  // Focus, select all, then each character as key strokes (KeyDown, KeyPress, Change, KeyUp).
  void type(Control& c, const std::string& text);
  void append(Control& c, const std::string& text);
  // A key stroke to the active form (or the given form).
  void pressKey(int key, int shift = 0);
  void pressKey(Form& f, int key, int shift = 0);
  void select(ListControl& list, const std::string& item);
  void select(ListControl& list, int index);
  // A click on the item with Shift held (extends an extended selection).
  void shiftSelect(ListControl& list, int index);
  void selectTab(TabbedDialog& tabs, int tab);
  void selectTab(TabStrip& strip, int index);
  void clickNode(TreeView& tree, const std::string& key);
  // Clicks (or double-clicks) the list view's item of that text.
  void clickItem(ListView& list, const std::string& text);
  void dblClickItem(ListView& list, const std::string& text);
  // Clicks the heading of the list view's column of that caption.
  void clickColumnHeading(ListView& list, const std::string& caption);
  void slide(Slider& s, int value);
  void clickTool(ToolBar& bar, int id);
  void clickPanel(StatusBar& bar, int panel);
  void mouseDown(Control& c, int button, Twips x, Twips y, int shift = 0);
  void mouseMove(Control& c, int button, Twips x, Twips y, int shift = 0);
  void mouseUp(Control& c, int button, Twips x, Twips y, int shift = 0);
  // The mouse on the form outside its controls (form twips).
  void mouseDown(Form& f, int button, Twips x, Twips y, int shift = 0);
  void mouseMove(Form& f, int button, Twips x, Twips y, int shift = 0);
  void mouseUp(Form& f, int button, Twips x, Twips y, int shift = 0);
  // Rests the pointer over a point of a control: the tool-tip shown there ("" for none).
  std::string hover(Control& c, Twips x, Twips y);
  // Grid: a click on a cell; an edit committed with `key` (false when the window kept the editor
  // open or refused it); a pick from the cell's list; a click on a check-box cell.
  void clickCell(FlexGrid& g, int r, int c);
  void dblClickCell(FlexGrid& g, int r, int c);
  bool editCell(FlexGrid& g, int r, int c, const std::string& text, int key = Key::Return);
  bool pickCell(FlexGrid& g, int r, int c, const std::string& item);
  bool toggleCell(FlexGrid& g, int r, int c);
  // Presses on a grid row's first cell and drags the row to the place of another (false when
  // the grid refuses the move).
  bool dragRow(FlexGrid& g, int from, int to);
  // Drags a control and drops it on another at a point.
  void drag(Control& source, Control& target, Twips x, Twips y);
  // The close box of the title bar.
  void close(Form& f);

 private:
  bool usable(Control& c, const char* gesture);
  bool typable(Control& c);
  Harness& h_;
};

class Harness : public Backend, public Services {
 public:
  Harness();
  ~Harness() override;

  User& user() { return user_; }

  // The pointer the user saw after the last mouse move: a pointer set for the whole program (the
  // hourglass) over anything, else that of the control under the mouse or of the nearest
  // container that sets one.
  struct ShownPointer {
    MousePointer pointer = MousePointer::Default;
    std::string picture;  // a Custom pointer's picture
  };
  const ShownPointer& shownPointer() const { return shown_; }
  void notePointerOver(Control& c);

  // ---- Scripts ----
  // Answers the next `times` modal showings of a form of type F (or derived).
  template <class F>
  void onModal(std::function<void(F&, User&)> fn, int times = 1) {
    addModal(typeid(F).name(), [](Form& f) { return dynamic_cast<F*>(&f) != nullptr; },
             [fn = std::move(fn)](Form& f, User& u) { fn(dynamic_cast<F&>(f), u); }, times);
  }
  // By form name, for forms of a type the test cannot name.
  void onModalNamed(const std::string& formName, std::function<void(Form&, User&)> fn, int times = 1);

  // Answers the next message box whose text matches. With pressingHelp, the user presses the box's
  // Help button first.
  struct MessageExpectation {
    TextMatch match;
    int answer = MsgOK;
    bool pressHelp = false;
    bool used = false;
    MessageExpectation& pressingHelp() {
      pressHelp = true;
      return *this;
    }
  };
  MessageExpectation& expectMessage(TextMatch match, int answer);

  struct DialogScript {
    std::string kind;
    bool cancelled = false, used = false;
    std::string path;
    Color color = 0;
    FontChoice font;
    int toolId = 0;
    int filterIndex = 0;
    DialogScript& returns(const std::string& p) {
      path = p;
      cancelled = false;
      return *this;
    }
    DialogScript& returns(Color c) {
      color = c;
      cancelled = false;
      return *this;
    }
    DialogScript& returns(const FontChoice& f) {
      font = f;
      cancelled = false;
      return *this;
    }
    DialogScript& withFilterIndex(int i) {
      filterIndex = i;
      return *this;
    }
    DialogScript& choose(int id) {
      toolId = id;
      return *this;
    }
    DialogScript& accept() {
      cancelled = false;
      return *this;
    }
    DialogScript& cancel() {
      cancelled = true;
      return *this;
    }
  };
  DialogScript& onFileDialog(FileDialogKind kind);
  DialogScript& onColorDialog();
  DialogScript& onFontDialog();
  DialogScript& onFolderDialog();
  // The printer dialog: returns(path) chooses printing to that PDF file in place of the printer.
  DialogScript& onPrinterDialog();
  DialogScript& onPageSetupDialog();
  DialogScript& onPopup(const std::string& band);

  // ---- Clock ----
  // Advances the virtual clock, firing every timer as it falls due, in order.
  void advance(std::chrono::milliseconds d);
  void setTimeOfDay(double secondsSinceMidnight);

  // ---- Checks ----
  // Fails when a script or expectation was not used.
  void verifyAllConsumed();
  // Forgets the modal scripts not yet used: for windows that open only on some inputs.
  void dropUnusedModals();
  const std::vector<LogEntry>& log() const { return log_; }
  std::vector<std::string> logOf(const std::string& kind) const;
  const std::vector<std::string>& failures() const { return failures_; }
  std::function<void(const std::string&)> onFailure;
  void fail(const std::string& message);
  // Runs each time the program yields to the message loop (after due timers): what a user does
  // while a long task lets the windows answer, such as pressing a progress window's Cancel.
  std::function<void()> onDoEvents;

  // Whether the desktop has programs that open documents and addresses (a browser, a mail
  // program); without them openDocument fails, as the desktop's opener does.
  bool desktopOpens = true;

  // Clipboard and screen state for tests.
  const ClipboardPicture* clipboardPictureData() const { return picture_.get(); }

  // ---- Backend ----
  void runModal(Form& f) override;
  void doEvents() override;
  Services& services() override { return *this; }
  int popupMenu(ToolBar& bar, const std::string& band, Twips x, Twips y) override;
  double nowMs() const override { return now_; }

  // ---- Services ----
  int messageBox(const std::string& text, int style, const std::string& title, int helpTopic) override;
  void beep() override;
  FileDialogResult fileDialog(const FileDialogRequest& request) override;
  bool chooseColor(Color& color) override;
  bool chooseFont(FontChoice& font) override;
  bool printerSetup(PrinterSettings& settings) override;
  bool pageSetup(PrinterSettings& settings) override;
  bool browseForFolder(const std::string& title, std::string& folder) override;
  void setClipboardText(const std::string& text) override;
  std::string clipboardText() override { return clipboard_; }
  void setClipboardPicture(const ClipboardPicture& picture) override;
  // SVG files are written; other formats are only logged (the headless backend has no raster).
  bool savePicture(const ClipboardPicture& picture, const std::string& path, std::string* error) override;
  Twips screenWidth() override { return 1024 * kTwipsPerPixel; }
  Twips screenHeight() override { return 768 * kTwipsPerPixel; }
  MousePointer mousePointer() override { return pointer_; }
  void setMousePointer(MousePointer p) override { pointer_ = p; }
  Point clientToScreen(Control& control, Point p) override;
  void setPointerPosition(Point screen) override { pointerPosition_ = screen; }
  // Where the program last moved the mouse pointer (screen twips).
  Point pointerPosition() const { return pointerPosition_; }
  void bringToFront(Form& form) override;
  double timer() override;
  void wait(double seconds) override;
  bool openDocument(const std::string& target) override;
  bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
  // Watched programs run until the test ends them; a raise is noted as "raise" with the program.
  int startWatchedProgram(const std::string& program, const std::vector<std::string>& args) override;
  bool programRunning(int id) override;
  bool raiseProgram(int id) override;
  // A window of desktopWindows of that title is raised, noted as "raise" with the title.
  bool raiseWindowTitled(const std::string& title) override;
  // The watched program of that id ends (the user closed it).
  void endProgram(int id);
  // Watched programs of these names do not start (a desktop without them).
  std::vector<std::string> missingPrograms;
  // The watched programs started, by id (1, 2, ...), and whether each runs.
  std::vector<std::pair<std::string, bool>> watchedPrograms;
  // Titles of the top-level windows other programs show, ones the user opened (a calculator).
  std::vector<std::string> desktopWindows;
  void showHelp(int contextId) override;
  std::vector<std::string> printers() override { return {"Headless Printer"}; }
  std::string defaultPrinter() override { return "Headless Printer"; }
  bool print(const PrintDocument& doc, int fromPage, int toPage) override;
  bool exportPdf(const PrintDocument& doc, const std::string& path, int fromPage, int toPage) override;

 private:
  struct ModalScript {
    std::string description;
    std::function<bool(Form&)> matches;
    std::function<void(Form&, User&)> fn;
    int remaining = 1;
  };
  void addModal(std::string description, std::function<bool(Form&)> matches,
                std::function<void(Form&, User&)> fn, int times);
  DialogScript* takeDialog(const std::string& kind);
  void note(const std::string& kind, const std::string& text, int answer = 0, const std::string& detail = {});
  // The detail of a printer dialog or a print: "hourglass" while the hourglass is shown.
  std::string PointerNote() const { return pointer_ == MousePointer::Hourglass ? "hourglass" : ""; }
  DialogScript& addDialog(const std::string& kind);

  User user_;
  std::vector<ModalScript> modals_;
  std::vector<std::unique_ptr<MessageExpectation>> messages_;
  std::vector<std::unique_ptr<DialogScript>> dialogs_;
  std::vector<LogEntry> log_;
  std::vector<std::string> failures_;
  std::string clipboard_;
  std::unique_ptr<ClipboardPicture> picture_;
  MousePointer pointer_ = MousePointer::Default;
  Point pointerPosition_{};
  ShownPointer shown_;
  double now_ = 9.0 * 3600.0 * 1000.0;  // 09:00:00
  bool verified_ = false;
  Backend* previous_ = nullptr;
};

}  // namespace ui::test
