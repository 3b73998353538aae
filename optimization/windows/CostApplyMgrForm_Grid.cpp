// The cost application grid: its rows built from the model, and the row keys that tell the
// editing which object, category and item a row stands for.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "optimization/windows/CostApplyMgrForm.h"
#include "platform/ui/Services.h"

namespace {

// Database sections that make a database a pipe, junction or energy cost database.
constexpr std::int16_t kApplyComponentCosts = 11, kApplyPipeCosts = 12, kApplyFittingCosts = 13, kApplyEnergyCosts = 15;
constexpr auto kGroupYellow = static_cast<std::int32_t>(0x00FFFF);  // red 255, green 255, blue 0 (BGR)
constexpr auto kObjectFace = static_cast<std::int32_t>(ui::kButtonFace);

// Anything down to -9999 or below means that no time is set and shows as a blank cell.
// ApplyCellEdit makes the opposite conversion when the cell is edited.
std::string GridTimeText(float value) { return value <= -9999.0f ? std::string() : CommonNumbers::NumberToText(value); }

}  // namespace

// ---- row keys ----

std::string CostApplyMgrForm::GetCategoryCode(int category) {
  // The codes become a field of the row key, so they must differ from each other and contain no
  // dash. "S" is also used as an item for Start and for "Selected Databases"; the two do not clash
  // because a field's meaning comes from its place in the key.
  switch (category) {
    case kCostDatabases: return "CD";
    case kEnergyDatabases: return "ECD";
    case kMultipliers: return "M";
    case kMaxCostGroups: return "MCG";
    case kServiceDuration: return "S";
    default: return std::string();
  }
}

// The long form heads the grid's category rows; the short one is for the narrower captions and the
// questions of the Data Editing frame.
std::string CostApplyMgrForm::GetCategoryCaption(int category, bool shortName) {
  switch (category) {
    case kCostDatabases: return shortName ? "Cost DBs" : "Cost Databases";
    case kEnergyDatabases: return shortName ? "Energy DBs" : "Energy Cost Databases";
    case kMultipliers: return "Multipliers";
    case kMaxCostGroups: return shortName ? "Max Groups" : "Maximum Cost Groups";
    case kServiceDuration: return shortName ? "Service" : "Service Duration (optional)";
    default: return std::string();
  }
}

// Joins the fields with dashes in the order object, index, category, item. Type 17, index 4,
// multipliers and item 2 give "JT17-4-M-2"; pipe 12, service duration and the text "E" give
// "P-12-S-E". An item number of -9999 means that the text is used, and with no text either the key
// is that of a caption row.
std::string CostApplyMgrForm::BuildRowKey(int objectKind, int objectIndex, int category, int itemNumber,
                                          const std::string& itemText) {
  std::string key = objectKind == 0 ? "P" : objectKind == -1 ? "RS" : "JT" + std::to_string(objectKind);
  // The fields are found again by their place, so a key with a category needs its index too.
  // Without the index the category would move into the second field and not be recognised.
  if (objectIndex >= 0) key += "-" + std::to_string(objectIndex);
  if (category != 0) key += "-" + GetCategoryCode(category);
  // The numbers passed for items are zero or more. A minus sign would read as another dash when
  // the key is split.
  if (itemNumber >= -9998) key += "-" + std::to_string(itemNumber);
  else if (!itemText.empty()) key += "-" + itemText;
  return key;
}

namespace {

// The key's fields between the dashes.
std::vector<std::string> KeyFields(const std::string& key) {
  // The result has at least one field, even for an empty key, so callers may read the first one
  // without a check. Two dashes in a row give an empty field between them.
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t dash = key.find('-', start);
    fields.push_back(key.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  return fields;
}

// A whole decimal number of a key field; `fallback` for any other text.
int KeyNumber(const std::string& text, int fallback) {
  // Nine digits are the limit because any such number fits an int of 32 bits. Signs and blanks are
  // refused along with other characters.
  if (text.empty() || text.size() > 9) return fallback;
  for (char c : text)
    if (c < '0' || c > '9') return fallback;
  return std::atoi(text.c_str());
}

}  // namespace

// Tells the object from the start of the key, without needing the other fields: "P-12" gives 0,
// "RS-3" gives -1 and "JT17-4" gives 17. A key of no known form gives -9999, which the editing
// code takes as a row to leave alone.
int CostApplyMgrForm::GetKeyObjectKind(const std::string& key) {
  if (key.rfind("P", 0) == 0) return 0;
  if (key.rfind("RS", 0) == 0) return -1;
  if (key.rfind("JT", 0) != 0) return -9999;
  return KeyNumber(KeyFields(key)[0].substr(2), -9999);
}

int CostApplyMgrForm::GetKeyObjectIndex(const std::string& key) {
  const std::vector<std::string> fields = KeyFields(key);
  // Main group keys such as "P" or "JT17" have one field and give -1, which tells them from index
  // 0, the scratch object.
  return fields.size() < 2 ? -1 : KeyNumber(fields[1], -1);
}

int CostApplyMgrForm::GetKeyCategory(const std::string& key) {
  const std::vector<std::string> fields = KeyFields(key);
  // Group and object rows have fewer than three fields and so belong to category 0. The code is
  // compared as a whole field, so "ECD" is not mistaken for "CD".
  if (fields.size() < 3) return 0;
  for (int category = kCostDatabases; category <= kServiceDuration; ++category)
    if (fields[2] == GetCategoryCode(category)) return category;
  return 0;
}

std::string CostApplyMgrForm::GetKeyItem(const std::string& key) {
  const std::vector<std::string> fields = KeyFields(key);
  // The text "None" marks a row without an item, that is a group, object or category caption. The
  // editing code uses it both to skip such rows and to find where a category begins and ends.
  return fields.size() < 4 ? std::string("None") : fields[3];
}

// ---- filling ----

void CostApplyMgrForm::LoadCostDBLists() {
  pipeDBs_.clear();
  jctDBs_.clear();
  energyDBs_.clear();
  // Connections are numbered from 1. The order in which they are met fixes the order in each list,
  // and from that come the item numbers in the row keys, so the lists must not change while a
  // filled grid is in use.
  for (std::int32_t n = 1; n <= COMPDATA::NumDatabaseConnections; ++n) {
    const CDatabaseObject* db = COMPDATA::Connection(n);
    if (!db) continue;
    // One database may enter several lists, but a single test for pipe and fitting costs keeps it
    // from entering the pipe list twice.
    if (db->IsDBFieldConnected(kApplyPipeCosts) || db->IsDBFieldConnected(kApplyFittingCosts)) pipeDBs_.push_back(db->Description);
    if (db->IsDBFieldConnected(kApplyComponentCosts)) jctDBs_.push_back(db->Description);
    if (db->IsDBFieldConnected(kApplyEnergyCosts)) energyDBs_.push_back(db->Description);
  }
}

// Appends at the end, so the order of calls is the order of the rows, and a child must be added
// after its parent at a lower level. A node is a row that the outline can collapse. The key is
// stored as the row's data, which is where the editing code reads it.
int CostApplyMgrForm::AddRow(const std::string& c0, const std::string& c1, const std::string& c2,
                             const std::string& key, int level, bool node) {
  ui::FlexGrid& g = GRD_CostApply;
  const int r = g.rows();
  g.setRows(r + 1);
  g.setTextMatrix(r, 0, c0);
  g.setTextMatrix(r, 1, c1);
  g.setTextMatrix(r, 2, c2);
  g.setRowData(r, key);
  g.setRowOutlineLevel(r, level);
  g.setIsSubtotal(r, node);
  if (node && level <= 2) g.setCell(ui::CellProp::FontBold, r, 0, 1);
  return r;
}

// The order of rows made here is relied on elsewhere: "All" directly above "Selected" for the
// option clicks, and the boxes directly below "Selected" without a gap, for collecting the ticks.
// The boxes are one level deeper than the options, so the outline can hide the databases and keep
// the choice visible.
void CostApplyMgrForm::AddDatabaseRows(int kind, int index, int category, const std::vector<std::string>& names,
                                       bool allChosen, const std::function<bool(const std::string&)>& used) {
  ui::FlexGrid& g = GRD_CostApply;
  int r = AddRow("", "All Connected Databases", "", BuildRowKey(kind, index, category, -9999, "A"), 3, false);
  g.setCell(ui::CellProp::Data, r, 1, allChosen ? kTagAllOn : kTagAllOff);
  g.setCell(ui::CellProp::Picture, r, 1, allChosen ? "option-on" : "option-off");
  r = AddRow("", "Selected Databases", "", BuildRowKey(kind, index, category, -9999, "S"), 3, true);
  g.setCell(ui::CellProp::Data, r, 1, allChosen ? kTagSelectedOff : kTagSelectedOn);
  g.setCell(ui::CellProp::Picture, r, 1, allChosen ? "option-off" : "option-on");
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Items are numbered from 1 by place in the list: the third database of pipe 12 gets the key
    // "P-12-CD-3".
    r = AddRow("", "  " + names[i], "", BuildRowKey(kind, index, category, static_cast<int>(i) + 1, ""), 4, false);
    g.setCell(ui::CellProp::Data, r, 1, kTagDatabaseCheck);
    // When all databases are chosen the boxes start empty and `used` is not asked, so ticks show
    // single choices only.
    g.setCell(ui::CellProp::Checked, r, 1, !allChosen && used(names[i]) ? ui::CheckChecked : ui::CheckUnchecked);
  }
}

// Adds a row whose value is edited in column 2. The item is given either as a number, such as a
// cost kind, or as -9999 with a text such as "U". The tag decides which check and which combo list
// the cell gets.
void CostApplyMgrForm::AddValueRow(int kind, int index, int category, int item, const std::string& itemText,
                                   const std::string& caption, const std::string& value, int tag, bool greyLine) {
  ui::FlexGrid& g = GRD_CostApply;
  const int r = AddRow("", caption, value, BuildRowKey(kind, index, category, item, itemText), 3, false);
  g.setCell(ui::CellProp::Data, r, 2, tag);
  if (tag == kTagMultiplier || tag == kTagTime) g.setCell(ui::CellProp::Alignment, r, 2, ui::AlignLeftCenter);
  if (greyLine) g.setCell(ui::CellProp::Border, r, 1, 1);
}

void CostApplyMgrForm::AddPipeRows(std::int16_t pipeIndex) {
  CPipe* pipe = PipeSlot(pipeIndex);
  if (!pipe) return;
  ui::FlexGrid& g = GRD_CostApply;
  // Number 0 marks an object without a number of its own, so the row gets a plain caption.
  std::string caption = pipe->Number() == 0 ? std::string("Pipe") : pipe->NumberAndName(true, 1, true);
  // The remark is added when the window lists many objects, not when it was opened for a single
  // one.
  if (objectIndex_ < 0 && pipe->OptimizeFlag == 0) caption += " (not in Cost Report)";
  const int r = AddRow(caption, "", "", BuildRowKey(0, pipeIndex, 0, -9999, ""), 1, true);
  g.setCell(ui::CellProp::BackColor, r, 0, r, 2, kObjectFace);
  g.setCell(ui::CellProp::FontBold, r, 0, 1);
  AddRow(GetCategoryCaption(kCostDatabases, false), "", "", BuildRowKey(0, pipeIndex, kCostDatabases, -9999, ""), 2,
         true);
  // For these flag values the databases come from a range set, so a plain line replaces the
  // options. Its key has no category and its cells no tag: it cannot be edited, and resets and
  // copies pass it by.
  if (pipe->OptimizeFlag == 1 || pipe->OptimizeFlag > 2) {
    AddRow("", "Databases defined by Pipe Size Range Set", "", BuildRowKey(0, pipeIndex, 0, -9999, ""), 3, false);
  } else {
    AddDatabaseRows(0, pipeIndex, kCostDatabases, pipeDBs_, pipe->IsAllCostDBsSelected(),
                    [&](const std::string& name) { return pipe->IsCostDBUsed(name); });
  }
  AddRow(GetCategoryCaption(kMultipliers, false), "", "", BuildRowKey(0, pipeIndex, kMultipliers, -9999, ""), 2, true);
  AddValueRow(0, pipeIndex, kMultipliers, -9999, "U", "Units", pipe->CostMultUnits(), kTagList, true);
  for (int kind : {1, 2, 3}) {
    AddValueRow(0, pipeIndex, kMultipliers, kind, "", CostKinds::GetCostKindName(kind, false),
                CommonNumbers::NumberToText(pipe->GetCostMult(kind)), kTagMultiplier, true);
  }
  // Kind 0 comes last, with a caption written out here, and is built for pipes only. Copying from
  // a junction never meets it, because pipes and junctions are kept apart.
  AddValueRow(0, pipeIndex, kMultipliers, 0, "", "Fittings/Losses", CommonNumbers::NumberToText(pipe->GetCostMult(0)),
              kTagMultiplier, true);
  AddRow(GetCategoryCaption(kServiceDuration, false), "", "", BuildRowKey(0, pipeIndex, kServiceDuration, -9999, ""),
         2, true);
  AddValueRow(0, pipeIndex, kServiceDuration, -9999, "U", "Units", pipe->ServiceUnits, kTagList, true);
  // Start has to stay directly above End, since the check of an edited time looks for the other
  // limit in the next or previous row.
  AddValueRow(0, pipeIndex, kServiceDuration, -9999, "S", "Start", GridTimeText(pipe->ServiceStart), kTagTime, true);
  AddValueRow(0, pipeIndex, kServiceDuration, -9999, "E", "End", GridTimeText(pipe->ServiceEnd), kTagTime, true);
}

void CostApplyMgrForm::AddJunctionRows(std::int16_t jctIndex, bool byNumber) {
  CJctCommon* jct = JctSlot(jctIndex);
  if (!jct) return;
  ui::FlexGrid& g = GRD_CostApply;
  // The type goes into the key of each of the junction's rows, and from there the editing code
  // learns which group the junction belongs to.
  const int t = jct->JctType;
  std::string caption = jct->Number() == 0 ? std::string("Junction") : jct->NumberAndName(true, 1, true);
  if (byNumber) caption += " - " + COMPDATA::GetJctTypeName(static_cast<std::int16_t>(t));
  const CJctType* type = jct->SpecificJunctionType();
  if (objectIndex_ < 0 && type && type->OptimizeFlag() == 0) caption += " (not in Cost Report)";
  const int r = AddRow(caption, "", "", BuildRowKey(t, jctIndex, 0, -9999, ""), 1, true);
  g.setCell(ui::CellProp::BackColor, r, 0, r, 2, kObjectFace);
  g.setCell(ui::CellProp::FontBold, r, 0, 1);
  AddRow(GetCategoryCaption(kCostDatabases, false), "", "", BuildRowKey(t, jctIndex, kCostDatabases, -9999, ""), 2,
         true);
  AddDatabaseRows(t, jctIndex, kCostDatabases, jctDBs_, jct->IsAllCostDBsSelected(0),
                  [&](const std::string& name) { return jct->IsCostDBUsed(name, 0); });
  // Type 17 has a second database list, which the -1 in the calls below selects. Other types get
  // no energy rows, so copying or resetting over all junctions finds none to change there.
  if (t == 17) {
    AddRow(GetCategoryCaption(kEnergyDatabases, false), "", "", BuildRowKey(t, jctIndex, kEnergyDatabases, -9999, ""),
           2, true);
    AddDatabaseRows(t, jctIndex, kEnergyDatabases, energyDBs_, jct->IsAllCostDBsSelected(-1),
                    [&](const std::string& name) { return jct->IsCostDBUsed(name, -1); });
  }
  AddRow(GetCategoryCaption(kMultipliers, false), "", "", BuildRowKey(t, jctIndex, kMultipliers, -9999, ""), 2, true);
  AddValueRow(t, jctIndex, kMultipliers, -9999, "U", "Units", jct->CostMultUnits(), kTagList, true);
  std::vector<int> kinds{1, 2, 3};
  // The energy cost kind 9 is offered as a fourth multiplier for the same type that has energy
  // cost databases.
  if (t == 17) kinds.push_back(9);
  for (int kind : kinds) {
    AddValueRow(t, jctIndex, kMultipliers, kind, "", CostKinds::GetCostKindName(kind, false),
                CommonNumbers::NumberToText(jct->GetCostMult(kind)), kTagMultiplier, true);
  }
  // Two junction types can belong to maximum cost groups. For others the category is missing
  // altogether, so a copy from a type 9 junction to all junctions reaches types 9 and 17 only.
  if (t == 17 || t == 9) {
    AddRow(GetCategoryCaption(kMaxCostGroups, false), "", "", BuildRowKey(t, jctIndex, kMaxCostGroups, -9999, ""), 2,
           true);
    for (int kind : {1, 2, 3}) {
      const std::string group = jct->GetMaxCostGroup(kind);
      // The tag makes this a list cell, whose choices are fetched from the group manager when
      // editing starts. An empty group name is shown as "None", as in RefreshMaxCostGroupCells.
      AddValueRow(t, jctIndex, kMaxCostGroups, kind, "", CostKinds::GetCostKindName(kind, false),
                  group.empty() ? std::string("None") : group, kTagList, false);
    }
  }
  AddRow(GetCategoryCaption(kServiceDuration, false), "", "", BuildRowKey(t, jctIndex, kServiceDuration, -9999, ""), 2,
         true);
  AddValueRow(t, jctIndex, kServiceDuration, -9999, "U", "Units", jct->ServiceUnits, kTagList, true);
  AddValueRow(t, jctIndex, kServiceDuration, -9999, "S", "Start", GridTimeText(jct->ServiceStart), kTagTime, true);
  AddValueRow(t, jctIndex, kServiceDuration, -9999, "E", "End", GridTimeText(jct->ServiceEnd), kTagTime, true);
}

// Builds the whole grid anew from the objects: old rows are dropped, the database lists reloaded,
// and then each main group is followed by its objects. Because edits are written to the objects at
// once, a refill shows them again. Drawing is off until the last row and the widths are set.
void CostApplyMgrForm::FillCostApplyGrid() {
  ui::HourglassGuard hourglass(backend().services());
  ui::FlexGrid& g = GRD_CostApply;
  g.redraw = false;
  g.setRows(0);
  g.setFixedRows(0);
  g.setFixedCols(0);
  g.setCols(3);
  g.setColWidth(0, 800);
  g.setColWidth(1, 1400);
  g.setColWidth(2, 4000);
  // Must come before any object rows, which take their database names and item numbers from these
  // lists.
  LoadCostDBLists();
  auto mainGroup = [&](const std::string& caption, const std::string& key) {
    const int r = AddRow(caption, "", "", key, 0, true);
    g.setCell(ui::CellProp::BackColor, r, 0, r, 2, kGroupYellow);
  };

  if (usage_ == kAllObjects || usage_ == kPipes) {
    std::vector<std::int16_t> pipes;
    if (objectIndex_ < 0) {
      std::vector<std::int16_t> sorted;
      const std::int16_t n = WORKMOD::GetSortedPipeList(0, sorted, true);
      // The sorted list is filled from place 1, so place 0 is skipped. The second bound keeps the
      // loop inside the vector if the count is larger than what was filled.
      for (std::int16_t i = 1; i <= n && static_cast<std::size_t>(i) < sorted.size(); ++i) pipes.push_back(sorted[i]);
    } else {
      pipes.push_back(static_cast<std::int16_t>(objectIndex_));
    }
    mainGroup("Pipes", "P");
    for (std::int16_t index : pipes) {
      // Done before the rows are built, since they read the object's database list for the options
      // and ticks.
      if (CPipe* pipe = PipeSlot(index)) pipe->RemoveDisconnectedDBs(false);
      AddPipeRows(index);
    }
  }

  if (usage_ == kAllObjects || usage_ == kJunctions) {
    // Sorting by number matters when many junctions are listed; a window for a single junction
    // keeps its type as the main group.
    const bool byNumber = objectIndex_ < 0 && jctSort_ == 1;
    auto junctionsOf = [](std::int16_t typeFilter) {
      std::vector<std::int16_t> sorted, list;
      const std::int16_t n = WORKMOD::GetSortedJctList(0, sorted, true, 0, {}, typeFilter);
      for (std::int16_t i = 1; i <= n && static_cast<std::size_t>(i) < sorted.size(); ++i) list.push_back(sorted[i]);
      return list;
    };
    if (objectIndex_ >= 0) {
      CJctCommon* jct = JctSlot(objectIndex_);
      if (jct) {
        mainGroup(COMPDATA::GetJctTypeName(jct->JctType), "JT" + std::to_string(jct->JctType));
        jct->RemoveDisconnectedDBs(false);
        AddJunctionRows(static_cast<std::int16_t>(objectIndex_), false);
      }
    } else if (byNumber) {
      // 9999 is no real type but the kind of this one group over all types. Having no index, the
      // row yields -1 there and is not taken for a junction.
      if (GLOBAL::NumJcts > 0) mainGroup("Junctions", "JT9999");
      for (std::int16_t index : junctionsOf(0)) {
        if (CJctCommon* jct = JctSlot(index)) jct->RemoveDisconnectedDBs(false);
        AddJunctionRows(index, true);
      }
    } else {
      // One group per junction type the model holds, in the order of the type names.
      std::vector<std::pair<std::string, std::int16_t>> types;
      for (std::int16_t t = 1; t < static_cast<std::int16_t>(COMPDATA::JctTypeCounts.size()); ++t)
        if (COMPDATA::JctTypeCounts[static_cast<std::size_t>(t)] > 0) types.emplace_back(COMPDATA::GetJctTypeName(t), t);
      // Pairs compare by name first, and the type number settles equal names. Sorting the types by
      // number would not give the alphabetical order of the groups.
      std::sort(types.begin(), types.end());
      for (const auto& [name, t] : types) {
        mainGroup(name, "JT" + std::to_string(t));
        for (std::int16_t index : junctionsOf(t)) {
          if (CJctCommon* jct = JctSlot(index)) jct->RemoveDisconnectedDBs(false);
          AddJunctionRows(index, false);
        }
      }
    }
  }

  if (usage_ == kRangeSet) {
    const auto set = static_cast<std::int16_t>(objectIndex_);
    mainGroup("Pipe Range Set", "RS");
    // An index outside the stored sets gives an empty name instead of a read past the end of the
    // vector. The first usable set is number 1.
    const std::string name = set >= 1 && set <= Optimization::NumPipeSizeSets &&
                                     static_cast<std::size_t>(set) < Optimization::PipeSizeSets.size()
                                 ? Optimization::PipeSizeSets[static_cast<std::size_t>(set)].Name
                                 : std::string();
    const int r = AddRow(name, "", "", BuildRowKey(-1, set, 0, -9999, ""), 1, true);
    g.setCell(ui::CellProp::BackColor, r, 0, r, 2, kObjectFace);
    AddRow(GetCategoryCaption(kCostDatabases, false), "", "", BuildRowKey(-1, set, kCostDatabases, -9999, ""), 2, true);
    // Range sets draw on the same names as pipes, and their rows have the same shape, so option
    // clicks and ticks work without a case of their own. No multiplier or service rows follow.
    AddDatabaseRows(-1, set, kCostDatabases, pipeDBs_, Optimization::RangeSetUsesAllCostDBs(set),
                    [&](const std::string& db) { return Optimization::RangeSetUsesCostDB(set, db); });
  }
  // The group, object and category captions and the item captions show in full.
  g.autoSize(0, 1);
  // The widths found by autoSize act as a lower limit next to the fixed minimum: a column 1 that
  // needs 900 becomes 1400 and one that needs 1500 becomes 1860.
  g.setColWidth(0, std::max<ui::Twips>(g.colWidth(0), 800));
  g.setColWidth(1, std::max<ui::Twips>(g.colWidth(1) + 360, 1400));  // room for the option pictures
  g.redraw = true;
  // Comes last, when the rows exist and drawing is on again, so that the combo buttons match the
  // finished grid.
  CommonControls::RefreshGridComboButtons(g, -1, -1);
}
