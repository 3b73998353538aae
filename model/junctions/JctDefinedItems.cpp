#include "model/junctions/JctDefinedItems.h"

#include <algorithm>

void JctDefinedItems::Clear() { items_.assign(1, Item{}); }

void JctDefinedItems::Add(const std::string& name, bool defined) {
  items_.push_back(Item{name, static_cast<std::int16_t>(defined ? -1 : 0)});
}

void JctDefinedItems::GetPropertyDefinedString(std::int16_t& line, std::int16_t status,
                                               bool definitionOnly, std::string& text) {
  auto matches = [status](const Item& item) {
    return status == 2 || (status == 0 ? item.defined == 0 : item.defined != 0);
  };
  if (line == -2) {
    Clear();
    return;
  }
  text.clear();
  if (line == -1) {
    std::int16_t count = 0;
    for (std::size_t i = 1; i < items_.size(); ++i) count += matches(items_[i]) ? 1 : 0;
    line = count;
    return;
  }
  for (std::size_t i = static_cast<std::size_t>(std::max<std::int16_t>(line, 0)) + 1; i < items_.size(); ++i) {
    if (!matches(items_[i])) continue;
    text = items_[i].name;
    if (!definitionOnly) text += items_[i].defined != 0 ? " = Defined" : " = Undefined";
    line = static_cast<std::int16_t>(i);
    return;
  }
  line = 0;
}
