#pragma once
// CSolids as the engineering databases see it: a solid of slurries, known by its name, with
// its record line of the "[SOLIDS DATA]" section.
#include <cstdint>
#include <string>

class CSolids {
 public:
  std::string SolidName;
  std::int16_t DBSourceNum = 0;
  bool ReadOnly = false;
  bool Duplicate = false;

  // Fills the solid from a record line from a start position (1-based, advanced to the end).
  void ParseSolidsString(const std::string& line, std::int32_t& position);
  // The solid's record line; its first field is the name.
  std::string BuildSolidsString() const;

 private:
  std::string data_;  // the fields after the name, with their leading comma
};
