#pragma once
// Services of the window system the program asks for: message box, common dialogs, clipboard,
// screen, clock, yield, shell and help, printers. The headless harness scripts and logs them;
// a real backend shows them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Values.h"

namespace ui {

class Form;
class Control;
class DisplayList;
class StatusBar;
class PrintDocument;

enum class FileDialogKind { Open, Save };
constexpr FileDialogKind OpenDialog = FileDialogKind::Open;
constexpr FileDialogKind SaveDialog = FileDialogKind::Save;
constexpr FileDialogKind Open = FileDialogKind::Open;
constexpr FileDialogKind Save = FileDialogKind::Save;

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::string title;
  std::string filter;        // "description|pattern|description|pattern..."
  int filterIndex = 1;       // 1-based
  std::string defaultExt;    // without the dot
  std::string fileName;      // initial full name
  std::string initialDir;
  bool overwritePrompt = true;
  bool fileMustExist = false;
};
struct FileDialogResult {
  bool cancelled = true;     // cancel is reported as such, never as an empty name
  std::string fileName;      // full path
  std::string fileTitle;     // name without folder
  int filterIndex = 1;
};

struct FontChoice {
  std::string name;
  float size = 8.0f;
  bool bold = false, italic = false;
};

struct PrinterSettings {
  std::string printerName;
  // A print to a file in place of the printer: the PDF file the printer dialog named ("" none).
  std::string outputFile;
  Twips paperWidth = 12240, paperHeight = 15840;  // letter, in twips
  bool landscape = false;
  Twips marginLeft = 1440, marginTop = 1440, marginRight = 1440, marginBottom = 1440;
  int copies = 1;
  int fromPage = 0, toPage = 0;  // 0: all pages
};

// A picture for the clipboard or a file: the drawing's display list (twips) and the area it
// covers. The backend renders it.
struct ClipboardPicture {
  std::shared_ptr<const DisplayList> drawing;
  Rect bounds;
  std::string description;  // what it shows, for logs and tests
};

class Services {
 public:
  virtual ~Services() = default;

  // ---- Message box ----
  // The title is ApplicationTitle() when empty. Implementations call InputRouter::noteInterruption() before showing a box, so a LostFocus
  // check that shows one swallows the click that caused it.
  // style: buttons + icon + default button + help flag; answers MsgOK .. MsgNo. The Help button
  // opens helpTopic without closing the box. The title is the application title when empty.
  virtual int messageBox(const std::string& text, int style, const std::string& title = {},
                         int helpTopic = -1) = 0;
  virtual void beep() = 0;

  // ---- Common dialogs ----
  virtual FileDialogResult fileDialog(const FileDialogRequest& request) = 0;
  // Colours are BGR. False when cancelled.
  virtual bool chooseColor(Color& color) = 0;
  virtual bool chooseFont(FontChoice& font) = 0;
  virtual bool printerSetup(PrinterSettings& settings) = 0;
  virtual bool pageSetup(PrinterSettings& settings) = 0;
  virtual bool browseForFolder(const std::string& title, std::string& folder) = 0;

  // ---- Clipboard ----
  virtual void setClipboardText(const std::string& text) = 0;
  virtual std::string clipboardText() = 0;
  virtual void setClipboardPicture(const ClipboardPicture& picture) = 0;
  // Saves a picture as a file: ".svg" is written by the layer itself (WriteSvg), other names
  // (".png") are rendered by the backend. False with a message in `error` on failure.
  virtual bool savePicture(const ClipboardPicture& picture, const std::string& path,
                           std::string* error = nullptr) = 0;

  // ---- Picture files ----
  // The natural size (twips, 15 a pixel) of a picture file. False with the reason in `error`
  // when the file cannot be read as a picture. The layer's own reader knows the headers of PNG,
  // GIF, BMP and JPEG files; a backend with an image library reads what that library reads.
  virtual bool pictureFileSize(const std::string& path, Twips& width, Twips& height, std::string& error);

  // ---- Screen ----
  virtual Twips screenWidth() = 0;
  virtual Twips screenHeight() = 0;
  Twips twipsPerPixelX() const { return kTwipsPerPixel; }
  Twips twipsPerPixelY() const { return kTwipsPerPixel; }
  virtual MousePointer mousePointer() = 0;
  virtual void setMousePointer(MousePointer p) = 0;
  // A point of a control (in its own twips) on the screen, in twips.
  virtual Point clientToScreen(Control& control, Point p) = 0;
  // Moves the mouse pointer to a point of the screen, in twips.
  virtual void setPointerPosition(Point /*screen*/) {}
  virtual void bringToFront(Form& form) = 0;
  // Runs `then` once the top-level window of `form` is the active window and has finished taking
  // the activation (a window system hands the focus back to the child that had it): at once when
  // it is active already, else after the window system next activates it. A later request
  // replaces one still waiting. Without a window system it runs at once.
  virtual void whenActive(Form& /*form*/, std::function<void()> then) { then(); }
  // The program's picture: every window carries it in its title bar (and the desktop's task list).
  virtual void setApplicationPicture(const std::string& /*picture*/) {}
  virtual Twips textWidth(const Font& font, const std::string& text) {
    return HeadlessTextWidth(font, text);
  }
  virtual Twips textHeight(const Font& font, const std::string& text) {
    return HeadlessTextHeight(font, text);
  }
  virtual std::vector<std::string> screenFonts() { return {"Sans", "Serif", "Monospace"}; }
  // The width in which a shown status bar's panel (1-based) shows its text, as the window system
  // laid the bar out; -1 where the panels keep the widths they were given.
  virtual Twips statusPanelTextWidth(StatusBar& /*bar*/, int /*panel*/) { return -1; }
  // Window metrics (twips) and the double-click time (milliseconds); the headless values are the
  // fixed ones the form geometry uses.
  virtual Twips captionHeight() { return 330; }
  virtual Twips menuHeight() { return 300; }
  virtual Twips borderWidth() { return 60; }
  virtual int doubleClickTime() { return 500; }

  // ---- Clock and yield ----
  // Seconds since midnight (wraps to 0 at midnight).
  virtual double timer() = 0;
  // Lets input, timers and paints run.
  virtual void doEvents() = 0;
  // Waits, yielding all the while.
  virtual void wait(double seconds) = 0;

  // ---- Shell and help ----
  // Opens a document or address with the desktop's opener; false when it could not start.
  virtual bool openDocument(const std::string& target) = 0;
  // Starts a helper program with arguments (never through a shell string).
  virtual bool startProgram(const std::string& program, const std::vector<std::string>& args) = 0;
  // Starts a helper program and keeps watching it: an id for the two calls below, 0 when it did
  // not start.
  virtual int startWatchedProgram(const std::string& program, const std::vector<std::string>& args) = 0;
  // True while the program of that id runs.
  virtual bool programRunning(int id) = 0;
  // Brings the program's window to the front; false when it has no window the desktop lets this
  // program raise.
  virtual bool raiseProgram(int id) = 0;
  // Brings to the front a top-level window of any program whose title is `title`; false when
  // there is none the desktop lets this program raise.
  virtual bool raiseWindowTitled(const std::string& title) = 0;
  virtual void showHelp(int contextId) = 0;

  // ---- Printing ----
  virtual std::vector<std::string> printers() = 0;
  virtual std::string defaultPrinter() = 0;
  // Pages are 1-based; 0, 0 prints all.
  virtual bool print(const PrintDocument& doc, int fromPage = 0, int toPage = 0) = 0;
  virtual bool exportPdf(const PrintDocument& doc, const std::string& path, int fromPage = 0,
                         int toPage = 0) = 0;
};

// Keeps the hourglass while it lives and restores the previous pointer afterwards.
class HourglassGuard {
 public:
  explicit HourglassGuard(Services& s) : s_(s), saved_(s.mousePointer()) {
    s_.setMousePointer(MousePointer::Hourglass);
  }
  ~HourglassGuard() { s_.setMousePointer(saved_); }
  HourglassGuard(const HourglassGuard&) = delete;
  HourglassGuard& operator=(const HourglassGuard&) = delete;

 private:
  Services& s_;
  MousePointer saved_;
};

// Starts `program` with `args` through posix_spawnp, without a shell; false when it did not start.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& args);
// Opens a document or address with "xdg-open".
bool OpenWithDesktop(const std::string& target);
// The local help page of a context id under the program's help folder: "<helpDir>/<id>.html" when
// it exists, else "<helpDir>/index.html".
std::string HelpPageFor(const std::string& helpDir, int contextId);
// The application title message boxes carry when the caller gives none.
void SetApplicationTitle(const std::string& title);
const std::string& ApplicationTitle();

// The message routine's handler: shows the box through the current backend's services (answers
// OK when there is no backend). Install it with RouteCommonMessageBoxes() (common/CommonMessages.h).
int CommonMessageBoxHandler(const std::string& text, int buttons, const std::string& title, int helpTopic);

}  // namespace ui
