// CJctCheckValve: its rows of the global junction edit grid with their copy, its pop-up lines
// and its listing columns.
#include "common/CommonStrings.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

// Shows the check valve in the global edit grid, the pop-up and the listing, and copies ticked
// grid rows from another check valve. The rows filled here carry numbers that
// CopyJctTypeDataFromGrid later receives as ticked, partly through the shared loss valve helper,
// so both must use the same ones. The listing methods use numbers of the same range, with headings
// and cells built separately for each. The loss model decides which loss lines appear: one
// constant for types 0 and 1, curve data for types 2 and 3.
bool CJctCheckValve::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Num;
  using JctGridRows::Row;
  JctGridRows::Section(grid, "Valve Model");
  // A negative constant gets no row at all, because the second branch takes types 2 and 3 only.
  if ((LossType == 0 || LossType == 1) && LossValueUser() >= 0.0f) {
    Row(grid, 102, "Constant Loss Type", (LossType == 0 ? "Cv = " : "K = ") + Num(LossValueUser()));
  } else if (LossType == 2 || LossType == 3) {
    VariableLossRows(grid, 102, 105);
  }
  Row(grid, 112, "Delta Pressure to Re-open", JctGridRows::ValueUnitsOrUnspecified(DeltaPressure, DeltaPressureUnits));
  if (HasLossMultipliers()) Row(grid, 109, "Loss Multipliers", "Losses Change with Diameter");
  BaseAreaRow(grid, 107);
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  const std::int16_t condition = parent.SpecialCondition();
  // Values outside 0 to 2 have no wording and get no row.
  if (condition >= 0 && condition <= 2) {
    Row(grid, 101, "Special Condition", condition == 0 ? "None" : condition == 1 ? "Failed Closed" : "Failed Open");
  }
  RestrictedAreaRow(grid, 106);
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 108, "Optimization Level", JctGridRows::OptimizationLevelName(OptimizeLevel));
  // The cost database has a row only at optimization levels 2, 3 and 5.
  if (OptimizeLevel == 2 || OptimizeLevel == 3 || OptimizeLevel == 5) Row(grid, 111, "Cost Database", JctCostDBDesc);
  JctGridRows::ConstraintsRow(grid, 110, Constraints);
  return false;
}

// Returns false in every case, since no row of a check valve can be refused; a source without a
// check valve, or this valve itself, leaves everything unchanged.
bool CJctCheckValve::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctCheckValve* s = source.TypedSlot<CJctCheckValve>(10);
  if (s == nullptr || s == this) return false;
  const bool savedLoad = loadFlag_;
  // Held true during the loop so that the rows go in as one load, with the valve possibly half
  // changed between them.
  loadFlag_ = true;
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    // The numbers are given by position: base area, loss multipliers, restricted area,
    // optimization level, constraints. Swapping two would copy the wrong data for a ticked row. A
    // row handled there skips the switch.
    if (CopyLossValveRow(row, {107, 109, 106, 108, 110}, *s)) continue;
    switch (row.id) {
      case 102:
      // Rows 102 and 103 both bring over the loss model through the same call, so ticking either
      // one is enough.
      case 103: CopyLossModelFromGrid(owner, source, *s); break;
      case 112:
        // Kind, value and units go together: 5 as a height in feet is a very different difference
        // from 5 psi.
        DeltaPressureType = s->DeltaPressureType;
        DeltaPressure = s->DeltaPressure;
        DeltaPressureUnits = s->DeltaPressureUnits;
        break;
      default: break;
    }
  }
  // The flag is cleared before the base area is worked out, once, from the final data, and only
  // then gets back the value it had on entry. Restoring it first could leave it true during the
  // update.
  loadFlag_ = false;
  UpdateBaseArea();
  loadFlag_ = savedLoad;
  return false;
}

// A typeFlag of 2 asks for the full text, which adds lines such as "Special Condition: None" that
// a short pop-up omits.
std::vector<std::string> CJctCheckValve::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) {
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  if (parent.SpecialCondition() == 2) {
    lines.push_back("Special Condition: Failed Open");
  } else if (parent.SpecialCondition() == 0 && full) {
    lines.push_back("Special Condition: None");
  }
  if ((LossType == 0 || LossType == 1) && LossValueUser() >= 0.0f) {
    lines.push_back((LossType == 0 ? "Cv= " : "K= ") + JctGridRows::Num(LossValueUser()));
  } else if (LossType == 2 || LossType == 3) {
    VariableLossPopUp(lines);
  }
  if (full && HasLossMultipliers()) lines.push_back("Losses Change with Diameter");
  BaseAreaPopUp(lines, full);
  lines.push_back("Delta Pressure to Re-Open= " + JctGridRows::ValueUnitsOrUnspecified(DeltaPressure, DeltaPressureUnits));
  RestrictedAreaPopUp(lines, full);
  JctGridRows::OptimizationPopUp(lines, OptimizeLevel, &Constraints);
  // Taken after the last line is added, so that the stored count equals the size of the returned
  // list.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

const JctMDParams::JctMDChoice::Items& CJctCheckValve::MDSelectionItems() const {
  // Built on the first call and kept for the whole run, which is why a reference to it can be
  // returned. The order is that of the list and not of the numbers.
  static const JctMDParams::JctMDChoice::Items items = {
      {101, "Special Condition"},    {106, "Restricted Area"},    {102, "Loss Model"},
      {103, "Loss Value"},           {107, "Base Area"},          {104, "Curve Fit Parameters"},
      {105, "Polynomial Constants"}, {112, "Reopening Delta Pressure"}, {108, "Optimization Level"},
      {111, "Cost Database"}};
  return items;
}

// These numbers must also occur in MDSelectionItems, as each default is one of the choices offered
// there.
std::vector<std::int16_t> CJctCheckValve::MDDefaultIds() const { return {101, 106, 102, 103, 104, 105}; }

// Number 101 has no case here although it can be selected, so it yields no columns from this
// method; the same holds for its cells.
std::vector<CJctType::MDColumn> CJctCheckValve::JctTypeMDColumns(std::int16_t param) const {
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  switch (param) {
    case 102: return {{"Loss", "Model", left}};
    case 103:
    case 104:
    case 105: return LossMDColumns(param);
    case 106: return {{"Restricted", "Area", right}, {"Restricted", "Area Units", left}};
    case 107: return {{"Base Area", "", right}, {"Base Area", "Units", left}};
    case 108: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 111: return {{"Jct. Cost", "Database", left}};
    case 112: return {{"Reopening Delta", "Pressure", right}, {"Reopening Delta", "Pressure Units", left}};
    default: return {};
  }
}

// Each case must deliver as many cells as JctTypeMDColumns has headings. For 106 and 112 that is
// two, the value and its units, and for 108 and 111 it is one.
std::vector<std::string> CJctCheckValve::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  switch (param) {
    case 102:
    case 103:
    case 104:
    case 105: return LossMDCells(param);
    case 106: return JctGridRows::ValueUnitsCells(RestrictedArea, RestrictedAreaUnits);
    case 107: return BaseAreaCells();
    case 108: return {JctGridRows::OptimizationLevelName(OptimizeLevel)};
    case 111: return {JctGridRows::CostDatabaseCell(parent)};
    case 112: return JctGridRows::ValueUnitsCells(DeltaPressure, DeltaPressureUnits);
    default: return {};
  }
}
