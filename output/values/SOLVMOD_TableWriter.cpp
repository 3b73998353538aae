// The shared steps of the output table fillers.
#include "output/values/SOLVMOD_TableWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/units/Units.h"
#include "output/values/CMSOutput.h"
#include "output/values/SOLVMOD_Results.h"
#include "platform/ui/Grid.h"

namespace SOLVMOD::OutputTables {

std::vector<Column> BuildColumns(OutputControlData::ChosenParams& list, const std::vector<COutputParam>& catalogue,
                                 const std::function<bool(std::int16_t)>& skip) {
  std::vector<Column> columns;
  // Columns is grown to the length of Params so that the write-backs by k stay in range. Units is
  // not grown, so it must already have an entry for every kept parameter.
  if (list.Columns.size() < list.Params.size()) list.Columns.resize(list.Params.size(), 0);
  for (std::int16_t k = 1; k <= list.Count(); ++k) {
    const std::int16_t id = list.Params[static_cast<std::size_t>(k)];
    // Entry 0 of the catalogue is never used, so valid ids run from 1 to size - 1.
    const bool known = id >= 1 && static_cast<std::size_t>(id) < catalogue.size();
    if (!known || (skip && skip(id))) {
      list.Columns[static_cast<std::size_t>(k)] = 0;
      continue;
    }
    // The column keeps a pointer into the catalogue, so the catalogue must outlive the columns and
    // must not be resized while they are in use.
    columns.push_back({id, list.Units[static_cast<std::size_t>(k)], &catalogue[static_cast<std::size_t>(id)]});
    // The size after the push is the 1-based column number, which matches the grid, where column 0
    // holds the row labels.
    list.Columns[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(columns.size());
  }
  return columns;
}

NumberStyle::NumberStyle()
    : format(COMPDATA::CurrentOutputNumberFormat()), missing(COMMON::GetSpecialValue(COMMON::kSpecialMissing, true)) {
  const std::int16_t digits = format.Digits;
  // One digit stands before the point, so Digits = 4 gives "0.000E+00". Digits of 1 or less gives
  // "0.E+00", which avoids a negative repeat count.
  exponent = "0." + std::string(static_cast<std::size_t>(digits > 1 ? digits - 1 : 0), '0') + "E+00";
}

// The Reynolds test comes first, so such a column never shows special-value text. A NaN fails the
// comparison with missing and goes to the special-value branch.
std::string NumberStyle::Text(double v, double largest, double smallest, bool reynolds) const {
  if (reynolds) return CommonNumbers::FormatPattern(v, exponent);
  if (v > missing) return COMPDATA::FormatNumberForOutput(v, largest, smallest, format);
  return COMMON::SpecialValueText(v);
}

// The range is taken over the whole column before any text is made, because every number in a
// column is formatted against the same largest and smallest value.
std::vector<std::string> NumberColumnTexts(const std::vector<double>& values, std::int32_t rows, bool reynolds,
                                           const std::function<std::string(std::int32_t, double)>& specialText) {
  std::vector<std::string> texts(static_cast<std::size_t>(rows) + 1);
  double largest = 0.0, smallest = 1e30;
  CommonNumbers::GetArrayRangeIgnoringSpecial(values, rows, largest, smallest);
  const NumberStyle style;
  // Stops at the shorter of rows and values. Rows without a value keep an empty text, so the
  // result always has rows + 1 entries.
  for (std::int32_t r = 1; r <= rows && static_cast<std::size_t>(r) < values.size(); ++r) {
    const double v = values[static_cast<std::size_t>(r)];
    texts[static_cast<std::size_t>(r)] = !reynolds && !(v > style.missing) && specialText
                                             ? specialText(r, v)
                                             : style.Text(v, largest, smallest, reynolds);
  }
  return texts;
}

void TableCells::SetLabels(std::vector<std::string> labels) { labels_ = PackedTexts(labels); }

// Keeps the numbers and their range and leaves the formatting to cellText, so no texts are built
// for rows that are never shown. Columns must be added in the order of the grid's columns, as
// cellText finds them by position.
void TableCells::AddNumbers(std::vector<double> values, std::int32_t rows, bool reynolds) {
  CellColumn column;
  // Surplus entries are cut so that they cannot affect the range or the precision test: with 10
  // rows, 15 entries become 11. A shorter list is not padded, and its missing rows show as empty.
  if (rows >= 0 && static_cast<std::size_t>(rows) + 1 < values.size()) values.resize(static_cast<std::size_t>(rows) + 1);
  column.largest = 0.0;
  column.smallest = 1e30;
  CommonNumbers::GetArrayRangeIgnoringSpecial(values, rows, column.largest, column.smallest);
  // A value passes only if it survives the trip to float and back: 0.5 does, 0.1 does not. The
  // size limit is tested before the cast because converting a double beyond float's range is
  // undefined. One failing entry keeps the whole column in double.
  const bool single = std::all_of(values.begin(), values.end(), [](double v) {
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max() &&
           static_cast<double>(static_cast<float>(v)) == v;
  });
  if (single) {
    column.singles.assign(values.begin(), values.end());
  } else {
    values.shrink_to_fit();
    column.values = std::move(values);
  }
  column.numbers = true;
  column.reynolds = reynolds;
  columns_.push_back(std::move(column));
}

// The numbers flag stays false, which is how cellText knows to read texts for this column.
void TableCells::AddTexts(std::vector<std::string> texts) {
  CellColumn column;
  column.texts = PackedTexts(texts);
  columns_.push_back(std::move(column));
}

// The label list includes the unused entry 0, hence the minus one. Before SetLabels there are no
// rows.
std::int32_t TableCells::Rows() const { return labels_.size() == 0 ? 0 : static_cast<std::int32_t>(labels_.size()) - 1; }

// Grid column 0 gives the label and grid column n the entry n - 1 of columns_. Rows below 1 and
// columns out of range give an empty text.
std::string TableCells::cellText(int item, int column) const {
  if (item < 1) return {};
  const auto r = static_cast<std::size_t>(item);
  if (column == 0) return labels_[r];
  if (column < 1 || static_cast<std::size_t>(column) > columns_.size()) return {};
  const CellColumn& col = columns_[static_cast<std::size_t>(column) - 1];
  if (!col.numbers) return col.texts[r];
  double v = 0.0;
  // Only one of the two lists is filled for a number column, so the size test also picks the right
  // one. Widening a float back to double is exact.
  if (r < col.values.size()) v = col.values[r];
  else if (r < col.singles.size()) v = col.singles[r];
  else return {};
  // The style is made together with the table object, so a later change of the number format shows
  // only once a new table is written.
  return style_.Text(v, col.largest, col.smallest, col.reynolds);
}

// Wraps ready texts in a TableCells and hands over to the overload below. A column without texts
// still gets an empty entry, so later columns do not shift left.
void WriteTable(ui::FlexGrid& grid, const std::vector<Column>& columns, std::vector<std::string> labels,
                std::vector<std::vector<std::string>> cells, const std::vector<std::int32_t>& rowData,
                const std::string& corner, const std::string& tag) {
  auto table = std::make_shared<TableCells>();
  table->SetLabels(std::move(labels));
  for (std::size_t c = 0; c < columns.size(); ++c)
    table->AddTexts(c < cells.size() ? std::move(cells[c]) : std::vector<std::string>());
  WriteTable(grid, columns, std::move(table), {}, rowData, corner, tag);
}

void WriteTable(ui::FlexGrid& grid, const std::vector<Column>& columns, std::shared_ptr<const TableCells> cells,
                const std::vector<std::int32_t>& items, const std::vector<std::int32_t>& rowData,
                const std::string& corner, const std::string& tag) {
  const bool wrap = COMPDATA::OutputControl.WrapHeaders != 0;
  grid.clear();
  grid.setRows(1);
  grid.setCols(static_cast<int>(columns.size()) + 1);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  grid.tag = tag;
  // The rows are sized once and bound to the cells' rows, which the grid shows without holding
  // their texts.
  const int rowCount = !items.empty() ? static_cast<int>(items.size()) - 1 : cells ? cells->Rows() : 0;
  // When items is given, its size less the unused entry 0 sets the row count, so a table may show
  // fewer rows than its cells hold. Null cells without items leave only the header.
  grid.setRows(rowCount + 1);
  grid.setCellSource(cells);
  for (int r = 1; r <= rowCount; ++r) {
    const std::size_t ri = static_cast<std::size_t>(r);
    // Maps a grid row to a row of the cells: items {0, 3, 1} shows cell row 3 first and row 1
    // second. Row data is taken by grid row instead, so rowData must already be in the displayed
    // order.
    grid.setRowItem(r, items.empty() ? r : items[ri]);
    grid.setRowData(r, ri < rowData.size() ? ui::Value(rowData[ri]) : ui::Value(0));
    grid.setRowHeight(r, 225);
  }
  grid.setTextMatrix(0, 0, corner);
  grid.setColData(0, ui::Value(0));
  // Row labels centred at the bottom (the multiple-scenario outline aligns them left), text cells
  // left and numbers right at the bottom; headers centred at the top, the corner centred.
  grid.setColAlignment(0, ui::AlignCenterBottom);
  grid.setCell(ui::CellProp::Alignment, 0, 0, std::int32_t{ui::AlignCenterCenter});
  const int lastCol = static_cast<int>(columns.size());
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const Column& col = columns[c];
    const int gc = static_cast<int>(c) + 1;
    const std::int16_t family = col.Param != nullptr ? col.Param->UnitType : -1;
    // A negative family has no unit list to search, so -1 is stored without a lookup.
    grid.setColData(gc, ui::Value(family < 0 ? -1 : Units::GetUnitIndex(family, col.Units)));
    const bool text = col.Param != nullptr && col.Param->TextOnlyOutput;
    grid.setColAlignment(gc, text ? ui::AlignLeftBottom : ui::AlignRightBottom);
    grid.setCell(ui::CellProp::Alignment, 0, gc, std::int32_t{ui::AlignCenterTop});
    // Headers are written here only when they are not wrapped. Wrapped ones must wait, because the
    // widths measured below have to be those of the data alone.
    if (col.Param == nullptr) grid.setTextMatrix(0, gc, std::string());
    else if (!wrap) grid.setTextMatrix(0, gc, col.Param->HeaderText(col.Units));
  }
  if (wrap && lastCol >= 1) {
    // A header wider than its column's data is split in two lines above its units; a narrower
    // one stands on its own line with the units below an empty one.
    grid.autoSize(1, lastCol);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const Column& col = columns[c];
      const int gc = static_cast<int>(c) + 1;
      if (col.Param == nullptr) continue;
      // This is the width of the data, as the header text is not yet set. With data 900 twips wide
      // and a bare header of 1400, the three-line form is chosen, and the column is then widened
      // if that text still needs more.
      const ui::Twips dataWidth = grid.colWidth(gc);
      const std::string header = dataWidth < grid.widthForText(col.Param->HeaderNoUnits())
                                     ? col.Param->HeaderText3Lines(col.Units)
                                     : col.Param->HeaderText2LineFeeds(col.Units);
      grid.setTextMatrix(0, gc, header);
      grid.setColWidth(gc, std::max(dataWidth, grid.widthForText(header)));
    }
    // Only the label column is sized here; sizing the others again would undo the widths just set.
    grid.autoSize(0);
  } else {
    grid.autoSize(0, lastCol);
  }
  grid.setRowHeight(0, wrap ? 625 : 425);
}

std::vector<std::int32_t> ScenarioColours(const CMSOutput& rows) {
  std::vector<std::int32_t> colours(static_cast<std::size_t>(std::max<std::int32_t>(rows.NumItems(), 0)) + 1, 0);
  for (std::int32_t r = 1; r <= rows.NumItems(); ++r) {
    // A negative scenario index is raised to 0 and so takes the first colour, while an index past
    // the end of the palette gives 0.
    const auto entry = static_cast<std::size_t>(std::max<std::int16_t>(rows.MSOutScenIndex(r), 0));
    colours[static_cast<std::size_t>(r)] = entry < MSOutputScenarioColors.size() ? MSOutputScenarioColors[entry] : 0;
  }
  return colours;
}

void FormatScenarioRows(ui::FlexGrid& grid, const std::vector<std::int32_t>& colours) {
  const int lastCol = grid.cols() - 1;
  // Makes the first data row a group head even when its object is 0, the starting value of
  // previous. Objects 5, 5, 9 give outline levels 0, 1, 0, with a line above the third row only.
  bool haveObject = false;
  std::int32_t previous = 0;
  for (int r = 1; r < grid.rows(); ++r) {
    const std::int32_t object = ui::ToInt(grid.rowData(r));
    const bool node = !haveObject || object != previous;
    haveObject = true;
    previous = object;
    grid.setIsSubtotal(r, node);
    grid.setRowOutlineLevel(r, node ? 0 : 1);
    if (node && r > 1 && lastCol >= 0) grid.setCell(ui::CellProp::Border, r, 0, r, lastCol, std::int32_t{1});
    const auto at = static_cast<std::size_t>(r);
    // The colour starts at column 1, so the labels keep their own background. Rows beyond the
    // colour list are left as they are.
    if (lastCol >= 1 && at < colours.size()) grid.setCell(ui::CellProp::BackColor, r, 1, r, lastCol, colours[at]);
  }
  grid.setColAlignment(0, ui::AlignLeftBottom);
  // The width is added to the current one, so this must run once per WriteTable, which sizes the
  // column afresh. Calling it twice would widen the column by 600.
  grid.setColWidth(0, grid.colWidth(0) + 300);
}

}  // namespace SOLVMOD::OutputTables
