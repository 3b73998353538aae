#include "workspace/CGroupManager.h"

CGroup* CGroupManager::Group(int index) const {
  if (index < 1 || index > NumGroups()) return nullptr;
  return groups_[static_cast<std::size_t>(index - 1)].get();
}

CGroup& CGroupManager::AddGroup() {
  groups_.push_back(std::make_unique<CGroup>());
  return *groups_.back();
}
