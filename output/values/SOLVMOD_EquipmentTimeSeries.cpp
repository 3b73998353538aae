// Time-series twins of the equipment summaries of an extended-time run: for every pump (valve,
// heat exchanger, reservoir) a group of rows, one per saved step, with the parameters of the
// twin's output control list read from the stored steps.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctHost.h"
#include "output/values/CMSOutput.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/values/SOLVMOD_TableWriter.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

// More rows than a grid can sensibly hold: the twin is not built.
constexpr std::int64_t kTwinMaxRows = 5000000;

// What differs between the twins. Objects are junction indices, signed in the valve twin.
struct TwinKind {
  // Selects the chosen parameters in OutputControl.Tables; their ids refer to the entries of
  // Catalogue, which is only pointed to and not owned.
  OutputControlData::Table List;
  const std::vector<COutputParam>* Catalogue;
  std::int16_t RowKind;  // row map of the stored values
  const char* Name;      // column 0 heading
  // Identifies the tab when it is searched for, added or removed, and passed through OutputText it
  // is also the tab's caption.
  const char* Key;
  int Grid;
  // Returns true for parameter ids to leave out of the columns; empty in the twins that leave none
  // out.
  std::function<bool(std::int16_t)> Skip;
  // Takes a 1-based object list and fills the results at the same positions for one column at one
  // step. Texts does the same for columns that have only text.
  std::function<void(const std::vector<std::int16_t>&, std::vector<double>&, const OutputTables::Column&, std::int32_t)>
      Values;
  std::function<void(const std::vector<std::int16_t>&, std::vector<std::string>&, const OutputTables::Column&,
                     std::int32_t)>
      Texts;
};

std::string TwinText(const std::string& english) { return OutputText(2, english); }

// Junctions of a type shown in the output, in ascending number.
std::vector<std::int16_t> TwinShownJunctions(std::int16_t type) {
  // Slot 0 of the sorted list is unused, so the walk starts at 1.
  std::vector<std::int16_t> objects;
  for (std::size_t k = 1; k < SortedJctIndexes.size(); ++k) {
    const CJctCommon* jct = ResultsAccess::JctOf(SortedJctIndexes[k]);
    if (jct && jct->JctType == type && jct->ShowInOutput) objects.push_back(SortedJctIndexes[k]);
  }
  return objects;
}

// The valve rows of the current scenario, signed, in row map order.
std::vector<std::int16_t> TwinValveObjects() {
  std::vector<std::int16_t> objects;
  // Without a scenario manager the rows are taken as belonging to scenario 1.
  const std::int16_t current = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentNumber() : 1;
  for (std::int32_t r = 1; r <= ValveOutputRows.NumItems(); ++r) {
    if (COMPDATA::OutputControl.MultiScenOutput == 1 && ValveOutputRows.ScenIndex(r) != current) continue;
    // A zero entry in the row map stands for no object and is dropped; the sign of the others is
    // kept because it tells apart rows of the same junction.
    if (ValveOutputRows.ObjIndex(r) != 0) objects.push_back(ValveOutputRows.ObjIndex(r));
  }
  return objects;
}

// The row of an object in its row map for the current scenario.
std::int32_t TwinRowOf(std::int16_t rowKind, std::int16_t object) {
  // Valve rows are matched on the signed index, so the sign must not be dropped before this call.
  // A result of 0 means no row, and the callers then read no stored state.
  if (rowKind != 23) return GetOutputRowOfObject(rowKind, object);
  for (std::int32_t r = 1; r <= ValveOutputRows.NumItems(); ++r) {
    if (ValveOutputRows.ObjIndex(r) == object) return r;
  }
  return 0;
}

// Which codes count as closed depends on the kind. For valves it is 1, and also 4 when the object
// is negative: code 4 is closed for object -12 but not for 12. For the other kinds it is 1 or 2.
bool TwinClosedAt(std::int16_t rowKind, std::int32_t row, std::int16_t object, std::int32_t step) {
  if (row < 1) return false;
  const std::int16_t condition = GetOutputRowStateCode(rowKind, row, 61, step);
  if (rowKind == 23) return condition == 1 || (object < 0 && condition == 4);
  return condition == 1 || condition == 2;
}

// Builds one twin in four passes: cell texts step by step, row labels, the table itself, then the
// outline with one collapsible group per object. An empty object list or too many rows just hides
// the grid.
void FillTwin(const TwinKind& kind, const std::vector<std::int16_t>& objects) {
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[kind.List];
  const std::vector<OutputTables::Column> columns = OutputTables::BuildColumns(list, *kind.Catalogue, kind.Skip);
  ui::FlexGrid& grid = form->GRD_Summary[kind.Grid];
  if (objects.empty()) {
    grid.setVisible(false);
    return;
  }
  // A frequency of at least 1 keeps the division below valid.
  const std::int32_t frequency = COMPDATA::TransientControl.Frequency > 0 ? COMPDATA::TransientControl.Frequency : 1;
  const std::int32_t total = COMPDATA::TransientControl.TotalSteps > 0 ? COMPDATA::TransientControl.TotalSteps : 0;
  // Step 0 is a row too, hence the + 1. With 100 steps and a frequency of 30 this gives 3 + 1 = 4
  // points, at steps 0, 30, 60 and 90.
  const std::int64_t points64 = static_cast<std::int64_t>(total / frequency) + 1;
  // The product is formed in 64 bits so that it cannot overflow before the test. Once it has
  // passed, the 32-bit row count below is within range.
  if (points64 * static_cast<std::int64_t>(objects.size()) > kTwinMaxRows) {
    grid.setVisible(false);
    return;
  }
  const auto points = static_cast<std::int32_t>(points64);
  const auto count = static_cast<std::int32_t>(objects.size());
  const std::int32_t rowCount = points * count;
  grid.setVisible(false);
  grid.clear();
  grid.setEnabled(true);

  // The 1-based list the getters take, and each object's junction and row map row.
  std::vector<std::int16_t> listed(1, 0);
  listed.insert(listed.end(), objects.begin(), objects.end());
  // The map rows do not change from step to step, so they are looked up once here and reused for
  // the stored states and the closed marks.
  std::vector<std::int32_t> mapRows(static_cast<std::size_t>(count) + 1, 0);
  for (std::int32_t k = 1; k <= count; ++k) {
    mapRows[static_cast<std::size_t>(k)] = TwinRowOf(kind.RowKind, listed[static_cast<std::size_t>(k)]);
  }

  // Held by column and then by row, with row 0 left spare so that indices match the grid's data
  // rows.
  std::vector<std::vector<std::string>> cells(columns.size(),
                                              std::vector<std::string>(static_cast<std::size_t>(rowCount) + 1));
  for (std::int32_t t = 0; t < points; ++t) {
    const std::int32_t step = t * frequency;
    // The live solution status of each junction follows the status stored at the step.
    for (std::int32_t k = 1; k <= count; ++k) {
      // Valve objects can be negative while junction indices are not, so the sign is dropped for
      // the junction lookup but kept in the lists given to the getters.
      CJctCommon* jct = ResultsAccess::JctOf(std::abs(listed[static_cast<std::size_t>(k)]));
      const std::int32_t row = mapRows[static_cast<std::size_t>(k)];
      // This must run before the columns of the same step are filled, since the number formatting
      // below reads SolutionStatus to decide on "No Solution". It is also why the steps form the
      // outer loop. Afterwards each junction keeps the status of the last step visited.
      if (jct && row > 0) jct->SolutionStatus = GetOutputRowStateCode(kind.RowKind, row, 60, step);
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const OutputTables::Column& col = columns[c];
      std::vector<std::string> texts(static_cast<std::size_t>(count) + 1);
      if (col.Param->TextOnlyOutput) {
        kind.Texts(listed, texts, col, step);
      } else {
        std::vector<double> values(static_cast<std::size_t>(count) + 1, 0.0);
        kind.Values(listed, values, col, step);
        // The callback can replace a number by text: a nonzero solution status gives "No Solution"
        // whatever the value, and otherwise the text for special values is asked for.
        texts = OutputTables::NumberColumnTexts(values, count, false, [&listed](std::int32_t k, double v) {
          const CJctCommon* jct = ResultsAccess::JctOf(std::abs(listed[static_cast<std::size_t>(k)]));
          return jct && jct->SolutionStatus != 0 ? TwinText("No Solution") : COMMON::SpecialValueText(v);
        });
      }
      for (std::int32_t k = 1; k <= count; ++k) {
        // Values arrive step by step, but the table is grouped by object. With 4 points, the
        // second object's row for t = 1 is (2 - 1) * 4 + 1 + 1 = 6. The labels below use the same
        // formula and the two must stay in step.
        cells[c][static_cast<std::size_t>((k - 1) * points + t + 1)] = texts[static_cast<std::size_t>(k)];
      }
    }
  }

  std::vector<std::string> labels(static_cast<std::size_t>(rowCount) + 1);
  std::vector<std::int32_t> rowData(static_cast<std::size_t>(rowCount) + 1, 0);
  const std::string closedSymbol(1, COMPDATA::WorkspacePrefs.ClosedSymbols[1]);
  for (std::int32_t k = 1; k <= count; ++k) {
    const std::int16_t object = listed[static_cast<std::size_t>(k)];
    const CJctCommon* jct = ResultsAccess::JctOf(std::abs(object));
    const std::string number = jct ? std::to_string(jct->Number()) : std::string();
    for (std::int32_t t = 0; t < points; ++t) {
      const std::int32_t step = t * frequency;
      const auto row = static_cast<std::size_t>((k - 1) * points + t + 1);
      const bool closed = TwinClosedAt(kind.RowKind, mapRows[static_cast<std::size_t>(k)], object, step);
      // A label is the closed symbol if it applies at that step, then the junction number and the
      // time in parentheses, so one group can mix marked and unmarked rows.
      labels[row] = (closed ? closedSymbol : std::string()) + number + " " +
                    CommonStrings::Parenthesize(form->CurrentTimeText(step, false), false);
      // The signed index is stored, so a valve row can still be told from its counterpart with the
      // opposite sign.
      rowData[row] = object;
    }
  }

  // The tab is looked up first so that refilling the table does not add it a second time.
  if (CommonControls::FindTabIndexByKey(form->TBS_OutputGeneral, kind.Key) == 0) {
    form->TBS_OutputGeneral.add(kind.Key, TwinText(kind.Key));
  }
  const std::string corner =
      TwinText(kind.Name) + "\n" + TwinText("Jct") + "\n" + CommonStrings::Parenthesize(TwinText("Time"), false);
  // Labels and cells are moved into the writer and must not be used after this call; the outline
  // below works from rowCount and the grid alone.
  OutputTables::WriteTable(grid, columns, std::move(labels), std::move(cells), rowData, corner, form->GridTagSummary(kind.Grid));
  // With nothing but the heading row there is nothing to show, so the tab just ensured above is
  // taken away again.
  if (grid.rows() <= 1) {
    grid.setVisible(false);
    CommonControls::RemoveTabByKey(form->TBS_OutputGeneral, kind.Key);
    return;
  }
  const int lastCol = grid.cols() - 1;
  // The outline needs room beside the labels.
  grid.setColWidth(0, grid.colWidth(0) + 300);
  // The first row of each object heads its group at level 0 and the rest lie under it at level 1;
  // with 4 points the heads are rows 1, 5 and 9. From the second group on, a border sets the head
  // off from the group before.
  for (std::int32_t r = 1; r <= rowCount && r < grid.rows(); ++r) {
    const bool first = (r - 1) % points == 0;
    grid.setIsSubtotal(r, first);
    grid.setRowOutlineLevel(r, first ? 0 : 1);
    if (first && r > 1) grid.setCell(ui::CellProp::Border, r, 0, r, lastCol, std::int32_t{1});
  }
  // Collapsing is a pass of its own because the rows of a group get their levels only after their
  // head does.
  for (std::int32_t r = 1; r <= rowCount && r < grid.rows(); r += points) grid.setIsCollapsed(r, true);
}

// The spare slot 0 of the 1-based list is not an object and is not counted.
std::int16_t TwinCount(const std::vector<std::int16_t>& listed) { return static_cast<std::int16_t>(listed.size() - 1); }

}  // namespace

void FillPumpTransientSummary() {
  if (!COMPDATA::OutputControl.ShowPumpSection || COMPDATA::JctTypeCounts[17] < 1) return;
  // The corrections are applied before asking whether any pump is viscosity corrected. The answer
  // decides whether parameters 12 to 14 get columns and is also handed to the value getter, so
  // columns and values agree.
  ApplyPumpCorrections(false, 0, -1.0, false, 0.0f, false);
  const bool corrected = FindNextViscosityCorrectedPump(0);
  const TwinKind kind{
      OutputControlData::PumpTransient, &COMPDATA::PumpTransientParams, 21, "Pump", "Pump Transient", 2,
      [corrected](std::int16_t id) { return !corrected && id >= 12 && id <= 14; },
      [corrected](const std::vector<std::int16_t>& listed, std::vector<double>& values, const OutputTables::Column& col,
                  std::int32_t step) {
        GetPumpOutputValues(TwinCount(listed), listed, values, col.Id, col.Units, 0, corrected, true, step, false);
      },
      [](const std::vector<std::int16_t>& listed, std::vector<std::string>& texts, const OutputTables::Column& col,
         std::int32_t) { GetPumpTextOutput(TwinCount(listed), listed, texts, col.Id, 0); }};
  FillTwin(kind, TwinShownJunctions(ResultsAccess::kPump));
}

void FillValveTransientSummary() {
  // Five junction types feed the valve table, and type 27 counts twice. The sum only decides
  // whether there is anything to build.
  const std::int32_t valves = COMPDATA::JctTypeCounts[8] + COMPDATA::JctTypeCounts[9] + COMPDATA::JctTypeCounts[10] +
                              COMPDATA::JctTypeCounts[21] + 2 * COMPDATA::JctTypeCounts[27];
  if (!COMPDATA::OutputControl.ShowValveSection || valves < 1) return;
  const TwinKind kind{
      OutputControlData::ValveTransient, &COMPDATA::ValveTransientParams, 23, "Valve", "Valve Transient", 4, {},
      [](const std::vector<std::int16_t>& listed, std::vector<double>& values, const OutputTables::Column& col,
         std::int32_t step) {
        GetValveOutputValues(TwinCount(listed), listed, values, col.Id, col.Units, 0, true, step, false);
      },
      [](const std::vector<std::int16_t>& listed, std::vector<std::string>& texts, const OutputTables::Column& col,
         std::int32_t step) { GetValveTextOutput(TwinCount(listed), listed, texts, col.Id, 0, step); }};
  // Objects come from the valve row map rather than the sorted junctions, because only the map
  // carries the signed entries that TwinRowOf and TwinClosedAt rely on.
  FillTwin(kind, TwinValveObjects());
}

// The count in the test covers hidden junctions too. If none of them is shown in the output,
// FillTwin gets an empty list and hides the grid.
void FillHeatExchangerTransientSummary() {
  if (!COMPDATA::OutputControl.ShowHeatExchangerSection || COMPDATA::JctTypeCounts[15] < 1) return;
  const TwinKind kind{
      OutputControlData::HexTransient, &COMPDATA::HeatExchangerTransientParams, 22, "Heat Exchanger",
      "Heat Exchanger Transient", 6, {},
      [](const std::vector<std::int16_t>& listed, std::vector<double>& values, const OutputTables::Column& col,
         std::int32_t step) {
        GetHeatExchangerOutputValues(TwinCount(listed), listed, values, col.Id, col.Units, 0, true, step, false);
      },
      [](const std::vector<std::int16_t>& listed, std::vector<std::string>& texts, const OutputTables::Column& col,
         std::int32_t) { GetHeatExchangerTextOutput(TwinCount(listed), listed, texts, col.Id, 0); }};
  FillTwin(kind, TwinShownJunctions(ResultsAccess::kHeatExchanger));
}

void FillReservoirTransientSummary() {
  if (!COMPDATA::OutputControl.ShowReservoirSection || COMPDATA::JctTypeCounts[2] < 1) return;
  // The row kind, grid index and getters must belong to the same equipment: FillTwin reads stored
  // states by row kind 26 and values through the getters, and joins them by list position.
  const TwinKind kind{
      OutputControlData::ReservoirTransient, &COMPDATA::ReservoirTransientParams, 26, "Reservoir",
      "Reservoir Transient", 8, {},
      [](const std::vector<std::int16_t>& listed, std::vector<double>& values, const OutputTables::Column& col,
         std::int32_t step) {
        GetReservoirOutputValues(TwinCount(listed), listed, values, col.Id, col.Units, 0, true, step, false);
      },
      [](const std::vector<std::int16_t>& listed, std::vector<std::string>& texts, const OutputTables::Column& col,
         std::int32_t) { GetReservoirTextOutput(TwinCount(listed), listed, texts, col.Id, 0); }};
  FillTwin(kind, TwinShownJunctions(ResultsAccess::kReservoir));
}

}  // namespace SOLVMOD
