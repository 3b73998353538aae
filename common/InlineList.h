#pragma once
// InlineList: a growable list of plain values that keeps its first N values inside the object
// and moves to the heap only when it grows beyond them. For the short per-object lists that
// almost every object of a large model holds with a few values (a pipe's two vertices, its one
// length segment).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <type_traits>

template <class T, std::size_t N>
class InlineList {
  static_assert(std::is_trivially_copyable_v<T>, "InlineList holds plain values");

 public:
  InlineList() noexcept = default;
  InlineList(std::initializer_list<T> values) { Append(values.begin(), values.size()); }
  InlineList(const InlineList& other) { Append(other.data(), other.size_); }
  ~InlineList() { ReleaseHeap(); }
  InlineList& operator=(const InlineList& other) {
    if (this != &other) {
      size_ = 0;
      Append(other.data(), other.size_);
    }
    return *this;
  }

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  // The values where they lie now, inside or on the heap, read without asking which.
  T* data() noexcept { return data_; }
  const T* data() const noexcept { return data_; }
  T& operator[](std::size_t i) noexcept { return data()[i]; }
  const T& operator[](std::size_t i) const noexcept { return data()[i]; }
  T& back() noexcept { return data()[size_ - 1]; }
  const T& back() const noexcept { return data()[size_ - 1]; }
  T* begin() noexcept { return data(); }
  T* end() noexcept { return data() + size_; }
  const T* begin() const noexcept { return data(); }
  const T* end() const noexcept { return data() + size_; }

  void push_back(const T& value) {
    const T copy = value;  // the value may lie in this list
    Reserve(size_ + 1);
    data()[size_] = copy;
    ++size_;
  }
  void resize(std::size_t count, const T& value = T()) {
    const T copy = value;
    Reserve(count);
    std::fill(data() + std::min<std::size_t>(count, size_), data() + count, copy);
    size_ = static_cast<std::uint32_t>(count);
  }
  T* erase(T* at) {
    std::memmove(at, at + 1, static_cast<std::size_t>(end() - at - 1) * sizeof(T));
    --size_;
    return at;
  }
  T* insert(T* at, const T& value) {
    const T copy = value;
    const std::size_t index = static_cast<std::size_t>(at - data());
    Reserve(size_ + 1);
    T* place = data() + index;
    std::memmove(place + 1, place, (size_ - index) * sizeof(T));
    *place = copy;
    ++size_;
    return place;
  }
  void assign(std::size_t count, const T& value) {
    const T copy = value;
    size_ = 0;
    resize(count, copy);
  }

 private:
  void Reserve(std::size_t count) {
    if (count <= capacity_) return;
    const std::size_t grown = std::max<std::size_t>(count, std::size_t{capacity_} * 2);
    T* bigger = new T[grown];
    if (size_ > 0) std::memcpy(bigger, data_, size_ * sizeof(T));
    ReleaseHeap();
    data_ = bigger;
    capacity_ = static_cast<std::uint32_t>(grown);
  }
  void ReleaseHeap() noexcept {
    if (data_ != inline_) delete[] data_;
  }
  void Append(const T* values, std::size_t count) {
    Reserve(size_ + count);
    if (count > 0) std::memcpy(data() + size_, values, count * sizeof(T));
    size_ = static_cast<std::uint32_t>(size_ + count);
  }

  // The values' storage: inline_, or a heap array of capacity_ values the list owns once it grew
  // beyond N (a copy points at its own inline_ from the start).
  T* data_ = inline_;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = N;
  T inline_[N] = {};
};
