#pragma once
// Reads the keys of the section loaded last (READMOD::LoadSection) under the preference readers'
// protocol: a missing key leaves its field; under a non-zero strictness the first missing key
// stops the read with "Can't find variable name " and the key in the text.
#include <cstdint>
#include <string>

namespace READMOD {

class SectionKeys {
 public:
  SectionKeys(std::int16_t strictness, std::string& text) : strictness_(strictness), text_(text) { text_.clear(); }

  // The key's trimmed value; false when it is missing or the read has stopped.
  bool Get(const std::string& key, std::string& value);
  // A whole number (16 or 32 bits); a value that is not a number leaves the field.
  bool Whole(const std::string& key, std::int16_t& field);
  bool Whole(const std::string& key, std::int32_t& field);
  // A real with "." as decimal point; a value that is not a number leaves the field.
  bool Real(const std::string& key, float& field);
  // Trimmed text.
  bool Text(const std::string& key, std::string& field);
  // A truth text ("True", "-1", "False", "0" ...) as -1 or 0.
  bool Truth(const std::string& key, std::int16_t& field);

  bool Stopped() const { return stopped_; }
  // Ends a read: the text is emptied unless strictness is -1; false when the read stopped early.
  bool Finish();

 private:
  std::int16_t strictness_;
  std::string& text_;
  bool stopped_ = false;
};

}  // namespace READMOD
