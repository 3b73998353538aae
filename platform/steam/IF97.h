#pragma once
// Water and steam equations of the industrial formulation IF97 (regions 1 to 5, saturation
// line, B23 boundary) and the 1985 transport equations, as pure functions without state.
// Units: MPa, K, kg/m3, m3/kg, kJ/kg, kJ/(kg K), m/s, Pa s, W/(m K).

#include <cstdint>

namespace IF97 {

constexpr double R = 0.461526;          // specific gas constant, kJ/(kg K)
constexpr double CriticalTemperature = 647.096;
constexpr double CriticalPressure = 22.064;
constexpr double CriticalDensity = 322.0;
constexpr double MinTemperature = 273.15;
constexpr double Region13Temperature = 623.15;   // upper end of region 1, start of region 3
constexpr double Region25Temperature = 1073.15;  // upper end of region 2, start of region 5
constexpr double Region2BTemperature = 863.15;   // upper end of the B23 line
constexpr double MaxTemperature = 2273.15;
constexpr double MaxPressure = 100.0;
constexpr double Region5MaxPressure = 10.0;

// Derivatives of the dimensionless Gibbs (regions 1, 2, 5) or Helmholtz (region 3) function.
enum class Part : std::int16_t { F, D1, D11, D2, D22, D12 };  // f, f_x, f_xx, f_y, f_yy, f_xy

// Reduced variables of regions 1, 2 and 5: pi = p / p*, tau = T* / T.
double ReducedPressure(int region, double p);
double ReducedTemperature(int region, double T);

// Gibbs function of region 1, 2 or 5 and its derivatives in pi (D1) and tau (D2). With
// residualOnly the ideal-gas part of regions 2 and 5 is left out of every derivative.
double Gibbs(int region, Part part, double pi, double tau, bool residualOnly);

// Helmholtz function of region 3 in delta = rho / 322 (D1) and tau = 647.096 / T (D2).
double Helmholtz(Part part, double delta, double tau);

double SaturationPressure(double T);       // ps(T), MPa
double SaturationTemperature(double p);    // Ts(p), K
double B23Pressure(double T);              // B23 line p(T), MPa
double B23Temperature(double p);           // B23 line T(p), K

// Region of a state by the ranges of the standard: 0 outside, 1, 2, 3, 5; a pressure exactly
// at ps(T) (T up to the critical temperature) counts as the liquid region 1 or 3.
int Region(double p, double T);

// Dimensionless property terms of one single-phase state: volume p v/(R T), enthalpy h/(R T),
// entropy s/R, energy u/(R T), cp/R, cv/R, sound w^2/(R T) (R in J/(kg K) for w in m/s), and
// for region 3 the pressure term p/(rho R T) (delta phi_delta; 0 in other regions).
struct ReducedTerms {
  double volume = 0, enthalpy = 0, entropy = 0, energy = 0, cp = 0, cv = 0, sound = 0, pressure = 0;
};

// Terms of region 1, 2 or 5 at (p, T); of region 3 at (rho, T).
bool ReducedTermsPT(int region, double p, double T, ReducedTerms& out);
bool ReducedTermsRhoT(double rho, double T, ReducedTerms& out);

// The properties of one single-phase state.
struct State {
  int region = 0;
  double p = 0, T = 0, rho = 0, v = 0, h = 0, s = 0, u = 0, cp = 0, cv = 0, w = 0;
};

// State of region 1, 2 or 5 at (p, T); region 3 at (rho, T). False for any other region.
bool StateFromPT(int region, double p, double T, State& out);
bool StateFromRhoT(double rho, double T, State& out);

// Region-3 pressure at (rho, T), MPa.
double Region3Pressure(double rho, double T);

// Density of region 3 at (p, T): the liquid-like root when liquidSide, else the vapour-like
// one (below the critical temperature the two differ; above it they agree). False when the
// isotherm does not reach p.
bool Region3Density(double p, double T, bool liquidSide, double& rho);

// Saturated-liquid and saturated-vapour densities from region 3 for 623.15 K <= T < Tc:
// the outer roots of p3(rho, T) = ps(T). False outside that range.
bool Region3SaturatedDensities(double T, double& rhoLiquid, double& rhoVapour);

// Single-phase state at (p, T) in whatever region holds it (region 3 through its density).
bool StateAt(double p, double T, State& out);

// Saturated liquid (vapour when vapour) at T, 273.15 K <= T <= Tc.
bool SaturatedState(double T, bool vapour, State& out);

// Transport properties, IAPS 1985 (viscosity without critical enhancement; conductivity
// by the equation for industrial use).
double Viscosity(double T, double rho);
double ThermalConductivity(double T, double rho);

}  // namespace IF97
