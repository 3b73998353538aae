#include "output/windows/PrinterForm.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "output/PrinterMod.h"
#include "output/windows/PrintRangeForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

std::unique_ptr<PrinterForm> g_printerForm;
// The window closed last: kept until the next one opens, since it may close from its own handler.
std::unique_ptr<PrinterForm> g_printerFormClosed;

constexpr const char* kPrintBand = "bndMain";

// The zoom of a percentage entry ("150%" gives 150); 0 for "Fit to Screen".
int PrinterFormZoomOf(const std::string& entry) { return std::atoi(entry.c_str()); }

void PrinterFormShowMain() {
  if (CMainWindow* main = CMainWindow::Current()) main->show();
}

}  // namespace

PrinterForm* PrinterForm::Current() { return g_printerForm.get(); }

PrinterForm& PrinterForm::Open(ui::Backend& backend) {
  if (!g_printerForm) {
    g_printerFormClosed.reset();
    g_printerForm = std::make_unique<PrinterForm>(backend);
    g_printerForm->load();
  }
  return *g_printerForm;
}

void PrinterForm::Discard() {
  if (!g_printerForm) return;
  g_printerFormClosed = std::move(g_printerForm);
  g_printerFormClosed->vsPrinter.document.killDoc();
  g_printerFormClosed->unload();
  g_printerFormClosed->release();
}

void PrinterForm::DiscardAll() {
  Discard();
  g_printerFormClosed.reset();
}

PrinterForm::PrinterForm(ui::Backend& backend) : Form(backend, "PrinterForm", GLOBAL::AppTitle + " Print Preview") {
  // The zoom list: "Fit to Screen", then 10 % to 150 % in steps of 10, 175, 200, 300 and 400 %.
  CMB_Zoom.addItem("Fit to Screen");
  for (int z = 10; z <= 150; z += 10) CMB_Zoom.addItem(std::to_string(z) + "%");
  for (int z : {175, 200, 300, 400}) CMB_Zoom.addItem(std::to_string(z) + "%");
  OPT_SendTo[0].setValue(true);
  ABR_Local.addTool(kPrintAllTool, " Print All Pages");
  ABR_Local.addTool(kPrintRangeTool, "Print Range...");
  ABR_Local.addTool(kPrintPageTool, "Print Page");
  ABR_Local.addBand(kPrintBand, ui::BandType::Popup).tools = {kPrintAllTool, kPrintRangeTool, kPrintPageTool};
  ABR_Local.setVisible(false);

  using ui::Layout;
  FRA_SendTo.setLayout(ui::lay::Row({OPT_SendTo[0], OPT_SendTo[1]}));
  setLayout(ui::lay::Column({
      ui::lay::Row({CMB_Zoom, cmdZoom[0], cmdZoom[1], cmdZoom[2], cmdZoom[3], BTN_Fit, BTN_100, ui::lay::Stretch(), FRA_SendTo}),
      Layout(vsPrinter).grow(),
      ui::lay::Row({cmdPage[0], cmdPage[1], lblPage, cmdPage[2], cmdPage[3],
                    ui::lay::Buttons({BTN_PageSetup, BTN_Setup, ui::lay::Row({BTN_Print, PIC_ButtonImage}), BTN_Close}).grow()}),
  }));

  Load = [this] {
    TakeMainWindowPlace();
    vsPrinter.setZoom(100);
  };
  // "Fit to Screen" fits the page to the preview as it is now, after the window system has
  // given the window its size.
  Resize = [this] {
    if (CMB_Zoom.listIndex() == 0 && vsPrinter.document.pageCount() > 0) ApplyZoomChoice();
  };
  Activate = [this] {
    if (BTN_Print.enabled() && BTN_Print.visible()) BTN_Print.setFocus();
  };
  QueryUnload = [this](int mode, bool& cancel) {
    // Closing from the control menu is the Close button.
    if (mode == ui::FromControlMenu && g_printerForm.get() == this) {
      cancel = true;
      ClosePreview();
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  CMB_Zoom.Click = [this] { ApplyZoomChoice(); };
  cmdZoom.Click = [this](int index) { OnZoomButton(index); };
  BTN_Fit.Click = [this] { CMB_Zoom.setListIndex(0); ApplyZoomChoice(); };
  BTN_100.Click = [this] {
    CMB_Zoom.setListIndex(CMB_Zoom.findItem("100%"));
    ApplyZoomChoice();
  };
  cmdPage.Click = [this](int index) { OnPageButton(index); };
  BTN_Print.Click = [this] {
    const ui::Point below = this->backend().services().clientToScreen(BTN_Print, {0, BTN_Print.height()});
    ABR_Local.popupMenu(kPrintBand, below.x, below.y);
  };
  // The drop-down picture beside Print opens the same menu.
  PIC_ButtonImage.picture = "dropdown";
  PIC_ButtonImage.move(0, 0, 180, 180);
  PIC_ButtonImage.Click = [this] { BTN_Print.Click(); };
  ABR_Local.Click = [this](ui::Tool& tool) { RunPrintTool(tool.id); };
  BTN_PageSetup.Click = [this] { OnSetup(true); };
  BTN_Setup.Click = [this] { OnSetup(false); };
  BTN_Close.Click = [this] { ClosePreview(); };
}

void PrinterForm::TakeMainWindowPlace() {
  CMainWindow* main = CMainWindow::Current();
  if (!main) return;
  move(main->left(), main->top(), main->width(), main->height());
  setWindowState(main->windowState() == ui::WindowState::Maximized ? ui::WindowState::Maximized : ui::WindowState::Normal);
}

void PrinterForm::ShowInMainWindowPlace() {
  show(ui::Modeless);
  // Shown for the first time, a window takes the size of its contents: the preview takes the
  // main window's place again, so that the main window comes back where it was when it closes.
  TakeMainWindowPlace();
}

void PrinterForm::ShowDocument(const ui::PrintDocument& doc) {
  vsPrinter.document = doc;
  vsPrinter.showPage(1);
  // A selected "Fit to Screen" is computed again for the new pages.
  if (CMB_Zoom.listIndex() == 0) ApplyZoomChoice();
  else CMB_Zoom.setListIndex(0);
  UpdateControlBar();
}

int PrinterForm::FitZoom() const {
  const ui::PrintDocument& doc = vsPrinter.document;
  const double across = (vsPrinter.width() - 360) / (doc.pageWidth() + doc.marginLeft);
  const double down = (vsPrinter.height() - 360) / (doc.pageHeight() + doc.marginTop);
  return static_cast<int>(100.0 * std::min(across, down));
}

void PrinterForm::ApplyZoomChoice() {
  const int index = CMB_Zoom.listIndex();
  if (index < 0) return;
  ui::HourglassGuard hourglass(backend().services());
  int zoom = index == 0 ? FitZoom() : PrinterFormZoomOf(CMB_Zoom.list(index));
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (index > 0) {
    ZoomTag = 0;
  } else {
    // The first percentage entry above the fitted zoom, or the last entry when none is.
    ZoomTag = CMB_Zoom.listCount() - 1;
    for (int i = 1; i < CMB_Zoom.listCount(); ++i) {
      if (PrinterFormZoomOf(CMB_Zoom.list(i)) > zoom) {
        ZoomTag = i;
        break;
      }
    }
  }
  vsPrinter.setZoom(zoom);
  UpdateControlBar();
}

void PrinterForm::OnZoomButton(int index) {
  const int last = CMB_Zoom.listCount() - 1;
  const int at = CMB_Zoom.listIndex();
  int next = at;
  switch (index) {
    case 0: next = 1; break;
    case 3: next = last; break;
    case 1:
      if (at > 0) next = at > 1 ? at - 1 : at;
      else if (ZoomTag > 0) next = std::max(1, ZoomTag - 1);
      break;
    case 2:
      if (at > 0) next = at < last ? at + 1 : at;
      else if (ZoomTag > 0) next = ZoomTag;
      break;
    default: break;
  }
  if (next != at) {
    CMB_Zoom.setListIndex(next);
    ApplyZoomChoice();
  }
  UpdateControlBar();
}

void PrinterForm::OnPageButton(int index) {
  const int count = vsPrinter.document.pageCount();
  const int shown = vsPrinter.document.previewPage;
  switch (index) {
    case 0: vsPrinter.showPage(1); break;
    case 1: vsPrinter.showPage(shown - 1); break;
    case 2: vsPrinter.showPage(shown + 1); break;
    case 3: vsPrinter.showPage(count); break;
    default: break;
  }
  UpdateControlBar();
}

void PrinterForm::UpdateControlBar() {
  const int count = vsPrinter.document.pageCount();
  const int shown = vsPrinter.document.previewPage;
  lblPage.setCaption(std::to_string(shown) + "  of  " + std::to_string(count));
  cmdPage[0].setEnabled(shown > 1);
  cmdPage[1].setEnabled(shown > 1);
  cmdPage[2].setEnabled(shown < count);
  cmdPage[3].setEnabled(shown < count);
  const int zoom = vsPrinter.document.zoom;
  cmdZoom[0].setEnabled(zoom > kMinZoom);
  cmdZoom[1].setEnabled(zoom > kMinZoom);
  cmdZoom[2].setEnabled(zoom < kMaxZoom);
  cmdZoom[3].setEnabled(zoom < kMaxZoom);
}

// A print job's pages go out under the print title; a document a window built keeps its own.
void PrinterForm::KeepJobTitle(ui::PrintDocument& doc) {
  if (!PrinterMod::PreviewShowsWindowDocument()) doc.title = PrinterMod::GetPrintTitle();
}

std::string PrinterForm::AskPdfFile() {
  PrinterMod::SetPDFProperties();
  KeepJobTitle(vsPrinter.document);
  vsPrinter.document.subject = PrinterMod::Job().Title;
  vsPrinter.document.author = PrinterMod::Job().Author;
  vsPrinter.document.creator = PrinterMod::Job().Subject;
  return PrinterMod::GetExportFileName(0);
}

void PrinterForm::RunPrintTool(int tool) {
  ui::Services& services = backend().services();
  const bool toPdf = OPT_SendTo[1].value();
  ui::PrintDocument& doc = vsPrinter.document;
  const int shown = doc.previewPage;
  switch (tool) {
    case kPrintAllTool: {
      if (toPdf) {
        const std::string file = AskPdfFile();
        if (file.empty()) return;
        ui::HourglassGuard hourglass(services);
        PrinterMod::WritePdfPages(doc, file);
      } else {
        ui::HourglassGuard hourglass(services);
        KeepJobTitle(doc);
        PrinterMod::PrintPages(doc);
      }
      ClosePreview();
      return;
    }
    case kPrintRangeTool: {
      PrintRangeForm range(backend());
      range.load();
      range.FillPages(doc.pageCount());
      range.show(ui::Modal, this);
      const bool cancelled = range.Cancelled;
      const int from = range.FromPage(), to = range.ToPage();
      range.unload();
      range.release();
      if (cancelled) return;
      if (toPdf) {
        const std::string file = AskPdfFile();
        if (file.empty()) return;
        ui::HourglassGuard hourglass(services);
        PrinterMod::WritePdfPages(doc, file, from, to);
      } else {
        ui::HourglassGuard hourglass(services);
        KeepJobTitle(doc);
        PrinterMod::PrintPages(doc, from, to);
        vsPrinter.showPage(shown);
      }
      return;
    }
    case kPrintPageTool: {
      if (toPdf) {
        const std::string file = AskPdfFile();
        if (file.empty()) return;
        ui::HourglassGuard hourglass(services);
        PrinterMod::WritePdfPages(doc, file, shown, shown);
      } else {
        ui::HourglassGuard hourglass(services);
        KeepJobTitle(doc);
        PrinterMod::PrintPages(doc, shown, shown);
      }
      return;
    }
    default: return;
  }
}

void PrinterForm::OnSetup(bool pageSetup) {
  if (pageSetup ? !PrinterMod::ShowEnginePageSetup() : !PrinterMod::ShowEnginePrinterSetup()) return;
  if (!PrinterMod::PrinterSettingsDiffer(pageSetup)) return;
  PrinterMod::SavePrinterSettings(pageSetup);
  ui::HourglassGuard hourglass(backend().services());
  // The pages are built again with the new settings into this window.
  if (!PrinterMod::RebuildPreviewDocument()) PrinterMod::PrintOrPreview(false);
}

void PrinterForm::ClosePreview() {
  CMainWindow* main = CMainWindow::Current();
  if (main) {
    if (windowState() == ui::WindowState::Maximized) {
      main->setWindowState(ui::WindowState::Maximized);
    } else if (windowState() == ui::WindowState::Normal) {
      main->setWindowState(ui::WindowState::Normal);
      // Moved again to the place it has, a window would move by its frame under some window
      // managers: the main window moves only where the preview was moved or sized.
      if (left() != main->left() || top() != main->top() || width() != main->width() || height() != main->height())
        main->move(left(), top(), width(), height());
    }
  }
  // The main window shown again activates a child of its own choosing: the window that was
  // printed comes back on top, once the window manager has handed the main window its focus.
  const std::int16_t printed = main ? main->PrimaryWindowActive : 0;
  ui::Services& services = backend().services();
  PrinterFormShowMain();
  Discard();
  if (main && printed > 0) {
    services.wait(0.1);
    main->Dispatch(CMainWindow::kWindowMenuFirstId + printed);
  }
}
