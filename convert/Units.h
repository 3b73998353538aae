#pragma once
// The converter's table of 32 unit families, the rules that decide which units are in use,
// shown or hidden for the target, the units-in-use lines of unit-preference sections, and the
// length and area factors.
#include <cstdint>
#include <string>
#include <vector>

#include "convert/CUnitFamily.h"
#include "convert/CvtFile.h"

namespace cvt::Units {

constexpr int kNumFamilies = 32;
// Index 0 to 31; rebuilt by InitUnitFamilies.
extern std::vector<CUnitFamily> UnitFamilies;

// Builds the table for the target product code of the run's current target.
void InitUnitFamilies();
float LengthToFeetFactor(const std::string& units);
float FeetToLengthFactor(const std::string& units);
float AreaToSqFeetFactor(const std::string& units);
std::int16_t GetUnitIndex(int family, const std::string& unitName);
bool IsUsedUnitInFamily(int family, const std::string& unitName);
bool IsEnthalpyUnit(const std::string& unitName);
std::string GetFamilyDefaultUnits(int family, int unitSystem);
void HideUnit(int family, int unitIndex);
void ShowUnit(int family, int unitIndex);
void HideAllUnits(int family);
void ShowEnglishUnits(int family);
void ShowSIUnits(int family);
// Applies the units-in-use lines of the section held in the section table.
void ReadUnitsInUse(std::string& message);
void WriteUnitsInUse(TextOutput& out);

}  // namespace cvt::Units
