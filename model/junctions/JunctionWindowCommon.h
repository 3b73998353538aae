#pragma once
// Junction: helpers every junction property window shares that need no window of their own: the
// highlight colour and state, the previous and next junction by number, the fillers of the
// database, name, base-area, event and unit lists, the connected pipes' texts, and the page
// pictures of the Notes and Optimization tabs.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/ui/Values.h"

class CJctCommon;
namespace ui {
class ComboBox;
class FlexGrid;
class Form;
class ListControl;
class TabbedDialog;
class TextBox;
}  // namespace ui

namespace Junction {

// Cyan: the colour of a required field that is still empty.
ui::Color GetHighlightColor();
// The opposite of the Highlight option (a window's flag before its first F2).
bool GetHighlightState();

// The previous (signedIndex < 0) or next (signedIndex > 0) junction by number, with wrap-around;
// with sameType only junctions of the current junction's type. The current index when there is
// no other candidate.
std::int16_t GetAdjacentJctIndex(std::int16_t signedIndex, bool sameType);

// 0 "Upstream Pipe" ... 5 "Downstream Pipe Reduced"; "" otherwise.
std::string GetBaseAreaTypeName(std::int16_t code);
// Base area kinds 0 to 3 (4 and 5 too with reducedAllowed), item data = kind; selects `selected`
// or the first entry.
void FillBaseAreaTypeCombo(ui::ComboBox& combo, std::int16_t selected, bool reducedAllowed);
// Operators 0 to 4, keeping the selected operator (the first when it is not offered).
void FillEventOperatorCombo(ui::ComboBox& combo);
// Control valve states 0, 1, 2, 4, 5, 6 or valve states 0 and 1; nothing selected.
void FillValveStateCombo(ui::ComboBox& combo, bool controlValve);
// Every event parameter offered for the model's junction types; selects "Pressure Static at Pipe".
void FillTransientParameterCombo(ui::ComboBox& combo);
// "Inlet" (1) and "Outlet" (2), the first selected.
void FillEventLocationCombo(ui::ComboBox& combo);

// "(None)" and the database components of a junction type, in library order; nothing selected.
void FillCustomComponentCombo(ui::ComboBox& combo, std::int16_t jctType);
// A value that a database component fixes was changed: the list goes back to "(None)" with a beep.
void MatchCustomListText(ui::ComboBox& combo);
// The names of the model's junctions, each once (any case), the text set to currentName.
void FillJctNameCombo(ui::ComboBox& combo, const std::string& currentName);

// Mode 0 volumetric flow units, 1 mass flow units; the preferred unit selected.
void FillBranchUnitsCombo(std::int16_t mode, ui::ComboBox& combo);
// Mode 0 head (length units), 1 pressure (absolute only or all pressure units).
void FillInitialConditionUnits(std::int16_t mode, ui::ComboBox& combo, bool absoluteOnly);
// Empties the box, fills the length units, selects units and, when found, shows the value.
void ShowElevationValue(ui::TextBox& box, ui::ComboBox& units, float value, const std::string& unitText);
// With the "Use Most Recent" elevation choice and a stored unit, selects it and shows the value.
void SetDefaultElevationUnits(ui::ComboBox& units, ui::TextBox& box);

// The icon sizes "200%" (4), "150%" (5), "100%" (0), "75%" (1), "50%" (2), "25%" (3).
void FillIconSizeCombo(ui::ComboBox& combo);
// The list position of an icon size percentage in that list (100 gives 2, 25 gives 5); 0 for a
// percentage the list lacks.
int GetIconSizeIndex(int percent);
// The magnitude of the row data of the grid row under the vertical position y (row heights summed
// from the top visible row, hidden rows skipped); 0 below the last row.
std::int32_t GetGridRowAtPosition(const ui::FlexGrid& grid, ui::Twips y);
// The check of a cell typed into a loss multiplier table: an empty entry passes; text that is not
// a number is refused; with a label, a negative number is refused under that label. True when
// the entry passes (the refusal has shown its message).
bool CheckLossMultiplierEntry(const std::string& text, const std::string& label);
// The check of an initial head or pressure box (pressure: the pressure option is chosen) and of
// an initial temperature box: an empty box passes; an unreadable number or a value below absolute
// zero beeps, warns, leaves the value's magnitude in the box, focuses it and sets failed; a
// passing value is written back as the number's text.
void ValidateInitialPressureBox(ui::TextBox& box, const ui::ComboBox& units, bool pressure, bool& failed);
void ValidateInitialTemperatureBox(ui::TextBox& box, const ui::ComboBox& units, bool& failed);

// The upstream and downstream pipe numbers shown for a junction's first two pipes ("None").
std::pair<std::string, std::string> ConnectedPipeTexts(const CJctCommon& jct);

// The junction's cost settings as the lines of its cost information list (the list cleared first).
void BuildCostSettingsText(ui::ListControl& list, const CJctCommon& jct);

// ---- data tables -------------------------------------------------------------------------------------
// The table's data rows (from column 0 with firstColumn, else column 1) as tab-separated text on
// the clipboard, led by the heading row on one line with header.
void CopyGridToClipboard(ui::FlexGrid& grid, bool firstColumn, bool header);
// The clipboard's text into the table from its current cell; cells that are not numbers are
// emptied afterwards.
void PasteGridFromClipboard(ui::FlexGrid& grid);
// Asks for an X-Y text file and its format and reads its rows into the table's data columns.
void ImportXYDataFile(ui::FlexGrid& grid, int helpContext);
// Asks for a time offset (preferred time unit) and adds it to the times in column 1 down to the
// first empty time.
void AskTransientTimeOffset(ui::FlexGrid& grid, ui::Form& owner);

// The page captioned "Notes" gets the paper clip when notes are given.
void SetNotesTabIcon(ui::TabbedDialog& tabs, const std::string& notes);
// The page captioned "Optimization" gets its optimize, cost or constraint picture.
void SetOptimizationTabIcon(ui::TabbedDialog& tabs, std::int16_t objectiveFlag, std::int16_t costOption,
                            std::int16_t constraintCount);
// Gives a page its marker picture (caption with trailing blanks) or none (blanks both sides).
void MarkTab(ui::TabbedDialog& tabs, int page, const std::string& picture);
// The same, but a marked page keeps its two leading blanks, the picture standing before them.
void MarkTabLeading(ui::TabbedDialog& tabs, int page, const std::string& picture);

}  // namespace Junction
