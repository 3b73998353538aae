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
#include <memory>
#include <vector>

template <class T>
class SlotList {
 public:
  using iterator = typename std::vector<T>::iterator;

  SlotList() = default;
  SlotList(const SlotList& other) : items_(other.items_ ? std::make_unique<std::vector<T>>(*other.items_) : nullptr) {}
  SlotList& operator=(const SlotList& other) {
    if (this != &other) items_ = other.items_ ? std::make_unique<std::vector<T>>(*other.items_) : nullptr;
    return *this;
  }
  SlotList(SlotList&&) noexcept = default;
  SlotList& operator=(SlotList&&) noexcept = default;
  ~SlotList() = default;

  std::size_t size() const noexcept { return items_ ? items_->size() : 1; }
  bool empty() const noexcept { return false; }

  const T& operator[](std::size_t i) const { return items_ ? (*items_)[i] : Bare(); }
  T& operator[](std::size_t i) { return Hold()[i]; }
  iterator begin() { return Hold().begin(); }
  iterator end() { return Hold().end(); }
  // Slot 0 stays.
  iterator erase(iterator at) { return at == Hold().begin() ? at : items_->erase(at); }
  const T& back() const { return items_ ? items_->back() : Bare(); }
  T& back() { return Hold().back(); }
  void pop_back() {
    if (!items_ || items_->size() <= 1) return;
    items_->pop_back();
    Release();
  }

  void push_back(const T& value) { Hold().push_back(value); }
  void resize(std::size_t count) {
    if (count <= 1 && !items_) return;
    Hold().resize(std::max<std::size_t>(count, 1));
    Release();
  }
  void assign(std::size_t count, const T& value) {
    Hold().assign(std::max<std::size_t>(count, 1), value);
    Release();
  }

 private:
  static const T& Bare() {
    static const T value{};
    return value;
  }
  std::vector<T>& Hold() {
    if (!items_) items_ = std::make_unique<std::vector<T>>(1, T{});
    return *items_;
  }
  void Release() {
    if constexpr (requires(const T& a, const T& b) { a == b; }) {
      if (items_ && items_->size() == 1 && (*items_)[0] == Bare()) items_.reset();
    }
  }

  // None: slot 0 alone, holding the default value. A pointer, so that a list never filled costs
  // its object only the pointer.
  std::unique_ptr<std::vector<T>> items_;
};
