/*
 * Turns numeric codes into display texts, looks up material and insulation names in the library
 * lists, and derives loss factors from a diameter change. Name lookups go through the CUSTOM index
 * functions, where 0 means not found and real entries start at 1. The material functions then walk
 * from material to size to type with the same 1-based counting. For a change in area, the parsers
 * pull the ratio and the angle out of a text, and their defaults for missing values are ones that
 * the loss factor calculation accepts. Nothing here changes the library.
 */
#include <algorithm>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/database/CInsulation.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/junctions/JunctionLosses.h"
#include "model/pipes/PIPEMod.h"

namespace PIPEMod {

std::string GetFrictionModelName(std::int16_t code) {
  static const char* const kNames[] = {"Absolute Roughness",       "Relative Roughness", "Hydraulically Smooth",
                                       "Hazen-Williams Factor",    "Explicit Friction Factor",
                                       "MIT Equation - Crude Oil", "Miller Turbulent",   "Frictionless",
                                       "Weymouth",                 "Panhandle",          "Resistance"};
  // The range test must follow the length of the table, which has eleven names for codes 0 to 10.
  return code >= 0 && code <= 10 ? kNames[code] : std::string();
}

std::string GetPipeGeometryName(std::int16_t code) {
  switch (code) {
    case 1: return "Cylindrical Annulus";
    case 2: return "Noncylindrical Pipe";
    case 3: return "Helical Tube";
    case 4: return "Rectangular Duct";
    // Code 0 and unknown codes both read as a cylindrical pipe, unlike the other name functions,
    // which return an empty text for a code they do not know.
    default: return "Cylindrical Pipe";
  }
}

std::string GetInsulationLocationName(std::int16_t code) {
  switch (code) {
    case 0: return "(None)";
    case 1: return "External";
    case 2: return "Internal";
    default: return std::string();
  }
}

std::string GetResistanceGeometryName(std::int16_t code) {
  switch (code) {
    case 0: return "Radial";
    case 1: return "Linear";
    default: return std::string();
  }
}

// A symbolFlag of 0 asks for the full name and -1 for the symbol; another value gives an empty
// text. Index 1 thus gives "Thermal Conductivity" or "k".
std::string GetMaterialPropertyName(std::int16_t index, std::int16_t symbolFlag) {
  static const char* const kNames[] = {"Density", "Thermal Conductivity", "Specific Heat",
                                       "Bulk Modulus of Elasticity", "Poisson Ratio"};
  static const char* const kSymbols[] = {"Rho", "k", "Cp", "E", "mu"};
  if (index < 0 || index > 4) return std::string();
  if (symbolFlag == 0) return kNames[index];
  if (symbolFlag == -1) return kSymbols[index];
  return std::string();
}

// The thermal properties are the first three of the material properties, so the order of the
// tables above matters.
std::string GetThermalPropertyName(std::int16_t index, std::int16_t symbolFlag) {
  return index >= 0 && index <= 2 ? GetMaterialPropertyName(index, symbolFlag) : std::string();
}

std::int16_t GetMaterialPropertyCount(std::int16_t geometryFlag) { return geometryFlag != 0 ? 14 : 10; }

// This is the display order, not the numeric one. Codes 8 and 9 have names but are not offered.
std::vector<std::int16_t> FrictionModelComboCodes() { return {0, 1, 2, 3, 4, 10, 7, 5, 6}; }

namespace {

// Texts compared with each run of digits taken as the number it spells; the rest letter by
// letter.
bool NumbersByValueLess(const std::string& a, const std::string& b) {
  // Tests plain ASCII digits, so the order does not depend on the locale.
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      std::size_t ei = i, ej = j;
      while (ei < a.size() && digit(a[ei])) ++ei;
      while (ej < b.size() && digit(b[ej])) ++ej;
      // Leading zeros do not count; a longer run of the rest is the larger number.
      std::size_t si = i, sj = j;
      while (si + 1 < ei && a[si] == '0') ++si;
      while (sj + 1 < ej && b[sj] == '0') ++sj;
      // Comparing lengths first avoids converting to an integer, so a run of digits of whatever
      // length cannot overflow. For "20" and "100", 2 digits against 3 puts 20 first.
      if (ei - si != ej - sj) return ei - si < ej - sj;
      // Runs of equal length compare as numbers when compared as text.
      const int c = a.compare(si, ei - si, b, sj, ej - sj);
      if (c != 0) return c < 0;
      i = ei;
      j = ej;
    } else {
      // Digits have lower byte values than letters, so "100" comes before "STD".
      if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
      ++i;
      ++j;
    }
  }
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  // Reached when the texts differ at most in leading zeros, as "010" and "10" do. The plain
  // comparison still gives them a fixed order, so the sort result does not depend on the input
  // order.
  return a < b;
}

}  // namespace

// Collects the type names over all sizes of the material, each once. An unknown material gives an
// empty list.
std::vector<std::string> GetMaterialTypeNames(const std::string& materialName, bool fold) {
  std::vector<std::string> names;
  const std::int16_t m = CUSTOM::FindPipeMaterialIndex(materialName);
  if (m == 0) return names;
  const CPipeMaterial& material = *COMPDATA::PipeMaterials[static_cast<std::size_t>(m)];
  for (std::int16_t s = 1; s <= material.NumSizes(); ++s) {
    const CPipeSize& size = *material.PipeSize(s);
    for (std::int16_t t = 1; t <= size.NumTypes(); ++t) {
      std::string name = size.PipeType(t)->Name;
      if (fold) {
        // Same folding as FoldScheduleName, with "XXS" tested before "XS" because it contains it.
        if (name.find("STD") != std::string::npos) name = "STD";
        else if (name.find("XXS") != std::string::npos) name = "XXS";
        else if (name.find("XS") != std::string::npos) name = "XS";
      }
      // Case is ignored, so the first spelling met is the one that is kept. Folding has to come
      // first, or the folded names would appear several times.
      const bool known = std::any_of(names.begin(), names.end(), [&](const std::string& n) { return DBText::EqualNoCase(n, name); });
      if (!known) names.push_back(name);
    }
  }
  // Ascending as a reader counts: the numbers in the names by their value, so that schedule 20
  // comes before schedule 100 ("10, 20, 30, 100, STD").
  std::sort(names.begin(), names.end(), NumbersByValueLess);
  return names;
}

// The key stops at the first name that is not found. Material 3, size 5 and type 2 give "M3S5T2",
// an unknown type gives "M3S5", an unknown size "M3", and an unknown material "None". Indexes
// depend on list positions, so a key holds only while the library keeps its order.
std::string GetPipeSizeKey(const std::string& materialName, const std::string& sizeName, const std::string& typeName) {
  const std::int16_t m = CUSTOM::FindPipeMaterialIndex(DBText::Trim(materialName));
  if (m == 0) return "None";
  std::string key = "M" + std::to_string(m);
  const CPipeMaterial& material = *COMPDATA::PipeMaterials[static_cast<std::size_t>(m)];
  const std::int16_t s = material.GetSizeIndex(DBText::Trim(sizeName));
  if (s == 0) return key;
  key += "S" + std::to_string(s);
  const std::int16_t t = material.PipeSize(s)->GetTypeIndex(DBText::Trim(typeName));
  if (t > 0) key += "T" + std::to_string(t);
  return key;
}

bool IsInsulationInList(const std::string& name) {
  // A placeholder for no insulation never counts as an entry, whatever the list holds.
  if (CommonStrings::IsTextUnspecified(name)) return false;
  return CUSTOM::FindInsulationIndex(name) > 0;
}

// Joins the names with "|" and no separator at either end. The sort is by byte value, so capitals
// come before small letters.
std::string GetInsulationComboList() {
  std::vector<std::string> names;
  for (std::size_t i = 1; i < COMPDATA::InsulationNames.size(); ++i) names.push_back(COMPDATA::InsulationNames[i]->Name);
  std::sort(names.begin(), names.end());
  std::string list;
  for (const auto& name : names) list += (list.empty() ? "" : "|") + name;
  return list;
}

namespace {

// The text after a marker (found ignoring case) up to the next blank, else the next tab.
bool NumberAfter(const std::string& text, const std::string& marker, std::string& number) {
  const std::size_t at = DBText::Upper(text).find(DBText::Upper(marker));
  if (at == std::string::npos) return false;
  const std::string rest = text.substr(at + marker.size());
  // If neither blank nor tab follows, end stays npos and the whole rest is taken. "Angle=30
  // AR=0.5" gives "30" for the marker "Angle=".
  std::size_t end = rest.find(' ');
  if (end == std::string::npos) end = rest.find('\t');
  number = rest.substr(0, end);
  return true;
}

}  // namespace

float ParseAreaRatio(const std::string& text) {
  std::string number;
  // A missing ratio gives 0, for which GetAreaChangeLossFactor also uses an inverse of 0.
  if (!NumberAfter(text, "AR=", number)) return 0.0f;
  return CommonNumbers::ParseSingleValue(number);
}

std::int16_t ParseAngle(const std::string& text) {
  std::string number;
  // A missing angle gives 180, which GetAreaChangeLossFactor treats as an abrupt change.
  if (!NumberAfter(text, "Angle=", number)) return 180;
  return CommonNumbers::ParseIntegerValue(number);
}

float GetAreaChangeLossFactor(std::int16_t kind, std::int16_t angle, float areaRatio) {
  const bool abrupt = angle == 0 || angle == 180;
  const double a = areaRatio;
  // Avoids dividing by zero when no ratio is known.
  const double inverse = a != 0 ? 1.0 / a : 0.0;
  // Kinds 1 and 3 are contractions, 2 and 4 expansions. Kinds 1 and 4 use the ratio as given, 2
  // and 3 its inverse, so a ratio of 0.5 enters kind 2 as 2.0.
  switch (kind) {
    case 1: return abrupt ? Junction::CalcSuddenContractionK(a) : Junction::CalcConicalContractionK(a, angle);
    case 2: return abrupt ? Junction::CalcSuddenExpansionK(inverse) : Junction::CalcConicalExpansionK(inverse, angle);
    case 3: return abrupt ? Junction::CalcSuddenContractionK(inverse) : Junction::CalcConicalContractionK(inverse, angle);
    case 4: return abrupt ? Junction::CalcSuddenExpansionK(a) : Junction::CalcConicalExpansionK(a, angle);
    default: return 0.0f;
  }
}

// The code groups do not overlap, so their order is free. Code 23 and codes outside 1 to 25 belong
// to no group and give 0.
std::int16_t GetEventParameterKind(std::int16_t code) {
  if ((code >= 1 && code <= 6) || code == 22) return -1;
  if (code == 7 || (code >= 19 && code <= 21) || code == 24 || code == 25) return 1;
  if (code >= 8 && code <= 10) return 3;
  if (code >= 11 && code <= 14) return 2;
  if (code >= 15 && code <= 18) return -2;
  return 0;
}

}  // namespace PIPEMod
