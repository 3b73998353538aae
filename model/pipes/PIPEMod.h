#pragma once
// PIPEMod: procedures shared by the pipe object and the windows: library look-ups of a pipe's
// material, size and type, the schedule names "STD", "XS" and "XXS", and the upgrade of
// fitting lists written by older versions.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class ComboBox;
}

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

// ---- names of the pipe's coded settings ---------------------------------------------------------
std::string GetFrictionModelName(std::int16_t code);          // "" for an unknown code
std::string GetPipeGeometryName(std::int16_t code);           // "Cylindrical Pipe" for unknown
std::string GetInsulationLocationName(std::int16_t code);
std::string GetResistanceGeometryName(std::int16_t code);
// Names with symbolFlag 0, symbols with -1 ("" otherwise); thermal properties are the first
// three material properties.
std::string GetMaterialPropertyName(std::int16_t index, std::int16_t symbolFlag);
std::string GetThermalPropertyName(std::int16_t index, std::int16_t symbolFlag);
// Number of material property fields: 14 for a non-cylindrical geometry flag, else 10.
std::int16_t GetMaterialPropertyCount(std::int16_t geometryFlag);
// The friction models a friction-model list offers, in order.
std::vector<std::int16_t> FrictionModelComboCodes();

// ---- library queries ---------------------------------------------------------------------------
// The distinct type names (ignoring case, first spelling kept) over all sizes of a material,
// folded to "STD", "XXS" or "XS" when they contain one and fold is set, sorted ascending.
std::vector<std::string> GetMaterialTypeNames(const std::string& materialName, bool fold);
// "M" & material index, then "S" & size index and "T" & type index when found; "None" when
// the material is not in the library.
std::string GetPipeSizeKey(const std::string& materialName, const std::string& sizeName,
                           const std::string& typeName);
bool IsInsulationInList(const std::string& name);
// The names of all insulations, sorted ascending, joined by "|".
std::string GetInsulationComboList();

// ---- fitting descriptions ----------------------------------------------------------------------
// The number after "AR=" (after "Angle=": 180 when there is none) up to the next blank or tab.
float ParseAreaRatio(const std::string& text);
std::int16_t ParseAngle(const std::string& text);
// Loss factor of an area-change fitting: kind 1 contraction with ratio a, 2 expansion with 1/a,
// 3 contraction with 1/a, 4 expansion with a; an angle of 0 or 180 is abrupt, any other conical.
float GetAreaChangeLossFactor(std::int16_t kind, std::int16_t angle, float areaRatio);
// Quantity class of a junction event's trigger parameter.
std::int16_t GetEventParameterKind(std::int16_t code);

// ---- list fillers ------------------------------------------------------------------------------
// The friction models of FrictionModelComboCodes with their codes as item data; the preferred
// model of the input preferences is selected, else the first.
void FillFrictionModelCombo(ui::ComboBox& combo);
// "(Unspecified)" first (item data 0) with withUnspecified, then every material of the library
// in library order (only cylindrical ones with cylindricalOnly); item data the library index.
void FillMaterialCombo(ui::ComboBox& combo, bool withUnspecified, bool cylindricalOnly);

}  // namespace PIPEMod
