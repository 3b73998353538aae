#include "model/junctions/JctConstraintList.h"

#include "common/CommonStrings.h"
#include "files/READMOD.h"

void JctConstraintList::AddConstraint(const std::string& name) {
  if (name.empty()) return;
  names_.push_back(CommonStrings::TrimBlanks(name));
}

void JctConstraintList::DeleteConstraint(std::int16_t index) {
  if (index < 1 || index > NumConstraints()) return;
  names_[static_cast<std::size_t>(index)] = names_.back();
  names_.pop_back();
}

bool JctConstraintList::RemoveConstraint(const std::string& /*name*/, std::int16_t index) {
  if (index >= 1 && index <= NumConstraints()) names_.erase(names_.begin() + index);
  return false;
}

bool JctConstraintList::FindConstraint(const std::string& name, std::int16_t& index) const {
  const std::int16_t found = GetConstraintIndexForJunction(name);
  if (found == 0) return false;
  index = found;
  return true;
}

std::int16_t JctConstraintList::GetConstraintIndexForJunction(const std::string& name) const {
  for (std::int16_t i = 1; i <= NumConstraints(); ++i) {
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  }
  return 0;
}

void JctConstraintList::RenameConstraint(std::int16_t index, const std::string& newName) {
  if (index >= 1 && index <= NumConstraints()) names_[static_cast<std::size_t>(index)] = newName;
}

std::string JctConstraintList::ConstraintName(std::int16_t index) const {
  if (index < 1 || index > NumConstraints()) return std::string();
  return names_[static_cast<std::size_t>(index)];
}

void JctConstraintList::CopyFrom(const JctConstraintList& other) {
  ClearConstraints();
  OptimizeFlag = other.OptimizeFlag;
  for (std::int16_t i = 1; i <= other.NumConstraints(); ++i) AddConstraint(other.ConstraintName(i));
}

std::string JctConstraintList::BuildFields() const {
  std::string t = "," + std::to_string(OptimizeFlag) + "," + std::to_string(NumConstraints());
  for (std::int16_t i = 1; i <= NumConstraints(); ++i) t += "," + CommonStrings::EncodeCommas(ConstraintName(i), "", true);
  return t;
}

void JctConstraintList::ParseFields(const std::string& line, std::int32_t& position, int separatorCode,
                                    int& errFlag) {
  int status = 0;
  READMOD::ReadNextIntegerField(line, position, separatorCode, OptimizeFlag, status);
  if (status == 2) errFlag = 1;
  ParseNames(line, position, separatorCode, errFlag);
}

void JctConstraintList::ParseNames(const std::string& line, std::int32_t& position, int separatorCode,
                                   int& errFlag) {
  int status = 0;
  std::int16_t count = 0;
  READMOD::ReadNextIntegerField(line, position, separatorCode, count, status);
  if (status == 2) errFlag = 1;
  if (status != 0) count = 0;
  for (std::int32_t i = 1; i <= count; ++i) {
    std::string name;
    READMOD::ReadNextTextField(line, position, separatorCode, name, status, true);
    if (status == 1) break;  // the line ended before the names did
    AddConstraint(CommonStrings::DecodeCommas(name, true));
  }
}

std::int32_t JctConstraintList::ChangeOptimizeFlag(std::int16_t changeCode, std::int16_t newValue) {
  if (OptimizeFlag == -1) return 4;
  std::int32_t result = 0;
  if (changeCode == 11) {
    result = newValue;
  } else if (changeCode == 12) {
    result = static_cast<std::int32_t>(OptimizeFlag) + newValue;
  } else {
    return 5;
  }
  if (result != 0 && result != 2 && result != 3) return 4;
  OptimizeFlag = static_cast<std::int16_t>(result);
  return 0;
}
