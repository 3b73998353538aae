// CJctTeeWye: its rows of the global junction edit grid with their copy, its pop-up lines and its
// listing columns.
#include <cstdlib>

#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

namespace {

// Returns null for an unknown type, so callers must test before using the name. The grid then
// leaves the row out, while the pop-up keeps a blank line.
const char* TeeGeometryName(std::int16_t tyType) {
  switch (tyType) {
    case 0: return "Tee - Sharp, Straight Run";
    case 1: return "Tee - Rounded, Straight Run";
    case 2: return "Tee - Sharp Area Change Run";
    case 3: return "Symmetrical Wye";
    default: return nullptr;
  }
}

// Follows the same null rule as the geometry names.
const char* TeeLossTypeName(std::int16_t lossType) {
  switch (lossType) {
    case 0: return "Vozidi 2.0 (post-loss)";
    case 1: return "Detailed";
    case 2: return "Simple (no loss)";
    default: return nullptr;
  }
}

}  // namespace

// The row ids 102, 103, 105 and 106 are the ones CopyJctTypeDataFromGrid switches on, so a row and
// its case must change together. An angle of 0 or less gets no row.
bool CJctTeeWye::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::SingleElevationRows(grid);
  JctGridRows::Section(grid, "Tee/Wye Model");
  if (const char* name = TeeGeometryName(TYType)) Row(grid, 102, "Type", name);
  if (Angle > 0) Row(grid, 103, "Angle", std::to_string(Angle) + " degrees");
  if (const char* loss = TeeLossTypeName(LossType)) Row(grid, 105, "Loss Type", loss);
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 106, "Optimization Level", JctGridRows::OptimizationLevelName(optimizeFlag_));
  return false;
}

// Each ticked row copies one independent field, so their order does not matter. The result is
// false throughout because no row here can be refused. A source without a tee, or this same
// object, changes nothing.
bool CJctTeeWye::CopyJctTypeDataFromGrid(CJctCommon& /*owner*/, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctTeeWye* t = source.TypedSlot<CJctTeeWye>(7);
  if (t == nullptr || t == this) return false;
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    switch (row.id) {
      case 102: TYType = t->TYType; break;
      case 103: Angle = t->Angle; break;
      case 105: LossType = t->LossType; break;
      case 106: optimizeFlag_ = t->optimizeFlag_; break;
      default: break;
    }
  }
  return false;
}

// The geometry and loss lines are added even when their names are unknown, as blank text, while a
// missing angle drops its line. The final count is stored in the object for its other users.
std::vector<std::string> CJctTeeWye::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) {
  std::vector<std::string> lines;
  const char* geometry = TeeGeometryName(TYType);
  lines.push_back(geometry != nullptr ? geometry : "");
  if (Angle >= 1) lines.push_back("Angle= " + std::to_string(Angle) + " degrees");
  const char* loss = TeeLossTypeName(LossType);
  lines.push_back(loss != nullptr ? std::string("Loss Type= ") + loss : std::string());
  // The pipes are listed for type flag 0 alone. An empty slot (0) is skipped and the sign is
  // dropped: -12 in slot 2 gives "Pipe B: 12".
  if (typeFlag == 0) {
    const char* names[] = {"Pipe A: ", "Pipe B: ", "Pipe C: "};
    for (std::int16_t slot = 1; slot <= 3; ++slot) {
      const std::int16_t pipe = parent.PipeNumber(slot);
      if (pipe != 0) lines.push_back(names[slot - 1] + std::to_string(std::abs(pipe)));
    }
  }
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(optimizeFlag_));
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// The list is built on the first call and shared by all tees, so the returned reference stays
// valid. Its ids must match the cases of JctTypeMDColumns and JctTypeMDCells.
const CJctBasicType::MDItems& CJctTeeWye::MDSelectionItems() const {
  static const MDItems items = {{102, "Tee/Wye Type"}, {105, "Loss Type"},          {103, "Angle"},
                                {104, "Pipes A, B, C"}, {106, "Optimization Level"}, {107, "Cost Database"}};
  return items;
}

// Each known parameter has one column here and one cell in JctTypeMDCells; an unknown one has
// neither.
std::vector<CJctType::MDColumn> CJctTeeWye::JctTypeMDColumns(std::int16_t param) const {
  switch (param) {
    case 102: return {{"Tee/Wye", "Type", ui::AlignLeftBottom}};
    case 105: return {{"Loss", "Type", ui::AlignLeftBottom}};
    case 103: return {{"Angle", "", ui::AlignRightBottom}};
    case 104: return {{"Pipes", "A, B, C", ui::AlignLeftBottom}};
    case 106: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 107: return {{"Jct. Cost", "Database", ui::AlignLeftBottom}};
    default: return {};
  }
}

std::vector<std::string> CJctTeeWye::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  switch (param) {
    case 102: {
      static const char* const names[] = {"Sharp Straight", "Round Straight", "Area Change", "Sym. Wye"};
      // The range test guards the array index; a type outside 0 to 3 gives a blank cell.
      return {TYType >= 0 && TYType <= 3 ? names[TYType] : ""};
    }
    case 105: return {LossType == 2 ? "Simple (no loss)" : "Detailed"};
    case 103: return {std::to_string(std::abs(static_cast<int>(Angle)))};
    case 104: {
      std::string pipes;
      for (std::int16_t slot = 1; slot <= 3; ++slot) {
        if (slot > 1) pipes += ", ";
        // Unlike the pop-up, an empty slot is written as 0 so that the positions A, B and C stay
        // readable: slots 3, -7 and 0 give "3, 7, 0".
        pipes += std::to_string(std::abs(static_cast<int>(parent.PipeNumber(slot))));
      }
      return {pipes};
    }
    case 106: return {JctGridRows::OptimizationLevelName(optimizeFlag_)};
    case 107: return {JctGridRows::CostDatabaseCell(parent)};
    default: return {};
  }
}
