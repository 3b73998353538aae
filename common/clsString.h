#pragma once
// clsString: builds long texts by writing into a preallocated buffer, so that reports and files
// are built without repeated concatenation; keeps a side list of texts, each with a 32-bit
// integer and a single.
#include <cstdint>
#include <string>
#include <vector>

class clsString {
 public:
  clsString();

  // Writes the text at the current position and advances the position by its length.
  void Add(const std::string& text);
  // Appends one entry to the side list.
  void AddArray(const std::string& text, std::int32_t longValue, float singleValue = 0.0f);
  // The text built so far.
  std::string Data() const;
  // Entry i of the side list; "" or 0 outside 1..NumArrayItems.
  std::string DataArray(std::int32_t i) const;
  std::int32_t DataArrayLongData(std::int32_t i) const;
  float DataArraySingleData(std::int32_t i) const;
  std::int32_t NumArrayItems() const { return numArrayItems_; }
  // Empties the builder: a buffer of 10000 blanks, position 1, no side-list entries.
  void Clear();

 private:
  bool InList(std::int32_t i) const { return i >= 1 && i <= numArrayItems_; }
  std::string buffer_;
  std::int32_t position_ = 1;  // 1-based position of the next character written
  std::int32_t numArrayItems_ = 0;
  std::vector<std::string> texts_;  // slot 0 unused; room = size - 1
  std::vector<std::int32_t> longs_;
  std::vector<float> singles_;
};
