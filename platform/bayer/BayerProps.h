#pragma once
// Bayer-liquor property library: density, viscosity, vapour pressure, specific heat and thermal
// conductivity of a caustic aluminate liquor from its temperature and six concentrations.
//
// Two layers:
// - the correlations (BayerCorrelations): each property in the program's own units, the sums
//   kept in single precision term after term; the program's built-in property path calls them
//   directly;
// - the five library entry points (BayerDensity_F ...), called by the fluid object's library
//   path: nine arguments passed by reference, the property in argument 8 (the density in kg/L,
//   the others in the units of the correlations), a 20-character status text in argument 9, and
//   a failure reported as an error number (0 when the property was computed) whose text
//   ErrorDescription gives.
//
// This library stands alone: it uses nothing of the rest of the program.
#include <cstdint>

namespace bayer {

// The composition of a liquor, every concentration in grams per litre.
struct Liquor {
  double TA = 0.0;   // total alkali
  double TC = 0.0;   // total caustic
  double A = 0.0;    // alumina, Al2O3
  double TOC = 0.0;  // total organic carbon
  double SO4 = 0.0;  // sulphate as Na2SO4
  double Cl = 0.0;   // chloride as NaCl
};

// ---- correlations ----
// T in degrees Celsius. A term that cannot be computed (a division by zero, a power of zero
// with a negative exponent) is left out of its sum, the rest of the sum goes on; 'failed' (when
// given) is set when that happened.
namespace BayerCorrelations {

// The reduced temperature (T + 273.15) / 647.3, held to 0.0001 ... 0.9999.
float ReducedTemperature(float tempC);
// Density in kg/L (the program multiplies by 1000 for g/L).
float DensityKgPerL(float tempC, const Liquor& liquor, bool* failed = nullptr);
// Viscosity in centipoise.
float Viscosity(float tempC, const Liquor& liquor, bool* failed = nullptr);
// Specific heat in kJ/kg-K.
float SpecificHeat(float tempC, const Liquor& liquor, bool* failed = nullptr);
// Thermal conductivity in W/m-K.
float ThermalConductivity(float tempC, const Liquor& liquor, bool* failed = nullptr);
// Vapour pressure in kPa; density25 is the liquor's density at 25 degrees Celsius in g/L.
float VaporPressure(float tempC, const Liquor& liquor, float density25, bool* failed = nullptr);

}  // namespace BayerCorrelations

// ---- library entry points ----
constexpr int kStatusLength = 20;

// Error numbers of the entry points.
enum : int {
  kNoError = 0,
  kInvalidArgument = 5,  // an argument that is not a finite number
  kOverflow = 6,         // the property cannot be computed for these arguments
};
// The text of an error number ("" for 0).
const char* ErrorDescription(int error);

// Each: tempC, TA, TC, A, TOC, Na2SO4, NaCl (g/L), the property out, the status text (at least
// kStatusLength characters, filled with the status left-justified and blanks). Inputs are not
// changed. Returns the error number.
int BayerDensity_F(double& tempC, double& ta, double& tc, double& a, double& toc, double& na2so4,
                   double& nacl, double& result, char* status);
int BayerViscosity_F(double& tempC, double& ta, double& tc, double& a, double& toc, double& na2so4,
                     double& nacl, double& result, char* status);
int BayerPH2O_F(double& tempC, double& ta, double& tc, double& a, double& toc, double& na2so4, double& nacl,
                double& result, char* status);
int BayerSpecHeat_F(double& tempC, double& ta, double& tc, double& a, double& toc, double& na2so4,
                    double& nacl, double& result, char* status);
int BayerThermCond_F(double& tempC, double& ta, double& tc, double& a, double& toc, double& na2so4,
                     double& nacl, double& result, char* status);

}  // namespace bayer
