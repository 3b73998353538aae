#pragma once
// Backward and boundary equations of the water and steam formulation and its supplementary
// releases. They approximate the inverse of the basic equations (to some hundredths of a
// kelvin); the program uses them as starting values of its own iterations on the basic
// equations. Units: MPa, K, kJ/kg, kJ/(kg K), m3/kg.

namespace IF97 {

constexpr double CriticalEntropy = 4.41202148223476;  // divides subregions 3a and 3b in s

// Region 1.
double Region1TemperaturePH(double p, double h);
double Region1TemperaturePS(double p, double s);
double Region1PressureHS(double h, double s);

// Region 2, subregion chosen from the arguments (2a, 2b or 2c).
double B2bcPressure(double h);
double B2bcEnthalpy(double p);
double H2abEnthalpy(double s);
double Region2TemperaturePH(double p, double h);
double Region2TemperaturePS(double p, double s);
double Region2PressureHS(double h, double s);

// Region 3, subregion chosen from the arguments (3a or 3b).
double H3abEnthalpy(double p);
double Region3TemperaturePH(double p, double h);
double Region3VolumePH(double p, double h);
double Region3TemperaturePS(double p, double s);
double Region3VolumePS(double p, double s);
double Region3PressureHS(double h, double s);
double Region3SaturationPressureH(double h);
double Region3SaturationPressureS(double s);

// Boundaries in the h-s plane and the saturation temperature from (h, s).
double SaturatedLiquidEnthalpy1S(double s);
double SaturatedLiquidEnthalpy3aS(double s);
double SaturatedVapourEnthalpy2abS(double s);
double SaturatedVapourEnthalpy2c3bS(double s);
double B13EnthalpyS(double s);
double B23TemperatureHS(double h, double s);
double SaturationTemperatureHS(double h, double s);

}  // namespace IF97
