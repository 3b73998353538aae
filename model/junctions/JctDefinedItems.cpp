/*
 * Shares item lists between junctions as a tree that starts at one empty list. Each Add moves the
 * junction's pointer to the child list that is one item longer, creating it on first use. The
 * items of a list do not change once it is reachable, so the reading methods take no lock; only
 * the child maps grow, under one mutex.
 */
#include "model/junctions/JctDefinedItems.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

struct JctDefinedItems::List {
  struct Item {
    SharedText name;
    bool defined = false;
  };
  std::vector<Item> items;  // [0..n-1]
  // The lists one item longer, by the added item's (kept) name and state.
  std::map<std::pair<const std::string*, bool>, std::unique_ptr<List>> longer;
};

namespace {

std::mutex& ListsLock() {
  static std::mutex lock;
  return lock;
}

JctDefinedItems::List& EmptyList() {
  static JctDefinedItems::List* list = new JctDefinedItems::List();  // kept for the program's life
  return *list;
}

}  // namespace

void JctDefinedItems::Add(const std::string& name, bool defined) {
  const SharedText kept(name);
  // Held over both the lookup and the insertion, because junctions on several threads may extend
  // the same list.
  std::lock_guard<std::mutex> guard(ListsLock());
  List& from = list_ ? *list_ : EmptyList();
  // The key holds the address of the kept text, so two equal names meet in one child only if
  // SharedText gives both the same string.
  std::unique_ptr<List>& next = from.longer[{&kept.str(), defined}];
  if (!next) {
    next = std::make_unique<List>();
    next->items = from.items;
    next->items.push_back(List::Item{kept, defined});
  }
  list_ = next.get();
}

std::int16_t JctDefinedItems::Count() const {
  return list_ ? static_cast<std::int16_t>(list_->items.size()) : std::int16_t{0};
}

// The caller keeps i within 1 to Count(); with no items there is no list to read from.
const std::string& JctDefinedItems::Name(std::int16_t i) const {
  return list_->items[static_cast<std::size_t>(i - 1)].name;
}

bool JctDefinedItems::IsDefined(std::int16_t i) const { return list_->items[static_cast<std::size_t>(i - 1)].defined; }

void JctDefinedItems::GetPropertyDefinedString(std::int16_t& line, std::int16_t status,
                                               bool definitionOnly, std::string& text) {
  auto matches = [status](bool defined) { return status == 2 || (status == 0 ? !defined : defined); };
  if (line == -2) {
    Clear();
    return;
  }
  text.clear();
  const std::int16_t count = Count();
  if (line == -1) {
    int found = 0;
    for (int i = 1; i <= count; ++i) found += matches(IsDefined(static_cast<std::int16_t>(i))) ? 1 : 0;
    line = static_cast<std::int16_t>(found);
    return;
  }
  // Continues after the line last returned. With items defined, undefined, defined and status 1,
  // line goes 0, 1, 3 and then 0 at the end.
  for (int i = std::max<int>(line, 0) + 1; i <= count; ++i) {
    const auto at = static_cast<std::int16_t>(i);
    if (!matches(IsDefined(at))) continue;
    text = Name(at);
    if (!definitionOnly) text += IsDefined(at) ? " = Defined" : " = Undefined";
    line = at;
    return;
  }
  line = 0;
}
