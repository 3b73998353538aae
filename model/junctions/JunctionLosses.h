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

}  // namespace Junction
