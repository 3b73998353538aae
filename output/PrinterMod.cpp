// Printing of the primary windows: the print job, the printer settings that pass between a
// window and the print engine, and the text report of the Model Data and Output windows.
#include "output/PrinterMod.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/CLanguage.h"
#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/COMPDATA.h"
#include "output/INPUTMOD.h"
#include "output/windows/InputForm.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Services.h"

namespace PrinterMod {

namespace {

PrintJob g_printerJob;
EngineSettings g_printerEngine;
std::unique_ptr<ui::PrintDocument> g_printerLastDocument;

std::string PrinterTrim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool PrinterSameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool PrinterContainsNoCase(const std::string& text, const std::string& part) {
  if (part.size() > text.size()) return false;
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
    if (PrinterSameNoCase(text.substr(i, part.size()), part)) return true;
  }
  return false;
}

InputForm* PrinterModelData() {
  auto* form = dynamic_cast<InputForm*>(PRIMARY::GetPrimaryForm(CMainWindow::kModelDataWindow));
  return form ? form : InputForm::Instance();
}

OutputForm* PrinterOutput() {
  auto* form = dynamic_cast<OutputForm*>(PRIMARY::GetPrimaryForm(CMainWindow::kOutputWindow));
  return form ? form : OutputForm::Instance();
}

std::int16_t PrinterActiveWindow() {
  CMainWindow* main = CMainWindow::Current();
  return main ? main->PrimaryWindowActive : 0;
}

// Paper of an engine paper size code, in twips (letter for a code not listed).
void PrinterPaperOf(std::int16_t code, ui::Twips& width, ui::Twips& height) {
  switch (code) {
    case 5: width = 12240; height = 20160; break;  // legal
    case 9: width = 11906; height = 16838; break;  // A4
    default: width = 12240; height = 15840; break;  // letter
  }
}

std::int16_t PrinterPaperCodeOf(ui::Twips width, ui::Twips height) {
  const ui::Twips w = std::min(width, height), h = std::max(width, height);
  if (std::abs(w - 11906) < 60 && std::abs(h - 16838) < 60) return 9;
  if (std::abs(w - 12240) < 60 && std::abs(h - 20160) < 60) return 5;
  return 1;
}

ui::Services* PrinterServices() {
  ui::Backend* backend = ui::CurrentBackend();
  return backend ? &backend->services() : nullptr;
}

// ---- the text report ----

class PrinterTextReport {
 public:
  PrinterTextReport(ui::PrintDocument& doc, bool printEmpty) : doc_(doc), printEmpty_(printEmpty) {}

  void Heading(const std::string& text) {
    const std::string translated = GLOBAL::Language ? GLOBAL::Language->GetLangString(2, text) : text;
    const std::string h = "== " + translated + " ==";
    const double unit = std::max(1.0, static_cast<double>(doc_.textWidth("=")));
    const auto count = static_cast<std::size_t>(std::max(1L, std::lround(doc_.textWidth(h) / unit)));
    const std::string rule(count, '=');
    doc_.paragraph(rule);
    doc_.paragraph(h);
    doc_.paragraph(rule);
    doc_.paragraph("");
    doc_.paragraph("");
  }

  bool NearPageBottom(int lines) const {
    const double line = doc_.textHeight("A");
    return static_cast<long>(doc_.pageHeight() - doc_.currentY) < static_cast<long>(lines * line);
  }

  void Underlined(const std::string& name) {
    doc_.paragraph("");
    doc_.font.underline = true;
    doc_.paragraph(name);
    doc_.font.underline = false;
    doc_.currentY += doc_.textHeight("A") / 2;
  }

  void ListLines(const ui::ListBox& list) {
    int first = 0;
    if (list.listCount() > 0 && PrinterContainsNoCase(list.list(0), "For an explanation of Warnings")) first = 2;
    for (int i = first; i < list.listCount(); ++i) {
      doc_.paragraph(list.list(i));
      if (NearPageBottom(3)) doc_.newPage();
    }
    doc_.paragraph("");
  }

  // The grid as a table: column 0 opens every block, as many columns as fit the page follow,
  // cells right-aligned under their headers, a rule under the header lines.
  void Table(ui::FlexGrid& grid) {
    const int columns = grid.cols();
    if (columns <= 1 || grid.rows() < 1) return;
    const int headerLines = GetHeaderLineCount(grid);
    std::vector<double> width(static_cast<std::size_t>(columns), 0.0);
    std::vector<std::vector<std::string>> header(static_cast<std::size_t>(columns));
    for (int k = 0; k < columns; ++k) {
      const auto slot = static_cast<std::size_t>(k);
      header[slot] = HeaderLines(grid.textMatrix(0, k));
      header[slot].resize(3);
      if (!printEmpty_ && k > 0 && IsGridColumnEmpty(grid, k)) continue;
      for (const std::string& line : header[slot]) width[slot] = std::max(width[slot], static_cast<double>(doc_.textWidth(line)));
      for (int r = 1; r < grid.rows(); ++r) {
        width[slot] = std::max(width[slot], static_cast<double>(doc_.textWidth(PrinterTrim(grid.textMatrix(r, k)))));
      }
    }
    const double gap = doc_.textWidth("  ");
    const double usable = doc_.pageWidth() - doc_.marginLeft - doc_.marginRight;
    int first = 1;
    while (first < columns) {
      // Columns of this block: at least one, then as many as fit.
      std::vector<int> block;
      double right = doc_.marginLeft + width[0];
      for (int k = first; k < columns; ++k) {
        if (width[static_cast<std::size_t>(k)] <= 0 && !printEmpty_) {
          if (block.empty()) ++first;
          continue;
        }
        const double next = right + gap + width[static_cast<std::size_t>(k)];
        if (!block.empty() && next - doc_.marginLeft > usable) break;
        block.push_back(k);
        right = next;
      }
      if (block.empty()) break;
      std::vector<double> edge;
      double at = doc_.marginLeft + width[0];
      for (int k : block) {
        at += gap + width[static_cast<std::size_t>(k)];
        edge.push_back(at);
      }
      const double line = doc_.textHeight("A");
      if (NearPageBottom(headerLines + 3)) doc_.newPage();
      for (int j = 0; j < headerLines; ++j) {
        doc_.textAt(doc_.marginLeft, doc_.currentY, header[0][static_cast<std::size_t>(j)]);
        for (std::size_t b = 0; b < block.size(); ++b) {
          const std::string& text = header[static_cast<std::size_t>(block[b])][static_cast<std::size_t>(j)];
          doc_.textAt(edge[b] - doc_.textWidth(text), doc_.currentY, text);
        }
        doc_.currentY += line;
      }
      doc_.line(doc_.marginLeft, doc_.currentY + line / 4, edge.back(), doc_.currentY + line / 4);
      doc_.currentY += line / 2;
      for (int r = 1; r < grid.rows(); ++r) {
        if (NearPageBottom(2)) doc_.newPage();
        const std::string name = PrinterTrim(grid.textMatrix(r, 0));
        doc_.textAt(doc_.marginLeft + width[0] - doc_.textWidth(name), doc_.currentY, name);
        for (std::size_t b = 0; b < block.size(); ++b) {
          const std::string cell = PrinterTrim(grid.textMatrix(r, block[b]));
          doc_.textAt(edge[b] - doc_.textWidth(cell), doc_.currentY, cell);
        }
        doc_.currentY += line;
      }
      doc_.paragraph("");
      first = block.back() + 1;
    }
  }

  void Reference() {
    const std::string text = COMPDATA::OutputControl.AnalysisReference;
    if (text.empty()) return;
    std::string rest = text;
    std::size_t at;
    while ((at = rest.find("\r\n", 1)) != std::string::npos) {
      doc_.paragraph(rest.substr(0, at));
      rest.erase(0, at + 2);
      if (NearPageBottom(3)) doc_.newPage();
    }
    if (!rest.empty()) doc_.paragraph(rest);
    doc_.paragraph("");
  }

  static std::vector<std::string> HeaderLines(const std::string& header) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < 2) {
      const std::size_t at = header.find("\r\n", start);
      if (at == std::string::npos) break;
      lines.push_back(PrinterTrim(header.substr(start, at - start)));
      start = at + 2;
    }
    lines.push_back(PrinterTrim(header.substr(start)));
    return lines;
  }

 private:
  ui::PrintDocument& doc_;
  bool printEmpty_;
};

void PrinterAddPageNumbers(ui::PrintDocument& doc) {
  const bool underline = doc.font.underline;
  doc.font.underline = false;
  const int n = doc.pageCount();
  for (int i = 1; i <= n; ++i) {
    const std::string text = "(" + std::to_string(i) + " of " + std::to_string(n) + ")";
    doc.beginOverlay(i);
    doc.textAt((doc.pageWidth() - doc.textWidth(text)) / 2, doc.marginTop, text);
    doc.endOverlay();
  }
  doc.font.underline = underline;
}

}  // namespace

PrintJob& Job() { return g_printerJob; }
void ResetJob() { g_printerJob = PrintJob(); }
EngineSettings& Engine() { return g_printerEngine; }
const ui::PrintDocument* LastDocument() { return g_printerLastDocument.get(); }

std::string GetExportFileName(std::int16_t kind) {
  if (kind != 0) return {};
  ui::Services* services = PrinterServices();
  if (!services) return {};
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Save;
  request.title = "Create Adobe PDF";
  request.filter = "Adobe PDF (*.pdf)|*.pdf";
  request.filterIndex = 1;
  request.defaultExt = "pdf";
  request.fileName = "*.pdf";
  request.overwritePrompt = true;
  const ui::FileDialogResult chosen = services->fileDialog(request);
  if (chosen.cancelled) return {};
  return chosen.fileName;
}

void SetPDFProperties() {
  g_printerJob.Title = GetPrintTitle();
  g_printerJob.Author = GLOBAL::AppTitle;
  g_printerJob.Subject = GLOBAL::ModelFileName;
}

std::string GetPrintTitle() { return GLOBAL::ModelFileName + " " + PRIMARY::GetPrimaryWindowName(g_printerJob.PrimaryWindow); }

std::string GetPrintErrorText(std::int16_t code) {
  switch (code) {
    case 1: return "Can't Open File";
    case 2: return "Line Too Long";
    case 3: return "Can't Access Printer";
    case 4: return "Can't Start Job";
    case 5: return "User Aborted";
    case 6: return "Already Printing";
    case 7: return "Device Incapable";
    default: return {};
  }
}

void SavePrinterSettings(bool includeMargins) {
  const int window = PrinterActiveWindow();
  PRIMARY::PrintSettings s = PRIMARY::GetPrintSettings(window);
  s.DeviceName = g_printerEngine.DeviceName;
  s.Orientation = g_printerEngine.Orientation;
  s.PaperSize = g_printerEngine.PaperSize;
  s.PaperBin = g_printerEngine.PaperBin;
  if (includeMargins) {
    s.MarginBottom = g_printerEngine.MarginBottom;
    s.MarginLeft = g_printerEngine.MarginLeft;
    s.MarginTop = g_printerEngine.MarginTop;
    s.MarginRight = g_printerEngine.MarginRight;
  }
  PRIMARY::SetPrintSettings(window, s);
}

void ApplyPrinterSettings(bool includeMargins) {
  const PRIMARY::PrintSettings s = PRIMARY::GetPrintSettings(PrinterActiveWindow());
  // A device the engine does not know leaves the one it has.
  if (ui::Services* services = PrinterServices()) {
    const std::vector<std::string> devices = services->printers();
    if (std::find(devices.begin(), devices.end(), s.DeviceName) != devices.end()) g_printerEngine.DeviceName = s.DeviceName;
  } else {
    g_printerEngine.DeviceName = s.DeviceName;
  }
  g_printerEngine.Orientation = s.Orientation;
  g_printerEngine.PaperSize = s.PaperSize;
  g_printerEngine.PaperBin = s.PaperBin;
  if (includeMargins) {
    g_printerEngine.MarginBottom = s.MarginBottom;
    g_printerEngine.MarginLeft = s.MarginLeft;
    g_printerEngine.MarginTop = s.MarginTop;
    g_printerEngine.MarginRight = s.MarginRight;
  }
}

bool PrinterSettingsDiffer(bool includeMargins) {
  const PRIMARY::PrintSettings s = PRIMARY::GetPrintSettings(PrinterActiveWindow());
  if (s.Orientation != g_printerEngine.Orientation || s.PaperSize != g_printerEngine.PaperSize || s.PaperBin != g_printerEngine.PaperBin ||
      s.DeviceName != g_printerEngine.DeviceName)
    return true;
  return includeMargins && (s.MarginLeft != g_printerEngine.MarginLeft || s.MarginRight != g_printerEngine.MarginRight ||
                            s.MarginTop != g_printerEngine.MarginTop || s.MarginBottom != g_printerEngine.MarginBottom);
}

// ---- print-format tables ----

int PrintFormatCount(int window, int group) {
  static constexpr int kInput[4] = {InputForm::NumPrintFormatGeneral, InputForm::NumPrintFormatPipe,
                                    InputForm::NumPrintFormatJunction, InputForm::NumPrintFormatSpecial};
  static constexpr int kOutput[4] = {OutputForm::NumPrintFormatGeneral, OutputForm::NumPrintFormatPipe,
                                     OutputForm::NumPrintFormatJunction, OutputForm::NumPrintFormatSpecial};
  if (group < 0 || group > 3) return 0;
  if (window == 2) return kInput[group];
  if (window == 3) return kOutput[group];
  return 0;
}

namespace {

// Calls get(form) on the Model Data window (window 2) or the Output window (window 3); the
// fallback when neither is meant or loaded. Both windows name their print-format members alike.
template <class R, class Get>
R OnPrintFormWindow(int window, R fallback, Get get) {
  if (window == 2 && PrinterModelData()) return get(*PrinterModelData());
  if (window == 3 && PrinterOutput()) return get(*PrinterOutput());
  return fallback;
}

}  // namespace

std::string PrintFormatName(int window, int group, int index) {
  return OnPrintFormWindow(window, std::string{}, [&](const auto& f) -> std::string {
    switch (group) {
      case 0: return f.PrintFormatGeneralName(index);
      case 1: return f.PrintFormatPipeName(index);
      case 2: return f.PrintFormatJunctionName(index);
      case 3: return f.PrintFormatSpecialName(index);
      default: return {};
    }
  });
}

bool PrintFormatUse(int window, int group, int index) {
  return OnPrintFormWindow(window, false, [&](const auto& f) -> bool {
    switch (group) {
      case 0: return f.PrintFormatGeneralUse(index);
      case 1: return f.PrintFormatPipeUse(index);
      case 2: return f.PrintFormatJunctionUse(index);
      case 3: return f.PrintFormatSpecialUse(index);
      default: return false;
    }
  });
}

std::int32_t PrintFormatControlType(int window, int group, int index) {
  return OnPrintFormWindow(window, std::int32_t{0}, [&](const auto& f) -> std::int32_t {
    switch (group) {
      case 0: return f.PrintFormatGeneralControlType(index);
      case 1: return f.PrintFormatPipeControlType(index);
      case 2: return f.PrintFormatJunctionControlType(index);
      case 3: return f.PrintFormatSpecialControlType(index);
      default: return 0;
    }
  });
}

bool PrintSectionNewPage(int window) {
  return OnPrintFormWindow(window, false, [](const auto& f) { return f.PrintSectionNewPage; });
}

bool PrintIgnoreEmpty(int window) {
  return OnPrintFormWindow(window, false, [](const auto& f) { return f.PrintIgnoreEmpty; });
}

bool PrintModelDataExtra() { return PrinterOutput() && PrinterOutput()->PrintModelDataExtra; }

void GetWindowPrintControls(int window, int group, int index, ui::ListBox*& list, ui::FlexGrid*& grid,
                            ui::TabStrip*& strip, bool& special) {
  list = nullptr;
  grid = nullptr;
  strip = nullptr;
  special = false;
  if (window == 2 && PrinterModelData()) PrinterModelData()->GetInputControl(group, index, list, grid, strip, special);
  if (window == 3 && PrinterOutput()) PrinterOutput()->GetOutputControl(group, index, list, grid, strip, special);
  if (index == -999) {
    list = nullptr;
    grid = nullptr;
    special = false;
  }
}

void ForEachPrintSection(int window, bool specials, const std::function<void(int, int)>& visit) {
  for (int group = 0; group <= 1; ++group) {
    for (int i = 0; i < PrintFormatCount(window, group); ++i) {
      if (PrintFormatUse(window, group, i)) visit(group, i);
    }
  }
  ui::ListBox* list = nullptr;
  ui::FlexGrid* grid = nullptr;
  ui::TabStrip* tabs = nullptr;
  bool special = false;
  GetWindowPrintControls(window, 2, -999, list, grid, tabs, special);
  for (int t = 1; tabs && t <= tabs->count(); ++t) {
    for (int i = 0; i < PrintFormatCount(window, 2); ++i) {
      if (!PrinterSameNoCase(PrintFormatName(window, 2, i), tabs->tab(t).key)) continue;
      if (PrintFormatUse(window, 2, i)) visit(2, i);
      break;
    }
  }
  if (!specials) return;
  for (int i = 0; i < PrintFormatCount(window, 3); ++i) {
    if (PrintFormatUse(window, 3, i)) visit(3, i);
  }
}

int GetHeaderLineCount(const ui::FlexGrid& grid) {
  int most = 1;
  for (int k = 0; grid.rows() > 0 && k < grid.cols(); ++k) {
    const std::string& header = grid.textMatrix(0, k);
    int lines = 1;
    for (std::size_t at = header.find("\r\n"); at != std::string::npos; at = header.find("\r\n", at + 2)) ++lines;
    most = std::max(most, std::min(lines, 3));
  }
  return most;
}

bool IsGridColumnEmpty(const ui::FlexGrid& grid, int column) {
  for (int r = 1; r < grid.rows(); ++r) {
    if (!PrinterTrim(grid.textMatrix(r, column)).empty()) return false;
  }
  return true;
}

int FindTabByKey(const ui::TabStrip& strip, const std::string& key) {
  auto& tabs = const_cast<ui::TabStrip&>(strip);
  for (int i = 1; i <= tabs.count(); ++i) {
    if (PrinterSameNoCase(tabs.tab(i).key, key)) return i;
  }
  return 0;
}

int FindTabByCaption(const ui::TabStrip& strip, const std::string& caption) {
  auto& tabs = const_cast<ui::TabStrip&>(strip);
  for (int i = 1; i <= tabs.count(); ++i) {
    std::string shown = tabs.tab(i).caption;
    shown.erase(std::remove(shown.begin(), shown.end(), '&'), shown.end());
    if (PrinterSameNoCase(PrinterTrim(shown), caption) || PrinterSameNoCase(tabs.tab(i).key, caption)) return i;
  }
  return 0;
}

// ---- the report ----

std::int16_t PrintTextReport(ui::PrintDocument& doc) {
  // The job's window is printed; without one the main window's active window.
  const int active = g_printerJob.PrimaryWindow != 0 ? g_printerJob.PrimaryWindow : PrinterActiveWindow();
  OutputForm* output = PrinterOutput();
  const bool combined = active == 3 && output && output->PrintModelDataExtra;
  std::vector<int> passes;
  if (combined) passes = {2, 3};
  else if (active == 2 || active == 3) passes = {active};
  else return 0;
  if (combined && GLOBAL::InputChanged) INPUTMOD::BuildModelDataListing();

  PrinterTextReport report(doc, !PrintIgnoreEmpty(passes.front()));
  if (!GLOBAL::PrintFontName.empty()) doc.font.name = GLOBAL::PrintFontName;
  if (GLOBAL::PrintFontSize > 0) doc.font.size = GLOBAL::PrintFontSize;
  doc.font.bold = GLOBAL::PrintFontBold != 0;
  doc.font.italic = GLOBAL::PrintFontItalic != 0;
  doc.startDoc();
  if (combined) {
    doc.font.underline = false;
    report.Heading("BEGINNING OF INPUT DATA");
  }
  bool firstSection = true, referenceDone = false;
  for (std::size_t pass = 0; pass < passes.size(); ++pass) {
    const int w = passes[pass];
    const bool newPages = PrintSectionNewPage(w);
    auto section = [&](int group, int index) {
      ui::ListBox* list = nullptr;
      ui::FlexGrid* grid = nullptr;
      ui::TabStrip* strip = nullptr;
      bool special = false;
      GetWindowPrintControls(w, group, index, list, grid, strip, special);
      const std::string name = PrintFormatName(w, group, index);
      if (group == 0 && list && PrinterSameNoCase(name, "Warnings") && list->listCount() > 0 &&
          PrinterSameNoCase(list->list(0), "No Warnings"))
        return;
      if (newPages && !firstSection) doc.newPage();
      firstSection = false;
      if (special) {
        if (!referenceDone) report.Reference();
        referenceDone = true;
        return;
      }
      if (group == 3) {
        // The optimization summary fills these lists; without one there is nothing to print.
        if (list && PrintFormatControlType(w, group, index) == 1) {
          doc.paragraph("");
          report.Underlined(name);
          report.ListLines(*list);
        }
        return;
      }
      if (!strip || FindTabByKey(*strip, name) == 0) return;
      const std::int32_t type = PrintFormatControlType(w, group, index);
      if (type == 1 && list) {
        report.Underlined(name);
        report.ListLines(*list);
      } else if (type == 2 && grid) {
        report.Underlined(name);
        report.Table(*grid);
      }
    };
    ForEachPrintSection(w, !combined || w == 2, section);
    if (combined && w == 2) {
      if (report.NearPageBottom(3)) doc.newPage();
      doc.font.underline = false;
      doc.paragraph("");
      doc.paragraph("");
      report.Heading("BEGINNING OF OUTPUT DATA");
    }
  }
  doc.endDoc();
  PrinterAddPageNumbers(doc);
  return 0;
}

void PrintOrPreview(bool showDialog) {
  ui::Services* services = PrinterServices();
  const int window = g_printerJob.PrimaryWindow;
  if (g_printerEngine.DeviceName.empty() && services) g_printerEngine.DeviceName = services->defaultPrinter();
  // A window printed before puts its settings back into the engine; one never printed takes
  // the engine's.
  if (PRIMARY::GetPrintSettings(window).MarginTop >= 0) ApplyPrinterSettings(true);
  else SavePrinterSettings(true);

  auto doc = std::make_unique<ui::PrintDocument>();
  PrinterPaperOf(g_printerEngine.PaperSize, doc->paperWidth, doc->paperHeight);
  doc->landscape = g_printerEngine.Orientation == 1;
  doc->marginLeft = g_printerEngine.MarginLeft;
  doc->marginRight = g_printerEngine.MarginRight;
  doc->marginTop = g_printerEngine.MarginTop;
  doc->marginBottom = g_printerEngine.MarginBottom;
  doc->title = GetPrintTitle();
  doc->author = g_printerJob.Author;
  doc->subject = g_printerJob.Subject;
  if (!g_printerJob.Title.empty()) doc->title = g_printerJob.Title;

  std::int16_t result = 0;
  if (window == 2 || window == 3) result = PrintTextReport(*doc);
  else return;  // the Workspace, Graph Results and Visual Report windows are not part of this build
  if (result != 0 || !services) return;
  g_printerLastDocument = std::move(doc);
  const ui::PrintDocument& built = *g_printerLastDocument;

  if (g_printerJob.SendTo == 1) {
    if (showDialog) {
      ui::PrinterSettings page;
      page.printerName = g_printerEngine.DeviceName;
      PrinterPaperOf(g_printerEngine.PaperSize, page.paperWidth, page.paperHeight);
      page.landscape = g_printerEngine.Orientation == 1;
      page.marginLeft = g_printerEngine.MarginLeft;
      page.marginRight = g_printerEngine.MarginRight;
      page.marginTop = g_printerEngine.MarginTop;
      page.marginBottom = g_printerEngine.MarginBottom;
      if (!services->pageSetup(page)) return;
      g_printerEngine.Orientation = page.landscape ? 1 : 0;
      g_printerEngine.PaperSize = PrinterPaperCodeOf(page.paperWidth, page.paperHeight);
      g_printerEngine.MarginLeft = static_cast<std::int32_t>(page.marginLeft);
      g_printerEngine.MarginRight = static_cast<std::int32_t>(page.marginRight);
      g_printerEngine.MarginTop = static_cast<std::int32_t>(page.marginTop);
      g_printerEngine.MarginBottom = static_cast<std::int32_t>(page.marginBottom);
      if (PrinterSettingsDiffer(true)) {
        SavePrinterSettings(true);
        PrintOrPreview(false);
        return;
      }
    }
    services->exportPdf(built, g_printerJob.ExportFileName);
    return;
  }
  if (showDialog) {
    ui::PrinterSettings printer;
    printer.printerName = g_printerEngine.DeviceName;
    PrinterPaperOf(g_printerEngine.PaperSize, printer.paperWidth, printer.paperHeight);
    printer.landscape = g_printerEngine.Orientation == 1;
    if (!services->printerSetup(printer)) return;
    if (!printer.printerName.empty()) g_printerEngine.DeviceName = printer.printerName;
    g_printerEngine.Orientation = printer.landscape ? 1 : 0;
    g_printerEngine.PaperSize = PrinterPaperCodeOf(printer.paperWidth, printer.paperHeight);
    if (PrinterSettingsDiffer(false)) {
      SavePrinterSettings(false);
      PrintOrPreview(false);
      return;
    }
  }
  services->print(built);
}

}  // namespace PrinterMod
