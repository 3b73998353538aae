/*
 * Lets the user sort the pipe and junction output tables by one column each, ascending, descending
 * or not at all. Loading the window fills two key lists from the output window's grids; the item
 * data of a list entry is the grid column to sort by. The Sort button hides the window, sorts the
 * pipe grid, then the junction grid of the selected tab, with a progress window that can cancel,
 * and unloads. The sort itself reads the rows into memory, orders their positions, rewrites the
 * grid and passes the same order to the solver's output rows, so the steps must keep that
 * sequence.
 */
#include "output/windows/SortOutputForm.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/windows/CancelForm.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD.h"

namespace {

constexpr int kSortHelpContext = 549;

// The list of one key list: the object number, then the sortable entries in list order; the
// entry whose position equals the grid's current column is chosen.
void SortFillKeyList(ui::ListBox& list, const char* numberText, std::int32_t kind, const ui::FlexGrid& grid) {
  // Clearing first lets the list be refilled without duplicates. Item data 0 stands for the object
  // number, which is grid column 0; with no parameter list for this kind it stays the only entry.
  list.clear();
  list.addItem(numberText);
  list.setItemData(0, 0);
  const OutputControlData::ChosenParams* params = OUTPUT::OutputListOfKind(kind);
  int chosen = -1;
  if (params) {
    for (std::int16_t i = 1; i <= params->Count(); ++i) {
      const COutputParam* p = OUTPUT::FindOutputParam(kind, params->Params[static_cast<std::size_t>(i)]);
      if (!p || !p->CanBeSorted) continue;
      const int at = list.addItem(p->OutputCtrlName);
      // The list position differs from the grid column once an unsortable entry has been skipped,
      // so the column travels as item data and is what the sort receives.
      list.setItemData(at, params->Columns[static_cast<std::size_t>(i)]);
      if (i == grid.col()) chosen = at;
    }
  }
  // Falls back to the object number when the grid's current column matches no sortable entry, so a
  // filled list has a choice.
  list.setListIndex(chosen >= 0 ? chosen : 0);
}

// Whether the keys of a column are texts: the column's list entry says it is text-only output.
bool SortKeyIsText(bool junctionTable, int keyColumn) {
  // Column 0 holds the object numbers and has no parameter entry; it is compared as a number.
  if (keyColumn < 1) return false;
  const std::int32_t kind = junctionTable ? 1 : 2;
  const OutputControlData::ChosenParams* params = OUTPUT::OutputListOfKind(kind);
  if (!params) return false;
  const std::int16_t entry = OUTPUT::FindParamEntryByColumn(params->Count(), *params, static_cast<std::int16_t>(keyColumn));
  if (entry < 1) return false;
  const COutputParam* p = OUTPUT::FindOutputParam(kind, params->Params[static_cast<std::size_t>(entry)]);
  return p && p->TextOnlyOutput;
}

}  // namespace

SortOutputForm::SortOutputForm(ui::Backend& backend) : ui::Form(backend, "SortOutputForm", "Sort Tables By") {
  FRA_Pipe.setLayout(ui::lay::Column({ui::Layout(LST_PipeSort).grow(), OPT_PipeSort[0], OPT_PipeSort[1], OPT_PipeSort[2],
                                      CHK_PipeAbsolute, ui::Layout(LBL_Pipe).minWidth(2400)}));
  FRA_Jct.setLayout(ui::lay::Column({ui::Layout(LST_JctSort).grow(), OPT_JctSort[0], OPT_JctSort[1], OPT_JctSort[2],
                                     CHK_JctAbsolute, ui::Layout(LBL_Jct).minWidth(2400)}));
  setLayout(ui::lay::Column({ui::lay::Row({ui::Layout(FRA_Pipe).grow(), ui::Layout(FRA_Jct).grow()}).grow(),
                             ui::lay::Buttons({BTN_Sort, BTN_Close, BTN_Help})}));
  // The form must see keys before the focused control does, or the shortcuts handled in KeyDown
  // would not work from inside the lists.
  keyPreview = true;
  Load = [this] {
    CommonControls::CenterForm(*this);
    FillSortLists();
    // Opening choice: both tables ascending.
    OPT_PipeSort[1].setValue(true);
    OPT_JctSort[1].setValue(true);
    this->backend().services().setMousePointer(ui::MousePointer::Default);
  };
  OPT_PipeSort.Click = [this](int index) { OnOptionClick(true, index); };
  OPT_JctSort.Click = [this](int index) { OnOptionClick(false, index); };
  BTN_Sort.Click = [this] { OnSort(); };
  BTN_Close.Click = [this] { unload(); };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kSortHelpContext); };
  // Closing from the title bar is turned into the same unload() call as the Close button.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromControlMenu) {
      cancel = true;
      unload();
    }
  };
  // The main window comes forward again when the window goes.
  Unload = [this](bool&) {
    if (ui::Form* main = owner()) this->backend().services().bringToFront(*main);
  };
  // Setting key to 0 marks the key as handled, so the focused control does not act on it as well.
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::Letter('K') && (shift & ui::CtrlMask)) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    } else if (key == ui::Key::F1) {
      key = 0;
      this->backend().services().showHelp(kSortHelpContext);
    }
  };
}

void SortOutputForm::FillSortLists() {
  OutputForm* out = OutputForm::Instance();
  if (!out) return;
  SortFillKeyList(LST_PipeSort, "Pipe Number", 2, out->GRD_PipeOutput);
  // The junction keys come from junction grid 0, whichever tab is selected; the tab matters only
  // when sorting.
  SortFillKeyList(LST_JctSort, "Junction Number", 1, out->GRD_JunctionOutput[0]);
}

// Order 0 is descending and 1 ascending; option 2, no sorting, gives an empty caption.
std::string SortOutputForm::SortOrderExample(int order) {
  if (order == 0) return "(e.g., 8, 7, 6...)";
  if (order == 1) return "(e.g., 1, 2, 3...)";
  return {};
}

void SortOutputForm::OnOptionClick(bool pipes, int index) {
  // Option 2 leaves a table unsorted, so Sort is disabled only when both tables have it chosen.
  BTN_Sort.setEnabled(!(OPT_PipeSort[2].value() && OPT_JctSort[2].value()));
  (pipes ? LBL_Pipe : LBL_Jct).setCaption(SortOrderExample(index));
}

void SortOutputForm::OnSort() {
  OutputForm* out = OutputForm::Instance();
  const bool pipeAbsolute = CHK_PipeAbsolute.value() == 1;
  // Only hidden, not unloaded, because the options and lists are still read below.
  hide();
  if (!out) return;
  CancelForm progress(backend());
  progress.load();
  const auto finish = [&] {
    progress.unload();
    unload();
  };
  try {
    // Only orders 0 and 1 are tried, so with option 2 chosen neither pass sorts this table.
    for (int order : {0, 1}) {
      if (!OPT_PipeSort[order].value() || LST_PipeSort.listIndex() < 0) continue;
      SortTable(out->GRD_PipeOutput, LST_PipeSort.itemData(LST_PipeSort.listIndex()), order, pipeAbsolute, false,
                &progress, LST_PipeSort.list(LST_PipeSort.listIndex()));
    }
  } catch (...) {
  }
  // Cancel stops here: the junction table is not sorted.
  if (progress.Cancelled) {
    finish();
    return;
  }
  try {
    const bool jctAbsolute = CHK_JctAbsolute.value() == 1;
    for (int order : {0, 1}) {
      if (!OPT_JctSort[order].value() || LST_JctSort.listIndex() < 0) continue;
      ui::TabStrip& strip = out->TBS_OutputJunctions;
      // The selected tab's tag is the index of its junction grid: "3" sorts grid 3. No selected
      // tab, or a tag that does not start with a number, means grid 0.
      long tag = 0;
      if (strip.selectedIndex() > 0) {
        const std::string& text = strip.tab(strip.selectedIndex()).tag;
        char* end = nullptr;
        tag = std::strtol(text.c_str(), &end, 10);
        if (end == text.c_str()) tag = 0;
      }
      if (tag < 0 || tag > 27 || !out->GRD_JunctionOutput.exists(static_cast<int>(tag))) continue;
      SortTable(out->GRD_JunctionOutput[static_cast<int>(tag)], LST_JctSort.itemData(LST_JctSort.listIndex()), order,
                jctAbsolute, true, &progress, LST_JctSort.list(LST_JctSort.listIndex()));
    }
  } catch (...) {
  }
  finish();
}

std::vector<std::int16_t> SortOutputForm::SortTable(ui::FlexGrid& grid, int keyColumn, int order, bool absolute,
                                                    bool junctionTable, CancelForm* progress, const std::string& keyText) {
  // Row 0 is the heading. The result lists old row numbers by new position, with an unused 0 in
  // front: keys 5, 9, 7 in descending order give {0, 2, 3, 1}.
  const int dataRows = grid.rows() - 1;
  std::vector<std::int16_t> newOrder(1, 0);
  // Row positions are 16-bit, hence the upper limit. A result holding just the leading 0 means
  // that nothing was sorted.
  if (dataRows < 1 || dataRows > 32767 || keyColumn < 0 || keyColumn >= grid.cols()) return newOrder;
  // The cancel window names the sort while it runs; Cancel leaves the table as it was.
  const auto cancelled = [progress] {
    // Handling pending events is what lets a click on Cancel arrive during the sort. Both checks
    // come before the grid is first changed, so cancelling needs no undo.
    if (!progress) return false;
    progress->backend().doEvents();
    return progress->Cancelled;
  };
  if (progress) {
    progress->SetLabel((junctionTable ? "Sorting Junction Table by " : "Sorting Pipe Table by ") +
                       CommonStrings::TrimBlanks(keyText));
    progress->LBL_Info.move(progress->width() / 2 - progress->LBL_Info.width() / 2, progress->LBL_Info.top());
    progress->show(ui::Modeless);
  }
  const bool textKeys = SortKeyIsText(junctionTable, keyColumn);
  const bool keepColors = ui::ToInt(grid.colData(0)) != 0;
  // Hidden while its rows are rewritten; each return from here on has to show it again.
  grid.setVisible(false);

  // A row showing a table's cells goes on showing them; a row of its own texts takes them along.
  struct SortRow {
    int item = -1;
    std::vector<std::string> texts;
    ui::Value data;
    std::string textKey;
    float numberKey = 0;
    std::map<int, ui::Color> colors;
  };
  // Element 0 stays unused so that an index here equals the grid row number.
  std::vector<SortRow> rows(static_cast<std::size_t>(dataRows) + 1);
  for (int i = 1; i <= dataRows; ++i) {
    SortRow& row = rows[static_cast<std::size_t>(i)];
    row.item = grid.rowItem(i);
    // Texts are copied only for rows with a negative item; the others are restored through their
    // item number.
    for (int c = 0; c < grid.cols() && row.item < 0; ++c) row.texts.push_back(grid.textMatrix(i, c));
    row.data = grid.rowData(i);
    const std::string key = grid.textMatrix(i, keyColumn);
    if (textKeys) {
      row.textKey = CommonStrings::TrimBlanks(key);
    } else {
      row.numberKey = CommonNumbers::ParseSingleValue(key);
      // With absolute values, keys -9 and 4 sort ascending as 4, -9. Text keys ignore the setting.
      if (absolute) row.numberKey = std::fabs(row.numberKey);
    }
    // Cell colours must be saved because the rows are recreated below. Values 0 and 0xFFFFFFFF
    // count as no colour of its own and are not stored.
    if (keepColors)
      for (int c = 1; c < grid.cols(); ++c)
        if (const ui::Color color = static_cast<ui::Color>(ui::ToInt(grid.cell(ui::CellProp::BackColor, i, c)));
            color != 0 && color != 0xFFFFFFFFu)
          row.colors[c] = color;
  }
  if (cancelled()) {
    grid.setVisible(true);
    return newOrder;
  }
  std::vector<std::int16_t> positions(static_cast<std::size_t>(dataRows));
  std::iota(positions.begin(), positions.end(), static_cast<std::int16_t>(1));
  // A stable sort: equal keys keep their order.
  std::stable_sort(positions.begin(), positions.end(), [&](std::int16_t a, std::int16_t b) {
    const SortRow& ra = rows[static_cast<std::size_t>(a)];
    const SortRow& rb = rows[static_cast<std::size_t>(b)];
    // Descending order swaps the operands instead of reversing the result, so equal keys still
    // compare as equal: 7, 3, 7 gives rows 1, 3, 2.
    if (textKeys) return order == 0 ? rb.textKey < ra.textKey : ra.textKey < rb.textKey;
    return order == 0 ? rb.numberKey < ra.numberKey : ra.numberKey < rb.numberKey;
  });
  if (cancelled()) {
    grid.setVisible(true);
    return newOrder;
  }
  // Shrinking to the heading row discards the old data rows, and growing again gives blank ones.
  // All that must survive has to be in rows by now.
  grid.setRows(1);
  grid.setRows(dataRows + 1);
  // The sorted rows' labels sit at the bottom centre of their cells (the corner keeps its place).
  grid.setCell(ui::CellProp::Alignment, 0, 0, grid.cell(ui::CellProp::Alignment, 0, 0));
  grid.setColAlignment(0, ui::AlignCenterBottom);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const SortRow& row = rows[static_cast<std::size_t>(positions[i])];
    const int r = static_cast<int>(i) + 1;
    if (row.item >= 0) {
      grid.setRowItem(r, row.item);
    } else {
      for (std::size_t c = 0; c < row.texts.size(); ++c) grid.setTextMatrix(r, static_cast<int>(c), row.texts[c]);
    }
    // Row data moves with its row, so whatever is looked up through it still belongs to the same
    // object.
    grid.setRowData(r, row.data);
    for (const auto& [c, color] : row.colors) grid.setCell(ui::CellProp::BackColor, r, c, static_cast<std::int32_t>(color));
    newOrder.push_back(positions[i]);
  }
  // Reached only after a completed sort; a cancelled one returns earlier and leaves the output
  // rows in step with the unchanged table.
  grid.setVisible(true);
  // The output rows of the multiple-scenario output and of the objects follow the new order.
  SOLVMOD::ReorderOutputRows(junctionTable ? 1 : 2, newOrder);
  return newOrder;
}
