// The water and steam state driver: finds the state from any two given properties, in any
// units of the program, and returns the requested properties in English base units.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/fluids/ASMEMod97.h"
#include "model/fluids/FLUID.h"
#include "platform/steam/IF97.h"
#include "platform/steam/brolid32.h"

namespace ASMEMod97 {
namespace {

constexpr double CriticalPressureMPa = 22.064;
constexpr double CriticalTemperatureK = 647.096;
constexpr double Region13TemperatureK = 623.15;
constexpr double Region25TemperatureK = 1073.15;
constexpr double Region3StartDensity = 600.0;  // kg/m3

void Warn(const std::string& text) {
  // Shown directly, so that it appears during batch runs too.
  COMMON::ShowMessageBox(text, COMMON::kMsgExclamation);
}

// The missing pressure (wanted 1, psia) or temperature (wanted 2, deg. R) from the steam
// library; false when the library finds none (the caller keeps its value).
bool AskLibrary(std::int16_t codeA, std::int16_t codeB, std::int16_t wanted, double valueA, double valueB,
                double& result) {
  const double found = brolid32::BROLIDRUN(codeA, codeB, wanted, valueA, valueB);
  if (brolid32::LastError() != brolid32::NoError || !std::isfinite(found)) return false;
  result = found;
  return true;
}

// Density of a region-3 state at (p, T): iterated to the pressure from a start on the side of
// the saturation line that the phase names (600 kg/m3 when the start cannot be found).
double Region3DensityAt(double p, double T, std::int16_t phase) {
  // Without a phase the state's own side of the saturation line decides.
  const bool liquidSide =
      phase == 0 || (phase != 1 && (T >= CriticalTemperatureK || p >= IF97::SaturationPressure(T)));
  double rho = Region3StartDensity;
  double start = 0.0;
  if (IF97::Region3Density(p, T, liquidSide, start) && std::isfinite(start) && start > 0.0) rho = start;
  double pp = p;
  double TT = T;
  IF97SolveState3(1, p, phase, 3, pp, TT, rho);
  return rho;
}


// The given density of codes 4 and 5 in kg/m3.
double GivenDensity(std::int16_t code, double si) { return code == 5 ? (si != 0.0 ? 1.0 / si : 0.0) : si; }

// A temperature with a density strictly between the saturated densities at that temperature
// (up to the critical point) names a two-phase mixture; its quality is found from the
// specific volumes of the saturated phases.
bool TwoPhaseAtTemperature(double T, double rho, double& x) {
  if (!(T < CriticalTemperatureK) || !(rho > 0.0)) return false;
  IF97::State liquid;
  IF97::State vapour;
  if (!IF97::SaturatedState(T, false, liquid) || !IF97::SaturatedState(T, true, vapour)) return false;
  if (!(rho < liquid.rho && rho > vapour.rho) || vapour.v == liquid.v) return false;
  x = (1.0 / rho - liquid.v) / (vapour.v - liquid.v);
  return std::isfinite(x);
}

}  // namespace

// A unit text that is not set ("", "None") names the English base unit of the code, as an
// empty pressure or temperature unit does for the unit module (the fluid entry passes the
// values of entropy and quality that way).
static std::string UnitOrEnglishBase(std::int16_t code, const std::string& units) {
  if (CommonStrings::IsTextSpecified(units)) return units;
  switch (code) {
    case 1: return "psia";
    case 2: return "deg. R";
    case 3: return "Btu/lbm";
    case 4: return "lbm/ft3";
    case 6: return "Btu/lbm-R";
    case 8: return "Decimal";
    default: return units;
  }
}

namespace {

// The last conversion of a pressure in psia, or a temperature in degrees Rankine, to one side:
// a steam state is asked for each of a pipe's properties at one pressure and temperature, and
// converts both every time. Those two units are absolute, so the result follows the value alone.
struct LastSteamConversion {
  bool known = false;
  std::uint32_t bits = 0;  // the value's, so that -0 and 0 stay apart
  double result = 0.0;
};

// True when text is word exactly (compared in place: a unit text is asked about in every
// conversion).
bool IsWord(const std::string& text, std::string_view word) {
  return text.size() == word.size() && std::equal(word.begin(), word.end(), text.begin());
}

LastSteamConversion* LastConversionOf(std::int16_t code, const std::string& unitText, bool toSI) {
  thread_local LastSteamConversion last[2][2];
  if (code == 1 && IsWord(unitText, "psia")) return &last[toSI ? 1 : 0][0];
  if (code == 2 && IsWord(unitText, "deg. R")) return &last[toSI ? 1 : 0][1];
  return nullptr;
}

std::uint32_t FloatBits(float v) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// A pressure or temperature in the steam tables' SI unit, or in its English base unit.
double Converted(std::int16_t code, float v, const std::string& unitText, bool toSI) {
  const std::string units = UnitOrEnglishBase(code, unitText);
  switch (code) {
    case 1: return Units::ConvertPressure(v, units, toSI ? "MPa" : "psia");
    case 2: return Units::ConvertTemperature(v, units, toSI ? "deg. K" : "deg. R");
    default: return v;
  }
}

// The conversion of a pressure or temperature, given again at once where it was the last one.
double ConvertedAsLast(std::int16_t code, float v, const std::string& unitText, bool toSI) {
  LastSteamConversion* last = LastConversionOf(code, unitText, toSI);
  if (!last) return Converted(code, v, unitText, toSI);
  const std::uint32_t bits = FloatBits(v);
  if (!last->known || last->bits != bits) {
    last->result = Converted(code, v, unitText, toSI);
    last->bits = bits;
    last->known = true;
  }
  return last->result;
}

}  // namespace

double ConvertSteamValueToSI(std::int16_t code, double value, const std::string& unitText) {
  const float v = static_cast<float>(value);
  if (code == 1 || code == 2) return ConvertedAsLast(code, v, unitText, true);
  const std::string units = UnitOrEnglishBase(code, unitText);
  switch (code) {
    case 3: return v * Units::EnthalpyToBtuPerLbmFactor(units) * Units::BtuPerLbmToEnthalpyFactor("kJ/kg");
    case 4: return v * Units::DensityToLbmPerFt3Factor(units) * Units::LbmPerFt3ToDensityFactor("kg/m3");
    case 6: return v * Units::SpecificHeatToBaseFactor(units) * Units::BaseToSpecificHeatFactor("kJ/kg-K");
    case 8: return v * Units::PercentToDecimalFactor(units);
    default: return value;
  }
}

double ConvertSteamValueToEnglish(std::int16_t code, double value, const std::string& unitText) {
  const float v = static_cast<float>(value);
  if (code == 1 || code == 2) return ConvertedAsLast(code, v, unitText, false);
  const std::string units = UnitOrEnglishBase(code, unitText);
  switch (code) {
    case 3: return v * Units::EnthalpyToBtuPerLbmFactor(units);
    case 4: return v * Units::DensityToLbmPerFt3Factor(units);
    case 6: return v * Units::SpecificHeatToBaseFactor(units);
    case 8: return v * Units::PercentToDecimalFactor(units);
    default: return value;
  }
}

void CalcSteamState(std::int16_t code1, double value1, const std::string& givenUnits1, std::int16_t code2,
                    double value2, const std::string& givenUnits2, std::int16_t count, const std::vector<std::int16_t>& requested,
                    std::vector<double>& results, std::int32_t phaseHint, std::int16_t& errorCode) {
  errorCode = SteamStateOK;
  // The given units, in the order of their codes.
  const std::string* unitsOf1 = &givenUnits1;
  const std::string* unitsOf2 = &givenUnits2;
  if (code2 < code1) {
    std::swap(code1, code2);
    std::swap(value1, value2);
    std::swap(unitsOf1, unitsOf2);
  }
  // A given value that is no number names no state.
  if ((code1 < 9 && !std::isfinite(value1)) || (code2 < 9 && !std::isfinite(value2))) {
    errorCode = SteamOutsideRegions;
    return;
  }
  if (code1 == 1 && value1 < 0.0) value1 = 0.1;

  std::int16_t phase = 2;
  double x = COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  bool saturation = true;
  if (code1 == 9 || code2 == 9) {
    phase = 0;
    x = 0.0;
  } else if (code1 == 10 || code2 == 10) {
    phase = 1;
    x = 1.0;
  } else if (code1 == 8) {
    x = ConvertSteamValueToSI(8, value1, *unitsOf1);
  } else if (code2 == 8) {
    x = ConvertSteamValueToSI(8, value2, *unitsOf2);
  } else {
    saturation = false;
  }

  // A temperature with a density or specific volume inside the saturation dome.
  double mixtureQuality = 0.0;
  double mixtureDensity = 0.0;
  bool mixture = false;
  if (!saturation && code1 == 2 && (code2 == 4 || code2 == 5)) {
    mixtureDensity = GivenDensity(code2, ConvertSteamValueToSI(code2, value2, *unitsOf2));
    mixture = TwoPhaseAtTemperature(ConvertSteamValueToSI(code1, value1, *unitsOf1), mixtureDensity, mixtureQuality);
  }

  double p = 0.0;
  double T = 0.0;
  double rho = 0.0;
  std::int16_t region = 0;

  if (saturation) {
    const double si1 = ConvertSteamValueToSI(code1, value1, *unitsOf1);
    double english1 = ConvertSteamValueToEnglish(code1, value1, *unitsOf1);
    if (code1 == 2) {
      T = si1;
      p = IF97SaturationPressure(T);
    } else if (code1 == 1) {
      p = si1;
      T = IF97SaturationTemperature(p);
    } else {
      const std::int16_t codeB = phase == 0 ? static_cast<std::int16_t>(-code1) : code1;
      double rankine = 0.0;
      if (AskLibrary(0, codeB, 2, 0.0, english1, rankine)) T = rankine / 1.8;
      p = IF97SaturationPressure(T);
    }
    region = IF97GetRegion(p, T);
    if (region == 0) {
      errorCode = SteamOutsideRegions;
      return;
    }
    if (region != 4) {
      if (p > CriticalPressureMPa) {
        Warn("The pressure is above the critial pressure. Cannot determine saturation properties.");
        errorCode = SteamAboveCriticalPressure;
        return;
      }
      if (T > CriticalTemperatureK) {
        Warn("The temperature is above the critial temperature. Cannot determine saturation properties.");
        errorCode = SteamAboveCriticalTemperature;
        return;
      }
      region = 4;
    }
    LoadIF97Coefficients(4);
  } else if (mixture) {
    // A mixture at the saturation pressure of the given temperature.
    T = ConvertSteamValueToSI(code1, value1, *unitsOf1);
    p = IF97SaturationPressure(T);
    rho = mixtureDensity;
    x = mixtureQuality;
    region = 4;
    LoadIF97Coefficients(4);
  } else {
    const double si1 = ConvertSteamValueToSI(code1, value1, *unitsOf1);
    const double si2 = ConvertSteamValueToSI(code2, value2, *unitsOf2);
    double english1 = ConvertSteamValueToEnglish(code1, value1, *unitsOf1);
    double english2 = ConvertSteamValueToEnglish(code2, value2, *unitsOf2);
    if (code1 == 1) {
      p = si1;
    } else {
      double psia = 0.0;
      if (AskLibrary(code1, code2, 1, english1, english2, psia)) p = psia / 145.0377;
    }
    if (code1 == 2) {
      T = si1;
    } else if (code2 == 2) {
      T = si2;
    } else {
      double rankine = 0.0;
      if (AskLibrary(code1, code2, 2, english1, english2, rankine)) T = rankine / 1.8;
    }
    region = IF97GetRegion(p, T);
    if (region == 0) {
      errorCode = SteamOutsideRegions;
      return;
    }

    // A phase hint moves a given pressure's state onto its side of the saturation line.
    if (code1 == 1) {
      if (phaseHint == 1 && region != 1 && region != 3) {
        phase = 0;
        x = 0.0;
        region = T <= Region13TemperatureK ? 1 : 3;
        T = IF97SaturationTemperature(p);
      } else if (phaseHint == 2 && region != 2 && region != 5) {
        phase = 1;
        x = 0.0;
        region = T <= Region25TemperatureK ? 2 : 5;
        T = IF97SaturationTemperature(p);
      }
      LoadIF97Coefficients(region);
    }

    switch (region) {
      case 1:
      case 2:
      case 5:
        if (code1 == 1) {
          if (code2 == 2) {
          } else if (code2 >= 3 && code2 <= 5) {
            IF97SolveState2(code2, si2, phase, region, p, T, rho);
          } else {
            errorCode = SteamPairNotHandled;
          }
        } else if (code1 == 2) {
          if (code2 == 4 || code2 == 5) {
            IF97SolveState1(code2, si2, phase, region, p, T, rho);
          } else if (code2 != 6) {
            errorCode = SteamPairNotHandled;
          }
        }
        break;
      case 3:
        if (code1 == 1) {
          if (code2 == 2) {
            rho = Region3DensityAt(p, T, phase);
          } else if (code2 == 4 || code2 == 5) {
            // The given density enters the state; the temperature follows from the pressure.
            rho = GivenDensity(code2, si2);
            IF97SolveState2(1, p, phase, region, p, T, rho);
          } else {
            errorCode = SteamPairNotHandled;
          }
        } else if (code1 == 2) {
          if (code2 == 4 || code2 == 5) {
            rho = GivenDensity(code2, si2);
            double pressure = p;
            pressure = IF97PropertyInRegion(1, phase, 3, pressure, T, rho, 0.0);
            if (std::isfinite(pressure) && pressure > 0.0) p = pressure;
          } else if (code2 == 6) {
            rho = Region3DensityAt(p, T, phase);
          } else {
            errorCode = SteamPairNotHandled;
          }
        } else {
          // Neither pressure nor temperature given: the library found both.
          rho = Region3DensityAt(p, T, phase);
        }
        break;
      case 4:
        if (code1 == 1) {
          if (code2 == 2) {
            Warn("Cannot determine saturation properties using both pressure and temperature");
            errorCode = SteamPairNotHandled;
          } else if (code2 == 3) {
            T = IF97SaturationTemperature(p);
            double pp = p;
            const double hl = IF97PropertyInRegion(3, 0, 4, pp, T, rho, 0.0);
            const double hv = IF97PropertyInRegion(3, 1, 4, pp, T, rho, 0.0);
            if (hv != hl) x = (si2 - hl) / (hv - hl);
            else errorCode = SteamPairNotHandled;
          } else {
            errorCode = SteamPairNotHandled;
          }
        } else if (code1 == 2 && code2 == 4) {
          p = IF97SaturationPressure(T);
          double pp = p;
          const double vl = IF97PropertyInRegion(5, 0, 4, pp, T, rho, 0.0);
          const double vv = IF97PropertyInRegion(5, 1, 4, pp, T, rho, 0.0);
          if (vv != vl && si2 != 0.0) x = (1.0 / si2 - vl) / (vv - vl);
          else errorCode = SteamPairNotHandled;
        } else {
          // Other pairs give no quality on the saturation line.
          errorCode = SteamPairNotHandled;
        }
        break;
      default:
        break;
    }
    if (errorCode != SteamStateOK) return;
  }

  // A state the equations cannot evaluate gives its error, never zeros.
  if (!IF97StateIsEvaluable(phase, region, p, T, rho, x)) {
    errorCode = SteamOutsideRegions;
    return;
  }

  // Results: computed first, written only when every one is a number.
  const double threshold = COMMON::GetSpecialValue(COMMON::kSpecialMissing, true);
  // A few results (the usual request is one) are gathered on the stack.
  const std::size_t valueCount = static_cast<std::size_t>(count > 0 ? count : 0) + 1;
  constexpr std::size_t kFewValues = 8;
  double fewValues[kFewValues] = {};
  std::vector<double> manyValues;
  if (valueCount > kFewValues) manyValues.assign(valueCount, 0.0);
  double* const values = valueCount > kFewValues ? manyValues.data() : fewValues;
  for (int i = 1; i <= count && i < static_cast<int>(requested.size()); ++i) {
    double pp = p;
    double rr = rho;
    const double raw = IF97PropertyInRegion(requested[static_cast<std::size_t>(i)], phase, region, pp, T, rr, x);
    const float single = static_cast<float>(raw);
    if (!std::isfinite(single)) {
      errorCode = SteamOutsideRegions;
      return;
    }
    values[static_cast<std::size_t>(i)] =
        single > threshold ? ConvertSteamSIToEnglish(single, requested[static_cast<std::size_t>(i)]) : single;
  }
  if (results.size() < valueCount) results.resize(valueCount, 0.0);
  for (int i = 1; i <= count && i < static_cast<int>(requested.size()); ++i)
    results[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i)];
}

void GetSteamTemperatureRange(std::int16_t gasFlag, double pressurePsia, float& maximum, float& minimum) {
  if (gasFlag != 0) {
    maximum = pressurePsia > 1450.0 ? 1931.67f : 4091.67f;
    minimum = static_cast<float>(FLUID::GetSteamProperty(1, 10, 2, pressurePsia, 0.0, gasFlag, false, 1));
  } else {
    minimum = 491.67f;
    maximum = static_cast<float>(FLUID::GetSteamProperty(1, 9, 2, pressurePsia, 0.0, gasFlag, false, 1));
  }
}

}  // namespace ASMEMod97
