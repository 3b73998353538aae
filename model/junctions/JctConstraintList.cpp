/*
 * Keeps constraint names in a plain vector addressed by 1-based positions, where 0 stands for not
 * found and a position out of range leaves the list as it is. Names are trimmed on entry by
 * AddConstraint, which parsing and merging also go through. BuildNames writes the text that
 * ParseNames reads back. The two optimization level functions are static and touch no list.
 */
#include "model/junctions/JctConstraintList.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"

void JctConstraintList::AddConstraint(const std::string& name) {
  if (name.empty()) return;
  names_.push_back(CommonStrings::TrimBlanks(name));
}

void JctConstraintList::DeleteConstraint(std::int16_t index) {
  if (index < 1 || index > NumConstraints()) return;
  // With A, B, C, deleting position 1 leaves C, B. Positions held from before the call may then
  // name another entry.
  names_[static_cast<std::size_t>(index - 1)] = names_.back();
  names_.pop_back();
}

bool JctConstraintList::RemoveConstraint(const std::string& /*name*/, std::int16_t index) {
  if (index >= 1 && index <= NumConstraints()) names_.erase(names_.begin() + (index - 1));
  return false;
}

// The index is written only on success; a caller's value survives a failed search.
bool JctConstraintList::FindConstraint(const std::string& name, std::int16_t& index) const {
  const std::int16_t found = GetConstraintIndexForJunction(name);
  if (found == 0) return false;
  index = found;
  return true;
}

std::int16_t JctConstraintList::GetConstraintIndexForJunction(const std::string& name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<std::int16_t>(i + 1);
  }
  // When a name occurs twice, the first position is returned.
  return 0;
}

void JctConstraintList::RenameConstraint(std::int16_t index, const std::string& newName) {
  if (index >= 1 && index <= NumConstraints()) names_[static_cast<std::size_t>(index - 1)] = newName;
}

std::string JctConstraintList::ConstraintName(std::int16_t index) const {
  return index >= 1 && index <= NumConstraints() ? names_[static_cast<std::size_t>(index - 1)] : std::string();
}

std::string JctConstraintList::BuildNames() const {
  // Two names A and B give ",2,A,B"; an empty list gives ",0".
  std::string t = "," + std::to_string(NumConstraints());
  for (const std::string& name : names_) t += "," + CommonStrings::EncodeCommas(name, "", true);
  return t;
}

bool JctConstraintList::ParseNames(const std::string& line, std::int32_t& position, int separatorCode) {
  std::int16_t count = 0;
  int status = 0;
  READMOD::ReadCheckedIntegerField(line, position, separatorCode, count, status);
  // Status 2 is reported as a failure. Any other nonzero status ends the read successfully with no
  // names added.
  if (status != 0) return status != 2;
  std::int32_t left = 0;
  // Position is 1-based, so the remaining text starts at position - 1. Its fields are the commas
  // plus one: "A,B,C" has two commas and allows a count up to 3. Past the end of the line only a
  // count of 0 passes.
  if (position <= static_cast<std::int32_t>(line.size())) {
    left = 1;
    for (std::size_t i = static_cast<std::size_t>(position) - 1; i < line.size(); ++i) {
      if (line[i] == ',') ++left;
    }
  }
  if (count < 0 || count > left) return false;
  for (std::int16_t i = 0; i < count; ++i) {
    std::string name;
    READMOD::ReadNextTextField(line, position, separatorCode, name, status, true);
    // An empty field is dropped by AddConstraint, so the list can end up shorter than the count.
    AddConstraint(CommonStrings::DecodeCommas(name, true));
  }
  return true;
}

void JctConstraintList::MergeFrom(const JctConstraintList& source, std::int16_t listAction) {
  // Without this exit, replacing a list with itself would clear the names before they were copied.
  if (&source == this) return;
  switch (listAction) {
    case 0:
      names_.clear();
      for (const std::string& name : source.names_) AddConstraint(name);
      break;
    case 2:
      for (const std::string& name : source.names_) {
        std::int16_t index = 0;
        // The search runs against the growing list, so a name repeated in the source is added
        // once.
        if (!FindConstraint(name, index)) AddConstraint(name);
      }
      break;
    case 4:
      for (const std::string& name : source.names_) {
        std::int16_t index = 0;
        if (FindConstraint(name, index)) RemoveConstraint(name, index);
      }
      break;
    default:
      break;
  }
}

std::string JctConstraintList::CountText() const {
  std::string text = std::to_string(NumConstraints());
  if (NumConstraints() == 1) text += " (" + names_.front() + ")";
  return text;
}

std::string JctConstraintList::OptimizationLevelName(std::int32_t level) {
  switch (level) {
    case 2: return "Cost Report Only";
    case 3: return "Cost in Objective";
    case 5: return "Optimized";
    default: return "None";
  }
}

std::int32_t JctConstraintList::ChangeOptimizationLevel(std::int16_t& level, std::int16_t changeCode,
                                                        std::int16_t newValue) {
  if (level == -1) return 4;
  std::int16_t result = level;
  int error = 0;
  CommonNumbers::ApplyGlobalEditChange(changeCode, newValue, result, error);
  if (error != 0) return 5;
  if (result != 0 && result != 2 && result != 3) return 4;
  // The level changes only after the result is accepted. From level 2, adding 1 stores 3; adding 2
  // gives 4, which is refused and leaves 2.
  level = result;
  return 0;
}
