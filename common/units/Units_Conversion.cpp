/*
 * Converts pressures and temperatures between named units and gives multipliers between the units
 * of the other families. A pressure passes through psia and a temperature through degrees Rankine:
 * the source unit's factor and offset lead to that value, it is rounded to single precision, and
 * the target unit leads away from it. In these conversions an unknown name brings a warning and a
 * fallback value, not an error. Gauge units also need the atmospheric pressure, asked for at
 * conversion time from the function given to SetAtmPressureSource, or 14.69598 psia while none is
 * set.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "common/units/Units_Detail.h"

namespace Units {

namespace {

using detail::EqualsNoCase;
using detail::Trim;

// Every value below this passes the pressure and temperature conversions unchanged (the
// threshold of the special result values, held in single precision).
constexpr float kSpecialThreshold = -0.15e30f;

struct PressureFactor {
  const char* name;
  float psiPerUnit;
};

// psi per unit of every pressure name, absolute, differential and gauge. Water columns and
// mercury as in the pressure difference factors; 1 kg/cm2 = 98066.5 Pa exactly.
constexpr PressureFactor kPressureFactors[] = {
    {"atm", 14.69598f},
    {"bar", 14.50377f},              {"barG", 14.50377f},
    {"cm H2O std.", 0.0142229535f},  {"cm H2O std. (g)", 0.0142229535f},
    {"dyn/cm2", 0.00001450377f},     {"dyn/cm2 (g)", 0.00001450377f},
    {"ft. H2O std.", 0.4335275f},    {"ft. H2O std. (g)", 0.4335275f},
    {"in. H2O std.", 0.0361263f},    {"in. H2O std. (g)", 0.0361263f},
    {"in. Hg", 0.4911548f},          {"in. Hg (g)", 0.4911548f},
    {"kg/cm2", 14.223343f},          {"kg/cm2 (g)", 14.223343f},
    {"kPa", 0.1450377f},             {"kPa (g)", 0.1450377f},
    {"m H2O std.", 1.4222953f},      {"m H2O std. (g)", 1.4222953f},
    {"mbar", 0.01450377f},           {"mbarG", 0.01450377f},
    {"mm Hg", 0.01933678f},          {"mm Hg (g)", 0.01933678f},
    {"mm H2O std.", 0.0014222953f},  {"mm H2O std. (g)", 0.0014222953f},
    {"MPa", 145.0377f},              {"MPa (g)", 145.0377f},
    {"Pascals", 0.0001450377f},      {"Pascals (g)", 0.0001450377f},
    {"psid", 1.0f}, {"psi", 1.0f}, {"psia", 1.0f}, {"psig", 1.0f},
    {"psf", 0.006944444f}, {"psfa", 0.006944444f}, {"psfg", 0.006944444f}, {"psfd", 0.006944444f},
};

// Takes the first name that matches without regard to case. Blanks count, so the caller trims
// first; factor is left as it was when nothing matches.
bool FindPressureFactor(const std::string& name, double& factor) {
  for (const PressureFactor& p : kPressureFactors) {
    if (EqualsNoCase(p.name, name)) {
      factor = static_cast<double>(p.psiPerUnit);
      return true;
    }
  }
  return false;
}

// Position of "(g)" in a unit name, without regard to case; npos when absent.
std::size_t FindGaugeMark(const std::string& unit) {
  // Written as i + 3 <= size because size() - 3 would wrap around for names shorter than three
  // characters.
  for (std::size_t i = 0; i + 3 <= unit.size(); ++i) {
    if (EqualsNoCase(std::string_view(unit).substr(i, 3), "(g)")) return i;
  }
  return std::string::npos;
}

// The text up to two characters before "(g)": "kPa (g)" gives "kPa".
std::string TextBeforeGaugeMark(const std::string& unit, std::size_t mark) {
  // In "kPa (g)" the mark is 4, so three characters stay and the blank goes. A mark at 0 gives an
  // empty text, as mark - 1 would wrap.
  return mark >= 1 ? unit.substr(0, mark - 1) : std::string();
}

// Null means standard atmosphere, 14.69598 psia.
AtmPressureSource atmPressureSource = nullptr;

}  // namespace

void SetAtmPressureSource(AtmPressureSource source) { atmPressureSource = source; }

// Tells units that convert without the atmosphere from gauge units. The name is compared as given,
// blanks included, so FindPressureUnit hands over a trimmed one.
bool IsAbsOrDiffPressureUnit(const std::string& unitName) {
  static const char* const kNames[] = {
      "atm", "bar", "dyn/cm2", "ft. H2O std.", "in. H2O std.", "in. Hg", "mbar",
      "kg/cm2", "kPa", "mm Hg", "mm H2O std.", "MPa", "Pascals", "m H2O std.",
      "cm H2O std.", "psia", "psfa", "psid", "psfd", "psi", "None"};
  for (const char* name : kNames) {
    if (EqualsNoCase(name, unitName)) return true;
  }
  return false;
}

namespace {

// What a pressure unit converts by: its factor to psi, whether it is absolute or a difference
// (else gauge: the atmosphere is added on the way to psia) and whether it is psia itself. The
// units met are remembered by their names as given: a search converts the same limits for
// every design. False for a name that is no pressure unit.
struct PressureUnit {
  // The defaults describe psia itself, so a fresh PressureUnit is already the right answer for an
  // empty name.
  double factor = 1.0;
  bool absOrDiff = true;
  bool psia = true;
};
// Tries psia, then this thread's memo, then the tables. trimmed is filled only when the tables are
// reached, which includes every failure, so callers may use it in their warning. On failure found
// keeps its old content.
bool FindPressureUnit(const std::string& unit, PressureUnit& found, std::string& trimmed) {
  struct Known {
    std::string name;
    PressureUnit unit;
  };
  // A ring of the last eight names stored, one per thread, so no lock is needed. It holds factors
  // and flags but no atmospheric pressure, so a change of the atmosphere needs no clearing here.
  thread_local std::array<Known, 8> known;
  thread_local std::size_t next = 0;
  thread_local std::size_t used = 0;
  // psia itself, the solver's unit (and an empty name's), is told without a search.
  if (unit.empty() || (unit.size() == 4 && std::memcmp(unit.data(), "psia", 4) == 0)) {
    found = PressureUnit{};
    return true;
  }
  for (std::size_t i = 0; i < used; ++i) {
    // Compared exactly: "kPa" and "KPA" take two places, though both lead to the same factor.
    if (known[i].name == unit) {
      found = known[i].unit;
      return true;
    }
  }
  trimmed = Trim(unit);
  if (trimmed.empty()) trimmed = "psia";
  PressureUnit u;
  u.psia = EqualsNoCase(trimmed, "psia");
  if (!u.psia) {
    // An unknown name leaves before the memo is written, so it is searched for, and can be warned
    // about, each time.
    if (!FindPressureFactor(trimmed, u.factor)) return false;
    u.absOrDiff = IsAbsOrDiffPressureUnit(trimmed);
  }
  known[next] = Known{unit, u};
  next = (next + 1) % known.size();
  // After the eighth store next wraps to 0 and used becomes 8. The max keeps it there while later
  // stores overwrite the oldest places.
  used = std::max(used, next == 0 ? known.size() : next);
  found = u;
  return true;
}

}  // namespace

namespace {

// The value in psia from a unit found (the conversion's first half); atm is the atmospheric
// pressure in psia.
float ToPsia(float value, const PressureUnit& from, double atm) {
  // Returned without arithmetic, so a psia value stays exactly as given.
  if (from.psia) return value;
  double p = static_cast<double>(value) * from.factor;
  // The atmosphere is in psia, so it is added after scaling: 100 kPa (g) is 14.50377 psi, plus
  // 14.69598 gives 29.19975 psia.
  if (!from.absOrDiff) p += atm;
  return static_cast<float>(p);
}

// The source is called anew for each conversion that needs it. The fallback equals the "atm"
// factor, so without a source 1 atm is exactly 0 psig.
double AtmPsia() { return static_cast<double>(atmPressureSource ? atmPressureSource() : 14.69598f); }

}  // namespace

float ConvertPressureToPsia(float value, const std::string& fromUnit) {
  // Tested before the unit is looked up, so a special value passes without a warning even under an
  // unknown unit name.
  if (value < kSpecialThreshold) return value;
  PressureUnit from;
  std::string name;
  if (!FindPressureUnit(fromUnit, from, name)) {
    detail::WarnUnknownUnits("pressure", name);
    return value;
  }
  return ToPsia(value, from, AtmPsia());
}

// Goes from the source unit to psia and on to the target. If either name is unknown the input
// value comes back unconverted, still in the source unit; the source is checked first, so one call
// warns at most once.
float ConvertPressure(float value, const std::string& fromUnit, const std::string& toUnit) {
  if (value < kSpecialThreshold) return value;
  PressureUnit from, to;
  std::string name;
  if (!FindPressureUnit(fromUnit, from, name)) {
    detail::WarnUnknownUnits("pressure", name);
    return value;
  }
  // Read once for both halves, so that a gauge to gauge conversion adds and subtracts the same
  // atmosphere.
  const double atm = AtmPsia();
  const float psia = ToPsia(value, from, atm);
  if (!FindPressureUnit(toUnit, to, name)) {
    detail::WarnUnknownUnits("pressure", name);
    return value;
  }
  if (to.psia) return psia;
  double p = static_cast<double>(psia);
  // Reverse order of ToPsia: the atmosphere comes off while the value is still in psi, and only
  // then is it divided by the factor.
  if (!to.absOrDiff) p -= atm;
  return static_cast<float>(p / to.factor);
}

// Does the name search once, so that many values can be converted by handle. The atmosphere is not
// part of the handle; it is read at each conversion.
PressureUnitHandle ResolvePressureUnit(const std::string& unitName) {
  PressureUnitHandle handle;
  // Kept for unknown names too, as the conversion by handle falls back on the name to give its
  // warning.
  handle.Name = unitName;
  PressureUnit unit;
  std::string trimmed;
  if (!FindPressureUnit(unitName, unit, trimmed)) return handle;
  handle.Known = true;
  // Loses nothing: the factor was a single-precision table constant before it was widened.
  handle.PsiPerUnit = static_cast<float>(unit.factor);
  handle.AbsOrDiff = unit.absOrDiff;
  handle.Psia = unit.psia;
  return handle;
}

// Repeats the arithmetic of the conversion by name, including the rounding of psia to single
// precision in between, so both give the same result. A change to one has to be made in the other.
float ConvertPressure(float value, const PressureUnitHandle& fromUnit, const PressureUnitHandle& toUnit) {
  // The version by name does its own special value test and warns about the unknown unit.
  if (!fromUnit.Known || !toUnit.Known) return ConvertPressure(value, fromUnit.Name, toUnit.Name);
  if (value < kSpecialThreshold) return value;
  const double atm = static_cast<double>(atmPressureSource ? atmPressureSource() : 14.69598f);
  float psia = value;
  if (!fromUnit.Psia) {
    double p = static_cast<double>(value) * static_cast<double>(fromUnit.PsiPerUnit);
    if (!fromUnit.AbsOrDiff) p += atm;
    psia = static_cast<float>(p);
  }
  if (toUnit.Psia) return psia;
  double p = static_cast<double>(psia);
  if (!toUnit.AbsOrDiff) p -= atm;
  return static_cast<float>(p / static_cast<double>(toUnit.PsiPerUnit));
}

namespace {

// The temperature unit a name stands for ("deg. C", "deg. F", "deg. K", "deg. R" in any case):
// 'C', 'F', 'K' or 'R', 0 for another name.
char TemperatureUnit(std::string_view unit) {
  // The length must match exactly, so a name with blanks around it gives 0 unless the caller
  // trimmed it.
  if (unit.size() != 6) return 0;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (lower(unit[0]) != 'd' || lower(unit[1]) != 'e' || lower(unit[2]) != 'g' || unit[3] != '.' || unit[4] != ' ') {
    return 0;
  }
  const char letter = static_cast<char>(unit[5] >= 'a' && unit[5] <= 'z' ? unit[5] - 'a' + 'A' : unit[5]);
  return letter == 'C' || letter == 'F' || letter == 'K' || letter == 'R' ? letter : 0;
}

}  // namespace

// An unknown source unit gives the value back unchanged, but an unknown target gives degrees
// Rankine, as the first half is done by then. An empty name counts as "deg. R". Example: 100 deg.
// C is (100 + 273.15) * 1.8 = 671.67 deg. R, and less 459.67 that is 212 deg. F.
float ConvertTemperature(float value, const std::string& fromUnit, const std::string& toUnit) {
  if (value < kSpecialThreshold) return value;
  std::string_view from = detail::TrimView(fromUnit);
  std::string_view to = detail::TrimView(toUnit);
  if (from.empty()) from = "deg. R";
  if (to.empty()) to = "deg. R";

  const double v = static_cast<double>(value);
  double r = 0.0;
  switch (TemperatureUnit(from)) {
    case 'C': r = (v + 273.15) * 1.8; break;
    case 'F': r = v + 459.67; break;
    case 'K': r = v * 1.8; break;
    case 'R': r = v; break;
    default: detail::WarnUnknownUnits("temperature", from); return value;
  }
  // The intermediate value is rounded to single precision on purpose of form: the second half
  // starts from the same number a "deg. R" target would return.
  const float rankine = static_cast<float>(r);
  const double rr = static_cast<double>(rankine);
  switch (TemperatureUnit(to)) {
    case 'C': return static_cast<float>(rr / 1.8 - 273.15);
    case 'F': return static_cast<float>(rr - 459.67);
    case 'K': return static_cast<float>(rr / 1.8);
    case 'R': return rankine;
    default: detail::WarnUnknownUnits("temperature", to); return rankine;
  }
}

// Gives the number by which a value in unitA is multiplied to get unitB. For most families it is
// the quotient of the two factors to a common base unit: feet to inches is 1 / 0.08333333, about
// 12.
float GetUnitConversionFactor(int family, const std::string& unitA, const std::string& unitB) {
  // Equal names end here before any lookup, so even an unknown name gives 1 without a warning.
  if (EqualsNoCase(unitA, unitB)) return 1.0f;
  // Converts the value 1, which is the plain ratio when neither unit is a gauge unit: 1 bar to kPa
  // gives 14.50377 / 0.1450377 = 100.
  if (family == kPressureDiff || family == kPressureAbs) return ConvertPressure(1.0f, unitA, unitB);

  float (*toBase)(const std::string&) = nullptr;
  switch (family) {
    case kLength: case kDiameter: toBase = &LengthToFeetFactor; break;
    case kArea: toBase = &AreaToSqFeetFactor; break;
    case kVolume: toBase = &VolumeToCuFeetFactor; break;
    case kVelocity: toBase = &VelocityToFpsFactor; break;
    case kVolFlow: toBase = &VolFlowToCfsFactor; break;
    case kMassFlow: toBase = &MassFlowToLbmPerSecFactor; break;
    case kDensity: toBase = &DensityToLbmPerFt3Factor; break;
    case kPower: case kHeatRate: toBase = &PowerToBtuPerSecFactor; break;
    case kPressureGradient: toBase = &PressureGradientToPsiPerFtFactor; break;
    case kHeatFlux: toBase = &HeatFluxToBaseFactor; break;
    case kConductivity: toBase = &ConductivityToBaseFactor; break;
    case kSpecificHeat: toBase = &SpecificHeatToBaseFactor; break;
    case kConvectionCoef: toBase = &ConvectionCoefToBaseFactor; break;
    case kResistance: toBase = &ResistanceToBaseFactor; break;
    case kViscosity: toBase = &ViscosityToBaseFactor; break;
    case kMonetary: toBase = &MonetaryToDollarsFactor; break;
    case kEnthalpy: toBase = &EnthalpyToBtuPerLbmFactor; break;
    case kPercent: toBase = &PercentToDecimalFactor; break;
    case kThermalResistance: toBase = &ThermalResistanceToBaseFactor; break;
    case kTime: toBase = &TimeToSecondsFactor; break;
    case kTempDiff: toBase = &TempDiffToDegFFactor; break;
    case kWeightPerLength: toBase = &WeightPerLengthToBaseFactor; break;
    case kMass: toBase = &MassToLbmFactor; break;
    case kEnergy: toBase = &EnergyToKwHrFactor; break;
    case kHeadGradient: toBase = &HeadGradientToBaseFactor; break;
    case kSpecificVolume: toBase = &SpecificVolumeToBaseFactor; break;
    case kTimeLong: toBase = &TimeToHoursFactor; break;
    case kSec: toBase = &SecToDecimalFactor; break;
    case kTimeInverse: toBase = &InverseTimeToPerSecFactor; break;
    // A family without a case gives 1 and no warning.
    default: return 1.0f;
  }
  // B first, so that B's warning shows first when neither name is known.
  const double b = static_cast<double>(toBase(unitB));
  const double a = static_cast<double>(toBase(unitA));
  // Only the factors to the base are used, as the opposite constants are not always exact
  // reciprocals. An unknown name counts as 1 in the quotient.
  return static_cast<float>(a / b);
}

// absUnit must not be the same string as unit: it is written before unit is read again for the
// conversion. For 100 "kPa (g)" at the standard atmosphere the result is about 201.325 "kPa".
void ConvertGaugeToAbsolute(float value, const std::string& unit, float& absValue,
                            std::string& absUnit) {
  if (IsAbsOrDiffPressureUnit(unit)) {
    absValue = value;
    absUnit = unit;
    return;
  }
  const std::size_t mark = FindGaugeMark(unit);
  if (mark != std::string::npos) absUnit = Trim(TextBeforeGaugeMark(unit, mark));
  else if (EqualsNoCase(unit, "psfg")) absUnit = "psfa";
  else if (EqualsNoCase(unit, "barG")) absUnit = "bar";
  else if (EqualsNoCase(unit, "mbarG")) absUnit = "mbar";
  else absUnit = "psia";  // "psig" and any other name
  absValue = ConvertPressure(value, unit, absUnit);
}

// Picks the unit for a difference between two pressures given in this unit. Most absolute names
// also serve for differences and come back as given; only psia and psfa have names of their own
// for that.
std::string GetDifferentialUnitOf(const std::string& pressureUnit) {
  if (IsAbsOrDiffPressureUnit(pressureUnit)) {
    if (EqualsNoCase(pressureUnit, "psia")) return "psid";
    if (EqualsNoCase(pressureUnit, "psfa")) return "psfd";
    return pressureUnit;
  }
  const std::size_t mark = FindGaugeMark(pressureUnit);
  if (mark != std::string::npos) return TextBeforeGaugeMark(pressureUnit, mark);
  if (EqualsNoCase(pressureUnit, "psfg")) return "psfd";
  if (EqualsNoCase(pressureUnit, "barG")) return "bar";
  if (EqualsNoCase(pressureUnit, "mbarG")) return "mbar";
  return "psid";  // "psig" and any other name
}

// Gives the line from degrees Rankine to the unit: value = R * scale + offset, the offset already
// in the target unit. For "deg. C", 671.67 * 0.5555556 - 273.15 is about 100.
void GetTemperatureScaleOffset(const std::string& unit, float& scale, float& offset) {
  switch (TemperatureUnit(unit)) {
    case 'C': scale = 0.5555556f; offset = -273.15f; break;
    case 'F': scale = 1.0f; offset = -459.67f; break;
    case 'K': scale = 0.5555556f; offset = 0.0f; break;
    case 'R': scale = 1.0f; offset = 0.0f; break;
    // An unknown name, or one with blanks around it, leaves both outputs untouched and gives no
    // warning, so the caller sets them beforehand.
    default: break;
  }
}

// Adds up the lengths found in the text in feet, whatever units they were written in, and converts
// the total to the target once at the end. A target that is no length unit is taken as feet.
float ParseLengthText(const std::string& text, const std::string& targetUnit) {
  const std::string target = IsUnitInFamily(kLength, targetUnit) ? targetUnit : std::string("feet");
  // The text is put in upper case because the markers are, those from the unit family included.
  std::string rest = CommonStrings::ToUpper(Trim(text));
  float total = 0.0f;  // feet

  // The markers are tried in this fixed order, each at its first occurrence only.
  const float inch = LengthToFeetFactor("inches");
  std::vector<std::pair<std::string, float>> markers = {
      {"'", 1.0f},   {"FT", 1.0f},     {"FEET", 1.0f},  {"\"", inch},
      {"IN", inch},  {"INCH", inch},   {"INCHES", inch},
      {"MICRON", LengthToFeetFactor("mm") / 1000.0f},
      {"MIL", inch / 1000.0f},         {"YD", 3.0f},    {"FURLONG", 660.0f}};
  // The family is null until the unit table is built; then only the fixed markers above are tried.
  if (const CUnitFamily* length = detail::FamilyAt(kLength)) {
    // Unit positions in a family count from 1, hence the inclusive upper bound.
    for (int i = 1; i <= length->NumUnits(); ++i) {
      const std::string& name = length->UnitType(i)->Name;
      markers.emplace_back(CommonStrings::ToUpper(name), LengthToFeetFactor(name));
    }
  }
  // Blank text skips the markers, so the total stays 0 and so does the result.
  bool finished = rest.empty();
  for (const auto& [marker, factor] : markers) {
    if (finished) break;
    CommonStrings::TakeNumberBeforeMarker(rest, marker, total, factor, finished);
  }
  const double result = static_cast<double>(total) * static_cast<double>(FeetToLengthFactor(target));
  // An infinite or undefined result becomes 0.
  return std::isfinite(result) ? static_cast<float>(result) : 0.0f;
}

// Adapts curve constants to an x multiplied by scale, so that the curve gives the same y. Each
// constant is divided by scale to the power its x carries; c[0] carries none and stays. With scale
// 2, c[1] = 6 and c[2] = 8 become 3 and 2: x = 1 gave 6 + 8, and x = 2 now gives 6 + 8. Other
// kinds are left alone.
void RescaleCurveFitConstants(std::int16_t kind, float scale, std::array<float, 5>& c) {
  const double s = static_cast<double>(scale);
  // A scale of 0 would divide by zero, so the constants stay as they are.
  if (s == 0.0) return;
  if (kind == 2) {
    c[1] = static_cast<float>(c[1] / s);
    c[2] = static_cast<float>(c[2] / (s * s));
    // c[4] is the exponent of this term, not a coefficient, so it is used here but not rescaled.
    c[3] = static_cast<float>(c[3] / std::pow(s, static_cast<double>(c[4])));
  } else if (kind == 3) {
    double p = 1.0;
    for (int i = 1; i <= 4; ++i) {
      // p runs through s, s^2, s^3 and s^4, in step with the power of x that c[i] multiplies.
      p *= s;
      c[i] = static_cast<float>(c[i] / p);
    }
  }
}

}  // namespace Units
