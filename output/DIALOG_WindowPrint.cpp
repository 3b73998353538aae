// The text files of the Model Data and Output windows (Save Model Data As, Save Output, Save
// Output As, the output file after a run, Export Model Data and Export Output) and File Print of
// the five primary windows.
#include "output/DIALOG_WindowPrint.h"

#include <fstream>
#include <memory>
#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "model/COMPDATA.h"
#include "output/INPUTMOD.h"
#include "output/OUTPUT.h"
#include "output/PrinterMod.h"
#include "output/windows/PrintFormatForm.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Services.h"

namespace {

// Compares two names without regard to letter case by upper-casing both.
bool WindowPrintSameNoCase(const std::string& a, const std::string& b) {
  return CommonStrings::ToUpper(a) == CommonStrings::ToUpper(b);
}

std::int16_t WindowPrintActive() {
  // The active primary window is the main window's; without one the Output window.
  const std::int16_t active = PRIMARY::ActivePrimaryWindow();
  return active == 0 ? 3 : active;
}

// One window's general, pipe and junction sections, and its special ones when asked.
void WindowTextSections(std::ostream& file, int window, bool specials, bool ignoreEmpty, bool& referenceDone) {
  // Writes the heading, then the body by control type: 1 a list, 2 a grid. Another type or a
  // missing control leaves the heading alone, still followed by the blank lines. The ignoreEmpty
  // setting reaches grids only.
  auto written = [&](const std::string& name, ui::ListBox* list, ui::FlexGrid* grid, std::int32_t type) {
    DIALOG::WriteWindowTextSectionHeader(file, name);
    if (type == 1 && list) DIALOG::WriteListSection(file, *list);
    else if (type == 2 && grid) DIALOG::WriteGridSection(file, *grid, ignoreEmpty);
    file << "\r\n\r\n";
  };
  // Handles the sections outside group 3. A section that does not apply is left by an early return
  // before its heading goes out, so nothing of it appears in the file.
  auto entry = [&](int group, int index) {
    ui::ListBox* list = nullptr;
    ui::FlexGrid* grid = nullptr;
    ui::TabStrip* strip = nullptr;
    bool special = false;
    PrinterMod::GetWindowPrintControls(window, group, index, list, grid, strip, special);
    const std::string name = PrinterMod::PrintFormatName(window, group, index);
    // A warnings list whose first line is "No Warnings" has nothing to report and is dropped,
    // heading included.
    if (group == 0 && list && WindowPrintSameNoCase(name, "Warnings") && list->listCount() > 0 &&
        WindowPrintSameNoCase(list->list(0), "No Warnings"))
      return;
    if (special) {
      // The reference information has no control: its text is the output control's.
      if (referenceDone) return;
      // The flag belongs to the caller and outlives this call, so a file built from two windows
      // carries the reference information once.
      referenceDone = true;
      DIALOG::WriteWindowTextSectionHeader(file, name);
      file << COMPDATA::OutputControl.AnalysisReference << "\r\n\r\n\r\n";
      return;
    }
    // The tab strip decides what is written: a section without a tab of the same caption is
    // skipped, even when its list or grid was found.
    if (!strip || PrinterMod::FindTabByCaption(*strip, name) == 0) return;
    written(name, list, grid, PrinterMod::PrintFormatControlType(window, group, index));
  };
  // Group 3 bypasses the tab check and is written as a list, whatever control type the print
  // format gives.
  PrinterMod::ForEachPrintSection(window, specials, [&](int group, int index) {
    if (group != 3) {
      entry(group, index);
      return;
    }
    ui::ListBox* list = nullptr;
    ui::FlexGrid* grid = nullptr;
    ui::TabStrip* strip = nullptr;
    bool special = false;
    PrinterMod::GetWindowPrintControls(window, 3, index, list, grid, strip, special);
    // The optimization summary fills these lists; a section without its list is passed over.
    if (list) written(PrinterMod::PrintFormatName(window, 3, index), list, nullptr, 1);
  });
}

void WindowPrintRun(std::int16_t window, std::int16_t kind) {
  // The job is shared state, so it is reset first and filled afterwards; the other order would
  // lose the window and options. Kinds 1 and 5 take their picture settings from the active window,
  // not from the window argument.
  PrinterMod::ResetJob();
  PrinterMod::Job().PrimaryWindow = window;
  DIALOG::SetPrintOptions(kind);
  PrinterMod::PrintOrPreview(true);
}

}  // namespace

namespace DIALOG {

bool WriteWindowTextFile(const std::string& path, std::int16_t window) {
  // Binary mode keeps the explicit CR LF pairs as written; text mode on Windows would add a second
  // CR to each. An existing file is emptied on opening.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  const bool modelDataFirst = window == 3 && PrinterMod::PrintModelDataExtra();
  const bool ignoreEmpty = PrinterMod::PrintIgnoreEmpty(3);
  bool referenceDone = false;
  if (window == 2) {
    WindowTextSections(file, 2, true, ignoreEmpty, referenceDone);
  } else if (modelDataFirst) {
    // The sections are read from the window's controls, so changed input needs a fresh listing
    // before they are written.
    if (GLOBAL::InputChanged) INPUTMOD::BuildModelDataListing();
    WriteWindowTextBanner(file, "BEGINNING OF INPUT DATA");
    WindowTextSections(file, 2, true, ignoreEmpty, referenceDone);
    file << "\r\n\r\n";
    WriteWindowTextBanner(file, "BEGINNING OF OUTPUT DATA");
    // The Model Data pass already asked for the special sections, so this pass leaves them out.
    WindowTextSections(file, 3, false, ignoreEmpty, referenceDone);
  } else {
    WindowTextSections(file, 3, true, ignoreEmpty, referenceDone);
  }
  // Closing flushes the buffer, and a failure there sets the stream's fail state; testing before
  // the close could report success for a file cut short.
  file.close();
  return static_cast<bool>(file);
}

void SaveWindowTextFileAs() {
  const std::int16_t window = WindowPrintActive();
  const std::string extension = window == 2 ? "inp" : "dat";
  // For window 2 the filter ends in " Input (*.inp)|*.inp", otherwise in " Output (*.dat)|*.dat".
  const std::string filter = GLOBAL::AppTitle + (window == 2 ? " Input (*." : " Output (*.") + extension + ")|*." + extension;
  ui::FileDialogRequest request =
      FileDialogRequests::SaveAs(window == 2 ? "Save Model Data As" : "Save Output As", filter, extension);
  request.fileName = ProposedWindowTextFileName(GLOBAL::ModelFileName, window == 2 ? 2 : 3);
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  const ui::FileDialogResult chosen = backend->services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;  // cancel ends quietly
  ui::HourglassGuard hourglass(backend->services());
  if (window == 3) {
    // SaveWindowTextFile later writes to this path without asking again.
    GLOBAL::OutputSaveFile = chosen.fileName;
    GLOBAL::OutputFileTitle =
        chosen.fileTitle.empty() ? CommonFiles::GetFileNameOfPath(chosen.fileName) : chosen.fileTitle;
  }
  if (!WriteWindowTextFile(chosen.fileName, window == 2 ? 2 : 3)) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The following error occurred while saving to file:\r\n\r\n      Can't write " +
                               chosen.fileName,
                           COMMON::kMsgExclamation);
  }
}

void ExportWindowTextReport() {
  // Takes the active window as it is, so with none active (0) nothing is exported, whereas saving
  // falls back to the Output window.
  const std::int16_t window = PRIMARY::ActivePrimaryWindow();
  if (window != 2 && window != 3) return;
  // The Print Format window chooses the sections, the delimiter and the quoting, asks for the
  // file and writes it.
  ShowPrintFormatWindow(1);
}

void ShowPrintFormatWindow(std::int16_t kind) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  PrintFormatForm format(*backend);
  {
    // The inner block ends the busy pointer before the modal window waits for the user.
    ui::HourglassGuard hourglass(backend->services());
    format.load();
  }
  format.SetFormatType(kind);
  format.show(ui::Modal, CMainWindow::Current());
  format.unload();
}

void SaveWindowTextFile() {
  if (GLOBAL::OutputSaveFile.empty()) {
    SaveWindowTextFileAs();
    return;
  }
  // Without a backend the file is still written, only without the busy pointer.
  ui::Backend* backend = ui::CurrentBackend();
  if (backend) {
    ui::HourglassGuard hourglass(backend->services());
    WriteWindowTextFile(GLOBAL::OutputSaveFile, 3);
  } else {
    WriteWindowTextFile(GLOBAL::OutputSaveFile, 3);
  }
}

void SetPrintOptions(std::int16_t kind) {
  PrinterMod::PrintJob& job = PrinterMod::Job();
  job.Preview = false;
  // These kinds leave FitPages as the job has it; a kind outside 0 to 5 changes nothing but
  // Preview.
  if (kind == 0 || kind == 2 || kind == 3 || kind == 4) {
    job.FitToPage = false;
    job.CenterHorizontal = false;
    job.CenterVertical = false;
    job.Monochrome = false;
    job.PrintSelectedObjects = false;
    job.PrintHiddenObjects = false;
    job.PrintBackgroundPicture = false;
    job.PrintGrid = false;
  } else if (kind == 1 || kind == 5) {
    const PRIMARY::PrintSettings s = PRIMARY::GetPrintSettings(WindowPrintActive());
    job.FitToPage = s.FitToPage != 0;
    // One setting carries both the switch and the page count: 3 gives fitting on 3 pages, -1 gives
    // fitting on 1 page, and 0 turns fitting off with the count at 1.
    job.FitPages = s.FitToPage > 0 ? s.FitToPage : 1;
    job.CenterHorizontal = s.HCenter;
    job.CenterVertical = s.VCenter;
    job.Monochrome = s.AllBW;
    job.PrintSelectedObjects = false;
    job.PrintHiddenObjects = false;
    job.PrintBackgroundPicture = s.PrintBackgroundPicture;
    job.PrintGrid = s.PrintGrid;
  }
}

// Of the five windows, the workspace and the visual report use the picture settings; the others
// print with them off.
void PrintWorkspaceWindow() { WindowPrintRun(1, 1); }
void PrintModelDataWindow() { WindowPrintRun(2, 0); }
void PrintOutputWindow() { WindowPrintRun(3, 0); }
void PrintGraphWindow() { WindowPrintRun(4, 0); }
void PrintVisualReportWindow() { WindowPrintRun(5, 5); }

void ExportOutputToPdf(const std::string& fileName) {
  ui::Backend* backend = ui::CurrentBackend();
  std::unique_ptr<ui::HourglassGuard> hourglass;
  // Held by pointer because the guard exists only with a backend, yet must last until the function
  // returns.
  if (backend) hourglass = std::make_unique<ui::HourglassGuard>(backend->services());
  PrinterMod::ResetJob();
  PrinterMod::PrintJob& job = PrinterMod::Job();
  job.ExportFileName = fileName;
  job.SendTo = 1;
  // The Output window remains the active one after the export.
  PRIMARY::SetActivePrimaryWindow(3);
  job.PrimaryWindow = 3;
  SetPrintOptions(0);
  PrinterMod::SetPDFProperties();
  PrinterMod::PrintOrPreview(false);
  // Clears the file name and destination so that they do not linger in the shared job.
  PrinterMod::ResetJob();
}

}  // namespace DIALOG
