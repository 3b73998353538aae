// Equipment summaries of the general tab strip: the pump summary and the valve summary, one row
// per row of their row maps, one column per parameter chosen in the output control.
#include <algorithm>

#include "common/CLanguage.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctHost.h"
#include "output/values/CMSOutput.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/values/SOLVMOD_TableWriter.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

// Without a loaded language the English text is returned as it is, so captions never depend on a
// language file being present.
std::string SummaryText(const std::string& english) {
  return GLOBAL::Language ? GLOBAL::Language->GetLangString(2, english) : english;
}

// What differs between the summaries.
struct SummaryKind {
  // The chosen parameter list is looked up in OutputControl.Tables by this value, and the ids in
  // that list index Catalogue.
  OutputControlData::Table List;
  const std::vector<COutputParam>* Catalogue;
  CMSOutput* Rows;
  // Index into the form's GRD_Summary array. TwinGrid indexes the same array, so the two must
  // differ for a summary and its transient counterpart.
  int Grid;
  // Serves both as the key the tab is found by and, translated, as its caption. The key itself
  // stays in English, so lookups work in any language.
  const char* Key;
  const char* TwinKey;
  int TwinGrid;
  // Fills the transient counterpart. It may be null, in which case FillSummary skips that step.
  void (*Twin)();
  // The heat exchanger and reservoir summaries bring back a missing tab on a refresh too.
  bool TabOnRefresh = false;
};

// The column texts of one numeric or text parameter over the rows of the row map.
using SummaryColumnFiller =
    std::function<std::vector<std::string>(const OutputTables::Column&, std::int32_t rows, std::int32_t timeStep)>;

// Shared body of the four summaries. It builds the columns, gets each column's texts through fill,
// writes the grid and its tab, and then deals with the transient counterpart. The callbacks run
// before this returns, so callers may capture their locals by reference.
void FillSummary(const SummaryKind& kind, bool fullRefresh, std::int32_t timeStep,
                 const std::function<bool(std::int16_t)>& skip, const SummaryColumnFiller& fill) {
  OutputForm* form = OutputForm::Instance();
  if (form == nullptr) return;
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[kind.List];
  const bool steady = JunctionModel::Host().AnalysisType() == 1;
  // An empty parameter list skips the table and leaves its grid and tab alone, but the transient
  // part below still runs.
  if (list.Count() >= 1) {
    // Besides returning the columns, this writes each entry's column number back into the list, so
    // the stored list changes on every fill.
    const std::vector<OutputTables::Column> columns = OutputTables::BuildColumns(list, *kind.Catalogue, skip);
    const std::int32_t rowCount = kind.Rows->NumItems();
    ui::FlexGrid& grid = form->GRD_Summary[kind.Grid];
    // With no rows, both grids are hidden and the function ends here, so the transient counterpart
    // is neither filled nor has its tab removed.
    if (rowCount < 1) {
      grid.setVisible(false);
      form->GRD_Summary[kind.TwinGrid].setVisible(false);
      return;
    }
    // One inner vector per column, in the order of columns, because WriteTable pairs them by
    // position. Entry 0 of each is unused so that row r sits at index r.
    std::vector<std::vector<std::string>> cells;
    for (const OutputTables::Column& col : columns) cells.push_back(fill(col, rowCount, timeStep));
    const bool several = COMPDATA::OutputControl.MultiScenOutput == 1;
    std::vector<std::string> labels(static_cast<std::size_t>(rowCount) + 1);
    std::vector<std::int32_t> rowData(static_cast<std::size_t>(rowCount) + 1, 0);
    for (std::int32_t r = 1; r <= rowCount; ++r) {
      labels[static_cast<std::size_t>(r)] = GetOutputRowLabel(kind.Rows->GridType, r, several, timeStep);
      // The object index becomes the grid's row data. FormatScenarioRows later compares it between
      // neighbouring rows to find where a new object starts.
      rowData[static_cast<std::size_t>(r)] = kind.Rows->CurrentScenarioObjIndex(r);
    }
    // An index of 0 means that no tab has this key, so an existing tab is not added twice. On a
    // partial refresh, a missing tab comes back only for kinds with TabOnRefresh set.
    if ((fullRefresh || kind.TabOnRefresh) && CommonControls::FindTabIndexByKey(form->TBS_OutputGeneral, kind.Key) == 0) {
      form->TBS_OutputGeneral.add(kind.Key, SummaryText(kind.Key));
    }
    std::string corner = SummaryText("Jct");
    // In a transient analysis the corner cell has three lines: the word for time with a colon, the
    // time of this step, and the junction heading.
    if (!steady) corner = SummaryText("Time") + ":\n" + form->CurrentTimeText(timeStep, false) + "\n" + corner;
    // Labels and cells are moved into the table and must not be read after this call.
    OutputTables::WriteTable(grid, columns, std::move(labels), std::move(cells), rowData, corner, form->GridTagSummary(kind.Grid));
    // This has to follow WriteTable, since it reads the row data and the column widths set there.
    if (several) OutputTables::FormatScenarioRows(grid, OutputTables::ScenarioColours(*kind.Rows));
    if (grid.rows() <= 1) {
      grid.setVisible(false);
      CommonControls::RemoveTabByKey(form->TBS_OutputGeneral, kind.Key);
      return;
    }
  }
  // A steady analysis has no transient table, so its tab and grid go. Otherwise the counterpart is
  // refilled on a full refresh only, and a partial refresh for another time step leaves it
  // untouched.
  if (steady) {
    CommonControls::RemoveTabByKey(form->TBS_OutputGeneral, kind.TwinKey);
    form->GRD_Summary[kind.TwinGrid].setVisible(false);
  } else if (fullRefresh && kind.Twin != nullptr) {
    kind.Twin();
  }
}

// The junction of each row of a summary's row map (1-based), the object list its text columns
// are filled from.
std::vector<std::int16_t> SummaryObjects(const CMSOutput& rows) {
  // The leading 0 is a placeholder that keeps the list 1-based: rows for junctions 5 and 9 give
  // {0, 5, 9}.
  std::vector<std::int16_t> objects(1, 0);
  for (std::int32_t r = 1; r <= rows.NumItems(); ++r) objects.push_back(rows.ObjIndex(r));
  return objects;
}

// The false means that no summary column uses the exponent form kept for Reynolds numbers.
std::vector<std::string> SummaryNumbers(const std::vector<double>& values, std::int32_t rows) {
  return OutputTables::NumberColumnTexts(values, rows, false);
}

}  // namespace

void FillPumpSummary(bool fullRefresh, std::int32_t timeStep) {
  if (!COMPDATA::OutputControl.ShowPumpSection || COMPDATA::JctTypeCounts[17] < 1) return;
  ApplyPumpCorrections(false, 0, -1.0, false, 0.0f, false);
  // The search starts from 0, and its result decides two things below: whether columns 12 to 14
  // appear and how the pump values are requested.
  const bool corrected = FindNextViscosityCorrectedPump(0);
  const SummaryKind kind{OutputControlData::PumpSummary, &COMPDATA::PumpSummaryParams, &PumpOutputRows, 1,
                         "Pump Summary", "Pump Transient", 2, FillPumpTransientSummary};
  const bool several = COMPDATA::OutputControl.MultiScenOutput == 1;
  // Parameters 12 to 14 are dropped when no viscosity-corrected pump is found. A chosen list of
  // 11, 12, 15 then gets the column numbers 1, 0, 2.
  FillSummary(
      kind, fullRefresh, timeStep,
      [corrected](std::int16_t id) { return !corrected && id >= 12 && id <= 14; },
      [&](const OutputTables::Column& col, std::int32_t rows, std::int32_t step) {
        if (col.Param->TextOnlyOutput) {
          std::vector<std::string> texts(static_cast<std::size_t>(rows) + 1);
          // The text call is given the row count and an explicit junction list, while the number
          // call below passes 0 and a one-element list. Both fill a 1-based vector of rows + 1
          // entries.
          GetPumpTextOutput(rows, SummaryObjects(PumpOutputRows), texts, col.Id, -1);
          return texts;
        }
        std::vector<double> values(static_cast<std::size_t>(rows) + 1, 0.0);
        GetPumpOutputValues(0, std::vector<std::int16_t>{0}, values, col.Id, col.Units, -1, corrected, true, step,
                            several);
        return SummaryNumbers(values, rows);
      });
}

// Presence is judged by the valve row map, not by a junction type count as in the other three
// summaries.
void FillValveSummary(bool fullRefresh, std::int32_t timeStep) {
  if (!COMPDATA::OutputControl.ShowValveSection || ValveOutputRows.NumItems() < 1) return;
  const SummaryKind kind{OutputControlData::ValveSummary, &COMPDATA::ValveSummaryParams, &ValveOutputRows, 3,
                         "Valve Summary", "Valve Transient", 4, FillValveTransientSummary};
  const bool several = COMPDATA::OutputControl.MultiScenOutput == 1;
  // The empty skip function tests false in BuildColumns, so every chosen id that is in the
  // catalogue is kept.
  FillSummary(kind, fullRefresh, timeStep, {}, [&](const OutputTables::Column& col, std::int32_t rows, std::int32_t step) {
    if (col.Param->TextOnlyOutput) {
      std::vector<std::string> texts(static_cast<std::size_t>(rows) + 1);
      // Unlike the other text calls here, this one also takes the time step and passes no junction
      // list of its own.
      GetValveTextOutput(0, std::vector<std::int16_t>{0}, texts, col.Id, -1, step);
      return texts;
    }
    std::vector<double> values(static_cast<std::size_t>(rows) + 1, 0.0);
    GetValveOutputValues(0, std::vector<std::int16_t>{0}, values, col.Id, col.Units, -1, true, step, several);
    return SummaryNumbers(values, rows);
  });
}

// Follows the pump summary's pattern without the correction step. The trailing true in its
// SummaryKind sets TabOnRefresh, so a missing tab is restored even when only the time step
// changes.
void FillHeatExchangerSummary(bool fullRefresh, std::int32_t timeStep) {
  if (!COMPDATA::OutputControl.ShowHeatExchangerSection || COMPDATA::JctTypeCounts[15] < 1) return;
  const SummaryKind kind{OutputControlData::HeatExchangerSummary, &COMPDATA::HeatExchangerSummaryParams,
                         &HeatExchangerOutputRows, 5, "Heat Exchanger Summary", "Heat Exchanger Transient", 6,
                         FillHeatExchangerTransientSummary, true};
  const bool several = COMPDATA::OutputControl.MultiScenOutput == 1;
  FillSummary(kind, fullRefresh, timeStep, {}, [&](const OutputTables::Column& col, std::int32_t rows, std::int32_t step) {
    if (col.Param->TextOnlyOutput) {
      std::vector<std::string> texts(static_cast<std::size_t>(rows) + 1);
      GetHeatExchangerTextOutput(rows, SummaryObjects(HeatExchangerOutputRows), texts, col.Id, -1);
      return texts;
    }
    std::vector<double> values(static_cast<std::size_t>(rows) + 1, 0.0);
    GetHeatExchangerOutputValues(0, std::vector<std::int16_t>{0}, values, col.Id, col.Units, -1, true, step, several);
    return SummaryNumbers(values, rows);
  });
}

// Same flow as the heat exchanger summary, with TabOnRefresh set as well. Its own row map supplies
// both the labels and the junction list for text columns.
void FillReservoirSummary(bool fullRefresh, std::int32_t timeStep) {
  if (!COMPDATA::OutputControl.ShowReservoirSection || COMPDATA::JctTypeCounts[2] < 1) return;
  const SummaryKind kind{OutputControlData::ReservoirSummary, &COMPDATA::ReservoirSummaryParams, &ReservoirOutputRows,
                         7, "Reservoir Summary", "Reservoir Transient", 8, FillReservoirTransientSummary, true};
  const bool several = COMPDATA::OutputControl.MultiScenOutput == 1;
  FillSummary(kind, fullRefresh, timeStep, {}, [&](const OutputTables::Column& col, std::int32_t rows, std::int32_t step) {
    if (col.Param->TextOnlyOutput) {
      std::vector<std::string> texts(static_cast<std::size_t>(rows) + 1);
      GetReservoirTextOutput(rows, SummaryObjects(ReservoirOutputRows), texts, col.Id, -1);
      return texts;
    }
    std::vector<double> values(static_cast<std::size_t>(rows) + 1, 0.0);
    GetReservoirOutputValues(0, std::vector<std::int16_t>{0}, values, col.Id, col.Units, -1, true, step, several);
    return SummaryNumbers(values, rows);
  });
}

}  // namespace SOLVMOD
