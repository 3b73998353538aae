#pragma once
// PrinterMod: printing of the primary windows. A caller sets up the print job (the window to
// print, preview, printer or PDF file, picture options), then PrintOrPreview brings the window's
// printer settings into the print engine, builds the pages and prints them or writes the PDF.
// The Model Data and Output windows print as a text report of the sections chosen in their
// print-format tables.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Values.h"

namespace ui {
class FlexGrid;
class Graph;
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
  // PDF document properties: the analysis title, the program and window, the product.
  std::string Title, Author, Subject;
  // Pen widths (twips) of the page border and of table borders and lines.
  std::int16_t PageBorderPenWidth = 20, TableBorderPenWidth = 10, TablePenWidth = 5;
  // The grid section being printed.
  std::string ContentTitle;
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
  // The PDF file the printer dialog sends the print to in place of the device ("" for the
  // device); the dialog offers it again the next time.
  std::string OutputFile;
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

// The engine's page setup (paper, orientation, margins) and printer dialogs on the engine's
// settings; false when the user cancelled, the settings then unchanged.
bool ShowEnginePageSetup();
bool ShowEnginePrinterSetup();

// Runs the job. With showDialog a printer job shows the printer dialog and a PDF job the page
// setup dialog before the pages are printed or written. Windows this build does not make print
// nothing.
void PrintOrPreview(bool showDialog);
// Prints the pages (1-based, 0 0 all) on the engine's device, or writes them to its output file;
// a print that fails says why and gives false.
bool PrintPages(const ui::PrintDocument& doc, int fromPage = 0, int toPage = 0);
// Writes the pages into a PDF file; a file that cannot be written is told and gives false.
bool WritePdfPages(const ui::PrintDocument& doc, const std::string& path, int fromPage = 0, int toPage = 0);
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
// What the Print Format window stores into the window's print-format members.
void SetPrintFormatUse(int window, int group, int index, bool use);
void SetPrintSectionNewPage(int window, bool on);
void SetPrintIgnoreEmpty(int window, bool on);
void SetPrintModelDataExtra(bool on);
// Calls visit(group, index) for every section the window's print format uses, in print order:
// the general and pipe sections in list order, the junction sections in the order of the
// window's junction tabs, then, with `specials`, the special sections.
void ForEachPrintSection(int window, bool specials, const std::function<void(int, int)>& visit);
// The lists of the special sections come from the optimization summary: the window layer
// installs how to load it without showing it (open), put the summary of a section index 0-3 into
// its list and give that list (fill), and unload it (close). ForEachPrintSection keeps it open
// while it visits the special sections.
struct SpecialSectionSource {
  std::function<void()> open;
  std::function<ui::ListBox*(int index)> fill;
  std::function<void()> close;
};
void SetSpecialSectionSource(SpecialSectionSource source);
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

// True when less than `lines` lines (the height of "A") are left to the foot of the paper.
bool IsNearPageBottom(const ui::PrintDocument& doc, int lines);
// The number of row slots (1.25 lines each) left on the page for a block of table rows: a new
// page when fewer than the header lines and two rows fit, else a gap of one slot first.
int PrepareTableRows(ui::PrintDocument& doc, int headerLines);
// Prints the grid as a table: column 0 repeated at the left of every strip of columns that fits
// the page width, rows in blocks that each repeat the header lines and never split a row over
// two pages, ruled when `ruling`. Columns without data are left out unless `printEmpty`.
void PrintGridTable(ui::FlexGrid& grid, ui::PrintDocument& doc, bool ruling, int headerLines, bool printEmpty);
// The frame and header of a page of the Model Data (2) or Output (3) printout: product and
// window, the date of the document's first page, the analysis title; the print position is left
// below it.
void PrintPageHeader(ui::PrintDocument& doc, int window);

// ---- pictures: the Workspace (1) and the Visual Report (5), and the graph (4) ----

// Where a drawing point lands on the page: ((x - H_Offset_Center) * ScaleRatio - H_Offset_Page,
// (y - V_Offset_Center) * ScaleRatio - V_Offset_Page).
struct PrintTransform {
  double H_Offset_Center = 0, V_Offset_Center = 0, ScaleRatio = 1, H_Offset_Page = 0, V_Offset_Page = 0;
  double X(double x) const { return (x - H_Offset_Center) * ScaleRatio - H_Offset_Page; }
  double Y(double y) const { return (y - V_Offset_Center) * ScaleRatio - V_Offset_Page; }
};
// A window's picture as the printing sees it: the extents of its drawing (in the drawing's own
// twips, labels and texts included), the window's zoom and a routine that draws the picture onto
// a page through the transform, in black and white when `monochrome`.
struct PictureSource {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  double zoom = 1;
  // The back colour of the window's drawing surface, which colour prints give the pages.
  ui::Color background = ui::kWhite;
  std::function<void(ui::PrintDocument& page, const PrintTransform& transform, bool monochrome)> draw;
};
// The window that owns a picture installs how to get it: `selected` asks for the selected
// objects only. No value when there is nothing to draw.
using PictureProvider = std::function<std::optional<PictureSource>(bool selected)>;
void SetPictureProvider(int window, PictureProvider provider);
bool HasPictureProvider(int window);
// Draws the picture of window 1 or 5 on the document. Mode 0 all objects, 1 the selected ones
// (both over as many pages as the job's fit options give), 2 copy and 3 save (one page, the job's
// PrintSelectedObjects choosing). Build result as the dispatcher reads it.
std::int16_t PrintPicture(ui::PrintDocument& doc, int window, int mode);
// The page of a picture copied to the clipboard (mode 2) or saved to a file (mode 3, SVG).
void CopyOrSaveVisualPicture(int window, int mode, const std::string& fileName);
// A graph to print: its size on screen and a routine that draws it into a page rectangle.
struct GraphSource {
  ui::Twips width = 0, height = 0;
  std::function<void(ui::PrintDocument& page, ui::Twips left, ui::Twips top, ui::Twips right, ui::Twips bottom)> draw;
};
// The Graph Results window installs its graph; without one the window prints nothing.
void SetGraphProvider(std::function<std::optional<GraphSource>()> provider);
// The graph on one page: centred at the top margin in its screen size, stretched to the page less
// the margins where it is larger.
std::int16_t PlaceGraphOnPage(ui::PrintDocument& doc, const GraphSource& graph);
std::int16_t PrintGraphWindowPage(ui::PrintDocument& doc);
// Another window's graph, placed as above on the engine's paper and margins and printed straight
// to the engine's printer.
void PrintGraph(const ui::Graph& graph);

// ---- documents that a window builds itself (a report of its own) ----
// A new document on the engine's paper, orientation and margins.
std::unique_ptr<ui::PrintDocument> NewEngineDocument();
// Sends a finished document straight to the engine's printer, without a preview, and keeps it as
// the last document; false when it has no page or could not be printed.
bool PrintDocumentNow(std::unique_ptr<ui::PrintDocument> doc);
// Shows a finished document in the print preview window, in the main window's place, and keeps
// it as the last document; the preview prints it from there. rebuild builds it again when the
// preview's page or print setup changes the engine's settings. False when it has no page.
bool PreviewDocument(std::unique_ptr<ui::PrintDocument> doc,
                     std::function<std::unique_ptr<ui::PrintDocument>()> rebuild);
// True while the preview shows a document given to PreviewDocument: it keeps its own title when
// printed; a print job's pages are printed under the print title.
bool PreviewShowsWindowDocument();
// Builds the document shown by PreviewDocument again into the open preview; false when the
// preview shows the pages of a print job instead.
bool RebuildPreviewDocument();

// Builds the text report of the active window (2, or 3 with the Model Data first when the Output
// window asks for it) into the document. Result 0 built, 3 aborted after a message.
std::int16_t PrintTextReport(ui::PrintDocument& doc);

}  // namespace PrinterMod
