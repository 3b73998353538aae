#pragma once
// CGroupManager: the groups of pipes and junctions of the model.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CGroup {
 public:
  std::string GroupName;
  std::string FluidName;       // the fluid the group uses
  std::int16_t FluidType = 0;  // and its fluid type
};

class CGroupManager {
 public:
  std::int16_t NumGroups() const { return static_cast<std::int16_t>(groups_.size()); }
  // Groups 1 ... NumGroups; null outside.
  CGroup* Group(int index) const;
  CGroup& AddGroup();
  void Clear() { groups_.clear(); }

 private:
  std::vector<std::unique_ptr<CGroup>> groups_;
};
