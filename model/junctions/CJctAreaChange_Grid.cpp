// CJctAreaChange: its rows of the global junction edit grid with their copy, its pop-up lines and
// its listing columns.
#include "common/CommonStrings.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

namespace {

// Any code other than 0 and 1 reads as user specified. JctTypeMDCells has its own wording for that
// case, "Custom".
const char* AreaChangeGeometry(std::int16_t acType) {
  return acType == 0 ? "Conical" : acType == 1 ? "Abrupt" : "User Specified";
}

}  // namespace

// The row ids tie this grid to CopyJctTypeDataFromGrid, which picks the fields to copy by them; an
// id changed here must change there too.
bool CJctAreaChange::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::Section(grid, "Area Change Model");
  Row(grid, 102, "Geometry", AreaChangeGeometry(ACType));
  // An angle of 0 gets no row, just like the -1 of an angle not given.
  if (Angle > 0.0f) Row(grid, 103, "Angle", JctGridRows::Num(Angle) + " degrees");
  if (ACType > 1) {
    Row(grid, 104, "Loss Factor", LossValueUser() == -1.0f ? std::string(JctGridRows::kUnspecified)
                                                           : JctGridRows::Num(LossValueUser()));
  }
  JctGridRows::BaseAreaRow(grid, 107, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 108, "Optimization Level", JctGridRows::OptimizationLevelName(OptimizeFlag()));
  return false;
}

// Copies the ticked rows from the source junction, then recomputes what depends on them. A source
// without area change data, or this same object, changes nothing.
bool CJctAreaChange::CopyJctTypeDataFromGrid(CJctCommon& /*owner*/, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctAreaChange* s = source.TypedSlot<CJctAreaChange>(5);
  if (s == nullptr || s == this) return false;
  const bool saved = RaiseLoadingFlag();
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    switch (row.id) {
      case 102:
      case 103:
        // Geometry and angle travel together: ticking either row copies both, so a conical type
        // does not arrive without its source's angle.
        ACType = s->ACType;
        Angle = s->Angle;
        break;
      // This lasts for a user-specified change. For a conical or abrupt one, UpdateLossFactor
      // below replaces it once the pipe areas are known.
      case 104: SetLossValueUser(s->LossValueUser()); break;
      case 107:
        JctGridRows::CopyBaseArea(*this, *s);
        break;
      case 108: SetOptimizeFlag(static_cast<std::int16_t>(s->OptimizeFlag())); break;
      default: break;
    }
  }
  // The flag is raised while the fields are set and lowered for the two updates, then put back as
  // the caller had it. The base area comes first because the loss factor is computed from it,
  // using this junction's own pipes and not the source's.
  SetLoadingFlag(false);
  UpdateBaseArea();
  UpdateLossFactor(0);
  SetLoadingFlag(saved);
  return false;
}

std::vector<std::string> CJctAreaChange::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& /*parent*/) {
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  std::string geometry = AreaChangeGeometry(ACType);
  // Only the short form names the direction: a conical change with Transition 2 reads "Conical
  // Contraction" there and plain "Conical" in the full form.
  if (!full && (ACType == 0 || ACType == 1) && (Transition == 1 || Transition == 2)) {
    geometry += Transition == 2 ? " Contraction" : " Expansion";
  }
  lines.push_back("Geometry: " + geometry);
  if (Angle > 0.0f) lines.push_back("Angle= " + JctGridRows::Num(Angle) + " degrees");
  // A loss of 0 is left out here, though the listing column shows it.
  if (LossValueUser() > 0.0f) lines.push_back("Loss Factor= " + JctGridRows::Num(LossValueUser()));
  JctGridRows::BaseAreaPopUp(lines, full, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  // The restricted area is shown as every other loss component shows it.
  if (CommonStrings::IsTextSpecified(RestrictedAreaUnits)) {
    lines.push_back("Restricted Area= " + JctGridRows::ValueUnits(RestrictedArea, RestrictedAreaUnits));
  } else if (full) {
    lines.push_back("Restricted Area= Unspecified");
  }
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(OptimizeFlag()));
  // Must follow the last added line, or the stored count would fall short of the list returned.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// Each id offered here needs its case in both JctTypeMDColumns and JctTypeMDCells; without one
// they return an empty list.
std::vector<std::pair<std::int16_t, std::string>> CJctAreaChange::MDSelectionItems() const {
  return {{102, "Area Change Type"}, {105, "Geometry"},        {103, "Angle"},
          {104, "Loss Factor"},      {107, "Base Area"},       {106, "Restricted Area"},
          {108, "Optimization Level"}, {109, "Cost Database"}};
}

std::vector<CJctType::MDColumn> CJctAreaChange::JctTypeMDColumns(std::int16_t param) const {
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  switch (param) {
    case 102: return {{"Type", "", left}};
    case 103: return {{"Angle", "", right}};
    case 104: return {{"Loss", "Factor", right}};
    case 105: return {{"Geometry", "", left}};
    // Value and units take a column each, so the cells for 106 and 107 must come as a matching
    // pair, in this order.
    case 106: return {{"Restricted", "Area", right}, {"Restricted", "Area Units", left}};
    case 107: return {{"Base Area", "", right}, {"Base Area", "Units", left}};
    case 108: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 109: return {{"Jct. Cost", "Database", left}};
    default: return {};
  }
}

// Negative angles and losses mean not given and leave a blank cell, while 0 is printed. Note that
// 105, the "Geometry" column, is the flow direction here, whereas the edit grid uses that label
// for the type under 102.
std::vector<std::string> CJctAreaChange::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  switch (param) {
    case 102: return {ACType == 0 ? "Conical" : ACType == 1 ? "Abrupt" : "Custom"};
    case 103: return {Angle >= 0.0f ? JctGridRows::ThreeDecimalText(Angle) : std::string()};
    case 104: return {LossValueUser() >= 0.0f ? JctGridRows::Num(LossValueUser()) : std::string()};
    case 105: return {Transition == 2 ? "Contraction" : Transition == 1 ? "Expansion" : "Unspecified"};
    case 106: return JctGridRows::ValueUnitsCells(RestrictedArea, RestrictedAreaUnits);
    case 107: return JctGridRows::BaseAreaCells(BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
    case 108: return {JctGridRows::OptimizationLevelName(OptimizeFlag())};
    case 109: return {JctGridRows::CostDatabaseCell(parent)};
    default: return {};
  }
}
