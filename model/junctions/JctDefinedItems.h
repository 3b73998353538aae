#pragma once
// The list of a junction type's items and whether each is defined, as the junction's
// definition check reports them one line at a time.
//
// Every junction of a large model makes its list again at each check, and the lists of one type
// hardly ever differ: each distinct list is therefore kept once, for the life of the program,
// and a junction holds only a pointer to it (no storage of its own).
#include <cstdint>
#include <string>

#include "common/SharedText.h"

class JctDefinedItems {
 public:
  void Clear() { list_ = nullptr; }
  void Add(const std::string& name, bool defined);
  std::int16_t Count() const;
  // Item i, 1-based (1 to Count()).
  const std::string& Name(std::int16_t i) const;
  bool IsDefined(std::int16_t i) const;

  // line -2 empties the list; line -1 returns in line the number of items of the status
  // (0 undefined, 1 defined, 2 all). Otherwise the next item of the status after line goes to
  // text (with " = Defined" or " = Undefined" unless definitionOnly) and line becomes its
  // index; line 0 when there is none.
  void GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                std::string& text);

  struct List;

 private:
  List* list_ = nullptr;  // null: no items
};
