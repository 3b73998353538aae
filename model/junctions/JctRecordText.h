#pragma once
// Numbers in junction archive texts and record lines: the shortest text that reads back as
// the same value, "." as decimal character and an upper-case exponent whatever the region.
#include <charconv>
#include <string>

namespace JctRecordText {

inline std::string Number(double value) {
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

inline std::string Number(float value) {
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

inline std::string Flag(bool value) { return value ? "-1" : "0"; }

}  // namespace JctRecordText
