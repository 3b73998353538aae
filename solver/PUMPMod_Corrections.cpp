// Pump curve corrections: the viscosity correction of the B-parameter method, the two slurry head
// deratings and the slurry efficiency factor.
#include "solver/PUMPMod.h"

#include "common/WORKMOD_Common.h"
#include <cmath>

namespace PUMPMod {

// Up to b = 1 only the efficiency is corrected, above it all three factors are. For b = 10 and
// flow at half of bepFlow, flowFactor is 0.848, headFactor 0.910 and efficiencyFactor 0.540.
void CalcViscosityCorrectionFactors(double flow, double bepFlow, double head, float viscosity, float density,
                                    double rpm, double efficiency, float& headFactor, float& flowFactor,
                                    float& efficiencyFactor, double& b) {
  if (flow <= 0.0 || head <= 0.0 || rpm <= 0.0) {
    // b keeps the caller's value on this path.
    headFactor = flowFactor = efficiencyFactor = 1.0f;
    return;
  }
  // Without a best-efficiency flow the present flow stands in, which makes headFactor equal to
  // flowFactor.
  if (bepFlow <= 0.0) bepFlow = flow;
  const double nu = GetViscosityCorrectionViscosity(viscosity, density);
  b = 26.6 * std::sqrt(std::fabs(nu)) * std::pow(head, 0.0625) / (std::pow(bepFlow, 0.375) * std::pow(rpm, 0.25));
  double ch = 1.0, cq = 1.0, ce = 1.0;
  // Below 1 the logarithm in the other branch would be negative, and its power 3.15 not a number.
  if (b <= 1.0) {
    ce = 1.0 - (1.0 - efficiency) * std::pow(std::fabs(nu), 0.07);
  } else {
    cq = std::pow(2.71, -0.165 * std::pow(std::log10(b), 3.15));
    ch = 1.0 - (1.0 - cq) * std::pow(flow / bepFlow, 0.75);
    ce = std::pow(b, -0.0547 * std::pow(b, 0.69));
  }
  // A factor of zero or less, or NaN, becomes 0.001, so the results stay positive.
  headFactor = ch > 0.0 ? static_cast<float>(ch) : 0.001f;
  flowFactor = cq > 0.0 ? static_cast<float>(cq) : 0.001f;
  efficiencyFactor = ce > 0.0 ? static_cast<float>(ce) : 0.001f;
}

void SolveViscosityCorrectionFactors(double flow, double bepFlow, double head, float viscosity, float density,
                                     double rpm, double efficiency, float& headFactor, float& flowFactor,
                                     float& efficiencyFactor, double& b) {
  headFactor = flowFactor = 1.0f;
  efficiencyFactor = 1.0f;
  constexpr float kSettled = 9.99999974e-6f;
  for (int pass = 1; pass <= 501; ++pass) {
    const float lastHead = headFactor, lastFlow = flowFactor;
    CalcViscosityCorrectionFactors(flow, bepFlow, head, viscosity, density, rpm, efficiency, headFactor, flowFactor,
                                   efficiencyFactor, b);
    if (std::fabs(flowFactor - lastFlow) < kSettled && std::fabs(headFactor - lastHead) < kSettled) return;
  }
}

float GetSlurryPumpDerateFactor(double solidsSG, double volumeFraction, double impellerDiameterFt,
                                double finesFraction, double d50Microns) {
  if (d50Microns <= 0.0 || impellerDiameterFt <= 0.0) return 1.0f;
  const double din = 12.0 * impellerDiameterFt;
  const double k = din <= 28.0 ? 4.04 : 6.5;
  // Solids no denser than 1 give f = 0; the test also keeps a negative base out of the power.
  const double sg = solidsSG > 1.0 ? (solidsSG - 1.0) / 1.65 : 0.0;
  const double f = k * std::pow(0.001 * d50Microns, 0.4 * std::pow(1000.0 / d50Microns, 0.25)) *
                   std::pow(43.75 / din, 0.9) * std::pow(sg, 0.65) * (volumeFraction / 0.15) *
                   (1.0 - finesFraction) * (1.0 - finesFraction);
  if (f < 0.0 || f >= 100.0) return 1.0f;
  return static_cast<float>(1.0 - f / 100.0);
}

float GetSlurryPumpEfficiencyFactor(float headFactor, float volumePercent) {
  const double ch = headFactor;
  // Lines for 20, 30, 40 and 50 % solids, each giving 1 at a head factor of 1. Head factor 0.9 at
  // 35 % takes half of 0.88095 and half of 0.87013: 0.8755.
  const double lines[4] = {ch, 1.19047619 * ch - 0.19047619, 1.298701299 * ch - 0.298701299,
                           1.408450704 * ch - 0.408450704};
  const double cv = volumePercent;
  if (cv <= 20.0) return static_cast<float>(lines[0]);
  if (cv > 50.0) return static_cast<float>(lines[3]);
  const int band = cv <= 30.0 ? 0 : (cv <= 40.0 ? 1 : 2);
  const double w = 1.0 - (cv - (20.0 + 10.0 * band)) / 10.0;
  return static_cast<float>(w * lines[band] + (1.0 - w) * lines[band + 1]);
}

}  // namespace PUMPMod
