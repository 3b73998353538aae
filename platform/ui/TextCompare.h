#pragma once
// Text comparisons of the window layer: item texts and names compare without regard to case.
#include <algorithm>
#include <cctype>
#include <string>

namespace ui {

inline bool EqualNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace ui
