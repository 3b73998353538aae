#pragma once
// Names of the event parameters, event comparisons and valve states of junction time tables.
#include <cstdint>
#include <string>

namespace Junction {

// "Time Absolute" (0) to "Valve Open Percent" (25); empty for any other code.
std::string GetTransientParameterName(std::int16_t code);
// "Greater Than" (0) to "State Equal To" (5); empty for any other code.
std::string GetEventOperatorName(std::int16_t code);
// The state names of a control valve (controlValve true) or of a check or relief valve;
// empty for a code without a name.
std::string GetValveStateName(std::int16_t state, bool controlValve);

}  // namespace Junction
