#pragma once
// TEEMod: the fixed loss correlations of tees and wyes. Every procedure is a pure function of
// its arguments: x is a flow ratio (branch flow over the whole flow), r an area ratio, t an angle
// in degrees, z a velocity ratio. The tables are read linearly or bilinearly and extrapolate
// outside the cell used.
#include <cstdint>

namespace TEEMod {

// The four tables over the flow ratio alone (x limited to 0..1); 0 for another table number.
// Tables 1 and 3 serve the sharp tees (dividing from and combining into the branch), 2 and 4
// the rounded tee.
float GetTeeCoefficientTable(std::int16_t table, double x);
// Angle factor of a branch: piecewise linear through 15, 30, 45, 60 and 90 degrees.
float GetTeeAngleFactor(float t);

// Sharp tee factors.
float GetTeeCombiningBranchFactor(float x, float r);
float GetTeeDividingRunFactor(float x, float r);
float GetTeeDividingBranchFactor(float x, float r);

// Area-change tee terms, r the branch area over the outlet area.
float GetTeeCombiningBranchAreaTerm(float r, float t);
float GetTeeFactorByAngle(float r, float t);
// Run K of the area-change tee for dividing flow, read at z = x / r.
float GetTeeFactorByRatio(float x, float r, float t);

// Rounded tee: each interpolates in the angle between its 45, 60 and 90 degree tables.
float GetTeeLossByAngle(float x, float r, float t);
float GetTeeDividingBranchLossByAngle(float x, float r, float t);
float GetTeeCombiningBranchLossByAngle(float x, float r, float t);

// The nine tables of the rounded tee, each a grid over r (0.122, 0.34, 1) and x (0, 0.1, 0.3,
// 0.6, 1).
float TeeCombiningRunLoss45(float x, float r);
float TeeCombiningRunLoss60(float x, float r);
float TeeCombiningRunLoss90(float x, float r);
float TeeDividingBranchLoss45(float x, float r);
float TeeDividingBranchLoss60(float x, float r);
float TeeDividingBranchLoss90(float x, float r);
float TeeCombiningBranchLoss45(float x, float r);
float TeeCombiningBranchLoss60(float x, float r);
float TeeCombiningBranchLoss90(float x, float r);

// 1 + 0.3 v^2 as tabulated from v = 0 to 2; beyond 2 the last segment is extended.
float GetTeeVelocityRatioFactor(float v);

}  // namespace TEEMod
