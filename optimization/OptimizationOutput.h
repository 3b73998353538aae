#pragma once
// The optimization's share of the output: the unit family and units of the optimized cost (or
// value) outputs, the parameters of the cost report offered for the objective, the cost report's
// default columns, and the unit objective values are shown in.
#include <cstdint>

struct OutputControlData;

namespace Optimization {

// The unit family of the objective's outputs: monetary for kind 10; for kind 11 volume (item 11),
// area (12) or mass (13, 14); -1 (no units) otherwise. Kind -1 takes kind and item from the
// objective record.
std::int16_t ObjectiveOutputFamily(std::int32_t kind, std::int32_t item);
// Gives the optimized cost outputs of pipes, junctions and optimized pipes the objective's unit
// family; a selected column in a unit of another family takes the family's preferred unit, and so
// does the objective's display unit.
void SetOptimizationOutputUnits(std::int32_t kind, std::int32_t item);
// Shows the cost report parameters of the objective's kind (for an engineering objective only the
// one that carries its item) and hides the others.
void SetOptimizationOutputDisplay(std::int32_t kind, std::int32_t item);
// The cost report's default columns and options for the objective in a record.
void SetOptimizationOutputDefaults(OutputControlData& record, std::int32_t kind, std::int32_t item);
// The objective's display unit from the cost report's first column with units, when that unit
// belongs to the objective's family; else the family's preferred unit.
void SetOptimizationDisplayUnits();
// Checks the working record's cost report against the objective: columns of the objective's kind
// keep units of their family; a column of another kind brings back the defaults.
void PrepareOptimizationOutput();

}  // namespace Optimization
