#pragma once
// The names of the scenarios that last set each group of a junction's record fields, by group
// number. Most junctions never have one set: the list then holds no storage.
#include <cstddef>
#include <string>

#include "common/SlotList.h"

class JctDataOrigins {
 public:
  // The name recorded for a group, "" when none (and for group 0 or a negative group).
  const std::string& Get(int group) const {
    static const std::string none;
    return group >= 1 && static_cast<std::size_t>(group) < names_.size() ? names_[static_cast<std::size_t>(group)]
                                                                           : none;
  }
  // Records the name of a group (groups from 1 on; others are ignored).
  void Set(int group, const std::string& scenarioName) {
    if (group < 1) return;
    const auto at = static_cast<std::size_t>(group);
    if (names_.size() <= at) names_.resize(at + 1);
    names_[at] = scenarioName;
  }

 private:
  SlotList<std::string> names_;
};
