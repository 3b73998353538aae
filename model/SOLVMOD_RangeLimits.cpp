// Limits of the last failed fluid-property range check.
#include "model/SOLVMOD_Model.h"

namespace SOLVMOD {

float RangeLimitMaxTemperature = 0.0f;
float RangeLimitMinTemperature = 0.0f;
float RangeLimitMaxPressure = 0.0f;
float RangeLimitMinPressure = 0.0f;

}  // namespace SOLVMOD
