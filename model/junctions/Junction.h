#pragma once
// Junction: loss correlations shared by the junctions and the pipe fittings.

namespace Junction {
// Loss factors of an area change with area ratio a (angle in degrees for the conical forms).
float CalcSuddenContractionK(float a);
float CalcSuddenExpansionK(float a);
float CalcConicalContractionK(float a, float angle);
float CalcConicalExpansionK(float a, float angle);
}  // namespace Junction
