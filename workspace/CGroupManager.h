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

 private:
  std::vector<std::unique_ptr<CGroup>> groups_;
};
