// The cost report of the multiple-scenario output: for every scenario shown, each pipe, each
// pipe's added losses and each junction with its costs, the rows of one object grouped under an
// outline node and coloured by their scenario.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizationOutput.h"
#include "output/OUTPUT.h"
#include "output/values/CMSOutput.h"
#include "output/values/CTransientOutput.h"
#include "output/values/CostReportFormat.h"
#include "output/values/ResultsAccess.h"
#include "output/windows/OutputForm.h"
#include "scenarios/CScenarioManager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace SOLVMOD {

namespace {
constexpr int kCostInfoGroup = 1;
constexpr int kCostGeneralGroup = 2;
}  // namespace

// The unit is settled on first use: when the objective has none yet, the optimization is asked to
// set it, so this call can change the shared objective. Dollars are the fallback if the unit is
// still unspecified afterwards.
std::string CostReportUnit() {
  if (!CommonStrings::IsTextSpecified(Optimization::Objective.ObjectiveUnits)) Optimization::SetOptimizationDisplayUnits();
  const std::string& unit = Optimization::Objective.ObjectiveUnits;
  return CommonStrings::IsTextSpecified(unit) ? unit : std::string("U.S. Dollars");
}

// Costs pass through a float here, so about seven significant digits survive. The unit style of
// the output control is applied here too, which is why the header corner names it.
std::string CostReportNumber(double value, std::int16_t decimals) {
  return CommonStrings::FormatNumberByOption(static_cast<float>(value), COMPDATA::OutputControl.UnitStyle, -1,
                                             CommonStrings::GetNumberFormat(decimals));
}

// The name of a cost kind of a column, on two lines when headers wrap.
std::string CostReportKindHeader(std::int32_t kind) {
  // Wrapping splits the name before translation, so each half is looked up as a text of its own,
  // whereas the unwrapped header looks up the full name. A blank second half adds no line break.
  std::string name = CostKinds::GetCostKindName(kind);
  if (COMPDATA::OutputControl.WrapHeaders == 0) return OutputText(kCostInfoGroup, name);
  std::string first;
  std::string second;
  CommonStrings::SplitTextInTwo(name, first, second);
  std::string header = OutputText(kCostInfoGroup, first);
  if (!CommonStrings::TrimBlanks(second).empty()) header += "\r\n" + OutputText(kCostInfoGroup, second);
  return header;
}

// Both words are translated separately whether or not they wrap; only the separator between them
// changes.
std::string CostReportTwoWords(const char* first, const char* second) {
  return OutputText(kCostInfoGroup, first) + (COMPDATA::OutputControl.WrapHeaders != 0 ? "\r\n" : " ") +
         OutputText(kCostInfoGroup, second);
}

namespace {

// These values tell the row kinds apart within the report. The calls to GetObjectCost spell out
// their own codes, so changing a value here does not change which cost is fetched.
constexpr std::int16_t kCostRowPipe = 2;
constexpr std::int16_t kCostRowLosses = 5;
constexpr std::int16_t kCostRowJunction = 1;

// A row keeps only its place in the row map; texts and costs are fetched when it is written. A
// losses row points into the pipe map, just as its pipe does. Rows with equal Group end up under
// one outline node.
struct CostReportRow {
  std::int16_t Kind = 0;   // 2 pipe, 5 the pipe's added losses, 1 junction
  std::int32_t Item = 0;   // the row of the pipe or junction row map
  std::int32_t Group = 0;
};

// The value of a cost column for a row whose costs of each kind (dollars, or base units for the
// engineering kinds) the function gives; false for a column that has no value.
bool CostReportColumnValue(std::int16_t id, bool junctionRow, const std::function<double(std::int32_t)>& cost,
                           double& value) {
  // The money kinds arrive in dollars, so one factor converts them all to the report's unit. The
  // engineering kinds further down don't use it, as their conversion is made per kind.
  const double factor = Units::DollarsToMonetaryFactor(CostReportUnit());
  switch (id) {
    case 10: value = cost(1) * factor; return true;
    case 11: value = cost(2) * factor; return true;
    case 13: value = cost(3) * factor; return true;
    // Kind 9 counts for junction rows alone. A pipe or losses row shows 0 here, not an empty cell.
    case 15: value = junctionRow ? cost(9) * factor : 0.0; return true;
    // The subtotals are built from the kinds, not from other columns, so they are right even when
    // those columns aren't chosen. With a factor of 1 and costs of 100, 50, 20 and 5 for kinds 1,
    // 2, 3 and 9, a junction row gets 150 here, 25 in column 16 and 175 in column 17; a pipe row
    // gets 150, 20 and 170.
    case 12: value = (cost(1) + cost(2)) * factor; return true;
    case 16: value = (cost(3) + (junctionRow ? cost(9) : 0.0)) * factor; return true;
    case 17: value = (cost(1) + cost(2) + cost(3) + (junctionRow ? cost(9) : 0.0)) * factor; return true;
    case 20:
    case 21:
    case 22:
    case 23: {
      // Columns 20 to 23 map to kinds 11 to 14.
      const std::int32_t kind = id - 9;
      value = Optimization::GetEngineeringUnitValue(kind, cost(kind), CostReportUnit());
      return true;
    }
    default: return false;
  }
}

// Row 0 of both cost reports: the unit in the corner, the column names, alignment and widths.
void CostReportHeader(ui::FlexGrid& grid, const OutputControlData::ChosenParams& columns) {
  // Both reports call this after their rows are in place, because the widths below are measured
  // from the cells. Called earlier, it would size the columns without the data.
  grid.setRowHeight(0, 425);
  std::string corner = OutputText(kCostInfoGroup, "Table Units") + ":\r\n" + CostReportUnit();
  const std::int16_t style = COMPDATA::OutputControl.UnitStyle;
  if (style != 0) corner += " (" + Units::GetMagnitudeName(style) + ")";
  grid.setTextMatrix(0, 0, corner);
  // The chosen columns count from 1, which matches the grid, where column 0 holds the row labels.
  // An id without a case gets an empty header, so the columns after it keep their places.
  for (std::int16_t c = 1; c <= columns.Count() && c < grid.cols(); ++c) {
    const std::int16_t id = columns.Params[static_cast<std::size_t>(c)];
    std::string header;
    switch (id) {
      case 1: header = OutputText(kCostGeneralGroup, "Type"); break;
      case 2: header = OutputText(kCostGeneralGroup, "Name"); break;
      case 10: header = CostReportKindHeader(1); break;
      case 11: header = CostReportKindHeader(2); break;
      case 13: header = CostReportKindHeader(3); break;
      case 15: header = CostReportKindHeader(9); break;
      case 20:
      case 21:
      case 22:
      case 23: header = CostReportKindHeader(id - 9); break;
      case 12: header = CostReportTwoWords("Non-Recurring", "Sub Total"); break;
      case 16: header = CostReportTwoWords("Recurring", "Sub Total"); break;
      case 17: header = OutputText(kCostInfoGroup, "TOTAL"); break;
      default: break;
    }
    grid.setTextMatrix(0, c, header);
    grid.setColAlignment(c, (id == 1 || id == 2) ? ui::AlignLeftBottom : ui::AlignRightBottom);
  }
  grid.setColAlignment(0, ui::AlignLeftBottom);
  grid.setCell(ui::CellProp::Alignment, 0, 0, 0, grid.cols() - 1, ui::AlignCenterCenter);
  // With no column chosen the grid has just the label column, and there is nothing to size here.
  if (grid.cols() > 1) grid.autoSize(1, grid.cols() - 1);
  grid.setColWidth(0, static_cast<ui::Twips>(OUTPUT::MeasureGridColumnWidth(grid, 0, false)) + 300);
}

// A loss row's label: the word "Losses" after the first word of the pipe's display text.
std::string CostReportLossLabel(const std::string& display) {
  // The display text starts with the pipe's number, so "12 Main" becomes "12 (Losses) Main". A
  // text without a blank gets the word at its end: "12" becomes "12 (Losses)".
  const std::string losses = OutputText(kCostInfoGroup, "Losses");
  const std::size_t blank = display.find(' ');
  if (blank == std::string::npos) return display + " (" + losses + ")";
  return display.substr(0, blank + 1) + "(" + losses + ") " + display.substr(blank + 1);
}

// Adds a row in its scenario's colour; the first row of a group is its outline node, framed.
void AddCostReportRow(ui::FlexGrid& grid, const std::string& line, std::int32_t colour, bool node) {
  // The line holds the cells separated by tabs, and the new row is the last one, so the formatting
  // below addresses rows() - 1. The label column is left out of the scenario colour. A node sits
  // at outline level 0 and the rows beneath it at level 1, so a group's node must be added before
  // its other rows.
  grid.addItem(line);
  const int r = grid.rows() - 1;
  const int last = grid.cols() - 1;
  if (last >= 1) grid.setCell(ui::CellProp::BackColor, r, 1, r, last, colour);
  grid.setIsSubtotal(r, node);
  grid.setRowOutlineLevel(r, node ? 0 : 1);
  if (node) grid.setCell(ui::CellProp::Border, r, 0, r, last, std::int32_t{1});
}

}  // namespace

// Works in two passes: the first lists the rows and numbers their groups, the second fetches the
// costs and writes the rows that are to be shown. The header comes last. Without cost level 2 or
// without any object the grid is cut down to one empty row, so no earlier report stays in it.
void WriteMSCostReport() {
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  ui::FlexGrid& grid = form->GRD_CostReport;
  const CMSOutput& pipes = PipeOutputRows;
  const CMSOutput& jcts = JunctionOutputRows;
  const OutputControlData& control = COMPDATA::OutputControl;
  auto emptyGrid = [&] {
    grid.clear();
    grid.setRows(1);
  };
  if (Optimization::Objective.CostLevel != 2 || pipes.NumItems() + jcts.NumItems() == 0) {
    emptyGrid();
    return;
  }

  // The rows in their order with their groups.
  std::vector<CostReportRow> rows;
  std::int32_t group = 0;
  // A new group starts whenever the tag differs from that of the item before, so the map must list
  // the scenarios of one object next to each other. Tags 4, 4, 7 give groups 1, 1, 2. The first
  // flag opens a group even if the first tag equals the starting 0, and keeps a junction from
  // joining the group of a pipe with the same tag.
  auto addRun = [&](std::int16_t kind, const CMSOutput& map, std::int32_t item, std::int16_t& lastTag, bool& first) {
    if (first || map.ObjTag(item) != lastTag) ++group;
    first = false;
    lastTag = map.ObjTag(item);
    rows.push_back({kind, item, group});
  };
  {
    std::int16_t lastTag = 0;
    bool first = true;
    for (std::int32_t i = 1; i <= pipes.NumItems(); ++i) {
      addRun(kCostRowPipe, pipes, i, lastTag, first);
      // The losses row goes straight into the current group, bypassing addRun, so it sits under
      // the same node as its pipe and in the same scenario order.
      if (control.GroupPipeCosts && PIPEMod::PipeHasAddedLosses(pipes.CurrentScenarioObjIndex(i))) {
        rows.push_back({kCostRowLosses, i, group});
      }
    }
  }
  {
    std::int16_t lastTag = 0;
    bool first = true;
    for (std::int32_t i = 1; i <= jcts.NumItems(); ++i) addRun(kCostRowJunction, jcts, i, lastTag, first);
  }
  // Ungrouped losses follow after the junctions and form groups of their own. Pipes without losses
  // are filtered out before addRun, so they don't open an empty group.
  if (!control.GroupPipeCosts) {
    std::int16_t lastTag = 0;
    bool first = true;
    for (std::int32_t i = 1; i <= pipes.NumItems(); ++i) {
      if (PIPEMod::PipeHasAddedLosses(pipes.CurrentScenarioObjIndex(i))) addRun(kCostRowLosses, pipes, i, lastTag, first);
    }
  }
  if (rows.empty()) {
    emptyGrid();
    return;
  }

  const OutputControlData::ChosenParams& columns = control.Tables[OutputControlData::CostReport];
  grid.setVisible(false);
  grid.clear();
  grid.setRows(1);
  grid.setFixedRows(1);
  grid.setCols(columns.Count() + 1);
  // Without a scenario manager, scenario 1 counts as the current one.
  const std::int16_t current = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentNumber() : 1;
  const std::string notApplicable = COMMON::GetNotApplicableText();
  // Groups are numbered from 1, so -1 matches none and the first row written becomes a node.
  std::int32_t lastGroup = -1;
  for (const CostReportRow& row : rows) {
    const bool junction = row.Kind == kCostRowJunction;
    const CMSOutput& map = junction ? jcts : pipes;
    const std::string display = map.DispText(row.Item);
    std::string line =
        "     " + std::string(junction ? "J" : "P") + (row.Kind == kCostRowLosses ? CostReportLossLabel(display) : display);
    // The entry is the scenario's place in the list of those shown, and it selects both the output
    // file and the row colour. Each array is checked by its own size, with 0 as the fallback.
    const std::int16_t entry = map.MSOutScenIndex(row.Item);
    const auto at = static_cast<std::size_t>(entry);
    const std::int16_t file = at < MSOutputFileIndex.size() ? MSOutputFileIndex[at] : std::int16_t{0};
    const std::int32_t colour = at < MSOutputScenarioColors.size() ? MSOutputScenarioColors[at] : 0;
    const bool currentScenario = map.ScenIndex(row.Item) == current;
    const std::int16_t objectIndex = map.ObjIndex(row.Item);
    // Costs are read from the scenario's own output file with the object's index in that scenario,
    // not with its index in the current one. The last argument separates a pipe's added losses (5)
    // from the cost of the object itself (2).
    auto cost = [&](std::int32_t kind) {
      return static_cast<double>(GetObjectCost(file, junction ? 1 : 2, objectIndex, static_cast<std::int16_t>(kind),
                                               row.Kind == kCostRowLosses ? 5 : 2));
    };
    // This sum only decides whether the row is worth showing. It adds up the displayed columns,
    // subtotals included, so a cost of 100 shown in column 10 and again in column 17 counts as
    // 200; don't use it as a total.
    double sum = 0.0;
    for (std::int16_t c = 1; c <= columns.Count(); ++c) {
      const std::int16_t id = columns.Params[static_cast<std::size_t>(c)];
      std::string cell;
      double value = 0.0;
      if (id == 1) {
        // The type is taken from the matching junction of the current scenario, also for rows of
        // other scenarios. If there is no such junction, type code 0 is looked up.
        cell = junction ? OutputText(7, COMPDATA::GetJctTypeName(ResultsAccess::JctOf(map.CurrentScenarioObjIndex(row.Item))
                                                                      ? ResultsAccess::JctOf(map.CurrentScenarioObjIndex(row.Item))->JctType
                                                                      : std::int16_t{0}))
                        : row.Kind == kCostRowLosses ? OutputText(kCostInfoGroup, "Fitting")
                                                     : OutputText(kCostGeneralGroup, "Pipe");
      } else if (id == 2) {
        // Names are read from the loaded model, which holds the current scenario, so rows of other
        // scenarios show the not-applicable text instead.
        if (!currentScenario) {
          cell = notApplicable;
        } else if (junction) {
          const CJctCommon* jct = ResultsAccess::JctOf(map.CurrentScenarioObjIndex(row.Item));
          cell = jct ? jct->Name() : std::string();
        } else {
          const CPipe* pipe = ResultsAccess::PipeOf(map.CurrentScenarioObjIndex(row.Item));
          cell = pipe ? pipe->Name() : std::string();
        }
      } else if (CostReportColumnValue(id, junction, cost, value)) {
        cell = CostReportNumber(value, control.ItemsNumDecimal);
        sum += value;
      }
      // The tab is added even for an empty cell; otherwise the later values would slide one column
      // to the left.
      line += "\t" + cell;
    }
    // A dropped row leaves lastGroup untouched. If the first row of a group has no cost, the next
    // row shown takes over as the node, and the group never lacks one.
    if (control.DontShowZeroCost && !(sum > 0.0)) continue;
    AddCostReportRow(grid, line, colour, row.Group != lastGroup);
    lastGroup = row.Group;
  }
  CostReportHeader(grid, columns);
}

namespace {

// The cost kinds the objective computes: every money kind for a cost objective, the kind of its
// first item for an engineering objective, none otherwise.
std::vector<std::int32_t> CostSubtotalKinds() {
  // GetObjectCost is called once per object and kind in the subtotal report, so a short list also
  // saves calls. With an empty list all sums stay 0.
  const Optimization::OptControlData& control = Optimization::OptControl;
  if (control.ObjectiveCategory == 10) return {1, 2, 3, 9};
  if (control.ObjectiveCategory == 11) return {control.ObjectiveCostTypes[1]};
  return {};
}

// The code travels with the name, since sorting by name breaks any link between a type's position
// and its code.
struct CostSubtotalType {
  std::int16_t Code = 0;
  std::string Name;
};

// The junction types of the program by translated name.
std::vector<CostSubtotalType> CostSubtotalJctTypes() {
  std::vector<CostSubtotalType> types;
  // Codes without a name are left out. The place in the result is therefore no type code: look a
  // type up by its Code.
  for (std::int16_t code = 1; code <= 27; ++code) {
    const std::string name = COMPDATA::GetJctTypeName(code);
    if (!name.empty()) types.push_back({code, OutputText(7, name)});
  }
  std::stable_sort(types.begin(), types.end(),
                   [](const CostSubtotalType& a, const CostSubtotalType& b) { return a.Name < b.Name; });
  return types;
}

// The sums of one row of the subtotal report by cost kind, and the objects it holds.
struct CostSubtotalRow {
  // The kind itself is the index, so 15 slots cover kinds up to 14, the highest that a column asks
  // for. Add ignores a kind outside that range.
  std::array<double, 15> Sums{};
  std::int32_t Objects = 0;
  void Add(std::int32_t kind, double value) {
    if (kind >= 0 && kind < static_cast<std::int32_t>(Sums.size())) Sums[static_cast<std::size_t>(kind)] += value;
  }
};

// The scenario gives tags and types as text. Text that is empty, not a number or too large for 16
// bits gives 0: "12" gives 12, while "40000" gives 0 instead of wrapping to a negative tag.
std::int16_t CostSubtotalNumber(const std::string& text) {
  std::int32_t value = 0;
  try {
    value = text.empty() ? 0 : std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
  return value < INT16_MIN || value > INT16_MAX ? std::int16_t{0} : static_cast<std::int16_t>(value);
}

}  // namespace

// Fills the same grid as WriteMSCostReport, so whichever runs last is what the grid holds. All
// sums are gathered first, because the rows are written block by block while the costs are read
// scenario by scenario.
void WriteMSCostReportSubtotals() {
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  ui::FlexGrid& grid = form->GRD_CostReport;
  const OutputControlData& control = COMPDATA::OutputControl;
  const std::int16_t count = NumMSTransientOutputs;
  if (Optimization::Objective.CostLevel != 2 || count < 1) {
    grid.clear();
    grid.setRows(1);
    return;
  }
  const std::vector<std::int32_t> kinds = CostSubtotalKinds();
  const std::vector<CostSubtotalType> types = CostSubtotalJctTypes();
  const std::size_t entries = static_cast<std::size_t>(count);
  const std::size_t blocks = types.size() + 3;  // "Total", "Pipes", "Losses", then each junction type
  // One flat array holds a row per block and scenario, block after block. With 3 scenarios, block
  // 2 and entry 1 land at 2 * 3 + 1 = 7.
  std::vector<CostSubtotalRow> rows(blocks * entries);
  auto rowAt = [&](std::size_t block, std::size_t entry) -> CostSubtotalRow& { return rows[block * entries + entry]; };
  // The total rows count as occupied from the start, so a scenario whose output can't be read
  // still passes the object test below, with sums of 0.
  for (std::size_t j = 0; j < entries; ++j) rowAt(0, j).Objects = 1;

  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  for (std::size_t j = 0; j < entries; ++j) {
    // The scenario arrays count from 1 while the sums count from 0, hence the shift by one.
    const std::size_t entry = j + 1;
    const std::int16_t file = entry < MSOutputFileIndex.size() ? MSOutputFileIndex[entry] : std::int16_t{0};
    if (file < 1 || static_cast<std::size_t>(file) >= MSTransientOutputs.size()) continue;
    const CTransientOutput* reader = MSTransientOutputs[static_cast<std::size_t>(file)].get();
    const std::int16_t number = entry < MSOutputScenarioNumbers.size() ? MSOutputScenarioNumbers[entry] : std::int16_t{0};
    const CScenario* scenario = manager ? manager->Scenario(number) : nullptr;
    if (reader == nullptr || scenario == nullptr) continue;
    for (std::int32_t i = 1; i <= scenario->NumScenarioPipesTotal(); ++i) {
      const std::int16_t tag = CostSubtotalNumber(scenario->GetPipeTagAndName(static_cast<std::int16_t>(i), 1));
      // The scenario and its output file may number pipes differently, so the tag links the two. A
      // pipe that the file doesn't hold is skipped and adds nothing to any row.
      const std::int16_t at = reader->GetObjIndexFromTag(0, tag);
      if (at < 1) continue;
      ++rowAt(1, j).Objects;
      // Every pipe counts for the losses row too, even one without losses, so that row appears
      // whenever the scenario has pipes.
      ++rowAt(2, j).Objects;
      for (const std::int32_t kind : kinds) {
        const double pipe = GetObjectCost(file, 2, at, static_cast<std::int16_t>(kind), 2);
        const double losses = GetObjectCost(file, 2, at, static_cast<std::int16_t>(kind), 5);
        rowAt(1, j).Add(kind, pipe);
        rowAt(2, j).Add(kind, losses);
        // The total is built up alongside the parts, so whatever is added to a block must be added
        // here as well to keep them equal.
        rowAt(0, j).Add(kind, pipe + losses);
      }
    }
    for (std::int32_t i = 1; i <= scenario->NumScenarioJctsTotal(); ++i) {
      const auto index = static_cast<std::int16_t>(i);
      const std::int16_t tag = CostSubtotalNumber(scenario->GetJctTagAndName(index, 1));
      const std::int16_t type = CostSubtotalNumber(scenario->GetJctTagAndName(index, 3));
      const std::int16_t at = reader->GetObjIndexFromTag(1, tag);
      if (at < 1) continue;
      const auto found = std::find_if(types.begin(), types.end(),
                                      [type](const CostSubtotalType& t) { return t.Code == type; });
      // A junction whose type has no name has no block, and its cost is left out of the total too.
      // The total thus stays the sum of the rows below it.
      if (found == types.end()) continue;
      CostSubtotalRow& row = rowAt(3 + static_cast<std::size_t>(found - types.begin()), j);
      ++row.Objects;
      for (const std::int32_t kind : kinds) {
        const double cost = GetObjectCost(file, 1, at, static_cast<std::int16_t>(kind), 2);
        row.Add(kind, cost);
        rowAt(0, j).Add(kind, cost);
      }
    }
  }

  const OutputControlData::ChosenParams& columns = control.Tables[OutputControlData::CostReport];
  grid.setVisible(false);
  grid.clear();
  grid.setRows(1);
  grid.setFixedRows(1);
  grid.setCols(columns.Count() + 1);
  // No block has this number, so the first row written becomes a node.
  std::size_t lastBlock = blocks;
  for (std::size_t block = 0; block < blocks; ++block) {
    std::string word;
    if (block == 0) word = OutputText(kCostInfoGroup, "Total");
    else if (block == 1) word = OutputText(kCostGeneralGroup, "Pipes");
    else if (block == 2) word = OutputText(kCostInfoGroup, "Losses");
    else word = types[block - 3].Name;
    for (std::size_t j = 0; j < entries; ++j) {
      const CostSubtotalRow& row = rowAt(block, j);
      // A junction type that the scenario doesn't use gets no row, while a type that is used but
      // costs nothing is left to the zero-cost test.
      if (row.Objects < 1) continue;
      const std::size_t entry = j + 1;
      const std::int16_t number = entry < MSOutputScenarioNumbers.size() ? MSOutputScenarioNumbers[entry] : std::int16_t{0};
      std::string line = "     " + (manager ? manager->MSOutputDisplayName(number) : std::string()) + " - " + word;
      // Serves the gathered sums in the form CostReportColumnValue expects, so both reports share
      // the same column rules.
      auto cost = [&](std::int32_t kind) {
        return kind >= 0 && kind < static_cast<std::int32_t>(row.Sums.size()) ? row.Sums[static_cast<std::size_t>(kind)]
                                                                            : 0.0;
      };
      double sum = 0.0;
      for (std::int16_t c = 1; c <= columns.Count(); ++c) {
        const std::int16_t id = columns.Params[static_cast<std::size_t>(c)];
        double value = 0.0;
        std::string cell;
        // Ids without a value keep their (empty) cell so that the later columns stay in place.
        if (id != 1 && id != 2 && CostReportColumnValue(id, true, cost, value)) {
          cell = CostReportNumber(value, control.SubtotalNumDecimal);
          sum += value;
        }
        line += "\t" + cell;
      }
      // As in the item report, lastBlock moves on only when a row is written, so the first
      // scenario shown becomes the block's node even if earlier ones were dropped.
      if (control.DontShowZeroCost && !(sum > 0.0)) continue;
      const std::int32_t colour = entry < MSOutputScenarioColors.size() ? MSOutputScenarioColors[entry] : 0;
      AddCostReportRow(grid, line, colour, block != lastBlock);
      lastBlock = block;
    }
  }
  CostReportHeader(grid, columns);
}

}  // namespace SOLVMOD
