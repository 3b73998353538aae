#pragma once
// OUTPUT: helpers of the output window and its control record.
#include <cstdint>

#include "common/OUTPUT_Time.h"
#include "model/OUTPUT_Model.h"

// ---- output parameter catalogue and the lists of the output control record ----
#include <string>
#include <vector>

#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "model/OUTPUT_Catalogue.h"

namespace ui {
class ComboBox;
class FlexGrid;
class ListBox;
class TabStrip;
}  // namespace ui
class CDynArray;

namespace OUTPUT {

// Position of the id in the kind's list (kinds 1, 2, 12, 21 to 26, 31 to 36); 0 when absent.
std::int16_t FindOutputParamIndex(std::int32_t kind, std::int16_t id);
// Units text of that entry; "None" when absent.
std::string GetOutputParamUnits(std::int32_t kind, std::int16_t id);
// Position of the first entry (1 to count) whose column number is column; 0 when none.
std::int16_t FindParamEntryByColumn(std::int16_t count, const OutputControlData::ChosenParams& list,
                                    std::int16_t column);
bool IsPipeOutputParamShown(std::int32_t id);
bool IsJctOutputParamShown(std::int32_t id);
// True when an entry of the category has DisplayStatus 0 or more (kind 2 pipes, other
// junctions).
bool IsOutputGroupShown(std::int16_t category, std::int32_t kind);
std::string GetPipeParamName(std::int32_t id);
std::string GetJctParamName(std::int32_t id);
// "Pressure" ... "Other" for 1 to 12; empty otherwise.
std::string GetParamCategoryName(std::int16_t category);
// Units texts that are missing or not of the parameter's family become the family's preferred
// unit.
void ValidateParamUnits(const std::vector<COutputParam>& catalogue, OutputControlData::ChosenParams& list,
                        std::int16_t count);
// ValidateParamUnits on the lists of kinds 2, 1, 21, 22, 23, 26, 12, 24, 25 and 27.
void ValidateOutputControlUnits();
// Units combos of a parameter: the units in use of its family, with units chosen when given.
void FillPipeParamUnitsCombo(ui::ComboBox& combo, std::int32_t id, const std::string& units);
void FillJctParamUnitsCombo(ui::ComboBox& combo, std::int32_t id, const std::string& units);
void FillPipeTransientParamUnitsCombo(ui::ComboBox& combo, std::int32_t id, const std::string& units);
void FillJctTransientParamUnitsCombo(ui::ComboBox& combo, std::int32_t id, const std::string& units);
void FillGraphParamUnitsCombo(ui::ComboBox& combo, std::int32_t kind, std::int32_t id, const std::string& units);
// The names of the kind's parameters for graphs (item data the id).
void FillTransientParamList(ui::ListBox& list, std::int32_t kind, bool allFlag, bool textFlag);
// True when a junction of the type is marked to be shown in the output (mode 3) or the model
// data (mode 2).
bool IsJunctionTypeShown(std::int16_t jctType, std::int16_t mode);

// ---- times ----
// The stored output step of a time (seconds) under the current run control; exact asks for the
// calculation step itself.
std::int32_t TimeToOutputStep(float time, bool exact);

// ---- junction deltas ----
std::string GetJunctionDeltaParamName(std::int16_t id);
std::string GetJunctionDeltaText(std::int16_t entry);
void ChangeJunctionDeltaTags(std::int16_t oldNumber, std::int16_t newNumber);
void RemoveStaleJunctionDeltas();

// ---- texts ----
// Back colours of the cells of a grid's data rows (list j for row j: column, colour), and their
// return to a row after a sort has moved it.
void RecordCellColours(const ui::FlexGrid& grid, std::vector<CDynArray>& rowColours);
void RestoreRowCellColours(ui::FlexGrid& grid, const CDynArray& colours, std::int32_t row);
// The 1-based tab whose key (without regard to case) is key, or with an empty key whose tag is
// tag; 0 when none or for an empty key with a tag of -9999 or less.
std::int32_t FindTabByKeyOrTag(ui::TabStrip& tabs, std::int32_t tag, const std::string& key);
// The Output window's (window 3) time label: its tool tip names the time unit or format, and
// its width fits the widest time text of every stored step.
void SetTimeStepToolTip(std::int16_t window);
void ShowCurrentTimeLabel(std::int16_t window);
// The width in twips that a column of an output grid needs: its header (each line of a two-line
// header) or, unless headerOnly, the widest of header and cells, each with a margin of two "A".
float MeasureGridColumnWidth(const ui::FlexGrid& grid, std::int32_t column, bool headerOnly);
// Appends to the general output list a blank line and the atmospheric pressure, gravity and the
// turbulent and laminar Reynolds number limits of the system properties.
void WriteGeneralSystemOutput(ui::ListBox& list);
// The name for a new time-series output file (no folder): the model name, "_", n and ".out"
// for the first n that no scenario uses; empty when none is free.
std::string GetNewTransientOutputFileName();

}  // namespace OUTPUT

// ---- the Output window's panes ----
namespace OUTPUT {

// Shows or hides the general, pipe and junction panes of the Output window and sizes the shown
// ones to the window, with the time-step bar along the bottom for an extended-time analysis.
// Nothing changes while the main window is minimized.
void LayoutOutputPanes(bool showGeneral, bool showPipes, bool showJunctions);
// The Output toolbar's view-choice list: 0 all panes, 1 pipes and junctions, 2 pipes, 3
// junctions, 4 the general pane.
inline constexpr int kOutputViewChoiceTool = 417;
// Lays the Output window's panes out for the view choice of the Output toolbar's list (nothing
// while the window is minimized); an empty pipe table or main junction table stays hidden.
void ArrangeOutputWindow();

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
// The text report of the active primary window (the Model Data window when it is active, else the
// Output window, with the model data first when its print format asks): the chosen sections,
// lists as quoted lines and tables as delimited rows. In a batch run the pipe, junction and
// special sections go without headings or spacing; `skipJunctionLossTable` leaves out the
// junction loss table. False when the file could not be written.
bool WriteTextReport(const std::string& path, const std::string& delimiter, const std::string& qualifier,
                     bool skipJunctionLossTable);
// Copy of the Output window: the selected lines of the active list (CR after each), or the
// selected cells of the active grid as tab-separated rows (CR after each), the header row and
// the row label column included when the selection runs over every row or every data column.
void CopyOutputToClipboard();

}  // namespace OUTPUT

// ---- goal seek and control parameter adjustment (F2 after goals were not met) ----
struct SolutionControlData;
namespace OUTPUT {

// What the adjustment offers: a smaller gradient finite-difference step always, and a common
// relative tolerance for every relative tolerance in use when one can be tightened.
struct VrkAdjustmentProposal {
  bool ToleranceProposed = false;
  double Tolerance = 0.0;      // the common relative tolerance (when proposed)
  double GradientStep = 0.01;  // the proposed gradient finite-difference step
};
// The proposal for the solution control record and the present gradient step; the temperature
// tolerance counts only in a heat-transfer model.
VrkAdjustmentProposal ProposeVrkAdjustment(const SolutionControlData& control, bool heatTransfer,
                                           double gradientStep);
// With goal seek and control on (mode 1), offers the proposal in the option box; OK applies the
// chosen option to COMPDATA::SolutionControl and gradientStep (the goal-seek search control's
// gradient step) and clears the current scenario's results. False when nothing changed (another
// mode, no window system, Cancel).
bool OfferVrkParameterAdjustment(std::int32_t vrkMode, double& gradientStep);

}  // namespace OUTPUT

// ---- slurry wording ----
class COutputParam;
namespace OUTPUT {
// Words the slurry catalogue's clear-liquid entries (7, 36, 37, 44 to 47) for the system
// properties' slurry input type: water ("Iw") for type 2, any other fluid ("If") otherwise.
void SetSlurryParamHeaders(std::vector<COutputParam>& catalogue);
}  // namespace OUTPUT

// ---- visual report selection ----
namespace OUTPUT {
// The position (1-based) of the first entry of the visual report's parameter set (0 input, 1
// output) for pipes (objectKind 2) or junctions (any other kind) that matches item; 0 when none.
// In set 1 without anyUnits, item is a position in the output control's pipe (junction) list and
// an entry matches its parameter id and, for a parameter with units, its units (letter case
// ignored); otherwise item is a parameter id and the id alone matches.
std::int16_t IsVisualReportParamSelected(std::int16_t objectKind, std::int16_t set, bool anyUnits, std::int32_t item);
// The entries of the set whose parameter (inside the catalogue) uses units.
std::int16_t CountVisualReportParamsWithUnits(std::int16_t objectKind, std::int16_t set);
}  // namespace OUTPUT
