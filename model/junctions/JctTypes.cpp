#include "model/junctions/JctTypes.h"

namespace JctTypes {

namespace {
constexpr std::int16_t kCodes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                   13, 14, 15, 16, 17, 18, 19, 20, 21, 27};
}

bool IsJctTypeAvailable(std::int16_t typeCode) {
  return (typeCode >= 1 && typeCode <= 21) || typeCode == 27;
}

std::string GetCustomHeader(std::int16_t typeCode) {
  static const char* const kHeaders[] = {
      "",
      "[Branch List]",          "[Reservoir List]",       "[Flow List]",
      "[Pressure List]",        "[Area Change List]",     "[Elbow List]",
      "[Tee/Wye List]",         "[Valve List]",           "[Control Valve List]",
      "[Check Valve List]",     "[Dead End List]",        "[Orifice List]",
      "[Venturi List]",         "[Screen List]",          "[Heat Exchanger List]",
      "[Spray Discharge List]", "[Pump List]",            "[Jet Pump List]",
      "None",                   "[General Component List]", "[Relief Valve List]"};
  if (typeCode >= 1 && typeCode <= 21) return kHeaders[typeCode];
  if (typeCode == 27) return "[Three Way Valve List]";
  return std::string();
}

const std::int16_t* AllTypeCodes(std::size_t& count) {
  count = sizeof kCodes / sizeof kCodes[0];
  return kCodes;
}

}  // namespace JctTypes
