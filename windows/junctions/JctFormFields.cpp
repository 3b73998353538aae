/*
 * Moves data between the controls of junction windows and the model, and keeps dependent controls
 * in step with what the user picks. The cost page and the pipe table follow the same path: Show or
 * Fill loads the controls from a junction, event handlers react to edits, and Store writes the
 * result back. The pipe table reaches its numbers through the functions in Values, so those must
 * be set before a model junction is filled or any rows are stored. The button flasher is separate
 * and runs from timer ticks, counting its yellow phases in count_.
 */
#include "windows/junctions/JctFormFields.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/OptControl.h"
#include "windows/junctions/JctWindow.h"

namespace JctForm {

// Scans in index order and stops at the first option set. The -1 result matters to callers:
// CostPage::Store then leaves the stored flag alone, and CostPage::MarkTab disables the cost
// information.
int Chosen(ui::ControlArray<ui::OptionButton>& options) {
  for (int i : options.indices())
    if (options[i].value()) return i;
  return -1;
}

void Choose(ui::ControlArray<ui::OptionButton>& options, int index) {
  // Clearing comes first so that an index the group lacks ends with no option set instead of the
  // previous one.
  CommonControls::ClearOptionButtons(options);
  if (options.exists(index)) options[index].setValue(true);
}

std::string Text(const ui::TextBox& box) { return CommonStrings::TrimBlanks(box.text()); }

float Number(const ui::TextBox& box) { return CommonNumbers::ParseSingleValue(Text(box)); }

bool SelectListedUnit(ui::ComboBox& units, const std::string& unit) {
  // An unspecified unit skips the search and counts as not found, so it can never match a list
  // entry.
  const int at = CommonStrings::IsTextSpecified(unit) ? CommonControls::FindComboItem(units, unit) : -1;
  if (at < 0) return false;
  units.setListIndex(at);
  return true;
}

bool ShowWithUnit(ui::TextBox& box, ui::ComboBox& units, float value, const std::string& unit) {
  // Emptied before the unit is looked up, so a failed lookup leaves no old number standing beside
  // an unrelated unit. If the box is still empty when ReadWithUnit runs, 0 and "None" are stored.
  box.setText("");
  if (!SelectListedUnit(units, unit)) return false;
  box.setText(CommonNumbers::NumberToText(value));
  return true;
}

void ReadWithUnit(const ui::TextBox& box, const ui::ComboBox& units, float& value, std::string& unit) {
  // The box alone decides: blanks count as empty, and the unit still selected in the list is then
  // ignored.
  if (Text(box).empty()) {
    value = 0.0f;
    unit = "None";
  } else {
    value = Number(box);
    unit = units.text();
  }
}

// ---- include-cost page -------------------------------------------------------------------------

CostPage::CostPage(ui::TabbedDialog& tabs, int pageIndex)
    : FRM_IncludeCost(tabs.page(pageIndex), "FRM_IncludeCost", "Optimization"),
      OPT_IncludeCost(FRM_IncludeCost, "OPT_IncludeCost",
                      {"Do Not Inclu&de Cost", "Include Cost in Cost &Report Only", "&Include Cost in Cost Report and Objective"}),
      LBL_CostsInfo(tabs.page(pageIndex), "LBL_CostsInfo", "Cost Information:"),
      LST_CostsInfo(tabs.page(pageIndex), "LST_CostsInfo"),
      BTN_SetJctCost(tabs.page(pageIndex), "BTN_SetJctCost", "Cost Application..."),
      LBL_Constraints(tabs.page(pageIndex), "LBL_Constraints", "Constraint &Sets:"),
      LST_Constraints(tabs.page(pageIndex), "LST_Constraints"),
      BTN_SelectConstraint(tabs.page(pageIndex), "BTN_SelectConstraint", {"All", "None", "Invert"}),
      BTN_Constraints(tabs.page(pageIndex), "BTN_Constraints", "Opt. &Parameters..."),
      BTN_OptSummary(tabs.page(pageIndex), "BTN_OptSummary", "Opt. Summar&y..."),
      tabs_(tabs) {
  LST_Constraints.multiSelect = ui::MultiSelect::Extended;
  // Button 0 selects all sets, 1 none, and 2 flips each one. MarkTab runs once after the loop,
  // when the selection is complete, because it counts the selected rows.
  BTN_SelectConstraint.Click = [this](int i) {
    for (int k = 0; k < LST_Constraints.listCount(); ++k)
      LST_Constraints.setSelected(k, i == 0 ? true : i == 1 ? false : !LST_Constraints.selected(k));
    MarkTab();
  };
  LST_Constraints.Click = [this] { MarkTab(); };
  OPT_IncludeCost.Click = [this](int) { MarkTab(); };
  // The hosting form is looked up at click time; on a form that is not a JctWindow the click does
  // nothing.
  BTN_SetJctCost.Click = [this] {
    if (auto* window = dynamic_cast<JctWindow*>(&BTN_SetJctCost.form())) window->OpenCostApplication(LST_CostsInfo);
  };
  BTN_Constraints.Click = [this] { EditParameters(); };
  BTN_OptSummary.Click = [this] {
    if (auto* window = dynamic_cast<JctWindow*>(&BTN_OptSummary.form())) window->ShowOptimizationSummary();
  };
}

void CostPage::EditParameters() {
  auto* window = dynamic_cast<JctWindow*>(&BTN_Constraints.form());
  if (!window) return;
  // The list index can be negative when no row is current, so it is range-checked before use and
  // an empty name is passed instead.
  const int current = LST_Constraints.listIndex();
  window->ShowOptimizationParameters(0, current >= 0 && current < LST_Constraints.listCount() ? LST_Constraints.list(current) : "");
  JctWindow::ReloadConstraintList(LST_Constraints, BTN_SelectConstraint, Optimization::GeneralJctConstraints, window->JctType());
  // Reloading can drop selected sets, so the tab picture is worked out again from the new count.
  MarkTab();
}

void CostPage::Show(const CJctCommon& jct) {
  // Cleared first because a flag other than 0, 2 or 3 sets no option. With flag 1, for example,
  // Chosen returns -1 and Store later leaves the 1 in place.
  CommonControls::ClearOptionButtons(OPT_IncludeCost);
  const CJctType* type = jct.SpecificJunctionType();
  // A junction without a specific type object is shown as flag 0, and further down as having no
  // constraint sets.
  const std::int32_t flag = type ? type->OptimizeFlag() : 0;
  if (flag == 0) OPT_IncludeCost[0].setValue(true);
  else if (flag == 2) OPT_IncludeCost[1].setValue(true);
  else if (flag == 3) OPT_IncludeCost[2].setValue(true);
  Junction::BuildCostSettingsText(LST_CostsInfo, jct);
  const bool constraints = type && type->JctHasConstraints;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_Constraints, &LST_Constraints, &BTN_SelectConstraint[0],
                                                            &BTN_SelectConstraint[1], &BTN_SelectConstraint[2],
                                                            &BTN_Constraints, &BTN_OptSummary})
    c->setVisible(constraints);
  // Emptied before the early return, so a type without constraint sets gives SelectedConstraints a
  // count of 0 rather than rows from the junction shown before.
  LST_Constraints.clear();
  if (!constraints) {
    MarkTab();
    return;
  }
  Optimization::GeneralJctConstraints.LoadConstraintList(LST_Constraints, jct.JctType);
  // Constraint names are numbered from 1, while list rows start at 0. The type pointer needs no
  // check here, since the constraints flag is true only when it is not null.
  for (std::int16_t i = 1; i <= type->NumConstraints(); ++i) {
    const int at = LST_Constraints.findItem(type->ConstraintName(i));
    if (at >= 0) LST_Constraints.setSelected(at, true);
  }
  for (int i = 0; i < 3; ++i) BTN_SelectConstraint[i].setEnabled(LST_Constraints.listCount() > 0);
  MarkTab();
}

void CostPage::Store(CJctCommon& jct) {
  CJctType* type = jct.SpecificJunctionType();
  if (!type) return;
  const int chosen = Chosen(OPT_IncludeCost);
  // Option indexes and stored flags differ: 0 stays 0, 1 becomes 2 and 2 becomes 3, the reverse of
  // the mapping in Show.
  if (chosen == 0) type->SetOptimizeFlag(0);
  else if (chosen == 1) type->SetOptimizeFlag(2);
  else if (chosen == 2) type->SetOptimizeFlag(3);
  // Leaving before the clear keeps whatever names a type without constraint sets may hold.
  if (!type->JctHasConstraints) return;
  // The stored names are rebuilt from the list, so a name that Show could not find in the list is
  // gone after this.
  type->ClearConstraints();
  for (int k = 0; k < LST_Constraints.listCount(); ++k)
    if (LST_Constraints.selected(k)) type->AddConstraint(LST_Constraints.list(k));
}

int CostPage::SelectedConstraints() const {
  int count = 0;
  for (int k = 0; k < LST_Constraints.listCount(); ++k)
    if (LST_Constraints.selected(k)) ++count;
  return count;
}

void CostPage::MarkTab() {
  const int cost = Chosen(OPT_IncludeCost);
  // Both numbers derive from the option index: option 2 passes 1 and 2, option 0 passes -1 and 0,
  // and no option passes -2 and -1.
  Junction::SetOptimizationTabIcon(tabs_, static_cast<std::int16_t>(cost - 1), static_cast<std::int16_t>(cost),
                                   static_cast<std::int16_t>(SelectedConstraints()));
  const bool costInfo = cost > 0 && Optimization::OptControl.ObjectiveCategory == 10;
  LBL_CostsInfo.setEnabled(costInfo);
  LST_CostsInfo.setEnabled(costInfo);
  BTN_SetJctCost.setEnabled(costInfo);
}

ui::Layout CostPage::Arrangement(bool constraints) {
  using ui::lay::Column;
  using ui::lay::Row;
  FRM_IncludeCost.setLayout(Column({OPT_IncludeCost[0], OPT_IncludeCost[1], OPT_IncludeCost[2]}));
  if (!constraints)
    return Row({Column({FRM_IncludeCost, ui::lay::Stretch()}),
                Column({LBL_CostsInfo, ui::Layout(LST_CostsInfo).grow(), Row({BTN_SetJctCost, ui::lay::Stretch()})}).grow()});
  return Row({Column({FRM_IncludeCost, LBL_Constraints, ui::Layout(LST_Constraints).grow(),
                      Row({BTN_SelectConstraint[0], BTN_SelectConstraint[1], BTN_SelectConstraint[2]}),
                      Row({BTN_Constraints, BTN_OptSummary})}),
              Column({LBL_CostsInfo, ui::Layout(LST_CostsInfo).grow(), Row({BTN_SetJctCost, ui::lay::Stretch()})}).grow()});
}

void OneClickEdit::Begin(ui::FlexGrid& grid, int r, int c) {
  // Opening the editor can raise BeforeEdit again, so a second call must return without calling
  // editCell once more. For cell (3, 2) the first call records {3, 2, true} and opens the editor;
  // a nested call finds opening true and lets the edit go on. Once the editor is closed both tests
  // are false, and a leftover cell is simply overwritten.
  if ((row != 0 || col != 0) && (opening || grid.editing())) return;
  *this = {r, c, true};
  // After success the row and column stay recorded and grid.editing() takes over as the guard. On
  // failure the record is wiped, as a lasting opening flag would block every later Begin.
  if (grid.editCell()) opening = false;
  else Forget();
}

// ---- per-pipe loss page -------------------------------------------------------------------------

PipeLossPage::PipeLossPage(ui::Container& page)
    : GRD_PipeData(page, "GRD_PipeData"),
      LBL_ElevDeltaUnits(page, "LBL_ElevDeltaUnits", "Elevation Units:"),
      CMB_ElevDeltaUnits(page, "CMB_ElevDeltaUnits"),
      BTN_MakePipesSame(page, "BTN_MakePipesSame", "Make All Pipes Same &K Factor") {
  ui::FlexGrid& g = GRD_PipeData;
  g.setCols(5);
  g.setRows(2);
  g.setFixedCols(1);
  g.setFixedRows(1);
  g.editable = true;
  const char* const kHeaders[] = {"Pipe", "Dir.", "K - Flow\r\ninto pipe", "K - Flow\r\nout of pipe", "Distance above\r\nElevation"};
  const ui::Twips kWidths[] = {600, 500, 900, 1000, 1500};
  for (int c = 0; c < 5; ++c) {
    g.setTextMatrix(0, c, kHeaders[c]);
    g.setColWidth(c, kWidths[c]);
  }
  g.setRowHeight(0, 450);
  // One click on a loss factor or distance opens its editor; pipe numbers and directions are
  // never edited.
  g.BeforeEdit = [this](int r, int c, bool& cancel) {
    // Refusing the edit also drops the recorded cell, so the next value cell starts afresh.
    if (c < 2) {
      editCell_.Forget();
      cancel = true;
      return;
    }
    editCell_.Begin(GRD_PipeData, r, c);
  };
  g.AfterEdit = [this](int, int) { editCell_.Forget(); };
  g.ValidateEdit = [this](int, int c, bool& cancel) { OnValidate(c, cancel); };
  // Enter takes the cursor to the next pipe's cell.
  g.KeyDownEdit = [](int, int, int& key, int) {
    if (key == ui::Key::Return) key = ui::Key::Down;
  };
  g.RowColChange = [this] { OnCellChange(); };
  g.DblClick = [this] {
    if (GRD_PipeData.col() != 0 || !OpenPipe) return;
    const int number = CommonNumbers::ParseIntegerValue(GRD_PipeData.textMatrix(GRD_PipeData.row(), 0));
    if (number > 0) OpenPipe(number);
  };
  BTN_MakePipesSame.Click = [this] {
    // The current cell's text is copied as it stands into every row below the header, its own
    // included; the pipe and direction columns are left out.
    const int col = GRD_PipeData.col();
    if (col < 2) return;
    const std::string text = GRD_PipeData.textMatrix(GRD_PipeData.row(), col);
    for (int r = 1; r < GRD_PipeData.rows(); ++r) GRD_PipeData.setTextMatrix(r, col, text);
  };
}

ui::Layout PipeLossPage::Arrangement() {
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  GRD_PipeData.move(0, 0, 4500, 1500);
  return Column({Row({ui::Layout(GRD_PipeData).grow(), Column({Row({LBL_ElevDeltaUnits, CMB_ElevDeltaUnits}), BTN_MakePipesSame, Stretch()})}).grow()});
}

void PipeLossPage::ConnectPipes(JctWindow& window, bool popups) {
  // The handlers keep a reference to the window, so it must outlive this page's use of them.
  OpenPipe = [&window](int number) {
    if (window.CurrentJctIndex <= 0) return;
    window.JumpToPipeIndex = WORKMOD::GetPipeIndex(number);
    // The index is stored on the window before the jump runs, and a number that gives no positive
    // index does not jump.
    if (window.JumpToPipeIndex > 0) window.BTN_Jump_Click();
  };
  if (!popups) return;
  GRD_PipeData.MouseDown = [this, &window](int button, int, ui::Twips x, ui::Twips y) {
    if (button != ui::RightButton || window.PipePopupShown() || window.CurrentJctIndex <= 0) return;
    // Only the pipe-number column below the header row responds, so x must be less than the first
    // column's width and y greater than the header's height.
    if (x >= GRD_PipeData.colWidth(0) || y <= GRD_PipeData.rowHeight(0)) return;
    window.ShowPipePopup(Junction::GetGridRowAtPosition(GRD_PipeData, y), GRD_PipeData, x, y, 200);
  };
  GRD_PipeData.MouseUp = [&window](int button, int, ui::Twips, ui::Twips) {
    if (button == ui::RightButton) window.HidePipePopup();
  };
}

void PipeLossPage::Fill(const CJctCommon& jct, bool modelJunction) {
  ui::FlexGrid& g = GRD_PipeData;
  // Shrinking to the header discards the previous junction's rows. With no pipes the first data
  // row is then blank, which is how PipeRows recognises an empty table.
  g.setRows(1);
  if (!modelJunction) {
    g.setRows(2);
    const char* const kAll[] = {"All", "In", "0", "0", "0"};
    for (int c = 0; c < 5; ++c) g.setTextMatrix(1, c, kAll[c]);
  } else {
    const std::int16_t count = jct.NumberOfPipes();
    // One row is added for the header: 3 pipes give 4 rows. Without pipes there are still 2,
    // because row 1 is hidden and shown by number below.
    g.setRows(count > 0 ? count + 1 : 2);
    for (std::int16_t i = 1; i <= count; ++i) {
      // The sign carries the direction and the magnitude the pipe number: -12 is shown as "12" and
      // "Out", 12 as "12" and "In".
      const std::int16_t signedNumber = jct.PipeNumber(i);
      const int number = std::abs(signedNumber);
      g.setTextMatrix(i, 0, std::to_string(number));
      g.setRowData(i, number);
      g.setTextMatrix(i, 1, signedNumber > 0 ? "In" : "Out");
      if (WORKMOD::GetPipeIndex(number) <= 0) {
        for (int c = 2; c <= 4; ++c) g.setTextMatrix(i, c, "0");
        continue;
      }
      const float kIn = Values.kIn(i), kOut = Values.kOut(i);
      // Zero and negative loss factors appear as "0", while the elevation distance is shown with
      // its sign.
      g.setTextMatrix(i, 2, kIn > 0 ? CommonNumbers::NumberToText(kIn) : "0");
      g.setTextMatrix(i, 3, kOut > 0 ? CommonNumbers::NumberToText(kOut) : "0");
      g.setTextMatrix(i, 4, CommonNumbers::NumberToText(Values.elevation(i)));
    }
  }
  for (int r = 1; r < g.rows(); ++r) g.setRowHeight(r, 285);
  // Every cell is centred at the foot of its cell.
  for (int c = 0; c < g.cols(); ++c) g.setColAlignment(c, ui::AlignCenterBottom);
  // A junction without pipes keeps one row that names no pipe; it is not shown.
  const bool noPipes = modelJunction && jct.NumberOfPipes() <= 0;
  // Set on each fill, so a row hidden for a junction without pipes comes back for the next one
  // that has some.
  g.setRowHidden(1, noPipes);
  // Selecting column 1 means the copy button starts disabled until a value column is entered.
  g.select(noPipes ? 0 : 1, 1);
  OnCellChange();
}

int PipeLossPage::PipeRows() const {
  const std::string first = CommonStrings::TrimBlanks(GRD_PipeData.textMatrix(1, 0));
  // The "All" row counts as one row, so Store writes it back under index 1.
  return first.empty() || first == "0" ? 0 : GRD_PipeData.rows() - 1;
}

void PipeLossPage::Store() {
  // Text in a cell editor still open is committed first; otherwise the loop would read the cell's
  // earlier text.
  EndEdit();
  const int rows = PipeRows();
  for (int r = 1; r <= rows; ++r) {
    const std::int16_t i = static_cast<std::int16_t>(r);
    // Grid row r matches the 1-based pipe index used by Fill, so the rows must keep the order in
    // which they were filled.
    Values.setKIn(i, CommonNumbers::ParseSingleValue(GRD_PipeData.textMatrix(r, 2)));
    Values.setKOut(i, CommonNumbers::ParseSingleValue(GRD_PipeData.textMatrix(r, 3)));
    Values.setElevation(i, CommonNumbers::ParseSingleValue(GRD_PipeData.textMatrix(r, 4)));
  }
}

void PipeLossPage::EndEdit() {
  if (GRD_PipeData.editing()) GRD_PipeData.commitEdit();
}

void PipeLossPage::OnValidate(int col, bool& cancel) {
  const std::string text = CommonStrings::TrimBlanks(GRD_PipeData.editText());
  // A blank entry is replaced by "0" and accepted, so it never reaches the numeric check.
  if (text.empty()) {
    GRD_PipeData.setEditText("0");
    return;
  }
  const auto refuse = [&](const std::string& message) {
    COMMON::Beep();
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
    cancel = true;
  };
  // The numeric check covers each editable column, the sign check only the two loss factors: -5 is
  // refused in column 2 but accepted as a distance in column 4.
  if (!CommonNumbers::IsNumericRegional(text)) refuse("Only real numbers are allowed for loss factors. Please enter a new loss factor.");
  else if ((col == 2 || col == 3) && CommonNumbers::ParseSingleValue(text) < 0)
    refuse("Loss factors cannot be negative. Please enter a new loss factor.");
}

void PipeLossPage::OnCellChange() {
  const int col = GRD_PipeData.col();
  if (col == 2 || col == 3) BTN_MakePipesSame.setCaption("Make All Pipes Same &K Factor");
  else if (col == 4) BTN_MakePipesSame.setCaption("Ma&ke All Pipes Same Elevation");
  // In columns 0 and 1 the caption keeps its last wording and the button is disabled.
  BTN_MakePipesSame.setEnabled(col >= 2);
}

// ---- flashing curve-data button ---------------------------------------------------------------

ButtonFlash::ButtonFlash(ui::Timer& timer, ui::CommandButton& button, std::function<bool()> loading)
    : timer_(timer), button_(button), loading_(std::move(loading)) {
  // The timer keeps a pointer to this object, so the object must stay in place for as long as the
  // timer can tick.
  timer_.Tick = [this] { Tick(); };
}

void ButtonFlash::Flash(bool start) {
  if (COMPDATA::GeneralPrefs.NumFlashes == 0) return;
  // Reset for a stop as well as a start, so a later run counts its flashes from zero.
  count_ = 0;
  if (start && !timer_.running()) {
    timer_.setInterval(250);
    timer_.setEnabled(true);
  } else {
    timer_.setEnabled(false);
    button_.setBackColor(ui::kButtonFace);
  }
}

void ButtonFlash::Tick() {
  // A skipped tick leaves the count and the timer as they are, so the flashing resumes where it
  // paused. An empty loading function counts as not loading.
  if ((loading_ && loading_()) || !button_.visible() || !button_.enabled()) return;
  // Only yellow phases are counted. With NumFlashes 2 the ticks give yellow (1), normal, yellow
  // (2), then this branch restores the normal colour and stops: four ticks, or one second.
  if (count_ >= COMPDATA::GeneralPrefs.NumFlashes) {
    count_ = 0;
    timer_.setEnabled(false);
    button_.setBackColor(ui::kButtonFace);
  } else if (button_.backColor() == ui::kButtonFace) {
    ++count_;
    button_.setBackColor(0xC0FFFF);
  } else {
    button_.setBackColor(ui::kButtonFace);
  }
}

}  // namespace JctForm
