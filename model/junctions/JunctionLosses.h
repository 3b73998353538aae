#pragma once
// Handbook loss factors of fittings shared by the junctions and the fittings library.
namespace Junction {

// Turbulent friction factor fT for a nominal size in inches: 0.027 at 0.5 in or less down to
// 0.012 from 18 in on, linear between the listed sizes.
float GetTurbulentFrictionFactor(double nominalInches);
// Loss factor of a 90-degree bend: fT for 12 x diameter times the multiple of fT for r/D.
float CalcBend90LossK(double diameterFeet, double radiusRatio);
// Loss factor of a bend of any angle: (angle/90 - 1)(0.785398175 fT r/D + 0.5 K90) + K90.
float CalcMultipleBendLossK(double diameterFeet, double radiusRatio, double angleDegrees);

// Area changes of area ratio a (smaller over larger area):
// sudden expansion (1 - a)^2; sudden contraction 0.5 (1 - a)^0.75 / a^2 (a clipped to 1);
// conical expansion 2.6 sin(angle/2) (1 - a)^2 up to 45 degrees, (1 - a)^2 above; conical
// contraction 0.8 sin(angle/2) (1 - a) / a^2 up to 45 degrees, 0.5 (1 - a) sqrt(sin(angle/2)) /
// a^2 above. A ratio of 0 or less gives 0; angles are clipped to 0..180 degrees.
float CalcSuddenExpansionK(double a);
float CalcSuddenContractionK(double a);
float CalcConicalExpansionK(double a, double angleDegrees);
float CalcConicalContractionK(double a, double angleDegrees);

}  // namespace Junction
