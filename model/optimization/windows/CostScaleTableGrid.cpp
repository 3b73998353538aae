/*
 * Moves scale tables between the cost manager and a window's list, grid and units list, and holds
 * the checks on their names and the grid's popup menu. The functions keep no state of their own,
 * so the calling window remembers which table is shown and whether its cells were edited.
 * SetupGrid must run before ShowTable, because ShowTable looks up the X unit in the list that
 * SetupGrid filled for the table's type. Edits go the other way through StoreGrid, which builds a
 * new data set from the cells. Tables are numbered from 1, and 0 stands for no table.
 */
#include "model/optimization/windows/CostScaleTableGrid.h"

#include <memory>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Services.h"

namespace CostScaleTableGrid {

namespace {
constexpr int kTableRows = 50;
// Stored as the Y of a row whose X is a number but whose Y is blank or not numeric, so the point
// keeps its X.
constexpr float kNotApplicable = -0.9e30f;

// The empty check comes first, so a blank cell does not count as a number whatever the regional
// check makes of it.
bool IsNumber(const std::string& text) { return !text.empty() && CommonNumbers::IsNumericRegional(text); }
}  // namespace

void FillList(ui::ListView& list, const CCostManager& costs) {
  list.clear();
  list.columns = {{"Table", 2800}, {"Type", 1250}, {"Format", 1250}};
  for (std::int32_t i = 1; i <= costs.NumberOfScaleTables(); ++i) {
    ui::ListView::Item& item = list.item(list.addItem("", costs.GetScaleTableName(i)));
    item.subItems = {CCostManager::TableTypeText(costs.GetScaleTableType(i)),
                     CCostManager::TableFormatText(costs.GetScaleTableFormat(i))};
    item.tag = std::to_string(costs.GetScaleTableType(i));
  }
}

void SetupGrid(ui::FlexGrid& grid, ui::ComboBox& units, const CCostManager& costs, std::int32_t table,
               const std::string& monetaryUnit) {
  grid.clear();
  // Anything outside 1 to the number of tables hides both controls and returns before the manager
  // is asked about a table.
  const bool shown = table >= 1 && table <= costs.NumberOfScaleTables();
  grid.setVisible(shown);
  units.setVisible(shown);
  if (!shown) return;
  const std::int32_t type = costs.GetScaleTableType(table);
  const std::int32_t format = costs.GetScaleTableFormat(table);
  grid.setCols(3);
  // The extra row is the heading, so the data rows run from 1 to 50 and their numbers in column 0
  // equal their row index.
  grid.setRows(kTableRows + 1);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  for (int r = 1; r <= kTableRows; ++r) grid.setTextMatrix(r, 0, std::to_string(r));
  grid.setColWidth(0, 750);
  grid.setColWidth(1, 1200);
  // Format 2 holds costs, so its heading also carries the monetary unit and needs the wider
  // column.
  grid.setColWidth(2, format == 2 ? 1700 : 1200);
  grid.setRowHeight(0, 425);
  grid.setTextMatrix(0, 1, CCostManager::TableTypeText(type));
  grid.setTextMatrix(0, 2, format == 2 ? "Cost\r\n(" + monetaryUnit + ")" : CCostManager::TableFormatText(format));
  // Emptied before the switch, so a type other than 1 to 4 leaves no units of the table shown
  // before.
  units.clear();
  switch (type) {
    case 1: Units::FillDiameterUnitsList(units); break;
    case 2: Units::FillTimeLongUnitsList(units); break;
    case 3: Units::FillPowerUnitsList(units); break;
    case 4: Units::FillValveCvUnitsList(units); break;
    default: break;
  }
}

void ShowTable(ui::FlexGrid& grid, ui::ComboBox& units, const CCostManager& costs, std::int32_t table) {
  costs.FillScaleTableGrid(grid, table);
  if (const auto data = costs.ScaleTableData(table)) {
    // A unit missing from the list leaves the selection alone, and the heading keeps the bare type
    // text written by SetupGrid.
    const int at = units.findItem(data->XUnits);
    if (at >= 0) {
      units.setListIndex(at);
      ShowUnitHeading(grid, costs, table, data->XUnits);
    }
  }
  if (grid.rows() > 1) grid.select(1, 1);
}

// Replaces the table's whole data set rather than single points. Rows with X and Y of 10 and 1.5,
// blank and 2, 20 and blank give two points: 10 with 1.5, and 20 with the not applicable value.
void StoreGrid(const ui::FlexGrid& grid, const std::string& xUnits, CCostManager& costs, std::int32_t table) {
  if (table < 1 || table > costs.NumberOfScaleTables()) return;
  auto data = std::make_shared<CRawDataSet>();
  data->ResetNumYGroups(1);
  data->XUnits = xUnits;
  data->SetYUnits(1, "Decimal");
  for (int r = 1; r < grid.rows(); ++r) {
    const std::string x = CommonStrings::TrimBlanks(grid.textMatrix(r, 1));
    // The row is skipped even when it has a Y, so gaps between rows do no harm.
    if (!IsNumber(x)) continue;
    const std::string y = CommonStrings::TrimBlanks(grid.textMatrix(r, 2));
    const float yValue = IsNumber(y) ? static_cast<float>(CommonNumbers::ParseDoubleValue(y)) : kNotApplicable;
    data->AddXYData(static_cast<float>(CommonNumbers::ParseDoubleValue(x)), yValue, 1, -2);
  }
  // The file name, name, type and format are read back from the same table and passed on
  // unchanged, so only the points and their units differ.
  costs.AddUpdateScaleTable(costs.GetScaleTableFileName(table), costs.GetScaleTableName(table),
                            costs.GetScaleTableType(table), costs.GetScaleTableFormat(table), data);
}

void ShowUnitHeading(ui::FlexGrid& grid, const CCostManager& costs, std::int32_t table, const std::string& unit) {
  // A grid that has not been laid out has no column 1 to write to.
  if (table < 1 || grid.cols() < 2) return;
  grid.setTextMatrix(0, 1, CCostManager::TableTypeText(costs.GetScaleTableType(table)) + "\r\n(" + unit + ")");
}

void ClearTableReferences(CCostManager& costs, const std::string& name) {
  for (std::int32_t i = 1; i <= costs.NumberOfCostItems(); ++i) {
    const auto item = costs.CostItem(i);
    if (!item) continue;
    // Cost items hold "None" for no table, while the energy cost grid shows "(None)"; Unspecified
    // accepts both.
    if (item->SizeScaleTable == name) item->SizeScaleTable = "None";
    if (item->TimeScaleTable == name) item->TimeScaleTable = "None";
  }
}

std::string SelectedName(ui::ListView& list) {
  const int at = list.selectedIndex();
  // List entries count from 1, so an index of 0 or less means no selection.
  return at > 0 ? list.item(at).text : std::string();
}

// Compares the exact text of the whole cell; the heading row and column 0 are left out.
void ReplaceCells(ui::FlexGrid& grid, const std::string& text, const std::string& with) {
  for (int r = 1; r < grid.rows(); ++r)
    for (int c = 1; c < grid.cols(); ++c)
      if (grid.textMatrix(r, c) == text) grid.setTextMatrix(r, c, with);
}

bool Unspecified(const std::string& text) {
  const std::string t = CommonStrings::ToUpper(CommonStrings::TrimBlanks(text));
  return t.empty() || t == "NONE" || t == "(NONE)" || t == "NA";
}

bool AskNewTableName(const std::function<bool()>& ask, const std::function<std::string()>& answer,
                     const CCostManager& costs, std::string& name) {
  // Each refused name brings the naming window up again; only a cancel or an accepted name ends
  // the loop. After a cancel, name may still hold the last refused entry, so callers must go by
  // the result.
  for (;;) {
    if (!ask()) return false;
    name = CommonStrings::TrimBlanks(answer());
    std::string warning;
    // Tested before Unspecified, which is also true for an empty text and would give the less
    // exact warning.
    if (name.empty()) warning = "You did not enter a name for the table. Please enter a name.";
    else if (Unspecified(name)) warning = "Invalid name. Please enter a different name.";
    else if (costs.GetScaleTableIndex("", name) > 0) warning = "That name already exists. Please enter a different name.";
    if (warning.empty()) return true;
    COMMON::ShowMessageBoxTitled(warning, COMMON::kMsgExclamation, GLOBAL::ProductName);
  }
}

bool RenameRefused(const CCostManager& costs, const std::string& oldName, const std::string& newName) {
  std::string warning;
  if (Unspecified(newName)) {
    // The old name itself passes the next test, as the lookup would otherwise find the very table
    // being renamed.
    warning = "Invalid name. Please enter a different name.";
  } else if (newName != oldName && costs.GetScaleTableIndex("", newName) > 0) {
    warning = "That name already exists. Please enter a different name.";
  }
  if (warning.empty()) return false;
  COMMON::ShowMessageBoxTitled(warning, COMMON::kMsgExclamation, GLOBAL::ProductName);
  return true;
}

// The tool numbers given here are the ones RunTableTool switches on, so both must change together.
void AddTableMenu(ui::ToolBar& bar) {
  bar.addTool(1, "&Paste").description = "Paste clipboard contents into table";
  bar.addTool(2, "Clear All Data").description = "Clear all data in table";
  bar.addTool(3, "Import From File...");
  bar.addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
  bar.addBand("Table", ui::BandType::Popup).tools = {1, 2, 3, 4};
  bar.setVisible(false);
}

void PopUpTableMenu(ui::Services& services, ui::ToolBar& bar, ui::CommandButton& button) {
  // The point is the button's lower left corner, turned from the button's own coordinates into
  // screen coordinates.
  const ui::Point below = services.clientToScreen(button, {0, button.height()});
  bar.popupMenu("Table", below.x, below.y);
}

bool RunTableTool(ui::Services& services, int tool, ui::FlexGrid& grid, int helpContext) {
  // The guard lives until the function returns, so every case runs under the hourglass.
  ui::HourglassGuard hourglass(services);
  switch (tool) {
    case 1:
      Junction::PasteGridFromClipboard(grid);
      return true;
    case 2:
      for (int r = 1; r < grid.rows(); ++r)
        for (int c = 1; c < grid.cols(); ++c) grid.setTextMatrix(r, c, "");
      return true;
    case 3:
      Junction::ImportXYDataFile(grid, helpContext);
      return true;
    case 4:
      Junction::CopyGridToClipboard(grid, false, false);
      // Copying leaves the cells as they were, so the caller need not mark the table as edited.
      return false;
    default:
      return false;
  }
}

}  // namespace CostScaleTableGrid
