// Names, schedules, model-wide pipe queries and loss factors of the pipe routine module.
#include "model/pipes/PIPEMod.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/GLOBAL.h"
#include "common/Units.h"
#include "files/COMPDATA.h"
#include "model/junctions/Junction.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PipeText.h"

namespace PIPEMod {

namespace {

bool BeginsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

CPipe* PipeAt(std::int16_t index) {
  if (index < 0 || index >= static_cast<std::int16_t>(GLOBAL::PipeList.size())) return nullptr;
  return GLOBAL::PipeList[index].get();
}

// Rounds to the nearest whole number, halves to the even one.
double RoundEven(double value) { return std::nearbyint(value); }

}  // namespace

std::string GetFrictionModelName(std::int16_t code) {
  switch (code) {
    case 0: return "Absolute Roughness";
    case 1: return "Relative Roughness";
    case 2: return "Hydraulically Smooth";
    case 3: return "Hazen-Williams Factor";
    case 4: return "Explicit Friction Factor";
    case 5: return "MIT Equation - Crude Oil";
    case 6: return "Miller Turbulent";
    case 7: return "Frictionless";
    case 8: return "Weymouth";
    case 9: return "Panhandle";
    case 10: return "Resistance";
    default: return "";
  }
}

std::string GetPipeGeometryName(std::int16_t code) {
  switch (code) {
    case 1: return "Cylindrical Annulus";
    case 2: return "Noncylindrical Pipe";
    case 3: return "Helical Tube";
    case 4: return "Rectangular Duct";
    default: return "Cylindrical Pipe";
  }
}

std::string GetInsulationLocationName(std::int16_t code) {
  switch (code) {
    case 0: return "(None)";
    case 1: return "External";
    case 2: return "Internal";
    default: return "";
  }
}

std::string GetResistanceGeometryName(std::int16_t code) {
  switch (code) {
    case 0: return "Radial";
    case 1: return "Linear";
    default: return "";
  }
}

std::string GetMaterialPropertyName(std::int16_t index, std::int16_t symbolFlag) {
  static const char* const kNames[] = {"Density", "Thermal Conductivity", "Specific Heat",
                                       "Bulk Modulus of Elasticity", "Poisson Ratio"};
  static const char* const kSymbols[] = {"Rho", "k", "Cp", "E", "mu"};
  if (index < 0 || index > 4) return "";
  if (symbolFlag == 0) return kNames[index];
  if (symbolFlag == -1) return kSymbols[index];
  return "";
}

std::string GetThermalPropertyName(std::int16_t index, std::int16_t symbolFlag) {
  if (index < 0 || index > 2) return "";
  return GetMaterialPropertyName(index, symbolFlag);
}

std::int16_t GetMaterialPropertyCount(std::int16_t geometryFlag) {
  return geometryFlag != 0 ? 14 : 10;
}

std::string GetScheduleBaseName(const std::string& typeName) {
  if (BeginsWith(typeName, "STD")) return "STD";
  if (BeginsWith(typeName, "XXS")) return "XXS";
  if (BeginsWith(typeName, "XS") && !Contains(typeName, "XXS")) return "XS";
  return typeName;
}

bool IsSameScheduleName(const std::string& scheduleName, const std::string& typeName) {
  const std::string upper = Upper(scheduleName);
  if (upper == Upper(typeName)) return true;
  if (upper == "STD") return BeginsWith(typeName, "STD");
  if (upper == "XXS") return BeginsWith(typeName, "XXS");
  if (upper == "XS") return BeginsWith(typeName, "XS") && !Contains(typeName, "XXS");
  return false;
}

std::string FoldScheduleName(const std::string& typeName) {
  if (Contains(typeName, "STD")) return "STD";
  if (Contains(typeName, "XXS")) return "XXS";
  if (Contains(typeName, "XS")) return "XS";
  return typeName;
}

bool IsInsulationInList(const std::string& name) {
  if (!PipeText::IsSpecified(name)) return false;
  // The insulation list of the connected databases is consulted once it is read.
  return false;
}

bool AllPipesDefined() {
  if (GLOBAL::NumPipes <= 0) return false;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* pipe = PipeAt(i);
    if (pipe && !pipe->Defined) return false;
  }
  return true;
}

std::int16_t CountPipesWithAddLosses() {
  std::int16_t count = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* pipe = PipeAt(i);
    if (pipe && pipe->AddLossObj().NumAddLosses() > 0) ++count;
  }
  return count;
}

std::int16_t CountOptimizedPipes() {
  std::int16_t count = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* pipe = PipeAt(i);
    if (pipe && pipe->OptimizeFlag > 1) ++count;
  }
  return count;
}

bool PipeHasAddedLosses(std::int16_t pipeIndex) {
  const CPipe* pipe = PipeAt(pipeIndex);
  return pipe && !pipe->PipeLossString().empty();
}

bool IsPipeSelected(std::int16_t pipeIndex) {
  for (std::int16_t i = 1; i <= GLOBAL::NumSelectedPipes &&
                           i < static_cast<std::int16_t>(GLOBAL::SelectedPipes.size());
       ++i)
    if (GLOBAL::SelectedPipes[i] == pipeIndex) return true;
  return false;
}

std::int16_t FindAdjacentPipeByNumber(std::int16_t signedPipeIndex) {
  const std::int16_t index = static_cast<std::int16_t>(std::abs(signedPipeIndex));
  const CPipe* current = PipeAt(index);
  if (!current || index == 0) return 0;
  const std::int32_t number = current->Number();
  if (signedPipeIndex > 0) {
    std::int32_t best = 30000;
    std::int16_t bestIndex = 0;
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      const CPipe* pipe = PipeAt(i);
      if (!pipe) continue;
      if (pipe->Number() == number + 1) return i;
      if (pipe->Number() > number && pipe->Number() < best) {
        best = pipe->Number();
        bestIndex = i;
      }
    }
    if (best < 30000) return bestIndex;
    std::int32_t lowest = 32767;
    std::int16_t lowestIndex = 0;
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      const CPipe* pipe = PipeAt(i);
      if (!pipe) continue;
      if (pipe->Number() < lowest) {
        lowest = pipe->Number();
        lowestIndex = i;
      }
      if (lowest == 1) break;
    }
    return lowestIndex;
  }
  std::int32_t best = 0;
  std::int16_t bestIndex = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* pipe = PipeAt(i);
    if (!pipe) continue;
    if (pipe->Number() == number - 1 && pipe->Number() > 0) return i;
    if (pipe->Number() < number && pipe->Number() > 0 && pipe->Number() > best) {
      best = pipe->Number();
      bestIndex = i;
    }
  }
  if (bestIndex > 0) return bestIndex;
  std::int32_t highest = -32768;
  std::int16_t highestIndex = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* pipe = PipeAt(i);
    if (pipe && pipe->Number() > highest) {
      highest = pipe->Number();
      highestIndex = i;
    }
  }
  return highestIndex;
}

void UpdatePipeDiameterRange() {
  WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
  prefs.MaxPipeDiameter = -9999999.0f;
  prefs.MinPipeDiameter = 9999999.0f;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* pipe = PipeAt(i);
    if (!pipe || !PipeText::IsSpecified(pipe->IDUnits())) continue;
    const float d = pipe->ID() * Units::LengthToFeetFactor(pipe->IDUnits());
    prefs.MaxPipeDiameter = std::max(prefs.MaxPipeDiameter, d);
    prefs.MinPipeDiameter = std::min(prefs.MinPipeDiameter, d);
  }
}

std::int16_t GetPipeDrawThickness(std::int16_t pipeIndex, float zoom) {
  const CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe) return 1;
  if (pipe->PipeThickness >= 0)
    return static_cast<std::int16_t>(RoundEven(pipe->PipeThickness * zoom));
  const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
  const double t = prefs.PipeThickness;
  double result = RoundEven(t * zoom);
  if (prefs.VaryThickness != 0 && Upper(pipe->IDUnits()) != "NONE") {
    double step = 0.0, low = 0.0;
    if (prefs.VaryThickness == 1) {
      step = t != 0.0 ? (prefs.MaxPipeDiameter - prefs.MinPipeDiameter) / t : 0.0;
      low = prefs.MinPipeDiameter;
    } else {
      const double span = prefs.ThicknessMax - prefs.ThicknessMin;
      step = span != 0.0 ? (prefs.ThicknessMaxDia - prefs.ThicknessMinDia) / span : 0.0;
      low = prefs.ThicknessMinDia;
    }
    if (step > 0.0) {
      double thick = RoundEven(std::trunc((pipe->IDFeet(0) - low) / step) + 1.0);
      if (prefs.VaryThickness == 1)
        thick = std::clamp(thick, 1.0, t);
      else
        thick = std::clamp(thick, RoundEven(prefs.ThicknessMin), RoundEven(prefs.ThicknessMax));
      result = RoundEven(thick * zoom);
    }
  }
  return static_cast<std::int16_t>(result <= 0.0 ? 1.0 : result);
}

float GetAreaChangeLossFactor(std::int16_t kind, std::int16_t angle, float a) {
  const bool abrupt = angle == 0 || angle == 180;
  const float inverse = a != 0.0f ? 1.0f / a : 0.0f;
  switch (kind) {
    case 1:
      return abrupt ? Junction::CalcSuddenContractionK(a) : Junction::CalcConicalContractionK(a, angle);
    case 2:
      return abrupt ? Junction::CalcSuddenExpansionK(inverse)
                    : Junction::CalcConicalExpansionK(inverse, angle);
    case 3:
      return abrupt ? Junction::CalcSuddenContractionK(inverse)
                    : Junction::CalcConicalContractionK(inverse, angle);
    case 4:
      return abrupt ? Junction::CalcSuddenExpansionK(a) : Junction::CalcConicalExpansionK(a, angle);
    default:
      return 0.0f;
  }
}

namespace {

// The number text after a marker (found ignoring case) up to the next blank, else the next tab;
// found is false when the marker is missing.
std::string NumberAfterMarker(const std::string& text, const std::string& marker, bool& found) {
  const auto at = Upper(text).find(Upper(marker));
  found = at != std::string::npos;
  if (!found) return "";
  const std::string rest = text.substr(at + marker.size());
  auto end = rest.find(' ');
  if (end == std::string::npos) end = rest.find('\t');
  if (end == std::string::npos) return "";
  return rest.substr(0, end);
}

}  // namespace

float ParseAreaRatio(const std::string& text) {
  bool found = false;
  const std::string number = NumberAfterMarker(text, "AR=", found);
  return static_cast<float>(std::strtod(number.c_str(), nullptr));
}

std::int16_t ParseAngle(const std::string& text) {
  bool found = false;
  const std::string number = NumberAfterMarker(text, "Angle=", found);
  if (!found) return 180;
  return static_cast<std::int16_t>(RoundEven(std::strtod(number.c_str(), nullptr)));
}

std::int16_t GetEventParameterKind(std::int16_t code) {
  if ((code >= 1 && code <= 6) || code == 22) return -1;
  if (code == 7 || code == 19 || code == 20 || code == 21 || code == 24 || code == 25) return 1;
  if (code >= 8 && code <= 10) return 3;
  if (code >= 11 && code <= 14) return 2;
  if (code >= 15 && code <= 18) return -2;
  return 0;
}

void GetPulpStockCoefficients(std::int16_t stockCode, float& alpha, float& beta, float& gamma,
                              float& k, float& sigma, float& kPrime) {
  struct Row {
    float k, alpha, beta, gamma, kPrime, sigma;
  };
  static const Row kRows[21] = {
      {970, 0.31f, 1.81f, -1.34f, 0.24f, 1.5f},  {970, 0.31f, 1.81f, -1.34f, 0.18f, 1.45f},
      {1291, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},  {1291, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},
      {369, 0.43f, 2.31f, -1.2f, 0.18f, 1.8f},   {1291, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},
      {236, 0.27f, 1.78f, -1.08f, 0.21f, 1.3f},  {1036, 0.31f, 1.81f, -1.34f, 0.15f, 1.8f},
      {1874, 0.31f, 1.81f, -1.34f, 0.23f, 1.8f}, {1334, 0.31f, 1.81f, -1.34f, 0.23f, 1.65f},
      {1246, 0.31f, 1.81f, -1.34f, 0.26f, 1.9f}, {1301, 0.31f, 1.81f, -1.34f, 0.3f, 1.85f},
      {1301, 0.31f, 1.81f, -1.34f, 0.27f, 1.5f}, {113, 0.36f, 1.91f, -0.82f, 1.22f, 1.4f},
      {143, 0.18f, 2.34f, -1.09f, 1.22f, 1.4f},  {196, 0.23f, 2.21f, -1.29f, 1.22f, 1.4f},
      {87, 0.32f, 2.19f, -1.16f, 1.22f, 1.4f},   {82, 0.27f, 2.37f, -0.85f, 1.22f, 1.4f},
      {235, 0.36f, 2.14f, -1.04f, 0.26f, 1.6f},  {646, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},
      {1438, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f}};
  if (stockCode < 0 || stockCode > 20) return;
  const Row& r = kRows[stockCode];
  alpha = r.alpha;
  beta = r.beta;
  gamma = r.gamma;
  k = r.k;
  sigma = r.sigma;
  kPrime = r.kPrime;
}

void GetPulpTypeFactor(std::int16_t stockCode, float& factor) {
  switch (stockCode) {
    case 0: case 2: case 3: case 5: factor = 0.9f; break;
    case 1: case 6: case 7: factor = 1.0f; break;
    case 4: factor = 1.42f; break;
    default: break;
  }
}

float GetInclinationFactor(float x) {
  double f = 0.0;
  if (x == 0.0f)
    f = 0.0;
  else if (x < -10.0f)
    f = 0.02 * (x + 10.0) - 0.12;
  else if (x <= 20.0f)
    f = 0.24 + 0.012 * (x - 20.0);
  else if (x <= 30.0f)
    f = 0.33 + 0.009 * (x - 30.0);
  else if (x <= 40.0f)
    f = 0.33;
  else
    f = -0.0066 * (x - 90.0);
  return static_cast<float>(f);
}

}  // namespace PIPEMod
