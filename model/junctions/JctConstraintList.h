#pragma once
// JctConstraintList: the optimization level of a junction type and the ordered names of the
// constraint sets that apply to the junction, with the record fields that hold them.
#include <cstdint>
#include <string>
#include <vector>

class JctConstraintList {
 public:
  std::int16_t OptimizeFlag = 0;  // 0 none, 2 cost report, 3 cost in objective, 5 optimized

  std::int16_t NumConstraints() const { return static_cast<std::int16_t>(names_.size() - 1); }
  // An empty name is ignored; others are appended trimmed.
  void AddConstraint(const std::string& name);
  // The last entry moves into the place (order not kept).
  void DeleteConstraint(std::int16_t index);
  // The entry is removed and the later ones move down (order kept); always false.
  bool RemoveConstraint(const std::string& name, std::int16_t index);
  bool FindConstraint(const std::string& name, std::int16_t& index) const;
  std::int16_t GetConstraintIndexForJunction(const std::string& name) const;
  void RenameConstraint(std::int16_t index, const std::string& newName);
  void ClearConstraints() { names_.assign(1, std::string()); }
  std::string ConstraintName(std::int16_t index) const;
  // Level and names of another list.
  void CopyFrom(const JctConstraintList& other);

  // ",flag,count,name..." (names trimmed with commas encoded).
  std::string BuildFields() const;
  // Reads the flag, the count and the names; names are decoded and added. A count that runs
  // past the end of the line stops at the end.
  void ParseFields(const std::string& line, std::int32_t& position, int separatorCode, int& errFlag);
  // The count field and the names alone (callers with fields between flag and count).
  void ParseNames(const std::string& line, std::int32_t& position, int separatorCode, int& errFlag);

  // Global edit of the optimization level (parameter 5): 0 stored, 4 refused, 5 bad code.
  std::int32_t ChangeOptimizeFlag(std::int16_t changeCode, std::int16_t newValue);

 private:
  std::vector<std::string> names_{std::string()};  // [1..n]
};
