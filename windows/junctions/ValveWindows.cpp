// ValveWindows: the open-percentage table, the transient page and the cost page that the valve
// windows share.
#include "windows/junctions/ValveWindows.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctTransientData.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/JctConstraintList.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/OptControl.h"
#include "model/windows/QuickGraphForm.h"
#include "platform/ui/Services.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctWindow.h"

namespace ValveWindows {

namespace {

// The marker kept for a blank cell, which keeps "nothing entered" apart from an entered 0.
// ValveForm uses the same special value for a missing loss multiplier.
float NotGiven() { return static_cast<float>(COMMON::GetSpecialValue(3)); }

std::string Cell(const ui::FlexGrid& grid, int r, int c) { return CommonStrings::TrimBlanks(grid.textMatrix(r, c)); }
// An empty cell counts as not numeric, so blank and unreadable cells are treated alike by the
// callers.
bool CellNumeric(const ui::FlexGrid& grid, int r, int c) {
  const std::string t = Cell(grid, r, c);
  return !t.empty() && CommonNumbers::IsNumericRegional(t);
}
// Makes no check of its own; Rows and FullOpenCv call CellNumeric on the same cell first.
float CellNumber(const ui::FlexGrid& grid, int r, int c) { return CommonNumbers::ParseSingleValue(Cell(grid, r, c)); }

// The menu of a table button, popped up just below it.
void PopUpBelow(ui::Form& owner, ui::ToolBar& bar, ui::CommandButton& button) {
  // The point (0, height) is the button's lower left corner in its own coordinates; the popup
  // needs it in screen coordinates.
  const ui::Point below = owner.backend().services().clientToScreen(button, {0, button.height()});
  bar.popupMenu("Table", below.x, below.y);
}

void AddTableTools(ui::ToolBar& bar) {
  // The tool numbers 1 to 4 are the cases that OnMenu switches on, so a change here has to be made
  // there too.
  bar.addTool(1, "&Paste").description = "Paste clipboard contents into table";
  bar.addTool(2, "Clear All Data").description = "Clear all data in table";
  bar.addTool(3, "Import From File...");
  bar.addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
  // The bar itself stays hidden because its tools are reached through the popup band.
  bar.setVisible(false);
}

}  // namespace

// Gives the window a data set of its own, so that editing it does not go through the component's
// object. Without raw data it returns null and leaves the junction's file name as it was.
std::shared_ptr<CRawDataSet> ComponentCurveData(const CCustomJct& component, CJctCommon& jct) {
  if (!component.IsThereRawData(1)) return nullptr;
  auto set = std::make_shared<CRawDataSet>();
  set->CopyMeFrom(*component.RawDataSet(1));
  // The copy gives up the component's reference key, and the junction its file name, so neither
  // still names a source for the copied data.
  set->RefKey = "None";
  jct.RawDataFileName = "None";
  return set;
}

// Callers that must tell a blank box from an entered 0 test BoxText first.
float BoxNumber(const ui::TextBox& box) { return CommonNumbers::ParseSingleValue(BoxText(box)); }
std::string BoxText(const ui::TextBox& box) { return CommonStrings::TrimBlanks(box.text()); }

// Returns the index of the first option that is set, or -1 when none is. Callers that need a valid
// type raise the -1 to 0 themselves.
int Chosen(ui::ControlArray<ui::OptionButton>& options) {
  for (int i : options.indices())
    if (options[i].value()) return i;
  return -1;
}

void Choose(ui::ControlArray<ui::OptionButton>& options, int index) {
  // Clearing comes first, so an index without an option leaves the group with no choice: after
  // Choose with -1, Chosen returns -1.
  CommonControls::ClearOptionButtons(options);
  if (options.exists(index)) options[index].setValue(true);
}

// The result tells the caller whether the value may be shown; the pressure and area boxes of
// ValveForm are filled only on true.
bool SelectUnit(ui::ComboBox& combo, const std::string& unit) {
  // Only a unit the list holds: a value must never be shown against another unit.
  return JctForm::SelectListedUnit(combo, unit);
}

// The counterpart of NotGiven: a missing value becomes a blank, which Rows turns back into the
// marker, so showing and storing do not make it a 0.
std::string Shown(float value) { return COMMON::IsValuePresent(value) ? CommonNumbers::NumberToText(value) : std::string(); }

// ---- open-percentage table ------------------------------------------------------------------------

PctOpenTable::PctOpenTable(ui::Form& owner, ui::Container& page, bool threeWay)
    : FRM_OpenPct(page, "FRM_OpenPct", "Open Percentage Data"),
      GRD_PctOpen(FRM_OpenPct, "GRD_PctOpen"),
      BTN_EditPctOpenGrid(FRM_OpenPct, "BTN_EditPctOpenGrid", "Edit Table      "),
      PIC_PctOpenButton(FRM_OpenPct, "PIC_PctOpenButton"),
      BTN_ShowCVOpenPctGraph(FRM_OpenPct, "BTN_ShowCVOpenPctGraph", "Sho&w Graph..."),
      LBL_FlowAreaUnits(FRM_OpenPct, "LBL_FlowAreaUnits", "Flow Area Units:"),
      CMB_FlowAreaUnits(FRM_OpenPct, "CMB_FlowAreaUnits"),
      LBL_AutofillGrid(FRM_OpenPct, "LBL_AutofillGrid", "Open Pct Increment:"),
      CMB_AutofillGrid(FRM_OpenPct, "CMB_AutofillGrid", ui::ComboStyle::DropDown),
      BTN_AutofillGrid(FRM_OpenPct, "BTN_AutofillGrid", "Autofill"),
      LBL_OpenPctOptionalData(FRM_OpenPct, "LBL_OpenPctOptionalData", "Optional Data"),
      ABR_LocalPctOpen(owner, "ABR_LocalPctOpen"),
      owner_(owner),
      threeWay_(threeWay) {
  // The three-way table has no autofill controls; its increments arrive as menu tools 101 to 125
  // in OnMenu.
  LBL_AutofillGrid.setVisible(!threeWay);
  CMB_AutofillGrid.setVisible(!threeWay);
  BTN_AutofillGrid.setVisible(!threeWay);
  GRD_PctOpen.editable = true;
  GRD_PctOpen.move(0, 0, threeWay ? 5200 : 3900, 2400);
  GRD_PctOpen.BeforeEdit = [this](int r, int c, bool& cancel) {
    // Column 0 holds the row numbers and must not be edited. editRow_ and editCol_ name the cell
    // being edited, and 0 in both means none.
    if (c == 0) {
      editRow_ = editCol_ = 0;
      cancel = true;
      return;
    }
    editRow_ = r;
    editCol_ = c;
  };
  // One click on a data cell starts its edit; moving with the keys only selects.
  GRD_PctOpen.Click = [this] {
    // An edit already open is not started again, and when editCell refuses, the position noted by
    // BeforeEdit is cleared.
    if (GRD_PctOpen.col() > 0 && GRD_PctOpen.row() > 0 && !GRD_PctOpen.editing() && !GRD_PctOpen.editCell())
      editRow_ = editCol_ = 0;
  };
  GRD_PctOpen.AfterEdit = [this](int, int) { editRow_ = editCol_ = 0; };
  GRD_PctOpen.KeyDownEdit = [](int, int, int& key, int) {
    // Return acts as the Down key, so a column can be typed from top to bottom.
    if (key == ui::Key::Return) key = ui::Key::Down;
  };
  GRD_PctOpen.ValidateEdit = [this](int r, int c, bool& cancel) { OnValidate(r, c, cancel); };
  AddTableTools(ABR_LocalPctOpen);
  // The band name must stay "Table", the name PopUpBelow asks for.
  ABR_LocalPctOpen.addBand("Table", ui::BandType::Popup).tools = {1, 2, 3, 4};
  ABR_LocalPctOpen.Click = [this](ui::Tool& tool) { OnMenu(tool.id); };
  BTN_EditPctOpenGrid.Click = [this] { PopUpBelow(owner_, ABR_LocalPctOpen, BTN_EditPctOpenGrid); };
  PIC_PctOpenButton.picture = "dropdown";
  PIC_PctOpenButton.move(0, 0, 180, 180);
  // Runs the edit button's handler, so the arrow picture and the button open the same menu at the
  // same place.
  PIC_PctOpenButton.Click = [this] { BTN_EditPctOpenGrid.Click(); };
  BTN_AutofillGrid.Click = [this] { Autofill(); };
  CMB_FlowAreaUnits.Click = [this] {
    // Headings of the two-way table carry no unit, so there is nothing to rewrite for it.
    if (threeWay_) SetFlowAreaHeadings();
  };
  LBL_OpenPctOptionalData.setBackColor(kOptionalColor);
}

void PctOpenTable::FillLists() {
  Units::FillAreaUnitsList(CMB_FlowAreaUnits);
  CMB_AutofillGrid.clear();
  // Each listed step divides 100 evenly, but the box also takes typed text, so Autofill checks the
  // range and AutofillStep handles a remainder.
  for (const char* step : {"1", "2", "5", "10", "20", "25"}) CMB_AutofillGrid.addItem(step);
  CMB_AutofillGrid.setText("10");
}

void PctOpenTable::LayOut() {
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  FRM_OpenPct.setLayout(Column({ui::Layout(GRD_PctOpen).grow(),
                                Row({LBL_FlowAreaUnits, CMB_FlowAreaUnits, LBL_OpenPctOptionalData, Stretch()}),
                                Row({BTN_EditPctOpenGrid, PIC_PctOpenButton, BTN_ShowCVOpenPctGraph, Stretch()}),
                                Row({LBL_AutofillGrid, CMB_AutofillGrid, BTN_AutofillGrid, Stretch()})}));
}

// Column 5 exists only in the six-column three-way layout, so callers test threeWay_ or stand in
// its branch.
void PctOpenTable::SetFlowAreaHeadings() {
  const std::string unit = CMB_FlowAreaUnits.text();
  GRD_PctOpen.setTextMatrix(0, 3, "Flow Area #1\r\n(" + unit + ")");
  GRD_PctOpen.setTextMatrix(0, 5, "Flow Area #2\r\n(" + unit + ")");
}

void PctOpenTable::Setup(int dataRows) {
  ui::FlexGrid& g = GRD_PctOpen;
  if (threeWay_) {
    const int points = COMPDATA::GeneralPrefs.MaxDataPointsInTables;
    // A row count passed in wins over the preference, and 50 stands in when the preference is not
    // positive; one more row holds the headings, so 50 points need 51 rows. The two-way layout
    // does not use dataRows.
    const int n = dataRows > 0 ? dataRows : (points > 0 ? points : 50);
    g.setCols(6);
    g.setRows(n + 1);
  } else {
    g.setCols(4);
    COMMON::SetGridRowCount(g, 3);
  }
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.setTextMatrix(0, 0, "");
  g.setTextMatrix(0, 1, "Open Pct.");
  if (threeWay_) {
    g.setRowHeight(0, 425);
    g.setTextMatrix(0, 2, "Cv\r\nPipe #1");
    g.setTextMatrix(0, 4, "Cv\r\nPipe #2");
    SetFlowAreaHeadings();
    g.setColWidth(1, 900);
    g.setColWidth(2, 750);
    g.setColWidth(3, 1400);
    g.setColWidth(4, 750);
    g.setColWidth(5, 1400);
  } else {
    g.setTextMatrix(0, 2, "Cv");
    g.setTextMatrix(0, 3, "Flow Area");
  }
  // Row numbers and colours are written again on each setup because ClearAll empties the grid
  // before calling it. The coloured columns are the optional flow areas.
  for (int r = 1; r < g.rows(); ++r) {
    g.setTextMatrix(r, 0, std::to_string(r));
    g.setCell(ui::CellProp::BackColor, r, 3, static_cast<std::int32_t>(kOptionalColor));
    if (threeWay_) g.setCell(ui::CellProp::BackColor, r, 5, static_cast<std::int32_t>(kOptionalColor));
  }
  g.autoSize(0);
  if (!threeWay_) {
    // The three data columns share the table's width, leaving room for the scroll bar.
    for (int c = 1; c <= 3; ++c) g.setColAlignment(c, ui::AlignGeneral);
    const ui::Twips room = g.width() - g.colWidth(0) - 285 - 4 * ui::kTwipsPerPixel;
    // Under 900 twips the columns keep their present widths, so a very narrow grid does not
    // squeeze them until they cannot be read.
    if (room >= 3 * 300)
      for (int c = 1; c <= 3; ++c) g.setColWidth(c, room / 3);
  }
}

void PctOpenTable::EnsureDataRows(int dataRows) {
  ui::FlexGrid& g = GRD_PctOpen;
  // The heading row is included in rows(), so 11 rows hold 10 points and the test must be "greater
  // than". The grid is never made smaller here.
  if (g.rows() > dataRows) return;
  if (threeWay_) {
    Setup(dataRows);
    return;
  }
  const int first = g.rows();
  // Only new rows are added and numbered, so cells already filled stay. The three-way table goes
  // through the whole setup instead.
  g.setRows(dataRows + 1);
  for (int r = first; r < g.rows(); ++r) {
    g.setTextMatrix(r, 0, std::to_string(r));
    g.setCell(ui::CellProp::BackColor, r, 3, static_cast<std::int32_t>(kOptionalColor));
  }
}

void PctOpenTable::Show(const CRawDataSet* table) {
  // With no table the grid and the unit selection stay as they are.
  if (!table) return;
  const std::int16_t groups = threeWay_ ? 4 : 2;
  // Every stored point gets a row: OK rebuilds the table from the rows, so a point without one
  // would be lost even when nothing was changed.
  EnsureDataRows(table->NumDataPoints());
  for (std::int16_t k = 1; k <= table->NumDataPoints() && k < GRD_PctOpen.rows(); ++k) {
    GRD_PctOpen.setTextMatrix(k, 1, Shown(table->XValue(k)));
    // Group y goes to column 1 + y. In the three-way table groups 1 to 4 are the first Cv, first
    // flow area, second Cv and second flow area, which is the order Rows reads back.
    for (std::int16_t y = 1; y <= groups; ++y) GRD_PctOpen.setTextMatrix(k, 1 + y, Shown(table->YValue(k, y)));
  }
  SelectUnit(CMB_FlowAreaUnits, table->YUnits(2));
  // The headings contain the unit's text, so they are rewritten after the unit has been selected.
  if (threeWay_) SetFlowAreaHeadings();
}

std::vector<PctOpenRow> PctOpenTable::Rows() const {
  std::vector<PctOpenRow> rows;
  const int groups = threeWay_ ? 4 : 2;
  for (int r = 1; r < GRD_PctOpen.rows(); ++r) {
    // A row without a readable percentage is skipped whatever else it holds, so gaps between rows
    // do no harm.
    if (!CellNumeric(GRD_PctOpen, r, 1)) continue;
    PctOpenRow row;
    row.pct = CellNumber(GRD_PctOpen, r, 1);
    // All values start as not given. The two-way table fills at most the first two, and the others
    // keep the marker.
    row.values.fill(NotGiven());
    bool any = false;
    for (int y = 0; y < groups; ++y)
      if (CellNumeric(GRD_PctOpen, r, 2 + y)) {
        row.values[static_cast<std::size_t>(y)] = CellNumber(GRD_PctOpen, r, 2 + y);
        any = true;
      }
    // A two-way row with a percentage alone is left out, while a three-way row is kept. After an
    // autofill by 10 with nothing typed and no older values, the two-way table yields just its
    // first row, 0 with 0 and 0.
    if (any || threeWay_) rows.push_back(row);
  }
  return rows;
}

// Looks for the 100% row by comparing text, after cutting trailing zeros behind a point or comma.
// "100.00" becomes "100." and then "100", while "100.5" stays and does not match.
float PctOpenTable::FullOpenCv() const {
  for (int r = 1; r < GRD_PctOpen.rows(); ++r) {
    std::string pct = Cell(GRD_PctOpen, r, 1);
    const std::size_t dot = pct.find_first_of(".,");
    // Zeros are cut only when there is a decimal sign; otherwise "100" itself would shrink to "1".
    if (dot != std::string::npos) {
      while (!pct.empty() && pct.back() == '0' && pct.size() > dot + 1) pct.pop_back();
      if (pct.size() == dot + 1) pct.pop_back();
    }
    if (pct != "100" || !CellNumeric(GRD_PctOpen, r, 2)) continue;
    const float cv = CellNumber(GRD_PctOpen, r, 2);
    // A 100% row with a Cv of 0 does not count and the search goes on. The final -1 is what
    // CheckFormData tests for.
    if (cv > 0) return cv;
  }
  return -1.0f;
}

bool PctOpenTable::HasFirstRow() const {
  // The row count is tested first, so row 1 is not read from a grid that has only its headings.
  return GRD_PctOpen.rows() > 1 && CommonStrings::IsTextSpecified(Cell(GRD_PctOpen, 1, 1));
}

void PctOpenTable::OnValidate(int row, int col, bool& cancel) {
  (void)row;
  const std::string text = CommonStrings::TrimBlanks(GRD_PctOpen.editText());
  // A blank entry is accepted, which lets the user empty a cell.
  if (text.empty()) return;
  if (!CommonNumbers::IsNumericRegional(text)) {
    COMMON::ShowMessageBox("Only real numbers are allowed. Please enter a new value.", COMMON::kMsgExclamation);
    cancel = true;
    return;
  }
  // Flow area (columns 3 and 5) is the default case, with no upper limit. The percentage in column
  // 1 may run from 0 to 100, both included, and a Cv has the lower limit of 0 alone.
  std::string label = "Flow Area";
  float maximum = 0.0f;
  int maximumMode = CommonControls::kNoMaximum;
  if (col == 1) {
    label = "Open Percentage";
    maximum = 100.0f;
    maximumMode = CommonControls::kLimitAllowed;
  } else if (col == 2 || col == 4) {
    label = "Cv";
  }
  std::string message;
  bool failed = false;
  CommonControls::CheckValueLimits(text, label, 0.0f, CommonControls::kLimitAllowed, maximum, maximumMode, true, message, failed);
  if (failed) cancel = true;
}

void PctOpenTable::OnMenu(int tool) {
  // The hourglass lasts until the method returns, so it covers a paste or import as a whole.
  ui::HourglassGuard hourglass(owner_.backend().services());
  switch (tool) {
    case 1: Junction::PasteGridFromClipboard(GRD_PctOpen); break;
    case 2: ClearAll(); break;
    case 3: Junction::ImportXYDataFile(GRD_PctOpen, 0); break;
    case 4: Junction::CopyGridToClipboard(GRD_PctOpen, false, false); break;
    default:
      // The tool number carries the increment: tool 110 fills the table in steps of 10.
      if (threeWay_ && tool >= 101 && tool <= 125) AutofillStep(tool - 100);
      break;
  }
}

void PctOpenTable::ClearAll() {
  GRD_PctOpen.clear();
  // Clearing takes the headings and row numbers with it, so the layout has to be built again
  // before Cleared tells the window.
  Setup();
  if (Cleared) Cleared();
}

void PctOpenTable::Autofill() {
  const int step = CommonNumbers::ParseIntegerValue(CMB_AutofillGrid.text());
  if (step <= 0 || step > 100) {
    COMMON::ShowMessageBox(step <= 0 ? "Increment values must be greater than zero." : "Increment values cannot be greater than 100.",
                           COMMON::kMsgExclamation);
    // The focus moves only to a box that can take it, since the box may be hidden or disabled.
    if (CMB_AutofillGrid.visible() && CMB_AutofillGrid.enabled()) CMB_AutofillGrid.setFocus();
    return;
  }
  AutofillStep(step);
}

void PctOpenTable::AutofillStep(int step) {
  // OnMenu calls this directly, without the range check in Autofill. A step of 0 would keep the
  // loop below from ending.
  if (step <= 0) return;
  ui::FlexGrid& g = GRD_PctOpen;
  bool any = false;
  for (int r = 1; r < g.rows() && !any; ++r) any = !Cell(g, r, 1).empty();
  // The question comes before anything is changed, so any answer but OK (1) leaves the table as it
  // was.
  if (any && COMMON::ShowMessageBox("Overwrite existing percentage data?", 1 | COMMON::kMsgQuestion) != 1)
    return;
  std::vector<int> values;
  // A step of 30 gives 0, 30, 60, 90. The two-way table then gets 100 added as a fifth point,
  // while the three-way table ends with 0, 30, 60, 100.
  for (int v = 0; v <= 100; v += step) values.push_back(v);
  // The valve tables end on an added 100; the three-way table's last step becomes 100.
  if (values.back() != 100) {
    if (threeWay_ && values.size() > 1) values.back() = 100;
    else values.push_back(100);
  }
  // Rows must exist before they are written: a step of 1 gives 101 values and needs as many data
  // rows.
  EnsureDataRows(static_cast<int>(values.size()));
  // Only the percentages are cleared. Cv and flow area entries keep their rows and so end up
  // beside the new percentages, except in row 1, which is set to 0 below.
  for (int r = 1; r < g.rows(); ++r) g.setTextMatrix(r, 1, "");
  for (std::size_t i = 0; i < values.size(); ++i) g.setTextMatrix(static_cast<int>(i) + 1, 1, std::to_string(values[i]));
  g.setTextMatrix(1, 2, "0");
  g.setTextMatrix(1, 3, "0");
  g.topRow = 1;
  if (g.rows() > 2) {
    // Row 1 is already filled with zeros, so typing starts at the Cv of the second point.
    g.select(2, 2);
    g.editCell();
  }
}

void PctOpenTable::ShowGraph(const CRawDataSet& table, std::int16_t jctNumber) {
  // A second column is drawn only when it holds a value: the quick graph draws nothing for an
  // empty one.
  const float threshold = static_cast<float>(COMMON::GetSpecialValue(0, true));
  // One value above the threshold is enough for the group to be drawn.
  const auto given = [&](std::int16_t group) {
    for (std::int16_t k = 1; k <= table.NumDataPoints(); ++k)
      if (table.YValue(k, group) > threshold) return true;
    return false;
  };
  const std::string title = "Junction J" + std::to_string(jctNumber);
  // The second curve is the second Cv (group 3) for a three-way valve and the flow area (group 2)
  // otherwise; 0 is passed when that group holds no value.
  if (threeWay_)
    QuickGraphForm::ShowQuickGraphOfDataSet(owner_, table, "Open Percent", "CV", title, given(3) ? std::int16_t{-3} : std::int16_t{0}, {},
                                            "CV #1", "CV #2");
  else
    QuickGraphForm::ShowQuickGraphOfDataSet(owner_, table, "Open Percent", "CV", title, given(2) ? std::int16_t{2} : std::int16_t{0},
                                            "Flow Area (" + CMB_FlowAreaUnits.text() + ")", "CV", "Flow Area");
}

// ---- cost page -----------------------------------------------------------------------------------------

CostPage::CostPage(ui::Form& owner, ui::Container& page, std::int16_t family)
    : FRM_IncludeCost(page, "FRM_IncludeCost", "Optimization"),
      OPT_IncludeCost(FRM_IncludeCost, "OPT_IncludeCost",
                      {"Do Not Inclu&de Cost", "Include Cost in Cost &Report Only", "&Include Cost in Cost Report and Objective"}),
      LBL_Constraints(page, "LBL_Constraints", "Constraint &Sets:"),
      LST_Constraints(page, "LST_Constraints"),
      BTN_SelectConstraint(page, "BTN_SelectConstraint", {"All", "None", "Invert"}),
      LBL_CostsInfo(page, "LBL_CostsInfo", "Cost Information:"),
      LST_CostsInfo(page, "LST_CostsInfo"),
      BTN_SetJctCost(page, "BTN_SetJctCost", "Cost Application..."),
      BTN_Constraints(page, "BTN_Constraints", "Opt. &Parameters..."),
      BTN_OptSummary(page, "BTN_OptSummary", "Opt. Summar&y..."),
      owner_(owner),
      family_(family) {
  LST_Constraints.multiSelect = ui::MultiSelect::Extended;
  LST_CostsInfo.tabStops = {50};
  // Button 0 selects all sets, button 1 none, and button 2 turns each selection round.
  BTN_SelectConstraint.Click = [this](int i) {
    for (int k = 0; k < LST_Constraints.listCount(); ++k)
      LST_Constraints.setSelected(k, i == 0 ? true : i == 1 ? false : !LST_Constraints.selected(k));
  };
  BTN_SetJctCost.Click = [this] {
    // The page can sit in any form; if its owner is not a JctWindow the button does nothing.
    if (auto* window = dynamic_cast<JctWindow*>(&owner_)) window->OpenCostApplication(LST_CostsInfo);
  };
  BTN_OptSummary.Click = [this] {
    if (auto* window = dynamic_cast<JctWindow*>(&owner_)) window->ShowOptimizationSummary();
  };
}

// Family 9 has its own constraint manager. ListKind makes the same distinction, and the two must
// agree because they are passed together when the list is loaded.
const CConstraintManager& CostPage::Manager() const {
  return family_ == 9 ? Optimization::ControlValveConstraints : Optimization::GeneralJctConstraints;
}

std::int16_t CostPage::ListKind(std::int16_t jctType) const { return family_ == 9 ? std::int16_t{-2} : jctType; }

void CostPage::EditParameters(ui::TabbedDialog& tabs) {
  auto* window = dynamic_cast<JctWindow*>(&owner_);
  if (!window) return;
  const int current = LST_Constraints.listIndex();
  // With no current row an empty name is passed, so the list is never read at index -1.
  window->ShowOptimizationParameters(family_, current >= 0 && current < LST_Constraints.listCount() ? LST_Constraints.list(current) : "");
  if (ParametersClosed) ParametersClosed();
  // The list is reloaded because its sets may have changed in the parameters window, and the icon
  // follows last because it counts the selected rows.
  JctWindow::ReloadConstraintList(LST_Constraints, BTN_SelectConstraint, Manager(), ListKind(window->JctType()));
  UpdateTabIcon(tabs);
}

void CostPage::Show(const CJctCommon& jct, const CJctType& type, const JctConstraintList& constraints, ui::TabbedDialog& tabs) {
  LST_Constraints.clear();
  Manager().LoadConstraintList(LST_Constraints, ListKind(jct.JctType));
  for (std::int16_t k = 1; k <= constraints.NumConstraints(); ++k) {
    // The list has to be loaded before this, since stored names are looked up in it; a name that
    // is not found is passed over.
    const int at = LST_Constraints.findItem(constraints.ConstraintName(k));
    if (at >= 0) LST_Constraints.setSelected(at, true);
  }
  for (int i = 0; i < 3; ++i) BTN_SelectConstraint[i].setEnabled(LST_Constraints.listCount() > 0);
  CommonControls::ClearOptionButtons(OPT_IncludeCost);
  const std::int32_t flag = type.OptimizeFlag();
  // Flags 0, 2 and 3 stand for options 0, 1 and 2. Another flag leaves no option chosen, and Xfer
  // then leaves the stored flag untouched.
  if (flag == 0) OPT_IncludeCost[0].setValue(true);
  else if (flag == 2) OPT_IncludeCost[1].setValue(true);
  else if (flag == 3) OPT_IncludeCost[2].setValue(true);
  Junction::BuildCostSettingsText(LST_CostsInfo, jct);
  UpdateTabIcon(tabs);
}

void CostPage::UpdateTabIcon(ui::TabbedDialog& tabs) {
  int selected = 0;
  for (int k = 0; k < LST_Constraints.listCount(); ++k)
    if (LST_Constraints.selected(k)) ++selected;
  const int cost = Chosen(OPT_IncludeCost);
  // The icon gets the option index lowered by one beside the index itself: option 2 passes 1 and
  // 2, option 0 passes -1 and 0.
  Junction::SetOptimizationTabIcon(tabs, static_cast<std::int16_t>(cost - 1), static_cast<std::int16_t>(cost),
                                   static_cast<std::int16_t>(selected));
  // Cost details are open only when cost is included (option 1 or 2) and the objective category is
  // 10 as well.
  const bool costInfo = cost > 0 && Optimization::OptControl.ObjectiveCategory == 10;
  LBL_CostsInfo.setEnabled(costInfo);
  LST_CostsInfo.setEnabled(costInfo);
  BTN_SetJctCost.setEnabled(costInfo);
}

void CostPage::Xfer(CJctType& type, JctConstraintList& constraints) {
  // The stored sets are replaced by the present selection; without clearing, a set the user has
  // deselected would remain.
  constraints.ClearConstraints();
  for (int k = 0; k < LST_Constraints.listCount(); ++k)
    if (LST_Constraints.selected(k)) constraints.AddConstraint(LST_Constraints.list(k));
  const int cost = Chosen(OPT_IncludeCost);
  // Turns the option index back into the flag that Show reads, so option 1 is stored as 2 and
  // option 2 as 3.
  if (cost == 0) type.SetOptimizeFlag(0);
  else if (cost == 1) type.SetOptimizeFlag(2);
  else if (cost == 2) type.SetOptimizeFlag(3);
}

}  // namespace ValveWindows
