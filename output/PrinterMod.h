#pragma once
// PrinterMod: printing of the primary windows. A caller sets up the print job (the window to
// print, preview, printer or PDF file, picture options), then PrintOrPreview brings the window's
// printer settings into the print engine, builds the pages and prints them or writes the PDF.
// The Model Data and Output windows print as a text report of the sections chosen in their
// print-format tables.
#include <cstdint>
#include <functional>
#include <string>

namespace ui {
class FlexGrid;
class ListBox;
class TabStrip;
class PrintDocument;
}  // namespace ui

namespace PrinterMod {

// The print job: what the print window holds from the moment a caller sets it up.
struct PrintJob {
  std::int16_t PrimaryWindow = 0;
  bool Preview = false;
  // 0 printer, 1 PDF file (ExportFileName).
  std::int16_t SendTo = 0;
  std::string ExportFileName;
  bool FitToPage = false;
  std::int16_t FitPages = 1;
  bool CenterHorizontal = false, CenterVertical = false, Monochrome = false;
  bool PrintSelectedObjects = false, PrintHiddenObjects = false, PrintBackgroundPicture = false, PrintGrid = false;
  // PDF document properties.
  std::string Title, Author, Subject;
};
// The job of the print window; Reset gives a fresh one (the window unloaded and loaded again).
PrintJob& Job();
void ResetJob();
// Sets the PDF document properties of the job from the model.
void SetPDFProperties();

// The print engine's own settings (device, orientation 0 portrait 1 landscape, paper size code
// 1 letter 5 legal 9 A4, paper bin, margins in twips).
struct EngineSettings {
  std::string DeviceName;
  std::int16_t Orientation = 0, PaperSize = 1, PaperBin = 0;
  std::int32_t MarginLeft = 1440, MarginRight = 1440, MarginTop = 1440, MarginBottom = 1440;
};
EngineSettings& Engine();

// Printer settings between the active primary window and the engine.
void SavePrinterSettings(bool includeMargins);
void ApplyPrinterSettings(bool includeMargins);
bool PrinterSettingsDiffer(bool includeMargins);

// The document name: the model file name, a blank and the job window's name.
std::string GetPrintTitle();
// The message of an engine error code 1 to 7; "" for another code.
std::string GetPrintErrorText(std::int16_t code);

// Runs the job. With showDialog a printer job shows the printer dialog and a PDF job the page
// setup dialog before the pages are printed or written. Windows this build does not make print
// nothing.
void PrintOrPreview(bool showDialog);
// The PDF file for an export (kind 0): the save dialog "Create Adobe PDF"; "" when cancelled.
std::string GetExportFileName(std::int16_t kind);
// The last document built (tests and the preview read it).
const ui::PrintDocument* LastDocument();

// ---- the print-format tables of the Model Data (2) and Output (3) windows ----
// Groups: 0 general, 1 pipe, 2 junction, 3 special.
int PrintFormatCount(int window, int group);
std::string PrintFormatName(int window, int group, int index);
bool PrintFormatUse(int window, int group, int index);
std::int32_t PrintFormatControlType(int window, int group, int index);
bool PrintSectionNewPage(int window);
bool PrintIgnoreEmpty(int window);
// The Output window prints the Model Data listing before its own sections.
bool PrintModelDataExtra();
// Calls visit(group, index) for every section the window's print format uses, in print order:
// the general and pipe sections in list order, the junction sections in the order of the
// window's junction tabs, then, with `specials`, the special sections.
void ForEachPrintSection(int window, bool specials, const std::function<void(int, int)>& visit);
// The controls of one entry (index -999: the tab strip alone); null where there is none.
void GetWindowPrintControls(int window, int group, int index, ui::ListBox*& list, ui::FlexGrid*& grid,
                            ui::TabStrip*& strip, bool& special);
// The largest number of CR LF separated lines in the grid's header cells (1 at least).
int GetHeaderLineCount(const ui::FlexGrid& grid);
// True when every data cell of the column is empty.
bool IsGridColumnEmpty(const ui::FlexGrid& grid, int column);
// The 1-based tab whose key, or caption, equals the text without regard to case; 0 when none.
int FindTabByKey(const ui::TabStrip& strip, const std::string& key);
int FindTabByCaption(const ui::TabStrip& strip, const std::string& caption);

// Builds the text report of the active window (2, or 3 with the Model Data first when the Output
// window asks for it) into the document. Result 0 built, 3 aborted after a message.
std::int16_t PrintTextReport(ui::PrintDocument& doc);

}  // namespace PrinterMod
