/*
 * Keeps an ordered list of shared cost items and finds them by 1-based position or by cost
 * identifier, with 0 or null for no match. The identifier lookups and the removal go through
 * GetGroupCostItemIndex, so they act on the first match. Adding and removing leave the group's
 * span as it was, so SetCostDurationHrs has to run again afterwards.
 */
#include "model/optimization/CCostGroup.h"

#include <algorithm>

#include "common/units/Units.h"
#include "model/optimization/CCostItem.h"

std::shared_ptr<CCostItem> CCostGroup::CostItem(std::int32_t index) const {
  if (index < 1 || index > NumberOfCostItems()) return nullptr;
  return items_[static_cast<std::size_t>(index - 1)];
}

std::int16_t CCostGroup::AddCostItem(const std::shared_ptr<CCostItem>& item) {
  items_.push_back(item);
  return 0;
}

std::int16_t CCostGroup::GetGroupCostItemIndex(std::int32_t costID) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Null entries are passed over here, which is what lets GetCostItemIndexFromGroup use the
    // returned position without a null test.
    if (items_[i] && items_[i]->CostID == costID) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

std::int16_t CCostGroup::GetCostItemIndexFromGroup(std::int32_t costID) const {
  const std::int16_t at = GetGroupCostItemIndex(costID);
  return at > 0 ? items_[static_cast<std::size_t>(at - 1)]->Index : std::int16_t{0};
}

void CCostGroup::RemoveCostItem(std::int32_t costID) {
  const std::int16_t at = GetGroupCostItemIndex(costID);
  if (at > 0) items_.erase(items_.begin() + (at - 1));
}

bool CCostGroup::DoesCostForObjectExist(const std::string& key, const std::string& description) const {
  if (RefersToName != key) return false;
  if (description == "%ALL%") return true;
  for (const auto& item : items_) {
    if (item && item->CostDBDesc == description) return true;
  }
  return false;
}

void CCostGroup::SetCostDurationHrs() {
  double earliest = 1e20;
  double latest = -1e20;
  for (const auto& item : items_) {
    if (!item) continue;
    if (item->StartTime != -9999.0f) {
      earliest = std::min(earliest, item->StartTime * static_cast<double>(Units::TimeToHoursFactor(item->Dependent2Units)));
    }
    if (item->StopTime != -9999.0f) {
      latest = std::max(latest, item->StopTime * static_cast<double>(Units::TimeToHoursFactor(item->Dependent2Units)));
    }
  }
  // Starts of 6 and 8 hours with stops of 10 and 12 give a span of 6 to 12. Without a given start
  // the limit 1e20 remains and the sentinel is stored.
  GroupStartHrs = earliest >= 1e20 ? -9999.0f : static_cast<float>(earliest);
  GroupEndHrs = latest > 0.0 ? static_cast<float>(latest) : -9999.0f;
}

void CCostGroup::PrintGroupCostItems(std::ostream& out) const {
  for (const auto& item : items_) {
    if (item) out << RefersToType << "," << RefersToName << item->BuildCostItemData() << "\r\n";
  }
}
