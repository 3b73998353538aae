// The heat transfer and slurry tables of the pipe side of the Output window: one row per shown
// pipe (heat transfer) or per row of the slurry row map, one column per parameter of their lists.
#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctHost.h"
#include "output/values/CMSOutput.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/values/SOLVMOD_TableWriter.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

std::string SideTableText(const std::string& english) { return OutputText(2, english); }

// "No Solution" for a pipe without solution, else the special value's own text.
std::string SideTableSpecial(const CPipe* pipe, double value) {
  return pipe && pipe->SolutionStatus != 0 ? OutputText(6, "No Solution") : COMMON::SpecialValueText(value);
}

// A search result of 0 means that the key is absent, so repeated refreshes do not add the tab
// twice. The key is used as given while the caption goes through SideTableText, so finding or
// removing a tab does not depend on the displayed text.
void SideTableAddTab(ui::TabStrip& tabs, const std::string& key, const std::string& caption, const std::string& tag) {
  if (CommonControls::FindTabIndexByKey(tabs, key) != 0) return;
  const int index = tabs.add(key, SideTableText(caption));
  tabs.tab(index).tag = tag;
}

}  // namespace

// Collects the shown pipes in sorted order, computes each column for all pipes, picks out the
// shown ones and passes everything to WriteTable. Without a form or a chosen parameter it returns
// before touching the grid.
void FillPipeHeatTransferTable(bool fullRefresh) {
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::PipeHeatTransfer];
  if (list.Count() < 1) return;
  const std::vector<OutputTables::Column> columns =
      OutputTables::BuildColumns(list, COMPDATA::PipeHeatTransferParams, {});
  std::vector<std::int16_t> shown;
  // The sorted list is used from element 1 on, and its order becomes the row order of the table.
  for (std::size_t k = 1; k < SortedPipeIndexes.size(); ++k) {
    const CPipe* pipe = ResultsAccess::PipeOf(SortedPipeIndexes[k]);
    if (pipe && pipe->ShowInOutput) shown.push_back(SortedPipeIndexes[k]);
  }
  ui::FlexGrid& grid = form->GRD_PipeHeatTransfer;
  // The grid is hidden and cut down to one row before the check for shown pipes, so with none to
  // show no rows of an earlier run remain visible.
  grid.setVisible(false);
  grid.setRows(1);
  if (shown.empty()) {
    grid.setRowHeight(0, 225);
    grid.setEnabled(false);
    return;
  }
  grid.setEnabled(true);
  if (fullRefresh) SideTableAddTab(form->TBS_OutputPipes, "Pipe Heat Transfer Table", "Heat Transfer", "-6");

  const auto count = static_cast<std::int32_t>(shown.size());
  // The getters fill arrays indexed by pipe, counting from 1, so one more slot than there are
  // pipes is needed.
  const std::size_t slots = static_cast<std::size_t>(GLOBAL::NumPipes) + 1;
  std::vector<std::vector<std::string>> cells;
  for (const OutputTables::Column& col : columns) {
    // Row k belongs to shown[k - 1], since rows count from 1 and shown from 0. If shown holds 4
    // and 2, row 1 takes all[4] and row 2 takes all[2].
    std::vector<std::string> texts(static_cast<std::size_t>(count) + 1);
    if (col.Param->TextOnlyOutput) {
      std::vector<std::string> all(slots);
      GetPipeNames(all, col.Id, 0);
      for (std::int32_t k = 1; k <= count; ++k) {
        const auto index = static_cast<std::size_t>(shown[static_cast<std::size_t>(k) - 1]);
        if (index < all.size()) texts[static_cast<std::size_t>(k)] = all[index];
      }
    } else {
      std::vector<double> all(slots, 0.0);
      GetPipeWallTemperatures(all, col.Id, col.Units, 0);
      std::vector<double> values(static_cast<std::size_t>(count) + 1, 0.0);
      for (std::int32_t k = 1; k <= count; ++k) {
        const auto index = static_cast<std::size_t>(shown[static_cast<std::size_t>(k) - 1]);
        // A pipe index beyond the array leaves the row at 0 instead of reading past the end.
        if (index < all.size()) values[static_cast<std::size_t>(k)] = all[index];
      }
      // The callback receives the row, not the pipe, and has to map it back through shown to find
      // the pipe whose solution status decides the text.
      texts = OutputTables::NumberColumnTexts(values, count, false, [&shown](std::int32_t k, double v) {
        return SideTableSpecial(ResultsAccess::PipeOf(shown[static_cast<std::size_t>(k) - 1]), v);
      });
    }
    cells.push_back(std::move(texts));
  }
  std::vector<std::string> labels(static_cast<std::size_t>(count) + 1);
  std::vector<std::int32_t> rowData(static_cast<std::size_t>(count) + 1, 0);
  // A pipe the solver closed carries the workspace's closed-pipe symbol in front of its number.
  const std::string closedSymbol(1, COMPDATA::WorkspacePrefs.ClosedSymbols[0]);
  for (std::int32_t k = 1; k <= count; ++k) {
    const std::int16_t index = shown[static_cast<std::size_t>(k) - 1];
    const CPipe* pipe = ResultsAccess::PipeOf(index);
    if (pipe)
      labels[static_cast<std::size_t>(k)] =
          (pipe->SpecialConditionSolver == 1 ? closedSymbol : std::string()) + std::to_string(pipe->Number());
    // The row data holds the pipe's index while the label shows its number. The two can differ, so
    // code that goes from a row to its pipe should use the row data.
    rowData[static_cast<std::size_t>(k)] = index;
  }
  OutputTables::WriteTable(grid, columns, std::move(labels), std::move(cells), rowData, SideTableText("Pipe"),
                           form->GridTagPipeHeatTransfer);
}

// Its rows come from the SlurryOutputRows map and not from the sorted pipe list, so one pipe may
// appear once per scenario. An empty parameter list hides the grid, while an empty row map returns
// with the grid as it was.
void FillSlurryTable(bool fullRefresh, std::int32_t timeStep) {
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  ui::FlexGrid& grid = form->GRD_PipeSlurry;
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::SlurryPipes];
  if (list.Count() < 1) {
    grid.setVisible(false);
    return;
  }
  const std::vector<OutputTables::Column> columns = OutputTables::BuildColumns(list, COMPDATA::SlurryParams, {});
  const std::int32_t rows = SlurryOutputRows.NumItems();
  if (rows < 1) return;
  if (fullRefresh) SideTableAddTab(form->TBS_OutputPipes, "Slurry Output Table", "Slurry", "-8");
  const bool several = COMPDATA::OutputControl.MultiScenOutput == 1;

  std::vector<std::vector<std::string>> cells;
  for (const OutputTables::Column& col : columns) {
    if (col.Param->TextOnlyOutput) {
      std::vector<std::string> texts(static_cast<std::size_t>(rows) + 1);
      // The pipe of each row, the object list the names are read from.
      std::vector<std::int16_t> objects(1, 0);
      // The list starts with one filler element, so that objects[r] belongs to row r like the
      // texts do.
      for (std::int32_t r = 1; r <= rows; ++r) objects.push_back(SlurryOutputRows.ObjIndex(r));
      GetSlurryPipeNames(rows, objects, texts, col.Id, -1);
      cells.push_back(std::move(texts));
      continue;
    }
    std::vector<double> values(static_cast<std::size_t>(rows) + 1, 0.0);
    // Values are requested for the whole row map at once and arrive indexed by row, so unlike in
    // the heat transfer table no picking by pipe follows.
    GetPipeSlurryOutputValues(0, std::vector<std::int16_t>{0}, values, col.Id, col.Units, -1, true, timeStep, several);
    cells.push_back(OutputTables::NumberColumnTexts(values, rows, col.Id == 32, [](std::int32_t r, double v) {
      // The status is looked up on the pipe of the current scenario that matches the row.
      // SideTableSpecial accepts a null pipe and then shows the marker's own text.
      return SideTableSpecial(ResultsAccess::PipeOf(SlurryOutputRows.CurrentScenarioObjIndex(r)), v);
    }));
  }
  std::vector<std::string> labels(static_cast<std::size_t>(rows) + 1);
  std::vector<std::int32_t> rowData(static_cast<std::size_t>(rows) + 1, 0);
  for (std::int32_t r = 1; r <= rows; ++r) {
    labels[static_cast<std::size_t>(r)] = GetOutputRowLabel(27, r, several, timeStep);
    rowData[static_cast<std::size_t>(r)] = SlurryOutputRows.CurrentScenarioObjIndex(r);
  }
  std::string corner = SideTableText("Pipe");
  // With analysis type 0 the values belong to one time step, so the corner cell names the time
  // above the word for the pipe, on separate lines.
  if (JunctionModel::Host().AnalysisType() == 0) {
    corner = SideTableText("Time") + ":\n" + form->CurrentTimeText(timeStep, false) + "\n" + corner;
  }
  OutputTables::WriteTable(grid, columns, std::move(labels), std::move(cells), rowData, corner, form->GridTagPipeSlurry);
  // The scenario colours are applied after WriteTable, as they are set on the rows it has written.
  if (several) OutputTables::FormatScenarioRows(grid, OutputTables::ScenarioColours(SlurryOutputRows));
  // A single remaining row is the heading alone. The grid is then hidden and the tab removed, by
  // the same key it was added with above.
  if (grid.rows() <= 1) {
    grid.setVisible(false);
    CommonControls::RemoveTabByKey(form->TBS_OutputPipes, "Slurry Output Table");
  }
}

}  // namespace SOLVMOD
