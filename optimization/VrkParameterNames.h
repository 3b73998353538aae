#pragma once
// Display names of the junction inputs that goal seek and control may vary.
#include <cstdint>
#include <string>

namespace Optimization {

// The name of a variable parameter of a junction type (parameters from 0); empty for a pair that
// has none.
std::string GetVariableParameterName(std::int16_t jctType, std::int16_t parameter);
// The highest variable parameter number of a junction type; -1 when the type has none.
std::int16_t GetNumVariableParameters(std::int16_t jctType);
// The first variable parameter of the type with exactly that name; -1 when none.
std::int16_t GetVariableParameterIndex(std::int16_t jctType, const std::string& name);
// True when a junction number of any scenario belongs to a junction type whose inputs goal seek
// may vary (the junction number register; the working model's junctions when it holds none).
bool ModelHasGoalSeekObjects();

}  // namespace Optimization
