#pragma once
// CCostManager: the cost groups, cost items, scale tables and global multipliers of a model or of
// one cost database. The ten multipliers scale the material, installation and maintenance costs
// of pipes (1 to 3), junctions (4 to 6) and fittings (8 to 10); index 7 is unused.
#include <cstdint>
#include <string>

class CCostManager {
 public:
  static constexpr std::int16_t NumGlobalMultipliers = 10;
  // The multiplier's key in a cost database's general section, or with display its label;
  // "" for index 7 and outside 1 to 10.
  static std::string GetGlobalMultiplierHeader(std::int16_t index, bool display);
};
