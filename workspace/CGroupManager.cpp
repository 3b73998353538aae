#include "workspace/CGroupManager.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "files/READMOD.h"

CGroup* CGroupManager::Group(int index) {
  if (index < 1 || index > static_cast<int>(groups_.size())) return nullptr;
  return groups_[static_cast<std::size_t>(index) - 1].get();
}

CGroup& CGroupManager::AddGroup(const std::string& name) {
  groups_.push_back(std::make_unique<CGroup>());
  groups_.back()->GroupName = name;
  return *groups_.back();
}

std::int16_t CGroupManager::GetGroupNameIndex(const std::string& name) const {
  const std::string wanted = CommonStrings::TrimBlanks(name);
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i]->GroupName == wanted) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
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
    out += "Group " + std::to_string(i + 1) + " =" + group.BuildData(subGroups) + "\r\n";
  }
}

void CGroupManager::ReadAllGroups(std::string& message) {
  message.clear();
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
      message = text;
      continue;
    }
    CGroup& group = AddGroup("!!&&NewGroup&&!!");
    subGroupNames.emplace_back();
    if (!group.ParseData(value, subGroupNames.back())) message = "Reading " + key;
  }
  // Sub-groups are named in the file; they are resolved once every group is there.
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    for (const std::string& name : subGroupNames[g]) {
      const std::int16_t number = GetGroupNameIndex(name);
      if (number > 0) groups_[g]->AddSubGroup(number);
    }
  }
}
