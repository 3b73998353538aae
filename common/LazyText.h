#pragma once
// LazyText: a free text field that most objects of a large model leave empty (closed-by lists,
// second name lines, drawing references). It holds one pointer, and storage only while it holds
// text: an empty field costs its object 8 bytes instead of a string's 32. It reads as a const
// std::string and takes any text.
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

class LazyText {
 public:
  LazyText() noexcept = default;
  explicit LazyText(std::string_view text) { Assign(text); }
  LazyText(const LazyText& other) { Assign(other.str()); }
  LazyText(LazyText&&) noexcept = default;
  LazyText& operator=(const LazyText& other) {
    if (this != &other) Assign(other.str());
    return *this;
  }
  LazyText& operator=(LazyText&&) noexcept = default;
  LazyText& operator=(const std::string& text) { return Assign(text); }
  LazyText& operator=(std::string&& text) {
    if (text.empty()) {
      text_.reset();
    } else {
      text_ = std::make_unique<std::string>(std::move(text));
    }
    return *this;
  }
  LazyText& operator=(std::string_view text) { return Assign(text); }
  LazyText& operator=(const char* text) { return Assign(text == nullptr ? std::string_view() : std::string_view(text)); }
  ~LazyText() = default;

  operator const std::string&() const noexcept { return str(); }
  const std::string& str() const noexcept { return text_ ? *text_ : Empty(); }
  const char* c_str() const noexcept { return str().c_str(); }
  void clear() noexcept { text_.reset(); }
  bool empty() const noexcept { return !text_; }
  std::size_t size() const noexcept { return str().size(); }
  std::size_t length() const noexcept { return str().size(); }
  std::string substr(std::size_t pos = 0, std::size_t count = std::string::npos) const {
    return str().substr(pos, count);
  }
  template <class... A>
  std::size_t find(A&&... a) const {
    return str().find(std::forward<A>(a)...);
  }

  friend bool operator==(const LazyText& a, const LazyText& b) noexcept { return a.str() == b.str(); }
  friend bool operator==(const LazyText& a, const std::string& b) noexcept { return a.str() == b; }
  friend bool operator==(const LazyText& a, const char* b) noexcept { return a.str() == b; }
  friend std::string operator+(const LazyText& a, const std::string& b) { return a.str() + b; }
  friend std::string operator+(const std::string& a, const LazyText& b) { return a + b.str(); }
  friend std::string operator+(const LazyText& a, const char* b) { return a.str() + b; }
  friend std::string operator+(const char* a, const LazyText& b) { return a + b.str(); }
  friend std::string& operator+=(std::string& a, const LazyText& b) { return a += b.str(); }
  friend std::ostream& operator<<(std::ostream& out, const LazyText& text) { return out << text.str(); }

 private:
  LazyText& Assign(std::string_view text) {
    if (text.empty()) {
      text_.reset();
    } else if (text_) {
      text_->assign(text);
    } else {
      text_ = std::make_unique<std::string>(text);
    }
    return *this;
  }
  static const std::string& Empty() noexcept {
    static const std::string empty;
    return empty;
  }
  std::unique_ptr<std::string> text_;  // null while empty; never an empty string
};
