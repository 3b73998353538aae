#pragma once
// DIALOG: the primary windows' text files and File Print.
#include <cstdint>
#include <string>

namespace DIALOG {
// Save Model Data As (active window 2, ".inp") or Save Output As (".dat"): the save dialog, then
// the text file of the active window; the Output window keeps the chosen file as its output file.
void SaveWindowTextFileAs();
// Export Model Data (active window 2) or Export Output (3): the save dialog, then the text report
// of the window's sections, tables comma separated with their texts in double quotes. Other
// windows export nothing.
void ExportWindowTextReport();
// Writes the Output window to GLOBAL::OutputSaveFile, or asks for a file when there is none.
void SaveWindowTextFile();
// The Print Format window of the active window's sections, modal over the main window, for an
// export (kind 1), a save (2) or a save to a new file (3); OK goes on to that command.
void ShowPrintFormatWindow(std::int16_t kind);
// Writes the text file of window 2 (Model Data) or 3 (Output; the Model Data listing first when
// the Output window prints the model data with the output). False when the file could not be
// written.
bool WriteWindowTextFile(const std::string& path, std::int16_t window);
// File Print of each primary window: the print job for the window, its print options, then the
// print with the printer dialog.
void PrintWorkspaceWindow();
void PrintModelDataWindow();
void PrintOutputWindow();
void PrintGraphWindow();
void PrintVisualReportWindow();
// The print job's options for a print kind: 0, 2, 3, 4 all picture options off; 1 and 5 the
// picture options of the active window. Preview is always switched off.
void SetPrintOptions(std::int16_t kind);
// Prints the Output window to a PDF file without questions.
void ExportOutputToPdf(const std::string& fileName);
}  // namespace DIALOG
