#pragma once
// The optimization level and constraint set names that a junction type object keeps: the list
// operations, its fields in the record line, the merge of the global junction edit, its display
// lines and the change of the optimization level by parameter code.
#include <cstdint>
#include <string>
#include <vector>

class JctConstraintList {
 public:
  // ---- the list (1-based; names compared exactly) ------------------------------------------------
  // An empty name is ignored; any other is appended trimmed.
  void AddConstraint(const std::string& name);
  // The last entry moves into position index (order not kept).
  void DeleteConstraint(std::int16_t index);
  // The entry at index goes, later entries move down; always false.
  bool RemoveConstraint(const std::string& name, std::int16_t index);
  bool FindConstraint(const std::string& name, std::int16_t& index) const;
  std::int16_t GetConstraintIndexForJunction(const std::string& name) const;
  void RenameConstraint(std::int16_t index, const std::string& newName);
  void ClearConstraints() { names_.clear(); }
  std::int16_t NumConstraints() const { return static_cast<std::int16_t>(names_.size()); }
  std::string ConstraintName(std::int16_t index) const;

  // ---- record fields -------------------------------------------------------------------------------
  // The count and the names, each after a comma, commas in names encoded.
  std::string BuildNames() const;
  // Reads the count and that many names (added through AddConstraint); a line that ends before
  // the count gives an empty list. False when the count is negative or larger than the fields
  // left (nothing is read then).
  bool ParseNames(const std::string& line, std::int32_t& position, int separatorCode);

  // ---- global edit and display ---------------------------------------------------------------------
  // Applies the source's names by list action: 0 "Replace With", 2 "Add", 4 "Remove"; others
  // leave the list.
  void MergeFrom(const JctConstraintList& source, std::int16_t listAction);
  // "3", or "1 (name)" for a single name.
  std::string CountText() const;
  // "None", "Cost Report Only", "Cost in Objective", "Optimized" by level.
  static std::string OptimizationLevelName(std::int32_t level);
  // Parameter 5 of the parameter change: the change code applied to the level (11 set, 12 add);
  // 0 done, 4 refused (a level of -1, or a result other than 0, 2, 3), 5 another change code.
  static std::int32_t ChangeOptimizationLevel(std::int16_t& level, std::int16_t changeCode, std::int16_t newValue);

 private:
  std::vector<std::string> names_;
};
