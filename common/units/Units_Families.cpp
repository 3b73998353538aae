/*
 * Builds the catalogue of measurement units and answers questions about it by family index and
 * unit name. InitUnitFamilies copies a constant table into the shared UnitFamilies vector; while
 * that vector is empty, the index lookups report that nothing was found. They reach a family
 * through detail::FamilyAt, which yields a pointer or null, and then search its units by name
 * without regard to case, with positions counted from 1. Failures come back as ordinary values
 * such as -1, 0, "None" or an empty string, so callers have to test for them. The warning counter
 * and the list of gas flow names are independent of the catalogue.
 */
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "common/units/Units_Detail.h"

namespace Units {

// Indexed by family number, so the order of its elements matters to each caller that passes an
// index. It starts out empty, and a pointer or reference to one of its families dangles once
// InitUnitFamilies has rebuilt it.
std::vector<CUnitFamily> UnitFamilies;

namespace detail {

// Folds just the ASCII letters A to Z and ignores the locale, so bytes above 127 have to match
// exactly. For "MPa" against "mpa" the first byte 77 becomes 77 - 65 + 97 = 109, which is 'm', and
// the result is true. Because FindNoCase compares this way and stops at the first match, two units
// of one family must differ in more than case, or it can't reach the second.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  // This check also keeps b[i] in range, since the loop below is bounded by the length of a alone.
  // Two empty strings pass it, skip the loop and count as equal.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca - 'A' + 'a');
    if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb - 'A' + 'a');
    if (ca != cb) return false;
  }
  return true;
}

// Returns an owning copy, which stays valid after the source text is gone; the view from TrimView
// does not.
std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

// Strips blanks at the two ends only: tabs and line breaks count as text, and an inner blank such
// as the one in "deg. F" stays. The result points into the caller's characters and must not
// outlive them. For "  psia " first is 2 and the last non-blank is at 5, so the length is 5 - 2 +
// 1 = 4 and the view is "psia".
std::string_view TrimView(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Empty or all-blank text ends here with an empty view. Past this point a non-blank character
  // exists, so find_last_not_of can't return npos and the length below is at least 1.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {
// Grows by one with each call of WarnUnknownUnits and is not reset here. The unnamed namespace
// hides it from other source files, which read it through UnknownUnitWarnings.
std::uint32_t unknownUnitWarnings = 0;
}  // namespace

// Tells the user about a unit name that a conversion could not use; it returns nothing, so the
// caller still has to choose a result to go on with. routineWord lands directly before "conversion
// routine" and should read well there: "pressure" gives "passed to the pressure conversion
// routine". unitName is appended unchanged on a line of its own, without a check for an empty
// name.
void WarnUnknownUnits(std::string_view routineWord, std::string_view unitName) {
  // Counted before the beep and the message, so the total is already up to date while the message
  // is being shown.
  ++unknownUnitWarnings;
  COMMON::Beep();
  std::string text = "An incorrect set of units was passed to the ";
  text += routineWord;
  text += " conversion routine. Subsequent processing may be in error. Unknown units are:\r\n\r\n      ";
  text += unitName;
  COMMON::ShowMessage(text, COMMON::kMsgExclamation, -1);
}

// Common gate for the lookups that take a family index: they call it first and turn null into
// their own "not found" value. The pointer refers to an element of UnitFamilies, so use it at once
// and don't keep it across a call of InitUnitFamilies.
CUnitFamily* FamilyAt(int family) {
  // Valid indexes run from 0 to kNumFamilies - 1. The size test covers calls made before the
  // vector is filled, when even a valid index would read past its end.
  if (family < 0 || family >= kNumFamilies || UnitFamilies.size() < kNumFamilies) return nullptr;
  return &UnitFamilies[static_cast<std::size_t>(family)];
}

}  // namespace detail

// Reading the count does not clear it. To learn whether a conversion raised a warning, compare the
// values before and after: 3 and then 4 means one new warning.
std::uint32_t UnknownUnitWarnings() { return detail::unknownUnitWarnings; }

namespace {

// One row of the constant table, holding plain pointers to string literals, which live as long as
// the program. InitUnitFamilies passes the fields to AddUnitType one by one.
struct BuiltInUnit {
  // The key that lookups compare, so it has to be spelled as callers write it, including blanks
  // and dots as in "deg. F"; only case is ignored.
  const char* name;
  std::int16_t system;  // 0 both, 1 English, 2 SI
  // With 0 the unit can still be found by name, but GetUnitIndex answers 0 in place of its
  // position. Other values, such as the 2 of "MGD", are treated there like 1.
  std::int16_t status;
  const char* description;
};

// One family of the table. Its index is not stored in it: the place in the list decides it, so a
// family inserted in the middle would shift the index of those behind it.
struct BuiltInFamily {
  const char* name;
  // Independent of the defaults below: the volumetric flow family has the base "ft3/sec" but the
  // defaults "gal/min" and "m3/sec". In each row these three names also appear in the family's
  // unit list, which has to stay so when a unit is renamed.
  const char* baseUnit;
  const char* englishDefault;  // also the default of "both"
  const char* siDefault;
  // Units are handed to AddUnitType in this order, so moving a row can change the positions that
  // callers see.
  std::vector<BuiltInUnit> units;
};

// The built-in content of the 40 families, units in name order.
const std::vector<BuiltInFamily>& BuiltInFamilies() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. The numbers in front of the families are their indexes and have to agree with
  // constants such as kInertia and kPressure, which the code uses as indexes into the same order.
  // One name may occur in several families, as "feet" does in 0 and 10, but should occur once
  // within a family. A new family also needs kNumFamilies to grow with the list.
  static const std::vector<BuiltInFamily> families = {
    // 0
    {"Length Units", "feet", "feet", "meters", {
        {"cm", 2, 1, "Centimeters"},
        {"feet", 1, 1, "Feet"},
        {"inches", 1, 1, "Inches"},
        {"km", 2, 1, "Kilometers"},
        {"meters", 2, 1, "Meters"},
        {"microinches", 1, 1, "One-millionth of an inch"},
        {"miles", 1, 1, "Miles"},
        {"mm", 2, 1, "Millimeters"},
    }},
    // 1
    {"Area Units", "feet2", "feet2", "meters2", {
        {"cm2", 2, 1, "Square Centimeters"},
        {"feet2", 1, 1, "Square Feet"},
        {"inches2", 1, 1, "Square Inches"},
        {"meters2", 2, 1, "Square Meters"},
        {"mm2", 2, 1, "Square Millimeters"},
    }},
    // 2
    {"Volume Units", "feet3", "feet3", "meters3", {
        {"acre-ft", 1, 1, "Acre Feet"},
        {"barrels", 0, 1, "Barrels"},
        {"cm3", 2, 1, "Cubic Centimeters"},
        {"feet3", 1, 1, "Cubic Feet"},
        {"gal", 1, 1, "Gallons"},
        {"gal-UK", 1, 1, "U.K. Gallons"},
        {"inches3", 1, 1, "Cubic Inches"},
        {"liter", 2, 1, "Liters"},
        {"meters3", 2, 1, "Cubic Meters"},
        {"ml", 2, 1, "Milliliters"},
        {"mm3", 2, 1, "Cubic Millimeters"},
    }},
    // 3
    {"Velocity Units", "feet/sec", "feet/sec", "meters/sec", {
        {"cm/hr", 2, 1, "Centimeters per Hour"},
        {"cm/min", 2, 1, "Centimeters per Minute"},
        {"cm/sec", 2, 1, "Centimeters per Second"},
        {"feet/day", 1, 1, "Feet per Day"},
        {"feet/hr", 1, 1, "Feet per Hour"},
        {"feet/min", 1, 1, "Feet per Minute"},
        {"feet/sec", 1, 1, "Feet per Second"},
        {"inches/min", 1, 1, "Inches per Minute"},
        {"inches/sec", 1, 1, "Inches per Second"},
        {"km/day", 2, 1, "Kilometers per Day"},
        {"km/hr", 2, 1, "Kilometers per Hour"},
        {"km/min", 2, 1, "Kilometers per Minute"},
        {"km/sec", 2, 1, "Kilometers per Second"},
        {"meters/day", 2, 1, "Meters per Day"},
        {"meters/hr", 2, 1, "Meters per Hour"},
        {"meters/min", 2, 1, "Meters per Minute"},
        {"meters/sec", 2, 1, "Meters per Second"},
        {"miles/day", 1, 1, "Miles per Day"},
        {"miles/hr", 1, 1, "Miles per Hour"},
    }},
    // 4
    {"Volumetric Flow Rate Units", "ft3/sec", "gal/min", "m3/sec", {
        {"acre-ft/day", 1, 1, "Acre-Feet per Day"},
        {"acre-ft/hr", 1, 1, "Acre-Feet per Hour"},
        {"acre-ft/min", 1, 1, "Acre-Feet per Minute"},
        {"acre-ft/sec", 1, 1, "Acre-Feet per Second"},
        {"barrels/day", 0, 1, "Barrels per Day"},
        {"barrels/hr", 0, 1, "Barrels per Hour"},
        {"barrels/min", 0, 1, "Barrels per Minute"},
        {"barrels/sec", 0, 1, "Barrels per Second"},
        {"cm3/hr", 2, 1, "Cubic Centimeters per Hour"},
        {"cm3/min", 2, 1, "Cubic Centimeters per Minute"},
        {"cm3/sec", 2, 1, "Cubic Centimeters per Second"},
        {"ft3/day", 1, 1, "Cubic Feet per Day"},
        {"ft3/hr", 1, 1, "Cubic Feet per Hour"},
        {"ft3/min", 1, 1, "Cubic Feet per Minute"},
        {"ft3/sec", 1, 1, "Cubic Feet per Second"},
        {"gal-UK/day", 1, 1, "U.K. Gallons per Day"},
        {"gal-UK/hr", 1, 1, "U.K. Gallons per Hour"},
        {"gal-UK/min", 1, 1, "U.K. Gallons per Minute"},
        {"gal-UK/sec", 1, 1, "U.K. Gallons per Second"},
        {"gal/day", 1, 1, "Gallons per Day"},
        {"gal/hr", 1, 1, "Gallons per Hour"},
        {"gal/min", 1, 1, "Gallons per Minute"},
        {"gal/sec", 1, 1, "Gallons per Second"},
        {"in3/hr", 1, 1, "Cubic Inches per Hour"},
        {"in3/min", 1, 1, "Cubic Inches per Minute"},
        {"in3/sec", 1, 1, "Cubic Inches per Second"},
        {"liter/hr", 2, 1, "Liters per Hour"},
        {"liter/min", 2, 1, "Liters per Minute"},
        {"liter/sec", 2, 1, "Liters per Second"},
        {"m3/day", 2, 1, "Cubic Meters per Day"},
        {"m3/hr", 2, 1, "Cubic Meters per Hour"},
        {"m3/min", 2, 1, "Cubic Meters per Minute"},
        {"m3/sec", 2, 1, "Cubic Meters per Second"},
        {"MGD", 1, 2, "Millions (10^6) of Gallons per Day"},
        {"mm3/hr", 2, 1, "Cubic Millimeters per Hour"},
        {"mm3/min", 2, 1, "Cubic Millimeters per Minute"},
        {"mm3/sec", 2, 1, "Cubic Millimeters per Second"},
    }},
    // 5
    {"Mass Flow Rate Units", "lbm/sec", "lbm/sec", "kg/sec", {
        {"gram/min", 2, 1, "Grams per Minute"},
        {"gram/sec", 2, 1, "Grams per Second"},
        {"kg/day", 2, 1, "Kilograms per Day"},
        {"kg/hr", 2, 1, "Kilograms per Hour"},
        {"kg/min", 2, 1, "Kilograms per Minute"},
        {"kg/sec", 2, 1, "Kilograms per Second"},
        {"lbm/day", 1, 1, "Pounds Mass per Day"},
        {"lbm/hr", 1, 1, "Pounds Mass per Hour"},
        {"lbm/min", 1, 1, "Pounds Mass per Minute"},
        {"lbm/sec", 1, 1, "Pounds Mass per Second"},
        {"m-ton/day", 1, 1, "Metric Tons per Day (2204.623 lbm/m-ton)"},
        {"m-ton/hr", 1, 1, "Metric Tons per Hour (2204.623 lbm/m-ton)"},
        {"m-ton/min", 1, 1, "Metric Tons per Minute (2204.623 lbm/m-ton)"},
        {"m-ton/sec", 1, 1, "Metric Tons per Second (2204.623 lbm/m-ton)"},
        {"MMNcfd", 1, 0, ""},
        {"MMNcfh", 1, 0, ""},
        {"MMNm3/d", 2, 0, ""},
        {"MMNm3/h", 2, 0, ""},
        {"MMscfd", 1, 0, ""},
        {"MMscfh", 1, 0, ""},
        {"MMsm3/d", 2, 0, ""},
        {"MMsm3/h", 2, 0, ""},
        {"Ncfd", 1, 0, ""},
        {"Ncfh", 1, 0, ""},
        {"Ncfm", 1, 0, ""},
        {"Ncfs", 1, 0, ""},
        {"Nm3/d", 2, 0, ""},
        {"Nm3/h", 2, 0, ""},
        {"Nm3/m", 2, 0, ""},
        {"Nm3/s", 2, 0, ""},
        {"scfd", 1, 0, ""},
        {"scfh", 1, 0, ""},
        {"scfm", 1, 0, ""},
        {"scfs", 1, 0, ""},
        {"slug/day", 1, 1, "Slug per Day"},
        {"slug/hr", 1, 1, "Slug per Hour"},
        {"slug/min", 1, 1, "Slug per Minute"},
        {"slug/sec", 1, 1, "Slug per Second"},
        {"sm3/d", 2, 0, ""},
        {"sm3/h", 2, 0, ""},
        {"sm3/m", 2, 0, ""},
        {"sm3/s", 2, 0, ""},
        {"ton/day", 1, 1, "Ton per Day"},
        {"ton/hr", 1, 1, "Ton per Hour"},
        {"ton/min", 1, 1, "Ton per Minute"},
        {"ton/sec", 1, 1, "Ton per Second"},
    }},
    // 6
    {"Pressure Units", "psia", "psia", "MPa", {
        {"atm", 0, 1, "Standard Earth Atmospheres (1 atm = 14.69598 psia = 0.10133 MPa)"},
        {"bar", 0, 1, "Bars Absolute"},
        {"barG", 0, 1, "Bars Gage"},
        {"cm H2O std.", 2, 1, "Centimeters of Water Column Absolute at Standard Temperature and Pressure"},
        {"cm H2O std. (g)", 2, 1, "Centimeters of Water Column Gage at Standard Temperature and Pressure"},
        {"dyn/cm2", 2, 1, "Dynes per Square Centimeter Absolute"},
        {"dyn/cm2 (g)", 2, 1, "Dynes per Square Centimeter Gage"},
        {"ft. H2O std.", 1, 1, "Feet of Water Column Absolute at Standard Temperature and Pressure"},
        {"ft. H2O std. (g)", 1, 1, "Feet of Water Column Gage at Standard Temperature and Pressure"},
        {"in. H2O std.", 1, 1, "Inches of Water Column Absolute at Standard Temperature and Pressure"},
        {"in. H2O std. (g)", 1, 1, "Inches of Water Column Gage at Standard Temperature and Pressure"},
        {"in. Hg", 1, 1, "Inches of Mercury Absolute"},
        {"in. Hg (g)", 1, 1, "Inches of Mercury Gage"},
        {"kg/cm2", 2, 1, "Kilograms per Square Centimeter Absolute"},
        {"kg/cm2 (g)", 2, 1, "Kilograms per Square Centimeter Gage"},
        {"kPa", 2, 1, "Kilopascals Absolute"},
        {"kPa (g)", 2, 1, "Kilopascals Gage"},
        {"m H2O std.", 2, 1, "Meters of Water Column Absolute at Standard Temperature and Pressure"},
        {"m H2O std. (g)", 2, 1, "Meters of Water Column Gage at Standard Temperature and Pressure"},
        {"mbar", 0, 1, "Millibars Absolute"},
        {"mbarG", 0, 1, "Millibars Gage"},
        {"mm H2O std.", 2, 1, "Millimeters of Water Column Absolute at Standard Temperature and Pressure"},
        {"mm H2O std. (g)", 2, 1, "Millimeters of Water Column Gage at Standard Temperature and Pressure"},
        {"mm Hg", 2, 1, "Millimeters of Mercury Absolute"},
        {"mm Hg (g)", 2, 1, "Millimeters of Mercury Gage"},
        {"MPa", 2, 1, "Megapascals Absolute"},
        {"MPa (g)", 2, 1, "Megapascals Gage"},
        {"Pascals", 2, 1, "Pascals Absolute"},
        {"Pascals (g)", 2, 1, "Pascals Gage"},
        {"psfa", 1, 1, "Pounds Force per Square Foot Absolute"},
        {"psfg", 1, 1, "Pounds Force per Square Foot Gage"},
        {"psia", 1, 1, "Pounds Force per Square Inch Absolute"},
        {"psig", 1, 1, "Pounds Force per Square Inch Gage"},
    }},
    // 7
    {"Temperature Units", "deg. F", "deg. F", "deg. C", {
        {"deg. C", 2, 1, "Degrees Celsius"},
        {"deg. F", 1, 1, "Degrees F"},
        {"deg. K", 2, 1, "Degrees Kelvin"},
        {"deg. R", 1, 1, "Degrees Rankine"},
    }},
    // 8
    {"Density Units", "lbm/ft3", "lbm/ft3", "kg/m3", {
        {"gram/cm3", 2, 1, "Grams per Cubic Centimeter"},
        {"gram/liter", 2, 1, "Grams per Liter"},
        {"kg/cm3", 2, 1, "Kilograms per Cubic Centimeter"},
        {"kg/liter", 2, 1, "Kilograms per Liter"},
        {"kg/m3", 2, 1, "Kilograms per Cubic Meter"},
        {"lbm/ft3", 1, 1, "Pounds Mass per Cubic Foot"},
        {"lbm/gal", 1, 1, "Pounds Mass per Gallon"},
        {"lbm/in3", 1, 1, "Pounds Mass per Cubic Inch"},
        {"S.G. air", 0, 0, "Specific Gravity of Air"},
        {"S.G. water", 0, 1, "Specific Gravity of Water"},
        {"slug/ft3", 1, 1, "Slug per Cubic Foot"},
    }},
    // 9
    {"Power Units", "Btu/s", "hp", "kW", {
        {"Btu/day", 1, 1, "British Thermal Units per Day"},
        {"Btu/hr", 1, 1, "British Thermal Units per Hour"},
        {"Btu/min", 1, 1, "British Thermal Units per Minute"},
        {"Btu/s", 1, 1, "British Thermal Units per Second"},
        {"cal/day", 2, 1, "Calories per Day"},
        {"cal/hr", 2, 1, "Calories per Hour"},
        {"cal/min", 2, 1, "Calories per Minute"},
        {"cal/s", 2, 1, "Calories per Second"},
        {"ft-lbf/day", 1, 1, "Foot Pound Force per Day"},
        {"ft-lbf/hr", 1, 1, "Foot Pound Force per Hour"},
        {"ft-lbf/min", 1, 1, "Foot Pound Force per Minute"},
        {"ft-lbf/s", 1, 1, "Foot Pound Force per Second"},
        {"hp", 1, 1, "Horsepower"},
        {"kcal/day", 2, 1, "Kilocalories per Day"},
        {"kcal/hr", 2, 1, "Kilocalories per Hour"},
        {"kcal/min", 2, 1, "Kilocalories per Minute"},
        {"kcal/s", 2, 1, "Kilocalories per Second"},
        {"kJ/day", 2, 1, "Kilojoules per Day"},
        {"kJ/hr", 2, 1, "Kilojoules per Hour"},
        {"kW", 2, 1, "Kilowatts"},
        {"MW", 2, 1, "Megawatts"},
        {"W", 2, 1, "Watts"},
    }},
    // 10
    {"Diameter Units", "feet", "inches", "cm", {
        {"cm", 2, 1, "Centimeters"},
        {"feet", 1, 1, "Feet"},
        {"inches", 1, 1, "Inches"},
        {"meters", 2, 1, "Meters"},
        {"microinches", 1, 1, "One-millionth of an inch"},
        {"microns", 2, 1, "One-millionth of a meter"},
        {"mm", 2, 1, "Millimeters"},
    }},
    // 11
    {"Pressure Differential Units", "psid", "psid", "MPa", {
        {"atm", 0, 1, "Standard Earth Atmospheres (1 atm = 14.69598 psia = 0.10133 MPa)"},
        {"bar", 0, 1, "Bars Absolute"},
        {"cm H2O std.", 2, 1, "Centimeters of Water Column at Standard Temperature and Pressure"},
        {"dyn/cm2", 2, 1, "Dynes per Square Centimeter"},
        {"ft. H2O std.", 1, 1, "Feet of Water Column at Standard Temperature and Pressure"},
        {"in. H2O std.", 1, 1, "Inches of Water Column at Standard Temperature and Pressure"},
        {"in. Hg", 1, 1, "Inches of Mercury"},
        {"kg/cm2", 2, 1, "Kilograms per Square Centimeter"},
        {"kPa", 2, 1, "Kilopascals"},
        {"m H2O std.", 2, 1, "Meters of Water Column at Standard Temperature and Pressure"},
        {"mbar", 0, 1, "Millibars Absolute"},
        {"mm H2O std.", 2, 1, "Millimeters of Water Column at Standard Temperature and Pressure"},
        {"mm Hg", 2, 1, "Millimeters of Mercury"},
        {"MPa", 2, 1, "Megapascals"},
        {"Pascals", 2, 1, "Pascals"},
        {"psfd", 1, 1, "Pounds Force per Square Foot Differential"},
        {"psid", 1, 1, "Pounds Force per Square Inch Differential"},
    }},
    // 12
    {"Pressure Absolute Units", "psia", "psia", "MPa", {
        {"atm", 0, 1, "Standard Earth Atmospheres (1 atm = 14.69598 psia = 0.10133 MPa)"},
        {"bar", 0, 1, "Bars Absolute"},
        {"cm H2O std.", 2, 1, "Centimeters of Water Column at Standard Temperature and Pressure"},
        {"dyn/cm2", 2, 1, "Dynes per Square Centimeter"},
        {"ft. H2O std.", 1, 1, "Feet of Water Column at Standard Temperature and Pressure"},
        {"in. H2O std.", 1, 1, "Inches of Water Column at Standard Temperature and Pressure"},
        {"in. Hg", 1, 1, "Inches of Mercury"},
        {"kg/cm2", 2, 1, "Kilograms per Square Centimeter"},
        {"kPa", 2, 1, "Kilopascals"},
        {"m H2O std.", 2, 1, "Meters of Water Column at Standard Temperature and Pressure"},
        {"mbar", 0, 1, "Millibars Absolute"},
        {"mm H2O std.", 2, 1, "Millimeters of Water Column at Standard Temperature and Pressure"},
        {"mm Hg", 2, 1, "Millimeters of Mercury"},
        {"MPa", 2, 1, "Megapascals"},
        {"Pascals", 2, 1, "Pascals"},
        {"psfa", 1, 1, "Pounds Force per Square Foot Absolute"},
        {"psia", 1, 1, "Pounds Force per Square Inch Absolute"},
    }},
    // 13
    {"Pressure Gradient Units", "psi/ft", "psi/100 ft", "kPa/m", {
        {"bar/m", 2, 1, "Bars per Meter of Pipe"},
        {"kPa/100 m", 2, 1, "Kilopascals per 100 Meters of Pipe"},
        {"kPa/m", 2, 1, "Kilopascals per Meter of Pipe"},
        {"MPa/100 m", 2, 1, "Megapascals per 100 Meters of Pipe"},
        {"MPa/m", 2, 1, "Megapascals per Meter of Pipe"},
        {"Pascals/100 m", 2, 1, "Pascals per 100 Meters of Pipe"},
        {"Pascals/m", 2, 1, "Pascals per Meter of Pipe"},
        {"psf/100 ft", 1, 1, "Pounds Force per Square Foot per 100 Feet of Pipe"},
        {"psf/ft", 1, 1, "Pounds Force per Square Foot per Foot of Pipe"},
        {"psf/in", 1, 1, "Pounds Force per Square Foot per Inch of Pipe"},
        {"psi/100 ft", 1, 1, "Pounds Force per Square Inch per 100 Feet of Pipe"},
        {"psi/ft", 1, 1, "Pounds Force per Square Inch per Foot of Pipe"},
        {"psi/in", 1, 1, "Pounds Force per Square Foot Inch Inch of Pipe"},
    }},
    // 14
    {"Heat Flux Units", "Btu/s-ft2", "Btu/s-ft2", "kW/m2", {
        {"Btu/hr-ft2", 1, 1, "British Thermal Units per Hour per Square Foot"},
        {"Btu/hr-in2", 1, 1, "British Thermal Units per Hour per Square Inch"},
        {"Btu/s-ft2", 1, 1, "British Thermal Units per Second per Square Foot"},
        {"Btu/s-in2", 1, 1, "British Thermal Units per Second per Square Inch"},
        {"kJ/hr-cm2", 2, 1, "Kilojoules per Hour per Square Centimeter"},
        {"kJ/hr-m2", 2, 1, "Kilojoules per Hour per Square Meter"},
        {"kW/cm2", 2, 1, "Kilowatts per Square Centimeter"},
        {"kW/m2", 2, 1, "Kilowatts per Square Meter"},
        {"lbf/s-ft", 1, 1, "Pounds Force per Second per Square Foot"},
        {"lbf/s-in", 1, 1, "Pounds Force per Second per Square Inch"},
        {"MW/cm2", 2, 1, "Megawatts per Square Centimeter"},
        {"MW/m2", 2, 1, "Megawatts per Square Meter"},
        {"W/cm2", 2, 1, "Watts per Square Centimeter"},
        {"W/m2", 2, 1, "Watts per Square Meter"},
    }},
    // 15
    {"Conductivity Units", "Btu/hr-ft-R", "Btu/hr-ft-R", "W/m-K", {
        {"Btu-in/s-ft2-R", 1, 1, "British Thermal Units Inch per Second per Square Foot per Degree Rankine"},
        {"Btu/hr-ft-R", 1, 1, "British Thermal Units per Hour per Foot per Degree Rankine"},
        {"Btu/s-ft-R", 1, 1, "British Thermal Units per Second per Foot per Degree Rankine"},
        {"cal/s-cm-K", 2, 1, "Calories per Second per Centimeter per Degree Kelvin"},
        {"kW/m-K", 2, 1, "Kilowatts per mMeter per Degree Kelvin"},
        {"lbf/hr-R", 1, 1, "Pound Force per Hour per Degree Rankine"},
        {"lbf/s-R", 1, 1, "Pound Force per Second per Degree Rankine"},
        {"W/m-K", 2, 1, "Watts per Meter per Degree Kelvin"},
    }},
    // 16
    {"Specific Heat Units", "Btu/lbm-R", "Btu/lbm-R", "kJ/kg-K", {
        {"Btu/lbm-R", 1, 1, "British Thermal Units per Pound Mass per Degree Rankine"},
        {"cal/g-K", 2, 1, "Calories per Gram per Degree Kelvin"},
        {"ft-lbf/lbm-R", 1, 1, "Foot Pound Force per Pound Mass per Degree Rankine"},
        {"kJ/kg-K", 2, 1, "Kilojoules per kilogram per Degree Kelvin"},
    }},
    // 17
    {"Convection Coefficient Units", "Btu/hr-ft2-R", "Btu/hr-ft2-R", "W/m2-K", {
        {"Btu/hr-ft2-R", 1, 1, "British Thermal Units per Hour per Square Foot per Degree Rankine"},
        {"Btu/s-ft2-R", 1, 1, "British Thermal Units per Second per Square Foot per Degree Rankine"},
        {"kW/m2-K", 2, 1, "Kilowatts per Square Meter per Degree Kelvin"},
        {"W/m2-K", 2, 1, "Watts per Square Meter per Degree Kelvin"},
    }},
    // 18
    {"Resistance Units", "sec2/ft5", "ft/gpm2", "sec2/m5", {
        {"ft/gpm2", 1, 1, "Feet per GPM squared"},
        {"hr2/cm5", 2, 1, "Hours Squared per Centimeters to the Fifth"},
        {"hr2/ft5", 1, 1, "Hours Squared per Feet to the Fifth"},
        {"hr2/in5", 1, 1, "Hours Squared per Inches to the Fifth"},
        {"hr2/m5", 2, 1, "Hours Squared per Meters to the Fifth"},
        {"min2/cm5", 2, 1, "Minutes Squared per Centimeters to the Fifth"},
        {"min2/ft5", 1, 1, "Minutes Squared per Feet to the Fifth"},
        {"min2/in5", 1, 1, "Minutes Squared per Inches to the Fifth"},
        {"min2/m5", 2, 1, "Minutes Squared per Meters to the Fifth"},
        {"sec2/cm5", 2, 1, "Seconds Squared per Centimeters to the Fifth"},
        {"sec2/ft5", 1, 1, "Seconds Squared per Feet to the Fifth"},
        {"sec2/in5", 1, 1, "Seconds Squared per Inches to the Fifth"},
        {"sec2/m5", 2, 1, "Seconds Squared per Meters to the Fifth"},
    }},
    // 19
    {"Viscosity Units", "lbm/s-ft", "lbm/hr-ft", "kg/sec-m", {
        {"centipoise", 0, 1, "Centipoise"},
        {"kg/sec-cm", 2, 1, "Kilograms per Second per Centimeter"},
        {"kg/sec-m", 2, 1, "Kilograms per Second per Meter"},
        {"kg/sec-mm", 2, 1, "Kilograms per Second per millimeter"},
        {"lbf-hr/ft2", 1, 1, "Pound Force Hour per Square Foot"},
        {"lbf-hr/in2", 1, 1, "Pound Force Hour per Square Inch"},
        {"lbf-s/ft2", 1, 1, "Pound Force Second per Square Foot"},
        {"lbf-s/in2", 1, 1, "Pound Force Second per Square Inch"},
        {"lbm/hr-ft", 1, 1, "Pound Mass per Hour per Foot"},
        {"lbm/hr-in", 1, 1, "Pound Mass per Hour per Inch"},
        {"lbm/s-ft", 1, 1, "Pound Mass per Second per Foot"},
        {"lbm/s-in", 1, 1, "Pound Mass per Second per Inch"},
        {"Pa-sec", 2, 1, "Pascal Seconds"},
        {"poise", 0, 1, "Poise"},
    }},
    // 20
    {"Monetary Units", "U.S. Dollars", "U.S. Dollars", "U.S. Dollars", {
        {"U.S. Dollars", 0, 1, "U.S. Dollars"},
    }},
    // 21
    {"Enthalpy Units", "Btu/lbm", "Btu/lbm", "kJ/kg", {
        {"Btu/lbm", 1, 1, "British Thermal Units per Pound Mass"},
        {"ft-lbf/lbm", 1, 1, "Foot Pound Force per Pound Mass"},
        {"kJ/kg", 2, 1, "Kilojoule per Kilogram"},
    }},
    // 22
    {"Percent/Fractional Units", "Decimal", "Percent", "Percent", {
        {"Decimal", 0, 1, "Decimal"},
        {"Percent", 0, 1, "Percent"},
    }},
    // 23
    {"Thermal Resistance Units", "hr-R/Btu", "hr-R/Btu", "K/W", {
        {"hr-R/Btu", 1, 1, "Hour Degree Rankine per British Thermal Unit"},
        {"K/kW", 2, 1, "Degree Kelvin per Kilowatt"},
        {"K/W", 2, 1, "Degree Kelvin per Watt"},
        {"s-R/Btu", 1, 1, "Second Degree Rankine per British Thermal Unit"},
    }},
    // 24
    {"Time Units", "seconds", "seconds", "seconds", {
        {"days", 0, 1, "Days"},
        {"hours", 0, 1, "Hours"},
        {"minutes", 0, 1, "Minutes"},
        {"seconds", 0, 1, "Seconds"},
        {"years", 0, 1, "Years"},
    }},
    // 25
    {"Heat Rate", "Btu/s", "Btu/s", "kW", {
        {"Btu/day", 1, 1, "British Thermal Units per Day"},
        {"Btu/hr", 1, 1, "British Thermal Units per Hour"},
        {"Btu/min", 1, 1, "British Thermal Units per Minute"},
        {"Btu/s", 1, 1, "British Thermal Units per Second"},
        {"cal/day", 2, 1, "Calories per Day"},
        {"cal/hr", 2, 1, "Calories per Hour"},
        {"cal/min", 2, 1, "Calories per Minute"},
        {"cal/s", 2, 1, "Calories per Second"},
        {"ft-lbf/day", 1, 1, "Foot Pound Force per Day"},
        {"ft-lbf/hr", 1, 1, "Foot Pound Force per Hour"},
        {"ft-lbf/min", 1, 1, "Foot Pound Force per Minute"},
        {"ft-lbf/s", 1, 1, "Foot Pound Force per Second"},
        {"hp", 1, 1, "Horsepower"},
        {"kcal/day", 2, 1, "Kilocalories per Day"},
        {"kcal/hr", 2, 1, "Kilocalories per Hour"},
        {"kcal/min", 2, 1, "Kilocalories per Minute"},
        {"kcal/s", 2, 1, "Kilocalories per Second"},
        {"kJ/day", 2, 1, "Kilojoules per Day"},
        {"kJ/hr", 2, 1, "Kilojoules per Hour"},
        {"kW", 2, 1, "Kilowatts"},
        {"MW", 2, 1, "Megawatts"},
        {"W", 2, 1, "Watts"},
    }},
    // 26
    {"Temperature Differential Units", "deg. F", "deg. F", "deg. C", {
        {"deg. C", 2, 1, "Degrees Celsius"},
        {"deg. F", 1, 1, "Degrees F"},
        {"deg. K", 2, 1, "Degrees Kelvin"},
        {"deg. R", 1, 1, "Degrees Rankine"},
    }},
    // 27
    {"Weight per Length Units", "lbm/ft", "lbm/ft", "kg/m", {
        {"kg/cm", 2, 1, "Kilograms per centimeter"},
        {"kg/m", 2, 1, "Kilograms per meter"},
        {"lbm/ft", 1, 1, "Pounds mass per foot"},
        {"lbm/in", 1, 1, "Pounds mass per inch"},
    }},
    // 28
    {"Mass Units", "lbm", "lbm", "kg", {
        {"g", 2, 1, "Grams"},
        {"kg", 2, 1, "Kilograms"},
        {"lbm", 1, 1, "Pounds mass"},
        {"m-ton", 2, 1, "Metric Tons (2204.623 lbm/m-ton)"},
        {"ton", 1, 1, "Tons"},
    }},
    // 29
    {"Energy Units", "kW-hr", "kW-hr", "kW-hr", {
        {"Btu", 1, 1, "British Thermal Units"},
        {"cal", 2, 1, "Calories"},
        {"hp-hr", 1, 1, "Horsepower hours"},
        {"kcal", 2, 1, "Kilocalories"},
        {"kJ", 2, 1, "Kilojoules"},
        {"kW-hr", 0, 1, "Kilowatt hours"},
        {"MJ", 2, 1, "Megajoules"},
        {"MW-hr", 0, 1, "Megawatt hours"},
        {"W-hr", 0, 1, "Watt hours"},
    }},
    // 30
    {"Head Gradient Units", "ft/100 ft", "ft/100 ft", "m/100 m", {
        {"ft/100 ft", 1, 1, "Feet of head lost per 100 feet of pipe length"},
        {"ft/ft", 1, 1, "Feet of head lost per foot of pipe"},
        {"m/100 m", 2, 1, "Meters of head lost per 100 meters of pipe length"},
        {"m/km", 2, 1, "Meters of head lost per kilometer of pipe"},
        {"m/m", 2, 1, "Meters of head lost per meter of pipe"},
    }},
    // 31
    {"Valve Cv Units", "gpm/psid^0.5", "gpm/psid^0.5", "gpm/psid^0.5", {
        {"gpm/psid^0.5", 0, 1, "Valve liquid Cv in gallons per minute per square root of psid"},
    }},
    // 32
    {"Inertia Units", "lbm-ft2", "lbm-ft2", "kg-m2", {
        {"kg-m2", 2, 1, "Kilograms meters squared"},
        {"lbm-ft2", 1, 1, "Pounds mass feet squared"},
        {"lbm-in2", 1, 1, "Pounds mass inches squared"},
    }},
    // 33
    {"Torque Units", "lbf-ft", "lbf-ft", "N-m", {
        {"kg-m", 2, 1, "Kilogram meter"},
        {"lbf-ft", 1, 1, "Pounds force feet"},
        {"lbf-in", 1, 1, "Pounds force inch"},
        {"N-m", 2, 1, "Newton meter"},
    }},
    // 34
    {"Specific Volume Units", "ft3/lbm", "ft3/lbm", "m3/kg", {
        {"cm3/gram", 2, 1, "Cubic Centimeters per Gram"},
        {"cm3/kg", 2, 1, "Cubic Centimeters per Kilogram"},
        {"ft3/lbm", 1, 1, "Cubic Feet per Pound Mass"},
        {"ft3/slug", 1, 1, "Cubic Feet per Slug"},
        {"gal/lbm", 1, 1, "Gallons per Pound Mass"},
        {"in3/lbm", 1, 1, "Cubic Inches per Pounds Mass"},
        {"liter/gram", 2, 1, "Liters per Gram"},
        {"liter/kg", 2, 1, "Liters per Kilogram"},
        {"m3/kg", 2, 1, "Cubic Meters per Kilogram"},
    }},
    // 35
    {"Time Long Units", "hours", "years", "years", {
        {"days", 0, 1, "Days"},
        {"hours", 0, 1, "Hours"},
        {"minutes", 0, 1, "Minutes"},
        {"seconds", 0, 1, "Seconds"},
        {"years", 0, 1, "Years"},
    }},
    // 36
    {"Force Units", "lbf", "lbf", "N", {
        {"kip", 1, 1, "Kilopounds Force"},
        {"kN", 2, 1, "Kilonewtons"},
        {"lbf", 1, 1, "Pounds Force"},
        {"N", 2, 1, "Newtons"},
        {"oz", 1, 1, "Ounces"},
    }},
    // 37
    {"Angle Units", "degrees", "degrees", "degrees", {
        {"degrees", 0, 1, "Degrees"},
    }},
    // 38
    {"SEC Units", "decimal", "hp-hr/ton-mile", "kW-hr/mton-km", {
        {"decimal", 0, 1, "Dimensionless"},
        {"hp-hr/lbm-ft", 1, 1, "Horsepower-hour/poundmass-feet"},
        {"hp-hr/lbm-mile", 1, 1, "Horsepower-hour/poundmass-mile"},
        {"hp-hr/ton-ft", 1, 1, "Horsepower-hour/ton-feet"},
        {"hp-hr/ton-mile", 1, 1, "Horsepower-hour/ton-mile"},
        {"kW-hr/kg-km", 2, 1, "kilowatt-hour/kilogram-kilometer"},
        {"kW-hr/kg-m", 2, 1, "kilowatt-hour/kilogram-meter"},
        {"kW-hr/mton-km", 2, 1, "kilowatt-hour/metricton-kilometer"},
        {"kW-hr/mton-m", 2, 1, "kilowatt-hour/metricton-meter"},
    }},
    // 39
    {"Time Inverse Units", "1/seconds", "1/seconds", "1/seconds", {
        {"1/days", 0, 1, "1/Days"},
        {"1/hours", 0, 1, "1/Hours"},
        {"1/minutes", 0, 1, "1/Minutes"},
        {"1/seconds", 0, 1, "1/Seconds"},
    }},
  };
  return families;
}

}  // namespace

// Rebuilds the whole catalogue from the constant table and may be called again, which discards
// whatever was changed in UnitFamilies since. For each family it sets status and name, adds the
// units, then names the base unit and the defaults. Pointers obtained earlier from
// detail::FamilyAt are invalid afterwards.
void InitUnitFamilies() {
  const auto& builtIn = BuiltInFamilies();
  // Without this step a second call would keep the existing families, since resize leaves present
  // elements alone, and the units would be added on top of the old ones. Emptying first makes
  // resize create fresh objects.
  UnitFamilies.clear();
  UnitFamilies.resize(kNumFamilies);
  // The bound is the length of the table, 40 families, while the vector was sized by kNumFamilies.
  // That constant must not be smaller than the table, or UnitFamilies[f] would run past the end.
  for (std::size_t f = 0; f < builtIn.size(); ++f) {
    CUnitFamily& family = UnitFamilies[f];
    // Each family starts with 1; the three exceptions are set after the loop.
    family.FamilyStatus = 1;
    family.FamilyName = builtIn[f].name;
    for (const BuiltInUnit& u : builtIn[f].units) {
      family.AddUnitType(u.name, u.system, u.status, u.description, 0);
    }
    // The base unit and the defaults are given by name, so they come after the loop that adds the
    // units they refer to.
    family.BaseUnit = builtIn[f].baseUnit;
    // The system code -1 goes with the name that serves English and "both"; for volumetric flow
    // that is "gal/min".
    family.SetDefaultUnitType(builtIn[f].englishDefault, -1);
    // Set after the call with -1, so that the SI name, "m3/sec" for volumetric flow, is the last
    // one given for system 2.
    family.SetDefaultUnitType(builtIn[f].siDefault, 2);
  }
  // These lines have to follow the loop, which writes 1 into each family it fills. The three
  // families keep their units and defaults, so lookups by name still work in them; just
  // GetFamilyStatus reports 0.
  UnitFamilies[kInertia].FamilyStatus = 0;
  UnitFamilies[kTorque].FamilyStatus = 0;
  UnitFamilies[kForce].FamilyStatus = 0;
}

// ---- lookups ------------------------------------------------------------------------------------

namespace {

// Position of the first unit whose name equals unitName without regard to case; 0 when none.
int FindNoCase(const CUnitFamily& family, const std::string& unitName) {
  // Positions start at 1, which leaves 0 free to mean "none". The result of UnitType is used
  // without a null check, so it has to return a unit for each position from 1 to NumUnits.
  for (int i = 1; i <= family.NumUnits(); ++i) {
    if (detail::EqualsNoCase(family.UnitType(i)->Name, unitName)) return i;
  }
  return 0;
}

}  // namespace

// An index out of range, or a catalogue that isn't filled yet, gives an empty string here, not the
// "None" that GetUnitName and GetDefaultUnit return.
std::string GetUnitFamilyName(int family) {
  const CUnitFamily* f = detail::FamilyAt(family);
  return f ? f->FamilyName : std::string();
}

// Compares whole names, ignoring case, and returns the index or -1. With the built-in table "area
// units" gives 1, whereas "Area" gives -1, because the word "Units" is part of the stored name.
int FindFamilyByName(const std::string& familyName) {
  // Runs to the real size of the vector, not to kNumFamilies, so an empty catalogue skips the loop
  // and ends at -1.
  for (int i = 0; i < static_cast<int>(UnitFamilies.size()); ++i) {
    if (detail::EqualsNoCase(UnitFamilies[static_cast<std::size_t>(i)].FamilyName, familyName)) return i;
  }
  return -1;
}

// Returns the lowest family index that has the unit, so the order of the families settles
// ambiguous names. With the built-in table "feet" gives 0 for length although diameter has it too,
// and "kW" gives 9, not 25. When the kind of quantity is known, ask IsUnitInFamily about that
// family instead. A unit found nowhere gives -1.
int FindFamilyOfUnit(const std::string& unitName) {
  for (int i = 0; i < kNumFamilies; ++i) {
    if (IsUnitInFamily(i, unitName)) return i;
  }
  return -1;
}

// Looks at the name alone and ignores both the unit's status and the family's, so "scfm" counts as
// a mass flow unit even while GetUnitIndex answers 0 for it. A bad family index gives false.
bool IsUnitInFamily(int family, const std::string& unitName) {
  const CUnitFamily* f = detail::FamilyAt(family);
  // The null test has to come first, since FindNoCase takes a reference.
  return f && FindNoCase(*f, unitName) > 0;
}

// Has three kinds of result: a position from 1 upward for a usable unit, 0 for a unit that exists
// with status 0, and -1 for an unknown name or family. A caller that wants usable units should
// therefore test for a result above 0, not just for -1. In the built-in density family "S.G. air"
// gives 0 and "S.G. mercury" gives -1.
std::int16_t GetUnitIndex(int family, const std::string& unitName) {
  const CUnitFamily* f = detail::FamilyAt(family);
  if (!f) return -1;
  const int i = FindNoCase(*f, unitName);
  if (i == 0) return -1;
  // The narrowing cast leaves ample room: the longest built-in family, mass flow, has 46 units,
  // far below the 32767 that std::int16_t can hold.
  return f->UnitType(i)->Status == 0 ? 0 : static_cast<std::int16_t>(i);
}

// Takes a position counted from 1, as GetUnitIndex returns it. The unit's status plays no part, so
// a unit with status 0 still yields its name.
std::string GetUnitName(int family, int position) {
  const CUnitFamily* f = detail::FamilyAt(family);
  const CUnitType* u = f ? f->UnitType(position) : nullptr;
  // "None" covers both a bad family and a position for which UnitType returns null, so the caller
  // can't tell the two apart.
  return u ? u->Name : std::string("None");
}

// A 0 is ambiguous: it stands for a unit whose status is 0 as well as for a family or position
// that doesn't exist. IsUnitInFamily can settle whether a given name is present.
std::int16_t GetUnitStatus(int family, int position) {
  const CUnitFamily* f = detail::FamilyAt(family);
  const CUnitType* u = f ? f->UnitType(position) : nullptr;
  return u ? u->Status : static_cast<std::int16_t>(0);
}

// Returns 0 for an invalid index as well as for a family switched off at the end of
// InitUnitFamilies, such as force.
std::int16_t GetFamilyStatus(int family) {
  const CUnitFamily* f = detail::FamilyAt(family);
  return f ? f->FamilyStatus : static_cast<std::int16_t>(0);
}

// unitSystem is not checked here but handed to DefaultUnits as it is; "None" from this function
// itself means that the family was not found.
std::string GetDefaultUnit(int family, std::int16_t unitSystem) {
  const CUnitFamily* f = detail::FamilyAt(family);
  return f ? f->DefaultUnits(unitSystem) : std::string("None");
}

namespace {

// Shared by IsEnglishUnit and IsSIUnit, which differ just in the system code they pass. A bad
// family or an unknown name gives false.
bool HasUnitOfSystem(int family, const std::string& unitName, std::int16_t system) {
  const CUnitFamily* f = detail::FamilyAt(family);
  if (!f) return false;
  for (int i = 1; i <= f->NumUnits(); ++i) {
    const CUnitType* u = f->UnitType(i);
    // System 0 fits either request, so "barrels" is both an English and an SI volume unit, while
    // "gal" with system 1 passes only the English test. A name that matches with the wrong system
    // doesn't end the loop; the search goes on to the remaining units.
    if (detail::EqualsNoCase(u->Name, unitName) && (u->System == system || u->System == 0)) return true;
  }
  return false;
}

}  // namespace

// False does not imply SI, because an unknown unit fails both tests; true does not rule SI out,
// because of units that belong to both systems.
bool IsEnglishUnit(int family, const std::string& unitName) { return HasUnitOfSystem(family, unitName, 1); }

bool IsSIUnit(int family, const std::string& unitName) { return HasUnitOfSystem(family, unitName, 2); }

bool IsEnthalpyUnit(const std::string& unitName) { return IsUnitInFamily(kEnthalpy, unitName); }

// Defines gauge units by exclusion: a member of the pressure family that IsAbsOrDiffPressureUnit
// does not accept. A unit added to the pressure family is therefore taken as gauge unless that
// function knows it.
bool IsGaugePressureUnit(const std::string& unitName) {
  // Membership is tested first, so a name from outside the pressure family, such as "feet", gives
  // false and is not mistaken for a gauge unit by the negated test.
  return IsUnitInFamily(kPressure, unitName) && !IsAbsOrDiffPressureUnit(unitName);
}

// Works from its own list and so gives the same answer before and after InitUnitFamilies, whatever
// status the units have.
bool IsGasFlowUnit(const std::string& unitName) {
  // The 24 names are the same ones that the mass flow family carries with status 0. A new gas flow
  // unit has to be entered in both places, and its length and first letter have to pass the two
  // checks below, or it would be turned away before the list is read.
  static const char* const kGasFlowUnits[] = {
      "MMNcfh", "MMNcfd", "MMNm3/h", "MMNm3/d", "Ncfs",   "Ncfm",   "Ncfh",    "Ncfd",
      "Nm3/s",  "Nm3/m",  "Nm3/h",   "Nm3/d",   "MMscfh", "MMscfd", "MMsm3/h", "MMsm3/d",
      "scfs",   "scfh",   "scfm",    "scfd",    "sm3/s",  "sm3/m",  "sm3/h",   "sm3/d"};
  // Every gas flow unit has 4 to 7 letters and begins with M, N or s in either case: the mass
  // flow units, looked up in every run, are told apart without comparing them with the list.
  if (unitName.size() < 4 || unitName.size() > 7) return false;
  // Reading the first character relies on the length check above, which has already sent empty
  // names away.
  const char first = unitName[0];
  // Both cases are tested because the comparison below ignores case, so "SCFM" must get through as
  // "scfm" does. "lbm/sec" has 7 characters and is stopped here by its 'l'. "slug/hr", also 7
  // long, passes both checks and is turned down only after the whole list has been compared.
  if (first != 'M' && first != 'm' && first != 'N' && first != 'n' && first != 'S' && first != 's') return false;
  for (const char* name : kGasFlowUnits) {
    if (detail::EqualsNoCase(name, unitName)) return true;
  }
  return false;
}

}  // namespace Units
