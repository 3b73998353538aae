/*
 * Fills the cost report grid and adds the cost totals to the general output list. Pipes, fittings
 * and junctions become rows grouped in sections, the chosen output parameters become columns, and
 * one pass over the rows writes the lines while it gathers subtotals and the split between items
 * in and not in the objective. Cost kinds without a column are summed separately, so that the
 * model totals still include them. Summary and total rows are then inserted above the sections,
 * which makes the order of the writing steps matter.
 */
#include "optimization/CostReport.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "optimization/CostData.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizationOutput.h"
#include "optimization/OptimizerEngine.h"
#include "output/OUTPUT.h"
#include "output/values/CostReportFormat.h"
#include "output/values/SOLVMOD_Results.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

namespace Optimization {

namespace {

// These three numbers select the text group in which OutputText looks up a caption; the same
// English word may be looked up in different groups.
constexpr int kReportInfoGroup = 1;
constexpr int kReportGeneralGroup = 2;
constexpr int kReportTypeGroup = 7;
// 65280 is 255 x 256: only the middle byte is set, so the colour is pure green whichever end red
// is stored at.
constexpr std::int32_t kReportGreen = 65280;

std::string ReportText(int group, const std::string& english) { return SOLVMOD::OutputText(group, english); }

// One object of the report: 2 a pipe, 5 a pipe's fittings and losses, -t a junction of type t.
struct ReportRow {
  std::int16_t Kind = 0;
  // The model index of the pipe or junction, not the number the user sees; labels take the number
  // from the object itself.
  std::int16_t Index = 0;
  // False keeps the object's own line out of the grid, but its costs still go into the subtotals
  // and totals.
  bool Shown = true;
};

// A chosen column. Id is the output parameter and Kind the cost kind behind it, and the two number
// ranges differ: Id 10 has Kind 1. Sum columns have Kind 0 because they add other columns instead
// of reading a cost.
struct ReportColumn {
  std::int16_t Id = 0;
  std::int32_t Kind = 0;  // cost kind, 0 for none
  bool InObjective = false;
  // Ids 1 and 2 are the Type and Name texts, which the totals must skip.
  bool Numeric() const { return Id != 1 && Id != 2; }
};

// Maps a column id to its cost kind, for example 15 to 9 (energy) and 20 to 11. The sum columns
// 12, 16 and 17 fall to 0, which later keeps them from being counted on top of their parts.
std::int32_t KindOfColumn(std::int16_t id) {
  switch (id) {
    case 10: return 1;
    case 11: return 2;
    case 13: return 3;
    case 15: return 9;
    case 20: return 11;
    case 21: return 12;
    case 22: return 13;
    case 23: return 14;
    default: return 0;
  }
}

// Tells whether the objective includes a cost kind. The list is 1-based, and the loop is bounded
// by both the count and the vector's size, so a count larger than the list does not read past its
// end.
bool InObjectiveItems(std::int32_t kind) {
  if (kind == 0) return false;
  for (std::int16_t t = 1; t <= OptControl.NumberOfObjectiveCostTypes &&
                           static_cast<std::size_t>(t) < OptControl.ObjectiveCostTypes.size();
       ++t)
    if (OptControl.ObjectiveCostTypes[static_cast<std::size_t>(t)] == kind) return true;
  return false;
}

// The ids a sum column adds, for pipes and for junctions.
std::vector<std::int16_t> SumParts(std::int16_t id, bool junction) {
  switch (id) {
    case 12: return {10, 11};
    case 16: return junction ? std::vector<std::int16_t>{13, 15} : std::vector<std::int16_t>{13};
    case 17: return junction ? std::vector<std::int16_t>{10, 11, 13, 15} : std::vector<std::int16_t>{10, 11, 13};
    default: return {};
  }
}

// The junction types in the order of their translated names.
std::vector<std::int16_t> SortedJunctionTypes() {
  std::vector<std::pair<std::string, std::int16_t>> types;
  // Code 0 is skipped, and a code without a name gets no entry, so BuildRows makes no rows for
  // junctions of such a type.
  for (std::int16_t code = 1; code < static_cast<std::int16_t>(COMPDATA::JctTypeCounts.size()); ++code) {
    const std::string name = COMPDATA::GetJctTypeName(code);
    if (!name.empty()) types.emplace_back(ReportText(kReportTypeGroup, name), code);
  }
  // The stable sort keeps types whose translated names are equal in code order. Names are compared
  // byte by byte, not by the rules of a language.
  std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::int16_t> codes;
  for (const auto& t : types) codes.push_back(t.second);
  return codes;
}

// Builds one report. An object serves for a single Write, since the rows, columns and running
// totals are added to and not reset between calls.
class Report {
 public:
  // The grid, the list and both order vectors are held by reference and must outlive the object.
  // The options refer to the global output control, so defaults set there during Write are seen
  // through options_ at once.
  Report(ui::FlexGrid& grid, ui::ListBox& general, const std::vector<std::int16_t>& pipeOrder,
         const std::vector<std::int16_t>& jctOrder)
      : grid_(grid), general_(general), pipeOrder_(pipeOrder), jctOrder_(jctOrder), options_(COMPDATA::OutputControl) {}

  // The steps depend on each other: costs are computed before they are read, the columns are
  // chosen and the units settled before any figure is formatted, and the sections are written
  // before the rows inserted above them. Without a cost level or any rows, the grid is left with
  // one empty row and the general list is not touched.
  void Write() {
    BuildRows();
    if (Objective.CostLevel == 0 || rows_.empty()) {
      grid_.clear();
      grid_.setRows(1);
      return;
    }
    ComputeReportCosts();
    // A report whose columns were never chosen shows the default columns of its objective.
    if (options_.Tables[OutputControlData::CostReport].Count() == 0)
      SetOptimizationOutputDefaults(COMPDATA::OutputControl, -1, 0);
    PrepareOptimizationOutput();
    units_ = Objective.ObjectiveUnits;
    // The units may still be blank after the preparation. They are then set from the display
    // settings and read again, and a monetary report falls back to dollars if that leaves them
    // blank too.
    if (!CommonStrings::IsTextSpecified(units_)) {
      SetOptimizationDisplayUnits();
      units_ = Objective.ObjectiveUnits;
    }
    if (!CommonStrings::IsTextSpecified(units_) && Objective.CostDataType == 10) units_ = "U.S. Dollars";
    BuildColumns();
    subtotalFormat_ = CommonStrings::GetNumberFormat(options_.SubtotalNumDecimal);
    itemFormat_ = CommonStrings::GetNumberFormat(options_.ItemsNumDecimal);
    // With subtotals only, there is no marker column and the labels move to column 0.
    labelCol_ = options_.ShowSubtotalsOnly ? 0 : 1;
    grid_.setVisible(false);
    grid_.clear();
    grid_.setRows(1);
    grid_.setFixedRows(1);
    // The count is the value columns plus the label column, plus the marker column if there is
    // one: five report columns give 7, or 6 with subtotals only. It is set before any row is added
    // because later formatting spans up to the last column.
    grid_.setCols(static_cast<int>(columns_.size()) + labelCol_ + 1);
    // This becomes row 1. Its figures are known only after the sections, so WriteSummaryRows fills
    // them in.
    grid_.addItem(Line("", ReportText(kReportInfoGroup, "Total of All Shown Costs")));
    grid_.setCell(ui::CellProp::Alignment, 1, labelCol_, ui::AlignLeftBottom);
    // Sections are appended at the bottom while their subtotal rows are remembered by number. Rows
    // may be inserted above them only after the last section is closed, otherwise those numbers
    // would point at the wrong lines.
    WriteSections();
    WriteSummaryRows();
    // Must run before WriteTotalRows and WriteGeneralOutput, which both read the sums it gathers.
    UnshownTypeCosts();
    WriteTotalRows();
    WriteHeader();
    WriteGeneralOutput();
    WriteGroupNotes();
  }

 private:
  // ReportColumn of the grid for report column j (0-based).
  int ColOf(std::size_t j) const { return static_cast<int>(j) + labelCol_ + 1; }

  // The value is narrowed to float here, after the sums and conversions, and the unit style is
  // applied by the formatter, so callers pass unscaled amounts.
  std::string Figure(double value, const std::string& format) const {
    return CommonStrings::FormatNumberByOption(static_cast<float>(value), options_.UnitStyle, -1, format);
  }

  // A tabbed grid line: the marker (without "Show Subtotals Only"), the label and the cells.
  std::string Line(const std::string& marker, const std::string& label, const std::vector<std::string>& cells = {}) const {
    // The tabs must match the columns set in Write, so the marker and its tab are dropped
    // together. Missing cells are padded with empty ones, which lets callers pass a label alone.
    std::string line = options_.ShowSubtotalsOnly ? label : marker + "\t" + label;
    for (std::size_t j = 0; j < columns_.size(); ++j) line += "\t" + (j < cells.size() ? cells[j] : std::string());
    return line;
  }

  void BoldRow(int r) { grid_.setCell(ui::CellProp::FontBold, r, 0, r, grid_.cols() - 1, true); }

  // Sets the order of the whole report, since WriteSections starts a new section when the kind
  // changes. The order vectors are 1-based, so the loops start at 1, and indexes without an object
  // are left out.
  void BuildRows() {
    const auto pipeRow = [](std::int16_t kind, std::int16_t p) {
      const CPipe* pipe = PipeOfIndex(p);
      return ReportRow{kind, p, pipe == nullptr || pipe->ShowInOutput};
    };
    for (std::size_t k = 1; k < pipeOrder_.size(); ++k) {
      if (PipeOfIndex(pipeOrder_[k]) == nullptr) continue;
      rows_.push_back(pipeRow(2, pipeOrder_[k]));
      // When grouped, a pipe's losses follow directly after the pipe and share its section;
      // otherwise they form a section of their own after the junctions.
      if (options_.GroupPipeCosts && PIPEMod::PipeHasAddedLosses(pipeOrder_[k])) rows_.push_back(pipeRow(5, pipeOrder_[k]));
    }
    // One pass over the junctions per type keeps each type together and in number order within it.
    // The type is stored negated to stay apart from the pipe kinds 2 and 5.
    for (const std::int16_t type : SortedJunctionTypes()) {
      for (std::size_t k = 1; k < jctOrder_.size(); ++k) {
        const CJctCommon* jct = JctOfIndex(jctOrder_[k]);
        if (jct != nullptr && jct->JctType == type)
          rows_.push_back(ReportRow{static_cast<std::int16_t>(-type), jctOrder_[k], jct->ShowInOutput});
      }
    }
    if (!options_.GroupPipeCosts) {
      for (std::size_t k = 1; k < pipeOrder_.size(); ++k)
        if (PipeOfIndex(pipeOrder_[k]) != nullptr && PIPEMod::PipeHasAddedLosses(pipeOrder_[k])) rows_.push_back(pipeRow(5, pipeOrder_[k]));
    }
  }

  void BuildColumns() {
    const OutputControlData::ChosenParams& chosen = options_.Tables[OutputControlData::CostReport];
    // The chosen parameters are 1-based, while columns_ starts at 0.
    for (std::int16_t c = 1; c <= chosen.Count() && static_cast<std::size_t>(c) < chosen.Params.size(); ++c) {
      ReportColumn column;
      column.Id = chosen.Params[static_cast<std::size_t>(c)];
      column.Kind = KindOfColumn(column.Id);
      column.InObjective = InObjectiveItems(column.Kind);
      columns_.push_back(column);
    }
    // Every total has one entry per column, text columns included, so the same position works for
    // all of them; the text entries stay 0.
    sectionShown_.assign(columns_.size(), 0.0f);
    sectionUnshown_.assign(columns_.size(), 0.0f);
    shownTotal_.assign(columns_.size(), 0.0f);
    inObjective_.assign(columns_.size(), 0.0f);
    notInObjective_.assign(columns_.size(), 0.0f);
  }

  // Depends on units_, so it is meaningful only after Write has settled the units.
  double MonetaryFactor() const { return Units::DollarsToMonetaryFactor(units_); }

  // A stored amount of an object in base units (0 for a special value).
  double Cost(const ReportRow& row, std::int32_t kind) const {
    // The second argument tells junctions (1) from pipes (2). For pipes the last one separates the
    // pipe's own cost (2) from that of its fittings (5).
    if (row.Kind < 0) return SOLVMOD::GetObjectCost(0, 1, row.Index, static_cast<std::int16_t>(kind), 2);
    return SOLVMOD::GetObjectCost(0, 2, row.Index, static_cast<std::int16_t>(kind), row.Kind == 5 ? 5 : 2);
  }

  // The raw (base units) and display values of a numeric column for a row.
  void Value(const ReportRow& row, const ReportColumn& column, double& v, double& d) const {
    // Both results start at 0 and stay there where a column does not apply: energy cost for a
    // pipe, or an engineering quantity for a junction.
    const bool junction = row.Kind < 0;
    v = d = 0.0;
    switch (column.Id) {
      case 10:
      case 11:
      case 13:
        v = Cost(row, column.Kind);
        d = v * MonetaryFactor();
        break;
      case 15:
        if (junction) {
          v = Cost(row, column.Kind);
          d = v * MonetaryFactor();
        }
        break;
      case 12:
      case 16:
      case 17:
        // A sum adds only the parts that have a column of their own. With material 100 and
        // installation 40, column 12 gives 140 if both are shown, but 100 if installation is not
        // among the columns.
        for (const std::int16_t part : SumParts(column.Id, junction)) {
          for (const ReportColumn& other : columns_)
            if (other.Id == part) v += Cost(row, other.Kind);
        }
        d = v * MonetaryFactor();
        break;
      case 20:
      case 21:
      case 22:
      case 23:
        if (!junction) {
          v = Cost(row, column.Kind);
          d = GetEngineeringUnitValue(column.Kind, v, units_);
        }
        break;
      default: break;
    }
  }

  std::string TypeName(std::int16_t kind) const { return ReportText(kReportTypeGroup, COMPDATA::GetJctTypeName(static_cast<std::int16_t>(-kind))); }

  // Adds the subtotal row with its label alone, because the subtotal stands above its items and
  // its figures are not known yet. CloseSection fills the row through subtotalRow_, which stays
  // valid as long as lines are only appended.
  void OpenSection(std::int16_t kind) {
    std::string label;
    if (kind == 2) {
      label = ReportText(kReportInfoGroup, "Pipe Subtotal");
    } else if (kind == 5) {
      label = ReportText(kReportInfoGroup, "Fitting Loss Subtotal");
    } else {
      label = TypeName(kind) + " " + ReportText(kReportInfoGroup, "Subtotal");
    }
    grid_.addItem(Line("", label));
    subtotalRow_ = grid_.rows() - 1;
    grid_.setCell(ui::CellProp::Alignment, subtotalRow_, labelCol_, ui::AlignLeftBottom);
    sectionKind_ = kind;
    sectionOpen_ = true;
    sectionHasUnshown_ = false;
    std::fill(sectionShown_.begin(), sectionShown_.end(), 0.0f);
    std::fill(sectionUnshown_.begin(), sectionUnshown_.end(), 0.0f);
  }

  // Finishes the open section and does nothing if none is open, as on the first row. The amounts
  // of unshown objects get one line together and are then added to the subtotal: 300 shown and 50
  // unshown give an "Unshown" line of 50 and a subtotal of 350.
  void CloseSection(bool last) {
    if (!sectionOpen_) return;
    sectionOpen_ = false;
    if (sectionHasUnshown_) {
      std::string label;
      if (sectionKind_ == 2) {
        label = last ? ReportText(kReportInfoGroup, "Unshown") + " " + ReportText(kReportGeneralGroup, "Pipes") : ReportText(kReportInfoGroup, "Unshown Pipe(s)");
      } else if (sectionKind_ == 5) {
        label = ReportText(kReportInfoGroup, "Unshown Losses");
      } else {
        label = ReportText(kReportInfoGroup, "Unshown") + " " + TypeName(sectionKind_) + "(s)";
      }
      std::vector<std::string> cells(columns_.size());
      double total = 0.0;
      for (std::size_t j = 0; j < columns_.size(); ++j) {
        if (!columns_[j].Numeric()) continue;
        cells[j] = Figure(sectionUnshown_[j], itemFormat_);
        // This is done even when the unshown line itself is left out below, so the subtotal covers
        // all objects of the section.
        sectionShown_[j] += sectionUnshown_[j];
        total += sectionUnshown_[j];
      }
      if (!options_.ShowSubtotalsOnly && (!options_.DontShowZeroCost || total > 0.0)) {
        grid_.addItem(Line("", label, cells));
        grid_.setCell(ui::CellProp::Alignment, grid_.rows() - 1, labelCol_, ui::AlignLeftBottom);
      }
    }
    // This adds across the columns, sum columns included, so it counts some costs twice. It serves
    // only to tell a zero section from one with costs and is not displayed.
    double total = 0.0;
    for (std::size_t j = 0; j < columns_.size(); ++j) {
      if (!columns_[j].Numeric()) continue;
      grid_.setTextMatrix(subtotalRow_, ColOf(j), Figure(sectionShown_[j], subtotalFormat_));
      total += sectionShown_[j];
    }
    if (total > 0.0 || !options_.DontShowZeroCost) {
      BoldRow(subtotalRow_);
      grid_.setCell(ui::CellProp::Alignment, subtotalRow_, 0, ui::AlignLeftBottom);
      // A rule of two pixels above, and of one below when the items follow.
      if (!options_.ShowSubtotalsOnly || !firstSubtotalMarked_)
        grid_.setCell(ui::CellProp::Border, subtotalRow_, 0, subtotalRow_, grid_.cols() - 1,
                      std::int32_t{ui::CellRules(2, options_.ShowSubtotalsOnly ? 0 : 1)});
      // With subtotals only, the flag limits the rule to the first subtotal; otherwise each
      // subtotal gets one.
      firstSubtotalMarked_ = true;
      for (std::size_t j = 0; j < columns_.size(); ++j) shownTotal_[j] += sectionShown_[j];
    } else {
      // The section came to nothing and zero costs are hidden, so the row added when it was opened
      // is taken out again.
      grid_.removeItem(subtotalRow_);
    }
  }

  // Objects count as in the objective from level 3 upwards; lower levels are priced for the report
  // only. An index without an object counts as in the objective.
  bool ItemInObjective(const ReportRow& row) const {
    if (row.Kind < 0) {
      const CJctCommon* jct = JctOfIndex(row.Index);
      return jct == nullptr || jct->JctOptimizationLevel() >= 3;
    }
    const CPipe* pipe = PipeOfIndex(row.Index);
    return pipe == nullptr || pipe->OptimizeFlag >= 3;
  }

  // Goes through the rows once, opening and closing sections as the kind changes. Each value is
  // used twice: converted to display units for the cells and subtotals, and in base units for the
  // totals of the objective.
  void WriteSections() {
    for (const ReportRow& row : rows_) {
      bool opens = !sectionOpen_;
      if (!opens) {
        opens = row.Kind != sectionKind_;
        // A losses row does not break a grouped pipe section. The section keeps kind 2, so the
        // next pipe continues it as well.
        if (options_.GroupPipeCosts && sectionKind_ == 2 && row.Kind == 5) opens = false;
      }
      if (opens) {
        CloseSection(false);
        OpenSection(row.Kind);
      }
      const bool inObjective = ItemInObjective(row);
      std::string label;
      std::vector<std::string> cells(columns_.size());
      double rowTotal = 0.0;
      const CPipe* pipe = row.Kind >= 0 ? PipeOfIndex(row.Index) : nullptr;
      const CJctCommon* jct = row.Kind < 0 ? JctOfIndex(row.Index) : nullptr;
      if (pipe != nullptr) {
        label = "P" + std::to_string(pipe->Number());
        if (row.Kind == 5) label += " (" + ReportText(kReportInfoGroup, "Losses") + ")";
      } else if (jct != nullptr) {
        label = "J" + std::to_string(jct->Number());
      }
      for (std::size_t j = 0; j < columns_.size(); ++j) {
        const ReportColumn& column = columns_[j];
        if (column.Id == 1) {
          cells[j] = row.Kind < 0 ? TypeName(row.Kind) : (row.Kind == 5 ? ReportText(kReportInfoGroup, "Fitting") : ReportText(kReportGeneralGroup, "Pipe"));
          continue;
        }
        if (column.Id == 2) {
          cells[j] = pipe != nullptr ? pipe->Name() : (jct != nullptr ? jct->Name() : std::string());
          continue;
        }
        double v = 0.0, d = 0.0;
        Value(row, column, v, d);
        cells[j] = Figure(d, itemFormat_);
        // The subtotal takes the display value d, while the test for a zero row takes the raw
        // value v.
        if (row.Shown) {
          sectionShown_[j] += static_cast<float>(d);
          rowTotal += v;
        } else {
          sectionHasUnshown_ = true;
          sectionUnshown_[j] += static_cast<float>(d);
        }
        // A cost belongs to the objective only if both the object and the cost kind do: the
        // maintenance cost of an optimized pipe is outside an objective that has just material and
        // installation.
        const bool counts = inObjective && column.InObjective;
        (counts ? inObjective_[j] : notInObjective_[j]) += static_cast<float>(v);
        // Sum columns have kind 0 and are left out here, otherwise material would be counted once
        // in its own column and again in each sum.
        if (column.Kind != 0) (counts ? shownIn_ : shownNotIn_) += static_cast<float>(v);
      }
      // This comes after the loop over the columns because a row that gets no line must still
      // reach the totals.
      if (!row.Shown || options_.ShowSubtotalsOnly || (options_.DontShowZeroCost && !(rowTotal > 0.0))) continue;
      // The "o" in the marker column flags objects that are part of the objective.
      grid_.addItem(Line(inObjective ? "o" : "", label, cells));
      if (options_.HighlightOptimized && inObjective) {
        const int r = grid_.rows() - 1;
        // Only the cells of kinds in the objective are coloured, not the whole line.
        for (std::size_t j = 0; j < columns_.size(); ++j)
          if (columns_[j].InObjective) grid_.setCell(ui::CellProp::BackColor, r, ColOf(j), kReportGreen);
      }
    }
    // The loop closes a section only when the next one opens, so the last one is closed here.
    CloseSection(true);
  }

  // Converts a total from base units to display units: by currency for data type 10, by the
  // objective's engineering quantity for 11. Other types pass through unchanged.
  double ByObjectiveKind(double total, const std::string& units) const {
    if (Objective.CostDataType == 10) return total * Units::DollarsToMonetaryFactor(units);
    if (Objective.CostDataType == 11) return GetEngineeringUnitValue(Objective.CostTypes[1], total, units);
    return total;
  }

  void WriteSummaryRows() {
    // shownTotal_ was summed from display values, so it is formatted without a further conversion,
    // unlike the objective totals below.
    for (std::size_t j = 0; j < columns_.size(); ++j)
      if (columns_[j].Numeric()) grid_.setTextMatrix(1, ColOf(j), Figure(shownTotal_[j], subtotalFormat_));
    BoldRow(1);
    // Sum columns: their in- and not-in-objective totals from the columns they add.
    const auto recompute = [this](std::vector<float>& totals, std::size_t j, std::initializer_list<std::int16_t> parts) {
      float sum = 0.0f;
      for (const std::int16_t part : parts)
        for (std::size_t k = 0; k < columns_.size(); ++k)
          if (columns_[k].Id == part) sum += totals[k];
      totals[j] = sum;
    };
    for (std::size_t j = 0; j < columns_.size(); ++j) {
      for (std::vector<float>* totals : {&inObjective_, &notInObjective_}) {
        if (columns_[j].Id == 12) recompute(*totals, j, {10, 11});
        if (columns_[j].Id == 16) recompute(*totals, j, {13, 15, 14});
        if (columns_[j].Id == 17) recompute(*totals, j, {10, 11, 13, 15, 14});
      }
    }
    std::vector<std::string> in(columns_.size()), notIn(columns_.size());
    for (std::size_t j = 0; j < columns_.size(); ++j) {
      if (!columns_[j].Numeric()) continue;
      in[j] = Figure(ByObjectiveKind(inObjective_[j], units_), subtotalFormat_);
      notIn[j] = Figure(ByObjectiveKind(notInObjective_[j], units_), subtotalFormat_);
    }
    // Inserting at 2 and 3 places both rows directly below the total in row 1 and pushes the
    // sections down, which is harmless now that subtotalRow_ is no longer used.
    grid_.addItem(Line("", ReportText(kReportInfoGroup, "Items In Objective"), in), 2);
    grid_.addItem(Line("", ReportText(kReportInfoGroup, "Items Not In Objective"), notIn), 3);
    for (int r : {2, 3}) {
      BoldRow(r);
      grid_.setCell(ui::CellProp::Alignment, r, labelCol_, ui::AlignLeftBottom);
    }
  }

  // The kinds that make up the model's total cost. For a monetary objective the order matters as
  // well: WriteGroupNotes uses the position in this list to name a group's cost.
  std::vector<std::int32_t> ReportKinds() const {
    if (Objective.CostDataType == 10) return {1, 2, 3, 9};
    if (Objective.CostDataType == 11) return {Objective.CostTypes[1]};
    return {};
  }

  // Sums the kinds that have no column, so "unshown" here means the kind and not the object. With
  // columns for material and installation only, the maintenance and energy costs of all pipes and
  // junctions are gathered here.
  void UnshownTypeCosts() {
    for (const std::int32_t kind : ReportKinds()) {
      // A kind with a column was already added by WriteSections and would otherwise be counted
      // twice.
      if (std::any_of(columns_.begin(), columns_.end(), [kind](const ReportColumn& c) { return c.Kind == kind; })) continue;
      const bool counts = InObjectiveItems(kind);
      for (std::size_t k = 1; k < pipeOrder_.size(); ++k) {
        const CPipe* pipe = PipeOfIndex(pipeOrder_[k]);
        if (pipe == nullptr) continue;
        // Pipe cost (2) and fitting cost (5) are stored apart and added here. Each goes through
        // Stored first, since a reset amount is a huge negative number that would swamp the sum.
        const float cost = Stored(pipe->GetCostForType(static_cast<std::int16_t>(kind), 2)) +
                           Stored(pipe->GetCostForType(static_cast<std::int16_t>(kind), 5));
        (pipe->OptimizeFlag > 2 && counts ? unshownIn_ : unshownNotIn_) += cost;
      }
      for (std::size_t k = 1; k < jctOrder_.size(); ++k) {
        const CJctCommon* jct = JctOfIndex(jctOrder_[k]);
        if (jct == nullptr) continue;
        const float cost = Stored(jct->GetCostForType(static_cast<std::int16_t>(kind)));
        (jct->JctOptimizationLevel() > 2 && counts ? unshownIn_ : unshownNotIn_) += cost;
      }
    }
  }

  // A stored amount that was reset (not applicable) counts as nothing.
  static float Stored(float amount) { return amount > -0.1e30f ? amount : 0.0f; }

  // Inserts the rows for unshown kinds and for the whole model at the top. Their one figure goes
  // in the total column, and without such a column nothing is inserted.
  void WriteTotalRows() {
    int total = -1;
    if (Objective.CostDataType == 10) {
      for (std::size_t j = 0; j < columns_.size() && total < 0; ++j)
        if (columns_[j].Id == 17) total = ColOf(j);
      // A monetary report without the TOTAL column gets an extra one at the right. It has no entry
      // in columns_, so appendedTotal_ tells WriteHeader to caption it.
      if (total < 0) {
        grid_.setCols(grid_.cols() + 1);
        total = grid_.cols() - 1;
        appendedTotal_ = true;
      }
    } else if (Objective.CostDataType == 11) {
      for (std::size_t j = 0; j < columns_.size() && total < 0; ++j)
        if (columns_[j].Id == Objective.CostTypes[1]) total = ColOf(j);
    }
    if (total < 0) return;
    // Each call inserts at row 1 and pushes the earlier rows down, so the rows are written in
    // reverse: the model total, inserted last, ends up on top, followed by the unshown items in
    // and then not in the objective.
    const auto insert = [&](const std::string& label, double value) {
      grid_.addItem(Line("", label), 1);
      grid_.setTextMatrix(1, total, Figure(value, subtotalFormat_));
      BoldRow(1);
      grid_.setCell(ui::CellProp::Alignment, 1, labelCol_, ui::AlignLeftBottom);
    };
    if (unshownNotIn_ > 0.0f)
      insert(ReportText(kReportInfoGroup, "Unshown") + " " + ReportText(kReportInfoGroup, "Items Not In Objective"), ByObjectiveKind(unshownNotIn_, units_));
    if (unshownIn_ > 0.0f)
      insert(ReportText(kReportInfoGroup, "Unshown") + " " + ReportText(kReportInfoGroup, "Items In Objective"), ByObjectiveKind(unshownIn_, units_));
    if (Objective.CostDataType == 10) {
      // The four sums do not overlap, so together they are the whole model: 500 and 200 shown plus
      // 0 and 50 unshown give 750, converted once at the end.
      insert(ReportText(kReportInfoGroup, "TOTAL OF ALL MODEL COSTS"),
             (static_cast<double>(shownIn_) + shownNotIn_ + unshownIn_ + unshownNotIn_) * MonetaryFactor());
      grid_.setCell(ui::CellProp::Border, 1, 0, 1, grid_.cols() - 1, std::int32_t{ui::CellRules(0, 2)});
    }
  }

  std::string UnitsText() const {
    std::string text = units_;
    if (options_.UnitStyle != 0) text += " (" + Units::GetMagnitudeName(options_.UnitStyle) + ")";
    return text;
  }

  // Runs after the total rows because the extra column must exist and the automatic sizing has to
  // see all texts.
  void WriteHeader() {
    grid_.setRowHeight(0, 425);
    grid_.setTextMatrix(0, labelCol_, ReportText(kReportInfoGroup, "Table Units") + ":\r\n" + UnitsText());
    for (std::size_t j = 0; j < columns_.size(); ++j) {
      std::string header;
      const std::int16_t id = columns_[j].Id;
      switch (id) {
        case 1: header = ReportText(kReportGeneralGroup, "Type"); break;
        case 2: header = ReportText(kReportGeneralGroup, "Name"); break;
        case 12: header = SOLVMOD::CostReportTwoWords("Non-Recurring", "Sub Total"); break;
        case 16: header = SOLVMOD::CostReportTwoWords("Recurring", "Sub Total"); break;
        case 17: header = ReportText(kReportInfoGroup, "TOTAL"); break;
        // A column id without a cost kind keeps an empty header.
        default:
          if (columns_[j].Kind != 0) header = SOLVMOD::CostReportKindHeader(columns_[j].Kind);
          break;
      }
      grid_.setTextMatrix(0, ColOf(j), header);
      grid_.setColAlignment(ColOf(j), (id == 1 || id == 2) ? ui::AlignLeftBottom : ui::AlignRightBottom);
    }
    if (appendedTotal_) {
      grid_.setTextMatrix(0, grid_.cols() - 1, ReportText(kReportInfoGroup, "TOTAL"));
      grid_.setColAlignment(grid_.cols() - 1, ui::AlignRightBottom);
    }
    grid_.setColAlignment(labelCol_, ui::AlignCenterBottom);
    // The header row is centred cell by cell after the column alignments are set, so it differs
    // from the cells below it.
    grid_.setCell(ui::CellProp::Alignment, 0, 0, 0, grid_.cols() - 1, ui::AlignCenterCenter);
    grid_.autoSize(0, grid_.cols() - 1);
    // The summary and subtotal labels ("Items In Objective", "Items Not In Objective" ...) are
    // long: a cell's text does not run on into the empty Type and Name cells beside it, but wraps
    // within its own, where a row of one line shows only its last word. The label column is as
    // wide as its widest label, with a tenth more for the bold font of those rows.
    const float widest = 1.1f * OUTPUT::MeasureGridColumnWidth(grid_, labelCol_, false);
    // The column is only ever widened, so a width from autoSize that is already sufficient stays.
    if (static_cast<float>(grid_.colWidth(labelCol_)) < widest) grid_.setColWidth(labelCol_, static_cast<ui::Twips>(widest));
  }

  void WriteGeneralOutput() {
    // One factor serves all figures below. For an engineering quantity it is the converted value
    // of 1, which relies on the conversion being proportional. Any other data type gives 0, and
    // the figures are then zero too.
    const double f = Objective.CostDataType == 10   ? Units::DollarsToMonetaryFactor(units_)
                     : Objective.CostDataType == 11 ? GetEngineeringUnitValue(Objective.CostTypes[1], 1.0, units_)
                                                    : 0.0;
    const std::string unitText = UnitsText();
    const auto figure = [&](double value) { return Figure(value, subtotalFormat_) + "  " + unitText; };
    const std::string label = ReportText(kReportInfoGroup, "Total Cost Of Items In Objective");
    general_.addItem("");
    // The initial design is reported from level 4 upwards, and the continuous optimum at level 5
    // unless method 5 is used.
    if (OptControl.OptimizationLevel > 3) {
      general_.addItem(ReportText(kReportInfoGroup, InitialDesignFeasible ? "Initial design was feasible" : "Initial design was infeasible") +
                       ".");
      general_.addItem(label + " (" + ReportText(kReportInfoGroup, "Initial Design") + ") = " + figure(InitialCost * f));
    }
    if (OptControl.OptimizationLevel == 5 && OptControl.Method != 5)
      general_.addItem(label + " (" + ReportText(kReportInfoGroup, "Continuous") + ") = " + figure(f * ContinuousOptimumObjective));
    // Shown and unshown parts are added here, so these totals do not depend on which columns the
    // user chose.
    general_.addItem(label + " = " + figure(f * (static_cast<double>(shownIn_) + unshownIn_)));
    general_.addItem(ReportText(kReportInfoGroup, "Total Cost Of Items Not In Objective") + " = " +
                     figure(f * (static_cast<double>(shownNotIn_) + unshownNotIn_)));
    general_.addItem(ReportText(kReportInfoGroup, "Total of All Model Costs") + " = " +
                     figure(f * (static_cast<double>(shownIn_) + shownNotIn_ + unshownIn_ + unshownNotIn_)));
  }

  // Notes which junction set a group's cost, for monetary reports only. Entry l of a group belongs
  // to kind l - 1 of ReportKinds: entry 4 is position 3, which is kind 9, "Operation/Energy".
  void WriteGroupNotes() {
    if (Objective.CostDataType != 10) return;
    const std::vector<std::int32_t> kinds = ReportKinds();
    bool first = true;
    for (std::int16_t g = 1; g <= COMPDATA::GroupManager.NumGroups(); ++g) {
      const CGroup* group = COMPDATA::GroupManager.Group(g);
      if (group == nullptr || group->NumCostTypeJctIndex() < 1) continue;
      // A single blank line separates the notes from the totals, and it is added only when some
      // group has entries.
      if (first) general_.addItem("");
      first = false;
      for (std::int16_t l = 1; l <= group->NumCostTypeJctIndex(); ++l) {
        const CJctCommon* jct = JctOfIndex(group->CostTypeJctIndex(l));
        // Entries without a junction are skipped, as are those beyond the list of kinds, which
        // would read past its end.
        if (jct == nullptr || static_cast<std::size_t>(l) > kinds.size()) continue;
        general_.addItem(SOLVMOD::OutputText(kReportInfoGroup, "The group 'xxxx' cost for yyyy was set by junction zzzz",
                                             group->GroupName,
                                             ReportText(kReportInfoGroup, CostKinds::GetCostKindName(kinds[static_cast<std::size_t>(l - 1)])),
                                             jct->NumberAndName(true, 2, false)));
      }
    }
  }

  ui::FlexGrid& grid_;
  ui::ListBox& general_;
  const std::vector<std::int16_t>& pipeOrder_;
  const std::vector<std::int16_t>& jctOrder_;
  const OutputControlData& options_;
  std::vector<ReportRow> rows_;
  std::vector<ReportColumn> columns_;
  std::string units_, subtotalFormat_, itemFormat_;
  int labelCol_ = 1;
  // The section sums and shownTotal_ are in display units, the two objective totals in base units;
  // mixing them would convert twice or not at all.
  std::vector<float> sectionShown_, sectionUnshown_, shownTotal_, inObjective_, notInObjective_;
  // Base-unit sums over all objects. Shown or unshown says whether the kind has a column, and In
  // or NotIn whether the cost counts in the objective.
  float shownIn_ = 0.0f, shownNotIn_ = 0.0f, unshownIn_ = 0.0f, unshownNotIn_ = 0.0f;
  bool sectionOpen_ = false, sectionHasUnshown_ = false, firstSubtotalMarked_ = false, appendedTotal_ = false;
  // Holds the kind of the current section, and stays 2 while grouped losses are written.
  std::int16_t sectionKind_ = 0;
  int subtotalRow_ = -1;
};

}  // namespace

// Uses a fresh Report for each call, so no totals carry over from an earlier report.
void WriteCostReport(ui::FlexGrid& grid, ui::ListBox& general, const std::vector<std::int16_t>& pipeOrder,
                     const std::vector<std::int16_t>& jctOrder) {
  Report(grid, general, pipeOrder, jctOrder).Write();
}

}  // namespace Optimization
