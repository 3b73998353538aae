#pragma once
// JctFormFields: what the boundary and branch junction windows share beyond their frame: option
// groups read and set by index, a value shown and stored with the unit chosen beside it, the
// include-cost page, and the per-pipe loss table (pipe, direction, loss factors and a distance
// column) with its cell checks.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"

class CJctCommon;

class JctWindow;

namespace JctForm {

// The cell whose edit is under way in a table whose value cells open their editor on one click
// (row and column 0 when none).
struct OneClickEdit {
  int row = 0, col = 0;
  bool opening = false;
  // BeforeEdit of an editable cell: the cell is remembered and its editor opened at once. A cell
  // recorded while its editor opens or is open passes; one left by an editor closed without an
  // edit (Esc) is forgotten.
  void Begin(ui::FlexGrid& grid, int r, int c);
  void Forget() { *this = {}; }
};

// The index of the option set, -1 when none is.
int Chosen(ui::ControlArray<ui::OptionButton>& options);
// Clears the group and sets the option of that index (when it exists); its Click runs.
void Choose(ui::ControlArray<ui::OptionButton>& options, int index);
std::string Text(const ui::TextBox& box);
float Number(const ui::TextBox& box);
// Selects a stored unit in its list; false, the selection unchanged, when the list lacks it (a
// value is then not shown beside another unit).
bool SelectListedUnit(ui::ComboBox& units, const std::string& unit);
// The box is emptied; when the unit is specified and found in the list the list selects it and
// the box shows the value. True when shown.
bool ShowWithUnit(ui::TextBox& box, ui::ComboBox& units, float value, const std::string& unit);
// An empty box stores 0 and "None"; else the number and the unit chosen.
void ReadWithUnit(const ui::TextBox& box, const ui::ComboBox& units, float& value, std::string& unit);

// The include-cost choice of a junction window's optimization page, the cost summary and, for
// junction types that carry them, the constraint sets that apply to the junction.
struct CostPage {
  // The page `page` of tabs; its caption's picture follows the choices.
  CostPage(ui::TabbedDialog& tabs, int page);
  ui::Frame FRM_IncludeCost;
  ui::ControlArray<ui::OptionButton> OPT_IncludeCost;
  ui::Label LBL_CostsInfo;
  ui::ListBox LST_CostsInfo;
  ui::CommandButton BTN_SetJctCost;
  ui::Label LBL_Constraints;
  ui::ListBox LST_Constraints;
  ui::ControlArray<ui::CommandButton> BTN_SelectConstraint;
  ui::CommandButton BTN_Constraints;
  ui::CommandButton BTN_OptSummary;
  // OptimizeFlag 0, 2 or 3 as options 0, 1 and 2; other values leave all cleared. The
  // constraint list offers the model's junction constraint sets for the junction's type, those
  // the junction names selected; a name no set has any more is dropped.
  void Show(const CJctCommon& jct);
  void Store(CJctCommon& jct);
  int SelectedConstraints() const;
  // The Optimization page's picture for the cost choice and the selected constraint sets; the
  // cost information and "Cost Application..." are enabled when the cost counts and the
  // objective is the monetary cost.
  void MarkTab();
  // "Opt. Parameters...": the general junction optimization window, then the constraint list
  // refilled with the selection kept where the sets still exist.
  void EditParameters();
  // The page's arrangement; without constraint sets the cost choice keeps its own height.
  ui::Layout Arrangement(bool constraints = true);

 private:
  ui::TabbedDialog& tabs_;
};

// The loss page of the branch and assigned pressure windows: the table 0 "Pipe", 1 "Dir.", 2 "K -
// Flow into pipe", 3 "K - Flow out of pipe", 4 "Distance above Elevation" in the unit of
// CMB_ElevDeltaUnits, one row per connected pipe ("All" without a model junction), and the button
// that copies the current cell down its column.
struct PipeLossValues {
  std::function<float(std::int16_t)> kIn, kOut, elevation;
  std::function<void(std::int16_t, float)> setKIn, setKOut, setElevation;
};
struct PipeLossPage {
  explicit PipeLossPage(ui::Container& page);
  ui::FlexGrid GRD_PipeData;
  ui::Label LBL_ElevDeltaUnits;
  ui::ComboBox CMB_ElevDeltaUnits;
  ui::CommandButton BTN_MakePipesSame;
  PipeLossValues Values;
  // A double-click on a pipe number: the window accepts and opens that pipe.
  std::function<void(int pipeNumber)> OpenPipe;

  ui::Layout Arrangement();
  // A double-click on a pipe number accepts the window and opens that pipe; with popups, the
  // right button on a pipe number shows the pipe's pop-up data until it is released.
  void ConnectPipes(JctWindow& window, bool popups);
  // Values of pipes no longer in the model read 0.
  void Fill(const CJctCommon& jct, bool modelJunction);
  // Reads every row back when the first row names a pipe (or is the template row).
  void Store();
  void EndEdit();
  // The rows that are pipes (0 for an empty table).
  int PipeRows() const;

 private:
  void OnValidate(int col, bool& cancel);
  void OnCellChange();
  OneClickEdit editCell_{};
};

// The flashing of a curve-data button that draws the user to it: "NumFlashes" (general
// preferences) yellow phases of 250 milliseconds, each followed by one in the button's normal
// colour. A tick changes nothing while the window loads or the button is hidden or disabled.
class ButtonFlash {
 public:
  ButtonFlash(ui::Timer& timer, ui::CommandButton& button, std::function<bool()> loading);
  // Starts the flashing; a start while it flashes, or start false, stops it.
  void Flash(bool start);

 private:
  void Tick();
  ui::Timer& timer_;
  ui::CommandButton& button_;
  std::function<bool()> loading_;
  int count_ = 0;
};

}  // namespace JctForm
