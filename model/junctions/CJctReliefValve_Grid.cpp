// CJctReliefValve: its rows of the global junction edit grid with their copy, its pop-up lines
// and its listing columns.
#include "common/CommonStrings.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

namespace {

// Returns null for a type outside 1 to 3. FillJctTypeGrid tests for that and then leaves out all
// the valve rows, so a new type needs a text here before its data show up.
const char* ReliefValveTypeText(std::int16_t valveType) {
  switch (valveType) {
    case 1: return "Relief Valve (Internal)";
    case 2: return "Relief Valve (At Exit)";
    case 3: return "Relief Valve (Inline Exit)";
    default: return nullptr;
  }
}

}  // namespace

// The row ids are the link to CopyJctTypeDataFromGrid, which acts on the ids of ticked rows. An id
// changed here must change there as well.
bool CJctReliefValve::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Num;
  using JctGridRows::Row;
  if (ValveType == 2) JctGridRows::SingleElevationRows(grid);
  JctGridRows::Section(grid, "Valve Model");
  if (const char* kind = ReliefValveTypeText(ValveType)) {
    Row(grid, 106, "Valve Type", kind);
    if (CommonStrings::IsTextSpecified(CrackPressureUnits)) {
      Row(grid, 107, "Cracking Pressure", JctGridRows::ValueUnits(CrackPressure, CrackPressureUnits));
    }
    // A back pressure is shown just for types 2 and 3, and only once its units are set; type 1
    // gets no such row even when a value is stored.
    if ((ValveType == 2 || ValveType == 3) && CommonStrings::IsTextSpecified(BackPressureUnits)) {
      Row(grid, 108, "Back Pressure", JctGridRows::ValueUnits(BackPressure, BackPressureUnits));
    }
  }
  // A negative loss value counts as not entered and gives no row. LossType 0 with 2.5 shows "Cv =
  // 2.5", LossType 1 shows "K = 2.5".
  if ((LossType == 0 || LossType == 1) && LossValueUser() >= 0.0f) {
    Row(grid, 102, "Constant Loss Type", (LossType == 0 ? "Cv = " : "K = ") + Num(LossValueUser()));
  } else if (LossType == 2 || LossType == 3 || LossType == 5) {
    VariableLossRows(grid, 102, 105);
  }
  if (HasLossMultipliers()) Row(grid, 112, "Loss Multipliers", "Losses Change with Diameter");
  BaseAreaRow(grid, 110);
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  // Special conditions other than 0 and 2 have no text here, so their row is left out.
  if (parent.SpecialCondition() == 0 || parent.SpecialCondition() == 2) {
    Row(grid, 101, "Special Condition", parent.SpecialCondition() == 2 ? "Failed Open" : "None");
  }
  RestrictedAreaRow(grid, 109);
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 111, "Optimization Level", JctGridRows::OptimizationLevelName(OptimizeLevel));
  JctGridRows::ConstraintsRow(grid, 113, Constraints);
  return false;
}

// The grid only tells which rows are ticked; the values themselves come from the source junction's
// valve, not from the cell texts.
bool CJctReliefValve::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctReliefValve* s = source.TypedSlot<CJctReliefValve>(21);
  // Without a source valve, or when a valve would be copied onto itself, nothing is touched.
  if (s == nullptr || s == this) return false;
  const bool savedLoad = loadFlag_;
  loadFlag_ = true;
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    // The shared helper gets the first try at each row. A row it handles skips the switch below.
    if (CopyLossValveRow(row, {110, 112, 109, 111, 113}, *s)) continue;
    switch (row.id) {
      case 102:
      case 103: CopyLossModelFromGrid(owner, source, *s); break;
      // Ticking one of the three valve rows copies all six fields, so a pressure never arrives
      // without the type and units it belongs to. Ticking just 107 also brings ValveType and the
      // back pressure.
      case 106:
      case 107:
      case 108:
        ValveType = s->ValveType;
        CrackPressureType = s->CrackPressureType;
        CrackPressure = s->CrackPressure;
        CrackPressureUnits = s->CrackPressureUnits;
        BackPressure = s->BackPressure;
        BackPressureUnits = s->BackPressureUnits;
        break;
      default: break;
    }
  }
  // The flag is raised while the fields are copied, lowered for UpdateBaseArea, and then set back
  // to what the caller had, which may itself have been raised.
  loadFlag_ = false;
  UpdateBaseArea();
  loadFlag_ = savedLoad;
  return false;
}

std::vector<std::string> CJctReliefValve::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) {
  using JctGridRows::Num;
  // Type flag 2 asks for the full list, which also names defaults such as a special condition of
  // "None".
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  if (parent.SpecialCondition() == 2) {
    lines.push_back("Special Condition: Failed Open");
  } else if (parent.SpecialCondition() == 0 && full) {
    lines.push_back("Special Condition: None");
  }
  // This test also keeps a null text from reaching std::string, which must not be built from a
  // null pointer.
  if (ValveType == 1 || ValveType == 2) {
    lines.push_back(std::string("Valve Type: ") + ReliefValveTypeText(ValveType));
    if (CommonStrings::IsTextSpecified(CrackPressureUnits)) {
      lines.push_back("Cracking Pressure= " + JctGridRows::ValueUnits(CrackPressure, CrackPressureUnits));
    }
    if (ValveType == 2 && CommonStrings::IsTextSpecified(BackPressureUnits)) {
      lines.push_back("Back Presure= " + JctGridRows::ValueUnits(BackPressure, BackPressureUnits));
    }
  }
  if ((LossType == 0 || LossType == 1) && LossValueUser() >= 0.0f) {
    lines.push_back((LossType == 0 ? "Cv= " : "K= ") + Num(LossValueUser()));
  } else if (LossType == 2 || LossType == 3 || LossType == 5) {
    VariableLossPopUp(lines);
  }
  if (full && HasLossMultipliers()) lines.push_back("Losses Change with Diameter");
  BaseAreaPopUp(lines, full);
  RestrictedAreaPopUp(lines, full);
  JctGridRows::OptimizationPopUp(lines, OptimizeLevel, &Constraints);
  // Taken after the last line is added, so that the stored count matches the returned list.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// The list is built once and shared by all valves, so the returned reference stays valid. Its ids
// are the param values that JctTypeMDColumns and JctTypeMDCells switch on.
const JctMDParams::JctMDChoice::Items& CJctReliefValve::MDSelectionItems() const {
  static const JctMDParams::JctMDChoice::Items items = {
      {101, "Special Condition"},     {106, "Valve Type"},           {107, "Cracking Pressure"},
      {108, "Back Pressure"},         {109, "Restricted Area"},      {102, "Loss Model"},
      {103, "Loss Value"},            {110, "Base Area"},            {104, "Curve Fit Parameters"},
      {105, "Polynomial Constants"},  {111, "Optimization Level"},   {114, "Cost Database"}};
  return items;
}

// A subset of the ids in MDSelectionItems; 110, 111 and 114 are offered there but not preselected.
std::vector<std::int16_t> CJctReliefValve::MDDefaultIds() const { return {101, 106, 107, 108, 109, 102, 103, 104, 105}; }

// Columns and the cells of JctTypeMDCells pair up by position. Param 107 has a value column and a
// units column, so its cells must come in that order.
std::vector<CJctType::MDColumn> CJctReliefValve::JctTypeMDColumns(std::int16_t param) const {
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  switch (param) {
    case 102: return {{"Loss", "Model", left}};
    case 103:
    case 104:
    case 105: return LossMDColumns(param);
    case 106: return {{"Valve", "Type", left}};
    case 107: return {{"Cracking", "Pressure", right}, {"Cracking", "Pressure Units", left}};
    case 108: return {{"Back", "Pressure", right}, {"Back", "Pressure Units", left}};
    case 109: return {{"Restricted", "Area", right}, {"Restricted", "Area Units", left}};
    case 110: return {{"Base Area", "", right}, {"Base Area", "Units", left}};
    case 111: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 114: return {{"Jct. Cost", "Database", left}};
    default: return {};
  }
}

// An unknown param gives no cells, just as JctTypeMDColumns gives no columns for it.
std::vector<std::string> CJctReliefValve::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  switch (param) {
    case 102:
    case 103:
    case 104:
    case 105: return LossMDCells(param);
    case 106: return {ValveType == 1 ? "Relief Internal" : ValveType == 2 ? "Relief At Exit" : ""};
    case 107: return JctGridRows::ValueUnitsCells(CrackPressure, CrackPressureUnits);
    case 108: return JctGridRows::ValueUnitsCells(BackPressure, BackPressureUnits);
    case 109: return JctGridRows::ValueUnitsCells(RestrictedArea, RestrictedAreaUnits);
    case 110: return BaseAreaCells();
    case 111: return {JctGridRows::OptimizationLevelName(OptimizeLevel)};
    case 114: return {JctGridRows::CostDatabaseCell(parent)};
    default: return {};
  }
}
