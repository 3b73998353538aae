#include "workspace/CGroupManager.h"

CGroup* CGroupManager::Group(int index) {
  if (index < 1 || index > static_cast<int>(groups_.size())) return nullptr;
  return groups_[static_cast<std::size_t>(index) - 1].get();
}

CGroup& CGroupManager::AddGroup(const std::string& name) {
  groups_.push_back(std::make_unique<CGroup>());
  groups_.back()->GroupName = name;
  return *groups_.back();
}
