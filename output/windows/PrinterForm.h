#pragma once
// PrinterForm ("Print Preview"): the pages a print job built, shown in place of the main window.
// The user pages through them, zooms, prints all pages, a range or the page shown to the printer
// or to a PDF file, changes the page or printer set-up (which builds the pages again) and closes
// the window, which brings the main window back.
#include <memory>
#include <string>

#include "platform/ui/BarModel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

class PrinterForm : public ui::Form {
 public:
  explicit PrinterForm(ui::Backend& backend);

  ui::ComboBox CMB_Zoom{*this, "CMB_Zoom"};
  ui::ControlArray<ui::CommandButton> cmdZoom{*this, "cmdZoom", {"|<", "<", ">", ">|"}};
  ui::CommandButton BTN_Fit{*this, "BTN_Fit", "Fit"};
  ui::CommandButton BTN_100{*this, "BTN_100", "100%"};
  ui::ControlArray<ui::CommandButton> cmdPage{*this, "cmdPage", {"|<", "<", ">", ">|"}};
  ui::Label lblPage{*this, "lblPage"};
  ui::Frame FRA_SendTo{*this, "FRA_SendTo", "Send To"};
  ui::ControlArray<ui::OptionButton> OPT_SendTo{FRA_SendTo, "OPT_SendTo", {"Printer", "PDF File"}};
  ui::PrintPreview vsPrinter{*this, "vsPrinter"};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};
  ui::CommandButton BTN_PageSetup{*this, "BTN_PageSetup", "P&age Setup..."};
  ui::CommandButton BTN_Setup{*this, "BTN_Setup", "Print &Setup..."};
  // The blanks leave room for the drop-down picture on the button's right.
  ui::CommandButton BTN_Print{*this, "BTN_Print", "&Print     "};
  ui::Image PIC_ButtonImage{*this, "PIC_ButtonImage"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsCancel};

  // After "Fit to Screen": the zoom list entry of the first percentage above the fitted zoom
  // (what "<" and ">" step from); 0 while a percentage entry is chosen.
  int ZoomTag = 0;

  // The tools of the Print button's menu.
  static constexpr int kPrintAllTool = 1, kPrintRangeTool = 2, kPrintPageTool = 3;
  // The engine's smallest and largest zoom (percent).
  static constexpr int kMinZoom = 10, kMaxZoom = 400;

  // The preview window open now; null when none is.
  static PrinterForm* Current();
  // Opens the preview window (once) and returns it.
  static PrinterForm& Open(ui::Backend& backend);
  // Closes the open preview window, if any, without showing the main window.
  static void Discard();
  // Closes the preview and destroys every preview window kept (the main window ends).
  static void DiscardAll();

  // Shows the preview in the main window's place (its position, size and state) while the main
  // window is hidden.
  void ShowInMainWindowPlace();
  // Shows a built document: "Fit to Screen" chosen, the first page shown.
  void ShowDocument(const ui::PrintDocument& doc);
  // "Fit to Screen" (entry 0) or a percentage entry of the zoom list into the engine.
  void ApplyZoomChoice();
  // The page label and the enabled state of the page and zoom buttons.
  void UpdateControlBar();
  // The zoom that "Fit to Screen" gives for the preview's size and the page.
  int FitZoom() const;
  // Runs a tool of the Print button's menu.
  void RunPrintTool(int tool);
  // Closes the preview and gives the main window back its place.
  void ClosePreview();

 private:
  void TakeMainWindowPlace();
  void OnZoomButton(int index);
  void OnPageButton(int index);
  void OnSetup(bool pageSetup);
  // The file for a PDF from the preview; "" when the user cancelled.
  std::string AskPdfFile();
  static void KeepJobTitle(ui::PrintDocument& doc);
};
