// The pipe, slurry and junction time-series tables of an extended-time run: one block of rows per
// shown pipe or junction, one row per saved time step, one column per parameter of the table's
// time-series list.
#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctHost.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/values/SOLVMOD_TableWriter.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

// More rows than a grid can sensibly hold: the table is not built.
constexpr std::int64_t kPipeSeriesMaxRows = 5000000;

std::string PipeSeriesText(const std::string& english) { return OutputText(2, english); }

// The shown pipes in number order.
std::vector<std::int16_t> PipeSeriesShownPipes() {
  std::vector<std::int16_t> shown;
  // Entry 0 of the sorted list is skipped, as numbering starts at 1. Indexes that lead to no pipe
  // are passed over.
  for (std::size_t k = 1; k < SortedPipeIndexes.size(); ++k) {
    const CPipe* pipe = ResultsAccess::PipeOf(SortedPipeIndexes[k]);
    if (pipe && pipe->ShowInOutput) shown.push_back(SortedPipeIndexes[k]);
  }
  return shown;
}

// The shown junctions in number order.
std::vector<std::int16_t> JctSeriesShownJcts() {
  std::vector<std::int16_t> shown;
  for (std::size_t k = 1; k < SortedJctIndexes.size(); ++k) {
    const CJctCommon* jct = ResultsAccess::JctOf(SortedJctIndexes[k]);
    if (jct && jct->ShowInOutput) shown.push_back(SortedJctIndexes[k]);
  }
  return shown;
}

// The saved steps of the run: every frequency-th step from 0 to the last; 0 rows when the table
// would grow past what a grid can hold.
std::int32_t PipeSeriesPoints(std::int32_t objects, std::int32_t& frequency) {
  // Never below 1, because it is the divisor two lines down. The caller gets the corrected value
  // back and uses it to turn a row position into a step.
  frequency = COMPDATA::TransientControl.Frequency > 0 ? COMPDATA::TransientControl.Frequency : 1;
  const std::int32_t total = COMPDATA::TransientControl.TotalSteps > 0 ? COMPDATA::TransientControl.TotalSteps : 0;
  // The extra point is step 0. With 100 steps and a frequency of 10 there are 11 points; with 105
  // steps there are still 11, the last one at step 100.
  const std::int64_t points = static_cast<std::int64_t>(total / frequency) + 1;
  // The product is formed in 64 bits so that the test itself cannot overflow. 100001 points for 50
  // pipes make 5000050 rows and return 0. Callers rely on this limit when they multiply rows by
  // objects in 32 bits.
  if (points * static_cast<std::int64_t>(objects) > kPipeSeriesMaxRows) return 0;
  return static_cast<std::int32_t>(points);
}

// Row labels of the blocks: the closed symbol where the pipe or junction was closed at the step
// (the special condition stored for its row of the row map of rowKind: 1 for a pipe, 1 or 2 for a
// junction), its number and the time.
void PipeSeriesLabels(const OutputForm& form, const std::vector<std::int16_t>& shown, std::int16_t rowKind,
                      std::int32_t points, std::int32_t frequency, std::vector<std::string>& labels,
                      std::vector<std::int32_t>& rowData) {
  // Only kind 1 means junctions. Kinds 2 and 27 both list pipes and differ in the row map used for
  // the lookup.
  const bool junctions = rowKind == 1;
  const std::string closedSymbol(1, COMPDATA::WorkspacePrefs.ClosedSymbols[junctions ? 1 : 0]);
  const auto count = static_cast<std::int32_t>(shown.size());
  labels.assign(static_cast<std::size_t>(count * points) + 1, std::string());
  rowData.assign(static_cast<std::size_t>(count * points) + 1, 0);
  for (std::int32_t k = 1; k <= count; ++k) {
    const std::int16_t index = shown[static_cast<std::size_t>(k) - 1];
    std::string number;
    if (junctions) {
      if (const CJctCommon* jct = ResultsAccess::JctOf(index)) number = std::to_string(jct->Number());
    } else if (const CPipe* pipe = ResultsAccess::PipeOf(index)) {
      number = std::to_string(pipe->Number());
    }
    // Looked up once per object, since the lookup takes no time step. Without a map row the state
    // below counts as 0 and no closed symbol appears.
    const std::int32_t mapRow = GetOutputRowOfObject(rowKind, index);
    for (std::int32_t t = 0; t < points; ++t) {
      const std::int32_t step = t * frequency;
      // Blocks follow each other by object, with the steps inside. With 11 points, object 3 at t =
      // 4 lands on row 2 * 11 + 4 + 1 = 27. The fill functions place their cells by the same
      // formula, and the two must stay equal.
      const auto row = static_cast<std::size_t>((k - 1) * points + t + 1);
      // The state is read for the step of this row, so the closed symbol can come and go within
      // one block.
      const std::int16_t state = mapRow > 0 ? GetOutputRowStateCode(rowKind, mapRow, junctions ? 61 : 145, step) : 0;
      const bool closed = state == 1 || (junctions && state == 2);
      labels[row] = (closed ? closedSymbol : std::string()) + number + " " +
                    CommonStrings::Parenthesize(form.CurrentTimeText(step, false), false);
      // Every row of a block carries the same object index, so any of its rows leads back to the
      // pipe or junction.
      rowData[row] = index;
    }
  }
}

// One outline node per block (its step-0 row; with one row per block only when nodesAlways) over
// the later steps, a line above every block after the first, the outline collapsed.
void PipeSeriesOutline(ui::FlexGrid& grid, std::int32_t rowCount, std::int32_t points, bool nodesAlways) {
  const bool nodes = points > 1 || nodesAlways;
  const int lastCol = grid.cols() - 1;
  // The outline needs room beside the labels.
  grid.setColWidth(0, grid.colWidth(0) + 300);
  for (std::int32_t r = 1; r <= rowCount && r < grid.rows(); ++r) {
    // With 11 points the first rows of the blocks are 1, 12 and 23. The modulo needs points of at
    // least 1, which the callers ensure by returning earlier.
    const bool first = (r - 1) % points == 0;
    grid.setIsSubtotal(r, nodes && first);
    // Without nodes every row gets level 1, the first row of a block included.
    grid.setRowOutlineLevel(r, nodes && first ? 0 : 1);
    if (first && r > 1) grid.setCell(ui::CellProp::Border, r, 0, r, lastCol, std::int32_t{1});
  }
  if (nodes) {
    // A separate loop, so that all subtotals and levels are in place before any node is collapsed.
    for (std::int32_t r = 1; r <= rowCount && r < grid.rows(); r += points) grid.setIsCollapsed(r, true);
  }
}

}  // namespace

// Gathers values one step at a time for all pipes, then sorts them into blocks of one pipe each. A
// steady run or an empty parameter list returns before the grid is touched.
void FillPipeTransientTable() {
  OutputForm* form = OutputForm::Instance();
  if (!form || JunctionModel::Host().AnalysisType() == 1) return;
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::PipeTransient];
  if (list.Count() < 1) return;
  const std::vector<OutputTables::Column> columns =
      OutputTables::BuildColumns(list, COMPDATA::PipeTransientParams, {});
  const std::vector<std::int16_t> shown = PipeSeriesShownPipes();

  ui::FlexGrid& grid = form->GRD_TransientPipeOutput;
  // The old table is dropped before the tests below, so an early return cannot leave rows of a
  // previous run on display.
  grid.setRows(1);
  grid.clear();
  grid.setVisible(false);
  if (shown.empty()) {
    grid.setRowHeight(0, 225);
    grid.setEnabled(false);
    return;
  }
  std::int32_t frequency = 1;
  const std::int32_t blockRows = PipeSeriesPoints(static_cast<std::int32_t>(shown.size()), frequency);
  // Zero means the table would pass the row limit. The emptied grid is then disabled and no tab is
  // added.
  if (blockRows < 1) {
    grid.setEnabled(false);
    return;
  }
  const auto pipeCount = static_cast<std::int32_t>(shown.size());
  const std::int32_t rowCount = blockRows * pipeCount;
  grid.setEnabled(true);

  // Cells of every row, column by column and step by step: one getter call for all pipes.
  std::vector<std::vector<std::string>> cells(columns.size(),
                                              std::vector<std::string>(static_cast<std::size_t>(rowCount) + 1));
  // The getters fill by pipe number and cover hidden pipes too, so these vectors span all pipes.
  // The shown ones are picked out afterwards.
  const std::size_t pipeSlots = static_cast<std::size_t>(GLOBAL::NumPipes) + 1;
  for (std::int32_t t = 0; t < blockRows; ++t) {
    const std::int32_t step = t * frequency;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const OutputTables::Column& col = columns[c];
      std::vector<std::string> texts(static_cast<std::size_t>(pipeCount) + 1);
      if (col.Param->TextOnlyOutput) {
        std::vector<std::string> all(pipeSlots);
        // This getter takes no time step, unlike the number getter below.
        GetPipeTextOutput(all, col.Id, 0, 0);
        for (std::int32_t k = 1; k <= pipeCount; ++k) {
          const auto index = static_cast<std::size_t>(shown[static_cast<std::size_t>(k) - 1]);
          if (index < all.size()) texts[static_cast<std::size_t>(k)] = all[index];
        }
      } else {
        std::vector<double> all(pipeSlots, 0.0);
        GetPipeOutputValues(all, col.Id, col.Units, 0, false, true, step, true, kRequesterOutput);
        // Reduced to the shown pipes before formatting, so hidden pipes have no part in how the
        // column's numbers are written.
        std::vector<double> values(static_cast<std::size_t>(pipeCount) + 1, 0.0);
        for (std::int32_t k = 1; k <= pipeCount; ++k) {
          const auto index = static_cast<std::size_t>(shown[static_cast<std::size_t>(k) - 1]);
          if (index < all.size()) values[static_cast<std::size_t>(k)] = all[index];
        }
        // The callback gets k counted from 1, while shown starts at 0, hence the minus 1. A pipe
        // with a nonzero solution status reads "No Solution"; otherwise the text belonging to the
        // special value is used.
        texts = OutputTables::NumberColumnTexts(
            values, pipeCount, col.Id == 89, [&shown](std::int32_t k, double v) {
              const CPipe* pipe = ResultsAccess::PipeOf(shown[static_cast<std::size_t>(k) - 1]);
              return pipe && pipe->SolutionStatus != 0 ? PipeSeriesText("No Solution") : COMMON::SpecialValueText(v);
            });
      }
      for (std::int32_t k = 1; k <= pipeCount; ++k) {
        // Turns step order into block order. With 4 rows per block, pipe 2 at t = 1 goes to row 4
        // + 1 + 1 = 6.
        const auto row = static_cast<std::size_t>((k - 1) * blockRows + t + 1);
        cells[c][row] = texts[static_cast<std::size_t>(k)];
      }
    }
  }

  std::vector<std::string> labels;
  std::vector<std::int32_t> rowData;
  PipeSeriesLabels(*form, shown, 2, blockRows, frequency, labels, rowData);

  // Reached only once there are rows to show, so the early returns above add no tab.
  if (CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Pipe Transient Results") == 0) {
    const int tab = form->TBS_OutputPipes.add("Pipe Transient Results", PipeSeriesText("Transient"));
    form->TBS_OutputPipes.tab(tab).tag = "-7";
  }
  const std::string corner = PipeSeriesText("Pipe") + "\n" + CommonStrings::Parenthesize(PipeSeriesText("Time"), false);
  OutputTables::WriteTable(grid, columns, std::move(labels), std::move(cells), rowData, corner, form->GridTagPipeTransient);

  // Needs the rows and columns of the finished grid, so it comes last. With one row per pipe, the
  // false argument leaves out the outline nodes.
  PipeSeriesOutline(grid, rowCount, blockRows, false);
}

// Works like the pipe time series but passes the getters a list of the shown pipes, so results
// come back in that order. It also changes the pipes themselves: their SolutionStatus is
// overwritten at each step.
void FillSlurryTransientTable() {
  OutputForm* form = OutputForm::Instance();
  if (!form || JunctionModel::Host().AnalysisType() == 1) return;
  ui::FlexGrid& grid = form->GRD_PipeSlurryTransient;
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::SlurryTransient];
  if (GLOBAL::NumPipes < 1 || list.Count() < 1) {
    grid.setVisible(false);
    return;
  }
  const std::vector<OutputTables::Column> columns =
      OutputTables::BuildColumns(list, COMPDATA::SlurryTransientParams, {});
  const std::vector<std::int16_t> shown = PipeSeriesShownPipes();
  if (shown.empty()) return;
  std::int32_t frequency = 1;
  const std::int32_t points = PipeSeriesPoints(static_cast<std::int32_t>(shown.size()), frequency);
  if (points < 1) return;
  const auto count = static_cast<std::int32_t>(shown.size());
  const std::int32_t rowCount = points * count;
  grid.clear();
  grid.setVisible(false);
  grid.setEnabled(true);

  // The leading 0 moves the pipes to positions 1 to count, so listed, values, texts and mapRows
  // all share the index k.
  std::vector<std::int16_t> listed(1, 0);
  listed.insert(listed.end(), shown.begin(), shown.end());
  std::vector<std::int32_t> mapRows(static_cast<std::size_t>(count) + 1, 0);
  for (std::int32_t k = 1; k <= count; ++k) {
    // Fetched once before the step loop, because the map row does not depend on the step.
    mapRows[static_cast<std::size_t>(k)] = GetOutputRowOfObject(27, listed[static_cast<std::size_t>(k)]);
  }
  std::vector<std::vector<std::string>> cells(columns.size(),
                                              std::vector<std::string>(static_cast<std::size_t>(rowCount) + 1));
  for (std::int32_t t = 0; t < points; ++t) {
    const std::int32_t step = t * frequency;
    // The pipes take the solution status stored at the step (the last step's stays afterwards).
    for (std::int32_t k = 1; k <= count; ++k) {
      CPipe* pipe = ResultsAccess::PipeOf(listed[static_cast<std::size_t>(k)]);
      const std::int32_t row = mapRows[static_cast<std::size_t>(k)];
      // Has to run before the columns of this step are formatted, since the callback below reads
      // the status from the pipe. A pipe without a map row keeps the status it had.
      if (pipe && row > 0) pipe->SolutionStatus = GetOutputRowStateCode(27, row, 144, step);
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const OutputTables::Column& col = columns[c];
      std::vector<std::string> texts(static_cast<std::size_t>(count) + 1);
      if (col.Param->TextOnlyOutput) {
        GetSlurryPipeNames(count, listed, texts, col.Id, 0);
      } else {
        std::vector<double> values(static_cast<std::size_t>(count) + 1, 0.0);
        GetPipeSlurryOutputValues(static_cast<std::int16_t>(count), listed, values, col.Id, col.Units, 0, true, step,
                                  false);
        // Id 32 is singled out here the way id 89 is in the pipe table. The callback indexes
        // listed with k directly, as that list already starts at 1.
        texts = OutputTables::NumberColumnTexts(values, count, col.Id == 32, [&listed](std::int32_t k, double v) {
          const CPipe* pipe = ResultsAccess::PipeOf(listed[static_cast<std::size_t>(k)]);
          return pipe && pipe->SolutionStatus != 0 ? PipeSeriesText("No Solution") : COMMON::SpecialValueText(v);
        });
      }
      for (std::int32_t k = 1; k <= count; ++k) {
        cells[c][static_cast<std::size_t>((k - 1) * points + t + 1)] = texts[static_cast<std::size_t>(k)];
      }
    }
  }

  if (CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Slurry Transient Output") == 0) {
    const int tab = form->TBS_OutputPipes.add("Slurry Transient Output", PipeSeriesText("Slurry Transient"));
    form->TBS_OutputPipes.tab(tab).tag = "-9";
  }
  std::vector<std::string> labels;
  std::vector<std::int32_t> rowData;
  // Kind 27 reads the closed state through the slurry rows, while the labels still show pipe
  // numbers because only kind 1 means junctions.
  PipeSeriesLabels(*form, shown, 27, points, frequency, labels, rowData);
  const std::string corner = PipeSeriesText("Pipe") + "\n" + CommonStrings::Parenthesize(PipeSeriesText("Time"), false);
  OutputTables::WriteTable(grid, columns, std::move(labels), std::move(cells), rowData, corner, form->GridTagPipeSlurryTransient);
  // A grid left with its heading row alone loses the tab just added, and the return keeps the
  // outline from running on it.
  if (grid.rows() <= 1) {
    grid.setVisible(false);
    CommonControls::RemoveTabByKey(form->TBS_OutputPipes, "Slurry Transient Output");
    return;
  }
  // With true, every pipe gets an outline node even when there is a single saved step and so
  // nothing beneath it.
  PipeSeriesOutline(grid, rowCount, points, true);
}

// The junction counterpart of the pipe time series, using the same point count, labels and
// outline. Its tab goes into the junction tabs, not the pipe tabs.
void FillJunctionTransientTable() {
  OutputForm* form = OutputForm::Instance();
  if (!form || JunctionModel::Host().AnalysisType() == 1) return;
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::JctTransient];
  if (list.Count() < 1) return;
  const std::vector<OutputTables::Column> columns = OutputTables::BuildColumns(list, COMPDATA::JctTransientParams, {});
  const std::vector<std::int16_t> shown = JctSeriesShownJcts();

  ui::FlexGrid& grid = form->GRD_JunctionTransient;
  grid.setRows(1);
  grid.clear();
  grid.setVisible(false);
  std::int32_t frequency = 1;
  // No shown junction and too many rows both end as 0 points, so one exit below handles the two
  // cases.
  const std::int32_t points = shown.empty() ? 0 : PipeSeriesPoints(static_cast<std::int32_t>(shown.size()), frequency);
  if (points < 1) {
    grid.setRowHeight(0, 225);
    grid.setEnabled(false);
    return;
  }
  const auto count = static_cast<std::int32_t>(shown.size());
  const std::int32_t rowCount = points * count;
  grid.setEnabled(true);
  if (CommonControls::FindTabIndexByKey(form->TBS_OutputJunctions, "Junction Transient Data") == 0) {
    const int tab = form->TBS_OutputJunctions.add("Junction Transient Data", PipeSeriesText("Transient"));
    form->TBS_OutputJunctions.tab(tab).tag = "-7";
  }

  // Cells step by step, one getter call per column for all junctions; the junctions not shown do
  // not count in a column's range.
  std::vector<std::vector<std::string>> cells(columns.size(),
                                              std::vector<std::string>(static_cast<std::size_t>(rowCount) + 1));
  // One slot per junction number plus the unused slot 0, because the getters fill by junction
  // number whether shown or not.
  const std::size_t jctSlots = static_cast<std::size_t>(GLOBAL::NumJcts) + 1;
  for (std::int32_t t = 0; t < points; ++t) {
    const std::int32_t step = t * frequency;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const OutputTables::Column& col = columns[c];
      std::vector<std::string> texts(static_cast<std::size_t>(count) + 1);
      if (col.Param->TextOnlyOutput) {
        std::vector<std::string> all(jctSlots);
        // Unlike the pipe text getter this one is given the step, so a junction's text can differ
        // from row to row.
        GetJunctionTextOutput(all, col.Id, 0, step);
        for (std::int32_t k = 1; k <= count; ++k) {
          const auto index = static_cast<std::size_t>(shown[static_cast<std::size_t>(k) - 1]);
          // A junction index beyond the vector is skipped and leaves an empty cell.
          if (index < all.size()) texts[static_cast<std::size_t>(k)] = all[index];
        }
      } else {
        std::vector<double> all(jctSlots, 0.0);
        GetJunctionOutputValues(all, col.Id, col.Units, 0, true, step, false, kRequesterOutput);
        std::vector<double> values(static_cast<std::size_t>(count) + 1, 0.0);
        for (std::int32_t k = 1; k <= count; ++k) {
          const auto index = static_cast<std::size_t>(shown[static_cast<std::size_t>(k) - 1]);
          if (index < all.size()) values[static_cast<std::size_t>(k)] = all[index];
        }
        texts = OutputTables::NumberColumnTexts(values, count, false, [&shown](std::int32_t k, double v) {
          const CJctCommon* jct = ResultsAccess::JctOf(shown[static_cast<std::size_t>(k) - 1]);
          // The status is read from the junction as it stands now and is not reloaded per step
          // here, in contrast to the slurry table.
          return jct && jct->SolutionStatus != 0 ? PipeSeriesText("No Solution") : COMMON::SpecialValueText(v);
        });
      }
      for (std::int32_t k = 1; k <= count; ++k) {
        // The same placement as in PipeSeriesLabels: with 11 points, junction 2 at t = 0 starts at
        // row 12.
        cells[c][static_cast<std::size_t>((k - 1) * points + t + 1)] = texts[static_cast<std::size_t>(k)];
      }
    }
  }

  std::vector<std::string> labels;
  std::vector<std::int32_t> rowData;
  // Kind 1 switches the labels to junction numbers and the junction closed symbol, and lets state
  // 2 count as closed besides state 1.
  PipeSeriesLabels(*form, shown, 1, points, frequency, labels, rowData);
  const std::string corner = PipeSeriesText("Jct") + "\n" + CommonStrings::Parenthesize(PipeSeriesText("Time"), false);
  OutputTables::WriteTable(grid, columns, std::move(labels), std::move(cells), rowData, corner, form->GridTagJctTransient);
  // With a single saved step no nodes are made, but the line between junctions is still drawn.
  PipeSeriesOutline(grid, rowCount, points, false);
}

}  // namespace SOLVMOD
