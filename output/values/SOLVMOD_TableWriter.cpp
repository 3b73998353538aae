// The shared steps of the output table fillers.
#include "output/values/SOLVMOD_TableWriter.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/units/Units.h"
#include "platform/ui/Grid.h"

namespace SOLVMOD::OutputTables {

std::vector<Column> BuildColumns(OutputControlData::ChosenParams& list, const std::vector<COutputParam>& catalogue,
                                 const std::function<bool(std::int16_t)>& skip) {
  std::vector<Column> columns;
  if (list.Columns.size() < list.Params.size()) list.Columns.resize(list.Params.size(), 0);
  for (std::int16_t k = 1; k <= list.Count(); ++k) {
    const std::int16_t id = list.Params[static_cast<std::size_t>(k)];
    const bool known = id >= 1 && static_cast<std::size_t>(id) < catalogue.size();
    if (!known || (skip && skip(id))) {
      list.Columns[static_cast<std::size_t>(k)] = 0;
      continue;
    }
    columns.push_back({id, list.Units[static_cast<std::size_t>(k)], &catalogue[static_cast<std::size_t>(id)]});
    list.Columns[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(columns.size());
  }
  return columns;
}

std::vector<std::string> NumberColumnTexts(const std::vector<double>& values, std::int32_t rows, bool reynolds,
                                           const std::function<std::string(std::int32_t, double)>& specialText) {
  std::vector<std::string> texts(static_cast<std::size_t>(rows) + 1);
  double largest = 0.0, smallest = 1e30;
  CommonNumbers::GetArrayRangeIgnoringSpecial(values, rows, largest, smallest);
  const std::int16_t digits = COMPDATA::OutputControl.Digits;
  const std::string exponent = "0." + std::string(static_cast<std::size_t>(digits > 1 ? digits - 1 : 0), '0') + "E+00";
  const double threshold = COMMON::GetSpecialValue(COMMON::kSpecialMissing, true);
  for (std::int32_t r = 1; r <= rows && static_cast<std::size_t>(r) < values.size(); ++r) {
    const double v = values[static_cast<std::size_t>(r)];
    std::string& text = texts[static_cast<std::size_t>(r)];
    if (reynolds) {
      text = CommonNumbers::FormatPattern(v, exponent);
    } else if (v > threshold) {
      text = COMPDATA::FormatNumberForOutput(v, largest, smallest, -1);
    } else {
      text = specialText ? specialText(r, v) : COMMON::SpecialValueText(v);
    }
  }
  return texts;
}

void WriteTable(ui::FlexGrid& grid, const std::vector<Column>& columns, const std::vector<std::string>& labels,
                const std::vector<std::vector<std::string>>& cells, const std::vector<std::int32_t>& rowData,
                const std::string& corner, const std::string& tag) {
  const bool wrap = COMPDATA::OutputControl.WrapHeaders != 0;
  grid.clear();
  grid.setRows(1);
  grid.setCols(static_cast<int>(columns.size()) + 1);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  grid.tag = tag;
  // The rows are sized once and written cell by cell: adding them one at a time would copy the
  // whole grid for every row of a large model.
  const int rowCount = labels.empty() ? 0 : static_cast<int>(labels.size()) - 1;
  grid.setRows(rowCount + 1);
  for (int r = 1; r <= rowCount; ++r) {
    const std::size_t ri = static_cast<std::size_t>(r);
    grid.setTextMatrix(r, 0, labels[ri]);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (c < cells.size() && ri < cells[c].size()) grid.setTextMatrix(r, static_cast<int>(c) + 1, cells[c][ri]);
    }
    grid.setRowData(r, ri < rowData.size() ? ui::Value(rowData[ri]) : ui::Value(0));
    grid.setRowHeight(r, 225);
  }
  grid.setTextMatrix(0, 0, corner);
  grid.setColData(0, ui::Value(0));
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const Column& col = columns[c];
    const int gc = static_cast<int>(c) + 1;
    const std::string header = col.Param == nullptr ? std::string()
                               : wrap                ? col.Param->HeaderText3Lines(col.Units)
                                                     : col.Param->HeaderText(col.Units);
    grid.setTextMatrix(0, gc, header);
    const std::int16_t family = col.Param != nullptr ? col.Param->UnitType : -1;
    grid.setColData(gc, ui::Value(family < 0 ? -1 : Units::GetUnitIndex(family, col.Units)));
    grid.setColAlignment(gc, col.Param != nullptr && col.Param->TextOnlyOutput ? 1 : 7);
  }
  grid.setRowHeight(0, wrap ? 625 : 425);
  grid.autoSize(0, static_cast<int>(columns.size()));
}

}  // namespace SOLVMOD::OutputTables
