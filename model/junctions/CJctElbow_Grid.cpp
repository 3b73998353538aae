// CJctElbow: the bend's rows of the global junction edit grid with their copy, its pop-up lines
// and its listing columns.
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

namespace {

// The default branch takes type 3 and also values outside the known range, so the result is never
// null.
const char* BendTypeText(std::int16_t elbowType) {
  switch (elbowType) {
    case 0: return "Smooth Bend";
    case 1: return "Knee, Threaded";
    case 2: return "Mitre";
    default: return "User Specified";
  }
}

}  // namespace

// The row ids written here are the keys CopyJctTypeDataFromGrid switches on, so an id must change
// in both places. The r/D row appears only for a smooth bend with a positive r/D, and the loss row
// only for a user-specified bend.
bool CJctElbow::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::Section(grid, "Bend Model");
  Row(grid, 102, "Bend Type", BendTypeText(ElbowType));
  if (ElbowType == 0 && R_D > 0.0f) Row(grid, 103, "r/D", JctGridRows::Num(R_D));
  Row(grid, 104, "Angle", JctGridRows::Num(Angle));
  if (ElbowType > 2) {
    // Exactly -1 is the unset mark that InitializeJctType stores; a K of 0 is a real value and is
    // shown as a number.
    Row(grid, 105, "Loss Factor", LossValueUser() == -1.0f ? std::string(JctGridRows::kUnspecified)
                                                           : JctGridRows::Num(LossValueUser()));
  }
  if (JctGridRows::HasPoints(LossMultipliers())) Row(grid, 110, "Loss Multipliers", "Losses Change with Diameter");
  JctGridRows::BaseAreaRow(grid, 107, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  Row(grid, 106, "Restricted Area", JctGridRows::ValueUnitsOrUnspecified(RestrictedArea, RestrictedAreaUnits));
  JctGridRows::OptimizationRows(grid, 108, 109, *this);
  return false;
}

// Copies just the ticked rows from the source bend, then recomputes the values that depend on
// them. A source without a bend slot, or this same object, leaves the data untouched.
bool CJctElbow::CopyJctTypeDataFromGrid(CJctCommon& /*owner*/, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctElbow* s = source.TypedSlot<CJctElbow>(6);
  if (s == nullptr || s == this) return false;
  const bool saved = RaiseLoadingFlag();
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    switch (row.id) {
      // Type and r/D travel together, because r/D has a meaning only for type 0. Ticking r/D alone
      // therefore also changes the bend type to that of the source.
      case 102:
      case 103:
        ElbowType = s->ElbowType;
        R_D = s->R_D;
        break;
      case 104: Angle = s->Angle; break;
      case 105: StoreLossValueUserOnly(s->LossValue(0)); break;
      case 106:
        RestrictedArea = s->RestrictedArea;
        RestrictedAreaUnits = s->RestrictedAreaUnits;
        break;
      case 107:
        JctGridRows::CopyBaseArea(*this, *s);
        break;
      case 110: CopyMultiplierTableFrom(*s); break;
      case 108: SetOptimizeFlag(static_cast<std::int16_t>(s->OptimizeFlag())); break;
      // The row's action goes along because constraints are merged into the present list, while
      // the other rows replace their values.
      case 109: MergeConstraintsFrom(*s, row.action); break;
      default: break;
    }
  }
  // The flag is lowered before the two updates and put back to its earlier state after them. The
  // base area comes first because UpdateLossFactor takes its diameter from it. For types 0 to 2
  // with a positive base area, the new K replaces one just copied by row 105.
  SetLoadingFlag(false);
  UpdateBaseArea();
  UpdateLossFactor(0);
  SetLoadingFlag(saved);
  return false;
}

std::vector<std::string> CJctElbow::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& /*parent*/) {
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  lines.push_back(std::string("Bend Type: ") + BendTypeText(ElbowType));
  if (ElbowType == 0 && R_D > 0.0f) lines.push_back("r/D= " + JctGridRows::Num(R_D));
  lines.push_back("Angle= " + JctGridRows::Num(Angle));
  // A K of 0 is left out here along with the unset -1, whereas JctTypeMDCells shows 0 as a number.
  if (LossValueUser() > 0.0f) lines.push_back("Loss Factor= " + JctGridRows::Num(LossValueUser()));
  if (full && JctGridRows::HasPoints(LossMultipliers())) lines.push_back("Losses Change with Diameter");
  JctGridRows::BaseAreaPopUp(lines, full, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  // The units text, not the area's number, decides whether a restricted area was given. The short
  // form drops the line when it is missing; the full form says so.
  if (CommonStrings::IsTextSpecified(RestrictedAreaUnits)) {
    lines.push_back("Restricted Area= " + JctGridRows::ValueUnits(RestrictedArea, RestrictedAreaUnits));
  } else if (full) {
    lines.push_back("Restricted Area= Unspecified");
  }
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(OptimizeFlag()));
  lines.push_back("# Constraints= " + JctGridRows::ConstraintCountText(*this));
  // Counted after the last line is added, so the stored number matches the returned list.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// Each id offered here has a case in both JctTypeMDColumns and JctTypeMDCells; a new item needs
// all three.
std::vector<std::pair<std::int16_t, std::string>> CJctElbow::MDSelectionItems() const {
  return {{102, "Type"},            {104, "Angle (degrees)"}, {103, "R/D"},
          {105, "Loss Factor"},     {107, "Base Area"},       {106, "Restricted Area"},
          {108, "Optimization Level"}, {109, "Constraint List"}, {111, "Cost Database"}};
}

// Ids 106 and 107 take two columns, a value and its units, so JctTypeMDCells has to supply cells
// in that same order. An unknown id yields no columns and no cells.
std::vector<CJctType::MDColumn> CJctElbow::JctTypeMDColumns(std::int16_t param) const {
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  switch (param) {
    case 102: return {{"Type", "", left}};
    case 103: return {{"R/D", "", right}};
    case 104: return {{"Angle", "(Degrees)", right}};
    case 105: return {{"Loss", "Factor", right}};
    case 106: return {{"Restricted", "Area", right}, {"Restricted", "Area Units", left}};
    case 107: return {{"Base Area", "", right}, {"Base Area", "Units", left}};
    case 108: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 109: return {{"Constraints", "", left}};
    case 111: return {{"Jct. Cost", "Database", left}};
    default: return {};
  }
}

std::vector<std::string> CJctElbow::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  switch (param) {
    case 102: {
      // The listing has its own names: type 1 reads "Standard Elbow" here but "Knee, Threaded" in
      // the grid and pop-up. The range check guards the array index, so a type such as 4 gives a
      // blank cell.
      static const char* const names[] = {"Smooth Bend", "Standard Elbow", "Mitre Bend", "Custom"};
      return {ElbowType >= 0 && ElbowType <= 3 ? names[ElbowType] : ""};
    }
    case 103: return {ElbowType == 0 && R_D > 0.0f ? JctGridRows::Num(R_D) : std::string()};
    case 104: return {Angle > 0.0f ? JctGridRows::ThreeDecimalText(Angle) : std::string()};
    case 105: return {LossValueUser() >= 0.0f ? JctGridRows::Num(LossValueUser()) : std::string()};
    case 106: return JctGridRows::ValueUnitsCells(RestrictedArea, RestrictedAreaUnits);
    case 107: return JctGridRows::BaseAreaCells(BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
    case 108: return {JctGridRows::OptimizationLevelName(OptimizeFlag())};
    case 109: return {JctGridRows::ConstraintNamesText(*this)};
    case 111: return {JctGridRows::CostDatabaseCell(parent)};
    default: return {};
  }
}
