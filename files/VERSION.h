#pragma once
// VERSION: the program's identity (product name, version code and texts, the junction types it
// offers) and the keyboard help lines.
#include <cstdint>
#include <string>
#include <vector>

#include "common/VERSION_JctTypes.h"

namespace VERSION {

// The program's own version as its matrix library must report it.
constexpr int kMajorVersion = 7;
constexpr int kMinorVersion = 0;
constexpr int kRevision = 1008;

// Sets the identity values (product name, name with version, version code, application title,
// product key name).
void SetVersionInfo();

// Version texts by code: 0 title and version, 1 the version text, 2 the first pre-release text,
// 3 version and pre-release, 4 both pre-release texts, 5 "VUD " + product name, 6 "VUD " +
// product name with version; any other code gives "".
std::string GetVersionText(std::int16_t code);

// The copyright and credits lines of the start and About windows, one a line.
std::string GetCopyrightText();

// Resource icon number 111 to 114 for the index 0 to 3; 0 otherwise.
std::int32_t GetHelpContextForIndex(std::int32_t index);

// The keyboard shortcut help lines (1-based, slot 0 empty) and their count.
void BuildKeyboardHelpLines(std::vector<std::string>& lines, std::int16_t& count);

// A random whole number from 1 to n.
std::int16_t RandomInteger(std::int16_t n);

// The database manager window and the database content window, each modal over the main
// window, with the hourglass pointer until it has loaded.
void ShowDatabaseManagerForm();
void ShowDatabaseReviewForm();
// The cost database and energy cost database windows, modal over the main window.
void ShowCostDatabaseForm();
void ShowEnergyCostForm();

}  // namespace VERSION
