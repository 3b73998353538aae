#pragma once
// Handbook loss factors of fittings, shared by the loss-component junctions, the fittings
// library and the property windows. Stateless; no function reports anything: the clipping of
// each argument is its only input check.
//
// Diameters are in feet, angles in degrees (the cone angle is the total included angle), r/D
// and area ratios are plain numbers; fT takes a size in inches. An area ratio is the smaller
// area over the larger one; for orifices and screens a is the open area over the upstream
// pipe's area and b the open area over the downstream pipe's. Every K refers to the velocity in
// the upstream pipe; the orifice functions and the two dispatchers multiply it by s^2, s being
// the base area over the upstream pipe's area, so that their result refers to the base area.
#include <cstdint>
#include <string>

namespace Junction {

inline constexpr float kPi = 3.1415927f;

// Turbulent friction factor fT of a size in inches: 0.027 at 0.5 in or less, 0.012 above
// 18 in, linear between the listed sizes.
float GetTurbulentFrictionFactor(float sizeInches);

// Bends. Standard elbow "45" serves every angle other than 90 degrees.
float CalcSmoothBend90K(float diameterFeet, float radiusRatio);
float CalcMitreBendK(float diameterFeet, float angle);
float CalcStandardElbow90K(float diameterFeet);
float CalcStandardElbow45K(float diameterFeet);
float CalcMitreBend90K(float diameterFeet);
// Smooth bend of any angle by the rule of n = angle/90 consecutive 90-degree bends.
float CalcMultipleBendLossK(float diameterFeet, float radiusRatio, float angle);
// Bend type 0 smooth, 1 standard elbow, 2 mitre (any other 0); K * s^2.
double CalcBendLossK(std::int16_t bendType, float diameterFeet, float angle, float radiusRatio, float s);

// Orifices and perforated plates; K * s^2. The round-edged forms reduce to the sharp-edged
// ones at zero edge radius, and the equal-pipe form (a within 1 % of b) is the general form
// with b = a.
float CalcOrificeLossKSharp(float a, float b, float s);
float CalcOrificeLossKRounded(float a, float b, float radiusRatio, float s);

// Screens of open-area ratio f.
float CalcWireScreenK(float f);
float CalcSilkThreadScreenK(float f);
// Screen type 0 sharp-edged plate, 1 round-edged plate, 2 circular wire, 3 silk thread
// (any other 0); 0 when a or b is 0; K * s^2.
double CalcScreenLossK(std::int16_t screenType, float a, float b, float radiusRatio, float s);

// Area changes of area ratio a.
float CalcSuddenExpansionK(float a);
float CalcSuddenContractionK(float a);
float CalcConicalExpansionK(float a, float coneAngle);
float CalcConicalContractionK(float a, float coneAngle);

// Display name of a heat exchanger configuration; "No heat transfer" for an unknown code.
std::string GetHeatExchangerConfigName(std::int16_t configuration);

// K of an orifice of discharge coefficient cd and area ratio beta (beta above 1 counts as 1;
// 0 when beta <= 0): (1 - beta)(1 - beta^2) / (cd^2 beta^2).
float CalcLossFromCdAndAreaRatio(float cd, float beta);

}  // namespace Junction
