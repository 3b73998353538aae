#pragma once
// WORKMOD: model-wide helpers of the workspace and the main window.
#include <cstdint>

namespace WORKMOD {

// The main window's slurry module state: 2 settling slurry, 3 non-settling slurry, else none.
extern std::int16_t SlurryModulesAccess;

// The model's slurry mode: SlurryModulesAccess when it is 2 or 3, else 0.
std::int16_t GetSlurryModelMode();

}  // namespace WORKMOD

// ---- slurry model and pipe lookup ----
#include <cstdint>

namespace WORKMOD {

// The setting "EnableZavuzFeatures".
extern bool EnableZavuzFeatures;

// True when the setting "EnableZavuzFeatures" is on or the slurry mode is 2.
bool IsSlurryModelActive();

// Index in GLOBAL::PipeList of the pipe with that number; 0 when there is none.
std::int16_t GetPipeIndex(std::int32_t pipeNumber);

}  // namespace WORKMOD
