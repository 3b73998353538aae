#pragma once
// CGroupManager: the groups of the model, 1-based.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "workspace/CGroup.h"

class CGroupManager {
 public:
  std::int16_t NumGroups() const { return static_cast<std::int16_t>(groups_.size()); }
  // The group of that index (1 to NumGroups), or nullptr.
  CGroup* Group(int index);
  // Appends a new, empty group and returns it.
  CGroup& AddGroup(const std::string& name);
  void Clear() { groups_.clear(); }
  // The number of the first group of exactly that (trimmed) name; 0 when none.
  std::int16_t GetGroupNameIndex(const std::string& name) const;

  // The model file's "[GROUPS]" section (nothing when there are no groups).
  void SaveAllGroups(std::string& out) const;
  // Rebuilds the groups from the loaded "[GROUPS]" section. message names the last key that was
  // missing or the group line that could not be read ("" when all went well).
  void ReadAllGroups(std::string& message);

 private:
  std::vector<std::unique_ptr<CGroup>> groups_;
};
