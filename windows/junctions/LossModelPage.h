#pragma once
// LossModelPage: the handlers the loss-model pages of the valve and loss-component windows share:
// the editing of the curve's parameters and constants in the constants grid, the "Get Nominal
// Diameter..." button of the loss multiplier table, and the keeping of the curve data the user
// entered in the curve-fit window when OK is pressed.
#include <functional>
#include <string>

#include "model/junctions/JunctionLossCurve.h"

class CRawDataSet;
class JctWindow;
namespace ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class TabbedDialog;
class TextBox;
}  // namespace ui

namespace LossModelPage {

// Wires the editing of a constants grid: drop-down lists for the parameter and unit rows, the
// number check of the constants (numberMessage is the refusal's text), and each accepted edit
// moved into the junction's type object with the graph and equation redrawn. page() gives the
// page's controls with the window's current state; jct() the window's junction.
void WireConstantsGrid(ui::FlexGrid& grid, std::function<Junction::LossCurvePage()> page, std::function<CJctCommon*()> jct,
                       const std::string& numberMessage);

// A constants grid's cell that carries the drop-down mark (cell data 1) opens with its list
// dropped open.
void DropMarkedListsOnEdit(ui::FlexGrid& grid);

// Wires the editing of a loss multiplier table: one click on a diameter, multiplier or loss cell
// opens its editor (the row numbers are never edited) and Enter moves on to the row below.
void WireMultiplierGrid(ui::FlexGrid& grid);

// "Get Nominal Diameter...": with the cursor in the diameter column, the nominal diameter window
// on the upstream pipe's material, size and type (or the first material), and the diameter it
// gives, in the table's diameter unit, into the current cell.
void GetNominalDiameter(JctWindow& window, ui::FlexGrid& grid, const ui::ComboBox& diameterUnits);

// The question how the curve data entered in the window are to be kept, asked on OK when the
// window holds edited curve data for a variable loss (curveLoss); the answer is kept in the
// window's TempRawDataOverwrite. False when the user chose to return to the window.
bool AskCurveDataScope(JctWindow& window, CRawDataSet* temp, bool curveLoss, const std::string& dataText);
// During the transfer, when no edited curve data are to be saved: a reference of the junction
// changed to another named set (a copy from another junction or a database component) is noted
// in the window's TempRawDataOverwrite.
void NoteCurveDataReference(JctWindow& window, const CRawDataSet* temp);
// Once OK has stored the junction (AfterStore): the edited curve data saved as that answer asks,
// named by the model junction and the window. A transfer alone stores nothing, so a refused OK
// or a look at the Status page leaves the model's data sets as they were.
void StoreCurveData(JctWindow& window, CRawDataSet* temp, CJctCommon& modelJct);

// The entry controls of a loss kind: a value kind shows and enables the value box and its label
// and hides the curve button, with only the multiplier tab of the curve tabs; a curve kind shows
// and enables the curve button, hides the value box and its label and offers all three tabs.
// Either way the curve tabs open on the multiplier table.
void ShowLossEntryControls(ui::TabbedDialog& curveTabs, ui::TextBox& value, ui::Label& valueLabel, ui::CommandButton& curveButton,
                           bool curve);

}  // namespace LossModelPage
