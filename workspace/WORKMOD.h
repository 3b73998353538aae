#pragma once
// WORKMOD: model-wide helpers of the workspace and the main window.
#include <cstdint>

namespace WORKMOD {

// The main window's slurry module state: 2 settling slurry, 3 non-settling slurry, else none.
extern std::int16_t SlurryModulesAccess;

// The model's slurry mode: SlurryModulesAccess when it is 2 or 3, else 0.
std::int16_t GetSlurryModelMode();


// Slot of the pipe with this number (sign ignored) in the pipe list through the number
// register's map, with a linear search as fallback that repairs the map; 0 when there is none.
std::int16_t GetPipeIndex(std::int32_t pipeNumber);

// A coordinate on the grid when snapping is on; unchanged otherwise.
float SnapXToGrid(float x);
float SnapYToGrid(float y);
// The index in GLOBAL::JctList of the junction with that number (sign included); 0 for number 0
// or when no junction of the active scenario carries it.
std::int16_t GetJctIndex(std::int32_t number);
}  // namespace WORKMOD

// ---- slurry model ----
namespace WORKMOD {

// The setting "EnableZavuzFeatures".
extern bool EnableZavuzFeatures;

// True when the setting "EnableZavuzFeatures" is on or the slurry mode is 2.
bool IsSlurryModelActive();

}  // namespace WORKMOD

// ---- calculator and user defaults ----
#include <string>
namespace WORKMOD {

// Starts the desktop calculator (Ctrl+K in every window). Reports "Could not find the Windows
// calculator executable in your path." when none can be started.
void RunWindowsCalculator();

// Checks that the settings file (GLOBAL::SettingsFilePath) can be opened before user defaults
// are recalled. cancel is true, after a warning, when it cannot.
void RecallUserDefaults(bool& cancel);

}  // namespace WORKMOD
