#pragma once
// PIPEMod: plain procedures shared by the pipe object, the pipe windows and other windows:
// display names of the pipe's coded settings, schedule names, model-wide queries over the pipe
// list, the workspace line thickness, loss factors of area changes and the slurry and
// pulp-stock friction data.
#include <cstdint>
#include <string>

class CRawDataSet;

namespace PIPEMod {

// ---- names ----
std::string GetFrictionModelName(std::int16_t code);
std::string GetPipeGeometryName(std::int16_t code);
std::string GetInsulationLocationName(std::int16_t code);
std::string GetResistanceGeometryName(std::int16_t code);
// symbolFlag 0 the names, -1 the symbols.
std::string GetMaterialPropertyName(std::int16_t index, std::int16_t symbolFlag);
std::string GetThermalPropertyName(std::int16_t index, std::int16_t symbolFlag);
std::int16_t GetMaterialPropertyCount(std::int16_t geometryFlag);

// ---- schedule names "STD", "XS", "XXS" ----
std::string GetScheduleBaseName(const std::string& typeName);
bool IsSameScheduleName(const std::string& scheduleName, const std::string& typeName);
// The folding of GetMaterialTypeNames: contains "STD", "XXS" or "XS".
std::string FoldScheduleName(const std::string& typeName);

// ---- insulation ----
// False for an unspecified name, else whether an insulation of that name exists.
bool IsInsulationInList(const std::string& name);

// ---- model-wide queries over GLOBAL::PipeList ----
bool AllPipesDefined();
std::int16_t CountPipesWithAddLosses();
std::int16_t CountOptimizedPipes();
bool PipeHasAddedLosses(std::int16_t pipeIndex);
bool IsPipeSelected(std::int16_t pipeIndex);
// A positive index asks for the next pipe by number, a negative one for the previous.
std::int16_t FindAdjacentPipeByNumber(std::int16_t signedPipeIndex);
void UpdatePipeDiameterRange();
std::int16_t GetPipeDrawThickness(std::int16_t pipeIndex, float zoom);

// ---- fittings ----
// Kind 1 "Contraction to Smaller Area", 2 "Expansion to Pipe Area", 3 "Contraction to Pipe
// Area", 4 "Expansion to Larger Area"; an angle of 0 or 180 is an abrupt change.
float GetAreaChangeLossFactor(std::int16_t kind, std::int16_t angle, float areaRatio);
// The number after "AR=" / "Angle=" of a fitting description, up to the next blank or tab.
float ParseAreaRatio(const std::string& text);
std::int16_t ParseAngle(const std::string& text);
std::int16_t GetEventParameterKind(std::int16_t eventParameterCode);

// ---- slurry and pulp stock ----
void GetPulpStockCoefficients(std::int16_t stockCode, float& alpha, float& beta, float& gamma,
                              float& k, float& sigma, float& kPrime);
void GetPulpTypeFactor(std::int16_t stockCode, float& factor);
float GetInclinationFactor(float angleDegrees);

}  // namespace PIPEMod

// ---- look-ups in the pipe material library ----
namespace PIPEMod {
// The library indices of a material, its size and the size's type (names trimmed, the
// material ignoring case); all three 0 unless all three are found.
void FindPipeSizeIndexes(const std::string& material, const std::string& size,
                         const std::string& type, std::int16_t& materialIndex,
                         std::int16_t& sizeIndex, std::int16_t& typeIndex);
// The MST key "M" & material index, "S" & size index, "T" & type index as far as they are
// found; "None" for a material not in the library.
std::string GetPipeSizeKey(const std::string& material, const std::string& size,
                           const std::string& type);
}  // namespace PIPEMod

// ---- list and combo fillers ----
namespace ui {
class ComboBox;
class ListControl;
}  // namespace ui

namespace PIPEMod {
// Friction models in the order 0, 1, 2, 3, 4, 10, 7, 5, 6 with the code as item data; the
// preferred model of the input preferences selected (else the first).
void FillFrictionModelCombo(ui::ComboBox& combo);
// The five geometries, codes 0 to 4; "Cylindrical Pipe" selected.
void FillPipeGeometryCombo(ui::ComboBox& combo);
// Viscosity models offered by the model's slurry mode.
void FillViscosityModelCombo(ui::ComboBox& combo, bool newtonianOnly);
// The model's pipes by ascending number: "number<tab>name" in a list box, the number-and-name
// text in a combo box; item data the number or the pipe index.
void FillPipeList(ui::ListControl& list, bool markSelected, bool itemDataIsNumber);
// The integer after the last tab of an item's trimmed text; 0 for no item or no tab.
std::int16_t GetListItemTrailingNumber(const ui::ListControl& list, int itemIndex);
}  // namespace PIPEMod

namespace PIPEMod {
// The library type's inner diameter and unit for the pipe in a slot; -1 unless its material,
// size and type are all found.
void GetLibraryPipeID(std::int16_t pipeIndex, float& id, std::string& idUnits);
// The library type's two non-cylindrical dimensions and inner diameter with their units; all
// three -1 unless material, size and type are found and the material is not cylindrical.
void GetLibraryPipeDimensions(std::int16_t pipeIndex, float& dim1, std::string& units1,
                              float& dim2, std::string& units2, float& id, std::string& idUnits);
// The same by names.
void GetLibraryTypeID(const std::string& material, const std::string& size,
                      const std::string& type, float& id, std::string& idUnits);
void GetLibraryTypeDimensions(const std::string& material, const std::string& size,
                              const std::string& type, float& dim1, std::string& units1,
                              float& dim2, std::string& units2, float& id, std::string& idUnits);
}  // namespace PIPEMod

namespace PIPEMod {
// Scales a non-settling slurry's test data (test pipe diameter testDiaFt) to a pipe of
// pipeDiaFt: velocity in "feet/sec", head loss in "ft/100 ft" and the flow-regime marker
// (0 laminar, 1 turbulent, -1 the crossing). Only in non-settling slurry mode.
void ScaleUpResistanceData(double testDiaFt, const CRawDataSet& test, double pipeDiaFt,
                           CRawDataSet& out, double rho);
}  // namespace PIPEMod
