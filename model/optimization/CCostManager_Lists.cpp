// The cost grids, cost lists, scale table lists and scale table grids that the cost database
// windows fill from a cost manager.
#include <vector>

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CPipeMaterial.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostKinds.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

namespace {

// Blank texts appear in the cost grid as "NA", so a field that does not apply is never left as an
// empty cell.
std::string OrNA(const std::string& text) { return CommonStrings::IsTextSpecified(text) ? text : std::string("NA"); }

// Used for scale table names, where a blank means that no table is chosen. "(None)" is also the
// first entry of the combo that FillScaleTables fills.
std::string OrNone(const std::string& text) {
  return CommonStrings::IsTextSpecified(text) ? text : std::string("(None)");
}

constexpr int kCostColumnWidth = 2400;

}  // namespace

// Shows one cost item per column, starting at column 1; column 0 is never written here. An empty
// key takes in every cost group, "NA" takes in none, and any other key takes in the one group
// found under it, or none if it is unknown. Groups whose RefersToType differs from the one asked
// for are passed over.
void CCostManager::LoadCostGrid(ui::FlexGrid& grid, std::int16_t refersToType, const std::string& key) const {
  std::vector<std::int16_t> shown;
  if (key.empty()) {
    for (std::int16_t g = 1; g <= NumberOfCostGroups(); ++g) shown.push_back(g);
  } else if (key != "NA") {
    if (const std::int16_t g = FindCostGroupIndex(key); g > 0) shown.push_back(g);
  }
  // Dropping to one column first removes the costs of an earlier call, so a key that matches
  // nothing leaves no old cost columns behind.
  grid.setCols(1);
  for (const std::int16_t g : shown) {
    const CCostGroup& group = *CostGroup(g);
    if (group.RefersToType != refersToType) continue;
    grid.setCols(group.NumberOfCostItems() + 1);
    for (std::int16_t i = 1; i <= group.NumberOfCostItems(); ++i) {
      const CCostItem& item = *group.CostItem(i);
      // With TableUsage 2 the cost comes from a table, so the value moves from row 7 to row 11 and
      // row 7 shows "NA". Any other usage shows the value in row 7 and "NA" in row 11. The
      // position in the list below is the grid row, so a new entry in the middle shifts all later
      // rows.
      const bool tableOfCosts = item.TableUsage == 2;
      const std::string value = CommonNumbers::NumberToText(item.CostValue);
      const std::string basis = CostKinds::GetCostUnitBasisNameFromCostID(item.CostID);
      const std::string kind = CostKinds::GetCostKindNameFromCostID(item.CostID, true);
      const std::vector<std::string> rows = {
          "Cost #" + std::to_string(i),
          item.Name,
          kind,
          OrNA(item.MaterialName),
          OrNA(item.MaterialSize),
          OrNA(item.MaterialType),
          CostKinds::GetCostTableTypeName(item.TableUsage),
          tableOfCosts ? std::string("NA") : value,
          tableOfCosts ? (CostKinds::GetCostUnitBasisFromCostID(item.CostID) == 10 ? basis : std::string("NA")) : basis,
          OrNA(item.DependentUnits),
          OrNA(item.Dependent2Units),
          tableOfCosts ? value : std::string("NA"),
          item.TableUsage == 0 ? std::string("NA") : OrNone(item.SizeScaleTable),
          CostKinds::IsMaintenanceOrEnergyCostKind(kind) ? OrNone(item.TimeScaleTable) : std::string("NA"),
      };
      // The grid is only ever made taller: rows beyond the 14 written here stay as they are.
      if (grid.rows() < static_cast<int>(rows.size())) grid.setRows(static_cast<int>(rows.size()));
      for (std::size_t r = 0; r < rows.size(); ++r) grid.setTextMatrix(static_cast<int>(r), i, rows[r]);
      // The column carries its group index and cost identifier, so that a click can be led back to
      // the item: group 2 with identifier 35 gives "g2-id35".
      grid.setColData(i, "g" + std::to_string(g) + "-id" + std::to_string(item.CostID));
      grid.setColWidth(i, kCostColumnWidth);
    }
  }
}

// Lists one cost per row. With an empty key the rows of several groups are mixed, so for types 1
// and 2 extra leading columns say which material or junction each cost belongs to. With a key,
// only that group is listed and these columns are left out.
void CCostManager::LoadListView(ui::ListView& list, std::int16_t refersToType, const std::string& key) const {
  list.clear();
  list.columns.clear();
  const bool all = key.empty();
  if (all && refersToType == 2) {
    for (const char* caption : {"Material", "Size", "Mat. Type"}) list.columns.push_back({caption});
  } else if (all && refersToType == 1) {
    for (const char* caption : {"Jct Type", "Jct Name"}) list.columns.push_back({caption});
  }
  for (const char* caption : {"Name", "Cost Type", "Value", "Per"}) list.columns.push_back({caption});
  const std::int16_t only = all ? std::int16_t{0} : FindCostGroupIndex(key);
  // An unknown key leaves the column captions in place with no rows below them.
  if (!all && only == 0) return;
  // One loop serves both cases: for a single group both bounds are that group's index, so it runs
  // once.
  for (std::int16_t g = all ? std::int16_t{1} : only; g <= (all ? NumberOfCostGroups() : only); ++g) {
    const CCostGroup& group = *CostGroup(g);
    if (group.RefersToType != refersToType) continue;
    // The parts count from 1. For a pipe material, parts 1 to 3 are material, size and type; for a
    // junction, parts 1 and 2 are type and name.
    const std::vector<std::string> parts = SplitRecordFields(group.RefersToName);
    for (std::int16_t i = 1; i <= group.NumberOfCostItems(); ++i) {
      const CCostItem& item = *group.CostItem(i);
      std::vector<std::string> cells;
      std::string text = item.Name;
      if (all && (refersToType == 2 || refersToType == 1)) {
        text = parts.size() > 1 ? parts[1] : std::string();
        // Part 1 is the row text itself, so two more cells follow for a pipe material and one for
        // a junction. The cells must match the captions above: 1 text and 6 cells fill the 7 pipe
        // columns, 1 text and 5 cells the 6 junction columns.
        const std::size_t further = refersToType == 2 ? 2 : 1;
        for (std::size_t p = 2; p < 2 + further; ++p) cells.push_back(p < parts.size() ? parts[p] : std::string());
        cells.push_back(item.Name);
      }
      cells.push_back(CostKinds::GetCostKindNameFromCostID(item.CostID, false));
      cells.push_back(CommonNumbers::NumberToText(item.CostValue));
      cells.push_back(item.DependentUnits);
      ui::ListView::Item& row = list.item(list.addItem(std::string(), text));
      row.subItems = cells;
      row.tag = std::to_string(item.CostID);
    }
  }
}

// Refills the combo with the tables of one type and keeps the user's choice where the new list
// still offers it.
void CCostManager::FillScaleTables(ui::ComboBox& combo, std::int32_t type, std::int32_t format) const {
  const std::string remembered = combo.listIndex() >= 0 ? combo.text() : std::string();
  combo.clear();
  combo.addItem("(None)");
  for (const ScaleTable& table : tables_) {
    // A table of format 0 is offered under every format.
    if (table.Type == type && (table.Format == format || table.Format == 0)) combo.addItem(table.Name);
  }
  // "(None)" is selected before the remembered text is looked up, so it is the starting choice if
  // that text is no longer listed.
  combo.setListIndex(0);
  if (!remembered.empty()) CommonControls::SelectComboItemByText(combo, remembered);
}

// Writes data point j to row j, with X in column 1 and Y group g in column g + 1, so two Y groups
// fill columns 1 to 3. Nothing here sizes the grid or clears older cells. An index without a table
// leaves the grid untouched.
void CCostManager::FillScaleTableGrid(ui::FlexGrid& grid, std::int32_t tableIndex) const {
  const std::shared_ptr<CRawDataSet> data = ScaleTableData(tableIndex);
  if (!data) return;
  for (std::int16_t j = 1; j <= data->NumDataPoints(); ++j) {
    grid.setTextMatrix(j, 1, CommonNumbers::NumberToText(data->XValue(j)));
    for (std::int16_t g = 1; g <= data->NumYGroups(); ++g) {
      const float y = data->YValue(j, g);
      grid.setTextMatrix(j, g + 1, CRawDataSet::IsUsable(y) ? CommonNumbers::NumberToText(y) : std::string());
    }
  }
}
