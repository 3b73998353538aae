/*
 * Translates junction type codes to display names and back, the reverse search going through the
 * forward lookup.
 */
#include "files/COMPDATA_JctTypes.h"

#include <cctype>

namespace COMPDATA {

std::string GetJctTypeName(std::int16_t typeCode) {
  static const char* const kNames[] = {
      "",          "Branch",          "Reservoir",  "Assigned Flow",   "Assigned Pressure",
      "Area Change", "Bend",          "Tee or Wye", "Valve",           "Control Valve",
      "Check Valve", "Dead End",      "Orifice",    "Venturi",         "Screen",
      "Heat Exchanger", "Spray Discharge", "Pump",  "Jet Pump",        "Volume Balance",
      "General Component", "Relief Valve"};
  // The range test keeps the index inside the 22-entry table; 0, negative codes and 22 to 26 end
  // at the empty string.
  if (typeCode >= 1 && typeCode <= 21) return kNames[typeCode];
  if (typeCode == 27) return "Three Way Valve";
  return std::string();
}

std::int16_t GetJctTypeFromName(const std::string& name) {
  auto upper = [](std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
  };
  const std::string wanted = upper(name);
  for (std::int16_t code = 1; code <= 27; ++code) {
    const std::string known = GetJctTypeName(code);
    // Codes without a name are skipped, so an empty text gives 0 instead of matching code 22.
    if (!known.empty() && upper(known) == wanted) return code;
  }
  return 0;
}

}  // namespace COMPDATA
