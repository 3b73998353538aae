// CJctVenturi: its rows of the global junction edit grid with their copy, its pop-up lines and
// its listing columns.
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctVenturi.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

JctGridRows::LossCurveView CJctVenturi::CurveView() const {
  return JctGridRows::CurveViewOf(*this);
}

// Builds the edit grid from top to bottom in display order. The id given to each Row call is what
// CopyJctTypeDataFromGrid later switches on, so an id changed here has to change there as well.
bool CJctVenturi::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::Section(grid, "Loss Model");
  // A constant loss below zero gets no row at all, and neither does a loss type outside 0 to 3. A
  // zero value still gets one, so type 0 with value 0 shows its Cd text.
  if ((LossTypeValue == 0 || LossTypeValue == 1) && LossValueUser() >= 0.0f) {
    Row(grid, 102, "Constant Loss Type", (LossTypeValue == 0 ? "Cd = " : "K = ") + JctGridRows::Num(LossValueUser()));
  } else if (LossTypeValue == 2 || LossTypeValue == 3) {
    // Id 102 goes to the curve title row and 105 to the row with the constants or the
    // interpolation note. Both lead to the same copy.
    JctGridRows::VariableLossRows(grid, 102, 105, CurveView());
  }
  if (JctGridRows::HasPoints(LossMultipliers())) Row(grid, 111, "Loss Multipliers", "Losses Change with Diameter");
  Row(grid, 106, "Flow Area", JctGridRows::ValueUnitsOrUnspecified(FlowArea, FlowAreaUnits));
  JctGridRows::BaseAreaRow(grid, 108, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  Row(grid, 107, "Restricted Area", JctGridRows::ValueUnitsOrUnspecified(RestrictedArea, RestrictedAreaUnits));
  JctGridRows::OptimizationRows(grid, 109, 110, *this);
  return false;
}

// Copies into this object the groups whose rows are ticked, reading them from the source
// junction's type 13 data. Nothing changes when the source has no such data or is this same
// object. The result is false on every path, so it does not tell whether anything was copied.
bool CJctVenturi::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctVenturi* s = source.TypedSlot<CJctVenturi>(13);
  if (s == nullptr || s == this) return false;
  const bool saved = RaiseLoadingFlag();
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    switch (row.id) {
      // The loss type and its curve travel together whichever of these rows is ticked, because the
      // type decides how the loss data is read. Ticking both rows repeats the same copy.
      case 102:
      case 103:
      case 105:
        LossTypeValue = s->LossTypeValue;
        JctGridRows::CopyLossCurve(*this, *s, owner, source);
        break;
      case 108:
        JctGridRows::CopyBaseArea(*this, *s);
        break;
      case 106:
        FlowArea = s->FlowArea;
        FlowAreaUnits = s->FlowAreaUnits;
        break;
      case 107:
        RestrictedArea = s->RestrictedArea;
        RestrictedAreaUnits = s->RestrictedAreaUnits;
        break;
      case 111: CopyMultiplierTableFrom(*s); break;
      case 109: SetOptimizeFlag(static_cast<std::int16_t>(s->OptimizeFlag())); break;
      // Only the constraint row uses the action read from the grid: replace, add or remove names.
      // The other rows overwrite their fields.
      case 110: MergeConstraintsFrom(*s, row.action); break;
      default: break;
    }
  }
  // The base area is recalculated once, after all ticked rows are in, with the loading flag
  // lowered for that call. The state saved before the loop is then put back, so a caller that was
  // already loading stays so.
  SetLoadingFlag(false);
  UpdateBaseArea();
  SetLoadingFlag(saved);
  return false;
}

// Type flag 2 asks for the full text, which also names what is unspecified. Other flags give a
// shorter list that leaves those lines out.
std::vector<std::string> CJctVenturi::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& /*parent*/) {
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  if ((LossTypeValue == 0 || LossTypeValue == 1) && LossValueUser() >= 0.0f) {
    lines.push_back((LossTypeValue == 0 ? "Cd= " : "K= ") + JctGridRows::Num(LossValueUser()));
  } else if (LossTypeValue == 2 || LossTypeValue == 3) {
    JctGridRows::VariableLossPopUp(lines, CurveView());
  }
  if (full && JctGridRows::HasPoints(LossMultipliers())) lines.push_back("Losses Change with Diameter");
  // A value whose units are not specified counts as unset, whatever its number is: the short text
  // skips it and the full text prints the unspecified wording.
  auto valueLine = [&](const std::string& caption, float value, const std::string& units) {
    if (CommonStrings::IsTextSpecified(units)) {
      lines.push_back(caption + JctGridRows::ValueUnits(value, units));
    } else if (full) {
      lines.push_back(caption + JctGridRows::kUnspecified);
    }
  };
  valueLine("Flow Area: ", FlowArea, FlowAreaUnits);
  valueLine("Restricted Area= ", RestrictedArea, RestrictedAreaUnits);
  JctGridRows::BaseAreaPopUp(lines, full, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(OptimizeFlag()));
  lines.push_back("# Constraints= " + JctGridRows::ConstraintCountText(*this));
  // Counted after the last line is added, so the stored number matches the list returned.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// Each id offered here needs a case in both JctTypeMDColumns and JctTypeMDCells; an id without
// columns adds nothing to the listing.
std::vector<std::pair<std::int16_t, std::string>> CJctVenturi::MDSelectionItems() const {
  return {{106, "Flow Area"},           {107, "Restricted Area"},      {102, "Loss Model"},  {103, "Loss Value"},
          {108, "Base Area"},           {104, "Curve Fit Parameters"}, {105, "Polynomial Constants"},
          {109, "Optimization Level"},  {110, "Constraint List"},      {112, "Cost Database"}};
}

// The number of columns returned for an id fixes how many cells a junction contributes, since
// FillJctTypeMDGrid cuts or pads the cells to it.
std::vector<CJctType::MDColumn> CJctVenturi::JctTypeMDColumns(std::int16_t param) const {
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  switch (param) {
    case 102: return {{"Loss", "Model", left}};
    case 103: return {{"Loss", "Value", right}};
    case 104: return JctGridRows::CurveVariableColumns();
    case 105: return JctGridRows::ConstantColumns("Loss");
    case 106: return {{"Flow Area", "", right}, {"Flow Area", "Units", left}};
    case 107: return {{"Restricted", "Area", right}, {"Restricted", "Area Units", left}};
    case 108: return {{"Base Area", "", right}, {"Base Area", "Units", left}};
    case 109: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 110: return {{"Constraints", "", left}};
    case 112: return {{"Jct. Cost", "Database", left}};
    default: return {};
  }
}

std::vector<std::string> CJctVenturi::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  switch (param) {
    case 102:
      switch (LossTypeValue) {
        // A Cd of zero or less reads as not entered and leaves the cell blank, while K Constant is
        // shown for any value.
        case 0: return {LossValueUser() > 0.0f ? "Cd Constant" : ""};
        case 1: return {"K Constant"};
        case 2: return {"K Variable"};
        case 3: return {"Resistance Curve"};
        default: return {};
      }
    case 103:
      if (LossTypeValue == 2 || LossTypeValue == 3) return {"Variable"};
      // Follows the same rule as the model cell: type 0 with value 0 gives a blank, type 1 with
      // value 0 gives the number.
      if (LossTypeValue == 1 || (LossTypeValue == 0 && LossValueUser() > 0.0f)) return {JctGridRows::Num(LossValueUser())};
      return {""};
    case 104: return JctGridRows::CurveVariableCells(CurveView());
    case 105: return JctGridRows::ConstantCells(CurveView());
    case 106: return JctGridRows::ValueUnitsCells(FlowArea, FlowAreaUnits);
    case 107: return JctGridRows::ValueUnitsCells(RestrictedArea, RestrictedAreaUnits);
    case 108: return JctGridRows::BaseAreaCells(BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
    case 109: return {JctGridRows::OptimizationLevelName(OptimizeFlag())};
    case 110: return {JctGridRows::ConstraintNamesText(*this)};
    case 112: return {JctGridRows::CostDatabaseCell(parent)};
    default: return {};
  }
}
