#pragma once
// OUTPUT: helpers of the output window and its control record.
#include <cstdint>

namespace OUTPUT {

// True when the model's system properties use a heat-transfer model.
bool IsHeatTransferModel();

// The status of a section (DBField) in the first connected database, in connection order, whose
// status for it is above 0, and that database's connection number; value 0 (index 0) when none.
void FindDatabaseForField(std::int16_t field, std::int16_t& value, std::int16_t& databaseIndex);

}  // namespace OUTPUT

// ---- the Output window's panes ----
namespace OUTPUT {

// Shows or hides the general, pipe and junction panes of the Output window and sizes the shown
// ones to the window, with the time-step bar along the bottom for an extended-time analysis.
// Nothing changes while the main window is minimized.
void LayoutOutputPanes(bool showGeneral, bool showPipes, bool showJunctions);

}  // namespace OUTPUT

// ---- output file names, text export and the clipboard ----
#include <iosfwd>
#include <string>

namespace ui {
class FlexGrid;
class ListBox;
}  // namespace ui

namespace OUTPUT {

// The file beside the model that output with this extension (no point) goes to: empty while an
// output file is chosen (GLOBAL::OutputSaveFile); in a batch run the scenario's own name.
std::string GetCompanionFileName(const std::string& extension);
// A file name (no folder) for the active scenario's output in a batch run: its time-series file's
// name when that carries the model's name and no scenario uses it yet, else the model name with
// the first free "_n" (n from 1 to 10001); empty when every name is taken.
std::string GetScenarioOutputFileBase(const std::string& extension);
// The name without its extension and, when asked, without the part from its last "_".
std::string StripFileNameSuffix(const std::string& fileName, bool removeNumber);
// True when the file's base name, numbering removed, is not the model's (case ignored).
bool OutputFileNameDiffersFromModel(const std::string& fileName);
// Every non-empty line of the list, between two wrapping texts, one line each (CR LF).
void WriteListToFile(std::ostream& file, const ui::ListBox& list, const std::string& unused,
                     const std::string& wrap);
// Every row of the grid from the header: cells joined by the separator; a cell that is not a
// plain number is quoted and its line breaks become blanks.
void WriteGridAsText(std::ostream& file, const ui::FlexGrid& grid, const std::string& separator,
                     const std::string& quote);
// True when the text holds a character other than 0-9 . - + e E (the empty text is numeric).
bool IsNonNumericText(const std::string& text);
// Copy of the Output window: the selected lines of the active list (CR after each), or the
// selected cells of the active grid as tab-separated rows (CR after each), the header row and
// the row label column included when the selection runs over every row or every data column.
void CopyOutputToClipboard();

}  // namespace OUTPUT
