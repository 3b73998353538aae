#pragma once
// CGroup: a named group of pipes and junctions of the model, possibly holding other groups.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CGroup {
 public:
  std::string GroupName;
  std::string FluidName;        // the fluid the group uses
  std::int16_t FluidType = 0;
  bool Apply = false;            // the group gives its fluid to its pipes

  // Members by number, 1-based (slot 0 unused).
  std::vector<std::int16_t> PipeTags{0};
  std::vector<std::int16_t> JctTags{0};
  std::vector<std::int16_t> SubGroupNumbers{0};
  // Sub-groups the model file names that no group of the model answers to: kept, so that the
  // model saved again still names them.
  std::vector<std::string> UnmatchedSubGroupNames;
  // Per cost kind of the last cost calculation (1-based): the index of the junction whose unit
  // cost set this maximum cost group's price, 0 when none did.
  std::vector<std::int16_t> CostTypeJctIndexes{0};
  std::int16_t NumCostTypeJctIndex() const { return static_cast<std::int16_t>(CostTypeJctIndexes.size() - 1); }
  std::int16_t CostTypeJctIndex(std::int16_t i) const {
    return i >= 1 && i <= NumCostTypeJctIndex() ? CostTypeJctIndexes[static_cast<std::size_t>(i)] : std::int16_t{0};
  }

  std::int16_t NumPipes() const { return static_cast<std::int16_t>(PipeTags.size() - 1); }
  std::int16_t NumJcts() const { return static_cast<std::int16_t>(JctTags.size() - 1); }
  std::int16_t NumSubGroups() const { return static_cast<std::int16_t>(SubGroupNumbers.size() - 1); }
  // The number of the i-th pipe or junction; 0 outside 1..count.
  std::int16_t PipeTag(int i) const { return At(PipeTags, i); }
  std::int16_t JctTag(int i) const { return At(JctTags, i); }

  // Members are kept in ascending order, each number once.
  void AddPipe(std::int16_t number) { InsertSorted(PipeTags, number); }
  void AddJct(std::int16_t number) { InsertSorted(JctTags, number); }
  // Sub-groups keep the order they were added in, each once.
  void AddSubGroup(std::int16_t groupNumber) {
    if (std::find(SubGroupNumbers.begin() + 1, SubGroupNumbers.end(), groupNumber) == SubGroupNumbers.end())
      SubGroupNumbers.push_back(groupNumber);
  }
  // Removes a member; nothing when the group does not hold it.
  void RemovePipe(std::int16_t number) { Remove(PipeTags, number); }
  void RemoveJct(std::int16_t number) { Remove(JctTags, number); }
  void RemoveSubGroup(std::int16_t groupNumber) { Remove(SubGroupNumbers, groupNumber); }

  // ---- the group's record line of the model file ----
  // The group fluid (fluid type -1 or 0: the group has none).
  float Pressure = 0.0f;
  std::string PressureUnits = "None";
  float Temperature = 0.0f;
  std::string TemperatureUnits = "None";
  // Name, pipe numbers, junction numbers, sub-group names (given by the caller, as the record
  // names sub-groups) and the fluid data.
  std::string BuildData(const std::vector<std::string>& subGroupNames) const;
  // Reads a record line into the group: the name, the members and the fluid data; the names of
  // the sub-groups are handed back for the caller to resolve. False when the line is damaged
  // (a count that is not a number, or more members than the line holds).
  bool ParseData(const std::string& line, std::vector<std::string>& subGroupNames);

 private:
  static void InsertSorted(std::vector<std::int16_t>& list, std::int16_t number) {
    const auto at = std::lower_bound(list.begin() + 1, list.end(), number);
    if (at != list.end() && *at == number) return;
    list.insert(at, number);
  }
  static void Remove(std::vector<std::int16_t>& list, std::int16_t number) {
    for (std::size_t i = 1; i < list.size(); ++i) {
      if (list[i] != number) continue;
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  static std::int16_t At(const std::vector<std::int16_t>& v, int i) {
    return i >= 1 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0;
  }
};
