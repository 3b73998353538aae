#include "model/optimization/OptimizationNames.h"

namespace Optimization {

std::string GetOptimizationMethodName(std::int16_t method, bool markDefault) {
  switch (method) {
    case 1: return std::string("Modified Method of Feasible Directions") + (markDefault ? " (Default)" : "");
    case 2: return "Sequential Linear Programming";
    case 3: return "Sequential Quadratic Programming";
    case 4: return "Modern Penalty Method";
    case 5: return "Genetic Algorithm";
    case 6: return "Genetic Algorithm - Start Continuous MMFD";
    case 7: return "Genetic Algorithm - Start Continuous SQP";
    case 8: return "Genetic Algorithm - Start Continuous SLP";
    case 9: return "Genetic Algorithm - Start Continuous MPM";
    default: return {};
  }
}

std::string GetObjectiveKindName(std::int32_t kind) {
  switch (kind) {
    case 10: return "Monetary Cost";
    case 11: return "Engineering Parameter";
    case 12: return "Non-Monetary Parameter";
    default: return {};
  }
}

std::string GetPipeOptimizationTypeName(std::int16_t type) {
  switch (type) {
    case 0: return "None";
    case 1: return "Dependent Design Case";
    case 2: return "Cost Report Only";
    case 3: return "Cost In Objective";
    case 4: return "Continous Optimization";
    case 5: return "Discrete Optimization";
    default: return "N/A";
  }
}

std::string GetGradientMethodName(std::int32_t value, bool markDefault) {
  if (value == 0) return std::string("Forward Difference") + (markDefault ? " (Default)" : "");
  if (value == -1) return "Central Difference";
  return {};
}

}  // namespace Optimization
