#pragma once
// WORKMOD: model-wide helpers of the workspace and the main window.
#include <cstdint>

namespace WORKMOD {

// The main window's slurry module state: 2 settling slurry, 3 non-settling slurry, else none.
extern std::int16_t SlurryModulesAccess;

// The model's slurry mode: SlurryModulesAccess when it is 2 or 3, else 0.
std::int16_t GetSlurryModelMode();

// The index in GLOBAL::PipeList of the pipe with that number (its sign ignored); 0 for number 0
// or when no pipe of the active scenario carries it.
std::int16_t GetPipeIndex(std::int32_t number);
// The same for junctions in GLOBAL::JctList; the number is taken as given, sign included.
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
