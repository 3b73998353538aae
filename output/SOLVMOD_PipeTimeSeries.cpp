// The pipe time-series table of an extended-time run: one block of rows per shown pipe, one row
// per saved time step, one column per parameter of the pipe time-series list.
#include <cstdint>
#include <string>
#include <vector>

#include "app/GLOBAL.h"
#include "common/CommonStrings.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "files/COMPDATA.h"
#include "model/junctions/CJctHost.h"
#include "output/OutputForm.h"
#include "output/ResultsAccess.h"
#include "output/SOLVMOD_Output.h"
#include "output/SOLVMOD_Results.h"
#include "output/SOLVMOD_TableWriter.h"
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
  // Sorted positions count from 1, so slot 0 is passed over. The result holds pipe indexes, not
  // pipe numbers, and its own positions count from 0.
  for (std::size_t k = 1; k < SortedPipeIndexes.size(); ++k) {
    const CPipe* pipe = ResultsAccess::PipeOf(SortedPipeIndexes[k]);
    if (pipe && pipe->ShowInOutput) shown.push_back(SortedPipeIndexes[k]);
  }
  return shown;
}

}  // namespace

// Collects all cells, labels and row data as plain vectors first and hands them to WriteTable in
// one call. Without a form, for analysis type 1 or with no parameter chosen it returns before
// touching the grid.
void FillPipeTransientTable() {
  OutputForm* form = OutputForm::Instance();
  if (!form || JunctionModel::Host().AnalysisType() == 1) return;
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::PipeTransient];
  if (list.Count() < 1) return;
  const std::vector<OutputTables::Column> columns =
      OutputTables::BuildColumns(list, COMPDATA::PipeTransientParams, {});
  const std::vector<std::int16_t> shown = PipeSeriesShownPipes();

  ui::FlexGrid& grid = form->GRD_TransientPipeOutput;
  grid.setRows(1);
  grid.clear();
  // Both early exits below leave the grid hidden, disabled and without data rows.
  grid.setVisible(false);
  if (shown.empty()) {
    grid.setRowHeight(0, 225);
    grid.setEnabled(false);
    return;
  }
  // A frequency of 0 or less counts as 1, which also keeps the division below from failing; a
  // negative total counts as 0 and gives one row per pipe.
  const std::int32_t frequency = COMPDATA::TransientControl.Frequency > 0 ? COMPDATA::TransientControl.Frequency : 1;
  const std::int32_t total = COMPDATA::TransientControl.TotalSteps > 0 ? COMPDATA::TransientControl.TotalSteps : 0;
  // The division drops the remainder: 100 steps at a frequency of 30 give 3 + 1 = 4 rows, for
  // steps 0, 30, 60 and 90.
  const std::int64_t perPipe = static_cast<std::int64_t>(total / frequency) + 1;
  // The product is formed in 64 bits so that the limit is tested before anything can overflow.
  // Past that test the row count, and with it the rows per pipe, fits the 32-bit casts.
  const std::int64_t rowCount64 = perPipe * static_cast<std::int64_t>(shown.size());
  if (rowCount64 > kPipeSeriesMaxRows) {
    grid.setEnabled(false);
    return;
  }
  const auto blockRows = static_cast<std::int32_t>(perPipe);
  const auto rowCount = static_cast<std::int32_t>(rowCount64);
  const auto pipeCount = static_cast<std::int32_t>(shown.size());
  grid.setEnabled(true);

  // Cells of every row, column by column and step by step: one getter call for all pipes.
  std::vector<std::vector<std::string>> cells(columns.size(),
                                              std::vector<std::string>(static_cast<std::size_t>(rowCount) + 1));
  // The getters fill their arrays by pipe index, which starts at 1, so one slot more than the
  // number of pipes is needed.
  const std::size_t pipeSlots = static_cast<std::size_t>(GLOBAL::NumPipes) + 1;
  for (std::int32_t t = 0; t < blockRows; ++t) {
    const std::int32_t step = t * frequency;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const OutputTables::Column& col = columns[c];
      std::vector<std::string> texts(static_cast<std::size_t>(pipeCount) + 1);
      if (col.Param->TextOnlyOutput) {
        std::vector<std::string> all(pipeSlots);
        GetPipeTextOutput(all, col.Id, 0, 0);
        for (std::int32_t k = 1; k <= pipeCount; ++k) {
          const auto index = static_cast<std::size_t>(shown[static_cast<std::size_t>(k) - 1]);
          if (index < all.size()) texts[static_cast<std::size_t>(k)] = all[index];
        }
      } else {
        std::vector<double> all(pipeSlots, 0.0);
        GetPipeOutputValues(all, col.Id, col.Units, 0, false, true, step, true, kRequesterOutput);
        // From here k is a position among the shown pipes, counted from 1, and no longer a pipe
        // index; values of pipes that are not shown stay out of the column's formatting.
        std::vector<double> values(static_cast<std::size_t>(pipeCount) + 1, 0.0);
        for (std::int32_t k = 1; k <= pipeCount; ++k) {
          const auto index = static_cast<std::size_t>(shown[static_cast<std::size_t>(k) - 1]);
          if (index < all.size()) values[static_cast<std::size_t>(k)] = all[index];
        }
        texts = OutputTables::NumberColumnTexts(
            values, pipeCount, col.Id == 89, [&shown](std::int32_t k, double v) {
              // The callback receives the position k and needs the pipe behind it. A nonzero
              // SolutionStatus puts "No Solution" in place of the special value's own text.
              const CPipe* pipe = ResultsAccess::PipeOf(shown[static_cast<std::size_t>(k) - 1]);
              return pipe && pipe->SolutionStatus != 0 ? PipeSeriesText("No Solution") : COMMON::SpecialValueText(v);
            });
      }
      for (std::int32_t k = 1; k <= pipeCount; ++k) {
        // Each pipe owns blockRows consecutive rows after the header row 0: with 4 rows per pipe,
        // the second pipe at t = 1 lands in row 1 * 4 + 1 + 1 = 6. The labels and the outline
        // below rely on the same order.
        const auto row = static_cast<std::size_t>((k - 1) * blockRows + t + 1);
        cells[c][row] = texts[static_cast<std::size_t>(k)];
      }
    }
  }

  // Row labels: the closed symbol where the pipe was closed at the step, its number and the time.
  std::vector<std::string> labels(static_cast<std::size_t>(rowCount) + 1);
  // Every data row carries its pipe's index, whatever its step; slot 0 belongs to the header and
  // stays 0.
  std::vector<std::int32_t> rowData(static_cast<std::size_t>(rowCount) + 1, 0);
  const std::string closedSymbol(1, COMPDATA::WorkspacePrefs.ClosedSymbols[0]);
  for (std::int32_t k = 1; k <= pipeCount; ++k) {
    const std::int16_t index = shown[static_cast<std::size_t>(k) - 1];
    const CPipe* pipe = ResultsAccess::PipeOf(index);
    const std::string number = pipe ? std::to_string(pipe->Number()) : std::string();
    const std::int32_t mapRow = GetOutputRowOfObject(2, index);
    for (std::int32_t t = 0; t < blockRows; ++t) {
      const std::int32_t step = t * frequency;
      const auto row = static_cast<std::size_t>((k - 1) * blockRows + t + 1);
      // A pipe without a row in the output map gets no closed symbol, and the state is not asked
      // for.
      const bool closed = mapRow > 0 && GetOutputRowStateCode(2, mapRow, 145, step) == 1;
      labels[row] = (closed ? closedSymbol : std::string()) + number + " " +
                    CommonStrings::Parenthesize(form->CurrentTimeText(step, false), false);
      rowData[row] = index;
    }
  }

  // The tab is looked up by key first, so filling the table again does not add a second one.
  if (CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Pipe Transient Results") == 0) {
    const int tab = form->TBS_OutputPipes.add("Pipe Transient Results", PipeSeriesText("Transient"));
    form->TBS_OutputPipes.tab(tab).tag = "-7";
  }
  const std::string corner = PipeSeriesText("Pipe") + "\n" + CommonStrings::Parenthesize(PipeSeriesText("Time"), false);
  OutputTables::WriteTable(grid, columns, labels, cells, rowData, corner, form->GridTagPipeTransient);

  // One outline node per pipe (its step-0 row) with the later steps under it, collapsed.
  const int lastCol = grid.cols() - 1;
  for (std::int32_t r = 1; r <= rowCount && r < grid.rows(); ++r) {
    // With 4 rows per pipe, rows 1, 5 and 9 begin a block. When each pipe has a single row there
    // is nothing to fold, so no row becomes a subtotal.
    const bool first = (r - 1) % blockRows == 0;
    if (blockRows > 1 && first) {
      grid.setIsSubtotal(r, true);
      grid.setRowOutlineLevel(r, 0);
    } else {
      grid.setRowOutlineLevel(r, 1);
    }
    // The border sets a pipe apart from the one before it, so the first block goes without.
    if (first && r > 1) grid.setCell(ui::CellProp::Border, r, 0, r, lastCol, std::int32_t{1});
  }
  // Collapsing waits for a second pass, when the rows under each node have their outline levels.
  if (blockRows > 1) {
    for (std::int32_t r = 1; r <= rowCount && r < grid.rows(); r += blockRows) grid.setIsCollapsed(r, true);
  }
}

}  // namespace SOLVMOD
