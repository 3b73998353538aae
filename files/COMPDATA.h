#pragma once
// COMPDATA: the model's shared working records.
#include <array>
#include <cstdint>
#include <string>

// Preferences for new input and the user's unit choices.
struct InputPrefsData {
  std::int16_t UnitSystem = 0;                 // 0 both English and SI, 1 English, 2 SI
  std::array<std::string, 40> PreferredUnits;  // preferred unit name by unit family 0 to 39
};

// The model's system properties.
struct SysPropsData {
  float AtmPressurePsia = 14.69598f;  // atmospheric pressure in psia; gauge pressures refer to it
};

namespace COMPDATA {

extern InputPrefsData InputPrefs;
extern SysPropsData SysProps;

}  // namespace COMPDATA
