// Iterations on a water or steam state, and the English units of its results.
#include <cmath>

#include "model/fluids/ASMEMod97.h"

namespace ASMEMod97 {
namespace {

constexpr double Tolerance = 0.000001;
constexpr int MaxAdjustments = 100;

// Property of the state with the quality 0; the pressure and density are passed as copies,
// since the bulk modulus writes to them.
double PropertyOf(std::int16_t code, std::int16_t phase, std::int16_t region, double p, double T, double rho) {
  return IF97PropertyInRegion(code, phase, region, p, T, rho, 0.0);
}

// Newton steps on one of p, T, rho (selected by 'which') with a finite-difference slope.
void SolveState(int which, std::int16_t targetCode, double targetValue, std::int16_t phase, std::int16_t region,
                double& p, double& T, double& rho) {
  double* X = which == 1 ? &p : (which == 2 ? &T : &rho);
  for (int adjustment = 0; adjustment < MaxAdjustments; ++adjustment) {
    const double f = PropertyOf(targetCode, phase, region, p, T, rho);
    if (std::fabs((f - targetValue) / targetValue) < Tolerance) return;
    const double x = *X;
    *X = 1.005 * x;
    const double f2 = PropertyOf(targetCode, phase, region, p, T, rho);
    *X = x;
    const double slope = (f - f2) / (x - 1.005 * x);
    const double next = slope == 0.0 ? 1.01 * x : x + (targetValue - f) / slope;
    if (!std::isfinite(next) || !(next > 0.0)) return;
    *X = next;
  }
}

}  // namespace

void IF97SolveState1(std::int16_t targetCode, double targetValue, std::int16_t phase, std::int16_t region, double& p,
                     double& T, double& rho) {
  SolveState(1, targetCode, targetValue, phase, region, p, T, rho);
}

void IF97SolveState2(std::int16_t targetCode, double targetValue, std::int16_t phase, std::int16_t region, double& p,
                     double& T, double& rho) {
  SolveState(2, targetCode, targetValue, phase, region, p, T, rho);
}

void IF97SolveState3(std::int16_t targetCode, double targetValue, std::int16_t phase, std::int16_t region, double& p,
                     double& T, double& rho) {
  SolveState(3, targetCode, targetValue, phase, region, p, T, rho);
}

float ConvertSteamSIToEnglish(float value, std::int16_t code) {
  constexpr double BtuPerLbmPerKJPerKg = 0.94781712 / 2.204623;
  double factor = 1.0;
  switch (code) {
    case 1:
    case 18: factor = 145.0377; break;                                 // MPa -> psia
    case 2: factor = 1.8; break;                                        // K -> deg. R
    case 3:
    case 7: factor = BtuPerLbmPerKJPerKg; break;                        // kJ/kg -> Btu/lbm
    case 4: factor = 2.204623 / 35.31467; break;                        // kg/m3 -> lbm/ft3
    case 6:
    case 14:
    case 15: factor = BtuPerLbmPerKJPerKg / 1.8; break;                 // kJ/kg-K -> Btu/lbm-R
    case 12: factor = 0.0009484516 * 3600.0 / 1.8 / 3.28084; break;     // W/m-K -> Btu/hr-ft-R
    case 13: factor = 2.204623 / 3.28084; break;                        // Pa s -> lbm/s-ft
    case 16: factor = 3.28084; break;                                   // m/s -> ft/sec
    default: return value;
  }
  return static_cast<float>(static_cast<double>(value) * factor);
}

}  // namespace ASMEMod97
