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

// The title of a loss curve: loss type 2 "K vs. ", 3 "Delta Head (units) vs. " or "Delta
// Pressure (units) vs. " by the pressure type, 5 "Cv vs. "; then the flow kind ("Volumetric Flow
// Rate (units)", "Mass Flow Rate (units)", "Velocity (units)" or "Reynolds Number"); for loss
// type 5 followed by the pressure kind with its units.
std::string GetLossCurveTitle(std::int16_t lossType, std::int16_t pressureType, std::int16_t flowType,
                              const std::string& pressureUnits, const std::string& flowUnits);
// The same title with "Variable: " in front.
std::string GetVariableLossCurveTitle(std::int16_t lossType, std::int16_t pressureType, std::int16_t flowType,
                                      const std::string& pressureUnits, const std::string& flowUnits);
// 0 "Slurry", 1 "Solids", 2 "Clear Liquid"; "" otherwise.
std::string GetSlurryFlowTypeName(std::int16_t kind);
// 0 "Infinite", 1 "Finite Open", 2 "Finite Closed"; "" otherwise.
std::string GetReservoirTypeName(std::int16_t kind);

}  // namespace JctWindowNames
