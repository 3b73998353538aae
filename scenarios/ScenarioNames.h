#pragma once
// ScenarioNames: the object names of a scenario's object list, 1-based beside the list of
// numbers (slot 0 holds ""). The names are held end to end in one text with the end of each, a
// few bytes a name instead of a string each, and a copy shares them with its source until
// either changes one: a child scenario's list starts as its parent's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ScenarioNames {
 public:
  ScenarioNames() { Clear(); }

  // One slot, slot 0, holding "".
  void Clear() { store_ = EmptyStore(); }
  std::size_t size() const { return store_->ends.size(); }
  // The name in slot i; "" outside the list.
  std::string operator[](std::size_t i) const { return std::string(View(i)); }
  std::string_view View(std::size_t i) const {
    if (i >= size()) return {};
    const std::size_t begin = i == 0 ? 0 : store_->ends[i - 1];
    return std::string_view(store_->text).substr(begin, store_->ends[i] - begin);
  }
  // Renames slot i (nothing outside the list).
  void Set(std::size_t i, std::string_view name) {
    if (i >= size() || View(i) == name) return;
    Erase(i);
    Insert(i, name);
  }
  // Puts a name in at slot i (0 < i <= size()), moving the later ones up.
  void Insert(std::size_t i, std::string_view name) {
    if (i == 0 || i > size()) return;
    Store& store = Own();
    const std::uint32_t at = store.ends[i - 1];
    store.text.insert(at, name);
    const auto length = static_cast<std::uint32_t>(name.size());
    store.ends.insert(store.ends.begin() + static_cast<std::ptrdiff_t>(i), at + length);
    for (std::size_t k = i + 1; k < store.ends.size(); ++k) store.ends[k] += length;
  }
  // Takes slot i out (0 < i < size()), moving the later ones down.
  void Erase(std::size_t i) {
    if (i == 0 || i >= size()) return;
    Store& store = Own();
    const std::uint32_t begin = store.ends[i - 1];
    const std::uint32_t length = store.ends[i] - begin;
    store.text.erase(begin, length);
    store.ends.erase(store.ends.begin() + static_cast<std::ptrdiff_t>(i));
    for (std::size_t k = i; k < store.ends.size(); ++k) store.ends[k] -= length;
  }
  bool operator==(const ScenarioNames& other) const {
    return store_ == other.store_ || (store_->ends == other.store_->ends && store_->text == other.store_->text);
  }

 private:
  struct Store {
    std::string text;
    std::vector<std::uint32_t> ends{0};  // the end of each slot's name in text
  };
  // The one empty list every cleared list starts from (never changed: it is always shared).
  static const std::shared_ptr<Store>& EmptyStore() {
    static const std::shared_ptr<Store> empty = std::make_shared<Store>();
    return empty;
  }
  // The names to change: a copy of their own when others share them.
  Store& Own() {
    if (store_.use_count() != 1) store_ = std::make_shared<Store>(*store_);
    return *store_;
  }

  std::shared_ptr<Store> store_;
};
