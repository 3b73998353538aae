#pragma once
// Comma-separated values read from the run's open input regardless of line ends, as the older
// products wrote their database entries: a field ends at a comma or at the end of a line, a text
// in double quotes may hold commas, leading blanks of an unquoted field are skipped, and numbers
// carry "." as their decimal point. Numbers that are not numbers or do not fit raise a RunError.
#include <cstddef>
#include <cstdint>
#include <string>

namespace cvt {

class InputFieldReader {
 public:
  // The next field; past the end of the input raises error 62.
  std::string Next();
  // The rest of the current line is dropped.
  void FinishLine();

 private:
  std::string line_;
  std::size_t at_ = 0;
  bool afterComma_ = false;
};

// An empty field reads 0.
double InputNumber(const std::string& field);
std::int16_t InputInteger(const std::string& field);
std::int32_t InputLong(const std::string& field);
float InputSingle(const std::string& field);

}  // namespace cvt
