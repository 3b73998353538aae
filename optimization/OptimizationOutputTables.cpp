/*
 * Writes the optimization tables of the output window: constraint status grids for pipes and for
 * each junction class, the databases that costs came from, and cautions for pipe sizes at the edge
 * of their range set. For a constraint grid, the objects to list are picked first, then columns
 * are built from the sets they use, each cell is evaluated, and the same results feed the texts,
 * the colours and the warnings. The grid writers hide their grid and do not show it again. The
 * order lists are read from entry 1.
 */
#include "optimization/OptimizationOutputTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <functional>
#include <string>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeText.h"
#include "optimization/OptimizerEngine.h"
#include "optimization/OptimizerRun.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/values/SOLVMOD_TableWriter.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"

namespace Optimization {

namespace {

// Each cell starts with this value and keeps it when the constraint does not apply. It lies far
// below the cut-off in BeyondLimit, so such a cell can never count as beyond a limit.
constexpr double kNotApplicable = -1e30;

// A share of the limit below which a value counts as on its limit (the rounding of a solution).
constexpr double kBrokenLimit = 1e-6;

// The share of its limit by which a value breaks a minimum (direction below 0) or a maximum
// (above 0): 0 or less when it keeps it, and for a constraint of neither kind.
double BeyondLimit(std::int16_t direction, double value, double limit) {
  // Very negative values stand for no value and give 0, and so does a NaN, because the test is
  // written as "not greater".
  if (direction == 0 || !(value > -0.15e30)) return 0.0;
  const bool maximum = direction > 0;
  // A limit near zero cannot be divided by, so the plain difference is returned instead of a
  // share: a maximum of 0 with a value of 0.5 gives 0.5.
  if (std::fabs(limit) < 1e-8) return maximum ? value - limit : limit - value;
  // A maximum of 10 with a value of 10.5 gives 1.05 - 1 = 0.05; a minimum of 10 with a value of 9
  // gives 1 - 0.9 = 0.1.
  if (limit > 0.0) return maximum ? value / limit - 1.0 : 1.0 - value / limit;
  // A negative limit turns the ratio round: a maximum of -10 with a value of -9 gives 1 - 0.9 =
  // 0.1, and a minimum of -10 with a value of -12 gives 1.2 - 1 = 0.2.
  return maximum ? 1.0 - value / limit : value / limit - 1.0;
}

// A share as a percentage with three significant figures.
std::string PercentText(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", share * 100.0);
  return text;
}

// One listed object of a constraint table: its index and whether it is closed.
struct Listed {
  std::int16_t Index = 0;
  bool Closed = false;
};

// One column: a parameter of a set.
struct Column {
  std::int16_t Set = 0;
  // The parameter's position within its set, from 1; ConstraintIndex turns it into the manager's
  // row, by which the type, direction and name are looked up.
  std::int16_t Param = 0;
};

// The position of a set name among an object's constraint names, 0 when it does not use it.
std::int16_t SetPosition(std::int16_t count, const std::string& name,
                         const std::function<std::string(std::int16_t)>& nameAt) {
  for (std::int16_t i = 1; i <= count; ++i) {
    if (nameAt(i) == name) return i;
  }
  return 0;
}

// The object side of a table: pipes, or the junctions of one class.
class ConstraintTable {
 public:
  ConstraintTable(const CConstraintManager& manager, bool pipes) : manager_(manager), pipes_(pipes) {}

  std::int16_t NumNames(std::int16_t index) const {
    if (pipes_) {
      const CPipe* pipe = Pipe(index);
      return pipe != nullptr ? pipe->NumConstraints() : std::int16_t{0};
    }
    // A junction's set names are held by its specific type object, so a junction without one has
    // no constraints and is never listed.
    const CJctType* type = Type(index);
    return type != nullptr ? type->NumConstraints() : std::int16_t{0};
  }
  std::string NameAt(std::int16_t index, std::int16_t i) const {
    if (pipes_) {
      const CPipe* pipe = Pipe(index);
      return pipe != nullptr ? pipe->ConstraintName(i) : std::string();
    }
    const CJctType* type = Type(index);
    return type != nullptr ? type->ConstraintName(i) : std::string();
  }
  // The object's position of the manager's set s, 0 when it does not use the set.
  std::int16_t Position(std::int16_t index, std::int16_t s) const {
    const CConstraintSet* set = manager_.ConstraintSet(s);
    // A missing set gives 0, so a position above 0 also proves that the set exists; Listable
    // relies on this.
    if (set == nullptr) return 0;
    return SetPosition(NumNames(index), set->SetName, [&](std::int16_t i) { return NameAt(index, i); });
  }
  bool Closed(std::int16_t index) const {
    if (pipes_) return Pipe(index) != nullptr && !Pipe(index)->PipeClosedBy.empty();
    const CJctCommon* jct = Jct(index);
    return jct != nullptr && !jct->JctClosedBy.empty();
  }
  std::int16_t StoredStatus(std::int16_t index, std::int16_t position, std::int16_t param) const {
    if (pipes_) return Pipe(index) != nullptr ? Pipe(index)->ContinousConstraintStatus(position, param) : std::int16_t{0};
    return Jct(index) != nullptr ? Jct(index)->ContinousConstraintStatus(position, param) : std::int16_t{0};
  }
  // A closed object is listed when one of its sets has a type that applies to closed objects.
  bool Listable(std::int16_t index, bool& closed) const {
    closed = Closed(index);
    if (NumNames(index) < 1) return false;
    if (!closed) return true;
    for (std::int16_t s = 1; s <= manager_.NumConstraintSets(); ++s) {
      if (Position(index, s) == 0) continue;
      const CConstraintSet* set = manager_.ConstraintSet(s);
      for (std::int16_t j = 1; j <= set->NumConstraintParams(); ++j) {
        if (manager_.ConstraintValidClosed(set->ConstraintIndex(j))) return true;
      }
    }
    return false;
  }

  static const CPipe* Pipe(std::int16_t index) {
    // The index is checked against both the count and the list's length. An empty slot also gives
    // null, so a caller has to test the result unless it already knows the object exists.
    if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
    return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
  }
  static const CJctCommon* Jct(std::int16_t index) {
    if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
    return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
  }
  static const CJctType* Type(std::int16_t index) {
    const CJctCommon* jct = Jct(index);
    return jct != nullptr ? jct->SpecificJunctionType() : nullptr;
  }

 private:
  const CConstraintManager& manager_;
  bool pipes_;
};

// The symbol index picks the pipe (0) or junction (1) mark, which is added only when the
// preferences ask for closed symbols.
std::string Number(std::int16_t number, bool closed, std::int16_t symbol) {
  std::string text = std::to_string(number);
  if (closed && COMPDATA::WorkspacePrefs.UseClosedSymbols != 0) text += COMPDATA::WorkspacePrefs.ClosedSymbols[symbol];
  return text;
}

void ClearToOneCell(ui::FlexGrid& grid) {
  grid.clear();
  grid.setRows(1);
  grid.setCols(1);
}

// Fills one constraint grid from the listed objects and reports each violated cell.
void WriteConstraintGrid(ui::FlexGrid& grid, const std::string& tag, const CConstraintManager& manager,
                         const ConstraintTable& table, const std::vector<Listed>& listed, bool pipes,
                         const ui::FlexGrid* outputTable) {
  std::vector<Column> columns;
  // Only sets that a listed object uses get columns, one for each parameter, ordered by set and
  // then by parameter. An object that uses just some of these sets has not-applicable cells in the
  // others.
  for (std::int16_t s = 1; s <= manager.NumConstraintSets(); ++s) {
    bool used = false;
    for (const Listed& l : listed) used = used || table.Position(l.Index, s) > 0;
    const CConstraintSet* set = manager.ConstraintSet(s);
    if (!used || set == nullptr) continue;
    for (std::int16_t j = 1; j <= set->NumConstraintParams(); ++j) columns.push_back({s, j});
  }
  if (listed.empty() || columns.empty()) {
    ClearToOneCell(grid);
    return;
  }
  const auto rows = static_cast<std::int32_t>(listed.size());
  const bool discrete = OptControl.OptimizationLevel == 5;
  // This list and the three that follow run in parallel: the outer index is the column from 0, the
  // inner one the grid row from 1. Entry 0 of the inner vectors is unused, which is why they are
  // made with rows + 1 entries.
  std::vector<std::vector<std::string>> texts;
  std::vector<std::vector<std::int16_t>> statuses;
  std::vector<std::vector<double>> valuesOf;
  // How far (a fraction of the limit) a cell breaks its limit while the violated-constraint
  // tolerance keeps it: the cell shows its judged status, and the warnings list notes it.
  std::vector<std::vector<double>> keptBeyond;
  for (const Column& c : columns) {
    const CConstraintSet& set = *manager.ConstraintSet(c.Set);
    const std::int16_t row = set.ConstraintIndex(c.Param);
    std::vector<double> values(static_cast<std::size_t>(rows) + 1, kNotApplicable);
    std::vector<std::int16_t> status(static_cast<std::size_t>(rows) + 1, kCellNotApplicable);
    std::vector<double> beyond(static_cast<std::size_t>(rows) + 1, 0.0);
    const std::int16_t direction = manager.ConstraintMinMax(row);
    const double limit = set.ConstraintValue(c.Param);
    for (std::int32_t r = 1; r <= rows; ++r) {
      const Listed& l = listed[static_cast<std::size_t>(r - 1)];
      const std::int16_t position = table.Position(l.Index, c.Set);
      // A closed object may be listed because of one parameter only, so the check is repeated for
      // each; skipped cells keep their not-applicable start.
      if (position == 0 || (l.Closed && !manager.ConstraintValidClosed(row))) continue;
      double value = 0.0;
      std::int16_t now = 0;
      EvaluateConstraint(manager.ConstraintType(row), l.Index, set.ConstraintValue(c.Param), set.ConstraintUnits(c.Param),
                         false, value, now);
      // In a discrete run, a constraint that is not active at the final sizes may still have been
      // active in the continuous search; the status stored with the object then marks it as active
      // while iterating. Statuses from kCellActive up stay as evaluated.
      if (discrete && now < kCellActive) {
        now = table.StoredStatus(l.Index, position, c.Param) >= 1 ? kCellActiveWhileIterating : kCellSatisfied;
      }
      const double broken = BeyondLimit(direction, value, limit);
      // With a maximum of 100, a value of 100.5 that is not judged violated records 0.005, while
      // 100.00005 gives 5e-7 and passes as rounding. A violated cell records nothing, so it cannot
      // get a caution as well.
      if (now != kCellViolated && broken > kBrokenLimit) beyond[static_cast<std::size_t>(r)] = broken;
      values[static_cast<std::size_t>(r)] = value;
      status[static_cast<std::size_t>(r)] = now;
    }
    // The whole column is formatted in one call, and this has to happen before values is moved
    // away below.
    std::vector<std::string> column = SOLVMOD::OutputTables::NumberColumnTexts(
        values, rows, false, [](std::int32_t, double) { return std::string(); });
    texts.push_back(std::move(column));
    statuses.push_back(std::move(status));
    valuesOf.push_back(std::move(values));
    keptBeyond.push_back(std::move(beyond));
  }

  grid.tag = tag;
  grid.clear();
  // Only the header row is made here; addItem appends the objects, so object r lands in row r,
  // which the colours below rely on.
  grid.setRows(1);
  grid.setCols(static_cast<int>(columns.size()) + 1);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  const std::int16_t symbol = pipes ? 0 : 1;
  for (std::int32_t r = 1; r <= rows; ++r) {
    const Listed& l = listed[static_cast<std::size_t>(r - 1)];
    // The pointers are not tested here because the callers list an index only after finding its
    // pipe or junction.
    const std::int16_t number = pipes ? ConstraintTable::Pipe(l.Index)->Number() : ConstraintTable::Jct(l.Index)->Number();
    const std::int16_t special =
        pipes ? ConstraintTable::Pipe(l.Index)->SpecialCondition() : ConstraintTable::Jct(l.Index)->SpecialCondition();
    std::string line = Number(number, special == 1, symbol);
    for (const std::vector<std::string>& column : texts) line += "\t" + column[static_cast<std::size_t>(r)];
    grid.addItem(line);
    grid.setRowHeight(r, 225);
  }
  grid.setRowHeight(0, 625);
  grid.setTextMatrix(0, 0, SOLVMOD::OutputText(2, pipes ? "Pipe" : "Jct"));
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const CConstraintSet& set = *manager.ConstraintSet(columns[k].Set);
    const std::int16_t row = set.ConstraintIndex(columns[k].Param);
    const std::int16_t direction = manager.ConstraintMinMax(row);
    const std::string limit = (direction < 0 ? "> " : direction > 0 ? "< " : "") +
                              PipeText::SingleText(set.ConstraintValue(columns[k].Param)) + " " +
                              set.ConstraintUnits(columns[k].Param);
    grid.setTextMatrix(0, static_cast<int>(k) + 1,
                       SOLVMOD::OutputText(0, manager.ConstraintTypeName(row)) + "\r\n" + limit + "\r\n[" + set.SetName + "]");
  }
  // The first column copies the width of the output table's first column, and the automatic sizing
  // starts at column 1 so that this width is not undone.
  if (outputTable != nullptr && outputTable->cols() > 0) grid.setColWidth(0, outputTable->colWidth(0));
  if (grid.cols() > 1) grid.autoSize(1, grid.cols() - 1);
  for (std::size_t k = 0; k < columns.size(); ++k) {
    for (std::int32_t r = 1; r <= rows; ++r) {
      const std::int32_t colour = ConstraintCellColour(statuses[k][static_cast<std::size_t>(r)]);
      if (colour >= 0) grid.setCell(ui::CellProp::BackColor, r, static_cast<int>(k) + 1, ui::Value(colour));
    }
  }

  // Violated constraints, object by object and column by column, as critical warnings; a limit
  // the design breaks within the violated-constraint tolerance is noted as a caution with its
  // share beyond the limit.
  for (std::int32_t r = 1; r <= rows; ++r) {
    const Listed& l = listed[static_cast<std::size_t>(r - 1)];
    for (std::size_t k = 0; k < columns.size(); ++k) {
      const double b = keptBeyond[k][static_cast<std::size_t>(r)];
      const bool violated = statuses[k][static_cast<std::size_t>(r)] == kCellViolated;
      if (!violated && !(b > 0.0)) continue;
      const CConstraintSet& set = *manager.ConstraintSet(columns[k].Set);
      const std::int16_t row = set.ConstraintIndex(columns[k].Param);
      const std::string who = pipes ? SOLVMOD::OutputText(2, "Pipe") + " P" + std::to_string(ConstraintTable::Pipe(l.Index)->Number())
                                    : SOLVMOD::OutputText(2, "Junction") + " " +
                                          ConstraintTable::Jct(l.Index)->NumberAndName(true, 1, false);
      const double limit = set.ConstraintValue(columns[k].Param);
      const double value = valuesOf[k][static_cast<std::size_t>(r)];
      const std::string limitText = COMPDATA::FormatNumberForOutput(limit, std::max(limit, value), std::min(limit, value), -1);
      const std::string line = SOLVMOD::OutputText(0, "Constraint Violated") + ": " + who + " -- " +
                               manager.ConstraintTypeName(row) + " = " + texts[k][static_cast<std::size_t>(r)] + " (" +
                               SOLVMOD::OutputText(2, "Constraint") + " = " + limitText + " " +
                               set.ConstraintUnits(columns[k].Param) + ")";
      if (violated) {
        SOLVMOD::AddWarning(SOLVMOD::WarningWord::CriticalWarning, line);
      } else {
        SOLVMOD::AddWarning(SOLVMOD::WarningWord::Caution,
                            line + ", " + PercentText(b) + " % " + SOLVMOD::OutputText(2, "beyond the limit") + " (" +
                                SOLVMOD::OutputText(2, "within the violated constraint tolerance") + ")");
      }
    }
  }
}

}  // namespace

// The values hold red in the lowest byte, then green, then blue: 65535 is 255 + 255 * 256, red and
// green, which makes yellow. -1 tells the caller to leave the cell's colour alone.
std::int32_t ConstraintCellColour(std::int16_t status) {
  switch (status) {
    case kCellActive: return 65535;                   // yellow
    case kCellViolated: return 255;                   // red
    case kCellActiveWhileIterating: return 16776960;  // cyan
    default: return -1;
  }
}

// Lists the pipes in the order given, leaving out those not shown in the output or without a
// constraint to show, then hands them to WriteConstraintGrid. Without an output form nothing is
// written, and that includes the violation warnings.
void WritePipeConstraintStatus(const std::vector<std::int16_t>& pipeOrder) {
  OutputForm* form = OutputForm::Instance();
  if (form == nullptr) return;
  ui::FlexGrid& grid = form->GRD_PipeConstraints;
  grid.setVisible(false);
  if (PipeConstraints.NumConstraintSets() < 1) {
    ClearToOneCell(grid);
    return;
  }
  const ConstraintTable table(PipeConstraints, true);
  std::vector<Listed> listed;
  for (std::size_t k = 1; k < pipeOrder.size(); ++k) {
    const CPipe* pipe = ConstraintTable::Pipe(pipeOrder[k]);
    bool closed = false;
    // Listable sets closed, and the order of the && terms makes sure that it has run before the
    // value is stored.
    if (pipe != nullptr && pipe->ShowInOutput && table.Listable(pipeOrder[k], closed)) listed.push_back({pipeOrder[k], closed});
  }
  WriteConstraintGrid(grid, form->GridTagPipeConstraints, PipeConstraints, table, listed, true, &form->GRD_PipeOutput);
}

// Works as for pipes, but for one junction class: the class selects the constraint manager, the
// junctions that count and the grid, which is loaded on first use because it must exist before it
// is indexed.
void WriteJunctionConstraintStatus(std::int16_t jctClass, const std::vector<std::int16_t>& jctOrder) {
  OutputForm* form = OutputForm::Instance();
  if (form == nullptr) return;
  if (!form->GRD_JctConstraints.exists(jctClass)) form->GRD_JctConstraints.load(jctClass);
  ui::FlexGrid& grid = form->GRD_JctConstraints[jctClass];
  grid.setVisible(false);
  const CConstraintManager& manager = JunctionConstraintManager(jctClass);
  if (manager.NumConstraintSets() < 1) {
    ClearToOneCell(grid);
    return;
  }
  const ConstraintTable table(manager, false);
  std::vector<Listed> listed;
  for (std::size_t k = 1; k < jctOrder.size(); ++k) {
    const CJctCommon* jct = ConstraintTable::Jct(jctOrder[k]);
    bool closed = false;
    if (jct != nullptr && jct->ShowInOutput && IsJunctionOfConstraintClass(*jct, jctClass) &&
        table.Listable(jctOrder[k], closed)) {
      listed.push_back({jctOrder[k], closed});
    }
  }
  const ui::FlexGrid* outputTable = form->GRD_JunctionOutput.exists(0) ? &form->GRD_JunctionOutput[0] : nullptr;
  WriteConstraintGrid(grid, form->GridTagJctConstraints, manager, table, listed, false, outputTable);
}

// Needs no output form: a discrete search (level above 4) with at least one design variable is
// enough. A size at the end of its range set may mean that the set, not the design, stopped the
// search, so each such pipe is reported.
void WriteRangeSetEdgeWarnings(const std::vector<std::int16_t>& pipeOrder) {
  if (NumDesignVariables < 1 || OptControl.OptimizationLevel <= 4) return;
  const std::string advice = SOLVMOD::OutputText(8, "You may be able to obtain a better optimum if you increase the size of the range set.");
  for (std::size_t k = 1; k < pipeOrder.size(); ++k) {
    const CPipe* pipe = ConstraintTable::Pipe(pipeOrder[k]);
    if (pipe == nullptr || !pipe->IsPipeDiscreteOrDependent()) continue;
    const std::int16_t s = GetPipeSizeRangeIndex(pipe->PipeSizeRangeName());
    // An index outside the list of sets means that there is no range to compare with, so the pipe
    // is passed over.
    if (s < 1 || static_cast<std::size_t>(s) >= PipeSizeSets.size()) continue;
    const PipeSizeRangeSet& set = PipeSizeSets[static_cast<std::size_t>(s)];
    const std::string who = pipe->NumberAndName(false, 1, true);
    const auto caution = [&](const std::string& english) {
      SOLVMOD::AddWarning(SOLVMOD::WarningWord::Caution, SOLVMOD::OutputText(8, english, who, set.Name) + " " + advice);
    };
    // At the first or last entry of a list of more than two.
    const auto edge = [&](const std::vector<PipeSizeEntry>& list, double value, bool width, const std::string& what) {
      // With one or two entries every choice is an edge, so a warning would say nothing.
      if (list.size() <= 2) return;
      const double first = width ? list.front().WidthFeet : list.front().IDFeet;
      const double last = width ? list.back().WidthFeet : list.back().IDFeet;
      // Lowest and highest are taken from the first and last entry, so the lists have to be in
      // ascending order. The sizes are compared for closeness, as floating-point values need not
      // match exactly.
      if (CommonNumbers::AreValuesClose(value, first, 0.99999)) {
        caution("Pipe xxxx discrete " + what + " is the lowest in the range set 'yyyy'.");
      } else if (CommonNumbers::AreValuesClose(value, last, 0.99999)) {
        caution("Pipe xxxx discrete " + what + " is the highest in the range set 'yyyy'.");
      }
    };
    if (pipe->LinkData() >= 1) continue;
    // Geometry 0 is checked by diameter and 4 by duct width and height, so a duct can get two
    // cautions; other geometries get none.
    if (pipe->Geometry() == 0) {
      edge(set.Sizes, pipe->IDFeet(1), false, "diameter");
    } else if (pipe->Geometry() == 4) {
      edge(set.Widths, pipe->DuctWidthFeet(1), true, "duct width");
      // The edge check reads only WidthFeet or IDFeet, so the heights are put into WidthFeet. This
      // is done on a copy, because set refers to the shared range set itself.
      std::vector<PipeSizeEntry> heights = set.Heights;
      for (PipeSizeEntry& e : heights) e.WidthFeet = e.HeightFeet;
      edge(heights, pipe->DuctHeightFeet(1), true, "duct height");
    }
  }
}

namespace {

// The databases of a stored description list (tab-separated) joined by ", "; "None" shows empty.
std::string DatabaseCell(const std::string& stored) {
  std::string cell;
  std::size_t start = 0;
  // Traced for "A", tab, "None", tab, "B": the three parts give "A", nothing and "B", so the cell
  // is "A, B". After the last part find returns npos, which is cut to the text's length; the next
  // start then lies past the end and stops the loop.
  while (start <= stored.size()) {
    const std::size_t end = std::min(stored.find('\t', start), stored.size());
    const std::string one = stored.substr(start, end - start);
    if (!one.empty() && one != "None") cell += (cell.empty() ? "" : ", ") + one;
    start = end + 1;
  }
  return cell;
}

// The stored databases of a pipe's cost kind (part 2 the pipe, 5 its fittings).
std::string PipeSourceOfKind(const CPipe& pipe, std::int16_t kind, std::int16_t part) {
  // The search goes by kind, not position, so that a pipe whose cost kinds come in another order
  // still fills the right columns; a pipe without the kind gets an empty cell.
  for (std::int16_t i = 1; i <= pipe.NumCostTypeAmounts(part); ++i)
    if (pipe.CostType(i, part) == kind) return pipe.CostTypeDBDesc(i, part);
  return std::string();
}

// The grid of a source table: the headers and the tabbed rows; without rows only the header row
// remains, without texts.
void FillSourceGrid(ui::FlexGrid& grid, const std::string& tag, const std::vector<std::string>& headers,
                    const std::vector<std::string>& rows, int headerHeight) {
  grid.setVisible(false);
  grid.clear();
  grid.setRows(1);
  grid.setCols(static_cast<int>(headers.size()));
  grid.setFixedCols(1);
  grid.tag = tag;
  if (rows.empty()) return;
  for (const std::string& row : rows) grid.addItem(row);
  grid.setRowHeight(0, headerHeight);
  for (std::size_t c = 0; c < headers.size(); ++c) grid.setTextMatrix(0, static_cast<int>(c), headers[c]);
  grid.autoSize(0, grid.cols() - 1);
}

}  // namespace

// The columns come from the first pipe with an OptimizeFlag of 2 or more, and every listed pipe is
// then looked up for those kinds. Headers and row cells are built in separate loops that must keep
// the same order, pipe columns first and fitting columns after them.
void WritePipeCostSourceTable(const std::vector<std::int16_t>& pipeOrder) {
  OutputForm* form = OutputForm::Instance();
  if (form == nullptr) return;
  bool fittings = false;
  const CPipe* first = nullptr;
  // All pipes are scanned, shown or not, and the loop runs to the end because any pipe may be the
  // one with fitting costs.
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = ConstraintTable::Pipe(p);
    if (pipe == nullptr) continue;
    fittings = fittings || pipe->NumCostTypeAmounts(5) > 0;
    if (first == nullptr && pipe->OptimizeFlag >= 2) first = pipe;
  }
  std::vector<std::int16_t> kinds;
  // Without an optimized pipe there are no kinds, and the table stays without rows. Kind 9 gets no
  // column.
  for (std::int16_t i = 1; first != nullptr && i <= first->NumCostTypeAmounts(2); ++i)
    if (first->CostType(i, 2) != 9) kinds.push_back(first->CostType(i, 2));
  std::vector<std::string> headers = {SOLVMOD::OutputText(2, "Pipe"), SOLVMOD::OutputText(2, "Name")};
  for (const std::int16_t kind : kinds)
    headers.push_back(SOLVMOD::OutputText(2, "Pipe") + "\r\n" + SOLVMOD::OutputText(1, CostKinds::GetCostKindName(kind)));
  if (fittings) {
    for (const std::int16_t kind : kinds)
      headers.push_back(SOLVMOD::OutputText(1, "Fittings") + "\r\n" + SOLVMOD::OutputText(1, CostKinds::GetCostKindName(kind)));
  }
  std::vector<std::string> rows;
  // The sources are listed only for a monetary objective (category 10); otherwise the rows stay
  // empty and FillSourceGrid leaves the headers blank.
  if (!kinds.empty() && OptControl.ObjectiveCategory == 10) {
    for (std::size_t k = 1; k < pipeOrder.size(); ++k) {
      const CPipe* pipe = ConstraintTable::Pipe(pipeOrder[k]);
      if (pipe == nullptr || !pipe->ShowInOutput) continue;
      std::string row = Number(pipe->Number(), pipe->SpecialCondition() == 1, 0) + "\t" + pipe->Name();
      for (const std::int16_t kind : kinds) row += "\t" + DatabaseCell(PipeSourceOfKind(*pipe, kind, 2));
      if (fittings) {
        for (const std::int16_t kind : kinds) row += "\t" + DatabaseCell(PipeSourceOfKind(*pipe, kind, 5));
      }
      rows.push_back(row);
    }
  }
  FillSourceGrid(form->GRD_PipeDBSource, form->GridTagPipeDatabaseSource, headers, rows, 425);
}

// Like the pipe table, but with a type column and no fittings. The first junction with an
// optimization level of 2 or more sets the cost columns; when there is none, the count is 0 and no
// rows are written.
void WriteJunctionCostSourceTable(const std::vector<std::int16_t>& jctOrder) {
  OutputForm* form = OutputForm::Instance();
  if (form == nullptr) return;
  const CJctCommon* first = nullptr;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && first == nullptr; ++j) {
    const CJctCommon* jct = ConstraintTable::Jct(j);
    if (jct != nullptr && jct->JctOptimizationLevel() >= 2) first = jct;
  }
  std::vector<std::string> headers = {SOLVMOD::OutputText(2, "Jct"), SOLVMOD::OutputText(2, "Name"),
                                      SOLVMOD::OutputText(2, "Type")};
  const std::int16_t count = first != nullptr ? first->NumCostTypeAmounts() : std::int16_t{0};
  for (std::int16_t i = 1; i <= count; ++i)
    headers.push_back(SOLVMOD::OutputText(1, CostKinds::GetCostKindName(first->CostType(i))));
  std::vector<std::string> rows;
  if (count > 0 && OptControl.ObjectiveCategory == 10) {
    for (std::size_t k = 1; k < jctOrder.size(); ++k) {
      const CJctCommon* jct = ConstraintTable::Jct(jctOrder[k]);
      if (jct == nullptr || !jct->ShowInOutput) continue;
      const std::int16_t special = jct->SpecialCondition();
      std::string row = Number(jct->Number(), special == 1 || special == 2, 1) + "\t" + jct->Name() + "\t" +
                        SOLVMOD::OutputText(7, COMPDATA::GetJctTypeName(jct->JctType));
      for (std::int16_t i = 1; i <= count; ++i) row += "\t" + DatabaseCell(jct->CostTypeDBDesc(i));
      rows.push_back(row);
    }
  }
  FillSourceGrid(form->GRD_JunctionDBSource, form->GridTagJctDatabaseSource, headers, rows, 225);
}

}  // namespace Optimization
