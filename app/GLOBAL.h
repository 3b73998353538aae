#pragma once
// GLOBAL: program-wide state set at start-up and read everywhere.
#include <string>

namespace GLOBAL {

// ---- identity ----
extern std::string AppTitle;            // title of every message box
extern std::string ProductName;         // "Rurevuv"
extern std::string ProductNameVersion;  // product name with its version
extern std::string VersionCode;         // product code, major and minor version: "11070008"

// ---- run modes ----
extern bool BatchMode;  // true during batch runs: messages go to the batch log, not to boxes
extern bool ExeMode;    // program-wide error-trapping switch
extern int DebugLevel;  // trace level selected by the control file (0 none)

}  // namespace GLOBAL
