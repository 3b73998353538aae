#pragma once
// PIPEMod: procedures shared by the pipe object and the windows: library look-ups of a pipe's
// material, size and type, the schedule names "STD", "XS" and "XXS", and the upgrade of
// fitting lists written by older versions.
#include <cstdint>
#include <string>

namespace PIPEMod {

// The material, size and type indexes in the material library; all three 0 unless all three
// are found (names trimmed; material and size without regard to case, type by schedule name).
void FindPipeSizeIndexes(const std::string& materialName, const std::string& sizeName,
                         const std::string& typeName, std::int16_t& materialIndex,
                         std::int16_t& sizeIndex, std::int16_t& typeIndex);

// "STD", "XXS" or "XS" when the type name begins with it ("XS" only without "XXS"); else the
// name itself. Case counts.
std::string GetScheduleBaseName(const std::string& typeName);
// True when equal ignoring case, or the schedule name is "STD", "XXS" or "XS" (ignoring case)
// and the type name begins with it (case counts; "XS" only when the type name holds no "XXS").
bool IsSameScheduleName(const std::string& scheduleName, const std::string& typeName);

// The oldest fitting list layout (four-digit codes) to the version-05 layout.
std::string ConvertImportedLossCodes(const std::string& text);
// One four-digit code (with its angle) to its six-digit code.
std::int32_t ConvertOldLossCode(std::int32_t oldCode, std::int32_t angle);
// The version-05 layout to the current loss string items (code:quantity[:angle:ratio]).
std::string ConvertImportedLossItems(const std::string& text);

}  // namespace PIPEMod
