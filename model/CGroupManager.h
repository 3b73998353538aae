#pragma once
// CGroupManager: the groups of the model, 1-based.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/CGroup.h"

namespace ui {
class ListControl;
}

class CGroupManager {
 public:
  std::int16_t NumGroups() const { return static_cast<std::int16_t>(groups_.size()); }
  // The group of that index (1 to NumGroups), or nullptr.
  CGroup* Group(int index);
  // Appends a new, empty group and returns it.
  CGroup& AddGroup(const std::string& name);
  void Clear() { groups_.clear(); }
  // Adds a group of the trimmed name; refused (nullptr) when the name is empty or already used.
  CGroup* AddUniqueGroup(const std::string& name);
  // Removes the group of that name; later groups move down one number and every sub-group list
  // follows. Nothing when no group has the name.
  void DeleteGroup(const std::string& name);
  // 0 renamed, 1 the new name is already used (also the group's own name), 2 no group has the
  // old name.
  std::int16_t RenameGroup(const std::string& oldName, const std::string& newName);
  // This manager becomes a copy of the other (the working copy of the group windows).
  void CopyMeFrom(const CGroupManager& other);
  // The number of the first group of exactly that (trimmed) name; 0 when none.
  std::int16_t GetGroupNameIndex(const std::string& name) const;
  // Only the groups named (as GetGroupNameIndex finds them) give their fluid to their pipes;
  // names of no group are passed over.
  void ApplyOnlyGroupsNamed(const std::vector<std::string>& names);
  // Where an object (type 1 junction, 2 pipe; by number) stands in a group: its position in the
  // group's own list (1...), -1 when only a sub-group holds it (at any depth, when searchSubGroups),
  // 0 when no list holds it, for group 0 and for another object type. A sub-group already being
  // searched is not searched again, so groups that name each other end the search.
  std::int16_t GetObjIndexInGroup(std::int16_t group, std::int16_t objType, std::int16_t number,
                                  bool searchSubGroups) const;
  // A renumbered object (type 1 junction, 2 pipe) stays in its groups under its new number.
  void ChangeObjTag(std::int16_t objType, std::int16_t oldNumber, std::int16_t newNumber);
  // Empties the list and adds every group's name (item data the group number) except the working
  // group's own; the groups that the working group holds as sub-groups are selected (list boxes).
  // No item is current afterwards.
  void FillGroupNameList(ui::ListControl& list, std::int16_t workingGroup);
  // The names of the groups a combo list may offer, joined by "|" ("None" first when asked): groups
  // without sub-groups that hold only objects of the type filter (1 junctions, 2 pipes, 0 both),
  // whose junctions found in the model are all of the junction type (when above 0) and that hold
  // the required object themselves (when its number is above 0).
  std::string GetGroupComboString(std::int16_t objTypeFilter, std::int16_t requiredNumber, std::int16_t jctTypeFilter,
                                  bool addNone) const;

  // The model file's "[GROUPS]" section (nothing when there are no groups).
  void SaveAllGroups(std::string& out) const;
  // Rebuilds the groups from the loaded "[GROUPS]" section. message names the last key that was
  // missing or the group line that could not be read ("" when all went well).
  void ReadAllGroups(std::string& message);

 private:
  std::int16_t FindInGroup(std::int16_t group, std::int16_t objType, std::int16_t number, bool searchSubGroups,
                           std::vector<std::int16_t>& searching) const;
  std::vector<std::unique_ptr<CGroup>> groups_;
};
