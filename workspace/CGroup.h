#pragma once
// CGroup: a named group of pipes and junctions of the model, possibly holding other groups.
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

  std::int16_t NumPipes() const { return static_cast<std::int16_t>(PipeTags.size() - 1); }
  std::int16_t NumJcts() const { return static_cast<std::int16_t>(JctTags.size() - 1); }
  std::int16_t NumSubGroups() const { return static_cast<std::int16_t>(SubGroupNumbers.size() - 1); }
  // The number of the i-th pipe or junction; 0 outside 1..count.
  std::int16_t PipeTag(int i) const { return At(PipeTags, i); }
  std::int16_t JctTag(int i) const { return At(JctTags, i); }

  void AddPipe(std::int16_t number) { PipeTags.push_back(number); }
  void AddJct(std::int16_t number) { JctTags.push_back(number); }
  void AddSubGroup(std::int16_t groupNumber) { SubGroupNumbers.push_back(groupNumber); }

 private:
  static std::int16_t At(const std::vector<std::int16_t>& v, int i) {
    return i >= 1 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0;
  }
};
