#pragma once
// Units: the 40 unit families and the conversion of values between their units.
//
// A family is named by its fixed index 0 to 39 in Units::UnitFamilies. Values carry unit
// names, never unit indexes. The lookups and conversions of this module compare names without
// regard to case; the factor operations also ignore surrounding blanks.
//
// Factor operations come in pairs: "XToBase" turns a value in the named unit into the family's
// reference unit (value x factor), "BaseToX" the other way. An unknown name sounds the beep,
// shows a warning and gives the factor 1. Special result values pass every conversion unchanged.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "common/units/CUnitFamily.h"

class SharedText;

namespace ui {
class ComboBox;
class ListBox;
class ListControl;
}  // namespace ui

namespace Units {

constexpr int kNumFamilies = 40;

// Family indexes named by the rest of the program.
enum Family : std::int16_t {
  kLength = 0, kArea = 1, kVolume = 2, kVelocity = 3, kVolFlow = 4, kMassFlow = 5,
  kPressure = 6, kTemperature = 7, kDensity = 8, kPower = 9, kDiameter = 10,
  kPressureDiff = 11, kPressureAbs = 12, kPressureGradient = 13, kHeatFlux = 14,
  kConductivity = 15, kSpecificHeat = 16, kConvectionCoef = 17, kResistance = 18,
  kViscosity = 19, kMonetary = 20, kEnthalpy = 21, kPercent = 22, kThermalResistance = 23,
  kTime = 24, kHeatRate = 25, kTempDiff = 26, kWeightPerLength = 27, kMass = 28, kEnergy = 29,
  kHeadGradient = 30, kValveCv = 31, kInertia = 32, kTorque = 33, kSpecificVolume = 34,
  kTimeLong = 35, kForce = 36, kAngle = 37, kSec = 38, kTimeInverse = 39
};

// ---- the family table ------------------------------------------------------------------------
extern std::vector<CUnitFamily> UnitFamilies;  // indexes 0 to 39 once built

// Builds (or rebuilds from scratch) the 40 families with their built-in units.
void InitUnitFamilies();

// Reference densities in lbm/ft3 of air ("S.G. air") and of gas at standard and normal
// conditions (gas flow units of the mass flow family).
extern float AirDensity;
extern float StandardGasDensity;
extern float NormalGasDensity;

// The warnings given so far of unit names the conversions do not know: a count that only grows,
// by which a caller tells that a conversion it made warned.
std::uint32_t UnknownUnitWarnings();

// ---- lookups (family index; names without regard to case) -----------------------------------
std::string GetUnitFamilyName(int family);
int FindFamilyByName(const std::string& familyName);
int FindFamilyOfUnit(const std::string& unitName);
bool IsUnitInFamily(int family, const std::string& unitName);
std::int16_t GetUnitIndex(int family, const std::string& unitName);
std::string GetUnitName(int family, int position);
std::int16_t GetUnitStatus(int family, int position);
std::int16_t GetFamilyStatus(int family);
std::string GetDefaultUnit(int family, std::int16_t unitSystem);
bool IsEnglishUnit(int family, const std::string& unitName);
bool IsSIUnit(int family, const std::string& unitName);
bool IsEnthalpyUnit(const std::string& unitName);
bool IsGaugePressureUnit(const std::string& unitName);
bool IsGasFlowUnit(const std::string& unitName);

// ---- factor pairs -----------------------------------------------------------------------------
float LengthToFeetFactor(const std::string& units);  // families 0 and 10
float FeetToLengthFactor(const std::string& units);
// The same of a unit name held as a shared text: the names found last are known by their one
// kept copy, so that a pass over every pipe or junction compares no characters.
float SharedLengthToFeetFactor(const SharedText& units);
float SharedFeetToLengthFactor(const SharedText& units);
// Both factors of a shared text when the table knows its unit; false, reporting nothing, when it
// does not (the factor functions above report it).
bool SharedLengthFactors(const SharedText& units, float& toFeet, float& fromFeet);
float AreaToSqFeetFactor(const std::string& units);
float SqFeetToAreaFactor(const std::string& units);
float VolumeToCuFeetFactor(const std::string& units);
float CuFeetToVolumeFactor(const std::string& units);
float VelocityToFpsFactor(const std::string& units);
float FpsToVelocityFactor(const std::string& units);
float VolFlowToCfsFactor(const std::string& units);
float CfsToVolFlowFactor(const std::string& units);
float SharedVolFlowToCfsFactor(const SharedText& units);  // as the shared length factors
float SharedCfsToVolFlowFactor(const SharedText& units);
float MassFlowToLbmPerSecFactor(const std::string& units);
float LbmPerSecToMassFlowFactor(const std::string& units);
float SharedMassFlowToLbmPerSecFactor(const SharedText& units);  // as the shared length factors
float SharedLbmPerSecToMassFlowFactor(const SharedText& units);
float DensityToLbmPerFt3Factor(const std::string& units);
float LbmPerFt3ToDensityFactor(const std::string& units);
float PowerToBtuPerSecFactor(const std::string& units);  // families 9 and 25
float BtuPerSecToPowerFactor(const std::string& units);
float PressureDiffToPsidFactor(const std::string& units);
float PsidToPressureDiffFactor(const std::string& units);
float AbsPressureToPsiaFactor(const std::string& units);  // every name taken as absolute
float PsiaToAbsPressureFactor(const std::string& units);
float PressureGradientToPsiPerFtFactor(const std::string& units);
float PsiPerFtToPressureGradientFactor(const std::string& units);
float HeatFluxToBaseFactor(const std::string& units);
float BaseToHeatFluxFactor(const std::string& units);
float ConductivityToBaseFactor(const std::string& units);
float BaseToConductivityFactor(const std::string& units);
float SpecificHeatToBaseFactor(const std::string& units);
float BaseToSpecificHeatFactor(const std::string& units);
float ConvectionCoefToBaseFactor(const std::string& units);
float BaseToConvectionCoefFactor(const std::string& units);
float ResistanceToBaseFactor(const std::string& units);
float BaseToResistanceFactor(const std::string& units);
float ViscosityToBaseFactor(const std::string& units);
float BaseToViscosityFactor(const std::string& units);
float MonetaryToDollarsFactor(const std::string& units);
float DollarsToMonetaryFactor(const std::string& units);
float EnthalpyToBtuPerLbmFactor(const std::string& units);
float BtuPerLbmToEnthalpyFactor(const std::string& units);
float PercentToDecimalFactor(const std::string& units);
float DecimalToPercentFactor(const std::string& units);
float ThermalResistanceToBaseFactor(const std::string& units);
float BaseToThermalResistanceFactor(const std::string& units);
float TimeToSecondsFactor(const std::string& units);
float SecondsToTimeFactor(const std::string& units);
float TempDiffToDegFFactor(const std::string& units);  // name used untrimmed
float DegFToTempDiffFactor(const std::string& units);  // name used untrimmed
float DeltaTempToDegFFactor(const std::string& units);
float WeightPerLengthToBaseFactor(const std::string& units);
float BaseToWeightPerLengthFactor(const std::string& units);
float MassToLbmFactor(const std::string& units);
float LbmToMassFactor(const std::string& units);
float EnergyToKwHrFactor(const std::string& units);
float KwHrToEnergyFactor(const std::string& units);
float HeadGradientToBaseFactor(const std::string& units);  // reference unit "ft/ft"
float BaseToHeadGradientFactor(const std::string& units);
float SpecificVolumeToBaseFactor(const std::string& units);
float BaseToSpecificVolumeFactor(const std::string& units);
float TimeToHoursFactor(const std::string& units);
float HoursToTimeFactor(const std::string& units);
float ForceToLbfFactor(const std::string& units);
float LbfToForceFactor(const std::string& units);
float SecToDecimalFactor(const std::string& units);
float DecimalToSecFactor(const std::string& units);
float InverseTimeToPerSecFactor(const std::string& units);
float PerSecToInverseTimeFactor(const std::string& units);

// ---- pressure, temperature and general conversion ---------------------------------------------
// Any pressure unit to any other through psia; gauge units refer to the model's atmospheric
// pressure (COMPDATA::SysProps). An empty name means "psia".
float ConvertPressure(float value, const std::string& fromUnit, const std::string& toUnit);
// ConvertPressure to "psia" (or the empty name), the solver's unit, without a name to look up.
float ConvertPressureToPsia(float value, const std::string& fromUnit);
// A pressure unit resolved once from its name, for conversions repeated with the same units
// (the limits of a search's constraints): its factor to psi as the unit table holds it and
// whether it is absolute or a difference (else gauge) or psia itself. The atmospheric pressure
// is still read at each conversion. A name that is no pressure unit keeps its name, and the
// conversion then goes by names, warning as ConvertPressure does.
struct PressureUnitHandle {
  std::string Name;  // as given
  float PsiPerUnit = 1.0f;
  bool Known = false;
  bool AbsOrDiff = true;
  bool Psia = true;
};
PressureUnitHandle ResolvePressureUnit(const std::string& unitName);
// The same value, bit for bit, as ConvertPressure with the handles' names.
float ConvertPressure(float value, const PressureUnitHandle& fromUnit, const PressureUnitHandle& toUnit);
// Where ConvertPressure reads the atmospheric pressure in psia: the model's system properties
// install their own source; without one it is the standard 14.69598.
using AtmPressureSource = float (*)();
void SetAtmPressureSource(AtmPressureSource source);
// Any temperature scale to any other through degrees Rankine. An empty name means "deg. R".
float ConvertTemperature(float value, const std::string& fromUnit, const std::string& toUnit);
// The factor by which a value in unitA is multiplied to give it in unitB (1 for families
// without factors: 6, 7, 31, 32, 33, 36, 37 and numbers outside 0 to 39).
float GetUnitConversionFactor(int family, const std::string& unitA, const std::string& unitB);
bool IsAbsOrDiffPressureUnit(const std::string& unitName);
void ConvertGaugeToAbsolute(float value, const std::string& unit, float& absValue,
                            std::string& absUnit);
std::string GetDifferentialUnitOf(const std::string& pressureUnit);
// Temperature in the unit = Rankine x scale + offset; an unknown unit leaves both unchanged.
void GetTemperatureScaleOffset(const std::string& unit, float& scale, float& offset);
// Reads a length written with unit marks (5' 3", 2 ft 6 in, 3 meters) into the target unit.
float ParseLengthText(const std::string& text, const std::string& targetUnit);
// Rescales curve-fit constants c[1..4] for x measured in units whose numbers are s times larger.
void RescaleCurveFitConstants(std::int16_t kind, float scale, std::array<float, 5>& constants);

// ---- unit statuses, used-unit lines and custom units -------------------------------------------
void HideUnit(int family, int position);
void ShowUnit(int family, int position);
void HideAllUnits(int family);
void ShowAllUnits(int family);
void ShowEnglishUnits(int family);
void ShowSIUnits(int family);
int FindFamilyWithoutUsedUnits(int family);
void MakePreferredUnitsAvailable();
std::string GetUsedUnitsText(int family);
std::string GetMagnitudeName(std::int32_t powerOfTen);
void GetAreaUnitForDimension(const std::string& dimensionUnit, float& value, std::string& areaUnit);

void RemoveAllCustomUnits();
// The units-used lines and custom-unit lines of a unit preference block (CR LF line ends).
void WriteUnitsUsed(std::ostream& file);
void WriteCustomUnits(std::ostream& file);
// Read the same lines from the section loaded last (READMOD::LoadSection). Reading the
// units-used lines sets the status of every unit they name; units of status 0 never change.
// Custom units already present by exact name are left as they are.
void ReadUnitsUsed(std::string& message);
void ReadCustomUnits(std::string& message);

// ---- unit lists in list and combo boxes -------------------------------------------------------
// Fills a list or combo box with the offered units (status 1) of a family, each with its
// position as item data, and selects the preferred unit, else the family's default for the
// user's unit system, else the first item. A family above 39 only clears the control.
void FillUnitsList(ui::ListControl& control, int family);
void FillLengthUnitsList(ui::ListControl& control);
void FillAreaUnitsList(ui::ListControl& control);
void FillVolumeUnitsCombo(ui::ComboBox& combo);
void FillVelocityUnitsList(ui::ListControl& control);
void FillVolFlowUnitsList(ui::ListControl& control);
void FillMassFlowUnitsList(ui::ListControl& control);
void FillPressureUnitsList(ui::ListControl& control);
void FillTemperatureUnitsList(ui::ListControl& control);
void FillDensityUnitsList(ui::ListControl& control);
void FillPowerUnitsList(ui::ListControl& control);
void FillDiameterUnitsList(ui::ListControl& control);
void FillPressureDiffUnitsList(ui::ListControl& control);
void FillPressureAbsUnitsList(ui::ListControl& control);
void FillPressureGradientUnitsList(ui::ListControl& control);
void FillHeatFluxUnitsList(ui::ListControl& control);
void FillConductivityUnitsList(ui::ListControl& control);
void FillSpecificHeatUnitsList(ui::ListControl& control);
void FillConvectionCoefUnitsList(ui::ListControl& control);
void FillResistanceUnitsList(ui::ListControl& control);
void FillViscosityUnitsList(ui::ListControl& control);
void FillMonetaryUnitsList(ui::ListControl& control);
void FillEnthalpyUnitsList(ui::ListControl& control);
// Mode -1 offers only "Percent" (selected); any other mode the whole percent family.
void FillPercentUnitsList(ui::ListControl& control, int mode);
void FillThermalResistanceUnitsList(ui::ListControl& control);
void FillTimeUnitsList(ui::ListControl& control);
void FillHeatRateUnitsList(ui::ListControl& control);
void FillTempDiffUnitsList(ui::ListControl& control);
void FillWeightPerLengthUnitsList(ui::ListControl& control);
void FillMassUnitsList(ui::ListControl& control);
void FillEnergyUnitsList(ui::ListControl& control);
void FillHeadGradientUnitsList(ui::ListControl& control);
void FillValveCvUnitsList(ui::ListControl& control);
void FillTimeLongUnitsList(ui::ListControl& control);
void FillSecUnitsList(ui::ListControl& control);
void FillInverseTimeUnitsList(ui::ListControl& control);

// The active families by index, as "FamilyName" or, with withPreferred, "FamilyName", a tab and
// the preferred unit; item data the family index.
void FillUnitFamilyList(ui::ListBox& list, int withPreferred);
// The units of status 1 and 2 with their positions, those of status 1 selected, no current
// item. loadingForm (the preferences window's flag) is set while the list is refilled.
void FillUnitsUsedList(bool& loadingForm, ui::ListBox& list, int family);
// The hidden units (status 2) of a family with their positions.
void FillHiddenUnitsList(ui::ListBox& list, int family);
// Makes sure a combo box offers a unit of the family, even a hidden one, inserting it in name
// order (without regard to case) when missing; select chooses it. False when the name is not
// a specified unit of the family.
bool EnsureUnitInCombo(ui::ComboBox& combo, int family, const std::string& unitName, int select);

}  // namespace Units
