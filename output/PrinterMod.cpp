// Printing of the primary windows: the print job, the printer settings that pass between a
// window and the print engine, and the text report of the Model Data and Output windows.
#include "output/PrinterMod.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstddef>
#include <ctime>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/CLanguage.h"
#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/GRAPHICS_GraphData.h"
#include "common/PRIMARY.h"
#include "files/DIALOG_FontPrint.h"
#include "model/COMPDATA.h"
#include "output/INPUTMOD.h"
#include "output/windows/InputForm.h"
#include "output/windows/OutputForm.h"
#include "output/windows/PrinterForm.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Services.h"

namespace PrinterMod {

namespace {

// The functions below share this state. A caller fills the job, PrintOrPreview moves the window's
// saved settings into the engine or the reverse, a builder turns the job into pages, and the
// finished document is kept for the preview, the printer or a PDF file. ResetJob clears the job
// alone; the engine settings and the last document outlive it.
PrintJob g_printerJob;
EngineSettings g_printerEngine;
// Owns the document built last. PrintOrPreview, PreviewDocument, RebuildPreviewDocument and
// PrintDocumentNow replace it, which destroys the one before, so a pointer from LastDocument must
// not be held across a call to one of them.
std::unique_ptr<ui::PrintDocument> g_printerLastDocument;
// How to build again the document a window put into the preview; empty while the preview shows
// the pages of a print job.
std::function<std::unique_ptr<ui::PrintDocument>()> g_previewRebuild;
// The preview shows a document a window built (with its own title) rather than a print job's pages.
bool g_previewWindowDocument = false;

// Strips blanks, tabs and line break characters from both ends. The early return for text with
// nothing else in it is needed because substr throws when its start is npos.
std::string PrinterTrim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts to unsigned char matter for accented characters, since tolower is undefined for negative
// values.
bool PrinterSameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Tries each start position in turn; an empty part is found in any text.
bool PrinterContainsNoCase(const std::string& text, const std::string& part) {
  if (part.size() > text.size()) return false;
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
    if (PrinterSameNoCase(text.substr(i, part.size()), part)) return true;
  }
  return false;
}

// Takes the window registered as the primary Model Data form. When there is none, or it is of
// another type and the cast gives null, the form's own instance is used; that may be null too, so
// callers test the result.
InputForm* PrinterModelData() {
  auto* form = dynamic_cast<InputForm*>(PRIMARY::GetPrimaryForm(CMainWindow::kModelDataWindow));
  return form ? form : InputForm::Instance();
}

OutputForm* PrinterOutput() {
  auto* form = dynamic_cast<OutputForm*>(PRIMARY::GetPrimaryForm(CMainWindow::kOutputWindow));
  return form ? form : OutputForm::Instance();
}

// Returns 0 when there is no main window, a number that none of the window tests in this namespace
// match.
std::int16_t PrinterActiveWindow() {
  CMainWindow* main = CMainWindow::Current();
  return main ? main->PrimaryWindowActive : 0;
}

// Paper of an engine paper size code, in twips (letter for a code not listed).
void PrinterPaperOf(std::int16_t code, ui::Twips& width, ui::Twips& height) {
  // A twip is 1/1440 inch, so 12240 by 15840 is 8.5 by 11 inches. The sizes are given upright;
  // turning the page is left to the landscape flag.
  switch (code) {
    case 5: width = 12240; height = 20160; break;  // legal
    case 9: width = 11906; height = 16838; break;  // A4
    default: width = 12240; height = 15840; break;  // letter
  }
}

std::int16_t PrinterPaperCodeOf(ui::Twips width, ui::Twips height) {
  // Sorting the sides first makes a turned sheet match as well: 16838 by 11906 still gives 9. A
  // side may differ by less than 60 twips, which absorbs rounding in a dialog. Any other size
  // becomes code 1, so an unlisted paper comes back from PrinterPaperOf as letter.
  const ui::Twips w = std::min(width, height), h = std::max(width, height);
  if (std::abs(w - 11906) < 60 && std::abs(h - 16838) < 60) return 9;
  if (std::abs(w - 12240) < 60 && std::abs(h - 20160) < 60) return 5;
  return 1;
}

ui::Services* PrinterServices() {
  ui::Backend* backend = ui::CurrentBackend();
  return backend ? &backend->services() : nullptr;
}

// The three header lines of a grid's header cell: the text before the first CR LF, the text
// before the next one, and all the rest, each trimmed.
std::vector<std::string> PrinterHeaderLines(const std::string& header) {
  std::vector<std::string> lines(3);
  const std::size_t first = header.find("\r\n");
  if (first == std::string::npos) {
    lines[0] = PrinterTrim(header);
    return lines;
  }
  lines[0] = PrinterTrim(header.substr(0, first));
  // Trimming the rest before looking for the next break also removes breaks at its start. "A", an
  // empty line and "B" therefore give "A", "B" and an empty third line, not a gap in the middle.
  const std::string rest = PrinterTrim(header.substr(first + 2));
  const std::size_t second = rest.find("\r\n");
  if (second == std::string::npos) {
    lines[1] = rest;
  } else {
    lines[1] = PrinterTrim(rest.substr(0, second));
    lines[2] = PrinterTrim(rest.substr(second + 2));
  }
  return lines;
}

// The date text of the page header: taken on a document's first page and kept for its others.
std::string g_printerHeaderDate;

std::string PrinterDateText(bool withTime) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  std::strftime(text, sizeof text, withTime ? "%m/%d/%Y %I:%M %p" : "%m/%d/%Y", &local);
  return text;
}

// ---- the text report ----

class PrinterTextReport {
 public:
  // The document is held by reference and must outlive the report. printEmpty is the reverse of
  // the window's PrintIgnoreEmpty setting.
  PrinterTextReport(ui::PrintDocument& doc, bool printEmpty) : doc_(doc), printEmpty_(printEmpty) {}

  void Heading(const std::string& text) {
    const std::string translated = GLOBAL::Language ? GLOBAL::Language->GetLangString(2, text) : text;
    const std::string h = "== " + translated + " ==";
    // Whole widths, divided as whole numbers.
    const long unit = std::max(1L, std::lround(doc_.textWidth("=")));
    // The rule is as many "=" signs as fit in the heading's width: a heading 1050 wide with signs
    // 100 wide gets 10. The lower bound of 1 on the unit prevents a division by zero, and the one
    // on the count keeps at least one sign.
    const auto count = static_cast<std::size_t>(std::max(1L, std::lround(doc_.textWidth(h)) / unit));
    const std::string rule(count, '=');
    doc_.paragraph(rule);
    doc_.paragraph(h);
    doc_.paragraph(rule);
    doc_.paragraph("");
    doc_.paragraph("");
  }

  bool NearPageBottom(int lines) const { return IsNearPageBottom(doc_, lines); }

  // An empty paragraph and the underlined name; a list or table section then moves down half a
  // line, a special section does not.
  void Underlined(const std::string& name, bool halfLine = true) {
    // Underlining is a state of the document's font, so it is switched off straight after the
    // name; otherwise the section's own lines would be underlined too.
    doc_.paragraph("");
    doc_.font.underline = true;
    doc_.paragraph(name);
    doc_.font.underline = false;
    if (halfLine) doc_.currentY += doc_.textHeight("A") / 2;
  }

  void ListLines(const ui::ListBox& list) {
    int first = 0;
    // When the first line points to the explanation of the warnings, it and the line after it are
    // left out of the printout.
    if (list.listCount() > 0 && PrinterContainsNoCase(list.list(0), "For an explanation of Warnings")) first = 2;
    for (int i = first; i < list.listCount(); ++i) {
      doc_.paragraph(list.list(i));
      // The room is tested after each line, so the next one starts on a new page when less than
      // three line heights remain above the paper's edge.
      if (NearPageBottom(3)) doc_.newPage();
    }
    doc_.paragraph("");
  }

  void Table(ui::FlexGrid& grid) {
    // The caller sets contentTitle_ before calling Table; here it is passed on to the job as the
    // title of the content being printed.
    g_printerJob.ContentTitle = contentTitle_;
    PrintGridTable(grid, doc_, true, GetHeaderLineCount(grid), printEmpty_);
  }

  std::string contentTitle_;

  void Reference() {
    const std::string text = COMPDATA::OutputControl.AnalysisReference;
    if (text.empty()) return;
    std::string rest = text;
    std::size_t at;
    // The search starts at position 1, so a break at the very start of the remaining text does not
    // separate anything but stays in front of the following line. Each pass removes at least one
    // character and the break, so the loop ends.
    while ((at = rest.find("\r\n", 1)) != std::string::npos) {
      doc_.paragraph(rest.substr(0, at));
      rest.erase(0, at + 2);
      if (NearPageBottom(3)) doc_.newPage();
    }
    if (!rest.empty()) doc_.paragraph(rest);
    doc_.paragraph("");
  }

 private:
  ui::PrintDocument& doc_;
  bool printEmpty_;
};

// Must run after the document is finished, because the total is not known earlier; each page is
// reopened as an overlay. The number is centred at the top margin, on the same line as the product
// name and date of the page header. The underline state is put back afterwards.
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

// Asks for the name of the PDF file. An empty result stands for a cancelled dialog, for a kind
// other than 0 and for a missing backend alike.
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

// Needs the job's PrimaryWindow to be set already, because the author text contains that window's
// name. PrintOrPreview copies the three values into the document it builds.
void SetPDFProperties() {
  g_printerJob.Title = COMPDATA::OutputControl.AnalysisTitle;
  g_printerJob.Author = GLOBAL::AppTitle + " " + PRIMARY::GetPrimaryWindowName(g_printerJob.PrimaryWindow);
  g_printerJob.Subject = GLOBAL::ProductName;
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
  // The stored settings are read first and then changed in part, so that with includeMargins false
  // the window keeps the margins it had. The settings belong to the window that is active in the
  // main window.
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

// The counterpart of SavePrinterSettings: it copies the active window's stored settings into the
// engine.
void ApplyPrinterSettings(bool includeMargins) {
  const PRIMARY::PrintSettings s = PRIMARY::GetPrintSettings(PrinterActiveWindow());
  // A device the engine does not know leaves the one it has.
  if (ui::Services* services = PrinterServices()) {
    const std::vector<std::string> devices = services->printers();
    if (std::find(devices.begin(), devices.end(), s.DeviceName) != devices.end()) g_printerEngine.DeviceName = s.DeviceName;
  } else {
    // Without services there is no printer list to check the name against, so it is taken as
    // stored.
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

// Tells whether a dialog has changed the engine since the settings were last saved or applied.
// PrintOrPreview uses it to decide whether the pages it has built still match.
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
  // Groups are numbered 0 general, 1 pipe, 2 junction and 3 special throughout. An unknown window
  // or group has a count of 0, so loops over it do nothing and SetPrintFormatUse rejects it.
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
  // The callers pass a generic lambda, which is compiled once for each of the two form types; the
  // type of the fallback fixes the common result type. The index is handed to the form as it
  // comes, so callers keep it below PrintFormatCount.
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

// PrintTextReport prints type 1 as a list and type 2 as a grid; 0 is also the answer when no
// window applies, and then nothing is printed.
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

// The setting lives in the Output window, so without that window it reads as false and
// SetPrintModelDataExtra has no effect.
bool PrintModelDataExtra() { return PrinterOutput() && PrinterOutput()->PrintModelDataExtra; }

void SetPrintFormatUse(int window, int group, int index, bool use) {
  if (index < 0 || index >= PrintFormatCount(window, group)) return;
  auto set = [&](auto& f) {
    switch (group) {
      case 0: f.SetPrintFormatGeneralUse(index, use); break;
      case 1: f.SetPrintFormatPipeUse(index, use); break;
      case 2: f.SetPrintFormatJunctionUse(index, use); break;
      case 3: f.SetPrintFormatSpecialUse(index, use); break;
      default: break;
    }
  };
  if (window == 2 && PrinterModelData()) set(*PrinterModelData());
  if (window == 3 && PrinterOutput()) set(*PrinterOutput());
}

void SetPrintSectionNewPage(int window, bool on) {
  if (window == 2 && PrinterModelData()) PrinterModelData()->PrintSectionNewPage = on;
  if (window == 3 && PrinterOutput()) PrinterOutput()->PrintSectionNewPage = on;
}

void SetPrintIgnoreEmpty(int window, bool on) {
  if (window == 2 && PrinterModelData()) PrinterModelData()->PrintIgnoreEmpty = on;
  if (window == 3 && PrinterOutput()) PrinterOutput()->PrintIgnoreEmpty = on;
}

void SetPrintModelDataExtra(bool on) {
  if (PrinterOutput()) PrinterOutput()->PrintModelDataExtra = on;
}

namespace {

SpecialSectionSource& PrinterSpecialSource() {
  static SpecialSectionSource source;
  return source;
}

// True only while the Opened guard in ForEachPrintSection is alive. GetWindowPrintControls checks
// it so that the source's fill is not called before open or after close.
bool& PrinterSpecialOpen() {
  static bool open = false;
  return open;
}

}  // namespace

void SetSpecialSectionSource(SpecialSectionSource source) { PrinterSpecialSource() = std::move(source); }

void GetWindowPrintControls(int window, int group, int index, ui::ListBox*& list, ui::FlexGrid*& grid,
                            ui::TabStrip*& strip, bool& special) {
  // The outputs are cleared first, so that a caller sees null pointers, not leftovers, when the
  // window is missing.
  list = nullptr;
  grid = nullptr;
  strip = nullptr;
  special = false;
  if (window == 2 && PrinterModelData()) PrinterModelData()->GetInputControl(group, index, list, grid, strip, special);
  if (window == 3 && PrinterOutput()) PrinterOutput()->GetOutputControl(group, index, list, grid, strip, special);
  // A special section's list is the optimization summary's, filled for its index.
  if (group == 3 && index >= 0 && index <= 3 && PrinterSpecialOpen() && PrinterSpecialSource().fill &&
      ((window == 2 && PrinterModelData()) || (window == 3 && PrinterOutput())))
    list = PrinterSpecialSource().fill(index);
  // The index -999 asks for the tab strip of a group alone: the strip stays as the form set it and
  // the other outputs are cleared. ForEachPrintSection gets the junction tabs this way.
  if (index == -999) {
    list = nullptr;
    grid = nullptr;
    special = false;
  }
}

void ForEachPrintSection(int window, bool specials, const std::function<void(int, int)>& visit) {
  // General and pipe sections are visited in the order of their tables, junction sections in the
  // order of their tabs and special sections last. The text report relies on this order for its
  // page breaks and headings.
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
      // The first entry with the tab's name settles the matter, even when it is not in use; a
      // later entry of the same name is not looked at. A junction entry without a tab is not
      // visited at all.
      break;
    }
  }
  if (!specials) return;
  // The special entries are checked before anything is opened, so the summary window is not loaded
  // for nothing.
  bool anySpecial = false;
  for (int i = 0; i < PrintFormatCount(window, 3); ++i) anySpecial = anySpecial || PrintFormatUse(window, 3, i);
  if (!anySpecial) return;
  // The summary window is loaded for the special sections and unloaded after them, also when a
  // section's writer fails.
  SpecialSectionSource& source = PrinterSpecialSource();
  struct Opened {
    SpecialSectionSource& source;
    explicit Opened(SpecialSectionSource& s) : source(s) {
      // The flag is set after open has returned. If open throws, the guard was never completed, so
      // the flag stays false and close is not called.
      if (source.open) source.open();
      PrinterSpecialOpen() = true;
    }
    ~Opened() {
      // The flag goes down before close runs, so no section can be filled from a window that is
      // being unloaded.
      PrinterSpecialOpen() = false;
      if (source.close) source.close();
    }
  } opened(source);
  for (int i = 0; i < PrintFormatCount(window, 3); ++i) {
    if (PrintFormatUse(window, 3, i)) visit(3, i);
  }
}

// Counts the lines of the tallest header cell in row 0 and caps them at 3, the number
// PrinterHeaderLines delivers. A header with two CR LF pairs counts as 3 lines, one with five
// pairs also as 3, and a grid without rows gives 1.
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
  // Row 0 holds the header and does not count as content. A grid with a header row alone therefore
  // has nothing but empty columns.
  for (int r = 1; r < grid.rows(); ++r) {
    if (!PrinterTrim(grid.textMatrix(r, column)).empty()) return false;
  }
  return true;
}

// Tabs are numbered from 1, which leaves 0 free to mean not found. The cast is there because the
// strip is passed as const while its tabs are read through a plain reference; nothing is changed.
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
    // The "&" that marks a caption's access key is removed before comparing, so "&Pipes" matches
    // "Pipes". The tab's key is accepted as well.
    shown.erase(std::remove(shown.begin(), shown.end(), '&'), shown.end());
    if (PrinterSameNoCase(PrinterTrim(shown), caption) || PrinterSameNoCase(tabs.tab(i).key, caption)) return i;
  }
  return 0;
}

// ---- pages of the text report ----

bool IsNearPageBottom(const ui::PrintDocument& doc, int lines) {
  const double line = doc.textHeight("A");
  return static_cast<long>(doc.pageHeight() - doc.currentY) < static_cast<long>(lines * line);
}

int PrepareTableRows(ui::PrintDocument& doc, int headerLines) {
  const double step = 1.25 * doc.textHeight("A");
  auto slots = [&] {
    const double room = doc.pageHeight() - doc.marginBottom - doc.currentY;
    // Subtracting a half before rounding gives the whole slots that fit: room for 10.6 becomes
    // 10.1 and then 10. Under the default rounding mode halves go to the even number, so exactly
    // 11 becomes 10.5 and then 10.
    return static_cast<int>(std::nearbyint(room / step - 0.5));
  };
  // A table part starts here only if its header and two more slots fit; otherwise it moves to a
  // new page. The slots are counted again for the result because either branch has changed
  // currentY.
  if (slots() < headerLines + 2) doc.newPage();
  else doc.currentY += step;
  return slots();
}

void PrintGridTable(ui::FlexGrid& grid, ui::PrintDocument& doc, bool ruling, int headerLines, bool printEmpty) {
  const int columns = grid.cols();
  // Column 0 labels the rows and is repeated in each strip, so a grid needs at least one more
  // column to be printed.
  if (columns < 2) return;
  headerLines = std::clamp(headerLines, 1, 3);
  const double a = doc.textWidth("A"), h = doc.textHeight("A");
  const auto count = static_cast<std::size_t>(columns);
  std::vector<double> w(count, 0.0), S(count, 0.0);
  std::vector<std::vector<std::string>> header(count, std::vector<std::string>(3));
  for (int j = 0; j < columns; ++j) {
    const auto k = static_cast<std::size_t>(j);
    // A width of 0 marks a column that is left out, which happens to empty columns unless
    // printEmpty is set. The later loops test the width and skip its header, cells and rule. The
    // two widths of "A" keep the text off the rules.
    if (printEmpty || !IsGridColumnEmpty(grid, j)) w[k] = DIALOG::GetGridColumnPrintWidth(grid, doc.font, j) + 2 * a;
    if (w[k] > 0) header[k] = PrinterHeaderLines(grid.textMatrix(0, j));
    // S holds running totals, so columns o to last together take S[last] - S[o - 1] without adding
    // them up again.
    S[k] = w[k] + (j > 0 ? S[k - 1] : 0.0);
  }
  const double W = doc.pageWidth() - doc.marginLeft - doc.marginRight;
  const double L = doc.marginLeft;
  const int rows = grid.rows();
  auto centred = [&](double left, double right, const std::string& text, double y) {
    if (!text.empty()) doc.textAt(left + (right - left - doc.textWidth(text)) / 2, y, text);
  };
  for (int o = 1; o < columns;) {
    // A strip: column o and the columns after it that fit beside column 0; a column too wide for
    // any strip stands alone in its own.
    int last = o;
    while (last + 1 < columns && S[static_cast<std::size_t>(last + 1)] - S[static_cast<std::size_t>(o - 1)] + S[0] <= W) ++last;
    // Subtracting the total before column o moves the strip's first column right next to column 0,
    // whatever was printed in earlier strips.
    const double base = S[static_cast<std::size_t>(o - 1)];
    auto leftOf = [&](int j) { return L + w[0] + S[static_cast<std::size_t>(j - 1)] - base; };
    auto rightOf = [&](int j) { return L + w[0] + S[static_cast<std::size_t>(j)] - base; };
    const double stripRight = rightOf(last);
    // A strip runs through all rows, over as many pages as it needs, before the next strip begins.
    // The header is printed again for each part, and a grid with a header row alone produces no
    // part.
    for (int r = 1; r < rows;) {
      const int slots = PrepareTableRows(doc, headerLines);
      const double t = doc.currentY;
      for (int k = 0; k < headerLines; ++k) {
        const double y = t + k * 1.25 * h;
        const auto line = static_cast<std::size_t>(k);
        centred(L, L + w[0], header[0][line], y);
        for (int j = o; j <= last; ++j) {
          if (w[static_cast<std::size_t>(j)] > 0) centred(leftOf(j), rightOf(j), header[static_cast<std::size_t>(j)][line], y);
        }
      }
      doc.currentY = t + headerLines * 1.25 * h;
      if (ruling) {
        // The rules lie a quarter of a line above the text they belong to, which centres the text
        // in rows 1.25 lines high.
        doc.line(L, t - 0.25 * h, stripRight, t - 0.25 * h);
        doc.line(L, t - 0.25 * h + headerLines * 1.25 * h, stripRight, t - 0.25 * h + headerLines * 1.25 * h);
      }
      int used = 0;
      double underLast = doc.currentY;
      // The row is printed before the slots are tested, so each part advances r by at least one
      // and the loop over the rows ends even on a page with hardly any room.
      do {
        centred(L, L + w[0], PrinterTrim(grid.textMatrix(r, 0)), doc.currentY);
        for (int j = o; j <= last; ++j) {
          if (w[static_cast<std::size_t>(j)] <= 0) continue;
          const std::string cell = PrinterTrim(grid.textMatrix(r, j));
          // Cells are set against the right border, half an "A" away from it, so that numbers line
          // up; column 0 and the headers are centred instead.
          if (!cell.empty()) doc.textAt(rightOf(j) - a / 2 - doc.textWidth(cell), doc.currentY, cell);
        }
        doc.currentY += h;
        underLast = doc.currentY;
        if (ruling) doc.line(L, underLast, stripRight, underLast);
        doc.currentY += 0.25 * h;
        // The first row is charged for the header and itself, each later row for one slot. With 3
        // header lines and 10 slots the first row brings used to 4 and six more bring it to 10, so
        // 7 rows are printed.
        used += used == 0 ? headerLines + 1 : 1;
        ++r;
      } while (r < rows && used < slots);
      if (ruling) {
        // The vertical rules come last because their lower end is known only once the last row of
        // this part has been printed.
        doc.line(L, t - 0.25 * h, L, underLast);
        doc.line(L + w[0], t - 0.25 * h, L + w[0], underLast);
        for (int j = o; j <= last; ++j) {
          if (w[static_cast<std::size_t>(j)] > 0) doc.line(rightOf(j), t - 0.25 * h, rightOf(j), underLast);
        }
      }
      doc.currentY = underLast + 0.25 * h;
    }
    doc.currentY += 0.25 * h;
    o = last + 1;
  }
  doc.paragraph(" ");
}

void PrintPageHeader(ui::PrintDocument& doc, int window) {
  // The header can be called for in the middle of a section, when a page fills up, so underline
  // and pen width are saved here and put back at the end for the text that goes on.
  const bool underline = doc.font.underline;
  const int penWidth = doc.penWidth;
  doc.font.underline = false;
  // The width is divided and rounded, 30 giving 2, but kept at 1 or more so that the border does
  // not vanish.
  doc.penWidth = std::max(1, static_cast<int>(std::lround(g_printerJob.PageBorderPenWidth / 15.0)));
  // The date is taken anew on the first page and then reused, so that all pages show the same text
  // even if the minute changes while they are built. The Model Data window also shows the time.
  if (doc.pageCount() <= 1 || g_printerHeaderDate.empty()) g_printerHeaderDate = PrinterDateText(window == 2);
  doc.brushStyle = ui::FillTransparent;
  const double h = doc.textHeight("A");
  const double PW = doc.pageWidth(), ML = doc.marginLeft, MT = doc.marginTop, MR = doc.marginRight;
  const double PH = doc.pageHeight(), MB = doc.marginBottom;
  const std::string title = COMPDATA::OutputControl.AnalysisTitle;
  const bool wide = doc.textWidth(title) >= PW - ML - MR;
  doc.rectangle(ML - 144, MT - 144, PW - MR + 144, PH - MB + 144);
  const double separator = std::round(MT + 4 * h) + (wide ? std::round(h) : 0.0);
  doc.line(ML - 144, separator, PW - MR + 144, separator);
  doc.textAt(ML, MT, GLOBAL::ProductNameVersion + (window == 2 ? " Input" : " Output"));
  doc.textAt(PW - MR - doc.textWidth(g_printerHeaderDate), MT, g_printerHeaderDate);
  std::string first = title, second;
  if (wide) CommonStrings::SplitTextInTwo(title, first, second);
  if (!first.empty()) doc.textAt((PW - doc.textWidth(first)) / 2, MT + 2 * h, first);
  int lines = 5;
  if (wide) {
    if (!second.empty()) doc.textAt((PW - doc.textWidth(second)) / 2, MT + 3 * h, second);
    lines = 6;
  }
  doc.currentX = ML;
  // This is where the body of the page begins; paragraphs and table rows go on from currentY, so a
  // page header that did not set it would be printed over.
  doc.currentY = MT + lines * h;
  doc.penWidth = penWidth;
  doc.font.underline = underline;
}

// ---- the report ----

std::int16_t PrintTextReport(ui::PrintDocument& doc) {
  // The job's window is printed; without one the main window's active window.
  const int active = g_printerJob.PrimaryWindow != 0 ? g_printerJob.PrimaryWindow : PrinterActiveWindow();
  OutputForm* output = PrinterOutput();
  const bool combined = active == 3 && output && output->PrintModelDataExtra;
  // A combined report goes through the Model Data window first and the Output window second. For a
  // window other than these two the function returns 0 without starting the document.
  std::vector<int> passes;
  if (combined) passes = {2, 3};
  else if (active == 2 || active == 3) passes = {active};
  else return 0;
  // Has to happen before the sections are visited, because the first pass reads the Model Data
  // window's lists and grids.
  if (combined && GLOBAL::InputChanged) INPUTMOD::BuildModelDataListing();

  // In a combined report the Model Data window's choice about empty columns applies to both
  // passes, since it comes first.
  PrinterTextReport report(doc, !PrintIgnoreEmpty(passes.front()));
  // The font is set before the document starts because the first page header is already measured
  // and drawn with it. An empty name or a size of 0 leaves the document's own.
  if (!GLOBAL::PrintFontName.empty()) doc.font.name = GLOBAL::PrintFontName;
  if (GLOBAL::PrintFontSize > 0) doc.font.size = GLOBAL::PrintFontSize;
  doc.font.bold = GLOBAL::PrintFontBold != 0;
  doc.font.italic = GLOBAL::PrintFontItalic != 0;
  g_printerJob.ContentTitle.clear();
  // Every page of the report opens with the page header of the job's window.
  const int headerWindow = active;
  // Installed before startDoc so that the first page gets its header too. The window number is
  // captured by value, which keeps a combined report under the Output heading on all its pages.
  doc.NewPage = [headerWindow](ui::PrintDocument& page) { PrintPageHeader(page, headerWindow); };
  doc.startDoc();
  if (combined) {
    doc.font.underline = false;
    report.Heading("BEGINNING OF INPUT DATA");
  }
  // Both flags are kept across the passes: the first Output section of a combined report still
  // starts a new page when asked, and the reference text is printed once in the whole report.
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
      // Tested before the page break, so that leaving out an empty warnings list does not leave a
      // blank page behind.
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
          report.Underlined(name, false);
          report.ListLines(*list);
        }
        return;
      }
      // A section whose name matches no tab key is left out, even if its entry is in use.
      if (!strip || FindTabByKey(*strip, name) == 0) return;
      const std::int32_t type = PrintFormatControlType(w, group, index);
      if (type == 1 && list) {
        report.Underlined(name);
        report.ListLines(*list);
      } else if (type == 2 && grid) {
        report.Underlined(name);
        report.contentTitle_ = name;
        report.Table(*grid);
      }
    };
    ForEachPrintSection(w, true, section);
    if (combined && w == 2) {
      if (report.NearPageBottom(3)) doc.newPage();
      doc.font.underline = false;
      doc.paragraph("");
      doc.paragraph("");
      report.Heading("BEGINNING OF OUTPUT DATA");
    }
  }
  doc.endDoc();
  // The hook is removed once the pages are complete, so the kept document no longer calls back
  // into this code. The page numbers follow because they need the final page count.
  doc.NewPage = nullptr;
  PrinterAddPageNumbers(doc);
  return 0;
}

// ---- pictures ----

namespace {

// Maps a window number to the function that delivers its picture. Being a static inside a
// function, the map exists by the first call, whatever the order in which globals are set up.
std::map<int, PictureProvider>& PrinterPictureProviders() {
  static std::map<int, PictureProvider> providers;
  return providers;
}

std::function<std::optional<GraphSource>()>& PrinterGraphProvider() {
  static std::function<std::optional<GraphSource>()> provider;
  return provider;
}

// The most pages a picture is spread over across and down.
constexpr int kPrinterMaxTiles = 50;

int PrinterTileCount(double extent, double page) {
  const double across = std::round(extent), size = std::round(page);
  if (size <= 0 || !(across >= 0)) return 1;
  // One page more than the number of whole pages in the extent: 25000 over 10800 gives 3, and an
  // exact 10800 gives 2. The limit of 1e6 keeps the conversion to int in range, and the test above
  // turns a negative or undefined extent into 1.
  return std::clamp(1 + static_cast<int>(std::min(across / size, 1e6)), 1, kPrinterMaxTiles);
}

}  // namespace

void SetPictureProvider(int window, PictureProvider provider) {
  // Passing an empty provider removes the window's entry, so HasPictureProvider is false again.
  if (provider) PrinterPictureProviders()[window] = std::move(provider);
  else PrinterPictureProviders().erase(window);
}

bool HasPictureProvider(int window) { return PrinterPictureProviders().count(window) > 0; }

namespace {

// Fills the current page with the drawing surface's colour.
void PrinterPageBackground(ui::PrintDocument& doc, ui::Color colour) {
  // The pen and brush are saved and put back because the picture is drawn on the same document
  // right after. The fill covers the margins too and must come before the drawing, or it would
  // hide it.
  const ui::Color pen = doc.penColor, brush = doc.brushColor;
  const int style = doc.brushStyle;
  doc.penColor = doc.brushColor = colour;
  doc.brushStyle = ui::FillSolid;
  doc.rectangle(0, 0, doc.pageWidth(), doc.pageHeight());
  doc.penColor = pen;
  doc.brushColor = brush;
  doc.brushStyle = style;
}

std::int16_t PrinterDrawPicture(ui::PrintDocument& doc, int window, int mode) {
  const auto found = PrinterPictureProviders().find(window);
  if (found == PrinterPictureProviders().end()) return 2;
  // Mode 0 prints the whole drawing and mode 1 the selected objects; from 2 on a single page is
  // made, where the job's setting decides about the selection. A result of 2 means there was
  // nothing to draw.
  const bool selected = mode == 1 || (mode >= 2 && g_printerJob.PrintSelectedObjects);
  const std::optional<PictureSource> source = found->second(selected);
  if (!source || !source->draw) return 2;
  const PictureSource& pic = *source;
  PrintTransform t;
  t.ScaleRatio = pic.zoom > 0 ? pic.zoom : 1.0;
  const double dx = pic.xmax - pic.xmin, dy = pic.ymax - pic.ymin;
  int nx = 1, ny = 1;
  auto printable = [&](double& W, double& H) {
    W = doc.pageWidth() - doc.marginLeft - doc.marginRight;
    H = doc.pageHeight() - doc.marginTop - doc.marginBottom;
  };
  double W = 0, H = 0;
  if (mode >= 2) {
    // One page, turned to the drawing's shape, made smaller only when it does not fit.
    doc.landscape = dx > dy;
    // Measured after the page has been turned, since the usable width and height depend on the
    // orientation.
    printable(W, H);
    // The smaller ratio makes both directions fit: a drawing of 20000 by 10000 on 12960 by 9360
    // gives 0.648 and 0.936, so 0.648 is used. A drawing without width or height keeps 1, which
    // avoids dividing by zero.
    t.ScaleRatio = (dx > W || dy > H) && dx > 0 && dy > 0 ? std::min(W / dx, H / dy) : 1.0;
    t.H_Offset_Center = pic.xmin;
    t.V_Offset_Center = pic.ymin;
  } else if (g_printerJob.FitToPage) {
    printable(W, H);
    // FitPages counts the pages in each direction, so 2 spreads the drawing over 2 by 2, that is 4
    // pages.
    nx = ny = std::clamp<int>(g_printerJob.FitPages, 1, kPrinterMaxTiles);
    t.H_Offset_Center = pic.xmin;
    t.V_Offset_Center = pic.ymin;
    if ((dx > nx * W || dy > ny * H) && dx > 0 && dy > 0) {
      const double sx = nx * W / dx, sy = ny * H / dy;
      if (sx < sy) {
        t.ScaleRatio = sx;
        // The width decides the scale here, so the spare room is below. On one page of 10000 by
        // 14000, a drawing of 20000 by 20000 is scaled by 0.5; the page is then 28000 high in
        // drawing units, and the offset moves by half of the spare 8000, to ymin - 4000.
        if (g_printerJob.CenterVertical) t.V_Offset_Center = pic.ymin - (ny * H / sx - dy) / 2;
      } else {
        t.ScaleRatio = sy;
        if (g_printerJob.CenterHorizontal) t.H_Offset_Center = pic.xmin - (nx * W / sy - dx) / 2;
      }
    } else {
      // A drawing that already fits is not enlarged; it is only moved to the middle when centring
      // is asked for.
      t.ScaleRatio = 1;
      if (g_printerJob.CenterHorizontal) t.H_Offset_Center = doc.marginLeft + pic.xmin - (doc.pageWidth() - dx) * nx / 2;
      if (g_printerJob.CenterVertical) t.V_Offset_Center = doc.marginTop + pic.ymin - (doc.pageHeight() - dy) * ny / 2;
    }
  } else {
    printable(W, H);
    // The pages cover the drawing as large as the zoom prints it, so that nothing is cut off.
    const double z = t.ScaleRatio;
    if (mode == 0) {
      // The whole drawing is measured from the origin up to its largest coordinates and its centre
      // offsets are left alone. A selection is measured by its own size and shifted so that its
      // lowest corner comes first.
      nx = PrinterTileCount(pic.xmax * z, W);
      ny = PrinterTileCount(pic.ymax * z, H);
    } else {
      t.H_Offset_Center = pic.xmin;
      t.V_Offset_Center = pic.ymin;
      nx = PrinterTileCount(dx * z, W);
      ny = PrinterTileCount(dy * z, H);
    }
  }
  doc.startDoc();
  for (int m = 1; m <= ny; ++m) {
    // Each page shows the part of the picture that follows the previous one by one printable width
    // or height. With a page 12240 wide and margins of 720, the offset is -720 for the first page
    // across and 10080 for the second.
    t.V_Offset_Page = (m - 1) * (doc.pageHeight() - doc.marginTop - doc.marginBottom) - doc.marginTop;
    for (int n = 1; n <= nx; ++n) {
      t.H_Offset_Page = (n - 1) * (doc.pageWidth() - doc.marginLeft - doc.marginRight) - doc.marginLeft;
      if (!g_printerJob.Monochrome && pic.background != ui::kWhite) PrinterPageBackground(doc, pic.background);
      pic.draw(doc, t, g_printerJob.Monochrome);
      // Pages run from left to right and then down. The last one is not followed by a break, which
      // would add an empty page.
      if (n != nx || m != ny) doc.newPage();
    }
  }
  doc.endDoc();
  return 0;
}

}  // namespace

std::int16_t PrintPicture(ui::PrintDocument& doc, int window, int mode) {
  try {
    return PrinterDrawPicture(doc, window, mode);
  } catch (const std::exception& error) {
    // With a page to draw on the failure is told and the job ends; without one the user may
    // try again. Either message comes with the normal pointer.
    if (ui::Services* services = PrinterServices()) services->setMousePointer(ui::MousePointer::Default);
    if (doc.pageWidth() > 0 && doc.pageHeight() > 0) {
      COMMON::ShowMessageBoxTitled(std::string("The following error occurred when generating the image.\r\n\r\n") + error.what(),
                                   COMMON::kMsgInformation, GLOBAL::AppTitle);
      // This code ends the job: callers repeat the build for a result of 1 alone.
      return 3;
    }
    // The answer 4 becomes 1, which makes CopyOrSaveVisualPicture and PrintOrPreview build the
    // pages again; any other answer becomes 2 and ends the attempt.
    return COMMON::ShowMessageBox("An error occurred when generating the image.", 5 + COMMON::kMsgExclamation) == 4 ? 1 : 2;
  }
}

void CopyOrSaveVisualPicture(int window, int mode, const std::string& fileName) {
  ui::Services* services = PrinterServices();
  if (!services) return;
  {
    ui::HourglassGuard hourglass(*services);
    // A drawing that failed is built again for as long as the user asks to try again; one that
    // failed for good leaves the clipboard and the file as they were.
    std::int16_t result = 1;
    ui::PrintDocument doc;
    while (result == 1) {
      // Each attempt starts from a fresh document, so nothing drawn before a failure is left in
      // the picture. Paper and margins come from the engine, while the orientation is chosen from
      // the drawing's shape.
      doc = ui::PrintDocument();
      PrinterPaperOf(g_printerEngine.PaperSize, doc.paperWidth, doc.paperHeight);
      doc.marginLeft = g_printerEngine.MarginLeft;
      doc.marginRight = g_printerEngine.MarginRight;
      doc.marginTop = g_printerEngine.MarginTop;
      doc.marginBottom = g_printerEngine.MarginBottom;
      result = PrintPicture(doc, window, mode == 3 ? 3 : 2);
    }
    if (result == 0 && doc.pageCount() >= 1) {
      ui::ClipboardPicture picture;
      // The picture gets a display list of its own because the document is local to this block.
      // Modes 2 and 3 put the drawing on one page, so page 1 is all of it.
      picture.drawing = std::make_shared<ui::DisplayList>(doc.page(1));
      picture.bounds = ui::Rect{0, 0, doc.pageWidth(), doc.pageHeight()};
      picture.description = PRIMARY::GetPrimaryWindowName(window);
      if (mode == 3) services->savePicture(picture, fileName);
      else services->setClipboardPicture(picture);
    }
  }
  // The main window is shown again after a failed or given up attempt as well.
  if (CMainWindow* main = CMainWindow::Current()) main->show();
}

void SetGraphProvider(std::function<std::optional<GraphSource>()> provider) { PrinterGraphProvider() = std::move(provider); }

std::int16_t PlaceGraphOnPage(ui::PrintDocument& doc, const GraphSource& graph) {
  const ui::Rect place = GRAPHICS::GraphPageRect(doc, graph.width, graph.height);
  doc.startDoc();
  // A source without a draw function still produces its page, only an empty one.
  if (graph.draw) graph.draw(doc, place.left, place.top, place.left + place.width, place.top + place.height);
  doc.endDoc();
  return 0;
}

void PrintGraph(const ui::Graph& graph) {
  std::unique_ptr<ui::PrintDocument> doc = NewEngineDocument();
  doc->title = graph.model.title;
  GraphSource source;
  source.width = graph.width();
  source.height = graph.height();
  // The graph is captured by reference, which is enough because PlaceGraphOnPage calls the
  // function before PrintGraph returns; the source must not be kept for later.
  source.draw = [&graph](ui::PrintDocument& page, ui::Twips left, ui::Twips top, ui::Twips right, ui::Twips bottom) {
    ui::DisplayList picture;
    ui::RenderGraph(graph.model, ui::Rect{left, top, right - left, bottom - top}, picture);
    page.drawList(picture);
  };
  PlaceGraphOnPage(*doc, source);
  PrintDocumentNow(std::move(doc));
}

std::int16_t PrintGraphWindowPage(ui::PrintDocument& doc) {
  if (!PrinterGraphProvider()) return 2;
  const std::optional<GraphSource> graph = PrinterGraphProvider()();
  if (!graph) return 2;
  return PlaceGraphOnPage(doc, *graph);
}

namespace {

// The engine's device, paper and orientation as the dialogs take them.
ui::PrinterSettings PrinterEngineAsSettings() {
  ui::PrinterSettings settings;
  settings.printerName = g_printerEngine.DeviceName;
  settings.outputFile = g_printerEngine.OutputFile;
  // The engine stores a paper code while the dialogs work with sizes, so it is converted here and
  // back again after the dialog. Margins are added by the page setup alone, as the printer setup
  // does not change them.
  PrinterPaperOf(g_printerEngine.PaperSize, settings.paperWidth, settings.paperHeight);
  settings.landscape = g_printerEngine.Orientation == 1;
  return settings;
}

}  // namespace

bool ShowEnginePageSetup() {
  ui::Services* services = PrinterServices();
  if (!services) return false;
  ui::PrinterSettings page = PrinterEngineAsSettings();
  page.marginLeft = g_printerEngine.MarginLeft;
  page.marginRight = g_printerEngine.MarginRight;
  page.marginTop = g_printerEngine.MarginTop;
  page.marginBottom = g_printerEngine.MarginBottom;
  // The engine is written to after this test only, so a cancelled dialog leaves it as it was.
  if (!services->pageSetup(page)) return false;
  g_printerEngine.Orientation = page.landscape ? 1 : 0;
  g_printerEngine.PaperSize = PrinterPaperCodeOf(page.paperWidth, page.paperHeight);
  g_printerEngine.MarginLeft = static_cast<std::int32_t>(page.marginLeft);
  g_printerEngine.MarginRight = static_cast<std::int32_t>(page.marginRight);
  g_printerEngine.MarginTop = static_cast<std::int32_t>(page.marginTop);
  g_printerEngine.MarginBottom = static_cast<std::int32_t>(page.marginBottom);
  return true;
}

bool ShowEnginePrinterSetup() {
  ui::Services* services = PrinterServices();
  if (!services) return false;
  ui::PrinterSettings printer = PrinterEngineAsSettings();
  if (!services->printerSetup(printer)) return false;
  if (!printer.printerName.empty()) g_printerEngine.DeviceName = printer.printerName;
  // Copied even when it is empty: that clears an earlier file name, and PrintPages then goes to
  // the printer again instead of writing a PDF file.
  g_printerEngine.OutputFile = printer.outputFile;
  g_printerEngine.Orientation = printer.landscape ? 1 : 0;
  g_printerEngine.PaperSize = PrinterPaperCodeOf(printer.paperWidth, printer.paperHeight);
  return true;
}

namespace {

// Builds the pages of the job's window. A builder that fails ends the job after a message: with
// a page size known the failure is told and the job aborted (3); without one the user may try
// again (1) or cancel (2).
std::int16_t BuildJobPages(ui::PrintDocument& doc, int window) {
  try {
    // Windows 2 and 3 are printed as text, 1 and 5 as pictures and 4 as a graph. PrintPicture
    // handles its own standard exceptions, so the handler below serves the text and graph
    // builders.
    if (window == 2 || window == 3) return PrintTextReport(doc);
    if (window == 1 || window == 5) return PrintPicture(doc, window, g_printerJob.PrintSelectedObjects ? 1 : 0);
    if (window == 4) return PrintGraphWindowPage(doc);
    return 2;
  } catch (const std::exception& error) {
    // The message comes with the normal pointer.
    if (ui::Services* services = PrinterServices()) services->setMousePointer(ui::MousePointer::Default);
    if (doc.pageWidth() > 0 && doc.pageHeight() > 0) {
      COMMON::ShowMessageBox(std::string("The following error occurred during the procedure:\r\n\r\n          ") + error.what() +
                                 "\r\n\r\nPrint job aborted.",
                             COMMON::kMsgInformation);
      return 3;
    }
    return COMMON::ShowMessageBox("An error occurred when generating the image.", 5 + COMMON::kMsgExclamation) == 4 ? 1 : 2;
  }
}

}  // namespace

void PrintOrPreview(bool showDialog) {
  g_previewRebuild = nullptr;
  g_previewWindowDocument = false;
  ui::Services* services = PrinterServices();
  // The hourglass while the pages are built and sent; the normal pointer for the dialogs and at
  // the end, however the job ends.
  struct Pointer {
    ui::Services* services;
    void set(ui::MousePointer pointer) const {
      if (services) services->setMousePointer(pointer);
    }
    // Running in a destructor, this restores the pointer on each of the many returns below.
    ~Pointer() { set(ui::MousePointer::Default); }
  } pointer{services};
  pointer.set(ui::MousePointer::Hourglass);
  const int window = g_printerJob.PrimaryWindow;
  if (g_printerEngine.DeviceName.empty() && services) g_printerEngine.DeviceName = services->defaultPrinter();
  // A window printed before puts its settings back into the engine; one never printed takes
  // the engine's.
  if (PRIMARY::GetPrintSettings(window).MarginTop >= 0) ApplyPrinterSettings(true);
  else SavePrinterSettings(true);

  // Created after the settings have been exchanged, because it copies paper, orientation, margins
  // and device from the engine at this moment.
  std::unique_ptr<ui::PrintDocument> doc = NewEngineDocument();
  // The document's name is the print title; the PDF properties set for the job go into the
  // file's subject (the analysis title), author (program and window) and creator (product).
  doc->title = GetPrintTitle();
  doc->subject = g_printerJob.Title;
  doc->author = g_printerJob.Author;
  doc->creator = g_printerJob.Subject;

  const std::int16_t result = BuildJobPages(*doc, window);
  if (result == 1) {
    // Starting over repeats the whole job with a new document; the recursion goes on for as long
    // as the user asks to try again.
    PrintOrPreview(showDialog);
    return;
  }
  if (result != 0 || !services || doc->pageCount() == 0) {
    // A preview still open from an earlier job is closed, so it does not go on showing pages that
    // do not belong to this one.
    if (PrinterForm* preview = PrinterForm::Current()) preview->ClosePreview();
    return;
  }
  // The document is handed to the global owner before it is shown, since the preview stays open
  // after this function has returned.
  g_printerLastDocument = std::move(doc);
  const ui::PrintDocument& built = *g_printerLastDocument;

  if (g_printerJob.Preview) {
    // The preview takes the main window's place until it closes.
    PrinterForm& preview = PrinterForm::Open(*ui::CurrentBackend());
    preview.ShowDocument(built);
    if (CMainWindow* main = CMainWindow::Current()) main->hide();
    preview.ShowInMainWindowPlace();
    return;
  }

  if (g_printerJob.SendTo == 1) {
    if (showDialog) {
      pointer.set(ui::MousePointer::Default);
      if (!ShowEnginePageSetup()) return;
      // The pages were laid out for the settings before the dialog, so a change means building
      // them again. It is saved first because the new run applies the stored settings to the
      // engine and would otherwise undo the user's choice. Passing false keeps the dialog from
      // appearing twice.
      if (PrinterSettingsDiffer(true)) {
        SavePrinterSettings(true);
        PrintOrPreview(false);
        return;
      }
    }
    WritePdfPages(built, g_printerJob.ExportFileName);
    return;
  }
  if (showDialog) {
    pointer.set(ui::MousePointer::Default);
    if (!ShowEnginePrinterSetup()) return;
    // Margins are left out of the comparison and of the saving, because the printer setup does not
    // touch them.
    if (PrinterSettingsDiffer(false)) {
      SavePrinterSettings(false);
      PrintOrPreview(false);
      return;
    }
  }
  PrintPages(built);
}

bool PrintPages(const ui::PrintDocument& doc, int fromPage, int toPage) {
  ui::Services* services = PrinterServices();
  if (!services) return false;
  // A file name chosen in the printer setup takes the place of the printer, and the same page
  // range goes into the PDF file.
  if (!g_printerEngine.OutputFile.empty()) return WritePdfPages(doc, g_printerEngine.OutputFile, fromPage, toPage);
  if (services->print(doc, fromPage, toPage)) return true;
  services->setMousePointer(ui::MousePointer::Default);
  COMMON::Beep();
  // An empty printer list gets its own message, which points to printing into a file; otherwise
  // the document's printer is named, or the default one if the document names none.
  if (services->printers().empty())
    COMMON::ShowMessageBox("Nothing was printed: no printer is installed. To print into a PDF file, choose printing to a "
                           "file in the Print dialog.",
                           COMMON::kMsgExclamation);
  else
    COMMON::ShowMessageBox("Nothing was printed: the printer " +
                               (doc.printerName.empty() ? services->defaultPrinter() : doc.printerName) +
                               " did not take the print job.",
                           COMMON::kMsgExclamation);
  return false;
}

bool WritePdfPages(const ui::PrintDocument& doc, const std::string& path, int fromPage, int toPage) {
  ui::Services* services = PrinterServices();
  if (!services) return false;
  // An empty path is treated as a failure without trying to export.
  if (!path.empty() && services->exportPdf(doc, path, fromPage, toPage)) return true;
  services->setMousePointer(ui::MousePointer::Default);
  COMMON::Beep();
  COMMON::ShowMessageBox("The PDF file " + path + " could not be written. Check that its folder exists and that the file "
                         "may be written.",
                         COMMON::kMsgExclamation);
  return false;
}

std::unique_ptr<ui::PrintDocument> NewEngineDocument() {
  auto doc = std::make_unique<ui::PrintDocument>();
  PrinterPaperOf(g_printerEngine.PaperSize, doc->paperWidth, doc->paperHeight);
  doc->landscape = g_printerEngine.Orientation == 1;
  doc->marginLeft = g_printerEngine.MarginLeft;
  doc->marginRight = g_printerEngine.MarginRight;
  doc->marginTop = g_printerEngine.MarginTop;
  doc->marginBottom = g_printerEngine.MarginBottom;
  doc->printerName = g_printerEngine.DeviceName;
  return doc;
}

bool PreviewDocument(std::unique_ptr<ui::PrintDocument> doc,
                     std::function<std::unique_ptr<ui::PrintDocument>()> rebuild) {
  ui::Services* services = PrinterServices();
  // On false the document passed in is discarded and the current preview state is left untouched,
  // since nothing has been assigned yet.
  if (!doc || doc->pageCount() == 0 || !services || !ui::CurrentBackend()) return false;
  if (g_printerEngine.DeviceName.empty()) g_printerEngine.DeviceName = services->defaultPrinter();
  if (doc->printerName.empty()) doc->printerName = g_printerEngine.DeviceName;
  g_printerLastDocument = std::move(doc);
  // An empty rebuild function is accepted; RebuildPreviewDocument then returns false and leaves
  // the shown pages alone.
  g_previewRebuild = std::move(rebuild);
  g_previewWindowDocument = true;
  PrinterForm& preview = PrinterForm::Open(*ui::CurrentBackend());
  preview.ShowDocument(*g_printerLastDocument);
  if (CMainWindow* main = CMainWindow::Current()) main->hide();
  preview.ShowInMainWindowPlace();
  return true;
}

bool PreviewShowsWindowDocument() { return g_previewWindowDocument; }

bool RebuildPreviewDocument() {
  if (!g_previewRebuild) return false;
  PrinterForm* preview = PrinterForm::Current();
  if (preview == nullptr) return false;
  std::unique_ptr<ui::PrintDocument> doc = g_previewRebuild();
  // True here means that the preview belongs to a window's document and the request was handled.
  // If the window delivers no pages, the ones already shown stay.
  if (!doc || doc->pageCount() == 0) return true;
  // The rebuilt document gets the engine's current device unless the window chose one itself, as
  // in PreviewDocument.
  if (doc->printerName.empty()) doc->printerName = g_printerEngine.DeviceName;
  g_printerLastDocument = std::move(doc);
  preview->ShowDocument(*g_printerLastDocument);
  return true;
}

bool PrintDocumentNow(std::unique_ptr<ui::PrintDocument> doc) {
  ui::Services* services = PrinterServices();
  if (!doc || doc->pageCount() == 0 || !services) return false;
  if (g_printerEngine.DeviceName.empty()) g_printerEngine.DeviceName = services->defaultPrinter();
  if (doc->printerName.empty()) doc->printerName = g_printerEngine.DeviceName;
  // Ownership passes to the global before printing, so LastDocument still gives access to the
  // pages afterwards, whether or not the printer took them.
  g_printerLastDocument = std::move(doc);
  return PrintPages(*g_printerLastDocument);
}

}  // namespace PrinterMod
