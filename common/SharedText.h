#pragma once
// SharedText: a text field that many model objects hold with few distinct values (unit names,
// material, size and type names, database names, font names). Each distinct text is kept once,
// for the life of the program; a field holds only a pointer to it (8 bytes instead of a string's
// 32). It reads as a const std::string and takes any text; two fields compare by pointer.
//
// Not for free text that changes with every edit (names, notes, labels, messages): every value
// ever assigned stays in the table.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

class SharedText {
 public:
  SharedText() noexcept : text_(EmptyText()) {}
  SharedText(const std::string& text) : text_(Intern(text)) {}
  SharedText(std::string_view text) : text_(Intern(text)) {}
  SharedText(const char* text) : text_(Intern(text == nullptr ? std::string_view() : std::string_view(text))) {}
  SharedText& operator=(const std::string& text) { return Assign(text); }
  SharedText& operator=(std::string_view text) { return Assign(text); }
  SharedText& operator=(const char* text) {
    return Assign(text == nullptr ? std::string_view() : std::string_view(text));
  }

  operator const std::string&() const noexcept { return *text_; }
  const std::string& str() const noexcept { return *text_; }
  void clear() noexcept { text_ = EmptyText(); }
  const char* c_str() const noexcept { return text_->c_str(); }
  const char* data() const noexcept { return text_->data(); }
  bool empty() const noexcept { return text_->empty(); }
  std::size_t size() const noexcept { return text_->size(); }
  std::size_t length() const noexcept { return text_->size(); }
  char operator[](std::size_t i) const { return (*text_)[i]; }
  char front() const { return text_->front(); }
  char back() const { return text_->back(); }
  std::string::const_iterator begin() const noexcept { return text_->begin(); }
  std::string::const_iterator end() const noexcept { return text_->end(); }
  std::string substr(std::size_t pos = 0, std::size_t count = std::string::npos) const {
    return text_->substr(pos, count);
  }
  template <class... A>
  std::size_t find(A&&... a) const {
    return text_->find(std::forward<A>(a)...);
  }
  template <class... A>
  std::size_t rfind(A&&... a) const {
    return text_->rfind(std::forward<A>(a)...);
  }
  template <class... A>
  std::size_t find_first_of(A&&... a) const {
    return text_->find_first_of(std::forward<A>(a)...);
  }
  template <class... A>
  std::size_t find_first_not_of(A&&... a) const {
    return text_->find_first_not_of(std::forward<A>(a)...);
  }
  template <class... A>
  std::size_t find_last_not_of(A&&... a) const {
    return text_->find_last_not_of(std::forward<A>(a)...);
  }
  template <class... A>
  int compare(A&&... a) const {
    return text_->compare(std::forward<A>(a)...);
  }

  friend bool operator==(const SharedText& a, const SharedText& b) noexcept { return a.text_ == b.text_; }
  friend bool operator==(const SharedText& a, const std::string& b) noexcept { return *a.text_ == b; }
  friend bool operator==(const SharedText& a, const char* b) noexcept { return *a.text_ == b; }
  friend bool operator<(const SharedText& a, const SharedText& b) noexcept { return *a.text_ < *b.text_; }
  friend bool operator<(const SharedText& a, const std::string& b) noexcept { return *a.text_ < b; }
  friend bool operator<(const std::string& a, const SharedText& b) noexcept { return a < *b.text_; }

  friend std::string operator+(const SharedText& a, const SharedText& b) { return *a.text_ + *b.text_; }
  friend std::string operator+(const SharedText& a, const std::string& b) { return *a.text_ + b; }
  friend std::string operator+(const std::string& a, const SharedText& b) { return a + *b.text_; }
  friend std::string operator+(std::string&& a, const SharedText& b) { return std::move(a) + *b.text_; }
  friend std::string operator+(const SharedText& a, const char* b) { return *a.text_ + b; }
  friend std::string operator+(const char* a, const SharedText& b) { return a + *b.text_; }
  friend std::string operator+(const SharedText& a, char b) { return *a.text_ + b; }
  friend std::string operator+(char a, const SharedText& b) { return a + *b.text_; }
  friend std::string& operator+=(std::string& a, const SharedText& b) { return a += *b.text_; }
  friend std::ostream& operator<<(std::ostream& out, const SharedText& text);

 private:
  SharedText& Assign(std::string_view text) {
    if (*text_ != text) text_ = Intern(text);
    return *this;
  }
  static const std::string* EmptyText() noexcept;
  // The one kept copy of a text, made on its first use.
  static const std::string* Intern(std::string_view text);
  const std::string* text_;
};
