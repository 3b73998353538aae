#pragma once
// CCostGroup: the cost items of one object key (a pipe material, size and type; a junction type
// and component; a fitting identifier; an energy cost database), gathered from every database
// loaded into its manager.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class CCostItem;

class CCostGroup {
 public:
  std::int16_t RefersToType = 0;
  std::string RefersToName;
  std::string CostFileName = "None";
  std::string CostDBDesc = "None";
  std::int16_t JctType = 0;
  float GroupStartHrs = -9999.0f;  // energy groups: earliest start of the items, hours
  float GroupEndHrs = -9999.0f;    // and latest stop

  std::int16_t NumberOfCostItems() const { return static_cast<std::int16_t>(items_.size()); }
  std::shared_ptr<CCostItem> CostItem(std::int32_t index) const;  // null outside 1 to the count
  std::int16_t AddCostItem(const std::shared_ptr<CCostItem>& item);
  // Position in the group of the first item with the identifier, 0 when none.
  std::int16_t GetGroupCostItemIndex(std::int32_t costID) const;
  // Manager position (Index) of the first item with the identifier, 0 when none.
  std::int16_t GetCostItemIndexFromGroup(std::int32_t costID) const;
  void RemoveCostItem(std::int32_t costID);
  // True when the key is this group's and the description is "%ALL%" or one of its items' database.
  bool DoesCostForObjectExist(const std::string& key, const std::string& description) const;
  // Sets the group's span from its items' start and stop times.
  void SetCostDurationHrs();
  // One cost line per item: the type, the key and the item's data.
  void PrintGroupCostItems(std::ostream& out) const;

 private:
  std::vector<std::shared_ptr<CCostItem>> items_;
};
