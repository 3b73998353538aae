#pragma once
// Fitting losses of the fittings and losses library as the junctions use them.
#include <cstdint>

namespace Junction {

// The library item's loss factor for a pipe of the diameter (feet) with no flow, times the
// area ratio squared; 0 for a position of 0 or less, an item that is missing or a negative K.
double GetFittingLossForPipe(std::int32_t listIndex, double diameterFeet, double areaRatio);
// The present number of a fitting loss of the oldest library numbering (141 to 356); 0 when
// it has none.
std::int32_t ConvertFittingLossId(std::int32_t oldId);

// The flow area of the sharp-edged orifice equivalent to a loss factor p: q times the root x of
// 1 - x - (1 + r^2 p) x^2 + x^3 = 0 (r the discharge coefficient, q the pipe's area); "N/A" for
// a p of 0 or less.
float SolveCubicForRoot(float p, float q, float r);

}  // namespace Junction
