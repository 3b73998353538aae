// Model-wide queries over the pipe list, the workspace line thickness, schedule folding and the
// pulp-stock and settling-slurry factors of the pipe routine module.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeText.h"

namespace PIPEMod {

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}


// Rounds to the nearest whole number, halves to the even one.
double RoundEven(double value) { return std::nearbyint(value); }

}  // namespace

// Index 0 passes the range check, though the loops over pipes run from 1 to NumPipes. Slots may be
// empty, so callers must handle null even for an index in range.
CPipe* PipeAt(std::int16_t index) {
  if (index < 0 || index >= static_cast<std::int16_t>(GLOBAL::PipeList.size())) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// Prefers IDFeet(1) and falls back to IDFeet(0) when the first is exactly zero.
double LossDiameterFeet(const CPipe& pipe) {
  const double solver = pipe.IDFeet(1);
  return solver != 0.0 ? solver : pipe.IDFeet(0);
}

double LossDiameterFeet(std::int32_t pipeIndex) {
  // The range is tested before narrowing to 16 bits; otherwise an index such as 65537 would wrap
  // to 1 and give the diameter of another pipe.
  if (pipeIndex < 0 || pipeIndex > INT16_MAX) return 0.0;
  const CPipe* pipe = PipeAt(static_cast<std::int16_t>(pipeIndex));
  return pipe ? LossDiameterFeet(*pipe) : 0.0;
}

// The order of the tests matters: "XXS" contains "XS", so testing "XS" first would fold both into
// one. Names with none of the three marks come back unchanged.
std::string FoldScheduleName(const std::string& typeName) {
  if (Contains(typeName, "STD")) return "STD";
  if (Contains(typeName, "XXS")) return "XXS";
  if (Contains(typeName, "XS")) return "XS";
  return typeName;
}

// A model without pipes counts as not defined, while empty slots in the list are passed over.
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
    // Only flags above 1 count, so 0 and 1 both mean that the pipe is left out.
    if (pipe && pipe->OptimizeFlag > 1) ++count;
  }
  return count;
}

// Judges by the loss text of the pipe, whereas CountPipesWithAddLosses goes by the number of loss
// entries.
bool PipeHasAddedLosses(std::int16_t pipeIndex) {
  const CPipe* pipe = PipeAt(pipeIndex);
  return pipe && !pipe->PipeLossString().empty();
}

bool IsPipeSelected(std::int16_t pipeIndex) {
  // The selection is 1-based. Both the count and the size of the vector bound the loop, so a count
  // that runs ahead of the vector does no harm.
  for (std::int16_t i = 1; i <= GLOBAL::NumSelectedPipes &&
                           i < static_cast<std::int16_t>(GLOBAL::SelectedPipes.size());
       ++i)
    if (GLOBAL::SelectedPipes[i] == pipeIndex) return true;
  return false;
}

// The sign gives the direction and the magnitude the pipe: positive finds the next higher number,
// negative the next lower, and both wrap around. With pipes numbered 2, 5 and 9, going up from 5
// gives 9 and from 9 gives 2; going down from 2 gives 9. The result is a list index, not a pipe
// number, and 0 when the starting pipe does not exist. A lone pipe finds itself.
std::int16_t FindAdjacentPipeByNumber(std::int16_t signedPipeIndex) {
  const std::int16_t index = static_cast<std::int16_t>(std::abs(signedPipeIndex));
  const CPipe* current = PipeAt(index);
  if (!current || index == 0) return 0;
  const std::int32_t number = current->Number();
  if (signedPipeIndex > 0) {
    // 30000 doubles as the mark for nothing found, which the test after the loop relies on.
    std::int32_t best = 30000;
    std::int16_t bestIndex = 0;
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      const CPipe* pipe = PipeAt(i);
      if (!pipe) continue;
      // The direct successor cannot be beaten, so the search ends at once.
      if (pipe->Number() == number + 1) return i;
      if (pipe->Number() > number && pipe->Number() < best) {
        best = pipe->Number();
        bestIndex = i;
      }
    }
    if (best < 30000) return bestIndex;
    // Nothing lies above the current number, so wrap to the lowest.
    std::int32_t lowest = 32767;
    std::int16_t lowestIndex = 0;
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      const CPipe* pipe = PipeAt(i);
      if (!pipe) continue;
      if (pipe->Number() < lowest) {
        lowest = pipe->Number();
        lowestIndex = i;
      }
      // 1 is taken as the lowest possible number, so the scan can stop there.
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
    // Numbers of zero or less are passed over on the way down.
    if (pipe->Number() < number && pipe->Number() > 0 && pipe->Number() > best) {
      best = pipe->Number();
      bestIndex = i;
    }
  }
  if (bestIndex > 0) return bestIndex;
  // Nothing lies below the current number, so wrap to the highest.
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

// Stores the smallest and largest diameter in feet, for GetPipeDrawThickness. The start values are
// reversed on purpose so that the first pipe replaces both. If no pipe has ID units, they stay
// reversed, the step computed from them is not positive, and the thickness is not varied.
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

namespace {
// Number of holds alive at the moment; holds may be nested.
int diameterRangeHolds = 0;
}  // namespace

DiameterRangeHold::DiameterRangeHold() { ++diameterRangeHolds; }

DiameterRangeHold::~DiameterRangeHold() {
  // Only the end of the outermost hold recomputes the range, so a batch of pipe changes costs one
  // pass over the list. A direct call of UpdatePipeDiameterRange still runs during a hold.
  if (--diameterRangeHolds == 0) UpdatePipeDiameterRange();
}

bool DiameterRangeHeld() { return diameterRangeHolds > 0; }

std::int16_t GetPipeDrawThickness(std::int16_t pipeIndex, float zoom) {
  const CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe) return 1;
  // A pipe's own thickness of zero or more overrides the workspace settings and returns before the
  // minimum of 1 is applied.
  if (pipe->PipeThickness >= 0)
    return static_cast<std::int16_t>(RoundEven(pipe->PipeThickness * zoom));
  const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
  const double t = prefs.PipeThickness;
  double result = RoundEven(t * zoom);
  if (prefs.VaryThickness != 0 && Upper(pipe->IDUnits()) != "NONE") {
    double step = 0.0, low = 0.0;
    if (prefs.VaryThickness == 1) {
      // The diameter range is cut into t equal bands. With t = 5 and diameters from 1 to 3.5 ft,
      // the step is 0.5 ft, so a 2 ft pipe gets trunc(1 / 0.5) + 1 = 3. The largest pipe computes
      // to 6 and is clamped to 5.
      step = t != 0.0 ? (prefs.MaxPipeDiameter - prefs.MinPipeDiameter) / t : 0.0;
      low = prefs.MinPipeDiameter;
    } else {
      const double span = prefs.ThicknessMax - prefs.ThicknessMin;
      // Here the bands come from the diameter and thickness limits in the preferences, not from
      // the pipes in the model.
      step = span != 0.0 ? (prefs.ThicknessMaxDia - prefs.ThicknessMinDia) / span : 0.0;
      low = prefs.ThicknessMinDia;
    }
    // With a zero or negative step there is no usable range, and the uniform thickness computed
    // above stands.
    if (step > 0.0) {
      double thick = RoundEven(std::trunc((pipe->IDFeet(0) - low) / step) + 1.0);
      if (prefs.VaryThickness == 1)
        thick = std::clamp(thick, 1.0, t);
      else
        thick = std::clamp(thick, RoundEven(prefs.ThicknessMin), RoundEven(prefs.ThicknessMax));
      result = RoundEven(thick * zoom);
    }
  }
  // At least 1, so that a pipe stays visible at small zoom.
  return static_cast<std::int16_t>(result <= 0.0 ? 1.0 : result);
}

void GetPulpStockCoefficients(std::int16_t stockCode, float& alpha, float& beta, float& gamma,
                              float& k, float& sigma, float& kPrime) {
  // The columns follow neither the order of the parameters nor that of the assignments below, so
  // fill new rows by field. Code 4, for example, reads k = 369, alpha = 0.43, beta = 2.31, gamma =
  // -1.2, kPrime = 0.18 and sigma = 1.8.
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
  // An unknown code leaves all six outputs as they were, so the caller must preset them.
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
    // Other codes keep the factor that the caller passed in.
    default: break;
  }
}

// The pieces meet without a jump, which an edit must preserve: -0.12 at x = -10, 0.24 at 20, and
// 0.33 at both 30 and 40. The last piece falls back to 0 at 90. The branch for exactly 0 agrees
// with its neighbour, since 0.24 - 0.012 * 20 is 0.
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
