// Conversion factors checked against exact definitions of the units, not against the tables
// the code holds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/SharedText.h"
#include "common/units/Units.h"
#include "solver/SOLVMOD.h"

namespace {

// Exact definitions.
constexpr double kFt = 0.3048;                 // m
// International inch: 12 × 0.0254 gives the 0.3048 of kFt exactly, so length ratios such as 1/12
// and 5280 agree with the metric rows beyond any tolerance used here.
constexpr double kIn = 0.0254;                 // m
constexpr double kLbm = 0.45359237;            // kg
constexpr double kLbf = 4.4482216152605;       // N
constexpr double kG = 9.80665;                 // m/s2
constexpr double kAtm = 101325.0;              // Pa
// A US gallon is 231 cubic inches and a cubic foot holds 1728, so this is 0.133680556. The
// fraction is kept instead of the decimal so that the barrel, the gallon flows and the gpm-based
// resistance inherit no rounding.
constexpr double kGalFt3 = 231.0 / 1728.0;     // ft3 per US gallon
// This Btu and the thermochemical one below differ by a ratio of about 1.00067. That is some two
// hundred times kTight, so a row that divides by the wrong one fails. Which Btu a row uses follows
// the table being checked, not physics: watt units take kBtuTh, joule and foot-pound units take
// kBtuIT.
constexpr double kBtuIT = 1055.05585262;       // J
constexpr double kBtuTh = 1054.35;             // J, thermochemical Btu of the watt-based units
// 4.4482216 N over 0.00064516 m2 is about 6894.757 Pa. Pressure rows are written in pascals and
// divided by this to reach psi.
constexpr double kPsi = kLbf / (kIn * kIn);    // Pa
constexpr double kFt3 = kFt * kFt * kFt;       // m3
// A slug is 1 lbf-s2/ft, so its mass in lbm is numerically standard gravity in ft/s2: 9.80665 /
// 0.3048 = 32.17405. The same number turns lbf-s/ft2 into lbm/s-ft in the viscosity rows.
constexpr double kSlugLbm = kG / kFt;          // lbm per slug
constexpr double kFtLbf = kFt * kLbf;          // J
constexpr double kWater4C = 999.972;           // kg/m3, water columns at 4 deg. C
constexpr double kMercury = 13595.1;           // kg/m3, conventional mercury column

using FactorFn = float (*)(const std::string&);

// One unit checked in both directions. toBase is expected to give exact and fromBase to give 1 /
// exact, so a single number serves both and the two functions have to be of the same pair. The
// unit text is not owned; the rows use string literals, which outlive the table.
struct Case {
  FactorFn toBase;
  FactorFn fromBase;
  // Passed as it stands to both functions and shown as the trace label when a check fails.
  const char* unit;
  // For "inches" in the length pair this is 0.0254 / 0.3048 = 0.0833333, the number of feet in one
  // inch.
  double exact;   // value of one unit in the pair's reference unit
  // A fraction of the value and not an absolute distance, because factors here run from about 1e-8
  // to above 1e6.
  double tol;     // relative tolerance
};

// About 25 times the spacing of single-precision numbers near 1 (1.2e-7). That leaves room for
// float rounding and for constants given to six or seven digits, but not for a different
// definition of a unit.
constexpr double kTight = 3e-6;
// Conventions the unit tables keep: hp as 0.7069 Btu/s, the calorie as 0.003968 Btu, the oil
// barrel as 5.614426 ft3, specific gravity against 62.375 lbm/ft3, the mixed Btu of SEC.
constexpr double kConvention = 2e-4;
// The calorie is counted as 0.003968 Btu, within 0.1% of the thermochemical calorie (4.184 J).
constexpr double kCalorie = 1e-3;

// Expands to two initialisers separated by a comma, so it fits only inside a brace list, where it
// fills toBase and then fromBase. The order matters: swapped, "miles" would be compared as 1/5280
// against 5280.
#define PAIR(to, from) &Units::to, &Units::from

// Builds the table of expected values at run time, since std::pow is not a constant expression.
// Rows are independent of each other and their order only decides the order of failures. A new
// unit needs its value worked out from the constants above; copying the number from the table
// under test would make the check circular.
std::vector<Case> Cases() {
  // Size of one "per minute", "per hour" or "per day" in "per second". Rates multiply by these.
  // Quantities with time in the numerator or squared use 3600 or 86400 directly, as "hr2/ft5" does
  // with 3600 × 3600.
  const double perMin = 1.0 / 60.0, perHr = 1.0 / 3600.0, perDay = 1.0 / 86400.0;
  // 0.0283168 / 0.45359237 = 0.0624280. The specific volume rows use it inverted: 1 m3/kg is 1 /
  // 0.0624280 = 16.0185 ft3/lbm.
  const double kgM3 = kFt3 / kLbm;  // lbm/ft3 per kg/m3
  // Ties the watt-based rows to the thermochemical Btu, so 1 kW is 1000 / 1054.35 = 0.948452
  // Btu/s. With kBtuIT it would be 0.947817, outside kTight.
  const double W = 1.0 / kBtuTh;    // Btu/s per watt
  // 0.133680556 / 60 = 0.00222801 ft3/s. Resistance goes with the inverse square of flow, hence 1
  // / (gpm * gpm) for "ft/gpm2".
  const double gpm = kGalFt3 / 60.0;
  // Each exact value replaces the parts of the unit one at a time. "Btu-in/s-ft2-R" becomes 3600
  // for the hour and 1/12 for the inch, which is 300. "W/m-K" becomes W × 3600 × 0.3048 / 1.8 =
  // 0.57818, where 1.8 is the number of degrees R in one K. The looser tolerances belong to rows
  // whose table follows a rounded convention: hp works out at 0.706787 Btu/s against 0.7069, a
  // difference of 1.6e-4 that kConvention admits and kTight would not.
  std::vector<Case> c = {
      // length, feet
      {PAIR(LengthToFeetFactor, FeetToLengthFactor), "cm", 0.01 / kFt, kTight},
      {PAIR(LengthToFeetFactor, FeetToLengthFactor), "inches", kIn / kFt, kTight},
      {PAIR(LengthToFeetFactor, FeetToLengthFactor), "km", 1000 / kFt, kTight},
      {PAIR(LengthToFeetFactor, FeetToLengthFactor), "meters", 1 / kFt, kTight},
      {PAIR(LengthToFeetFactor, FeetToLengthFactor), "microinches", 1e-6 * kIn / kFt, kTight},
      {PAIR(LengthToFeetFactor, FeetToLengthFactor), "miles", 5280, kTight},
      {PAIR(LengthToFeetFactor, FeetToLengthFactor), "mm", 0.001 / kFt, kTight},
      {PAIR(LengthToFeetFactor, FeetToLengthFactor), "microns", 1e-6 / kFt, kTight},
      // area, feet2
      {PAIR(AreaToSqFeetFactor, SqFeetToAreaFactor), "cm2", 1e-4 / (kFt * kFt), kTight},
      {PAIR(AreaToSqFeetFactor, SqFeetToAreaFactor), "inches2", 1.0 / 144, kTight},
      {PAIR(AreaToSqFeetFactor, SqFeetToAreaFactor), "meters2", 1 / (kFt * kFt), kTight},
      {PAIR(AreaToSqFeetFactor, SqFeetToAreaFactor), "mm2", 1e-6 / (kFt * kFt), kTight},
      // volume, feet3
      {PAIR(VolumeToCuFeetFactor, CuFeetToVolumeFactor), "acre-ft", 43560, kTight},
      {PAIR(VolumeToCuFeetFactor, CuFeetToVolumeFactor), "barrels", 42 * kGalFt3, kConvention},
      {PAIR(VolumeToCuFeetFactor, CuFeetToVolumeFactor), "cm3", 1e-6 / kFt3, kTight},
      {PAIR(VolumeToCuFeetFactor, CuFeetToVolumeFactor), "gal", kGalFt3, kTight},
      {PAIR(VolumeToCuFeetFactor, CuFeetToVolumeFactor), "gal-UK", 0.00454609 / kFt3, kTight},
      {PAIR(VolumeToCuFeetFactor, CuFeetToVolumeFactor), "inches3", 1.0 / 1728, kTight},
      {PAIR(VolumeToCuFeetFactor, CuFeetToVolumeFactor), "liter", 0.001 / kFt3, kTight},
      {PAIR(VolumeToCuFeetFactor, CuFeetToVolumeFactor), "meters3", 1 / kFt3, kTight},
      {PAIR(VolumeToCuFeetFactor, CuFeetToVolumeFactor), "ml", 1e-6 / kFt3, kTight},
      {PAIR(VolumeToCuFeetFactor, CuFeetToVolumeFactor), "mm3", 1e-9 / kFt3, kTight},
      // velocity, feet/sec
      {PAIR(VelocityToFpsFactor, FpsToVelocityFactor), "cm/hr", 0.01 / kFt * perHr, kTight},
      {PAIR(VelocityToFpsFactor, FpsToVelocityFactor), "feet/day", perDay, kTight},
      {PAIR(VelocityToFpsFactor, FpsToVelocityFactor), "inches/min", kIn / kFt * perMin, kTight},
      {PAIR(VelocityToFpsFactor, FpsToVelocityFactor), "km/hr", 1000 / kFt * perHr, kTight},
      {PAIR(VelocityToFpsFactor, FpsToVelocityFactor), "km/day", 1000 / kFt * perDay, kTight},
      {PAIR(VelocityToFpsFactor, FpsToVelocityFactor), "meters/min", 1 / kFt * perMin, kTight},
      {PAIR(VelocityToFpsFactor, FpsToVelocityFactor), "miles/hr", 5280 * perHr, kTight},
      {PAIR(VelocityToFpsFactor, FpsToVelocityFactor), "miles/day", 5280 * perDay, kTight},
      // volumetric flow, ft3/sec
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "acre-ft/day", 43560 * perDay, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "barrels/day", 42 * kGalFt3 * perDay, kConvention},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "cm3/min", 1e-6 / kFt3 * perMin, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "ft3/hr", perHr, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "gal/min", gpm, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "gal/day", kGalFt3 * perDay, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "gal-UK/sec", 0.00454609 / kFt3, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "gal-UK/min", 0.00454609 / kFt3 * perMin, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "gal-UK/hr", 0.00454609 / kFt3 * perHr, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "gal-UK/day", 0.00454609 / kFt3 * perDay, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "in3/hr", perHr / 1728, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "liter/sec", 0.001 / kFt3, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "m3/hr", perHr / kFt3, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "MGD", 1e6 * kGalFt3 * perDay, kTight},
      {PAIR(VolFlowToCfsFactor, CfsToVolFlowFactor), "mm3/hr", 1e-9 / kFt3 * perHr, kTight},
      // mass flow, lbm/sec
      {PAIR(MassFlowToLbmPerSecFactor, LbmPerSecToMassFlowFactor), "gram/min", 0.001 / kLbm * perMin, kTight},
      {PAIR(MassFlowToLbmPerSecFactor, LbmPerSecToMassFlowFactor), "kg/hr", 1 / kLbm * perHr, kTight},
      {PAIR(MassFlowToLbmPerSecFactor, LbmPerSecToMassFlowFactor), "lbm/day", perDay, kTight},
      {PAIR(MassFlowToLbmPerSecFactor, LbmPerSecToMassFlowFactor), "m-ton/day", 1000 / kLbm * perDay, kTight},
      {PAIR(MassFlowToLbmPerSecFactor, LbmPerSecToMassFlowFactor), "slug/sec", kSlugLbm, kTight},
      {PAIR(MassFlowToLbmPerSecFactor, LbmPerSecToMassFlowFactor), "slug/hr", kSlugLbm * perHr, kTight},
      {PAIR(MassFlowToLbmPerSecFactor, LbmPerSecToMassFlowFactor), "ton/min", 2000 * perMin, kTight},
      // density, lbm/ft3
      {PAIR(DensityToLbmPerFt3Factor, LbmPerFt3ToDensityFactor), "gram/cm3", 1000 * kgM3, kTight},
      {PAIR(DensityToLbmPerFt3Factor, LbmPerFt3ToDensityFactor), "g/cm3", 1000 * kgM3, kTight},
      {PAIR(DensityToLbmPerFt3Factor, LbmPerFt3ToDensityFactor), "gram/liter", kgM3, kTight},
      {PAIR(DensityToLbmPerFt3Factor, LbmPerFt3ToDensityFactor), "kg/cm3", 1e6 * kgM3, kTight},
      {PAIR(DensityToLbmPerFt3Factor, LbmPerFt3ToDensityFactor), "kg/liter", 1000 * kgM3, kTight},
      {PAIR(DensityToLbmPerFt3Factor, LbmPerFt3ToDensityFactor), "kg/m3", kgM3, kTight},
      {PAIR(DensityToLbmPerFt3Factor, LbmPerFt3ToDensityFactor), "lbm/gal", 1 / kGalFt3, kTight},
      {PAIR(DensityToLbmPerFt3Factor, LbmPerFt3ToDensityFactor), "lbm/in3", 1728, kTight},
      {PAIR(DensityToLbmPerFt3Factor, LbmPerFt3ToDensityFactor), "slug/ft3", kSlugLbm, kTight},
      // water near 60 deg. F, 999.016 kg/m3
      {PAIR(DensityToLbmPerFt3Factor, LbmPerFt3ToDensityFactor), "S.G. water", 999.016 * kgM3, kConvention},
      {PAIR(DensityToLbmPerFt3Factor, LbmPerFt3ToDensityFactor), "S.G.", 999.016 * kgM3, kConvention},
      // power and heat rate, Btu/s
      {PAIR(PowerToBtuPerSecFactor, BtuPerSecToPowerFactor), "Btu/hr", perHr, kTight},
      {PAIR(PowerToBtuPerSecFactor, BtuPerSecToPowerFactor), "cal/s", 4.184 * W, kCalorie},
      {PAIR(PowerToBtuPerSecFactor, BtuPerSecToPowerFactor), "kcal/hr", 4184 * W * perHr, kCalorie},
      {PAIR(PowerToBtuPerSecFactor, BtuPerSecToPowerFactor), "ft-lbf/s", kFtLbf / kBtuIT, kTight},
      {PAIR(PowerToBtuPerSecFactor, BtuPerSecToPowerFactor), "ft-lbf/day", kFtLbf / kBtuIT * perDay, kTight},
      {PAIR(PowerToBtuPerSecFactor, BtuPerSecToPowerFactor), "hp", 550 * kFtLbf / kBtuIT, kConvention},
      // the kilojoule units count the international-table Btu
      {PAIR(PowerToBtuPerSecFactor, BtuPerSecToPowerFactor), "kJ/hr", 1000 / kBtuIT * perHr, kTight},
      {PAIR(PowerToBtuPerSecFactor, BtuPerSecToPowerFactor), "kJ/day", 1000 / kBtuIT * perDay, kTight},
      {PAIR(PowerToBtuPerSecFactor, BtuPerSecToPowerFactor), "kW", 1000 * W, kTight},
      {PAIR(PowerToBtuPerSecFactor, BtuPerSecToPowerFactor), "MW", 1e6 * W, kTight},
      {PAIR(PowerToBtuPerSecFactor, BtuPerSecToPowerFactor), "W", W, kTight},
      // pressure gradient, psi/ft
      {PAIR(PressureGradientToPsiPerFtFactor, PsiPerFtToPressureGradientFactor), "bar/m", 1e5 * kFt / kPsi, kTight},
      {PAIR(PressureGradientToPsiPerFtFactor, PsiPerFtToPressureGradientFactor), "kPa/100 m", 10 * kFt / kPsi, kTight},
      {PAIR(PressureGradientToPsiPerFtFactor, PsiPerFtToPressureGradientFactor), "Pascals/m", kFt / kPsi, kTight},
      {PAIR(PressureGradientToPsiPerFtFactor, PsiPerFtToPressureGradientFactor), "psf/100 ft", 1.0 / 14400, kTight},
      {PAIR(PressureGradientToPsiPerFtFactor, PsiPerFtToPressureGradientFactor), "psf/in", 12.0 / 144, kTight},
      {PAIR(PressureGradientToPsiPerFtFactor, PsiPerFtToPressureGradientFactor), "psi/in", 12, kTight},
      // heat flux, Btu/s-ft2
      {PAIR(HeatFluxToBaseFactor, BaseToHeatFluxFactor), "Btu/hr-in2", 144 * perHr, kTight},
      {PAIR(HeatFluxToBaseFactor, BaseToHeatFluxFactor), "Btu/s-in2", 144, kTight},
      {PAIR(HeatFluxToBaseFactor, BaseToHeatFluxFactor), "lbf/s-ft", kFtLbf / kBtuIT, kTight},
      {PAIR(HeatFluxToBaseFactor, BaseToHeatFluxFactor), "lbf/s-in", 12 * kFtLbf / kBtuIT, kTight},
      {PAIR(HeatFluxToBaseFactor, BaseToHeatFluxFactor), "kJ/hr-cm2", 1000 / kBtuIT * perHr * kFt * kFt / 1e-4, kTight},
      {PAIR(HeatFluxToBaseFactor, BaseToHeatFluxFactor), "kW/m2", 1000 * W * kFt * kFt, kTight},
      {PAIR(HeatFluxToBaseFactor, BaseToHeatFluxFactor), "MW/cm2", 1e6 * W * kFt * kFt / 1e-4, kTight},
      {PAIR(HeatFluxToBaseFactor, BaseToHeatFluxFactor), "W/m2", W * kFt * kFt, kTight},
      // conductivity, Btu/hr-ft-R
      {PAIR(ConductivityToBaseFactor, BaseToConductivityFactor), "Btu/s-ft-R", 3600, kTight},
      {PAIR(ConductivityToBaseFactor, BaseToConductivityFactor), "Btu-in/s-ft2-R", 300, kTight},
      {PAIR(ConductivityToBaseFactor, BaseToConductivityFactor), "cal/s-cm-K", 4.184 * W * 3600 * kFt / 0.01 / 1.8, kCalorie},
      {PAIR(ConductivityToBaseFactor, BaseToConductivityFactor), "lbf/hr-R", kFtLbf / kBtuIT, kTight},
      {PAIR(ConductivityToBaseFactor, BaseToConductivityFactor), "lbf/s-R", 3600 * kFtLbf / kBtuIT, kTight},
      {PAIR(ConductivityToBaseFactor, BaseToConductivityFactor), "kW/m-K", 1000 * W * 3600 * kFt / 1.8, kTight},
      {PAIR(ConductivityToBaseFactor, BaseToConductivityFactor), "W/m-K", W * 3600 * kFt / 1.8, kTight},
      // specific heat, Btu/lbm-R (international-table Btu)
      {PAIR(SpecificHeatToBaseFactor, BaseToSpecificHeatFactor), "cal/g-K", 4184 * kLbm / kBtuIT / 1.8, kCalorie},
      {PAIR(SpecificHeatToBaseFactor, BaseToSpecificHeatFactor), "ft-lbf/lbm-R", kFtLbf / kBtuIT, kTight},
      {PAIR(SpecificHeatToBaseFactor, BaseToSpecificHeatFactor), "kJ/kg-K", 1000 * kLbm / kBtuIT / 1.8, kTight},
      // convection coefficient, Btu/hr-ft2-R
      {PAIR(ConvectionCoefToBaseFactor, BaseToConvectionCoefFactor), "Btu/s-ft2-R", 3600, kTight},
      {PAIR(ConvectionCoefToBaseFactor, BaseToConvectionCoefFactor), "kW/m2-K", 1000 * W * 3600 * kFt * kFt / 1.8, kTight},
      {PAIR(ConvectionCoefToBaseFactor, BaseToConvectionCoefFactor), "W/m2-K", W * 3600 * kFt * kFt / 1.8, kTight},
      // resistance, sec2/ft5
      {PAIR(ResistanceToBaseFactor, BaseToResistanceFactor), "ft/gpm2", 1 / (gpm * gpm), kTight},
      {PAIR(ResistanceToBaseFactor, BaseToResistanceFactor), "hr2/cm5", 3600.0 * 3600 * std::pow(kFt / 0.01, 5), kTight},
      {PAIR(ResistanceToBaseFactor, BaseToResistanceFactor), "hr2/ft5", 3600.0 * 3600, kTight},
      {PAIR(ResistanceToBaseFactor, BaseToResistanceFactor), "min2/in5", 3600 * std::pow(12.0, 5), kTight},
      {PAIR(ResistanceToBaseFactor, BaseToResistanceFactor), "min2/m5", 3600 * std::pow(kFt, 5), kTight},
      {PAIR(ResistanceToBaseFactor, BaseToResistanceFactor), "sec2/in5", std::pow(12.0, 5), kTight},
      {PAIR(ResistanceToBaseFactor, BaseToResistanceFactor), "sec2/m5", std::pow(kFt, 5), kTight},
      // viscosity, lbm/s-ft
      {PAIR(ViscosityToBaseFactor, BaseToViscosityFactor), "centipoise", 0.001 * kFt / kLbm, kTight},
      {PAIR(ViscosityToBaseFactor, BaseToViscosityFactor), "kg/sec-mm", 1000 * kFt / kLbm, kTight},
      {PAIR(ViscosityToBaseFactor, BaseToViscosityFactor), "lbf-hr/in2", kSlugLbm * 3600 * 144, kTight},
      {PAIR(ViscosityToBaseFactor, BaseToViscosityFactor), "lbf-s/ft2", kSlugLbm, kTight},
      {PAIR(ViscosityToBaseFactor, BaseToViscosityFactor), "lbm/hr-in", 12 * perHr, kTight},
      {PAIR(ViscosityToBaseFactor, BaseToViscosityFactor), "Pa-sec", kFt / kLbm, kTight},
      {PAIR(ViscosityToBaseFactor, BaseToViscosityFactor), "poise", 0.1 * kFt / kLbm, kTight},
      // enthalpy, Btu/lbm
      {PAIR(EnthalpyToBtuPerLbmFactor, BtuPerLbmToEnthalpyFactor), "ft-lbf/lbm", kFtLbf / kBtuIT, kTight},
      {PAIR(EnthalpyToBtuPerLbmFactor, BtuPerLbmToEnthalpyFactor), "kJ/kg", 1000 * kLbm / kBtuIT, kTight},
      {PAIR(PercentToDecimalFactor, DecimalToPercentFactor), "Percent", 0.01, kTight},
      // thermal resistance, hr-R/Btu
      {PAIR(ThermalResistanceToBaseFactor, BaseToThermalResistanceFactor), "s-R/Btu", perHr, kTight},
      {PAIR(ThermalResistanceToBaseFactor, BaseToThermalResistanceFactor), "K/kW", 1.8 / (1000 * W) * perHr, kTight},
      {PAIR(ThermalResistanceToBaseFactor, BaseToThermalResistanceFactor), "K/W", 1.8 / W * perHr, kTight},
      // time
      {PAIR(TimeToSecondsFactor, SecondsToTimeFactor), "days", 86400, kTight},
      {PAIR(TimeToSecondsFactor, SecondsToTimeFactor), "years", 365 * 86400.0, kTight},
      {PAIR(TimeToHoursFactor, HoursToTimeFactor), "minutes", 1.0 / 60, kTight},
      {PAIR(TimeToHoursFactor, HoursToTimeFactor), "years", 8760, kTight},
      {PAIR(InverseTimeToPerSecFactor, PerSecToInverseTimeFactor), "1/hours", perHr, kTight},
      {PAIR(InverseTimeToPerSecFactor, PerSecToInverseTimeFactor), "1/days", perDay, kTight},
      // temperature difference, deg. F
      {PAIR(TempDiffToDegFFactor, DegFToTempDiffFactor), "deg. C", 1.8, kTight},
      {PAIR(TempDiffToDegFFactor, DegFToTempDiffFactor), "deg. K", 1.8, kTight},
      {PAIR(TempDiffToDegFFactor, DegFToTempDiffFactor), "deg. R", 1, kTight},
      // weight per length and mass, lbm
      {PAIR(WeightPerLengthToBaseFactor, BaseToWeightPerLengthFactor), "kg/cm", 100 * kFt / kLbm, kTight},
      {PAIR(WeightPerLengthToBaseFactor, BaseToWeightPerLengthFactor), "lbm/in", 12, kTight},
      {PAIR(MassToLbmFactor, LbmToMassFactor), "g", 0.001 / kLbm, kTight},
      {PAIR(MassToLbmFactor, LbmToMassFactor), "gram", 0.001 / kLbm, kTight},
      {PAIR(MassToLbmFactor, LbmToMassFactor), "m-ton", 1000 / kLbm, kTight},
      {PAIR(MassToLbmFactor, LbmToMassFactor), "ton", 2000, kTight},
      // energy, kW-hr
      {PAIR(EnergyToKwHrFactor, KwHrToEnergyFactor), "Btu", kBtuIT / 3.6e6, kTight},
      {PAIR(EnergyToKwHrFactor, KwHrToEnergyFactor), "hp-hr", 550 * kFtLbf * 3600 / 3.6e6, kConvention},
      {PAIR(EnergyToKwHrFactor, KwHrToEnergyFactor), "kcal", 4184 / 3.6e6, kCalorie},
      {PAIR(EnergyToKwHrFactor, KwHrToEnergyFactor), "kJ", 1000 / 3.6e6, kTight},
      {PAIR(EnergyToKwHrFactor, KwHrToEnergyFactor), "MJ", 1e6 / 3.6e6, kTight},
      {PAIR(EnergyToKwHrFactor, KwHrToEnergyFactor), "MW-hr", 1000, kTight},
      {PAIR(EnergyToKwHrFactor, KwHrToEnergyFactor), "W-hr", 0.001, kTight},
      // head gradient, ft/ft
      {PAIR(HeadGradientToBaseFactor, BaseToHeadGradientFactor), "ft/100 ft", 0.01, kTight},
      {PAIR(HeadGradientToBaseFactor, BaseToHeadGradientFactor), "m/km", 0.001, kTight},
      // specific volume, ft3/lbm
      {PAIR(SpecificVolumeToBaseFactor, BaseToSpecificVolumeFactor), "cm3/g", 1e-3 / kgM3, kTight},
      {PAIR(SpecificVolumeToBaseFactor, BaseToSpecificVolumeFactor), "cm3/kg", 1e-6 / kgM3, kTight},
      {PAIR(SpecificVolumeToBaseFactor, BaseToSpecificVolumeFactor), "ft3/slug", 1 / kSlugLbm, kTight},
      {PAIR(SpecificVolumeToBaseFactor, BaseToSpecificVolumeFactor), "gal/lbm", kGalFt3, kTight},
      {PAIR(SpecificVolumeToBaseFactor, BaseToSpecificVolumeFactor), "liter/gram", 1 / kgM3, kTight},
      {PAIR(SpecificVolumeToBaseFactor, BaseToSpecificVolumeFactor), "m3/kg", 1 / kgM3, kTight},
      // force, lbf
      {PAIR(ForceToLbfFactor, LbfToForceFactor), "N", 1 / kLbf, kTight},
      {PAIR(ForceToLbfFactor, LbfToForceFactor), "kN", 1000 / kLbf, kTight},
      {PAIR(ForceToLbfFactor, LbfToForceFactor), "kgf", kG / kLbf, kTight},
      {PAIR(ForceToLbfFactor, LbfToForceFactor), "kip", 1000, kTight},
      {PAIR(ForceToLbfFactor, LbfToForceFactor), "oz", 1.0 / 16, kTight},
      // SEC, energy per weight and distance: 1 hp-hr per lbf-ft is 1980000
      {PAIR(SecToDecimalFactor, DecimalToSecFactor), "hp-hr/lbm-ft", 1980000, kConvention},
      {PAIR(SecToDecimalFactor, DecimalToSecFactor), "hp-hr/ton-mile", 1980000.0 / 2000 / 5280, kConvention},
      // kW in thermochemical and ft-lbf in international-table Btu: kBtuIT / kBtuTh off
      {PAIR(SecToDecimalFactor, DecimalToSecFactor), "kW-hr/kg-m", 3.6e6 / kG * kBtuIT / kBtuTh, kTight},
      {PAIR(SecToDecimalFactor, DecimalToSecFactor), "kW-hr/mton-km", 3.6e6 / kG * kBtuIT / kBtuTh / 1e6, kTight},
  };
  // Pressure difference and absolute pressure, psi.
  struct P { const char* unit; double pascals; double tol; };
  // Given in pascals, so each line can be checked by itself, and turned into psi when the rows are
  // added: "atm" is 101325 / 6894.757 = 14.6959. The two water densities must stay apart. They
  // differ by 2.8e-5, about nine times kTight, so using kWater4C for "ft. H2O std." would fail.
  const P pressures[] = {
      {"atm", kAtm, kTight},
      {"bar", 1e5, kTight},
      {"dyn/cm2", 0.1, kTight},
      {"ft. H2O std.", 1000 * kG * kFt, kTight},  // feet of water at 1000 kg/m3
      {"in. H2O std.", kWater4C * kG * kIn, kTight},
      {"in. Hg", kMercury * kG * kIn, kTight},
      {"kg/cm2", kG * 1e4, kTight},
      {"kPa", 1000, kTight},
      {"mbar", 100, kTight},
      {"mm H2O std.", kWater4C * kG * 0.001, kTight},
      {"mm Hg", kMercury * kG * 0.001, kTight},
      {"MPa", 1e6, kTight},
      {"Pascals", 1, kTight},
      {"psfa", kPsi / 144, kTight},
      {"psf", kPsi / 144, kTight},
      {"psi", kPsi, kTight},
  };
  // Every unit goes in twice because pressure difference and absolute pressure have separate
  // conversion functions that should agree on the factor. Both rows carry the same label, so when
  // one fails, the position tells which pair it was: the difference row comes first.
  for (const P& p : pressures) {
    c.push_back({PAIR(PressureDiffToPsidFactor, PsidToPressureDiffFactor), p.unit, p.pascals / kPsi, p.tol});
    c.push_back({PAIR(AbsPressureToPsiaFactor, PsiaToAbsPressureFactor), p.unit, p.pascals / kPsi, p.tol});
  }
  // Metre and centimetre columns at the 4 deg. C density, added for both pairs as above. One metre
  // is 999.972 × 9.80665 = 9806.38 Pa, or 1.42229 psi.
  for (const P& p : {P{"m H2O std.", kWater4C * kG, kTight}, P{"cm H2O std.", kWater4C * kG * 0.01, kTight}}) {
    c.push_back({PAIR(PressureDiffToPsidFactor, PsidToPressureDiffFactor), p.unit, p.pascals / kPsi, p.tol});
    c.push_back({PAIR(AbsPressureToPsiaFactor, PsiaToAbsPressureFactor), p.unit, p.pascals / kPsi, p.tol});
  }
  return c;
}

// What the handlers recorded, kept at namespace scope because the handlers are free functions with
// nowhere else to put it. The flag stays true until somebody clears it, so a test that loops over
// units and wants to know which one warned has to reset it before each call. There is no locking:
// tests that start a thread join it before reading these.
bool g_warned = false;
std::string g_lastWarning;
// A count and not a flag, because the tests tell "warned every time" from "warned once" by the
// number of beeps. It runs on through a test, so each expected value is the sum of the failed
// look-ups so far.
int g_beeps = 0;
// Stands in for the message box, so an unknown unit does not stop the run with a dialog. Only the
// text is kept, and each warning overwrites the last; after several failures a test can read the
// final one alone.
int RecordWarning(const std::string& text, int, const std::string&, int) {
  g_warned = true;
  g_lastWarning = text;
  return 1;
}
void CountBeep() { ++g_beeps; }

// Gives each test initialised unit families, empty records and the recording handlers. It does not
// save Units::AirDensity, Units::StandardGasDensity or GLOBAL::BatchMode, so a test that changes
// one of them has to put it back itself.
class UnitFactors : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because the tests walk Units::UnitFamilies and ask for units by name, which
    // needs the families filled.
    Units::InitUnitFamilies();
    g_warned = false;
    g_beeps = 0;
    g_lastWarning.clear();
    COMMON::SetMessageBoxHandler(&RecordWarning);
    COMMON::SetBeepHandler(&CountBeep);
  }
  // Takes the recorders out again so that they do not collect the warnings of other tests in the
  // same program.
  void TearDown() override {
    COMMON::SetMessageBoxHandler(nullptr);
    COMMON::SetBeepHandler(nullptr);
  }
};

}  // namespace

TEST_F(UnitFactors, EveryFamilyBothDirectionsAgainstDefinitions) {
  // The returned vector is a temporary, but the range-for keeps it alive until the loop ends, so
  // the reference is valid throughout.
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.unit);
    // The float results are widened to double here, so the divisions and products below add no
    // single-precision rounding of their own.
    const double to = c.toBase(c.unit);
    const double from = c.fromBase(c.unit);
    // EXPECT_NEAR compares an absolute distance, so the value is divided by the expected one and
    // held against 1. Compared directly, the factor of "mm3", about 3.5e-8, would pass with any
    // tiny wrong value, since the tolerance itself is larger.
    EXPECT_NEAR(to / c.exact, 1.0, c.tol);
    // The reverse factor should be 1 / exact, so multiplying by exact gives 1 again. For "ton",
    // 2000 one way goes with 0.0005 the other.
    EXPECT_NEAR(from * c.exact, 1.0, c.tol);
    // A round trip through the reference unit comes back within single-precision rounding.
    EXPECT_NEAR(to * from, 1.0, 4e-7);
  }
  // An unknown unit converts with 1, which the ratios expose except where the exact value is
  // itself 1, as for "deg. R" and "psi". For those this is the check that tells a known unit from
  // a missing one.
  EXPECT_FALSE(g_warned) << g_lastWarning;
}

// Walks the family lists themselves, so a unit added to a family is covered without a new row. It
// proves only that the two directions are inverse: a factor doubled one way and halved the other
// would pass, which is why the comparison with the definitions is needed as well.
TEST_F(UnitFactors, EveryBuiltInUnitOfAFactorFamilyIsKnownAndRoundTrips) {
  for (int f = 0; f < Units::kNumFamilies; ++f) {
    // These families are left out because a round trip says nothing where the general conversion
    // answers 1 both ways, since 1 × 1 passes. For kPressure and kTemperature a later test pins
    // that answer of 1; their units are converted by value, through ConvertPressure and
    // ConvertTemperature.
    if (f == Units::kPressure || f == Units::kTemperature || f == Units::kValveCv ||
        f == Units::kInertia || f == Units::kTorque || f == Units::kAngle) {
      continue;
    }
    const CUnitFamily& family = Units::UnitFamilies[static_cast<std::size_t>(f)];
    // Unit numbers start at 1 and NumUnits() is itself a valid number, hence the inclusive bound.
    for (int i = 1; i <= family.NumUnits(); ++i) {
      const std::string& unit = family.UnitType(i)->Name;
      SCOPED_TRACE(family.FamilyName + ": " + unit);
      // Cleared for each unit, otherwise one unknown name would make every unit after it look
      // unknown too.
      g_warned = false;
      const std::string& base = family.BaseUnit;
      // Both are floats rounded separately, so their product misses 1 by a few times 1e-7 at most
      // when they are true inverses. The 4e-7 used below allows for that and little more.
      const double there = Units::GetUnitConversionFactor(f, unit, base);
      const double back = Units::GetUnitConversionFactor(f, base, unit);
      EXPECT_FALSE(g_warned) << g_lastWarning;
      EXPECT_NEAR(there * back, 1.0, 4e-7);
    }
  }
}

TEST_F(UnitFactors, EveryListedUnitPassesEveryConversionThatTakesItsFamily) {
  // The entry points that accept a unit of each family; a unit the family lists must be known
  // to all of them.
  using Entry = std::function<void(const std::string&)>;
  // Wraps a to-base and a from-base function as two entries. The factors are thrown away because
  // this test looks only at whether a warning came. The function pointers are captured by value,
  // so the entries stay valid after the call returns.
  auto pair = [](FactorFn a, FactorFn b) {
    return std::vector<Entry>{[a](const std::string& u) { a(u); }, [b](const std::string& u) { b(u); }};
  };
  // ConvertPressure takes a value and two units, so each unit is tried once as the source and once
  // as the target, with "psia" on the other side.
  auto pressure = std::vector<Entry>{
      [](const std::string& u) { Units::ConvertPressure(1.0f, u, "psia"); },
      [](const std::string& u) { Units::ConvertPressure(1.0f, "psia", u); }};
  // One list per family number. A family that gets no line below keeps an empty list and is tried
  // through the general conversion alone.
  std::vector<std::vector<Entry>> entries(Units::kNumFamilies);
  entries[Units::kLength] = pair(&Units::LengthToFeetFactor, &Units::FeetToLengthFactor);
  // A copy of the length entries, so it has to come after the line that fills them. kHeatRate
  // depends on kPower in the same way.
  entries[Units::kDiameter] = entries[Units::kLength];
  entries[Units::kArea] = pair(&Units::AreaToSqFeetFactor, &Units::SqFeetToAreaFactor);
  entries[Units::kVolume] = pair(&Units::VolumeToCuFeetFactor, &Units::CuFeetToVolumeFactor);
  entries[Units::kVelocity] = pair(&Units::VelocityToFpsFactor, &Units::FpsToVelocityFactor);
  entries[Units::kVolFlow] = pair(&Units::VolFlowToCfsFactor, &Units::CfsToVolFlowFactor);
  entries[Units::kMassFlow] = pair(&Units::MassFlowToLbmPerSecFactor, &Units::LbmPerSecToMassFlowFactor);
  entries[Units::kPressure] = pressure;
  // Temperatures need an offset as well as a factor, so they go through the value conversion, in
  // both directions against "deg. R".
  entries[Units::kTemperature] = {[](const std::string& u) { Units::ConvertTemperature(1.0f, u, "deg. R"); },
                                  [](const std::string& u) { Units::ConvertTemperature(1.0f, "deg. R", u); }};
  entries[Units::kDensity] = pair(&Units::DensityToLbmPerFt3Factor, &Units::LbmPerFt3ToDensityFactor);
  entries[Units::kPower] = pair(&Units::PowerToBtuPerSecFactor, &Units::BtuPerSecToPowerFactor);
  entries[Units::kHeatRate] = entries[Units::kPower];
  entries[Units::kPressureDiff] = pair(&Units::PressureDiffToPsidFactor, &Units::PsidToPressureDiffFactor);
  entries[Units::kPressureAbs] = pair(&Units::AbsPressureToPsiaFactor, &Units::PsiaToAbsPressureFactor);
  // The units of these two families are also accepted by ConvertPressure, so its two entries are
  // appended to the factor pair. In a failure message entries 0 and 1 are then the factor
  // functions, 2 and 3 ConvertPressure, and 4 the general conversion.
  for (int f : {Units::kPressureDiff, Units::kPressureAbs})
    entries[f].insert(entries[f].end(), pressure.begin(), pressure.end());
  entries[Units::kPressureGradient] =
      pair(&Units::PressureGradientToPsiPerFtFactor, &Units::PsiPerFtToPressureGradientFactor);
  entries[Units::kHeatFlux] = pair(&Units::HeatFluxToBaseFactor, &Units::BaseToHeatFluxFactor);
  entries[Units::kConductivity] = pair(&Units::ConductivityToBaseFactor, &Units::BaseToConductivityFactor);
  entries[Units::kSpecificHeat] = pair(&Units::SpecificHeatToBaseFactor, &Units::BaseToSpecificHeatFactor);
  entries[Units::kConvectionCoef] = pair(&Units::ConvectionCoefToBaseFactor, &Units::BaseToConvectionCoefFactor);
  entries[Units::kResistance] = pair(&Units::ResistanceToBaseFactor, &Units::BaseToResistanceFactor);
  entries[Units::kViscosity] = pair(&Units::ViscosityToBaseFactor, &Units::BaseToViscosityFactor);
  entries[Units::kMonetary] = pair(&Units::MonetaryToDollarsFactor, &Units::DollarsToMonetaryFactor);
  entries[Units::kEnthalpy] = pair(&Units::EnthalpyToBtuPerLbmFactor, &Units::BtuPerLbmToEnthalpyFactor);
  entries[Units::kPercent] = pair(&Units::PercentToDecimalFactor, &Units::DecimalToPercentFactor);
  entries[Units::kThermalResistance] =
      pair(&Units::ThermalResistanceToBaseFactor, &Units::BaseToThermalResistanceFactor);
  // kTime is counted in seconds and kTimeLong, further down, in hours. They are separate tables
  // that share names such as "days", so each family must be tried with its own functions.
  entries[Units::kTime] = pair(&Units::TimeToSecondsFactor, &Units::SecondsToTimeFactor);
  entries[Units::kTempDiff] = pair(&Units::TempDiffToDegFFactor, &Units::DegFToTempDiffFactor);
  // A third way into the same family, with no inverse beside it. It becomes entry 2, and the
  // general conversion moves to 3.
  entries[Units::kTempDiff].push_back([](const std::string& u) { Units::DeltaTempToDegFFactor(u); });
  entries[Units::kWeightPerLength] = pair(&Units::WeightPerLengthToBaseFactor, &Units::BaseToWeightPerLengthFactor);
  entries[Units::kMass] = pair(&Units::MassToLbmFactor, &Units::LbmToMassFactor);
  entries[Units::kEnergy] = pair(&Units::EnergyToKwHrFactor, &Units::KwHrToEnergyFactor);
  entries[Units::kHeadGradient] = pair(&Units::HeadGradientToBaseFactor, &Units::BaseToHeadGradientFactor);
  entries[Units::kSpecificVolume] = pair(&Units::SpecificVolumeToBaseFactor, &Units::BaseToSpecificVolumeFactor);
  entries[Units::kTimeLong] = pair(&Units::TimeToHoursFactor, &Units::HoursToTimeFactor);
  entries[Units::kForce] = pair(&Units::ForceToLbfFactor, &Units::LbfToForceFactor);
  entries[Units::kSec] = pair(&Units::SecToDecimalFactor, &Units::DecimalToSecFactor);
  entries[Units::kTimeInverse] = pair(&Units::InverseTimeToPerSecFactor, &Units::PerSecToInverseTimeFactor);
  for (int f = 0; f < Units::kNumFamilies; ++f) {
    const CUnitFamily& family = Units::UnitFamilies[static_cast<std::size_t>(f)];
    for (int i = 1; i <= family.NumUnits(); ++i) {
      const std::string& unit = family.UnitType(i)->Name;
      // The family's own entry points, then the general conversion to and from its reference unit.
      std::vector<Entry> all = entries[static_cast<std::size_t>(f)];
      // Added to a copy made for this unit, so the shared list does not grow from one unit to the
      // next. The family is captured by reference, which is sound because the entry is used and
      // dropped before the loop moves on. Both calls sit in one entry, so a failure here does not
      // tell the direction.
      all.push_back([f, &family](const std::string& u) {
        Units::GetUnitConversionFactor(f, u, family.BaseUnit);
        Units::GetUnitConversionFactor(f, family.BaseUnit, u);
      });
      // Counted by index and not by element because the number is printed, and it is the only
      // thing that tells which entry refused the unit.
      for (std::size_t e = 0; e < all.size(); ++e) {
        // Reset before every entry, so a warning is charged to the one that raised it.
        g_warned = false;
        all[e](unit);
        EXPECT_FALSE(g_warned) << family.FamilyName << ": \"" << unit << "\" through entry " << e << ": "
                               << g_lastWarning;
      }
    }
  }
}

TEST_F(UnitFactors, BetweenTwoUnitsOfAFamily) {
  // One conversion between two units: expected is how many b make up one a.
  struct C { int family; const char* a; const char* b; double expected; };
  // Most pairs avoid the family's reference unit on at least one side, so both factors take part.
  // One gal/min is 231 cubic inches, or 0.00378541 m3, times 60 for the hour: 0.227125 m3/hr. For
  // "m/km" to "ft/100 ft" the two factors 0.001 and 0.01 give 0.1. The 1.8 for degrees C to F is
  // that of a temperature difference, without the 32 degree offset.
  const C cases[] = {
      {Units::kLength, "inches", "feet", 1.0 / 12},
      {Units::kDiameter, "inches", "mm", 25.4},
      {Units::kDiameter, "microns", "mm", 0.001},
      {Units::kVolFlow, "gal/min", "m3/hr", 231 * 0.0254 * 0.0254 * 0.0254 * 60},
      {Units::kVolFlow, "MGD", "gal/day", 1e6},
      {Units::kMassFlow, "kg/sec", "lbm/hr", 3600 / 0.45359237},
      {Units::kHeatRate, "kW", "W", 1000},
      {Units::kPressureDiff, "psid", "kPa", 6.894757293168},
      {Units::kPressureAbs, "atm", "bar", 1.01325},
      {Units::kPressureGradient, "psi/100 ft", "psi/ft", 0.01},
      {Units::kPercent, "Percent", "Decimal", 0.01},
      {Units::kTempDiff, "deg. C", "deg. F", 1.8},
      {Units::kHeadGradient, "m/km", "ft/100 ft", 0.1},
      {Units::kTimeLong, "years", "days", 365},
      {Units::kSpecificVolume, "m3/kg", "liter/kg", 1000},
      {Units::kMass, "ton", "kg", 2000 * 0.45359237},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " -> " + c.b);
    // Compared as a ratio so that 0.001 and 1e6 are held to the same relative accuracy.
    EXPECT_NEAR(Units::GetUnitConversionFactor(c.family, c.a, c.b) / c.expected, 1.0, 3e-6);
  }
  // Families without factors, and numbers outside the table, give 1 without a warning.
  EXPECT_EQ(Units::GetUnitConversionFactor(Units::kPressure, "psig", "kPa (g)"), 1.0f);
  // No single factor can turn 0 deg. C into 32 deg. F, so the answer of 1 means "no factor here"
  // and not "same size".
  EXPECT_EQ(Units::GetUnitConversionFactor(Units::kTemperature, "deg. C", "deg. F"), 1.0f);
  // Newtons and pounds are not the same size either. The general conversion has no factors for
  // this family; ForceToLbfFactor is the way to get 0.224809.
  EXPECT_EQ(Units::GetUnitConversionFactor(Units::kForce, "N", "lbf"), 1.0f);
  EXPECT_EQ(Units::GetUnitConversionFactor(40, "a", "b"), 1.0f);
  // This 1 is a real factor: the name is recognised without regard to case.
  EXPECT_EQ(Units::GetUnitConversionFactor(Units::kLength, "FEET", "feet"), 1.0f);
  // Separates the answers above from the 1 given for an unknown unit, which would have raised a
  // warning.
  EXPECT_FALSE(g_warned);
}

TEST_F(UnitFactors, UnknownUnitBeepsWarnsAndGivesOne) {
  // "ft" is not a name in the length table, which has "feet". The blanks around it are gone from
  // the expected message, so the name is reported in its trimmed form.
  EXPECT_EQ(Units::LengthToFeetFactor(" ft "), 1.0f);
  EXPECT_EQ(g_beeps, 1);
  EXPECT_EQ(g_lastWarning,
            "An incorrect set of units was passed to the length conversion routine. Subsequent "
            "processing may be in error. Unknown units are:\r\n\r\n      ft");
  // The force list has "oz" and not "ounces". This look-up and the next add one beep each, which
  // the total below relies on.
  EXPECT_EQ(Units::ForceToLbfFactor("ounces"), 1.0f);
  EXPECT_NE(g_lastWarning.find("force conversion routine"), std::string::npos);
  EXPECT_EQ(Units::DegFToTempDiffFactor("deg"), 1.0f);
  EXPECT_NE(g_lastWarning.find("temperature difference conversion"), std::string::npos);

  // Between two unknown units the second one is reported first, then the first.
  g_lastWarning.clear();
  // Two failed look-ups in one call, so two warnings and two beeps. Only the last warning is kept,
  // and it names "acres", which fixes the order in which the two are reported.
  EXPECT_EQ(Units::GetUnitConversionFactor(Units::kArea, "acres", "hectares"), 1.0f);
  EXPECT_NE(g_lastWarning.find("      acres"), std::string::npos);
  // One beep each for length, force and temperature difference, and two for the area pair.
  EXPECT_EQ(g_beeps, 5);

  // In a batch run the warning goes to the batch log; the beep still sounds.
  g_warned = false;
  // Empties the batch log first, so that the size checked below counts this one warning and
  // nothing left by earlier tests.
  SOLVMOD::ClearMessageLines();
  // Switched on for a single call and off again before anything is asserted. An ASSERT placed
  // between the two assignments could leave the test early, and batch mode would stay on for the
  // tests that follow.
  GLOBAL::BatchMode = true;
  EXPECT_EQ(Units::TimeToSecondsFactor("fortnights"), 1.0f);
  GLOBAL::BatchMode = false;
  EXPECT_FALSE(g_warned);
  EXPECT_EQ(g_beeps, 6);
  // ASSERT and not EXPECT, because the next line reads element 1. One warning takes two log lines,
  // the second of which carries the text.
  ASSERT_EQ(SOLVMOD::BatchMessages.size(), 2u);
  EXPECT_NE(SOLVMOD::BatchMessages[1].find("time conversion routine"), std::string::npos);
}

// A length unit held as a shared text converts as its name does, however the names asked for
// follow one another (the last ones found are remembered), and an unknown one warns every time.
TEST_F(UnitFactors, ASharedLengthUnitConvertsAsItsName) {
  // The order mixes immediate returns, names asked again after others came between, and "feet"
  // with blanks and a capital. It ends with the name it starts with, so the second pass opens on a
  // text equal to the one just used.
  const char* names[] = {"feet", "meters", " Feet ", "inches", "meters", "feet", "miles", "inches", "feet"};
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* name : names) {
      SCOPED_TRACE(name);
      // Built anew on each turn, so equal names arrive as separately made texts and not as the
      // same object again.
      const SharedText text(name);
      // Exact equality is intended: a remembered factor has to be the very number the look-up by
      // name gives, not merely a close one.
      EXPECT_EQ(Units::SharedLengthToFeetFactor(text), Units::LengthToFeetFactor(name));
      EXPECT_EQ(Units::SharedFeetToLengthFactor(text), Units::FeetToLengthFactor(name));
    }
  }
  EXPECT_FALSE(g_warned);
  const SharedText unknown("ft");
  EXPECT_EQ(Units::SharedLengthToFeetFactor(unknown), 1.0f);
  EXPECT_EQ(Units::SharedFeetToLengthFactor(unknown), 1.0f);
  // One beep for each direction, so the failure of the first call did not silence the second.
  EXPECT_EQ(g_beeps, 2);
  EXPECT_NE(g_lastWarning.find("length conversion routine"), std::string::npos);
}

// The same of a volumetric flow unit, asked between lengths so that both families' remembered
// texts are in use at once.
TEST_F(UnitFactors, ASharedVolumeFlowUnitConvertsAsItsName) {
  // " GAL/MIN " follows "gal/min" with another unit between, so blanks and capitals must not lead
  // to a different factor.
  const char* names[] = {"gal/min", "m3/hr", " GAL/MIN ", "ft3/sec", "m3/hr", "gal/min", "liter/sec", "ft3/sec"};
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* name : names) {
      SCOPED_TRACE(name);
      const SharedText text(name);
      EXPECT_EQ(Units::SharedVolFlowToCfsFactor(text), Units::VolFlowToCfsFactor(name));
      EXPECT_EQ(Units::SharedCfsToVolFlowFactor(text), Units::CfsToVolFlowFactor(name));
      // A length asked between the flow look-ups. If the two families shared what they remember,
      // either this factor or the next flow factor would come out as the other's.
      EXPECT_EQ(Units::SharedLengthToFeetFactor(SharedText("meters")), Units::LengthToFeetFactor("meters"));
    }
  }
  EXPECT_FALSE(g_warned);
  const SharedText unknown("gpm");
  // The same text object twice in a row, the case where a remembered failure would show: the
  // second call would give 1 without its beep.
  for (int time = 0; time < 2; ++time) EXPECT_EQ(Units::SharedVolFlowToCfsFactor(unknown), 1.0f);
  EXPECT_EQ(g_beeps, 2);
  EXPECT_NE(g_lastWarning.find("volumetric flow rate conversion routine"), std::string::npos);
}

// More names than are remembered at once, in turn, with blanks and capitals, and a gas flow unit
// between them: each gives the bits its name gives, both ways, on every pass.
TEST_F(UnitFactors, ASharedMassFlowTableUnitConvertsAsItsName) {
  // Five different units once blanks and case are set aside, with "scfm", whose factor depends on
  // a density, in the middle.
  const char* names[] = {"kg/sec", "lbm/hr", " KG/SEC ", "scfm", "kg/hr", "lbm/hr", "m-ton/day", "kg/sec"};
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* name : names) {
      SCOPED_TRACE(name);
      const SharedText text(name);
      EXPECT_EQ(Units::SharedMassFlowToLbmPerSecFactor(text), Units::MassFlowToLbmPerSecFactor(name));
      EXPECT_EQ(Units::SharedLbmPerSecToMassFlowFactor(text), Units::LbmPerSecToMassFlowFactor(name));
    }
  }
  // The loop compares two functions with each other and would also pass if both gave 1. One kg/sec
  // is 2.20462 lbm/sec, so this shows that real factors were compared.
  EXPECT_NE(Units::SharedMassFlowToLbmPerSecFactor(SharedText("kg/sec")), 1.0f);
  EXPECT_FALSE(g_warned) << g_lastWarning;
}

// A gas flow unit asked again after the reference density changed gives the new factor, as its
// name does, not the one it gave before.
TEST_F(UnitFactors, ASharedGasFlowUnitFollowsTheReferenceDensity) {
  // Kept so that the shared density can be put back; other tests convert gas flows with it.
  const float standard = Units::StandardGasDensity;
  const SharedText scfm("scfm");
  const float before = Units::SharedMassFlowToLbmPerSecFactor(scfm);
  EXPECT_EQ(before, Units::MassFlowToLbmPerSecFactor("scfm"));
  // Doubling makes the change plain. At 0.0763265 lbm/ft3, 1 scfm is 0.00127211 lbm/sec, and at
  // twice that density it is 0.00254422. All four readings are taken before the density is
  // restored, since both the shared and the by-name factor must see the same value.
  Units::StandardGasDensity = 2.0f * standard;
  const float after = Units::SharedMassFlowToLbmPerSecFactor(scfm);
  const float inverse = Units::SharedLbmPerSecToMassFlowFactor(scfm);
  const float byName = Units::MassFlowToLbmPerSecFactor("scfm");
  const float inverseByName = Units::LbmPerSecToMassFlowFactor("scfm");
  Units::StandardGasDensity = standard;
  // Without this, a factor kept from before would pass if the look-up by name were just as stale.
  EXPECT_NE(after, before);
  EXPECT_EQ(after, byName);
  EXPECT_EQ(inverse, inverseByName);
  EXPECT_FALSE(g_warned) << g_lastWarning;
}

// An unknown name is never remembered: it warns every time it is asked, and gives 1.
TEST_F(UnitFactors, AnUnknownSharedMassFlowUnitWarnsEveryTime) {
  const SharedText unknown("kg/fortnight");
  // Two calls one way and one the other give the three beeps expected below.
  for (int time = 0; time < 2; ++time) EXPECT_EQ(Units::SharedMassFlowToLbmPerSecFactor(unknown), 1.0f);
  EXPECT_EQ(Units::SharedLbmPerSecToMassFlowFactor(unknown), 1.0f);
  EXPECT_EQ(g_beeps, 3);
  EXPECT_NE(g_lastWarning.find("mass flow rate conversion routine"), std::string::npos);
}

// A density unit converts as its name does whatever was asked before it (the last one found is
// remembered): names of one length, a name with blanks, and "S.G. air", which follows the air's
// density of the moment; an unknown name warns every time.
TEST_F(UnitFactors, ADensityUnitConvertsAsItsNameWhateverWasAskedBefore) {
  const float air = Units::AirDensity;
  // Each case sets the air density before it asks. The two "S.G. air" cases stand side by side
  // with 0.08 and then 0.1, so a factor kept by name would still give 0.08 the second time. Their
  // reverse factors are 1 / 0.08 = 12.5 and 1 / 0.1 = 10. The other units expect the same numbers
  // whatever the air density is.
  const struct {
    const char* name;
    float airDensity;
    float toBase;
    float fromBase;
  } cases[] = {
      {"kg/m3", 0.08f, 0.062427964f, 16.018461f},  {"g/cm3", 0.08f, 62.427967f, 0.016018461f},
      {" kg/m3 ", 0.08f, 0.062427964f, 16.018461f}, {"S.G. air", 0.08f, 0.08f, 12.5f},
      {"S.G. air", 0.1f, 0.1f, 10.0f},              {"S.G.", 0.1f, 62.375f, 0.016032064f},
      {"S.G. water", 0.1f, 62.375f, 0.016032064f},  {"kg/m3", 0.1f, 0.062427964f, 16.018461f},
  };
  // The second pass begins with the unit the first one ended on, and takes the air density back
  // from 0.1 to 0.08.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      Units::AirDensity = c.airDensity;
      // EXPECT_FLOAT_EQ allows four steps of single precision, because the expected values are
      // decimal literals and not results of the same arithmetic.
      EXPECT_FLOAT_EQ(Units::DensityToLbmPerFt3Factor(c.name), c.toBase);
      EXPECT_FLOAT_EQ(Units::LbmPerFt3ToDensityFactor(c.name), c.fromBase);
    }
  }
  // Restored before the unknown names are tried, so the density is back to its old value for
  // whatever runs next.
  Units::AirDensity = air;
  EXPECT_FALSE(g_warned) << g_lastWarning;
  // "kg/m^3" differs from a known name by one character and still has to be refused, both times.
  for (int time = 0; time < 2; ++time) EXPECT_EQ(Units::DensityToLbmPerFt3Factor("kg/m^3"), 1.0f);
  EXPECT_EQ(g_beeps, 2);
  EXPECT_NE(g_lastWarning.find("density conversion routine"), std::string::npos);
  EXPECT_NE(g_lastWarning.find("      kg/m^3"), std::string::npos);
}

// The same of volumetric flow and viscosity units, two of each family remembered: three names of
// one length in turn, so that each is asked after it was put out.
TEST_F(UnitFactors, FlowAndViscosityUnitsConvertAsTheirNamesWhateverWasAskedBefore) {
  // The pair of functions is part of each case, so flow and viscosity units run in one sequence.
  // "gal/min", "ft3/sec" and "gal/sec" all have seven letters, so the length of the name cannot
  // tell them apart. The numbers are written to single precision and compared exactly.
  const struct {
    FactorFn toBase, fromBase;
    const char* name;
    float to, from;
  } cases[] = {
      {&Units::VolFlowToCfsFactor, &Units::CfsToVolFlowFactor, "gal/min", 0.00222801f, 448.83102f},
      {&Units::VolFlowToCfsFactor, &Units::CfsToVolFlowFactor, "ft3/sec", 1.0f, 1.0f},
      {&Units::VolFlowToCfsFactor, &Units::CfsToVolFlowFactor, "gal/sec", 0.1336806f, 7.480517f},
      {&Units::VolFlowToCfsFactor, &Units::CfsToVolFlowFactor, " GAL/MIN ", 0.00222801f, 448.83102f},
      {&Units::ViscosityToBaseFactor, &Units::BaseToViscosityFactor, "kg/sec-m", 0.67196906f, 1.4881637f},
      {&Units::ViscosityToBaseFactor, &Units::BaseToViscosityFactor, "lbm/s-ft", 1.0f, 1.0f},
      {&Units::ViscosityToBaseFactor, &Units::BaseToViscosityFactor, "lbf-s/ft2", 32.17404f, 0.03108096f},
      {&Units::ViscosityToBaseFactor, &Units::BaseToViscosityFactor, "kg/sec-m", 0.67196906f, 1.4881637f},
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      // No tolerance: changing the last digit of one of these factors in the tables is meant to
      // show up here.
      EXPECT_EQ(c.toBase(c.name), c.to);
      EXPECT_EQ(c.fromBase(c.name), c.from);
    }
  }
  EXPECT_FALSE(g_warned) << g_lastWarning;
  for (int time = 0; time < 2; ++time) EXPECT_EQ(Units::VolFlowToCfsFactor("gpm"), 1.0f);
  EXPECT_EQ(Units::ViscosityToBaseFactor("cP"), 1.0f);
  // Two beeps for "gpm" and one for "cP"; the eight cases before them added none.
  EXPECT_EQ(g_beeps, 3);
  EXPECT_NE(g_lastWarning.find("viscosity conversion routine"), std::string::npos);
}

// A name that two tables hold converts by the table asked, however the lookups follow one another.
TEST_F(UnitFactors, ANameOfTwoTablesConvertsByTheTableAsked) {
  // Every call asks for the same name as the one before but through the other table. A memory
  // keyed by the name alone would answer 86400 for hours or 24 for seconds.
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(Units::TimeToSecondsFactor("days"), 86400.0f);
    EXPECT_EQ(Units::TimeToHoursFactor("days"), 24.0f);
  }
  EXPECT_FALSE(g_warned);
}

TEST_F(UnitFactors, NamesAreTrimmedAndCompareWithoutCase) {
  EXPECT_EQ(Units::LengthToFeetFactor(" Feet "), 1.0f);
  EXPECT_EQ(Units::LengthToFeetFactor("FEET"), 1.0f);
  // Comparing two look-ups would also succeed if both names were unknown and gave 1. The next line
  // rules that out, as the factor of kg/m3 is about 0.0624.
  EXPECT_EQ(Units::DensityToLbmPerFt3Factor(" KG/M3 "), Units::DensityToLbmPerFt3Factor("kg/m3"));
  EXPECT_NE(Units::DensityToLbmPerFt3Factor("kg/m3"), 1.0f);
  EXPECT_EQ(Units::MassFlowToLbmPerSecFactor("  KG/SEC"), Units::MassFlowToLbmPerSecFactor("kg/sec"));
  EXPECT_FALSE(g_warned);
  // The two temperature-difference operations take the name as given.
  EXPECT_EQ(Units::DeltaTempToDegFFactor("deg. C "), 1.8f);
  // Has to stand before the next call, which is expected to warn and would hide a warning from
  // this one.
  EXPECT_FALSE(g_warned);
  // The trailing blank is part of the name here and no listed unit has one, so the answer is 1
  // where "deg. C" gives 1.8. The message checked below keeps the blank too.
  EXPECT_EQ(Units::TempDiffToDegFFactor("deg. C "), 1.0f);
  EXPECT_TRUE(g_warned);
  EXPECT_NE(g_lastWarning.find("      deg. C "), std::string::npos);
}

TEST_F(UnitFactors, CustomCurrenciesConvertByTheirMultiplier) {
  // A reference, so the currencies are added to the table the conversions read and not to a copy.
  CUnitFamily& money = Units::UnitFamilies[Units::kMonetary];
  money.AddUnitType("Euro", 0, 1, "Euro", 1);
  // Set after the unit is added, on the entry the family reports as new. The multiplier is in
  // dollars per unit: 1 Euro gives 0.8 dollars, and the reverse is 1 / 0.8 = 1.25.
  money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 0.8f;
  EXPECT_FLOAT_EQ(Units::MonetaryToDollarsFactor("Euro"), 0.8f);
  EXPECT_FLOAT_EQ(Units::DollarsToMonetaryFactor("Euro"), 1.25f);
  EXPECT_FLOAT_EQ(Units::GetUnitConversionFactor(Units::kMonetary, "Euro", "U.S. Dollars"), 0.8f);
  // The built-in name is matched without regard to case, unlike the custom name tried next.
  EXPECT_EQ(Units::MonetaryToDollarsFactor("u.s. dollars"), 1.0f);
  EXPECT_FALSE(g_warned);
  // Custom names are matched exactly; a zero multiplier has no factor.
  EXPECT_EQ(Units::MonetaryToDollarsFactor("EURO"), 1.0f);
  EXPECT_TRUE(g_warned);
  money.AddUnitType("Token", 0, 1, "Token", 1);
  // The reverse factor would be 1 / 0, so the unit is treated like an unknown one: it gives 1 and
  // warns.
  money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 0.0f;
  // Needed because the "EURO" look-up has just set the flag, and the last check would pass on that
  // alone.
  g_warned = false;
  EXPECT_EQ(Units::DollarsToMonetaryFactor("Token"), 1.0f);
  EXPECT_TRUE(g_warned);
}

// Mass flow units remembered from one look-up to the next convert as a first look-up of their
// names does (on a new thread, which remembers none), whatever was asked before; a gas flow unit
// follows a change of the reference gas density, and an unknown name warns every time.
TEST_F(UnitFactors, MassFlowUnitsConvertAsTheirNamesWhateverWasAskedBefore) {
  const char* const names[] = {"kg/sec", "lbm/sec", "kg/hr", " KG/SEC ", "lbm/sec"};
  // Asks for all five names both ways and returns the ten factors in a fixed order, so two runs
  // can be compared as whole vectors. It is run on this thread and on a new one.
  const auto factors = [&names] {
    std::vector<float> values;
    for (const char* name : names) {
      values.push_back(Units::MassFlowToLbmPerSecFactor(name));
      values.push_back(Units::LbmPerSecToMassFlowFactor(name));
    }
    return values;
  };
  // Results are dropped on purpose; these passes only bring the thread into the state where names
  // have been asked before.
  for (int pass = 0; pass < 2; ++pass) factors();
  const std::vector<float> remembered = factors();
  std::vector<float> first;
  // What is remembered belongs to the thread, so a new thread looks every name up for the first
  // time. Joining at once makes the captured vector safe to read on the next line.
  std::thread([&] { first = factors(); }).join();
  // Compares the floats for exact equality, so a remembered factor may not differ from a first
  // look-up even in its last digit.
  EXPECT_EQ(remembered, first);

  const float standard = Units::StandardGasDensity;
  const float before = Units::MassFlowToLbmPerSecFactor("scfm");
  Units::StandardGasDensity = 2.0f * standard;
  const float after = Units::MassFlowToLbmPerSecFactor("scfm");
  float afresh = 0.0f;
  // Runs while the density is still doubled, and is joined before it is restored. Restoring
  // earlier would let the new thread read the old density, and the comparison with after would
  // fail.
  std::thread([&] { afresh = Units::MassFlowToLbmPerSecFactor("scfm"); }).join();
  Units::StandardGasDensity = standard;
  EXPECT_EQ(after, afresh);
  EXPECT_NE(after, before);
  EXPECT_FALSE(g_warned) << g_lastWarning;
  for (int time = 0; time < 2; ++time) EXPECT_EQ(Units::MassFlowToLbmPerSecFactor("kg/fortnight"), 1.0f);
  // Only the two calls for the unknown name beep; none of the earlier look-ups, on either thread,
  // failed.
  EXPECT_EQ(g_beeps, 2);
}

TEST_F(UnitFactors, GasFlowUnitsGoThroughTheReferenceGasDensities) {
  // 1 scfm of gas at 0.0763265 lbm/ft3 is 0.0763265 / 60 lbm/sec; 1 MMNm3/d at the normal
  // density (1.29226 kg/m3) is 1.29226e6 kg/day.
  EXPECT_NEAR(Units::MassFlowToLbmPerSecFactor("scfm") / (0.0763265 / 60), 1.0, 1e-6);
  // 1.29226e6 kg a day is 2848946 lbm a day, and divided by 86400 about 32.974 lbm/sec.
  EXPECT_NEAR(Units::MassFlowToLbmPerSecFactor("MMNm3/d") / (1.29226e6 / 0.45359237 / 86400), 1.0, 1e-4);
  // Both units count gas at standard conditions, so the density drops out and only the volume
  // ratio is left: 1 / 0.0283168 = 35.3147 cubic feet per cubic metre. The tolerance is absolute
  // here, about 3e-5 of the value.
  EXPECT_NEAR(Units::GetUnitConversionFactor(Units::kMassFlow, "sm3/h", "scfh"), 1 / (0.3048 * 0.3048 * 0.3048), 1e-3);
  // Only the product is checked, so the test holds for any air density currently set.
  EXPECT_NEAR(Units::DensityToLbmPerFt3Factor("S.G. air") * Units::LbmPerFt3ToDensityFactor("S.G. air"), 1.0, 1e-7);
  EXPECT_FALSE(g_warned);
}
