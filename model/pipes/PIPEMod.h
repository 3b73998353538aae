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

class CPipe;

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

// ---- the model's pipes, drawing, folding and slurry factors ----
class CRawDataSet;
class CPipeType;

namespace PIPEMod {
// The pipe at a list index (slot 0 is the scratch pipe); null outside the list.
CPipe* PipeAt(std::int16_t index);
// The diameter (feet) the fittings of the pipe in a slot are priced at: its solver diameter, or
// its input diameter before a run has prepared one; 0 for an empty slot.
double LossDiameterFeet(std::int32_t pipeIndex);
double LossDiameterFeet(const CPipe& pipe);
// The folding of GetMaterialTypeNames: "STD", "XXS" or "XS" when the name contains it.
std::string FoldScheduleName(const std::string& typeName);
bool AllPipesDefined();
std::int16_t CountPipesWithAddLosses();
std::int16_t CountOptimizedPipes();
bool PipeHasAddedLosses(std::int16_t pipeIndex);
bool IsPipeSelected(std::int16_t pipeIndex);
// A positive index asks for the next pipe by number, a negative one for the previous.
std::int16_t FindAdjacentPipeByNumber(std::int16_t signedPipeIndex);
void UpdatePipeDiameterRange();
// While a hold lives, pipes that are read or resized leave the model's diameter range alone; the
// last hold to end computes the range once over every pipe (reading n pipes costs n, not n²).
class DiameterRangeHold {
 public:
  DiameterRangeHold();
  ~DiameterRangeHold();
  DiameterRangeHold(const DiameterRangeHold&) = delete;
  DiameterRangeHold& operator=(const DiameterRangeHold&) = delete;
};
bool DiameterRangeHeld();
std::int16_t GetPipeDrawThickness(std::int16_t pipeIndex, float zoom);
void GetPulpStockCoefficients(std::int16_t stockCode, float& alpha, float& beta, float& gamma,
                              float& k, float& sigma, float& kPrime);
void GetPulpTypeFactor(std::int16_t stockCode, float& factor);
float GetInclinationFactor(float angleDegrees);
// The factor that turns a flow entered at a junction as a slurry flow kind (0 mixture, 1 solids,
// 2 carrier liquid) of flow kind 0 (volume) or 1 (mass) into the mixture flow of the pipe; 1
// unless both indexes are given and the model is a settling slurry.
float GetSlurryFlowFactor(std::int16_t parentJctIndex, std::int16_t pipeIndex, std::int16_t slurryFlowType,
                          std::int16_t flowType);
// Scales a non-settling slurry's test data (test pipe diameter testDiaFt) to a pipe of
// pipeDiaFt: velocity in "feet/sec", head loss in "ft/100 ft" and the flow-regime marker
// (0 laminar, 1 turbulent, -1 the crossing). Only in non-settling slurry mode.
void ScaleUpResistanceData(double testDiaFt, const CRawDataSet& test, double pipeDiaFt,
                           CRawDataSet& out, double rho);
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
// The library type of the names, or null unless material, size and type are all found.
const CPipeType* FindLibraryType(const std::string& material, const std::string& size,
                                 const std::string& type);
// The wall data of a library type: its wall thickness in feet and its material's density in
// lbm/ft3 (the constant term of the density fit, 0 when the fit has no units). False, with the
// thickness -1 and the density 0, unless material, size and type are all found. With the
// optional outputs, the material's geometry and the type's own inner diameter and
// non-cylindrical dimensions in feet.
bool GetLibraryWallData(const std::string& material, const std::string& size,
                        const std::string& type, float& wallThicknessFeet,
                        float& densityLbmPerFt3, std::int16_t* geometry = nullptr,
                        double* idFeet = nullptr, double* dim1Feet = nullptr,
                        double* dim2Feet = nullptr);
}  // namespace PIPEMod

// ---- list and combo fillers ----
namespace ui {
class ComboBox;
class ListControl;
}  // namespace ui

namespace PIPEMod {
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

// ---- pipe detail text ----
namespace PIPEMod {
// The "Detailed Input Data" block of a model pipe (1-based lines in lines[1..count], slot 0
// unused): identity, geometry, material, diameter and dimensions, length, friction model and every
// fitting with its K at the pipe's diameter. One line for a pipe without a diameter unit.
void GetPipeInputDetailsText(std::int16_t pipeIndex, std::vector<std::string>& lines, std::int16_t& count);
// The pipe's cost settings for the pipe window's cost summary: the cost databases it uses, its
// multipliers and its service duration; one line when the objective is not monetary cost.
void ListPipeCostDatabases(ui::ListControl& list, const CPipe& pipe);
}  // namespace PIPEMod
