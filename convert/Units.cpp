/*
 * Builds the unit families for the target product, keeps track of which units are shown or hidden,
 * and gives length and area factors. InitUnitFamilies fills the shared UnitFamilies from kFamilies
 * and has to run before the lookups, which otherwise find no family. The unit status ties the rest
 * together: 0 is left out for the product, 1 shown, 2 hidden. HideUnit and ShowUnit switch between
 * 1 and 2, and ReadUnitsInUse and WriteUnitsInUse carry that state from and to text lines. The
 * factors stand apart and need no set-up.
 */
#include "convert/Units.h"

#include <cmath>
#include <initializer_list>

#include "convert/CommonNumbers.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"

namespace cvt::Units {

namespace CS = CommonStrings;

std::vector<CUnitFamily> UnitFamilies;

namespace {

// system is 1 for English, 2 for SI and 0 for a unit that counts as both, so that ShowEnglishUnits
// and ShowSIUnits each bring it back.
struct UnitRow {
  const char* name;
  std::int16_t system;
};
// base, english and si each repeat a name from units, spelled the same way; keep that when
// changing a row.
struct FamilyRow {
  const char* name;
  const char* base;
  const char* english;
  const char* si;
  // The list only refers to its array, which lives as long as kFamilies because it is written
  // inside that table's initializer. A local FamilyRow copied out of its function would leave the
  // list dangling.
  std::initializer_list<UnitRow> units;
};

// The row order is the family number, and code below relies on it: 4 is volumetric flow, 5 mass
// flow, 8 density, 21 enthalpy. A row put in the middle would shift these tests. There must be
// kNumFamilies rows; a missing one would be filled with null names, which InitUnitFamilies would
// turn into strings.
const FamilyRow kFamilies[kNumFamilies] = {
    {"Length Units", "feet", "feet", "meters",
      {{"cm", 2},
       {"feet", 1},
       {"inches", 1},
       {"km", 2},
       {"meters", 2},
       {"microinches", 1},
       {"miles", 1},
       {"mm", 2}}},
    {"Area Units", "feet2", "feet2", "meters2",
      {{"cm2", 2},
       {"feet2", 1},
       {"inches2", 1},
       {"meters2", 2},
       {"mm2", 2}}},
    {"Volume Units", "feet3", "feet3", "meters3",
      {{"acre-ft", 1},
       {"barrels", 1},
       {"cm3", 2},
       {"feet3", 1},
       {"gal", 1},
       {"gal-UK", 1},
       {"inches3", 1},
       {"liter", 2},
       {"meters3", 2},
       {"ml", 2},
       {"mm3", 2}}},
    {"Velocity Units", "feet/sec", "feet/sec", "meters/sec",
      {{"cm/hr", 2},
       {"cm/min", 2},
       {"cm/sec", 2},
       {"feet/day", 1},
       {"feet/hr", 1},
       {"feet/min", 1},
       {"feet/sec", 1},
       {"inches/min", 1},
       {"inches/sec", 1},
       {"km/day", 2},
       {"km/hr", 2},
       {"km/min", 2},
       {"km/sec", 2},
       {"meters/day", 2},
       {"meters/hr", 2},
       {"meters/min", 2},
       {"meters/sec", 2},
       {"miles/day", 1},
       {"miles/hr", 1}}},
    {"Volumetric Flow Rate Units", "ft3/sec", "ft3/sec", "m3/sec",
      {{"acre-ft/day", 1},
       {"acre-ft/hr", 1},
       {"acre-ft/min", 1},
       {"acre-ft/sec", 1},
       {"barrels/day", 1},
       {"barrels/hr", 1},
       {"barrels/min", 1},
       {"barrels/sec", 1},
       {"cm3/hr", 2},
       {"cm3/min", 2},
       {"cm3/sec", 2},
       {"ft3/day", 1},
       {"ft3/hr", 1},
       {"ft3/min", 1},
       {"ft3/sec", 1},
       {"gal-UK/day", 1},
       {"gal-UK/hr", 1},
       {"gal-UK/min", 1},
       {"gal-UK/sec", 1},
       {"gal/day", 1},
       {"gal/hr", 1},
       {"gal/min", 1},
       {"gal/sec", 1},
       {"in3/hr", 1},
       {"in3/min", 1},
       {"in3/sec", 1},
       {"liter/hr", 2},
       {"liter/min", 2},
       {"liter/sec", 2},
       {"m3/day", 2},
       {"m3/hr", 2},
       {"m3/min", 2},
       {"m3/sec", 2},
       {"mm3/hr", 2},
       {"mm3/min", 2},
       {"mm3/sec", 2}}},
    {"Mass Flow Rate Units", "lbm/sec", "lbm/sec", "kg/sec",
      {{"gram/min", 2},
       {"gram/sec", 2},
       {"kg/day", 2},
       {"kg/hr", 2},
       {"kg/min", 2},
       {"kg/sec", 2},
       {"lbm/day", 1},
       {"lbm/hr", 1},
       {"lbm/min", 1},
       {"lbm/sec", 1},
       {"m-ton/day", 1},
       {"m-ton/hr", 1},
       {"m-ton/min", 1},
       {"m-ton/sec", 1},
       {"MMNcfd", 1},
       {"MMNcfh", 1},
       {"MMNm3/d", 2},
       {"MMNm3/h", 2},
       {"MMscfd", 1},
       {"MMscfh", 1},
       {"MMsm3/d", 2},
       {"MMsm3/h", 2},
       {"Ncfd", 1},
       {"Ncfh", 1},
       {"Ncfm", 1},
       {"Ncfs", 1},
       {"Nm3/d", 2},
       {"Nm3/h", 2},
       {"Nm3/m", 2},
       {"Nm3/s", 2},
       {"scfd", 1},
       {"scfh", 1},
       {"scfm", 1},
       {"scfs", 1},
       {"slug/day", 1},
       {"slug/hr", 1},
       {"slug/min", 1},
       {"slug/sec", 1},
       {"sm3/d", 2},
       {"sm3/h", 2},
       {"sm3/m", 2},
       {"sm3/s", 2},
       {"ton/day", 1},
       {"ton/hr", 1},
       {"ton/min", 1},
       {"ton/sec", 1}}},
    {"Pressure Units", "psia", "psia", "MPa",
      {{"atm", 0},
       {"bar", 0},
       {"barG", 0},
       {"dyn/cm2", 2},
       {"dyn/cm2 (g)", 2},
       {"ft. H2O std.", 1},
       {"ft. H2O std. (g)", 1},
       {"in. H2O std.", 1},
       {"in. H2O std. (g)", 1},
       {"in. Hg", 1},
       {"in. Hg (g)", 1},
       {"kg/cm2", 2},
       {"kg/cm2 (g)", 2},
       {"kPa", 2},
       {"kPa (g)", 2},
       {"mm H2O std.", 2},
       {"mm H2O std. (g)", 2},
       {"mm Hg", 2},
       {"mm Hg (g)", 2},
       {"MPa", 2},
       {"MPa (g)", 2},
       {"Pascals", 2},
       {"Pascals (g)", 2},
       {"psfa", 1},
       {"psfg", 1},
       {"psia", 1},
       {"psig", 1}}},
    {"Temperature Units", "deg. F", "deg. F", "deg. C",
      {{"deg. C", 2},
       {"deg. F", 1},
       {"deg. K", 2},
       {"deg. R", 1}}},
    {"Density Units", "lbm/ft3", "lbm/ft3", "kg/m3",
      {{"gram/cm3", 2},
       {"gram/liter", 2},
       {"kg/cm3", 2},
       {"kg/liter", 2},
       {"kg/m3", 2},
       {"lbm/ft3", 1},
       {"lbm/gal", 1},
       {"lbm/in3", 1},
       {"S.G. air", 0},
       {"S.G. water", 0},
       {"slug/ft3", 1}}},
    {"Power Units", "Btu/s", "hp", "kW",
      {{"Btu/day", 1},
       {"Btu/hr", 1},
       {"Btu/min", 1},
       {"Btu/s", 1},
       {"cal/day", 2},
       {"cal/hr", 2},
       {"cal/min", 2},
       {"cal/s", 2},
       {"ft-lbf/day", 1},
       {"ft-lbf/hr", 1},
       {"ft-lbf/min", 1},
       {"ft-lbf/s", 1},
       {"hp", 1},
       {"kcal/day", 2},
       {"kcal/hr", 2},
       {"kcal/min", 2},
       {"kcal/s", 2},
       {"kJ/day", 2},
       {"kJ/hr", 2},
       {"kW", 2},
       {"MW", 2},
       {"W", 2}}},
    {"Diameter Units", "feet", "inches", "cm",
      {{"cm", 2},
       {"feet", 1},
       {"inches", 1},
       {"meters", 2},
       {"microinches", 1},
       {"mm", 2}}},
    {"Pressure Differential Units", "psid", "psid", "MPa",
      {{"atm", 0},
       {"bar", 0},
       {"dyn/cm2", 2},
       {"ft. H2O std.", 1},
       {"in. H2O std.", 1},
       {"in. Hg", 1},
       {"kg/cm2", 2},
       {"kPa", 2},
       {"mm H2O std.", 2},
       {"mm Hg", 2},
       {"MPa", 2},
       {"Pascals", 2},
       {"psfd", 1},
       {"psid", 1}}},
    {"Pressure Absolute Units", "psia", "psia", "MPa",
      {{"atm", 0},
       {"bar", 0},
       {"dyn/cm2", 2},
       {"ft. H2O std.", 1},
       {"in. H2O std.", 1},
       {"in. Hg", 1},
       {"kg/cm2", 2},
       {"kPa", 2},
       {"mm H2O std.", 2},
       {"mm Hg", 2},
       {"MPa", 2},
       {"Pascals", 2},
       {"psfa", 1},
       {"psia", 1}}},
    {"Pressure Gradient Units", "psi/ft", "psi/100 ft", "kPa/m",
      {{"kPa/100 m", 2},
       {"kPa/m", 2},
       {"MPa/100 m", 2},
       {"MPa/m", 2},
       {"Pascals/100 m", 2},
       {"Pascals/m", 2},
       {"psf/100 ft", 1},
       {"psf/ft", 1},
       {"psf/in", 1},
       {"psi/100 ft", 1},
       {"psi/ft", 1},
       {"psi/in", 1}}},
    {"Heat Flux Units", "Btu/s-ft2", "Btu/s-ft2", "kW/m2",
      {{"Btu/hr-ft2", 1},
       {"Btu/hr-in2", 1},
       {"Btu/s-ft2", 1},
       {"Btu/s-in2", 1},
       {"kJ/hr-cm2", 2},
       {"kJ/hr-m2", 2},
       {"kW/cm2", 2},
       {"kW/m2", 2},
       {"lbf/s-ft", 1},
       {"lbf/s-in", 1},
       {"MW/cm2", 2},
       {"MW/m2", 2},
       {"W/cm2", 2},
       {"W/m2", 2}}},
    {"Conductivity Units", "Btu/hr-ft-R", "Btu/hr-ft-R", "W/m-K",
      {{"Btu-in/s-ft2-R", 1},
       {"Btu/hr-ft-R", 1},
       {"Btu/s-ft-R", 1},
       {"cal/s-cm-K", 2},
       {"kW/m-K", 2},
       {"lbf/hr-R", 1},
       {"lbf/s-R", 1},
       {"W/m-K", 2}}},
    {"Specific Heat Units", "Btu/lbm-R", "Btu/lbm-R", "kJ/kg-K",
      {{"Btu/lbm-R", 1},
       {"cal/g-K", 2},
       {"ft-lbf/lbm-R", 1},
       {"kJ/kg-K", 2}}},
    {"Convection Coefficient Units", "Btu/hr-ft2-R", "Btu/hr-ft2-R", "W/m2-K",
      {{"Btu/hr-ft2-R", 1},
       {"Btu/s-ft2-R", 1},
       {"kW/m2-K", 2},
       {"W/m2-K", 2}}},
    {"Resistance Units", "sec2/ft5", "sec2/ft5", "sec2/m5",
      {{"hr2/cm5", 2},
       {"hr2/ft5", 1},
       {"hr2/in5", 1},
       {"hr2/m5", 2},
       {"min2/cm5", 2},
       {"min2/ft5", 1},
       {"min2/in5", 1},
       {"min2/m5", 2},
       {"sec2/cm5", 2},
       {"sec2/ft5", 1},
       {"sec2/in5", 1},
       {"sec2/m5", 2}}},
    {"Viscosity Units", "lbm/s-ft", "lbm/hr-ft", "kg/sec-m",
      {{"centipoise", 0},
       {"kg/sec-cm", 2},
       {"kg/sec-m", 2},
       {"kg/sec-mm", 2},
       {"lbf-hr/ft2", 1},
       {"lbf-hr/in2", 1},
       {"lbf-s/ft2", 1},
       {"lbf-s/in2", 1},
       {"lbm/hr-ft", 1},
       {"lbm/hr-in", 1},
       {"lbm/s-ft", 1},
       {"lbm/s-in", 1},
       {"Pa-sec", 2},
       {"poise", 0}}},
    {"Monetary Units", "U.S. Dollars", "U.S. Dollars", "U.S. Dollars",
      {{"U.S. Dollars", 0}}},
    {"Enthalpy Units", "Btu/lbm", "Btu/lbm", "kJ/kg",
      {{"Btu/lbm", 1},
       {"ft-lbf/lbm", 1},
       {"kJ/kg", 2}}},
    {"Percent/Fractional Units", "Decimal", "Percent", "Percent",
      {{"Decimal", 0},
       {"Percent", 0}}},
    {"Thermal Resistance Units", "hr-R/Btu", "hr-R/Btu", "K/W",
      {{"hr-R/Btu", 1},
       {"K/kW", 2},
       {"K/W", 2},
       {"s-R/Btu", 1}}},
    {"Time Units", "hours", "years", "years",
      {{"days", 0},
       {"hours", 0},
       {"minutes", 0},
       {"seconds", 0},
       {"years", 0}}},
    {"Heat Rate", "Btu/s", "Btu/s", "kW",
      {{"Btu/day", 1},
       {"Btu/hr", 1},
       {"Btu/min", 1},
       {"Btu/s", 1},
       {"cal/day", 2},
       {"cal/hr", 2},
       {"cal/min", 2},
       {"cal/s", 2},
       {"ft-lbf/day", 1},
       {"ft-lbf/hr", 1},
       {"ft-lbf/min", 1},
       {"ft-lbf/s", 1},
       {"hp", 1},
       {"kcal/day", 2},
       {"kcal/hr", 2},
       {"kcal/min", 2},
       {"kcal/s", 2},
       {"kJ/day", 2},
       {"kJ/hr", 2},
       {"kW", 2},
       {"MW", 2},
       {"W", 2}}},
    {"Temperature Differential Units", "deg. F", "deg. F", "deg. C",
      {{"deg. C", 2},
       {"deg. F", 1},
       {"deg. K", 2},
       {"deg. R", 1}}},
    {"Weight per Length Units", "lbm/ft", "lbm/ft", "kg/m",
      {{"kg/cm", 2},
       {"kg/m", 2},
       {"lbm/ft", 1},
       {"lbm/in", 1}}},
    {"Mass Units", "lbm", "lbm", "kg",
      {{"g", 2},
       {"kg", 2},
       {"lbm", 1},
       {"m-ton", 2},
       {"ton", 1}}},
    {"Energy Units", "kW-hr", "kW-hr", "kW-hr",
      {{"Btu", 1},
       {"cal", 2},
       {"hp-hr", 1},
       {"kcal", 2},
       {"kJ", 2},
       {"kW-hr", 0},
       {"MJ", 2},
       {"MW-hr", 0},
       {"W-hr", 0}}},
    {"Head Gradient Units", "ft/100 ft", "ft/100 ft", "m/100 m",
      {{"ft/100 ft", 1},
       {"ft/ft", 1},
       {"m/100 m", 2},
       {"m/m", 2}}},
    {"Valve Cv Units", "gpm/psid^0.5", "gpm/psid^0.5", "gpm/psid^0.5",
      {{"gpm/psid^0.5", 0}}},
};

bool IsGasFlowUnit(const std::string& unit);

// Compares exactly, case included, so the names in the lists must be spelled as in kFamilies.
bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// Status of a unit at build time for the target product code.
std::int16_t BuildStatus(int family, const std::string& unit, std::int16_t product) {
  // The result is 0 or 1; status 2 arises later through HideUnit. Product 6 turns the flow rules
  // around: it drops acre-ft/day and takes scfm, while the other products keep the first and drop
  // the second.
  if (family == 8 && unit == "S.G. air") return 0;
  if (family == 8 && unit == "S.G. water") return product == 6 ? 0 : 1;
  if (family == 4 && IsOneOf(unit, {"acre-ft/sec", "acre-ft/min", "acre-ft/hr", "acre-ft/day", "barrels/sec",
                                     "barrels/min", "barrels/hr", "barrels/day", "gal/hr", "gal/day", "gal-UK/sec",
                                     "gal-UK/min", "gal-UK/hr", "gal-UK/day"}))
    return product == 6 ? 0 : 1;
  if (family == 5 && IsGasFlowUnit(unit)) return product == 6 ? 1 : 0;
  return 1;
}

bool IsGasFlowUnit(const std::string& unit) {
  return IsOneOf(unit, {"MMNcfh", "MMNcfd", "MMNm3/h", "MMNm3/d", "MMscfh", "MMscfd", "MMsm3/h", "MMsm3/d", "Ncfs",
                        "Ncfm", "Ncfh", "Ncfd", "Nm3/s", "Nm3/m", "Nm3/h", "Nm3/d", "scfs", "scfh", "scfm", "scfd",
                        "sm3/s", "sm3/m", "sm3/h", "sm3/d"});
}

// The pointer goes into the vector, so it holds only until InitUnitFamilies assigns the families
// anew. A number out of range gives null, as does any number before the first InitUnitFamilies,
// and callers have to test for it.
CUnitFamily* Family(int family) {
  if (family < 0 || family >= static_cast<int>(UnitFamilies.size())) return nullptr;
  return &UnitFamilies[static_cast<std::size_t>(family)];
}

// toFeet is the number of feet in one unit. AreaToSqFeetFactor uses the same row type for the side
// length of an area unit.
struct LengthRow {
  const char* name;
  double toFeet;
};
const LengthRow kLengths[] = {{"cm", 0.0328084}, {"feet", 1.0},     {"inches", 0.08333333}, {"km", 3280.84},
                              {"meters", 3.28084}, {"miles", 5280.0}, {"mm", 0.00328084},   {"microinches", 8.333333e-8}};

// Ignores case and outer blanks, so " Feet" finds feet. The result points into a static table and
// stays valid; null means an unknown name, for which the callers warn and return 1.
const LengthRow* FindLength(const std::string& units) {
  const std::string wanted = CS::Upper(CS::Trim(units));
  for (const auto& row : kLengths)
    if (CS::Upper(row.name) == wanted) return &row;
  return nullptr;
}

void WarnUnknownUnits(const std::string& what, const std::string& units) {
  Host().Beep();
  Host().ShowMessage("An incorrect set of units was passed to the " + what +
                         " conversion routine. Subsequent processing may be in error. Unknown units are:\r\n\r\n      " +
                         CS::Trim(units),
                     48, "VUD File Converter");
}

}  // namespace

// The target product must be settled before this call, since its code decides here which units get
// status 0. A repeated call builds everything anew, so units hidden earlier are shown again.
void InitUnitFamilies() {
  const std::int16_t product = Convert::TargetProductCode();
  UnitFamilies.assign(kNumFamilies, CUnitFamily());
  for (int i = 0; i < kNumFamilies; ++i) {
    const FamilyRow& row = kFamilies[i];
    CUnitFamily& f = UnitFamilies[static_cast<std::size_t>(i)];
    f.FamilyStatus = 1;
    f.FamilyName = row.name;
    // These two families are switched by the product as a whole; their units still get status 1
    // from BuildStatus.
    if (f.FamilyName == "Monetary Units" || f.FamilyName == "Time Units") f.FamilyStatus = product == 11 ? 1 : 0;
    for (const UnitRow& u : row.units) {
      // No operation reads a description; the gas-flow units have none, the others carry their name.
      const std::string description = (i == 5 && IsGasFlowUnit(u.name)) ? std::string() : std::string(u.name);
      f.AddUnitType(u.name, u.system, BuildStatus(i, u.name, product), description, 0);
    }
    f.BaseUnit = row.base;
    std::string english = row.english;
    // The English default of volumetric flow depends on the product and overrides the table's
    // entry. BuildStatus gives both gal/min and ft3/sec status 1 for every product, so the default
    // is never a unit that was left out.
    if (i == 4) english = product == 6 ? "ft3/sec" : "gal/min";
    f.SetDefaultUnitType(english, -1);
    f.SetDefaultUnitType(row.si, 2);
  }
}

// Multiply a length by the result to get feet: 100 mm * 0.00328084 = 0.328084. After the warning
// an unknown unit gives 1, so the value passes through unchanged and the run goes on.
float LengthToFeetFactor(const std::string& units) {
  const LengthRow* row = FindLength(units);
  if (!row) {
    WarnUnknownUnits("length", units);
    return 1.0f;
  }
  return static_cast<float>(row->toFeet);
}

float FeetToLengthFactor(const std::string& units) {
  const LengthRow* row = FindLength(units);
  if (!row) {
    WarnUnknownUnits("length", units);
    return 1.0f;
  }
  // Divides in double and narrows afterwards; for meters 1 / 3.28084 is about 0.3048, so 10 feet
  // give 3.048. No row has a factor of 0, and a new one must keep to that.
  return static_cast<float>(1.0 / row->toFeet);
}

float AreaToSqFeetFactor(const std::string& units) {
  // These are length factors, squared on return, so a new row needs the factor of its side length.
  // For inches2, 0.08333333 squared is about 0.0069444, and 144 square inches come to about 1
  // square foot.
  static const LengthRow kAreas[] = {{"cm2", 0.0328084}, {"feet2", 1.0}, {"inches2", 0.08333333},
                                     {"meters2", 3.28084}, {"mm2", 0.00328084}};
  const std::string wanted = CS::Upper(CS::Trim(units));
  for (const auto& row : kAreas)
    if (CS::Upper(row.name) == wanted) return static_cast<float>(row.toFeet * row.toFeet);
  WarnUnknownUnits("area", units);
  return 1.0f;
}

// Gives -1 for an unknown family or name, 0 for a unit left out for this product, and otherwise
// the 1-based index, for hidden units too. Test for a result above 0 before using it as an index.
// Case is ignored, outer blanks are not.
std::int16_t GetUnitIndex(int family, const std::string& unitName) {
  CUnitFamily* f = Family(family);
  if (!f) return -1;
  const std::string wanted = CS::Upper(unitName);
  for (int i = 1; i <= f->NumUnits(); ++i) {
    const CUnitType* u = f->UnitType(i);
    if (CS::Upper(u->Name) == wanted) return u->Status == 0 ? 0 : static_cast<std::int16_t>(i);
  }
  return -1;
}

// Stricter than GetUnitIndex: a hidden unit does not count as used, so HideUnit turns the answer
// to false and ShowUnit back to true.
bool IsUsedUnitInFamily(int family, const std::string& unitName) {
  CUnitFamily* f = Family(family);
  if (!f) return false;
  const std::string wanted = CS::Upper(unitName);
  for (int i = 1; i <= f->NumUnits(); ++i) {
    const CUnitType* u = f->UnitType(i);
    if (CS::Upper(u->Name) == wanted && u->Status == 1) return true;
  }
  return false;
}

// 21 is the row of Enthalpy Units in kFamilies, counted from 0.
bool IsEnthalpyUnit(const std::string& unitName) { return IsUsedUnitInFamily(21, unitName); }

std::string GetFamilyDefaultUnits(int family, int unitSystem) {
  CUnitFamily* f = Family(family);
  return f ? f->DefaultUnits(unitSystem) : std::string("None");
}

// Only status 1 becomes 2. A unit with status 0 stays as it is, so hiding and then showing it
// cannot bring it into a product that leaves it out.
void HideUnit(int family, int unitIndex) {
  CUnitFamily* f = Family(family);
  CUnitType* u = f ? f->UnitType(unitIndex) : nullptr;
  if (u && u->Status == 1) u->Status = 2;
}

void ShowUnit(int family, int unitIndex) {
  CUnitFamily* f = Family(family);
  CUnitType* u = f ? f->UnitType(unitIndex) : nullptr;
  if (u && u->Status == 2) u->Status = 1;
}

// Followed by ShowEnglishUnits or ShowSIUnits, this leaves the units of one system and those of
// system 0. Those two only show units and do not hide the other system, so the order matters.
void HideAllUnits(int family) {
  CUnitFamily* f = Family(family);
  if (!f) return;
  for (int i = 1; i <= f->NumUnits(); ++i) HideUnit(family, i);
}

void ShowEnglishUnits(int family) {
  CUnitFamily* f = Family(family);
  if (!f) return;
  for (int i = 1; i <= f->NumUnits(); ++i)
    if (f->UnitType(i)->System == 1 || f->UnitType(i)->System == 0) ShowUnit(family, i);
}

void ShowSIUnits(int family) {
  CUnitFamily* f = Family(family);
  if (!f) return;
  for (int i = 1; i <= f->NumUnits(); ++i)
    if (f->UnitType(i)->System == 2 || f->UnitType(i)->System == 0) ShowUnit(family, i);
}

// Reads from the section table, so ReadSectionLines must have loaded the section. Each family is
// one entry: its name is the key, its units the value, a star marking a hidden one. Units and
// families that are not named keep their state. message is written on each miss and not cleared by
// a hit, so it ends up naming the last family not found.
void ReadUnitsInUse(std::string& message) {
  std::int32_t index = 0;
  for (int family = 0; family < static_cast<int>(UnitFamilies.size()); ++family) {
    CUnitFamily& f = UnitFamilies[static_cast<std::size_t>(family)];
    std::string value;
    // FindKeyValue sets its index to 0 on a miss, so it works on a copy and index keeps the last
    // hit. Lines in family order are then found at the first step.
    std::int32_t hit = index;
    READMOD::FindKeyValue(f.FamilyName, hit, value, message);
    if (hit == 0) continue;  // the next search still starts after the last line found
    index = hit;
    // Up to 46 entries; an empty field or the end of the text ends the list.
    std::vector<std::string> entries;
    // A negative count asks for as many entries as the text holds. Filling starts at slot 1, so
    // the count that comes back is both the last slot and the number of entries, and entries[0]
    // stays empty.
    std::int32_t count = -1;
    std::int16_t status = 0;
    std::string itemMessage = f.FamilyName;
    READMOD::ReadTextArrayFields(value, 1, count, entries, status, itemMessage);
    if (status != 0) continue;
    if (count > 46) count = 46;
    std::int32_t position = 0;
    for (std::int32_t e = 1; e <= count && e < static_cast<std::int32_t>(entries.size()); ++e) {
      std::string entry = entries[static_cast<std::size_t>(e)];
      bool hidden = false;
      if (!entry.empty() && entry[0] == '*') {
        hidden = true;
        entry = CS::Trim(entry.substr(1));
      }
      // position guesses that the entries follow the family's order, which saves a search by name.
      // For "cm,*feet,meters", with the length units in table order, cm fits 1, feet fits 2 and is
      // hidden, meters does not fit 3 and GetUnitIndex gives 5, from where the guess goes on.
      ++position;
      // Keeps the guess on the last unit when more entries follow; a name that differs from it is
      // then searched for.
      if (position > f.NumUnits()) position = f.NumUnits();
      const CUnitType* at = f.UnitType(position);
      if (!at || CS::Upper(at->Name) != CS::Upper(entry)) {
        const std::int16_t found = GetUnitIndex(family, entry);
        // Covers both -1 and 0: an entry that is unknown or left out for the product is passed
        // over, and the next one is compared with unit 1.
        if (found <= 0) {
          position = 0;
          continue;
        }
        position = found;
      }
      if (hidden)
        HideUnit(family, position);
      else
        ShowUnit(family, position);
    }
  }
}

// Writes one line per family, whatever its FamilyStatus. Units with status 0 do not appear, and
// the star before a hidden unit is the mark ReadUnitsInUse looks for. The blank at the end of the
// line is trimmed off when ReadSectionLines loads the value.
void WriteUnitsInUse(TextOutput& out) {
  for (const CUnitFamily& f : UnitFamilies) {
    std::string line = f.FamilyName + "=";
    for (int i = 1; i <= f.NumUnits(); ++i) {
      const CUnitType* u = f.UnitType(i);
      if (u->Status != 1 && u->Status != 2) continue;
      if (i != 1) line += ListSeparator;
      if (u->Status == 2) line += "*";
      line += u->Name;
    }
    out.PrintLine(line + " ");
  }
}

}  // namespace cvt::Units
