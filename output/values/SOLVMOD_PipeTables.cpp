// The pipe output table of the Output window: one row per row of the pipe row map, one column per
// pipe parameter chosen in the output control, numbers formatted per column.
#include <algorithm>

#include "common/CLanguage.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/CConstraintManager.h"
#include "output/OUTPUT.h"
#include "output/values/CMSOutput.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/values/SOLVMOD_TableWriter.h"
#include "optimization/OptimizationOutputTables.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"

namespace SOLVMOD {

namespace {

// Ids of the pipe list that name no pipe parameter of the table.
bool PipeTableSkipsId(std::int16_t id) { return id == 56 || id == 57 || (id >= 116 && id <= 120) || id == 122; }

// Returns the English text unchanged while no language object exists, so the table can be built
// without one.
std::string PipeTableText(const std::string& english) {
  return GLOBAL::Language ? GLOBAL::Language->GetLangString(2, english) : english;
}

}  // namespace

// Builds the cells column by column in memory and passes them to the grid in a single WriteTable
// call. The per-row vectors hold rowCount + 1 elements and are filled from 1, so element r belongs
// to row r of the pipe row map and element 0 stays unused.
void FillPipeOutputTable(ui::FlexGrid& grid, bool fullRefresh, std::int32_t timeStep) {
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  // Comes before BuildColumns because each column carries its own units, which the number getter
  // is handed further down.
  RepairObjectiveCostUnits(2, 121);
  const std::vector<OutputTables::Column> columns =
      OutputTables::BuildColumns(list, COMPDATA::PipeOutputParams, PipeTableSkipsId);
  const CMSOutput& rows = PipeOutputRows;
  const std::int32_t rowCount = rows.NumItems();
  // With no rows or no usable column the function returns before touching the grid, so whatever
  // the grid held stays there.
  if (rowCount < 1 || columns.empty()) return;
  const bool several = COMPDATA::OutputControl.MultiScenOutput == 1;

  auto cells = std::make_shared<OutputTables::TableCells>();
  // Each column adds exactly one entry to cells, text or numbers, in the order of columns. A
  // column skipped here would shift the ones after it under the wrong heading.
  for (const OutputTables::Column& col : columns) {
    if (col.Param->TextOnlyOutput) {
      std::vector<std::string> texts(static_cast<std::size_t>(rowCount) + 1);
      GetPipeTextOutput(texts, col.Id, -1, 0);
      cells->AddTexts(std::move(texts));
      continue;
    }
    std::vector<double> values(static_cast<std::size_t>(rowCount) + 1, 0.0);
    // Selector -1 goes with vectors sized by the row map. The time-series tables pass 0 instead,
    // with vectors sized by pipe number.
    GetPipeOutputValues(values, col.Id, col.Units, -1, false, true, timeStep, several, kRequesterOutput);
    // The flag singles out id 89, the Reynolds number, which the pipe text getter also writes in
    // scientific notation.
    cells->AddNumbers(std::move(values), rowCount, col.Id == 89);
  }
  std::vector<std::string> labels(static_cast<std::size_t>(rowCount) + 1);
  std::vector<std::int32_t> rowData(static_cast<std::size_t>(rowCount) + 1, 0);
  for (std::int32_t r = 1; r <= rowCount; ++r) {
    labels[static_cast<std::size_t>(r)] = GetOutputRowLabel(2, r, several, timeStep);
    // Keeps the object index behind each row, because a row number alone does not identify the
    // pipe.
    rowData[static_cast<std::size_t>(r)] = rows.CurrentScenarioObjIndex(r);
  }
  cells->SetLabels(std::move(labels));
  std::string corner = PipeTableText("Pipe");
  // For analysis type 0 the corner names the step shown, in three lines: the word Time with a
  // colon, the time text, then Pipe. Other analysis types, or a missing form, leave just Pipe.
  if (JunctionModel::Host().AnalysisType() == 0 && OutputForm::Instance() != nullptr) {
    corner = PipeTableText("Time") + ":\n" + OutputForm::Instance()->CurrentTimeText(timeStep, false) + "\n" + corner;
  }
  const std::string tag = OutputForm::Instance() != nullptr ? OutputForm::Instance()->GridTagPipe : "Pipe Output";
  OutputTables::WriteTable(grid, columns, std::move(cells), {}, rowData, corner, tag);
  // The row colours go onto the finished table, so this has to follow WriteTable.
  if (several) OutputTables::FormatScenarioRows(grid, OutputTables::ScenarioColours(rows));
  (void)fullRefresh;
}

// Decides which pipe tables exist and keeps tabs and grids in step with that. A partial refresh
// rewrites the main, heat transfer, slurry and optimization tables, but leaves the time-series
// tables alone and returns before the constraint and database tables.
void FillPipeTables(bool fullRefresh, std::int32_t timeStep) {
  OutputForm* form = OutputForm::Instance();
  if (form == nullptr) return;
  // Clearing comes before the row check, so a full refresh of an output without pipe rows still
  // removes the old contents.
  if (fullRefresh) form->ClearOutputFormCtrls(2);
  if (PipeOutputRows.NumItems() < 1) return;
  // No parameter chosen for the pipe table (or only ids that name no pipe parameter): no table.
  const bool anyColumn = !OutputTables::BuildColumns(COMPDATA::OutputControl.Tables[OutputControlData::Pipes],
                                                      COMPDATA::PipeOutputParams, PipeTableSkipsId)
                              .empty();
  if (anyColumn) {
    // A result of 0 means the key was not found, which keeps a repeated refresh from adding the
    // same tab twice. The same test guards the other tabs below.
    if (fullRefresh && CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Pipe Output Table") == 0) {
      const int index = form->TBS_OutputPipes.add("Pipe Output Table", PipeTableText("Pipes"), 1);
      form->TBS_OutputPipes.tab(index).tag = "0";
    }
    FillPipeOutputTable(form->GRD_PipeOutput, fullRefresh, timeStep);
    form->GRD_PipeOutput.setVisible(true);
  }
  // Time-series, heat transfer and slurry tables exist only where the model has them.
  const bool steady = JunctionModel::Host().AnalysisType() == 1;
  if (steady) {
    // A steady run has no time series, so a tab left from an earlier run is taken away on a
    // partial refresh too.
    CommonControls::RemoveTabByKey(form->TBS_OutputPipes, "Pipe Transient Results");
    form->GRD_TransientPipeOutput.setVisible(false);
  } else if (fullRefresh) {
    FillPipeTransientTable();
  }
  if (OUTPUT::IsHeatTransferModel()) FillPipeHeatTransferTable(fullRefresh);
  // Both conditions must hold: slurry mode 2 and at least one fluid with solids. Otherwise the
  // else branch removes both slurry tabs and hides both grids.
  if (WORKMOD::GetSlurryModelMode() == 2 && FLUID::AnyFluidHasSolids()) {
    FillSlurryTable(fullRefresh, timeStep);
    if (steady) {
      CommonControls::RemoveTabByKey(form->TBS_OutputPipes, "Slurry Transient Output");
      form->GRD_PipeSlurryTransient.setVisible(false);
    } else if (fullRefresh) {
      FillSlurryTransientTable();
    }
  } else {
    CommonControls::RemoveTabByKey(form->TBS_OutputPipes, "Slurry Output Table");
    CommonControls::RemoveTabByKey(form->TBS_OutputPipes, "Slurry Transient Output");
    form->GRD_PipeSlurry.setVisible(false);
    form->GRD_PipeSlurryTransient.setVisible(false);
  }
  FillPipeOptimizationTable();
  // The optimization's constraint table (its tab goes again when it has nothing to show) and
  // its cautions about sizes at the ends of their range sets; their warnings join the list once,
  // when the output is built in full.
  if (!fullRefresh) return;
  if (Optimization::PipeConstraints.NumConstraintSets() < 1) {
    form->GRD_PipeConstraints.setVisible(false);
  } else {
    if (CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Pipe Constraints") == 0) {
      const int index = form->TBS_OutputPipes.add("Pipe Constraints", PipeTableText("Pipe Constraints"));
      form->TBS_OutputPipes.tab(index).tag = "-3";
    }
    Optimization::WritePipeConstraintStatus(SortedPipeIndexes);
    // The grid can be judged only after it has been written. One row or one column leaves no data
    // cell beside the headings, so the tab and grid go again.
    if (form->GRD_PipeConstraints.rows() <= 1 || form->GRD_PipeConstraints.cols() <= 1) {
      CommonControls::RemoveTabByKey(form->TBS_OutputPipes, "Pipe Constraints");
      form->GRD_PipeConstraints.setVisible(false);
    }
  }
  // Stands outside the constraint branch, so the range set warnings are written even when there
  // are no pipe constraint sets.
  Optimization::WriteRangeSetEdgeWarnings(SortedPipeIndexes);
  // Which cost database priced each pipe cost.
  if (CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Database Sources") == 0) {
    const int index = form->TBS_OutputPipes.add("Database Sources", PipeTableText("Database Sources"));
    form->TBS_OutputPipes.tab(index).tag = "-5";
  }
  Optimization::WritePipeCostSourceTable(SortedPipeIndexes);
  // Same test as for the constraints: a grid with headings alone loses the tab that was added just
  // above.
  if (form->GRD_PipeDBSource.rows() <= 1 || form->GRD_PipeDBSource.cols() <= 1) {
    CommonControls::RemoveTabByKey(form->TBS_OutputPipes, "Database Sources");
    form->GRD_PipeDBSource.setVisible(false);
  }
}

}  // namespace SOLVMOD
