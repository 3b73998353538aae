#pragma once
// SlotList: a list counted from 1 whose slot 0 is kept unused, as the records' per-object lists
// are, that holds no storage while it holds nothing but that slot. Most objects of a large model
// never fill most of their lists: each one then costs the object no allocation.
//
// It reads as a vector that always holds slot 0 (a size or count below 1 keeps slot 0). Reading
// slot 0 of a bare list gives a value made by T's default constructor; changing any element, or
// adding one, gives the list its storage, and cutting it back to slot 0 holding that value lets
// the storage go.
#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class SlotList {
 public:
  using iterator = typename std::vector<T>::iterator;

  SlotList() = default;

  std::size_t size() const noexcept { return std::max<std::size_t>(items_.size(), 1); }
  bool empty() const noexcept { return false; }

  const T& operator[](std::size_t i) const { return items_.empty() ? Bare() : items_[i]; }
  T& operator[](std::size_t i) {
    Hold();
    return items_[i];
  }
  iterator begin() {
    Hold();
    return items_.begin();
  }
  iterator end() {
    Hold();
    return items_.end();
  }
  // Slot 0 stays.
  iterator erase(iterator at) { return at == items_.begin() ? at : items_.erase(at); }
  const T& back() const { return items_.empty() ? Bare() : items_.back(); }
  T& back() {
    Hold();
    return items_.back();
  }
  void pop_back() {
    if (items_.size() <= 1) return;
    items_.pop_back();
    Release();
  }

  void push_back(const T& value) {
    Hold();
    items_.push_back(value);
  }
  void resize(std::size_t count) {
    if (count <= 1 && items_.empty()) return;
    items_.resize(std::max<std::size_t>(count, 1));
    Release();
  }
  void assign(std::size_t count, const T& value) {
    items_.assign(std::max<std::size_t>(count, 1), value);
    Release();
  }

 private:
  static const T& Bare() {
    static const T value{};
    return value;
  }
  void Hold() {
    if (items_.empty()) items_.assign(1, T{});
  }
  void Release() {
    if constexpr (requires(const T& a, const T& b) { a == b; }) {
      if (items_.size() == 1 && items_[0] == Bare()) std::vector<T>().swap(items_);
    }
  }

  std::vector<T> items_;  // empty: slot 0 alone, holding the default value
};
