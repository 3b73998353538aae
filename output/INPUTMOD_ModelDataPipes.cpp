// INPUTMOD: the pipe side of the Model Data listing besides the pipe table: the fittings and
// losses table, the pipe detail list and the pipe elevation table.
#include <cctype>
#include <string>
#include <vector>

#include "common/CommonNumbers.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PIPEMod.h"
#include "output/INPUTMOD.h"
#include "output/windows/InputForm.h"

namespace INPUTMOD {

// Shared by the loss table functions, and its meaning changes along the way: BuildLossColumnList
// fills it with every possible column, MakeLossRow lays its cells out by it, and FillPipeLossGrid
// then cuts it down to the columns it shows. Rows must therefore be made after the build and
// before the fill, and a new listing has to start with the build again.
std::vector<LossColumn> LossColumns;

namespace {

// Compares without regard to letter case. The cast to unsigned char is needed because std::tolower
// is undefined for negative character values.
bool MDPipeSameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// A number as the default single-precision text conversion writes it.
std::string MDPipeNumber(float value) { return CommonNumbers::NumberToText(value); }

}  // namespace

void BuildLossColumnList() {
  LossColumns.assign(1, LossColumn{});  // slot 0 unused: grid column c shows entry c
  // Category -1 marks the total, which MakeLossRow sums itself; its loop starts at entry 2, so no
  // loss is looked up for this column.
  LossColumns.push_back({-1, "Total K"});
  LossColumns.push_back({0, "Additional K"});
  LossColumns.push_back({0, "Area Change"});
  // Without a loss manager the list ends after the three fixed columns.
  if (!COMPDATA::AddLossMgr) return;
  for (std::int32_t k = 1; k <= 7; ++k) {
    CAddLossCategory* category = COMPDATA::AddLossMgr->AddLossCategory(k);
    if (!category) continue;
    // A category that reports no types is asked to set them up first, as the loop below takes its
    // columns from NumTypes.
    if (category->NumTypes() == 0) category->SetTypeInfo();
    for (std::int32_t t = 1; t <= category->NumTypes(); ++t) LossColumns.push_back({k, category->TypeName(t)});
  }
}

// Adds up the pipe's losses that belong to one column. It returns the cell text and sets k to 0
// for an empty cell, to -1 for a variable K and otherwise to the summed K. Two entries of one
// type, quantity 2 at K 0.5 and quantity 1 at K 0.25, give count 3, k 1.25 and the text "3
// (1.25)".
std::string GetLossCellText(const CPipe& pipe, const LossColumn& column, float& k) {
  k = 0.0f;
  const CPipeAddLoss& losses = pipe.AddLossObj();
  int count = 0;
  bool dynamic = false;
  double sum = 0.0;
  for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
    const std::int32_t category = losses.LossCategory(n);
    if (category != column.Category) continue;
    // Only a loss with a positive category and index is looked up in the manager. Any other is
    // matched to the column by the text of its loss ID.
    const CAddLoss* item = category > 0 && losses.LossIndex(n) > 0 && COMPDATA::AddLossMgr
                               ? COMPDATA::AddLossMgr->AddLossItem(losses.LossIndex(n))
                               : nullptr;
    if (item) {
      if (!MDPipeSameText(item->AddLossType, column.Name)) continue;
    } else if (!MDPipeSameText(CAddLossMgr::GetAddLossCatText(0, losses.LossID(n)), column.Name)) {
      continue;
    }
    const std::int16_t quantity = losses.Quantity(n);
    count += quantity;
    if (item && item->IsDynamicK) {
      dynamic = true;
    } else if (item) {
      // A listed item's K is for one piece, so it is multiplied by the quantity here, unlike the
      // special loss below.
      sum += quantity * static_cast<double>(item->CalcLossForItem(pipe.PipeIndex, 0.0, 0.0));
    } else {
      // A special loss's K already counts its quantity (as the pipe's total K takes it).
      sum += losses.CalcSpecialAddLoss(n);
    }
  }
  if (count == 0) return {};
  // One dynamic item makes the whole cell variable. The sum of the other items is dropped, since
  // it would pass for the full K.
  if (dynamic) {
    k = -1.0f;
    return std::to_string(count) + " (variable)";
  }
  // Losses that add up to exactly zero leave the cell empty, so by themselves they do not keep the
  // column in the grid.
  if (sum == 0.0) return {};
  k = static_cast<float>(sum);
  const std::string value = CommonNumbers::FormatPattern(sum, "###0.0#");
  // Additional K is a plain value rather than a number of fittings, so its count is left out.
  if (column.Category == 0 && column.Name == "Additional K") return "(" + value + ")";
  return std::to_string(count) + " (" + value + ")";
}

// Builds one table row whose cells stand at the same positions as the entries of LossColumns at
// the time of the call. Cell 0 is the pipe number, with the scenario name when one is given, and
// cell 1 is the total.
LossRow MakeLossRow(const CPipe& pipe, const std::string& scenarioName) {
  LossRow row;
  const std::size_t columns = LossColumns.size();
  row.Cells.assign(columns, std::string());
  bool variable = false;
  double total = 0.0;
  for (std::size_t c = 2; c < columns; ++c) {
    float k = 0.0f;
    row.Cells[c] = GetLossCellText(pipe, LossColumns[c], k);
    // The -1 set by GetLossCellText is a marker, not a loss, so it must stay out of the total. It
    // turns the total cell into "Variable".
    if (k == -1.0f) {
      variable = row.HasLosses = true;
    } else if (k > 0.0f) {
      total += k;
      row.HasLosses = true;
    }
  }
  if (columns > 0) {
    row.Cells[0] = CommonNumbers::FormatPattern(static_cast<double>(pipe.Number()), "###0");
    if (!scenarioName.empty()) row.Cells[0] += " - " + scenarioName;
  }
  if (columns > 1) row.Cells[1] = variable ? "Variable" : CommonNumbers::FormatPattern(total, "###0.0#");
  return row;
}

// Writes the rows to the grid, leaving out columns that are empty in every row. LossColumns must
// be the list the rows were made with, and it is replaced by the shorter list here.
void FillPipeLossGrid(const std::vector<LossRow>& rows) {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  ui::FlexGrid& grid = f->GRD_PipeLossInput;
  grid.setVisible(false);
  grid.clear();
  grid.setRows(1);
  grid.setCols(1);
  // Without a row with losses the table keeps its "Pipe" and "Total K" header.
  const std::size_t columns = LossColumns.size();
  // A column is kept when some row has a loss (or a variable K) in it.
  std::vector<bool> used(columns, false);
  // Starts at column 2 because the pipe and total columns are kept whatever they hold.
  for (const LossRow& row : rows) {
    for (std::size_t c = 2; c < columns && c < row.Cells.size(); ++c)
      if (!row.Cells[c].empty()) used[c] = true;
  }
  used[0] = true;
  if (columns > 1) used[1] = true;
  std::vector<std::size_t> kept;
  for (std::size_t c = 0; c < columns; ++c)
    if (used[c]) kept.push_back(c);
  // The loss column lists now describe the grid's columns.
  std::vector<LossColumn> keptColumns(1);
  // Starts at 1 since keptColumns already has its unused slot 0. If columns 0, 1 and 4 are kept,
  // the old entry 4 becomes entry 2, matching grid column 2.
  for (std::size_t i = 1; i < kept.size(); ++i) keptColumns.push_back(LossColumns[kept[i]]);
  LossColumns = keptColumns;

  grid.setCols(static_cast<int>(kept.size()));
  grid.setRows(static_cast<int>(rows.size()) + 1);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const int c = static_cast<int>(i);
    std::string heading;
    if (i == 0) heading = "Pipe";
    else if (LossColumns[i].Category > 0) heading = CAddLossMgr::GetAddLossCatText(LossColumns[i].Category, 0) + "\r\n" + LossColumns[i].Name;
    else heading = LossColumns[i].Name;
    grid.setTextMatrix(0, c, heading);
    grid.setColAlignment(c, ui::AlignCenterTop);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::vector<std::string>& cells = rows[r].Cells;
      // The cells still stand in the order of the full list, so they are read through kept[i],
      // while the headings above use the new position i.
      grid.setTextMatrix(static_cast<int>(r) + 1, c, kept[i] < cells.size() ? cells[kept[i]] : std::string());
    }
  }
  const int last = grid.cols() - 1;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int gr = static_cast<int>(r) + 1;
    grid.setRowData(gr, rows[r].RowData);
    // A colour of 0 or less means no highlight. The fixed pipe column is never coloured.
    if (rows[r].Colour > 0 && last >= 1)
      grid.setCell(ui::CellProp::BackColor, gr, 1, gr, last, rows[r].Colour);
    if (rows[r].BlockEnd) grid.setCell(ui::CellProp::Border, gr, 0, gr, last, kMDBlockBorder);
  }
  for (int r = 1; r < grid.rows(); ++r) grid.setRowHeight(r, 225);
  // The heading row is taller because loss headings have two lines, category over type.
  grid.setRowHeight(0, 425);
  grid.autoSize(0, grid.cols() - 1);
  if (grid.rows() >= 2)
    grid.setCell(ui::CellProp::Alignment, 1, 0, grid.rows() - 1, 0,
                 COMPDATA::ModelDataPrefs.MDDisplayType == 1 ? ui::AlignLeftBottom : ui::AlignCenterBottom);
  grid.select(0, 0);
  grid.setVisible(true);
}

// Lists each pipe's input details in the sorted order of the model data, with a blank line after
// each pipe. The list box is still hidden on return.
void ListPipeDetails() {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  ui::ListBox& list = f->LST_PipeDetail;
  list.setVisible(false);
  list.clear();
  for (const CPipe* p : SortedModelDataPipes()) {
    std::vector<std::string> lines;
    std::int16_t count = 0;
    PIPEMod::GetPipeInputDetailsText(p->PipeIndex, lines, count);
    // The detail lines count from 1, so slot 0 is skipped. The loop is bounded by both the
    // reported count and the real size.
    for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < lines.size(); ++i)
      list.addItem(lines[static_cast<std::size_t>(i)]);
    list.addItem(" ");
  }
}

// Decides by the preference style whether a pipe gets an elevation block: 1 takes pipes with
// several segments, 2 adds single-segment pipes that change elevation, and 3 takes all.
bool PipeElevationListed(const CPipe& pipe, std::int16_t style) {
  switch (style) {
    case 1: return pipe.NumLengthSegments() > 1;
    case 2:
      // A single segment from elevation 10 to 10 is left out, while one from 10 to 12 is listed.
      return pipe.NumLengthSegments() > 1 ||
             (pipe.NumLengthSegments() >= 1 && pipe.BeginElevation() != pipe.LengthSegmentEndElev(pipe.NumLengthSegments()));
    case 3: return true;
    default: return false;
  }
}

void FillPipeElevationGrid() {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  ui::FlexGrid& grid = f->GRD_PipeElevation;
  grid.setVisible(false);
  grid.clear();
  grid.setRows(1);
  grid.setCols(4);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  const std::int16_t style = COMPDATA::ModelDataPrefs.PipeElevStyle;
  // Any other style leaves the grid cleared and hidden.
  if (style < 1 || style > 3) return;
  bool listed = false;
  std::vector<int> unitRows;
  for (const CPipe* p : SortedModelDataPipes()) {
    if (!PipeElevationListed(*p, style)) continue;
    // The headings wait for the first listed pipe, so a table without pipes stays blank.
    if (!listed) {
      grid.setTextMatrix(0, 1, "Length\r\nAlong Pipe");
      grid.setTextMatrix(0, 2, "Length\r\nof Segement");
      grid.setTextMatrix(0, 3, "Elevation\r\n");
      grid.setRowHeight(0, 425);
      listed = true;
    }
    grid.addItem(p->NumberAndName(true, 1, true) + "\t(" + p->LengthUnits() + ")\t(" + p->LengthUnits() + ")\t(" +
                 p->ElevationUnits() + ")");
    // Ties the pipe's heading row to its pipe index; the elevation rows below it get no row data.
    grid.setRowData(grid.rows() - 1, static_cast<std::int32_t>(p->PipeIndex));
    unitRows.push_back(grid.rows() - 1);
    // The block opens at the pipe's inlet end, where no length has been covered and no segment has
    // ended yet.
    grid.addItem("\t0\tn/a\t" + MDPipeNumber(p->BeginElevation()));
    float along = 0.0f;
    for (std::int16_t i = 1; i <= p->NumLengthSegments(); ++i) {
      // Running distance from the start: segments of 10 and 5 give rows with 10 and 10, then 15
      // and 5.
      along += p->LengthSegmentLength(i);
      grid.addItem("\t" + MDPipeNumber(along) + "\t" + MDPipeNumber(p->LengthSegmentLength(i)) + "\t" +
                   MDPipeNumber(p->LengthSegmentEndElev(i)));
    }
  }
  if (!listed) return;
  grid.autoSize(0, 3);
  // Data to the right; the headings centred at the bottom and each pipe's units centred.
  for (int c = 1; c <= 3; ++c) grid.setColAlignment(c, ui::AlignRightCenter);
  grid.setCell(ui::CellProp::Alignment, 0, 1, 0, 3, ui::AlignCenterBottom);
  for (int r : unitRows) grid.setCell(ui::CellProp::Alignment, r, 1, r, 3, ui::AlignCenterCenter);
}

}  // namespace INPUTMOD
