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

// ---- errors while reading files ----
namespace READMOD {
class KeywordFile;
}  // namespace READMOD
namespace DIALOG {
// Tells the user that a step of reading a file failed and that defaults are used.
void ReportFileReadError(const std::string& stepText);
// The text of the current reading step.
extern std::string ReadStepText;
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
