// CJctBranch: its rows of the global junction edit grid with their copy, its pop-up lines and its
// listing columns.
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

namespace {

// Presents a branch's data in the global edit grid, the pop-up and the listing, and copies ticked
// grid rows from another branch. The row number ties these together: FillJctTypeGrid writes each
// row under a number, and CopyJctTypeDataFromGrid acts on the numbers that come back ticked. The
// time table rows share the set of numbers below, which goes to the filling helper and the copying
// helper alike, in the same positions. Listing columns and cells are built separately from one
// parameter number, so a change to one needs the same change in the other. Text units left at
// "None" mark a value as not entered.
constexpr JctGridRows::TransientIds kBranchTransientIds{115, 116, 114, 109, 110, 113, 112};

}  // namespace

// Each row number used here must keep its meaning in the switch of CopyJctTypeDataFromGrid, since
// a ticked row is recognised there by number alone.
bool CJctBranch::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::SingleElevationRows(grid);
  JctGridRows::Section(grid, "Loss Coefficients");
  Row(grid, 104, "K Factor Data", "Apply New K Factor Data");
  Row(grid, 106, "Pipe Elevation Deltas", "Apply New Pipe Elevation Deltas");
  JctGridRows::Section(grid, "Transient Data");
  JctGridRows::TransientRows(grid, *this, TransientSpecialCondition, kBranchTransientIds);
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  // Only conditions 0 and 1 get a row; with any other value the grid shows no special condition
  // line here.
  if (parent.SpecialCondition() == 0 || parent.SpecialCondition() == 1) {
    Row(grid, 101, "Special Condition", parent.SpecialCondition() == 1 ? "Closed" : "None");
  }
  // The units decide whether a flow is shown, not the number: a flow of 0 with units appears as a
  // value, while a flow without units reads "None".
  Row(grid, 102, "Imposed Flow",
      CommonStrings::IsTextSpecified(BoundaryFlowUnits) ? JctGridRows::ValueUnits(boundaryFlow_, BoundaryFlowUnits)
                                                        : std::string("None"));
  // Both the branch's own units and the heat transfer model are needed. A stored temperature
  // therefore reads "None" when that model is off, though the value itself is kept.
  const bool temperature = CommonStrings::IsTextSpecified(BoundaryTemperatureUnits) && JctGridRows::HeatTransferModel();
  Row(grid, 103, "Imposed Flow Temperature",
      temperature ? JctGridRows::ValueUnits(BoundaryTemperature, BoundaryTemperatureUnits) : std::string("None"));
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 107, "Optimization Level", JctGridRows::OptimizationLevelName(optimizeFlag_));
  return false;
}

// Copies the ticked rows in list order and returns true if at least one time table was turned down
// because of its units. The reasons go to the owner's error array, and the other ticked rows are
// still copied.
bool CJctBranch::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctBranch* s = source.TypedSlot<CJctBranch>(1);
  // A source without a branch object, or the branch itself as source, changes nothing and does not
  // count as a refusal.
  if (s == nullptr || s == this) return false;
  const std::vector<JctGridRows::TickedRow> ticked = JctGridRows::TickedRows(grid);
  // The units the tables must have: the branch's flow units as they stand after the copy.
  std::string reference = BoundaryFlowUnits;
  // With no flow units of its own, the branch measures against the units of the source's first
  // table. That table then matches by definition, and the second must agree with it.
  if (!CommonStrings::IsTextSpecified(reference)) {
    // The cast reaches the const form of TransientData in the base class: the branch's own
    // override is not const and hides it, so it cannot be called through the const pointer s.
    const CRawDataSet* first = static_cast<const CJctTransientData&>(*s).TransientData(0);
    reference = first != nullptr ? first->YUnits(1) : std::string("None");
  }
  // This pass runs before any copying, so the result does not depend on where row 102 stands in
  // the list. With the branch in gal/min, the source flow in lbm/sec and row 102 ticked, the
  // tables are measured against lbm/sec even if their rows come first.
  for (const JctGridRows::TickedRow& row : ticked) {
    if (row.id == 102) {
      if (CommonStrings::IsTextSpecified(s->BoundaryFlowUnits)) reference = s->BoundaryFlowUnits;
      break;
    }
  }
  bool refused = false;
  for (const JctGridRows::TickedRow& row : ticked) {
    // A row the helper reports as handled skips the switch, so the units check for rows 109 and
    // 110 is reached only when the helper returns false for them.
    if (JctGridRows::CopyTransientRow(row.id, kBranchTransientIds, *this, TransientSpecialCondition, *s,
                                      s->TransientSpecialCondition)) {
      continue;
    }
    switch (row.id) {
      case 102:
        // Type, value and units move together, because the number has no meaning under another
        // type or unit.
        BoundaryFlowType = s->BoundaryFlowType;
        boundaryFlow_ = s->boundaryFlow_;
        BoundaryFlowUnits = s->BoundaryFlowUnits;
        break;
      case 103:
        BoundaryTemperature = s->BoundaryTemperature;
        BoundaryTemperatureUnits = s->BoundaryTemperatureUnits;
        break;
      case 104: JctGridRows::CopyPipeLossFactors(*this, *s, source); break;
      case 106: JctGridRows::CopyElevationDeltas(*this, *s, source); break;
      case 107: SetOptimizeFlag(static_cast<std::int16_t>(s->OptimizeFlag())); break;
      case 109:
      case 110: {
        // Row 109 stands for table 0 and row 110 for table 1.
        const std::int16_t k = row.id == 109 ? 0 : 1;
        const CRawDataSet* table = static_cast<const CJctTransientData&>(*s).TransientData(k);
        const std::string units = table != nullptr ? table->YUnits(1) : std::string("None");
        // The comparison is by exact text. "Percent" passes whatever the reference is, while a
        // source without this table counts as "None" and passes only if the reference is "None"
        // too.
        if (units == reference || units == "Percent") {
          JctGridRows::CopyTable(*this, *s, k);
        } else {
          const std::string n = std::to_string(owner.Number());
          owner.AddStringToErrorArray("Junction J" + n + " - New transient data units (" + units +
                                      ") do not match original Source/Sink Flow units (" + reference + ").");
          owner.AddStringToErrorArray("  -- Set the transient data units for J" + n +
                                      " by selecting the correct Source/Sink Flow units");
          owner.AddStringToErrorArray("  -- on the Optional tab, or by applying changes to the J" + n +
                                      " Source/Sink Flow");
          // The loop goes on after a refusal, so both tables can be reported in one pass.
          refused = true;
        }
        break;
      }
      default: break;
    }
  }
  return refused;
}

// A typeFlag of 2 asks for the full list, which also states what is not set; other values leave
// out the "None" lines and the two per-pipe headings.
std::vector<std::string> CJctBranch::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) {
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  if (parent.SpecialCondition() == 1) {
    lines.push_back("Special Condition: Closed");
  } else if (parent.SpecialCondition() == 0 && full) {
    lines.push_back("Special Condition: None");
  }
  if (CommonStrings::IsTextSpecified(BoundaryFlowUnits)) {
    lines.push_back("Imposed Flow= " + JctGridRows::ValueUnits(boundaryFlow_, BoundaryFlowUnits));
  } else if (full) {
    lines.push_back("Imposed Flow= None");
  }
  if (CommonStrings::IsTextSpecified(BoundaryTemperatureUnits) && JctGridRows::HeatTransferModel()) {
    lines.push_back("Imposed Flow Temperature= " + JctGridRows::ValueUnits(BoundaryTemperature, BoundaryTemperatureUnits));
  } else if (full) {
    lines.push_back("Imposed Flow Temperature= None");
  }
  JctGridRows::TransientPopUp(lines, *this, TransientSpecialCondition, full);
  if (full) {
    lines.push_back("K Factor Data");
    lines.push_back("Pipe Elevation Deltas");
  }
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(optimizeFlag_));
  // Keeps the first 14 lines and the last one, the optimization level. With 18 lines, indexes 14
  // to 16 are erased and 15 lines remain.
  if (lines.size() > 15) lines.erase(lines.begin() + 14, lines.end() - 1);
  // Has to follow the trimming, or the count would exceed the lines returned.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

std::vector<CJctType::MDColumn> CJctBranch::JctTypeMDColumns(std::int16_t param) const {
  // Time table parameters are tested first, with the same base number 109 as in JctTypeMDCells; a
  // negative kind means the parameter belongs to the switch.
  if (const int kind = JctGridRows::TransientKind(param, 109); kind >= 0) {
    return JctGridRows::TransientColumns(kind, "Data Exists");
  }
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  switch (param) {
    case 102: return {{"Boundary Flow", "(+ = in/- = out)", right}, {"Boundary Flow", "Units", left}};
    case 103: return {{"Boundary Temperature", "(+ = in/- = out)", right}, {"Boundary Temperature", "Units", left}};
    case 104: return JctGridRows::PerPipeColumns(kMaxPipes, "K In, K Out", left, "");
    case 106: return JctGridRows::PerPipeColumns(kMaxPipes, "Elev. Delta", left, "Elev. Delta");
    case 107: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 108: return {{"Jct. Cost", "Database", left}};
    default: return {};
  }
}

// Must return its cells in the order of the headings from JctTypeMDColumns for the same parameter;
// a number unknown to both gives an empty list from each.
std::vector<std::string> CJctBranch::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  if (const int kind = JctGridRows::TransientKind(param, 109); kind >= 0) {
    return {JctGridRows::TransientCell(*this, TransientSpecialCondition, kind)};
  }
  using JctGridRows::Num;
  switch (param) {
    case 102: return JctGridRows::ValueUnitsCells(boundaryFlow_, BoundaryFlowUnits);
    case 103: return JctGridRows::ValueUnitsCells(BoundaryTemperature, BoundaryTemperatureUnits);
    case 104:
      // Both loss factors of a pipe share one cell, joined by a comma, to fit the single "K In, K
      // Out" heading.
      return JctGridRows::PerPipeCells(parent, kMaxPipes,
                                       [this](std::int16_t i) { return Num(K_In(i)) + ", " + Num(K_Out(i)); });
    case 106: {
      std::vector<std::string> cells =
          JctGridRows::PerPipeCells(parent, kMaxPipes, [this](std::int16_t i) { return Num(ElevationDelta(i)); });
      // One units cell follows the per-pipe cells, since all deltas share a unit. It is added even
      // when empty, so the length of the row does not depend on the units.
      cells.push_back(CommonStrings::IsTextSpecified(ElevationDeltaUnits()) ? CommonStrings::TrimBlanks(ElevationDeltaUnits())
                                                                             : std::string());
      return cells;
    }
    case 107: return {JctGridRows::OptimizationLevelName(optimizeFlag_)};
    case 108: return {JctGridRows::CostDatabaseCell(parent)};
    default: return {};
  }
}
