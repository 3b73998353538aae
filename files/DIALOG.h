#pragma once
// DIALOG: writers of the preference sections that model files, the settings file and
// preference files share.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace DIALOG {

// The lines of "[PARAMETER PREFERENCES]" (without the heading) from COMPDATA::InputPrefs, CR LF
// ended: integers in print form, reals with a point whatever the region, texts as they are.
void WriteParameterPreferences(std::ostream& file);

// The unit preference block (without the heading): the custom-unit lines, "Unit System= ",
// "Preferred Units= " with the 40 preferred units, then the units-used lines.
void WriteUnitPreferences(std::ostream& file);

// A whole number as list output prints it: a blank (or the minus sign) before the digits and
// one blank after them.
std::string PrintFormInteger(std::int32_t value);
// The lines of "[TOOLBOX PREFERENCES]" from COMPDATA::JctIconSettings.
void WriteToolboxPreferences(std::ostream& file);
// The lines of the model file's "[FONT PREFERENCES]" from the printer font globals.
void WriteFontPreferences(std::ostream& file);
// The lines of "[MODEL DATA PREFERENCES]": the junction template's parameter lists (when the
// template exists) and the display settings of COMPDATA::ModelDataPrefs.
void WriteModelDataDisplayParams(std::ostream& file);

}  // namespace DIALOG

// ---- help ----
#include "common/DIALOG_Help.h"

// ---- model files ----
#include <vector>
namespace READMOD {
class KeywordFile;
}
namespace DIALOG {

// The whole model file text (start scenario 0: every scenario), CR LF ended.
std::string BuildModelText(std::int16_t startScenario, bool includeChildren);
// Writes the model. Without a stream: makes the numbered backup, writes GLOBAL::ModelFilePath
// through a temporary file in the same folder that replaces the file only once it is complete
// (a failed write leaves the previous file as it was), then marks the model saved. With a
// stream: writes the text into it. A failure is reported; returns false then.
bool WriteModelFile(std::ostream* file, std::int16_t startScenario, bool includeChildren);
// " " and "[REFERENCE]".
void WriteReferenceSection(std::string& out);
// File Save (Save As for an untitled model): result 0 written, -1 when Save As was cancelled.
void SaveModel(std::int16_t& result);
// File Save As: -1 when cancelled or failed, otherwise unchanged.
void SaveModelAs(std::int16_t& result);

// Reads GLOBAL::ModelFilePath; on failure leaves a new untitled model.
void OpenModelFile();
// Opens, reads and closes GLOBAL::ModelFilePath: result 0 read, -1 refused or failed (the
// message has been shown and the model cleared), 1 another product's file was not converted.
void ReadModelFile(std::int16_t& result);
// Checks the identifying first line: true when the file may be read; false with result -1 after
// a refusal (the message has been shown).
bool IdentifyModelFile(READMOD::KeywordFile& file, bool& foreign, std::int32_t& productCode,
                       float& fileVersion, std::int16_t& result);
// The optional reference text after "[REFERENCE]"; status 0 when the heading was found.
void ReadReferenceSection(READMOD::KeywordFile& file, int& status, std::string& text);
// Database-correction notices: shown once when any scenario's pipe lines use the material.
void WarnCopperTubingCorrection();
void WarnStainlessSteelCorrection();
// The name a scenario's cost-link output file takes when the model is saved under another name:
// the new model's name without its extension, then the old name from its last "_" that is
// followed by at least five characters (else from its second character).
std::string RenamedOutputFile(const std::string& oldName, const std::string& newModelFileName);
// Tells the user that a step of reading a file failed and that defaults are used.
void ReportFileReadError(const std::string& stepText);
// The text of the current reading step.
extern std::string ReadStepText;

}  // namespace DIALOG

namespace IOFILES {
// Numbered backup of GLOBAL::ModelFilePath: the path before ".qrl" (else the whole path), "."
// and a number of at least three digits; the newest has the highest number, at most
// GeneralPrefs.NumberOfBackups exist (the oldest is dropped). Nothing when the file is missing.
void BackupModelFile();
// The name of backup n of a model path.
std::string ModelBackupName(const std::string& modelPath, std::int32_t n);
}  // namespace IOFILES

// ---- File Open ----
namespace DIALOG {
// File Open: asks to save an unsaved model, shows the open dialog and opens the chosen file.
void OpenModelDialog();
// The scenario to load after reading: the saved one when "SaveLastScenario" is set (asking
// first when "PromptForScenario" is set and no batch run is going on), else the base scenario;
// 0 when the user chose to open the scenario manager instead.
std::int16_t ChooseStartScenario(std::int16_t savedIndex, std::int16_t numScenarios,
                                 const std::string& savedPath);
}  // namespace DIALOG

// ---- output control record ----
#include "model/COMPDATA_OutputPrefs.h"

// ---- optimization preferences line ----
namespace DIALOG {
// The line of Optimization::OptControl that an optimization preferences file holds after its
// "[Optimization Preferences]" heading, CR LF ended.
void WriteOptimizationControlDefaults(std::ostream& file);
}  // namespace DIALOG

// ---- visual report settings lines ----
namespace DIALOG {
// The key lines of GRAPHICS::VisualReportPrefs (without title and legend locations), CR LF ended.
void WriteVisualReportPreferences(std::ostream& file);
}  // namespace DIALOG

// ---- window text files ----
namespace ui {
class FlexGrid;
class ListBox;
}  // namespace ui
namespace DIALOG {
// The file name a Save Model Data As (window 2, ".inp") or Save Output As (".dat") proposes: the
// model's name with its ".qrl" or ".tsd" replaced, else "*." and the extension.
std::string ProposedWindowTextFileName(const std::string& modelFileName, std::int16_t windowCode);
// "== text ==" (translated) between two rules of "=", then two empty lines.
void WriteWindowTextBanner(std::ostream& file, const std::string& text);
// "*** name *********************" and an empty line.
void WriteWindowTextSectionHeader(std::ostream& file, const std::string& name);
// Every entry of the list, one a line, then an empty line.
void WriteListSection(std::ostream& file, const ui::ListBox& list);
// The width in characters of a grid column: its longest header line or data cell; the data
// cells are trimmed in place.
int GetGridColumnWidth(ui::FlexGrid& grid, int column);
// The grid as a column table in blocks of five columns, each opened by column 0 and right
// aligned; without ignoreEmpty a column without data takes no width and shows no header.
void WriteGridSection(std::ostream& file, ui::FlexGrid& grid, bool ignoreEmpty);
// Loads a preference section of a model file; a missing heading gives the "Can't find" message.
// A heading with no entries under it is a section written empty, and reads as one without entries.
bool LoadPreferenceSection(READMOD::KeywordFile& file, const std::string& heading, std::string& message);

}  // namespace DIALOG

// ---- window text files and File Print of the primary windows ----
namespace DIALOG {
// Save Model Data As (active window 2, ".inp") or Save Output As (".dat"): the save dialog, then
// the text file of the active window; the Output window keeps the chosen file as its output file.
void SaveWindowTextFileAs();
// Writes the Output window to GLOBAL::OutputSaveFile, or asks for a file when there is none.
void SaveWindowTextFile();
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

// ---- model-wide sections of the model file ----------------------------------------------------
namespace DIALOG {

// Appends the bookmarks, graph sets, goal-seek data and optimization lists (in that file order,
// the groups written between the bookmarks and the graph sets by the caller).
void WriteGraphAndGoalSeekSections(std::string& out);
void WriteOptimizationListSections(std::string& out);
// Reads the bookmarks (each only when its section holds an entry, a problem reported), and the
// graph sets and goal-seek data of this program's own files.
void ReadBookmarkSection(READMOD::KeywordFile& file);
void ReadGraphAndGoalSeekSections(READMOD::KeywordFile& file, std::int32_t productCode, float fileVersion);
// Reads the optimization list sections present; other products' files carry no pump lists.
void ReadOptimizationListSections(READMOD::KeywordFile& file, bool withPumpLists);
// Reads the annotations and groups sections when they hold an entry.
void ReadAnnotationAndGroupSections(READMOD::KeywordFile& file, bool withBookmarks);

}  // namespace DIALOG
