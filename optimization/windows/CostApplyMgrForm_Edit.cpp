// Editing in the cost application grid: which cells take edits and what they accept, how an edit
// reaches its pipe, junction or range set, the database options, "Reset Category" and the Data
// Editing frame that copies or resets settings over many objects.
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "optimization/windows/CostApplyMgrForm.h"

namespace {

// An edit begins in OnBeforeEdit, which admits or refuses the cell by its tag, passes the limits
// in OnValidateEdit, and ends in ApplyCellEdit, which reads the row's key and the cell and writes
// the value to the pipe, junction or range set. The grid is the working copy for bulk work:
// resetting and copying first rewrite cells and only then send the changed rows through
// ApplyCellEdit. Option clicks take the same last step. The code relies on the row order that the
// filling produces, such as "Selected Databases" directly below "All Connected Databases" and End
// directly below Start.
constexpr int kApplyYesNo = 4, kApplyAnswerYes = 6;
constexpr int kMaxCostGroupHelp = 2510;

bool IsCostNumber(const std::string& text) {
  return CommonNumbers::IsNumericRegional(CommonStrings::TrimBlanks(text));
}

}  // namespace

// Gives 0 for a row outside the grid, the same answer as for a cell that was given no tag, so
// callers can test neighbouring rows without checking the row range first.
int CostApplyMgrForm::Tag(int row, int col) const {
  if (row < 0 || row >= GRD_CostApply.rows()) return 0;
  return ui::ToInt(GRD_CostApply.cell(ui::CellProp::Data, row, col));
}

void CostApplyMgrForm::OnBeforeEdit(int row, int col, bool& cancel) {
  ui::FlexGrid& g = GRD_CostApply;
  // The grid has one combo list for whichever cell is edited, so it is emptied before the tag is
  // looked at. Otherwise the units of one row could still be offered in the next multiplier or
  // time cell.
  g.comboList.clear();
  UpdateDataEditingOptions();
  const int tag = Tag(row, col);
  // Options change by a click, captions never.
  if (col == 0 || tag == 0 || tag == kTagAllOff || tag == kTagAllOn || tag == kTagSelectedOff || tag == kTagSelectedOn) {
    cancel = true;
    return;
  }
  if (tag == kTagList) {
    const std::string key = ui::ToText(g.rowData(row));
    const int category = GetKeyCategory(key);
    if (category == kMultipliers) g.comboList = Units::GetUsedUnitsText(Units::kPercent);
    else if (category == kServiceDuration) g.comboList = Units::GetUsedUnitsText(Units::kTimeLong);
    else if (const CJctCommon* jct = JctSlot(GetKeyObjectIndex(key)); category == kMaxCostGroups && jct)
      g.comboList = COMPDATA::GroupManager.GetGroupComboString(1, jct->Number(), jct->JctType, true);
  }
  // Remembers the first edit that has not reached its object yet; ApplyCellEdit clears the pair.
  // Zero can mean "no edit pending" because row 0 of a filled grid is a main group row, which has
  // no tags and is refused above.
  if (editRow_ == 0) {
    editRow_ = row;
    editCol_ = col;
  }
}

void CostApplyMgrForm::OnValidateEdit(int row, int col, bool& cancel) {
  ui::FlexGrid& g = GRD_CostApply;
  const int tag = Tag(row, col);
  // While the editor is open the new text exists only in the editor and the cell still holds the
  // old one. OnResetCategory may call this with the editor already closed, and then the cell is
  // read.
  const std::string text = CommonStrings::TrimBlanks(g.editing() ? g.editText() : g.textMatrix(row, col));
  auto refuse = [&](const char* message) {
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
    cancel = true;
  };
  if (tag == kTagMultiplier) {
    if (!IsCostNumber(text)) return refuse("Only real values are allowed for a cost multiplier.");
    // Zero passes and is a valid multiplier; just values below zero are refused.
    if (CommonNumbers::ParseSingleValue(text) < 0) return refuse("Only positive values are allowed for a cost multiplier.");
  } else if (tag == kTagTime && !text.empty()) {
    if (!IsCostNumber(text)) return refuse("Only real values are allowed for a start/stop time.");
    const float value = CommonNumbers::ParseSingleValue(text);
    if (value < 0) return refuse("Only positive values are allowed for a start/stop time.");
    const std::string item = GetKeyItem(ui::ToText(g.rowData(row)));
    // Start and End are neighbours, so the other limit is one row below or above. Equal times are
    // refused from both sides: with End at 5, a Start of 5 fails, while 4.5 passes. A blank
    // neighbour sets no limit.
    if (item == "S" && row + 1 < g.rows()) {
      const std::string end = CommonStrings::TrimBlanks(g.textMatrix(row + 1, col));
      if (!end.empty() && value >= CommonNumbers::ParseSingleValue(end))
        return refuse("The starting time must be before the ending time.");
    } else if (item == "E" && row >= 1) {
      const std::string start = CommonStrings::TrimBlanks(g.textMatrix(row - 1, col));
      if (!start.empty() && value <= CommonNumbers::ParseSingleValue(start))
        return refuse("The ending time must be after the starting time.");
    }
  }
}

// Changes the cell only. Tag and picture have to change together, since clicks and ApplyCellEdit's
// callers go by the tag while the user sees the picture. The object follows when ApplyCellEdit is
// called for the row.
void CostApplyMgrForm::SetOption(int row, bool chosen, bool isAllRow) {
  ui::FlexGrid& g = GRD_CostApply;
  const int tag = isAllRow ? (chosen ? kTagAllOn : kTagAllOff) : (chosen ? kTagSelectedOn : kTagSelectedOff);
  g.setCell(ui::CellProp::Data, row, 1, tag);
  g.setCell(ui::CellProp::Picture, row, 1, chosen ? "option-on" : "option-off");
}

void CostApplyMgrForm::OnGridClick() {
  ui::FlexGrid& g = GRD_CostApply;
  const int row = g.row(), col = g.col();
  if (col != 1) return;
  const int tag = Tag(row, col);
  // The two options exclude each other, and AddDatabaseRows puts them on adjacent rows, so the
  // partner of "Selected" is row - 1 and that of "All" is row + 1. A click on an option that is
  // already on falls through to the return and leaves the object's list alone.
  if (tag == kTagSelectedOff) {
    SetOption(row, true, false);
    SetOption(row - 1, false, true);
  } else if (tag == kTagAllOff) {
    SetOption(row, true, true);
    SetOption(row + 1, false, false);
  } else {
    return;
  }
  // Just the option that was switched on is applied. Its handling rebuilds the whole database
  // list, so the partner that went off needs no call of its own.
  ApplyCellEdit(row, col);
}

// Takes the target from the row key and the new value from the cell, so callers must have set the
// cell beforehand. The kind is -1 for a range set, 0 for a pipe and the junction type for a
// junction, and at most one of pipe and jct is not null. The pending edit is cleared first, even
// when the row then turns out to have nothing to apply.
void CostApplyMgrForm::ApplyCellEdit(int row, int col) {
  editRow_ = 0;
  editCol_ = 0;
  ui::FlexGrid& g = GRD_CostApply;
  if (col == 0 || row < 0 || row >= g.rows()) return;
  const std::string key = ui::ToText(g.rowData(row));
  const int kind = GetKeyObjectKind(key), index = GetKeyObjectIndex(key), category = GetKeyCategory(key);
  const std::string item = GetKeyItem(key);
  if (item == "None" || kind == -9999) return;
  // Database rows show their names indented by two blanks, so the trimmed text is the name that
  // the object's list is searched and changed with.
  const std::string text = CommonStrings::TrimBlanks(g.textMatrix(row, col));
  const bool numericItem = IsCostNumber(item);
  CPipe* pipe = kind == 0 ? PipeSlot(index) : nullptr;
  CJctCommon* jct = kind > 0 ? JctSlot(index) : nullptr;
  const auto set = static_cast<std::int16_t>(index);

  if (category == kCostDatabases || category == kEnergyDatabases) {
    if (category == kEnergyDatabases && !jct) return;
    // Junctions keep two database lists behind the same methods: -1 addresses the energy cost list
    // and 0 the ordinary one.
    const std::int16_t energy = category == kEnergyDatabases ? -1 : 0;
    // The object's list, read and written alike for a pipe, a junction or a range set.
    auto usesAll = [&] {
      if (kind == -1) return Optimization::RangeSetUsesAllCostDBs(set);
      if (pipe) return pipe->IsAllCostDBsSelected();
      return jct && jct->IsAllCostDBsSelected(energy);
    };
    auto clear = [&] {
      if (kind == -1) Optimization::ClearRangeSetCostDBs(set);
      else if (pipe) pipe->ClearAllCostDBs();
      else if (jct) jct->ClearAllCostDBs(energy);
    };
    auto add = [&](const std::string& db) {
      if (kind == -1) {
        if (!Optimization::RangeSetUsesCostDB(set, db)) Optimization::AddCostDBToRangeSet(set, db);
      } else if (pipe) {
        pipe->AddCostDB(db);
      } else if (jct) {
        jct->AddCostDB(db, energy);
      }
    };
    auto remove = [&](const std::string& db) {
      if (kind == -1) Optimization::RemoveCostDBFromRangeSet(set, db);
      else if (pipe) pipe->RemoveCostDB(db);
      else if (jct) jct->RemoveCostDB(db, energy);
    };
    if (numericItem) {
      // While "All Connected Databases" is in force a tick changes just the box. It takes effect
      // when the user turns to "Selected Databases", which collects the ticked boxes below it.
      if (usesAll()) return;
      if (g.cellChecked(row, col) == ui::CheckChecked) add(text);
      else remove(text);
    } else if (item == "S") {
      // The list is rebuilt rather than amended, which also drops the "%ALL%" entry. The scan
      // stops at the first row that is no database box, so it stays within this object and
      // category. With boxes 1 and 3 of three ticked, the list ends up with those two names; with
      // none ticked it is left empty.
      clear();
      for (int r = row + 1; r < g.rows() && Tag(r, col) == kTagDatabaseCheck; ++r)
        if (g.cellChecked(r, col) == ui::CheckChecked) add(CommonStrings::TrimBlanks(g.textMatrix(r, col)));
    } else if (item == "A") {
      clear();
      // The choice of all databases is stored as this one entry in place of the names, after the
      // single names have been cleared.
      add("%ALL%");
    }
    return;
  }

  if (category == kMultipliers) {
    if (item == "U") {
      if (pipe) pipe->SetCostMultUnits(text);
      else if (jct) jct->SetCostMultUnits(text);
    } else if (numericItem) {
      // Text that is no number counts as 0 here instead of being refused, because refusing is left
      // to OnValidateEdit. The item is the cost kind; 0 is the "Fittings/Losses" row, which is
      // built for pipes.
      const float value = IsCostNumber(text) ? CommonNumbers::ParseSingleValue(text) : 0.0f;
      const int costKind = std::stoi(item);
      if (pipe) pipe->SetCostMult(costKind, value);
      else if (jct) jct->SetCostMult(costKind, value);
    }
    return;
  }

  if (category == kMaxCostGroups) {
    if (!jct || !numericItem) return;
    const int costKind = std::stoi(item);
    // The old name has to be read before SetMaxCostGroup overwrites it, because it is needed below
    // to find the group that the junction leaves. An empty one is given the name that the grid
    // shows for it.
    std::string oldName = jct->GetMaxCostGroup(costKind);
    if (oldName.empty()) oldName = "None";
    jct->SetMaxCostGroup(costKind, text);
    // The other junctions of the workspace groups involved may follow (not for the copy that
    // a junction window edits).
    if (index == 0 || ApplyMaxCostGroupToGroup(index, costKind, oldName, text, false) == 0) return;
    std::string typeName = COMPDATA::GetJctTypeName(static_cast<std::int16_t>(kind));
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for letters outside ASCII.
    for (char& c : typeName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string question = "Do you want all other " + typeName +
                                 " in the group to be included in the new Maximum Cost Group settings?";
    if (COMMON::ShowMessageBox(question, kApplyYesNo + COMMON::kMsgQuestion + COMMON::kMsgHelpButton, kMaxCostGroupHelp) !=
        kApplyAnswerYes)
      return;
    ApplyMaxCostGroupToGroup(index, costKind, oldName, text, true);
    // The call above changed junctions whose rows were not edited, so their cells would otherwise
    // go on showing the old group.
    RefreshMaxCostGroupCells(costKind);
    return;
  }

  if (category == kServiceDuration) {
    // Pipes and junctions hold the same three service fields, so pointers to them let one piece of
    // code write either. A range set has no such object and leaves here.
    SharedText* units = pipe ? &pipe->ServiceUnits : jct ? &jct->ServiceUnits : nullptr;
    float* start = pipe ? &pipe->ServiceStart : jct ? &jct->ServiceStart : nullptr;
    float* end = pipe ? &pipe->ServiceEnd : jct ? &jct->ServiceEnd : nullptr;
    if (!units) return;
    auto time = [&] {
      // A blank and a zero are both stored as -9999, the value for "no time". GridTimeText turns
      // it back into a blank cell when the grid is next filled.
      if (text.empty()) return -9999.0f;
      const float value = IsCostNumber(text) ? CommonNumbers::ParseSingleValue(text) : 0.0f;
      return value == 0.0f ? -9999.0f : value;
    };
    if (item == "U") *units = text;
    else if (item == "S") *start = time();
    else if (item == "E") *end = time();
  }
}

// ---- maximum cost groups ----

int CostApplyMgrForm::ApplyMaxCostGroupToGroup(int jctIndex, int costKind, const std::string& oldName,
                                               const std::string& newName, bool apply) {
  CJctCommon* self = JctSlot(jctIndex);
  if (!self) return 0;
  CGroupManager& groups = COMPDATA::GroupManager;
  // Group number 0 stands for "no group" below. A name that is not specified is given it directly,
  // without a search.
  const std::int16_t oldGroup = CommonStrings::IsTextSpecified(oldName) ? groups.GetGroupNameIndex(oldName) : 0;
  const std::int16_t newGroup = CommonStrings::IsTextSpecified(newName) ? groups.GetGroupNameIndex(newName) : 0;
  const CJctType* selfType = self->SpecificJunctionType();
  const std::int32_t selfFlag = selfType ? selfType->OptimizeFlag() : 0;
  // Visits the other junctions of a group; set: give them the new name.
  auto members = [&](std::int16_t groupNumber, bool set) {
    bool differs = false;
    const CGroup* group = groups.Group(groupNumber);
    for (int j = 1; group && j <= group->NumJcts(); ++j) {
      CJctCommon* other = JctSlot(WORKMOD::GetJctIndex(group->JctTag(j)));
      if (!other || other == self) continue;
      // A member that already has the new name does not count as different, so a group whose
      // settings agree leads to no question.
      if (other->GetMaxCostGroup(costKind) == newName) continue;
      // Noted before the test of `set`, so the trial run and the real run report a difference by
      // the same rule.
      differs = true;
      if (!set) continue;
      other->SetMaxCostGroup(costKind, newName);
      // A member optimized more finely than this junction follows this junction's level.
      if (CJctType* type = other->SpecificJunctionType(); type && type->OptimizeFlag() > selfFlag)
        type->SetOptimizeFlag(static_cast<std::int16_t>(selfFlag));
    }
    return differs;
  };
  // With no new group, the old group alone decides the result and, with `apply`, takes the new
  // name.
  if (newGroup == 0) return oldGroup > 0 && members(oldGroup, apply) ? 2 : 0;
  // When both groups exist, the members of the old one move along too, but the result rests on the
  // new group alone. The caller's question therefore depends on the new group's members.
  if (apply && oldGroup > 0) members(oldGroup, true);
  return members(newGroup, apply) ? 1 : 0;
}

void CostApplyMgrForm::RefreshMaxCostGroupCells(int costKind) {
  ui::FlexGrid& g = GRD_CostApply;
  for (int r = 0; r < g.rows(); ++r) {
    const std::string key = ui::ToText(g.rowData(r));
    // The item of these rows is the cost kind written as a number, so for kind 2 the rows ending
    // in "-MCG-2" are rewritten, whichever junction they belong to.
    if (GetKeyCategory(key) != kMaxCostGroups || GetKeyItem(key) != std::to_string(costKind)) continue;
    if (const CJctCommon* jct = JctSlot(GetKeyObjectIndex(key))) {
      const std::string group = jct->GetMaxCostGroup(costKind);
      g.setTextMatrix(r, 2, group.empty() ? std::string("None") : group);
    }
  }
}

// ---- Reset Category and the Data Editing frame ----

int CostApplyMgrForm::CategoryFirstRow(int row) const {
  const ui::FlexGrid& g = GRD_CostApply;
  const std::string key = ui::ToText(g.rowData(row));
  const int category = GetKeyCategory(key);
  // Walks up to the category's caption row, which is recognised by its key having no item. If a
  // pipe's "Multipliers" caption is row 7 and the current row is 10, the walk passes 9 and 8 and
  // returns 7. Called on the caption itself, it returns that row at once.
  while (row > 1) {
    const std::string k = ui::ToText(g.rowData(row));
    if (GetKeyItem(k) == "None" || GetKeyCategory(k) != category) break;
    --row;
  }
  return row;
}

// Rewrites cells only; callers apply the rows afterwards. The default for databases is "All
// Connected Databases", so the single boxes keep their ticks, which have no effect while that
// option is on. The multiplier default of 100 belongs with the unit "Percent" and means a factor
// of one.
void CostApplyMgrForm::SetRowToDefault(int row) {
  ui::FlexGrid& g = GRD_CostApply;
  const std::string key = ui::ToText(g.rowData(row));
  const int category = GetKeyCategory(key);
  const std::string item = GetKeyItem(key);
  if (category == kCostDatabases || category == kEnergyDatabases) {
    if (item == "A") SetOption(row, true, true);
    else if (item == "S") SetOption(row, false, false);
  } else if (category == kMultipliers) {
    g.setTextMatrix(row, 2, item == "U" ? "Percent" : "100");
  } else if (category == kMaxCostGroups) {
    g.setTextMatrix(row, 2, "None");
  } else if (category == kServiceDuration) {
    g.setTextMatrix(row, 2, item == "U" ? "years" : "");
  }
}

// The source row must have the same category and item as the target. A source of -1 means that the
// source object has no such row, as when a valve's settings go to a pump's energy rows, and the
// target keeps its cells. The tag in column 1 tells whether an option, a tick or the text of
// column 2 is copied.
void CostApplyMgrForm::CopyRowFrom(int row, int sourceRow) {
  ui::FlexGrid& g = GRD_CostApply;
  if (sourceRow < 0 || sourceRow == row) return;
  const int tag = Tag(sourceRow, 1);
  if (tag == kTagAllOn || tag == kTagAllOff) SetOption(row, tag == kTagAllOn, true);
  else if (tag == kTagSelectedOn || tag == kTagSelectedOff) SetOption(row, tag == kTagSelectedOn, false);
  else if (tag == kTagDatabaseCheck) g.setCell(ui::CellProp::Checked, row, 1, g.cellChecked(sourceRow, 1));
  else g.setTextMatrix(row, 2, g.textMatrix(sourceRow, 2));
}

void CostApplyMgrForm::OnResetCategory() {
  ui::FlexGrid& g = GRD_CostApply;
  // A pending edit is checked and applied first. If its value is refused, the reset is given up,
  // so the user can correct the entry before anything else changes.
  if (editRow_ > 0) {
    bool cancel = false;
    OnValidateEdit(editRow_, editCol_, cancel);
    if (cancel) return;
    if (g.editing()) {
      if (!g.commitEdit()) return;
    } else {
      ApplyCellEdit(editRow_, editCol_);
    }
  }
  const int current = g.row();
  if (current < 0 || current >= g.rows()) return;
  const std::string key = ui::ToText(g.rowData(current));
  const int category = GetKeyCategory(key);
  if (category == 0) return;
  const int first = CategoryFirstRow(current);
  // The cells of the whole category are set in one pass and applied in a second, so each row is
  // applied while its neighbours already show their defaults.
  for (int r = first + 1; r < g.rows(); ++r) {
    const std::string k = ui::ToText(g.rowData(r));
    if (GetKeyCategory(k) != category || GetKeyItem(k) == "None") break;
    SetRowToDefault(r);
  }
  for (int r = first + 1; r < g.rows(); ++r) {
    const std::string k = ui::ToText(g.rowData(r));
    if (GetKeyCategory(k) != category || GetKeyItem(k) == "None") break;
    const int tag = Tag(r, 1);
    // Of the database rows just the "All" option is applied, as this alone replaces the list. The
    // other rows with something to apply carry their tag in column 2.
    if (tag == kTagAllOn) ApplyCellEdit(r, 1);
    else if (Tag(r, 2) != 0) ApplyCellEdit(r, 2);
  }
}

void CostApplyMgrForm::UpdateDataEditingOptions() {
  const ui::FlexGrid& g = GRD_CostApply;
  const int row = g.row();
  // Without a current row the key is empty. It then reads as kind -9999 and category 0, which
  // turns off the choices that need a row.
  const std::string key = row >= 0 && row < g.rows() ? ui::ToText(g.rowData(row)) : std::string();
  const int kind = GetKeyObjectKind(key), index = GetKeyObjectIndex(key), category = GetKeyCategory(key);
  const std::string item = GetKeyItem(key);
  // Copying and resetting over objects is not offered for a range set, so each choice in the frame
  // also depends on this flag.
  const bool rangeSet = kind == -1;
  const bool hasItem = category != 0 && item != "None";
  // The item's text as the frame names it.
  std::string itemText;
  if (category == kCostDatabases || category == kEnergyDatabases)
    itemText = item == "A" ? "All Databases Selection" : item == "S" ? "Select Databases Selection" : "Database #" + item;
  else if (category == kMultipliers)
    itemText = item == "U" ? "Multiplier Units"
               : item == "0" ? "Fittings/Losses Multiplier"
                             : CostKinds::GetCostKindName(IsCostNumber(item) ? std::stoi(item) : 0, false) + " Multiplier";
  else if (category == kMaxCostGroups)
    itemText = CostKinds::GetCostKindName(IsCostNumber(item) ? std::stoi(item) : 0, false) + " Group";
  else if (category == kServiceDuration)
    itemText = item == "U" ? "Service Units" : item == "S" ? "Service Start" : "Service End";
  OPT_DataToChange[0].setCaption(hasItem ? "Current Item -- " + itemText : "Current Item --");
  OPT_DataToChange[0].setEnabled(hasItem && !rangeSet);
  OPT_DataToChange[1].setCaption(category != 0 ? "Current Category -- " + GetCategoryCaption(category, true)
                                               : "Current Category --");
  OPT_DataToChange[1].setEnabled(category != 0 && !rangeSet);
  OPT_DataToChange[2].setEnabled(!rangeSet);
  // A main group row has a kind but no index, so it can stand for a whole group but not for "This
  // Object".
  const bool objectRow = index >= 0 && kind != -9999;
  if (objectRow && kind == 0)
    OPT_ApplyTo[0].setCaption("This Object -- Pipe P" + std::to_string(PipeSlot(index) ? PipeSlot(index)->Number() : 0));
  else if (objectRow && kind > 0)
    OPT_ApplyTo[0].setCaption("This Object -- Junction J" + std::to_string(JctSlot(index) ? JctSlot(index)->Number() : 0));
  else
    OPT_ApplyTo[0].setCaption("This Object --");
  OPT_ApplyTo[0].setEnabled(objectRow && !rangeSet);
  std::string group = "All Objects in Group -- ";
  if (kind == 0) group += "Pipes";
  else if (kind == 9999 || (usage_ != kRangeSet && jctSort_ == 1 && kind > 0)) group += "Junctions";
  else if (kind > 0) group += COMPDATA::GetJctTypeName(static_cast<std::int16_t>(kind)) + "s";
  OPT_ApplyTo[1].setCaption(group);
  OPT_ApplyTo[1].setEnabled(!rangeSet && kind != -9999);
  OPT_ApplyTo[2].setEnabled(!rangeSet);
  // Copying needs at least a category as its source, while a reset can start from an object or
  // main group row, where "All Object Data" still makes sense.
  BTN_ChangeData[0].setEnabled(category != 0 && !rangeSet);
  BTN_ChangeData[1].setEnabled(!rangeSet && kind != -9999);
}

// Button 0 copies the current object's settings to others and button 1 resets to defaults. The
// cells of the matching rows are set first and then applied one by one. Nothing is changed before
// the user has agreed to the question.
void CostApplyMgrForm::OnChangeData(int button) {
  ui::FlexGrid& g = GRD_CostApply;
  const bool reset = button == 1;
  const int current = g.row();
  if (current < 0 || current >= g.rows()) return;
  const std::string key = ui::ToText(g.rowData(current));
  const int kind = GetKeyObjectKind(key), index = GetKeyObjectIndex(key), category = GetKeyCategory(key);
  const std::string item = GetKeyItem(key);
  if (kind == -1 || kind == -9999) return;
  const int data = OPT_DataToChange[0].value() ? 0 : OPT_DataToChange[1].value() ? 1 : 2;
  const int target = OPT_ApplyTo[0].value() ? 0 : OPT_ApplyTo[1].value() ? 1 : 2;
  // Copying needs a source object and others to receive its data. It is given up for "This
  // Object", for a group row, and in a property window, where the one object listed is the scratch
  // copy.
  if (!reset && (target == 0 || index < 0 || (index == 0 && objectIndex_ == 0))) return;
  if (data < 2 && category == 0) return;
  if (target == 0 && index < 0) return;

  // The question names the data and the objects.
  std::string dataLine;
  if (data == 2) dataLine = "   DATA: All Cost Settings";
  else if (data == 0 && !(reset && (category == kCostDatabases || category == kEnergyDatabases)))
    dataLine = "   DATA: The " + OPT_DataToChange[0].caption().substr(std::string("Current Item -- ").size());
  else dataLine = "   DATA: All " + GetCategoryCaption(category, true) + " information";
  std::string targetLine;
  const bool allJunctions = kind == 9999 || jctSort_ == 1;
  if (target == 0) {
    targetLine = kind == 0 ? "   APPLY TO: Pipe P" + std::to_string(PipeSlot(index) ? PipeSlot(index)->Number() : 0)
                           : "   APPLY TO: Junction J" + std::to_string(JctSlot(index) ? JctSlot(index)->Number() : 0);
  } else if (kind == 0) {
    targetLine = "   APPLY TO: All Pipes";
  } else if (target == 2 || allJunctions) {
    targetLine = "   APPLY TO: All Junctions";
  } else {
    targetLine = "   APPLY TO: All " + COMPDATA::GetJctTypeName(static_cast<std::int16_t>(kind)) + "s";
  }
  const std::string question = std::string("You are about to ") + (reset ? "RESET " : "CHANGE ") +
                               "the following data:\r\n\r\n" + dataLine + "\r\n" + targetLine +
                               "\r\n\r\nDo you want to continue?";
  if (COMMON::ShowMessageBox(question, kApplyYesNo + COMMON::kMsgQuestion) != kApplyAnswerYes) return;

  // Which rows take the change.
  auto objectMatches = [&](int rowKind, int rowIndex) {
    // Group rows carry no settings of their own.
    if (rowIndex < 0) return false;
    if (target == 0) return rowKind == kind && rowIndex == index;
    // Pipes and junctions never exchange settings: from a pipe, even "All Objects" reaches pipes
    // only. From a junction of type 17, "All Objects in Group" reaches type 17 when sorted by type
    // and every junction when sorted by number.
    if (kind == 0) return rowKind == 0;
    if (target == 2 || allJunctions) return rowKind > 0;
    return rowKind == kind;
  };
  auto dataMatches = [&](int rowCategory, const std::string& rowItem) {
    if (rowCategory == 0 || rowItem == "None") return false;
    if (data == 2) return true;
    if (data == 1 || (reset && (category == kCostDatabases || category == kEnergyDatabases)))
      return rowCategory == category;
    return rowCategory == category && rowItem == item;
  };
  // The source object's row of the same category and item.
  auto sourceRow = [&](int rowCategory, const std::string& rowItem) {
    for (int r = 0; r < g.rows(); ++r) {
      const std::string k = ui::ToText(g.rowData(r));
      // Category and item are compared but the target's own kind and index are not: for the target
      // "JT9-7-M-2" and the source junction 4 of type 17, the row found is "JT17-4-M-2". A
      // database's item number is its place in a list shared by the junctions, or by the pipes, so
      // equal numbers mean the same database.
      if (GetKeyObjectKind(k) == kind && GetKeyObjectIndex(k) == index && GetKeyCategory(k) == rowCategory &&
          GetKeyItem(k) == rowItem)
        return r;
    }
    return -1;
  };
  std::vector<int> rows;
  for (int r = 0; r < g.rows(); ++r) {
    const std::string k = ui::ToText(g.rowData(r));
    const int rowKind = GetKeyObjectKind(k), rowCategory = GetKeyCategory(k);
    const std::string rowItem = GetKeyItem(k);
    if (!objectMatches(rowKind, GetKeyObjectIndex(k)) || !dataMatches(rowCategory, rowItem)) continue;
    // Energy rows only between pumps, maximum cost groups only between their junction types.
    if (reset) SetRowToDefault(r);
    else CopyRowFrom(r, sourceRow(rowCategory, rowItem));
    rows.push_back(r);
  }
  // Applied after every cell is set, so that a "Selected Databases" row reads its copied boxes.
  for (int r : rows) {
    // An option that is off is passed over, because its partner that is on sets the list. After a
    // reset the boxes are passed over too, since "All Connected Databases" is then in force and
    // their ticks were not changed.
    const int tag1 = Tag(r, 1);
    if (tag1 == kTagAllOn || tag1 == kTagSelectedOn) ApplyCellEdit(r, 1);
    else if (tag1 == kTagDatabaseCheck && !reset) ApplyCellEdit(r, 1);
    else if (Tag(r, 2) != 0) ApplyCellEdit(r, 2);
  }
}
