#pragma once
// Names the junction windows show for event parameters, event operators and valve states.
#include <cstdint>
#include <string>

namespace JctWindowNames {

// Event trigger parameter 0 ("Time Absolute") to 25 ("Valve Open Percent"); "" otherwise.
std::string GetTransientParameterName(std::int16_t code, bool restrict = false);
// 0 "Greater Than" ... 5 "State Equal To"; "" otherwise.
std::string GetEventOperatorName(std::int16_t code);
// Control valve states (controlValve True) or check and relief valve states; "" otherwise.
std::string GetValveStateName(std::int16_t state, bool controlValve);

}  // namespace JctWindowNames
