#pragma once
// Display names of the optimizer's search methods, objective kinds, pipe optimization types and
// gradient methods.
#include <cstdint>
#include <string>

namespace Optimization {

// 1 to 9; method 1 with " (Default)" when markDefault; empty for any other method.
std::string GetOptimizationMethodName(std::int16_t method, bool markDefault);
// 10 "Monetary Cost", 11 "Engineering Parameter", 12 "Non-Monetary Parameter"; else empty.
std::string GetObjectiveKindName(std::int32_t kind);
// 0 "None" ... 5 "Discrete Optimization"; "N/A" for any other type.
std::string GetPipeOptimizationTypeName(std::int16_t type);
// 0 "Forward Difference" (" (Default)" when markDefault), -1 "Central Difference"; else empty.
std::string GetGradientMethodName(std::int32_t value, bool markDefault);

}  // namespace Optimization
