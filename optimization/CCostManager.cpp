/*
 * Finds a global multiplier's database key or display label in a fixed table, where the position
 * is the multiplier's index.
 */
#include "optimization/CCostManager.h"

#include <array>

std::string CCostManager::GetGlobalMultiplierHeader(std::int16_t index, bool display) {
  struct Header {
    const char* key;
    const char* label;
  };
  // Positions 0 and 7 are blank so that the rest sit at their own index: 5 gives
  // JctInstallationMultiplier.
  static constexpr std::array<Header, 11> kHeaders = {{
      {"", ""},
      {"PipeMaterialMultiplier", "Pipe Material Multiplier"},
      {"PipeInstallationMultiplier", "Pipe Installation Multiplier"},
      {"PipeMaintenanceMultiplier", "Pipe Maintenance Multiplier"},
      {"JctMaterialMultiplier", "Jct Material Multiplier"},
      {"JctInstallationMultiplier", "Jct Installation Multiplier"},
      {"JctMaintenanceMultiplier", "Jct Maintenance Multiplier"},
      {"", ""},
      {"AddLossMaterialMultiplier", "Fitting Loss Material Multiplier"},
      {"AddLossInstallationMultiplier", "Fitting Loss Installation Multiplier"},
      {"AddLossMaintenanceMultiplier", "Fitting Loss Maintenance Multiplier"},
  }};
  // Checked before the lookup because operator[] of std::array has no bounds check.
  if (index < 1 || index > NumGlobalMultipliers) return std::string();
  const Header& header = kHeaders[static_cast<std::size_t>(index)];
  return display ? header.label : header.key;
}
