#pragma once
// WORKMOD: the program-wide part of the workspace module: the slurry mode switches, the
// calculator, the check before user defaults are recalled, the main window's caption and small
// text helpers.
#include <cstdint>
#include <string>

namespace WORKMOD {

// The main window's slurry module state: 2 settling slurry, 3 non-settling slurry, else none.
extern std::int16_t SlurryModulesAccess;

// The model's slurry mode: SlurryModulesAccess when it is 2 or 3, else 0.
std::int16_t GetSlurryModelMode();

// The setting "EnableZavuzFeatures".
extern bool EnableZavuzFeatures;

// True when the setting "EnableZavuzFeatures" is on or the slurry mode is 2.
bool IsSlurryModelActive();

// Starts the desktop calculator (Ctrl+K in every window). Reports "Could not find the Windows
// calculator executable in your path." when none can be started.
void RunWindowsCalculator();

// Checks that the settings file (GLOBAL::SettingsFilePath) can be opened before user defaults
// are recalled. cancel is true, after a warning, when it cannot.
void RecallUserDefaults(bool& cancel);

// The main window's caption: the application title, " - " and the model's file name.
std::string MainCaption();
void UpdateMainCaption();

// The message text of a common-dialog error code.
std::string GetCommonDialogErrorText(std::int32_t code);
// "selected of count", with " (n not shown)" when count is below total, after text and a blank.
std::string GetListCountCaption(std::int32_t selected, std::int32_t count, std::int32_t total,
                                const std::string& text);
// True when the closed-by text names the object: its number followed by "P" (kind 2, a pipe)
// or "J", found anywhere without regard to case.
bool IsClosedByObject(std::int16_t kind, std::int32_t number, const std::string& closedBy);

}  // namespace WORKMOD
