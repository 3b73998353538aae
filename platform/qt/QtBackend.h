#pragma once
// The real window backend: renders any form of the window layer as Qt Widgets windows and
// provides the window system's services (boxes, common dialogs, clipboard, printing ...).
//
// Widgets are views of the control models. Every user gesture on a widget goes through the
// layer's InputRouter, so events come in the same order as with the headless harness; the models
// are then mirrored back into the widgets with the widgets' own signals blocked. Text crosses the
// Qt boundary here only: models hold Windows-1252 bytes.
//
// No Qt header is included here; tests and the program reach the widgets through QWidget
// pointers only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

class QWidget;
class QImage;

namespace ui::qt {

class QtBackend : public Backend, public Services {
 public:
  // Creates the application object when none exists yet (it then lives as long as the process).
  QtBackend();
  ~QtBackend() override;

  // ---- Backend ----
  void formLoaded(Form&) override;
  void formUnloaded(Form&) override;
  void formChanged(Form&, Prop) override;
  void controlChanged(Control&, Prop) override;
  void showForm(Form&, ShowMode, Form* owner) override;
  void hideForm(Form&) override;
  void runModal(Form&) override;
  void doEvents() override;
  Services& services() override { return *this; }
  int popupMenu(ToolBar& bar, const std::string& band, Twips x, Twips y) override;
  bool mdiClientArea(Form& frame, Twips& width, Twips& height) override;
  double nowMs() const override;

  // The program's main loop: runs the event loop until `main` is unloaded.
  void runUntilUnloaded(Form& main);
  // Mirrors every pending model change into the widgets now (also done after each gesture and
  // whenever the event loop runs).
  void flush();
  // The window of a loaded form and the widget of a control (nullptr when there is none).
  QWidget* windowOf(Form& f);
  QWidget* widgetOf(Control& c);
  // The factors by which geometry placed by code grows on screen: the real font's metrics against
  // the design font's (never below 1). Both 1 for a form that is not loaded.
  struct Scale {
    double x = 1, y = 1;
  };
  Scale designScale(Form& f);
  // The form's client area as an image; saved as PNG when `pngPath` is given.
  QImage grab(Form& f);
  bool grabToFile(Form& f, const std::string& pngPath);

  // ---- Services ----
  int messageBox(const std::string& text, int style, const std::string& title = {},
                 int helpTopic = -1) override;
  void beep() override;
  FileDialogResult fileDialog(const FileDialogRequest& request) override;
  bool chooseColor(Color& color) override;
  bool chooseFont(FontChoice& font) override;
  bool printerSetup(PrinterSettings& settings) override;
  bool pageSetup(PrinterSettings& settings) override;
  bool browseForFolder(const std::string& title, std::string& folder) override;
  void setClipboardText(const std::string& text) override;
  std::string clipboardText() override;
  void setClipboardPicture(const ClipboardPicture& picture) override;
  bool savePicture(const ClipboardPicture& picture, const std::string& path,
                   std::string* error = nullptr) override;
  bool pictureFileSize(const std::string& path, Twips& width, Twips& height, std::string& error) override;
  Twips screenWidth() override;
  Twips screenHeight() override;
  MousePointer mousePointer() override { return pointer_; }
  void setMousePointer(MousePointer p) override;
  Point clientToScreen(Control& control, Point p) override;
  void setPointerPosition(Point screen) override;
  void bringToFront(Form& form) override;
  void whenActive(Form& form, std::function<void()> then) override;
  void setApplicationPicture(const std::string& picture) override;
  Twips textWidth(const Font& font, const std::string& text) override;
  Twips textHeight(const Font& font, const std::string& text) override;
  std::vector<std::string> screenFonts() override;
  Twips statusPanelTextWidth(StatusBar& bar, int panel) override;
  double timer() override;
  void wait(double seconds) override;
  bool openDocument(const std::string& target) override;
  bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
  int startWatchedProgram(const std::string& program, const std::vector<std::string>& args) override;
  bool programRunning(int id) override;
  // On an X11 desktop: asks the window manager to activate the program's window, found by its
  // process id; elsewhere (Wayland) a program may not raise another's window.
  bool raiseProgram(int id) override;
  bool raiseWindowTitled(const std::string& title) override;
  void showHelp(int contextId) override;
  std::vector<std::string> printers() override;
  std::string defaultPrinter() override;
  bool print(const PrintDocument& doc, int fromPage = 0, int toPage = 0) override;
  bool exportPdf(const PrintDocument& doc, const std::string& path, int fromPage = 0,
                 int toPage = 0) override;

  // The folder of the local help pages (context id -> "<folder>/<id>.html").
  std::string helpFolder;

  class Impl;

 private:
  std::unique_ptr<Impl> d_;
  MousePointer pointer_ = MousePointer::Default;
};

}  // namespace ui::qt
