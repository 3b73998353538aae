#pragma once
// ASMEMod97: thermodynamic and transport properties of water and steam by the industrial
// formulation IF97 and the 1985 transport equations, evaluated by property code at a known
// state (region, phase, pressure, temperature, density, quality).
//
// Internal units: MPa, K, kg/m3, m3/kg, kJ/kg, kJ/(kg K), m/s, Pa s, W/(m K).
// Property codes: 1 pressure, 2 temperature, 3 enthalpy, 4 density, 5 specific volume,
// 6 entropy, 7 internal energy, 8 quality, 12 thermal conductivity, 13 viscosity, 14 cp,
// 15 cv, 16 speed of sound, 17 isentropic exponent, 18 bulk modulus (MPa).
// Phases (region 4 only): 0 saturated liquid, 1 saturated vapour, 2 two-phase mixture.

#include <cstdint>
#include <vector>

namespace ASMEMod97 {

// ---- coefficients of the loaded region (1-based; slot 0 unused) ----
extern std::int16_t LoadedRegion;           // 0 while none is loaded
extern std::int16_t TermCount;              // terms of the region's main part
extern std::int16_t IdealTermCount;         // ideal-gas terms (regions 2 and 5)
extern std::vector<std::int16_t> TermI, TermJ, IdealJ;
extern std::vector<double> TermN, IdealN;

// Loads the coefficient arrays of a region (4: the ten saturation-line coefficients) unless
// that region is loaded already.
void LoadIF97Coefficients(std::int16_t region);

// Region of (p, T): 0 outside every region, 1 to 5. A pressure within 0.000001 MPa of the
// saturation pressure (up to the critical temperature) is region 4.
std::int16_t IF97GetRegion(double p, double T);

double IF97SaturationPressure(double T);
double IF97SaturationTemperature(double p);
double IF97B23Pressure(double T);

// The property of the code at the state, in its internal unit; 0 for an unknown code, a
// state outside the equations or a step that fails. Code 18 first sets the pressure argument
// from the density (region 3) or the density argument from the specific volume.
double IF97PropertyInRegion(std::int16_t code, std::int16_t phase, std::int16_t region, double& p, double T,
                            double& rho, double x);

// Dimensionless terms of the state (0 where the region has no such form or the step fails).
double IF97ReducedVolumeTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x);
double IF97ReducedEnthalpyTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x);
double IF97ReducedEntropyTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x);
double IF97ReducedEnergyTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x);
double IF97ReducedCpTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x);
double IF97ReducedCvTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x);
double IF97ReducedSoundSpeedTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x);
double IF97ReducedPressureTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x);

// Gibbs function of regions 1, 2 and 5 and its derivatives; each keeps its last result.
double IF97Gamma(std::int16_t region, double pi, double tau);
double IF97GammaPi(std::int16_t region, double pi, double tau, bool residualOnly);
double IF97GammaPiPi(std::int16_t region, double pi, double tau, bool residualOnly);
double IF97GammaTau(std::int16_t region, double pi, double tau);
double IF97GammaTauTau(std::int16_t region, double pi, double tau);
double IF97GammaPiTau(std::int16_t region, double pi, double tau, bool residualOnly);

// Helmholtz function of region 3 and its derivatives (0 for any other region).
double IF97Region3Phi(std::int16_t region, double tau, double delta);
double IF97Region3PhiDelta(std::int16_t region, double tau, double delta);
double IF97Region3PhiDeltaDelta(std::int16_t region, double tau, double delta);
double IF97Region3PhiTau(std::int16_t region, double tau, double delta);
double IF97Region3PhiTauTau(std::int16_t region, double tau, double delta);
double IF97Region3PhiDeltaTau(std::int16_t region, double tau, double delta);

double IAPWSViscosity(double T, double rho);            // Pa s
double IAPWSThermalConductivity(double T, double rho);  // W/(m K)

// True when the equations can evaluate the state; a state they cannot evaluate gives 0 for
// every code of IF97PropertyInRegion.
bool IF97StateIsEvaluable(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x);

// Bulk modulus rho (dp/drho) at constant T, MPa.
double IF97PropertyNearSaturation(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x);

// ---- state iterations and result units ----

// Adjust the pressure (1), the temperature (2) or the density (3) of the state in place until
// its property of the target code has the target value (relative 0.000001), by steps along
// the slope over a 0.5 % change; at most 100 adjustments, the last state kept. A step that
// gives no usable value ends the iteration with the previous value.
void IF97SolveState1(std::int16_t targetCode, double targetValue, std::int16_t phase, std::int16_t region, double& p,
                     double& T, double& rho);
void IF97SolveState2(std::int16_t targetCode, double targetValue, std::int16_t phase, std::int16_t region, double& p,
                     double& T, double& rho);
void IF97SolveState3(std::int16_t targetCode, double targetValue, std::int16_t phase, std::int16_t region, double& p,
                     double& T, double& rho);

// A result in the internal unit of its code converted to the English base unit (psia,
// deg. R, Btu/lbm, lbm/ft3, Btu/lbm-R, Btu/hr-ft-R, lbm/s-ft, ft/sec), in single precision;
// codes 5, 8, 17 and unknown codes pass unchanged.
float ConvertSteamSIToEnglish(float value, std::int16_t code);

}  // namespace ASMEMod97

// ---- the state driver: any property from two given properties ----
#include <string>

namespace ASMEMod97 {

// Error codes of CalcSteamState.
enum : std::int16_t {
  SteamStateOK = 0,
  SteamOutsideRegions = 1,       // the state lies outside every region
  SteamPairNotHandled = 2,       // the pair cannot be handled there, or p and T on the saturation line
  SteamAboveCriticalPressure = 3,
  SteamAboveCriticalTemperature = 4,
};

// Finds the state given by two properties (codes 1 to 8 with their values in the named units;
// 9 saturated liquid and 10 saturated vapour carry no value) and fills results(1..count) with
// the requested properties (1-based codes in requested) in English base units. phaseHint 0 none,
// 1 liquid, 2 vapour (used only when the pressure is given). errorCode 0 on success, else one of
// the codes above, and then no result is written.
void CalcSteamState(std::int16_t code1, double value1, const std::string& units1, std::int16_t code2, double value2,
                    const std::string& units2, std::int16_t count, const std::vector<std::int16_t>& requested,
                    std::vector<double>& results, std::int32_t phaseHint, std::int16_t& errorCode);

// A given value in the named unit turned into the internal unit (MPa, K, kJ/kg, kg/m3,
// kJ/kg-K, fraction) or into the English base unit (psia, deg. R, Btu/lbm, lbm/ft3,
// Btu/lbm-R, fraction) of its code; other codes pass unchanged.
double ConvertSteamValueToSI(std::int16_t code, double value, const std::string& units);
double ConvertSteamValueToEnglish(std::int16_t code, double value, const std::string& units);

// Temperature range of water (gasFlag 0) or steam (nonzero) at a pressure in psia, in deg. R.
void GetSteamTemperatureRange(std::int16_t gasFlag, double pressurePsia, float& maximum, float& minimum);

}  // namespace ASMEMod97
