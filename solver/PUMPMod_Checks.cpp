// Pump checks and charts: the comparison of two pumps' curves, NPSH-required data, the
// reliability factors for speed, nearness to the best-efficiency point and impeller diameter,
// and the junction label.
#include "solver/PUMPMod.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/PUMPMod_Model.h"
#include "model/junctions/CJctPump.h"
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace PUMPMod {

namespace {

// The polynomial of the given order through the points of one chart curve, at x.
double ChartCurveValue(const std::vector<float>& xs, const std::vector<float>& ys, std::int16_t order, double x) {
  // Slot 0 is padding: the points sit at 1 to xs.size(), and the count passed to the fit leaves it
  // out.
  std::vector<float> px{0.0f}, py{0.0f}, c;
  px.insert(px.end(), xs.begin(), xs.end());
  py.insert(py.end(), ys.begin(), ys.end());
  // Callers pass an order one less than the number of points, so the fit runs through each chart
  // point instead of smoothing.
  CommonNumbers::FitPolynomialLeastSquares(px, py, static_cast<int>(xs.size()), order, c);
  double value = 0.0, power = 1.0;
  for (std::int16_t i = 0; i <= order && static_cast<std::size_t>(i) < c.size(); ++i) {
    value += c[static_cast<std::size_t>(i)] * power;
    power *= x;
  }
  return value;
}

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// Linear interpolation between chart curves by their parameter (flow or speed), the end curves
// alone outside the range.
template <class Curve>
double BetweenCurves(const std::vector<double>& parameters, double parameter, Curve curveAt) {
  // parameters must be non-empty and strictly rising. The early returns leave a value between the
  // ends, so the index below stays in range and the divisor above zero.
  if (parameter <= parameters.front()) return curveAt(0);
  if (parameter >= parameters.back()) return curveAt(parameters.size() - 1);
  // Stops at the first parameter not below the value: with 50, 1000, 2000, 3000 and a value of
  // 1500, i is 2 and the result lies halfway between curves 1 and 2.
  std::size_t i = 1;
  while (i < parameters.size() - 1 && parameter > parameters[i]) ++i;
  const double low = curveAt(i - 1), high = curveAt(i);
  return low + (high - low) * (parameter - parameters[i - 1]) / (parameters[i] - parameters[i - 1]);
}

}  // namespace

// Compares the rises at evenly spaced flows up to 120 % of flow, leaving out zero: flow 100 and
// count 4 test 30, 60, 90 and 120. The first mismatch or error gives false; a count below 1 tests
// nothing and gives true.
bool PumpsShareHeadCurve(std::int16_t jctA, std::int16_t jctB, double flow, std::int16_t count) {
  try {
    for (std::int16_t i = 1; i <= count; ++i) {
      const double q = flow * 1.2 * i / count;
      const double a = SOLVMOD::GetPumpHeadRise(jctA, q, false, false, 0.0f, false);
      const double b = SOLVMOD::GetPumpHeadRise(jctB, q, false, false, 0.0f, false);
      // NaN and infinity are ruled out first, so an unusable value counts as a mismatch.
      if (!std::isfinite(a) || !std::isfinite(b) || !CommonNumbers::AreValuesClose(a, b, 0.999)) return false;
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool PumpsShareEfficiencyCurve(std::int16_t jctA, std::int16_t jctB, double flow, std::int16_t count) {
  CJctPump* a = CheckedPump(jctA);
  CJctPump* b = CheckedPump(jctB);
  if (!a || !b) return false;
  try {
    for (std::int16_t i = 1; i <= count; ++i) {
      const double q = flow * 1.2 * i / count;
      const double ea = a->GetPumpEfficiency(q), eb = b->GetPumpEfficiency(q);
      if (!std::isfinite(ea) || !std::isfinite(eb) || !CommonNumbers::AreValuesClose(ea, eb, 0.999)) return false;
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// Nominal units on a pump with PumpType above 0 settle the answer at once; otherwise the current
// configuration decides, by its fit constants or its raw data set.
bool PumpHasNPSHRData(std::int16_t jctIndex) {
  const CJctPump* pump = CheckedPump(jctIndex);
  if (!pump) return false;
  if (pump->PumpType() > 0 && CommonStrings::IsTextSpecified(pump->NominalNPSHUnits)) return true;
  if (pump->CurrentConfig < 1 || pump->CurrentConfig > pump->NumConfigs()) return false;
  const CPumpConfiguration* config = pump->PumpConfig(pump->CurrentConfig);
  if (!config) return false;
  // With CurveFitType 1 only the constants count: if none differs from zero, the answer is false
  // without a look at the raw data.
  if (config->CurveFitType == 1) {
    for (std::int16_t i = 0; i < config->NumNPSHCurveFitConsts; ++i) {
      if (config->NPSHCurveFitConstant(i) != 0.0f) return true;
    }
    return false;
  }
  CRawDataManager& manager = COMPDATA::RawDataManager();
  const std::int16_t index = manager.GetDataSetIndex(config->RawDataFileName);
  const CRawDataSet* set = index >= 1 ? manager.RawDataSet(index) : nullptr;
  return set && set->NumValidYDataPoints(2) > 1;
}

// Falls in a straight line: 0.5 gives 0.6, 1 gives 0.2, and from 1.25 up the factor stays 0.
float GetSpeedReliabilityFactor(float speedRatio) {
  return static_cast<float>(Clamp01(1.0 - 0.8 * speedRatio));
}

// flowRatio is read on the curves and flowGpm blends them: ratio 0.5 at 1500 gpm lies midway
// between 0.805 and 0.76, giving 0.7825.
float GetBEPReliabilityFactor(double flowRatio, double flowGpm) {
  static const std::vector<float> ratios{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.125f, 1.25f};
  static const std::vector<std::vector<float>> curves{{0.5f, 0.69f, 0.85f, 0.96f, 1.0f, 0.78f, 0.0f},
                                                      {0.37f, 0.59f, 0.805f, 0.95f, 1.0f, 0.78f, 0.0f},
                                                      {0.215f, 0.5f, 0.76f, 0.935f, 1.0f, 0.78f, 0.0f},
                                                      {0.0f, 0.36f, 0.685f, 0.915f, 1.0f, 0.78f, 0.0f}};
  static const std::vector<double> flows{50.0, 1000.0, 2000.0, 3000.0};
  const double value = BetweenCurves(flows, flowGpm, [&](std::size_t i) {
    return ChartCurveValue(ratios, curves[i], 6, flowRatio);
  });
  return static_cast<float>(Clamp01(value));
}

// The curves peak at 1 for a diameter ratio of 0.75 and drop steeply after it, so each side has a
// polynomial of its own. Ratio 0.9 at speed ratio 0.585 lies midway between 0.7 and 0.59: 0.645.
float GetImpellerReliabilityFactor(double speedRatio, double diameterRatio) {
  static const std::vector<float> ratios{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f};
  static const std::vector<std::vector<float>> curves{
      {0.84f, 0.845f, 0.87f, 0.895f, 0.925f, 0.955f, 0.98f, 1.0f, 0.975f, 0.81f, 0.68f},
      {0.76f, 0.78f, 0.81f, 0.835f, 0.88f, 0.925f, 0.97f, 1.0f, 0.955f, 0.7f, 0.5f},
      {0.68f, 0.7f, 0.73f, 0.795f, 0.85f, 0.91f, 0.96f, 1.0f, 0.93f, 0.59f, 0.34f},
      {0.5f, 0.53f, 0.595f, 0.695f, 0.785f, 0.875f, 0.95f, 1.0f, 0.91f, 0.38f, 0.0f}};
  static const std::vector<double> speeds{0.33, 0.5, 0.67, 1.0};
  const bool lowPart = diameterRatio <= 0.75;
  // The 0.75 point, index 7, belongs to both parts, so they meet at 1.0 without a jump. This
  // split, the one for ys and the orders 7 and 3 must change together.
  const std::vector<float> xs = lowPart ? std::vector<float>(ratios.begin(), ratios.begin() + 8)
                                        : std::vector<float>(ratios.begin() + 7, ratios.end());
  const double value = BetweenCurves(speeds, speedRatio, [&](std::size_t i) {
    const std::vector<float>& curve = curves[i];
    const std::vector<float> ys = lowPart ? std::vector<float>(curve.begin(), curve.begin() + 8)
                                          : std::vector<float>(curve.begin() + 7, curve.end());
    return ChartCurveValue(xs, ys, lowPart ? 7 : 3, diameterRatio);
  });
  return static_cast<float>(Clamp01(value));
}

std::string GetJunctionLabel(std::int16_t jctIndex) {
  // Indexes start at 1. The list's size is tested as well as NumJcts, so a list shorter than the
  // count is not overrun.
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts || static_cast<std::size_t>(jctIndex) >= GLOBAL::JctList.size()) {
    return "J";
  }
  return "J" + std::to_string(GLOBAL::JctList[static_cast<std::size_t>(jctIndex)]->Number());
}

}  // namespace PUMPMod
