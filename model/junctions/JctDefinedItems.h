#pragma once
// The list of a junction type's items and whether each is defined, as the junction's
// definition check reports them one line at a time.
#include <cstdint>
#include <string>

#include "common/SharedText.h"
#include "common/SlotList.h"

class JctDefinedItems {
 public:
  void Clear();
  void Add(const std::string& name, bool defined);
  std::int16_t Count() const { return static_cast<std::int16_t>(items_.size() - 1); }

  // line -2 empties the list; line -1 returns in line the number of items of the status
  // (0 undefined, 1 defined, 2 all). Otherwise the next item of the status after line goes to
  // text (with " = Defined" or " = Undefined" unless definitionOnly) and line becomes its
  // index; line 0 when there is none.
  void GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                std::string& text);

 private:
  struct Item {
    SharedText name;  // one of the types' fixed item names
    std::int16_t defined = 0;  // -1 defined, 0 not
    bool operator==(const Item&) const = default;
  };
  SlotList<Item> items_;  // [1..n]
};
