// CJctGenComp: its rows of the global junction edit grid with their copy, its pop-up lines and
// its listing columns.
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

JctGridRows::LossCurveView CJctGenComp::CurveView() const {
  return JctGridRows::CurveViewOf(*this);
}

// The row ids written here are the ones CopyJctTypeDataFromGrid switches on. Rows are left out
// where there is nothing to copy, for instance when the multiplier table has no points.
bool CJctGenComp::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::Section(grid, "Loss Model");
  if (LossTypeValue == 1) {
    // A K below 0 marks a loss not yet given, so it gets no row. K = 0 is a real value and is
    // listed.
    if (LossValueUser() >= 0.0f) Row(grid, 102, "Constant Loss Type", "K = " + JctGridRows::Num(LossValueUser()));
  } else if (LossTypeValue == 2 || LossTypeValue == 3) {
    JctGridRows::VariableLossRows(grid, 102, 105, CurveView());
  }
  if (JctGridRows::HasPoints(LossMultipliers())) Row(grid, 110, "Loss Multipliers", "Losses Change with Diameter");
  JctGridRows::BaseAreaRow(grid, 107, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  if (parent.SpecialCondition() == 0 || parent.SpecialCondition() == 1) {
    Row(grid, 101, "Special Condition", parent.SpecialCondition() == 1 ? "Closed" : "None");
  }
  JctGridRows::OptimizationRows(grid, 108, 109, *this);
  return false;
}

// Copies the ticked rows from the general component of the source junction. A source without one,
// or this same object, changes nothing. The result is false on both paths, as this type has no
// units conflict to report.
bool CJctGenComp::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctGenComp* s = source.TypedSlot<CJctGenComp>(20);
  if (s == nullptr || s == this) return false;
  const bool saved = RaiseLoadingFlag();
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    switch (row.id) {
      // The loss type, value and curve constants describe one loss model. Ticking any of these
      // rows copies the whole of it, so a curve type cannot end up with the constants of another
      // curve.
      case 102:
      case 103:
      case 105:
        LossTypeValue = s->LossTypeValue;
        JctGridRows::CopyLossCurve(*this, *s, owner, source);
        break;
      case 107:
        JctGridRows::CopyBaseArea(*this, *s);
        break;
      case 106:
        RestrictedArea = s->RestrictedArea;
        RestrictedAreaUnits = s->RestrictedAreaUnits;
        break;
      case 110: CopyMultiplierTableFrom(*s); break;
      case 108: SetOptimizeFlag(static_cast<std::int16_t>(s->OptimizeFlag())); break;
      // The action chosen in the row is passed on, since constraints are merged with the existing
      // list and not simply assigned.
      case 109: MergeConstraintsFrom(*s, row.action); break;
      default: break;
    }
  }
  // The source may have brought in the older loss type 0. It becomes a constant K of -1, which
  // JctPropertiesOK reports as undefined until a value is entered.
  if (LossTypeValue == 0) {
    LossTypeValue = 1;
    SetLossValueUser(-1.0f);
  }
  // The flag is lowered for UpdateBaseArea, so that the area is brought up to date as in normal
  // editing, and then set back to what the caller had. The call comes after the loop because row
  // 107 may have replaced the base area inputs.
  SetLoadingFlag(false);
  UpdateBaseArea();
  SetLoadingFlag(saved);
  return false;
}

// Type flag 2 gives the full text, including items that are not set and the note on loss
// multipliers. The shorter form leaves these out. The number of lines is stored last, so a line
// added after that assignment would not be counted.
std::vector<std::string> CJctGenComp::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) {
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  if (parent.SpecialCondition() == 1) {
    lines.push_back("Special Condition: Closed");
  } else if (parent.SpecialCondition() == 0 && full) {
    lines.push_back("Special Condition: None");
  }
  if (LossTypeValue == 1) {
    // An undefined K of -1 is passed over in silence, even in the full text.
    if (LossValueUser() >= 0.0f) lines.push_back("K= " + JctGridRows::Num(LossValueUser()));
  } else if (LossTypeValue == 2 || LossTypeValue == 3) {
    JctGridRows::VariableLossPopUp(lines, CurveView());
  }
  if (full && JctGridRows::HasPoints(LossMultipliers())) lines.push_back("Losses Change with Diameter");
  JctGridRows::BaseAreaPopUp(lines, full, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  // The restricted area is shown as every other loss component shows it.
  if (CommonStrings::IsTextSpecified(RestrictedAreaUnits)) {
    lines.push_back("Restricted Area= " + JctGridRows::ValueUnits(RestrictedArea, RestrictedAreaUnits));
  } else if (full) {
    lines.push_back("Restricted Area= Unspecified");
  }
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(OptimizeFlag()));
  lines.push_back("# Constraints= " + JctGridRows::ConstraintCountText(*this));
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

std::vector<std::pair<std::int16_t, std::string>> CJctGenComp::MDSelectionItems() const {
  return {{102, "Loss Model"},           {103, "Loss Value"},         {107, "Base Area"},
          {104, "Curve Fit Parameters"}, {105, "Polynomial Constants"}, {108, "Optimization Level"},
          {109, "Constraint List"},      {111, "Cost Database"}};
}

// Gives the headings for one listing id; an unknown id gives no columns. JctTypeMDCells has to
// supply its cells in the same order, as for id 107, where the base area value comes before its
// units.
std::vector<CJctType::MDColumn> CJctGenComp::JctTypeMDColumns(std::int16_t param) const {
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  switch (param) {
    case 102: return {{"Loss", "Model", left}};
    case 103: return {{"Loss", "Value", right}};
    case 104: return JctGridRows::CurveVariableColumns();
    case 105: return JctGridRows::ConstantColumns("Loss");
    case 106: return {{"Restricted", "Area", right}, {"Restricted", "Area Units", left}};
    case 107: return {{"Base Area", "", right}, {"Base Area", "Units", left}};
    case 108: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 109: return {{"Constraints", "", left}};
    case 111: return {{"Jct. Cost", "Database", left}};
    default: return {};
  }
}

// Supplies the cells under the headings of JctTypeMDColumns. For the older loss type 0 the model
// and value cells are empty lists, since neither a K nor a curve applies.
std::vector<std::string> CJctGenComp::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  switch (param) {
    case 102:
      if (LossTypeValue == 1) return {"K Constant"};
      if (LossTypeValue == 2) return {"K Variable"};
      if (LossTypeValue == 3) return {"Resistance Curve"};
      return {};
    case 103:
      if (LossTypeValue == 1) return {JctGridRows::Num(LossValueUser())};
      // A curve has no single number to list, so the cell names the kind. The constants themselves
      // are under id 105.
      if (LossTypeValue == 2 || LossTypeValue == 3) return {"Variable"};
      return {};
    case 104: return JctGridRows::CurveVariableCells(CurveView());
    case 105: return JctGridRows::ConstantCells(CurveView());
    case 106: return JctGridRows::ValueUnitsCells(RestrictedArea, RestrictedAreaUnits);
    case 107: return JctGridRows::BaseAreaCells(BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
    case 108: return {JctGridRows::OptimizationLevelName(OptimizeFlag())};
    case 109: return {JctGridRows::ConstraintNamesText(*this)};
    case 111: return {JctGridRows::CostDatabaseCell(parent)};
    default: return {};
  }
}
