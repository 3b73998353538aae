/*
 * Owns the model's groups and keeps the links between them. A group's number is its place in the
 * list, counted from 1, and sub-groups refer to one another by that number, so deleting a group
 * renumbers the references in the rest. In the model file the links are names instead: saving
 * turns numbers into names, and reading loads the groups first and then turns names back into
 * numbers. Lookups use 0 or nullptr for "not found".
 */
#include "model/CGroupManager.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "model/COMPDATA.h"
#include "model/CScenarioHost.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "common/GLOBAL.h"
#include "platform/ui/Controls.h"

#include <algorithm>
#include <unordered_map>

// Number 0 gives nullptr, so a failed GetGroupNameIndex can be passed straight in, as RenameGroup
// does.
CGroup* CGroupManager::Group(int index) {
  if (index < 1 || index > static_cast<int>(groups_.size())) return nullptr;
  return groups_[static_cast<std::size_t>(index) - 1].get();
}

// Does not check the name; AddUniqueGroup does. The groups are held by pointer, so the reference
// stays good when more are added, until this group is removed.
CGroup& CGroupManager::AddGroup(const std::string& name) {
  groups_.push_back(std::make_unique<CGroup>());
  groups_.back()->GroupName = name;
  return *groups_.back();
}

// Returns nullptr for a blank name or one already taken, and stores the name without its outer
// blanks.
CGroup* CGroupManager::AddUniqueGroup(const std::string& name) {
  const std::string trimmed = CommonStrings::TrimBlanks(name);
  if (trimmed.empty() || GetGroupNameIndex(trimmed) != 0) return nullptr;
  return &AddGroup(trimmed);
}

void CGroupManager::DeleteGroup(const std::string& name) {
  const std::int16_t number = GetGroupNameIndex(name);
  if (number == 0) return;
  // Groups behind the deleted one move up by one, so references must follow. After deleting group
  // 2, sub-groups {1, 2, 4} become {1, 3}: 2 is dropped and 4 is lowered. Slot 0 is put back as
  // the unused first entry.
  groups_.erase(groups_.begin() + (number - 1));
  for (const auto& group : groups_) {
    std::vector<std::int16_t>& subs = group->SubGroupNumbers;
    std::vector<std::int16_t> kept{0};
    for (std::size_t i = 1; i < subs.size(); ++i) {
      if (subs[i] == number) continue;
      kept.push_back(static_cast<std::int16_t>(subs[i] > number ? subs[i] - 1 : subs[i]));
    }
    subs = kept;
  }
}

// Returns 0 when renamed, 1 when the new name is already in use and 2 when the old one is unknown.
// The new name is tested first, so renaming a group to its present name gives 1.
std::int16_t CGroupManager::RenameGroup(const std::string& oldName, const std::string& newName) {
  if (GetGroupNameIndex(newName) != 0) return 1;
  CGroup* group = Group(GetGroupNameIndex(oldName));
  if (!group) return 2;
  // Sub-groups are held by number, so they follow the new name by themselves.
  group->GroupName = newName;
  COMPDATA::ScenarioHost().ChangeScenariosOnGroupRename(oldName, newName);
  return 0;
}

void CGroupManager::CopyMeFrom(const CGroupManager& other) {
  // Copying from itself would otherwise clear the groups before they were read.
  if (&other == this) return;
  groups_.clear();
  // Makes separate copies, so later edits to one manager's groups do not reach the other's.
  for (const auto& group : other.groups_) groups_.push_back(std::make_unique<CGroup>(*group));
}

std::int16_t CGroupManager::GetGroupNameIndex(const std::string& name) const {
  const std::string wanted = CommonStrings::TrimBlanks(name);
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i]->GroupName == wanted) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

void CGroupManager::ApplyOnlyGroupsNamed(const std::vector<std::string>& names) {
  // The groups by name, the first of each name, so that thousands of names are found in linear time.
  std::unordered_map<std::string, CGroup*> byName;
  byName.reserve(groups_.size());
  for (const auto& group : groups_) {
    // Flags from an earlier call are dropped first; names that match no group are then passed over
    // silently.
    group->Apply = false;
    byName.emplace(group->GroupName, group.get());
  }
  for (const std::string& name : names) {
    const auto found = byName.find(CommonStrings::TrimBlanks(name));
    if (found != byName.end()) found->second->Apply = true;
  }
}

// Returns the 1-based place among the group's own members, -1 when the object is found in a
// sub-group at any depth, and 0 when it is not found. Type 1 means junctions and 2 pipes. Test for
// "not 0", not "above 0", when sub-groups are searched.
std::int16_t CGroupManager::GetObjIndexInGroup(std::int16_t group, std::int16_t objType, std::int16_t number,
                                               bool searchSubGroups) const {
  std::vector<std::int16_t> searching;
  return FindInGroup(group, objType, number, searchSubGroups, searching);
}

std::int16_t CGroupManager::FindInGroup(std::int16_t group, std::int16_t objType, std::int16_t number,
                                        bool searchSubGroups, std::vector<std::int16_t>& searching) const {
  if (group < 1 || group > static_cast<int>(groups_.size()) || (objType != 1 && objType != 2)) return 0;
  if (searchSubGroups) {
    // Stops the recursion when groups contain each other: if 1 holds 2 and 2 holds 1, the second
    // visit to 1 returns 0. A group reached by two routes is searched once, which loses nothing,
    // as a find ends the search.
    if (std::find(searching.begin(), searching.end(), group) != searching.end()) return 0;
    searching.push_back(group);
  }
  const CGroup& g = *groups_[static_cast<std::size_t>(group) - 1];
  const std::vector<std::int16_t>& own = objType == 2 ? g.PipeTags : g.JctTags;
  for (std::size_t i = 1; i < own.size(); ++i)
    if (own[i] == number) return static_cast<std::int16_t>(i);
  if (!searchSubGroups) return 0;
  for (std::int16_t s = 1; s <= g.NumSubGroups(); ++s)
    if (FindInGroup(g.SubGroupNumbers[static_cast<std::size_t>(s)], objType, number, true, searching) != 0) return -1;
  return 0;
}

// Builds a list parted by "|", such as "None|North|South", of groups that suit one object type.
// Groups with sub-groups are left out, as are those with pipes under filter 1 and those with
// junctions under filter 2.
std::string CGroupManager::GetGroupComboString(std::int16_t objTypeFilter, std::int16_t requiredNumber,
                                              std::int16_t jctTypeFilter, bool addNone) const {
  std::string result = addNone ? "None" : "";
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const CGroup& g = *groups_[i];
    if (g.NumSubGroups() > 0) continue;
    if ((objTypeFilter == 1 && g.NumPipes() > 0) || (objTypeFilter == 2 && g.NumJcts() > 0)) continue;
    if (jctTypeFilter > 0) {
      bool sameType = true;
      for (std::int16_t j = 1; j <= g.NumJcts() && sameType; ++j) {
        const std::int16_t index = WORKMOD::GetJctIndex(g.JctTag(j));
        // A junction without an entry in the model's list has no type to compare, so it does not
        // rule the group out.
        if (index <= 0 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) continue;
        const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(index)].get();
        if (jct && jct->JctType != jctTypeFilter) sameType = false;
      }
      if (!sameType) continue;
    }
    // With a required number, just the groups that hold that object themselves remain; i + 1 turns
    // the list index into a group number.
    if (requiredNumber > 0 &&
        GetObjIndexInGroup(static_cast<std::int16_t>(i + 1), objTypeFilter, requiredNumber, false) == 0)
      continue;
    if (!result.empty()) result += "|";
    result += g.GroupName;
  }
  return result;
}

void CGroupManager::FillGroupNameList(ui::ListControl& list, std::int16_t workingGroup) {
  list.clear();
  const CGroup* working = workingGroup > 0 ? Group(workingGroup) : nullptr;
  const std::string workingName = working ? working->GroupName : std::string();
  // Marking several rows needs a ListBox; for another control the cast gives nullptr and the names
  // are listed without marks.
  auto* box = dynamic_cast<ui::ListBox*>(&list);
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const auto number = static_cast<std::int16_t>(i + 1);
    if (working && groups_[i]->GroupName == workingName) continue;
    const int at = list.addItem(groups_[i]->GroupName);
    // The number is stored with the row because leaving out the working group shifts the rows:
    // with group 1 left out, row 0 stands for group 2.
    list.setItemData(at, number);
    if (working && box) {
      const auto& subs = working->SubGroupNumbers;
      if (std::find(subs.begin() + 1, subs.end(), number) != subs.end()) box->setSelected(at, true);
    }
  }
  list.setListIndex(-1);
}

void CGroupManager::SaveAllGroups(std::string& out) const {
  if (groups_.empty()) return;
  out += " \r\n[GROUPS]\r\nNumberOfGroups =" + std::to_string(groups_.size()) + "\r\n";
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const CGroup& group = *groups_[i];
    std::vector<std::string> subGroups;
    for (std::int16_t s = 1; s <= group.NumSubGroups(); ++s) {
      const std::int16_t number = group.SubGroupNumbers[static_cast<std::size_t>(s)];
      if (number >= 1 && static_cast<std::size_t>(number) <= groups_.size()) {
        subGroups.push_back(groups_[static_cast<std::size_t>(number) - 1]->GroupName);
      }
    }
    // Names that found no group when read are written again after the resolved ones, unless a
    // group of that name is already listed.
    for (const std::string& name : group.UnmatchedSubGroupNames)
      if (std::find(subGroups.begin(), subGroups.end(), name) == subGroups.end()) subGroups.push_back(name);
    out += "Group " + std::to_string(i + 1) + " =" + group.BuildData(subGroups) + "\r\n";
  }
}

void CGroupManager::ReadAllGroups(std::string& message) {
  message.clear();
  // The sub-group names collected below are matched to groups by index, so the list has to start
  // empty.
  Clear();
  const auto lookup = [](const std::string& key, std::string& value, std::string& text) {
    int position = 0;
    READMOD::GetSectionValue(CommonStrings::ToUpper(key), position, value, text);
    return position >= 1;
  };
  std::string value;
  std::string text;
  const std::int16_t count = lookup("NumberOfGroups", value, text) ? CommonNumbers::ParseIntegerValue(value) : 0;
  std::vector<std::vector<std::string>> subGroupNames;
  // Each group has a line of its own, so the count never goes beyond the loaded lines.
  const std::int32_t lines = static_cast<std::int32_t>(READMOD::SectionNames.size()) - 1;
  for (std::int32_t i = 1; i <= count && i <= lines; ++i) {
    const std::string key = "Group " + std::to_string(i);
    if (!lookup(key, value, text)) {
      // A missing line is reported but does not end the reading. Later groups then move up:
      // without "Group 2", the line "Group 3" becomes group number 2, which does no harm to links,
      // as these are stored by name.
      message = text;
      continue;
    }
    // The name is a stopgap until ParseData reads the real one. A group whose line is damaged
    // stays in the list with what was read, and message keeps the last problem met.
    CGroup& group = AddGroup("!!&&NewGroup&&!!");
    subGroupNames.emplace_back();
    if (!group.ParseData(value, subGroupNames.back())) message = "Reading " + key;
  }
  // Sub-groups are named in the file; they are resolved once every group is there, each name
  // to the first group of that name.
  std::unordered_map<std::string, std::int16_t> numbers;
  for (std::size_t g = 0; g < groups_.size(); ++g) numbers.emplace(groups_[g]->GroupName, static_cast<std::int16_t>(g + 1));
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    for (const std::string& name : subGroupNames[g]) {
      const auto found = numbers.find(CommonStrings::TrimBlanks(name));
      if (found != numbers.end()) {
        groups_[g]->AddSubGroup(found->second);
      } else {
        groups_[g]->UnmatchedSubGroupNames.push_back(CommonStrings::TrimBlanks(name));
      }
    }
  }
}

// The model's groups (declared with the model's working records).
namespace COMPDATA {
CGroupManager GroupManager;
}  // namespace COMPDATA

// Gives an object its new number in the groups that hold it. Removing and adding, not overwriting
// in place, keeps the ascending order: 7 becoming 12 in {3, 7, 9} gives {3, 9, 12}. If the new
// number is already a member, it stays there once.
void CGroupManager::ChangeObjTag(std::int16_t objType, std::int16_t oldNumber, std::int16_t newNumber) {
  if (oldNumber == newNumber) return;
  for (const auto& group : groups_) {
    if (!group) continue;
    std::vector<std::int16_t>& members = objType == 1 ? group->JctTags : group->PipeTags;
    if (std::find(members.begin() + 1, members.end(), oldNumber) == members.end()) continue;
    if (objType == 1) {
      group->RemoveJct(oldNumber);
      group->AddJct(newNumber);
    } else if (objType == 2) {
      group->RemovePipe(oldNumber);
      group->AddPipe(newNumber);
    }
  }
}
