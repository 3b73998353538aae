#pragma once
// CUnitType: one unit of measure inside a unit family. Its owner sets the fields directly.
#include <cstdint>
#include <string>

class CUnitType {
 public:
  std::string Name;         // the key that values carry, such as "psia"
  std::string Description;  // long name shown in the preference windows
  std::int16_t System = 0;  // 0 both English and SI, 1 English, 2 SI
  std::int16_t Status = 1;  // 0 not available, 1 in use, 2 available but not in use
  std::int16_t Source = 0;  // 0 built-in, 1 custom
  float ConvertMultiply = 1.0f;  // factor to the family's base unit (custom units)
  float ConvertAdd = 0.0f;       // additive term of a custom unit; kept and written only
  bool UsesOffset = false;
  bool IsAbsloute = false;  // kept and copied only
  std::string AlternateUnit = "None";
};
