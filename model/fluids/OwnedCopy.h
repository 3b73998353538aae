#pragma once
// An owning pointer whose copies copy the object it owns (the fluid's data sets, solid and
// mixture items belong to it alone; a copy of the fluid never shares them).
#include <memory>

template <class T>
class OwnedCopy {
 public:
  OwnedCopy() = default;
  explicit OwnedCopy(std::unique_ptr<T> p) : p_(std::move(p)) {}
  OwnedCopy(const OwnedCopy& o) : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
  OwnedCopy& operator=(const OwnedCopy& o) {
    if (this != &o) p_ = o.p_ ? std::make_unique<T>(*o.p_) : nullptr;
    return *this;
  }
  OwnedCopy(OwnedCopy&&) noexcept = default;
  OwnedCopy& operator=(OwnedCopy&&) noexcept = default;
  OwnedCopy& operator=(std::unique_ptr<T> p) {
    p_ = std::move(p);
    return *this;
  }
  ~OwnedCopy() = default;

  T* get() const { return p_.get(); }
  T& operator*() const { return *p_; }
  T* operator->() const { return p_.get(); }
  explicit operator bool() const { return static_cast<bool>(p_); }
  void reset() { p_.reset(); }

 private:
  std::unique_ptr<T> p_;
};
