// Output Control window: the Multi-Scenario tab, which chooses the scenarios of the
// multiple-scenario output, their order and their row colours.
#include <algorithm>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputPreferenceForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/SelectScenarioForm.h"

namespace {

constexpr std::int32_t kScenarioGridWhite = 0xFFFFFF;

// Adds a scenario's row: its ancestral name, its number as row data and its colour (0: none).
void ScenarioGridAddRow(ui::FlexGrid& g, std::int16_t number, std::int32_t colour) {
  // A missing manager or scenario gives an empty name, but the row is still added with its number.
  const CScenario* s = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->Scenario(number) : nullptr;
  g.addItem((s ? s->FullPath() : std::string()) + "\t");
  const int row = g.rows() - 1;
  g.setRowData(row, static_cast<std::int32_t>(number));
  g.setCell(ui::CellProp::Data, row, 1, colour);
  // A row without a colour keeps the grid's normal background, while its cell data still says 0.
  if (colour != 0) g.setCell(ui::CellProp::BackColor, row, 1, colour);
}

// The data and the background are set together: StoreControls and OnChangeColor read the data, the
// user sees only the background.
void ScenarioGridSetColour(ui::FlexGrid& g, int row, std::int32_t colour) {
  g.setCell(ui::CellProp::Data, row, 1, colour);
  g.setCell(ui::CellProp::BackColor, row, 1, colour);
}

}  // namespace

void OutputPreferenceForm::WireScenarioTab() {
  ui::FlexGrid& g = GRD_ScenarioColors;
  g.setCols(2);
  g.setRows(1);
  g.setFixedRows(1);
  g.setFixedCols(0);
  g.editable = ui::EditKeyMouse;
  g.setTextMatrix(0, 0, "Scenario Ancestrial Name");
  g.setTextMatrix(0, 1, "Color");
  // Cells are never edited in place; the attempt is cancelled and only serves to refresh the move
  // buttons.
  g.BeforeEdit = [this](int, int, bool& cancel) {
    cancel = true;
    EnableMoveButtons();
  };
  // The pressed row is remembered because row() alone does not tell a press on the header from one
  // on a scenario. OnChangeColor uses it to refuse the header.
  g.MouseDown = [this](int, int, ui::Twips, ui::Twips) { scenarioPressRow_ = GRD_ScenarioColors.mouseRow; };
  g.DblClick = [this] {
    if (GRD_ScenarioColors.row() >= 1) OnChangeColor();
  };
  g.RowColChange = [this] { EnableMoveButtons(); };
  BTN_MoveScenario[0].toolTip = "Move Scenario Up the Tree";
  BTN_MoveScenario[1].toolTip = "Move Scenario Down the Tree";
  OPT_DisplayType.Click = [this](int) { OnDisplayTypeChosen(); };
  BTN_SelectScenarios.Click = [this] { OnSelectScenarios(); };
  BTN_MoveScenario.Click = [this](int i) { OnMoveScenario(i == 0 ? -1 : 1); };
  BTN_ChangeColor.Click = [this] { OnChangeColor(); };
  BTN_ResetColors.Click = [this] { OnResetColors(); };
  FRA_NameFormat.setLayout(ui::lay::Column({OPT_ScenarioNameFormat[0], OPT_ScenarioNameFormat[1]}));
  FRA_DisplayCurrent.setLayout(ui::lay::Column({OPT_DisplayCurrentScenario[0], OPT_DisplayCurrentScenario[1], OPT_DisplayCurrentScenario[2]}));
  TAB_Output.page(5).setLayout(ui::lay::Column({
      ui::lay::Row({OPT_DisplayType[0], OPT_DisplayType[1], BTN_SelectScenarios, ui::lay::Stretch()}),
      LBL_ScenarioOrder,
      ui::lay::Row({ui::Layout(GRD_ScenarioColors).minWidth(5800).grow(),
                    ui::lay::Column({BTN_MoveScenario[0], BTN_MoveScenario[1], ui::lay::Stretch()})})
          .grow(),
      ui::lay::Row({BTN_ChangeColor, BTN_ResetColors, ui::lay::Stretch()}),
      ui::lay::Row({ui::Layout(FRA_NameFormat).grow(), ui::Layout(FRA_DisplayCurrent).grow()}),
  }));
}

void OutputPreferenceForm::FillScenarioGrid() {
  ui::FlexGrid& g = GRD_ScenarioColors;
  // Drops the scenario rows but keeps the header, so refilling does not duplicate them.
  g.setRows(1);
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (manager) {
    for (std::int16_t i = 1; i <= manager->NumMSOutputScenarios(); ++i)
      ScenarioGridAddRow(g, manager->MSOutputScenarioIndex(i), manager->MSOutputScenarioColor(i));
    OPT_ScenarioNameFormat[manager->MSOutputNameFormat == 1 ? 1 : 0].setValue(true);
    // A stored value outside 0 to 2 is pulled to the nearest button: 5 selects the last one.
    OPT_DisplayCurrentScenario[std::clamp<int>(manager->MSOutputDispCurrent, 0, 2)].setValue(true);
  }
  SizeScenarioColumns();
}

void OutputPreferenceForm::SizeScenarioColumns() {
  ui::FlexGrid& g = GRD_ScenarioColors;
  // The name column fits its text but is at least 4800 wide. A measured 3000 becomes 4800 and 9700
  // is kept, while 9800 is cut to 9700 less seven pixels, so that the colour column still has its
  // 1000.
  ui::Twips first = std::max<ui::Twips>(4800, static_cast<ui::Twips>(OUTPUT::MeasureGridColumnWidth(g, 0, false)));
  if (first + 1000 > 10700) first = 9700 - 7 * ui::kTwipsPerPixel;
  g.setColWidth(0, first);
  g.setColWidth(1, 1000);
}

void OutputPreferenceForm::OnDisplayTypeChosen() {
  const bool selected = OPT_DisplayType[1].value();
  BTN_SelectScenarios.setEnabled(selected);
  LBL_ScenarioOrder.setEnabled(selected);
  CommonControls::SetGridEnabled(GRD_ScenarioColors, selected);
  BTN_MoveScenario[0].setEnabled(selected);
  BTN_MoveScenario[1].setEnabled(selected);
  BTN_ChangeColor.setEnabled(selected);
  BTN_ResetColors.setEnabled(selected);
  CommonControls::EnableContainerControls(*this, FRA_NameFormat, selected);
  CommonControls::EnableContainerControls(*this, FRA_DisplayCurrent, selected);
  // Must follow the general enabling above, which turns both move buttons on whatever row is
  // current.
  if (selected) EnableMoveButtons();
  // Opens the chooser at once when the user switches to several scenarios and none are listed.
  // Loading and a window not yet shown are excluded, so no dialog appears while controls are being
  // filled.
  if (selected && !loading_ && GRD_ScenarioColors.rows() <= 1 && visible()) OnSelectScenarios();
}

// Passes the choice to and from the dialog through the manager's selected list: the grid's
// scenarios go in first, then the confirmed ones are read back and merged into the grid.
void OutputPreferenceForm::OnSelectScenarios() {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (manager == nullptr) return;
  ui::FlexGrid& g = GRD_ScenarioColors;
  manager->ClearSelectedScenarios();
  for (int row = 1; row < g.rows(); ++row)
    manager->AddToSelectedScenarios(static_cast<std::int16_t>(ui::ToInt(g.rowData(row))));
  bool cancelled = false;
  {
    SelectScenarioForm window(backend());
    window.load();
    window.show(ui::Modal, this);
    cancelled = window.Cancelled;
    window.unload();
    window.release();
  }
  if (cancelled) return;
  // One flag for each grid row, header included, so a row number is also its index. The push_back
  // for an added row keeps the two in step.
  std::vector<bool> confirmed(static_cast<std::size_t>(g.rows()), false);
  for (std::int16_t i = 1; i <= manager->NumberOfSelectedScenarios(); ++i) {
    const std::int16_t number = manager->SelectedScenarios(i);
    // A scenario already listed keeps its row, and with it its position and colour; a new one goes
    // to the end without a colour.
    const std::int32_t row = CommonControls::FindGridRowByRowData(g, static_cast<std::int32_t>(number), 1);
    if (row >= 1) {
      confirmed[static_cast<std::size_t>(row)] = true;
    } else {
      ScenarioGridAddRow(g, number, 0);
      confirmed.push_back(true);
    }
  }
  // Runs from the bottom up, because removing a row shifts those below it. Removing row 2 of 4
  // first would put the old row 3 under the flag of row 2.
  for (int row = g.rows() - 1; row >= 1; --row)
    if (!confirmed[static_cast<std::size_t>(row)]) g.removeItem(row);
  SizeScenarioColumns();
  EnableMoveButtons();
}

// The first scenario cannot go up nor the last one down. With the header current (row 0), both
// buttons are off.
void OutputPreferenceForm::EnableMoveButtons() {
  const int row = GRD_ScenarioColors.row(), last = GRD_ScenarioColors.rows() - 1;
  BTN_MoveScenario[0].setEnabled(row > 1);
  BTN_MoveScenario[1].setEnabled(row >= 1 && row < last);
}

void OutputPreferenceForm::OnMoveScenario(int direction) {
  ui::FlexGrid& g = GRD_ScenarioColors;
  const int row = g.row(), target = row + direction;
  // Row 0 is the header, so a target of 0 is refused, as is one past the last row.
  if (g.rows() < 2 || row < 1 || target < 1 || target >= g.rows()) return;
  g.moveRow(row, target);
  // The current row follows the scenario, so pressing the button again moves the same one further.
  g.setRow(target);
  EnableMoveButtons();
}

void OutputPreferenceForm::OnChangeColor() {
  CHK_DB.setValue(0);
  ui::FlexGrid& g = GRD_ScenarioColors;
  const int row = g.row();
  const bool onHeader = scenarioPressRow_ == 0;
  if (row < 1 || row >= g.rows() || onHeader) {
    COMMON::Beep();
    COMMON::ShowMessageBox("No scenario selected yet. Please click on a color to select it.", COMMON::kMsgExclamation);
    return;
  }
  ui::Color colour = static_cast<ui::Color>(ui::ToInt(g.cell(ui::CellProp::Data, row, 1)));
  // The dialog starts from the row's present colour and writes the new one into the same variable;
  // a false result leaves the row unchanged.
  if (!backend().services().chooseColor(colour)) return;
  // 0 keeps meaning that no colour was chosen: black is stored as 1.
  ScenarioGridSetColour(g, row, colour == 0 ? 1 : static_cast<std::int32_t>(colour));
}

void OutputPreferenceForm::OnResetColors() {
  if (COMMON::ShowMessageBox("Are you sure you want to reset all scenario colors?", COMMON::kMsgQuestion | 4) != 6)
    return;
  ui::FlexGrid& g = GRD_ScenarioColors;
  // Rows are given explicit white rather than 0. The final store comes out the same, since
  // StoreControls turns 0 into white as well.
  for (int row = 1; row < g.rows(); ++row) ScenarioGridSetColour(g, row, kScenarioGridWhite);
}
