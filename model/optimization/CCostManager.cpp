// Cost groups and items of a cost manager: adding, finding and removing them.
#include "model/optimization/CCostManager.h"

#include <algorithm>

#include "common/CommonStrings.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostItem.h"

namespace {

// The three parts of a pipe key (trimmed; "" when missing).
std::array<std::string, 3> KeyParts(const std::string& key) {
  // Field 0 of the key is skipped, so the material, size and type come from fields 1, 2 and 3. A
  // key with fewer fields leaves the remaining parts empty instead of reading past the end.
  const std::vector<std::string> fields = SplitRecordFields(key);
  std::array<std::string, 3> parts;
  for (std::size_t i = 0; i < 3; ++i) {
    if (i + 1 < fields.size()) parts[i] = fields[i + 1];
  }
  return parts;
}

// Compares just the first three characters, in any letter case, so "All" and "ALL SIZES" both
// pass. An empty part or one shorter than three characters does not.
bool IsAllPart(const std::string& part) {
  return CommonStrings::ToUpper(part.substr(0, std::min<std::size_t>(3, part.size()))) == "ALL";
}

// Positions of the parts in the material list; a part not found is -1 unless it is an "ALL" part (0).
std::array<std::int16_t, 3> PartPositions(const std::vector<std::unique_ptr<CPipeMaterial>>& materials,
                                          std::int16_t numMaterials, const std::array<std::string, 3>& parts) {
  // Three outcomes share one number per part: above 0 is a list position, 0 an "ALL" part, -1 a
  // part that matched nothing.
  std::array<std::int16_t, 3> at{0, 0, 0};
  const CPipeMaterial* material = nullptr;
  // The list is 1-based with slot 0 unused, so the last usable position is size - 1. The empty
  // test keeps that unsigned subtraction from wrapping, and a negative numMaterials counts as 0.
  const std::int16_t count = static_cast<std::int16_t>(
      std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(numMaterials, 0)),
                            materials.empty() ? 0 : materials.size() - 1));
  for (std::int16_t m = 1; m <= count; ++m) {
    const auto& entry = materials[static_cast<std::size_t>(m)];
    if (entry && entry->Name() == parts[0]) {
      at[0] = m;
      material = entry.get();
      break;
    }
  }
  const CPipeSize* size = nullptr;
  // A size is looked up within its material and a type within its size. Below an "ALL" material
  // the size therefore stays 0 and has to be an "ALL" part too: parts "ALL", "4 inch", "ALL" end
  // as 0, -1, 0.
  if (material != nullptr) {
    at[1] = material->GetSizeIndex(parts[1]);
    if (at[1] > 0) size = material->PipeSize(at[1]);
  }
  if (size != nullptr) at[2] = size->GetTypeIndex(parts[2]);
  for (std::size_t i = 0; i < 3; ++i) {
    if (at[i] == 0 && !IsAllPart(parts[i])) at[i] = -1;
  }
  return at;
}

}  // namespace

CCostManager::CCostManager() = default;
// Defined here, where CCostGroup is a complete type: the header just forward-declares it, and
// destroying the unique_ptr elements of groups_ needs the full definition.
CCostManager::~CCostManager() = default;

// The manager keeps ownership, so the pointer is good until that group is erased. Inserting other
// groups moves the slots of groups_ but not the group objects.
CCostGroup* CCostManager::CostGroup(std::int32_t index) const {
  if (index < 1 || index > NumberOfCostGroups()) return nullptr;
  return groups_[static_cast<std::size_t>(index - 1)].get();
}

// The caller shares ownership, so an item obtained here outlives its removal from the manager.
std::shared_ptr<CCostItem> CCostManager::CostItem(std::int32_t index) const {
  if (index < 1 || index > NumberOfCostItems()) return nullptr;
  return items_[static_cast<std::size_t>(index - 1)];
}

// Linear search, case-sensitive, first match wins. The 0 for "none" can go straight into
// CostGroup, which answers null for it; DoesCostForObjectExist relies on this.
std::int16_t CCostManager::FindCostGroupIndex(const std::string& key) const {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i] && groups_[i]->RefersToName == key) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

bool CCostManager::DoesCostForObjectExist(const std::string& key, const std::string& description) const {
  const CCostGroup* group = CostGroup(FindCostGroupIndex(key));
  return group != nullptr && group->DoesCostForObjectExist(key, description);
}

bool CCostManager::ResolvePipeKey(const std::vector<std::unique_ptr<CPipeMaterial>>& materials,
                                  std::int16_t numMaterials, const std::string& key, std::array<std::int16_t, 3>& at) {
  // An "ALL" part gives 0 and counts as resolved; a -1 in any position makes the key fail.
  at = PartPositions(materials, numMaterials, KeyParts(key));
  return at[0] >= 0 && at[1] >= 0 && at[2] >= 0;
}

std::shared_ptr<CCostItem> CCostManager::NewItem(std::int16_t groupIndex, const std::string& costFileName,
                                                 std::int16_t refersToType, const std::string& key,
                                                 const std::string& name, std::int32_t costID,
                                                 const std::string& dependentUnits, float costValue,
                                                 std::int16_t tableUsage, const std::string& sizeTable,
                                                 const std::string& timeTable) {
  auto item = std::make_shared<CCostItem>();
  // The item joins the list before it is numbered, so the new count is its own 1-based position.
  items_.push_back(item);
  item->Index = NumberOfCostItems();
  item->GroupIndex = groupIndex;
  item->CostFileName = costFileName;
  item->RefersToType = refersToType;
  item->RefersToName = key;
  item->Name = name;
  // Sets the kind, the unit basis and the pipe and junction flags together, so a caller wanting
  // other flags has to change them after NewItem returns.
  item->SetCostID(costID);
  item->DependentUnits = dependentUnits;
  item->CostValue = costValue;
  item->TableUsage = tableUsage;
  item->SizeScaleTable = sizeTable;
  item->TimeScaleTable = timeTable;
  item->CostDBDesc = CUSTOM::GetCostDBDescFromFile(costFileName);
  // Without a description for the file there is no database to look up, and the item counts as not
  // connected (0).
  item->CostDBIndex = item->CostDBDesc.empty() ? std::int16_t{0} : CUSTOM::FindCostDBIndex(item->CostDBDesc);
  return item;
}

std::int16_t CCostManager::EnsureGroup(const std::string& key) {
  const std::int16_t found = FindCostGroupIndex(key);
  if (found > 0) return found;
  // The new group gets its key in FileGroup. Until then a search for the key does not find it, so
  // each caller has to file its item before the next lookup.
  groups_.push_back(std::make_unique<CCostGroup>());
  return NumberOfCostGroups();
}

// groupIndex must be a valid 1-based position, since it is not checked here. The group's file,
// database and key are overwritten by each item filed, so the last one decides them. Fields copied
// from the item must be set before this call.
void CCostManager::FileGroup(std::int16_t groupIndex, const std::shared_ptr<CCostItem>& item) {
  CCostGroup& group = *groups_[static_cast<std::size_t>(groupIndex - 1)];
  group.CostFileName = item->CostFileName;
  group.CostDBDesc = item->CostDBDesc;
  group.RefersToType = item->RefersToType;
  group.RefersToName = item->RefersToName;
  // Energy items (8) carry no junction type, so the group's value is left as it is.
  if (item->RefersToType != 8) group.JctType = item->JctType;
  group.AddCostItem(item);
}

std::int16_t CCostManager::AddPipeMaterialCost(const std::vector<std::unique_ptr<CPipeMaterial>>& materials,
                                               std::int16_t numMaterials, const std::string& costFileName,
                                               std::int16_t refersToType, const std::string& key,
                                               const std::string& name, std::int32_t costID,
                                               const std::string& material, const std::string& size,
                                               const std::string& type, const std::string& independentUnits,
                                               const std::string& dependentUnits, const std::string& dependent2Units,
                                               std::int16_t tableUsage, float costValue, const std::string& sizeTable,
                                               const std::string& timeTable) {
  std::int16_t groupIndex = FindCostGroupIndex(key);
  // The key's parts are checked against the material list just when a new group is needed; a key
  // that already has a group takes the item directly.
  if (groupIndex == 0) {
    std::array<std::int16_t, 3> wanted{};
    // Leaves before anything is added, as does the -1 below, so a refused cost changes neither the
    // groups nor the items.
    if (!ResolvePipeKey(materials, numMaterials, key, wanted)) return -2;
    std::size_t place = groups_.size();
    // A key for "ALL" materials (position 0) skips the search and its group goes to the end.
    if (!groups_.empty() && wanted[0] > 0) {
      // Groups stay ordered by material, size and type position: compare from the last group back.
      std::size_t level = 0;
      std::ptrdiff_t remembered = -1;
      // Signed, so that the index can step to -1 and end the loop.
      std::ptrdiff_t i = static_cast<std::ptrdiff_t>(groups_.size()) - 1;
      bool placed = false;
      // Example: groups at (1,2,1), (1,3,1), (2,1,1) and a new one at (1,2,2). Material 2 is
      // beyond 1, so step back. (1,3,1) matches on material, but size 3 is beyond 2, so step back
      // again. (1,2,1) matches on material and size, and its type 1 is below 2, so the new group
      // goes right after it, at offset 1.
      while (i >= 0) {
        std::array<std::int16_t, 3> existing{};
        existing = PartPositions(materials, numMaterials, KeyParts(groups_[static_cast<std::size_t>(i)]->RefersToName));
        std::int16_t theirs = existing[level];
        // Once the material matches, a group of another material marks the edge of that material's
        // run. The -1 sorts below any wanted position, so the new group lands just after it, at
        // the start of the run. The next line does the same for sizes.
        if (level >= 1 && existing[0] != wanted[0]) theirs = -1;
        if (level == 2 && existing[1] != wanted[1]) theirs = -1;
        if (theirs == wanted[level] && wanted[level] > 0) {
          // Material, size and type all match although the key text differs, since an equal key
          // would have been found at the top.
          if (level == 2) return -1;
          ++level;
          // Stays on the same group and compares it at the next level.
          continue;
        }
        if (theirs < wanted[level]) {
          place = static_cast<std::size_t>(i + 1);
          placed = true;
          break;
        }
        if (wanted[level] == 0) {
          place = static_cast<std::size_t>(i);
          placed = true;
          break;
        }
        // This group belongs after the new one, so its place is the best so far while the search
        // moves towards the front.
        remembered = i;
        --i;
      }
      // Reached when no group sorted below the new one; the last place remembered is then the
      // front of the list.
      if (!placed) place = remembered >= 0 ? static_cast<std::size_t>(remembered) : 0;
    }
    // Later groups move up by one, but items already filed in them keep the GroupIndex they were
    // given when added.
    groups_.insert(groups_.begin() + static_cast<std::ptrdiff_t>(place), std::make_unique<CCostGroup>());
    groupIndex = static_cast<std::int16_t>(place + 1);
  }
  auto item = NewItem(groupIndex, costFileName, refersToType, key, name, costID, dependentUnits, costValue,
                      tableUsage, sizeTable, timeTable);
  item->IndependentUnits = independentUnits;
  item->Dependent2Units = dependent2Units;
  item->MaterialName = material;
  item->MaterialSize = size;
  item->MaterialType = type;
  FileGroup(groupIndex, item);
  return 0;
}

std::int16_t CCostManager::AddJctCost(const std::string& costFileName, std::int16_t refersToType,
                                      const std::string& key, const std::string& name, std::int32_t costID,
                                      const std::string& material, const std::string& size, const std::string& type,
                                      const std::string& independentUnits, const std::string& dependentUnits,
                                      const std::string& dependent2Units, std::int16_t tableUsage, float costValue,
                                      const std::string& sizeTable, const std::string& timeTable) {
  const std::int16_t groupIndex = EnsureGroup(key);
  auto item = NewItem(groupIndex, costFileName, refersToType, key, name, costID, dependentUnits, costValue,
                      tableUsage, sizeTable, timeTable);
  // The junction type name is field 1 of the key; a key without it passes an empty name. JctType
  // has to be set before FileGroup, which copies it to the group.
  const std::vector<std::string> parts = SplitRecordFields(key);
  item->JctType = COMPDATA::GetJctTypeFromName(parts.size() > 1 ? parts[1] : std::string());
  item->IndependentUnits = independentUnits;
  item->Dependent2Units = dependent2Units;
  item->MaterialName = material;
  item->MaterialSize = size;
  item->MaterialType = type;
  FileGroup(groupIndex, item);
  return 0;
}

std::int16_t CCostManager::AddAddLossCost(const std::string& costFileName, std::int16_t refersToType,
                                          const std::string& key, const std::string& name, std::int32_t costID,
                                          const std::string& material, const std::string& size,
                                          const std::string& type, const std::string& independentUnits,
                                          const std::string& dependentUnits, const std::string& dependent2Units,
                                          std::int16_t tableUsage, float costValue, const std::string& sizeTable,
                                          const std::string& timeTable) {
  const std::int16_t groupIndex = EnsureGroup(key);
  auto item = NewItem(groupIndex, costFileName, refersToType, key, name, costID, dependentUnits, costValue,
                      tableUsage, sizeTable, timeTable);
  // Undoes the flags that SetCostID derived from the identifier inside NewItem, so these items are
  // marked for neither pipes nor junctions.
  item->UsedByJct = false;
  item->UsedByPipe = false;
  item->IndependentUnits = independentUnits;
  item->Dependent2Units = dependent2Units;
  item->MaterialName = material;
  item->MaterialSize = size;
  item->MaterialType = type;
  FileGroup(groupIndex, item);
  return 0;
}

std::int16_t CCostManager::AddEnergyCost(const std::string& costFileName, std::int16_t refersToType,
                                         std::int16_t formatType, const std::string& key, const std::string& name,
                                         std::int32_t costID, const std::string& independentUnits,
                                         const std::string& dependentUnits, const std::string& timeUnits,
                                         std::int16_t tableUsage, float costValue, float startTime, float stopTime,
                                         const std::string& sizeTable, const std::string& timeTable) {
  const std::int16_t groupIndex = EnsureGroup(key);
  auto item = NewItem(groupIndex, costFileName, refersToType, key, name, costID, dependentUnits, costValue,
                      tableUsage, sizeTable, timeTable);
  // For energy costs the key itself is the database description, so it replaces what NewItem
  // derived from the file name. This has to come before FileGroup, which copies the description to
  // the group.
  item->CostDBDesc = key;
  item->CostDBIndex = CUSTOM::FindCostDBIndex(key);
  item->IndependentUnits = independentUnits;
  // The second unit field holds the time unit of StartTime and StopTime here, not a second "per"
  // unit.
  item->Dependent2Units = timeUnits;
  item->DataVersion = 1;
  item->FormatType = formatType;
  item->StartTime = startTime;
  item->StopTime = stopTime;
  FileGroup(groupIndex, item);
  return 0;
}

// Since no group holds the item, RemoveCost and RemoveAllCostItemsFromGroup, which start from a
// group, do not reach it.
void CCostManager::AddUngroupedItem(const std::shared_ptr<CCostItem>& item) {
  items_.push_back(item);
  item->Index = NumberOfCostItems();
  item->GroupIndex = 0;
}

void CCostManager::RemoveFromItemList(const CCostItem* item) {
  // Matches the object itself rather than its identifier, because several items can share a
  // CostID.
  const auto found = std::find_if(items_.begin(), items_.end(), [item](const auto& held) { return held.get() == item; });
  if (found == items_.end()) return;
  items_.erase(found);
  // Restores the rule that Index equals the 1-based list position: after item 2 of 4 leaves, the
  // former items 3 and 4 become 2 and 3.
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->Index = static_cast<std::int16_t>(i + 1);
}

void CCostManager::RemoveCost(std::int32_t groupIndex, std::int32_t costID, bool removeEmptyGroup) {
  CCostGroup* group = CostGroup(groupIndex);
  if (group == nullptr) return;
  // This copy keeps the item alive while the manager's list and the group let go of it.
  const std::shared_ptr<CCostItem> item = group->CostItem(group->GetGroupCostItemIndex(costID));
  if (item) {
    RemoveFromItemList(item.get());
    group->RemoveCostItem(costID);
  }
  // Also drops a group that was already empty when no item matched. Later groups then move down by
  // one, so group indexes held by a caller beyond this one no longer fit, and the group pointer is
  // dead.
  if (group->NumberOfCostItems() == 0 && removeEmptyGroup) groups_.erase(groups_.begin() + (groupIndex - 1));
}

// The emptied group stays in the list, so the indexes of the other groups do not change.
void CCostManager::RemoveAllCostItemsFromGroup(std::int32_t groupIndex) {
  CCostGroup* group = CostGroup(groupIndex);
  if (group == nullptr) return;
  // Each item leaves as itself: removing by identifier alone would take the first of two items
  // that share one and leave the other in the manager's list.
  while (group->NumberOfCostItems() > 0) {
    // Item 1 is the first in the group with its identifier, so the removal by CostID below takes
    // this same item. Each pass has to shorten the group for the loop to end.
    const std::shared_ptr<CCostItem> item = group->CostItem(1);
    RemoveFromItemList(item.get());
    group->RemoveCostItem(item->CostID);
  }
}
