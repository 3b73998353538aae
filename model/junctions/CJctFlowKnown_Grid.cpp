// CJctFlowKnown: its rows of the global junction edit grid with their copy, its pop-up lines and
// its listing columns.
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctGridRows.h"
#include "model/junctions/JctWindowNames.h"
#include "platform/ui/Grid.h"

namespace {

// Ids 109 and 110 are used as literals too: the copy below has a case for each, and the listing
// passes 109 to TransientKind as its base. A change here has to be repeated there.
constexpr JctGridRows::TransientIds kFlowTransientIds{115, 116, 114, 109, 110, 113, 112};

// One test for the grid caption, the pop-up, the listing columns and the listing cells, so that
// they agree on whether the slurry flow kind is displayed.
bool FlowSlurryMode2() { return JunctionModel::Host().SlurryModelMode() == 2; }

}  // namespace

// Writes the rows under fixed ids, and CopyJctTypeDataFromGrid later switches on the ids of the
// ticked rows. A row that is left out here therefore cannot be ticked for copying.
bool CJctFlowKnown::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::SingleElevationRows(grid);
  JctGridRows::Section(grid, "Flow Model");
  if (position_ == 0 || position_ == 1) Row(grid, 102, "Flow Type", position_ == 0 ? "Inflow" : "Outflow");
  if (CommonStrings::IsTextSpecified(FlowUnits)) {
    const std::string caption =
        FlowSlurryMode2() ? "Flow Rate " + JctWindowNames::GetSlurryFlowTypeName(SlurryFlowType) : std::string("Flow Rate");
    Row(grid, 103, caption, JctGridRows::ValueUnits(flow_, FlowUnits));
  } else {
    Row(grid, 103, "Flow Rate", JctGridRows::kUnspecified);
  }
  // A temperature with units is displayed in any model. Without units, a row marked unspecified
  // appears in heat transfer models and no row otherwise.
  if (CommonStrings::IsTextSpecified(TemperatureUnits)) {
    Row(grid, 104, "Flow Temperature", JctGridRows::ValueUnits(Temperature, TemperatureUnits));
  } else if (JctGridRows::HeatTransferModel()) {
    Row(grid, 104, "Flow Temperature", JctGridRows::kUnspecified);
  }
  JctGridRows::Section(grid, "Transient Data");
  JctGridRows::TransientRows(grid, *this, TransientSpecialCondition, kFlowTransientIds);
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  if (parent.SpecialCondition() == 0 || parent.SpecialCondition() == 1) {
    Row(grid, 101, "Special Condition", parent.SpecialCondition() == 1 ? "Flow Off" : "None");
  }
  // A negative loss factor is displayed as 0, the same as a true zero.
  Row(grid, 105, "Loss Factor", LossValue > 0.0f ? JctGridRows::Num(LossValue) : std::string("0"));
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 107, "Optimization Level", JctGridRows::OptimizationLevelName(optimizeFlag_));
  return false;
}

// Copies the values of the ticked rows from the flow object of the source junction. The result is
// true when at least one flow table was refused for its units; the other ticked rows are still
// copied. A source without this type, or this same object, copies nothing and returns false.
bool CJctFlowKnown::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctFlowKnown* s = source.TypedSlot<CJctFlowKnown>(3);
  if (s == nullptr || s == this) return false;
  bool mismatch = false;
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    // The shared helper gets the first chance at a row. What it does not handle, the two table
    // rows among them, goes on to the switch.
    if (JctGridRows::CopyTransientRow(row.id, kFlowTransientIds, *this, TransientSpecialCondition, *s,
                                      s->TransientSpecialCondition)) {
      continue;
    }
    switch (row.id) {
      case 102: position_ = s->position_; break;
      // Rate, units, mass or volumetric kind and slurry kind go together, because the number has
      // no meaning without them. This also changes the FlowUnits that a table row later in the
      // loop is compared with.
      case 103:
        FlowType = s->FlowType;
        flow_ = s->flow_;
        FlowUnits = s->FlowUnits;
        SlurryFlowType = s->SlurryFlowType;
        break;
      case 104:
        Temperature = s->Temperature;
        TemperatureUnits = s->TemperatureUnits;
        break;
      case 105: LossValue = s->LossValue; break;
      case 107: SetOptimizeFlag(static_cast<std::int16_t>(s->OptimizeFlag())); break;
      case 109:
      case 110: {
        const std::int16_t k = row.id == 109 ? 0 : 1;
        // The cast is needed because s is const and the class's own TransientData is a non-const
        // override that hides the const one of the base.
        const CRawDataSet* table = static_cast<const CJctTransientData&>(*s).TransientData(k);
        const std::string units = table != nullptr ? table->YUnits(1) : std::string("None");
        // A percent table fits a flow in any units, while other tables have to match the target's
        // own units. A table in "gal/min" for a flow in "lbm/sec" is not copied: the owner gets a
        // message and mismatch becomes true.
        if (units == FlowUnits || units == "Percent") {
          JctGridRows::CopyTable(*this, *s, k);
        } else {
          JctGridRows::AddTableUnitsMessages(owner, units, FlowUnits, "Flow Specification", "Flow Model tab",
                                             "Flow Specification");
          mismatch = true;
        }
        break;
      }
      default: break;
    }
  }
  return mismatch;
}

// Type flag 2 asks for the full text, which adds lines for values not given, such as an
// unspecified flow rate or a zero loss factor. Other flags list what is set. The line count is
// stored in NumJctTypePopUpLines, so lines have to be added before that assignment.
std::vector<std::string> CJctFlowKnown::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) {
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  JctGridRows::ClosedConditionPopUp(lines, parent.SpecialCondition(), full);
  if (position_ == 0 || position_ == 1) lines.push_back(position_ == 0 ? "Flow Type: Inflow" : "Flow Type: Outflow");
  if (CommonStrings::IsTextSpecified(FlowUnits)) {
    std::string line = "Flow Rate: " + JctGridRows::ValueUnits(flow_, FlowUnits);
    if (FlowSlurryMode2()) {
      line += " " + CommonStrings::Parenthesize(JctWindowNames::GetSlurryFlowTypeName(SlurryFlowType), false);
    }
    lines.push_back(line);
  } else if (full) {
    lines.push_back("Flow Rate: Unspecified");
  }
  if (CommonStrings::IsTextSpecified(TemperatureUnits)) {
    lines.push_back("Flow Temperature: " + JctGridRows::ValueUnits(Temperature, TemperatureUnits));
  } else if (full && JctGridRows::HeatTransferModel()) {
    lines.push_back("Flow Temperature: Unspecified");
  }
  if (LossValue > 0.0f) {
    lines.push_back("Loss Factor= " + JctGridRows::Num(LossValue));
  } else if (full) {
    lines.push_back("Loss Factor= 0");
  }
  JctGridRows::TransientPopUp(lines, *this, TransientSpecialCondition, full);
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(optimizeFlag_));
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

const CJctBasicType::MDItems& CJctFlowKnown::MDSelectionItems() const {
  static const MDItems items = {{101, "Special Condition"}, {102, "Flow Type"},          {103, "Flow"},
                                {104, "Temperature"},       {105, "Loss factors"},       {107, "Optimization Level"},
                                {108, "Cost Database"}};
  return items;
}

std::vector<CJctType::MDColumn> CJctFlowKnown::JctTypeMDColumns(std::int16_t param) const {
  // Time table ids are recognized first and get the shared headings; the remaining ids are this
  // type's own. The columns for an id have to match the cells JctTypeMDCells returns for it.
  if (const int kind = JctGridRows::TransientKind(param, 109); kind >= 0) {
    return JctGridRows::TransientColumns(kind, "Data");
  }
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  switch (param) {
    case 102: return {{"Type", "", left}};
    case 103: {
      std::vector<MDColumn> columns = {{"Flow", "", right}, {"Flow", "Units", left}};
      if (FlowSlurryMode2()) columns.push_back({"Flow", "Type", left});
      return columns;
    }
    case 104: return {{"Temperature", "", right}, {"Temperature", "Units", left}};
    case 105: return {{"Loss", "Factor", right}};
    case 107: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 108: return {{"Jct. Cost", "Database", left}};
    default: return {};
  }
}

std::vector<std::string> CJctFlowKnown::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  // The test is above 0 here, not from 0 as for the columns, so that kind 0 falls through to case
  // 109 below, which answers it from the first table.
  if (const int kind = JctGridRows::TransientKind(param, 109); kind > 0) {
    return {JctGridRows::TransientCell(*this, TransientSpecialCondition, kind)};
  }
  switch (param) {
    case 102: return {position_ == 0 ? "Inflow" : position_ == 1 ? "Outflow" : ""};
    case 103: {
      // Without units the flow counts as not given and the row gets no cells, not a zero that
      // would look like input.
      if (!CommonStrings::IsTextSpecified(FlowUnits)) return {};
      std::vector<std::string> cells = JctGridRows::ValueUnitsCells(flow_, FlowUnits);
      if (FlowSlurryMode2()) cells.push_back(JctWindowNames::GetSlurryFlowTypeName(SlurryFlowType));
      return cells;
    }
    case 104: return JctGridRows::ValueUnitsCells(Temperature, TemperatureUnits);
    case 105: return {JctGridRows::Num(LossValue)};
    case 107: return {JctGridRows::OptimizationLevelName(optimizeFlag_)};
    case 108: return {JctGridRows::CostDatabaseCell(parent)};
    case 109: {
      // This column tells whether the first table holds any point; the second whether it varies.
      const CRawDataSet* table = static_cast<const CJctTransientData&>(*this).TransientData(0);
      return {table != nullptr && table->NumDataPoints() > 0 ? "Yes" : "No"};
    }
    default: return {};
  }
}
