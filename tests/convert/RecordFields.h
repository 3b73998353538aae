#pragma once
// Record lines of the converter's junction layouts taken apart into fields and put together again,
// for tests that check where each value lands.
#include <string>
#include <vector>

namespace cvt_test {

inline std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == ',')
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

inline std::string JoinFields(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line;
}

}  // namespace cvt_test
