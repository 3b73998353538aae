// CJctThreeWayValve: its rows of the global junction edit grid with their copy, its pop-up lines
// and its listing columns.
#include "common/GLOBAL.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

namespace {

// FillJctTypeGrid writes its transient rows with these ids and CopyJctTypeDataFromGrid recognises
// ticked rows by the same ids, so both must keep using this one set.
constexpr JctGridRows::TransientIds kThreeWayTransientIds{116, 117, 115, 110, 111, 114, 113};

}  // namespace

// The row ids given here are what CopyJctTypeDataFromGrid later switches on. A row whose id
// changes here needs the same change there, or ticking it copies nothing.
bool CJctThreeWayValve::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::Section(grid, "Loss Model");
  Row(grid, 102, "Actual Percent Open", PctOpen < 0.0f ? std::string(JctGridRows::kUnspecified) : JctGridRows::Num(PctOpen));
  Row(grid, 103, "Open Percentage Data", "Apply New Table");
  JctGridRows::Section(grid, "Transient Data");
  // The row count equals the index of the next row added, so the loop below visits only the
  // transient rows and leaves earlier sections alone.
  const int before = grid.rows();
  JctGridRows::TransientRows(grid, *this, TransientSpecialCondition, kThreeWayTransientIds);
  // This valve labels its transient special condition row by the condition itself.
  for (int r = before; r < grid.rows(); ++r) {
    // The match is on the exact label text in column 3. If that label is reworded where the row is
    // made, the replacement silently stops happening.
    if (grid.textMatrix(r, 3) == "Transient Special Condition") {
      grid.setTextMatrix(r, 3, TransientSpecialCondition == 1 ? "Ignore Transient Data" : "No Transient Special Condition");
    }
  }
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  // A condition without a case, such as 2, adds no row at all.
  switch (parent.SpecialCondition()) {
    case 0: Row(grid, 101, "Special Condition", "None"); break;
    case 1: Row(grid, 101, "Special Condition", "All Pipes Closed"); break;
    case 3: Row(grid, 101, "Special Condition", "Split Pipe #1 Closed"); break;
    case 4: Row(grid, 101, "Special Condition", "Split Pipe #2 Closed"); break;
    default: break;
  }
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 106, "Optimization Level", JctGridRows::OptimizationLevelName(OptimizeLevel));
  JctGridRows::ConstraintsRow(grid, 107, Constraints);
  return false;
}

bool CJctThreeWayValve::CopyJctTypeDataFromGrid(CJctCommon& /*owner*/, const CJctCommon& source,
                                                const ui::FlexGrid& grid) {
  const CJctThreeWayValve* t = source.TypedSlot<CJctThreeWayValve>(27);
  // Copying from itself must stop here: case 103 would clear the table first and then have nothing
  // left to copy.
  if (t == nullptr || t == this) return false;
  // Set by rows 102 and 103, so the Cv values are worked out once after the loop, whichever of the
  // two comes first.
  bool openChanged = false;
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    if (JctGridRows::CopyTransientRow(row.id, kThreeWayTransientIds, *this, TransientSpecialCondition, *t,
                                      t->TransientSpecialCondition)) {
      continue;
    }
    switch (row.id) {
      case 102:
        PctOpen = t->PctOpen;
        openChanged = true;
        break;
      case 103:
        ClearAllOpenPctData(false);
        // The points are copied into this valve's own set, whereas SetOpenPctInfo would leave both
        // valves sharing one. A source without a table leaves this one cleared.
        if (t->OpenPctInfo() != nullptr && OpenPctInfo() != nullptr) OpenPctInfo()->CopyMeFrom(*t->OpenPctInfo());
        openChanged = true;
        break;
      case 108:
        Multipliers.Clear(false);
        if (t->LossMultipliers() != nullptr && LossMultipliers() != nullptr) {
          LossMultipliers()->CopyMeFrom(*t->LossMultipliers());
        }
        Multipliers.SetDiamUnitFactor();
        break;
      case 106: OptimizeLevel = t->OptimizeLevel; break;
      case 107: Constraints.MergeFrom(t->Constraints, row.action); break;
      case 110:
      case 111: JctGridRows::CopyTable(*this, *t, row.id == 110 ? 0 : 1); break;
      default: break;
    }
  }
  // Columns 1 and 3 hold the Cv of path #1 and path #2. With only row 102 ticked and a source
  // opening of 40, both Cv values are read at 40 from this valve's own table, not the source's. An
  // unspecified opening (below 0) or an empty table keeps the old Cv values.
  if (openChanged && PctOpen >= 0.0f && OpenPctInfo() != nullptr && OpenPctInfo()->NumDataPoints() > 0) {
    SetCv1(OpenPctInfo()->GetInterpolatedValue(PctOpen, 1, true));
    SetCv2(OpenPctInfo()->GetInterpolatedValue(PctOpen, 3, true));
  }
  // Must follow the Cv update above, because the condition is derived from those values.
  UpdateSpecialConditionFromCv();
  return false;
}

// A typeFlag of 2 asks for the full text, which also states that there is no special condition.
std::vector<std::string> CJctThreeWayValve::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) {
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  switch (parent.SpecialCondition()) {
    case 3: lines.push_back("Special Condition: Split Pipe #1 Closed"); break;
    case 4: lines.push_back("Special Condition: Split Pipe #2 Closed"); break;
    case 1: lines.push_back("Special Condition: All Pipes Closed"); break;
    case 0:
      if (full) lines.push_back("Special Condition: None");
      break;
    default: break;
  }
  if (PctOpen >= 0.0f) lines.push_back("Actual % Open= " + JctGridRows::Num(PctOpen));
  JctGridRows::TransientPopUp(lines, *this, TransientSpecialCondition, full);
  JctGridRows::OptimizationPopUp(lines, OptimizeLevel, &Constraints);
  if (lines.size() > 40) lines.resize(40);
  // Counted after the cut to 40 lines, so the stored count matches the returned list.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

void CJctThreeWayValve::FillJctTypeMDSelection(ui::ListBox& list, int& line) const {
  static const JctMDParams::JctMDChoice::Items items = {
      {101, "Special Condition"}, {102, "Open Pecentage"},     {104, "Cv Pipe #1"}, {105, "Cv Pipe #2"},
      {106, "Optimization Level"}, {107, "Constraint List"}, {109, "Cost Database"}};
  mdChoice_.FillSelection(list, line, items);
}

void CJctThreeWayValve::TransferMDSettings() {
  // Without a template junction, or with one of another type, the current selection stays as it
  // is.
  if (!GLOBAL::TemplateJct) return;
  const CJctThreeWayValve* source = GLOBAL::TemplateJct->TypedSlot<CJctThreeWayValve>(27);
  if (source != nullptr && source != this) mdChoice_.params = source->mdChoice_.params;
}

std::vector<CJctType::MDColumn> CJctThreeWayValve::JctTypeMDColumns(std::int16_t param) const {
  // Transient parameters are tried first; a negative kind means the id belongs to the switch
  // below. JctTypeMDCells must use the same base of 110 and the same cases, so that each column
  // gets its cell.
  if (const int kind = JctGridRows::TransientKind(param, 110); kind >= 0) {
    return JctGridRows::TransientColumns(kind, "Data Exists");
  }
  const int right = ui::AlignRightBottom;
  switch (param) {
    case 102: return {{"Percent", "Open", right}};
    case 104: return {{"Cv", "Pipe #1", ui::AlignCenterBottom}};
    case 105: return {{"Cv", "Pipe #2", ui::AlignCenterBottom}};
    case 106: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 107: return {{"Constraints", "", ui::AlignLeftBottom}};
    case 109: return {{"Jct. Cost", "Database", ui::AlignLeftBottom}};
    default: return {};
  }
}

std::vector<std::string> CJctThreeWayValve::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  if (const int kind = JctGridRows::TransientKind(param, 110); kind >= 0) {
    return {JctGridRows::TransientCell(*this, TransientSpecialCondition, kind)};
  }
  // An unset value of -1 gives an empty cell, but 0 is printed, since a Cv of 0 is a real setting
  // that closes the path.
  auto nonNegative = [](float value) { return value >= 0.0f ? JctGridRows::Num(value) : std::string(); };
  switch (param) {
    case 102: return {nonNegative(PctOpen)};
    case 104: return {nonNegative(Cv1())};
    case 105: return {nonNegative(Cv2())};
    case 106: return {JctGridRows::OptimizationLevelName(OptimizeLevel)};
    case 107: return {JctGridRows::ConstraintNamesText(Constraints)};
    case 109: return {JctGridRows::CostDatabaseCell(parent)};
    default: return {};
  }
}
