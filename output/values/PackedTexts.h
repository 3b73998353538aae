#pragma once
// Many short texts held end to end in one block, read back by their number (0 for the first):
// an output table's tens of thousands of names and labels without a string each. Places are
// 32-bit; a text that would reach past them is held empty.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

class PackedTexts {
 public:
  PackedTexts() = default;
  explicit PackedTexts(const std::vector<std::string>& texts) {
    std::size_t total = 0;
    for (const std::string& t : texts) total += t.size();
    chars_.reserve(std::min<std::size_t>(total, std::numeric_limits<std::uint32_t>::max()));
    ends_.reserve(texts.size());
    for (const std::string& t : texts) Add(t);
  }
  // Appends a text; its number is the count before.
  void Add(const std::string& text) {
    if (text.size() <= std::numeric_limits<std::uint32_t>::max() - chars_.size()) chars_ += text;
    ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
  }
  std::size_t size() const { return ends_.size(); }
  // The text of the given number; empty past the last.
  std::string operator[](std::size_t i) const {
    if (i >= ends_.size()) return {};
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return chars_.substr(begin, ends_[i] - begin);
  }
  void Clear() {
    std::string().swap(chars_);
    std::vector<std::uint32_t>().swap(ends_);
  }

 private:
  std::string chars_;
  std::vector<std::uint32_t> ends_;
};
